// The engine over the full program: the structures the small test programs
// carry decode the same there, and the element-scan and codeset cases hold
// for the real call-control and mobility-management structures.
#include <gtest/gtest.h>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/program.h"
#include "tests/bytecode_unpack/corpus.h"
#include "tests/bytecode_unpack/worked_programs.h"

namespace ksv::bytecode::testing {
namespace {

// Pointers are compared relative to their own buffer.
void expect_same_layout(const output_buffer& a, const output_buffer& b, int32_t bits, const char* what) {
    // The two buffers sit at different addresses, so matching pointers appear as different words
    // at the same distance from these bases.
    const uintptr_t base_a = reinterpret_cast<uintptr_t>(a.data()), base_b = reinterpret_cast<uintptr_t>(b.data());
    // Steps by 4 so that a pointer slot is compared as one word. A result of 288 bits, for
    // example, covers 36 octets, or nine words.
    for (uint32_t i = 0; i + 4 <= uint32_t(bits / 8); i += 4) {
        const uint32_t wa = a.u32(i), wb = b.u32(i);
        if (wa == wb) continue;
        // A differing word passes if it is an address inside a and its offset there equals the
        // other word's offset in b: base_a + 16 matches base_b + 16.
        EXPECT_TRUE(wa >= base_a && wa < base_a + a.size && wa - base_a == wb - base_b) << what << " word " << i;
    }
}

TEST(UnpackProgram, SmallProgramsAgreeWithTheFullProgram) {
    const test_program small = worked_program();
    struct sample {
        const char* what;
        uint16_t id;
        std::vector<uint8_t> input;
    };
    const sample samples[] = {
        {"mm null", id::mm_null, {0x05, 0x30}},
        {"cause", id::cause, {0x02, 0xE0, 0x90}},
        {"sm header", id::sm_header, {0x7A, 0x81, 0x42}},
        {"lu accept", id::lu_acc, {0x05, 0x02, 0x42, 0xF6, 0x10, 0x00, 0x01, 0x17, 0x01, 0xF4, 0xA1, 0xA2}},
        {"component", id::component, {0xA1, 0x0B, 0x02, 0x01, 0x01, 0x02, 0x01, 0x3B, 0x30, 0x03, 0x04, 0x01, 0x0F}},
        {"component portion", id::component_portion, {0x6C, 0x08, 0xA1, 0x06, 0x02, 0x01, 0x01, 0x02, 0x01, 0x0E}},
        {"reject", id::component, {0xA4, 0x06, 0x02, 0x01, 0x01, 0x81, 0x01, 0x02}},
        {"ussd arg", id::ussd_arg, {0x30, 0x08, 0x04, 0x01, 0x0F, 0x04, 0x03, 0xAA, 0x51, 0x0C}},
    };
    for (const auto& s : samples) {
        output_buffer a(4096), b(4096);
        // Separate copies of the same octets: a decoded pointer into the input instead of the
        // output would fail the layout comparison.
        input_octets in_a(s.input), in_b(s.input);
        const int32_t bits = decode(small, s.id, a, in_a);
        ASSERT_GT(bits, 0) << s.what;
        EXPECT_EQ(unpack(s.id, b.data(), b.size, in_b.data(), in_b.bits()), bits) << s.what;
        expect_same_layout(a, b, bits, s.what);
        // Sizing takes no input octets, just the structure id and a work buffer, so one comparison
        // per structure covers inputs of any length.
        output_buffer wa(4096), wb(4096);
        EXPECT_EQ(size_of(small, s.id, wa), pseudo_alloc(s.id, wb.data(), wb.size)) << s.what;
    }
}

struct program_case {
    const char* what;
    const char* structure;
    std::vector<uint8_t> input;
    // Otherwise the first four output octets as a little-endian word: 2 is error code 2 in byte 0,
    // while 0x05030000 is the bytes 00 00 03 05, which end in the header octets of the input.
    int32_t first_word;  // -1: the decode succeeds
};

TEST(UnpackProgram, ElementScanAndCodesetCases) {
    // The mandatory part: two header octets, then five of location area. The cases append their
    // optional elements behind it.
    const std::vector<uint8_t> lu = {0x05, 0x02, 0x42, 0xF6, 0x10, 0x00, 0x01};
    auto with = [](std::vector<uint8_t> head, std::initializer_list<uint8_t> tail) {
        head.insert(head.end(), tail);
        return head;
    };
    const std::vector<uint8_t> setup = {0x03, 0x05};
    // After the locking shift 0x95 the unknown 02 element is skipped. The non-locking 0x9D covers
    // just one element, so the second 02 counts in the original codeset again and fails with 2.
    const program_case cases[] = {
        {"lu accept, element A1", "mm_peer_lu_acc_struct", with(lu, {0xA1}), -1},
        {"unknown 60 skipped", "mm_peer_lu_acc_struct", with(lu, {0x60, 0x02, 0xAA, 0xBB, 0xA1}), -1},
        {"must-understand 05", "mm_peer_lu_acc_struct", with(lu, {0x05}), 2},
        {"A1 twice", "mm_peer_lu_acc_struct", with(lu, {0xA1, 0xA1}), -1},
        {"out of order", "mm_peer_lu_acc_struct", with(lu, {0xA2, 0xA1, 0x05}), -1},
        {"shift to 5 skips 02", "cc_peer_setup_nw_ms_struct", with(setup, {0x95, 0x02, 0x01, 0x00}), -1},
        {"shift back to 1 refused", "cc_peer_setup_nw_ms_struct", with(setup, {0x95, 0x02, 0x01, 0x00, 0x91}),
         0x05030000},
        {"non-locking shift", "cc_peer_setup_nw_ms_struct", with(setup, {0x9D, 0x02, 0x01, 0x00, 0x02, 0x01, 0x00}),
         2},
        {"three bearer capabilities", "cc_peer_setup_nw_ms_struct",
         with(setup, {0x04, 0x01, 0xA0, 0x04, 0x01, 0xA1, 0x04, 0x01, 0xA2}), -1},
    };
    for (const auto& c : cases) {
        // The signed result is checked before the cast, which would turn a negative value into a
        // large, plausible id.
        const int32_t id = structure_id(c.structure);
        ASSERT_GE(id, 0);
        const corpus_decode d = decode_message(uint16_t(id), c.input);
        uint32_t first;
        std::memcpy(&first, d.data(), 4);
        if (c.first_word < 0) {
            EXPECT_GT(d.bits, 0) << c.what;
        } else {
            EXPECT_EQ(d.bits, -1) << c.what;
            EXPECT_EQ(first, uint32_t(c.first_word)) << c.what;
        }
    }
}

}  // namespace
}  // namespace ksv::bytecode::testing
