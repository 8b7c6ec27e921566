// The constructs of the decoder and encoder operation sets, each on a small
// description of its own: the same text decodes, encodes and prints.
#include <cstring>

#include "interfaces/asn/rr/src/csn_print.h"
#include "interfaces/asn/rr/src/zel_csn_decode.h"
#include "interfaces/asn/rr/src/zel_csn_encode.h"
#include "tests/csn/csn_test_support.h"

namespace ksv::csn::construct_test {

// The code each test decode passes to csn_top_decode. run::failed() looks for it in the failure
// record, so a failure recorded under another number doesn't count as the expected one.
constexpr uint32_t test_failure = 4242;

// --- descriptions ---------------------------------------------------------
struct prefix_choice {
    // Index into prefix_codes of the alternative taken. It also says which member of the union is
    // live, so read or set it before touching u.
    uint32_t word;
    union {
        uint8_t a;
        uint16_t b;
        uint8_t c;
    } u;
};
// Each entry is a code and its length in bits, and its position is the index stored in word. No
// entry begins with 10, which leaves one bit pattern that selects nothing and must fail.
inline constexpr csn_code prefix_codes[] = {{0b0, 1}, {0b110, 3}, {0b111, 3}};
template <class Op>
void describe(Op& op, prefix_choice& s) {
    // The callback gets the index and handles only the chosen alternative's contents; the code
    // bits in front of them belong to choice(). The same callback serves decoding and encoding, so
    // the two can't drift apart.
    op.choice("x", s.word, prefix_codes, [&](uint32_t i) {
        if (i == 0) op.field("a", s.u.a, 4);
        else if (i == 1) op.field("b", s.u.b, 9);
        else op.field("c", s.u.c, 2);
    });
}

struct four_codes {
    uint32_t word;
    uint8_t v;
};
// Unlike prefix_codes, these four cover every bit pattern: 0, 10, 110 and 111 leave no prefix
// without an alternative. Only a word outside 0 to 3 can go wrong, and that only when encoding.
inline constexpr csn_code four[] = {{0b0, 1}, {0b10, 2}, {0b110, 3}, {0b111, 3}};
template <class Op>
void describe(Op& op, four_codes& s) {
    op.choice("x", s.word, four, [&](uint32_t) { op.field("v", s.v, 4); });
}

struct repeated {
    uint16_t count;
    uint8_t* items;
};
template <class Op>
void describe(Op& op, repeated& s) {
    // Each element has a 1 in front and a 0 ends the list, so n elements of 3 bits take 4n + 1
    // bits. The count is not in the message; decoding sets it and encoding loops over it.
    op.list("items", s.count, s.items, [&](uint8_t& v) { op.field("v", v, 3); });
}

// { 0 < X > } ** 1, then a 40-bit field kept as a bit string.
struct inverted_and_wide {
    uint16_t count;
    uint8_t* items;
    uint16_t wide_bits;
    uint8_t* wide;
};
template <class Op>
void describe(Op& op, inverted_and_wide& s) {
    // The last argument is the bit that announces an element. With 0 here the marks are reversed
    // against the plain list: 0 means another element follows and 1 ends the list.
    op.list("items", s.count, s.items, [&](uint8_t& v) { op.field("v", v, 3); }, 0);
    // The width comes from a callable because other descriptions compute it from fields read
    // earlier. At 40 bits the value doesn't fit a uint32_t, so it is held as octets, with
    // wide_bits counting bits.
    op.bits("wide", s.wide_bits, s.wide, [] { return 40u; });
}

struct with_lh {
    uint8_t a;
    // 0 when the window ended before the choice, 1 for L and 2 for H. Only with 2 does x hold
    // anything from the message.
    uint32_t word;
    uint8_t x;
};
template <class Op>
void describe(Op& op, with_lh& s) {
    op.field("a", s.a, 7);
    // L and H are relative to the padding pattern 0x2B, 0010 1011, at the current bit position.
    // The 7 bits before put the choice at position 7, where the pattern has a 1, so 1 reads as L
    // and 0 as H. Changing the width of the first field would change which bit means which.
    op.lh_choice("lh", s.word, [&] { op.field("x", s.x, 4); });
}

struct with_additions {
    uint8_t a;
    // 1 selects the bits of an earlier release in u.earlier, 2 selects the additions in u.y. The
    // two share storage, so the word must match the member that was filled.
    uint32_t word;
    union {
        csn_bit_string earlier;
        uint8_t y;
    } u;
};
template <class Op>
void describe(Op& op, with_additions& s) {
    op.field("a", s.a, 7);
    // A 0 hands the remaining bits of the window to the earlier-release string, which may be
    // empty; a 1 leads to the additions read by the callback.
    op.additions("rel", s.word, s.u.earlier.count, s.u.earlier.data, [&] { op.field("y", s.u.y, 3); });
}

struct optional_then_field {
    uint8_t a;
    // Written as a single bit, so only 0 and 1 can be encoded. When it is 0, the next member has
    // no bits in the message.
    uint32_t present;
    uint8_t b;
    uint8_t c;
};
template <class Op>
void describe(Op& op, optional_then_field& s) {
    op.field("a", s.a, 4);
    op.optional("b_present", s.present, [&] { op.field("b", s.b, 4); });
    op.field("c", s.c, 4);
}

// The removed 3G cell description: N1 + 1 groups of N2 + 1 cells, each
// with a difference of 3G_CELL_DIFF_LENGTH bits.
struct removed_3g_cell {
    uint8_t index;
    uint8_t diff_length;
    // Length of diff in bits, taken from diff_length. With a length of 0 the decoder leaves diff
    // null.
    uint16_t diff_bits;
    uint8_t* diff;
};
static_assert(offsetof(removed_3g_cell, diff_length) == 1 && offsetof(removed_3g_cell, diff_bits) == 2);
// Four octets of small members come before the pointer. With 4-byte pointers that fits exactly,
// with 8-byte pointers there are 4 octets of fill, so the same two conditions hold for both sizes.
static_assert(offsetof(removed_3g_cell, diff) == sizeof(void*) && sizeof(removed_3g_cell) == 2 * sizeof(void*));
struct removed_3g_group {
    uint8_t n2;
    uint16_t cell_count;
    removed_3g_cell* cells;
};
struct removed_3g_description {
    uint8_t n1;
    uint16_t group_count;
    removed_3g_group* groups;
};
template <class Op>
void describe(Op& op, removed_3g_cell& s) {
    op.field("removed_3gcell_index", s.index, 7);
    // Records the value under the first of the two names, which is the one the width callback
    // below looks up. The field therefore has to come before the bits it sizes.
    op.named_field("p_3_g_cell_diff_length", "3g_cell_diff_length", s.diff_length, 3);
    op.bits("3gcell_diff", s.diff_bits, s.diff, [&] { return op.named("p_3_g_cell_diff_length"); });
}
template <class Op>
void describe(Op& op, removed_3g_group& s) {
    op.named_field("n2", "n2", s.n2, 5);
    // The field holds the number of cells less one, so a group has at least one cell: a stored 0
    // means 1 cell and a stored 2 means 3. Each group records its own n2 before its cells are
    // read, replacing the value of the group before.
    op.counted_list("cells", s.cell_count, s.cells, [&] { return op.named("n2") + 1; },
                    [&](removed_3g_cell& c) { describe(op, c); });
}
template <class Op>
void describe(Op& op, removed_3g_description& s) {
    op.named_field("n1", "n1", s.n1, 2);
    // Two bits plus one give 1 to 4 groups. The nested describe records names of its own, and n1
    // keeps its distinct name so that the inner n2 can't be mistaken for it.
    op.counted_list("groups", s.group_count, s.groups, [&] { return op.named("n1") + 1; },
                    [&](removed_3g_group& g) { describe(op, g); });
}

// A counted list whose count was never recorded.
struct unnamed_count {
    uint16_t count;
    uint8_t* items;
};
template <class Op>
void describe(Op& op, unnamed_count& s) {
    op.counted_list("items", s.count, s.items, [&] { return op.named("number_cells"); },
                    [&](uint8_t& v) { op.field("v", v, 1); });
}

// The indirect encoding of the frequency parameters.
struct change_mark_2 {
    uint8_t change_mark_1;
    uint32_t change_mark_2_present;
    // The member may share the name of its struct only because the struct declares no constructor.
    uint8_t change_mark_2;
};
struct indirect_encoding {
    uint8_t maio;
    uint8_t ma_number;
    uint32_t change_marks_present;
    change_mark_2 change_marks;
};
// One octet, 3 of fill, a 4-byte presence word, one octet and 3 more of fill make 12. The
// enclosing structure puts this one at offset 8, which gives its 20.
static_assert(sizeof(change_mark_2) == 12 && offsetof(change_mark_2, change_mark_2) == 8);
static_assert(offsetof(indirect_encoding, ma_number) == 1 && offsetof(indirect_encoding, change_marks_present) == 4);
static_assert(offsetof(indirect_encoding, change_marks) == 8 && sizeof(indirect_encoding) == 20);
template <class Op>
void describe(Op& op, change_mark_2& s) {
    op.field("change_mark_1", s.change_mark_1, 2);
    op.optional("change_mark_2_present", s.change_mark_2_present,
                [&] { op.field("change_mark_2", s.change_mark_2, 2); });
}
template <class Op>
void describe(Op& op, indirect_encoding& s) {
    op.field("maio", s.maio, 6);
    op.field("ma_number", s.ma_number, 4);
    op.optional("change_marks_present", s.change_marks_present,
                [&] { op.structure("change_marks", s.change_marks); });
}

// A length-prefixed mobile identity: "length" counts octets; inside, three
// fields and the rest of the sub-window as a bit string.
struct mobile_identity {
    uint8_t length;
    uint8_t digit;
    uint8_t odd_even;
    uint8_t type;
    uint16_t rest_bits;
    uint8_t* rest;
    uint8_t after;
};
template <class Op>
void describe(Op& op, mobile_identity& s) {
    // The length opens a window of length times 8 bits for the contents. Whatever the contents
    // read, the next field starts where that window ends.
    op.sub_window("length", "length", s.length, 8, csn_window_unit::octets, [&] {
        op.field("identity_digit", s.digit, 4);
        op.field("odd_even", s.odd_even, 1);
        op.field("type_of_identity", s.type, 3);
        // Takes what the three fields leave of the sub-window, not of the message. They use 8
        // bits, so length 5 leaves 40 - 8 = 32.
        op.rest_bits("rest", s.rest_bits, s.rest);
    });
    op.field("after", s.after, 4);
}

// An extension of a later release: its length, and bits not known here.
struct extension_then_field {
    uint8_t extension_length;
    uint8_t after;
};
template <class Op>
void describe(Op& op, extension_then_field& s) {
    // The 6-bit value is the number of skipped bits less one: 5 skips 6 bits. The skipped bits are
    // not stored, so decoding and encoding again doesn't bring them back.
    op.extension_skip("extension_length", s.extension_length, 6);
    op.field("after", s.after, 4);
}

// An extension with known contents in a sub-window of value + 1 bits.
struct known_extension {
    uint8_t extension_length;
    uint8_t a;
    uint8_t after;
};
template <class Op>
void describe(Op& op, known_extension& s) {
    // Here the unit is bits and the stored value is one less than the window, so 5 gives 6 bits: 3
    // for the known field and 3 that padding() uses up.
    op.sub_window("extension_length", "extension_length", s.extension_length, 6, csn_window_unit::bits_plus_one,
                  [&] {
                      op.field("a", s.a, 3);
                      op.padding();
                  });
    op.field("after", s.after, 4);
}

// Container records to the end of the message.
struct container_record {
    uint8_t pd;
    uint8_t length;
    uint16_t octet_count;
    uint8_t* octets;
};
struct containers {
    uint8_t head;
    // 1 when at least one record was read, 0 when the list is empty.
    uint32_t flag;
    uint16_t count;
    container_record* records;
};
template <class Op>
void describe(Op& op, container_record& s) {
    op.field("pd", s.pd, 3);
    op.named_field("nr_of_container_octets", "nr_of_container_octets", s.length, 5);
    // The octet count follows the 5-bit length recorded just before, so a record holds 0 to 31
    // octets and takes 8 bits plus those octets.
    op.octets("container", s.octet_count, s.octets, [&] { return op.named("nr_of_container_octets"); });
}
template <class Op>
void describe(Op& op, containers& s) {
    op.field("head", s.head, 8);
    // No mark ends these records; the window does. A last record that doesn't fit is dropped and
    // its bits are left out of the consumed count, instead of failing the decode.
    op.repeat_to_end("records", s.flag, s.count, s.records, [&](container_record& r) { describe(op, r); });
}

// Records up to a terminator the records exclude (a length of 00000 after
// 3 spare bits), which is there when room is left, then padding.
struct terminated_containers {
    uint32_t flag;
    uint16_t count;
    container_record* records;
};
template <class Op>
void describe(Op& op, terminated_containers& s) {
    op.repeat_to_end(
        "records", s.flag, s.count, s.records, [&](container_record& r) { describe(op, r); },
        [&] { return (op.look(8) & 0x1F) == 0; });
    // The records may fill the window to its last octet, and then there is no terminator to read
    // or write. Without this condition such a message would fail.
    op.if_room([&] {
        op.spare(3);
        op.fixed(0, 5);
    });
    op.padding();
}

// A truncation point.
struct truncated {
    uint8_t a;
    // Set by decoding: 1 when the window still had room for the part, 0 when it ended before.
    uint32_t flag;
    uint8_t b;
};
template <class Op>
void describe(Op& op, truncated& s) {
    op.field("a", s.a, 8);
    // No bit in the message announces this part. Its presence follows from the room left in the
    // window alone.
    op.truncation(s.flag, [&] { op.field("b", s.b, 8); });
}

// A recursive structure: S ::= < A : bit (4) > { 0 | 1 < S > }.
struct link {
    uint8_t a;
    uint32_t more;
    // The following block, or null at the end of the chain. It must be non-null when more is 1.
    link* next;
};
template <class Op>
void describe(Op& op, link& s) {
    op.field("a", s.a, 4);
    op.chain("next", s.more, s.next, [&](link& n) { describe(op, n); });
}

// Alternatives selected by the value of a container length.
struct container_by_length {
    uint8_t pd;
    uint8_t length;
    // Index of the matching range in container_ranges, not the length itself. Length 0 gives 2, as
    // its range comes last.
    uint32_t word;
    union {
        csn_octet_string data;
        csn_octet_string rest;
    } u;
};
// Both ends of a range belong to it. Together the three cover all 32 values of a 5-bit length, so
// decoding finds an alternative for any of them.
inline constexpr csn_value_range container_ranges[] = {{1, 30}, {31, 31}, {0, 0}};
template <class Op>
void describe(Op& op, container_by_length& s) {
    op.field("pd", s.pd, 3);
    // Decoding stores both the length and the index of its range. When encoding, the two must
    // agree: the length has to lie in the range that word names, or the choice fails. The length
    // is also recorded by name, for the octet count of the first alternative.
    op.named_value_choice("cd_length", "cd_length", s.word, container_ranges, s.length, 5, [&](uint32_t i) {
        if (i == 0) op.octets("container_data", s.u.data.count, s.u.data.data, [&] { return op.named("cd_length"); });
        else if (i == 1) op.rest_octets("container_data", s.u.rest.count, s.u.rest.data);
        else op.padding();
    });
}

// UTRAN FDD entry: the cell information field sized by the FDD table.
struct fdd_entry {
    uint8_t cells;
    uint16_t info_bits;
    uint8_t* info;
};
template <class Op>
void describe(Op& op, fdd_entry& s) {
    op.named_field("nr_of_fdd_cells", "nr_of_fdd_cells", s.cells, 5);
    // The width is looked up by the recorded number of cells instead of being computed from it: 2
    // cells give 19 bits. A number without an entry of its own, such as 31, gives 0 bits.
    op.bits("cell_info", s.info_bits, s.info, [&] { return op.fdd_cell_info_bits("nr_of_fdd_cells"); });
}

// Inline arrays: < X : bit (3) > * 3 and three optional fields.
struct gamma {
    uint32_t present;
    uint8_t value;
};
struct inline_arrays {
    uint8_t levels[3];
    gamma gammas[3];
};
template <class Op>
void describe(Op& op, inline_arrays& s) {
    op.inline_bits("levels", s.levels, 3);
    // The elements sit inside the structure, so the number is fixed by the type. The message has
    // neither a count nor end marks, and each element starts with its own presence bit.
    op.inline_array("gammas", s.gammas, [&](gamma& g) {
        op.optional("present", g.present, [&] { op.field("gamma", g.value, 5); });
    });
}

// --- running them ----------------------------------------------------------
template <class T>
struct run {
    void* result = nullptr;
    csn_failure_record failure{};
    uint32_t bits = 0;
    run(const std::vector<uint8_t>& input, uint32_t octets) {
        csn_result_create(&result, sizeof(T));
        bits = csn_top_decode<T, test_failure>(result, input.data(), 0, octets, &failure, nullptr);
    }
    ~run() { csn_result_release(result); }
    T& value() { return *static_cast<T*>(result); }
    // Both the failure mark and the expected code must be there. Many tests assert this first,
    // because the members of a failed result are not worth comparing.
    bool failed() const { return failure.word[0] == 1 && failure.word[2] == test_failure; }
};

// Encodes into `octets` octets followed by a guard octet that must stay.
template <class T>
std::string encode(T& s, uint32_t octets, uint32_t* bits, uint8_t fill = 0x00) {
    std::vector<uint8_t> out(octets + 1, fill);
    // The guard differs from both fills in use, 0x00 and 0xFF, so an octet too many changes it.
    out[octets] = 0xA5;
    *bits = csn_top_encode<T>(out.data(), &s, 0, octets, nullptr);
    EXPECT_EQ(out[octets], 0xA5) << "written beyond the window";
    return csn_test::to_hex(out.data(), octets);
}

using csn_test::from_hex;

TEST(csn_constructs, prefix_codes_take_their_own_length) {
    {
        run<prefix_choice> r(from_hex("d980"), 2);  // 110 110011000 0...
        ASSERT_FALSE(r.failed());
        EXPECT_EQ(r.value().word, 1u);
        EXPECT_EQ(r.value().u.b, 0b110011000);
        EXPECT_EQ(r.bits, 3u + 9u);
    }
    {
        run<prefix_choice> r(from_hex("5f"), 1);  // 0 1011 111
        EXPECT_EQ(r.value().word, 0u);
        EXPECT_EQ(r.value().u.a, 0b1011);
        EXPECT_EQ(r.bits, 5u);
    }
    {
        run<prefix_choice> r(from_hex("ff"), 1);  // 111 11
        EXPECT_EQ(r.value().word, 2u);
        EXPECT_EQ(r.bits, 5u);
    }
    {
        run<prefix_choice> r(from_hex("80"), 1);  // 10: no alternative
        EXPECT_TRUE(r.failed());
        // Nothing was completed before the failure, so the consumed count is 0.
        EXPECT_EQ(r.bits, 0u);
    }
    {
        // The alternative is found, but 3 + 9 = 12 bits don't fit in 8. A field that runs past the
        // window fails the decode; it isn't cut short.
        run<prefix_choice> r(from_hex("c0"), 1);  // 110, then 9 bits that the window does not hold
        EXPECT_TRUE(r.failed());
    }
}

TEST(csn_constructs, a_choice_index_writes_its_code) {
    four_codes s{1, 0b0110};
    uint32_t bits = 0;
    EXPECT_EQ(encode(s, 1, &bits), "98");  // 10 0110 00
    EXPECT_EQ(bits, 6u);
    s.word = 3;
    EXPECT_EQ(encode(s, 1, &bits), "ec");  // 111 0110 0
    // One past the last code. The encoder must reject it before writing anything, hence 0 bits.
    s.word = 4;
    encode(s, 1, &bits);
    EXPECT_EQ(bits, 0u);
}

TEST(csn_constructs, lists_grow_by_two_and_encode_their_elements_each_behind_a_1) {
    run<repeated> r(from_hex("bae0"), 2);  // 1 011 1 010 1 110 0
    ASSERT_FALSE(r.failed());
    ASSERT_EQ(r.value().count, 3);
    EXPECT_EQ(r.value().items[0], 3);
    EXPECT_EQ(r.value().items[1], 2);
    EXPECT_EQ(r.value().items[2], 6);
    EXPECT_EQ(r.bits, 13u);
    // The resized array is the one the result's list records.
    csn_context context{};
    // The memory list lies 88 bytes before the result. This distance is tied to the layout of the
    // result's allocation, so a change there needs the same change here.
    context.memoryList = reinterpret_cast<csn_memory_list*>(static_cast<uint8_t*>(r.result) - 88);
    // The lookup gets the address of this local copy, not of the member in the result, so a match
    // has to rest on the pointer's value.
    void* items = r.value().items;
    EXPECT_NE(csn_find_slot(&context, &items), nullptr);

    uint32_t bits = 0;
    EXPECT_EQ(encode(r.value(), 2, &bits), "bae0");
    EXPECT_EQ(bits, 13u);

    // Two whole elements were read, yet the decode fails: this kind of list needs its end bit,
    // unlike the repetition to the end of the message.
    run<repeated> unterminated(from_hex("ff"), 1);  // 1 111 1 111: the end bit is missing
    EXPECT_TRUE(unterminated.failed());
}

TEST(csn_constructs, lists_ended_by_1_and_fields_over_32_bits) {
    // The 40-bit field starts at bit 9, one bit into the second octet. Its octets are therefore
    // put together across boundaries and stored aligned, which gives 0123456789.
    run<inverted_and_wide> r(from_hex("268091a2b3c480"), 7);  // 0 010 0 110 1, then 40 bits
    ASSERT_FALSE(r.failed());
    ASSERT_EQ(r.value().count, 2);
    EXPECT_EQ(r.value().items[1], 6);
    ASSERT_EQ(r.value().wide_bits, 40);
    EXPECT_EQ(csn_test::to_hex(r.value().wide, 5), "0123456789");
    EXPECT_EQ(r.bits, 9u + 40u);
    uint32_t bits = 0;
    EXPECT_EQ(encode(r.value(), 7, &bits), "268091a2b3c480");
    EXPECT_EQ(bits, 49u);
}

TEST(csn_constructs, null_l_h_at_the_end_and_with_one_bit_left) {
    {
        run<with_lh> r(from_hex("fe"), 1);  // a = 7 bits, then 0 at position 7: H there
        EXPECT_TRUE(r.failed());            // H wants 4 more bits
    }
    {
        run<with_lh> r(from_hex("ff"), 1);  // 1 at position 7 is L
        ASSERT_FALSE(r.failed());
        EXPECT_EQ(r.value().word, 1u);
        EXPECT_EQ(r.bits, 8u);
    }
    {
        run<with_lh> r(from_hex("fe80"), 2);  // H, then x = 1000
        ASSERT_FALSE(r.failed());
        EXPECT_EQ(r.value().word, 2u);
        EXPECT_EQ(r.value().x, 8);
        uint32_t bits = 0;
        EXPECT_EQ(encode(r.value(), 2, &bits), "fe80");
        EXPECT_EQ(bits, 12u);
    }
}

TEST(csn_constructs, null_l_h_consumes_nothing_at_the_window_end) {
    // A 7-bit field from bit 1: the window ends where the choice begins.
    const auto input = from_hex("7f");
    void* result = nullptr;
    csn_result_create(&result, sizeof(with_lh));
    csn_failure_record failure{};
    // The window starts at bit 1 but still ends at bit 8, the end of the one octet. The first
    // field uses all 7 bits, and the choice then takes its empty form with word 0 and no failure.
    const uint32_t bits = csn_top_decode<with_lh, test_failure>(result, input.data(), 1, 1, &failure, nullptr);
    EXPECT_EQ(failure.word[0], 0u);
    EXPECT_EQ(bits, 7u);
    EXPECT_EQ(static_cast<with_lh*>(result)->word, 0u);
    csn_result_release(result);
}

TEST(csn_constructs, additions_null_earlier_release_and_additions) {
    {
        run<with_additions> r(from_hex("fe"), 1);  // one bit left, 0: no string
        ASSERT_FALSE(r.failed());
        EXPECT_EQ(r.value().word, 1u);
        EXPECT_EQ(r.value().u.earlier.count, 0);
        EXPECT_EQ(r.value().u.earlier.data, nullptr);
        EXPECT_EQ(r.bits, 8u);
    }
    {
        run<with_additions> r(from_hex("fe5a"), 2);  // 0, then 9 bits of an earlier release
        ASSERT_FALSE(r.failed());
        EXPECT_EQ(r.value().word, 1u);
        // The count leaves out the selecting 0: 7 + 1 + 8 bits fill the two octets.
        ASSERT_EQ(r.value().u.earlier.count, 8);
        EXPECT_EQ(r.value().u.earlier.data[0], 0x5A);
        uint32_t bits = 0;
        EXPECT_EQ(encode(r.value(), 2, &bits), "fe5a");
    }
    {
        run<with_additions> r(from_hex("ffa0"), 2);  // 1, y = 101
        ASSERT_FALSE(r.failed());
        EXPECT_EQ(r.value().word, 2u);
        EXPECT_EQ(r.value().u.y, 5);
        EXPECT_EQ(r.bits, 11u);
    }
}

TEST(csn_constructs, a_presence_word_other_than_0_or_1_fails_after_the_completed_members) {
    optional_then_field s{0xA, 2, 1, 2};
    uint32_t bits = 0;
    encode(s, 2, &bits);
    // Only the first 4-bit field counts. The presence word 2 can't be written as one bit, and the
    // return value stops at the last completed member.
    EXPECT_EQ(bits, 4u);
    s.present = 1;
    EXPECT_EQ(encode(s, 2, &bits), "a890");  // 1010 1 0001 0010 000
    EXPECT_EQ(bits, 13u);
    s.present = 0;
    EXPECT_EQ(encode(s, 2, &bits), "a100");  // 1010 0 0010
    EXPECT_EQ(bits, 9u);
}

TEST(csn_constructs, counted_lists_by_named_values_nest) {
    // N1 = 1; group 0: N2 = 0, one cell; group 1: N2 = 2, three cells.
    // cell: index (7), diff length (3), diff of that many bits.
    std::string bits = "01" "00000" "0000001" "010" "11" "00010" "0000010" "000" "0000011" "001" "1" "0000100"
                       "011" "101";
    while (bits.size() % 8) bits += '0';
    std::vector<uint8_t> input;
    for (size_t i = 0; i < bits.size(); i += 8) input.push_back(uint8_t(std::stoul(bits.substr(i, 8), nullptr, 2)));
    // The 58 bits are filled up with zeros to 8 octets. The decoder doesn't need those 6 bits, and
    // r.bits leaves them out.
    run<removed_3g_description> r(input, uint32_t(input.size()));
    ASSERT_FALSE(r.failed());
    const removed_3g_description& d = r.value();
    ASSERT_EQ(d.group_count, 2);
    ASSERT_EQ(d.groups[0].cell_count, 1);
    ASSERT_EQ(d.groups[1].cell_count, 3);
    EXPECT_EQ(d.groups[0].cells[0].index, 1);
    EXPECT_EQ(d.groups[0].cells[0].diff_bits, 2);
    // Bit strings are stored from the top of the octet down, so the two bits 11 read back as 0xC0.
    EXPECT_EQ(d.groups[0].cells[0].diff[0], 0xC0);
    EXPECT_EQ(d.groups[1].cells[0].diff_bits, 0);
    EXPECT_EQ(d.groups[1].cells[0].diff, nullptr);
    EXPECT_EQ(d.groups[1].cells[1].diff_bits, 1);
    EXPECT_EQ(d.groups[1].cells[2].diff_bits, 3);
    EXPECT_EQ(d.groups[1].cells[2].diff[0], 0xA0);

    uint32_t n = 0;
    EXPECT_EQ(encode(r.value(), uint32_t(input.size()), &n), csn_test::to_hex(input.data(), input.size()));
    EXPECT_EQ(n, r.bits);

    // The encoder writes N1 as stored and the groups the list holds.
    r.value().group_count = 1;
    std::string one = encode(r.value(), uint32_t(input.size()), &n);
    EXPECT_EQ(one.substr(0, 2), "40");   // N1 = 1 still
    EXPECT_EQ(n, 2u + 5u + 7u + 3u + 2u);
}

TEST(csn_constructs, a_named_value_read_before_it_is_recorded_fails_the_run) {
    run<unnamed_count> r(from_hex("ff"), 1);
    EXPECT_TRUE(r.failed());
}

TEST(csn_constructs, nested_optional_parts_form_structures_of_their_own) {
    run<indirect_encoding> r(from_hex("0ade"), 2);  // 000010 1011 0 ...
    ASSERT_FALSE(r.failed());
    EXPECT_EQ(r.value().maio, 2);
    EXPECT_EQ(r.value().ma_number, 0xB);
    EXPECT_EQ(r.value().change_marks_present, 0u);
    run<indirect_encoding> full(from_hex("0aff"), 2);  // ... 1 11 1 11
    ASSERT_FALSE(full.failed());
    EXPECT_EQ(full.value().change_marks.change_mark_1, 3);
    EXPECT_EQ(full.value().change_marks.change_mark_2_present, 1u);
    EXPECT_EQ(full.value().change_marks.change_mark_2, 3);
}

TEST(csn_constructs, a_length_prefixed_sub_window_consumes_its_length_whatever_the_contents_use) {
    // length 5 octets: digit 9, odd 1, type 1, then 32 bits; then 4 bits after.
    run<mobile_identity> r(from_hex("05" "99" "01020304" "c0"), 7);
    ASSERT_FALSE(r.failed());
    EXPECT_EQ(r.value().length, 5);
    EXPECT_EQ(r.value().digit, 9);
    EXPECT_EQ(r.value().odd_even, 1);
    EXPECT_EQ(r.value().type, 1);
    ASSERT_EQ(r.value().rest_bits, 32);
    EXPECT_EQ(r.value().rest[3], 4);
    EXPECT_EQ(r.value().after, 0xC);
    EXPECT_EQ(r.bits, 8u + 40u + 4u);
    uint32_t bits = 0;
    EXPECT_EQ(encode(r.value(), 7, &bits), "059901020304c0");
    EXPECT_EQ(bits, 52u);

    // Length 8 asks for 64 bits after the length octet, but only 48 are left. A sub-window larger
    // than the window around it fails the decode.
    run<mobile_identity> too_long(from_hex("08" "99" "01020304" "c0"), 7);
    EXPECT_TRUE(too_long.failed());
}

TEST(csn_constructs, extension_length_without_known_contents) {
    run<extension_then_field> r(from_hex("17f4"), 2);  // 000101 111111 0100
    ASSERT_FALSE(r.failed());
    EXPECT_EQ(r.value().extension_length, 5);
    EXPECT_EQ(r.value().after, 4);
    EXPECT_EQ(r.bits, 16u);
    uint32_t bits = 0;
    // The value 5 is written back, and the zeros keep the 6 bits it announces, so the next field
    // stays in its place. The fill of 0xFF shows that they are really written.
    EXPECT_EQ(encode(r.value(), 2, &bits, 0xFF), "1404");  // six zero bits in place of the extension
    EXPECT_EQ(bits, 16u);
}

TEST(csn_constructs, extension_length_with_contents_decodes_in_a_sub_window) {
    // length 5: 6 bits of contents: a = 101, padding; then after = 1001.
    run<known_extension> r(from_hex("16" "a9" "00"), 3);  // 000101 101 010 1001 0...
    ASSERT_FALSE(r.failed());
    EXPECT_EQ(r.value().a, 5);
    EXPECT_EQ(r.value().after, 9);
    EXPECT_EQ(r.bits, 6u + 6u + 4u);
    uint32_t bits = 0;
    // The encoder pads the sub-window with the padding of its own positions.
    const std::string out = encode(r.value(), 3, &bits);
    EXPECT_EQ(bits, 16u);
    EXPECT_EQ(out.substr(0, 2), "16");
}

TEST(csn_constructs, repetition_to_the_end_drops_a_record_that_does_not_fit) {
    // head, then (pd 3, length 5, octets): 2 octets, 1 octet, then one that
    // announces 3 octets with only 1 left.
    run<containers> r(from_hex("aa" "22" "1111" "21" "ee" "23" "ff"), 7);
    ASSERT_FALSE(r.failed());
    EXPECT_EQ(r.value().flag, 1u);
    ASSERT_EQ(r.value().count, 2);
    EXPECT_EQ(r.value().records[0].pd, 1);
    EXPECT_EQ(r.value().records[0].octet_count, 2);
    EXPECT_EQ(r.value().records[1].octets[0], 0xEE);
    // The 8 bits of the dropped record's header are not counted: 48 of the 56 bits are consumed.
    EXPECT_EQ(r.bits, 8u + 24u + 16u);

    run<containers> empty(from_hex("aa"), 1);
    ASSERT_FALSE(empty.failed());
    EXPECT_EQ(empty.value().flag, 0u);
    EXPECT_EQ(empty.value().count, 0);
}

TEST(csn_constructs, repetition_to_the_end_stops_at_a_terminator) {
    // 0xA0 is 101 00000, a terminator whose spare bits are set. Decoding accepts them without
    // storing them, which is why the output below has 00 in their place.
    run<terminated_containers> r(from_hex("22" "1111" "a0" "2b2b"), 6);  // record, terminator, padding
    ASSERT_FALSE(r.failed());
    ASSERT_EQ(r.value().count, 1);
    EXPECT_EQ(r.value().records[0].octets[1], 0x11);
    EXPECT_EQ(r.bits, 48u);
    uint32_t bits = 0;
    EXPECT_EQ(encode(r.value(), 6, &bits, 0xFF), "221111002b2b");  // spare bits written as 0
    EXPECT_EQ(bits, 48u);

    run<terminated_containers> full(from_hex("22" "1111"), 3);  // no room for the terminator
    ASSERT_FALSE(full.failed());
    EXPECT_EQ(full.value().count, 1);
    EXPECT_EQ(full.bits, 24u);
}

TEST(csn_constructs, truncation_points) {
    run<truncated> ended(from_hex("12"), 1);
    ASSERT_FALSE(ended.failed());
    EXPECT_EQ(ended.value().flag, 0u);
    EXPECT_EQ(ended.bits, 8u);
    run<truncated> more(from_hex("1234"), 2);
    EXPECT_EQ(more.value().flag, 1u);
    EXPECT_EQ(more.value().b, 0x34);

    // The encoder writes the part whenever room is left, whatever the flag.
    truncated s{1, 0, 2};
    uint32_t bits = 0;
    EXPECT_EQ(encode(s, 2, &bits), "0102");
    EXPECT_EQ(bits, 16u);
    // The same values with a window of one octet: there is no room, so the second field is left
    // out and the encode still succeeds with 8 bits.
    EXPECT_EQ(encode(s, 1, &bits), "01");
    EXPECT_EQ(bits, 8u);
}

TEST(csn_constructs, recursive_structures_are_chains_of_blocks) {
    run<link> r(from_hex("1a78"), 2);  // 0001 1 0100 1 1110 0 0
    ASSERT_FALSE(r.failed());
    const link& first = r.value();
    EXPECT_EQ(first.a, 1);
    ASSERT_EQ(first.more, 1u);
    ASSERT_NE(first.next, nullptr);
    EXPECT_EQ(first.next->a, 4);
    ASSERT_NE(first.next->next, nullptr);
    EXPECT_EQ(first.next->next->a, 0xE);
    EXPECT_EQ(first.next->next->more, 0u);
    EXPECT_EQ(r.bits, 15u);
    uint32_t bits = 0;
    EXPECT_EQ(encode(r.value(), 2, &bits), "1a78");
    EXPECT_EQ(bits, 15u);

    // more promises a further block that isn't there. The encoder stops after the first field, and
    // the flag bit isn't counted either.
    link broken{1, 1, nullptr};
    encode(broken, 2, &bits);
    EXPECT_EQ(bits, 4u);
}

TEST(csn_constructs, choices_by_field_value) {
    {
        run<container_by_length> r(from_hex("22" "abcd"), 3);  // pd 1, length 2, two octets
        ASSERT_FALSE(r.failed());
        EXPECT_EQ(r.value().word, 0u);
        ASSERT_EQ(r.value().u.data.count, 2);
        EXPECT_EQ(r.value().u.data.data[1], 0xCD);
    }
    {
        run<container_by_length> r(from_hex("3f" "abcd"), 3);  // length 31: the rest
        ASSERT_FALSE(r.failed());
        EXPECT_EQ(r.value().word, 1u);
        EXPECT_EQ(r.value().u.rest.count, 2);
        EXPECT_EQ(r.bits, 24u);
    }
    {
        // Padding runs to the end of the window, so both octets count as consumed although they
        // hold no data.
        run<container_by_length> r(from_hex("20" "2b2b"), 3);  // length 0: padding
        ASSERT_FALSE(r.failed());
        EXPECT_EQ(r.value().word, 2u);
        EXPECT_EQ(r.bits, 24u);
    }
    container_by_length s{};
    s.pd = 1;
    s.length = 5;
    s.word = 1;  // stands for 31 only
    uint32_t bits = 0;
    encode(s, 3, &bits);
    EXPECT_EQ(bits, 3u);  // PD written, the choice failed
    s.word = 2;
    s.length = 0;
    EXPECT_EQ(encode(s, 3, &bits), "202b2b");
    EXPECT_EQ(bits, 24u);
}

TEST(csn_constructs, cell_information_sized_by_the_fdd_table) {
    run<fdd_entry> r(from_hex("17ffc0"), 3);  // 2 cells: 19 bits
    ASSERT_FALSE(r.failed());
    EXPECT_EQ(r.value().info_bits, 19);
    EXPECT_EQ(r.bits, 5u + 19u);
    run<fdd_entry> too_many(from_hex("ffffff"), 3);  // 31 cells: 0 bits
    EXPECT_EQ(too_many.value().info_bits, 0);
    EXPECT_EQ(too_many.bits, 5u);
}

TEST(csn_constructs, inline_arrays_keep_each_element_left_aligned) {
    // 9 bits of levels, then 1 + 6 + 6 bits for the three optional fields. The last 2 of the 24
    // bits belong to no element.
    run<inline_arrays> r(from_hex("a7" "a0" "80"), 3);  // 101 001 111 | 0 1 00000 1 (5 more)
    ASSERT_FALSE(r.failed());
    EXPECT_EQ(r.value().levels[0], 0xA0);
    EXPECT_EQ(r.value().levels[1], 0x20);
    EXPECT_EQ(r.value().levels[2], 0xE0);
    EXPECT_EQ(r.value().gammas[0].present, 0u);
    EXPECT_EQ(r.value().gammas[1].present, 1u);
    EXPECT_EQ(r.value().gammas[1].value, 0);
    EXPECT_EQ(r.value().gammas[2].present, 1u);
}

// The printer walks the same descriptions.
struct recording_sink : field_sink {
    std::string text;
    void begin_group(const char* name) override { text += std::string(name ? name : "") + "{"; }
    void end_group() override { text += "}"; }
    void begin_list(const char* name) override { text += std::string(name) + "["; }
    void end_list() override { text += "]"; }
    void value(const char* name, uint32_t v, uint32_t) override {
        text += std::string(name ? name : "") + "=" + std::to_string(v) + " ";
    }
    void octets(const char* name, const uint8_t*, size_t count) override {
        text += std::string(name) + ":" + std::to_string(count) + " ";
    }
};

TEST(csn_constructs, the_printer_names_every_member) {
    run<link> r(from_hex("1a78"), 2);
    recording_sink sink;
    csn_top_print<link>(r.result, sink);
    // A chain prints its flag first and then the block as a group under the same name. The last
    // block has flag 0 and opens no group, so the closing braces come together at the end.
    EXPECT_EQ(sink.text, "a=1 next=1 next{a=4 next=1 next{a=14 next=0 }}");
    run<repeated> list(from_hex("bae0"), 2);
    recording_sink list_sink;
    csn_top_print<repeated>(list.result, list_sink);
    EXPECT_EQ(list_sink.text, "items[{v=3 }{v=2 }{v=6 }]");
}

}  // namespace ksv::csn::construct_test
