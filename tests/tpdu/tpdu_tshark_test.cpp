// ksvdump's printer of the SMS TPDUs next to Wireshark's gsm_sms dissector
// on every TPDU of the test data: the address digits and type of number,
// the data coding scheme's alphabet and class, the service centre time
// stamp (and an absolute validity period) as a date and time, a relative
// validity period, the user data as text and the header's concatenation.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/sms_tpdu.h"
#include "tests/api/test_support.h"
#include "tests/tpdu/tpdu_corpus.h"
#include "tools/ksvdump/output.h"
#include "tools/ksvdump/structures.h"

namespace ksvdump {
namespace {

using nlohmann::ordered_json;

ordered_json printed(uint16_t id, const std::vector<uint8_t>& pdu) {
    void* r = ksv::api::sms_unpack(id, pdu.data(), uint32_t(pdu.size()));
    EXPECT_NE(r, nullptr);
    if (r == nullptr) return {};
    json_sink sink;
    sink.read_as(id);
    EXPECT_TRUE(print_structure(id, r, sink));
    ksv::api::sms_release(id, r, true);
    return sink.document();
}

std::string text_of(const ordered_json& leaf) {
    if (!leaf.is_object() || !leaf.contains("text")) return "";
    return leaf["text"].get<std::string>();
}

// PDML attribute text as tshark writes it.
std::string xml_text(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&#x0a;", "\n"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) s.replace(at, std::strlen(from), to);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// The words after "= " or ": " in a showname, up to the value in brackets.
std::string showname_text(const std::string& showname) {
    size_t at = showname.find(" = ");
    at = at == std::string::npos ? showname.find(": ") + 2 : showname.find(": ", at) + 2;
    std::string s = showname.substr(at);
    if (const size_t bracket = s.rfind(" ("); bracket != std::string::npos && s.back() == ')') s.erase(bracket);
    return s;
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// "2017-10-19 11:27:57 +02:00" from tshark's time stamp fields.
std::string tshark_time(ksv::test::tshark_frame& f) {
    const auto n = [&](const char* field) { return std::stoi(f[std::string("gsm_sms.scts.") + field].show); };
    unsigned hours = 0, minutes = 0;
    char sign = '+';
    std::sscanf(f["gsm_sms.scts.timezone"].showname.c_str(), "Timezone: GMT %c %u hours %u minutes", &sign, &hours,
                &minutes);
    char s[40];
    std::snprintf(s, sizeof s, "20%02d-%02d-%02d %02d:%02d:%02d %c%02u:%02u", n("year"), n("month"), n("day"),
                  n("hour"), n("minutes"), n("seconds"), sign, hours, minutes);
    return s;
}

TEST(tpdu_print, readings_agree_with_tshark) {
    if (!ksv::test::have_tshark()) GTEST_SKIP() << "tshark not installed";
    size_t compared = 0;
    for (const bool submits : {false, true}) {
        std::vector<ksv::test::corpus_tpdu> tpdus;
        std::vector<std::vector<uint8_t>> pdus;
        for (const auto& t : ksv::test::tpdu_corpus())
            if ((t.structure_id == ksv::api::sms_submit_id) == submits) {
                tpdus.push_back(t);
                pdus.push_back(t.octets);
            }
        std::vector<ksv::test::tshark_frame> frames = ksv::test::run_tshark("gsm_sms", pdus, submits);
        ASSERT_EQ(frames.size(), tpdus.size());
        for (size_t k = 0; k < tpdus.size(); ++k) {
            SCOPED_TRACE(tpdus[k].hex);
            ksv::test::tshark_frame& f = frames[k];
            const ordered_json doc = printed(tpdus[k].structure_id, tpdus[k].octets);
            const uint16_t id = tpdus[k].structure_id;

            // TP-MTI by name, in the TPDU's direction (tshark spaces "STATUS REPORT").
            std::string mti = showname_text(f["gsm_sms.tp-mti"].showname);
            for (char& c : mti)
                if (c == ' ') c = '-';
            EXPECT_EQ(text_of(doc["tp_mti"]), mti);

            // The address: digits as tshark gives them, type of number by name.
            const char* address = id == ksv::api::sms_submit_id ? "tp_da" : id == ksv::api::sms_deliver_id ? "tp_oa" : "tp_ra";
            const char* tshark_address = id == ksv::api::sms_submit_id   ? "gsm_sms.tp-da"
                                         : id == ksv::api::sms_deliver_id ? "gsm_sms.tp-oa"
                                                                          : "gsm_sms.tp-ra";
            std::string digits = text_of(doc[address]["address_value"]);
            digits = digits.substr(0, digits.rfind(" ("));
            if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
            EXPECT_EQ(digits, xml_text(f[tshark_address].show));
            const std::string type = text_of(doc[address]["type_of_address"]);
            EXPECT_EQ(type.substr(0, type.find(',')),
                      lower(showname_text(f["gsm_sms.dis_field_addr.num_type"].showname)).substr(0, type.find(',')));

            // The data coding scheme: the alphabet as tshark names it, and the
            // class where the scheme defines one.
            if (f.count("gsm_sms.dcs.character_set")) {
                const std::string dcs = text_of(doc["tp_dcs"]);
                EXPECT_EQ(showname_text(f["gsm_sms.dcs.character_set"].showname).rfind(dcs.substr(0, dcs.find(',')), 0),
                          0u)
                    << dcs;
                if (f["gsm_sms.dcs.message_class_defined"].show == "1")
                    EXPECT_NE(dcs.find("class " + std::to_string(std::stoi(f["gsm_sms.dcs.message_class"].show, nullptr, 16))),
                              std::string::npos);
                else
                    EXPECT_NE(dcs.find("no message class"), std::string::npos);
            }

            // The first time stamp tshark shows: TP-SCTS, or an absolute TP-VP.
            if (f.count("gsm_sms.scts.year")) {
                const ordered_json& stamp = id == ksv::api::sms_submit_id ? doc["tp_vp"] : doc["tp_scts"];
                EXPECT_EQ(text_of(stamp), tshark_time(f));
            }
            if (f.count("gsm_sms.vp.validity_period")) {
                std::string vp = showname_text(f["gsm_sms.vp.validity_period"].showname);
                if (const size_t s = vp.find("(s)"); s != std::string::npos) vp.replace(s, 3, "s");
                EXPECT_EQ(text_of(doc["tp_vp"]), vp);
            }

            // The user data as text, and the concatenation element of its header.
            if (f.count("gsm_sms.sms_text") && doc.contains("tp_ud")) {
                std::string text = text_of(doc["tp_ud"]);
                if (json_leaf(doc["tp_ud"]) == "") {
                    // TP-UDL announces more than the PDU holds: the user data
                    // stays absent here, where tshark reads what there is.
                    EXPECT_EQ(text, "");
                } else {
                    ASSERT_GE(text.size(), 2u);
                    text = text.substr(1, text.size() - 2);
                    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n"))
                        text.replace(at, 2, "\n");
                    // The PDML is read by lines: a line break that ends the text is lost there.
                    while (!text.empty() && text.back() == '\n') text.pop_back();
                    EXPECT_EQ(text, xml_text(f["gsm_sms.sms_text"].show));
                }
            }
            if (f.count("gsm_sms.udh.mm.msg_id") && json_leaf(doc["tp_ud"]) != "") {
                const ordered_json& element = doc["user_data_header"]["information_elements"][0];
                EXPECT_EQ(text_of(element["ied"]), "concatenated short message, reference " +
                                                       f["gsm_sms.udh.mm.msg_id"].show + ", part " +
                                                       f["gsm_sms.udh.mm.msg_part"].show + " of " +
                                                       f["gsm_sms.udh.mm.msg_parts"].show);
            }
            ++compared;
        }
    }
    EXPECT_EQ(compared, ksv::test::tpdu_corpus().size());
}

}  // namespace
}  // namespace ksvdump
