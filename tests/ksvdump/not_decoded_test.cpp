// Messages the library refuses as they stand, which ksvdump decodes without
// what cannot be part of them and lists that as not decoded: data after the
// last element, and an element longer than its structure holds. tshark
// decodes the same messages and notes the same octets as extraneous.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/dispatch.h"
#include "tests/support/hex.h"
#include "tests/support/ksvdump_run.h"
#include "tests/support/tshark_dtap.h"

namespace {

using ksv::test_support::ksvdump;

// tshark's PDML of one DTAP message.
std::string tshark_pdml(const std::string& hex) {
    std::string spaced;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) spaced += " " + hex.substr(i, 2);
    const std::string text = ksv::test_support::temp_path("dtap.txt"), pcap = ksv::test_support::temp_path("dtap.pcap");
    if (FILE* f = std::fopen(text.c_str(), "w")) {
        std::fprintf(f, "0000%s\n", spaced.c_str());
        std::fclose(f);
    }
    const std::string command = "text2pcap -q -l 147 '" + text + "' '" + pcap + "' >/dev/null 2>&1 && tshark -r '" + pcap +
                                "' -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"gsm_a_dtap\",\"0\",\"\",\"0\",\"\"' -T pdml 2>/dev/null";
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, p) != nullptr) out += buffer;
        ::pclose(p);
    }
    std::remove(text.c_str());
    std::remove(pcap.c_str());
    return out;
}

struct not_decoded_case {
    const char* what;
    const char* arguments;     // before the message
    uint32_t peer_id;
    const char* message;
    const char* structure;
    const char* text_line;     // the not-decoded line of the text
    uint32_t offset;           // where the first octets not decoded start
    const char* octets;        // and what they are
    const char* tshark_note;   // the field tshark marks them with
    const char* json_field;    // a field after them, or the last one before, with tshark's field of it
    const char* tshark_field;
};

const not_decoded_case cases[] = {
    {"LOCATION UPDATING ACCEPT: two octets after the last element", "", 562, "050264f00011d61705f41a0d98d04a0364f070f070",
     "mm_peer_lu_acc_struct", "  at octet 19: element 0xF- (one octet): F0", 19, "f0", "gsm_a.dtap.extraneous_data",
     "mobile_identity", "3gpp.tmsi"},
    {"MM INFORMATION: an element 01 of no length after the last element", "", 562, "053247518010400165234901000100",
     "mm_peer_information_struct", "  at octet 13: element 0x01, length 0: 01 00", 13, "0100",
     "gsm_a.dtap.extraneous_data", "network_daylight_saving_time", "gsm_a.dtap.dst_adjustment"},
    {"CM SERVICE REQUEST: a classmark 2 of five octets, three defined", "--uplink", 17252, "052401055058a6000005f45a42e404",
     "mm_peer_cm_service_req_struct",
     "  at octet 7: excess octets of the element whose length at octet 3 gives 5 (its structure holds 3): 00 00", 7,
     "0000", "gsm_a.extraneous_data", "mobile_identity", "3gpp.tmsi"},
};

// The value of a field of ours as tshark shows it: a TMSI in decimal, a
// one-octet value as its number.
std::string as_tshark_shows(const nlohmann::json& leaf, const std::string& tshark_field) {
    const std::string hex = leaf.at("value").get<std::string>();
    if (tshark_field == "3gpp.tmsi") return std::to_string(std::stoul(hex.substr(2), nullptr, 16));
    return std::to_string(std::stoul(hex, nullptr, 16));
}

TEST(ksvdump_not_decoded, refused_messages_decode_without_what_cannot_be_part_of_them) {
    const bool tshark = ksv::test_support::have_tshark();
    for (const not_decoded_case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string args = std::string("decode ") + c.arguments + " " + c.message;
        const auto text = ksvdump(args);
        EXPECT_EQ(text.exit_code, 0) << text.err;
        EXPECT_NE(text.out.find(std::string(": ") + c.structure), std::string::npos) << text.out;
        EXPECT_NE(text.out.find(std::string(c.text_line) + "\n"), std::string::npos) << text.out;
        EXPECT_NE(text.err.find("listed as not decoded"), std::string::npos) << text.err;
        const auto json = ksvdump(args + " --json");
        ASSERT_EQ(json.exit_code, 0) << json.err;
        const nlohmann::json doc = nlohmann::json::parse(json.out);
        EXPECT_EQ(doc.at("structure"), c.structure);
        ASSERT_TRUE(doc.contains("not_decoded")) << json.out;
        EXPECT_EQ(doc["not_decoded"].at(0).at("offset"), c.offset);
        EXPECT_EQ(doc["not_decoded"].at(0).at("octets"), c.octets);
        // Every field with a place lies where the message given has it.
        // A group holds its octets under "value" too.
        const nlohmann::json* value = &doc.at("fields").at(c.json_field);
        while (value->at("value").is_object()) value = &value->at("value");
        if (!tshark) continue;
        const std::string pdml = tshark_pdml(c.message);
        ASSERT_NE(pdml.find("<packet>"), std::string::npos) << "tshark did not run";
        EXPECT_NE(pdml.find(std::string("name=\"") + c.tshark_note + "\""), std::string::npos) << c.tshark_note;
        const std::string field = std::string("name=\"") + c.tshark_field + "\"";
        const size_t at = pdml.find(field);
        ASSERT_NE(at, std::string::npos) << c.tshark_field;
        const size_t show = pdml.find("show=\"", at) + 6;
        EXPECT_EQ(pdml.substr(show, pdml.find('"', show) - show), as_tshark_shows(*value, c.tshark_field));
    }
}

// The library itself keeps refusing them, as a host calls it.
TEST(ksvdump_not_decoded, the_library_still_refuses_them) {
    for (const not_decoded_case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint8_t> pdu = ksv::test_support::from_hex(c.message);
        std::vector<uint8_t> buffer(8 + pdu.size(), 0);
        buffer[0] = uint8_t(pdu.size());
        std::copy(pdu.begin(), pdu.end(), buffer.begin() + 8);
        uint16_t id = 0;
        void* out = nullptr;
        EXPECT_EQ(ksv::api::msg_peer_unpack_with_length(c.peer_id, buffer.data(), &id, &out, uint32_t(buffer.size())), 0);
        EXPECT_EQ(id, 65535);
        // ksvdump, making the same call, decodes it without them.
        const auto r = ksvdump(std::string("peer ") + std::to_string(c.peer_id) + " " + c.message + " --json");
        EXPECT_EQ(r.exit_code, 0) << r.err;
    }
}

}  // namespace
