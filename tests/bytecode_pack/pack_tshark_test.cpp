// Messages packed from structures built field by field, decoded by tshark
// as DTAP: the peer decoder must find the values we put in, down to the
// supplementary-service components and their USSD argument.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/bytecode_pack/pack_test_support.h"
#include "tests/support/tshark_dtap.h"

using namespace pack_test;

namespace {

using ksv::test_support::dtap_fields;

bool have_tools() { return ksv::test_support::have_tshark(); }

std::vector<uint8_t> packed(uint16_t id, record& r) {
    guarded_output out(512);
    const int32_t bits = pack(id, out, r.data());
    EXPECT_GT(bits, 0) << "structure " << id << " does not pack: code " << int(out.bytes[0]);
    EXPECT_EQ(bits % 8, 0);
    return {out.bytes.begin(), out.bytes.begin() + (bits > 0 ? bits / 8 : 0)};
}

// GSM 7-bit default alphabet packing of characters that it shares with ASCII.
std::vector<uint8_t> gsm7(const std::string& text) {
    std::vector<uint8_t> out((text.size() * 7 + 7) / 8, 0);
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t bit = i * 7;
        const uint32_t c = uint8_t(text[i]) & 0x7F;
        out[bit / 8] |= uint8_t(c << (bit % 8));
        if (bit % 8 > 1) out[bit / 8 + 1] |= uint8_t(c >> (8 - bit % 8));
    }
    return out;
}

TEST(PackTshark, UssdRegisterBuiltFromFields) {
    if (!have_tools()) GTEST_SKIP() << "tshark or text2pcap not installed";
    // USSD_Arg: data coding scheme and string, no alerting pattern or address.
    std::vector<uint8_t> ussd = gsm7("*100#");
    record dcs, string, argument;
    dcs.u8(0, 0x0F);
    string.u32(0, uint32_t(ussd.size())).ptr(4, ussd.data());
    argument.ptr(0, dcs.data()).ptr(4, string.data());
    std::vector<uint8_t> parameter = packed(4847, argument);

    // Invoke 7 of processUnstructuredSS-Request (59) with that parameter.
    record invoke_id, invoke, component;
    invoke_id.u32(0, 7);
    invoke.ptr(0, invoke_id.data()).u8(12, 1).u32(16, 59);
    invoke.u8(32, 1).u32(36, uint32_t(parameter.size())).ptr(40, parameter.data());
    component.u8(0, 1).ptr(4, invoke.data());
    std::vector<uint8_t> facility = packed(5503, component);

    // REGISTER (mobile to network) with the facility and SS version 0.
    std::vector<uint8_t> version = {0x00};
    record reg;
    reg.u8(2, 0x0B).u8(3, 0x3B);
    reg.u8(4, 1).u8(8, uint8_t(facility.size())).ptr(12, facility.data());
    reg.u8(16, 1).u8(20, 1).ptr(24, version.data());
    const std::vector<uint8_t> message = packed(4135, reg);

    const auto t = dtap_fields(message, {"gsm_a.dtap.msg_ss_type", "gsm_old.invokeID", "gsm_old.localValue",
                                         "gsm_map.ss.ussd_DataCodingScheme", "gsm_map.ussd_string"});
    EXPECT_EQ(t[0], "0x3b");
    EXPECT_EQ(t[1], "7");
    EXPECT_EQ(t[2], "59");
    EXPECT_EQ(t[3], "0f");
    EXPECT_EQ(t[4], "*100#");
}

TEST(PackTshark, ReturnErrorAndDisconnectCause) {
    if (!have_tools()) GTEST_SKIP() << "tshark or text2pcap not installed";
    // RELEASE COMPLETE carrying ReturnError 5 with the local error code 36.
    record invoke_id, error, component, release;
    invoke_id.u32(0, 5);
    error.ptr(0, invoke_id.data()).u8(4, 1).u32(8, 36);
    component.u8(16, 1).ptr(20, error.data());
    std::vector<uint8_t> facility = packed(5503, component);
    release.u8(0, 1).u8(2, 0x0B).u8(3, 0x2A);
    release.u8(16, 1).u8(20, uint8_t(facility.size())).ptr(24, facility.data());
    const auto ss = dtap_fields(packed(4172, release), {"gsm_a.dtap.msg_ss_type", "gsm_old.invokeID",
                                                        "gsm_old.localValue"});
    EXPECT_EQ(ss[0], "0x2a");
    EXPECT_EQ(ss[1], "5");
    EXPECT_EQ(ss[2], "36");

    // DISCONNECT (network to mobile) with cause 16, normal call clearing.
    std::vector<uint8_t> cause_octets = {0xE0, 0x90};
    record cause, disconnect;
    cause.u8(0, 2).ptr(4, cause_octets.data());
    disconnect.u8(2, 3).u8(3, 0x25).ptr(4, cause.data());
    const auto cc = dtap_fields(packed(1920, disconnect), {"gsm_a.dtap.msg_cc_type", "gsm_a.dtap.cause"});
    EXPECT_EQ(cc[0], "0x25");
    EXPECT_EQ(cc[1], "0x10");
}

}  // namespace
