// Placeholder until the program listing lands.
#include "codec/bytecode/program.h"

namespace ksv::bytecode {
const uint8_t codec_program[program_stored_size] = {};
}  // namespace ksv::bytecode
