// The unpack engine's working parts: one call's run state, the block arena,
// the bounded bit reader and the interpreter. The optional-element machinery
// (element_scan.cpp) and the BER instructions (ber_unpack.cpp) build on these.
#pragma once

#include <cstdint>
#include <cstring>

#include "codec/bits/field_trace.h"
#include "codec/bytecode/opcodes.h"
#include "codec/bytecode/unpack_context.h"
#include "codec/bytecode/width_classes.h"

namespace ksv::bytecode::unpacking {

// One ksv_unpack or ksv_pseudo_alloc call. The variables that a single-
// threaded design would keep process-wide (the over-long mode and the
// call-control codesets) live here, so concurrent calls never meet.
struct unpack_run {
    codec_context* context;
    const uint8_t* program;
    uint32_t program_size;
    // The caller's input. Octets outside it read as 0 and are never touched,
    // whatever `position` and `end` say.
    uint8_t* input_start;
    uint8_t* input_limit;
    uint8_t overlength_mode;
    uint8_t codeset_mode;
    uint8_t current_codeset;
    uint8_t nonlocking_pending;
    uint8_t saved_codeset;
    // Records found for blocks, by block address (see record_for).
    struct record_memo {
        const uint8_t* block;
        uint32_t index;  // of the record, plus one (0: none)
    } records[8];
    // The element scan's last conclusion and the state it was reached in: a
    // scan from the same state reaches the same one (see element_scan).
    struct scan_memo {
        uint8_t* position;
        uint8_t* end;
        uint32_t seen[2];
        uint8_t bit_offset;
        uint8_t octet;
        uint8_t matched;
        bool valid;
    } scan;
    // Per structure of the library's own program: whether running it with
    // neither reading nor storing only moves pc (null for other programs).
    const uint8_t* quiet_structures;
    // Told where each field read from the input is stored (null: nobody).
    field_trace* trace;
    // A BER length announced octets, of its own or of the content, that the
    // message does not hold: the decode fails with error_beyond_input even
    // where an instruction would take the failure for an absent element.
    bool cut_short;
};

constexpr uint8_t codeset_mode_off = 255;
constexpr uint8_t codeset_mode_call_control = 3;
constexpr uint16_t call_control_setup_structure = 1350;
constexpr uint8_t no_matched_ie = 24;

// Decodes `input_bits` bits at `input` as `structure_id` of `program` into
// `output`. Returns the bits the structure and its blocks take, or -1 with
// the failure report at the start of the output.
int32_t run_unpack(const uint8_t* program, uint32_t program_size, uint16_t structure_id, void* output,
                   uint32_t output_octets, uint8_t* input, uint32_t input_bits);
// The buffer size in bits that a decode of `structure_id` needs at most.
int32_t run_pseudo_alloc(const uint8_t* program, uint32_t program_size, uint16_t structure_id, void* work,
                         uint32_t work_octets);

// quiet_structure_table(): per program position of the library's program,
// `quiet` at a structure whose walk with neither reading nor storing only
// moves pc.
constexpr uint8_t quiet = 1;
constexpr uint8_t not_quiet = 2;
const uint8_t* quiet_structure_table();

inline bool storing(uint32_t mode) { return (mode & (mode_write | mode_size)) != 0; }
inline bool reading(uint32_t mode) { return (mode & mode_read) != 0; }
inline bool sizing(uint32_t mode) { return (mode & mode_size) != 0; }
inline bool decoding(uint32_t mode) { return (mode & (mode_read | mode_write)) == (mode_read | mode_write); }

inline bool fail(unpack_run& run, uint8_t code) {
    run.context->error = code;
    return false;
}

// Program operands at pc, big-endian; pc advances. Beyond the program they
// read as 0 (op_end).
uint8_t fetch_8_slow(unpack_run& run);
uint16_t fetch_16_slow(unpack_run& run);
uint32_t fetch_32_slow(unpack_run& run);
inline uint8_t fetch_8(unpack_run& run) {
    codec_context& c = *run.context;
    if (c.pc >= run.program_size) return fetch_8_slow(run);
    return run.program[c.pc++];
}
inline uint16_t fetch_16(unpack_run& run) {
    codec_context& c = *run.context;
    if (c.pc + 2u > run.program_size) return fetch_16_slow(run);
    const uint16_t v = operand_16(run.program + c.pc);
    c.pc = uint16_t(c.pc + 2);
    return v;
}
inline uint32_t fetch_32(unpack_run& run) {
    codec_context& c = *run.context;
    if (c.pc + 4u > run.program_size) return fetch_32_slow(run);
    const uint32_t v = operand_32(run.program + c.pc);
    c.pc = uint16_t(c.pc + 4);
    return v;
}
inline uint8_t peek_program(const unpack_run& run) {
    const uint16_t pc = run.context->pc;
    return pc < run.program_size ? run.program[pc] : 0;
}
inline bool program_exhausted(const unpack_run& run) { return run.context->pc >= run.program_size; }

// Read position helpers. Addresses are compared as integers so that
// positions outside the input (before it after op_back_octet, or beyond it
// after a skip) are well-defined.
inline uintptr_t address(const void* p) { return reinterpret_cast<uintptr_t>(p); }
inline bool at_end(const unpack_run& run) { return run.context->position == run.context->end; }
inline bool before_end(const unpack_run& run) { return address(run.context->position) < address(run.context->end); }
inline bool beyond_end(const unpack_run& run) { return address(run.context->position) > address(run.context->end); }
// Moves `position` by `octets`, saturating instead of wrapping around.
void advance_position(unpack_run& run, uint64_t octets);
uint8_t* offset_address(uint8_t* base, uint64_t octets);

struct read_position {
    uint8_t* position;
    uint8_t bit_offset;
};
inline read_position save_position(const unpack_run& run) {
    return {run.context->position, run.context->bit_offset};
}
inline void restore_position(unpack_run& run, read_position p) {
    run.context->position = p.position;
    run.context->bit_offset = p.bit_offset;
}
inline bool same_position(const unpack_run& run, read_position p) {
    return run.context->position == p.position && run.context->bit_offset == p.bit_offset;
}

// Whether `bits` more bits from the read position lie in the input and in
// front of `limit` (a content's end). Lengths read from the message are
// checked with it before they become sizes.
inline bool bits_held(const unpack_run& run, uint64_t bits, const uint8_t* limit) {
    const codec_context& c = *run.context;
    const uintptr_t from = address(c.position);
    const uintptr_t end = address(limit) < address(run.input_limit) ? address(limit) : address(run.input_limit);
    if (from < address(run.input_start) || from >= end) return false;
    return uint64_t(c.bit_offset) + bits <= 8 * uint64_t(end - from);
}

// The input octet at `at`, or 0 outside the input.
inline uint8_t input_octet(const unpack_run& run, uintptr_t at) {
    return at >= address(run.input_start) && at < address(run.input_limit) ? *reinterpret_cast<const uint8_t*>(at)
                                                                           : 0;
}

// peek_bits for 1 to 8 bits at an octet boundary inside the input, the
// common case of element identifiers; false when the general reader must
// decide.
inline bool peek_octet_bits(const unpack_run& run, uint32_t width, uint32_t* value, read_position* after) {
    const codec_context& c = *run.context;
    const uintptr_t at = address(c.position);
    if (width - 1 >= 8 || c.bit_offset != 0 || c.position == c.end || at < address(run.input_start) ||
        at >= address(run.input_limit))
        return false;
    *value = uint32_t(*c.position) >> (8 - width);
    if (after) *after = width == 8 ? read_position{c.position + 1, 0} : read_position{c.position, uint8_t(width)};
    return true;
}

// Bit reader.
void copy_bits_in(unpack_run& run, uint8_t* destination, uint64_t bit_count);
// Copies `n` octets that lie in the input. Element values are short: up to
// 16 octets in two fixed-size copies that may overlap.
inline void copy_input_octets(uint8_t* destination, const uint8_t* p, uint32_t n) {
    if (n >= 8 && n <= 16) {
        std::memcpy(destination, p, 8);
        std::memcpy(destination + n - 8, p + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(destination, p, 4);
        std::memcpy(destination + n - 4, p + n - 4, 4);
    } else if (n < 4) {
        if (n > 0) destination[0] = p[0];
        if (n > 1) destination[1] = p[1];
        if (n > 2) destination[2] = p[2];
    } else {
        std::memcpy(destination, p, n);
    }
}
// copy_bits_in of `n` whole octets: one copy when the read position is at an
// octet boundary with the octets inside the input.
inline void copy_octets_in(unpack_run& run, uint8_t* destination, uint32_t n) {
    codec_context& c = *run.context;
    const uintptr_t from = address(c.position);
    if (c.bit_offset == 0 && n != 0 && from >= address(run.input_start) && from < address(run.input_limit) &&
        n <= address(run.input_limit) - from) {
        copy_input_octets(destination, c.position, n);
        c.position += n;
        return;
    }
    copy_bits_in(run, destination, 8 * uint64_t(n));
}
uint32_t read_bits_slow(unpack_run& run, uint32_t width);
// Reads `width` bits (0 to 32; 0 reads nothing), 0 at the end or beyond.
inline uint32_t read_bits(unpack_run& run, uint32_t width) {
    codec_context& c = *run.context;
    const uintptr_t from = address(c.position);
    // Four octets of the input from the read position hold any field of up
    // to 24 bits: one load.
    if (width - 1 < 24 && c.position != c.end && from >= address(run.input_start) &&
        from + 4 <= address(run.input_limit) && from + 4 > from) {
        uint32_t word;
        std::memcpy(&word, c.position, 4);
        const uint32_t v = (__builtin_bswap32(word) << c.bit_offset) >> (32 - width);
        const uint32_t bits = c.bit_offset + width;
        c.position += bits / 8;
        c.bit_offset = uint8_t(bits % 8);
        return v;
    }
    return read_bits_slow(run, width);
}
bool match_bits(unpack_run& run, uint32_t width, uint32_t expected);
// Reads `width` bits and puts the read position back; `after` receives the
// position behind them.
uint32_t peek_bits(unpack_run& run, uint32_t width, read_position* after);

// Arena.
// Record `index`: record 0 is the context's own, the others grow down from it.
inline block_record* record_at(const unpack_run& run, uint32_t index) {
    return reinterpret_cast<block_record*>(reinterpret_cast<uint8_t*>(run.context) - uintptr_t(index) * sizeof(block_record));
}
block_record* find_record(unpack_run& run, const uint8_t* block);
// find_record, remembering its answer. A live record that starts at the
// block and holds anything is the newest with that start: every block opened
// after it starts behind its end, and growth keeps that order. So a
// remembered record is the answer as long as it is live, still starts at the
// block and is not empty.
block_record* record_for_slow(unpack_run& run, const uint8_t* block);
inline block_record* record_for(unpack_run& run, const uint8_t* block) {
    const unpack_run::record_memo& memo = run.records[(address(block) >> 2) & 7];
    if (memo.block == block && memo.index - 1 < run.context->record_count) {
        block_record* r = record_at(run, memo.index - 1);
        if (r->start == block && r->capacity != 0) return r;
    }
    return record_for_slow(run, block);
}
// Makes room for `need` bytes at the block's fill; null (error set) when the
// buffer has no room.
block_record* reserve_slow(unpack_run& run, const uint8_t* block, uint64_t need);
inline block_record* reserve(unpack_run& run, const uint8_t* block, uint64_t need) {
    if (need <= 8) {
        const unpack_run::record_memo& memo = run.records[(address(block) >> 2) & 7];
        if (memo.block == block && memo.index - 1 < run.context->record_count) {
            block_record* r = record_at(run, memo.index - 1);
            // Below 2^32 throughout: the block ends inside the buffer.
            if (r->start == block && r->capacity != 0 &&
                address(r->fill) + ((uint32_t(need) + 3) & ~3u) < address(r->start) + r->capacity)
                return r;
        }
    }
    return reserve_slow(run, block, need);
}
// Opens a block of `size` bytes whose address goes into `owner`; null (error
// set) when there is no room. The new block is not made current.
block_record* open_block(unpack_run& run, uint8_t* owner, uint64_t size);
bool close_block(unpack_run& run, const uint8_t* block);
inline uint8_t* align_up(uint8_t* p, uint32_t alignment) {
    return reinterpret_cast<uint8_t*>((address(p) + alignment - 1) & ~uintptr_t(alignment - 1));
}
inline void write_pointer(uint8_t* slot, const uint8_t* value) { std::memcpy(slot, &value, sizeof value); }
inline void write_field(uint8_t* at, uint32_t value, uint32_t width) {
    switch (width_class(width)) {
        case 0: *at = uint8_t(value); break;
        case 1: {
            const uint16_t v = uint16_t(value);
            std::memcpy(at, &v, 2);
            break;
        }
        default: std::memcpy(at, &value, 4); break;
    }
}
// As store_field; `at` receives the field's address.
inline bool store_field_at(unpack_run& run, uint32_t value, uint32_t width, uint8_t** at) {
    block_record* r = reserve(run, run.context->current_block, 8);
    if (!r) return false;
    const uint32_t c = width_class(width);
    r->fill = align_up(r->fill, class_alignment[c]);
    write_field(r->fill, value, width);
    if (at) *at = r->fill;
    r->fill += class_size[c];
    return true;
}
// Appends a field of `width` bits to the current block.
inline bool store_field(unpack_run& run, uint32_t value, uint32_t width) {
    return store_field_at(run, value, width, nullptr);
}
// Tells the trace that `read_width` bits of the input from `from` on went to
// `destination`, when there is a trace and the mode read them. A read that
// starts at the end of the current window gives zeros, not the input's bits.
inline void trace_field(const unpack_run& run, uint32_t mode, const uint8_t* destination, read_position from,
                        uint64_t read_width) {
    if (run.trace != nullptr && reading(mode) && from.position != run.context->end) [[unlikely]]
        run.trace->field(destination, from.position, from.bit_offset, uint32_t(read_width));
}
// store_field for a value read from `from` (`read_width` bits of the input).
inline bool store_read_field(unpack_run& run, uint32_t mode, uint32_t value, uint32_t width, read_position from,
                             uint32_t read_width) {
    uint8_t* at;
    if (!store_field_at(run, value, width, &at)) return false;
    trace_field(run, mode, at, from, read_width);
    return true;
}
// Appends a null pointer slot to the current block; `slot` receives its address.
inline bool pointer_slot(unpack_run& run, uint8_t** slot) {
    block_record* r = reserve(run, run.context->current_block, 8);
    if (!r) return false;
    r->fill = align_up(r->fill, class_alignment[class_pointer]);
    write_pointer(r->fill, nullptr);
    *slot = r->fill;
    r->fill += sizeof(void*);
    return true;
}

// Interpreter.
bool execute(unpack_run& run, uint32_t mode);        // the instruction at pc
bool run_structure(unpack_run& run, uint32_t mode);  // until op_end
// Runs structure `id` and puts pc back afterwards.
bool run_substructure(unpack_run& run, uint16_t id, uint32_t mode);
// Executes instructions until the program byte at pc is `stop`, which is
// left in place. Fails at the first failing instruction.
bool execute_until(unpack_run& run, uint8_t stop, uint32_t mode);
// Opens a 16-byte block for `slot`, makes it current and runs `id` in it.
// current_block is put back afterwards.
bool run_in_new_block(unpack_run& run, uint8_t* slot, uint16_t id, uint32_t mode, bool open);

// Sizing: opens the block for `slot` as a decode of a `size`-octet element
// would leave it, reservation included.
bool open_sized_block(unpack_run& run, uint8_t* slot, uint64_t size);

// Over-long length handling shared by op_var_octets and the BER strings:
// stores the absent form, consumes the octets, fails with 21; or fails with
// 20 when over-long lengths are hard errors.
bool overlong(unpack_run& run, uint32_t mode, uint64_t length, uint32_t length_width);

// Keeps the previous over-long mode for the duration of an instruction.
struct overlength_scope {
    unpack_run& run;
    uint8_t saved;
    overlength_scope(unpack_run& r, uint8_t mode) : run(r), saved(r.overlength_mode) { r.overlength_mode = mode; }
    ~overlength_scope() { run.overlength_mode = saved; }
    overlength_scope(const overlength_scope&) = delete;
    overlength_scope& operator=(const overlength_scope&) = delete;
};

// The body of an optional element once its presence is known and its flag
// stored. A nop body only consumes what made the element present (`skip`);
// an absent element's body runs without reading; a present one runs after
// `enter` has consumed that (giving the mode the body reads in), and a soft
// over-long failure inside makes the element absent again.
template <class Skip, class Enter>
bool run_optional_body(unpack_run& run, uint32_t mode, bool present, uint8_t* flag, Skip skip, Enter enter) {
    codec_context& c = *run.context;
    if (peek_program(run) == static_cast<uint8_t>(opcode::nop)) {
        ++c.pc;
        if (present) skip();
        return true;
    }
    if (!present) return execute(run, mode & ~mode_read);
    if (!execute(run, enter(mode) | mode_read)) {
        if (c.error == error_overlong_soft) {
            if (flag) *flag = 0;
        } else if (c.error != error_none) {
            return false;
        }
    }
    return true;
}

// Marks entry `bit` of the element list as seen.
inline void mark_seen(codec_context& c, uint32_t bit) {
    if (bit < 64) c.seen_ies[bit / 32] |= 1u << (bit % 32);
}

// Instructions in other units.
bool op_ie_list(unpack_run& run, uint32_t mode);
bool op_optional_ie(unpack_run& run, uint32_t mode);
bool absent_pointer_element(unpack_run& run, uint32_t mode, bool* outcome);
bool element_scan(unpack_run& run, uint32_t mode);
// element_scan's conclusion when the run is where the last scan concluded
// (see element_scan); false when a scan must decide.
inline bool scan_remembered(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    const unpack_run::scan_memo& memo = run.scan;
    if (!memo.valid || !decoding(mode) || memo.position != c.position || memo.end != c.end ||
        memo.bit_offset != c.bit_offset || memo.seen[0] != c.seen_ies[0] || memo.seen[1] != c.seen_ies[1])
        return false;
    if (address(c.position) < address(c.end)) {
        uint32_t o;
        if (!peek_octet_bits(run, 8, &o, nullptr) || o != memo.octet) return false;
    }
    c.matched_ie = memo.matched;
    return true;
}

bool op_ber_numeric_string(unpack_run& run, uint32_t mode);
bool op_ber_octet_string(unpack_run& run, uint32_t mode);
bool op_ber_ia5_string(unpack_run& run, uint32_t mode);
bool op_ber_object_id(unpack_run& run, uint32_t mode);
bool op_ber_integer(unpack_run& run, uint32_t mode);
bool op_ber_boolean(unpack_run& run, uint32_t mode);
bool op_ber_enumerated(unpack_run& run, uint32_t mode);
bool op_ber_var_octet_string(unpack_run& run, uint32_t mode);
bool op_ber_sequence(unpack_run& run, uint32_t mode);
bool op_ber_set(unpack_run& run, uint32_t mode);
bool op_ber_null(unpack_run& run, uint32_t mode);
bool op_ber_implicit_tag(unpack_run& run, uint32_t mode);
bool op_ber_optional(unpack_run& run, uint32_t mode);
bool op_ber_sequence_of(unpack_run& run, uint32_t mode);
bool op_optional_any(unpack_run& run, uint32_t mode);
bool op_ber_alternative(unpack_run& run, uint32_t mode);
bool op_alternative_any(unpack_run& run, uint32_t mode);
bool op_rest_octets(unpack_run& run, uint32_t mode);

// Shared by op_alternative and op_ber_alternative.
bool run_alternative(unpack_run& run, uint32_t mode, uint32_t width, uint32_t value, bool ber);

}  // namespace ksv::bytecode::unpacking
