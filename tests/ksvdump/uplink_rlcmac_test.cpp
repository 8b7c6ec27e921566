// ksvdump on the uplink RLC/MAC control messages of types 8 to 16: decode
// chooses them by the block's message type, and a capture's PACCH uplink
// frames reach them, a block logged without its padding too; tshark reads
// the same capture as the peer.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/hex.h"
#include "tests/support/ksvdump_run.h"

namespace {

using ksv::test_support::ksvdump;
using ksv::test_support::run_result;

struct choice_case {
    const char* hex;
    uint16_t id;
    const char* structure;
};

const choice_case choices[] = {
    {"40200ffc0021ec010b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 18160, "EGPRS PACKET DOWNLINK ACK/NACK"},
    {"402713dc09418bc8803e86df2b2b2b2b2b2b2b2b2b2b2b", 18161, "PACKET PAUSE"},
    {"402b13dc094096d468bd3e8b1aab2b2b2b2b2b2b2b2b2b", 18162, "PACKET ENHANCED MEASUREMENT REPORT"},
    {"402f9e43f92470ca2ae57ef909006aa12b2b2b2b2b2b2b", 18163, "ADDITIONAL MS RADIO ACCESS CAPABILITIES"},
    {"403046cf52b842eaa0918b2b2b2b2b2b2b2b2b2b2b2b2b", 18164, "PACKET CELL CHANGE NOTIFICATION"},
    {"4035151963440927b423ab2b2b2b2b2b2b2b2b2b2b2b2b", 18165, "PACKET SI STATUS"},
    {"403a9e0b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 18166, "PACKET CS REQUEST"},
    {"403f13dc09422468ac4c5e0307ab2b2b2b2b2b2b2b2b2b", 18167, "MBMS SERVICE REQUEST"},
    {"40417a112325bf28f2bb8eefeb2b2b2b2b2b2b2b2b2b2b", 18168, "MBMS DOWNLINK ACK/NACK"},
};

TEST(KsvdumpUplinkRlcmac, DecodeChoosesByMessageType) {
    for (const choice_case& c : choices) {
        SCOPED_TRACE(c.hex);
        const run_result r = ksvdump(std::string("decode --uplink --channel pacch ") + c.hex + " --json");
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const nlohmann::json j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j.at("id").get<int>(), c.id);
        EXPECT_EQ(j.at("entry").get<std::string>(), "struct " + std::to_string(c.id));
        EXPECT_EQ(j.at("structure").get<std::string>(), c.structure);
        // The message type reads as the message's name.
        EXPECT_EQ(j.at("fields").at("message_type").at("text").get<std::string>(), c.structure);
        // The printed form encodes back to the block's bits.
        const std::string doc = ksv::test_support::temp_path("uplink.json");
        std::ofstream(doc) << r.out;
        const run_result encoded = ksvdump("encode @" + doc);
        std::remove(doc.c_str());
        ASSERT_EQ(encoded.exit_code, 0) << encoded.err;
        const std::string octets = encoded.out.substr(0, encoded.out.find_first_of(" \n"));
        const run_result again = ksvdump("decode --uplink --channel pacch " + octets + " --json");
        ASSERT_EQ(again.exit_code, 0) << again.err;
        EXPECT_EQ(nlohmann::json::parse(again.out).at("id").get<int>(), c.id);
    }
    // The phone log's block without its padding: decode pads it as sent.
    const run_result short_block = ksvdump("decode --uplink --channel pacch 40212b771021ec118a --json");
    ASSERT_EQ(short_block.exit_code, 0) << short_block.err;
    const nlohmann::json s = nlohmann::json::parse(short_block.out);
    EXPECT_EQ(s.at("id").get<int>(), 18160);
    const auto& an = s.at("fields").at("egprs_ack_nack_description").at("ack_nack");
    EXPECT_EQ(an.at("length").at("value").get<uint32_t>(), 15u);
    EXPECT_EQ(an.at("starting_sequence_number").at("value").get<uint32_t>(), 35u);
    // A type beyond 16 has no decoder.
    const run_result none = ksvdump("decode --uplink --channel pacch 40442b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b");
    EXPECT_EQ(none.exit_code, 1);
    EXPECT_NE(none.err.find("message type 17"), std::string::npos) << none.err;
}

void put16(std::string& s, uint32_t v) { s += char(v >> 8), s += char(v); }
void put32le(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char(v >> (8 * i));
}

// A pcap of raw IP frames, each a GSMTAP PACCH uplink frame (TS 3, ARFCN 871
// with the uplink flag) around one radio block.
std::string gsmtap_capture(const std::vector<std::vector<uint8_t>>& blocks) {
    std::string f;
    put32le(f, 0xA1B2C3D4);
    f += std::string("\x02\x00\x04\x00", 4);  // version 2.4
    put32le(f, 0);
    put32le(f, 0);
    put32le(f, 65535);
    put32le(f, 101);  // raw IP
    uint32_t second = 1;
    for (const auto& block : blocks) {
        std::string p;
        const uint32_t total = 20 + 8 + 16 + uint32_t(block.size());
        p += char(0x45), p += char(0);
        put16(p, total);
        p += std::string(4, '\0');
        p += char(64), p += char(17);
        p += std::string(2, '\0');
        p += std::string("\x7f\x00\x00\x01\x7f\x00\x00\x01", 8);
        put16(p, 4729), put16(p, 4729), put16(p, 8 + 16 + uint32_t(block.size())), put16(p, 0);
        p += char(2), p += char(4), p += char(1), p += char(3);  // GSMTAP v2, 16 octets, Um, TS 3
        put16(p, 0x4000 | 871);
        p += char(-70), p += char(20);
        p += std::string("\x00\x01\x02\x03", 4);  // frame number
        p += char(11), p += char(0), p += char(0), p += char(0);  // PACCH
        p.append(reinterpret_cast<const char*>(block.data()), block.size());
        put32le(f, second++);
        put32le(f, 0);
        put32le(f, uint32_t(p.size()));
        put32le(f, uint32_t(p.size()));
        f += p;
    }
    return f;
}

TEST(KsvdumpUplinkRlcmac, CaptureReachesEgprsAckNack) {
    using ksv::test_support::from_hex;
    // A phone's log keeps the block without its padding, or as sent (its
    // padding 0xca); the osmocom block's Ack/Nack Description fills the
    // rest of the block.
    const std::vector<std::vector<uint8_t>> blocks = {
        from_hex("40212b771021ec118a"),
        from_hex("40212b771021ec118acacacacacacacacacacacacacaca"),
        from_hex("40200bffd161003e0e519ffffffb800000000000000000"),
    };
    const std::string file = ksv::test_support::temp_path("epdan.pcap");
    std::ofstream(file, std::ios::binary) << gsmtap_capture(blocks);
    const run_result r = ksvdump("capture '" + file + "' --json");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::vector<nlohmann::json> frames;
    std::stringstream in(r.out);
    for (std::string line; std::getline(in, line);) frames.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(frames.size(), blocks.size()) << r.out;
    const uint32_t ssn[] = {35, 35, 1187};
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        const nlohmann::json& j = frames[i];
        EXPECT_EQ(j.at("direction").get<std::string>(), "uplink");
        EXPECT_EQ(j.at("id").get<int>(), 18160);
        const auto& an = j.at("fields").at("egprs_ack_nack_description").at("ack_nack");
        EXPECT_EQ(an.at("starting_sequence_number").at("value").get<uint32_t>(), ssn[i]);
    }
    // tshark takes the same frames for EGPRS PACKET DOWNLINK ACK/NACKs with
    // the same C_VALUE.
    if (std::system("tshark -v >/dev/null 2>&1") == 0) {
        std::string out;
        if (FILE* p = popen(("tshark -r '" + file + "' -T fields -e gsm_rlcmac.ul.message_type -e "
                             "gsm_rlcmac.ul.epdan_c_value 2>/dev/null").c_str(), "r")) {
            char buffer[512];
            size_t n;
            while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
            pclose(p);
        }
        std::stringstream lines(out);
        std::string line;
        for (size_t i = 0; i < frames.size(); ++i) {
            ASSERT_TRUE(std::getline(lines, line)) << out;
            const uint32_t c_value = frames[i].at("fields").at("egprs_channel_quality_report").at("c_value").at("value");
            EXPECT_EQ(line, "8\t" + std::to_string(c_value)) << i;
        }
    }
    std::remove(file.c_str());
}

}  // namespace
