// The messages from the mobile checked field by field against Wireshark as
// a black-box peer: DTAP for those with the long RR header, the SACCH
// dissector for the short-header Enhanced Measurement Report. For every
// field name we map, tshark's values in its order must be ours. Skipped
// when tshark is not installed.
#include <cstdio>
#include <set>
#include <sstream>

#include "interfaces/asn/rr/src/csn_rr_measurement_messages.h"
#include "tests/csn/meas_information_fixture.h"
#include "tests/csn/csn_test_support.h"
#include "tests/support/tshark_dtap.h"
#include "tests/support/tshark_pdml.h"

namespace {

using namespace ksv::csn;
using csn_test::from_hex;
using fields = std::vector<std::pair<std::string, uint32_t>>;

// tshark's numeric fields per frame, in order, from its PDML.
std::vector<fields> tshark_fields(const std::string& dissector, const std::vector<std::string>& frames) {
    // Each frame gets its own entry even when none of its fields turns out numeric, so entry i
    // here stays frame i when check() pairs the two sides by index.
    std::vector<fields> out;
    for (const auto& frame : ksv::test_support::tshark_pdml(dissector, frames)) {
        out.emplace_back();
        for (const auto& f : frame.fields) {
            char* end = nullptr;
            // Base 0 lets strtoul follow the prefix of the text, so "0x1f" and "31" both give 31.
            // A leading zero without x would be read as octal.
            const unsigned long v = std::strtoul(f.show.c_str(), &end, 0);
            // Text that is not a number to its very end is dropped: for "True" the parse stops at
            // the first letter and *end is 'T'. The empty string needs its own test, since there
            // end already points at the terminating zero and the field would pass as the value 0.
            if (f.show.empty() || end == nullptr || *end != '\0') continue;
            out.back().emplace_back(f.name, uint32_t(v));
        }
    }
    return out;
}

// The fields of ours whose names tshark shows, in tshark's order.
fields only(const fields& theirs, const fields& ours) {
    // A set is enough, because ours repeats a name for each neighbour cell or carrier and the only
    // question here is whether we map that name at all.
    std::set<std::string> names;
    for (const auto& f : ours) names.insert(f.first);
    fields kept;
    // Values and repeats are tshark's own. If it shows a mapped name once more or once less than
    // we do, the lists differ and the comparison in check() fails, while names we do not map are
    // ignored.
    for (const auto& f : theirs)
        if (names.count(f.first) != 0) kept.push_back(f);
    return kept;
}

// One name=value pair per line, so that a failed string comparison in check() shows which field
// differs and where in the order it stands.
std::string show(const fields& f) {
    std::string s;
    for (const auto& [name, v] : f) s += name + "=" + std::to_string(v) + "\n";
    return s;
}

// Adds the header in tshark's order, the protocol discriminator before the skip indicator,
// although the skip indicator is the upper half of the octet. A first octet of 06 gives
// discriminator 6 and skip indicator 0. Note that the parameters come the other way round.
void rr_head(fields& f, uint8_t skip, uint8_t pd, uint8_t type) {
    f.insert(f.end(), {{"gsm_a.L3_protocol_discriminator", pd}, {"gsm_a.skip.ind", skip},
                       {"gsm_a.dtap.msg_rr_type", type}});
}

// A decoded result of one of our ids.
struct result_view {
    // The id is the only hint to the type behind the pointer. as<T>() casts without a check, so id
    // and result have to come from the same codec.
    uint16_t id;
    // Borrowed: check() creates the result and releases it after ours() has copied the values out.
    const void* result;
    template <class T>
    const T& as() const {
        return *static_cast<const T*>(result);
    }
};

// Flattens a decoded result into name and value pairs. The order of the inserts is part of the
// test, because check() compares the lists position by position; a new field has to go where
// tshark shows it. An id without a case yields an empty list, which check() rejects.
fields ours(const result_view& d) {
    fields f;
    switch (d.id) {
    // The loop over the neighbours has two bounds: the received count decides how many reports are
    // listed, and measurement_report_ncells keeps the index inside the array should the count be
    // larger.
    case 18089: {
        const auto& m = d.as<measurement_report>();
        rr_head(f, m.skip_indicator, m.protocol_discriminator, m.message_type);
        f.insert(f.end(), {{"gsm_a.rr.ba_used", m.ba_used},
                           {"gsm_a.rr.dtx_used", m.dtx_used},
                           {"gsm_a.rr.rxlev_full_serv_cell", m.rxlev_full_serving_cell},
                           {"gsm_a.rr.3g_ba_used", m.ba_used_3g},
                           {"gsm_a.rr.meas_valid", m.meas_valid},
                           {"gsm_a.rr.rxlev_sub_serv_cell", m.rxlev_sub_serving_cell},
                           {"gsm_a.rr.rxqual_full_serv_cell", m.rxqual_full_serving_cell},
                           {"gsm_a.rr.rxqual_sub_serv_cell", m.rxqual_sub_serving_cell},
                           {"gsm_a.rr.no_ncell_m", m.no_ncell_m}});
        // tshark shows the reports that NO-NCELL-M counts.
        for (uint32_t i = 0; i < m.no_ncell_m && i < measurement_report_ncells; ++i)
            f.insert(f.end(), {{"gsm_a.rr.rxlev_ncell", m.ncell[i].rxlev_ncell},
                               {"gsm_a.rr.bcch_freq_ncell", m.ncell[i].bcch_freq_ncell},
                               {"gsm_a.rr.bsic_ncell", m.ncell[i].bsic_ncell}});
        break;
    }
    case 18088: {
        const auto& m = d.as<extended_measurement_report>();
        rr_head(f, m.skip_indicator, m.protocol_discriminator, m.message_type);
        f.emplace_back("gsm_a.rr.seq_code", m.sc_used);  // tshark's name for SC USED
        f.emplace_back("gsm_a.rr.dtx_used", m.dtx_used);
        // There is no count to follow here; every element of the array is listed under the same
        // name, in carrier order.
        for (uint8_t v : m.rxlev_carrier) f.emplace_back("gsm_a.rr.rxlev_carrier", v);
        break;
    }
    case 18098: {
        const auto& m = d.as<gprs_suspension_request>();
        rr_head(f, m.skip_indicator, m.protocol_discriminator, m.message_type);
        // The third MNC digit is 0xF when the network code has only two digits, and it must then
        // not enter the sum. For the test octets 02 f8 10 the digits are 0 and 1 with the filler
        // F, so the MNC is 10 * 0 + 1 = 1; a three-digit code weighs its digits 100, 10 and 1.
        const uint32_t mnc = m.mnc_digit_3 == 0xF ? 10u * m.mnc_digit_1 + m.mnc_digit_2
                                                  : 100u * m.mnc_digit_1 + 10u * m.mnc_digit_2 + m.mnc_digit_3;
        // The MCC always has three digits: the same octets 02 f8 10 carry 2, 0 and 8, which makes
        // 208. Both codes are compared as plain numbers, so leading zeros are lost on either side.
        f.insert(f.end(), {{"gsm_a.rr.tlli", m.tlli},
                           {"e212.rai.mcc", 100u * m.mcc_digit_1 + 10u * m.mcc_digit_2 + m.mcc_digit_3},
                           {"e212.rai.mnc", mnc},
                           {"gsm_a.lac", m.lac},
                           {"gsm_a.gm.gmm.rac", m.rac},
                           {"gsm_a.rr.suspension_cause", m.suspension_cause}});
        break;
    }
    case 18066: {
        const auto& m = d.as<paging_response>();
        rr_head(f, m.skip_indicator, m.protocol_discriminator, m.message_type);
        const auto& c = m.classmark_2;
        // The mask keeps the low three bits of the key sequence number. The name gsm_a.len appears
        // twice in this list, first for the classmark and last for the mobile identity, so the
        // position tells the two lengths apart.
        f.insert(f.end(), {{"gsm_a.rr.ciphering_key_seq_num", m.ciphering_key_sequence_number & 7u},
                           {"gsm_a.len", c.length},
                           {"gsm_a.MSC_rev", c.revision_level},
                           {"gsm_a.ES_IND", c.es_ind},
                           {"gsm_a.A5_1_algorithm_sup", c.a5_1},
                           {"gsm_a.RF_power_capability", c.rf_power_capability},
                           {"gsm_a.ps_sup_cap", c.ps_capability},
                           {"gsm_a.SS_screening_indicator", c.ss_screen_indicator},
                           {"gsm_a.SM_cap", c.sm_capability},
                           {"gsm_a.VBS_notification_rec", c.vbs},
                           {"gsm_a.VGCS_notification_rec", c.vgcs},
                           {"gsm_a.FC_frequency_cap", c.fc},
                           {"gsm_a.CM3", c.cm3},
                           {"gsm_a.LCS_VA_cap", c.lcsva_cap},
                           {"gsm_a.UCS2_treatment", c.ucs2},
                           {"gsm_a.SoLSA", c.solsa},
                           {"gsm_a.CMSP", c.cmsp},
                           {"gsm_a.A5_3_algorithm_sup", c.a5_3},
                           {"gsm_a.A5_2_algorithm_sup", c.a5_2},
                           {"gsm_a.len", m.identity.length}});
        const auto& id = m.identity;
        // Type 4 is a TMSI. Its first octet is f4 in the test messages, that is digit 0xF, even,
        // type 4, and tshark names that filler digit gsm_a.unused and not as an identity digit.
        if (id.type_of_identity == 4) {
            f.emplace_back("gsm_a.unused", id.identity_digit);
            f.emplace_back("gsm_a.oddevenind", id.odd_even);
            f.emplace_back("gsm_a.ie.mobileid.type", id.type_of_identity);
            // The octets after the first are joined with the most significant first: 31 29 49 c4
            // becomes 0x312949c4. The count is in bits, hence the division by 8, and a shorter
            // identity simply adds fewer octets.
            uint32_t tmsi = 0;
            for (uint32_t i = 0; i < 4 && i < id.identity_rest.count / 8u; ++i)
                tmsi = (tmsi << 8) | id.identity_rest.data[i];
            f.emplace_back("3gpp.tmsi", tmsi);
        } else {
            // For the other identity types only the first octet is compared. The test octet 99
            // splits into digit 9, odd count and type 1; the remaining digits are not mapped.
            f.emplace_back("gsm_a.id_dig_1", id.identity_digit);
            f.emplace_back("gsm_a.oddevenind", id.odd_even);
            f.emplace_back("gsm_a.ie.mobileid.type", id.type_of_identity);
        }
        break;
    }
    case 18091: {
        const auto& m = d.as<enhanced_measurement_report>();
        f.insert(f.end(), {{"gsm_a.rr.short_pd", m.rr_short_pd},
                           {"gsm_a.rr.short_pd_type", m.message_type},
                           {"gsm_a.rr.short_l2_header", m.short_layer_2_header},
                           {"gsm_a.rr.ba_used", m.ba_used},
                           {"gsm_a.rr.3g_ba_used", m.ba_used_3g},
                           {"gsm_a.rr.bsic_seen", m.bsic_seen},
                           {"gsm_a.rr.scale", m.scale},
                           {"gsm_a.rr.serving_cell_data", m.serving_cell_present}});
        // The members of the serving cell mean something only when the presence flag is 1, and
        // tshark shows no such fields otherwise.
        if (m.serving_cell_present == 1) {
            const auto& s = m.serving_cell;
            f.insert(f.end(), {{"gsm_a.rr.dtx_used", s.dtx_used},
                               {"gsm_a.rr.rxlev_full_serv_cell", s.rxlev_val},
                               {"gsm_a.rr.rxqual_full_serv_cell", s.rx_qual_full},
                               {"gsm_a.rr.mean_bep_gmsk", s.mean_bep},
                               {"gsm_a.rr.cv_bep", s.cv_bep},
                               {"gsm_a.rr.nbr_rcvd_blocks", s.nbr_rcvd_blocks}});
        }
        // This is a repeated structure on the air: a marker 1 stands before each entry and a 0
        // ends the list. The two entries of enhanced_report() therefore give the markers 1, 1, 0,
        // and an empty list gives the single 0 added after the loop.
        for (uint32_t i = 0; i < m.invalid_bsic_count; ++i)
            f.insert(f.end(), {{"gsm_a.rr.repeated_invalid_bsic_information", 1},
                               {"gsm_a.rr.bcch_freq_ncell", m.invalid_bsic[i].bcch_freq_ncell},
                               {"gsm_a.rr.bsic_ncell", m.invalid_bsic[i].bsic},
                               {"gsm_a.rr.rxlev_ncell", m.invalid_bsic[i].rxlev_ncell}});
        f.emplace_back("gsm_a.rr.repeated_invalid_bsic_information", 0);
        // The additions member is a choice index and not a flag: 2 selects the alternative in
        // which rel_8 is filled, as enhanced_report() sets it.
        if (m.additions_rel_8 == 2) {
            f.emplace_back("gsm_a.rr.emr_bitmap_len", m.rel_8.bitmap_length);
            // Only present entries have a value to show. The four entries of enhanced_report()
            // give 20, 63 and 0: the second is skipped, while the last stays because its flag is 1
            // even though its value is 0.
            for (uint32_t i = 0; i < m.rel_8.reporting_quantity_count; ++i)
                if (m.rel_8.reporting_quantities[i].present == 1)
                    f.emplace_back("gsm_a.rr.reporting_quantity",
                                   m.rel_8.reporting_quantities[i].reporting_quantity);
            if (m.rel_8.e_utran_report_present == 1) {
                const auto& e = m.rel_8.e_utran_report;
                f.emplace_back("gsm_a.rr.eutran_mr_n_eutran", e.n_e_utran);
                // The loop runs on the decoded count and not on the coded field n_e_utran, which
                // differ: enhanced_report() has 1 in the field and two measurements in the list.
                for (uint32_t i = 0; i < e.measurement_count; ++i)
                    f.insert(f.end(), {{"gsm_a.rr.eutran_mr_freq_idx", e.measurements[i].e_utran_frequency_index},
                                       {"gsm_a.rr.eutran_mr_cell_id", e.measurements[i].cell_identity},
                                       {"gsm_a.rr.eutran_mr_rpt_quantity", e.measurements[i].reporting_quantity}});
            }
        }
        break;
    }
    case 18090: {
        // The values tshark shows; its presence markers come in an order of
        // its own and are left out.
        const auto& m = d.as<measurement_information>();
        f.insert(f.end(), {{"gsm_a.rr.short_pd", m.rr_short_pd},
                           {"gsm_a.rr.short_pd_type", m.message_type},
                           {"gsm_a.rr.short_l2_header", m.short_layer_2_header},
                           {"gsm_a.rr.ba_ind", m.ba_ind},
                           {"gsm_a.rr.3g_ba_ind", m.ba_ind_3g},
                           {"gsm_a.rr.mp_change_mark", m.mp_change_mark},
                           {"gsm_a.rr.mi_index", m.mi_index},
                           {"gsm_a.rr.mi_count", m.mi_count},
                           {"gsm_a.rr.pwrc", m.pwrc},
                           {"gsm_a.rr.gsm_report_type", m.report_type},
                           {"gsm_a.rr.reporting_rate", m.reporting_rate},
                           {"gsm_a.rr.invalid_bsic_reporting", m.invalid_bsic_reporting}});
        // Both flags are needed, the outer one for the RTD part as a whole and the inner one for
        // its 6-bit description.
        if (m.rtd_present == 1 && m.rtd.rtd6_present == 1) {
            const rtd6_description& r = m.rtd.rtd6;
            if (r.ba_index_start_rtd_present == 1) f.emplace_back("gsm_a.rr.ba_index_start_rtd", r.ba_index_start_rtd);
            // tshark uses one name for the indexes of the first list and of the further ones, so
            // they are flattened into a single run, the first list leading.
            for (uint32_t i = 0; i < r.first.rtd_count; ++i) f.emplace_back("gsm_a.rr.rtd_index", r.first.rtd[i]);
            for (uint32_t j = 0; j < r.more_count; ++j)
                for (uint32_t i = 0; i < r.more[j].rtd_count; ++i)
                    f.emplace_back("gsm_a.rr.rtd_index", r.more[j].rtd[i]);
        }
        if (m.bsic_present == 1) {
            f.emplace_back("gsm_a.rr.bsic", m.bsic.bsic);
            f.emplace_back("gsm_a.rr.number_remaining_bsic", m.bsic.number_remaining_bsic);
            // Each remaining BSIC is preceded by its frequency scrolling bit. The first BSIC above
            // has none, which is why it stands outside the loop.
            for (uint32_t i = 0; i < m.bsic.remaining_count; ++i) {
                f.emplace_back("gsm_a.rr.frequency_scrolling", m.bsic.remaining[i].frequency_scrolling);
                f.emplace_back("gsm_a.rr.bsic", m.bsic.remaining[i].bsic);
            }
        }
        if (m.report_priority_present == 1) {
            f.emplace_back("gsm_a.rr.number_cells", m.report_priority.number_cells);
            for (uint32_t i = 0; i < m.report_priority.rep_priority_count; ++i)
                f.emplace_back("gsm_a.rr.rep_priority", m.report_priority.rep_priority[i]);
        }
        if (m.measurement_parameters_present == 1) {
            const auto& p = m.measurement_parameters;
            // Multiband reporting has a presence flag of its own, whereas the scale that follows
            // is there whenever the measurement parameters are.
            if (p.multiband_reporting_present == 1) f.emplace_back("gsm_a.rr.multiband_reporting", p.multiband_reporting);
            f.emplace_back("gsm_a.rr.scale_ord", p.scale_ord);
            if (p.bands.band_900_present == 1)
                f.insert(f.end(), {{"gsm_a.rr.900_reporting_offset", p.bands.band_900.reporting_offset},
                                   {"gsm_a.rr.900_reporting_threshold", p.bands.band_900.reporting_threshold}});
        }
        if (m.neighbour_cells_3g_present == 1) {
            const auto& n = m.neighbour_cells_3g;
            if (n.wait_3g_present == 1) f.emplace_back("gsm_a.rr.3g_wait", n.wait_3g);
            // The presence flag sits in the loop condition, so an absent FDD description gives no
            // turns and its count is not looked at.
            for (uint32_t i = 0; n.utran_fdd_present == 1 && i < n.utran_fdd.cell_count; ++i)
                f.insert(f.end(), {{"gsm_a.rr.fdd_uarfcn", n.utran_fdd.cells[i].fdd_arfcn},
                                   {"gsm_a.rr.nr_of_fdd_cells", n.utran_fdd.cells[i].nr_of_fdd_cells}});
        }
        if (m.additions_rel_5 == 2) {
            if (m.rel_5.additional_2_present == 1 && m.rel_5.additional_2.fdd_reporting_threshold_2_present == 1)
                f.emplace_back("gsm_a.rr.fdd_reporting_threshold_2", m.rel_5.additional_2.fdd_reporting_threshold_2);
            // Only a reference is bound here. The members of r7 are read after the choice
            // additions_rel_7 == 2 has been tested.
            const mi_additions_rel_7& r7 = m.rel_5.rel_7;
            if (m.rel_5.additions_rel_7 == 2 && r7.band_810.present == 1)
                f.insert(f.end(), {{"gsm_a.rr.810_reporting_offset", r7.band_810.reporting.reporting_offset},
                                   {"gsm_a.rr.810_reporting_threshold", r7.band_810.reporting.reporting_threshold}});
            // The order of the tests matters: rel_8 is a pointer, and it is followed only once
            // both release choices are known to be 2.
            if (m.rel_5.additions_rel_7 == 2 && r7.additions_rel_8 == 2 && r7.rel_8->e_utran_parameters_present == 1) {
                const mi_e_utran_parameters& e = r7.rel_8->e_utran_parameters;
                f.insert(f.end(), {{"gsm_a.rr.3g_priority.eutran_start", e.e_utran_start},
                                   {"gsm_a.rr.3g_priority.utran_stop", e.e_utran_stop}});  // tshark's name
                for (uint32_t i = 0; i < e.neighbour_cell_count; ++i) {
                    f.emplace_back("gsm_a.rr.earfcn", e.neighbour_cells[i].earfcn);
                    // The first EARFCN is a member of its own and the others are in a list; tshark
                    // shows them all under one name, group by group.
                    for (uint32_t j = 0; j < e.neighbour_cells[i].more_count; ++j)
                        f.emplace_back("gsm_a.rr.earfcn", e.neighbour_cells[i].more_earfcns[j]);
                }
                for (uint32_t i = 0; i < e.not_allowed_count; ++i) {
                    const pcid_group& g = e.not_allowed_cells[i].not_allowed_cells;
                    for (uint32_t j = 0; j < g.pcid_count; ++j) f.emplace_back("gsm_a.rr.pcid", g.pcids[j]);
                    for (uint32_t j = 0; j < g.pattern_count; ++j) {
                        const pcid_pattern& p = g.patterns[j];
                        // The pattern is stored as packed bits, first bit at the top of the first
                        // octet, while tshark shows a number. With three bits in the octet 0xA0
                        // the shifts 7, 6 and 5 give 1, 0, 1, so bits becomes 5.
                        uint32_t bits = 0;
                        for (uint32_t b = 0; b < p.pcid_pattern_count; ++b)
                            bits = (bits << 1) | ((p.pcid_pattern[b / 8] >> (7 - b % 8)) & 1u);
                        f.insert(f.end(), {{"gsm_a.rr.pcid_pattern_length", p.pcid_pattern_length},
                                           {"gsm_a.rr.pcid_pattern", bits},
                                           {"gsm_a.rr.pcid_pattern_sense", p.pcid_pattern_sense}});
                    }
                    for (uint32_t j = 0; j < e.not_allowed_cells[i].frequency_index_count; ++j)
                        f.emplace_back("gsm_a.rr.eutran_frequency_index", e.not_allowed_cells[i].e_utran_frequency_index[j]);
                }
            }
        }
        break;
    }
    // An id that is not mapped leaves the list empty.
    default:
        break;
    }
    return f;
}

// An Extended Measurement Report of carriers 1 to 21, and an Enhanced
// Measurement Report made by our encoder (serving cell data, two invalid
// BSIC entries, the Rel-8 bitmap and an E-UTRAN report of two cells).
std::string extended_report() {
    // The two leading bits are SC USED = 1 and DTX USED = 0. With 21 levels of 6 bits that makes 2
    // + 126 = 128 bits, exactly 16 octets, so the loop below never meets a partial octet.
    std::string bits = "10";
    for (uint32_t i = 0; i < 21; ++i)
        for (int b = 5; b >= 0; --b) bits += char('0' + (((i + 1) >> b) & 1));
    std::string hex = "0636";
    for (size_t i = 0; i < bits.size(); i += 8) {
        char octet[3];
        // Eight characters of '0' and '1' are parsed in base 2. The first octet is "10" followed
        // by 000001, which prints as 81. Three chars hold two hex digits and the terminating zero.
        std::snprintf(octet, sizeof octet, "%02x", unsigned(std::stoul(bits.substr(i, 8), nullptr, 2)));
        hex += octet;
    }
    return hex;
}

std::string enhanced_report() {
    enhanced_measurement_report m{};
    // The message holds pointers to these arrays and does not copy them here, so they have to live
    // until encode() has run.
    invalid_bsic_information invalid[2] = {{3, 17, 40}, {30, 63, 1}};
    optional_reporting_quantity quantities[4] = {{1, 20}, {0, 0}, {1, 63}, {1, 0}};
    e_utran_measurement e_utran[2] = {{5, 503, 33}, {0, 1, 2}};
    m.message_type = 4;
    m.ba_used = 1;
    m.bsic_seen = 1;
    m.serving_cell_present = 1;
    m.serving_cell = {1, 45, 3, 17, 5, 31};
    m.invalid_bsic_count = 2;
    m.invalid_bsic = invalid;
    m.additions_rel_8 = 2;
    m.rel_8 = {3, 4, quantities, 1, {1, 2, e_utran}};
    uint8_t out[21];
    // The message must fill its 21 octets to the last bit, 21 * 8 = 168. EXPECT is used because an
    // ASSERT can only stand in a function that returns void.
    const uint32_t bits = find_codec(18091)->encode(out, &m, 0, sizeof out, nullptr);
    EXPECT_EQ(bits, 168u);
    return csn_test::to_hex(out, sizeof out);
}

void check(const std::string& dissector, const std::vector<std::pair<uint16_t, std::string>>& messages) {
    std::vector<std::string> frames;
    for (const auto& m : messages) frames.push_back(m.second);
    // One call covers all the messages, and the size check below makes sure that theirs[i] exists
    // and pairs with messages[i].
    const std::vector<fields> theirs = tshark_fields(dissector, frames);
    ASSERT_EQ(theirs.size(), messages.size());
    for (size_t i = 0; i < messages.size(); ++i) {
        SCOPED_TRACE(messages[i].second);
        std::vector<uint8_t> pdu = from_hex(messages[i].second);
        const csn_codec* c = find_codec(messages[i].first);
        ASSERT_NE(c, nullptr);
        void* r = nullptr;
        // The codec states how large its result is; decode() fills the block and result_release()
        // gives it back together with what hangs on it.
        result_create(&r, c->size);
        csn_failure_record failure{};
        c->decode(r, pdu.data(), 0, uint32_t(pdu.size()), &failure, nullptr);
        ASSERT_EQ(failure.word[0], 0u);
        // The list holds copies of the values, so the result can be released before the
        // comparison.
        const fields mine = ours({messages[i].first, r});
        result_release(r);
        // Without this an id missing in ours() would pass: only() would keep nothing and two empty
        // strings would be equal.
        ASSERT_FALSE(mine.empty());
        EXPECT_EQ(show(only(theirs[i], mine)), show(mine));
    }
}

TEST(meas_tshark, dtap_messages_agree_field_by_field) {
    if (!ksv::test_support::have_tshark()) GTEST_SKIP() << "tshark not installed";
    // The three paging responses cover both identity branches of ours(): the first and last carry
    // a TMSI (f4), the second another identity type (99).
    check("gsm_a_dtap", {
                            {18089, "061524a420e5516f30d68dc8000000000000"},
                            {18089, "061523a30123516f1b97586b81c000000000"},
                            {18089, "0615121200d55cc805d345e00000000000000000000000"},
                            {18088, extended_report()},
                            {18098, "0634c430946102f81003100106"},
                            {18066, "062702035359a605f4312949c4"},
                            {18066, "06270703305882089910070000006402"},
                            {18066, "0627070350589205f44459ba63"},
                        });
}

// Shared by both Measurement Information samples, which are likewise expected to fill 21 octets,
// 168 bits.
std::string information(const measurement_information& m) {
    uint8_t out[21];
    EXPECT_EQ(find_codec(18090)->encode(out, &m, 0, sizeof out, nullptr), 168u);
    return csn_test::to_hex(out, sizeof out);
}

TEST(meas_tshark, short_header_messages_agree_with_the_sacch_dissector) {
    if (!ksv::test_support::have_tshark()) GTEST_SKIP() << "tshark not installed";
    // The fixtures are named objects so that they outlive the encoding of their member m.
    const meas_test::mi_message_a a;
    const meas_test::mi_message_b b;
    check("gsm_a_sacch", {{18091, enhanced_report()}, {18090, information(a.m)}, {18090, information(b.m)}});
}

}  // namespace
