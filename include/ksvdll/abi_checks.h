/* Compile-time checks of every size and offset of the input blocks that the
 * host shares with ksvdll, for the ILP32 little-endian ABI the library ships
 * for. Included by the library and by its tests; compiles as C and as C++. */
#ifndef KSVDLL_ABI_CHECKS_H
#define KSVDLL_ABI_CHECKS_H

#include <stddef.h>
#include <stdint.h>

#include "ksvdll/buffers.h"

#ifdef __cplusplus
#define KSV_ABI_CHECK(cond) static_assert(cond, #cond)
#else
#define KSV_ABI_CHECK(cond) _Static_assert(cond, #cond)
#endif

KSV_ABI_CHECK(sizeof(void*) == 4);
KSV_ABI_CHECK(sizeof(uint32_t) == 4 && sizeof(uint16_t) == 2);

/* peer_buffer, normal form */
KSV_ABI_CHECK(sizeof(peer_buffer) == 8);
KSV_ABI_CHECK(offsetof(peer_buffer, pdu_length) == 0);
KSV_ABI_CHECK(offsetof(peer_buffer, reserved) == 2);
KSV_ABI_CHECK(offsetof(peer_buffer, head_room) == 4);
KSV_ABI_CHECK(offsetof(peer_buffer, tail_room) == 6);

/* peer_buffer, raw downlink RLC/MAC form: the tag ends at 62 */
KSV_ABI_CHECK(offsetof(peer_buffer_raw, pdu_length) == 0);
KSV_ABI_CHECK(offsetof(peer_buffer_raw, reserved) == 2);
KSV_ABI_CHECK(offsetof(peer_buffer_raw, tag_span) == 4);
KSV_ABI_CHECK(offsetof(peer_buffer_raw, raw_length) == 8);
KSV_ABI_CHECK(offsetof(peer_buffer_raw, raw_mac_tag) == 12);
KSV_ABI_CHECK(sizeof(((peer_buffer_raw*)0)->raw_mac_tag) == 50);
KSV_ABI_CHECK(sizeof(KSV_RAW_MAC_TAG) == KSV_RAW_MAC_TAG_SIZE);

/* the two fields every local parameter block starts with */
KSV_ABI_CHECK(sizeof(local_block_header) == 4);
KSV_ABI_CHECK(offsetof(local_block_header, first_octet) == 0);
KSV_ABI_CHECK(offsetof(local_block_header, block_length) == 2);

/* 4115: one radio block */
KSV_ABI_CHECK(sizeof(local_block_4115) == 44);
KSV_ABI_CHECK(offsetof(local_block_4115, first_octet) == 0);
KSV_ABI_CHECK(offsetof(local_block_4115, block_length) == 2);
KSV_ABI_CHECK(offsetof(local_block_4115, field4) == 4);
KSV_ABI_CHECK(offsetof(local_block_4115, field5) == 5);
KSV_ABI_CHECK(offsetof(local_block_4115, field8) == 8);
KSV_ABI_CHECK(offsetof(local_block_4115, field12) == 12);
KSV_ABI_CHECK(offsetof(local_block_4115, channel_kind) == 14);
KSV_ABI_CHECK(offsetof(local_block_4115, radio_block) == 15);
KSV_ABI_CHECK(sizeof(((local_block_4115*)0)->radio_block) == 23);
KSV_ABI_CHECK(offsetof(local_block_4115, field38) == 38);
KSV_ABI_CHECK(offsetof(local_block_4115, field40) == 40);

/* 4512: up to four block entries of 40 octets */
KSV_ABI_CHECK(sizeof(local_block_4512_entry) == 40);
KSV_ABI_CHECK(offsetof(local_block_4512_entry, field0) == 0);
KSV_ABI_CHECK(offsetof(local_block_4512_entry, coding) == 1);
KSV_ABI_CHECK(offsetof(local_block_4512_entry, field2) == 2);
KSV_ABI_CHECK(offsetof(local_block_4512_entry, field4) == 4);
KSV_ABI_CHECK(offsetof(local_block_4512_entry, field8) == 8);
KSV_ABI_CHECK(offsetof(local_block_4512_entry, radio_block) == 12);
KSV_ABI_CHECK(offsetof(local_block_4512_entry, field16) == 16);
KSV_ABI_CHECK(offsetof(local_block_4512_entry, field20) == 20);
KSV_ABI_CHECK(offsetof(local_block_4512_entry, data_block_header) == 24);
KSV_ABI_CHECK(sizeof(((local_block_4512_entry*)0)->data_block_header) == 6);
KSV_ABI_CHECK(offsetof(local_block_4512_entry, field36) == 36);
KSV_ABI_CHECK(offsetof(local_block_4512_entry, field37) == 37);
KSV_ABI_CHECK(sizeof(local_block_4512) == 216);
KSV_ABI_CHECK(offsetof(local_block_4512, block_length) == 2);
KSV_ABI_CHECK(offsetof(local_block_4512, field4) == 4);
KSV_ABI_CHECK(offsetof(local_block_4512, field8) == 8);
KSV_ABI_CHECK(offsetof(local_block_4512, octets10) == 10);
KSV_ABI_CHECK(sizeof(((local_block_4512*)0)->octets10) == 22);
KSV_ABI_CHECK(offsetof(local_block_4512, entry_count) == 32);
KSV_ABI_CHECK(offsetof(local_block_4512, entries) == 36);
KSV_ABI_CHECK(offsetof(local_block_4512, entries[3]) == 36 + 40 * 3);
KSV_ABI_CHECK(offsetof(local_block_4512, field196) == 196);
KSV_ABI_CHECK(offsetof(local_block_4512, field198) == 198);
KSV_ABI_CHECK(offsetof(local_block_4512, field200) == 200);
KSV_ABI_CHECK(offsetof(local_block_4512, field204) == 204);
KSV_ABI_CHECK(sizeof(((local_block_4512*)0)->field204) == 12);

/* 4499: up to eight uplink entries of 159 octets */
KSV_ABI_CHECK(sizeof(local_block_4499_entry) == 159);
KSV_ABI_CHECK(offsetof(local_block_4499_entry, coding) == 0);
KSV_ABI_CHECK(offsetof(local_block_4499_entry, radio_block) == 1);
KSV_ABI_CHECK(sizeof(((local_block_4499_entry*)0)->radio_block) == 23);
KSV_ABI_CHECK(offsetof(local_block_4499_entry, octets76) == 76);
KSV_ABI_CHECK(sizeof(((local_block_4499_entry*)0)->octets76) == 72);
KSV_ABI_CHECK(offsetof(local_block_4499_entry, field148) == 148);
KSV_ABI_CHECK(offsetof(local_block_4499_entry, field150) == 150);
KSV_ABI_CHECK(offsetof(local_block_4499_entry, data_block_header) == 151);
KSV_ABI_CHECK(offsetof(local_block_4499_entry, field157) == 157);
KSV_ABI_CHECK(offsetof(local_block_4499_entry, field158) == 158);
KSV_ABI_CHECK(sizeof(local_block_4499) == 1288);
KSV_ABI_CHECK(offsetof(local_block_4499, block_length) == 2);
KSV_ABI_CHECK(offsetof(local_block_4499, field4) == 4);
KSV_ABI_CHECK(offsetof(local_block_4499, field5) == 5);
KSV_ABI_CHECK(offsetof(local_block_4499, field6) == 6);
KSV_ABI_CHECK(offsetof(local_block_4499, field8) == 8);
KSV_ABI_CHECK(offsetof(local_block_4499, entry_count) == 12);
KSV_ABI_CHECK(offsetof(local_block_4499, entries) == 14);
KSV_ABI_CHECK(offsetof(local_block_4499, entries[7]) == 14 + 159 * 7);

/* 4855: up to four entries of 20 octets */
KSV_ABI_CHECK(sizeof(local_block_4855_entry) == 20);
KSV_ABI_CHECK(offsetof(local_block_4855_entry, field0) == 0);
KSV_ABI_CHECK(offsetof(local_block_4855_entry, field4) == 4);
KSV_ABI_CHECK(offsetof(local_block_4855_entry, field8) == 8);
KSV_ABI_CHECK(offsetof(local_block_4855_entry, field12) == 12);
KSV_ABI_CHECK(sizeof(local_block_4855) == 88);
KSV_ABI_CHECK(offsetof(local_block_4855, entry_count) == 4);
KSV_ABI_CHECK(offsetof(local_block_4855, entries) == 8);
KSV_ABI_CHECK(offsetof(local_block_4855, entries[3]) == 8 + 20 * 3);

/* 4856 */
KSV_ABI_CHECK(sizeof(local_block_4856) == 40);
KSV_ABI_CHECK(offsetof(local_block_4856, field4) == 4);

/* 4857: up to eight entries of 20 octets */
KSV_ABI_CHECK(sizeof(local_block_4857_entry) == 20);
KSV_ABI_CHECK(offsetof(local_block_4857_entry, coding) == 0);
KSV_ABI_CHECK(offsetof(local_block_4857_entry, data_block_header) == 12);
KSV_ABI_CHECK(sizeof(((local_block_4857_entry*)0)->data_block_header) == 6);
KSV_ABI_CHECK(offsetof(local_block_4857_entry, field18) == 18);
KSV_ABI_CHECK(offsetof(local_block_4857_entry, field19) == 19);
KSV_ABI_CHECK(sizeof(local_block_4857) == 176);
KSV_ABI_CHECK(offsetof(local_block_4857, field4) == 4);
KSV_ABI_CHECK(offsetof(local_block_4857, entry_count) == 8);
KSV_ABI_CHECK(offsetof(local_block_4857, entries) == 12);
KSV_ABI_CHECK(offsetof(local_block_4857, entries[7]) == 12 + 20 * 7);

#endif
