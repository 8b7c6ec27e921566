// Measurement Information: two messages built with the encoder between
// them reach every part of the syntax (real time differences, BSICs, the
// 2G and 3G parameters, the skipped extension, the 3G neighbour cells, the
// Rel-5, Rel-7 and Rel-8 additions with the E-UTRAN parameters and their
// PCID patterns); read back through the downlink SACCH path.
#include "tests/csn/meas_information_fixture.h"

#include <cstring>

#include "api/dispatch.h"
#include "ksvdll/ids.h"

namespace {

using namespace ksv::csn;
using csn_test::to_hex;
using meas_test::mi_message_a;
using meas_test::mi_message_b;

struct sacch_decoded {
    int32_t result = 0;
    uint16_t id = 0;
    void* out = nullptr;
    std::vector<uint8_t> buffer;
    explicit sacch_decoded(const std::vector<uint8_t>& pdu) {
        buffer.assign(8 + pdu.size(), 0);
        buffer[0] = uint8_t(pdu.size());
        if (!pdu.empty()) std::memcpy(buffer.data() + 8, pdu.data(), pdu.size());
        result = ksv::api::msg_peer_unpack(4344, buffer.data(), &id, &out);
    }
    ~sacch_decoded() {
        if (result == 1) ksv::api::struct_dealloc(id, out, 0);
    }
    const measurement_information& mi() const { return *static_cast<const measurement_information*>(out); }
};

std::vector<uint8_t> encoded(const measurement_information& m, uint32_t* bits) {
    std::vector<uint8_t> out(21, 0xEE);
    *bits = find_codec(18090)->encode(out.data(), &m, 0, 21, nullptr);
    return out;
}

TEST(meas_information, registry_allocates_the_table_size) {
    const csn_codec* c = find_codec(18090);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->size, 416);
    EXPECT_EQ(c->failure_code, 291);
    EXPECT_TRUE(c->peer_only);
    EXPECT_LE(sizeof(measurement_information), size_t(c->size));
}

TEST(meas_information, gsm_parameters_round_trip) {
    mi_message_a a;
    uint32_t bits = 0;
    const std::vector<uint8_t> pdu = encoded(a.m, &bits);
    ASSERT_EQ(bits, 168u);
    EXPECT_EQ(pdu[0], 0x14);
    sacch_decoded d(pdu);
    ASSERT_EQ(d.result, 1);
    ASSERT_EQ(d.id, 18090);
    const measurement_information& m = d.mi();
    EXPECT_EQ(m.ba_ind, 1);
    EXPECT_EQ(m.mi_index, 2);
    EXPECT_EQ(m.mi_count, 3);
    EXPECT_EQ(m.report_type, 1);
    ASSERT_EQ(m.rtd_present, 1u);
    ASSERT_EQ(m.rtd.rtd6_present, 1u);
    EXPECT_EQ(m.rtd.rtd6.ba_index_start_rtd, 3);
    ASSERT_EQ(m.rtd.rtd6.first.rtd_count, 2);
    EXPECT_EQ(m.rtd.rtd6.first.rtd[1], 20);
    ASSERT_EQ(m.rtd.rtd6.more_count, 1);
    ASSERT_EQ(m.rtd.rtd6.more[0].rtd_count, 1);
    EXPECT_EQ(m.rtd.rtd6.more[0].rtd[0], 63);
    EXPECT_EQ(m.rtd.rtd12_present, 0u);
    ASSERT_EQ(m.bsic.remaining_count, 2);
    EXPECT_EQ(m.bsic.bsic, 33);
    EXPECT_EQ(m.bsic.remaining[1].bsic, 60);
    EXPECT_EQ(m.bsic.remaining[0].frequency_scrolling, 1);
    ASSERT_EQ(m.report_priority.rep_priority_count, 3);
    EXPECT_EQ(m.report_priority.rep_priority[2], 1);
    EXPECT_EQ(m.measurement_parameters.multiband_reporting, 2);
    EXPECT_EQ(m.measurement_parameters.bands.band_900.reporting_threshold, 4);
    // The extension's bits are skipped; only its length is kept.
    EXPECT_EQ(m.extension_present, 1u);
    EXPECT_EQ(m.extension_length, 5);
    EXPECT_EQ(m.additions_rel_5, 1u);  // L
    uint32_t again = 0;
    EXPECT_EQ(to_hex(encoded(m, &again).data(), 21), to_hex(pdu.data(), 21));
    EXPECT_EQ(again, 168u);
}

TEST(meas_information, neighbours_and_e_utran_parameters_round_trip) {
    mi_message_b b;
    uint32_t bits = 0;
    const std::vector<uint8_t> pdu = encoded(b.m, &bits);
    ASSERT_EQ(bits, 168u);
    sacch_decoded d(pdu);
    ASSERT_EQ(d.result, 1);
    const measurement_information& m = d.mi();
    ASSERT_EQ(m.neighbour_cells_3g_present, 1u);
    EXPECT_EQ(m.neighbour_cells_3g.wait_3g, 4);
    ASSERT_EQ(m.neighbour_cells_3g.utran_fdd.cell_count, 1);
    const utran_fdd_neighbour_cells& cell = m.neighbour_cells_3g.utran_fdd.cells[0];
    EXPECT_EQ(cell.fdd_arfcn, 10700);
    EXPECT_EQ(cell.nr_of_fdd_cells, 1);
    EXPECT_EQ(cell.fdd_cell_information_count, 10);  // the table's length for one cell
    ASSERT_EQ(m.additions_rel_5, 2u);
    EXPECT_EQ(m.rel_5.additional_2.fdd_reporting_threshold_2, 20);
    ASSERT_EQ(m.rel_5.additions_rel_7, 2u);
    EXPECT_EQ(m.rel_5.rel_7.band_700.present, 0u);
    EXPECT_EQ(m.rel_5.rel_7.band_810.reporting.reporting_threshold, 2);
    ASSERT_EQ(m.rel_5.rel_7.additions_rel_8, 2u);
    ASSERT_NE(m.rel_5.rel_7.rel_8, nullptr);
    const mi_additions_rel_8& r8 = *m.rel_5.rel_7.rel_8;
    ASSERT_EQ(r8.e_utran_parameters_present, 1u);
    const mi_e_utran_parameters& e = r8.e_utran_parameters;
    EXPECT_EQ(e.e_utran_start, 1);
    ASSERT_EQ(e.neighbour_cell_count, 1);
    EXPECT_EQ(e.neighbour_cells[0].earfcn, 6300);
    ASSERT_EQ(e.neighbour_cells[0].more_count, 1);
    EXPECT_EQ(e.neighbour_cells[0].more_earfcns[0], 1850);
    ASSERT_EQ(e.not_allowed_count, 1);
    const pcid_group& g = e.not_allowed_cells[0].not_allowed_cells;
    ASSERT_EQ(g.pcid_count, 1);
    EXPECT_EQ(g.pcids[0], 100);
    ASSERT_EQ(g.pattern_count, 1);
    // PCID_Pattern_length 2: a pattern of 3 bits, 101, left-aligned.
    EXPECT_EQ(g.patterns[0].pcid_pattern_length, 2);
    ASSERT_EQ(g.patterns[0].pcid_pattern_count, 3);
    EXPECT_EQ(g.patterns[0].pcid_pattern[0], 0xA0);
    EXPECT_EQ(g.patterns[0].pcid_pattern_sense, 1);
    EXPECT_EQ(r8.additions_rel_9, 1u);
    uint32_t again = 0;
    EXPECT_EQ(to_hex(encoded(m, &again).data(), 21), to_hex(pdu.data(), 21));
    EXPECT_EQ(again, 168u);
}

// A Rel-9 addition is kept as its bits to the end of the message (padding
// included) and written back as it came: here the 3 bits after its H fill
// the block, and one bit more does not fit.
TEST(meas_information, later_additions_are_kept_as_bits) {
    mi_message_b b;
    b.r8.additions_rel_9 = 2;
    uint8_t later[1] = {0xC0};  // 110
    b.r8.rel_9 = {3, later};
    uint32_t bits = 0;
    const std::vector<uint8_t> pdu = encoded(b.m, &bits);
    ASSERT_EQ(bits, 168u);
    sacch_decoded d(pdu);
    ASSERT_EQ(d.result, 1);
    const mi_additions_rel_8& r8 = *d.mi().rel_5.rel_7.rel_8;
    ASSERT_EQ(r8.additions_rel_9, 2u);
    ASSERT_EQ(r8.rel_9.count, 3u);
    EXPECT_EQ(r8.rel_9.data[0], 0xC0);
    uint32_t again = 0;
    EXPECT_EQ(to_hex(encoded(d.mi(), &again).data(), 21), to_hex(pdu.data(), 21));
    b.r8.rel_9 = {4, later};
    encoded(b.m, &bits);
    EXPECT_LT(bits, 168u);
}

// Cut anywhere, the message is refused or decoded from what it has; the
// buffer ends with the PDU.
TEST(meas_information, truncations_and_bad_input) {
    for (int which = 0; which < 2; ++which) {
        mi_message_a a;
        mi_message_b b;
        uint32_t bits = 0;
        const std::vector<uint8_t> pdu = encoded(which == 0 ? a.m : b.m, &bits);
        for (size_t n = 0; n <= pdu.size(); ++n) {
            sacch_decoded d({pdu.begin(), pdu.begin() + long(n)});
            if (d.result == 1) {
                EXPECT_EQ(d.id, 18090) << n;
            } else {
                EXPECT_EQ(d.id, KSV_ID_NONE) << n;
            }
        }
        sacch_decoded whole(pdu);
        EXPECT_EQ(whole.result, 1);
    }
    // The Rel-8 additions without their block cannot be encoded.
    mi_message_b b;
    b.rel_7_to_8_missing();
    uint32_t bits = 0;
    encoded(b.m, &bits);
    EXPECT_LT(bits, 168u);
}

}  // namespace
