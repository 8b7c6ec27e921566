// ksv_pack over the catalogue's layer-3 structures: the worked layouts, the
// room rule, null pointers and the failure report.
#include <gtest/gtest.h>

#include "tests/bytecode_pack/pack_test_support.h"

using namespace pack_test;

namespace {

// Structure ids, passed to pack as its first argument. A failure report carries the same number in
// bytes 2 and 3, so the tests compare the report against these constants too.
constexpr uint16_t mm_peer_null = 4038;
constexpr uint16_t mm_peer_lu_acc = 3941;
constexpr uint16_t cc_peer_connect_nw_ms = 931;
constexpr uint16_t sm_msg_header = 6884;

// mm_peer_lu_acc_struct: 40 bytes; the offsets of its optional elements.
record lu_accept_mandatory() {
    record r(40);
    // Byte 0 stays 0 and shares the first octet with byte 1, which gives 05; byte 2 gives 02.
    r.u8(1, 5).u8(2, 2);
    // The structure keeps one digit per byte, the message one per half octet, high half first: 4,
    // 2, F, 6, 1, 0 become 42 f6 10.
    const uint8_t digits[6] = {4, 2, 0xF, 6, 1, 0};
    for (int i = 0; i < 6; ++i) r.u8(3 + i, digits[i]);
    r.u8(9, 0x00).u8(10, 0x01);
    return r;
}

TEST(PackLayer3, MmNullWritesItsThreeFields) {
    record r;
    r.u8(0, 0x00).u8(1, 0x05).u8(2, 0x30);
    // Capacity 3 is the least that works for this two-octet message, since one octet must stay
    // free after the last write.
    guarded_output out(3);
    const int32_t bits = pack(mm_peer_null, out, r.data());
    EXPECT_EQ(bits, 16);
    EXPECT_EQ(out.hex(bits), "0530");
    EXPECT_TRUE(out.guard_intact());
}

// The message is two octets long and the capacity is 2, yet the second write fails because it
// would leave no octet free. The first octet, 05, had fitted and is then overwritten by code 14.
TEST(PackLayer3, EveryWriteLeavesOneOctetOfRoom) {
    record r;
    r.u8(1, 0x05).u8(2, 0x30);
    guarded_output out(2, 8);
    // 0x77 differs from the 0x30 the message would put here, so a refused octet that was stored
    // anyway would show.
    out.bytes[1] = 0x77;
    EXPECT_EQ(pack(mm_peer_null, out, r.data()), -1);
    EXPECT_EQ(out.bytes[0], 14);
    EXPECT_EQ(out.bytes[1], 0x77) << "byte 1 of the report is left as it was";
    EXPECT_TRUE(out.guard_intact()) << "the report is cut at the capacity";
}

TEST(PackLayer3, FailureReportNamesCodeStructureAndPc) {
    // Seven mandatory octets fit a capacity of 8; the IEI of element 0xA1 does
    // not. Its op_optional_ie lies at 3976, so pc stands after its operands.
    record r = lu_accept_mandatory();
    // Byte 20 is the presence flag of element 0xA1. It turns a message that just fits, 7 octets in
    // 8, into one that needs an eighth octet and a free one after it.
    r.u8(20, 1);
    guarded_output out(8);
    EXPECT_EQ(pack(mm_peer_lu_acc, out, r.data()), -1);
    EXPECT_EQ(out.bytes[0], 14);
    EXPECT_EQ(out.bytes[1], 0x02) << "byte 1 keeps the second octet written";
    EXPECT_EQ(report_u16(out, 2), mm_peer_lu_acc);
    // 3976 plus 6, the size of the instruction with its operands.
    EXPECT_EQ(report_u16(out, 4), 3982);
    EXPECT_TRUE(out.guard_intact());
}

// This refusal does not have the form of the other reports: the whole first word becomes 6, so the
// 5 in byte 1 is lost, where a report leaves byte 1 alone. The structure shares that memory and is
// overwritten with it.
TEST(PackLayer3, SameAddressForOutputAndStructure) {
    alignas(4) uint8_t buffer[16] = {0, 5, 0x30};
    EXPECT_EQ(ksv::bytecode::pack(mm_peer_null, buffer, sizeof buffer, buffer), -1);
    uint32_t word;
    std::memcpy(&word, buffer, 4);
    EXPECT_EQ(word, 6u);
}

TEST(PackLayer3, CapacityZeroAndMissingAddressesAreRefused) {
    record r;
    r.u8(1, 5);
    guarded_output none(0);
    EXPECT_EQ(pack(mm_peer_null, none, r.data()), -1);
    EXPECT_TRUE(none.guard_intact()) << "nothing may be written without room";
    EXPECT_EQ(ksv::bytecode::pack(mm_peer_null, nullptr, 16, r.data()), -1);

    // With an output to write to, a null structure does get a report: code 17 and the id.
    guarded_output out(16);
    EXPECT_EQ(pack(mm_peer_null, out, nullptr), -1);
    EXPECT_EQ(out.bytes[0], 17);
    EXPECT_EQ(report_u16(out, 2), mm_peer_null);
}

// One optional-element case. The setter starts from the mandatory part and may fill the vector
// with octets for the record to point at; the vector belongs to the test loop because those octets
// must outlive the setter until pack has run.
struct lu_case {
    const char* what;
    void (*set)(record&, std::vector<uint8_t>&);
    const char* expected;
};

TEST(PackLayer3, LocationUpdatingAcceptOptionalElements) {
    static const lu_case cases[] = {
        {"all flags 0: the mandatory part only", [](record&, std::vector<uint8_t>&) {}, "050242f6100001"},
        {"0xA1 present: its zero-width body adds nothing",
         [](record& r, std::vector<uint8_t>&) { r.u8(20, 1).u8(21, 0x5A); }, "050242f6100001a1"},
        {"0xA2 present with no body", [](record& r, std::vector<uint8_t>&) { r.u8(22, 1); }, "050242f6100001a2"},
        {"0x17 present: IEI, length, octets",
         [](record& r, std::vector<uint8_t>& data) {
             // Fill the vector before taking its address: the assignment may reallocate and would
             // leave an earlier pointer dangling.
             data = {0xF4, 0x12, 0x34};
             r.u8(11, 1).u8(12, 3).ptr(16, data.data());
         },
         "050242f610000117" "03f41234"},
        {"absent elements are skipped whatever their fields hold",
         [](record& r, std::vector<uint8_t>&) { r.u8(12, 9).u8(21, 1).u8(24, 4).u8(33, 2); }, "050242f6100001"},
        {"several present, written in the order of the structure",
         [](record& r, std::vector<uint8_t>& data) {
             data = {0x01, 0x02};
             r.u8(20, 1).u8(22, 1).u8(32, 1).u8(33, 2).ptr(36, data.data());
         },
         "050242f6100001a1a2" "340201" "02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for each case, so that no flag set by one case is still set in the next.
        record r = lu_accept_mandatory();
        std::vector<uint8_t> data;
        c.set(r, data);
        guarded_output out(64);
        const int32_t bits = pack(mm_peer_lu_acc, out, r.data());
        EXPECT_EQ(out.hex(bits), c.expected);
        // Each hex digit stands for 4 bits: the 14 digits of the mandatory part make 56.
        EXPECT_EQ(bits, int32_t(std::string(c.expected).size() * 4));
    }
}

TEST(PackLayer3, NullPointersOfPresentElementsFailWith17) {
    // cc_peer_connect_nw_ms_struct: header at 0..3, facility flag 4 and
    // pointer 8; cc_peer_facility_struct: length 0, pointer 4.
    std::vector<uint8_t> octets = {0xAA, 0xBB};
    // Both facility records claim two octets; only this one points at them.
    record facility;
    facility.u8(0, 2).ptr(4, octets.data());
    record facility_without_octets;
    facility_without_octets.u8(0, 2);

    // A negative bits marks a case that must fail, and its expected text is then not looked at.
    // The null pointer of the absent case does no harm because its flag is 0.
    struct {
        const char* what;
        uint8_t flag;
        const void* pointer;
        int32_t bits;
        const char* expected;
    } cases[] = {
        {"present", 1, facility.data(), 48, "33071c02aabb"},
        {"absent with a null pointer", 0, nullptr, 16, "3307"},
        {"present with a null pointer", 1, nullptr, -1, ""},
        {"present, the octets' pointer null", 1, facility_without_octets.data(), -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        record r;
        r.u8(0, 0).u8(1, 3).u8(2, 3).u8(3, 0x07).u8(4, c.flag).ptr(8, c.pointer);
        guarded_output out(64);
        const int32_t bits = pack(cc_peer_connect_nw_ms, out, r.data());
        if (c.bits < 0) {
            EXPECT_EQ(bits, -1);
            EXPECT_EQ(out.bytes[0], 17);
            // The id is that of the structure pack was called with, even in the last case, where
            // the null pointer lies inside the nested facility structure.
            EXPECT_EQ(report_u16(out, 2), cc_peer_connect_nw_ms);
        } else {
            EXPECT_EQ(bits, c.bits);
            EXPECT_EQ(out.hex(bits), c.expected);
        }
    }
}

// Bytes 0 to 2 fill the first octet with 1, 3 and 4 bits: 0 111 1010 is 7a, 1 000 1010 is 8a. The
// third case leaves 0x99 in the extension's byte 4 to show that a stale value is not written.
TEST(PackLayer3, OctetMatchWritesTheExtensionOnlyWhenMatched) {
    struct {
        uint8_t fields[6];
        const char* expected;
    } cases[] = {
        {{0, 7, 0x0A, 1, 0x81, 0x42}, "7a8142"},
        {{1, 0, 0x0A, 0, 0, 0x42}, "8a42"},
        {{1, 0, 0x0A, 0, 0x99, 0x42}, "8a42"},
    };
    for (const auto& c : cases) {
        record r;
        for (int i = 0; i < 6; ++i) r.u8(i, c.fields[i]);
        guarded_output out(8);
        const int32_t bits = pack(sm_msg_header, out, r.data());
        EXPECT_EQ(out.hex(bits), c.expected);
    }
}

TEST(PackLayer3, AlternativesOfAChoiceGroup) {
    // snd_xid_block_struct: alternative 1:1 (flag 0, fields 1..4), alternative
    // 1:0 (flag 5, fields 6..7), then length 8 and pointer 12.
    std::vector<uint8_t> data = {0xEE};
    struct {
        const char* what;
        uint8_t first, second;
        const char* expected;
    } cases[] = {
        {"first", 1, 0, "b1bf01ee"},
        {"second", 0, 1, "4301ee"},
        {"both: the one right after a written one is not written", 1, 1, "b1bf01ee"},
        {"neither", 0, 0, "01ee"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        record r;
        // Packs as 1 01 10001 and 101 11111, which is b1 bf. The leading 1 selects the alternative
        // and has no field in the structure.
        r.u8(0, c.first).u8(1, 1).u8(2, 0x11).u8(3, 5).u8(4, 0x1F);
        // Packs as 0 10 00011, which is 43; here the selecting bit is 0. With neither flag set no
        // selecting bit is written either.
        r.u8(5, c.second).u8(6, 2).u8(7, 3);
        r.u8(8, 1).ptr(12, data.data());
        guarded_output out(16);
        const int32_t bits = pack(7774, out, r.data());
        EXPECT_EQ(out.hex(bits), c.expected);
        EXPECT_EQ(bits, int32_t(std::string(c.expected).size() * 4));
    }
}

// The leading octet holds a length in octets, not the count, and a started octet counts in full.
// Three entries take 36 bits, so the length is 5, while the result is 8 + 36 = 44 bits and the
// last half octet is padding.
TEST(PackLayer3, LengthListCountsTheOctetsOfItsElements) {
    // npdu_list_struct: 16-bit count, then 11 pointers to 12-bit entries.
    record e1, e2, e3;
    e1.u8(0, 0x1).u8(1, 0x23);
    e2.u8(0, 0x4).u8(1, 0x56);
    e3.u8(0, 0x7).u8(1, 0x89);
    struct {
        uint16_t count;
        int32_t bits;
        const char* expected;
    } cases[] = {
        {0, 8, "00"},
        {2, 32, "03123456"},
        {3, 44, "051234567890"},
    };
    for (const auto& c : cases) {
        record list;
        // The pointers lie 4 bytes apart. All three are set in every case, so the count alone
        // decides how many entries are written.
        list.u16(0, c.count).ptr(4, e1.data()).ptr(8, e2.data()).ptr(12, e3.data());
        guarded_output out(16);
        const int32_t bits = pack(5613, out, list.data());
        EXPECT_EQ(bits, c.bits);
        EXPECT_EQ(out.hex(bits), c.expected);
    }
}

TEST(PackLayer3, FieldsAcrossOctetBoundaries) {
    // ui_control_field_struct: widths 1 1 2 4 3 2 9 1 1; the 9-bit field
    // lies at offset 6 (class 1), the last two at 8 and 9.
    record r;
    // The 9-bit value needs a 16-bit slot. Its top three bits, 110, end the second octet and the
    // other six, 100101, begin the third, giving 10111001 10110110 10010110.
    r.u8(0, 1).u8(1, 0).u8(2, 3).u8(3, 0x9).u8(4, 5).u8(5, 2).u16(6, 0x1A5).u8(8, 1).u8(9, 0);
    guarded_output out(8);
    const int32_t bits = pack(7904, out, r.data());
    // 1 0 11 1001 101 10 110100101 1 0
    EXPECT_EQ(bits, 24);
    EXPECT_EQ(out.hex(bits), "b9b696");
}

}  // namespace
