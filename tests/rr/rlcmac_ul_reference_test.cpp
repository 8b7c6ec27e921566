// Uplink RLC/MAC messages of types 8 to 16 against references of their own:
// the messages tshark does not dissect or reads otherwise, laid out bit by
// bit from the standard's field list (TS 44.060 11.2.30a, 11.2.35, 11.2.38,
// 11.2.6d, 11.2.17b), and the two forms of the EGPRS Ack/Nack Description
// (12.3.1).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rr_test_support.h"
#include "tests/support/bit_reference.h"

namespace {

using rr_test::decoded;
using rr_test::from_hex;

struct wire_field {
    const char* path;  // as the printer names it; null: laid out, not looked up
    uint32_t value;
    uint32_t width;
    uint32_t shown_plus = 0;  // a count sent less one shows one more
};

struct reference_case {
    uint16_t id;
    const char* hex;  // the corpus row these fields make
    std::vector<wire_field> fields;  // in the order they are sent
};

std::vector<wire_field> header(uint32_t type) {
    return {{"MAC header/Payload Type", 1, 2}, {"MAC header/spare", 0, 5}, {"MAC header/R", 0, 1}, {"MESSAGE_TYPE", type, 6}};
}

std::vector<wire_field> operator+(std::vector<wire_field> a, const std::vector<wire_field>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Bit i of `bits` under `path[i]`.
std::vector<wire_field> bit_items(const char* path, const std::string& bits, std::vector<std::string>& names) {
    std::vector<wire_field> out;
    for (size_t i = 0; i < bits.size(); ++i) {
        names.push_back(std::string(path) + "[" + std::to_string(i) + "]");
        out.push_back({nullptr, uint32_t(bits[i] - '0'), 1});
    }
    return out;
}

const std::vector<reference_case>& reference_cases() {
    static std::vector<std::string> names;  // paths made for bit items
    static const std::vector<reference_case> list = [] {
        names.reserve(64);
        const std::string an = "Ack/Nack/EGPRS/EGPRS Ack/Nack Description/Ack/Nack/";
        const std::string ncr = "MBMS Neighbouring Cell Report/";
        const std::string cell = ncr + "Neighbouring Cell Report/Neighbouring cell measurements/[0]/";
        static const std::vector<std::string> p = {
            ncr + "BA used/tag",
            ncr + "BA used/PSI3_CHANGE_MARK/PSI3_CHANGE_MARK",
            ncr + "Neighbouring Cell Report/RXLEV_SERVING_CELL",
            ncr + "Neighbouring Cell Report/RESEL_CRITERIA_FULFILLED",
            ncr + "Neighbouring Cell Report/Neighbouring cell measurements#items",
            cell + "NCELL_LIST_INDEX_N",
            cell + "BSIC_N/present",
            cell + "BSIC_N/BSIC_N",
            cell + "RXLEV_N",
            cell + "RESEL_PARAMS_ACQUIRED",
            cell + "MBMS_PTM_CHANGE_MARK/present",
            cell + "MBMS_PTM_CHANGE_MARK/MBMS_PTM_CHANGE_MARK",
            an + "with length",
            an + "length",
            an + "FINAL_ACK_INDICATION",
            an + "BEGINNING_OF_WINDOW",
            an + "END_OF_WINDOW",
            an + "STARTING_SEQUENCE_NUMBER",
            an + "Compressed bitmap/present",
        };
        std::vector<wire_field> urbb = bit_items((an + "UNCOMPRESSED_RECEIVED_BLOCK_BITMAP").c_str(), "111011101111111",
                                                 names);
        for (size_t i = 0; i < urbb.size(); ++i) urbb[i].path = names[names.size() - urbb.size() + i].c_str();
        // PACKET SI STATUS with every MESS_REC form, which tshark reads
        // otherwise (11.2.17b: 10 carries SIX_CHANGE_MARK, SIX_COUNT and
        // SIX_COUNT + 1 instance bits, 11 SIX_CHANGE_MARK).
        const std::string si = "Received SI Message List/";
        static const std::vector<std::string> q = {
            si + "[0]/SI_MESSAGE_TYPE",
            si + "[0]/MESS_REC/tag",
            si + "[1]/SI_MESSAGE_TYPE",
            si + "[1]/MESS_REC/tag",
            si + "[1]/MESS_REC/partially received/SIX_CHANGE_MARK",
            si + "[1]/MESS_REC/partially received/Instance bitmap#count",
            si + "[2]/SI_MESSAGE_TYPE",
            si + "[2]/MESS_REC/tag",
            si + "[2]/MESS_REC/completely received/SIX_CHANGE_MARK",
            si + "[1]/MESS_REC/partially received/Instance bitmap[1]",
            si + "[1]/MESS_REC/partially received/Instance bitmap[7]",
        };
        return std::vector<reference_case>{
            {18161, "402713dc09418bc8803e86df2b2b2b2b2b2b2b2b2b2b2b",
             header(9) + std::vector<wire_field>{{"TLLI", 0xC4F70250, 32},
                                                 {"RAI[0]", 0x62, 8},
                                                 {"RAI[1]", 0xF2, 8},
                                                 {"RAI[2]", 0x20, 8},
                                                 {"RAI[3]", 0x0F, 8},
                                                 {"RAI[4]", 0xA1, 8},
                                                 {"RAI[5]", 0xB7, 8}}},
            {18165, "40363b1960f275180789ebab2b2b2b2b2b2b2b2b2b2b2b",
             header(13) + std::vector<wire_field>{{"Global TFI/Global TFI/tag", 1, 1},
                                                  {"Global TFI/Global TFI/Downlink/DOWNLINK_TFI", 3, 5},
                                                  {"BCCH_CHANGE_MARK", 5, 3},
                                                  {nullptr, 1, 1},
                                                  {q[0].c_str(), 0x19, 8},
                                                  {q[1].c_str(), 1, 2},
                                                  {nullptr, 1, 1},
                                                  {q[2].c_str(), 0x07, 8},
                                                  {q[3].c_str(), 2, 2},
                                                  {q[4].c_str(), 2, 3},
                                                  {q[5].c_str(), 7, 4, 1},
                                                  {nullptr, 0, 1},
                                                  {q[9].c_str(), 1, 1},
                                                  {nullptr, 0x08, 5},
                                                  {q[10].c_str(), 1, 1},
                                                  {nullptr, 1, 1},
                                                  {q[6].c_str(), 0x00, 8},
                                                  {q[7].c_str(), 3, 2},
                                                  {q[8].c_str(), 6, 3},
                                                  {nullptr, 0, 1},
                                                  {"ADDITIONAL_MSG_TYPE", 0, 1},
                                                  {nullptr, 1, 1},
                                                  {"Received Unknown SI Message List/SI_MESSAGE_TYPE", 0x3D, 8},
                                                  {nullptr, 0, 1},
                                                  {nullptr, 1, 1},  // the second ADDITIONAL_MSG_TYPE
                                                  {"Additions for Rel-6/present", 1, 1},
                                                  {"Additions for Rel-6/PSCSI_SUPPORT", 1, 1},
                                                  {"Additions for Rel-6/PS_REL_REQ", 0, 1}}},
            {18166, "403a9e0b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
             header(14) + std::vector<wire_field>{{"Global TFI/Global TFI/tag", 1, 1},
                                                  {"Global TFI/Global TFI/Downlink/DOWNLINK_TFI", 9, 5},
                                                  {"ESTABLISHMENT CAUSE", 0xE0, 8}}},
            {18167, "403f13dc09422468ac4c5e0307ab2b2b2b2b2b2b2b2b2b",
             header(15) + std::vector<wire_field>{{"TLLI", 0xC4F70250, 32},
                                                  {"TMGI/TMGI/tag", 1, 1},
                                                  {"TMGI/TMGI/with MCC and MNC/MBMS SERVICE ID", 0x123456, 24},
                                                  {"TMGI/TMGI/with MCC and MNC/MCC", 0x262, 12},
                                                  {"TMGI/TMGI/with MCC and MNC/MNC", 0xF01, 12},
                                                  {"MBMS Session Identity/present", 1, 1},
                                                  {"MBMS Session Identity/MBMS Session Identity", 7, 8},
                                                  {"MS_ID Request Indication", 1, 1}}},
            {18168, "40417a112325bf28f2bb8eefeb2b2b2b2b2b2b2b2b2b2b",
             header(16) + std::vector<wire_field>{{"DOWNLINK_TFI", 11, 5},
                                                  {p[0].c_str(), 1, 1},
                                                  {p[1].c_str(), 2, 2},
                                                  {p[2].c_str(), 33, 6},
                                                  {p[3].c_str(), 0, 1},
                                                  {p[4].c_str(), 1, 3},
                                                  {p[5].c_str(), 17, 7},
                                                  {p[6].c_str(), 1, 1},
                                                  {p[7].c_str(), 9, 6},
                                                  {p[8].c_str(), 27, 6},
                                                  {p[9].c_str(), 1, 1},
                                                  {p[10].c_str(), 1, 1},
                                                  {p[11].c_str(), 3, 2},
                                                  {"MS_ID Release Indication", 0, 1},
                                                  {"Extension Bits/present", 0, 1},
                                                  {"Ack/Nack/tag", 1, 1},
                                                  {"Ack/Nack/EGPRS/MS_OUT_OF_MEMORY", 0, 1},
                                                  {p[12].c_str(), 1, 1},
                                                  {p[13].c_str(), 30, 8},
                                                  {p[14].c_str(), 0, 1},
                                                  {p[15].c_str(), 1, 1},
                                                  {p[16].c_str(), 0, 1},
                                                  {p[17].c_str(), 1500, 11},
                                                  {p[18].c_str(), 0, 1}} +
                 urbb},
        };
    }();
    return list;
}

// The fields laid out one after the other on spare padding make the corpus
// row; our decoder reads each of them back, to the last bit, and the encoder
// writes the same bits.
TEST(RlcmacUlReference, FieldsLaidOutBitByBit) {
    const auto rows = rr_test::load_messages();
    for (const reference_case& c : reference_cases()) {
        SCOPED_TRACE(c.id);
        std::vector<uint8_t> block(23, 0x2B);
        uint32_t at = 0;
        for (const wire_field& f : c.fields) {
            ksv::test_support::reference_put(block.data(), at, f.width, f.value);
            at += f.width;
        }
        EXPECT_EQ(rr_test::to_hex(block.data(), block.size()), c.hex);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.id == c.id && r.hex == c.hex; }));
        decoded d(c.id, block.data(), 23);
        ASSERT_NE(d.codec(), nullptr);
        EXPECT_NE(d.status.word[0], 2u);
        EXPECT_EQ(d.bits, at);
        const auto values = d.values();
        for (const wire_field& f : c.fields) {
            if (f.path == nullptr) continue;
            const auto v = values.find(f.path);
            ASSERT_NE(v, values.end()) << f.path << "\n" << d.print();
            EXPECT_EQ(v->second, f.value + f.shown_plus) << f.path;
        }
        std::vector<uint8_t> out;
        const uint32_t n = d.encode(out);
        EXPECT_EQ(n, at);
        EXPECT_EQ(rr_test::bit_string(out.data(), n), rr_test::bit_string(block.data(), n));
    }
}

// The exemption from the tshark comparisons holds only while tshark does
// not dissect the message: its tree has no uplink message type.
TEST(RlcmacUlReference, TsharkStillDoesNotDissectThem) {
    if (!rr_test::have_tshark()) GTEST_SKIP() << "tshark or text2pcap not installed";
    std::vector<std::string> hexes;
    for (const auto& row : rr_test::load_messages())
        if (std::count(std::begin(rr_test::not_dissected_by_tshark), std::end(rr_test::not_dissected_by_tshark), row.id))
            hexes.push_back(row.hex);
    ASSERT_FALSE(hexes.empty());
    const auto frames = rr_test::tshark_values("gsm_rlcmac_ul", hexes);
    ASSERT_EQ(frames.size(), hexes.size());
    for (size_t i = 0; i < hexes.size(); ++i) EXPECT_EQ(frames[i].count("MESSAGE_TYPE (UL)"), 0u) << hexes[i];
}

struct ack_nack_case {
    const char* what;
    const char* hex;
    uint32_t budget;  // octets
    uint32_t with_length;
    uint32_t length;
    uint32_t crbb_bits;
    uint32_t urbb_bits;
    uint32_t bits_read;  // of the whole message
    std::string urbb_start;  // its first bits
};

// { 0 < struct > | 1 < Length L : bit (8) > < bit (val(L)) & < struct > > }:
// the uncompressed bitmap fills the rest of the message, or the length.
TEST(RlcmacUlReference, EgprsAckNackDescriptionForms) {
    const std::string prefix = "EGPRS Ack/Nack Description/Ack/Nack/";
    const ack_nack_case cases[] = {
        // Length 15: FAI, BOW, EOW, SSN and the compressed bitmap's 0 leave
        // no bitmap bit; what follows in the block is padding.
        {"length 15", "40200ffc0021ec010b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 23, 1, 15, 0, 0, 66, ""},
        {"length 15 without the padding", "40212b771021ec118a", 9, 1, 15, 0, 0, 66, ""},
        {"length 15 with the padding as logged", "40212b771021ec118acacacacacacacacacacacacacaca", 23, 1, 15, 0, 0, 66,
         ""},
        // The rest of the 23-octet block: 102 bits (0111 1111 ... as the
        // source of the block gives them).
        {"the rest of the block", "40200bffd161003e0e519ffffffb800000000000000000", 23, 0, 0, 0, 102, 184,
         "01111111111111111111111111101110"},
        {"the rest of a shorter budget", "40200bffd161003e0e519ffffffb800000000000000000", 15, 0, 0, 0, 38, 120,
         "01111111111111111111111111101110"},
        // Length 44: 15 bits of fixed part and flag, 8 of the compressed
        // bitmap's length and colour, its 10 bits, then 11 bitmap bits.
        {"length with both bitmaps", "4022af2f2b45cd802152c2af22ad3eee2b2b2b2b2b2b2b", 23, 1, 44, 10, 11, 128,
         "11011101110"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto octets = from_hex(c.hex);
        decoded d(18160, octets.data(), c.budget);
        EXPECT_NE(d.status.word[0], 2u);
        const auto v = d.values();
        EXPECT_EQ(v.at(prefix + "with length"), c.with_length);
        if (c.with_length == 1) {
            EXPECT_EQ(v.at(prefix + "length"), c.length);
        }
        const auto crbb = v.find(prefix + "Compressed bitmap/COMPRESSED_RECEIVED_BLOCK_BITMAP#count");
        EXPECT_EQ(crbb != v.end() ? crbb->second : 0u, c.crbb_bits);
        EXPECT_EQ(v.at(prefix + "UNCOMPRESSED_RECEIVED_BLOCK_BITMAP#count"), c.urbb_bits);
        std::string urbb;
        for (size_t i = 0; i < c.urbb_start.size(); ++i)
            urbb += char('0' + v.at(prefix + "UNCOMPRESSED_RECEIVED_BLOCK_BITMAP[" + std::to_string(i) + "]"));
        EXPECT_EQ(urbb, c.urbb_start);
        EXPECT_EQ(d.bits, c.bits_read);
        // Encoded again: the same bits, the length form exactly to its end.
        std::vector<uint8_t> out;
        const uint32_t n = d.encode(out);
        EXPECT_EQ(n, c.bits_read);
        EXPECT_EQ(rr_test::bit_string(out.data(), n), rr_test::bit_string(octets.data(), n));
    }
}

// A length shorter than the fixed part: the part's fields beyond it read as
// 0 and the message goes on where the length ends; a length beyond the
// block takes the bitmap no further than the block.
TEST(RlcmacUlReference, EgprsAckNackDescriptionLengthOutOfShape) {
    const std::string prefix = "EGPRS Ack/Nack Description/Ack/Nack/";
    struct shape_case {
        uint32_t length;
        uint32_t ssn;  // STARTING_SEQUENCE_NUMBER as read
        uint32_t urbb_bits;
        uint32_t bits_read;
    };
    // The phone log's block with its length octet replaced: the description
    // starts at bit 51 (after 43 bits of the message and 8 of the length).
    const shape_case cases[] = {{3, 0, 0, 54}, {10, 32, 0, 61}, {200, 35, 184 - 51 - 15, 251}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        auto octets = from_hex("40212b771021ec118acacacacacacacacacacacacacaca");
        ksv::test_support::reference_put(octets.data(), 43, 8, c.length);
        decoded d(18160, octets.data(), 23);
        const auto v = d.values();
        EXPECT_EQ(v.at(prefix + "length"), c.length);
        EXPECT_EQ(v.at(prefix + "STARTING_SEQUENCE_NUMBER"), c.ssn);
        EXPECT_EQ(v.at(prefix + "UNCOMPRESSED_RECEIVED_BLOCK_BITMAP#count"), c.urbb_bits);
        EXPECT_EQ(d.bits, c.bits_read);
    }
}

}  // namespace

namespace {

// Bitmap type reporting has one { 0 | 1 REPORTING_QUANTITY } for each cell
// of lists the message does not carry: it runs to the end of the message,
// kept as its bits, and the message ends with it.
TEST(RlcmacUlReference, BitmapTypeReportingRunsToTheEnd) {
    const auto octets = from_hex("402b13dc0943a9cad8002b2b2b2b2b2b2b2b2b2b2b2b2b");
    for (uint32_t budget : {23u, 12u}) {
        SCOPED_TRACE(budget);
        decoded d(18162, octets.data(), budget);
        const auto v = d.values();
        EXPECT_EQ(v.at("Bitmap type reporting/tag"), 1u);
        // 56 bits before it: the header and type, TLLI, and the NC report.
        EXPECT_EQ(v.at("Bitmap type reporting/REPORTING_QUANTITY bitmap/bits#count"), budget * 8 - 56);
        std::string first;
        for (int i = 0; i < 16; ++i)
            first += char('0' + v.at("Bitmap type reporting/REPORTING_QUANTITY bitmap/bits[" + std::to_string(i) + "]"));
        EXPECT_EQ(first, "1100101" "0" "1101100" "0");
        EXPECT_EQ(d.bits, budget * 8);
        std::vector<uint8_t> out;
        EXPECT_EQ(d.encode(out), budget * 8);
        EXPECT_EQ(rr_test::bit_string(out.data(), budget * 8), rr_test::bit_string(octets.data(), budget * 8));
    }
}

}  // namespace
