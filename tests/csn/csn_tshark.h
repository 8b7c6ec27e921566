// Wireshark's RLC/MAC dissector as a black-box peer: every field it shows
// for a frame, with the value of the bits its showname marks
// (".... ..10  1111 10.. = ..."), frame by frame. Empty when tshark is
// missing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/tshark_pdml.h"

namespace csn_test {

struct tshark_field {
    std::string name;  // without the "gsm_rlcmac." prefix
    uint32_t value;
    uint32_t bits;  // bits the mask marks; values of more than 32 bits keep their low 32
};

struct tshark_frame {
    std::vector<tshark_field> fields;
    bool malformed = false;
};

using ksv::test_support::have_tool;

inline std::vector<tshark_frame> rlcmac_frames(const std::string& dissector, const std::vector<std::string>& hex_frames) {
    std::vector<tshark_frame> out;
    for (const auto& frame : ksv::test_support::tshark_pdml(dissector, hex_frames)) {
        tshark_frame t;
        t.malformed = frame.malformed;
        for (const auto& f : frame.fields)
            if (f.name.rfind("gsm_rlcmac.", 0) == 0 && f.bit_count > 0)
                t.fields.push_back({f.name.substr(11), f.bits_value, f.bit_count});
        out.push_back(t);
    }
    return out;
}

}  // namespace csn_test
