// Optional information elements: the element list a message declares, the
// optional element instruction, and the scan that runs in front of every
// optional element and once after the message. The scan skips unknown
// elements, stops at unknown elements that must be understood, decodes and
// drops repeated ones, and follows the call-control codeset shifts.
#include "codec/bytecode/opcodes.h"
#include "codec/bytecode/unpack_engine.h"

namespace ksv::bytecode::unpacking {

namespace {

constexpr uint8_t optional_ie_opcode = static_cast<uint8_t>(opcode::optional_ie);

bool seen(const codec_context& c, uint32_t bit) { return bit < 64 && ((c.seen_ies[bit / 32] >> (bit % 32)) & 1u); }

// The first op_optional_ie at or after the top structure with this width and
// IEI; the program size when there is none.
uint32_t find_description(const unpack_run& run, uint8_t width, uint8_t iei) {
    for (uint32_t p = run.context->top_structure; p + 5 < run.program_size; ++p) {
        if (run.program[p] == optional_ie_opcode && run.program[p + 1] == width && run.program[p + 5] == iei) return p;
    }
    return run.program_size;
}

bool skip_unknown(unpack_run& run, uint8_t o) {
    if ((o & 0x80) != 0) {
        advance_position(run, 1);  // type 1 or type 2
        return true;
    }
    const uint32_t length = peek_bits(run, 16, nullptr) & 0xFF;
    advance_position(run, uint64_t(length) + 2);
    return true;
}

}  // namespace

// The dominant absent element: a decode storing it, its body a pointer to a
// quiet structure, the closing mark right behind. What the general path does
// then is a zero flag, a null pointer slot, and nothing else; done here at
// once. True when it was done, with op_optional_ie's result in `outcome`.
bool absent_pointer_element(unpack_run& run, uint32_t mode, bool* outcome) {
    codec_context& c = *run.context;
    const uint32_t pc = c.pc;
    if ((mode & (mode_write | mode_size | mode_stop_on_absent)) != mode_write || !run.quiet_structures ||
        pc + 4 > run.program_size)
        return false;
    const uint8_t* code = run.program + pc;
    if (code[0] != static_cast<uint8_t>(opcode::pointer) || code[3] != mark_optional_ie_end) return false;
    const uint32_t id = operand_16(code + 1);
    if (id >= run.program_size || run.quiet_structures[id] != quiet || beyond_end(run)) return false;
    // Room for the flag and the slot without growth: both reservations
    // would find it, so both fields go in directly.
    if (block_record* r = record_for(run, c.current_block);
        r && uint64_t(address(r->fill)) + 9 < uint64_t(address(r->start)) + r->capacity) {
        *r->fill = 0;
        uint8_t* slot = align_up(r->fill + 1, class_alignment[class_pointer]);
        write_pointer(slot, nullptr);
        r->fill = slot + sizeof(void*);
        c.pc = uint16_t(pc + 4);
        *outcome = true;
        return true;
    }
    // A failure is the general path's failure at the same point: the flag's
    // before op_pointer is fetched, the slot's after its operands.
    *outcome = false;
    if (!store_field(run, 0, 8)) return true;
    c.pc = uint16_t(pc + 3);
    uint8_t* slot;
    if (!pointer_slot(run, &slot)) return true;
    c.pc = uint16_t(pc + 4);
    *outcome = true;
    return true;
}

bool op_ie_list(unpack_run& run, uint32_t) {
    codec_context& c = *run.context;
    const uint32_t k = fetch_8(run);
    run.overlength_mode = 0;
    if (c.ie_count == 0) {
        c.seen_ies[0] = c.seen_ies[1] = 0;
        // A list that runs past the program keeps only its complete pairs.
        const uint32_t room = c.pc < run.program_size ? (run.program_size - c.pc) / 2 : 0;
        c.ie_count = uint8_t(k < room ? k : room);
        c.ie_list = run.program + c.pc;
    }
    c.pc = uint16_t(c.pc + 2 * k);
    return true;
}

bool op_optional_ie(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    overlength_scope scope(run, 1);
    uint32_t w, iei;
    if (c.pc + 5u <= run.program_size) {
        w = run.program[c.pc];
        iei = operand_32(run.program + c.pc + 1);
        c.pc = uint16_t(c.pc + 5);
    } else {
        w = fetch_8(run);
        iei = fetch_32(run);
    }
    if (c.ie_count != 0 && !scan_remembered(run, mode)) element_scan(run, mode);
    read_position after{};
    uint32_t peeked = ~iei;
    if (reading(mode) && before_end(run) && !peek_octet_bits(run, w, &peeked, &after))
        peeked = peek_bits(run, w, &after);
    const bool present = peeked == iei;
    uint8_t* flag = nullptr;
    bool outcome;
    if (!present && absent_pointer_element(run, mode, &outcome)) return outcome;
    if (!present) {
        if (mode & mode_stop_on_absent) return false;
        if (storing(mode) && !store_field(run, 0, 8)) return false;
    } else {
        if (storing(mode) && !store_field_at(run, 1, 8, &flag)) return false;
        if (c.ie_count != 0) mark_seen(c, c.matched_ie);
    }
    const auto take_element = [&] { restore_position(run, after); };
    if (!run_optional_body(run, mode, present, flag, take_element, [&](uint32_t m) {
            take_element();
            return m;
        }))
        return false;
    if (fetch_8(run) != mark_optional_ie_end) return fail(run, error_optional_ie_unclosed);
    return true;
}

namespace {

bool scan_elements(unpack_run& run, uint32_t mode);

// The octet the scan looks at, as it reads it.
uint8_t octet_here(unpack_run& run) {
    uint32_t o;
    return uint8_t(peek_octet_bits(run, 8, &o, nullptr) ? o : peek_bits(run, 8, nullptr));
}

}  // namespace

// A scan ends at the input end or at the first element it leaves for an
// op_optional_ie, changing nothing at either: started again from there, with
// no element taken meanwhile, it ends there again at once. Absent elements
// are the common case, so that conclusion is kept instead of being reached
// again over the whole element list.
bool element_scan(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    c.matched_ie = no_matched_ie;
    if (!decoding(mode)) return true;  // sizing passes and discarding decodes do not scan
    unpack_run::scan_memo& memo = run.scan;
    const bool finished = address(c.position) >= address(c.end);
    if (memo.valid && memo.position == c.position && memo.end == c.end && memo.bit_offset == c.bit_offset &&
        memo.seen[0] == c.seen_ies[0] && memo.seen[1] == c.seen_ies[1] && (finished || memo.octet == octet_here(run))) {
        c.matched_ie = memo.matched;
        return true;
    }
    memo.valid = false;
    if (!scan_elements(run, mode)) return false;
    memo.position = c.position;
    memo.end = c.end;
    memo.bit_offset = c.bit_offset;
    memo.seen[0] = c.seen_ies[0];
    memo.seen[1] = c.seen_ies[1];
    memo.octet = address(c.position) >= address(c.end) ? 0 : octet_here(run);
    memo.matched = c.matched_ie;
    memo.valid = true;
    return true;
}

namespace {

bool scan_elements(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    const bool call_control = run.codeset_mode == codeset_mode_call_control;
    for (;;) {
        if (address(c.position) >= address(c.end)) return true;
        read_position after{};
        uint32_t peeked;
        const uint8_t o = uint8_t(peek_octet_bits(run, 8, &peeked, &after) ? peeked : peek_bits(run, 8, &after));
        if (call_control && (o & 0xF0) == 0x90) {
            const uint8_t n = o & 7;
            if (n < run.current_codeset) {
                c.state |= state_shift_refused;
                return false;
            }
            run.nonlocking_pending = o & 8;
            if (run.nonlocking_pending) run.saved_codeset = run.current_codeset;
            run.current_codeset = n;
            restore_position(run, after);
            continue;
        }
        bool repeated = false;
        uint8_t repeated_iei = 0;
        uint8_t repeated_width = 0;
        for (uint32_t j = 0; j < c.ie_count; ++j) {
            const uint8_t iei = c.ie_list[2 * j];
            const uint8_t width = c.ie_list[2 * j + 1];
            const bool match = width == 8 ? iei == o : iei == (o >> 4);
            if (!match) continue;
            const uint32_t bit = c.ie_count - 1 - j;
            if (!seen(c, bit)) {
                c.matched_ie = uint8_t(bit);
                return true;  // left for the coming op_optional_ie
            }
            repeated = true;
            repeated_iei = iei;
            repeated_width = width;
        }
        if (repeated) {
            const uint32_t p = find_description(run, repeated_width, repeated_iei);
            if (p >= run.program_size) return fail(run, error_repeated_without_description);
            const uint16_t saved_pc = c.pc;
            c.pc = uint16_t(p);
            const bool ok = execute(run, mode & ~mode_write);
            c.pc = saved_pc;
            if (!ok) return false;
        } else {
            if ((o & 0xF0) == 0 && !(call_control && run.current_codeset != 0)) {
                c.state |= state_unknown_required_ie;
                return false;
            }
            skip_unknown(run, o);
        }
        if (call_control && run.nonlocking_pending) {
            run.current_codeset = run.saved_codeset;
            run.nonlocking_pending = 0;
        }
    }
}

}  // namespace

}  // namespace ksv::bytecode::unpacking
