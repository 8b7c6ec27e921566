// Structures of every family as ksvdump names and prints them.
#pragma once

#include <cstdint>
#include <string>

#include "codec/bits/field_sink.h"

namespace ksvdump {

inline constexpr uint16_t first_table_id = 18045;
inline constexpr uint16_t last_table_id = 18150;
inline constexpr uint16_t local_result_id = 18145;

bool is_bytecode_id(uint32_t id);
// The structure's name in its family, or `fallback`.
const char* structure_name(uint16_t id, const char* fallback);
// A structure id from a number or a name of any family; usage_error else.
uint16_t resolve_structure(const std::string& text);
// The name of the message a structure decodes (for the radio resource and
// CSN.1 families the structure's own name), or null.
const char* message_name(uint16_t id);
// The line that heads a decode: "RELEASE: cc_peer_release_nw_ms_struct
// (2032)", or the name and id where the structure's name is the message's.
std::string heading(uint16_t id);
// True when the family of `id` has a printer and it ran.
bool print_structure(uint16_t id, const void* structure, ksv::field_sink& sink);

}  // namespace ksvdump
