// RLC/MAC downlink control messages: the result layouts the hosts share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "interfaces/asn/rr/src/csn_elements.h"

namespace ksv::csn {

// Packet PDCH Release (message type 35). The fixed 1 before
// TIMESLOTS_AVAILABLE has no member.
struct packet_pdch_release {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t timeslots_available;
};

// Packet Queueing Notification (6). The fixed 111 has no member.
struct packet_queueing_notification {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    packet_request_reference request_reference;
    uint16_t tqi;
};

// Packet TBF Release (8).
struct packet_tbf_release {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    global_tfi tfi;
    uint8_t uplink_release;
    uint8_t downlink_release;
    uint8_t tbf_release_cause;
};

// Packet Access Reject (33).
struct reject_address {
    uint32_t kind;  // 0 Packet Request Reference, 1 Global TFI
    union {
        packet_request_reference request_reference;
        global_tfi tfi;
    } address;
};

struct wait_indication {
    uint8_t wait_indication;
    uint8_t wait_indication_size;
};

struct reject_struct {
    uint32_t id;  // 0 TLLI, 1 the inner choice
    union {
        uint32_t tlli;
        reject_address address;
    } reject_id;
    uint32_t wait_present;
    wait_indication wait;
};

struct iu_mode_reject {
    uint8_t g_rnti_extension;
    uint16_t rb_id_count;
    uint8_t* rb_ids;
};

// An A/Gb mode Reject struct is its list of PFIs.
using agb_mode_reject = csn_list<uint8_t>;

struct access_reject_release_5 {
    csn_list<iu_mode_reject> iu_mode_rejects;
    uint32_t release_6;  // { null | 0 bit ** | 1 < additions > }
    union {
        csn_bit_string earlier_release;
        csn_list<agb_mode_reject> agb_mode_rejects;
    } additions;
};

struct access_reject_rest {
    uint32_t rejects_present;  // flag word: bits were left for the list
    csn_list<reject_struct> additional_rejects;
    uint32_t additions_present;  // flag word: bits were left for the additions
    uint32_t release_5;          // { null | 0 bit ** | 1 < additions > }
    union {
        csn_bit_string earlier_release;
        access_reject_release_5 release_5;
    } additions;
};

struct packet_access_reject {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    reject_struct reject;
    access_reject_rest rest;
};

// Packet Polling Request (4).
struct polling_request_release_5 {
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
};

struct packet_polling_request {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t addressing;  // 0 Global TFI, 1 TLLI, 2 TQI
    union {
        global_tfi tfi;
        uint32_t tlli;
        uint16_t tqi;
    } address;
    uint8_t type_of_ack;
    uint32_t release_5;  // { null | 0 bit ** | 1 < additions > }
    union {
        csn_bit_string earlier_release;
        polling_request_release_5 release_5;
    } additions;
};

// Packet Downlink Dummy Control Block (37). PERSISTENCE_LEVEL * 4, each
// left-aligned in its octet.
struct packet_downlink_dummy_control_block {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t persistence_level_present;
    uint8_t persistence_level[4];
};

// The common head at 0, 20 and 21 in every message.
template <class M>
constexpr bool has_downlink_head =
    offsetof(M, mac) == 0 && offsetof(M, message_type) == 20 && offsetof(M, page_mode) == 21;

static_assert(has_downlink_head<packet_pdch_release>);
static_assert(offsetof(packet_pdch_release, timeslots_available) == 22 && sizeof(packet_pdch_release) == 24);

static_assert(has_downlink_head<packet_queueing_notification>);
static_assert(offsetof(packet_queueing_notification, request_reference) == 22);
static_assert(offsetof(packet_queueing_notification, tqi) == 26 && sizeof(packet_queueing_notification) == 28);

static_assert(has_downlink_head<packet_tbf_release>);
static_assert(offsetof(packet_tbf_release, tfi) == 24 && offsetof(packet_tbf_release, tfi) + 4 == 28);
static_assert(offsetof(packet_tbf_release, uplink_release) == 32);
static_assert(offsetof(packet_tbf_release, downlink_release) == 33);
static_assert(offsetof(packet_tbf_release, tbf_release_cause) == 34 && sizeof(packet_tbf_release) == 36);


static_assert(has_downlink_head<packet_polling_request>);
static_assert(offsetof(packet_polling_request, addressing) == 24 && offsetof(packet_polling_request, address) == 28);
static_assert(offsetof(packet_polling_request, type_of_ack) == 36 && offsetof(packet_polling_request, release_5) == 40);

static_assert(has_downlink_head<packet_downlink_dummy_control_block>);
static_assert(offsetof(packet_downlink_dummy_control_block, persistence_level_present) == 24);
static_assert(offsetof(packet_downlink_dummy_control_block, persistence_level) == 28);
static_assert(sizeof(packet_downlink_dummy_control_block) == 32);

// The failure codes their decoders record.
enum downlink_failure_code : uint32_t {
    packet_polling_request_failure = 312,
    packet_queueing_notification_failure = 309,
    packet_tbf_release_failure = 294,
    packet_access_reject_failure = 319,
    packet_pdch_release_failure = 313,
    packet_downlink_dummy_control_block_failure = 316,
};

}  // namespace ksv::csn
