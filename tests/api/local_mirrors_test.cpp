// The mirror results 18147 to 18150 and the parameter blocks struct_pack
// writes back from the composite results 18145 and 18146.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

#include "api/pending_csn_results.h"
#include "api/family_calls.h"
#include "api/structure_table.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "tests/api/local_test_support.h"

namespace ksv::api {
namespace {

using test::block_4115;
using test::host_block;
using test::local_decode;
using test::radio_block;

// The block is filled with 0x77 before its three fields are set, so an octet copied by mistake
// shows up as a non-zero value in the result, which must hold zeros from octet 5 on.
TEST(local_mirrors, mirror_4856_copies_only_its_first_fields) {
    local_block_4856 b{};
    std::memset(&b, 0x77, sizeof b);
    b.first_octet = 0x11;
    b.block_length = 40;
    b.field4 = 0x44;
    void* out = nullptr;
    ASSERT_EQ(struct_unpack(KSV_ID_MIRROR_4856, &b, 40, &out), 1);
    const auto* r = static_cast<const uint8_t*>(out);
    EXPECT_EQ(r[0], 0x11);
    EXPECT_EQ(r[2], 40);
    EXPECT_EQ(r[4], 0x44);
    for (size_t i = 5; i < sizeof(mirror_result_4856); ++i) ASSERT_EQ(r[i], 0) << i;
    // Octet 1 is the gap before the two-octet length and held 0x77 in the block, so the copy has
    // to go member by member. Octet 3 is the high octet of the length 40 and is 0 for that reason.
    EXPECT_EQ(r[1] | r[3], 0);
    EXPECT_EQ(struct_dealloc(KSV_ID_MIRROR_4856, out, 1), 1);
}

// Each member gets its own value, with 0xA. in the first entry and 0xB. in the second, so a member
// read from the wrong offset or the wrong entry is told apart. Entries from entry_count on stay
// zero in the result.
TEST(local_mirrors, mirror_4855_copies_its_entries) {
    local_block_4855 b{};
    b.first_octet = 0x12;
    // 88 is the full block, 8 octets before the entries and four entries of 20, although only two
    // of them are counted.
    b.block_length = 88;
    b.entry_count = 2;
    b.entries[0] = {0xA0A0A0A0, 0xA4, {}, 0xA8, {}, 0xAC, {}};
    b.entries[1] = {0xB0B0B0B0, 0xB4, {}, 0xB8, {}, 0xBC, {}};
    local_decode d(KSV_LOCAL_4855, &b);
    ASSERT_EQ(d.result, 1);
    EXPECT_EQ(d.id, KSV_ID_MIRROR_4855);
    const auto& r = d.as<mirror_result_4855>();
    EXPECT_EQ(r.first_octet, 0x12);
    EXPECT_EQ(r.block_length, 88);
    EXPECT_EQ(r.entry_count, 2);
    EXPECT_EQ(r.entries[1].field0, 0xB0B0B0B0u);
    EXPECT_EQ(r.entries[1].field4, 0xB4);
    EXPECT_EQ(r.entries[1].field8, 0xB8);
    EXPECT_EQ(r.entries[1].field12, 0xBC);
    EXPECT_EQ(r.entries[2].field0, 0u);
}

// Local message 4857: codings 9 to 17 select a header decoder, which reads
// its octets from the start of the header field on, into the members that
// follow it.
TEST(local_mirrors, mirror_4857_decodes_headers_by_coding) {
    local_block_4857 b{};
    b.first_octet = 0x13;
    b.block_length = 176;
    b.field4 = 0x44;
    struct coding_case {
        uint8_t coding;
        uint32_t kind;  // 99: none
    };
    // The codings sit on the edges of the ranges: 9 and 12 give kind 2, 13 and 14 kind 1, 15 and
    // 17 kind 0, while 5 and 18 lie outside and select no decoder. The eight cases fill all eight
    // entries of the block, so a ninth would be written past its end.
    const coding_case cases[] = {{5, 99},  {9, 2},  {12, 2}, {13, 1}, {14, 1},
                                 {15, 0},  {17, 0}, {18, 99}};
    b.entry_count = uint8_t(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto& e = b.entries[i];
        e.coding = cases[i].coding;
        for (int k = 0; k < 6; ++k) e.data_block_header[k] = uint8_t(0x11 * (k + 1));
        e.field18 = 0xE8;
        e.field19 = 0xE9;
    }
    local_decode d(KSV_LOCAL_4857, &b);
    ASSERT_EQ(d.result, 1);
    EXPECT_EQ(d.id, KSV_ID_MIRROR_4857);
    const auto& r = d.as<mirror_result_4857>();
    EXPECT_EQ(r.first_octet, 0x13);
    EXPECT_EQ(r.field4, 0x44);
    EXPECT_EQ(r.entry_count, std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& e = r.entries[i];
        EXPECT_EQ(e.coding, cases[i].coding);
        EXPECT_EQ(e.copied_octets[0], 0xE8);
        EXPECT_EQ(e.copied_octets[1], 0xE9);
        EXPECT_EQ(e.structure_id, 0u);
        // Kind 0 is a real header kind as well as the value left when nothing was decoded. The
        // zero header octets are what tells the two apart, since a decoded header here would begin
        // with 0x11.
        if (cases[i].kind == 99) {
            EXPECT_EQ(e.header_kind, 0u) << int(e.coding);
            for (uint8_t o : e.data_block_header) EXPECT_EQ(o, 0);
            continue;
        }
        EXPECT_EQ(e.header_kind, cases[i].kind) << int(e.coding);
        // What the decoder makes of the block from the field on: the octets
        // after the field (0xE8, 0xE9 and the next entry) are header octets.
        const auto* field = b.entries[i].data_block_header;
        // The decoder is given everything up to the end of the block, not the six octets of the
        // field. With a limit of 6 the expected header would lack the octets that come from
        // field18, field19 and the next entry.
        const auto remaining = uint32_t(reinterpret_cast<const uint8_t*>(&b) + sizeof b - field);
        uint8_t expected[12] = {};
        rr::find_header_codec(cases[i].kind)->decode(expected, field, remaining, nullptr);
        EXPECT_EQ(test::to_hex(e.data_block_header, 12), test::to_hex(expected, 12)) << int(e.coding);
        // Kind 0 has a second 16-bit value at octets 6 and 7. The block sends it as E8 E9, most
        // significant octet first, and it lies in memory low octet first, so octet 6 is 0xE9. The
        // other kinds keep single octets there, and octet 6 is 0xE8.
        EXPECT_EQ(e.data_block_header[6], cases[i].kind == 0 ? 0xE9 : 0xE8) << int(e.coding);
    }
}

// A header decoder reads 9 to 11 octets from the start of the 6-octet
// header field: the members after the field are header octets too, and the
// last entry of an exact-size block is read to the block's end and no
// further (the address sanitizer sees the exact-size host block).
TEST(local_mirrors, headers_are_read_whole_up_to_the_end_of_the_block) {
    struct header_case {
        uint16_t local_id;
        uint8_t coding;
        bool last_entry;
        uint32_t kind;
        const char* header;  // the 12 octets of the decoded header
    };
    // Field 01 02 03 04 05 06, then 77 88 (the entry's two members), then the
    // next entry's first octets 99 00 AA; bsn1 (and bsn2) are 16-bit values
    // sent most significant octet first.
    const header_case cases[] = {
        {KSV_LOCAL_4857, 9, false, 2, "010203040605778899000000"},
        {KSV_LOCAL_4857, 13, false, 1, "010203040605778899000000"},
        {KSV_LOCAL_4857, 15, false, 0, "01020304060588779900aa00"},
        {KSV_LOCAL_4857, 9, true, 2, "010203040605778800000000"},
        {KSV_LOCAL_4857, 13, true, 1, "010203040605778800000000"},
        {KSV_LOCAL_4857, 15, true, 0, "010203040605887700000000"},
        {KSV_LOCAL_UPLINK_BLOCKS, 4, false, 2, "010203040605778899000000"},
        {KSV_LOCAL_UPLINK_BLOCKS, 8, false, 1, "010203040605778899000000"},
        {KSV_LOCAL_UPLINK_BLOCKS, 10, false, 0, "01020304060588779900aa00"},
        {KSV_LOCAL_UPLINK_BLOCKS, 4, true, 2, "010203040605778800000000"},
        {KSV_LOCAL_UPLINK_BLOCKS, 10, true, 0, "010203040605887700000000"},
    };
    constexpr uint8_t field[6] = {1, 2, 3, 4, 5, 6};
    for (const auto& c : cases) {
        // Entry 0 has a neighbour for the header to run into; entry 7 is the last that fits and
        // has only the end of the block behind it.
        const size_t at = c.last_entry ? 7 : 0;
        const mirror_entry* e = nullptr;
        // The result is held outside the branches because e points into it and is read after they
        // end. The host block h is gone by then, so the header compared below has to be the
        // result's own copy.
        std::optional<local_decode> d;
        if (c.local_id == KSV_LOCAL_4857) {
            local_block_4857 b{};
            // The length is counted to the end of the eighth entry rather than taken from sizeof,
            // so padding at the end of the struct cannot hide a read too far. For entry 7 that
            // leaves 8 octets from the header field on, six of the field and two members, and the
            // decoder has to take the rest as zero.
            const uint16_t length = offsetof(local_block_4857, entries) + 8 * sizeof(local_block_4857_entry);
            b.block_length = length;
            // For entry 0 this gives 2, so that the neighbour is counted too; for entry 7 the sum
            // 9 is cut to the 8 entries there are.
            b.entry_count = uint8_t(at + 2 > 8 ? 8 : at + 2);
            b.entries[at].coding = c.coding;
            std::memcpy(b.entries[at].data_block_header, field, 6);
            b.entries[at].field18 = 0x77;
            b.entries[at].field19 = 0x88;
            // The neighbour's octet 1 is left at 0, which makes its first three octets 99 00 AA.
            // Only an 11-octet header reaches the AA; the shorter ones stop at 99 or at the 00
            // after it.
            if (!c.last_entry) {
                b.entries[at + 1].coding = 0x99;
                b.entries[at + 1].reserved1[1] = 0xAA;
            }
            auto h = host_block::of(b, length);
            d.emplace(KSV_LOCAL_4857, h.data(), length);
            ASSERT_EQ(d->result, 1);
            e = &d->as<mirror_result_4857>().entries[at];
        } else {
            // The same layout for message 4499, whose entries are 159 octets long: 14 + 8 * 159 =
            // 1286 octets in all. The header field is again followed by two single members, so the
            // last entry also leaves 8 octets to read.
            local_block_4499 b{};
            const uint16_t length = offsetof(local_block_4499, entries) + 8 * sizeof(local_block_4499_entry);
            b.block_length = length;
            b.entry_count = uint16_t(at + 2 > 8 ? 8 : at + 2);
            b.entries[at].coding = c.coding;
            std::memcpy(b.entries[at].data_block_header, field, 6);
            b.entries[at].field157 = 0x77;
            b.entries[at].field158 = 0x88;
            if (!c.last_entry) {
                b.entries[at + 1].coding = 0x99;
                b.entries[at + 1].radio_block[1] = 0xAA;
            }
            auto h = host_block::of(b, length);
            d.emplace(KSV_LOCAL_UPLINK_BLOCKS, h.data(), length);
            ASSERT_EQ(d->result, 1);
            e = &d->as<mirror_result_4499>().entries[at];
        }
        SCOPED_TRACE(::testing::Message() << c.local_id << " coding " << int(c.coding) << (c.last_entry ? " last" : ""));
        EXPECT_EQ(e->header_kind, c.kind);
        // Twelve octets are compared, one more than the longest header has, so a decoder that
        // writes beyond its own header is noticed as well.
        EXPECT_EQ(test::to_hex(e->data_block_header, 12), c.header);
    }
}

// Builds a 4499 block with one entry for each pair of coding and radio block in hex. There is room
// for eight entries and the count is not checked here, so a longer list would write past the
// block. block_length is sizeof b; a caller that passes a shorter length has to overwrite it.
local_block_4499 uplink_block(std::initializer_list<std::pair<uint8_t, const char*>> entries) {
    local_block_4499 b{};
    b.first_octet = 0x14;
    b.block_length = sizeof b;
    b.field4 = 4;
    b.field5 = 5;
    b.field6 = 6;
    b.field8 = 0x08080808;
    b.entry_count = uint16_t(entries.size());
    size_t i = 0;
    for (const auto& [coding, hex] : entries) {
        auto& e = b.entries[i++];
        e.coding = coding;
        const auto radio = radio_block(hex);
        std::memcpy(e.radio_block, radio.data(), 23);
        // Each octet holds its own index, so a copy that is shifted or cut short is seen at the
        // last one, 71.
        for (int k = 0; k < 72; ++k) e.octets76[k] = uint8_t(k);
        // The member is two single octets in the block and a 16-bit value in the result, low octet
        // first: 48 01 becomes 0x0148.
        e.field148[0] = 0x48;
        e.field148[1] = 0x01;
        e.field150 = 0x50;
        for (int k = 0; k < 6; ++k) e.data_block_header[k] = uint8_t(0x21 * (k + 1));
        e.field157 = 0x57;
        e.field158 = 0x58;
    }
    return b;
}

// Local message 4499: nested uplink control messages for coding 0.
TEST(local_mirrors, mirror_4499_decodes_uplink_control_messages) {
    const char* const control_ack = "400400000000000000000000000000000000000000002b";
    // The same acknowledgement stands under coding 0 and coding 4, so the different outcomes of
    // entries 0 and 3 can only come from the coding. The last entry's coding 8 and first radio
    // octet 00 also serve as the final two octets of entry 3's header.
    const auto b = uplink_block({{0, control_ack}, {0, "4040"}, {0, "0004"}, {4, control_ack}, {8, "00"}});
    local_decode d(KSV_LOCAL_UPLINK_BLOCKS, &b);
    ASSERT_EQ(d.result, 1);
    EXPECT_EQ(d.id, KSV_ID_MIRROR_4499);
    const auto& r = d.as<mirror_result_4499>();
    EXPECT_EQ(r.first_octet, 0x14);
    EXPECT_EQ(r.block_length, sizeof(local_block_4499));
    EXPECT_EQ(r.field4, 4);
    EXPECT_EQ(r.field5, 5);
    EXPECT_EQ(r.field6, 6);
    EXPECT_EQ(r.field8, 0x08080808u);
    EXPECT_EQ(r.entry_count, 5);
    ASSERT_NE(rr::find_codec(KSV_ID_PACKET_CONTROL_ACKNOWLEDGEMENT), nullptr);
    {
        EXPECT_EQ(r.entries[0].structure_id, KSV_ID_PACKET_CONTROL_ACKNOWLEDGEMENT);
        // The structure a decode by id gives, copied by value.
        void* direct = nullptr;
        // This decode has its own memory, apart from that of the mirror, and is released by its
        // own id below. Releasing the mirror does not cover it.
        ASSERT_EQ(struct_unpack(KSV_ID_PACKET_CONTROL_ACKNOWLEDGEMENT, radio_block(control_ack).data(), 23, &direct), 1);
        EXPECT_EQ(test::to_hex(r.entries[0].message, 32), test::to_hex(static_cast<uint8_t*>(direct), 32));
        struct_dealloc(KSV_ID_PACKET_CONTROL_ACKNOWLEDGEMENT, direct, 1);
    }
    EXPECT_EQ(r.entries[1].structure_id, 18157u);  // type 16 does not decode from these bits
    EXPECT_EQ(r.entries[2].structure_id, 0u);      // payload type 0: no control block
    EXPECT_EQ(r.entries[3].structure_id, 0u);      // a coding other than 0: a data block
    EXPECT_EQ(r.entries[3].header_kind, KSV_MIRROR_HEADER_10_OCTETS);
    EXPECT_EQ(r.entries[4].header_kind, KSV_MIRROR_HEADER_9_OCTETS);
    for (const auto& e : {r.entries[0], r.entries[3]}) {
        EXPECT_EQ(e.octets76[71], 71);
        EXPECT_EQ(e.field148, 0x0148);
        EXPECT_EQ(e.field150, 0x50);
        EXPECT_EQ(e.copied_octets[0], 0x57);
        EXPECT_EQ(e.copied_octets[1], 0x58);
    }
    // With coding 0 no header is decoded, although the builder filled the header field of this
    // entry too.
    EXPECT_EQ(r.entries[0].header_kind, 0u);
    // The 10-octet header runs on past its field into field157, field158
    // and the next entry's first octets.
    EXPECT_EQ(test::to_hex(r.entries[3].data_block_header, 12), "21426384c6a557580800" "0000");
}

// The last entry of a full 4499 block ends one octet before the block: its
// 11-octet header is read up to the block's end only (the address sanitizer
// sees a read past the exact-size block).
TEST(local_mirrors, counts_above_the_room_are_clamped_and_nothing_past_the_block_is_read) {
    auto b = uplink_block({{10, "00"}, {10, "00"}, {10, "00"}, {10, "00"}, {10, "00"}, {10, "00"}, {10, "00"},
                           {10, "00"}});
    // 8 is the exact fit, 9 the first count too many and 0xFFFF the largest the 16-bit field can
    // hold. All three must give 8 entries, and the block is still accepted.
    for (uint16_t count : {8, 9, 0xFFFF}) {
        b.entry_count = count;
        auto h = host_block::of(b, 14 + 8 * 159);
        uint16_t length = 14 + 8 * 159;
        // The builder wrote sizeof b into the block. A length argument that disagrees with the
        // block's own length is refused, so the copy's octets 2 and 3 are set to the 1286 passed
        // below.
        std::memcpy(h.data() + 2, &length, 2);
        local_decode d(KSV_LOCAL_UPLINK_BLOCKS, h.data(), length);
        ASSERT_EQ(d.result, 1) << count;
        EXPECT_EQ(d.as<mirror_result_4499>().entry_count, 8);
        EXPECT_EQ(d.as<mirror_result_4499>().entries[7].header_kind, KSV_MIRROR_HEADER_11_OCTETS);
    }
    // The other two messages clamp to their own room: 200 becomes 8 entries for 4857, and 5
    // becomes 4 for 4855.
    local_block_4857 m{};
    m.block_length = 176;
    m.entry_count = 200;
    local_decode d(KSV_LOCAL_4857, &m);
    ASSERT_EQ(d.result, 1);
    EXPECT_EQ(d.as<mirror_result_4857>().entry_count, 8);
    local_block_4855 n{};
    n.block_length = 88;
    n.entry_count = 5;
    local_decode e(KSV_LOCAL_4855, &n);
    ASSERT_EQ(e.result, 1);
    EXPECT_EQ(e.as<mirror_result_4855>().entry_count, 4);
}

// The structure ids reach the same builders; no encoder exists for them.
TEST(local_mirrors, struct_unpack_builds_and_struct_dealloc_releases_them) {
    // Both entries carry uplink control messages under coding 0, so the mirror holds nested
    // structures whose memory has to be released together with it.
    const auto b = uplink_block({{0, "400400000000000000000000000000000000000000002b"},
                                 {0, "4016713dc094270ca2ae57ef909006aa0fc0001f80222b"}});
    void* out = nullptr;
    ASSERT_EQ(struct_unpack(KSV_ID_MIRROR_4499, &b, 0, &out), 1);
    uint8_t output[64];
    uint32_t bits = 0;
    EXPECT_EQ(struct_pack(KSV_ID_MIRROR_4499, out, output, sizeof output, &bits), 0);
    // The nested structures' own allocations go with the mirror (the leak
    // checker sees any left behind).
    EXPECT_EQ(struct_dealloc(KSV_ID_MIRROR_4499, out, 1), 1);
    for (uint32_t local_id : {KSV_LOCAL_4855, KSV_LOCAL_4856, KSV_LOCAL_4857}) {
        // An all-zero block has an entry count and a block_length of 0 and still decodes, because
        // no length is passed for it to be compared with. 176 octets cover the largest of the
        // three layouts, which needs 12 + 8 * 20 = 172.
        uint8_t block[176] = {};
        local_decode d(local_id, block);
        EXPECT_EQ(d.result, 1) << local_id;
    }
}

// Builds a 4512 entry without a radio block. field8 is 1 because a header is written back by
// struct_pack only for that value; tests that want a header decoded but left out change it to 2
// afterwards.
local_block_4512_entry data_entry(uint8_t coding, const char* header) {
    local_block_4512_entry e{};
    e.field0 = 0x10;
    e.coding = coding;
    e.field2 = 0;
    e.field4 = 0x14;
    e.field8 = 1;  // a data block
    e.field16 = 0x16;
    e.field20 = 0x20;
    const auto h = test::from_hex(header);
    std::memcpy(e.data_block_header, h.data(), 6);
    e.field36 = 0x36;
    e.field37 = 0x37;
    return e;
}

TEST(local_parameter_blocks, local_result_packs_into_56_octets) {
    const char* const reject = "40847ff76ee67eab2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b";
    const auto block = block_4115(32, radio_block(reject));
    local_decode d(KSV_LOCAL_RADIO_BLOCK, &block);
    ASSERT_EQ(d.result, 1);
    uint8_t out[64];
    // The fill value shows which octets struct_pack touched: octet 56 must keep it after a
    // success, and the whole buffer must keep it after a refusal.
    std::memset(out, 0xEE, sizeof out);
    uint32_t bits = 0;
    ASSERT_EQ(struct_pack(KSV_ID_LOCAL_RESULT, d.out, out, 56, &bits), 1);
    EXPECT_EQ(bits, 448u);
    local_result_parameter_block p;
    std::memcpy(&p, out, sizeof p);
    EXPECT_EQ(p.first_octet, 0xA1);
    EXPECT_EQ(p.block_length, 44);
    EXPECT_EQ(p.field4, 0x44u);
    EXPECT_EQ(p.field5, 0x55);
    EXPECT_EQ(p.field8, 0x88776655u);
    EXPECT_EQ(p.field12, 0xCCBB);
    EXPECT_EQ(p.channel_kind, 32u);
    EXPECT_EQ(test::to_hex(p.radio_block, 23), reject);
    EXPECT_EQ(p.field38, 0x3938);
    // These octets are gaps and must be written as zero, not left at 0xEE. field4 and channel_kind
    // take four octets each in this layout, which moves the later members on: field5 is at 8,
    // field8 at 12, field12 at 16 and the radio block at 24, so a member's name is not its offset
    // here.
    for (size_t i : {1, 9, 10, 11, 18, 19, 47, 50, 55}) EXPECT_EQ(out[i], 0) << i;
    EXPECT_EQ(out[56], 0xEE);  // nothing past the block
    // A capacity below 56 is refused and the output left alone.
    uint8_t small[55];
    std::memset(small, 0xEE, sizeof small);
    bits = 0;
    EXPECT_EQ(struct_pack(KSV_ID_LOCAL_RESULT, d.out, small, sizeof small, &bits), 0);
    // The size of 448 bits, 56 octets, is reported on a refusal too, so a caller can learn how
    // much room is needed.
    EXPECT_EQ(bits, 448u);
    for (uint8_t o : small) ASSERT_EQ(o, 0xEE);
    // Capacity 0: the host did not say, the block is written as always.
    EXPECT_EQ(struct_pack(KSV_ID_LOCAL_RESULT, d.out, out, 0, &bits), 1);
}

TEST(local_parameter_blocks, local_result_of_an_uplink_or_unknown_message_is_refused) {
    local_result r{};
    uint8_t out[56];
    std::memset(out, 0xEE, sizeof out);
    // The last id is 83636, which cut to 16 bits would be 18100, an id that can be packed. It is
    // refused only if structure_id is compared in its full width.
    for (uint32_t nested : {uint32_t(KSV_ID_PACKET_RESOURCE_REQUEST), 18045u, 18105u, 0u, 65535u, 0x10000u + 18100u}) {
        r.structure_id = nested;
        uint32_t bits = 0;
        EXPECT_EQ(struct_pack(KSV_ID_LOCAL_RESULT, &r, out, sizeof out, &bits), 0) << nested;
        EXPECT_EQ(bits, 448u);
    }
    for (uint8_t o : out) ASSERT_EQ(o, 0xEE);
}

TEST(local_parameter_blocks, block_list_packs_its_headers_into_220_octets) {
    local_block_4512 b{};
    b.first_octet = 0xB1;
    b.block_length = 216;
    b.field4 = 0x04040404;
    b.field8 = 0x0808;
    b.octets10[0] = 10;
    b.entry_count = 3;
    // Codings 8 and 11 select different header types, which come back with different lengths.
    // Entry 2 has a header as well, so its zeros after packing are due to field8 alone.
    b.entries[0] = data_entry(8, "b365f0fb0000");
    b.entries[1] = data_entry(11, "123456789abc");
    b.entries[2] = data_entry(4, "0f0f0f0f0f0f");
    b.entries[2].field8 = 2;  // decoded, but written back only for octet 6 = 1
    b.field196 = 0x96;
    b.field198 = 0x98;
    b.field200 = 0xC8;
    b.field204[2] = 0x212;
    local_decode d(KSV_LOCAL_BLOCK_LIST, &b);
    ASSERT_EQ(d.result, 1);
    uint8_t out[224];
    std::memset(out, 0xEE, sizeof out);
    uint32_t bits = 0;
    ASSERT_EQ(struct_pack(KSV_ID_BLOCK_LIST_RESULT, d.out, out, 220, &bits), 1);
    // 1760 bits are 220 octets, four more than the 216 the copied block_length still names. The
    // output buffer has to be sized by the former.
    EXPECT_EQ(bits, 1760u);
    EXPECT_EQ(out[220], 0xEE);
    block_list_parameter_block p;
    std::memcpy(&p, out, sizeof p);
    EXPECT_EQ(p.block.first_octet, 0xB1);
    EXPECT_EQ(p.block.block_length, 216);
    EXPECT_EQ(p.block.field4, 0x04040404u);
    EXPECT_EQ(p.block.field8, 0x0808);
    EXPECT_EQ(p.block.octets10[0], 10);
    EXPECT_EQ(p.block.entry_count, 3);
    EXPECT_EQ(p.block.field196, 0x96);
    EXPECT_EQ(p.block.field198, 0x98);
    EXPECT_EQ(p.block.field200, 0xC8);
    EXPECT_EQ(p.block.field204[2], 0x212u);
    const auto& r = d.as<block_list_result>();
    for (int i = 0; i < 3; ++i) {
        const auto& e = p.block.entries[i];
        EXPECT_EQ(e.field0, 0x10);
        EXPECT_EQ(e.coding, b.entries[i].coding);
        EXPECT_EQ(e.field4, 0x14);
        EXPECT_EQ(e.field8, b.entries[i].field8);
        // The pointer to the host's radio block is not carried through the result, so null is
        // written back in its place.
        EXPECT_EQ(e.radio_block, nullptr);
        EXPECT_EQ(e.field16, 0x16u);
        EXPECT_EQ(e.field20, 0x20u);
        EXPECT_EQ(e.field36, 0x36);
        EXPECT_EQ(e.field37, 0x37);
    }
    // Header type 2 goes back as its 8 member octets, type 1 as its 10.
    uint8_t expected[16] = {};
    rr::find_header_codec(KSV_HEADER_KIND_TYPE2)->encode(expected, r.entries[0].data_block_header);
    // The header is compared as raw octets from octet 24 of the entry, because its 8 or 10 octets
    // run past the six of data_block_header. They must end before field36 and field37, whose
    // values are checked in the loop above.
    EXPECT_EQ(test::to_hex(reinterpret_cast<const uint8_t*>(&p.block.entries[0]) + 24, 8), test::to_hex(expected, 8));
    rr::find_header_codec(KSV_HEADER_KIND_TYPE1)->encode(expected, r.entries[1].data_block_header);
    EXPECT_EQ(test::to_hex(reinterpret_cast<const uint8_t*>(&p.block.entries[1]) + 24, 10),
              test::to_hex(expected, 10));
    EXPECT_EQ(test::to_hex(p.block.entries[2].data_block_header, 6), "000000000000");
    // A capacity below 220 is refused.
    bits = 5;
    EXPECT_EQ(struct_pack(KSV_ID_BLOCK_LIST_RESULT, d.out, out, 219, &bits), 0);
    // A refusal sets the bit count to 0 here, unlike the local result, which reports its 448 bits
    // even then. The 5 set beforehand proves that the count is written.
    EXPECT_EQ(bits, 0u);
}

// Neither entry meets both conditions for being written back: the first has a decoded header but
// field8 is 2, the second has field8 1 but coding 0, which selects no header. The block decodes
// all the same, and packing then fails without touching the output.
TEST(local_parameter_blocks, block_list_without_a_data_block_header_gives_0) {
    local_block_4512 b{};
    b.block_length = 216;
    b.entry_count = 2;
    b.entries[0] = data_entry(8, "b365f0fb0000");
    b.entries[0].field8 = 2;
    b.entries[1] = data_entry(0, "000000000000");
    local_decode d(KSV_LOCAL_BLOCK_LIST, &b);
    ASSERT_EQ(d.result, 1);
    uint8_t out[220];
    std::memset(out, 0xEE, sizeof out);
    uint32_t bits = 7;
    EXPECT_EQ(struct_pack(KSV_ID_BLOCK_LIST_RESULT, d.out, out, sizeof out, &bits), 0);
    EXPECT_EQ(bits, 0u);
    for (uint8_t o : out) ASSERT_EQ(o, 0xEE);
}

// Every message 4115 reaches but the uplink 18102 packs back through 18145,
// as its own encoder writes it; the structures are fresh from their init
// (or zero for CSN.1), encoded as they stand.
TEST(local_parameter_blocks, every_downlink_message_of_4115_packs_as_its_encoder_writes) {
    // 18102 and 18105 are left out of this list and of the ranges below, since the local result
    // refuses both.
    std::vector<uint32_t> ids{18046, 18047, 18048, 18063, 18064, 18065, 18100, 18101, 18103, 18104, 18106,
                              18123, 18126, 18127, 18130, 18133, 18135};
    for (uint32_t id = 18067; id <= 18086; ++id) ids.push_back(id);
    for (uint32_t id = 18109; id <= 18120; ++id) ids.push_back(id);
    int packed = 0;
    for (uint32_t id : ids) {
        local_result r{};
        r.structure_id = id;
        // The kind is the same for each id, so the encoder has to be chosen by structure_id and
        // not by the channel.
        r.channel_kind = 33;
        bool gen = false;
        if (rr::find_codec(uint16_t(id)) != nullptr) {
            // The init function is looked up through init_id, which need not be the message's own
            // id. Messages with only a CSN.1 codec skip this and keep the zeros of r.
            const auto* init = rr::find_codec(find_structure(id)->init_id);
            if (init != nullptr && init->init != nullptr) init->init(r.message);
            gen = true;
        } else if (csn::find_codec(uint16_t(id)) == nullptr) {
            continue;  // no codec built yet
        }
        uint8_t direct[23];
        // An encoder may write fewer than 23 octets. The local result pads the rest of its radio
        // block with 0x2B, so the direct encoding starts from the same filling to be comparable.
        std::memset(direct, 0x2B, sizeof direct);
        uint32_t bits = 0;
        const int32_t alone = struct_pack(id, r.message, direct, 23, &bits);
        uint8_t out[56];
        bits = 0;
        // A structure fresh from its init need not be encodable. If its own encoder fails, the
        // local result has to fail with the same value, and out, which is not initialised, is then
        // not read.
        EXPECT_EQ(struct_pack(KSV_ID_LOCAL_RESULT, &r, out, sizeof out, &bits), alone) << id;
        EXPECT_EQ(bits, 448u);
        if (alone == 1) {
            ++packed;
            EXPECT_EQ(test::to_hex(out + 24, 23), test::to_hex(direct, 23)) << id;
        }
        // The message lies inside r on the stack, so the structure itself must not be freed here.
        // This has to happen on each pass, before r goes out of scope.
        if (gen) release_gen(*find_structure(id), r.message, false);
    }
    // Skipped ids and matching failures both pass the checks above, so this minimum keeps the test
    // from succeeding without having compared any radio block.
    EXPECT_GE(packed, 3);
}

}  // namespace
}  // namespace ksv::api
