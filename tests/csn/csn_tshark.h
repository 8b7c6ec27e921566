// Wireshark's RLC/MAC dissector as a black-box peer: every field it shows
// for a frame, with the value of the bits its showname marks
// (".... ..10  1111 10.. = ..."), frame by frame. Empty when tshark is
// missing.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace csn_test {

struct tshark_field {
    std::string name;  // without the "gsm_rlcmac." prefix
    uint32_t value;
    uint32_t bits;  // bits the mask marks; values of more than 32 bits keep their low 32
};

struct tshark_frame {
    std::vector<tshark_field> fields;
    bool malformed = false;
};

inline bool have_tool(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

inline std::vector<tshark_frame> rlcmac_frames(const std::string& dissector, const std::vector<std::string>& hex_frames) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("ksv_csn_rlcmac_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::FILE* f = std::fopen((dir / "frames.txt").c_str(), "w");
        for (const std::string& hex : hex_frames) {
            std::fprintf(f, "0000");
            for (size_t i = 0; i + 1 < hex.size(); i += 2) std::fprintf(f, " %s", hex.substr(i, 2).c_str());
            std::fprintf(f, "\n");
        }
        std::fclose(f);
    }
    const std::string command = "text2pcap -q -l 147 '" + (dir / "frames.txt").string() + "' '" +
                                (dir / "frames.pcap").string() + "' >/dev/null 2>&1 && tshark -r '" +
                                (dir / "frames.pcap").string() + "' -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"" +
                                dissector + "\",\"0\",\"\",\"0\",\"\"' -T pdml 2>/dev/null";
    std::string pdml;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) pdml.append(buffer, n);
        ::pclose(p);
    }
    fs::remove_all(dir);

    std::vector<tshark_frame> out;
    const std::regex field(R"re(<field name="gsm_rlcmac\.([^"]+)" showname="([^"]*)")re");
    std::stringstream lines(pdml);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("<packet>") != std::string::npos) out.emplace_back();
        if (out.empty()) continue;
        if (line.find("_ws.malformed") != std::string::npos || line.find("_ws.expert") != std::string::npos)
            out.back().malformed = true;
        std::smatch m;
        if (!std::regex_search(line, m, field)) continue;
        const std::string shown = m[2].str();
        const size_t eq = shown.find(" = ");
        if (eq == std::string::npos) continue;
        tshark_field f{m[1].str(), 0, 0};
        for (size_t i = 0; i < eq; ++i) {
            if (shown[i] != '0' && shown[i] != '1') continue;
            f.value = (f.value << 1) | uint32_t(shown[i] - '0');
            ++f.bits;
        }
        if (f.bits > 0) out.back().fields.push_back(f);
    }
    return out;
}

}  // namespace csn_test
