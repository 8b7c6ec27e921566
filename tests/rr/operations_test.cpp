// The description operations: the worked models and the edge cases of each
// field kind, on small types of the test's own where no message shows them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "codec/rr/dcch/dcch.h"
#include "codec/rr/rlcmac_ul/rlcmac_ul.h"
#include "rr_test_support.h"

namespace ksv::rr {

// The dynamic allocation element of the Packet Uplink Assignment.
struct p0_and_pr_mode {
    uint8_t p0;
    uint8_t pr_mode;
};
template <class Op>
void describe(Op& op, p0_and_pr_mode& s) {
    op.field("P0", s.p0, 4);
    op.field("PR_MODE", s.pr_mode, 1);
}
struct dynamic_allocation {
    uint8_t usf;
    uint8_t usf_granularity;
    uint32_t p0_present;
    p0_and_pr_mode p0;
};
template <class Op>
void describe(Op& op, dynamic_allocation& s) {
    op.field("USF", s.usf, 3);
    op.field("USF_GRANULARITY", s.usf_granularity, 1);
    op.optional("P0", s.p0_present, [&](auto& o) { o.element("P0", s.p0); });
    op.length_check(11);
}

// A prefix-coded choice of mixed code widths, then one more field.
struct prefix_choice {
    uint32_t tag;
    union {
        uint8_t a;
        uint8_t b;
        uint8_t c;
    } alt;
    uint8_t next;
};
template <class Op>
void describe(Op& op, prefix_choice& s) {
    op.choice("choice", s.tag, 4, alternative(0b00, 2, "empty", [](auto&) {}),
              alternative(0b0100, 4, "a", [&](auto& o) { o.field("a", s.alt.a, 3); }),
              alternative(0b011, 3, "b", [&](auto& o) { o.field("b", s.alt.b, 2); }),
              alternative(0b10, 2, "c", [&](auto& o) { o.field("c", s.alt.c, 1); }));
    op.field("next", s.next, 4);
}

struct item {
    uint8_t value;
    uint32_t extra_present;
    uint8_t extra;
};
template <class Op>
void describe(Op& op, item& s) {
    op.field("value", s.value, 4);
    op.optional("extra", s.extra_present, [&](auto& o) { o.field("extra", s.extra, 2); });
}
struct list_holder {
    uint32_t count;
    uint32_t capacity;
    item* items;
};
template <class Op>
void describe(Op& op, list_holder& s) {
    op.continuation_list("items", s.count, s.capacity, s.items, 20, [](auto& o, item& i) { o.element(nullptr, i); });
}

struct strings {
    uint8_t count;
    uint8_t capacity;
    uint8_t* items;
    uint8_t short_count;
    uint8_t short_capacity;
    uint8_t* short_items;
};
template <class Op>
void describe(Op& op, strings& s) {
    op.counted_string("octets", s.count, s.capacity, s.items, 6, 61);
    op.counted_string("short", s.short_count, s.short_capacity, s.short_items, 4, 2, true);
}

struct flags {
    uint8_t lead;
    uint32_t plain_present;
    uint8_t plain;
    uint32_t lh_present;
    uint8_t lh;
    uint32_t inverted_present;
    uint8_t inverted;
    uint8_t lh_bit;
};
template <class Op>
void describe(Op& op, flags& s) {
    op.field("lead", s.lead, 2);
    op.optional_lh("lh", s.lh_present, [&](auto& o) { o.field("lh", s.lh, 3); });
    op.optional("plain", s.plain_present, [&](auto& o) { o.field("plain", s.plain, 3); });
    op.optional_inverted("inverted", s.inverted_present, [&](auto& o) { o.field("inverted", s.inverted, 3); });
    op.lh_bit("L/H", s.lh_bit);
}

struct octet_list {
    uint8_t count;
    uint8_t capacity;
    uint8_t* items;
};
template <class Op>
void describe(Op& op, octet_list& s) {
    op.length_list("octets", s.count, s.capacity, s.items, 5, 31, [](auto& o, uint8_t& v) { o.field(nullptr, v, 8); });
}

// A trailing L/H part behind the end-of-data guard, reached through an
// enclosing type that used 4 bits of the same budget before it.
struct guarded {
    uint8_t first;
    uint32_t tail_present;
    uint8_t tail;
};
template <class Op>
void describe(Op& op, guarded& s) {
    op.field("first", s.first, 4);
    if (op.budget_used_up()) return;
    op.optional_lh("tail", s.tail_present, [&](auto& o) { o.field("tail", s.tail, 3); });
    op.length_check(25);
}
struct guard_holder {
    uint8_t code;
    guarded part;
};
template <class Op>
void describe(Op& op, guard_holder& s) {
    op.field("code", s.code, 4);
    op.element_guarded("part", s.part, 4);
}

}  // namespace ksv::rr

namespace {

using namespace ksv;
using namespace ksv::rr;

template <class T>
struct local {
    T s;
    local() { type_codec<T>::init(&s); }
    ~local() { type_codec<T>::release(&s); }
    uint32_t decode(const std::vector<uint8_t>& in, decode_status& st, uint32_t bit = 0) {
        decode_status_init(&st);
        return type_codec<T>::decode(&s, in.data(), bit, uint32_t(in.size()), &st);
    }
    uint32_t encode(std::vector<uint8_t>& out, uint32_t bit = 0, uint8_t fill = 0) {
        out.assign(160, fill);
        return type_codec<T>::encode(out.data(), &s, bit);
    }
};

TEST(RrWorkedModel, CipheringModeCompleteEncodesHeaderAndIdentity) {
    local<ciphering_mode_complete> m;
    EXPECT_EQ(sizeof(m.s), 16u);
    m.s.header = {0, 6, 0x32};
    std::vector<uint8_t> out;
    EXPECT_EQ(m.encode(out), 16u);
    EXPECT_EQ(rr_test::to_hex(out.data(), 3), "063200");

    m.s.mobile_equipment_identity_present = 1;
    m.s.identity = {9, 4, 0, 3, {0x32, 0x24, 0x43, 0x32, 0x24, 0x43, 0x72, 0xF5}};
    EXPECT_EQ(m.encode(out), 104u);
    EXPECT_EQ(rr_test::to_hex(out.data(), 13), "063217094332244332244372f5");
}

TEST(RrWorkedModel, CipheringModeCompleteScanSkipsUnknownIes) {
    // 0x05: unknown comprehension-required TLV; 0xA1: one-octet unknown.
    const auto in = rr_test::from_hex("063205020102a117094332244332244372f5172b2b2b2b");
    local<ciphering_mode_complete> m;
    decode_status st;
    const uint32_t bits = m.decode(in, st);
    EXPECT_EQ(m.s.mobile_equipment_identity_present, 1);
    EXPECT_EQ(m.s.identity.length, 9);
    EXPECT_EQ(m.s.identity.identity_digit_1, 4);
    EXPECT_EQ(m.s.identity.type_of_identity, 3);
    EXPECT_EQ(m.s.identity.octets[7], 0xF5);
    EXPECT_EQ(st.word[8], 1u);
    EXPECT_EQ(st.word[0], 0u);
    EXPECT_EQ(bits, 16u + 88u);  // the skipped five octets are not counted

    const auto quiet = rr_test::from_hex("0632a7a1");
    local<ciphering_mode_complete> q;
    EXPECT_EQ(q.decode(quiet, st), 16u);
    EXPECT_EQ(st.word[8], 0u);
    EXPECT_EQ(q.s.mobile_equipment_identity_present, 0);
}

TEST(RrWorkedModel, DynamicAllocationAtBitSix) {
    local<dynamic_allocation> m;
    m.s.usf = 0b101;
    m.s.usf_granularity = 1;
    m.s.p0_present = 1;
    m.s.p0 = {0b1001, 1};
    std::vector<uint8_t> out;
    EXPECT_EQ(m.encode(out, 6), 10u);
    EXPECT_EQ(rr_test::bit_string(out.data(), 16), "0000001011110011");

    m.s.p0_present = 0;
    EXPECT_EQ(m.encode(out, 6), 5u);
    EXPECT_EQ(rr_test::bit_string(out.data(), 11), "00000010110");

    const std::vector<uint8_t> in = {0x02, 0xF3};
    local<dynamic_allocation> d;
    decode_status st;
    decode_status_init(&st);
    // Octet 1 lies beyond the budget: its bits read as 0 (so USF's last
    // bit and the flag are 0) and the element reports its code.
    EXPECT_EQ(type_codec<dynamic_allocation>::decode(&d.s, in.data(), 6, 1, &st), 5u);
    EXPECT_EQ(st.word[0], 2u);
    EXPECT_EQ(st.word[2], 11u);
    EXPECT_EQ(d.s.usf, 0b100);
    EXPECT_EQ(d.s.p0_present, 0u);

    decode_status earlier;
    decode_status_init(&earlier);
    decode_status_fail(&earlier, 99);
    local<dynamic_allocation> e;
    type_codec<dynamic_allocation>::decode(&e.s, in.data(), 6, 1, &earlier);
    EXPECT_EQ(earlier.word[2], 99u);  // the first failure stays

    decode_status_init(&st);
    local<dynamic_allocation> f;
    EXPECT_EQ(type_codec<dynamic_allocation>::decode(&f.s, in.data(), 6, 2, &st), 10u);
    EXPECT_EQ(st.word[0], 0u);
    EXPECT_EQ(f.s.p0.p0, 0b1001);
    EXPECT_EQ(f.s.p0.pr_mode, 1);
}

TEST(RrOperations, ChoiceTakesPrefixCodesAndKeepsUnknownCodes) {
    struct row {
        const char* bits;  // first octet
        uint32_t tag;
        uint32_t consumed;
    };
    const row rows[] = {{"00", 0, 2 + 4}, {"0100", 4, 4 + 3 + 4}, {"011", 3, 3 + 2 + 4},
                        {"10", 2, 2 + 1 + 4}, {"0101", 5, 4}, {"111", 15, 4}};
    for (const auto& r : rows) {
        std::string b = std::string(r.bits) + "1011011010110110";
        std::vector<uint8_t> in(3, 0);
        for (size_t i = 0; i < 24 && i < b.size(); ++i) in[i / 8] |= uint8_t((b[i] - '0') << (7 - i % 8));
        local<prefix_choice> m;
        decode_status st;
        EXPECT_EQ(m.decode(in, st), r.consumed) << r.bits;
        EXPECT_EQ(m.s.tag, r.tag) << r.bits;
        std::vector<uint8_t> out;
        const uint32_t n = m.encode(out);
        EXPECT_EQ(n, r.consumed) << r.bits;
        if (r.consumed != 4) { EXPECT_EQ(rr_test::bit_string(out.data(), n), b.substr(0, n)) << r.bits; }
    }
}

TEST(RrOperations, UndefinedPayloadTypeConsumesNothing) {
    // Payload type 11: the tag keeps 3, MESSAGE_TYPE is read from bit 0.
    const auto in = rr_test::from_hex("c4000000012b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b");
    local<packet_control_acknowledgement> m;
    decode_status st;
    // ... CTRL_ACK, then the 0 that says no release 5 additions follow.
    EXPECT_EQ(m.decode(in, st), 6u + 32u + 2u + 1u);
    EXPECT_EQ(m.s.header.payload_type, 3u);
    EXPECT_EQ(m.s.message_type, 0x31);
    EXPECT_EQ(st.word[0], 0u);
    std::vector<uint8_t> out;
    EXPECT_EQ(m.encode(out), 41u);
    EXPECT_EQ(rr_test::to_hex(out.data(), 5), "c400000001");
    EXPECT_EQ(out[5] >> 7, 0u);
}

TEST(RrOperations, ContinuationListGrowsByChunk) {
    // 21 items of 1 vvvv 0, then the ending 0.
    std::string b;
    for (int i = 0; i < 21; ++i) b += "1" + std::string(i % 2 ? "1010" : "0101") + "0";
    b += "0";
    std::vector<uint8_t> in((b.size() + 7) / 8, 0);
    for (size_t i = 0; i < b.size(); ++i) in[i / 8] |= uint8_t((b[i] - '0') << (7 - i % 8));
    local<list_holder> m;
    EXPECT_EQ(m.s.capacity, 20u);
    decode_status st;
    EXPECT_EQ(m.decode(in, st), uint32_t(b.size()));
    EXPECT_EQ(m.s.count, 21u);
    EXPECT_EQ(m.s.capacity, 40u);
    EXPECT_EQ(m.s.items[20].value, 0b0101);
    EXPECT_EQ(m.s.items[19].value, 0b1010);
    for (uint32_t i = 21; i < 40; ++i) { EXPECT_EQ(m.s.items[i].value, 0) << i; }
    std::vector<uint8_t> out;
    EXPECT_EQ(m.encode(out), uint32_t(b.size()));
    EXPECT_EQ(rr_test::bit_string(out.data(), uint32_t(b.size())), b);

    local<list_holder> empty;
    const std::vector<uint8_t> zero = {0x00};
    EXPECT_EQ(empty.decode(zero, st), 1u);
    EXPECT_EQ(empty.s.count, 0u);
    EXPECT_EQ(empty.s.capacity, 20u);
}

TEST(RrOperations, CountedStringsAreSizedToTheirCount) {
    struct row {
        uint32_t count;
        uint32_t capacity_after;
    };
    for (const row r : {row{0, 61}, row{5, 61}, row{61, 61}, row{62, 62}, row{63, 63}}) {
        std::string b;
        for (int i = 5; i >= 0; --i) b += char('0' + ((r.count >> i) & 1));
        for (uint32_t i = 0; i < r.count; ++i) b += "10100101";
        b += "0000";  // short string: count field 0 holds one octet
        b += "11001100";
        std::vector<uint8_t> in((b.size() + 7) / 8, 0);
        for (size_t i = 0; i < b.size(); ++i) in[i / 8] |= uint8_t((b[i] - '0') << (7 - i % 8));
        local<strings> m;
        EXPECT_EQ(m.s.capacity, 61);
        EXPECT_EQ(m.s.short_capacity, 2);
        decode_status st;
        EXPECT_EQ(m.decode(in, st), uint32_t(b.size())) << r.count;
        EXPECT_EQ(m.s.count, r.count);
        EXPECT_EQ(m.s.capacity, r.capacity_after);
        if (r.count > 0) { EXPECT_EQ(m.s.items[r.count - 1], 0xA5); }
        EXPECT_EQ(m.s.short_count, 1);
        EXPECT_EQ(m.s.short_items[0], 0xCC);
        std::vector<uint8_t> out;
        EXPECT_EQ(m.encode(out), uint32_t(b.size()));
        EXPECT_EQ(rr_test::bit_string(out.data(), uint32_t(b.size())), b);
    }
}

TEST(RrOperations, FlagsOutsideZeroAndOneWriteNothing) {
    local<flags> m;
    m.s.lead = 3;
    m.s.lh_present = 0;  // L at offset 2 is a 1
    m.s.plain_present = 2;
    m.s.inverted_present = 7;
    m.s.lh_bit = 1;  // H at offset 3 is a 1
    std::vector<uint8_t> out;
    EXPECT_EQ(m.encode(out), 2u + 1u + 0u + 0u + 1u);
    EXPECT_EQ(rr_test::bit_string(out.data(), 4), "1111");

    m.s.lh_bit = 2;  // leaves the buffer's bit, still counts it
    EXPECT_EQ(m.encode(out, 0, 0x00), 4u);
    EXPECT_EQ(rr_test::bit_string(out.data(), 4), "1110");
}

TEST(RrOperations, LhOptionalFollowsThePaddingPattern) {
    // At offset 2 a received 1 is L, a received 0 is H.
    local<flags> l;
    decode_status st;
    const std::vector<uint8_t> low = {0b00100000, 0};
    l.decode(low, st);
    EXPECT_EQ(l.s.lh_present, 0u);
    local<flags> h;
    const std::vector<uint8_t> high = {0b00010100, 0};
    h.decode(high, st);
    EXPECT_EQ(h.s.lh_present, 1u);
    EXPECT_EQ(h.s.lh, 0b101);
    EXPECT_EQ(h.s.plain_present, 0u);
    EXPECT_EQ(h.s.inverted_present, 0u);  // inverted form: 0 carries the part
}

TEST(RrOperations, FiveBitLengthListReportsOverflow) {
    struct row {
        uint32_t items;
        uint32_t written;
        bool reported;
    };
    // The length counts the octets from the one the field ends in, as the
    // decoder measures them: 31 items of 8 bits after a field ending inside
    // octet 0 are 31 octets, and decode as 31 items again.
    for (const row r : {row{0, 0, false}, row{31, 31, false}, row{32, 0, true}, row{33, 1, true}}) {
        uint8_t storage[40] = {};
        std::vector<uint8_t> out(64, 0);
        octet_list view{uint8_t(r.items), uint8_t(r.items), storage};
        for (uint32_t i = 0; i < r.items; ++i) storage[i] = uint8_t(i + 1);
        testing::internal::CaptureStdout();
        const uint32_t n = type_codec<octet_list>::encode(out.data(), &view, 0);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(n, 5 + 8 * r.items);
        EXPECT_EQ(out[0] >> 3, r.written) << r.items;
        EXPECT_EQ(!printed.empty(), r.reported) << r.items;
        if (!r.reported) {
            decode_status st;
            local<octet_list> d;
            EXPECT_EQ(d.decode(out, st), 5u + 8 * r.items);
            EXPECT_EQ(d.s.count, r.items);
        }
    }
}

TEST(RrOperations, LengthListDecodesUntilTheLengthIsUsed) {
    // Length 2 octets after the 5-bit field: items end once the pointer
    // has advanced by 2 octets.
    std::vector<uint8_t> in = {0b00010'101, 0b01010'110, 0b01100'111, 0xFF};
    local<octet_list> m;
    decode_status st;
    EXPECT_EQ(m.decode(in, st), 5u + 16u);
    EXPECT_EQ(m.s.count, 2);
    EXPECT_EQ(m.s.items[0], 0b10101010);
    EXPECT_EQ(m.s.items[1], 0b11001100);
}

TEST(RrOperations, LengthCheckWithNoBudget) {
    // Global TFI decoded with r = 0: its code, and the same bit count.
    local<global_tfi> m;
    decode_status st;
    decode_status_init(&st);
    const uint8_t in[1] = {0xFF};
    EXPECT_EQ(type_codec<global_tfi>::decode(&m.s, in, 0, 0, &st), 6u);
    EXPECT_EQ(st.word[0], 2u);
    EXPECT_EQ(st.word[2], 28u);
    EXPECT_EQ(m.s.direction, 0u);  // nothing may be read: the bits are 0
}

TEST(RrOperations, EndOfDataGuardStopsAtAnExactBudget) {
    local<guard_holder> m;
    decode_status st;
    // One octet: code and first use it exactly, no L/H bit is read.
    EXPECT_EQ(m.decode({0x1D}, st), 8u);
    EXPECT_EQ(m.s.part.tail_present, 0u);
    EXPECT_EQ(st.word[0], 0u);
    // Two octets: the L/H bit at offset 0 of the second octet is read.
    local<guard_holder> n;
    EXPECT_EQ(n.decode({0x1D, 0xA0}, st), 12u);
    EXPECT_EQ(n.s.part.tail_present, 1u);
    EXPECT_EQ(n.s.part.tail, 0b010);
}

TEST(RrOperations, ShortBudgetReadsZerosAndReportsTheType) {
    // The Ack/Nack Description lies beyond a 3-octet budget.
    const auto full = rr_test::from_hex("400a9020000000000000003010012a0800132b2b2b2b2b");
    std::vector<uint8_t> in(full.begin(), full.begin() + 3);
    local<packet_downlink_ack_nack> m;
    decode_status st;
    m.decode(in, st);
    EXPECT_EQ(st.word[0], 2u);
    EXPECT_EQ(st.word[2], 82u);
    EXPECT_EQ(m.s.downlink_tfi, 20);
    EXPECT_EQ(m.s.ack_nack.received_block_bitmap[7], 0);
}

}  // namespace

namespace ksv::rr {

// Two IEs found by scans of their own, then an L/H part, as SYSTEM
// INFORMATION TYPE 4 has them.
struct scanned_pair {
    uint8_t lead;
    uint8_t first_present;
    channel_description first;
    uint8_t second_present;
    uint32_t second;
    uint32_t tail_present;
    uint8_t tail;
};
template <class Op>
void describe(Op& op, scanned_pair& s) {
    op.field("lead", s.lead, 8);
    op.single_ie(ie_tv(0x64, 3, "first", s.first_present, [&](auto& o) { o.element(nullptr, s.first); }));
    op.single_ie(ie_tv(0x72, 4, "second", s.second_present, [&](auto& o) { o.field(nullptr, s.second, 32); }));
    op.optional_lh("tail", s.tail_present, [&](auto& o) { o.field("tail", s.tail, 3); });
}

// A Position of SI 9: a value whose width the modulus gives (modulus + 1).
struct position {
    uint8_t modulus;
    uint16_t relative_position;
    uint8_t bcch_type;
};
template <class Op>
void describe(Op& op, position& s) {
    op.field("Modulus", s.modulus, 4);
    op.field_sized("Relative position", s.relative_position, s.modulus);
    op.field("BCCH type", s.bcch_type, 1);
}

// A choice on one L/H bit, as the SI 4 Rest Octets end.
struct lh_choice {
    uint8_t lead;
    uint32_t tag;
    union {
        uint8_t low;
        uint8_t high;
    } alt;
};
template <class Op>
void describe(Op& op, lh_choice& s) {
    op.field("lead", s.lead, 2);
    op.choice_lh("choice", s.tag, [&](auto& o) { o.field("low", s.alt.low, 1); },
                 [&](auto& o) { o.field("high", s.alt.high, 3); });
}

// Items too large for any allocator: growing the list must fail cleanly.
struct huge_item {
    uint8_t octets[1u << 30];
};
template <class Op>
void describe(Op& op, huge_item& s) {
    op.field("first", s.octets[0], 8);
}
struct huge_list {
    uint32_t count;
    uint32_t capacity;
    huge_item* items;
};
template <class Op>
void describe(Op& op, huge_list& s) {
    op.continuation_list("items", s.count, s.capacity, s.items, 3, [](auto& o, huge_item& i) { o.element(nullptr, i); });
}

}  // namespace ksv::rr

// The allocation failure test needs a null result, not an abort.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "allocator_may_return_null=1";
}

namespace {

using namespace ksv;
using namespace ksv::rr;

TEST(RrOperations, SingleIeScansCostOnlyTheFoundIes) {
    // Spare padding only: each 0x2B is an unknown IE whose length does not
    // fit; both scans find nothing and the tail starts after the lead.
    local<scanned_pair> none;
    decode_status st;
    const std::vector<uint8_t> padding = {0x11, 0x2B, 0x2B, 0x2B, 0x2B};
    EXPECT_EQ(none.decode(padding, st), 8u + 1u);
    EXPECT_EQ(none.s.first_present, 0);
    EXPECT_EQ(none.s.second_present, 0);
    EXPECT_EQ(none.s.tail_present, 0u);  // 0x2B's first bit is L
    EXPECT_EQ(st.word[8], 0u);

    // Both present: the tail follows the second IE.
    local<scanned_pair> both;
    const auto in = rr_test::from_hex("116408e3697201020304d0");
    EXPECT_EQ(both.decode(in, st), 8u + 32u + 40u + 4u);
    EXPECT_EQ(both.s.first_present, 1);
    EXPECT_EQ(both.s.first.tn, 0);
    EXPECT_EQ(both.s.first.tsc, 7);
    EXPECT_EQ(both.s.second, 0x01020304u);
    EXPECT_EQ(both.s.tail_present, 1u);
    EXPECT_EQ(both.s.tail, 0b101);
    std::vector<uint8_t> out;
    EXPECT_EQ(both.encode(out), 84u);
    EXPECT_EQ(rr_test::bit_string(out.data(), 84), rr_test::bit_string(in.data(), 84));

    // An unknown comprehension-required IE in front of the second one.
    local<scanned_pair> unknown;
    const auto odd = rr_test::from_hex("11020100720a0b0c0d");
    unknown.decode(odd, st);
    EXPECT_EQ(st.word[8], 1u);
    EXPECT_EQ(unknown.s.second_present, 1);
    EXPECT_EQ(unknown.s.second, 0x0a0b0c0du);
}

TEST(RrOperations, ChoiceOnOneLhBit) {
    // At offset 2 the bit 1 is L (tag 0), the bit 0 is H (tag 1).
    struct row {
        uint8_t octet;
        uint32_t tag;
        uint32_t bits;
        uint8_t value;
    };
    for (const row r : {row{0b00110000, 0, 4, 1}, row{0b00010100, 1, 6, 0b101}}) {
        local<lh_choice> m;
        decode_status st;
        EXPECT_EQ(m.decode({r.octet}, st), r.bits);
        EXPECT_EQ(m.s.tag, r.tag);
        EXPECT_EQ(r.tag == 0 ? m.s.alt.low : m.s.alt.high, r.value);
        std::vector<uint8_t> out;
        EXPECT_EQ(m.encode(out), r.bits);
        EXPECT_EQ(rr_test::bit_string(out.data(), r.bits), rr_test::bit_string(&r.octet, r.bits));
    }
    local<lh_choice> other;
    other.s.tag = 2;
    std::vector<uint8_t> out;
    EXPECT_EQ(other.encode(out), 2u);
}

TEST(RrOperations, WidthFromAnEarlierField) {
    struct row {
        uint8_t modulus;
        uint16_t value;
    };
    for (const row r : {row{0, 1}, row{3, 0b1011}, row{15, 0xBEEF}}) {
        local<position> m;
        m.s.modulus = r.modulus;
        m.s.relative_position = r.value;
        m.s.bcch_type = 1;
        std::vector<uint8_t> out;
        const uint32_t n = m.encode(out, 3);
        EXPECT_EQ(n, 4u + r.modulus + 1 + 1);
        local<position> d;
        decode_status st;
        decode_status_init(&st);
        EXPECT_EQ(type_codec<position>::decode(&d.s, out.data(), 3, uint32_t(out.size()), &st), n);
        EXPECT_EQ(d.s.modulus, r.modulus);
        EXPECT_EQ(d.s.relative_position, r.value);
        EXPECT_EQ(d.s.bcch_type, 1);
    }
}

TEST(RrOperations, FailedGrowthIsReportedAndLeavesNothingBehind) {
    local<huge_list> m;
    EXPECT_EQ(m.s.capacity, 0u);  // the initial chunk could not be had either
    EXPECT_EQ(m.s.items, nullptr);
    decode_status st;
    m.decode({0xC0}, st);
    EXPECT_EQ(st.word[0], 2u);
    EXPECT_EQ(st.word[2], allocation_failure_code);
    EXPECT_EQ(m.s.count, 0u);
    EXPECT_EQ(m.s.items, nullptr);
}

}  // namespace

// A structure built by a host may claim more items than its array holds:
// the encoder writes what the array holds, and a bounded encode never
// writes past its octets.
TEST(RrOperations, EncodersStayInsideTheirArraysAndOutput) {
    const ksv::rr::rr_codec* codec = ksv::rr::find_codec(18045);  // ADDITIONAL ASSIGNMENT
    ASSERT_NE(codec, nullptr);
    std::vector<uint8_t> block(codec->size, 0);
    codec->init(block.data());
    auto& s = *reinterpret_cast<ksv::rr::additional_assignment*>(block.data());
    s.header.protocol_discriminator = 6;
    s.header.message_type = 0x3B;
    s.mobile_allocation_present = 1;
    ASSERT_NE(s.mobile_allocation_items, nullptr);
    const uint32_t held = s.mobile_allocation_capacity;
    for (uint32_t i = 0; i < held; ++i) s.mobile_allocation_items[i] = uint8_t(0x10 + i);
    s.mobile_allocation_count = 200;  // more than the array holds

    // Header (2), channel description (3), IEI, length, the held octets.
    const uint32_t expected_octets = 2 + 3 + 2 + held;
    std::vector<uint8_t> out(256, 0xEE);
    EXPECT_EQ(codec->encode(out.data(), block.data(), 0), 8 * expected_octets);
    EXPECT_EQ(out[6], held) << "the length octet says what was written";
    EXPECT_EQ(out[6 + held], 0x10 + held - 1);
    for (size_t i = expected_octets; i < out.size(); ++i) ASSERT_EQ(out[i], 0xEE) << i;

    for (uint32_t room : {expected_octets, expected_octets + 5}) {
        std::fill(out.begin(), out.end(), 0xEE);
        EXPECT_EQ(codec->encode_within(out.data(), block.data(), 0, room), 8 * expected_octets);
    }
    for (uint32_t room : {0u, 1u, expected_octets - 1}) {
        std::fill(out.begin(), out.end(), 0xEE);
        EXPECT_EQ(codec->encode_within(out.data(), block.data(), 0, room), 0u) << room;
        for (size_t i = room; i < out.size(); ++i) ASSERT_EQ(out[i], 0xEE) << room << " " << i;
    }
    codec->release(block.data());
}

namespace ksv::rr {
namespace {

// A bit string sized by an earlier field, then a part of a bit length or
// of the rest of the message, whose bit string takes what is left of it.
struct rest_part {
    uint8_t head;
    uint8_t count;
    uint8_t capacity;
    uint8_t* bits;
};

template <class Op>
void describe(Op& op, rest_part& s) {
    op.field("head", s.head, 3);
    op.bits_to_end("rest", s.count, s.capacity, s.bits, 4);
}

struct bit_strings {
    uint8_t length;
    uint8_t sized_count;
    uint8_t sized_capacity;
    uint8_t* sized_bits;
    uint32_t with_length;
    uint8_t part_length;
    rest_part part;
    uint8_t after;
};

template <class Op>
void describe(Op& op, bit_strings& s) {
    op.field("length", s.length, 3);
    op.bits_sized("sized", s.sized_count, s.sized_capacity, s.sized_bits, s.length, 1, 2);
    op.bit_length_or_rest("part", s.with_length, s.part_length, 6, [&](auto& o) { o.element(nullptr, s.part); });
    op.field("after", s.after, 4);
}

std::vector<uint8_t> octets_of(const std::string& bits) {
    std::vector<uint8_t> in((bits.size() + 7) / 8, 0);
    for (size_t i = 0; i < bits.size(); ++i) in[i / 8] |= uint8_t((bits[i] - '0') << (7 - i % 8));
    return in;
}

std::string bits_of(const uint8_t* items, uint32_t n) {
    std::string s;
    for (uint32_t i = 0; i < n; ++i) s += char('0' + items[i]);
    return s;
}

TEST(RrOperations, BitStringsBySizeByLengthAndToTheEnd) {
    struct bit_case {
        const char* what;
        std::string in;  // the message's bits
        std::string sized, rest;
        uint32_t with_length, head, after, bits_read;
        bool encodes_back;  // the same bits for the bits read
    };
    const bit_case cases[] = {
        // length 2: three sized bits; a part of 8 bits: 3 of head, 5 of rest.
        {"a part of its length", "010" "101" "1" "001000" "110" "10011" "1010", "101", "10011", 1, 6, 10, 25, true},
        // A part shorter than its head: the head's last bit reads 0, the
        // rest has no bit, and the next field starts where the length ends.
        {"a length shorter than the part", "000" "1" "1" "000010" "11" "0110", "1", "", 1, 6, 6, 17, false},
        // The rest of the message: every bit after the head, to the end of
        // the budget (three octets, the last two bits 0); the field after it
        // is past the end.
        {"the rest of the message", "001" "01" "0" "111" "1010101010101", "01", "101010101010100", 0, 7, 0, 28, false},
        // A sized string longer than the budget: only the five bits there
        // are held, and what follows is read where the length ends (past
        // the budget, as 0).
        {"a sized string beyond the budget", "111" "10100", "10100", "", 0, 0, 0, 19, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto in = octets_of(c.in);
        local<bit_strings> m;
        decode_status st;
        EXPECT_EQ(m.decode(in, st), c.bits_read);
        EXPECT_EQ(bits_of(m.s.sized_bits, m.s.sized_count), c.sized);
        EXPECT_EQ(m.s.with_length, c.with_length);
        EXPECT_EQ(m.s.part.head, c.head);
        EXPECT_EQ(bits_of(m.s.part.bits, m.s.part.count), c.rest);
        EXPECT_EQ(m.s.after, c.after);
        std::vector<uint8_t> out;
        const uint32_t n = m.encode(out);
        if (c.encodes_back) {
            EXPECT_EQ(n, c.bits_read);
            EXPECT_EQ(rr_test::bit_string(out.data(), n), c.in);
        }
    }
}

// The encoder keeps the wire form whatever the arrays hold: a sized string
// with fewer bits than its length says is completed with 0 bits, and a part
// longer than its length field is cut where the length ends.
TEST(RrOperations, BitStringsEncodeToTheirLengthFields) {
    local<bit_strings> m;
    decode_status st;
    ASSERT_EQ(m.decode(octets_of("011" "1010" "1" "000100" "010" "1" "0011"), st), 22u);
    ASSERT_EQ(m.s.sized_count, 4);
    m.s.sized_count = 2;  // fewer than length + 1
    m.s.part_length = 2;  // shorter than the part's head and rest
    m.s.after = 9;
    std::vector<uint8_t> out;
    const uint32_t n = m.encode(out);
    EXPECT_EQ(n, 3u + 4 + 1 + 6 + 2 + 4);
    EXPECT_EQ(rr_test::bit_string(out.data(), n), "011" "1000" "1" "000010" "01" "1001");
}

}  // namespace
}  // namespace ksv::rr
