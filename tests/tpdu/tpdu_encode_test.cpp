// ksvdump encode for the SMS TPDUs, as a user runs it: every TPDU of the
// test data decoded to JSON encodes back to its octets, an edit of a field
// is encoded, and JSON that does not fit its TPDU is refused with exit 2 and
// the path of the member.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ksvdump_run.h"
#include "tests/tpdu/tpdu_corpus.h"

namespace {

using nlohmann::json;
using ksv::test_support::ksvdump;

json decoded(const ksv::test::corpus_tpdu& t) {
    const auto r = ksvdump("peer " + std::to_string(t.peer_id) + " " + t.hex + " --json");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return json::parse(r.out);
}

ksv::test_support::run_result encoded(const json& document, const std::string& options = "") {
    const std::string path = ksv::test_support::temp_path("tpdu.json");
    std::ofstream(path) << document.dump();
    const auto r = ksvdump("encode " + options + " @" + path);
    std::remove(path.c_str());
    return r;
}

// The fields of a leaf, whether it is the value or an annotated object.
json& leaf(json& j) { return j.is_object() && j.contains("value") ? j["value"] : j; }

TEST(tpdu_encode, every_corpus_tpdu_round_trips_through_its_json) {
    // TP-UDL announces 160 UCS2 octets where the PDU holds 11 and a result
    // 140: the user data was not received, and the JSON says so.
    const std::string short_user_data = "41010c910661345542f60008a0050003000301306f3044";
    for (const auto& t : ksv::test::tpdu_corpus()) {
        SCOPED_TRACE(t.hex);
        const auto r = encoded(decoded(t));
        if (t.hex == short_user_data) {
            EXPECT_EQ(r.exit_code, 2);
            EXPECT_EQ(r.err, "ksvdump: fields.tp_udl: 160 given, at most 140\n");
            continue;
        }
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(r.out, t.hex + "\n");
    }
}

// A TPDU decoded inside CP-DATA and RP-DATA: its layer, as the JSON holds it
// under the RP user data, encodes to the octets it was decoded from.
void nested_tpdus(const json& j, std::vector<const json*>& out) {
    if (j.is_object()) {
        if (const auto d = j.find("decoded"); d != j.end() && d->contains("id") &&
                                              (*d)["id"].get<uint32_t>() >= 18151 && (*d)["id"].get<uint32_t>() <= 18153)
            out.push_back(&j);
        for (const auto& item : j.items()) nested_tpdus(item.value(), out);
    } else if (j.is_array()) {
        for (const auto& item : j) nested_tpdus(item, out);
    }
}

TEST(tpdu_encode, tpdus_inside_rp_data_round_trip_through_their_layer) {
    std::ifstream in(std::string(KSV_TEST_DATA_DIR) + "/layer3_corpus.tsv");
    size_t compared = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("sms_cp\t", 0) != 0) continue;
        const size_t d = line.find('\t') + 1;
        const std::string direction = line.substr(d, line.find('\t', d) - d);
        const size_t h = line.find('\t', line.find('\t', d) + 1) + 1;
        const std::string hex = line.substr(h, line.find('\t', h) - h);
        SCOPED_TRACE(hex);
        const auto r = ksvdump("decode " + std::string(direction == "ul" ? "--uplink " : "") + hex + " --json");
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const json document = json::parse(r.out);
        std::vector<const json*> layers;
        nested_tpdus(document, layers);
        for (const json* leaf : layers) {
            const auto back = encoded((*leaf)["decoded"]);
            EXPECT_EQ(back.exit_code, 0) << back.err;
            EXPECT_EQ(back.out, (*leaf)["value"].get<std::string>() + "\n");
            ++compared;
        }
    }
    EXPECT_GE(compared, 6u);  // the CP-DATA rows that carry an RP-DATA with a TPDU
}

// Edits that stay within the TPDU are encoded; the lengths are the truth.
TEST(tpdu_encode, an_edited_field_is_encoded) {
    const auto corpus = ksv::test::tpdu_corpus();
    const auto submit = std::find_if(corpus.begin(), corpus.end(), [](const auto& t) {
        return t.hex == "1100099121436587f90008f40a4e16754c60a8597dff01";
    });
    ASSERT_NE(submit, corpus.end());
    json d = decoded(*submit);
    leaf(d["fields"]["tp_mr"]) = 0x2A;
    leaf(d["fields"]["tp_vp"]) = "a9";
    leaf(d["fields"]["tp_udl"]) = 4;
    leaf(d["fields"]["tp_ud"]) = "4e164e16";
    const auto r = encoded(d);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, "112a099121436587f90008a9044e164e16\n");
}

TEST(tpdu_encode, refuses_what_does_not_fit_with_the_members_path) {
    const auto corpus = ksv::test::tpdu_corpus();
    const auto find = [&](const char* hex) {
        for (const auto& t : corpus)
            if (t.hex == hex) return decoded(t);
        ADD_FAILURE() << hex;
        return json();
    };
    const json submit = find("1100099121436587f90008f40a4e16754c60a8597dff01");  // relative VP, UCS2
    const json deliver = find("400491832000002221919012254014050003070101dc69771130380402eeb43b0d");  // UDH
    const json status = find("06d60b911326880736f4111011719551401110117195714000");
    const struct {
        const char* what;
        const json* base;
        std::function<void(json&)> edit;
        const char* options;
        const char* error;
    } cases[] = {
        {"value too wide", &submit, [](json& f) { leaf(f["tp_mr"]) = 256; }, "",
         "fields.tp_mr: 256 does not fit in 8 bits"},
        {"2-bit field", &submit, [](json& f) { leaf(f["tp_vpf"]) = 4; }, "", "fields.tp_vpf: 4 does not fit in 2 bits"},
        {"address too long", &submit, [](json& f) { leaf(f["tp_da"]["address_length"]) = 21; }, "",
         "fields.tp_da.address_length: 21 given, at most 20"},
        {"address digits", &submit, [](json& f) { leaf(f["tp_da"]["address_value"]) = "2143"; }, "",
         "fields.tp_da.address_value: 2 given, but its length or count says 5"},
        {"validity period", &submit, [](json& f) { leaf(f["tp_vp"]) = "f4f4"; }, "",
         "fields.tp_vp: 2 given, but its length or count says 1"},
        {"no validity period", &submit, [](json& f) { leaf(f["tp_vpf"]) = 0; }, "",
         "unknown field 'tp_vp' in fields"},
        {"user data length", &submit, [](json& f) { leaf(f["tp_udl"]) = 9; }, "",
         "fields.tp_ud: 10 given, but its length or count says 9"},
        {"user data over 140 octets", &submit, [](json& f) { leaf(f["tp_udl"]) = 141; }, "",
         "fields.tp_udl: 141 given, at most 140"},
        {"unknown key", &status, [](json& f) { f["tp_xyz"] = 1; }, "", "unknown field 'tp_xyz' in fields"},
        {"time stamp", &status, [](json& f) { leaf(f["tp_dt"]) = "111011719571"; }, "",
         "fields.tp_dt: 6 given, but its length or count says 7"},
        {"header listing", &deliver, [](json& f) { leaf(f["user_data_header"]["information_elements"][0]["ied"]) = "070102"; },
         "",
         "fields.user_data_header.information_elements[0].ied: 070102 given, but tp_ud holds 070101 (the user data "
         "header is encoded from tp_ud)"},
        {"header length", &deliver, [](json& f) { leaf(f["user_data_header"]["udhl"]) = 4; }, "",
         "fields.user_data_header.udhl: 4 given, but tp_ud holds 5 (the user data header is encoded from tp_ud)"},
        {"window", &status, [](json&) {}, "--octets 30 ", "--octets: a TPDU takes the octets its fields give"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        json d = *c.base;
        c.edit(d["fields"]);
        const auto r = encoded(d, c.options);
        EXPECT_EQ(r.exit_code, 2) << r.out;
        EXPECT_EQ(r.err, std::string("ksvdump: ") + c.error + "\n");
    }
}

}  // namespace
