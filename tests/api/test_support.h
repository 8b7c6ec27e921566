// Helpers for the dispatcher tests: peer buffers of exactly the size their
// header describes (so that the address sanitizer sees any read past them)
// and hex conversion.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "ksvdll/buffers.h"
#include "tests/support/hex.h"

namespace ksv::test {

using test_support::from_hex;
using test_support::to_hex;

// A normal-form peer_buffer: header, head room (0xEE), PDU, tail room (0xEE).
// The vector holds exactly 8 + head + PDU + tail octets.
inline std::vector<uint8_t> peer_message(const std::vector<uint8_t>& pdu, uint16_t head_room = 0,
                                         uint16_t tail_room = 0) {
    std::vector<uint8_t> b(8 + head_room + pdu.size() + tail_room, 0xEE);
    const peer_buffer h{uint16_t(pdu.size()), 0, head_room, tail_room};
    std::memcpy(b.data(), &h, sizeof h);
    if (!pdu.empty()) std::memcpy(b.data() + 8 + head_room, pdu.data(), pdu.size());
    return b;
}

// A raw-form peer_buffer: tag at 12, the block `tag_span` octets after 12,
// holding exactly the raw octets given.
inline std::vector<uint8_t> raw_peer_message(const std::vector<uint8_t>& raw, uint32_t raw_length,
                                             uint32_t tag_span = KSV_RAW_MAC_TAG_SIZE) {
    std::vector<uint8_t> b(12 + tag_span + raw.size(), 0);
    std::memcpy(b.data() + 4, &tag_span, 4);
    std::memcpy(b.data() + 8, &raw_length, 4);
    std::memcpy(b.data() + 12, KSV_RAW_MAC_TAG, KSV_RAW_MAC_TAG_SIZE);
    if (!raw.empty()) std::memcpy(b.data() + 12 + tag_span, raw.data(), raw.size());
    return b;
}

// tshark as a black-box peer decoder: each PDU becomes one frame of a
// user DLT mapped to `dissector` (marked as received when `inbound`, for
// dissectors that read the direction); per frame, the first occurrence of
// every field with its show, value and showname attributes.
struct tshark_field {
    std::string show, value, showname;
};
using tshark_frame = std::map<std::string, tshark_field>;

inline bool have_tshark() {
    return std::system("command -v tshark >/dev/null 2>&1 && command -v text2pcap >/dev/null 2>&1") == 0;
}

inline std::vector<tshark_frame> run_tshark(const std::string& dissector, const std::vector<std::vector<uint8_t>>& pdus,
                                            bool inbound = false) {
    std::vector<tshark_frame> frames;
    const auto dir = std::filesystem::temp_directory_path() / ("ksv_api_tshark_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string in = (dir / "in.txt").string();
    const std::string pcap = (dir / "in.pcap").string();
    {
        std::ofstream hex(in);
        for (const auto& pdu : pdus) {
            hex << (inbound ? "I 000000" : "000000");
            for (uint8_t o : pdu) hex << ' ' << to_hex(&o, 1);
            hex << "\n";
        }
    }
    const std::string cmd = std::string("text2pcap -q ") + (inbound ? "-D " : "") + "-l 147 '" + in + "' '" + pcap + "' >/dev/null 2>&1 && tshark -r '" + pcap +
                            "' -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"" + dissector +
                            "\",\"0\",\"\",\"0\",\"\"' -T pdml 2>/dev/null";
    if (FILE* p = popen(cmd.c_str(), "r")) {
        static const std::regex name_re(R"re(<field name="([^"]+)")re");
        auto attribute = [](const std::string& line, const char* key) {
            const std::string k = std::string(" ") + key + "=\"";
            const size_t at = line.find(k);
            if (at == std::string::npos) return std::string();
            const size_t from = at + k.size();
            return line.substr(from, line.find('"', from) - from);
        };
        char buffer[8192];
        while (std::fgets(buffer, sizeof buffer, p) != nullptr) {
            const std::string line = buffer;
            if (line.find("<packet>") != std::string::npos) frames.emplace_back();
            std::smatch m;
            if (frames.empty() || !std::regex_search(line, m, name_re) || frames.back().count(m[1].str()) != 0) continue;
            frames.back()[m[1].str()] = {attribute(line, "show"), attribute(line, "value"), attribute(line, "showname")};
        }
        pclose(p);
    }
    std::filesystem::remove_all(dir);
    return frames;
}

}  // namespace ksv::test
