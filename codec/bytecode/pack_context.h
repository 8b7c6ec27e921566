// The engine context as the pack direction uses it: the 88-byte record of
// the unpack engine, taken here from zeroing_alloc. Only the fields that
// name the pack direction are used; `position` is the current byte of the
// source structure.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ksv::bytecode {

struct pack_context {
    uint32_t record0[4];
    uint8_t* arena_start;   // output start: where a failure is reported
    uint8_t* arena_top;
    uint8_t* record_limit;  // output end, for the bit writer's room check
    uint32_t record_count;
    uint32_t relocation_count;
    uint32_t size_report;
    uint8_t* position;
    uint8_t* end;
    uint8_t* out_position;  // current output octet
    uint8_t* out_end;       // output end, for the loop's room check
    uint8_t* current_block;
    uint32_t seen_ies[2];
    const uint8_t* ie_list;
    uint32_t state;
    uint16_t top_structure;
    uint16_t pc;
    uint8_t matched_ie;
    uint8_t bit_offset;  // bits of *out_position already written, 0..7
    uint8_t ie_count;
    uint8_t error;
    uint8_t depth;
};
static_assert(sizeof(void*) != 4 || sizeof(pack_context) == 88);

constexpr uint32_t state_end = 1;
constexpr uint32_t state_alternative_taken = 2;
constexpr uint32_t state_in_choice = 4;

constexpr uint32_t mode_write = 8;
constexpr uint32_t mode_tag_kept = 64;

constexpr uint8_t error_optional_ie_unclosed = 11;
constexpr uint8_t error_ber_optional_unclosed = 12;

}  // namespace ksv::bytecode
