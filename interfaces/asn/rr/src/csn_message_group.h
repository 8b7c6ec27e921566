// What a unit of messages hands to the registry: its codec records, each
// made from the message's one description.
#pragma once

#include "interfaces/asn/rr/src/csn_build.h"
#include "interfaces/asn/rr/src/csn_layout.h"
#include "interfaces/asn/rr/src/csn_print.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "interfaces/asn/rr/src/zel_csn_decode.h"
#include "interfaces/asn/rr/src/zel_csn_encode.h"

namespace ksv::csn {

struct csn_codec_group {
    const csn_codec* codecs;
    uint32_t count;
};

// Decoded, encoded and printed from the same description. The result block
// has the size the hosts' tables give (Size); the structure may be smaller
// where the release followed needs less, never larger, and a local result
// copies no more than 464 octets.
template <class T, uint32_t FailureCode, uint32_t Size = sizeof(T)>
constexpr csn_codec csn_downlink_codec(uint16_t id, const char* name) {
    static_assert(sizeof(T) <= Size && Size <= 464);
    return csn_codec{id, uint16_t(Size), uint16_t(FailureCode), false, name, &csn_top_decode<T, FailureCode>,
                     &csn_top_encode<T>, &csn_top_print<T>, &csn_top_build<T>, &csn_top_layout<T>};
}

// Messages that only arrive from peers: decoded by msg_peer_unpack. Their
// encoder serves testers that build such messages from their printed form
// (ksvdump encode and the internal API); struct_pack refuses peer-only ids
// by their family. Size as for the downlink messages.
template <class T, uint32_t FailureCode, uint32_t Size = sizeof(T)>
constexpr csn_codec csn_peer_codec(uint16_t id, const char* name) {
    static_assert(sizeof(T) <= Size && Size <= 464);
    return csn_codec{id, uint16_t(Size), uint16_t(FailureCode), true, name, &csn_top_decode<T, FailureCode>,
                     &csn_top_encode<T>, &csn_top_print<T>, &csn_top_build<T>,
                     &csn_top_layout<T>};
}

// The groups the registry joins into one table.
extern const csn_codec_group downlink_control_group;
extern const csn_codec_group downlink_assignment_group;
extern const csn_codec_group downlink_neighbour_group;
extern const csn_codec_group packet_system_information_group;
extern const csn_codec_group rr_uplink_group;
extern const csn_codec_group rr_measurement_group;
// The downlink messages beyond the catalogue.
extern const csn_codec_group downlink_added_group;

}  // namespace ksv::csn
