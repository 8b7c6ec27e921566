// Downlink RLC/MAC control messages beyond the catalogue, with structure
// ids of their own: the result layouts the hosts share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "interfaces/asn/rr/src/csn_downlink_messages.h"

namespace ksv::csn {

// Packet Physical Information (message type 22, TS 44.060 11.2.45): the
// timing advance of a mobile after a PS handover.
struct packet_physical_information {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    global_tfi tfi;
    uint8_t timing_advance_value;
};

static_assert(has_downlink_head<packet_physical_information>);
static_assert(offsetof(packet_physical_information, tfi) == 24 &&
              offsetof(packet_physical_information, timing_advance_value) == 32 &&
              sizeof(packet_physical_information) == 36);

enum added_downlink_failure_code : uint32_t {
    packet_physical_information_failure = 500,
};

}  // namespace ksv::csn
