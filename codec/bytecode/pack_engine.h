// The pack engine's working parts: the run over a program, the structure
// reader, the bit writer and the instruction table. The BER instructions
// (ber_pack.cpp) and the tests build on these.
#pragma once

#include <cstdint>
#include <cstring>

#include "codec/bits/bits.h"
#include "codec/bytecode/pack_context.h"
#include "codec/bytecode/program.h"
#include "codec/bytecode/width_classes.h"

namespace ksv::bytecode {

// Error codes of the pack direction (0 is a soft failure).
constexpr uint8_t pack_error_same_address = 6;
constexpr uint8_t pack_error_optional_ie_unclosed = error_optional_ie_unclosed;
constexpr uint8_t pack_error_ber_optional_unclosed = error_ber_optional_unclosed;
constexpr uint8_t pack_error_output_full = 14;
constexpr uint8_t pack_error_null_pointer = 17;
// A length in the structure above its element's maximum: the code the
// decoder gives such a length.
constexpr uint8_t pack_error_overlong = error_overlong_hard;

// One ksv_pack call: the context plus the program it runs. The program is a
// parameter so that the engine can be run over any instruction array; reads
// beyond its end yield 0 and make the running instruction fail.
struct pack_shortcuts;
struct pack_run {
    pack_context* context;
    const uint8_t* program;
    uint32_t program_size;
    bool program_overrun;
    // What the library's own program allows to be done in fewer steps,
    // worked out once (null for any other program).
    const pack_shortcuts* shortcuts = nullptr;
};

// What an optional element does when it is not written (its flag is 0, or
// it lies in a part that is not written): the program position after its
// closing mark and how far the source position moves over its flag and
// fields, for each residue of the source address modulo 4 (the alignments
// of the fields depend on it).
struct unwritten_step {
    uint16_t next_pc;
    uint16_t advance[4];
};
struct pack_shortcuts {
    // Per program position: 0, or one more than the index of the step of
    // the optional element that starts there.
    uint16_t step_index[program_size];
    unwritten_step steps[1024];
    // Per structure id, a bit: the structure is op_bits and op_inline of
    // such structures only, so that its fields can be written as one run.
    uint8_t fields_only[(program_size + 7) / 8];
    const unwritten_step* unwritten_at(uint32_t pc) const {
        return pc < program_size && step_index[pc] != 0 ? &steps[step_index[pc] - 1] : nullptr;
    }
    bool fields_only_structure(uint32_t id) const {
        return id < program_size && ((fields_only[id / 8] >> (id % 8)) & 1) != 0;
    }
};
// The shortcuts of codec_program, worked out on first use.
const pack_shortcuts* program_pack_shortcuts();

// For an instruction with a presence or selected flag whose opcode was just
// fetched: when it is not written (not writing, or its flag is 0) and has an
// unwritten step, moves the source over its flag and fields, moves pc past
// it and gives the flag in `flag`. Only with the write position inside the
// output: a body that runs a structure fails at once otherwise.
inline bool pass_unwritten(pack_run& run, bool writing_mode, uint8_t* flag) {
    if (run.shortcuts == nullptr) return false;
    pack_context& c = *run.context;
    const unwritten_step* step = run.shortcuts->unwritten_at(uint32_t(c.pc - 1));
    if (step == nullptr || (writing_mode && *c.position != 0) ||
        reinterpret_cast<uintptr_t>(c.out_position) >= reinterpret_cast<uintptr_t>(c.out_end))
        return false;
    *flag = *c.position;
    c.position += step->advance[reinterpret_cast<uintptr_t>(c.position) & 3];
    c.pc = step->next_pc;
    return true;
}

// Packs the structure at `structure` (a decoded structure of the layout the
// unpack engine writes) as `structure_id` of `program` into `output`.
// Returns the number of bits written, or -1 with the failure in the first
// six octets of the output (as far as the capacity reaches).
int32_t run_pack(const uint8_t* program, uint32_t program_size, uint16_t structure_id, void* output,
                 uint32_t capacity, const void* structure);

// Operands at pc, big-endian; pc advances.
uint8_t fetch_8_slow(pack_run& run);
uint16_t fetch_16_slow(pack_run& run);
uint32_t fetch_32_slow(pack_run& run);
inline uint8_t fetch_8(pack_run& run) {
    pack_context& c = *run.context;
    if (c.pc >= run.program_size) return fetch_8_slow(run);
    return run.program[c.pc++];
}
inline uint16_t fetch_16(pack_run& run) {
    pack_context& c = *run.context;
    if (c.pc + 2u > run.program_size) return fetch_16_slow(run);
    const uint16_t v = uint16_t(run.program[c.pc] << 8 | run.program[c.pc + 1]);
    c.pc = uint16_t(c.pc + 2);
    return v;
}
inline uint32_t fetch_32(pack_run& run) {
    pack_context& c = *run.context;
    if (c.pc + 4u > run.program_size) return fetch_32_slow(run);
    const uint8_t* p = run.program + c.pc;
    c.pc = uint16_t(c.pc + 4);
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
// The program byte at pc without moving (0 beyond the end).
inline uint8_t peek_program(const pack_run& run) {
    const uint32_t pc = run.context->pc;
    return pc < run.program_size ? run.program[pc] : 0;
}

// Structure reader.
// Rounds `position` up to `alignment` (a power of two).
inline void align_position(pack_run& run, uint32_t alignment) {
    const uintptr_t p = reinterpret_cast<uintptr_t>(run.context->position);
    const uintptr_t aligned = (p + alignment - 1) & ~uintptr_t(alignment - 1);
    run.context->position += aligned - p;
}
// Aligns `position` to the field's width class and reads the field.
inline uint32_t load_field(pack_run& run, uint32_t width) {
    const uint32_t cls = width_class(width);
    align_position(run, class_alignment[cls]);
    const uint8_t* p = run.context->position;
    uint32_t value;
    switch (class_size[cls]) {
        case 1:
            value = p[0];
            break;
        case 2: {
            uint16_t v16;
            std::memcpy(&v16, p, 2);
            value = v16;
            break;
        }
        default:
            std::memcpy(&value, p, 4);
            break;
    }
    run.context->position += class_size[cls];
    return value;
}
// A pointer slot (class 3).
inline const uint8_t* load_pointer(pack_run& run) {
    align_position(run, class_alignment[class_pointer]);
    const uint8_t* target;
    std::memcpy(&target, run.context->position, sizeof target);
    run.context->position += sizeof target;
    return target;
}

// Bit writer. copy_bits_out fails with 14 when the output has no room for the
// bits plus one octet and with 17 for a null source; write_bits fails with no
// code for widths above 32.
bool copy_bits_out(pack_run& run, const uint8_t* source, uint32_t bit_count);
// Every write leaves at least one octet of the buffer after the octets it
// reaches.
inline bool output_room(pack_context& c, uint32_t bit_count) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(c.out_position);
    const uintptr_t limit = reinterpret_cast<uintptr_t>(c.record_limit);
    const uint32_t octets = bit_count / 8 + (bit_count % 8 != 0);
    if (at >= limit || octets >= limit - at) {
        c.error = pack_error_output_full;
        return false;
    }
    return true;
}
// Puts the low `width` bits of `value` (1 to 25: they end within four
// octets) at the write position, room already checked: the octets the bits
// reach are written whole, the bits already written in the first one kept
// and those after the last bit cleared.
inline void put_bits(pack_context& c, uint32_t value, uint32_t width) {
    uint8_t* out = c.out_position;
    const uint32_t used = c.bit_offset;
    const uint32_t total = used + width;
    uint32_t run_bits = (value & bit_mask(width)) << (32 - total);
    if (used != 0) run_bits |= uint32_t(out[0] & (0xFF00u >> used)) << 24;
    out[0] = uint8_t(run_bits >> 24);
    if (total > 8) out[1] = uint8_t(run_bits >> 16);
    if (total > 16) out[2] = uint8_t(run_bits >> 8);
    if (total > 24) out[3] = uint8_t(run_bits);
    c.out_position = out + total / 8;
    c.bit_offset = uint8_t(total % 8);
}
// The low `width` bits of `value` (0 to 32) at the write position.
inline bool write_bits(pack_run& run, uint32_t value, uint32_t width) {
    if (width == 0) return true;
    if (width > 32) return false;
    pack_context& c = *run.context;
    if (!output_room(c, width)) return false;
    if (width <= 25) {
        put_bits(c, value, width);
    } else {
        put_bits(c, value >> 8, width - 8);
        put_bits(c, value, 8);
    }
    return true;
}
bool write_ber_length(pack_run& run, uint32_t length);
// `count` octets from `source`; a count too large for any output fails with 14.
bool copy_octets_out(pack_run& run, const uint8_t* source, uint32_t count);

// The write position as a bit count from the output start.
uint32_t written_bits(const pack_run& run);
// Overwrites `width` bits (at most 32) at bit `at` of the output with the low
// bits of `value`, leaving every other bit as it is; only bits already
// written (below written_bits) are touched.
void overwrite_bits(pack_run& run, uint32_t at, uint32_t value, uint32_t width);

// Interpreter.
bool execute_pack(pack_run& run, uint32_t mode);           // the instruction at pc
bool run_structure_pack(pack_run& run, uint32_t mode);      // until op_end
// Runs structure `id` with the source position unchanged (inline) and pc
// restored afterwards.
bool run_substructure_pack(pack_run& run, uint16_t id, uint32_t mode);
// Runs structure `id` over the data at `source`; pc and position restored.
bool run_pointed_pack(pack_run& run, uint16_t id, const uint8_t* source, uint32_t mode);
// Executes body instructions until the program byte at pc is `stop`
// (which is left in place).
bool execute_until_pack(pack_run& run, uint8_t stop, uint32_t mode);

constexpr bool writing(uint32_t mode) { return (mode & mode_write) != 0; }

// mode with mode_write kept when `written`, removed otherwise.
constexpr uint32_t mode_written_if(uint32_t mode, bool written) { return written ? mode : (mode & ~mode_write); }

}  // namespace ksv::bytecode
