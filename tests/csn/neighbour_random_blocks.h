// Encoder-made blocks of the neighbour cell messages from random structures.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "interfaces/asn/rr/src/csn_downlink_neighbour_syntax.h"
#include "interfaces/asn/rr/src/zel_csn_encode.h"
#include "tests/csn/neighbour_test_support.h"

namespace csn_test {

// The 23 octets the encoder makes of a random T, or nothing when that
// structure does not fit the window.
template <class T, uint8_t MessageType>
std::vector<uint8_t> random_block(uint32_t seed) {
    T s{};
    csn_randomizer r(seed);
    describe(r, s);
    s.message_type = MessageType;
    uint8_t out[23];
    std::memset(out, 0, sizeof out);
    if (ksv::csn::csn_top_encode<T>(out, &s, 0, 23, nullptr) != 184) return {};
    return std::vector<uint8_t>(out, out + 23);
}

struct random_message {
    uint16_t id;
    uint8_t message_type;
    std::vector<uint8_t> (*make)(uint32_t seed);
};

inline const random_message random_messages[] = {
    {18126, 1, &random_block<ksv::csn::packet_cell_change_order, 1>},
    {18130, 3, &random_block<ksv::csn::packet_measurement_order, 3>},
    {18138, 11, &random_block<ksv::csn::packet_cell_change_continue, 11>},
    {18139, 12, &random_block<ksv::csn::packet_neighbour_cell_data, 12>},
    {18140, 13, &random_block<ksv::csn::packet_serving_cell_data, 13>},
    {18116, 60, &random_block<ksv::csn::packet_system_information_3_ter, 60>},
    {18117, 61, &random_block<ksv::csn::packet_system_information_3_quater, 61>},
    {18114, 54, &random_block<ksv::csn::packet_system_information_5, 54>},
};

}  // namespace csn_test
