// The CCCH messages: real blocks decoded and encoded back, the values their
// sources state, the IA Rest Octets' edge cases and bad input.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "ccch_test_support.h"
#include "codec/bits/field_trace.h"
#include "codec/rr/ccch/ccch.h"
#include "codec/rr/describe/held_aside.h"
#include "rr_test_support.h"

namespace {

using ccch_test::block_row;
using rr_test::decoded;
using rr_test::from_hex;

// A block of `octets` from a string of 0 and 1 (spaces ignored): padded
// with spare padding, or cut.
std::vector<uint8_t> from_bits(const std::string& bits, size_t octets = 23) {
    std::vector<uint8_t> out(bits.size() / 8 + octets, 0);
    uint32_t n = 0;
    for (char c : bits) {
        if (c != '0' && c != '1') continue;
        if (c == '1') out[n / 8] |= uint8_t(0x80 >> (n % 8));
        ++n;
    }
    ccch_test::pad_from(out, n);
    out.resize(octets);
    return out;
}

// A heap copy of exactly the block's octets, so that the sanitizer build
// sees any read past them.
std::unique_ptr<uint8_t[]> exact_copy(const std::vector<uint8_t>& octets) {
    std::unique_ptr<uint8_t[]> p(new uint8_t[octets.empty() ? 1 : octets.size()]);
    std::memcpy(p.get(), octets.data(), octets.size());
    return p;
}

class CcchBlocks : public testing::TestWithParam<block_row> {};

TEST_P(CcchBlocks, DecodeWithinTheBlock) {
    const auto octets = from_hex(GetParam().hex);
    ASSERT_EQ(octets.size(), 23u);
    const auto exact = exact_copy(octets);
    decoded d(GetParam().id, exact.get(), 23);
    ASSERT_NE(d.codec(), nullptr);
    EXPECT_NE(d.status.word[0], 2u) << GetParam().origin << "\n" << d.print();
    EXPECT_LE(d.bits, 184u);
}

// The decoded fields encoded again, then spare padding, give the block back;
// a row whose tail is not spare padding says why.
// A block decoded with a field trace, and encoded again with what the
// trace says the structure does not hold handed to the encoder beside it.
struct traced_block {
    ksv::field_positions trace;
    std::optional<decoded> d;
    std::vector<uint8_t> out = std::vector<uint8_t>(23, 0);
    uint32_t n = 0;
    explicit traced_block(const block_row& row, const std::vector<uint8_t>& octets) {
        trace.message(octets.data(), octets.size());
        {
            ksv::field_trace_scope scope(&trace);
            d.emplace(row.id, octets.data(), 23);
        }
        ksv::rr::bits_aside aside;
        for (const auto& u : trace.not_held()) aside.add(u.name, u.width_bits, u.bits);
        ksv::rr::bits_aside_scope scope(&aside);
        n = d->codec()->encode_within(out.data(), d->structure(), 0, 23);
    }
};

// A row with a tail carries what its structure has no member for: the
// decode takes it and tells its trace, and it comes back when handed to the
// encoder beside the structure.
TEST_P(CcchBlocks, EncodeGivesTheOctetsBack) {
    const auto& row = GetParam();
    const auto octets = from_hex(row.hex);
    traced_block t(row, octets);
    decoded& d = *t.d;
    const auto& trace = t.trace;
    EXPECT_EQ(trace.not_held().empty(), row.tail.empty()) << row.tail;
    auto& out = t.out;
    const uint32_t n = t.n;
    ASSERT_GT(n, 0u) << row.origin;
    EXPECT_EQ(n, d.bits);
    EXPECT_EQ(rr_test::bit_string(out.data(), n), rr_test::bit_string(octets.data(), n)) << row.origin;
    ccch_test::pad_from(out, n);
    EXPECT_EQ(rr_test::to_hex(out.data(), out.size()), row.hex) << row.origin;
    if (row.tail.empty()) return;
    // Without them the structure alone still encodes what it holds: the
    // element left out, a part in its shortest form.
    std::vector<uint8_t> bare(23, 0);
    const uint32_t bare_bits = d.codec()->encode_within(bare.data(), d.structure(), 0, 23);
    EXPECT_GT(bare_bits, 0u);
    EXPECT_LE(bare_bits, n);
}

TEST_P(CcchBlocks, DecodeGivesTheStructureBack) {
    const auto& row = GetParam();
    const auto octets = from_hex(row.hex);
    traced_block t(row, octets);
    ccch_test::pad_from(t.out, t.n);
    decoded again(row.id, t.out.data(), 23);
    EXPECT_EQ(again.print(), t.d->print()) << row.origin;
    EXPECT_EQ(again.bits, t.d->bits);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CcchBlocks, testing::ValuesIn(ccch_test::load_blocks()),
                         [](const testing::TestParamInfo<block_row>& info) {
                             return "row" + std::to_string(info.index) + "_" + std::to_string(info.param.id);
                         });

// What the blocks' sources (and their notes) say the blocks hold.
TEST(CcchFields, ValuesTheSourcesState) {
    const char* const ia_bts = "2d063f030ce36925000000002b2b2b2b2b2b2b2b2b2b2b";
    const char* const ia_hopping = "35063f0178b18207ec1704021fff2b2b2b2b2b2b2b2b2b";
    const char* const ia_downlink = "2d063f300d236d7f03182300dffffffff81747080b5b2b";
    const char* const ia_single = "2d063f100d236d0d03182300c5d080b5ab2b2b2b2b2b2b";
    const char* const ia_egprs = "2d063f100d236d7f0318230046a0080017440b2b2b2b2b";
    const char* const ia_multi = "2d063f100d236d7f031823004697400b582b2b2b2b2b2b";
    const char* const ia_uplink = "2d063f100fe36778096b0000c800300b2b2b2b2b2b2b2b";
    const char* const ia_tlli = "2d063f300fe3677d80001c00d00000001800032b2b2b2b";
    const char* const ia_access = "2d063f110e600c7f1d3800004bc26b0284b510f32b2b2b";
    const char* const pr1 = "2506212005f438e593af2b2b2b2b2b2b2b2b2b2b2b2b2b";
    const char* const pr1_imsi = "31062100082926240000004032272b2b2b2b2b2b2b2b2b";
    const char* const pr2 = "490622a0c9585d282cf7eb861705f4df78a200cc8b2b2b";
    const char* const pr3 = "4d0624a0356c9f6bf1e09909ff402879d9304369d32b2b";
    const char* const iar = "4d063a107f0636147f0636147f0636147f063614c02b2b";
    const std::string pcd = "Packet Channel Description/";
    const std::string ro = "IA Rest Octets/Assignment/";
    const std::string pda = ro + "Packet Downlink Assignment/";
    const std::string pua = ro + "Packet Uplink Assignment/Allocation/";
    const std::string egprs = ro + "EGPRS Packet Uplink Assignment/";
    const std::string tbf = egprs + "Allocation/TBF allocation/";
    const std::string dyn = "Allocation type/Dynamic Allocation/";
    const std::vector<std::tuple<uint16_t, const char*, std::string, uint32_t>> checks = {
        {18046, ia_bts, "Page Mode", 3},
        {18046, ia_bts, pcd + "TN", 4},
        {18046, ia_bts, pcd + "TSC", 7},
        {18046, ia_bts, pcd + "H/Non-hopping/Encoding/single RF channel/ARFCN", 873},
        {18046, ia_bts, "Request Reference/RA", 0x25},
        {18046, ia_bts, "Mobile Allocation#count", 0},
        {18046, ia_bts, "IA Rest Octets/Assignment/tag", 0},
        {18046, ia_hopping, "Page Mode", 1},
        {18046, ia_hopping, pcd + "H/tag", 1},
        {18046, ia_hopping, "Mobile Allocation#count", 2},
        {18046, ia_hopping, "Mobile Allocation[0]", 0x1f},
        {18046, ia_hopping, "Mobile Allocation[1]", 0xff},
        // osmo-pcu: ARFCN 877, TS 5, TSC 1, RA 0x7f, TA 35, poll, alpha 7,
        // gamma 8, TA index 0.
        {18046, ia_downlink, pcd + "TN", 5},
        {18046, ia_downlink, pcd + "TSC", 1},
        {18046, ia_downlink, pcd + "H/Non-hopping/Encoding/single RF channel/ARFCN", 877},
        {18046, ia_downlink, "Request Reference/RA", 0x7f},
        {18046, ia_downlink, "Timing Advance", 35},
        {18046, ia_downlink, "IA Rest Octets/Assignment/tag", 0b1101},
        {18046, ia_downlink, pda + "TFI_ASSIGNMENT/POLLING", 1},
        {18046, ia_downlink, pda + "TFI_ASSIGNMENT/ALPHA/ALPHA", 7},
        {18046, ia_downlink, pda + "TFI_ASSIGNMENT/GAMMA", 8},
        {18046, ia_downlink, pda + "TIMING_ADVANCE_INDEX/present", 1},
        {18046, ia_downlink, pda + "TIMING_ADVANCE_INDEX/TIMING_ADVANCE_INDEX", 0},
        {18046, ia_single, "IA Rest Octets/Assignment/tag", 0b1100},
        {18046, ia_single, pua + "tag", 0},
        {18046, ia_single, pua + "Single Block Allocation/ALPHA/ALPHA", 7},
        {18046, ia_single, pua + "Single Block Allocation/GAMMA", 8},
        {18046, ia_single, pua + "Single Block Allocation/Fixed bits", 1},
        {18046, ia_egprs, "IA Rest Octets/Assignment/tag", 0b0100},
        {18046, ia_egprs, egprs + "Extended RA", 13},
        {18046, ia_egprs, tbf + dyn + "USF", 1},
        {18046, ia_egprs, tbf + "ALPHA/ALPHA", 7},
        {18046, ia_egprs, tbf + "GAMMA", 8},
        {18046, ia_multi, egprs + "Allocation/tag", 0},
        {18046, ia_multi, egprs + "Allocation/Multi Block Allocation/GAMMA", 8},
        {18046, ia_multi, egprs + "Allocation/Multi Block Allocation/TBF_STARTING_TIME/T3", 11},
        // libosmo-gprs: RA 120, T1' 1, T3 11, T2 11, CS-2, TLLI block coding 1.
        {18046, ia_uplink, "Request Reference/RA", 120},
        {18046, ia_uplink, "Request Reference/T1'", 1},
        {18046, ia_uplink, "Request Reference/T3", 11},
        {18046, ia_uplink, "Request Reference/T2", 11},
        {18046, ia_uplink, pua + "Normal allocation/CHANNEL_CODING_COMMAND", 1},
        {18046, ia_uplink, pua + "Normal allocation/TLLI_BLOCK_CHANNEL_CODING", 1},
        {18046, ia_uplink, pua + "Normal allocation/" + dyn + "USF", 0},
        {18046, ia_tlli, "Downlink", 1},
        {18046, ia_tlli, "Request Reference/RA", 125},
        {18046, ia_tlli, "Request Reference/T1'", 16},
        {18046, ia_tlli, "Timing Advance", 28},
        {18046, ia_tlli, pda + "TLLI", 1},
        {18046, ia_tlli, pda + "TFI_ASSIGNMENT/RLC_MODE", 0},
        // An Access Technologies Request of two types, sent recursively.
        {18046, ia_access, egprs + "Access Technologies Request/present", 1},
        {18046, ia_access, egprs + "Access Technologies Request/Access technology types#items", 2},
        {18046, ia_access, egprs + "Access Technologies Request/Access technology types/[0]/Access Technology Type", 0},
        {18046, ia_access, egprs + "Access Technologies Request/Access technology types/[1]/Access Technology Type", 3},
        {18046, ia_access, tbf + "TFI_ASSIGNMENT", 12},
        {18046, ia_access, tbf + "BEP_PERIOD2/BEP_PERIOD2", 5},
        {18063, pr1, "Page Mode", 0},
        {18063, pr1, "Channel Needed (first)", 2},
        {18063, pr1, "Channel Needed (second)", 0},
        {18063, pr1, "Mobile Identity 1/length", 5},
        {18063, pr1, "Mobile Identity 1/Type of identity", 4},
        {18063, pr1, "Mobile Identity 1/Identity digits#count", 4},
        {18063, pr1, "Mobile Identity 1/Identity digits[0]", 0x38},
        {18063, pr1, "Mobile Identity 1/Identity digits[3]", 0xaf},
        {18063, pr1_imsi, "Mobile Identity 1/Type of identity", 1},
        {18063, pr1_imsi, "Mobile Identity 1/Identity digit 1", 2},
        {18063, pr1_imsi, "P1 Rest Octets/Packet Page Indication 1", 1},
        {18063, pr1_imsi, "P1 Rest Octets/Packet Page Indication 2", 1},
        {18064, pr2, "Mobile Identity 1", 0xc9585d28},
        {18064, pr2, "Mobile Identity 2", 0x2cf7eb86},
        {18065, pr3, "Mobile Identity 1", 0x356c9f6b},
        {18065, pr3, "Mobile Identity 2", 0xf1e09909},
        {18065, pr3, "Mobile Identity 3", 0xff402879},
        {18065, pr3, "Mobile Identity 4", 0xd9304369},
        // osmo-pcu: RA 0x7f, wait indication 20, Extended RA in the rest octets.
        {18048, iar, "Rejected requests/[0]/Request Reference/RA", 0x7f},
        {18048, iar, "Rejected requests/[3]/Request Reference/RA", 0x7f},
        {18048, iar, "Rejected requests/[3]/Wait Indication", 20},
        {18048, iar, "IAR Rest Octets", 0xc02b2b},
    };
    for (const auto& [id, hex, path, value] : checks) {
        const auto octets = from_hex(hex);
        decoded d(id, octets.data(), 23);
        const auto values = d.values();
        const auto v = values.find(path);
        ASSERT_NE(v, values.end()) << hex << " has no " << path << "\n" << d.print();
        EXPECT_EQ(v->second, value) << hex << " " << path;
    }
}

// ----------------------------------------------------------- edge cases

// The bits of an IMMEDIATE ASSIGNMENT up to its rest octets: uplink TBF,
// TN 7, TSC 7, ARFCN 871, RA 0x7d, TA 28, and a Mobile Allocation of
// `ma_octets` octets 0x55.
std::string ia_head(int ma_octets, bool downlink) {
    std::string s = "00101101 00000110 00111111 00" + std::string(downlink ? "11" : "01") + "0000";
    s += " 00001111 11100011 01100111 01111101 10000000 00000000 00011100";
    s += " " + std::string(ma_octets == 0 ? "00000000" : "00000001");
    for (int i = 0; i < ma_octets; ++i) s += " 01010101";
    return s;
}

TEST(CcchEdgeCases, EmptyMobileAllocationIsFollowedByTheRestOctets) {
    const auto octets = from_hex("2d063f030ce36925000000002b2b2b2b2b2b2b2b2b2b2b");
    decoded d(18046, octets.data(), 23);
    const auto& s = d.as<ksv::rr::immediate_assignment>();
    EXPECT_EQ(s.mobile_allocation_count, 0);
    EXPECT_EQ(s.mobile_allocation_capacity, 9);  // the initial chunk stays
    EXPECT_EQ(s.rest_octets.code, 0u);
    EXPECT_EQ(d.bits, 12u * 8 + 2);  // code 00 reads two bits
}

// Code 10: a 6-bit count and that many octets; a count above the 61 octets
// set up reallocates to exactly the count.
TEST(CcchEdgeCases, FrequencyParametersTakeTheirCount) {
    for (uint32_t count : {0u, 10u, 61u, 62u, 63u}) {
        std::string bits = ia_head(0, false) + " 10";
        for (int b = 5; b >= 0; --b) bits += (count >> b & 1) ? '1' : '0';
        for (uint32_t i = 0; i < count; ++i)
            for (int b = 7; b >= 0; --b) bits += ((i + 1) >> b & 1) ? '1' : '0';
        const auto octets = from_bits(bits, 100);
        decoded d(18046, octets.data(), 100);
        EXPECT_NE(d.status.word[0], 2u) << count;
        const auto& f = d.as<ksv::rr::immediate_assignment>().rest_octets;
        EXPECT_EQ(f.code, 0b10u);
        EXPECT_EQ(f.alt.frequency_parameters.count, count);
        EXPECT_EQ(f.alt.frequency_parameters.capacity, count > 61 ? count : 61) << count;
        for (uint32_t i = 0; i < count; ++i) EXPECT_EQ(f.alt.frequency_parameters.items[i], uint8_t(i + 1));
        EXPECT_EQ(d.bits, 12u * 8 + 2 + 6 + 8 * count);
        std::vector<uint8_t> out;
        ASSERT_EQ(d.encode(out), d.bits);
        EXPECT_EQ(rr_test::bit_string(out.data(), d.bits), rr_test::bit_string(octets.data(), d.bits));
    }
    // 61 octets do not fit in a block: the frequency parameters fail first.
    std::string bits = ia_head(0, false) + " 10 111101";
    const auto block = from_bits(bits);
    decoded d(18046, block.data(), 23);
    EXPECT_EQ(d.status.word[0], 2u);
    EXPECT_EQ(d.status.word[2], ksv::rr::frequency_parameters_before_time_type_code);
}

// A Packet Downlink Assignment of 76 bits after a one-octet Mobile
// Allocation ends exactly at the end of the block.
std::vector<uint8_t> downlink_to_the_end(size_t octets, uint8_t next) {
    std::string bits = ia_head(1, true) + " 1101";
    bits += " 00010010001101000101011001111000";  // TLLI 0x12345678
    bits += " 1 00011 1 0 01000 1 1";              // TFI 3, RLC mode 1, no ALPHA, GAMMA 8, POLLING, TA_VALID
    bits += " 1 0101";                             // TIMING_ADVANCE_INDEX 5
    bits += " 1 00001 000010 00011";               // TBF_STARTING_TIME
    bits += " 1 0110 1 0";                         // P0 6, BTS_PWR_CTRL_MODE 1, PR_MODE 0
    auto block = from_bits(bits, octets);
    if (octets > 23) block[23] = next;
    return block;
}

TEST(CcchEdgeCases, DownlinkAssignmentGuardAtTheEndOfTheBudget) {
    {
        // Exactly the budget: no L/H bit is read, the EGPRS part is absent.
        const auto block = downlink_to_the_end(23, 0);
        const auto exact = exact_copy(block);
        decoded d(18046, exact.get(), 23);
        EXPECT_NE(d.status.word[0], 2u);
        EXPECT_EQ(d.bits, 184u);
        const auto& a = d.as<ksv::rr::immediate_assignment>().rest_octets.alt.downlink;
        EXPECT_EQ(a.tlli, 0x12345678u);
        EXPECT_EQ(a.power_control_present, 1u);
        EXPECT_EQ(a.power_control.p0, 6);
        EXPECT_EQ(a.egprs_present, 0u);
        // Into the block's 23 octets the absent part is left out again; with
        // no room given its L bit follows.
        std::vector<uint8_t> out(23, 0);
        EXPECT_EQ(d.codec()->encode_within(out.data(), d.structure(), 0, 23), 184u);
        EXPECT_EQ(rr_test::to_hex(out.data(), 23), rr_test::to_hex(block.data(), 23));
        EXPECT_EQ(d.encode(out), 185u);
    }
    {
        // One bit more of budget: the L/H bit is read, L.
        const auto block = downlink_to_the_end(24, 0x2B);
        decoded d(18046, block.data(), 24);
        EXPECT_NE(d.status.word[0], 2u);
        EXPECT_EQ(d.bits, 185u);
        EXPECT_EQ(d.as<ksv::rr::immediate_assignment>().rest_octets.alt.downlink.egprs_present, 0u);
    }
    {
        // H there: the EGPRS part runs past the budget.
        const auto block = downlink_to_the_end(24, 0x80);
        decoded d(18046, block.data(), 24);
        EXPECT_EQ(d.as<ksv::rr::immediate_assignment>().rest_octets.alt.downlink.egprs_present, 1u);
        EXPECT_EQ(d.status.word[0], 2u);
        EXPECT_EQ(d.status.word[2], ksv::rr::packet_downlink_assignment_type_code);
    }
    {
        // An octet less of budget: the assignment ends past it.
        const auto block = downlink_to_the_end(22, 0);
        const auto exact = exact_copy(block);
        decoded d(18046, exact.get(), 22);
        EXPECT_EQ(d.status.word[0], 2u);
        EXPECT_EQ(d.status.word[2], ksv::rr::packet_downlink_assignment_type_code);
    }
}

// The dynamic allocation from bit 6: USF in bits 6 and 7 of octet 0 and
// bit 0 of octet 1, then the granularity, the flag, P0 and PR mode: 10 bits.
// Decoded with r = 1 octet it fails with its code 11; the bits past the
// budget read as 0, so the P0 flag is 0 there.
TEST(CcchEdgeCases, DynamicAllocationAtBitSix) {
    ksv::rr::dynamic_allocation s{};
    ksv::rr::init_structure(s);
    s.usf = 5;
    s.usf_granularity = 1;
    s.p0_present = 1;
    s.p0 = {9, 1};
    uint8_t out[4] = {};
    ksv::rr::encode_run run{out, 4, false};
    ksv::rr::encoder enc(run, 6);
    describe(enc, s);
    EXPECT_EQ(enc.result(), 10u);
    EXPECT_EQ(out[0], 0b00000010);
    EXPECT_EQ(out[1], 0b11110011);

    ksv::rr::dynamic_allocation back{};
    ksv::rr::init_structure(back);
    ksv::decode_status status{};
    ksv::decode_status_init(&status);
    ksv::rr::decode_run drun{out, 2, &status, false};
    ksv::rr::decoder dec(drun, 6, 1);
    describe(dec, back);
    EXPECT_EQ(dec.result(), 5u);
    EXPECT_EQ(back.usf, 4);
    EXPECT_EQ(back.p0_present, 0u);
    EXPECT_EQ(status.word[0], 2u);
    EXPECT_EQ(status.word[2], ksv::rr::dynamic_allocation_type_code);
    s.p0_present = 0;
    ksv::rr::encoder flagless(run, 6);
    describe(flagless, s);
    EXPECT_EQ(flagless.result(), 5u);
}

// The Access Technologies Request is sent recursively: a type, then 1 and
// a further type, then 0. With none left the form still sends one type.
TEST(CcchEdgeCases, AccessTechnologiesRequestIsRecursive) {
    const auto octets = from_hex("2d063f110e600c7f1d3800004bc26b0284b510f32b2b2b");
    decoded d(18046, octets.data(), 23);
    auto& e = d.as<ksv::rr::immediate_assignment>().rest_octets.alt.egprs_uplink;
    ASSERT_EQ(e.access_technologies.count, 2u);
    EXPECT_EQ(e.access_technologies.items[0].type, 0);
    EXPECT_EQ(e.access_technologies.items[1].type, 3);
    e.access_technologies.count = 0;
    std::vector<uint8_t> out;
    const uint32_t n = d.encode(out);
    EXPECT_EQ(n, d.bits - 5);
    decoded again(18046, out.data(), 23);
    auto& f = again.as<ksv::rr::immediate_assignment>().rest_octets.alt.egprs_uplink;
    ASSERT_EQ(f.access_technologies.count, 1u);
    EXPECT_EQ(f.access_technologies.items[0].type, 0);
}

// Mobile Identity 1 holds up to seven octets after its first digit; the
// length says how many were sent, and the P1 Rest Octets follow them.
TEST(CcchEdgeCases, PagingIdentityLengthPlacesTheRestOctets) {
    {
        const auto octets = from_hex("2d06210005f438e593af9f2b2b2b2b2b2b2b2b2b2b2b2b");
        decoded d(18063, octets.data(), 23);
        const auto& s = d.as<ksv::rr::paging_request_type_1>();
        EXPECT_EQ(s.mobile_identity_1.octets[3], 0xaf);
        EXPECT_EQ(s.mobile_identity_1.octets[4], 0);
        EXPECT_EQ(s.rest_octets.nln_present, 1u);
        EXPECT_EQ(s.rest_octets.nln.status, 1);
        EXPECT_EQ(s.rest_octets.priority_1_present, 0u);
        EXPECT_EQ(s.rest_octets.priority_2_present, 1u);
        EXPECT_EQ(s.rest_octets.priority_2, 6);
        EXPECT_EQ(d.bits, 10u * 8 + 12);
    }
    {
        // Nine octets sent: the two beyond the room are passed over and come
        // back as zeros.
        auto octets = from_hex("2d0621000af9112233445566778899a02b2b2b2b2b2b2b");
        decoded d(18063, octets.data(), 23);
        const auto& s = d.as<ksv::rr::paging_request_type_1>();
        EXPECT_EQ(s.mobile_identity_1.octets[6], 0x77);
        EXPECT_EQ(s.rest_octets.nln_present, 1u);
        EXPECT_EQ(s.rest_octets.nln.nln, 1);
        std::vector<uint8_t> out;
        const uint32_t n = d.encode(out);
        octets[13] = octets[14] = 0;
        EXPECT_EQ(rr_test::bit_string(out.data(), n), rr_test::bit_string(octets.data(), n));
    }
    {
        // Length 1: no identity octets, the rest octets start right after.
        const auto octets = from_hex("1506210001f0c02b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b");
        decoded d(18063, octets.data(), 23);
        const auto& s = d.as<ksv::rr::paging_request_type_1>();
        EXPECT_EQ(s.rest_octets.nln_present, 1u);
        EXPECT_EQ(s.rest_octets.nln.nln, 2);
    }
}

// The IAX Rest Octets are a count octet and that many octets: spare padding
// reads as a count of 43, of which the block holds 3; no octets past the
// block are made up, so the structure holds those 3.
TEST(CcchEdgeCases, ExtendedAssignmentRestOctetsCount) {
    const auto octets = from_hex("2d0639030ce369251234050a812326abcd07002b2b2b2b");
    const auto exact = exact_copy(octets);
    decoded d(18047, exact.get(), 23);
    const auto& s = d.as<ksv::rr::immediate_assignment_extended>();
    EXPECT_EQ(s.channel_1.tn, 4);
    EXPECT_EQ(s.reference_2.ra, 0x26);
    EXPECT_EQ(s.timing_advance_2, 7);
    ASSERT_EQ(s.rest_octets_count, 3);
    EXPECT_EQ(s.rest_octets_items[2], 0x2b);
    std::vector<uint8_t> out;
    const uint32_t n = d.encode(out);
    EXPECT_EQ(n, (20u + 3u) * 8);
    EXPECT_EQ(rr_test::to_hex(out.data(), 23), "2d0639030ce369251234050a812326abcd0700032b2b2b");
    // What was decoded from the block fits in it again; nothing past it is
    // written.
    std::vector<uint8_t> small(23 + 8, 0xA5);
    EXPECT_EQ(d.codec()->encode_within(small.data(), d.structure(), 0, 23), 23u * 8);
    for (size_t i = 23; i < small.size(); ++i) EXPECT_EQ(small[i], 0xA5);
}

// ------------------------------------------------------------ bad input

constexpr uint16_t ccch_ids[] = {18046, 18047, 18048, 18063, 18064, 18065};

struct xorshift {
    uint32_t state;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

// Random blocks, and the real ones with every octet changed, decode from a
// buffer of exactly 23 octets; a failure names one of the family's type
// codes; the structure always releases (the leak checker sees the rest).
TEST(CcchBadInput, AnyBlockDecodesInsideIt) {
    const std::set<uint32_t> codes = {6,  8,  9,  10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26,
                                      ksv::rr::past_block_code};
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> blocks;
    xorshift rng{0x2468ace1u};
    for (uint16_t id : ccch_ids) {
        for (int n = 0; n < 1500; ++n) {
            std::vector<uint8_t> b(23);
            for (auto& o : b) o = uint8_t(rng.next());
            if (id == 18046 && n % 2 == 0) b[11] = uint8_t(rng.next() % 3);  // short Mobile Allocation
            blocks.emplace_back(id, b);
        }
    }
    for (const auto& row : ccch_test::load_blocks()) {
        const auto octets = from_hex(row.hex);
        for (size_t i = 0; i < octets.size(); ++i)
            for (uint8_t v : {uint8_t(0x00), uint8_t(0xff), uint8_t(rng.next())}) {
                auto b = octets;
                b[i] = v;
                blocks.emplace_back(row.id, b);
            }
    }
    std::map<uint32_t, int> seen;
    for (const auto& [id, b] : blocks) {
        const auto exact = exact_copy(b);
        decoded d(id, exact.get(), 23);
        ASSERT_TRUE(d.status.word[0] == 0 || d.status.word[0] == 2) << id;
        if (d.status.word[0] == 2) {
            EXPECT_TRUE(codes.count(d.status.word[2])) << id << " " << d.status.word[2];
            ++seen[d.status.word[2]];
        }
        std::vector<uint8_t> out;
        d.encode(out);
        EXPECT_FALSE(d.print().empty());
    }
    EXPECT_GE(seen.size(), 8u);  // the checks of many parts were reached
}

// A bounded encode writes nothing at or past its capacity: it gives the
// bits when they fit and 0 when they do not.
TEST(CcchBadInput, EncodeWithinNeverWritesPastTheCapacity) {
    for (const auto& row : ccch_test::load_blocks()) {
        const auto octets = from_hex(row.hex);
        decoded d(row.id, octets.data(), 23);
        std::vector<uint8_t> whole;
        const uint32_t bits = d.encode(whole);
        const uint32_t needed = (bits + 7) / 8;
        for (uint32_t capacity = 0; capacity <= needed; ++capacity) {
            std::vector<uint8_t> out(capacity + 8, 0xA5);
            const uint32_t n = d.codec()->encode_within(out.data(), d.structure(), 0, capacity);
            EXPECT_EQ(n, capacity < needed ? 0u : bits) << row.origin << " " << capacity;
            for (size_t i = capacity; i < out.size(); ++i) ASSERT_EQ(out[i], 0xA5) << row.origin << " " << capacity;
        }
    }
}

}  // namespace
