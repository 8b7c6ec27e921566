// The real layer-3 and supplementary-service messages of the round trips,
// and the structure each of them decodes with.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "tests/bytecode_pack/pack_test_support.h"

namespace pack_test {

using ksv::bytecode::find_structure_id;
using ksv::bytecode::structure_id;

struct corpus_row {
    std::string family, direction, name;
    std::vector<uint8_t> octets;
};

inline std::vector<corpus_row> load_corpus() {
    std::vector<corpus_row> rows;
    std::ifstream in(std::string(KSV_TEST_DATA_DIR) + "/bytecode_roundtrip_corpus.tsv");
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        corpus_row row;
        std::string hex;
        std::getline(fields, row.family, '\t');
        std::getline(fields, row.direction, '\t');
        std::getline(fields, row.name, '\t');
        std::getline(fields, hex, '\t');
        row.octets = from_hex(hex);
        rows.push_back(row);
    }
    return rows;
}

// The structure a captured message decodes with: the host message
// identifier of its protocol and direction where the message-type table has
// one (with the send-sequence bit of CC and MM message types cleared), the
// message type itself for RP and the supplementary-service messages.
inline int32_t structure_for(const corpus_row& row) {
    if (row.octets.size() < 2) return -1;
    const bool down = row.direction == "dl";
    uint8_t pdu[2] = {row.octets[0], row.octets[1]};
    uint32_t message_id = 0;
    if (row.family == "nas_cc") {
        pdu[1] &= 0x3F;
        message_id = down ? (pdu[1] == 0x05 ? 627 : 623) : 506;
    } else if (row.family == "nas_mm") {
        pdu[1] &= 0x3F;
        message_id = down ? 562 : 17252;
    } else if (row.family == "nas_gmm") {
        message_id = down ? 564 : 17253;
    } else if (row.family == "nas_sm") {
        message_id = down ? 5223 : 532;
    } else if (row.family == "sms_cp") {
        message_id = 511;
    } else if (row.family == "sms_rp") {
        switch (row.octets[0] & 7) {
            case 0: return structure_id("sms_rp_mo_data_struct");
            case 1: return structure_id("sms_rp_mt_data_struct");
            case 2:
            case 3: return structure_id("sms_rp_ack_struct");
            case 4:
            case 5: return structure_id("sms_rp_error_struct");
            case 6: return structure_id("sms_rp_smma_struct");
        }
        return -1;
    } else if (row.family == "ss_facility") {
        switch (row.octets[1] & 0x3F) {
            case 0x3B:
                return structure_id(down ? "ciss_peer_register_nw_ms_struct" : "ciss_peer_register_ms_nw_struct");
            case 0x3A: return structure_id("ciss_peer_facility_struct");
            case 0x2A: return structure_id("ciss_peer_release_complete_struct");
        }
        return -1;
    }
    return find_structure_id(message_id, pdu, 16);
}

}  // namespace pack_test
