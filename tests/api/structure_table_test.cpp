// The structure table against the codec families as they are registered:
// every codec a family offers must have the size and family the table
// gives its id, or the dispatchers would allocate wrong blocks.
#include <gtest/gtest.h>

#include "api/structure_table.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_registry.h"

namespace ksv::api {
namespace {

using sf = structure_family;

TEST(structure_table, landed_radio_resource_codecs_have_the_table_size_and_family) {
    for (uint32_t id = first_table_id; id <= last_table_id; ++id) {
        const rr::rr_codec* codec = rr::find_codec(uint16_t(id));
        if (codec == nullptr) continue;
        const structure_entry* row = find_structure(id);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->family == sf::gen || row->family == sf::gen_in_csn_block) << id;
        EXPECT_EQ(codec->size, row->size) << id;
        EXPECT_EQ(codec->structure_id, id);
    }
}

TEST(structure_table, landed_csn_codecs_have_the_table_size_and_family) {
    for (uint32_t id = first_table_id; id <= last_table_id; ++id) {
        const csn::csn_codec* codec = csn::find_codec(uint16_t(id));
        if (codec == nullptr) continue;
        const structure_entry* row = find_structure(id);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->family == sf::csn || row->family == sf::csn_peer_only) << id;
        EXPECT_EQ(codec->size, row->size) << id;
        EXPECT_EQ(codec->peer_only, row->family == sf::csn_peer_only) << id;
        EXPECT_EQ(codec->structure_id, id);
    }
}

// A gen id whose functions live under another id must find them there as
// soon as its own type has landed.
TEST(structure_table, shared_functions_are_found_under_the_owner) {
    for (const auto& row : structure_table) {
        if (row.family != sf::gen || rr::find_codec(row.id) == nullptr) continue;
        const rr::rr_codec* coder = rr::find_codec(row.coder_id);
        const rr::rr_codec* initialiser = rr::find_codec(row.init_id);
        const rr::rr_codec* releaser = rr::find_codec(row.free_id);
        ASSERT_NE(coder, nullptr) << row.id;
        ASSERT_NE(initialiser, nullptr) << row.id;
        ASSERT_NE(releaser, nullptr) << row.id;
        EXPECT_NE(coder->decode, nullptr) << row.id;
        EXPECT_NE(coder->encode, nullptr) << row.id;
        EXPECT_NE(releaser->release, nullptr) << row.id;
        // The family's own record of the id must be bound to the same
        // functions, or the two bindings would release differently.
        const rr::rr_codec* own = rr::find_codec(row.id);
        EXPECT_EQ(own->decode, coder->decode) << row.id;
        EXPECT_EQ(own->encode, coder->encode) << row.id;
        EXPECT_EQ(own->init, initialiser->init) << row.id;
        // A free function borrowed alone (18068, 18128) comes from a type of
        // another layout; the family may give the id an equivalent one.
        if (row.free_id == row.init_id) {
            EXPECT_EQ(own->release, releaser->release) << row.id;
        }
    }
}

TEST(structure_table, lookup_covers_exactly_18045_to_18150) {
    EXPECT_EQ(find_structure(18044), nullptr);
    EXPECT_EQ(find_structure(18151), nullptr);
    EXPECT_EQ(find_structure(0x10000u + 18045), nullptr);  // folding is the dispatchers' business
    ASSERT_NE(find_structure(18045), nullptr);
    EXPECT_EQ(find_structure(18045)->id, 18045);
    EXPECT_EQ(find_structure(18150)->id, 18150);
    EXPECT_EQ(find_structure(18054)->family, sf::none);
    EXPECT_EQ(find_structure(18056)->family, sf::gen_in_csn_block);
}

}  // namespace
}  // namespace ksv::api
