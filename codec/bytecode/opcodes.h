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

// Operand bytes after each opcode, for the fixed-size instructions.
// op_ie_list (1 + 2k) and op_ber_optional (either form) depend on their
// operands; see instruction_size.
constexpr uint8_t operand_bytes[opcode_count] = {
    0, 0, 1, 2, 4, 4, 2, 5, 5, 0,  // end .. choice
    2, 3, 5, 6, 7, 5, 0, 4, 0, 0,  // pointer .. end_choice
    4, 4, 4, 0, 0, 0, 0, 4, 0, 3,  // ber_numeric_string .. ber_set
    0, 5, 5, 6, 0, 5, 0, 0, 1, 2,  // ber_null .. repeat
    0, 5, 0,                       // align, constant, lh_bit
};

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
    uint32_t size = 1u + operand_bytes[op];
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

}  // namespace ksv::bytecode
