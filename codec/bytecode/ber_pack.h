// ASN.1 BER instructions (opcodes 20 to 37) in the pack direction.
#pragma once

#include <cstdint>

#include "codec/bytecode/pack_engine.h"

namespace ksv::bytecode {

bool pack_ber_numeric_string(pack_run& run, uint32_t mode);
bool pack_ber_octet_string(pack_run& run, uint32_t mode);
bool pack_ber_ia5_string(pack_run& run, uint32_t mode);
bool pack_ber_object_id(pack_run& run, uint32_t mode);
bool pack_ber_integer(pack_run& run, uint32_t mode);
bool pack_ber_boolean(pack_run& run, uint32_t mode);
bool pack_ber_enumerated(pack_run& run, uint32_t mode);
bool pack_ber_var_octet_string(pack_run& run, uint32_t mode);
bool pack_ber_sequence(pack_run& run, uint32_t mode);
bool pack_ber_set(pack_run& run, uint32_t mode);
bool pack_ber_null(pack_run& run, uint32_t mode);
bool pack_ber_implicit_tag(pack_run& run, uint32_t mode);
bool pack_ber_optional(pack_run& run, uint32_t mode);
bool pack_ber_sequence_of(pack_run& run, uint32_t mode);
bool pack_optional_any(pack_run& run, uint32_t mode);
bool pack_ber_alternative(pack_run& run, uint32_t mode);
bool pack_alternative_any(pack_run& run, uint32_t mode);
bool pack_rest_octets(pack_run& run, uint32_t mode);

// Identifiers of more than one octet (tag number 31, or an operand above one
// octet) cannot be written by the instructions.
constexpr bool ber_one_octet_tag(uint32_t tag) { return tag <= 0xFF && (tag & 0x1F) != 0x1F; }

// op_rest_octets keeps at most this many octets behind its pointer.
constexpr uint32_t rest_octets_kept = 256;

}  // namespace ksv::bytecode
