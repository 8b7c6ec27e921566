// The bit-field primitives: values against a bit-by-bit reference, the exact
// octets each call touches, the cursor, the L/H padding and decode_status.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <vector>

#include "codec/bits/bits.h"
#include "codec/bits/decode_status.h"
#include "tests/support/bit_reference.h"

namespace ksv {
namespace {

// Octets that end exactly at an inaccessible page: touching one octet beyond
// the end faults. `before` octets in front are canaries for writes.
class guarded_octets {
public:
    explicit guarded_octets(size_t octets) : page_(size_t(sysconf(_SC_PAGESIZE))) {
        base_ = static_cast<uint8_t*>(
            mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        if (base_ == MAP_FAILED) throw std::runtime_error("mmap");
        mprotect(base_ + page_, page_, PROT_NONE);
        std::memset(base_, canary, page_);
        data_ = base_ + page_ - octets;
    }
    ~guarded_octets() { munmap(base_, 2 * page_); }
    guarded_octets(const guarded_octets&) = delete;
    guarded_octets& operator=(const guarded_octets&) = delete;

    uint8_t* data() const { return data_; }
    // The octets in front of data() were not written.
    bool front_untouched() const {
        for (const uint8_t* p = base_; p < data_; ++p)
            if (*p != canary) return false;
        return true;
    }
    static constexpr uint8_t canary = 0xA5;

private:
    size_t page_;
    uint8_t* base_;
    uint8_t* data_;
};

using test_support::reference_get;
using test_support::reference_put;

uint32_t octets_touched(uint32_t offset, uint32_t n) { return (offset + n + 7) / 8; }

using getter = uint32_t (*)(const uint8_t*, uint32_t, uint32_t);
using putter = void (*)(uint8_t*, uint32_t, uint32_t, uint32_t);

// The width class that the contract gives each width, and the dispatcher.
getter class_getter(uint32_t n) {
    if (n <= 8) return bits_get_8;
    if (n <= 16) return bits_get_16;
    if (n <= 24) return bits_get_24;
    return bits_get_32;
}
putter class_putter(uint32_t n) {
    if (n <= 8) return bits_put_8;
    if (n <= 16) return bits_put_16;
    if (n <= 24) return bits_put_24;
    return bits_put_32;
}

TEST(BitMask, Values) {
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 0}, {1, 1}, {8, 0xFF}, {16, 0xFFFF}, {31, 0x7FFFFFFF}, {32, 0xFFFFFFFF}, {40, 0xFFFFFFFF}, {0xFFFFFFFF, 0xFFFFFFFF},
    };
    for (auto [n, mask] : cases) EXPECT_EQ(bit_mask(n), mask) << n;
    static_assert(bit_mask(5) == 0x1F);  // usable at compile time
}

// Every offset and width, on octets that end at a guard page: the value is
// the reference's and no octet past the field is read.
TEST(BitsGet, EveryOffsetAndWidthAgainstReference) {
    std::mt19937 rng(7);
    for (uint32_t offset = 0; offset < 8; ++offset) {
        for (uint32_t n = 1; n <= 32; ++n) {
            const uint32_t k = octets_touched(offset, n);
            guarded_octets buf(k);
            for (uint32_t round = 0; round < 8; ++round) {
                for (uint32_t i = 0; i < k; ++i) buf.data()[i] = uint8_t(rng());
                const uint32_t expected = reference_get(buf.data(), offset, n);
                EXPECT_EQ(bits_get(buf.data(), offset, n), expected) << offset << "/" << n;
                EXPECT_EQ(class_getter(n)(buf.data(), offset, n), expected) << offset << "/" << n;
                // The 32-bit class also serves every narrower field.
                EXPECT_EQ(bits_get_32(buf.data(), offset, n), expected) << offset << "/" << n;
            }
        }
    }
}

// Every offset and width: the field gets the low n bits of the value, every
// other bit of the touched octets keeps its value, nothing else is written.
TEST(BitsPut, EveryOffsetAndWidthAgainstReference) {
    std::mt19937 rng(11);
    for (uint32_t offset = 0; offset < 8; ++offset) {
        for (uint32_t n = 1; n <= 32; ++n) {
            const uint32_t k = octets_touched(offset, n);
            guarded_octets buf(k);
            for (uint32_t round = 0; round < 8; ++round) {
                for (putter put : {static_cast<putter>(bits_put), class_putter(n), static_cast<putter>(bits_put_32)}) {
                    uint8_t expected[5];
                    for (uint32_t i = 0; i < k; ++i) expected[i] = buf.data()[i] = uint8_t(rng());
                    const uint32_t value = uint32_t(rng());
                    reference_put(expected, offset, n, value);
                    put(buf.data(), offset, n, value);
                    EXPECT_EQ(std::memcmp(buf.data(), expected, k), 0) << offset << "/" << n;
                }
            }
            EXPECT_TRUE(buf.front_untouched()) << offset << "/" << n;
        }
    }
}

struct get_case {
    std::vector<uint8_t> octets;  // exactly the octets the field may touch
    uint32_t offset, n, expected;
};

TEST(BitsGet, WorkedValues) {
    const get_case cases[] = {
        {{0x81, 0x23, 0x45, 0x67, 0x89}, 7, 32, 0x91A2B3C4},
        {{0xA5}, 0, 8, 0xA5},
        {{0xA5, 0x3C}, 4, 8, 0x53},
        {{0xFF}, 0, 0, 0},
        {{0xFF}, 7, 0, 0},
        {{0x12, 0x34, 0x56, 0x78}, 0, 32, 0x12345678},
        {{0x12, 0x34, 0x56, 0x78, 0x9A}, 1, 32, 0x2468ACF1},
        {{0x80}, 0, 1, 1},
        {{0x01}, 7, 1, 1},
        {{0xF0, 0x0F}, 4, 8, 0x00},
        {{0x0F, 0xF0}, 4, 8, 0xFF},
    };
    for (const get_case& c : cases) {
        guarded_octets buf(c.octets.size());
        std::memcpy(buf.data(), c.octets.data(), c.octets.size());
        EXPECT_EQ(bits_get(buf.data(), c.offset, c.n), c.expected) << c.offset << "/" << c.n;
    }
}

struct put_case {
    std::vector<uint8_t> before;
    uint32_t offset, n, value;
    std::vector<uint8_t> after;
};

TEST(BitsPut, WorkedValues) {
    const put_case cases[] = {
        {{0x00}, 3, 3, 0xFF, {0x1C}},
        {{0xFF}, 3, 3, 0xFF, {0xFF}},
        {{0x2B}, 3, 3, 0xFF, {0x3F}},
        {{0x00, 0xFF}, 6, 4, 0x9, {0x02, 0x7F}},
        {{0x5A}, 2, 0, 0xFF, {0x5A}},                                  // width 0 writes nothing
        {{0x00}, 0, 4, 0xFFFFFFF5, {0x50}},                            // only the low n bits
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 7, 32, 0, {0xFE, 0x00, 0x00, 0x00, 0x01}},
        {{0x00, 0x00, 0x00, 0x00, 0x00}, 7, 32, 0x91A2B3C4, {0x01, 0x23, 0x45, 0x67, 0x88}},
        {{0x2B, 0x2B, 0x2B}, 4, 16, 0xABCD, {0x2A, 0xBC, 0xDB}},
    };
    for (const put_case& c : cases) {
        guarded_octets buf(c.before.size());
        std::memcpy(buf.data(), c.before.data(), c.before.size());
        bits_put(buf.data(), c.offset, c.n, c.value);
        EXPECT_EQ(std::vector<uint8_t>(buf.data(), buf.data() + c.after.size()), c.after) << c.offset << "/" << c.n;
        EXPECT_TRUE(buf.front_untouched());
    }
}

TEST(BitsPut, WidthZeroInEveryClassChangesNothing) {
    guarded_octets buf(1);
    buf.data()[0] = 0x6C;
    for (uint32_t offset = 0; offset < 8; ++offset) {
        bits_put_8(buf.data(), offset, 0, 0xFFFFFFFF);
        bits_put(buf.data(), offset, 0, 0xFFFFFFFF);
    }
    EXPECT_EQ(buf.data()[0], 0x6C);
    EXPECT_TRUE(buf.front_untouched());
}

// Fields written in any order into a pre-filled buffer leave the padding
// around them as it was.
TEST(BitsPut, FieldsInAnyOrderKeepThePaddingAround) {
    uint8_t forward[4], backward[4];
    std::memset(forward, 0x2B, 4);
    std::memset(backward, 0x2B, 4);
    const uint32_t fields[][3] = {{1, 3, 5}, {4, 9, 0x1AB}, {13, 2, 1}, {15, 12, 0xFFF}};
    for (const auto& f : fields) bits_put(forward + f[0] / 8, f[0] % 8, f[1], f[2]);
    for (size_t i = 4; i-- > 0;) bits_put(backward + fields[i][0] / 8, fields[i][0] % 8, fields[i][1], fields[i][2]);
    EXPECT_EQ(std::memcmp(forward, backward, 4), 0);
    EXPECT_EQ(bits_get(forward, 0, 1), 0u);  // padding bit 0 of 0x2B
    EXPECT_EQ(bits_get(forward + 3, 3, 5), 0x0Bu);  // the tail after the last field
    for (const auto& f : fields) EXPECT_EQ(bits_get(forward + f[0] / 8, f[0] % 8, f[1]), f[2]);
}

TEST(Padding, BitsOfTheSpareOctet) {
    const uint32_t expected[8] = {0, 0, 1, 0, 1, 0, 1, 1};
    const uint8_t spare = 0x2B, complement = 0xD4;
    for (uint32_t k = 0; k < 8; ++k) {
        EXPECT_EQ(padding_bit(k), expected[k]) << k;
        // 0x2B is L at every offset, 0xD4 is H at every offset.
        EXPECT_EQ(bits_get(&spare, k, 1), padding_bit(k)) << k;
        EXPECT_EQ(bits_get(&complement, k, 1), padding_bit(k) ^ 1u) << k;
    }
    static_assert(padding_bit(2) == 1 && padding_bit(0) == 0);
}

TEST(BitCursor, InitPositionAndRead) {
    guarded_octets buf(3);
    const uint8_t octets[3] = {0x00, 0b00000111, 0b11100000};
    std::memcpy(buf.data(), octets, 3);
    bit_cursor c;
    bit_cursor_init(&c, buf.data(), 13);
    EXPECT_EQ(c.current, buf.data() + 1);
    EXPECT_EQ(c.start, buf.data() + 1);
    EXPECT_EQ(c.bit, 5);
    EXPECT_EQ(bit_cursor_position(&c), 5u);
    EXPECT_EQ(bit_cursor_read(&c, 6), 0b111111u);
    EXPECT_EQ(bit_cursor_position(&c), 11u);
    EXPECT_EQ(c.current, buf.data() + 2);
    EXPECT_EQ(c.bit, 3);
    EXPECT_EQ(c.start, buf.data() + 1);
    EXPECT_EQ(bit_cursor_read(&c, 5), 0u);  // ends on the last octet, not beyond
    EXPECT_EQ(bit_cursor_position(&c), 16u);
}

// A run of reads of mixed widths gives the values bits_get gives at the same
// positions, up to a 32-bit read over five octets at the very end.
TEST(BitCursor, SequenceMatchesBitsGet) {
    const uint32_t widths[] = {1, 7, 3, 32, 9, 16, 5, 24, 31, 2, 32};
    uint32_t total = 3;
    for (uint32_t w : widths) total += w;
    const uint32_t octets = (total + 7) / 8;
    guarded_octets buf(octets);
    std::mt19937 rng(3);
    for (uint32_t i = 0; i < octets; ++i) buf.data()[i] = uint8_t(rng());
    bit_cursor c;
    bit_cursor_init(&c, buf.data(), 3);
    uint32_t pos = 3;
    for (uint32_t w : widths) {
        EXPECT_EQ(bit_cursor_read(&c, w), reference_get(buf.data(), pos, w)) << "at " << pos;
        pos += w;
        EXPECT_EQ(bit_cursor_position(&c), pos);
    }
}

TEST(DecodeStatus, InitLeavesWordsOneAndTwo) {
    decode_status s;
    std::memset(&s, 0xFF, sizeof s);
    decode_status_init(&s);
    const uint32_t expected[9] = {0, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 0, 0, 8, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s.word[i], expected[i]) << "word " << i;
}

TEST(DecodeStatus, FirstFailureIsKept) {
    decode_status s;
    std::memset(&s, 0, sizeof s);
    decode_status_init(&s);
    EXPECT_FALSE(decode_status_has_failed(&s));
    decode_status_fail(&s, 0x1234);
    decode_status_fail(&s, 0x5678);
    EXPECT_TRUE(decode_status_has_failed(&s));
    EXPECT_EQ(s.word[0], 2u);
    EXPECT_EQ(s.word[2], 0x1234u);
}

// Bounded readers: octets at or past the end read as 0 and are never
// touched, for every offset and width.
TEST(BitsWithin, MissingOctetsReadAsZeroAndAreNotTouched) {
    std::mt19937 rng(5);
    for (uint32_t offset = 0; offset < 8; ++offset) {
        for (uint32_t n = 0; n <= 32; ++n) {
            const uint32_t k = octets_touched(offset, n == 0 ? 1 : n);
            for (uint32_t available = 0; available <= k; ++available) {
                guarded_octets buf(available);
                uint8_t padded[5] = {0, 0, 0, 0, 0};
                for (uint32_t i = 0; i < available; ++i) padded[i] = buf.data()[i] = uint8_t(rng());
                EXPECT_EQ(bits_get_within(buf.data(), offset, n, available), reference_get(padded, offset, n))
                    << offset << "/" << n << " within " << available;
                const uint32_t value = uint32_t(rng());
                reference_put(padded, offset, n, value);
                bits_put_within(buf.data(), offset, n, value, available);
                EXPECT_EQ(std::memcmp(buf.data(), padded, available), 0) << offset << "/" << n << " within " << available;
                EXPECT_TRUE(buf.front_untouched());
            }
        }
    }
}

// Arguments outside the primitives' contract stay inside the octets given:
// offsets of 8 or more move on to their octet, widths above 32 count as 32.
TEST(BitsWithin, OutOfContractArgumentsStayInside) {
    guarded_octets buf(5);
    const uint8_t octets[5] = {0x81, 0x23, 0x45, 0x67, 0x89};
    std::memcpy(buf.data(), octets, 5);
    EXPECT_EQ(bits_get_within(buf.data(), 7, 40, 5), 0x91A2B3C4u);
    EXPECT_EQ(bits_get_within(buf.data(), 15, 8, 5), bits_get(buf.data() + 1, 7, 8));
    EXPECT_EQ(bits_get_within(buf.data(), 39, 32, 5), 1u << 31);
    EXPECT_EQ(bits_get_within(buf.data(), 40, 8, 5), 0u);
    EXPECT_EQ(bits_get_within(buf.data(), 0xFFFFFFF8u, 8, 5), 0u);
    bits_put_within(buf.data(), 36, 64, 0xFFFFFFFF, 5);
    EXPECT_EQ(buf.data()[4], 0x8F);
    bits_put_within(buf.data(), 48, 8, 0, 5);
    EXPECT_EQ(std::memcmp(buf.data(), "\x81\x23\x45\x67\x8F", 5), 0);
    EXPECT_TRUE(buf.front_untouched());
}

TEST(BoundedCursor, ReadsPastTheEndGiveZeroAndAreRecorded) {
    guarded_octets buf(2);
    buf.data()[0] = 0xAB;
    buf.data()[1] = 0xCD;
    bounded_cursor c = bounded_cursor_make(buf.data(), 2, 4);
    EXPECT_EQ(bounded_cursor_read(&c, 8), 0xBCu);
    EXPECT_FALSE(c.overrun);
    EXPECT_EQ(bounded_cursor_read(&c, 4), 0xDu);
    EXPECT_FALSE(c.overrun);
    EXPECT_EQ(c.pos, 16u);
    EXPECT_EQ(bounded_cursor_read(&c, 0), 0u);  // nothing asked, nothing missing
    EXPECT_FALSE(c.overrun);
    EXPECT_EQ(bounded_cursor_read(&c, 32), 0u);
    EXPECT_TRUE(c.overrun);
    EXPECT_EQ(c.pos, 48u);

    bounded_cursor straddle = bounded_cursor_make(buf.data(), 2, 12);
    EXPECT_EQ(bounded_cursor_read(&straddle, 8), 0xD0u);  // 4 bits present, 4 missing
    EXPECT_TRUE(straddle.overrun);

    bounded_cursor empty = bounded_cursor_make(nullptr, 0);
    EXPECT_EQ(bounded_cursor_read(&empty, 3), 0u);
    EXPECT_TRUE(empty.overrun);
}

}  // namespace
}  // namespace ksv
