// Bit-by-bit reference reader and writer: the slow, obvious form of the bit
// primitives that the tests and the fuzzer compare the real ones with.
#pragma once

#include <cstdint>

namespace ksv::test_support {

inline uint32_t reference_get(const uint8_t* p, uint32_t offset, uint32_t n) {
    uint32_t v = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t bit = offset + i;
        v = (v << 1) | ((p[bit / 8] >> (7 - bit % 8)) & 1u);
    }
    return v;
}

inline void reference_put(uint8_t* p, uint32_t offset, uint32_t n, uint32_t value) {
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t bit = offset + i;
        const uint32_t b = (value >> (n - 1 - i)) & 1u;
        p[bit / 8] = uint8_t((p[bit / 8] & ~(0x80u >> (bit % 8))) | (b << (7 - bit % 8)));
    }
}

}  // namespace ksv::test_support
