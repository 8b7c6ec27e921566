// A layer carried inside octets that does not decode stays raw, and says
// why, in the text and in the JSON (as the reading of its octets); a layer
// that decodes says nothing of the kind. tshark fails on the same layers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/hex.h"
#include "tests/support/ksvdump_run.h"
#include "tests/support/tshark_dtap.h"

namespace {

using ksv::test_support::ksvdump;

struct raw_case {
    const char* what;
    const char* arguments;
    const char* message;
    const char* element;  // the element whose octets carry the layer
    const char* why;      // in the reading of its octets; null: the layer decodes
    // A field of tshark's and what it holds (a part of it; "": none, the
    // layer is not decoded there either); null: not compared.
    const char* tshark_field;
    const char* tshark_says;
};

const raw_case cases[] = {
    {"a Facility whose element is no Component", "--uplink", "0b7b1c03a101ff7f0100", "facility",
     "the element at octet 0 does not decode as a Component", "_ws.expert.message", "Malformed"},
    {"a Facility whose length runs past its octets", "--uplink", "0b7b1c030405ff7f0100", "facility",
     "the octets from 0 on are no BER element that fits", nullptr, nullptr},
    {"CP-DATA holding a reserved RP message type", "", "0901050700ffff00", "cp_user_data",
     "RP message type indicator 7 is reserved", "gsm_a.rp.rp_message_reference", ""},
    {"a Facility that decodes", "--uplink", "0b7b1c14a11202010002013b300a04010f0405a3986c36027f0100", "facility",
     nullptr, nullptr, nullptr},
};

std::string tshark_field(const std::string& hex, const char* field) {
    return ksv::test_support::dtap_fields(ksv::test_support::from_hex(hex), {field}).front();
}

TEST(ksvdump_nested, a_layer_that_stays_raw_says_why) {
    const bool tshark = ksv::test_support::have_tshark();
    for (const raw_case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string args = std::string("decode ") + c.arguments + " " + c.message;
        const auto text = ksvdump(args);
        ASSERT_EQ(text.exit_code, 0) << text.err;
        const bool says = text.out.find("not decoded as a layer") != std::string::npos;
        EXPECT_EQ(says, c.why != nullptr) << text.out;
        if (c.why != nullptr) {
            EXPECT_NE(text.out.find(std::string("not decoded as a layer: ") + c.why), std::string::npos) << text.out;
        }
        const auto json = ksvdump(args + " --json");
        ASSERT_EQ(json.exit_code, 0) << json.err;
        const nlohmann::json doc = nlohmann::json::parse(json.out);
        const nlohmann::json& octets = c.element == std::string("facility") ? doc["fields"]["facility"]["value"]
                                                                           : doc["fields"][c.element];
        if (c.why != nullptr) {
            EXPECT_EQ(octets.value("text", ""), std::string("not decoded as a layer: ") + c.why) << octets.dump();
            EXPECT_FALSE(octets.contains("decoded")) << octets.dump();
        } else {
            EXPECT_TRUE(octets.contains("decoded")) << octets.dump();
        }
        if (!tshark || c.tshark_field == nullptr) continue;
        const std::string theirs = tshark_field(c.message, c.tshark_field);
        if (*c.tshark_says == '\0') EXPECT_EQ(theirs, "") << c.tshark_field;
        else EXPECT_NE(theirs.find(c.tshark_says), std::string::npos) << c.tshark_field << ": " << theirs;
    }
}

}  // namespace
