// Every CSN.1 layout that holds addresses, as the 32-bit hosts see it. The
// sizes and offsets that do not depend on the address width are checked
// next to their types.
#include <cstddef>
#include <cstdint>

#include "interfaces/asn/rr/src/csn_assignment_elements.h"
#include "interfaces/asn/rr/src/csn_common.h"
#include "interfaces/asn/rr/src/csn_downlink_assignment_messages.h"
#include "interfaces/asn/rr/src/csn_downlink_messages.h"
#include "interfaces/asn/rr/src/csn_downlink_neighbour_messages.h"
#include "interfaces/asn/rr/src/csn_packet_system_information.h"
#include "interfaces/asn/rr/src/csn_psi_elements.h"
#include "interfaces/asn/rr/src/csn_neighbour_elements.h"
#include "interfaces/asn/rr/src/csn_rr_measurement_messages.h"
#include "interfaces/asn/rr/src/csn_types.h"

namespace ksv::csn {

#if UINTPTR_MAX == 0xFFFFFFFFu
// Run-time: the memory list header, its chunks, the named-value nodes.
static_assert(sizeof(csn_memory_list) == 88);
// These checks are compiled only where an address has 32 bits, and elsewhere the block is empty.
// The two last words of the header lie at 80 and 84, and 84 + 4 gives the asserted size of 88.
static_assert(offsetof(csn_memory_list, next_free) == 80);
static_assert(offsetof(csn_memory_list, block_end) == 84);
static_assert(sizeof(csn_memory_chunk) == 20);
static_assert(sizeof(csn_named_value) == 16);
static_assert(offsetof(csn_named_value, bitLength) == 8);

// Bit strings, octet strings and lists: a 16-bit count, the address at 4.
static_assert(sizeof(csn_bit_string) == 8 && offsetof(csn_bit_string, data) == 4);
// The count ends at 2 and the address needs 4-byte alignment, so bytes 2 and 3 are padding. A
// small member placed before the count can use that gap, as in ma_bitmap_allocation below, where
// the count moves to 2 and the size stays 8.
static_assert(sizeof(csn_octet_string) == 8 && offsetof(csn_octet_string, data) == 4);
static_assert(sizeof(csn_list<uint32_t>) == 8 && offsetof(csn_list<uint32_t>, items) == 4);

// Messages.
static_assert(sizeof(reject_address) == 12 && offsetof(reject_address, address) == 4);
// The address part runs from 4 to 16, which is the 12 bytes of reject_address. The wait flag is
// one 32-bit word at 16, and the tail from 20 is padded to a multiple of 4, giving 24.
static_assert(offsetof(reject_struct, reject_id) == 4 && offsetof(reject_struct, wait_present) == 16);
static_assert(offsetof(reject_struct, wait) == 20 && sizeof(reject_struct) == 24);
static_assert(sizeof(iu_mode_reject) == 8 && offsetof(iu_mode_reject, rb_id_count) == 2);
static_assert(sizeof(access_reject_release_5) == 20);
// The list takes 8 bytes, 4 to 12. release_5 has only the 4 bytes from 16 to 20, so it cannot be
// the 20-byte release 5 structure itself; the 20 bytes from 20 to 40 match that size.
static_assert(offsetof(access_reject_rest, additional_rejects) == 4);
static_assert(offsetof(access_reject_rest, additions_present) == 12);
static_assert(offsetof(access_reject_rest, release_5) == 16 && offsetof(access_reject_rest, additions) == 20);
static_assert(sizeof(access_reject_rest) == 40);
static_assert(has_downlink_head<packet_access_reject>);
// The common head ends at 22, and the next multiple of 4 is 24. From there 24 + 24 (reject_struct)
// = 48 and 48 + 40 (access_reject_rest) = 88, so a change of either inner size breaks these checks
// too.
static_assert(offsetof(packet_access_reject, reject) == 24 && offsetof(packet_access_reject, rest) == 48);
static_assert(sizeof(packet_access_reject) == 88);
static_assert(offsetof(packet_polling_request, additions) == 44 && sizeof(packet_polling_request) == 52);

// Assignment elements.
static_assert(sizeof(rfl_number_list) == 12 && offsetof(rfl_number_list, next) == 8);
// A chained link: 8 bytes of own content, then the address of the next link at 8.
static_assert(sizeof(arfcn_index_list) == 12 && offsetof(arfcn_index_list, next) == 8);
static_assert(offsetof(ma_bitmap_allocation, ma_bitmap_bits) == 2 && offsetof(ma_bitmap_allocation, ma_bitmap) == 4);
// Both forms of the allocation have 8 bytes. That is why u in gprs_mobile_allocation, which starts
// at 16, ends at 24 whichever form is in use.
static_assert(sizeof(ma_bitmap_allocation) == 8 && sizeof(arfcn_index_allocation) == 8);
static_assert(offsetof(gprs_mobile_allocation, rfl_list) == 8);
static_assert(offsetof(gprs_mobile_allocation, allocation) == 12 && offsetof(gprs_mobile_allocation, u) == 16);
static_assert(sizeof(gprs_mobile_allocation) == 24);
// 4 + 24 (gprs_mobile_allocation) = 28.
static_assert(offsetof(direct_encoding_1, mobile_allocation) == 4 && sizeof(direct_encoding_1) == 28);
static_assert(offsetof(direct_encoding_2, ma_frequency_list_octets) == 4);
// The octet count sits at 4 and its address at 8, since an address cannot start at 6. The whole is
// 12 bytes, smaller than direct_encoding_1.
static_assert(offsetof(direct_encoding_2, ma_frequency_list_contents) == 8 && sizeof(direct_encoding_2) == 12);
static_assert(offsetof(frequency_parameters, encoding) == 4 && offsetof(frequency_parameters, u) == 8);
// The union starts at 8 and is as large as its largest member: 8 + 28 (direct_encoding_1) = 36.
// This 36 returns in the assignment messages below wherever frequency parameters are embedded.
static_assert(sizeof(frequency_parameters) == 36);
static_assert(offsetof(compact_reduced_ma, reduced_ma_bitmap_bits) == 2);
// The address ends at 8 and maio_2 starts at 12, which leaves one 32-bit word between them. maio_2
// and its padding then fill the last 4 bytes.
static_assert(offsetof(compact_reduced_ma, reduced_ma_bitmap) == 4 && offsetof(compact_reduced_ma, maio_2) == 12);
static_assert(sizeof(compact_reduced_ma) == 16);
static_assert(offsetof(ack_nack_description, received_block_bitmap_bits) == 2);
static_assert(offsetof(ack_nack_description, received_block_bitmap) == 4 && sizeof(ack_nack_description) == 8);
static_assert(sizeof(egprs_compressed_bitmap) == 8);
static_assert(offsetof(egprs_ack_nack_description, starting_sequence_number) == 4);
// The compressed bitmap takes 8 bytes, 12 to 20. One word remains before the address of the
// uncompressed bitmap at 24, and 24 + 4 = 28.
static_assert(offsetof(egprs_ack_nack_description, compressed) == 12);
static_assert(offsetof(egprs_ack_nack_description, uncompressed_received_block_bitmap) == 24);
static_assert(sizeof(egprs_ack_nack_description) == 28 && sizeof(egprs_ack_nack_with_length) == 32);
// The union is at 4 and must hold the larger form, the one with the length: 4 + 32 = 36.
static_assert(offsetof(egprs_ack_nack, u) == 4 && sizeof(egprs_ack_nack) == 36);

// Radio resource messages from the mobile.
static_assert(sizeof(mobile_identity) == 12 && offsetof(mobile_identity, identity_rest) == 4);
// The identifier at 36 is followed by padding, if it is narrower than a word, so that the size is
// a multiple of 4.
static_assert(offsetof(paging_response, additional_update_iei) == 36 && sizeof(paging_response) == 40);
static_assert(sizeof(optional_reporting_quantity) == 8);
static_assert(offsetof(e_utran_measurement_report, measurement_count) == 2);
static_assert(offsetof(e_utran_measurement_report, measurements) == 4 && sizeof(e_utran_measurement_report) == 8);
static_assert(offsetof(emr_additions_rel_8, reporting_quantity_count) == 2);
static_assert(offsetof(emr_additions_rel_8, reporting_quantities) == 4);
static_assert(offsetof(emr_additions_rel_8, e_utran_report_present) == 8);
// The presence word at 8 is followed by the 8-byte report at 12, which makes 12 + 8 = 20.
static_assert(offsetof(emr_additions_rel_8, e_utran_report) == 12 && sizeof(emr_additions_rel_8) == 20);
static_assert(offsetof(enhanced_measurement_report, invalid_bsic) == 20);
static_assert(offsetof(enhanced_measurement_report, bitmap_present) == 24);
static_assert(offsetof(enhanced_measurement_report, bitmap) == 28);
static_assert(offsetof(enhanced_measurement_report, additions_rel_8) == 36);
// The word at 36 tells whether the release 8 part is there, and the part itself follows at 40: 40
// + 20 (emr_additions_rel_8) = 60. The bitmap before it takes 8 bytes, 28 to 36.
static_assert(offsetof(enhanced_measurement_report, rel_8) == 40 && sizeof(enhanced_measurement_report) == 60);
static_assert(sizeof(rtd6_description) == 24 && sizeof(mi_real_time_difference_description) == 56);
static_assert(offsetof(bsic_description, remaining) == 12 && sizeof(bsic_description) == 16);
static_assert(sizeof(mi_neighbour_cell_description_3g) == 72 && sizeof(mi_measurement_parameters_3g) == 52);
static_assert(sizeof(e_utran_measurement_parameters) == 60 && sizeof(mi_e_utran_neighbour_cells) == 16);
// This 100-byte structure is embedded in mi_additions_rel_8 at 28, so it ends at 128 there, 16
// bytes before rel_9 at 144.
static_assert(offsetof(mi_e_utran_parameters, neighbour_cell_count) == 68 && sizeof(mi_e_utran_parameters) == 100);
static_assert(offsetof(mi_additions_rel_8, e_utran_parameters) == 28 && offsetof(mi_additions_rel_8, rel_9) == 144);
static_assert(sizeof(mi_additions_rel_8) == 152 && sizeof(csg_pci_split) == 28);
// The release 5 additions have 40 bytes and the release 8 additions 152, so the later release
// cannot lie inside the earlier one.
static_assert(offsetof(mi_additions_rel_7, rel_8) == 20 && sizeof(mi_additions_rel_5) == 40);
static_assert(offsetof(measurement_information, bsic_present) == 72);
static_assert(offsetof(measurement_information, measurement_parameters) == 108);
static_assert(offsetof(measurement_information, extension_length) == 168);
// 176 + 72 (mi_neighbour_cell_description_3g) = 248, and one word later the 3G measurement
// parameters start at 252. In the same way 252 + 52 = 304 and rel_5 follows a word later at 308.
static_assert(offsetof(measurement_information, neighbour_cells_3g) == 176);
static_assert(offsetof(measurement_information, measurement_parameters_3g) == 252);
static_assert(offsetof(measurement_information, rel_5) == 308);
// An upper bound, not an exact size: the structure may grow until it reaches
// measurement_information_size, while the offsets above stay fixed.
static_assert(sizeof(measurement_information) <= measurement_information_size);

// Packet system information elements.
static_assert(offsetof(lsa_parameters, lsa_id_information_count) == 2);
// The count is at 2, behind smaller members, and the items' address at 4 ends the structure at 8.
static_assert(offsetof(lsa_parameters, lsa_id_information_items) == 4 && sizeof(lsa_parameters) == 8);
static_assert(offsetof(non_gsm_message, container_count) == 2 && offsetof(non_gsm_message, container) == 4);
static_assert(sizeof(non_gsm_message) == 8);

// Assignment and control messages.
static_assert(sizeof(kept_additions) == 12 && sizeof(access_technologies_request) == 12);
// 4 + 8 (page_mobile_identity) = 12. The same 12 is where channel_needed starts in
// page_for_rr_connection, directly after the identity.
static_assert(sizeof(page_mobile_identity) == 8 && sizeof(page_identity) == 12);
static_assert(offsetof(page_for_rr_connection, channel_needed) == 12);
static_assert(offsetof(page_for_rr_connection, emlpp_priority) == 20 && sizeof(repeated_page_info) == 28);
static_assert(has_downlink_head<packet_paging_request>);
static_assert(offsetof(packet_paging_request, nln_ppch_present) == 32);
// The flag at 40 is followed by the pages from 44. A count and an address take 8 bytes, to 52, and
// the remaining 12 equal the size of kept_additions.
static_assert(offsetof(packet_paging_request, pages_present) == 40 && offsetof(packet_paging_request, pages) == 44);
static_assert(sizeof(packet_paging_request) == 64);
static_assert(has_downlink_head<packet_power_control_timing_advance>);
static_assert(offsetof(packet_power_control_timing_advance, addressing) == 24);
static_assert(offsetof(packet_power_control_timing_advance, global_power_control) == 40);
static_assert(offsetof(packet_power_control_timing_advance, parameters) == 48);
static_assert(offsetof(packet_power_control_timing_advance, u) == 52);
// 92 bytes lie between u at 52 and this member. 12 bytes follow from 144 to the end at 156.
static_assert(offsetof(packet_power_control_timing_advance, release_99) == 144);
static_assert(sizeof(packet_power_control_timing_advance) == 156);
static_assert(sizeof(uplink_ack_nack_rel_5) == 28 && sizeof(uplink_ack_nack_r99) == 40);
static_assert(offsetof(uplink_ack_nack_gprs, ack_nack) == 4 && offsetof(uplink_ack_nack_gprs, power_control) == 44);
// The word at 120 is the presence flag and the part starts behind it: 120 + 4 + 40
// (uplink_ack_nack_r99) = 164. The same sum of flag and part recurs in the assignment messages.
static_assert(offsetof(uplink_ack_nack_gprs, release_99) == 120 && sizeof(uplink_ack_nack_gprs) == 164);
static_assert(sizeof(egprs_uplink_ack_nack_rel_5) == 32);
// ack_nack has 40 bytes up to rest at 168. The tail is again a flag and its part: 168 + 4 + 32
// (egprs_uplink_ack_nack_rel_5) = 204.
static_assert(offsetof(uplink_ack_nack_egprs, ack_nack) == 128 && offsetof(uplink_ack_nack_egprs, rest) == 168);
static_assert(sizeof(uplink_ack_nack_egprs) == 204);
static_assert(has_downlink_head<packet_uplink_ack_nack>);
// uplink_tfi is a small member and fits directly behind the head at 22, without padding. The union
// at 28 takes the larger EGPRS form: 28 + 204 = 232.
static_assert(offsetof(packet_uplink_ack_nack, uplink_tfi) == 22 && offsetof(packet_uplink_ack_nack, u) == 28);
static_assert(sizeof(packet_uplink_ack_nack) == 232);
static_assert(sizeof(uplink_assignment_rel_6) == 28 && sizeof(uplink_assignment_rel_5) == 48);
static_assert(sizeof(uplink_assignment_r99) == 60);
// The frequency parameters fill the gap exactly: 24 + 36 = 60.
static_assert(offsetof(uplink_assignment_gprs, frequency) == 24 && offsetof(uplink_assignment_gprs, allocation) == 60);
// 168 + 4 + 60 (uplink_assignment_r99) = 232.
static_assert(offsetof(uplink_assignment_gprs, release_99) == 168 && sizeof(uplink_assignment_gprs) == 232);
static_assert(offsetof(uplink_assignment_egprs, access_technologies) == 36);
static_assert(offsetof(uplink_assignment_egprs, timing_advance) == 60);
static_assert(offsetof(uplink_assignment_egprs, frequency) == 88);
// 88 + 36 (frequency_parameters) = 124, so the allocation follows without a gap.
static_assert(offsetof(uplink_assignment_egprs, allocation) == 124 && sizeof(uplink_assignment_egprs_rel_5) == 28);
// 232 + 4 + 28 (uplink_assignment_egprs_rel_5) = 264. The escape form below adds one word in
// front, which gives 268.
static_assert(offsetof(uplink_assignment_egprs, release_5) == 232 && sizeof(uplink_assignment_egprs) == 264);
static_assert(sizeof(uplink_assignment_escape) == 268);
static_assert(has_downlink_head<packet_uplink_assignment>);
static_assert(offsetof(packet_uplink_assignment, persistence_level) == 28);
static_assert(offsetof(packet_uplink_assignment, addressing) == 32 && offsetof(packet_uplink_assignment, escape) == 44);
// The union is sized by the escape form and not by the 232-byte GPRS form: 48 + 268 = 316.
static_assert(offsetof(packet_uplink_assignment, u) == 48 && sizeof(packet_uplink_assignment) == 316);
static_assert(sizeof(downlink_assignment_rel_7) == 20 && sizeof(downlink_assignment_rel_6) == 32);
static_assert(sizeof(downlink_assignment_rel_5) == 68);
static_assert(sizeof(downlink_assignment_r99) == 116);
// 132 + 4 + 116 (downlink_assignment_r99) = 252. With rest at 32 in the GPRS form this gives 32 +
// 252 = 284, and with u at 48 the message has 48 + 284 = 332 bytes. A word added to the release 99
// part moves all three sizes.
static_assert(offsetof(downlink_assignment_rest, release_99) == 132 && sizeof(downlink_assignment_rest) == 252);
static_assert(offsetof(downlink_assignment_gprs, rest) == 32 && sizeof(downlink_assignment_gprs) == 284);
static_assert(has_downlink_head<packet_downlink_assignment>);
static_assert(offsetof(packet_downlink_assignment, escape) == 44 && offsetof(packet_downlink_assignment, u) == 48);
static_assert(sizeof(packet_downlink_assignment) == 332);
static_assert(sizeof(timeslot_reconfigure_rel_5) == 28 && sizeof(timeslot_reconfigure_r99) == 40);
static_assert(offsetof(timeslot_reconfigure_gprs, dynamic) == 88);
// 184 + 4 + 40 (timeslot_reconfigure_r99) = 228. The stretch from dynamic to the release part is
// 96 bytes here, 88 to 184, and also in the EGPRS form, 128 to 224.
static_assert(offsetof(timeslot_reconfigure_gprs, release_99) == 184 && sizeof(timeslot_reconfigure_gprs) == 228);
static_assert(offsetof(timeslot_reconfigure_egprs, dynamic) == 128);
// 224 + 4 + 28 (timeslot_reconfigure_rel_5) = 256.
static_assert(offsetof(timeslot_reconfigure_egprs, release_5) == 224 && sizeof(timeslot_reconfigure_egprs) == 256);
static_assert(has_downlink_head<packet_timeslot_reconfigure>);
static_assert(offsetof(packet_timeslot_reconfigure, tfi) == 24 && offsetof(packet_timeslot_reconfigure, u) == 36);
// 260 bytes remain from u at 36, one word more than the 256-byte EGPRS form.
static_assert(sizeof(packet_timeslot_reconfigure) == 296);

// Packet system information messages.
static_assert(has_downlink_head<packet_system_information_4>);
// A small member takes the free bytes at 22 behind the head; psi4_count at 24 keeps its place
// whether or not they are used.
static_assert(offsetof(packet_system_information_4, psi4_change_mark) == 22);
static_assert(offsetof(packet_system_information_4, psi4_count) == 24);
static_assert(offsetof(packet_system_information_4, first_channel_group) == 28);
// The first channel group has the 8 bytes from 28 to 36 in the message itself. The further groups
// are held by address, with the count at 36 and the address at 40.
static_assert(offsetof(packet_system_information_4, channel_group_count) == 36);
static_assert(offsetof(packet_system_information_4, channel_groups) == 40);
static_assert(sizeof(packet_system_information_4) == 44);
static_assert(has_downlink_head<packet_system_information_6>);
static_assert(offsetof(packet_system_information_6, psi6_count) == 24);
static_assert(offsetof(packet_system_information_6, content_present) == 28);
static_assert(offsetof(packet_system_information_6, non_gsm_messages_present) == 32);
static_assert(offsetof(packet_system_information_6, non_gsm_messages) == 36);
static_assert(sizeof(packet_system_information_6) == 44);
// Two count-and-address pairs of 8 bytes each: the second count is at 8. Embedded at 28 in
// packet_system_information_15, they end at 28 + 16 = 44.
static_assert(sizeof(utran_frequency_list) == 16 && offsetof(utran_frequency_list, tdd_arfcn_count) == 8);
static_assert(has_downlink_head<packet_system_information_15>);
static_assert(offsetof(packet_system_information_15, utran_frequency_list_present) == 24);
static_assert(offsetof(packet_system_information_15, utran_frequencies) == 28);
static_assert(sizeof(packet_system_information_15) == 44);
static_assert(sizeof(gra_id_list) == 8 && offsetof(gra_id_list, gra_id_count) == 2);
static_assert(has_downlink_head<packet_system_information_16>);
static_assert(offsetof(packet_system_information_16, psi16_count) == 24);
static_assert(offsetof(packet_system_information_16, gra_ids) == 28);
// gra_ids takes 28 to 36. The two byte-sized members at 36 and 37 then fill the space before the
// 16-bit count at 38, so the address at 40 is aligned without padding.
static_assert(offsetof(packet_system_information_16, iu_mode_nmo_support) == 36);
static_assert(offsetof(packet_system_information_16, cn_domain_list) == 37);
static_assert(offsetof(packet_system_information_16, cn_domain_count) == 38);
static_assert(offsetof(packet_system_information_16, cn_domains) == 40);
static_assert(offsetof(packet_system_information_16, three_g_lac_present) == 44);
static_assert(offsetof(packet_system_information_16, three_g_lac) == 48);
static_assert(offsetof(packet_system_information_16, three_g_rac_present) == 52);
static_assert(offsetof(packet_system_information_16, three_g_rac) == 56);
static_assert(offsetof(packet_system_information_16, gra_and_cell_update_timer_present) == 60);
// Three pairs of a 32-bit flag and a value run from 44 to 68, 8 bytes each: 44 and 48, 52 and 56,
// 60 and 64. A narrow value is padded up to the next flag.
static_assert(offsetof(packet_system_information_16, gra_and_cell_update_timer) == 64);
static_assert(sizeof(packet_system_information_16) == 68);
static_assert(has_downlink_head<packet_system_information_1>);
static_assert(offsetof(packet_system_information_1, psi_count_hr_present) == 28);
static_assert(offsetof(packet_system_information_1, cell_options) == 36);
static_assert(offsetof(packet_system_information_1, prach_control) == 88);
static_assert(offsetof(packet_system_information_1, pccch_organization) == 104);
static_assert(offsetof(packet_system_information_1, global_power_control) == 108);
static_assert(offsetof(packet_system_information_1, psi_status_ind) == 114);
// release_99 is the one word before the part itself: 116 + 4 = 120, and 120 + 16 (psi1_release_99)
// = 136.
static_assert(offsetof(packet_system_information_1, release_99) == 116);
static_assert(offsetof(packet_system_information_1, additions) == 120);
static_assert(sizeof(psi1_release_99) == 16 && sizeof(packet_system_information_1) == 136);
static_assert(sizeof(reference_frequency) == 8 && sizeof(numbered_mobile_allocation) == 28);
static_assert(sizeof(pccch_description) == 16 && sizeof(compact_control_information) == 48);
static_assert(offsetof(psi2_content, non_gprs_options) == 16);
static_assert(offsetof(psi2_content, reference_frequency_count) == 44);
static_assert(offsetof(psi2_content, pccch_descriptions) == 72);
static_assert(offsetof(psi2_content, additions) == 80 && sizeof(psi2_content) == 140);
static_assert(has_downlink_head<packet_system_information_2>);
static_assert(offsetof(packet_system_information_2, content_present) == 28);
// The flag at 28 precedes the content, and 32 + 140 (psi2_content) = 172.
static_assert(offsetof(packet_system_information_2, content) == 32 && sizeof(packet_system_information_2) == 172);
static_assert(sizeof(neighbour_cell_params) == 64 && sizeof(compact_neighbour_cell_params) == 64);
static_assert(sizeof(iu_mode_only_neighbour_cell_params) == 60 && sizeof(iu_mode_neighbour_cells) == 8);
static_assert(sizeof(psi3_release_98) == 80 && sizeof(psi3_release_99) == 56 && sizeof(psi3_release_4) == 32);
static_assert(has_downlink_head<packet_system_information_3>);
static_assert(offsetof(packet_system_information_3, serving_cell) == 24);
static_assert(offsetof(packet_system_information_3, general_selection) == 36);
// neighbour_cells has a single word, 60 to 64, too small for the 64-byte neighbour_cell_params, so
// the cells cannot lie in the message itself.
static_assert(offsetof(packet_system_information_3, neighbour_cells) == 60);
static_assert(offsetof(packet_system_information_3, release_98) == 64);
// 68 + 80 (psi3_release_98) = 148, with its flag at 64.
static_assert(offsetof(packet_system_information_3, additions) == 68 && sizeof(packet_system_information_3) == 148);
static_assert(sizeof(ncp2_cells<ncp2_property>) == 12 && offsetof(ncp2_cells<ncp2_property>, cell_params_pointer) == 8);
static_assert(sizeof(ncp2_frequency_set<ncp2_property>) == 28 && sizeof(ncp2_params) == 16);
static_assert(sizeof(psi3_bis_content) == 80);
static_assert(has_downlink_head<packet_system_information_3_bis>);
static_assert(offsetof(packet_system_information_3_bis, content_present) == 28);
static_assert(offsetof(packet_system_information_3_bis, content) == 32);
// 32 + 80 (psi3_bis_content) = 112.
static_assert(sizeof(packet_system_information_3_bis) == 112);
static_assert(sizeof(cbch_channel_description) == 40 && sizeof(psi8_release_4) == 16);
static_assert(has_downlink_head<packet_system_information_8>);
static_assert(offsetof(packet_system_information_8, cbch) == 32);
static_assert(offsetof(packet_system_information_8, release_4) == 72);
// 32 + 40 (cbch_channel_description) = 72, where the release 4 flag sits, and 76 + 16
// (psi8_release_4) = 92.
static_assert(offsetof(packet_system_information_8, additions) == 76 && sizeof(packet_system_information_8) == 92);
static_assert(sizeof(si13_mobile_allocation) == 28 && sizeof(psi13_without_pbcch) == 64);
static_assert(has_downlink_head<packet_system_information_13>);
// 28 + 28 (si13_mobile_allocation) = 56, the place of pbcch_present. The union at 60 then spans 64
// bytes, the size of psi13_without_pbcch, up to 124.
static_assert(offsetof(packet_system_information_13, mobile_allocation) == 28);
static_assert(offsetof(packet_system_information_13, pbcch_present) == 56);
static_assert(offsetof(packet_system_information_13, pbcch) == 60);
static_assert(offsetof(packet_system_information_13, release_99) == 124);
static_assert(offsetof(packet_system_information_13, additions) == 128);
static_assert(sizeof(packet_system_information_13) == 164);
static_assert(offsetof(ccch_access_information, cell_options) == 40 && sizeof(ccch_access_information) == 120);
static_assert(sizeof(pbcch_description_2) == 52);
static_assert(offsetof(packet_system_information_14, pbcch_present) == 24);
// 28 + 120 (ccch_access_information) = 148. The 52-byte pbcch_description_2 is the smaller form
// and does not set the size.
static_assert(offsetof(packet_system_information_14, information) == 28 && sizeof(packet_system_information_14) == 148);

// Neighbour cell and measurement elements.
static_assert(sizeof(removed_frequencies) == 8 && offsetof(removed_frequencies, removed_freq_index) == 4);
static_assert(offsetof(added_frequency, bsic) == 8 && offsetof(added_frequency, cell_selection_params) == 16);
// The cell selection parameters start at 16 and can take 48 bytes, up to 64.
static_assert(sizeof(added_frequency) == 64);
static_assert(offsetof(add_frequency_list<frequency_diff_bits::length>, nr_of_frequencies) == 56);
// The number of frequencies at 56 and the address at 60 close the 64 bytes. The checks name one
// instance of the template, the one with frequency_diff_bits::length.
static_assert(offsetof(add_frequency_list<frequency_diff_bits::length>, frequencies) == 60);
static_assert(sizeof(add_frequency_list<frequency_diff_bits::length>) == 64);
static_assert(offsetof(nc_frequency_list<frequency_diff_bits::length>, added_count) == 12);
static_assert(sizeof(nc_frequency_list<frequency_diff_bits::length>) == 20);
// 16 + 20 (nc_frequency_list) = 36, a size met again in packet_measurement_order, where 44 + 36 =
// 80.
static_assert(offsetof(pcco_nc_measurement_parameters, frequency_list) == 16 &&
              sizeof(pcco_nc_measurement_parameters) == 36);
static_assert(sizeof(pmo_nc_measurement_parameters) == 36);
static_assert(sizeof(utran_fdd_neighbour_cells) == 12 &&
              offsetof(utran_fdd_neighbour_cells, fdd_cell_information) == 8);
// The cell count at 6 uses the last two bytes before the address at 8, so a 16-bit member added in
// front of it would push the address to 12.
static_assert(sizeof(utran_fdd_description) == 12 && offsetof(utran_fdd_description, cell_count) == 6);
static_assert(sizeof(utran_tdd_neighbour_cells) == 12 &&
              offsetof(utran_tdd_neighbour_cells, tdd_cell_information_count) == 6);
static_assert(sizeof(utran_tdd_description) == 12);
static_assert(sizeof(cdma2000_aux_pilot) == 8 && sizeof(cdma2000_aux_td) == 12 &&
              offsetof(cdma2000_aux_td, td_mode) == 9);
static_assert(offsetof(cdma2000_sr3_aux, walsh1) == 16 && offsetof(cdma2000_sr3_aux, walsh2) == 28);
// The SR3 form is the largest auxiliary pilot shown here: 4 + 36 = 40 for the pilot information,
// and 8 + 40 = 48 for the cell.
static_assert(sizeof(cdma2000_sr3_aux) == 36 && sizeof(cdma2000_pilot_info) == 40 && sizeof(cdma2000_cell) == 48);
static_assert(sizeof(cdma2000_description) == 12 && offsetof(cdma2000_description, cells) == 8);
// A removed 3G cell: the index at 0, the length at 1, the bit count at 2, the bits' address at 4.
static_assert(offsetof(removed_3g_cell, cell_diff_length_3g) == 1 &&
              offsetof(removed_3g_cell, cell_diff_3g_count) == 2);
static_assert(offsetof(removed_3g_cell, cell_diff_3g) == 4 && sizeof(removed_3g_cell) == 8);
static_assert(sizeof(removed_3g_cell_group) == 8 && sizeof(removed_3g_cell_description) == 8);
static_assert(offsetof(neighbour_cell_description_3g, utran_fdd) == 20 &&
              offsetof(neighbour_cell_description_3g, utran_tdd) == 36);
// The three descriptions follow in equal steps of 16, 20, 36 and 52, each made of 12 bytes and one
// word. After the third step the removed cells start at 68, and 68 + 8 = 76.
static_assert(offsetof(neighbour_cell_description_3g, cdma2000) == 52);
static_assert(offsetof(neighbour_cell_description_3g, removed_3g_cells) == 68 &&
              sizeof(neighbour_cell_description_3g) == 76);
// The removed cells start 16 bytes earlier than in neighbour_cell_description_3g, which is one
// such step less, and the size is smaller by the same 16: 76 - 16 = 60.
static_assert(offsetof(cco_neighbour_cell_description_3g, removed_3g_cells) == 52);
static_assert(sizeof(cco_neighbour_cell_description_3g) == 60);
static_assert(sizeof(gprs_rep_priority_description) == 8 && sizeof(ccn_support_description) == 8);
static_assert(sizeof(pcid_pattern) == 12 && offsetof(pcid_pattern, pcid_pattern_sense) == 8);
// The patterns are reached through the address at 16, so the number of 12-byte patterns does not
// change the 20 bytes of the group.
static_assert(sizeof(pcid_group) == 20 && offsetof(pcid_group, patterns) == 16);
static_assert(sizeof(e_utran_earfcn) == 12 && sizeof(e_utran_neighbour_cells) == 32);
static_assert(sizeof(e_utran_not_allowed_cells) == 28 && sizeof(e_utran_pcid_to_ta_mapping) == 16);
// 20 bytes remain from 64 to 84, less than one 32-byte e_utran_neighbour_cells, so those items are
// not embedded.
static_assert(offsetof(e_utran_parameters, neighbour_cells) == 64 && sizeof(e_utran_parameters) == 84);
static_assert(offsetof(container_repetition, container_data_count) == 8 && sizeof(container_repetition) == 16);
static_assert(sizeof(psc_pattern) == 12 && sizeof(psc_group) == 16 && sizeof(csg_psc_split) == 24);
// 16 (iu_mode_cell_selection) + 4 = 20.
static_assert(sizeof(iu_mode_cell_selection) == 16 && sizeof(iu_mode_cell) == 20);
static_assert(offsetof(iu_mode_neighbour_cell_params, frequencies) == 24 &&
              sizeof(iu_mode_neighbour_cell_params) == 28);
static_assert(offsetof(added_iu_mode_only_cell_selection, si13alt_pbcch_location) == 40);
static_assert(sizeof(added_iu_mode_only_cell_selection) == 48 && sizeof(iu_mode_only_frequency) == 64);
// The address at 60 is the last word of the list. Its 64-byte entries are stored elsewhere.
static_assert(offsetof(add_iu_mode_only_cell_list, frequencies) == 60 && sizeof(add_iu_mode_only_cell_list) == 64);
static_assert(sizeof(individual_utran_priority) == 16 && sizeof(individual_e_utran_priority) == 12);
static_assert(sizeof(individual_priorities_3g) == 12 && sizeof(individual_priorities_e_utran) == 12);
static_assert(offsetof(provided_individual_priorities, t3230_timeout_value) == 40);
static_assert(sizeof(individual_priorities) == 48 && sizeof(measurement_control_parameters) == 24);
// Odd sizes are possible only with an alignment of 1, so neither structure can hold a 16-bit or
// 32-bit member. Such a member would round the sizes up.
static_assert(sizeof(gsm_priority_parameters) == 5 && sizeof(default_utran_priority) == 3);
// An offset of 13 shows byte packing as well, but the size of 32 includes wider members or
// padding.
static_assert(offsetof(utran_priority_parameters, thresh_utran_high) == 13 && sizeof(utran_priority_parameters) == 32);
static_assert(offsetof(priority_parameters_3g, repeated) == 12 && sizeof(priority_parameters_3g) == 16);
static_assert(offsetof(priority_and_e_utran_parameters, priority_3g) == 16);
// 16 + 16 (priority_parameters_3g) = 32, one word for the flag, then 36 + 84 (e_utran_parameters)
// = 120.
static_assert(offsetof(priority_and_e_utran_parameters, e_utran) == 36 &&
              sizeof(priority_and_e_utran_parameters) == 120);

// Cell change, measurement order, neighbour cell data, PSI 3 ter, 3 quater, 5.
static_assert(sizeof(pmo_enh_measurement_parameters) == 220 && sizeof(pcco_enh_measurement_parameters) == 188);
static_assert(offsetof(pmo_enh_measurement_parameters, measurement_3g) == 168);
static_assert(sizeof(pmo_release_4_additions) == 28 && sizeof(pmo_release_99_additions) == 256);
// 16 + 256 (pmo_release_99_additions) = 272.
static_assert(offsetof(pmo_release_98_additions, additions) == 16 && sizeof(pmo_release_98_additions) == 272);
static_assert(has_downlink_head<packet_measurement_order>);
static_assert(offsetof(packet_measurement_order, addressing) == 24 &&
              offsetof(packet_measurement_order, address) == 28);
// The address has 8 bytes, 28 to 36, and pmo_index follows directly.
static_assert(offsetof(packet_measurement_order, pmo_index) == 36 &&
              offsetof(packet_measurement_order, nc_measurement) == 44);
// 80 + 4 + 272 (pmo_release_98_additions) = 356. Growth in a nested release part embedded here
// therefore shows up in this total as well.
static_assert(offsetof(packet_measurement_order, release_98) == 80 && sizeof(packet_measurement_order) == 356);
static_assert(sizeof(gsm_target_cell_release_4) == 36 && sizeof(gsm_target_cell_release_99) == 228);
// 16 + 228 (gsm_target_cell_release_99) = 244, and 44 + 244 = 288 for the target cell.
static_assert(sizeof(gsm_target_cell_release_98) == 244 && sizeof(gsm_target_cell) == 288);
static_assert(sizeof(pcco_gsm_target) == 292 && sizeof(pcco_utran_target) == 60);
static_assert(has_downlink_head<packet_cell_change_order>);
static_assert(offsetof(packet_cell_change_order, target) == 36 &&
              offsetof(packet_cell_change_order, target_cell) == 40);
// The GSM target is the larger one, 292 bytes against 60, and sets the size: 40 + 292 = 332.
static_assert(sizeof(packet_cell_change_order) == 332);
static_assert(has_downlink_head<packet_neighbour_cell_data>);
static_assert(offsetof(packet_neighbour_cell_data, container_id) == 32 &&
              offsetof(packet_neighbour_cell_data, cell) == 40);
// The cell has one word, 40 to 44, and the containers a count at 44 and an address at 48.
static_assert(offsetof(packet_neighbour_cell_data, container_count) == 44 && sizeof(packet_neighbour_cell_data) == 52);
static_assert(has_downlink_head<packet_serving_cell_data>);
static_assert(offsetof(packet_serving_cell_data, container_index) == 32);
// The index at 32 and the count at 34 share one word, so the address follows at 36 and the message
// ends at 40.
static_assert(offsetof(packet_serving_cell_data, container_count) == 34 &&
              offsetof(packet_serving_cell_data, containers) == 36);
static_assert(sizeof(packet_serving_cell_data) == 40);
static_assert(sizeof(psi3_ter_rtd_list<psi3_ter_rtd6>) == 24 && sizeof(psi3_ter_real_time_difference) == 56);
static_assert(has_downlink_head<packet_system_information_3_ter>);
static_assert(offsetof(packet_system_information_3_ter, real_time_difference) == 32);
// 32 + 56 (psi3_ter_real_time_difference) = 88, the place of the next flag, and 92 + 8
// (gprs_rep_priority_description) = 100.
static_assert(offsetof(packet_system_information_3_ter, rep_priority) == 92 &&
              sizeof(packet_system_information_3_ter) == 100);
static_assert(has_downlink_head<packet_system_information_3_quater>);
static_assert(offsetof(packet_system_information_3_quater, neighbour_cells_3g) == 44);
// 44 + 76 (neighbour_cell_description_3g) = 120, then one word for the flag. A change in the 3G
// description moves this offset and those after it.
static_assert(offsetof(packet_system_information_3_quater, measurement_3g) == 124);
static_assert(offsetof(packet_system_information_3_quater, additions) == 180);
static_assert(sizeof(packet_system_information_3_quater) == 212);
static_assert(sizeof(psi3_quater_release_6_additions) == 16);
// 212 + 24 (measurement_control_parameters) = 236, which leaves 12 bytes up to 248.
static_assert(offsetof(pmo_release_8_additions, measurement_control) == 212 && sizeof(pmo_release_8_additions) == 248);
static_assert(sizeof(e_utran_target_cell) == 12 && sizeof(pcco_utran_target_release_8) == 80);
static_assert(sizeof(gsm_target_cell_release_8) == 56 && sizeof(gsm_target_cell_release_5) == 132);
static_assert(offsetof(psi3_quater_release_8_additions, csg_psc_splits) == 132);
// The release 8 part is 20 bytes smaller than the release 7 part, 160 against 180.
static_assert(sizeof(psi3_quater_release_8_additions) == 160 && sizeof(psi3_quater_release_7_additions) == 180);
static_assert(has_downlink_head<packet_system_information_5>);
static_assert(offsetof(packet_system_information_5, nc_measurement) == 32 &&
              offsetof(packet_system_information_5, additions) == 48);
// 48 + 156 (psi5_release_99_additions) = 204, the end of the message.
static_assert(sizeof(psi5_release_99_additions) == 156 && sizeof(packet_system_information_5) == 204);
#endif

}  // namespace ksv::csn
