// Placeholder until the catalogue lands: knows no structure.
#include "codec/bytecode/bytecode.h"

namespace ksv::bytecode {
const catalogue_entry* catalogue_entries() { return nullptr; }
uint32_t catalogue_size() { return 0; }
void init() {}
const char* structure_name(uint16_t) { return nullptr; }
int32_t structure_id(const char*) { return not_found; }
}  // namespace ksv::bytecode
