// Every CSN.1 decoder on a random 23-octet block; where the message has an
// encoder, the result is encoded, and encoding is stable: decoding what was
// encoded and encoding again gives the same octets. Everything a decode
// allocates goes with one release (the leak checker watches).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "interfaces/asn/rr/src/csn_registry.h"

namespace {

using ksv::csn::csn_codec;
using ksv::csn::csn_failure_record;

constexpr uint32_t window = 23;

// Decodes `block`; the caller releases the result. Null on failure.
void* decode(const csn_codec* c, const uint8_t* block) {
    void* result = nullptr;
    ksv::csn::result_create(&result, c->size);
    if (result == nullptr) return nullptr;
    csn_failure_record failure{};
    c->decode(result, block, 0, window, &failure, nullptr);
    if (failure.word[0] != 0) {
        ksv::csn::result_release(result);
        return nullptr;
    }
    return result;
}

void check(const csn_codec* c, const uint8_t* block) {
    void* result = decode(c, block);
    if (result == nullptr || c->encode == nullptr) {
        ksv::csn::result_release(result);
        return;
    }
    uint8_t first[window + 1];
    std::memset(first, 0, sizeof first);
    first[window] = 0xA5;
    const uint32_t bits = c->encode(first, result, 0, window, nullptr);
    ksv::csn::result_release(result);
    if (first[window] != 0xA5) __builtin_trap();  // written beyond the window
    if (bits != 8 * window) return;              // not every structure a decoder makes encodes back

    void* again = decode(c, first);
    if (again == nullptr) __builtin_trap();  // our own encoding must decode
    uint8_t second[window];
    std::memset(second, 0, sizeof second);
    const uint32_t bits_again = c->encode(second, again, 0, window, nullptr);
    ksv::csn::result_release(again);
    if (bits_again != bits || std::memcmp(first, second, window) != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t block[window];
    std::memset(block, 0x2B, sizeof block);
    std::memcpy(block, data, size < window ? size : window);
    for (uint16_t id = 18045; id <= 18150; ++id) {
        const csn_codec* c = ksv::csn::find_codec(id);
        if (c != nullptr) check(c, block);
    }
    return 0;
}
