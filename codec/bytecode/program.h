// The byte-code program: every structure's instructions, one after another;
// a structure's id is the offset of its first instruction.
#pragma once

#include <cstdint>

namespace ksv::bytecode {

constexpr uint32_t program_size = 8044;          // instructions
constexpr uint32_t program_stored_size = 8048;   // followed by four zero bytes
constexpr uint32_t structure_count = 331;

extern const uint8_t codec_program[program_stored_size];

// The structure_id of every structure, ascending (program order).
const uint16_t* structure_ids();

}  // namespace ksv::bytecode
