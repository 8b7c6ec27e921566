// ASN.1 BER instructions in the pack direction. Every element is written with
// its universal tag; context tags are put over that identifier octet
// afterwards. A constructed element writes its content 8 octets after its
// tag, then puts the definite length there and moves the content down.
#include "codec/bytecode/ber_pack.h"

#include <cstring>

#include "codec/bits/bits.h"
#include "codec/bytecode/ber_tags.h"
#include "codec/bytecode/opcodes.h"

namespace ksv::bytecode {

namespace {

using namespace ber;

// Room for the longest definite length (0x84 and four octets) and more.
constexpr uint32_t constructed_gap = 8;

uintptr_t address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

bool fail_with(pack_run& run, uint8_t code) {
    run.context->error = code;
    return false;
}

// A constructed element being written: where its length goes.
struct constructed {
    uint8_t* length_at;
    uint8_t length_bit;
    bool open;
};

bool open_constructed(pack_run& run, uint32_t tag, uint32_t mode, constructed& element) {
    element.open = false;
    if (!writing(mode)) return true;
    if (!write_bits(run, tag, 8)) return false;
    pack_context& c = *run.context;
    element.length_at = c.out_position;
    element.length_bit = c.bit_offset;
    element.open = true;
    // The gap may lie partly beyond the output; the room check of every
    // write then refuses the content.
    c.out_position = reinterpret_cast<uint8_t*>(address(c.out_position) + constructed_gap);
    c.bit_offset = 0;
    return true;
}

bool close_constructed(pack_run& run, const constructed& element) {
    if (!element.open) return true;
    pack_context& c = *run.context;
    uint8_t* content = reinterpret_cast<uint8_t*>(address(element.length_at) + constructed_gap);
    const uintptr_t content_end = address(c.out_position) + (c.bit_offset != 0 ? 1 : 0);
    const uint32_t length = uint32_t(content_end - address(content));
    c.out_position = element.length_at;
    c.bit_offset = element.length_bit;
    if (!write_ber_length(run, length)) return false;
    if (c.bit_offset == 0) {
        std::memmove(c.out_position, content, length);
        c.out_position += length;
    } else {
        // The source stays at least three octets ahead of the writer.
        for (uint32_t i = 0; i < length; ++i)
            if (!copy_bits_out(run, content + i, 8)) return false;
    }
    // The content's old octets behind the moved content are no part of the
    // message. Only those were written: the rest of the gap may even lie
    // beyond the output.
    uintptr_t stale_from = address(c.out_position) + (c.bit_offset != 0 ? 1 : 0);
    if (stale_from < address(content)) stale_from = address(content);
    if (content_end > stale_from) std::memset(reinterpret_cast<uint8_t*>(stale_from), 0, content_end - stale_from);
    return true;
}

// The choice state follows an alternative's flag whether the alternative is
// written or not.
void set_taken(pack_context& c, bool taken) {
    if (taken)
        c.state |= state_alternative_taken;
    else
        c.state &= ~state_alternative_taken;
}

bool write_tag_and_length(pack_run& run, uint32_t tag, uint32_t length) {
    return write_bits(run, tag, 8) && write_ber_length(run, length);
}

// A fixed number of content octets kept in the structure itself.
bool pack_fixed_string(pack_run& run, uint32_t mode, uint32_t tag) {
    const uint32_t count = fetch_32(run);
    pack_context& c = *run.context;
    if (writing(mode) && !(write_tag_and_length(run, tag, count) && copy_octets_out(run, c.position, count)))
        return false;
    c.position += count;
    return true;
}

// A 32-bit length and a pointer to the content octets; a length above `max`
// (the decoder's limit, where it has one) is refused.
bool pack_pointed_string(pack_run& run, uint32_t mode, uint32_t tag, uint32_t max = UINT32_MAX) {
    const uint32_t length = load_field(run, 32);
    const uint8_t* content = load_pointer(run);
    if (!writing(mode)) return true;
    if (length > max) return fail_with(run, pack_error_overlong);
    if (content == nullptr) return fail_with(run, pack_error_null_pointer);
    return write_tag_and_length(run, tag, length) && copy_octets_out(run, content, length);
}

// Octets of `value` written for an INTEGER (unsigned) or an ENUMERATED
// (two's complement).
uint32_t unsigned_octets(uint32_t value) {
    if ((value >> 24) != 0) return 4;
    if ((value >> 16) != 0) return 3;
    if ((value >> 8) != 0) return 2;
    return 1;
}

uint32_t signed_octets(uint32_t value) {
    const int32_t v = int32_t(value);
    if (v >= -0x80 && v < 0x80) return 1;
    if (v >= -0x8000 && v < 0x8000) return 2;
    if (v >= -0x800000 && v < 0x800000) return 3;
    return 4;
}

bool pack_number(pack_run& run, uint32_t mode, uint32_t tag, uint32_t (*octets_of)(uint32_t)) {
    const uint32_t value = load_field(run, 32);
    if (!writing(mode)) return true;
    const uint32_t octets = octets_of(value);
    return write_tag_and_length(run, tag, octets) && write_bits(run, value, 8 * octets);
}

// Executes the instruction at pc, then puts `tag` over the first `width`
// bits it wrote when the element was written.
bool pack_retagged(pack_run& run, uint32_t mode, bool retag, uint32_t tag, uint32_t width) {
    const uint32_t at = written_bits(run);
    if (!execute_pack(run, mode)) return false;
    if (retag) overwrite_bits(run, at, tag, width);
    return true;
}

}  // namespace

bool pack_ber_numeric_string(pack_run& run, uint32_t mode) { return pack_fixed_string(run, mode, tag_numeric_string); }

bool pack_ber_octet_string(pack_run& run, uint32_t mode) { return pack_fixed_string(run, mode, tag_octet_string); }

bool pack_ber_ia5_string(pack_run& run, uint32_t mode) {
    fetch_32(run);
    return pack_pointed_string(run, mode, tag_ia5_string);
}

bool pack_ber_object_id(pack_run& run, uint32_t mode) {
    return pack_pointed_string(run, mode, tag_object_id);
}

bool pack_ber_var_octet_string(pack_run& run, uint32_t mode) {
    const uint32_t max = fetch_32(run);
    return pack_pointed_string(run, mode, tag_octet_string, max);
}

bool pack_ber_integer(pack_run& run, uint32_t mode) { return pack_number(run, mode, tag_integer, unsigned_octets); }

bool pack_ber_enumerated(pack_run& run, uint32_t mode) {
    return pack_number(run, mode, tag_enumerated, signed_octets);
}

bool pack_ber_boolean(pack_run& run, uint32_t mode) {
    const uint32_t value = load_field(run, 8);
    if (!writing(mode)) return true;
    return write_tag_and_length(run, tag_boolean, 1) && write_bits(run, value != 0 ? 0xFF : 0x00, 8);
}

bool pack_ber_null(pack_run& run, uint32_t mode) {
    return !writing(mode) || write_tag_and_length(run, tag_null, 0);
}

bool pack_ber_sequence(pack_run& run, uint32_t mode) {
    constructed element{};
    if (!open_constructed(run, tag_sequence, mode, element)) return false;
    const uint32_t element_mode = mode & ~mode_tag_kept;
    bool soft_failure = false;
    while (peek_program(run) != mark_ber_sequence_end) {
        if (execute_pack(run, element_mode)) continue;
        if (run.context->error != 0 || run.program_overrun) return false;
        soft_failure = true;
    }
    fetch_8(run);
    if (soft_failure) return false;
    return close_constructed(run, element);
}

bool pack_ber_set(pack_run& run, uint32_t mode) {
    fetch_8(run);
    const uint16_t id = fetch_16(run);
    constructed element{};
    if (!open_constructed(run, tag_set, mode, element)) return false;
    if (!run_substructure_pack(run, id, mode)) return false;
    return close_constructed(run, element);
}

bool pack_ber_sequence_of(pack_run& run, uint32_t mode) {
    const uint16_t id = fetch_16(run);
    const uint32_t slots = fetch_32(run) & 0xFFFFu;
    constructed element{};
    if (!open_constructed(run, tag_sequence, mode, element)) return false;
    uint32_t remaining = load_field(run, 32);
    for (uint32_t i = 0; i < slots; ++i) {
        const uint8_t* item = load_pointer(run);
        if (remaining == 0 || !writing(mode)) continue;
        if (item == nullptr) return fail_with(run, pack_error_null_pointer);
        if (!run_pointed_pack(run, id, item, mode)) return false;
        --remaining;
    }
    return close_constructed(run, element);
}

bool pack_ber_implicit_tag(pack_run& run, uint32_t mode) {
    fetch_8(run);
    const uint32_t tag = fetch_32(run);
    if (!ber_one_octet_tag(tag)) return false;
    return pack_retagged(run, mode, writing(mode), tag, 8);
}

bool pack_ber_optional(pack_run& run, uint32_t mode) {
    uint8_t flag;
    if (pass_unwritten(run, writing(mode), &flag)) return true;
    uint32_t width = fetch_8(run);
    if ((width & 0xF0) == 0xF0) {
        // Alternative tags matter to the decoder only: the element is
        // written under the main tag.
        const uint32_t alternatives = width & 0x0F;
        for (uint32_t i = 0; i < alternatives; ++i) fetch_8(run);
        width = fetch_8(run);
    }
    const uint32_t tag = fetch_32(run);
    if (!ber_one_octet_tag(tag)) return false;
    const bool present = load_field(run, 8) != 0;
    const bool written = present && writing(mode);
    if (peek_program(run) == uint8_t(opcode::nop)) {
        // No body: the identifier octet alone stands for the element.
        fetch_8(run);
        if (written && !write_bits(run, tag, width)) return false;
    } else if (!pack_retagged(run, mode_written_if(mode, present), written && (mode & mode_tag_kept) == 0, tag,
                              width)) {
        return false;
    }
    if (peek_program(run) != mark_ber_optional_end) return fail_with(run, pack_error_ber_optional_unclosed);
    fetch_8(run);
    return true;
}

bool pack_optional_any(pack_run& run, uint32_t mode) {
    uint8_t flag;
    if (pass_unwritten(run, writing(mode), &flag)) return true;
    const bool present = load_field(run, 8) != 0;
    return execute_pack(run, mode_written_if(mode, present));
}

bool pack_ber_alternative(pack_run& run, uint32_t mode) {
    pack_context& c = *run.context;
    uint8_t flag;
    if (pass_unwritten(run, writing(mode), &flag)) {
        set_taken(c, flag != 0);
        return true;
    }
    const uint32_t width = fetch_8(run);
    const uint32_t tag = fetch_32(run);
    if (!ber_one_octet_tag(tag)) return false;
    // Every alternative whose flag is set is written.
    const bool taken = load_field(run, 8) != 0;
    if (taken)
        c.state |= state_alternative_taken;
    else
        c.state &= ~state_alternative_taken;
    if (peek_program(run) == uint8_t(opcode::nop)) {
        fetch_8(run);
        return !(taken && writing(mode)) || write_bits(run, tag, width);
    }
    const uint32_t at = written_bits(run);
    if (!execute_until_pack(run, uint8_t(opcode::end_alternative), mode_written_if(mode, taken))) return false;
    if (taken && writing(mode)) overwrite_bits(run, at, tag, width);
    return true;
}

bool pack_alternative_any(pack_run& run, uint32_t mode) {
    pack_context& c = *run.context;
    uint8_t flag;
    if (pass_unwritten(run, writing(mode), &flag)) {
        set_taken(c, flag != 0);
        return true;
    }
    const bool taken = load_field(run, 8) != 0;
    if (taken)
        c.state |= state_alternative_taken;
    else
        c.state &= ~state_alternative_taken;
    return execute_until_pack(run, uint8_t(opcode::end_alternative), mode_written_if(mode, taken));
}

bool pack_rest_octets(pack_run& run, uint32_t mode) {
    uint32_t length = load_field(run, 32);
    const uint8_t* content = load_pointer(run);
    if (!writing(mode)) return true;
    if (content == nullptr) return fail_with(run, pack_error_null_pointer);
    // The decoder keeps at most this many octets, whatever length it saw.
    if (length > rest_octets_kept) length = rest_octets_kept;
    return copy_octets_out(run, content, length);
}

}  // namespace ksv::bytecode
