// The working record of the byte-code engines and the block bookkeeping of
// the unpack engine. The unpack engine keeps both inside the caller's output
// buffer, so their layout is part of what the host sees there.
#pragma once

#include <cstddef>
#include <cstdint>

// Internals of the unpack engine; the pack engine keeps its own names.
namespace ksv::bytecode::unpacking {

// One block of the arena: `owner` is the address of the pointer slot that
// holds the block's address.
struct block_record {
    uint8_t* owner;
    uint8_t* start;
    uint32_t capacity;  // bytes, a multiple of 4
    uint8_t* fill;      // where the next field of this block goes
};

struct codec_context {
    block_record record0;
    uint8_t* arena_start;
    uint8_t* arena_top;
    uint8_t* record_limit;
    uint32_t record_count;
    uint32_t relocation_count;
    uint32_t size_report;
    uint8_t* position;
    uint8_t* end;
    uint8_t* out_position;
    uint8_t* out_end;
    uint8_t* current_block;
    // 64 bits as two words (low word first) so that the record keeps its
    // 4-byte alignment on every ABI, including those that align 64-bit
    // integers to 8 inside records.
    uint32_t seen_ies[2];
    const uint8_t* ie_list;
    uint32_t state;
    uint16_t top_structure;
    uint16_t pc;
    uint8_t matched_ie;
    uint8_t bit_offset;
    uint8_t ie_count;
    uint8_t error;
    uint8_t depth;
};

// The ILP32 layout the host shares; every offset here follows from the
// pointer size, which is 4 for every build of the library.
static_assert(sizeof(void*) == 4, "the byte-code records are laid out for 32-bit hosts");
static_assert(offsetof(block_record, owner) == 0);
static_assert(offsetof(block_record, start) == 4);
static_assert(offsetof(block_record, capacity) == 8);
static_assert(offsetof(block_record, fill) == 12);
static_assert(sizeof(block_record) == 16);
static_assert(offsetof(codec_context, record0) == 0);
static_assert(offsetof(codec_context, arena_start) == 16);
static_assert(offsetof(codec_context, arena_top) == 20);
static_assert(offsetof(codec_context, record_limit) == 24);
static_assert(offsetof(codec_context, record_count) == 28);
static_assert(offsetof(codec_context, relocation_count) == 32);
static_assert(offsetof(codec_context, size_report) == 36);
static_assert(offsetof(codec_context, position) == 40);
static_assert(offsetof(codec_context, end) == 44);
static_assert(offsetof(codec_context, out_position) == 48);
static_assert(offsetof(codec_context, out_end) == 52);
static_assert(offsetof(codec_context, current_block) == 56);
static_assert(offsetof(codec_context, seen_ies) == 60);
static_assert(offsetof(codec_context, ie_list) == 68);
static_assert(offsetof(codec_context, state) == 72);
static_assert(offsetof(codec_context, top_structure) == 76);
static_assert(offsetof(codec_context, pc) == 78);
static_assert(offsetof(codec_context, matched_ie) == 80);
static_assert(offsetof(codec_context, bit_offset) == 81);
static_assert(offsetof(codec_context, ie_count) == 82);
static_assert(offsetof(codec_context, error) == 83);
static_assert(offsetof(codec_context, depth) == 84);
static_assert(sizeof(codec_context) == 88);
static_assert(alignof(codec_context) == 4);

constexpr uint32_t codec_context_size = sizeof(codec_context);

// state bits
constexpr uint32_t state_end = 1;
constexpr uint32_t state_alternative_taken = 2;
constexpr uint32_t state_in_choice = 4;
constexpr uint32_t state_unknown_required_ie = 8;
constexpr uint32_t state_indefinite_length = 16;
constexpr uint32_t state_shift_refused = 32;

// mode bits
constexpr uint32_t mode_read = 1;
constexpr uint32_t mode_size = 2;
constexpr uint32_t mode_tag_consumed = 4;
constexpr uint32_t mode_write = 8;
constexpr uint32_t mode_stop_on_absent = 32;
constexpr uint32_t mode_tag_kept = 64;
constexpr uint32_t mode_indefinite = 128;
constexpr uint32_t mode_indefinite_depth_shift = 24;
constexpr uint32_t mode_indefinite_depth_unit = 1u << mode_indefinite_depth_shift;

// error codes
constexpr uint8_t error_none = 0;
constexpr uint8_t error_unknown_required_ie = 2;
constexpr uint8_t error_beyond_input = 4;
constexpr uint8_t error_output_is_input = 5;
constexpr uint8_t error_misaligned_buffer = 7;
constexpr uint8_t error_repeated_without_description = 8;
constexpr uint8_t error_no_record_room = 9;
constexpr uint8_t error_no_block_room = 10;
constexpr uint8_t error_optional_ie_unclosed = 11;
constexpr uint8_t error_ber_optional_unclosed = 12;
constexpr uint8_t error_close_not_last = 13;
constexpr uint8_t error_no_grow_room = 15;
constexpr uint8_t error_no_such_block = 16;
constexpr uint8_t error_overlong_hard = 20;
constexpr uint8_t error_overlong_soft = 21;

}  // namespace ksv::bytecode::unpacking
