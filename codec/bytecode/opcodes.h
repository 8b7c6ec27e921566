// Opcodes of the byte-code program and the three closing marks.
#pragma once

#include <cstdint>

namespace ksv::bytecode {

enum class opcode : uint8_t {
    end = 0,
    nop = 1,
    bits = 2,
    bits_array = 3,
    octets = 4,
    words = 5,
    length_value = 6,
    var_octets = 7,
    var_words = 8,
    choice = 9,
    pointer = 10,
    inline_struct = 11,
    optional_ie = 12,
    pointer_array = 13,
    length_list = 14,
    alternative = 15,
    back_octet = 16,
    octet_match = 17,
    end_alternative = 18,
    end_choice = 19,
    ber_numeric_string = 20,
    ber_octet_string = 21,
    ber_ia5_string = 22,
    ber_object_id = 23,
    ber_integer = 24,
    ber_boolean = 25,
    ber_enumerated = 26,
    ber_var_octet_string = 27,
    ber_sequence = 28,
    ber_set = 29,
    ber_null = 30,
    ber_implicit_tag = 31,
    ber_optional = 32,
    ber_sequence_of = 33,
    optional_any = 34,
    ber_alternative = 35,
    alternative_any = 36,
    rest_octets = 37,
    ie_list = 38,
    repeat = 39,
    align = 40,
    constant = 41,
    lh_bit = 42,
};

constexpr uint8_t opcode_count = 43;

// Closing marks consumed by the instruction they close.
constexpr uint8_t mark_ber_sequence_end = 44;  // ','
constexpr uint8_t mark_ber_optional_end = 45;  // '-'
constexpr uint8_t mark_optional_ie_end = 46;   // '.'

// op_ber_optional's alternative-tag form: the byte after the opcode is
// 0xF0 + k, followed by k alternative tag bytes, then width and tag.
constexpr uint8_t ber_optional_alternative_form = 0xF0;

// What an instruction owns after its operands (see the program's rules):
// nothing, the one instruction behind it, that one and a closing mark, or
// every instruction up to op_end_alternative, op_end_choice or mark 44.
enum class body_kind : uint8_t {
    none,
    one,
    one_and_mark,
    to_end_alternative,
    to_end_choice,
    to_sequence_mark,
};

// Whether, with neither reading, storing nor sizing, an instruction does
// nothing but fetch its operands (and run its body, quiet too): always, or
// when the structure it runs is quiet as well (op_pointer, op_inline and
// op_ber_set run theirs; op_ber_sequence_of runs no element then).
enum class quiet_kind : uint8_t { no, yes, with_structure };

// Per opcode: its name, its operand bytes (for the fixed-size ones: op_ie_list
// takes 1 + 2k and op_ber_optional either form, see instruction_size), where a
// structure reference lies among the operands (0: none; counted from the
// opcode byte), what body it owns, whether it is quiet, and where its 1-byte
// operand and its value operand lie (operand bytes none of these cover are 0).
struct opcode_info {
    opcode op;
    const char* name;
    uint8_t operand_bytes;
    uint8_t structure_at;
    body_kind body;
    quiet_kind quiet;
    uint8_t small_at;     // the 1-byte operand (a width or class); 0: none
    uint8_t value_at;     // the value operand (a count, maximum, IEI or tag); 0: none
    uint8_t value_bytes;  // its size: 1, 2 or 4
};

// The quiet BER and choice instructions: with neither reading nor storing,
// each only fetches its operands and runs its body (or the elements up to its closing mark), which are
// walked the same way: a tag is not looked at, nothing is stored, `end` and
// the over-long mode come back as they were and the choice state is put
// back by op_choice. op_ber_sequence_of runs no element, op_rest_octets
// takes length 0. op_alternative_any fails such a walk only while a failure
// of the block bookkeeping is pending: in the library's program (which has
// no op_repeat to absorb one) that is only while a decode that has already
// failed lays out the rest of a structure, where the walk's result is not
// used. So an untaken alternative or an absent component whose structure
// consists of these costs its null pointer slot, not a walk.
inline constexpr opcode_info opcode_table[opcode_count] = {
    {opcode::end, "op_end", 0, 0, body_kind::none, quiet_kind::yes, 0, 0, 0},
    {opcode::nop, "op_nop", 0, 0, body_kind::none, quiet_kind::yes, 0, 0, 0},
    {opcode::bits, "op_bits", 1, 0, body_kind::none, quiet_kind::yes, 1, 0, 0},
    {opcode::bits_array, "op_bits_array", 2, 0, body_kind::none, quiet_kind::yes, 1, 2, 1},
    {opcode::octets, "op_octets", 4, 0, body_kind::none, quiet_kind::yes, 0, 1, 4},
    {opcode::words, "op_words", 4, 0, body_kind::none, quiet_kind::yes, 0, 1, 4},
    {opcode::length_value, "op_length_value", 2, 0, body_kind::none, quiet_kind::yes, 1, 0, 0},
    {opcode::var_octets, "op_var_octets", 5, 0, body_kind::none, quiet_kind::yes, 1, 2, 4},
    {opcode::var_words, "op_var_words", 5, 0, body_kind::none, quiet_kind::yes, 1, 2, 4},
    {opcode::choice, "op_choice", 0, 0, body_kind::to_end_choice, quiet_kind::yes, 0, 0, 0},
    {opcode::pointer, "op_pointer", 2, 1, body_kind::none, quiet_kind::with_structure, 0, 0, 0},
    {opcode::inline_struct, "op_inline", 3, 2, body_kind::none, quiet_kind::with_structure, 1, 0, 0},
    {opcode::optional_ie, "op_optional_ie", 5, 0, body_kind::one_and_mark, quiet_kind::no, 1, 2, 4},
    {opcode::pointer_array, "op_pointer_array", 6, 1, body_kind::none, quiet_kind::no, 0, 5, 2},
    {opcode::length_list, "op_length_list", 7, 1, body_kind::none, quiet_kind::no, 3, 4, 4},
    {opcode::alternative, "op_alternative", 5, 0, body_kind::to_end_alternative, quiet_kind::yes, 1, 2, 4},
    {opcode::back_octet, "op_back_octet", 0, 0, body_kind::none, quiet_kind::no, 0, 0, 0},
    {opcode::octet_match, "op_octet_match", 4, 0, body_kind::one, quiet_kind::no, 0, 1, 4},
    {opcode::end_alternative, "op_end_alternative", 0, 0, body_kind::none, quiet_kind::yes, 0, 0, 0},
    {opcode::end_choice, "op_end_choice", 0, 0, body_kind::none, quiet_kind::yes, 0, 0, 0},
    {opcode::ber_numeric_string, "op_ber_numeric_string", 4, 0, body_kind::none, quiet_kind::yes, 0, 1, 4},
    {opcode::ber_octet_string, "op_ber_octet_string", 4, 0, body_kind::none, quiet_kind::yes, 0, 1, 4},
    {opcode::ber_ia5_string, "op_ber_ia5_string", 4, 0, body_kind::none, quiet_kind::yes, 0, 1, 4},
    {opcode::ber_object_id, "op_ber_object_id", 0, 0, body_kind::none, quiet_kind::yes, 0, 0, 0},
    {opcode::ber_integer, "op_ber_integer", 0, 0, body_kind::none, quiet_kind::yes, 0, 0, 0},
    {opcode::ber_boolean, "op_ber_boolean", 0, 0, body_kind::none, quiet_kind::yes, 0, 0, 0},
    {opcode::ber_enumerated, "op_ber_enumerated", 0, 0, body_kind::none, quiet_kind::yes, 0, 0, 0},
    {opcode::ber_var_octet_string, "op_ber_var_octet_string", 4, 0, body_kind::none, quiet_kind::yes, 0, 1, 4},
    {opcode::ber_sequence, "op_ber_sequence", 0, 0, body_kind::to_sequence_mark, quiet_kind::yes, 0, 0, 0},
    {opcode::ber_set, "op_ber_set", 3, 2, body_kind::none, quiet_kind::with_structure, 1, 0, 0},
    {opcode::ber_null, "op_ber_null", 0, 0, body_kind::none, quiet_kind::yes, 0, 0, 0},
    {opcode::ber_implicit_tag, "op_ber_implicit_tag", 5, 0, body_kind::one, quiet_kind::yes, 1, 2, 4},
    {opcode::ber_optional, "op_ber_optional", 5, 0, body_kind::one_and_mark, quiet_kind::yes, 1, 2, 4},
    {opcode::ber_sequence_of, "op_ber_sequence_of", 6, 1, body_kind::none, quiet_kind::yes, 0, 3, 4},
    {opcode::optional_any, "op_optional_any", 0, 0, body_kind::one, quiet_kind::yes, 0, 0, 0},
    {opcode::ber_alternative, "op_ber_alternative", 5, 0, body_kind::to_end_alternative, quiet_kind::yes, 1, 2, 4},
    {opcode::alternative_any, "op_alternative_any", 0, 0, body_kind::to_end_alternative, quiet_kind::yes, 0, 0, 0},
    {opcode::rest_octets, "op_rest_octets", 0, 0, body_kind::none, quiet_kind::yes, 0, 0, 0},
    {opcode::ie_list, "op_ie_list", 1, 0, body_kind::none, quiet_kind::no, 1, 0, 0},
    {opcode::repeat, "op_repeat", 2, 1, body_kind::none, quiet_kind::no, 0, 0, 0},
    {opcode::align, "op_align", 0, 0, body_kind::none, quiet_kind::yes, 0, 0, 0},
    {opcode::constant, "op_constant", 5, 0, body_kind::none, quiet_kind::yes, 1, 2, 4},
    {opcode::lh_bit, "op_lh_bit", 0, 0, body_kind::none, quiet_kind::yes, 0, 0, 0},
};

constexpr bool opcode_table_in_order() {
    for (uint8_t i = 0; i < opcode_count; ++i) {
        const opcode_info& e = opcode_table[i];
        if (static_cast<uint8_t>(e.op) != i) return false;
        // A structure reference is a 2-byte operand inside the operands.
        if (e.structure_at != 0 && e.structure_at + 1u > e.operand_bytes) return false;
        if (e.operand_bytes > 8 || e.small_at > e.operand_bytes) return false;
        if ((e.value_at == 0) != (e.value_bytes == 0)) return false;
        if (e.value_bytes != 0 && e.value_bytes != 1 && e.value_bytes != 2 && e.value_bytes != 4) return false;
        if (e.value_at != 0 && e.value_at + e.value_bytes - 1u > e.operand_bytes) return false;
        // The operands do not overlap.
        uint32_t used = 0;
        auto claim = [&used](uint32_t at, uint32_t n) {
            const uint32_t m = ((1u << n) - 1u) << at;
            const bool clear = (used & m) == 0;
            used |= m;
            return clear;
        };
        if (e.structure_at != 0 && !claim(e.structure_at, 2)) return false;
        if (e.small_at != 0 && !claim(e.small_at, 1)) return false;
        if (e.value_at != 0 && !claim(e.value_at, e.value_bytes)) return false;
    }
    return true;
}
static_assert(opcode_table_in_order());

constexpr const opcode_info& info_of(opcode op) { return opcode_table[static_cast<uint8_t>(op)]; }

// The structure an instruction at `code` references, when its opcode has one.
constexpr bool references_structure(uint8_t op) { return op < opcode_count && opcode_table[op].structure_at != 0; }
constexpr uint16_t structure_operand(const uint8_t* code);

constexpr bool is_closing_mark(uint8_t b) {
    return b == mark_ber_sequence_end || b == mark_ber_optional_end || b == mark_optional_ie_end;
}

// Size in bytes of the instruction (or closing mark) at code[pc], reading no
// byte at or beyond limit; 0 when the byte is neither an opcode nor a mark,
// or the instruction does not fit below limit.
constexpr uint32_t instruction_size(const uint8_t* code, uint32_t pc, uint32_t limit) {
    if (pc >= limit) return 0;
    const uint8_t op = code[pc];
    if (is_closing_mark(op)) return 1;
    if (op >= opcode_count) return 0;
    uint32_t size = 1u + opcode_table[op].operand_bytes;
    if (op == static_cast<uint8_t>(opcode::ie_list)) {
        if (pc + 1 >= limit) return 0;
        size = 2u + 2u * code[pc + 1];
    } else if (op == static_cast<uint8_t>(opcode::ber_optional)) {
        if (pc + 1 >= limit) return 0;
        const uint8_t first = code[pc + 1];
        if (first >= ber_optional_alternative_form) size = 1u + 1u + (first - ber_optional_alternative_form) + 1u + 4u;
    }
    return pc + size <= limit ? size : 0;
}

// Big-endian operand access.
constexpr uint16_t operand_16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
constexpr uint32_t operand_32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

constexpr uint16_t structure_operand(const uint8_t* code) { return operand_16(code + opcode_table[code[0]].structure_at); }

// The 1-byte operand of the instruction at `code` (its width or class).
constexpr uint8_t small_operand(const uint8_t* code) { return code[opcode_table[code[0]].small_at]; }

// The value operand of the instruction at `code`, `size` bytes long (as
// instruction_size gives it). op_ber_optional's tag is its last four bytes
// in either form.
constexpr uint32_t value_operand(const uint8_t* code, uint32_t size) {
    const opcode_info& e = opcode_table[code[0]];
    if (code[0] == static_cast<uint8_t>(opcode::ber_optional)) return operand_32(code + size - 4);
    const uint8_t* p = code + e.value_at;
    return e.value_bytes == 4 ? operand_32(p) : e.value_bytes == 2 ? operand_16(p) : p[0];
}

}  // namespace ksv::bytecode
