// Packet System Information messages of the PBCCH and PACCH: the result
// layouts the hosts share. Syntax of TS 44.060 Rel-13 (13.6.0), 11.2.18 to
// 11.2.25c; PSI 4, which that release no longer defines, as the releases
// that carried it wrote it (11.2.22).
#pragma once

#include <cstddef>
#include <cstdint>

#include "interfaces/asn/rr/src/csn_downlink_messages.h"
#include "interfaces/asn/rr/src/csn_elements.h"
#include "interfaces/asn/rr/src/csn_psi_elements.h"

namespace ksv::csn {

// --- Packet System Information Type 4 (message type 53) --------------------
// One channel of the interference measurement list: 0 an ARFCN, 1 a mobile
// allocation (MA_NUMBER, MAIO); then its timeslots.
struct interference_channel_hopping {
    uint8_t ma_number;
    uint8_t maio;
};

struct interference_channel_group {
    uint32_t kind;
    union {
        uint16_t arfcn;
        interference_channel_hopping hopping;
    } channel;
    uint8_t timeslot_allocation;
};

// < Channel group struct > { 1 < Channel group struct > } ** 0: the first
// group in place, the list holds the rest.
struct packet_system_information_4 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi4_change_mark;
    uint8_t psi4_index;
    uint8_t psi4_count;
    interference_channel_group first_channel_group;
    uint16_t channel_group_count;
    interference_channel_group* channel_groups;
};

// --- Packet System Information Type 6 and 7 (48, 56) -----------------------
// Non-GSM message records repeated to the end of the message.
struct packet_system_information_6 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi6_change_mark;
    uint8_t psi6_index;
    uint8_t psi6_count;
    uint32_t content_present;           // flag word: the message did not end before its content
    uint32_t non_gsm_messages_present;  // flag word: bits were left for the records
    csn_list<non_gsm_message> non_gsm_messages;
};

// PSI 7 has the content of PSI 6 (11.2.23b).
using packet_system_information_7 = packet_system_information_6;

// --- Packet System Information Type 15 (62) --------------------------------
struct utran_frequency_list {
    uint16_t fdd_arfcn_count;
    uint16_t* fdd_arfcns;
    uint16_t tdd_arfcn_count;
    uint16_t* tdd_arfcns;
};

struct packet_system_information_15 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t utran_frequency_list_present;
    utran_frequency_list utran_frequencies;
};

// --- Packet System Information Type 16 (40) --------------------------------
// The GRA identities and the CN domains of an Iu mode cell.
struct gra_id_list {
    uint8_t number_of_gra_ids;
    uint16_t gra_id_count;
    uint16_t* gra_ids;
};

struct cn_domain {
    uint8_t cn_domain_identity;
    uint8_t cn_domain_specific_drx_cycle_length_coefficient;
};

struct packet_system_information_16 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi16_change_mark;
    uint8_t psi16_index;
    uint8_t psi16_count;
    gra_id_list gra_ids;
    uint8_t iu_mode_nmo_support;
    uint8_t cn_domain_list;
    uint16_t cn_domain_count;
    cn_domain* cn_domains;
    uint32_t three_g_lac_present;
    uint16_t three_g_lac;
    uint32_t three_g_rac_present;
    uint8_t three_g_rac;
    uint32_t gra_and_cell_update_timer_present;
    uint8_t gra_and_cell_update_timer;
};

// Layouts that do not depend on the address width (the others are checked
// with the family's 32-bit layouts).
static_assert(sizeof(interference_channel_hopping) == 2);
static_assert(offsetof(interference_channel_group, channel) == 4);
static_assert(offsetof(interference_channel_group, timeslot_allocation) == 6);
static_assert(sizeof(interference_channel_group) == 8);
static_assert(sizeof(cn_domain) == 2);

// The failure codes their decoders record.
enum packet_system_information_failure_code : uint32_t {
    packet_system_information_16_failure = 295,
    packet_system_information_15_failure = 296,
    packet_system_information_14_failure = 297,
    packet_system_information_13_failure = 298,
    packet_system_information_8_failure = 299,
    packet_system_information_7_failure = 300,
    packet_system_information_6_failure = 301,
    packet_system_information_4_failure = 302,
    packet_system_information_3_bis_failure = 305,
    packet_system_information_3_failure = 306,
    packet_system_information_1_failure = 307,
    packet_system_information_2_failure = 332,
};

}  // namespace ksv::csn
