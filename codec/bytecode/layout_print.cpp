// Placeholder until the layout walker lands.
#include "codec/bytecode/bytecode.h"

namespace ksv::bytecode {
bool print(uint16_t, const void*, field_sink&) { return false; }
}  // namespace ksv::bytecode
