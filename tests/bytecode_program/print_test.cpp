// Printing decoded structures through a field_sink: names and values in
// layout order, pointers followed into their blocks, octet blocks with their
// lengths, lists as lists of groups.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "codec/bits/field_key.h"
#include "codec/bytecode/bytecode.h"
#include "tests/bytecode_program/test_support.h"

namespace {

using namespace ksv::bytecode;

// Records every call as one line, a field by its key (the naming table's
// name; the printer gives its label, which reduces to it).
class recording_sink : public ksv::field_sink {
public:
    std::string text;
    // Items of a list have no name, so a null name is recorded as a dash instead of being passed
    // to key.
    void begin_group(const char* name) override { text += std::string("{") + (name ? key(name) : "-") + "\n"; }
    void end_group() override { text += "}\n"; }
    void begin_list(const char* name) override { text += std::string("[") + (name ? key(name) : "-") + "\n"; }
    void end_list() override { text += "]\n"; }
    // The number after the slash is the width in coded bits, not the size in memory: 5/4 is the
    // value 5 from a four-bit field.
    void value(const char* name, uint32_t v, uint32_t width_bits) override {
        text += key(name) + "=" + std::to_string(v) + "/" + std::to_string(width_bits) + "\n";
    }
    void octets(const char* name, const uint8_t* data, size_t count) override {
        text += key(name) + ":";
        for (size_t i = 0; i < count; ++i) {
            char h[4];
            std::snprintf(h, sizeof h, "%02X", data[i]);
            text += h;
        }
        text += "\n";
    }
    static std::string key(const char* name) { return ksv::field_key(name); }
};

// Copies the bytes of a value, pointers included, to an offset in a block. memcpy works at any
// alignment; the caller keeps offset plus the size of T within the block.
template <class T>
void put(uint8_t* block, uint32_t offset, T value) {
    std::memcpy(block + offset, &value, sizeof value);
}

TEST(BytecodePrint, ThreeFieldStructure) {
    // Each field takes a whole byte here, though the first two are four bits wide when coded. 0x30
    // prints as 48.
    const uint8_t decoded[3] = {0x00, 0x05, 0x30};
    recording_sink sink;
    ASSERT_TRUE(print(4038, decoded, sink));
    EXPECT_EQ(sink.text, "skip_indicator=0/4\nprotocol_discriminator=5/4\nmessage_type=48/8\n");
}

TEST(BytecodePrint, LocationUpdatingAcceptAsDecoded) {
    // The decode of 05 02 42 F6 10 00 01 A1: header {0, 5, 2}, digits
    // {4, 2, F, 6, 1, 0}, octets {00, 01}, element 0xA1 present, the
    // others absent.
    alignas(4) uint8_t decoded[40] = {0, 5, 2, 4, 2, 0xF, 6, 1, 0, 0x00, 0x01};
    // Byte 20 is the flag of follow_on_proceed. The rest stays zero, so the three octet pointers
    // are null and their lengths 0, and they print as empty values. follow_on_proceed.value has no
    // coded bits, hence 0/0.
    decoded[20] = 1;
    recording_sink sink;
    ASSERT_TRUE(print(3941, decoded, sink));
    EXPECT_EQ(sink.text,
              "skip_indicator=0/4\nprotocol_discriminator=5/4\nmessage_type=2/8\n"
              "{location_area_identification\n"
              "mcc_digit_2=4/4\nmcc_digit_1=2/4\nmnc_digit_3=15/4\nmcc_digit_3=6/4\nmnc_digit_2=1/4\nmnc_digit_1=0/4\n"
              "lac:0001\n}\n"
              "{mobile_identity\npresent=0/1\nlength=0/8\nvalue:\n}\n"
              "{follow_on_proceed\npresent=1/1\nvalue=0/0\n}\n"
              "{cts_permission\npresent=0/1\n}\n"
              "{equivalent_plmns\npresent=0/1\nlength=0/8\nvalue:\n}\n"
              "{emergency_number_list\npresent=0/1\nlength=0/8\nvalue:\n}\n");
}

TEST(BytecodePrint, OctetBlockShowsItsLengthAndNeverMoreThanItsMaximum) {
    uint8_t octets[30];
    for (uint8_t i = 0; i < 30; ++i) octets[i] = i;
    alignas(4) uint8_t decoded[8] = {};
    put<const uint8_t*>(decoded, 4, octets);
    struct {
        uint8_t length;
        const char* expected;
    } cases[] = {
        {2, "length=2/8\nvalue:0001\n"},
        {0, "length=0/8\nvalue:\n"},
        // A corrupted length cannot make the printer read past the block.
        {200, "length=200/8\nvalue:000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D\n"},
    };
    for (const auto& c : cases) {
        // The length is printed as stored, but the octets stop at the maximum of 30: length 200
        // gives 200/8 followed by 00 to 1D.
        decoded[0] = c.length;
        recording_sink sink;
        ASSERT_TRUE(print(219, decoded, sink));
        EXPECT_EQ(sink.text, c.expected);
    }
}

TEST(BytecodePrint, FollowsPointersAndListsIntoNestedStructures) {
    // ComponentPortion -> Component (Invoke alternative) -> Invoke with
    // invoke id 1 and operation code INTEGER 14, as decoded from
    // 6C 08 A1 06 02 01 01 02 01 0E.
    alignas(4) uint8_t invoke_id[4] = {};
    // The blocks are built from the innermost outwards, because each outer one stores the address
    // of the one before. They must live until print returns, since it follows those addresses.
    put<uint32_t>(invoke_id, 0, 1);
    alignas(4) uint8_t invoke[44] = {};
    put<const uint8_t*>(invoke, 0, invoke_id);
    // Offset 12 is local_operation_code.selected and 16 its value. The linked id, global operation
    // code and parameter stay zero, which means absent.
    invoke[12] = 1;
    put<uint32_t>(invoke, 16, 14);
    alignas(4) uint8_t component[40] = {};
    component[0] = 1;
    put<const uint8_t*>(component, 4, invoke);
    alignas(4) uint8_t portion[8] = {};
    put<uint32_t>(portion, 0, 1);
    put<const uint8_t*>(portion, 4, component);

    recording_sink sink;
    ASSERT_TRUE(print(5556, portion, sink));
    // An absent structure pointer prints only its flag, with no value group, whereas an absent
    // octet block still prints length 0 and an empty value. The selected alternative opens a group
    // named value around the pointed-to structure.
    EXPECT_EQ(sink.text,
              "count=1/32\n[items\n{-\n"
              "{invoke\nselected=1/1\n{value\n"
              "{invoke_id\nvalue=1/32\n}\n"
              "{linked_id\npresent=0/1\n}\n"
              "{local_operation_code\nselected=1/1\nvalue=14/32\n}\n"
              "{global_operation_code\nselected=0/1\nlength=0/32\nvalue:\n}\n"
              "{parameter\npresent=0/1\nlength=0/32\nvalue:\n}\n"
              "}\n}\n"
              "{return_result_last\nselected=0/1\n}\n{return_error\nselected=0/1\n}\n{reject\nselected=0/1\n}\n"
              "{return_result_not_last\nselected=0/1\n}\n"
              "}\n]\n");
}

TEST(BytecodePrint, RefusesUnknownIdsAndNullStructures) {
    const uint8_t decoded[4] = {};
    recording_sink sink;
    EXPECT_FALSE(print(5, decoded, sink));
    EXPECT_FALSE(print(4038, nullptr, sink));
    // Neither refusal may reach the sink, so a caller that gets false has no partial output to
    // discard.
    EXPECT_EQ(sink.text, "");
}

}  // namespace

namespace {

// The unpack engine's decodes, printed through the walker's layouts.
struct decode_case {
    uint16_t id;
    const char* input;
    const char* printed;
};

// The input is written as hex octets. In the first 6884 case 8A splits into 1, 000 and 1010,
// giving ti_flag 1, ti_value 0 and discriminator 10. In the second, 7A gives 0, 7 and 10, and the
// octet 81 is then read as the extension, 129, before the message type.
const decode_case decodes[] = {
    {4038, "05 30", "skip_indicator=0/4\nprotocol_discriminator=5/4\nmessage_type=48/8\n"},
    {219, "02 E0 90", "length=2/8\nvalue:E090\n"},
    {6884, "8A 42", "ti_flag=1/1\nti_value=0/3\nprotocol_discriminator=10/4\n{ti_extension\nmatch=0/1\nvalue=0/8\n}\nmessage_type=66/8\n"},
    {6884, "7A 81 42", "ti_flag=0/1\nti_value=7/3\nprotocol_discriminator=10/4\n{ti_extension\nmatch=1/1\nvalue=129/8\n}\nmessage_type=66/8\n"},
    {3941, "05 02 42 F6 10 00 01 A1",
     "skip_indicator=0/4\nprotocol_discriminator=5/4\nmessage_type=2/8\n"
     "{location_area_identification\n"
     "mcc_digit_2=4/4\nmcc_digit_1=2/4\nmnc_digit_3=15/4\nmcc_digit_3=6/4\nmnc_digit_2=1/4\nmnc_digit_1=0/4\n"
     "lac:0001\n}\n"
     "{mobile_identity\npresent=0/1\nlength=0/8\nvalue:\n}\n"
     "{follow_on_proceed\npresent=1/1\nvalue=0/0\n}\n"
     "{cts_permission\npresent=0/1\n}\n"
     "{equivalent_plmns\npresent=0/1\nlength=0/8\nvalue:\n}\n"
     "{emergency_number_list\npresent=0/1\nlength=0/8\nvalue:\n}\n"},
    {5556, "6C 08 A1 06 02 01 01 02 01 0E",
     "count=1/32\n[items\n{-\n"
     "{invoke\nselected=1/1\n{value\n"
     "{invoke_id\nvalue=1/32\n}\n"
     "{linked_id\npresent=0/1\n}\n"
     "{local_operation_code\nselected=1/1\nvalue=14/32\n}\n"
     "{global_operation_code\nselected=0/1\nlength=0/32\nvalue:\n}\n"
     "{parameter\npresent=0/1\nlength=0/32\nvalue:\n}\n"
     "}\n}\n"
     "{return_result_last\nselected=0/1\n}\n{return_error\nselected=0/1\n}\n{reject\nselected=0/1\n}\n"
     "{return_result_not_last\nselected=0/1\n}\n"
     "}\n]\n"},
};

TEST(BytecodePrint, EngineDecodesPrintFieldByField) {
    for (const auto& c : decodes) {
        auto input = ksv_test::hex(c.input);
        alignas(4) static uint8_t output[4096];
        // The static buffer is reused by each case, so it is cleared to keep fields of the
        // previous decode out of this one's output.
        std::memset(output, 0, sizeof output);
        // The input length is passed in bits: 05 30 is 2 octets, so 16. A result of 0 or less
        // counts as a failed decode, and nothing is printed then.
        ASSERT_GT(unpack(c.id, output, sizeof output, input.data(), static_cast<uint32_t>(input.size() * 8)), 0)
            << c.input;
        recording_sink sink;
        ASSERT_TRUE(print(c.id, output, sink));
        EXPECT_EQ(sink.text, c.printed) << c.input;
    }
}

}  // namespace
