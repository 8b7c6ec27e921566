// The hex parser and the two printers of ksvdump.
#include <gtest/gtest.h>

#include <string>

#include "tools/ksvdump/command.h"
#include "tools/ksvdump/output.h"

namespace {

// The separators tried are a space, a colon and a tab; a 0x or 0X in front is dropped even after a
// leading space. Empty text gives an empty vector, not an error.
TEST(ParseHex, AcceptsDigitsInEitherCaseWithSeparators) {
    EXPECT_EQ(ksvdump::parse_hex("032D"), (std::vector<uint8_t>{0x03, 0x2D}));
    EXPECT_EQ(ksvdump::parse_hex("03 2d:FF\ta0"), (std::vector<uint8_t>{0x03, 0x2D, 0xFF, 0xA0}));
    EXPECT_TRUE(ksvdump::parse_hex("").empty());
    EXPECT_EQ(ksvdump::parse_hex("0x032D"), (std::vector<uint8_t>{0x03, 0x2D}));
    EXPECT_EQ(ksvdump::parse_hex(" 0X03 2d"), (std::vector<uint8_t>{0x03, 0x2D}));
}

TEST(ParseHex, RejectsOddCountsAndOtherCharacters) {
    struct bad_case {
        const char* text;
        const char* message;
    };
    // Positions in the messages count from 1: the first 'z' of "03zz" has index 2 and is reported
    // at position 3. "0 32D" has an even count of digits and is still refused, because the space
    // leaves its 0 without a partner.
    const bad_case cases[] = {
        {"032", "odd number of digits"},
        {"0 32D", "lone digit"},
        {"03zz", "'z' at position 3"},
        {"030x2D", "'x' at position 4"},  // a 0x only in front
        {"03-2D", "'-' at position 3"},
    };
    for (const bad_case& c : cases) {
        try {
            ksvdump::parse_hex(c.text);
            // Reached only when parse_hex returns; without it an accepted text would pass the test
            // unnoticed.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const ksvdump::usage_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ParseNumber, DecimalAndHex) {
    EXPECT_EQ(ksvdump::parse_number("623", "id"), 623u);
    EXPECT_EQ(ksvdump::parse_number("0xFEFEFEFE", "id"), 0xFEFEFEFEu);
    // 4294967295 is the largest value of 32 bits; one more has to be refused, not wrapped to 0.
    EXPECT_EQ(ksvdump::parse_number("4294967295", "id"), 0xFFFFFFFFu);
    for (const char* bad : {"", "0x", "62a", "-1", "4294967296"})
        EXPECT_THROW(ksvdump::parse_number(bad, "id"), ksvdump::usage_error) << bad;
}

// A small tree of every kind of field, as a family printer emits it.
template <class Sink>
void emit(Sink& s) {
    // The third argument is the width in bits. The text form takes its count of hex digits from
    // it: 0 in 4 bits prints as 0x0, 2 in 8 bits as 0x02.
    s.value("skip_indicator", 0, 4);
    s.value("message_type", 0x2D, 8);
    s.begin_group("cause");
    s.value("length", 2, 8);
    static const uint8_t octets[] = {0xE0, 0x90};
    s.octets("value", octets, 2);
    s.end_group();
    s.begin_list("digits");
    // List items have no name: the text form prints their index, the JSON form makes them array
    // elements.
    s.value(nullptr, 4, 4);
    s.begin_group(nullptr);
    s.value("flag", 1, 1);
    s.end_group();
    s.end_list();
    s.value("message_type", 7, 3);  // a repeated name
}

TEST(TextSink, IndentedNameValueLines) {
    ksvdump::text_sink sink;
    emit(sink);
    EXPECT_EQ(sink.text(),
              "skip_indicator: 0 (0x0)\n"
              "message_type: 45 (0x2D)\n"
              "cause:\n"
              "  length: 2 (0x02)\n"
              "  value: E0 90 (2 octets)\n"
              "digits:\n"
              "  [0]: 4 (0x4)\n"
              "  [1]:\n"
              "    flag: 1 (0x1)\n"
              "message_type: 7 (0x7)\n");
}

// Keys are lower snake case ASCII whatever the family's names look like.
TEST(JsonSink, KeysAreLowerSnakeCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"cell identity", "cell_identity"}, {"BA-IND", "ba_ind"},       {"NLN(SACCH)", "nln_sacch"},
        {"SI 3 rest octets", "si_3_rest_octets"}, {"MAC header", "mac_header"}, {"T3212 value", "t3212_value"},
        {"protocol_discriminator", "protocol_discriminator"}, {"VBS/VGCS options", "vbs_vgcs_options"},
        {"  ", "item"},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(ksvdump::json_key(name), key) << name;
}

TEST(JsonSink, GroupsObjectsListsArraysOctetsHex) {
    ksvdump::json_sink sink;
    emit(sink);
    // Comparing the dumped string checks the order of the keys too, which has to be that of the
    // calls. The second message_type becomes message_type_2, as the same key would replace the
    // first value.
    EXPECT_EQ(sink.document().dump(),
              R"({"skip_indicator":0,"message_type":45,"cause":{"length":2,"value":"e090"},)"
              R"("digits":[4,{"flag":1}],"message_type_2":7})");
}

}  // namespace
