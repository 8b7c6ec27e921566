// The run-time services: the zero-filling allocator and its limit, the
// reallocation and copy helpers, the empty hook, the overflow line and the
// table the radio resource codecs call through.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "codec/bits/runtime_services.h"

namespace ksv {
namespace {

bool all_zero(const void* block, size_t size) {
    const auto* p = static_cast<const uint8_t*>(block);
    for (size_t i = 0; i < size; ++i)
        if (p[i] != 0) return false;
    return true;
}

// Recycled memory full of 0xFF comes back zeroed, at every size mod 4 and
// at the limit.
TEST(ZeroingAlloc, BlocksAreZeroEvenWhenRecycled) {
    for (uint32_t size : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 23u, 488u, 4096u, 4560u, 65534u, 65535u}) {
        void* dirty = std::malloc(size);
        ASSERT_NE(dirty, nullptr);
        std::memset(dirty, 0xFF, size);
        std::free(dirty);
        void* block = zeroing_alloc(size, 0, 0);
        ASSERT_NE(block, nullptr) << size;
        EXPECT_TRUE(all_zero(block, size)) << size;
        std::free(block);
    }
}

// Size 0 is no allocation failure: a null here would make a caller report
// one.
TEST(ZeroingAlloc, SizeZeroGivesABlock) {
    void* block = zeroing_alloc(0);
    EXPECT_NE(block, nullptr);
    std::free(block);
}

TEST(ZeroingAlloc, SizesAboveTheLimitAreRefused) {
    for (uint32_t size : {65536u, 65537u, 100000u, 0x7FFFFFFFu, 0xFFFFFFFFu}) EXPECT_EQ(zeroing_alloc(size), nullptr) << size;
    EXPECT_EQ(zeroing_alloc_limit, 65535u);
}

TEST(ServicesRealloc, GrowingCopiesTheOldContentsInFront) {
    auto* old_block = static_cast<uint32_t*>(std::malloc(20 * sizeof(uint32_t)));
    ASSERT_NE(old_block, nullptr);
    for (uint32_t i = 0; i < 20; ++i) old_block[i] = 0x1000 + i;
    // The old block is released: ASan reports a leak otherwise.
    auto* grown = static_cast<uint32_t*>(services_realloc(old_block, 40 * sizeof(uint32_t), 20 * sizeof(uint32_t)));
    ASSERT_NE(grown, nullptr);
    for (uint32_t i = 0; i < 20; ++i) EXPECT_EQ(grown[i], 0x1000 + i);
    for (uint32_t i = 20; i < 40; ++i) grown[i] = i;  // the rest is the caller's to set
    std::free(grown);
}

TEST(ServicesRealloc, ShrinkingCopiesOnlyTheNewSize) {
    auto* old_block = static_cast<uint8_t*>(std::malloc(16));
    ASSERT_NE(old_block, nullptr);
    for (uint8_t i = 0; i < 16; ++i) old_block[i] = uint8_t(i + 1);
    // A new block of exactly 5 octets: ASan sees a copy of more.
    auto* shrunk = static_cast<uint8_t*>(services_realloc(old_block, 5, 16));
    ASSERT_NE(shrunk, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(shrunk, shrunk + 5), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    std::free(shrunk);
}

TEST(ServicesRealloc, WithoutAnOldBlockOrOldSizeItOnlyAllocates) {
    void* fresh = services_realloc(nullptr, 32, 0);
    ASSERT_NE(fresh, nullptr);
    std::memset(fresh, 1, 32);
    std::free(fresh);

    // Old size 0: nothing is copied and the caller keeps its block.
    auto* kept = static_cast<uint8_t*>(std::malloc(8));
    ASSERT_NE(kept, nullptr);
    std::memset(kept, 0x77, 8);
    void* other = services_realloc(kept, 8, 0);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, static_cast<void*>(kept));
    EXPECT_EQ(kept[7], 0x77);  // still ours: ASan would report a use after free
    std::free(kept);
    std::free(other);
}

// Every count up to two words and a bit, into a destination with guard
// octets on both sides.
TEST(ServicesCopy, CopiesExactlyCountOctets) {
    uint8_t source[16];
    for (uint8_t i = 0; i < 16; ++i) source[i] = uint8_t(0xC0 + i);
    for (size_t count = 0; count <= 11; ++count) {
        uint8_t destination[20];
        std::memset(destination, 0x5A, sizeof destination);
        void* result = services_copy(destination + 3, source + 1, count);
        EXPECT_EQ(result, destination + 3);
        for (size_t i = 0; i < sizeof destination; ++i) {
            const bool inside = i >= 3 && i < 3 + count;
            EXPECT_EQ(destination[i], inside ? source[1 + i - 3] : 0x5A) << "count " << count << " octet " << i;
        }
    }
}

TEST(AssertionHook, ReturnsAndIsTheTableEntry) {
    assertion_hook();
    EXPECT_EQ(services.assertion, &assertion_hook);
}

// The table binds the entries the codecs reach to the standard allocator
// and the library's helpers.
TEST(ServicesTable, EntriesAreBound) {
    EXPECT_EQ(std::memcmp(services.report_text, "%s %d %d\0\0\0\0", 12), 0);
    EXPECT_EQ(services.reallocate, &services_realloc);

    void* block = services.allocate(12);
    ASSERT_NE(block, nullptr);
    services.fill_second(block, 0, 12);
    EXPECT_TRUE(all_zero(block, 12));
    services.fill(block, 0x33, 12);
    uint8_t copy[12];
    services.copy(copy, block, 12);
    EXPECT_EQ(services.compare(copy, block, 12), 0);
    services.release(block);

    void* second = services.allocate_second(4);
    ASSERT_NE(second, nullptr);
    services.release_second(second);

    char text[32];
    EXPECT_EQ(services.format(text, services.report_text, "x", 1, 2), 5);
    EXPECT_STREQ(text, "x 1 2");
}

TEST(OverflowReport, WritesOneLineToStandardOutput) {
    struct report_case {
        const char* text;
        int number;
        const char* line;
    };
    const report_case cases[] = {
        {nullptr, 0, "(null) 0 0\n"},
        {"length", 33, "length 33 0\n"},
        {"", -1, " -1 0\n"},
    };
    for (const report_case& c : cases) {
        testing::internal::CaptureStdout();
        overflow_report(c.text, c.number);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
    }
}

// While an arena is current the allocate entry carves 8-aligned blocks from
// it until its room is used up and then goes to the heap; release and
// reallocate leave carved blocks alone (a free of one would corrupt the
// heap) and treat every other block as before. Outside the scope nothing of
// the arena is known any more.
TEST(ResultArena, CarvesWhileItHasRoomAndLeavesCarvedBlocksAlone) {
    alignas(8) uint8_t room[64] = {};
    result_arena arena{room, room, room + sizeof room, 0};
    struct step {
        size_t size;
        bool carved;
    };
    const step steps[] = {{5, true}, {8, true}, {17, true}, {24, true}, {1, false}, {0, false}};
    std::vector<void*> blocks;
    {
        arena_scope scope(arena);
        for (const step& s : steps) {
            SCOPED_TRACE(s.size);
            void* b = services.allocate(s.size);
            ASSERT_NE(b, nullptr);
            const auto* p = static_cast<uint8_t*>(b);
            EXPECT_EQ(p >= room && p < room + sizeof room, s.carved);
            if (s.carved) {
                EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
            }
            blocks.push_back(b);
        }
        EXPECT_EQ(arena.next, room + 64);  // 8 + 8 + 24 + 24
        EXPECT_EQ(arena.wanted, 64u + 8u);  // the heap ones counted too
        // A carved block grows into a heap block, its contents kept.
        std::memset(blocks[2], 0x5A, 17);
        auto* grown = static_cast<uint8_t*>(services.reallocate(blocks[2], 40, 17));
        ASSERT_NE(grown, nullptr);
        EXPECT_FALSE(grown >= room && grown < room + sizeof room);
        for (int i = 0; i < 17; ++i) EXPECT_EQ(grown[i], 0x5A) << i;
        EXPECT_EQ(room[16], 0x5A);  // the carved block was not handed to free
        services.release(grown);
        for (void* b : blocks) services.release(b);  // carved: nothing; heap: freed
    }
    // Outside its scope a heap block is freed as always (the leak checker
    // and the allocator's own checks see a wrong free or a leak).
    void* plain = services.allocate(16);
    EXPECT_FALSE(static_cast<uint8_t*>(plain) >= room && static_cast<uint8_t*>(plain) < room + sizeof room);
    services.release(plain);
}

// Nested scopes: the inner arena is current inside, the outer one again
// after it.
TEST(ResultArena, ScopesNest) {
    alignas(8) uint8_t outer_room[16] = {};
    alignas(8) uint8_t inner_room[16] = {};
    result_arena outer{outer_room, outer_room, outer_room + 16, 0};
    result_arena inner{inner_room, inner_room, inner_room + 16, 0};
    arena_scope a(outer);
    {
        arena_scope b(inner);
        EXPECT_EQ(services.allocate(8), inner_room);
    }
    EXPECT_EQ(services.allocate(8), outer_room);
    EXPECT_EQ(inner.wanted, 8u);
    EXPECT_EQ(outer.wanted, 8u);
}

// An arena without room only adds up what was asked of it: the sizing run
// of an init function.
TEST(ResultArena, AnArenaWithoutRoomCountsWhatWasAsked) {
    result_arena sizing;
    std::vector<void*> blocks;
    {
        arena_scope scope(sizing);
        for (size_t size : {1u, 8u, 9u, 64u}) blocks.push_back(services.allocate(size));
        for (void* b : blocks) services.release(b);
    }
    EXPECT_EQ(sizing.wanted, 8u + 8u + 16u + 64u);
}

}  // namespace
}  // namespace ksv
