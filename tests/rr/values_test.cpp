// Values real traffic carries that the radio resource family used to get
// wrong, each with the message that shows it: elements the layout has no
// member for, L/H bits, presence bits, counts that run past the block, and
// bits of later releases than a layout holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "codec/bits/field_trace.h"
#include "codec/rr/describe/held_aside.h"
#include "api/dispatch.h"
#include "rr_test_support.h"

namespace {

using rr_test::decoded;
using rr_test::from_hex;
using rr_test::to_hex;

// A PAGING REQUEST TYPE 1 with Mobile Identity 2 inside its L2 pseudo length
// (16): TMSI 0x11223344, then 17 05 f4 55667788, then P1 Rest Octets of spare
// padding. tshark reads it so.
const char* const paging_1_with_identity_2 = "4106210005f4112233441705f4556677882b2b2b2b2b2b";
// PAGING REQUEST TYPE 1 whose P1 Rest Octets carry Group Call information
// (Group Call Reference 0x123456789, no Group Channel Description) and then
// Packet Page Indication 1 H, 2 L; tshark reads it so.
const char* const paging_1_with_group_call = "2506210005f41122334431234567896b2b2b2b2b2b2b2b";
// PAGING REQUEST TYPE 2 with Mobile Identity 3 (IEI 0x17), pycrate's test.
const char* const paging_2_with_identity_3 = "490622a0c9585d282cf7eb861705f4df78a200cc8b2b2b";
// SI 6 whose rest octets carry PCH and NCH info with a call priority of 3.
const char* const si6_with_call_priority = "2d061e87e902f810031097ffeb2b2b2b2b2b2b";
// CHANNEL RELEASE with a BA Range that claims 158 ranges in a block that
// holds the bits of 6.
const char* const release_claiming_158_ranges = "060d0073149e2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b";

struct value_row {
    uint16_t id;
    const char* hex;
    uint32_t budget;
    const char* path;
    uint32_t expected;
    const char* what;  // what the message holds there
};

// Each row a value that the message holds and that tshark shows alike
// (tests/rr/tshark_test.cpp compares the same messages field by field).
const value_row values[] = {
    {18063, paging_1_with_identity_2, 23, "P1 Rest Octets/Priority 2/present", 0,
     "spare padding after Mobile Identity 2: no priority (it was read from 0x17 as Priority 2: 5)"},
    {18063, paging_1_with_identity_2, 23, "P1 Rest Octets/NLN(PCH)/present", 0, "spare padding"},
    {18063, paging_1_with_identity_2, 23, "P1 Rest Octets/Packet Page Indication 1", 0, "L"},
    {18063, paging_1_with_identity_2, 23, "Mobile Identity 1/length", 5, "the first identity stays as it was"},
    {18063, paging_1_with_group_call, 23, "P1 Rest Octets/Packet Page Indication 1", 1,
     "H after the 36-bit Group Call Reference (it was read 33 bits early)"},
    {18063, paging_1_with_group_call, 23, "P1 Rest Octets/Packet Page Indication 2", 0, "L"},
    {18064, paging_2_with_identity_3, 23, "P2 Rest Octets/CN3/present", 1, "H"},
    {18064, paging_2_with_identity_3, 23, "P2 Rest Octets/CN3/CN3", 2, "TCH/F"},
    {18064, paging_2_with_identity_3, 23, "P2 Rest Octets/Priority 2/present", 1, "H"},
    {18064, paging_2_with_identity_3, 23, "P2 Rest Octets/Priority 2/Priority 2", 1, "call priority level 4"},
    {18064, paging_2_with_identity_3, 23, "P2 Rest Octets/Packet Page Indication 3", 1, "for GPRS"},
    {18073, "31061c62f22404d25d40e504002b2b2b2b2b2b2b2b2b2b", 23,
     "SI 4 Rest Octets/SI 4 rest octets second part/L/Break indicator", 0,
     "L at bit offset 4, where the octet has 1 (it was read as 1)"},
    {18073, "31061c02f810031085407900008000572b2b2b2b2b2b2b", 23,
     "SI 4 Rest Octets/SI 4 rest octets second part/L/Break indicator", 0, "L at bit offset 7 (read as 1)"},
    {18077, si6_with_call_priority, 19, "SI 6 Rest Octets/PCH and NCH info/present", 1, "H"},
    {18077, si6_with_call_priority, 19, "SI 6 Rest Octets/PCH and NCH info/Paging channel restructuring", 1, ""},
    {18077, si6_with_call_priority, 19, "SI 6 Rest Octets/PCH and NCH info/NLN(SACCH)", 2, ""},
    {18077, si6_with_call_priority, 19, "SI 6 Rest Octets/PCH and NCH info/Call priority", 3,
     "behind its presence bit (it was read as 5)"},
    {18077, si6_with_call_priority, 19, "SI 6 Rest Octets/PCH and NCH info/NLN status(SACCH)", 0, "(read as 1)"},
    {18077, si6_with_call_priority, 19, "SI 6 Rest Octets/VBS/VGCS options/present", 0, "L"},
    {18060, release_claiming_158_ranges, 23, "BA range/Ranges#items", 6,
     "the ranges whose bits the block has (158 were made up of zeros)"},
    // A BA Range of 6 octets that claims 9 ranges, then the UTRAN frequency
    // list: the ranges end with the element, the next element is found.
    {18060, "060d00730609aaaaaaaaaa76112233", 15, "BA range/Ranges#items", 2,
     "the ranges inside the element (9 were read, into the next element and past the message)"},
    {18060, "060d00730609aaaaaaaaaa76112233", 15, "UTRAN frequency list", 0x112233, ""},
    {18047, "2d0639030ce369251234050a812326abcd07002b2b2b2b", 23, "IAX Rest Octets#count", 3,
     "a count octet of 43 with 3 octets after it in the block"},
};

TEST(RrValues, RealTrafficDecodesToWhatItCarries) {
    for (const value_row& r : values) {
        SCOPED_TRACE(std::string(r.hex) + " " + r.path + ": " + r.what);
        const auto octets = from_hex(r.hex);
        decoded d(r.id, octets.data(), r.budget);
        ASSERT_NE(d.codec(), nullptr);
        EXPECT_NE(d.status.word[0], 2u);
        const auto v = d.values();
        const auto it = v.find(r.path);
        ASSERT_NE(it, v.end()) << d.print();
        EXPECT_EQ(it->second, r.expected) << d.print();
    }
}

// A decode with a field trace: what the decoders took without holding it.
struct traced_decode {
    ksv::field_positions trace;
    std::unique_ptr<decoded> d;
    traced_decode(uint16_t id, const std::vector<uint8_t>& octets, uint32_t budget) {
        trace.message(octets.data(), octets.size());
        ksv::field_trace_scope scope(&trace);
        d = std::make_unique<decoded>(id, octets.data(), budget);
    }
    // The structure encoded with the bits it does not hold handed back.
    std::vector<uint8_t> encoded(uint32_t octets, uint32_t* bits) const {
        ksv::rr::bits_aside aside;
        for (const auto& u : trace.not_held()) aside.add(u.name, u.width_bits, u.bits);
        ksv::rr::bits_aside_scope scope(&aside);
        std::vector<uint8_t> out(octets, 0x2B);
        *bits = d->codec()->encode_within(out.data(), d->structure(), 0, octets);
        return out;
    }
};

struct not_held_row {
    uint16_t id;
    const char* hex;
    uint32_t budget;
    const char* name;
    uint32_t bit_offset;
    uint32_t width_bits;
    const char* bits;  // hex, the last octet's low bits 0
};

const not_held_row not_held[] = {
    {18063, paging_1_with_identity_2, 23, "Mobile Identity 2", 80, 56, "1705f455667788"},
    {18064, paging_2_with_identity_3, 23, "Mobile Identity 3", 96, 56, "1705f4df78a200"},
    // The Group Call Reference after its first 3 bits, and the 0 of an
    // absent Group Channel Description.
    {18063, paging_1_with_group_call, 23, "Group Call information, further bits", 87, 34, "91a2b3c480"},
    // SI 3 Rest Octets: 3G Early Classmark Sending Restriction and later.
    {18072, "49061b000062f22404d2490301275d40e50400392b2b2b", 23, "not decoded", 158, 1, "00"},
    {18072, "49061bfae102f8100310c8021e1785407900008000029b", 23, "not decoded", 177, 3, "20"},
    {18072, "49061b761762f2200141c8010a156544b800004e072b2b", 23, "not decoded", 164, 2, "40"},
    // SI 13: two bits of the GPRS Cell Options extension of length 15 past
    // its Rel-4 fields, then SI_STATUS_IND and on after the SGSNR.
    {18081, "01060080005847eb4a93f51a298a16ab2b2b2b2b2b2b2b", 23, "not decoded", 93, 2, "40"},
    {18081, "01060080005847eb4a93f51a298a16ab2b2b2b2b2b2b2b", 23, "not decoded", 119, 2, "40"},
};

TEST(RrValues, WhatTheLayoutDoesNotHoldIsToldWithItsPosition) {
    for (const not_held_row& r : not_held) {
        SCOPED_TRACE(std::string(r.hex) + " " + r.name + " at " + std::to_string(r.bit_offset));
        const auto octets = from_hex(r.hex);
        traced_decode t(r.id, octets, r.budget);
        bool found = false;
        for (const auto& u : t.trace.not_held()) {
            if (u.bit_offset != r.bit_offset) continue;
            found = true;
            EXPECT_STREQ(u.name, r.name);
            EXPECT_EQ(u.width_bits, r.width_bits);
            EXPECT_EQ(to_hex(u.bits.data(), u.bits.size()), r.bits);
        }
        EXPECT_TRUE(found);
    }
}

// With what it does not hold handed back, the structure encodes to the
// message again; without, to a message of what it holds (a part it has no
// members for in its shortest form, zeros), which decodes to the same
// fields.
TEST(RrValues, BitsNotHeldComeBackWhereTheyWereTaken) {
    for (const not_held_row& r : not_held) {
        SCOPED_TRACE(r.hex);
        const auto octets = from_hex(r.hex);
        traced_decode t(r.id, octets, r.budget);
        uint32_t bits = 0;
        const auto again = t.encoded(r.budget, &bits);
        ASSERT_GT(bits, 0u);
        EXPECT_EQ(to_hex(again.data(), again.size()), r.hex);
        std::vector<uint8_t> bare(r.budget, 0x2B);
        const uint32_t bare_bits = t.d->codec()->encode_within(bare.data(), t.d->structure(), 0, r.budget);
        // Bits inside a part whose length its sender gives take no room of
        // their own: the part is that long either way.
        uint32_t held_aside = 0;
        for (const auto& u : t.trace.not_held()) held_aside += u.width_bits;
        if (r.id != 18063 || std::string(r.name) != "Group Call information, further bits") {
            EXPECT_LE(bare_bits, bits);
            EXPECT_GE(bare_bits + held_aside, bits);
        }
        decoded from_bare(r.id, bare.data(), r.budget);
        EXPECT_EQ(from_bare.print(), t.d->print());
    }
}

// Random blocks: what a decode says it took without holding lies inside
// the block, and the structure with it handed back encodes inside the
// block again.
TEST(RrValues, BitsNotHeldStayInsideRandomBlocks) {
    uint32_t state = 0x2545F491u;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    struct kind {
        uint16_t id;
        uint8_t first, type;  // the L2 pseudo length octet (0: any) and the message type
    };
    const kind kinds[] = {{18063, 0, 0x21}, {18064, 0, 0x22}, {18065, 0, 0x24}, {18072, 0x49, 0x1b},
                          {18073, 0x31, 0x1c}, {18077, 0x2d, 0x1e}, {18081, 0x01, 0x00}, {18046, 0x2d, 0x3f}};
    uint32_t records = 0;
    for (const kind& k : kinds) {
        for (int n = 0; n < 300; ++n) {
            std::vector<uint8_t> block(23);
            for (auto& o : block) o = uint8_t(next());
            block[0] = k.first != 0 ? k.first : uint8_t((next() % 23) << 2 | 1);
            block[1] = 0x06;
            block[2] = k.type;
            if (n % 3 == 0 && (k.id == 18063 || k.id == 18064)) block[k.id == 18063 ? 10 : 12] = 0x17;
            traced_decode t(k.id, block, 23);
            for (const auto& u : t.trace.not_held()) {
                ++records;
                EXPECT_LE(u.bit_offset + u.width_bits, 23u * 8) << to_hex(block.data(), block.size());
                EXPECT_EQ(u.bits.size(), (u.width_bits + 7) / 8);
            }
            uint32_t bits = 0;
            t.encoded(23, &bits);
            if (t.d->bits <= 23 * 8 && t.d->status.word[0] != 2) {
                EXPECT_GT(bits, 0u) << to_hex(block.data(), block.size());
            }
        }
    }
    EXPECT_GT(records, 100u);
}

// An element that claims more than the pseudo length leaves is taken up to
// there; an identity after the pseudo length is rest octets, not an element.
TEST(RrValues, IdentityNotHeldStaysInsideThePseudoLength) {
    struct row {
        const char* hex;
        uint32_t taken_bits;  // of Mobile Identity 2
        uint32_t bits;        // the decode's
    };
    const row rows[] = {
        // Length 9 where the pseudo length (16) leaves 7 octets: 7 taken.
        {"4106210005f4112233441709f4556677882b2b2b2b2b2b", 56, 80 + 56 + 6},
        // Pseudo length 9 ends with Mobile Identity 1: the 0x17 after it is
        // the first octet of the P1 Rest Octets (Priority 2 present: 9 bits).
        {"2506210005f4112233441705f4556677882b2b2b2b2b2b", 0, 80 + 9},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.hex);
        const auto octets = from_hex(r.hex);
        traced_decode t(18063, octets, 23);
        uint32_t taken = 0;
        for (const auto& u : t.trace.not_held())
            if (std::string(u.name) == "Mobile Identity 2") taken += u.width_bits;
        EXPECT_EQ(taken, r.taken_bits);
        EXPECT_EQ(t.d->bits, r.bits);
    }
}

// A count that runs past the block is bounded by the bits present: the
// structure holds what the block has, and packing it writes no more than a
// block, capacity 0 or not.
TEST(RrValues, CountsPastTheBlockAreBoundedByItsBits) {
    const auto block = from_hex(release_claiming_158_ranges);
    void* s = nullptr;
    ASSERT_EQ(ksv::api::struct_unpack(18060, block.data(), 23, &s), 1);
    std::vector<uint8_t> out(512, 0);
    uint32_t bits = 0;
    EXPECT_EQ(ksv::api::struct_pack(18060, s, out.data(), 0, &bits), 1);
    EXPECT_LE(bits, 23u * 8);
    EXPECT_EQ(bits, 6u * 8 + 6 * 20);  // header, cause, IEI, length, count; 6 ranges
    // The ranges are the block's own bits, spare padding here.
    decoded d(18060, block.data(), 23);
    const auto v = d.values();
    EXPECT_EQ(v.at("BA range/Ranges/[0]/RANGE_LOWER"), 0x0ACu);
    EXPECT_EQ(v.at("BA range/Ranges/[5]/RANGE_HIGHER"), 0x32Bu);
    EXPECT_EQ(ksv::api::struct_dealloc(18060, s, 1), 1);
}

}  // namespace
