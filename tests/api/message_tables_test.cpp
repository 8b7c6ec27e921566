// The message-type tables against tshark: every RR message type a peer id
// binds must be the message tshark's gsm_a_dtap names by that type, and
// every downlink RLC/MAC type the one gsm_rlcmac_dl names.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "api/message_tables.h"
#include "api/structure_table.h"
#include "tests/api/test_support.h"

namespace ksv::api {
namespace {

// "Packet System Information 3 bis", "PACKET_SYSTEM_INFO_3_BIS" and
// "RR-cell Change Order" compare as lower-case letters and digits.
std::string normalised(std::string_view name) {
    std::string s;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) s += char(std::tolower(static_cast<unsigned char>(c)));
    for (size_t at; (at = s.find("information")) != std::string::npos;) s.replace(at, 11, "info");
    return s;
}

// The message name of a showname "...: Name (0x35)" or "...: NAME (35)".
std::string shown_name(const std::string& showname) {
    const size_t colon = showname.rfind(": ");
    const size_t paren = showname.rfind(" (");
    if (colon == std::string::npos || paren == std::string::npos || paren < colon) return showname;
    return showname.substr(colon + 2, paren - colon - 2);
}

struct bound_type {
    uint16_t structure_id;
    std::vector<uint8_t> pdu;
};

size_t compare_with_tshark(const char* dissector, const char* field, const std::vector<bound_type>& bound) {
    std::vector<std::vector<uint8_t>> pdus;
    for (const auto& b : bound) pdus.push_back(b.pdu);
    const std::vector<test::tshark_frame> frames = test::run_tshark(dissector, pdus);
    EXPECT_EQ(frames.size(), bound.size());
    size_t compared = 0;
    for (size_t i = 0; i < frames.size() && i < bound.size(); ++i) {
        const auto f = frames[i].find(field);
        if (f == frames[i].end()) continue;  // a type this tshark does not know
        const structure_entry* row = find_structure(bound[i].structure_id);
        EXPECT_EQ(normalised(shown_name(f->second.showname)), normalised(row->name))
            << bound[i].structure_id << ": " << f->second.showname;
        ++compared;
    }
    return compared;
}

TEST(message_tables, rr_types_name_the_messages_tshark_names) {
    if (!test::have_tshark()) GTEST_SKIP() << "tshark not installed";
    std::vector<bound_type> bound;
    for (const auto& binding : rr_bindings)
        for (const auto& b : binding.types) {
            // Skip indicator 0, discriminator RR, the full 8-bit type, a few octets of content.
            const uint8_t type = find_structure(b.structure_id)->type.value;
            bound.push_back({b.structure_id, {0x06, type, 0x00, 0x00, 0x00}});
        }
    EXPECT_EQ(compare_with_tshark("gsm_a_dtap", "gsm_a.dtap.msg_rr_type", bound), bound.size());
}

TEST(message_tables, rlcmac_downlink_types_name_the_messages_tshark_names) {
    if (!test::have_tshark()) GTEST_SKIP() << "tshark not installed";
    std::vector<bound_type> bound;
    for (const auto& b : rlcmac_downlink_types) {
        std::vector<uint8_t> block(23, 0x2B);
        block[0] = 0x40;  // payload type 1
        block[1] = uint8_t(b.type << 2);
        bound.push_back({b.structure_id, block});
    }
    // This tshark names most types; the ones it lacks are left out.
    EXPECT_GE(compare_with_tshark("gsm_rlcmac_dl", "gsm_rlcmac.dl.message_type", bound), 20u);
}

}  // namespace
}  // namespace ksv::api
