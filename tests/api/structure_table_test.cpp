// The structure table against the codec families as they are registered:
// every codec a family offers must have the size and family the table
// gives its id, or the dispatchers would allocate wrong blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// The rules of the table beyond the catalogue, on tables that keep and that
// break them: the build applies the same check to the library's own table.
TEST(structure_table, extended_rows_keep_order_range_and_family) {
    constexpr message_type none{type_space::none, 0};
    auto row = [&](uint16_t id, sf family, uint16_t size) { return structure_entry{id, family, size, id, id, id, none, "x"}; };
    struct table_case {
        const char* what;
        std::vector<structure_entry> rows;
        bool sound;
    };
    const table_case cases[] = {
        {"empty", {}, true},
        {"ascending at both ends of the range", {row(18158, sf::gen, 4), row(20000, sf::csn, 8), row(28043, sf::csn_peer_only, 2)}, true},
        {"below the range", {row(18157, sf::gen, 4)}, false},
        {"a catalogue id", {row(18100, sf::csn, 4)}, false},
        {"above the range", {row(28044, sf::gen, 4)}, false},
        {"descending", {row(18170, sf::gen, 4), row(18160, sf::gen, 4)}, false},
        {"twice the same id", {row(18160, sf::gen, 4), row(18160, sf::csn, 4)}, false},
        {"no size", {row(18160, sf::gen, 0)}, false},
        {"a family without a codec by id", {row(18160, sf::mirror, 8)}, false},
        {"a release-only row", {row(18160, sf::csn_release_only, 8)}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(extended_rows_sound(c.rows), c.sound) << c.what;
}

// Every row of both tables is found under its id and its dense index, and
// ids without a row around and between the tables are refused.
TEST(structure_table, lookup_finds_both_tables_and_nothing_between) {
    for (size_t i = 0; i < structure_count; ++i) {
        const structure_entry& e = structure_at(i);
        EXPECT_EQ(structure_index(e.id), i) << e.id;
        EXPECT_EQ(find_structure(e.id), &e) << e.id;
        EXPECT_TRUE(in_structure_table(e.id)) << e.id;
    }
    for (uint32_t id = 18151; id < first_extended_id; ++id) EXPECT_EQ(find_structure(id), nullptr) << id;
    for (uint32_t id = first_extended_id; id <= last_extended_id; ++id) {
        const structure_entry* e = find_structure(id);
        const bool listed = std::any_of(extended_structure_table.begin(), extended_structure_table.end(),
                                        [&](const structure_entry& r) { return r.id == id; });
        EXPECT_EQ(e != nullptr, listed) << id;
        if (e != nullptr) {
            EXPECT_EQ(e->id, id);
        }
    }
    for (uint32_t id : {0u, 18044u, 28044u, 28045u, 65535u, 0x10000u + first_extended_id})
        EXPECT_EQ(find_structure(id), nullptr) << id;
}

// A codec the families register under an id beyond the catalogue has the
// row's size and family, as the catalogue's codecs have theirs.
TEST(structure_table, extended_codecs_have_the_table_size_and_family) {
    for (const structure_entry& row : extended_structure_table) {
        if (const rr::rr_codec* codec = rr::find_codec(row.coder_id); codec != nullptr && row.family == sf::gen) {
            EXPECT_EQ(codec->size, row.size) << row.id;
            ASSERT_NE(rr::find_codec(row.id), nullptr) << row.id;
            EXPECT_EQ(rr::find_codec(row.id)->size, row.size) << row.id;
        }
        if (const csn::csn_codec* codec = csn::find_codec(row.id); codec != nullptr) {
            EXPECT_TRUE(row.family == sf::csn || row.family == sf::csn_peer_only) << row.id;
            EXPECT_EQ(codec->size, row.size) << row.id;
            EXPECT_EQ(codec->peer_only, row.family == sf::csn_peer_only) << row.id;
        }
    }
}

}  // namespace
}  // namespace ksv::api
