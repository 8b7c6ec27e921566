// Readings of TPDU fields that the test data does not reach: validity
// periods of every range, a time zone west of Greenwich, data coding
// schemes of the other groups, and every type of address (numbering plans
// 11 to 15 once read past the end of their names).
#include <gtest/gtest.h>

#include <string>

#include "tools/ksvdump/tpdu/tpdu_readings.h"

namespace ksvdump {
namespace {

TEST(tpdu_readings, validity_period_by_its_format) {
    const uint8_t enhanced_relative[7] = {0x41, 0xA7, 0, 0, 0, 0, 0};
    const uint8_t enhanced_hms[7] = {0x03, 0x21, 0x43, 0x65, 0, 0, 0};
    const uint8_t absolute[7] = {0x62, 0x21, 0x81, 0x61, 0x20, 0x50, 0x5C};
    const struct {
        uint32_t vpf;
        uint8_t octet;
        const char* text;
    } relative[] = {
        {2, 0, "5 minutes"}, {2, 11, "1 hour"}, {2, 12, "1 hour 5 minutes"}, {2, 143, "12 hours"}, {2, 144, "12 hours 30 minutes"},
        {2, 167, "24 hours"}, {2, 168, "2 days"}, {2, 196, "30 days"}, {2, 197, "5 weeks"}, {2, 255, "63 weeks"},
    };
    for (const auto& c : relative) EXPECT_EQ(validity_text(c.vpf, &c.octet, 1), c.text) << int(c.octet);
    EXPECT_EQ(validity_text(1, enhanced_relative, 7), "enhanced, 24 hours, single shot");
    EXPECT_EQ(validity_text(1, enhanced_hms, 7), "enhanced, 12:34:56");
    EXPECT_EQ(validity_text(3, absolute, 7), "2026-12-18 16:02:05 -11:15");
    EXPECT_EQ(validity_text(2, absolute, 0), "");  // not received
}

TEST(tpdu_readings, data_coding_schemes_of_every_group) {
    const struct {
        uint8_t dcs;
        const char* text;
    } cases[] = {
        {0x00, "GSM 7 bit default alphabet, no message class"},
        {0x11, "GSM 7 bit default alphabet, class 1"},
        {0x16, "8 bit data, class 2"},
        {0x3A, "UCS2 (16 bit), compressed, class 2"},
        {0x2A, "UCS2 (16 bit), compressed, no message class"},
        {0x0C, "reserved alphabet, no message class"},
        {0x90, "reserved coding group"},
        {0xC8, "message waiting, discard message, GSM 7 bit default alphabet, indication active, voicemail"},
        {0xE2, "message waiting, store message, UCS2 (16 bit), indication inactive, electronic mail"},
        {0xF5, "8 bit data, class 1"},
        {0xF8, "reserved alphabet, no message class"},
    };
    for (const auto& c : cases) EXPECT_EQ(dcs_text(c.dcs), c.text) << int(c.dcs);
}

TEST(tpdu_readings, every_type_of_address_reads) {
    tpdu_field_reader reader;
    reader.value("tp_rp", 0);
    for (uint32_t v = 0; v < 256; ++v) EXPECT_FALSE(reader.value("type_of_address", v).empty()) << v;
    EXPECT_EQ(reader.value("type_of_address", 0x9B), "international, reserved");
    EXPECT_EQ(reader.value("type_of_address", 0xA9), "national, private");
}

}  // namespace
}  // namespace ksvdump
