// ksvdump encode for the radio resource family, both directions: the
// structure is built through the message's own description from the JSON
// its printer writes, then encoded by the family's encoder.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/ksvdump/encode_family.h"

namespace ksvdump {

// The radio resource structure `text` (id or name) names.
bool rr_buildable(const std::string& text, uint16_t* id);

// Built and encoded into `octets` octets of spare padding; with 0, into
// its block: an RLC/MAC block of 23 octets, a message that starts with its
// L2 pseudo length 23 octets on the CCCH and BCCH and 19 on the SACCH, a
// message of a dedicated channel as many octets as it takes.
encoded_message rr_encode(uint16_t id, const nlohmann::json& fields, uint32_t octets);

}  // namespace ksvdump
