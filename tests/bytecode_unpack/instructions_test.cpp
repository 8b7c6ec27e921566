// The instructions that few or no structures use: choices of bit-tagged
// alternatives, length lists, repeated sub-structures, and the rest.
#include <gtest/gtest.h>

#include "tests/bytecode_unpack/worked_programs.h"

namespace ksv::bytecode::testing {
namespace {

TEST(UnpackInstructions, ChoiceTakesTheFirstMatchingAlternative) {
    test_program p;
    // choice; alternative 1:1 bits 7; alternative 1:0 bits 3; end_choice
    p.put(340, cat({{op::choice, op::alternative, 1}, be32(1), {op::bits, 7, op::end_alternative, op::alternative, 1},
                    be32(0), {op::bits, 3, op::end_alternative, op::end_choice, op::end}}));
    // Each alternative owns two output octets, a presence flag and its value, so both pairs are
    // checked: the alternative not taken must leave zeros.
    struct choice_case {
        uint8_t octet;
        uint8_t fields[4];
    };
    // 0x85 is 1 0000101: the leading 1 selects the first alternative and the next 7 bits give 5.
    // 0x25 is 0 010 0101: the leading 0 selects the second, whose 3 bits give 2.
    for (const auto& c : {choice_case{0x85, {1, 0x05, 0, 0}}, choice_case{0x25, {0, 0, 1, 2}}}) {
        output_buffer out(4096);
        input_octets in({c.octet});
        ASSERT_GT(decode(p, 340, out, in), 0);
        for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(out.u8(i), c.fields[i]) << int(c.octet) << " field " << i;
    }
}

TEST(UnpackInstructions, LengthListDecodesWhatFitsItsLength) {
    test_program p;
    p.put(5608, {op::bits, 4, op::bits, 8, op::end});
    p.put(5613, cat({{op::length_list}, be16(5608), {8}, be32(11), {op::end}}));
    output_buffer out(4096);
    // The length octet 3 gives 24 bits, room for two elements of 4 + 8 bits, which need not start
    // on an octet boundary: 1 and 0x23, then 4 and 0x56.
    input_octets in({0x03, 0x12, 0x34, 0x56});
    ASSERT_GT(decode(p, 5613, out, in), 0);
    EXPECT_EQ(out.u16(0), 2);
    ASSERT_NE(out.ptr(4), nullptr);
    EXPECT_EQ(out.ptr(4)[0], 1);
    EXPECT_EQ(out.ptr(4)[1], 0x23);
    ASSERT_NE(out.ptr(8), nullptr);
    EXPECT_EQ(out.ptr(8)[0], 4);
    EXPECT_EQ(out.ptr(8)[1], 0x56);
    // The list has 11 pointer slots from offset 4 to 47; those beyond the decoded count must be
    // null.
    for (uint32_t slot = 12; slot < 48; slot += 4) EXPECT_EQ(out.ptr(slot), nullptr) << slot;
}

TEST(UnpackInstructions, RepeatChainsElementsUntilOneIsAbsent) {
    test_program p;
    p.put(330, cat({{op::optional_ie, 8}, be32(0x17), {op::var_octets, 8}, be32(4), {op::ie_end, op::end}}));
    p.put(320, cat({{op::repeat}, be16(330), {op::bits, 8, op::end}}));
    output_buffer out(4096);
    // Two elements with tag 0x17 follow each other; 0x55 is another tag, so it ends the chain
    // without being consumed.
    input_octets in({0x17, 0x01, 0xAA, 0x17, 0x02, 0xBB, 0xCC, 0x55});
    ASSERT_GT(decode(p, 320, out, in), 0);
    const uint8_t* first = out.ptr(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(first[1], 1);
    EXPECT_EQ(*output_buffer::ptr_in(first + 4), 0xAA);
    // Each element holds its flag, length and content pointer, then at offset 8 the link to the
    // next element, null in the last.
    const uint8_t* second = output_buffer::ptr_in(first + 8);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second[1], 2);
    EXPECT_EQ(output_buffer::ptr_in(second + 4)[1], 0xCC);
    EXPECT_EQ(output_buffer::ptr_in(second + 8), nullptr);
    EXPECT_EQ(out.u8(4), 0x55);  // the field after the chain reads the octet that ended it
}

TEST(UnpackInstructions, ArraysWordsLengthValueConstantAndLhBit) {
    test_program p;
    // bits_array 4x3; align; words 1; length_value 4; constant 4:A; lh_bit
    p.put(350, cat({{3, 4, 3, op::align, 5}, be32(1), {6, 4, 0, op::constant, 4}, be32(0xA), {op::lh_bit, op::end}}));
    output_buffer out(4096);
    // The nibbles 1, 2, 3 fill the array and align skips the F. In 0x49 the 4 is a length in bits
    // and 9 the value; the constant A is matched but takes no output room.
    input_octets in({0x12, 0x3F, 0xAB, 0xCD, 0x49, 0xA8});
    ASSERT_GT(decode(p, 350, out, in), 0);
    const uint8_t expected[] = {1, 2, 3};
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(out.u8(i), expected[i]);
    EXPECT_EQ(out.u8(4), 0xAB);  // words aligned to 2
    EXPECT_EQ(out.u8(5), 0xCD);
    EXPECT_EQ(out.u8(6), 4);
    EXPECT_EQ(out.u32(8), 9u);
    EXPECT_EQ(out.u8(12), 0);  // the bit equals the padding bit: L

    // Only the constant's nibble differs, B for A, so the mismatch alone makes this decode fail.
    input_octets wrong_constant({0x12, 0x3F, 0xAB, 0xCD, 0x49, 0xB8});
    output_buffer failed(4096);
    EXPECT_EQ(decode(p, 350, failed, wrong_constant), -1);
    EXPECT_EQ(report_of(failed).code, 0);
}

}  // namespace
}  // namespace ksv::bytecode::testing
