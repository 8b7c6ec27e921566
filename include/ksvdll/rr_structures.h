/* ksvdll radio resource structures: the result layouts of the radio
 * resource messages (TS 44.018) as the library decodes into and encodes
 * from them, one struct per type, derived from the library's own
 * descriptions by `ksvdump header --family rr`. Do not edit: the build
 * checks that this file equals what the descriptions give. */
#ifndef KSVDLL_RR_STRUCTURES_H
#define KSVDLL_RR_STRUCTURES_H

#include <stddef.h>
#include <stdint.h>

/* The layouts are those of 32-bit hosts (pointers of four bytes). */
#if UINTPTR_MAX == 0xFFFFFFFFu
#define KSV_RR_ILP32 1
#else
#define KSV_RR_ILP32 0
#endif
#ifndef KSV_LAYOUT_CHECK
#ifdef __cplusplus
#define KSV_LAYOUT_CHECK(c, m) static_assert(c, m)
#else
#define KSV_LAYOUT_CHECK(c, m) _Static_assert(c, m)
#endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define KSV_STRUCTURE_ID_rr_additional_assignment 18045u
#define KSV_STRUCTURE_ID_rr_immediate_assignment 18046u
#define KSV_STRUCTURE_ID_rr_immediate_assignment_extended 18047u
#define KSV_STRUCTURE_ID_rr_immediate_assignment_reject 18048u
#define KSV_STRUCTURE_ID_rr_ciphering_mode_command 18049u
#define KSV_STRUCTURE_ID_rr_ciphering_mode_complete 18050u
#define KSV_STRUCTURE_ID_rr_assignment_command 18051u
#define KSV_STRUCTURE_ID_rr_handover_command 18055u
#define KSV_STRUCTURE_ID_rr_handover_complete 18056u
#define KSV_STRUCTURE_ID_rr_cell_change_order 18058u
#define KSV_STRUCTURE_ID_rr_one_octet_message 18059u
#define KSV_STRUCTURE_ID_rr_channel_release 18060u
#define KSV_STRUCTURE_ID_rr_partial_release 18061u
#define KSV_STRUCTURE_ID_rr_partial_release_complete 18062u
#define KSV_STRUCTURE_ID_rr_paging_request_type_1 18063u
#define KSV_STRUCTURE_ID_rr_paging_request_type_2 18064u
#define KSV_STRUCTURE_ID_rr_paging_request_type_3 18065u
#define KSV_STRUCTURE_ID_rr_system_information_1 18067u
#define KSV_STRUCTURE_ID_rr_system_information_2 18068u
#define KSV_STRUCTURE_ID_rr_system_information_2bis 18069u
#define KSV_STRUCTURE_ID_rr_system_information_2ter 18070u
#define KSV_STRUCTURE_ID_rr_system_information_2quater 18071u
#define KSV_STRUCTURE_ID_rr_system_information_3 18072u
#define KSV_STRUCTURE_ID_rr_system_information_4 18073u
#define KSV_STRUCTURE_ID_rr_system_information_5 18074u
#define KSV_STRUCTURE_ID_rr_system_information_5ter 18076u
#define KSV_STRUCTURE_ID_rr_system_information_6 18077u
#define KSV_STRUCTURE_ID_rr_system_information_7 18078u
#define KSV_STRUCTURE_ID_rr_system_information_9 18080u
#define KSV_STRUCTURE_ID_rr_system_information_13 18081u
#define KSV_STRUCTURE_ID_rr_system_information_16 18082u
#define KSV_STRUCTURE_ID_rr_system_information_18 18084u
#define KSV_STRUCTURE_ID_rr_channel_mode_modify 18092u
#define KSV_STRUCTURE_ID_rr_channel_mode_modify_acknowledge 18093u
#define KSV_STRUCTURE_ID_rr_classmark_change 18094u
#define KSV_STRUCTURE_ID_rr_classmark_enquiry 18095u
#define KSV_STRUCTURE_ID_rr_frequency_redefinition 18096u
#define KSV_STRUCTURE_ID_rr_configuration_change_command 18099u
#define KSV_STRUCTURE_ID_rr_packet_resource_request 18102u
#define KSV_STRUCTURE_ID_rr_packet_downlink_ack_nack 18107u
#define KSV_STRUCTURE_ID_rr_packet_control_acknowledgement 18124u
#define KSV_STRUCTURE_ID_rr_packet_cell_change_failure 18125u
#define KSV_STRUCTURE_ID_rr_packet_uplink_dummy_control_block 18128u
#define KSV_STRUCTURE_ID_rr_packet_measurement_report 18129u
#define KSV_STRUCTURE_ID_rr_packet_mobile_tbf_status 18131u
#define KSV_STRUCTURE_ID_rr_packet_psi_status 18136u
#define KSV_STRUCTURE_ID_rr_egprs_packet_downlink_ack_nack 18160u
#define KSV_STRUCTURE_ID_rr_packet_pause 18161u
#define KSV_STRUCTURE_ID_rr_packet_enhanced_measurement_report 18162u
#define KSV_STRUCTURE_ID_rr_additional_ms_radio_access_capabilities 18163u
#define KSV_STRUCTURE_ID_rr_packet_cell_change_notification 18164u
#define KSV_STRUCTURE_ID_rr_packet_si_status 18165u
#define KSV_STRUCTURE_ID_rr_packet_cs_request 18166u
#define KSV_STRUCTURE_ID_rr_mbms_service_request 18167u
#define KSV_STRUCTURE_ID_rr_mbms_downlink_ack_nack 18168u
#define KSV_STRUCTURE_ID_rr_notification_nch 18200u
#define KSV_STRUCTURE_ID_rr_dtm_information 18201u
#define KSV_STRUCTURE_ID_rr_dtm_reject 18202u
#define KSV_STRUCTURE_ID_rr_system_information_21 18204u
#define KSV_STRUCTURE_ID_rr_packet_notification 18205u
#define KSV_STRUCTURE_ID_rr_vgcs_uplink_grant 18206u
#define KSV_STRUCTURE_ID_rr_uplink_release 18207u

typedef struct rr_channel_description rr_channel_description;
typedef struct rr_starting_time rr_starting_time;
typedef struct rr_additional_assignment rr_additional_assignment;
typedef struct rr_packet_channel_description rr_packet_channel_description;
typedef struct rr_request_reference rr_request_reference;
typedef struct rr_access_technology rr_access_technology;
typedef struct rr_access_technologies_request rr_access_technologies_request;
typedef struct rr_p0_pr_mode rr_p0_pr_mode;
typedef struct rr_dynamic_allocation rr_dynamic_allocation;
typedef struct rr_egprs_channel_coding_command rr_egprs_channel_coding_command;
typedef struct rr_egprs_window_size rr_egprs_window_size;
typedef struct rr_tbf_starting_time rr_tbf_starting_time;
typedef struct rr_egprs_tbf_allocation rr_egprs_tbf_allocation;
typedef struct rr_power_control_parameters rr_power_control_parameters;
typedef struct rr_multi_block_allocation rr_multi_block_allocation;
typedef struct rr_egprs_packet_uplink_assignment rr_egprs_packet_uplink_assignment;
typedef struct rr_frequency_parameters_before_time rr_frequency_parameters_before_time;
typedef struct rr_normal_allocation rr_normal_allocation;
typedef struct rr_single_block_allocation rr_single_block_allocation;
typedef struct rr_packet_uplink_assignment rr_packet_uplink_assignment;
typedef struct rr_downlink_tfi_assignment rr_downlink_tfi_assignment;
typedef struct rr_downlink_egprs_parameters rr_downlink_egprs_parameters;
typedef struct rr_packet_downlink_assignment rr_packet_downlink_assignment;
typedef struct rr_ia_rest_octets rr_ia_rest_octets;
typedef struct rr_immediate_assignment rr_immediate_assignment;
typedef struct rr_immediate_assignment_extended rr_immediate_assignment_extended;
typedef struct rr_rejected_request rr_rejected_request;
typedef struct rr_immediate_assignment_reject rr_immediate_assignment_reject;
typedef struct rr_cipher_mode_setting rr_cipher_mode_setting;
typedef struct rr_ciphering_mode_command rr_ciphering_mode_command;
typedef struct rr_mobile_equipment_identity rr_mobile_equipment_identity;
typedef struct rr_ciphering_mode_complete rr_ciphering_mode_complete;
typedef struct rr_channel_single_rf rr_channel_single_rf;
typedef struct rr_channel_hopping rr_channel_hopping;
typedef struct rr_channel_description_2 rr_channel_description_2;
typedef struct rr_power_command rr_power_command;
typedef struct rr_cell_channel_description rr_cell_channel_description;
typedef struct rr_frequency_channel_sequence rr_frequency_channel_sequence;
typedef struct rr_vgcs_target_mode_indication rr_vgcs_target_mode_indication;
typedef struct rr_assignment_command rr_assignment_command;
typedef struct rr_cell_description rr_cell_description;
typedef struct rr_power_command_access_type rr_power_command_access_type;
typedef struct rr_synchronization_indication rr_synchronization_indication;
typedef struct rr_real_time_difference rr_real_time_difference;
typedef struct rr_handover_command rr_handover_command;
typedef struct rr_mobile_observed_time_difference rr_mobile_observed_time_difference;
typedef struct rr_handover_complete rr_handover_complete;
typedef struct rr_cell_change_order rr_cell_change_order;
typedef struct rr_one_octet_message rr_one_octet_message;
typedef struct rr_ba_range rr_ba_range;
typedef struct rr_group_channel_description rr_group_channel_description;
typedef struct rr_gprs_resumption rr_gprs_resumption;
typedef struct rr_ba_list_pref rr_ba_list_pref;
typedef struct rr_channel_release rr_channel_release;
typedef struct rr_partial_release rr_partial_release;
typedef struct rr_partial_release_complete rr_partial_release_complete;
typedef struct rr_paging_mobile_identity rr_paging_mobile_identity;
typedef struct rr_nln_pch rr_nln_pch;
typedef struct rr_p1_rest_octets rr_p1_rest_octets;
typedef struct rr_paging_request_type_1 rr_paging_request_type_1;
typedef struct rr_p2_rest_octets rr_p2_rest_octets;
typedef struct rr_paging_request_type_2 rr_paging_request_type_2;
typedef struct rr_p3_rest_octets rr_p3_rest_octets;
typedef struct rr_paging_request_type_3 rr_paging_request_type_3;
typedef struct rr_rach_control_parameters rr_rach_control_parameters;
typedef struct rr_si1_rest_octets rr_si1_rest_octets;
typedef struct rr_system_information_1 rr_system_information_1;
typedef struct rr_neighbour_cell_description rr_neighbour_cell_description;
typedef struct rr_system_information_2 rr_system_information_2;
typedef struct rr_system_information_2bis rr_system_information_2bis;
typedef struct rr_neighbour_cell_description_2 rr_neighbour_cell_description_2;
typedef struct rr_system_information_2ter rr_system_information_2ter;
typedef struct rr_system_information_2quater rr_system_information_2quater;
typedef struct rr_location_area_identification rr_location_area_identification;
typedef struct rr_control_channel_description rr_control_channel_description;
typedef struct rr_cell_options_bcch rr_cell_options_bcch;
typedef struct rr_cell_selection_parameters rr_cell_selection_parameters;
typedef struct rr_selection_parameters rr_selection_parameters;
typedef struct rr_gprs_indicator rr_gprs_indicator;
typedef struct rr_si3_rest_octets rr_si3_rest_octets;
typedef struct rr_system_information_3 rr_system_information_3;
typedef struct rr_lsa_parameters rr_lsa_parameters;
typedef struct rr_lsa_identity rr_lsa_identity;
typedef struct rr_si4_rest_octets_s rr_si4_rest_octets_s;
typedef struct rr_si4_rest_octets rr_si4_rest_octets;
typedef struct rr_system_information_4 rr_system_information_4;
typedef struct rr_system_information_5 rr_system_information_5;
typedef struct rr_system_information_5ter rr_system_information_5ter;
typedef struct rr_pch_nch_info rr_pch_nch_info;
typedef struct rr_si6_rest_octets rr_si6_rest_octets;
typedef struct rr_system_information_6 rr_system_information_6;
typedef struct rr_system_information_7 rr_system_information_7;
typedef struct rr_si9_position rr_si9_position;
typedef struct rr_si9_positions rr_si9_positions;
typedef struct rr_si9_scheduling_entry rr_si9_scheduling_entry;
typedef struct rr_si9_scheduling rr_si9_scheduling;
typedef struct rr_system_information_9 rr_system_information_9;
typedef struct rr_gprs_mobile_allocation rr_gprs_mobile_allocation;
typedef struct rr_gprs_cell_options_extension rr_gprs_cell_options_extension;
typedef struct rr_gprs_cell_options rr_gprs_cell_options;
typedef struct rr_gprs_power_control_parameters rr_gprs_power_control_parameters;
typedef struct rr_pbcch_description rr_pbcch_description;
typedef struct rr_si13_rest_octets rr_si13_rest_octets;
typedef struct rr_system_information_13 rr_system_information_13;
typedef struct rr_system_information_16 rr_system_information_16;
typedef struct rr_non_gsm_message rr_non_gsm_message;
typedef struct rr_system_information_18 rr_system_information_18;
typedef struct rr_channel_mode_modify rr_channel_mode_modify;
typedef struct rr_channel_mode_modify_acknowledge rr_channel_mode_modify_acknowledge;
typedef struct rr_mobile_station_classmark_2 rr_mobile_station_classmark_2;
typedef struct rr_classmark_change rr_classmark_change;
typedef struct rr_classmark_enquiry_mask rr_classmark_enquiry_mask;
typedef struct rr_classmark_enquiry rr_classmark_enquiry;
typedef struct rr_frequency_redefinition rr_frequency_redefinition;
typedef struct rr_configuration_change_command rr_configuration_change_command;
typedef struct rr_mac_header_downlink rr_mac_header_downlink;
typedef struct rr_global_tfi rr_global_tfi;
typedef struct rr_ms_ra_capability_entry rr_ms_ra_capability_entry;
typedef struct rr_ms_radio_access_capability rr_ms_radio_access_capability;
typedef struct rr_channel_request_description rr_channel_request_description;
typedef struct rr_packet_resource_request rr_packet_resource_request;
typedef struct rr_mac_header_uplink rr_mac_header_uplink;
typedef struct rr_ack_nack_description rr_ack_nack_description;
typedef struct rr_channel_quality_report rr_channel_quality_report;
typedef struct rr_packet_downlink_ack_nack rr_packet_downlink_ack_nack;
typedef struct rr_packet_control_acknowledgement rr_packet_control_acknowledgement;
typedef struct rr_utran_fdd_target_cell rr_utran_fdd_target_cell;
typedef struct rr_utran_tdd_target_cell rr_utran_tdd_target_cell;
typedef struct rr_cell_change_failure_additions rr_cell_change_failure_additions;
typedef struct rr_packet_cell_change_failure rr_packet_cell_change_failure;
typedef struct rr_packet_uplink_dummy_control_block rr_packet_uplink_dummy_control_block;
typedef struct rr_nc_measurement rr_nc_measurement;
typedef struct rr_nc_measurement_report rr_nc_measurement_report;
typedef struct rr_ext_i_levels rr_ext_i_levels;
typedef struct rr_ext_measurement_report rr_ext_measurement_report;
typedef struct rr_ba_used_part rr_ba_used_part;
typedef struct rr_utran_cell_report rr_utran_cell_report;
typedef struct rr_measurement_report_additions rr_measurement_report_additions;
typedef struct rr_packet_measurement_report rr_packet_measurement_report;
typedef struct rr_packet_mobile_tbf_status rr_packet_mobile_tbf_status;
typedef struct rr_psi_message rr_psi_message;
typedef struct rr_packet_psi_status rr_packet_psi_status;
typedef struct rr_egprs_bep_link_quality rr_egprs_bep_link_quality;
typedef struct rr_bep_measurement_report rr_bep_measurement_report;
typedef struct rr_interference_measurement_report rr_interference_measurement_report;
typedef struct rr_egprs_timeslot_link_quality rr_egprs_timeslot_link_quality;
typedef struct rr_egprs_channel_quality_report rr_egprs_channel_quality_report;
typedef struct rr_egprs_ack_nack_bitmaps rr_egprs_ack_nack_bitmaps;
typedef struct rr_egprs_ack_nack_description rr_egprs_ack_nack_description;
typedef struct rr_egprs_packet_downlink_ack_nack rr_egprs_packet_downlink_ack_nack;
typedef struct rr_packet_pause rr_packet_pause;
typedef struct rr_invalid_bsic_information rr_invalid_bsic_information;
typedef struct rr_enhanced_nc_measurement_report rr_enhanced_nc_measurement_report;
typedef struct rr_optional_reporting_quantity rr_optional_reporting_quantity;
typedef struct rr_eutran_report_cell rr_eutran_report_cell;
typedef struct rr_eutran_measurement_report rr_eutran_measurement_report;
typedef struct rr_plmn_id rr_plmn_id;
typedef struct rr_utran_csg_measurement_report rr_utran_csg_measurement_report;
typedef struct rr_eutran_csg_measurement_report rr_eutran_csg_measurement_report;
typedef struct rr_pemr_rel11 rr_pemr_rel11;
typedef struct rr_pemr_rel9 rr_pemr_rel9;
typedef struct rr_pemr_rel8 rr_pemr_rel8;
typedef struct rr_pemr_rel5 rr_pemr_rel5;
typedef struct rr_pemr_without_bitmap rr_pemr_without_bitmap;
typedef struct rr_escaped_bits rr_escaped_bits;
typedef struct rr_packet_enhanced_measurement_report rr_packet_enhanced_measurement_report;
typedef struct rr_arac_additions rr_arac_additions;
typedef struct rr_additional_ms_radio_access_capabilities rr_additional_ms_radio_access_capabilities;
typedef struct rr_arfcn_bsic rr_arfcn_bsic;
typedef struct rr_target_cell_3g rr_target_cell_3g;
typedef struct rr_eutran_target_cell rr_eutran_target_cell;
typedef struct rr_eutran_ccn_measurement_report rr_eutran_ccn_measurement_report;
typedef struct rr_pccn_rel8_target rr_pccn_rel8_target;
typedef struct rr_pccn_csg_target rr_pccn_csg_target;
typedef struct rr_ccn_measurement rr_ccn_measurement;
typedef struct rr_ccn_measurement_report rr_ccn_measurement_report;
typedef struct rr_reporting_cell rr_reporting_cell;
typedef struct rr_eutran_target_cell_extended rr_eutran_target_cell_extended;
typedef struct rr_pccn_rel12 rr_pccn_rel12;
typedef struct rr_pccn_rel11 rr_pccn_rel11;
typedef struct rr_pccn_rel10 rr_pccn_rel10;
typedef struct rr_pccn_rel6 rr_pccn_rel6;
typedef struct rr_packet_cell_change_notification rr_packet_cell_change_notification;
typedef struct rr_si_message rr_si_message;
typedef struct rr_si_status_additions rr_si_status_additions;
typedef struct rr_packet_si_status rr_packet_si_status;
typedef struct rr_packet_cs_request rr_packet_cs_request;
typedef struct rr_tmgi_ie rr_tmgi_ie;
typedef struct rr_mbms_service_request rr_mbms_service_request;
typedef struct rr_mbms_ncell_measurement rr_mbms_ncell_measurement;
typedef struct rr_neighbouring_cell_report rr_neighbouring_cell_report;
typedef struct rr_mbms_neighbouring_cell_report rr_mbms_neighbouring_cell_report;
typedef struct rr_extension_bits rr_extension_bits;
typedef struct rr_mbms_egprs_ack_nack rr_mbms_egprs_ack_nack;
typedef struct rr_mbms_downlink_ack_nack rr_mbms_downlink_ack_nack;
typedef struct rr_group_call_reference rr_group_call_reference;
typedef struct rr_group_channel_mobile_allocation rr_group_channel_mobile_allocation;
typedef struct rr_nch_group_channel_description rr_nch_group_channel_description;
typedef struct rr_group_call_nch_information rr_group_call_nch_information;
typedef struct rr_vstk_rand_information rr_vstk_rand_information;
typedef struct rr_nt_n_rest_octets rr_nt_n_rest_octets;
typedef struct rr_notification_nch rr_notification_nch;
typedef struct rr_routeing_area_identification rr_routeing_area_identification;
typedef struct rr_dtm_information_details rr_dtm_information_details;
typedef struct rr_dtm_information rr_dtm_information;
typedef struct rr_dtm_reject rr_dtm_reject;
typedef struct rr_eab_parameters rr_eab_parameters;
typedef struct rr_network_sharing_eab_plmn rr_network_sharing_eab_plmn;
typedef struct rr_network_sharing_eab_information rr_network_sharing_eab_information;
typedef struct rr_si21_rest_octets rr_si21_rest_octets;
typedef struct rr_system_information_21 rr_system_information_21;
typedef struct rr_packet_notification rr_packet_notification;
typedef struct rr_vgcs_uplink_grant rr_vgcs_uplink_grant;
typedef struct rr_uplink_release rr_uplink_release;

struct rr_channel_description {
    uint8_t channel_type_and_tdma_offset;
    uint8_t tn;
    uint8_t tsc;
    uint32_t h_tag;
    union {
        struct {
            uint8_t spare;
            uint16_t arfcn;
        } single_rf_channel;
        struct {
            uint8_t maio;
            uint8_t hsn;
        } hopping;
    } h;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_channel_description) == 12, "rr_channel_description size");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description, channel_type_and_tdma_offset) == 0, "rr_channel_description.channel_type_and_tdma_offset");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description, tn) == 1, "rr_channel_description.tn");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description, tsc) == 2, "rr_channel_description.tsc");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description, h_tag) == 4, "rr_channel_description.h_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description, h.single_rf_channel.spare) == 8, "rr_channel_description.h.single_rf_channel.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description, h.single_rf_channel.arfcn) == 10, "rr_channel_description.h.single_rf_channel.arfcn");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description, h.hopping.maio) == 8, "rr_channel_description.h.hopping.maio");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description, h.hopping.hsn) == 9, "rr_channel_description.h.hopping.hsn");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description, h) == 8, "rr_channel_description.h");
#endif

struct rr_starting_time {
    uint8_t t1;
    uint8_t t3;
    uint8_t t2;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_starting_time) == 3, "rr_starting_time size");
KSV_LAYOUT_CHECK(offsetof(struct rr_starting_time, t1) == 0, "rr_starting_time.t1");
KSV_LAYOUT_CHECK(offsetof(struct rr_starting_time, t3) == 1, "rr_starting_time.t3");
KSV_LAYOUT_CHECK(offsetof(struct rr_starting_time, t2) == 2, "rr_starting_time.t2");
#endif

/* ADDITIONAL ASSIGNMENT: structure_id 18045, result of 32 octets */
struct rr_additional_assignment {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_channel_description channel_description;
    uint8_t mobile_allocation_present;
    uint8_t mobile_allocation_count;
    uint8_t mobile_allocation_capacity;
    uint8_t* mobile_allocation_items;
    uint8_t starting_time_present;
    struct rr_starting_time starting_time;
    uint8_t reserved_28[4];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_additional_assignment) == 32, "rr_additional_assignment size");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_assignment, skip_indicator) == 0, "rr_additional_assignment.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_assignment, protocol_discriminator) == 1, "rr_additional_assignment.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_assignment, message_type) == 2, "rr_additional_assignment.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_assignment, channel_description) == 4, "rr_additional_assignment.channel_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_assignment, mobile_allocation_present) == 16, "rr_additional_assignment.mobile_allocation_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_assignment, mobile_allocation_count) == 17, "rr_additional_assignment.mobile_allocation_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_assignment, mobile_allocation_capacity) == 18, "rr_additional_assignment.mobile_allocation_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_assignment, mobile_allocation_items) == 20, "rr_additional_assignment.mobile_allocation_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_assignment, starting_time_present) == 24, "rr_additional_assignment.starting_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_assignment, starting_time) == 25, "rr_additional_assignment.starting_time");
#endif

struct rr_packet_channel_description {
    uint8_t channel_type;
    uint8_t tn;
    uint8_t tsc;
    uint32_t h_tag;
    union {
        struct {
            uint32_t encoding_tag;
            union {
                struct {
                    uint8_t spare;
                    uint16_t arfcn;
                } single_rf_channel;
                struct {
                    uint8_t spare;
                    uint8_t maio;
                    uint8_t ma_number_ind;
                    uint32_t change_mark_tag;
                    union {
                        uint8_t spare;
                        uint8_t change_mark_1;
                    } change_mark;
                } indirect_encoding;
            } encoding;
        } non_hopping;
        struct {
            uint8_t maio;
            uint8_t hsn;
        } hopping;
    } h;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_channel_description) == 24, "rr_packet_channel_description size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, channel_type) == 0, "rr_packet_channel_description.channel_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, tn) == 1, "rr_packet_channel_description.tn");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, tsc) == 2, "rr_packet_channel_description.tsc");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h_tag) == 4, "rr_packet_channel_description.h_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h.non_hopping.encoding_tag) == 8, "rr_packet_channel_description.h.non_hopping.encoding_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h.non_hopping.encoding.single_rf_channel.spare) == 12, "rr_packet_channel_description.h.non_hopping.encoding.single_rf_channel.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h.non_hopping.encoding.single_rf_channel.arfcn) == 14, "rr_packet_channel_description.h.non_hopping.encoding.single_rf_channel.arfcn");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h.non_hopping.encoding.indirect_encoding.spare) == 12, "rr_packet_channel_description.h.non_hopping.encoding.indirect_encoding.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h.non_hopping.encoding.indirect_encoding.maio) == 13, "rr_packet_channel_description.h.non_hopping.encoding.indirect_encoding.maio");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h.non_hopping.encoding.indirect_encoding.ma_number_ind) == 14, "rr_packet_channel_description.h.non_hopping.encoding.indirect_encoding.ma_number_ind");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h.non_hopping.encoding.indirect_encoding.change_mark_tag) == 16, "rr_packet_channel_description.h.non_hopping.encoding.indirect_encoding.change_mark_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h.non_hopping.encoding.indirect_encoding.change_mark.spare) == 20, "rr_packet_channel_description.h.non_hopping.encoding.indirect_encoding.change_mark.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h.non_hopping.encoding.indirect_encoding.change_mark.change_mark_1) == 20, "rr_packet_channel_description.h.non_hopping.encoding.indirect_encoding.change_mark.change_mark_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h.non_hopping.encoding.indirect_encoding.change_mark) == 20, "rr_packet_channel_description.h.non_hopping.encoding.indirect_encoding.change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h.non_hopping.encoding) == 12, "rr_packet_channel_description.h.non_hopping.encoding");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h.hopping.maio) == 8, "rr_packet_channel_description.h.hopping.maio");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h.hopping.hsn) == 9, "rr_packet_channel_description.h.hopping.hsn");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_channel_description, h) == 8, "rr_packet_channel_description.h");
#endif

struct rr_request_reference {
    uint8_t ra;
    uint8_t t1;
    uint8_t t3;
    uint8_t t2;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_request_reference) == 4, "rr_request_reference size");
KSV_LAYOUT_CHECK(offsetof(struct rr_request_reference, ra) == 0, "rr_request_reference.ra");
KSV_LAYOUT_CHECK(offsetof(struct rr_request_reference, t1) == 1, "rr_request_reference.t1");
KSV_LAYOUT_CHECK(offsetof(struct rr_request_reference, t3) == 2, "rr_request_reference.t3");
KSV_LAYOUT_CHECK(offsetof(struct rr_request_reference, t2) == 3, "rr_request_reference.t2");
#endif

struct rr_access_technology {
    uint8_t access_technology_type;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_access_technology) == 1, "rr_access_technology size");
KSV_LAYOUT_CHECK(offsetof(struct rr_access_technology, access_technology_type) == 0, "rr_access_technology.access_technology_type");
#endif

struct rr_access_technologies_request {
    uint32_t access_technology_types_count;
    uint32_t access_technology_types_capacity;
    struct rr_access_technology* access_technology_types_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_access_technologies_request) == 12, "rr_access_technologies_request size");
KSV_LAYOUT_CHECK(offsetof(struct rr_access_technologies_request, access_technology_types_count) == 0, "rr_access_technologies_request.access_technology_types_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_access_technologies_request, access_technology_types_capacity) == 4, "rr_access_technologies_request.access_technology_types_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_access_technologies_request, access_technology_types_items) == 8, "rr_access_technologies_request.access_technology_types_items");
#endif

struct rr_p0_pr_mode {
    uint8_t p0;
    uint8_t pr_mode;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_p0_pr_mode) == 2, "rr_p0_pr_mode size");
KSV_LAYOUT_CHECK(offsetof(struct rr_p0_pr_mode, p0) == 0, "rr_p0_pr_mode.p0");
KSV_LAYOUT_CHECK(offsetof(struct rr_p0_pr_mode, pr_mode) == 1, "rr_p0_pr_mode.pr_mode");
#endif

struct rr_dynamic_allocation {
    uint8_t usf;
    uint8_t usf_granularity;
    uint32_t p0_present;
    struct rr_p0_pr_mode p0_pr_mode;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_dynamic_allocation) == 12, "rr_dynamic_allocation size");
KSV_LAYOUT_CHECK(offsetof(struct rr_dynamic_allocation, usf) == 0, "rr_dynamic_allocation.usf");
KSV_LAYOUT_CHECK(offsetof(struct rr_dynamic_allocation, usf_granularity) == 1, "rr_dynamic_allocation.usf_granularity");
KSV_LAYOUT_CHECK(offsetof(struct rr_dynamic_allocation, p0_present) == 4, "rr_dynamic_allocation.p0_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_dynamic_allocation, p0_pr_mode) == 8, "rr_dynamic_allocation.p0_pr_mode");
#endif

struct rr_egprs_channel_coding_command {
    uint8_t egprs_channel_coding_command;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_egprs_channel_coding_command) == 1, "rr_egprs_channel_coding_command size");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_channel_coding_command, egprs_channel_coding_command) == 0, "rr_egprs_channel_coding_command.egprs_channel_coding_command");
#endif

struct rr_egprs_window_size {
    uint8_t egprs_window_size;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_egprs_window_size) == 1, "rr_egprs_window_size size");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_window_size, egprs_window_size) == 0, "rr_egprs_window_size.egprs_window_size");
#endif

struct rr_tbf_starting_time {
    struct rr_starting_time starting_time;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_tbf_starting_time) == 3, "rr_tbf_starting_time size");
KSV_LAYOUT_CHECK(offsetof(struct rr_tbf_starting_time, starting_time) == 0, "rr_tbf_starting_time.starting_time");
#endif

struct rr_egprs_tbf_allocation {
    uint8_t tfi_assignment;
    uint8_t polling;
    uint32_t allocation_type_present;
    struct rr_dynamic_allocation dynamic_allocation;
    struct rr_egprs_channel_coding_command egprs_channel_coding_command;
    uint8_t tlli_block_channel_coding;
    uint32_t bep_period2_present;
    uint8_t bep_period2;
    uint8_t resegment;
    struct rr_egprs_window_size egprs_window_size;
    uint32_t alpha_present;
    uint8_t alpha;
    uint8_t gamma;
    uint32_t timing_advance_index_present;
    uint8_t timing_advance_index;
    uint32_t tbf_starting_time_present;
    struct rr_tbf_starting_time tbf_starting_time;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_egprs_tbf_allocation) == 56, "rr_egprs_tbf_allocation size");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, tfi_assignment) == 0, "rr_egprs_tbf_allocation.tfi_assignment");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, polling) == 1, "rr_egprs_tbf_allocation.polling");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, allocation_type_present) == 4, "rr_egprs_tbf_allocation.allocation_type_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, dynamic_allocation) == 8, "rr_egprs_tbf_allocation.dynamic_allocation");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, egprs_channel_coding_command) == 20, "rr_egprs_tbf_allocation.egprs_channel_coding_command");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, tlli_block_channel_coding) == 21, "rr_egprs_tbf_allocation.tlli_block_channel_coding");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, bep_period2_present) == 24, "rr_egprs_tbf_allocation.bep_period2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, bep_period2) == 28, "rr_egprs_tbf_allocation.bep_period2");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, resegment) == 29, "rr_egprs_tbf_allocation.resegment");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, egprs_window_size) == 30, "rr_egprs_tbf_allocation.egprs_window_size");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, alpha_present) == 32, "rr_egprs_tbf_allocation.alpha_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, alpha) == 36, "rr_egprs_tbf_allocation.alpha");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, gamma) == 37, "rr_egprs_tbf_allocation.gamma");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, timing_advance_index_present) == 40, "rr_egprs_tbf_allocation.timing_advance_index_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, timing_advance_index) == 44, "rr_egprs_tbf_allocation.timing_advance_index");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, tbf_starting_time_present) == 48, "rr_egprs_tbf_allocation.tbf_starting_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_tbf_allocation, tbf_starting_time) == 52, "rr_egprs_tbf_allocation.tbf_starting_time");
#endif

struct rr_power_control_parameters {
    uint8_t p0;
    uint8_t bts_pwr_ctrl_mode;
    uint8_t pr_mode;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_power_control_parameters) == 3, "rr_power_control_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct rr_power_control_parameters, p0) == 0, "rr_power_control_parameters.p0");
KSV_LAYOUT_CHECK(offsetof(struct rr_power_control_parameters, bts_pwr_ctrl_mode) == 1, "rr_power_control_parameters.bts_pwr_ctrl_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_power_control_parameters, pr_mode) == 2, "rr_power_control_parameters.pr_mode");
#endif

struct rr_multi_block_allocation {
    uint32_t alpha_present;
    uint8_t alpha;
    uint8_t gamma;
    struct rr_tbf_starting_time tbf_starting_time;
    uint8_t number_of_radio_blocks_allocated;
    uint32_t power_control_present;
    struct rr_power_control_parameters power_control_parameters;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_multi_block_allocation) == 20, "rr_multi_block_allocation size");
KSV_LAYOUT_CHECK(offsetof(struct rr_multi_block_allocation, alpha_present) == 0, "rr_multi_block_allocation.alpha_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_multi_block_allocation, alpha) == 4, "rr_multi_block_allocation.alpha");
KSV_LAYOUT_CHECK(offsetof(struct rr_multi_block_allocation, gamma) == 5, "rr_multi_block_allocation.gamma");
KSV_LAYOUT_CHECK(offsetof(struct rr_multi_block_allocation, tbf_starting_time) == 6, "rr_multi_block_allocation.tbf_starting_time");
KSV_LAYOUT_CHECK(offsetof(struct rr_multi_block_allocation, number_of_radio_blocks_allocated) == 9, "rr_multi_block_allocation.number_of_radio_blocks_allocated");
KSV_LAYOUT_CHECK(offsetof(struct rr_multi_block_allocation, power_control_present) == 12, "rr_multi_block_allocation.power_control_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_multi_block_allocation, power_control_parameters) == 16, "rr_multi_block_allocation.power_control_parameters");
#endif

struct rr_egprs_packet_uplink_assignment {
    uint8_t extended_ra;
    uint32_t access_technologies_request_present;
    struct rr_access_technologies_request access_technologies_request;
    uint32_t allocation_tag;
    union {
        struct rr_egprs_tbf_allocation egprs_tbf_allocation;
        struct rr_multi_block_allocation multi_block_allocation;
    } allocation;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_egprs_packet_uplink_assignment) == 80, "rr_egprs_packet_uplink_assignment size");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_uplink_assignment, extended_ra) == 0, "rr_egprs_packet_uplink_assignment.extended_ra");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_uplink_assignment, access_technologies_request_present) == 4, "rr_egprs_packet_uplink_assignment.access_technologies_request_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_uplink_assignment, access_technologies_request) == 8, "rr_egprs_packet_uplink_assignment.access_technologies_request");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_uplink_assignment, allocation_tag) == 20, "rr_egprs_packet_uplink_assignment.allocation_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_uplink_assignment, allocation.egprs_tbf_allocation) == 24, "rr_egprs_packet_uplink_assignment.allocation.egprs_tbf_allocation");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_uplink_assignment, allocation.multi_block_allocation) == 24, "rr_egprs_packet_uplink_assignment.allocation.multi_block_allocation");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_uplink_assignment, allocation) == 24, "rr_egprs_packet_uplink_assignment.allocation");
#endif

struct rr_frequency_parameters_before_time {
    uint8_t frequency_parameters_count;
    uint8_t frequency_parameters_capacity;
    uint8_t* frequency_parameters_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_frequency_parameters_before_time) == 8, "rr_frequency_parameters_before_time size");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_parameters_before_time, frequency_parameters_count) == 0, "rr_frequency_parameters_before_time.frequency_parameters_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_parameters_before_time, frequency_parameters_capacity) == 1, "rr_frequency_parameters_before_time.frequency_parameters_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_parameters_before_time, frequency_parameters_items) == 4, "rr_frequency_parameters_before_time.frequency_parameters_items");
#endif

struct rr_normal_allocation {
    uint8_t tfi_assignment;
    uint8_t polling;
    uint32_t allocation_type_present;
    struct rr_dynamic_allocation dynamic_allocation;
    uint8_t channel_coding_command;
    uint8_t tlli_block_channel_coding;
    uint32_t alpha_present;
    uint8_t alpha;
    uint8_t gamma;
    uint32_t timing_advance_index_present;
    uint8_t timing_advance_index;
    uint32_t tbf_starting_time_present;
    struct rr_tbf_starting_time tbf_starting_time;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_normal_allocation) == 48, "rr_normal_allocation size");
KSV_LAYOUT_CHECK(offsetof(struct rr_normal_allocation, tfi_assignment) == 0, "rr_normal_allocation.tfi_assignment");
KSV_LAYOUT_CHECK(offsetof(struct rr_normal_allocation, polling) == 1, "rr_normal_allocation.polling");
KSV_LAYOUT_CHECK(offsetof(struct rr_normal_allocation, allocation_type_present) == 4, "rr_normal_allocation.allocation_type_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_normal_allocation, dynamic_allocation) == 8, "rr_normal_allocation.dynamic_allocation");
KSV_LAYOUT_CHECK(offsetof(struct rr_normal_allocation, channel_coding_command) == 20, "rr_normal_allocation.channel_coding_command");
KSV_LAYOUT_CHECK(offsetof(struct rr_normal_allocation, tlli_block_channel_coding) == 21, "rr_normal_allocation.tlli_block_channel_coding");
KSV_LAYOUT_CHECK(offsetof(struct rr_normal_allocation, alpha_present) == 24, "rr_normal_allocation.alpha_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_normal_allocation, alpha) == 28, "rr_normal_allocation.alpha");
KSV_LAYOUT_CHECK(offsetof(struct rr_normal_allocation, gamma) == 29, "rr_normal_allocation.gamma");
KSV_LAYOUT_CHECK(offsetof(struct rr_normal_allocation, timing_advance_index_present) == 32, "rr_normal_allocation.timing_advance_index_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_normal_allocation, timing_advance_index) == 36, "rr_normal_allocation.timing_advance_index");
KSV_LAYOUT_CHECK(offsetof(struct rr_normal_allocation, tbf_starting_time_present) == 40, "rr_normal_allocation.tbf_starting_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_normal_allocation, tbf_starting_time) == 44, "rr_normal_allocation.tbf_starting_time");
#endif

struct rr_single_block_allocation {
    uint32_t alpha_present;
    uint8_t alpha;
    uint8_t gamma;
    uint8_t fixed_bits;
    struct rr_tbf_starting_time tbf_starting_time;
    uint32_t power_control_present;
    struct rr_power_control_parameters power_control_parameters;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_single_block_allocation) == 20, "rr_single_block_allocation size");
KSV_LAYOUT_CHECK(offsetof(struct rr_single_block_allocation, alpha_present) == 0, "rr_single_block_allocation.alpha_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_single_block_allocation, alpha) == 4, "rr_single_block_allocation.alpha");
KSV_LAYOUT_CHECK(offsetof(struct rr_single_block_allocation, gamma) == 5, "rr_single_block_allocation.gamma");
KSV_LAYOUT_CHECK(offsetof(struct rr_single_block_allocation, fixed_bits) == 6, "rr_single_block_allocation.fixed_bits");
KSV_LAYOUT_CHECK(offsetof(struct rr_single_block_allocation, tbf_starting_time) == 7, "rr_single_block_allocation.tbf_starting_time");
KSV_LAYOUT_CHECK(offsetof(struct rr_single_block_allocation, power_control_present) == 12, "rr_single_block_allocation.power_control_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_single_block_allocation, power_control_parameters) == 16, "rr_single_block_allocation.power_control_parameters");
#endif

struct rr_packet_uplink_assignment {
    uint32_t allocation_tag;
    union {
        struct rr_normal_allocation normal_allocation;
        struct rr_single_block_allocation single_block_allocation;
    } allocation;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_uplink_assignment) == 52, "rr_packet_uplink_assignment size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_uplink_assignment, allocation_tag) == 0, "rr_packet_uplink_assignment.allocation_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_uplink_assignment, allocation.normal_allocation) == 4, "rr_packet_uplink_assignment.allocation.normal_allocation");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_uplink_assignment, allocation.single_block_allocation) == 4, "rr_packet_uplink_assignment.allocation.single_block_allocation");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_uplink_assignment, allocation) == 4, "rr_packet_uplink_assignment.allocation");
#endif

struct rr_downlink_tfi_assignment {
    uint8_t tfi_assignment;
    uint8_t rlc_mode;
    uint32_t alpha_present;
    uint8_t alpha;
    uint8_t gamma;
    uint8_t polling;
    uint8_t ta_valid;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_downlink_tfi_assignment) == 12, "rr_downlink_tfi_assignment size");
KSV_LAYOUT_CHECK(offsetof(struct rr_downlink_tfi_assignment, tfi_assignment) == 0, "rr_downlink_tfi_assignment.tfi_assignment");
KSV_LAYOUT_CHECK(offsetof(struct rr_downlink_tfi_assignment, rlc_mode) == 1, "rr_downlink_tfi_assignment.rlc_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_downlink_tfi_assignment, alpha_present) == 4, "rr_downlink_tfi_assignment.alpha_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_downlink_tfi_assignment, alpha) == 8, "rr_downlink_tfi_assignment.alpha");
KSV_LAYOUT_CHECK(offsetof(struct rr_downlink_tfi_assignment, gamma) == 9, "rr_downlink_tfi_assignment.gamma");
KSV_LAYOUT_CHECK(offsetof(struct rr_downlink_tfi_assignment, polling) == 10, "rr_downlink_tfi_assignment.polling");
KSV_LAYOUT_CHECK(offsetof(struct rr_downlink_tfi_assignment, ta_valid) == 11, "rr_downlink_tfi_assignment.ta_valid");
#endif

struct rr_downlink_egprs_parameters {
    struct rr_egprs_window_size egprs_window_size;
    uint8_t link_quality_measurement_mode;
    uint32_t bep_period2_present;
    uint8_t bep_period2;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_downlink_egprs_parameters) == 12, "rr_downlink_egprs_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct rr_downlink_egprs_parameters, egprs_window_size) == 0, "rr_downlink_egprs_parameters.egprs_window_size");
KSV_LAYOUT_CHECK(offsetof(struct rr_downlink_egprs_parameters, link_quality_measurement_mode) == 1, "rr_downlink_egprs_parameters.link_quality_measurement_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_downlink_egprs_parameters, bep_period2_present) == 4, "rr_downlink_egprs_parameters.bep_period2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_downlink_egprs_parameters, bep_period2) == 8, "rr_downlink_egprs_parameters.bep_period2");
#endif

struct rr_packet_downlink_assignment {
    uint32_t tlli;
    uint32_t tfi_assignment_present;
    struct rr_downlink_tfi_assignment downlink_tfi_assignment;
    uint32_t timing_advance_index_present;
    uint8_t timing_advance_index;
    uint32_t tbf_starting_time_present;
    struct rr_tbf_starting_time tbf_starting_time;
    uint32_t power_control_present;
    struct rr_power_control_parameters power_control_parameters;
    uint32_t egprs_present;
    struct rr_downlink_egprs_parameters downlink_egprs_parameters;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_downlink_assignment) == 60, "rr_packet_downlink_assignment size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_assignment, tlli) == 0, "rr_packet_downlink_assignment.tlli");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_assignment, tfi_assignment_present) == 4, "rr_packet_downlink_assignment.tfi_assignment_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_assignment, downlink_tfi_assignment) == 8, "rr_packet_downlink_assignment.downlink_tfi_assignment");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_assignment, timing_advance_index_present) == 20, "rr_packet_downlink_assignment.timing_advance_index_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_assignment, timing_advance_index) == 24, "rr_packet_downlink_assignment.timing_advance_index");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_assignment, tbf_starting_time_present) == 28, "rr_packet_downlink_assignment.tbf_starting_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_assignment, tbf_starting_time) == 32, "rr_packet_downlink_assignment.tbf_starting_time");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_assignment, power_control_present) == 36, "rr_packet_downlink_assignment.power_control_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_assignment, power_control_parameters) == 40, "rr_packet_downlink_assignment.power_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_assignment, egprs_present) == 44, "rr_packet_downlink_assignment.egprs_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_assignment, downlink_egprs_parameters) == 48, "rr_packet_downlink_assignment.downlink_egprs_parameters");
#endif

struct rr_ia_rest_octets {
    uint32_t assignment_tag;
    union {
        struct rr_egprs_packet_uplink_assignment egprs_packet_uplink_assignment;
        struct rr_frequency_parameters_before_time frequency_parameters_before_time;
        struct rr_packet_uplink_assignment packet_uplink_assignment;
        struct rr_packet_downlink_assignment packet_downlink_assignment;
    } assignment;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_ia_rest_octets) == 84, "rr_ia_rest_octets size");
KSV_LAYOUT_CHECK(offsetof(struct rr_ia_rest_octets, assignment_tag) == 0, "rr_ia_rest_octets.assignment_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_ia_rest_octets, assignment.egprs_packet_uplink_assignment) == 4, "rr_ia_rest_octets.assignment.egprs_packet_uplink_assignment");
KSV_LAYOUT_CHECK(offsetof(struct rr_ia_rest_octets, assignment.frequency_parameters_before_time) == 4, "rr_ia_rest_octets.assignment.frequency_parameters_before_time");
KSV_LAYOUT_CHECK(offsetof(struct rr_ia_rest_octets, assignment.packet_uplink_assignment) == 4, "rr_ia_rest_octets.assignment.packet_uplink_assignment");
KSV_LAYOUT_CHECK(offsetof(struct rr_ia_rest_octets, assignment.packet_downlink_assignment) == 4, "rr_ia_rest_octets.assignment.packet_downlink_assignment");
KSV_LAYOUT_CHECK(offsetof(struct rr_ia_rest_octets, assignment) == 4, "rr_ia_rest_octets.assignment");
#endif

/* IMMEDIATE ASSIGNMENT: structure_id 18046, result of 144 octets */
struct rr_immediate_assignment {
    uint8_t l2_pseudo_length;
    uint8_t l2_pseudo_length_low_bits;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t spare;
    uint8_t tma;
    uint8_t downlink;
    uint8_t t_d;
    uint8_t page_mode_spare;
    uint8_t page_mode;
    struct rr_packet_channel_description packet_channel_description;
    struct rr_request_reference request_reference;
    uint8_t timing_advance;
    uint8_t mobile_allocation_count;
    uint8_t mobile_allocation_capacity;
    uint8_t* mobile_allocation_items;
    struct rr_ia_rest_octets ia_rest_octets;
    uint8_t reserved_132[12];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_immediate_assignment) == 144, "rr_immediate_assignment size");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, l2_pseudo_length) == 0, "rr_immediate_assignment.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, l2_pseudo_length_low_bits) == 1, "rr_immediate_assignment.l2_pseudo_length_low_bits");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, skip_indicator) == 2, "rr_immediate_assignment.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, protocol_discriminator) == 3, "rr_immediate_assignment.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, message_type) == 4, "rr_immediate_assignment.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, spare) == 5, "rr_immediate_assignment.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, tma) == 6, "rr_immediate_assignment.tma");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, downlink) == 7, "rr_immediate_assignment.downlink");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, t_d) == 8, "rr_immediate_assignment.t_d");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, page_mode_spare) == 9, "rr_immediate_assignment.page_mode_spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, page_mode) == 10, "rr_immediate_assignment.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, packet_channel_description) == 12, "rr_immediate_assignment.packet_channel_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, request_reference) == 36, "rr_immediate_assignment.request_reference");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, timing_advance) == 40, "rr_immediate_assignment.timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, mobile_allocation_count) == 41, "rr_immediate_assignment.mobile_allocation_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, mobile_allocation_capacity) == 42, "rr_immediate_assignment.mobile_allocation_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, mobile_allocation_items) == 44, "rr_immediate_assignment.mobile_allocation_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment, ia_rest_octets) == 48, "rr_immediate_assignment.ia_rest_octets");
#endif

/* IMMEDIATE ASSIGNMENT EXTENDED: structure_id 18047, result of 64 octets */
struct rr_immediate_assignment_extended {
    uint8_t l2_pseudo_length;
    uint8_t l2_pseudo_length_low_bits;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t spare_half_octet;
    uint8_t page_mode_spare;
    uint8_t page_mode;
    struct rr_channel_description channel_description_1;
    struct rr_request_reference request_reference_1;
    uint8_t timing_advance_1;
    struct rr_channel_description channel_description_2;
    struct rr_request_reference request_reference_2;
    uint8_t timing_advance_2;
    uint8_t mobile_allocation_count;
    uint8_t mobile_allocation_capacity;
    uint8_t* mobile_allocation_items;
    uint8_t iax_rest_octets_count;
    uint8_t iax_rest_octets_capacity;
    uint8_t* iax_rest_octets_items;
    uint8_t reserved_60[4];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_immediate_assignment_extended) == 64, "rr_immediate_assignment_extended size");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, l2_pseudo_length) == 0, "rr_immediate_assignment_extended.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, l2_pseudo_length_low_bits) == 1, "rr_immediate_assignment_extended.l2_pseudo_length_low_bits");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, skip_indicator) == 2, "rr_immediate_assignment_extended.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, protocol_discriminator) == 3, "rr_immediate_assignment_extended.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, message_type) == 4, "rr_immediate_assignment_extended.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, spare_half_octet) == 5, "rr_immediate_assignment_extended.spare_half_octet");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, page_mode_spare) == 6, "rr_immediate_assignment_extended.page_mode_spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, page_mode) == 7, "rr_immediate_assignment_extended.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, channel_description_1) == 8, "rr_immediate_assignment_extended.channel_description_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, request_reference_1) == 20, "rr_immediate_assignment_extended.request_reference_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, timing_advance_1) == 24, "rr_immediate_assignment_extended.timing_advance_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, channel_description_2) == 28, "rr_immediate_assignment_extended.channel_description_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, request_reference_2) == 40, "rr_immediate_assignment_extended.request_reference_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, timing_advance_2) == 44, "rr_immediate_assignment_extended.timing_advance_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, mobile_allocation_count) == 45, "rr_immediate_assignment_extended.mobile_allocation_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, mobile_allocation_capacity) == 46, "rr_immediate_assignment_extended.mobile_allocation_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, mobile_allocation_items) == 48, "rr_immediate_assignment_extended.mobile_allocation_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, iax_rest_octets_count) == 52, "rr_immediate_assignment_extended.iax_rest_octets_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, iax_rest_octets_capacity) == 53, "rr_immediate_assignment_extended.iax_rest_octets_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_extended, iax_rest_octets_items) == 56, "rr_immediate_assignment_extended.iax_rest_octets_items");
#endif

struct rr_rejected_request {
    struct rr_request_reference request_reference;
    uint8_t wait_indication;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_rejected_request) == 5, "rr_rejected_request size");
KSV_LAYOUT_CHECK(offsetof(struct rr_rejected_request, request_reference) == 0, "rr_rejected_request.request_reference");
KSV_LAYOUT_CHECK(offsetof(struct rr_rejected_request, wait_indication) == 4, "rr_rejected_request.wait_indication");
#endif

/* IMMEDIATE ASSIGNMENT REJECT: structure_id 18048, result of 32 octets */
struct rr_immediate_assignment_reject {
    uint8_t l2_pseudo_length;
    uint8_t l2_pseudo_length_low_bits;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t spare_half_octet;
    uint8_t page_mode_spare;
    uint8_t page_mode;
    struct rr_rejected_request rejected_requests[4];
    uint32_t iar_rest_octets;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_immediate_assignment_reject) == 32, "rr_immediate_assignment_reject size");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_reject, l2_pseudo_length) == 0, "rr_immediate_assignment_reject.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_reject, l2_pseudo_length_low_bits) == 1, "rr_immediate_assignment_reject.l2_pseudo_length_low_bits");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_reject, skip_indicator) == 2, "rr_immediate_assignment_reject.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_reject, protocol_discriminator) == 3, "rr_immediate_assignment_reject.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_reject, message_type) == 4, "rr_immediate_assignment_reject.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_reject, spare_half_octet) == 5, "rr_immediate_assignment_reject.spare_half_octet");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_reject, page_mode_spare) == 6, "rr_immediate_assignment_reject.page_mode_spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_reject, page_mode) == 7, "rr_immediate_assignment_reject.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_reject, rejected_requests) == 8, "rr_immediate_assignment_reject.rejected_requests");
KSV_LAYOUT_CHECK(offsetof(struct rr_immediate_assignment_reject, iar_rest_octets) == 28, "rr_immediate_assignment_reject.iar_rest_octets");
#endif

struct rr_cipher_mode_setting {
    uint8_t algorithm_identifier;
    uint8_t sc;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_cipher_mode_setting) == 2, "rr_cipher_mode_setting size");
KSV_LAYOUT_CHECK(offsetof(struct rr_cipher_mode_setting, algorithm_identifier) == 0, "rr_cipher_mode_setting.algorithm_identifier");
KSV_LAYOUT_CHECK(offsetof(struct rr_cipher_mode_setting, sc) == 1, "rr_cipher_mode_setting.sc");
#endif

/* CIPHERING MODE COMMAND: structure_id 18049, result of 6 octets */
struct rr_ciphering_mode_command {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t cipher_response;
    struct rr_cipher_mode_setting cipher_mode_setting;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_ciphering_mode_command) == 6, "rr_ciphering_mode_command size");
KSV_LAYOUT_CHECK(offsetof(struct rr_ciphering_mode_command, skip_indicator) == 0, "rr_ciphering_mode_command.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_ciphering_mode_command, protocol_discriminator) == 1, "rr_ciphering_mode_command.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_ciphering_mode_command, message_type) == 2, "rr_ciphering_mode_command.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_ciphering_mode_command, cipher_response) == 3, "rr_ciphering_mode_command.cipher_response");
KSV_LAYOUT_CHECK(offsetof(struct rr_ciphering_mode_command, cipher_mode_setting) == 4, "rr_ciphering_mode_command.cipher_mode_setting");
#endif

struct rr_mobile_equipment_identity {
    uint8_t length;
    uint8_t identity_digit_1;
    uint8_t odd_even_indicator;
    uint8_t type_of_identity;
    uint8_t identity_digits[8];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_mobile_equipment_identity) == 12, "rr_mobile_equipment_identity size");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_equipment_identity, length) == 0, "rr_mobile_equipment_identity.length");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_equipment_identity, identity_digit_1) == 1, "rr_mobile_equipment_identity.identity_digit_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_equipment_identity, odd_even_indicator) == 2, "rr_mobile_equipment_identity.odd_even_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_equipment_identity, type_of_identity) == 3, "rr_mobile_equipment_identity.type_of_identity");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_equipment_identity, identity_digits) == 4, "rr_mobile_equipment_identity.identity_digits");
#endif

/* CIPHERING MODE COMPLETE: structure_id 18050, result of 16 octets */
struct rr_ciphering_mode_complete {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t mobile_equipment_identity_present;
    struct rr_mobile_equipment_identity mobile_equipment_identity;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_ciphering_mode_complete) == 16, "rr_ciphering_mode_complete size");
KSV_LAYOUT_CHECK(offsetof(struct rr_ciphering_mode_complete, skip_indicator) == 0, "rr_ciphering_mode_complete.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_ciphering_mode_complete, protocol_discriminator) == 1, "rr_ciphering_mode_complete.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_ciphering_mode_complete, message_type) == 2, "rr_ciphering_mode_complete.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_ciphering_mode_complete, mobile_equipment_identity_present) == 3, "rr_ciphering_mode_complete.mobile_equipment_identity_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_ciphering_mode_complete, mobile_equipment_identity) == 4, "rr_ciphering_mode_complete.mobile_equipment_identity");
#endif

struct rr_channel_single_rf {
    uint8_t spare;
    uint16_t arfcn;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_channel_single_rf) == 4, "rr_channel_single_rf size");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_single_rf, spare) == 0, "rr_channel_single_rf.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_single_rf, arfcn) == 2, "rr_channel_single_rf.arfcn");
#endif

struct rr_channel_hopping {
    uint8_t maio;
    uint8_t hsn;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_channel_hopping) == 2, "rr_channel_hopping size");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_hopping, maio) == 0, "rr_channel_hopping.maio");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_hopping, hsn) == 1, "rr_channel_hopping.hsn");
#endif

struct rr_channel_description_2 {
    uint8_t channel_type_and_tdma_offset;
    uint8_t tn;
    uint8_t tsc;
    uint32_t h_tag;
    union {
        struct rr_channel_single_rf channel_single_rf;
        struct rr_channel_hopping channel_hopping;
    } h;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_channel_description_2) == 12, "rr_channel_description_2 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description_2, channel_type_and_tdma_offset) == 0, "rr_channel_description_2.channel_type_and_tdma_offset");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description_2, tn) == 1, "rr_channel_description_2.tn");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description_2, tsc) == 2, "rr_channel_description_2.tsc");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description_2, h_tag) == 4, "rr_channel_description_2.h_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description_2, h.channel_single_rf) == 8, "rr_channel_description_2.h.channel_single_rf");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description_2, h.channel_hopping) == 8, "rr_channel_description_2.h.channel_hopping");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_description_2, h) == 8, "rr_channel_description_2.h");
#endif

struct rr_power_command {
    uint8_t spare;
    uint8_t epc_mode;
    uint8_t fpc_epc;
    uint8_t power_level;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_power_command) == 4, "rr_power_command size");
KSV_LAYOUT_CHECK(offsetof(struct rr_power_command, spare) == 0, "rr_power_command.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_power_command, epc_mode) == 1, "rr_power_command.epc_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_power_command, fpc_epc) == 2, "rr_power_command.fpc_epc");
KSV_LAYOUT_CHECK(offsetof(struct rr_power_command, power_level) == 3, "rr_power_command.power_level");
#endif

struct rr_cell_channel_description {
    uint8_t format;
    uint8_t spare;
    uint8_t arfcn_bits_124_to_121;
    uint8_t octets[15];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_cell_channel_description) == 18, "rr_cell_channel_description size");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_channel_description, format) == 0, "rr_cell_channel_description.format");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_channel_description, spare) == 1, "rr_cell_channel_description.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_channel_description, arfcn_bits_124_to_121) == 2, "rr_cell_channel_description.arfcn_bits_124_to_121");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_channel_description, octets) == 3, "rr_cell_channel_description.octets");
#endif

struct rr_frequency_channel_sequence {
    uint8_t spare;
    uint8_t lowest_arfcn;
    uint8_t inc_skip_of_arfcn[16];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_frequency_channel_sequence) == 18, "rr_frequency_channel_sequence size");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_channel_sequence, spare) == 0, "rr_frequency_channel_sequence.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_channel_sequence, lowest_arfcn) == 1, "rr_frequency_channel_sequence.lowest_arfcn");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_channel_sequence, inc_skip_of_arfcn) == 2, "rr_frequency_channel_sequence.inc_skip_of_arfcn");
#endif

struct rr_vgcs_target_mode_indication {
    uint8_t length;
    uint8_t target_mode;
    uint8_t group_cipher_key_number;
    uint8_t spare;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_vgcs_target_mode_indication) == 4, "rr_vgcs_target_mode_indication size");
KSV_LAYOUT_CHECK(offsetof(struct rr_vgcs_target_mode_indication, length) == 0, "rr_vgcs_target_mode_indication.length");
KSV_LAYOUT_CHECK(offsetof(struct rr_vgcs_target_mode_indication, target_mode) == 1, "rr_vgcs_target_mode_indication.target_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_vgcs_target_mode_indication, group_cipher_key_number) == 2, "rr_vgcs_target_mode_indication.group_cipher_key_number");
KSV_LAYOUT_CHECK(offsetof(struct rr_vgcs_target_mode_indication, spare) == 3, "rr_vgcs_target_mode_indication.spare");
#endif

/* ASSIGNMENT COMMAND: structure_id 18051, result of 196 octets */
struct rr_assignment_command {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_channel_description_2 channel_description_2;
    struct rr_power_command power_command;
    uint8_t frequency_list_after_time_present;
    uint8_t frequency_list_after_time_count;
    uint8_t frequency_list_after_time_capacity;
    uint8_t* frequency_list_after_time_items;
    uint8_t cell_channel_description_present;
    struct rr_cell_channel_description cell_channel_description;
    uint8_t multislot_allocation_present;
    uint8_t multislot_allocation_count;
    uint8_t multislot_allocation_capacity;
    uint8_t* multislot_allocation_items;
    uint8_t channel_mode_of_channel_set_1_present;
    uint8_t channel_mode_of_channel_set_1;
    uint8_t channel_mode_of_channel_set_2_present;
    uint8_t channel_mode_of_channel_set_2;
    uint8_t channel_mode_of_channel_set_3_present;
    uint8_t channel_mode_of_channel_set_3;
    uint8_t channel_mode_of_channel_set_4_present;
    uint8_t channel_mode_of_channel_set_4;
    uint8_t channel_mode_of_channel_set_5_present;
    uint8_t channel_mode_of_channel_set_5;
    uint8_t channel_mode_of_channel_set_6_present;
    uint8_t channel_mode_of_channel_set_6;
    uint8_t channel_mode_of_channel_set_7_present;
    uint8_t channel_mode_of_channel_set_7;
    uint8_t channel_mode_of_channel_set_8_present;
    uint8_t channel_mode_of_channel_set_8;
    uint8_t channel_description_of_the_second_channel_present;
    struct rr_channel_description channel_description_of_the_second_channel;
    uint8_t channel_mode_2_present;
    uint8_t channel_mode_2;
    uint8_t mobile_allocation_present;
    uint8_t mobile_allocation_count;
    uint8_t mobile_allocation_capacity;
    uint8_t* mobile_allocation_items;
    uint8_t starting_time_present;
    struct rr_starting_time starting_time;
    uint8_t frequency_list_before_time_present;
    uint8_t frequency_list_before_time_count;
    uint8_t frequency_list_before_time_capacity;
    uint8_t* frequency_list_before_time_items;
    uint8_t channel_description_2_before_time_present;
    struct rr_channel_description_2 channel_description_2_before_time;
    uint8_t channel_description_before_time_present;
    struct rr_channel_description channel_description_before_time;
    uint8_t frequency_channel_sequence_before_time_present;
    struct rr_frequency_channel_sequence frequency_channel_sequence_before_time;
    uint8_t mobile_allocation_before_time_present;
    uint8_t mobile_allocation_before_time_count;
    uint8_t mobile_allocation_before_time_capacity;
    uint8_t* mobile_allocation_before_time_items;
    uint8_t cipher_mode_setting_present;
    struct rr_cipher_mode_setting cipher_mode_setting;
    uint8_t vgcs_target_mode_indication_present;
    struct rr_vgcs_target_mode_indication vgcs_target_mode_indication;
    uint8_t multi_rate_configuration_present;
    uint8_t multi_rate_configuration_count;
    uint8_t multi_rate_configuration_capacity;
    uint8_t* multi_rate_configuration_items;
    uint8_t reserved_188[8];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_assignment_command) == 196, "rr_assignment_command size");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, skip_indicator) == 0, "rr_assignment_command.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, protocol_discriminator) == 1, "rr_assignment_command.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, message_type) == 2, "rr_assignment_command.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_description_2) == 4, "rr_assignment_command.channel_description_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, power_command) == 16, "rr_assignment_command.power_command");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, frequency_list_after_time_present) == 20, "rr_assignment_command.frequency_list_after_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, frequency_list_after_time_count) == 21, "rr_assignment_command.frequency_list_after_time_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, frequency_list_after_time_capacity) == 22, "rr_assignment_command.frequency_list_after_time_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, frequency_list_after_time_items) == 24, "rr_assignment_command.frequency_list_after_time_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, cell_channel_description_present) == 28, "rr_assignment_command.cell_channel_description_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, cell_channel_description) == 29, "rr_assignment_command.cell_channel_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, multislot_allocation_present) == 47, "rr_assignment_command.multislot_allocation_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, multislot_allocation_count) == 48, "rr_assignment_command.multislot_allocation_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, multislot_allocation_capacity) == 49, "rr_assignment_command.multislot_allocation_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, multislot_allocation_items) == 52, "rr_assignment_command.multislot_allocation_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_1_present) == 56, "rr_assignment_command.channel_mode_of_channel_set_1_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_1) == 57, "rr_assignment_command.channel_mode_of_channel_set_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_2_present) == 58, "rr_assignment_command.channel_mode_of_channel_set_2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_2) == 59, "rr_assignment_command.channel_mode_of_channel_set_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_3_present) == 60, "rr_assignment_command.channel_mode_of_channel_set_3_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_3) == 61, "rr_assignment_command.channel_mode_of_channel_set_3");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_4_present) == 62, "rr_assignment_command.channel_mode_of_channel_set_4_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_4) == 63, "rr_assignment_command.channel_mode_of_channel_set_4");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_5_present) == 64, "rr_assignment_command.channel_mode_of_channel_set_5_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_5) == 65, "rr_assignment_command.channel_mode_of_channel_set_5");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_6_present) == 66, "rr_assignment_command.channel_mode_of_channel_set_6_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_6) == 67, "rr_assignment_command.channel_mode_of_channel_set_6");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_7_present) == 68, "rr_assignment_command.channel_mode_of_channel_set_7_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_7) == 69, "rr_assignment_command.channel_mode_of_channel_set_7");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_8_present) == 70, "rr_assignment_command.channel_mode_of_channel_set_8_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_of_channel_set_8) == 71, "rr_assignment_command.channel_mode_of_channel_set_8");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_description_of_the_second_channel_present) == 72, "rr_assignment_command.channel_description_of_the_second_channel_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_description_of_the_second_channel) == 76, "rr_assignment_command.channel_description_of_the_second_channel");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_2_present) == 88, "rr_assignment_command.channel_mode_2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_mode_2) == 89, "rr_assignment_command.channel_mode_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, mobile_allocation_present) == 90, "rr_assignment_command.mobile_allocation_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, mobile_allocation_count) == 91, "rr_assignment_command.mobile_allocation_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, mobile_allocation_capacity) == 92, "rr_assignment_command.mobile_allocation_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, mobile_allocation_items) == 96, "rr_assignment_command.mobile_allocation_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, starting_time_present) == 100, "rr_assignment_command.starting_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, starting_time) == 101, "rr_assignment_command.starting_time");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, frequency_list_before_time_present) == 104, "rr_assignment_command.frequency_list_before_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, frequency_list_before_time_count) == 105, "rr_assignment_command.frequency_list_before_time_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, frequency_list_before_time_capacity) == 106, "rr_assignment_command.frequency_list_before_time_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, frequency_list_before_time_items) == 108, "rr_assignment_command.frequency_list_before_time_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_description_2_before_time_present) == 112, "rr_assignment_command.channel_description_2_before_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_description_2_before_time) == 116, "rr_assignment_command.channel_description_2_before_time");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_description_before_time_present) == 128, "rr_assignment_command.channel_description_before_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, channel_description_before_time) == 132, "rr_assignment_command.channel_description_before_time");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, frequency_channel_sequence_before_time_present) == 144, "rr_assignment_command.frequency_channel_sequence_before_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, frequency_channel_sequence_before_time) == 145, "rr_assignment_command.frequency_channel_sequence_before_time");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, mobile_allocation_before_time_present) == 163, "rr_assignment_command.mobile_allocation_before_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, mobile_allocation_before_time_count) == 164, "rr_assignment_command.mobile_allocation_before_time_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, mobile_allocation_before_time_capacity) == 165, "rr_assignment_command.mobile_allocation_before_time_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, mobile_allocation_before_time_items) == 168, "rr_assignment_command.mobile_allocation_before_time_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, cipher_mode_setting_present) == 172, "rr_assignment_command.cipher_mode_setting_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, cipher_mode_setting) == 173, "rr_assignment_command.cipher_mode_setting");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, vgcs_target_mode_indication_present) == 175, "rr_assignment_command.vgcs_target_mode_indication_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, vgcs_target_mode_indication) == 176, "rr_assignment_command.vgcs_target_mode_indication");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, multi_rate_configuration_present) == 180, "rr_assignment_command.multi_rate_configuration_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, multi_rate_configuration_count) == 181, "rr_assignment_command.multi_rate_configuration_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, multi_rate_configuration_capacity) == 182, "rr_assignment_command.multi_rate_configuration_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_assignment_command, multi_rate_configuration_items) == 184, "rr_assignment_command.multi_rate_configuration_items");
#endif

struct rr_cell_description {
    uint8_t bcch_arfcn_high_part;
    uint8_t ncc;
    uint8_t bcc;
    uint8_t bcch_arfcn_low_part;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_cell_description) == 4, "rr_cell_description size");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_description, bcch_arfcn_high_part) == 0, "rr_cell_description.bcch_arfcn_high_part");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_description, ncc) == 1, "rr_cell_description.ncc");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_description, bcc) == 2, "rr_cell_description.bcc");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_description, bcch_arfcn_low_part) == 3, "rr_cell_description.bcch_arfcn_low_part");
#endif

struct rr_power_command_access_type {
    uint8_t atc;
    uint8_t epc_mode;
    uint8_t fpc_epc;
    uint8_t power_level;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_power_command_access_type) == 4, "rr_power_command_access_type size");
KSV_LAYOUT_CHECK(offsetof(struct rr_power_command_access_type, atc) == 0, "rr_power_command_access_type.atc");
KSV_LAYOUT_CHECK(offsetof(struct rr_power_command_access_type, epc_mode) == 1, "rr_power_command_access_type.epc_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_power_command_access_type, fpc_epc) == 2, "rr_power_command_access_type.fpc_epc");
KSV_LAYOUT_CHECK(offsetof(struct rr_power_command_access_type, power_level) == 3, "rr_power_command_access_type.power_level");
#endif

struct rr_synchronization_indication {
    uint8_t nci;
    uint8_t rot;
    uint8_t si;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_synchronization_indication) == 3, "rr_synchronization_indication size");
KSV_LAYOUT_CHECK(offsetof(struct rr_synchronization_indication, nci) == 0, "rr_synchronization_indication.nci");
KSV_LAYOUT_CHECK(offsetof(struct rr_synchronization_indication, rot) == 1, "rr_synchronization_indication.rot");
KSV_LAYOUT_CHECK(offsetof(struct rr_synchronization_indication, si) == 2, "rr_synchronization_indication.si");
#endif

struct rr_real_time_difference {
    uint8_t length;
    uint8_t real_time_difference;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_real_time_difference) == 2, "rr_real_time_difference size");
KSV_LAYOUT_CHECK(offsetof(struct rr_real_time_difference, length) == 0, "rr_real_time_difference.length");
KSV_LAYOUT_CHECK(offsetof(struct rr_real_time_difference, real_time_difference) == 1, "rr_real_time_difference.real_time_difference");
#endif

/* HANDOVER COMMAND: structure_id 18055, result of 248 octets */
struct rr_handover_command {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_cell_description cell_description;
    struct rr_channel_description_2 channel_description_2;
    uint8_t handover_reference;
    struct rr_power_command_access_type power_command_and_access_type;
    uint8_t synchronization_indication_present;
    struct rr_synchronization_indication synchronization_indication;
    uint8_t frequency_short_list_after_time_present;
    uint8_t frequency_short_list_after_time_count;
    uint8_t frequency_short_list_after_time_capacity;
    uint8_t* frequency_short_list_after_time_items;
    uint8_t frequency_list_after_time_present;
    uint8_t frequency_list_after_time_count;
    uint8_t frequency_list_after_time_capacity;
    uint8_t* frequency_list_after_time_items;
    uint8_t cell_channel_description_present;
    struct rr_cell_channel_description cell_channel_description;
    uint8_t multislot_allocation_present;
    uint8_t multislot_allocation_count;
    uint8_t multislot_allocation_capacity;
    uint8_t* multislot_allocation_items;
    uint8_t channel_mode_of_channel_set_1_present;
    uint8_t channel_mode_of_channel_set_1;
    uint8_t channel_mode_of_channel_set_2_present;
    uint8_t channel_mode_of_channel_set_2;
    uint8_t channel_mode_of_channel_set_3_present;
    uint8_t channel_mode_of_channel_set_3;
    uint8_t channel_mode_of_channel_set_4_present;
    uint8_t channel_mode_of_channel_set_4;
    uint8_t channel_mode_of_channel_set_5_present;
    uint8_t channel_mode_of_channel_set_5;
    uint8_t channel_mode_of_channel_set_6_present;
    uint8_t channel_mode_of_channel_set_6;
    uint8_t channel_mode_of_channel_set_7_present;
    uint8_t channel_mode_of_channel_set_7;
    uint8_t channel_mode_of_channel_set_8_present;
    uint8_t channel_mode_of_channel_set_8;
    uint8_t channel_description_present;
    struct rr_channel_description channel_description;
    uint8_t channel_mode_2_present;
    uint8_t channel_mode_2;
    uint8_t frequency_channel_sequence_present;
    struct rr_frequency_channel_sequence frequency_channel_sequence;
    uint8_t mobile_allocation_present;
    uint8_t mobile_allocation_count;
    uint8_t mobile_allocation_capacity;
    uint8_t* mobile_allocation_items;
    uint8_t starting_time_present;
    struct rr_starting_time starting_time;
    uint8_t real_time_difference_present;
    struct rr_real_time_difference real_time_difference;
    uint8_t timing_advance_present;
    uint8_t timing_advance;
    uint8_t frequency_short_list_before_time_present;
    uint8_t frequency_short_list_before_time_count;
    uint8_t frequency_short_list_before_time_capacity;
    uint8_t* frequency_short_list_before_time_items;
    uint8_t frequency_list_before_time_present;
    uint8_t frequency_list_before_time_count;
    uint8_t frequency_list_before_time_capacity;
    uint8_t* frequency_list_before_time_items;
    uint8_t channel_description_2_before_time_present;
    struct rr_channel_description_2 channel_description_2_before_time;
    uint8_t channel_description_before_time_present;
    struct rr_channel_description channel_description_before_time;
    uint8_t frequency_channel_sequence_before_time_present;
    struct rr_frequency_channel_sequence frequency_channel_sequence_before_time;
    uint8_t mobile_allocation_before_time_present;
    uint8_t mobile_allocation_before_time_count;
    uint8_t mobile_allocation_before_time_capacity;
    uint8_t* mobile_allocation_before_time_items;
    uint8_t cipher_mode_setting_present;
    struct rr_cipher_mode_setting cipher_mode_setting;
    uint8_t vgcs_target_mode_indication_present;
    struct rr_vgcs_target_mode_indication vgcs_target_mode_indication;
    uint8_t multi_rate_configuration_present;
    uint8_t multi_rate_configuration_count;
    uint8_t multi_rate_configuration_capacity;
    uint8_t* multi_rate_configuration_items;
    uint8_t reserved_232[16];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_handover_command) == 248, "rr_handover_command size");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, skip_indicator) == 0, "rr_handover_command.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, protocol_discriminator) == 1, "rr_handover_command.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, message_type) == 2, "rr_handover_command.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, cell_description) == 3, "rr_handover_command.cell_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_description_2) == 8, "rr_handover_command.channel_description_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, handover_reference) == 20, "rr_handover_command.handover_reference");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, power_command_and_access_type) == 21, "rr_handover_command.power_command_and_access_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, synchronization_indication_present) == 25, "rr_handover_command.synchronization_indication_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, synchronization_indication) == 26, "rr_handover_command.synchronization_indication");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_short_list_after_time_present) == 29, "rr_handover_command.frequency_short_list_after_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_short_list_after_time_count) == 30, "rr_handover_command.frequency_short_list_after_time_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_short_list_after_time_capacity) == 31, "rr_handover_command.frequency_short_list_after_time_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_short_list_after_time_items) == 32, "rr_handover_command.frequency_short_list_after_time_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_list_after_time_present) == 36, "rr_handover_command.frequency_list_after_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_list_after_time_count) == 37, "rr_handover_command.frequency_list_after_time_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_list_after_time_capacity) == 38, "rr_handover_command.frequency_list_after_time_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_list_after_time_items) == 40, "rr_handover_command.frequency_list_after_time_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, cell_channel_description_present) == 44, "rr_handover_command.cell_channel_description_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, cell_channel_description) == 45, "rr_handover_command.cell_channel_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, multislot_allocation_present) == 63, "rr_handover_command.multislot_allocation_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, multislot_allocation_count) == 64, "rr_handover_command.multislot_allocation_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, multislot_allocation_capacity) == 65, "rr_handover_command.multislot_allocation_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, multislot_allocation_items) == 68, "rr_handover_command.multislot_allocation_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_1_present) == 72, "rr_handover_command.channel_mode_of_channel_set_1_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_1) == 73, "rr_handover_command.channel_mode_of_channel_set_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_2_present) == 74, "rr_handover_command.channel_mode_of_channel_set_2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_2) == 75, "rr_handover_command.channel_mode_of_channel_set_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_3_present) == 76, "rr_handover_command.channel_mode_of_channel_set_3_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_3) == 77, "rr_handover_command.channel_mode_of_channel_set_3");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_4_present) == 78, "rr_handover_command.channel_mode_of_channel_set_4_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_4) == 79, "rr_handover_command.channel_mode_of_channel_set_4");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_5_present) == 80, "rr_handover_command.channel_mode_of_channel_set_5_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_5) == 81, "rr_handover_command.channel_mode_of_channel_set_5");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_6_present) == 82, "rr_handover_command.channel_mode_of_channel_set_6_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_6) == 83, "rr_handover_command.channel_mode_of_channel_set_6");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_7_present) == 84, "rr_handover_command.channel_mode_of_channel_set_7_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_7) == 85, "rr_handover_command.channel_mode_of_channel_set_7");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_8_present) == 86, "rr_handover_command.channel_mode_of_channel_set_8_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_of_channel_set_8) == 87, "rr_handover_command.channel_mode_of_channel_set_8");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_description_present) == 88, "rr_handover_command.channel_description_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_description) == 92, "rr_handover_command.channel_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_2_present) == 104, "rr_handover_command.channel_mode_2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_mode_2) == 105, "rr_handover_command.channel_mode_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_channel_sequence_present) == 106, "rr_handover_command.frequency_channel_sequence_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_channel_sequence) == 107, "rr_handover_command.frequency_channel_sequence");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, mobile_allocation_present) == 125, "rr_handover_command.mobile_allocation_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, mobile_allocation_count) == 126, "rr_handover_command.mobile_allocation_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, mobile_allocation_capacity) == 127, "rr_handover_command.mobile_allocation_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, mobile_allocation_items) == 128, "rr_handover_command.mobile_allocation_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, starting_time_present) == 132, "rr_handover_command.starting_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, starting_time) == 133, "rr_handover_command.starting_time");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, real_time_difference_present) == 136, "rr_handover_command.real_time_difference_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, real_time_difference) == 137, "rr_handover_command.real_time_difference");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, timing_advance_present) == 139, "rr_handover_command.timing_advance_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, timing_advance) == 140, "rr_handover_command.timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_short_list_before_time_present) == 141, "rr_handover_command.frequency_short_list_before_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_short_list_before_time_count) == 142, "rr_handover_command.frequency_short_list_before_time_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_short_list_before_time_capacity) == 143, "rr_handover_command.frequency_short_list_before_time_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_short_list_before_time_items) == 144, "rr_handover_command.frequency_short_list_before_time_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_list_before_time_present) == 148, "rr_handover_command.frequency_list_before_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_list_before_time_count) == 149, "rr_handover_command.frequency_list_before_time_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_list_before_time_capacity) == 150, "rr_handover_command.frequency_list_before_time_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_list_before_time_items) == 152, "rr_handover_command.frequency_list_before_time_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_description_2_before_time_present) == 156, "rr_handover_command.channel_description_2_before_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_description_2_before_time) == 160, "rr_handover_command.channel_description_2_before_time");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_description_before_time_present) == 172, "rr_handover_command.channel_description_before_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, channel_description_before_time) == 176, "rr_handover_command.channel_description_before_time");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_channel_sequence_before_time_present) == 188, "rr_handover_command.frequency_channel_sequence_before_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, frequency_channel_sequence_before_time) == 189, "rr_handover_command.frequency_channel_sequence_before_time");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, mobile_allocation_before_time_present) == 207, "rr_handover_command.mobile_allocation_before_time_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, mobile_allocation_before_time_count) == 208, "rr_handover_command.mobile_allocation_before_time_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, mobile_allocation_before_time_capacity) == 209, "rr_handover_command.mobile_allocation_before_time_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, mobile_allocation_before_time_items) == 212, "rr_handover_command.mobile_allocation_before_time_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, cipher_mode_setting_present) == 216, "rr_handover_command.cipher_mode_setting_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, cipher_mode_setting) == 217, "rr_handover_command.cipher_mode_setting");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, vgcs_target_mode_indication_present) == 219, "rr_handover_command.vgcs_target_mode_indication_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, vgcs_target_mode_indication) == 220, "rr_handover_command.vgcs_target_mode_indication");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, multi_rate_configuration_present) == 224, "rr_handover_command.multi_rate_configuration_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, multi_rate_configuration_count) == 225, "rr_handover_command.multi_rate_configuration_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, multi_rate_configuration_capacity) == 226, "rr_handover_command.multi_rate_configuration_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_command, multi_rate_configuration_items) == 228, "rr_handover_command.multi_rate_configuration_items");
#endif

struct rr_mobile_observed_time_difference {
    uint8_t length;
    uint32_t mobile_observed_time_difference;
    uint8_t spare;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_mobile_observed_time_difference) == 12, "rr_mobile_observed_time_difference size");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_observed_time_difference, length) == 0, "rr_mobile_observed_time_difference.length");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_observed_time_difference, mobile_observed_time_difference) == 4, "rr_mobile_observed_time_difference.mobile_observed_time_difference");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_observed_time_difference, spare) == 8, "rr_mobile_observed_time_difference.spare");
#endif

/* HANDOVER COMPLETE: structure_id 18056, result of 16 octets */
struct rr_handover_complete {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t mobile_observed_time_difference_present;
    struct rr_mobile_observed_time_difference mobile_observed_time_difference;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_handover_complete) == 16, "rr_handover_complete size");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_complete, skip_indicator) == 0, "rr_handover_complete.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_complete, protocol_discriminator) == 1, "rr_handover_complete.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_complete, message_type) == 2, "rr_handover_complete.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_complete, mobile_observed_time_difference_present) == 3, "rr_handover_complete.mobile_observed_time_difference_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_handover_complete, mobile_observed_time_difference) == 4, "rr_handover_complete.mobile_observed_time_difference");
#endif

/* RR-CELL CHANGE ORDER: structure_id 18058, result of 10 octets */
struct rr_cell_change_order {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_cell_description cell_description;
    uint8_t spare_half_octet;
    uint8_t nc_mode_spare;
    uint8_t nc_mode;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_cell_change_order) == 10, "rr_cell_change_order size");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_change_order, skip_indicator) == 0, "rr_cell_change_order.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_change_order, protocol_discriminator) == 1, "rr_cell_change_order.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_change_order, message_type) == 2, "rr_cell_change_order.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_change_order, cell_description) == 3, "rr_cell_change_order.cell_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_change_order, spare_half_octet) == 7, "rr_cell_change_order.spare_half_octet");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_change_order, nc_mode_spare) == 8, "rr_cell_change_order.nc_mode_spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_change_order, nc_mode) == 9, "rr_cell_change_order.nc_mode");
#endif

/* PHYSICAL INFORMATION: structure_id 18059, result of 4 octets
 * RR STATUS: structure_id 18097, result of 4 octets */
struct rr_one_octet_message {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t value;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_one_octet_message) == 4, "rr_one_octet_message size");
KSV_LAYOUT_CHECK(offsetof(struct rr_one_octet_message, skip_indicator) == 0, "rr_one_octet_message.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_one_octet_message, protocol_discriminator) == 1, "rr_one_octet_message.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_one_octet_message, message_type) == 2, "rr_one_octet_message.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_one_octet_message, value) == 3, "rr_one_octet_message.value");
#endif

struct rr_ba_range {
    uint16_t range_lower;
    uint16_t range_higher;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_ba_range) == 4, "rr_ba_range size");
KSV_LAYOUT_CHECK(offsetof(struct rr_ba_range, range_lower) == 0, "rr_ba_range.range_lower");
KSV_LAYOUT_CHECK(offsetof(struct rr_ba_range, range_higher) == 2, "rr_ba_range.range_higher");
#endif

struct rr_group_channel_description {
    uint8_t length;
    uint8_t channel_type_and_tdma_offset;
    uint8_t tn;
    uint8_t tsc;
    uint32_t h_tag;
    union {
        struct {
            uint8_t spare;
            uint16_t arfcn;
        } single_rf_channel;
        struct {
            uint8_t maio;
            uint8_t hsn;
        } hopping;
    } h;
    uint8_t mobile_allocation_count;
    uint8_t mobile_allocation_capacity;
    uint8_t* mobile_allocation_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_group_channel_description) == 20, "rr_group_channel_description size");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_description, length) == 0, "rr_group_channel_description.length");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_description, channel_type_and_tdma_offset) == 1, "rr_group_channel_description.channel_type_and_tdma_offset");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_description, tn) == 2, "rr_group_channel_description.tn");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_description, tsc) == 3, "rr_group_channel_description.tsc");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_description, h_tag) == 4, "rr_group_channel_description.h_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_description, h.single_rf_channel.spare) == 8, "rr_group_channel_description.h.single_rf_channel.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_description, h.single_rf_channel.arfcn) == 10, "rr_group_channel_description.h.single_rf_channel.arfcn");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_description, h.hopping.maio) == 8, "rr_group_channel_description.h.hopping.maio");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_description, h.hopping.hsn) == 9, "rr_group_channel_description.h.hopping.hsn");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_description, h) == 8, "rr_group_channel_description.h");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_description, mobile_allocation_count) == 12, "rr_group_channel_description.mobile_allocation_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_description, mobile_allocation_capacity) == 13, "rr_group_channel_description.mobile_allocation_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_description, mobile_allocation_items) == 16, "rr_group_channel_description.mobile_allocation_items");
#endif

struct rr_gprs_resumption {
    uint8_t spare;
    uint8_t ack;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_gprs_resumption) == 2, "rr_gprs_resumption size");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_resumption, spare) == 0, "rr_gprs_resumption.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_resumption, ack) == 1, "rr_gprs_resumption.ack");
#endif

struct rr_ba_list_pref {
    uint32_t ranges_count;
    uint32_t ranges_capacity;
    struct rr_ba_range* ranges_items;
    uint32_t ba_frequencies_count;
    uint32_t ba_frequencies_capacity;
    uint16_t* ba_frequencies_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_ba_list_pref) == 24, "rr_ba_list_pref size");
KSV_LAYOUT_CHECK(offsetof(struct rr_ba_list_pref, ranges_count) == 0, "rr_ba_list_pref.ranges_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_ba_list_pref, ranges_capacity) == 4, "rr_ba_list_pref.ranges_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_ba_list_pref, ranges_items) == 8, "rr_ba_list_pref.ranges_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_ba_list_pref, ba_frequencies_count) == 12, "rr_ba_list_pref.ba_frequencies_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_ba_list_pref, ba_frequencies_capacity) == 16, "rr_ba_list_pref.ba_frequencies_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_ba_list_pref, ba_frequencies_items) == 20, "rr_ba_list_pref.ba_frequencies_items");
#endif

/* CHANNEL RELEASE: structure_id 18060, result of 76 octets */
struct rr_channel_release {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t rr_cause;
    uint8_t ba_range_present;
    uint8_t ranges_count;
    uint8_t ranges_capacity;
    struct rr_ba_range* ranges_items;
    uint8_t group_channel_description_present;
    struct rr_group_channel_description group_channel_description;
    uint8_t group_cipher_key_number_present;
    uint8_t group_cipher_key_number;
    uint8_t gprs_resumption_present;
    struct rr_gprs_resumption gprs_resumption;
    uint8_t ba_list_pref_present;
    struct rr_ba_list_pref ba_list_pref;
    uint8_t utran_frequency_list_present;
    uint32_t utran_frequency_list;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_channel_release) == 76, "rr_channel_release size");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, skip_indicator) == 0, "rr_channel_release.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, protocol_discriminator) == 1, "rr_channel_release.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, message_type) == 2, "rr_channel_release.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, rr_cause) == 3, "rr_channel_release.rr_cause");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, ba_range_present) == 4, "rr_channel_release.ba_range_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, ranges_count) == 5, "rr_channel_release.ranges_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, ranges_capacity) == 6, "rr_channel_release.ranges_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, ranges_items) == 8, "rr_channel_release.ranges_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, group_channel_description_present) == 12, "rr_channel_release.group_channel_description_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, group_channel_description) == 16, "rr_channel_release.group_channel_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, group_cipher_key_number_present) == 36, "rr_channel_release.group_cipher_key_number_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, group_cipher_key_number) == 37, "rr_channel_release.group_cipher_key_number");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, gprs_resumption_present) == 38, "rr_channel_release.gprs_resumption_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, gprs_resumption) == 39, "rr_channel_release.gprs_resumption");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, ba_list_pref_present) == 41, "rr_channel_release.ba_list_pref_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, ba_list_pref) == 44, "rr_channel_release.ba_list_pref");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, utran_frequency_list_present) == 68, "rr_channel_release.utran_frequency_list_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_release, utran_frequency_list) == 72, "rr_channel_release.utran_frequency_list");
#endif

/* PARTIAL RELEASE: structure_id 18061, result of 16 octets */
struct rr_partial_release {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_channel_description channel_description;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_partial_release) == 16, "rr_partial_release size");
KSV_LAYOUT_CHECK(offsetof(struct rr_partial_release, skip_indicator) == 0, "rr_partial_release.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_partial_release, protocol_discriminator) == 1, "rr_partial_release.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_partial_release, message_type) == 2, "rr_partial_release.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_partial_release, channel_description) == 4, "rr_partial_release.channel_description");
#endif

/* PARTIAL RELEASE COMPLETE: structure_id 18062, result of 3 octets */
struct rr_partial_release_complete {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_partial_release_complete) == 3, "rr_partial_release_complete size");
KSV_LAYOUT_CHECK(offsetof(struct rr_partial_release_complete, skip_indicator) == 0, "rr_partial_release_complete.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_partial_release_complete, protocol_discriminator) == 1, "rr_partial_release_complete.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_partial_release_complete, message_type) == 2, "rr_partial_release_complete.message_type");
#endif

struct rr_paging_mobile_identity {
    uint8_t length;
    uint8_t identity_digit_1;
    uint8_t odd_even_indicator;
    uint8_t type_of_identity;
    uint8_t identity_digits[7];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_paging_mobile_identity) == 11, "rr_paging_mobile_identity size");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_mobile_identity, length) == 0, "rr_paging_mobile_identity.length");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_mobile_identity, identity_digit_1) == 1, "rr_paging_mobile_identity.identity_digit_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_mobile_identity, odd_even_indicator) == 2, "rr_paging_mobile_identity.odd_even_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_mobile_identity, type_of_identity) == 3, "rr_paging_mobile_identity.type_of_identity");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_mobile_identity, identity_digits) == 4, "rr_paging_mobile_identity.identity_digits");
#endif

struct rr_nln_pch {
    uint8_t nln_pch;
    uint8_t nln_status_pch;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_nln_pch) == 2, "rr_nln_pch size");
KSV_LAYOUT_CHECK(offsetof(struct rr_nln_pch, nln_pch) == 0, "rr_nln_pch.nln_pch");
KSV_LAYOUT_CHECK(offsetof(struct rr_nln_pch, nln_status_pch) == 1, "rr_nln_pch.nln_status_pch");
#endif

struct rr_p1_rest_octets {
    uint32_t nln_pch_present;
    struct rr_nln_pch nln_pch;
    uint32_t priority_1_present;
    uint8_t priority_1;
    uint32_t priority_2_present;
    uint8_t priority_2;
    uint32_t group_call_information_present;
    uint8_t group_call_information;
    uint8_t packet_page_indication_1;
    uint8_t packet_page_indication_2;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_p1_rest_octets) == 32, "rr_p1_rest_octets size");
KSV_LAYOUT_CHECK(offsetof(struct rr_p1_rest_octets, nln_pch_present) == 0, "rr_p1_rest_octets.nln_pch_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p1_rest_octets, nln_pch) == 4, "rr_p1_rest_octets.nln_pch");
KSV_LAYOUT_CHECK(offsetof(struct rr_p1_rest_octets, priority_1_present) == 8, "rr_p1_rest_octets.priority_1_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p1_rest_octets, priority_1) == 12, "rr_p1_rest_octets.priority_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_p1_rest_octets, priority_2_present) == 16, "rr_p1_rest_octets.priority_2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p1_rest_octets, priority_2) == 20, "rr_p1_rest_octets.priority_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_p1_rest_octets, group_call_information_present) == 24, "rr_p1_rest_octets.group_call_information_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p1_rest_octets, group_call_information) == 28, "rr_p1_rest_octets.group_call_information");
KSV_LAYOUT_CHECK(offsetof(struct rr_p1_rest_octets, packet_page_indication_1) == 29, "rr_p1_rest_octets.packet_page_indication_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_p1_rest_octets, packet_page_indication_2) == 30, "rr_p1_rest_octets.packet_page_indication_2");
#endif

/* PAGING REQUEST TYPE 1: structure_id 18063, result of 52 octets */
struct rr_paging_request_type_1 {
    uint8_t l2_pseudo_length;
    uint8_t l2_pseudo_length_low_bits;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t channel_needed_second;
    uint8_t channel_needed_first;
    uint8_t page_mode_spare;
    uint8_t page_mode;
    struct rr_paging_mobile_identity mobile_identity_1;
    struct rr_p1_rest_octets p1_rest_octets;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_paging_request_type_1) == 52, "rr_paging_request_type_1 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_1, l2_pseudo_length) == 0, "rr_paging_request_type_1.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_1, l2_pseudo_length_low_bits) == 1, "rr_paging_request_type_1.l2_pseudo_length_low_bits");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_1, skip_indicator) == 2, "rr_paging_request_type_1.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_1, protocol_discriminator) == 3, "rr_paging_request_type_1.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_1, message_type) == 4, "rr_paging_request_type_1.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_1, channel_needed_second) == 5, "rr_paging_request_type_1.channel_needed_second");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_1, channel_needed_first) == 6, "rr_paging_request_type_1.channel_needed_first");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_1, page_mode_spare) == 7, "rr_paging_request_type_1.page_mode_spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_1, page_mode) == 8, "rr_paging_request_type_1.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_1, mobile_identity_1) == 9, "rr_paging_request_type_1.mobile_identity_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_1, p1_rest_octets) == 20, "rr_paging_request_type_1.p1_rest_octets");
#endif

struct rr_p2_rest_octets {
    uint32_t cn3_present;
    uint8_t cn3;
    uint32_t nln_pch_present;
    struct rr_nln_pch nln_pch;
    uint32_t priority_1_present;
    uint8_t priority_1;
    uint32_t priority_2_present;
    uint8_t priority_2;
    uint32_t priority_3_present;
    uint8_t priority_3;
    uint8_t packet_page_indication_3;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_p2_rest_octets) == 40, "rr_p2_rest_octets size");
KSV_LAYOUT_CHECK(offsetof(struct rr_p2_rest_octets, cn3_present) == 0, "rr_p2_rest_octets.cn3_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p2_rest_octets, cn3) == 4, "rr_p2_rest_octets.cn3");
KSV_LAYOUT_CHECK(offsetof(struct rr_p2_rest_octets, nln_pch_present) == 8, "rr_p2_rest_octets.nln_pch_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p2_rest_octets, nln_pch) == 12, "rr_p2_rest_octets.nln_pch");
KSV_LAYOUT_CHECK(offsetof(struct rr_p2_rest_octets, priority_1_present) == 16, "rr_p2_rest_octets.priority_1_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p2_rest_octets, priority_1) == 20, "rr_p2_rest_octets.priority_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_p2_rest_octets, priority_2_present) == 24, "rr_p2_rest_octets.priority_2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p2_rest_octets, priority_2) == 28, "rr_p2_rest_octets.priority_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_p2_rest_octets, priority_3_present) == 32, "rr_p2_rest_octets.priority_3_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p2_rest_octets, priority_3) == 36, "rr_p2_rest_octets.priority_3");
KSV_LAYOUT_CHECK(offsetof(struct rr_p2_rest_octets, packet_page_indication_3) == 37, "rr_p2_rest_octets.packet_page_indication_3");
#endif

/* PAGING REQUEST TYPE 2: structure_id 18064, result of 60 octets */
struct rr_paging_request_type_2 {
    uint8_t l2_pseudo_length;
    uint8_t l2_pseudo_length_low_bits;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t channel_needed_second;
    uint8_t channel_needed_first;
    uint8_t page_mode_spare;
    uint8_t page_mode;
    uint32_t mobile_identity_1;
    uint32_t mobile_identity_2;
    struct rr_p2_rest_octets p2_rest_octets;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_paging_request_type_2) == 60, "rr_paging_request_type_2 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_2, l2_pseudo_length) == 0, "rr_paging_request_type_2.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_2, l2_pseudo_length_low_bits) == 1, "rr_paging_request_type_2.l2_pseudo_length_low_bits");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_2, skip_indicator) == 2, "rr_paging_request_type_2.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_2, protocol_discriminator) == 3, "rr_paging_request_type_2.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_2, message_type) == 4, "rr_paging_request_type_2.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_2, channel_needed_second) == 5, "rr_paging_request_type_2.channel_needed_second");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_2, channel_needed_first) == 6, "rr_paging_request_type_2.channel_needed_first");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_2, page_mode_spare) == 7, "rr_paging_request_type_2.page_mode_spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_2, page_mode) == 8, "rr_paging_request_type_2.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_2, mobile_identity_1) == 12, "rr_paging_request_type_2.mobile_identity_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_2, mobile_identity_2) == 16, "rr_paging_request_type_2.mobile_identity_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_2, p2_rest_octets) == 20, "rr_paging_request_type_2.p2_rest_octets");
#endif

struct rr_p3_rest_octets {
    uint32_t cn3_and_cn4_present;
    uint8_t cn3_and_cn4;
    uint32_t nln_pch_present;
    struct rr_nln_pch nln_pch;
    uint32_t priority_1_present;
    uint8_t priority_1;
    uint32_t priority_2_present;
    uint8_t priority_2;
    uint32_t priority_3_present;
    uint8_t priority_3;
    uint32_t priority_4_present;
    uint8_t priority_4;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_p3_rest_octets) == 48, "rr_p3_rest_octets size");
KSV_LAYOUT_CHECK(offsetof(struct rr_p3_rest_octets, cn3_and_cn4_present) == 0, "rr_p3_rest_octets.cn3_and_cn4_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p3_rest_octets, cn3_and_cn4) == 4, "rr_p3_rest_octets.cn3_and_cn4");
KSV_LAYOUT_CHECK(offsetof(struct rr_p3_rest_octets, nln_pch_present) == 8, "rr_p3_rest_octets.nln_pch_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p3_rest_octets, nln_pch) == 12, "rr_p3_rest_octets.nln_pch");
KSV_LAYOUT_CHECK(offsetof(struct rr_p3_rest_octets, priority_1_present) == 16, "rr_p3_rest_octets.priority_1_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p3_rest_octets, priority_1) == 20, "rr_p3_rest_octets.priority_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_p3_rest_octets, priority_2_present) == 24, "rr_p3_rest_octets.priority_2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p3_rest_octets, priority_2) == 28, "rr_p3_rest_octets.priority_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_p3_rest_octets, priority_3_present) == 32, "rr_p3_rest_octets.priority_3_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p3_rest_octets, priority_3) == 36, "rr_p3_rest_octets.priority_3");
KSV_LAYOUT_CHECK(offsetof(struct rr_p3_rest_octets, priority_4_present) == 40, "rr_p3_rest_octets.priority_4_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_p3_rest_octets, priority_4) == 44, "rr_p3_rest_octets.priority_4");
#endif

/* PAGING REQUEST TYPE 3: structure_id 18065, result of 76 octets */
struct rr_paging_request_type_3 {
    uint8_t l2_pseudo_length;
    uint8_t l2_pseudo_length_low_bits;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t channel_needed_second;
    uint8_t channel_needed_first;
    uint8_t page_mode_spare;
    uint8_t page_mode;
    uint32_t mobile_identity_1;
    uint32_t mobile_identity_2;
    uint32_t mobile_identity_3;
    uint32_t mobile_identity_4;
    struct rr_p3_rest_octets p3_rest_octets;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_paging_request_type_3) == 76, "rr_paging_request_type_3 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_3, l2_pseudo_length) == 0, "rr_paging_request_type_3.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_3, l2_pseudo_length_low_bits) == 1, "rr_paging_request_type_3.l2_pseudo_length_low_bits");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_3, skip_indicator) == 2, "rr_paging_request_type_3.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_3, protocol_discriminator) == 3, "rr_paging_request_type_3.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_3, message_type) == 4, "rr_paging_request_type_3.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_3, channel_needed_second) == 5, "rr_paging_request_type_3.channel_needed_second");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_3, channel_needed_first) == 6, "rr_paging_request_type_3.channel_needed_first");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_3, page_mode_spare) == 7, "rr_paging_request_type_3.page_mode_spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_3, page_mode) == 8, "rr_paging_request_type_3.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_3, mobile_identity_1) == 12, "rr_paging_request_type_3.mobile_identity_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_3, mobile_identity_2) == 16, "rr_paging_request_type_3.mobile_identity_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_3, mobile_identity_3) == 20, "rr_paging_request_type_3.mobile_identity_3");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_3, mobile_identity_4) == 24, "rr_paging_request_type_3.mobile_identity_4");
KSV_LAYOUT_CHECK(offsetof(struct rr_paging_request_type_3, p3_rest_octets) == 28, "rr_paging_request_type_3.p3_rest_octets");
#endif

struct rr_rach_control_parameters {
    uint8_t max_retrans;
    uint8_t tx_integer;
    uint8_t cell_bar_access;
    uint8_t re;
    uint8_t access_classes_15_to_11;
    uint8_t ec;
    uint16_t access_classes_9_to_0;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_rach_control_parameters) == 8, "rr_rach_control_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct rr_rach_control_parameters, max_retrans) == 0, "rr_rach_control_parameters.max_retrans");
KSV_LAYOUT_CHECK(offsetof(struct rr_rach_control_parameters, tx_integer) == 1, "rr_rach_control_parameters.tx_integer");
KSV_LAYOUT_CHECK(offsetof(struct rr_rach_control_parameters, cell_bar_access) == 2, "rr_rach_control_parameters.cell_bar_access");
KSV_LAYOUT_CHECK(offsetof(struct rr_rach_control_parameters, re) == 3, "rr_rach_control_parameters.re");
KSV_LAYOUT_CHECK(offsetof(struct rr_rach_control_parameters, access_classes_15_to_11) == 4, "rr_rach_control_parameters.access_classes_15_to_11");
KSV_LAYOUT_CHECK(offsetof(struct rr_rach_control_parameters, ec) == 5, "rr_rach_control_parameters.ec");
KSV_LAYOUT_CHECK(offsetof(struct rr_rach_control_parameters, access_classes_9_to_0) == 6, "rr_rach_control_parameters.access_classes_9_to_0");
#endif

struct rr_si1_rest_octets {
    uint32_t nch_position_present;
    uint8_t nch_position;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_si1_rest_octets) == 8, "rr_si1_rest_octets size");
KSV_LAYOUT_CHECK(offsetof(struct rr_si1_rest_octets, nch_position_present) == 0, "rr_si1_rest_octets.nch_position_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si1_rest_octets, nch_position) == 4, "rr_si1_rest_octets.nch_position");
#endif

/* SYSTEM INFORMATION TYPE 1: structure_id 18067, result of 40 octets */
struct rr_system_information_1 {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_cell_channel_description cell_channel_description;
    struct rr_rach_control_parameters rach_control_parameters;
    struct rr_si1_rest_octets si_1_rest_octets;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_1) == 40, "rr_system_information_1 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_1, l2_pseudo_length) == 0, "rr_system_information_1.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_1, skip_indicator) == 1, "rr_system_information_1.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_1, protocol_discriminator) == 2, "rr_system_information_1.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_1, message_type) == 3, "rr_system_information_1.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_1, cell_channel_description) == 4, "rr_system_information_1.cell_channel_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_1, rach_control_parameters) == 22, "rr_system_information_1.rach_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_1, si_1_rest_octets) == 32, "rr_system_information_1.si_1_rest_octets");
#endif

struct rr_neighbour_cell_description {
    uint8_t format;
    uint8_t ext_ind;
    uint8_t ba_ind;
    uint8_t arfcn_bits_124_to_121;
    uint8_t octets[15];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_neighbour_cell_description) == 19, "rr_neighbour_cell_description size");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbour_cell_description, format) == 0, "rr_neighbour_cell_description.format");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbour_cell_description, ext_ind) == 1, "rr_neighbour_cell_description.ext_ind");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbour_cell_description, ba_ind) == 2, "rr_neighbour_cell_description.ba_ind");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbour_cell_description, arfcn_bits_124_to_121) == 3, "rr_neighbour_cell_description.arfcn_bits_124_to_121");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbour_cell_description, octets) == 4, "rr_neighbour_cell_description.octets");
#endif

/* SYSTEM INFORMATION TYPE 2: structure_id 18068, result of 32 octets */
struct rr_system_information_2 {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_neighbour_cell_description neighbour_cell_description;
    uint8_t ncc_permitted;
    struct rr_rach_control_parameters rach_control_parameters;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_2) == 32, "rr_system_information_2 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2, l2_pseudo_length) == 0, "rr_system_information_2.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2, skip_indicator) == 1, "rr_system_information_2.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2, protocol_discriminator) == 2, "rr_system_information_2.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2, message_type) == 3, "rr_system_information_2.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2, neighbour_cell_description) == 4, "rr_system_information_2.neighbour_cell_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2, ncc_permitted) == 23, "rr_system_information_2.ncc_permitted");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2, rach_control_parameters) == 24, "rr_system_information_2.rach_control_parameters");
#endif

/* SYSTEM INFORMATION TYPE 2bis: structure_id 18069, result of 34 octets */
struct rr_system_information_2bis {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_neighbour_cell_description neighbour_cell_description;
    struct rr_rach_control_parameters rach_control_parameters;
    uint8_t si_2bis_rest_octets;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_2bis) == 34, "rr_system_information_2bis size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2bis, l2_pseudo_length) == 0, "rr_system_information_2bis.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2bis, skip_indicator) == 1, "rr_system_information_2bis.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2bis, protocol_discriminator) == 2, "rr_system_information_2bis.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2bis, message_type) == 3, "rr_system_information_2bis.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2bis, neighbour_cell_description) == 4, "rr_system_information_2bis.neighbour_cell_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2bis, rach_control_parameters) == 24, "rr_system_information_2bis.rach_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2bis, si_2bis_rest_octets) == 32, "rr_system_information_2bis.si_2bis_rest_octets");
#endif

struct rr_neighbour_cell_description_2 {
    uint8_t spare;
    uint8_t multiband_reporting;
    uint8_t ba_ind;
    uint8_t arfcn_bits_124_to_121;
    uint8_t octets[15];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_neighbour_cell_description_2) == 19, "rr_neighbour_cell_description_2 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbour_cell_description_2, spare) == 0, "rr_neighbour_cell_description_2.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbour_cell_description_2, multiband_reporting) == 1, "rr_neighbour_cell_description_2.multiband_reporting");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbour_cell_description_2, ba_ind) == 2, "rr_neighbour_cell_description_2.ba_ind");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbour_cell_description_2, arfcn_bits_124_to_121) == 3, "rr_neighbour_cell_description_2.arfcn_bits_124_to_121");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbour_cell_description_2, octets) == 4, "rr_neighbour_cell_description_2.octets");
#endif

/* SYSTEM INFORMATION TYPE 2ter: structure_id 18070, result of 28 octets */
struct rr_system_information_2ter {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_neighbour_cell_description_2 neighbour_cell_description_2;
    uint32_t si_2ter_rest_octets;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_2ter) == 28, "rr_system_information_2ter size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2ter, l2_pseudo_length) == 0, "rr_system_information_2ter.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2ter, skip_indicator) == 1, "rr_system_information_2ter.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2ter, protocol_discriminator) == 2, "rr_system_information_2ter.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2ter, message_type) == 3, "rr_system_information_2ter.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2ter, neighbour_cell_description_2) == 4, "rr_system_information_2ter.neighbour_cell_description_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2ter, si_2ter_rest_octets) == 24, "rr_system_information_2ter.si_2ter_rest_octets");
#endif

/* SYSTEM INFORMATION TYPE 2quater: structure_id 18071, result of 24 octets
 * SYSTEM INFORMATION TYPE 19: structure_id 18085, result of 24 octets */
struct rr_system_information_2quater {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t rest_octets[20];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_2quater) == 24, "rr_system_information_2quater size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2quater, l2_pseudo_length) == 0, "rr_system_information_2quater.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2quater, skip_indicator) == 1, "rr_system_information_2quater.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2quater, protocol_discriminator) == 2, "rr_system_information_2quater.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2quater, message_type) == 3, "rr_system_information_2quater.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_2quater, rest_octets) == 4, "rr_system_information_2quater.rest_octets");
#endif

struct rr_location_area_identification {
    uint8_t mcc_digit_2;
    uint8_t mcc_digit_1;
    uint8_t mnc_digit_3;
    uint8_t mcc_digit_3;
    uint8_t mnc_digit_2;
    uint8_t mnc_digit_1;
    uint16_t lac;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_location_area_identification) == 8, "rr_location_area_identification size");
KSV_LAYOUT_CHECK(offsetof(struct rr_location_area_identification, mcc_digit_2) == 0, "rr_location_area_identification.mcc_digit_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_location_area_identification, mcc_digit_1) == 1, "rr_location_area_identification.mcc_digit_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_location_area_identification, mnc_digit_3) == 2, "rr_location_area_identification.mnc_digit_3");
KSV_LAYOUT_CHECK(offsetof(struct rr_location_area_identification, mcc_digit_3) == 3, "rr_location_area_identification.mcc_digit_3");
KSV_LAYOUT_CHECK(offsetof(struct rr_location_area_identification, mnc_digit_2) == 4, "rr_location_area_identification.mnc_digit_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_location_area_identification, mnc_digit_1) == 5, "rr_location_area_identification.mnc_digit_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_location_area_identification, lac) == 6, "rr_location_area_identification.lac");
#endif

struct rr_control_channel_description {
    uint8_t mscr;
    uint8_t att;
    uint8_t bs_ag_blks_res;
    uint8_t ccch_conf;
    uint8_t spare_and_cbq3;
    uint8_t spare;
    uint8_t bs_pa_mfrms;
    uint8_t t3212;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_control_channel_description) == 8, "rr_control_channel_description size");
KSV_LAYOUT_CHECK(offsetof(struct rr_control_channel_description, mscr) == 0, "rr_control_channel_description.mscr");
KSV_LAYOUT_CHECK(offsetof(struct rr_control_channel_description, att) == 1, "rr_control_channel_description.att");
KSV_LAYOUT_CHECK(offsetof(struct rr_control_channel_description, bs_ag_blks_res) == 2, "rr_control_channel_description.bs_ag_blks_res");
KSV_LAYOUT_CHECK(offsetof(struct rr_control_channel_description, ccch_conf) == 3, "rr_control_channel_description.ccch_conf");
KSV_LAYOUT_CHECK(offsetof(struct rr_control_channel_description, spare_and_cbq3) == 4, "rr_control_channel_description.spare_and_cbq3");
KSV_LAYOUT_CHECK(offsetof(struct rr_control_channel_description, spare) == 5, "rr_control_channel_description.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_control_channel_description, bs_pa_mfrms) == 6, "rr_control_channel_description.bs_pa_mfrms");
KSV_LAYOUT_CHECK(offsetof(struct rr_control_channel_description, t3212) == 7, "rr_control_channel_description.t3212");
#endif

struct rr_cell_options_bcch {
    uint8_t spare;
    uint8_t pwrc;
    uint8_t dtx;
    uint8_t radio_link_timeout;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_cell_options_bcch) == 4, "rr_cell_options_bcch size");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_options_bcch, spare) == 0, "rr_cell_options_bcch.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_options_bcch, pwrc) == 1, "rr_cell_options_bcch.pwrc");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_options_bcch, dtx) == 2, "rr_cell_options_bcch.dtx");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_options_bcch, radio_link_timeout) == 3, "rr_cell_options_bcch.radio_link_timeout");
#endif

struct rr_cell_selection_parameters {
    uint8_t cell_reselect_hysteresis;
    uint8_t ms_txpwr_max_cch;
    uint8_t acs;
    uint8_t neci;
    uint8_t rxlev_access_min;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_cell_selection_parameters) == 5, "rr_cell_selection_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_selection_parameters, cell_reselect_hysteresis) == 0, "rr_cell_selection_parameters.cell_reselect_hysteresis");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_selection_parameters, ms_txpwr_max_cch) == 1, "rr_cell_selection_parameters.ms_txpwr_max_cch");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_selection_parameters, acs) == 2, "rr_cell_selection_parameters.acs");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_selection_parameters, neci) == 3, "rr_cell_selection_parameters.neci");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_selection_parameters, rxlev_access_min) == 4, "rr_cell_selection_parameters.rxlev_access_min");
#endif

struct rr_selection_parameters {
    uint8_t cbq;
    uint8_t cell_reselect_offset;
    uint8_t temporary_offset;
    uint8_t penalty_time;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_selection_parameters) == 4, "rr_selection_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct rr_selection_parameters, cbq) == 0, "rr_selection_parameters.cbq");
KSV_LAYOUT_CHECK(offsetof(struct rr_selection_parameters, cell_reselect_offset) == 1, "rr_selection_parameters.cell_reselect_offset");
KSV_LAYOUT_CHECK(offsetof(struct rr_selection_parameters, temporary_offset) == 2, "rr_selection_parameters.temporary_offset");
KSV_LAYOUT_CHECK(offsetof(struct rr_selection_parameters, penalty_time) == 3, "rr_selection_parameters.penalty_time");
#endif

struct rr_gprs_indicator {
    uint8_t ra_colour;
    uint8_t si13_position;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_gprs_indicator) == 2, "rr_gprs_indicator size");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_indicator, ra_colour) == 0, "rr_gprs_indicator.ra_colour");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_indicator, si13_position) == 1, "rr_gprs_indicator.si13_position");
#endif

struct rr_si3_rest_octets {
    uint32_t optional_selection_parameters_present;
    struct rr_selection_parameters selection_parameters;
    uint32_t power_offset_present;
    uint8_t power_offset;
    uint8_t si_2ter_indicator;
    uint8_t early_classmark_sending_control;
    uint32_t scheduling_if_and_where_present;
    uint8_t where;
    uint32_t gprs_indicator_present;
    struct rr_gprs_indicator gprs_indicator;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_si3_rest_octets) == 32, "rr_si3_rest_octets size");
KSV_LAYOUT_CHECK(offsetof(struct rr_si3_rest_octets, optional_selection_parameters_present) == 0, "rr_si3_rest_octets.optional_selection_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si3_rest_octets, selection_parameters) == 4, "rr_si3_rest_octets.selection_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_si3_rest_octets, power_offset_present) == 8, "rr_si3_rest_octets.power_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si3_rest_octets, power_offset) == 12, "rr_si3_rest_octets.power_offset");
KSV_LAYOUT_CHECK(offsetof(struct rr_si3_rest_octets, si_2ter_indicator) == 13, "rr_si3_rest_octets.si_2ter_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_si3_rest_octets, early_classmark_sending_control) == 14, "rr_si3_rest_octets.early_classmark_sending_control");
KSV_LAYOUT_CHECK(offsetof(struct rr_si3_rest_octets, scheduling_if_and_where_present) == 16, "rr_si3_rest_octets.scheduling_if_and_where_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si3_rest_octets, where) == 20, "rr_si3_rest_octets.where");
KSV_LAYOUT_CHECK(offsetof(struct rr_si3_rest_octets, gprs_indicator_present) == 24, "rr_si3_rest_octets.gprs_indicator_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si3_rest_octets, gprs_indicator) == 28, "rr_si3_rest_octets.gprs_indicator");
#endif

/* SYSTEM INFORMATION TYPE 3: structure_id 18072, result of 72 octets */
struct rr_system_information_3 {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint16_t cell_identity;
    struct rr_location_area_identification location_area_identification;
    struct rr_control_channel_description control_channel_description;
    struct rr_cell_options_bcch cell_options_bcch;
    struct rr_cell_selection_parameters cell_selection_parameters;
    struct rr_rach_control_parameters rach_control_parameters;
    struct rr_si3_rest_octets si_3_rest_octets;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_3) == 72, "rr_system_information_3 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_3, l2_pseudo_length) == 0, "rr_system_information_3.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_3, skip_indicator) == 1, "rr_system_information_3.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_3, protocol_discriminator) == 2, "rr_system_information_3.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_3, message_type) == 3, "rr_system_information_3.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_3, cell_identity) == 4, "rr_system_information_3.cell_identity");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_3, location_area_identification) == 6, "rr_system_information_3.location_area_identification");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_3, control_channel_description) == 14, "rr_system_information_3.control_channel_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_3, cell_options_bcch) == 22, "rr_system_information_3.cell_options_bcch");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_3, cell_selection_parameters) == 26, "rr_system_information_3.cell_selection_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_3, rach_control_parameters) == 32, "rr_system_information_3.rach_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_3, si_3_rest_octets) == 40, "rr_system_information_3.si_3_rest_octets");
#endif

struct rr_lsa_parameters {
    uint8_t prio_thr;
    uint8_t lsa_offset;
    uint32_t mcc_and_mnc_present;
    uint16_t mcc;
    uint16_t mnc;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_lsa_parameters) == 12, "rr_lsa_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct rr_lsa_parameters, prio_thr) == 0, "rr_lsa_parameters.prio_thr");
KSV_LAYOUT_CHECK(offsetof(struct rr_lsa_parameters, lsa_offset) == 1, "rr_lsa_parameters.lsa_offset");
KSV_LAYOUT_CHECK(offsetof(struct rr_lsa_parameters, mcc_and_mnc_present) == 4, "rr_lsa_parameters.mcc_and_mnc_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_lsa_parameters, mcc) == 8, "rr_lsa_parameters.mcc");
KSV_LAYOUT_CHECK(offsetof(struct rr_lsa_parameters, mnc) == 10, "rr_lsa_parameters.mnc");
#endif

struct rr_lsa_identity {
    uint32_t lsa_identity_tag;
    union {
        uint32_t lsa_id;
        uint16_t shortlsa_id;
    } lsa_identity;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_lsa_identity) == 8, "rr_lsa_identity size");
KSV_LAYOUT_CHECK(offsetof(struct rr_lsa_identity, lsa_identity_tag) == 0, "rr_lsa_identity.lsa_identity_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_lsa_identity, lsa_identity.lsa_id) == 4, "rr_lsa_identity.lsa_identity.lsa_id");
KSV_LAYOUT_CHECK(offsetof(struct rr_lsa_identity, lsa_identity.shortlsa_id) == 4, "rr_lsa_identity.lsa_identity.shortlsa_id");
KSV_LAYOUT_CHECK(offsetof(struct rr_lsa_identity, lsa_identity) == 4, "rr_lsa_identity.lsa_identity");
#endif

struct rr_si4_rest_octets_s {
    uint32_t lsa_parameters_present;
    struct rr_lsa_parameters lsa_parameters;
    uint32_t cell_identity_present;
    uint16_t cell_identity;
    uint32_t lsa_id_information_present;
    uint32_t lsa_identities_count;
    uint32_t lsa_identities_capacity;
    struct rr_lsa_identity* lsa_identities_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_si4_rest_octets_s) == 40, "rr_si4_rest_octets_s size");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets_s, lsa_parameters_present) == 0, "rr_si4_rest_octets_s.lsa_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets_s, lsa_parameters) == 4, "rr_si4_rest_octets_s.lsa_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets_s, cell_identity_present) == 16, "rr_si4_rest_octets_s.cell_identity_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets_s, cell_identity) == 20, "rr_si4_rest_octets_s.cell_identity");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets_s, lsa_id_information_present) == 24, "rr_si4_rest_octets_s.lsa_id_information_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets_s, lsa_identities_count) == 28, "rr_si4_rest_octets_s.lsa_identities_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets_s, lsa_identities_capacity) == 32, "rr_si4_rest_octets_s.lsa_identities_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets_s, lsa_identities_items) == 36, "rr_si4_rest_octets_s.lsa_identities_items");
#endif

struct rr_si4_rest_octets {
    uint32_t optional_selection_parameters_present;
    struct rr_selection_parameters selection_parameters;
    uint32_t power_offset_present;
    uint8_t power_offset;
    uint32_t gprs_indicator_present;
    struct rr_gprs_indicator gprs_indicator;
    uint32_t si_4_rest_octets_second_part_tag;
    union {
        uint8_t break_indicator;
        struct rr_si4_rest_octets_s si_4_rest_octets_s;
    } si_4_rest_octets_second_part;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_si4_rest_octets) == 68, "rr_si4_rest_octets size");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets, optional_selection_parameters_present) == 0, "rr_si4_rest_octets.optional_selection_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets, selection_parameters) == 4, "rr_si4_rest_octets.selection_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets, power_offset_present) == 8, "rr_si4_rest_octets.power_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets, power_offset) == 12, "rr_si4_rest_octets.power_offset");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets, gprs_indicator_present) == 16, "rr_si4_rest_octets.gprs_indicator_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets, gprs_indicator) == 20, "rr_si4_rest_octets.gprs_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets, si_4_rest_octets_second_part_tag) == 24, "rr_si4_rest_octets.si_4_rest_octets_second_part_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets, si_4_rest_octets_second_part.break_indicator) == 28, "rr_si4_rest_octets.si_4_rest_octets_second_part.break_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets, si_4_rest_octets_second_part.si_4_rest_octets_s) == 28, "rr_si4_rest_octets.si_4_rest_octets_second_part.si_4_rest_octets_s");
KSV_LAYOUT_CHECK(offsetof(struct rr_si4_rest_octets, si_4_rest_octets_second_part) == 28, "rr_si4_rest_octets.si_4_rest_octets_second_part");
#endif

/* SYSTEM INFORMATION TYPE 4: structure_id 18073, result of 120 octets */
struct rr_system_information_4 {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_location_area_identification location_area_identification;
    struct rr_cell_selection_parameters cell_selection_parameters;
    struct rr_rach_control_parameters rach_control_parameters;
    uint8_t cbch_channel_description_present;
    struct rr_channel_description cbch_channel_description;
    uint8_t cbch_mobile_allocation_present;
    uint32_t cbch_mobile_allocation;
    struct rr_si4_rest_octets si_4_rest_octets;
    uint8_t reserved_116[4];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_4) == 120, "rr_system_information_4 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_4, l2_pseudo_length) == 0, "rr_system_information_4.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_4, skip_indicator) == 1, "rr_system_information_4.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_4, protocol_discriminator) == 2, "rr_system_information_4.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_4, message_type) == 3, "rr_system_information_4.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_4, location_area_identification) == 4, "rr_system_information_4.location_area_identification");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_4, cell_selection_parameters) == 12, "rr_system_information_4.cell_selection_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_4, rach_control_parameters) == 18, "rr_system_information_4.rach_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_4, cbch_channel_description_present) == 26, "rr_system_information_4.cbch_channel_description_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_4, cbch_channel_description) == 28, "rr_system_information_4.cbch_channel_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_4, cbch_mobile_allocation_present) == 40, "rr_system_information_4.cbch_mobile_allocation_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_4, cbch_mobile_allocation) == 44, "rr_system_information_4.cbch_mobile_allocation");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_4, si_4_rest_octets) == 48, "rr_system_information_4.si_4_rest_octets");
#endif

/* SYSTEM INFORMATION TYPE 5: structure_id 18074, result of 23 octets
 * SYSTEM INFORMATION TYPE 5bis: structure_id 18075, result of 23 octets
 * EXTENDED MEASUREMENT ORDER: structure_id 18087, result of 23 octets */
struct rr_system_information_5 {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_neighbour_cell_description neighbour_cell_description;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_5) == 23, "rr_system_information_5 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_5, l2_pseudo_length) == 0, "rr_system_information_5.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_5, skip_indicator) == 1, "rr_system_information_5.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_5, protocol_discriminator) == 2, "rr_system_information_5.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_5, message_type) == 3, "rr_system_information_5.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_5, neighbour_cell_description) == 4, "rr_system_information_5.neighbour_cell_description");
#endif

/* SYSTEM INFORMATION TYPE 5ter: structure_id 18076, result of 23 octets */
struct rr_system_information_5ter {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_neighbour_cell_description_2 neighbour_cell_description_2;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_5ter) == 23, "rr_system_information_5ter size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_5ter, l2_pseudo_length) == 0, "rr_system_information_5ter.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_5ter, skip_indicator) == 1, "rr_system_information_5ter.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_5ter, protocol_discriminator) == 2, "rr_system_information_5ter.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_5ter, message_type) == 3, "rr_system_information_5ter.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_5ter, neighbour_cell_description_2) == 4, "rr_system_information_5ter.neighbour_cell_description_2");
#endif

struct rr_pch_nch_info {
    uint8_t paging_channel_restructuring;
    uint8_t nln_sacch;
    uint8_t call_priority;
    uint8_t nln_status_sacch;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_pch_nch_info) == 4, "rr_pch_nch_info size");
KSV_LAYOUT_CHECK(offsetof(struct rr_pch_nch_info, paging_channel_restructuring) == 0, "rr_pch_nch_info.paging_channel_restructuring");
KSV_LAYOUT_CHECK(offsetof(struct rr_pch_nch_info, nln_sacch) == 1, "rr_pch_nch_info.nln_sacch");
KSV_LAYOUT_CHECK(offsetof(struct rr_pch_nch_info, call_priority) == 2, "rr_pch_nch_info.call_priority");
KSV_LAYOUT_CHECK(offsetof(struct rr_pch_nch_info, nln_status_sacch) == 3, "rr_pch_nch_info.nln_status_sacch");
#endif

struct rr_si6_rest_octets {
    uint32_t pch_and_nch_info_present;
    struct rr_pch_nch_info pch_nch_info;
    uint32_t vbs_vgcs_options_present;
    uint8_t vbs_vgcs_options;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_si6_rest_octets) == 16, "rr_si6_rest_octets size");
KSV_LAYOUT_CHECK(offsetof(struct rr_si6_rest_octets, pch_and_nch_info_present) == 0, "rr_si6_rest_octets.pch_and_nch_info_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si6_rest_octets, pch_nch_info) == 4, "rr_si6_rest_octets.pch_nch_info");
KSV_LAYOUT_CHECK(offsetof(struct rr_si6_rest_octets, vbs_vgcs_options_present) == 8, "rr_si6_rest_octets.vbs_vgcs_options_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si6_rest_octets, vbs_vgcs_options) == 12, "rr_si6_rest_octets.vbs_vgcs_options");
#endif

/* SYSTEM INFORMATION TYPE 6: structure_id 18077, result of 36 octets */
struct rr_system_information_6 {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint16_t cell_identity;
    struct rr_location_area_identification location_area_identification;
    uint8_t cell_options_sacch;
    uint8_t ncc_permitted;
    struct rr_si6_rest_octets si_6_rest_octets;
    uint8_t reserved_32[4];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_6) == 36, "rr_system_information_6 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_6, l2_pseudo_length) == 0, "rr_system_information_6.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_6, skip_indicator) == 1, "rr_system_information_6.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_6, protocol_discriminator) == 2, "rr_system_information_6.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_6, message_type) == 3, "rr_system_information_6.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_6, cell_identity) == 4, "rr_system_information_6.cell_identity");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_6, location_area_identification) == 6, "rr_system_information_6.location_area_identification");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_6, cell_options_sacch) == 14, "rr_system_information_6.cell_options_sacch");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_6, ncc_permitted) == 15, "rr_system_information_6.ncc_permitted");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_6, si_6_rest_octets) == 16, "rr_system_information_6.si_6_rest_octets");
#endif

/* SYSTEM INFORMATION TYPE 7: structure_id 18078, result of 72 octets
 * SYSTEM INFORMATION TYPE 8: structure_id 18079, result of 72 octets */
struct rr_system_information_7 {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_si4_rest_octets si_4_rest_octets;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_7) == 72, "rr_system_information_7 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_7, l2_pseudo_length) == 0, "rr_system_information_7.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_7, skip_indicator) == 1, "rr_system_information_7.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_7, protocol_discriminator) == 2, "rr_system_information_7.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_7, message_type) == 3, "rr_system_information_7.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_7, si_4_rest_octets) == 4, "rr_system_information_7.si_4_rest_octets");
#endif

struct rr_si9_position {
    uint8_t modulus;
    uint16_t relative_position;
    uint8_t bcch_type;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_si9_position) == 6, "rr_si9_position size");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_position, modulus) == 0, "rr_si9_position.modulus");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_position, relative_position) == 2, "rr_si9_position.relative_position");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_position, bcch_type) == 4, "rr_si9_position.bcch_type");
#endif

struct rr_si9_positions {
    struct rr_si9_position position;
    uint32_t second_position_present;
    struct rr_si9_position si9_position;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_si9_positions) == 20, "rr_si9_positions size");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_positions, position) == 0, "rr_si9_positions.position");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_positions, second_position_present) == 8, "rr_si9_positions.second_position_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_positions, si9_position) == 12, "rr_si9_positions.si9_position");
#endif

struct rr_si9_scheduling_entry {
    uint32_t info_type_tag;
    union {
        uint8_t info_type_4;
        uint8_t info_type_5;
        uint8_t info_type_6;
    } info_type;
    struct rr_si9_positions positions;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_si9_scheduling_entry) == 28, "rr_si9_scheduling_entry size");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_scheduling_entry, info_type_tag) == 0, "rr_si9_scheduling_entry.info_type_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_scheduling_entry, info_type.info_type_4) == 4, "rr_si9_scheduling_entry.info_type.info_type_4");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_scheduling_entry, info_type.info_type_5) == 4, "rr_si9_scheduling_entry.info_type.info_type_5");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_scheduling_entry, info_type.info_type_6) == 4, "rr_si9_scheduling_entry.info_type.info_type_6");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_scheduling_entry, info_type) == 4, "rr_si9_scheduling_entry.info_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_scheduling_entry, positions) == 8, "rr_si9_scheduling_entry.positions");
#endif

struct rr_si9_scheduling {
    struct rr_si9_scheduling_entry scheduling_info;
    uint32_t further_scheduling_info_count;
    uint32_t further_scheduling_info_capacity;
    struct rr_si9_scheduling_entry* further_scheduling_info_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_si9_scheduling) == 40, "rr_si9_scheduling size");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_scheduling, scheduling_info) == 0, "rr_si9_scheduling.scheduling_info");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_scheduling, further_scheduling_info_count) == 28, "rr_si9_scheduling.further_scheduling_info_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_scheduling, further_scheduling_info_capacity) == 32, "rr_si9_scheduling.further_scheduling_info_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_si9_scheduling, further_scheduling_info_items) == 36, "rr_si9_scheduling.further_scheduling_info_items");
#endif

/* SYSTEM INFORMATION TYPE 9: structure_id 18080, result of 56 octets */
struct rr_system_information_9 {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_rach_control_parameters rach_control_parameters;
    uint32_t scheduling_present;
    struct rr_si9_scheduling si9_scheduling;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_9) == 56, "rr_system_information_9 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_9, l2_pseudo_length) == 0, "rr_system_information_9.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_9, skip_indicator) == 1, "rr_system_information_9.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_9, protocol_discriminator) == 2, "rr_system_information_9.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_9, message_type) == 3, "rr_system_information_9.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_9, rach_control_parameters) == 4, "rr_system_information_9.rach_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_9, scheduling_present) == 12, "rr_system_information_9.scheduling_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_9, si9_scheduling) == 16, "rr_system_information_9.si9_scheduling");
#endif

struct rr_gprs_mobile_allocation {
    uint8_t hsn;
    uint32_t rfl_number_list_present;
    uint32_t rfl_number_count;
    uint32_t rfl_number_capacity;
    uint8_t* rfl_number_items;
    uint32_t ma_tag;
    union {
        struct {
            uint8_t ma_bitmap_count;
            uint8_t ma_bitmap_capacity;
            uint8_t* ma_bitmap_items;
        } bitmap;
        struct {
            uint32_t arfcn_index_list_present;
            uint32_t arfcn_index_count;
            uint32_t arfcn_index_capacity;
            uint8_t* arfcn_index_items;
        } arfcn_indexes;
    } ma;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_gprs_mobile_allocation) == 40, "rr_gprs_mobile_allocation size");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_mobile_allocation, hsn) == 0, "rr_gprs_mobile_allocation.hsn");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_mobile_allocation, rfl_number_list_present) == 4, "rr_gprs_mobile_allocation.rfl_number_list_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_mobile_allocation, rfl_number_count) == 8, "rr_gprs_mobile_allocation.rfl_number_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_mobile_allocation, rfl_number_capacity) == 12, "rr_gprs_mobile_allocation.rfl_number_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_mobile_allocation, rfl_number_items) == 16, "rr_gprs_mobile_allocation.rfl_number_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_mobile_allocation, ma_tag) == 20, "rr_gprs_mobile_allocation.ma_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_mobile_allocation, ma.bitmap.ma_bitmap_count) == 24, "rr_gprs_mobile_allocation.ma.bitmap.ma_bitmap_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_mobile_allocation, ma.bitmap.ma_bitmap_capacity) == 25, "rr_gprs_mobile_allocation.ma.bitmap.ma_bitmap_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_mobile_allocation, ma.bitmap.ma_bitmap_items) == 28, "rr_gprs_mobile_allocation.ma.bitmap.ma_bitmap_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_mobile_allocation, ma.arfcn_indexes.arfcn_index_list_present) == 24, "rr_gprs_mobile_allocation.ma.arfcn_indexes.arfcn_index_list_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_mobile_allocation, ma.arfcn_indexes.arfcn_index_count) == 28, "rr_gprs_mobile_allocation.ma.arfcn_indexes.arfcn_index_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_mobile_allocation, ma.arfcn_indexes.arfcn_index_capacity) == 32, "rr_gprs_mobile_allocation.ma.arfcn_indexes.arfcn_index_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_mobile_allocation, ma.arfcn_indexes.arfcn_index_items) == 36, "rr_gprs_mobile_allocation.ma.arfcn_indexes.arfcn_index_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_mobile_allocation, ma) == 24, "rr_gprs_mobile_allocation.ma");
#endif

struct rr_gprs_cell_options_extension {
    uint32_t egprs_present;
    uint8_t egprs_packet_channel_request;
    uint8_t bep_period;
    uint8_t pfc_feature_mode;
    uint8_t dtm_support;
    uint8_t bss_paging_coordination;
    uint8_t ccn_active;
    uint8_t nw_ext_utbf;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_gprs_cell_options_extension) == 12, "rr_gprs_cell_options_extension size");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options_extension, egprs_present) == 0, "rr_gprs_cell_options_extension.egprs_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options_extension, egprs_packet_channel_request) == 4, "rr_gprs_cell_options_extension.egprs_packet_channel_request");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options_extension, bep_period) == 5, "rr_gprs_cell_options_extension.bep_period");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options_extension, pfc_feature_mode) == 6, "rr_gprs_cell_options_extension.pfc_feature_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options_extension, dtm_support) == 7, "rr_gprs_cell_options_extension.dtm_support");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options_extension, bss_paging_coordination) == 8, "rr_gprs_cell_options_extension.bss_paging_coordination");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options_extension, ccn_active) == 9, "rr_gprs_cell_options_extension.ccn_active");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options_extension, nw_ext_utbf) == 10, "rr_gprs_cell_options_extension.nw_ext_utbf");
#endif

struct rr_gprs_cell_options {
    uint8_t nmo;
    uint8_t t3168;
    uint8_t t3192;
    uint8_t drx_timer_max;
    uint8_t access_burst_type;
    uint8_t control_ack_type;
    uint8_t bs_cv_max;
    uint32_t pan_present;
    uint8_t pan_dec;
    uint8_t pan_inc;
    uint8_t pan_max;
    uint32_t extension_present;
    uint8_t extension_information_length;
    struct rr_gprs_cell_options_extension gprs_cell_options_extension;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_gprs_cell_options) == 36, "rr_gprs_cell_options size");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options, nmo) == 0, "rr_gprs_cell_options.nmo");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options, t3168) == 1, "rr_gprs_cell_options.t3168");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options, t3192) == 2, "rr_gprs_cell_options.t3192");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options, drx_timer_max) == 3, "rr_gprs_cell_options.drx_timer_max");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options, access_burst_type) == 4, "rr_gprs_cell_options.access_burst_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options, control_ack_type) == 5, "rr_gprs_cell_options.control_ack_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options, bs_cv_max) == 6, "rr_gprs_cell_options.bs_cv_max");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options, pan_present) == 8, "rr_gprs_cell_options.pan_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options, pan_dec) == 12, "rr_gprs_cell_options.pan_dec");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options, pan_inc) == 13, "rr_gprs_cell_options.pan_inc");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options, pan_max) == 14, "rr_gprs_cell_options.pan_max");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options, extension_present) == 16, "rr_gprs_cell_options.extension_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options, extension_information_length) == 20, "rr_gprs_cell_options.extension_information_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_cell_options, gprs_cell_options_extension) == 24, "rr_gprs_cell_options.gprs_cell_options_extension");
#endif

struct rr_gprs_power_control_parameters {
    uint8_t alpha;
    uint8_t t_avg_w;
    uint8_t t_avg_t;
    uint8_t pc_meas_chan;
    uint8_t n_avg_i;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_gprs_power_control_parameters) == 5, "rr_gprs_power_control_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_power_control_parameters, alpha) == 0, "rr_gprs_power_control_parameters.alpha");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_power_control_parameters, t_avg_w) == 1, "rr_gprs_power_control_parameters.t_avg_w");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_power_control_parameters, t_avg_t) == 2, "rr_gprs_power_control_parameters.t_avg_t");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_power_control_parameters, pc_meas_chan) == 3, "rr_gprs_power_control_parameters.pc_meas_chan");
KSV_LAYOUT_CHECK(offsetof(struct rr_gprs_power_control_parameters, n_avg_i) == 4, "rr_gprs_power_control_parameters.n_avg_i");
#endif

struct rr_pbcch_description {
    uint8_t pb;
    uint8_t tsc;
    uint8_t tn;
    uint32_t carrier_tag;
    union {
        struct {
            uint32_t arfcn_present;
            uint16_t arfcn;
        } bcch_carrier_or_arfcn;
        uint8_t maio;
    } carrier;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_pbcch_description) == 16, "rr_pbcch_description size");
KSV_LAYOUT_CHECK(offsetof(struct rr_pbcch_description, pb) == 0, "rr_pbcch_description.pb");
KSV_LAYOUT_CHECK(offsetof(struct rr_pbcch_description, tsc) == 1, "rr_pbcch_description.tsc");
KSV_LAYOUT_CHECK(offsetof(struct rr_pbcch_description, tn) == 2, "rr_pbcch_description.tn");
KSV_LAYOUT_CHECK(offsetof(struct rr_pbcch_description, carrier_tag) == 4, "rr_pbcch_description.carrier_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_pbcch_description, carrier.bcch_carrier_or_arfcn.arfcn_present) == 8, "rr_pbcch_description.carrier.bcch_carrier_or_arfcn.arfcn_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pbcch_description, carrier.bcch_carrier_or_arfcn.arfcn) == 12, "rr_pbcch_description.carrier.bcch_carrier_or_arfcn.arfcn");
KSV_LAYOUT_CHECK(offsetof(struct rr_pbcch_description, carrier.maio) == 8, "rr_pbcch_description.carrier.maio");
KSV_LAYOUT_CHECK(offsetof(struct rr_pbcch_description, carrier) == 8, "rr_pbcch_description.carrier");
#endif

struct rr_si13_rest_octets {
    uint8_t bcch_change_mark;
    uint8_t si_change_field;
    uint32_t si13_change_mark_and_gprs_mobile_allocation_present;
    uint8_t si13_change_mark;
    struct rr_gprs_mobile_allocation gprs_mobile_allocation;
    uint32_t pbcch_tag;
    union {
        struct {
            uint8_t rac;
            uint8_t spgc_ccch_sup;
            uint8_t priority_access_thr;
            uint8_t network_control_order;
            struct rr_gprs_cell_options gprs_cell_options;
            struct rr_gprs_power_control_parameters gprs_power_control_parameters;
        } pbcch_not_present;
        struct {
            uint8_t psi1_repeat_period;
            struct rr_pbcch_description pbcch_description;
        } pbcch_present;
    } pbcch;
    uint32_t release_99_additions_present;
    uint8_t sgsnr;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_si13_rest_octets) == 112, "rr_si13_rest_octets size");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, bcch_change_mark) == 0, "rr_si13_rest_octets.bcch_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, si_change_field) == 1, "rr_si13_rest_octets.si_change_field");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, si13_change_mark_and_gprs_mobile_allocation_present) == 4, "rr_si13_rest_octets.si13_change_mark_and_gprs_mobile_allocation_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, si13_change_mark) == 8, "rr_si13_rest_octets.si13_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, gprs_mobile_allocation) == 12, "rr_si13_rest_octets.gprs_mobile_allocation");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, pbcch_tag) == 52, "rr_si13_rest_octets.pbcch_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, pbcch.pbcch_not_present.rac) == 56, "rr_si13_rest_octets.pbcch.pbcch_not_present.rac");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, pbcch.pbcch_not_present.spgc_ccch_sup) == 57, "rr_si13_rest_octets.pbcch.pbcch_not_present.spgc_ccch_sup");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, pbcch.pbcch_not_present.priority_access_thr) == 58, "rr_si13_rest_octets.pbcch.pbcch_not_present.priority_access_thr");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, pbcch.pbcch_not_present.network_control_order) == 59, "rr_si13_rest_octets.pbcch.pbcch_not_present.network_control_order");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, pbcch.pbcch_not_present.gprs_cell_options) == 60, "rr_si13_rest_octets.pbcch.pbcch_not_present.gprs_cell_options");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, pbcch.pbcch_not_present.gprs_power_control_parameters) == 96, "rr_si13_rest_octets.pbcch.pbcch_not_present.gprs_power_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, pbcch.pbcch_present.psi1_repeat_period) == 56, "rr_si13_rest_octets.pbcch.pbcch_present.psi1_repeat_period");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, pbcch.pbcch_present.pbcch_description) == 60, "rr_si13_rest_octets.pbcch.pbcch_present.pbcch_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, pbcch) == 56, "rr_si13_rest_octets.pbcch");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, release_99_additions_present) == 104, "rr_si13_rest_octets.release_99_additions_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si13_rest_octets, sgsnr) == 108, "rr_si13_rest_octets.sgsnr");
#endif

/* SYSTEM INFORMATION TYPE 13: structure_id 18081, result of 120 octets */
struct rr_system_information_13 {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint32_t si_13_rest_octets_present;
    struct rr_si13_rest_octets si13_rest_octets;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_13) == 120, "rr_system_information_13 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_13, l2_pseudo_length) == 0, "rr_system_information_13.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_13, skip_indicator) == 1, "rr_system_information_13.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_13, protocol_discriminator) == 2, "rr_system_information_13.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_13, message_type) == 3, "rr_system_information_13.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_13, si_13_rest_octets_present) == 4, "rr_system_information_13.si_13_rest_octets_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_13, si13_rest_octets) == 8, "rr_system_information_13.si13_rest_octets");
#endif

/* SYSTEM INFORMATION TYPE 16: structure_id 18082, result of 16 octets
 * SYSTEM INFORMATION TYPE 17: structure_id 18083, result of 16 octets */
struct rr_system_information_16 {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_lsa_parameters lsa_parameters;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_16) == 16, "rr_system_information_16 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_16, l2_pseudo_length) == 0, "rr_system_information_16.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_16, skip_indicator) == 1, "rr_system_information_16.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_16, protocol_discriminator) == 2, "rr_system_information_16.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_16, message_type) == 3, "rr_system_information_16.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_16, lsa_parameters) == 4, "rr_system_information_16.lsa_parameters");
#endif

struct rr_non_gsm_message {
    uint8_t non_gsm_protocol_discriminator;
    uint8_t nr_of_container_octets;
    uint8_t container_count;
    uint8_t container_capacity;
    uint8_t* container_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_non_gsm_message) == 8, "rr_non_gsm_message size");
KSV_LAYOUT_CHECK(offsetof(struct rr_non_gsm_message, non_gsm_protocol_discriminator) == 0, "rr_non_gsm_message.non_gsm_protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_non_gsm_message, nr_of_container_octets) == 1, "rr_non_gsm_message.nr_of_container_octets");
KSV_LAYOUT_CHECK(offsetof(struct rr_non_gsm_message, container_count) == 2, "rr_non_gsm_message.container_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_non_gsm_message, container_capacity) == 3, "rr_non_gsm_message.container_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_non_gsm_message, container_items) == 4, "rr_non_gsm_message.container_items");
#endif

/* SYSTEM INFORMATION TYPE 18: structure_id 18084, result of 12 octets
 * SYSTEM INFORMATION TYPE 20: structure_id 18086, result of 12 octets */
struct rr_system_information_18 {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t non_gsm_messages_count;
    uint8_t non_gsm_messages_capacity;
    struct rr_non_gsm_message* non_gsm_messages_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_18) == 12, "rr_system_information_18 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_18, l2_pseudo_length) == 0, "rr_system_information_18.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_18, skip_indicator) == 1, "rr_system_information_18.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_18, protocol_discriminator) == 2, "rr_system_information_18.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_18, message_type) == 3, "rr_system_information_18.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_18, non_gsm_messages_count) == 4, "rr_system_information_18.non_gsm_messages_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_18, non_gsm_messages_capacity) == 5, "rr_system_information_18.non_gsm_messages_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_18, non_gsm_messages_items) == 8, "rr_system_information_18.non_gsm_messages_items");
#endif

/* CHANNEL MODE MODIFY: structure_id 18092, result of 32 octets */
struct rr_channel_mode_modify {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_channel_description_2 channel_description_2;
    uint8_t channel_mode;
    uint8_t vgcs_target_mode_indication_present;
    struct rr_vgcs_target_mode_indication vgcs_target_mode_indication;
    uint8_t multi_rate_configuration_present;
    uint8_t multi_rate_configuration_count;
    uint8_t multi_rate_configuration_capacity;
    uint8_t* multi_rate_configuration_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_channel_mode_modify) == 32, "rr_channel_mode_modify size");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify, skip_indicator) == 0, "rr_channel_mode_modify.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify, protocol_discriminator) == 1, "rr_channel_mode_modify.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify, message_type) == 2, "rr_channel_mode_modify.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify, channel_description_2) == 4, "rr_channel_mode_modify.channel_description_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify, channel_mode) == 16, "rr_channel_mode_modify.channel_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify, vgcs_target_mode_indication_present) == 17, "rr_channel_mode_modify.vgcs_target_mode_indication_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify, vgcs_target_mode_indication) == 18, "rr_channel_mode_modify.vgcs_target_mode_indication");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify, multi_rate_configuration_present) == 22, "rr_channel_mode_modify.multi_rate_configuration_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify, multi_rate_configuration_count) == 23, "rr_channel_mode_modify.multi_rate_configuration_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify, multi_rate_configuration_capacity) == 24, "rr_channel_mode_modify.multi_rate_configuration_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify, multi_rate_configuration_items) == 28, "rr_channel_mode_modify.multi_rate_configuration_items");
#endif

/* CHANNEL MODE MODIFY ACKNOWLEDGE: structure_id 18093, result of 20 octets */
struct rr_channel_mode_modify_acknowledge {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_channel_description channel_description;
    uint8_t channel_mode;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_channel_mode_modify_acknowledge) == 20, "rr_channel_mode_modify_acknowledge size");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify_acknowledge, skip_indicator) == 0, "rr_channel_mode_modify_acknowledge.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify_acknowledge, protocol_discriminator) == 1, "rr_channel_mode_modify_acknowledge.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify_acknowledge, message_type) == 2, "rr_channel_mode_modify_acknowledge.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify_acknowledge, channel_description) == 4, "rr_channel_mode_modify_acknowledge.channel_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_mode_modify_acknowledge, channel_mode) == 16, "rr_channel_mode_modify_acknowledge.channel_mode");
#endif

struct rr_mobile_station_classmark_2 {
    uint8_t length;
    uint8_t spare;
    uint8_t revision_level;
    uint8_t es_ind;
    uint8_t a5_1;
    uint8_t rf_power_capability;
    uint8_t spare_2;
    uint8_t ps_capability;
    uint8_t ss_screen_indicator;
    uint8_t sm_capability;
    uint8_t vbs;
    uint8_t vgcs;
    uint8_t fc;
    uint8_t cm3;
    uint8_t spare_3;
    uint8_t lcsva_cap;
    uint8_t ucs2;
    uint8_t solsa;
    uint8_t cmsp;
    uint8_t a5_3;
    uint8_t a5_2;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_mobile_station_classmark_2) == 21, "rr_mobile_station_classmark_2 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, length) == 0, "rr_mobile_station_classmark_2.length");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, spare) == 1, "rr_mobile_station_classmark_2.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, revision_level) == 2, "rr_mobile_station_classmark_2.revision_level");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, es_ind) == 3, "rr_mobile_station_classmark_2.es_ind");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, a5_1) == 4, "rr_mobile_station_classmark_2.a5_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, rf_power_capability) == 5, "rr_mobile_station_classmark_2.rf_power_capability");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, spare_2) == 6, "rr_mobile_station_classmark_2.spare_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, ps_capability) == 7, "rr_mobile_station_classmark_2.ps_capability");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, ss_screen_indicator) == 8, "rr_mobile_station_classmark_2.ss_screen_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, sm_capability) == 9, "rr_mobile_station_classmark_2.sm_capability");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, vbs) == 10, "rr_mobile_station_classmark_2.vbs");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, vgcs) == 11, "rr_mobile_station_classmark_2.vgcs");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, fc) == 12, "rr_mobile_station_classmark_2.fc");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, cm3) == 13, "rr_mobile_station_classmark_2.cm3");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, spare_3) == 14, "rr_mobile_station_classmark_2.spare_3");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, lcsva_cap) == 15, "rr_mobile_station_classmark_2.lcsva_cap");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, ucs2) == 16, "rr_mobile_station_classmark_2.ucs2");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, solsa) == 17, "rr_mobile_station_classmark_2.solsa");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, cmsp) == 18, "rr_mobile_station_classmark_2.cmsp");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, a5_3) == 19, "rr_mobile_station_classmark_2.a5_3");
KSV_LAYOUT_CHECK(offsetof(struct rr_mobile_station_classmark_2, a5_2) == 20, "rr_mobile_station_classmark_2.a5_2");
#endif

/* CLASSMARK CHANGE: structure_id 18094, result of 32 octets */
struct rr_classmark_change {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_mobile_station_classmark_2 mobile_station_classmark_2;
    uint8_t mobile_station_classmark_3_present;
    uint8_t mobile_station_classmark_3_count;
    uint8_t mobile_station_classmark_3_capacity;
    uint8_t* mobile_station_classmark_3_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_classmark_change) == 32, "rr_classmark_change size");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_change, skip_indicator) == 0, "rr_classmark_change.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_change, protocol_discriminator) == 1, "rr_classmark_change.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_change, message_type) == 2, "rr_classmark_change.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_change, mobile_station_classmark_2) == 3, "rr_classmark_change.mobile_station_classmark_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_change, mobile_station_classmark_3_present) == 24, "rr_classmark_change.mobile_station_classmark_3_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_change, mobile_station_classmark_3_count) == 25, "rr_classmark_change.mobile_station_classmark_3_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_change, mobile_station_classmark_3_capacity) == 26, "rr_classmark_change.mobile_station_classmark_3_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_change, mobile_station_classmark_3_items) == 28, "rr_classmark_change.mobile_station_classmark_3_items");
#endif

struct rr_classmark_enquiry_mask {
    uint8_t length;
    uint8_t classmark_enquiry_mask;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_classmark_enquiry_mask) == 2, "rr_classmark_enquiry_mask size");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_enquiry_mask, length) == 0, "rr_classmark_enquiry_mask.length");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_enquiry_mask, classmark_enquiry_mask) == 1, "rr_classmark_enquiry_mask.classmark_enquiry_mask");
#endif

/* CLASSMARK ENQUIRY: structure_id 18095, result of 6 octets */
struct rr_classmark_enquiry {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t classmark_enquiry_mask_present;
    struct rr_classmark_enquiry_mask classmark_enquiry_mask;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_classmark_enquiry) == 6, "rr_classmark_enquiry size");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_enquiry, skip_indicator) == 0, "rr_classmark_enquiry.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_enquiry, protocol_discriminator) == 1, "rr_classmark_enquiry.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_enquiry, message_type) == 2, "rr_classmark_enquiry.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_enquiry, classmark_enquiry_mask_present) == 3, "rr_classmark_enquiry.classmark_enquiry_mask_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_classmark_enquiry, classmark_enquiry_mask) == 4, "rr_classmark_enquiry.classmark_enquiry_mask");
#endif

/* FREQUENCY REDEFINITION: structure_id 18096, result of 48 octets */
struct rr_frequency_redefinition {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_channel_description channel_description;
    uint8_t mobile_allocation_count;
    uint8_t mobile_allocation_capacity;
    uint8_t* mobile_allocation_items;
    struct rr_starting_time starting_time;
    uint8_t cell_channel_description_present;
    struct rr_cell_channel_description cell_channel_description;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_frequency_redefinition) == 48, "rr_frequency_redefinition size");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_redefinition, skip_indicator) == 0, "rr_frequency_redefinition.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_redefinition, protocol_discriminator) == 1, "rr_frequency_redefinition.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_redefinition, message_type) == 2, "rr_frequency_redefinition.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_redefinition, channel_description) == 4, "rr_frequency_redefinition.channel_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_redefinition, mobile_allocation_count) == 16, "rr_frequency_redefinition.mobile_allocation_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_redefinition, mobile_allocation_capacity) == 17, "rr_frequency_redefinition.mobile_allocation_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_redefinition, mobile_allocation_items) == 20, "rr_frequency_redefinition.mobile_allocation_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_redefinition, starting_time) == 24, "rr_frequency_redefinition.starting_time");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_redefinition, cell_channel_description_present) == 27, "rr_frequency_redefinition.cell_channel_description_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_frequency_redefinition, cell_channel_description) == 28, "rr_frequency_redefinition.cell_channel_description");
#endif

/* CONFIGURATION CHANGE COMMAND: structure_id 18099, result of 28 octets */
struct rr_configuration_change_command {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t multislot_allocation_count;
    uint8_t multislot_allocation_capacity;
    uint8_t* multislot_allocation_items;
    uint8_t channel_mode_of_channel_set_1_present;
    uint8_t channel_mode_of_channel_set_1;
    uint8_t channel_mode_of_channel_set_2_present;
    uint8_t channel_mode_of_channel_set_2;
    uint8_t channel_mode_of_channel_set_3_present;
    uint8_t channel_mode_of_channel_set_3;
    uint8_t channel_mode_of_channel_set_4_present;
    uint8_t channel_mode_of_channel_set_4;
    uint8_t channel_mode_of_channel_set_5_present;
    uint8_t channel_mode_of_channel_set_5;
    uint8_t channel_mode_of_channel_set_6_present;
    uint8_t channel_mode_of_channel_set_6;
    uint8_t channel_mode_of_channel_set_7_present;
    uint8_t channel_mode_of_channel_set_7;
    uint8_t channel_mode_of_channel_set_8_present;
    uint8_t channel_mode_of_channel_set_8;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_configuration_change_command) == 28, "rr_configuration_change_command size");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, skip_indicator) == 0, "rr_configuration_change_command.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, protocol_discriminator) == 1, "rr_configuration_change_command.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, message_type) == 2, "rr_configuration_change_command.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, multislot_allocation_count) == 3, "rr_configuration_change_command.multislot_allocation_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, multislot_allocation_capacity) == 4, "rr_configuration_change_command.multislot_allocation_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, multislot_allocation_items) == 8, "rr_configuration_change_command.multislot_allocation_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_1_present) == 12, "rr_configuration_change_command.channel_mode_of_channel_set_1_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_1) == 13, "rr_configuration_change_command.channel_mode_of_channel_set_1");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_2_present) == 14, "rr_configuration_change_command.channel_mode_of_channel_set_2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_2) == 15, "rr_configuration_change_command.channel_mode_of_channel_set_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_3_present) == 16, "rr_configuration_change_command.channel_mode_of_channel_set_3_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_3) == 17, "rr_configuration_change_command.channel_mode_of_channel_set_3");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_4_present) == 18, "rr_configuration_change_command.channel_mode_of_channel_set_4_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_4) == 19, "rr_configuration_change_command.channel_mode_of_channel_set_4");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_5_present) == 20, "rr_configuration_change_command.channel_mode_of_channel_set_5_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_5) == 21, "rr_configuration_change_command.channel_mode_of_channel_set_5");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_6_present) == 22, "rr_configuration_change_command.channel_mode_of_channel_set_6_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_6) == 23, "rr_configuration_change_command.channel_mode_of_channel_set_6");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_7_present) == 24, "rr_configuration_change_command.channel_mode_of_channel_set_7_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_7) == 25, "rr_configuration_change_command.channel_mode_of_channel_set_7");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_8_present) == 26, "rr_configuration_change_command.channel_mode_of_channel_set_8_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_configuration_change_command, channel_mode_of_channel_set_8) == 27, "rr_configuration_change_command.channel_mode_of_channel_set_8");
#endif

struct rr_mac_header_downlink {
    uint32_t payload_type_tag;
    union {
        struct {
            uint8_t rrbp;
            uint8_t s_p;
            uint8_t usf;
        } data_block;
        struct {
            uint8_t rrbp;
            uint8_t s_p;
            uint8_t usf;
            uint8_t rbsn;
            uint8_t rti;
            uint8_t fs;
            uint32_t ac_present;
            uint8_t pr;
            uint8_t tfi;
            uint8_t d;
        } control_block_with_optional_octets;
    } payload_type;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_mac_header_downlink) == 20, "rr_mac_header_downlink size");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type_tag) == 0, "rr_mac_header_downlink.payload_type_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type.data_block.rrbp) == 4, "rr_mac_header_downlink.payload_type.data_block.rrbp");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type.data_block.s_p) == 5, "rr_mac_header_downlink.payload_type.data_block.s_p");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type.data_block.usf) == 6, "rr_mac_header_downlink.payload_type.data_block.usf");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type.control_block_with_optional_octets.rrbp) == 4, "rr_mac_header_downlink.payload_type.control_block_with_optional_octets.rrbp");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type.control_block_with_optional_octets.s_p) == 5, "rr_mac_header_downlink.payload_type.control_block_with_optional_octets.s_p");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type.control_block_with_optional_octets.usf) == 6, "rr_mac_header_downlink.payload_type.control_block_with_optional_octets.usf");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type.control_block_with_optional_octets.rbsn) == 7, "rr_mac_header_downlink.payload_type.control_block_with_optional_octets.rbsn");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type.control_block_with_optional_octets.rti) == 8, "rr_mac_header_downlink.payload_type.control_block_with_optional_octets.rti");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type.control_block_with_optional_octets.fs) == 9, "rr_mac_header_downlink.payload_type.control_block_with_optional_octets.fs");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type.control_block_with_optional_octets.ac_present) == 12, "rr_mac_header_downlink.payload_type.control_block_with_optional_octets.ac_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type.control_block_with_optional_octets.pr) == 16, "rr_mac_header_downlink.payload_type.control_block_with_optional_octets.pr");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type.control_block_with_optional_octets.tfi) == 17, "rr_mac_header_downlink.payload_type.control_block_with_optional_octets.tfi");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type.control_block_with_optional_octets.d) == 18, "rr_mac_header_downlink.payload_type.control_block_with_optional_octets.d");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_downlink, payload_type) == 4, "rr_mac_header_downlink.payload_type");
#endif

struct rr_global_tfi {
    uint32_t global_tfi_tag;
    union {
        uint8_t uplink_tfi;
        uint8_t downlink_tfi;
    } global_tfi;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_global_tfi) == 8, "rr_global_tfi size");
KSV_LAYOUT_CHECK(offsetof(struct rr_global_tfi, global_tfi_tag) == 0, "rr_global_tfi.global_tfi_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_global_tfi, global_tfi.uplink_tfi) == 4, "rr_global_tfi.global_tfi.uplink_tfi");
KSV_LAYOUT_CHECK(offsetof(struct rr_global_tfi, global_tfi.downlink_tfi) == 4, "rr_global_tfi.global_tfi.downlink_tfi");
KSV_LAYOUT_CHECK(offsetof(struct rr_global_tfi, global_tfi) == 4, "rr_global_tfi.global_tfi");
#endif

struct rr_ms_ra_capability_entry {
    uint8_t access_technology_type;
    uint8_t capabilities_count;
    uint8_t capabilities_capacity;
    uint8_t* capabilities_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_ms_ra_capability_entry) == 8, "rr_ms_ra_capability_entry size");
KSV_LAYOUT_CHECK(offsetof(struct rr_ms_ra_capability_entry, access_technology_type) == 0, "rr_ms_ra_capability_entry.access_technology_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_ms_ra_capability_entry, capabilities_count) == 1, "rr_ms_ra_capability_entry.capabilities_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_ms_ra_capability_entry, capabilities_capacity) == 2, "rr_ms_ra_capability_entry.capabilities_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_ms_ra_capability_entry, capabilities_items) == 4, "rr_ms_ra_capability_entry.capabilities_items");
#endif

struct rr_ms_radio_access_capability {
    struct rr_ms_ra_capability_entry ms_ra_capability_value_part;
    uint32_t further_value_parts_count;
    uint32_t further_value_parts_capacity;
    struct rr_ms_ra_capability_entry* further_value_parts_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_ms_radio_access_capability) == 20, "rr_ms_radio_access_capability size");
KSV_LAYOUT_CHECK(offsetof(struct rr_ms_radio_access_capability, ms_ra_capability_value_part) == 0, "rr_ms_radio_access_capability.ms_ra_capability_value_part");
KSV_LAYOUT_CHECK(offsetof(struct rr_ms_radio_access_capability, further_value_parts_count) == 8, "rr_ms_radio_access_capability.further_value_parts_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_ms_radio_access_capability, further_value_parts_capacity) == 12, "rr_ms_radio_access_capability.further_value_parts_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_ms_radio_access_capability, further_value_parts_items) == 16, "rr_ms_radio_access_capability.further_value_parts_items");
#endif

struct rr_channel_request_description {
    uint8_t peak_throughput_class;
    uint8_t radio_priority;
    uint8_t rlc_mode;
    uint8_t llc_pdu_type;
    uint16_t rlc_octet_count;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_channel_request_description) == 6, "rr_channel_request_description size");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_request_description, peak_throughput_class) == 0, "rr_channel_request_description.peak_throughput_class");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_request_description, radio_priority) == 1, "rr_channel_request_description.radio_priority");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_request_description, rlc_mode) == 2, "rr_channel_request_description.rlc_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_request_description, llc_pdu_type) == 3, "rr_channel_request_description.llc_pdu_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_request_description, rlc_octet_count) == 4, "rr_channel_request_description.rlc_octet_count");
#endif

/* PACKET RESOURCE REQUEST: structure_id 18102, result of 236 octets */
struct rr_packet_resource_request {
    struct rr_mac_header_downlink mac_header;
    uint8_t message_type;
    uint32_t access_type_present;
    uint8_t access_type;
    uint32_t identity_tag;
    union {
        struct rr_global_tfi global_tfi;
        uint32_t tlli;
    } identity;
    uint32_t ms_radio_access_capability_present;
    struct rr_ms_radio_access_capability ms_radio_access_capability;
    struct rr_channel_request_description channel_request_description;
    uint32_t change_mark_present;
    uint8_t change_mark;
    uint8_t c_value;
    uint32_t sign_var_present;
    uint8_t sign_var;
    uint32_t i_level_tn0_present;
    uint8_t i_level_tn0;
    uint32_t i_level_tn1_present;
    uint8_t i_level_tn1;
    uint32_t i_level_tn2_present;
    uint8_t i_level_tn2;
    uint32_t i_level_tn3_present;
    uint8_t i_level_tn3;
    uint32_t i_level_tn4_present;
    uint8_t i_level_tn4;
    uint32_t i_level_tn5_present;
    uint8_t i_level_tn5;
    uint32_t i_level_tn6_present;
    uint8_t i_level_tn6;
    uint32_t i_level_tn7_present;
    uint8_t i_level_tn7;
    uint8_t reserved_153[83];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_resource_request) == 236, "rr_packet_resource_request size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, mac_header) == 0, "rr_packet_resource_request.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, message_type) == 20, "rr_packet_resource_request.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, access_type_present) == 24, "rr_packet_resource_request.access_type_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, access_type) == 28, "rr_packet_resource_request.access_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, identity_tag) == 32, "rr_packet_resource_request.identity_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, identity.global_tfi) == 36, "rr_packet_resource_request.identity.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, identity.tlli) == 36, "rr_packet_resource_request.identity.tlli");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, identity) == 36, "rr_packet_resource_request.identity");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, ms_radio_access_capability_present) == 44, "rr_packet_resource_request.ms_radio_access_capability_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, ms_radio_access_capability) == 48, "rr_packet_resource_request.ms_radio_access_capability");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, channel_request_description) == 68, "rr_packet_resource_request.channel_request_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, change_mark_present) == 76, "rr_packet_resource_request.change_mark_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, change_mark) == 80, "rr_packet_resource_request.change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, c_value) == 81, "rr_packet_resource_request.c_value");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, sign_var_present) == 84, "rr_packet_resource_request.sign_var_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, sign_var) == 88, "rr_packet_resource_request.sign_var");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn0_present) == 92, "rr_packet_resource_request.i_level_tn0_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn0) == 96, "rr_packet_resource_request.i_level_tn0");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn1_present) == 100, "rr_packet_resource_request.i_level_tn1_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn1) == 104, "rr_packet_resource_request.i_level_tn1");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn2_present) == 108, "rr_packet_resource_request.i_level_tn2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn2) == 112, "rr_packet_resource_request.i_level_tn2");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn3_present) == 116, "rr_packet_resource_request.i_level_tn3_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn3) == 120, "rr_packet_resource_request.i_level_tn3");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn4_present) == 124, "rr_packet_resource_request.i_level_tn4_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn4) == 128, "rr_packet_resource_request.i_level_tn4");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn5_present) == 132, "rr_packet_resource_request.i_level_tn5_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn5) == 136, "rr_packet_resource_request.i_level_tn5");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn6_present) == 140, "rr_packet_resource_request.i_level_tn6_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn6) == 144, "rr_packet_resource_request.i_level_tn6");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn7_present) == 148, "rr_packet_resource_request.i_level_tn7_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_resource_request, i_level_tn7) == 152, "rr_packet_resource_request.i_level_tn7");
#endif

struct rr_mac_header_uplink {
    uint8_t payload_type;
    uint8_t spare;
    uint8_t r;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_mac_header_uplink) == 3, "rr_mac_header_uplink size");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_uplink, payload_type) == 0, "rr_mac_header_uplink.payload_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_uplink, spare) == 1, "rr_mac_header_uplink.spare");
KSV_LAYOUT_CHECK(offsetof(struct rr_mac_header_uplink, r) == 2, "rr_mac_header_uplink.r");
#endif

struct rr_ack_nack_description {
    uint8_t final_ack_indication;
    uint8_t starting_sequence_number;
    uint8_t received_block_bitmap[8];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_ack_nack_description) == 10, "rr_ack_nack_description size");
KSV_LAYOUT_CHECK(offsetof(struct rr_ack_nack_description, final_ack_indication) == 0, "rr_ack_nack_description.final_ack_indication");
KSV_LAYOUT_CHECK(offsetof(struct rr_ack_nack_description, starting_sequence_number) == 1, "rr_ack_nack_description.starting_sequence_number");
KSV_LAYOUT_CHECK(offsetof(struct rr_ack_nack_description, received_block_bitmap) == 2, "rr_ack_nack_description.received_block_bitmap");
#endif

struct rr_channel_quality_report {
    uint8_t c_value;
    uint8_t rxqual;
    uint8_t sign_var;
    uint32_t i_level_tn0_present;
    uint8_t i_level_tn0;
    uint32_t i_level_tn1_present;
    uint8_t i_level_tn1;
    uint32_t i_level_tn2_present;
    uint8_t i_level_tn2;
    uint32_t i_level_tn3_present;
    uint8_t i_level_tn3;
    uint32_t i_level_tn4_present;
    uint8_t i_level_tn4;
    uint32_t i_level_tn5_present;
    uint8_t i_level_tn5;
    uint32_t i_level_tn6_present;
    uint8_t i_level_tn6;
    uint32_t i_level_tn7_present;
    uint8_t i_level_tn7;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_channel_quality_report) == 68, "rr_channel_quality_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, c_value) == 0, "rr_channel_quality_report.c_value");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, rxqual) == 1, "rr_channel_quality_report.rxqual");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, sign_var) == 2, "rr_channel_quality_report.sign_var");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn0_present) == 4, "rr_channel_quality_report.i_level_tn0_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn0) == 8, "rr_channel_quality_report.i_level_tn0");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn1_present) == 12, "rr_channel_quality_report.i_level_tn1_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn1) == 16, "rr_channel_quality_report.i_level_tn1");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn2_present) == 20, "rr_channel_quality_report.i_level_tn2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn2) == 24, "rr_channel_quality_report.i_level_tn2");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn3_present) == 28, "rr_channel_quality_report.i_level_tn3_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn3) == 32, "rr_channel_quality_report.i_level_tn3");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn4_present) == 36, "rr_channel_quality_report.i_level_tn4_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn4) == 40, "rr_channel_quality_report.i_level_tn4");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn5_present) == 44, "rr_channel_quality_report.i_level_tn5_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn5) == 48, "rr_channel_quality_report.i_level_tn5");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn6_present) == 52, "rr_channel_quality_report.i_level_tn6_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn6) == 56, "rr_channel_quality_report.i_level_tn6");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn7_present) == 60, "rr_channel_quality_report.i_level_tn7_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_channel_quality_report, i_level_tn7) == 64, "rr_channel_quality_report.i_level_tn7");
#endif

/* PACKET DOWNLINK ACK/NACK: structure_id 18107, result of 96 octets */
struct rr_packet_downlink_ack_nack {
    struct rr_mac_header_uplink mac_header;
    uint8_t message_type;
    uint8_t downlink_tfi;
    struct rr_ack_nack_description ack_nack_description;
    uint32_t channel_request_description_present;
    struct rr_channel_request_description channel_request_description;
    struct rr_channel_quality_report channel_quality_report;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_downlink_ack_nack) == 96, "rr_packet_downlink_ack_nack size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_ack_nack, mac_header) == 0, "rr_packet_downlink_ack_nack.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_ack_nack, message_type) == 3, "rr_packet_downlink_ack_nack.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_ack_nack, downlink_tfi) == 4, "rr_packet_downlink_ack_nack.downlink_tfi");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_ack_nack, ack_nack_description) == 5, "rr_packet_downlink_ack_nack.ack_nack_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_ack_nack, channel_request_description_present) == 16, "rr_packet_downlink_ack_nack.channel_request_description_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_ack_nack, channel_request_description) == 20, "rr_packet_downlink_ack_nack.channel_request_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_downlink_ack_nack, channel_quality_report) == 28, "rr_packet_downlink_ack_nack.channel_quality_report");
#endif

/* PACKET CONTROL ACKNOWLEDGEMENT: structure_id 18124, result of 32 octets */
struct rr_packet_control_acknowledgement {
    struct rr_mac_header_downlink mac_header;
    uint8_t message_type;
    uint32_t tlli;
    uint8_t ctrl_ack;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_control_acknowledgement) == 32, "rr_packet_control_acknowledgement size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_control_acknowledgement, mac_header) == 0, "rr_packet_control_acknowledgement.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_control_acknowledgement, message_type) == 20, "rr_packet_control_acknowledgement.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_control_acknowledgement, tlli) == 24, "rr_packet_control_acknowledgement.tlli");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_control_acknowledgement, ctrl_ack) == 28, "rr_packet_control_acknowledgement.ctrl_ack");
#endif

struct rr_utran_fdd_target_cell {
    uint16_t fdd_arfcn;
    uint8_t diversity;
    uint32_t bandwidth_fdd_present;
    uint8_t bandwidth_fdd;
    uint16_t scrambling_code;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_utran_fdd_target_cell) == 12, "rr_utran_fdd_target_cell size");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_fdd_target_cell, fdd_arfcn) == 0, "rr_utran_fdd_target_cell.fdd_arfcn");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_fdd_target_cell, diversity) == 2, "rr_utran_fdd_target_cell.diversity");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_fdd_target_cell, bandwidth_fdd_present) == 4, "rr_utran_fdd_target_cell.bandwidth_fdd_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_fdd_target_cell, bandwidth_fdd) == 8, "rr_utran_fdd_target_cell.bandwidth_fdd");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_fdd_target_cell, scrambling_code) == 10, "rr_utran_fdd_target_cell.scrambling_code");
#endif

struct rr_utran_tdd_target_cell {
    uint16_t tdd_arfcn;
    uint8_t diversity_tdd;
    uint32_t bandwidth_tdd_present;
    uint8_t bandwidth_tdd;
    uint8_t cell_parameter;
    uint8_t sync_case_tstd;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_utran_tdd_target_cell) == 12, "rr_utran_tdd_target_cell size");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_tdd_target_cell, tdd_arfcn) == 0, "rr_utran_tdd_target_cell.tdd_arfcn");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_tdd_target_cell, diversity_tdd) == 2, "rr_utran_tdd_target_cell.diversity_tdd");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_tdd_target_cell, bandwidth_tdd_present) == 4, "rr_utran_tdd_target_cell.bandwidth_tdd_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_tdd_target_cell, bandwidth_tdd) == 8, "rr_utran_tdd_target_cell.bandwidth_tdd");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_tdd_target_cell, cell_parameter) == 9, "rr_utran_tdd_target_cell.cell_parameter");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_tdd_target_cell, sync_case_tstd) == 10, "rr_utran_tdd_target_cell.sync_case_tstd");
#endif

struct rr_cell_change_failure_additions {
    uint32_t utran_fdd_target_cell_present;
    struct rr_utran_fdd_target_cell utran_fdd_target_cell;
    uint32_t utran_tdd_target_cell_present;
    struct rr_utran_tdd_target_cell utran_tdd_target_cell;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_cell_change_failure_additions) == 32, "rr_cell_change_failure_additions size");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_change_failure_additions, utran_fdd_target_cell_present) == 0, "rr_cell_change_failure_additions.utran_fdd_target_cell_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_change_failure_additions, utran_fdd_target_cell) == 4, "rr_cell_change_failure_additions.utran_fdd_target_cell");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_change_failure_additions, utran_tdd_target_cell_present) == 16, "rr_cell_change_failure_additions.utran_tdd_target_cell_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_cell_change_failure_additions, utran_tdd_target_cell) == 20, "rr_cell_change_failure_additions.utran_tdd_target_cell");
#endif

/* PACKET CELL CHANGE FAILURE: structure_id 18125, result of 52 octets */
struct rr_packet_cell_change_failure {
    struct rr_mac_header_uplink mac_header;
    uint8_t message_type;
    uint32_t tlli;
    uint16_t arfcn;
    uint8_t bsic;
    uint8_t cause;
    uint32_t additions_present;
    struct rr_cell_change_failure_additions cell_change_failure_additions;
    uint8_t reserved_48[4];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_cell_change_failure) == 52, "rr_packet_cell_change_failure size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_failure, mac_header) == 0, "rr_packet_cell_change_failure.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_failure, message_type) == 3, "rr_packet_cell_change_failure.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_failure, tlli) == 4, "rr_packet_cell_change_failure.tlli");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_failure, arfcn) == 8, "rr_packet_cell_change_failure.arfcn");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_failure, bsic) == 10, "rr_packet_cell_change_failure.bsic");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_failure, cause) == 11, "rr_packet_cell_change_failure.cause");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_failure, additions_present) == 12, "rr_packet_cell_change_failure.additions_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_failure, cell_change_failure_additions) == 16, "rr_packet_cell_change_failure.cell_change_failure_additions");
#endif

/* PACKET UPLINK DUMMY CONTROL BLOCK: structure_id 18128, result of 28 octets */
struct rr_packet_uplink_dummy_control_block {
    struct rr_mac_header_downlink mac_header;
    uint8_t message_type;
    uint32_t tlli;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_uplink_dummy_control_block) == 28, "rr_packet_uplink_dummy_control_block size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_uplink_dummy_control_block, mac_header) == 0, "rr_packet_uplink_dummy_control_block.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_uplink_dummy_control_block, message_type) == 20, "rr_packet_uplink_dummy_control_block.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_uplink_dummy_control_block, tlli) == 24, "rr_packet_uplink_dummy_control_block.tlli");
#endif

struct rr_nc_measurement {
    uint8_t frequency_n;
    uint32_t bsic_n_present;
    uint8_t bsic_n;
    uint8_t rxlev_n;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_nc_measurement) == 12, "rr_nc_measurement size");
KSV_LAYOUT_CHECK(offsetof(struct rr_nc_measurement, frequency_n) == 0, "rr_nc_measurement.frequency_n");
KSV_LAYOUT_CHECK(offsetof(struct rr_nc_measurement, bsic_n_present) == 4, "rr_nc_measurement.bsic_n_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_nc_measurement, bsic_n) == 8, "rr_nc_measurement.bsic_n");
KSV_LAYOUT_CHECK(offsetof(struct rr_nc_measurement, rxlev_n) == 9, "rr_nc_measurement.rxlev_n");
#endif

struct rr_nc_measurement_report {
    uint8_t nc_mode;
    uint8_t rxlev_serving_cell;
    uint32_t interference_serving_cell_present;
    uint8_t interference_serving_cell;
    uint8_t nc_measurements_count;
    uint8_t nc_measurements_capacity;
    struct rr_nc_measurement* nc_measurements_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_nc_measurement_report) == 16, "rr_nc_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_nc_measurement_report, nc_mode) == 0, "rr_nc_measurement_report.nc_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_nc_measurement_report, rxlev_serving_cell) == 1, "rr_nc_measurement_report.rxlev_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct rr_nc_measurement_report, interference_serving_cell_present) == 4, "rr_nc_measurement_report.interference_serving_cell_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_nc_measurement_report, interference_serving_cell) == 8, "rr_nc_measurement_report.interference_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct rr_nc_measurement_report, nc_measurements_count) == 9, "rr_nc_measurement_report.nc_measurements_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_nc_measurement_report, nc_measurements_capacity) == 10, "rr_nc_measurement_report.nc_measurements_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_nc_measurement_report, nc_measurements_items) == 12, "rr_nc_measurement_report.nc_measurements_items");
#endif

struct rr_ext_i_levels {
    uint32_t i_level_tn0_present;
    uint8_t i_level_tn0;
    uint32_t i_level_tn1_present;
    uint8_t i_level_tn1;
    uint32_t i_level_tn2_present;
    uint8_t i_level_tn2;
    uint32_t i_level_tn3_present;
    uint8_t i_level_tn3;
    uint32_t i_level_tn4_present;
    uint8_t i_level_tn4;
    uint32_t i_level_tn5_present;
    uint8_t i_level_tn5;
    uint32_t i_level_tn6_present;
    uint8_t i_level_tn6;
    uint32_t i_level_tn7_present;
    uint8_t i_level_tn7;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_ext_i_levels) == 64, "rr_ext_i_levels size");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn0_present) == 0, "rr_ext_i_levels.i_level_tn0_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn0) == 4, "rr_ext_i_levels.i_level_tn0");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn1_present) == 8, "rr_ext_i_levels.i_level_tn1_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn1) == 12, "rr_ext_i_levels.i_level_tn1");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn2_present) == 16, "rr_ext_i_levels.i_level_tn2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn2) == 20, "rr_ext_i_levels.i_level_tn2");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn3_present) == 24, "rr_ext_i_levels.i_level_tn3_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn3) == 28, "rr_ext_i_levels.i_level_tn3");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn4_present) == 32, "rr_ext_i_levels.i_level_tn4_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn4) == 36, "rr_ext_i_levels.i_level_tn4");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn5_present) == 40, "rr_ext_i_levels.i_level_tn5_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn5) == 44, "rr_ext_i_levels.i_level_tn5");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn6_present) == 48, "rr_ext_i_levels.i_level_tn6_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn6) == 52, "rr_ext_i_levels.i_level_tn6");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn7_present) == 56, "rr_ext_i_levels.i_level_tn7_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_i_levels, i_level_tn7) == 60, "rr_ext_i_levels.i_level_tn7");
#endif

struct rr_ext_measurement_report {
    uint8_t ext_reporting_type;
    uint32_t i_level_present;
    struct rr_ext_i_levels ext_i_levels;
    uint8_t measurements_count;
    uint8_t measurements_capacity;
    struct rr_nc_measurement* measurements_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_ext_measurement_report) == 80, "rr_ext_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_measurement_report, ext_reporting_type) == 0, "rr_ext_measurement_report.ext_reporting_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_measurement_report, i_level_present) == 4, "rr_ext_measurement_report.i_level_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_measurement_report, ext_i_levels) == 8, "rr_ext_measurement_report.ext_i_levels");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_measurement_report, measurements_count) == 72, "rr_ext_measurement_report.measurements_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_measurement_report, measurements_capacity) == 73, "rr_ext_measurement_report.measurements_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_ext_measurement_report, measurements_items) == 76, "rr_ext_measurement_report.measurements_items");
#endif

struct rr_ba_used_part {
    uint32_t ba_used_tag;
    union {
        struct {
            uint8_t ba_used;
            uint8_t n3g_ba_used;
        } ba_used;
        uint8_t psi3_change_mark;
    } ba_used;
    uint8_t pmo_used;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_ba_used_part) == 8, "rr_ba_used_part size");
KSV_LAYOUT_CHECK(offsetof(struct rr_ba_used_part, ba_used_tag) == 0, "rr_ba_used_part.ba_used_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_ba_used_part, ba_used.ba_used.ba_used) == 4, "rr_ba_used_part.ba_used.ba_used.ba_used");
KSV_LAYOUT_CHECK(offsetof(struct rr_ba_used_part, ba_used.ba_used.n3g_ba_used) == 5, "rr_ba_used_part.ba_used.ba_used.n3g_ba_used");
KSV_LAYOUT_CHECK(offsetof(struct rr_ba_used_part, ba_used.psi3_change_mark) == 4, "rr_ba_used_part.ba_used.psi3_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_ba_used_part, ba_used) == 4, "rr_ba_used_part.ba_used");
KSV_LAYOUT_CHECK(offsetof(struct rr_ba_used_part, pmo_used) == 6, "rr_ba_used_part.pmo_used");
#endif

struct rr_utran_cell_report {
    uint8_t n3g_cell_list_index;
    uint8_t reporting_quantity;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_utran_cell_report) == 2, "rr_utran_cell_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_cell_report, n3g_cell_list_index) == 0, "rr_utran_cell_report.n3g_cell_list_index");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_cell_report, reporting_quantity) == 1, "rr_utran_cell_report.reporting_quantity");
#endif

struct rr_measurement_report_additions {
    uint32_t ba_used_present;
    struct rr_ba_used_part ba_used_part;
    uint8_t n3g_measurement_report_present;
    uint8_t n3g_measurement_report_count;
    uint8_t n3g_measurement_report_capacity;
    struct rr_utran_cell_report* n3g_measurement_report_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_measurement_report_additions) == 20, "rr_measurement_report_additions size");
KSV_LAYOUT_CHECK(offsetof(struct rr_measurement_report_additions, ba_used_present) == 0, "rr_measurement_report_additions.ba_used_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_measurement_report_additions, ba_used_part) == 4, "rr_measurement_report_additions.ba_used_part");
KSV_LAYOUT_CHECK(offsetof(struct rr_measurement_report_additions, n3g_measurement_report_present) == 12, "rr_measurement_report_additions.n3g_measurement_report_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_measurement_report_additions, n3g_measurement_report_count) == 13, "rr_measurement_report_additions.n3g_measurement_report_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_measurement_report_additions, n3g_measurement_report_capacity) == 14, "rr_measurement_report_additions.n3g_measurement_report_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_measurement_report_additions, n3g_measurement_report_items) == 16, "rr_measurement_report_additions.n3g_measurement_report_items");
#endif

/* PACKET MEASUREMENT REPORT: structure_id 18129, result of 124 octets */
struct rr_packet_measurement_report {
    struct rr_mac_header_uplink mac_header;
    uint8_t message_type;
    uint32_t tlli;
    uint32_t psi5_change_mark_present;
    uint8_t psi5_change_mark;
    uint32_t measurement_report_tag;
    union {
        struct rr_nc_measurement_report nc_measurement_report;
        struct rr_ext_measurement_report ext_measurement_report;
    } measurement_report;
    uint32_t additions_present;
    struct rr_measurement_report_additions measurement_report_additions;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_measurement_report) == 124, "rr_packet_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_measurement_report, mac_header) == 0, "rr_packet_measurement_report.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_measurement_report, message_type) == 3, "rr_packet_measurement_report.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_measurement_report, tlli) == 4, "rr_packet_measurement_report.tlli");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_measurement_report, psi5_change_mark_present) == 8, "rr_packet_measurement_report.psi5_change_mark_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_measurement_report, psi5_change_mark) == 12, "rr_packet_measurement_report.psi5_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_measurement_report, measurement_report_tag) == 16, "rr_packet_measurement_report.measurement_report_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_measurement_report, measurement_report.nc_measurement_report) == 20, "rr_packet_measurement_report.measurement_report.nc_measurement_report");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_measurement_report, measurement_report.ext_measurement_report) == 20, "rr_packet_measurement_report.measurement_report.ext_measurement_report");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_measurement_report, measurement_report) == 20, "rr_packet_measurement_report.measurement_report");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_measurement_report, additions_present) == 100, "rr_packet_measurement_report.additions_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_measurement_report, measurement_report_additions) == 104, "rr_packet_measurement_report.measurement_report_additions");
#endif

/* PACKET MOBILE TBF STATUS: structure_id 18131, result of 44 octets */
struct rr_packet_mobile_tbf_status {
    struct rr_mac_header_downlink mac_header;
    uint8_t message_type;
    struct rr_global_tfi global_tfi;
    uint8_t tbf_cause;
    uint32_t status_message_type_present;
    uint8_t status_message_type;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_mobile_tbf_status) == 44, "rr_packet_mobile_tbf_status size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_mobile_tbf_status, mac_header) == 0, "rr_packet_mobile_tbf_status.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_mobile_tbf_status, message_type) == 20, "rr_packet_mobile_tbf_status.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_mobile_tbf_status, global_tfi) == 24, "rr_packet_mobile_tbf_status.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_mobile_tbf_status, tbf_cause) == 32, "rr_packet_mobile_tbf_status.tbf_cause");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_mobile_tbf_status, status_message_type_present) == 36, "rr_packet_mobile_tbf_status.status_message_type_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_mobile_tbf_status, status_message_type) == 40, "rr_packet_mobile_tbf_status.status_message_type");
#endif

struct rr_psi_message {
    uint8_t message_type;
    uint8_t psix_change_mark;
    uint32_t instances_present;
    uint8_t instance_bitmap_count;
    uint8_t instance_bitmap_capacity;
    uint8_t* instance_bitmap_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_psi_message) == 16, "rr_psi_message size");
KSV_LAYOUT_CHECK(offsetof(struct rr_psi_message, message_type) == 0, "rr_psi_message.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_psi_message, psix_change_mark) == 1, "rr_psi_message.psix_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_psi_message, instances_present) == 4, "rr_psi_message.instances_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_psi_message, instance_bitmap_count) == 8, "rr_psi_message.instance_bitmap_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_psi_message, instance_bitmap_capacity) == 9, "rr_psi_message.instance_bitmap_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_psi_message, instance_bitmap_items) == 12, "rr_psi_message.instance_bitmap_items");
#endif

/* PACKET PSI STATUS: structure_id 18136, result of 64 octets */
struct rr_packet_psi_status {
    struct rr_mac_header_downlink mac_header;
    uint8_t message_type;
    struct rr_global_tfi global_tfi;
    uint8_t pbcch_change_mark;
    uint8_t additional_msg_type;
    uint32_t psi_message_list_count;
    uint32_t psi_message_list_capacity;
    struct rr_psi_message* psi_message_list_items;
    uint8_t additional_msg_type_2;
    uint32_t unknown_psi_message_list_count;
    uint32_t unknown_psi_message_list_capacity;
    uint8_t* unknown_psi_message_list_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_psi_status) == 64, "rr_packet_psi_status size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_psi_status, mac_header) == 0, "rr_packet_psi_status.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_psi_status, message_type) == 20, "rr_packet_psi_status.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_psi_status, global_tfi) == 24, "rr_packet_psi_status.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_psi_status, pbcch_change_mark) == 32, "rr_packet_psi_status.pbcch_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_psi_status, additional_msg_type) == 33, "rr_packet_psi_status.additional_msg_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_psi_status, psi_message_list_count) == 36, "rr_packet_psi_status.psi_message_list_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_psi_status, psi_message_list_capacity) == 40, "rr_packet_psi_status.psi_message_list_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_psi_status, psi_message_list_items) == 44, "rr_packet_psi_status.psi_message_list_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_psi_status, additional_msg_type_2) == 48, "rr_packet_psi_status.additional_msg_type_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_psi_status, unknown_psi_message_list_count) == 52, "rr_packet_psi_status.unknown_psi_message_list_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_psi_status, unknown_psi_message_list_capacity) == 56, "rr_packet_psi_status.unknown_psi_message_list_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_psi_status, unknown_psi_message_list_items) == 60, "rr_packet_psi_status.unknown_psi_message_list_items");
#endif

struct rr_egprs_bep_link_quality {
    uint32_t gmsk_present;
    uint8_t gmsk_mean_bep;
    uint8_t gmsk_cv_bep;
    uint32_t n8psk_present;
    uint8_t n8psk_mean_bep;
    uint8_t n8psk_cv_bep;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_egprs_bep_link_quality) == 16, "rr_egprs_bep_link_quality size");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_bep_link_quality, gmsk_present) == 0, "rr_egprs_bep_link_quality.gmsk_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_bep_link_quality, gmsk_mean_bep) == 4, "rr_egprs_bep_link_quality.gmsk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_bep_link_quality, gmsk_cv_bep) == 5, "rr_egprs_bep_link_quality.gmsk_cv_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_bep_link_quality, n8psk_present) == 8, "rr_egprs_bep_link_quality.n8psk_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_bep_link_quality, n8psk_mean_bep) == 12, "rr_egprs_bep_link_quality.n8psk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_bep_link_quality, n8psk_cv_bep) == 13, "rr_egprs_bep_link_quality.n8psk_cv_bep");
#endif

struct rr_bep_measurement_report {
    uint32_t tn0_present;
    uint32_t tn0_modulation_tag;
    union {
        uint8_t gmsk_mean_bep;
        uint8_t n8psk_mean_bep;
    } tn0_modulation;
    uint32_t tn1_present;
    uint32_t tn1_modulation_tag;
    union {
        uint8_t gmsk_mean_bep;
        uint8_t n8psk_mean_bep;
    } tn1_modulation;
    uint32_t tn2_present;
    uint32_t tn2_modulation_tag;
    union {
        uint8_t gmsk_mean_bep;
        uint8_t n8psk_mean_bep;
    } tn2_modulation;
    uint32_t tn3_present;
    uint32_t tn3_modulation_tag;
    union {
        uint8_t gmsk_mean_bep;
        uint8_t n8psk_mean_bep;
    } tn3_modulation;
    uint32_t tn4_present;
    uint32_t tn4_modulation_tag;
    union {
        uint8_t gmsk_mean_bep;
        uint8_t n8psk_mean_bep;
    } tn4_modulation;
    uint32_t tn5_present;
    uint32_t tn5_modulation_tag;
    union {
        uint8_t gmsk_mean_bep;
        uint8_t n8psk_mean_bep;
    } tn5_modulation;
    uint32_t tn6_present;
    uint32_t tn6_modulation_tag;
    union {
        uint8_t gmsk_mean_bep;
        uint8_t n8psk_mean_bep;
    } tn6_modulation;
    uint32_t tn7_present;
    uint32_t tn7_modulation_tag;
    union {
        uint8_t gmsk_mean_bep;
        uint8_t n8psk_mean_bep;
    } tn7_modulation;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_bep_measurement_report) == 96, "rr_bep_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn0_present) == 0, "rr_bep_measurement_report.tn0_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn0_modulation_tag) == 4, "rr_bep_measurement_report.tn0_modulation_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn0_modulation.gmsk_mean_bep) == 8, "rr_bep_measurement_report.tn0_modulation.gmsk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn0_modulation.n8psk_mean_bep) == 8, "rr_bep_measurement_report.tn0_modulation.n8psk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn0_modulation) == 8, "rr_bep_measurement_report.tn0_modulation");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn1_present) == 12, "rr_bep_measurement_report.tn1_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn1_modulation_tag) == 16, "rr_bep_measurement_report.tn1_modulation_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn1_modulation.gmsk_mean_bep) == 20, "rr_bep_measurement_report.tn1_modulation.gmsk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn1_modulation.n8psk_mean_bep) == 20, "rr_bep_measurement_report.tn1_modulation.n8psk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn1_modulation) == 20, "rr_bep_measurement_report.tn1_modulation");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn2_present) == 24, "rr_bep_measurement_report.tn2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn2_modulation_tag) == 28, "rr_bep_measurement_report.tn2_modulation_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn2_modulation.gmsk_mean_bep) == 32, "rr_bep_measurement_report.tn2_modulation.gmsk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn2_modulation.n8psk_mean_bep) == 32, "rr_bep_measurement_report.tn2_modulation.n8psk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn2_modulation) == 32, "rr_bep_measurement_report.tn2_modulation");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn3_present) == 36, "rr_bep_measurement_report.tn3_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn3_modulation_tag) == 40, "rr_bep_measurement_report.tn3_modulation_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn3_modulation.gmsk_mean_bep) == 44, "rr_bep_measurement_report.tn3_modulation.gmsk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn3_modulation.n8psk_mean_bep) == 44, "rr_bep_measurement_report.tn3_modulation.n8psk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn3_modulation) == 44, "rr_bep_measurement_report.tn3_modulation");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn4_present) == 48, "rr_bep_measurement_report.tn4_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn4_modulation_tag) == 52, "rr_bep_measurement_report.tn4_modulation_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn4_modulation.gmsk_mean_bep) == 56, "rr_bep_measurement_report.tn4_modulation.gmsk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn4_modulation.n8psk_mean_bep) == 56, "rr_bep_measurement_report.tn4_modulation.n8psk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn4_modulation) == 56, "rr_bep_measurement_report.tn4_modulation");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn5_present) == 60, "rr_bep_measurement_report.tn5_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn5_modulation_tag) == 64, "rr_bep_measurement_report.tn5_modulation_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn5_modulation.gmsk_mean_bep) == 68, "rr_bep_measurement_report.tn5_modulation.gmsk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn5_modulation.n8psk_mean_bep) == 68, "rr_bep_measurement_report.tn5_modulation.n8psk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn5_modulation) == 68, "rr_bep_measurement_report.tn5_modulation");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn6_present) == 72, "rr_bep_measurement_report.tn6_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn6_modulation_tag) == 76, "rr_bep_measurement_report.tn6_modulation_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn6_modulation.gmsk_mean_bep) == 80, "rr_bep_measurement_report.tn6_modulation.gmsk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn6_modulation.n8psk_mean_bep) == 80, "rr_bep_measurement_report.tn6_modulation.n8psk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn6_modulation) == 80, "rr_bep_measurement_report.tn6_modulation");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn7_present) == 84, "rr_bep_measurement_report.tn7_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn7_modulation_tag) == 88, "rr_bep_measurement_report.tn7_modulation_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn7_modulation.gmsk_mean_bep) == 92, "rr_bep_measurement_report.tn7_modulation.gmsk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn7_modulation.n8psk_mean_bep) == 92, "rr_bep_measurement_report.tn7_modulation.n8psk_mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct rr_bep_measurement_report, tn7_modulation) == 92, "rr_bep_measurement_report.tn7_modulation");
#endif

struct rr_interference_measurement_report {
    uint32_t i_level_tn0_present;
    uint8_t i_level_tn0;
    uint32_t i_level_tn1_present;
    uint8_t i_level_tn1;
    uint32_t i_level_tn2_present;
    uint8_t i_level_tn2;
    uint32_t i_level_tn3_present;
    uint8_t i_level_tn3;
    uint32_t i_level_tn4_present;
    uint8_t i_level_tn4;
    uint32_t i_level_tn5_present;
    uint8_t i_level_tn5;
    uint32_t i_level_tn6_present;
    uint8_t i_level_tn6;
    uint32_t i_level_tn7_present;
    uint8_t i_level_tn7;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_interference_measurement_report) == 64, "rr_interference_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn0_present) == 0, "rr_interference_measurement_report.i_level_tn0_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn0) == 4, "rr_interference_measurement_report.i_level_tn0");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn1_present) == 8, "rr_interference_measurement_report.i_level_tn1_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn1) == 12, "rr_interference_measurement_report.i_level_tn1");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn2_present) == 16, "rr_interference_measurement_report.i_level_tn2_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn2) == 20, "rr_interference_measurement_report.i_level_tn2");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn3_present) == 24, "rr_interference_measurement_report.i_level_tn3_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn3) == 28, "rr_interference_measurement_report.i_level_tn3");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn4_present) == 32, "rr_interference_measurement_report.i_level_tn4_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn4) == 36, "rr_interference_measurement_report.i_level_tn4");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn5_present) == 40, "rr_interference_measurement_report.i_level_tn5_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn5) == 44, "rr_interference_measurement_report.i_level_tn5");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn6_present) == 48, "rr_interference_measurement_report.i_level_tn6_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn6) == 52, "rr_interference_measurement_report.i_level_tn6");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn7_present) == 56, "rr_interference_measurement_report.i_level_tn7_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_interference_measurement_report, i_level_tn7) == 60, "rr_interference_measurement_report.i_level_tn7");
#endif

struct rr_egprs_timeslot_link_quality {
    uint32_t bep_measurements_present;
    struct rr_bep_measurement_report bep_measurement_report;
    uint32_t interference_measurements_present;
    struct rr_interference_measurement_report interference_measurement_report;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_egprs_timeslot_link_quality) == 168, "rr_egprs_timeslot_link_quality size");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_timeslot_link_quality, bep_measurements_present) == 0, "rr_egprs_timeslot_link_quality.bep_measurements_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_timeslot_link_quality, bep_measurement_report) == 4, "rr_egprs_timeslot_link_quality.bep_measurement_report");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_timeslot_link_quality, interference_measurements_present) == 100, "rr_egprs_timeslot_link_quality.interference_measurements_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_timeslot_link_quality, interference_measurement_report) == 104, "rr_egprs_timeslot_link_quality.interference_measurement_report");
#endif

struct rr_egprs_channel_quality_report {
    struct rr_egprs_bep_link_quality egprs_bep_link_quality_measurements;
    uint8_t c_value;
    struct rr_egprs_timeslot_link_quality egprs_timeslot_link_quality_measurements;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_egprs_channel_quality_report) == 188, "rr_egprs_channel_quality_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_channel_quality_report, egprs_bep_link_quality_measurements) == 0, "rr_egprs_channel_quality_report.egprs_bep_link_quality_measurements");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_channel_quality_report, c_value) == 16, "rr_egprs_channel_quality_report.c_value");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_channel_quality_report, egprs_timeslot_link_quality_measurements) == 20, "rr_egprs_channel_quality_report.egprs_timeslot_link_quality_measurements");
#endif

struct rr_egprs_ack_nack_bitmaps {
    uint8_t final_ack_indication;
    uint8_t beginning_of_window;
    uint8_t end_of_window;
    uint16_t starting_sequence_number;
    uint32_t compressed_bitmap_present;
    uint8_t compressed_bitmap_length;
    uint8_t compressed_bitmap_starting_color_code;
    uint8_t compressed_received_block_bitmap_count;
    uint8_t compressed_received_block_bitmap_capacity;
    uint8_t* compressed_received_block_bitmap_items;
    uint8_t uncompressed_received_block_bitmap_count;
    uint8_t uncompressed_received_block_bitmap_capacity;
    uint8_t* uncompressed_received_block_bitmap_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_egprs_ack_nack_bitmaps) == 28, "rr_egprs_ack_nack_bitmaps size");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_bitmaps, final_ack_indication) == 0, "rr_egprs_ack_nack_bitmaps.final_ack_indication");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_bitmaps, beginning_of_window) == 1, "rr_egprs_ack_nack_bitmaps.beginning_of_window");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_bitmaps, end_of_window) == 2, "rr_egprs_ack_nack_bitmaps.end_of_window");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_bitmaps, starting_sequence_number) == 4, "rr_egprs_ack_nack_bitmaps.starting_sequence_number");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_bitmaps, compressed_bitmap_present) == 8, "rr_egprs_ack_nack_bitmaps.compressed_bitmap_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_bitmaps, compressed_bitmap_length) == 12, "rr_egprs_ack_nack_bitmaps.compressed_bitmap_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_bitmaps, compressed_bitmap_starting_color_code) == 13, "rr_egprs_ack_nack_bitmaps.compressed_bitmap_starting_color_code");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_bitmaps, compressed_received_block_bitmap_count) == 14, "rr_egprs_ack_nack_bitmaps.compressed_received_block_bitmap_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_bitmaps, compressed_received_block_bitmap_capacity) == 15, "rr_egprs_ack_nack_bitmaps.compressed_received_block_bitmap_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_bitmaps, compressed_received_block_bitmap_items) == 16, "rr_egprs_ack_nack_bitmaps.compressed_received_block_bitmap_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_bitmaps, uncompressed_received_block_bitmap_count) == 20, "rr_egprs_ack_nack_bitmaps.uncompressed_received_block_bitmap_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_bitmaps, uncompressed_received_block_bitmap_capacity) == 21, "rr_egprs_ack_nack_bitmaps.uncompressed_received_block_bitmap_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_bitmaps, uncompressed_received_block_bitmap_items) == 24, "rr_egprs_ack_nack_bitmaps.uncompressed_received_block_bitmap_items");
#endif

struct rr_egprs_ack_nack_description {
    uint32_t ack_nack_with_length;
    uint8_t ack_nack_length;
    struct rr_egprs_ack_nack_bitmaps egprs_ack_nack_bitmaps;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_egprs_ack_nack_description) == 36, "rr_egprs_ack_nack_description size");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_description, ack_nack_with_length) == 0, "rr_egprs_ack_nack_description.ack_nack_with_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_description, ack_nack_length) == 4, "rr_egprs_ack_nack_description.ack_nack_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_ack_nack_description, egprs_ack_nack_bitmaps) == 8, "rr_egprs_ack_nack_description.egprs_ack_nack_bitmaps");
#endif

/* EGPRS PACKET DOWNLINK ACK/NACK: structure_id 18160, result of 268 octets */
struct rr_egprs_packet_downlink_ack_nack {
    struct rr_mac_header_uplink mac_header;
    uint8_t message_type;
    uint8_t downlink_tfi;
    uint8_t ms_out_of_memory;
    uint32_t egprs_channel_quality_report_present;
    struct rr_egprs_channel_quality_report egprs_channel_quality_report;
    uint32_t channel_request_description_present;
    struct rr_channel_request_description channel_request_description;
    uint32_t pfi_present;
    uint8_t pfi;
    uint32_t epd_a_n_extension_present;
    uint8_t epd_a_n_extension_length_index;
    uint8_t epd_a_n_extension_info_count;
    uint8_t epd_a_n_extension_info_capacity;
    uint8_t* epd_a_n_extension_info_items;
    struct rr_egprs_ack_nack_description egprs_ack_nack_description;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_egprs_packet_downlink_ack_nack) == 268, "rr_egprs_packet_downlink_ack_nack size");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, mac_header) == 0, "rr_egprs_packet_downlink_ack_nack.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, message_type) == 3, "rr_egprs_packet_downlink_ack_nack.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, downlink_tfi) == 4, "rr_egprs_packet_downlink_ack_nack.downlink_tfi");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, ms_out_of_memory) == 5, "rr_egprs_packet_downlink_ack_nack.ms_out_of_memory");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, egprs_channel_quality_report_present) == 8, "rr_egprs_packet_downlink_ack_nack.egprs_channel_quality_report_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, egprs_channel_quality_report) == 12, "rr_egprs_packet_downlink_ack_nack.egprs_channel_quality_report");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, channel_request_description_present) == 200, "rr_egprs_packet_downlink_ack_nack.channel_request_description_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, channel_request_description) == 204, "rr_egprs_packet_downlink_ack_nack.channel_request_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, pfi_present) == 212, "rr_egprs_packet_downlink_ack_nack.pfi_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, pfi) == 216, "rr_egprs_packet_downlink_ack_nack.pfi");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, epd_a_n_extension_present) == 220, "rr_egprs_packet_downlink_ack_nack.epd_a_n_extension_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, epd_a_n_extension_length_index) == 224, "rr_egprs_packet_downlink_ack_nack.epd_a_n_extension_length_index");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, epd_a_n_extension_info_count) == 225, "rr_egprs_packet_downlink_ack_nack.epd_a_n_extension_info_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, epd_a_n_extension_info_capacity) == 226, "rr_egprs_packet_downlink_ack_nack.epd_a_n_extension_info_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, epd_a_n_extension_info_items) == 228, "rr_egprs_packet_downlink_ack_nack.epd_a_n_extension_info_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_egprs_packet_downlink_ack_nack, egprs_ack_nack_description) == 232, "rr_egprs_packet_downlink_ack_nack.egprs_ack_nack_description");
#endif

/* PACKET PAUSE: structure_id 18161, result of 16 octets */
struct rr_packet_pause {
    struct rr_mac_header_uplink mac_header;
    uint8_t message_type;
    uint32_t tlli;
    uint8_t rai[6];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_pause) == 16, "rr_packet_pause size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_pause, mac_header) == 0, "rr_packet_pause.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_pause, message_type) == 3, "rr_packet_pause.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_pause, tlli) == 4, "rr_packet_pause.tlli");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_pause, rai) == 8, "rr_packet_pause.rai");
#endif

struct rr_invalid_bsic_information {
    uint8_t bcch_freq_ncell;
    uint8_t bsic;
    uint8_t rxlev_ncell;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_invalid_bsic_information) == 3, "rr_invalid_bsic_information size");
KSV_LAYOUT_CHECK(offsetof(struct rr_invalid_bsic_information, bcch_freq_ncell) == 0, "rr_invalid_bsic_information.bcch_freq_ncell");
KSV_LAYOUT_CHECK(offsetof(struct rr_invalid_bsic_information, bsic) == 1, "rr_invalid_bsic_information.bsic");
KSV_LAYOUT_CHECK(offsetof(struct rr_invalid_bsic_information, rxlev_ncell) == 2, "rr_invalid_bsic_information.rxlev_ncell");
#endif

struct rr_enhanced_nc_measurement_report {
    uint8_t nc_mode;
    uint32_t ba_used_tag;
    union {
        struct {
            uint8_t ba_used;
            uint8_t n3g_ba_used;
        } ba_used;
        uint8_t psi3_change_mark;
    } ba_used;
    uint8_t pmo_used;
    uint8_t bsic_seen;
    uint8_t scale;
    uint32_t serving_cell_data_present;
    uint8_t rxlev_serving_cell;
    uint32_t repeated_invalid_bsic_information_count;
    uint32_t repeated_invalid_bsic_information_capacity;
    struct rr_invalid_bsic_information* repeated_invalid_bsic_information_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_enhanced_nc_measurement_report) == 36, "rr_enhanced_nc_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_enhanced_nc_measurement_report, nc_mode) == 0, "rr_enhanced_nc_measurement_report.nc_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_enhanced_nc_measurement_report, ba_used_tag) == 4, "rr_enhanced_nc_measurement_report.ba_used_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_enhanced_nc_measurement_report, ba_used.ba_used.ba_used) == 8, "rr_enhanced_nc_measurement_report.ba_used.ba_used.ba_used");
KSV_LAYOUT_CHECK(offsetof(struct rr_enhanced_nc_measurement_report, ba_used.ba_used.n3g_ba_used) == 9, "rr_enhanced_nc_measurement_report.ba_used.ba_used.n3g_ba_used");
KSV_LAYOUT_CHECK(offsetof(struct rr_enhanced_nc_measurement_report, ba_used.psi3_change_mark) == 8, "rr_enhanced_nc_measurement_report.ba_used.psi3_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_enhanced_nc_measurement_report, ba_used) == 8, "rr_enhanced_nc_measurement_report.ba_used");
KSV_LAYOUT_CHECK(offsetof(struct rr_enhanced_nc_measurement_report, pmo_used) == 10, "rr_enhanced_nc_measurement_report.pmo_used");
KSV_LAYOUT_CHECK(offsetof(struct rr_enhanced_nc_measurement_report, bsic_seen) == 11, "rr_enhanced_nc_measurement_report.bsic_seen");
KSV_LAYOUT_CHECK(offsetof(struct rr_enhanced_nc_measurement_report, scale) == 12, "rr_enhanced_nc_measurement_report.scale");
KSV_LAYOUT_CHECK(offsetof(struct rr_enhanced_nc_measurement_report, serving_cell_data_present) == 16, "rr_enhanced_nc_measurement_report.serving_cell_data_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_enhanced_nc_measurement_report, rxlev_serving_cell) == 20, "rr_enhanced_nc_measurement_report.rxlev_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct rr_enhanced_nc_measurement_report, repeated_invalid_bsic_information_count) == 24, "rr_enhanced_nc_measurement_report.repeated_invalid_bsic_information_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_enhanced_nc_measurement_report, repeated_invalid_bsic_information_capacity) == 28, "rr_enhanced_nc_measurement_report.repeated_invalid_bsic_information_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_enhanced_nc_measurement_report, repeated_invalid_bsic_information_items) == 32, "rr_enhanced_nc_measurement_report.repeated_invalid_bsic_information_items");
#endif

struct rr_optional_reporting_quantity {
    uint32_t reporting_quantity_present;
    uint8_t reporting_quantity;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_optional_reporting_quantity) == 8, "rr_optional_reporting_quantity size");
KSV_LAYOUT_CHECK(offsetof(struct rr_optional_reporting_quantity, reporting_quantity_present) == 0, "rr_optional_reporting_quantity.reporting_quantity_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_optional_reporting_quantity, reporting_quantity) == 4, "rr_optional_reporting_quantity.reporting_quantity");
#endif

struct rr_eutran_report_cell {
    uint8_t e_utran_frequency_index;
    uint16_t cell_identity;
    uint8_t reporting_quantity;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_eutran_report_cell) == 6, "rr_eutran_report_cell size");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_report_cell, e_utran_frequency_index) == 0, "rr_eutran_report_cell.e_utran_frequency_index");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_report_cell, cell_identity) == 2, "rr_eutran_report_cell.cell_identity");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_report_cell, reporting_quantity) == 4, "rr_eutran_report_cell.reporting_quantity");
#endif

struct rr_eutran_measurement_report {
    uint8_t e_utran_cells_count;
    uint8_t e_utran_cells_capacity;
    struct rr_eutran_report_cell* e_utran_cells_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_eutran_measurement_report) == 8, "rr_eutran_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_measurement_report, e_utran_cells_count) == 0, "rr_eutran_measurement_report.e_utran_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_measurement_report, e_utran_cells_capacity) == 1, "rr_eutran_measurement_report.e_utran_cells_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_measurement_report, e_utran_cells_items) == 4, "rr_eutran_measurement_report.e_utran_cells_items");
#endif

struct rr_plmn_id {
    uint16_t mcc;
    uint16_t mnc;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_plmn_id) == 4, "rr_plmn_id size");
KSV_LAYOUT_CHECK(offsetof(struct rr_plmn_id, mcc) == 0, "rr_plmn_id.mcc");
KSV_LAYOUT_CHECK(offsetof(struct rr_plmn_id, mnc) == 2, "rr_plmn_id.mnc");
#endif

struct rr_utran_csg_measurement_report {
    uint32_t utran_cgi;
    uint32_t plmn_id_present;
    struct rr_plmn_id plmn_id;
    uint32_t csg_id;
    uint8_t access_mode;
    uint8_t reporting_quantity;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_utran_csg_measurement_report) == 20, "rr_utran_csg_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_csg_measurement_report, utran_cgi) == 0, "rr_utran_csg_measurement_report.utran_cgi");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_csg_measurement_report, plmn_id_present) == 4, "rr_utran_csg_measurement_report.plmn_id_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_csg_measurement_report, plmn_id) == 8, "rr_utran_csg_measurement_report.plmn_id");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_csg_measurement_report, csg_id) == 12, "rr_utran_csg_measurement_report.csg_id");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_csg_measurement_report, access_mode) == 16, "rr_utran_csg_measurement_report.access_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_utran_csg_measurement_report, reporting_quantity) == 17, "rr_utran_csg_measurement_report.reporting_quantity");
#endif

struct rr_eutran_csg_measurement_report {
    uint32_t e_utran_ci;
    uint16_t tracking_area_code;
    uint32_t plmn_id_present;
    struct rr_plmn_id plmn_id;
    uint32_t csg_id;
    uint8_t access_mode;
    uint8_t reporting_quantity;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_eutran_csg_measurement_report) == 24, "rr_eutran_csg_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_csg_measurement_report, e_utran_ci) == 0, "rr_eutran_csg_measurement_report.e_utran_ci");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_csg_measurement_report, tracking_area_code) == 4, "rr_eutran_csg_measurement_report.tracking_area_code");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_csg_measurement_report, plmn_id_present) == 8, "rr_eutran_csg_measurement_report.plmn_id_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_csg_measurement_report, plmn_id) == 12, "rr_eutran_csg_measurement_report.plmn_id");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_csg_measurement_report, csg_id) == 16, "rr_eutran_csg_measurement_report.csg_id");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_csg_measurement_report, access_mode) == 20, "rr_eutran_csg_measurement_report.access_mode");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_csg_measurement_report, reporting_quantity) == 21, "rr_eutran_csg_measurement_report.reporting_quantity");
#endif

struct rr_pemr_rel11 {
    uint8_t si23_ba_used;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_pemr_rel11) == 1, "rr_pemr_rel11 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel11, si23_ba_used) == 0, "rr_pemr_rel11.si23_ba_used");
#endif

struct rr_pemr_rel9 {
    uint32_t utran_csg_measurement_report_present;
    struct rr_utran_csg_measurement_report utran_csg_measurement_report;
    uint32_t e_utran_csg_measurement_report_present;
    struct rr_eutran_csg_measurement_report eutran_csg_measurement_report;
    uint32_t additions_in_rel_11_present;
    struct rr_pemr_rel11 pemr_rel11;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_pemr_rel9) == 60, "rr_pemr_rel9 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel9, utran_csg_measurement_report_present) == 0, "rr_pemr_rel9.utran_csg_measurement_report_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel9, utran_csg_measurement_report) == 4, "rr_pemr_rel9.utran_csg_measurement_report");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel9, e_utran_csg_measurement_report_present) == 24, "rr_pemr_rel9.e_utran_csg_measurement_report_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel9, eutran_csg_measurement_report) == 28, "rr_pemr_rel9.eutran_csg_measurement_report");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel9, additions_in_rel_11_present) == 52, "rr_pemr_rel9.additions_in_rel_11_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel9, pemr_rel11) == 56, "rr_pemr_rel9.pemr_rel11");
#endif

struct rr_pemr_rel8 {
    uint8_t reporting_quantity_count;
    uint8_t reporting_quantity_capacity;
    struct rr_optional_reporting_quantity* reporting_quantity_items;
    uint32_t e_utran_measurement_report_present;
    struct rr_eutran_measurement_report eutran_measurement_report;
    uint32_t additions_in_rel_9_present;
    struct rr_pemr_rel9 pemr_rel9;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_pemr_rel8) == 84, "rr_pemr_rel8 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel8, reporting_quantity_count) == 0, "rr_pemr_rel8.reporting_quantity_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel8, reporting_quantity_capacity) == 1, "rr_pemr_rel8.reporting_quantity_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel8, reporting_quantity_items) == 4, "rr_pemr_rel8.reporting_quantity_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel8, e_utran_measurement_report_present) == 8, "rr_pemr_rel8.e_utran_measurement_report_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel8, eutran_measurement_report) == 12, "rr_pemr_rel8.eutran_measurement_report");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel8, additions_in_rel_9_present) == 20, "rr_pemr_rel8.additions_in_rel_9_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel8, pemr_rel9) == 24, "rr_pemr_rel8.pemr_rel9");
#endif

struct rr_pemr_rel5 {
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
    uint32_t additions_in_rel_8_present;
    struct rr_pemr_rel8 pemr_rel8;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_pemr_rel5) == 96, "rr_pemr_rel5 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel5, g_rnti_extension_present) == 0, "rr_pemr_rel5.g_rnti_extension_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel5, g_rnti_extension) == 4, "rr_pemr_rel5.g_rnti_extension");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel5, additions_in_rel_8_present) == 8, "rr_pemr_rel5.additions_in_rel_8_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_rel5, pemr_rel8) == 12, "rr_pemr_rel5.pemr_rel8");
#endif

struct rr_pemr_without_bitmap {
    uint32_t additions_in_rel_5_present;
    struct rr_pemr_rel5 pemr_rel5;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_pemr_without_bitmap) == 100, "rr_pemr_without_bitmap size");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_without_bitmap, additions_in_rel_5_present) == 0, "rr_pemr_without_bitmap.additions_in_rel_5_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pemr_without_bitmap, pemr_rel5) == 4, "rr_pemr_without_bitmap.pemr_rel5");
#endif

struct rr_escaped_bits {
    uint8_t bits_count;
    uint8_t bits_capacity;
    uint8_t* bits_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_escaped_bits) == 8, "rr_escaped_bits size");
KSV_LAYOUT_CHECK(offsetof(struct rr_escaped_bits, bits_count) == 0, "rr_escaped_bits.bits_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_escaped_bits, bits_capacity) == 1, "rr_escaped_bits.bits_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_escaped_bits, bits_items) == 4, "rr_escaped_bits.bits_items");
#endif

/* PACKET ENHANCED MEASUREMENT REPORT: structure_id 18162, result of 148 octets */
struct rr_packet_enhanced_measurement_report {
    struct rr_mac_header_uplink mac_header;
    uint8_t message_type;
    uint32_t tlli_g_rnti;
    struct rr_enhanced_nc_measurement_report nc_measurement_report;
    uint32_t bitmap_type_reporting_tag;
    union {
        struct rr_pemr_without_bitmap pemr_without_bitmap;
        struct rr_escaped_bits escaped_bits;
    } bitmap_type_reporting;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_enhanced_measurement_report) == 148, "rr_packet_enhanced_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_enhanced_measurement_report, mac_header) == 0, "rr_packet_enhanced_measurement_report.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_enhanced_measurement_report, message_type) == 3, "rr_packet_enhanced_measurement_report.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_enhanced_measurement_report, tlli_g_rnti) == 4, "rr_packet_enhanced_measurement_report.tlli_g_rnti");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_enhanced_measurement_report, nc_measurement_report) == 8, "rr_packet_enhanced_measurement_report.nc_measurement_report");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_enhanced_measurement_report, bitmap_type_reporting_tag) == 44, "rr_packet_enhanced_measurement_report.bitmap_type_reporting_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_enhanced_measurement_report, bitmap_type_reporting.pemr_without_bitmap) == 48, "rr_packet_enhanced_measurement_report.bitmap_type_reporting.pemr_without_bitmap");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_enhanced_measurement_report, bitmap_type_reporting.escaped_bits) == 48, "rr_packet_enhanced_measurement_report.bitmap_type_reporting.escaped_bits");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_enhanced_measurement_report, bitmap_type_reporting) == 48, "rr_packet_enhanced_measurement_report.bitmap_type_reporting");
#endif

struct rr_arac_additions {
    uint32_t downlink_etfi_present;
    uint8_t downlink_etfi;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_arac_additions) == 8, "rr_arac_additions size");
KSV_LAYOUT_CHECK(offsetof(struct rr_arac_additions, downlink_etfi_present) == 0, "rr_arac_additions.downlink_etfi_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_arac_additions, downlink_etfi) == 4, "rr_arac_additions.downlink_etfi");
#endif

/* ADDITIONAL MS RADIO ACCESS CAPABILITIES: structure_id 18163, result of 48 octets */
struct rr_additional_ms_radio_access_capabilities {
    struct rr_mac_header_uplink mac_header;
    uint8_t message_type;
    uint32_t identity_tag;
    union {
        struct rr_global_tfi global_tfi;
        uint32_t tlli;
    } identity;
    struct rr_ms_radio_access_capability ms_radio_access_capability_2;
    uint32_t additions_in_rel_12_present;
    struct rr_arac_additions arac_additions;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_additional_ms_radio_access_capabilities) == 48, "rr_additional_ms_radio_access_capabilities size");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_ms_radio_access_capabilities, mac_header) == 0, "rr_additional_ms_radio_access_capabilities.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_ms_radio_access_capabilities, message_type) == 3, "rr_additional_ms_radio_access_capabilities.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_ms_radio_access_capabilities, identity_tag) == 4, "rr_additional_ms_radio_access_capabilities.identity_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_ms_radio_access_capabilities, identity.global_tfi) == 8, "rr_additional_ms_radio_access_capabilities.identity.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_ms_radio_access_capabilities, identity.tlli) == 8, "rr_additional_ms_radio_access_capabilities.identity.tlli");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_ms_radio_access_capabilities, identity) == 8, "rr_additional_ms_radio_access_capabilities.identity");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_ms_radio_access_capabilities, ms_radio_access_capability_2) == 16, "rr_additional_ms_radio_access_capabilities.ms_radio_access_capability_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_ms_radio_access_capabilities, additions_in_rel_12_present) == 36, "rr_additional_ms_radio_access_capabilities.additions_in_rel_12_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_additional_ms_radio_access_capabilities, arac_additions) == 40, "rr_additional_ms_radio_access_capabilities.arac_additions");
#endif

struct rr_arfcn_bsic {
    uint16_t arfcn;
    uint8_t bsic;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_arfcn_bsic) == 4, "rr_arfcn_bsic size");
KSV_LAYOUT_CHECK(offsetof(struct rr_arfcn_bsic, arfcn) == 0, "rr_arfcn_bsic.arfcn");
KSV_LAYOUT_CHECK(offsetof(struct rr_arfcn_bsic, bsic) == 2, "rr_arfcn_bsic.bsic");
#endif

struct rr_target_cell_3g {
    uint32_t fdd_present;
    uint16_t fdd_arfcn;
    uint32_t bandwidth_fdd_present;
    uint8_t bandwidth_fdd;
    uint16_t scrambling_code;
    uint32_t tdd_present;
    uint16_t tdd_arfcn;
    uint32_t bandwidth_tdd_present;
    uint8_t bandwidth_tdd;
    uint8_t cell_parameter;
    uint8_t sync_case;
    uint8_t reporting_quantity;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_target_cell_3g) == 32, "rr_target_cell_3g size");
KSV_LAYOUT_CHECK(offsetof(struct rr_target_cell_3g, fdd_present) == 0, "rr_target_cell_3g.fdd_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_target_cell_3g, fdd_arfcn) == 4, "rr_target_cell_3g.fdd_arfcn");
KSV_LAYOUT_CHECK(offsetof(struct rr_target_cell_3g, bandwidth_fdd_present) == 8, "rr_target_cell_3g.bandwidth_fdd_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_target_cell_3g, bandwidth_fdd) == 12, "rr_target_cell_3g.bandwidth_fdd");
KSV_LAYOUT_CHECK(offsetof(struct rr_target_cell_3g, scrambling_code) == 14, "rr_target_cell_3g.scrambling_code");
KSV_LAYOUT_CHECK(offsetof(struct rr_target_cell_3g, tdd_present) == 16, "rr_target_cell_3g.tdd_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_target_cell_3g, tdd_arfcn) == 20, "rr_target_cell_3g.tdd_arfcn");
KSV_LAYOUT_CHECK(offsetof(struct rr_target_cell_3g, bandwidth_tdd_present) == 24, "rr_target_cell_3g.bandwidth_tdd_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_target_cell_3g, bandwidth_tdd) == 28, "rr_target_cell_3g.bandwidth_tdd");
KSV_LAYOUT_CHECK(offsetof(struct rr_target_cell_3g, cell_parameter) == 29, "rr_target_cell_3g.cell_parameter");
KSV_LAYOUT_CHECK(offsetof(struct rr_target_cell_3g, sync_case) == 30, "rr_target_cell_3g.sync_case");
KSV_LAYOUT_CHECK(offsetof(struct rr_target_cell_3g, reporting_quantity) == 31, "rr_target_cell_3g.reporting_quantity");
#endif

struct rr_eutran_target_cell {
    uint16_t earfcn;
    uint32_t measurement_bandwidth_present;
    uint8_t measurement_bandwidth;
    uint16_t physical_layer_cell_identity;
    uint8_t reporting_quantity;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_eutran_target_cell) == 16, "rr_eutran_target_cell size");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_target_cell, earfcn) == 0, "rr_eutran_target_cell.earfcn");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_target_cell, measurement_bandwidth_present) == 4, "rr_eutran_target_cell.measurement_bandwidth_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_target_cell, measurement_bandwidth) == 8, "rr_eutran_target_cell.measurement_bandwidth");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_target_cell, physical_layer_cell_identity) == 10, "rr_eutran_target_cell.physical_layer_cell_identity");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_target_cell, reporting_quantity) == 12, "rr_eutran_target_cell.reporting_quantity");
#endif

struct rr_eutran_ccn_measurement_report {
    uint8_t n3g_ba_used;
    uint8_t e_utran_cells_count;
    uint8_t e_utran_cells_capacity;
    struct rr_eutran_report_cell* e_utran_cells_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_eutran_ccn_measurement_report) == 8, "rr_eutran_ccn_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_ccn_measurement_report, n3g_ba_used) == 0, "rr_eutran_ccn_measurement_report.n3g_ba_used");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_ccn_measurement_report, e_utran_cells_count) == 1, "rr_eutran_ccn_measurement_report.e_utran_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_ccn_measurement_report, e_utran_cells_capacity) == 2, "rr_eutran_ccn_measurement_report.e_utran_cells_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_ccn_measurement_report, e_utran_cells_items) == 4, "rr_eutran_ccn_measurement_report.e_utran_cells_items");
#endif

struct rr_pccn_rel8_target {
    uint32_t gsm_target_cell_present;
    struct rr_arfcn_bsic arfcn_bsic;
    uint32_t n3g_target_cell_present;
    struct rr_target_cell_3g target_cell_3g;
    uint32_t e_utran_target_cell_present;
    struct rr_eutran_target_cell eutran_target_cell;
    uint32_t e_utran_ccn_measurement_report_present;
    struct rr_eutran_ccn_measurement_report eutran_ccn_measurement_report;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_pccn_rel8_target) == 76, "rr_pccn_rel8_target size");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel8_target, gsm_target_cell_present) == 0, "rr_pccn_rel8_target.gsm_target_cell_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel8_target, arfcn_bsic) == 4, "rr_pccn_rel8_target.arfcn_bsic");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel8_target, n3g_target_cell_present) == 8, "rr_pccn_rel8_target.n3g_target_cell_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel8_target, target_cell_3g) == 12, "rr_pccn_rel8_target.target_cell_3g");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel8_target, e_utran_target_cell_present) == 44, "rr_pccn_rel8_target.e_utran_target_cell_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel8_target, eutran_target_cell) == 48, "rr_pccn_rel8_target.eutran_target_cell");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel8_target, e_utran_ccn_measurement_report_present) == 64, "rr_pccn_rel8_target.e_utran_ccn_measurement_report_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel8_target, eutran_ccn_measurement_report) == 68, "rr_pccn_rel8_target.eutran_ccn_measurement_report");
#endif

struct rr_pccn_csg_target {
    uint32_t csg_target_cell_tag;
    union {
        struct rr_utran_csg_measurement_report utran_csg_measurement_report;
        struct rr_eutran_csg_measurement_report eutran_csg_measurement_report;
    } csg_target_cell;
    uint32_t e_utran_ccn_measurement_report_present;
    struct rr_eutran_ccn_measurement_report eutran_ccn_measurement_report;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_pccn_csg_target) == 40, "rr_pccn_csg_target size");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_csg_target, csg_target_cell_tag) == 0, "rr_pccn_csg_target.csg_target_cell_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_csg_target, csg_target_cell.utran_csg_measurement_report) == 4, "rr_pccn_csg_target.csg_target_cell.utran_csg_measurement_report");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_csg_target, csg_target_cell.eutran_csg_measurement_report) == 4, "rr_pccn_csg_target.csg_target_cell.eutran_csg_measurement_report");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_csg_target, csg_target_cell) == 4, "rr_pccn_csg_target.csg_target_cell");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_csg_target, e_utran_ccn_measurement_report_present) == 28, "rr_pccn_csg_target.e_utran_ccn_measurement_report_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_csg_target, eutran_ccn_measurement_report) == 32, "rr_pccn_csg_target.eutran_ccn_measurement_report");
#endif

struct rr_ccn_measurement {
    uint8_t frequency_n;
    uint32_t bsic_n_present;
    uint8_t bsic_n;
    uint8_t rxlev_n;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_ccn_measurement) == 12, "rr_ccn_measurement size");
KSV_LAYOUT_CHECK(offsetof(struct rr_ccn_measurement, frequency_n) == 0, "rr_ccn_measurement.frequency_n");
KSV_LAYOUT_CHECK(offsetof(struct rr_ccn_measurement, bsic_n_present) == 4, "rr_ccn_measurement.bsic_n_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_ccn_measurement, bsic_n) == 8, "rr_ccn_measurement.bsic_n");
KSV_LAYOUT_CHECK(offsetof(struct rr_ccn_measurement, rxlev_n) == 9, "rr_ccn_measurement.rxlev_n");
#endif

struct rr_ccn_measurement_report {
    uint8_t rxlev_serving_cell;
    uint8_t nc_measurements_count;
    uint8_t nc_measurements_capacity;
    struct rr_ccn_measurement* nc_measurements_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_ccn_measurement_report) == 8, "rr_ccn_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_ccn_measurement_report, rxlev_serving_cell) == 0, "rr_ccn_measurement_report.rxlev_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct rr_ccn_measurement_report, nc_measurements_count) == 1, "rr_ccn_measurement_report.nc_measurements_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_ccn_measurement_report, nc_measurements_capacity) == 2, "rr_ccn_measurement_report.nc_measurements_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_ccn_measurement_report, nc_measurements_items) == 4, "rr_ccn_measurement_report.nc_measurements_items");
#endif

struct rr_reporting_cell {
    uint8_t n3g_cell_list_index;
    uint8_t reporting_quantity;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_reporting_cell) == 2, "rr_reporting_cell size");
KSV_LAYOUT_CHECK(offsetof(struct rr_reporting_cell, n3g_cell_list_index) == 0, "rr_reporting_cell.n3g_cell_list_index");
KSV_LAYOUT_CHECK(offsetof(struct rr_reporting_cell, reporting_quantity) == 1, "rr_reporting_cell.reporting_quantity");
#endif

struct rr_eutran_target_cell_extended {
    uint32_t earfcn_extended;
    uint32_t measurement_bandwidth_present;
    uint8_t measurement_bandwidth;
    uint16_t physical_layer_cell_identity;
    uint8_t reporting_quantity;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_eutran_target_cell_extended) == 16, "rr_eutran_target_cell_extended size");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_target_cell_extended, earfcn_extended) == 0, "rr_eutran_target_cell_extended.earfcn_extended");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_target_cell_extended, measurement_bandwidth_present) == 4, "rr_eutran_target_cell_extended.measurement_bandwidth_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_target_cell_extended, measurement_bandwidth) == 8, "rr_eutran_target_cell_extended.measurement_bandwidth");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_target_cell_extended, physical_layer_cell_identity) == 10, "rr_eutran_target_cell_extended.physical_layer_cell_identity");
KSV_LAYOUT_CHECK(offsetof(struct rr_eutran_target_cell_extended, reporting_quantity) == 12, "rr_eutran_target_cell_extended.reporting_quantity");
#endif

struct rr_pccn_rel12 {
    uint32_t downlink_etfi_present;
    uint8_t downlink_etfi;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_pccn_rel12) == 8, "rr_pccn_rel12 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel12, downlink_etfi_present) == 0, "rr_pccn_rel12.downlink_etfi_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel12, downlink_etfi) == 4, "rr_pccn_rel12.downlink_etfi");
#endif

struct rr_pccn_rel11 {
    uint32_t e_utran_target_cell_with_extended_earfcn_present;
    struct rr_eutran_target_cell_extended eutran_target_cell_extended;
    uint32_t additions_in_rel_12_present;
    struct rr_pccn_rel12 pccn_rel12;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_pccn_rel11) == 32, "rr_pccn_rel11 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel11, e_utran_target_cell_with_extended_earfcn_present) == 0, "rr_pccn_rel11.e_utran_target_cell_with_extended_earfcn_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel11, eutran_target_cell_extended) == 4, "rr_pccn_rel11.eutran_target_cell_extended");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel11, additions_in_rel_12_present) == 20, "rr_pccn_rel11.additions_in_rel_12_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel11, pccn_rel12) == 24, "rr_pccn_rel11.pccn_rel12");
#endif

struct rr_pccn_rel10 {
    uint8_t csg_discriminator;
    uint32_t additions_in_rel_11_present;
    struct rr_pccn_rel11 pccn_rel11;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_pccn_rel10) == 40, "rr_pccn_rel10 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel10, csg_discriminator) == 0, "rr_pccn_rel10.csg_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel10, additions_in_rel_11_present) == 4, "rr_pccn_rel10.additions_in_rel_11_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel10, pccn_rel11) == 8, "rr_pccn_rel10.pccn_rel11");
#endif

struct rr_pccn_rel6 {
    uint32_t n3g_ba_used_present;
    uint8_t n3g_ba_used;
    uint8_t n3g_ccn_measurement_report_count;
    uint8_t n3g_ccn_measurement_report_capacity;
    struct rr_reporting_cell* n3g_ccn_measurement_report_items;
    uint32_t additions_in_rel_10_present;
    struct rr_pccn_rel10 pccn_rel10;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_pccn_rel6) == 56, "rr_pccn_rel6 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel6, n3g_ba_used_present) == 0, "rr_pccn_rel6.n3g_ba_used_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel6, n3g_ba_used) == 4, "rr_pccn_rel6.n3g_ba_used");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel6, n3g_ccn_measurement_report_count) == 5, "rr_pccn_rel6.n3g_ccn_measurement_report_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel6, n3g_ccn_measurement_report_capacity) == 6, "rr_pccn_rel6.n3g_ccn_measurement_report_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel6, n3g_ccn_measurement_report_items) == 8, "rr_pccn_rel6.n3g_ccn_measurement_report_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel6, additions_in_rel_10_present) == 12, "rr_pccn_rel6.additions_in_rel_10_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_pccn_rel6, pccn_rel10) == 16, "rr_pccn_rel6.pccn_rel10");
#endif

/* PACKET CELL CHANGE NOTIFICATION: structure_id 18164, result of 168 octets */
struct rr_packet_cell_change_notification {
    struct rr_mac_header_uplink mac_header;
    uint8_t message_type;
    struct rr_global_tfi global_tfi;
    uint32_t target_cell_tag;
    union {
        struct rr_arfcn_bsic arfcn_bsic;
        struct rr_target_cell_3g target_cell_3g;
        struct rr_pccn_rel8_target pccn_rel8_target;
        struct rr_pccn_csg_target pccn_csg_target;
        struct rr_escaped_bits escaped_bits;
    } target_cell;
    uint32_t ba_used_tag;
    union {
        uint8_t ba_used;
        uint8_t psi3_change_mark;
    } ba_used;
    uint8_t pmo_used;
    uint8_t pccn_sending;
    struct rr_ccn_measurement_report ccn_measurement_report;
    uint32_t addition_in_rel_6_present;
    struct rr_pccn_rel6 pccn_rel6;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_cell_change_notification) == 168, "rr_packet_cell_change_notification size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, mac_header) == 0, "rr_packet_cell_change_notification.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, message_type) == 3, "rr_packet_cell_change_notification.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, global_tfi) == 4, "rr_packet_cell_change_notification.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, target_cell_tag) == 12, "rr_packet_cell_change_notification.target_cell_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, target_cell.arfcn_bsic) == 16, "rr_packet_cell_change_notification.target_cell.arfcn_bsic");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, target_cell.target_cell_3g) == 16, "rr_packet_cell_change_notification.target_cell.target_cell_3g");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, target_cell.pccn_rel8_target) == 16, "rr_packet_cell_change_notification.target_cell.pccn_rel8_target");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, target_cell.pccn_csg_target) == 16, "rr_packet_cell_change_notification.target_cell.pccn_csg_target");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, target_cell.escaped_bits) == 16, "rr_packet_cell_change_notification.target_cell.escaped_bits");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, target_cell) == 16, "rr_packet_cell_change_notification.target_cell");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, ba_used_tag) == 92, "rr_packet_cell_change_notification.ba_used_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, ba_used.ba_used) == 96, "rr_packet_cell_change_notification.ba_used.ba_used");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, ba_used.psi3_change_mark) == 96, "rr_packet_cell_change_notification.ba_used.psi3_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, ba_used) == 96, "rr_packet_cell_change_notification.ba_used");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, pmo_used) == 97, "rr_packet_cell_change_notification.pmo_used");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, pccn_sending) == 98, "rr_packet_cell_change_notification.pccn_sending");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, ccn_measurement_report) == 100, "rr_packet_cell_change_notification.ccn_measurement_report");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, addition_in_rel_6_present) == 108, "rr_packet_cell_change_notification.addition_in_rel_6_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cell_change_notification, pccn_rel6) == 112, "rr_packet_cell_change_notification.pccn_rel6");
#endif

struct rr_si_message {
    uint8_t si_message_type;
    uint32_t mess_rec_tag;
    union {
        struct {
            uint8_t six_change_mark;
            uint8_t instance_bitmap_count;
            uint8_t instance_bitmap_capacity;
            uint8_t* instance_bitmap_items;
        } partially_received;
        uint8_t six_change_mark;
    } mess_rec;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_si_message) == 16, "rr_si_message size");
KSV_LAYOUT_CHECK(offsetof(struct rr_si_message, si_message_type) == 0, "rr_si_message.si_message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_si_message, mess_rec_tag) == 4, "rr_si_message.mess_rec_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_si_message, mess_rec.partially_received.six_change_mark) == 8, "rr_si_message.mess_rec.partially_received.six_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_si_message, mess_rec.partially_received.instance_bitmap_count) == 9, "rr_si_message.mess_rec.partially_received.instance_bitmap_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_si_message, mess_rec.partially_received.instance_bitmap_capacity) == 10, "rr_si_message.mess_rec.partially_received.instance_bitmap_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_si_message, mess_rec.partially_received.instance_bitmap_items) == 12, "rr_si_message.mess_rec.partially_received.instance_bitmap_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_si_message, mess_rec.six_change_mark) == 8, "rr_si_message.mess_rec.six_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_si_message, mess_rec) == 8, "rr_si_message.mess_rec");
#endif

struct rr_si_status_additions {
    uint8_t pscsi_support;
    uint8_t ps_rel_req;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_si_status_additions) == 2, "rr_si_status_additions size");
KSV_LAYOUT_CHECK(offsetof(struct rr_si_status_additions, pscsi_support) == 0, "rr_si_status_additions.pscsi_support");
KSV_LAYOUT_CHECK(offsetof(struct rr_si_status_additions, ps_rel_req) == 1, "rr_si_status_additions.ps_rel_req");
#endif

/* PACKET SI STATUS: structure_id 18165, result of 56 octets */
struct rr_packet_si_status {
    struct rr_mac_header_uplink mac_header;
    uint8_t message_type;
    struct rr_global_tfi global_tfi;
    uint8_t bcch_change_mark;
    uint32_t received_si_message_list_count;
    uint32_t received_si_message_list_capacity;
    struct rr_si_message* received_si_message_list_items;
    uint8_t additional_msg_type;
    uint32_t received_unknown_si_message_list_count;
    uint32_t received_unknown_si_message_list_capacity;
    uint8_t* received_unknown_si_message_list_items;
    uint8_t additional_msg_type_2;
    uint32_t additions_for_rel_6_present;
    struct rr_si_status_additions si_status_additions;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_si_status) == 56, "rr_packet_si_status size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_si_status, mac_header) == 0, "rr_packet_si_status.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_si_status, message_type) == 3, "rr_packet_si_status.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_si_status, global_tfi) == 4, "rr_packet_si_status.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_si_status, bcch_change_mark) == 12, "rr_packet_si_status.bcch_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_si_status, received_si_message_list_count) == 16, "rr_packet_si_status.received_si_message_list_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_si_status, received_si_message_list_capacity) == 20, "rr_packet_si_status.received_si_message_list_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_si_status, received_si_message_list_items) == 24, "rr_packet_si_status.received_si_message_list_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_si_status, additional_msg_type) == 28, "rr_packet_si_status.additional_msg_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_si_status, received_unknown_si_message_list_count) == 32, "rr_packet_si_status.received_unknown_si_message_list_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_si_status, received_unknown_si_message_list_capacity) == 36, "rr_packet_si_status.received_unknown_si_message_list_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_si_status, received_unknown_si_message_list_items) == 40, "rr_packet_si_status.received_unknown_si_message_list_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_si_status, additional_msg_type_2) == 44, "rr_packet_si_status.additional_msg_type_2");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_si_status, additions_for_rel_6_present) == 48, "rr_packet_si_status.additions_for_rel_6_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_si_status, si_status_additions) == 52, "rr_packet_si_status.si_status_additions");
#endif

/* PACKET CS REQUEST: structure_id 18166, result of 16 octets */
struct rr_packet_cs_request {
    struct rr_mac_header_uplink mac_header;
    uint8_t message_type;
    struct rr_global_tfi global_tfi;
    uint8_t establishment_cause;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_cs_request) == 16, "rr_packet_cs_request size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cs_request, mac_header) == 0, "rr_packet_cs_request.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cs_request, message_type) == 3, "rr_packet_cs_request.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cs_request, global_tfi) == 4, "rr_packet_cs_request.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_cs_request, establishment_cause) == 12, "rr_packet_cs_request.establishment_cause");
#endif

struct rr_tmgi_ie {
    uint32_t tmgi_tag;
    union {
        uint32_t mbms_service_id;
        struct {
            uint32_t mbms_service_id;
            uint16_t mcc;
            uint16_t mnc;
        } with_mcc_and_mnc;
    } tmgi;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_tmgi_ie) == 12, "rr_tmgi_ie size");
KSV_LAYOUT_CHECK(offsetof(struct rr_tmgi_ie, tmgi_tag) == 0, "rr_tmgi_ie.tmgi_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_tmgi_ie, tmgi.mbms_service_id) == 4, "rr_tmgi_ie.tmgi.mbms_service_id");
KSV_LAYOUT_CHECK(offsetof(struct rr_tmgi_ie, tmgi.with_mcc_and_mnc.mbms_service_id) == 4, "rr_tmgi_ie.tmgi.with_mcc_and_mnc.mbms_service_id");
KSV_LAYOUT_CHECK(offsetof(struct rr_tmgi_ie, tmgi.with_mcc_and_mnc.mcc) == 8, "rr_tmgi_ie.tmgi.with_mcc_and_mnc.mcc");
KSV_LAYOUT_CHECK(offsetof(struct rr_tmgi_ie, tmgi.with_mcc_and_mnc.mnc) == 10, "rr_tmgi_ie.tmgi.with_mcc_and_mnc.mnc");
KSV_LAYOUT_CHECK(offsetof(struct rr_tmgi_ie, tmgi) == 4, "rr_tmgi_ie.tmgi");
#endif

/* MBMS SERVICE REQUEST: structure_id 18167, result of 28 octets */
struct rr_mbms_service_request {
    struct rr_mac_header_uplink mac_header;
    uint8_t message_type;
    uint32_t tlli;
    struct rr_tmgi_ie tmgi;
    uint32_t mbms_session_identity_present;
    uint8_t mbms_session_identity;
    uint8_t ms_id_request_indication;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_mbms_service_request) == 28, "rr_mbms_service_request size");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_service_request, mac_header) == 0, "rr_mbms_service_request.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_service_request, message_type) == 3, "rr_mbms_service_request.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_service_request, tlli) == 4, "rr_mbms_service_request.tlli");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_service_request, tmgi) == 8, "rr_mbms_service_request.tmgi");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_service_request, mbms_session_identity_present) == 20, "rr_mbms_service_request.mbms_session_identity_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_service_request, mbms_session_identity) == 24, "rr_mbms_service_request.mbms_session_identity");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_service_request, ms_id_request_indication) == 25, "rr_mbms_service_request.ms_id_request_indication");
#endif

struct rr_mbms_ncell_measurement {
    uint8_t ncell_list_index_n;
    uint32_t bsic_n_present;
    uint8_t bsic_n;
    uint8_t rxlev_n;
    uint8_t resel_params_acquired;
    uint32_t mbms_ptm_change_mark_present;
    uint8_t mbms_ptm_change_mark;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_mbms_ncell_measurement) == 20, "rr_mbms_ncell_measurement size");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_ncell_measurement, ncell_list_index_n) == 0, "rr_mbms_ncell_measurement.ncell_list_index_n");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_ncell_measurement, bsic_n_present) == 4, "rr_mbms_ncell_measurement.bsic_n_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_ncell_measurement, bsic_n) == 8, "rr_mbms_ncell_measurement.bsic_n");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_ncell_measurement, rxlev_n) == 9, "rr_mbms_ncell_measurement.rxlev_n");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_ncell_measurement, resel_params_acquired) == 10, "rr_mbms_ncell_measurement.resel_params_acquired");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_ncell_measurement, mbms_ptm_change_mark_present) == 12, "rr_mbms_ncell_measurement.mbms_ptm_change_mark_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_ncell_measurement, mbms_ptm_change_mark) == 16, "rr_mbms_ncell_measurement.mbms_ptm_change_mark");
#endif

struct rr_neighbouring_cell_report {
    uint8_t rxlev_serving_cell;
    uint8_t resel_criteria_fulfilled;
    uint8_t neighbouring_cell_measurements_count;
    uint8_t neighbouring_cell_measurements_capacity;
    struct rr_mbms_ncell_measurement* neighbouring_cell_measurements_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_neighbouring_cell_report) == 8, "rr_neighbouring_cell_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbouring_cell_report, rxlev_serving_cell) == 0, "rr_neighbouring_cell_report.rxlev_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbouring_cell_report, resel_criteria_fulfilled) == 1, "rr_neighbouring_cell_report.resel_criteria_fulfilled");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbouring_cell_report, neighbouring_cell_measurements_count) == 2, "rr_neighbouring_cell_report.neighbouring_cell_measurements_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbouring_cell_report, neighbouring_cell_measurements_capacity) == 3, "rr_neighbouring_cell_report.neighbouring_cell_measurements_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_neighbouring_cell_report, neighbouring_cell_measurements_items) == 4, "rr_neighbouring_cell_report.neighbouring_cell_measurements_items");
#endif

struct rr_mbms_neighbouring_cell_report {
    uint32_t ba_used_tag;
    union {
        uint8_t ba_used;
        uint8_t psi3_change_mark;
    } ba_used;
    struct rr_neighbouring_cell_report neighbouring_cell_report;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_mbms_neighbouring_cell_report) == 16, "rr_mbms_neighbouring_cell_report size");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_neighbouring_cell_report, ba_used_tag) == 0, "rr_mbms_neighbouring_cell_report.ba_used_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_neighbouring_cell_report, ba_used.ba_used) == 4, "rr_mbms_neighbouring_cell_report.ba_used.ba_used");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_neighbouring_cell_report, ba_used.psi3_change_mark) == 4, "rr_mbms_neighbouring_cell_report.ba_used.psi3_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_neighbouring_cell_report, ba_used) == 4, "rr_mbms_neighbouring_cell_report.ba_used");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_neighbouring_cell_report, neighbouring_cell_report) == 8, "rr_mbms_neighbouring_cell_report.neighbouring_cell_report");
#endif

struct rr_extension_bits {
    uint8_t extension_length;
    uint8_t spare_count;
    uint8_t spare_capacity;
    uint8_t* spare_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_extension_bits) == 8, "rr_extension_bits size");
KSV_LAYOUT_CHECK(offsetof(struct rr_extension_bits, extension_length) == 0, "rr_extension_bits.extension_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_extension_bits, spare_count) == 1, "rr_extension_bits.spare_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_extension_bits, spare_capacity) == 2, "rr_extension_bits.spare_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_extension_bits, spare_items) == 4, "rr_extension_bits.spare_items");
#endif

struct rr_mbms_egprs_ack_nack {
    uint8_t ms_out_of_memory;
    struct rr_egprs_ack_nack_description egprs_ack_nack_description;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_mbms_egprs_ack_nack) == 40, "rr_mbms_egprs_ack_nack size");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_egprs_ack_nack, ms_out_of_memory) == 0, "rr_mbms_egprs_ack_nack.ms_out_of_memory");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_egprs_ack_nack, egprs_ack_nack_description) == 4, "rr_mbms_egprs_ack_nack.egprs_ack_nack_description");
#endif

/* MBMS DOWNLINK ACK/NACK: structure_id 18168, result of 84 octets */
struct rr_mbms_downlink_ack_nack {
    struct rr_mac_header_uplink mac_header;
    uint8_t message_type;
    uint8_t downlink_tfi;
    struct rr_mbms_neighbouring_cell_report mbms_neighbouring_cell_report;
    uint8_t ms_id_release_indication;
    uint32_t extension_bits_present;
    struct rr_extension_bits extension_bits;
    uint32_t ack_nack_tag;
    union {
        struct rr_ack_nack_description ack_nack_description;
        struct rr_mbms_egprs_ack_nack mbms_egprs_ack_nack;
    } ack_nack;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_mbms_downlink_ack_nack) == 84, "rr_mbms_downlink_ack_nack size");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_downlink_ack_nack, mac_header) == 0, "rr_mbms_downlink_ack_nack.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_downlink_ack_nack, message_type) == 3, "rr_mbms_downlink_ack_nack.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_downlink_ack_nack, downlink_tfi) == 4, "rr_mbms_downlink_ack_nack.downlink_tfi");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_downlink_ack_nack, mbms_neighbouring_cell_report) == 8, "rr_mbms_downlink_ack_nack.mbms_neighbouring_cell_report");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_downlink_ack_nack, ms_id_release_indication) == 24, "rr_mbms_downlink_ack_nack.ms_id_release_indication");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_downlink_ack_nack, extension_bits_present) == 28, "rr_mbms_downlink_ack_nack.extension_bits_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_downlink_ack_nack, extension_bits) == 32, "rr_mbms_downlink_ack_nack.extension_bits");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_downlink_ack_nack, ack_nack_tag) == 40, "rr_mbms_downlink_ack_nack.ack_nack_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_downlink_ack_nack, ack_nack.ack_nack_description) == 44, "rr_mbms_downlink_ack_nack.ack_nack.ack_nack_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_downlink_ack_nack, ack_nack.mbms_egprs_ack_nack) == 44, "rr_mbms_downlink_ack_nack.ack_nack.mbms_egprs_ack_nack");
KSV_LAYOUT_CHECK(offsetof(struct rr_mbms_downlink_ack_nack, ack_nack) == 44, "rr_mbms_downlink_ack_nack.ack_nack");
#endif

struct rr_group_call_reference {
    uint32_t group_call_reference;
    uint8_t sf;
    uint8_t af;
    uint8_t call_priority;
    uint8_t ciphering_information;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_group_call_reference) == 8, "rr_group_call_reference size");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_call_reference, group_call_reference) == 0, "rr_group_call_reference.group_call_reference");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_call_reference, sf) == 4, "rr_group_call_reference.sf");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_call_reference, af) == 5, "rr_group_call_reference.af");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_call_reference, call_priority) == 6, "rr_group_call_reference.call_priority");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_call_reference, ciphering_information) == 7, "rr_group_call_reference.ciphering_information");
#endif

struct rr_group_channel_mobile_allocation {
    uint8_t length;
    uint8_t mobile_allocation[8];
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_group_channel_mobile_allocation) == 9, "rr_group_channel_mobile_allocation size");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_mobile_allocation, length) == 0, "rr_group_channel_mobile_allocation.length");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_channel_mobile_allocation, mobile_allocation) == 1, "rr_group_channel_mobile_allocation.mobile_allocation");
#endif

struct rr_nch_group_channel_description {
    struct rr_channel_description channel_description;
    uint32_t frequencies_present;
    uint32_t frequency_list_tag;
    union {
        struct rr_group_channel_mobile_allocation group_channel_mobile_allocation;
        uint8_t frequency_short_list[8];
    } frequency_list;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_nch_group_channel_description) == 32, "rr_nch_group_channel_description size");
KSV_LAYOUT_CHECK(offsetof(struct rr_nch_group_channel_description, channel_description) == 0, "rr_nch_group_channel_description.channel_description");
KSV_LAYOUT_CHECK(offsetof(struct rr_nch_group_channel_description, frequencies_present) == 12, "rr_nch_group_channel_description.frequencies_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_nch_group_channel_description, frequency_list_tag) == 16, "rr_nch_group_channel_description.frequency_list_tag");
KSV_LAYOUT_CHECK(offsetof(struct rr_nch_group_channel_description, frequency_list.group_channel_mobile_allocation) == 20, "rr_nch_group_channel_description.frequency_list.group_channel_mobile_allocation");
KSV_LAYOUT_CHECK(offsetof(struct rr_nch_group_channel_description, frequency_list.frequency_short_list) == 20, "rr_nch_group_channel_description.frequency_list.frequency_short_list");
KSV_LAYOUT_CHECK(offsetof(struct rr_nch_group_channel_description, frequency_list) == 20, "rr_nch_group_channel_description.frequency_list");
#endif

struct rr_group_call_nch_information {
    struct rr_group_call_reference group_call_reference;
    uint32_t group_channel_description_present;
    struct rr_nch_group_channel_description nch_group_channel_description;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_group_call_nch_information) == 44, "rr_group_call_nch_information size");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_call_nch_information, group_call_reference) == 0, "rr_group_call_nch_information.group_call_reference");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_call_nch_information, group_channel_description_present) == 8, "rr_group_call_nch_information.group_channel_description_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_group_call_nch_information, nch_group_channel_description) == 12, "rr_group_call_nch_information.nch_group_channel_description");
#endif

struct rr_vstk_rand_information {
    uint8_t segment_id;
    uint32_t vstk_rand_present;
    uint8_t vstk_rand_high_bits;
    uint32_t vstk_rand;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_vstk_rand_information) == 16, "rr_vstk_rand_information size");
KSV_LAYOUT_CHECK(offsetof(struct rr_vstk_rand_information, segment_id) == 0, "rr_vstk_rand_information.segment_id");
KSV_LAYOUT_CHECK(offsetof(struct rr_vstk_rand_information, vstk_rand_present) == 4, "rr_vstk_rand_information.vstk_rand_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_vstk_rand_information, vstk_rand_high_bits) == 8, "rr_vstk_rand_information.vstk_rand_high_bits");
KSV_LAYOUT_CHECK(offsetof(struct rr_vstk_rand_information, vstk_rand) == 12, "rr_vstk_rand_information.vstk_rand");
#endif

struct rr_nt_n_rest_octets {
    uint32_t nln_nch_present;
    uint8_t nln_nch;
    uint32_t group_call_information_count;
    uint32_t group_call_information_capacity;
    struct rr_group_call_nch_information* group_call_information_items;
    uint32_t additions_in_release_6_present;
    uint32_t cell_global_count_present;
    uint8_t cell_global_count;
    uint32_t reduced_gcr_count;
    uint32_t reduced_gcr_capacity;
    uint32_t* reduced_gcr_items;
    uint32_t vstk_rand_information_count;
    uint32_t vstk_rand_information_capacity;
    struct rr_vstk_rand_information* vstk_rand_information_items;
    uint32_t additions_in_release_7_present;
    uint32_t emergency_information_count;
    uint32_t emergency_information_capacity;
    uint8_t* emergency_information_items;
    uint32_t priority_uplink_access_present;
    uint8_t priority_uplink_access;
    uint32_t amr_config_present;
    uint32_t fr_amr_config_present;
    uint8_t fr_amr_config;
    uint32_t hr_amr_config_present;
    uint8_t hr_amr_config;
    uint32_t sms_privacy_present;
    uint8_t sms_data_confidentiality_ind;
    uint8_t sms_guaranteed_privacy_ind;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_nt_n_rest_octets) == 108, "rr_nt_n_rest_octets size");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, nln_nch_present) == 0, "rr_nt_n_rest_octets.nln_nch_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, nln_nch) == 4, "rr_nt_n_rest_octets.nln_nch");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, group_call_information_count) == 8, "rr_nt_n_rest_octets.group_call_information_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, group_call_information_capacity) == 12, "rr_nt_n_rest_octets.group_call_information_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, group_call_information_items) == 16, "rr_nt_n_rest_octets.group_call_information_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, additions_in_release_6_present) == 20, "rr_nt_n_rest_octets.additions_in_release_6_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, cell_global_count_present) == 24, "rr_nt_n_rest_octets.cell_global_count_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, cell_global_count) == 28, "rr_nt_n_rest_octets.cell_global_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, reduced_gcr_count) == 32, "rr_nt_n_rest_octets.reduced_gcr_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, reduced_gcr_capacity) == 36, "rr_nt_n_rest_octets.reduced_gcr_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, reduced_gcr_items) == 40, "rr_nt_n_rest_octets.reduced_gcr_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, vstk_rand_information_count) == 44, "rr_nt_n_rest_octets.vstk_rand_information_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, vstk_rand_information_capacity) == 48, "rr_nt_n_rest_octets.vstk_rand_information_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, vstk_rand_information_items) == 52, "rr_nt_n_rest_octets.vstk_rand_information_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, additions_in_release_7_present) == 56, "rr_nt_n_rest_octets.additions_in_release_7_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, emergency_information_count) == 60, "rr_nt_n_rest_octets.emergency_information_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, emergency_information_capacity) == 64, "rr_nt_n_rest_octets.emergency_information_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, emergency_information_items) == 68, "rr_nt_n_rest_octets.emergency_information_items");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, priority_uplink_access_present) == 72, "rr_nt_n_rest_octets.priority_uplink_access_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, priority_uplink_access) == 76, "rr_nt_n_rest_octets.priority_uplink_access");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, amr_config_present) == 80, "rr_nt_n_rest_octets.amr_config_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, fr_amr_config_present) == 84, "rr_nt_n_rest_octets.fr_amr_config_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, fr_amr_config) == 88, "rr_nt_n_rest_octets.fr_amr_config");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, hr_amr_config_present) == 92, "rr_nt_n_rest_octets.hr_amr_config_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, hr_amr_config) == 96, "rr_nt_n_rest_octets.hr_amr_config");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, sms_privacy_present) == 100, "rr_nt_n_rest_octets.sms_privacy_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, sms_data_confidentiality_ind) == 104, "rr_nt_n_rest_octets.sms_data_confidentiality_ind");
KSV_LAYOUT_CHECK(offsetof(struct rr_nt_n_rest_octets, sms_guaranteed_privacy_ind) == 105, "rr_nt_n_rest_octets.sms_guaranteed_privacy_ind");
#endif

/* NOTIFICATION/NCH: structure_id 18200, result of 116 octets */
struct rr_notification_nch {
    uint8_t l2_pseudo_length;
    uint8_t l2_pseudo_length_low_bits;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_nt_n_rest_octets nt_n_rest_octets;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_notification_nch) == 116, "rr_notification_nch size");
KSV_LAYOUT_CHECK(offsetof(struct rr_notification_nch, l2_pseudo_length) == 0, "rr_notification_nch.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_notification_nch, l2_pseudo_length_low_bits) == 1, "rr_notification_nch.l2_pseudo_length_low_bits");
KSV_LAYOUT_CHECK(offsetof(struct rr_notification_nch, skip_indicator) == 2, "rr_notification_nch.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_notification_nch, protocol_discriminator) == 3, "rr_notification_nch.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_notification_nch, message_type) == 4, "rr_notification_nch.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_notification_nch, nt_n_rest_octets) == 8, "rr_notification_nch.nt_n_rest_octets");
#endif

struct rr_routeing_area_identification {
    struct rr_location_area_identification location_area_identification;
    uint8_t rac;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_routeing_area_identification) == 10, "rr_routeing_area_identification size");
KSV_LAYOUT_CHECK(offsetof(struct rr_routeing_area_identification, location_area_identification) == 0, "rr_routeing_area_identification.location_area_identification");
KSV_LAYOUT_CHECK(offsetof(struct rr_routeing_area_identification, rac) == 8, "rr_routeing_area_identification.rac");
#endif

struct rr_dtm_information_details {
    uint8_t max_lapdm;
    uint8_t gprs_ms_txpwr_max_cch;
    uint16_t cell_identity;
    uint32_t additions_in_release_6_present;
    uint32_t mbms_procedures_present;
    uint8_t dedicated_mode_mbms_notification_support;
    uint8_t mnci_support;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_dtm_information_details) == 16, "rr_dtm_information_details size");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_information_details, max_lapdm) == 0, "rr_dtm_information_details.max_lapdm");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_information_details, gprs_ms_txpwr_max_cch) == 1, "rr_dtm_information_details.gprs_ms_txpwr_max_cch");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_information_details, cell_identity) == 2, "rr_dtm_information_details.cell_identity");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_information_details, additions_in_release_6_present) == 4, "rr_dtm_information_details.additions_in_release_6_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_information_details, mbms_procedures_present) == 8, "rr_dtm_information_details.mbms_procedures_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_information_details, dedicated_mode_mbms_notification_support) == 12, "rr_dtm_information_details.dedicated_mode_mbms_notification_support");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_information_details, mnci_support) == 13, "rr_dtm_information_details.mnci_support");
#endif

/* DTM INFORMATION: structure_id 18201, result of 32 octets */
struct rr_dtm_information {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_routeing_area_identification routeing_area_identification;
    struct rr_dtm_information_details dtm_information_details;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_dtm_information) == 32, "rr_dtm_information size");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_information, skip_indicator) == 0, "rr_dtm_information.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_information, protocol_discriminator) == 1, "rr_dtm_information.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_information, message_type) == 2, "rr_dtm_information.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_information, routeing_area_identification) == 4, "rr_dtm_information.routeing_area_identification");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_information, dtm_information_details) == 16, "rr_dtm_information.dtm_information_details");
#endif

/* DTM REJECT: structure_id 18202, result of 4 octets */
struct rr_dtm_reject {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t wait_indication;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_dtm_reject) == 4, "rr_dtm_reject size");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_reject, skip_indicator) == 0, "rr_dtm_reject.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_reject, protocol_discriminator) == 1, "rr_dtm_reject.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_reject, message_type) == 2, "rr_dtm_reject.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_dtm_reject, wait_indication) == 3, "rr_dtm_reject.wait_indication");
#endif

struct rr_eab_parameters {
    uint16_t eab_authorization_mask;
    uint8_t eab_subcategory;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_eab_parameters) == 4, "rr_eab_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct rr_eab_parameters, eab_authorization_mask) == 0, "rr_eab_parameters.eab_authorization_mask");
KSV_LAYOUT_CHECK(offsetof(struct rr_eab_parameters, eab_subcategory) == 2, "rr_eab_parameters.eab_subcategory");
#endif

struct rr_network_sharing_eab_plmn {
    uint32_t additional_eab_present;
    struct rr_eab_parameters additional_eab_eab_parameters;
    uint32_t domain_specific_access_control_present;
    uint32_t ps_eab_present;
    struct rr_eab_parameters ps_eab_eab_parameters;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_network_sharing_eab_plmn) == 20, "rr_network_sharing_eab_plmn size");
KSV_LAYOUT_CHECK(offsetof(struct rr_network_sharing_eab_plmn, additional_eab_present) == 0, "rr_network_sharing_eab_plmn.additional_eab_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_network_sharing_eab_plmn, additional_eab_eab_parameters) == 4, "rr_network_sharing_eab_plmn.additional_eab_eab_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_network_sharing_eab_plmn, domain_specific_access_control_present) == 8, "rr_network_sharing_eab_plmn.domain_specific_access_control_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_network_sharing_eab_plmn, ps_eab_present) == 12, "rr_network_sharing_eab_plmn.ps_eab_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_network_sharing_eab_plmn, ps_eab_eab_parameters) == 16, "rr_network_sharing_eab_plmn.ps_eab_eab_parameters");
#endif

struct rr_network_sharing_eab_information {
    uint32_t common_plmn_ps_eab_present;
    struct rr_eab_parameters eab_parameters;
    uint32_t additional_plmns_count;
    uint32_t additional_plmns_capacity;
    struct rr_network_sharing_eab_plmn* additional_plmns_items;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_network_sharing_eab_information) == 20, "rr_network_sharing_eab_information size");
KSV_LAYOUT_CHECK(offsetof(struct rr_network_sharing_eab_information, common_plmn_ps_eab_present) == 0, "rr_network_sharing_eab_information.common_plmn_ps_eab_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_network_sharing_eab_information, eab_parameters) == 4, "rr_network_sharing_eab_information.eab_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_network_sharing_eab_information, additional_plmns_count) == 8, "rr_network_sharing_eab_information.additional_plmns_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_network_sharing_eab_information, additional_plmns_capacity) == 12, "rr_network_sharing_eab_information.additional_plmns_capacity");
KSV_LAYOUT_CHECK(offsetof(struct rr_network_sharing_eab_information, additional_plmns_items) == 16, "rr_network_sharing_eab_information.additional_plmns_items");
#endif

struct rr_si21_rest_octets {
    uint8_t si_21_change_mark;
    uint8_t si_21_index;
    uint8_t si_21_count;
    uint32_t eab_present;
    struct rr_eab_parameters eab_parameters;
    uint32_t network_sharing_eab_information_present;
    struct rr_network_sharing_eab_information network_sharing_eab_information;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_si21_rest_octets) == 36, "rr_si21_rest_octets size");
KSV_LAYOUT_CHECK(offsetof(struct rr_si21_rest_octets, si_21_change_mark) == 0, "rr_si21_rest_octets.si_21_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct rr_si21_rest_octets, si_21_index) == 1, "rr_si21_rest_octets.si_21_index");
KSV_LAYOUT_CHECK(offsetof(struct rr_si21_rest_octets, si_21_count) == 2, "rr_si21_rest_octets.si_21_count");
KSV_LAYOUT_CHECK(offsetof(struct rr_si21_rest_octets, eab_present) == 4, "rr_si21_rest_octets.eab_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si21_rest_octets, eab_parameters) == 8, "rr_si21_rest_octets.eab_parameters");
KSV_LAYOUT_CHECK(offsetof(struct rr_si21_rest_octets, network_sharing_eab_information_present) == 12, "rr_si21_rest_octets.network_sharing_eab_information_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_si21_rest_octets, network_sharing_eab_information) == 16, "rr_si21_rest_octets.network_sharing_eab_information");
#endif

/* SYSTEM INFORMATION TYPE 21: structure_id 18204, result of 40 octets */
struct rr_system_information_21 {
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_si21_rest_octets si_21_rest_octets;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_system_information_21) == 40, "rr_system_information_21 size");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_21, l2_pseudo_length) == 0, "rr_system_information_21.l2_pseudo_length");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_21, skip_indicator) == 1, "rr_system_information_21.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_21, protocol_discriminator) == 2, "rr_system_information_21.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_21, message_type) == 3, "rr_system_information_21.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_system_information_21, si_21_rest_octets) == 4, "rr_system_information_21.si_21_rest_octets");
#endif

/* PACKET NOTIFICATION: structure_id 18205, result of 24 octets */
struct rr_packet_notification {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t p_tmsi_present;
    uint8_t mobile_identity_present;
    uint32_t p_tmsi;
    struct rr_paging_mobile_identity mobile_identity;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_packet_notification) == 24, "rr_packet_notification size");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_notification, skip_indicator) == 0, "rr_packet_notification.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_notification, protocol_discriminator) == 1, "rr_packet_notification.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_notification, message_type) == 2, "rr_packet_notification.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_notification, p_tmsi_present) == 3, "rr_packet_notification.p_tmsi_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_notification, mobile_identity_present) == 4, "rr_packet_notification.mobile_identity_present");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_notification, p_tmsi) == 8, "rr_packet_notification.p_tmsi");
KSV_LAYOUT_CHECK(offsetof(struct rr_packet_notification, mobile_identity) == 12, "rr_packet_notification.mobile_identity");
#endif

/* VGCS UPLINK GRANT: structure_id 18206, result of 8 octets */
struct rr_vgcs_uplink_grant {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    struct rr_request_reference request_reference;
    uint8_t timing_advance;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_vgcs_uplink_grant) == 8, "rr_vgcs_uplink_grant size");
KSV_LAYOUT_CHECK(offsetof(struct rr_vgcs_uplink_grant, skip_indicator) == 0, "rr_vgcs_uplink_grant.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_vgcs_uplink_grant, protocol_discriminator) == 1, "rr_vgcs_uplink_grant.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_vgcs_uplink_grant, message_type) == 2, "rr_vgcs_uplink_grant.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_vgcs_uplink_grant, request_reference) == 3, "rr_vgcs_uplink_grant.request_reference");
KSV_LAYOUT_CHECK(offsetof(struct rr_vgcs_uplink_grant, timing_advance) == 7, "rr_vgcs_uplink_grant.timing_advance");
#endif

/* UPLINK RELEASE: structure_id 18207, result of 4 octets */
struct rr_uplink_release {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t rr_cause;
};
#if KSV_RR_ILP32
KSV_LAYOUT_CHECK(sizeof(struct rr_uplink_release) == 4, "rr_uplink_release size");
KSV_LAYOUT_CHECK(offsetof(struct rr_uplink_release, skip_indicator) == 0, "rr_uplink_release.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct rr_uplink_release, protocol_discriminator) == 1, "rr_uplink_release.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct rr_uplink_release, message_type) == 2, "rr_uplink_release.message_type");
KSV_LAYOUT_CHECK(offsetof(struct rr_uplink_release, rr_cause) == 3, "rr_uplink_release.rr_cause");
#endif

#ifdef __cplusplus
}
#endif

#endif
