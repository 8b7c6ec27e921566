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

// The byte-code entries run only the structure starts of the catalogue. Any
// other id (65535 from a failed look-up, offsets inside other structures,
// the ids beside a start) is refused with the 6-octet report (code 1, the
// id twice) and nothing else of the buffer written.
TEST(exports, byte_code_ids_that_are_no_structure_are_refused) {
    ksv_init();
    const uint16_t start = uint16_t(ksv_get_structure_id("mm_peer_lu_acc_struct"));
    ASSERT_NE(ksv_get_structure_name(start), nullptr);
    const uint16_t ids[] = {65535, 1, 13, 345, 3664, uint16_t(start + 1), uint16_t(start - 1), 8044, 17000};
    std::vector<uint8_t> input = from_hex("050252f010184c1705f433c765f6");
    for (uint16_t id : ids) {
        SCOPED_TRACE(id);
        ASSERT_EQ(ksv_get_structure_name(id), nullptr);
        const uint8_t report[6] = {1, 0xA5, uint8_t(id), uint8_t(id >> 8), uint8_t(id), uint8_t(id >> 8)};
        for (int entry = 0; entry < 3; ++entry) {
            alignas(4) uint8_t buffer[4096];
            std::memset(buffer, 0xA5, sizeof buffer);
            alignas(4) uint8_t structure[4096] = {};
            int32_t r = 0;
            if (entry == 0) r = ksv_unpack(id, buffer, sizeof buffer, input.data(), uint32_t(8 * input.size()));
            if (entry == 1) r = ksv_pseudo_alloc(id, buffer, sizeof buffer);
            if (entry == 2) r = ksv_pack(id, buffer, 64, structure);
            EXPECT_EQ(r, -1) << "entry " << entry;
            EXPECT_EQ(std::memcmp(buffer, report, 6), 0) << "entry " << entry << ": " << to_hex(buffer, 6);
            bool untouched = true;
            for (size_t i = 6; i < sizeof buffer; ++i) untouched = untouched && buffer[i] == 0xA5;
            EXPECT_TRUE(untouched) << "entry " << entry;
        }
        // A buffer smaller than the report receives only what fits.
        uint8_t small[3] = {0xA5, 0xA5, 0xA5};
        EXPECT_EQ(ksv_pack(id, small, 3, input.data()), -1);
        EXPECT_EQ(small[0], 1);
        EXPECT_EQ(small[1], 0xA5);
        EXPECT_EQ(small[2], uint8_t(id));
        void* out = nullptr;
        EXPECT_EQ(struct_unpack(id, input.data(), uint32_t(input.size()), &out), 0);
        EXPECT_EQ(out, nullptr);
    }
    // The start itself still decodes.
    alignas(4) uint8_t buffer[4096] = {};
    EXPECT_GT(ksv_unpack(start, buffer, sizeof buffer, input.data(), uint32_t(8 * input.size())), 0);
}

}  // namespace
