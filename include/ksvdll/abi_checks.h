/* Compile-time checks of every size and offset of the input blocks that the
 * host shares with ksvdll, for the ILP32 little-endian ABI the library ships
 * for. Included by the library and by its tests; compiles as C and as C++. */
#ifndef KSVDLL_ABI_CHECKS_H
#define KSVDLL_ABI_CHECKS_H

#include <stddef.h>
#include <stdint.h>

#include "ksvdll/buffers.h"
#include "ksvdll/local_results.h"

#ifdef __cplusplus
/* Turns each layout assumption into a compile-time assertion, so a changed member, type or packing
   setting stops the build instead of shifting data between host and library. The checks go block
   by block: total size, member offsets, then the lengths of embedded arrays. For arrays of
   entries, the offset of the last element also proves the stride. Input blocks come first, then
   the result blocks built from them, then the packed parameter blocks. A layout change has to be
   made in the struct and in its checks together. */
#define KSV_ABI_CHECK(cond) static_assert(cond, #cond)
#else
/* C spells the assertion _Static_assert, from C11 on. As in the C++ form, #cond makes the failing
   condition itself the error message. */
#define KSV_ABI_CHECK(cond) _Static_assert(cond, #cond)
#endif

/* local_block_4512_entry holds a real pointer at offset 12 with field16 right behind it at 16.
   With 8-octet pointers these offsets would move, so a 64-bit build stops here. */
KSV_ABI_CHECK(sizeof(void*) == 4);
KSV_ABI_CHECK(sizeof(uint32_t) == 4 && sizeof(uint16_t) == 2);

/* peer_buffer, normal form */
KSV_ABI_CHECK(sizeof(peer_buffer) == 8);
/* Four 16-bit members fill octets 0 to 7 without a gap. peer_pdu_locate depends on this: it adds a
   literal 8, then head_room, to reach the PDU. */
KSV_ABI_CHECK(offsetof(peer_buffer, pdu_length) == 0);
KSV_ABI_CHECK(offsetof(peer_buffer, reserved) == 2);
KSV_ABI_CHECK(offsetof(peer_buffer, head_room) == 4);
KSV_ABI_CHECK(offsetof(peer_buffer, tail_room) == 6);

/* peer_buffer, raw downlink RLC/MAC form: the tag ends at 62 */
KSV_ABI_CHECK(offsetof(peer_buffer_raw, pdu_length) == 0);
KSV_ABI_CHECK(offsetof(peer_buffer_raw, reserved) == 2);
/* These are the octets that head_room and tail_room take in the normal form, so the form must be
   known before either is read. */
KSV_ABI_CHECK(offsetof(peer_buffer_raw, tag_span) == 4);
KSV_ABI_CHECK(offsetof(peer_buffer_raw, raw_length) == 8);
/* tag_span is counted from this offset, not from the end of the struct. */
KSV_ABI_CHECK(offsetof(peer_buffer_raw, raw_mac_tag) == 12);
/* 12 + 50 = 62, but the 32-bit members round the struct itself up to 64, so
   sizeof(peer_buffer_raw) is not the end of the tag. The null pointer is never followed, since
   sizeof does not evaluate its operand. */
KSV_ABI_CHECK(sizeof(((peer_buffer_raw*)0)->raw_mac_tag) == 50);
/* The literal has 49 characters and sizeof counts the terminating zero too, which makes 50. A
   reworded tag needs a new size constant. */
KSV_ABI_CHECK(sizeof(KSV_RAW_MAC_TAG) == KSV_RAW_MAC_TAG_SIZE);

/* the two fields every local parameter block starts with */
KSV_ABI_CHECK(sizeof(local_block_header) == 4);
KSV_ABI_CHECK(offsetof(local_block_header, first_octet) == 0);
/* The blocks repeat these members instead of embedding the header, so each one has its own check
   that block_length stays at 2. */
KSV_ABI_CHECK(offsetof(local_block_header, block_length) == 2);

/* 4115: one radio block */
KSV_ABI_CHECK(sizeof(local_block_4115) == 44);
KSV_ABI_CHECK(offsetof(local_block_4115, first_octet) == 0);
KSV_ABI_CHECK(offsetof(local_block_4115, block_length) == 2);
KSV_ABI_CHECK(offsetof(local_block_4115, field4) == 4);
KSV_ABI_CHECK(offsetof(local_block_4115, field5) == 5);
/* reserved6 fills octets 6 and 7, which puts this 32-bit field on its boundary without hidden
   padding. */
KSV_ABI_CHECK(offsetof(local_block_4115, field8) == 8);
KSV_ABI_CHECK(offsetof(local_block_4115, field12) == 12);
KSV_ABI_CHECK(offsetof(local_block_4115, channel_kind) == 14);
/* An odd offset is fine for an octet array. The block ends at 15 + 23 = 38, already even for the
   16-bit field38. */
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
/* This is an address in the host's memory and not the octets themselves, unlike the embedded array
   of 4115. It may be null. */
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
/* The last entry starts at 36 + 120 = 156 and ends at 196, exactly where field196 follows. */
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
/* Entries start at 14 + 159 * k, so this field falls on 162 in entry 0 but on 321 in entry 1. That
   is why it is declared as two octets and not as a uint16_t. */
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
/* 14 + 1113 = 1127. The eighth entry ends at 1286, and two reserved octets bring the block to
   1288, a multiple of four as field8 requires. */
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
/* 8 + 60 = 68, and 20 more octets give the full size of 88. */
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
/* 12 + 140 = 152, so the entries end at 172. The remaining four octets up to 176 are the declared
   reserved172, not padding from the compiler. */
KSV_ABI_CHECK(offsetof(local_block_4857, entries[7]) == 12 + 20 * 7);

/* 18145: the result of 4115 */
KSV_ABI_CHECK(sizeof(local_result) == 488);
KSV_ABI_CHECK(offsetof(local_result, first_octet) == 0);
KSV_ABI_CHECK(offsetof(local_result, block_length) == 2);
KSV_ABI_CHECK(offsetof(local_result, field4) == 4);
KSV_ABI_CHECK(offsetof(local_result, field5) == 5);
KSV_ABI_CHECK(offsetof(local_result, field8) == 8);
KSV_ABI_CHECK(offsetof(local_result, field12) == 12);
KSV_ABI_CHECK(offsetof(local_result, channel_kind) == 14);
/* Up to channel_kind the offsets equal those of 4115. From here on they differ, because
   structure_id and message stand in place of the radio block. */
KSV_ABI_CHECK(offsetof(local_result, structure_id) == 16);
KSV_ABI_CHECK(offsetof(local_result, message) == 20);
KSV_ABI_CHECK(sizeof(((local_result*)0)->message) == 464);
/* The name keeps the offset from the input block, 38, while the field now follows the message at
   20 + 464 = 484. */
KSV_ABI_CHECK(offsetof(local_result, field38) == 484);
KSV_ABI_CHECK(offsetof(local_result, field40) == 486);

/* 18146: the result of 4512, four entries of 580 octets */
KSV_ABI_CHECK(sizeof(block_list_entry) == 580);
KSV_ABI_CHECK(offsetof(block_list_entry, field0) == 0);
KSV_ABI_CHECK(offsetof(block_list_entry, coding) == 1);
KSV_ABI_CHECK(offsetof(block_list_entry, field2) == 2);
/* The input entry has field4 at 4 and field8 at 8, here they are at 3 and 6. Entries therefore
   have to be filled member by member, as a block copy would misplace them. */
KSV_ABI_CHECK(offsetof(block_list_entry, field4) == 3);
KSV_ABI_CHECK(offsetof(block_list_entry, field8) == 6);
KSV_ABI_CHECK(offsetof(block_list_entry, structure_id) == 8);
KSV_ABI_CHECK(offsetof(block_list_entry, message) == 12);
KSV_ABI_CHECK(sizeof(((block_list_entry*)0)->message) == 464);
KSV_ABI_CHECK(offsetof(block_list_entry, field16) == 476);
KSV_ABI_CHECK(offsetof(block_list_entry, field20) == 480);
KSV_ABI_CHECK(offsetof(block_list_entry, header_kind) == 484);
KSV_ABI_CHECK(offsetof(block_list_entry, data_block_header) == 488);
KSV_ABI_CHECK(sizeof(((block_list_entry*)0)->data_block_header) == 87);
KSV_ABI_CHECK(offsetof(block_list_entry, field36) == 575);
KSV_ABI_CHECK(offsetof(block_list_entry, field37) == 576);
KSV_ABI_CHECK(sizeof(block_list_result) == 2380);
KSV_ABI_CHECK(offsetof(block_list_result, first_octet) == 0);
KSV_ABI_CHECK(offsetof(block_list_result, block_length) == 2);
KSV_ABI_CHECK(offsetof(block_list_result, field4) == 4);
KSV_ABI_CHECK(offsetof(block_list_result, field8) == 8);
KSV_ABI_CHECK(offsetof(block_list_result, octets10) == 10);
KSV_ABI_CHECK(sizeof(((block_list_result*)0)->octets10) == 22);
KSV_ABI_CHECK(offsetof(block_list_result, entry_count) == 32);
KSV_ABI_CHECK(offsetof(block_list_result, entries) == 36);
KSV_ABI_CHECK(offsetof(block_list_result, entries[3]) == 36 + 580 * 3);
/* Each entry is 540 octets larger than its input entry, so the tail moves by 4 * 540 = 2160: 196
   becomes 2356, and the fields after it shift by the same amount. */
KSV_ABI_CHECK(offsetof(block_list_result, field196) == 2356);
KSV_ABI_CHECK(offsetof(block_list_result, field198) == 2358);
KSV_ABI_CHECK(offsetof(block_list_result, field200) == 2360);
KSV_ABI_CHECK(offsetof(block_list_result, field204) == 2364);
/* This array ends at 2364 + 12 = 2376, four octets before the end of the struct. */
KSV_ABI_CHECK(sizeof(((block_list_result*)0)->field204) == 12);

/* mirror entries of 18147 and 18150 */
KSV_ABI_CHECK(sizeof(mirror_entry) == 568);
KSV_ABI_CHECK(offsetof(mirror_entry, coding) == 0);
KSV_ABI_CHECK(offsetof(mirror_entry, structure_id) == 4);
KSV_ABI_CHECK(offsetof(mirror_entry, message) == 8);
KSV_ABI_CHECK(sizeof(((mirror_entry*)0)->message) == 236);
/* The message ends at 8 + 236 = 244, yet this member starts at 472, so the two are not adjacent. */
KSV_ABI_CHECK(offsetof(mirror_entry, octets76) == 472);
KSV_ABI_CHECK(sizeof(((mirror_entry*)0)->octets76) == 72);
KSV_ABI_CHECK(offsetof(mirror_entry, field148) == 544);
KSV_ABI_CHECK(offsetof(mirror_entry, field150) == 546);
KSV_ABI_CHECK(offsetof(mirror_entry, header_kind) == 548);
KSV_ABI_CHECK(offsetof(mirror_entry, data_block_header) == 552);
KSV_ABI_CHECK(sizeof(((mirror_entry*)0)->data_block_header) == 12);
KSV_ABI_CHECK(offsetof(mirror_entry, copied_octets) == 564);

/* 18147 (4857), 18148 (4856), 18149 (4855), 18150 (4499) */
KSV_ABI_CHECK(sizeof(mirror_result_4857) == 4552);
KSV_ABI_CHECK(offsetof(mirror_result_4857, block_length) == 2);
KSV_ABI_CHECK(offsetof(mirror_result_4857, field4) == 4);
/* The count sits at 5 here but at 8 in the input block. */
KSV_ABI_CHECK(offsetof(mirror_result_4857, entry_count) == 5);
KSV_ABI_CHECK(offsetof(mirror_result_4857, entries) == 8);
KSV_ABI_CHECK(offsetof(mirror_result_4857, entries[7]) == 8 + 568 * 7);
KSV_ABI_CHECK(sizeof(mirror_result_4856) == 1896);
KSV_ABI_CHECK(offsetof(mirror_result_4856, block_length) == 2);
KSV_ABI_CHECK(offsetof(mirror_result_4856, field4) == 4);
KSV_ABI_CHECK(sizeof(mirror_entry_4855) == 476);
KSV_ABI_CHECK(offsetof(mirror_entry_4855, field0) == 0);
KSV_ABI_CHECK(offsetof(mirror_entry_4855, field4) == 4);
/* Closer together than in the input entry, where field8 is at 8 and field12 at 12. */
KSV_ABI_CHECK(offsetof(mirror_entry_4855, field8) == 5);
KSV_ABI_CHECK(offsetof(mirror_entry_4855, field12) == 6);
KSV_ABI_CHECK(sizeof(mirror_result_4855) == 1912);
KSV_ABI_CHECK(offsetof(mirror_result_4855, block_length) == 2);
KSV_ABI_CHECK(offsetof(mirror_result_4855, entry_count) == 4);
KSV_ABI_CHECK(offsetof(mirror_result_4855, entries) == 8);
KSV_ABI_CHECK(offsetof(mirror_result_4855, entries[3]) == 8 + 476 * 3);
KSV_ABI_CHECK(sizeof(mirror_result_4499) == 4560);
KSV_ABI_CHECK(offsetof(mirror_result_4499, block_length) == 2);
KSV_ABI_CHECK(offsetof(mirror_result_4499, field4) == 4);
KSV_ABI_CHECK(offsetof(mirror_result_4499, field5) == 5);
KSV_ABI_CHECK(offsetof(mirror_result_4499, field6) == 6);
KSV_ABI_CHECK(offsetof(mirror_result_4499, field8) == 8);
KSV_ABI_CHECK(offsetof(mirror_result_4499, entry_count) == 12);
/* The input block has its entries at 14. Starting at 16 with a stride of 568 keeps every entry on
   a multiple of four. */
KSV_ABI_CHECK(offsetof(mirror_result_4499, entries) == 16);
KSV_ABI_CHECK(offsetof(mirror_result_4499, entries[7]) == 16 + 568 * 7);

/* the parameter blocks struct_pack writes for 18145 and 18146 */
KSV_ABI_CHECK(sizeof(local_result_parameter_block) == 56);
KSV_ABI_CHECK(offsetof(local_result_parameter_block, first_octet) == 0);
KSV_ABI_CHECK(offsetof(local_result_parameter_block, block_length) == 2);
KSV_ABI_CHECK(offsetof(local_result_parameter_block, field4) == 4);
/* From field4 to channel_kind the members are spaced four octets apart, so the offsets of
   local_result do not apply to this block. */
KSV_ABI_CHECK(offsetof(local_result_parameter_block, field5) == 8);
KSV_ABI_CHECK(offsetof(local_result_parameter_block, field8) == 12);
KSV_ABI_CHECK(offsetof(local_result_parameter_block, field12) == 16);
KSV_ABI_CHECK(offsetof(local_result_parameter_block, channel_kind) == 20);
KSV_ABI_CHECK(offsetof(local_result_parameter_block, radio_block) == 24);
KSV_ABI_CHECK(sizeof(((local_result_parameter_block*)0)->radio_block) == 23);
/* The radio block ends at 24 + 23 = 47, and one octet is skipped to reach 48. */
KSV_ABI_CHECK(offsetof(local_result_parameter_block, field38) == 48);
/* Only the total is checked here. It is four octets more than the 216 of local_block_4512. */
KSV_ABI_CHECK(sizeof(block_list_parameter_block) == 220);

#endif
