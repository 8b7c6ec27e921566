// Placeholder until peer message decoding lands.
#include "api/dispatch.h"

#include <cstdlib>

namespace ksv::api {
int32_t msg_peer_unpack(uint32_t, void*, uint16_t* out_id, void**) {
    if (out_id != nullptr) *out_id = 65535;
    return 0;
}
int32_t msg_peer_unpack_with_length(uint32_t id, void* buffer, uint16_t* out_id, void** out, uint32_t) {
    return msg_peer_unpack(id, buffer, out_id, out);
}
int32_t msg_peer_print(uint32_t, const void*, void** text_a, void** text_b) {
    if (text_a != nullptr) *text_a = nullptr;
    if (text_b != nullptr) *text_b = nullptr;
    return 0;
}
int32_t free_printed_peer_message(void** text_a, void** text_b) {
    if (text_a != nullptr) {
        std::free(*text_a);
        *text_a = nullptr;
    }
    if (text_b != nullptr) {
        std::free(*text_b);
        *text_b = nullptr;
    }
    return 1;
}
}  // namespace ksv::api
