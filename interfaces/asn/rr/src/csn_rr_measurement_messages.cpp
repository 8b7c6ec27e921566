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
    op.field("ba_used_3g", s.ba_used_3g, 1);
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
void describe(Op& op, eutran_measurement& s) {
    op.field("eutran_frequency_index", s.eutran_frequency_index, 3);
    op.field("cell_identity", s.cell_identity, 9);
    op.field("reporting_quantity", s.reporting_quantity, 6);
}

template <class Op>
void describe(Op& op, eutran_measurement_report& s) {
    op.named_field("n_e_utran", "n_eutran", s.n_eutran, 2);
    op.counted_list(
        "measurements", s.measurement_count, s.measurements, [&] { return op.named("n_e_utran") + 1; },
        [&](eutran_measurement& m) { describe(op, m); });
}

template <class Op>
void describe(Op& op, emr_additions_rel_8& s) {
    op.named_field("bitmap_length", "bitmap_length", s.bitmap_length, 7);
    op.counted_list(
        "reporting_quantities", s.reporting_quantity_count, s.reporting_quantities,
        [&] { return op.named("bitmap_length") + 1; },
        [&](optional_reporting_quantity& q) { describe(op, q); });
    op.optional("eutran_report_present", s.eutran_report_present,
                [&] { op.structure("eutran_report", s.eutran_report); });
}

template <class Op>
void describe(Op& op, enhanced_measurement_report& s) {
    op.field("rr_short_pd", s.rr_short_pd, 1);
    op.field("message_type", s.message_type, 5);
    op.field("short_layer_2_header", s.short_layer_2_header, 2);
    op.field("ba_used", s.ba_used, 1);
    op.field("ba_used_3g", s.ba_used_3g, 1);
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

const csn_codec rr_measurement_codecs[] = {
    csn_peer_codec<enhanced_measurement_report, enhanced_measurement_report_failure>(18091,
                                                                                     "ENHANCED MEASUREMENT REPORT"),
    csn_peer_codec<extended_measurement_report, extended_measurement_report_failure>(18088,
                                                                                     "EXTENDED MEASUREMENT REPORT"),
    csn_peer_codec<measurement_report, measurement_report_failure>(18089, "MEASUREMENT REPORT"),
    csn_peer_codec<gprs_suspension_request, gprs_suspension_request_failure>(18098, "GPRS SUSPENSION REQUEST"),
    csn_peer_codec<paging_response, paging_response_failure>(18066, "PAGING RESPONSE"),
};
const csn_codec_group rr_measurement_group = {rr_measurement_codecs,
                                              sizeof(rr_measurement_codecs) / sizeof(rr_measurement_codecs[0])};

}  // namespace ksv::csn
