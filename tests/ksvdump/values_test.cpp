// Values read as the standards name them (message types, causes, areas,
// identities, the L2 pseudo length), beside the raw value in text and JSON:
// checked against what tshark shows for the same real messages of every
// family, and the cause tables against tshark's names for every value they
// name.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/hex.h"
#include "tests/support/ksvdump_run.h"
#include "tests/support/tshark_pdml.h"
#include "tools/ksvdump/interpret.h"
#include "tools/ksvdump/output.h"
#include "tools/ksvdump/structures.h"
#include "tools/ksvdump/values/value_names.h"

namespace {

using ksv::test_support::ksvdump;
using ksv::test_support::run_result;
using ksv::test_support::tshark_pdml;
using nlohmann::json;

struct reading_row {
    std::string family, direction, message_name, hex, leaf, tshark_field, kind;
};

std::vector<reading_row> load_rows() {
    std::ifstream in(std::string(KSV_SOURCE_DIR) + "/tests/data/values_corpus.tsv");
    std::vector<reading_row> rows;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line)) {
        std::vector<std::string> c;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) c.push_back(cell);
        if (c.size() < 8) continue;
        rows.push_back({c[0], c[1], c[2], c[3], c[5], c[6], c[7]});
    }
    return rows;
}

// The channel ksvdump is told a corpus family comes on (the direction is
// the row's), and the dissector tshark decodes it with.
struct family_binding {
    const char* family;
    const char* channel;
    const char* dissector;
};
constexpr family_binding families[] = {
    {"bcch", "bcch", "gsm_a_ccch"},       {"ccch", "ccch", "gsm_a_ccch"},          {"dcch_dl", "dcch", "gsm_a_dtap"},
    {"dcch_ul", "dcch", "gsm_a_dtap"},    {"sacch_dl", "sacch", "gsm_a_ccch"},     {"sacch_ul", "sacch", "gsm_a_dtap"},
    {"rlcmac_dl", "pacch", "gsm_rlcmac_dl"}, {"rlcmac_ul", "pacch", "gsm_rlcmac_ul"}, {"nas_mm", "", "gsm_a_dtap"},
    {"nas_gmm", "", "gsm_a_dtap"},        {"nas_cc", "", "gsm_a_dtap"},            {"nas_sm", "", "gsm_a_dtap"},
    {"sms_cp", "", "gsm_a_dtap"},
};

const family_binding& binding_of(const std::string& family) {
    for (const family_binding& f : families)
        if (family == f.family) return f;
    ADD_FAILURE() << "no binding for family " << family;
    return families[0];
}

std::string unescape(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&#x27;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, std::strlen(from), to);
    return s;
}

// "..10 0010 = Reject cause: Congestion (22)" -> "Congestion": the value
// string without the mask, the label and the number after it.
std::string value_string(const std::string& showname) {
    std::string s = unescape(showname);
    if (const size_t eq = s.find(" = "); eq != std::string::npos) s = s.substr(eq + 3);
    if (const size_t colon = s.find(": "); colon != std::string::npos)
        s = s.substr(colon + 2);
    else if (s.rfind("Message Type ", 0) == 0)  // "Message Type RP-DATA (Network to MS)"
        s = s.substr(13);
    if (!s.empty() && s.back() == ')') {
        const size_t open = s.rfind(" (");
        if (open != std::string::npos) {
            const std::string inside = s.substr(open + 2, s.size() - open - 3);
            bool number = !inside.empty();
            for (char c : inside) number = number && (std::isxdigit(static_cast<unsigned char>(c)) || c == 'x');
            if (number) s.erase(open);
        }
    }
    return s;
}

// Message names compared as words: tshark writes PACKET_PAGING_REQUEST and
// Paging Request Type 1, the standards PACKET PAGING REQUEST and PAGING
// REQUEST TYPE 1.
std::string words(const std::string& s) {
    std::string w;
    for (char c : s) w += (c == '_' || c == '/') ? ' ' : char(std::toupper(static_cast<unsigned char>(c)));
    return w;
}

const ksv::test_support::pdml_field* field_of(const ksv::test_support::pdml_frame& f, const std::string& name) {
    for (const auto& field : f.fields)
        if (field.name == name) return &field;
    return nullptr;
}

// What our reading must be, from tshark's decode of the same message; empty
// when tshark does not show the field.
std::string expected_reading(const reading_row& row, const ksv::test_support::pdml_frame& frame) {
    const auto* f = field_of(frame, row.tshark_field);
    if (row.kind == "area") {
        const std::string area = row.tshark_field;  // "lai" or "rai"
        const auto* mcc = field_of(frame, "e212." + area + ".mcc");
        const auto* mnc = field_of(frame, "e212." + area + ".mnc");
        const auto* lac = field_of(frame, "gsm_a.lac");
        if (mcc == nullptr || mnc == nullptr || lac == nullptr) return "";
        // The MNC with its digits as given ("Orange (01)").
        const std::string mnc_shown = unescape(mnc->showname);
        const size_t open = mnc_shown.rfind('(');
        char s[96];
        std::snprintf(s, sizeof s, "MCC %03lu MNC %s LAC 0x%04lX", std::stoul(mcc->show),
                      mnc_shown.substr(open + 1, mnc_shown.size() - open - 2).c_str(), std::stoul(lac->show, nullptr, 16));
        std::string text = s;
        if (area == "rai") {
            const auto* rac = field_of(frame, "gsm_a.gm.gmm.rac");
            if (rac == nullptr) return "";
            std::snprintf(s, sizeof s, " RAC 0x%02lX", std::stoul(rac->show, nullptr, 16));
            text += s;
        }
        return text;
    }
    if (f == nullptr) return "";
    if (row.kind == "name" || row.kind == "message") return value_string(f->showname);
    if (row.kind == "l2") return "length " + f->show;
    if (row.kind == "imsi") return "IMSI " + f->show;
    if (row.kind == "bcd") return f->show;
    if (row.kind == "tmsi") {
        char s[24];
        std::snprintf(s, sizeof s, "TMSI 0x%08lX", std::stoul(f->show));
        return s;
    }
    if (row.kind == "cc_cause") {
        // "DTAP Cause: Cause: (16) Normal call clearing" and the names of the
        // coding standard and the location.
        const std::string shown = unescape(f->showname);
        const size_t open = shown.rfind('('), close = shown.rfind(')');
        const auto* coding = field_of(frame, "gsm_a.dtap.coding_standard");
        const auto* location = field_of(frame, "gsm_a.dtap.location");
        if (coding == nullptr || location == nullptr) return "";
        return shown.substr(close + 2) + " (" + shown.substr(open + 1, close - open - 1) +
               "); coding standard: " + value_string(coding->showname) +
               "; location: " + value_string(location->showname);
    }
    ADD_FAILURE() << "unknown reading kind " << row.kind;
    return "";
}

// The leaf at a dotted path of the decode's fields (list items by number).
const json* leaf_at(const json& fields, const std::string& path) {
    const json* at = &fields;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '.');) {
        if (at->is_array()) {
            const size_t i = std::stoul(part);
            if (i >= at->size()) return nullptr;
            at = &(*at)[i];
        } else if (at->is_object() && at->contains(part)) {
            at = &(*at)[part];
        } else {
            return nullptr;
        }
    }
    return at;
}

TEST(KsvdumpValues, ReadingsOfEveryFamilyAgreeWithTshark) {
    const std::vector<reading_row> rows = load_rows();
    ASSERT_FALSE(rows.empty());
    // tshark decodes each dissector's messages in one run.
    std::map<std::string, std::vector<std::string>> messages;
    for (const reading_row& row : rows) messages[binding_of(row.family).dissector].push_back(row.hex);
    std::map<std::string, std::vector<ksv::test_support::pdml_frame>> frames;
    const bool tshark = ksv::test_support::have_tool("tshark") && ksv::test_support::have_tool("text2pcap");
    if (tshark)
        for (const auto& [dissector, hexes] : messages) frames[dissector] = tshark_pdml(dissector, hexes);
    std::map<std::string, size_t> next;  // the frame of each dissector's next row

    for (const reading_row& row : rows) {
        SCOPED_TRACE(row.family + " " + row.message_name + " " + row.leaf + " " + row.hex);
        const family_binding& b = binding_of(row.family);
        const size_t frame = next[b.dissector]++;
        const std::string options = std::string(row.direction == "ul" ? " --uplink" : "") +
                                    (*b.channel != 0 ? std::string(" --channel ") + b.channel : "") + " " + row.hex;
        const run_result decoded = ksvdump("decode --json" + options);
        ASSERT_EQ(decoded.exit_code, 0) << decoded.err;
        const json doc = json::parse(decoded.out);
        const json* leaf = leaf_at(doc["fields"], row.leaf);
        ASSERT_NE(leaf, nullptr) << decoded.out;
        ASSERT_TRUE(leaf->is_object() && leaf->contains("value") && leaf->contains("text")) << leaf->dump();
        const std::string ours = (*leaf)["text"].get<std::string>();

        // The text form shows the same reading after the value.
        const run_result text = ksvdump("decode" + options);
        EXPECT_NE(text.out.find("  = " + ours), std::string::npos) << text.out;
        // A message type reads as the message the decode is (RP messages
        // add their direction).
        if (row.kind == "message" && row.leaf == "message_type" && doc.contains("message")) {
            const std::string message = words(doc["message"].get<std::string>());
            EXPECT_EQ(words(ours).substr(0, message.size()), message);
        }

        if (!tshark) continue;
        ASSERT_LT(frame, frames[b.dissector].size()) << "tshark decoded fewer messages than it was given";
        const std::string expected = expected_reading(row, frames[b.dissector][frame]);
        ASSERT_FALSE(expected.empty()) << "tshark shows no " << row.tshark_field;
        if (row.kind == "message")
            EXPECT_EQ(words(ours), words(expected));
        else if (row.kind == "l2")
            EXPECT_EQ(ours.substr(0, expected.size()), expected);
        else if (row.kind == "bcd")  // the digits, after the + of an international number
            EXPECT_EQ(ours.substr(ours[0] == '+', ours.find(" (") - (ours[0] == '+')), expected);
        else
            EXPECT_EQ(ours, expected);
    }
}

// Every value a cause table names, in a message tshark decodes, reads there
// as our table names it.
TEST(KsvdumpValues, CauseTablesAgreeWithTshark) {
    if (!ksv::test_support::have_tool("tshark") || !ksv::test_support::have_tool("text2pcap"))
        GTEST_SKIP() << "tshark is not installed";
    namespace v = ksvdump::values;
    const struct {
        const char* what;
        const v::value_table& table;
        const char* dissector;
        const char* before;  // the message up to the cause octet
        uint8_t or_mask;     // bits of the cause octet beside the value
        const char* field;
    } tables[] = {
        {"RR cause", v::rr_causes, "gsm_a_dtap", "060d", 0, "gsm_a.rr.RRcause"},
        {"MM reject cause", v::mm_reject_causes, "gsm_a_dtap", "0522", 0, "gsm_a.dtap.rej_cause"},
        {"GMM cause", v::gmm_causes, "gsm_a_dtap", "0820", 0, "gsm_a.gm.gmm.cause"},
        {"SM cause", v::sm_causes, "gsm_a_dtap", "0a46", 0, "gsm_a.gm.sm.cause"},
        {"CC cause", v::cc_causes, "gsm_a_dtap", "032502e0", 0x80, "gsm_a.dtap.cause"},
        {"RP cause", v::rp_causes, "gsm_a_rp", "040101", 0, "gsm_a.rp.cause"},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.what);
        std::vector<std::string> hexes;
        std::vector<uint32_t> values;
        for (size_t i = 0; i < t.table.count; ++i)
            for (uint32_t value = t.table.ranges[i].first; value <= t.table.ranges[i].last; ++value) {
                char octet[8];
                std::snprintf(octet, sizeof octet, "%02x", (value | t.or_mask) & 0xFFu);
                hexes.push_back(std::string(t.before) + octet);
                values.push_back(value);
            }
        const auto frames = tshark_pdml(t.dissector, hexes);
        ASSERT_EQ(frames.size(), hexes.size());
        for (size_t i = 0; i < hexes.size(); ++i) {
            const auto* f = field_of(frames[i], t.field);
            ASSERT_NE(f, nullptr) << hexes[i];
            std::string theirs = value_string(f->showname);
            if (std::string(t.field) == "gsm_a.dtap.cause") theirs = theirs.substr(theirs.find(") ") + 2);
            EXPECT_EQ(v::name_of(t.table, values[i]), theirs) << "value " << values[i];
        }
    }
}

// What the sinks cannot learn from tshark: readings that need the message's
// context, and values no table names.
TEST(KsvdumpValues, ReadingsFollowTheMessageContext) {
    using ksv::test_support::from_hex;
    ksvdump::field_reader r;
    // Without a structure and without a discriminator a message type has no
    // table to be read in.
    EXPECT_EQ(r.value("message_type", 1, 6), "");
    // A discriminator chooses the protocol; MM and CC message types are read
    // without their send sequence number.
    EXPECT_EQ(r.value("protocol_discriminator", 5, 4), "Mobility Management messages");
    EXPECT_EQ(r.value("message_type", 0x40 | 0x22, 8), "CM SERVICE REJECT");
    EXPECT_EQ(r.value("reject_cause", 200, 8), "unassigned");
    EXPECT_EQ(r.value("Spare and CBQ3", 0, 3), "");
    EXPECT_EQ(r.value("Page Mode spare", 0, 2), "spare");
    EXPECT_EQ(r.value("IAR Rest Octets", 0x2B2B2B, 24), "padding");
    EXPECT_EQ(r.value("IAR Rest Octets", 0x2B2B00, 24), "");
    EXPECT_EQ(r.value("L2 pseudo length", 0x49, 8), "length 18 (low bits 01)");

    // The byte-code family's RP messages carry a three-bit type and no
    // discriminator; their cause is the first octet of the cause octets.
    r.set_structure(ksvdump::resolve_structure("sms_rp_error_struct"));
    EXPECT_EQ(r.value("message_type", 5, 3), "RP-ERROR (network to MS)");
    const auto cause = from_hex("2a");
    EXPECT_EQ(r.octets("cause", cause.data(), cause.size()), "Congestion");

    // An area given digit by digit reads when its group closes; a third MNC
    // digit of 1111 makes the MNC two digits long.
    ksvdump::field_reader area;
    area.begin_group("routing area identification");
    const std::pair<const char*, uint32_t> digits[] = {{"MCC digit 2", 6}, {"MCC digit 1", 2}, {"MNC digit 3", 0xF},
                                                       {"MCC digit 3", 2}, {"MNC digit 2", 1}, {"MNC digit 1", 0}};
    for (const auto& [name, value] : digits) EXPECT_EQ(area.value(name, value, 4), "");
    const auto lac = from_hex("1234");
    area.octets("LAC", lac.data(), lac.size());
    area.value("RAC", 5, 8);
    const auto reading = area.end_group();
    EXPECT_EQ(reading.text, "MCC 262 MNC 01 LAC 0x1234 RAC 0x05");
    EXPECT_STREQ(reading.leaf, "rac");

    // An area given as a list of its octets (the CSN.1 family's Cell
    // Identification): the reading stands on the list's heading in text and
    // beside its last item in JSON.
    const uint8_t lai[] = {0x62, 0xF2, 0x24, 0x04, 0xD2};
    ksvdump::text_sink text;
    ksvdump::json_sink json_out;
    for (ksv::field_sink* sink : {static_cast<ksv::field_sink*>(&text), static_cast<ksv::field_sink*>(&json_out)}) {
        sink->begin_list("LOCATION_AREA_IDENTIFICATION");
        for (uint8_t octet : lai) sink->value(nullptr, octet, 8);
        sink->end_list();
    }
    EXPECT_NE(text.text().find("LOCATION_AREA_IDENTIFICATION:  = MCC 262 MNC 42 LAC 0x04D2\n"), std::string::npos)
        << text.text();
    const auto& items = json_out.document()["location_area_identification"];
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[4].dump(), R"({"value":210,"text":"MCC 262 MNC 42 LAC 0x04D2"})");
    EXPECT_EQ(items[0].dump(), "98");

    // A CC cause with the recommendation octet 3a, and one cut short.
    EXPECT_EQ(ksvdump::cc_cause_text(from_hex("02819f").data(), 3),
              "Normal, unspecified (31); coding standard: Coding as specified in ITU-T Rec. Q.931; "
              "location: Public network serving the local user");
    EXPECT_EQ(ksvdump::cc_cause_text(from_hex("e1").data(), 1),
              "(cause value not given); coding standard: Standard defined for the GSM PLMNS; "
              "location: Private network serving the local user");
}

}  // namespace
