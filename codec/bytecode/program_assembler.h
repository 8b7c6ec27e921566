// A compile-time assembler for the byte-code program. The listing
// (program_listing.h) is written as a flat table of items that mirrors the
// program's own notation: S(name, id) opens a structure, the helpers below
// are its instructions (operands in big-endian order, references to other
// structures by name), and the closing op_end of a structure is implied by
// the next S or by the end of the table.
//
// assemble() turns the table into the program bytes and records the first
// fault it meets instead of stopping, so that a static_assert on the result
// names the fault and the entry (gcc shows the compared values).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "codec/bytecode/opcodes.h"
#include "codec/bytecode/program.h"

namespace ksv::bytecode::assembler {

enum class item_kind : uint8_t { structure, instruction, ie_list };

struct item {
    item_kind kind = item_kind::instruction;
    uint8_t op = 0;       // opcode or closing mark
    uint8_t small = 0;    // width, class, or the byte of op_ber_set
    uint32_t value = 0;   // count, maximum, IEI, tag or value
    std::string_view name;  // own name (structure), referenced structure, or ie_list pairs
    uint16_t id = 0;      // declared structure_id (structure)
    uint16_t copies = 1;  // "x k" in the listing

    constexpr item operator*(uint16_t k) const {
        item copy = *this;
        copy.copies = k;
        return copy;
    }
};

constexpr uint8_t code(opcode op) { return static_cast<uint8_t>(op); }
constexpr item make_item(item_kind kind, uint8_t op, uint8_t small = 0, uint32_t value = 0,
                         std::string_view name = {}, uint16_t id = 0) {
    item it;
    it.kind = kind;
    it.op = op;
    it.small = small;
    it.value = value;
    it.name = name;
    it.id = id;
    return it;
}
constexpr item plain(opcode op) { return make_item(item_kind::instruction, code(op)); }
constexpr item with_small(opcode op, uint8_t small) { return make_item(item_kind::instruction, code(op), small); }
constexpr item with_value(opcode op, uint8_t small, uint32_t value) {
    return make_item(item_kind::instruction, code(op), small, value);
}
constexpr item with_ref(opcode op, uint8_t small, uint32_t value, std::string_view target) {
    return make_item(item_kind::instruction, code(op), small, value, target);
}

// Structure header.
constexpr item S(std::string_view name, uint16_t id) { return make_item(item_kind::structure, 0, 0, 0, name, id); }

// Instructions without operands and the closing marks.
inline constexpr item nop = plain(opcode::nop);
inline constexpr item choice = plain(opcode::choice);
inline constexpr item end_choice = plain(opcode::end_choice);
inline constexpr item end_alternative = plain(opcode::end_alternative);
inline constexpr item alternative_any = plain(opcode::alternative_any);
inline constexpr item back_octet = plain(opcode::back_octet);
inline constexpr item ber_object_id = plain(opcode::ber_object_id);
inline constexpr item ber_integer = plain(opcode::ber_integer);
inline constexpr item ber_boolean = plain(opcode::ber_boolean);
inline constexpr item ber_enumerated = plain(opcode::ber_enumerated);
inline constexpr item ber_sequence = plain(opcode::ber_sequence);
inline constexpr item ber_null = plain(opcode::ber_null);
inline constexpr item optional_any = plain(opcode::optional_any);
inline constexpr item rest_octets = plain(opcode::rest_octets);
inline constexpr item align = plain(opcode::align);
inline constexpr item lh_bit = plain(opcode::lh_bit);
inline constexpr item ie_close = make_item(item_kind::instruction, mark_optional_ie_end);         // "."
inline constexpr item optional_close = make_item(item_kind::instruction, mark_ber_optional_end);  // "-"
inline constexpr item sequence_close = make_item(item_kind::instruction, mark_ber_sequence_end);  // ","

// Instructions with operands.
constexpr item bits(uint8_t w) { return with_small(opcode::bits, w); }
constexpr item bits_array(uint8_t w, uint8_t n) { return with_value(opcode::bits_array, w, n); }
constexpr item octets(uint32_t n) { return with_value(opcode::octets, 0, n); }
constexpr item words(uint32_t n) { return with_value(opcode::words, 0, n); }
constexpr item length_value(uint8_t w) { return with_small(opcode::length_value, w); }
constexpr item var_octets(uint8_t w, uint32_t max) { return with_value(opcode::var_octets, w, max); }
constexpr item var_words(uint8_t w, uint32_t max) { return with_value(opcode::var_words, w, max); }
constexpr item pointer(std::string_view s) { return with_ref(opcode::pointer, 0, 0, s); }
constexpr item inline0(std::string_view s) { return with_ref(opcode::inline_struct, 0, 0, s); }
constexpr item inline1(std::string_view s) { return with_ref(opcode::inline_struct, 1, 0, s); }
constexpr item inline2(std::string_view s) { return with_ref(opcode::inline_struct, 2, 0, s); }
constexpr item optional_ie(uint8_t w, uint32_t iei) { return with_value(opcode::optional_ie, w, iei); }
constexpr item pointer_array(std::string_view s, uint16_t n) { return with_ref(opcode::pointer_array, 0, n, s); }
constexpr item length_list(uint8_t w, uint32_t max, std::string_view s) {
    return with_ref(opcode::length_list, w, max, s);
}
constexpr item alternative(uint8_t w, uint32_t v) { return with_value(opcode::alternative, w, v); }
constexpr item octet_match(uint32_t v) { return with_value(opcode::octet_match, 0, v); }
constexpr item ber_numeric_string(uint32_t n) { return with_value(opcode::ber_numeric_string, 0, n); }
constexpr item ber_octet_string(uint32_t n) { return with_value(opcode::ber_octet_string, 0, n); }
constexpr item ber_ia5_string(uint32_t max) { return with_value(opcode::ber_ia5_string, 0, max); }
constexpr item ber_var_octet_string(uint32_t max) { return with_value(opcode::ber_var_octet_string, 0, max); }
constexpr item ber_set(uint8_t x, std::string_view s) { return with_ref(opcode::ber_set, x, 0, s); }
constexpr item ber_implicit_tag(uint8_t w, uint32_t tag) { return with_value(opcode::ber_implicit_tag, w, tag); }
constexpr item ber_optional(uint8_t w, uint32_t tag) { return with_value(opcode::ber_optional, w, tag); }
constexpr item ber_sequence_of(std::string_view s, uint32_t max) {
    return with_ref(opcode::ber_sequence_of, 0, max, s);
}
constexpr item ber_alternative(uint8_t w, uint32_t tag) { return with_value(opcode::ber_alternative, w, tag); }
constexpr item repeat(std::string_view s) { return with_ref(opcode::repeat, 0, 0, s); }
constexpr item constant(uint8_t w, uint32_t v) { return with_value(opcode::constant, w, v); }
// The element list as the listing writes it: hexadecimal IEIs, each
// optionally followed by /width (decimal, 8 when omitted).
constexpr item ie_list(std::string_view pairs) {
    return make_item(item_kind::ie_list, code(opcode::ie_list), 0, 0, pairs);
}

// ---------------------------------------------------------------------------
// Assembly.

enum class fault : uint8_t {
    none,
    structure_count_wrong,       // the listing does not hold exactly structure_count structures
    listing_starts_without_s,    // an instruction before the first S
    structure_not_at_its_id,     // a structure's first byte is not at its declared id
    id_not_below_8000,
    ids_not_ascending,
    unknown_reference,           // a referenced name is not a structure of the listing
    duplicate_name,
    bad_ie_list,                 // ie_list text malformed, or more than 24 pairs
    program_too_long,            // more bytes than the program holds
    program_size_wrong,          // the instructions do not end at program_size
    instruction_does_not_parse,  // a structure's bytes do not decode to instructions ending in op_end
    structure_runs_past_next,    // a structure's op_end is not the byte before the next structure
    reference_not_a_start,       // an offset operand does not name a structure start
    padding_not_zero,
};

struct named_id {
    std::string_view name;
    uint16_t id;
};

// Unsigned byte-wise order of the names; a text orders before every longer
// text that begins with it.
constexpr int compare_names(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

struct name_table {
    std::array<named_id, structure_count> by_name{};  // sorted by name
    std::array<named_id, structure_count> by_id{};    // program order
    fault error = fault::none;
    int32_t fault_entry = -1;  // index of the offending structure (program order)
};

// The names and ids of the listing, in program order and sorted by name.
template <size_t N>
constexpr name_table collect_names(const item (&listing)[N]) {
    name_table t;
    uint32_t count = 0;
    for (size_t i = 0; i < N; ++i) {
        if (listing[i].kind != item_kind::structure) {
            if (count == 0 && t.error == fault::none) t.error = fault::listing_starts_without_s;
            continue;
        }
        if (count < structure_count) t.by_id[count] = named_id{listing[i].name, listing[i].id};
        ++count;
    }
    if (t.error != fault::none) return t;
    if (count != structure_count) {
        t.error = fault::structure_count_wrong;
        t.fault_entry = static_cast<int32_t>(count);
        return t;
    }
    for (uint32_t i = 0; i < structure_count; ++i) {
        if (t.by_id[i].id >= 8000) {
            t.error = fault::id_not_below_8000;
            t.fault_entry = static_cast<int32_t>(i);
            return t;
        }
        if (i > 0 && t.by_id[i].id <= t.by_id[i - 1].id) {
            t.error = fault::ids_not_ascending;
            t.fault_entry = static_cast<int32_t>(i);
            return t;
        }
    }
    t.by_name = t.by_id;
    std::sort(t.by_name.begin(), t.by_name.end(),
              [](const named_id& a, const named_id& b) { return compare_names(a.name, b.name) < 0; });
    for (uint32_t i = 1; i < structure_count; ++i) {
        if (compare_names(t.by_name[i - 1].name, t.by_name[i].name) >= 0) {
            t.error = fault::duplicate_name;
            t.fault_entry = static_cast<int32_t>(i);
            return t;
        }
    }
    return t;
}

// Binary search by name; -1 when absent.
constexpr int32_t find_id(const name_table& t, std::string_view name) {
    int32_t low = 0;
    int32_t high = static_cast<int32_t>(structure_count) - 1;
    while (low <= high) {
        const int32_t middle = (low + high) / 2;
        const int c = compare_names(name, t.by_name[static_cast<uint32_t>(middle)].name);
        if (c == 0) return t.by_name[static_cast<uint32_t>(middle)].id;
        if (c < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return -1;
}

struct program_image {
    std::array<uint8_t, program_stored_size> bytes{};
    std::array<uint16_t, structure_count> ids{};  // program order
    uint32_t size = 0;                            // instruction bytes
    fault error = fault::none;
    int32_t fault_entry = -1;    // structure (program order) where the fault was met
    int32_t fault_position = -1; // program position where the fault was met
};

class writer {
public:
    constexpr explicit writer(program_image& image) : image_(image) {}
    constexpr void byte(uint32_t b) {
        if (image_.size >= program_size) {
            fail(fault::program_too_long);
            return;
        }
        image_.bytes[image_.size++] = static_cast<uint8_t>(b);
    }
    constexpr void u16(uint32_t v) {
        byte(v >> 8);
        byte(v);
    }
    constexpr void u32(uint32_t v) {
        byte(v >> 24);
        byte(v >> 16);
        byte(v >> 8);
        byte(v);
    }
    constexpr void fail(fault f) {
        if (image_.error != fault::none) return;
        image_.error = f;
        image_.fault_entry = entry_;
        image_.fault_position = static_cast<int32_t>(image_.size);
    }
    constexpr uint32_t position() const { return image_.size; }
    int32_t entry_ = -1;

private:
    program_image& image_;
};

constexpr int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "04 04 0D/4 15" -> op_ie_list, 4, then (IEI, width) pairs.
constexpr void emit_ie_list(writer& w, std::string_view text) {
    uint8_t pairs[2 * 24] = {};
    uint32_t k = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        int iei = 0;
        int digits = 0;
        while (i < text.size() && hex_digit(text[i]) >= 0) {
            iei = iei * 16 + hex_digit(text[i++]);
            ++digits;
        }
        int width = 8;
        if (i < text.size() && text[i] == '/') {
            ++i;
            width = 0;
            int wd = 0;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                width = width * 10 + (text[i++] - '0');
                ++wd;
            }
            if (wd == 0) digits = 0;
        }
        if (digits == 0 || digits > 2 || width > 8 || k >= 24 || (i < text.size() && text[i] != ' ')) {
            w.fail(fault::bad_ie_list);
            return;
        }
        pairs[2 * k] = static_cast<uint8_t>(iei);
        pairs[2 * k + 1] = static_cast<uint8_t>(width);
        ++k;
    }
    w.byte(code(opcode::ie_list));
    w.byte(k);
    for (uint32_t j = 0; j < 2 * k; ++j) w.byte(pairs[j]);
}

constexpr void emit_reference(writer& w, const name_table& names, std::string_view target) {
    const int32_t id = find_id(names, target);
    if (id < 0) w.fail(fault::unknown_reference);
    w.u16(id < 0 ? 0xFFFFu : static_cast<uint32_t>(id));
}

constexpr void emit_instruction(writer& w, const name_table& names, const item& it) {
    if (it.kind == item_kind::ie_list) {
        emit_ie_list(w, it.name);
        return;
    }
    w.byte(it.op);
    if (is_closing_mark(it.op) || it.op >= opcode_count) return;
    // The operands where the opcode table places them; bytes none covers are 0.
    const opcode_info& e = opcode_table[it.op];
    uint8_t operands[8] = {};
    if (e.small_at != 0) operands[e.small_at - 1] = it.small;
    for (uint32_t k = 0; k < e.value_bytes; ++k)
        operands[e.value_at - 1 + k] = static_cast<uint8_t>(it.value >> (8 * (e.value_bytes - 1 - k)));
    for (uint32_t k = 1; k <= e.operand_bytes; ++k) {
        if (e.structure_at != 0 && k == e.structure_at) {
            emit_reference(w, names, it.name);
            ++k;
        } else {
            w.byte(operands[k - 1]);
        }
    }
}

template <size_t N>
constexpr program_image assemble(const item (&listing)[N], const name_table& names) {
    program_image image;
    writer w(image);
    if (names.error != fault::none) {
        image.error = names.error;
        image.fault_entry = names.fault_entry;
        return image;
    }
    int32_t entry = -1;
    for (size_t i = 0; i < N; ++i) {
        const item& it = listing[i];
        if (it.kind == item_kind::structure) {
            if (entry >= 0) w.byte(code(opcode::end));
            w.entry_ = ++entry;
            image.ids[static_cast<uint32_t>(entry)] = it.id;
            if (w.position() != it.id) w.fail(fault::structure_not_at_its_id);
            continue;
        }
        for (uint32_t c = 0; c < it.copies; ++c) emit_instruction(w, names, it);
    }
    w.byte(code(opcode::end));
    if (image.error == fault::none && image.size != program_size) w.fail(fault::program_size_wrong);
    return image;
}

// An independent check of the assembled bytes: every structure decodes, one
// instruction after another, to an op_end that is the byte just before the
// next structure (or the program end); every offset operand names the start
// of a structure; the four padding bytes are zero.
struct verification {
    fault error = fault::none;
    int32_t fault_entry = -1;
    int32_t fault_position = -1;
};

constexpr bool is_structure_start(const program_image& image, uint32_t id) {
    return std::binary_search(image.ids.begin(), image.ids.end(), static_cast<uint16_t>(id));
}

constexpr verification verify(const program_image& image) {
    verification v;
    auto fail = [&v](fault f, uint32_t entry, uint32_t pc) {
        v.error = f;
        v.fault_entry = static_cast<int32_t>(entry);
        v.fault_position = static_cast<int32_t>(pc);
        return v;
    };
    const uint8_t* p = image.bytes.data();
    for (uint32_t s = 0; s < structure_count; ++s) {
        const uint32_t limit = s + 1 < structure_count ? image.ids[s + 1] : program_size;
        uint32_t pc = image.ids[s];
        for (;;) {
            const uint32_t n = instruction_size(p, pc, limit);
            if (n == 0) return fail(fault::instruction_does_not_parse, s, pc);
            const uint8_t op = p[pc];
            if (references_structure(op) && !is_structure_start(image, structure_operand(p + pc)))
                return fail(fault::reference_not_a_start, s, pc);
            pc += n;
            if (op == code(opcode::end)) break;
        }
        if (pc != limit) return fail(fault::structure_runs_past_next, s, pc);
    }
    for (uint32_t i = program_size; i < program_stored_size; ++i)
        if (p[i] != 0) return fail(fault::padding_not_zero, structure_count, i);
    return v;
}

}  // namespace ksv::bytecode::assembler
