// The pack engine: runs a structure's instructions over a decoded structure
// and writes the message bits. One function per instruction, dispatched by
// opcode; all run state lives in the call's own context.
#include "codec/bytecode/pack_engine.h"

#include <cstring>
#include <iterator>

#include "codec/bits/bits.h"
#include "codec/bits/runtime_services.h"
#include "codec/bytecode/ber_pack.h"
#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/opcodes.h"
#include "codec/bytecode/program.h"
#include "codec/bytecode/width_classes.h"

namespace ksv::bytecode {

namespace {

uintptr_t address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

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

bool pack_bits(pack_run& run, uint32_t mode) {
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
    fetch_32(run);  // the maximum is the decoder's concern
    const uint32_t units = load_field(run, width);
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
        if (execute_pack(run, mode)) continue;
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
    const uint8_t width_class_operand = fetch_8(run);
    const uint16_t id = fetch_16(run);
    align_position(run, class_alignment[width_class_operand & 3]);
    return run_substructure_pack(run, id, mode);
}

bool pack_optional_ie(pack_run& run, uint32_t mode) {
    pack_context& c = *run.context;
    if (run.unwritten != nullptr) {
        // An element that is not written only moves the source over its
        // flag and fields. Only with the write position inside the output:
        // a body that runs a structure fails at once otherwise.
        const unwritten_step* step = run.unwritten->at(uint32_t(c.pc - 1));
        if (step != nullptr && (!writing(mode) || *c.position == 0) &&
            address(c.out_position) < address(c.out_end)) {
            c.position += step->advance[address(c.position) & 3];
            c.pc = step->next_pc;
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
    } else if (!execute_pack(run, mode_written_if(mode, present))) {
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
    return execute_pack(run, mode_written_if(mode, matched));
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


// --- unwritten optional elements ----------------------------------------------

// Moves `at` (a source offset, exact modulo 4) over the instruction at pc
// as the pack direction walks it without writing, and returns the pc after
// it; 0 when the instruction does more than move over fields there.
uint32_t walk_unwritten(uint32_t pc, uint32_t& at, uint32_t depth);

void over_field(uint32_t& at, uint32_t width) {
    const uint32_t cls = width_class(width);
    at = (at + class_alignment[cls] - 1) & ~uint32_t(class_alignment[cls] - 1);
    at += class_size[cls];
}

void over_pointer(uint32_t& at) { at = ((at + 3) & ~3u) + 4; }

uint32_t walk_unwritten_structure(uint32_t id, uint32_t& at, uint32_t depth) {
    uint32_t pc = id;
    while (pc < program_size && codec_program[pc] != uint8_t(opcode::end)) {
        pc = walk_unwritten(pc, at, depth);
        if (pc == 0) return 0;
    }
    return pc < program_size ? pc + 1 : 0;
}

uint32_t walk_unwritten(uint32_t pc, uint32_t& at, uint32_t depth) {
    const uint8_t* p = codec_program + pc;
    const uint32_t size = instruction_size(codec_program, pc, program_size);
    if (size == 0 || depth > 16) return 0;
    switch (static_cast<opcode>(p[0])) {
        case opcode::nop:
        case opcode::back_octet:
        case opcode::align:
        case opcode::constant:
            break;
        case opcode::bits:
            over_field(at, p[1]);
            break;
        case opcode::bits_array:
            for (uint32_t i = 0; i < p[2]; ++i) over_field(at, p[1]);
            break;
        case opcode::octets:
            if (operand_32(p + 1) > 0xFFFF) return 0;
            at += operand_32(p + 1);
            break;
        case opcode::words:
            if (operand_32(p + 1) > 0x7FFF) return 0;
            at = ((at + 1) & ~1u) + 2 * operand_32(p + 1);
            break;
        case opcode::length_value:
            over_field(at, 8);
            over_field(at, 32);
            break;
        case opcode::var_octets:
        case opcode::var_words:
            over_field(at, p[1]);
            over_pointer(at);
            break;
        case opcode::pointer:
            over_pointer(at);
            break;
        case opcode::lh_bit:
            over_field(at, 8);
            break;
        case opcode::inline_struct: {
            const uint32_t alignment = class_alignment[p[1] & 3];
            at = (at + alignment - 1) & ~(alignment - 1);
            if (walk_unwritten_structure(operand_16(p + 2), at, depth + 1) == 0) return 0;
            break;
        }
        case opcode::optional_ie: {
            over_field(at, 8);
            uint32_t next = pc + size;
            if (next < program_size && codec_program[next] == uint8_t(opcode::nop))
                ++next;
            else if ((next = walk_unwritten(next, at, depth + 1)) == 0)
                return 0;
            if (next >= program_size || codec_program[next] != mark_optional_ie_end) return 0;
            return next + 1;
        }
        default:
            return 0;
    }
    return pc + size;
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

const unwritten_steps* program_unwritten_steps() {
    static const unwritten_steps* const table = [] {
        static unwritten_steps t{};
        uint32_t count = 0;
        const uint16_t* ids = structure_ids();
        for (uint32_t k = 0; k < structure_count; ++k) {
            for (uint32_t pc = ids[k]; pc < program_size && codec_program[pc] != uint8_t(opcode::end);) {
                const uint32_t size = instruction_size(codec_program, pc, program_size);
                if (size == 0) break;
                if (codec_program[pc] == uint8_t(opcode::optional_ie) && count < std::size(t.steps)) {
                    unwritten_step step{};
                    bool known = true;
                    for (uint32_t r = 0; r < 4 && known; ++r) {
                        uint32_t at = r;
                        const uint32_t next = walk_unwritten(pc, at, 0);
                        known = next != 0 && at - r <= 0xFFFF;
                        step.next_pc = uint16_t(next);
                        step.advance[r] = uint16_t(at - r);
                    }
                    if (known) {
                        t.steps[count] = step;
                        t.index[pc] = uint16_t(++count);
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

bool execute_pack(pack_run& run, uint32_t mode) {
    const uint8_t op = fetch_8(run);
    if (run.program_overrun || op >= opcode_count) return false;
    const bool ok = instructions[op](run, mode);
    return ok && !run.program_overrun;
}

bool run_structure_pack(pack_run& run, uint32_t mode) {
    pack_context& c = *run.context;
    do {
        c.state &= ~state_end;
        if (!execute_pack(run, mode)) return false;
        if (address(c.out_position) >= address(c.out_end)) {
            c.error = pack_error_output_full;
            return false;
        }
    } while ((c.state & state_end) == 0);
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
    set_source(c, source);
    const bool ok = run_substructure_pack(run, id, mode);
    set_source(c, saved_position);
    return ok;
}

bool execute_until_pack(pack_run& run, uint8_t stop, uint32_t mode) {
    while (peek_program(run) != stop) {
        if (!execute_pack(run, mode)) return false;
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
    auto* context = static_cast<pack_context*>(zeroing_alloc(sizeof(pack_context)));
    if (context == nullptr) return failed;
    context->arena_start = out;
    context->record_limit = out + capacity;
    set_source(*context, static_cast<const uint8_t*>(structure));
    context->out_position = out;
    context->out_end = out + capacity;
    context->pc = structure_id;
    pack_run run{context, program, program_size, false};
    if (program == codec_program) run.unwritten = program_unwritten_steps();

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
    services.release(context);
    return result;
}

int32_t pack(uint16_t structure_id, void* output, uint32_t capacity_octets, const void* structure) {
    if (!is_structure_start(structure_id)) {
        report_unknown_structure(output, capacity_octets, structure_id);
        return failed;
    }
    return run_pack(codec_program, program_size, structure_id, output, capacity_octets, structure);
}

}  // namespace ksv::bytecode
