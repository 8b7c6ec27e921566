// The BER instructions in the pack direction over the supplementary-service
// structures: exact octets, context tags over universal ones, lengths put in
// front of moved content, the gap's room and null pointers.
#include <gtest/gtest.h>

#include "codec/bytecode/ber_pack.h"
#include "tests/bytecode_pack/pack_test_support.h"

using namespace pack_test;

namespace {

constexpr uint16_t invoke_id_type = 5386;
constexpr uint16_t invoke = 5388;
constexpr uint16_t component = 5503;
constexpr uint16_t component_portion = 5556;

// Invoke: invoke id pointer 0; linked id flag 4, pointer 8; operation code
// INTEGER flag 12, value 16; OBJECT IDENTIFIER flag 20, length 24, pointer
// 28; parameter flag 32, length 36, pointer 40.
struct invoke_fixture {
    record id, linked, body, comp;
    invoke_fixture(uint32_t invoke_id, uint32_t operation) {
        id.u32(0, invoke_id);
        body.ptr(0, id.data()).u8(12, 1).u32(16, operation);
        comp.u8(0, 1).ptr(4, body.data());
    }
    std::string pack_component(uint32_t capacity = 512) {
        guarded_output out(capacity);
        const int32_t bits = pack(component, out, comp.data());
        EXPECT_TRUE(out.guard_intact());
        return bits < 0 ? "fail:" + std::to_string(out.bytes[0]) : out.hex(bits);
    }
};

TEST(PackBer, InvokeComponentOfTheWorkedExample) {
    invoke_fixture f(1, 14);
    EXPECT_EQ(f.pack_component(), "a1060201010201" "0e");

    // ComponentPortion: the SEQUENCE OF's identifier becomes 0x6C.
    record portion;
    portion.u32(0, 1).ptr(4, f.comp.data());
    guarded_output out(64);
    const int32_t bits = pack(component_portion, out, portion.data());
    EXPECT_EQ(bits, 80);
    EXPECT_EQ(out.hex(bits), "6c08a1060201010201" "0e");
}

TEST(PackBer, InvokeOptionalPartsAndOperationCodeForms) {
    std::vector<uint8_t> oid = {0x04, 0x00, 0x00};
    std::vector<uint8_t> parameter = {0x30, 0x03, 0x04, 0x01, 0x0F};
    struct {
        const char* what;
        void (*set)(invoke_fixture&, std::vector<uint8_t>&, std::vector<uint8_t>&);
        const char* expected;
    } cases[] = {
        {"linked id under context tag 0x80",
         [](invoke_fixture& f, std::vector<uint8_t>&, std::vector<uint8_t>&) {
             f.linked.u32(0, 5);
             f.body.u8(4, 1).ptr(8, f.linked.data());
         },
         "a109020101" "800105" "02010e"},
        {"operation code as OBJECT IDENTIFIER",
         [](invoke_fixture& f, std::vector<uint8_t>& o, std::vector<uint8_t>&) {
             f.body.u8(12, 0).u8(20, 1).u32(24, 3).ptr(28, o.data());
         },
         "a108020101" "0603040000"},
        {"parameter kept as raw octets",
         [](invoke_fixture& f, std::vector<uint8_t>&, std::vector<uint8_t>& p) {
             f.body.u8(32, 1).u32(36, 5).ptr(40, p.data());
         },
         "a10b02010102010e" "300304010f"},
        {"an absent linked id with a null pointer is skipped",
         [](invoke_fixture& f, std::vector<uint8_t>&, std::vector<uint8_t>&) { f.body.u8(4, 0).ptr(8, nullptr); },
         "a1060201010201" "0e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        invoke_fixture f(1, 14);
        c.set(f, oid, parameter);
        EXPECT_EQ(f.pack_component(), c.expected);
    }
}

TEST(PackBer, LongContentGetsItsLengthInFrontAfterTheMove) {
    // 200 parameter octets: the SEQUENCE holds 206 octets, length 81 CE.
    std::vector<uint8_t> parameter(200);
    for (size_t i = 0; i < parameter.size(); ++i) parameter[i] = uint8_t(i * 7 + 1);
    invoke_fixture f(1, 14);
    f.body.u8(32, 1).u32(36, 200).ptr(40, parameter.data());
    EXPECT_EQ(f.pack_component(), "a181ce02010102010e" + to_hex(parameter.data(), parameter.size()));

    // The decoder keeps at most 256 octets behind the pointer of the raw
    // parameter, whatever length it recorded; pack writes those.
    std::vector<uint8_t> kept(ksv::bytecode::rest_octets_kept, 0x5C);
    invoke_fixture g(1, 14);
    g.body.u8(32, 1).u32(36, 300).ptr(40, kept.data());
    EXPECT_EQ(g.pack_component(), "a182010602010102010e" + to_hex(kept.data(), kept.size()));
}

TEST(PackBer, ConstructedElementsNeedRoomForTheirGap) {
    // The 8 octets of the worked example would fit 9, but the content of
    // each SEQUENCE is written 8 octets behind its tag first.
    invoke_fixture f(1, 14);
    EXPECT_EQ(f.pack_component(16), "a1060201010201" "0e");
    EXPECT_EQ(f.pack_component(15), "fail:14");
    EXPECT_EQ(f.pack_component(9), "fail:14");

    // An empty SEQUENCE needs no room for its gap: its content is nothing.
    record empty;
    guarded_output out(3);
    const int32_t bits = pack(4903, out, empty.data());
    EXPECT_EQ(out.hex(bits), "3000");
    EXPECT_TRUE(out.guard_intact()) << "the gap beyond the output stays untouched";
}

TEST(PackBer, IntegerIsUnsignedAndEnumeratedTwosComplement) {
    struct {
        uint16_t id;
        uint32_t value;
        const char* expected;
    } cases[] = {
        {invoke_id_type, 0, "020100"},
        {invoke_id_type, 0x80, "020180"},
        {invoke_id_type, 0x1234, "02021234"},
        {invoke_id_type, 0x123456, "0203123456"},
        {invoke_id_type, 0xFFFFFFFF, "0204ffffffff"},
        {4209, uint32_t(-1), "0a01ff"},
        {4209, 127, "0a017f"},
        {4209, 128, "0a020080"},
        {4209, uint32_t(-129), "0a02ff7f"},
        {4209, 0x800000, "0a0400800000"},
        {4209, uint32_t(-0x800000), "0a03800000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        record r;
        r.u32(0, c.value);
        guarded_output out(16);
        const int32_t bits = pack(c.id, out, r.data());
        EXPECT_EQ(out.hex(bits), c.expected);
    }
}

struct ber_case {
    const char* what;
    uint16_t id;
    const char* expected;
};

TEST(PackBer, ImplicitTagsSetsSequencesOfAndAlternatives) {
    // UserUserServiceArg: [0] INTEGER at 0, [1] BOOLEAN at 4.
    record uus_true, uus_false;
    uus_true.u32(0, 1).u8(4, 0x01);
    uus_false.u32(0, 1).u8(4, 0x00);
    // ISDN_AddressString: a SET around AddressString (length 0, pointer 4).
    std::vector<uint8_t> digits = {0x91, 0x21, 0x43};
    record address;
    address.u32(0, 3).ptr(4, digits.data());
    // BasicServiceGroupList of two BasicServiceCode choices (flags 0, 8, 16;
    // pointers 4, 12, 20) to one-octet codes.
    record tele, bearer, code_83, code_82, both;
    tele.u8(0, 0x11);
    bearer.u8(0, 0x20);
    code_83.u8(16, 1).ptr(20, tele.data());
    code_82.u8(8, 1).ptr(12, bearer.data());
    record list;
    list.u32(0, 2).ptr(4, code_83.data()).ptr(8, code_82.data());
    // Every BER alternative whose flag is set is written.
    both.u8(0, 1).ptr(4, bearer.data()).u8(16, 1).ptr(20, tele.data());
    // ForwardCUG_InfoArg: [0] CUG_Index flag 0 pointer 4, [1] NULL flag 8,
    // [2] NULL flag 9.
    record cug;
    cug.u8(8, 1);

    struct {
        const char* what;
        uint16_t id;
        const void* structure;
        const char* expected;
    } cases[] = {
        {"implicit tags over INTEGER and BOOLEAN", 5339, uus_true.data(), "3006800101" "8101ff"},
        {"BOOLEAN false", 5339, uus_false.data(), "3006800101" "810100"},
        {"SET of an OCTET STRING", 4389, address.data(), "3105" "0403912143"},
        {"SEQUENCE OF tagged alternatives", 4375, list.data(), "3006" "830111" "820120"},
        {"two selected BER alternatives", 4309, both.data(), "800120" "830111"},
        {"optional NULL under a context tag", 4903, cug.data(), "3002" "8100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        guarded_output out(64);
        const int32_t bits = pack(c.id, out, c.structure);
        EXPECT_EQ(out.hex(bits), c.expected);
        EXPECT_TRUE(out.guard_intact());
    }
}

TEST(PackBer, IndefiniteLengthsDecodeAndPackDefinite) {
    struct {
        uint16_t id;
        const char* input;
        const char* expected;
    } cases[] = {
        {component, "a18002010102010e0000", "a1060201010201" "0e"},
        {component_portion, "6c80a18002010102010e00000000", "6c08a1060201010201" "0e"},
        // The raw parameter keeps its own end-of-contents octets; only the
        // Invoke's are dropped.
        {component, "a18002010102013b308004010f04062ad54c161b0100000000",
         "a11502010102013b" "308004010f04062ad54c161b010000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        std::vector<uint8_t> input = from_hex(c.input);
        std::vector<uint32_t> decoded(1024, 0);
        ASSERT_GT(ksv::bytecode::unpack(c.id, decoded.data(), 4096, input.data(), uint32_t(8 * input.size())), 0);
        guarded_output out(64);
        const int32_t bits = pack(c.id, out, decoded.data());
        EXPECT_EQ(out.hex(bits), c.expected);
    }
}

TEST(PackBer, StringPointersMustNotBeNull) {
    // AddressString: a null pointer fails even for an empty string; so does
    // a raw parameter, and an element of a SEQUENCE OF that is counted.
    record empty_address;
    empty_address.u32(0, 0);
    invoke_fixture f(1, 14);
    f.body.u8(32, 1).u32(36, 0).ptr(40, nullptr);
    record list;
    list.u32(0, 1);
    struct {
        uint16_t id;
        const void* structure;
    } cases[] = {{4383, empty_address.data()}, {component, f.comp.data()}, {4375, list.data()}};
    for (const auto& c : cases) {
        guarded_output out(64);
        EXPECT_EQ(pack(c.id, out, c.structure), -1);
        EXPECT_EQ(out.bytes[0], 17);
        EXPECT_EQ(report_u16(out, 2), c.id);
    }
}

}  // namespace
