// The shared assignment elements on their own: exact bits of each form,
// the layouts the hosts read, round trips, and the failures they own.
#include <cstring>
#include <random>

#include "interfaces/asn/rr/src/csn_assignment_elements.h"
#include "interfaces/asn/rr/src/csn_print.h"
#include "interfaces/asn/rr/src/zel_csn_decode.h"
#include "interfaces/asn/rr/src/zel_csn_encode.h"
#include "tests/csn/csn_test_support.h"
#include "tests/support/bit_reference.h"

namespace ksv::csn {
namespace {

constexpr uint32_t element_failure = 4343;

using csn_test::from_hex;
using csn_test::to_hex;

template <class T>
struct run {
    void* result = nullptr;
    csn_failure_record failure{};
    uint32_t bits = 0;
    run(const std::string& hex) {
        const std::vector<uint8_t> input = from_hex(hex);
        csn_result_create(&result, sizeof(T));
        bits = csn_top_decode<T, element_failure>(result, input.data(), 0, uint32_t(input.size()), &failure,
                                                  nullptr);
    }
    ~run() { csn_result_release(result); }
    run(const run&) = delete;
    run& operator=(const run&) = delete;
    const T& value() const { return *static_cast<const T*>(result); }
    const uint8_t* bytes() const { return static_cast<const uint8_t*>(result); }
    bool ok() const { return failure.word[0] == 0; }
    // Re-encoded into as many octets as were decoded; the bits past the
    // element stay 0.
    std::string encoded(uint32_t* count, size_t octets) const {
        std::vector<uint8_t> out(octets + 1, 0);
        out[octets] = 0xA5;
        *count = csn_top_encode<T>(out.data(), result, 0, uint32_t(octets), nullptr);
        EXPECT_EQ(out[octets], 0xA5) << "written beyond the window";
        return to_hex(out.data(), octets);
    }
};

// Counts what the printer reports, so every description also walks there.
struct counting_sink : field_sink {
    int values = 0;
    void begin_group(const char*) override {}
    void end_group() override {}
    void begin_list(const char*) override {}
    void end_list() override {}
    void value(const char*, uint32_t, uint32_t) override { ++values; }
    void octets(const char*, const uint8_t*, size_t) override { ++values; }
};

template <class T>
void round_trips(const char* what, const std::string& hex, uint32_t bits) {
    run<T> r(hex);
    ASSERT_TRUE(r.ok()) << what;
    EXPECT_EQ(r.bits, bits) << what;
    uint32_t written = 0;
    EXPECT_EQ(r.encoded(&written, hex.size() / 2), hex) << what;
    EXPECT_EQ(written, bits) << what;
    counting_sink sink;
    csn_top_print<T>(r.result, sink);
    EXPECT_GT(sink.values, 2) << what;
}

TEST(csn_assignment_elements, frequency_parameters_in_each_encoding_round_trip) {
    round_trips<frequency_parameters>("indirect with both change marks", "a81da8", 21);
    round_trips<frequency_parameters>("direct 1 with RFL and ARFCN index chains", "f7e2cf2caa9840", 51);
    round_trips<frequency_parameters>("direct 2 with three MA octets", "1821055e6f78", 45);
    round_trips<frequency_parameters>("single ARFCN", "44ee", 15);
}

TEST(csn_assignment_elements, indirect_encoding_has_the_documented_layout) {
    run<frequency_parameters> r("a81da8");  // TSC 5, 01, MAIO 0, MA_NUMBER 14, CM1 2, CM2 1
    ASSERT_TRUE(r.ok());
    const uint8_t* b = r.bytes();
    EXPECT_EQ(b[0], 5);      // TSC
    EXPECT_EQ(b[4], 1);      // encoding: indirect
    EXPECT_EQ(b[8], 0);      // MAIO
    EXPECT_EQ(b[9], 14);     // MA_NUMBER
    EXPECT_EQ(b[12], 1);     // CHANGE_MARK_1 present
    EXPECT_EQ(b[16], 2);     // CHANGE_MARK_1
    EXPECT_EQ(b[20], 1);     // CHANGE_MARK_2 present
    EXPECT_EQ(b[24], 1);     // CHANGE_MARK_2
}

TEST(csn_assignment_elements, mobile_allocation_chains_are_separate_blocks) {
    run<frequency_parameters> r("f7e2cf2caa9840");
    ASSERT_TRUE(r.ok());
    const frequency_parameters& f = r.value();
    ASSERT_EQ(f.encoding, 2u);
    EXPECT_EQ(f.u.direct_1.maio, 63);
    const gprs_mobile_allocation& m = f.u.direct_1.mobile_allocation;
    EXPECT_EQ(m.hsn, 5);
    ASSERT_EQ(m.rfl_number_list_present, 1u);
    ASSERT_NE(m.rfl_list, nullptr);
    EXPECT_EQ(m.rfl_list->rfl_number, 3);
    ASSERT_EQ(m.rfl_list->next_present, 1u);
    ASSERT_NE(m.rfl_list->next, nullptr);
    EXPECT_EQ(m.rfl_list->next->rfl_number, 9);
    EXPECT_EQ(m.rfl_list->next->next_present, 0u);
    EXPECT_EQ(m.rfl_list->next->next, nullptr);
    ASSERT_EQ(m.allocation, 1u);
    ASSERT_EQ(m.u.arfcn_index.arfcn_index_list_present, 1u);
    const arfcn_index_list* a = m.u.arfcn_index.list;
    std::vector<int> indexes;
    for (; a != nullptr; a = a->next_present == 1 ? a->next : nullptr) indexes.push_back(a->arfcn_index);
    EXPECT_EQ(indexes, (std::vector<int>{10, 20, 33}));
}

TEST(csn_assignment_elements, ma_bitmap_and_ma_frequency_list_take_their_named_lengths) {
    {
        run<gprs_mobile_allocation> r("0012c0");  // HSN 0, no RFL, MA_LENGTH 4, bitmap 10110
        ASSERT_TRUE(r.ok());
        // 6 + 1 + 1 + 6 + 5 bits, and the decoder stops there.
        EXPECT_EQ(r.bits, 19u);
        ASSERT_EQ(r.value().allocation, 0u);
        EXPECT_EQ(r.value().u.ma_bitmap.ma_length, 4);
        EXPECT_EQ(r.value().u.ma_bitmap.ma_bitmap_bits, 5);
        EXPECT_EQ(r.value().u.ma_bitmap.ma_bitmap[0], 0xB0);
    }
    {
        run<frequency_parameters> r("1821055e6f78");
        ASSERT_TRUE(r.ok());
        const direct_encoding_2& d = r.value().u.direct_2;
        EXPECT_EQ(d.maio, 1);
        EXPECT_EQ(d.hsn, 2);
        EXPECT_EQ(d.length_of_ma_frequency_list_contents, 0);
        ASSERT_EQ(d.ma_frequency_list_octets, 3);
        EXPECT_EQ(to_hex(d.ma_frequency_list_contents, 3), "abcdef");
    }
    // The list says 3 + 15 octets where two are left: the run fails.
    run<frequency_parameters> r("18210f5e6f");
    EXPECT_EQ(r.failure.word[0], 1u);
    EXPECT_EQ(r.failure.word[2], element_failure);
}

TEST(csn_assignment_elements, egprs_ack_nack_with_and_without_its_length) {
    {
        // LENGTH L 15: FAI 0, BOW 1, EOW 1, SSN 2, no compressed bitmap; the
        // sub-window leaves no uncompressed bits.
        run<egprs_ack_nack> r("87b004");
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.bits, 24u);
        ASSERT_EQ(r.value().form, 1u);
        const egprs_ack_nack_with_length& w = r.value().u.with_length;
        EXPECT_EQ(w.length_l, 15);
        EXPECT_EQ(w.description.beginning_of_window, 1);
        EXPECT_EQ(w.description.end_of_window, 1);
        EXPECT_EQ(w.description.starting_sequence_number, 2);
        EXPECT_EQ(w.description.uncompressed_received_block_bitmap_bits, 0);
    }
    {
        // LENGTH L 30 with a compressed bitmap of 5 bits kept as bits, and 2
        // uncompressed bits.
        run<egprs_ack_nack> r("8f40c90bae");
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.bits, 39u);
        const egprs_ack_nack_description& d = r.value().u.with_length.description;
        EXPECT_EQ(d.final_ack_indication, 1);
        EXPECT_EQ(d.starting_sequence_number, 100);
        ASSERT_EQ(d.compressed_bitmap_present, 1u);
        EXPECT_EQ(d.compressed.compressed_bitmap_length, 5);
        EXPECT_EQ(d.compressed.compressed_bitmap_starting_color_code, 1);
        ASSERT_EQ(d.compressed.compressed_received_block_bitmap_bits, 5);
        EXPECT_EQ(d.compressed.compressed_received_block_bitmap[0], 0xA8);
        ASSERT_EQ(d.uncompressed_received_block_bitmap_bits, 2);
        EXPECT_EQ(d.uncompressed_received_block_bitmap[0], 0xC0);
    }
    {
        // Without a length the uncompressed bitmap takes the rest.
        run<egprs_ack_nack> r("40c8c0");
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.bits, 24u);
        ASSERT_EQ(r.value().form, 0u);
        EXPECT_EQ(r.value().u.rest_of_message.uncompressed_received_block_bitmap_bits, 8);
        EXPECT_EQ(r.value().u.rest_of_message.uncompressed_received_block_bitmap[0], 0xC0);
    }
    round_trips<egprs_ack_nack>("length 15", "87b004", 24);
    round_trips<egprs_ack_nack>("length 30, compressed", "8f40c90bae", 39);
    round_trips<egprs_ack_nack>("rest of the message", "40c8c0", 24);
    // A compressed bitmap longer than the sub-window fails the run.
    run<egprs_ack_nack> bad("8740c9ff");  // LENGTH 14, compressed bitmap length 127
    EXPECT_EQ(bad.failure.word[0], 1u);
}

TEST(csn_assignment_elements, allocations_and_power_control_round_trip) {
    // Dynamic: EDA 1, P0 9 PR_MODE 1, USF_GRANULARITY 0, TFI 17, fixed 0,
    // relative start 100, with power control: ALPHA 8, TN2 USF 5 GAMMA 3,
    // TN7 USF 1 GAMMA 31.
    round_trips<dynamic_allocation>("dynamic with power control", "e6c58193068c27e0", 59);
    run<dynamic_allocation> d("e6c58193068c27e0");
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.value().extended_dynamic_allocation, 1);
    EXPECT_EQ(d.value().p0.p0, 9);
    EXPECT_EQ(d.value().uplink_tfi_assignment, 17);
    EXPECT_EQ(d.value().tbf_starting_time.encoding, 1u);
    EXPECT_EQ(d.value().tbf_starting_time.u.relative_frame_number, 100);
    ASSERT_EQ(d.value().allocation, 1u);
    EXPECT_EQ(d.value().timeslots.power.alpha, 8);
    EXPECT_EQ(d.value().timeslots.power.tn[2].present, 1u);
    EXPECT_EQ(d.value().timeslots.power.tn[2].value.usf, 5);
    EXPECT_EQ(d.value().timeslots.power.tn[2].value.gamma, 3);
    EXPECT_EQ(d.value().timeslots.power.tn[7].value.gamma, 31);
    // The fixed 0 after the uplink TFI: a 1 fails the run.
    run<dynamic_allocation> fixed_one("e6c78193068c27e0");
    EXPECT_EQ(fixed_one.failure.word[0], 1u);

    // Power control: ALPHA 10, GAMMA_TN6 27, GAMMA_TN7 27.
    round_trips<power_control_parameters>("power control", "a03bec", 22);
    // Global power control: ALPHA 1, T_AVG_W 2, T_AVG_T 3, Pb 4, PC_MEAS_CHAN 1, 0, N_AVG_I 5.
    round_trips<global_power_control_parameters>("global power control", "110d25", 24);
    run<global_power_control_parameters> g("110d35");  // the fixed 0 set
    EXPECT_EQ(g.failure.word[0], 1u);
    // Single block: TN 3, ALPHA 2 GAMMA 4, P0 5 PR_MODE 1, absolute start 0xBEEF.
    round_trips<single_block_allocation>("single block", "722555f778", 37);
}

TEST(csn_assignment_elements, prach_control_parameters_keep_their_octets) {
    // ACC_CONTR_CLASS 0xA55A, MAX_RETRANS 1 2 3 0, S 9, TX_INT 6, levels 1 2 3 4.
    run<prach_control_parameters> r("a55a6c96891a00");
    ASSERT_TRUE(r.ok());
    const prach_control_parameters& p = r.value();
    EXPECT_EQ(p.acc_contr_class, 0xA55A);
    EXPECT_EQ(std::vector<uint8_t>(p.max_retrans, p.max_retrans + 4), (std::vector<uint8_t>{0x40, 0x80, 0xC0, 0}));
    EXPECT_EQ(p.s, 9);
    EXPECT_EQ(p.tx_int, 6);
    ASSERT_EQ(p.persistence_level_present, 1u);
    EXPECT_EQ(p.persistence_level[3], 0x40);
    EXPECT_EQ(r.bits, 16u + 8 + 8 + 1 + 16);
}


// The word-wise bit runs the bit strings and the fast field reader and
// writer use, against the bit-by-bit reference at every offset and length;
// nothing outside the run changes.
TEST(csn_assignment_elements, bit_runs_match_a_bit_by_bit_copy) {
    std::mt19937 rng(7);
    for (uint32_t offset = 0; offset < 8; ++offset) {
        for (uint32_t count = 0; count <= 80; ++count) {
            uint8_t source[12], octets[12], expected[12], window[12], reference[12];
            for (uint8_t& b : source) b = uint8_t(rng());
            for (uint8_t& b : window) b = uint8_t(rng());
            std::memcpy(reference, window, sizeof window);
            std::memset(octets, 0xEE, sizeof octets);
            std::memset(expected, 0xEE, sizeof expected);
            csn_bits_to_bytes(source, offset, octets, count);
            for (uint32_t i = 0; i < count; i += 8) {
                const uint32_t n = count - i < 8 ? count - i : 8;
                expected[i / 8] = uint8_t(ksv::test_support::reference_get(source, offset + i, n) << (8 - n));
            }
            ASSERT_EQ(to_hex(octets, 12), to_hex(expected, 12)) << offset << " " << count;
            csn_bytes_to_bits(window, offset, octets, count);
            for (uint32_t i = 0; i < count; i += 8) {
                const uint32_t n = count - i < 8 ? count - i : 8;
                ksv::test_support::reference_put(reference, offset + i, n, uint32_t(octets[i / 8]) >> (8 - n));
            }
            ASSERT_EQ(to_hex(window, 12), to_hex(reference, 12)) << offset << " " << count;
        }
    }
}

}  // namespace
}  // namespace ksv::csn
