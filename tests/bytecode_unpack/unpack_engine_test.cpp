// The unpack engine over small programs: the worked layouts, the context in
// the caller's buffer, the arena and its relocation, the error reports.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/bytecode_unpack/worked_programs.h"

namespace ksv::bytecode::testing {
namespace {

using unpacking::codec_context;

const test_program& worked() {
    static const test_program p = worked_program();
    return p;
}

const codec_context& context_in(const output_buffer& out) {
    const uintptr_t at = (reinterpret_cast<uintptr_t>(out.data()) + out.size - 88) & ~uintptr_t(3);
    return *reinterpret_cast<const codec_context*>(at);
}

TEST(UnpackLayout, MessageTypeOnlyMessage) {
    output_buffer out(4096);
    input_octets in({0x05, 0x30});
    EXPECT_EQ(decode(worked(), id::mm_null, out, in), 128);  // the first block keeps its 16 bytes
    EXPECT_EQ(out.u8(0), 0x00);
    EXPECT_EQ(out.u8(1), 0x05);
    EXPECT_EQ(out.u8(2), 0x30);
}

TEST(UnpackLayout, FieldsAtTheInputEndReadAsZero) {
    output_buffer out(4096, 0xEE);
    input_octets in({0x05});
    EXPECT_EQ(decode(worked(), id::mm_null, out, in), 128);
    EXPECT_EQ(out.u8(0), 0x00);
    EXPECT_EQ(out.u8(1), 0x05);
    EXPECT_EQ(out.u8(2), 0x00);
}

TEST(UnpackLayout, LengthValueElementGetsItsOwnBlock) {
    output_buffer out(4096);
    input_octets in({0x02, 0xE0, 0x90});
    // The octet block opens with 4 bytes and grows by 16 at its reservation.
    EXPECT_EQ(decode(worked(), id::cause, out, in), 8 * (16 + 20));
    EXPECT_EQ(out.u8(0), 2);
    EXPECT_EQ(out.target(4), 16);
    EXPECT_EQ(out.u8(16), 0xE0);
    EXPECT_EQ(out.u8(17), 0x90);

    const codec_context& c = context_in(out);
    EXPECT_EQ(c.arena_start, out.data());
    EXPECT_EQ(c.arena_top, out.data() + 36);
    EXPECT_EQ(c.record_count, 2u);
    EXPECT_EQ(c.record_limit, reinterpret_cast<const uint8_t*>(&c) - 16);
    EXPECT_EQ(c.record0.owner, reinterpret_cast<const uint8_t*>(&c.current_block));
    EXPECT_EQ(c.record0.start, out.data());
    EXPECT_EQ(c.record0.capacity, 16u);
    const auto* second = reinterpret_cast<const unpacking::block_record*>(reinterpret_cast<const uint8_t*>(&c) - 16);
    EXPECT_EQ(second->owner, out.data() + 4);
    EXPECT_EQ(second->start, out.data() + 16);
    EXPECT_EQ(second->capacity, 20u);
    EXPECT_EQ(second->fill, out.data() + 18);
    EXPECT_EQ(c.top_structure, id::cause);
    EXPECT_EQ(c.relocation_count, 0u);
    EXPECT_EQ(c.depth, 0);
    EXPECT_EQ(c.error, 0);
}

TEST(UnpackLayout, HeaderWithBackOctetAndOctetMatch) {
    struct example {
        std::vector<uint8_t> input;
        std::vector<uint8_t> fields;
    };
    const example examples[] = {
        {{0x8A, 0x42}, {1, 0, 0x0A, 0, 0, 0x42}},
        {{0x7A, 0x81, 0x42}, {0, 7, 0x0A, 1, 0x81, 0x42}},
    };
    for (const auto& e : examples) {
        output_buffer out(4096);
        input_octets in(e.input);
        ASSERT_EQ(decode(worked(), id::sm_header, out, in), 128);
        for (size_t i = 0; i < e.fields.size(); ++i) EXPECT_EQ(out.u8(uint32_t(i)), e.fields[i]) << "field " << i;
    }
}

TEST(UnpackLayout, LocationUpdatingAccept) {
    output_buffer out(4096, 0xEE);
    input_octets in({0x05, 0x02, 0x42, 0xF6, 0x10, 0x00, 0x01, 0xA1});
    // 40 bytes of structure; the first block grows twice by 16.
    EXPECT_EQ(decode(worked(), id::lu_acc, out, in), 8 * 48);
    const uint8_t header[] = {0, 5, 2, 4, 2, 0xF, 6, 1, 0, 0x00, 0x01};
    for (uint32_t i = 0; i < sizeof header; ++i) EXPECT_EQ(out.u8(i), header[i]) << "offset " << i;
    EXPECT_EQ(out.u8(11), 0);  // 0x17 absent
    EXPECT_EQ(out.u8(12), 0);
    EXPECT_EQ(out.ptr(16), nullptr);
    EXPECT_EQ(out.u8(20), 1);  // 0xA1 present
    EXPECT_EQ(out.u8(21), 0);
    EXPECT_EQ(out.u8(22), 0);  // 0xA2
    EXPECT_EQ(out.u8(23), 0);  // 0x4A
    EXPECT_EQ(out.u8(24), 0);
    EXPECT_EQ(out.ptr(28), nullptr);
    EXPECT_EQ(out.u8(32), 0);  // 0x34
    EXPECT_EQ(out.u8(33), 0);
    EXPECT_EQ(out.ptr(36), nullptr);
}

TEST(UnpackLayout, HalfOctetElementReadsTheLowHalfOfItsOctet) {
    test_program p = worked();
    // ie_list D/4; bits 8; optional_ie 4:0D pointer repeat_ind .
    p.put(300, cat({{op::ie_list, 1, 0x0D, 4, op::bits, 8, op::optional_ie, 4}, be32(0x0D), {op::pointer},
                    be16(id::repeat_ind), {op::ie_end, op::end}}));
    output_buffer out(4096);
    input_octets in({0x33, 0xD2});
    ASSERT_GT(decode(p, 300, out, in), 0);
    EXPECT_EQ(out.u8(0), 0x33);
    EXPECT_EQ(out.u8(1), 1);
    ASSERT_NE(out.ptr(4), nullptr);
    EXPECT_EQ(*out.ptr(4), 2);
}

TEST(UnpackSizing, MessageTypeOnlyStructure) {
    output_buffer work(4096);
    EXPECT_EQ(size_of(worked(), id::mm_null, work), 8 * (16 + 0 + 88));
}

TEST(UnpackSizing, BlocksOpenAtTheirMaximum) {
    output_buffer work(4096);
    // First block 16; the octet block opens at 30 rounded to 32 and grows by
    // 32 when the 30 octets are reserved in it, as in a decode of 30 octets;
    // one record below the context.
    EXPECT_EQ(size_of(worked(), id::cause, work), 8 * (16 + 64 + 16 + 88));
    std::vector<uint8_t> longest(31, 0x11);
    longest[0] = 30;
    input_octets in(longest);
    output_buffer exact(16 + 64 + 16 + 88);
    EXPECT_EQ(decode(worked(), id::cause, exact, in), 8 * (16 + 64));
}

TEST(UnpackSizing, MisalignedBufferIsRefusedWithSeven) {
    output_buffer work(4096);
    EXPECT_EQ(unpacking::run_pseudo_alloc(worked().bytes.data(), sparse_program_size, id::mm_null, work.data() + 1,
                                          4095),
              -1);
    uint32_t v;
    std::memcpy(&v, work.data() + 1, 4);
    EXPECT_EQ(v, 7u);
}

TEST(UnpackFailures, OutputEqualToInputIsRefusedWithFive) {
    output_buffer out(4096);
    out.data()[0] = 0x05;
    out.data()[1] = 0x30;
    EXPECT_EQ(unpacking::run_unpack(worked().bytes.data(), sparse_program_size, id::mm_null, out.data(), out.size,
                                    out.data(), 16),
              -1);
    EXPECT_EQ(out.u32(0), 5u);
}

TEST(UnpackFailures, BufferSmallerThanTheContextIsRefusedUntouched) {
    for (uint32_t size : {0u, 4u, 87u}) {
        output_buffer out(96, 0xEE);
        input_octets in({0x05, 0x30});
        EXPECT_EQ(unpacking::run_unpack(worked().bytes.data(), sparse_program_size, id::mm_null, out.data(), size,
                                        in.data(), in.bits()),
                  -1);
        for (uint32_t i = 0; i < out.size; ++i) ASSERT_EQ(out.u8(i), 0xEE) << "size " << size << " byte " << i;
        EXPECT_EQ(unpacking::run_pseudo_alloc(worked().bytes.data(), sparse_program_size, id::mm_null, out.data(),
                                              size),
                  -1);
    }
}

TEST(UnpackFailures, FirstBlockThatDoesNotFitIsRefusedWithoutReport) {
    output_buffer out(100, 0xEE);  // 12 bytes of arena: the first block would run into the context
    input_octets in({0x05, 0x30});
    EXPECT_EQ(decode(worked(), id::mm_null, out, in), -1);
    for (uint32_t i = 0; i < 12; ++i) EXPECT_EQ(out.u8(i), 0xEE);
}

TEST(UnpackFailures, BufferTooSmallReportsTheResourceError) {
    struct room_case {
        uint32_t size;
        uint8_t code;
    };
    // The cause element needs its first block, a record below the context
    // and an octet block that grows by 16.
    const room_case cases[] = {{108, 9}, {120, 10}, {124, 15}, {88 + 36 + 16 - 1, 15}};
    for (const auto& rc : cases) {
        output_buffer out(rc.size);
        input_octets in({0x02, 0xE0, 0x90});
        EXPECT_EQ(decode(worked(), id::cause, out, in), -1) << rc.size;
        const failure_report r = report_of(out);
        EXPECT_EQ(r.code, rc.code) << rc.size;
        EXPECT_EQ(r.structure_id, id::cause);
        EXPECT_EQ(r.pc, id::cause + 6);  // behind the var_octets instruction
    }
    output_buffer enough(88 + 36 + 16);
    input_octets in({0x02, 0xE0, 0x90});
    EXPECT_EQ(decode(worked(), id::cause, enough, in), 288);
}

TEST(UnpackFailures, PositionBeyondTheInputIsErrorFour) {
    // A length that announces more octets than remain: the copy reads the
    // missing ones as 0, and the instruction ends beyond the input.
    output_buffer out(4096, 0xEE);
    input_octets in({0x05, 0xE0, 0x90});
    EXPECT_EQ(decode(worked(), id::cause, out, in), -1);
    const failure_report r = report_of(out);
    EXPECT_EQ(r.code, 4);
    EXPECT_EQ(r.structure_id, id::cause);
    EXPECT_EQ(r.pc, id::cause + 6);
    EXPECT_EQ(out.u8(1), 0xEE);  // byte 1 is left as it was
    EXPECT_EQ(out.u8(16), 0xE0);
    EXPECT_EQ(out.u8(17), 0x90);
    EXPECT_EQ(out.u8(18), 0x00);
    EXPECT_EQ(out.u8(19), 0x00);
    EXPECT_EQ(out.u8(20), 0x00);
}

TEST(UnpackFailures, BackOctetAtTheInputStartReadsNothingBeforeIt) {
    // An empty header: the back octet steps before the input, the octet
    // match reads 0 there instead of the byte in front of the input.
    output_buffer out(4096);
    std::vector<uint8_t> guarded = {0x7A};
    EXPECT_EQ(unpacking::run_unpack(worked().bytes.data(), sparse_program_size, id::sm_header, out.data(), out.size,
                                    guarded.data() + 1, 0),
              128);
    EXPECT_EQ(out.u8(3), 0);  // no match
}

TEST(UnpackFailures, MissingInputAddressReadsAsNoOctets) {
    output_buffer out(4096, 0xEE);
    EXPECT_EQ(unpacking::run_unpack(worked().bytes.data(), sparse_program_size, id::mm_null, out.data(), out.size,
                                    nullptr, 16),
              128);
    EXPECT_EQ(out.u8(1), 0);
    EXPECT_EQ(out.u8(2), 0);
}

TEST(UnpackFailures, OverlongLengthHardInMandatoryPartSoftInOptionalElement) {
    test_program p = worked();
    // ie_list 17; var_octets 8/2; optional_ie 8:17 var_octets 8/2 .; bits 8
    p.put(300, cat({{op::ie_list, 1, 0x17, 8, op::var_octets, 8}, be32(2), {op::optional_ie, 8}, be32(0x17),
                    {op::var_octets, 8}, be32(2), {op::ie_end, op::end}}));
    {
        output_buffer out(4096);
        input_octets in({0x01, 0xAA, 0x17, 0x03, 0x01, 0x02, 0x03});
        ASSERT_GT(decode(p, 300, out, in), 0);
        EXPECT_EQ(out.u8(0), 1);
        EXPECT_EQ(*out.ptr(4), 0xAA);
        EXPECT_EQ(out.u8(8), 0);  // the over-long element reads as absent
        EXPECT_EQ(out.u8(9), 0);
        EXPECT_EQ(out.ptr(12), nullptr);
        EXPECT_EQ(context_in(out).error, 21);  // the absorbed code stays
    }
    {
        output_buffer out(4096);
        input_octets in({0x03, 0xAA, 0xBB, 0xCC});
        EXPECT_EQ(decode(p, 300, out, in), -1);
        EXPECT_EQ(report_of(out).code, 20);
        EXPECT_EQ(report_of(out).pc, 300 + 4 + 6);
    }
    {
        // Without an element list over-long values are consumed and fail
        // with 21, which nothing absorbs at the top.
        test_program q;
        q.put(310, cat({{op::var_octets, 8}, be32(2), {op::bits, 8, op::end}}));
        output_buffer out(4096);
        input_octets in({0x03, 0xAA, 0xBB, 0xCC, 0x01});
        EXPECT_EQ(decode(q, 310, out, in), -1);
        EXPECT_EQ(report_of(out).code, 21);
        EXPECT_EQ(report_of(out).pc, 310 + 6);
    }
}

TEST(UnpackFailures, UnclosedOptionalElementIsErrorEleven) {
    test_program p;
    p.put(300, cat({{op::optional_ie, 8}, be32(0x17), {op::nop, op::end}}));
    output_buffer out(4096);
    input_octets in({0x17});
    EXPECT_EQ(decode(p, 300, out, in), -1);
    EXPECT_EQ(report_of(out).code, 11);
    EXPECT_EQ(report_of(out).pc, 300 + 8);
}

TEST(UnpackRelocation, GrowingEarlierBlocksMovesLaterOnesWithTheirPointers) {
    test_program p;
    // 200: var_octets 8/30; bits 8 x20.   100: pointer 200; var_octets 8/30; bits 8 x20.
    std::vector<uint8_t> twenty_fields;
    for (int i = 0; i < 20; ++i) twenty_fields.insert(twenty_fields.end(), {op::bits, 8});
    p.put(200, cat({{op::var_octets, 8}, be32(30), twenty_fields, {op::end}}));
    p.put(100, cat({{op::pointer}, be16(200), {op::var_octets, 8}, be32(30), twenty_fields, {op::end}}));
    std::vector<uint8_t> input = {0x03, 0xAA, 0xBB, 0xCC};
    for (int i = 0; i < 20; ++i) input.push_back(uint8_t(1 + i));
    input.insert(input.end(), {0x02, 0xDD, 0xEE});
    for (int i = 0; i < 20; ++i) input.push_back(uint8_t(0x21 + i));
    output_buffer out(4096);
    input_octets in(input);
    const int32_t bits = decode(p, 100, out, in);
    ASSERT_GT(bits, 0);
    const uint8_t* end = out.data() + bits / 8;

    const uint8_t* a = out.ptr(0);
    ASSERT_GT(a, out.data());
    ASSERT_LT(a, end);
    EXPECT_EQ(a[0], 3);
    const uint8_t* a_octets = output_buffer::ptr_in(a + 4);
    ASSERT_GT(a_octets, a);
    ASSERT_LT(a_octets + 3, end);
    EXPECT_EQ(a_octets[0], 0xAA);
    EXPECT_EQ(a_octets[1], 0xBB);
    EXPECT_EQ(a_octets[2], 0xCC);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a[8 + i], 1 + i) << i;
    EXPECT_EQ(out.u8(4), 2);
    const uint8_t* top_octets = out.ptr(8);
    ASSERT_GT(top_octets, a_octets);
    ASSERT_LT(top_octets + 2, end);
    EXPECT_EQ(top_octets[0], 0xDD);
    EXPECT_EQ(top_octets[1], 0xEE);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(out.u8(12 + i), 0x21 + i) << i;
    // The top block and the first sub-structure both grew after later
    // blocks were opened.
    EXPECT_GE(context_in(out).relocation_count, 2u);
    // The blocks do not overlap: top (32 bytes of fields), A (28), octets.
    EXPECT_GE(a - out.data(), 32);
    EXPECT_GE(a_octets - a, 28);
}

}  // namespace
}  // namespace ksv::bytecode::testing
