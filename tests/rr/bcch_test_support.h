// The BCCH blocks of the corpus copy, with the structure id of each.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bcch_test {

// One corpus row, cut to the columns the tests use; hex stays text until a caller converts it.
struct corpus_row {
    std::string name, hex, note;
};

// A file that cannot be opened gives an empty list, not an error, so callers have to check how
// many rows or blocks they got.
inline std::vector<corpus_row> load_corpus() {
    std::vector<corpus_row> rows;
    std::ifstream in(std::string(KSV_TEST_DATA_DIR) + "/rr/bcch_corpus.tsv");
    std::string line;
    // The first line is dropped as column titles, whatever it holds.
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string family, direction, name, hex, source, note;
        std::getline(s, family, '\t');
        std::getline(s, direction, '\t');
        std::getline(s, name, '\t');
        std::getline(s, hex, '\t');
        std::getline(s, source, '\t');
        std::getline(s, note, '\t');
        // Columns missing at the end of a line stay empty strings.
        if (family == "bcch") rows.push_back({name, hex, note});
    }
    return rows;
}

// The name has to match in full; 0 means no id is listed for it.
inline uint16_t id_of(const std::string& name) {
    const std::pair<const char*, uint16_t> names[] = {
        {"System Information Type 1", 18067},       {"System Information Type 2", 18068},
        {"System Information Type 2bis", 18069},    {"System Information Type 2ter", 18070},
        {"System Information Type 2quater", 18071}, {"System Information Type 3", 18072},
        {"System Information Type 4", 18073},       {"System Information Type 13", 18081}};
    for (const auto& [n, id] : names)
        if (name == n) return id;
    return 0;
}

}  // namespace bcch_test
