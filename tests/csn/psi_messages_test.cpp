// The packet system information messages through their codec records:
// registry rows, blocks written bit by bit from the standard's syntax and
// decoded field by field, round trips, failures and the ends of the
// Non-GSM record sequences.
#include "interfaces/asn/rr/src/csn_packet_system_information.h"
#include "tests/csn/psi_support.h"

namespace {

using namespace ksv::csn;
using csn_test::decoded;
using csn_test::from_hex;
using psi_test::block_builder;

// Pins the table that the other tests rely on: find_codec picks the record by id, size is what
// result_create allocates for the decoded structure, and failure_code is what a failed decode
// reports in word[2] of the failure record.
TEST(csn_psi, registry_binds_ids_sizes_and_failure_codes) {
    struct row {
        uint16_t id;
        uint16_t failure;
        uint16_t size;
    };
    // Each row is id, failure code and structure size. The failure tests below expect the same
    // codes, for example 305 for 18112 and 300 for 18119, so a changed code has to be changed
    // there as well.
    for (const row& r : {row{18109, 307, 148}, row{18110, 332, 196}, row{18111, 306, 148}, row{18112, 305, 120},
                         row{18113, 302, 44}, row{18115, 298, 164}, row{18118, 301, 44}, row{18119, 300, 44},
                         row{18120, 299, 92}, row{18121, 297, 160}, row{18122, 296, 44}, row{18123, 295, 68}}) {
        const csn_codec* c = find_codec(r.id);
        // This has to stop the test, since the checks after it read through the pointer.
        ASSERT_NE(c, nullptr) << r.id;
        EXPECT_EQ(c->failure_code, r.failure) << r.id;
        EXPECT_EQ(c->size, r.size) << r.id;
        EXPECT_FALSE(c->peer_only) << r.id;
        EXPECT_NE(c->encode, nullptr) << r.id;
        EXPECT_NE(c->print, nullptr) << r.id;
    }
}

// Blocks written bit by bit from the syntax (each also checked against
// tshark where its dissector decodes the message); every one encodes back
// to its own octets.
struct written_block {
    const char* what;
    uint16_t id;
    const char* hex;
};
// Each string is 23 octets. The second octet holds the message type in its upper six bits and the
// page mode in the lower two: c4 is type 49 with page mode 0, and dd is type 55 with page mode 1.
// Other tests pick entries by index, so new blocks go at the end.
const written_block written_blocks[] = {
    {"psi1_with_extension_and_release_6", 18109, "40c4b26adea72b94e7736aa55a6cc6891a659aa1ce8ef3"},
    {"psi2_lists_and_release_99", 18110, "40c853b17908091a3bdf77ae1557798ba64a6a320796ab"},
    {"psi3_neighbours_lsa_and_ccn", 18111, "40cc96a2795f5d6bca9de6310555601d552183ab2b2b2b"},
    {"psi3_bis_two_pointer_lists", 18112, "40d2d9d3802a265100698a0898cc64780de10ff00b2b2b"},
    {"psi8_cbch_and_dynamic_arfcn", 18120, "40e453a74367f937d12c9a2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"psi13_mobile_allocation_and_release_6", 18115, "40dd6da104b16b69cbfa46f66119f52b2b2b2b2b2b2b2b"},
    {"psi14_ccch_access_with_dtm", 18121, "40eb472f293154b36c3f7f2b2b2b2b2b2b2b2b2b2b2b2b"},
};

// Decoding has to account for all 184 bits, padding included, and the encoder has to give back the
// same octets. Comparing whole strings also catches a member that is decoded wrongly and encoded
// wrongly in a way the field checks do not cover.
TEST(csn_psi, written_blocks_decode_to_the_window_end_and_encode_back) {
    for (const written_block& w : written_blocks) {
        decoded d(w.id, from_hex(w.hex));
        ASSERT_TRUE(d.ok()) << w.what;
        EXPECT_EQ(d.bits, 184u) << w.what;
        uint32_t bits = 0;
        EXPECT_EQ(d.encoded(&bits), w.hex) << w.what;
        EXPECT_EQ(bits, 184u) << w.what;
    }
}

// The values follow the bits from the third octet on. b2 6a starts 101 1001 0011, which is change
// mark 5, change field 9 and repeat period 3; the next six bits, 010101, are the 21 of
// psi_count_lr.
TEST(csn_psi, psi1_fields_and_the_gprs_cell_options_extension) {
    decoded d(18109, from_hex(written_blocks[0].hex));
    ASSERT_TRUE(d.ok());
    const auto& m = d.as<packet_system_information_1>();
    EXPECT_EQ(m.message_type, 49);
    EXPECT_EQ(m.pbcch_change_mark, 5);
    EXPECT_EQ(m.psi_change_field, 9);
    EXPECT_EQ(m.psi1_repeat_period, 3);
    EXPECT_EQ(m.psi_count_lr, 21);
    ASSERT_EQ(m.psi_count_hr_present, 1u);
    EXPECT_EQ(m.psi_count_hr, 7);
    EXPECT_EQ(m.measurement_order, 1);
    const gprs_cell_options& o = m.cell_options;
    EXPECT_EQ(o.nmo, 1);
    EXPECT_EQ(o.t3168, 2);
    EXPECT_EQ(o.t3192, 3);
    EXPECT_EQ(o.drx_timer_max, 4);
    EXPECT_EQ(o.access_burst_type, 1);
    EXPECT_EQ(o.control_ack_type, 0);
    EXPECT_EQ(o.bs_cv_max, 11);
    // Members behind a presence word are checked only after an ASSERT on that word, since they
    // mean nothing when the part is absent.
    ASSERT_EQ(o.pan_present, 1u);
    EXPECT_EQ(o.pan.pan_dec, 1);
    EXPECT_EQ(o.pan.pan_inc, 2);
    EXPECT_EQ(o.pan.pan_max, 3);
    ASSERT_EQ(o.extension_present, 1u);
    // The length counts one less than the bits it covers, so 14 announces 15 bits. They are
    // 1110011 01101010 in the block, starting with EGPRS present, the request bit and 1001 for
    // bep_period 9, and the last one is the MBMS bit.
    EXPECT_EQ(o.extension_length, 14);
    // 15 bits: the R99, Rel-4 and Rel-6 groups up to the MBMS bit.
    EXPECT_EQ(o.extension.information_present, 1u);
    ASSERT_EQ(o.extension.egprs_present, 1u);
    EXPECT_EQ(o.extension.egprs.egprs_packet_channel_request, 1);
    EXPECT_EQ(o.extension.egprs.bep_period, 9);
    EXPECT_EQ(o.extension.pfc_feature_mode, 1);
    EXPECT_EQ(o.extension.dtm_support, 0);
    EXPECT_EQ(o.extension.bss_paging_coordination, 1);
    EXPECT_EQ(o.extension.ccn_active, 1);
    EXPECT_EQ(o.extension.nw_ext_utbf, 0);
    EXPECT_EQ(o.extension.multiple_tbf_capability, 1);
    EXPECT_EQ(o.extension.ext_utbf_nodata, 0);
    EXPECT_EQ(o.extension.dtm_enhancements_capability, 1);
    EXPECT_EQ(o.extension.mbms_present, 0u);
    EXPECT_EQ(o.extension.reduced_latency_access, 0);  // beyond the extension length
    EXPECT_EQ(m.prach_control.acc_contr_class, 0xA55A);
    // The entries of max_retrans are two bits wide and kept at the top of their octets. The octet
    // 6c holds 01 10 11 00, so the second entry, 10, reads 0x80.
    EXPECT_EQ(m.prach_control.max_retrans[1], 0x80);
    EXPECT_EQ(m.prach_control.s, 12);
    // The levels are four bits wide and left aligned in the same way: the fourth level is 0100,
    // which reads 0x40 and not 4.
    EXPECT_EQ(m.prach_control.persistence_level[3], 0x40);
    EXPECT_EQ(m.pccch_organization.bs_pcc_rel, 1);
    EXPECT_EQ(m.pccch_organization.bs_pbcch_blks, 2);
    EXPECT_EQ(m.pccch_organization.bs_pag_blks_res, 5);
    EXPECT_EQ(m.pccch_organization.bs_prach_blks, 9);
    EXPECT_EQ(m.global_power_control.alpha, 10);
    EXPECT_EQ(m.global_power_control.n_avg_i, 8);
    EXPECT_EQ(m.psi_status_ind, 1);
    // In these release words 2 means that the additions were taken and the members under them are
    // filled, while 1 stands for the branch of an earlier release. Each release is nested in the
    // one before, so the words are asserted from the outside in.
    ASSERT_EQ(m.release_99, 2u);
    EXPECT_EQ(m.additions.release_99.mscr, 1);
    EXPECT_EQ(m.additions.release_99.sgsnr, 0);
    EXPECT_EQ(m.additions.release_99.band_indicator, 1);
    ASSERT_EQ(m.additions.release_99.release_6, 2u);
    EXPECT_EQ(m.additions.release_99.additions.release_6.lb_ms_txpwr_max_cch_present, 1u);
    EXPECT_EQ(m.additions.release_99.additions.release_6.lb_ms_txpwr_max_cch, 19);
}

TEST(csn_psi, gprs_cell_options_extension_shorter_than_a_release_group_and_later_groups) {
    // Extension length 3: the R99 group without EGPRS (4 bits) only; the
    // groups after it are absent and read 0. Then the same options with all
    // groups and spare bits of a later release, which encode back as zeros.
    struct options_only {
        gprs_cell_options o;
    };
    // Length 3 covers 4 bits and length 20 covers 21, one more than the number written. The bits
    // put for each case below must add up to exactly that, or the power control fields after the
    // extension would be read from the wrong place.
    for (uint32_t length : {3u, 20u}) {
        block_builder b(55, 0);
        b.put(0, 3).put(0, 4).put(0, 1).put(0, 1);  // no MA; PBCCH not present
        // The fields of the branch without PBCCH, in order: RAC, spgc_ccch_sup,
        // priority_access_thr and network_control_order. The cell options start on the next line.
        b.put(0x11, 8).put(0, 1).put(0, 3).put(0, 2);
        b.put(2, 2).put(1, 3).put(1, 3).put(1, 3).put(0, 1).put(0, 1).put(4, 4).put(0, 1);
        // The presence bit of the extension, then its six-bit length.
        b.put(1, 1).put(length, 6);
        if (length == 3) {
            b.put(0, 1).put(1, 1).put(1, 1).put(1, 1);
        } else {
            // 0 EGPRS, 111 PFC/DTM/BSS, 11 Rel-4, 101 + MBMS 1 11, Rel-7 1,
            // Rel-10 1, then 7 spare bits of later releases (21 bits).
            b.put(0, 1).put(7, 3).put(3, 2).put(5, 3).put(1, 1).put(3, 2).put(1, 1).put(1, 1).put(0x7F, 7);
        }
        // The 19 bits of the GPRS power control parameters. They follow the extension directly, so
        // they are found only if the decoder leaves it at the announced end.
        b.put(0, 4).put(0, 5).put(0, 5).put(0, 1).put(0, 4);
        b.put(0, 1);  // earlier-release bits follow
        decoded d(18115, b.block());
        ASSERT_TRUE(d.ok()) << length;
        const gprs_cell_options& o = d.as<packet_system_information_13>().pbcch.without_pbcch.cell_options;
        EXPECT_EQ(o.extension_length, length);
        EXPECT_EQ(o.extension.pfc_feature_mode, 1);
        EXPECT_EQ(o.extension.bss_paging_coordination, 1);
        if (length == 3) {
            // These groups lie past the four bits of the extension, so they read 0 although
            // further message bits follow in the block.
            EXPECT_EQ(o.extension.ccn_active, 0);
            EXPECT_EQ(o.extension.nmo_i_alternate, 0);
            EXPECT_EQ(d.encoded(), b.hex());
        } else {
            EXPECT_EQ(o.extension.ccn_active, 1);
            EXPECT_EQ(o.extension.dtm_enhancements_capability, 1);
            ASSERT_EQ(o.extension.mbms_present, 1u);
            EXPECT_EQ(o.extension.mbms.mnci_support, 1);
            EXPECT_EQ(o.extension.reduced_latency_access, 1);
            EXPECT_EQ(o.extension.nmo_i_alternate, 1);
            // The octets cannot match the input here, so the encoder's own output is decoded and
            // encoded once more: the known members must survive and the second encoding must equal
            // the first.
            decoded again(18115, from_hex(d.encoded()));
            ASSERT_TRUE(again.ok());
            EXPECT_EQ(again.as<packet_system_information_13>().pbcch.without_pbcch.cell_options.extension.nmo_i_alternate, 1);
            EXPECT_EQ(again.encoded(), d.encoded());
            EXPECT_NE(d.encoded(), b.hex());  // the spare bits went back as zeros
        }
    }
}

// Decodes the last two written blocks, one with a mobile allocation and both without a PBCCH, and
// follows the release additions down to the innermost one present.
TEST(csn_psi, psi13_and_psi14_fields) {
    {
        decoded d(18115, from_hex(written_blocks[5].hex));
        ASSERT_TRUE(d.ok());
        const auto& m = d.as<packet_system_information_13>();
        EXPECT_EQ(m.page_mode, 1);
        EXPECT_EQ(m.bcch_change_mark, 3);
        EXPECT_EQ(m.si_change_field, 6);
        ASSERT_EQ(m.mobile_allocation_present, 1u);
        EXPECT_EQ(m.mobile_allocation.si13_change_mark, 2);
        EXPECT_EQ(m.mobile_allocation.mobile_allocation.hsn, 33);
        ASSERT_EQ(m.mobile_allocation.mobile_allocation.allocation, 0u);
        // The length field in the block is 000100, or 4, and the bitmap has one bit more. Its five
        // bits 10110 are kept left aligned, which gives 0xB0 in the next check.
        EXPECT_EQ(m.mobile_allocation.mobile_allocation.u.ma_bitmap.ma_bitmap_bits, 5);
        EXPECT_EQ(m.mobile_allocation.mobile_allocation.u.ma_bitmap.ma_bitmap[0], 0xB0);
        ASSERT_EQ(m.pbcch_present, 0u);
        const psi13_without_pbcch& w = m.pbcch.without_pbcch;
        EXPECT_EQ(w.rac, 0x5A);
        EXPECT_EQ(w.spgc_ccch_sup, 1);
        EXPECT_EQ(w.priority_access_thr, 5);
        EXPECT_EQ(w.network_control_order, 2);
        EXPECT_EQ(w.cell_options.extension_length, 8);
        EXPECT_EQ(w.cell_options.extension.egprs.bep_period, 7);
        EXPECT_EQ(w.gprs_power_control.alpha, 9);
        EXPECT_EQ(w.gprs_power_control.t_avg_t, 17);
        EXPECT_EQ(w.gprs_power_control.n_avg_i, 3);
        ASSERT_EQ(m.release_99, 2u);
        EXPECT_EQ(m.additions.release_99.sgsnr, 1);
        ASSERT_EQ(m.additions.release_99.release_4, 2u);
        const psi13_release_4& r4 = m.additions.release_99.additions.release_4;
        EXPECT_EQ(r4.si_status_ind, 0);
        ASSERT_EQ(r4.release_6, 2u);
        EXPECT_EQ(r4.additions.release_6.si2n_support, 2);
        // "0 bit **": the rest of the window is kept.
        EXPECT_EQ(r4.additions.release_6.release_11, 1u);
        // The release 6 fields end at bit 122, and the 62 bits after them are kept as a string.
        // This is what lets the encoder give back the octets after that point unchanged.
        EXPECT_EQ(r4.additions.release_6.additions.earlier_release.count, 184u - 122u);
    }
    {
        decoded d(18121, from_hex(written_blocks[6].hex));
        ASSERT_TRUE(d.ok());
        const auto& m = d.as<packet_system_information_14>();
        EXPECT_EQ(m.page_mode, 3);
        ASSERT_EQ(m.pbcch_present, 0u);
        const ccch_access_information& c = m.information.ccch_access;
        EXPECT_EQ(c.bcch_change_mark, 4);
        EXPECT_EQ(c.si13_mobile_allocation_present, 0u);
        EXPECT_EQ(c.priority_access_thr, 6);
        EXPECT_EQ(c.cell_options.bs_cv_max, 3);
        EXPECT_EQ(c.gprs_power_control.t_avg_w, 10);
        EXPECT_EQ(c.sgsnr, 1);
        ASSERT_EQ(c.dtm_additions, 2u);
        EXPECT_EQ(c.additions.dtm.rac, 0xC3);
        EXPECT_EQ(c.additions.dtm.si_status_ind, 1);
        ASSERT_EQ(c.additions.dtm.release_6, 2u);
        EXPECT_EQ(c.additions.dtm.additions.release_6.lb_ms_txpwr_max_cch, 23);
        EXPECT_EQ(c.additions.dtm.additions.release_6.si2n_support, 3);
    }
}

// The PBCCH alternatives of PSI 13 and PSI 14, which cells no longer send.
TEST(csn_psi, psi13_and_psi14_pbcch_descriptions) {
    {
        block_builder b(55, 0);
        b.put(1, 3).put(2, 4).put(0, 1);
        // The branch with PBCCH: repeat period 9, pb 6, tsc 5 and tn 2, then the two-bit code 10
        // for the carrier and the ten-bit ARFCN 1000.
        b.put(1, 1).put(9, 4).put(6, 4).put(5, 3).put(2, 3).put(0b10, 2).put(1000, 10);
        b.put(0, 1);
        decoded d(18115, b.block());
        ASSERT_TRUE(d.ok());
        const auto& m = d.as<packet_system_information_13>();
        ASSERT_EQ(m.pbcch_present, 1u);
        const psi13_with_pbcch& p = m.pbcch.with_pbcch;
        EXPECT_EQ(p.psi1_repeat_period, 9);
        EXPECT_EQ(p.pbcch.pb, 6);
        EXPECT_EQ(p.pbcch.tsc, 5);
        EXPECT_EQ(p.pbcch.tn, 2);
        // The decoded word is the index of the alternative, not its code: the bits 10 read as 1,
        // the ARFCN branch of the frequency union.
        ASSERT_EQ(p.pbcch.carrier, 1u);
        EXPECT_EQ(p.pbcch.frequency.arfcn, 1000);
        // The single 0 bit written last selects the branch of an earlier release, so the word is 1
        // and no additions are filled.
        EXPECT_EQ(m.release_99, 1u);
        EXPECT_EQ(d.encoded(), b.hex());
    }
    {
        block_builder b(58, 1);
        b.put(1, 1).put(4, 4).put(3, 4).put(7, 3);
        // The indirect form: tsc 6, the code 01, MAIO 40 and MA number 12. The 1 after them
        // announces the first change mark, 2, and the final 0 says that no second mark follows.
        b.put(6, 3).put(0b01, 2).put(40, 6).put(12, 4).put(1, 1).put(2, 2).put(0, 1);
        b.put(1, 1).put(1, 1).put(1, 1);
        decoded d(18121, b.block());
        ASSERT_TRUE(d.ok());
        const auto& m = d.as<packet_system_information_14>();
        ASSERT_EQ(m.pbcch_present, 1u);
        const pbcch_description_2& p = m.information.pbcch;
        EXPECT_EQ(p.psi1_repeat_period, 4);
        EXPECT_EQ(p.pb, 3);
        EXPECT_EQ(p.tn, 7);
        EXPECT_EQ(p.pbcch_frequency.tsc, 6);
        ASSERT_EQ(p.pbcch_frequency.encoding, 1u);
        EXPECT_EQ(p.pbcch_frequency.u.indirect.maio, 40);
        EXPECT_EQ(p.pbcch_frequency.u.indirect.ma_number, 12);
        EXPECT_EQ(p.pbcch_frequency.u.indirect.marks.change_mark_1, 2);
        // The first of the three ones written last takes the additions, which makes this word 2.
        ASSERT_EQ(p.dtm_additions, 2u);
        EXPECT_EQ(p.additions.psi_changed_ind, 1);
        EXPECT_EQ(d.encoded(), b.hex());
    }
}

// Field checks for three of the written blocks. Lists are checked by count first, with an ASSERT,
// because the next lines index into them.
TEST(csn_psi, psi2_psi3_and_psi8_fields) {
    {
        decoded d(18110, from_hex(written_blocks[1].hex));
        ASSERT_TRUE(d.ok());
        const auto& m = d.as<packet_system_information_2>();
        EXPECT_EQ(m.psi2_change_mark, 1);
        EXPECT_EQ(m.psi2_index, 2);
        EXPECT_EQ(m.psi2_count, 3);
        ASSERT_EQ(m.content_present, 1u);
        const psi2_content& c = m.content;
        ASSERT_EQ(c.cell_identification_present, 1u);
        EXPECT_EQ(c.identification.location_area_identification[0], 0x62);
        EXPECT_EQ(c.identification.location_area_identification[4], 0x34);
        EXPECT_EQ(c.identification.rac, 0x77);
        EXPECT_EQ(c.identification.cell_identity, 0xBEEF);
        EXPECT_EQ(c.non_gprs_cell_options_present, 0u);
        ASSERT_EQ(c.reference_frequency_count, 1);
        EXPECT_EQ(c.reference_frequencies[0].rfl_number, 7);
        // The four length bits of this list are 0, and a length of 0 stands for three octets: the
        // contents are AA, BB and CC.
        ASSERT_EQ(c.reference_frequencies[0].rfl_contents_count, 3);
        EXPECT_EQ(c.reference_frequencies[0].rfl_contents[2], 0xCC);
        // In this block each list item is preceded by a 1 bit and the list closes with a 0, so the
        // counts here come from those bits and not from a count field.
        ASSERT_EQ(c.cell_allocation_count, 1);
        EXPECT_EQ(c.cell_allocation[0], 7);
        ASSERT_EQ(c.mobile_allocation_count, 1);
        EXPECT_EQ(c.mobile_allocations[0].ma_number, 3);
        EXPECT_EQ(c.mobile_allocations[0].mobile_allocation.hsn, 9);
        EXPECT_EQ(c.mobile_allocations[0].mobile_allocation.allocation, 1u);
        ASSERT_EQ(c.pccch_description_count, 1);
        EXPECT_EQ(c.pccch_descriptions[0].tsc, 5);
        ASSERT_EQ(c.pccch_descriptions[0].hopping, 0u);
        // hopping 0 selects the non-hopping member of the carriers union; with 1 the same memory
        // would have another meaning.
        ASSERT_EQ(c.pccch_descriptions[0].carriers.non_hopping.count, 1);
        EXPECT_EQ(c.pccch_descriptions[0].carriers.non_hopping.items[0].arfcn, 100);
        EXPECT_EQ(c.pccch_descriptions[0].carriers.non_hopping.items[0].timeslot_allocation, 0x0F);
        ASSERT_EQ(c.release_99, 2u);
        EXPECT_EQ(c.additions.release_99.compact_control_information_present, 0u);
        ASSERT_EQ(c.additions.release_99.additional_psi_messages_present, 1u);
        EXPECT_EQ(c.additions.release_99.additional_psi.non_gsm_information, 2);
        EXPECT_EQ(c.additions.release_99.additional_psi.psi8_broadcast, 1);
        EXPECT_EQ(c.additions.release_99.additional_psi.psi3ter_broadcast, 0);
        EXPECT_EQ(c.additions.release_99.additional_psi.psi3quater_broadcast, 1);
    }
    {
        decoded d(18111, from_hex(written_blocks[2].hex));
        ASSERT_TRUE(d.ok());
        const auto& m = d.as<packet_system_information_3>();
        EXPECT_EQ(m.psi3_change_mark, 2);
        EXPECT_EQ(m.psi3_bis_count, 5);
        EXPECT_EQ(m.serving_cell.gprs_rxlev_access_min, 40);
        EXPECT_EQ(m.serving_cell.hcs.hcs_thr, 21);
        EXPECT_EQ(m.serving_cell.multiband_reporting, 3);
        EXPECT_EQ(m.general_selection.gprs_cell_reselect_hysteresis, 6);
        EXPECT_EQ(m.general_selection.t_resel, 5);
        ASSERT_EQ(m.neighbour_cell_count, 1);
        const neighbour_cell_params& n = m.neighbour_cells[0];
        EXPECT_EQ(n.start_frequency, 700);
        EXPECT_EQ(n.first_cell.bsic, 42);
        EXPECT_EQ(n.first_cell.selection.same_ra_as_serving_cell, 1);
        EXPECT_EQ(n.first_cell.selection.rxlev_access.gprs_rxlev_access_min, 30);
        EXPECT_EQ(n.first_cell.selection.gprs_reselect_offset, 17);
        EXPECT_EQ(n.nr_of_remaining_cells, 1);
        // A freq_diff_length of 2 stands for differences of three bits. The one written is 101,
        // which is stored left aligned as 0xA0 with its width beside it.
        EXPECT_EQ(n.freq_diff_length, 2);
        ASSERT_EQ(n.remaining_cell_count, 1);
        EXPECT_EQ(n.remaining_cells[0].frequency_diff_bits, 3);
        EXPECT_EQ(n.remaining_cells[0].frequency_diff[0], 0xA0);
        EXPECT_EQ(n.remaining_cells[0].cell.bsic, 21);
        ASSERT_EQ(m.release_98, 2u);
        const psi3_release_98& r98 = m.additions.release_98;
        ASSERT_EQ(r98.serving_cell_lsa_id_information.count, 1);
        // kind tells which member of the id union was filled; 1 is the short identity, ten bits
        // wide, here 0x155.
        EXPECT_EQ(r98.serving_cell_lsa_id_information.items[0].kind, 1u);
        EXPECT_EQ(r98.serving_cell_lsa_id_information.items[0].id.short_lsa_id, 0x155);
        ASSERT_EQ(r98.release_99, 2u);
        EXPECT_EQ(r98.additions.release_99.compact_information_present, 0u);
        ASSERT_EQ(r98.additions.release_99.release_4, 2u);
        const psi3_release_4& r4 = r98.additions.release_99.additions.release_4;
        ASSERT_EQ(r4.ccn_support_description_present, 1u);
        ASSERT_EQ(r4.ccn_support.ccn_supported_count, 3);
        // Each CCN bit is kept as an element of its own, 0 or 1, unlike the bitmaps above, which
        // are packed into octets.
        EXPECT_EQ(r4.ccn_support.ccn_supported[0], 1);
        EXPECT_EQ(r4.ccn_support.ccn_supported[1], 0);
        EXPECT_EQ(r4.release_5, 1u);
    }
    {
        decoded d(18120, from_hex(written_blocks[4].hex));
        ASSERT_TRUE(d.ok());
        const auto& m = d.as<packet_system_information_8>();
        EXPECT_EQ(m.psi8_change_mark, 1);
        ASSERT_EQ(m.cbch_channel_description_present, 1u);
        EXPECT_EQ(m.cbch.channel_type_and_tdma_offset, 9);
        EXPECT_EQ(m.cbch.tn, 6);
        EXPECT_EQ(m.cbch.frequency.tsc, 4);
        // Encoding 0 carries the ARFCN itself. The bits after the code are 1101100111, which is
        // 871. The PSI 14 test above covers encoding 1, which names a MAIO and an MA number
        // instead.
        ASSERT_EQ(m.cbch.frequency.encoding, 0u);
        EXPECT_EQ(m.cbch.frequency.u.arfcn, 871);
        ASSERT_EQ(m.release_4, 2u);
        const dynamic_arfcn_mapping_description& dm = m.additions.release_4.dynamic_arfcn_mapping;
        EXPECT_EQ(dm.dm_change_mark, 12);
        ASSERT_EQ(dm.mapping_count, 1);
        EXPECT_EQ(dm.mappings[0].gsm_band, 3);
        // The mapping is three ten-bit or shorter numbers after the band: 0111110100 is 500,
        // 0100101100 is 300 and the seven bits 1001101 are 77.
        EXPECT_EQ(dm.mappings[0].arfcn_first, 500);
        EXPECT_EQ(dm.mappings[0].band_offset, 300);
        EXPECT_EQ(dm.mappings[0].arfcn_range, 77);
    }
}

// Each Neighbour Cell params 2 struct is followed by exactly as many
// parameter sets as its own largest pointer names.
TEST(csn_psi, psi3_bis_parameter_sets_follow_each_structs_own_pointers) {
    // The block holds two structs, the first with largest pointer 1 and the second with pointer 0.
    // Pointers count from 0, so two parameter sets follow the first struct and one follows the
    // second.
    decoded d(18112, from_hex(written_blocks[3].hex));
    ASSERT_TRUE(d.ok());
    const auto& m = d.as<packet_system_information_3_bis>();
    EXPECT_EQ(m.psi3_change_mark, 3);
    EXPECT_EQ(m.psi3_bis_index, 6);
    EXPECT_EQ(m.psi3_bis_count, 7);
    const psi3_bis_content& c = m.content;
    EXPECT_EQ(c.neighbour_cell_count, 0);
    ASSERT_EQ(c.neighbour_cell_2_count, 2);
    const ncp2_params& first = c.neighbour_cells_2[0];
    ASSERT_EQ(first.cell_count, 1);
    EXPECT_EQ(first.cells[0].cell_params_pointer, 1);
    ASSERT_EQ(first.cells[0].frequency_sets_present, 1u);
    // Frequency sets form a chain in memory: each node tells through next_present whether another
    // one follows, and here the first node is also the last.
    const ncp2_frequency_set<ncp2_property>* set = first.cells[0].frequency_sets;
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->start_frequency, 512);
    EXPECT_EQ(set->property.bcc, 5);
    EXPECT_EQ(set->cells, 0u);
    ASSERT_EQ(set->cell_count, 1);
    // The width of the difference is again one more than the length written: the length bits are
    // 001 and the difference takes two bits.
    EXPECT_EQ(set->remaining_cells[0].frequency_diff_bits, 2);
    EXPECT_EQ(set->remaining_cells[0].property.bcc, 2);
    EXPECT_EQ(set->next_present, 0u);
    // Pointer 1 is the largest in this struct, so sets 0 and 1 belong to it. They stand in the
    // block right after the struct, before the second one begins.
    ASSERT_EQ(first.parameter_set_count, 2);
    EXPECT_EQ(first.parameter_sets[0].gprs_temporary_offset, 3);
    EXPECT_EQ(first.parameter_sets[1].exc_acc, 1);
    EXPECT_EQ(first.parameter_sets[1].gprs_temporary_offset, 4);
    EXPECT_EQ(first.parameter_sets[1].gprs_reselect_offset, 17);
    const ncp2_params& second = c.neighbour_cells_2[1];
    ASSERT_EQ(second.cell_count, 1);
    EXPECT_EQ(second.cells[0].cell_params_pointer, 0);
    EXPECT_EQ(second.cells[0].frequency_sets->cells, 1u);  // 0000 ends the recursion
    ASSERT_EQ(second.parameter_set_count, 1);              // not 2, the first struct's
    EXPECT_EQ(second.parameter_sets[0].ncc, 5);
    EXPECT_EQ(second.parameter_sets[0].gprs_rxlev_access_min, 33);
    EXPECT_EQ(second.parameter_sets[0].gprs_penalty_time, 31);
    EXPECT_EQ(c.release_98, 1u);
}

TEST(csn_psi, psi3_bis_pointers_that_name_missing_parameter_sets_are_refused) {
    // Decoding: pointer 3 asks for four sets where nine bits are left.
    block_builder b(52, 0);
    // Change mark, index and count, all 0, then a 0 bit for an empty list of neighbour cells.
    b.put(0, 2).put(0, 4).put(0, 4).put(0, 1);
    // One struct with one frequency set: start frequency 1, five property bits, nine remaining
    // cells and a length of 7, which makes every difference eight bits wide.
    b.put(1, 1).put(0, 2).put(1, 1).put(1, 1).put(1, 10).put(0, 5).put(9, 4).put(7, 3);
    // Nine cells of 8 + 5 bits take 117 bits and push the pointer close to the end of the window.
    for (int i = 0; i < 9; ++i) b.put(0xAB, 8).put(3, 5);
    // No further frequency set, pointer 3, and the end of the list of cells.
    b.put(0, 1).put(3, 2).put(0, 1);
    // Guards the arithmetic of the case: 16 header bits, 27, 27, 117 and 4 make 175, which leaves
    // nine bits of the 184 for the parameter sets.
    ASSERT_EQ(b.size(), 175u);
    decoded d(18112, b.block());
    // word[0] is 1 after a failed decode, and word[2] carries the failure code of the message, the
    // 305 of its registry row.
    EXPECT_EQ(d.failure.word[0], 1u);
    EXPECT_EQ(d.failure.word[2], 305u);

    // Encoding: a pointer beyond the sets held, and sets no pointer reaches.
    for (int change : {0, 1}) {
        // Each change starts from a freshly decoded structure, so the second case does not see the
        // first one's edit.
        decoded good(18112, from_hex(written_blocks[3].hex));
        ASSERT_TRUE(good.ok());
        auto& m = *static_cast<packet_system_information_3_bis*>(good.result);
        // Pointer 3 needs four sets where the second struct holds one. The other change lowers the
        // first struct's pointer to 0, so its two held sets no longer match the single set that a
        // decoder would read.
        if (change == 0) m.content.neighbour_cells_2[1].cells[0].cell_params_pointer = 3;
        else m.content.neighbour_cells_2[0].cells[0].cell_params_pointer = 0;
        uint32_t bits = 0;
        good.encoded(&bits);
        // A complete message always comes to 184 bits, so a smaller number is how the encoder
        // reports that it gave up.
        EXPECT_LT(bits, 184u) << change;
    }
}

// Records of 3-bit PD, 5-bit length and that many octets, then the
// terminator and the padding.
block_builder psi6_with_records(uint32_t type, std::initializer_list<std::vector<uint8_t>> records) {
    // The type is a parameter because PSI 6 and PSI 7 share this layout. With the 8 bits of change
    // mark, index and count the records start at bit 24, on an octet boundary.
    block_builder b(type, 1);
    b.put(2, 2).put(5, 3).put(6, 3);
    uint32_t pd = 1;
    for (const auto& r : records) {
        // The discriminators are numbered 1, 2, 3 and so on, so a test can tell the records apart
        // by order. The terminator is left to the caller, since some cases need a different
        // ending.
        b.put(pd++, 3).put(uint32_t(r.size()), 5);
        for (uint8_t o : r) b.put(o, 8);
    }
    return b;
}

TEST(csn_psi, psi6_records_end_at_the_terminator_and_the_padding_is_not_read) {
    for (uint32_t type : {48u, 56u}) {
        // Type 48 is decoded under 18118 and type 56 under 18119; both fill the same structure, so
        // one set of checks serves both.
        const uint16_t id = type == 48 ? 18118 : 18119;
        block_builder b = psi6_with_records(type, {{0xAB, 0xCD}, {0x01, 0x02, 0x03}});
        b.put(0, 3).put(0, 5);  // terminator
        decoded d(id, b.block());
        ASSERT_TRUE(d.ok()) << id;
        const auto& m = d.as<packet_system_information_6>();
        EXPECT_EQ(m.message_type, type);
        EXPECT_EQ(m.page_mode, 1);
        EXPECT_EQ(m.psi6_change_mark, 2);
        EXPECT_EQ(m.psi6_index, 5);
        EXPECT_EQ(m.psi6_count, 6);
        // The builder writes no presence bit for the records; the decoder sets this word itself.
        EXPECT_EQ(m.non_gsm_messages_present, 1u);
        ASSERT_EQ(m.non_gsm_messages.count, 2);
        const non_gsm_message& first = m.non_gsm_messages.items[0];
        EXPECT_EQ(first.non_gsm_protocol_discriminator, 1);
        // The octet count appears twice, as the length field read from the block and as the size
        // of the stored array, and the two must agree.
        EXPECT_EQ(first.nr_of_container_octets, 2);
        ASSERT_EQ(first.container_count, 2);
        EXPECT_EQ(first.container[0], 0xAB);
        EXPECT_EQ(first.container[1], 0xCD);
        const non_gsm_message& second = m.non_gsm_messages.items[1];
        EXPECT_EQ(second.non_gsm_protocol_discriminator, 2);
        ASSERT_EQ(second.container_count, 3);
        EXPECT_EQ(second.container[2], 0x03);
        EXPECT_EQ(d.bits, 184u);
        // The encoder writes the records, the terminator and the padding.
        EXPECT_EQ(d.encoded(), b.hex()) << id;
    }
}

TEST(csn_psi, psi6_record_sequence_edges) {
    // The padding after the terminator: 0x2B octets would read as records of
    // PD 1 and 11 octets if the sequence did not end at the terminator.
    {
        block_builder b = psi6_with_records(48, {});
        b.put(0, 8);
        decoded d(18118, b.block());
        ASSERT_TRUE(d.ok());
        // Present with a count of 0: the sequence was read and found to hold only its terminator.
        EXPECT_EQ(d.as<packet_system_information_6>().non_gsm_messages_present, 1u);
        EXPECT_EQ(d.as<packet_system_information_6>().non_gsm_messages.count, 0);
        EXPECT_EQ(d.encoded(), b.hex());
    }
    // Records filling the window to its last bit: no terminator is needed.
    {
        // 24 header bits, 8 for the record's own header and 144 for 18 octets make 176, which
        // leaves exactly one octet for a terminator.
        block_builder b = psi6_with_records(48, {std::vector<uint8_t>(18, 0x5A)});
        b.put(0, 3).put(0, 5);  // a terminator in the last octet
        ASSERT_EQ(b.size(), 184u);
        decoded d(18118, b.block());
        ASSERT_TRUE(d.ok());
        EXPECT_EQ(d.as<packet_system_information_6>().non_gsm_messages.count, 1);
        EXPECT_EQ(d.encoded(), b.hex());
        // One octet more of content fills the window: 24 + 8 + 152 = 184. The encoder must then
        // write no terminator either, or the octets would not match.
        block_builder full = psi6_with_records(48, {std::vector<uint8_t>(19, 0x5A)});
        ASSERT_EQ(full.size(), 184u);
        decoded f(18118, full.block());
        ASSERT_TRUE(f.ok());
        ASSERT_EQ(f.as<packet_system_information_6>().non_gsm_messages.count, 1);
        EXPECT_EQ(f.as<packet_system_information_6>().non_gsm_messages.items[0].container_count, 19);
        EXPECT_EQ(f.bits, 184u);
        EXPECT_EQ(f.encoded(), full.hex());
    }
    // A record longer than the window is dropped, and what is left is not a
    // terminator: the message fails with its code.
    {
        block_builder b = psi6_with_records(56, {{0x11}});
        // After 48 bits only 136 remain, or 17 octets, while this record asks for 30.
        b.put(3, 3).put(30, 5);
        decoded d(18119, b.block());
        EXPECT_EQ(d.failure.word[0], 1u);
        EXPECT_EQ(d.failure.word[2], 300u);
    }
    // The 3 bits before the terminating length are spare: any value reads.
    {
        block_builder b = psi6_with_records(48, {{0x42}});
        // Length 0 ends the sequence whatever the bits before it say: with 5 there the count stays
        // at 1.
        b.put(5, 3).put(0, 5);
        decoded d(18118, b.block());
        ASSERT_TRUE(d.ok());
        EXPECT_EQ(d.as<packet_system_information_6>().non_gsm_messages.count, 1);
    }
}

TEST(csn_psi, psi4_channel_groups_decode_and_round_trip) {
    block_builder b(53, 2);
    b.put(1, 2).put(3, 3).put(4, 3);
    // The first channel group is mandatory and has no bit in front of it; the leading 0 is its
    // kind, a plain ARFCN. Each further group is announced by a 1, and the 0 written last ends the
    // list.
    b.put(0, 1).put(0x3FF, 10).put(0x81, 8);                // ARFCN 1023, TN 0 and 7
    b.put(1, 1).put(1, 1).put(9, 4).put(33, 6).put(0x3C, 8);  // MA 9, MAIO 33
    b.put(1, 1).put(0, 1).put(17, 10).put(0xFF, 8);
    b.put(0, 1);
    decoded d(18113, b.block());
    ASSERT_TRUE(d.ok());
    const auto& m = d.as<packet_system_information_4>();
    EXPECT_EQ(m.message_type, 53);
    EXPECT_EQ(m.page_mode, 2);
    EXPECT_EQ(m.psi4_change_mark, 1);
    EXPECT_EQ(m.psi4_index, 3);
    EXPECT_EQ(m.psi4_count, 4);
    // kind 0 means that channel.arfcn is the member to read, and kind 1 means channel.hopping.
    // Reading the other one would show the same memory under the wrong meaning.
    EXPECT_EQ(m.first_channel_group.kind, 0u);
    EXPECT_EQ(m.first_channel_group.channel.arfcn, 0x3FF);
    EXPECT_EQ(m.first_channel_group.timeslot_allocation, 0x81);
    ASSERT_EQ(m.channel_group_count, 2);
    EXPECT_EQ(m.channel_groups[0].kind, 1u);
    EXPECT_EQ(m.channel_groups[0].channel.hopping.ma_number, 9);
    EXPECT_EQ(m.channel_groups[0].channel.hopping.maio, 33);
    EXPECT_EQ(m.channel_groups[0].timeslot_allocation, 0x3C);
    EXPECT_EQ(m.channel_groups[1].channel.arfcn, 17);
    EXPECT_EQ(d.encoded(), b.hex());
}

TEST(csn_psi, psi15_utran_frequencies_decode_and_round_trip) {
    block_builder b(62, 3);
    b.put(1, 1);
    // The FDD list and then the TDD list: a 1 before each 14-bit ARFCN and a 0 to end each list.
    b.put(1, 1).put(10700, 14).put(1, 1).put(10562, 14).put(0, 1);
    b.put(1, 1).put(9500, 14).put(0, 1);
    decoded d(18122, b.block());
    ASSERT_TRUE(d.ok());
    const auto& m = d.as<packet_system_information_15>();
    EXPECT_EQ(m.message_type, 62);
    ASSERT_EQ(m.utran_frequency_list_present, 1u);
    ASSERT_EQ(m.utran_frequencies.fdd_arfcn_count, 2);
    EXPECT_EQ(m.utran_frequencies.fdd_arfcns[0], 10700);
    EXPECT_EQ(m.utran_frequencies.fdd_arfcns[1], 10562);
    ASSERT_EQ(m.utran_frequencies.tdd_arfcn_count, 1);
    EXPECT_EQ(m.utran_frequencies.tdd_arfcns[0], 9500);
    EXPECT_EQ(d.encoded(), b.hex());

    // The message without its frequency list: one 0 bit, and the rest of the block is padding.
    block_builder none(62, 0);
    none.put(0, 1);
    decoded e(18122, none.block());
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e.as<packet_system_information_15>().utran_frequency_list_present, 0u);
    EXPECT_EQ(e.encoded(), none.hex());
}

TEST(csn_psi, psi16_gra_identities_and_cn_domains) {
    block_builder b(40, 0);
    b.put(3, 2).put(1, 3).put(2, 3);
    // The count fields of this message hold one less than the number of items. The 2 here is
    // followed by three identities, and the 1 before the CN domains by two domains.
    b.put(2, 3).put(0x1111, 16).put(0x2222, 16).put(0x3333, 16);  // 3 GRA ids
    b.put(1, 1);                                                  // Iu mode NMO support
    b.put(1, 2).put(0, 2).put(7, 4).put(1, 2).put(9, 4);          // 2 CN domains
    // The LAC is present, the RAC is absent and the update timer is present, so an optional field
    // that is skipped sits between two that are read.
    b.put(1, 1).put(0xBEEF, 16).put(0, 1).put(1, 1).put(5, 3);
    decoded d(18123, b.block());
    ASSERT_TRUE(d.ok());
    const auto& m = d.as<packet_system_information_16>();
    EXPECT_EQ(m.message_type, 40);
    EXPECT_EQ(m.psi16_change_mark, 3);
    EXPECT_EQ(m.psi16_index, 1);
    EXPECT_EQ(m.psi16_count, 2);
    // The field keeps the raw 2 from the block, while gra_id_count holds the real number of
    // elements, 3. Code that fills the structure has to set both.
    EXPECT_EQ(m.gra_ids.number_of_gra_ids, 2);
    ASSERT_EQ(m.gra_ids.gra_id_count, 3);
    EXPECT_EQ(m.gra_ids.gra_ids[2], 0x3333);
    EXPECT_EQ(m.iu_mode_nmo_support, 1);
    EXPECT_EQ(m.cn_domain_list, 1);
    ASSERT_EQ(m.cn_domain_count, 2);
    EXPECT_EQ(m.cn_domains[0].cn_domain_identity, 0);
    EXPECT_EQ(m.cn_domains[0].cn_domain_specific_drx_cycle_length_coefficient, 7);
    EXPECT_EQ(m.cn_domains[1].cn_domain_identity, 1);
    EXPECT_EQ(m.cn_domains[1].cn_domain_specific_drx_cycle_length_coefficient, 9);
    EXPECT_EQ(m.three_g_lac_present, 1u);
    EXPECT_EQ(m.three_g_lac, 0xBEEF);
    EXPECT_EQ(m.three_g_rac_present, 0u);
    EXPECT_EQ(m.gra_and_cell_update_timer_present, 1u);
    EXPECT_EQ(m.gra_and_cell_update_timer, 5);
    EXPECT_EQ(d.encoded(), b.hex());
}

// A structure the host fills (its lists in the host's own memory) encodes
// into 23 octets that decode back to the same members.
TEST(csn_psi, a_host_filled_psi16_and_psi15_encode_and_decode_back) {
    // These arrays belong to the test and only need to live until the encoder returns; the
    // structure just points to them.
    uint16_t gra[2] = {0x0102, 0xFFFE};
    cn_domain domains[1] = {{1, 6}};
    packet_system_information_16 m{};
    m.mac.payload_type = 1;
    m.message_type = 40;
    m.psi16_change_mark = 2;
    // Each coded number is one less than the count beside it: 1 with two identities here, and 0
    // with one domain below.
    m.gra_ids.number_of_gra_ids = 1;
    m.gra_ids.gra_id_count = 2;
    m.gra_ids.gra_ids = gra;
    m.cn_domain_list = 0;
    m.cn_domain_count = 1;
    m.cn_domains = domains;
    m.three_g_rac_present = 1;
    m.three_g_rac = 0x99;
    uint8_t out[23];
    // 184 means that the fields fitted and the padding was written up to the end of the 23 octets.
    EXPECT_EQ(find_codec(18123)->encode(out, &m, 0, 23, nullptr), 184u);
    decoded d(18123, std::vector<uint8_t>(out, out + 23));
    ASSERT_TRUE(d.ok());
    const auto& back = d.as<packet_system_information_16>();
    ASSERT_EQ(back.gra_ids.gra_id_count, 2);
    EXPECT_EQ(back.gra_ids.gra_ids[1], 0xFFFE);
    ASSERT_EQ(back.cn_domain_count, 1);
    EXPECT_EQ(back.cn_domains[0].cn_domain_specific_drx_cycle_length_coefficient, 6);
    // The LAC was never set in the zeroed structure, so it stays absent while the RAC after it
    // comes back.
    EXPECT_EQ(back.three_g_lac_present, 0u);
    EXPECT_EQ(back.three_g_rac, 0x99);

    // A presence word other than 0 or 1 cannot be written.
    packet_system_information_15 u{};
    u.mac.payload_type = 1;
    u.message_type = 62;
    // The word decides a single bit, so 2 has no encoding; the encoder stops short of the full 184
    // bits instead of choosing one of the values.
    u.utran_frequency_list_present = 2;
    EXPECT_LT(find_codec(18122)->encode(out, &u, 0, 23, nullptr), 184u);
}

// Every message cut short: a block whose fields run past the window fails
// with the message's code, reads nothing beyond it and frees everything
// (the leak checker watches the sanitizer build).
TEST(csn_psi, a_block_whose_content_runs_past_the_window_fails_with_the_message_code) {
    struct cut {
        uint16_t id;
        uint32_t type;
        uint32_t code;
    };
    for (const cut& c : {cut{18113, 53, 302}, cut{18122, 62, 296}, cut{18123, 40, 295}}) {
        // Every list and count says "more" for as long as the window lasts.
        std::vector<uint8_t> block(23, 0xFF);
        // Only the two header octets are made valid, so that the failure comes from the content
        // and not from the header. Type 53 gives 0xD4 in the second one, with page mode 0.
        block[0] = 0x40;
        block[1] = uint8_t(c.type << 2);
        decoded d(c.id, block);
        EXPECT_EQ(d.failure.word[0], 1u) << c.id;
        EXPECT_EQ(d.failure.word[2], c.code) << c.id;
        // Even a failed decode reports a position inside the window.
        EXPECT_LE(d.bits, 184u) << c.id;
    }
}


// Every message over windows shorter than its content: the decoder reads
// nothing beyond the window (the input is a heap block of exactly the
// window's octets, so the sanitizer build sees any overread) and fails or
// stops inside it; the encoder writes nothing beyond its window.
TEST(csn_psi, short_windows_are_never_read_or_written_beyond) {
    for (const written_block& w : written_blocks) {
        const std::vector<uint8_t> full = from_hex(w.hex);
        const csn_codec* c = find_codec(w.id);
        ASSERT_NE(c, nullptr);
        void* whole = nullptr;
        result_create(&whole, c->size);
        csn_failure_record failure{};
        // The full decode serves two purposes: it shows that the block is good, so a failure below
        // is due to the window alone, and it supplies the structure that the encoder is given.
        ASSERT_EQ(c->decode(whole, full.data(), 0, 23, &failure, nullptr), 184u) << w.what;
        for (uint32_t octets : {1u, 4u, 9u, 15u, 22u}) {
            SCOPED_TRACE(std::string(w.what) + " in " + std::to_string(octets) + " octets");
            // The copy is cut to the window's size, since a view into the full block would hide a
            // read past the end.
            std::vector<uint8_t> input(full.begin(), full.begin() + octets);
            void* result = nullptr;
            result_create(&result, c->size);
            csn_failure_record f{};
            const uint32_t bits = c->decode(result, input.data(), 0, octets, &f, nullptr);
            EXPECT_LE(bits, 8 * octets);
            // The result is released whether the decode failed or stopped early, as both may leave
            // allocated lists behind.
            result_release(result);

            // One octet more than the window is allocated and filled with 0xA5, so a write just
            // past the end shows up in an ordinary build too.
            std::vector<uint8_t> output(octets + 1, 0xA5);
            const uint32_t written = c->encode(output.data(), whole, 0, octets, nullptr);
            // The largest window here has 22 octets, or 176 bits, so a full 184 could only come
            // from ignoring the limit.
            EXPECT_LT(written, 184u);
            EXPECT_EQ(output[octets], 0xA5);
        }
        // The structure is released after the last window, since every round encodes from it.
        result_release(whole);
    }
}

}  // namespace
