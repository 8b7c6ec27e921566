// The packet system information messages against Wireshark's RLC/MAC
// dissector as a black-box peer. Where it decodes the message (PSI 1, 2, 3
// and 13) every field we name must appear among the fields it shows, in our
// order, with our value; where it only names the message (PSI 3 bis, 4, 6,
// 7, 8, 14, 15) the MAC header and the message type it shows must be ours.
// Skipped when tshark is not installed.

#include <cstdio>

#include "interfaces/asn/rr/src/csn_packet_system_information.h"
#include "tests/support/tshark_pdml.h"
#include "tests/csn/psi_support.h"

namespace {

using namespace ksv::csn;
using csn_test::decoded;
using csn_test::from_hex;
using fields = std::vector<std::pair<std::string, uint32_t>>;

// GoogleTest's skip check below asks for two programs by name, so the lookup is shortened here.
bool have(const char* tool) { return ksv::test_support::have_tool(tool); }

// One block as tshark sees it. The vector keeps tshark's display order and may repeat a name, for
// instance one entry per bitmap bit, which is why it is a list of pairs and not a map.
struct frame {
    fields shown;              // name and the value of the bits its showname marks
    std::string message_name;  // the message as the protocol line names it
};

// Hands the blocks to tshark in a single call and returns one frame per packet in the PDML.
// Callers match frames to blocks by index, so a packet must not be dropped here even when nothing
// in it is recognised.
std::vector<frame> tshark_frames(const std::vector<std::string>& blocks) {
    std::vector<frame> out;
    // The text between these two markers is the message name. With "GSM RLC/MAC:
    // PACKET_SYSTEM_INFO_1 (49) (Downlink)" the result is "PACKET_SYSTEM_INFO_1 (49)", which keeps
    // the decimal message type that the test looks for later.
    const std::string head = "GSM RLC/MAC: ", tail = " (Downlink)";
    for (const auto& pdml : ksv::test_support::tshark_pdml("gsm_rlcmac_dl", blocks)) {
        frame f;
        // The length test comes before the tail comparison because shown.size() - tail.size() is
        // unsigned and would wrap on a short line. It also keeps head and tail from overlapping,
        // so the substr length cannot go below zero.
        for (const auto& [name, shown] : pdml.protocols)
            if (name == "gsm_rlcmac" && shown.rfind(head, 0) == 0 && shown.size() >= head.size() + tail.size() &&
                shown.compare(shown.size() - tail.size(), tail.size(), tail) == 0)
                f.message_name = shown.substr(head.size(), shown.size() - head.size() - tail.size());
        // Entries that mark no bits, such as headings of a subtree, carry no value to compare and
        // are left out. The 11 is the length of "gsm_rlcmac.", so the names used in the rest of
        // the file are written without that prefix.
        for (const auto& field : pdml.fields)
            if (field.name.rfind("gsm_rlcmac.", 0) == 0 && field.bit_count > 0)
                f.shown.emplace_back(field.name.substr(11), field.bits_value);
        // Pushed even if no protocol line matched. message_name is then empty and the name
        // comparison in the test fails for that block, while the indices of later blocks stay
        // right.
        out.push_back(f);
    }
    return out;
}

// --- our fields, with tshark's names ----------------------------------------
void head(fields& f, const mac_header& h, uint8_t message_type, uint8_t page_mode) {
    // The order is that of the bits on the air, as expect_in_order needs. The four MAC header
    // entries must stay first: the test cuts this list to four for messages whose body tshark does
    // not decode.
    f.insert(f.end(), {{"dl_payload_type", h.payload_type},
                       {"rrbp", h.header.basic.rrbp},
                       {"s_p", h.header.basic.sp},
                       {"usf", h.header.basic.usf},
                       {"dl.message_type", message_type},
                       {"page_mode", page_mode}});
}

// Appends the cell options at the point where the caller has reached them; psi1 and psi13 both use
// it. An optional part adds its presence bit first and its contents only if the bit is 1.
void cell_options(fields& f, const gprs_cell_options& o) {
    f.insert(f.end(), {{"dl.gprs_cell_options_nmo", o.nmo},
                       {"dl.gprs_cell_options_t3168", o.t3168},
                       {"dl.gprs_cell_options_t3192", o.t3192},
                       {"dl.gprs_cell_options_drx_timer_max", o.drx_timer_max},
                       {"dl.gprs_cell_options_access_burst_type", o.access_burst_type},
                       {"dl.ack_type", o.control_ack_type},
                       {"dl.gprs_cell_options_bs_cv_max", o.bs_cv_max},
                       {"dl.gprs_cell_options_pan_exist", o.pan_present}});
    // The three PAN values are on the air only after a presence bit of 1. Expecting them otherwise
    // would make the search run on past this point and fail, or match a later field.
    if (o.pan_present == 1)
        f.insert(f.end(), {{"dl.gprs_cell_options_pan_dec", o.pan.pan_dec},
                           {"dl.gprs_cell_options_pan_inc", o.pan.pan_inc},
                           {"dl.gprs_cell_options_pan_max", o.pan.pan_max}});
    f.emplace_back("dl.gprs_cell_options_extension_exist", o.extension_present);
    // Of the extension only its length is compared. Its contents have no entry here, and the
    // search steps over whatever tshark shows for them.
    if (o.extension_present == 1) f.emplace_back("si.length", o.extension_length);
}

// Additions shown as an "exist" bit: 1 for the additions, 0 for the
// earlier-release bits.
uint32_t exist(uint32_t additions_word) { return additions_word == 2 ? 1 : 0; }

// Appends one mobile allocation for psi2 and psi13. For the RFL number list and the ARFCN index
// list only the presence bits are expected, not the list entries.
void mobile_allocation(fields& f, const gprs_mobile_allocation& m) {
    f.insert(f.end(), {{"dl.hsn", m.hsn},
                       {"dl.gprs_mobile_allocation_rfl_number_exist", m.rfl_number_list_present},
                       {"dl.mobile_allocation", m.allocation}});
    // The allocation bit says which union member was decoded: 0 for the bitmap, 1 for the ARFCN
    // index. Reading the other member would give meaningless values.
    if (m.allocation == 0) {
        f.emplace_back("dl.bitlength", m.u.ma_bitmap.ma_length);
        // tshark shows the bitmap as one field per bit, so it is unpacked here from the most
        // significant bit of the first octet. Bit 10, for example, is in octet 1 and is shifted
        // down by 7 - 2 = 5.
        for (uint32_t i = 0; i < m.u.ma_bitmap.ma_bitmap_bits; ++i)
            f.emplace_back("dl.bitmap", (m.u.ma_bitmap.ma_bitmap[i / 8] >> (7 - i % 8)) & 1u);
    } else {
        f.emplace_back("dl.arfcn_index_exist", m.u.arfcn_index.arfcn_index_list_present);
    }
}

// Builds the expected list for PSI 1 by following the message from head to release additions.
// Values come from the decoded struct and names from tshark; a new line has to go where its bits
// lie in the message.
fields psi1(const packet_system_information_1& m) {
    fields f;
    head(f, m.mac, m.message_type, m.page_mode);
    f.insert(f.end(), {{"dl.psi1_pbcch_change_mark", m.pbcch_change_mark},
                       {"dl.psi1_psi_change_field", m.psi_change_field},
                       {"dl.psi1_psi1_repeat_period", m.psi1_repeat_period},
                       {"dl.psi1_psi_count_lr", m.psi_count_lr},
                       {"psi1.psi_count_hr_exist", m.psi_count_hr_present}});
    if (m.psi_count_hr_present == 1) f.emplace_back("dl.psi1_psi_count_hr", m.psi_count_hr);
    f.emplace_back("dl.psi1_measurement_order", m.measurement_order);
    cell_options(f, m.cell_options);
    const prach_control_parameters& p = m.prach_control;
    // The 16-bit word becomes two entries with the same name, high octet first: 0x1234 is expected
    // as 0x12 and then 0x34.
    f.emplace_back("dl.prach_acc_contr_class", p.acc_contr_class >> 8);  // shown as two octets
    f.emplace_back("dl.prach_acc_contr_class", p.acc_contr_class & 0xFF);
    // These values sit left-aligned in their octets, while tshark shows the plain number. The
    // two-bit value 2 is held as 0x80, and 0x80 >> 6 gives 2 again.
    for (uint8_t r : p.max_retrans) f.emplace_back("dl.prach_max_retrans", r >> 6);
    f.insert(f.end(), {{"dl.prach_s", p.s}, {"dl.prach_tx_int", p.tx_int}, {"persistent_level_exist", p.persistence_level_present}});
    // The same alignment with four bits: level 10 is held as 0xA0 and shifted down by 4.
    if (p.persistence_level_present == 1)
        for (uint8_t l : p.persistence_level) f.emplace_back("persistent_level", l >> 4);
    const pccch_organization_parameters& o = m.pccch_organization;
    const global_power_control_parameters& g = m.global_power_control;
    // The channel list flag is expected as a fixed 0 and not read from the struct, so a sample
    // block that carries an interference measurement channel list would fail here.
    f.insert(f.end(), {{"dl.pccch_org_bs_pcc_rel", o.bs_pcc_rel},
                       {"dl.pccch_org_pbcch_blks", o.bs_pbcch_blks},
                       {"dl.pccch_org_pag_blks_res", o.bs_pag_blks_res},
                       {"dl.pccch_org_prach_blks", o.bs_prach_blks},
                       {"dl.alpha", g.alpha},
                       {"dl.t_avg_w", g.t_avg_w},
                       {"dl.t_avg_t", g.t_avg_t},
                       {"dl.pb", g.pb},
                       {"dl.pc_meas_chan", g.pc_meas_chan},
                       {"dl.int_meas_channel_list_avail", 0},
                       {"dl.n_avg_i", g.n_avg_i},
                       {"dl.psi1_psi_status_ind", m.psi_status_ind}});
    // The additions word has three states. With 0 nothing is expected, with 1 the exist bit is
    // expected as 0, and with 2 it is expected as 1 and the additions union may be read. The later
    // release checks follow the same pattern.
    if (m.release_99 != 0) f.emplace_back("ul.additionsr99_exist", exist(m.release_99));
    if (m.release_99 == 2) {
        const psi1_release_99& r = m.additions.release_99;
        f.insert(f.end(), {{"dl.psi1_mscr", r.mscr}, {"dl.sgsnr", r.sgsnr}, {"dl.psi1_band_indicator", r.band_indicator}});
        // The Release 6 word is nested inside the Release 99 additions, so it has a meaning only
        // within this branch.
        if (r.release_6 != 0) f.emplace_back("psi1_additionsr99.additionsr6_exist", exist(r.release_6));
        // tshark reads LB_MS_TXPWR_MAX_CCH without the presence bit before
        // it, so its value there is shifted by one bit: not compared.
    }
    return f;
}

// Builds the expected list for PSI 2. The body is a row of optional or repeated parts, and
// repeated elements are introduced by an exist bit of 1, which is written out before each element.
fields psi2(const packet_system_information_2& m) {
    fields f;
    head(f, m.mac, m.message_type, m.page_mode);
    f.insert(f.end(), {{"dl.psi2_change_mark", m.psi2_change_mark},
                       {"dl.psi2_INDEX", m.psi2_index},
                       {"dl.psi2_COUNT", m.psi2_count}});
    const psi2_content& c = m.content;
    f.emplace_back("psi2.cell_identification_exist", c.cell_identification_present);
    if (c.cell_identification_present == 1) {
        // The digits are packed two to an octet with the earlier one in the low half, and the
        // third MNC digit shares an octet with the third MCC digit. The high half comes first on
        // the air, hence the order mcc2, mcc1, mnc3, mcc3, mnc2, mnc1. An lai[0] of 0x62 means
        // that MCC starts with 2, 6. The area code is big-endian: 0x12, 0x34 is 0x1234.
        const uint8_t* lai = c.identification.location_area_identification;
        f.insert(f.end(), {{"dl.plmn_mcc2", lai[0] >> 4},
                           {"dl.plmn_mcc1", lai[0] & 15},
                           {"dl.plmn_mnc3", lai[1] >> 4},
                           {"dl.plmn_mcc3", lai[1] & 15},
                           {"dl.plmn_mnc2", lai[2] >> 4},
                           {"dl.plmn_mnc1", lai[2] & 15},
                           {"dl.lai_lac", uint32_t(lai[3]) << 8 | lai[4]},
                           {"dl.rac", c.identification.rac},
                           {"dl.cell_id_cell_identity", c.identification.cell_identity}});
    }
    // Only the presence bit is expected; what follows it when it is 1 is stepped over by the
    // search.
    f.emplace_back("psi2.non_gprs_cell_options_exist", c.non_gprs_cell_options_present);
    // An empty list adds nothing. The 0 bit that ends this list is not expected either, unlike the
    // one after the cell allocation.
    for (uint32_t i = 0; i < c.reference_frequency_count; ++i) {
        const reference_frequency& r = c.reference_frequencies[i];
        f.insert(f.end(), {{"psi2.reference_frequency_exist", 1},
                           {"dl.psi2_ref_freq_number", r.rfl_number},
                           {"dl.psi2_ref_freq_length", r.length_of_rfl_contents}});
        // The contents are compared octet by octet under one repeated name, so both their number
        // and their order matter.
        for (uint32_t k = 0; k < r.rfl_contents_count; ++k) f.emplace_back("dl.psi2_ref_freq", r.rfl_contents[k]);
    }
    for (uint32_t i = 0; i < c.cell_allocation_count; ++i)
        f.insert(f.end(), {{"dl.cell_allocation_rfl_number_exist", 1}, {"dl.cell_allocation_rfl_number", c.cell_allocation[i]}});
    // The bit that ends the cell allocation list. It is expected for an empty list too, and it
    // proves that tshark saw no more elements than we did: a further element would show a 1 here.
    f.emplace_back("dl.cell_allocation_rfl_number_exist", 0);
    // The exist bit and the number belong to the list element; the allocation after them has the
    // shared layout, so mobile_allocation continues the list.
    for (uint32_t i = 0; i < c.mobile_allocation_count; ++i) {
        f.insert(f.end(), {{"psi2.gprs_ma_exist", 1}, {"dl.psi2_ma_number", c.mobile_allocations[i].ma_number}});
        mobile_allocation(f, c.mobile_allocations[i].mobile_allocation);
    }
    // tshark stops after the first PCCCH carrier: the rest is not compared.
    if (c.pccch_description_count > 0) {
        // The hopping bit selects the union member. For a hopping carrier the comparison ends with
        // that bit, since only the non-hopping carriers are read below.
        const pccch_description& p = c.pccch_descriptions[0];
        f.insert(f.end(), {{"psi2.pccch_description_exist", 1}, {"dl.tsc", p.tsc}, {"pccch_description", p.hopping}});
        if (p.hopping == 0 && p.carriers.non_hopping.count > 0)
            f.insert(f.end(), {{"nonhoppingpccch.carriers_exist", 1},
                               {"dl.arfcn", p.carriers.non_hopping.items[0].arfcn},
                               {"dl.psi2_pccch_desc_non_hopping_timeslot",
                                p.carriers.non_hopping.items[0].timeslot_allocation}});
    }
    return f;
}

// Appends one neighbour cell for psi3, which calls it for the first cell of a group and again for
// each remaining one. Names therefore repeat from cell to cell, and only their order tells the
// cells apart.
void cell_selection_fields(fields& f, const neighbour_cell_selection& c) {
    const cell_selection& s = c.selection;
    f.insert(f.end(), {{"dl.cell_selection_bsic", c.bsic},
                       {"dl.cell_selection_cell_bar_access_2", s.cell_bar_access_2},
                       {"dl.exc_acc", s.exc_acc},
                       {"dl.cell_selection_same_ra_as_serving_cell", s.same_ra_as_serving_cell},
                       {"cell_selection.rxlev_and_txpwr_exist", s.rxlev_access_present}});
    if (s.rxlev_access_present == 1)
        f.insert(f.end(), {{"dl.cell_selection_gprs_rxlev_access_min", s.rxlev_access.gprs_rxlev_access_min},
                           {"dl.cell_selection_gprs_ms_txpwr_max_cch", s.rxlev_access.gprs_ms_txpwr_max_cch}});
    // For the temporary offset, HCS and SI 13 location parts the presence bit alone is expected.
    // The reselect offset between them is compared with its value.
    f.emplace_back("cell_selection.offset_and_time_exist", s.temporary_offset_present);
    f.emplace_back("cell_selection.gprs_reselect_offset_exist", s.reselect_offset_present);
    if (s.reselect_offset_present == 1) f.emplace_back("dl.cell_selection_gprs_reselect_offset", s.gprs_reselect_offset);
    f.emplace_back("cell_selection.hcs_exist", s.hcs_present);
    f.emplace_back("cell_selection.si13_pbcch_location_exist", s.si13_pbcch_location_present);
}

// Builds the expected list for PSI 3: serving cell, general selection, neighbour groups, then the
// release additions, which nest one inside the other.
fields psi3(const packet_system_information_3& m) {
    fields f;
    head(f, m.mac, m.message_type, m.page_mode);
    const serving_cell_params& s = m.serving_cell;
    const general_cell_selection& g = m.general_selection;
    f.insert(f.end(), {{"dl.psi3_change_mark", m.psi3_change_mark},
                       {"dl.psi3_bis_count", m.psi3_bis_count},
                       {"dl.cell_selection_cell_bar_access_2", s.cell_bar_access_2},
                       {"dl.exc_acc", s.exc_acc},
                       {"dl.psi3_scell_param_gprs_rxlev_access_min", s.gprs_rxlev_access_min},
                       {"dl.psi3_scell_param_ms_txpwr_max_cch", s.gprs_ms_txpwr_max_cch},
                       {"serving_cell_params.hcs_exist", s.hcs_present}});
    if (s.hcs_present == 1) f.insert(f.end(), {{"dl.hcs_priority_class", s.hcs.priority_class}, {"dl.hcs_thr", s.hcs.hcs_thr}});
    // The entry "gen_cell_sel" is a fixed 1 in the list and not a decoded value, so it checks
    // tshark's bit against a constant.
    f.insert(f.end(), {{"dl.psi3_scell_param_multiband_reporting", s.multiband_reporting},
                       {"dl.psi3_gen_cell_sel_resel_hyst", g.gprs_cell_reselect_hysteresis},
                       {"dl.psi3_gen_cell_sel_c31_hyst", g.c31_hyst},
                       {"dl.psi3_gen_cell_sel_c32_qual", g.c32_qual},
                       {"gen_cell_sel", 1},
                       {"gen_cell_sel.t_resel_exist", g.t_resel_present}});
    if (g.t_resel_present == 1) f.emplace_back("dl.psi3_gen_cell_sel_t_resel", g.t_resel);
    // The hysteresis itself is not compared, only whether it is there.
    f.emplace_back("gen_cell_sel.ra_reselect_hysteresis_exist", g.ra_reselect_hysteresis_present);
    // One group holds a start frequency, a complete first cell and then cells given by their
    // frequency difference. The number of remaining cells and the difference length come before
    // those cells on the air and are therefore listed first.
    for (uint32_t i = 0; i < m.neighbour_cell_count; ++i) {
        const neighbour_cell_params& n = m.neighbour_cells[i];
        f.insert(f.end(), {{"neighbourcelllist.parameters_exist", 1}, {"dl.cell_selection_start_frequency", n.start_frequency}});
        cell_selection_fields(f, n.first_cell);
        f.insert(f.end(), {{"dl.cell_selection_nr_of_remaining_cells", n.nr_of_remaining_cells},
                           {"dl.cellparameters_freq_diff_length", n.freq_diff_length}});
        for (uint32_t k = 0; k < n.remaining_cell_count; ++k) {
            const auto& c = n.remaining_cells[k];
            // The difference has a variable width, and tshark shows it one bit at a time. With
            // three bits and an octet of 0xA0 the expected entries are 1, 0, 1.
            for (uint32_t b = 0; b < c.frequency_diff_bits; ++b)
                f.emplace_back("dl.cell_selection_param_with_freqdiff", (c.frequency_diff[b / 8] >> (7 - b % 8)) & 1u);
            cell_selection_fields(f, c.cell);
        }
    }
    if (m.release_98 != 0) f.emplace_back("psi3.additionr98_exist", exist(m.release_98));
    if (m.release_98 == 2) {
        const psi3_release_98& r = m.additions.release_98;
        // Derived from the count, because the struct holds the list and not the bit: no identities
        // gives 0, one or more gives 1.
        f.emplace_back("lsa_id_info.lsa_id_info_elements_exist", r.serving_cell_lsa_id_information.count > 0 ? 1 : 0);
        for (uint32_t i = 0; i < r.serving_cell_lsa_id_information.count; ++i) {
            const lsa_identity& id = r.serving_cell_lsa_id_information.items[i];
            // The kind bit is compared and also selects the union member, 1 for the short identity
            // and otherwise the full one.
            f.emplace_back("lsa_id_info_element", id.kind);
            if (id.kind == 1) f.emplace_back("dl.lsa_shortlsa_id", id.id.short_lsa_id);
            else f.emplace_back("dl.lsa_lsa_id", id.id.lsa_id);
        }
        // The LSA parameters are covered by their presence bit only. The Release 99 bit comes
        // after them, so the search passes over their contents on the way.
        f.insert(f.end(), {{"psi3_additionr98.lsa_parameters_exist", r.lsa_parameters_present},
                           {"psi3_additionr98.additionr99_exist", exist(r.release_99)}});
        if (r.release_99 == 2) {
            const psi3_release_99& r99 = r.additions.release_99;
            // The name "psi3_additionr99" stands twice with a fixed 0. As the search does not go
            // back, the second entry must be met after the compact information bit and cannot be
            // satisfied by the first one.
            f.insert(f.end(), {{"psi3_additionr99", 0},
                               {"psi3_additionr99.compact_info_exist", r99.compact_information_present},
                               {"psi3_additionr99", 0},
                               {"psi3_additionr99.additionr4_exist", exist(r99.release_4)}});
            // The Release 4 union member is valid only with the word at 2, the same rule as one
            // level up.
            if (r99.release_4 == 2) {
                const psi3_release_4& r4 = r99.additions.release_4;
                f.emplace_back("psi3_additionr4.ccn_support_desc_exist", r4.ccn_support_description_present);
                if (r4.ccn_support_description_present == 1) {
                    f.emplace_back("dl.ccn_support_description_number_cells", r4.ccn_support.number_cells);
                    // One entry per cell, in list order; ccn_supported_count sets how many, while
                    // number_cells above is compared as it was sent.
                    for (uint32_t i = 0; i < r4.ccn_support.ccn_supported_count; ++i)
                        f.emplace_back("dl.ccn_supported", r4.ccn_support.ccn_supported[i]);
                }
            }
        }
    }
    return f;
}

// Builds the expected list for PSI 13. It shares mobile_allocation and cell_options with the other
// messages, but the power control parameters are its own and listed here without the pb entry that
// psi1 has.
fields psi13(const packet_system_information_13& m) {
    fields f;
    head(f, m.mac, m.message_type, m.page_mode);
    f.insert(f.end(), {{"dl.bcch_change_mark", m.bcch_change_mark},
                       {"dl.si_change_field", m.si_change_field},
                       {"psi13.ma_exist", m.mobile_allocation_present}});
    if (m.mobile_allocation_present == 1) {
        f.emplace_back("dl.si13_change_mark", m.mobile_allocation.si13_change_mark);
        mobile_allocation(f, m.mobile_allocation.mobile_allocation);
    }
    // The bit tells which arm of the union follows. Only the arm without PBCCH is expanded; for a
    // block with PBCCH the bit is compared and the list goes on with the release additions.
    f.emplace_back("psi13", m.pbcch_present);
    if (m.pbcch_present == 0) {
        const psi13_without_pbcch& w = m.pbcch.without_pbcch;
        f.insert(f.end(), {{"dl.rac", w.rac},
                           {"dl.pbcch_not_present_spgc_ccch_sup", w.spgc_ccch_sup},
                           {"dl.pbcch_not_present_priority_access_thr", w.priority_access_thr},
                           {"dl.pbcch_not_present_network_control_order", w.network_control_order}});
        cell_options(f, w.cell_options);
        const gprs_power_control_parameters& p = w.gprs_power_control;
        f.insert(f.end(), {{"dl.alpha", p.alpha},
                           {"dl.t_avg_w", p.t_avg_w},
                           {"dl.t_avg_t", p.t_avg_t},
                           {"dl.pc_meas_chan", p.pc_meas_chan},
                           {"dl.n_avg_i", p.n_avg_i}});
    }
    // Each release is looked at only inside the branch of the one before it, because its word
    // lives in that union member. A message that ends early leaves the word at 0 and adds no
    // expectation.
    if (m.release_99 != 0) f.emplace_back("ul.additionsr99_exist", exist(m.release_99));
    if (m.release_99 == 2) {
        const psi13_release_99& r = m.additions.release_99;
        f.emplace_back("dl.sgsnr", r.sgsnr);
        if (r.release_4 != 0) f.emplace_back("psi13_additionr.additionsr4_exist", exist(r.release_4));
        if (r.release_4 == 2) {
            const psi13_release_4& r4 = r.additions.release_4;
            f.emplace_back("dl.si_status_ind", r4.si_status_ind);
            if (r4.release_6 != 0) f.emplace_back("psi13_additions.additionsr6_exist", exist(r4.release_6));
            if (r4.release_6 == 2) {
                const psi13_release_6& r6 = r4.additions.release_6;
                f.emplace_back("psi13_additions.lb_ms_txpwr_max_cch_exist", r6.lb_ms_txpwr_max_cch_present);
                // A value behind a presence bit, followed by a bit that is sent in either case;
                // si2n_support must stay outside the condition.
                if (r6.lb_ms_txpwr_max_cch_present == 1) f.emplace_back("dl.psi13_lb_ms_txpwr_max_cch", r6.lb_ms_txpwr_max_cch);
                f.emplace_back("dl.psi13_si2n_support", r6.si2n_support);
            }
        }
    }
    return f;
}

// Every field of `ours` is found among `theirs` after the previous one, with
// the same value.
void expect_in_order(const fields& ours, const fields& theirs, const std::string& what) {
    // The position in tshark's list, which moves forward only. That makes this a check for an
    // ordered subsequence: ours a=1, a=0 fits theirs a=1, b=5, a=0, with b stepped over.
    size_t at = 0;
    for (const auto& [name, value] : ours) {
        while (at < theirs.size() && theirs[at].first != name) ++at;
        // A missing name ends this function, since no position is left to go on from. ASSERT
        // returns from here and not from the test, so the remaining messages are still compared.
        ASSERT_LT(at, theirs.size()) << what << ": tshark shows no " << name << " here";
        // A wrong value is reported and the walk goes on. The match is by name alone: an entry of
        // ours left out before a repeated name shifts the following comparisons by one.
        EXPECT_EQ(theirs[at].second, value) << what << ": " << name;
        // Steps past the matched entry, so that the next entry of the same name needs one of its
        // own.
        ++at;
    }
}

// One sample message. The id picks the decoder and also the branch of the switch in the test, so a
// new id without a branch of its own gets the header check only.
struct case_block {
    uint16_t id;
    const char* hex;
    const char* tshark_name;  // the message as tshark's protocol line names it
};

// The sample blocks in the order in which they are sent to tshark. The number in the name is the
// six-bit message type in decimal; type 49 with page mode 0 makes the second octet 49 * 4 = 0xC4.
std::vector<case_block> blocks() {
    return {
        {18109, "40c4b26adea72b94e7736aa55a6cc6891a659aa1ce8ef3", "PACKET_SYSTEM_INFO_1 (49)"},
        {18110, "40c853b17908091a3bdf77ae1557798ba64a6a320796ab", "PACKET_SYSTEM_INFO_2 (50)"},
        {18111, "40cc96a2795f5d6bca9de6310555601d552183ab2b2b2b", "PACKET_SYSTEM_INFO_3 (51)"},
        {18115, "40dd6da104b16b69cbfa46f66119f52b2b2b2b2b2b2b2b", "PACKET_SYSTEM_INFO_13 (55)"},
        {18112, "40d2d9d3802a265100698a0898cc64780de10ff00b2b2b", "PACKET_SYSTEM_INFO_3_BIS (52)"},
        {18120, "40e453a74367f937d12c9a2b2b2b2b2b2b2b2b2b2b2b2b", "PACKET_SYSTEM_INFO_8 (57)"},
        {18121, "40eb472f293154b36c3f7f2b2b2b2b2b2b2b2b2b2b2b2b", "PACKET_SYSTEM_INFO_14 (58)"},
        {18113, "40d65c7ff03cc279023feb2b2b2b2b2b2b2b2b2b2b2b2b", "PACKET_SYSTEM_INFO_4 (53)"},
        {18118, "40c1ae22abcd43010203002b2b2b2b2b2b2b2b2b2b2b2b", "PACKET_SYSTEM_INFO_6 (48)"},
        {18119, "40e1ae22abcd43010203002b2b2b2b2b2b2b2b2b2b2b2b", "PACKET_SYSTEM_INFO_7 (56)"},
        {18122, "40fbe9ccd284ca382b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", "PACKET_SYSTEM_INFO_15 (62)"},
    };
}

TEST(csn_psi_tshark, every_field_tshark_decodes_has_our_value) {
    // Both programs are required, and the skip leaves the test before a block is handed to tshark.
    if (!have("tshark") || !have("text2pcap")) GTEST_SKIP() << "tshark not installed";
    const std::vector<case_block> cases = blocks();
    std::vector<std::string> hex;
    for (const case_block& c : cases) hex.emplace_back(c.hex);
    const std::vector<frame> theirs = tshark_frames(hex);
    // Must stop the test on a mismatch: theirs[i] below is indexed by case, and a missing frame
    // would shift the pairs or run past the end.
    ASSERT_EQ(theirs.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const case_block& c = cases[i];
        decoded d(c.id, from_hex(c.hex));
        // A block that we cannot decode ends the whole test, as the struct read through d.as would
        // hold nothing to compare.
        ASSERT_TRUE(d.ok()) << c.hex;
        EXPECT_EQ(theirs[i].message_name, c.tshark_name) << c.hex;
        fields ours;
        // The branch must name the struct that belongs to the id, because the id has already
        // decided what d contains.
        switch (c.id) {
        case 18109: ours = psi1(d.as<packet_system_information_1>()); break;
        case 18110: ours = psi2(d.as<packet_system_information_2>()); break;
        case 18111: ours = psi3(d.as<packet_system_information_3>()); break;
        case 18115: ours = psi13(d.as<packet_system_information_13>()); break;
        default: {
            // The common head sits at the same offsets in every message;
            // tshark shows the MAC header, and the message type in the
            // name it gives the block.
            const auto& m = d.as<packet_system_information_4>();
            head(ours, m.mac, m.message_type, m.page_mode);
            // Keeps payload type, RRBP, S/P and USF and drops message type and page mode, which
            // tshark does not show as fields for these messages.
            ours.resize(4);
            // The type is checked through the name instead. The parentheses make the match exact,
            // so that 5 would not be found in "(53)". The name in the table has just been compared
            // with tshark's, so this ties our type to tshark's as well.
            EXPECT_NE(std::string(c.tshark_name).find("(" + std::to_string(m.message_type) + ")"), std::string::npos);
            break;
        }
        }
        // Runs for both kinds of message; with the short list it compares just the four header
        // entries.
        expect_in_order(ours, theirs[i].shown, c.tshark_name);
    }
}

}  // namespace
