// The optional octets of a downlink RLC/MAC control block header.
#pragma once

#include <cstdint>

namespace ksv::api {

// The number of optional header octets (0, 1 or 2) that follow the first
// octet of a downlink RLC/MAC control block; the message type is the six
// most significant bits of octet 1 + this. Reads the first two octets.
uint8_t header_probe(const uint8_t* block);

}  // namespace ksv::api
