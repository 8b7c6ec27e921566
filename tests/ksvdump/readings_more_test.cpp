// Coded values read by name wherever they are printed: the protocol
// discriminator, the CP cause, the CM service type, the updating, attach and
// update types, the page mode, the cipher algorithm and the channel mode.
// Checked against tshark's decode of the same messages, and the tables
// against the names tshark gives to every value.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ksvdump_run.h"
#include "tests/support/tshark_pdml.h"
#include "tools/ksvdump/interpret.h"
#include "tools/ksvdump/values/value_names.h"

namespace {

using ksv::test_support::ksvdump;
using ksv::test_support::run_result;
using ksv::test_support::tshark_pdml;
using nlohmann::json;

bool have_tshark() { return ksv::test_support::have_tool("tshark") && ksv::test_support::have_tool("text2pcap"); }

std::string unescape(std::string s) {
    const std::pair<std::string, std::string> entities[] = {
        {"&#x27;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, from.size(), to);
    return s;
}

bool is_number(const std::string& s) {
    bool any = false;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != 'x') return false;
        any = true;
    }
    return any;
}

// The name in a line tshark shows: ".... 0101 = Protocol discriminator:
// Mobility Management messages (0x5)" and "Cause: (17) Network failure"
// both give the name alone.
std::string shown_name(const std::string& showname) {
    std::string s = unescape(showname);
    if (const size_t eq = s.find(" = "); eq != std::string::npos) s = s.substr(eq + 3);
    if (const size_t colon = s.find(": "); colon != std::string::npos) s = s.substr(colon + 2);
    if (!s.empty() && s[0] == '(') {
        const size_t close = s.find(") ");
        if (close != std::string::npos && is_number(s.substr(1, close - 1))) s = s.substr(close + 2);
    }
    if (!s.empty() && s.back() == ')') {
        const size_t open = s.rfind(" (");
        if (open != std::string::npos && is_number(s.substr(open + 2, s.size() - open - 3))) s.erase(open);
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const json* leaf_at(const json& fields, const std::string& path) {
    const json* at = &fields;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '.');) {
        if (!at->is_object() || !at->contains(part)) return nullptr;
        at = &(*at)[part];
    }
    return at;
}

struct reading_case {
    const char* what;
    const char* options;    // how ksvdump is told where the message comes from
    const char* hex;
    const char* leaf;       // dotted path of the leaf in the JSON fields
    const char* dissector;  // tshark's decode of the same message
    const char* field;
    bool any_case;          // tshark's RLC/MAC dissector capitalises its own way
};

// Real messages of the corpus, and two made up where it holds none.
const reading_case cases[] = {
    {"CP-ERROR cause", "", "091011", "cp_cause", "gsm_a_dtap", "gsm_a.dtap.cp_cause", false},
    {"CP-ERROR discriminator", "", "091011", "protocol_discriminator", "gsm_a_dtap",
     "gsm_a.L3_protocol_discriminator", false},
    {"LU request discriminator", "--uplink", "050802008168000130089910070000006402", "protocol_discriminator",
     "gsm_a_dtap", "gsm_a.L3_protocol_discriminator", false},
    {"LU request updating type", "--uplink", "050802008168000130089910070000006402",
     "location_updating_type.updating_type", "gsm_a_dtap", "gsm_a.dtap.updating_type", false},
    {"CM service request type", "--uplink", "052401035058a604113254f6", "cm_service_type", "gsm_a_dtap",
     "gsm_a.dtap.service_type", false},
    {"attach request type", "--uplink",
     "080103e5e000110a0005f4fb146ddd32f44000c8001d1b53432b37159ef9090070000dd9c6321200e00019b32c642401c000201705",
     "attach_type.attach_type", "gsm_a_dtap", "gsm_a.gm.gmm.type_of_attach", false},
    {"attach request discriminator", "--uplink",
     "080103e5e000110a0005f4fb146ddd32f44000c8001d1b53432b37159ef9090070000dd9c6321200e00019b32c642401c000201705",
     "protocol_discriminator", "gsm_a_dtap", "gsm_a.L3_protocol_discriminator", false},
    {"RA update request type", "--uplink",
     "0808101122334050601d19134233572bf7c84802134850c84802144850c84802174910c8480200198bb29217162707043102e5e032022000",
     "update_type.update_type", "gsm_a_dtap", "gsm_a.gm.gmm.update_type", false},
    {"immediate assignment page mode", "--channel ccch", "2d063f030ce36925000000002b2b2b2b2b2b2b2b2b2b2b",
     "page_mode", "gsm_a_ccch", "gsm_a.rr.page_mode", false},
    {"immediate assignment discriminator", "--channel ccch", "2d063f030ce36925000000002b2b2b2b2b2b2b2b2b2b2b",
     "protocol_discriminator", "gsm_a_ccch", "gsm_a.L3_protocol_discriminator", false},
    {"packet uplink assignment page mode", "--channel pacch", "482857628dbbaf0126e68800082b2b2b2b2b2b2b2b2b2b",
     "page_mode", "gsm_rlcmac_dl", "gsm_rlcmac.page_mode", true},
    {"ciphering mode command algorithm", "--channel dcch", "063513", "cipher_mode_setting.algorithm_identifier",
     "gsm_a_dtap", "gsm_a.rr.algorithm_identifier", false},
    {"channel mode modify mode", "--channel dcch", "06100ae07a41", "channel_mode", "gsm_a_dtap",
     "gsm_a.rr.channel_mode", false},
};

TEST(KsvdumpReadingsMore, NamedValuesAgreeWithTshark) {
    std::map<std::string, std::vector<std::string>> messages;
    for (const reading_case& c : cases) messages[c.dissector].push_back(c.hex);
    std::map<std::string, std::vector<ksv::test_support::pdml_frame>> frames;
    const bool tshark = have_tshark();
    if (tshark)
        for (const auto& [dissector, hexes] : messages) frames[dissector] = tshark_pdml(dissector, hexes);
    std::map<std::string, size_t> next;

    for (const reading_case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hex);
        const size_t frame = next[c.dissector]++;
        const std::string options = std::string(c.options) + " " + c.hex;
        const run_result decoded = ksvdump("decode --json " + options);
        ASSERT_EQ(decoded.exit_code, 0) << decoded.err;
        const json doc = json::parse(decoded.out);
        const json* leaf = leaf_at(doc["fields"], c.leaf);
        ASSERT_NE(leaf, nullptr) << decoded.out;
        ASSERT_TRUE(leaf->is_object() && leaf->contains("text")) << leaf->dump();
        const std::string ours = (*leaf)["text"].get<std::string>();
        EXPECT_NE(ours, "unassigned");
        // The text form shows the same reading after the value.
        const run_result text = ksvdump("decode " + options);
        EXPECT_NE(text.out.find("  = " + ours + "\n"), std::string::npos) << text.out;

        if (!tshark) continue;
        ASSERT_LT(frame, frames[c.dissector].size()) << "tshark decoded fewer messages than it was given";
        const ksv::test_support::pdml_field* theirs = nullptr;
        for (const auto& f : frames[c.dissector][frame].fields)
            if (f.name == c.field) theirs = &f;
        ASSERT_NE(theirs, nullptr) << "tshark shows no " << c.field;
        if (c.any_case)
            EXPECT_EQ(lower(ours), lower(shown_name(theirs->showname)));
        else
            EXPECT_EQ(ours, shown_name(theirs->showname));
    }
}

// Every value a table names is named the same by tshark, and every value
// tshark names (but reserved or unknown ones) is in the table. The CP cause
// has no value list in tshark: its values are read from CP-ERROR messages.
TEST(KsvdumpReadingsMore, TablesAgreeWithTsharkForEveryValue) {
    if (!have_tshark()) GTEST_SKIP() << "tshark is not installed";
    namespace v = ksvdump::values;
    const struct {
        const v::value_table& table;
        const char* field;
    } tables[] = {
        {v::protocol_discriminators, "gsm_a.L3_protocol_discriminator"},
        {v::cm_service_types, "gsm_a.dtap.service_type"},
        {v::location_updating_types, "gsm_a.dtap.updating_type"},
        {v::attach_types, "gsm_a.gm.gmm.type_of_attach"},
        {v::gprs_update_types, "gsm_a.gm.gmm.update_type"},
        {v::page_modes, "gsm_a.rr.page_mode"},
        {v::cipher_algorithms, "gsm_a.rr.algorithm_identifier"},
        {v::channel_modes, "gsm_a.rr.channel_mode"},
    };
    std::map<std::string, std::map<uint32_t, std::string>> names;
    for (const auto& t : tables) names[t.field];
    if (FILE* p = ::popen("tshark -G values 2>/dev/null", "r")) {
        char line[1024];
        while (std::fgets(line, sizeof line, p) != nullptr) {
            std::vector<std::string> cells;
            std::istringstream in(line);
            for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
            if (cells.size() < 4 || cells[0] != "V" || names.count(cells[1]) == 0) continue;
            std::string name = cells[3];
            while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
            names[cells[1]][uint32_t(std::stoul(cells[2], nullptr, 0))] = name;
        }
        ::pclose(p);
    }
    for (const auto& t : tables) {
        SCOPED_TRACE(t.field);
        const auto& theirs = names[t.field];
        ASSERT_FALSE(theirs.empty()) << "tshark lists no values";
        for (size_t i = 0; i < t.table.count; ++i)
            for (uint32_t value = t.table.ranges[i].first; value <= t.table.ranges[i].last; ++value) {
                const auto it = theirs.find(value);
                ASSERT_NE(it, theirs.end()) << "tshark names no value " << value;
                EXPECT_EQ(it->second, t.table.ranges[i].name) << "value " << value;
            }
        for (const auto& [value, name] : theirs) {
            if (name.rfind("Reserved", 0) == 0 || name == "Unknown") continue;
            EXPECT_NE(v::name_of(t.table, value), nullptr) << "value " << value << " (" << name << ")";
        }
    }

    std::vector<std::string> hexes;
    std::vector<uint32_t> values;
    for (uint32_t value = 0; value < 128; ++value) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0910%02x", value);
        hexes.push_back(hex);
        values.push_back(value);
    }
    const auto frames = tshark_pdml("gsm_a_dtap", hexes);
    ASSERT_EQ(frames.size(), hexes.size());
    for (size_t i = 0; i < hexes.size(); ++i) {
        const ksv::test_support::pdml_field* f = nullptr;
        for (const auto& field : frames[i].fields)
            if (field.name == "gsm_a.dtap.cp_cause") f = &field;
        ASSERT_NE(f, nullptr) << hexes[i];
        const std::string theirs = shown_name(f->showname);
        const char* ours = v::name_of(v::cp_causes, values[i]);
        // tshark reads every value it does not know as a protocol error.
        if (theirs.rfind("Reserved", 0) == 0)
            EXPECT_EQ(ours, nullptr) << "value " << values[i];
        else
            EXPECT_EQ(ours != nullptr ? ours : "", theirs) << "value " << values[i];
    }
}

// A discriminator reads by name and still chooses the protocol of the
// message type; a value no table names reads as unassigned, and a field of
// another name keeps no reading.
TEST(KsvdumpReadingsMore, ReadingsInTheirContext) {
    ksvdump::field_reader r;
    EXPECT_EQ(r.value("Protocol discriminator", 9, 4), "SMS messages");
    EXPECT_EQ(r.value("Message type", 0x10, 8), "CP-ERROR");
    EXPECT_EQ(r.value("CP cause", 22, 8), "Congestion");
    EXPECT_EQ(r.value("CP cause", 0, 8), "unassigned");
    EXPECT_EQ(r.value("Protocol discriminator", 13, 4), "unassigned");
    EXPECT_EQ(r.value("Channel Mode", 2, 8), "unassigned");
    EXPECT_EQ(r.value("Channel Mode 2", 1, 8), "");
    EXPECT_EQ(r.value("Attach type", 3, 3), "Combined GPRS/IMSI attached");
}

}  // namespace
