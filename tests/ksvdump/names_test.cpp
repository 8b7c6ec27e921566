// Field names: every family labels its fields with the standard's names and
// keys them in one style (lower snake case ASCII, unique among siblings);
// the same field has the same key in every family; the labels and keys
// stand next to the names tshark gives the same fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "api/dispatch.h"
#include "codec/bits/field_key.h"
#include "codec/bits/field_sink.h"
#include "codec/bytecode/field_labels.h"
#include "interfaces/asn/rr/src/csn_assignment_elements.h"
#include "interfaces/asn/rr/src/csn_print.h"
#include "ksvdll/ids.h"
#include "tests/support/ksvdump_run.h"
#include "tests/support/message_corpus.h"
#include "tests/support/tshark_dtap.h"
#include "tools/ksvdump/output.h"
#include "tools/ksvdump/route.h"
#include "tools/ksvdump/structures.h"

namespace {

using ksv::test_support::corpus_row;
using ksv::test_support::message_of;
using ksv::test_support::read_rows;

// An SMS TPDU as msg_peer_unpack gets it, behind the peer buffer's header.
ksvdump::decoded tpdu_of(const corpus_row& r) {
    const uint32_t peer_id = r.family == "sms_tpdu_submit"   ? KSV_PEER_SMS_SUBMIT
                             : r.family == "sms_tpdu_status" ? KSV_PEER_SMS_STATUS_REPORT
                                                             : KSV_PEER_SMS_DELIVER;
    std::vector<uint8_t> buffer(8 + r.octets.size(), 0);
    buffer[0] = uint8_t(r.octets.size());
    buffer[1] = uint8_t(r.octets.size() >> 8);
    std::memcpy(buffer.data() + 8, r.octets.data(), r.octets.size());
    ksvdump::decoded d;
    uint16_t id = KSV_ID_NONE;
    void* out = nullptr;
    if (ksv::api::msg_peer_unpack_with_length(peer_id, buffer.data(), &id, &out, uint32_t(buffer.size())) == 1 &&
        out != nullptr) {
        d.hold(id, out);
        d.id = id;
        d.structure = out;
    }
    return d;
}

bool is_snake_case(const std::string& key) {
    static const std::regex snake("[a-z0-9]+(_[a-z0-9]+)*");
    return std::regex_match(key, snake);
}

// Collects what is wrong with a printer's names: a key that is not lower
// snake case, a label that is not printable ASCII, two siblings of one key
// (the JSON would have to tell them apart by a counter), a named list item.
class name_checker : public ksv::field_sink {
public:
    std::vector<std::string> faults;
    std::set<std::string> labels;  // every label seen

    void begin_group(const char* name) override {
        add(name);
        levels_.push_back({path(name), false, {}});
    }
    void end_group() override { levels_.pop_back(); }
    void begin_list(const char* name) override {
        add(name);
        levels_.push_back({path(name), true, {}});
    }
    void end_list() override { levels_.pop_back(); }
    void value(const char* name, uint32_t, uint32_t) override { add(name); }
    void octets(const char* name, const uint8_t*, size_t) override { add(name); }

private:
    struct level {
        std::string path;
        bool list;
        std::set<std::string> keys;
    };
    std::vector<level> levels_{{"", false, {}}};

    std::string path(const char* name) const {
        return levels_.back().path + "/" + (name != nullptr ? ksv::field_key(name) : "[]");
    }
    void add(const char* name) {
        level& l = levels_.back();
        if (l.list) {
            if (name != nullptr) faults.push_back(path(name) + ": a list item has a name");
            return;
        }
        if (name == nullptr) {
            faults.push_back(l.path + ": a field without a name");
            return;
        }
        labels.insert(name);
        for (const char* c = name; *c != 0; ++c)
            if (*c < 0x20 || *c > 0x7E) faults.push_back(path(name) + ": label '" + name + "' is not printable ASCII");
        const std::string key = ksv::field_key(name);
        if (!is_snake_case(key)) faults.push_back(path(name) + ": key '" + key + "' is not lower snake case");
        if (!l.keys.insert(key).second)
            faults.push_back(path(name) + ": '" + name + "' twice among its siblings");
    }
};

// Every decoded message of the corpus, in every family, names its fields in
// the one style; every family prints.
TEST(FieldNames, KeysAreLowerSnakeCaseAndUniqueAmongSiblingsInEveryFamily) {
    std::vector<corpus_row> rows = read_rows("positions_corpus.tsv", true);
    const std::vector<corpus_row> tpdus = read_rows("sms_tpdus.tsv", false);
    ASSERT_FALSE(rows.empty());
    ASSERT_FALSE(tpdus.empty());
    rows.insert(rows.end(), tpdus.begin(), tpdus.end());
    std::map<std::string, int> printed;  // by family
    for (const corpus_row& r : rows) {
        SCOPED_TRACE(r.family + " " + r.direction + " " + r.name + " " + ksvdump::hex_string(r.octets.data(), r.octets.size()));
        const ksvdump::decoded d = r.family.rfind("sms_tpdu", 0) == 0 ? tpdu_of(r) : ksvdump::decode(message_of(r));
        if (!d.ok() || d.structure == nullptr || d.id == KSV_ID_NONE) continue;  // malformed rows
        name_checker check;
        if (!ksvdump::print_structure(d.id, d.structure, check)) continue;
        ++printed[r.family];
        for (const std::string& f : check.faults) ADD_FAILURE() << ksvdump::heading(d.id) << ": " << f;
        // Headed by the message's name in every family.
        const char* message = ksvdump::message_name(d.id);
        ASSERT_NE(message, nullptr) << d.id;
        EXPECT_EQ(ksvdump::heading(d.id).rfind(message, 0), 0u) << ksvdump::heading(d.id);
    }
    for (const char* family : {"ccch", "bcch", "dcch_dl", "dcch_ul", "sacch_dl", "sacch_ul", "rlcmac_dl", "rlcmac_ul",
                               "nas_cc", "nas_mm", "nas_gmm", "nas_sm", "sms_cp", "sms_rp", "ss_facility",
                               "sms_tpdu_submit", "sms_tpdu_deliver", "sms_tpdu_status"})
        EXPECT_GT(printed[family], 0) << family << ": no message of the family printed";
}

// A linked list of CSN.1 ({ 0 | 1 < element > } after each element) prints
// each element beside its presence bit under a name of its own.
TEST(FieldNames, LinkedElementsAreNotNamedLikeTheirPresenceBits) {
    ksv::csn::rfl_number_list last{9, 0, nullptr};
    ksv::csn::rfl_number_list first{3, 1, &last};
    ksv::csn::gprs_mobile_allocation allocation{};
    allocation.hsn = 5;
    allocation.rfl_number_list_present = 1;
    allocation.rfl_list = &first;
    allocation.allocation = 1;  // an ARFCN index list, absent
    name_checker check;
    ksv::csn::csn_printer printer{check};
    describe(printer, allocation);
    EXPECT_TRUE(check.faults.empty()) << check.faults.front();
    EXPECT_EQ(check.labels.count("next"), 1u);
    EXPECT_EQ(check.labels.count("RFL_NUMBER"), 1u);
}

// The header fields every message starts with have the same key whatever
// family decodes the message.
TEST(FieldNames, HeaderFieldsHaveOneKeyInEveryFamily) {
    struct row {
        const char* arguments;
        std::vector<const char*> keys;  // top-level keys, in order
    };
    const row rows[] = {
        // Call control (byte-code).
        {"decode --uplink 0305850406600402000581", {"ti_flag", "ti_value", "protocol_discriminator", "message_type"}},
        // Mobility management (byte-code).
        {"decode 050252f010184c1705f433c765f6", {"skip_indicator", "protocol_discriminator", "message_type"}},
        // Radio resource, dedicated channel (radio resource family).
        {"decode 063505", {"skip_indicator", "protocol_discriminator", "message_type"}},
        // Radio resource, uplink (CSN.1 family).
        {"decode --uplink 062700035058860419325476", {"skip_indicator", "protocol_discriminator", "message_type"}},
        // Radio resource, CCCH block.
        {"decode 2d063f030ce36925000000002b2b2b2b2b2b2b2b2b2b2b",
         {"l2_pseudo_length", "l2_pseudo_length_low_bits", "skip_indicator", "protocol_discriminator", "message_type"}},
        // RLC/MAC downlink (CSN.1) and uplink (radio resource family).
        {"decode --channel pacch 4024000008000000000000000000000000000000002b2b", {"mac_header", "message_type", "page_mode"}},
        {"decode --uplink --channel pacch 4006ec51b7772b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", {"mac_header", "message_type"}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.arguments);
        const auto run = ksv::test_support::ksvdump(std::string(r.arguments) + " --json");
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const auto j = nlohmann::ordered_json::parse(run.out);
        const auto& fields = j.at("fields");
        size_t i = 0;
        for (auto it = fields.begin(); it != fields.end() && i < r.keys.size(); ++it)
            if (it.key() == r.keys[i]) ++i;
        EXPECT_EQ(i, r.keys.size()) << "keys in order: " << fields.dump();
    }
    // The MAC header's fields too.
    const auto dl = ksv::test_support::ksvdump("decode --channel pacch 4024000008000000000000000000000000000000002b2b --json");
    const auto ul = ksv::test_support::ksvdump(
        "decode --uplink --channel pacch 4006ec51b7772b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b --json");
    for (const auto* run : {&dl, &ul}) {
        const std::string mac = nlohmann::ordered_json::parse(run->out).at("fields").at("mac_header").dump();
        for (const char* key : {"\"payload_type\"", "\"rrbp\"", "\"s_p\"", "\"usf\""})
            EXPECT_NE(mac.find(key), std::string::npos) << key << " in " << mac;
    }
}

// Byte-code labels as the standards write the element names; each reduces
// back to the naming table's name (the build checks that for every name).
TEST(FieldNames, ByteCodeLabelsSpellTheStandardsWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"called_party_bcd_number", "Called party BCD number"},
        {"bearer_capability_1", "Bearer capability 1"},
        {"protocol_discriminator", "Protocol discriminator"},
        {"ti_flag", "TI flag"},
        {"requested_qos", "Requested QoS"},
        {"pdp_address", "PDP address"},
        {"access_point_name", "Access point name"},
        {"mobile_identity", "Mobile identity"},
        {"spare_half_octet", "spare half octet"},
        {"length", "length"},
        {"present", "present"},
    };
    for (const auto& [name, label] : cases) {
        EXPECT_EQ(ksv::bytecode::field_label(name), label);
        EXPECT_EQ(ksv::field_key(ksv::bytecode::field_label(name)), name);
    }
}

// A few fields of real messages per family: our key and label beside
// tshark's name for the same field, and the same value in both.
struct named_field {
    const char* dissector;   // tshark's dissector for the message
    const char* arguments;   // the ksvdump command that decodes it
    const char* hex;         // the message as tshark gets it
    const char* path;        // our JSON key path, '/' between levels
    const char* label;       // our text label
    const char* tshark;      // tshark's field
    const char* tshark_label;  // what tshark calls it
};

const named_field named_fields[] = {
    // CCCH: IMMEDIATE ASSIGNMENT (osmo-bts agch test).
    {"gsm_a_ccch", "decode", "2d063f030ce36925000000002b2b2b2b2b2b2b2b2b2b2b", "l2_pseudo_length", "L2 Pseudo Length",
     "gsm_a.rr.l2_pseudo_len", "L2 Pseudo Length value"},
    {"gsm_a_ccch", "decode", "2d063f030ce36925000000002b2b2b2b2b2b2b2b2b2b2b", "page_mode", "Page Mode",
     "gsm_a.rr.page_mode", "Page Mode"},
    {"gsm_a_ccch", "decode", "2d063f030ce36925000000002b2b2b2b2b2b2b2b2b2b2b", "request_reference/ra", "RA",
     "gsm_a.rr.ra", "Random Access Information (RA)"},
    {"gsm_a_ccch", "decode", "2d063f030ce36925000000002b2b2b2b2b2b2b2b2b2b2b", "timing_advance", "Timing Advance",
     "gsm_a.rr.timing_adv", "Timing advance value"},
    // BCCH: SYSTEM INFORMATION TYPE 3.
    {"gsm_a_ccch", "decode", "49061b761762f2200141c8010a156544b800004e072b2b", "cell_identity", "Cell Identity",
     "gsm_a.bssmap.cell_ci", "Cell CI"},
    {"gsm_a_ccch", "decode", "49061b761762f2200141c8010a156544b800004e072b2b", "control_channel_description/t3212",
     "T3212", "gsm_a.rr.t3212", "T3212"},
    // DCCH: CIPHERING MODE COMMAND, PAGING RESPONSE.
    {"gsm_a_dtap", "decode", "063505", "cipher_mode_setting/algorithm_identifier", "Algorithm identifier",
     "gsm_a.rr.algorithm_identifier", "Algorithm identifier"},
    {"gsm_a_dtap", "decode", "063505", "skip_indicator", "Skip Indicator", "gsm_a.skip.ind", "Skip Indicator"},
    {"gsm_a_dtap", "decode --uplink", "062700035058860419325476", "ciphering_key_sequence_number",
     "Ciphering Key Sequence Number", "gsm_a.rr.ciphering_key_seq_num", "Ciphering Key Sequence Number"},
    // RLC/MAC downlink: PACKET UPLINK ACK/NACK; uplink: PACKET CONTROL ACKNOWLEDGEMENT.
    {"gsm_rlcmac_dl", "decode --channel pacch", "4024000008000000000000000000000000000000002b2b", "page_mode",
     "PAGE_MODE", "gsm_rlcmac.page_mode", "PAGE_MODE"},
    {"gsm_rlcmac_ul", "decode --uplink --channel pacch", "4006ec51b7772b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", "tlli",
     "TLLI", "gsm_rlcmac.tlli", "TLLI"},
    {"gsm_rlcmac_ul", "decode --uplink --channel pacch", "4006ec51b7772b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", "ctrl_ack",
     "CTRL_ACK", "gsm_rlcmac.ul.packet_control_ack_ctrl_ack", "CTRL_ACK"},
    // Layer 3: LOCATION UPDATING ACCEPT, CC SETUP.
    {"gsm_a_dtap", "decode", "050252f010184c1705f433c765f6", "protocol_discriminator", "Protocol discriminator",
     "gsm_a.L3_protocol_discriminator", "Protocol discriminator"},
    {"gsm_a_dtap", "decode --uplink", "0305850406600402000581", "message_type", "Message type",
     "gsm_a.dtap.msg_cc_type", "DTAP Call Control Message Type"},
    // SMS TPDU: SMS-DELIVER.
    {"gsm_sms", "peer 1806", "0005806470f1000007101000000000445079da1e1ee7416937485e9ea7c965373d1d6683c270383b3d0ed3d36ff71c949e83c22072799e9687c5ec32a81d96afcbf4b4fb0c7ac3e9e9b7db05",
     "tp_pid", "TP-PID", "gsm_sms.tp-pid", "TP-PID"},
    {"gsm_sms", "peer 1806", "0005806470f1000007101000000000445079da1e1ee7416937485e9ea7c965373d1d6683c270383b3d0ed3d36ff71c949e83c22072799e9687c5ec32a81d96afcbf4b4fb0c7ac3e9e9b7db05",
     "tp_mti", "TP-MTI", "gsm_sms.tp-mti", "TP-MTI"},
};

const nlohmann::ordered_json* at_path(const nlohmann::ordered_json& j, const std::string& path) {
    const nlohmann::ordered_json* at = &j;
    std::stringstream parts(path);
    for (std::string key; std::getline(parts, key, '/');) {
        if (!at->is_object() || !at->contains(key)) return nullptr;
        at = &(*at)[key];
    }
    return &ksvdump::json_leaf(*at);
}

uint32_t tshark_number(const std::string& shown) {
    return uint32_t(std::stoul(shown.substr(0, shown.find(',')), nullptr, 0));
}

TEST(FieldNames, OurNamesBesideTsharksAgreeOnTheValues) {
    const bool tshark = ksv::test_support::have_tshark();
    std::map<std::string, std::string> tshark_labels;  // tshark's field -> its name, from -G fields
    if (tshark) {
        std::set<std::string> wanted;
        for (const named_field& f : named_fields) wanted.insert(f.tshark);
        if (FILE* p = ::popen("tshark -G fields 2>/dev/null", "r")) {
            char line[4096];
            while (std::fgets(line, sizeof line, p) != nullptr) {
                std::vector<std::string> columns;
                std::stringstream s(line);
                for (std::string c; std::getline(s, c, '\t');) columns.push_back(c);
                if (columns.size() > 2 && columns[0] == "F" && wanted.count(columns[2]) != 0)
                    tshark_labels[columns[2]] = columns[1];
            }
            ::pclose(p);
        }
    }
    for (const named_field& f : named_fields) {
        SCOPED_TRACE(std::string(f.arguments) + " " + f.hex + ": " + f.path);
        const auto json_run = ksv::test_support::ksvdump(std::string(f.arguments) + " " + f.hex + " --json");
        const auto text_run = ksv::test_support::ksvdump(std::string(f.arguments) + " " + f.hex);
        ASSERT_EQ(json_run.exit_code, 0) << json_run.err;
        ASSERT_EQ(text_run.exit_code, 0) << text_run.err;
        const auto j = nlohmann::ordered_json::parse(json_run.out);
        const nlohmann::ordered_json* leaf = at_path(j.at("fields"), f.path);
        ASSERT_NE(leaf, nullptr) << "no " << f.path << " in " << j.at("fields").dump();
        ASSERT_TRUE(leaf->is_number_unsigned()) << leaf->dump();
        const uint32_t ours = leaf->get<uint32_t>();
        // The label, at the path's depth, with the same value.
        const size_t depth = size_t(std::count(f.path, f.path + std::strlen(f.path), '/'));
        const std::string line = "\n" + std::string(2 * depth, ' ') + f.label + ": " + std::to_string(ours) + " (";
        EXPECT_NE(text_run.out.find(line), std::string::npos) << "no line '" << line.substr(1) << "' in\n" << text_run.out;
        const std::string path = f.path;
        EXPECT_EQ(ksv::field_key(f.label), path.substr(path.rfind('/') + 1)) << "the label does not give the key";
        if (!tshark) continue;
        EXPECT_EQ(tshark_labels[f.tshark], f.tshark_label) << f.tshark;
        const auto theirs = ksv::test_support::dtap_fields_each({ksvdump::parse_hex(f.hex)}, {f.tshark}, f.dissector)[0][0];
        ASSERT_FALSE(theirs.empty()) << "tshark shows no " << f.tshark;
        EXPECT_EQ(tshark_number(theirs), ours) << f.tshark << " = " << theirs;
    }
}

}  // namespace
