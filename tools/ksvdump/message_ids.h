// The peer message identifiers a host passes to msg_peer_unpack: which
// protocol and direction each stands for, and the protocol discriminator
// its PDUs carry.
#pragma once

#include <cstdint>
#include <span>

namespace ksvdump {

inline constexpr int no_discriminator = -1;

struct peer_id_info {
    uint32_t id;
    const char* protocol;
    const char* direction;  // "MS->NW", "NW->MS", "both"
    int discriminator;      // of its PDUs; no_discriminator where the id decides nothing by it
    const char* note;
};

std::span<const peer_id_info> peer_ids();
const peer_id_info* find_peer_id(uint32_t id);
const char* discriminator_name(uint32_t discriminator);

// The peer message identifier for a layer-3 message of a dedicated
// channel, by its protocol discriminator, direction and message type;
// 0 when no identifier takes it (supplementary services have none: their
// structures are reached by name).
uint32_t peer_id_for(const uint8_t* pdu, size_t size, bool uplink, bool sacch);

}  // namespace ksvdump
