// What every CSN.1 benchmark measures, for a message given as hex: a decode
// into a fresh result block (create, decode, release, as the dispatchers do
// it), and an encode of a decoded result into the same window.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "interfaces/asn/rr/src/csn_registry.h"
#include "tests/support/hex.h"

namespace ksv::csn_bench {

inline void decode(benchmark::State& state, uint16_t id, const char* hex, uint32_t octets) {
    const csn::csn_codec* c = csn::find_codec(id);
    std::vector<uint8_t> block = test_support::from_hex(hex);
    block.resize(octets, 0x2B);
    for (auto _ : state) {
        void* result = nullptr;
        csn::result_create(&result, c->size);
        csn::csn_failure_record failure{};
        benchmark::DoNotOptimize(c->decode(result, block.data(), 0, octets, &failure, nullptr));
        csn::result_release(result);
    }
}

inline void encode(benchmark::State& state, uint16_t id, const char* hex, uint32_t octets) {
    const csn::csn_codec* c = csn::find_codec(id);
    std::vector<uint8_t> block = test_support::from_hex(hex);
    block.resize(octets, 0x2B);
    void* result = nullptr;
    csn::result_create(&result, c->size);
    csn::csn_failure_record failure{};
    c->decode(result, block.data(), 0, octets, &failure, nullptr);
    if (failure.word[0] != 0) state.SkipWithError("the block does not decode");
    std::vector<uint8_t> out(octets);
    for (auto _ : state) {
        benchmark::DoNotOptimize(c->encode(out.data(), result, 0, octets, nullptr));
        benchmark::ClobberMemory();
    }
    csn::result_release(result);
}

}  // namespace ksv::csn_bench
