// Optional elements: skipping unknown ones, must-understand ones, repeated
// ones, elements out of order, and the call-control codeset shifts.
#include <gtest/gtest.h>

#include "tests/bytecode_unpack/worked_programs.h"

namespace ksv::bytecode::testing {
namespace {

const test_program& worked() {
    static const test_program p = worked_program();
    return p;
}

const std::vector<uint8_t> lu_acc_mandatory = {0x05, 0x02, 0x42, 0xF6, 0x10, 0x00, 0x01};

std::vector<uint8_t> lu_acc_with(std::initializer_list<uint8_t> tail) {
    std::vector<uint8_t> v = lu_acc_mandatory;
    v.insert(v.end(), tail);
    return v;
}

constexpr uint32_t flag_17 = 11, flag_a1 = 20, flag_a2 = 22, flag_4a = 23, flag_34 = 32;

TEST(ElementScan, UnknownElementThatNeedNotBeUnderstoodIsSkipped) {
    output_buffer out(4096);
    input_octets in(lu_acc_with({0x60, 0x02, 0xAA, 0xBB, 0xA1}));
    ASSERT_GT(decode(worked(), id::lu_acc, out, in), 0);
    EXPECT_EQ(out.u8(flag_17), 0);
    EXPECT_EQ(out.u8(flag_a1), 1);
}

TEST(ElementScan, UnknownElementThatMustBeUnderstoodFailsWithTwo) {
    output_buffer out(4096);
    input_octets in(lu_acc_with({0x05}));
    EXPECT_EQ(decode(worked(), id::lu_acc, out, in), -1);
    EXPECT_EQ(out.u32(0), 2u);
}

TEST(ElementScan, RepeatedElementIsDecodedAndDropped) {
    output_buffer out(4096);
    input_octets in(lu_acc_with({0xA1, 0xA1}));
    ASSERT_GT(decode(worked(), id::lu_acc, out, in), 0);
    EXPECT_EQ(out.u8(flag_a1), 1);
    EXPECT_EQ(out.u8(flag_a2), 0);
}

TEST(ElementScan, RepeatedLengthValueElementIsConsumedWhole) {
    // 0x17 twice, then 0xA2: the copy of 0x17 is decoded by the description
    // of the first and dropped, and 0xA2 is still found behind it.
    output_buffer out(4096);
    input_octets in(lu_acc_with({0x17, 0x01, 0x11, 0x17, 0x02, 0x22, 0x33, 0xA2}));
    ASSERT_GT(decode(worked(), id::lu_acc, out, in), 0);
    EXPECT_EQ(out.u8(flag_17), 1);
    EXPECT_EQ(out.u8(12), 1);
    EXPECT_EQ(*out.ptr(16), 0x11);
    EXPECT_EQ(out.u8(flag_a2), 1);
}

TEST(ElementScan, ElementOutOfOrderReadsAsAbsentAndStopsTheScan) {
    // 0xA2 before 0xA1: 0xA2 is decoded, 0xA1 has passed, and the final scan
    // stops in front of it without reading the must-understand octet after.
    output_buffer out(4096);
    input_octets in(lu_acc_with({0xA2, 0xA1, 0x05}));
    ASSERT_GT(decode(worked(), id::lu_acc, out, in), 0);
    EXPECT_EQ(out.u8(flag_a1), 0);
    EXPECT_EQ(out.u8(flag_a2), 1);
    EXPECT_EQ(out.u8(flag_4a), 0);
    EXPECT_EQ(out.u8(flag_34), 0);
}

TEST(ElementScan, RepeatedElementWithoutDescriptionIsErrorEight) {
    test_program p;
    // 310: ie_list 17; inline0 100.   100: optional_ie 8:17 nop .
    // The description lies before the top structure, where the search for a
    // repeated element's description does not look.
    p.put(100, cat({{op::optional_ie, 8}, be32(0x17), {op::nop, op::ie_end, op::end}}));
    p.put(310, cat({{op::ie_list, 1, 0x17, 8, op::inline_struct, 0}, be16(100), {op::end}}));
    output_buffer out(4096);
    input_octets in({0x17, 0x17});
    EXPECT_EQ(decode(p, 310, out, in), -1);
    const failure_report r = report_of(out);
    EXPECT_EQ(r.code, 8);
    EXPECT_EQ(r.structure_id, 310);
    EXPECT_EQ(r.pc, 310 + 9);  // behind the op_end
}

// A small call-control setup: two bearer capabilities and a facility, under
// the setup id (where shifts are followed) and under another id.
test_program setup_program() {
    test_program p;
    const auto body = cat({{op::ie_list, 3, 0x04, 8, 0x04, 8, 0x1C, 8, op::bits, 1, op::bits, 3, op::bits, 4,
                            op::bits, 8},
                           {op::optional_ie, 8}, be32(0x04), {op::var_octets, 8}, be32(10), {op::ie_end},
                           {op::optional_ie, 8}, be32(0x04), {op::var_octets, 8}, be32(10), {op::ie_end},
                           {op::optional_ie, 8}, be32(0x1C), {op::var_octets, 8}, be32(10), {op::ie_end, op::end}});
    p.put(unpacking::call_control_setup_structure, body);
    p.put(1500, body);
    return p;
}

constexpr uint32_t bc1_flag = 4, bc1_pointer = 8, bc2_flag = 12, bc2_pointer = 16, facility_flag = 20;

struct setup_case {
    const char* what;
    uint16_t structure;
    std::vector<uint8_t> elements;
    bool succeeds;
    uint32_t first_word;  // on failure: 2 for must-understand, else the header as decoded
};

TEST(ElementScan, CallControlCodesets) {
    const test_program p = setup_program();
    const uint16_t setup = unpacking::call_control_setup_structure;
    const setup_case cases[] = {
        {"locking shift to 5 lets a must-understand element pass", setup, {0x95, 0x02, 0x01, 0x00}, true, 0},
        {"shift octets mean nothing outside the setup", 1500, {0x95, 0x02, 0x01, 0x00}, false, 2},
        {"a lower codeset after 5 is refused", setup, {0x95, 0x02, 0x01, 0x00, 0x91}, false, 0x05030000},
        {"non-locking shift covers one element only", setup, {0x9D, 0x02, 0x01, 0x00, 0x02, 0x01, 0x00}, false, 2},
        {"non-locking shift, then a known element", setup, {0x9D, 0x02, 0x01, 0x00, 0x1C, 0x01, 0xAA}, true, 0},
        {"the same codeset again is no lower", setup, {0x95, 0x95, 0x02, 0x01, 0x00}, true, 0},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> v = {0x03, 0x05};
        v.insert(v.end(), c.elements.begin(), c.elements.end());
        output_buffer out(4096);
        input_octets in(v);
        const int32_t bits = decode(p, c.structure, out, in);
        EXPECT_EQ(bits > 0, c.succeeds) << c.what;
        if (!c.succeeds) {
            EXPECT_EQ(out.u32(0), c.first_word) << c.what;  // a refused shift writes no report
        }
    }
    {
        output_buffer out(4096);
        input_octets in({0x03, 0x05, 0x9D, 0x02, 0x01, 0x00, 0x1C, 0x01, 0xAA});
        ASSERT_GT(decode(p, setup, out, in), 0);
        EXPECT_EQ(out.u8(facility_flag), 1);
        EXPECT_EQ(*out.ptr(facility_flag + 4), 0xAA);
    }
}

TEST(ElementScan, ElementListedTwiceIsDecodedTwiceAndAThirdIsDropped) {
    const test_program p = setup_program();
    output_buffer out(4096);
    input_octets in({0x03, 0x05, 0x04, 0x01, 0xAA, 0x04, 0x01, 0xBB, 0x04, 0x01, 0xCC, 0x1C, 0x01, 0xDD});
    ASSERT_GT(decode(p, unpacking::call_control_setup_structure, out, in), 0);
    EXPECT_EQ(out.u8(bc1_flag), 1);
    EXPECT_EQ(*out.ptr(bc1_pointer), 0xAA);
    EXPECT_EQ(out.u8(bc2_flag), 1);
    EXPECT_EQ(*out.ptr(bc2_pointer), 0xBB);
    EXPECT_EQ(out.u8(facility_flag), 1);
    EXPECT_EQ(*out.ptr(facility_flag + 4), 0xDD);
}

TEST(ElementScan, CodesetStateStartsAfreshInEveryCall) {
    // A call that ends in codeset 5 must not let the next call skip a
    // must-understand element.
    const test_program p = setup_program();
    output_buffer first(4096);
    input_octets shifted({0x03, 0x05, 0x95});
    ASSERT_GT(decode(p, unpacking::call_control_setup_structure, first, shifted), 0);
    output_buffer second(4096);
    input_octets plain({0x03, 0x05, 0x02, 0x01, 0x00});
    EXPECT_EQ(decode(p, unpacking::call_control_setup_structure, second, plain), -1);
    EXPECT_EQ(second.u32(0), 2u);
}

}  // namespace
}  // namespace ksv::bytecode::testing
