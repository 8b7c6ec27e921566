// ksvdump encode for the CSN.1 family, both directions (the RLC/MAC control
// messages from the network and the radio resource messages from the
// mobile): the structure is built from the JSON the printer writes,
// through the message's own description, and encoded into a window of the
// given octets.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/ksvdump/encode_family.h"

namespace ksvdump {

// The CSN.1 structure `text` (id or name) names when it can be built.
bool csn_buildable(const std::string& text, uint16_t* id);

// Built and encoded into `octets` octets (0: the 23-octet block); JSON
// that does not fit is a usage_error.
encoded_message csn_encode(uint16_t id, const nlohmann::json& fields, uint32_t octets);

}  // namespace ksvdump
