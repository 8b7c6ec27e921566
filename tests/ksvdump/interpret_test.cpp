// Octets read as the standard reads them, beside the raw octets: checked
// against what tshark shows for the same real messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/hex.h"
#include "tests/support/ksvdump_run.h"
#include "tests/support/tshark_dtap.h"
#include "tools/ksvdump/interpret.h"

namespace {

using ksv::test_support::from_hex;

struct reading_case {
    const char* message;  // a layer-3 message
    bool uplink;
    const char* tshark_field;
    const char* prefix;  // what stands before tshark's value in ours
};

TEST(KsvdumpInterpret, IdentitiesAndNumbersAgreeWithTshark) {
    const reading_case cases[] = {
        {"0559089910070000006402", true, "e212.imsi", "IMSI "},
        {"0559084a32244332244302", true, "gsm_a.imei", "IMEI "},
        {"050252f010184c1705f433c765f6", false, "3gpp.tmsi", "TMSI "},
        {"03050401a05c0811833306000000f0", false, "gsm_a.dtap.clg_party_bcd_num", "+"},
    };
    const bool tshark = ksv::test_support::have_tshark();
    for (const reading_case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto r = ksv::test_support::ksvdump(std::string("decode ") + (c.uplink ? "--uplink " : "") + c.message);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const size_t at = r.out.find(std::string("  = ") + c.prefix);
        ASSERT_NE(at, std::string::npos) << r.out;
        const size_t from = at + 4 + std::strlen(c.prefix);
        const std::string ours = r.out.substr(from, r.out.find_first_of(" \n", from) - from);
        if (!tshark) continue;
        std::string theirs = ksv::test_support::dtap_fields(from_hex(c.message), {c.tshark_field})[0];
        if (std::string(c.tshark_field) == "3gpp.tmsi") {  // tshark shows the TMSI as a decimal number
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08lX", std::stoul(theirs));
            theirs = hex;
        }
        EXPECT_EQ(ours, theirs);
    }
}

TEST(KsvdumpInterpret, EdgeCases) {
    using ksvdump::bcd_number_text;
    using ksvdump::mobile_identity_text;
    // An even IMSI ends in the filler 1111 of its last octet.
    EXPECT_EQ(mobile_identity_text(from_hex("212601f0").data(), 4), "IMSI 262100");
    EXPECT_EQ(mobile_identity_text(from_hex("29260100").data(), 4), "IMSI 2621000");
    EXPECT_EQ(mobile_identity_text(from_hex("f0").data(), 1), "no identity");
    EXPECT_EQ(mobile_identity_text(from_hex("f412").data(), 2), "TMSI (cut short)");
    EXPECT_EQ(mobile_identity_text(nullptr, 0), "");
    // With the extension bit set no presentation octet follows.
    EXPECT_EQ(bcd_number_text(from_hex("a12143f5").data(), 4), "12345 (national, ISDN/telephony)");
    EXPECT_EQ(bcd_number_text(from_hex("81ba").data(), 2), "*# (unknown, ISDN/telephony)");
    EXPECT_EQ(ksvdump::cc_cause_text(from_hex("e090").data(), 2), "Normal call clearing (16); coding standard: Standard defined for the GSM PLMNS; location: User");
}

}  // namespace
