// The round trip decode -> JSON -> encode over every message of the corpus
// that ksvdump decodes, in every family: the octets come back exactly, or
// the row is named below with the reason it cannot, and then at least the
// structure comes back (the encoding decodes to the same fields).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/ksvdump_run.h"

namespace {

using ksv::test_support::ksvdump;
using ksv::test_support::run_result;

// The first four cells of a corpus line. load_rows fills the members by position, so their order
// has to follow the columns. hex is also the key into not_exact and refused, so an entry there
// matches only when it is spelled exactly as in the corpus, lower case letters included.
struct row {
    std::string family, direction, name, hex;
};

// Reads the corpus into rows. A file that cannot be opened gives an empty vector, which the test
// turns into a failure before its loop starts.
std::vector<row> load_rows() {
    std::ifstream in(std::string(KSV_TEST_DATA_DIR) + "/ksvdump_encode/messages.tsv");
    std::vector<row> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        size_t start = 0;
        // Cutting at each tab by hand keeps empty cells, the last one included: "a", "b" and two
        // empty cells come out as four. Reading cells with getline would lose an empty one at the
        // end of the line and the row with it.
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            cells.push_back(line.substr(start, tab - start));
        // What follows the last tab has no tab of its own to end it, so the loop leaves it behind.
        // When the line ends in a tab, start equals its size and substr gives an empty cell.
        cells.push_back(line.substr(start));
        // A line with fewer than four cells is passed over without a failure, and cells beyond the
        // fourth are ignored.
        if (cells.size() >= 4) rows.push_back({cells[0], cells[1], cells[2], cells[3]});
    }
    return rows;
}

// The decode a row's family is read with; empty for the rows that no entry
// point takes alone: fragments (rest octets, IE values, packed user data)
// and RP messages (decoded inside CP-DATA, the sms_cp rows).
std::string decode_arguments(const row& r) {
    // Only "ul" adds the option; any other direction is decoded without it. The ccch, bcch and SMS
    // TPDU families do not use the direction at all.
    const std::string up = r.direction == "ul" ? " --uplink" : "";
    const std::string& f = r.family;
    if (f == "ccch" || f == "bcch") return "decode --channel ccch";
    // rfind with position 0 can match only at the start, so this is a prefix test: sacch_dl and
    // sacch_ul both land here, and the direction column alone tells them apart. The tests for
    // rlcmac, dcch and nas_ work alike.
    if (f.rfind("sacch", 0) == 0) return "decode --channel sacch" + up;
    if (f.rfind("rlcmac", 0) == 0) return "decode --channel pacch" + up;
    if (f.rfind("dcch", 0) == 0 || f.rfind("nas_", 0) == 0 || f == "sms_cp" || f == "ss_facility")
        return "decode --channel dcch" + up;
    // The TPDU families are decoded through a numbered peer entry instead of a channel. The caller
    // appends the octets and --json to whatever is returned here.
    if (f == "sms_tpdu_submit") return "peer 919";
    if (f == "sms_tpdu_deliver") return "peer 1806";
    if (f == "sms_tpdu_status") return "peer 1809";
    // The caller skips a row on an empty string. A family not named above ends here as well, so a
    // new corpus family takes no part in the round trip until it has a branch in this function.
    return "";
}

// Rows whose octets hold what their structure does not: they encode from
// their JSON to other octets that decode to the same fields.
const std::map<std::string, const char*> not_exact = {
    {"061d10000000000000000000000000000000",
     "SI 5 without its L2 pseudo length: the decode gives it one, the encoding carries it"},
    {"060510000000000000000000000000000000",
     "SI 5bis without its L2 pseudo length: the decode gives it one, the encoding carries it"},
    {"060610000000000000000000000000000000",
     "SI 5ter without its L2 pseudo length: the decode gives it one, the encoding carries it"},
    {"0615121200d55cc805d345e00000000000000000000000",
     "MEASUREMENT REPORT: 18 octets; the row carries five more zero octets of its frame"},
    {"400e1e61d11d2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
     "PACKET UPLINK DUMMY CONTROL BLOCK: the sender's bits after the TLLI are not held"},
    {"400b8020000000000000002480e0032b2b2b2b2b2b2b2b",
     "PACKET DOWNLINK ACK/NACK: bits of later releases after the channel quality report are not held"},
    {"400a9020000000000000003010012a0800132b2b2b2b2b",
     "PACKET DOWNLINK ACK/NACK: bits of later releases after the channel quality report are not held"},
    {"4008102000000000000000200000032b2b2b2b2b2b2b2b",
     "PACKET DOWNLINK ACK/NACK: bits of later releases after the channel quality report are not held"},
    {"4008102000000000000000300000f00000032b2b2b2b2b",
     "PACKET DOWNLINK ACK/NACK: bits of later releases after the channel quality report are not held"},
    {"40200ffc0021ec010b2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
     "EGPRS PACKET DOWNLINK ACK/NACK: the sender's padding after an Ack/Nack Description of a length is not held"},
    {"40212b771021ec118acacacacacacacacacacacacacaca",
     "EGPRS PACKET DOWNLINK ACK/NACK: the phone log's octets after an Ack/Nack Description of a length are not held"},
    {"4016713dc094270ca2ae57ef909006aa0fc0001f80222b",
     "PACKET RESOURCE REQUEST: bits of later releases after the interference levels are not held"},
    {"401673c87f24af2632b25964200600000091000b780080",
     "PACKET RESOURCE REQUEST: bits of later releases after the interference levels are not held"},
    {"4117ea1b903eaeb2686564b2330820078000102b2b2b2b",
     "PACKET RESOURCE REQUEST: bits of later releases after the interference levels are not held"},
    {"40167e49f7f8ef2632b2596620060000806d00541c0080",
     "PACKET RESOURCE REQUEST: bits of later releases after the interference levels are not held"},
    {"4017787174d92eba686564b2ccc30800a000040b2b2b2b",
     "PACKET RESOURCE REQUEST: bits of later releases after the interference levels are not held"},
    {"4017e5b2cd5a2eca68655e44aec84880139300412b2b2b",
     "PACKET RESOURCE REQUEST: bits of later releases after the interference levels are not held"},
    {"4016400008d0a0bc00000000000070003800002b2b2b2b",
     "PACKET RESOURCE REQUEST: bits of later releases after the interference levels are not held"},
    {"052401035758a605f4345b7129c2", "CM SERVICE REQUEST: the element c2 is passed over by the decode"},
    {"0806", "DETACH ACCEPT: the message ends before its spare half octet and force to standby, which the "
             "encoding sends"},
    {"08086002f8108003c81c1a53432b259ef9890040009dd9c633120080013a332c66240100026019e6e82017051805f4c2c85e9a3103e5e0"
     "34320220005804e060c0401a05f4c3e0732f1b0602f8107500015d0100",
     "ROUTING AREA UPDATE REQUEST: elements the structure does not hold are passed over by the decode"},
    {"0802095e0102f8100405011805f4ffc856602a012c3801e0",
     "ATTACH ACCEPT: the element 38 is passed over by the decode"},
    {"0809805e02f8100404011805f4d4cbf2852a012c320220003801e0",
     "ROUTING AREA UPDATE ACCEPT: the element 38 is passed over by the decode"},
    {"052401055058a6234204113254f6",
     "CM SERVICE REQUEST: classmark 2 of 5 octets, of which the structure holds 3; the excess is not decoded"},
    {"052401045058a62305fc0980ad8a",
     "CM SERVICE REQUEST: classmark 2 of 4 octets, of which the structure holds 3; the excess is not decoded"},
    {"080102f5e021080209f4fbc54679ffffffff1122334050601918b3432b2596620060809ac2c662006080bac8c66200608000",
     "ATTACH REQUEST: a mobile identity of 9 octets, of which the structure holds 8; the excess is not decoded"},
};

// A decode's fields with every leaf as its bare value: positions and
// readings describe the octets, which differ here by design.
// Rows whose decode holds what no sender may send: their JSON is refused.
const std::map<std::string, const char*> refused = {
    {"41010c910661345542f60008a0050003000301306f3044",
     "fields.tp_udl: 160 given, at most 140"},  // SMS-SUBMIT claiming more user data than a TPDU holds
};

// Strips a decode down to bare values, recursively. An object is a leaf when it has "value" and
// its other keys are only "bits", "text" or "decoded". So {"value": 5, "bits": [4, 4]} becomes 5,
// while {"present": 1, "value": "f41234"} keeps both keys, because "present" is content that must
// still be compared.
nlohmann::json values_of(const nlohmann::json& j) {
    if (j.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : j) out.push_back(values_of(item));
        return out;
    }
    if (!j.is_object()) return j;
    // Without this start value an object made only of annotation names, or an empty one, would
    // pass the loop below as a leaf.
    bool leaf = j.contains("value");
    for (const auto& m : j.items())
        leaf = leaf && (m.key() == "value" || m.key() == "bits" || m.key() == "text" || m.key() == "decoded");
    // The value is returned as it stands, with no further descent, so anything nested inside a
    // leaf's value is compared with its annotations.
    if (leaf) return j["value"];
    nlohmann::json out = nlohmann::json::object();
    for (const auto& m : j.items()) out[m.key()] = values_of(m.value());
    return out;
}

// Parsing runs with exceptions off: bad text gives a discarded value, which is not an object, and
// the result is then null, as it is for a document without "fields".
nlohmann::json fields_of(const std::string& json_line) {
    const nlohmann::json doc = nlohmann::json::parse(json_line, nullptr, false);
    return doc.is_object() && doc.contains("fields") ? values_of(doc["fields"]) : nlohmann::json();
}

// encode prints the hex and a newline, with " (12 bits)" or the like between them when the bits do
// not fill the last octet. Cutting at the first space or newline leaves the hex; a string with
// neither is returned whole.
std::string first_word(const std::string& s) { return s.substr(0, s.find_first_of(" \n")); }

// Each row is decoded to JSON, the JSON encoded, and the result judged in one of three ways: the
// encoding is refused, the octets are equal, or the octets differ but a second decode gives the
// same fields.
TEST(KsvdumpEncodeCorpus, EveryDecodedMessageEncodesBackFromItsJson) {
    const std::vector<row> rows = load_rows();
    ASSERT_FALSE(rows.empty());
    // Counts only rows that came back octet for octet. Looking up a family that never got that far
    // yields 0, so the check after the loop fails for a family whose rows were all skipped,
    // refused or listed in not_exact.
    std::map<std::string, int> exact_by_family;
    for (const row& r : rows) {
        const std::string decode = decode_arguments(r);
        if (decode.empty()) continue;
        SCOPED_TRACE(r.family + " " + r.name + " " + r.hex);
        const run_result decoded = ksvdump(decode + " " + r.hex + " --json");
        if (decoded.exit_code != 0) continue;  // malformed rows, and those the decoders refuse
        const std::string doc = ksv::test_support::temp_path("row.json");
        // The unnamed stream is destroyed at the end of this statement, which writes out and
        // closes the file before encode opens it.
        std::ofstream(doc) << decoded.out;
        // The lookup goes by octets alone, so rows with the same hex share one entry whatever
        // their family or direction.
        const auto why = not_exact.find(r.hex);
        const run_result encoded = ksvdump("encode @" + doc);
        // The file goes before any check, since a failing ASSERT leaves the test at once and would
        // leave the file behind.
        std::remove(doc.c_str());
        // This has to come before the check for exit code 0, because encode must fail here. Both
        // the exit code and the text naming the field are checked, so a refusal for some other
        // reason does not pass.
        if (const auto bad = refused.find(r.hex); bad != refused.end()) {
            EXPECT_EQ(encoded.exit_code, 2);
            EXPECT_NE(encoded.err.find(bad->second), std::string::npos) << encoded.err;
            continue;
        }
        ASSERT_EQ(encoded.exit_code, 0) << encoded.err;
        const std::string octets = first_word(encoded.out);
        if (why == not_exact.end()) {
            EXPECT_EQ(octets, r.hex);
            // EXPECT lets the loop go on after a mismatch, so the count needs its own comparison.
            if (octets == r.hex) ++exact_by_family[r.family];
            continue;
        }
        SCOPED_TRACE(why->second);
        // The new octets are read with the same arguments as the row was, so that a difference in
        // the fields can come only from the octets.
        const run_result again = ksvdump(decode + " " + octets + " --json");
        ASSERT_EQ(again.exit_code, 0) << again.err;
        // Comparing the bare values leaves out bit positions, which may shift when the encoding
        // has another length than the row.
        EXPECT_EQ(fields_of(again.out), fields_of(decoded.out));
    }
    // Every family that ksvdump decodes took part.
    for (const char* family : {"ccch", "bcch", "dcch_dl", "dcch_ul", "sacch_dl", "sacch_ul", "rlcmac_dl",
                               "rlcmac_ul", "nas_cc", "nas_mm", "nas_gmm", "nas_sm", "sms_cp", "ss_facility",
                               "sms_tpdu_submit", "sms_tpdu_deliver", "sms_tpdu_status"})
        EXPECT_GT(exact_by_family[family], 0) << family;
}

}  // namespace
