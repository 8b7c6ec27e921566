// The 18 exports: thin C wrappers over the dispatchers and the byte-code
// family. Nothing else leaves the library.
#define KSV_BUILDING_LIBRARY 1
#include "ksvdll/ksvdll.h"

#include "api/dispatch.h"
#include "codec/bytecode/bytecode.h"

extern "C" {

// Touches no state and answers 1 on every call, before ksv_init as well as after it.
KSV_API int32_t KSV_CALL MyFunc2(void) { return 1; }

KSV_API int32_t KSV_CALL struct_unpack(uint32_t structure_id, const void* input, uint32_t input_octets, void** out) {
    // The ksv::api qualification is needed here and in the wrappers down to
    // free_printed_peer_message: each export shares its dispatcher's name, so an unqualified call
    // would find the export itself and recurse without end.
    return ksv::api::struct_unpack(structure_id, input, input_octets, out);
}

KSV_API int32_t KSV_CALL struct_pack(uint32_t structure_id, const void* structure, void* output, uint32_t capacity,
                                     uint32_t* bit_count) {
    return ksv::api::struct_pack(structure_id, structure, output, capacity, bit_count);
}

// The id is 16 bits wide here but 32 in struct_unpack and struct_pack, so the conversion cuts a
// wider value before the dispatcher sees it: 65537 arrives as 1.
KSV_API int32_t KSV_CALL struct_dealloc(uint16_t structure_id, void* structure, uint32_t free_block) {
    return ksv::api::struct_dealloc(structure_id, structure, free_block);
}

// The caller gives no size, so the block must really hold the whole layout of its message id; for
// 4115 that means everything up to and including field40.
KSV_API int32_t KSV_CALL msg_local_unpack(uint32_t local_message_id, const void* block, uint16_t* out_id, void** out) {
    return ksv::api::msg_local_unpack(local_message_id, block, out_id, out);
}

// The size covers the block alone, not the radio blocks that the entries of 4512 point to: one
// that gets decoded is handed to the decoder as 23 octets.
KSV_API int32_t KSV_CALL msg_local_unpack_with_length(uint32_t local_message_id, const void* block, uint16_t* out_id,
                                                      void** out, uint32_t block_octets) {
    return ksv::api::msg_local_unpack_with_length(local_message_id, block, out_id, out, block_octets);
}

KSV_API int32_t KSV_CALL msg_peer_unpack(uint32_t peer_message_id, void* buffer, uint16_t* out_id, void** out) {
    return ksv::api::msg_peer_unpack(peer_message_id, buffer, out_id, out);
}

KSV_API int32_t KSV_CALL msg_peer_unpack_with_length(uint32_t peer_message_id, void* buffer, uint16_t* out_id,
                                                     void** out, uint32_t buffer_octets) {
    return ksv::api::msg_peer_unpack_with_length(peer_message_id, buffer, out_id, out, buffer_octets);
}

KSV_API int32_t KSV_CALL msg_peer_print(uint32_t peer_message_id, const void* buffer, void** text_a, void** text_b) {
    return ksv::api::msg_peer_print(peer_message_id, buffer, text_a, text_b);
}

KSV_API int32_t KSV_CALL free_printed_peer_message(void** text_a, void** text_b) {
    return ksv::api::free_printed_peer_message(text_a, text_b);
}

KSV_API void KSV_CALL ksv_init(void) { ksv::bytecode::init(); }

KSV_API const char* KSV_CALL ksv_get_structure_name(uint16_t structure_id) {
    return ksv::bytecode::structure_name(structure_id);
}

KSV_API int32_t KSV_CALL ksv_get_structure_id(const char* name) { return ksv::bytecode::structure_id(name); }

KSV_API int32_t KSV_CALL ksv_find_structure_id(uint32_t message_id, const uint8_t* pdu, uint32_t pdu_bits) {
    return ksv::bytecode::find_structure_id(message_id, pdu, pdu_bits);
}

KSV_API int32_t KSV_CALL ksv_find_structure_id_by_value(const uint16_t* pairs, uint32_t pair_count, uint16_t value) {
    return ksv::bytecode::find_structure_id_by_value(pairs, pair_count, value);
}

// Fills the caller's buffer, where struct_unpack hands a structure back through out. The sizes
// differ in unit, octets for the output and bits for the input, so a 23-octet block is passed as
// 184.
KSV_API int32_t KSV_CALL ksv_unpack(uint16_t structure_id, void* output, uint32_t output_octets, uint8_t* input,
                                    uint32_t input_bits) {
    return ksv::bytecode::unpack(structure_id, output, output_octets, input, input_bits);
}

KSV_API int32_t KSV_CALL ksv_pseudo_alloc(uint16_t structure_id, void* work, uint32_t work_octets) {
    return ksv::bytecode::pseudo_alloc(structure_id, work, work_octets);
}

// The output comes before the structure, the reverse of struct_pack; both are untyped pointers, so
// swapped arguments can compile unnoticed.
KSV_API int32_t KSV_CALL ksv_pack(uint16_t structure_id, void* output, uint32_t capacity_octets,
                                  const void* structure) {
    return ksv::bytecode::pack(structure_id, output, capacity_octets, structure);
}

}  // extern "C"
