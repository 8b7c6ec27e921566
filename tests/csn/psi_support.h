// Blocks of the packet system information tests, written bit by bit the way
// the standard lays them out, and padded with the spare padding of TS 44.060.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/csn/csn_test_support.h"

namespace psi_test {

class block_builder {
public:
    // The MAC header of payload type 01 (no optional octets), RRBP, S/P and
    // USF 0, then the message type and page mode.
    block_builder(uint32_t message_type, uint32_t page_mode) {
        put(0b01000000, 8);
        put(message_type, 6);
        put(page_mode, 2);
    }
    block_builder& put(uint32_t value, uint32_t width) {
        for (uint32_t i = width; i-- > 0;) bits_.push_back(uint8_t((value >> i) & 1));
        return *this;
    }
    uint32_t size() const { return uint32_t(bits_.size()); }
    // The 23 octets: the bits, then 0x2B padding from where they end.
    std::vector<uint8_t> block() const {
        std::vector<uint8_t> out(23, 0);
        for (uint32_t i = 0; i < 184; ++i) {
            const uint32_t bit = i < bits_.size() ? bits_[i] : (0x2Bu >> (7 - i % 8)) & 1u;
            out[i / 8] = uint8_t(out[i / 8] | (bit << (7 - i % 8)));
        }
        return out;
    }
    std::string hex() const { return csn_test::to_hex(block().data(), 23); }

private:
    std::vector<uint8_t> bits_;
};

}  // namespace psi_test
