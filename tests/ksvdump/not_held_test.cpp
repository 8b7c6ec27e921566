// What a radio resource decode takes without its structure holding it (an
// element the layout has no member for, bits of later releases): ksvdump
// shows it where it was taken, with its bits, and encode puts it back.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/ksvdump_run.h"

namespace {

using ksv::test_support::ksvdump;
using ksv::test_support::run_result;
using ksv::test_support::temp_path;

const char* const paging_2_with_identity_3 = "490622a0c9585d282cf7eb861705f4df78a200cc8b2b2b";
const char* const paging_1_with_identity_2 = "4106210005f4112233441705f4556677882b2b2b2b2b2b";
const char* const si3_with_later_bits = "49061bfae102f8100310c8021e1785407900008000029b";

struct shown_row {
    const char* arguments;
    const char* line;  // a line of the text, whole
};

const shown_row shown[] = {
    {"decode --channel ccch 490622a0c9585d282cf7eb861705f4df78a200cc8b2b2b",
     "Mobile Identity 3: 17 05 F4 DF 78 A2 00 (56 bits)  = not held by the structure: TMSI 0xDF78A200"},
    {"decode --channel ccch 4106210005f4112233441705f4556677882b2b2b2b2b2b",
     "Mobile Identity 2: 17 05 F4 55 66 77 88 (56 bits)  = not held by the structure: TMSI 0x55667788"},
    {"struct 18063 4106210005f4112233441705f4556677882b2b2b2b2b2b",
     "Mobile Identity 2: 17 05 F4 55 66 77 88 (56 bits)  = not held by the structure: TMSI 0x55667788"},
    {"decode --channel ccch 49061bfae102f8100310c8021e1785407900008000029b --bits",
     "[177+3]       not decoded: 001 (3 bits)  = bits the structure does not hold (a later release)"},
    {"decode --channel ccch 01060080005847eb4a93f51a298a16ab2b2b2b2b2b2b2b --bits",
     "[119+2]       not decoded: 01 (2 bits)  = bits the structure does not hold (a later release)"},
};

TEST(KsvdumpNotHeld, ShownWhereTheDecodeTookThem) {
    for (const shown_row& r : shown) {
        SCOPED_TRACE(r.arguments);
        const run_result out = ksvdump(r.arguments);
        ASSERT_EQ(out.exit_code, 0) << out.err;
        EXPECT_NE(out.out.find(std::string("\n") + r.line + "\n"), std::string::npos) << out.out;
    }
}

nlohmann::json decoded_json(const std::string& hex) {
    const run_result out = ksvdump("decode --channel ccch " + hex + " --json");
    EXPECT_EQ(out.exit_code, 0) << out.err;
    return nlohmann::json::parse(out.out, nullptr, false);
}

std::string encoded(const nlohmann::json& doc, int* exit_code = nullptr) {
    const std::string path = temp_path("not_held.json");
    std::ofstream(path) << doc.dump();
    const run_result r = ksvdump("encode @" + path);
    std::remove(path.c_str());
    if (exit_code != nullptr) *exit_code = r.exit_code;
    else EXPECT_EQ(r.exit_code, 0) << r.err;
    return r.out.substr(0, r.out.find_first_of(" \n"));
}

TEST(KsvdumpNotHeld, JsonCarriesTheBitsWithTheirPosition) {
    const nlohmann::json doc = decoded_json(paging_2_with_identity_3);
    const nlohmann::json& m = doc["fields"]["mobile_identity_3"];
    EXPECT_EQ(m["width"], 56);
    EXPECT_EQ(m["octets"]["value"], "1705f4df78a200");
    EXPECT_EQ(m["octets"]["bits"], nlohmann::json::array({96, 56}));
    EXPECT_EQ(m["octets"]["text"], "not held by the structure: TMSI 0xDF78A200");
    const nlohmann::json si3 = decoded_json(si3_with_later_bits);
    const nlohmann::json& later = si3["fields"]["si_3_rest_octets"]["not_decoded"];
    EXPECT_EQ(later["width"], 3);
    EXPECT_EQ(later["octets"]["bits"], nlohmann::json::array({177, 3}));
}

// An edit of a held field keeps what is not held in its place; taking the
// group out leaves it out; a group whose octets disagree with its width is
// refused.
TEST(KsvdumpNotHeld, EncodePutsThemBackWhereTheyWere) {
    nlohmann::json doc = decoded_json(paging_1_with_identity_2);
    EXPECT_EQ(encoded(doc), paging_1_with_identity_2);
    doc["fields"]["mobile_identity_1"]["identity_digits"]["value"] = "99887766";
    EXPECT_EQ(encoded(doc), "4106210005f4998877661705f4556677882b2b2b2b2b2b");
    nlohmann::json without = doc;
    without["fields"].erase("mobile_identity_2");
    EXPECT_EQ(encoded(without), "4106210005f4998877662b2b2b2b2b2b2b2b2b2b2b2b2b");
    doc["fields"]["mobile_identity_2"]["width"] = 64;
    int code = 0;
    encoded(doc, &code);
    EXPECT_EQ(code, 2);
}

}  // namespace
