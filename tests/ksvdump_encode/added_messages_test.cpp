// The downlink messages beyond the catalogue as a user meets them in
// ksvdump: decoded through the entry point their channel chooses, named in
// text and JSON by their own structure id, and the JSON encoded back to
// the message's octets.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/ksvdump_run.h"

namespace {

using ksv::test_support::ksvdump;
using ksv::test_support::run_result;
using ksv::test_support::temp_path;

struct added_case {
    const char* channel;
    const char* hex;
    int id;
    const char* entry;  // the entry point the channel chooses
    const char* field;  // a JSON key of the decode
};

const added_case cases[] = {
    {"ccch", "090620b42230000091a1330b2b2b2b2b2b2b2b2b2b2b2b", 18200, "local 4115 (RR)", "nt_n_rest_octets"},
    {"dcch", "064d62f22404d205042a1234c0", 18201, "peer 4343", "dtm_information_details"},
    {"dcch", "06490b", 18202, "peer 4343", "wait_indication"},
    {"pacch", "40580c0b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 18203, "local 4115 (RLC/MAC)", "timing_advance_value"},
    {"ccch", "01064653d556662fc3f07c4b2b2b2b2b2b2b2b2b2b2b2b", 18204, "local 4115 (RR)", "si_21_rest_octets"},
    {"dcch", "064e11082910262400000040", 18205, "peer 4343", "mobile_identity"},
    {"dcch", "06092512340f", 18206, "peer 4343", "request_reference"},
    {"dcch", "060e03", 18207, "peer 4343", "rr_cause"},
};

TEST(ksvdump_added_messages, decode_and_encode_back) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        const run_result text = ksvdump(std::string("decode --channel ") + c.channel + " " + c.hex);
        ASSERT_EQ(text.exit_code, 0) << text.err;
        EXPECT_NE(text.out.find("(" + std::to_string(c.id) + ")"), std::string::npos) << text.out;
        const run_result json = ksvdump(std::string("decode --channel ") + c.channel + " " + c.hex + " --json");
        ASSERT_EQ(json.exit_code, 0) << json.err;
        const auto doc = nlohmann::json::parse(json.out, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << json.out;
        EXPECT_EQ(doc.value("id", 0), c.id);
        EXPECT_EQ(doc.value("entry", std::string()), c.entry);
        ASSERT_TRUE(doc.contains("fields"));
        const std::string dump = doc["fields"].dump();
        EXPECT_NE(dump.find(std::string("\"") + c.field + "\""), std::string::npos) << dump;
        const std::string file = temp_path("added.json");
        {
            std::ofstream f(file);
            f << json.out;
        }
        const run_result back = ksvdump("encode @" + file);
        ASSERT_EQ(back.exit_code, 0) << back.err;
        EXPECT_EQ(back.out, std::string(c.hex) + "\n");
    }
}

}  // namespace
