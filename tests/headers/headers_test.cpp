// The public headers: C and C++ see the same layouts, and peer_pdu_locate
// finds the PDU behind the head room.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ksvdll/abi_checks.h"
#include "ksvdll/ksvdll.h"
#include "tests/headers/c_view.h"

namespace {

TEST(Headers, CAndCppAgreeOnTheLayouts) {
    c_layout_view c{};
    ksv_c_layout_view(&c);
    EXPECT_EQ(c.peer_buffer_size, sizeof(peer_buffer));
    EXPECT_EQ(c.raw_tag_offset, offsetof(peer_buffer_raw, raw_mac_tag));
    EXPECT_EQ(c.block_4115, 44u);
    EXPECT_EQ(c.block_4512, 216u);
    EXPECT_EQ(c.entry_4512_pointer, 12u);
    EXPECT_EQ(c.block_4499, 1288u);
    EXPECT_EQ(c.entry_4499_header, 151u);
    EXPECT_EQ(c.block_4855, 88u);
    EXPECT_EQ(c.block_4856, 40u);
    EXPECT_EQ(c.block_4857, 176u);
    EXPECT_EQ(ksv_c99_none_id(), 65535u);
}

// A 36-octet buffer: pdu_length 23, head_room 2, tail_room 3. The fields are
// written as little-endian octets, as a host on the wire would see them.
TEST(Headers, PeerPduLocateSkipsHeaderAndHeadRoom) {
    std::vector<uint8_t> buffer(8 + 2 + 23 + 3, 0);
    const uint8_t header[8] = {23, 0, 0xEE, 0xEE, 2, 0, 3, 0};
    std::memcpy(buffer.data(), header, 8);
    for (auto locate : {ksv_c_locate, ksv_c99_locate, +[](const void* b, uint16_t* l) { return peer_pdu_locate(b, l); }}) {
        uint16_t length = 0;
        EXPECT_EQ(locate(buffer.data(), &length), buffer.data() + 10);
        EXPECT_EQ(length, 23);
    }
    const uint8_t wide[8] = {0x34, 0x12, 0, 0, 0x00, 0x01, 0, 0};  // head_room 256, pdu_length 0x1234
    std::vector<uint8_t> big(8 + 256 + 0x1234, 0);
    std::memcpy(big.data(), wide, 8);
    uint16_t length = 0;
    EXPECT_EQ(peer_pdu_locate(big.data(), &length), big.data() + 8 + 256);
    EXPECT_EQ(length, 0x1234);
}

TEST(Headers, RawTagIsFiftyOctetsWithItsNul) {
    EXPECT_EQ(std::strlen(KSV_RAW_MAC_TAG), 49u);
    EXPECT_STREQ(KSV_RAW_MAC_TAG, "[KSV] [MAC] MAC downlink control message raw data");
    // tag_span's halves read as head_room (low) and tail_room (high).
    peer_buffer_raw raw{};
    raw.tag_span = 0x00030032;
    peer_buffer normal;
    std::memcpy(&normal, &raw, sizeof normal);
    EXPECT_EQ(normal.head_room, 0x32);
    EXPECT_EQ(normal.tail_room, 3);
}

}  // namespace
