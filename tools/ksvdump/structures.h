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
// True when the family of `id` has a printer and it ran.
bool print_structure(uint16_t id, const void* structure, ksv::field_sink& sink);

}  // namespace ksvdump
