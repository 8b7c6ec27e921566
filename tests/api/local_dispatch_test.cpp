// Local messages 4115 and 4512: which radio blocks they take, what their
// results hold, and the refusals of blocks that lie about themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "api/header_probe.h"
#include "api/pending_csn_results.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "tests/api/local_test_support.h"

namespace ksv::api {
namespace {

using test::block_4115;
using test::host_block;
using test::local_decode;
using test::radio_block;

// Packet Access Reject (downlink type 33) with payload type 1, and the same
// message behind a payload type 2 header with its optional octet.
const char* const access_reject = "40847ff76ee67eab";
const char* const access_reject_extended = "8002847ff76ee67eab";
const char* const immediate_assignment = "2d063f030ce36925000000002b2b2b2b2b2b2b2b2b2b2b";

TEST(local_4115, copies_the_block_fields_and_the_decoded_control_message) {
    const auto block = block_4115(32, radio_block(access_reject));
    local_decode d(KSV_LOCAL_RADIO_BLOCK, &block);
    ASSERT_EQ(d.result, 1);
    EXPECT_EQ(d.id, KSV_ID_LOCAL_RESULT);
    const auto& r = d.as<local_result>();
    EXPECT_EQ(r.first_octet, 0xA1);
    EXPECT_EQ(r.block_length, 44);
    EXPECT_EQ(r.field4, 0x44);
    EXPECT_EQ(r.field5, 0x55);
    EXPECT_EQ(r.field8, 0x88776655u);
    EXPECT_EQ(r.field12, 0xCCBB);
    EXPECT_EQ(r.channel_kind, 32);
    EXPECT_EQ(r.field38, 0x3938);
    EXPECT_EQ(r.field40, 0x40);
    EXPECT_EQ(r.structure_id, KSV_ID_PACKET_ACCESS_REJECT);
    // The copy encodes back to the block, as the structure itself would.
    uint8_t out[23];
    std::memset(out, 0x2B, sizeof out);
    uint32_t bits = 0;
    ASSERT_EQ(struct_pack(r.structure_id, r.message, out, sizeof out, &bits), 1);
    EXPECT_EQ(test::to_hex(out, 23), test::to_hex(radio_block(access_reject).data(), 23));
}

// Channel kinds 0 to 4 and 32 carry RLC/MAC blocks; every other kind an RR
// block, whose header an RLC/MAC block does not have.
TEST(local_4115, channel_kind_selects_rlcmac_or_rr) {
    struct kind_case {
        uint8_t kind;
        bool rlcmac;
    };
    for (const kind_case c : {kind_case{0, true}, {4, true}, {32, true}, {5, false}, {31, false}, {33, false},
                              {255, false}}) {
        const auto block = block_4115(c.kind, radio_block(access_reject));
        local_decode d(KSV_LOCAL_RADIO_BLOCK, &block);
        EXPECT_EQ(d.result, c.rlcmac ? 1 : 0) << int(c.kind);
        EXPECT_EQ(d.id, c.rlcmac ? KSV_ID_LOCAL_RESULT : KSV_ID_NONE) << int(c.kind);
        // An RR block under an RLC/MAC kind: payload type 0 is refused.
        const auto rr = block_4115(c.kind, radio_block(immediate_assignment));
        local_decode e(KSV_LOCAL_RADIO_BLOCK, &rr);
        if (c.rlcmac) {
            EXPECT_EQ(e.result, 0) << int(c.kind);
            EXPECT_EQ(e.id, KSV_ID_NONE);
        } else {
            ASSERT_NE(rr::find_codec(KSV_ID_IMMEDIATE_ASSIGNMENT), nullptr);
            ASSERT_EQ(e.result, 1) << int(c.kind);
            EXPECT_EQ(e.as<local_result>().structure_id, KSV_ID_IMMEDIATE_ASSIGNMENT);
        }
    }
}

TEST(local_4115, rr_block_yields_its_structure_in_place) {
    // Without its codec the test would prove nothing: a missing codec fails.
    ASSERT_NE(rr::find_codec(KSV_ID_IMMEDIATE_ASSIGNMENT), nullptr) << "IMMEDIATE ASSIGNMENT has no codec";
    const auto block = block_4115(33, test::from_hex(immediate_assignment));
    local_decode d(KSV_LOCAL_RADIO_BLOCK, &block);
    ASSERT_EQ(d.result, 1);
    EXPECT_EQ(d.as<local_result>().structure_id, KSV_ID_IMMEDIATE_ASSIGNMENT);
    // The same structure as a decode by id gives.
    void* direct = nullptr;
    ASSERT_EQ(struct_unpack(KSV_ID_IMMEDIATE_ASSIGNMENT, block.radio_block, 23, &direct), 1);
    uint8_t a[23], b[23];
    std::memset(a, 0x2B, sizeof a);
    std::memset(b, 0x2B, sizeof b);
    uint32_t bits = 0;
    ASSERT_EQ(struct_pack(KSV_ID_IMMEDIATE_ASSIGNMENT, direct, a, 23, &bits), 1);
    ASSERT_EQ(struct_pack(KSV_ID_IMMEDIATE_ASSIGNMENT, d.as<local_result>().message, b, 23, &bits), 1);
    EXPECT_EQ(test::to_hex(a, 23), test::to_hex(b, 23));
    EXPECT_EQ(test::to_hex(b, 23), immediate_assignment);
    struct_dealloc(KSV_ID_IMMEDIATE_ASSIGNMENT, direct, 1);
}

// An RR message beyond the catalogue comes in the same local result, its
// own structure id at offset 16, decoded in place as by its id, and
// released with the result.
TEST(local_4115, rr_block_beyond_the_catalogue_yields_its_own_structure) {
    const char* const notification = "090620b42230000091a1330b2b2b2b2b2b2b2b2b2b2b2b";
    const auto block = block_4115(33, test::from_hex(notification));
    local_decode d(KSV_LOCAL_RADIO_BLOCK, &block);
    ASSERT_EQ(d.result, 1);
    EXPECT_EQ(d.id, KSV_ID_LOCAL_RESULT);
    EXPECT_EQ(d.as<local_result>().structure_id, KSV_ID_NOTIFICATION_NCH);
    void* direct = nullptr;
    ASSERT_EQ(struct_unpack(KSV_ID_NOTIFICATION_NCH, block.radio_block, 23, &direct), 1);
    uint8_t a[23], b[23];
    std::memset(a, 0x2B, sizeof a);
    std::memset(b, 0x2B, sizeof b);
    uint32_t bits_a = 0, bits_b = 0;
    ASSERT_EQ(struct_pack(KSV_ID_NOTIFICATION_NCH, direct, a, 23, &bits_a), 1);
    ASSERT_EQ(struct_pack(KSV_ID_NOTIFICATION_NCH, d.as<local_result>().message, b, 23, &bits_b), 1);
    EXPECT_EQ(bits_a, 93u);
    EXPECT_EQ(bits_b, bits_a);
    EXPECT_EQ(test::to_hex(b, 23), notification);
    EXPECT_EQ(test::to_hex(a, 23), notification);
    EXPECT_NE(struct_dealloc(KSV_ID_NOTIFICATION_NCH, direct, 1), 0);
    // Ones after the first channel: a Frequency Short List, then a group
    // call that runs past the block. Refused, with nothing left behind.
    std::vector<uint8_t> overrun = test::from_hex(notification);
    std::fill(overrun.begin() + 11, overrun.end(), 0xFF);
    const auto cut_block = block_4115(33, overrun);
    local_decode e(KSV_LOCAL_RADIO_BLOCK, &cut_block);
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.id, KSV_ID_NONE);
}

// Each BCCH/CCCH message beyond the catalogue reaches its structure through
// 4115, and the local result packs back to the block.
TEST(local_4115, rr_types_beyond_the_catalogue) {
    const struct {
        const char* hex;
        uint16_t structure_id;
    } cases[] = {
        {"090620b42230000091a1330b2b2b2b2b2b2b2b2b2b2b2b", KSV_ID_NOTIFICATION_NCH},
        {"010646a02b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", KSV_ID_SYSTEM_INFORMATION_21},
        {"01064653d556662fc3f07c4b2b2b2b2b2b2b2b2b2b2b2b", KSV_ID_SYSTEM_INFORMATION_21},
    };
    for (const auto& c : cases) {
        const auto block = block_4115(33, test::from_hex(c.hex));
        local_decode d(KSV_LOCAL_RADIO_BLOCK, &block);
        ASSERT_EQ(d.result, 1) << c.hex;
        EXPECT_EQ(d.as<local_result>().structure_id, c.structure_id) << c.hex;
        uint8_t packed[56];
        uint32_t bits = 0;
        ASSERT_EQ(struct_pack(KSV_ID_LOCAL_RESULT, d.out, packed, sizeof packed, &bits), 1) << c.hex;
        local_result_parameter_block p;
        std::memcpy(&p, packed, sizeof p);
        EXPECT_EQ(test::to_hex(p.radio_block, 23), c.hex);
    }
}

// Every RR header field is checked before a codec is chosen.
TEST(local_4115, rr_header_mismatches_are_refused) {
    const char* const refused[] = {
        "2e063f030ce36925000000002b",  // pseudo length not followed by 01
        "2d163f030ce36925000000002b",  // skip indicator 1
        "2d053f030ce36925000000002b",  // discriminator 5
        "2d0643030ce36925000000002b",  // type 67, above the table
        "2d0601030ce36925000000002b",  // type 1, not in the table
        "2d0625b42230000091a1330b2b",  // type 37 (reserved), not in the table
    };
    for (const char* hex : refused) {
        const auto block = block_4115(33, radio_block(hex));
        local_decode d(KSV_LOCAL_RADIO_BLOCK, &block);
        EXPECT_EQ(d.result, 0) << hex;
        EXPECT_EQ(d.id, KSV_ID_NONE) << hex;
    }
}

TEST(local_4115, rlcmac_headers_and_types) {
    struct rlcmac_case {
        const char* hex;
        int32_t result;
        uint16_t structure_id;
    };
    const rlcmac_case cases[] = {
        {access_reject, 1, KSV_ID_PACKET_ACCESS_REJECT},
        // Payload type 2, RBSN 0, FS 1: the type is behind the optional octet.
        {access_reject_extended, 1, KSV_ID_PACKET_ACCESS_REJECT},
        {"8000847ff76ee67eab", 0, 0},  // FS 0: a segment, not a single block
        {"8082847ff76ee67eab", 0, 0},  // RBSN 1
        {"c0847ff76ee67eab", 0, 0},    // payload type 3
        {"00847ff76ee67eab", 0, 0},    // payload type 0: a data block
        {"40247ff76ee67eab", 0, 0},    // type 9 is decoded only in 4512
        {"40007ff76ee67eab", 0, 0},    // type 0 is no downlink control message
        {"40fc7ff76ee67eab", 0, 0},    // type 63
        {"4913e00850884013a8048b", 0, 0},  // Packet Polling Request whose decoding fails
        {"40580c0b", 1, KSV_ID_PACKET_PHYSICAL_INFORMATION},  // beyond the catalogue, its own id
        {"8b174b59a8ff", 1, KSV_ID_PACKET_PHYSICAL_INFORMATION},  // the same behind the optional octet
    };
    for (const auto& c : cases) {
        const auto block = block_4115(0, radio_block(c.hex));
        local_decode d(KSV_LOCAL_RADIO_BLOCK, &block);
        EXPECT_EQ(d.result, c.result) << c.hex;
        if (c.result == 1) {
            EXPECT_EQ(d.as<local_result>().structure_id, c.structure_id) << c.hex;
        } else {
            EXPECT_EQ(d.id, KSV_ID_NONE) << c.hex;
        }
    }
    // With AC 1 the type is in octet 3.
    EXPECT_EQ(header_probe(radio_block("8003000084").data()), 2);
    EXPECT_EQ(header_probe(radio_block(access_reject).data()), 0);
}

// Type 5 is the radio resource structure 18102 in 4115, decoded in place
// with the header's optional octets taken from its budget.
TEST(local_4115, type_5_is_the_radio_resource_structure) {
    ASSERT_NE(rr::find_codec(KSV_ID_PACKET_RESOURCE_REQUEST), nullptr) << "18102 has no codec";
    const auto radio = radio_block("4016713dc094270ca2ae57ef909006aa0fc0001f80222b");
    const auto block = block_4115(1, radio);
    local_decode d(KSV_LOCAL_RADIO_BLOCK, &block);
    ASSERT_EQ(d.result, 1);
    EXPECT_EQ(d.as<local_result>().structure_id, KSV_ID_PACKET_RESOURCE_REQUEST);
    void* direct = nullptr;
    ASSERT_EQ(struct_unpack(KSV_ID_PACKET_RESOURCE_REQUEST, radio.data(), 23, &direct), 1);
    uint8_t a[32] = {}, b[32] = {};
    uint32_t bits_a = 0, bits_b = 0;
    ASSERT_EQ(struct_pack(KSV_ID_PACKET_RESOURCE_REQUEST, direct, a, sizeof a, &bits_a), 1);
    ASSERT_EQ(struct_pack(KSV_ID_PACKET_RESOURCE_REQUEST, d.as<local_result>().message, b, sizeof b, &bits_b), 1);
    EXPECT_EQ(bits_a, bits_b);
    EXPECT_EQ(test::to_hex(a, 32), test::to_hex(b, 32));
    struct_dealloc(KSV_ID_PACKET_RESOURCE_REQUEST, direct, 1);
}

TEST(local_messages, unknown_ids_and_null_arguments_are_refused) {
    const auto block = block_4115(32, radio_block(access_reject));
    for (uint32_t id : {0u, 4114u, 4116u, 4511u, 4513u, 623u, 0xFEFEFEFEu}) {
        local_decode d(id, &block);
        EXPECT_EQ(d.result, 0) << id;
        EXPECT_EQ(d.id, KSV_ID_NONE) << id;
    }
    uint16_t out_id = 1;
    EXPECT_EQ(msg_local_unpack(KSV_LOCAL_RADIO_BLOCK, &block, &out_id, nullptr), 0);
    EXPECT_EQ(out_id, KSV_ID_NONE);
    void* out = nullptr;
    EXPECT_EQ(msg_local_unpack(KSV_LOCAL_RADIO_BLOCK, &block, nullptr, &out), 1);
    EXPECT_EQ(struct_dealloc(KSV_ID_LOCAL_RESULT, out, 1), 1);
}

// A length that disagrees with block_length leaves the out id as it was; a
// block too short for the fields it must hold is refused without a read
// past its end.
TEST(local_messages, with_length_checks_the_block_length) {
    const auto block = block_4115(32, radio_block(access_reject));
    for (uint32_t length : {0u, 3u, 43u, 45u, 44u + 65536u}) {
        auto h = host_block::of(block, length < 44 ? length : 44);
        local_decode d(KSV_LOCAL_RADIO_BLOCK, h.data(), length);
        EXPECT_EQ(d.result, 0) << length;
        EXPECT_EQ(d.id, 1) << length;
    }
    auto h = host_block::of(block);
    local_decode d(KSV_LOCAL_RADIO_BLOCK, h.data(), 44);
    EXPECT_EQ(d.result, 1);
    EXPECT_EQ(d.id, KSV_ID_LOCAL_RESULT);
}

TEST(local_messages, blocks_shorter_than_their_fields_are_refused) {
    const uint32_t ids[] = {KSV_LOCAL_RADIO_BLOCK, KSV_LOCAL_BLOCK_LIST, KSV_LOCAL_UPLINK_BLOCKS,
                            KSV_LOCAL_4855,        KSV_LOCAL_4856,       KSV_LOCAL_4857};
    for (uint32_t id : ids) {
        for (uint16_t n = 4; n < 1300; ++n) {
            // Every count says "as many as there is room for".
            host_block h(n, 0xFF);
            std::memcpy(h.data() + 2, &n, 2);
            if (id == KSV_LOCAL_BLOCK_LIST && n >= sizeof(local_block_4512))
                std::memset(h.data() + offsetof(local_block_4512, entries), 0, 4 * sizeof(local_block_4512_entry));
            local_decode d(id, h.data(), n);
            if (d.result == 0) {
                EXPECT_EQ(d.id, KSV_ID_NONE) << id << " " << n;
            }
            const size_t needed = id == KSV_LOCAL_RADIO_BLOCK ? 41
                                  : id == KSV_LOCAL_BLOCK_LIST ? 216
                                  : id == KSV_LOCAL_UPLINK_BLOCKS ? 14 + 8 * 159
                                  : id == KSV_LOCAL_4855 ? 8 + 4 * 20
                                  : id == KSV_LOCAL_4856 ? 5
                                                         : 12 + 8 * 20;
            // Only the 4115 RLC/MAC decode and the 4512 entries can fail on
            // content; the mirrors always decode a block that holds them.
            if (n < needed) {
                EXPECT_EQ(d.result, 0) << id << " " << n;
            }
            if (n >= needed && id != KSV_LOCAL_RADIO_BLOCK && id != KSV_LOCAL_BLOCK_LIST) {
                EXPECT_EQ(d.result, 1) << id << " " << n;
            }
        }
    }
}

// A 4512 entry (40 octets of the block).
local_block_4512_entry entry(uint8_t coding, const uint8_t* radio, const char* header = "000000000000") {
    local_block_4512_entry e{};
    e.field0 = 0x10;
    e.coding = coding;
    e.field4 = 0x14;
    e.radio_block = radio;
    e.field16 = 0x16161616;
    e.field20 = 0x20202020;
    const auto h = test::from_hex(header);
    std::memcpy(e.data_block_header, h.data(), 6);
    e.field36 = 0x36;
    e.field37 = 0x37;
    return e;
}

local_block_4512 block_list(std::initializer_list<local_block_4512_entry> entries) {
    local_block_4512 b{};
    b.first_octet = 0xB1;
    b.block_length = sizeof b;
    b.field4 = 0x04040404;
    b.field8 = 0x0808;
    for (int i = 0; i < 22; ++i) b.octets10[i] = uint8_t(10 + i);
    b.entry_count = uint8_t(entries.size());
    size_t i = 0;
    for (const auto& e : entries) b.entries[i++] = e;
    b.field196 = 0x96;
    b.field198 = 0x98;
    b.field200 = 0xC8;
    b.field204[0] = 0x204;
    b.field204[1] = 0x208;
    b.field204[2] = 0x212;
    return b;
}

TEST(local_4512, header_entry_and_empty_entry) {
    // Header type 2 (coding 8): TFI 0b01011, BSN1 0b11111000001, CPS 0b101.
    const auto b = block_list({entry(8, nullptr, "b365f0fb0000"), entry(0, nullptr)});
    local_decode d(KSV_LOCAL_BLOCK_LIST, &b);
    ASSERT_EQ(d.result, 1);
    EXPECT_EQ(d.id, KSV_ID_BLOCK_LIST_RESULT);
    const auto& r = d.as<block_list_result>();
    EXPECT_EQ(r.first_octet, 0xB1);
    EXPECT_EQ(r.block_length, 216);
    EXPECT_EQ(r.field4, 0x04040404u);
    EXPECT_EQ(r.field8, 0x0808);
    EXPECT_EQ(r.octets10[21], 31);
    EXPECT_EQ(r.entry_count, 2);
    EXPECT_EQ(r.field196, 0x96);
    EXPECT_EQ(r.field198, 0x98);
    EXPECT_EQ(r.field200, 0xC8);
    EXPECT_EQ(r.field204[2], 0x212u);
    const auto& e0 = r.entries[0];
    EXPECT_EQ(e0.header_kind, KSV_HEADER_KIND_TYPE2);
    EXPECT_EQ(e0.structure_id, 18154u);  // a non-zero coding means no control block
    EXPECT_EQ(e0.field0, 0x10);
    EXPECT_EQ(e0.coding, 8);
    EXPECT_EQ(e0.field4, 0x14);
    EXPECT_EQ(e0.field16, 0x16161616u);
    EXPECT_EQ(e0.field20, 0x20202020u);
    EXPECT_EQ(e0.field36, 0x36);
    EXPECT_EQ(e0.field37, 0x37);
    uint8_t expected[sizeof e0.data_block_header] = {};
    rr::find_header_codec(KSV_HEADER_KIND_TYPE2)->decode(expected, test::from_hex("b365f0fb0000").data(), 6, nullptr);
    EXPECT_EQ(std::memcmp(expected, e0.data_block_header, sizeof expected), 0);
    EXPECT_EQ(r.entries[1].structure_id, 0u);
    EXPECT_EQ(r.entries[1].header_kind, 0u);
}

TEST(local_4512, control_blocks_and_what_each_entry_says) {
    const auto reject = radio_block(access_reject);
    const auto segment = radio_block("8000847ff76ee67eab");  // FS 0 is taken here
    const auto rbsn1 = radio_block("8080847ff76ee67eab");
    const auto type6 = radio_block("401af68efbbc48d3");  // no structure in 4512
    const local_block_4512 b = block_list({entry(0, reject.data()), entry(0, segment.data()),
                                           entry(0, rbsn1.data()), entry(0, type6.data())});
    const size_t before = pending_count();
    {
        local_decode d(KSV_LOCAL_BLOCK_LIST, &b);
        ASSERT_EQ(d.result, 1);
        const auto& r = d.as<block_list_result>();
        EXPECT_EQ(r.entries[0].structure_id, KSV_ID_PACKET_ACCESS_REJECT);
        EXPECT_EQ(r.entries[1].structure_id, KSV_ID_PACKET_ACCESS_REJECT);
        EXPECT_EQ(r.entries[2].structure_id, 18156u);
        EXPECT_EQ(r.entries[3].structure_id, KSV_ID_NONE);
        EXPECT_EQ(pending_count(), before + 2);
    }
    EXPECT_EQ(pending_count(), before);
    // A non-zero octet 2 or 8 also means no control block.
    auto e2 = entry(0, reject.data());
    e2.field2 = 1;
    auto e8 = entry(0, reject.data());
    e8.field8 = 1;
    const local_block_4512 c = block_list({e2, e8, entry(0, reject.data())});
    local_decode d(KSV_LOCAL_BLOCK_LIST, &c);
    ASSERT_EQ(d.result, 1);
    EXPECT_EQ(d.as<block_list_result>().entries[0].structure_id, 18154u);
    EXPECT_EQ(d.as<block_list_result>().entries[1].structure_id, 18154u);
    EXPECT_EQ(d.as<block_list_result>().entries[2].structure_id, KSV_ID_PACKET_ACCESS_REJECT);
}

// A control message beyond the catalogue in a block list: its own id in
// its entry, its memory recorded for the copy and released with the result.
TEST(local_4512, control_block_beyond_the_catalogue) {
    const auto physical = radio_block("40580c0b");
    const auto reject = radio_block(access_reject);
    const local_block_4512 b = block_list({entry(0, physical.data()), entry(0, reject.data())});
    const size_t before = pending_count();
    {
        local_decode d(KSV_LOCAL_BLOCK_LIST, &b);
        ASSERT_EQ(d.result, 1);
        const auto& r = d.as<block_list_result>();
        EXPECT_EQ(r.entries[0].structure_id, KSV_ID_PACKET_PHYSICAL_INFORMATION);
        EXPECT_EQ(r.entries[1].structure_id, KSV_ID_PACKET_ACCESS_REJECT);
        EXPECT_EQ(pending_count(), before + 2);
        uint8_t out[23];
        std::memset(out, 0x2B, sizeof out);
        uint32_t bits = 0;
        ASSERT_EQ(struct_pack(KSV_ID_PACKET_PHYSICAL_INFORMATION, r.entries[0].message, out, sizeof out, &bits), 1);
        EXPECT_EQ(test::to_hex(out, 23), test::to_hex(physical.data(), 23));
    }
    EXPECT_EQ(pending_count(), before);
}

TEST(local_4512, all_failing_entries_leave_nothing_allocated) {
    const auto bad = radio_block("4913e00850884013a8048b");  // decoding fails
    const auto unknown = radio_block("40fc");
    const auto data = radio_block("00");
    const size_t before = pending_count();
    const local_block_4512 b = block_list({entry(0, bad.data()), entry(0, unknown.data()), entry(0, data.data()),
                                           entry(3, nullptr, "ffffffffffff")});
    local_decode d(KSV_LOCAL_BLOCK_LIST, &b);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.id, KSV_ID_NONE);
    EXPECT_EQ(pending_count(), before);
    // No entries at all.
    const local_block_4512 none = block_list({});
    local_decode e(KSV_LOCAL_BLOCK_LIST, &none);
    EXPECT_EQ(e.result, 0);
    EXPECT_EQ(e.id, KSV_ID_NONE);
}

TEST(local_4512, counts_above_four_are_clamped) {
    const auto reject = radio_block(access_reject);
    local_block_4512 b = block_list({entry(0, reject.data()), entry(0, reject.data()), entry(0, reject.data()),
                                     entry(0, reject.data())});
    for (uint8_t count : {5, 9, 255}) {
        b.entry_count = count;
        auto h = host_block::of(b);
        local_decode d(KSV_LOCAL_BLOCK_LIST, h.data(), sizeof b);
        ASSERT_EQ(d.result, 1);
        EXPECT_EQ(d.as<block_list_result>().entry_count, 4);
        for (const auto& e : d.as<block_list_result>().entries)
            EXPECT_EQ(e.structure_id, KSV_ID_PACKET_ACCESS_REJECT);
    }
}

// The composite ids decode through their local messages.
TEST(local_messages, struct_unpack_of_the_composite_ids) {
    const auto block = block_4115(32, radio_block(access_reject));
    void* out = nullptr;
    ASSERT_EQ(struct_unpack(KSV_ID_LOCAL_RESULT, &block, 0, &out), 1);
    EXPECT_EQ(static_cast<local_result*>(out)->structure_id, KSV_ID_PACKET_ACCESS_REJECT);
    EXPECT_EQ(struct_dealloc(KSV_ID_LOCAL_RESULT, out, 1), 1);
    const auto reject = radio_block(access_reject);
    const local_block_4512 b = block_list({entry(0, reject.data())});
    out = nullptr;
    ASSERT_EQ(struct_unpack(KSV_ID_BLOCK_LIST_RESULT, &b, 0, &out), 1);
    EXPECT_EQ(static_cast<block_list_result*>(out)->entries[0].structure_id, KSV_ID_PACKET_ACCESS_REJECT);
    EXPECT_EQ(struct_dealloc(KSV_ID_BLOCK_LIST_RESULT, out, 1), 1);
    const auto rr = block_4115(33, radio_block("2d163f"));
    void* untouched = &out;
    out = untouched;
    EXPECT_EQ(struct_unpack(KSV_ID_LOCAL_RESULT, &rr, 0, &out), 0);
    EXPECT_EQ(out, untouched);
}

}  // namespace
}  // namespace ksv::api
