// The BER instructions in the unpack direction: supplementary-service
// components in definite and indefinite form, primitive types, over-long
// strings, and the refused tag and length forms.
#include <gtest/gtest.h>

#include "tests/bytecode_unpack/worked_programs.h"

namespace ksv::bytecode::testing {
namespace {

// Built once and shared as const. A test that needs structures of its own copies it and calls
// put() on the copy, so the other tests keep seeing the same program.
const test_program& worked() {
    static const test_program p = worked_program();
    return p;
}

// Invoke: invoke id pointer 0; linked id flag 4, pointer 8; operation code
// INTEGER flag 12, value 16; OBJECT IDENTIFIER flag 20, length 24, pointer
// 28; parameter flag 32, length 36, pointer 40.
void expect_invoke_1_14(const uint8_t* invoke) {
    // The fatal assertions return from this helper, so it has to be void. They stand in front of
    // each read through the pointer they check.
    ASSERT_NE(invoke, nullptr);
    const uint8_t* invoke_id = output_buffer::ptr_in(invoke);
    ASSERT_NE(invoke_id, nullptr);
    uint32_t v;
    // Copying the four octets avoids reading a uint32_t through a byte pointer, which would depend
    // on alignment and break the aliasing rules.
    std::memcpy(&v, invoke_id, 4);
    EXPECT_EQ(v, 1u);
    EXPECT_EQ(invoke[4], 0);
    EXPECT_EQ(output_buffer::ptr_in(invoke + 8), nullptr);
    EXPECT_EQ(invoke[12], 1);
    std::memcpy(&v, invoke + 16, 4);
    EXPECT_EQ(v, 14u);
    // The operation code has two alternatives with a flag each. Only the INTEGER was sent, so the
    // flag, length and pointer of the OBJECT IDENTIFIER must all read as zero.
    EXPECT_EQ(invoke[20], 0);
    std::memcpy(&v, invoke + 24, 4);
    EXPECT_EQ(v, 0u);
    EXPECT_EQ(output_buffer::ptr_in(invoke + 28), nullptr);
}

uint32_t u32_at(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

TEST(BerUnpack, InvokeComponent) {
    // The same Invoke in three length forms: short form 06, indefinite form 80 closed by 00 00,
    // and long form with four length octets, 84 00 00 00 06. All three must give the same output.
    for (const auto& bytes : {std::vector<uint8_t>{0xA1, 0x06, 0x02, 0x01, 0x01, 0x02, 0x01, 0x0E},
                              std::vector<uint8_t>{0xA1, 0x80, 0x02, 0x01, 0x01, 0x02, 0x01, 0x0E, 0x00, 0x00},
                              std::vector<uint8_t>{0xA1, 0x84, 0x00, 0x00, 0x00, 0x06, 0x02, 0x01, 0x01, 0x02, 0x01,
                                                   0x0E}}) {
        output_buffer out(4096);
        input_octets in(bytes);
        ASSERT_GT(decode(worked(), id::component, out, in), 0);
        EXPECT_EQ(out.u8(0), 1);
        // Each of the five alternatives takes eight octets, a flag and then a pointer at flag + 4.
        // Tag A1 selects the first pair at 0, so the pairs at 8, 16, 24 and 32 must be empty.
        for (uint32_t flag : {8u, 16u, 24u, 32u}) {
            EXPECT_EQ(out.u8(flag), 0) << flag;
            EXPECT_EQ(out.ptr(flag + 4), nullptr) << flag;
        }
        const uint8_t* invoke = out.ptr(4);
        expect_invoke_1_14(invoke);
        EXPECT_EQ(invoke[32], 0);  // no parameter
        EXPECT_EQ(u32_at(invoke + 36), 0u);
    }
}

TEST(BerUnpack, ComponentPortionCountsItsComponents) {
    output_buffer out(4096);
    input_octets in({0x6C, 0x08, 0xA1, 0x06, 0x02, 0x01, 0x01, 0x02, 0x01, 0x0E});
    ASSERT_GT(decode(worked(), id::component_portion, out, in), 0);
    // The count stands at 0 and the element pointers follow from 4 on. The content length 08 is
    // used up by one component, A1 06 plus its six octets.
    EXPECT_EQ(out.u32(0), 1u);
    const uint8_t* component = out.ptr(4);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component[0], 1);
    expect_invoke_1_14(output_buffer::ptr_in(component + 4));
}

TEST(BerUnpack, ParameterKeptAsRawOctets) {
    struct parameter_case {
        std::vector<uint8_t> bytes;
        std::vector<uint8_t> parameter;
    };
    // The expected parameter includes its own tag and length. In the first case the Invoke length
    // 0B = 11 is 3 octets of invoke id, 3 of operation code and 5 of parameter.
    const parameter_case cases[] = {
        {{0xA1, 0x0B, 0x02, 0x01, 0x01, 0x02, 0x01, 0x3B, 0x30, 0x03, 0x04, 0x01, 0x0F},
         {0x30, 0x03, 0x04, 0x01, 0x0F}},
        // Indefinite: the parameter ends at the end-of-contents of the Invoke.
        {{0xA1, 0x80, 0x02, 0x01, 0x01, 0x02, 0x01, 0x3B, 0x30, 0x80, 0x04, 0x01, 0x0F, 0x00, 0x00, 0x00, 0x00},
         {0x30, 0x80, 0x04, 0x01, 0x0F, 0x00, 0x00}},
    };
    for (const auto& c : cases) {
        output_buffer out(4096);
        input_octets in(c.bytes);
        ASSERT_GT(decode(worked(), id::component, out, in), 0);
        const uint8_t* invoke = out.ptr(4);
        ASSERT_NE(invoke, nullptr);
        EXPECT_EQ(u32_at(invoke + 16), 0x3Bu);
        EXPECT_EQ(invoke[32], 1);
        // The nested end-of-contents is part of the raw parameter, so the second case has 2 + 3 +
        // 2 = 7 octets. The last 00 00 of the input closes the Invoke and is not counted.
        ASSERT_EQ(u32_at(invoke + 36), c.parameter.size());
        const uint8_t* parameter = output_buffer::ptr_in(invoke + 40);
        ASSERT_NE(parameter, nullptr);
        EXPECT_EQ(std::vector<uint8_t>(parameter, parameter + c.parameter.size()), c.parameter);
    }
}

TEST(BerUnpack, IndefiniteStringLosesItsEndOfContentsInPlace) {
    // USSD-Arg { dcs 0F, string AA BB in indefinite form, msisdn 11 }
    const std::vector<uint8_t> bytes = {0x30, 0x80, 0x04, 0x01, 0x0F, 0x24, 0x80, 0xAA, 0xBB, 0x00,
                                        0x00, 0x80, 0x01, 0x11, 0x00, 0x00};
    output_buffer out(4096);
    input_octets in(bytes);
    ASSERT_GT(decode(worked(), id::ussd_arg, out, in), 0);
    EXPECT_EQ(*out.ptr(0), 0x0F);
    const uint8_t* string = out.ptr(4);
    ASSERT_NE(string, nullptr);
    // A string is a block of its own, with the length at 0 and the pointer to the octets at 4. The
    // length covers AA BB without the end-of-contents.
    ASSERT_EQ(u32_at(string), 2u);
    const uint8_t* octets = output_buffer::ptr_in(string + 4);
    EXPECT_EQ(octets[0], 0xAA);
    EXPECT_EQ(octets[1], 0xBB);
    EXPECT_EQ(out.u8(8), 0);  // no alerting pattern
    EXPECT_EQ(out.u8(16), 1);
    const uint8_t* msisdn = out.ptr(20);
    ASSERT_NE(msisdn, nullptr);
    ASSERT_EQ(u32_at(msisdn), 1u);
    EXPECT_EQ(*output_buffer::ptr_in(msisdn + 4), 0x11);
    // The two zero octets behind the string were removed from the input.
    const std::vector<uint8_t> moved = {0x30, 0x80, 0x04, 0x01, 0x0F, 0x24, 0x80, 0xAA,
                                        0xBB, 0x80, 0x01, 0x11, 0x00, 0x00};
    // Decoding writes to its input: 16 octets went in, and the first 14 now hold the closed-up
    // message. The msisdn behind the string was still found, so reading went on from the moved
    // octets.
    EXPECT_EQ(std::vector<uint8_t>(in.data(), in.data() + moved.size()), moved);
}

TEST(BerUnpack, OverlongStringIsAbsentWhenOptionalAndFatalWhenMandatory) {
    // The sequence length 1D = 29 is made up of 3 octets for the dcs, 3 for the string and 2 + 21
    // for the msisdn, whose 21 octets exceed its maximum.
    std::vector<uint8_t> optional = {0x30, 0x1D, 0x04, 0x01, 0x0F, 0x04, 0x01, 0x41, 0x80, 0x15};
    optional.resize(optional.size() + 21, 0x33);
    output_buffer out(4096);
    input_octets in(optional);
    ASSERT_GT(decode(worked(), id::ussd_arg, out, in), 0);
    EXPECT_EQ(out.u8(16), 0);
    // Dropping the optional msisdn must leave the string decoded before it intact.
    EXPECT_EQ(u32_at(out.ptr(4)), 1u);

    // The USSD string allows 160 octets; 161 inside the sequence is error 20.
    std::vector<uint8_t> mandatory = {0x30, 0x81, 0xA7, 0x04, 0x01, 0x0F, 0x04, 0x81, 0xA1};
    // The sequence length A7 = 167 is 3 octets of dcs, 3 of string tag and length, and 161 of
    // content. Both lengths exceed 127 and therefore need the 81 form.
    mandatory.resize(mandatory.size() + 161, 0x33);
    output_buffer hard(4096);
    input_octets in2(mandatory);
    EXPECT_EQ(decode(worked(), id::ussd_arg, hard, in2), -1);
    EXPECT_EQ(report_of(hard).code, 20);
}

TEST(BerUnpack, PrimitiveTypes) {
    test_program p = worked();
    // BOOLEAN and NULL together fill no more than the word at 8, so the ENUMERATED after them is
    // expected at 12, aligned to four again.
    p.put(360, {op::ber_sequence, op::ber_integer, op::ber_enumerated, op::ber_boolean, op::ber_null,
                op::ber_enumerated, op::ber_integer, op::seq_end, op::end});
    output_buffer out(4096);
    // INTEGER 80 is not sign-extended, ENUMERATED FF is; BOOLEAN keeps its
    // octet; an INTEGER of five octets reads as 0.
    input_octets in({0x30, 0x16, 0x02, 0x01, 0x80, 0x0A, 0x01, 0xFF, 0x01, 0x01, 0xFF, 0x05, 0x00, 0x0A, 0x02,
                     0x00, 0x80, 0x02, 0x05, 0x01, 0x02, 0x03, 0x04, 0x05});
    ASSERT_GT(decode(p, 360, out, in), 0);
    EXPECT_EQ(out.u32(0), 0x80u);
    EXPECT_EQ(out.u32(4), 0xFFFFFFFFu);
    EXPECT_EQ(out.u8(8), 0xFF);
    // The value was sent as 00 80. Its first octet has the top bit clear, so sign extension leaves
    // 0x80, whereas the single octet FF above became 0xFFFFFFFF.
    EXPECT_EQ(out.u32(12), 0x80u);
    EXPECT_EQ(out.u32(16), 0u);
}

TEST(BerUnpack, SetContentIsInline) {
    output_buffer out(4096);
    input_octets in({0x31, 0x03, 0x04, 0x01, 0xAA});
    // The set adds no pointer level: the length 1 and the pointer to the octet AA stand at 0 and 4
    // of the structure itself.
    ASSERT_GT(decode(worked(), id::isdn_address_string, out, in), 0);
    EXPECT_EQ(out.u32(0), 1u);
    EXPECT_EQ(*out.ptr(4), 0xAA);
}

TEST(BerUnpack, RefusedFormsFailTheDecodeSoftly) {
    struct refused_case {
        const char* what;
        uint16_t structure;
        std::vector<uint8_t> bytes;
    };
    // Four length octets are accepted in InvokeComponent, so 85 is the first count beyond that. In
    // 7F the low five bits are all set, which in BER means that the tag number continues in the
    // following octets.
    const refused_case cases[] = {
        {"five length octets", id::component, {0xA1, 0x85, 0x00, 0x00, 0x00, 0x00, 0x06, 0x02, 0x01, 0x01}},
        {"two-octet identifier", id::component_portion, {0x7F, 0x81, 0x08, 0xA1, 0x06, 0x02, 0x01, 0x01, 0x02, 0x01,
                                                          0x0E}},
    };
    for (const auto& c : cases) {
        output_buffer out(4096);
        input_octets in(c.bytes);
        EXPECT_EQ(decode(worked(), c.structure, out, in), -1) << c.what;
        // Code 0 sets these refusals apart from errors such as 20 for an overlong mandatory
        // string. The report still names the structure that was asked for.
        EXPECT_EQ(report_of(out).code, 0) << c.what;
        EXPECT_EQ(report_of(out).structure_id, c.structure) << c.what;
    }
}

TEST(BerUnpack, SizingCoversEveryAlternative) {
    output_buffer work(4096);
    // Sizing takes a work buffer but no input, and its result is in bits. Dividing by 8 gives the
    // octets to allocate for the decode below.
    const int32_t bits = size_of(worked(), id::component, work);
    ASSERT_GT(bits, 0);
    // Any decode of a component fits in that size.
    output_buffer out(uint32_t(bits / 8));
    input_octets in({0xA1, 0x0B, 0x02, 0x01, 0x01, 0x02, 0x01, 0x3B, 0x30, 0x03, 0x04, 0x01, 0x0F});
    EXPECT_GT(decode(worked(), id::component, out, in), 0);
}

}  // namespace
}  // namespace ksv::bytecode::testing

namespace ksv::bytecode::testing {
namespace {

TEST(BerUnpack, LongParameterKeepsItsFirst256Octets) {
    // Invoke 1, operation 0x3B, then a parameter of 300 octets.
    std::vector<uint8_t> bytes = {0xA1, 0x82, 0x01, 0x32, 0x02, 0x01, 0x01, 0x02, 0x01, 0x3B, 0x04, 0x82, 0x01, 0x28};
    // The parameter header 04 82 01 28 announces 296 octets, so the whole parameter has 300. With
    // 3 octets each for invoke id and operation code, that makes the outer length 0x0132 = 306.
    for (int i = 0; i < 296; ++i) bytes.push_back(uint8_t(i));
    output_buffer out(4096);
    input_octets in(bytes);
    ASSERT_GT(decode(worked(), id::component, out, in), 0);
    const uint8_t* invoke = out.ptr(4);
    ASSERT_NE(invoke, nullptr);
    EXPECT_EQ(invoke[32], 1);
    // The length may exceed what is stored: only 256 octets are kept, so a reader has to bound its
    // copy by that and not by this value alone.
    EXPECT_EQ(u32_at(invoke + 36), 300u);  // the length as sent
    const uint8_t* parameter = output_buffer::ptr_in(invoke + 40);
    EXPECT_EQ(parameter[0], 0x04);
    EXPECT_EQ(parameter[4], 0);
    // Content octet i stands at parameter[4 + i], so the last octet kept is i = 251.
    EXPECT_EQ(parameter[255], 251);
}

TEST(BerUnpack, SequenceOfCountsUpToItsMaximum) {
    test_program p = worked();
    // The operands are the element structure as 16 bits and the maximum of 3 as 32 bits. The
    // output is the count at 0 and three pointer slots from 4 on, however many elements arrive.
    p.put(370, cat({{op::ber_sequence_of}, be16(id::invoke_id), be32(3), {op::end}}));
    struct list_case {
        std::vector<uint8_t> bytes;
        uint32_t count;
    };
    // The third case carries four elements for three slots. The decode still succeeds, with a
    // count of 3 and the value 0A left out.
    const list_case cases[] = {
        {{0x30, 0x06, 0x02, 0x01, 0x07, 0x02, 0x01, 0x08}, 2},
        {{0x30, 0x80, 0x02, 0x01, 0x07, 0x02, 0x01, 0x08, 0x00, 0x00}, 2},
        {{0x30, 0x0C, 0x02, 0x01, 0x07, 0x02, 0x01, 0x08, 0x02, 0x01, 0x09, 0x02, 0x01, 0x0A}, 3},
        {{0x30, 0x00}, 0},
    };
    for (const auto& c : cases) {
        output_buffer out(4096);
        input_octets in(c.bytes);
        ASSERT_GT(decode(p, 370, out, in), 0);
        EXPECT_EQ(out.u32(0), c.count);
        // The loop covers all three slots, not just the counted ones, because unused slots must
        // read as null.
        for (uint32_t i = 0; i < 3; ++i) {
            if (i < c.count) {
                ASSERT_NE(out.ptr(4 + 4 * i), nullptr);
                EXPECT_EQ(u32_at(out.ptr(4 + 4 * i)), 7 + i);
            } else {
                EXPECT_EQ(out.ptr(4 + 4 * i), nullptr);
            }
        }
    }
}

TEST(BerUnpack, OptionalWithAlternativeTagsLetsTheElementReadItsOwnTag) {
    test_program p = worked();
    // ber_optional with alternative tag 0x02 (the INTEGER's own), context tag 0x81.
    p.put(380, cat({{op::ber_optional, 0xF1, 0x02, 8}, be32(0x81), {op::ber_integer, op::optional_end, op::end}}));
    struct tag_case {
        std::vector<uint8_t> bytes;
        uint8_t present;
        uint32_t value;
    };
    // Tag 02 is left for the INTEGER to read itself, while 81 stands in place of the INTEGER's
    // tag. Tag 04 matches neither, so the part is absent with value 0 and the decode still
    // succeeds.
    for (const auto& c : {tag_case{{0x02, 0x01, 0x05}, 1, 5}, tag_case{{0x81, 0x01, 0x06}, 1, 6},
                          tag_case{{0x04, 0x01, 0x06}, 0, 0}}) {
        output_buffer out(4096);
        input_octets in(c.bytes);
        ASSERT_GT(decode(p, 380, out, in), 0);
        EXPECT_EQ(out.u8(0), c.present);
        EXPECT_EQ(out.u32(4), c.value);
    }
    // Here op_end follows where the first program has optional_end. An optional part without its
    // closing instruction is expected to fail with code 12.
    p.put(390, cat({{op::ber_optional, 8}, be32(0x81), {op::ber_integer, op::end}}));
    output_buffer out(4096);
    input_octets in({0x81, 0x01, 0x06});
    EXPECT_EQ(decode(p, 390, out, in), -1);
    EXPECT_EQ(report_of(out).code, 12);
}

}  // namespace
}  // namespace ksv::bytecode::testing

namespace ksv::bytecode::testing {
namespace {

TEST(BerUnpack, FailedElementLeavesTheListLaidOutInFull) {
    // An element that fails inside an absorbed optional part: the list keeps
    // all its slots (the failed element's block complete, the rest null)
    // instead of ending at the failure with the next blocks where its slots
    // belong.
    test_program p;
    // The flag is at 0, the list pointer at 4 and the 8-bit field at 8. That last field shows
    // whether decoding goes on properly after the failure in the list.
    p.put(400, cat({{op::optional_any, op::pointer}, be16(410), {op::bits, 8, op::end}}));
    p.put(410, cat({{op::ber_sequence_of}, be16(420), be32(5), {op::end}}));
    p.put(420, {op::ber_sequence, op::ber_integer, op::ber_integer, op::seq_end, op::end});
    output_buffer out(4096, 0);
    // The list length 0A = 10 holds a complete element of 8 octets and the empty sequence 30 00,
    // which lacks both of its INTEGERs and fails. The 77 behind the list belongs to the 8-bit
    // field.
    input_octets in({0x30, 0x0A, 0x30, 0x06, 0x02, 0x01, 0x01, 0x02, 0x01, 0x02, 0x30, 0x00, 0x77});
    const int32_t bits = decode(p, 400, out, in);
    ASSERT_GT(bits, 0);
    EXPECT_EQ(out.u8(0), 1);
    EXPECT_EQ(out.u8(8), 0x77);
    const uint8_t* list = out.ptr(4);
    ASSERT_NE(list, nullptr);
    // Only the complete element is counted, although the failed one keeps its block and its slot
    // at 8.
    EXPECT_EQ(u32_at(list), 1u);
    const uint8_t* first = output_buffer::ptr_in(list + 4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(u32_at(first), 1u);
    EXPECT_EQ(u32_at(first + 4), 2u);
    const uint8_t* failed = output_buffer::ptr_in(list + 8);
    ASSERT_NE(failed, nullptr);
    EXPECT_GE(failed, first + 8);
    EXPECT_EQ(u32_at(failed), 0u);
    EXPECT_EQ(u32_at(failed + 4), 0u);
    // With a maximum of 5 the slots stand at 4, 8, 12, 16 and 20. The first two are in use, so the
    // remaining three must be null.
    for (uint32_t slot = 12; slot <= 20; slot += 4) EXPECT_EQ(output_buffer::ptr_in(list + slot), nullptr) << slot;
    // Every block lies in the part of the buffer the decode reports.
    EXPECT_LT(failed + 8, out.data() + bits / 8 + 1);
}

}  // namespace
}  // namespace ksv::bytecode::testing
