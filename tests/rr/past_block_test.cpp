// A decode of a radio block takes nothing past it: a field that would lie
// beyond the block, or a length held in the structure that runs past it,
// fails the decode (code past_block_code unless a type inside failed
// first); a count or length that the encoder recomputes is bounded by the
// bits present. What decodes encodes back into the block it came from.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codec/rr/rlcmac_ul/egprs_ack_nack.h"
#include "codec/rr/rlcmac_ul/rlcmac_ul.h"
#include "codec/rr/rlcmac_ul/ul_requests.h"
#include "codec/rr/rr_registry.h"
#include "ksvdll/ids.h"
#include "rr_test_support.h"

namespace {

using rr_test::decoded;
using rr_test::from_hex;
using rr_test::to_hex;

constexpr uint32_t block_octets = 23;

// `bits` ('0' and '1', spaces ignored), then spare padding up to a block.
std::vector<uint8_t> block_of_bits(const std::string& bits) {
    std::vector<uint8_t> b(block_octets, 0x2B);
    uint32_t pos = 0;
    for (char c : bits) {
        if (c != '0' && c != '1') continue;
        const uint32_t octet = pos / 8, shift = 7 - pos % 8;
        b[octet] = uint8_t((b[octet] & ~(1u << shift)) | uint32_t(c == '1') << shift);
        ++pos;
    }
    return b;
}

std::string binary(uint32_t v, uint32_t width) {
    std::string s;
    for (uint32_t i = width; i-- > 0;) s += (v >> i & 1) ? '1' : '0';
    return s;
}

// EGPRS PACKET DOWNLINK ACK/NACK with no optional part and an Ack/Nack
// Description of `length` bits behind its length field.
std::string egprs_pdan_with_length(uint32_t length) {
    return "01000000 001000 00001 0 0 0 0 0 1 " + binary(length, 8) + " 0 1 0 " + binary(5, 11) + " 0";
}

struct past_block_case {
    uint16_t id;
    std::vector<uint8_t> block;
    bool decodes;
    uint32_t code;  // word 2 when it fails
    const char* what;
};

TEST(RrPastTheBlock, FieldsPastTheBlockFailCountsAreBounded) {
    const past_block_case cases[] = {
        {18047, from_hex("2d0639030ce369251234050a812326abcd07002b2b2b2b"), true, 0,
         "IAX Rest Octets count of 43 as the last field: bounded by the 3 octets present"},
        {18047, from_hex("2d0639030ce369251234050a812326abcd102b2b2b2b2b"), false, ksv::rr::past_block_code,
         "a Mobile Allocation of 16 octets where 5 are left: the IAX Rest Octets would lie past the block"},
        {18063, from_hex("2d0621000532f41122334417092b2b2b2b2b2b2b2b2b2b"), true, 0,
         "an identity within the block"},
        {18205, from_hex("062711322b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"), false, ksv::rr::past_block_code,
         "a Mobile Identity whose held length (50) runs past the block"},
        {18136, from_hex("2800ffffffffffffffffffffffffffffffffffff012b00"), false, ksv::rr::past_block_code,
         "Packet PSI Status whose closing 0 bit (no further additions) would follow the block"},
        {KSV_ID_EGPRS_PACKET_DOWNLINK_ACK_NACK, block_of_bits(egprs_pdan_with_length(150)), true, 0,
         "an Ack/Nack Description that ends one bit before the end of the block"},
        {KSV_ID_EGPRS_PACKET_DOWNLINK_ACK_NACK, block_of_bits(egprs_pdan_with_length(151)), true, 0,
         "an Ack/Nack Description that ends with the block"},
        {KSV_ID_EGPRS_PACKET_DOWNLINK_ACK_NACK, block_of_bits(egprs_pdan_with_length(152)), false,
         ksv::rr::past_block_code, "an Ack/Nack Description one bit longer than the block"},
        {KSV_ID_EGPRS_PACKET_DOWNLINK_ACK_NACK, block_of_bits(egprs_pdan_with_length(255)), false,
         ksv::rr::past_block_code, "an Ack/Nack Description length far past the block"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + to_hex(c.block.data(), c.block.size()));
        decoded d(c.id, c.block.data(), block_octets);
        ASSERT_NE(d.codec(), nullptr);
        EXPECT_EQ(d.status.word[0] != 2u, c.decodes) << d.print();
        if (!c.decodes) {
            EXPECT_EQ(d.status.word[2], c.code);
            continue;
        }
        // It encodes into the block and decodes to the same structure.
        std::vector<uint8_t> out(block_octets, 0x2B);
        const uint32_t bits = d.codec()->encode_within(out.data(), d.structure(), 0, block_octets);
        ASSERT_NE(bits, 0u) << d.print();
        decoded again(c.id, out.data(), block_octets);
        EXPECT_NE(again.status.word[0], 2u);
        EXPECT_EQ(again.print(), d.print());
    }
}

// A peer hands a message of its own length: the rest octets of a short
// SACCH message read as 0 past it, and the decode stands.
TEST(RrPastTheBlock, AShorterBudgetStillReadsZerosPastIt) {
    const auto si6 = from_hex("061e87e902f810031097ff");
    decoded d(18077, si6.data(), uint32_t(si6.size()));
    ASSERT_NE(d.codec(), nullptr);
    EXPECT_NE(d.status.word[0], 2u) << d.print();
    EXPECT_GT(d.bits, 8u * uint32_t(si6.size()));
}

// PACKET CELL CHANGE NOTIFICATION's escape (1111) takes the rest of the
// message: nothing of the later fields is read, and the structure encodes
// back to the very block.
TEST(RrPastTheBlock, CellChangeNotificationEscapeTakesTheRest) {
    const std::string heads[] = {"40304f", "40304fcf52b842eaa0918b", "4030ffffffffffffffffffffffffffffffffffffffff"};
    for (const std::string& head : heads) {
        SCOPED_TRACE(head);
        auto block = from_hex(head);
        block.resize(block_octets, 0x2B);
        decoded d(KSV_ID_PACKET_CELL_CHANGE_NOTIFICATION, block.data(), block_octets);
        ASSERT_NE(d.codec(), nullptr);
        ASSERT_NE(d.status.word[0], 2u) << d.print();
        const auto& s = d.as<ksv::rr::packet_cell_change_notification>();
        EXPECT_EQ(s.target, 15u);
        EXPECT_EQ(s.alt.escape.count, 8u * block_octets - 24);
        EXPECT_EQ(d.bits, 8u * block_octets);
        EXPECT_EQ(s.rel6_present, 0u);
        std::vector<uint8_t> out(block_octets, 0x00);
        ASSERT_EQ(d.codec()->encode_within(out.data(), d.structure(), 0, block_octets), 8u * block_octets);
        EXPECT_EQ(to_hex(out.data(), out.size()), to_hex(block.data(), block.size()));
    }
}

}  // namespace
