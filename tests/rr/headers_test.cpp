// The EGPRS data block header codecs.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "codec/rr/headers/egprs_headers.h"
#include "codec/rr/rr_registry.h"
#include "rr_test_support.h"

namespace {

using namespace ksv::rr;

// The first character becomes the most significant bit of the first octet. The string may hold at
// most 8 * octets characters; bits after its end stay 0.
std::vector<uint8_t> bits_to_octets(const std::string& b, size_t octets) {
    std::vector<uint8_t> out(octets, 0);
    for (size_t i = 0; i < b.size(); ++i) out[i / 8] |= uint8_t((b[i] - '0') << (7 - i % 8));
    return out;
}

TEST(RrEgprsHeaders, BitFieldDecodersAssembleSplitFields) {
    // TFI 0b10110, BSN1 0b10011001110, BSN2 0b1100101011, every other field distinct.
    const std::string type1 = std::string("0") + "10" + "01" + "101" + "10" + "11" + "1011" + "00110011" +
                              "0101011" + "1" + "10101" + "110";
    const auto p = bits_to_octets(type1, 6);
    egprs_header_type1 h{};
    const auto* c = find_header_codec(3);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->size, sizeof(egprs_header_type1));
    // The result is the length of the header, 5 octets, not the 6 octets offered.
    EXPECT_EQ(c->decode(&h, p.data(), 6, nullptr), 40u);
    EXPECT_EQ(h.tfi, 0b10110);
    EXPECT_EQ(h.rrbp, 0b10);
    EXPECT_EQ(h.es_p, 0b01);
    EXPECT_EQ(h.usf, 0b101);
    // Split fields arrive low part first: the top bit 1 ends the fourth octet, 00110011 is the
    // third, and the low bits 10 open the second, giving 1 00110011 10. The TFI is likewise 1011
    // from the second octet followed by the very first bit, 0.
    EXPECT_EQ(h.bsn1, 0b10011001110);
    EXPECT_EQ(h.pr, 0b11);
    EXPECT_EQ(h.bsn2, 0b1100101011);
    EXPECT_EQ(h.cps, 0b10101);

    const std::string type2 = std::string("1") + "01" + "10" + "011" + "01" + "10" + "0101" + "11110000" + "1111" +
                              "101" + "1";
    egprs_header_type2 h2{};
    const auto p2 = bits_to_octets(type2, 6);
    EXPECT_EQ(find_header_codec(4)->decode(&h2, p2.data(), 6, nullptr), 32u);
    EXPECT_EQ(h2.tfi, 0b01011);
    // Joined in the same way from 1, 11110000 and 01.
    EXPECT_EQ(h2.bsn1, 0b11111000001);
    EXPECT_EQ(h2.cps, 0b101);
    EXPECT_EQ(h2.pr, 0b10);

    const std::string type3 = std::string("1") + "11" + "00" + "010" + "11" + "01" + "0011" + "10101010" + "1" +
                              "10" + "0110" + "0";
    egprs_header_type3 h3{};
    const auto p3 = bits_to_octets(type3, 6);
    EXPECT_EQ(find_header_codec(5)->decode(&h3, p3.data(), 6, nullptr), 32u);
    EXPECT_EQ(h3.tfi, 0b00111);
    EXPECT_EQ(h3.bsn1, 0b01010101011);
    EXPECT_EQ(h3.spb, 0b10);
    EXPECT_EQ(h3.cps, 0b0110);
    EXPECT_EQ(h3.usf, 0b010);
}

// Encoding does not undo the decoding above: type 1 is read from 40 bits but written as 80, with
// every member in whole octets and the 16-bit ones high octet first.
TEST(RrEgprsHeaders, EncodersCopyMembersOctetByOctet) {
    egprs_header_type1 h{1, 2, 3, 4, 0x0102, 0x0304, 5, 6};
    uint8_t out[16] = {};
    EXPECT_EQ(find_header_codec(3)->encode(out, &h), 80u);
    EXPECT_EQ(rr_test::to_hex(out, 10), "01020304010203040506");
    egprs_header_type2 h2{1, 2, 3, 4, 0x0A0B, 5, 6};
    EXPECT_EQ(find_header_codec(4)->encode(out, &h2), 64u);
    EXPECT_EQ(rr_test::to_hex(out, 8), "010203040a0b0506");
    egprs_header_type3 h3{1, 2, 3, 4, 0x0A0B, 5, 6, 7};
    EXPECT_EQ(find_header_codec(5)->encode(out, &h3), 72u);
    EXPECT_EQ(rr_test::to_hex(out, 9), "010203040a0b050607");
}

TEST(RrEgprsHeaders, OctetCopyDecodersStopAtTheAvailableOctets) {
    struct row {
        uint32_t kind;
        uint32_t bits;
    };
    // The sizes are 11, 9 and 10 octets, so each kind needs more than the six that exist.
    for (const row r : {row{0, 88}, row{1, 72}, row{2, 80}}) {
        // Only six octets exist; the rest read as 0 and are never touched.
        auto p = std::make_unique<uint8_t[]>(6);
        for (int i = 0; i < 6; ++i) p[i] = uint8_t(0x11 * (i + 1));
        const auto* c = find_header_codec(r.kind);
        ASSERT_NE(c, nullptr);
        // The 0xEE fill tells a member that was set to 0 from one that was never written.
        std::vector<uint8_t> h(c->size, 0xEE);
        EXPECT_EQ(c->decode(h.data(), p.get(), 6, nullptr), r.bits);
        EXPECT_EQ(h[0], 0x11);
        EXPECT_EQ(h[3], 0x44);
        uint16_t bsn1;
        std::memcpy(&bsn1, h.data() + 4, 2);
        EXPECT_EQ(bsn1, 0x5566);  // most significant octet first
        // Either index lies beyond the six input octets, so the member there must read 0.
        EXPECT_EQ(h[c->size == 12 ? 10 : 8], 0) << r.kind;
        uint8_t out[16] = {};
        EXPECT_EQ(c->encode(out, h.data()), r.bits);
        EXPECT_EQ(rr_test::to_hex(out, 6), "112233445566");
    }
    // Kinds run from 0 to 5, and the first number after them yields a null pointer.
    EXPECT_EQ(find_header_codec(6), nullptr);
}

// Each codec prints its members by name in octet order, 16-bit members as
// one value, the octet-copied forms with their spare octet last.
TEST(RrEgprsHeaders, PrintNamesEveryMemberInOctetOrder) {
    // The number after the slash is the width of the member in the structure, not in the header.
    // The members hold their own octet positions counted from 1, so BSN1 has the octets 5 and 6,
    // which a little-endian machine reads as 0x0605 = 1541.
    const std::string common = "TFI=1/8\nRRBP=2/8\nES/P=3/8\nUSF=4/8\nBSN1=1541/16\n";
    const std::string expected[] = {
        common + "BSN2=2055/16\nPR=9/8\nCPS=10/8\nspare=11/8\n",  // copied type 1
        common + "PR=7/8\nCPS=8/8\nspare=9/8\n",                   // copied type 2
        common + "PR=7/8\nSPB=8/8\nCPS=9/8\nspare=10/8\n",         // copied type 3
        common + "BSN2=2055/16\nPR=9/8\nCPS=10/8\n",               // type 1
        common + "PR=7/8\nCPS=8/8\n",                               // type 2
        common + "PR=7/8\nSPB=8/8\nCPS=9/8\n",                     // type 3
    };
    for (uint32_t kind = 0; kind < std::size(expected); ++kind) {
        const auto* c = find_header_codec(kind);
        ASSERT_NE(c, nullptr);
        // The print function gets this buffer in place of a structure with 16-bit members, hence
        // the alignment; its 16 octets must be enough for the largest c->size.
        alignas(4) uint8_t h[16] = {};
        for (uint32_t i = 0; i < c->size; ++i) h[i] = uint8_t(i + 1);
        rr_test::path_sink sink;
        c->print(h, sink);
        EXPECT_EQ(sink.text, expected[kind]) << kind;
    }
}

}  // namespace
