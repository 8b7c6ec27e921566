// Helpers for the local message tests: parameter blocks built field by
// field in heap blocks of exactly their size (so that the address sanitizer
// sees any read past them), and results released on scope exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "api/dispatch.h"
#include "ksvdll/abi_checks.h"
#include "ksvdll/ids.h"
#include "ksvdll/local_results.h"
#include "tests/support/hex.h"

namespace ksv::test {

using test_support::from_hex;
using test_support::to_hex;

// One radio block: the octets given, filled up to 23 with 0x2B.
inline std::vector<uint8_t> radio_block(const std::string& hex) {
    std::vector<uint8_t> b = from_hex(hex);
    b.resize(23, 0x2B);
    return b;
}

// A host block of exactly `octets` octets, whatever the struct's size.
struct host_block {
    std::unique_ptr<uint8_t[]> octets;
    size_t size;
    explicit host_block(size_t n, uint8_t fill = 0) : octets(new uint8_t[n == 0 ? 1 : n]), size(n) {
        std::memset(octets.get(), fill, n == 0 ? 1 : n);
    }
    template <class T>
    static host_block of(const T& block, size_t n = sizeof(T)) {
        host_block h(n);
        std::memcpy(h.octets.get(), &block, n < sizeof(T) ? n : sizeof(T));
        return h;
    }
    uint8_t* data() { return octets.get(); }
};

// A 4115 block around one radio block.
inline local_block_4115 block_4115(uint8_t channel_kind, const std::vector<uint8_t>& radio) {
    local_block_4115 b{};
    b.first_octet = 0xA1;
    b.block_length = sizeof b;
    b.field4 = 0x44;
    b.field5 = 0x55;
    b.field8 = 0x88776655;
    b.field12 = 0xCCBB;
    b.channel_kind = channel_kind;
    std::memcpy(b.radio_block, radio.data(), radio.size() < 23 ? radio.size() : 23);
    b.field38 = 0x3938;
    b.field40 = 0x40;
    return b;
}

// A result of the library under its structure id, released on scope exit.
struct local_decode {
    int32_t result = 0;
    uint16_t id = 1;
    void* out = nullptr;
    local_decode() = default;
    local_decode(uint32_t local_id, const void* block) { result = api::msg_local_unpack(local_id, block, &id, &out); }
    local_decode(uint32_t local_id, const void* block, uint32_t octets) {
        result = api::msg_local_unpack_with_length(local_id, block, &id, &out, octets);
    }
    local_decode(const local_decode&) = delete;
    local_decode& operator=(const local_decode&) = delete;
    ~local_decode() {
        if (result == 1) api::struct_dealloc(id, out, 1);
    }
    template <class T>
    T& as() {
        return *static_cast<T*>(out);
    }
};

}  // namespace ksv::test
