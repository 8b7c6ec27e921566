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

}  // namespace ksv::bytecode
