// From a captured link-layer frame to the payload of the UDP datagram it
// carries, as the capture file's link type says: Ethernet (with VLAN tags),
// Linux cooked captures (v1 and v2), raw IP, BSD loopback; IPv4 or IPv6.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ksvdump::capture {

struct udp_datagram {
    uint16_t source_port = 0;
    uint16_t destination_port = 0;
    const uint8_t* payload = nullptr;
    size_t payload_size = 0;
};

// False when the frame is no UDP datagram (or is cut short); `why` names
// what it is instead. Never reads past `size`, whatever lengths the
// headers claim: a datagram longer than the frame is cut to the frame.
bool udp_payload(int link_type, const uint8_t* frame, size_t size, udp_datagram& out, std::string& why);

}  // namespace ksvdump::capture
