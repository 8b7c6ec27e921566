// The pack engine: runs a structure's instructions over a decoded structure
// and writes the message bits. One function per instruction, dispatched by
// opcode; all run state lives in the call's own context.
#include "codec/bytecode/pack_engine.h"

#include <cstring>
#include <iterator>

#include "codec/bits/bits.h"
#include "codec/bytecode/ber_pack.h"
#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/opcodes.h"
#include "codec/bytecode/program.h"
#include "codec/bytecode/width_classes.h"

namespace ksv::bytecode {

namespace {

// Sizes of the two instructions a run of fields goes through.
constexpr uint32_t bits_size = 1u + info_of(opcode::bits).operand_bytes;
constexpr uint32_t inline_size = 1u + info_of(opcode::inline_struct).operand_bytes;

uintptr_t address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

// The instruction at pc (execute_pack, kept within this unit so that the
// loops here dispatch without a further call).
inline bool execute_here(pack_run& run, uint32_t mode);

// The shared record's position is writable; the source structure is only
// ever read through it.
void set_source(pack_context& c, const uint8_t* at) { c.position = const_cast<uint8_t*>(at); }

// Octets taken from the structure at `position` itself.
bool pack_inline_octets(pack_run& run, uint32_t count, uint32_t mode) {
    if (writing(mode) && !copy_octets_out(run, run.context->position, count)) return false;
    run.context->position += count;
    return true;
}

bool skip_operands(pack_run& run, uint32_t count) {
    if (run.context->pc + count <= run.program_size) {
        run.context->pc = uint16_t(run.context->pc + count);
    } else {
        for (uint32_t i = 0; i < count; ++i) fetch_8(run);
    }
    return !run.program_overrun;
}

// --- instructions -----------------------------------------------------------

bool pack_end(pack_run& run, uint32_t) {
    run.context->state |= state_end;
    return true;
}

bool pack_nothing(pack_run&, uint32_t) { return true; }

// Writes the fields of the op_bits and op_inline instructions from pc on
// (inline structures of fields only are entered) as those instructions
// would one by one, holding the bits back and writing them four octets at a
// time. Only when every write would find room, and not from a write
// position beyond the output, where the run loop fails at once: otherwise
// nothing is changed (the octets already written are written again, the
// same) and the instructions run one by one to fail where they fail.
bool write_field_run(pack_run& run) {
    pack_context& c = *run.context;
    uint8_t* out = c.out_position;
    // The shortcuts are those of codec_program, whose size is known here.
    if (run.shortcuts == nullptr || address(out) >= address(c.out_end)) return false;
    const uint32_t start_pc = c.pc;
    const uint8_t* source = c.position;
    // Octets from `out` to the output end; a write must end before the last.
    uintptr_t room = address(c.record_limit) - address(out);
    // The bits of the octet at `out` and of the following ones, left
    // aligned: `pending` of them, the octet's bits already written first.
    uint32_t pending = c.bit_offset;
    uint32_t word = pending != 0 ? uint32_t(out[0] & (0xFF00u >> pending)) << 24 : 0;
    uint16_t returns[8];
    uint32_t depth = 0;
    uint32_t pc = start_pc;
    while (pc + inline_size <= program_size) {
        const uint8_t* const at = codec_program + pc;
        if (at[0] == uint8_t(opcode::bits)) {
            const uint32_t width = small_operand(at);
            if (width == 0) {
                // Nothing written, one byte of the source passed.
                ++source;
                pc += bits_size;
                continue;
            }
            // A field that would not fit the held bits beside the octet's
            // bits already written is left to its instruction.
            if (width > 25 && (width > max_field_width || (pending & 7) + width > 32)) break;
            if (pending / 8 + (width + 7) / 8 >= room) return false;
            uint32_t value;
            if (width <= 8) {
                value = *source++;
            } else if (width <= 16) {
                source += address(source) & 1;
                uint16_t v16;
                std::memcpy(&v16, source, 2);
                value = v16;
                source += 2;
            } else {
                source += (4 - (address(source) & 3)) & 3;
                std::memcpy(&value, source, 4);
                source += 4;
            }
            pc += bits_size;
            if (pending + width > 32) {
                // Whole octets out; at most seven bits stay.
                for (; pending >= 8; pending -= 8, word <<= 8, --room) *out++ = uint8_t(word >> 24);
            }
            pending += width;
            word |= (value & bit_mask(width)) << (32 - pending);
        } else if (at[0] == uint8_t(opcode::inline_struct) && depth < std::size(returns) &&
                   run.shortcuts->fields_only_structure(structure_operand(at))) {
            const uint32_t alignment = class_alignment[small_operand(at) & 3];
            source += (alignment - (address(source) & (alignment - 1))) & (alignment - 1);
            returns[depth++] = uint16_t(pc + inline_size);
            pc = structure_operand(at);
        } else if (at[0] == uint8_t(opcode::end) && depth > 0) {
            pc = returns[--depth];
        } else {
            break;
        }
    }
    // Inside an inline structure only when the program ends there: the
    // instructions then take it from the start.
    if (depth != 0 || pc == start_pc) return false;
    c.bit_offset = uint8_t(pending % 8);
    for (; pending >= 8; pending -= 8, word <<= 8) *out++ = uint8_t(word >> 24);
    if (pending != 0) *out = uint8_t(word >> 24);
    c.out_position = out;
    set_source(c, source);
    c.pc = uint16_t(pc);
    return true;
}

// Both start a run of fields from their own opcode when writing.
bool start_field_run(pack_run& run) {
    pack_context& c = *run.context;
    --c.pc;
    if (write_field_run(run)) return true;
    ++c.pc;
    return false;
}

bool pack_bits(pack_run& run, uint32_t mode) {
    // A field followed by further fields starts a run of them.
    const uint32_t next = run.context->pc + 1u;
    if (writing(mode) && next < run.program_size &&
        (run.program[next] == uint8_t(opcode::bits) || run.program[next] == uint8_t(opcode::inline_struct)) &&
        start_field_run(run))
        return true;
    const uint32_t width = fetch_8(run);
    const uint32_t value = load_field(run, width);
    return !writing(mode) || write_bits(run, value, width);
}

bool pack_bits_array(pack_run& run, uint32_t mode) {
    const uint32_t width = fetch_8(run);
    const uint32_t count = fetch_8(run);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t value = load_field(run, width);
        if (writing(mode) && !write_bits(run, value, width)) return false;
    }
    return true;
}

bool pack_octets(pack_run& run, uint32_t mode) { return pack_inline_octets(run, fetch_32(run), mode); }

bool pack_words(pack_run& run, uint32_t mode) {
    const uint32_t units = fetch_32(run);
    align_position(run, 2);
    if (units > 0x7FFFFFFFu) {
        run.context->error = pack_error_output_full;
        return false;
    }
    return pack_inline_octets(run, 2 * units, mode);
}

bool pack_length_value(pack_run& run, uint32_t mode) {
    const uint32_t width = fetch_8(run);
    fetch_8(run);
    const uint32_t length = load_field(run, 8);
    if (writing(mode) && !write_bits(run, length, width)) return false;
    const uint32_t value = load_field(run, 32);
    return !writing(mode) || write_bits(run, value, length);
}

// A length field followed by a pointer to `octets_per_unit` * length octets.
bool pack_counted_octets(pack_run& run, uint32_t mode, uint32_t octets_per_unit) {
    const uint32_t width = fetch_8(run);
    const uint32_t max = fetch_32(run);
    const uint32_t units = load_field(run, width);
    // Above the maximum the length is no decode's: the block behind the
    // pointer holds at most that many, and the decoder would refuse it.
    if (writing(mode) && units > max) {
        run.context->error = pack_error_overlong;
        return false;
    }
    if (writing(mode) && !write_bits(run, units * octets_per_unit, width)) return false;
    const uint8_t* data = load_pointer(run);
    if (!writing(mode) || units == 0) return true;
    if (data == nullptr) {
        run.context->error = pack_error_null_pointer;
        return false;
    }
    if (units > 0x7FFFFFFFu) {
        run.context->error = pack_error_output_full;
        return false;
    }
    return copy_octets_out(run, data, units * octets_per_unit);
}

bool pack_var_octets(pack_run& run, uint32_t mode) { return pack_counted_octets(run, mode, 1); }
bool pack_var_words(pack_run& run, uint32_t mode) { return pack_counted_octets(run, mode, 2); }

bool pack_choice(pack_run& run, uint32_t mode) {
    pack_context& c = *run.context;
    constexpr uint32_t group_bits = state_alternative_taken | state_in_choice;
    const uint32_t entry = c.state;
    // A group nested in an enclosing group that has written nothing yet
    // starts as if an alternative had been written.
    if ((entry & state_in_choice) != 0 && (entry & state_alternative_taken) == 0)
        c.state |= state_alternative_taken;
    else
        c.state &= ~state_alternative_taken;
    c.state |= state_in_choice;
    bool soft_failure = false;
    bool hard_failure = false;
    while ((c.state & state_in_choice) != 0) {
        if (execute_here(run, mode)) continue;
        if (c.error != 0 || run.program_overrun) {
            hard_failure = true;
            break;
        }
        soft_failure = true;
    }
    c.state = (c.state & ~group_bits) | (entry & group_bits);
    return !hard_failure && !soft_failure;
}

bool pack_end_choice(pack_run& run, uint32_t) {
    run.context->state &= ~state_in_choice;
    return true;
}

bool pack_pointer(pack_run& run, uint32_t mode) {
    const uint16_t id = fetch_16(run);
    const uint8_t* target = load_pointer(run);
    if (!writing(mode)) return true;
    if (target == nullptr) {
        run.context->error = pack_error_null_pointer;
        return false;
    }
    return run_pointed_pack(run, id, target, mode);
}

bool pack_inline(pack_run& run, uint32_t mode) {
    if (writing(mode) && run.shortcuts != nullptr && run.context->pc - 1u + inline_size <= run.program_size &&
        run.shortcuts->fields_only_structure(structure_operand(run.program + run.context->pc - 1)) &&
        start_field_run(run))
        return true;
    const uint8_t width_class_operand = fetch_8(run);
    const uint16_t id = fetch_16(run);
    align_position(run, class_alignment[width_class_operand & 3]);
    return run_substructure_pack(run, id, mode);
}

bool pack_optional_ie(pack_run& run, uint32_t mode) {
    pack_context& c = *run.context;
    if (run.shortcuts != nullptr) {
        // An element that is not written only moves the source over its
        // flag and fields, and so do the unwritten elements right after it
        // (the run loop between them would change nothing). Only with the
        // write position inside the output: a body that runs a structure
        // fails at once otherwise.
        uint8_t flag;
        if (pass_unwritten(run, writing(mode), &flag)) {
            const uint8_t* source = c.position;
            const unwritten_step* step;
            while (run.program[c.pc] == uint8_t(opcode::optional_ie) &&
                   (step = run.shortcuts->unwritten_at(c.pc)) != nullptr && (!writing(mode) || *source == 0)) {
                source += step->advance[address(source) & 3];
                c.pc = step->next_pc;
            }
            set_source(c, source);
            return true;
        }
    }
    const uint32_t width = fetch_8(run);
    const uint32_t iei = fetch_32(run);
    const bool present = load_field(run, 8) != 0;
    // An element inside a part that is not written leaves no identifier.
    if (present && writing(mode) && !write_bits(run, iei, width)) return false;
    if (peek_program(run) == uint8_t(opcode::nop)) {
        fetch_8(run);
    } else if (!execute_here(run, mode_written_if(mode, present))) {
        return false;
    }
    if (peek_program(run) != mark_optional_ie_end) {
        run.context->error = pack_error_optional_ie_unclosed;
        return false;
    }
    fetch_8(run);
    return true;
}

bool pack_pointer_array(pack_run& run, uint32_t mode) {
    const uint16_t id = fetch_16(run);
    fetch_16(run);
    const uint32_t count = fetch_16(run);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* target = load_pointer(run);
        if (target == nullptr) {
            run.context->error = pack_error_null_pointer;
            return false;
        }
        if (writing(mode) && !run_pointed_pack(run, id, target, mode)) return false;
    }
    return true;
}

bool pack_length_list(pack_run& run, uint32_t mode) {
    const uint16_t id = fetch_16(run);
    const uint32_t width = fetch_8(run);
    const uint32_t slots = fetch_32(run) & 0xFFFFu;
    uint32_t remaining = load_field(run, 16);
    const uint32_t length_at = written_bits(run);
    // The length in octets is known only once the elements are written.
    if (writing(mode) && !write_bits(run, remaining, width)) return false;
    for (uint32_t i = 0; i < slots; ++i) {
        const uint8_t* element = load_pointer(run);
        if (remaining == 0 || !writing(mode)) continue;
        if (element == nullptr) {
            run.context->error = pack_error_null_pointer;
            return false;
        }
        if (!run_pointed_pack(run, id, element, mode)) return false;
        --remaining;
    }
    if (writing(mode)) {
        const uint32_t element_bits = written_bits(run) - length_at - width;
        overwrite_bits(run, length_at, (element_bits + 7) / 8, width);
    }
    return true;
}

bool pack_alternative(pack_run& run, uint32_t mode) {
    pack_context& c = *run.context;
    const uint32_t width = fetch_8(run);
    const uint32_t tag = fetch_32(run);
    const bool selected = load_field(run, 8) != 0;
    // Only the first selected alternative after an unselected one is written.
    if (selected && (c.state & state_alternative_taken) == 0)
        c.state |= state_alternative_taken;
    else
        c.state &= ~state_alternative_taken;
    const bool taken = (c.state & state_alternative_taken) != 0;
    if (taken && writing(mode) && !write_bits(run, tag, width)) return false;
    if (peek_program(run) == uint8_t(opcode::nop)) {
        fetch_8(run);
        return true;
    }
    return execute_until_pack(run, uint8_t(opcode::end_alternative), mode_written_if(mode, taken));
}

bool pack_octet_match(pack_run& run, uint32_t mode) {
    fetch_32(run);
    const bool matched = load_field(run, 8) != 0;
    // The re-read octet itself was written by the fields before.
    return execute_here(run, mode_written_if(mode, matched));
}

bool pack_ie_list(pack_run& run, uint32_t) {
    const uint32_t pairs = fetch_8(run);
    return skip_operands(run, 2 * pairs);
}

bool pack_repeat(pack_run& run, uint32_t mode) {
    pack_context& c = *run.context;
    const uint16_t id = fetch_16(run);
    const uint8_t* element = load_pointer(run);
    const uint8_t* after = c.position;
    if (writing(mode)) {
        // Each element's block ends with the pointer to the next one.
        const uint16_t saved_pc = c.pc;
        while (element != nullptr) {
            set_source(c, element);
            c.pc = id;
            const bool ok = run_structure_pack(run, mode);
            c.pc = saved_pc;
            if (!ok) {
                set_source(c, after);
                return false;
            }
            element = load_pointer(run);
        }
    }
    set_source(c, after);
    return true;
}

bool pack_align(pack_run& run, uint32_t mode) {
    const uint32_t used = run.context->bit_offset;
    if (used == 0 || !writing(mode)) return true;
    const uint32_t rest = 8 - used;
    return write_bits(run, 0x2Bu & bit_mask(rest), rest);
}

bool pack_constant(pack_run& run, uint32_t mode) {
    const uint32_t width = fetch_8(run);
    const uint32_t value = fetch_32(run);
    return !writing(mode) || write_bits(run, value, width);
}

bool pack_lh_bit(pack_run& run, uint32_t mode) {
    const bool high = load_field(run, 8) != 0;
    if (!writing(mode)) return true;
    const uint32_t low = padding_bit(run.context->bit_offset);
    return write_bits(run, high ? low ^ 1u : low, 1);
}

using pack_instruction = bool (*)(pack_run&, uint32_t);

constexpr pack_instruction instructions[] = {
    pack_end,                   // 0 op_end
    pack_nothing,               // 1 op_nop
    pack_bits,                  // 2
    pack_bits_array,            // 3
    pack_octets,                // 4
    pack_words,                 // 5
    pack_length_value,          // 6
    pack_var_octets,            // 7
    pack_var_words,             // 8
    pack_choice,                // 9
    pack_pointer,               // 10
    pack_inline,                // 11
    pack_optional_ie,           // 12
    pack_pointer_array,         // 13
    pack_length_list,           // 14
    pack_alternative,           // 15
    pack_nothing,               // 16 op_back_octet: only the decoder moves back
    pack_octet_match,           // 17
    pack_nothing,               // 18 op_end_alternative
    pack_end_choice,            // 19
    pack_ber_numeric_string,    // 20
    pack_ber_octet_string,      // 21
    pack_ber_ia5_string,        // 22
    pack_ber_object_id,         // 23
    pack_ber_integer,           // 24
    pack_ber_boolean,           // 25
    pack_ber_enumerated,        // 26
    pack_ber_var_octet_string,  // 27
    pack_ber_sequence,          // 28
    pack_ber_set,               // 29
    pack_ber_null,              // 30
    pack_ber_implicit_tag,      // 31
    pack_ber_optional,          // 32
    pack_ber_sequence_of,       // 33
    pack_optional_any,          // 34
    pack_ber_alternative,       // 35
    pack_alternative_any,       // 36
    pack_rest_octets,           // 37
    pack_ie_list,               // 38
    pack_repeat,                // 39
    pack_align,                 // 40
    pack_constant,              // 41
    pack_lh_bit,                // 42
};
static_assert(sizeof(instructions) / sizeof(instructions[0]) == opcode_count);

inline bool execute_here(pack_run& run, uint32_t mode) {
    pack_context& c = *run.context;
    if (c.pc >= run.program_size) {
        run.program_overrun = true;
        return false;
    }
    const uint8_t op = run.program[c.pc++];
    if (op >= opcode_count || run.program_overrun) return false;
    return instructions[op](run, mode) && !run.program_overrun;
}

// --- unwritten elements ---------------------------------------------------------

// What instruction `pc` of the library's program does when it is not
// written, found by running it so over a source of zeros. Without writing,
// flags and counts only move the source over fields, so zeros stand for any
// content, except for the choice state that an alternative takes from its
// flag: the run is made from both states of the choice bits, and an
// instruction that leaves them changed (an alternative outside a choice
// group) has no step, but for op_ber_alternative and op_alternative_any
// themselves, which set that state from the flag when their step is taken.
bool measure_unwritten(uint32_t pc, uint32_t residue, unwritten_step& step) {
    // Room for the fields of the largest structure.
    alignas(4) static uint8_t zeros[65536 + 8];
    constexpr uint32_t choice_bits = state_alternative_taken | state_in_choice;
    const uint8_t op = codec_program[pc];
    const bool alternative = op == uint8_t(opcode::ber_alternative) || op == uint8_t(opcode::alternative_any);
    for (const uint32_t state : {0u, choice_bits}) {
        pack_context context{};
        uint8_t scratch[8];
        context.arena_start = context.out_position = scratch;
        context.out_end = context.record_limit = scratch + sizeof scratch;
        context.state = state;
        const uint8_t* const base = zeros + residue;
        set_source(context, base);
        context.pc = uint16_t(pc + 1);
        pack_run run{&context, codec_program, program_size, false};
        if (!instructions[op](run, 0) || run.program_overrun || context.error != 0 ||
            context.out_position != scratch || context.bit_offset != 0 ||
            (!alternative && context.state != state))
            return false;
        const uintptr_t advance = address(context.position) - address(base);
        if (advance > 0xFFFF || (state != 0 && (step.next_pc != context.pc || step.advance[residue] != advance)))
            return false;
        step.next_pc = context.pc;
        step.advance[residue] = uint16_t(advance);
    }
    return true;
}

// Writes the report bytes that fit the capacity.
void report_failure(uint8_t* output, uint32_t capacity, const pack_context& c, uint16_t structure_id) {
    uint8_t report[6];
    report[0] = c.error;
    std::memcpy(report + 2, &structure_id, 2);
    std::memcpy(report + 4, &c.pc, 2);
    for (uint32_t i = 0; i < 6 && i < capacity; ++i)
        if (i != 1) output[i] = report[i];
}

}  // namespace

namespace {

// Whether structure `id` consists of op_bits (of at most 32 bits) and
// op_inline of such structures only; `state` per id: 0 unknown, 1 being
// looked at, 2 no, 3 yes.
bool classify_fields_only(uint8_t* state, uint32_t id) {
    if (id >= program_size) return false;
    if (state[id] != 0) return state[id] == 3;
    state[id] = 1;
    bool yes = false;
    for (uint32_t pc = id; pc < program_size;) {
        const uint8_t* p = codec_program + pc;
        const uint32_t size = instruction_size(codec_program, pc, program_size);
        if (size == 0) break;
        if (p[0] == uint8_t(opcode::end)) {
            yes = pc > id;
            break;
        }
        if (p[0] == uint8_t(opcode::bits) ? small_operand(p) > max_field_width
                                          : p[0] != uint8_t(opcode::inline_struct) ||
                                                !classify_fields_only(state, structure_operand(p)))
            break;
        pc += size;
    }
    state[id] = yes ? 3 : 2;
    return yes;
}

}  // namespace

const pack_shortcuts* program_pack_shortcuts() {
    static const pack_shortcuts* const table = [] {
        static pack_shortcuts t{};
        static uint8_t fields_state[program_size];
        uint32_t count = 0;
        const uint16_t* ids = structure_ids();
        for (uint32_t k = 0; k < structure_count; ++k) {
            if (classify_fields_only(fields_state, ids[k])) t.fields_only[ids[k] / 8] |= uint8_t(1u << (ids[k] % 8));
            for (uint32_t pc = ids[k]; pc < program_size && codec_program[pc] != uint8_t(opcode::end);) {
                const uint32_t size = instruction_size(codec_program, pc, program_size);
                if (size == 0) break;
                const uint8_t op = codec_program[pc];
                if ((op == uint8_t(opcode::optional_ie) || op == uint8_t(opcode::ber_optional) ||
                     op == uint8_t(opcode::optional_any) || op == uint8_t(opcode::ber_alternative) ||
                     op == uint8_t(opcode::alternative_any)) &&
                    t.step_index[pc] == 0 && count < std::size(t.steps)) {
                    unwritten_step step{};
                    bool known = true;
                    for (uint32_t r = 0; r < 4 && known; ++r) known = measure_unwritten(pc, r, step);
                    if (known) {
                        t.steps[count] = step;
                        t.step_index[pc] = uint16_t(++count);
                    }
                }
                pc += size;
            }
        }
        return &t;
    }();
    return table;
}

// --- program operands -------------------------------------------------------

uint8_t fetch_8_slow(pack_run& run) {
    pack_context& c = *run.context;
    if (c.pc >= run.program_size) {
        run.program_overrun = true;
        return 0;
    }
    return run.program[c.pc++];
}

uint16_t fetch_16_slow(pack_run& run) {
    const uint32_t high = fetch_8_slow(run);
    return uint16_t((high << 8) | fetch_8_slow(run));
}

uint32_t fetch_32_slow(pack_run& run) {
    const uint32_t high = fetch_16_slow(run);
    return (high << 16) | fetch_16_slow(run);
}

// --- structure reader -------------------------------------------------------

// --- bit writer -------------------------------------------------------------

bool copy_bits_out(pack_run& run, const uint8_t* source, uint32_t bit_count) {
    pack_context& c = *run.context;
    if (!output_room(c, bit_count)) return false;
    if (source == nullptr) {
        c.error = pack_error_null_pointer;
        return false;
    }
    uint8_t* out = c.out_position;
    const uint32_t used = c.bit_offset;
    const uint32_t whole = bit_count / 8;
    const uint32_t tail = bit_count % 8;
    if (used == 0) {
        std::memcpy(out, source, whole);
        out += whole;
        if (tail != 0) *out = uint8_t(source[whole] & ~bit_mask(8 - tail));
        c.out_position = out;
        c.bit_offset = uint8_t(tail);
        return true;
    }
    const uint32_t keep_mask = ~bit_mask(8 - used) & 0xFFu;  // bits already written
    for (uint32_t i = 0; i < whole; ++i) {
        const uint32_t s = source[i];
        out[0] = uint8_t((out[0] & keep_mask) | (s >> used));
        out[1] = uint8_t(s << (8 - used));
        ++out;
    }
    uint32_t offset = used;
    if (tail != 0) {
        const uint32_t s = source[whole] & ~bit_mask(8 - tail) & 0xFFu;
        out[0] = uint8_t((out[0] & keep_mask) | (s >> used));
        offset = used + tail;
        if (offset > 8) out[1] = uint8_t(s << (8 - used));
        if (offset >= 8) {
            ++out;
            offset -= 8;
        }
    }
    c.out_position = out;
    c.bit_offset = uint8_t(offset);
    return true;
}

bool write_ber_length(pack_run& run, uint32_t length) {
    // The short form is one octet like any 8-bit field.
    if (length < 0x80u) return write_bits(run, length, 8);
    uint8_t octets[5];
    uint32_t count;
    if (length < 0x80u) {
        octets[0] = uint8_t(length);
        count = 1;
    } else {
        uint32_t value_octets;
        if (length < 0x100u)
            value_octets = 1;
        else if (length < 0x10000u)
            value_octets = 2;
        else if (length < 0xFFFFA6u)
            value_octets = 3;
        else
            value_octets = 4;
        octets[0] = uint8_t(0x80u | value_octets);
        for (uint32_t i = 0; i < value_octets; ++i) octets[1 + i] = uint8_t(length >> (8 * (value_octets - 1 - i)));
        count = 1 + value_octets;
    }
    return copy_bits_out(run, octets, 8 * count);
}

// Octet strings are written as bit runs; a count whose bits do not fit a
// 32-bit count cannot fit any output either.
bool copy_octets_out(pack_run& run, const uint8_t* source, uint32_t count) {
    if (count > 0x1FFFFFFFu) {
        run.context->error = pack_error_output_full;
        return false;
    }
    return copy_bits_out(run, source, 8 * count);
}

uint32_t written_bits(const pack_run& run) {
    const pack_context& c = *run.context;
    return uint32_t(8 * (address(c.out_position) - address(c.arena_start))) + c.bit_offset;
}

void overwrite_bits(pack_run& run, uint32_t at, uint32_t value, uint32_t width) {
    const uint32_t written = written_bits(run);
    if (width > 32) width = 32;
    if (at >= written || width == 0) return;
    // Never beyond what has been written: those bits are not the element's.
    uint32_t count = width;
    if (written - at < count) count = written - at;
    const uint32_t v = (value & bit_mask(width)) >> (width - count);
    bits_put(run.context->arena_start + at / 8, at % 8, count, v);
}

// --- interpreter ------------------------------------------------------------

bool execute_pack(pack_run& run, uint32_t mode) { return execute_here(run, mode); }

bool run_structure_pack(pack_run& run, uint32_t mode) {
    pack_context& c = *run.context;
    for (;;) {
        c.state &= ~state_end;
        if (!execute_here(run, mode)) return false;
        if (address(c.out_position) >= address(c.out_end)) {
            c.error = pack_error_output_full;
            return false;
        }
        if ((c.state & state_end) != 0) break;
    }
    c.state &= ~state_end;
    return true;
}

bool run_substructure_pack(pack_run& run, uint16_t id, uint32_t mode) {
    pack_context& c = *run.context;
    const uint16_t saved_pc = c.pc;
    c.pc = id;
    const bool ok = run_structure_pack(run, mode);
    c.pc = saved_pc;
    return ok;
}

bool run_pointed_pack(pack_run& run, uint16_t id, const uint8_t* source, uint32_t mode) {
    pack_context& c = *run.context;
    const uint8_t* saved_position = c.position;
    const uint16_t saved_pc = c.pc;
    set_source(c, source);
    c.pc = id;
    // A structure of fields only is written as one run (its op_end and
    // whatever the run leaves are executed as usual).
    if (writing(mode) && run.shortcuts != nullptr && run.shortcuts->fields_only_structure(id)) write_field_run(run);
    const bool ok = run_structure_pack(run, mode);
    c.pc = saved_pc;
    set_source(c, saved_position);
    return ok;
}

bool execute_until_pack(pack_run& run, uint8_t stop, uint32_t mode) {
    while (peek_program(run) != stop) {
        if (!execute_here(run, mode)) return false;
    }
    return !run.program_overrun;
}

int32_t run_pack(const uint8_t* program, uint32_t program_size, uint16_t structure_id, void* output,
                 uint32_t capacity, const void* structure) {
    // Without room there is nowhere to report, so nothing is attempted.
    if (capacity == 0 || output == nullptr) return failed;
    auto* out = static_cast<uint8_t*>(output);
    if (output == structure) {
        const uint32_t code = pack_error_same_address;
        uint8_t word[4];
        std::memcpy(word, &code, 4);
        for (uint32_t i = 0; i < 4 && i < capacity; ++i) out[i] = word[i];
        return failed;
    }
    // The context lives for the call, on its stack: a call allocates
    // nothing (an allocation and its release were a fifth of a short pack).
    pack_context storage{};
    pack_context* const context = &storage;
    context->arena_start = out;
    context->record_limit = out + capacity;
    set_source(*context, static_cast<const uint8_t*>(structure));
    context->out_position = out;
    context->out_end = out + capacity;
    context->pc = structure_id;
    pack_run run{context, program, program_size, false};
    if (program == codec_program) run.shortcuts = program_pack_shortcuts();

    bool ok;
    if (structure == nullptr) {
        context->error = pack_error_null_pointer;
        ok = false;
    } else {
        ok = run_structure_pack(run, mode_write);
    }
    int32_t result = failed;
    if (ok)
        result = int32_t(8 * uint32_t(context->out_position - out) + context->bit_offset);
    else
        report_failure(out, capacity, *context, structure_id);
    return result;
}

}  // namespace ksv::bytecode
