// Placeholder until the unpack engine lands: refuses every decode.
#include "codec/bytecode/bytecode.h"

namespace ksv::bytecode {
int32_t unpack(uint16_t, void*, uint32_t, uint8_t*, uint32_t) { return failed; }
int32_t pseudo_alloc(uint16_t, void*, uint32_t) { return failed; }
}  // namespace ksv::bytecode
