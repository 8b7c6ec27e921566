// Cross-checks against Wireshark: octets handed to tshark as one DTAP
// message, and the values it shows for the fields asked for.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace ksv::test_support {

inline bool have_tshark() {
    return std::system("command -v tshark >/dev/null 2>&1 && command -v text2pcap >/dev/null 2>&1") == 0;
}

// tshark's first value of each field, empty where it shows none (or is not
// there at all).
inline std::vector<std::string> dtap_fields(const std::vector<uint8_t>& octets,
                                            const std::vector<std::string>& fields) {
    namespace fs = std::filesystem;
    // Cases run as parallel processes, and some from several threads.
    std::ostringstream tag;
    tag << "ksv_tshark_" << ::getpid() << "_" << std::hash<std::thread::id>()(std::this_thread::get_id());
    const fs::path dir = fs::temp_directory_path() / tag.str();
    fs::create_directories(dir);
    const fs::path text = dir / "message.txt", pcap = dir / "message.pcap";
    {
        std::ofstream out(text);
        out << "0000";
        char hex[4];
        for (uint8_t o : octets) {  // text2pcap wants the octets apart
            std::snprintf(hex, sizeof hex, " %02x", o);
            out << hex;
        }
        out << "\n";
    }
    std::string command = "text2pcap -q -l 147 '" + text.string() + "' '" + pcap.string() +
                          "' >/dev/null 2>&1 && tshark -r '" + pcap.string() +
                          "' -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"gsm_a_dtap\",\"0\",\"\",\"0\",\"\"'"
                          " -T fields -E separator='|' -E occurrence=f";
    for (const auto& f : fields) command += " -e " + f;
    command += " 2>/dev/null";
    std::string line;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        if (std::fgets(buffer, sizeof buffer, p) != nullptr) line = buffer;
        ::pclose(p);
    }
    fs::remove_all(dir);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    std::vector<std::string> values;
    std::istringstream in(line);
    for (std::string v; std::getline(in, v, '|');) values.push_back(v);
    values.resize(fields.size());
    return values;
}

}  // namespace ksv::test_support
