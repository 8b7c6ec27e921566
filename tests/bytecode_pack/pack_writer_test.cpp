// The pack engine's bit writer and definite lengths, and the instructions
// that no catalogue structure uses, run over small programs of their own.
#include <gtest/gtest.h>

#include <functional>

#include "codec/bytecode/pack_engine.h"
#include "tests/bytecode_pack/pack_test_support.h"

using namespace pack_test;
using namespace ksv::bytecode;

namespace {

// A pack run writing into `out`, as ksv_pack sets it up.
struct writer {
    // The run below stores the address of this member, so a copied writer would still write
    // through the original's context. The output buffer has to outlive the writer as well.
    pack_context context{};
    pack_run run{&context, nullptr, 0, false};
    explicit writer(guarded_output& out) {
        context.arena_start = out.bytes.data();
        // The limit is the capacity, not the size of the vector. The slack octets behind it belong
        // to the guard and must stay out of the engine's reach.
        context.record_limit = out.bytes.data() + out.capacity;
        context.out_position = out.bytes.data();
        context.out_end = context.record_limit;
    }
};

TEST(PackWriter, CopyBitsOutAtEveryOffset) {
    // Six octets cover the longest copy, 40 bits, which reads five of them.
    const uint8_t source[6] = {0xC3, 0x5A, 0xF0, 0x99, 0x6E, 0x81};
    for (uint32_t offset = 0; offset < 8; ++offset) {
        for (uint32_t n = 1; n <= 40; ++n) {
            SCOPED_TRACE("offset " + std::to_string(offset) + ", " + std::to_string(n) + " bits");
            guarded_output out(16, 8);
            // Ones make both effects visible: a bit that must survive stays 1, and a bit that must
            // be cleared turns 0. Only the capacity is filled, so the guard keeps its pattern.
            std::fill(out.bytes.begin(), out.bytes.begin() + out.capacity, 0xFF);
            writer w(out);
            w.context.bit_offset = uint8_t(offset);
            ASSERT_TRUE(copy_bits_out(w.run, source, n));
            // Bits before the write position stay, the n bits follow, and the
            // rest of the octet the write ends in is 0.
            const uint32_t end = offset + n;
            // Bits are numbered from the most significant end. With offset 3 and n 7, end is 10
            // and two octets are checked: bits 0 to 2 stay 1, bits 3 to 9 carry 1100001 from 0xC3,
            // and bits 10 to 15 are 0, which gives F8 40.
            for (uint32_t bit = 0; bit < 8 * ((end + 7) / 8); ++bit) {
                const uint32_t got = (out.bytes[bit / 8] >> (7 - bit % 8)) & 1;
                uint32_t want = 0;
                if (bit < offset) want = 1;
                else if (bit < end) want = (source[(bit - offset) / 8] >> (7 - (bit - offset) % 8)) & 1;
                ASSERT_EQ(got, want) << "bit " << bit;
            }
            for (uint32_t i = (end + 7) / 8; i < out.capacity; ++i) ASSERT_EQ(out.bytes[i], 0xFF) << "octet " << i;
            // The count runs from the start of the arena, so the bits skipped by the initial
            // offset are included.
            EXPECT_EQ(written_bits(w.run), end);
        }
        // No bits: nothing is touched.
        guarded_output out(4, 8);
        // With the octet set to ones, a zero-length copy that still cleared the rest of its octet
        // would show.
        out.bytes[0] = 0xFF;
        writer w(out);
        w.context.bit_offset = uint8_t(offset);
        ASSERT_TRUE(copy_bits_out(w.run, source, 0));
        EXPECT_EQ(out.bytes[0], 0xFF);
        EXPECT_EQ(written_bits(w.run), offset);
    }
}

TEST(PackWriter, RoomNullSourceAndWidths) {
    const uint8_t source[4] = {1, 2, 3, 4};
    guarded_output out(4);
    writer w(out);
    // 3 octets into 4 leave one: allowed; 4 are not.
    EXPECT_FALSE(copy_bits_out(w.run, source, 32));
    EXPECT_EQ(w.context.error, pack_error_output_full);
    // Reset by hand, so that the next check of the code can only see what the refused one-bit
    // write sets.
    w.context.error = 0;
    EXPECT_TRUE(copy_bits_out(w.run, source, 24));
    // After 24 bits the position is at the fourth and last octet, and even a single bit is refused
    // there. A buffer therefore needs one octet more than the message fills.
    EXPECT_FALSE(write_bits(w.run, 1, 1));
    EXPECT_EQ(w.context.error, pack_error_output_full);

    guarded_output other(8);
    writer v(other);
    EXPECT_FALSE(copy_bits_out(v.run, nullptr, 8));
    EXPECT_EQ(v.context.error, pack_error_null_pointer);
    v.context.error = 0;
    // A width of 0 succeeds whatever the value is. The zero bit count checked further down shows
    // that neither this call nor the refused ones moved the position.
    EXPECT_TRUE(write_bits(v.run, 0xFFFFFFFF, 0));
    EXPECT_FALSE(write_bits(v.run, 0, 33));
    EXPECT_EQ(v.context.error, 0) << "a width above 32 fails without a code";
    EXPECT_EQ(written_bits(v.run), 0u);
    // 32 is the widest write accepted, and the value goes out with its most significant octet
    // first, whatever the byte order of the host.
    EXPECT_TRUE(write_bits(v.run, 0x12345678, 32));
    EXPECT_EQ(other.hex(32), "12345678");
}

TEST(PackWriter, DefiniteLengths) {
    // Lengths up to 0x7F take one octet. Longer ones start with 0x80 plus the number of length
    // octets that follow, so 300, which is 0x12C, becomes 82 01 2c. The three-octet form is
    // expected up to 0xFFFFA5, and from 0xFFFFA6 on there are four octets with a leading 00.
    struct {
        uint32_t length;
        const char* expected;
    } cases[] = {
        {0, "00"},
        {0x7F, "7f"},
        {0x80, "8180"},
        {200, "81c8"},
        {300, "82012c"},
        {0xFFFF, "82ffff"},
        {0x10000, "83010000"},
        {0xFFFFA5, "83ffffa5"},
        {0xFFFFA6, "8400ffffa6"},
        {0xFFFFFFFF, "84ffffffff"},
    };
    for (const auto& c : cases) {
        // The longest form takes five octets, so eight leave the spare octet that the writer
        // insists on.
        guarded_output out(8);
        writer w(out);
        ASSERT_TRUE(write_ber_length(w.run, c.length));
        EXPECT_EQ(out.hex(int32_t(written_bits(w.run))), c.expected);
    }
}

struct program_case {
    const char* what;
    const char* program;  // hex; structure 0 is packed
    // Fills the root record and any records it points to. Pointers are placed four bytes apart, at
    // offsets 0 and 4, so these layouts need 4-byte pointers.
    std::function<void(record&, std::vector<record>&)> build;
    // The exact count, not rounded up to whole octets.
    int32_t bits;          // -1: fails
    const char* expected;  // octets, or the report code on failure
};

TEST(PackInstructions, InstructionsOutsideTheCatalogue) {
    // Two rows traced: length_value writes the length 5 in four bits and then the five bits of
    // 0x15, 0101 10101, which is 5a80 after zero fill. The SEQUENCE row writes the nibble a and
    // then 30 02 05 00 shifted by four bits, 4 + 32 = 36 bits in all.
    const program_case cases[] = {
        {"lh_bit H then L, align with spare padding", "2a2a2800",
         [](record& r, std::vector<record>&) { r.u8(0, 1).u8(1, 0); }, 8, "ab"},
        {"constant", "29040000000a00", [](record&, std::vector<record>&) {}, 4, "a0"},
        {"bits_array", "0304030000", [](record& r, std::vector<record>&) { r.u8(0, 1).u8(1, 2).u8(2, 3); }, 12,
         "1230"},
        {"words, aligned to 2", "02080500000001" "00",
         [](record& r, std::vector<record>&) { r.u8(0, 0x77).u8(2, 0xAB).u8(3, 0xCD); }, 24, "77abcd"},
        {"length_value", "06040000", [](record& r, std::vector<record>&) { r.u8(0, 5).u32(4, 0x15); }, 9, "5a80"},
        {"var_words writes the octet count", "080800000004" "00",
         [](record& r, std::vector<record>& sub) {
             // The count at offset 0 is 2 words, but the octet written ahead of the data is 04, so
             // the total is 8 + 32 = 40 bits.
             sub.resize(1);
             sub[0].bytes(0, {1, 2, 3, 4});
             r.u8(0, 2).ptr(4, sub[0].data());
         },
         40, "0401020304"},
        {"pointer_array", "0d000a0000000200" "0000" "020800",
         [](record& r, std::vector<record>& sub) {
             sub.resize(2);
             sub[0].u8(0, 0x11);
             sub[1].u8(0, 0x22);
             r.ptr(0, sub[0].data()).ptr(4, sub[1].data());
         },
         16, "1122"},
        {"pointer_array with a null element", "0d000a0000000200" "0000" "020800",
         [](record& r, std::vector<record>& sub) {
             // The pointer at offset 4 stays null because records start zeroed. The element that
             // is present holds only zeros, so the expected 11 is the report code and not packed
             // data.
             sub.resize(1);
             r.ptr(0, sub[0].data());
         },
         -1, "11"},
        {"repeat follows the chain", "27000500" "00" "020800",
         [](record& r, std::vector<record>& sub) {
             // Each node has its octet at offset 0 and its link at offset 4. The link in sub[1]
             // stays null, and the output ends after its 22.
             sub.resize(2);
             sub[1].u8(0, 0x22);
             sub[0].u8(0, 0x11).ptr(4, sub[1].data());
             r.ptr(0, sub[0].data());
         },
         16, "1122"},
        {"a SEQUENCE that starts inside an octet moves its content bit by bit", "02041c1e2c00",
         [](record& r, std::vector<record>&) { r.u8(0, 0xA); }, 36, "a300205000"},
        {"op_optional_ie not closed", "0c0800000017" "01" "00", [](record& r, std::vector<record>&) { r.u8(0, 1); },
         -1, "0b"},
        {"op_ber_optional not closed", "200800000080" "1e" "00",
         [](record& r, std::vector<record>&) { r.u8(0, 1); }, -1, "0c"},
        {"ber_optional with no body writes its tag", "200800000081" "01" "2d00",
         [](record& r, std::vector<record>&) { r.u8(0, 1); }, 8, "81"},
        {"a program that ends inside an instruction", "0208" "0c08",
         [](record& r, std::vector<record>&) { r.u8(0, 0x42); }, -1, "00"},
        {"a byte that is no opcode", "2c00", [](record&, std::vector<record>&) {}, -1, "00"},
        {"a multi-octet tag is refused", "1f080000009f" "1e00", [](record&, std::vector<record>&) {}, -1, "00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> program = from_hex(c.program);
        record r;
        // The root record holds raw pointers into these records, so they have to live until the
        // pack has run.
        std::vector<record> sub;
        c.build(r, sub);
        guarded_output out(32);
        const int32_t bits = run_pack(program.data(), uint32_t(program.size()), 0, out.bytes.data(), out.capacity,
                                      r.data());
        EXPECT_EQ(bits, c.bits);
        // The bit count is rounded up to octets for the comparison, so the unused bits of the last
        // octet are checked too. They must be 0 although the buffer was filled with a5. A failed
        // run leaves its report code in the first octet.
        if (c.bits >= 0)
            EXPECT_EQ(out.hex(bits), c.expected);
        else
            EXPECT_EQ(to_hex(out.bytes.data(), 1), c.expected);
        // Checked for failing programs as well, since they also write to the buffer.
        EXPECT_TRUE(out.guard_intact());
    }
}

}  // namespace
