/* Input blocks the host hands to ksvdll: peer_buffer (normal and raw form)
 * and the local parameter blocks. Little-endian, ILP32 layouts. */
#ifndef KSVDLL_BUFFERS_H
#define KSVDLL_BUFFERS_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Normal form: this header, head_room octets, the PDU, tail_room octets. */
typedef struct peer_buffer {
    uint16_t pdu_length;
    uint16_t reserved;
    uint16_t head_room;
    uint16_t tail_room;
    /* uint8_t data[]: head room, PDU, tail room */
} peer_buffer;

#define KSV_RAW_MAC_TAG "[KSV] [MAC] MAC downlink control message raw data"
#define KSV_RAW_MAC_TAG_SIZE 50u

/* Raw downlink RLC/MAC form (peer message id 0xFEFEFEFE): the block starts
 * tag_span octets after offset 12. */
typedef struct peer_buffer_raw {
    uint16_t pdu_length;
    uint16_t reserved;
    uint32_t tag_span;
    uint32_t raw_length;
    char raw_mac_tag[KSV_RAW_MAC_TAG_SIZE];
} peer_buffer_raw;

/* Every local parameter block starts like this. */
typedef struct local_block_header {
    uint8_t first_octet;
    uint8_t reserved;
    uint16_t block_length;
} local_block_header;

/* Local message 4115: one 23-octet radio block. */
typedef struct local_block_4115 {
    uint8_t first_octet;
    uint8_t reserved1;
    uint16_t block_length;
    uint8_t field4;
    uint8_t field5;
    uint8_t reserved6[2];
    uint32_t field8;
    uint16_t field12;
    uint8_t channel_kind;
    uint8_t radio_block[23];
    uint16_t field38;
    uint8_t field40;
    uint8_t reserved41[3];
} local_block_4115;

/* Local message 4512: up to four radio blocks with data block headers. */
typedef struct local_block_4512_entry {
    uint8_t field0;
    uint8_t coding;
    uint8_t field2;
    uint8_t reserved3;
    uint8_t field4;
    uint8_t reserved5[3];
    uint8_t field8;
    uint8_t reserved9[3];
    const uint8_t* radio_block; /* 23 octets, or null */
    uint32_t field16;
    uint32_t field20;
    uint8_t data_block_header[6];
    uint8_t reserved30[6];
    uint8_t field36;
    uint8_t field37;
    uint8_t reserved38[2];
} local_block_4512_entry;

typedef struct local_block_4512 {
    uint8_t first_octet;
    uint8_t reserved1;
    uint16_t block_length;
    uint32_t field4;
    uint16_t field8;
    uint8_t octets10[22];
    uint8_t entry_count;
    uint8_t reserved33[3];
    local_block_4512_entry entries[4];
    uint8_t field196;
    uint8_t reserved197;
    uint8_t field198;
    uint8_t reserved199;
    uint8_t field200;
    uint8_t reserved201[3];
    uint32_t field204[3];
} local_block_4512;

/* Local message 4499: up to eight uplink radio blocks. */
typedef struct local_block_4499_entry {
    uint8_t coding;
    uint8_t radio_block[23];
    uint8_t reserved24[52];
    uint8_t octets76[72];
    uint8_t field148[2]; /* unsigned 16, unaligned */
    uint8_t field150;
    uint8_t data_block_header[6];
    uint8_t field157;
    uint8_t field158;
} local_block_4499_entry;

typedef struct local_block_4499 {
    uint8_t first_octet;
    uint8_t reserved1;
    uint16_t block_length;
    uint8_t field4;
    uint8_t field5;
    uint8_t field6;
    uint8_t reserved7;
    uint32_t field8;
    uint16_t entry_count;
    local_block_4499_entry entries[8];
    uint8_t reserved1286[2];
} local_block_4499;

/* Local message 4855. */
typedef struct local_block_4855_entry {
    uint32_t field0;
    uint8_t field4;
    uint8_t reserved5[3];
    uint8_t field8;
    uint8_t reserved9[3];
    uint8_t field12;
    uint8_t reserved13[7];
} local_block_4855_entry;

typedef struct local_block_4855 {
    uint8_t first_octet;
    uint8_t reserved1;
    uint16_t block_length;
    uint8_t entry_count;
    uint8_t reserved5[3];
    local_block_4855_entry entries[4];
} local_block_4855;

/* Local message 4856. */
typedef struct local_block_4856 {
    uint8_t first_octet;
    uint8_t reserved1;
    uint16_t block_length;
    uint8_t field4;
    uint8_t reserved5[35];
} local_block_4856;

/* Local message 4857. */
typedef struct local_block_4857_entry {
    uint8_t coding;
    uint8_t reserved1[11];
    uint8_t data_block_header[6];
    uint8_t field18;
    uint8_t field19;
} local_block_4857_entry;

typedef struct local_block_4857 {
    uint8_t first_octet;
    uint8_t reserved1;
    uint16_t block_length;
    uint8_t field4;
    uint8_t reserved5[3];
    uint8_t entry_count;
    uint8_t reserved9[3];
    local_block_4857_entry entries[8];
    uint8_t reserved172[4];
} local_block_4857;

/* Address of the PDU of a normal-form peer_buffer; stores its length. */
static inline const uint8_t* peer_pdu_locate(const void* buffer, uint16_t* length) {
    const peer_buffer* b = (const peer_buffer*)buffer;
    *length = b->pdu_length;
    return (const uint8_t*)buffer + 8 + b->head_room;
}

#ifdef __cplusplus
}
#endif

#endif
