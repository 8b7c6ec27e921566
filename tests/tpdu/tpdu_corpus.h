// The SMS TPDUs of the test data: family, peer message id, octets.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/hex.h"

namespace ksv::test {

// Reads the two-column TPDU table anew on each call and gives each row the two ids its tests
// decode it by, chosen from its family.
struct corpus_tpdu {
    std::string family;
    // Compared as text with to_hex output, so the table's digits must be lower-case.
    std::string hex;
    uint32_t peer_id;
    uint16_t structure_id;
    std::vector<uint8_t> octets;
};

inline std::vector<corpus_tpdu> tpdu_corpus() {
    std::vector<corpus_tpdu> out;
    // A file that does not open gives an empty corpus, not an error.
    std::ifstream in(std::string(KSV_TEST_DATA_DIR) + "/sms_tpdus.tsv");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t tab = line.find('\t');
        // Families not matched below keep 1809 and 18152.
        corpus_tpdu t{line.substr(0, tab), line.substr(tab + 1), 1809, 18152, {}};
        if (t.family == "sms_tpdu_submit") t.peer_id = 919, t.structure_id = 18153;
        if (t.family == "sms_tpdu_deliver") t.peer_id = 1806, t.structure_id = 18151;
        t.octets = test_support::from_hex(t.hex);
        out.push_back(std::move(t));
    }
    return out;
}

}  // namespace ksv::test
