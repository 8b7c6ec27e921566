/* ksvdll CSN.1 structures: the result layouts of the RLC/MAC control
 * messages (TS 44.060) and the CSN.1-coded radio resource messages as the
 * library decodes into and encodes from them, one struct per type, derived
 * from the library's own descriptions by `ksvdump header --family csn`.
 * Do not edit: the build checks that this file equals what the
 * descriptions give. */
#ifndef KSVDLL_CSN_STRUCTURES_H
#define KSVDLL_CSN_STRUCTURES_H

#include <stddef.h>
#include <stdint.h>

/* The layouts are those of 32-bit hosts (pointers of four bytes). */
#if UINTPTR_MAX == 0xFFFFFFFFu
#define KSV_CSN_ILP32 1
#else
#define KSV_CSN_ILP32 0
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

#define KSV_STRUCTURE_ID_csn_rr_cause_message 18052u
#define KSV_STRUCTURE_ID_csn_paging_response 18066u
#define KSV_STRUCTURE_ID_csn_extended_measurement_report 18088u
#define KSV_STRUCTURE_ID_csn_measurement_report 18089u
#define KSV_STRUCTURE_ID_csn_measurement_information 18090u
#define KSV_STRUCTURE_ID_csn_enhanced_measurement_report 18091u
#define KSV_STRUCTURE_ID_csn_gprs_suspension_request 18098u
#define KSV_STRUCTURE_ID_csn_packet_access_reject 18100u
#define KSV_STRUCTURE_ID_csn_packet_queueing_notification 18101u
#define KSV_STRUCTURE_ID_csn_packet_uplink_assignment 18103u
#define KSV_STRUCTURE_ID_csn_packet_downlink_assignment 18104u
#define KSV_STRUCTURE_ID_csn_packet_tbf_release 18105u
#define KSV_STRUCTURE_ID_csn_packet_paging_request 18106u
#define KSV_STRUCTURE_ID_csn_packet_uplink_ack_nack 18108u
#define KSV_STRUCTURE_ID_csn_packet_system_information_1 18109u
#define KSV_STRUCTURE_ID_csn_packet_system_information_2 18110u
#define KSV_STRUCTURE_ID_csn_packet_system_information_3 18111u
#define KSV_STRUCTURE_ID_csn_packet_system_information_3_bis 18112u
#define KSV_STRUCTURE_ID_csn_packet_system_information_4 18113u
#define KSV_STRUCTURE_ID_csn_packet_system_information_5 18114u
#define KSV_STRUCTURE_ID_csn_packet_system_information_13 18115u
#define KSV_STRUCTURE_ID_csn_packet_system_information_3_ter 18116u
#define KSV_STRUCTURE_ID_csn_packet_system_information_3_quater 18117u
#define KSV_STRUCTURE_ID_csn_packet_system_information_6 18118u
#define KSV_STRUCTURE_ID_csn_packet_system_information_8 18120u
#define KSV_STRUCTURE_ID_csn_packet_system_information_14 18121u
#define KSV_STRUCTURE_ID_csn_packet_system_information_15 18122u
#define KSV_STRUCTURE_ID_csn_packet_system_information_16 18123u
#define KSV_STRUCTURE_ID_csn_packet_cell_change_order 18126u
#define KSV_STRUCTURE_ID_csn_packet_downlink_dummy_control_block 18127u
#define KSV_STRUCTURE_ID_csn_packet_measurement_order 18130u
#define KSV_STRUCTURE_ID_csn_packet_pdch_release 18132u
#define KSV_STRUCTURE_ID_csn_packet_polling_request 18133u
#define KSV_STRUCTURE_ID_csn_packet_power_control_timing_advance 18134u
#define KSV_STRUCTURE_ID_csn_packet_prach_parameters 18135u
#define KSV_STRUCTURE_ID_csn_packet_timeslot_reconfigure 18137u
#define KSV_STRUCTURE_ID_csn_packet_cell_change_continue 18138u
#define KSV_STRUCTURE_ID_csn_packet_neighbour_cell_data 18139u
#define KSV_STRUCTURE_ID_csn_packet_serving_cell_data 18140u
#define KSV_STRUCTURE_ID_csn_packet_physical_information 18203u

typedef struct csn_rr_cause_message csn_rr_cause_message;
typedef struct csn_mobile_station_classmark_2 csn_mobile_station_classmark_2;
typedef struct csn_mobile_identity csn_mobile_identity;
typedef struct csn_paging_response csn_paging_response;
typedef struct csn_unsigned_char csn_unsigned_char;
typedef struct csn_extended_measurement_report csn_extended_measurement_report;
typedef struct csn_ncell_report csn_ncell_report;
typedef struct csn_measurement_report csn_measurement_report;
typedef struct csn_rtd6_list csn_rtd6_list;
typedef struct csn_rtd6_description csn_rtd6_description;
typedef struct csn_rtd12_list csn_rtd12_list;
typedef struct csn_rtd12_description csn_rtd12_description;
typedef struct csn_mi_real_time_difference_description csn_mi_real_time_difference_description;
typedef struct csn_remaining_bsic csn_remaining_bsic;
typedef struct csn_bsic_description csn_bsic_description;
typedef struct csn_gprs_rep_priority_description csn_gprs_rep_priority_description;
typedef struct csn_reporting_offset_threshold csn_reporting_offset_threshold;
typedef struct csn_band_reporting csn_band_reporting;
typedef struct csn_gprs_measurement_parameters csn_gprs_measurement_parameters;
typedef struct csn_utran_fdd_neighbour_cells csn_utran_fdd_neighbour_cells;
typedef struct csn_utran_fdd_description csn_utran_fdd_description;
typedef struct csn_utran_tdd_neighbour_cells csn_utran_tdd_neighbour_cells;
typedef struct csn_utran_tdd_description csn_utran_tdd_description;
typedef struct csn_cdma2000_td csn_cdma2000_td;
typedef struct csn_cdma2000_aux_pilot csn_cdma2000_aux_pilot;
typedef struct csn_cdma2000_aux_td csn_cdma2000_aux_td;
typedef struct csn_cdma2000_sr3_pilot csn_cdma2000_sr3_pilot;
typedef struct csn_cdma2000_sr3_aux_walsh1 csn_cdma2000_sr3_aux_walsh1;
typedef struct csn_cdma2000_sr3_aux_walsh2 csn_cdma2000_sr3_aux_walsh2;
typedef struct csn_cdma2000_sr3_aux csn_cdma2000_sr3_aux;
typedef struct csn_cdma2000_pilot_info csn_cdma2000_pilot_info;
typedef struct csn_cdma2000_cell csn_cdma2000_cell;
typedef struct csn_cdma2000_description csn_cdma2000_description;
typedef struct csn_mi_neighbour_cell_description_3g csn_mi_neighbour_cell_description_3g;
typedef struct csn_mi_measurement_parameters_3g csn_mi_measurement_parameters_3g;
typedef struct csn_gprs_3g_additional_measurement_parameters_2 csn_gprs_3g_additional_measurement_parameters_2;
typedef struct csn_mi_band_reporting csn_mi_band_reporting;
typedef struct csn_repeated_utran_measurement_control csn_repeated_utran_measurement_control;
typedef struct csn_utran_measurement_control csn_utran_measurement_control;
typedef struct csn_supplementary_parameters_3g csn_supplementary_parameters_3g;
typedef struct csn_e_utran_reporting_threshold csn_e_utran_reporting_threshold;
typedef struct csn_e_utran_reporting_6_bit csn_e_utran_reporting_6_bit;
typedef struct csn_e_utran_measurement_report_offset csn_e_utran_measurement_report_offset;
typedef struct csn_e_utran_reporting_3_bit csn_e_utran_reporting_3_bit;
typedef struct csn_e_utran_measurement_parameters csn_e_utran_measurement_parameters;
typedef struct csn_mi_e_utran_neighbour_cells csn_mi_e_utran_neighbour_cells;
typedef struct csn_pcid_pattern csn_pcid_pattern;
typedef struct csn_pcid_group csn_pcid_group;
typedef struct csn_e_utran_not_allowed_cells csn_e_utran_not_allowed_cells;
typedef struct csn_repeated_e_utran_measurement_control csn_repeated_e_utran_measurement_control;
typedef struct csn_e_utran_measurement_control csn_e_utran_measurement_control;
typedef struct csn_mi_e_utran_parameters csn_mi_e_utran_parameters;
typedef struct csn_csg_pci_split csn_csg_pci_split;
typedef struct csn_mi_additions_rel_8 csn_mi_additions_rel_8;
typedef struct csn_mi_additions_rel_7 csn_mi_additions_rel_7;
typedef struct csn_mi_additions_rel_5 csn_mi_additions_rel_5;
typedef struct csn_measurement_information csn_measurement_information;
typedef struct csn_emr_serving_cell_data csn_emr_serving_cell_data;
typedef struct csn_invalid_bsic_information csn_invalid_bsic_information;
typedef struct csn_optional_reporting_quantity csn_optional_reporting_quantity;
typedef struct csn_e_utran_measurement csn_e_utran_measurement;
typedef struct csn_e_utran_measurement_report csn_e_utran_measurement_report;
typedef struct csn_emr_additions_rel_8 csn_emr_additions_rel_8;
typedef struct csn_enhanced_measurement_report csn_enhanced_measurement_report;
typedef struct csn_gprs_suspension_request csn_gprs_suspension_request;
typedef struct csn_mac_header_basic csn_mac_header_basic;
typedef struct csn_mac_header_optional_octet csn_mac_header_optional_octet;
typedef struct csn_mac_header_extended csn_mac_header_extended;
typedef struct csn_mac_header csn_mac_header;
typedef struct csn_packet_request_reference csn_packet_request_reference;
typedef struct csn_global_tfi csn_global_tfi;
typedef struct csn_reject_address csn_reject_address;
typedef struct csn_wait_indication csn_wait_indication;
typedef struct csn_reject_struct csn_reject_struct;
typedef struct csn_iu_mode_reject csn_iu_mode_reject;
typedef struct csn_list_unsigned_char csn_list_unsigned_char;
typedef struct csn_access_reject_release_5 csn_access_reject_release_5;
typedef struct csn_access_reject_rest csn_access_reject_rest;
typedef struct csn_packet_access_reject csn_packet_access_reject;
typedef struct csn_packet_queueing_notification csn_packet_queueing_notification;
typedef struct csn_timing_advance_index csn_timing_advance_index;
typedef struct csn_packet_timing_advance csn_packet_timing_advance;
typedef struct csn_change_marks csn_change_marks;
typedef struct csn_indirect_encoding csn_indirect_encoding;
typedef struct csn_rfl_number_list csn_rfl_number_list;
typedef struct csn_arfcn_index_list csn_arfcn_index_list;
typedef struct csn_gprs_mobile_allocation csn_gprs_mobile_allocation;
typedef struct csn_direct_encoding_1 csn_direct_encoding_1;
typedef struct csn_direct_encoding_2 csn_direct_encoding_2;
typedef struct csn_frequency_parameters csn_frequency_parameters;
typedef struct csn_p0_pr_mode csn_p0_pr_mode;
typedef struct csn_starting_frame_number csn_starting_frame_number;
typedef struct csn_usf_tn csn_usf_tn;
typedef struct csn_usf_gamma_tn csn_usf_gamma_tn;
typedef struct csn_dynamic_allocation csn_dynamic_allocation;
typedef struct csn_alpha_gamma csn_alpha_gamma;
typedef struct csn_single_block_allocation csn_single_block_allocation;
typedef struct csn_uplink_assignment_rel_6 csn_uplink_assignment_rel_6;
typedef struct csn_uplink_assignment_rel_5 csn_uplink_assignment_rel_5;
typedef struct csn_uplink_assignment_r99 csn_uplink_assignment_r99;
typedef struct csn_uplink_assignment_gprs csn_uplink_assignment_gprs;
typedef struct csn_compact_reduced_ma csn_compact_reduced_ma;
typedef struct csn_access_technologies_request csn_access_technologies_request;
typedef struct csn_multi_block_allocation csn_multi_block_allocation;
typedef struct csn_uplink_assignment_egprs_rel_5 csn_uplink_assignment_egprs_rel_5;
typedef struct csn_uplink_assignment_egprs csn_uplink_assignment_egprs;
typedef struct csn_uplink_assignment_escape csn_uplink_assignment_escape;
typedef struct csn_packet_uplink_assignment csn_packet_uplink_assignment;
typedef struct csn_gamma_tn csn_gamma_tn;
typedef struct csn_power_control_parameters csn_power_control_parameters;
typedef struct csn_egprs_window_and_link_quality csn_egprs_window_and_link_quality;
typedef struct csn_downlink_assignment_rb csn_downlink_assignment_rb;
typedef struct csn_downlink_assignment_rel_7 csn_downlink_assignment_rel_7;
typedef struct csn_downlink_assignment_rel_6 csn_downlink_assignment_rel_6;
typedef struct csn_downlink_assignment_rel_5 csn_downlink_assignment_rel_5;
typedef struct csn_downlink_assignment_r99 csn_downlink_assignment_r99;
typedef struct csn_downlink_assignment_rest csn_downlink_assignment_rest;
typedef struct csn_downlink_assignment_gprs csn_downlink_assignment_gprs;
typedef struct csn_downlink_assignment_escape csn_downlink_assignment_escape;
typedef struct csn_packet_downlink_assignment csn_packet_downlink_assignment;
typedef struct csn_packet_tbf_release csn_packet_tbf_release;
typedef struct csn_page_mobile_identity csn_page_mobile_identity;
typedef struct csn_page_for_rr_connection csn_page_for_rr_connection;
typedef struct csn_repeated_page_info csn_repeated_page_info;
typedef struct csn_paging_request_pages csn_paging_request_pages;
typedef struct csn_packet_paging_request csn_packet_paging_request;
typedef struct csn_ack_nack_description csn_ack_nack_description;
typedef struct csn_dtr_information csn_dtr_information;
typedef struct csn_uplink_ack_nack_rel_5 csn_uplink_ack_nack_rel_5;
typedef struct csn_uplink_ack_nack_r99 csn_uplink_ack_nack_r99;
typedef struct csn_uplink_ack_nack_gprs csn_uplink_ack_nack_gprs;
typedef struct csn_egprs_compressed_bitmap csn_egprs_compressed_bitmap;
typedef struct csn_egprs_ack_nack_description csn_egprs_ack_nack_description;
typedef struct csn_egprs_ack_nack csn_egprs_ack_nack;
typedef struct csn_dtr_blocks csn_dtr_blocks;
typedef struct csn_egprs_uplink_ack_nack_rel_5 csn_egprs_uplink_ack_nack_rel_5;
typedef struct csn_egprs_uplink_ack_nack_rest csn_egprs_uplink_ack_nack_rest;
typedef struct csn_uplink_ack_nack_egprs csn_uplink_ack_nack_egprs;
typedef struct csn_packet_uplink_ack_nack csn_packet_uplink_ack_nack;
typedef struct csn_gprs_cell_options_pan csn_gprs_cell_options_pan;
typedef struct csn_egprs_cell_support csn_egprs_cell_support;
typedef struct csn_mbms_cell_support csn_mbms_cell_support;
typedef struct csn_gprs_cell_options_extension csn_gprs_cell_options_extension;
typedef struct csn_gprs_cell_options csn_gprs_cell_options;
typedef struct csn_prach_control_parameters csn_prach_control_parameters;
typedef struct csn_pccch_organization_parameters csn_pccch_organization_parameters;
typedef struct csn_global_power_control_parameters csn_global_power_control_parameters;
typedef struct csn_psi1_release_6 csn_psi1_release_6;
typedef struct csn_psi1_release_99 csn_psi1_release_99;
typedef struct csn_packet_system_information_1 csn_packet_system_information_1;
typedef struct csn_cell_identification csn_cell_identification;
typedef struct csn_non_gprs_cell_options_extension csn_non_gprs_cell_options_extension;
typedef struct csn_non_gprs_cell_options csn_non_gprs_cell_options;
typedef struct csn_reference_frequency csn_reference_frequency;
typedef struct csn_numbered_mobile_allocation csn_numbered_mobile_allocation;
typedef struct csn_non_hopping_pccch_carrier csn_non_hopping_pccch_carrier;
typedef struct csn_hopping_pccch_carrier csn_hopping_pccch_carrier;
typedef struct csn_hopping_pccch_carriers csn_hopping_pccch_carriers;
typedef struct csn_pccch_description csn_pccch_description;
typedef struct csn_idle_blocks_on_ccch csn_idle_blocks_on_ccch;
typedef struct csn_compact_control_information csn_compact_control_information;
typedef struct csn_additional_psi_messages csn_additional_psi_messages;
typedef struct csn_psi2_release_99 csn_psi2_release_99;
typedef struct csn_psi2_content csn_psi2_content;
typedef struct csn_packet_system_information_2 csn_packet_system_information_2;
typedef struct csn_hcs_params csn_hcs_params;
typedef struct csn_serving_cell_params csn_serving_cell_params;
typedef struct csn_general_cell_selection csn_general_cell_selection;
typedef struct csn_rxlev_access_params csn_rxlev_access_params;
typedef struct csn_temporary_offset_params csn_temporary_offset_params;
typedef struct csn_pbcch_location_params csn_pbcch_location_params;
typedef struct csn_si13_pbcch_location csn_si13_pbcch_location;
typedef struct csn_cell_selection csn_cell_selection;
typedef struct csn_neighbour_cell_selection csn_neighbour_cell_selection;
typedef struct csn_frequency_difference_cell_neighbour_cell_selection csn_frequency_difference_cell_neighbour_cell_selection;
typedef struct csn_neighbour_frequency_cells_neighbour_cell_selection csn_neighbour_frequency_cells_neighbour_cell_selection;
typedef struct csn_lsa_identity csn_lsa_identity;
typedef struct csn_list_lsa_identity csn_list_lsa_identity;
typedef struct csn_lsa_parameters csn_lsa_parameters;
typedef struct csn_compact_cell_selection csn_compact_cell_selection;
typedef struct csn_frequency_difference_cell_compact_cell_selection csn_frequency_difference_cell_compact_cell_selection;
typedef struct csn_neighbour_frequency_cells_compact_cell_selection csn_neighbour_frequency_cells_compact_cell_selection;
typedef struct csn_compact_information csn_compact_information;
typedef struct csn_ccn_support_description csn_ccn_support_description;
typedef struct csn_iu_mode_cell_selection csn_iu_mode_cell_selection;
typedef struct csn_iu_mode_cell csn_iu_mode_cell;
typedef struct csn_iu_mode_neighbour_cells csn_iu_mode_neighbour_cells;
typedef struct csn_iu_mode_only_cell_selection csn_iu_mode_only_cell_selection;
typedef struct csn_frequency_difference_cell_iu_mode_only_cell_selection csn_frequency_difference_cell_iu_mode_only_cell_selection;
typedef struct csn_neighbour_frequency_cells_iu_mode_only_cell_selection csn_neighbour_frequency_cells_iu_mode_only_cell_selection;
typedef struct csn_psi3_release_5 csn_psi3_release_5;
typedef struct csn_psi3_release_4 csn_psi3_release_4;
typedef struct csn_psi3_release_99 csn_psi3_release_99;
typedef struct csn_psi3_release_98 csn_psi3_release_98;
typedef struct csn_packet_system_information_3 csn_packet_system_information_3;
typedef struct csn_ncp2_property csn_ncp2_property;
typedef struct csn_ncp2_cell_ncp2_property csn_ncp2_cell_ncp2_property;
typedef struct csn_ncp2_frequency_set_ncp2_property csn_ncp2_frequency_set_ncp2_property;
typedef struct csn_ncp2_cells_ncp2_property csn_ncp2_cells_ncp2_property;
typedef struct csn_neighbour_parameter_set csn_neighbour_parameter_set;
typedef struct csn_neighbour_cell_params_2_ncp2_property_neighbour_parameter_set csn_neighbour_cell_params_2_ncp2_property_neighbour_parameter_set;
typedef struct csn_compact_ncp2_property csn_compact_ncp2_property;
typedef struct csn_ncp2_cell_compact_ncp2_property csn_ncp2_cell_compact_ncp2_property;
typedef struct csn_ncp2_frequency_set_compact_ncp2_property csn_ncp2_frequency_set_compact_ncp2_property;
typedef struct csn_ncp2_cells_compact_ncp2_property csn_ncp2_cells_compact_ncp2_property;
typedef struct csn_compact_neighbour_parameter_set csn_compact_neighbour_parameter_set;
typedef struct csn_neighbour_cell_params_2_compact_ncp2_property_compact_neighbour_parameter_set csn_neighbour_cell_params_2_compact_ncp2_property_compact_neighbour_parameter_set;
typedef struct csn_psi3_bis_release_5 csn_psi3_bis_release_5;
typedef struct csn_psi3_bis_release_4 csn_psi3_bis_release_4;
typedef struct csn_psi3_bis_release_99 csn_psi3_bis_release_99;
typedef struct csn_psi3_bis_release_98 csn_psi3_bis_release_98;
typedef struct csn_psi3_bis_content csn_psi3_bis_content;
typedef struct csn_packet_system_information_3_bis csn_packet_system_information_3_bis;
typedef struct csn_interference_channel_hopping csn_interference_channel_hopping;
typedef struct csn_interference_channel_group csn_interference_channel_group;
typedef struct csn_packet_system_information_4 csn_packet_system_information_4;
typedef struct csn_nc_reporting_periods csn_nc_reporting_periods;
typedef struct csn_psi5_nc_measurement_parameters csn_psi5_nc_measurement_parameters;
typedef struct csn_psi5_gprs_measurement_parameters csn_psi5_gprs_measurement_parameters;
typedef struct csn_fdd_reporting csn_fdd_reporting;
typedef struct csn_utran_reporting csn_utran_reporting;
typedef struct csn_enh_reporting_parameters csn_enh_reporting_parameters;
typedef struct csn_psi5_release_7_additions csn_psi5_release_7_additions;
typedef struct csn_psi5_release_5_additions csn_psi5_release_5_additions;
typedef struct csn_psi5_release_99_additions csn_psi5_release_99_additions;
typedef struct csn_packet_system_information_5 csn_packet_system_information_5;
typedef struct csn_si13_mobile_allocation csn_si13_mobile_allocation;
typedef struct csn_gprs_power_control_parameters csn_gprs_power_control_parameters;
typedef struct csn_psi13_without_pbcch csn_psi13_without_pbcch;
typedef struct csn_pbcch_description csn_pbcch_description;
typedef struct csn_psi13_with_pbcch csn_psi13_with_pbcch;
typedef struct csn_psi13_release_11 csn_psi13_release_11;
typedef struct csn_psi13_release_6 csn_psi13_release_6;
typedef struct csn_psi13_release_4 csn_psi13_release_4;
typedef struct csn_psi13_release_99 csn_psi13_release_99;
typedef struct csn_packet_system_information_13 csn_packet_system_information_13;
typedef struct csn_psi3_ter_rtd6 csn_psi3_ter_rtd6;
typedef struct csn_psi3_ter_rtd_list_psi3_ter_rtd6 csn_psi3_ter_rtd_list_psi3_ter_rtd6;
typedef struct csn_psi3_ter_rtd12 csn_psi3_ter_rtd12;
typedef struct csn_psi3_ter_rtd_list_psi3_ter_rtd12 csn_psi3_ter_rtd_list_psi3_ter_rtd12;
typedef struct csn_psi3_ter_real_time_difference csn_psi3_ter_real_time_difference;
typedef struct csn_packet_system_information_3_ter csn_packet_system_information_3_ter;
typedef struct csn_removed_3g_cell csn_removed_3g_cell;
typedef struct csn_removed_3g_cell_group csn_removed_3g_cell_group;
typedef struct csn_removed_3g_cell_description csn_removed_3g_cell_description;
typedef struct csn_neighbour_cell_description_3g csn_neighbour_cell_description_3g;
typedef struct csn_gprs_3g_measurement_parameters_cdma2000 csn_gprs_3g_measurement_parameters_cdma2000;
typedef struct csn_gsm_priority_parameters csn_gsm_priority_parameters;
typedef struct csn_default_utran_priority csn_default_utran_priority;
typedef struct csn_utran_priority_parameters csn_utran_priority_parameters;
typedef struct csn_priority_parameters_3g csn_priority_parameters_3g;
typedef struct csn_gprs_e_utran_measurement_parameters csn_gprs_e_utran_measurement_parameters;
typedef struct csn_e_utran_earfcn csn_e_utran_earfcn;
typedef struct csn_e_utran_neighbour_cells csn_e_utran_neighbour_cells;
typedef struct csn_e_utran_pcid_to_ta_mapping csn_e_utran_pcid_to_ta_mapping;
typedef struct csn_e_utran_parameters csn_e_utran_parameters;
typedef struct csn_priority_and_e_utran_parameters csn_priority_and_e_utran_parameters;
typedef struct csn_psc_pattern csn_psc_pattern;
typedef struct csn_psc_group csn_psc_group;
typedef struct csn_csg_psc_split csn_csg_psc_split;
typedef struct csn_psi3_quater_release_8_additions csn_psi3_quater_release_8_additions;
typedef struct csn_psi3_quater_release_7_additions csn_psi3_quater_release_7_additions;
typedef struct csn_psi3_quater_release_6_additions csn_psi3_quater_release_6_additions;
typedef struct csn_psi3_quater_release_5_additions csn_psi3_quater_release_5_additions;
typedef struct csn_packet_system_information_3_quater csn_packet_system_information_3_quater;
typedef struct csn_non_gsm_message csn_non_gsm_message;
typedef struct csn_packet_system_information_6 csn_packet_system_information_6;
typedef struct csn_cbch_channel_description csn_cbch_channel_description;
typedef struct csn_dynamic_arfcn_mapping csn_dynamic_arfcn_mapping;
typedef struct csn_dynamic_arfcn_mapping_description csn_dynamic_arfcn_mapping_description;
typedef struct csn_psi8_release_4 csn_psi8_release_4;
typedef struct csn_packet_system_information_8 csn_packet_system_information_8;
typedef struct csn_psi14_release_6 csn_psi14_release_6;
typedef struct csn_psi14_dtm_additions csn_psi14_dtm_additions;
typedef struct csn_ccch_access_information csn_ccch_access_information;
typedef struct csn_pbcch_description_2 csn_pbcch_description_2;
typedef struct csn_packet_system_information_14 csn_packet_system_information_14;
typedef struct csn_utran_frequency_list csn_utran_frequency_list;
typedef struct csn_packet_system_information_15 csn_packet_system_information_15;
typedef struct csn_gra_id_list csn_gra_id_list;
typedef struct csn_cn_domain csn_cn_domain;
typedef struct csn_packet_system_information_16 csn_packet_system_information_16;
typedef struct csn_removed_frequencies csn_removed_frequencies;
typedef struct csn_added_frequency csn_added_frequency;
typedef struct csn_add_frequency_list_frequency_diff_bits_length csn_add_frequency_list_frequency_diff_bits_length;
typedef struct csn_nc_frequency_list_frequency_diff_bits_length csn_nc_frequency_list_frequency_diff_bits_length;
typedef struct csn_nc_measurement_parameters_frequency_diff_bits_length csn_nc_measurement_parameters_frequency_diff_bits_length;
typedef struct csn_ba_indices csn_ba_indices;
typedef struct csn_cco_neighbour_cell_description_3g csn_cco_neighbour_cell_description_3g;
typedef struct csn_gprs_3g_measurement_parameters csn_gprs_3g_measurement_parameters;
typedef struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters;
typedef struct csn_iu_mode_neighbour_cell_params csn_iu_mode_neighbour_cell_params;
typedef struct csn_added_iu_mode_only_cell_selection csn_added_iu_mode_only_cell_selection;
typedef struct csn_iu_mode_only_frequency csn_iu_mode_only_frequency;
typedef struct csn_add_iu_mode_only_cell_list csn_add_iu_mode_only_cell_list;
typedef struct csn_individual_utran_priority csn_individual_utran_priority;
typedef struct csn_individual_priorities_3g csn_individual_priorities_3g;
typedef struct csn_individual_e_utran_priority csn_individual_e_utran_priority;
typedef struct csn_individual_priorities_e_utran csn_individual_priorities_e_utran;
typedef struct csn_provided_individual_priorities csn_provided_individual_priorities;
typedef struct csn_individual_priorities csn_individual_priorities;
typedef struct csn_gsm_target_cell_release_8 csn_gsm_target_cell_release_8;
typedef struct csn_gsm_target_cell_release_7 csn_gsm_target_cell_release_7;
typedef struct csn_gsm_target_cell_release_6 csn_gsm_target_cell_release_6;
typedef struct csn_gsm_target_cell_release_5 csn_gsm_target_cell_release_5;
typedef struct csn_gsm_target_cell_release_4 csn_gsm_target_cell_release_4;
typedef struct csn_gsm_target_cell_release_99 csn_gsm_target_cell_release_99;
typedef struct csn_gsm_target_cell_release_98 csn_gsm_target_cell_release_98;
typedef struct csn_gsm_target_cell csn_gsm_target_cell;
typedef struct csn_pcco_gsm_target csn_pcco_gsm_target;
typedef struct csn_utran_fdd_target_cell csn_utran_fdd_target_cell;
typedef struct csn_utran_tdd_target_cell csn_utran_tdd_target_cell;
typedef struct csn_e_utran_target_cell csn_e_utran_target_cell;
typedef struct csn_pcco_utran_target_release_8 csn_pcco_utran_target_release_8;
typedef struct csn_pcco_utran_target_release_5 csn_pcco_utran_target_release_5;
typedef struct csn_pcco_utran_target csn_pcco_utran_target;
typedef struct csn_packet_cell_change_order csn_packet_cell_change_order;
typedef struct csn_packet_downlink_dummy_control_block csn_packet_downlink_dummy_control_block;
typedef struct csn_add_frequency_list_frequency_diff_bits_length_plus_one csn_add_frequency_list_frequency_diff_bits_length_plus_one;
typedef struct csn_nc_frequency_list_frequency_diff_bits_length_plus_one csn_nc_frequency_list_frequency_diff_bits_length_plus_one;
typedef struct csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one;
typedef struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000 csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000;
typedef struct csn_measurement_control_parameters csn_measurement_control_parameters;
typedef struct csn_pmo_release_8_additions csn_pmo_release_8_additions;
typedef struct csn_pmo_release_7_additions csn_pmo_release_7_additions;
typedef struct csn_pmo_release_6_additions csn_pmo_release_6_additions;
typedef struct csn_pmo_release_5_additions csn_pmo_release_5_additions;
typedef struct csn_pmo_release_4_additions csn_pmo_release_4_additions;
typedef struct csn_pmo_release_99_additions csn_pmo_release_99_additions;
typedef struct csn_pmo_release_98_additions csn_pmo_release_98_additions;
typedef struct csn_packet_measurement_order csn_packet_measurement_order;
typedef struct csn_packet_pdch_release csn_packet_pdch_release;
typedef struct csn_polling_request_release_5 csn_polling_request_release_5;
typedef struct csn_packet_polling_request csn_packet_polling_request;
typedef struct csn_global_packet_timing_advance csn_global_packet_timing_advance;
typedef struct csn_power_control_and_timing_advance csn_power_control_and_timing_advance;
typedef struct csn_power_control_or_timing_advance csn_power_control_or_timing_advance;
typedef struct csn_packet_power_control_timing_advance csn_packet_power_control_timing_advance;
typedef struct csn_packet_prach_parameters csn_packet_prach_parameters;
typedef struct csn_reconfigure_dynamic_allocation csn_reconfigure_dynamic_allocation;
typedef struct csn_rb_ids csn_rb_ids;
typedef struct csn_timeslot_reconfigure_rel_5 csn_timeslot_reconfigure_rel_5;
typedef struct csn_timeslot_reconfigure_r99 csn_timeslot_reconfigure_r99;
typedef struct csn_timeslot_reconfigure_gprs csn_timeslot_reconfigure_gprs;
typedef struct csn_timeslot_reconfigure_egprs csn_timeslot_reconfigure_egprs;
typedef struct csn_timeslot_reconfigure_escape csn_timeslot_reconfigure_escape;
typedef struct csn_packet_timeslot_reconfigure csn_packet_timeslot_reconfigure;
typedef struct csn_cell_change_continue_target csn_cell_change_continue_target;
typedef struct csn_packet_cell_change_continue csn_packet_cell_change_continue;
typedef struct csn_arfcn_bsic csn_arfcn_bsic;
typedef struct csn_container_repetition csn_container_repetition;
typedef struct csn_packet_neighbour_cell_data csn_packet_neighbour_cell_data;
typedef struct csn_packet_serving_cell_data csn_packet_serving_cell_data;
typedef struct csn_packet_physical_information csn_packet_physical_information;

/* ASSIGNMENT COMPLETE: structure_id 18052, result of 4 octets
 * ASSIGNMENT FAILURE: structure_id 18053, result of 4 octets
 * HANDOVER FAILURE: structure_id 18057, result of 4 octets */
struct csn_rr_cause_message {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t rr_cause;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_rr_cause_message) == 4, "csn_rr_cause_message size");
KSV_LAYOUT_CHECK(offsetof(struct csn_rr_cause_message, skip_indicator) == 0, "csn_rr_cause_message.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct csn_rr_cause_message, protocol_discriminator) == 1, "csn_rr_cause_message.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct csn_rr_cause_message, message_type) == 2, "csn_rr_cause_message.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_rr_cause_message, rr_cause) == 3, "csn_rr_cause_message.rr_cause");
#endif

struct csn_mobile_station_classmark_2 {
    uint8_t length;
    uint8_t revision_level;
    uint8_t es_ind;
    uint8_t a5_1;
    uint8_t rf_power_capability;
    uint8_t ps_capability;
    uint8_t ss_screen_indicator;
    uint8_t sm_capability;
    uint8_t vbs;
    uint8_t vgcs;
    uint8_t fc;
    uint8_t cm3;
    uint8_t lcsva_cap;
    uint8_t ucs2;
    uint8_t solsa;
    uint8_t cmsp;
    uint8_t a5_3;
    uint8_t a5_2;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mobile_station_classmark_2) == 18, "csn_mobile_station_classmark_2 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, length) == 0, "csn_mobile_station_classmark_2.length");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, revision_level) == 1, "csn_mobile_station_classmark_2.revision_level");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, es_ind) == 2, "csn_mobile_station_classmark_2.es_ind");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, a5_1) == 3, "csn_mobile_station_classmark_2.a5_1");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, rf_power_capability) == 4, "csn_mobile_station_classmark_2.rf_power_capability");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, ps_capability) == 5, "csn_mobile_station_classmark_2.ps_capability");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, ss_screen_indicator) == 6, "csn_mobile_station_classmark_2.ss_screen_indicator");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, sm_capability) == 7, "csn_mobile_station_classmark_2.sm_capability");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, vbs) == 8, "csn_mobile_station_classmark_2.vbs");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, vgcs) == 9, "csn_mobile_station_classmark_2.vgcs");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, fc) == 10, "csn_mobile_station_classmark_2.fc");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, cm3) == 11, "csn_mobile_station_classmark_2.cm3");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, lcsva_cap) == 12, "csn_mobile_station_classmark_2.lcsva_cap");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, ucs2) == 13, "csn_mobile_station_classmark_2.ucs2");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, solsa) == 14, "csn_mobile_station_classmark_2.solsa");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, cmsp) == 15, "csn_mobile_station_classmark_2.cmsp");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, a5_3) == 16, "csn_mobile_station_classmark_2.a5_3");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_station_classmark_2, a5_2) == 17, "csn_mobile_station_classmark_2.a5_2");
#endif

struct csn_mobile_identity {
    uint8_t length;
    uint8_t identity_digit;
    uint8_t odd_even;
    uint8_t type_of_identity;
    uint16_t identity_rest_bit_count;
    uint8_t* identity_rest_bits;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mobile_identity) == 12, "csn_mobile_identity size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_identity, length) == 0, "csn_mobile_identity.length");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_identity, identity_digit) == 1, "csn_mobile_identity.identity_digit");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_identity, odd_even) == 2, "csn_mobile_identity.odd_even");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_identity, type_of_identity) == 3, "csn_mobile_identity.type_of_identity");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_identity, identity_rest_bit_count) == 4, "csn_mobile_identity.identity_rest_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_mobile_identity, identity_rest_bits) == 8, "csn_mobile_identity.identity_rest_bits");
#endif

/* PAGING RESPONSE: structure_id 18066, result of 40 octets */
struct csn_paging_response {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t ciphering_key_sequence_number;
    struct csn_mobile_station_classmark_2 classmark_2;
    struct csn_mobile_identity mobile_identity;
    uint8_t additional_update_iei;
    uint8_t additional_update_parameters;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_paging_response) == 40, "csn_paging_response size");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_response, skip_indicator) == 0, "csn_paging_response.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_response, protocol_discriminator) == 1, "csn_paging_response.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_response, message_type) == 2, "csn_paging_response.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_response, ciphering_key_sequence_number) == 3, "csn_paging_response.ciphering_key_sequence_number");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_response, classmark_2) == 4, "csn_paging_response.classmark_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_response, mobile_identity) == 24, "csn_paging_response.mobile_identity");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_response, additional_update_iei) == 36, "csn_paging_response.additional_update_iei");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_response, additional_update_parameters) == 37, "csn_paging_response.additional_update_parameters");
#endif

struct csn_unsigned_char {
    uint8_t rxlev;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_unsigned_char) == 1, "csn_unsigned_char size");
KSV_LAYOUT_CHECK(offsetof(struct csn_unsigned_char, rxlev) == 0, "csn_unsigned_char.rxlev");
#endif

/* EXTENDED MEASUREMENT REPORT: structure_id 18088, result of 26 octets */
struct csn_extended_measurement_report {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t sc_used;
    uint8_t dtx_used;
    struct csn_unsigned_char rxlev_carrier[21];
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_extended_measurement_report) == 26, "csn_extended_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct csn_extended_measurement_report, skip_indicator) == 0, "csn_extended_measurement_report.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct csn_extended_measurement_report, protocol_discriminator) == 1, "csn_extended_measurement_report.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct csn_extended_measurement_report, message_type) == 2, "csn_extended_measurement_report.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_extended_measurement_report, sc_used) == 3, "csn_extended_measurement_report.sc_used");
KSV_LAYOUT_CHECK(offsetof(struct csn_extended_measurement_report, dtx_used) == 4, "csn_extended_measurement_report.dtx_used");
KSV_LAYOUT_CHECK(offsetof(struct csn_extended_measurement_report, rxlev_carrier) == 5, "csn_extended_measurement_report.rxlev_carrier");
#endif

struct csn_ncell_report {
    uint8_t rxlev_ncell;
    uint8_t bcch_freq_ncell;
    uint8_t bsic_ncell;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_ncell_report) == 3, "csn_ncell_report size");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncell_report, rxlev_ncell) == 0, "csn_ncell_report.rxlev_ncell");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncell_report, bcch_freq_ncell) == 1, "csn_ncell_report.bcch_freq_ncell");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncell_report, bsic_ncell) == 2, "csn_ncell_report.bsic_ncell");
#endif

/* MEASUREMENT REPORT: structure_id 18089, result of 30 octets */
struct csn_measurement_report {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t ba_used;
    uint8_t dtx_used;
    uint8_t rxlev_full_serving_cell;
    uint8_t n3g_ba_used;
    uint8_t meas_valid;
    uint8_t rxlev_sub_serving_cell;
    uint8_t rxqual_full_serving_cell;
    uint8_t rxqual_sub_serving_cell;
    uint8_t no_ncell_m;
    struct csn_ncell_report ncell[6];
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_measurement_report) == 30, "csn_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_report, skip_indicator) == 0, "csn_measurement_report.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_report, protocol_discriminator) == 1, "csn_measurement_report.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_report, message_type) == 2, "csn_measurement_report.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_report, ba_used) == 3, "csn_measurement_report.ba_used");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_report, dtx_used) == 4, "csn_measurement_report.dtx_used");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_report, rxlev_full_serving_cell) == 5, "csn_measurement_report.rxlev_full_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_report, n3g_ba_used) == 6, "csn_measurement_report.n3g_ba_used");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_report, meas_valid) == 7, "csn_measurement_report.meas_valid");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_report, rxlev_sub_serving_cell) == 8, "csn_measurement_report.rxlev_sub_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_report, rxqual_full_serving_cell) == 9, "csn_measurement_report.rxqual_full_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_report, rxqual_sub_serving_cell) == 10, "csn_measurement_report.rxqual_sub_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_report, no_ncell_m) == 11, "csn_measurement_report.no_ncell_m");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_report, ncell) == 12, "csn_measurement_report.ncell");
#endif

struct csn_rtd6_list {
    uint16_t rtd_count;
    uint8_t* rtd_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_rtd6_list) == 8, "csn_rtd6_list size");
KSV_LAYOUT_CHECK(offsetof(struct csn_rtd6_list, rtd_count) == 0, "csn_rtd6_list.rtd_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_rtd6_list, rtd_items) == 4, "csn_rtd6_list.rtd_items");
#endif

struct csn_rtd6_description {
    uint32_t ba_index_start_rtd_present;
    uint8_t ba_index_start_rtd;
    struct csn_rtd6_list rtd_struct;
    uint16_t more_count;
    struct csn_rtd6_list* more_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_rtd6_description) == 24, "csn_rtd6_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_rtd6_description, ba_index_start_rtd_present) == 0, "csn_rtd6_description.ba_index_start_rtd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_rtd6_description, ba_index_start_rtd) == 4, "csn_rtd6_description.ba_index_start_rtd");
KSV_LAYOUT_CHECK(offsetof(struct csn_rtd6_description, rtd_struct) == 8, "csn_rtd6_description.rtd_struct");
KSV_LAYOUT_CHECK(offsetof(struct csn_rtd6_description, more_count) == 16, "csn_rtd6_description.more_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_rtd6_description, more_items) == 20, "csn_rtd6_description.more_items");
#endif

struct csn_rtd12_list {
    uint16_t rtd_count;
    uint16_t* rtd_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_rtd12_list) == 8, "csn_rtd12_list size");
KSV_LAYOUT_CHECK(offsetof(struct csn_rtd12_list, rtd_count) == 0, "csn_rtd12_list.rtd_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_rtd12_list, rtd_items) == 4, "csn_rtd12_list.rtd_items");
#endif

struct csn_rtd12_description {
    uint32_t ba_index_start_rtd_present;
    uint8_t ba_index_start_rtd;
    struct csn_rtd12_list rtd_struct;
    uint16_t more_count;
    struct csn_rtd12_list* more_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_rtd12_description) == 24, "csn_rtd12_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_rtd12_description, ba_index_start_rtd_present) == 0, "csn_rtd12_description.ba_index_start_rtd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_rtd12_description, ba_index_start_rtd) == 4, "csn_rtd12_description.ba_index_start_rtd");
KSV_LAYOUT_CHECK(offsetof(struct csn_rtd12_description, rtd_struct) == 8, "csn_rtd12_description.rtd_struct");
KSV_LAYOUT_CHECK(offsetof(struct csn_rtd12_description, more_count) == 16, "csn_rtd12_description.more_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_rtd12_description, more_items) == 20, "csn_rtd12_description.more_items");
#endif

struct csn_mi_real_time_difference_description {
    uint32_t rtd6_present;
    struct csn_rtd6_description rtd6;
    uint32_t rtd12_present;
    struct csn_rtd12_description rtd12;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mi_real_time_difference_description) == 56, "csn_mi_real_time_difference_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_real_time_difference_description, rtd6_present) == 0, "csn_mi_real_time_difference_description.rtd6_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_real_time_difference_description, rtd6) == 4, "csn_mi_real_time_difference_description.rtd6");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_real_time_difference_description, rtd12_present) == 28, "csn_mi_real_time_difference_description.rtd12_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_real_time_difference_description, rtd12) == 32, "csn_mi_real_time_difference_description.rtd12");
#endif

struct csn_remaining_bsic {
    uint8_t frequency_scrolling;
    uint8_t bsic;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_remaining_bsic) == 2, "csn_remaining_bsic size");
KSV_LAYOUT_CHECK(offsetof(struct csn_remaining_bsic, frequency_scrolling) == 0, "csn_remaining_bsic.frequency_scrolling");
KSV_LAYOUT_CHECK(offsetof(struct csn_remaining_bsic, bsic) == 1, "csn_remaining_bsic.bsic");
#endif

struct csn_bsic_description {
    uint32_t ba_index_start_bsic_present;
    uint8_t ba_index_start_bsic;
    uint8_t bsic;
    uint8_t number_remaining_bsic;
    uint16_t remaining_count;
    struct csn_remaining_bsic* remaining_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_bsic_description) == 16, "csn_bsic_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_bsic_description, ba_index_start_bsic_present) == 0, "csn_bsic_description.ba_index_start_bsic_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_bsic_description, ba_index_start_bsic) == 4, "csn_bsic_description.ba_index_start_bsic");
KSV_LAYOUT_CHECK(offsetof(struct csn_bsic_description, bsic) == 5, "csn_bsic_description.bsic");
KSV_LAYOUT_CHECK(offsetof(struct csn_bsic_description, number_remaining_bsic) == 6, "csn_bsic_description.number_remaining_bsic");
KSV_LAYOUT_CHECK(offsetof(struct csn_bsic_description, remaining_count) == 8, "csn_bsic_description.remaining_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_bsic_description, remaining_items) == 12, "csn_bsic_description.remaining_items");
#endif

struct csn_gprs_rep_priority_description {
    uint8_t number_cells;
    uint16_t rep_priority_count;
    uint8_t* rep_priority_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gprs_rep_priority_description) == 8, "csn_gprs_rep_priority_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_rep_priority_description, number_cells) == 0, "csn_gprs_rep_priority_description.number_cells");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_rep_priority_description, rep_priority_count) == 2, "csn_gprs_rep_priority_description.rep_priority_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_rep_priority_description, rep_priority_items) == 4, "csn_gprs_rep_priority_description.rep_priority_items");
#endif

struct csn_reporting_offset_threshold {
    uint8_t reporting_offset;
    uint8_t reporting_threshold;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_reporting_offset_threshold) == 2, "csn_reporting_offset_threshold size");
KSV_LAYOUT_CHECK(offsetof(struct csn_reporting_offset_threshold, reporting_offset) == 0, "csn_reporting_offset_threshold.reporting_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_reporting_offset_threshold, reporting_threshold) == 1, "csn_reporting_offset_threshold.reporting_threshold");
#endif

struct csn_band_reporting {
    uint32_t n900_present;
    struct csn_reporting_offset_threshold n900;
    uint32_t n1800_present;
    struct csn_reporting_offset_threshold n1800;
    uint32_t n400_present;
    struct csn_reporting_offset_threshold n400;
    uint32_t n1900_present;
    struct csn_reporting_offset_threshold n1900;
    uint32_t n850_present;
    struct csn_reporting_offset_threshold n850;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_band_reporting) == 40, "csn_band_reporting size");
KSV_LAYOUT_CHECK(offsetof(struct csn_band_reporting, n900_present) == 0, "csn_band_reporting.n900_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_band_reporting, n900) == 4, "csn_band_reporting.n900");
KSV_LAYOUT_CHECK(offsetof(struct csn_band_reporting, n1800_present) == 8, "csn_band_reporting.n1800_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_band_reporting, n1800) == 12, "csn_band_reporting.n1800");
KSV_LAYOUT_CHECK(offsetof(struct csn_band_reporting, n400_present) == 16, "csn_band_reporting.n400_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_band_reporting, n400) == 20, "csn_band_reporting.n400");
KSV_LAYOUT_CHECK(offsetof(struct csn_band_reporting, n1900_present) == 24, "csn_band_reporting.n1900_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_band_reporting, n1900) == 28, "csn_band_reporting.n1900");
KSV_LAYOUT_CHECK(offsetof(struct csn_band_reporting, n850_present) == 32, "csn_band_reporting.n850_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_band_reporting, n850) == 36, "csn_band_reporting.n850");
#endif

struct csn_gprs_measurement_parameters {
    uint32_t multiband_reporting_present;
    uint8_t multiband_reporting;
    uint32_t serving_band_reporting_present;
    uint8_t serving_band_reporting;
    uint8_t scale_ord;
    struct csn_band_reporting bands;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gprs_measurement_parameters) == 56, "csn_gprs_measurement_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_measurement_parameters, multiband_reporting_present) == 0, "csn_gprs_measurement_parameters.multiband_reporting_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_measurement_parameters, multiband_reporting) == 4, "csn_gprs_measurement_parameters.multiband_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_measurement_parameters, serving_band_reporting_present) == 8, "csn_gprs_measurement_parameters.serving_band_reporting_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_measurement_parameters, serving_band_reporting) == 12, "csn_gprs_measurement_parameters.serving_band_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_measurement_parameters, scale_ord) == 13, "csn_gprs_measurement_parameters.scale_ord");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_measurement_parameters, bands) == 16, "csn_gprs_measurement_parameters.bands");
#endif

struct csn_utran_fdd_neighbour_cells {
    uint16_t fdd_arfcn;
    uint8_t fdd_indic0;
    uint8_t nr_of_fdd_cells;
    uint16_t fdd_cell_information_bit_count;
    uint8_t* fdd_cell_information_bits;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_utran_fdd_neighbour_cells) == 12, "csn_utran_fdd_neighbour_cells size");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_fdd_neighbour_cells, fdd_arfcn) == 0, "csn_utran_fdd_neighbour_cells.fdd_arfcn");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_fdd_neighbour_cells, fdd_indic0) == 2, "csn_utran_fdd_neighbour_cells.fdd_indic0");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_fdd_neighbour_cells, nr_of_fdd_cells) == 3, "csn_utran_fdd_neighbour_cells.nr_of_fdd_cells");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_fdd_neighbour_cells, fdd_cell_information_bit_count) == 4, "csn_utran_fdd_neighbour_cells.fdd_cell_information_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_fdd_neighbour_cells, fdd_cell_information_bits) == 8, "csn_utran_fdd_neighbour_cells.fdd_cell_information_bits");
#endif

struct csn_utran_fdd_description {
    uint32_t bandwidth_fdd_present;
    uint8_t bandwidth_fdd;
    uint16_t repeated_utran_fdd_neighbour_cells_count;
    struct csn_utran_fdd_neighbour_cells* repeated_utran_fdd_neighbour_cells_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_utran_fdd_description) == 12, "csn_utran_fdd_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_fdd_description, bandwidth_fdd_present) == 0, "csn_utran_fdd_description.bandwidth_fdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_fdd_description, bandwidth_fdd) == 4, "csn_utran_fdd_description.bandwidth_fdd");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_fdd_description, repeated_utran_fdd_neighbour_cells_count) == 6, "csn_utran_fdd_description.repeated_utran_fdd_neighbour_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_fdd_description, repeated_utran_fdd_neighbour_cells_items) == 8, "csn_utran_fdd_description.repeated_utran_fdd_neighbour_cells_items");
#endif

struct csn_utran_tdd_neighbour_cells {
    uint8_t tdd_indic0;
    uint16_t tdd_arfcn;
    uint8_t nr_of_tdd_cells;
    uint16_t tdd_cell_information_bit_count;
    uint8_t* tdd_cell_information_bits;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_utran_tdd_neighbour_cells) == 12, "csn_utran_tdd_neighbour_cells size");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_neighbour_cells, tdd_indic0) == 0, "csn_utran_tdd_neighbour_cells.tdd_indic0");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_neighbour_cells, tdd_arfcn) == 2, "csn_utran_tdd_neighbour_cells.tdd_arfcn");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_neighbour_cells, nr_of_tdd_cells) == 4, "csn_utran_tdd_neighbour_cells.nr_of_tdd_cells");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_neighbour_cells, tdd_cell_information_bit_count) == 6, "csn_utran_tdd_neighbour_cells.tdd_cell_information_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_neighbour_cells, tdd_cell_information_bits) == 8, "csn_utran_tdd_neighbour_cells.tdd_cell_information_bits");
#endif

struct csn_utran_tdd_description {
    uint32_t bandwidth_tdd_present;
    uint8_t bandwidth_tdd;
    uint16_t repeated_utran_tdd_neighbour_cells_count;
    struct csn_utran_tdd_neighbour_cells* repeated_utran_tdd_neighbour_cells_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_utran_tdd_description) == 12, "csn_utran_tdd_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_description, bandwidth_tdd_present) == 0, "csn_utran_tdd_description.bandwidth_tdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_description, bandwidth_tdd) == 4, "csn_utran_tdd_description.bandwidth_tdd");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_description, repeated_utran_tdd_neighbour_cells_count) == 6, "csn_utran_tdd_description.repeated_utran_tdd_neighbour_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_description, repeated_utran_tdd_neighbour_cells_items) == 8, "csn_utran_tdd_description.repeated_utran_tdd_neighbour_cells_items");
#endif

struct csn_cdma2000_td {
    uint8_t td_mode;
    uint8_t td_power_level;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cdma2000_td) == 2, "csn_cdma2000_td size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_td, td_mode) == 0, "csn_cdma2000_td.td_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_td, td_power_level) == 1, "csn_cdma2000_td.td_power_level");
#endif

struct csn_cdma2000_aux_pilot {
    uint8_t qof;
    uint8_t walsh_len_a;
    uint16_t aux_pilot_walsh_bit_count;
    uint8_t* aux_pilot_walsh_bits;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cdma2000_aux_pilot) == 8, "csn_cdma2000_aux_pilot size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_aux_pilot, qof) == 0, "csn_cdma2000_aux_pilot.qof");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_aux_pilot, walsh_len_a) == 1, "csn_cdma2000_aux_pilot.walsh_len_a");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_aux_pilot, aux_pilot_walsh_bit_count) == 2, "csn_cdma2000_aux_pilot.aux_pilot_walsh_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_aux_pilot, aux_pilot_walsh_bits) == 4, "csn_cdma2000_aux_pilot.aux_pilot_walsh_bits");
#endif

struct csn_cdma2000_aux_td {
    uint8_t qof;
    uint8_t walsh_len_b;
    uint16_t aux_td_walsh_bit_count;
    uint8_t* aux_td_walsh_bits;
    uint8_t aux_td_power_level;
    uint8_t td_mode;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cdma2000_aux_td) == 12, "csn_cdma2000_aux_td size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_aux_td, qof) == 0, "csn_cdma2000_aux_td.qof");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_aux_td, walsh_len_b) == 1, "csn_cdma2000_aux_td.walsh_len_b");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_aux_td, aux_td_walsh_bit_count) == 2, "csn_cdma2000_aux_td.aux_td_walsh_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_aux_td, aux_td_walsh_bits) == 4, "csn_cdma2000_aux_td.aux_td_walsh_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_aux_td, aux_td_power_level) == 8, "csn_cdma2000_aux_td.aux_td_power_level");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_aux_td, td_mode) == 9, "csn_cdma2000_aux_td.td_mode");
#endif

struct csn_cdma2000_sr3_pilot {
    uint8_t sr3_prim_pilot;
    uint8_t sr3_pilot_power1;
    uint8_t sr3_pilot_power2;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cdma2000_sr3_pilot) == 3, "csn_cdma2000_sr3_pilot size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_pilot, sr3_prim_pilot) == 0, "csn_cdma2000_sr3_pilot.sr3_prim_pilot");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_pilot, sr3_pilot_power1) == 1, "csn_cdma2000_sr3_pilot.sr3_pilot_power1");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_pilot, sr3_pilot_power2) == 2, "csn_cdma2000_sr3_pilot.sr3_pilot_power2");
#endif

struct csn_cdma2000_sr3_aux_walsh1 {
    uint8_t qof1;
    uint8_t walsh_length1;
    uint16_t aux_pilot_walsh1_bit_count;
    uint8_t* aux_pilot_walsh1_bits;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cdma2000_sr3_aux_walsh1) == 8, "csn_cdma2000_sr3_aux_walsh1 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux_walsh1, qof1) == 0, "csn_cdma2000_sr3_aux_walsh1.qof1");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux_walsh1, walsh_length1) == 1, "csn_cdma2000_sr3_aux_walsh1.walsh_length1");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux_walsh1, aux_pilot_walsh1_bit_count) == 2, "csn_cdma2000_sr3_aux_walsh1.aux_pilot_walsh1_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux_walsh1, aux_pilot_walsh1_bits) == 4, "csn_cdma2000_sr3_aux_walsh1.aux_pilot_walsh1_bits");
#endif

struct csn_cdma2000_sr3_aux_walsh2 {
    uint8_t qof2;
    uint8_t walsh_length2;
    uint16_t aux_pilot_walsh2_bit_count;
    uint8_t* aux_pilot_walsh2_bits;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cdma2000_sr3_aux_walsh2) == 8, "csn_cdma2000_sr3_aux_walsh2 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux_walsh2, qof2) == 0, "csn_cdma2000_sr3_aux_walsh2.qof2");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux_walsh2, walsh_length2) == 1, "csn_cdma2000_sr3_aux_walsh2.walsh_length2");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux_walsh2, aux_pilot_walsh2_bit_count) == 2, "csn_cdma2000_sr3_aux_walsh2.aux_pilot_walsh2_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux_walsh2, aux_pilot_walsh2_bits) == 4, "csn_cdma2000_sr3_aux_walsh2.aux_pilot_walsh2_bits");
#endif

struct csn_cdma2000_sr3_aux {
    uint8_t sr3_prim_pilot;
    uint8_t sr3_pilot_power1;
    uint8_t sr3_pilot_power2;
    uint8_t qof;
    uint8_t walsh_len_c;
    uint16_t aux_walsh_len_bit_count;
    uint8_t* aux_walsh_len_bits;
    uint32_t walsh1_present;
    struct csn_cdma2000_sr3_aux_walsh1 walsh1;
    uint32_t walsh2_present;
    struct csn_cdma2000_sr3_aux_walsh2 walsh2;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cdma2000_sr3_aux) == 36, "csn_cdma2000_sr3_aux size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux, sr3_prim_pilot) == 0, "csn_cdma2000_sr3_aux.sr3_prim_pilot");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux, sr3_pilot_power1) == 1, "csn_cdma2000_sr3_aux.sr3_pilot_power1");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux, sr3_pilot_power2) == 2, "csn_cdma2000_sr3_aux.sr3_pilot_power2");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux, qof) == 3, "csn_cdma2000_sr3_aux.qof");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux, walsh_len_c) == 4, "csn_cdma2000_sr3_aux.walsh_len_c");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux, aux_walsh_len_bit_count) == 6, "csn_cdma2000_sr3_aux.aux_walsh_len_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux, aux_walsh_len_bits) == 8, "csn_cdma2000_sr3_aux.aux_walsh_len_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux, walsh1_present) == 12, "csn_cdma2000_sr3_aux.walsh1_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux, walsh1) == 16, "csn_cdma2000_sr3_aux.walsh1");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux, walsh2_present) == 24, "csn_cdma2000_sr3_aux.walsh2_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_sr3_aux, walsh2) == 28, "csn_cdma2000_sr3_aux.walsh2");
#endif

struct csn_cdma2000_pilot_info {
    uint32_t pilot_info;
    union {
        struct csn_cdma2000_td td;
        struct csn_cdma2000_aux_pilot aux_pilot;
        struct csn_cdma2000_aux_td aux_td;
        struct csn_cdma2000_sr3_pilot sr3_pilot;
        struct csn_cdma2000_sr3_aux sr3_aux;
    } pilot_info_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cdma2000_pilot_info) == 40, "csn_cdma2000_pilot_info size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_pilot_info, pilot_info) == 0, "csn_cdma2000_pilot_info.pilot_info");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_pilot_info, pilot_info_choice.td) == 4, "csn_cdma2000_pilot_info.pilot_info_choice.td");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_pilot_info, pilot_info_choice.aux_pilot) == 4, "csn_cdma2000_pilot_info.pilot_info_choice.aux_pilot");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_pilot_info, pilot_info_choice.aux_td) == 4, "csn_cdma2000_pilot_info.pilot_info_choice.aux_td");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_pilot_info, pilot_info_choice.sr3_pilot) == 4, "csn_cdma2000_pilot_info.pilot_info_choice.sr3_pilot");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_pilot_info, pilot_info_choice.sr3_aux) == 4, "csn_cdma2000_pilot_info.pilot_info_choice.sr3_aux");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_pilot_info, pilot_info_choice) == 4, "csn_cdma2000_pilot_info.pilot_info_choice");
#endif

struct csn_cdma2000_cell {
    uint16_t pilot_pn_offset;
    uint32_t pilot_info_present;
    struct csn_cdma2000_pilot_info pilot_info;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cdma2000_cell) == 48, "csn_cdma2000_cell size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_cell, pilot_pn_offset) == 0, "csn_cdma2000_cell.pilot_pn_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_cell, pilot_info_present) == 4, "csn_cdma2000_cell.pilot_info_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_cell, pilot_info) == 8, "csn_cdma2000_cell.pilot_info");
#endif

struct csn_cdma2000_description {
    uint8_t cdma2000_frequency_band;
    uint16_t cdma2000_frequency;
    uint8_t number_cdma2000_cells;
    uint16_t cells_count;
    struct csn_cdma2000_cell* cells_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cdma2000_description) == 12, "csn_cdma2000_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_description, cdma2000_frequency_band) == 0, "csn_cdma2000_description.cdma2000_frequency_band");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_description, cdma2000_frequency) == 2, "csn_cdma2000_description.cdma2000_frequency");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_description, number_cdma2000_cells) == 4, "csn_cdma2000_description.number_cdma2000_cells");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_description, cells_count) == 6, "csn_cdma2000_description.cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_cdma2000_description, cells_items) == 8, "csn_cdma2000_description.cells_items");
#endif

struct csn_mi_neighbour_cell_description_3g {
    uint32_t n3g_wait_present;
    uint8_t n3g_wait;
    uint32_t index_start_3g_present;
    uint8_t index_start_3g;
    uint32_t absolute_index_start_emr_present;
    uint8_t absolute_index_start_emr;
    uint32_t utran_fdd_present;
    struct csn_utran_fdd_description utran_fdd_description;
    uint32_t utran_tdd_present;
    struct csn_utran_tdd_description utran_tdd_description;
    uint32_t cdma2000_present;
    struct csn_cdma2000_description cdma2000_description;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mi_neighbour_cell_description_3g) == 72, "csn_mi_neighbour_cell_description_3g size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_neighbour_cell_description_3g, n3g_wait_present) == 0, "csn_mi_neighbour_cell_description_3g.n3g_wait_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_neighbour_cell_description_3g, n3g_wait) == 4, "csn_mi_neighbour_cell_description_3g.n3g_wait");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_neighbour_cell_description_3g, index_start_3g_present) == 8, "csn_mi_neighbour_cell_description_3g.index_start_3g_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_neighbour_cell_description_3g, index_start_3g) == 12, "csn_mi_neighbour_cell_description_3g.index_start_3g");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_neighbour_cell_description_3g, absolute_index_start_emr_present) == 16, "csn_mi_neighbour_cell_description_3g.absolute_index_start_emr_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_neighbour_cell_description_3g, absolute_index_start_emr) == 20, "csn_mi_neighbour_cell_description_3g.absolute_index_start_emr");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_neighbour_cell_description_3g, utran_fdd_present) == 24, "csn_mi_neighbour_cell_description_3g.utran_fdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_neighbour_cell_description_3g, utran_fdd_description) == 28, "csn_mi_neighbour_cell_description_3g.utran_fdd_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_neighbour_cell_description_3g, utran_tdd_present) == 40, "csn_mi_neighbour_cell_description_3g.utran_tdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_neighbour_cell_description_3g, utran_tdd_description) == 44, "csn_mi_neighbour_cell_description_3g.utran_tdd_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_neighbour_cell_description_3g, cdma2000_present) == 56, "csn_mi_neighbour_cell_description_3g.cdma2000_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_neighbour_cell_description_3g, cdma2000_description) == 60, "csn_mi_neighbour_cell_description_3g.cdma2000_description");
#endif

struct csn_mi_measurement_parameters_3g {
    uint8_t qsearch_c;
    uint8_t ignore;
    uint8_t fdd_rep_quant;
    uint32_t fdd_multirat_reporting_present;
    uint8_t fdd_multirat_reporting;
    uint32_t fdd_offset_present;
    struct csn_reporting_offset_threshold fdd_offset;
    uint32_t tdd_multirat_reporting_present;
    uint8_t tdd_multirat_reporting;
    uint32_t tdd_offset_present;
    struct csn_reporting_offset_threshold tdd_offset;
    uint32_t cdma2000_multirat_reporting_present;
    uint8_t cdma2000_multirat_reporting;
    uint32_t cdma2000_offset_present;
    struct csn_reporting_offset_threshold cdma2000_offset;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mi_measurement_parameters_3g) == 52, "csn_mi_measurement_parameters_3g size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, qsearch_c) == 0, "csn_mi_measurement_parameters_3g.qsearch_c");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, ignore) == 1, "csn_mi_measurement_parameters_3g.ignore");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, fdd_rep_quant) == 2, "csn_mi_measurement_parameters_3g.fdd_rep_quant");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, fdd_multirat_reporting_present) == 4, "csn_mi_measurement_parameters_3g.fdd_multirat_reporting_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, fdd_multirat_reporting) == 8, "csn_mi_measurement_parameters_3g.fdd_multirat_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, fdd_offset_present) == 12, "csn_mi_measurement_parameters_3g.fdd_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, fdd_offset) == 16, "csn_mi_measurement_parameters_3g.fdd_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, tdd_multirat_reporting_present) == 20, "csn_mi_measurement_parameters_3g.tdd_multirat_reporting_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, tdd_multirat_reporting) == 24, "csn_mi_measurement_parameters_3g.tdd_multirat_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, tdd_offset_present) == 28, "csn_mi_measurement_parameters_3g.tdd_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, tdd_offset) == 32, "csn_mi_measurement_parameters_3g.tdd_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, cdma2000_multirat_reporting_present) == 36, "csn_mi_measurement_parameters_3g.cdma2000_multirat_reporting_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, cdma2000_multirat_reporting) == 40, "csn_mi_measurement_parameters_3g.cdma2000_multirat_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, cdma2000_offset_present) == 44, "csn_mi_measurement_parameters_3g.cdma2000_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_measurement_parameters_3g, cdma2000_offset) == 48, "csn_mi_measurement_parameters_3g.cdma2000_offset");
#endif

struct csn_gprs_3g_additional_measurement_parameters_2 {
    uint32_t fdd_reporting_threshold_2_present;
    uint8_t fdd_reporting_threshold_2;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gprs_3g_additional_measurement_parameters_2) == 8, "csn_gprs_3g_additional_measurement_parameters_2 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_3g_additional_measurement_parameters_2, fdd_reporting_threshold_2_present) == 0, "csn_gprs_3g_additional_measurement_parameters_2.fdd_reporting_threshold_2_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_3g_additional_measurement_parameters_2, fdd_reporting_threshold_2) == 4, "csn_gprs_3g_additional_measurement_parameters_2.fdd_reporting_threshold_2");
#endif

struct csn_mi_band_reporting {
    uint32_t present;
    struct csn_reporting_offset_threshold reporting;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mi_band_reporting) == 8, "csn_mi_band_reporting size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_band_reporting, present) == 0, "csn_mi_band_reporting.present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_band_reporting, reporting) == 4, "csn_mi_band_reporting.reporting");
#endif

struct csn_repeated_utran_measurement_control {
    uint16_t utran_frequency_index_count;
    uint8_t* utran_frequency_index_items;
    uint8_t measurement_control_utran;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_repeated_utran_measurement_control) == 12, "csn_repeated_utran_measurement_control size");
KSV_LAYOUT_CHECK(offsetof(struct csn_repeated_utran_measurement_control, utran_frequency_index_count) == 0, "csn_repeated_utran_measurement_control.utran_frequency_index_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_repeated_utran_measurement_control, utran_frequency_index_items) == 4, "csn_repeated_utran_measurement_control.utran_frequency_index_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_repeated_utran_measurement_control, measurement_control_utran) == 8, "csn_repeated_utran_measurement_control.measurement_control_utran");
#endif

struct csn_utran_measurement_control {
    uint32_t default_present;
    uint8_t default_measurement_control_utran;
    uint16_t repeated_count;
    struct csn_repeated_utran_measurement_control* repeated_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_utran_measurement_control) == 12, "csn_utran_measurement_control size");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_measurement_control, default_present) == 0, "csn_utran_measurement_control.default_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_measurement_control, default_measurement_control_utran) == 4, "csn_utran_measurement_control.default_measurement_control_utran");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_measurement_control, repeated_count) == 6, "csn_utran_measurement_control.repeated_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_measurement_control, repeated_items) == 8, "csn_utran_measurement_control.repeated_items");
#endif

struct csn_supplementary_parameters_3g {
    uint8_t utran_start;
    uint8_t utran_stop;
    uint32_t measurement_control_present;
    struct csn_utran_measurement_control measurement_control;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_supplementary_parameters_3g) == 20, "csn_supplementary_parameters_3g size");
KSV_LAYOUT_CHECK(offsetof(struct csn_supplementary_parameters_3g, utran_start) == 0, "csn_supplementary_parameters_3g.utran_start");
KSV_LAYOUT_CHECK(offsetof(struct csn_supplementary_parameters_3g, utran_stop) == 1, "csn_supplementary_parameters_3g.utran_stop");
KSV_LAYOUT_CHECK(offsetof(struct csn_supplementary_parameters_3g, measurement_control_present) == 4, "csn_supplementary_parameters_3g.measurement_control_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_supplementary_parameters_3g, measurement_control) == 8, "csn_supplementary_parameters_3g.measurement_control");
#endif

struct csn_e_utran_reporting_threshold {
    uint8_t reporting_threshold;
    uint32_t reporting_threshold_2_present;
    uint8_t reporting_threshold_2;
    uint32_t reporting_offset_present;
    uint8_t reporting_offset;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_e_utran_reporting_threshold) == 20, "csn_e_utran_reporting_threshold size");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_reporting_threshold, reporting_threshold) == 0, "csn_e_utran_reporting_threshold.reporting_threshold");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_reporting_threshold, reporting_threshold_2_present) == 4, "csn_e_utran_reporting_threshold.reporting_threshold_2_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_reporting_threshold, reporting_threshold_2) == 8, "csn_e_utran_reporting_threshold.reporting_threshold_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_reporting_threshold, reporting_offset_present) == 12, "csn_e_utran_reporting_threshold.reporting_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_reporting_threshold, reporting_offset) == 16, "csn_e_utran_reporting_threshold.reporting_offset");
#endif

struct csn_e_utran_reporting_6_bit {
    uint32_t fdd_present;
    struct csn_e_utran_reporting_threshold fdd;
    uint32_t tdd_present;
    struct csn_e_utran_reporting_threshold tdd;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_e_utran_reporting_6_bit) == 48, "csn_e_utran_reporting_6_bit size");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_reporting_6_bit, fdd_present) == 0, "csn_e_utran_reporting_6_bit.fdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_reporting_6_bit, fdd) == 4, "csn_e_utran_reporting_6_bit.fdd");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_reporting_6_bit, tdd_present) == 24, "csn_e_utran_reporting_6_bit.tdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_reporting_6_bit, tdd) == 28, "csn_e_utran_reporting_6_bit.tdd");
#endif

struct csn_e_utran_measurement_report_offset {
    uint8_t measurement_report_offset;
    uint32_t reporting_threshold_2_present;
    uint8_t reporting_threshold_2;
    uint32_t reporting_offset_present;
    uint8_t reporting_offset;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_e_utran_measurement_report_offset) == 20, "csn_e_utran_measurement_report_offset size");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_report_offset, measurement_report_offset) == 0, "csn_e_utran_measurement_report_offset.measurement_report_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_report_offset, reporting_threshold_2_present) == 4, "csn_e_utran_measurement_report_offset.reporting_threshold_2_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_report_offset, reporting_threshold_2) == 8, "csn_e_utran_measurement_report_offset.reporting_threshold_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_report_offset, reporting_offset_present) == 12, "csn_e_utran_measurement_report_offset.reporting_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_report_offset, reporting_offset) == 16, "csn_e_utran_measurement_report_offset.reporting_offset");
#endif

struct csn_e_utran_reporting_3_bit {
    uint32_t fdd_present;
    struct csn_e_utran_measurement_report_offset fdd;
    uint32_t tdd_present;
    struct csn_e_utran_measurement_report_offset tdd;
    uint8_t reporting_granularity;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_e_utran_reporting_3_bit) == 52, "csn_e_utran_reporting_3_bit size");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_reporting_3_bit, fdd_present) == 0, "csn_e_utran_reporting_3_bit.fdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_reporting_3_bit, fdd) == 4, "csn_e_utran_reporting_3_bit.fdd");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_reporting_3_bit, tdd_present) == 24, "csn_e_utran_reporting_3_bit.tdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_reporting_3_bit, tdd) == 28, "csn_e_utran_reporting_3_bit.tdd");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_reporting_3_bit, reporting_granularity) == 48, "csn_e_utran_reporting_3_bit.reporting_granularity");
#endif

struct csn_e_utran_measurement_parameters {
    uint8_t qsearch_c_e_utran;
    uint8_t e_utran_rep_quant;
    uint8_t e_utran_multirat_reporting;
    uint32_t reporting;
    union {
        struct csn_e_utran_reporting_6_bit six_bit;
        struct csn_e_utran_reporting_3_bit three_bit;
    } reporting_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_e_utran_measurement_parameters) == 60, "csn_e_utran_measurement_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_parameters, qsearch_c_e_utran) == 0, "csn_e_utran_measurement_parameters.qsearch_c_e_utran");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_parameters, e_utran_rep_quant) == 1, "csn_e_utran_measurement_parameters.e_utran_rep_quant");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_parameters, e_utran_multirat_reporting) == 2, "csn_e_utran_measurement_parameters.e_utran_multirat_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_parameters, reporting) == 4, "csn_e_utran_measurement_parameters.reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_parameters, reporting_choice.six_bit) == 8, "csn_e_utran_measurement_parameters.reporting_choice.six_bit");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_parameters, reporting_choice.three_bit) == 8, "csn_e_utran_measurement_parameters.reporting_choice.three_bit");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_parameters, reporting_choice) == 8, "csn_e_utran_measurement_parameters.reporting_choice");
#endif

struct csn_mi_e_utran_neighbour_cells {
    uint16_t earfcn;
    uint16_t more_earfcns_count;
    uint16_t* more_earfcns_items;
    uint32_t measurement_bandwidth_present;
    uint8_t measurement_bandwidth;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mi_e_utran_neighbour_cells) == 16, "csn_mi_e_utran_neighbour_cells size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_neighbour_cells, earfcn) == 0, "csn_mi_e_utran_neighbour_cells.earfcn");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_neighbour_cells, more_earfcns_count) == 2, "csn_mi_e_utran_neighbour_cells.more_earfcns_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_neighbour_cells, more_earfcns_items) == 4, "csn_mi_e_utran_neighbour_cells.more_earfcns_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_neighbour_cells, measurement_bandwidth_present) == 8, "csn_mi_e_utran_neighbour_cells.measurement_bandwidth_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_neighbour_cells, measurement_bandwidth) == 12, "csn_mi_e_utran_neighbour_cells.measurement_bandwidth");
#endif

struct csn_pcid_pattern {
    uint8_t pcid_pattern_length;
    uint16_t pcid_pattern_bit_count;
    uint8_t* pcid_pattern_bits;
    uint8_t pcid_pattern_sense;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pcid_pattern) == 12, "csn_pcid_pattern size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcid_pattern, pcid_pattern_length) == 0, "csn_pcid_pattern.pcid_pattern_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcid_pattern, pcid_pattern_bit_count) == 2, "csn_pcid_pattern.pcid_pattern_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcid_pattern, pcid_pattern_bits) == 4, "csn_pcid_pattern.pcid_pattern_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcid_pattern, pcid_pattern_sense) == 8, "csn_pcid_pattern.pcid_pattern_sense");
#endif

struct csn_pcid_group {
    uint16_t pcid_count;
    uint16_t* pcid_items;
    uint32_t pcid_bitmap_group_present;
    uint8_t pcid_bitmap_group;
    uint16_t pcid_patterns_count;
    struct csn_pcid_pattern* pcid_patterns_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pcid_group) == 20, "csn_pcid_group size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcid_group, pcid_count) == 0, "csn_pcid_group.pcid_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcid_group, pcid_items) == 4, "csn_pcid_group.pcid_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcid_group, pcid_bitmap_group_present) == 8, "csn_pcid_group.pcid_bitmap_group_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcid_group, pcid_bitmap_group) == 12, "csn_pcid_group.pcid_bitmap_group");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcid_group, pcid_patterns_count) == 14, "csn_pcid_group.pcid_patterns_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcid_group, pcid_patterns_items) == 16, "csn_pcid_group.pcid_patterns_items");
#endif

struct csn_e_utran_not_allowed_cells {
    struct csn_pcid_group not_allowed_cells;
    uint16_t e_utran_frequency_index_count;
    uint8_t* e_utran_frequency_index_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_e_utran_not_allowed_cells) == 28, "csn_e_utran_not_allowed_cells size");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_not_allowed_cells, not_allowed_cells) == 0, "csn_e_utran_not_allowed_cells.not_allowed_cells");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_not_allowed_cells, e_utran_frequency_index_count) == 20, "csn_e_utran_not_allowed_cells.e_utran_frequency_index_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_not_allowed_cells, e_utran_frequency_index_items) == 24, "csn_e_utran_not_allowed_cells.e_utran_frequency_index_items");
#endif

struct csn_repeated_e_utran_measurement_control {
    uint16_t e_utran_frequency_index_count;
    uint8_t* e_utran_frequency_index_items;
    uint8_t measurement_control_e_utran;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_repeated_e_utran_measurement_control) == 12, "csn_repeated_e_utran_measurement_control size");
KSV_LAYOUT_CHECK(offsetof(struct csn_repeated_e_utran_measurement_control, e_utran_frequency_index_count) == 0, "csn_repeated_e_utran_measurement_control.e_utran_frequency_index_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_repeated_e_utran_measurement_control, e_utran_frequency_index_items) == 4, "csn_repeated_e_utran_measurement_control.e_utran_frequency_index_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_repeated_e_utran_measurement_control, measurement_control_e_utran) == 8, "csn_repeated_e_utran_measurement_control.measurement_control_e_utran");
#endif

struct csn_e_utran_measurement_control {
    uint32_t default_present;
    uint8_t default_measurement_control_e_utran;
    uint16_t repeated_count;
    struct csn_repeated_e_utran_measurement_control* repeated_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_e_utran_measurement_control) == 12, "csn_e_utran_measurement_control size");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_control, default_present) == 0, "csn_e_utran_measurement_control.default_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_control, default_measurement_control_e_utran) == 4, "csn_e_utran_measurement_control.default_measurement_control_e_utran");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_control, repeated_count) == 6, "csn_e_utran_measurement_control.repeated_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_control, repeated_items) == 8, "csn_e_utran_measurement_control.repeated_items");
#endif

struct csn_mi_e_utran_parameters {
    uint8_t e_utran_start;
    uint8_t e_utran_stop;
    uint32_t measurement_parameters_present;
    struct csn_e_utran_measurement_parameters measurement_parameters;
    uint16_t repeated_e_utran_neighbour_cells_count;
    struct csn_mi_e_utran_neighbour_cells* repeated_e_utran_neighbour_cells_items;
    uint16_t repeated_e_utran_not_allowed_cells_count;
    struct csn_e_utran_not_allowed_cells* repeated_e_utran_not_allowed_cells_items;
    uint32_t measurement_control_present;
    struct csn_e_utran_measurement_control measurement_control;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mi_e_utran_parameters) == 100, "csn_mi_e_utran_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_parameters, e_utran_start) == 0, "csn_mi_e_utran_parameters.e_utran_start");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_parameters, e_utran_stop) == 1, "csn_mi_e_utran_parameters.e_utran_stop");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_parameters, measurement_parameters_present) == 4, "csn_mi_e_utran_parameters.measurement_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_parameters, measurement_parameters) == 8, "csn_mi_e_utran_parameters.measurement_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_parameters, repeated_e_utran_neighbour_cells_count) == 68, "csn_mi_e_utran_parameters.repeated_e_utran_neighbour_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_parameters, repeated_e_utran_neighbour_cells_items) == 72, "csn_mi_e_utran_parameters.repeated_e_utran_neighbour_cells_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_parameters, repeated_e_utran_not_allowed_cells_count) == 76, "csn_mi_e_utran_parameters.repeated_e_utran_not_allowed_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_parameters, repeated_e_utran_not_allowed_cells_items) == 80, "csn_mi_e_utran_parameters.repeated_e_utran_not_allowed_cells_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_parameters, measurement_control_present) == 84, "csn_mi_e_utran_parameters.measurement_control_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_e_utran_parameters, measurement_control) == 88, "csn_mi_e_utran_parameters.measurement_control");
#endif

struct csn_csg_pci_split {
    struct csn_pcid_group csg_pci_split;
    uint16_t e_utran_frequency_index_count;
    uint8_t* e_utran_frequency_index_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_csg_pci_split) == 28, "csn_csg_pci_split size");
KSV_LAYOUT_CHECK(offsetof(struct csn_csg_pci_split, csg_pci_split) == 0, "csn_csg_pci_split.csg_pci_split");
KSV_LAYOUT_CHECK(offsetof(struct csn_csg_pci_split, e_utran_frequency_index_count) == 20, "csn_csg_pci_split.e_utran_frequency_index_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_csg_pci_split, e_utran_frequency_index_items) == 24, "csn_csg_pci_split.e_utran_frequency_index_items");
#endif

struct csn_mi_additions_rel_8 {
    uint32_t supplementary_3g_present;
    struct csn_supplementary_parameters_3g supplementary_3g;
    uint32_t e_utran_parameters_present;
    struct csn_mi_e_utran_parameters e_utran_parameters;
    uint32_t e_utran_csg_present;
    uint16_t csg_pci_splits_count;
    struct csn_csg_pci_split* csg_pci_splits_items;
    uint32_t additions_rel_9;
    uint16_t rel_9_bit_count;
    uint8_t* rel_9_bits;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mi_additions_rel_8) == 152, "csn_mi_additions_rel_8 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_8, supplementary_3g_present) == 0, "csn_mi_additions_rel_8.supplementary_3g_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_8, supplementary_3g) == 4, "csn_mi_additions_rel_8.supplementary_3g");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_8, e_utran_parameters_present) == 24, "csn_mi_additions_rel_8.e_utran_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_8, e_utran_parameters) == 28, "csn_mi_additions_rel_8.e_utran_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_8, e_utran_csg_present) == 128, "csn_mi_additions_rel_8.e_utran_csg_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_8, csg_pci_splits_count) == 132, "csn_mi_additions_rel_8.csg_pci_splits_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_8, csg_pci_splits_items) == 136, "csn_mi_additions_rel_8.csg_pci_splits_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_8, additions_rel_9) == 140, "csn_mi_additions_rel_8.additions_rel_9");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_8, rel_9_bit_count) == 144, "csn_mi_additions_rel_8.rel_9_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_8, rel_9_bits) == 148, "csn_mi_additions_rel_8.rel_9_bits");
#endif

struct csn_mi_additions_rel_7 {
    struct csn_mi_band_reporting n700;
    struct csn_mi_band_reporting n810;
    uint32_t additions_rel_8;
    struct csn_mi_additions_rel_8* rel_8;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mi_additions_rel_7) == 24, "csn_mi_additions_rel_7 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_7, n700) == 0, "csn_mi_additions_rel_7.n700");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_7, n810) == 8, "csn_mi_additions_rel_7.n810");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_7, additions_rel_8) == 16, "csn_mi_additions_rel_7.additions_rel_8");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_7, rel_8) == 20, "csn_mi_additions_rel_7.rel_8");
#endif

struct csn_mi_additions_rel_5 {
    uint32_t additional_2_present;
    struct csn_gprs_3g_additional_measurement_parameters_2 n3g_additional_measurement_parameters_2;
    uint32_t additions_rel_7;
    struct csn_mi_additions_rel_7 rel_7;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mi_additions_rel_5) == 40, "csn_mi_additions_rel_5 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_5, additional_2_present) == 0, "csn_mi_additions_rel_5.additional_2_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_5, n3g_additional_measurement_parameters_2) == 4, "csn_mi_additions_rel_5.n3g_additional_measurement_parameters_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_5, additions_rel_7) == 12, "csn_mi_additions_rel_5.additions_rel_7");
KSV_LAYOUT_CHECK(offsetof(struct csn_mi_additions_rel_5, rel_7) == 16, "csn_mi_additions_rel_5.rel_7");
#endif

/* MEASUREMENT INFORMATION: structure_id 18090, result of 416 octets */
struct csn_measurement_information {
    uint8_t rr_short_pd;
    uint8_t message_type;
    uint8_t short_layer_2_header;
    uint8_t ba_ind;
    uint8_t n3g_ba_ind;
    uint8_t mp_change_mark;
    uint8_t mi_index;
    uint8_t mi_count;
    uint8_t pwrc;
    uint8_t report_type;
    uint8_t reporting_rate;
    uint8_t invalid_bsic_reporting;
    uint32_t rtd_present;
    struct csn_mi_real_time_difference_description real_time_difference;
    uint32_t bsic_present;
    struct csn_bsic_description bsic_description;
    uint32_t report_priority_present;
    struct csn_gprs_rep_priority_description report_priority;
    uint32_t measurement_parameters_present;
    struct csn_gprs_measurement_parameters measurement_parameters;
    uint32_t extension_present;
    uint8_t extension_length;
    uint32_t neighbour_cells_3g_present;
    struct csn_mi_neighbour_cell_description_3g n3g_neighbour_cells;
    uint32_t measurement_parameters_3g_present;
    struct csn_mi_measurement_parameters_3g n3g_measurement_parameters;
    uint32_t additions_rel_5;
    struct csn_mi_additions_rel_5 rel_5;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_measurement_information) == 348, "csn_measurement_information size");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, rr_short_pd) == 0, "csn_measurement_information.rr_short_pd");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, message_type) == 1, "csn_measurement_information.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, short_layer_2_header) == 2, "csn_measurement_information.short_layer_2_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, ba_ind) == 3, "csn_measurement_information.ba_ind");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, n3g_ba_ind) == 4, "csn_measurement_information.n3g_ba_ind");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, mp_change_mark) == 5, "csn_measurement_information.mp_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, mi_index) == 6, "csn_measurement_information.mi_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, mi_count) == 7, "csn_measurement_information.mi_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, pwrc) == 8, "csn_measurement_information.pwrc");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, report_type) == 9, "csn_measurement_information.report_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, reporting_rate) == 10, "csn_measurement_information.reporting_rate");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, invalid_bsic_reporting) == 11, "csn_measurement_information.invalid_bsic_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, rtd_present) == 12, "csn_measurement_information.rtd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, real_time_difference) == 16, "csn_measurement_information.real_time_difference");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, bsic_present) == 72, "csn_measurement_information.bsic_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, bsic_description) == 76, "csn_measurement_information.bsic_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, report_priority_present) == 92, "csn_measurement_information.report_priority_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, report_priority) == 96, "csn_measurement_information.report_priority");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, measurement_parameters_present) == 104, "csn_measurement_information.measurement_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, measurement_parameters) == 108, "csn_measurement_information.measurement_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, extension_present) == 164, "csn_measurement_information.extension_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, extension_length) == 168, "csn_measurement_information.extension_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, neighbour_cells_3g_present) == 172, "csn_measurement_information.neighbour_cells_3g_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, n3g_neighbour_cells) == 176, "csn_measurement_information.n3g_neighbour_cells");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, measurement_parameters_3g_present) == 248, "csn_measurement_information.measurement_parameters_3g_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, n3g_measurement_parameters) == 252, "csn_measurement_information.n3g_measurement_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, additions_rel_5) == 304, "csn_measurement_information.additions_rel_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_information, rel_5) == 308, "csn_measurement_information.rel_5");
#endif

struct csn_emr_serving_cell_data {
    uint8_t dtx_used;
    uint8_t rxlev_val;
    uint8_t rx_qual_full;
    uint8_t mean_bep;
    uint8_t cv_bep;
    uint8_t nbr_rcvd_blocks;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_emr_serving_cell_data) == 6, "csn_emr_serving_cell_data size");
KSV_LAYOUT_CHECK(offsetof(struct csn_emr_serving_cell_data, dtx_used) == 0, "csn_emr_serving_cell_data.dtx_used");
KSV_LAYOUT_CHECK(offsetof(struct csn_emr_serving_cell_data, rxlev_val) == 1, "csn_emr_serving_cell_data.rxlev_val");
KSV_LAYOUT_CHECK(offsetof(struct csn_emr_serving_cell_data, rx_qual_full) == 2, "csn_emr_serving_cell_data.rx_qual_full");
KSV_LAYOUT_CHECK(offsetof(struct csn_emr_serving_cell_data, mean_bep) == 3, "csn_emr_serving_cell_data.mean_bep");
KSV_LAYOUT_CHECK(offsetof(struct csn_emr_serving_cell_data, cv_bep) == 4, "csn_emr_serving_cell_data.cv_bep");
KSV_LAYOUT_CHECK(offsetof(struct csn_emr_serving_cell_data, nbr_rcvd_blocks) == 5, "csn_emr_serving_cell_data.nbr_rcvd_blocks");
#endif

struct csn_invalid_bsic_information {
    uint8_t bcch_freq_ncell;
    uint8_t bsic;
    uint8_t rxlev_ncell;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_invalid_bsic_information) == 3, "csn_invalid_bsic_information size");
KSV_LAYOUT_CHECK(offsetof(struct csn_invalid_bsic_information, bcch_freq_ncell) == 0, "csn_invalid_bsic_information.bcch_freq_ncell");
KSV_LAYOUT_CHECK(offsetof(struct csn_invalid_bsic_information, bsic) == 1, "csn_invalid_bsic_information.bsic");
KSV_LAYOUT_CHECK(offsetof(struct csn_invalid_bsic_information, rxlev_ncell) == 2, "csn_invalid_bsic_information.rxlev_ncell");
#endif

struct csn_optional_reporting_quantity {
    uint32_t present;
    uint8_t reporting_quantity;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_optional_reporting_quantity) == 8, "csn_optional_reporting_quantity size");
KSV_LAYOUT_CHECK(offsetof(struct csn_optional_reporting_quantity, present) == 0, "csn_optional_reporting_quantity.present");
KSV_LAYOUT_CHECK(offsetof(struct csn_optional_reporting_quantity, reporting_quantity) == 4, "csn_optional_reporting_quantity.reporting_quantity");
#endif

struct csn_e_utran_measurement {
    uint8_t e_utran_frequency_index;
    uint16_t cell_identity;
    uint8_t reporting_quantity;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_e_utran_measurement) == 6, "csn_e_utran_measurement size");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement, e_utran_frequency_index) == 0, "csn_e_utran_measurement.e_utran_frequency_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement, cell_identity) == 2, "csn_e_utran_measurement.cell_identity");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement, reporting_quantity) == 4, "csn_e_utran_measurement.reporting_quantity");
#endif

struct csn_e_utran_measurement_report {
    uint8_t n_e_utran;
    uint16_t measurements_count;
    struct csn_e_utran_measurement* measurements_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_e_utran_measurement_report) == 8, "csn_e_utran_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_report, n_e_utran) == 0, "csn_e_utran_measurement_report.n_e_utran");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_report, measurements_count) == 2, "csn_e_utran_measurement_report.measurements_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_measurement_report, measurements_items) == 4, "csn_e_utran_measurement_report.measurements_items");
#endif

struct csn_emr_additions_rel_8 {
    uint8_t bitmap_length;
    uint16_t reporting_quantities_count;
    struct csn_optional_reporting_quantity* reporting_quantities_items;
    uint32_t e_utran_report_present;
    struct csn_e_utran_measurement_report e_utran_report;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_emr_additions_rel_8) == 20, "csn_emr_additions_rel_8 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_emr_additions_rel_8, bitmap_length) == 0, "csn_emr_additions_rel_8.bitmap_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_emr_additions_rel_8, reporting_quantities_count) == 2, "csn_emr_additions_rel_8.reporting_quantities_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_emr_additions_rel_8, reporting_quantities_items) == 4, "csn_emr_additions_rel_8.reporting_quantities_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_emr_additions_rel_8, e_utran_report_present) == 8, "csn_emr_additions_rel_8.e_utran_report_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_emr_additions_rel_8, e_utran_report) == 12, "csn_emr_additions_rel_8.e_utran_report");
#endif

/* ENHANCED MEASUREMENT REPORT: structure_id 18091, result of 60 octets */
struct csn_enhanced_measurement_report {
    uint8_t rr_short_pd;
    uint8_t message_type;
    uint8_t short_layer_2_header;
    uint8_t ba_used;
    uint8_t n3g_ba_used;
    uint8_t bsic_seen;
    uint8_t scale;
    uint32_t serving_cell_present;
    struct csn_emr_serving_cell_data serving_cell;
    uint16_t invalid_bsic_count;
    struct csn_invalid_bsic_information* invalid_bsic_items;
    uint32_t bitmap_present;
    uint16_t bitmap_count;
    struct csn_optional_reporting_quantity* bitmap_items;
    uint32_t additions_rel_8;
    struct csn_emr_additions_rel_8 rel_8;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_enhanced_measurement_report) == 60, "csn_enhanced_measurement_report size");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, rr_short_pd) == 0, "csn_enhanced_measurement_report.rr_short_pd");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, message_type) == 1, "csn_enhanced_measurement_report.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, short_layer_2_header) == 2, "csn_enhanced_measurement_report.short_layer_2_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, ba_used) == 3, "csn_enhanced_measurement_report.ba_used");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, n3g_ba_used) == 4, "csn_enhanced_measurement_report.n3g_ba_used");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, bsic_seen) == 5, "csn_enhanced_measurement_report.bsic_seen");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, scale) == 6, "csn_enhanced_measurement_report.scale");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, serving_cell_present) == 8, "csn_enhanced_measurement_report.serving_cell_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, serving_cell) == 12, "csn_enhanced_measurement_report.serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, invalid_bsic_count) == 18, "csn_enhanced_measurement_report.invalid_bsic_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, invalid_bsic_items) == 20, "csn_enhanced_measurement_report.invalid_bsic_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, bitmap_present) == 24, "csn_enhanced_measurement_report.bitmap_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, bitmap_count) == 28, "csn_enhanced_measurement_report.bitmap_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, bitmap_items) == 32, "csn_enhanced_measurement_report.bitmap_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, additions_rel_8) == 36, "csn_enhanced_measurement_report.additions_rel_8");
KSV_LAYOUT_CHECK(offsetof(struct csn_enhanced_measurement_report, rel_8) == 40, "csn_enhanced_measurement_report.rel_8");
#endif

/* GPRS SUSPENSION REQUEST: structure_id 18098, result of 20 octets */
struct csn_gprs_suspension_request {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint32_t tlli;
    uint8_t mcc_digit_2;
    uint8_t mcc_digit_1;
    uint8_t mnc_digit_3;
    uint8_t mcc_digit_3;
    uint8_t mnc_digit_2;
    uint8_t mnc_digit_1;
    uint16_t lac;
    uint8_t rac;
    uint8_t suspension_cause;
    uint8_t service_support_iei;
    uint8_t service_support;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gprs_suspension_request) == 20, "csn_gprs_suspension_request size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, skip_indicator) == 0, "csn_gprs_suspension_request.skip_indicator");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, protocol_discriminator) == 1, "csn_gprs_suspension_request.protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, message_type) == 2, "csn_gprs_suspension_request.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, tlli) == 4, "csn_gprs_suspension_request.tlli");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, mcc_digit_2) == 8, "csn_gprs_suspension_request.mcc_digit_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, mcc_digit_1) == 9, "csn_gprs_suspension_request.mcc_digit_1");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, mnc_digit_3) == 10, "csn_gprs_suspension_request.mnc_digit_3");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, mcc_digit_3) == 11, "csn_gprs_suspension_request.mcc_digit_3");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, mnc_digit_2) == 12, "csn_gprs_suspension_request.mnc_digit_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, mnc_digit_1) == 13, "csn_gprs_suspension_request.mnc_digit_1");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, lac) == 14, "csn_gprs_suspension_request.lac");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, rac) == 16, "csn_gprs_suspension_request.rac");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, suspension_cause) == 17, "csn_gprs_suspension_request.suspension_cause");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, service_support_iei) == 18, "csn_gprs_suspension_request.service_support_iei");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_suspension_request, service_support) == 19, "csn_gprs_suspension_request.service_support");
#endif

struct csn_mac_header_basic {
    uint8_t rrbp;
    uint8_t s_p;
    uint8_t usf;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mac_header_basic) == 3, "csn_mac_header_basic size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header_basic, rrbp) == 0, "csn_mac_header_basic.rrbp");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header_basic, s_p) == 1, "csn_mac_header_basic.s_p");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header_basic, usf) == 2, "csn_mac_header_basic.usf");
#endif

struct csn_mac_header_optional_octet {
    uint8_t pr;
    uint8_t tfi;
    uint8_t d;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mac_header_optional_octet) == 3, "csn_mac_header_optional_octet size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header_optional_octet, pr) == 0, "csn_mac_header_optional_octet.pr");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header_optional_octet, tfi) == 1, "csn_mac_header_optional_octet.tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header_optional_octet, d) == 2, "csn_mac_header_optional_octet.d");
#endif

struct csn_mac_header_extended {
    uint8_t rrbp;
    uint8_t s_p;
    uint8_t usf;
    uint8_t rbsn;
    uint8_t rti;
    uint8_t fs;
    uint32_t ac;
    struct csn_mac_header_optional_octet optional_octet;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mac_header_extended) == 16, "csn_mac_header_extended size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header_extended, rrbp) == 0, "csn_mac_header_extended.rrbp");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header_extended, s_p) == 1, "csn_mac_header_extended.s_p");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header_extended, usf) == 2, "csn_mac_header_extended.usf");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header_extended, rbsn) == 3, "csn_mac_header_extended.rbsn");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header_extended, rti) == 4, "csn_mac_header_extended.rti");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header_extended, fs) == 5, "csn_mac_header_extended.fs");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header_extended, ac) == 8, "csn_mac_header_extended.ac");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header_extended, optional_octet) == 12, "csn_mac_header_extended.optional_octet");
#endif

struct csn_mac_header {
    uint32_t payload_type;
    union {
        struct csn_mac_header_basic basic;
        struct csn_mac_header_extended extended;
    } payload_type_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mac_header) == 20, "csn_mac_header size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header, payload_type) == 0, "csn_mac_header.payload_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header, payload_type_choice.basic) == 4, "csn_mac_header.payload_type_choice.basic");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header, payload_type_choice.extended) == 4, "csn_mac_header.payload_type_choice.extended");
KSV_LAYOUT_CHECK(offsetof(struct csn_mac_header, payload_type_choice) == 4, "csn_mac_header.payload_type_choice");
#endif

struct csn_packet_request_reference {
    uint16_t random_access_information;
    uint16_t frame_number;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_request_reference) == 4, "csn_packet_request_reference size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_request_reference, random_access_information) == 0, "csn_packet_request_reference.random_access_information");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_request_reference, frame_number) == 2, "csn_packet_request_reference.frame_number");
#endif

struct csn_global_tfi {
    uint32_t direction;
    union {
        uint8_t uplink_tfi;
        uint8_t downlink_tfi;
    } direction_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_global_tfi) == 8, "csn_global_tfi size");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_tfi, direction) == 0, "csn_global_tfi.direction");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_tfi, direction_choice.uplink_tfi) == 4, "csn_global_tfi.direction_choice.uplink_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_tfi, direction_choice.downlink_tfi) == 4, "csn_global_tfi.direction_choice.downlink_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_tfi, direction_choice) == 4, "csn_global_tfi.direction_choice");
#endif

struct csn_reject_address {
    uint32_t kind;
    union {
        struct csn_packet_request_reference packet_request_reference;
        struct csn_global_tfi global_tfi;
    } kind_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_reject_address) == 12, "csn_reject_address size");
KSV_LAYOUT_CHECK(offsetof(struct csn_reject_address, kind) == 0, "csn_reject_address.kind");
KSV_LAYOUT_CHECK(offsetof(struct csn_reject_address, kind_choice.packet_request_reference) == 4, "csn_reject_address.kind_choice.packet_request_reference");
KSV_LAYOUT_CHECK(offsetof(struct csn_reject_address, kind_choice.global_tfi) == 4, "csn_reject_address.kind_choice.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_reject_address, kind_choice) == 4, "csn_reject_address.kind_choice");
#endif

struct csn_wait_indication {
    uint8_t wait_indication;
    uint8_t wait_indication_size;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_wait_indication) == 2, "csn_wait_indication size");
KSV_LAYOUT_CHECK(offsetof(struct csn_wait_indication, wait_indication) == 0, "csn_wait_indication.wait_indication");
KSV_LAYOUT_CHECK(offsetof(struct csn_wait_indication, wait_indication_size) == 1, "csn_wait_indication.wait_indication_size");
#endif

struct csn_reject_struct {
    uint32_t reject_id;
    union {
        uint32_t tlli;
        struct csn_reject_address address;
    } reject_id_choice;
    uint32_t wait_present;
    struct csn_wait_indication wait;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_reject_struct) == 24, "csn_reject_struct size");
KSV_LAYOUT_CHECK(offsetof(struct csn_reject_struct, reject_id) == 0, "csn_reject_struct.reject_id");
KSV_LAYOUT_CHECK(offsetof(struct csn_reject_struct, reject_id_choice.tlli) == 4, "csn_reject_struct.reject_id_choice.tlli");
KSV_LAYOUT_CHECK(offsetof(struct csn_reject_struct, reject_id_choice.address) == 4, "csn_reject_struct.reject_id_choice.address");
KSV_LAYOUT_CHECK(offsetof(struct csn_reject_struct, reject_id_choice) == 4, "csn_reject_struct.reject_id_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_reject_struct, wait_present) == 16, "csn_reject_struct.wait_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_reject_struct, wait) == 20, "csn_reject_struct.wait");
#endif

struct csn_iu_mode_reject {
    uint8_t g_rnti_extension;
    uint16_t rb_ids_count;
    uint8_t* rb_ids_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_iu_mode_reject) == 8, "csn_iu_mode_reject size");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_reject, g_rnti_extension) == 0, "csn_iu_mode_reject.g_rnti_extension");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_reject, rb_ids_count) == 2, "csn_iu_mode_reject.rb_ids_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_reject, rb_ids_items) == 4, "csn_iu_mode_reject.rb_ids_items");
#endif

struct csn_list_unsigned_char {
    uint16_t pfis_count;
    uint8_t* pfis_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_list_unsigned_char) == 8, "csn_list_unsigned_char size");
KSV_LAYOUT_CHECK(offsetof(struct csn_list_unsigned_char, pfis_count) == 0, "csn_list_unsigned_char.pfis_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_list_unsigned_char, pfis_items) == 4, "csn_list_unsigned_char.pfis_items");
#endif

struct csn_access_reject_release_5 {
    uint16_t iu_mode_rejects_count;
    struct csn_iu_mode_reject* iu_mode_rejects_items;
    uint32_t release_6;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct {
            uint16_t agb_mode_rejects_count;
            struct csn_list_unsigned_char* agb_mode_rejects_items;
        } release_6;
    } release_6_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_access_reject_release_5) == 20, "csn_access_reject_release_5 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_release_5, iu_mode_rejects_count) == 0, "csn_access_reject_release_5.iu_mode_rejects_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_release_5, iu_mode_rejects_items) == 4, "csn_access_reject_release_5.iu_mode_rejects_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_release_5, release_6) == 8, "csn_access_reject_release_5.release_6");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_release_5, release_6_choice.earlier_release.earlier_release_bit_count) == 12, "csn_access_reject_release_5.release_6_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_release_5, release_6_choice.earlier_release.earlier_release_bits) == 16, "csn_access_reject_release_5.release_6_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_release_5, release_6_choice.release_6.agb_mode_rejects_count) == 12, "csn_access_reject_release_5.release_6_choice.release_6.agb_mode_rejects_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_release_5, release_6_choice.release_6.agb_mode_rejects_items) == 16, "csn_access_reject_release_5.release_6_choice.release_6.agb_mode_rejects_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_release_5, release_6_choice) == 12, "csn_access_reject_release_5.release_6_choice");
#endif

struct csn_access_reject_rest {
    uint32_t truncation_present;
    uint16_t additional_rejects_count;
    struct csn_reject_struct* additional_rejects_items;
    uint32_t truncation_present_2;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_access_reject_release_5 release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_access_reject_rest) == 40, "csn_access_reject_rest size");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_rest, truncation_present) == 0, "csn_access_reject_rest.truncation_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_rest, additional_rejects_count) == 4, "csn_access_reject_rest.additional_rejects_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_rest, additional_rejects_items) == 8, "csn_access_reject_rest.additional_rejects_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_rest, truncation_present_2) == 12, "csn_access_reject_rest.truncation_present_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_rest, release_5) == 16, "csn_access_reject_rest.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_rest, release_5_choice.earlier_release.earlier_release_bit_count) == 20, "csn_access_reject_rest.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_rest, release_5_choice.earlier_release.earlier_release_bits) == 24, "csn_access_reject_rest.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_rest, release_5_choice.release_5_additions) == 20, "csn_access_reject_rest.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_reject_rest, release_5_choice) == 20, "csn_access_reject_rest.release_5_choice");
#endif

/* Packet Access Reject: structure_id 18100, result of 88 octets */
struct csn_packet_access_reject {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    struct csn_reject_struct reject;
    struct csn_access_reject_rest rest;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_access_reject) == 88, "csn_packet_access_reject size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_access_reject, mac_header) == 0, "csn_packet_access_reject.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_access_reject, message_type) == 20, "csn_packet_access_reject.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_access_reject, page_mode) == 21, "csn_packet_access_reject.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_access_reject, reject) == 24, "csn_packet_access_reject.reject");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_access_reject, rest) == 48, "csn_packet_access_reject.rest");
#endif

/* Packet Queueing Notification: structure_id 18101, result of 28 octets */
struct csn_packet_queueing_notification {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    struct csn_packet_request_reference packet_request_reference;
    uint16_t tqi;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_queueing_notification) == 28, "csn_packet_queueing_notification size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_queueing_notification, mac_header) == 0, "csn_packet_queueing_notification.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_queueing_notification, message_type) == 20, "csn_packet_queueing_notification.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_queueing_notification, page_mode) == 21, "csn_packet_queueing_notification.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_queueing_notification, packet_request_reference) == 22, "csn_packet_queueing_notification.packet_request_reference");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_queueing_notification, tqi) == 26, "csn_packet_queueing_notification.tqi");
#endif

struct csn_timing_advance_index {
    uint8_t timing_advance_index;
    uint8_t timing_advance_timeslot_number;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_timing_advance_index) == 2, "csn_timing_advance_index size");
KSV_LAYOUT_CHECK(offsetof(struct csn_timing_advance_index, timing_advance_index) == 0, "csn_timing_advance_index.timing_advance_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_timing_advance_index, timing_advance_timeslot_number) == 1, "csn_timing_advance_index.timing_advance_timeslot_number");
#endif

struct csn_packet_timing_advance {
    uint32_t timing_advance_value_present;
    uint8_t timing_advance_value;
    uint32_t timing_advance_index_present;
    struct csn_timing_advance_index timing_advance_index;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_timing_advance) == 16, "csn_packet_timing_advance size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_timing_advance, timing_advance_value_present) == 0, "csn_packet_timing_advance.timing_advance_value_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_timing_advance, timing_advance_value) == 4, "csn_packet_timing_advance.timing_advance_value");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_timing_advance, timing_advance_index_present) == 8, "csn_packet_timing_advance.timing_advance_index_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_timing_advance, timing_advance_index) == 12, "csn_packet_timing_advance.timing_advance_index");
#endif

struct csn_change_marks {
    uint8_t change_mark_1;
    uint32_t change_mark_2_present;
    uint8_t change_mark_2;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_change_marks) == 12, "csn_change_marks size");
KSV_LAYOUT_CHECK(offsetof(struct csn_change_marks, change_mark_1) == 0, "csn_change_marks.change_mark_1");
KSV_LAYOUT_CHECK(offsetof(struct csn_change_marks, change_mark_2_present) == 4, "csn_change_marks.change_mark_2_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_change_marks, change_mark_2) == 8, "csn_change_marks.change_mark_2");
#endif

struct csn_indirect_encoding {
    uint8_t maio;
    uint8_t ma_number;
    uint32_t change_mark_1_present;
    struct csn_change_marks change_marks;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_indirect_encoding) == 20, "csn_indirect_encoding size");
KSV_LAYOUT_CHECK(offsetof(struct csn_indirect_encoding, maio) == 0, "csn_indirect_encoding.maio");
KSV_LAYOUT_CHECK(offsetof(struct csn_indirect_encoding, ma_number) == 1, "csn_indirect_encoding.ma_number");
KSV_LAYOUT_CHECK(offsetof(struct csn_indirect_encoding, change_mark_1_present) == 4, "csn_indirect_encoding.change_mark_1_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_indirect_encoding, change_marks) == 8, "csn_indirect_encoding.change_marks");
#endif

struct csn_rfl_number_list {
    uint8_t rfl_number;
    uint32_t next_present;
    struct csn_rfl_number_list* next_present_next;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_rfl_number_list) == 12, "csn_rfl_number_list size");
KSV_LAYOUT_CHECK(offsetof(struct csn_rfl_number_list, rfl_number) == 0, "csn_rfl_number_list.rfl_number");
KSV_LAYOUT_CHECK(offsetof(struct csn_rfl_number_list, next_present) == 4, "csn_rfl_number_list.next_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_rfl_number_list, next_present_next) == 8, "csn_rfl_number_list.next_present_next");
#endif

struct csn_arfcn_index_list {
    uint8_t arfcn_index;
    uint32_t next_present;
    struct csn_arfcn_index_list* next_present_next;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_arfcn_index_list) == 12, "csn_arfcn_index_list size");
KSV_LAYOUT_CHECK(offsetof(struct csn_arfcn_index_list, arfcn_index) == 0, "csn_arfcn_index_list.arfcn_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_arfcn_index_list, next_present) == 4, "csn_arfcn_index_list.next_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_arfcn_index_list, next_present_next) == 8, "csn_arfcn_index_list.next_present_next");
#endif

struct csn_gprs_mobile_allocation {
    uint8_t hsn;
    uint32_t rfl_number_list_present;
    struct csn_rfl_number_list* rfl_number_list_present_next;
    uint32_t allocation;
    union {
        struct {
            uint8_t ma_length;
            uint16_t ma_bitmap_bit_count;
            uint8_t* ma_bitmap_bits;
        } alternative_0;
        struct {
            uint32_t arfcn_index_list_present;
            struct csn_arfcn_index_list* arfcn_index_list_present_next;
        } alternative_1;
    } allocation_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gprs_mobile_allocation) == 24, "csn_gprs_mobile_allocation size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_mobile_allocation, hsn) == 0, "csn_gprs_mobile_allocation.hsn");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_mobile_allocation, rfl_number_list_present) == 4, "csn_gprs_mobile_allocation.rfl_number_list_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_mobile_allocation, rfl_number_list_present_next) == 8, "csn_gprs_mobile_allocation.rfl_number_list_present_next");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_mobile_allocation, allocation) == 12, "csn_gprs_mobile_allocation.allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_mobile_allocation, allocation_choice.alternative_0.ma_length) == 16, "csn_gprs_mobile_allocation.allocation_choice.alternative_0.ma_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_mobile_allocation, allocation_choice.alternative_0.ma_bitmap_bit_count) == 18, "csn_gprs_mobile_allocation.allocation_choice.alternative_0.ma_bitmap_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_mobile_allocation, allocation_choice.alternative_0.ma_bitmap_bits) == 20, "csn_gprs_mobile_allocation.allocation_choice.alternative_0.ma_bitmap_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_mobile_allocation, allocation_choice.alternative_1.arfcn_index_list_present) == 16, "csn_gprs_mobile_allocation.allocation_choice.alternative_1.arfcn_index_list_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_mobile_allocation, allocation_choice.alternative_1.arfcn_index_list_present_next) == 20, "csn_gprs_mobile_allocation.allocation_choice.alternative_1.arfcn_index_list_present_next");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_mobile_allocation, allocation_choice) == 16, "csn_gprs_mobile_allocation.allocation_choice");
#endif

struct csn_direct_encoding_1 {
    uint8_t maio;
    struct csn_gprs_mobile_allocation gprs_mobile_allocation;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_direct_encoding_1) == 28, "csn_direct_encoding_1 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_direct_encoding_1, maio) == 0, "csn_direct_encoding_1.maio");
KSV_LAYOUT_CHECK(offsetof(struct csn_direct_encoding_1, gprs_mobile_allocation) == 4, "csn_direct_encoding_1.gprs_mobile_allocation");
#endif

struct csn_direct_encoding_2 {
    uint8_t maio;
    uint8_t hsn;
    uint8_t length_of_ma_frequency_list_contents;
    uint16_t ma_frequency_list_contents_count;
    uint8_t* ma_frequency_list_contents_octets;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_direct_encoding_2) == 12, "csn_direct_encoding_2 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_direct_encoding_2, maio) == 0, "csn_direct_encoding_2.maio");
KSV_LAYOUT_CHECK(offsetof(struct csn_direct_encoding_2, hsn) == 1, "csn_direct_encoding_2.hsn");
KSV_LAYOUT_CHECK(offsetof(struct csn_direct_encoding_2, length_of_ma_frequency_list_contents) == 2, "csn_direct_encoding_2.length_of_ma_frequency_list_contents");
KSV_LAYOUT_CHECK(offsetof(struct csn_direct_encoding_2, ma_frequency_list_contents_count) == 4, "csn_direct_encoding_2.ma_frequency_list_contents_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_direct_encoding_2, ma_frequency_list_contents_octets) == 8, "csn_direct_encoding_2.ma_frequency_list_contents_octets");
#endif

struct csn_frequency_parameters {
    uint8_t tsc;
    uint32_t encoding;
    union {
        uint16_t arfcn;
        struct csn_indirect_encoding indirect_encoding;
        struct csn_direct_encoding_1 direct_encoding_1;
        struct csn_direct_encoding_2 direct_encoding_2;
    } encoding_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_frequency_parameters) == 36, "csn_frequency_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_parameters, tsc) == 0, "csn_frequency_parameters.tsc");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_parameters, encoding) == 4, "csn_frequency_parameters.encoding");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_parameters, encoding_choice.arfcn) == 8, "csn_frequency_parameters.encoding_choice.arfcn");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_parameters, encoding_choice.indirect_encoding) == 8, "csn_frequency_parameters.encoding_choice.indirect_encoding");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_parameters, encoding_choice.direct_encoding_1) == 8, "csn_frequency_parameters.encoding_choice.direct_encoding_1");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_parameters, encoding_choice.direct_encoding_2) == 8, "csn_frequency_parameters.encoding_choice.direct_encoding_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_parameters, encoding_choice) == 8, "csn_frequency_parameters.encoding_choice");
#endif

struct csn_p0_pr_mode {
    uint8_t p0;
    uint8_t pr_mode;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_p0_pr_mode) == 2, "csn_p0_pr_mode size");
KSV_LAYOUT_CHECK(offsetof(struct csn_p0_pr_mode, p0) == 0, "csn_p0_pr_mode.p0");
KSV_LAYOUT_CHECK(offsetof(struct csn_p0_pr_mode, pr_mode) == 1, "csn_p0_pr_mode.pr_mode");
#endif

struct csn_starting_frame_number {
    uint32_t encoding;
    union {
        uint16_t absolute_frame_number_encoding;
        uint16_t relative_frame_number_encoding;
    } encoding_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_starting_frame_number) == 8, "csn_starting_frame_number size");
KSV_LAYOUT_CHECK(offsetof(struct csn_starting_frame_number, encoding) == 0, "csn_starting_frame_number.encoding");
KSV_LAYOUT_CHECK(offsetof(struct csn_starting_frame_number, encoding_choice.absolute_frame_number_encoding) == 4, "csn_starting_frame_number.encoding_choice.absolute_frame_number_encoding");
KSV_LAYOUT_CHECK(offsetof(struct csn_starting_frame_number, encoding_choice.relative_frame_number_encoding) == 4, "csn_starting_frame_number.encoding_choice.relative_frame_number_encoding");
KSV_LAYOUT_CHECK(offsetof(struct csn_starting_frame_number, encoding_choice) == 4, "csn_starting_frame_number.encoding_choice");
#endif

struct csn_usf_tn {
    uint32_t usf_present;
    uint8_t usf;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_usf_tn) == 8, "csn_usf_tn size");
KSV_LAYOUT_CHECK(offsetof(struct csn_usf_tn, usf_present) == 0, "csn_usf_tn.usf_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_usf_tn, usf) == 4, "csn_usf_tn.usf");
#endif

struct csn_usf_gamma_tn {
    uint32_t usf_present;
    uint8_t usf;
    uint8_t gamma;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_usf_gamma_tn) == 8, "csn_usf_gamma_tn size");
KSV_LAYOUT_CHECK(offsetof(struct csn_usf_gamma_tn, usf_present) == 0, "csn_usf_gamma_tn.usf_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_usf_gamma_tn, usf) == 4, "csn_usf_gamma_tn.usf");
KSV_LAYOUT_CHECK(offsetof(struct csn_usf_gamma_tn, gamma) == 5, "csn_usf_gamma_tn.gamma");
#endif

struct csn_dynamic_allocation {
    uint8_t extended_dynamic_allocation;
    uint32_t p0_present;
    struct csn_p0_pr_mode p0;
    uint8_t usf_granularity;
    uint32_t uplink_tfi_assignment_present;
    uint8_t uplink_tfi_assignment;
    uint32_t tbf_starting_time_present;
    struct csn_starting_frame_number tbf_starting_time;
    uint32_t with_power_control;
    union {
        struct csn_usf_tn usf_tn[8];
        struct {
            uint8_t alpha;
            struct csn_usf_gamma_tn usf_gamma_tn[8];
        } alternative_1;
    } with_power_control_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_dynamic_allocation) == 104, "csn_dynamic_allocation size");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_allocation, extended_dynamic_allocation) == 0, "csn_dynamic_allocation.extended_dynamic_allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_allocation, p0_present) == 4, "csn_dynamic_allocation.p0_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_allocation, p0) == 8, "csn_dynamic_allocation.p0");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_allocation, usf_granularity) == 10, "csn_dynamic_allocation.usf_granularity");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_allocation, uplink_tfi_assignment_present) == 12, "csn_dynamic_allocation.uplink_tfi_assignment_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_allocation, uplink_tfi_assignment) == 16, "csn_dynamic_allocation.uplink_tfi_assignment");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_allocation, tbf_starting_time_present) == 20, "csn_dynamic_allocation.tbf_starting_time_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_allocation, tbf_starting_time) == 24, "csn_dynamic_allocation.tbf_starting_time");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_allocation, with_power_control) == 32, "csn_dynamic_allocation.with_power_control");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_allocation, with_power_control_choice.usf_tn) == 36, "csn_dynamic_allocation.with_power_control_choice.usf_tn");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_allocation, with_power_control_choice.alternative_1.alpha) == 36, "csn_dynamic_allocation.with_power_control_choice.alternative_1.alpha");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_allocation, with_power_control_choice.alternative_1.usf_gamma_tn) == 40, "csn_dynamic_allocation.with_power_control_choice.alternative_1.usf_gamma_tn");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_allocation, with_power_control_choice) == 36, "csn_dynamic_allocation.with_power_control_choice");
#endif

struct csn_alpha_gamma {
    uint8_t alpha;
    uint8_t gamma_tn;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_alpha_gamma) == 2, "csn_alpha_gamma size");
KSV_LAYOUT_CHECK(offsetof(struct csn_alpha_gamma, alpha) == 0, "csn_alpha_gamma.alpha");
KSV_LAYOUT_CHECK(offsetof(struct csn_alpha_gamma, gamma_tn) == 1, "csn_alpha_gamma.gamma_tn");
#endif

struct csn_single_block_allocation {
    uint8_t timeslot_number;
    uint32_t alpha_present;
    struct csn_alpha_gamma alpha_gamma;
    uint32_t p0_present;
    uint8_t p0;
    uint8_t pr_mode;
    struct csn_starting_frame_number tbf_starting_time;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_single_block_allocation) == 28, "csn_single_block_allocation size");
KSV_LAYOUT_CHECK(offsetof(struct csn_single_block_allocation, timeslot_number) == 0, "csn_single_block_allocation.timeslot_number");
KSV_LAYOUT_CHECK(offsetof(struct csn_single_block_allocation, alpha_present) == 4, "csn_single_block_allocation.alpha_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_single_block_allocation, alpha_gamma) == 8, "csn_single_block_allocation.alpha_gamma");
KSV_LAYOUT_CHECK(offsetof(struct csn_single_block_allocation, p0_present) == 12, "csn_single_block_allocation.p0_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_single_block_allocation, p0) == 16, "csn_single_block_allocation.p0");
KSV_LAYOUT_CHECK(offsetof(struct csn_single_block_allocation, pr_mode) == 17, "csn_single_block_allocation.pr_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_single_block_allocation, tbf_starting_time) == 20, "csn_single_block_allocation.tbf_starting_time");
#endif

struct csn_uplink_assignment_rel_6 {
    uint32_t pfi_present;
    uint8_t pfi;
    uint32_t rlc_mode_present;
    uint8_t rlc_mode;
    uint32_t release_12;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        uint8_t primary_tsc_set;
    } release_12_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_uplink_assignment_rel_6) == 28, "csn_uplink_assignment_rel_6 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_6, pfi_present) == 0, "csn_uplink_assignment_rel_6.pfi_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_6, pfi) == 4, "csn_uplink_assignment_rel_6.pfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_6, rlc_mode_present) == 8, "csn_uplink_assignment_rel_6.rlc_mode_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_6, rlc_mode) == 12, "csn_uplink_assignment_rel_6.rlc_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_6, release_12) == 16, "csn_uplink_assignment_rel_6.release_12");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_6, release_12_choice.earlier_release.earlier_release_bit_count) == 20, "csn_uplink_assignment_rel_6.release_12_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_6, release_12_choice.earlier_release.earlier_release_bits) == 24, "csn_uplink_assignment_rel_6.release_12_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_6, release_12_choice.primary_tsc_set) == 20, "csn_uplink_assignment_rel_6.release_12_choice.primary_tsc_set");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_6, release_12_choice) == 20, "csn_uplink_assignment_rel_6.release_12_choice");
#endif

struct csn_uplink_assignment_rel_5 {
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
    uint32_t rb_id_present;
    uint8_t rb_id;
    uint32_t release_6;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_uplink_assignment_rel_6 release_6_additions;
    } release_6_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_uplink_assignment_rel_5) == 48, "csn_uplink_assignment_rel_5 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_5, g_rnti_extension_present) == 0, "csn_uplink_assignment_rel_5.g_rnti_extension_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_5, g_rnti_extension) == 4, "csn_uplink_assignment_rel_5.g_rnti_extension");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_5, rb_id_present) == 8, "csn_uplink_assignment_rel_5.rb_id_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_5, rb_id) == 12, "csn_uplink_assignment_rel_5.rb_id");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_5, release_6) == 16, "csn_uplink_assignment_rel_5.release_6");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_5, release_6_choice.earlier_release.earlier_release_bit_count) == 20, "csn_uplink_assignment_rel_5.release_6_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_5, release_6_choice.earlier_release.earlier_release_bits) == 24, "csn_uplink_assignment_rel_5.release_6_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_5, release_6_choice.release_6_additions) == 20, "csn_uplink_assignment_rel_5.release_6_choice.release_6_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_rel_5, release_6_choice) == 20, "csn_uplink_assignment_rel_5.release_6_choice");
#endif

struct csn_uplink_assignment_r99 {
    uint32_t packet_extended_timing_advance_present;
    uint8_t packet_extended_timing_advance;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_uplink_assignment_rel_5 release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_uplink_assignment_r99) == 60, "csn_uplink_assignment_r99 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_r99, packet_extended_timing_advance_present) == 0, "csn_uplink_assignment_r99.packet_extended_timing_advance_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_r99, packet_extended_timing_advance) == 4, "csn_uplink_assignment_r99.packet_extended_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_r99, release_5) == 8, "csn_uplink_assignment_r99.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_r99, release_5_choice.earlier_release.earlier_release_bit_count) == 12, "csn_uplink_assignment_r99.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_r99, release_5_choice.earlier_release.earlier_release_bits) == 16, "csn_uplink_assignment_r99.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_r99, release_5_choice.release_5_additions) == 12, "csn_uplink_assignment_r99.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_r99, release_5_choice) == 12, "csn_uplink_assignment_r99.release_5_choice");
#endif

struct csn_uplink_assignment_gprs {
    uint8_t channel_coding_command;
    uint8_t tlli_block_channel_coding;
    struct csn_packet_timing_advance packet_timing_advance;
    uint32_t frequency_parameters_present;
    struct csn_frequency_parameters frequency_parameters;
    uint32_t allocation;
    union {
        struct csn_dynamic_allocation dynamic_allocation;
        struct csn_single_block_allocation single_block_allocation;
    } allocation_choice;
    uint32_t release_99;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_uplink_assignment_r99 release_99_additions;
    } release_99_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_uplink_assignment_gprs) == 232, "csn_uplink_assignment_gprs size");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_gprs, channel_coding_command) == 0, "csn_uplink_assignment_gprs.channel_coding_command");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_gprs, tlli_block_channel_coding) == 1, "csn_uplink_assignment_gprs.tlli_block_channel_coding");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_gprs, packet_timing_advance) == 4, "csn_uplink_assignment_gprs.packet_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_gprs, frequency_parameters_present) == 20, "csn_uplink_assignment_gprs.frequency_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_gprs, frequency_parameters) == 24, "csn_uplink_assignment_gprs.frequency_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_gprs, allocation) == 60, "csn_uplink_assignment_gprs.allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_gprs, allocation_choice.dynamic_allocation) == 64, "csn_uplink_assignment_gprs.allocation_choice.dynamic_allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_gprs, allocation_choice.single_block_allocation) == 64, "csn_uplink_assignment_gprs.allocation_choice.single_block_allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_gprs, allocation_choice) == 64, "csn_uplink_assignment_gprs.allocation_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_gprs, release_99) == 168, "csn_uplink_assignment_gprs.release_99");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_gprs, release_99_choice.earlier_release.earlier_release_bit_count) == 172, "csn_uplink_assignment_gprs.release_99_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_gprs, release_99_choice.earlier_release.earlier_release_bits) == 176, "csn_uplink_assignment_gprs.release_99_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_gprs, release_99_choice.release_99_additions) == 172, "csn_uplink_assignment_gprs.release_99_choice.release_99_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_gprs, release_99_choice) == 172, "csn_uplink_assignment_gprs.release_99_choice");
#endif

struct csn_compact_reduced_ma {
    uint8_t length_of_reduced_ma_bitmap;
    uint16_t reduced_ma_bitmap_bit_count;
    uint8_t* reduced_ma_bitmap_bits;
    uint32_t maio_2_present;
    uint8_t maio_2;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_compact_reduced_ma) == 16, "csn_compact_reduced_ma size");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_reduced_ma, length_of_reduced_ma_bitmap) == 0, "csn_compact_reduced_ma.length_of_reduced_ma_bitmap");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_reduced_ma, reduced_ma_bitmap_bit_count) == 2, "csn_compact_reduced_ma.reduced_ma_bitmap_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_reduced_ma, reduced_ma_bitmap_bits) == 4, "csn_compact_reduced_ma.reduced_ma_bitmap_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_reduced_ma, maio_2_present) == 8, "csn_compact_reduced_ma.maio_2_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_reduced_ma, maio_2) == 12, "csn_compact_reduced_ma.maio_2");
#endif

struct csn_access_technologies_request {
    uint8_t access_technology_type;
    uint32_t next_present;
    struct csn_access_technologies_request* next_present_next;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_access_technologies_request) == 12, "csn_access_technologies_request size");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_technologies_request, access_technology_type) == 0, "csn_access_technologies_request.access_technology_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_technologies_request, next_present) == 4, "csn_access_technologies_request.next_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_access_technologies_request, next_present_next) == 8, "csn_access_technologies_request.next_present_next");
#endif

struct csn_multi_block_allocation {
    uint8_t timeslot_number;
    uint32_t alpha_present;
    struct csn_alpha_gamma alpha_gamma;
    uint32_t p0_present;
    uint8_t p0;
    uint8_t pr_mode;
    struct csn_starting_frame_number tbf_starting_time;
    uint8_t number_of_radio_blocks_allocated;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_multi_block_allocation) == 32, "csn_multi_block_allocation size");
KSV_LAYOUT_CHECK(offsetof(struct csn_multi_block_allocation, timeslot_number) == 0, "csn_multi_block_allocation.timeslot_number");
KSV_LAYOUT_CHECK(offsetof(struct csn_multi_block_allocation, alpha_present) == 4, "csn_multi_block_allocation.alpha_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_multi_block_allocation, alpha_gamma) == 8, "csn_multi_block_allocation.alpha_gamma");
KSV_LAYOUT_CHECK(offsetof(struct csn_multi_block_allocation, p0_present) == 12, "csn_multi_block_allocation.p0_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_multi_block_allocation, p0) == 16, "csn_multi_block_allocation.p0");
KSV_LAYOUT_CHECK(offsetof(struct csn_multi_block_allocation, pr_mode) == 17, "csn_multi_block_allocation.pr_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_multi_block_allocation, tbf_starting_time) == 20, "csn_multi_block_allocation.tbf_starting_time");
KSV_LAYOUT_CHECK(offsetof(struct csn_multi_block_allocation, number_of_radio_blocks_allocated) == 28, "csn_multi_block_allocation.number_of_radio_blocks_allocated");
#endif

struct csn_uplink_assignment_egprs_rel_5 {
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
    uint32_t rb_id_present;
    uint8_t rb_id;
    uint32_t release_6;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct {
            uint16_t additions_bits_bit_count;
            uint8_t* additions_bits_bits;
        } release_6;
    } release_6_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_uplink_assignment_egprs_rel_5) == 28, "csn_uplink_assignment_egprs_rel_5 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs_rel_5, g_rnti_extension_present) == 0, "csn_uplink_assignment_egprs_rel_5.g_rnti_extension_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs_rel_5, g_rnti_extension) == 4, "csn_uplink_assignment_egprs_rel_5.g_rnti_extension");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs_rel_5, rb_id_present) == 8, "csn_uplink_assignment_egprs_rel_5.rb_id_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs_rel_5, rb_id) == 12, "csn_uplink_assignment_egprs_rel_5.rb_id");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs_rel_5, release_6) == 16, "csn_uplink_assignment_egprs_rel_5.release_6");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs_rel_5, release_6_choice.earlier_release.earlier_release_bit_count) == 20, "csn_uplink_assignment_egprs_rel_5.release_6_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs_rel_5, release_6_choice.earlier_release.earlier_release_bits) == 24, "csn_uplink_assignment_egprs_rel_5.release_6_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs_rel_5, release_6_choice.release_6.additions_bits_bit_count) == 20, "csn_uplink_assignment_egprs_rel_5.release_6_choice.release_6.additions_bits_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs_rel_5, release_6_choice.release_6.additions_bits_bits) == 24, "csn_uplink_assignment_egprs_rel_5.release_6_choice.release_6.additions_bits_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs_rel_5, release_6_choice) == 20, "csn_uplink_assignment_egprs_rel_5.release_6_choice");
#endif

struct csn_uplink_assignment_egprs {
    uint32_t contention_resolution_tlli_present;
    uint32_t contention_resolution_tlli;
    uint32_t compact_reduced_ma_present;
    struct csn_compact_reduced_ma compact_reduced_ma;
    uint8_t egprs_channel_coding_command;
    uint8_t resegment;
    uint8_t egprs_window_size;
    uint32_t access_technologies_request_present;
    struct csn_access_technologies_request access_technologies_request;
    uint8_t arac_retransmission_request;
    uint8_t tlli_block_channel_coding;
    uint32_t bep_period2_present;
    uint8_t bep_period2;
    struct csn_packet_timing_advance packet_timing_advance;
    uint32_t packet_extended_timing_advance_present;
    uint8_t packet_extended_timing_advance;
    uint32_t frequency_parameters_present;
    struct csn_frequency_parameters frequency_parameters;
    uint32_t allocation;
    union {
        struct csn_dynamic_allocation dynamic_allocation;
        struct csn_multi_block_allocation multi_block_allocation;
    } allocation_choice;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_uplink_assignment_egprs_rel_5 release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_uplink_assignment_egprs) == 264, "csn_uplink_assignment_egprs size");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, contention_resolution_tlli_present) == 0, "csn_uplink_assignment_egprs.contention_resolution_tlli_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, contention_resolution_tlli) == 4, "csn_uplink_assignment_egprs.contention_resolution_tlli");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, compact_reduced_ma_present) == 8, "csn_uplink_assignment_egprs.compact_reduced_ma_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, compact_reduced_ma) == 12, "csn_uplink_assignment_egprs.compact_reduced_ma");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, egprs_channel_coding_command) == 28, "csn_uplink_assignment_egprs.egprs_channel_coding_command");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, resegment) == 29, "csn_uplink_assignment_egprs.resegment");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, egprs_window_size) == 30, "csn_uplink_assignment_egprs.egprs_window_size");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, access_technologies_request_present) == 32, "csn_uplink_assignment_egprs.access_technologies_request_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, access_technologies_request) == 36, "csn_uplink_assignment_egprs.access_technologies_request");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, arac_retransmission_request) == 48, "csn_uplink_assignment_egprs.arac_retransmission_request");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, tlli_block_channel_coding) == 49, "csn_uplink_assignment_egprs.tlli_block_channel_coding");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, bep_period2_present) == 52, "csn_uplink_assignment_egprs.bep_period2_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, bep_period2) == 56, "csn_uplink_assignment_egprs.bep_period2");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, packet_timing_advance) == 60, "csn_uplink_assignment_egprs.packet_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, packet_extended_timing_advance_present) == 76, "csn_uplink_assignment_egprs.packet_extended_timing_advance_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, packet_extended_timing_advance) == 80, "csn_uplink_assignment_egprs.packet_extended_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, frequency_parameters_present) == 84, "csn_uplink_assignment_egprs.frequency_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, frequency_parameters) == 88, "csn_uplink_assignment_egprs.frequency_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, allocation) == 124, "csn_uplink_assignment_egprs.allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, allocation_choice.dynamic_allocation) == 128, "csn_uplink_assignment_egprs.allocation_choice.dynamic_allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, allocation_choice.multi_block_allocation) == 128, "csn_uplink_assignment_egprs.allocation_choice.multi_block_allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, allocation_choice) == 128, "csn_uplink_assignment_egprs.allocation_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, release_5) == 232, "csn_uplink_assignment_egprs.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, release_5_choice.earlier_release.earlier_release_bit_count) == 236, "csn_uplink_assignment_egprs.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, release_5_choice.earlier_release.earlier_release_bits) == 240, "csn_uplink_assignment_egprs.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, release_5_choice.release_5_additions) == 236, "csn_uplink_assignment_egprs.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_egprs, release_5_choice) == 236, "csn_uplink_assignment_egprs.release_5_choice");
#endif

struct csn_uplink_assignment_escape {
    uint32_t egprs_escape;
    union {
        struct csn_uplink_assignment_egprs egprs;
        struct {
            uint16_t dual_carrier_bits_bit_count;
            uint8_t* dual_carrier_bits_bits;
        } alternative_1;
        struct {
            uint16_t multi_carrier_bits_bit_count;
            uint8_t* multi_carrier_bits_bits;
        } alternative_2;
    } egprs_escape_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_uplink_assignment_escape) == 268, "csn_uplink_assignment_escape size");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_escape, egprs_escape) == 0, "csn_uplink_assignment_escape.egprs_escape");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_escape, egprs_escape_choice.egprs) == 4, "csn_uplink_assignment_escape.egprs_escape_choice.egprs");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_escape, egprs_escape_choice.alternative_1.dual_carrier_bits_bit_count) == 4, "csn_uplink_assignment_escape.egprs_escape_choice.alternative_1.dual_carrier_bits_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_escape, egprs_escape_choice.alternative_1.dual_carrier_bits_bits) == 8, "csn_uplink_assignment_escape.egprs_escape_choice.alternative_1.dual_carrier_bits_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_escape, egprs_escape_choice.alternative_2.multi_carrier_bits_bit_count) == 4, "csn_uplink_assignment_escape.egprs_escape_choice.alternative_2.multi_carrier_bits_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_escape, egprs_escape_choice.alternative_2.multi_carrier_bits_bits) == 8, "csn_uplink_assignment_escape.egprs_escape_choice.alternative_2.multi_carrier_bits_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_assignment_escape, egprs_escape_choice) == 4, "csn_uplink_assignment_escape.egprs_escape_choice");
#endif

/* Packet Uplink Assignment: structure_id 18103, result of 320 octets */
struct csn_packet_uplink_assignment {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t persistence_level_present;
    uint8_t persistence_level[4];
    uint32_t addressing;
    union {
        struct csn_global_tfi global_tfi;
        uint32_t tlli;
        uint16_t tqi;
        struct csn_packet_request_reference packet_request_reference;
    } addressing_choice;
    uint32_t escape;
    union {
        struct csn_uplink_assignment_gprs gprs;
        struct csn_uplink_assignment_escape egprs;
    } escape_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_uplink_assignment) == 316, "csn_packet_uplink_assignment size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, mac_header) == 0, "csn_packet_uplink_assignment.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, message_type) == 20, "csn_packet_uplink_assignment.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, page_mode) == 21, "csn_packet_uplink_assignment.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, persistence_level_present) == 24, "csn_packet_uplink_assignment.persistence_level_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, persistence_level) == 28, "csn_packet_uplink_assignment.persistence_level");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, addressing) == 32, "csn_packet_uplink_assignment.addressing");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, addressing_choice.global_tfi) == 36, "csn_packet_uplink_assignment.addressing_choice.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, addressing_choice.tlli) == 36, "csn_packet_uplink_assignment.addressing_choice.tlli");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, addressing_choice.tqi) == 36, "csn_packet_uplink_assignment.addressing_choice.tqi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, addressing_choice.packet_request_reference) == 36, "csn_packet_uplink_assignment.addressing_choice.packet_request_reference");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, addressing_choice) == 36, "csn_packet_uplink_assignment.addressing_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, escape) == 44, "csn_packet_uplink_assignment.escape");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, escape_choice.gprs) == 48, "csn_packet_uplink_assignment.escape_choice.gprs");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, escape_choice.egprs) == 48, "csn_packet_uplink_assignment.escape_choice.egprs");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_assignment, escape_choice) == 48, "csn_packet_uplink_assignment.escape_choice");
#endif

struct csn_gamma_tn {
    uint32_t gamma_present;
    uint8_t gamma;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gamma_tn) == 8, "csn_gamma_tn size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gamma_tn, gamma_present) == 0, "csn_gamma_tn.gamma_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gamma_tn, gamma) == 4, "csn_gamma_tn.gamma");
#endif

struct csn_power_control_parameters {
    uint8_t alpha;
    struct csn_gamma_tn gamma_tn[8];
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_power_control_parameters) == 68, "csn_power_control_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_power_control_parameters, alpha) == 0, "csn_power_control_parameters.alpha");
KSV_LAYOUT_CHECK(offsetof(struct csn_power_control_parameters, gamma_tn) == 4, "csn_power_control_parameters.gamma_tn");
#endif

struct csn_egprs_window_and_link_quality {
    uint8_t egprs_window_size;
    uint8_t link_quality_measurement_mode;
    uint32_t bep_period2_present;
    uint8_t bep_period2;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_egprs_window_and_link_quality) == 12, "csn_egprs_window_and_link_quality size");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_window_and_link_quality, egprs_window_size) == 0, "csn_egprs_window_and_link_quality.egprs_window_size");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_window_and_link_quality, link_quality_measurement_mode) == 1, "csn_egprs_window_and_link_quality.link_quality_measurement_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_window_and_link_quality, bep_period2_present) == 4, "csn_egprs_window_and_link_quality.bep_period2_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_window_and_link_quality, bep_period2) == 8, "csn_egprs_window_and_link_quality.bep_period2");
#endif

struct csn_downlink_assignment_rb {
    uint8_t rb_id;
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
    uint32_t uplink_control_timeslot_present;
    uint8_t uplink_control_timeslot;
    uint32_t hfn_lsb_present;
    uint8_t hfn_lsb;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_downlink_assignment_rb) == 28, "csn_downlink_assignment_rb size");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rb, rb_id) == 0, "csn_downlink_assignment_rb.rb_id");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rb, g_rnti_extension_present) == 4, "csn_downlink_assignment_rb.g_rnti_extension_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rb, g_rnti_extension) == 8, "csn_downlink_assignment_rb.g_rnti_extension");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rb, uplink_control_timeslot_present) == 12, "csn_downlink_assignment_rb.uplink_control_timeslot_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rb, uplink_control_timeslot) == 16, "csn_downlink_assignment_rb.uplink_control_timeslot");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rb, hfn_lsb_present) == 20, "csn_downlink_assignment_rb.hfn_lsb_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rb, hfn_lsb) == 24, "csn_downlink_assignment_rb.hfn_lsb");
#endif

struct csn_downlink_assignment_rel_7 {
    uint32_t npm_transfer_time_present;
    uint8_t npm_transfer_time;
    uint32_t release_9;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct {
            uint16_t additions_bits_bit_count;
            uint8_t* additions_bits_bits;
        } release_9;
    } release_9_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_downlink_assignment_rel_7) == 20, "csn_downlink_assignment_rel_7 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_7, npm_transfer_time_present) == 0, "csn_downlink_assignment_rel_7.npm_transfer_time_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_7, npm_transfer_time) == 4, "csn_downlink_assignment_rel_7.npm_transfer_time");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_7, release_9) == 8, "csn_downlink_assignment_rel_7.release_9");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_7, release_9_choice.earlier_release.earlier_release_bit_count) == 12, "csn_downlink_assignment_rel_7.release_9_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_7, release_9_choice.earlier_release.earlier_release_bits) == 16, "csn_downlink_assignment_rel_7.release_9_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_7, release_9_choice.release_9.additions_bits_bit_count) == 12, "csn_downlink_assignment_rel_7.release_9_choice.release_9.additions_bits_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_7, release_9_choice.release_9.additions_bits_bits) == 16, "csn_downlink_assignment_rel_7.release_9_choice.release_9.additions_bits_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_7, release_9_choice) == 12, "csn_downlink_assignment_rel_7.release_9_choice");
#endif

struct csn_downlink_assignment_rel_6 {
    uint32_t pfi_present;
    uint8_t pfi;
    uint32_t release_7;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_downlink_assignment_rel_7 release_7_additions;
    } release_7_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_downlink_assignment_rel_6) == 32, "csn_downlink_assignment_rel_6 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_6, pfi_present) == 0, "csn_downlink_assignment_rel_6.pfi_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_6, pfi) == 4, "csn_downlink_assignment_rel_6.pfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_6, release_7) == 8, "csn_downlink_assignment_rel_6.release_7");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_6, release_7_choice.earlier_release.earlier_release_bit_count) == 12, "csn_downlink_assignment_rel_6.release_7_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_6, release_7_choice.earlier_release.earlier_release_bits) == 16, "csn_downlink_assignment_rel_6.release_7_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_6, release_7_choice.release_7_additions) == 12, "csn_downlink_assignment_rel_6.release_7_choice.release_7_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_6, release_7_choice) == 12, "csn_downlink_assignment_rel_6.release_7_choice");
#endif

struct csn_downlink_assignment_rel_5 {
    uint32_t rb_id_present;
    struct csn_downlink_assignment_rb rb;
    uint32_t release_6;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_downlink_assignment_rel_6 release_6_additions;
    } release_6_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_downlink_assignment_rel_5) == 68, "csn_downlink_assignment_rel_5 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_5, rb_id_present) == 0, "csn_downlink_assignment_rel_5.rb_id_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_5, rb) == 4, "csn_downlink_assignment_rel_5.rb");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_5, release_6) == 32, "csn_downlink_assignment_rel_5.release_6");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_5, release_6_choice.earlier_release.earlier_release_bit_count) == 36, "csn_downlink_assignment_rel_5.release_6_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_5, release_6_choice.earlier_release.earlier_release_bits) == 40, "csn_downlink_assignment_rel_5.release_6_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_5, release_6_choice.release_6_additions) == 36, "csn_downlink_assignment_rel_5.release_6_choice.release_6_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rel_5, release_6_choice) == 36, "csn_downlink_assignment_rel_5.release_6_choice");
#endif

struct csn_downlink_assignment_r99 {
    uint32_t egprs_window_size_present;
    struct csn_egprs_window_and_link_quality egprs_window;
    uint32_t packet_extended_timing_advance_present;
    uint8_t packet_extended_timing_advance;
    uint32_t compact_reduced_ma_present;
    struct csn_compact_reduced_ma compact_reduced_ma;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_downlink_assignment_rel_5 release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_downlink_assignment_r99) == 116, "csn_downlink_assignment_r99 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_r99, egprs_window_size_present) == 0, "csn_downlink_assignment_r99.egprs_window_size_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_r99, egprs_window) == 4, "csn_downlink_assignment_r99.egprs_window");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_r99, packet_extended_timing_advance_present) == 16, "csn_downlink_assignment_r99.packet_extended_timing_advance_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_r99, packet_extended_timing_advance) == 20, "csn_downlink_assignment_r99.packet_extended_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_r99, compact_reduced_ma_present) == 24, "csn_downlink_assignment_r99.compact_reduced_ma_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_r99, compact_reduced_ma) == 28, "csn_downlink_assignment_r99.compact_reduced_ma");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_r99, release_5) == 44, "csn_downlink_assignment_r99.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_r99, release_5_choice.earlier_release.earlier_release_bit_count) == 48, "csn_downlink_assignment_r99.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_r99, release_5_choice.earlier_release.earlier_release_bits) == 52, "csn_downlink_assignment_r99.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_r99, release_5_choice.release_5_additions) == 48, "csn_downlink_assignment_r99.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_r99, release_5_choice) == 48, "csn_downlink_assignment_r99.release_5_choice");
#endif

struct csn_downlink_assignment_rest {
    uint32_t frequency_parameters_present;
    struct csn_frequency_parameters frequency_parameters;
    uint32_t downlink_tfi_assignment_present;
    uint8_t downlink_tfi_assignment;
    uint32_t power_control_parameters_present;
    struct csn_power_control_parameters power_control_parameters;
    uint32_t tbf_starting_time_present;
    struct csn_starting_frame_number tbf_starting_time;
    uint32_t release_99;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_downlink_assignment_r99 release_99_additions;
    } release_99_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_downlink_assignment_rest) == 252, "csn_downlink_assignment_rest size");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rest, frequency_parameters_present) == 0, "csn_downlink_assignment_rest.frequency_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rest, frequency_parameters) == 4, "csn_downlink_assignment_rest.frequency_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rest, downlink_tfi_assignment_present) == 40, "csn_downlink_assignment_rest.downlink_tfi_assignment_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rest, downlink_tfi_assignment) == 44, "csn_downlink_assignment_rest.downlink_tfi_assignment");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rest, power_control_parameters_present) == 48, "csn_downlink_assignment_rest.power_control_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rest, power_control_parameters) == 52, "csn_downlink_assignment_rest.power_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rest, tbf_starting_time_present) == 120, "csn_downlink_assignment_rest.tbf_starting_time_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rest, tbf_starting_time) == 124, "csn_downlink_assignment_rest.tbf_starting_time");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rest, release_99) == 132, "csn_downlink_assignment_rest.release_99");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rest, release_99_choice.earlier_release.earlier_release_bit_count) == 136, "csn_downlink_assignment_rest.release_99_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rest, release_99_choice.earlier_release.earlier_release_bits) == 140, "csn_downlink_assignment_rest.release_99_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rest, release_99_choice.release_99_additions) == 136, "csn_downlink_assignment_rest.release_99_choice.release_99_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_rest, release_99_choice) == 136, "csn_downlink_assignment_rest.release_99_choice");
#endif

struct csn_downlink_assignment_gprs {
    uint8_t mac_mode;
    uint8_t rlc_mode;
    uint8_t control_ack;
    uint8_t timeslot_allocation;
    struct csn_packet_timing_advance packet_timing_advance;
    uint32_t p0_present;
    uint8_t p0;
    uint8_t pr_mode;
    uint32_t truncation_present;
    struct csn_downlink_assignment_rest rest;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_downlink_assignment_gprs) == 284, "csn_downlink_assignment_gprs size");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_gprs, mac_mode) == 0, "csn_downlink_assignment_gprs.mac_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_gprs, rlc_mode) == 1, "csn_downlink_assignment_gprs.rlc_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_gprs, control_ack) == 2, "csn_downlink_assignment_gprs.control_ack");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_gprs, timeslot_allocation) == 3, "csn_downlink_assignment_gprs.timeslot_allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_gprs, packet_timing_advance) == 4, "csn_downlink_assignment_gprs.packet_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_gprs, p0_present) == 20, "csn_downlink_assignment_gprs.p0_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_gprs, p0) == 24, "csn_downlink_assignment_gprs.p0");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_gprs, pr_mode) == 25, "csn_downlink_assignment_gprs.pr_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_gprs, truncation_present) == 28, "csn_downlink_assignment_gprs.truncation_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_gprs, rest) == 32, "csn_downlink_assignment_gprs.rest");
#endif

struct csn_downlink_assignment_escape {
    uint32_t multi_carrier_escape;
    union {
        struct {
            uint16_t dual_carrier_bits_bit_count;
            uint8_t* dual_carrier_bits_bits;
        } alternative_0;
        struct {
            uint16_t multi_carrier_bits_bit_count;
            uint8_t* multi_carrier_bits_bits;
        } alternative_1;
    } multi_carrier_escape_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_downlink_assignment_escape) == 12, "csn_downlink_assignment_escape size");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_escape, multi_carrier_escape) == 0, "csn_downlink_assignment_escape.multi_carrier_escape");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_escape, multi_carrier_escape_choice.alternative_0.dual_carrier_bits_bit_count) == 4, "csn_downlink_assignment_escape.multi_carrier_escape_choice.alternative_0.dual_carrier_bits_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_escape, multi_carrier_escape_choice.alternative_0.dual_carrier_bits_bits) == 8, "csn_downlink_assignment_escape.multi_carrier_escape_choice.alternative_0.dual_carrier_bits_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_escape, multi_carrier_escape_choice.alternative_1.multi_carrier_bits_bit_count) == 4, "csn_downlink_assignment_escape.multi_carrier_escape_choice.alternative_1.multi_carrier_bits_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_escape, multi_carrier_escape_choice.alternative_1.multi_carrier_bits_bits) == 8, "csn_downlink_assignment_escape.multi_carrier_escape_choice.alternative_1.multi_carrier_bits_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_downlink_assignment_escape, multi_carrier_escape_choice) == 4, "csn_downlink_assignment_escape.multi_carrier_escape_choice");
#endif

/* Packet Downlink Assignment: structure_id 18104, result of 340 octets */
struct csn_packet_downlink_assignment {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t persistence_level_present;
    uint8_t persistence_level[4];
    uint32_t addressing;
    union {
        struct csn_global_tfi global_tfi;
        uint32_t tlli;
    } addressing_choice;
    uint32_t escape;
    union {
        struct csn_downlink_assignment_gprs gprs;
        struct csn_downlink_assignment_escape multi_carrier;
    } escape_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_downlink_assignment) == 332, "csn_packet_downlink_assignment size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_assignment, mac_header) == 0, "csn_packet_downlink_assignment.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_assignment, message_type) == 20, "csn_packet_downlink_assignment.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_assignment, page_mode) == 21, "csn_packet_downlink_assignment.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_assignment, persistence_level_present) == 24, "csn_packet_downlink_assignment.persistence_level_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_assignment, persistence_level) == 28, "csn_packet_downlink_assignment.persistence_level");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_assignment, addressing) == 32, "csn_packet_downlink_assignment.addressing");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_assignment, addressing_choice.global_tfi) == 36, "csn_packet_downlink_assignment.addressing_choice.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_assignment, addressing_choice.tlli) == 36, "csn_packet_downlink_assignment.addressing_choice.tlli");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_assignment, addressing_choice) == 36, "csn_packet_downlink_assignment.addressing_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_assignment, escape) == 44, "csn_packet_downlink_assignment.escape");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_assignment, escape_choice.gprs) == 48, "csn_packet_downlink_assignment.escape_choice.gprs");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_assignment, escape_choice.multi_carrier) == 48, "csn_packet_downlink_assignment.escape_choice.multi_carrier");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_assignment, escape_choice) == 48, "csn_packet_downlink_assignment.escape_choice");
#endif

/* Packet TBF Release: structure_id 18105, result of 36 octets */
struct csn_packet_tbf_release {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    struct csn_global_tfi global_tfi;
    uint8_t uplink_release;
    uint8_t downlink_release;
    uint8_t tbf_release_cause;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_tbf_release) == 36, "csn_packet_tbf_release size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_tbf_release, mac_header) == 0, "csn_packet_tbf_release.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_tbf_release, message_type) == 20, "csn_packet_tbf_release.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_tbf_release, page_mode) == 21, "csn_packet_tbf_release.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_tbf_release, global_tfi) == 24, "csn_packet_tbf_release.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_tbf_release, uplink_release) == 32, "csn_packet_tbf_release.uplink_release");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_tbf_release, downlink_release) == 33, "csn_packet_tbf_release.downlink_release");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_tbf_release, tbf_release_cause) == 34, "csn_packet_tbf_release.tbf_release_cause");
#endif

struct csn_page_mobile_identity {
    uint8_t length_of_mobile_identity_contents;
    uint16_t mobile_identity_count;
    uint8_t* mobile_identity_octets;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_page_mobile_identity) == 8, "csn_page_mobile_identity size");
KSV_LAYOUT_CHECK(offsetof(struct csn_page_mobile_identity, length_of_mobile_identity_contents) == 0, "csn_page_mobile_identity.length_of_mobile_identity_contents");
KSV_LAYOUT_CHECK(offsetof(struct csn_page_mobile_identity, mobile_identity_count) == 2, "csn_page_mobile_identity.mobile_identity_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_page_mobile_identity, mobile_identity_octets) == 4, "csn_page_mobile_identity.mobile_identity_octets");
#endif

struct csn_page_for_rr_connection {
    uint32_t identity;
    union {
        uint32_t tmsi;
        struct csn_page_mobile_identity mobile_identity;
    } identity_choice;
    uint8_t channel_needed;
    uint32_t emlpp_priority_present;
    uint8_t emlpp_priority;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_page_for_rr_connection) == 24, "csn_page_for_rr_connection size");
KSV_LAYOUT_CHECK(offsetof(struct csn_page_for_rr_connection, identity) == 0, "csn_page_for_rr_connection.identity");
KSV_LAYOUT_CHECK(offsetof(struct csn_page_for_rr_connection, identity_choice.tmsi) == 4, "csn_page_for_rr_connection.identity_choice.tmsi");
KSV_LAYOUT_CHECK(offsetof(struct csn_page_for_rr_connection, identity_choice.mobile_identity) == 4, "csn_page_for_rr_connection.identity_choice.mobile_identity");
KSV_LAYOUT_CHECK(offsetof(struct csn_page_for_rr_connection, identity_choice) == 4, "csn_page_for_rr_connection.identity_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_page_for_rr_connection, channel_needed) == 12, "csn_page_for_rr_connection.channel_needed");
KSV_LAYOUT_CHECK(offsetof(struct csn_page_for_rr_connection, emlpp_priority_present) == 16, "csn_page_for_rr_connection.emlpp_priority_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_page_for_rr_connection, emlpp_priority) == 20, "csn_page_for_rr_connection.emlpp_priority");
#endif

struct csn_repeated_page_info {
    uint32_t page_request;
    union {
        struct {
            uint32_t identity;
            union {
                uint32_t ptmsi;
                struct csn_page_mobile_identity mobile_identity;
            } identity_choice;
        } alternative_0;
        struct csn_page_for_rr_connection rr_connection;
    } page_request_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_repeated_page_info) == 28, "csn_repeated_page_info size");
KSV_LAYOUT_CHECK(offsetof(struct csn_repeated_page_info, page_request) == 0, "csn_repeated_page_info.page_request");
KSV_LAYOUT_CHECK(offsetof(struct csn_repeated_page_info, page_request_choice.alternative_0.identity) == 4, "csn_repeated_page_info.page_request_choice.alternative_0.identity");
KSV_LAYOUT_CHECK(offsetof(struct csn_repeated_page_info, page_request_choice.alternative_0.identity_choice.ptmsi) == 8, "csn_repeated_page_info.page_request_choice.alternative_0.identity_choice.ptmsi");
KSV_LAYOUT_CHECK(offsetof(struct csn_repeated_page_info, page_request_choice.alternative_0.identity_choice.mobile_identity) == 8, "csn_repeated_page_info.page_request_choice.alternative_0.identity_choice.mobile_identity");
KSV_LAYOUT_CHECK(offsetof(struct csn_repeated_page_info, page_request_choice.alternative_0.identity_choice) == 8, "csn_repeated_page_info.page_request_choice.alternative_0.identity_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_repeated_page_info, page_request_choice.rr_connection) == 4, "csn_repeated_page_info.page_request_choice.rr_connection");
KSV_LAYOUT_CHECK(offsetof(struct csn_repeated_page_info, page_request_choice) == 4, "csn_repeated_page_info.page_request_choice");
#endif

struct csn_paging_request_pages {
    uint16_t repeated_page_info_count;
    struct csn_repeated_page_info* repeated_page_info_items;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct {
            uint16_t additions_bits_bit_count;
            uint8_t* additions_bits_bits;
        } release_5;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_paging_request_pages) == 20, "csn_paging_request_pages size");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_request_pages, repeated_page_info_count) == 0, "csn_paging_request_pages.repeated_page_info_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_request_pages, repeated_page_info_items) == 4, "csn_paging_request_pages.repeated_page_info_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_request_pages, release_5) == 8, "csn_paging_request_pages.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_request_pages, release_5_choice.earlier_release.earlier_release_bit_count) == 12, "csn_paging_request_pages.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_request_pages, release_5_choice.earlier_release.earlier_release_bits) == 16, "csn_paging_request_pages.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_request_pages, release_5_choice.release_5.additions_bits_bit_count) == 12, "csn_paging_request_pages.release_5_choice.release_5.additions_bits_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_request_pages, release_5_choice.release_5.additions_bits_bits) == 16, "csn_paging_request_pages.release_5_choice.release_5.additions_bits_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_paging_request_pages, release_5_choice) == 12, "csn_paging_request_pages.release_5_choice");
#endif

/* Packet Paging Request: structure_id 18106, result of 68 octets */
struct csn_packet_paging_request {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t persistence_level_present;
    uint8_t persistence_level[4];
    uint32_t nln_ppch_present;
    uint8_t nln_ppch;
    uint32_t truncation_present;
    struct csn_paging_request_pages pages;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_paging_request) == 64, "csn_packet_paging_request size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_paging_request, mac_header) == 0, "csn_packet_paging_request.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_paging_request, message_type) == 20, "csn_packet_paging_request.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_paging_request, page_mode) == 21, "csn_packet_paging_request.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_paging_request, persistence_level_present) == 24, "csn_packet_paging_request.persistence_level_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_paging_request, persistence_level) == 28, "csn_packet_paging_request.persistence_level");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_paging_request, nln_ppch_present) == 32, "csn_packet_paging_request.nln_ppch_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_paging_request, nln_ppch) == 36, "csn_packet_paging_request.nln_ppch");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_paging_request, truncation_present) == 40, "csn_packet_paging_request.truncation_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_paging_request, pages) == 44, "csn_packet_paging_request.pages");
#endif

struct csn_ack_nack_description {
    uint8_t final_ack_indication;
    uint8_t starting_sequence_number;
    uint16_t received_block_bitmap_bit_count;
    uint8_t* received_block_bitmap_bits;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_ack_nack_description) == 8, "csn_ack_nack_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_ack_nack_description, final_ack_indication) == 0, "csn_ack_nack_description.final_ack_indication");
KSV_LAYOUT_CHECK(offsetof(struct csn_ack_nack_description, starting_sequence_number) == 1, "csn_ack_nack_description.starting_sequence_number");
KSV_LAYOUT_CHECK(offsetof(struct csn_ack_nack_description, received_block_bitmap_bit_count) == 2, "csn_ack_nack_description.received_block_bitmap_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_ack_nack_description, received_block_bitmap_bits) == 4, "csn_ack_nack_description.received_block_bitmap_bits");
#endif

struct csn_dtr_information {
    uint8_t ci_dtr;
    uint8_t tn_pdch_pair_dtr;
    uint8_t dtr_blks;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_dtr_information) == 3, "csn_dtr_information size");
KSV_LAYOUT_CHECK(offsetof(struct csn_dtr_information, ci_dtr) == 0, "csn_dtr_information.ci_dtr");
KSV_LAYOUT_CHECK(offsetof(struct csn_dtr_information, tn_pdch_pair_dtr) == 1, "csn_dtr_information.tn_pdch_pair_dtr");
KSV_LAYOUT_CHECK(offsetof(struct csn_dtr_information, dtr_blks) == 2, "csn_dtr_information.dtr_blks");
#endif

struct csn_uplink_ack_nack_rel_5 {
    uint32_t contention_resolution_identifier_extension_present;
    uint8_t contention_resolution_identifier_extension;
    uint32_t rb_id_present;
    uint8_t rb_id;
    uint32_t release_10;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct {
            uint32_t dtr_present;
            struct csn_dtr_information dtr;
        } release_10;
    } release_10_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_uplink_ack_nack_rel_5) == 28, "csn_uplink_ack_nack_rel_5 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_rel_5, contention_resolution_identifier_extension_present) == 0, "csn_uplink_ack_nack_rel_5.contention_resolution_identifier_extension_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_rel_5, contention_resolution_identifier_extension) == 4, "csn_uplink_ack_nack_rel_5.contention_resolution_identifier_extension");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_rel_5, rb_id_present) == 8, "csn_uplink_ack_nack_rel_5.rb_id_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_rel_5, rb_id) == 12, "csn_uplink_ack_nack_rel_5.rb_id");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_rel_5, release_10) == 16, "csn_uplink_ack_nack_rel_5.release_10");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_rel_5, release_10_choice.earlier_release.earlier_release_bit_count) == 20, "csn_uplink_ack_nack_rel_5.release_10_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_rel_5, release_10_choice.earlier_release.earlier_release_bits) == 24, "csn_uplink_ack_nack_rel_5.release_10_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_rel_5, release_10_choice.release_10.dtr_present) == 20, "csn_uplink_ack_nack_rel_5.release_10_choice.release_10.dtr_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_rel_5, release_10_choice.release_10.dtr) == 24, "csn_uplink_ack_nack_rel_5.release_10_choice.release_10.dtr");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_rel_5, release_10_choice) == 20, "csn_uplink_ack_nack_rel_5.release_10_choice");
#endif

struct csn_uplink_ack_nack_r99 {
    uint32_t packet_extended_timing_advance_present;
    uint8_t packet_extended_timing_advance;
    uint8_t tbf_est;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_uplink_ack_nack_rel_5 release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_uplink_ack_nack_r99) == 40, "csn_uplink_ack_nack_r99 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_r99, packet_extended_timing_advance_present) == 0, "csn_uplink_ack_nack_r99.packet_extended_timing_advance_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_r99, packet_extended_timing_advance) == 4, "csn_uplink_ack_nack_r99.packet_extended_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_r99, tbf_est) == 5, "csn_uplink_ack_nack_r99.tbf_est");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_r99, release_5) == 8, "csn_uplink_ack_nack_r99.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_r99, release_5_choice.earlier_release.earlier_release_bit_count) == 12, "csn_uplink_ack_nack_r99.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_r99, release_5_choice.earlier_release.earlier_release_bits) == 16, "csn_uplink_ack_nack_r99.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_r99, release_5_choice.release_5_additions) == 12, "csn_uplink_ack_nack_r99.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_r99, release_5_choice) == 12, "csn_uplink_ack_nack_r99.release_5_choice");
#endif

struct csn_uplink_ack_nack_gprs {
    uint8_t channel_coding_command;
    struct csn_ack_nack_description ack_nack_description;
    uint32_t contention_resolution_tlli_present;
    uint32_t contention_resolution_tlli;
    uint32_t packet_timing_advance_present;
    struct csn_packet_timing_advance packet_timing_advance;
    uint32_t power_control_parameters_present;
    struct csn_power_control_parameters power_control_parameters;
    uint32_t extension_bits_present;
    uint8_t extension_length;
    uint32_t release_99;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_uplink_ack_nack_r99 release_99_additions;
    } release_99_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_uplink_ack_nack_gprs) == 164, "csn_uplink_ack_nack_gprs size");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, channel_coding_command) == 0, "csn_uplink_ack_nack_gprs.channel_coding_command");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, ack_nack_description) == 4, "csn_uplink_ack_nack_gprs.ack_nack_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, contention_resolution_tlli_present) == 12, "csn_uplink_ack_nack_gprs.contention_resolution_tlli_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, contention_resolution_tlli) == 16, "csn_uplink_ack_nack_gprs.contention_resolution_tlli");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, packet_timing_advance_present) == 20, "csn_uplink_ack_nack_gprs.packet_timing_advance_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, packet_timing_advance) == 24, "csn_uplink_ack_nack_gprs.packet_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, power_control_parameters_present) == 40, "csn_uplink_ack_nack_gprs.power_control_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, power_control_parameters) == 44, "csn_uplink_ack_nack_gprs.power_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, extension_bits_present) == 112, "csn_uplink_ack_nack_gprs.extension_bits_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, extension_length) == 116, "csn_uplink_ack_nack_gprs.extension_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, release_99) == 120, "csn_uplink_ack_nack_gprs.release_99");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, release_99_choice.earlier_release.earlier_release_bit_count) == 124, "csn_uplink_ack_nack_gprs.release_99_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, release_99_choice.earlier_release.earlier_release_bits) == 128, "csn_uplink_ack_nack_gprs.release_99_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, release_99_choice.release_99_additions) == 124, "csn_uplink_ack_nack_gprs.release_99_choice.release_99_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_gprs, release_99_choice) == 124, "csn_uplink_ack_nack_gprs.release_99_choice");
#endif

struct csn_egprs_compressed_bitmap {
    uint8_t compressed_bitmap_length;
    uint8_t compressed_bitmap_starting_color_code;
    uint16_t compressed_received_block_bitmap_bit_count;
    uint8_t* compressed_received_block_bitmap_bits;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_egprs_compressed_bitmap) == 8, "csn_egprs_compressed_bitmap size");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_compressed_bitmap, compressed_bitmap_length) == 0, "csn_egprs_compressed_bitmap.compressed_bitmap_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_compressed_bitmap, compressed_bitmap_starting_color_code) == 1, "csn_egprs_compressed_bitmap.compressed_bitmap_starting_color_code");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_compressed_bitmap, compressed_received_block_bitmap_bit_count) == 2, "csn_egprs_compressed_bitmap.compressed_received_block_bitmap_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_compressed_bitmap, compressed_received_block_bitmap_bits) == 4, "csn_egprs_compressed_bitmap.compressed_received_block_bitmap_bits");
#endif

struct csn_egprs_ack_nack_description {
    uint8_t final_ack_indication;
    uint8_t beginning_of_window;
    uint8_t end_of_window;
    uint16_t starting_sequence_number;
    uint32_t compressed_bitmap_present;
    struct csn_egprs_compressed_bitmap compressed_bitmap;
    uint16_t uncompressed_received_block_bitmap_bit_count;
    uint8_t* uncompressed_received_block_bitmap_bits;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_egprs_ack_nack_description) == 28, "csn_egprs_ack_nack_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_ack_nack_description, final_ack_indication) == 0, "csn_egprs_ack_nack_description.final_ack_indication");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_ack_nack_description, beginning_of_window) == 1, "csn_egprs_ack_nack_description.beginning_of_window");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_ack_nack_description, end_of_window) == 2, "csn_egprs_ack_nack_description.end_of_window");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_ack_nack_description, starting_sequence_number) == 4, "csn_egprs_ack_nack_description.starting_sequence_number");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_ack_nack_description, compressed_bitmap_present) == 8, "csn_egprs_ack_nack_description.compressed_bitmap_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_ack_nack_description, compressed_bitmap) == 12, "csn_egprs_ack_nack_description.compressed_bitmap");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_ack_nack_description, uncompressed_received_block_bitmap_bit_count) == 20, "csn_egprs_ack_nack_description.uncompressed_received_block_bitmap_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_ack_nack_description, uncompressed_received_block_bitmap_bits) == 24, "csn_egprs_ack_nack_description.uncompressed_received_block_bitmap_bits");
#endif

struct csn_egprs_ack_nack {
    uint32_t form;
    union {
        struct csn_egprs_ack_nack_description egprs_ack_nack_description;
        struct {
            uint8_t length_l;
            struct csn_egprs_ack_nack_description egprs_ack_nack_description;
        } alternative_1;
    } form_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_egprs_ack_nack) == 36, "csn_egprs_ack_nack size");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_ack_nack, form) == 0, "csn_egprs_ack_nack.form");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_ack_nack, form_choice.egprs_ack_nack_description) == 4, "csn_egprs_ack_nack.form_choice.egprs_ack_nack_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_ack_nack, form_choice.alternative_1.length_l) == 4, "csn_egprs_ack_nack.form_choice.alternative_1.length_l");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_ack_nack, form_choice.alternative_1.egprs_ack_nack_description) == 8, "csn_egprs_ack_nack.form_choice.alternative_1.egprs_ack_nack_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_ack_nack, form_choice) == 4, "csn_egprs_ack_nack.form_choice");
#endif

struct csn_dtr_blocks {
    uint8_t tn_pdch_pair_dtr;
    uint8_t dtr_blks;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_dtr_blocks) == 2, "csn_dtr_blocks size");
KSV_LAYOUT_CHECK(offsetof(struct csn_dtr_blocks, tn_pdch_pair_dtr) == 0, "csn_dtr_blocks.tn_pdch_pair_dtr");
KSV_LAYOUT_CHECK(offsetof(struct csn_dtr_blocks, dtr_blks) == 1, "csn_dtr_blocks.dtr_blks");
#endif

struct csn_egprs_uplink_ack_nack_rel_5 {
    uint32_t contention_resolution_identifier_extension_present;
    uint8_t contention_resolution_identifier_extension;
    uint32_t rb_id_present;
    uint8_t rb_id;
    uint32_t release_12;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct {
            uint8_t pdan_coding;
            uint32_t dtr_present;
            struct csn_dtr_blocks dtr;
        } release_12;
    } release_12_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_egprs_uplink_ack_nack_rel_5) == 32, "csn_egprs_uplink_ack_nack_rel_5 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rel_5, contention_resolution_identifier_extension_present) == 0, "csn_egprs_uplink_ack_nack_rel_5.contention_resolution_identifier_extension_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rel_5, contention_resolution_identifier_extension) == 4, "csn_egprs_uplink_ack_nack_rel_5.contention_resolution_identifier_extension");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rel_5, rb_id_present) == 8, "csn_egprs_uplink_ack_nack_rel_5.rb_id_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rel_5, rb_id) == 12, "csn_egprs_uplink_ack_nack_rel_5.rb_id");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rel_5, release_12) == 16, "csn_egprs_uplink_ack_nack_rel_5.release_12");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rel_5, release_12_choice.earlier_release.earlier_release_bit_count) == 20, "csn_egprs_uplink_ack_nack_rel_5.release_12_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rel_5, release_12_choice.earlier_release.earlier_release_bits) == 24, "csn_egprs_uplink_ack_nack_rel_5.release_12_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rel_5, release_12_choice.release_12.pdan_coding) == 20, "csn_egprs_uplink_ack_nack_rel_5.release_12_choice.release_12.pdan_coding");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rel_5, release_12_choice.release_12.dtr_present) == 24, "csn_egprs_uplink_ack_nack_rel_5.release_12_choice.release_12.dtr_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rel_5, release_12_choice.release_12.dtr) == 28, "csn_egprs_uplink_ack_nack_rel_5.release_12_choice.release_12.dtr");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rel_5, release_12_choice) == 20, "csn_egprs_uplink_ack_nack_rel_5.release_12_choice");
#endif

struct csn_egprs_uplink_ack_nack_rest {
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_egprs_uplink_ack_nack_rel_5 release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_egprs_uplink_ack_nack_rest) == 36, "csn_egprs_uplink_ack_nack_rest size");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rest, release_5) == 0, "csn_egprs_uplink_ack_nack_rest.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rest, release_5_choice.earlier_release.earlier_release_bit_count) == 4, "csn_egprs_uplink_ack_nack_rest.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rest, release_5_choice.earlier_release.earlier_release_bits) == 8, "csn_egprs_uplink_ack_nack_rest.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rest, release_5_choice.release_5_additions) == 4, "csn_egprs_uplink_ack_nack_rest.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_uplink_ack_nack_rest, release_5_choice) == 4, "csn_egprs_uplink_ack_nack_rest.release_5_choice");
#endif

struct csn_uplink_ack_nack_egprs {
    uint8_t egprs_channel_coding_command;
    uint8_t resegment;
    uint8_t pre_emptive_transmission;
    uint8_t prr_retransmission_request;
    uint8_t arac_retransmission_request;
    uint32_t contention_resolution_tlli_present;
    uint32_t contention_resolution_tlli;
    uint8_t tbf_est;
    uint32_t packet_timing_advance_present;
    struct csn_packet_timing_advance packet_timing_advance;
    uint32_t packet_extended_timing_advance_present;
    uint8_t packet_extended_timing_advance;
    uint32_t power_control_parameters_present;
    struct csn_power_control_parameters power_control_parameters;
    uint32_t extension_bits_present;
    uint8_t extension_length;
    struct csn_egprs_ack_nack egprs_ack_nack_description;
    uint32_t truncation_present;
    struct csn_egprs_uplink_ack_nack_rest rest;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_uplink_ack_nack_egprs) == 204, "csn_uplink_ack_nack_egprs size");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, egprs_channel_coding_command) == 0, "csn_uplink_ack_nack_egprs.egprs_channel_coding_command");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, resegment) == 1, "csn_uplink_ack_nack_egprs.resegment");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, pre_emptive_transmission) == 2, "csn_uplink_ack_nack_egprs.pre_emptive_transmission");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, prr_retransmission_request) == 3, "csn_uplink_ack_nack_egprs.prr_retransmission_request");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, arac_retransmission_request) == 4, "csn_uplink_ack_nack_egprs.arac_retransmission_request");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, contention_resolution_tlli_present) == 8, "csn_uplink_ack_nack_egprs.contention_resolution_tlli_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, contention_resolution_tlli) == 12, "csn_uplink_ack_nack_egprs.contention_resolution_tlli");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, tbf_est) == 16, "csn_uplink_ack_nack_egprs.tbf_est");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, packet_timing_advance_present) == 20, "csn_uplink_ack_nack_egprs.packet_timing_advance_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, packet_timing_advance) == 24, "csn_uplink_ack_nack_egprs.packet_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, packet_extended_timing_advance_present) == 40, "csn_uplink_ack_nack_egprs.packet_extended_timing_advance_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, packet_extended_timing_advance) == 44, "csn_uplink_ack_nack_egprs.packet_extended_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, power_control_parameters_present) == 48, "csn_uplink_ack_nack_egprs.power_control_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, power_control_parameters) == 52, "csn_uplink_ack_nack_egprs.power_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, extension_bits_present) == 120, "csn_uplink_ack_nack_egprs.extension_bits_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, extension_length) == 124, "csn_uplink_ack_nack_egprs.extension_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, egprs_ack_nack_description) == 128, "csn_uplink_ack_nack_egprs.egprs_ack_nack_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, truncation_present) == 164, "csn_uplink_ack_nack_egprs.truncation_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_uplink_ack_nack_egprs, rest) == 168, "csn_uplink_ack_nack_egprs.rest");
#endif

/* Packet Uplink Ack/Nack: structure_id 18108, result of 260 octets */
struct csn_packet_uplink_ack_nack {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t uplink_tfi;
    uint32_t escape;
    union {
        struct csn_uplink_ack_nack_gprs gprs;
        struct csn_uplink_ack_nack_egprs egprs;
    } escape_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_uplink_ack_nack) == 232, "csn_packet_uplink_ack_nack size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_ack_nack, mac_header) == 0, "csn_packet_uplink_ack_nack.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_ack_nack, message_type) == 20, "csn_packet_uplink_ack_nack.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_ack_nack, page_mode) == 21, "csn_packet_uplink_ack_nack.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_ack_nack, uplink_tfi) == 22, "csn_packet_uplink_ack_nack.uplink_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_ack_nack, escape) == 24, "csn_packet_uplink_ack_nack.escape");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_ack_nack, escape_choice.gprs) == 28, "csn_packet_uplink_ack_nack.escape_choice.gprs");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_ack_nack, escape_choice.egprs) == 28, "csn_packet_uplink_ack_nack.escape_choice.egprs");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_uplink_ack_nack, escape_choice) == 28, "csn_packet_uplink_ack_nack.escape_choice");
#endif

struct csn_gprs_cell_options_pan {
    uint8_t pan_dec;
    uint8_t pan_inc;
    uint8_t pan_max;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gprs_cell_options_pan) == 3, "csn_gprs_cell_options_pan size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_pan, pan_dec) == 0, "csn_gprs_cell_options_pan.pan_dec");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_pan, pan_inc) == 1, "csn_gprs_cell_options_pan.pan_inc");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_pan, pan_max) == 2, "csn_gprs_cell_options_pan.pan_max");
#endif

struct csn_egprs_cell_support {
    uint8_t egprs_packet_channel_request;
    uint8_t bep_period;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_egprs_cell_support) == 2, "csn_egprs_cell_support size");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_cell_support, egprs_packet_channel_request) == 0, "csn_egprs_cell_support.egprs_packet_channel_request");
KSV_LAYOUT_CHECK(offsetof(struct csn_egprs_cell_support, bep_period) == 1, "csn_egprs_cell_support.bep_period");
#endif

struct csn_mbms_cell_support {
    uint8_t dedicated_mode_mbms_notification_support;
    uint8_t mnci_support;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_mbms_cell_support) == 2, "csn_mbms_cell_support size");
KSV_LAYOUT_CHECK(offsetof(struct csn_mbms_cell_support, dedicated_mode_mbms_notification_support) == 0, "csn_mbms_cell_support.dedicated_mode_mbms_notification_support");
KSV_LAYOUT_CHECK(offsetof(struct csn_mbms_cell_support, mnci_support) == 1, "csn_mbms_cell_support.mnci_support");
#endif

struct csn_gprs_cell_options_extension {
    uint32_t truncation_present;
    uint32_t egprs_present;
    struct csn_egprs_cell_support egprs;
    uint8_t pfc_feature_mode;
    uint8_t dtm_support;
    uint8_t bss_paging_coordination;
    uint8_t ccn_active;
    uint8_t nw_ext_utbf;
    uint8_t multiple_tbf_capability;
    uint8_t ext_utbf_nodata;
    uint8_t dtm_enhancements_capability;
    uint32_t mbms_present;
    struct csn_mbms_cell_support mbms;
    uint8_t reduced_latency_access;
    uint8_t nmo_i_alternate;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gprs_cell_options_extension) == 28, "csn_gprs_cell_options_extension size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, truncation_present) == 0, "csn_gprs_cell_options_extension.truncation_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, egprs_present) == 4, "csn_gprs_cell_options_extension.egprs_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, egprs) == 8, "csn_gprs_cell_options_extension.egprs");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, pfc_feature_mode) == 10, "csn_gprs_cell_options_extension.pfc_feature_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, dtm_support) == 11, "csn_gprs_cell_options_extension.dtm_support");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, bss_paging_coordination) == 12, "csn_gprs_cell_options_extension.bss_paging_coordination");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, ccn_active) == 13, "csn_gprs_cell_options_extension.ccn_active");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, nw_ext_utbf) == 14, "csn_gprs_cell_options_extension.nw_ext_utbf");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, multiple_tbf_capability) == 15, "csn_gprs_cell_options_extension.multiple_tbf_capability");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, ext_utbf_nodata) == 16, "csn_gprs_cell_options_extension.ext_utbf_nodata");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, dtm_enhancements_capability) == 17, "csn_gprs_cell_options_extension.dtm_enhancements_capability");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, mbms_present) == 20, "csn_gprs_cell_options_extension.mbms_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, mbms) == 24, "csn_gprs_cell_options_extension.mbms");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, reduced_latency_access) == 26, "csn_gprs_cell_options_extension.reduced_latency_access");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options_extension, nmo_i_alternate) == 27, "csn_gprs_cell_options_extension.nmo_i_alternate");
#endif

struct csn_gprs_cell_options {
    uint8_t nmo;
    uint8_t t3168;
    uint8_t t3192;
    uint8_t drx_timer_max;
    uint8_t access_burst_type;
    uint8_t control_ack_type;
    uint8_t bs_cv_max;
    uint32_t pan_present;
    struct csn_gprs_cell_options_pan pan;
    uint32_t extension_present;
    uint8_t extension_length;
    struct csn_gprs_cell_options_extension extension;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gprs_cell_options) == 52, "csn_gprs_cell_options size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options, nmo) == 0, "csn_gprs_cell_options.nmo");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options, t3168) == 1, "csn_gprs_cell_options.t3168");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options, t3192) == 2, "csn_gprs_cell_options.t3192");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options, drx_timer_max) == 3, "csn_gprs_cell_options.drx_timer_max");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options, access_burst_type) == 4, "csn_gprs_cell_options.access_burst_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options, control_ack_type) == 5, "csn_gprs_cell_options.control_ack_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options, bs_cv_max) == 6, "csn_gprs_cell_options.bs_cv_max");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options, pan_present) == 8, "csn_gprs_cell_options.pan_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options, pan) == 12, "csn_gprs_cell_options.pan");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options, extension_present) == 16, "csn_gprs_cell_options.extension_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options, extension_length) == 20, "csn_gprs_cell_options.extension_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_cell_options, extension) == 24, "csn_gprs_cell_options.extension");
#endif

struct csn_prach_control_parameters {
    uint16_t acc_contr_class;
    uint8_t max_retrans[4];
    uint8_t s;
    uint8_t tx_int;
    uint32_t persistence_level_present;
    uint8_t persistence_level[4];
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_prach_control_parameters) == 16, "csn_prach_control_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_prach_control_parameters, acc_contr_class) == 0, "csn_prach_control_parameters.acc_contr_class");
KSV_LAYOUT_CHECK(offsetof(struct csn_prach_control_parameters, max_retrans) == 2, "csn_prach_control_parameters.max_retrans");
KSV_LAYOUT_CHECK(offsetof(struct csn_prach_control_parameters, s) == 6, "csn_prach_control_parameters.s");
KSV_LAYOUT_CHECK(offsetof(struct csn_prach_control_parameters, tx_int) == 7, "csn_prach_control_parameters.tx_int");
KSV_LAYOUT_CHECK(offsetof(struct csn_prach_control_parameters, persistence_level_present) == 8, "csn_prach_control_parameters.persistence_level_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_prach_control_parameters, persistence_level) == 12, "csn_prach_control_parameters.persistence_level");
#endif

struct csn_pccch_organization_parameters {
    uint8_t bs_pcc_rel;
    uint8_t bs_pbcch_blks;
    uint8_t bs_pag_blks_res;
    uint8_t bs_prach_blks;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pccch_organization_parameters) == 4, "csn_pccch_organization_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pccch_organization_parameters, bs_pcc_rel) == 0, "csn_pccch_organization_parameters.bs_pcc_rel");
KSV_LAYOUT_CHECK(offsetof(struct csn_pccch_organization_parameters, bs_pbcch_blks) == 1, "csn_pccch_organization_parameters.bs_pbcch_blks");
KSV_LAYOUT_CHECK(offsetof(struct csn_pccch_organization_parameters, bs_pag_blks_res) == 2, "csn_pccch_organization_parameters.bs_pag_blks_res");
KSV_LAYOUT_CHECK(offsetof(struct csn_pccch_organization_parameters, bs_prach_blks) == 3, "csn_pccch_organization_parameters.bs_prach_blks");
#endif

struct csn_global_power_control_parameters {
    uint8_t alpha;
    uint8_t t_avg_w;
    uint8_t t_avg_t;
    uint8_t pb;
    uint8_t pc_meas_chan;
    uint8_t n_avg_i;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_global_power_control_parameters) == 6, "csn_global_power_control_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_power_control_parameters, alpha) == 0, "csn_global_power_control_parameters.alpha");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_power_control_parameters, t_avg_w) == 1, "csn_global_power_control_parameters.t_avg_w");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_power_control_parameters, t_avg_t) == 2, "csn_global_power_control_parameters.t_avg_t");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_power_control_parameters, pb) == 3, "csn_global_power_control_parameters.pb");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_power_control_parameters, pc_meas_chan) == 4, "csn_global_power_control_parameters.pc_meas_chan");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_power_control_parameters, n_avg_i) == 5, "csn_global_power_control_parameters.n_avg_i");
#endif

struct csn_psi1_release_6 {
    uint32_t lb_ms_txpwr_max_cch_present;
    uint8_t lb_ms_txpwr_max_cch;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi1_release_6) == 8, "csn_psi1_release_6 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi1_release_6, lb_ms_txpwr_max_cch_present) == 0, "csn_psi1_release_6.lb_ms_txpwr_max_cch_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi1_release_6, lb_ms_txpwr_max_cch) == 4, "csn_psi1_release_6.lb_ms_txpwr_max_cch");
#endif

struct csn_psi1_release_99 {
    uint8_t mscr;
    uint8_t sgsnr;
    uint8_t band_indicator;
    uint32_t release_6;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi1_release_6 release_6_additions;
    } release_6_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi1_release_99) == 16, "csn_psi1_release_99 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi1_release_99, mscr) == 0, "csn_psi1_release_99.mscr");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi1_release_99, sgsnr) == 1, "csn_psi1_release_99.sgsnr");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi1_release_99, band_indicator) == 2, "csn_psi1_release_99.band_indicator");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi1_release_99, release_6) == 4, "csn_psi1_release_99.release_6");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi1_release_99, release_6_choice.earlier_release.earlier_release_bit_count) == 8, "csn_psi1_release_99.release_6_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi1_release_99, release_6_choice.earlier_release.earlier_release_bits) == 12, "csn_psi1_release_99.release_6_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi1_release_99, release_6_choice.release_6_additions) == 8, "csn_psi1_release_99.release_6_choice.release_6_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi1_release_99, release_6_choice) == 8, "csn_psi1_release_99.release_6_choice");
#endif

/* Packet System Information Type 1: structure_id 18109, result of 148 octets */
struct csn_packet_system_information_1 {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t pbcch_change_mark;
    uint8_t psi_change_field;
    uint8_t psi1_repeat_period;
    uint8_t psi_count_lr;
    uint32_t psi_count_hr_present;
    uint8_t psi_count_hr;
    uint8_t measurement_order;
    struct csn_gprs_cell_options gprs_cell_options;
    struct csn_prach_control_parameters prach_control_parameters;
    struct csn_pccch_organization_parameters pccch_organization_parameters;
    struct csn_global_power_control_parameters global_power_control_parameters;
    uint8_t psi_status_ind;
    uint32_t release_99;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi1_release_99 release_99_additions;
    } release_99_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_system_information_1) == 136, "csn_packet_system_information_1 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, mac_header) == 0, "csn_packet_system_information_1.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, message_type) == 20, "csn_packet_system_information_1.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, page_mode) == 21, "csn_packet_system_information_1.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, pbcch_change_mark) == 22, "csn_packet_system_information_1.pbcch_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, psi_change_field) == 23, "csn_packet_system_information_1.psi_change_field");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, psi1_repeat_period) == 24, "csn_packet_system_information_1.psi1_repeat_period");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, psi_count_lr) == 25, "csn_packet_system_information_1.psi_count_lr");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, psi_count_hr_present) == 28, "csn_packet_system_information_1.psi_count_hr_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, psi_count_hr) == 32, "csn_packet_system_information_1.psi_count_hr");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, measurement_order) == 33, "csn_packet_system_information_1.measurement_order");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, gprs_cell_options) == 36, "csn_packet_system_information_1.gprs_cell_options");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, prach_control_parameters) == 88, "csn_packet_system_information_1.prach_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, pccch_organization_parameters) == 104, "csn_packet_system_information_1.pccch_organization_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, global_power_control_parameters) == 108, "csn_packet_system_information_1.global_power_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, psi_status_ind) == 114, "csn_packet_system_information_1.psi_status_ind");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, release_99) == 116, "csn_packet_system_information_1.release_99");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, release_99_choice.earlier_release.earlier_release_bit_count) == 120, "csn_packet_system_information_1.release_99_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, release_99_choice.earlier_release.earlier_release_bits) == 124, "csn_packet_system_information_1.release_99_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, release_99_choice.release_99_additions) == 120, "csn_packet_system_information_1.release_99_choice.release_99_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_1, release_99_choice) == 120, "csn_packet_system_information_1.release_99_choice");
#endif

struct csn_cell_identification {
    uint8_t location_area_identification[5];
    uint8_t rac;
    uint16_t cell_identity;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cell_identification) == 8, "csn_cell_identification size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_identification, location_area_identification) == 0, "csn_cell_identification.location_area_identification");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_identification, rac) == 5, "csn_cell_identification.rac");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_identification, cell_identity) == 6, "csn_cell_identification.cell_identity");
#endif

struct csn_non_gprs_cell_options_extension {
    uint8_t ecsc;
    uint8_t three_g_ecsr;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_non_gprs_cell_options_extension) == 2, "csn_non_gprs_cell_options_extension size");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options_extension, ecsc) == 0, "csn_non_gprs_cell_options_extension.ecsc");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options_extension, three_g_ecsr) == 1, "csn_non_gprs_cell_options_extension.three_g_ecsr");
#endif

struct csn_non_gprs_cell_options {
    uint8_t att;
    uint32_t t3212_present;
    uint8_t t3212;
    uint8_t neci;
    uint8_t pwrc;
    uint8_t dtx;
    uint8_t radio_link_timeout;
    uint8_t bs_ag_blks_res;
    uint8_t ccch_conf;
    uint8_t bs_pa_mfrms;
    uint8_t max_retrans;
    uint8_t tx_integer;
    uint8_t ec;
    uint8_t ms_txpwr_max_ccch;
    uint32_t extension_present;
    uint8_t extension_length;
    struct csn_non_gprs_cell_options_extension extension;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_non_gprs_cell_options) == 28, "csn_non_gprs_cell_options size");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, att) == 0, "csn_non_gprs_cell_options.att");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, t3212_present) == 4, "csn_non_gprs_cell_options.t3212_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, t3212) == 8, "csn_non_gprs_cell_options.t3212");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, neci) == 9, "csn_non_gprs_cell_options.neci");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, pwrc) == 10, "csn_non_gprs_cell_options.pwrc");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, dtx) == 11, "csn_non_gprs_cell_options.dtx");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, radio_link_timeout) == 12, "csn_non_gprs_cell_options.radio_link_timeout");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, bs_ag_blks_res) == 13, "csn_non_gprs_cell_options.bs_ag_blks_res");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, ccch_conf) == 14, "csn_non_gprs_cell_options.ccch_conf");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, bs_pa_mfrms) == 15, "csn_non_gprs_cell_options.bs_pa_mfrms");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, max_retrans) == 16, "csn_non_gprs_cell_options.max_retrans");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, tx_integer) == 17, "csn_non_gprs_cell_options.tx_integer");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, ec) == 18, "csn_non_gprs_cell_options.ec");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, ms_txpwr_max_ccch) == 19, "csn_non_gprs_cell_options.ms_txpwr_max_ccch");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, extension_present) == 20, "csn_non_gprs_cell_options.extension_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, extension_length) == 24, "csn_non_gprs_cell_options.extension_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gprs_cell_options, extension) == 25, "csn_non_gprs_cell_options.extension");
#endif

struct csn_reference_frequency {
    uint8_t rfl_number;
    uint8_t length_of_rfl_contents;
    uint16_t rfl_contents_count;
    uint8_t* rfl_contents_octets;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_reference_frequency) == 8, "csn_reference_frequency size");
KSV_LAYOUT_CHECK(offsetof(struct csn_reference_frequency, rfl_number) == 0, "csn_reference_frequency.rfl_number");
KSV_LAYOUT_CHECK(offsetof(struct csn_reference_frequency, length_of_rfl_contents) == 1, "csn_reference_frequency.length_of_rfl_contents");
KSV_LAYOUT_CHECK(offsetof(struct csn_reference_frequency, rfl_contents_count) == 2, "csn_reference_frequency.rfl_contents_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_reference_frequency, rfl_contents_octets) == 4, "csn_reference_frequency.rfl_contents_octets");
#endif

struct csn_numbered_mobile_allocation {
    uint8_t ma_number;
    struct csn_gprs_mobile_allocation gprs_mobile_allocation;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_numbered_mobile_allocation) == 28, "csn_numbered_mobile_allocation size");
KSV_LAYOUT_CHECK(offsetof(struct csn_numbered_mobile_allocation, ma_number) == 0, "csn_numbered_mobile_allocation.ma_number");
KSV_LAYOUT_CHECK(offsetof(struct csn_numbered_mobile_allocation, gprs_mobile_allocation) == 4, "csn_numbered_mobile_allocation.gprs_mobile_allocation");
#endif

struct csn_non_hopping_pccch_carrier {
    uint16_t arfcn;
    uint8_t timeslot_allocation;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_non_hopping_pccch_carrier) == 4, "csn_non_hopping_pccch_carrier size");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_hopping_pccch_carrier, arfcn) == 0, "csn_non_hopping_pccch_carrier.arfcn");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_hopping_pccch_carrier, timeslot_allocation) == 2, "csn_non_hopping_pccch_carrier.timeslot_allocation");
#endif

struct csn_hopping_pccch_carrier {
    uint8_t maio;
    uint8_t timeslot_allocation;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_hopping_pccch_carrier) == 2, "csn_hopping_pccch_carrier size");
KSV_LAYOUT_CHECK(offsetof(struct csn_hopping_pccch_carrier, maio) == 0, "csn_hopping_pccch_carrier.maio");
KSV_LAYOUT_CHECK(offsetof(struct csn_hopping_pccch_carrier, timeslot_allocation) == 1, "csn_hopping_pccch_carrier.timeslot_allocation");
#endif

struct csn_hopping_pccch_carriers {
    uint8_t ma_number;
    uint16_t hopping_pccch_carriers_count;
    struct csn_hopping_pccch_carrier* hopping_pccch_carriers_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_hopping_pccch_carriers) == 8, "csn_hopping_pccch_carriers size");
KSV_LAYOUT_CHECK(offsetof(struct csn_hopping_pccch_carriers, ma_number) == 0, "csn_hopping_pccch_carriers.ma_number");
KSV_LAYOUT_CHECK(offsetof(struct csn_hopping_pccch_carriers, hopping_pccch_carriers_count) == 2, "csn_hopping_pccch_carriers.hopping_pccch_carriers_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_hopping_pccch_carriers, hopping_pccch_carriers_items) == 4, "csn_hopping_pccch_carriers.hopping_pccch_carriers_items");
#endif

struct csn_pccch_description {
    uint8_t tsc;
    uint32_t hopping;
    union {
        struct {
            uint16_t non_hopping_pccch_carriers_count;
            struct csn_non_hopping_pccch_carrier* non_hopping_pccch_carriers_items;
        } alternative_0;
        struct csn_hopping_pccch_carriers hopping_pccch_carriers;
    } hopping_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pccch_description) == 16, "csn_pccch_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pccch_description, tsc) == 0, "csn_pccch_description.tsc");
KSV_LAYOUT_CHECK(offsetof(struct csn_pccch_description, hopping) == 4, "csn_pccch_description.hopping");
KSV_LAYOUT_CHECK(offsetof(struct csn_pccch_description, hopping_choice.alternative_0.non_hopping_pccch_carriers_count) == 8, "csn_pccch_description.hopping_choice.alternative_0.non_hopping_pccch_carriers_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pccch_description, hopping_choice.alternative_0.non_hopping_pccch_carriers_items) == 12, "csn_pccch_description.hopping_choice.alternative_0.non_hopping_pccch_carriers_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_pccch_description, hopping_choice.hopping_pccch_carriers) == 8, "csn_pccch_description.hopping_choice.hopping_pccch_carriers");
KSV_LAYOUT_CHECK(offsetof(struct csn_pccch_description, hopping_choice) == 8, "csn_pccch_description.hopping_choice");
#endif

struct csn_idle_blocks_on_ccch {
    uint32_t nib_ccch_0_present;
    uint8_t nib_ccch_0;
    uint32_t nib_ccch_1_present;
    uint8_t nib_ccch_1;
    uint32_t nib_ccch_2_present;
    uint8_t nib_ccch_2;
    uint32_t nib_ccch_3_present;
    uint8_t nib_ccch_3;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_idle_blocks_on_ccch) == 32, "csn_idle_blocks_on_ccch size");
KSV_LAYOUT_CHECK(offsetof(struct csn_idle_blocks_on_ccch, nib_ccch_0_present) == 0, "csn_idle_blocks_on_ccch.nib_ccch_0_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_idle_blocks_on_ccch, nib_ccch_0) == 4, "csn_idle_blocks_on_ccch.nib_ccch_0");
KSV_LAYOUT_CHECK(offsetof(struct csn_idle_blocks_on_ccch, nib_ccch_1_present) == 8, "csn_idle_blocks_on_ccch.nib_ccch_1_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_idle_blocks_on_ccch, nib_ccch_1) == 12, "csn_idle_blocks_on_ccch.nib_ccch_1");
KSV_LAYOUT_CHECK(offsetof(struct csn_idle_blocks_on_ccch, nib_ccch_2_present) == 16, "csn_idle_blocks_on_ccch.nib_ccch_2_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_idle_blocks_on_ccch, nib_ccch_2) == 20, "csn_idle_blocks_on_ccch.nib_ccch_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_idle_blocks_on_ccch, nib_ccch_3_present) == 24, "csn_idle_blocks_on_ccch.nib_ccch_3_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_idle_blocks_on_ccch, nib_ccch_3) == 28, "csn_idle_blocks_on_ccch.nib_ccch_3");
#endif

struct csn_compact_control_information {
    uint8_t large_cell_operation;
    uint32_t number_of_idle_blocks_present;
    struct csn_idle_blocks_on_ccch number_of_idle_blocks;
    uint32_t n_ccch_nh_present;
    uint8_t n_ccch_nh;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_compact_control_information) == 48, "csn_compact_control_information size");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_control_information, large_cell_operation) == 0, "csn_compact_control_information.large_cell_operation");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_control_information, number_of_idle_blocks_present) == 4, "csn_compact_control_information.number_of_idle_blocks_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_control_information, number_of_idle_blocks) == 8, "csn_compact_control_information.number_of_idle_blocks");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_control_information, n_ccch_nh_present) == 40, "csn_compact_control_information.n_ccch_nh_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_control_information, n_ccch_nh) == 44, "csn_compact_control_information.n_ccch_nh");
#endif

struct csn_additional_psi_messages {
    uint8_t non_gsm_information;
    uint8_t psi8_broadcast;
    uint8_t psi3ter_broadcast;
    uint8_t psi3quater_broadcast;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_additional_psi_messages) == 4, "csn_additional_psi_messages size");
KSV_LAYOUT_CHECK(offsetof(struct csn_additional_psi_messages, non_gsm_information) == 0, "csn_additional_psi_messages.non_gsm_information");
KSV_LAYOUT_CHECK(offsetof(struct csn_additional_psi_messages, psi8_broadcast) == 1, "csn_additional_psi_messages.psi8_broadcast");
KSV_LAYOUT_CHECK(offsetof(struct csn_additional_psi_messages, psi3ter_broadcast) == 2, "csn_additional_psi_messages.psi3ter_broadcast");
KSV_LAYOUT_CHECK(offsetof(struct csn_additional_psi_messages, psi3quater_broadcast) == 3, "csn_additional_psi_messages.psi3quater_broadcast");
#endif

struct csn_psi2_release_99 {
    uint32_t compact_control_information_present;
    struct csn_compact_control_information compact_control_information;
    uint32_t additional_psi_messages_present;
    struct csn_additional_psi_messages additional_psi_messages;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi2_release_99) == 60, "csn_psi2_release_99 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_release_99, compact_control_information_present) == 0, "csn_psi2_release_99.compact_control_information_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_release_99, compact_control_information) == 4, "csn_psi2_release_99.compact_control_information");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_release_99, additional_psi_messages_present) == 52, "csn_psi2_release_99.additional_psi_messages_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_release_99, additional_psi_messages) == 56, "csn_psi2_release_99.additional_psi_messages");
#endif

struct csn_psi2_content {
    uint32_t cell_identification_present;
    struct csn_cell_identification cell_identification;
    uint32_t non_gprs_cell_options_present;
    struct csn_non_gprs_cell_options non_gprs_cell_options;
    uint16_t reference_frequencies_count;
    struct csn_reference_frequency* reference_frequencies_items;
    uint16_t cell_allocation_count;
    uint8_t* cell_allocation_items;
    uint16_t gprs_mobile_allocations_count;
    struct csn_numbered_mobile_allocation* gprs_mobile_allocations_items;
    uint16_t pccch_descriptions_count;
    struct csn_pccch_description* pccch_descriptions_items;
    uint32_t release_99;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi2_release_99 release_99_additions;
    } release_99_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi2_content) == 140, "csn_psi2_content size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, cell_identification_present) == 0, "csn_psi2_content.cell_identification_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, cell_identification) == 4, "csn_psi2_content.cell_identification");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, non_gprs_cell_options_present) == 12, "csn_psi2_content.non_gprs_cell_options_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, non_gprs_cell_options) == 16, "csn_psi2_content.non_gprs_cell_options");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, reference_frequencies_count) == 44, "csn_psi2_content.reference_frequencies_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, reference_frequencies_items) == 48, "csn_psi2_content.reference_frequencies_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, cell_allocation_count) == 52, "csn_psi2_content.cell_allocation_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, cell_allocation_items) == 56, "csn_psi2_content.cell_allocation_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, gprs_mobile_allocations_count) == 60, "csn_psi2_content.gprs_mobile_allocations_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, gprs_mobile_allocations_items) == 64, "csn_psi2_content.gprs_mobile_allocations_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, pccch_descriptions_count) == 68, "csn_psi2_content.pccch_descriptions_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, pccch_descriptions_items) == 72, "csn_psi2_content.pccch_descriptions_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, release_99) == 76, "csn_psi2_content.release_99");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, release_99_choice.earlier_release.earlier_release_bit_count) == 80, "csn_psi2_content.release_99_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, release_99_choice.earlier_release.earlier_release_bits) == 84, "csn_psi2_content.release_99_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, release_99_choice.release_99_additions) == 80, "csn_psi2_content.release_99_choice.release_99_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi2_content, release_99_choice) == 80, "csn_psi2_content.release_99_choice");
#endif

/* Packet System Information Type 2: structure_id 18110, result of 196 octets */
struct csn_packet_system_information_2 {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi2_change_mark;
    uint8_t psi2_index;
    uint8_t psi2_count;
    uint32_t truncation_present;
    struct csn_psi2_content content;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_system_information_2) == 172, "csn_packet_system_information_2 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_2, mac_header) == 0, "csn_packet_system_information_2.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_2, message_type) == 20, "csn_packet_system_information_2.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_2, page_mode) == 21, "csn_packet_system_information_2.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_2, psi2_change_mark) == 22, "csn_packet_system_information_2.psi2_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_2, psi2_index) == 23, "csn_packet_system_information_2.psi2_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_2, psi2_count) == 24, "csn_packet_system_information_2.psi2_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_2, truncation_present) == 28, "csn_packet_system_information_2.truncation_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_2, content) == 32, "csn_packet_system_information_2.content");
#endif

struct csn_hcs_params {
    uint8_t priority_class;
    uint8_t hcs_thr;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_hcs_params) == 2, "csn_hcs_params size");
KSV_LAYOUT_CHECK(offsetof(struct csn_hcs_params, priority_class) == 0, "csn_hcs_params.priority_class");
KSV_LAYOUT_CHECK(offsetof(struct csn_hcs_params, hcs_thr) == 1, "csn_hcs_params.hcs_thr");
#endif

struct csn_serving_cell_params {
    uint8_t cell_bar_access_2;
    uint8_t exc_acc;
    uint8_t gprs_rxlev_access_min;
    uint8_t gprs_ms_txpwr_max_cch;
    uint32_t hcs_present;
    struct csn_hcs_params hcs;
    uint8_t multiband_reporting;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_serving_cell_params) == 12, "csn_serving_cell_params size");
KSV_LAYOUT_CHECK(offsetof(struct csn_serving_cell_params, cell_bar_access_2) == 0, "csn_serving_cell_params.cell_bar_access_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_serving_cell_params, exc_acc) == 1, "csn_serving_cell_params.exc_acc");
KSV_LAYOUT_CHECK(offsetof(struct csn_serving_cell_params, gprs_rxlev_access_min) == 2, "csn_serving_cell_params.gprs_rxlev_access_min");
KSV_LAYOUT_CHECK(offsetof(struct csn_serving_cell_params, gprs_ms_txpwr_max_cch) == 3, "csn_serving_cell_params.gprs_ms_txpwr_max_cch");
KSV_LAYOUT_CHECK(offsetof(struct csn_serving_cell_params, hcs_present) == 4, "csn_serving_cell_params.hcs_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_serving_cell_params, hcs) == 8, "csn_serving_cell_params.hcs");
KSV_LAYOUT_CHECK(offsetof(struct csn_serving_cell_params, multiband_reporting) == 10, "csn_serving_cell_params.multiband_reporting");
#endif

struct csn_general_cell_selection {
    uint8_t gprs_cell_reselect_hysteresis;
    uint8_t c31_hyst;
    uint8_t c32_qual;
    uint32_t t_resel_present;
    uint8_t t_resel;
    uint32_t ra_reselect_hysteresis_present;
    uint8_t ra_reselect_hysteresis;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_general_cell_selection) == 20, "csn_general_cell_selection size");
KSV_LAYOUT_CHECK(offsetof(struct csn_general_cell_selection, gprs_cell_reselect_hysteresis) == 0, "csn_general_cell_selection.gprs_cell_reselect_hysteresis");
KSV_LAYOUT_CHECK(offsetof(struct csn_general_cell_selection, c31_hyst) == 1, "csn_general_cell_selection.c31_hyst");
KSV_LAYOUT_CHECK(offsetof(struct csn_general_cell_selection, c32_qual) == 2, "csn_general_cell_selection.c32_qual");
KSV_LAYOUT_CHECK(offsetof(struct csn_general_cell_selection, t_resel_present) == 4, "csn_general_cell_selection.t_resel_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_general_cell_selection, t_resel) == 8, "csn_general_cell_selection.t_resel");
KSV_LAYOUT_CHECK(offsetof(struct csn_general_cell_selection, ra_reselect_hysteresis_present) == 12, "csn_general_cell_selection.ra_reselect_hysteresis_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_general_cell_selection, ra_reselect_hysteresis) == 16, "csn_general_cell_selection.ra_reselect_hysteresis");
#endif

struct csn_rxlev_access_params {
    uint8_t gprs_rxlev_access_min;
    uint8_t gprs_ms_txpwr_max_cch;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_rxlev_access_params) == 2, "csn_rxlev_access_params size");
KSV_LAYOUT_CHECK(offsetof(struct csn_rxlev_access_params, gprs_rxlev_access_min) == 0, "csn_rxlev_access_params.gprs_rxlev_access_min");
KSV_LAYOUT_CHECK(offsetof(struct csn_rxlev_access_params, gprs_ms_txpwr_max_cch) == 1, "csn_rxlev_access_params.gprs_ms_txpwr_max_cch");
#endif

struct csn_temporary_offset_params {
    uint8_t gprs_temporary_offset;
    uint8_t gprs_penalty_time;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_temporary_offset_params) == 2, "csn_temporary_offset_params size");
KSV_LAYOUT_CHECK(offsetof(struct csn_temporary_offset_params, gprs_temporary_offset) == 0, "csn_temporary_offset_params.gprs_temporary_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_temporary_offset_params, gprs_penalty_time) == 1, "csn_temporary_offset_params.gprs_penalty_time");
#endif

struct csn_pbcch_location_params {
    uint8_t pbcch_location;
    uint8_t psi1_repeat_period;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pbcch_location_params) == 2, "csn_pbcch_location_params size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_location_params, pbcch_location) == 0, "csn_pbcch_location_params.pbcch_location");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_location_params, psi1_repeat_period) == 1, "csn_pbcch_location_params.psi1_repeat_period");
#endif

struct csn_si13_pbcch_location {
    uint32_t si13_pbcch_location;
    union {
        uint8_t si13_location;
        struct csn_pbcch_location_params pbcch;
    } si13_pbcch_location_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_si13_pbcch_location) == 8, "csn_si13_pbcch_location size");
KSV_LAYOUT_CHECK(offsetof(struct csn_si13_pbcch_location, si13_pbcch_location) == 0, "csn_si13_pbcch_location.si13_pbcch_location");
KSV_LAYOUT_CHECK(offsetof(struct csn_si13_pbcch_location, si13_pbcch_location_choice.si13_location) == 4, "csn_si13_pbcch_location.si13_pbcch_location_choice.si13_location");
KSV_LAYOUT_CHECK(offsetof(struct csn_si13_pbcch_location, si13_pbcch_location_choice.pbcch) == 4, "csn_si13_pbcch_location.si13_pbcch_location_choice.pbcch");
KSV_LAYOUT_CHECK(offsetof(struct csn_si13_pbcch_location, si13_pbcch_location_choice) == 4, "csn_si13_pbcch_location.si13_pbcch_location_choice");
#endif

struct csn_cell_selection {
    uint8_t cell_bar_access_2;
    uint8_t exc_acc;
    uint8_t same_ra_as_serving_cell;
    uint32_t rxlev_access_present;
    struct csn_rxlev_access_params rxlev_access;
    uint32_t temporary_offset_present;
    struct csn_temporary_offset_params temporary_offset;
    uint32_t reselect_offset_present;
    uint8_t gprs_reselect_offset;
    uint32_t hcs_present;
    struct csn_hcs_params hcs;
    uint32_t si13_pbcch_location_present;
    struct csn_si13_pbcch_location si13_pbcch_location;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cell_selection) == 48, "csn_cell_selection size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_selection, cell_bar_access_2) == 0, "csn_cell_selection.cell_bar_access_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_selection, exc_acc) == 1, "csn_cell_selection.exc_acc");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_selection, same_ra_as_serving_cell) == 2, "csn_cell_selection.same_ra_as_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_selection, rxlev_access_present) == 4, "csn_cell_selection.rxlev_access_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_selection, rxlev_access) == 8, "csn_cell_selection.rxlev_access");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_selection, temporary_offset_present) == 12, "csn_cell_selection.temporary_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_selection, temporary_offset) == 16, "csn_cell_selection.temporary_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_selection, reselect_offset_present) == 20, "csn_cell_selection.reselect_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_selection, gprs_reselect_offset) == 24, "csn_cell_selection.gprs_reselect_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_selection, hcs_present) == 28, "csn_cell_selection.hcs_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_selection, hcs) == 32, "csn_cell_selection.hcs");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_selection, si13_pbcch_location_present) == 36, "csn_cell_selection.si13_pbcch_location_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_selection, si13_pbcch_location) == 40, "csn_cell_selection.si13_pbcch_location");
#endif

struct csn_neighbour_cell_selection {
    uint8_t bsic;
    struct csn_cell_selection cell_selection;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_neighbour_cell_selection) == 52, "csn_neighbour_cell_selection size");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_selection, bsic) == 0, "csn_neighbour_cell_selection.bsic");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_selection, cell_selection) == 4, "csn_neighbour_cell_selection.cell_selection");
#endif

struct csn_frequency_difference_cell_neighbour_cell_selection {
    uint16_t frequency_diff_bit_count;
    uint8_t* frequency_diff_bits;
    struct csn_neighbour_cell_selection cell;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_frequency_difference_cell_neighbour_cell_selection) == 60, "csn_frequency_difference_cell_neighbour_cell_selection size");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_difference_cell_neighbour_cell_selection, frequency_diff_bit_count) == 0, "csn_frequency_difference_cell_neighbour_cell_selection.frequency_diff_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_difference_cell_neighbour_cell_selection, frequency_diff_bits) == 4, "csn_frequency_difference_cell_neighbour_cell_selection.frequency_diff_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_difference_cell_neighbour_cell_selection, cell) == 8, "csn_frequency_difference_cell_neighbour_cell_selection.cell");
#endif

struct csn_neighbour_frequency_cells_neighbour_cell_selection {
    uint16_t start_frequency;
    struct csn_neighbour_cell_selection first_cell;
    uint8_t nr_of_remaining_cells;
    uint8_t freq_diff_length;
    uint16_t remaining_cells_count;
    struct csn_frequency_difference_cell_neighbour_cell_selection* remaining_cells_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_neighbour_frequency_cells_neighbour_cell_selection) == 64, "csn_neighbour_frequency_cells_neighbour_cell_selection size");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_neighbour_cell_selection, start_frequency) == 0, "csn_neighbour_frequency_cells_neighbour_cell_selection.start_frequency");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_neighbour_cell_selection, first_cell) == 4, "csn_neighbour_frequency_cells_neighbour_cell_selection.first_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_neighbour_cell_selection, nr_of_remaining_cells) == 56, "csn_neighbour_frequency_cells_neighbour_cell_selection.nr_of_remaining_cells");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_neighbour_cell_selection, freq_diff_length) == 57, "csn_neighbour_frequency_cells_neighbour_cell_selection.freq_diff_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_neighbour_cell_selection, remaining_cells_count) == 58, "csn_neighbour_frequency_cells_neighbour_cell_selection.remaining_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_neighbour_cell_selection, remaining_cells_items) == 60, "csn_neighbour_frequency_cells_neighbour_cell_selection.remaining_cells_items");
#endif

struct csn_lsa_identity {
    uint32_t kind;
    union {
        uint32_t lsa_id;
        uint16_t short_lsa_id;
    } kind_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_lsa_identity) == 8, "csn_lsa_identity size");
KSV_LAYOUT_CHECK(offsetof(struct csn_lsa_identity, kind) == 0, "csn_lsa_identity.kind");
KSV_LAYOUT_CHECK(offsetof(struct csn_lsa_identity, kind_choice.lsa_id) == 4, "csn_lsa_identity.kind_choice.lsa_id");
KSV_LAYOUT_CHECK(offsetof(struct csn_lsa_identity, kind_choice.short_lsa_id) == 4, "csn_lsa_identity.kind_choice.short_lsa_id");
KSV_LAYOUT_CHECK(offsetof(struct csn_lsa_identity, kind_choice) == 4, "csn_lsa_identity.kind_choice");
#endif

struct csn_list_lsa_identity {
    uint16_t lsa_identities_count;
    struct csn_lsa_identity* lsa_identities_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_list_lsa_identity) == 8, "csn_list_lsa_identity size");
KSV_LAYOUT_CHECK(offsetof(struct csn_list_lsa_identity, lsa_identities_count) == 0, "csn_list_lsa_identity.lsa_identities_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_list_lsa_identity, lsa_identities_items) == 4, "csn_list_lsa_identity.lsa_identities_items");
#endif

struct csn_lsa_parameters {
    uint8_t nr_of_freq_or_cells;
    uint16_t lsa_id_information_count;
    struct csn_list_lsa_identity* lsa_id_information_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_lsa_parameters) == 8, "csn_lsa_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_lsa_parameters, nr_of_freq_or_cells) == 0, "csn_lsa_parameters.nr_of_freq_or_cells");
KSV_LAYOUT_CHECK(offsetof(struct csn_lsa_parameters, lsa_id_information_count) == 2, "csn_lsa_parameters.lsa_id_information_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_lsa_parameters, lsa_id_information_items) == 4, "csn_lsa_parameters.lsa_id_information_items");
#endif

struct csn_compact_cell_selection {
    uint8_t bsic;
    uint8_t cell_bar_access_2;
    uint8_t exc_acc;
    uint8_t same_ra_as_serving_cell;
    uint32_t rxlev_access_present;
    struct csn_rxlev_access_params rxlev_access;
    uint32_t temporary_offset_present;
    struct csn_temporary_offset_params temporary_offset;
    uint32_t reselect_offset_present;
    uint8_t gprs_reselect_offset;
    uint32_t hcs_present;
    struct csn_hcs_params hcs;
    uint32_t time_group_present;
    uint8_t time_group;
    uint32_t guar_constant_pwr_blks_present;
    uint8_t guar_constant_pwr_blks;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_compact_cell_selection) == 52, "csn_compact_cell_selection size");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, bsic) == 0, "csn_compact_cell_selection.bsic");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, cell_bar_access_2) == 1, "csn_compact_cell_selection.cell_bar_access_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, exc_acc) == 2, "csn_compact_cell_selection.exc_acc");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, same_ra_as_serving_cell) == 3, "csn_compact_cell_selection.same_ra_as_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, rxlev_access_present) == 4, "csn_compact_cell_selection.rxlev_access_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, rxlev_access) == 8, "csn_compact_cell_selection.rxlev_access");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, temporary_offset_present) == 12, "csn_compact_cell_selection.temporary_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, temporary_offset) == 16, "csn_compact_cell_selection.temporary_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, reselect_offset_present) == 20, "csn_compact_cell_selection.reselect_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, gprs_reselect_offset) == 24, "csn_compact_cell_selection.gprs_reselect_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, hcs_present) == 28, "csn_compact_cell_selection.hcs_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, hcs) == 32, "csn_compact_cell_selection.hcs");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, time_group_present) == 36, "csn_compact_cell_selection.time_group_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, time_group) == 40, "csn_compact_cell_selection.time_group");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, guar_constant_pwr_blks_present) == 44, "csn_compact_cell_selection.guar_constant_pwr_blks_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_cell_selection, guar_constant_pwr_blks) == 48, "csn_compact_cell_selection.guar_constant_pwr_blks");
#endif

struct csn_frequency_difference_cell_compact_cell_selection {
    uint16_t frequency_diff_bit_count;
    uint8_t* frequency_diff_bits;
    struct csn_compact_cell_selection cell;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_frequency_difference_cell_compact_cell_selection) == 60, "csn_frequency_difference_cell_compact_cell_selection size");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_difference_cell_compact_cell_selection, frequency_diff_bit_count) == 0, "csn_frequency_difference_cell_compact_cell_selection.frequency_diff_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_difference_cell_compact_cell_selection, frequency_diff_bits) == 4, "csn_frequency_difference_cell_compact_cell_selection.frequency_diff_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_difference_cell_compact_cell_selection, cell) == 8, "csn_frequency_difference_cell_compact_cell_selection.cell");
#endif

struct csn_neighbour_frequency_cells_compact_cell_selection {
    uint16_t start_frequency;
    struct csn_compact_cell_selection first_cell;
    uint8_t nr_of_remaining_cells;
    uint8_t freq_diff_length;
    uint16_t remaining_cells_count;
    struct csn_frequency_difference_cell_compact_cell_selection* remaining_cells_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_neighbour_frequency_cells_compact_cell_selection) == 64, "csn_neighbour_frequency_cells_compact_cell_selection size");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_compact_cell_selection, start_frequency) == 0, "csn_neighbour_frequency_cells_compact_cell_selection.start_frequency");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_compact_cell_selection, first_cell) == 4, "csn_neighbour_frequency_cells_compact_cell_selection.first_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_compact_cell_selection, nr_of_remaining_cells) == 56, "csn_neighbour_frequency_cells_compact_cell_selection.nr_of_remaining_cells");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_compact_cell_selection, freq_diff_length) == 57, "csn_neighbour_frequency_cells_compact_cell_selection.freq_diff_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_compact_cell_selection, remaining_cells_count) == 58, "csn_neighbour_frequency_cells_compact_cell_selection.remaining_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_compact_cell_selection, remaining_cells_items) == 60, "csn_neighbour_frequency_cells_compact_cell_selection.remaining_cells_items");
#endif

struct csn_compact_information {
    struct csn_cell_identification cell_identification;
    uint16_t compact_neighbour_cells_count;
    struct csn_neighbour_frequency_cells_compact_cell_selection* compact_neighbour_cells_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_compact_information) == 16, "csn_compact_information size");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_information, cell_identification) == 0, "csn_compact_information.cell_identification");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_information, compact_neighbour_cells_count) == 8, "csn_compact_information.compact_neighbour_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_information, compact_neighbour_cells_items) == 12, "csn_compact_information.compact_neighbour_cells_items");
#endif

struct csn_ccn_support_description {
    uint8_t number_cells;
    uint16_t ccn_supported_count;
    uint8_t* ccn_supported_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_ccn_support_description) == 8, "csn_ccn_support_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccn_support_description, number_cells) == 0, "csn_ccn_support_description.number_cells");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccn_support_description, ccn_supported_count) == 2, "csn_ccn_support_description.ccn_supported_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccn_support_description, ccn_supported_items) == 4, "csn_ccn_support_description.ccn_supported_items");
#endif

struct csn_iu_mode_cell_selection {
    uint8_t cell_bar_qualify_3;
    uint32_t si13alt_pbcch_location_present;
    struct csn_si13_pbcch_location si13alt_pbcch_location;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_iu_mode_cell_selection) == 16, "csn_iu_mode_cell_selection size");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_cell_selection, cell_bar_qualify_3) == 0, "csn_iu_mode_cell_selection.cell_bar_qualify_3");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_cell_selection, si13alt_pbcch_location_present) == 4, "csn_iu_mode_cell_selection.si13alt_pbcch_location_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_cell_selection, si13alt_pbcch_location) == 8, "csn_iu_mode_cell_selection.si13alt_pbcch_location");
#endif

struct csn_iu_mode_cell {
    uint32_t present;
    struct csn_iu_mode_cell_selection iu_mode_cell_selection;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_iu_mode_cell) == 20, "csn_iu_mode_cell size");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_cell, present) == 0, "csn_iu_mode_cell.present");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_cell, iu_mode_cell_selection) == 4, "csn_iu_mode_cell.iu_mode_cell_selection");
#endif

struct csn_iu_mode_neighbour_cells {
    uint8_t nr_of_remaining_cells;
    uint16_t iu_mode_cells_count;
    struct csn_iu_mode_cell* iu_mode_cells_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_iu_mode_neighbour_cells) == 8, "csn_iu_mode_neighbour_cells size");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_neighbour_cells, nr_of_remaining_cells) == 0, "csn_iu_mode_neighbour_cells.nr_of_remaining_cells");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_neighbour_cells, iu_mode_cells_count) == 2, "csn_iu_mode_neighbour_cells.iu_mode_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_neighbour_cells, iu_mode_cells_items) == 4, "csn_iu_mode_neighbour_cells.iu_mode_cells_items");
#endif

struct csn_iu_mode_only_cell_selection {
    uint8_t bsic;
    uint8_t cell_bar_qualify_3;
    uint8_t same_ra_as_serving_cell;
    uint32_t rxlev_access_present;
    struct csn_rxlev_access_params rxlev_access;
    uint32_t temporary_offset_present;
    struct csn_temporary_offset_params temporary_offset;
    uint32_t reselect_offset_present;
    uint8_t gprs_reselect_offset;
    uint32_t hcs_present;
    struct csn_hcs_params hcs;
    uint32_t si13alt_pbcch_location_present;
    struct csn_si13_pbcch_location si13alt_pbcch_location;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_iu_mode_only_cell_selection) == 48, "csn_iu_mode_only_cell_selection size");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_cell_selection, bsic) == 0, "csn_iu_mode_only_cell_selection.bsic");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_cell_selection, cell_bar_qualify_3) == 1, "csn_iu_mode_only_cell_selection.cell_bar_qualify_3");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_cell_selection, same_ra_as_serving_cell) == 2, "csn_iu_mode_only_cell_selection.same_ra_as_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_cell_selection, rxlev_access_present) == 4, "csn_iu_mode_only_cell_selection.rxlev_access_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_cell_selection, rxlev_access) == 8, "csn_iu_mode_only_cell_selection.rxlev_access");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_cell_selection, temporary_offset_present) == 12, "csn_iu_mode_only_cell_selection.temporary_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_cell_selection, temporary_offset) == 16, "csn_iu_mode_only_cell_selection.temporary_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_cell_selection, reselect_offset_present) == 20, "csn_iu_mode_only_cell_selection.reselect_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_cell_selection, gprs_reselect_offset) == 24, "csn_iu_mode_only_cell_selection.gprs_reselect_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_cell_selection, hcs_present) == 28, "csn_iu_mode_only_cell_selection.hcs_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_cell_selection, hcs) == 32, "csn_iu_mode_only_cell_selection.hcs");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_cell_selection, si13alt_pbcch_location_present) == 36, "csn_iu_mode_only_cell_selection.si13alt_pbcch_location_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_cell_selection, si13alt_pbcch_location) == 40, "csn_iu_mode_only_cell_selection.si13alt_pbcch_location");
#endif

struct csn_frequency_difference_cell_iu_mode_only_cell_selection {
    uint16_t frequency_diff_bit_count;
    uint8_t* frequency_diff_bits;
    struct csn_iu_mode_only_cell_selection cell;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_frequency_difference_cell_iu_mode_only_cell_selection) == 56, "csn_frequency_difference_cell_iu_mode_only_cell_selection size");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_difference_cell_iu_mode_only_cell_selection, frequency_diff_bit_count) == 0, "csn_frequency_difference_cell_iu_mode_only_cell_selection.frequency_diff_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_difference_cell_iu_mode_only_cell_selection, frequency_diff_bits) == 4, "csn_frequency_difference_cell_iu_mode_only_cell_selection.frequency_diff_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_frequency_difference_cell_iu_mode_only_cell_selection, cell) == 8, "csn_frequency_difference_cell_iu_mode_only_cell_selection.cell");
#endif

struct csn_neighbour_frequency_cells_iu_mode_only_cell_selection {
    uint16_t start_frequency;
    struct csn_iu_mode_only_cell_selection first_cell;
    uint8_t nr_of_remaining_cells;
    uint8_t freq_diff_length;
    uint16_t remaining_cells_count;
    struct csn_frequency_difference_cell_iu_mode_only_cell_selection* remaining_cells_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_neighbour_frequency_cells_iu_mode_only_cell_selection) == 60, "csn_neighbour_frequency_cells_iu_mode_only_cell_selection size");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_iu_mode_only_cell_selection, start_frequency) == 0, "csn_neighbour_frequency_cells_iu_mode_only_cell_selection.start_frequency");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_iu_mode_only_cell_selection, first_cell) == 4, "csn_neighbour_frequency_cells_iu_mode_only_cell_selection.first_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_iu_mode_only_cell_selection, nr_of_remaining_cells) == 52, "csn_neighbour_frequency_cells_iu_mode_only_cell_selection.nr_of_remaining_cells");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_iu_mode_only_cell_selection, freq_diff_length) == 53, "csn_neighbour_frequency_cells_iu_mode_only_cell_selection.freq_diff_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_iu_mode_only_cell_selection, remaining_cells_count) == 54, "csn_neighbour_frequency_cells_iu_mode_only_cell_selection.remaining_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_frequency_cells_iu_mode_only_cell_selection, remaining_cells_items) == 56, "csn_neighbour_frequency_cells_iu_mode_only_cell_selection.remaining_cells_items");
#endif

struct csn_psi3_release_5 {
    uint8_t cell_bar_qualify_3;
    uint16_t iu_mode_neighbour_cells_count;
    struct csn_iu_mode_neighbour_cells* iu_mode_neighbour_cells_items;
    uint16_t iu_mode_only_neighbour_cells_count;
    struct csn_neighbour_frequency_cells_iu_mode_only_cell_selection* iu_mode_only_neighbour_cells_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_release_5) == 16, "csn_psi3_release_5 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_5, cell_bar_qualify_3) == 0, "csn_psi3_release_5.cell_bar_qualify_3");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_5, iu_mode_neighbour_cells_count) == 2, "csn_psi3_release_5.iu_mode_neighbour_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_5, iu_mode_neighbour_cells_items) == 4, "csn_psi3_release_5.iu_mode_neighbour_cells_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_5, iu_mode_only_neighbour_cells_count) == 8, "csn_psi3_release_5.iu_mode_only_neighbour_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_5, iu_mode_only_neighbour_cells_items) == 12, "csn_psi3_release_5.iu_mode_only_neighbour_cells_items");
#endif

struct csn_psi3_release_4 {
    uint32_t ccn_support_description_present;
    struct csn_ccn_support_description ccn_support_description;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi3_release_5 release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_release_4) == 32, "csn_psi3_release_4 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_4, ccn_support_description_present) == 0, "csn_psi3_release_4.ccn_support_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_4, ccn_support_description) == 4, "csn_psi3_release_4.ccn_support_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_4, release_5) == 12, "csn_psi3_release_4.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_4, release_5_choice.earlier_release.earlier_release_bit_count) == 16, "csn_psi3_release_4.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_4, release_5_choice.earlier_release.earlier_release_bits) == 20, "csn_psi3_release_4.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_4, release_5_choice.release_5_additions) == 16, "csn_psi3_release_4.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_4, release_5_choice) == 16, "csn_psi3_release_4.release_5_choice");
#endif

struct csn_psi3_release_99 {
    uint32_t compact_information_present;
    struct csn_compact_information compact_information;
    uint32_t release_4;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi3_release_4 release_4_additions;
    } release_4_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_release_99) == 56, "csn_psi3_release_99 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_99, compact_information_present) == 0, "csn_psi3_release_99.compact_information_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_99, compact_information) == 4, "csn_psi3_release_99.compact_information");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_99, release_4) == 20, "csn_psi3_release_99.release_4");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_99, release_4_choice.earlier_release.earlier_release_bit_count) == 24, "csn_psi3_release_99.release_4_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_99, release_4_choice.earlier_release.earlier_release_bits) == 28, "csn_psi3_release_99.release_4_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_99, release_4_choice.release_4_additions) == 24, "csn_psi3_release_99.release_4_choice.release_4_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_99, release_4_choice) == 24, "csn_psi3_release_99.release_4_choice");
#endif

struct csn_psi3_release_98 {
    uint16_t serving_cell_lsa_id_information_count;
    struct csn_lsa_identity* serving_cell_lsa_id_information_items;
    uint32_t lsa_parameters_present;
    struct csn_lsa_parameters lsa_parameters;
    uint32_t release_99;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi3_release_99 release_99_additions;
    } release_99_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_release_98) == 80, "csn_psi3_release_98 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_98, serving_cell_lsa_id_information_count) == 0, "csn_psi3_release_98.serving_cell_lsa_id_information_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_98, serving_cell_lsa_id_information_items) == 4, "csn_psi3_release_98.serving_cell_lsa_id_information_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_98, lsa_parameters_present) == 8, "csn_psi3_release_98.lsa_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_98, lsa_parameters) == 12, "csn_psi3_release_98.lsa_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_98, release_99) == 20, "csn_psi3_release_98.release_99");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_98, release_99_choice.earlier_release.earlier_release_bit_count) == 24, "csn_psi3_release_98.release_99_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_98, release_99_choice.earlier_release.earlier_release_bits) == 28, "csn_psi3_release_98.release_99_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_98, release_99_choice.release_99_additions) == 24, "csn_psi3_release_98.release_99_choice.release_99_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_release_98, release_99_choice) == 24, "csn_psi3_release_98.release_99_choice");
#endif

/* Packet System Information Type 3: structure_id 18111, result of 148 octets */
struct csn_packet_system_information_3 {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi3_change_mark;
    uint8_t psi3_bis_count;
    struct csn_serving_cell_params serving_cell_params;
    struct csn_general_cell_selection general_cell_selection;
    uint16_t neighbour_cells_count;
    struct csn_neighbour_frequency_cells_neighbour_cell_selection* neighbour_cells_items;
    uint32_t release_98;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi3_release_98 release_98_additions;
    } release_98_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_system_information_3) == 148, "csn_packet_system_information_3 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3, mac_header) == 0, "csn_packet_system_information_3.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3, message_type) == 20, "csn_packet_system_information_3.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3, page_mode) == 21, "csn_packet_system_information_3.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3, psi3_change_mark) == 22, "csn_packet_system_information_3.psi3_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3, psi3_bis_count) == 23, "csn_packet_system_information_3.psi3_bis_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3, serving_cell_params) == 24, "csn_packet_system_information_3.serving_cell_params");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3, general_cell_selection) == 36, "csn_packet_system_information_3.general_cell_selection");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3, neighbour_cells_count) == 56, "csn_packet_system_information_3.neighbour_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3, neighbour_cells_items) == 60, "csn_packet_system_information_3.neighbour_cells_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3, release_98) == 64, "csn_packet_system_information_3.release_98");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3, release_98_choice.earlier_release.earlier_release_bit_count) == 68, "csn_packet_system_information_3.release_98_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3, release_98_choice.earlier_release.earlier_release_bits) == 72, "csn_packet_system_information_3.release_98_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3, release_98_choice.release_98_additions) == 68, "csn_packet_system_information_3.release_98_choice.release_98_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3, release_98_choice) == 68, "csn_packet_system_information_3.release_98_choice");
#endif

struct csn_ncp2_property {
    uint8_t same_ra_as_serving_cell;
    uint8_t cell_bar_access_2;
    uint8_t bcc;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_ncp2_property) == 3, "csn_ncp2_property size");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_property, same_ra_as_serving_cell) == 0, "csn_ncp2_property.same_ra_as_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_property, cell_bar_access_2) == 1, "csn_ncp2_property.cell_bar_access_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_property, bcc) == 2, "csn_ncp2_property.bcc");
#endif

struct csn_ncp2_cell_ncp2_property {
    uint16_t frequency_diff_bit_count;
    uint8_t* frequency_diff_bits;
    struct csn_ncp2_property property;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_ncp2_cell_ncp2_property) == 12, "csn_ncp2_cell_ncp2_property size");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_cell_ncp2_property, frequency_diff_bit_count) == 0, "csn_ncp2_cell_ncp2_property.frequency_diff_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_cell_ncp2_property, frequency_diff_bits) == 4, "csn_ncp2_cell_ncp2_property.frequency_diff_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_cell_ncp2_property, property) == 8, "csn_ncp2_cell_ncp2_property.property");
#endif

struct csn_ncp2_frequency_set_ncp2_property {
    uint16_t start_frequency;
    struct csn_ncp2_property property;
    uint32_t nr_of_remaining_cells_alternative;
    uint8_t nr_of_remaining_cells;
    uint8_t freq_diff_length;
    uint16_t remaining_cells_count;
    struct csn_ncp2_cell_ncp2_property* remaining_cells_items;
    uint32_t next_present;
    struct csn_ncp2_frequency_set_ncp2_property* next_present_next;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_ncp2_frequency_set_ncp2_property) == 28, "csn_ncp2_frequency_set_ncp2_property size");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_ncp2_property, start_frequency) == 0, "csn_ncp2_frequency_set_ncp2_property.start_frequency");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_ncp2_property, property) == 2, "csn_ncp2_frequency_set_ncp2_property.property");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_ncp2_property, nr_of_remaining_cells_alternative) == 8, "csn_ncp2_frequency_set_ncp2_property.nr_of_remaining_cells_alternative");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_ncp2_property, nr_of_remaining_cells) == 12, "csn_ncp2_frequency_set_ncp2_property.nr_of_remaining_cells");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_ncp2_property, freq_diff_length) == 13, "csn_ncp2_frequency_set_ncp2_property.freq_diff_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_ncp2_property, remaining_cells_count) == 14, "csn_ncp2_frequency_set_ncp2_property.remaining_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_ncp2_property, remaining_cells_items) == 16, "csn_ncp2_frequency_set_ncp2_property.remaining_cells_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_ncp2_property, next_present) == 20, "csn_ncp2_frequency_set_ncp2_property.next_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_ncp2_property, next_present_next) == 24, "csn_ncp2_frequency_set_ncp2_property.next_present_next");
#endif

struct csn_ncp2_cells_ncp2_property {
    uint32_t frequency_sets_present;
    struct csn_ncp2_frequency_set_ncp2_property* frequency_sets_present_next;
    uint8_t cell_params_pointer;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_ncp2_cells_ncp2_property) == 12, "csn_ncp2_cells_ncp2_property size");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_cells_ncp2_property, frequency_sets_present) == 0, "csn_ncp2_cells_ncp2_property.frequency_sets_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_cells_ncp2_property, frequency_sets_present_next) == 4, "csn_ncp2_cells_ncp2_property.frequency_sets_present_next");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_cells_ncp2_property, cell_params_pointer) == 8, "csn_ncp2_cells_ncp2_property.cell_params_pointer");
#endif

struct csn_neighbour_parameter_set {
    uint32_t ncc_present;
    uint8_t ncc;
    uint8_t exc_acc;
    uint32_t gprs_rxlev_access_min_present;
    uint8_t gprs_rxlev_access_min;
    uint32_t gprs_ms_txpwr_max_cch_present;
    uint8_t gprs_ms_txpwr_max_cch;
    uint32_t priority_class_present;
    uint8_t priority_class;
    uint32_t hcs_thr_present;
    uint8_t hcs_thr;
    uint32_t si13_pbcch_location_present;
    struct csn_si13_pbcch_location si13_pbcch_location;
    uint8_t gprs_temporary_offset;
    uint8_t gprs_penalty_time;
    uint8_t gprs_reselect_offset;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_neighbour_parameter_set) == 56, "csn_neighbour_parameter_set size");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, ncc_present) == 0, "csn_neighbour_parameter_set.ncc_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, ncc) == 4, "csn_neighbour_parameter_set.ncc");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, exc_acc) == 5, "csn_neighbour_parameter_set.exc_acc");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, gprs_rxlev_access_min_present) == 8, "csn_neighbour_parameter_set.gprs_rxlev_access_min_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, gprs_rxlev_access_min) == 12, "csn_neighbour_parameter_set.gprs_rxlev_access_min");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, gprs_ms_txpwr_max_cch_present) == 16, "csn_neighbour_parameter_set.gprs_ms_txpwr_max_cch_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, gprs_ms_txpwr_max_cch) == 20, "csn_neighbour_parameter_set.gprs_ms_txpwr_max_cch");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, priority_class_present) == 24, "csn_neighbour_parameter_set.priority_class_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, priority_class) == 28, "csn_neighbour_parameter_set.priority_class");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, hcs_thr_present) == 32, "csn_neighbour_parameter_set.hcs_thr_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, hcs_thr) == 36, "csn_neighbour_parameter_set.hcs_thr");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, si13_pbcch_location_present) == 40, "csn_neighbour_parameter_set.si13_pbcch_location_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, si13_pbcch_location) == 44, "csn_neighbour_parameter_set.si13_pbcch_location");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, gprs_temporary_offset) == 52, "csn_neighbour_parameter_set.gprs_temporary_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, gprs_penalty_time) == 53, "csn_neighbour_parameter_set.gprs_penalty_time");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_parameter_set, gprs_reselect_offset) == 54, "csn_neighbour_parameter_set.gprs_reselect_offset");
#endif

struct csn_neighbour_cell_params_2_ncp2_property_neighbour_parameter_set {
    uint16_t cells_count;
    struct csn_ncp2_cells_ncp2_property* cells_items;
    uint16_t parameter_sets_count;
    struct csn_neighbour_parameter_set* parameter_sets_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_neighbour_cell_params_2_ncp2_property_neighbour_parameter_set) == 16, "csn_neighbour_cell_params_2_ncp2_property_neighbour_parameter_set size");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_params_2_ncp2_property_neighbour_parameter_set, cells_count) == 0, "csn_neighbour_cell_params_2_ncp2_property_neighbour_parameter_set.cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_params_2_ncp2_property_neighbour_parameter_set, cells_items) == 4, "csn_neighbour_cell_params_2_ncp2_property_neighbour_parameter_set.cells_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_params_2_ncp2_property_neighbour_parameter_set, parameter_sets_count) == 8, "csn_neighbour_cell_params_2_ncp2_property_neighbour_parameter_set.parameter_sets_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_params_2_ncp2_property_neighbour_parameter_set, parameter_sets_items) == 12, "csn_neighbour_cell_params_2_ncp2_property_neighbour_parameter_set.parameter_sets_items");
#endif

struct csn_compact_ncp2_property {
    uint8_t same_ra_as_serving_cell;
    uint8_t cell_bar_access_2;
    uint8_t bcc;
    uint32_t time_group_present;
    uint8_t time_group;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_compact_ncp2_property) == 12, "csn_compact_ncp2_property size");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_ncp2_property, same_ra_as_serving_cell) == 0, "csn_compact_ncp2_property.same_ra_as_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_ncp2_property, cell_bar_access_2) == 1, "csn_compact_ncp2_property.cell_bar_access_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_ncp2_property, bcc) == 2, "csn_compact_ncp2_property.bcc");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_ncp2_property, time_group_present) == 4, "csn_compact_ncp2_property.time_group_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_ncp2_property, time_group) == 8, "csn_compact_ncp2_property.time_group");
#endif

struct csn_ncp2_cell_compact_ncp2_property {
    uint16_t frequency_diff_bit_count;
    uint8_t* frequency_diff_bits;
    struct csn_compact_ncp2_property property;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_ncp2_cell_compact_ncp2_property) == 20, "csn_ncp2_cell_compact_ncp2_property size");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_cell_compact_ncp2_property, frequency_diff_bit_count) == 0, "csn_ncp2_cell_compact_ncp2_property.frequency_diff_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_cell_compact_ncp2_property, frequency_diff_bits) == 4, "csn_ncp2_cell_compact_ncp2_property.frequency_diff_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_cell_compact_ncp2_property, property) == 8, "csn_ncp2_cell_compact_ncp2_property.property");
#endif

struct csn_ncp2_frequency_set_compact_ncp2_property {
    uint16_t start_frequency;
    struct csn_compact_ncp2_property property;
    uint32_t nr_of_remaining_cells_alternative;
    uint8_t nr_of_remaining_cells;
    uint8_t freq_diff_length;
    uint16_t remaining_cells_count;
    struct csn_ncp2_cell_compact_ncp2_property* remaining_cells_items;
    uint32_t next_present;
    struct csn_ncp2_frequency_set_compact_ncp2_property* next_present_next;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_ncp2_frequency_set_compact_ncp2_property) == 36, "csn_ncp2_frequency_set_compact_ncp2_property size");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_compact_ncp2_property, start_frequency) == 0, "csn_ncp2_frequency_set_compact_ncp2_property.start_frequency");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_compact_ncp2_property, property) == 4, "csn_ncp2_frequency_set_compact_ncp2_property.property");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_compact_ncp2_property, nr_of_remaining_cells_alternative) == 16, "csn_ncp2_frequency_set_compact_ncp2_property.nr_of_remaining_cells_alternative");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_compact_ncp2_property, nr_of_remaining_cells) == 20, "csn_ncp2_frequency_set_compact_ncp2_property.nr_of_remaining_cells");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_compact_ncp2_property, freq_diff_length) == 21, "csn_ncp2_frequency_set_compact_ncp2_property.freq_diff_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_compact_ncp2_property, remaining_cells_count) == 22, "csn_ncp2_frequency_set_compact_ncp2_property.remaining_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_compact_ncp2_property, remaining_cells_items) == 24, "csn_ncp2_frequency_set_compact_ncp2_property.remaining_cells_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_compact_ncp2_property, next_present) == 28, "csn_ncp2_frequency_set_compact_ncp2_property.next_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_frequency_set_compact_ncp2_property, next_present_next) == 32, "csn_ncp2_frequency_set_compact_ncp2_property.next_present_next");
#endif

struct csn_ncp2_cells_compact_ncp2_property {
    uint32_t frequency_sets_present;
    struct csn_ncp2_frequency_set_compact_ncp2_property* frequency_sets_present_next;
    uint8_t cell_params_pointer;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_ncp2_cells_compact_ncp2_property) == 12, "csn_ncp2_cells_compact_ncp2_property size");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_cells_compact_ncp2_property, frequency_sets_present) == 0, "csn_ncp2_cells_compact_ncp2_property.frequency_sets_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_cells_compact_ncp2_property, frequency_sets_present_next) == 4, "csn_ncp2_cells_compact_ncp2_property.frequency_sets_present_next");
KSV_LAYOUT_CHECK(offsetof(struct csn_ncp2_cells_compact_ncp2_property, cell_params_pointer) == 8, "csn_ncp2_cells_compact_ncp2_property.cell_params_pointer");
#endif

struct csn_compact_neighbour_parameter_set {
    uint32_t ncc_present;
    uint8_t ncc;
    uint8_t exc_acc;
    uint32_t gprs_rxlev_access_min_present;
    uint8_t gprs_rxlev_access_min;
    uint32_t gprs_ms_txpwr_max_cch_present;
    uint8_t gprs_ms_txpwr_max_cch;
    uint32_t gprs_priority_class_present;
    uint8_t gprs_priority_class;
    uint32_t gprs_hcs_thr_present;
    uint8_t gprs_hcs_thr;
    uint8_t gprs_temporary_offset;
    uint8_t gprs_penalty_time;
    uint8_t gprs_reselect_offset;
    uint32_t guar_constant_pwr_blks_present;
    uint8_t guar_constant_pwr_blks;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_compact_neighbour_parameter_set) == 48, "csn_compact_neighbour_parameter_set size");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, ncc_present) == 0, "csn_compact_neighbour_parameter_set.ncc_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, ncc) == 4, "csn_compact_neighbour_parameter_set.ncc");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, exc_acc) == 5, "csn_compact_neighbour_parameter_set.exc_acc");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, gprs_rxlev_access_min_present) == 8, "csn_compact_neighbour_parameter_set.gprs_rxlev_access_min_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, gprs_rxlev_access_min) == 12, "csn_compact_neighbour_parameter_set.gprs_rxlev_access_min");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, gprs_ms_txpwr_max_cch_present) == 16, "csn_compact_neighbour_parameter_set.gprs_ms_txpwr_max_cch_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, gprs_ms_txpwr_max_cch) == 20, "csn_compact_neighbour_parameter_set.gprs_ms_txpwr_max_cch");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, gprs_priority_class_present) == 24, "csn_compact_neighbour_parameter_set.gprs_priority_class_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, gprs_priority_class) == 28, "csn_compact_neighbour_parameter_set.gprs_priority_class");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, gprs_hcs_thr_present) == 32, "csn_compact_neighbour_parameter_set.gprs_hcs_thr_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, gprs_hcs_thr) == 36, "csn_compact_neighbour_parameter_set.gprs_hcs_thr");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, gprs_temporary_offset) == 37, "csn_compact_neighbour_parameter_set.gprs_temporary_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, gprs_penalty_time) == 38, "csn_compact_neighbour_parameter_set.gprs_penalty_time");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, gprs_reselect_offset) == 39, "csn_compact_neighbour_parameter_set.gprs_reselect_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, guar_constant_pwr_blks_present) == 40, "csn_compact_neighbour_parameter_set.guar_constant_pwr_blks_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_compact_neighbour_parameter_set, guar_constant_pwr_blks) == 44, "csn_compact_neighbour_parameter_set.guar_constant_pwr_blks");
#endif

struct csn_neighbour_cell_params_2_compact_ncp2_property_compact_neighbour_parameter_set {
    uint16_t cells_count;
    struct csn_ncp2_cells_compact_ncp2_property* cells_items;
    uint16_t parameter_sets_count;
    struct csn_compact_neighbour_parameter_set* parameter_sets_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_neighbour_cell_params_2_compact_ncp2_property_compact_neighbour_parameter_set) == 16, "csn_neighbour_cell_params_2_compact_ncp2_property_compact_neighbour_parameter_set size");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_params_2_compact_ncp2_property_compact_neighbour_parameter_set, cells_count) == 0, "csn_neighbour_cell_params_2_compact_ncp2_property_compact_neighbour_parameter_set.cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_params_2_compact_ncp2_property_compact_neighbour_parameter_set, cells_items) == 4, "csn_neighbour_cell_params_2_compact_ncp2_property_compact_neighbour_parameter_set.cells_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_params_2_compact_ncp2_property_compact_neighbour_parameter_set, parameter_sets_count) == 8, "csn_neighbour_cell_params_2_compact_ncp2_property_compact_neighbour_parameter_set.parameter_sets_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_params_2_compact_ncp2_property_compact_neighbour_parameter_set, parameter_sets_items) == 12, "csn_neighbour_cell_params_2_compact_ncp2_property_compact_neighbour_parameter_set.parameter_sets_items");
#endif

struct csn_psi3_bis_release_5 {
    uint16_t iu_mode_neighbour_cells_count;
    struct csn_iu_mode_neighbour_cells* iu_mode_neighbour_cells_items;
    uint16_t iu_mode_only_neighbour_cells_count;
    struct csn_neighbour_frequency_cells_iu_mode_only_cell_selection* iu_mode_only_neighbour_cells_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_bis_release_5) == 16, "csn_psi3_bis_release_5 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_5, iu_mode_neighbour_cells_count) == 0, "csn_psi3_bis_release_5.iu_mode_neighbour_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_5, iu_mode_neighbour_cells_items) == 4, "csn_psi3_bis_release_5.iu_mode_neighbour_cells_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_5, iu_mode_only_neighbour_cells_count) == 8, "csn_psi3_bis_release_5.iu_mode_only_neighbour_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_5, iu_mode_only_neighbour_cells_items) == 12, "csn_psi3_bis_release_5.iu_mode_only_neighbour_cells_items");
#endif

struct csn_psi3_bis_release_4 {
    uint32_t ccn_support_description_present;
    struct csn_ccn_support_description ccn_support_description;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi3_bis_release_5 release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_bis_release_4) == 32, "csn_psi3_bis_release_4 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_4, ccn_support_description_present) == 0, "csn_psi3_bis_release_4.ccn_support_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_4, ccn_support_description) == 4, "csn_psi3_bis_release_4.ccn_support_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_4, release_5) == 12, "csn_psi3_bis_release_4.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_4, release_5_choice.earlier_release.earlier_release_bit_count) == 16, "csn_psi3_bis_release_4.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_4, release_5_choice.earlier_release.earlier_release_bits) == 20, "csn_psi3_bis_release_4.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_4, release_5_choice.release_5_additions) == 16, "csn_psi3_bis_release_4.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_4, release_5_choice) == 16, "csn_psi3_bis_release_4.release_5_choice");
#endif

struct csn_psi3_bis_release_99 {
    uint16_t compact_neighbour_cells_count;
    struct csn_neighbour_cell_params_2_compact_ncp2_property_compact_neighbour_parameter_set* compact_neighbour_cells_items;
    uint32_t release_4;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi3_bis_release_4 release_4_additions;
    } release_4_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_bis_release_99) == 44, "csn_psi3_bis_release_99 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_99, compact_neighbour_cells_count) == 0, "csn_psi3_bis_release_99.compact_neighbour_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_99, compact_neighbour_cells_items) == 4, "csn_psi3_bis_release_99.compact_neighbour_cells_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_99, release_4) == 8, "csn_psi3_bis_release_99.release_4");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_99, release_4_choice.earlier_release.earlier_release_bit_count) == 12, "csn_psi3_bis_release_99.release_4_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_99, release_4_choice.earlier_release.earlier_release_bits) == 16, "csn_psi3_bis_release_99.release_4_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_99, release_4_choice.release_4_additions) == 12, "csn_psi3_bis_release_99.release_4_choice.release_4_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_99, release_4_choice) == 12, "csn_psi3_bis_release_99.release_4_choice");
#endif

struct csn_psi3_bis_release_98 {
    uint32_t lsa_parameters_present;
    struct csn_lsa_parameters lsa_parameters;
    uint32_t release_99;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi3_bis_release_99 release_99_additions;
    } release_99_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_bis_release_98) == 60, "csn_psi3_bis_release_98 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_98, lsa_parameters_present) == 0, "csn_psi3_bis_release_98.lsa_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_98, lsa_parameters) == 4, "csn_psi3_bis_release_98.lsa_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_98, release_99) == 12, "csn_psi3_bis_release_98.release_99");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_98, release_99_choice.earlier_release.earlier_release_bit_count) == 16, "csn_psi3_bis_release_98.release_99_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_98, release_99_choice.earlier_release.earlier_release_bits) == 20, "csn_psi3_bis_release_98.release_99_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_98, release_99_choice.release_99_additions) == 16, "csn_psi3_bis_release_98.release_99_choice.release_99_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_release_98, release_99_choice) == 16, "csn_psi3_bis_release_98.release_99_choice");
#endif

struct csn_psi3_bis_content {
    uint16_t neighbour_cells_count;
    struct csn_neighbour_frequency_cells_neighbour_cell_selection* neighbour_cells_items;
    uint16_t neighbour_cells_2_count;
    struct csn_neighbour_cell_params_2_ncp2_property_neighbour_parameter_set* neighbour_cells_2_items;
    uint32_t release_98;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi3_bis_release_98 release_98_additions;
    } release_98_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_bis_content) == 80, "csn_psi3_bis_content size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_content, neighbour_cells_count) == 0, "csn_psi3_bis_content.neighbour_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_content, neighbour_cells_items) == 4, "csn_psi3_bis_content.neighbour_cells_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_content, neighbour_cells_2_count) == 8, "csn_psi3_bis_content.neighbour_cells_2_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_content, neighbour_cells_2_items) == 12, "csn_psi3_bis_content.neighbour_cells_2_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_content, release_98) == 16, "csn_psi3_bis_content.release_98");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_content, release_98_choice.earlier_release.earlier_release_bit_count) == 20, "csn_psi3_bis_content.release_98_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_content, release_98_choice.earlier_release.earlier_release_bits) == 24, "csn_psi3_bis_content.release_98_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_content, release_98_choice.release_98_additions) == 20, "csn_psi3_bis_content.release_98_choice.release_98_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_bis_content, release_98_choice) == 20, "csn_psi3_bis_content.release_98_choice");
#endif

/* Packet System Information Type 3 bis: structure_id 18112, result of 120 octets */
struct csn_packet_system_information_3_bis {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi3_change_mark;
    uint8_t psi3_bis_index;
    uint8_t psi3_bis_count;
    uint32_t truncation_present;
    struct csn_psi3_bis_content content;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_system_information_3_bis) == 112, "csn_packet_system_information_3_bis size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_bis, mac_header) == 0, "csn_packet_system_information_3_bis.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_bis, message_type) == 20, "csn_packet_system_information_3_bis.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_bis, page_mode) == 21, "csn_packet_system_information_3_bis.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_bis, psi3_change_mark) == 22, "csn_packet_system_information_3_bis.psi3_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_bis, psi3_bis_index) == 23, "csn_packet_system_information_3_bis.psi3_bis_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_bis, psi3_bis_count) == 24, "csn_packet_system_information_3_bis.psi3_bis_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_bis, truncation_present) == 28, "csn_packet_system_information_3_bis.truncation_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_bis, content) == 32, "csn_packet_system_information_3_bis.content");
#endif

struct csn_interference_channel_hopping {
    uint8_t ma_number;
    uint8_t maio;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_interference_channel_hopping) == 2, "csn_interference_channel_hopping size");
KSV_LAYOUT_CHECK(offsetof(struct csn_interference_channel_hopping, ma_number) == 0, "csn_interference_channel_hopping.ma_number");
KSV_LAYOUT_CHECK(offsetof(struct csn_interference_channel_hopping, maio) == 1, "csn_interference_channel_hopping.maio");
#endif

struct csn_interference_channel_group {
    uint32_t kind;
    union {
        uint16_t arfcn;
        struct csn_interference_channel_hopping hopping;
    } kind_choice;
    uint8_t timeslot_allocation;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_interference_channel_group) == 8, "csn_interference_channel_group size");
KSV_LAYOUT_CHECK(offsetof(struct csn_interference_channel_group, kind) == 0, "csn_interference_channel_group.kind");
KSV_LAYOUT_CHECK(offsetof(struct csn_interference_channel_group, kind_choice.arfcn) == 4, "csn_interference_channel_group.kind_choice.arfcn");
KSV_LAYOUT_CHECK(offsetof(struct csn_interference_channel_group, kind_choice.hopping) == 4, "csn_interference_channel_group.kind_choice.hopping");
KSV_LAYOUT_CHECK(offsetof(struct csn_interference_channel_group, kind_choice) == 4, "csn_interference_channel_group.kind_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_interference_channel_group, timeslot_allocation) == 6, "csn_interference_channel_group.timeslot_allocation");
#endif

/* Packet System Information Type 4: structure_id 18113, result of 44 octets */
struct csn_packet_system_information_4 {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi4_change_mark;
    uint8_t psi4_index;
    uint8_t psi4_count;
    struct csn_interference_channel_group first_channel_group;
    uint16_t channel_groups_count;
    struct csn_interference_channel_group* channel_groups_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_system_information_4) == 44, "csn_packet_system_information_4 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_4, mac_header) == 0, "csn_packet_system_information_4.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_4, message_type) == 20, "csn_packet_system_information_4.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_4, page_mode) == 21, "csn_packet_system_information_4.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_4, psi4_change_mark) == 22, "csn_packet_system_information_4.psi4_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_4, psi4_index) == 23, "csn_packet_system_information_4.psi4_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_4, psi4_count) == 24, "csn_packet_system_information_4.psi4_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_4, first_channel_group) == 28, "csn_packet_system_information_4.first_channel_group");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_4, channel_groups_count) == 36, "csn_packet_system_information_4.channel_groups_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_4, channel_groups_items) == 40, "csn_packet_system_information_4.channel_groups_items");
#endif

struct csn_nc_reporting_periods {
    uint8_t nc_non_drx_period;
    uint8_t nc_reporting_period_i;
    uint8_t nc_reporting_period_t;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_nc_reporting_periods) == 3, "csn_nc_reporting_periods size");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_reporting_periods, nc_non_drx_period) == 0, "csn_nc_reporting_periods.nc_non_drx_period");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_reporting_periods, nc_reporting_period_i) == 1, "csn_nc_reporting_periods.nc_reporting_period_i");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_reporting_periods, nc_reporting_period_t) == 2, "csn_nc_reporting_periods.nc_reporting_period_t");
#endif

struct csn_psi5_nc_measurement_parameters {
    uint8_t network_control_order;
    uint32_t periods_present;
    struct csn_nc_reporting_periods periods;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi5_nc_measurement_parameters) == 12, "csn_psi5_nc_measurement_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_nc_measurement_parameters, network_control_order) == 0, "csn_psi5_nc_measurement_parameters.network_control_order");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_nc_measurement_parameters, periods_present) == 4, "csn_psi5_nc_measurement_parameters.periods_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_nc_measurement_parameters, periods) == 8, "csn_psi5_nc_measurement_parameters.periods");
#endif

struct csn_psi5_gprs_measurement_parameters {
    uint32_t multiband_reporting_present;
    uint8_t multiband_reporting;
    uint32_t serving_band_reporting_present;
    uint8_t serving_band_reporting;
    uint32_t scale_ord_present;
    uint8_t scale_ord;
    struct csn_band_reporting bands;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi5_gprs_measurement_parameters) == 64, "csn_psi5_gprs_measurement_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_gprs_measurement_parameters, multiband_reporting_present) == 0, "csn_psi5_gprs_measurement_parameters.multiband_reporting_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_gprs_measurement_parameters, multiband_reporting) == 4, "csn_psi5_gprs_measurement_parameters.multiband_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_gprs_measurement_parameters, serving_band_reporting_present) == 8, "csn_psi5_gprs_measurement_parameters.serving_band_reporting_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_gprs_measurement_parameters, serving_band_reporting) == 12, "csn_psi5_gprs_measurement_parameters.serving_band_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_gprs_measurement_parameters, scale_ord_present) == 16, "csn_psi5_gprs_measurement_parameters.scale_ord_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_gprs_measurement_parameters, scale_ord) == 20, "csn_psi5_gprs_measurement_parameters.scale_ord");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_gprs_measurement_parameters, bands) == 24, "csn_psi5_gprs_measurement_parameters.bands");
#endif

struct csn_fdd_reporting {
    uint8_t fdd_rep_quant;
    uint8_t fdd_multirat_reporting;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_fdd_reporting) == 2, "csn_fdd_reporting size");
KSV_LAYOUT_CHECK(offsetof(struct csn_fdd_reporting, fdd_rep_quant) == 0, "csn_fdd_reporting.fdd_rep_quant");
KSV_LAYOUT_CHECK(offsetof(struct csn_fdd_reporting, fdd_multirat_reporting) == 1, "csn_fdd_reporting.fdd_multirat_reporting");
#endif

struct csn_utran_reporting {
    uint32_t fdd_reporting_present;
    struct csn_fdd_reporting fdd;
    uint32_t fdd_offset_present;
    struct csn_reporting_offset_threshold fdd_offset;
    uint32_t tdd_multirat_reporting_present;
    uint8_t tdd_multirat_reporting;
    uint32_t tdd_offset_present;
    struct csn_reporting_offset_threshold tdd_offset;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_utran_reporting) == 32, "csn_utran_reporting size");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_reporting, fdd_reporting_present) == 0, "csn_utran_reporting.fdd_reporting_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_reporting, fdd) == 4, "csn_utran_reporting.fdd");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_reporting, fdd_offset_present) == 8, "csn_utran_reporting.fdd_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_reporting, fdd_offset) == 12, "csn_utran_reporting.fdd_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_reporting, tdd_multirat_reporting_present) == 16, "csn_utran_reporting.tdd_multirat_reporting_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_reporting, tdd_multirat_reporting) == 20, "csn_utran_reporting.tdd_multirat_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_reporting, tdd_offset_present) == 24, "csn_utran_reporting.tdd_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_reporting, tdd_offset) == 28, "csn_utran_reporting.tdd_offset");
#endif

struct csn_enh_reporting_parameters {
    uint8_t report_type;
    uint8_t reporting_rate;
    uint8_t invalid_bsic_reporting;
    uint32_t ncc_permitted_present;
    uint8_t ncc_permitted;
    uint32_t gprs_measurement_parameters_present;
    struct csn_psi5_gprs_measurement_parameters gprs_measurement_parameters;
    uint32_t gprs_3g_measurement_parameters_present;
    struct csn_utran_reporting gprs_3g_measurement_parameters;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_enh_reporting_parameters) == 116, "csn_enh_reporting_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_reporting_parameters, report_type) == 0, "csn_enh_reporting_parameters.report_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_reporting_parameters, reporting_rate) == 1, "csn_enh_reporting_parameters.reporting_rate");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_reporting_parameters, invalid_bsic_reporting) == 2, "csn_enh_reporting_parameters.invalid_bsic_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_reporting_parameters, ncc_permitted_present) == 4, "csn_enh_reporting_parameters.ncc_permitted_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_reporting_parameters, ncc_permitted) == 8, "csn_enh_reporting_parameters.ncc_permitted");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_reporting_parameters, gprs_measurement_parameters_present) == 12, "csn_enh_reporting_parameters.gprs_measurement_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_reporting_parameters, gprs_measurement_parameters) == 16, "csn_enh_reporting_parameters.gprs_measurement_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_reporting_parameters, gprs_3g_measurement_parameters_present) == 80, "csn_enh_reporting_parameters.gprs_3g_measurement_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_reporting_parameters, gprs_3g_measurement_parameters) == 84, "csn_enh_reporting_parameters.gprs_3g_measurement_parameters");
#endif

struct csn_psi5_release_7_additions {
    uint32_t n700_present;
    struct csn_reporting_offset_threshold n700;
    uint32_t n810_present;
    struct csn_reporting_offset_threshold n810;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi5_release_7_additions) == 16, "csn_psi5_release_7_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_7_additions, n700_present) == 0, "csn_psi5_release_7_additions.n700_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_7_additions, n700) == 4, "csn_psi5_release_7_additions.n700");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_7_additions, n810_present) == 8, "csn_psi5_release_7_additions.n810_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_7_additions, n810) == 12, "csn_psi5_release_7_additions.n810");
#endif

struct csn_psi5_release_5_additions {
    uint32_t gprs_3g_additional_measurement_parameters_2_present;
    struct csn_gprs_3g_additional_measurement_parameters_2 gprs_3g_additional_measurement_parameters_2;
    uint32_t release_7;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi5_release_7_additions release_7_additions;
    } release_7_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi5_release_5_additions) == 32, "csn_psi5_release_5_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_5_additions, gprs_3g_additional_measurement_parameters_2_present) == 0, "csn_psi5_release_5_additions.gprs_3g_additional_measurement_parameters_2_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_5_additions, gprs_3g_additional_measurement_parameters_2) == 4, "csn_psi5_release_5_additions.gprs_3g_additional_measurement_parameters_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_5_additions, release_7) == 12, "csn_psi5_release_5_additions.release_7");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_5_additions, release_7_choice.earlier_release.earlier_release_bit_count) == 16, "csn_psi5_release_5_additions.release_7_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_5_additions, release_7_choice.earlier_release.earlier_release_bits) == 20, "csn_psi5_release_5_additions.release_7_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_5_additions, release_7_choice.release_7_additions) == 16, "csn_psi5_release_5_additions.release_7_choice.release_7_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_5_additions, release_7_choice) == 16, "csn_psi5_release_5_additions.release_7_choice");
#endif

struct csn_psi5_release_99_additions {
    uint32_t enh_reporting_parameters_present;
    struct csn_enh_reporting_parameters enh_reporting_parameters;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi5_release_5_additions release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi5_release_99_additions) == 156, "csn_psi5_release_99_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_99_additions, enh_reporting_parameters_present) == 0, "csn_psi5_release_99_additions.enh_reporting_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_99_additions, enh_reporting_parameters) == 4, "csn_psi5_release_99_additions.enh_reporting_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_99_additions, release_5) == 120, "csn_psi5_release_99_additions.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_99_additions, release_5_choice.earlier_release.earlier_release_bit_count) == 124, "csn_psi5_release_99_additions.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_99_additions, release_5_choice.earlier_release.earlier_release_bits) == 128, "csn_psi5_release_99_additions.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_99_additions, release_5_choice.release_5_additions) == 124, "csn_psi5_release_99_additions.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi5_release_99_additions, release_5_choice) == 124, "csn_psi5_release_99_additions.release_5_choice");
#endif

/* Packet System Information Type 5: structure_id 18114, result of 260 octets */
struct csn_packet_system_information_5 {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi5_change_mark;
    uint8_t psi5_index;
    uint8_t psi5_count;
    uint32_t nc_measurement_parameters_present;
    struct csn_psi5_nc_measurement_parameters nc_measurement_parameters;
    uint32_t release_99;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi5_release_99_additions release_99_additions;
    } release_99_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_system_information_5) == 204, "csn_packet_system_information_5 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_5, mac_header) == 0, "csn_packet_system_information_5.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_5, message_type) == 20, "csn_packet_system_information_5.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_5, page_mode) == 21, "csn_packet_system_information_5.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_5, psi5_change_mark) == 22, "csn_packet_system_information_5.psi5_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_5, psi5_index) == 23, "csn_packet_system_information_5.psi5_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_5, psi5_count) == 24, "csn_packet_system_information_5.psi5_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_5, nc_measurement_parameters_present) == 28, "csn_packet_system_information_5.nc_measurement_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_5, nc_measurement_parameters) == 32, "csn_packet_system_information_5.nc_measurement_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_5, release_99) == 44, "csn_packet_system_information_5.release_99");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_5, release_99_choice.earlier_release.earlier_release_bit_count) == 48, "csn_packet_system_information_5.release_99_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_5, release_99_choice.earlier_release.earlier_release_bits) == 52, "csn_packet_system_information_5.release_99_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_5, release_99_choice.release_99_additions) == 48, "csn_packet_system_information_5.release_99_choice.release_99_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_5, release_99_choice) == 48, "csn_packet_system_information_5.release_99_choice");
#endif

struct csn_si13_mobile_allocation {
    uint8_t si13_change_mark;
    struct csn_gprs_mobile_allocation gprs_mobile_allocation;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_si13_mobile_allocation) == 28, "csn_si13_mobile_allocation size");
KSV_LAYOUT_CHECK(offsetof(struct csn_si13_mobile_allocation, si13_change_mark) == 0, "csn_si13_mobile_allocation.si13_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_si13_mobile_allocation, gprs_mobile_allocation) == 4, "csn_si13_mobile_allocation.gprs_mobile_allocation");
#endif

struct csn_gprs_power_control_parameters {
    uint8_t alpha;
    uint8_t t_avg_w;
    uint8_t t_avg_t;
    uint8_t pc_meas_chan;
    uint8_t n_avg_i;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gprs_power_control_parameters) == 5, "csn_gprs_power_control_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_power_control_parameters, alpha) == 0, "csn_gprs_power_control_parameters.alpha");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_power_control_parameters, t_avg_w) == 1, "csn_gprs_power_control_parameters.t_avg_w");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_power_control_parameters, t_avg_t) == 2, "csn_gprs_power_control_parameters.t_avg_t");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_power_control_parameters, pc_meas_chan) == 3, "csn_gprs_power_control_parameters.pc_meas_chan");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_power_control_parameters, n_avg_i) == 4, "csn_gprs_power_control_parameters.n_avg_i");
#endif

struct csn_psi13_without_pbcch {
    uint8_t rac;
    uint8_t spgc_ccch_sup;
    uint8_t priority_access_thr;
    uint8_t network_control_order;
    struct csn_gprs_cell_options gprs_cell_options;
    struct csn_gprs_power_control_parameters gprs_power_control_parameters;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi13_without_pbcch) == 64, "csn_psi13_without_pbcch size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_without_pbcch, rac) == 0, "csn_psi13_without_pbcch.rac");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_without_pbcch, spgc_ccch_sup) == 1, "csn_psi13_without_pbcch.spgc_ccch_sup");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_without_pbcch, priority_access_thr) == 2, "csn_psi13_without_pbcch.priority_access_thr");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_without_pbcch, network_control_order) == 3, "csn_psi13_without_pbcch.network_control_order");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_without_pbcch, gprs_cell_options) == 4, "csn_psi13_without_pbcch.gprs_cell_options");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_without_pbcch, gprs_power_control_parameters) == 56, "csn_psi13_without_pbcch.gprs_power_control_parameters");
#endif

struct csn_pbcch_description {
    uint8_t pb;
    uint8_t tsc;
    uint8_t tn;
    uint32_t carrier;
    union {
        uint16_t arfcn;
        uint8_t maio;
    } carrier_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pbcch_description) == 12, "csn_pbcch_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description, pb) == 0, "csn_pbcch_description.pb");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description, tsc) == 1, "csn_pbcch_description.tsc");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description, tn) == 2, "csn_pbcch_description.tn");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description, carrier) == 4, "csn_pbcch_description.carrier");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description, carrier_choice.arfcn) == 8, "csn_pbcch_description.carrier_choice.arfcn");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description, carrier_choice.maio) == 8, "csn_pbcch_description.carrier_choice.maio");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description, carrier_choice) == 8, "csn_pbcch_description.carrier_choice");
#endif

struct csn_psi13_with_pbcch {
    uint8_t psi1_repeat_period;
    struct csn_pbcch_description pbcch_description;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi13_with_pbcch) == 16, "csn_psi13_with_pbcch size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_with_pbcch, psi1_repeat_period) == 0, "csn_psi13_with_pbcch.psi1_repeat_period");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_with_pbcch, pbcch_description) == 4, "csn_psi13_with_pbcch.pbcch_description");
#endif

struct csn_psi13_release_11 {
    uint8_t si_change_alt;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi13_release_11) == 1, "csn_psi13_release_11 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_11, si_change_alt) == 0, "csn_psi13_release_11.si_change_alt");
#endif

struct csn_psi13_release_6 {
    uint32_t lb_ms_txpwr_max_cch_present;
    uint8_t lb_ms_txpwr_max_cch;
    uint8_t si2n_support;
    uint32_t release_11;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi13_release_11 release_11_additions;
    } release_11_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi13_release_6) == 20, "csn_psi13_release_6 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_6, lb_ms_txpwr_max_cch_present) == 0, "csn_psi13_release_6.lb_ms_txpwr_max_cch_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_6, lb_ms_txpwr_max_cch) == 4, "csn_psi13_release_6.lb_ms_txpwr_max_cch");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_6, si2n_support) == 5, "csn_psi13_release_6.si2n_support");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_6, release_11) == 8, "csn_psi13_release_6.release_11");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_6, release_11_choice.earlier_release.earlier_release_bit_count) == 12, "csn_psi13_release_6.release_11_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_6, release_11_choice.earlier_release.earlier_release_bits) == 16, "csn_psi13_release_6.release_11_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_6, release_11_choice.release_11_additions) == 12, "csn_psi13_release_6.release_11_choice.release_11_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_6, release_11_choice) == 12, "csn_psi13_release_6.release_11_choice");
#endif

struct csn_psi13_release_4 {
    uint8_t si_status_ind;
    uint32_t release_6;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi13_release_6 release_6_additions;
    } release_6_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi13_release_4) == 28, "csn_psi13_release_4 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_4, si_status_ind) == 0, "csn_psi13_release_4.si_status_ind");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_4, release_6) == 4, "csn_psi13_release_4.release_6");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_4, release_6_choice.earlier_release.earlier_release_bit_count) == 8, "csn_psi13_release_4.release_6_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_4, release_6_choice.earlier_release.earlier_release_bits) == 12, "csn_psi13_release_4.release_6_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_4, release_6_choice.release_6_additions) == 8, "csn_psi13_release_4.release_6_choice.release_6_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_4, release_6_choice) == 8, "csn_psi13_release_4.release_6_choice");
#endif

struct csn_psi13_release_99 {
    uint8_t sgsnr;
    uint32_t release_4;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi13_release_4 release_4_additions;
    } release_4_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi13_release_99) == 36, "csn_psi13_release_99 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_99, sgsnr) == 0, "csn_psi13_release_99.sgsnr");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_99, release_4) == 4, "csn_psi13_release_99.release_4");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_99, release_4_choice.earlier_release.earlier_release_bit_count) == 8, "csn_psi13_release_99.release_4_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_99, release_4_choice.earlier_release.earlier_release_bits) == 12, "csn_psi13_release_99.release_4_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_99, release_4_choice.release_4_additions) == 8, "csn_psi13_release_99.release_4_choice.release_4_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi13_release_99, release_4_choice) == 8, "csn_psi13_release_99.release_4_choice");
#endif

/* Packet System Information Type 13: structure_id 18115, result of 164 octets */
struct csn_packet_system_information_13 {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t bcch_change_mark;
    uint8_t si_change_field;
    uint32_t mobile_allocation_present;
    struct csn_si13_mobile_allocation si13_mobile_allocation;
    uint32_t pbcch_present;
    union {
        struct csn_psi13_without_pbcch without_pbcch;
        struct csn_psi13_with_pbcch with_pbcch;
    } pbcch_present_choice;
    uint32_t release_99;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi13_release_99 release_99_additions;
    } release_99_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_system_information_13) == 164, "csn_packet_system_information_13 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, mac_header) == 0, "csn_packet_system_information_13.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, message_type) == 20, "csn_packet_system_information_13.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, page_mode) == 21, "csn_packet_system_information_13.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, bcch_change_mark) == 22, "csn_packet_system_information_13.bcch_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, si_change_field) == 23, "csn_packet_system_information_13.si_change_field");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, mobile_allocation_present) == 24, "csn_packet_system_information_13.mobile_allocation_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, si13_mobile_allocation) == 28, "csn_packet_system_information_13.si13_mobile_allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, pbcch_present) == 56, "csn_packet_system_information_13.pbcch_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, pbcch_present_choice.without_pbcch) == 60, "csn_packet_system_information_13.pbcch_present_choice.without_pbcch");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, pbcch_present_choice.with_pbcch) == 60, "csn_packet_system_information_13.pbcch_present_choice.with_pbcch");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, pbcch_present_choice) == 60, "csn_packet_system_information_13.pbcch_present_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, release_99) == 124, "csn_packet_system_information_13.release_99");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, release_99_choice.earlier_release.earlier_release_bit_count) == 128, "csn_packet_system_information_13.release_99_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, release_99_choice.earlier_release.earlier_release_bits) == 132, "csn_packet_system_information_13.release_99_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, release_99_choice.release_99_additions) == 128, "csn_packet_system_information_13.release_99_choice.release_99_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_13, release_99_choice) == 128, "csn_packet_system_information_13.release_99_choice");
#endif

struct csn_psi3_ter_rtd6 {
    uint32_t rtd_present;
    uint8_t rtd;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_ter_rtd6) == 8, "csn_psi3_ter_rtd6 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_rtd6, rtd_present) == 0, "csn_psi3_ter_rtd6.rtd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_rtd6, rtd) == 4, "csn_psi3_ter_rtd6.rtd");
#endif

struct csn_psi3_ter_rtd_list_psi3_ter_rtd6 {
    uint32_t cell_index_start_rtd_present;
    uint8_t cell_index_start_rtd;
    struct csn_psi3_ter_rtd6 rtd_struct;
    uint16_t rtd_structs_count;
    struct csn_psi3_ter_rtd6* rtd_structs_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_ter_rtd_list_psi3_ter_rtd6) == 24, "csn_psi3_ter_rtd_list_psi3_ter_rtd6 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_rtd_list_psi3_ter_rtd6, cell_index_start_rtd_present) == 0, "csn_psi3_ter_rtd_list_psi3_ter_rtd6.cell_index_start_rtd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_rtd_list_psi3_ter_rtd6, cell_index_start_rtd) == 4, "csn_psi3_ter_rtd_list_psi3_ter_rtd6.cell_index_start_rtd");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_rtd_list_psi3_ter_rtd6, rtd_struct) == 8, "csn_psi3_ter_rtd_list_psi3_ter_rtd6.rtd_struct");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_rtd_list_psi3_ter_rtd6, rtd_structs_count) == 16, "csn_psi3_ter_rtd_list_psi3_ter_rtd6.rtd_structs_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_rtd_list_psi3_ter_rtd6, rtd_structs_items) == 20, "csn_psi3_ter_rtd_list_psi3_ter_rtd6.rtd_structs_items");
#endif

struct csn_psi3_ter_rtd12 {
    uint32_t rtd_present;
    uint16_t rtd;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_ter_rtd12) == 8, "csn_psi3_ter_rtd12 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_rtd12, rtd_present) == 0, "csn_psi3_ter_rtd12.rtd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_rtd12, rtd) == 4, "csn_psi3_ter_rtd12.rtd");
#endif

struct csn_psi3_ter_rtd_list_psi3_ter_rtd12 {
    uint32_t cell_index_start_rtd_present;
    uint8_t cell_index_start_rtd;
    struct csn_psi3_ter_rtd12 rtd_struct;
    uint16_t rtd_structs_count;
    struct csn_psi3_ter_rtd12* rtd_structs_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_ter_rtd_list_psi3_ter_rtd12) == 24, "csn_psi3_ter_rtd_list_psi3_ter_rtd12 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_rtd_list_psi3_ter_rtd12, cell_index_start_rtd_present) == 0, "csn_psi3_ter_rtd_list_psi3_ter_rtd12.cell_index_start_rtd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_rtd_list_psi3_ter_rtd12, cell_index_start_rtd) == 4, "csn_psi3_ter_rtd_list_psi3_ter_rtd12.cell_index_start_rtd");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_rtd_list_psi3_ter_rtd12, rtd_struct) == 8, "csn_psi3_ter_rtd_list_psi3_ter_rtd12.rtd_struct");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_rtd_list_psi3_ter_rtd12, rtd_structs_count) == 16, "csn_psi3_ter_rtd_list_psi3_ter_rtd12.rtd_structs_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_rtd_list_psi3_ter_rtd12, rtd_structs_items) == 20, "csn_psi3_ter_rtd_list_psi3_ter_rtd12.rtd_structs_items");
#endif

struct csn_psi3_ter_real_time_difference {
    uint32_t rtd6_present;
    struct csn_psi3_ter_rtd_list_psi3_ter_rtd6 rtd6;
    uint32_t rtd12_present;
    struct csn_psi3_ter_rtd_list_psi3_ter_rtd12 rtd12;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_ter_real_time_difference) == 56, "csn_psi3_ter_real_time_difference size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_real_time_difference, rtd6_present) == 0, "csn_psi3_ter_real_time_difference.rtd6_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_real_time_difference, rtd6) == 4, "csn_psi3_ter_real_time_difference.rtd6");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_real_time_difference, rtd12_present) == 28, "csn_psi3_ter_real_time_difference.rtd12_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_ter_real_time_difference, rtd12) == 32, "csn_psi3_ter_real_time_difference.rtd12");
#endif

/* Packet System Information Type 3 ter: structure_id 18116, result of 108 octets */
struct csn_packet_system_information_3_ter {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi3_change_mark;
    uint8_t psi3_ter_index;
    uint8_t psi3_ter_count;
    uint32_t real_time_difference_description_present;
    struct csn_psi3_ter_real_time_difference real_time_difference_description;
    uint32_t gprs_rep_priority_description_present;
    struct csn_gprs_rep_priority_description gprs_rep_priority_description;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_system_information_3_ter) == 100, "csn_packet_system_information_3_ter size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_ter, mac_header) == 0, "csn_packet_system_information_3_ter.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_ter, message_type) == 20, "csn_packet_system_information_3_ter.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_ter, page_mode) == 21, "csn_packet_system_information_3_ter.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_ter, psi3_change_mark) == 22, "csn_packet_system_information_3_ter.psi3_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_ter, psi3_ter_index) == 23, "csn_packet_system_information_3_ter.psi3_ter_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_ter, psi3_ter_count) == 24, "csn_packet_system_information_3_ter.psi3_ter_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_ter, real_time_difference_description_present) == 28, "csn_packet_system_information_3_ter.real_time_difference_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_ter, real_time_difference_description) == 32, "csn_packet_system_information_3_ter.real_time_difference_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_ter, gprs_rep_priority_description_present) == 88, "csn_packet_system_information_3_ter.gprs_rep_priority_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_ter, gprs_rep_priority_description) == 92, "csn_packet_system_information_3_ter.gprs_rep_priority_description");
#endif

struct csn_removed_3g_cell {
    uint8_t removed_3gcell_index;
    uint8_t n3g_cell_diff_length;
    uint16_t n3gcell_diff_bit_count;
    uint8_t* n3gcell_diff_bits;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_removed_3g_cell) == 8, "csn_removed_3g_cell size");
KSV_LAYOUT_CHECK(offsetof(struct csn_removed_3g_cell, removed_3gcell_index) == 0, "csn_removed_3g_cell.removed_3gcell_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_removed_3g_cell, n3g_cell_diff_length) == 1, "csn_removed_3g_cell.n3g_cell_diff_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_removed_3g_cell, n3gcell_diff_bit_count) == 2, "csn_removed_3g_cell.n3gcell_diff_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_removed_3g_cell, n3gcell_diff_bits) == 4, "csn_removed_3g_cell.n3gcell_diff_bits");
#endif

struct csn_removed_3g_cell_group {
    uint8_t n2;
    uint16_t cells_count;
    struct csn_removed_3g_cell* cells_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_removed_3g_cell_group) == 8, "csn_removed_3g_cell_group size");
KSV_LAYOUT_CHECK(offsetof(struct csn_removed_3g_cell_group, n2) == 0, "csn_removed_3g_cell_group.n2");
KSV_LAYOUT_CHECK(offsetof(struct csn_removed_3g_cell_group, cells_count) == 2, "csn_removed_3g_cell_group.cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_removed_3g_cell_group, cells_items) == 4, "csn_removed_3g_cell_group.cells_items");
#endif

struct csn_removed_3g_cell_description {
    uint8_t n1;
    uint16_t groups_count;
    struct csn_removed_3g_cell_group* groups_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_removed_3g_cell_description) == 8, "csn_removed_3g_cell_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_removed_3g_cell_description, n1) == 0, "csn_removed_3g_cell_description.n1");
KSV_LAYOUT_CHECK(offsetof(struct csn_removed_3g_cell_description, groups_count) == 2, "csn_removed_3g_cell_description.groups_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_removed_3g_cell_description, groups_items) == 4, "csn_removed_3g_cell_description.groups_items");
#endif

struct csn_neighbour_cell_description_3g {
    uint32_t index_start_3g_present;
    uint8_t index_start_3g;
    uint32_t absolute_index_start_emr_present;
    uint8_t absolute_index_start_emr;
    uint32_t utran_fdd_present;
    struct csn_utran_fdd_description utran_fdd_description;
    uint32_t utran_tdd_present;
    struct csn_utran_tdd_description utran_tdd_description;
    uint32_t cdma2000_present;
    struct csn_cdma2000_description cdma2000_description;
    uint32_t removed_3g_cells_present;
    struct csn_removed_3g_cell_description removed_3gcell_description;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_neighbour_cell_description_3g) == 76, "csn_neighbour_cell_description_3g size");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_description_3g, index_start_3g_present) == 0, "csn_neighbour_cell_description_3g.index_start_3g_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_description_3g, index_start_3g) == 4, "csn_neighbour_cell_description_3g.index_start_3g");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_description_3g, absolute_index_start_emr_present) == 8, "csn_neighbour_cell_description_3g.absolute_index_start_emr_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_description_3g, absolute_index_start_emr) == 12, "csn_neighbour_cell_description_3g.absolute_index_start_emr");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_description_3g, utran_fdd_present) == 16, "csn_neighbour_cell_description_3g.utran_fdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_description_3g, utran_fdd_description) == 20, "csn_neighbour_cell_description_3g.utran_fdd_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_description_3g, utran_tdd_present) == 32, "csn_neighbour_cell_description_3g.utran_tdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_description_3g, utran_tdd_description) == 36, "csn_neighbour_cell_description_3g.utran_tdd_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_description_3g, cdma2000_present) == 48, "csn_neighbour_cell_description_3g.cdma2000_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_description_3g, cdma2000_description) == 52, "csn_neighbour_cell_description_3g.cdma2000_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_description_3g, removed_3g_cells_present) == 64, "csn_neighbour_cell_description_3g.removed_3g_cells_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_neighbour_cell_description_3g, removed_3gcell_description) == 68, "csn_neighbour_cell_description_3g.removed_3gcell_description");
#endif

struct csn_gprs_3g_measurement_parameters_cdma2000 {
    uint8_t qsearch_p;
    uint8_t n3g_search_prio;
    struct csn_utran_reporting utran;
    uint32_t cdma2000_multirat_reporting_present;
    uint8_t cdma2000_multirat_reporting;
    uint32_t cdma2000_offset_present;
    struct csn_reporting_offset_threshold cdma2000_offset;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gprs_3g_measurement_parameters_cdma2000) == 52, "csn_gprs_3g_measurement_parameters_cdma2000 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_3g_measurement_parameters_cdma2000, qsearch_p) == 0, "csn_gprs_3g_measurement_parameters_cdma2000.qsearch_p");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_3g_measurement_parameters_cdma2000, n3g_search_prio) == 1, "csn_gprs_3g_measurement_parameters_cdma2000.n3g_search_prio");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_3g_measurement_parameters_cdma2000, utran) == 4, "csn_gprs_3g_measurement_parameters_cdma2000.utran");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_3g_measurement_parameters_cdma2000, cdma2000_multirat_reporting_present) == 36, "csn_gprs_3g_measurement_parameters_cdma2000.cdma2000_multirat_reporting_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_3g_measurement_parameters_cdma2000, cdma2000_multirat_reporting) == 40, "csn_gprs_3g_measurement_parameters_cdma2000.cdma2000_multirat_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_3g_measurement_parameters_cdma2000, cdma2000_offset_present) == 44, "csn_gprs_3g_measurement_parameters_cdma2000.cdma2000_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_3g_measurement_parameters_cdma2000, cdma2000_offset) == 48, "csn_gprs_3g_measurement_parameters_cdma2000.cdma2000_offset");
#endif

struct csn_gsm_priority_parameters {
    uint8_t geran_priority;
    uint8_t thresh_priority_search;
    uint8_t thresh_gsm_low;
    uint8_t h_prio;
    uint8_t t_reselection;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gsm_priority_parameters) == 5, "csn_gsm_priority_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_priority_parameters, geran_priority) == 0, "csn_gsm_priority_parameters.geran_priority");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_priority_parameters, thresh_priority_search) == 1, "csn_gsm_priority_parameters.thresh_priority_search");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_priority_parameters, thresh_gsm_low) == 2, "csn_gsm_priority_parameters.thresh_gsm_low");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_priority_parameters, h_prio) == 3, "csn_gsm_priority_parameters.h_prio");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_priority_parameters, t_reselection) == 4, "csn_gsm_priority_parameters.t_reselection");
#endif

struct csn_default_utran_priority {
    uint8_t default_utran_priority;
    uint8_t default_thresh_utran;
    uint8_t default_utran_qrxlevmin;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_default_utran_priority) == 3, "csn_default_utran_priority size");
KSV_LAYOUT_CHECK(offsetof(struct csn_default_utran_priority, default_utran_priority) == 0, "csn_default_utran_priority.default_utran_priority");
KSV_LAYOUT_CHECK(offsetof(struct csn_default_utran_priority, default_thresh_utran) == 1, "csn_default_utran_priority.default_thresh_utran");
KSV_LAYOUT_CHECK(offsetof(struct csn_default_utran_priority, default_utran_qrxlevmin) == 2, "csn_default_utran_priority.default_utran_qrxlevmin");
#endif

struct csn_utran_priority_parameters {
    uint16_t utran_frequency_index_count;
    uint8_t* utran_frequency_index_items;
    uint32_t utran_priority_present;
    uint8_t utran_priority;
    uint8_t thresh_utran_high;
    uint32_t thresh_utran_low_present;
    uint8_t thresh_utran_low;
    uint32_t utran_qrxlevmin_present;
    uint8_t utran_qrxlevmin;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_utran_priority_parameters) == 32, "csn_utran_priority_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_priority_parameters, utran_frequency_index_count) == 0, "csn_utran_priority_parameters.utran_frequency_index_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_priority_parameters, utran_frequency_index_items) == 4, "csn_utran_priority_parameters.utran_frequency_index_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_priority_parameters, utran_priority_present) == 8, "csn_utran_priority_parameters.utran_priority_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_priority_parameters, utran_priority) == 12, "csn_utran_priority_parameters.utran_priority");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_priority_parameters, thresh_utran_high) == 13, "csn_utran_priority_parameters.thresh_utran_high");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_priority_parameters, thresh_utran_low_present) == 16, "csn_utran_priority_parameters.thresh_utran_low_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_priority_parameters, thresh_utran_low) == 20, "csn_utran_priority_parameters.thresh_utran_low");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_priority_parameters, utran_qrxlevmin_present) == 24, "csn_utran_priority_parameters.utran_qrxlevmin_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_priority_parameters, utran_qrxlevmin) == 28, "csn_utran_priority_parameters.utran_qrxlevmin");
#endif

struct csn_priority_parameters_3g {
    uint32_t default_utran_priority_present;
    struct csn_default_utran_priority default_value;
    uint16_t repeated_utran_priority_parameters_count;
    struct csn_utran_priority_parameters* repeated_utran_priority_parameters_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_priority_parameters_3g) == 16, "csn_priority_parameters_3g size");
KSV_LAYOUT_CHECK(offsetof(struct csn_priority_parameters_3g, default_utran_priority_present) == 0, "csn_priority_parameters_3g.default_utran_priority_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_priority_parameters_3g, default_value) == 4, "csn_priority_parameters_3g.default_value");
KSV_LAYOUT_CHECK(offsetof(struct csn_priority_parameters_3g, repeated_utran_priority_parameters_count) == 8, "csn_priority_parameters_3g.repeated_utran_priority_parameters_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_priority_parameters_3g, repeated_utran_priority_parameters_items) == 12, "csn_priority_parameters_3g.repeated_utran_priority_parameters_items");
#endif

struct csn_gprs_e_utran_measurement_parameters {
    uint8_t qsearch_p_e_utran;
    uint8_t e_utran_rep_quant;
    uint8_t e_utran_multirat_reporting;
    uint32_t e_utran_fdd_present;
    struct csn_e_utran_reporting_threshold e_utran_fdd;
    uint32_t e_utran_tdd_present;
    struct csn_e_utran_reporting_threshold e_utran_tdd;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gprs_e_utran_measurement_parameters) == 52, "csn_gprs_e_utran_measurement_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_e_utran_measurement_parameters, qsearch_p_e_utran) == 0, "csn_gprs_e_utran_measurement_parameters.qsearch_p_e_utran");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_e_utran_measurement_parameters, e_utran_rep_quant) == 1, "csn_gprs_e_utran_measurement_parameters.e_utran_rep_quant");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_e_utran_measurement_parameters, e_utran_multirat_reporting) == 2, "csn_gprs_e_utran_measurement_parameters.e_utran_multirat_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_e_utran_measurement_parameters, e_utran_fdd_present) == 4, "csn_gprs_e_utran_measurement_parameters.e_utran_fdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_e_utran_measurement_parameters, e_utran_fdd) == 8, "csn_gprs_e_utran_measurement_parameters.e_utran_fdd");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_e_utran_measurement_parameters, e_utran_tdd_present) == 28, "csn_gprs_e_utran_measurement_parameters.e_utran_tdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_e_utran_measurement_parameters, e_utran_tdd) == 32, "csn_gprs_e_utran_measurement_parameters.e_utran_tdd");
#endif

struct csn_e_utran_earfcn {
    uint16_t earfcn;
    uint32_t measurement_bandwidth_present;
    uint8_t measurement_bandwidth;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_e_utran_earfcn) == 12, "csn_e_utran_earfcn size");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_earfcn, earfcn) == 0, "csn_e_utran_earfcn.earfcn");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_earfcn, measurement_bandwidth_present) == 4, "csn_e_utran_earfcn.measurement_bandwidth_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_earfcn, measurement_bandwidth) == 8, "csn_e_utran_earfcn.measurement_bandwidth");
#endif

struct csn_e_utran_neighbour_cells {
    uint16_t earfcns_count;
    struct csn_e_utran_earfcn* earfcns_items;
    uint32_t e_utran_priority_present;
    uint8_t e_utran_priority;
    uint8_t thresh_e_utran_high;
    uint32_t thresh_e_utran_low_present;
    uint8_t thresh_e_utran_low;
    uint32_t e_utran_qrxlevmin_present;
    uint8_t e_utran_qrxlevmin;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_e_utran_neighbour_cells) == 32, "csn_e_utran_neighbour_cells size");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_neighbour_cells, earfcns_count) == 0, "csn_e_utran_neighbour_cells.earfcns_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_neighbour_cells, earfcns_items) == 4, "csn_e_utran_neighbour_cells.earfcns_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_neighbour_cells, e_utran_priority_present) == 8, "csn_e_utran_neighbour_cells.e_utran_priority_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_neighbour_cells, e_utran_priority) == 12, "csn_e_utran_neighbour_cells.e_utran_priority");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_neighbour_cells, thresh_e_utran_high) == 13, "csn_e_utran_neighbour_cells.thresh_e_utran_high");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_neighbour_cells, thresh_e_utran_low_present) == 16, "csn_e_utran_neighbour_cells.thresh_e_utran_low_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_neighbour_cells, thresh_e_utran_low) == 20, "csn_e_utran_neighbour_cells.thresh_e_utran_low");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_neighbour_cells, e_utran_qrxlevmin_present) == 24, "csn_e_utran_neighbour_cells.e_utran_qrxlevmin_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_neighbour_cells, e_utran_qrxlevmin) == 28, "csn_e_utran_neighbour_cells.e_utran_qrxlevmin");
#endif

struct csn_e_utran_pcid_to_ta_mapping {
    uint16_t pcid_to_ta_mapping_count;
    struct csn_pcid_group* pcid_to_ta_mapping_items;
    uint16_t e_utran_frequency_index_count;
    uint8_t* e_utran_frequency_index_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_e_utran_pcid_to_ta_mapping) == 16, "csn_e_utran_pcid_to_ta_mapping size");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_pcid_to_ta_mapping, pcid_to_ta_mapping_count) == 0, "csn_e_utran_pcid_to_ta_mapping.pcid_to_ta_mapping_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_pcid_to_ta_mapping, pcid_to_ta_mapping_items) == 4, "csn_e_utran_pcid_to_ta_mapping.pcid_to_ta_mapping_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_pcid_to_ta_mapping, e_utran_frequency_index_count) == 8, "csn_e_utran_pcid_to_ta_mapping.e_utran_frequency_index_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_pcid_to_ta_mapping, e_utran_frequency_index_items) == 12, "csn_e_utran_pcid_to_ta_mapping.e_utran_frequency_index_items");
#endif

struct csn_e_utran_parameters {
    uint8_t e_utran_ccn_active;
    uint32_t gprs_e_utran_measurement_parameters_present;
    struct csn_gprs_e_utran_measurement_parameters gprs_e_utran_measurement_parameters;
    uint16_t repeated_e_utran_neighbour_cells_count;
    struct csn_e_utran_neighbour_cells* repeated_e_utran_neighbour_cells_items;
    uint16_t repeated_e_utran_not_allowed_cells_count;
    struct csn_e_utran_not_allowed_cells* repeated_e_utran_not_allowed_cells_items;
    uint16_t repeated_e_utran_pcid_to_ta_mapping_count;
    struct csn_e_utran_pcid_to_ta_mapping* repeated_e_utran_pcid_to_ta_mapping_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_e_utran_parameters) == 84, "csn_e_utran_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_parameters, e_utran_ccn_active) == 0, "csn_e_utran_parameters.e_utran_ccn_active");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_parameters, gprs_e_utran_measurement_parameters_present) == 4, "csn_e_utran_parameters.gprs_e_utran_measurement_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_parameters, gprs_e_utran_measurement_parameters) == 8, "csn_e_utran_parameters.gprs_e_utran_measurement_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_parameters, repeated_e_utran_neighbour_cells_count) == 60, "csn_e_utran_parameters.repeated_e_utran_neighbour_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_parameters, repeated_e_utran_neighbour_cells_items) == 64, "csn_e_utran_parameters.repeated_e_utran_neighbour_cells_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_parameters, repeated_e_utran_not_allowed_cells_count) == 68, "csn_e_utran_parameters.repeated_e_utran_not_allowed_cells_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_parameters, repeated_e_utran_not_allowed_cells_items) == 72, "csn_e_utran_parameters.repeated_e_utran_not_allowed_cells_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_parameters, repeated_e_utran_pcid_to_ta_mapping_count) == 76, "csn_e_utran_parameters.repeated_e_utran_pcid_to_ta_mapping_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_parameters, repeated_e_utran_pcid_to_ta_mapping_items) == 80, "csn_e_utran_parameters.repeated_e_utran_pcid_to_ta_mapping_items");
#endif

struct csn_priority_and_e_utran_parameters {
    uint32_t serving_cell_priority_parameters_present;
    struct csn_gsm_priority_parameters serving_cell_priority_parameters;
    uint32_t n3g_priority_parameters_present;
    struct csn_priority_parameters_3g n3g_priority_parameters;
    uint32_t e_utran_parameters_present;
    struct csn_e_utran_parameters e_utran_parameters;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_priority_and_e_utran_parameters) == 120, "csn_priority_and_e_utran_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_priority_and_e_utran_parameters, serving_cell_priority_parameters_present) == 0, "csn_priority_and_e_utran_parameters.serving_cell_priority_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_priority_and_e_utran_parameters, serving_cell_priority_parameters) == 4, "csn_priority_and_e_utran_parameters.serving_cell_priority_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_priority_and_e_utran_parameters, n3g_priority_parameters_present) == 12, "csn_priority_and_e_utran_parameters.n3g_priority_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_priority_and_e_utran_parameters, n3g_priority_parameters) == 16, "csn_priority_and_e_utran_parameters.n3g_priority_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_priority_and_e_utran_parameters, e_utran_parameters_present) == 32, "csn_priority_and_e_utran_parameters.e_utran_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_priority_and_e_utran_parameters, e_utran_parameters) == 36, "csn_priority_and_e_utran_parameters.e_utran_parameters");
#endif

struct csn_psc_pattern {
    uint8_t psc_pattern_length;
    uint16_t psc_pattern_bit_count;
    uint8_t* psc_pattern_bits;
    uint8_t psc_pattern_sense;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psc_pattern) == 12, "csn_psc_pattern size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psc_pattern, psc_pattern_length) == 0, "csn_psc_pattern.psc_pattern_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_psc_pattern, psc_pattern_bit_count) == 2, "csn_psc_pattern.psc_pattern_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psc_pattern, psc_pattern_bits) == 4, "csn_psc_pattern.psc_pattern_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psc_pattern, psc_pattern_sense) == 8, "csn_psc_pattern.psc_pattern_sense");
#endif

struct csn_psc_group {
    uint16_t psc_count;
    uint16_t* psc_items;
    uint16_t psc_patterns_count;
    struct csn_psc_pattern* psc_patterns_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psc_group) == 16, "csn_psc_group size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psc_group, psc_count) == 0, "csn_psc_group.psc_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psc_group, psc_items) == 4, "csn_psc_group.psc_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_psc_group, psc_patterns_count) == 8, "csn_psc_group.psc_patterns_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psc_group, psc_patterns_items) == 12, "csn_psc_group.psc_patterns_items");
#endif

struct csn_csg_psc_split {
    struct csn_psc_group csg_psc_split;
    uint16_t utran_frequency_index_count;
    uint8_t* utran_frequency_index_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_csg_psc_split) == 24, "csn_csg_psc_split size");
KSV_LAYOUT_CHECK(offsetof(struct csn_csg_psc_split, csg_psc_split) == 0, "csn_csg_psc_split.csg_psc_split");
KSV_LAYOUT_CHECK(offsetof(struct csn_csg_psc_split, utran_frequency_index_count) == 16, "csn_csg_psc_split.utran_frequency_index_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_csg_psc_split, utran_frequency_index_items) == 20, "csn_csg_psc_split.utran_frequency_index_items");
#endif

struct csn_psi3_quater_release_8_additions {
    uint32_t priority_and_e_utran_parameters_present;
    struct csn_priority_and_e_utran_parameters priority_and_e_utran_parameters;
    uint32_t n3g_csg_description_present;
    uint16_t csg_psc_splits_count;
    struct csn_csg_psc_split* csg_psc_splits_items;
    uint32_t e_utran_csg_description_present;
    uint16_t csg_pci_splits_count;
    struct csn_csg_pci_split* csg_pci_splits_items;
    uint32_t release_9;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct {
            uint16_t later_release_bits_bit_count;
            uint8_t* later_release_bits_bits;
        } release_9;
    } release_9_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_quater_release_8_additions) == 160, "csn_psi3_quater_release_8_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_8_additions, priority_and_e_utran_parameters_present) == 0, "csn_psi3_quater_release_8_additions.priority_and_e_utran_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_8_additions, priority_and_e_utran_parameters) == 4, "csn_psi3_quater_release_8_additions.priority_and_e_utran_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_8_additions, n3g_csg_description_present) == 124, "csn_psi3_quater_release_8_additions.n3g_csg_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_8_additions, csg_psc_splits_count) == 128, "csn_psi3_quater_release_8_additions.csg_psc_splits_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_8_additions, csg_psc_splits_items) == 132, "csn_psi3_quater_release_8_additions.csg_psc_splits_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_8_additions, e_utran_csg_description_present) == 136, "csn_psi3_quater_release_8_additions.e_utran_csg_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_8_additions, csg_pci_splits_count) == 140, "csn_psi3_quater_release_8_additions.csg_pci_splits_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_8_additions, csg_pci_splits_items) == 144, "csn_psi3_quater_release_8_additions.csg_pci_splits_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_8_additions, release_9) == 148, "csn_psi3_quater_release_8_additions.release_9");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_8_additions, release_9_choice.earlier_release.earlier_release_bit_count) == 152, "csn_psi3_quater_release_8_additions.release_9_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_8_additions, release_9_choice.earlier_release.earlier_release_bits) == 156, "csn_psi3_quater_release_8_additions.release_9_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_8_additions, release_9_choice.release_9.later_release_bits_bit_count) == 152, "csn_psi3_quater_release_8_additions.release_9_choice.release_9.later_release_bits_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_8_additions, release_9_choice.release_9.later_release_bits_bits) == 156, "csn_psi3_quater_release_8_additions.release_9_choice.release_9.later_release_bits_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_8_additions, release_9_choice) == 152, "csn_psi3_quater_release_8_additions.release_9_choice");
#endif

struct csn_psi3_quater_release_7_additions {
    uint32_t n700_present;
    struct csn_reporting_offset_threshold n700;
    uint32_t n810_present;
    struct csn_reporting_offset_threshold n810;
    uint32_t release_8;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi3_quater_release_8_additions release_8_additions;
    } release_8_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_quater_release_7_additions) == 180, "csn_psi3_quater_release_7_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_7_additions, n700_present) == 0, "csn_psi3_quater_release_7_additions.n700_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_7_additions, n700) == 4, "csn_psi3_quater_release_7_additions.n700");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_7_additions, n810_present) == 8, "csn_psi3_quater_release_7_additions.n810_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_7_additions, n810) == 12, "csn_psi3_quater_release_7_additions.n810");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_7_additions, release_8) == 16, "csn_psi3_quater_release_7_additions.release_8");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_7_additions, release_8_choice.earlier_release.earlier_release_bit_count) == 20, "csn_psi3_quater_release_7_additions.release_8_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_7_additions, release_8_choice.earlier_release.earlier_release_bits) == 24, "csn_psi3_quater_release_7_additions.release_8_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_7_additions, release_8_choice.release_8_additions) == 20, "csn_psi3_quater_release_7_additions.release_8_choice.release_8_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_7_additions, release_8_choice) == 20, "csn_psi3_quater_release_7_additions.release_8_choice");
#endif

struct csn_psi3_quater_release_6_additions {
    uint8_t n3g_ccn_active;
    uint32_t release_7;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi3_quater_release_7_additions* release_7_additions;
    } release_7_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_quater_release_6_additions) == 16, "csn_psi3_quater_release_6_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_6_additions, n3g_ccn_active) == 0, "csn_psi3_quater_release_6_additions.n3g_ccn_active");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_6_additions, release_7) == 4, "csn_psi3_quater_release_6_additions.release_7");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_6_additions, release_7_choice.earlier_release.earlier_release_bit_count) == 8, "csn_psi3_quater_release_6_additions.release_7_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_6_additions, release_7_choice.earlier_release.earlier_release_bits) == 12, "csn_psi3_quater_release_6_additions.release_7_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_6_additions, release_7_choice.release_7_additions) == 8, "csn_psi3_quater_release_6_additions.release_7_choice.release_7_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_6_additions, release_7_choice) == 8, "csn_psi3_quater_release_6_additions.release_7_choice");
#endif

struct csn_psi3_quater_release_5_additions {
    uint32_t gprs_3g_additional_measurement_parameters_2_present;
    struct csn_gprs_3g_additional_measurement_parameters_2 gprs_3g_additional_measurement_parameters_2;
    uint32_t release_6;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi3_quater_release_6_additions release_6_additions;
    } release_6_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi3_quater_release_5_additions) == 32, "csn_psi3_quater_release_5_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_5_additions, gprs_3g_additional_measurement_parameters_2_present) == 0, "csn_psi3_quater_release_5_additions.gprs_3g_additional_measurement_parameters_2_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_5_additions, gprs_3g_additional_measurement_parameters_2) == 4, "csn_psi3_quater_release_5_additions.gprs_3g_additional_measurement_parameters_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_5_additions, release_6) == 12, "csn_psi3_quater_release_5_additions.release_6");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_5_additions, release_6_choice.earlier_release.earlier_release_bit_count) == 16, "csn_psi3_quater_release_5_additions.release_6_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_5_additions, release_6_choice.earlier_release.earlier_release_bits) == 20, "csn_psi3_quater_release_5_additions.release_6_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_5_additions, release_6_choice.release_6_additions) == 16, "csn_psi3_quater_release_5_additions.release_6_choice.release_6_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi3_quater_release_5_additions, release_6_choice) == 16, "csn_psi3_quater_release_5_additions.release_6_choice");
#endif

/* Packet System Information Type 3 quater: structure_id 18117, result of 224 octets */
struct csn_packet_system_information_3_quater {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi3_change_mark;
    uint8_t psi3_quater_index;
    uint8_t psi3_quater_count;
    uint32_t gprs_rep_priority_description_present;
    struct csn_gprs_rep_priority_description gprs_rep_priority_description;
    uint32_t n3g_neighbour_cell_description_present;
    struct csn_neighbour_cell_description_3g n3g_neighbour_cell_description;
    uint32_t gprs_3g_measurement_parameters_present;
    struct csn_gprs_3g_measurement_parameters_cdma2000 gprs_3g_measurement_parameters;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi3_quater_release_5_additions release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_system_information_3_quater) == 212, "csn_packet_system_information_3_quater size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, mac_header) == 0, "csn_packet_system_information_3_quater.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, message_type) == 20, "csn_packet_system_information_3_quater.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, page_mode) == 21, "csn_packet_system_information_3_quater.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, psi3_change_mark) == 22, "csn_packet_system_information_3_quater.psi3_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, psi3_quater_index) == 23, "csn_packet_system_information_3_quater.psi3_quater_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, psi3_quater_count) == 24, "csn_packet_system_information_3_quater.psi3_quater_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, gprs_rep_priority_description_present) == 28, "csn_packet_system_information_3_quater.gprs_rep_priority_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, gprs_rep_priority_description) == 32, "csn_packet_system_information_3_quater.gprs_rep_priority_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, n3g_neighbour_cell_description_present) == 40, "csn_packet_system_information_3_quater.n3g_neighbour_cell_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, n3g_neighbour_cell_description) == 44, "csn_packet_system_information_3_quater.n3g_neighbour_cell_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, gprs_3g_measurement_parameters_present) == 120, "csn_packet_system_information_3_quater.gprs_3g_measurement_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, gprs_3g_measurement_parameters) == 124, "csn_packet_system_information_3_quater.gprs_3g_measurement_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, release_5) == 176, "csn_packet_system_information_3_quater.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, release_5_choice.earlier_release.earlier_release_bit_count) == 180, "csn_packet_system_information_3_quater.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, release_5_choice.earlier_release.earlier_release_bits) == 184, "csn_packet_system_information_3_quater.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, release_5_choice.release_5_additions) == 180, "csn_packet_system_information_3_quater.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_3_quater, release_5_choice) == 180, "csn_packet_system_information_3_quater.release_5_choice");
#endif

struct csn_non_gsm_message {
    uint8_t non_gsm_protocol_discriminator;
    uint8_t nr_of_container_octets;
    uint16_t container_count;
    uint8_t* container_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_non_gsm_message) == 8, "csn_non_gsm_message size");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gsm_message, non_gsm_protocol_discriminator) == 0, "csn_non_gsm_message.non_gsm_protocol_discriminator");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gsm_message, nr_of_container_octets) == 1, "csn_non_gsm_message.nr_of_container_octets");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gsm_message, container_count) == 2, "csn_non_gsm_message.container_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_non_gsm_message, container_items) == 4, "csn_non_gsm_message.container_items");
#endif

/* Packet System Information Type 6: structure_id 18118, result of 44 octets
 * Packet System Information Type 7: structure_id 18119, result of 44 octets */
struct csn_packet_system_information_6 {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi6_change_mark;
    uint8_t psi6_index;
    uint8_t psi6_count;
    uint32_t truncation_present;
    uint32_t non_gsm_messages_present;
    uint16_t non_gsm_messages_count;
    struct csn_non_gsm_message* non_gsm_messages_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_system_information_6) == 44, "csn_packet_system_information_6 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_6, mac_header) == 0, "csn_packet_system_information_6.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_6, message_type) == 20, "csn_packet_system_information_6.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_6, page_mode) == 21, "csn_packet_system_information_6.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_6, psi6_change_mark) == 22, "csn_packet_system_information_6.psi6_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_6, psi6_index) == 23, "csn_packet_system_information_6.psi6_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_6, psi6_count) == 24, "csn_packet_system_information_6.psi6_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_6, truncation_present) == 28, "csn_packet_system_information_6.truncation_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_6, non_gsm_messages_present) == 32, "csn_packet_system_information_6.non_gsm_messages_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_6, non_gsm_messages_count) == 36, "csn_packet_system_information_6.non_gsm_messages_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_6, non_gsm_messages_items) == 40, "csn_packet_system_information_6.non_gsm_messages_items");
#endif

struct csn_cbch_channel_description {
    uint8_t channel_type_and_tdma_offset;
    uint8_t tn;
    struct csn_frequency_parameters frequency_parameters;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cbch_channel_description) == 40, "csn_cbch_channel_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cbch_channel_description, channel_type_and_tdma_offset) == 0, "csn_cbch_channel_description.channel_type_and_tdma_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_cbch_channel_description, tn) == 1, "csn_cbch_channel_description.tn");
KSV_LAYOUT_CHECK(offsetof(struct csn_cbch_channel_description, frequency_parameters) == 4, "csn_cbch_channel_description.frequency_parameters");
#endif

struct csn_dynamic_arfcn_mapping {
    uint8_t gsm_band;
    uint16_t arfcn_first;
    uint16_t band_offset;
    uint8_t arfcn_range;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_dynamic_arfcn_mapping) == 8, "csn_dynamic_arfcn_mapping size");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_arfcn_mapping, gsm_band) == 0, "csn_dynamic_arfcn_mapping.gsm_band");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_arfcn_mapping, arfcn_first) == 2, "csn_dynamic_arfcn_mapping.arfcn_first");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_arfcn_mapping, band_offset) == 4, "csn_dynamic_arfcn_mapping.band_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_arfcn_mapping, arfcn_range) == 6, "csn_dynamic_arfcn_mapping.arfcn_range");
#endif

struct csn_dynamic_arfcn_mapping_description {
    uint32_t dm_change_mark_present;
    uint8_t dm_change_mark;
    uint16_t dynamic_arfcn_mappings_count;
    struct csn_dynamic_arfcn_mapping* dynamic_arfcn_mappings_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_dynamic_arfcn_mapping_description) == 12, "csn_dynamic_arfcn_mapping_description size");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_arfcn_mapping_description, dm_change_mark_present) == 0, "csn_dynamic_arfcn_mapping_description.dm_change_mark_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_arfcn_mapping_description, dm_change_mark) == 4, "csn_dynamic_arfcn_mapping_description.dm_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_arfcn_mapping_description, dynamic_arfcn_mappings_count) == 6, "csn_dynamic_arfcn_mapping_description.dynamic_arfcn_mappings_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_dynamic_arfcn_mapping_description, dynamic_arfcn_mappings_items) == 8, "csn_dynamic_arfcn_mapping_description.dynamic_arfcn_mappings_items");
#endif

struct csn_psi8_release_4 {
    uint32_t dynamic_arfcn_mapping_present;
    struct csn_dynamic_arfcn_mapping_description dynamic_arfcn_mapping_description;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi8_release_4) == 16, "csn_psi8_release_4 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi8_release_4, dynamic_arfcn_mapping_present) == 0, "csn_psi8_release_4.dynamic_arfcn_mapping_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi8_release_4, dynamic_arfcn_mapping_description) == 4, "csn_psi8_release_4.dynamic_arfcn_mapping_description");
#endif

/* Packet System Information Type 8: structure_id 18120, result of 92 octets */
struct csn_packet_system_information_8 {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi8_change_mark;
    uint8_t psi8_index;
    uint8_t psi8_count;
    uint32_t cbch_channel_description_present;
    struct csn_cbch_channel_description cbch_channel_description;
    uint32_t release_4;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi8_release_4 release_4_additions;
    } release_4_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_system_information_8) == 92, "csn_packet_system_information_8 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_8, mac_header) == 0, "csn_packet_system_information_8.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_8, message_type) == 20, "csn_packet_system_information_8.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_8, page_mode) == 21, "csn_packet_system_information_8.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_8, psi8_change_mark) == 22, "csn_packet_system_information_8.psi8_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_8, psi8_index) == 23, "csn_packet_system_information_8.psi8_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_8, psi8_count) == 24, "csn_packet_system_information_8.psi8_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_8, cbch_channel_description_present) == 28, "csn_packet_system_information_8.cbch_channel_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_8, cbch_channel_description) == 32, "csn_packet_system_information_8.cbch_channel_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_8, release_4) == 72, "csn_packet_system_information_8.release_4");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_8, release_4_choice.earlier_release.earlier_release_bit_count) == 76, "csn_packet_system_information_8.release_4_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_8, release_4_choice.earlier_release.earlier_release_bits) == 80, "csn_packet_system_information_8.release_4_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_8, release_4_choice.release_4_additions) == 76, "csn_packet_system_information_8.release_4_choice.release_4_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_8, release_4_choice) == 76, "csn_packet_system_information_8.release_4_choice");
#endif

struct csn_psi14_release_6 {
    uint32_t lb_ms_txpwr_max_cch_present;
    uint8_t lb_ms_txpwr_max_cch;
    uint8_t si2n_support;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi14_release_6) == 8, "csn_psi14_release_6 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi14_release_6, lb_ms_txpwr_max_cch_present) == 0, "csn_psi14_release_6.lb_ms_txpwr_max_cch_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi14_release_6, lb_ms_txpwr_max_cch) == 4, "csn_psi14_release_6.lb_ms_txpwr_max_cch");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi14_release_6, si2n_support) == 5, "csn_psi14_release_6.si2n_support");
#endif

struct csn_psi14_dtm_additions {
    uint8_t rac;
    uint8_t si_status_ind;
    uint32_t release_6;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi14_release_6 release_6_additions;
    } release_6_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_psi14_dtm_additions) == 16, "csn_psi14_dtm_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi14_dtm_additions, rac) == 0, "csn_psi14_dtm_additions.rac");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi14_dtm_additions, si_status_ind) == 1, "csn_psi14_dtm_additions.si_status_ind");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi14_dtm_additions, release_6) == 4, "csn_psi14_dtm_additions.release_6");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi14_dtm_additions, release_6_choice.earlier_release.earlier_release_bit_count) == 8, "csn_psi14_dtm_additions.release_6_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi14_dtm_additions, release_6_choice.earlier_release.earlier_release_bits) == 12, "csn_psi14_dtm_additions.release_6_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi14_dtm_additions, release_6_choice.release_6_additions) == 8, "csn_psi14_dtm_additions.release_6_choice.release_6_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_psi14_dtm_additions, release_6_choice) == 8, "csn_psi14_dtm_additions.release_6_choice");
#endif

struct csn_ccch_access_information {
    uint8_t bcch_change_mark;
    uint32_t si13_mobile_allocation_present;
    struct csn_si13_mobile_allocation si13_mobile_allocation;
    uint8_t spgc_ccch_sup;
    uint8_t priority_access_thr;
    uint8_t network_control_order;
    struct csn_gprs_cell_options gprs_cell_options;
    struct csn_gprs_power_control_parameters gprs_power_control_parameters;
    uint8_t sgsnr;
    uint32_t dtm_additions;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_psi14_dtm_additions dtm;
    } dtm_additions_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_ccch_access_information) == 120, "csn_ccch_access_information size");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccch_access_information, bcch_change_mark) == 0, "csn_ccch_access_information.bcch_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccch_access_information, si13_mobile_allocation_present) == 4, "csn_ccch_access_information.si13_mobile_allocation_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccch_access_information, si13_mobile_allocation) == 8, "csn_ccch_access_information.si13_mobile_allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccch_access_information, spgc_ccch_sup) == 36, "csn_ccch_access_information.spgc_ccch_sup");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccch_access_information, priority_access_thr) == 37, "csn_ccch_access_information.priority_access_thr");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccch_access_information, network_control_order) == 38, "csn_ccch_access_information.network_control_order");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccch_access_information, gprs_cell_options) == 40, "csn_ccch_access_information.gprs_cell_options");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccch_access_information, gprs_power_control_parameters) == 92, "csn_ccch_access_information.gprs_power_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccch_access_information, sgsnr) == 97, "csn_ccch_access_information.sgsnr");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccch_access_information, dtm_additions) == 100, "csn_ccch_access_information.dtm_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccch_access_information, dtm_additions_choice.earlier_release.earlier_release_bit_count) == 104, "csn_ccch_access_information.dtm_additions_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccch_access_information, dtm_additions_choice.earlier_release.earlier_release_bits) == 108, "csn_ccch_access_information.dtm_additions_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccch_access_information, dtm_additions_choice.dtm) == 104, "csn_ccch_access_information.dtm_additions_choice.dtm");
KSV_LAYOUT_CHECK(offsetof(struct csn_ccch_access_information, dtm_additions_choice) == 104, "csn_ccch_access_information.dtm_additions_choice");
#endif

struct csn_pbcch_description_2 {
    uint8_t psi1_repeat_period;
    uint8_t pb;
    uint8_t tn;
    struct csn_frequency_parameters pbcch_frequency_description;
    uint32_t dtm_additions;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        uint8_t psi_changed_ind;
    } dtm_additions_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pbcch_description_2) == 52, "csn_pbcch_description_2 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description_2, psi1_repeat_period) == 0, "csn_pbcch_description_2.psi1_repeat_period");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description_2, pb) == 1, "csn_pbcch_description_2.pb");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description_2, tn) == 2, "csn_pbcch_description_2.tn");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description_2, pbcch_frequency_description) == 4, "csn_pbcch_description_2.pbcch_frequency_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description_2, dtm_additions) == 40, "csn_pbcch_description_2.dtm_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description_2, dtm_additions_choice.earlier_release.earlier_release_bit_count) == 44, "csn_pbcch_description_2.dtm_additions_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description_2, dtm_additions_choice.earlier_release.earlier_release_bits) == 48, "csn_pbcch_description_2.dtm_additions_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description_2, dtm_additions_choice.psi_changed_ind) == 44, "csn_pbcch_description_2.dtm_additions_choice.psi_changed_ind");
KSV_LAYOUT_CHECK(offsetof(struct csn_pbcch_description_2, dtm_additions_choice) == 44, "csn_pbcch_description_2.dtm_additions_choice");
#endif

/* Packet System Information Type 14: structure_id 18121, result of 160 octets */
struct csn_packet_system_information_14 {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t pbcch_present;
    union {
        struct csn_ccch_access_information ccch_access_information;
        struct csn_pbcch_description_2 pbcch_description;
    } pbcch_present_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_system_information_14) == 148, "csn_packet_system_information_14 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_14, mac_header) == 0, "csn_packet_system_information_14.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_14, message_type) == 20, "csn_packet_system_information_14.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_14, page_mode) == 21, "csn_packet_system_information_14.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_14, pbcch_present) == 24, "csn_packet_system_information_14.pbcch_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_14, pbcch_present_choice.ccch_access_information) == 28, "csn_packet_system_information_14.pbcch_present_choice.ccch_access_information");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_14, pbcch_present_choice.pbcch_description) == 28, "csn_packet_system_information_14.pbcch_present_choice.pbcch_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_14, pbcch_present_choice) == 28, "csn_packet_system_information_14.pbcch_present_choice");
#endif

struct csn_utran_frequency_list {
    uint16_t fdd_arfcns_count;
    uint16_t* fdd_arfcns_items;
    uint16_t tdd_arfcns_count;
    uint16_t* tdd_arfcns_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_utran_frequency_list) == 16, "csn_utran_frequency_list size");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_frequency_list, fdd_arfcns_count) == 0, "csn_utran_frequency_list.fdd_arfcns_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_frequency_list, fdd_arfcns_items) == 4, "csn_utran_frequency_list.fdd_arfcns_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_frequency_list, tdd_arfcns_count) == 8, "csn_utran_frequency_list.tdd_arfcns_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_frequency_list, tdd_arfcns_items) == 12, "csn_utran_frequency_list.tdd_arfcns_items");
#endif

/* Packet System Information Type 15: structure_id 18122, result of 44 octets */
struct csn_packet_system_information_15 {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t utran_frequency_list_present;
    struct csn_utran_frequency_list utran_frequency_list;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_system_information_15) == 44, "csn_packet_system_information_15 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_15, mac_header) == 0, "csn_packet_system_information_15.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_15, message_type) == 20, "csn_packet_system_information_15.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_15, page_mode) == 21, "csn_packet_system_information_15.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_15, utran_frequency_list_present) == 24, "csn_packet_system_information_15.utran_frequency_list_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_15, utran_frequency_list) == 28, "csn_packet_system_information_15.utran_frequency_list");
#endif

struct csn_gra_id_list {
    uint8_t number_of_gra_ids;
    uint16_t gra_ids_count;
    uint16_t* gra_ids_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gra_id_list) == 8, "csn_gra_id_list size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gra_id_list, number_of_gra_ids) == 0, "csn_gra_id_list.number_of_gra_ids");
KSV_LAYOUT_CHECK(offsetof(struct csn_gra_id_list, gra_ids_count) == 2, "csn_gra_id_list.gra_ids_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_gra_id_list, gra_ids_items) == 4, "csn_gra_id_list.gra_ids_items");
#endif

struct csn_cn_domain {
    uint8_t cn_domain_identity;
    uint8_t cn_domain_specific_drx_cycle_length_coefficient;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cn_domain) == 2, "csn_cn_domain size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cn_domain, cn_domain_identity) == 0, "csn_cn_domain.cn_domain_identity");
KSV_LAYOUT_CHECK(offsetof(struct csn_cn_domain, cn_domain_specific_drx_cycle_length_coefficient) == 1, "csn_cn_domain.cn_domain_specific_drx_cycle_length_coefficient");
#endif

/* Packet System Information Type 16: structure_id 18123, result of 68 octets */
struct csn_packet_system_information_16 {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi16_change_mark;
    uint8_t psi16_index;
    uint8_t psi16_count;
    struct csn_gra_id_list gra_id_list;
    uint8_t iu_mode_nmo_support;
    uint8_t cn_domain_list;
    uint16_t cn_domains_count;
    struct csn_cn_domain* cn_domains_items;
    uint32_t three_g_lac_present;
    uint16_t three_g_lac;
    uint32_t three_g_rac_present;
    uint8_t three_g_rac;
    uint32_t gra_and_cell_update_timer_present;
    uint8_t gra_and_cell_update_timer;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_system_information_16) == 68, "csn_packet_system_information_16 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, mac_header) == 0, "csn_packet_system_information_16.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, message_type) == 20, "csn_packet_system_information_16.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, page_mode) == 21, "csn_packet_system_information_16.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, psi16_change_mark) == 22, "csn_packet_system_information_16.psi16_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, psi16_index) == 23, "csn_packet_system_information_16.psi16_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, psi16_count) == 24, "csn_packet_system_information_16.psi16_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, gra_id_list) == 28, "csn_packet_system_information_16.gra_id_list");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, iu_mode_nmo_support) == 36, "csn_packet_system_information_16.iu_mode_nmo_support");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, cn_domain_list) == 37, "csn_packet_system_information_16.cn_domain_list");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, cn_domains_count) == 38, "csn_packet_system_information_16.cn_domains_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, cn_domains_items) == 40, "csn_packet_system_information_16.cn_domains_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, three_g_lac_present) == 44, "csn_packet_system_information_16.three_g_lac_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, three_g_lac) == 48, "csn_packet_system_information_16.three_g_lac");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, three_g_rac_present) == 52, "csn_packet_system_information_16.three_g_rac_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, three_g_rac) == 56, "csn_packet_system_information_16.three_g_rac");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, gra_and_cell_update_timer_present) == 60, "csn_packet_system_information_16.gra_and_cell_update_timer_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_system_information_16, gra_and_cell_update_timer) == 64, "csn_packet_system_information_16.gra_and_cell_update_timer");
#endif

struct csn_removed_frequencies {
    uint8_t nr_of_removed_freq;
    uint16_t removed_freq_index_count;
    uint8_t* removed_freq_index_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_removed_frequencies) == 8, "csn_removed_frequencies size");
KSV_LAYOUT_CHECK(offsetof(struct csn_removed_frequencies, nr_of_removed_freq) == 0, "csn_removed_frequencies.nr_of_removed_freq");
KSV_LAYOUT_CHECK(offsetof(struct csn_removed_frequencies, removed_freq_index_count) == 2, "csn_removed_frequencies.removed_freq_index_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_removed_frequencies, removed_freq_index_items) == 4, "csn_removed_frequencies.removed_freq_index_items");
#endif

struct csn_added_frequency {
    uint16_t frequency_diff_bit_count;
    uint8_t* frequency_diff_bits;
    uint8_t bsic;
    uint32_t cell_selection_present;
    struct csn_cell_selection cell_selection_params;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_added_frequency) == 64, "csn_added_frequency size");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_frequency, frequency_diff_bit_count) == 0, "csn_added_frequency.frequency_diff_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_frequency, frequency_diff_bits) == 4, "csn_added_frequency.frequency_diff_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_frequency, bsic) == 8, "csn_added_frequency.bsic");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_frequency, cell_selection_present) == 12, "csn_added_frequency.cell_selection_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_frequency, cell_selection_params) == 16, "csn_added_frequency.cell_selection_params");
#endif

struct csn_add_frequency_list_frequency_diff_bits_length {
    uint16_t start_frequency;
    uint8_t bsic;
    uint32_t cell_selection_present;
    struct csn_cell_selection cell_selection_params;
    uint8_t nr_of_frequencies;
    uint8_t freq_diff_length;
    uint16_t frequencies_count;
    struct csn_added_frequency* frequencies_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_add_frequency_list_frequency_diff_bits_length) == 64, "csn_add_frequency_list_frequency_diff_bits_length size");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length, start_frequency) == 0, "csn_add_frequency_list_frequency_diff_bits_length.start_frequency");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length, bsic) == 2, "csn_add_frequency_list_frequency_diff_bits_length.bsic");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length, cell_selection_present) == 4, "csn_add_frequency_list_frequency_diff_bits_length.cell_selection_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length, cell_selection_params) == 8, "csn_add_frequency_list_frequency_diff_bits_length.cell_selection_params");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length, nr_of_frequencies) == 56, "csn_add_frequency_list_frequency_diff_bits_length.nr_of_frequencies");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length, freq_diff_length) == 57, "csn_add_frequency_list_frequency_diff_bits_length.freq_diff_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length, frequencies_count) == 58, "csn_add_frequency_list_frequency_diff_bits_length.frequencies_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length, frequencies_items) == 60, "csn_add_frequency_list_frequency_diff_bits_length.frequencies_items");
#endif

struct csn_nc_frequency_list_frequency_diff_bits_length {
    uint32_t removed_present;
    struct csn_removed_frequencies removed;
    uint16_t added_count;
    struct csn_add_frequency_list_frequency_diff_bits_length* added_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_nc_frequency_list_frequency_diff_bits_length) == 20, "csn_nc_frequency_list_frequency_diff_bits_length size");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_frequency_list_frequency_diff_bits_length, removed_present) == 0, "csn_nc_frequency_list_frequency_diff_bits_length.removed_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_frequency_list_frequency_diff_bits_length, removed) == 4, "csn_nc_frequency_list_frequency_diff_bits_length.removed");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_frequency_list_frequency_diff_bits_length, added_count) == 12, "csn_nc_frequency_list_frequency_diff_bits_length.added_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_frequency_list_frequency_diff_bits_length, added_items) == 16, "csn_nc_frequency_list_frequency_diff_bits_length.added_items");
#endif

struct csn_nc_measurement_parameters_frequency_diff_bits_length {
    uint8_t network_control_order;
    uint32_t periods_present;
    struct csn_nc_reporting_periods periods;
    uint32_t frequency_list_present;
    struct csn_nc_frequency_list_frequency_diff_bits_length nc_frequency_list;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_nc_measurement_parameters_frequency_diff_bits_length) == 36, "csn_nc_measurement_parameters_frequency_diff_bits_length size");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_measurement_parameters_frequency_diff_bits_length, network_control_order) == 0, "csn_nc_measurement_parameters_frequency_diff_bits_length.network_control_order");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_measurement_parameters_frequency_diff_bits_length, periods_present) == 4, "csn_nc_measurement_parameters_frequency_diff_bits_length.periods_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_measurement_parameters_frequency_diff_bits_length, periods) == 8, "csn_nc_measurement_parameters_frequency_diff_bits_length.periods");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_measurement_parameters_frequency_diff_bits_length, frequency_list_present) == 12, "csn_nc_measurement_parameters_frequency_diff_bits_length.frequency_list_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_measurement_parameters_frequency_diff_bits_length, nc_frequency_list) == 16, "csn_nc_measurement_parameters_frequency_diff_bits_length.nc_frequency_list");
#endif

struct csn_ba_indices {
    uint8_t ba_ind;
    uint8_t n3g_ba_ind;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_ba_indices) == 2, "csn_ba_indices size");
KSV_LAYOUT_CHECK(offsetof(struct csn_ba_indices, ba_ind) == 0, "csn_ba_indices.ba_ind");
KSV_LAYOUT_CHECK(offsetof(struct csn_ba_indices, n3g_ba_ind) == 1, "csn_ba_indices.n3g_ba_ind");
#endif

struct csn_cco_neighbour_cell_description_3g {
    uint32_t index_start_3g_present;
    uint8_t index_start_3g;
    uint32_t absolute_index_start_emr_present;
    uint8_t absolute_index_start_emr;
    uint32_t utran_fdd_present;
    struct csn_utran_fdd_description utran_fdd_description;
    uint32_t utran_tdd_present;
    struct csn_utran_tdd_description utran_tdd_description;
    uint32_t removed_3g_cells_present;
    struct csn_removed_3g_cell_description removed_3gcell_description;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cco_neighbour_cell_description_3g) == 60, "csn_cco_neighbour_cell_description_3g size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cco_neighbour_cell_description_3g, index_start_3g_present) == 0, "csn_cco_neighbour_cell_description_3g.index_start_3g_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_cco_neighbour_cell_description_3g, index_start_3g) == 4, "csn_cco_neighbour_cell_description_3g.index_start_3g");
KSV_LAYOUT_CHECK(offsetof(struct csn_cco_neighbour_cell_description_3g, absolute_index_start_emr_present) == 8, "csn_cco_neighbour_cell_description_3g.absolute_index_start_emr_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_cco_neighbour_cell_description_3g, absolute_index_start_emr) == 12, "csn_cco_neighbour_cell_description_3g.absolute_index_start_emr");
KSV_LAYOUT_CHECK(offsetof(struct csn_cco_neighbour_cell_description_3g, utran_fdd_present) == 16, "csn_cco_neighbour_cell_description_3g.utran_fdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_cco_neighbour_cell_description_3g, utran_fdd_description) == 20, "csn_cco_neighbour_cell_description_3g.utran_fdd_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_cco_neighbour_cell_description_3g, utran_tdd_present) == 32, "csn_cco_neighbour_cell_description_3g.utran_tdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_cco_neighbour_cell_description_3g, utran_tdd_description) == 36, "csn_cco_neighbour_cell_description_3g.utran_tdd_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_cco_neighbour_cell_description_3g, removed_3g_cells_present) == 48, "csn_cco_neighbour_cell_description_3g.removed_3g_cells_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_cco_neighbour_cell_description_3g, removed_3gcell_description) == 52, "csn_cco_neighbour_cell_description_3g.removed_3gcell_description");
#endif

struct csn_gprs_3g_measurement_parameters {
    uint8_t qsearch_p;
    uint8_t n3g_search_prio;
    struct csn_utran_reporting utran;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gprs_3g_measurement_parameters) == 36, "csn_gprs_3g_measurement_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_3g_measurement_parameters, qsearch_p) == 0, "csn_gprs_3g_measurement_parameters.qsearch_p");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_3g_measurement_parameters, n3g_search_prio) == 1, "csn_gprs_3g_measurement_parameters.n3g_search_prio");
KSV_LAYOUT_CHECK(offsetof(struct csn_gprs_3g_measurement_parameters, utran) == 4, "csn_gprs_3g_measurement_parameters.utran");
#endif

struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters {
    uint32_t ba;
    union {
        struct csn_ba_indices ba_indices;
        uint8_t psi3_change_mark;
    } ba_choice;
    uint8_t pmo_ind;
    uint8_t report_type;
    uint8_t reporting_rate;
    uint8_t invalid_bsic_reporting;
    uint32_t n3g_neighbour_cell_description_present;
    struct csn_cco_neighbour_cell_description_3g n3g_neighbour_cell_description;
    uint32_t gprs_rep_priority_description_present;
    struct csn_gprs_rep_priority_description gprs_rep_priority_description;
    uint32_t gprs_measurement_parameters_present;
    struct csn_gprs_measurement_parameters gprs_measurement_parameters;
    uint32_t gprs_3g_measurement_parameters_present;
    struct csn_gprs_3g_measurement_parameters gprs_3g_measurement_parameters;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters) == 188, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, ba) == 0, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.ba");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, ba_choice.ba_indices) == 4, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.ba_choice.ba_indices");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, ba_choice.psi3_change_mark) == 4, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.ba_choice.psi3_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, ba_choice) == 4, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.ba_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, pmo_ind) == 6, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.pmo_ind");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, report_type) == 7, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.report_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, reporting_rate) == 8, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.reporting_rate");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, invalid_bsic_reporting) == 9, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.invalid_bsic_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, n3g_neighbour_cell_description_present) == 12, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.n3g_neighbour_cell_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, n3g_neighbour_cell_description) == 16, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.n3g_neighbour_cell_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, gprs_rep_priority_description_present) == 76, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.gprs_rep_priority_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, gprs_rep_priority_description) == 80, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.gprs_rep_priority_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, gprs_measurement_parameters_present) == 88, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.gprs_measurement_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, gprs_measurement_parameters) == 92, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.gprs_measurement_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, gprs_3g_measurement_parameters_present) == 148, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.gprs_3g_measurement_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters, gprs_3g_measurement_parameters) == 152, "csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters.gprs_3g_measurement_parameters");
#endif

struct csn_iu_mode_neighbour_cell_params {
    uint32_t iu_mode_cell_selection_present;
    struct csn_iu_mode_cell_selection iu_mode_cell_selection;
    uint8_t nr_of_frequencies;
    uint16_t frequencies_count;
    struct csn_iu_mode_cell* frequencies_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_iu_mode_neighbour_cell_params) == 28, "csn_iu_mode_neighbour_cell_params size");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_neighbour_cell_params, iu_mode_cell_selection_present) == 0, "csn_iu_mode_neighbour_cell_params.iu_mode_cell_selection_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_neighbour_cell_params, iu_mode_cell_selection) == 4, "csn_iu_mode_neighbour_cell_params.iu_mode_cell_selection");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_neighbour_cell_params, nr_of_frequencies) == 20, "csn_iu_mode_neighbour_cell_params.nr_of_frequencies");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_neighbour_cell_params, frequencies_count) == 22, "csn_iu_mode_neighbour_cell_params.frequencies_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_neighbour_cell_params, frequencies_items) == 24, "csn_iu_mode_neighbour_cell_params.frequencies_items");
#endif

struct csn_added_iu_mode_only_cell_selection {
    uint8_t cell_bar_qualify_3;
    uint8_t same_ra_as_serving_cell;
    uint32_t rxlev_access_present;
    struct csn_rxlev_access_params rxlev_access;
    uint32_t temporary_offset_present;
    struct csn_temporary_offset_params temporary_offset;
    uint32_t reselect_offset_present;
    uint8_t gprs_reselect_offset;
    uint32_t hcs_present;
    struct csn_hcs_params hcs;
    uint32_t si13alt_pbcch_location_present;
    struct csn_si13_pbcch_location si13alt_pbcch_location;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_added_iu_mode_only_cell_selection) == 48, "csn_added_iu_mode_only_cell_selection size");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_iu_mode_only_cell_selection, cell_bar_qualify_3) == 0, "csn_added_iu_mode_only_cell_selection.cell_bar_qualify_3");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_iu_mode_only_cell_selection, same_ra_as_serving_cell) == 1, "csn_added_iu_mode_only_cell_selection.same_ra_as_serving_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_iu_mode_only_cell_selection, rxlev_access_present) == 4, "csn_added_iu_mode_only_cell_selection.rxlev_access_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_iu_mode_only_cell_selection, rxlev_access) == 8, "csn_added_iu_mode_only_cell_selection.rxlev_access");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_iu_mode_only_cell_selection, temporary_offset_present) == 12, "csn_added_iu_mode_only_cell_selection.temporary_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_iu_mode_only_cell_selection, temporary_offset) == 16, "csn_added_iu_mode_only_cell_selection.temporary_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_iu_mode_only_cell_selection, reselect_offset_present) == 20, "csn_added_iu_mode_only_cell_selection.reselect_offset_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_iu_mode_only_cell_selection, gprs_reselect_offset) == 24, "csn_added_iu_mode_only_cell_selection.gprs_reselect_offset");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_iu_mode_only_cell_selection, hcs_present) == 28, "csn_added_iu_mode_only_cell_selection.hcs_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_iu_mode_only_cell_selection, hcs) == 32, "csn_added_iu_mode_only_cell_selection.hcs");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_iu_mode_only_cell_selection, si13alt_pbcch_location_present) == 36, "csn_added_iu_mode_only_cell_selection.si13alt_pbcch_location_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_added_iu_mode_only_cell_selection, si13alt_pbcch_location) == 40, "csn_added_iu_mode_only_cell_selection.si13alt_pbcch_location");
#endif

struct csn_iu_mode_only_frequency {
    uint16_t frequency_diff_bit_count;
    uint8_t* frequency_diff_bits;
    uint8_t bsic;
    uint32_t cell_selection_present;
    struct csn_added_iu_mode_only_cell_selection cell_selection_params;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_iu_mode_only_frequency) == 64, "csn_iu_mode_only_frequency size");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_frequency, frequency_diff_bit_count) == 0, "csn_iu_mode_only_frequency.frequency_diff_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_frequency, frequency_diff_bits) == 4, "csn_iu_mode_only_frequency.frequency_diff_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_frequency, bsic) == 8, "csn_iu_mode_only_frequency.bsic");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_frequency, cell_selection_present) == 12, "csn_iu_mode_only_frequency.cell_selection_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_iu_mode_only_frequency, cell_selection_params) == 16, "csn_iu_mode_only_frequency.cell_selection_params");
#endif

struct csn_add_iu_mode_only_cell_list {
    uint16_t start_frequency;
    uint8_t bsic;
    uint32_t cell_selection_present;
    struct csn_added_iu_mode_only_cell_selection cell_selection_params;
    uint8_t nr_of_frequencies;
    uint8_t freq_diff_length;
    uint16_t frequencies_count;
    struct csn_iu_mode_only_frequency* frequencies_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_add_iu_mode_only_cell_list) == 64, "csn_add_iu_mode_only_cell_list size");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_iu_mode_only_cell_list, start_frequency) == 0, "csn_add_iu_mode_only_cell_list.start_frequency");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_iu_mode_only_cell_list, bsic) == 2, "csn_add_iu_mode_only_cell_list.bsic");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_iu_mode_only_cell_list, cell_selection_present) == 4, "csn_add_iu_mode_only_cell_list.cell_selection_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_iu_mode_only_cell_list, cell_selection_params) == 8, "csn_add_iu_mode_only_cell_list.cell_selection_params");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_iu_mode_only_cell_list, nr_of_frequencies) == 56, "csn_add_iu_mode_only_cell_list.nr_of_frequencies");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_iu_mode_only_cell_list, freq_diff_length) == 57, "csn_add_iu_mode_only_cell_list.freq_diff_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_iu_mode_only_cell_list, frequencies_count) == 58, "csn_add_iu_mode_only_cell_list.frequencies_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_iu_mode_only_cell_list, frequencies_items) == 60, "csn_add_iu_mode_only_cell_list.frequencies_items");
#endif

struct csn_individual_utran_priority {
    uint32_t utran_mode;
    union {
        struct {
            uint16_t fdd_arfcn_count;
            uint16_t* fdd_arfcn_items;
        } alternative_0;
        struct {
            uint16_t tdd_arfcn_count;
            uint16_t* tdd_arfcn_items;
        } alternative_1;
    } utran_mode_choice;
    uint8_t utran_priority;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_individual_utran_priority) == 16, "csn_individual_utran_priority size");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_utran_priority, utran_mode) == 0, "csn_individual_utran_priority.utran_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_utran_priority, utran_mode_choice.alternative_0.fdd_arfcn_count) == 4, "csn_individual_utran_priority.utran_mode_choice.alternative_0.fdd_arfcn_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_utran_priority, utran_mode_choice.alternative_0.fdd_arfcn_items) == 8, "csn_individual_utran_priority.utran_mode_choice.alternative_0.fdd_arfcn_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_utran_priority, utran_mode_choice.alternative_1.tdd_arfcn_count) == 4, "csn_individual_utran_priority.utran_mode_choice.alternative_1.tdd_arfcn_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_utran_priority, utran_mode_choice.alternative_1.tdd_arfcn_items) == 8, "csn_individual_utran_priority.utran_mode_choice.alternative_1.tdd_arfcn_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_utran_priority, utran_mode_choice) == 4, "csn_individual_utran_priority.utran_mode_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_utran_priority, utran_priority) == 12, "csn_individual_utran_priority.utran_priority");
#endif

struct csn_individual_priorities_3g {
    uint32_t default_utran_priority_present;
    uint8_t default_utran_priority;
    uint16_t repeated_individual_utran_priority_parameters_count;
    struct csn_individual_utran_priority* repeated_individual_utran_priority_parameters_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_individual_priorities_3g) == 12, "csn_individual_priorities_3g size");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_priorities_3g, default_utran_priority_present) == 0, "csn_individual_priorities_3g.default_utran_priority_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_priorities_3g, default_utran_priority) == 4, "csn_individual_priorities_3g.default_utran_priority");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_priorities_3g, repeated_individual_utran_priority_parameters_count) == 6, "csn_individual_priorities_3g.repeated_individual_utran_priority_parameters_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_priorities_3g, repeated_individual_utran_priority_parameters_items) == 8, "csn_individual_priorities_3g.repeated_individual_utran_priority_parameters_items");
#endif

struct csn_individual_e_utran_priority {
    uint16_t earfcn_count;
    uint16_t* earfcn_items;
    uint8_t e_utran_priority;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_individual_e_utran_priority) == 12, "csn_individual_e_utran_priority size");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_e_utran_priority, earfcn_count) == 0, "csn_individual_e_utran_priority.earfcn_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_e_utran_priority, earfcn_items) == 4, "csn_individual_e_utran_priority.earfcn_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_e_utran_priority, e_utran_priority) == 8, "csn_individual_e_utran_priority.e_utran_priority");
#endif

struct csn_individual_priorities_e_utran {
    uint32_t default_e_utran_priority_present;
    uint8_t default_e_utran_priority;
    uint16_t repeated_individual_e_utran_priority_parameters_count;
    struct csn_individual_e_utran_priority* repeated_individual_e_utran_priority_parameters_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_individual_priorities_e_utran) == 12, "csn_individual_priorities_e_utran size");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_priorities_e_utran, default_e_utran_priority_present) == 0, "csn_individual_priorities_e_utran.default_e_utran_priority_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_priorities_e_utran, default_e_utran_priority) == 4, "csn_individual_priorities_e_utran.default_e_utran_priority");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_priorities_e_utran, repeated_individual_e_utran_priority_parameters_count) == 6, "csn_individual_priorities_e_utran.repeated_individual_e_utran_priority_parameters_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_priorities_e_utran, repeated_individual_e_utran_priority_parameters_items) == 8, "csn_individual_priorities_e_utran.repeated_individual_e_utran_priority_parameters_items");
#endif

struct csn_provided_individual_priorities {
    uint8_t geran_priority;
    uint32_t n3g_individual_priority_parameters_present;
    struct csn_individual_priorities_3g n3g_individual_priority_parameters;
    uint32_t e_utran_individual_priority_parameters_present;
    struct csn_individual_priorities_e_utran e_utran_individual_priority_parameters;
    uint32_t t3230_timeout_value_present;
    uint8_t t3230_timeout_value;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_provided_individual_priorities) == 44, "csn_provided_individual_priorities size");
KSV_LAYOUT_CHECK(offsetof(struct csn_provided_individual_priorities, geran_priority) == 0, "csn_provided_individual_priorities.geran_priority");
KSV_LAYOUT_CHECK(offsetof(struct csn_provided_individual_priorities, n3g_individual_priority_parameters_present) == 4, "csn_provided_individual_priorities.n3g_individual_priority_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_provided_individual_priorities, n3g_individual_priority_parameters) == 8, "csn_provided_individual_priorities.n3g_individual_priority_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_provided_individual_priorities, e_utran_individual_priority_parameters_present) == 20, "csn_provided_individual_priorities.e_utran_individual_priority_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_provided_individual_priorities, e_utran_individual_priority_parameters) == 24, "csn_provided_individual_priorities.e_utran_individual_priority_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_provided_individual_priorities, t3230_timeout_value_present) == 36, "csn_provided_individual_priorities.t3230_timeout_value_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_provided_individual_priorities, t3230_timeout_value) == 40, "csn_provided_individual_priorities.t3230_timeout_value");
#endif

struct csn_individual_priorities {
    uint32_t individual_priorities;
    struct csn_provided_individual_priorities provide_individual_priorities;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_individual_priorities) == 48, "csn_individual_priorities size");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_priorities, individual_priorities) == 0, "csn_individual_priorities.individual_priorities");
KSV_LAYOUT_CHECK(offsetof(struct csn_individual_priorities, provide_individual_priorities) == 4, "csn_individual_priorities.provide_individual_priorities");
#endif

struct csn_gsm_target_cell_release_8 {
    uint8_t e_utran_ccn_active;
    uint32_t individual_priorities_present;
    struct csn_individual_priorities individual_priorities;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gsm_target_cell_release_8) == 56, "csn_gsm_target_cell_release_8 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_8, e_utran_ccn_active) == 0, "csn_gsm_target_cell_release_8.e_utran_ccn_active");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_8, individual_priorities_present) == 4, "csn_gsm_target_cell_release_8.individual_priorities_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_8, individual_priorities) == 8, "csn_gsm_target_cell_release_8.individual_priorities");
#endif

struct csn_gsm_target_cell_release_7 {
    uint32_t n700_present;
    struct csn_reporting_offset_threshold n700;
    uint32_t n810_present;
    struct csn_reporting_offset_threshold n810;
    uint32_t release_8;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_gsm_target_cell_release_8 release_8_additions;
    } release_8_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gsm_target_cell_release_7) == 76, "csn_gsm_target_cell_release_7 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_7, n700_present) == 0, "csn_gsm_target_cell_release_7.n700_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_7, n700) == 4, "csn_gsm_target_cell_release_7.n700");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_7, n810_present) == 8, "csn_gsm_target_cell_release_7.n810_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_7, n810) == 12, "csn_gsm_target_cell_release_7.n810");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_7, release_8) == 16, "csn_gsm_target_cell_release_7.release_8");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_7, release_8_choice.earlier_release.earlier_release_bit_count) == 20, "csn_gsm_target_cell_release_7.release_8_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_7, release_8_choice.earlier_release.earlier_release_bits) == 24, "csn_gsm_target_cell_release_7.release_8_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_7, release_8_choice.release_8_additions) == 20, "csn_gsm_target_cell_release_7.release_8_choice.release_8_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_7, release_8_choice) == 20, "csn_gsm_target_cell_release_7.release_8_choice");
#endif

struct csn_gsm_target_cell_release_6 {
    uint8_t n3g_ccn_active;
    uint32_t release_7;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_gsm_target_cell_release_7 release_7_additions;
    } release_7_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gsm_target_cell_release_6) == 84, "csn_gsm_target_cell_release_6 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_6, n3g_ccn_active) == 0, "csn_gsm_target_cell_release_6.n3g_ccn_active");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_6, release_7) == 4, "csn_gsm_target_cell_release_6.release_7");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_6, release_7_choice.earlier_release.earlier_release_bit_count) == 8, "csn_gsm_target_cell_release_6.release_7_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_6, release_7_choice.earlier_release.earlier_release_bits) == 12, "csn_gsm_target_cell_release_6.release_7_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_6, release_7_choice.release_7_additions) == 8, "csn_gsm_target_cell_release_6.release_7_choice.release_7_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_6, release_7_choice) == 8, "csn_gsm_target_cell_release_6.release_7_choice");
#endif

struct csn_gsm_target_cell_release_5 {
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
    uint32_t iu_mode_neighbour_cell_parameters_present;
    uint16_t iu_mode_neighbour_cell_parameters_count;
    struct csn_iu_mode_neighbour_cell_params* iu_mode_neighbour_cell_parameters_items;
    uint32_t nc_iu_mode_only_capable_cell_list_present;
    uint16_t nc_iu_mode_only_capable_cell_list_count;
    struct csn_add_iu_mode_only_cell_list* nc_iu_mode_only_capable_cell_list_items;
    uint32_t gprs_3g_additional_measurement_parameters_2_present;
    struct csn_gprs_3g_additional_measurement_parameters_2 gprs_3g_additional_measurement_parameters_2;
    uint32_t release_6;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_gsm_target_cell_release_6 release_6_additions;
    } release_6_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gsm_target_cell_release_5) == 132, "csn_gsm_target_cell_release_5 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, g_rnti_extension_present) == 0, "csn_gsm_target_cell_release_5.g_rnti_extension_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, g_rnti_extension) == 4, "csn_gsm_target_cell_release_5.g_rnti_extension");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, iu_mode_neighbour_cell_parameters_present) == 8, "csn_gsm_target_cell_release_5.iu_mode_neighbour_cell_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, iu_mode_neighbour_cell_parameters_count) == 12, "csn_gsm_target_cell_release_5.iu_mode_neighbour_cell_parameters_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, iu_mode_neighbour_cell_parameters_items) == 16, "csn_gsm_target_cell_release_5.iu_mode_neighbour_cell_parameters_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, nc_iu_mode_only_capable_cell_list_present) == 20, "csn_gsm_target_cell_release_5.nc_iu_mode_only_capable_cell_list_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, nc_iu_mode_only_capable_cell_list_count) == 24, "csn_gsm_target_cell_release_5.nc_iu_mode_only_capable_cell_list_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, nc_iu_mode_only_capable_cell_list_items) == 28, "csn_gsm_target_cell_release_5.nc_iu_mode_only_capable_cell_list_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, gprs_3g_additional_measurement_parameters_2_present) == 32, "csn_gsm_target_cell_release_5.gprs_3g_additional_measurement_parameters_2_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, gprs_3g_additional_measurement_parameters_2) == 36, "csn_gsm_target_cell_release_5.gprs_3g_additional_measurement_parameters_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, release_6) == 44, "csn_gsm_target_cell_release_5.release_6");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, release_6_choice.earlier_release.earlier_release_bit_count) == 48, "csn_gsm_target_cell_release_5.release_6_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, release_6_choice.earlier_release.earlier_release_bits) == 52, "csn_gsm_target_cell_release_5.release_6_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, release_6_choice.release_6_additions) == 48, "csn_gsm_target_cell_release_5.release_6_choice.release_6_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_5, release_6_choice) == 48, "csn_gsm_target_cell_release_5.release_6_choice");
#endif

struct csn_gsm_target_cell_release_4 {
    uint8_t ccn_active;
    uint32_t container_id_present;
    uint8_t container_id;
    uint32_t ccn_support_description_present;
    struct csn_ccn_support_description ccn_support_description;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_gsm_target_cell_release_5* release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gsm_target_cell_release_4) == 36, "csn_gsm_target_cell_release_4 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_4, ccn_active) == 0, "csn_gsm_target_cell_release_4.ccn_active");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_4, container_id_present) == 4, "csn_gsm_target_cell_release_4.container_id_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_4, container_id) == 8, "csn_gsm_target_cell_release_4.container_id");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_4, ccn_support_description_present) == 12, "csn_gsm_target_cell_release_4.ccn_support_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_4, ccn_support_description) == 16, "csn_gsm_target_cell_release_4.ccn_support_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_4, release_5) == 24, "csn_gsm_target_cell_release_4.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_4, release_5_choice.earlier_release.earlier_release_bit_count) == 28, "csn_gsm_target_cell_release_4.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_4, release_5_choice.earlier_release.earlier_release_bits) == 32, "csn_gsm_target_cell_release_4.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_4, release_5_choice.release_5_additions) == 28, "csn_gsm_target_cell_release_4.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_4, release_5_choice) == 28, "csn_gsm_target_cell_release_4.release_5_choice");
#endif

struct csn_gsm_target_cell_release_99 {
    struct csn_enh_measurement_parameters_cco_neighbour_cell_description_3g_gprs_3g_measurement_parameters enh_measurement_parameters;
    uint32_t release_4;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_gsm_target_cell_release_4 release_4_additions;
    } release_4_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gsm_target_cell_release_99) == 228, "csn_gsm_target_cell_release_99 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_99, enh_measurement_parameters) == 0, "csn_gsm_target_cell_release_99.enh_measurement_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_99, release_4) == 188, "csn_gsm_target_cell_release_99.release_4");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_99, release_4_choice.earlier_release.earlier_release_bit_count) == 192, "csn_gsm_target_cell_release_99.release_4_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_99, release_4_choice.earlier_release.earlier_release_bits) == 196, "csn_gsm_target_cell_release_99.release_4_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_99, release_4_choice.release_4_additions) == 192, "csn_gsm_target_cell_release_99.release_4_choice.release_4_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_99, release_4_choice) == 192, "csn_gsm_target_cell_release_99.release_4_choice");
#endif

struct csn_gsm_target_cell_release_98 {
    uint32_t lsa_parameters_present;
    struct csn_lsa_parameters lsa_parameters;
    uint32_t release_99;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_gsm_target_cell_release_99 release_99_additions;
    } release_99_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gsm_target_cell_release_98) == 244, "csn_gsm_target_cell_release_98 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_98, lsa_parameters_present) == 0, "csn_gsm_target_cell_release_98.lsa_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_98, lsa_parameters) == 4, "csn_gsm_target_cell_release_98.lsa_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_98, release_99) == 12, "csn_gsm_target_cell_release_98.release_99");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_98, release_99_choice.earlier_release.earlier_release_bit_count) == 16, "csn_gsm_target_cell_release_98.release_99_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_98, release_99_choice.earlier_release.earlier_release_bits) == 20, "csn_gsm_target_cell_release_98.release_99_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_98, release_99_choice.release_99_additions) == 16, "csn_gsm_target_cell_release_98.release_99_choice.release_99_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell_release_98, release_99_choice) == 16, "csn_gsm_target_cell_release_98.release_99_choice");
#endif

struct csn_gsm_target_cell {
    uint16_t arfcn;
    uint8_t bsic;
    struct csn_nc_measurement_parameters_frequency_diff_bits_length nc_measurement_parameters;
    uint32_t release_98;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_gsm_target_cell_release_98 release_98_additions;
    } release_98_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_gsm_target_cell) == 288, "csn_gsm_target_cell size");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell, arfcn) == 0, "csn_gsm_target_cell.arfcn");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell, bsic) == 2, "csn_gsm_target_cell.bsic");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell, nc_measurement_parameters) == 4, "csn_gsm_target_cell.nc_measurement_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell, release_98) == 40, "csn_gsm_target_cell.release_98");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell, release_98_choice.earlier_release.earlier_release_bit_count) == 44, "csn_gsm_target_cell.release_98_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell, release_98_choice.earlier_release.earlier_release_bits) == 48, "csn_gsm_target_cell.release_98_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell, release_98_choice.release_98_additions) == 44, "csn_gsm_target_cell.release_98_choice.release_98_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_gsm_target_cell, release_98_choice) == 44, "csn_gsm_target_cell.release_98_choice");
#endif

struct csn_pcco_gsm_target {
    uint8_t immediate_rel;
    struct csn_gsm_target_cell gsm_target_cell;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pcco_gsm_target) == 292, "csn_pcco_gsm_target size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_gsm_target, immediate_rel) == 0, "csn_pcco_gsm_target.immediate_rel");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_gsm_target, gsm_target_cell) == 4, "csn_pcco_gsm_target.gsm_target_cell");
#endif

struct csn_utran_fdd_target_cell {
    uint16_t fdd_arfcn;
    uint8_t diversity;
    uint32_t bandwidth_fdd_present;
    uint8_t bandwidth_fdd;
    uint16_t scrambling_code;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_utran_fdd_target_cell) == 12, "csn_utran_fdd_target_cell size");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_fdd_target_cell, fdd_arfcn) == 0, "csn_utran_fdd_target_cell.fdd_arfcn");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_fdd_target_cell, diversity) == 2, "csn_utran_fdd_target_cell.diversity");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_fdd_target_cell, bandwidth_fdd_present) == 4, "csn_utran_fdd_target_cell.bandwidth_fdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_fdd_target_cell, bandwidth_fdd) == 8, "csn_utran_fdd_target_cell.bandwidth_fdd");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_fdd_target_cell, scrambling_code) == 10, "csn_utran_fdd_target_cell.scrambling_code");
#endif

struct csn_utran_tdd_target_cell {
    uint16_t tdd_arfcn;
    uint8_t diversity_tdd;
    uint32_t bandwidth_tdd_present;
    uint8_t bandwidth_tdd;
    uint8_t cell_parameter;
    uint8_t sync_case_tstd;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_utran_tdd_target_cell) == 12, "csn_utran_tdd_target_cell size");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_target_cell, tdd_arfcn) == 0, "csn_utran_tdd_target_cell.tdd_arfcn");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_target_cell, diversity_tdd) == 2, "csn_utran_tdd_target_cell.diversity_tdd");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_target_cell, bandwidth_tdd_present) == 4, "csn_utran_tdd_target_cell.bandwidth_tdd_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_target_cell, bandwidth_tdd) == 8, "csn_utran_tdd_target_cell.bandwidth_tdd");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_target_cell, cell_parameter) == 9, "csn_utran_tdd_target_cell.cell_parameter");
KSV_LAYOUT_CHECK(offsetof(struct csn_utran_tdd_target_cell, sync_case_tstd) == 10, "csn_utran_tdd_target_cell.sync_case_tstd");
#endif

struct csn_e_utran_target_cell {
    uint16_t earfcn;
    uint32_t measurement_bandwidth_present;
    uint8_t measurement_bandwidth;
    uint16_t physical_layer_cell_identity;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_e_utran_target_cell) == 12, "csn_e_utran_target_cell size");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_target_cell, earfcn) == 0, "csn_e_utran_target_cell.earfcn");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_target_cell, measurement_bandwidth_present) == 4, "csn_e_utran_target_cell.measurement_bandwidth_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_target_cell, measurement_bandwidth) == 8, "csn_e_utran_target_cell.measurement_bandwidth");
KSV_LAYOUT_CHECK(offsetof(struct csn_e_utran_target_cell, physical_layer_cell_identity) == 10, "csn_e_utran_target_cell.physical_layer_cell_identity");
#endif

struct csn_pcco_utran_target_release_8 {
    uint32_t e_utran_target_cell_present;
    struct csn_e_utran_target_cell e_utran_target_cell;
    uint32_t individual_priorities_present;
    struct csn_individual_priorities individual_priorities;
    uint32_t release_11;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct {
            uint16_t later_release_bits_bit_count;
            uint8_t* later_release_bits_bits;
        } release_11;
    } release_11_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pcco_utran_target_release_8) == 80, "csn_pcco_utran_target_release_8 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_8, e_utran_target_cell_present) == 0, "csn_pcco_utran_target_release_8.e_utran_target_cell_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_8, e_utran_target_cell) == 4, "csn_pcco_utran_target_release_8.e_utran_target_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_8, individual_priorities_present) == 16, "csn_pcco_utran_target_release_8.individual_priorities_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_8, individual_priorities) == 20, "csn_pcco_utran_target_release_8.individual_priorities");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_8, release_11) == 68, "csn_pcco_utran_target_release_8.release_11");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_8, release_11_choice.earlier_release.earlier_release_bit_count) == 72, "csn_pcco_utran_target_release_8.release_11_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_8, release_11_choice.earlier_release.earlier_release_bits) == 76, "csn_pcco_utran_target_release_8.release_11_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_8, release_11_choice.release_11.later_release_bits_bit_count) == 72, "csn_pcco_utran_target_release_8.release_11_choice.release_11.later_release_bits_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_8, release_11_choice.release_11.later_release_bits_bits) == 76, "csn_pcco_utran_target_release_8.release_11_choice.release_11.later_release_bits_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_8, release_11_choice) == 72, "csn_pcco_utran_target_release_8.release_11_choice");
#endif

struct csn_pcco_utran_target_release_5 {
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
    uint32_t release_8;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_pcco_utran_target_release_8* release_8_additions;
    } release_8_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pcco_utran_target_release_5) == 20, "csn_pcco_utran_target_release_5 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_5, g_rnti_extension_present) == 0, "csn_pcco_utran_target_release_5.g_rnti_extension_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_5, g_rnti_extension) == 4, "csn_pcco_utran_target_release_5.g_rnti_extension");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_5, release_8) == 8, "csn_pcco_utran_target_release_5.release_8");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_5, release_8_choice.earlier_release.earlier_release_bit_count) == 12, "csn_pcco_utran_target_release_5.release_8_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_5, release_8_choice.earlier_release.earlier_release_bits) == 16, "csn_pcco_utran_target_release_5.release_8_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_5, release_8_choice.release_8_additions) == 12, "csn_pcco_utran_target_release_5.release_8_choice.release_8_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target_release_5, release_8_choice) == 12, "csn_pcco_utran_target_release_5.release_8_choice");
#endif

struct csn_pcco_utran_target {
    uint8_t immediate_rel;
    uint32_t utran_fdd_target_cell_present;
    struct csn_utran_fdd_target_cell utran_fdd_target_cell;
    uint32_t utran_tdd_target_cell_present;
    struct csn_utran_tdd_target_cell utran_tdd_target_cell;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_pcco_utran_target_release_5 release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pcco_utran_target) == 60, "csn_pcco_utran_target size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target, immediate_rel) == 0, "csn_pcco_utran_target.immediate_rel");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target, utran_fdd_target_cell_present) == 4, "csn_pcco_utran_target.utran_fdd_target_cell_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target, utran_fdd_target_cell) == 8, "csn_pcco_utran_target.utran_fdd_target_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target, utran_tdd_target_cell_present) == 20, "csn_pcco_utran_target.utran_tdd_target_cell_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target, utran_tdd_target_cell) == 24, "csn_pcco_utran_target.utran_tdd_target_cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target, release_5) == 36, "csn_pcco_utran_target.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target, release_5_choice.earlier_release.earlier_release_bit_count) == 40, "csn_pcco_utran_target.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target, release_5_choice.earlier_release.earlier_release_bits) == 44, "csn_pcco_utran_target.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target, release_5_choice.release_5_additions) == 40, "csn_pcco_utran_target.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_pcco_utran_target, release_5_choice) == 40, "csn_pcco_utran_target.release_5_choice");
#endif

/* Packet Cell Change Order: structure_id 18126, result of 412 octets */
struct csn_packet_cell_change_order {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t addressing;
    union {
        struct csn_global_tfi global_tfi;
        uint32_t tlli;
    } addressing_choice;
    uint32_t target;
    union {
        struct csn_pcco_gsm_target gsm;
        struct csn_pcco_utran_target utran;
    } target_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_cell_change_order) == 332, "csn_packet_cell_change_order size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_order, mac_header) == 0, "csn_packet_cell_change_order.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_order, message_type) == 20, "csn_packet_cell_change_order.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_order, page_mode) == 21, "csn_packet_cell_change_order.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_order, addressing) == 24, "csn_packet_cell_change_order.addressing");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_order, addressing_choice.global_tfi) == 28, "csn_packet_cell_change_order.addressing_choice.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_order, addressing_choice.tlli) == 28, "csn_packet_cell_change_order.addressing_choice.tlli");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_order, addressing_choice) == 28, "csn_packet_cell_change_order.addressing_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_order, target) == 36, "csn_packet_cell_change_order.target");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_order, target_choice.gsm) == 40, "csn_packet_cell_change_order.target_choice.gsm");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_order, target_choice.utran) == 40, "csn_packet_cell_change_order.target_choice.utran");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_order, target_choice) == 40, "csn_packet_cell_change_order.target_choice");
#endif

/* Packet Downlink Dummy Control Block: structure_id 18127, result of 32 octets */
struct csn_packet_downlink_dummy_control_block {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t persistence_level_present;
    uint8_t persistence_level[4];
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_downlink_dummy_control_block) == 32, "csn_packet_downlink_dummy_control_block size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_dummy_control_block, mac_header) == 0, "csn_packet_downlink_dummy_control_block.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_dummy_control_block, message_type) == 20, "csn_packet_downlink_dummy_control_block.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_dummy_control_block, page_mode) == 21, "csn_packet_downlink_dummy_control_block.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_dummy_control_block, persistence_level_present) == 24, "csn_packet_downlink_dummy_control_block.persistence_level_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_downlink_dummy_control_block, persistence_level) == 28, "csn_packet_downlink_dummy_control_block.persistence_level");
#endif

struct csn_add_frequency_list_frequency_diff_bits_length_plus_one {
    uint16_t start_frequency;
    uint8_t bsic;
    uint32_t cell_selection_present;
    struct csn_cell_selection cell_selection_params;
    uint8_t nr_of_frequencies;
    uint8_t freq_diff_length;
    uint16_t frequencies_count;
    struct csn_added_frequency* frequencies_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_add_frequency_list_frequency_diff_bits_length_plus_one) == 64, "csn_add_frequency_list_frequency_diff_bits_length_plus_one size");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length_plus_one, start_frequency) == 0, "csn_add_frequency_list_frequency_diff_bits_length_plus_one.start_frequency");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length_plus_one, bsic) == 2, "csn_add_frequency_list_frequency_diff_bits_length_plus_one.bsic");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length_plus_one, cell_selection_present) == 4, "csn_add_frequency_list_frequency_diff_bits_length_plus_one.cell_selection_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length_plus_one, cell_selection_params) == 8, "csn_add_frequency_list_frequency_diff_bits_length_plus_one.cell_selection_params");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length_plus_one, nr_of_frequencies) == 56, "csn_add_frequency_list_frequency_diff_bits_length_plus_one.nr_of_frequencies");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length_plus_one, freq_diff_length) == 57, "csn_add_frequency_list_frequency_diff_bits_length_plus_one.freq_diff_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length_plus_one, frequencies_count) == 58, "csn_add_frequency_list_frequency_diff_bits_length_plus_one.frequencies_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_add_frequency_list_frequency_diff_bits_length_plus_one, frequencies_items) == 60, "csn_add_frequency_list_frequency_diff_bits_length_plus_one.frequencies_items");
#endif

struct csn_nc_frequency_list_frequency_diff_bits_length_plus_one {
    uint32_t removed_present;
    struct csn_removed_frequencies removed;
    uint16_t added_count;
    struct csn_add_frequency_list_frequency_diff_bits_length_plus_one* added_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_nc_frequency_list_frequency_diff_bits_length_plus_one) == 20, "csn_nc_frequency_list_frequency_diff_bits_length_plus_one size");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_frequency_list_frequency_diff_bits_length_plus_one, removed_present) == 0, "csn_nc_frequency_list_frequency_diff_bits_length_plus_one.removed_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_frequency_list_frequency_diff_bits_length_plus_one, removed) == 4, "csn_nc_frequency_list_frequency_diff_bits_length_plus_one.removed");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_frequency_list_frequency_diff_bits_length_plus_one, added_count) == 12, "csn_nc_frequency_list_frequency_diff_bits_length_plus_one.added_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_frequency_list_frequency_diff_bits_length_plus_one, added_items) == 16, "csn_nc_frequency_list_frequency_diff_bits_length_plus_one.added_items");
#endif

struct csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one {
    uint8_t network_control_order;
    uint32_t periods_present;
    struct csn_nc_reporting_periods periods;
    uint32_t frequency_list_present;
    struct csn_nc_frequency_list_frequency_diff_bits_length_plus_one nc_frequency_list;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one) == 36, "csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one size");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one, network_control_order) == 0, "csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one.network_control_order");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one, periods_present) == 4, "csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one.periods_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one, periods) == 8, "csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one.periods");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one, frequency_list_present) == 12, "csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one.frequency_list_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one, nc_frequency_list) == 16, "csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one.nc_frequency_list");
#endif

struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000 {
    uint32_t ba;
    union {
        struct csn_ba_indices ba_indices;
        uint8_t psi3_change_mark;
    } ba_choice;
    uint8_t pmo_ind;
    uint8_t report_type;
    uint8_t reporting_rate;
    uint8_t invalid_bsic_reporting;
    uint32_t n3g_neighbour_cell_description_present;
    struct csn_neighbour_cell_description_3g n3g_neighbour_cell_description;
    uint32_t gprs_rep_priority_description_present;
    struct csn_gprs_rep_priority_description gprs_rep_priority_description;
    uint32_t gprs_measurement_parameters_present;
    struct csn_gprs_measurement_parameters gprs_measurement_parameters;
    uint32_t gprs_3g_measurement_parameters_present;
    struct csn_gprs_3g_measurement_parameters_cdma2000 gprs_3g_measurement_parameters;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000) == 220, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, ba) == 0, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.ba");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, ba_choice.ba_indices) == 4, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.ba_choice.ba_indices");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, ba_choice.psi3_change_mark) == 4, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.ba_choice.psi3_change_mark");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, ba_choice) == 4, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.ba_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, pmo_ind) == 6, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.pmo_ind");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, report_type) == 7, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.report_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, reporting_rate) == 8, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.reporting_rate");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, invalid_bsic_reporting) == 9, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.invalid_bsic_reporting");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, n3g_neighbour_cell_description_present) == 12, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.n3g_neighbour_cell_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, n3g_neighbour_cell_description) == 16, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.n3g_neighbour_cell_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, gprs_rep_priority_description_present) == 92, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.gprs_rep_priority_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, gprs_rep_priority_description) == 96, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.gprs_rep_priority_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, gprs_measurement_parameters_present) == 104, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.gprs_measurement_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, gprs_measurement_parameters) == 108, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.gprs_measurement_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, gprs_3g_measurement_parameters_present) == 164, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.gprs_3g_measurement_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000, gprs_3g_measurement_parameters) == 168, "csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000.gprs_3g_measurement_parameters");
#endif

struct csn_measurement_control_parameters {
    uint32_t measurement_control_e_utran_present;
    uint8_t measurement_control_e_utran;
    uint8_t e_utran_frequency_index;
    uint16_t e_utran_frequency_index_count;
    uint8_t* e_utran_frequency_index_items;
    uint32_t measurement_control_utran_present;
    uint8_t measurement_control_utran;
    uint8_t utran_frequency_index;
    uint16_t utran_frequency_index_count;
    uint8_t* utran_frequency_index_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_measurement_control_parameters) == 24, "csn_measurement_control_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_control_parameters, measurement_control_e_utran_present) == 0, "csn_measurement_control_parameters.measurement_control_e_utran_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_control_parameters, measurement_control_e_utran) == 4, "csn_measurement_control_parameters.measurement_control_e_utran");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_control_parameters, e_utran_frequency_index) == 5, "csn_measurement_control_parameters.e_utran_frequency_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_control_parameters, e_utran_frequency_index_count) == 6, "csn_measurement_control_parameters.e_utran_frequency_index_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_control_parameters, e_utran_frequency_index_items) == 8, "csn_measurement_control_parameters.e_utran_frequency_index_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_control_parameters, measurement_control_utran_present) == 12, "csn_measurement_control_parameters.measurement_control_utran_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_control_parameters, measurement_control_utran) == 16, "csn_measurement_control_parameters.measurement_control_utran");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_control_parameters, utran_frequency_index) == 17, "csn_measurement_control_parameters.utran_frequency_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_control_parameters, utran_frequency_index_count) == 18, "csn_measurement_control_parameters.utran_frequency_index_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_measurement_control_parameters, utran_frequency_index_items) == 20, "csn_measurement_control_parameters.utran_frequency_index_items");
#endif

struct csn_pmo_release_8_additions {
    uint32_t n3g_ba_ind_present;
    uint8_t pmo_ind;
    uint8_t n3g_ba_ind;
    uint32_t priority_and_e_utran_parameters_present;
    struct csn_priority_and_e_utran_parameters priority_and_e_utran_parameters;
    uint32_t individual_priorities_present;
    struct csn_individual_priorities individual_priorities;
    uint32_t n3g_csg_description_present;
    uint16_t csg_psc_splits_count;
    struct csn_csg_psc_split* csg_psc_splits_items;
    uint32_t e_utran_csg_description_present;
    uint16_t csg_pci_splits_count;
    struct csn_csg_pci_split* csg_pci_splits_items;
    uint32_t measurement_control_parameters_present;
    struct csn_measurement_control_parameters measurement_control_parameters;
    uint32_t release_9;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct {
            uint16_t later_release_bits_bit_count;
            uint8_t* later_release_bits_bits;
        } release_9;
    } release_9_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pmo_release_8_additions) == 248, "csn_pmo_release_8_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, n3g_ba_ind_present) == 0, "csn_pmo_release_8_additions.n3g_ba_ind_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, pmo_ind) == 4, "csn_pmo_release_8_additions.pmo_ind");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, n3g_ba_ind) == 5, "csn_pmo_release_8_additions.n3g_ba_ind");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, priority_and_e_utran_parameters_present) == 8, "csn_pmo_release_8_additions.priority_and_e_utran_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, priority_and_e_utran_parameters) == 12, "csn_pmo_release_8_additions.priority_and_e_utran_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, individual_priorities_present) == 132, "csn_pmo_release_8_additions.individual_priorities_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, individual_priorities) == 136, "csn_pmo_release_8_additions.individual_priorities");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, n3g_csg_description_present) == 184, "csn_pmo_release_8_additions.n3g_csg_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, csg_psc_splits_count) == 188, "csn_pmo_release_8_additions.csg_psc_splits_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, csg_psc_splits_items) == 192, "csn_pmo_release_8_additions.csg_psc_splits_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, e_utran_csg_description_present) == 196, "csn_pmo_release_8_additions.e_utran_csg_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, csg_pci_splits_count) == 200, "csn_pmo_release_8_additions.csg_pci_splits_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, csg_pci_splits_items) == 204, "csn_pmo_release_8_additions.csg_pci_splits_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, measurement_control_parameters_present) == 208, "csn_pmo_release_8_additions.measurement_control_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, measurement_control_parameters) == 212, "csn_pmo_release_8_additions.measurement_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, release_9) == 236, "csn_pmo_release_8_additions.release_9");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, release_9_choice.earlier_release.earlier_release_bit_count) == 240, "csn_pmo_release_8_additions.release_9_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, release_9_choice.earlier_release.earlier_release_bits) == 244, "csn_pmo_release_8_additions.release_9_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, release_9_choice.release_9.later_release_bits_bit_count) == 240, "csn_pmo_release_8_additions.release_9_choice.release_9.later_release_bits_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, release_9_choice.release_9.later_release_bits_bits) == 244, "csn_pmo_release_8_additions.release_9_choice.release_9.later_release_bits_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_8_additions, release_9_choice) == 240, "csn_pmo_release_8_additions.release_9_choice");
#endif

struct csn_pmo_release_7_additions {
    uint32_t n700_present;
    struct csn_reporting_offset_threshold n700;
    uint32_t n810_present;
    struct csn_reporting_offset_threshold n810;
    uint32_t release_8;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_pmo_release_8_additions release_8_additions;
    } release_8_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pmo_release_7_additions) == 268, "csn_pmo_release_7_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_7_additions, n700_present) == 0, "csn_pmo_release_7_additions.n700_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_7_additions, n700) == 4, "csn_pmo_release_7_additions.n700");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_7_additions, n810_present) == 8, "csn_pmo_release_7_additions.n810_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_7_additions, n810) == 12, "csn_pmo_release_7_additions.n810");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_7_additions, release_8) == 16, "csn_pmo_release_7_additions.release_8");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_7_additions, release_8_choice.earlier_release.earlier_release_bit_count) == 20, "csn_pmo_release_7_additions.release_8_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_7_additions, release_8_choice.earlier_release.earlier_release_bits) == 24, "csn_pmo_release_7_additions.release_8_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_7_additions, release_8_choice.release_8_additions) == 20, "csn_pmo_release_7_additions.release_8_choice.release_8_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_7_additions, release_8_choice) == 20, "csn_pmo_release_7_additions.release_8_choice");
#endif

struct csn_pmo_release_6_additions {
    uint8_t n3g_ccn_active;
    uint32_t release_7;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_pmo_release_7_additions release_7_additions;
    } release_7_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pmo_release_6_additions) == 276, "csn_pmo_release_6_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_6_additions, n3g_ccn_active) == 0, "csn_pmo_release_6_additions.n3g_ccn_active");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_6_additions, release_7) == 4, "csn_pmo_release_6_additions.release_7");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_6_additions, release_7_choice.earlier_release.earlier_release_bit_count) == 8, "csn_pmo_release_6_additions.release_7_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_6_additions, release_7_choice.earlier_release.earlier_release_bits) == 12, "csn_pmo_release_6_additions.release_7_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_6_additions, release_7_choice.release_7_additions) == 8, "csn_pmo_release_6_additions.release_7_choice.release_7_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_6_additions, release_7_choice) == 8, "csn_pmo_release_6_additions.release_7_choice");
#endif

struct csn_pmo_release_5_additions {
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
    uint32_t iu_mode_neighbour_cell_parameters_present;
    uint16_t iu_mode_neighbour_cell_parameters_count;
    struct csn_iu_mode_neighbour_cell_params* iu_mode_neighbour_cell_parameters_items;
    uint32_t nc_iu_mode_only_capable_cell_list_present;
    uint16_t nc_iu_mode_only_capable_cell_list_count;
    struct csn_add_iu_mode_only_cell_list* nc_iu_mode_only_capable_cell_list_items;
    uint32_t gprs_3g_additional_measurement_parameters_2_present;
    struct csn_gprs_3g_additional_measurement_parameters_2 gprs_3g_additional_measurement_parameters_2;
    uint32_t release_6;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_pmo_release_6_additions release_6_additions;
    } release_6_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pmo_release_5_additions) == 324, "csn_pmo_release_5_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, g_rnti_extension_present) == 0, "csn_pmo_release_5_additions.g_rnti_extension_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, g_rnti_extension) == 4, "csn_pmo_release_5_additions.g_rnti_extension");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, iu_mode_neighbour_cell_parameters_present) == 8, "csn_pmo_release_5_additions.iu_mode_neighbour_cell_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, iu_mode_neighbour_cell_parameters_count) == 12, "csn_pmo_release_5_additions.iu_mode_neighbour_cell_parameters_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, iu_mode_neighbour_cell_parameters_items) == 16, "csn_pmo_release_5_additions.iu_mode_neighbour_cell_parameters_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, nc_iu_mode_only_capable_cell_list_present) == 20, "csn_pmo_release_5_additions.nc_iu_mode_only_capable_cell_list_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, nc_iu_mode_only_capable_cell_list_count) == 24, "csn_pmo_release_5_additions.nc_iu_mode_only_capable_cell_list_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, nc_iu_mode_only_capable_cell_list_items) == 28, "csn_pmo_release_5_additions.nc_iu_mode_only_capable_cell_list_items");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, gprs_3g_additional_measurement_parameters_2_present) == 32, "csn_pmo_release_5_additions.gprs_3g_additional_measurement_parameters_2_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, gprs_3g_additional_measurement_parameters_2) == 36, "csn_pmo_release_5_additions.gprs_3g_additional_measurement_parameters_2");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, release_6) == 44, "csn_pmo_release_5_additions.release_6");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, release_6_choice.earlier_release.earlier_release_bit_count) == 48, "csn_pmo_release_5_additions.release_6_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, release_6_choice.earlier_release.earlier_release_bits) == 52, "csn_pmo_release_5_additions.release_6_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, release_6_choice.release_6_additions) == 48, "csn_pmo_release_5_additions.release_6_choice.release_6_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_5_additions, release_6_choice) == 48, "csn_pmo_release_5_additions.release_6_choice");
#endif

struct csn_pmo_release_4_additions {
    uint8_t ccn_active;
    uint32_t ccn_support_description_present;
    struct csn_ccn_support_description ccn_support_description;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_pmo_release_5_additions* release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pmo_release_4_additions) == 28, "csn_pmo_release_4_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_4_additions, ccn_active) == 0, "csn_pmo_release_4_additions.ccn_active");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_4_additions, ccn_support_description_present) == 4, "csn_pmo_release_4_additions.ccn_support_description_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_4_additions, ccn_support_description) == 8, "csn_pmo_release_4_additions.ccn_support_description");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_4_additions, release_5) == 16, "csn_pmo_release_4_additions.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_4_additions, release_5_choice.earlier_release.earlier_release_bit_count) == 20, "csn_pmo_release_4_additions.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_4_additions, release_5_choice.earlier_release.earlier_release_bits) == 24, "csn_pmo_release_4_additions.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_4_additions, release_5_choice.release_5_additions) == 20, "csn_pmo_release_4_additions.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_4_additions, release_5_choice) == 20, "csn_pmo_release_4_additions.release_5_choice");
#endif

struct csn_pmo_release_99_additions {
    uint32_t enh_measurement_parameters_present;
    struct csn_enh_measurement_parameters_neighbour_cell_description_3g_gprs_3g_measurement_parameters_cdma2000 enh_measurement_parameters;
    uint32_t release_4;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_pmo_release_4_additions release_4_additions;
    } release_4_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pmo_release_99_additions) == 256, "csn_pmo_release_99_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_99_additions, enh_measurement_parameters_present) == 0, "csn_pmo_release_99_additions.enh_measurement_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_99_additions, enh_measurement_parameters) == 4, "csn_pmo_release_99_additions.enh_measurement_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_99_additions, release_4) == 224, "csn_pmo_release_99_additions.release_4");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_99_additions, release_4_choice.earlier_release.earlier_release_bit_count) == 228, "csn_pmo_release_99_additions.release_4_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_99_additions, release_4_choice.earlier_release.earlier_release_bits) == 232, "csn_pmo_release_99_additions.release_4_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_99_additions, release_4_choice.release_4_additions) == 228, "csn_pmo_release_99_additions.release_4_choice.release_4_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_99_additions, release_4_choice) == 228, "csn_pmo_release_99_additions.release_4_choice");
#endif

struct csn_pmo_release_98_additions {
    uint32_t lsa_parameters_present;
    struct csn_lsa_parameters lsa_parameters;
    uint32_t release_99;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_pmo_release_99_additions release_99_additions;
    } release_99_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_pmo_release_98_additions) == 272, "csn_pmo_release_98_additions size");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_98_additions, lsa_parameters_present) == 0, "csn_pmo_release_98_additions.lsa_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_98_additions, lsa_parameters) == 4, "csn_pmo_release_98_additions.lsa_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_98_additions, release_99) == 12, "csn_pmo_release_98_additions.release_99");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_98_additions, release_99_choice.earlier_release.earlier_release_bit_count) == 16, "csn_pmo_release_98_additions.release_99_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_98_additions, release_99_choice.earlier_release.earlier_release_bits) == 20, "csn_pmo_release_98_additions.release_99_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_98_additions, release_99_choice.release_99_additions) == 16, "csn_pmo_release_98_additions.release_99_choice.release_99_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_pmo_release_98_additions, release_99_choice) == 16, "csn_pmo_release_98_additions.release_99_choice");
#endif

/* Packet Measurement Order: structure_id 18130, result of 464 octets */
struct csn_packet_measurement_order {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t addressing;
    union {
        struct csn_global_tfi global_tfi;
        uint32_t tlli;
    } addressing_choice;
    uint8_t pmo_index;
    uint8_t pmo_count;
    uint32_t nc_measurement_parameters_present;
    struct csn_nc_measurement_parameters_frequency_diff_bits_length_plus_one nc_measurement_parameters;
    uint32_t release_98;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_pmo_release_98_additions release_98_additions;
    } release_98_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_measurement_order) == 356, "csn_packet_measurement_order size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, mac_header) == 0, "csn_packet_measurement_order.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, message_type) == 20, "csn_packet_measurement_order.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, page_mode) == 21, "csn_packet_measurement_order.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, addressing) == 24, "csn_packet_measurement_order.addressing");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, addressing_choice.global_tfi) == 28, "csn_packet_measurement_order.addressing_choice.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, addressing_choice.tlli) == 28, "csn_packet_measurement_order.addressing_choice.tlli");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, addressing_choice) == 28, "csn_packet_measurement_order.addressing_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, pmo_index) == 36, "csn_packet_measurement_order.pmo_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, pmo_count) == 37, "csn_packet_measurement_order.pmo_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, nc_measurement_parameters_present) == 40, "csn_packet_measurement_order.nc_measurement_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, nc_measurement_parameters) == 44, "csn_packet_measurement_order.nc_measurement_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, release_98) == 80, "csn_packet_measurement_order.release_98");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, release_98_choice.earlier_release.earlier_release_bit_count) == 84, "csn_packet_measurement_order.release_98_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, release_98_choice.earlier_release.earlier_release_bits) == 88, "csn_packet_measurement_order.release_98_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, release_98_choice.release_98_additions) == 84, "csn_packet_measurement_order.release_98_choice.release_98_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_measurement_order, release_98_choice) == 84, "csn_packet_measurement_order.release_98_choice");
#endif

/* Packet PDCH Release: structure_id 18132, result of 24 octets */
struct csn_packet_pdch_release {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t timeslots_available;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_pdch_release) == 24, "csn_packet_pdch_release size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_pdch_release, mac_header) == 0, "csn_packet_pdch_release.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_pdch_release, message_type) == 20, "csn_packet_pdch_release.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_pdch_release, page_mode) == 21, "csn_packet_pdch_release.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_pdch_release, timeslots_available) == 22, "csn_packet_pdch_release.timeslots_available");
#endif

struct csn_polling_request_release_5 {
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_polling_request_release_5) == 8, "csn_polling_request_release_5 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_polling_request_release_5, g_rnti_extension_present) == 0, "csn_polling_request_release_5.g_rnti_extension_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_polling_request_release_5, g_rnti_extension) == 4, "csn_polling_request_release_5.g_rnti_extension");
#endif

/* Packet Polling Request: structure_id 18133, result of 52 octets */
struct csn_packet_polling_request {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t addressing;
    union {
        struct csn_global_tfi global_tfi;
        uint32_t tlli;
        uint16_t tqi;
    } addressing_choice;
    uint8_t type_of_ack;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_polling_request_release_5 release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_polling_request) == 52, "csn_packet_polling_request size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_polling_request, mac_header) == 0, "csn_packet_polling_request.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_polling_request, message_type) == 20, "csn_packet_polling_request.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_polling_request, page_mode) == 21, "csn_packet_polling_request.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_polling_request, addressing) == 24, "csn_packet_polling_request.addressing");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_polling_request, addressing_choice.global_tfi) == 28, "csn_packet_polling_request.addressing_choice.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_polling_request, addressing_choice.tlli) == 28, "csn_packet_polling_request.addressing_choice.tlli");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_polling_request, addressing_choice.tqi) == 28, "csn_packet_polling_request.addressing_choice.tqi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_polling_request, addressing_choice) == 28, "csn_packet_polling_request.addressing_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_polling_request, type_of_ack) == 36, "csn_packet_polling_request.type_of_ack");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_polling_request, release_5) == 40, "csn_packet_polling_request.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_polling_request, release_5_choice.earlier_release.earlier_release_bit_count) == 44, "csn_packet_polling_request.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_polling_request, release_5_choice.earlier_release.earlier_release_bits) == 48, "csn_packet_polling_request.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_polling_request, release_5_choice.release_5_additions) == 44, "csn_packet_polling_request.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_polling_request, release_5_choice) == 44, "csn_packet_polling_request.release_5_choice");
#endif

struct csn_global_packet_timing_advance {
    uint32_t timing_advance_value_present;
    uint8_t timing_advance_value;
    uint32_t uplink_timing_advance_present;
    struct csn_timing_advance_index uplink_timing_advance;
    uint32_t downlink_timing_advance_present;
    struct csn_timing_advance_index downlink_timing_advance;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_global_packet_timing_advance) == 24, "csn_global_packet_timing_advance size");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_packet_timing_advance, timing_advance_value_present) == 0, "csn_global_packet_timing_advance.timing_advance_value_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_packet_timing_advance, timing_advance_value) == 4, "csn_global_packet_timing_advance.timing_advance_value");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_packet_timing_advance, uplink_timing_advance_present) == 8, "csn_global_packet_timing_advance.uplink_timing_advance_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_packet_timing_advance, uplink_timing_advance) == 12, "csn_global_packet_timing_advance.uplink_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_packet_timing_advance, downlink_timing_advance_present) == 16, "csn_global_packet_timing_advance.downlink_timing_advance_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_global_packet_timing_advance, downlink_timing_advance) == 20, "csn_global_packet_timing_advance.downlink_timing_advance");
#endif

struct csn_power_control_and_timing_advance {
    struct csn_global_packet_timing_advance global_packet_timing_advance;
    struct csn_power_control_parameters power_control_parameters;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_power_control_and_timing_advance) == 92, "csn_power_control_and_timing_advance size");
KSV_LAYOUT_CHECK(offsetof(struct csn_power_control_and_timing_advance, global_packet_timing_advance) == 0, "csn_power_control_and_timing_advance.global_packet_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_power_control_and_timing_advance, power_control_parameters) == 24, "csn_power_control_and_timing_advance.power_control_parameters");
#endif

struct csn_power_control_or_timing_advance {
    uint32_t which;
    union {
        struct csn_global_packet_timing_advance global_packet_timing_advance;
        struct csn_power_control_parameters power_control_parameters;
    } which_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_power_control_or_timing_advance) == 72, "csn_power_control_or_timing_advance size");
KSV_LAYOUT_CHECK(offsetof(struct csn_power_control_or_timing_advance, which) == 0, "csn_power_control_or_timing_advance.which");
KSV_LAYOUT_CHECK(offsetof(struct csn_power_control_or_timing_advance, which_choice.global_packet_timing_advance) == 4, "csn_power_control_or_timing_advance.which_choice.global_packet_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_power_control_or_timing_advance, which_choice.power_control_parameters) == 4, "csn_power_control_or_timing_advance.which_choice.power_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_power_control_or_timing_advance, which_choice) == 4, "csn_power_control_or_timing_advance.which_choice");
#endif

/* Packet Power Control/Timing Advance: structure_id 18134, result of 156 octets */
struct csn_packet_power_control_timing_advance {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t addressing;
    union {
        struct csn_global_tfi global_tfi;
        uint16_t tqi;
        struct csn_packet_request_reference packet_request_reference;
    } addressing_choice;
    uint32_t global_power_control_present;
    struct csn_global_power_control_parameters global_power_control_parameters;
    uint32_t parameters;
    union {
        struct csn_power_control_and_timing_advance both;
        struct csn_power_control_or_timing_advance one;
    } parameters_choice;
    uint32_t release_99;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct {
            uint16_t additions_bits_bit_count;
            uint8_t* additions_bits_bits;
        } release_99;
    } release_99_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_power_control_timing_advance) == 156, "csn_packet_power_control_timing_advance size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, mac_header) == 0, "csn_packet_power_control_timing_advance.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, message_type) == 20, "csn_packet_power_control_timing_advance.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, page_mode) == 21, "csn_packet_power_control_timing_advance.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, addressing) == 24, "csn_packet_power_control_timing_advance.addressing");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, addressing_choice.global_tfi) == 28, "csn_packet_power_control_timing_advance.addressing_choice.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, addressing_choice.tqi) == 28, "csn_packet_power_control_timing_advance.addressing_choice.tqi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, addressing_choice.packet_request_reference) == 28, "csn_packet_power_control_timing_advance.addressing_choice.packet_request_reference");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, addressing_choice) == 28, "csn_packet_power_control_timing_advance.addressing_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, global_power_control_present) == 36, "csn_packet_power_control_timing_advance.global_power_control_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, global_power_control_parameters) == 40, "csn_packet_power_control_timing_advance.global_power_control_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, parameters) == 48, "csn_packet_power_control_timing_advance.parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, parameters_choice.both) == 52, "csn_packet_power_control_timing_advance.parameters_choice.both");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, parameters_choice.one) == 52, "csn_packet_power_control_timing_advance.parameters_choice.one");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, parameters_choice) == 52, "csn_packet_power_control_timing_advance.parameters_choice");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, release_99) == 144, "csn_packet_power_control_timing_advance.release_99");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, release_99_choice.earlier_release.earlier_release_bit_count) == 148, "csn_packet_power_control_timing_advance.release_99_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, release_99_choice.earlier_release.earlier_release_bits) == 152, "csn_packet_power_control_timing_advance.release_99_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, release_99_choice.release_99.additions_bits_bit_count) == 148, "csn_packet_power_control_timing_advance.release_99_choice.release_99.additions_bits_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, release_99_choice.release_99.additions_bits_bits) == 152, "csn_packet_power_control_timing_advance.release_99_choice.release_99.additions_bits_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_power_control_timing_advance, release_99_choice) == 148, "csn_packet_power_control_timing_advance.release_99_choice");
#endif

/* Packet PRACH Parameters: structure_id 18135, result of 40 octets */
struct csn_packet_prach_parameters {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    struct csn_prach_control_parameters prach_control_parameters;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_prach_parameters) == 40, "csn_packet_prach_parameters size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_prach_parameters, mac_header) == 0, "csn_packet_prach_parameters.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_prach_parameters, message_type) == 20, "csn_packet_prach_parameters.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_prach_parameters, page_mode) == 21, "csn_packet_prach_parameters.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_prach_parameters, prach_control_parameters) == 24, "csn_packet_prach_parameters.prach_control_parameters");
#endif

struct csn_reconfigure_dynamic_allocation {
    uint8_t extended_dynamic_allocation;
    uint32_t p0_present;
    struct csn_p0_pr_mode p0;
    uint8_t usf_granularity;
    uint32_t tbf_starting_time_present;
    struct csn_starting_frame_number tbf_starting_time;
    uint32_t with_power_control;
    union {
        struct csn_usf_tn usf_tn[8];
        struct {
            uint8_t alpha;
            struct csn_usf_gamma_tn usf_gamma_tn[8];
        } alternative_1;
    } with_power_control_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_reconfigure_dynamic_allocation) == 96, "csn_reconfigure_dynamic_allocation size");
KSV_LAYOUT_CHECK(offsetof(struct csn_reconfigure_dynamic_allocation, extended_dynamic_allocation) == 0, "csn_reconfigure_dynamic_allocation.extended_dynamic_allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_reconfigure_dynamic_allocation, p0_present) == 4, "csn_reconfigure_dynamic_allocation.p0_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_reconfigure_dynamic_allocation, p0) == 8, "csn_reconfigure_dynamic_allocation.p0");
KSV_LAYOUT_CHECK(offsetof(struct csn_reconfigure_dynamic_allocation, usf_granularity) == 10, "csn_reconfigure_dynamic_allocation.usf_granularity");
KSV_LAYOUT_CHECK(offsetof(struct csn_reconfigure_dynamic_allocation, tbf_starting_time_present) == 12, "csn_reconfigure_dynamic_allocation.tbf_starting_time_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_reconfigure_dynamic_allocation, tbf_starting_time) == 16, "csn_reconfigure_dynamic_allocation.tbf_starting_time");
KSV_LAYOUT_CHECK(offsetof(struct csn_reconfigure_dynamic_allocation, with_power_control) == 24, "csn_reconfigure_dynamic_allocation.with_power_control");
KSV_LAYOUT_CHECK(offsetof(struct csn_reconfigure_dynamic_allocation, with_power_control_choice.usf_tn) == 28, "csn_reconfigure_dynamic_allocation.with_power_control_choice.usf_tn");
KSV_LAYOUT_CHECK(offsetof(struct csn_reconfigure_dynamic_allocation, with_power_control_choice.alternative_1.alpha) == 28, "csn_reconfigure_dynamic_allocation.with_power_control_choice.alternative_1.alpha");
KSV_LAYOUT_CHECK(offsetof(struct csn_reconfigure_dynamic_allocation, with_power_control_choice.alternative_1.usf_gamma_tn) == 32, "csn_reconfigure_dynamic_allocation.with_power_control_choice.alternative_1.usf_gamma_tn");
KSV_LAYOUT_CHECK(offsetof(struct csn_reconfigure_dynamic_allocation, with_power_control_choice) == 28, "csn_reconfigure_dynamic_allocation.with_power_control_choice");
#endif

struct csn_rb_ids {
    uint8_t rb_id_of_downlink_tbf;
    uint8_t rb_id_of_uplink_tbf;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_rb_ids) == 2, "csn_rb_ids size");
KSV_LAYOUT_CHECK(offsetof(struct csn_rb_ids, rb_id_of_downlink_tbf) == 0, "csn_rb_ids.rb_id_of_downlink_tbf");
KSV_LAYOUT_CHECK(offsetof(struct csn_rb_ids, rb_id_of_uplink_tbf) == 1, "csn_rb_ids.rb_id_of_uplink_tbf");
#endif

struct csn_timeslot_reconfigure_rel_5 {
    uint32_t rb_ids_present;
    struct csn_rb_ids rb_ids;
    uint32_t uplink_control_timeslot_present;
    uint8_t uplink_control_timeslot;
    uint32_t release_6;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct {
            uint16_t additions_bits_bit_count;
            uint8_t* additions_bits_bits;
        } release_6;
    } release_6_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_timeslot_reconfigure_rel_5) == 28, "csn_timeslot_reconfigure_rel_5 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_rel_5, rb_ids_present) == 0, "csn_timeslot_reconfigure_rel_5.rb_ids_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_rel_5, rb_ids) == 4, "csn_timeslot_reconfigure_rel_5.rb_ids");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_rel_5, uplink_control_timeslot_present) == 8, "csn_timeslot_reconfigure_rel_5.uplink_control_timeslot_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_rel_5, uplink_control_timeslot) == 12, "csn_timeslot_reconfigure_rel_5.uplink_control_timeslot");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_rel_5, release_6) == 16, "csn_timeslot_reconfigure_rel_5.release_6");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_rel_5, release_6_choice.earlier_release.earlier_release_bit_count) == 20, "csn_timeslot_reconfigure_rel_5.release_6_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_rel_5, release_6_choice.earlier_release.earlier_release_bits) == 24, "csn_timeslot_reconfigure_rel_5.release_6_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_rel_5, release_6_choice.release_6.additions_bits_bit_count) == 20, "csn_timeslot_reconfigure_rel_5.release_6_choice.release_6.additions_bits_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_rel_5, release_6_choice.release_6.additions_bits_bits) == 24, "csn_timeslot_reconfigure_rel_5.release_6_choice.release_6.additions_bits_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_rel_5, release_6_choice) == 20, "csn_timeslot_reconfigure_rel_5.release_6_choice");
#endif

struct csn_timeslot_reconfigure_r99 {
    uint32_t packet_extended_timing_advance_present;
    uint8_t packet_extended_timing_advance;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_timeslot_reconfigure_rel_5 release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_timeslot_reconfigure_r99) == 40, "csn_timeslot_reconfigure_r99 size");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_r99, packet_extended_timing_advance_present) == 0, "csn_timeslot_reconfigure_r99.packet_extended_timing_advance_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_r99, packet_extended_timing_advance) == 4, "csn_timeslot_reconfigure_r99.packet_extended_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_r99, release_5) == 8, "csn_timeslot_reconfigure_r99.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_r99, release_5_choice.earlier_release.earlier_release_bit_count) == 12, "csn_timeslot_reconfigure_r99.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_r99, release_5_choice.earlier_release.earlier_release_bits) == 16, "csn_timeslot_reconfigure_r99.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_r99, release_5_choice.release_5_additions) == 12, "csn_timeslot_reconfigure_r99.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_r99, release_5_choice) == 12, "csn_timeslot_reconfigure_r99.release_5_choice");
#endif

struct csn_timeslot_reconfigure_gprs {
    uint8_t channel_coding_command;
    struct csn_global_packet_timing_advance global_packet_timing_advance;
    uint8_t downlink_rlc_mode;
    uint8_t control_ack;
    uint32_t downlink_tfi_assignment_present;
    uint8_t downlink_tfi_assignment;
    uint32_t uplink_tfi_assignment_present;
    uint8_t uplink_tfi_assignment;
    uint8_t downlink_timeslot_allocation;
    uint32_t frequency_parameters_present;
    struct csn_frequency_parameters frequency_parameters;
    struct csn_reconfigure_dynamic_allocation dynamic_allocation;
    uint32_t release_99;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_timeslot_reconfigure_r99 release_99_additions;
    } release_99_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_timeslot_reconfigure_gprs) == 228, "csn_timeslot_reconfigure_gprs size");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, channel_coding_command) == 0, "csn_timeslot_reconfigure_gprs.channel_coding_command");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, global_packet_timing_advance) == 4, "csn_timeslot_reconfigure_gprs.global_packet_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, downlink_rlc_mode) == 28, "csn_timeslot_reconfigure_gprs.downlink_rlc_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, control_ack) == 29, "csn_timeslot_reconfigure_gprs.control_ack");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, downlink_tfi_assignment_present) == 32, "csn_timeslot_reconfigure_gprs.downlink_tfi_assignment_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, downlink_tfi_assignment) == 36, "csn_timeslot_reconfigure_gprs.downlink_tfi_assignment");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, uplink_tfi_assignment_present) == 40, "csn_timeslot_reconfigure_gprs.uplink_tfi_assignment_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, uplink_tfi_assignment) == 44, "csn_timeslot_reconfigure_gprs.uplink_tfi_assignment");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, downlink_timeslot_allocation) == 45, "csn_timeslot_reconfigure_gprs.downlink_timeslot_allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, frequency_parameters_present) == 48, "csn_timeslot_reconfigure_gprs.frequency_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, frequency_parameters) == 52, "csn_timeslot_reconfigure_gprs.frequency_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, dynamic_allocation) == 88, "csn_timeslot_reconfigure_gprs.dynamic_allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, release_99) == 184, "csn_timeslot_reconfigure_gprs.release_99");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, release_99_choice.earlier_release.earlier_release_bit_count) == 188, "csn_timeslot_reconfigure_gprs.release_99_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, release_99_choice.earlier_release.earlier_release_bits) == 192, "csn_timeslot_reconfigure_gprs.release_99_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, release_99_choice.release_99_additions) == 188, "csn_timeslot_reconfigure_gprs.release_99_choice.release_99_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_gprs, release_99_choice) == 188, "csn_timeslot_reconfigure_gprs.release_99_choice");
#endif

struct csn_timeslot_reconfigure_egprs {
    uint32_t compact_reduced_ma_present;
    struct csn_compact_reduced_ma compact_reduced_ma;
    uint8_t egprs_channel_coding_command;
    uint8_t resegment;
    uint32_t downlink_egprs_window_size_present;
    uint8_t downlink_egprs_window_size;
    uint32_t uplink_egprs_window_size_present;
    uint8_t uplink_egprs_window_size;
    uint8_t link_quality_measurement_mode;
    struct csn_global_packet_timing_advance global_packet_timing_advance;
    uint32_t packet_extended_timing_advance_present;
    uint8_t packet_extended_timing_advance;
    uint8_t downlink_rlc_mode;
    uint8_t control_ack;
    uint32_t downlink_tfi_assignment_present;
    uint8_t downlink_tfi_assignment;
    uint32_t uplink_tfi_assignment_present;
    uint8_t uplink_tfi_assignment;
    uint8_t downlink_timeslot_allocation;
    uint32_t frequency_parameters_present;
    struct csn_frequency_parameters frequency_parameters;
    struct csn_reconfigure_dynamic_allocation dynamic_allocation;
    uint32_t release_5;
    union {
        struct {
            uint16_t earlier_release_bit_count;
            uint8_t* earlier_release_bits;
        } earlier_release;
        struct csn_timeslot_reconfigure_rel_5 release_5_additions;
    } release_5_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_timeslot_reconfigure_egprs) == 256, "csn_timeslot_reconfigure_egprs size");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, compact_reduced_ma_present) == 0, "csn_timeslot_reconfigure_egprs.compact_reduced_ma_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, compact_reduced_ma) == 4, "csn_timeslot_reconfigure_egprs.compact_reduced_ma");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, egprs_channel_coding_command) == 20, "csn_timeslot_reconfigure_egprs.egprs_channel_coding_command");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, resegment) == 21, "csn_timeslot_reconfigure_egprs.resegment");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, downlink_egprs_window_size_present) == 24, "csn_timeslot_reconfigure_egprs.downlink_egprs_window_size_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, downlink_egprs_window_size) == 28, "csn_timeslot_reconfigure_egprs.downlink_egprs_window_size");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, uplink_egprs_window_size_present) == 32, "csn_timeslot_reconfigure_egprs.uplink_egprs_window_size_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, uplink_egprs_window_size) == 36, "csn_timeslot_reconfigure_egprs.uplink_egprs_window_size");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, link_quality_measurement_mode) == 37, "csn_timeslot_reconfigure_egprs.link_quality_measurement_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, global_packet_timing_advance) == 40, "csn_timeslot_reconfigure_egprs.global_packet_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, packet_extended_timing_advance_present) == 64, "csn_timeslot_reconfigure_egprs.packet_extended_timing_advance_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, packet_extended_timing_advance) == 68, "csn_timeslot_reconfigure_egprs.packet_extended_timing_advance");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, downlink_rlc_mode) == 69, "csn_timeslot_reconfigure_egprs.downlink_rlc_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, control_ack) == 70, "csn_timeslot_reconfigure_egprs.control_ack");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, downlink_tfi_assignment_present) == 72, "csn_timeslot_reconfigure_egprs.downlink_tfi_assignment_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, downlink_tfi_assignment) == 76, "csn_timeslot_reconfigure_egprs.downlink_tfi_assignment");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, uplink_tfi_assignment_present) == 80, "csn_timeslot_reconfigure_egprs.uplink_tfi_assignment_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, uplink_tfi_assignment) == 84, "csn_timeslot_reconfigure_egprs.uplink_tfi_assignment");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, downlink_timeslot_allocation) == 85, "csn_timeslot_reconfigure_egprs.downlink_timeslot_allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, frequency_parameters_present) == 88, "csn_timeslot_reconfigure_egprs.frequency_parameters_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, frequency_parameters) == 92, "csn_timeslot_reconfigure_egprs.frequency_parameters");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, dynamic_allocation) == 128, "csn_timeslot_reconfigure_egprs.dynamic_allocation");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, release_5) == 224, "csn_timeslot_reconfigure_egprs.release_5");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, release_5_choice.earlier_release.earlier_release_bit_count) == 228, "csn_timeslot_reconfigure_egprs.release_5_choice.earlier_release.earlier_release_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, release_5_choice.earlier_release.earlier_release_bits) == 232, "csn_timeslot_reconfigure_egprs.release_5_choice.earlier_release.earlier_release_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, release_5_choice.release_5_additions) == 228, "csn_timeslot_reconfigure_egprs.release_5_choice.release_5_additions");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_egprs, release_5_choice) == 228, "csn_timeslot_reconfigure_egprs.release_5_choice");
#endif

struct csn_timeslot_reconfigure_escape {
    uint32_t egprs_escape;
    union {
        struct csn_timeslot_reconfigure_egprs egprs;
        struct {
            uint16_t dual_carrier_bits_bit_count;
            uint8_t* dual_carrier_bits_bits;
        } alternative_1;
        struct {
            uint16_t multi_carrier_bits_bit_count;
            uint8_t* multi_carrier_bits_bits;
        } alternative_2;
    } egprs_escape_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_timeslot_reconfigure_escape) == 260, "csn_timeslot_reconfigure_escape size");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_escape, egprs_escape) == 0, "csn_timeslot_reconfigure_escape.egprs_escape");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_escape, egprs_escape_choice.egprs) == 4, "csn_timeslot_reconfigure_escape.egprs_escape_choice.egprs");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_escape, egprs_escape_choice.alternative_1.dual_carrier_bits_bit_count) == 4, "csn_timeslot_reconfigure_escape.egprs_escape_choice.alternative_1.dual_carrier_bits_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_escape, egprs_escape_choice.alternative_1.dual_carrier_bits_bits) == 8, "csn_timeslot_reconfigure_escape.egprs_escape_choice.alternative_1.dual_carrier_bits_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_escape, egprs_escape_choice.alternative_2.multi_carrier_bits_bit_count) == 4, "csn_timeslot_reconfigure_escape.egprs_escape_choice.alternative_2.multi_carrier_bits_bit_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_escape, egprs_escape_choice.alternative_2.multi_carrier_bits_bits) == 8, "csn_timeslot_reconfigure_escape.egprs_escape_choice.alternative_2.multi_carrier_bits_bits");
KSV_LAYOUT_CHECK(offsetof(struct csn_timeslot_reconfigure_escape, egprs_escape_choice) == 4, "csn_timeslot_reconfigure_escape.egprs_escape_choice");
#endif

/* Packet Timeslot Reconfigure: structure_id 18137, result of 328 octets */
struct csn_packet_timeslot_reconfigure {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    struct csn_global_tfi global_tfi;
    uint32_t escape;
    union {
        struct csn_timeslot_reconfigure_gprs gprs;
        struct csn_timeslot_reconfigure_escape egprs;
    } escape_choice;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_timeslot_reconfigure) == 296, "csn_packet_timeslot_reconfigure size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_timeslot_reconfigure, mac_header) == 0, "csn_packet_timeslot_reconfigure.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_timeslot_reconfigure, message_type) == 20, "csn_packet_timeslot_reconfigure.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_timeslot_reconfigure, page_mode) == 21, "csn_packet_timeslot_reconfigure.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_timeslot_reconfigure, global_tfi) == 24, "csn_packet_timeslot_reconfigure.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_timeslot_reconfigure, escape) == 32, "csn_packet_timeslot_reconfigure.escape");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_timeslot_reconfigure, escape_choice.gprs) == 36, "csn_packet_timeslot_reconfigure.escape_choice.gprs");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_timeslot_reconfigure, escape_choice.egprs) == 36, "csn_packet_timeslot_reconfigure.escape_choice.egprs");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_timeslot_reconfigure, escape_choice) == 36, "csn_packet_timeslot_reconfigure.escape_choice");
#endif

struct csn_cell_change_continue_target {
    uint16_t arfcn;
    uint8_t bsic;
    uint8_t container_id;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_cell_change_continue_target) == 4, "csn_cell_change_continue_target size");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_change_continue_target, arfcn) == 0, "csn_cell_change_continue_target.arfcn");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_change_continue_target, bsic) == 2, "csn_cell_change_continue_target.bsic");
KSV_LAYOUT_CHECK(offsetof(struct csn_cell_change_continue_target, container_id) == 3, "csn_cell_change_continue_target.container_id");
#endif

/* Packet Cell Change Continue: structure_id 18138, result of 40 octets */
struct csn_packet_cell_change_continue {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    struct csn_global_tfi global_tfi;
    uint32_t target_present;
    struct csn_cell_change_continue_target target;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_cell_change_continue) == 40, "csn_packet_cell_change_continue size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_continue, mac_header) == 0, "csn_packet_cell_change_continue.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_continue, message_type) == 20, "csn_packet_cell_change_continue.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_continue, page_mode) == 21, "csn_packet_cell_change_continue.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_continue, global_tfi) == 24, "csn_packet_cell_change_continue.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_continue, target_present) == 32, "csn_packet_cell_change_continue.target_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_cell_change_continue, target) == 36, "csn_packet_cell_change_continue.target");
#endif

struct csn_arfcn_bsic {
    uint16_t arfcn;
    uint8_t bsic;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_arfcn_bsic) == 4, "csn_arfcn_bsic size");
KSV_LAYOUT_CHECK(offsetof(struct csn_arfcn_bsic, arfcn) == 0, "csn_arfcn_bsic.arfcn");
KSV_LAYOUT_CHECK(offsetof(struct csn_arfcn_bsic, bsic) == 2, "csn_arfcn_bsic.bsic");
#endif

struct csn_container_repetition {
    uint8_t pd;
    uint8_t cd_length;
    uint32_t cd_length_alternative;
    uint16_t container_data_count;
    uint8_t* container_data_octets;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_container_repetition) == 16, "csn_container_repetition size");
KSV_LAYOUT_CHECK(offsetof(struct csn_container_repetition, pd) == 0, "csn_container_repetition.pd");
KSV_LAYOUT_CHECK(offsetof(struct csn_container_repetition, cd_length) == 1, "csn_container_repetition.cd_length");
KSV_LAYOUT_CHECK(offsetof(struct csn_container_repetition, cd_length_alternative) == 4, "csn_container_repetition.cd_length_alternative");
KSV_LAYOUT_CHECK(offsetof(struct csn_container_repetition, container_data_count) == 8, "csn_container_repetition.container_data_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_container_repetition, container_data_octets) == 12, "csn_container_repetition.container_data_octets");
#endif

/* Packet Neighbour Cell Data: structure_id 18139, result of 64 octets */
struct csn_packet_neighbour_cell_data {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    struct csn_global_tfi global_tfi;
    uint8_t container_id;
    uint8_t container_index;
    uint32_t cell_present;
    struct csn_arfcn_bsic cell;
    uint16_t container_count;
    struct csn_container_repetition* container_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_neighbour_cell_data) == 52, "csn_packet_neighbour_cell_data size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_neighbour_cell_data, mac_header) == 0, "csn_packet_neighbour_cell_data.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_neighbour_cell_data, message_type) == 20, "csn_packet_neighbour_cell_data.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_neighbour_cell_data, page_mode) == 21, "csn_packet_neighbour_cell_data.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_neighbour_cell_data, global_tfi) == 24, "csn_packet_neighbour_cell_data.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_neighbour_cell_data, container_id) == 32, "csn_packet_neighbour_cell_data.container_id");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_neighbour_cell_data, container_index) == 33, "csn_packet_neighbour_cell_data.container_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_neighbour_cell_data, cell_present) == 36, "csn_packet_neighbour_cell_data.cell_present");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_neighbour_cell_data, cell) == 40, "csn_packet_neighbour_cell_data.cell");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_neighbour_cell_data, container_count) == 44, "csn_packet_neighbour_cell_data.container_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_neighbour_cell_data, container_items) == 48, "csn_packet_neighbour_cell_data.container_items");
#endif

/* Packet Serving Cell Data: structure_id 18140, result of 40 octets */
struct csn_packet_serving_cell_data {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    struct csn_global_tfi global_tfi;
    uint8_t container_index;
    uint16_t container_count;
    struct csn_container_repetition* container_items;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_serving_cell_data) == 40, "csn_packet_serving_cell_data size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_serving_cell_data, mac_header) == 0, "csn_packet_serving_cell_data.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_serving_cell_data, message_type) == 20, "csn_packet_serving_cell_data.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_serving_cell_data, page_mode) == 21, "csn_packet_serving_cell_data.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_serving_cell_data, global_tfi) == 24, "csn_packet_serving_cell_data.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_serving_cell_data, container_index) == 32, "csn_packet_serving_cell_data.container_index");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_serving_cell_data, container_count) == 34, "csn_packet_serving_cell_data.container_count");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_serving_cell_data, container_items) == 36, "csn_packet_serving_cell_data.container_items");
#endif

/* Packet Physical Information: structure_id 18203, result of 36 octets */
struct csn_packet_physical_information {
    struct csn_mac_header mac_header;
    uint8_t message_type;
    uint8_t page_mode;
    struct csn_global_tfi global_tfi;
    uint8_t timing_advance_value;
};
#if KSV_CSN_ILP32
KSV_LAYOUT_CHECK(sizeof(struct csn_packet_physical_information) == 36, "csn_packet_physical_information size");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_physical_information, mac_header) == 0, "csn_packet_physical_information.mac_header");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_physical_information, message_type) == 20, "csn_packet_physical_information.message_type");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_physical_information, page_mode) == 21, "csn_packet_physical_information.page_mode");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_physical_information, global_tfi) == 24, "csn_packet_physical_information.global_tfi");
KSV_LAYOUT_CHECK(offsetof(struct csn_packet_physical_information, timing_advance_value) == 32, "csn_packet_physical_information.timing_advance_value");
#endif

#ifdef __cplusplus
}
#endif

#endif
