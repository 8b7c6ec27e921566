// Placeholder until the message-type table lands.
#include "codec/bytecode/bytecode.h"

namespace ksv::bytecode {
int32_t find_structure_id_by_value(const uint16_t*, uint32_t, uint16_t) { return not_found; }
int32_t find_structure_id(uint32_t, const uint8_t*, uint32_t) { return not_found; }
}  // namespace ksv::bytecode
