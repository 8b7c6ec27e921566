// ksvdump encode of the radio resource messages from the mobile: what
// `ksvdump peer --json` prints encodes back to the captured octets, an
// edit of the JSON shows in them, and documents that do not fit the
// message are refused.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/ksvdump_run.h"

namespace {

using ksv::test_support::ksvdump;
using ksv::test_support::run_result;
using ksv::test_support::temp_path;

std::string peer_json(const std::string& peer_id, const std::string& hex) {
    const run_result decoded = ksvdump("peer " + peer_id + " " + hex + " --json");
    EXPECT_EQ(decoded.exit_code, 0) << decoded.err;
    return decoded.out;
}

std::string encode(const std::string& structure, const std::string& json, const std::string& options = "") {
    const std::string path = temp_path("meas.json");
    std::ofstream(path) << json;
    const run_result r = ksvdump("encode " + structure + " @" + path + options);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r.out;
}

TEST(ksvdump_encode_meas, printed_messages_encode_back_to_their_octets) {
    const struct {
        const char* peer_id;
        const char* structure;
        const char* hex;
        const char* options;
    } cases[] = {
        {"4599", "18089", "061524a420e5516f30d68dc8000000000000", ""},
        {"4600", "18066", "06270703305882089910070000006402c1", ""},
        {"4598", "18098", "0634c430946102f81003100106", ""},
        {"4599", "18091", "10aed71bf8d1a3efc100ea3fc0b7ef0800852b2b2b", " --octets 21"},
        {"4344", "MEASUREMENT INFORMATION", "1402000e154e603578750956462720e7433215680b", " --octets 21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(encode(std::string("'") + c.structure + "'", peer_json(c.peer_id, c.hex), c.options),
                  std::string(c.hex) + "\n");
    }
}

TEST(ksvdump_encode_meas, edits_show_and_bad_documents_are_refused) {
    std::string json = peer_json("4598", "0634c430946102f81003100106");
    // The cause is a leaf with its position: {"value": 6, "bits": [...]}.
    const size_t key = json.find("\"suspension_cause\": {");
    ASSERT_NE(key, std::string::npos);
    const size_t at = json.find("\"value\": 6,", key);
    ASSERT_NE(at, std::string::npos);
    json.replace(at, 11, "\"value\": 7,");
    EXPECT_EQ(encode("18098", json), "0634c430946102f81003100107\n");

    const std::string path = temp_path("bad.json");
    for (const char* bad : {R"({"fields": {"message_type": 21, "no_such_field": 1}})",
                            R"({"fields": {"message_type": "21"}})",
                            R"({"fields": {"serving_cell_present": 2}})"}) {
        std::ofstream(path) << bad;
        const std::string id = std::string(bad).find("serving") != std::string::npos ? "18091" : "18089";
        const run_result r = ksvdump("encode " + id + " @" + path);
        EXPECT_NE(r.exit_code, 0) << bad;
        EXPECT_TRUE(r.out.empty()) << bad;
    }
}

}  // namespace
