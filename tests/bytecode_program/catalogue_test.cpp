// The structure catalogue both ways, its order, the look-up edge cases and
// the width-class tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/width_classes.h"

namespace {

using namespace ksv::bytecode;

// Comparing as unsigned char ranks 0xFF above the letters even where plain char is signed. A name
// that is a prefix of another sorts first, because its terminating 0 is the smaller byte: Invoke
// comes before InvokeIdType.
int unsigned_compare(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const auto x = static_cast<unsigned char>(*a);
        const auto y = static_cast<unsigned char>(*b);
        if (x != y) return x < y ? -1 : 1;
        // Both bytes are equal here, so a zero means that both strings end together.
        if (x == 0) return 0;
    }
}

TEST(BytecodeCatalogue, EveryEntryLooksUpBothWays) {
    ASSERT_EQ(catalogue_size(), 331u);
    const catalogue_entry* entries = catalogue_entries();
    for (uint32_t i = 0; i < catalogue_size(); ++i) {
        const catalogue_entry& e = entries[i];
        EXPECT_EQ(e.zero, 0);
        EXPECT_EQ(structure_id(e.name), e.structure_id) << e.name;
        // The name comes back as the catalogue's own text.
        EXPECT_EQ(structure_name(e.structure_id), e.name) << e.structure_id;
    }
}

TEST(BytecodeCatalogue, EntriesAreSortedByNameInUnsignedByteOrderAndIdsAreUnique) {
    const catalogue_entry* entries = catalogue_entries();
    // One flag for each 16-bit value, so an id that breaks the bound of 8000 still indexes inside
    // the vector before that check reports it.
    std::vector<bool> seen(65536);
    for (uint32_t i = 0; i < catalogue_size(); ++i) {
        // The comparison is strict, so two equal names in a row fail as well. The first entry has
        // no predecessor to compare with.
        if (i > 0) { EXPECT_LT(unsigned_compare(entries[i - 1].name, entries[i].name), 0) << entries[i].name; }
        EXPECT_FALSE(seen[entries[i].structure_id]) << entries[i].structure_id;
        seen[entries[i].structure_id] = true;
        EXPECT_LT(entries[i].structure_id, 8000);
    }
}

TEST(BytecodeCatalogue, OnlyStructureStartsHaveNames) {
    uint32_t named = 0;
    // The counter is wider than an id because a 16-bit one would wrap from 0xFFFF to 0 and the
    // loop would never end.
    for (uint32_t id = 0; id <= 0xFFFF; ++id) {
        const bool has_name = structure_name(static_cast<uint16_t>(id)) != nullptr;
        if (has_name) ++named;
        // The entry points' check answers as the names do.
        ASSERT_EQ(is_structure_start(static_cast<uint16_t>(id)), has_name) << id;
    }
    EXPECT_EQ(named, 331u);
}

TEST(BytecodeCatalogue, NamesDifferingByOneByteAreNotFound) {
    // Shortened, lengthened and case-changed names miss unless they are
    // themselves entries; this exercises every branch of the search.
    const catalogue_entry* entries = catalogue_entries();
    // A plain linear scan, so the expectation does not depend on the look-up being tested.
    auto is_entry = [&](const std::string& s) {
        for (uint32_t i = 0; i < catalogue_size(); ++i)
            if (s == entries[i].name) return true;
        return false;
    };
    for (uint32_t i = 0; i < catalogue_size(); ++i) {
        const std::string name = entries[i].name;
        // A dropped or added last byte gives a close neighbour in the sort order. The byte 0xFF
        // tests the unsigned comparison, and a leading 0x01 puts the string ahead of names that
        // begin with a letter.
        for (const std::string& variant :
             {name.substr(0, name.size() - 1), name + "x", name + "\xff", std::string(1, '\x01') + name}) {
            if (!is_entry(variant)) { EXPECT_EQ(structure_id(variant.c_str()), not_found) << variant; }
        }
    }
}

struct name_case {
    uint16_t id;
    const char* name;  // null: no structure
};

TEST(BytecodeCatalogue, LookUpEdgeCases) {
    // Ids 1 and 5 lie inside the range but start no structure, while 7999 is a structure and 8000
    // is already past the bound.
    const name_case by_id[] = {
        {0, "imeisv_struct"}, {7999, "llc_xid_param_struct"}, {5, nullptr},       {5388, "Invoke"},
        {4038, "mm_peer_null_struct"}, {8000, nullptr},     {8044, nullptr},       {65535, nullptr},
        {1, nullptr},         {1350, "cc_peer_setup_nw_ms_struct"},
    };
    for (const auto& c : by_id) {
        const char* got = structure_name(c.id);
        if (c.name == nullptr) {
            EXPECT_EQ(got, nullptr) << c.id;
        } else {
            EXPECT_STREQ(got, c.name) << c.id;
        }
    }
    EXPECT_EQ(structure_id("Invoke"), 5388);
    EXPECT_EQ(structure_id("InvokeIdType"), 5386);
    // Id 0 is a real structure, so callers must compare with not_found and not treat 0 as a miss.
    EXPECT_EQ(structure_id("imeisv_struct"), 0);
    EXPECT_EQ(structure_id("llc_xid_param_struct"), 7999);
    // Matching is exact: case and a trailing space count, and an empty or null name is a miss like
    // any other.
    EXPECT_EQ(structure_id("invoke"), not_found);
    EXPECT_EQ(structure_id(""), not_found);
    EXPECT_EQ(structure_id(nullptr), not_found);
    EXPECT_EQ(structure_id("Invoke "), not_found);
}

TEST(BytecodeCatalogue, WidthClassesAndAlignments) {
    // A width maps to the smallest class that holds it: 8 bits give class 0, 9 and 16 give class
    // 1, and 17 to 32 give class 2.
    for (uint32_t w = 0; w <= 32; ++w) {
        const uint8_t expected = w <= 8 ? 0 : (w <= 16 ? 1 : 2);
        EXPECT_EQ(width_class_table[w], expected) << w;
    }
    // Classes 2 and 3 share the same size and alignment of 4.
    const uint8_t alignments[4] = {1, 2, 4, 4};
    const uint8_t sizes[4] = {1, 2, 4, 4};
    EXPECT_EQ(std::memcmp(class_alignment, alignments, 4), 0);
    EXPECT_EQ(std::memcmp(class_size, sizes, 4), 0);
}

TEST(BytecodeCatalogue, InitIsIdempotentAndSafeFromSeveralThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 1000; ++i) {
                init();
                // A failed ASSERT only returns from the lambda, so it ends this thread's loop and
                // not the whole test.
                ASSERT_STREQ(structure_name(5388), "Invoke");
            }
        });
    // Every thread must be joined before the vector is destroyed, or the program terminates. The
    // table checks that follow then see the state after all 8000 calls of init.
    for (auto& t : threads) t.join();
    EXPECT_EQ(width_class_table[9], 1);
    EXPECT_EQ(class_alignment[3], 4);
}

}  // namespace
