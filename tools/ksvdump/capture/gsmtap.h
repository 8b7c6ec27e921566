// GSMTAP, the header that the radio tools put in front of every frame they
// capture (version 2, sent over UDP port 4729), and the channels it names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ksvdump::capture {

inline constexpr uint16_t gsmtap_port = 4729;
inline constexpr uint8_t gsmtap_type_um = 0x01;  // a GSM Um (air interface) frame
// Named Abis, but what phone-diagnostic tools send the layer-3 messages of
// the dedicated channels as: the message alone, no LAPDm header.
inline constexpr uint8_t gsmtap_type_layer3 = 0x02;

// The logical channel of a Um frame: the sub-type without the ACCH bit.
enum class um_channel : uint8_t {
    unknown = 0x00,
    bcch = 0x01,
    ccch = 0x02,
    rach = 0x03,
    agch = 0x04,
    pch = 0x05,
    sdcch = 0x06,
    sdcch4 = 0x07,
    sdcch8 = 0x08,
    facch_f = 0x09,
    facch_h = 0x0a,
    pacch = 0x0b,
    cbch52 = 0x0c,
    pdtch = 0x0d,
    ptcch = 0x0e,
    cbch51 = 0x0f,
};
inline constexpr uint8_t gsmtap_acch_flag = 0x80;  // the slow associated channel of a dedicated one
inline constexpr uint16_t gsmtap_arfcn_uplink = 0x4000;
inline constexpr uint16_t gsmtap_arfcn_pcs = 0x8000;

struct gsmtap_frame {
    uint8_t version = 0;
    uint8_t type = 0;
    uint8_t sub_type = 0;  // as received, ACCH bit included
    uint8_t timeslot = 0;
    uint8_t sub_slot = 0;
    uint16_t arfcn = 0;  // without the flags
    bool uplink = false;
    int8_t signal_dbm = 0;
    uint32_t frame_number = 0;
    const uint8_t* payload = nullptr;
    size_t payload_size = 0;

    um_channel channel() const { return um_channel(sub_type & 0x7F); }
    bool acch() const { return (sub_type & gsmtap_acch_flag) != 0; }
};

// Reads the GSMTAP header at `data`; false, with `why` set, when the octets
// do not hold a version 2 header whose length fits inside them.
bool parse_gsmtap(const uint8_t* data, size_t size, gsmtap_frame& frame, std::string& why);

// "BCCH", "SACCH/SDCCH", "PACCH", ...; "Um sub-type 0x42" for unknown ones.
std::string channel_name(const gsmtap_frame& frame);
// "GSMTAP type 0x02 (Abis)" and the like, for frames that are not Um.
std::string type_name(uint8_t type);

}  // namespace ksvdump::capture
