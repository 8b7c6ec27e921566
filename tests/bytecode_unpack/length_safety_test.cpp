// Lengths read from a damaged message: missing length octets, contents
// longer than the input and lengths near 2^32 must end the decode with the
// report of a message that ends early, never write past the output buffer
// or read past the input, and do so alike through the decode plans and the
// interpreter (a decode with a field trace in scope is the interpreter's).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "codec/bits/field_trace.h"
#include "codec/bytecode/bytecode.h"
#include "tests/support/hex.h"

namespace {

using ksv::test_support::from_hex;

class silent_trace : public ksv::field_trace {
public:
    void field(const void*, const uint8_t*, uint32_t, uint32_t) override {}
    void moved(const void*, size_t, const void*) override {}
    void input_copied(const uint8_t*, size_t, const uint8_t*) override {}
};

constexpr uint32_t output_octets = 4096;
constexpr uint32_t guard_octets = 256;
constexpr uint8_t guard = 0xA5;

struct decoded {
    int32_t result;
    uint8_t code;
    uint16_t structure;
    bool guard_intact;
};

// The input lies in an allocation of exactly its size, so that a read past
// it is a read past the heap block the sanitizer build watches.
decoded decode(uint16_t id, const std::vector<uint8_t>& message, bool interpreter) {
    std::vector<uint32_t> words((output_octets + guard_octets) / 4);
    auto* out = reinterpret_cast<uint8_t*>(words.data());
    std::memset(out, guard, output_octets + guard_octets);
    std::unique_ptr<uint8_t[]> input(new uint8_t[message.size()]);
    std::memcpy(input.get(), message.data(), message.size());
    silent_trace trace;
    ksv::field_trace_scope scope(interpreter ? &trace : nullptr);
    const int32_t r = ksv::bytecode::unpack(id, out, output_octets, input.get(), uint32_t(8 * message.size()));
    decoded d{r, out[0], 0, true};
    std::memcpy(&d.structure, out + 2, 2);
    for (uint32_t i = output_octets; i < output_octets + guard_octets; ++i)
        if (out[i] != guard) d.guard_intact = false;
    return d;
}

constexpr uint16_t ussd_ia5_string = 4241;
constexpr uint16_t address_string = 4383;
constexpr uint16_t invoke = 5388;
constexpr uint16_t return_error = 5432;
constexpr uint16_t operation_code = 4889;
constexpr uint16_t component = 5503;
constexpr uint16_t component_portion = 5556;
constexpr uint16_t cc_peer_cause = 219;
constexpr uint8_t message_ends_early = 4;

TEST(UnpackLengthSafety, DamagedLengthsEndTheDecodeAsAMessageThatEndsEarly) {
    struct damaged_case {
        const char* what;
        uint16_t id;
        const char* hex;
    };
    const damaged_case cases[] = {
        // Long-form lengths whose octets the message does not hold.
        {"IA5String, three of four length octets missing", ussd_ia5_string, "36c480"},
        {"IA5String, primitive, two of two missing", ussd_ia5_string, "1682"},
        {"OCTET STRING, one of four present", address_string, "0484ff"},
        {"OBJECT IDENTIFIER, three missing", operation_code, "068480"},
        {"SEQUENCE of Invoke, length cut off", component, "a18400"},
        {"SEQUENCE OF, length cut off", component_portion, "6c840000"},
        {"SEQUENCE OF, every length octet missing", component_portion, "6c84"},
        {"length cut off by its SEQUENCE's end", invoke, "3005020101068480000000"},
        // Complete lengths of contents the input does not hold.
        {"OBJECT IDENTIFIER of 2^31 octets", operation_code, "068480000000"},
        {"Component with an operation code of 2^31 octets", component, "a10b0201010684800000003000"},
        {"Invoke with an operation code of 2^31 octets", invoke, "300b0201010684800000003000"},
        {"ReturnError with an error code of 2^31 octets", return_error, "300b0201010684800000003000"},
        {"IA5String of 2^32 - 1 octets", ussd_ia5_string, "1684ffffffff41"},
        {"IA5String of 2^31 octets", ussd_ia5_string, "168480000000"},
        {"IA5String longer than the input by one", ussd_ia5_string, "1604414243"},
        {"OCTET STRING of 16 octets, 2 present", address_string, "04104142"},
        // A length-prefixed element of the layer-3 messages, cut short.
        {"cause of 30 octets, 2 present", cc_peer_cause, "1ee090"},
    };
    for (const auto& row : cases) {
        for (const bool interpreter : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (interpreter ? " (interpreter)" : " (plan)"));
            const decoded d = decode(row.id, from_hex(row.hex), interpreter);
            EXPECT_EQ(d.result, -1);
            EXPECT_EQ(d.code, message_ends_early);
            EXPECT_EQ(d.structure, row.id);
            EXPECT_TRUE(d.guard_intact);
        }
    }
}

// The same forms, whole, still decode: the checks refuse only octets that
// are not there.
TEST(UnpackLengthSafety, CompleteLongFormLengthsStillDecode) {
    struct whole_case {
        const char* what;
        uint16_t id;
        const char* hex;
        uint32_t length;  // the string's stored length, at offset 0
    };
    const whole_case cases[] = {
        {"IA5String, one length octet", ussd_ia5_string, "168103414243", 3},
        {"IA5String, four length octets", ussd_ia5_string, "1684000000024142", 2},
        {"OCTET STRING, two length octets, empty", address_string, "04820000", 0},
        {"OCTET STRING at its maximum", address_string, "04140102030405060708090a0b0c0d0e0f1011121314", 20},
    };
    for (const auto& row : cases) {
        for (const bool interpreter : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (interpreter ? " (interpreter)" : " (plan)"));
            const std::vector<uint8_t> message = from_hex(row.hex);
            std::vector<uint32_t> words(output_octets / 4);
            auto* out = reinterpret_cast<uint8_t*>(words.data());
            std::vector<uint8_t> input = message;
            silent_trace trace;
            ksv::field_trace_scope scope(interpreter ? &trace : nullptr);
            ASSERT_GT(ksv::bytecode::unpack(row.id, out, output_octets, input.data(), uint32_t(8 * input.size())), 0);
            uint32_t length;
            std::memcpy(&length, out, 4);
            EXPECT_EQ(length, row.length);
            const uint8_t* content;
            std::memcpy(&content, out + 4, sizeof content);
            ASSERT_NE(content, nullptr);
            EXPECT_EQ(std::memcmp(content, message.data() + message.size() - row.length, row.length), 0);
        }
    }
}

}  // namespace
