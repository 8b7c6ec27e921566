// GSM text read into UTF-8: the 7-bit default alphabet, its extension
// table, UCS2, and USSD strings by their data coding scheme, on strings
// whose text the messages' senders state (and tshark shows).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/hex.h"
#include "tools/ksvdump/values_text/gsm_text.h"

namespace {

using ksv::test_support::from_hex;

struct septet_case {
    const char* octets;
    uint32_t septets;
    uint32_t fill_bits;
    const char* text;
};

TEST(GsmText, DefaultAlphabetSeptets) {
    const septet_case cases[] = {
        {"e8329bfd4697d9ec37", 10, 0, "hellohello"},
        {"d4f29c0e", 4, 0, "Test"},
        {"d4f29cae00", 5, 0, "Test\n"},
        {"c8329bfd065ddf72363904", 12, 0, "Hello World!"},
        // escapes to the extension table, and letters outside ASCII
        {"800d8a5e98d337a910", 10, 0, "@{t\u00e9st}!"},
        {"9b32", 2, 0, "\u20ac"},
        {"9b00", 2, 0, "\u00a3"},          // a code the extension lacks reads as the default one
        {"9b0d2a08", 4, 0, " (A"},         // two escapes: a space, then the default table again
        {"1b", 1, 0, " "},                 // an escape with nothing after it
        // after the 6-octet header of a concatenated SMS: one fill bit
        {"dc69771130380402eeb43b0d", 13, 1, "ninE@\u00a5\u00ec\u00a3\u00a3nini"},
        // fewer septets than asked for: reading stops at the data's end
        {"d4f29c0e", 40, 0, "Test"},
        {"d4f29c0e", 3, 0, "Tes"},
        {"", 5, 0, ""},
        {"d4", 1, 6, ""},
    };
    for (const septet_case& c : cases) {
        SCOPED_TRACE(c.octets);
        const std::vector<uint8_t> o = from_hex(c.octets);
        EXPECT_EQ(ksvdump::gsm7_text(o.data(), o.size(), c.septets, c.fill_bits), c.text);
    }
    EXPECT_EQ(ksvdump::gsm7_text(nullptr, 4, 4, 0), "");
}

TEST(GsmText, Ucs2) {
    const struct {
        const char* octets;
        const char* text;
    } cases[] = {
        {"304253f68449", "\u3042\u53f6\u8449"},
        {"4e16754c60a8597dff01", "\u4e16\u754c\u60a8\u597d\uff01"},
        {"00480069", "Hi"},
        {"d83dde00", "\U0001F600"},         // a surrogate pair
        {"d8000041", "\uFFFD" "A"},           // a lone surrogate
        {"dc00", "\uFFFD"},
        {"004100", "A"},                      // a last odd octet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.octets);
        const std::vector<uint8_t> o = from_hex(c.octets);
        EXPECT_EQ(ksvdump::ucs2_text(o.data(), o.size()), c.text);
    }
}

TEST(GsmText, UssdStringByDataCodingScheme) {
    const struct {
        uint8_t dcs;
        const char* octets;
        const char* text;
    } cases[] = {
        // USSD strings of real requests and answers
        {0x0f, "2ad54c161b01", "**321#"},
        {0x0f, "aa510c061b01", "*#100#"},
        {0x0f, "a3986c3602", "#123#"},
        {0x0f, "32", "2"},
        {0x0f, "d9775d0e2ae3e965f73cfd7683d27310cd06bbc51a0d", "Your extension is 46071\r\r"},
        // seven spare bits at the end filled with CR are padding
        {0x0f, "c16030180c061b", "AAAAAAA"},
        {0x0f, "c16030180c361a", "AAAAAA\r"},
        {0x0f, "c16030180c0683", "AAAAAAAA"},
        {0x00, "d4f29c0e", "Test"},
        {0x25, "d4f29c0e", "Test"},    // a language group of the default alphabet
        {0x40, "d4f29c0e", "Test"},    // general coding, default alphabet
        {0xf0, "d4f29c0e", "Test"},
        {0x80, "d4f29c0e", "Test"},    // reserved groups read as the default alphabet
        {0x48, "00480069", "Hi"},      // general coding, UCS2
        {0x11, "65370048", "enH"},  // language in two septets, then UCS2
        // no text to read: 8-bit data, compressed, user data header, WAP
        {0x44, "d4f29c0e", ""},
        {0x60, "d4f29c0e", ""},
        {0xf4, "d4f29c0e", ""},
        {0x90, "d4f29c0e", ""},
        {0xe0, "d4f29c0e", ""},
        {0x0f, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dcs) + " " + c.octets);
        const std::vector<uint8_t> o = from_hex(c.octets);
        EXPECT_EQ(ksvdump::cbs_dcs_text(c.dcs, o.data(), o.size()), c.text);
    }
}

}  // namespace
