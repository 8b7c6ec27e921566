// The wire syntax of the cell change, measurement order, neighbour cell
// data and packet system information 3 ter, 3 quater and 5 messages
// (TS 44.060 Rel-13), one description each: the codecs, the printer and
// the tests instantiate them.
#pragma once

#include "interfaces/asn/rr/src/csn_downlink_neighbour_messages.h"

namespace ksv::csn {

inline constexpr csn_code tfi_or_tlli_codes[] = {{0b0, 1}, {0b10, 2}};

// { null | 0 bit ** | 1 < additions > }, the additions a structure.
template <class Op, class A>
void describe_additions(Op& op, const char* name, const char* group, uint32_t& word, csn_bit_string& earlier,
                        A& additions) {
    op.additions(name, word, earlier.count, earlier.data, [&] { op.structure(group, additions); });
}

// The same where the additions are kept as their bits.
template <class Op>
void describe_later_release(Op& op, const char* name, uint32_t& word, later_release_bits& bits) {
    op.additions(name, word, bits.earlier_release.count, bits.earlier_release.data,
                 [&] { op.rest_bits("later_release_bits", bits.later_release.count, bits.later_release.data); });
}

template <class Op>
void describe_tfi_or_tlli(Op& op, uint32_t& addressing, tfi_or_tlli& address) {
    op.choice("addressing", addressing, tfi_or_tlli_codes, [&](uint32_t i) {
        if (i == 0) op.structure("global_tfi", address.tfi);
        else op.field("tlli", address.tlli, 32);
    });
}

// --- ENH Measurement parameters ------------------------------------------------------
template <class Op>
void describe(Op& op, ba_indices& s) {
    op.field("ba_ind", s.ba_ind, 1);
    op.field("3g_ba_ind", s.ba_ind_3g, 1);
}

template <class Op, class N, class M>
void describe(Op& op, enh_measurement_parameters<N, M>& s) {
    op.choice("ba", s.ba_kind, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("ba_indices", s.ba.ba);
        else op.field("psi3_change_mark", s.ba.psi3_change_mark, 2);
    });
    op.field("pmo_ind", s.pmo_ind, 1);
    op.field("report_type", s.report_type, 1);
    op.field("reporting_rate", s.reporting_rate, 1);
    op.field("invalid_bsic_reporting", s.invalid_bsic_reporting, 1);
    op.optional("3g_neighbour_cell_description_present", s.neighbour_cells_3g_present,
                [&] { op.structure("3g_neighbour_cell_description", s.neighbour_cells_3g); });
    op.optional("gprs_rep_priority_description_present", s.rep_priority_present,
                [&] { op.structure("gprs_rep_priority_description", s.rep_priority); });
    op.optional("gprs_measurement_parameters_present", s.measurement_present,
                [&] { op.structure("gprs_measurement_parameters", s.measurement); });
    op.optional("gprs_3g_measurement_parameters_present", s.measurement_3g_present,
                [&] { op.structure("gprs_3g_measurement_parameters", s.measurement_3g); });
}

// --- Packet Measurement Order ----------------------------------------------------------
template <class Op>
void describe(Op& op, pmo_release_8_additions& s) {
    op.optional("3g_ba_ind_present", s.ba_indices_present, [&] {
        op.field("3g_ba_ind", s.ba.ba_ind_3g, 1);
        op.field("pmo_ind", s.ba.ba_ind, 1);
    });
    op.optional("priority_and_e_utran_parameters_present", s.priority_and_e_utran_present,
                [&] { op.structure("priority_and_e_utran_parameters", s.priority_and_e_utran); });
    op.optional("individual_priorities_present", s.individual_priorities_present,
                [&] { op.structure("individual_priorities", s.priorities); });
    op.optional("3g_csg_description_present", s.csg_3g_present, [&] {
        op.list("csg_psc_splits", s.csg_psc_split_count, s.csg_psc_splits, [&](csg_psc_split& c) { describe(op, c); });
    });
    op.optional("e_utran_csg_description_present", s.csg_e_utran_present, [&] {
        op.list("csg_pci_splits", s.csg_pci_split_count, s.csg_pci_splits, [&](csg_pci_split& c) { describe(op, c); });
    });
    op.optional("measurement_control_parameters_present", s.measurement_control_present,
                [&] { op.structure("measurement_control_parameters", s.measurement_control); });
    describe_later_release(op, "release_9", s.release_9, s.additions);
}

template <class Op>
void describe(Op& op, pmo_release_7_additions& s) {
    op.optional("700_present", s.band_700_present, [&] { op.structure("700", s.band_700); });
    op.optional("810_present", s.band_810_present, [&] { op.structure("810", s.band_810); });
    describe_additions(op, "release_8", "release_8_additions", s.release_8, s.additions.earlier_release,
                       s.additions.release_8);
}

template <class Op>
void describe(Op& op, pmo_release_6_additions& s) {
    op.field("3g_ccn_active", s.ccn_active_3g, 1);
    describe_additions(op, "release_7", "release_7_additions", s.release_7, s.additions.earlier_release,
                       s.additions.release_7);
}

template <class Op>
void describe(Op& op, pmo_release_5_additions& s) {
    op.optional("g_rnti_extension_present", s.g_rnti_extension_present,
                [&] { op.field("g_rnti_extension", s.g_rnti_extension, 4); });
    op.optional("iu_mode_neighbour_cell_parameters_present", s.iu_mode_neighbour_cells_present, [&] {
        op.list("iu_mode_neighbour_cell_parameters", s.iu_mode_neighbour_cell_count, s.iu_mode_neighbour_cells,
                [&](iu_mode_neighbour_cell_params& c) { describe(op, c); });
    });
    op.optional("nc_iu_mode_only_capable_cell_list_present", s.iu_mode_only_cells_present, [&] {
        op.list("nc_iu_mode_only_capable_cell_list", s.iu_mode_only_cell_count, s.iu_mode_only_cells,
                [&](add_iu_mode_only_cell_list& c) { describe(op, c); });
    });
    op.optional("gprs_3g_additional_measurement_parameters_2_present", s.additional_measurement_2_present,
                [&] { op.structure("gprs_3g_additional_measurement_parameters_2", s.additional_measurement_2); });
    describe_additions(op, "release_6", "release_6_additions", s.release_6, s.additions.earlier_release,
                       s.additions.release_6);
}

template <class Op>
void describe(Op& op, pmo_release_4_additions& s) {
    op.field("ccn_active", s.ccn_active, 1);
    op.optional("ccn_support_description_present", s.ccn_support_present,
                [&] { op.structure("ccn_support_description", s.ccn_support); });
    op.additions("release_5", s.release_5, s.additions.earlier_release.count, s.additions.earlier_release.data, [&] {
        op.referenced("release_5_additions", s.additions.release_5,
                      [&](pmo_release_5_additions& r) { describe(op, r); });
    });
}

template <class Op>
void describe(Op& op, pmo_release_99_additions& s) {
    op.optional("enh_measurement_parameters_present", s.enh_present,
                [&] { op.structure("enh_measurement_parameters", s.enh); });
    describe_additions(op, "release_4", "release_4_additions", s.release_4, s.additions.earlier_release,
                       s.additions.release_4);
}

template <class Op>
void describe(Op& op, pmo_release_98_additions& s) {
    op.optional("lsa_parameters_present", s.lsa_present, [&] { op.structure("lsa_parameters", s.lsa); });
    describe_additions(op, "release_99", "release_99_additions", s.release_99, s.additions.earlier_release,
                       s.additions.release_99);
}

template <class Op>
void describe(Op& op, packet_measurement_order& s) {
    describe_downlink_head(op, s);
    describe_tfi_or_tlli(op, s.addressing, s.address);
    op.field("pmo_index", s.pmo_index, 3);
    op.field("pmo_count", s.pmo_count, 3);
    op.optional("nc_measurement_parameters_present", s.nc_measurement_present,
                [&] { op.structure("nc_measurement_parameters", s.nc_measurement); });
    op.fixed(0, 1);
    describe_additions(op, "release_98", "release_98_additions", s.release_98, s.additions.earlier_release,
                       s.additions.release_98);
    op.padding();
}

// --- Packet Cell Change Order ------------------------------------------------------------
template <class Op>
void describe(Op& op, gsm_target_cell_release_8& s) {
    op.field("e_utran_ccn_active", s.e_utran_ccn_active, 1);
    op.optional("individual_priorities_present", s.individual_priorities_present,
                [&] { op.structure("individual_priorities", s.priorities); });
}

template <class Op>
void describe(Op& op, gsm_target_cell_release_7& s) {
    op.optional("700_present", s.band_700_present, [&] { op.structure("700", s.band_700); });
    op.optional("810_present", s.band_810_present, [&] { op.structure("810", s.band_810); });
    describe_additions(op, "release_8", "release_8_additions", s.release_8, s.additions.earlier_release,
                       s.additions.release_8);
}

template <class Op>
void describe(Op& op, gsm_target_cell_release_6& s) {
    op.field("3g_ccn_active", s.ccn_active_3g, 1);
    describe_additions(op, "release_7", "release_7_additions", s.release_7, s.additions.earlier_release,
                       s.additions.release_7);
}

template <class Op>
void describe(Op& op, gsm_target_cell_release_5& s) {
    op.optional("g_rnti_extension_present", s.g_rnti_extension_present,
                [&] { op.field("g_rnti_extension", s.g_rnti_extension, 4); });
    op.optional("iu_mode_neighbour_cell_parameters_present", s.iu_mode_neighbour_cells_present, [&] {
        op.list("iu_mode_neighbour_cell_parameters", s.iu_mode_neighbour_cell_count, s.iu_mode_neighbour_cells,
                [&](iu_mode_neighbour_cell_params& c) { describe(op, c); });
    });
    op.optional("nc_iu_mode_only_capable_cell_list_present", s.iu_mode_only_cells_present, [&] {
        op.list("nc_iu_mode_only_capable_cell_list", s.iu_mode_only_cell_count, s.iu_mode_only_cells,
                [&](add_iu_mode_only_cell_list& c) { describe(op, c); });
    });
    op.optional("gprs_3g_additional_measurement_parameters_2_present", s.additional_measurement_2_present,
                [&] { op.structure("gprs_3g_additional_measurement_parameters_2", s.additional_measurement_2); });
    describe_additions(op, "release_6", "release_6_additions", s.release_6, s.additions.earlier_release,
                       s.additions.release_6);
}

template <class Op>
void describe(Op& op, gsm_target_cell_release_4& s) {
    op.field("ccn_active", s.ccn_active, 1);
    op.optional("container_id_present", s.container_id_present,
                [&] { op.field("container_id", s.container_id, 2); });
    op.optional("ccn_support_description_present", s.ccn_support_present,
                [&] { op.structure("ccn_support_description", s.ccn_support); });
    op.additions("release_5", s.release_5, s.additions.earlier_release.count, s.additions.earlier_release.data, [&] {
        op.referenced("release_5_additions", s.additions.release_5,
                      [&](gsm_target_cell_release_5& r) { describe(op, r); });
    });
}

template <class Op>
void describe(Op& op, gsm_target_cell_release_99& s) {
    op.structure("enh_measurement_parameters", s.enh);
    describe_additions(op, "release_4", "release_4_additions", s.release_4, s.additions.earlier_release,
                       s.additions.release_4);
}

template <class Op>
void describe(Op& op, gsm_target_cell_release_98& s) {
    op.optional("lsa_parameters_present", s.lsa_present, [&] { op.structure("lsa_parameters", s.lsa); });
    describe_additions(op, "release_99", "release_99_additions", s.release_99, s.additions.earlier_release,
                       s.additions.release_99);
}

template <class Op>
void describe(Op& op, gsm_target_cell& s) {
    op.field("arfcn", s.arfcn, 10);
    op.field("bsic", s.bsic, 6);
    op.structure("nc_measurement_parameters", s.nc_measurement);
    describe_additions(op, "release_98", "release_98_additions", s.release_98, s.additions.earlier_release,
                       s.additions.release_98);
}

template <class Op>
void describe(Op& op, pcco_gsm_target& s) {
    op.field("immediate_rel", s.immediate_rel, 1);
    op.structure("gsm_target_cell", s.cell);
}

template <class Op>
void describe(Op& op, utran_fdd_target_cell& s) {
    op.field("fdd_arfcn", s.fdd_arfcn, 14);
    op.field("diversity", s.diversity, 1);
    op.optional("bandwidth_fdd_present", s.bandwidth_fdd_present,
                [&] { op.field("bandwidth_fdd", s.bandwidth_fdd, 3); });
    op.field("scrambling_code", s.scrambling_code, 9);
}

template <class Op>
void describe(Op& op, utran_tdd_target_cell& s) {
    op.field("tdd_arfcn", s.tdd_arfcn, 14);
    op.field("diversity_tdd", s.diversity_tdd, 1);
    op.optional("bandwidth_tdd_present", s.bandwidth_tdd_present,
                [&] { op.field("bandwidth_tdd", s.bandwidth_tdd, 3); });
    op.field("cell_parameter", s.cell_parameter, 7);
    op.field("sync_case_tstd", s.sync_case_tstd, 1);
}

template <class Op>
void describe(Op& op, e_utran_target_cell& s) {
    op.field("earfcn", s.earfcn, 16);
    op.optional("measurement_bandwidth_present", s.measurement_bandwidth_present,
                [&] { op.field("measurement_bandwidth", s.measurement_bandwidth, 3); });
    op.field("physical_layer_cell_identity", s.physical_layer_cell_identity, 9);
}

template <class Op>
void describe(Op& op, pcco_utran_target_release_8& s) {
    op.optional("e_utran_target_cell_present", s.e_utran_target_cell_present,
                [&] { op.structure("e_utran_target_cell", s.e_utran_target); });
    op.optional("individual_priorities_present", s.individual_priorities_present,
                [&] { op.structure("individual_priorities", s.priorities); });
    describe_later_release(op, "release_11", s.release_11, s.additions);
}

template <class Op>
void describe(Op& op, pcco_utran_target_release_5& s) {
    op.optional("g_rnti_extension_present", s.g_rnti_extension_present,
                [&] { op.field("g_rnti_extension", s.g_rnti_extension, 4); });
    op.additions("release_8", s.release_8, s.additions.earlier_release.count, s.additions.earlier_release.data, [&] {
        op.referenced("release_8_additions", s.additions.release_8,
                      [&](pcco_utran_target_release_8& r) { describe(op, r); });
    });
}

template <class Op>
void describe(Op& op, pcco_utran_target& s) {
    op.field("immediate_rel", s.immediate_rel, 1);
    op.optional("utran_fdd_target_cell_present", s.fdd_target_present,
                [&] { op.structure("utran_fdd_target_cell", s.fdd_target); });
    op.optional("utran_tdd_target_cell_present", s.tdd_target_present,
                [&] { op.structure("utran_tdd_target_cell", s.tdd_target); });
    describe_additions(op, "release_5", "release_5_additions", s.release_5, s.additions.earlier_release,
                       s.additions.release_5);
}

template <class Op>
void describe(Op& op, packet_cell_change_order& s) {
    describe_downlink_head(op, s);
    describe_tfi_or_tlli(op, s.addressing, s.address);
    // 0: the GSM target cell; 1 and the message escape 00: the UTRAN target
    // cell (the escapes 01, 10 and 11 fail).
    op.choice("target", s.target, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) {
            op.structure("gsm", s.target_cell.gsm);
        } else {
            op.fixed(0b00, 2);
            op.structure("utran", s.target_cell.utran);
        }
    });
    op.padding();
}

// --- Packet Cell Change Continue, Neighbour and Serving Cell Data ---------------------
template <class Op>
void describe(Op& op, cell_change_continue_target& s) {
    op.field("arfcn", s.arfcn, 10);
    op.field("bsic", s.bsic, 6);
    op.field("container_id", s.container_id, 2);
}

template <class Op>
void describe(Op& op, packet_cell_change_continue& s) {
    describe_downlink_head(op, s);
    op.fixed(0, 1);
    op.structure("global_tfi", s.tfi);
    op.optional("target_present", s.target_present, [&] { op.structure("target", s.target); });
    op.padding();
}

template <class Op>
void describe(Op& op, arfcn_bsic& s) {
    op.field("arfcn", s.arfcn, 10);
    op.field("bsic", s.bsic, 6);
}

template <class Op>
void describe(Op& op, packet_neighbour_cell_data& s) {
    describe_downlink_head(op, s);
    op.fixed(0, 1);
    op.structure("global_tfi", s.tfi);
    op.field("container_id", s.container_id, 2);
    op.spare(1);
    op.field("container_index", s.container_index, 5);
    op.optional("cell_present", s.cell_present, [&] { op.structure("cell", s.cell); });
    describe_containers(op, s.container_count, s.containers);
    op.padding();
}

template <class Op>
void describe(Op& op, packet_serving_cell_data& s) {
    describe_downlink_head(op, s);
    op.fixed(0, 1);
    op.structure("global_tfi", s.tfi);
    op.spare(4);
    op.field("container_index", s.container_index, 5);
    describe_containers(op, s.container_count, s.containers);
    op.padding();
}

// --- Packet System Information Type 3 ter --------------------------------------------
template <class Op>
void describe(Op& op, psi3_ter_rtd6& s) {
    op.optional("rtd_present", s.rtd_present, [&] { op.field("rtd", s.rtd, 6); });
}

template <class Op>
void describe(Op& op, psi3_ter_rtd12& s) {
    op.optional("rtd_present", s.rtd_present, [&] { op.field("rtd", s.rtd, 12); });
}

template <class Op, class Rtd>
void describe(Op& op, psi3_ter_rtd_list<Rtd>& s) {
    op.optional("cell_index_start_rtd_present", s.cell_index_start_rtd_present,
                [&] { op.field("cell_index_start_rtd", s.cell_index_start_rtd, 7); });
    op.structure("rtd_struct", s.first);
    op.list("rtd_structs", s.further_count, s.further, [&](Rtd& r) { describe(op, r); }, 0);
}

template <class Op>
void describe(Op& op, psi3_ter_real_time_difference& s) {
    op.optional("rtd6_present", s.rtd6_present, [&] { op.structure("rtd6", s.rtd6_cells); });
    op.optional("rtd12_present", s.rtd12_present, [&] { op.structure("rtd12", s.rtd12_cells); });
}

template <class Op>
void describe(Op& op, packet_system_information_3_ter& s) {
    describe_downlink_head(op, s);
    op.field("psi3_change_mark", s.psi3_change_mark, 2);
    op.field("psi3_ter_index", s.psi3_ter_index, 4);
    op.field("psi3_ter_count", s.psi3_ter_count, 4);
    op.optional("real_time_difference_description_present", s.real_time_difference_present,
                [&] { op.structure("real_time_difference_description", s.real_time_difference); });
    op.optional("gprs_rep_priority_description_present", s.rep_priority_present,
                [&] { op.structure("gprs_rep_priority_description", s.rep_priority); });
    op.padding();
}

// --- Packet System Information Type 3 quater -----------------------------------------
template <class Op>
void describe(Op& op, psi3_quater_release_8_additions& s) {
    op.optional("priority_and_e_utran_parameters_present", s.priority_and_e_utran_present,
                [&] { op.structure("priority_and_e_utran_parameters", s.priority_and_e_utran); });
    op.optional("3g_csg_description_present", s.csg_3g_present, [&] {
        op.list("csg_psc_splits", s.csg_psc_split_count, s.csg_psc_splits, [&](csg_psc_split& c) { describe(op, c); });
    });
    op.optional("e_utran_csg_description_present", s.csg_e_utran_present, [&] {
        op.list("csg_pci_splits", s.csg_pci_split_count, s.csg_pci_splits, [&](csg_pci_split& c) { describe(op, c); });
    });
    describe_later_release(op, "release_9", s.release_9, s.additions);
}

template <class Op>
void describe(Op& op, psi3_quater_release_7_additions& s) {
    op.optional("700_present", s.band_700_present, [&] { op.structure("700", s.band_700); });
    op.optional("810_present", s.band_810_present, [&] { op.structure("810", s.band_810); });
    describe_additions(op, "release_8", "release_8_additions", s.release_8, s.additions.earlier_release,
                       s.additions.release_8);
}

template <class Op>
void describe(Op& op, psi3_quater_release_6_additions& s) {
    op.field("3g_ccn_active", s.ccn_active_3g, 1);
    op.additions("release_7", s.release_7, s.additions.earlier_release.count, s.additions.earlier_release.data, [&] {
        op.referenced("release_7_additions", s.additions.release_7,
                      [&](psi3_quater_release_7_additions& r) { describe(op, r); });
    });
}

template <class Op>
void describe(Op& op, psi3_quater_release_5_additions& s) {
    op.optional("gprs_3g_additional_measurement_parameters_2_present", s.additional_measurement_2_present,
                [&] { op.structure("gprs_3g_additional_measurement_parameters_2", s.additional_measurement_2); });
    describe_additions(op, "release_6", "release_6_additions", s.release_6, s.additions.earlier_release,
                       s.additions.release_6);
}

template <class Op>
void describe(Op& op, packet_system_information_3_quater& s) {
    describe_downlink_head(op, s);
    op.field("psi3_change_mark", s.psi3_change_mark, 2);
    op.field("psi3_quater_index", s.psi3_quater_index, 4);
    op.field("psi3_quater_count", s.psi3_quater_count, 4);
    op.optional("gprs_rep_priority_description_present", s.rep_priority_present,
                [&] { op.structure("gprs_rep_priority_description", s.rep_priority); });
    op.optional("3g_neighbour_cell_description_present", s.neighbour_cells_3g_present,
                [&] { op.structure("3g_neighbour_cell_description", s.neighbour_cells_3g); });
    op.optional("gprs_3g_measurement_parameters_present", s.measurement_3g_present,
                [&] { op.structure("gprs_3g_measurement_parameters", s.measurement_3g); });
    describe_additions(op, "release_5", "release_5_additions", s.release_5, s.additions.earlier_release,
                       s.additions.release_5);
    op.padding();
}

// --- Packet System Information Type 5 -----------------------------------------------
template <class Op>
void describe(Op& op, psi5_nc_measurement_parameters& s) {
    describe_nc_head(op, s);
}

template <class Op>
void describe(Op& op, psi5_gprs_measurement_parameters& s) {
    op.optional("multiband_reporting_present", s.multiband_reporting_present,
                [&] { op.field("multiband_reporting", s.multiband_reporting, 2); });
    op.optional("serving_band_reporting_present", s.serving_band_reporting_present,
                [&] { op.field("serving_band_reporting", s.serving_band_reporting, 2); });
    op.optional("scale_ord_present", s.scale_ord_present, [&] { op.field("scale_ord", s.scale_ord, 2); });
    op.structure("bands", s.bands);
}

template <class Op>
void describe(Op& op, enh_reporting_parameters& s) {
    op.field("report_type", s.report_type, 1);
    op.field("reporting_rate", s.reporting_rate, 1);
    op.field("invalid_bsic_reporting", s.invalid_bsic_reporting, 1);
    op.optional("ncc_permitted_present", s.ncc_permitted_present,
                [&] { op.field("ncc_permitted", s.ncc_permitted, 8); });
    op.optional("gprs_measurement_parameters_present", s.measurement_present,
                [&] { op.structure("gprs_measurement_parameters", s.measurement); });
    op.optional("gprs_3g_measurement_parameters_present", s.measurement_3g_present,
                [&] { op.structure("gprs_3g_measurement_parameters", s.measurement_3g); });
}

template <class Op>
void describe(Op& op, psi5_release_7_additions& s) {
    op.optional("700_present", s.band_700_present, [&] { op.structure("700", s.band_700); });
    op.optional("810_present", s.band_810_present, [&] { op.structure("810", s.band_810); });
}

template <class Op>
void describe(Op& op, psi5_release_5_additions& s) {
    op.optional("gprs_3g_additional_measurement_parameters_2_present", s.additional_measurement_2_present,
                [&] { op.structure("gprs_3g_additional_measurement_parameters_2", s.additional_measurement_2); });
    describe_additions(op, "release_7", "release_7_additions", s.release_7, s.additions.earlier_release,
                       s.additions.release_7);
}

template <class Op>
void describe(Op& op, psi5_release_99_additions& s) {
    op.optional("enh_reporting_parameters_present", s.enh_reporting_present,
                [&] { op.structure("enh_reporting_parameters", s.enh_reporting); });
    describe_additions(op, "release_5", "release_5_additions", s.release_5, s.additions.earlier_release,
                       s.additions.release_5);
}

template <class Op>
void describe(Op& op, packet_system_information_5& s) {
    describe_downlink_head(op, s);
    op.field("psi5_change_mark", s.psi5_change_mark, 2);
    op.field("psi5_index", s.psi5_index, 3);
    op.field("psi5_count", s.psi5_count, 3);
    op.optional("nc_measurement_parameters_present", s.nc_measurement_present,
                [&] { op.structure("nc_measurement_parameters", s.nc_measurement); });
    op.fixed(0, 1);
    describe_additions(op, "release_99", "release_99_additions", s.release_99, s.additions.earlier_release,
                       s.additions.release_99);
    op.padding();
}

}  // namespace ksv::csn
