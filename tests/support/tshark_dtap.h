// Cross-checks against Wireshark: octets handed to tshark as one DTAP
// message (or a capture of many), and the values it shows for the fields
// asked for.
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

// tshark's first value of each field for every message, decoded as DTAP
// in one run; empty where it shows none (or is not there at all).
// (Another dissector of the same user DLT may be named, gsm_a_ccch for one.)
inline std::vector<std::vector<std::string>> dtap_fields_each(const std::vector<std::vector<uint8_t>>& messages,
                                                              const std::vector<std::string>& fields,
                                                              const std::string& dissector = "gsm_a_dtap") {
    namespace fs = std::filesystem;
    // Cases run as parallel processes, and some from several threads.
    std::ostringstream tag;
    tag << "ksv_tshark_" << ::getpid() << "_" << std::hash<std::thread::id>()(std::this_thread::get_id());
    const fs::path dir = fs::temp_directory_path() / tag.str();
    fs::create_directories(dir);
    const fs::path text = dir / "message.txt", pcap = dir / "message.pcap";
    {
        std::ofstream out(text);
        for (const auto& octets : messages) {
            out << "0000";
            char hex[4];
            for (uint8_t o : octets) {  // text2pcap wants the octets apart
                std::snprintf(hex, sizeof hex, " %02x", o);
                out << hex;
            }
            out << "\n";
        }
    }
    std::string command = "text2pcap -q -l 147 '" + text.string() + "' '" + pcap.string() +
                          "' >/dev/null 2>&1 && tshark -r '" + pcap.string() +
                          "' -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"" + dissector +
                          "\",\"0\",\"\",\"0\",\"\"'"
                          " -T fields -E separator='|' -E occurrence=f";
    for (const auto& f : fields) command += " -e " + f;
    command += " 2>/dev/null";
    std::vector<std::vector<std::string>> rows;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[8192];
        while (std::fgets(buffer, sizeof buffer, p) != nullptr) {
            std::string line = buffer;
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
            std::vector<std::string> values;
            std::istringstream in(line);
            for (std::string v; std::getline(in, v, '|');) values.push_back(v);
            values.resize(fields.size());
            rows.push_back(values);
        }
        ::pclose(p);
    }
    fs::remove_all(dir);
    rows.resize(messages.size(), std::vector<std::string>(fields.size()));
    return rows;
}

// The same for one message.
inline std::vector<std::string> dtap_fields(const std::vector<uint8_t>& octets,
                                            const std::vector<std::string>& fields) {
    return dtap_fields_each({octets}, fields).front();
}

}  // namespace ksv::test_support
