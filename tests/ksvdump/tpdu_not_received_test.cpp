// SMS TPDUs cut short: the TPDU decoders take a field that does not fit as
// absent (zeros), so ksvdump marks what was not received, warns, and lists
// the octets that were received but not decoded. tshark finds the same
// TPDUs short (and the whole one complete).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ksvdump_run.h"
#include "tests/support/tshark_dtap.h"

namespace {

using ksv::test_support::ksvdump;

// tshark's expert messages for one TPDU.
std::string tshark_expert(const std::string& hex) {
    std::string spaced;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) spaced += " " + hex.substr(i, 2);
    const std::string text = ksv::test_support::temp_path("tpdu.txt"), pcap = ksv::test_support::temp_path("tpdu.pcap");
    if (FILE* f = std::fopen(text.c_str(), "w")) {
        std::fprintf(f, "0000%s\n", spaced.c_str());
        std::fclose(f);
    }
    const std::string command = "text2pcap -q -l 147 '" + text + "' '" + pcap + "' >/dev/null 2>&1 && tshark -r '" + pcap +
                                "' -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"gsm_sms\",\"0\",\"\",\"0\",\"\"' "
                                "-T fields -e _ws.expert.message 2>/dev/null";
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[1024];
        while (std::fgets(buffer, sizeof buffer, p) != nullptr) out += buffer;
        ::pclose(p);
    }
    std::remove(text.c_str());
    std::remove(pcap.c_str());
    return out;
}

struct cut_case {
    const char* what;
    const char* peer_id;
    const char* tpdu;
    std::vector<const char*> not_received;  // labels of the lines marked
    const char* not_decoded;                // the line listing what was received but not decoded, or null
    const char* tshark_says;                // in tshark's expert messages; null: not compared (it reads the
                                            // TPDU as another direction's)
};

const cut_case cases[] = {
    {"SMS-DELIVER cut inside TP-SCTS", "1806", "0004912143000007101000", {"TP-SCTS:", "TP-UDL:"},
     "  at octet 7: trailing octets: 07 10 10 00", "Short Data"},
    {"SMS-DELIVER cut inside TP-UD", "1806", "040b913306000000f000007101911172758004d4f29c", {"TP-UD:"},
     "  at octet 19: trailing octets: D4 F2 9C", "Malformed"},
    {"SMS-SUBMIT cut before TP-VP", "919", "1100049121430000", {"TP-VP:", "TP-UDL:"}, nullptr, nullptr},
    {"SMS-DELIVER whole", "1806", "040b913306000000f000007101911172758004d4f29c0e", {}, nullptr, ""},
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

TEST(ksvdump_tpdu, what_a_tpdu_cut_short_did_not_receive_is_marked) {
    const bool tshark = ksv::test_support::have_tshark();
    for (const cut_case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = ksvdump(std::string("peer ") + c.peer_id + " " + c.tpdu);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        // Exactly the lines of the fields not received are marked.
        std::vector<std::string> marked;
        for (const std::string& l : lines_of(r.out))
            if (l.find("(not received)") != std::string::npos) marked.push_back(l.substr(0, l.find(' ')));
        ASSERT_EQ(marked.size(), c.not_received.size()) << r.out;
        for (size_t i = 0; i < marked.size(); ++i) EXPECT_EQ(marked[i], c.not_received[i]) << r.out;
        EXPECT_EQ(r.err.find("warning") != std::string::npos, !c.not_received.empty()) << r.err;
        if (c.not_decoded != nullptr) EXPECT_NE(r.out.find(std::string(c.not_decoded) + "\n"), std::string::npos) << r.out;
        else EXPECT_EQ(r.out.find("not decoded"), std::string::npos) << r.out;
        // The JSON names the same fields.
        const auto j = ksvdump(std::string("peer ") + c.peer_id + " " + c.tpdu + " --json");
        ASSERT_EQ(j.exit_code, 0);
        EXPECT_EQ(j.out.find("\"not_received\"") != std::string::npos, !c.not_received.empty()) << j.out;
        if (!tshark || c.tshark_says == nullptr) continue;
        const std::string expert = tshark_expert(c.tpdu);
        if (*c.tshark_says == '\0') EXPECT_EQ(expert.find_first_not_of("\n"), std::string::npos) << expert;
        else EXPECT_NE(expert.find(c.tshark_says), std::string::npos) << expert;
    }
}

}  // namespace
