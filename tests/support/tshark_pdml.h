// Wireshark's tshark as a black-box peer: frames given in hex decoded by a
// dissector (through text2pcap and a user DLT), every protocol and field of
// its PDML with the values the cross-checks compare. Empty when tshark is
// missing.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ksv::test_support {

struct pdml_field {
    std::string name;         // e.g. "gsm_rlcmac.usf"
    std::string show;         // the shown value
    std::string showname;     // the whole line tshark shows for it
    uint32_t position = 0;    // octet of the frame where the field starts
    // The bits the showname's mask marks (".... ..10  1111 10.. = ..."):
    // their value (the low 32 bits), how many, and where the first stands,
    // counted in bits from `position`.
    uint32_t bits_value = 0;
    uint32_t bit_count = 0;
    uint32_t first_bit = 0;
};

struct pdml_frame {
    std::vector<std::pair<std::string, std::string>> protocols;  // name, showname
    std::vector<pdml_field> fields;
    bool malformed = false;  // tshark reported the frame malformed or raised an expert note
};

inline bool have_tool(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

inline std::vector<pdml_frame> tshark_pdml(const std::string& dissector, const std::vector<std::string>& hex_frames) {
    namespace fs = std::filesystem;
    // Cases run as parallel processes, and some from several threads.
    std::ostringstream tag;
    tag << "ksv_pdml_" << ::getpid() << "_" << std::hash<std::thread::id>()(std::this_thread::get_id());
    const fs::path dir = fs::temp_directory_path() / tag.str();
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

    std::vector<pdml_frame> out;
    const std::regex element(R"re(<(field|proto) name="([^"]*)")re");
    const std::regex showname(R"re(showname="([^"]*)")re");
    const std::regex show(R"re( show="([^"]*)")re");
    const std::regex pos(R"re( pos="(\d+)")re");
    std::stringstream lines(pdml);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("<packet>") != std::string::npos) out.emplace_back();
        if (out.empty()) continue;
        std::smatch m;
        if (!std::regex_search(line, m, element)) continue;
        const std::string name = m[2].str();
        if (name.rfind("_ws.malformed", 0) == 0 || name.rfind("_ws.expert", 0) == 0) out.back().malformed = true;
        std::smatch s;
        const std::string shown = std::regex_search(line, s, showname) ? s[1].str() : std::string();
        if (m[1] == "proto") {
            out.back().protocols.emplace_back(name, shown);
            continue;
        }
        pdml_field f;
        f.name = name;
        f.showname = shown;
        if (std::regex_search(line, s, show)) f.show = s[1].str();
        if (std::regex_search(line, s, pos)) f.position = uint32_t(std::stoul(s[1].str()));
        const size_t eq = shown.find(" = ");
        if (eq != std::string::npos) {
            uint32_t bit = 0;
            for (size_t i = 0; i < eq; ++i) {
                const char c = shown[i];
                if (c != '.' && c != '0' && c != '1') continue;
                if (c != '.') {
                    if (f.bit_count == 0) f.first_bit = bit;
                    f.bits_value = (f.bits_value << 1) | uint32_t(c - '0');
                    ++f.bit_count;
                }
                ++bit;
            }
        }
        out.back().fields.push_back(f);
    }
    return out;
}

}  // namespace ksv::test_support
