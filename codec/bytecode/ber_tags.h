// The universal BER tags the instructions read and write, with the
// constructed bit of the identifier octet.
#pragma once

#include <cstdint>

namespace ksv::bytecode::ber {

constexpr uint32_t constructed_bit = 0x20;
constexpr uint32_t tag_boolean = 0x01;
constexpr uint32_t tag_integer = 0x02;
constexpr uint32_t tag_octet_string = 0x04;
constexpr uint32_t tag_null = 0x05;
constexpr uint32_t tag_object_id = 0x06;
constexpr uint32_t tag_enumerated = 0x0A;
constexpr uint32_t tag_numeric_string = 0x12;
constexpr uint32_t tag_ia5_string = 0x16;
constexpr uint32_t tag_sequence = 0x30;
constexpr uint32_t tag_set = 0x31;

}  // namespace ksv::bytecode::ber
