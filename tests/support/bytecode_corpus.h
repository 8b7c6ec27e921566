// Corpora of real layer-3 and supplementary-service messages for the
// byte-code suites (tab-separated: family, direction, name, hex), and the
// structure each message decodes with.
#pragma once

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "tests/support/hex.h"

namespace ksv::test_support {

struct corpus_message {
    std::string family, direction, name;
    std::vector<uint8_t> octets;
    int32_t structure = -1;
};

// The host message identifier of the protocol and direction where the
// message-type table has one (the look-up itself ignores the send-sequence
// bits of uplink CC and MM types); the RP and SS messages by their type.
inline int32_t structure_for(const corpus_message& m) {
    using ksv::bytecode::find_structure_id;
    using ksv::bytecode::structure_id;
    if (m.octets.size() < 2) return -1;
    const bool down = m.direction == "dl";
    uint8_t pdu[2] = {m.octets[0], m.octets[1]};
    uint32_t message_id = 0;
    if (m.family == "nas_cc") {
        message_id = down ? ((pdu[1] & 0x3F) == 0x05 ? 627 : 623) : 506;
    } else if (m.family == "nas_mm") {
        message_id = down ? 562 : 17252;
    } else if (m.family == "nas_gmm") {
        message_id = down ? 564 : 17253;
    } else if (m.family == "nas_sm") {
        message_id = down ? 5223 : 532;
    } else if (m.family == "sms_cp") {
        message_id = 511;
    } else if (m.family == "sms_rp") {
        switch (m.octets[0] & 7) {
            case 0: return structure_id("sms_rp_mo_data_struct");
            case 1: return structure_id("sms_rp_mt_data_struct");
            case 2:
            case 3: return structure_id("sms_rp_ack_struct");
            case 4:
            case 5: return structure_id("sms_rp_error_struct");
            case 6: return structure_id("sms_rp_smma_struct");
        }
        return -1;
    } else if (m.family == "ss_facility") {
        switch (m.octets[1] & 0x3F) {
            case 0x3B:
                return structure_id(down ? "ciss_peer_register_nw_ms_struct" : "ciss_peer_register_ms_nw_struct");
            case 0x3A: return structure_id("ciss_peer_facility_struct");
            case 0x2A: return structure_id("ciss_peer_release_complete_struct");
        }
        return -1;
    }
    return find_structure_id(message_id, pdu, 16);
}

// Every row of a corpus file under the test data folder, the header line
// skipped, each with its structure.
inline std::vector<corpus_message> load_corpus(const std::string& file) {
    std::vector<corpus_message> rows;
    std::ifstream in(std::string(KSV_TEST_DATA_DIR) + "/" + file);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        corpus_message m;
        std::string hex;
        std::getline(fields, m.family, '\t');
        std::getline(fields, m.direction, '\t');
        std::getline(fields, m.name, '\t');
        std::getline(fields, hex, '\t');
        m.octets = from_hex(hex);
        m.structure = structure_for(m);
        rows.push_back(m);
    }
    return rows;
}

}  // namespace ksv::test_support
