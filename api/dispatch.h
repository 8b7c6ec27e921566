// The dispatchers behind the exports: by structure id, by local message id
// and by peer message id.
#pragma once

#include <cstdint>

namespace ksv::api {

int32_t struct_unpack(uint32_t structure_id, const void* input, uint32_t input_octets, void** out);
int32_t struct_pack(uint32_t structure_id, const void* structure, void* output, uint32_t capacity,
                    uint32_t* bit_count);
// For a gen structure the contents are released first; with free_block 0 its own block stays
// allocated and the host must free it.
int32_t struct_dealloc(uint16_t structure_id, void* structure, uint32_t free_block);

int32_t msg_local_unpack(uint32_t local_message_id, const void* block, uint16_t* out_id, void** out);
// Returns 0 when block_octets differs from the length stored in the block, say 40 against a stored
// 44; out_id is then left unwritten, whereas a null block sets it to no_structure.
int32_t msg_local_unpack_with_length(uint32_t local_message_id, const void* block, uint16_t* out_id, void** out,
                                     uint32_t block_octets);

int32_t msg_peer_unpack(uint32_t peer_message_id, void* buffer, uint16_t* out_id, void** out);
int32_t msg_peer_unpack_with_length(uint32_t peer_message_id, void* buffer, uint16_t* out_id, void** out,
                                    uint32_t buffer_octets);
int32_t msg_peer_print(uint32_t peer_message_id, const void* buffer, void** text_a, void** text_b);
int32_t free_printed_peer_message(void** text_a, void** text_b);

}  // namespace ksv::api
