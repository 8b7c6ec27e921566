// Bit positions of decoded fields: every field the JSON gives "bits" holds
// exactly the message's bits there, in every family, on real messages; the
// position record follows structures that move; --bits in the text.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "codec/bits/bits.h"
#include "codec/bits/field_trace.h"
#include "tests/support/ksvdump_run.h"
#include "tests/support/message_corpus.h"
#include "tools/ksvdump/output.h"
#include "tools/ksvdump/render.h"
#include "tools/ksvdump/route.h"

namespace {

using json = nlohmann::ordered_json;

using ksv::test_support::corpus_row;
using ksv::test_support::message_of;

// `width` (at most 32) bits of the message from bit `offset` on.
uint32_t message_bits(const std::vector<uint8_t>& m, uint32_t offset, uint32_t width) {
    return ksv::bits_get_within(m.data(), offset, width, m.size());
}

std::vector<uint8_t> octets_of(const std::string& hex) { return ksvdump::parse_hex(hex); }

struct tally {
    uint32_t positioned = 0;
    uint32_t leaves = 0;
};

// Checks every leaf with "bits" below `j` against the message; `path` for
// the failure messages.
void check_leaves(const json& j, const std::vector<uint8_t>& message, const std::string& path, tally& t) {
    const json& leaf = ksvdump::json_leaf(j);
    if (&leaf == &j && j.is_structured()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            check_leaves(*it, message, path + "/" + (j.is_object() ? it.key() : "[]"), t);
        return;
    }
    ++t.leaves;
    if (&leaf == &j || !j.contains("bits")) return;  // not from the message
    ++t.positioned;
    const json& bits = j.at("bits");
    ASSERT_TRUE(bits.is_array() && bits.size() == 2) << path;
    const uint32_t offset = bits[0].get<uint32_t>(), width = bits[1].get<uint32_t>();
    ASSERT_LE(uint64_t(offset) + width, 8 * uint64_t(message.size())) << path << " lies beyond the message";
    if (leaf.is_string()) {
        // Octets: those of the message there; a bit string keeps its bits
        // from the first on, the rest of its last octet clear.
        const std::vector<uint8_t> kept = octets_of(leaf.get<std::string>());
        ASSERT_EQ(8 * uint64_t(kept.size()), (uint64_t(width) + 7) / 8 * 8) << path;
        for (uint32_t i = 0; i < kept.size(); ++i) {
            const uint32_t n = width - 8 * i < 8 ? width - 8 * i : 8;
            EXPECT_EQ(kept[i] >> (8 - n), message_bits(message, offset + 8 * i, n)) << path << " octet " << i;
        }
        return;
    }
    ASSERT_TRUE(leaf.is_number_unsigned()) << path;
    ASSERT_LE(width, 32u) << path;
    const uint32_t v = leaf.get<uint32_t>();
    const uint32_t raw = message_bits(message, offset, width);
    if (v == raw) return;
    // The stored values that are a reading of their bits:
    // - an L/H bit (rest octets) is 1 for H: the bit differs from the
    //   0x2B padding pattern at its place;
    const bool lh = width == 1 && v == (raw ^ ksv::padding_bit(offset % 8));
    // - a BER INTEGER of the enumerated kind is sign-extended to 32 bits;
    const bool sign_extended = width < 32 && (raw >> (width - 1)) == 1 && v == (raw | ~ksv::bit_mask(width));
    // - a BER BOOLEAN keeps its last content octet.
    const bool last_octet = width > 8 && width % 8 == 0 && v == (raw & 0xFF);
    EXPECT_TRUE(lh || sign_extended || last_octet)
        << path << ": " << v << " but the message has " << raw << " at [" << offset << "+" << width << "]";
}

TEST(FieldPositions, EveryPositionedFieldHoldsTheMessageBitsThere) {
    const std::vector<corpus_row> rows = ksv::test_support::read_rows("positions_corpus.tsv");
    ASSERT_FALSE(rows.empty());
    std::map<std::string, tally> by_family;
    for (const corpus_row& r : rows) {
        SCOPED_TRACE(r.family + " " + r.direction + " " + r.name);
        const ksvdump::decoded d = ksvdump::decode(message_of(r), true);
        if (!d.ok() || d.structure == nullptr || d.id == 65535) continue;  // malformed rows, families without decoder
        ASSERT_NE(d.positions, nullptr);
        const ksvdump::rendered out = ksvdump::render(d.id, d.structure, nullptr, true, true, d.positions.get());
        if (!out.printed) continue;
        tally t;
        check_leaves(out.json["fields"], r.octets, "", t);
        // The header of every message comes from the message.
        EXPECT_GT(t.positioned, 0u) << "no field has a position";
        by_family[r.family].positioned += t.positioned;
        by_family[r.family].leaves += t.leaves;
    }
    for (const char* family : {"ccch", "bcch", "dcch_dl", "dcch_ul", "sacch_dl", "sacch_ul", "rlcmac_dl",
                               "rlcmac_ul", "nas_cc", "nas_mm", "nas_gmm", "nas_sm", "sms_cp", "ss_facility"})
        EXPECT_GT(by_family[family].positioned, 0u) << family << " has no decoded field with a position";
}

// Where a family's top-level fields came from, as its decoders tell it: a
// radio resource message read from the second octet of a buffer counts
// from the message's first bit.
TEST(FieldPositions, CountFromTheMessageAndOnlyInsideIt) {
    const uint8_t buffer[6] = {0x2B, 0x06, 0x29, 0x00, 0x2B, 0x2B};
    uint32_t first = 0, second = 0, beyond = 0;
    ksv::field_positions p;
    p.message(buffer + 1, 3);
    p.field(&first, buffer, 8, 4);    // the message's first half octet
    p.field(&second, buffer + 2, 3, 9);  // bits 11 to 19 of the message
    p.field(&beyond, buffer + 3, 4, 8);  // reaches into the octets behind the message
    ASSERT_TRUE(p.find(&first));
    EXPECT_EQ(p.find(&first)->bit_offset, 0u);
    EXPECT_EQ(p.find(&first)->width_bits, 4u);
    ASSERT_TRUE(p.find(&second));
    EXPECT_EQ(p.find(&second)->bit_offset, 11u);
    EXPECT_EQ(p.find(&second)->width_bits, 9u);
    EXPECT_FALSE(p.find(&beyond));
    uint32_t before_message = 0;
    p.field(&before_message, buffer, 0, 8);  // the octet a caller put in front
    EXPECT_FALSE(p.find(&before_message));
    EXPECT_FALSE(p.find(&p));  // nothing stored there
}

// Decoders move structures after storing into them (a block of the
// byte-code arena grows, a list is reallocated, a dispatcher copies a
// result) and read copies of the message (padded to a radio block): the
// positions follow.
TEST(FieldPositions, FollowMovedStructuresAndCopiedInput) {
    const uint8_t message[4] = {0x12, 0x34, 0x56, 0x78};
    ksv::field_positions p;
    p.message(message, sizeof message);
    uint8_t old_block[8] = {}, new_block[8] = {};
    p.field(old_block + 2, message, 8, 8);
    p.field(old_block + 6, message, 16, 16);
    p.moved(old_block, 4, new_block);  // only the first four bytes moved
    EXPECT_FALSE(p.find(old_block + 2));
    ASSERT_TRUE(p.find(new_block + 2));
    EXPECT_EQ(p.find(new_block + 2)->bit_offset, 8u);
    ASSERT_TRUE(p.find(old_block + 6));
    EXPECT_EQ(p.find(old_block + 6)->bit_offset, 16u);

    // An overlapping move up (the arena's blocks behind a grown one).
    uint8_t arena[16] = {};
    p.field(arena + 0, message, 0, 8);
    p.field(arena + 4, message, 8, 8);
    p.moved(arena, 8, arena + 4);
    ASSERT_TRUE(p.find(arena + 4));
    EXPECT_EQ(p.find(arena + 4)->bit_offset, 0u);
    ASSERT_TRUE(p.find(arena + 8));
    EXPECT_EQ(p.find(arena + 8)->bit_offset, 8u);
    EXPECT_FALSE(p.find(arena + 0));

    // A copy of a copy of the message's last three octets.
    uint8_t copy[3], copy_of_copy[3];
    p.input_copied(message + 1, 3, copy);
    p.input_copied(copy, 3, copy_of_copy);
    uint16_t stored = 0;
    p.field(&stored, copy_of_copy, 4, 12);
    ASSERT_TRUE(p.find(&stored));
    EXPECT_EQ(p.find(&stored)->bit_offset, 12u);
    EXPECT_EQ(p.find(&stored)->width_bits, 12u);
}

bool has_line_starting(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0 || text.find("\n" + start) != std::string::npos;
}

// decode --bits: each field's line starts with [offset+width] in bits, a
// group's with the span of its fields, a line not from the message with
// blanks; without --bits nothing changes.
TEST(FieldPositions, TextShowsThemWithBits) {
    const std::string block = "2d063f030ce36925000000002b2b2b2b2b2b2b2b2b2b2b";  // IMMEDIATE ASSIGNMENT
    const ksv::test_support::run_result r = ksv::test_support::ksvdump("decode --bits " + block);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    for (const char* line : {"[0+6]       L2 Pseudo Length: 11 (0x0B)", "[16+8]      Message Type: 63 (0x3F)",
                             "[32+24]     Packet Channel Description:", "[46+10]               ARFCN: 873 (0x369)",
                             "[56+24]     Request Reference:", "[64+5]        T1': 0 (0x00)",
                             "            Mobile Allocation: (0 octets)"})
        EXPECT_TRUE(has_line_starting(r.out, line)) << line << "\n" << r.out;
    const ksv::test_support::run_result plain = ksv::test_support::ksvdump("decode " + block);
    EXPECT_TRUE(has_line_starting(plain.out, "L2 Pseudo Length: 11 (0x0B)")) << plain.out;
    EXPECT_EQ(plain.out.find("[16+8]"), std::string::npos);

    // A message that ends early: what was not received is marked as
    // without positions, a group's span being shorter than in the decode
    // with ones notwithstanding.
    const ksv::test_support::run_result cut = ksv::test_support::ksvdump("peer 627 03050401a05c08 --bits");
    ASSERT_EQ(cut.exit_code, 0) << cut.err;
    EXPECT_TRUE(has_line_starting(cut.out, "[48+8]          length: 8 (0x08)\n")) << cut.out;
    EXPECT_TRUE(has_line_starting(cut.out, "                value: 00 00 00 00 00 00 00 00 (8 octets)")) << cut.out;
    EXPECT_NE(cut.out.find("(8 octets)  = 000000000000 (unknown, unknown)  (not received)"), std::string::npos);
    EXPECT_TRUE(has_line_starting(cut.out, "[48+8]      Calling party BCD number:\n")) << cut.out;
}

// --json: a field from the message is {"value", "bits": [offset, width]}
// beside its reading; a flag the decoder derives (an element's presence)
// stays a plain value.
TEST(FieldPositions, JsonLeavesCarryTheirBits) {
    const ksv::test_support::run_result r = ksv::test_support::ksvdump("decode --uplink --json 038504066004020005815e038121f31502010040080402600000021f00");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const json doc = json::parse(r.out);
    const json& fields = doc.at("fields");
    EXPECT_EQ(fields.at("message_type").at("bits"), json::parse("[8, 8]"));
    EXPECT_EQ(ksvdump::json_leaf(fields.at("message_type")), 0x85);
    EXPECT_EQ(fields.at("protocol_discriminator"),
              json::parse(R"({"value": 3, "bits": [4, 4], "text": "Call Control; call related SS messages"})"));
    const json& bearer = fields.at("bearer_capability_1");
    EXPECT_EQ(bearer.at("present"), 1);  // derived from the element identifier
    EXPECT_EQ(bearer.at("value").at("length"), json::parse(R"({"value": 6, "bits": [24, 8]})"));
    EXPECT_EQ(bearer.at("value").at("value").at("bits"), json::parse("[32, 48]"));
    EXPECT_EQ(ksvdump::json_leaf(bearer.at("value").at("value")), "600402000581");
}

// Nothing observes a decode outside a scope; scopes nest.
TEST(FieldPositions, TraceScopesNest) {
    EXPECT_EQ(ksv::active_field_trace(), nullptr);
    ksv::field_positions outer, inner;
    {
        ksv::field_trace_scope a(&outer);
        EXPECT_EQ(ksv::active_field_trace(), &outer);
        {
            ksv::field_trace_scope b(&inner);
            EXPECT_EQ(ksv::active_field_trace(), &inner);
        }
        EXPECT_EQ(ksv::active_field_trace(), &outer);
    }
    EXPECT_EQ(ksv::active_field_trace(), nullptr);
}

}  // namespace
