// Where each instruction's operands lie: the assembler writes them and the
// readers fetch them through the opcode table, so a wrong column shows as
// bytes in the wrong place here (checked against the encoding written out by
// hand) or as a reader fetching another operand than the one written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "codec/bytecode/opcodes.h"
#include "codec/bytecode/program_assembler.h"
#include "codec/bytecode/program_listing.h"

namespace {

using namespace ksv::bytecode;
namespace as = ksv::bytecode::assembler;

// A structure of the library's listing to reference; its id stands in the
// expected bytes as 0xAAAA.
constexpr const char* target_name = "SS_Code";
// Stands for one byte of the structure's id in the expected bytes. Being negative, it cannot equal
// a real byte, 0 to 255.
constexpr int reference = -1;

struct operand_case {
    const char* what;
    as::item it;
    std::vector<int> bytes;  // `reference` twice marks the structure reference
    int small;               // -1: no 1-byte operand
    // Sixty-four bits leave room for -1 beside any 32-bit operand, 0xFFFFFFFF included.
    int64_t value;           // -1: no value operand
};

// Assembles a single instruction and returns its bytes as a copy. The image is static and shared
// by the calls, so it is reset first; otherwise bytes or a fault from the previous case would
// remain.
std::vector<uint8_t> emitted(const as::item& it, const as::name_table& names) {
    static as::program_image image;
    image = as::program_image{};
    as::writer w(image);
    as::emit_instruction(w, names, it);
    EXPECT_EQ(image.error, as::fault::none);
    return {image.bytes.begin(), image.bytes.begin() + image.size};
}

TEST(BytecodeOperands, AssemblerPlacesAndReadersFetchEveryOperandWhereTheTableSays) {
    const as::name_table names = as::collect_names(program_listing);
    ASSERT_EQ(names.error, as::fault::none);
    // find_id gives a negative value for an unknown name, which would spoil the expected bytes;
    // hence the check before the cases.
    const int32_t id = as::find_id(names, target_name);
    ASSERT_GE(id, 0);
    const int R = reference;
    const std::vector<operand_case> cases = {
        {"bits", as::bits(13), {2, 13}, 13, -1},
        {"bits_array", as::bits_array(3, 7), {3, 3, 7}, 3, 7},
        {"octets", as::octets(0x01020304), {4, 1, 2, 3, 4}, -1, 0x01020304},
        {"words", as::words(0x0A0B0C0D), {5, 0x0A, 0x0B, 0x0C, 0x0D}, -1, 0x0A0B0C0D},
        {"length_value", as::length_value(8), {6, 8, 0}, 8, -1},
        {"var_octets", as::var_octets(16, 0x0123), {7, 16, 0, 0, 0x01, 0x23}, 16, 0x0123},
        {"var_words", as::var_words(8, 0x40), {8, 8, 0, 0, 0, 0x40}, 8, 0x40},
        {"pointer", as::pointer(target_name), {10, R, R}, -1, -1},
        {"inline2", as::inline2(target_name), {11, 2, R, R}, 2, -1},
        {"optional_ie", as::optional_ie(4, 0x0D), {12, 4, 0, 0, 0, 0x0D}, 4, 0x0D},
        {"pointer_array", as::pointer_array(target_name, 0x0102), {13, R, R, 0, 0, 0x01, 0x02}, -1, 0x0102},
        {"length_list", as::length_list(16, 0x0A0B0C0D, target_name),
         {14, R, R, 16, 0x0A, 0x0B, 0x0C, 0x0D}, 16, 0x0A0B0C0D},
        {"alternative", as::alternative(3, 5), {15, 3, 0, 0, 0, 5}, 3, 5},
        {"octet_match", as::octet_match(0x33), {17, 0, 0, 0, 0x33}, -1, 0x33},
        {"ber_numeric_string", as::ber_numeric_string(9), {20, 0, 0, 0, 9}, -1, 9},
        {"ber_octet_string", as::ber_octet_string(0x100), {21, 0, 0, 1, 0}, -1, 0x100},
        {"ber_ia5_string", as::ber_ia5_string(0x50), {22, 0, 0, 0, 0x50}, -1, 0x50},
        {"ber_var_octet_string", as::ber_var_octet_string(0x20), {27, 0, 0, 0, 0x20}, -1, 0x20},
        {"ber_set", as::ber_set(1, target_name), {29, 1, R, R}, 1, -1},
        {"ber_implicit_tag", as::ber_implicit_tag(8, 0x80), {31, 8, 0, 0, 0, 0x80}, 8, 0x80},
        {"ber_optional", as::ber_optional(8, 0x81), {32, 8, 0, 0, 0, 0x81}, 8, 0x81},
        {"ber_sequence_of", as::ber_sequence_of(target_name, 0x11223344), {33, R, R, 0x11, 0x22, 0x33, 0x44}, -1,
         0x11223344},
        {"ber_alternative", as::ber_alternative(8, 0xA1), {35, 8, 0, 0, 0, 0xA1}, 8, 0xA1},
        {"repeat", as::repeat(target_name), {39, R, R}, -1, -1},
        {"constant", as::constant(2, 0x03), {41, 2, 0, 0, 0, 3}, 2, 3},
        {"ber_null", as::ber_null, {30}, -1, -1},
        {"rest_octets", as::rest_octets, {37}, -1, -1},
    };
    for (const operand_case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> expected;
        // The two reference marks are the high and then the low byte of the id. With an id of
        // 0x1234, {11, 2, R, R} becomes 0B 02 12 34; the flag flips after each mark.
        bool high = true;
        for (int b : c.bytes) {
            expected.push_back(b == R ? uint8_t(high ? id >> 8 : id) : uint8_t(b));
            if (b == R) high = !high;
        }
        const std::vector<uint8_t> got = emitted(c.it, names);
        // The readers below work on these bytes, so a wrong encoding ends the test before a
        // reader's result could mislead.
        ASSERT_EQ(got, expected);
        const uint8_t* p = got.data();
        const uint32_t size = instruction_size(p, 0, uint32_t(got.size()));
        EXPECT_EQ(size, got.size());
        const opcode_info& info = opcode_table[p[0]];
        // Byte 0 holds the opcode, so small_at 0 can stand for no small operand. The two sides are
        // compared as truth values: the table must claim an operand exactly when the case has one.
        EXPECT_EQ(info.small_at != 0, c.small >= 0);
        if (c.small >= 0) {
            EXPECT_EQ(small_operand(p), c.small);
        }
        EXPECT_EQ(info.value_bytes != 0, c.value >= 0);
        if (c.value >= 0) {
            // Values are stored high byte first: 0x0123 in var_octets is written as 00 00 01 23.
            // The instruction size is passed along with the bytes.
            EXPECT_EQ(value_operand(p, size), uint32_t(c.value));
        }
        const bool has_reference = std::count(c.bytes.begin(), c.bytes.end(), R) != 0;
        EXPECT_EQ(references_structure(p[0]), has_reference);
        if (has_reference) {
            EXPECT_EQ(structure_operand(p), uint16_t(id));
        }
    }
}

// op_ber_optional's alternative-tag form keeps its tag in the last four
// bytes, behind the alternative tags.
TEST(BytecodeOperands, BerOptionalTagIsReadBehindItsAlternativeTags) {
    struct form {
        std::vector<uint8_t> bytes;
        uint32_t tag;
    };
    // The forms are 6, 9 and 7 bytes long. In the second, A0 and A1 lie between F2 and the 8,
    // which pushes the tag back; in the third, the last four bytes 00 00 01 84 give 0x184, so more
    // than the final byte is read.
    const std::vector<form> forms = {
        {{32, 8, 0, 0, 0, 0x82}, 0x82},
        {{32, 0xF2, 0xA0, 0xA1, 8, 0, 0, 0, 0x83}, 0x83},
        {{32, 0xF0, 8, 0, 0, 0x01, 0x84}, 0x184},
    };
    for (const form& f : forms) {
        const uint32_t size = instruction_size(f.bytes.data(), 0, uint32_t(f.bytes.size()));
        // The size must be right before the tag is read, as it is what tells the reader where the
        // last four bytes begin.
        ASSERT_EQ(size, f.bytes.size());
        EXPECT_EQ(value_operand(f.bytes.data(), size), f.tag);
    }
}

}  // namespace
