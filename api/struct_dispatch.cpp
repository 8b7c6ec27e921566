// Placeholder until the structure table lands: refuses every id.
#include "api/dispatch.h"

namespace ksv::api {
int32_t struct_unpack(uint32_t, const void*, uint32_t, void**) { return 0; }
int32_t struct_pack(uint32_t, const void*, void*, uint32_t, uint32_t*) { return 0; }
int32_t struct_dealloc(uint16_t, void* structure, uint32_t) { return structure == nullptr ? 0 : 1; }
}  // namespace ksv::api
