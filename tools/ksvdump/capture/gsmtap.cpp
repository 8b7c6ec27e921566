/*
 * Splits a captured GSMTAP datagram into header fields and payload, and turns channel and type
 * numbers into text. parse_gsmtap fills the caller's gsmtap_frame, whose payload points into the
 * input buffer, so that buffer must outlive the frame. Its fields are good for use only after it
 * returns true. channel_name suits parsed Um frames; type_name needs just the type octet.
 */
#include "tools/ksvdump/capture/gsmtap.h"

#include <cstdio>

namespace ksvdump::capture {

bool parse_gsmtap(const uint8_t* data, size_t size, gsmtap_frame& frame, std::string& why) {
    // The fixed part of the header is 16 octets, so this check covers the reads up to data[14]
    // below.
    if (size < 16) {
        why = "GSMTAP header cut short (" + std::to_string(size) + " octets)";
        return false;
    }
    frame.version = data[0];
    if (frame.version != 2) {
        why = "GSMTAP version " + std::to_string(frame.version) + " (only version 2 is read)";
        return false;
    }
    // The length counts 32-bit words: 4 gives 16 octets, 5 gives 20. Below 16 the payload would
    // overlap the fixed fields; above size, payload_size would wrap.
    const size_t header = size_t(data[1]) * 4;
    if (header < 16 || header > size) {
        why = "GSMTAP header length " + std::to_string(header) + " does not fit the " + std::to_string(size) +
              "-octet frame";
        return false;
    }
    frame.type = data[2];
    frame.timeslot = data[3];
    // Big-endian, with two flags above the channel number: 0x4014 is uplink on ARFCN 20. The PCS
    // flag is masked off and not kept.
    const uint16_t arfcn = uint16_t(data[4] << 8 | data[5]);
    frame.uplink = (arfcn & gsmtap_arfcn_uplink) != 0;
    frame.arfcn = uint16_t(arfcn & ~(gsmtap_arfcn_uplink | gsmtap_arfcn_pcs));
    frame.signal_dbm = int8_t(data[6]);
    frame.frame_number = uint32_t(data[8]) << 24 | uint32_t(data[9]) << 16 | uint32_t(data[10]) << 8 | data[11];
    frame.sub_type = data[12];
    frame.sub_slot = data[14];
    frame.payload = data + header;
    frame.payload_size = size - header;
    return true;
}

std::string channel_name(const gsmtap_frame& frame) {
    const char* base = nullptr;
    switch (frame.channel()) {
        case um_channel::bcch: base = "BCCH"; break;
        case um_channel::ccch: base = "CCCH"; break;
        case um_channel::rach: base = "RACH"; break;
        case um_channel::agch: base = "AGCH"; break;
        case um_channel::pch: base = "PCH"; break;
        case um_channel::sdcch: base = "SDCCH"; break;
        case um_channel::sdcch4: base = "SDCCH/4"; break;
        case um_channel::sdcch8: base = "SDCCH/8"; break;
        case um_channel::facch_f: base = "FACCH/F"; break;
        case um_channel::facch_h: base = "FACCH/H"; break;
        case um_channel::pacch: base = "PACCH"; break;
        case um_channel::cbch52: base = "CBCH/52"; break;
        case um_channel::pdtch: base = "PDTCH"; break;
        case um_channel::ptcch: base = "PTCCH"; break;
        case um_channel::cbch51: base = "CBCH/51"; break;
        case um_channel::unknown: break;
    }
    // Sub-types past 0x0f match no case and land here too. The text shows the whole octet, ACCH
    // bit included.
    if (base == nullptr) {
        char s[32];
        std::snprintf(s, sizeof s, "Um sub-type 0x%02x", frame.sub_type);
        return s;
    }
    if (!frame.acch()) return base;
    // The ACCH bit on a traffic channel names its SACCH; FACCH frames are
    // the fast channel itself.
    std::string name = base;
    // 0x89 is FACCH/F with the ACCH bit: the name becomes TCH/F and the result SACCH/TCH/F. 0x88
    // gives SACCH/SDCCH/8.
    if (name.rfind("FACCH", 0) == 0) name = "TCH" + name.substr(5);
    return "SACCH/" + name;
}

std::string type_name(uint8_t type) {
    const char* known = nullptr;
    switch (type) {
        case 0x01: known = "Um"; break;
        case 0x02: known = "Abis"; break;
        case 0x03: known = "Um burst"; break;
        case 0x04: known = "SIM"; break;
        case 0x08: known = "UMTS RRC"; break;
        case 0x0d: known = "LTE RRC"; break;
        case 0x0e: known = "LTE MAC"; break;
    }
    char s[48];
    if (known != nullptr)
        std::snprintf(s, sizeof s, "GSMTAP type 0x%02x (%s)", type, known);
    else
        std::snprintf(s, sizeof s, "GSMTAP type 0x%02x", type);
    return s;
}

}  // namespace ksvdump::capture
