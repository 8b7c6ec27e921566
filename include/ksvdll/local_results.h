/* Results of the local messages and the parameter blocks struct_pack writes
 * back from them. Little-endian, ILP32 layouts; field names follow the input
 * blocks of buffers.h (fieldN is the field at offset N of the input block or
 * entry it is copied from).
 *
 * Release every result with struct_dealloc under its structure id, the
 * free-block flag set: the nested structures go with it (a CSN.1 copy with
 * the decoder memory it points into, a radio resource structure with what
 * its decoder allocated). A nested structure must not be used after its
 * result has been released. */
#ifndef KSVDLL_LOCAL_RESULTS_H
#define KSVDLL_LOCAL_RESULTS_H

#include <stdint.h>

#include "ksvdll/buffers.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Room for a decoded message inside a local result or block list entry. */
#define KSV_LOCAL_MESSAGE_ROOM 464u

/* Structure 18145, the result of local message 4115: the block's fields and
 * the decoded radio block. */
typedef struct local_result {
    uint8_t first_octet;
    uint8_t reserved1;
    uint16_t block_length;
    uint8_t field4;
    uint8_t field5;
    uint8_t reserved6[2];
    uint32_t field8;
    uint16_t field12;
    uint8_t channel_kind;
    uint8_t reserved15;
    uint32_t structure_id; /* of the decoded message */
    uint8_t message[KSV_LOCAL_MESSAGE_ROOM];
    uint16_t field38;
    uint8_t field40;
    uint8_t reserved487;
} local_result;

/* Header kinds of a block list entry (the data block header decoders). */
#define KSV_HEADER_KIND_NONE 0u
#define KSV_HEADER_KIND_TYPE1 3u /* coding 10 to 12 */
#define KSV_HEADER_KIND_TYPE2 4u /* coding 8 and 9 */
#define KSV_HEADER_KIND_TYPE3 5u /* coding 4 to 7 */

typedef struct block_list_entry {
    uint8_t field0;
    uint8_t coding;
    uint8_t field2;
    uint8_t field4;
    uint8_t reserved4[2];
    uint8_t field8; /* non-zero: the entry holds no control block */
    uint8_t reserved7;
    /* The decoded control message; 65535 when its type has no structure or
     * its decoding failed, 18154 for no control block, 18156 for a control
     * header that is not supported, 0 for no radio block. */
    uint32_t structure_id;
    uint8_t message[KSV_LOCAL_MESSAGE_ROOM];
    uint32_t field16;
    uint32_t field20;
    uint32_t header_kind; /* KSV_HEADER_KIND_*, or 18157 */
    uint8_t data_block_header[87];
    uint8_t field36;
    uint8_t field37;
    uint8_t reserved577[3];
} block_list_entry;

/* Structure 18146, the result of local message 4512. */
typedef struct block_list_result {
    uint8_t first_octet;
    uint8_t reserved1;
    uint16_t block_length;
    uint32_t field4;
    uint16_t field8;
    uint8_t octets10[22];
    uint8_t entry_count; /* at most 4 */
    uint8_t reserved33[3];
    block_list_entry entries[4];
    uint8_t field196;
    uint8_t reserved2357;
    uint16_t field198;
    uint8_t field200;
    uint8_t reserved2361[3];
    uint32_t field204[3];
    uint8_t reserved2376[4];
} block_list_result;

/* Header kinds of a mirror entry (the octet-copy header decoders). */
#define KSV_MIRROR_HEADER_11_OCTETS 0u
#define KSV_MIRROR_HEADER_9_OCTETS 1u
#define KSV_MIRROR_HEADER_10_OCTETS 2u

/* An entry of the mirrors 18147 and 18150. */
typedef struct mirror_entry {
    uint8_t coding;
    uint8_t reserved1[3];
    /* 18150 only: the nested uplink control message, 18157 when its type has
     * no structure or its decoding failed, 0 when there is none. */
    uint32_t structure_id;
    uint8_t message[236];
    uint8_t reserved244[228];
    uint8_t octets76[72]; /* 18150 only, from block entry offsets 76 to 147 */
    uint16_t field148;    /* 18150 only */
    uint8_t field150;     /* 18150 only */
    uint8_t reserved547;
    uint32_t header_kind; /* KSV_MIRROR_HEADER_*, or 18157; 0 for none too */
    uint8_t data_block_header[12];
    /* Block entry offsets 18 and 19 (4857) or 157 and 158 (4499). */
    uint8_t copied_octets[2];
    uint8_t reserved566[2];
} mirror_entry;

/* Structure 18147, from local message 4857. */
typedef struct mirror_result_4857 {
    uint8_t first_octet;
    uint8_t reserved1;
    uint16_t block_length;
    uint8_t field4;
    uint8_t entry_count; /* at most 8 */
    uint8_t reserved6[2];
    mirror_entry entries[8];
} mirror_result_4857;

/* Structure 18148, from local message 4856. */
typedef struct mirror_result_4856 {
    uint8_t first_octet;
    uint8_t reserved1;
    uint16_t block_length;
    uint8_t field4;
    uint8_t reserved5[1891];
} mirror_result_4856;

/* Structure 18149, from local message 4855. */
typedef struct mirror_entry_4855 {
    uint32_t field0;
    uint8_t field4;
    uint8_t field8;
    uint8_t field12;
    uint8_t reserved7[469];
} mirror_entry_4855;

typedef struct mirror_result_4855 {
    uint8_t first_octet;
    uint8_t reserved1;
    uint16_t block_length;
    uint8_t entry_count; /* at most 4 */
    uint8_t reserved5[3];
    mirror_entry_4855 entries[4];
} mirror_result_4855;

/* Structure 18150, from local message 4499. */
typedef struct mirror_result_4499 {
    uint8_t first_octet;
    uint8_t reserved1;
    uint16_t block_length;
    uint8_t field4;
    uint8_t field5;
    uint8_t field6;
    uint8_t reserved7;
    uint32_t field8;
    uint16_t entry_count; /* at most 8 */
    uint8_t reserved14[2];
    mirror_entry entries[8];
} mirror_result_4499;

/* What struct_pack writes for structure 18145: the 4115 fields re-laid with
 * 32-bit fields, and the nested message encoded into one radio block padded
 * with 0x2B. The output must hold 56 octets; a capacity below that is
 * refused, a capacity of 0 is taken as 56. */
typedef struct local_result_parameter_block {
    uint8_t first_octet;
    uint8_t reserved1;
    uint16_t block_length;
    uint32_t field4;
    uint8_t field5;
    uint8_t reserved9[3];
    uint32_t field8;
    uint16_t field12;
    uint8_t reserved18[2];
    uint32_t channel_kind;
    uint8_t radio_block[23];
    uint8_t reserved47;
    uint16_t field38;
    uint8_t reserved50[6];
} local_result_parameter_block;

/* What struct_pack writes for structure 18146: a 4512 block whose radio
 * block pointers are null and whose data block header fields hold the
 * decoded headers written back octet by octet (up to 10 octets, into the
 * header field and the unused octets after it). The output must hold 220
 * octets; a capacity below that is refused, a capacity of 0 is taken as 220. */
typedef struct block_list_parameter_block {
    local_block_4512 block;
    uint8_t reserved216[4];
} block_list_parameter_block;

#ifdef __cplusplus
}
#endif

#endif
