/*
 * Peels a captured frame layer by layer until the UDP payload is left. udp_payload strips the link
 * header by link type, by_ethertype checks the protocol where the link header names one, ip
 * handles either IP version, and udp fills the result. Each step passes on a pointer and the
 * octets left after it, and the first one that fails sets why and ends the walk. Nothing is
 * copied: the payload points into the caller's frame.
 */
#include "tools/ksvdump/capture/packets.h"

#include <cstdio>

namespace ksvdump::capture {

namespace {

// Link types as libpcap numbers them.
constexpr int link_null = 0;
constexpr int link_ethernet = 1;
constexpr int link_raw = 101;
constexpr int link_loop = 108;
constexpr int link_linux_sll = 113;
constexpr int link_ipv4 = 228;
constexpr int link_ipv6 = 229;
constexpr int link_linux_sll2 = 276;
constexpr int link_raw_12 = 12;  // DLT_RAW on some systems

constexpr uint16_t ethertype_ipv4 = 0x0800;
constexpr uint16_t ethertype_ipv6 = 0x86DD;
constexpr uint16_t ethertype_vlan = 0x8100;
constexpr uint16_t ethertype_qinq = 0x88A8;
constexpr uint8_t protocol_udp = 17;

uint16_t be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }

bool udp(const uint8_t* p, size_t size, udp_datagram& out, std::string& why) {
    if (size < 8) {
        why = "UDP header cut short";
        return false;
    }
    out.source_port = be16(p);
    out.destination_port = be16(p + 2);
    size_t length = be16(p + 4);
    // With 100 octets at hand, a length of 30 gives a payload of 22, while 0 or 500 gives 92.
    if (length < 8) length = size;  // a length of 0 (jumbo) or a lie: take what the frame holds
    if (length > size) length = size;
    out.payload = p + 8;
    out.payload_size = length - 8;
    return true;
}

bool ip(const uint8_t* p, size_t size, udp_datagram& out, std::string& why) {
    if (size < 1) {
        why = "IP header cut short";
        return false;
    }
    const uint8_t version = p[0] >> 4;
    if (version == 4) {
        // The low nibble counts 32-bit words: 0x45 gives 20 octets, 0x46 gives 24 with options.
        // Requiring 20 also covers the fixed-offset reads below.
        const size_t header = size_t(p[0] & 0x0F) * 4;
        if (header < 20 || size < header) {
            why = "IPv4 header cut short";
            return false;
        }
        // The low 13 bits are the fragment offset. A later fragment has no UDP header, so its
        // first octets would be misread as ports. A first fragment has offset 0 and goes on, its
        // payload cut to what is there.
        if ((be16(p + 6) & 0x1FFF) != 0) {
            why = "IPv4 fragment";
            return false;
        }
        if (p[9] != protocol_udp) {
            why = "IP protocol " + std::to_string(p[9]);
            return false;
        }
        // Cuts off link-layer padding: a 60-octet Ethernet frame leaves 46 octets here, but a
        // total of 36 passes only 16 to udp. A total that cannot be right falls back to the
        // captured size.
        size_t total = be16(p + 2);
        if (total < header || total > size) total = size;
        return udp(p + header, total - header, out, why);
    }
    if (version == 6) {
        if (size < 40) {
            why = "IPv6 header cut short";
            return false;
        }
        // Extension headers are not walked: a datagram behind one is refused, with that header's
        // number in why.
        if (p[6] != protocol_udp) {
            why = "IPv6 next header " + std::to_string(p[6]);
            return false;
        }
        size_t payload = be16(p + 4);
        if (payload > size - 40) payload = size - 40;
        return udp(p + 40, payload, out, why);
    }
    why = "IP version " + std::to_string(version);
    return false;
}

bool by_ethertype(uint16_t type, const uint8_t* p, size_t size, udp_datagram& out, std::string& why) {
    if (type == ethertype_ipv4 || type == ethertype_ipv6) return ip(p, size, out, why);
    char s[32];
    std::snprintf(s, sizeof s, "ethertype 0x%04x", type);
    why = s;
    return false;
}

}  // namespace

bool udp_payload(int link_type, const uint8_t* frame, size_t size, udp_datagram& out, std::string& why) {
    switch (link_type) {
        case link_ethernet: {
            // The type field follows two 6-octet addresses. Each VLAN tag moves it 4 octets on, so
            // the IP header starts at 14, 18 or 22. After two tags a third is reported as an
            // unknown ethertype.
            size_t at = 12;
            for (int tags = 0;; ++tags) {
                if (size < at + 2) {
                    why = "Ethernet header cut short";
                    return false;
                }
                const uint16_t type = be16(frame + at);
                if ((type == ethertype_vlan || type == ethertype_qinq) && tags < 2) {
                    at += 4;
                    continue;
                }
                return by_ethertype(type, frame + at + 2, size - at - 2, out, why);
            }
        }
        case link_linux_sll:
            if (size < 16) {
                why = "Linux cooked header cut short";
                return false;
            }
            // The v1 cooked header ends with the protocol field; the v2 header below starts with
            // it.
            return by_ethertype(be16(frame + 14), frame + 16, size - 16, out, why);
        case link_linux_sll2:
            if (size < 20) {
                why = "Linux cooked v2 header cut short";
                return false;
            }
            return by_ethertype(be16(frame), frame + 20, size - 20, out, why);
        case link_null:
        case link_loop:
            if (size < 4) {
                why = "loopback header cut short";
                return false;
            }
            // The 4-octet address family is skipped unread, as ip() takes the version from the
            // packet itself.
            return ip(frame + 4, size - 4, out, why);
        case link_raw:
        case link_raw_12:
        case link_ipv4:
        case link_ipv6:
            return ip(frame, size, out, why);
    }
    why = "link type " + std::to_string(link_type);
    return false;
}

}  // namespace ksvdump::capture
