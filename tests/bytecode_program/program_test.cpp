// The program as assembled from its listing, checked at run time against an
// independent decoding of the bytes and the worked examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/opcodes.h"
#include "codec/bytecode/program.h"
#include "tests/bytecode_program/test_support.h"

namespace {

using namespace ksv::bytecode;

// The ids are sorted because the tests below take the limit of structure i from ids[i + 1].
// Duplicates are kept: one would give a structure a limit equal to its own start, which the check
// on the last instruction then rejects.
std::vector<uint16_t> catalogue_ids() {
    std::vector<uint16_t> ids;
    for (uint32_t i = 0; i < catalogue_size(); ++i) ids.push_back(catalogue_entries()[i].structure_id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Instruction starts of one structure, decoded from its first byte on.
std::vector<uint32_t> instruction_starts(uint16_t id, uint32_t limit) {
    std::vector<uint32_t> starts;
    uint32_t pc = id;
    for (;;) {
        const uint32_t n = instruction_size(codec_program, pc, limit);
        // A size of 0 stops the walk and throws away the starts found so far, so an empty result
        // is the one sign of failure. Any other size moves pc forward.
        if (n == 0) return {};
        starts.push_back(pc);
        // The start of op_end is already stored here, so back() of a successful result is the
        // offset of the structure's last instruction.
        if (codec_program[pc] == static_cast<uint8_t>(opcode::end)) return starts;
        pc += n;
    }
}

TEST(BytecodeProgram, IsExactly8044BytesOfInstructionsFollowedByFourZeroBytes) {
    EXPECT_EQ(program_size, 8044u);
    EXPECT_EQ(sizeof codec_program, 8048u);
    for (uint32_t i = 8044; i < 8048; ++i) EXPECT_EQ(codec_program[i], 0) << i;
    EXPECT_EQ(codec_program[8043], static_cast<uint8_t>(opcode::end));
}

TEST(BytecodeProgram, EveryCatalogueIdStartsAStructureEndingJustBeforeTheNext) {
    const auto ids = catalogue_ids();
    ASSERT_EQ(ids.size(), 331u);
    // This form of std::equal takes its length from ids alone, so structure_ids() has to supply at
    // least 331 values, in ascending order.
    EXPECT_TRUE(std::equal(ids.begin(), ids.end(), structure_ids()));
    EXPECT_EQ(ids.front(), 0);
    EXPECT_EQ(ids.back(), 7999);
    for (size_t i = 0; i < ids.size(); ++i) {
        // The last structure has no successor and is bounded by program_size instead: from 7999 it
        // must reach exactly to 8044, which keeps the zero bytes behind the program out of the
        // walk.
        const uint32_t limit = i + 1 < ids.size() ? ids[i + 1] : program_size;
        const auto starts = instruction_starts(ids[i], limit);
        ASSERT_FALSE(starts.empty()) << structure_name(ids[i]) << " does not decode to op_end";
        // op_end is the last byte before the next structure: no gaps, no overlap.
        EXPECT_EQ(starts.back() + 1, limit) << structure_name(ids[i]);
    }
}

TEST(BytecodeProgram, EveryOffsetOperandNamesAStructureStart) {
    const auto ids = catalogue_ids();
    const std::set<uint16_t> starts(ids.begin(), ids.end());
    uint32_t references = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        const uint32_t limit = i + 1 < ids.size() ? ids[i + 1] : program_size;
        for (uint32_t pc : instruction_starts(ids[i], limit)) {
            uint32_t at = 0;
            switch (static_cast<opcode>(codec_program[pc])) {
                case opcode::pointer:
                case opcode::pointer_array:
                case opcode::length_list:
                case opcode::ber_sequence_of:
                // The 16-bit offset directly follows the opcode, high byte first. In
                // ComponentPortion, 21 15 7F refers to 0x157F = 5503, the start of Component. The
                // two opcodes in the next group have one more byte in front of the offset.
                case opcode::repeat: at = pc + 1; break;
                case opcode::inline_struct:
                case opcode::ber_set: at = pc + 2; break;
                default: continue;
            }
            ++references;
            EXPECT_TRUE(starts.count(operand_16(codec_program + at))) << structure_name(ids[i]) << " at " << pc;
        }
    }
    // A structure that does not decode yields no starts and so adds no references. This floor
    // keeps the test from passing on a walk that found next to nothing.
    EXPECT_GT(references, 300u);
}

TEST(BytecodeProgram, UsesOnlyTheListedOpcodes) {
    // 3, 5, 6, 8, 13, 39, 40, 41 and 42 belong to the instruction set but no
    // structure uses them.
    const std::set<uint8_t> unused = {3, 5, 6, 8, 13, 39, 40, 41, 42};
    const auto ids = catalogue_ids();
    for (size_t i = 0; i < ids.size(); ++i) {
        const uint32_t limit = i + 1 < ids.size() ? ids[i + 1] : program_size;
        // Only bytes at instruction starts are compared. Operands may well equal a listed number,
        // such as the 08 in "02 08", so a plain scan over all bytes would fail.
        for (uint32_t pc : instruction_starts(ids[i], limit)) EXPECT_EQ(unused.count(codec_program[pc]), 0u) << pc;
    }
}

struct worked_bytes {
    const char* name;
    uint16_t id;
    const char* bytes;
};

// In the mm_peer_lu_acc_struct bytes, 26 05 announces five pairs of IEI and width, sorted 17 34 4A
// A1 A2. The element bodies after them keep their own order: 17 A1 A2 4A 34.
const worked_bytes worked_examples[] = {
    {"mm_peer_null_struct", 4038, "02 04 02 04 02 08 00"},
    {"cc_peer_cause_struct", 219, "07 08 00 00 00 1E 00"},
    {"cc_peer_repeat_ind_struct", 216, "02 04 00"},
    {"sm_msg_header_struct", 6884, "02 01 02 03 02 04 10 11 00 00 00 7A 02 08 02 08 00"},
    {"mm_peer_lu_acc_struct", 3941,
     "26 05 17 08 34 08 4A 08 A1 08 A2 08  02 04 02 04 02 08  0B 00 00 39"
     " 0C 08 00 00 00 17 07 08 00 00 00 09 2E  0C 08 00 00 00 A1 02 00 2E  0C 08 00 00 00 A2 01 2E"
     " 0C 08 00 00 00 4A 07 08 00 00 00 2D 2E  0C 08 00 00 00 34 07 08 00 00 00 30 2E  00"},
    {"Invoke", 5388, "1C 0A 15 0A 20 08 00 00 00 80 0A 15 0A 2D 09 24 18 12 24 17 12 13 22 25 2C 00"},
    {"ComponentPortion", 5556, "1F 08 00 00 00 6C 21 15 7F 00 00 00 01 00"},
    // op_choice, five op_ber_alternative each owning an op_pointer (Invoke
    // 5388, ReturnResult 5414, ReturnError 5432, Reject 5448, ReturnResult).
    {"Component", 5503,
     "09  23 08 00 00 00 A1 0A 15 0C 12  23 08 00 00 00 A2 0A 15 26 12  23 08 00 00 00 A3 0A 15 38 12"
     " 23 08 00 00 00 A4 0A 15 48 12  23 08 00 00 00 A7 0A 15 26 12  13 00"},
};

TEST(BytecodeProgram, WorkedExampleBytesStandAtTheirIds) {
    for (const auto& w : worked_examples) {
        const auto expected = ksv_test::hex(w.bytes);
        // Checked before the range is copied out of codec_program, so a wrong id or an overlong
        // example cannot read beyond the program.
        ASSERT_LE(w.id + expected.size(), program_size);
        EXPECT_STREQ(structure_name(w.id), w.name);
        EXPECT_EQ(std::vector<uint8_t>(codec_program + w.id, codec_program + w.id + expected.size()), expected)
            << w.name;
    }
}

TEST(BytecodeProgram, NetworkSetupHasTheRepeatIndicatorAsHalfOctetElement) {
    // op_optional_ie, 4-bit IEI 0xD, body op_pointer to cc_peer_repeat_ind_struct (216), mark 46.
    const auto element = ksv_test::hex("0C 04 00 00 00 0D 0A 00 D8 2E");
    // Both bounds confine the search to the 299 bytes from 1350 on, so the same element in another
    // structure is not counted.
    const uint8_t* begin = codec_program + 1350;
    const uint8_t* end = codec_program + 1649;
    const auto found = std::search(begin, end, element.begin(), element.end());
    ASSERT_NE(found, end);
    // It occurs three times: before the bearer capabilities, the low layer
    // and the high layer compatibilities.
    int occurrences = 0;
    // Stepping one byte past a match is enough to find the next one. 0C occurs only at the front
    // of the pattern, so matches cannot overlap.
    for (auto p = begin; (p = std::search(p, end, element.begin(), element.end())) != end; ++p) ++occurrences;
    EXPECT_EQ(occurrences, 3);
}

TEST(BytecodeProgram, NetworkSetupDeclaresItsTwentyFourOptionalElements) {
    const uint8_t* p = codec_program + 1350;
    ASSERT_EQ(p[0], static_cast<uint8_t>(opcode::ie_list));
    ASSERT_EQ(p[1], 24);
    // A multiset, because one pair may be declared several times: 0D with width 4 stands three
    // times, once for each repeat indicator counted in the test above.
    std::multiset<std::pair<uint8_t, uint8_t>> pairs;
    for (int i = 0; i < 24; ++i) {
        pairs.insert({p[2 + 2 * i], p[3 + 2 * i]});
        // Pair i starts at 2 + 2 * i, so p[2 * i] is the IEI of the pair before it. Equal
        // neighbours are allowed, since repeated elements stand side by side.
        if (i > 0) { EXPECT_LE(p[2 * i], p[2 + 2 * i]) << "element list sorted by IEI"; }
    }
    EXPECT_EQ(pairs.count({0x04, 8}), 2u);
    EXPECT_EQ(pairs.count({0x7C, 8}), 2u);
    EXPECT_EQ(pairs.count({0x7D, 8}), 2u);
    EXPECT_EQ(pairs.count({0x08, 4}), 1u);
    EXPECT_EQ(pairs.count({0x0D, 4}), 3u);
    // The structure then starts with transaction id, discriminator and type.
    EXPECT_EQ(std::vector<uint8_t>(p + 50, p + 58), ksv_test::hex("02 01 02 03 02 04 02 08"));
}

}  // namespace
