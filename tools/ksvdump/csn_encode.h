// ksvdump encode for CSN.1 messages that testers build (the radio resource
// messages from the mobile): the structure is built from the JSON that
// `ksvdump peer --json` prints, through the message's own description, and
// encoded into a window of the given octets.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace ksvdump {

// The CSN.1 structure `text` names (id or name) when testers can build it.
bool csn_buildable(const std::string& text, uint16_t* id);

// Builds, encodes and prints the octets (hex, and the bit count when it is
// not whole octets); throws usage_error for JSON that does not fit.
void csn_encode(uint16_t id, const nlohmann::json& fields, uint32_t octets);

}  // namespace ksvdump
