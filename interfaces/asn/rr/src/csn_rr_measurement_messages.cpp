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
    // One neighbour takes 17 bits (6 + 5 + 6), so the entries of the report don't start on octet
    // boundaries and can only be reached by walking the fields in order.
    op.field("RXLEV-NCELL", s.rxlev_ncell, 6);
    op.field("BCCH-FREQ-NCELL", s.bcch_freq_ncell, 5);
    op.field("BSIC-NCELL", s.bsic_ncell, 6);
}

// The body serves decoding and encoding alike, and the order of the calls is the order on the
// wire. A line moved, added or given another width shifts every later field in both directions.
// The widths after the head add up to 26 bits, and six neighbours of 17 bits bring them to 128,
// the 16 octets of the element.
template <class Op>
void describe(Op& op, measurement_report& s) {
    // Takes care of the skip indicator, protocol discriminator and message type, the three members
    // that the lines below don't name.
    describe_rr_head(op, s);
    op.field("BA-USED", s.ba_used, 1);
    op.field("DTX-USED", s.dtx_used, 1);
    op.field("RXLEV-FULL-SERVING-CELL", s.rxlev_full_serving_cell, 6);
    op.field("3G-BA-USED", s.ba_used_3g, 1);
    op.field("MEAS-VALID", s.meas_valid, 1);
    op.field("RXLEV-SUB-SERVING-CELL", s.rxlev_sub_serving_cell, 6);
    // The bit has to be stepped over even though no member holds it: without this call RXQUAL-FULL
    // and all that follows would be read one bit early.
    op.spare(1);
    op.field("RXQUAL-FULL-SERVING-CELL", s.rxqual_full_serving_cell, 3);
    op.field("RXQUAL-SUB-SERVING-CELL", s.rxqual_sub_serving_cell, 3);
    // Kept as received and not used as a loop bound; the array below has its fixed six entries
    // even when this says fewer.
    op.field("NO-NCELL-M", s.no_ncell_m, 3);
    op.inline_array("Ncell", s.ncell, [&](ncell_report& r) { describe(op, r); });
}

// After the head come 2 flag bits and 21 levels of 6 bits, 2 + 126 = 128 bits, again 16 octets.
// Changing extended_measurement_carriers would therefore change the length of the message as well
// as the result.
template <class Op>
void describe(Op& op, extended_measurement_report& s) {
    describe_rr_head(op, s);
    op.field("SC_USED", s.sc_used, 1);
    op.field("DTX-USED", s.dtx_used, 1);
    // The carriers follow each other with no count and no flag bits; the position in the array is
    // the only thing that tells which carrier a level belongs to.
    op.inline_array("RXLEV Carrier", s.rxlev_carrier, [&](uint8_t& v) { op.field("RXLEV", v, 6); });
}

// --- GPRS Suspension Request -------------------------------------------------------
template <class Op>
void describe(Op& op, gprs_suspension_request& s) {
    describe_rr_head(op, s);
    op.field("TLLI", s.tlli, 32);
    // The digits are listed high half of the octet first, which is why digit 2 comes before digit
    // 1 and MNC digit 3 sits between MCC digits. MCC 001 with the two-digit MNC 01 is 00 F1 10 on
    // the wire: the F is mnc_digit_3, the filler for a missing third digit, and it is stored as
    // 15, not dropped.
    op.field("MCC digit 2", s.mcc_digit_2, 4);
    op.field("MCC digit 1", s.mcc_digit_1, 4);
    op.field("MNC digit 3", s.mnc_digit_3, 4);
    op.field("MCC digit 3", s.mcc_digit_3, 4);
    op.field("MNC digit 2", s.mnc_digit_2, 4);
    op.field("MNC digit 1", s.mnc_digit_1, 4);
    op.field("LAC", s.lac, 16);
    op.field("RAC", s.rac, 8);
    op.field("Suspension cause", s.suspension_cause, 8);
    // An optional element of two octets, an 8-bit tag and an 8-bit value. The lambda describes the
    // value alone, as the tag is handled through the IEI member and the constant of the same name.
    op.tagged_element("SERVICE_SUPPORT_IEI", s.service_support_iei, service_support_iei, 8,
                      [&] { op.field("SERVICE_SUPPORT", s.service_support, 8); });
}

// --- Paging Response ---------------------------------------------------------------
template <class Op>
void describe(Op& op, mobile_station_classmark_2& s) {
    // A plain field here, unlike the length of the mobile identity below: it opens no window, and
    // the three octets described after it are taken whatever its value.
    op.field("length", s.length, 8);
    op.spare(1);
    op.field("Revision level", s.revision_level, 2);
    op.field("ES IND", s.es_ind, 1);
    op.field("A5/1", s.a5_1, 1);
    op.field("RF power capability", s.rf_power_capability, 3);
    op.spare(1);
    op.field("PS capability", s.ps_capability, 1);
    op.field("SS screen indicator", s.ss_screen_indicator, 2);
    op.field("SM capability", s.sm_capability, 1);
    op.field("VBS", s.vbs, 1);
    op.field("VGCS", s.vgcs, 1);
    op.field("FC", s.fc, 1);
    op.field("CM3", s.cm3, 1);
    // This spare bit and the two above keep each group of fields on its octet: CM3 is the top bit
    // of the last octet and A5/2 the lowest.
    op.spare(1);
    op.field("LCSVA CAP", s.lcsva_cap, 1);
    op.field("UCS2", s.ucs2, 1);
    op.field("SoLSA", s.solsa, 1);
    op.field("CMSP", s.cmsp, 1);
    op.field("A5/3", s.a5_3, 1);
    op.field("A5/2", s.a5_2, 1);
}

template <class Op>
void describe(Op& op, mobile_identity& s) {
    // The length sets a window in octets, and the fields inside must fit in it. With length 8 the
    // window is 64 bits: the first octet gives a digit, the odd/even bit and the type, and 56 bits
    // remain, enough for the 14 other digits of a 15-digit identity.
    op.sub_window("length", "length", s.length, 8, csn_window_unit::octets, [&] {
        op.field("Identity digit", s.identity_digit, 4);
        op.field("odd/even", s.odd_even, 1);
        op.field("Type of identity", s.type_of_identity, 3);
        // Takes whatever the window still holds, so it has to stay the last call inside it. The
        // digits remain packed as half octets in wire order; nothing here swaps or separates them.
        op.rest_bits("Identity rest", s.identity_rest.count, s.identity_rest.data);
    });
}

template <class Op>
void describe(Op& op, paging_response& s) {
    describe_rr_head(op, s);
    // Fills the high half of the octet whose low half is the key sequence number; the classmark
    // then starts on an octet boundary.
    op.spare(4);
    op.field("Ciphering Key Sequence Number", s.ciphering_key_sequence_number, 4);
    op.structure("Classmark 2", s.classmark_2);
    op.structure("Mobile Identity", s.identity);
    // Tag and value share one octet, 4 bits each: the octet C3 gives an IEI member of 0xC and
    // parameters of 3.
    op.tagged_element("ADDITIONAL_UPDATE_IEI", s.additional_update_iei, additional_update_iei, 4,
                      [&] { op.field("ADDITIONAL_UPDATE_PARAMETERS", s.additional_update_parameters, 4); });
}

// --- Enhanced Measurement Report -------------------------------------------------------
template <class Op>
void describe(Op& op, emr_serving_cell_data& s) {
    // The fields add up to 23 bits, so with its presence flag the serving cell part takes 24 bits
    // when it is there and 1 bit when it isn't.
    op.field("DTX-USED", s.dtx_used, 1);
    op.field("RXLEV_VAL", s.rxlev_val, 6);
    op.field("RX_QUAL_FULL", s.rx_qual_full, 3);
    op.field("MEAN_BEP", s.mean_bep, 5);
    op.field("CV_BEP", s.cv_bep, 3);
    op.field("NBR_RCVD_BLOCKS", s.nbr_rcvd_blocks, 5);
}

template <class Op>
void describe(Op& op, invalid_bsic_information& s) {
    // The same widths as in ncell_report but in another order, frequency first and level last, so
    // the two descriptions can't be exchanged.
    op.field("BCCH-FREQ-NCELL", s.bcch_freq_ncell, 5);
    op.field("BSIC", s.bsic, 6);
    op.field("RXLEV-NCELL", s.rxlev_ncell, 6);
}

template <class Op>
void describe(Op& op, optional_reporting_quantity& s) {
    // An entry costs 1 bit when absent and 7 when present. The absent ones still count as entries,
    // since the position in the bitmap identifies what a quantity belongs to.
    op.optional("present", s.present, [&] { op.field("REPORTING_QUANTITY", s.reporting_quantity, 6); });
}

template <class Op>
void describe(Op& op, e_utran_measurement& s) {
    op.field("E_UTRAN_FREQUENCY_INDEX", s.e_utran_frequency_index, 3);
    op.field("CELL_IDENTITY", s.cell_identity, 9);
    op.field("REPORTING_QUANTITY", s.reporting_quantity, 6);
}

template <class Op>
void describe(Op& op, e_utran_measurement_report& s) {
    // The value is recorded under the name "n_e_utran" so that the list below can ask for it. The
    // field must come before the list, and both strings must be the same.
    op.named_field("n_e_utran", "N_E_UTRAN", s.n_e_utran, 2);
    // The wire holds the count less one: N_E_UTRAN 0 means one measurement and 3 means four, so an
    // empty list can't be expressed. At 18 bits each, four measurements take 72 bits.
    op.counted_list(
        "Measurements", s.measurement_count, s.measurements, [&] { return op.named("n_e_utran") + 1; },
        [&](e_utran_measurement& m) { describe(op, m); });
}

template <class Op>
void describe(Op& op, emr_additions_rel_8& s) {
    op.named_field("bitmap_length", "BITMAP_LENGTH", s.bitmap_length, 7);
    // Also a count less one, from 1 to 128 entries. BITMAP_LENGTH 2 followed by 0, 1 and six bits,
    // 0 makes three entries in 9 bits, of which only the second has a quantity.
    op.counted_list(
        "Reporting Quantities", s.reporting_quantity_count, s.reporting_quantities,
        [&] { return op.named("bitmap_length") + 1; },
        [&](optional_reporting_quantity& q) { describe(op, q); });
    op.optional("E_UTRAN_REPORT_PRESENT", s.e_utran_report_present,
                [&] { op.structure("E-UTRAN Report", s.e_utran_report); });
}

template <class Op>
void describe(Op& op, enhanced_measurement_report& s) {
    // The short header packs discriminator, type and layer 2 header into one octet (1 + 5 + 2
    // bits), so describe_rr_head isn't used for this message.
    op.field("RR_SHORT_PD", s.rr_short_pd, 1);
    op.field("MESSAGE_TYPE", s.message_type, 5);
    op.field("SHORT_LAYER_2_HEADER", s.short_layer_2_header, 2);
    op.field("BA-USED", s.ba_used, 1);
    op.field("3G-BA-USED", s.ba_used_3g, 1);
    op.field("BSIC_SEEN", s.bsic_seen, 1);
    op.field("SCALE", s.scale, 1);
    op.optional("SERVING_CELL_PRESENT", s.serving_cell_present,
                [&] { op.structure("Serving Cell", s.serving_cell); });
    // A 1 bit announces each entry and a 0 bit ends the list. Two entries take 2 x (1 + 17) + 1 =
    // 37 bits, an empty list the single 0.
    op.list("Invalid BSIC", s.invalid_bsic_count, s.invalid_bsic,
            [&](invalid_bsic_information& i) { describe(op, i); });
    op.optional("BITMAP_PRESENT", s.bitmap_present, [&] {
        uint32_t bits_left = 1;  // the result has no room for this flag word
        op.repeat_to_end("Bitmap", bits_left, s.bitmap.count, s.bitmap.items,
                         [&](optional_reporting_quantity& q) { describe(op, q); });
    });
    // The bitmap entries take the rest of the message: later additions
    // follow only a message without them.
    if (s.bitmap_present == 0)
        op.lh_choice("ADDITIONS_REL_8", s.additions_rel_8, [&] { op.structure("Rel 8", s.rel_8); });
    // Has to remain the last call: what is left of the message at this point is treated as
    // padding, not as content.
    op.padding();
}

// --- Measurement Information ---------------------------------------------------------
template <class Op>
void describe(Op& op, rtd6_list& s) {
    // The last argument is the bit that announces an entry. It is 0 here, the reverse of the lists
    // that leave it out, so a 1 ends the list. Two RTDs are 0, six bits, 0, six bits, 1, 15 bits
    // in all, and an empty list is a lone 1.
    op.list("RTD", s.rtd_count, s.rtd, [&](uint8_t& v) { op.field("RTD", v, 6); }, 0);
}

template <class Op>
void describe(Op& op, rtd12_list& s) {
    op.list("RTD", s.rtd_count, s.rtd, [&](uint16_t& v) { op.field("RTD", v, 12); }, 0);
}

// One body for the 6-bit and 12-bit descriptions, which have the same member names and differ only
// in the list type. The describe call in the lambda picks the overload for rtd6_list or rtd12_list
// from the type of the element, so the width of an RTD is decided there.
template <class Op, class D>
void describe_rtd(Op& op, D& s) {
    op.optional("BA_INDEX_START_RTD_PRESENT", s.ba_index_start_rtd_present,
                [&] { op.field("BA_INDEX_START_RTD", s.ba_index_start_rtd, 5); });
    // The first frequency has no announcing bit in front of it, as it is there whenever the
    // description is.
    op.structure("RTD Struct", s.first);
    // Two terminators meet here: each inner list ends with its own 1, then this outer list needs a
    // 0 for another frequency or a 1 to stop. With three frequencies the order is first, 0,
    // second, 0, third, 1.
    op.list("More", s.more_count, s.more, [&](auto& l) { describe(op, l); }, 0);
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
    // The two flags are independent, so a message may carry both forms, one, or neither.
    op.optional("RTD6_PRESENT", s.rtd6_present, [&] { op.structure("Rtd6", s.rtd6); });
    op.optional("RTD12_PRESENT", s.rtd12_present, [&] { op.structure("Rtd12", s.rtd12); });
}

template <class Op>
void describe(Op& op, bsic_description& s) {
    op.optional("BA_INDEX_START_BSIC_PRESENT", s.ba_index_start_bsic_present,
                [&] { op.field("BA_INDEX_START_BSIC", s.ba_index_start_bsic, 5); });
    // The first BSIC stands outside the counted list, so a description holds one more BSIC than
    // remaining_count says.
    op.field("BSIC", s.bsic, 6);
    op.named_field("number_remaining_bsic", "NUMBER_REMAINING_BSIC", s.number_remaining_bsic, 7);
    // The count is used as it stands, without the + 1 of the E-UTRAN lists above.
    // NUMBER_REMAINING_BSIC 3 gives three pairs in 21 bits, and 0 gives an empty list.
    op.counted_list(
        "Remaining", s.remaining_count, s.remaining, [&] { return op.named("number_remaining_bsic"); },
        [&](remaining_bsic& r) {
            op.field("FREQUENCY_SCROLLING", r.frequency_scrolling, 1);
            op.field("BSIC", r.bsic, 6);
        });
}

template <class Op>
void describe(Op& op, mi_neighbour_cell_description_3g& s) {
    op.optional("3G_WAIT_PRESENT", s.wait_3g_present, [&] { op.field("3G_WAIT", s.wait_3g, 3); });
    // Stands for the index starts and the FDD and TDD descriptions, members that this function
    // doesn't name itself. The call has to stay between the 3G_WAIT and CDMA2000 options to keep
    // the wire order.
    describe_3g_neighbour_head(op, s);
    op.optional("CDMA2000_PRESENT", s.cdma2000_present, [&] { op.structure("CDMA2000 Description", s.cdma2000); });
}

template <class Op>
void describe(Op& op, mi_measurement_parameters_3g& s) {
    op.field("QSEARCH_C", s.qsearch_c, 4);
    op.field("IGNORE", s.ignore, 1);
    op.field("FDD_REP_QUANT", s.fdd_rep_quant, 1);
    // From here on each part has its own flag, and none depends on another: an offset may be there
    // without the multirat field before it. With all six absent the structure is 12 bits, 6 of
    // fields and 6 of flags.
    op.optional("FDD_MULTIRAT_REPORTING_PRESENT", s.fdd_multirat_reporting_present,
                [&] { op.field("FDD_MULTIRAT_REPORTING", s.fdd_multirat_reporting, 2); });
    op.optional("FDD_OFFSET_PRESENT", s.fdd_offset_present, [&] { op.structure("FDD Offset", s.fdd_offset); });
    op.optional("TDD_MULTIRAT_REPORTING_PRESENT", s.tdd_multirat_reporting_present,
                [&] { op.field("TDD_MULTIRAT_REPORTING", s.tdd_multirat_reporting, 2); });
    op.optional("TDD_OFFSET_PRESENT", s.tdd_offset_present, [&] { op.structure("TDD Offset", s.tdd_offset); });
    op.optional("CDMA2000_MULTIRAT_REPORTING_PRESENT", s.cdma2000_multirat_reporting_present,
                [&] { op.field("CDMA2000_MULTIRAT_REPORTING", s.cdma2000_multirat_reporting, 2); });
    op.optional("CDMA2000_OFFSET_PRESENT", s.cdma2000_offset_present,
                [&] { op.structure("CDMA2000 Offset", s.cdma2000_offset); });
}

template <class Op>
void describe(Op& op, repeated_utran_measurement_control& s) {
    // The indexes form a group that shares the one control bit after it. Indexes 3 and 7 with
    // control 1 are 1 00011, 1 00111, 0, 1, which makes 14 bits.
    op.list("UTRAN Frequency Index", s.frequency_index_count, s.utran_frequency_index,
            [&](uint8_t& i) { op.field("UTRAN_FREQUENCY_INDEX", i, 5); });
    op.field("MEASUREMENT_CONTROL_UTRAN", s.measurement_control_utran, 1);
}

template <class Op>
void describe(Op& op, utran_measurement_control& s) {
    op.optional("DEFAULT_PRESENT", s.default_present,
                [&] { op.field("DEFAULT_MEASUREMENT_CONTROL_UTRAN", s.default_measurement_control_utran, 1); });
    // A list whose entries contain lists: the 0 that ends the indexes of an entry is followed by
    // its control bit, and only then comes the flag that says whether another entry follows.
    op.list("Repeated", s.repeated_count, s.repeated,
            [&](repeated_utran_measurement_control& r) { describe(op, r); });
}

template <class Op>
void describe(Op& op, supplementary_parameters_3g& s) {
    op.field("UTRAN_START", s.utran_start, 1);
    op.field("UTRAN_STOP", s.utran_stop, 1);
    op.optional("MEASUREMENT_CONTROL_PRESENT", s.measurement_control_present,
                [&] { op.structure("Measurement Control", s.measurement_control); });
}

template <class Op>
void describe(Op& op, repeated_e_utran_measurement_control& s) {
    // Built like the UTRAN group, but an index has 3 bits here instead of 5, so each costs 4 bits
    // with its flag.
    op.list("E-UTRAN Frequency Index", s.frequency_index_count, s.e_utran_frequency_index,
            [&](uint8_t& i) { op.field("E_UTRAN_FREQUENCY_INDEX", i, 3); });
    op.field("MEASUREMENT_CONTROL_E_UTRAN", s.measurement_control_e_utran, 1);
}

template <class Op>
void describe(Op& op, e_utran_measurement_control& s) {
    op.optional("DEFAULT_PRESENT", s.default_present,
                [&] { op.field("DEFAULT_MEASUREMENT_CONTROL_E_UTRAN", s.default_measurement_control_e_utran, 1); });
    op.list("Repeated", s.repeated_count, s.repeated,
            [&](repeated_e_utran_measurement_control& r) { describe(op, r); });
}

template <class Op>
void describe(Op& op, e_utran_measurement_report_offset& s) {
    op.field("MEASUREMENT_REPORT_OFFSET", s.measurement_report_offset, 6);
    // The flag and the value go together: when the flag is 0 no bits follow for the threshold, and
    // the next bit is already the flag of the reporting offset.
    op.optional("REPORTING_THRESHOLD_2_PRESENT", s.reporting_threshold_2_present,
                [&] { op.field("REPORTING_THRESHOLD_2", s.reporting_threshold_2, 6); });
    op.optional("REPORTING_OFFSET_PRESENT", s.reporting_offset_present,
                [&] { op.field("REPORTING_OFFSET", s.reporting_offset, 3); });
}

template <class Op>
void describe(Op& op, e_utran_reporting_6_bit& s) {
    op.optional("FDD_PRESENT", s.fdd_present, [&] { op.structure("FDD", s.fdd); });
    op.optional("TDD_PRESENT", s.tdd_present, [&] { op.structure("TDD", s.tdd); });
}

template <class Op>
void describe(Op& op, e_utran_reporting_3_bit& s) {
    op.optional("FDD_PRESENT", s.fdd_present, [&] { op.structure("FDD", s.fdd); });
    op.optional("TDD_PRESENT", s.tdd_present, [&] { op.structure("TDD", s.tdd); });
    // Follows both options and has no flag of its own, so it is on the wire even when neither FDD
    // nor TDD is present. The 6-bit form has no such bit.
    op.field("REPORTING_GRANULARITY", s.reporting_granularity, 1);
}

template <class Op>
void describe(Op& op, e_utran_measurement_parameters& s) {
    op.field("QSEARCH_C_E_UTRAN", s.qsearch_c_e_utran, 4);
    op.field("E_UTRAN_REP_QUANT", s.e_utran_rep_quant, 1);
    op.field("E_UTRAN_MULTIRAT_REPORTING", s.e_utran_multirat_reporting, 2);
    // One bit selects the form, and its index is stored in s.reporting. The two forms share the
    // storage of a union, so s.reporting must be consulted before reading thresholds, and set to
    // match the filled member before encoding.
    op.choice("REPORTING", s.reporting, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("Six Bit", s.thresholds.six_bit);
        else op.structure("Three Bit", s.thresholds.three_bit);
    });
}

template <class Op>
void describe(Op& op, mi_e_utran_neighbour_cells& s) {
    op.field("EARFCN", s.earfcn, 16);
    // The first EARFCN above needs no flag; each further one is announced by a 1. Two EARFCNs
    // without a bandwidth take 16 + 17 + 1 + 1 = 35 bits, the last two being the end of the list
    // and the bandwidth flag. The bandwidth applies to the whole entry, not to a single EARFCN.
    op.list("More EARFCNs", s.more_count, s.more_earfcns, [&](uint16_t& e) { op.field("EARFCN", e, 16); });
    op.optional("MEASUREMENT_BANDWIDTH_PRESENT", s.measurement_bandwidth_present,
                [&] { op.field("MEASUREMENT_BANDWIDTH", s.measurement_bandwidth, 3); });
}

template <class Op>
void describe(Op& op, mi_e_utran_parameters& s) {
    op.field("E_UTRAN_START", s.e_utran_start, 1);
    op.field("E_UTRAN_STOP", s.e_utran_stop, 1);
    op.optional("MEASUREMENT_PARAMETERS_PRESENT", s.measurement_parameters_present,
                [&] { op.structure("Measurement Parameters", s.measurement_parameters); });
    // Two lists stand back to back, each with its own terminator, so a message with neither kind
    // of cell still spends two 0 bits here.
    op.list("Repeated E-UTRAN Neighbour Cells", s.neighbour_cell_count, s.neighbour_cells,
            [&](mi_e_utran_neighbour_cells& c) { describe(op, c); });
    op.list("Repeated E-UTRAN Not Allowed Cells", s.not_allowed_count, s.not_allowed_cells,
            [&](e_utran_not_allowed_cells& c) { describe(op, c); });
    op.optional("MEASUREMENT_CONTROL_PRESENT", s.measurement_control_present,
                [&] { op.structure("Measurement Control", s.measurement_control); });
}

template <class Op>
void describe(Op& op, mi_additions_rel_8& s) {
    op.optional("SUPPLEMENTARY_3G_PRESENT", s.supplementary_3g_present,
                [&] { op.structure("Supplementary 3G", s.supplementary_3g); });
    op.optional("E_UTRAN_PARAMETERS_PRESENT", s.e_utran_parameters_present,
                [&] { op.structure("E-UTRAN Parameters", s.e_utran_parameters); });
    // Presence and content are separate: a flag of 1 directly followed by the end of the list
    // gives e_utran_csg_present 1 with a count of 0, which encodes differently from an absent
    // part.
    op.optional("E_UTRAN_CSG_PRESENT", s.e_utran_csg_present, [&] {
        op.list("CSG PCI Splits", s.csg_pci_split_count, s.csg_pci_splits, [&](csg_pci_split& c) { describe(op, c); });
    });
    // The bits are kept without being interpreted. Because they reach to the end, this must be the
    // last thing described in the message, and nothing remains for the padding call of
    // measurement_information.
    op.lh_choice("ADDITIONS_REL_9", s.additions_rel_9,
                 [&] { op.rest_bits("REL_9", s.rel_9.count, s.rel_9.data); });
}

template <class Op>
void describe(Op& op, mi_band_reporting& s) {
    // The flag lives inside the structure, so the two bands can be described by plain structure
    // calls, each costing at least its one flag bit.
    op.optional("present", s.present, [&] { op.structure("Reporting", s.reporting); });
}

template <class Op>
void describe(Op& op, mi_additions_rel_7& s) {
    op.structure("700", s.band_700);
    op.structure("810", s.band_810);
    // rel_8 is a pointer, hence op.referenced instead of op.structure. It is meaningful only when
    // additions_rel_8 says that the additions are there, so check that member before following it.
    op.lh_choice("ADDITIONS_REL_8", s.additions_rel_8, [&] {
        op.referenced("Rel 8", s.rel_8, [&](mi_additions_rel_8& r) { describe(op, r); });
    });
}

template <class Op>
void describe(Op& op, mi_additions_rel_5& s) {
    op.optional("ADDITIONAL_2_PRESENT", s.additional_2_present,
                [&] { op.structure("3G Additional Measurement Parameters 2", s.additional_2); });
    // Rel-7 additions are nested in the Rel-5 ones, not placed beside them, and Rel-8 and Rel-9
    // follow the same pattern one level further in.
    op.lh_choice("ADDITIONS_REL_7", s.additions_rel_7, [&] { op.structure("Rel 7", s.rel_7); });
}

template <class Op>
void describe(Op& op, measurement_information& s) {
    // The header octet, 15 bits of fixed fields and the RTD flag fill exactly three octets. After
    // that flag the position of each part depends on which parts before it are present.
    op.field("RR_SHORT_PD", s.rr_short_pd, 1);
    op.field("MESSAGE_TYPE", s.message_type, 5);
    op.field("SHORT_LAYER_2_HEADER", s.short_layer_2_header, 2);
    op.field("BA_IND", s.ba_ind, 1);
    op.field("3G_BA_IND", s.ba_ind_3g, 1);
    op.field("MP_CHANGE_MARK", s.mp_change_mark, 1);
    op.field("MI_INDEX", s.mi_index, 4);
    op.field("MI_COUNT", s.mi_count, 4);
    op.field("PWRC", s.pwrc, 1);
    op.field("REPORT_TYPE", s.report_type, 1);
    op.field("REPORTING_RATE", s.reporting_rate, 1);
    op.field("INVALID_BSIC_REPORTING", s.invalid_bsic_reporting, 1);
    op.optional("RTD_PRESENT", s.rtd_present, [&] { op.structure("Real Time Difference", s.rtd); });
    op.optional("BSIC_PRESENT", s.bsic_present, [&] { op.structure("BSIC Description", s.bsic); });
    op.optional("REPORT_PRIORITY_PRESENT", s.report_priority_present,
                [&] { op.structure("Report Priority", s.report_priority); });
    op.optional("MEASUREMENT_PARAMETERS_PRESENT", s.measurement_parameters_present,
                [&] { op.structure("Measurement Parameters", s.measurement_parameters); });
    // The result has a member for the length but none for the contents, so of an extension only
    // its size can be seen afterwards.
    op.optional("EXTENSION_PRESENT", s.extension_present,
                [&] { op.extension_skip("EXTENSION_LENGTH", s.extension_length, 8); });
    op.optional("NEIGHBOUR_CELLS_3G_PRESENT", s.neighbour_cells_3g_present,
                [&] { op.structure("3G Neighbour Cells", s.neighbour_cells_3g); });
    op.optional("MEASUREMENT_PARAMETERS_3G_PRESENT", s.measurement_parameters_3g_present,
                [&] { op.structure("3G Measurement Parameters", s.measurement_parameters_3g); });
    // L and H are read against the padding pattern 2B (00101011): a bit equal to the pattern is L,
    // an inverted one H. A message that ends early, or continues with padding, therefore reads as
    // having no additions. To carry Rel-8 additions a message needs an H here, another for Rel-7
    // and a third for Rel-8, as each level contains the next.
    op.lh_choice("ADDITIONS_REL_5", s.additions_rel_5, [&] { op.structure("Rel 5", s.rel_5); });
    op.padding();
}

// Each entry ties a result type and its failure code to a number and a name; naming the type here
// is what brings its describe overloads into use. The entries aren't sorted by number. The
// measurement information entry alone passes a size explicitly, so growth of that structure has to
// be checked against measurement_information_size.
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
// The count is computed from the array, so an added codec is included without another edit.
const csn_codec_group rr_measurement_group = {rr_measurement_codecs,
                                              sizeof(rr_measurement_codecs) / sizeof(rr_measurement_codecs[0])};

}  // namespace ksv::csn
