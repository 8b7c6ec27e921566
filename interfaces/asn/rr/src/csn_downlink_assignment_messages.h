// RLC/MAC downlink assignment and control messages: the result layouts the
// hosts share. Written from the CSN.1 of TS 44.060 Rel-13 (13.6.0). Where a
// later release's additions find no room in the result the hosts allocate,
// they are kept as the bits received (choice word 2 with a bit string), so
// that nothing is lost and the block encodes back as it came.
#pragma once

#include <cstddef>
#include <cstdint>

#include "interfaces/asn/rr/src/csn_assignment_elements.h"

namespace ksv::csn {

// { null | 0 bit ** = < no string > | 1 < additions > } whose additions are
// kept as bits: the choice word, then the bit string of either branch.
struct kept_additions {
    // Numbers the three alternatives in their order: 0 null, 1 the branch that opens with a 0 bit,
    // 2 the additions. Read it before the union: both members are bit strings in the same storage,
    // so only this word tells which was received, and on 0 neither means anything.
    uint32_t word;
    union {
        csn_bit_string earlier_release;
        csn_bit_string additions;
    } u;
};

// --- Packet PRACH Parameters (36) ---------------------------------------------
struct packet_prach_parameters {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    prach_control_parameters prach_control;
};

// --- Packet Paging Request (34) -----------------------------------------------
struct page_mobile_identity {
    // The length field of the message and the element count of the array are separate members. The
    // 16-bit count belongs to the pointer after it, the same count and pointer pair that carries
    // the pages of a paging request.
    uint8_t length_of_mobile_identity_contents;
    uint16_t mobile_identity_octets;
    uint8_t* mobile_identity;
};

// On kind 0 the word does not say which of the two 32-bit names applies. That follows from the
// page around it: inside a TBF page it is the P-TMSI, inside an RR connection page the TMSI.
struct page_identity {
    uint32_t kind;  // 0 P-TMSI (TBF) or TMSI (RR connection), 1 Mobile Identity
    union {
        uint32_t ptmsi;
        uint32_t tmsi;
        page_mobile_identity identity;
    } u;
};

// The channel needed has no presence word because it comes with the page, while the priority has
// one, so a received priority of 0 stays distinct from none.
struct page_for_rr_connection {
    page_identity identity;
    uint8_t channel_needed;
    uint32_t emlpp_priority_present;
    uint8_t emlpp_priority;
};

// Reading a page takes two choices, the outer kind first. A page for an RR connection by mobile
// identity has kind 1 here and kind 1 again in rr_connection.identity, and the octets are then
// behind the pointer in that inner identity.
struct repeated_page_info {
    uint32_t kind;  // 0 TBF establishment, 1 RR connection establishment
    union {
        page_identity tbf;
        page_for_rr_connection rr_connection;
    } u;
};

// The part after the optional NLN, which the message may end before.
struct paging_request_pages {
    // Counts the elements behind the pointer. The pages are an array outside this struct, so the
    // size of the result stays the same however many mobiles are paged.
    uint16_t page_count;
    repeated_page_info* pages;
    kept_additions release_5;
};

// Two kinds of absence are kept apart. The words for the persistence level and the NLN record a
// bit that was received, while pages_present records whether the message went on at all. Encoding
// needs that difference to end the block where it ended before.
struct packet_paging_request {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t persistence_level_present;
    uint8_t persistence_level[4];
    uint32_t nln_ppch_present;
    uint8_t nln_ppch;
    uint32_t pages_present;  // flag word: bits were left for the pages
    paging_request_pages pages;
};

// --- Packet Power Control/Timing Advance (5) ------------------------------------
struct power_control_and_timing_advance {
    // Both elements are stored one after the other, so each has its own place and no word is
    // needed to choose between them.
    global_packet_timing_advance timing_advance;
    power_control_parameters power_control;
};

// The same two elements share storage here. The sizes checked at the end of the file show it: 92
// octets for both together, but 72 for the choice, which is the larger element of 68 plus the 4 of
// the word.
struct power_control_or_timing_advance {
    uint32_t which;  // 0 Global Packet Timing Advance, 1 Power Control Parameters
    union {
        global_packet_timing_advance timing_advance;
        power_control_parameters power_control;
    } u;
};

struct packet_power_control_timing_advance {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    // The numbers hold for this message alone. TQI is 1 here but 2 in the uplink assignment, where
    // TLLI takes 1, so code that reads an address must not be shared between messages on the
    // number alone.
    uint32_t addressing;  // 0 Global TFI, 1 TQI, 2 Packet Request Reference
    union {
        global_tfi tfi;
        uint16_t tqi;
        packet_request_reference request_reference;
    } address;
    uint32_t global_power_control_present;
    global_power_control_parameters global_power_control;
    // Two words must be read for the second form: this one picks the union member, and with 1 the
    // member's own word then tells which of the two elements it holds.
    uint32_t parameters;  // 0 both, 1 one of them
    union {
        power_control_and_timing_advance both;
        power_control_or_timing_advance one;
    } u;
    kept_additions release_99;
};

// --- Packet Uplink Ack/Nack (9) ---------------------------------------------------
struct dtr_information {
    uint8_t ci_dtr;
    uint8_t tn_pdch_pair_dtr;
    uint8_t dtr_blks;
};

// The presence word needs 4-octet alignment, so the 3 octets of dtr are followed by one of padding
// and the struct takes 8.
struct uplink_ack_nack_rel_10 {
    uint32_t dtr_present;
    dtr_information dtr;
};

// Each release's additions nest inside those of the release before. The Release 10 part can
// therefore be reached only when the R99 word, the Release 5 word and release_10 have each
// selected their additions; at the first that has not, the later members have no meaning.
struct uplink_ack_nack_rel_5 {
    uint32_t contention_resolution_identifier_extension_present;
    uint8_t contention_resolution_identifier_extension;
    uint32_t rb_id_present;
    uint8_t rb_id;
    uint32_t release_10;
    union {
        csn_bit_string earlier_release;
        uplink_ack_nack_rel_10 additions;
    } u;
};

struct uplink_ack_nack_r99 {
    uint32_t packet_extended_timing_advance_present;
    uint8_t packet_extended_timing_advance;
    uint8_t tbf_est;
    uint32_t release_5;
    union {
        csn_bit_string earlier_release;
        uplink_ack_nack_rel_5 additions;
    } u;
};

// Each optional element is a 32-bit presence word followed by its value. Test the word and not the
// value, since 0 is a legal value for fields such as the TLLI or the extension length.
struct uplink_ack_nack_gprs {
    uint8_t channel_coding_command;
    ack_nack_description ack_nack;
    uint32_t contention_resolution_tlli_present;
    uint32_t contention_resolution_tlli;
    uint32_t timing_advance_present;
    packet_timing_advance timing_advance;
    uint32_t power_control_present;
    power_control_parameters power_control;
    uint32_t extension_bits_present;
    uint8_t extension_length;
    uint32_t release_99;
    union {
        csn_bit_string earlier_release;
        uplink_ack_nack_r99 additions;
    } u;
};

// Not interchangeable with dtr_information: without ci_dtr in front, tn_pdch_pair_dtr is at offset
// 0 here and at offset 1 there.
struct dtr_blocks {
    uint8_t tn_pdch_pair_dtr;
    uint8_t dtr_blks;
};

// The coding octet at 0 is followed by three octets of padding, the presence word is at 4 and dtr
// at 8. Two more octets of padding bring the size to 12.
struct egprs_uplink_ack_nack_rel_12 {
    uint8_t pdan_coding;
    uint32_t dtr_present;
    dtr_blocks dtr;
};

struct egprs_uplink_ack_nack_rel_5 {
    uint32_t contention_resolution_identifier_extension_present;
    uint8_t contention_resolution_identifier_extension;
    uint32_t rb_id_present;
    uint8_t rb_id;
    uint32_t release_12;
    union {
        csn_bit_string earlier_release;
        egprs_uplink_ack_nack_rel_12 additions;
    } u;
};

// Exists as a struct of its own so that one flag word in the parent can cover the whole tail, from
// the Release 5 choice on.
struct egprs_uplink_ack_nack_rest {
    uint32_t release_5;
    union {
        csn_bit_string earlier_release;
        egprs_uplink_ack_nack_rel_5 additions;
    } u;
};

// tbf_est and the extended timing advance are plain members here, but in the GPRS branch they
// belong to the R99 additions. Code that wants either must look at the escape of the message first
// and then follow a different path for each branch.
struct uplink_ack_nack_egprs {
    uint8_t egprs_channel_coding_command;
    uint8_t resegment;
    uint8_t pre_emptive_transmission;
    uint8_t prr_retransmission_request;
    uint8_t arac_retransmission_request;
    uint32_t contention_resolution_tlli_present;
    uint32_t contention_resolution_tlli;
    uint8_t tbf_est;
    uint32_t timing_advance_present;
    packet_timing_advance timing_advance;
    uint32_t packet_extended_timing_advance_present;
    uint8_t packet_extended_timing_advance;
    uint32_t power_control_present;
    power_control_parameters power_control;
    uint32_t extension_bits_present;
    uint8_t extension_length;
    egprs_ack_nack ack_nack;
    uint32_t rest_present;  // flag word: the description may fill the message
    egprs_uplink_ack_nack_rest rest;
};

// The uplink TFI comes before the escape and so holds for both branches. Everything after it
// depends on the branch, even the channel coding command, which has another name and meaning in
// each.
struct packet_uplink_ack_nack {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t uplink_tfi;
    uint32_t escape;  // 0 GPRS, 1 EGPRS
    union {
        uplink_ack_nack_gprs gprs;
        uplink_ack_nack_egprs egprs;
    } u;
};

// --- Packet Uplink Assignment (10) ---------------------------------------------------
struct uplink_assignment_rel_6 {
    uint32_t pfi_present;
    uint8_t pfi;
    uint32_t rlc_mode_present;
    uint8_t rlc_mode;
    // The Release 12 additions are a single field, so the union holds that octet directly instead
    // of a struct. When the word selects the additions, read primary_tsc_set.
    uint32_t release_12;
    union {
        csn_bit_string earlier_release;
        uint8_t primary_tsc_set;
    } u;
};

struct uplink_assignment_rel_5 {
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
    uint32_t rb_id_present;
    uint8_t rb_id;
    uint32_t release_6;
    union {
        csn_bit_string earlier_release;
        uplink_assignment_rel_6 additions;
    } u;
};

// Leads on to the Release 5 and Release 6 parts. The extended timing advance can be absent while
// release_5 still selects additions, so test the two words independently.
struct uplink_assignment_r99 {
    uint32_t packet_extended_timing_advance_present;
    uint8_t packet_extended_timing_advance;
    uint32_t release_5;
    union {
        csn_bit_string earlier_release;
        uplink_assignment_rel_5 additions;
    } u;
};

struct uplink_assignment_gprs {
    uint8_t channel_coding_command;
    uint8_t tlli_block_channel_coding;
    packet_timing_advance timing_advance;
    uint32_t frequency_parameters_present;
    frequency_parameters frequency;
    // An extension has no union member. With 2 neither dynamic nor single_block was filled, so a
    // reader that treats every value but 0 as a single block would take stale storage for an
    // allocation.
    uint32_t allocation;  // 0 dynamic, 1 single block, 2 extension
    union {
        dynamic_allocation dynamic;
        single_block_allocation single_block;
    } a;
    uint32_t release_99;
    union {
        csn_bit_string earlier_release;
        uplink_assignment_r99 additions;
    } u;
};

// Recursive: any combination of access technologies.
struct access_technologies_request {
    // The first request is stored inside the assignment and later ones are reached through next.
    // For three technologies that is one inline node and two linked ones, and the chain ends at
    // the node whose next_present is 0.
    uint8_t access_technology_type;
    uint32_t next_present;
    access_technologies_request* next;
};

// Release 6 stays as bits here, although the GPRS branch has members for it. The PFI and RLC mode
// of an EGPRS uplink assignment therefore have no field of their own in the result.
struct uplink_assignment_egprs_rel_5 {
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
    uint32_t rb_id_present;
    uint8_t rb_id;
    kept_additions release_6;
};

// The order of the members is the order of the EGPRS contents, with the access technologies and
// window size ahead of the timing advance. The GPRS branch shares only some of the element types,
// at other offsets.
struct uplink_assignment_egprs {
    uint32_t contention_resolution_tlli_present;
    uint32_t contention_resolution_tlli;
    uint32_t compact_reduced_ma_present;
    compact_reduced_ma compact_ma;
    uint8_t egprs_channel_coding_command;
    uint8_t resegment;
    uint8_t egprs_window_size;
    uint32_t access_technologies_request_present;
    access_technologies_request access_technologies;
    uint8_t arac_retransmission_request;
    uint8_t tlli_block_channel_coding;
    uint32_t bep_period2_present;
    uint8_t bep_period2;
    packet_timing_advance timing_advance;
    uint32_t packet_extended_timing_advance_present;
    uint8_t packet_extended_timing_advance;
    uint32_t frequency_parameters_present;
    frequency_parameters frequency;
    // The value 1 means a multi block allocation here but a single block in the GPRS branch, so
    // the word can be read only after both escapes are known. As there, 2 leaves the union unused.
    uint32_t allocation;  // 0 dynamic, 1 multi block, 2 extension
    union {
        dynamic_allocation dynamic;
        multi_block_allocation multi_block;
    } a;
    uint32_t release_5;
    union {
        csn_bit_string earlier_release;
        uplink_assignment_egprs_rel_5 additions;
    } u;
};

// The escape after the EGPRS bit: EGPRS, or the dual carrier and multi
// carrier contents kept as bits.
struct uplink_assignment_escape {
    // The second of two escapes. An EGPRS assignment has 1 in the message's own escape and 0 here;
    // a dual carrier one has 1 and 1, and its contents are left to the reader as a bit string.
    uint32_t escape;  // 0 EGPRS, 1 dual carrier, 2 downlink multi carrier
    union {
        uplink_assignment_egprs egprs;
        csn_bit_string dual_carrier;
        csn_bit_string multi_carrier;
    } u;
};

struct packet_uplink_assignment {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t persistence_level_present;
    uint8_t persistence_level[4];
    // Selects how the mobile is addressed, with four members in one union. They differ in width,
    // from the 16-bit TQI to the 32-bit TLLI, so reading the wrong one gives a plausible but false
    // identity.
    uint32_t addressing;  // 0 Global TFI, 1 TLLI, 2 TQI, 3 Packet Request Reference
    union {
        global_tfi tfi;
        uint32_t tlli;
        uint16_t tqi;
        packet_request_reference request_reference;
    } address;
    uint32_t escape;  // 0 GPRS, 1 the EGPRS escape
    union {
        uplink_assignment_gprs gprs;
        uplink_assignment_escape egprs;
    } u;
};

// --- Packet Downlink Assignment (2) -------------------------------------------------
struct egprs_window_and_link_quality {
    // Optional as a unit: the caller's egprs_window_size_present covers the window size and the
    // measurement mode together, while bep_period2 has a further word of its own inside.
    uint8_t egprs_window_size;
    uint8_t link_quality_measurement_mode;
    uint32_t bep_period2_present;
    uint8_t bep_period2;
};

// The last downlink release with members of its own. What follows it is held in release_9 as bits.
struct downlink_assignment_rel_7 {
    uint32_t npm_transfer_time_present;
    uint8_t npm_transfer_time;
    kept_additions release_9;
};

struct downlink_assignment_rel_6 {
    uint32_t pfi_present;
    uint8_t pfi;
    uint32_t release_7;
    union {
        csn_bit_string earlier_release;
        downlink_assignment_rel_7 additions;
    } u;
};

// The RB id is mandatory once the group is present, and the other three are optional one by one.
// Each optional octet pads out to its next word, which puts hfn_lsb at 24 and the size at 28.
struct downlink_assignment_rb {
    uint8_t rb_id;
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
    uint32_t uplink_control_timeslot_present;
    uint8_t uplink_control_timeslot;
    uint32_t hfn_lsb_present;
    uint8_t hfn_lsb;
};

struct downlink_assignment_rel_5 {
    uint32_t rb_id_present;
    downlink_assignment_rb rb;
    uint32_t release_6;
    union {
        csn_bit_string earlier_release;
        downlink_assignment_rel_6 additions;
    } u;
};

// Holds the EGPRS window size for the downlink, which has no branch of its own in the message. An
// EGPRS downlink assignment is therefore a GPRS one, escape 0, whose rest is present and whose
// release_99 selects these additions.
struct downlink_assignment_r99 {
    uint32_t egprs_window_size_present;
    egprs_window_and_link_quality egprs_window;
    uint32_t packet_extended_timing_advance_present;
    uint8_t packet_extended_timing_advance;
    uint32_t compact_reduced_ma_present;
    compact_reduced_ma compact_ma;
    uint32_t release_5;
    union {
        csn_bit_string earlier_release;
        downlink_assignment_rel_5 additions;
    } u;
};

// The part from the frequency parameters on, which the message may end
// before.
struct downlink_assignment_rest {
    // Valid only when the parent's rest_present is set. If the message ended earlier, this word
    // and those after it were not received, which is not the same as receiving them as absent.
    uint32_t frequency_parameters_present;
    frequency_parameters frequency;
    uint32_t downlink_tfi_assignment_present;
    uint8_t downlink_tfi_assignment;
    uint32_t power_control_present;
    power_control_parameters power_control;
    uint32_t tbf_starting_time_present;
    starting_frame_number tbf_starting_time;
    uint32_t release_99;
    union {
        csn_bit_string earlier_release;
        downlink_assignment_r99 additions;
    } u;
};

struct downlink_assignment_gprs {
    uint8_t mac_mode;
    uint8_t rlc_mode;
    uint8_t control_ack;
    uint8_t timeslot_allocation;
    packet_timing_advance timing_advance;
    uint32_t p0_present;
    p0_pr_mode p0;
    uint32_t rest_present;  // flag word
    downlink_assignment_rest rest;
};

// Both members are bit strings in the same storage, so the bits alone do not show which form they
// are; keep the word with them.
struct downlink_assignment_escape {
    uint32_t escape;  // 0 dual carrier, 1 downlink multi carrier
    union {
        csn_bit_string dual_carrier;
        csn_bit_string multi_carrier;
    } u;
};

struct packet_downlink_assignment {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t persistence_level_present;
    uint8_t persistence_level[4];
    uint32_t addressing;  // 0 Global TFI, 1 TLLI
    union {
        global_tfi tfi;
        uint32_t tlli;
    } address;
    // Unlike the uplink assignment, 1 here does not lead to EGPRS contents. It leads to the
    // carrier forms, where 0 is already the dual carrier.
    uint32_t escape;  // 0 GPRS, 1 the multi carrier escape
    union {
        downlink_assignment_gprs gprs;
        downlink_assignment_escape multi_carrier;
    } u;
};

// --- Packet Timeslot Reconfigure (7) ---------------------------------------------------
struct rb_ids {
    uint8_t rb_id_of_downlink_tbf;
    uint8_t rb_id_of_uplink_tbf;
};

// Used by both branches of the message. GPRS reaches it through release_99 and then release_5,
// EGPRS through release_5 directly, so a change to this layout moves members in both.
struct timeslot_reconfigure_rel_5 {
    uint32_t rb_ids_present;
    rb_ids rb;
    uint32_t uplink_control_timeslot_present;
    uint8_t uplink_control_timeslot;
    kept_additions release_6;
};

struct timeslot_reconfigure_r99 {
    uint32_t packet_extended_timing_advance_present;
    uint8_t packet_extended_timing_advance;
    uint32_t release_5;
    union {
        csn_bit_string earlier_release;
        timeslot_reconfigure_rel_5 additions;
    } u;
};

// The uplink and downlink TFIs are optional separately, so one message can change either direction
// or both. The dynamic allocation has neither a presence word nor an allocation choice before it:
// it is part of every such message.
struct timeslot_reconfigure_gprs {
    uint8_t channel_coding_command;
    global_packet_timing_advance timing_advance;
    uint8_t downlink_rlc_mode;
    uint8_t control_ack;
    uint32_t downlink_tfi_assignment_present;
    uint8_t downlink_tfi_assignment;
    uint32_t uplink_tfi_assignment_present;
    uint8_t uplink_tfi_assignment;
    uint8_t downlink_timeslot_allocation;
    uint32_t frequency_parameters_present;
    frequency_parameters frequency;
    reconfigure_dynamic_allocation dynamic;
    uint32_t release_99;
    union {
        csn_bit_string earlier_release;
        timeslot_reconfigure_r99 additions;
    } u;
};

// Window sizes are kept per direction, each with its own presence word. The extended timing
// advance stands in the main part, so there is no R99 level and the additions start at Release 5.
struct timeslot_reconfigure_egprs {
    uint32_t compact_reduced_ma_present;
    compact_reduced_ma compact_ma;
    uint8_t egprs_channel_coding_command;
    uint8_t resegment;
    uint32_t downlink_egprs_window_size_present;
    uint8_t downlink_egprs_window_size;
    uint32_t uplink_egprs_window_size_present;
    uint8_t uplink_egprs_window_size;
    uint8_t link_quality_measurement_mode;
    global_packet_timing_advance timing_advance;
    uint32_t packet_extended_timing_advance_present;
    uint8_t packet_extended_timing_advance;
    uint8_t downlink_rlc_mode;
    uint8_t control_ack;
    uint32_t downlink_tfi_assignment_present;
    uint8_t downlink_tfi_assignment;
    uint32_t uplink_tfi_assignment_present;
    uint8_t uplink_tfi_assignment;
    uint8_t downlink_timeslot_allocation;
    uint32_t frequency_parameters_present;
    frequency_parameters frequency;
    reconfigure_dynamic_allocation dynamic;
    uint32_t release_5;
    union {
        csn_bit_string earlier_release;
        timeslot_reconfigure_rel_5 additions;
    } u;
};

struct timeslot_reconfigure_escape {
    uint32_t escape;  // 0 EGPRS, 1 dual carrier, 2 downlink multi carrier
    union {
        timeslot_reconfigure_egprs egprs;
        csn_bit_string dual_carrier;
        csn_bit_string multi_carrier;
    } u;
};

// The TFI is the only form of address, so there is no addressing word and no union for it.
struct packet_timeslot_reconfigure {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    global_tfi tfi;  // after a fixed 0
    uint32_t escape;  // 0 GPRS, 1 the EGPRS escape
    union {
        timeslot_reconfigure_gprs gprs;
        timeslot_reconfigure_escape egprs;
    } u;
};

// The failure codes their decoders record, and the result sizes the hosts
// allocate.
enum downlink_assignment_failure_code : uint32_t {
    // These values do not overlap those of the other downlink control messages, so a recorded code
    // names one message. The enum is unscoped, and the suffix is what keeps its names apart from
    // the sizes below.
    packet_uplink_assignment_failure = 320,
    packet_downlink_assignment_failure = 317,
    packet_timeslot_reconfigure_failure = 292,
    packet_uplink_ack_nack_failure = 293,
    packet_power_control_timing_advance_failure = 311,
    packet_paging_request_failure = 314,
    packet_prach_parameters_failure = 310,
};

// Sizes with 4-octet pointers; a build with wider pointers gives larger structs wherever a list or
// bit string occurs. They cover the struct alone, not the arrays its pointers lead to. A member
// added to a layout must fit in its number here, or decoding would write past what the host
// allocated.
enum downlink_assignment_result_size : uint32_t {
    packet_uplink_assignment_size = 320,
    packet_downlink_assignment_size = 340,
    packet_timeslot_reconfigure_size = 328,
    packet_uplink_ack_nack_size = 260,
    packet_power_control_timing_advance_size = 156,
    packet_paging_request_size = 68,
    packet_prach_parameters_size = 40,
};

// Layouts without addresses; the others are checked with the ILP32 layouts.
static_assert(offsetof(packet_prach_parameters, prach_control) == 24 && sizeof(packet_prach_parameters) == 40);
// Three octets need no alignment, but with the presence word in front they round up from 7 to 8.
static_assert(sizeof(dtr_information) == 3 && sizeof(uplink_ack_nack_rel_10) == 8);
static_assert(offsetof(egprs_uplink_ack_nack_rel_12, dtr) == 8 && sizeof(egprs_uplink_ack_nack_rel_12) == 12);
// The difference between a struct and a union of the same two elements: 24 + 68 for both, 4 + 68
// for the choice.
static_assert(sizeof(power_control_and_timing_advance) == 92 && sizeof(power_control_or_timing_advance) == 72);
static_assert(offsetof(downlink_assignment_rb, hfn_lsb) == 24 && sizeof(downlink_assignment_rb) == 28);
static_assert(sizeof(egprs_window_and_link_quality) == 12);

}  // namespace ksv::csn
