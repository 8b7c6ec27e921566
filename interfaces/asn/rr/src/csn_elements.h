// Element types shared by the RLC/MAC control messages, and the common head
// of the downlink control messages (MAC header, message type, page mode).
#pragma once

#include <cstddef>
#include <cstdint>

#include "interfaces/asn/rr/src/csn_types.h"

namespace ksv::csn {

// --- MAC header of a downlink control block --------------------------------
struct mac_header_basic {
    uint8_t rrbp;
    uint8_t sp;
    uint8_t usf;
};

struct mac_header_optional_octet {
    uint8_t pr;
    uint8_t tfi;
    uint8_t d;
};

struct mac_header_extended {
    uint8_t rrbp;
    uint8_t sp;
    uint8_t usf;
    uint8_t rbsn;
    uint8_t rti;
    uint8_t fs;
    uint32_t ac;  // presence of the optional octet
    mac_header_optional_octet optional_octet;
};

// Payload type 00 and 01 (choices 0, 1): the basic header; 10 (choice 2):
// the header with the optional octets.
struct mac_header {
    uint32_t payload_type;
    union {
        mac_header_basic basic;
        mac_header_extended extended;
    } header;
};

inline constexpr csn_code mac_header_payload_codes[] = {{0b00, 2}, {0b01, 2}, {0b10, 2}};

template <class Op>
void describe(Op& op, mac_header_basic& s) {
    op.field("RRBP", s.rrbp, 2);
    op.field("S/P", s.sp, 1);
    op.field("USF", s.usf, 3);
}

template <class Op>
void describe(Op& op, mac_header_optional_octet& s) {
    op.field("PR", s.pr, 2);
    op.field("TFI", s.tfi, 5);
    op.field("D", s.d, 1);
}

template <class Op>
void describe(Op& op, mac_header_extended& s) {
    op.field("RRBP", s.rrbp, 2);
    op.field("S/P", s.sp, 1);
    op.field("USF", s.usf, 3);
    op.field("RBSN", s.rbsn, 1);
    op.field("RTI", s.rti, 5);
    op.field("FS", s.fs, 1);
    op.optional("AC", s.ac, [&] { op.structure("Optional Octet", s.optional_octet); });
}

template <class Op>
void describe(Op& op, mac_header& s) {
    op.choice("Payload Type", s.payload_type, mac_header_payload_codes, [&](uint32_t i) {
        if (i < 2) op.structure("Basic", s.header.basic);
        else op.structure("Extended", s.header.extended);
    });
}

// --- Global TFI ---------------------------------------------------------------
struct global_tfi {
    uint32_t direction;  // 0 uplink TFI, 1 downlink TFI
    union {
        uint8_t uplink_tfi;
        uint8_t downlink_tfi;
    } tfi;
};

inline constexpr csn_code global_tfi_codes[] = {{0, 1}, {1, 1}};

template <class Op>
void describe(Op& op, global_tfi& s) {
    op.choice("DIRECTION", s.direction, global_tfi_codes, [&](uint32_t i) {
        if (i == 0) op.field("UPLINK_TFI", s.tfi.uplink_tfi, 5);
        else op.field("DOWNLINK_TFI", s.tfi.downlink_tfi, 5);
    });
}

// --- Packet Request Reference -------------------------------------------------
struct packet_request_reference {
    uint16_t random_access_information;
    uint16_t frame_number;
};

template <class Op>
void describe(Op& op, packet_request_reference& s) {
    op.field("RANDOM_ACCESS_INFORMATION", s.random_access_information, 11);
    op.field("FRAME_NUMBER", s.frame_number, 16);
}

// The head every downlink control message starts with: the MAC header, the
// 6-bit message type and the 2-bit page mode, at 0, 20 and 21.
template <class Op, class M>
void describe_downlink_head(Op& op, M& s) {
    op.structure("MAC header", s.mac);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.field("PAGE_MODE", s.page_mode, 2);
}

// The head of the radio resource messages of TS 44.018 with the long
// header: skip indicator, protocol discriminator and message type as
// received (the dispatchers chose the message by them; not checked here).
template <class Op, class M>
void describe_rr_head(Op& op, M& s) {
    op.field("Skip Indicator", s.skip_indicator, 4);
    op.field("Protocol Discriminator", s.protocol_discriminator, 4);
    op.field("Message Type", s.message_type, 8);
}

// Layouts as the 32-bit hosts see them.
static_assert(sizeof(mac_header_basic) == 3);
static_assert(sizeof(mac_header_optional_octet) == 3);
static_assert(offsetof(mac_header_extended, ac) == 8 && offsetof(mac_header_extended, optional_octet) == 12);
static_assert(sizeof(mac_header_extended) == 16);
static_assert(offsetof(mac_header, header) == 4 && sizeof(mac_header) == 20);
static_assert(offsetof(global_tfi, tfi) == 4 && sizeof(global_tfi) == 8);
static_assert(offsetof(packet_request_reference, frame_number) == 2 && sizeof(packet_request_reference) == 4);

}  // namespace ksv::csn
