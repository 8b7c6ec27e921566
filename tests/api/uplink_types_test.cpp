// The uplink RLC/MAC control messages of types 8 to 16, beyond the
// catalogue: reached by id through struct_unpack, struct_pack and
// struct_dealloc, chosen by their message type, and nested in the mirror of
// local message 4499 where its entry has room for them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "api/dispatch.h"
#include "api/message_tables.h"
#include "api/structure_table.h"
#include "codec/rr/rr_registry.h"
#include "ksvdll/ids.h"
#include "ksvdll/local_results.h"
#include "tests/api/local_test_support.h"

namespace ksv::api {
namespace {

using test::radio_block;

struct uplink_case {
    uint16_t id;
    uint8_t type;
    const char* hex;  // a 23-octet block as sent
};

// One block of each type: real EGPRS PACKET DOWNLINK ACK/NACKs, the others
// made with the encoder and checked against tshark or a bit-level reference
// (tests/rr).
const uplink_case cases[] = {
    {KSV_ID_EGPRS_PACKET_DOWNLINK_ACK_NACK, 8, "40200ffc0021ec010b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {KSV_ID_EGPRS_PACKET_DOWNLINK_ACK_NACK, 8, "40200bffd161003e0e519ffffffb800000000000000000"},
    {KSV_ID_PACKET_PAUSE, 9, "402713dc09418bc8803e86df2b2b2b2b2b2b2b2b2b2b2b"},
    {KSV_ID_PACKET_ENHANCED_MEASUREMENT_REPORT, 10, "402b13dc094096d468bd3e8b1aab2b2b2b2b2b2b2b2b2b"},
    {KSV_ID_ADDITIONAL_MS_RADIO_ACCESS_CAPABILITIES, 11, "402f9e43f92470ca2ae57ef909006aa12b2b2b2b2b2b2b"},
    {KSV_ID_PACKET_CELL_CHANGE_NOTIFICATION, 12, "4033eb4e625a87c60825390b44d08b2b2b2b2b2b2b2b2b"},
    {KSV_ID_PACKET_SI_STATUS, 13, "40363b1960f275180789ebab2b2b2b2b2b2b2b2b2b2b2b"},
    {KSV_ID_PACKET_CS_REQUEST, 14, "403a9e0b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {KSV_ID_MBMS_SERVICE_REQUEST, 15, "403f13dc09422468ac4c5e0307ab2b2b2b2b2b2b2b2b2b"},
    {KSV_ID_MBMS_DOWNLINK_ACK_NACK, 16, "40417a112325bf28f2bb8eefeb2b2b2b2b2b2b2b2b2b2b"},
};

std::string bit_prefix(const uint8_t* p, uint32_t bits) {
    std::string s;
    for (uint32_t i = 0; i < bits; ++i) s += char('0' + ((p[i / 8] >> (7 - i % 8)) & 1));
    return s;
}

// Each id decodes its block by id, encodes it back into one radio block
// with the block's bits and releases; the type in the block selects it.
TEST(uplink_types, decode_encode_release_by_id) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        const auto block = radio_block(c.hex);
        ASSERT_EQ(block[1] >> 2, c.type);
        EXPECT_EQ(rlcmac_uplink_structure(c.type), c.id);
        const structure_entry* row = find_structure(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->family, structure_family::gen);
        EXPECT_EQ(row->type.space, type_space::rlcmac_uplink);
        EXPECT_EQ(row->type.value, c.type);
        ASSERT_NE(rr::find_codec(c.id), nullptr);
        EXPECT_EQ(rr::find_codec(c.id)->size, row->size);

        void* out = nullptr;
        ASSERT_EQ(struct_unpack(c.id, block.data(), 23, &out), 1);
        ASSERT_NE(out, nullptr);
        uint8_t packed[23];
        std::memset(packed, 0x2B, sizeof packed);
        uint32_t bits = 0;
        ASSERT_EQ(struct_pack(c.id, out, packed, sizeof packed, &bits), 1);
        EXPECT_GT(bits, 16u);
        EXPECT_LE(bits, 184u);
        EXPECT_EQ(bit_prefix(packed, bits), bit_prefix(block.data(), bits));
        // Too small a buffer for the message is refused.
        uint8_t small[2];
        EXPECT_EQ(struct_pack(c.id, out, small, sizeof small, &bits), 0);
        EXPECT_EQ(struct_dealloc(c.id, out, 1), 1);
    }
}

// Types 8 and 16 are uplink only: the downlink and local 4115 tables do not
// bind them to these structures, and types beyond 16 have none.
TEST(uplink_types, binding_by_type_is_uplink_and_ends_at_16) {
    for (uint32_t type = 8; type <= 16; ++type) {
        const uint16_t id = rlcmac_uplink_structure(type);
        ASSERT_NE(id, no_structure) << type;
        EXPECT_EQ(id, 18160 + (type - 8)) << type;
        EXPECT_NE(structure_for_type(rlcmac_downlink_types, type), id) << type;
        EXPECT_NE(structure_for_type(local_rlcmac_types, type), id) << type;
    }
    for (uint32_t type : {17u, 31u, 63u, 64u}) EXPECT_EQ(rlcmac_uplink_structure(type), no_structure) << type;
}

local_block_4499 uplink_blocks(const std::vector<const char*>& hexes) {
    local_block_4499 b{};
    b.block_length = sizeof b;
    b.entry_count = uint16_t(hexes.size());
    for (size_t i = 0; i < hexes.size(); ++i) {
        const auto radio = radio_block(hexes[i]);
        std::memcpy(b.entries[i].radio_block, radio.data(), 23);
    }
    return b;
}

// Local message 4499 decodes the new types in place, as struct_unpack does,
// but for the EGPRS PACKET DOWNLINK ACK/NACK, whose 268 octets do not fit
// the entry's 236: it is marked as not decoded. Type 17 has no structure.
TEST(uplink_types, mirror_4499_nests_what_fits_its_entry) {
    static_assert(sizeof(mirror_entry::message) == 236);
    // Types 9 to 16 and type 17 fill the block's eight entries and one more.
    for (size_t first : {size_t(2), size_t(9)}) {
        std::vector<const char*> hexes;
        for (size_t i = first; i < std::size(cases) && hexes.size() < 8; ++i) hexes.push_back(cases[i].hex);
        if (hexes.size() < 8) hexes.push_back("40442b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b");  // type 17
        const local_block_4499 b = uplink_blocks(hexes);
        void* out = nullptr;
        ASSERT_EQ(struct_unpack(KSV_ID_MIRROR_4499, &b, sizeof b, &out), 1);
        const auto& r = *static_cast<const mirror_result_4499*>(out);
        ASSERT_EQ(r.entry_count, hexes.size());
        const size_t decoded = first + hexes.size() <= std::size(cases) ? hexes.size() : hexes.size() - 1;
        for (size_t i = 0; i < decoded; ++i) {
            const uplink_case& c = cases[first + i];
            SCOPED_TRACE(c.hex);
            EXPECT_LE(find_structure(c.id)->size, sizeof(mirror_entry::message));
            ASSERT_EQ(r.entries[i].structure_id, c.id);
            // The structure a decode by id gives, encoded: the same bits.
            void* direct = nullptr;
            ASSERT_EQ(struct_unpack(c.id, radio_block(c.hex).data(), 23, &direct), 1);
            uint8_t from_mirror[23], from_direct[23];
            uint32_t mirror_bits = 0, direct_bits = 0;
            ASSERT_EQ(struct_pack(c.id, r.entries[i].message, from_mirror, 23, &mirror_bits), 1);
            ASSERT_EQ(struct_pack(c.id, direct, from_direct, 23, &direct_bits), 1);
            EXPECT_EQ(mirror_bits, direct_bits);
            EXPECT_EQ(bit_prefix(from_mirror, mirror_bits), bit_prefix(from_direct, direct_bits));
            struct_dealloc(c.id, direct, 1);
        }
        if (decoded < hexes.size()) {
            EXPECT_EQ(r.entries[hexes.size() - 1].structure_id, KSV_ID_MARK_DECODE_FAILED);
        }
        // The release frees what the nested decoders allocated (checked by the
        // sanitizer build).
        EXPECT_EQ(struct_dealloc(KSV_ID_MIRROR_4499, out, 1), 1);
    }
    // The EGPRS block alone, in the first entry.
    const local_block_4499 egprs = uplink_blocks({cases[0].hex});
    void* egprs_out = nullptr;
    ASSERT_EQ(struct_unpack(KSV_ID_MIRROR_4499, &egprs, sizeof egprs, &egprs_out), 1);
    EXPECT_GT(find_structure(KSV_ID_EGPRS_PACKET_DOWNLINK_ACK_NACK)->size, sizeof(mirror_entry::message));
    const auto& e = static_cast<const mirror_result_4499*>(egprs_out)->entries[0];
    EXPECT_EQ(e.structure_id, KSV_ID_MARK_DECODE_FAILED);
    for (uint8_t o : e.message) ASSERT_EQ(o, 0);
    EXPECT_EQ(struct_dealloc(KSV_ID_MIRROR_4499, egprs_out, 1), 1);
}

}  // namespace
}  // namespace ksv::api
