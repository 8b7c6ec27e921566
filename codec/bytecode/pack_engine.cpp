// Placeholder until the pack engine lands: refuses every encode.
#include "codec/bytecode/bytecode.h"

namespace ksv::bytecode {
int32_t pack(uint16_t, void*, uint32_t, const void*) { return failed; }
}  // namespace ksv::bytecode
