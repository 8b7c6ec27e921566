// The block arena's growth rule, which the interpreter runs as it decodes
// and the decode plans run once per structure to know every block's final
// size: blocks of sub-structures (and the first block) open with 16 octets,
// and a reservation that does not fit strictly inside a block grows it by
// the reservation rounded up to 4, or by 16 when that is more.
#pragma once

#include <cstdint>

namespace ksv::bytecode::unpacking {

constexpr uint32_t first_block_size = 16;
constexpr uint32_t sub_block_size = 16;
constexpr uint32_t grow_step = 16;

constexpr uint64_t round_up4(uint64_t n) { return (n + 3) & ~uint64_t(3); }

// What a block grows by when `need` octets are reserved at `fill` octets
// into it with `capacity` octets: 0 when they fit.
constexpr uint64_t growth_for(uint64_t fill, uint64_t capacity, uint64_t need) {
    const uint64_t q = round_up4(need);
    if (fill + q < capacity) return 0;
    return q > grow_step ? q : grow_step;
}

// The block of a string of `length` octets: opened at the length, it grows
// once when the copy reserves the length. 64-bit: a 32-bit length rounded
// up and doubled may not wrap around to a small block.
constexpr uint64_t string_block_size(uint64_t length) {
    const uint64_t r = round_up4(length);
    return r + growth_for(0, r, length);
}

static_assert(string_block_size(0) == 16 && string_block_size(5) == 24 && string_block_size(16) == 32 &&
              string_block_size(20) == 40 &&
              string_block_size(0xFFFFFFFFu) == 0x200000000u);

}  // namespace ksv::bytecode::unpacking
