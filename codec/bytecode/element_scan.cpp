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

void mark_seen(codec_context& c, uint32_t bit) {
    if (bit < 64) c.seen_ies[bit / 32] |= 1u << (bit % 32);
}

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
    const uint32_t w = fetch_8(run);
    const uint32_t iei = fetch_32(run);
    if (c.ie_count != 0) element_scan(run, mode);
    read_position after{};
    const uint32_t peeked = reading(mode) && before_end(run) ? peek_bits(run, w, &after) : ~iei;
    const bool present = peeked == iei;
    uint8_t* flag = nullptr;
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

bool element_scan(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    c.matched_ie = no_matched_ie;
    if (!decoding(mode)) return true;  // sizing passes and discarding decodes do not scan
    const bool call_control = run.codeset_mode == codeset_mode_call_control;
    for (;;) {
        if (address(c.position) >= address(c.end)) return true;
        read_position after{};
        const uint8_t o = uint8_t(peek_bits(run, 8, &after));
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

}  // namespace ksv::bytecode::unpacking
