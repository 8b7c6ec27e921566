// The IE scan of the decoder: lists whose values are built from the same
// helpers share one instantiation of the scan, and each must still be
// scanned with its own identifiers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "codec/rr/dcch/dcch.h"

namespace ksv::rr {

struct pair_of_values {
    uint8_t x_present;
    uint8_t x;
    uint8_t y_present;
    uint8_t y;
};

// Same value types, other identifiers.
struct list_a : pair_of_values {};
struct list_b : pair_of_values {};

template <class Op>
void describe(Op& op, list_a& s) {
    op.ies(ie_tv(0x11, 1, "x", s.x_present, value_field(s.x, 8)),
           ie_tv(0x22, 1, "y", s.y_present, value_field(s.y, 8)));
}
template <class Op>
void describe(Op& op, list_b& s) {
    op.ies(ie_tv(0x22, 1, "x", s.x_present, value_field(s.x, 8)),
           ie_tv(0x33, 1, "y", s.y_present, value_field(s.y, 8)));
}

}  // namespace ksv::rr

namespace {

struct scanned {
    ksv::rr::pair_of_values values;
    uint32_t bits;
    uint32_t unknown_below_16;  // decode_status word 8
};

template <class T>
scanned scan(const std::vector<uint8_t>& octets) {
    T s{};
    ksv::decode_status status{};
    ksv::decode_status_init(&status);
    ksv::rr::decode_run run{octets.data(), uint32_t(octets.size()), &status, false};
    ksv::rr::decoder d(run, 0, uint32_t(octets.size()));
    describe(d, s);
    return {s, d.result(), status.word[8]};
}

TEST(RrIeScan, ListsSharingAnInstantiationKeepTheirOwnIdentifiers) {
    const std::vector<uint8_t> octets = {0x11, 0x05, 0x22, 0x06};
    // Alternately, so that neither list's table stands in for the other's.
    for (int round = 0; round < 2; ++round) {
        const scanned a = scan<ksv::rr::list_a>(octets);
        EXPECT_EQ(a.values.x_present, 1);
        EXPECT_EQ(a.values.x, 5);
        EXPECT_EQ(a.values.y_present, 1);
        EXPECT_EQ(a.values.y, 6);
        EXPECT_EQ(a.bits, 32u);
        EXPECT_EQ(a.unknown_below_16, 0u);

        // For list b, 0x11 is an unknown element whose length runs past the
        // block (one octet passed over), 0x05 one below 0x10, then its x.
        const scanned b = scan<ksv::rr::list_b>(octets);
        EXPECT_EQ(b.values.x_present, 1);
        EXPECT_EQ(b.values.x, 6);
        EXPECT_EQ(b.values.y_present, 0);
        EXPECT_EQ(b.bits, 16u);
        EXPECT_EQ(b.unknown_below_16, 1u);
    }
}

// Unknown elements between and after the IEs: a TLV passed over whole, an
// octet at or above 0x80 alone, spare padding up to the end.
TEST(RrIeScan, UnknownElementsArePassedOver) {
    struct row {
        std::vector<uint8_t> octets;
        uint8_t x_present, x, y_present, y;
        uint32_t bits;
    };
    const row rows[] = {
        {{0x40, 0x02, 0xAA, 0xBB, 0x22, 0x07}, 0, 0, 1, 7, 16},
        {{0x9F, 0x11, 0x03, 0x2B, 0x2B, 0x2B}, 1, 3, 0, 0, 16},
        {{0x11, 0x03, 0x2B, 0x2B, 0x22, 0x04}, 1, 3, 1, 4, 32},
        {{0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B}, 0, 0, 0, 0, 0},
        {{0x22, 0x01, 0x22, 0x02, 0x11, 0x09}, 1, 9, 1, 1, 32},
    };
    for (const row& r : rows) {
        const scanned a = scan<ksv::rr::list_a>(r.octets);
        EXPECT_EQ(a.values.x_present, r.x_present);
        EXPECT_EQ(a.values.x, r.x);
        EXPECT_EQ(a.values.y_present, r.y_present);
        EXPECT_EQ(a.values.y, r.y);
        EXPECT_EQ(a.bits, r.bits);
        EXPECT_EQ(a.unknown_below_16, 0u);
    }
}

}  // namespace
