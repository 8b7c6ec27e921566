// The CSN.1 run-time: memory list, named values, bit runs, padding, L/H,
// the cell-info tables and failure records.
#include <cstring>

#include "codec/bits/bits.h"
#include "codec/bits/runtime_services.h"

#include "tests/csn/csn_test_support.h"

namespace {

using namespace ksv::csn;
using csn_test::run_fails;

struct list_fixture : ::testing::Test {
    csn_context context{};
    void SetUp() override {
        csn_list_create(&context);
        ASSERT_NE(context.memoryList, nullptr);
    }
    void TearDown() override { csn_list_release(&context); }
    void* alloc(uint32_t size) {
        void* p = nullptr;
        EXPECT_FALSE(run_fails(&context, [&] { csn_alloc(&context, &p, size); }));
        return p;
    }
};

TEST_F(list_fixture, a_new_list_starts_at_slot_0_with_its_own_link_as_block_end) {
    csn_memory_list* list = context.memoryList;
    EXPECT_EQ(list->next_free, &list->slot[0]);
    EXPECT_EQ(list->block_end, &list->link);
    EXPECT_EQ(list->link, nullptr);
}

TEST_F(list_fixture, blocks_beyond_19_spill_into_4_slot_chunks_and_are_found_everywhere) {
    std::vector<void*> blocks;
    for (int i = 0; i < 19 + 4 + 3; ++i) blocks.push_back(alloc(8 + i));
    csn_memory_list* list = context.memoryList;
    ASSERT_NE(list->link, nullptr);
    ASSERT_NE(list->link->link, nullptr);
    EXPECT_EQ(list->link->link->link, nullptr);
    EXPECT_EQ(list->slot[18], blocks[18]);
    EXPECT_EQ(list->link->slot[0], blocks[19]);
    EXPECT_EQ(list->link->link->slot[2], blocks[25]);
    EXPECT_EQ(list->next_free, &list->link->link->slot[3]);
    EXPECT_EQ(list->block_end, &list->link->link->link);

    // Found in the header, the first chunk and the second chunk.
    for (int i : {0, 18, 19, 22, 23, 25}) EXPECT_EQ(*csn_find_slot(&context, &blocks[i]), blocks[i]) << i;
    void* stranger = &context;
    EXPECT_EQ(csn_find_slot(&context, &stranger), nullptr);

    // Resizing a block of the second chunk stores the new address in its slot.
    void* grown = blocks[24];
    ASSERT_FALSE(run_fails(&context, [&] { csn_realloc(&context, &grown, 200); }));
    EXPECT_EQ(list->link->link->slot[1], grown);
    std::memset(grown, 0xA5, 200);

    // A forgotten block of the first chunk is no longer the list's.
    csn_forget(&context, &blocks[20]);
    EXPECT_EQ(list->link->slot[1], nullptr);
    std::free(blocks[20]);
    // TearDown releases the rest; the leak checker proves every block and
    // chunk goes.
}

TEST_F(list_fixture, size_0_records_a_null_slot_that_still_counts) {
    void* p = &context;
    EXPECT_FALSE(run_fails(&context, [&] { EXPECT_EQ(csn_alloc(&context, &p, 0), nullptr); }));
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(context.memoryList->next_free, &context.memoryList->slot[1]);
    for (int i = 0; i < 18; ++i) alloc(0);
    EXPECT_EQ(static_cast<void*>(context.memoryList->next_free), static_cast<void*>(context.memoryList->block_end));
    alloc(0);
    EXPECT_NE(context.memoryList->link, nullptr);
}

TEST(csn_runtime, alloc_and_find_without_a_list_fail_the_run) {
    csn_context context{};
    void* p = nullptr;
    EXPECT_TRUE(run_fails(&context, [&] { csn_alloc(&context, &p, 4); }));
    EXPECT_TRUE(run_fails(&context, [&] { csn_find_slot(&context, &p); }));
}

TEST(csn_runtime, result_block_puts_its_list_88_octets_in_front) {
    void* result = nullptr;
    csn_result_create(&result, 24);
    ASSERT_NE(result, nullptr);
    auto* list = reinterpret_cast<csn_memory_list*>(static_cast<uint8_t*>(result) - 88);
    EXPECT_EQ(list->next_free, &list->slot[0]);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(static_cast<uint8_t*>(result)[i], 0);
    void* kept = result;
    csn_result_create(&result, 24);  // not null: nothing happens
    EXPECT_EQ(result, kept);

    // Blocks recorded in the result's list go with it.
    csn_context context{};
    context.memoryList = list;
    void* p = nullptr;
    for (int i = 0; i < 30; ++i) ASSERT_FALSE(run_fails(&context, [&] { csn_alloc(&context, &p, 16); }));
    csn_result_release(result);
    csn_result_release(nullptr);
}

// A named value of `bits` bits holding v, in a block of the list.
uint8_t* value_block(csn_context& context, uint32_t v, uint32_t bits) {
    void* p = nullptr;
    csn_alloc(&context, &p, 4);
    ksv::bits_put(static_cast<uint8_t*>(p), 0, bits, v);
    return static_cast<uint8_t*>(p);
}

TEST_F(list_fixture, a_name_recorded_twice_keeps_its_place_and_frees_the_old_value) {
    uint8_t* first = nullptr;
    ASSERT_FALSE(run_fails(&context, [&] {
        first = value_block(context, 1, 2);
        csn_set_named_value("n1", first, 2, &context);
        csn_set_named_value("n2", value_block(context, 17, 5), 5, &context);
        csn_set_named_value("n1", value_block(context, 3, 2), 2, &context);
    }));
    ASSERT_NE(context.namedValues, nullptr);
    EXPECT_STREQ(context.namedValues->name, "n1");
    EXPECT_STREQ(context.namedValues->next->name, "n2");
    EXPECT_EQ(context.namedValues->next->next, nullptr);
    void* old = first;
    EXPECT_EQ(csn_find_slot(&context, &old), nullptr);  // forgotten and freed
    uint32_t n1 = 0, n2 = 0;
    ASSERT_FALSE(run_fails(&context, [&] {
        n1 = csn_get_named_value("n1", &context);
        n2 = csn_get_named_value("n2", &context);
    }));
    EXPECT_EQ(n1, 3u);
    EXPECT_EQ(n2, 17u);
}

// With room behind the result current (as the dispatchers make it for a
// decode), blocks are carved from it and take no slot; a carved block that
// grows moves with its contents (carved again, then to a recorded heap
// block once the room is used up); a carved named value that is replaced is
// not handed to free. What is left of the heap is released with the list.
TEST_F(list_fixture, blocks_are_carved_from_the_current_room_and_take_no_slot) {
    alignas(8) uint8_t room[64] = {};
    ksv::result_arena arena{room, room, room + sizeof room, 0};
    auto carved = [&](const void* p) {
        return static_cast<const uint8_t*>(p) >= room && static_cast<const uint8_t*>(p) < room + sizeof room;
    };
    csn_memory_list* list = context.memoryList;
    ksv::arena_scope scope(arena);
    void* a = alloc(5);
    EXPECT_TRUE(carved(a));
    EXPECT_EQ(list->next_free, &list->slot[0]);
    std::memset(a, 0x3C, 5);
    struct step {
        uint32_t size;
        bool carved;
        uint32_t recorded;  // slots filled afterwards
    };
    // 5 octets took 16 (its size in front); 20 takes 32; 100 no longer fits.
    const step steps[] = {{20, true, 0}, {100, false, 1}};
    for (const step& st : steps) {
        SCOPED_TRACE(st.size);
        ASSERT_FALSE(run_fails(&context, [&] { csn_realloc(&context, &a, st.size); }));
        EXPECT_EQ(carved(a), st.carved);
        EXPECT_EQ(list->next_free, &list->slot[st.recorded]);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(static_cast<uint8_t*>(a)[i], 0x3C) << i;
    }
    EXPECT_EQ(list->slot[0], a);
    // A heap value replacing a carved one, and the other way round.
    ASSERT_FALSE(run_fails(&context, [&] {
        csn_set_named_value("n1", value_block(context, 1, 2), 2, &context);  // room left: 16 octets
        csn_set_named_value("n1", value_block(context, 2, 2), 2, &context);
        csn_set_named_value("n1", value_block(context, 3, 2), 2, &context);
    }));
    uint32_t n1 = 0;
    ASSERT_FALSE(run_fails(&context, [&] { n1 = csn_get_named_value("n1", &context); }));
    EXPECT_EQ(n1, 3u);
    void* gone = room + 16;
    csn_discard(&context, gone);  // carved: nothing to free
    EXPECT_GT(arena.wanted, uint32_t(sizeof room));
}

TEST_F(list_fixture, the_maximum_rule_leaves_a_smaller_value_recorded_until_release) {
    // Wider values than the 2-bit pointer, to follow 5, 3, 9.
    uint8_t* three = nullptr;
    ASSERT_FALSE(run_fails(&context, [&] {
        csn_set_named_value("cell_params_pointer", value_block(context, 5, 4), 4, &context);
        three = value_block(context, 3, 4);
        csn_set_named_value("cell_params_pointer", three, 4, &context);
        csn_set_named_value("cell_params_pointer", value_block(context, 9, 4), 4, &context);
    }));
    uint32_t v = 0;
    ASSERT_FALSE(run_fails(&context, [&] { v = csn_get_named_value("cell_params_pointer", &context); }));
    EXPECT_EQ(v, 9u);
    void* block = three;
    EXPECT_NE(csn_find_slot(&context, &block), nullptr);
}

TEST_F(list_fixture, reading_a_name_never_recorded_fails_the_run) {
    EXPECT_TRUE(run_fails(&context, [&] { csn_get_named_value("n_e_utran", &context); }));
}

TEST_F(list_fixture, cell_info_tables) {
    struct row {
        bool fdd;
        uint32_t count;
        uint32_t bits;
    };
    for (const row& r : {row{true, 0, 0}, row{true, 1, 10}, row{true, 8, 67}, row{true, 16, 122}, row{true, 17, 0},
                         row{true, 31, 0}, row{false, 1, 9}, row{false, 8, 59}, row{false, 20, 126},
                         row{false, 21, 0}, row{false, 31, 0}}) {
        const char* name = r.fdd ? "nr_of_fdd_cells" : "nr_of_tdd_cells";
        uint32_t bits = 99;
        ASSERT_FALSE(run_fails(&context, [&] {
            csn_set_named_value(name, value_block(context, r.count, 5), 5, &context);
            bits = r.fdd ? csn_fdd_cell_info_bits(name, &context) : csn_tdd_cell_info_bits(name, &context);
        }));
        EXPECT_EQ(bits, r.bits) << name << " " << r.count;
    }
    for (bool fdd : {true, false}) {
        const char* name = fdd ? "nr_of_fdd_cells" : "nr_of_tdd_cells";
        EXPECT_TRUE(run_fails(&context, [&] {
            csn_set_named_value(name, value_block(context, 32, 6), 6, &context);
            fdd ? csn_fdd_cell_info_bits(name, &context) : csn_tdd_cell_info_bits(name, &context);
        }));
    }
}

TEST(csn_runtime, lh_match_compares_with_the_padding_bit_of_each_position) {
    struct row {
        uint32_t offset;
        uint32_t bits;
        const char* pattern;
        bool match;
    };
    for (const row& r : {row{0, 0, "L", true}, row{0, 1, "L", false}, row{2, 1, "L", true}, row{2, 0, "H", true},
                         row{0, 1, "H", true}, row{6, 0b11, "LL", true},  // 0x2B positions 6, 7 are 1, 1
                         row{7, 0b10, "LL", true},                         // positions 7, 0: 1, 0
                         row{7, 0b11, "LH", true}, row{0, 0b1111, "xxxx", true}, row{4, 0b0, "H", true}}) {
        EXPECT_EQ(csn_lh_match(r.offset, r.bits, r.pattern), r.match) << r.offset << " " << r.pattern;
    }
    EXPECT_FALSE(csn_lh_match(0, 0, nullptr));
}

TEST(csn_runtime, padding_follows_0x2b_by_position) {
    csn_context context{};
    context.limitBitLength = 184;
    uint8_t out[3] = {0xFF, 0xFF, 0xFF};
    csn_put_padding(out, 3, 13, &context);
    EXPECT_EQ(out[0], (0xFF & 0xE0) | (0x2B & 0x1F));
    EXPECT_EQ(out[1], 0x2B);
    EXPECT_EQ(out[2], 0xFF);

    uint8_t whole[4] = {0, 0, 0, 0};
    csn_put_padding(whole, 0, 20, &context);
    EXPECT_EQ(whole[0], 0x2B);
    EXPECT_EQ(whole[1], 0x2B);
    EXPECT_EQ(whole[2], 0x20);  // high 4 bits of 0x2B
    EXPECT_EQ(whole[3], 0);
}

TEST(csn_runtime, bit_runs) {
    const uint8_t twelve[2] = {0xAC, 0xF0};  // 1010 1100 1111
    uint8_t bytes[2] = {0xFF, 0xFF};
    // The same 12 bits starting 3 bits into the source.
    const uint8_t shifted[3] = {0xF5, 0x9E, 0x1F};  // 111 1010 1100 1111 0 0001 1111
    csn_bits_to_bytes(shifted, 3, bytes, 12);
    EXPECT_EQ(bytes[0], 0xAC);
    EXPECT_EQ(bytes[1], 0xF0);

    uint8_t back[3] = {0, 0, 0};
    csn_bytes_to_bits(back, 3, twelve, 12);
    EXPECT_EQ(back[0], 0x15);
    EXPECT_EQ(back[1], 0x9E);
    EXPECT_EQ(back[2], 0x00);

    uint8_t copy[3] = {0xFF, 0xFF, 0xFF};
    csn_copy_bits(copy, 5, twelve, 0, 12);  // 11111 101011001111 1111111
    EXPECT_EQ(csn_test::to_hex(copy, 3), "fd67ff");

    uint8_t zeros[2] = {0xFF, 0xFF};
    csn_put_zeros(zeros, 6, 5);
    EXPECT_EQ(csn_test::to_hex(zeros, 2), "fc1f");
}

TEST(csn_runtime, a_failure_is_recorded_once) {
    csn_failure_record record{};
    csn_record_failure(&record, 313, 1);
    csn_record_failure(&record, 294, 1);
    EXPECT_EQ(record.word[0], 1u);
    EXPECT_EQ(record.word[2], 313u);
    csn_clear_failure(&record);
    EXPECT_EQ(record.word[0], 0u);
    csn_record_failure(&record, 294, 1);
    EXPECT_EQ(record.word[2], 294u);
}

TEST(csn_runtime, window_open_sets_the_bounds_and_forgets_named_values) {
    uint8_t buffer[23] = {};
    csn_context context{};
    context.namedValues = reinterpret_cast<csn_named_value*>(&context);
    csn_window_open(&context, buffer, 23);
    EXPECT_EQ(context.startOctet, buffer);
    EXPECT_EQ(context.endOctet, buffer + 23);
    EXPECT_EQ(context.limitBitLength, 184u);
    EXPECT_EQ(context.namedValues, nullptr);
}

}  // namespace
