// One decoded message (a frame of a capture, or a message given on the
// command line) in the three forms ksvdump prints: the text tree, a JSON
// object (one line per message in JSON Lines), and a one-line summary.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "tools/ksvdump/route.h"

namespace ksvdump {

enum class output_form { text, json, summary };

struct frame_context {
    uint64_t number = 0;  // 0: not a frame of a capture
    double time = 0;
    std::string channel;  // "BCCH", "SACCH/SDCCH", ...
    bool uplink = false;
    std::string mark;  // what sets the frame apart ("retransmission", ...), empty when nothing
};

struct presented {
    std::string out;      // for standard output
    std::string warning;  // for standard error, empty when none
};

// Absent optional elements are left out of the text unless `all`.
presented present(const decoded& d, const frame_context& frame, output_form form, bool all = false);
// The first `count` fields of a decode's JSON fields after the header
// ones, as a summary line shows them ("  key=value (text)" each).
std::string summary_fields(const nlohmann::ordered_json& fields, int count);
// A frame that carried nothing to decode (or could not be read), in the
// same forms.
presented present_note(const frame_context& frame, const std::string& what, output_form form);

}  // namespace ksvdump
