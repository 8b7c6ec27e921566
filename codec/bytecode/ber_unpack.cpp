// The ASN.1 BER instructions in the unpack direction: one-octet tags,
// definite lengths of up to four octets and the indefinite form, whose
// end-of-contents octets are removed from the input in place where a string
// ends.
#include "codec/bytecode/ber_tags.h"
#include "codec/bytecode/opcodes.h"
#include "codec/bytecode/unpack_engine.h"

#include <cstring>

namespace ksv::bytecode::unpacking {

namespace {

using namespace ber;

constexpr uint32_t rest_octets_kept = 256;
constexpr uint32_t object_id_size_bound = 4;

struct end_scope {
    codec_context& context;
    uint8_t* saved;
    explicit end_scope(codec_context& c) : context(c), saved(c.end) {}
    ~end_scope() { context.end = saved; }
    end_scope(const end_scope&) = delete;
    end_scope& operator=(const end_scope&) = delete;
};

// A length, or its absence: `supported` is false for the forms this library
// refuses (more than four length octets, and the reserved octets) and for a
// length whose octets the input does not hold (the error code says so).
struct ber_length {
    uint32_t value;
    bool supported;
    bool cut_off;
};

ber_length read_ber_length(unpack_run& run) {
    codec_context& c = *run.context;
    const uint32_t b = read_bits(run, 8);
    if (b == 0x80) {
        c.state |= state_indefinite_length;
        return {0, true, false};
    }
    c.state &= ~state_indefinite_length;
    if (b < 0x80) return {b, true, false};
    const uint32_t octets = b & 0x1F;
    if (octets < 1 || octets > 4) return {0, false, false};
    // Length octets cut off by the end of the message are not zeros: a
    // length made up from them would announce a content of up to 4 GB.
    // The message ends early; the octets count as consumed, so the read
    // position lies beyond the end whoever looks at it next.
    if (!bits_held(run, 8 * uint64_t(octets), c.end)) {
        advance_position(run, octets);
        run.cut_short = true;
        fail(run, error_beyond_input);
        return {0, false, true};
    }
    return {read_bits(run, 8 * octets), true, false};
}

// The identifier octet check: consumes a matching tag (or trusts an
// enclosing instruction that consumed it) and reads the length. False when
// the element is not there, or its length is of a refused form.
bool ber_header(unpack_run& run, uint32_t mode, uint32_t tag, uint32_t second_tag, ber_length* length) {
    if (!reading(mode)) return false;
    if (!(mode & mode_tag_consumed) && !match_bits(run, 8, tag) && !(second_tag && match_bits(run, 8, second_tag)))
        return false;
    *length = read_ber_length(run);
    return length->supported;
}

// After a length: the indefinite form adds one to the depth in the mode.
uint32_t enter_indefinite(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    if (!(c.state & state_indefinite_length)) return mode;
    c.state &= ~state_indefinite_length;
    return (mode | mode_indefinite) + mode_indefinite_depth_unit;
}

bool resource_error(uint8_t code) {
    return code == error_no_record_room || code == error_no_block_room || code == error_no_grow_room ||
           code == error_no_such_block || code == error_close_not_last;
}

uint32_t indefinite_depth(uint32_t mode) { return mode >> mode_indefinite_depth_shift; }

uint8_t octet_at(const unpack_run& run, const uint8_t* p, uint32_t i) { return input_octet(run, address(p) + i); }

// Inside an indefinite-length SEQUENCE: the content ends at the input end or
// at two zero octets, which are consumed.
uint32_t check_contents_end(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    if (!reading(mode) || !(mode & mode_indefinite)) return mode;
    if (at_end(run)) return mode & ~mode_read;
    if (octet_at(run, c.position, 0) == 0 && octet_at(run, c.position, 1) == 0) {
        advance_position(run, 2);
        return mode & ~mode_read;
    }
    return mode;
}

// The content of an indefinite-length string: the octets in front of the
// first two zero octets that are followed by a non-zero octet or the end.
uint32_t indefinite_content(const unpack_run& run) {
    const codec_context& c = *run.context;
    const uintptr_t from = address(c.position);
    uintptr_t to = address(c.end) < address(run.input_limit) ? address(c.end) : address(run.input_limit);
    if (to < from) to = from;
    for (uintptr_t i = from; i + 1 < to; ++i) {
        if (input_octet(run, i) == 0 && input_octet(run, i + 1) == 0 && (i + 2 == to || input_octet(run, i + 2) != 0))
            return uint32_t(i - from);
    }
    return uint32_t(to - from);
}

// Removes two end-of-contents octets at the read position from the input:
// the octets behind them move down and the end moves back.
void remove_contents_end(unpack_run& run) {
    codec_context& c = *run.context;
    const uintptr_t at = address(c.position);
    if (at < address(run.input_start) || at + 2 > address(run.input_limit)) return;
    if (octet_at(run, c.position, 0) != 0 || octet_at(run, c.position, 1) != 0) return;
    const uintptr_t end = address(c.end) < address(run.input_limit) ? address(c.end) : address(run.input_limit);
    if (end > at + 2) {
        // The octets read from here on were two octets further on in the message.
        if (run.trace != nullptr) run.trace->input_copied(c.position + 2, size_t(end - at - 2), c.position);
        std::memmove(c.position, c.position + 2, size_t(end - at - 2));
    }
    c.end = reinterpret_cast<uint8_t*>(address(c.end) - 2);
}

// Fixed-size strings: n content octets in the current block.
bool fixed_string(unpack_run& run, uint32_t mode, uint32_t tag, uint32_t second_tag) {
    const uint32_t n = fetch_32(run);
    ber_length length{};
    const bool present = ber_header(run, mode, tag, second_tag, &length);
    const uint32_t m = present ? mode : (mode & ~mode_read);
    if (storing(m)) {
        block_record* r = reserve(run, run.context->current_block, n);
        if (!r) return false;
        trace_field(run, m, r->fill, save_position(run), 8 * uint64_t(n));
        // An absent string's octets are zeros like its other fields.
        if (reading(m))
            copy_bits_in(run, r->fill, 8 * uint64_t(n));
        else
            std::memset(r->fill, 0, n);
        r->fill += n;
    } else if (reading(m)) {
        advance_position(run, n);
    }
    return present || !reading(mode);
}

// Strings kept in a block of their own: a 32-bit length and a pointer.
bool counted_string(unpack_run& run, uint32_t mode, uint32_t tag, uint32_t second_tag, uint32_t max, bool checks_max,
                    bool string) {
    codec_context& c = *run.context;
    ber_length length{};
    const bool present = ber_header(run, mode, tag, second_tag, &length);
    uint32_t m = present ? mode : (mode & ~mode_read);
    uint64_t octets = present ? length.value : 0;
    if (checks_max && present && octets > max) return overlong(run, mode, octets, 32);
    // A definite content longer than what the input still holds: the
    // message ends early, whatever room the output would have for it. The
    // octets count as consumed, as for a length cut off, and the fields are
    // those of an absent string.
    if (present && !(c.state & state_indefinite_length) && octets != 0 && !bits_held(run, 8 * octets, run.input_limit)) {
        uint8_t* slot = nullptr;
        if (storing(mode) && (!store_field(run, 0, 32) || !pointer_slot(run, &slot))) return false;
        advance_position(run, octets);
        run.cut_short = true;
        return fail(run, error_beyond_input);
    }
    bool indefinite = false;
    if (string && present && (c.state & state_indefinite_length)) {
        m = enter_indefinite(run, m);
        indefinite = true;
    }
    uint8_t* length_field = nullptr;
    uint8_t* slot = nullptr;
    if (storing(m) && (!store_field_at(run, uint32_t(octets), 32, &length_field) || !pointer_slot(run, &slot)))
        return false;
    if (sizing(m)) {
        if (!open_sized_block(run, slot, string ? max : object_id_size_bound)) return false;
    } else if (reading(m) && (m & mode_write)) {
        if (indefinite) {
            octets = indefinite_content(run);
            write_field(length_field, uint32_t(octets), 32);
        }
        block_record* b = open_block(run, slot, octets);
        if (!b || !(b = reserve(run, b->start, octets))) return false;
        trace_field(run, m, b->fill, save_position(run), 8 * octets);
        copy_bits_in(run, b->fill, 8 * octets);
        b->fill += size_t(octets);
        if (indefinite) remove_contents_end(run);
    } else if (reading(m)) {
        if (indefinite) octets = indefinite_content(run);
        advance_position(run, octets);
        if (indefinite) remove_contents_end(run);
    }
    return present || !reading(mode);
}

bool number(unpack_run& run, uint32_t mode, uint32_t tag, bool sign_extend) {
    uint32_t v = 0;
    read_position from{};
    uint32_t read_width = 0;
    if (reading(mode)) {
        ber_length length{};
        if (!ber_header(run, mode, tag, 0, &length)) {
            if (storing(mode)) store_field(run, 0, 32);
            return false;
        }
        if (length.value >= 1 && length.value <= 4) {
            from = save_position(run);
            read_width = 8 * length.value;
            v = read_bits(run, 8 * length.value);
            const uint32_t bits = 8 * length.value;
            if (sign_extend && bits < 32 && ((v >> (bits - 1)) & 1)) v |= ~((1u << bits) - 1);
        }
    }
    if (!storing(mode)) return true;
    if (read_width == 0) return store_field(run, v, 32);
    return store_read_field(run, mode, v, 32, from, read_width);
}

// Runs the elements of a constructed element up to `mark`, stopping to read
// where an indefinite-length content ends. Soft failures are collected.
bool elements_until(unpack_run& run, uint32_t mode, uint8_t mark, bool* soft_failure) {
    codec_context& c = *run.context;
    uint32_t m = mode;
    while (peek_program(run) != mark) {
        if (program_exhausted(run)) return false;
        m = check_contents_end(run, m);
        if (!execute(run, m & ~mode_indefinite)) {
            if (c.error != error_none) return false;
            *soft_failure = true;
        }
    }
    return true;
}

}  // namespace


bool op_ber_numeric_string(unpack_run& run, uint32_t mode) { return fixed_string(run, mode, tag_numeric_string, 0); }

bool op_ber_octet_string(unpack_run& run, uint32_t mode) {
    return fixed_string(run, mode, tag_octet_string, tag_octet_string | constructed_bit);
}

bool op_ber_ia5_string(unpack_run& run, uint32_t mode) {
    const uint32_t max = fetch_32(run);
    return counted_string(run, mode, tag_ia5_string, tag_ia5_string | constructed_bit, max, false, true);
}

bool op_ber_var_octet_string(unpack_run& run, uint32_t mode) {
    const uint32_t max = fetch_32(run);
    return counted_string(run, mode, tag_octet_string, tag_octet_string | constructed_bit, max, true, true);
}

bool op_ber_object_id(unpack_run& run, uint32_t mode) {
    return counted_string(run, mode, tag_object_id, 0, object_id_size_bound, false, false);
}

bool op_ber_integer(unpack_run& run, uint32_t mode) { return number(run, mode, tag_integer, false); }

bool op_ber_enumerated(unpack_run& run, uint32_t mode) { return number(run, mode, tag_enumerated, true); }

bool op_ber_boolean(unpack_run& run, uint32_t mode) {
    uint32_t v = 0;
    bool present = true;
    read_position from{};
    uint32_t read_width = 0;
    if (reading(mode)) {
        ber_length length{};
        present = ber_header(run, mode, tag_boolean, 0, &length);
        if (present && length.value >= 1 && length.value <= 4) {
            from = save_position(run);
            read_width = 8 * length.value;
            v = read_bits(run, read_width);
        }
    }
    if (storing(mode) && read_width == 0 && !store_field(run, v & 0xFF, 8)) return false;
    if (storing(mode) && read_width != 0 && !store_read_field(run, mode, v & 0xFF, 8, from, read_width)) return false;
    return present;
}

bool op_ber_null(unpack_run& run, uint32_t mode) {
    if (!reading(mode)) return true;
    ber_length length{};
    return ber_header(run, mode, tag_null, 0, &length);
}

// Reads a SEQUENCE header and narrows the window to its contents, or enters
// the indefinite form; without the header the body runs without reading and
// the element fails softly.
uint32_t enter_sequence(unpack_run& run, uint32_t mode, bool* soft_failure) {
    if (!reading(mode)) return mode;
    codec_context& c = *run.context;
    ber_length length{};
    if (!ber_header(run, mode, tag_sequence, 0, &length)) {
        *soft_failure = true;
        return mode & ~mode_read;
    }
    if (c.state & state_indefinite_length) return enter_indefinite(run, mode);
    c.end = offset_address(c.position, length.value);
    return mode;
}

bool op_ber_sequence(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    overlength_scope overlength(run, 0);
    end_scope window(c);
    bool soft_failure = false;
    uint32_t m = enter_sequence(run, mode, &soft_failure);
    m &= ~(mode_tag_consumed | mode_tag_kept);
    if (!elements_until(run, m, mark_ber_sequence_end, &soft_failure)) return false;
    ++c.pc;  // the closing mark
    return !soft_failure;
}

bool op_ber_set(unpack_run& run, uint32_t mode) {
    fetch_8(run);
    const uint16_t id = fetch_16(run);
    uint32_t m = mode;
    ber_length length{};
    if (reading(mode) && !ber_header(run, mode, tag_set, 0, &length)) m &= ~mode_read;
    // Laid out without reading, the set still fails when its length was cut off.
    return run_substructure(run, id, m) && !length.cut_off;
}

bool op_ber_implicit_tag(unpack_run& run, uint32_t mode) {
    fetch_8(run);
    fetch_32(run);
    if (reading(mode) && !(mode & mode_tag_consumed)) {
        // Identifiers of more than one octet are not supported: refuse
        // them instead of taking their second octet for a length.
        if (!at_end(run) && (peek_bits(run, 8, nullptr) & 0x1F) == 0x1F) {
            execute(run, mode & ~mode_read);
            return false;
        }
        read_bits(run, 8);
    }
    return execute(run, mode | mode_tag_consumed);
}

bool op_ber_sequence_of(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    const uint16_t id = fetch_16(run);
    const uint32_t max = fetch_32(run);
    end_scope window(c);
    bool soft_failure = false;
    uint32_t m = enter_sequence(run, mode, &soft_failure);
    uint8_t* count_field = nullptr;
    if (storing(m) && !store_field_at(run, 0, 32, &count_field)) return false;
    m &= ~mode_tag_consumed;
    uint32_t count = 0;
    bool failed_element = false;
    for (uint32_t i = 0; i < max; ++i) {
        uint8_t* slot = nullptr;
        if (storing(m) && !pointer_slot(run, &slot)) return false;
        m = check_contents_end(run, m);
        if ((reading(m) && before_end(run)) || sizing(m)) {
            if (!run_in_new_block(run, slot, id, m & ~mode_indefinite, storing(m))) {
                if (sizing(m)) return false;
                // The remaining slots are still laid out, null.
                failed_element = true;
                m &= ~mode_read;
                continue;
            }
            ++count;
        }
    }
    if (count_field) write_field(count_field, count, 32);
    return !soft_failure && !failed_element;
}

bool op_ber_optional(unpack_run& run, uint32_t mode) {
    overlength_scope overlength(run, 1);
    uint8_t alternatives[15];
    uint32_t alternative_count = 0;
    uint8_t first = fetch_8(run);
    if (first >= ber_optional_alternative_form) {
        alternative_count = first - ber_optional_alternative_form;
        for (uint32_t i = 0; i < alternative_count; ++i) alternatives[i] = fetch_8(run);
        first = fetch_8(run);  // the width
    }
    const uint32_t tag = fetch_32(run);
    uint32_t m = mode;
    bool present = false;
    if (reading(mode) && before_end(run)) {
        const uint32_t t = peek_bits(run, 8, nullptr) & ~constructed_bit;
        for (uint32_t i = 0; i < alternative_count; ++i) {
            if (t == (alternatives[i] & ~constructed_bit)) {
                m |= mode_tag_kept;
                present = true;
            }
        }
        if (t == (tag & ~constructed_bit)) present = true;
    }
    uint8_t* flag = nullptr;
    if (storing(mode) && !store_field_at(run, present, 8, &flag)) return false;
    const auto take_tag = [&] { read_bits(run, 8); };
    if (!run_optional_body(run, m, present, flag, take_tag, [&](uint32_t body) {
            if (body & mode_tag_kept) return body;
            take_tag();
            return body | mode_tag_consumed;
        }))
        return false;
    if (fetch_8(run) != mark_ber_optional_end) return fail(run, error_ber_optional_unclosed);
    return true;
}

bool op_optional_any(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    overlength_scope overlength(run, 1);
    uint8_t* flag = nullptr;
    if (storing(mode) && !store_field_at(run, 0, 8, &flag)) return false;
    uint8_t* const before = c.position;
    if (!execute(run, mode)) {
        if (c.error == error_overlong_soft) return true;
        if (c.error != error_none) return false;
    }
    if (flag && c.position != before) *flag = 1;
    return true;
}

bool op_ber_alternative(unpack_run& run, uint32_t mode) {
    const uint32_t w = fetch_8(run);
    const uint32_t tag = fetch_32(run);
    return run_alternative(run, mode, w, tag, true);
}

bool op_alternative_any(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    uint32_t m = mode;
    if (c.state & state_alternative_taken) m &= ~mode_read;
    uint8_t* flag = nullptr;
    if (storing(m)) {
        if (!reserve(run, c.current_block, 1) || !store_field_at(run, 0, 8, &flag)) return false;
    }
    while (peek_program(run) != static_cast<uint8_t>(opcode::end_alternative)) {
        if (program_exhausted(run)) return false;
        if (execute(run, m) && reading(m)) {
            c.state |= state_alternative_taken;
            if (flag) *flag = 1;
        } else if (resource_error(c.error) || run.cut_short) {
            // A buffer too small, or a message that ends inside a length
            // or a content, ends the decode; any other failure only means
            // that this alternative was not taken.
            return false;
        }
    }
    return true;
}

bool op_rest_octets(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    uint64_t length = 0;
    const uint32_t depth = indefinite_depth(mode);
    if (reading(mode) && depth >= 1) {
        const uintptr_t from = address(c.position);
        const uintptr_t end = address(c.end);
        length = end > from ? end - from : 0;
        uint32_t d = depth;
        // Beyond the input every octet reads as 0, so this walk ends after
        // at most `depth` zero pairs there.
        if (end >= from + 2) {
            uintptr_t i = end - 2;
            for (;;) {
                if (input_octet(run, i) == 0 && input_octet(run, i + 1) == 0) {
                    if (--d == 0) {
                        length = i - from;
                        break;
                    }
                    if (i < from + 2) break;
                    i -= 2;
                } else {
                    if (i == from) break;
                    --i;
                }
            }
        }
    } else if (mode & mode_write) {
        length = address(c.end) > address(c.position) ? address(c.end) - address(c.position) : 0;
    }
    uint8_t* slot = nullptr;
    if (storing(mode) && (!store_field(run, uint32_t(length), 32) || !pointer_slot(run, &slot))) return false;
    const uint64_t kept = length < rest_octets_kept ? length : rest_octets_kept;
    if (sizing(mode)) return open_block(run, slot, rest_octets_kept) != nullptr;
    if (reading(mode) && (mode & mode_write)) {
        block_record* b = open_block(run, slot, kept);
        if (!b) return false;
        trace_field(run, mode, b->fill, save_position(run), 8 * kept);
        copy_bits_in(run, b->fill, 8 * kept);
        b->fill += size_t(kept);
        advance_position(run, length - kept);
    } else if (reading(mode)) {
        advance_position(run, length);
    }
    return true;
}

}  // namespace ksv::bytecode::unpacking
