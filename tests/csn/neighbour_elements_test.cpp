// The shared neighbour cell elements on their own: each decoded from bits
// written field by field, checked member by member, and encoded back.
#include <cstring>

#include "interfaces/asn/rr/src/csn_neighbour_elements.h"
#include "interfaces/asn/rr/src/csn_print.h"
#include "interfaces/asn/rr/src/zel_csn_decode.h"
#include "interfaces/asn/rr/src/zel_csn_encode.h"
#include "tests/csn/csn_test_support.h"
#include "tests/csn/neighbour_test_support.h"

namespace {

using namespace ksv::csn;

// Given to the decoder as a template argument so that a refused element can be recognised: the
// number comes back in `failure.word[2]`.
constexpr uint32_t element_failure = 4343;

using csn_test::bit_writer;

// Decodes one element of type T in the constructor and keeps the structure for the life of the
// object. A test writes its bits, checks `ok()` and then reads `value()`. `encode` starts from
// that same decoded structure, so comparing its output with the written bits tests the full round
// trip.
template <class T>
struct element_run {
    void* result = nullptr;
    // Starts zeroed, because `ok()` takes a zero in `word[0]` to mean that the decoder reported
    // nothing.
    csn_failure_record failure{};
    uint32_t bits = 0;
    explicit element_run(const uint8_t* input) {
        result_create(&result, sizeof(T));
        bits = csn_top_decode<T, element_failure>(result, input, 0, 23, &failure, nullptr);
    }
    ~element_run() { result_release(result); }
    // The object owns `result` through a plain pointer that the destructor releases, so a copy
    // would release the same structure twice.
    element_run(const element_run&) = delete;
    element_run& operator=(const element_run&) = delete;
    bool ok() const { return failure.word[0] == 0; }
    const T& value() const { return *static_cast<const T*>(result); }
    // Encodes into a zeroed window; the bits written.
    uint32_t encode(uint8_t (&out)[23]) const {
        // The parameter is a reference to the array, so `sizeof out` is 23 here and not the size
        // of a pointer.
        std::memset(out, 0, sizeof out);
        return csn_top_encode<T>(out, result, 0, 23, nullptr);
    }
};

// The first `n` bits of two buffers agree.
bool same_bits(const uint8_t* a, const uint8_t* b, uint32_t n) {
    // Bits are numbered from the top of each octet: bit 10 is in octet 1, shifted down by 7 - 2 =
    // 5. Bits from `n` on are not compared, and with `n` 0 the buffers agree. Both buffers must
    // hold at least `n` bits.
    for (uint32_t i = 0; i < n; ++i)
        if (((a[i / 8] >> (7 - i % 8)) & 1) != ((b[i / 8] >> (7 - i % 8)) & 1)) return false;
    return true;
}

TEST(csn_neighbour_elements, removed_3g_cells_n1_groups_of_n2_plus_one_cells) {
    // N1 = 1: two groups; N2 = 0 gives one cell, N2 = 2 three cells; each
    // cell's difference is 3G_CELL_DIFF_LENGTH bits.
    bit_writer w;
    w.put(1, 2);
    // First group, 18 bits: N2 0, index 0x11, a difference length of 3 and the difference 101.
    w.put(0, 5).put(0x11, 7).put(3, 3).put(0b101, 3);
    // Second group, 43 bits: three cells with difference lengths 0, 7 and 1, so the element ends
    // at 2 + 18 + 43 = 63 bits, one short of an octet boundary.
    w.put(2, 5).put(0x22, 7).put(0, 3).put(0x33, 7).put(7, 3).put(0x5A, 7).put(0x44, 7).put(1, 3).put(1, 1);
    element_run<removed_3g_cell_description> r(w.octets);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.bits, w.pos);
    const auto& d = r.value();
    EXPECT_EQ(d.n1, 1);
    ASSERT_EQ(d.group_count, 2);
    ASSERT_EQ(d.groups[0].cell_count, 1);
    EXPECT_EQ(d.groups[0].cells[0].removed_3gcell_index, 0x11);
    EXPECT_EQ(d.groups[0].cells[0].cell_diff_3g_count, 3);
    // Differences are stored from the top bit down with zeros below: 101 becomes 10100000, and the
    // seven bits of 0x5A further on become 0x5A << 1, which is 0xB4.
    EXPECT_EQ(d.groups[0].cells[0].cell_diff_3g[0], 0b10100000);
    ASSERT_EQ(d.groups[1].cell_count, 3);
    EXPECT_EQ(d.groups[1].cells[0].cell_diff_3g_count, 0);
    // A difference of length 0 has no storage at all, so code that reads the octets must look at
    // the count first.
    EXPECT_EQ(d.groups[1].cells[0].cell_diff_3g, nullptr);
    EXPECT_EQ(d.groups[1].cells[1].cell_diff_3g_count, 7);
    EXPECT_EQ(d.groups[1].cells[1].cell_diff_3g[0], 0x5A << 1);
    EXPECT_EQ(d.groups[1].cells[2].removed_3gcell_index, 0x44);
    uint8_t out[23];
    EXPECT_EQ(r.encode(out), w.pos);
    EXPECT_TRUE(same_bits(out, w.octets, w.pos));
}

TEST(csn_neighbour_elements, utran_cell_information_lengths_follow_the_cell_counts) {
    struct row {
        bool fdd;
        uint32_t cells;
        uint32_t bits;
    };
    // The bit count is looked up from the number of cells and is not a fixed size per cell: 1 FDD
    // cell takes 10 bits, 16 take 122. The rows with 17 and 31 FDD cells, or 21 and 0 TDD cells,
    // carry no information bits.
    for (const row& c : {row{true, 16, 122}, row{true, 1, 10}, row{true, 17, 0}, row{true, 31, 0}, row{false, 20, 126},
                         row{false, 1, 9}, row{false, 21, 0}, row{false, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.fdd) + " " + std::to_string(c.cells));
        bit_writer w;
        w.put(0, 1).put(0, 1);  // no Index_Start_3G, no Absolute_Index_Start_EMR
        if (c.fdd) {
            w.put(1, 1).put(0, 1);  // UTRAN FDD, no bandwidth
            w.put(1, 1).put(0, 1).put(10563, 14).put(1, 1).put(c.cells, 5);
            // For the rows with 0 bits nothing is written here, so the 0 that ends the list
            // follows the cell count directly. A decoder reading even one information bit too many
            // would lose its place, and the check on `r.bits` would show it.
            for (uint32_t i = 0; i < c.bits; ++i) w.put(i & 1, 1);
            w.put(0, 1);
            w.put(0, 1);
        } else {
            w.put(0, 1);
            w.put(1, 1).put(1, 1).put(5, 3);  // UTRAN TDD with bandwidth
            // After the 1 that opens the entry, the TDD indicator stands before the fixed 0 and
            // the ARFCN. The FDD entry above has a single bit between the ARFCN and the cell count
            // instead.
            w.put(1, 1).put(1, 1).put(0, 1).put(9500, 14).put(c.cells, 5);
            for (uint32_t i = 0; i < c.bits; ++i) w.put(1, 1);
            w.put(0, 1);
        }
        w.put(0, 1).put(0, 1);  // no CDMA2000, no removed cells
        element_run<neighbour_cell_description_3g> r(w.octets);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.bits, w.pos);
        const auto& d = r.value();
        if (c.fdd) {
            ASSERT_EQ(d.utran_fdd.cell_count, 1);
            EXPECT_EQ(d.utran_fdd.cells[0].fdd_arfcn, 10563);
            EXPECT_EQ(d.utran_fdd.cells[0].nr_of_fdd_cells, c.cells);
            EXPECT_EQ(d.utran_fdd.cells[0].fdd_cell_information_count, c.bits);
        } else {
            EXPECT_EQ(d.utran_tdd.bandwidth_tdd, 5);
            ASSERT_EQ(d.utran_tdd.cell_count, 1);
            EXPECT_EQ(d.utran_tdd.cells[0].tdd_indic0, 1);
            EXPECT_EQ(d.utran_tdd.cells[0].tdd_arfcn, 9500);
            EXPECT_EQ(d.utran_tdd.cells[0].tdd_cell_information_count, c.bits);
        }
        uint8_t out[23];
        EXPECT_EQ(r.encode(out), w.pos);
        EXPECT_TRUE(same_bits(out, w.octets, w.pos));
    }
}

TEST(csn_neighbour_elements, utran_fixed_zero_before_the_arfcn_is_checked) {
    bit_writer w;
    w.put(0, 2).put(1, 1).put(0, 1).put(1, 1).put(1, 1);  // FDD entry starting with 1
    element_run<neighbour_cell_description_3g> r(w.octets);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.failure.word[2], element_failure);
}

TEST(csn_neighbour_elements, cdma2000_cells_with_walsh_lengths) {
    bit_writer w;
    // The cell count is written as it is, 3 for three cells, unlike the N1 and N2 counts, which
    // are one less than the number they announce.
    w.put(3, 5).put(1234, 11).put(3, 5);  // band, frequency, three cells
    w.put(100, 9).put(0, 1);              // no additional pilot information
    // The three-bit code selects the pilot variant, and the decoder stores its own number for it:
    // 001 becomes kind 1, and 110 in the next cell becomes kind 4. `kind` must be checked before a
    // member of `info` is read.
    w.put(200, 9).put(1, 1).put(0b001, 3).put(2, 2).put(2, 3).put(0xAB, 8);  // aux pilot, 2 + 6 bits
    // A Walsh length of 0 still leaves 6 bits, here 0x2A, since the field is the length plus 6
    // bits wide.
    w.put(300, 9).put(1, 1).put(0b110, 3).put(1, 2).put(2, 3).put(3, 3).put(1, 2).put(0, 3).put(0x2A, 6);
    w.put(1, 1).put(3, 2).put(7, 3).put(0x1FFF, 13);  // walsh1: 7 + 6 bits
    w.put(0, 1);
    element_run<cdma2000_description> r(w.octets);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.bits, w.pos);
    const auto& d = r.value();
    EXPECT_EQ(d.cdma2000_frequency, 1234);
    ASSERT_EQ(d.cell_count, 3);
    EXPECT_EQ(d.cells[0].pilot_info_present, 0u);
    EXPECT_EQ(d.cells[1].pilot_info.kind, 1u);
    EXPECT_EQ(d.cells[1].pilot_info.info.aux_pilot.aux_pilot_walsh_count, 8);
    EXPECT_EQ(d.cells[1].pilot_info.info.aux_pilot.aux_pilot_walsh[0], 0xAB);
    EXPECT_EQ(d.cells[2].pilot_info.kind, 4u);
    const auto& sr3 = d.cells[2].pilot_info.info.sr3_aux;
    EXPECT_EQ(sr3.aux_walsh_len_count, 6);
    EXPECT_EQ(sr3.walsh1_present, 1u);
    EXPECT_EQ(sr3.walsh1.aux_pilot_walsh1_count, 13);
    EXPECT_EQ(sr3.walsh2_present, 0u);
    uint8_t out[23];
    EXPECT_EQ(r.encode(out), w.pos);
    EXPECT_TRUE(same_bits(out, w.octets, w.pos));
}

TEST(csn_neighbour_elements, e_utran_parameters_round_trip) {
    bit_writer w;
    w.put(1, 1);                                      // E-UTRAN_CCN_ACTIVE
    w.put(1, 1).put(5, 4).put(1, 1).put(2, 2);        // measurement parameters
    w.put(1, 1).put(4, 3).put(1, 1).put(33, 6).put(0, 1);  // FDD threshold, threshold 2
    w.put(0, 1);                                      // no TDD
    w.put(1, 1);                                      // one neighbour cell group
    // Two EARFCN entries, each opened by a 1: 6300 with bandwidth 3, then 1800 whose bandwidth
    // flag is 0. The last 0 closes the EARFCN list, not the group.
    w.put(1, 1).put(6300, 16).put(1, 1).put(3, 3).put(1, 1).put(1800, 16).put(0, 1).put(0, 1);
    w.put(1, 1).put(6, 3).put(20, 5).put(0, 1).put(1, 1).put(11, 5);
    w.put(0, 1);
    w.put(1, 1);                                       // one not-allowed group
    w.put(1, 1).put(400, 9).put(0, 1).put(1, 1).put(13, 6);  // PCID 400, bitmap group
    // The pattern is one bit longer than its length field says: 2 announces the three bits 101.
    // The 1 after them belongs to the pattern, and the 0 ends the list of patterns.
    w.put(1, 1).put(2, 3).put(0b101, 3).put(1, 1).put(0, 1);  // one pattern of 3 bits
    w.put(1, 1).put(5, 3).put(0, 1);
    w.put(0, 1);
    w.put(0, 1);                                       // no PCID to TA mapping
    element_run<e_utran_parameters> r(w.octets);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.bits, w.pos);
    const auto& e = r.value();
    EXPECT_EQ(e.measurement_parameters.fdd.reporting_threshold_2, 33);
    ASSERT_EQ(e.neighbour_cell_count, 1);
    ASSERT_EQ(e.neighbour_cells[0].earfcn_count, 2);
    EXPECT_EQ(e.neighbour_cells[0].earfcns[1].earfcn, 1800);
    EXPECT_EQ(e.neighbour_cells[0].e_utran_qrxlevmin, 11);
    ASSERT_EQ(e.not_allowed_count, 1);
    const pcid_group& g = e.not_allowed_cells[0].not_allowed_cells;
    ASSERT_EQ(g.pcid_count, 1);
    EXPECT_EQ(g.pcids[0], 400);
    ASSERT_EQ(g.pattern_count, 1);
    EXPECT_EQ(g.patterns[0].pcid_pattern_count, 3);
    EXPECT_EQ(g.patterns[0].pcid_pattern[0], 0b10100000);
    EXPECT_EQ(e.not_allowed_cells[0].e_utran_frequency_index[0], 5);
    uint8_t out[23];
    EXPECT_EQ(r.encode(out), w.pos);
    EXPECT_TRUE(same_bits(out, w.octets, w.pos));
}

}  // namespace

namespace {

// The encoder writes counts as stored and the lists as they are: N1 = 1
// with a single group gives N1 = 1 and that one group.
TEST(csn_neighbour_elements, removed_3g_cells_encode_counts_and_lists_as_stored) {
    removed_3g_cell cell{0x15, 2, 2, nullptr};
    // Only the top two bits count, because the difference is two bits long and stored from the
    // top: 0xC0 is written as 11.
    uint8_t diff = 0xC0;
    cell.cell_diff_3g = &diff;
    removed_3g_cell_group group{0, 1, &cell};
    removed_3g_cell_description d{1, 1, &group};
    uint8_t out[23];
    std::memset(out, 0, sizeof out);
    // The terms are N1, N2, the cell index, the difference length and the difference, 19 bits in
    // all. A second group, which N1 = 1 would announce to a decoder, adds nothing.
    EXPECT_EQ(csn_top_encode<removed_3g_cell_description>(out, &d, 0, 23, nullptr), 2u + 5 + 7 + 3 + 2);
    bit_writer w;
    w.put(1, 2).put(0, 5).put(0x15, 7).put(2, 3).put(0b11, 2);
    EXPECT_TRUE(same_bits(out, w.octets, w.pos));
}

}  // namespace
