// The cell change, measurement order, neighbour cell data and packet system
// information 3 ter, 3 quater and 5 messages through their codec records:
// sizes and failure codes, blocks built field by field, the fixed bits and
// addressing codes each refuses, the container of length 31, encoder-made
// blocks from random structures, and every 23-octet window failing cleanly.
#include <random>

#include "interfaces/asn/rr/src/csn_downlink_neighbour_messages.h"
#include "tests/csn/csn_test_support.h"
#include "tests/csn/neighbour_random_blocks.h"
#include "tests/csn/neighbour_test_support.h"

namespace {

using namespace ksv::csn;
using csn_test::bit_writer;
using csn_test::decoded;
using csn_test::from_hex;
using csn_test::to_hex;

TEST(csn_neighbour_messages, registry_binds_ids_sizes_failure_codes_and_encoders) {
    struct row {
        uint16_t id;
        uint16_t table_size;
        uint16_t failure;
    };
    for (const row& r : {row{18126, 412, 334}, row{18130, 464, 333}, row{18138, 40, 318}, row{18139, 64, 315},
                         row{18140, 40, 308}, row{18116, 108, 304}, row{18117, 224, 303}, row{18114, 260, 331}}) {
        // The codec is looked up by message id. The assertion on the next line ends the test on a
        // null result, before the fields are read through the pointer.
        const csn_codec* c = find_codec(r.id);
        ASSERT_NE(c, nullptr) << r.id;
        EXPECT_EQ(c->size, r.table_size) << r.id;
        EXPECT_EQ(c->failure_code, r.failure) << r.id;
        EXPECT_FALSE(c->peer_only);
        EXPECT_NE(c->encode, nullptr);
        EXPECT_NE(c->print, nullptr);
    }
}

// The downlink head: MAC header 01 (RRBP 0, S/P 0, USF 0), the message
// type and page mode 0.
bit_writer head(uint32_t message_type) {
    // The head fills exactly two octets, so a message's own fields start at bit 16. For type 11
    // the octets are 0x40 and 0x2C, the type sitting above the two page mode bits.
    bit_writer w;
    w.put(0b01000000, 8).put(message_type, 6).put(0, 2);
    return w;
}

TEST(csn_neighbour_messages, cell_change_continue_with_and_without_target) {
    bit_writer w = head(11);
    // The direction bit picks the member of the TFI union: 1 is a downlink TFI, while 0, as in the
    // serving cell data test, is an uplink TFI.
    w.put(0, 1).put(1, 1).put(21, 5);  // fixed 0, downlink TFI 21
    w.put(1, 1).put(871, 10).put(0x2A, 6).put(2, 2);
    decoded d(18138, w.block());
    ASSERT_TRUE(d.ok());
    // The fields end at bit 42, yet the decoder reports 184. The count includes what follows the
    // last field up to the end of the 23 octets.
    EXPECT_EQ(d.bits, 184u);
    const auto& m = d.as<packet_cell_change_continue>();
    EXPECT_EQ(m.message_type, 11);
    EXPECT_EQ(m.tfi.direction, 1u);
    EXPECT_EQ(m.tfi.tfi.downlink_tfi, 21);
    EXPECT_EQ(m.target_present, 1u);
    EXPECT_EQ(m.target.arfcn, 871);
    EXPECT_EQ(m.target.bsic, 0x2A);
    EXPECT_EQ(m.target.container_id, 2);
    // All 23 octets are compared, so the encoder has to reproduce the part after the last field as
    // well as the fields themselves.
    EXPECT_EQ(d.encoded(), to_hex(w.octets, 23));
}

TEST(csn_neighbour_messages, serving_cell_data_containers_up_to_a_length_of_31) {
    // Two containers of 2 and 3 octets, then one of length 31: container
    // data to the end of the message.
    bit_writer w = head(13);
    w.put(0, 1).put(0, 1).put(7, 5).put(0, 4).put(19, 5);
    // A container opens with one octet, three bits of PD and five of length, followed by that many
    // octets of data.
    w.put(1, 3).put(2, 5).put(0xA1, 8).put(0xA2, 8);
    w.put(2, 3).put(3, 5).put(0xB1, 8).put(0xB2, 8).put(0xB3, 8);
    w.put(3, 3).put(31, 5);
    // The third header ends at bit 96, which leaves 88 bits or 11 octets. The containers start on
    // octet boundaries here, so the division by 8 drops no bits.
    const uint32_t rest = 184 - w.pos;
    for (uint32_t i = 0; i < rest / 8; ++i) w.put(0xC0 + i, 8);
    decoded d(18140, w.block());
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.bits, 184u);
    const auto& m = d.as<packet_serving_cell_data>();
    EXPECT_EQ(m.tfi.tfi.uplink_tfi, 7);
    EXPECT_EQ(m.container_index, 19);
    ASSERT_EQ(m.container_count, 3);
    EXPECT_EQ(m.containers[0].pd, 1);
    EXPECT_EQ(m.containers[0].kind, 0u);
    ASSERT_EQ(m.containers[0].container_data_count, 2);
    EXPECT_EQ(m.containers[0].container_data[1], 0xA2);
    EXPECT_EQ(m.containers[1].container_data_count, 3);
    // `cd_length` keeps the 31 that was sent, while `container_data_count` holds the 11 octets
    // really present. Loops over the data must use the count.
    EXPECT_EQ(m.containers[2].cd_length, 31);
    // Kind 1 marks a container that runs to the end of the message, as kind 0 marks one of stated
    // length. The encoder test below depends on both being restored to the same header.
    EXPECT_EQ(m.containers[2].kind, 1u);
    ASSERT_EQ(m.containers[2].container_data_count, rest / 8);
    EXPECT_EQ(m.containers[2].container_data[0], 0xC0);
    EXPECT_EQ(m.containers[2].container_data[rest / 8 - 1], 0xC0 + rest / 8 - 1);
    EXPECT_EQ(d.encoded(), to_hex(w.octets, 23));
}

TEST(csn_neighbour_messages, neighbour_cell_data_container_ended_by_length_0) {
    bit_writer w = head(12);
    w.put(0, 1).put(1, 1).put(3, 5).put(1, 2).put(0, 1).put(4, 5);  // TFI, CONTAINER_ID 1, spare, index 4
    w.put(1, 1).put(100, 10).put(9, 6);                                // ARFCN, BSIC
    w.put(5, 3).put(1, 5).put(0x77, 8);                                // one octet
    // The container of length 0 closes the list but is itself stored as an entry, of kind 2 and
    // without data. That is why two containers are expected although only one octet of data was
    // sent.
    w.put(0, 3).put(0, 5);                                             // length 0: padding follows
    decoded d(18139, w.block());
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.bits, 184u);
    const auto& m = d.as<packet_neighbour_cell_data>();
    EXPECT_EQ(m.container_id, 1);
    EXPECT_EQ(m.container_index, 4);
    EXPECT_EQ(m.cell.arfcn, 100);
    ASSERT_EQ(m.container_count, 2);
    EXPECT_EQ(m.containers[0].container_data[0], 0x77);
    EXPECT_EQ(m.containers[1].kind, 2u);
    EXPECT_EQ(m.containers[1].container_data_count, 0);
    EXPECT_EQ(d.encoded(), to_hex(w.octets, 23));
}

TEST(csn_neighbour_messages, a_container_longer_than_the_message_fails) {
    bit_writer w = head(13);
    w.put(0, 1).put(0, 1).put(7, 5).put(0, 4).put(19, 5);
    // The header ends at bit 40, so 144 bits remain where 240 are needed. 30 is the longest length
    // that is taken literally, 31 being the code for the rest of the message.
    w.put(1, 3).put(30, 5);  // 30 octets announced, 18 left
    decoded d(18140, w.block());
    EXPECT_FALSE(d.ok());
    EXPECT_EQ(d.failure.word[2], 308u);
}

// Each message refuses its fixed bits and addressing codes with its code.
TEST(csn_neighbour_messages, fixed_bits_and_addressing_codes_fail_with_the_message_code) {
    struct row {
        const char* what;
        uint16_t id;
        uint32_t message_type;
        uint32_t bits;  // after the head
        uint32_t n;
        uint32_t code;
    };
    // Each pattern stops right after the bit or code to be refused. Where the literal has one
    // digit fewer than `n`, the width adds a leading 0: nine digits in ten bits read as addressing
    // 0, direction 0, TFI 0, target bit 1 and escape 01. The rows marked as coming after the NC
    // parameters reach their last bit with those parameters absent.
    const row rows[] = {
        {"cell change continue: 1 before the TFI", 18138, 11, 0b1, 1, 318},
        {"neighbour cell data: 1 before the TFI", 18139, 12, 0b1, 1, 315},
        {"serving cell data: 1 before the TFI", 18140, 13, 0b1, 1, 308},
        {"measurement order: addressing 11", 18130, 3, 0b11, 2, 333},
        {"cell change order: addressing 11", 18126, 1, 0b11, 2, 334},
        {"cell change order: escape 01", 18126, 1, 0b0'00000'1'01, 10, 334},
        {"cell change order: escape 11", 18126, 1, 0b0'00000'1'11, 10, 334},
        // PMO_INDEX, PMO_COUNT, no NC parameters, then the 1 that is not used.
        {"measurement order: 1 after the NC parameters", 18130, 3, 0b0'00000'000'000'0'1, 15, 333},
        {"psi 5: 1 after the NC parameters", 18114, 54, 0b00'000'000'0'1, 10, 331},
    };
    for (const row& r : rows) {
        bit_writer w = head(r.message_type);
        w.put(r.bits, r.n);
        // The head is valid in each row, so the failure comes from the bits just added and not
        // from the message type.
        decoded d(r.id, w.block());
        EXPECT_FALSE(d.ok()) << r.what;
        // `word[0]` is 1 for a failed decode and 0 otherwise; `word[2]` names the message that
        // refused the block.
        EXPECT_EQ(d.failure.word[0], 1u) << r.what;
        EXPECT_EQ(d.failure.word[2], r.code) << r.what;
    }
}

TEST(csn_neighbour_messages, measurement_order_by_tlli_with_nc_frequency_list) {
    bit_writer w = head(3);
    // The two-bit code 10 selects the TLLI and is stored as `addressing` 1. A TFI is announced by
    // a single 0 and stored as 0, so the stored value is not the code that was sent.
    w.put(0b10, 2).put(0xC0001234, 32).put(5, 3).put(6, 3);
    w.put(1, 1).put(2, 2).put(1, 1).put(3, 3).put(4, 3).put(5, 3);  // NC order 2 with periods
    w.put(1, 1);                                                     // NC frequency list
    // The removed count is one less than the number of entries: the 1 in five bits announces the
    // two indexes 7 and 9.
    w.put(1, 1).put(1, 5).put(7, 6).put(9, 6);                       // two removed frequencies
    // Unlike the removed count, the 2 here is the plain number of further frequencies. The 3 after
    // it gives differences of 1 + 3 = 4 bits, so the first one, 0xA, is stored from the top as
    // 0xA0.
    w.put(1, 1).put(512, 10).put(33, 6).put(0, 1).put(2, 5).put(3, 3);  // start 512, 2 more, diff 4 bits
    w.put(0xA, 4).put(1, 6).put(0, 1).put(0x5, 4).put(2, 6).put(0, 1);
    w.put(0, 1);
    w.put(0, 1);  // the fixed 0
    w.put(0, 1);  // release 98: 0 bit **, the rest kept as bits
    decoded d(18130, w.block());
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.bits, 184u);
    const auto& m = d.as<packet_measurement_order>();
    EXPECT_EQ(m.addressing, 1u);
    EXPECT_EQ(m.address.tlli, 0xC0001234u);
    EXPECT_EQ(m.pmo_index, 5);
    EXPECT_EQ(m.pmo_count, 6);
    EXPECT_EQ(m.nc_measurement.network_control_order, 2);
    EXPECT_EQ(m.nc_measurement.periods.nc_reporting_period_t, 5);
    const auto& f = m.nc_measurement.frequency_list;
    ASSERT_EQ(f.removed.removed_freq_index_count, 2);
    EXPECT_EQ(f.removed.removed_freq_index[1], 9);
    ASSERT_EQ(f.added_count, 1);
    EXPECT_EQ(f.added[0].start_frequency, 512);
    ASSERT_EQ(f.added[0].frequency_count, 2);
    // Packet Measurement Order: FREQUENCY_DIFF is 1 + FREQ_DIFF_LENGTH bits.
    EXPECT_EQ(f.added[0].frequencies[0].frequency_diff_count, 4);
    EXPECT_EQ(f.added[0].frequencies[0].frequency_diff[0], 0xA0);
    EXPECT_EQ(f.added[0].frequencies[1].bsic, 2);
    // The selector is 1 when a 0 bit was read and the remaining bits are kept raw, and 2, as in
    // the tests further on, when the additions were decoded. It decides which member of
    // `additions` may be read.
    EXPECT_EQ(m.release_98, 1u);
    // The fields end at bit 139, so 45 bits are kept. They start right after the 0 bit, and the
    // encoder writes them back.
    EXPECT_EQ(m.additions.earlier_release.count, 184 - (w.pos));
    EXPECT_EQ(d.encoded(), to_hex(w.octets, 23));
}

TEST(csn_neighbour_messages, psi3_ter_rtd_lists_end_at_a_1) {
    bit_writer w = head(60);
    w.put(2, 2).put(3, 4).put(7, 4);
    w.put(1, 1);                                                    // RTD description
    w.put(1, 1).put(1, 1).put(10, 7).put(1, 1).put(33, 6);         // RTD6 from cell 10
    // In this list a 0 announces another cell and a 1 ends it, the reverse of the lists opened by
    // a 1. The bits are: another cell, no RTD, another cell, RTD 44, end. The cell without an RTD
    // still takes a place, so that cell numbering from the start index of 10 stays in step.
    w.put(0, 1).put(0, 1).put(0, 1).put(1, 1).put(44, 6).put(1, 1);  // two more, the second with RTD
    w.put(0, 1);                                                    // no RTD12
    // The priority bits are stored one per array element and not packed like the frequency
    // differences, so the 0 in the middle is found at index 1.
    w.put(1, 1).put(3, 7).put(1, 1).put(0, 1).put(1, 1);            // REP_PRIORITY of 3 cells
    decoded d(18116, w.block());
    ASSERT_TRUE(d.ok());
    const auto& m = d.as<packet_system_information_3_ter>();
    EXPECT_EQ(m.psi3_change_mark, 2);
    EXPECT_EQ(m.psi3_ter_index, 3);
    EXPECT_EQ(m.psi3_ter_count, 7);
    const auto& r = m.real_time_difference.rtd6_cells;
    EXPECT_EQ(r.cell_index_start_rtd, 10);
    EXPECT_EQ(r.first.rtd, 33);
    ASSERT_EQ(r.further_count, 2);
    EXPECT_EQ(r.further[0].rtd_present, 0u);
    EXPECT_EQ(r.further[1].rtd, 44);
    ASSERT_EQ(m.rep_priority.rep_priority_count, 3);
    EXPECT_EQ(m.rep_priority.rep_priority[1], 0);
    EXPECT_EQ(d.encoded(), to_hex(w.octets, 23));
}

// No peer dissects Type 3 quater: the block is built field by field here.
TEST(csn_neighbour_messages, psi3_quater_with_utran_fdd_neighbours_and_release_6) {
    bit_writer w = head(61);
    w.put(1, 2).put(0, 4).put(1, 4);
    w.put(1, 1).put(4, 7).put(0b1010, 4);                                 // REP_PRIORITY of 4 cells
    // The start index is sent with the value 0, and only the presence flag tells this apart from
    // an index that was left out.
    w.put(1, 1).put(1, 1).put(0, 7).put(0, 1).put(1, 1).put(0, 1);        // 3G cells from index 0, FDD
    // The information length follows from the cell count: 3 cells give 28 bits, and 1 cell in the
    // next entry gives 10. The 28 bits are stored from the top, so the first octet is 0x5A.
    w.put(1, 1).put(0, 1).put(10563, 14).put(0, 1).put(3, 5).put(0x5A5A5A5, 28);
    w.put(1, 1).put(0, 1).put(10588, 14).put(0, 1).put(1, 5).put(0x155, 10).put(0, 1);
    w.put(0, 1).put(0, 1).put(0, 1);                                      // no TDD, CDMA2000, removed
    w.put(1, 1).put(7, 4).put(0, 1).put(1, 1).put(1, 1).put(2, 2).put(1, 1).put(3, 3).put(4, 3);
    w.put(0, 1).put(0, 1).put(0, 1).put(0, 1);
    w.put(1, 1).put(1, 1).put(1, 1).put(20, 6);  // Rel-5: FDD_REPORTING_THRESHOLD_2
    w.put(1, 1).put(1, 1).put(0, 1);             // Rel-6: 3G_CCN_ACTIVE; Rel-7 absent, bits kept
    decoded d(18117, w.block());
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.bits, 184u);
    const auto& m = d.as<packet_system_information_3_quater>();
    EXPECT_EQ(m.psi3_change_mark, 1);
    EXPECT_EQ(m.psi3_quater_count, 1);
    ASSERT_EQ(m.rep_priority.rep_priority_count, 4);
    EXPECT_EQ(m.rep_priority.rep_priority[2], 1);
    const auto& n = m.neighbour_cells_3g;
    EXPECT_EQ(n.index_start_3g_present, 1u);
    ASSERT_EQ(n.utran_fdd.cell_count, 2);
    EXPECT_EQ(n.utran_fdd.cells[0].fdd_arfcn, 10563);
    EXPECT_EQ(n.utran_fdd.cells[0].fdd_cell_information_count, 28);
    EXPECT_EQ(n.utran_fdd.cells[0].fdd_cell_information[0], 0x5A);
    EXPECT_EQ(n.utran_fdd.cells[1].fdd_cell_information_count, 10);
    EXPECT_EQ(m.measurement_3g.qsearch_p, 7);
    EXPECT_EQ(m.measurement_3g.utran.fdd.fdd_multirat_reporting, 2);
    EXPECT_EQ(m.measurement_3g.utran.fdd_offset.reporting_threshold, 4);
    // Each release is nested inside the additions of the one before. The selectors have to be
    // checked from the outside in, because a selector other than 2 means that the structure below
    // it was not decoded.
    ASSERT_EQ(m.release_5, 2u);
    const auto& r5 = m.additions.release_5;
    EXPECT_EQ(r5.additional_measurement_2.fdd_reporting_threshold_2, 20);
    ASSERT_EQ(r5.release_6, 2u);
    EXPECT_EQ(r5.additions.release_6.ccn_active_3g, 1);
    EXPECT_EQ(r5.additions.release_6.release_7, 1u);
    // The fields end at bit 169, which leaves 15 bits. They are what a Rel-7 or later part would
    // occupy, and keeping them lets the block be encoded back unchanged.
    EXPECT_EQ(r5.additions.release_6.additions.earlier_release.count, 184 - w.pos);
    EXPECT_EQ(d.encoded(), to_hex(w.octets, 23));
}

TEST(csn_neighbour_messages, psi3_quater_rel_8_priorities_e_utran_neighbours_and_csg_cells) {
    bit_writer w = head(61);
    // Besides the change mark, index and count, the three 0 bits leave out the REP_PRIORITY, 3G
    // neighbour and 3G measurement parts. That makes room for the later releases in the 184 bits.
    w.put(0, 2).put(2, 4).put(3, 4).put(0, 1).put(0, 1).put(0, 1);
    w.put(1, 1).put(0, 1);                               // Rel-5
    // A release can be present with hardly any content, and its 1 bit is still required. The Rel-7
    // part is reached only through the Rel-5 and Rel-6 parts.
    w.put(1, 1).put(0, 1);                               // Rel-6, 3G_CCN_ACTIVE 0
    // The reporting offset comes before the threshold: 2 is the offset and 5 the threshold. The
    // other band descriptions in these tests use the same order.
    w.put(1, 1).put(1, 1).put(2, 3).put(5, 3).put(0, 1);  // Rel-7: 700 band
    w.put(1, 1).put(1, 1);                               // Rel-8, priorities and E-UTRAN
    w.put(1, 1).put(6, 3).put(9, 4).put(3, 4).put(1, 2).put(2, 2);  // GSM priorities
    w.put(1, 1).put(1, 1).put(4, 3).put(20, 5).put(11, 5);          // 3G: defaults
    // One entry with two nested lists: a 1 and index 17, a 0 that ends the index list, then
    // priority 5 and threshold 30. Of the three 0 bits at the end, the last closes the list of
    // entries.
    w.put(1, 1).put(1, 1).put(17, 5).put(0, 1).put(1, 1).put(5, 3).put(30, 5).put(0, 1).put(0, 1).put(0, 1);
    w.put(1, 1).put(1, 1).put(0, 1);                     // E-UTRAN, CCN active, no measurement parameters
    // The priority is left out here, but the threshold 12 is sent all the same. It has no flag of
    // its own, whereas the two optional values after it each have one.
    w.put(1, 1).put(1, 1).put(6400, 16).put(0, 1).put(0, 1).put(0, 1).put(12, 5).put(0, 1).put(0, 1).put(0, 1);
    w.put(0, 1).put(0, 1);                               // no not-allowed cells, no PCID to TA mapping
    w.put(0, 1);                                         // no 3G CSG description
    // The PCID group and the list of frequency indexes each carry their own end bits. After PCID
    // 301 come three 0 bits for the end of the PCIDs, no bitmap and no patterns, and only then
    // index 2.
    w.put(1, 1).put(1, 1).put(1, 1).put(301, 9).put(0, 1).put(0, 1).put(0, 1).put(1, 1).put(2, 3).put(0, 1).put(0, 1);
    w.put(0, 1);                                         // Rel-9 and later: the rest kept as bits
    decoded d(18117, w.block());
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.bits, 184u);
    const auto& m = d.as<packet_system_information_3_quater>();
    EXPECT_EQ(m.psi3_quater_index, 2);
    const auto& r6 = m.additions.release_5.additions.release_6;
    ASSERT_EQ(r6.release_7, 2u);
    const psi3_quater_release_7_additions* r7 = r6.additions.release_7;
    // The Rel-7 additions are held through a pointer, unlike the Rel-5 and Rel-6 ones, which lie
    // inside their parent. The selector and the pointer are therefore both checked before use.
    ASSERT_NE(r7, nullptr);
    EXPECT_EQ(r7->band_700.reporting_threshold, 5);
    ASSERT_EQ(r7->release_8, 2u);
    const auto& r8 = r7->additions.release_8;
    const auto& p = r8.priority_and_e_utran;
    EXPECT_EQ(p.serving_cell_priority.geran_priority, 6);
    EXPECT_EQ(p.serving_cell_priority.t_reselection, 2);
    EXPECT_EQ(p.priority_3g.defaults.default_thresh_utran, 20);
    ASSERT_EQ(p.priority_3g.repeated_count, 1);
    EXPECT_EQ(p.priority_3g.repeated[0].utran_frequency_index[0], 17);
    EXPECT_EQ(p.priority_3g.repeated[0].thresh_utran_high, 30);
    ASSERT_EQ(p.e_utran_present, 1u);
    EXPECT_EQ(p.e_utran.e_utran_ccn_active, 1);
    ASSERT_EQ(p.e_utran.neighbour_cell_count, 1);
    EXPECT_EQ(p.e_utran.neighbour_cells[0].earfcns[0].earfcn, 6400);
    EXPECT_EQ(p.e_utran.neighbour_cells[0].thresh_e_utran_high, 12);
    EXPECT_EQ(r8.csg_3g_present, 0u);
    ASSERT_EQ(r8.csg_pci_split_count, 1);
    EXPECT_EQ(r8.csg_pci_splits[0].csg_pci_split.pcids[0], 301);
    EXPECT_EQ(r8.csg_pci_splits[0].e_utran_frequency_index[0], 2);
    EXPECT_EQ(r8.release_9, 1u);
    // The fields end at bit 152, so exactly 32 bits are kept for Rel-9 and later.
    EXPECT_EQ(r8.additions.earlier_release.count, 184 - w.pos);
    EXPECT_EQ(d.encoded(), to_hex(w.octets, 23));
}

TEST(csn_neighbour_messages, cell_change_order_to_a_utran_cell_with_rel_8_additions) {
    bit_writer w = head(1);
    w.put(0, 1).put(0, 1).put(17, 5);                                    // uplink TFI 17
    // The 1 chooses the branch with the two-bit escape, of which 00 leads to the UTRAN target. The
    // codes 01 and 11 are among those refused in the table of fixed bits above.
    w.put(1, 1).put(0, 2).put(1, 1);                                     // escape 00, IMMEDIATE_REL
    // After the ARFCN come a single bit, the bandwidth flag with the value 3, and the scrambling
    // code 300 in nine bits. The bandwidth is optional, so the place of the scrambling code
    // depends on its flag.
    w.put(1, 1).put(10700, 14).put(1, 1).put(1, 1).put(3, 3).put(300, 9);  // FDD target, bandwidth
    w.put(0, 1);                                                         // no TDD target
    w.put(1, 1).put(1, 1).put(9, 4);                                     // Rel-5: G-RNTI extension
    // The E-UTRAN cell is carried in the additions of the UTRAN target, next to the FDD cell and
    // not instead of it. The 0 between EARFCN and cell identity says that no bandwidth is sent.
    w.put(1, 1).put(1, 1).put(6300, 16).put(0, 1).put(333, 9);           // Rel-8: E-UTRAN target cell
    w.put(1, 1).put(1, 1).put(5, 3).put(0, 1).put(0, 1).put(1, 1).put(4, 3);  // individual priorities
    w.put(0, 1);                                                         // Rel-11 and later as bits
    decoded d(18126, w.block());
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.bits, 184u);
    const auto& m = d.as<packet_cell_change_order>();
    EXPECT_EQ(m.addressing, 0u);
    EXPECT_EQ(m.address.tfi.tfi.uplink_tfi, 17);
    ASSERT_EQ(m.target, 1u);
    const auto& u = m.target_cell.utran;
    EXPECT_EQ(u.immediate_rel, 1);
    EXPECT_EQ(u.fdd_target.fdd_arfcn, 10700);
    EXPECT_EQ(u.fdd_target.bandwidth_fdd, 3);
    EXPECT_EQ(u.fdd_target.scrambling_code, 300);
    EXPECT_EQ(u.tdd_target_present, 0u);
    ASSERT_EQ(u.release_5, 2u);
    EXPECT_EQ(u.additions.release_5.g_rnti_extension, 9);
    ASSERT_EQ(u.additions.release_5.release_8, 2u);
    const pcco_utran_target_release_8* r8 = u.additions.release_5.additions.release_8;
    ASSERT_NE(r8, nullptr);
    EXPECT_EQ(r8->e_utran_target.earfcn, 6300);
    EXPECT_EQ(r8->e_utran_target.physical_layer_cell_identity, 333);
    ASSERT_EQ(r8->priorities.kind, 1u);
    EXPECT_EQ(r8->priorities.provided.geran_priority, 5);
    EXPECT_EQ(r8->priorities.provided.t3230_timeout_value, 4);
    EXPECT_EQ(r8->release_11, 1u);
    // The last field ends at bit 103, leaving 81 bits. This is more than fits in one machine word,
    // so the kept bits have to be handled by count.
    EXPECT_EQ(r8->additions.earlier_release.count, 184 - w.pos);
    EXPECT_EQ(d.encoded(), to_hex(w.octets, 23));
}

TEST(csn_neighbour_messages, psi5_enh_reporting_and_rel_7_bands) {
    bit_writer w = head(54);
    w.put(2, 2).put(1, 3).put(3, 3);
    w.put(1, 1).put(3, 2).put(0, 1);                       // NC order 3, no periods
    w.put(0, 1);                                           // the fixed 0
    w.put(1, 1).put(1, 1);                                 // R99, ENH reporting parameters
    w.put(1, 1).put(0, 1).put(1, 1).put(1, 1).put(0xF0, 8);  // report type, rate, invalid BSIC, NCC_PERMITTED
    w.put(1, 1).put(0, 1).put(0, 1).put(1, 1).put(2, 2);   // measurement: SCALE_ORD 2
    // Offset 5 and threshold 6 for the 900 band, then four 0 bits, one for each band that is left
    // out.
    w.put(1, 1).put(5, 3).put(6, 3).put(0, 1).put(0, 1).put(0, 1).put(0, 1);  // 900 band only
    w.put(0, 1);                                           // no 3G parameters
    // This message goes from Rel-5 straight to Rel-7, with no selector for a release between them.
    w.put(1, 1).put(0, 1);                                 // Rel-5 without the threshold 2
    w.put(1, 1).put(1, 1).put(1, 3).put(2, 3).put(0, 1);   // Rel-7: 700 band
    decoded d(18114, w.block());
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.bits, 184u);
    const auto& m = d.as<packet_system_information_5>();
    EXPECT_EQ(m.psi5_change_mark, 2);
    EXPECT_EQ(m.psi5_index, 1);
    EXPECT_EQ(m.psi5_count, 3);
    EXPECT_EQ(m.nc_measurement.network_control_order, 3);
    ASSERT_EQ(m.release_99, 2u);
    const auto& e = m.additions.release_99.enh_reporting;
    EXPECT_EQ(e.ncc_permitted, 0xF0);
    EXPECT_EQ(e.measurement.scale_ord_present, 1u);
    EXPECT_EQ(e.measurement.scale_ord, 2);
    EXPECT_EQ(e.measurement.bands.band_900.reporting_threshold, 6);
    EXPECT_EQ(e.measurement.bands.band_1800_present, 0u);
    const auto& r5 = m.additions.release_99.additions.release_5;
    ASSERT_EQ(r5.release_7, 2u);
    EXPECT_EQ(r5.additions.release_7.band_700.reporting_offset, 1);
    EXPECT_EQ(r5.additions.release_7.band_810_present, 0u);
    // The fields end at bit 72. Comparing the full block also checks the 112 bits after them,
    // which are not looked at member by member.
    EXPECT_EQ(d.encoded(), to_hex(w.octets, 23));
}

// Random structures of each message, encoded: the block decodes, and the
// decoded structure encodes back to the same 23 octets.
TEST(csn_neighbour_messages, encoder_made_blocks_from_random_structures_round_trip) {
    for (const csn_test::random_message& r : csn_test::random_messages) {
        uint32_t made = 0;
        // Up to 40 blocks are wanted from at most 399 seeds. The seed is printed on failure, so a
        // failing structure can be made again by itself.
        for (uint32_t seed = 1; seed < 400 && made < 40; ++seed) {
            const std::vector<uint8_t> block = r.make(seed);
            // An empty vector means that this seed gave no block. It is skipped without counting
            // towards `made`.
            if (block.empty()) continue;
            ++made;
            decoded d(r.id, block);
            ASSERT_TRUE(d.ok()) << r.id << " seed " << seed << " " << to_hex(block.data(), 23);
            EXPECT_EQ(d.bits, 184u);
            uint32_t bits = 0;
            EXPECT_EQ(d.encoded(&bits), to_hex(block.data(), 23)) << r.id << " seed " << seed;
            EXPECT_EQ(bits, 184u);
        }
        // Without this lower limit the test would pass even if hardly any seed produced a block.
        EXPECT_GE(made, 20u) << r.id;
    }
}

// Random windows: each decodes or fails with the message's code; what
// decodes encodes without passing the window and decodes again the same.
TEST(csn_neighbour_messages, every_window_decodes_or_fails_with_the_message_code) {
    // The fixed seed gives the same windows on each run, since the standard defines the output of
    // this generator. The messages share one sequence, so changing their order or the number of
    // draws changes the later windows.
    std::mt19937 rng(7);
    for (const csn_test::random_message& r : csn_test::random_messages) {
        const csn_codec* c = find_codec(r.id);
        for (uint32_t i = 0; i < 3000; ++i) {
            std::vector<uint8_t> block(23);
            for (uint8_t& o : block) o = uint8_t(rng());
            // Half the windows keep their random head, which tests the refusal of a wrong header
            // or type. The other half would seldom get past the head without help.
            if (i % 2 == 0) {
                // A valid head, so that the messages' own syntax is reached.
                block[0] = 0x40;
                // The type goes into the upper six bits and the random page mode stays in the
                // lower two: type 61 gives an octet from 0xF4 to 0xF7.
                block[1] = uint8_t((r.message_type << 2) | (block[1] & 3));
            }
            decoded d(r.id, block);
            if (!d.ok()) {
                ASSERT_EQ(d.failure.word[0], 1u);
                // A random window may be refused, but only with the code registered for its
                // message.
                ASSERT_EQ(d.failure.word[2], c->failure_code);
                continue;
            }
            ASSERT_EQ(d.bits, 184u);
            uint8_t out[24];
            // A marker just behind the 23 octets. If it has changed after encoding, the encoder
            // has written past its window.
            out[23] = 0xA5;
            const uint32_t n = c->encode(out, d.result, 0, 23, nullptr);
            ASSERT_EQ(out[23], 0xA5);
            ASSERT_LE(n, 184u);
            // Encoding may end short of the full block. The second decode is made only for a
            // complete 184 bits.
            if (n != 184) continue;
            decoded again(r.id, std::vector<uint8_t>(out, out + 23));
            ASSERT_TRUE(again.ok());
            // The structures are not compared with each other. It is enough that the second one
            // encodes to the same octets as the first.
            EXPECT_EQ(again.encoded(), to_hex(out, 23));
        }
    }
}

// The corpus has no block of these messages yet; any that is added is
// decoded and encoded back to its 23 octets.
TEST(csn_neighbour_messages, corpus_blocks_round_trip) {
    const std::pair<const char*, uint16_t> names[] = {
        {"Packet Cell Change Order", 18126},   {"Packet Measurement Order", 18130},
        {"Packet Cell Change Continue", 18138}, {"Packet Neighbour Cell Data", 18139},
        {"Packet Serving Cell Data", 18140},   {"Packet System Information Type 3 ter", 18116},
        {"Packet System Information Type 3 quater", 18117}, {"Packet System Information Type 5", 18114},
    };
    for (const auto& [name, hex] : csn_test::corpus_rows())
        for (const auto& [n, id] : names)
            if (name == n) {
                decoded d(id, from_hex(hex));
                ASSERT_TRUE(d.ok()) << name;
                EXPECT_EQ(d.encoded(), hex) << name;
            }
}

}  // namespace
