// The representations CSN.1 results share: bit and octet strings, lists,
// codes of choices, and the cursor state common to the decoder and encoder.
#pragma once

#include <cstddef>
#include <cstdint>

#include "codec/bits/bit_syntax.h"
#include "interfaces/asn/rr/src/csn_common.h"

namespace ksv::csn {

// A bit string: bit count, then the bits most significant first in a block
// of (count + 7) / 8 octets (null for 0 bits), the unused low bits 0.
struct csn_bit_string {
    uint16_t count;
    uint8_t* data;
};

// An octet string: the same, the count in octets.
struct csn_octet_string {
    uint16_t count;
    uint8_t* data;
};

// A list: element count, then the array of elements.
template <class T>
struct csn_list {
    uint16_t count;
    T* items;
};

static_assert(offsetof(csn_bit_string, data) == alignof(void*));
static_assert(sizeof(csn_bit_string) == 2 * sizeof(void*));
static_assert(sizeof(csn_list<uint8_t>) == 2 * sizeof(void*));


// The code of a choice's alternative, the value ranges of a value choice,
// the unit of a sub-window: the types every bit-level family shares.
using csn_code = bits::code;
inline constexpr const auto& csn_bit_codes = bits::bit_codes;
using csn_value_range = bits::value_range;

// A repetition that only the window end stops.
struct csn_never {
    bool operator()() const { return false; }
};

using csn_window_unit = bits::window_unit;

// Cursor and bookkeeping shared by the decoder and the encoder: the window
// is [0, end) bits from `base`; `pos` never passes `end`.
class csn_cursor {
public:
    csn_context* context;
    uint32_t pos;
    uint32_t end;

    [[gnu::always_inline]] uint32_t left() const { return end - pos; }

    // Bits consumed from the start, saved after each top-level member so
    // that a failed run still reports how far it got.
    volatile uint32_t* saved = nullptr;
    uint32_t origin = 0;
    uint32_t depth = 0;

    [[gnu::always_inline]] void enter() { ++depth; }
    [[gnu::always_inline]] void leave() {
        if (--depth == 0 && saved != nullptr) *saved = pos - origin;
    }

    [[noreturn]] void fail(const char* file, int line) const { csn_fail(context, file, line); }

    uint32_t named(const char* key) const { return csn_get_named_value(key, context); }
    uint32_t fdd_cell_info_bits(const char* key) const { return csn_fdd_cell_info_bits(key, context); }
    uint32_t tdd_cell_info_bits(const char* key) const { return csn_tdd_cell_info_bits(key, context); }
};

// The alternative whose code matches `peek` (the next `available` bits,
// left-aligned to the longest code of `max_length` bits), or -1. Inline:
// every choice of every message runs them.
inline int csn_match_code(const csn_code* codes, uint32_t count, uint32_t peek, uint32_t max_length,
                          uint32_t available) {
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t n = codes[i].length;
        if (n > available) continue;  // the code would run past the window
        if ((peek >> (max_length - n)) == codes[i].value) return int(i);
    }
    return -1;
}
constexpr uint32_t csn_longest_code(const csn_code* codes, uint32_t count) {
    uint32_t m = 0;
    for (uint32_t i = 0; i < count; ++i)
        if (codes[i].length > m) m = codes[i].length;
    return m;
}

// The range that holds `value`, or -1.
int csn_match_range(const csn_value_range* ranges, uint32_t count, uint32_t value);

}  // namespace ksv::csn
