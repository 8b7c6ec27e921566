/* ksvdll: GSM/GPRS message codec library. The 18 exported functions. */
#ifndef KSVDLL_KSVDLL_H
#define KSVDLL_KSVDLL_H

#include <stdint.h>

#include "ksvdll/ids.h"
#include "ksvdll/buffers.h"
#include "ksvdll/local_results.h"
#include "ksvdll/sms_results.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define KSV_CALL __cdecl
#if defined(KSV_BUILDING_LIBRARY)
#define KSV_API
#else
#define KSV_API __declspec(dllimport)
#endif
#else
#define KSV_CALL
#if defined(KSV_BUILDING_LIBRARY)
#define KSV_API __attribute__((visibility("default")))
#else
#define KSV_API
#endif
#endif

/* Always 1. */
KSV_API int32_t KSV_CALL MyFunc2(void);

/* Decode, encode and release by structure id (only the low 16 bits of a
 * 32-bit id count). Results are released with struct_dealloc under the id
 * that came with them.
 *
 * Contracts the library cannot check:
 * - struct_unpack of a radio resource or CSN.1 id (18045 to 18140, and the
 *   ids beyond the catalogue from KSV_ID_EXTENDED_FIRST on) always
 *   reads a whole radio block of 23 octets from input, whatever
 *   input_octets says: the input must hold 23 octets. Only byte-code ids
 *   use input_octets (its low 16 bits).
 * - struct_unpack of 18145 to 18150 reads the whole local parameter block
 *   its id is made from (44, 216, 176, 40, 88 and 1288 octets); use
 *   msg_local_unpack_with_length to have the block's size checked.
 * - struct_pack with capacity 0 is unbounded for radio resource ids: the
 *   encoder writes as many octets as the structure needs (up to a radio
 *   block, 23 octets, for CSN.1 ids, 56 for 18145, 220 for 18146). Give the
 *   output's real size as capacity and nothing is written past it (the
 *   encode then fails with 0 when it does not fit). For byte-code ids a
 *   capacity of 0 is refused.
 * - struct_pack gives 1 only for an encode that wrote every member; the
 *   bit count is then the number of bits written, all inside the capacity.
 *   A structure the syntax cannot carry (a choice or presence word without
 *   meaning, an L/H member other than 0 or 1, a list longer than its count
 *   field or than the radio block can hold) gives 0, as a short capacity
 *   does.
 * - struct_pack trusts the pointers of a structure the host fills in: each
 *   must address as many elements (or octets) as the count beside it says.
 *   The counts themselves are checked as above before an array is read. */
KSV_API int32_t KSV_CALL struct_unpack(uint32_t structure_id, const void* input, uint32_t input_octets, void** out);
KSV_API int32_t KSV_CALL struct_pack(uint32_t structure_id, const void* structure, void* output, uint32_t capacity,
                                     uint32_t* bit_count);
KSV_API int32_t KSV_CALL struct_dealloc(uint16_t structure_id, void* structure, uint32_t free_block);

/* Local messages: parameter blocks passed between two layers of the stack.
 * msg_local_unpack trusts the lengths and counts inside the block; pass the
 * block's size to msg_local_unpack_with_length and nothing outside it is
 * read. */
KSV_API int32_t KSV_CALL msg_local_unpack(uint32_t local_message_id, const void* block, uint16_t* out_id, void** out);
KSV_API int32_t KSV_CALL msg_local_unpack_with_length(uint32_t local_message_id, const void* block, uint16_t* out_id,
                                                      void** out, uint32_t block_octets);

/* Peer messages: air-interface PDUs in a peer_buffer. The buffer is not
 * const: an indefinite-length ASN.1 element has its end-of-contents octets
 * removed in place.
 * msg_peer_unpack trusts the pdu_length and head room of the buffer's
 * header and reads the PDU they describe; a raw RLC/MAC buffer is read as a
 * whole 23-octet radio block at its tag span. msg_peer_unpack_with_length
 * checks instead: the buffer must be exactly 8 + head room + PDU + tail room
 * octets, or the call fails without reading the PDU, and a raw block is
 * read no further than buffer_octets. */
KSV_API int32_t KSV_CALL msg_peer_unpack(uint32_t peer_message_id, void* buffer, uint16_t* out_id, void** out);
KSV_API int32_t KSV_CALL msg_peer_unpack_with_length(uint32_t peer_message_id, void* buffer, uint16_t* out_id,
                                                     void** out, uint32_t buffer_octets);
KSV_API int32_t KSV_CALL msg_peer_print(uint32_t peer_message_id, const void* buffer, void** text_a, void** text_b);
KSV_API int32_t KSV_CALL free_printed_peer_message(void** text_a, void** text_b);

/* The byte-code family. Look-ups return -1 (0xFFFF as 16 bits) when nothing
 * is found; the engines return bit counts, or -1 with a report at the start
 * of the caller's buffer.
 * - ksv_find_structure_id reads the message type octet (the second) of the
 *   PDU when pdu_bits is 16 or more; under the identifiers of mobile-to-
 *   network MM and CC messages its bits 7 and 8 (N(SD)) are ignored.
 * - ksv_find_structure_id_by_value trusts pair_count: the table must hold
 *   that many {key, structure id} pairs, sorted by key.
 * - ksv_unpack, ksv_pseudo_alloc and ksv_pack run only the structure ids
 *   of the catalogue (those ksv_get_structure_name names); any other id,
 *   0xFFFF from a failed look-up included, gives -1 with the report
 *   {1, -, id, id} in the first 6 octets of the buffer and nothing else
 *   written.
 * - ksv_unpack never reads past input_bits (rounded up to octets) and never
 *   writes past output_octets; ksv_pack never writes past capacity_octets
 *   and refuses a capacity of 0.
 * - ksv_unpack gives report code 4 for a message that ends early, a BER
 *   length whose length octets or content the input does not hold included.
 * - ksv_pack trusts the pointers in the structure and that each block holds
 *   the octets its length says; a length above its element's maximum gives
 *   report code 20, the code ksv_unpack gives such a length. */
KSV_API void KSV_CALL ksv_init(void);
KSV_API const char* KSV_CALL ksv_get_structure_name(uint16_t structure_id);
KSV_API int32_t KSV_CALL ksv_get_structure_id(const char* name);
KSV_API int32_t KSV_CALL ksv_find_structure_id(uint32_t message_id, const uint8_t* pdu, uint32_t pdu_bits);
KSV_API int32_t KSV_CALL ksv_find_structure_id_by_value(const uint16_t* pairs, uint32_t pair_count, uint16_t value);
KSV_API int32_t KSV_CALL ksv_unpack(uint16_t structure_id, void* output, uint32_t output_octets, uint8_t* input,
                                    uint32_t input_bits);
KSV_API int32_t KSV_CALL ksv_pseudo_alloc(uint16_t structure_id, void* work, uint32_t work_octets);
KSV_API int32_t KSV_CALL ksv_pack(uint16_t structure_id, void* output, uint32_t capacity_octets,
                                  const void* structure);

#ifdef __cplusplus
}
#endif

#endif
