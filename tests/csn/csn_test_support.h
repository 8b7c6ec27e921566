// Helpers shared by the CSN.1 tests: hex, decoding through the registry
// with the result released on scope exit, corpus rows, failing runs.
#pragma once

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "interfaces/asn/rr/src/csn_common.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "tests/support/hex.h"

namespace csn_test {

using ksv::csn::csn_codec;
using ksv::csn::csn_context;
using ksv::csn::csn_failure_record;

using ksv::test_support::from_hex;
using ksv::test_support::to_hex;

// A decode through the codec record, as the dispatchers do it.
struct decoded {
    const csn_codec* codec = nullptr;
    void* result = nullptr;
    csn_failure_record failure{};
    uint32_t bits = 0;

    decoded(uint16_t id, std::vector<uint8_t> input) {
        codec = ksv::csn::find_codec(id);
        if (codec == nullptr) return;
        input.resize(23, 0x2B);
        ksv::csn::result_create(&result, codec->size);
        bits = codec->decode(result, input.data(), 0, 23, &failure, nullptr);
    }
    decoded(const decoded&) = delete;
    decoded& operator=(const decoded&) = delete;
    ~decoded() { ksv::csn::result_release(result); }

    bool ok() const { return codec != nullptr && result != nullptr && failure.word[0] == 0; }
    template <class T>
    const T& as() const {
        return *static_cast<const T*>(result);
    }
    // The 23 octets the codec's encoder writes back (into 0xEE octets).
    std::string encoded(uint32_t* bit_count = nullptr) const {
        uint8_t out[23];
        std::fill(out, out + 23, 0xEE);
        const uint32_t n = codec->encode(out, result, 0, 23, nullptr);
        if (bit_count != nullptr) *bit_count = n;
        return to_hex(out, 23);
    }
};

// The corpus rows copied into the test data: message name -> hex, in order.
inline std::vector<std::pair<std::string, std::string>> corpus_rows(const char* file = "csn_corpus.tsv") {
    std::vector<std::pair<std::string, std::string>> rows;
    std::ifstream in(std::string(KSV_TEST_DATA_DIR) + "/" + file);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::stringstream ss(line);
        std::string family, direction, name, hex;
        std::getline(ss, family, '\t');
        std::getline(ss, direction, '\t');
        std::getline(ss, name, '\t');
        std::getline(ss, hex, '\t');
        rows.emplace_back(name, hex);
    }
    return rows;
}

// Runs f inside an armed context; true when the run failed through csn_fail.
template <class F>
bool run_fails(csn_context* context, F&& f) {
    if (setjmp(context->failurePoint) != 0) return true;
    f();
    return false;
}

}  // namespace csn_test
