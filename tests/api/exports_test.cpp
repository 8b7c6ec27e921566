// The dispatchers as a host reaches them: through the exported C functions
// of the shared library.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ksvdll/ksvdll.h"
#include "tests/api/test_support.h"

namespace {

using ksv::test::from_hex;
using ksv::test::peer_message;
using ksv::test::to_hex;

TEST(exports, peer_message_decodes_and_releases) {
    std::vector<uint8_t> b = peer_message(from_hex("063505"), 2, 3);
    uint16_t id = 0;
    void* out = nullptr;
    ASSERT_EQ(msg_peer_unpack_with_length(KSV_PEER_RR_DCCH_DL, b.data(), &id, &out, uint32_t(b.size())), 1);
    EXPECT_EQ(id, KSV_ID_CIPHERING_MODE_COMMAND);
    EXPECT_EQ(struct_dealloc(id, out, 1), 1);
    EXPECT_EQ(msg_peer_unpack(KSV_PEER_RR_DCCH_DL, nullptr, &id, &out), 0);
    EXPECT_EQ(id, KSV_ID_NONE);
}

TEST(exports, structure_round_trip_with_a_folded_id) {
    std::vector<uint8_t> block = from_hex("408cf82b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b");
    void* s = nullptr;
    ASSERT_EQ(struct_unpack(0x10000u + KSV_ID_PACKET_PDCH_RELEASE, block.data(), 23, &s), 1);
    uint8_t output[23] = {};
    uint32_t bits = 0;
    ASSERT_EQ(struct_pack(KSV_ID_PACKET_PDCH_RELEASE, s, output, sizeof output, &bits), 1);
    EXPECT_EQ(to_hex(output, 23), to_hex(block.data(), 23));
    EXPECT_EQ(struct_dealloc(KSV_ID_PACKET_PDCH_RELEASE, s, 0), 1);
    EXPECT_EQ(struct_dealloc(KSV_ID_PACKET_PDCH_RELEASE, nullptr, 0), 0);
}

TEST(exports, sms_tpdu_result_is_released_under_its_id) {
    std::vector<uint8_t> b = peer_message(from_hex("040b913306000000f000007101911172758004d4f29c0e"));
    uint16_t id = 0;
    void* out = nullptr;
    ASSERT_EQ(msg_peer_unpack(KSV_PEER_SMS_DELIVER, b.data(), &id, &out), 1);
    EXPECT_EQ(id, KSV_ID_SMS_DELIVER);
    // TP-UDL at offset 21, four user data octets present at 22.
    EXPECT_EQ(static_cast<const uint8_t*>(out)[21], 4);
    EXPECT_EQ(static_cast<const uint8_t*>(out)[22], 4);
    EXPECT_EQ(struct_dealloc(id, out, 1), 1);
}

}  // namespace
