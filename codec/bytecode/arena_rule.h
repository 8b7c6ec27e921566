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

// In the integer type of the caller: 64-bit where a length read from a
// message may come near 2^32 (rounded up and doubled it may not wrap around
// to a small block), 32-bit where a maximum of 16 bits bounds it (64-bit
// arithmetic costs several instructions an operation on i386).
template <class T>
constexpr T round_up4(T n) {
    return (n + 3) & ~T(3);
}

// What a block grows by when `need` octets are reserved at `fill` octets
// into it with `capacity` octets: 0 when they fit.
template <class T>
constexpr T growth_for(T fill, T capacity, T need) {
    const T q = round_up4(need);
    if (fill + q < capacity) return 0;
    return q > grow_step ? q : T(grow_step);
}

// The block of a string of `length` octets: opened at the length, it grows
// once when the copy reserves the length.
template <class T>
constexpr T string_block_size(T length) {
    const T r = round_up4(length);
    return r + growth_for(T(0), r, length);
}

static_assert(string_block_size(0u) == 16 && string_block_size(5u) == 24 && string_block_size(16u) == 32 &&
              string_block_size(20u) == 40 && string_block_size(uint64_t(0xFFFFFFFFu)) == 0x200000000u);

}  // namespace ksv::bytecode::unpacking
