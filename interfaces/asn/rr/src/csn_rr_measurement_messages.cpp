// The wire syntax of the measurement, paging response and suspension
// messages from the mobile (TS 44.018; CSN.1 of Rel-13 where the message
// has one) and their codec records: decoded from peers, encoded for testers.
#include "interfaces/asn/rr/src/csn_rr_measurement_messages.h"

#include "interfaces/asn/rr/src/csn_elements.h"
#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

// --- Measurement Report, Extended Measurement Report -----------------------------
template <class Op>
void describe(Op& op, ncell_report& s) {
    op.field("rxlev_ncell", s.rxlev_ncell, 6);
    op.field("bcch_freq_ncell", s.bcch_freq_ncell, 5);
    op.field("bsic_ncell", s.bsic_ncell, 6);
}

template <class Op>
void describe(Op& op, measurement_report& s) {
    describe_rr_head(op, s);
    op.field("ba_used", s.ba_used, 1);
    op.field("dtx_used", s.dtx_used, 1);
    op.field("rxlev_full_serving_cell", s.rxlev_full_serving_cell, 6);
    op.field("3g_ba_used", s.ba_used_3g, 1);
    op.field("meas_valid", s.meas_valid, 1);
    op.field("rxlev_sub_serving_cell", s.rxlev_sub_serving_cell, 6);
    op.spare(1);
    op.field("rxqual_full_serving_cell", s.rxqual_full_serving_cell, 3);
    op.field("rxqual_sub_serving_cell", s.rxqual_sub_serving_cell, 3);
    op.field("no_ncell_m", s.no_ncell_m, 3);
    op.inline_array("ncell", s.ncell, [&](ncell_report& r) { describe(op, r); });
}

template <class Op>
void describe(Op& op, extended_measurement_report& s) {
    describe_rr_head(op, s);
    op.field("sc_used", s.sc_used, 1);
    op.field("dtx_used", s.dtx_used, 1);
    op.inline_array("rxlev_carrier", s.rxlev_carrier, [&](uint8_t& v) { op.field("rxlev", v, 6); });
}

// --- GPRS Suspension Request -------------------------------------------------------
template <class Op>
void describe(Op& op, gprs_suspension_request& s) {
    describe_rr_head(op, s);
    op.field("tlli", s.tlli, 32);
    op.field("mcc_digit_2", s.mcc_digit_2, 4);
    op.field("mcc_digit_1", s.mcc_digit_1, 4);
    op.field("mnc_digit_3", s.mnc_digit_3, 4);
    op.field("mcc_digit_3", s.mcc_digit_3, 4);
    op.field("mnc_digit_2", s.mnc_digit_2, 4);
    op.field("mnc_digit_1", s.mnc_digit_1, 4);
    op.field("lac", s.lac, 16);
    op.field("rac", s.rac, 8);
    op.field("suspension_cause", s.suspension_cause, 8);
    op.tagged_element("service_support_iei", s.service_support_iei, service_support_iei, 8,
                      [&] { op.field("service_support", s.service_support, 8); });
}

// --- Paging Response ---------------------------------------------------------------
template <class Op>
void describe(Op& op, mobile_station_classmark_2& s) {
    op.field("length", s.length, 8);
    op.spare(1);
    op.field("revision_level", s.revision_level, 2);
    op.field("es_ind", s.es_ind, 1);
    op.field("a5_1", s.a5_1, 1);
    op.field("rf_power_capability", s.rf_power_capability, 3);
    op.spare(1);
    op.field("ps_capability", s.ps_capability, 1);
    op.field("ss_screen_indicator", s.ss_screen_indicator, 2);
    op.field("sm_capability", s.sm_capability, 1);
    op.field("vbs", s.vbs, 1);
    op.field("vgcs", s.vgcs, 1);
    op.field("fc", s.fc, 1);
    op.field("cm3", s.cm3, 1);
    op.spare(1);
    op.field("lcsva_cap", s.lcsva_cap, 1);
    op.field("ucs2", s.ucs2, 1);
    op.field("solsa", s.solsa, 1);
    op.field("cmsp", s.cmsp, 1);
    op.field("a5_3", s.a5_3, 1);
    op.field("a5_2", s.a5_2, 1);
}

template <class Op>
void describe(Op& op, mobile_identity& s) {
    op.sub_window("length", "length", s.length, 8, csn_window_unit::octets, [&] {
        op.field("identity_digit", s.identity_digit, 4);
        op.field("odd_even", s.odd_even, 1);
        op.field("type_of_identity", s.type_of_identity, 3);
        op.rest_bits("identity_rest", s.identity_rest.count, s.identity_rest.data);
    });
}

template <class Op>
void describe(Op& op, paging_response& s) {
    describe_rr_head(op, s);
    op.spare(4);
    op.field("ciphering_key_sequence_number", s.ciphering_key_sequence_number, 4);
    op.structure("classmark_2", s.classmark_2);
    op.structure("mobile_identity", s.identity);
    op.tagged_element("additional_update_iei", s.additional_update_iei, additional_update_iei, 4,
                      [&] { op.field("additional_update_parameters", s.additional_update_parameters, 4); });
}

// --- Enhanced Measurement Report -------------------------------------------------------
template <class Op>
void describe(Op& op, emr_serving_cell_data& s) {
    op.field("dtx_used", s.dtx_used, 1);
    op.field("rxlev_val", s.rxlev_val, 6);
    op.field("rx_qual_full", s.rx_qual_full, 3);
    op.field("mean_bep", s.mean_bep, 5);
    op.field("cv_bep", s.cv_bep, 3);
    op.field("nbr_rcvd_blocks", s.nbr_rcvd_blocks, 5);
}

template <class Op>
void describe(Op& op, invalid_bsic_information& s) {
    op.field("bcch_freq_ncell", s.bcch_freq_ncell, 5);
    op.field("bsic", s.bsic, 6);
    op.field("rxlev_ncell", s.rxlev_ncell, 6);
}

template <class Op>
void describe(Op& op, optional_reporting_quantity& s) {
    op.optional("present", s.present, [&] { op.field("reporting_quantity", s.reporting_quantity, 6); });
}

template <class Op>
void describe(Op& op, e_utran_measurement& s) {
    op.field("e_utran_frequency_index", s.e_utran_frequency_index, 3);
    op.field("cell_identity", s.cell_identity, 9);
    op.field("reporting_quantity", s.reporting_quantity, 6);
}

template <class Op>
void describe(Op& op, e_utran_measurement_report& s) {
    op.named_field("n_e_utran", "n_e_utran", s.n_e_utran, 2);
    op.counted_list(
        "measurements", s.measurement_count, s.measurements, [&] { return op.named("n_e_utran") + 1; },
        [&](e_utran_measurement& m) { describe(op, m); });
}

template <class Op>
void describe(Op& op, emr_additions_rel_8& s) {
    op.named_field("bitmap_length", "bitmap_length", s.bitmap_length, 7);
    op.counted_list(
        "reporting_quantities", s.reporting_quantity_count, s.reporting_quantities,
        [&] { return op.named("bitmap_length") + 1; },
        [&](optional_reporting_quantity& q) { describe(op, q); });
    op.optional("e_utran_report_present", s.e_utran_report_present,
                [&] { op.structure("e_utran_report", s.e_utran_report); });
}

template <class Op>
void describe(Op& op, enhanced_measurement_report& s) {
    op.field("rr_short_pd", s.rr_short_pd, 1);
    op.field("message_type", s.message_type, 5);
    op.field("short_layer_2_header", s.short_layer_2_header, 2);
    op.field("ba_used", s.ba_used, 1);
    op.field("3g_ba_used", s.ba_used_3g, 1);
    op.field("bsic_seen", s.bsic_seen, 1);
    op.field("scale", s.scale, 1);
    op.optional("serving_cell_present", s.serving_cell_present,
                [&] { op.structure("serving_cell", s.serving_cell); });
    op.list("invalid_bsic", s.invalid_bsic_count, s.invalid_bsic,
            [&](invalid_bsic_information& i) { describe(op, i); });
    op.optional("bitmap_present", s.bitmap_present, [&] {
        uint32_t bits_left = 1;  // the result has no room for this flag word
        op.repeat_to_end("bitmap", bits_left, s.bitmap.count, s.bitmap.items,
                         [&](optional_reporting_quantity& q) { describe(op, q); });
    });
    // The bitmap entries take the rest of the message: later additions
    // follow only a message without them.
    if (s.bitmap_present == 0)
        op.lh_choice("additions_rel_8", s.additions_rel_8, [&] { op.structure("rel_8", s.rel_8); });
    op.padding();
}

// --- Measurement Information ---------------------------------------------------------
template <class Op>
void describe(Op& op, rtd6_list& s) {
    op.list("rtd", s.rtd_count, s.rtd, [&](uint8_t& v) { op.field("rtd", v, 6); }, 0);
}

template <class Op>
void describe(Op& op, rtd12_list& s) {
    op.list("rtd", s.rtd_count, s.rtd, [&](uint16_t& v) { op.field("rtd", v, 12); }, 0);
}

template <class Op, class D>
void describe_rtd(Op& op, D& s) {
    op.optional("ba_index_start_rtd_present", s.ba_index_start_rtd_present,
                [&] { op.field("ba_index_start_rtd", s.ba_index_start_rtd, 5); });
    op.structure("rtd_struct", s.first);
    op.list("more", s.more_count, s.more, [&](auto& l) { describe(op, l); }, 0);
}

template <class Op>
void describe(Op& op, rtd6_description& s) {
    describe_rtd(op, s);
}

template <class Op>
void describe(Op& op, rtd12_description& s) {
    describe_rtd(op, s);
}

template <class Op>
void describe(Op& op, mi_real_time_difference_description& s) {
    op.optional("rtd6_present", s.rtd6_present, [&] { op.structure("rtd6", s.rtd6); });
    op.optional("rtd12_present", s.rtd12_present, [&] { op.structure("rtd12", s.rtd12); });
}

template <class Op>
void describe(Op& op, bsic_description& s) {
    op.optional("ba_index_start_bsic_present", s.ba_index_start_bsic_present,
                [&] { op.field("ba_index_start_bsic", s.ba_index_start_bsic, 5); });
    op.field("bsic", s.bsic, 6);
    op.named_field("number_remaining_bsic", "number_remaining_bsic", s.number_remaining_bsic, 7);
    op.counted_list(
        "remaining", s.remaining_count, s.remaining, [&] { return op.named("number_remaining_bsic"); },
        [&](remaining_bsic& r) {
            op.field("frequency_scrolling", r.frequency_scrolling, 1);
            op.field("bsic", r.bsic, 6);
        });
}

template <class Op>
void describe(Op& op, mi_neighbour_cell_description_3g& s) {
    op.optional("3g_wait_present", s.wait_3g_present, [&] { op.field("3g_wait", s.wait_3g, 3); });
    describe_3g_neighbour_head(op, s);
    op.optional("cdma2000_present", s.cdma2000_present, [&] { op.structure("cdma2000_description", s.cdma2000); });
}

template <class Op>
void describe(Op& op, mi_measurement_parameters_3g& s) {
    op.field("qsearch_c", s.qsearch_c, 4);
    op.field("ignore", s.ignore, 1);
    op.field("fdd_rep_quant", s.fdd_rep_quant, 1);
    op.optional("fdd_multirat_reporting_present", s.fdd_multirat_reporting_present,
                [&] { op.field("fdd_multirat_reporting", s.fdd_multirat_reporting, 2); });
    op.optional("fdd_offset_present", s.fdd_offset_present, [&] { op.structure("fdd_offset", s.fdd_offset); });
    op.optional("tdd_multirat_reporting_present", s.tdd_multirat_reporting_present,
                [&] { op.field("tdd_multirat_reporting", s.tdd_multirat_reporting, 2); });
    op.optional("tdd_offset_present", s.tdd_offset_present, [&] { op.structure("tdd_offset", s.tdd_offset); });
    op.optional("cdma2000_multirat_reporting_present", s.cdma2000_multirat_reporting_present,
                [&] { op.field("cdma2000_multirat_reporting", s.cdma2000_multirat_reporting, 2); });
    op.optional("cdma2000_offset_present", s.cdma2000_offset_present,
                [&] { op.structure("cdma2000_offset", s.cdma2000_offset); });
}

template <class Op>
void describe(Op& op, repeated_utran_measurement_control& s) {
    op.list("utran_frequency_index", s.frequency_index_count, s.utran_frequency_index,
            [&](uint8_t& i) { op.field("utran_frequency_index", i, 5); });
    op.field("measurement_control_utran", s.measurement_control_utran, 1);
}

template <class Op>
void describe(Op& op, utran_measurement_control& s) {
    op.optional("default_present", s.default_present,
                [&] { op.field("default_measurement_control_utran", s.default_measurement_control_utran, 1); });
    op.list("repeated", s.repeated_count, s.repeated,
            [&](repeated_utran_measurement_control& r) { describe(op, r); });
}

template <class Op>
void describe(Op& op, supplementary_parameters_3g& s) {
    op.field("utran_start", s.utran_start, 1);
    op.field("utran_stop", s.utran_stop, 1);
    op.optional("measurement_control_present", s.measurement_control_present,
                [&] { op.structure("measurement_control", s.measurement_control); });
}

template <class Op>
void describe(Op& op, repeated_e_utran_measurement_control& s) {
    op.list("e_utran_frequency_index", s.frequency_index_count, s.e_utran_frequency_index,
            [&](uint8_t& i) { op.field("e_utran_frequency_index", i, 3); });
    op.field("measurement_control_e_utran", s.measurement_control_e_utran, 1);
}

template <class Op>
void describe(Op& op, e_utran_measurement_control& s) {
    op.optional("default_present", s.default_present,
                [&] { op.field("default_measurement_control_e_utran", s.default_measurement_control_e_utran, 1); });
    op.list("repeated", s.repeated_count, s.repeated,
            [&](repeated_e_utran_measurement_control& r) { describe(op, r); });
}

template <class Op>
void describe(Op& op, e_utran_measurement_report_offset& s) {
    op.field("measurement_report_offset", s.measurement_report_offset, 6);
    op.optional("reporting_threshold_2_present", s.reporting_threshold_2_present,
                [&] { op.field("reporting_threshold_2", s.reporting_threshold_2, 6); });
    op.optional("reporting_offset_present", s.reporting_offset_present,
                [&] { op.field("reporting_offset", s.reporting_offset, 3); });
}

template <class Op>
void describe(Op& op, e_utran_reporting_6_bit& s) {
    op.optional("fdd_present", s.fdd_present, [&] { op.structure("fdd", s.fdd); });
    op.optional("tdd_present", s.tdd_present, [&] { op.structure("tdd", s.tdd); });
}

template <class Op>
void describe(Op& op, e_utran_reporting_3_bit& s) {
    op.optional("fdd_present", s.fdd_present, [&] { op.structure("fdd", s.fdd); });
    op.optional("tdd_present", s.tdd_present, [&] { op.structure("tdd", s.tdd); });
    op.field("reporting_granularity", s.reporting_granularity, 1);
}

template <class Op>
void describe(Op& op, e_utran_measurement_parameters& s) {
    op.field("qsearch_c_e_utran", s.qsearch_c_e_utran, 4);
    op.field("e_utran_rep_quant", s.e_utran_rep_quant, 1);
    op.field("e_utran_multirat_reporting", s.e_utran_multirat_reporting, 2);
    op.choice("reporting", s.reporting, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("six_bit", s.thresholds.six_bit);
        else op.structure("three_bit", s.thresholds.three_bit);
    });
}

template <class Op>
void describe(Op& op, mi_e_utran_neighbour_cells& s) {
    op.field("earfcn", s.earfcn, 16);
    op.list("more_earfcns", s.more_count, s.more_earfcns, [&](uint16_t& e) { op.field("earfcn", e, 16); });
    op.optional("measurement_bandwidth_present", s.measurement_bandwidth_present,
                [&] { op.field("measurement_bandwidth", s.measurement_bandwidth, 3); });
}

template <class Op>
void describe(Op& op, mi_e_utran_parameters& s) {
    op.field("e_utran_start", s.e_utran_start, 1);
    op.field("e_utran_stop", s.e_utran_stop, 1);
    op.optional("measurement_parameters_present", s.measurement_parameters_present,
                [&] { op.structure("measurement_parameters", s.measurement_parameters); });
    op.list("repeated_e_utran_neighbour_cells", s.neighbour_cell_count, s.neighbour_cells,
            [&](mi_e_utran_neighbour_cells& c) { describe(op, c); });
    op.list("repeated_e_utran_not_allowed_cells", s.not_allowed_count, s.not_allowed_cells,
            [&](e_utran_not_allowed_cells& c) { describe(op, c); });
    op.optional("measurement_control_present", s.measurement_control_present,
                [&] { op.structure("measurement_control", s.measurement_control); });
}

template <class Op>
void describe(Op& op, mi_additions_rel_8& s) {
    op.optional("supplementary_3g_present", s.supplementary_3g_present,
                [&] { op.structure("supplementary_3g", s.supplementary_3g); });
    op.optional("e_utran_parameters_present", s.e_utran_parameters_present,
                [&] { op.structure("e_utran_parameters", s.e_utran_parameters); });
    op.optional("e_utran_csg_present", s.e_utran_csg_present, [&] {
        op.list("csg_pci_splits", s.csg_pci_split_count, s.csg_pci_splits, [&](csg_pci_split& c) { describe(op, c); });
    });
    op.lh_choice("additions_rel_9", s.additions_rel_9,
                 [&] { op.rest_bits("rel_9", s.rel_9.count, s.rel_9.data); });
}

template <class Op>
void describe(Op& op, mi_band_reporting& s) {
    op.optional("present", s.present, [&] { op.structure("reporting", s.reporting); });
}

template <class Op>
void describe(Op& op, mi_additions_rel_7& s) {
    op.structure("700", s.band_700);
    op.structure("810", s.band_810);
    op.lh_choice("additions_rel_8", s.additions_rel_8, [&] {
        op.referenced("rel_8", s.rel_8, [&](mi_additions_rel_8& r) { describe(op, r); });
    });
}

template <class Op>
void describe(Op& op, mi_additions_rel_5& s) {
    op.optional("additional_2_present", s.additional_2_present,
                [&] { op.structure("3g_additional_measurement_parameters_2", s.additional_2); });
    op.lh_choice("additions_rel_7", s.additions_rel_7, [&] { op.structure("rel_7", s.rel_7); });
}

template <class Op>
void describe(Op& op, measurement_information& s) {
    op.field("rr_short_pd", s.rr_short_pd, 1);
    op.field("message_type", s.message_type, 5);
    op.field("short_layer_2_header", s.short_layer_2_header, 2);
    op.field("ba_ind", s.ba_ind, 1);
    op.field("3g_ba_ind", s.ba_ind_3g, 1);
    op.field("mp_change_mark", s.mp_change_mark, 1);
    op.field("mi_index", s.mi_index, 4);
    op.field("mi_count", s.mi_count, 4);
    op.field("pwrc", s.pwrc, 1);
    op.field("report_type", s.report_type, 1);
    op.field("reporting_rate", s.reporting_rate, 1);
    op.field("invalid_bsic_reporting", s.invalid_bsic_reporting, 1);
    op.optional("rtd_present", s.rtd_present, [&] { op.structure("real_time_difference", s.rtd); });
    op.optional("bsic_present", s.bsic_present, [&] { op.structure("bsic_description", s.bsic); });
    op.optional("report_priority_present", s.report_priority_present,
                [&] { op.structure("report_priority", s.report_priority); });
    op.optional("measurement_parameters_present", s.measurement_parameters_present,
                [&] { op.structure("measurement_parameters", s.measurement_parameters); });
    op.optional("extension_present", s.extension_present,
                [&] { op.extension_skip("extension_length", s.extension_length, 8); });
    op.optional("neighbour_cells_3g_present", s.neighbour_cells_3g_present,
                [&] { op.structure("3g_neighbour_cells", s.neighbour_cells_3g); });
    op.optional("measurement_parameters_3g_present", s.measurement_parameters_3g_present,
                [&] { op.structure("3g_measurement_parameters", s.measurement_parameters_3g); });
    op.lh_choice("additions_rel_5", s.additions_rel_5, [&] { op.structure("rel_5", s.rel_5); });
    op.padding();
}

const csn_codec rr_measurement_codecs[] = {
    csn_peer_codec<enhanced_measurement_report, enhanced_measurement_report_failure>(18091,
                                                                                     "ENHANCED MEASUREMENT REPORT"),
    csn_peer_codec<extended_measurement_report, extended_measurement_report_failure>(18088,
                                                                                     "EXTENDED MEASUREMENT REPORT"),
    csn_peer_codec<measurement_report, measurement_report_failure>(18089, "MEASUREMENT REPORT"),
    csn_peer_codec<gprs_suspension_request, gprs_suspension_request_failure>(18098, "GPRS SUSPENSION REQUEST"),
    csn_peer_codec<paging_response, paging_response_failure>(18066, "PAGING RESPONSE"),
    csn_peer_codec<measurement_information, measurement_information_failure, measurement_information_size>(
        18090, "MEASUREMENT INFORMATION"),
};
const csn_codec_group rr_measurement_group = {rr_measurement_codecs,
                                              sizeof(rr_measurement_codecs) / sizeof(rr_measurement_codecs[0])};

}  // namespace ksv::csn
