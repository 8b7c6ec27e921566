// Local messages: no local message is decoded yet, so every id is refused
// with out id 65535 (a null block too, as for every refusal).
#include "api/dispatch.h"

namespace ksv::api {
int32_t msg_local_unpack(uint32_t, const void*, uint16_t* out_id, void**) {
    if (out_id != nullptr) *out_id = 65535;
    return 0;
}
int32_t msg_local_unpack_with_length(uint32_t id, const void* block, uint16_t* out_id, void** out, uint32_t) {
    return msg_local_unpack(id, block, out_id, out);
}
}  // namespace ksv::api
