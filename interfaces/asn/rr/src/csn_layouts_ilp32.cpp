// Every CSN.1 layout that holds addresses, as the 32-bit hosts see it. The
// sizes and offsets that do not depend on the address width are checked
// next to their types.
#include <cstddef>
#include <cstdint>

#include "interfaces/asn/rr/src/csn_assignment_elements.h"
#include "interfaces/asn/rr/src/csn_common.h"
#include "interfaces/asn/rr/src/csn_downlink_assignment_messages.h"
#include "interfaces/asn/rr/src/csn_downlink_messages.h"
#include "interfaces/asn/rr/src/csn_psi_elements.h"
#include "interfaces/asn/rr/src/csn_rr_measurement_messages.h"
#include "interfaces/asn/rr/src/csn_types.h"

namespace ksv::csn {

#if UINTPTR_MAX == 0xFFFFFFFFu
// Run-time: the memory list header, its chunks, the named-value nodes.
static_assert(sizeof(csn_memory_list) == 88);
static_assert(offsetof(csn_memory_list, next_free) == 80);
static_assert(offsetof(csn_memory_list, block_end) == 84);
static_assert(sizeof(csn_memory_chunk) == 20);
static_assert(sizeof(csn_named_value) == 16);
static_assert(offsetof(csn_named_value, bitLength) == 8);

// Bit strings, octet strings and lists: a 16-bit count, the address at 4.
static_assert(sizeof(csn_bit_string) == 8 && offsetof(csn_bit_string, data) == 4);
static_assert(sizeof(csn_octet_string) == 8 && offsetof(csn_octet_string, data) == 4);
static_assert(sizeof(csn_list<uint32_t>) == 8 && offsetof(csn_list<uint32_t>, items) == 4);

// Messages.
static_assert(sizeof(reject_address) == 12 && offsetof(reject_address, address) == 4);
static_assert(offsetof(reject_struct, reject_id) == 4 && offsetof(reject_struct, wait_present) == 16);
static_assert(offsetof(reject_struct, wait) == 20 && sizeof(reject_struct) == 24);
static_assert(sizeof(iu_mode_reject) == 8 && offsetof(iu_mode_reject, rb_id_count) == 2);
static_assert(sizeof(access_reject_release_5) == 20);
static_assert(offsetof(access_reject_rest, additional_rejects) == 4);
static_assert(offsetof(access_reject_rest, additions_present) == 12);
static_assert(offsetof(access_reject_rest, release_5) == 16 && offsetof(access_reject_rest, additions) == 20);
static_assert(sizeof(access_reject_rest) == 40);
static_assert(has_downlink_head<packet_access_reject>);
static_assert(offsetof(packet_access_reject, reject) == 24 && offsetof(packet_access_reject, rest) == 48);
static_assert(sizeof(packet_access_reject) == 88);
static_assert(offsetof(packet_polling_request, additions) == 44 && sizeof(packet_polling_request) == 52);

// Assignment elements.
static_assert(sizeof(rfl_number_list) == 12 && offsetof(rfl_number_list, next) == 8);
static_assert(sizeof(arfcn_index_list) == 12 && offsetof(arfcn_index_list, next) == 8);
static_assert(offsetof(ma_bitmap_allocation, ma_bitmap_bits) == 2 && offsetof(ma_bitmap_allocation, ma_bitmap) == 4);
static_assert(sizeof(ma_bitmap_allocation) == 8 && sizeof(arfcn_index_allocation) == 16);
static_assert(offsetof(gprs_mobile_allocation, rfl_list) == 8);
static_assert(offsetof(gprs_mobile_allocation, allocation) == 20 && offsetof(gprs_mobile_allocation, u) == 24);
static_assert(sizeof(gprs_mobile_allocation) == 40);
static_assert(offsetof(direct_encoding_1, mobile_allocation) == 4 && sizeof(direct_encoding_1) == 44);
static_assert(offsetof(direct_encoding_2, ma_frequency_list_octets) == 4);
static_assert(offsetof(direct_encoding_2, ma_frequency_list_contents) == 8 && sizeof(direct_encoding_2) == 12);
static_assert(offsetof(frequency_parameters, encoding) == 4 && offsetof(frequency_parameters, u) == 8);
static_assert(sizeof(frequency_parameters) == 52);
static_assert(offsetof(compact_reduced_ma, reduced_ma_bitmap_bits) == 2);
static_assert(offsetof(compact_reduced_ma, reduced_ma_bitmap) == 4 && offsetof(compact_reduced_ma, maio_2) == 12);
static_assert(sizeof(compact_reduced_ma) == 16);
static_assert(offsetof(ack_nack_description, received_block_bitmap_bits) == 2);
static_assert(offsetof(ack_nack_description, received_block_bitmap) == 4 && sizeof(ack_nack_description) == 8);
static_assert(sizeof(egprs_compressed_bitmap) == 8);
static_assert(offsetof(egprs_ack_nack_description, starting_sequence_number) == 4);
static_assert(offsetof(egprs_ack_nack_description, compressed) == 12);
static_assert(offsetof(egprs_ack_nack_description, uncompressed_received_block_bitmap) == 24);
static_assert(sizeof(egprs_ack_nack_description) == 28 && sizeof(egprs_ack_nack_with_length) == 32);
static_assert(offsetof(egprs_ack_nack, u) == 4 && sizeof(egprs_ack_nack) == 36);

// Radio resource messages from the mobile.
static_assert(sizeof(mobile_identity) == 12 && offsetof(mobile_identity, identity_rest) == 4);
static_assert(offsetof(paging_response, additional_update_iei) == 36 && sizeof(paging_response) == 40);
static_assert(sizeof(optional_reporting_quantity) == 8);
static_assert(offsetof(eutran_measurement_report, measurement_count) == 2);
static_assert(offsetof(eutran_measurement_report, measurements) == 4 && sizeof(eutran_measurement_report) == 8);
static_assert(offsetof(emr_additions_rel_8, reporting_quantity_count) == 2);
static_assert(offsetof(emr_additions_rel_8, reporting_quantities) == 4);
static_assert(offsetof(emr_additions_rel_8, eutran_report_present) == 8);
static_assert(offsetof(emr_additions_rel_8, eutran_report) == 12 && sizeof(emr_additions_rel_8) == 20);
static_assert(offsetof(enhanced_measurement_report, invalid_bsic) == 20);
static_assert(offsetof(enhanced_measurement_report, bitmap_present) == 24);
static_assert(offsetof(enhanced_measurement_report, bitmap) == 28);
static_assert(offsetof(enhanced_measurement_report, additions_rel_8) == 36);
static_assert(offsetof(enhanced_measurement_report, rel_8) == 40 && sizeof(enhanced_measurement_report) == 60);

// Packet system information elements.
static_assert(offsetof(cell_identification, location_area_identification) == 4);
static_assert(offsetof(cell_identification, rac) == 8 && offsetof(cell_identification, cell_identity) == 10);
static_assert(sizeof(cell_identification) == 12);
static_assert(offsetof(lsa_parameters, lsa_id_information_count) == 2);
static_assert(offsetof(lsa_parameters, lsa_id_information_items) == 4 && sizeof(lsa_parameters) == 8);
static_assert(offsetof(non_gsm_message, container_count) == 2 && offsetof(non_gsm_message, container) == 4);
static_assert(sizeof(non_gsm_message) == 8);

// Assignment and control messages.
static_assert(sizeof(kept_additions) == 12 && sizeof(access_technologies_request) == 12);
static_assert(sizeof(page_mobile_identity) == 8 && sizeof(page_identity) == 12);
static_assert(offsetof(page_for_rr_connection, channel_needed) == 12);
static_assert(offsetof(page_for_rr_connection, emlpp_priority) == 20 && sizeof(repeated_page_info) == 28);
static_assert(has_downlink_head<packet_paging_request>);
static_assert(offsetof(packet_paging_request, nln_ppch_present) == 32);
static_assert(offsetof(packet_paging_request, pages_present) == 40 && offsetof(packet_paging_request, pages) == 44);
static_assert(sizeof(packet_paging_request) == 64);
static_assert(has_downlink_head<packet_power_control_timing_advance>);
static_assert(offsetof(packet_power_control_timing_advance, addressing) == 24);
static_assert(offsetof(packet_power_control_timing_advance, global_power_control) == 40);
static_assert(offsetof(packet_power_control_timing_advance, parameters) == 48);
static_assert(offsetof(packet_power_control_timing_advance, u) == 52);
static_assert(offsetof(packet_power_control_timing_advance, release_99) == 144);
static_assert(sizeof(packet_power_control_timing_advance) == 156);
static_assert(sizeof(uplink_ack_nack_rel_5) == 28 && sizeof(uplink_ack_nack_r99) == 40);
static_assert(offsetof(uplink_ack_nack_gprs, ack_nack) == 4 && offsetof(uplink_ack_nack_gprs, power_control) == 44);
static_assert(offsetof(uplink_ack_nack_gprs, release_99) == 120 && sizeof(uplink_ack_nack_gprs) == 164);
static_assert(sizeof(egprs_uplink_ack_nack_rel_5) == 32);
static_assert(offsetof(uplink_ack_nack_egprs, ack_nack) == 128 && offsetof(uplink_ack_nack_egprs, rest) == 168);
static_assert(sizeof(uplink_ack_nack_egprs) == 204);
static_assert(has_downlink_head<packet_uplink_ack_nack>);
static_assert(offsetof(packet_uplink_ack_nack, uplink_tfi) == 22 && offsetof(packet_uplink_ack_nack, u) == 28);
static_assert(sizeof(packet_uplink_ack_nack) == 232);
static_assert(sizeof(uplink_assignment_rel_6) == 28 && sizeof(uplink_assignment_rel_5) == 48);
static_assert(sizeof(uplink_assignment_r99) == 60);
static_assert(offsetof(uplink_assignment_gprs, frequency) == 24 && offsetof(uplink_assignment_gprs, allocation) == 76);
static_assert(offsetof(uplink_assignment_gprs, release_99) == 184 && sizeof(uplink_assignment_gprs) == 248);
static_assert(offsetof(uplink_assignment_egprs, access_technologies) == 36);
static_assert(offsetof(uplink_assignment_egprs, timing_advance) == 60);
static_assert(offsetof(uplink_assignment_egprs, frequency) == 88);
static_assert(offsetof(uplink_assignment_egprs, allocation) == 140);
static_assert(offsetof(uplink_assignment_egprs, release_5) == 248 && sizeof(uplink_assignment_egprs) == 260);
static_assert(sizeof(uplink_assignment_escape) == 264);
static_assert(has_downlink_head<packet_uplink_assignment>);
static_assert(offsetof(packet_uplink_assignment, persistence_level) == 28);
static_assert(offsetof(packet_uplink_assignment, addressing) == 32 && offsetof(packet_uplink_assignment, escape) == 44);
static_assert(offsetof(packet_uplink_assignment, u) == 48 && sizeof(packet_uplink_assignment) == 312);
static_assert(sizeof(downlink_assignment_rel_6) == 20 && sizeof(downlink_assignment_rel_5) == 56);
static_assert(sizeof(downlink_assignment_r99) == 104);
static_assert(offsetof(downlink_assignment_rest, release_99) == 148 && sizeof(downlink_assignment_rest) == 256);
static_assert(offsetof(downlink_assignment_gprs, rest) == 32 && sizeof(downlink_assignment_gprs) == 288);
static_assert(has_downlink_head<packet_downlink_assignment>);
static_assert(offsetof(packet_downlink_assignment, escape) == 44 && offsetof(packet_downlink_assignment, u) == 48);
static_assert(sizeof(packet_downlink_assignment) == 336);
static_assert(sizeof(timeslot_reconfigure_rel_5) == 28 && sizeof(timeslot_reconfigure_r99) == 40);
static_assert(offsetof(timeslot_reconfigure_gprs, dynamic) == 104);
static_assert(offsetof(timeslot_reconfigure_gprs, release_99) == 200 && sizeof(timeslot_reconfigure_gprs) == 244);
static_assert(offsetof(timeslot_reconfigure_egprs, dynamic) == 144);
static_assert(offsetof(timeslot_reconfigure_egprs, release_5) == 240 && sizeof(timeslot_reconfigure_egprs) == 272);
static_assert(has_downlink_head<packet_timeslot_reconfigure>);
static_assert(offsetof(packet_timeslot_reconfigure, tfi) == 24 && offsetof(packet_timeslot_reconfigure, u) == 36);
static_assert(sizeof(packet_timeslot_reconfigure) == 312);
#endif

}  // namespace ksv::csn
