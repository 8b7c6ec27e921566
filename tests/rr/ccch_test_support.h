// The CCCH blocks of the tests: real 23-octet blocks with what the tests
// need to know about them.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "codec/bits/bits.h"

namespace ccch_test {

struct block_row {
    uint16_t id;
    std::string hex;
    std::string name;
    std::string origin;
    // Empty when the block is the decoded fields and spare padding; else
    // what lies after the decoded fields (why it does not come back).
    std::string tail;
};

inline std::vector<block_row> load_blocks() {
    std::vector<block_row> rows;
    std::ifstream in(std::string(KSV_TEST_DATA_DIR) + "/rr/ccch_blocks.tsv");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream s(line);
        block_row r;
        std::string id;
        std::getline(s, id, '\t');
        std::getline(s, r.hex, '\t');
        std::getline(s, r.name, '\t');
        std::getline(s, r.origin, '\t');
        std::getline(s, r.tail, '\t');
        if (id.empty()) continue;
        r.id = uint16_t(std::stoul(id));
        rows.push_back(r);
    }
    return rows;
}

// Spare padding (the L/H pattern 0x2B) over the bits from `from` to the end.
inline void pad_from(std::vector<uint8_t>& block, uint32_t from) {
    for (uint32_t bit = from; bit < block.size() * 8; ++bit) {
        const uint8_t mask = uint8_t(0x80 >> (bit % 8));
        if (ksv::padding_bit(bit % 8)) block[bit / 8] |= mask;
        else block[bit / 8] &= uint8_t(~mask);
    }
}

}  // namespace ccch_test
