// ksvdump encode for the SMS TPDUs: the result is built from the JSON the
// printer writes, through the TPDU's own description, and encoded by the
// library's encoder of the same description.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/ksvdump/encode_family.h"

namespace ksvdump {

// 18151 to 18153 by number or by the TPDU's name (SMS-DELIVER, ...).
bool tpdu_buildable(const std::string& text, uint16_t* id);

// A TPDU takes the octets its fields give: `octets` must be 0. What does not
// fit (a value wider than its field, an address of more than 20 digits,
// octets other than the length fields announce, a user data header listing
// other than the user data's own) is a usage_error naming the member.
encoded_message tpdu_encode(uint16_t id, const nlohmann::json& fields, uint32_t octets);

}  // namespace ksvdump
