// ksvdump encode for the radio resource and CSN.1 families: a decode's JSON
// edited in one member encodes to the octets that member changes, and what
// the wire cannot carry (a value wider than its field, a count or length
// that is not the number of items given, a member no field takes, a tag
// with the wrong alternative) is refused with exit code 2 and the member's
// path.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/ksvdump_run.h"

namespace {

using ksv::test_support::ksvdump;
using ksv::test_support::run_result;
using nlohmann::json;

json decoded(const std::string& arguments) {
    const run_result r = ksvdump(arguments + " --json");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return json::parse(r.out.substr(0, r.out.find('\n')));
}

run_result encode(const json& document, const std::string& options = "") {
    const std::string path = ksv::test_support::temp_path("edited.json");
    std::ofstream(path) << document.dump();
    run_result r = ksvdump("encode" + options + " @" + path);
    std::remove(path.c_str());
    return r;
}

// A leaf as the decode printed it: its value, or an object holding it.
void set_value(json& document, const std::string& pointer, const json& v) {
    json& leaf = document[json::json_pointer(pointer)];
    if (leaf.is_object() && leaf.contains("value")) leaf["value"] = v;
    else leaf = v;
}

struct edit {
    const char* what;
    const char* pointer;  // into the document; "-" prefix removes the member
    json value;
    int exit_code;
    const char* expected;  // the octets, or a part of the error
};

void check_edits(const std::string& decode, const std::string& options, std::initializer_list<edit> edits) {
    const json original = decoded(decode);
    for (const edit& e : edits) {
        SCOPED_TRACE(e.what);
        json document = original;
        const std::string pointer = e.pointer;
        if (pointer[0] == '-') {
            const json::json_pointer p(pointer.substr(1));
            document[p.parent_pointer()].erase(p.back());
        } else if (pointer[0] == '+') {
            document[json::json_pointer(pointer.substr(1))] = e.value;
        } else {
            set_value(document, pointer, e.value);
        }
        const run_result r = encode(document, options);
        EXPECT_EQ(r.exit_code, e.exit_code) << r.err;
        const std::string& said = e.exit_code == 0 ? r.out : r.err;
        EXPECT_NE(said.find(e.expected), std::string::npos) << said;
    }
}

TEST(KsvdumpEncodeFamilies, RadioResourceDownlinkEditsAndRefusals) {
    // IMMEDIATE ASSIGNMENT with a Packet Uplink Assignment in its rest octets.
    check_edits("decode --channel ccch 2d063f100fe3677bd8440000c800100b2b2b2b2b2b2b2b", "",
                {
                    {"as decoded", "/fields/timing_advance", 0, 0, "2d063f100fe3677bd8440000c800100b2b2b2b2b2b2b2b\n"},
                    {"RA of the request reference", "/fields/request_reference/ra", 0x55, 0, "2d063f100fe36755d844"},
                    {"octets of the mobile allocation, counted", "/fields/mobile_allocation", "a1b2", 0,
                     "2d063f100fe3677bd8440002a1b2c800100b2b"},
                    {"an 8-bit field", "/fields/request_reference/ra", 300, 2,
                     "fields.request_reference.ra: 300 does not fit in 8 bits"},
                    {"a 1-bit choice tag", "/fields/packet_channel_description/h/tag", 2, 2,
                     "fields.packet_channel_description.h.tag: 2 does not fit in 1 bits"},
                    {"a negative value", "/fields/timing_advance", -1, 2, "fields.timing_advance: expected a number"},
                    {"a misspelt member", "+/fields/request_reference/rax", 1, 2,
                     "unknown field 'rax' in fields.request_reference"},
                    {"an alternative the tag does not select", "/fields/ia_rest_octets/assignment/tag", 0, 2,
                     "unknown field 'packet_uplink_assignment' in fields.ia_rest_octets.assignment"},
                    {"octets where a group is", "+/fields/request_reference", "00", 2,
                     "fields.request_reference: expected an object"},
                    {"more octets than the count field holds", "+/fields/mobile_allocation", std::string(512, 'a'), 2,
                     "fields.mobile_allocation: 256 given, at most 255"},
                });
}

TEST(KsvdumpEncodeFamilies, RadioResourceDedicatedElements) {
    // ASSIGNMENT COMMAND with the Channel Mode and Multi-Rate configuration IEs.
    check_edits("decode --channel dcch 062e0fc0380563410306209508238962", "",
                {
                    {"as decoded", "/fields/message_type", 46, 0, "062e0fc0380563410306209508238962\n"},
                    {"an optional element left out", "-/fields/multi_rate_configuration", 0, 0,
                     "062e0fc038056341\n"},
                    {"an element's octets", "/fields/multi_rate_configuration", "2095", 0, "062e0fc03805634103022095\n"},
                    {"a 5-bit power level", "/fields/power_command/power_level", 32, 2,
                     "fields.power_command.power_level: 32 does not fit in 5 bits"},
                });
    // A message with its L2 pseudo length fills its block by default: 19
    // octets on the SACCH, 23 on the CCCH (TheDocumentNamesItsStructure).
    EXPECT_EQ(encode(decoded("decode --channel sacch 2d061e87e902f810031097ff2b2b2b2b2b2b2b")).out,
              "2d061e87e902f810031097ff2b2b2b2b2b2b2b\n");
    // The window: the octets given, the rest spare padding; too few refused.
    const json document = decoded("decode --channel dcch 062e0fc0380563410306209508238962");
    EXPECT_EQ(encode(document, " --octets 18").out, "062e0fc03805634103062095082389622b2b\n");
    const run_result small = encode(document, " --octets 8");
    EXPECT_EQ(small.exit_code, 2);
    EXPECT_NE(small.err.find("does not fit in 8 octets"), std::string::npos) << small.err;
}

// A list whose items are single fields: the items are the list's values,
// whatever the item field is called (PACKET PSI STATUS, uplink).
TEST(KsvdumpEncodeFamilies, RadioResourceListOfFields) {
    const json document = {{"id", 18136},
                           {"fields",
                            {{"mac_header", {{"payload_type", {{"tag", 1}, {"control_block", json::object()}}}}},
                             {"message_type", 7},
                             {"unknown_psi_message_list", {5, 63}},
                             {"additional_msg_type_2", 1}}}};
    const run_result r = encode(document);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, "401c0045feab2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b\n");
    json again = decoded("decode --channel pacch --uplink " + r.out.substr(0, r.out.find('\n')))["fields"];
    const auto leaf = [](const json& j) { return j.is_object() ? j["value"] : j; };
    ASSERT_EQ(again["unknown_psi_message_list"].size(), 2u);
    EXPECT_EQ(leaf(again["unknown_psi_message_list"][0]), 5);
    EXPECT_EQ(leaf(again["unknown_psi_message_list"][1]), 63);
    EXPECT_EQ(leaf(again["additional_msg_type_2"]), 1);
}

TEST(KsvdumpEncodeFamilies, CsnDownlinkEditsAndRefusals) {
    // PACKET UPLINK ACK/NACK: a received block bitmap of 64 bits, a TLLI.
    check_edits("decode --channel pacch 40240080400000000000000077628dbba14b2b2b2b2b2b", "",
                {
                    {"as decoded", "/fields/uplink_tfi", 0, 0, "40240080400000000000000077628dbba14b2b2b2b2b2b\n"},
                    {"the TFI", "/fields/uplink_tfi", 3, 0, "40240680400000000000000077628dbba14b2b2b2b2b2b\n"},
                    {"a 5-bit TFI", "/fields/uplink_tfi", 32, 2, "fields.uplink_tfi: 32 does not fit in 5 bits"},
                    {"a bitmap shorter than its 64 bits",
                     "/fields/gprs/ack_nack_description/received_block_bitmap/bit_count", 63, 2,
                     "fields.gprs.ack_nack_description.received_block_bitmap.bit_count: 63 given, but its length or "
                     "count says 64"},
                    {"bits that are not their count's octets",
                     "/fields/gprs/ack_nack_description/received_block_bitmap/bits", "00", 2,
                     "received_block_bitmap.bits: 1 given, but its length or count says 8"},
                    {"a choice with no such alternative", "/fields/gprs/release_99", 7, 2,
                     "fields.gprs.release_99: 7 selects no alternative"},
                    {"a misspelt member", "+/fields/gprs/tlli", 1, 2, "unknown field 'tlli' in fields.gprs"},
                });
}

TEST(KsvdumpEncodeFamilies, TheDocumentNamesItsStructure) {
    const json ia = decoded("decode --channel ccch 2d063f100fe3677bd8440000c800100b2b2b2b2b2b2b2b");
    const std::string path = ksv::test_support::temp_path("ia.json");
    std::ofstream(path) << ia.dump();
    struct {
        const char* arguments;
        int exit_code;
        const char* said;
    } cases[] = {
        {"encode @", 0, "2d063f100fe3677bd8440000c800100b2b2b2b2b2b2b2b\n"},
        {"encode 18046 @", 0, "2d063f100fe3677bd8440000c800100b2b2b2b2b2b2b2b\n"},
        {"encode 'IMMEDIATE ASSIGNMENT' @", 0, "2d063f100fe3677bd8440000c800100b2b2b2b2b2b2b2b\n"},
        {"encode 18103 @", 2, "the JSON holds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const run_result r = ksvdump(c.arguments + path);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        EXPECT_NE((c.exit_code == 0 ? r.out : r.err).find(c.said), std::string::npos) << r.out << r.err;
    }
    std::remove(path.c_str());
}

// A capture's JSON Lines, each line a document of its own with the frame's
// number, time and channel beside the fields.
TEST(KsvdumpEncodeFamilies, CaptureLinesEncode) {
    const run_result capture =
        ksvdump("capture " + std::string(KSV_SOURCE_DIR) + "/tools/ksvdump/samples/cell.pcap --json");
    ASSERT_EQ(capture.exit_code, 0) << capture.err;
    std::istringstream lines(capture.out);
    std::string line;
    int encoded = 0;
    while (std::getline(lines, line)) {
        const json frame = json::parse(line);
        if (!frame.contains("fields")) continue;
        SCOPED_TRACE(line.substr(0, 120));
        const run_result r = encode(frame);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        // The first frame, an IMMEDIATE ASSIGNMENT REJECT, as it was sent.
        if (frame["frame"] == 1) {
            EXPECT_EQ(r.out, "4d063a032500000a2500000a2500000a2500000a2b2b2b\n");
        }
        ++encoded;
    }
    EXPECT_GT(encoded, 0);
}

}  // namespace
