// Rows of the message tables in tests/data, and the form ksvdump decode
// gives each message from its family (its channel) and direction.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/ksvdump/output.h"
#include "tools/ksvdump/route.h"

namespace ksv::test_support {

struct corpus_row {
    std::string family, direction, name;
    std::vector<uint8_t> octets;
};

// Tab-separated rows: family, direction, message name, hex (further
// columns ignored); '#' lines and the header are left out. Tables without
// direction and name have the hex second.
inline std::vector<corpus_row> read_rows(const char* file, bool with_direction_and_name = true) {
    std::ifstream in(std::string(KSV_SOURCE_DIR) + "/tests/data/" + file);
    std::vector<corpus_row> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line.rfind("family\t", 0) == 0) continue;
        std::stringstream fields(line);
        corpus_row r;
        std::string hex;
        std::getline(fields, r.family, '\t');
        if (with_direction_and_name) {
            std::getline(fields, r.direction, '\t');
            std::getline(fields, r.name, '\t');
        }
        std::getline(fields, hex, '\t');
        r.octets = ksvdump::parse_hex(hex);
        rows.push_back(std::move(r));
    }
    return rows;
}

// The form ksvdump decode gives a message of the row's channel.
inline ksvdump::message message_of(const corpus_row& r) {
    ksvdump::message m;
    m.uplink = r.direction == "ul";
    m.octets = r.octets;
    const std::string& f = r.family;
    if ((f == "ccch" || f == "bcch") && r.octets.size() == 23)
        m.form = ksvdump::message_form::rr_block;
    else if (f.rfind("rlcmac", 0) == 0)
        m.form = ksvdump::message_form::rlcmac_block;
    else if (f.rfind("sacch", 0) == 0)
        m.form = (r.octets[0] & 3) == 0 ? ksvdump::message_form::short_header : ksvdump::message_form::sacch_layer3;
    else if (f == "ccch" || f == "bcch")
        m.form = ksvdump::guess_form(r.octets);
    else
        m.form = ksvdump::message_form::layer3;
    return m;
}

}  // namespace ksv::test_support
