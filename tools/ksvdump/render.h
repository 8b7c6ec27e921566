// A decoded structure as ksvdump shows it: its fields as a text tree or a
// JSON object, and, for a byte-code structure with the message it came
// from, what the message lacked or held beyond the structure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "codec/bits/field_trace.h"
#include "tools/ksvdump/received.h"

namespace ksvdump {

struct rendered {
    bool printed = false;       // the family has a printer
    std::string text;           // the field lines (text form)
    nlohmann::ordered_json json;  // "fields" and the notes (JSON form only)
    std::string warning;        // for standard error, empty when none
};

// Absent optional elements are left out of the text unless `all`. With
// `positions` (of the decode that made the structure) every field from the
// message shows where it lies: in the text a column of "[offset+width]", in
// the JSON its "bits". `notes` of the decode: a salvaged message is one the
// library refused, taken without what the salvage lists (shown as not
// decoded); its reach places what a TPDU cut short did not decode. What the
// decode took without the structure holding it is shown where it was taken,
// from `positions` or else `not_held`.
rendered render(uint16_t id, const void* structure, const std::vector<uint8_t>* message, bool json,
                bool all = false, const ksv::field_positions* positions = nullptr,
                const decode_notes* notes = nullptr, const ksv::field_positions* not_held = nullptr);

}  // namespace ksvdump
