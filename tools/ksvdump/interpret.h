// What octets mean where the standard gives them a reading of their own:
// mobile identities as IMSI, IMEI or IMEISV digits or a TMSI in hex, BCD
// numbers as a digit string with type of number and numbering plan. Shown
// beside the raw octets, never instead of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ksvdump {

// The reading of octets named `name` inside a group named `group` (the
// element), or empty when there is none.
std::string interpret_octets(const std::string& group, const char* name, const uint8_t* data, size_t count);

std::string mobile_identity_text(const uint8_t* data, size_t count);
std::string bcd_number_text(const uint8_t* data, size_t count);

}  // namespace ksvdump
