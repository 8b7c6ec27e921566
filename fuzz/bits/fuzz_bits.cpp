// The bit primitives on random fields against a bit-by-bit reference. Each
// field lives in a heap block of exactly the octets it may touch, so that
// ASan sees any access beyond them; the bounded readers get fewer.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "codec/bits/bits.h"
#include "tests/support/bit_reference.h"

using namespace ksv;

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

using test_support::reference_get;
using test_support::reference_put;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6) return 0;
    const uint32_t offset = data[0] & 7;
    const uint32_t n = data[1] % 33;
    const uint32_t value = uint32_t(data[2]) << 24 | uint32_t(data[3]) << 16 | uint32_t(data[4]) << 8 | data[5];
    data += 6;
    size -= 6;
    const uint32_t k = (offset + (n == 0 ? 1 : n) + 7) / 8;

    std::vector<uint8_t> initial(k, 0);
    for (uint32_t i = 0; i < k && i < size; ++i) initial[i] = data[i];

    {
        auto* field = new uint8_t[k];
        std::memcpy(field, initial.data(), k);
        require(bits_get(field, offset, n) == reference_get(field, offset, n));
        uint8_t expected[5];
        std::memcpy(expected, field, k);
        reference_put(expected, offset, n, value);
        bits_put(field, offset, n, value);
        require(std::memcmp(field, expected, k) == 0);
        delete[] field;
    }

    // Bounded: only `available` octets exist; the rest reads as 0.
    const uint32_t available = size > k ? data[k] % (k + 1) : k;
    {
        auto* field = new uint8_t[available == 0 ? 1 : available];
        uint8_t padded[5] = {0, 0, 0, 0, 0};
        std::memcpy(padded, initial.data(), available);
        std::memcpy(field, initial.data(), available);
        require(bits_get_within(field, offset, n, available) == reference_get(padded, offset, n));
        reference_put(padded, offset, n, value);
        bits_put_within(field, offset, n, value, available);
        require(std::memcmp(field, padded, available) == 0);
        delete[] field;
    }

    // A cursor over the remaining input, read in the widths the input names.
    if (size > k + 1) {
        const uint8_t* rest = data + k + 1;
        const size_t rest_size = size - k - 1;
        std::vector<uint8_t> block(rest, rest + rest_size);
        bounded_cursor c = bounded_cursor_make(block.data(), block.size(), offset);
        uint32_t pos = offset;
        for (size_t i = 0; i < rest_size && i < 16; ++i) {
            const uint32_t w = rest[i] % 33;
            uint32_t expected = 0;
            for (uint32_t b = 0; b < w; ++b) {
                const uint32_t bit = pos + b;
                const uint32_t v = bit / 8 < block.size() ? (block[bit / 8] >> (7 - bit % 8)) & 1u : 0u;
                expected = (expected << 1) | v;
            }
            const bool beyond = w > 0 && (pos + w + 7) / 8 > block.size();
            const bool was = c.overrun;
            require(bounded_cursor_read(&c, w) == expected);
            require(c.overrun == (was || beyond));
            pos += w;
        }
    }
    return 0;
}
