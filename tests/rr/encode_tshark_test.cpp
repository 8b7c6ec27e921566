// Uplink RLC/MAC control blocks decoded and encoded again into a block of
// spare padding, as a mobile sends them: tshark finds every encoding well
// formed, our decoder reads the same structure back, and a block that its
// sender coded as we do comes back octet for octet. Where the syntax goes
// on with { null | 0 bit ** | 1 < additions > }, an encoder that leaves the
// 0 to the padding announces additions whenever the padding bit there is 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/rr/rr_test_support.h"

namespace {

using rr_test::from_hex;
using rr_test::to_hex;

constexpr uint32_t block_octets = 23;

struct uplink_block {
    uint16_t id;
    const char* hex;
    bool canonical;  // coded as we code it: the encoding gives these octets back
};

// tshark's verbose text of each block, one string per frame.
std::vector<std::string> tshark_frames(const std::vector<std::string>& blocks) {
    const auto dir = std::filesystem::temp_directory_path() / ("ksv_rr_encode_tshark_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream txt(dir / "m.txt");
        for (const auto& hex : blocks) {
            txt << "0000 ";
            for (size_t i = 0; i + 1 < hex.size(); i += 2) txt << ' ' << hex.substr(i, 2);
            txt << '\n';
        }
    }
    const std::string pcap = (dir / "m.pcap").string();
    rr_test::run("text2pcap -q -l 147 '" + (dir / "m.txt").string() + "' '" + pcap + "' 2>/dev/null");
    const std::string text = rr_test::run(
        "tshark -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"gsm_rlcmac_ul\",\"0\",\"\",\"0\",\"\"' -r '" + pcap +
        "' -V 2>/dev/null");
    std::filesystem::remove_all(dir);
    std::vector<std::string> frames;
    const std::regex frame(R"(^Frame \d+:)");
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (std::regex_search(line, frame)) frames.emplace_back();
        if (!frames.empty()) frames.back() += line + "\n";
    }
    return frames;
}

TEST(RrEncodeTshark, UplinkEncodingsAreWellFormedAndDecodeBack) {
    if (!rr_test::have_tshark()) GTEST_SKIP() << "tshark or text2pcap not installed";
    const uplink_block blocks[] = {
        {18128, "400e1e61d11d2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", true},  // ends after the TLLI
        {18124, "400400008d082b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", true},
        {18124, "4006ec51b7772b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", true},
        {18107, "400a9020000000000000003010012a0800132b2b2b2b2b", false},
        {18107, "4008004000000000000000701000edc0000b2b2b2b2b2b", true},
        // Release 99 additions the layout holds no room for: sent as absent.
        {18102, "4016713dc094270ca2ae57ef909006aa0fc0001f80222b", false},
        {18102, "4016400008d0a0bc00000000000070003800002b2b2b2b", false},
        {18102, "401673c87f24af2632b25964200600000091000b780080", false},
        {18125, "400303ffb80767a8c02b2b2b2b2b2b2b2b2b2b2b2b2b2b", false},
        {18129, "401387174d931690b8681d302b2b2b2b2b2b2b2b2b2b2b", false},
        {18131, "401b15242b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", false},
        {18136, "401c9bc67247c02b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", false},
    };
    std::vector<std::string> encodings;
    for (const uplink_block& b : blocks) {
        SCOPED_TRACE(b.hex);
        const std::vector<uint8_t> in = from_hex(b.hex);
        rr_test::decoded d(b.id, in.data(), block_octets);
        ASSERT_NE(d.codec(), nullptr);
        std::vector<uint8_t> out(block_octets, 0x2B);
        const uint32_t bits = d.codec()->encode_within(out.data(), d.structure(), 0, block_octets);
        ASSERT_NE(bits, 0u);
        rr_test::decoded again(b.id, out.data(), block_octets);
        EXPECT_EQ(again.print(), d.print());
        if (b.canonical) {
            EXPECT_EQ(to_hex(out.data(), block_octets), b.hex);
        }
        encodings.push_back(to_hex(out.data(), block_octets));
    }
    const std::vector<std::string> frames = tshark_frames(encodings);
    ASSERT_EQ(frames.size(), encodings.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].find("Malformed"), std::string::npos) << encodings[i] << "\n" << frames[i];
        EXPECT_EQ(frames[i].find("Exist_AdditionsR99: 1"), std::string::npos) << encodings[i];
    }
}

}  // namespace
