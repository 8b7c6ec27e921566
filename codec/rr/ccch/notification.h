// NOTIFICATION/NCH (TS 44.018 9.1.21b): the voice group and broadcast
// calls of a cell, announced on the notification channel, with the NT/N
// Rest Octets (10.5.2.22c) up to the Release 7 additions.
#pragma once

#include "codec/rr/elements/elements.h"

namespace ksv::rr {

// Reported when a NOTIFICATION/NCH claims more than its block holds.
constexpr uint32_t notification_nch_type_code = 200;

// Descriptive group or broadcast call reference (TS 24.008 10.5.1.9), the
// 36 bits of the Group Call Reference field split as they are defined.
struct group_call_reference {
    uint32_t call_reference;  // binary code of the group or broadcast call reference, 27 bits
    uint8_t sf;               // VBS (0) or VGCS (1)
    uint8_t af;               // acknowledgement required
    uint8_t call_priority;
    uint8_t ciphering_information;
};
static_assert(sizeof(group_call_reference) == 8 && offsetof(group_call_reference, sf) == 4 &&
              offsetof(group_call_reference, ciphering_information) == 7);

template <class Op>
void describe(Op& op, group_call_reference& s) {
    op.field("Group call reference", s.call_reference, 27);
    op.field("SF", s.sf, 1);
    op.field("AF", s.af, 1);
    op.field("Call priority", s.call_priority, 3);
    op.field("Ciphering information", s.ciphering_information, 4);
}

// A Mobile Allocation with its length octet: room for the eight octets of
// 64 allocated channels; octets sent beyond them are passed over.
struct group_channel_mobile_allocation {
    uint8_t length;
    uint8_t octets[8];
};
static_assert(sizeof(group_channel_mobile_allocation) == 9);

template <class Op>
void describe(Op& op, group_channel_mobile_allocation& s) {
    op.field("length", s.length, 8);
    op.fields_sized("Mobile Allocation", s.octets, 8, s.length, 0);
}

// <Group Channel Description>: the channel, and for a hopping channel the
// Mobile Allocation or a Frequency Short List.
struct nch_group_channel_description {
    channel_description channel;
    uint32_t frequencies_present;
    uint32_t frequencies_form;  // 0 Mobile Allocation, 1 Frequency Short List
    union {
        group_channel_mobile_allocation mobile_allocation;
        uint8_t frequency_short_list[8];
    } alt;
};
static_assert(sizeof(nch_group_channel_description) == 32 && offsetof(nch_group_channel_description, frequencies_present) == 12 &&
              offsetof(nch_group_channel_description, frequencies_form) == 16 &&
              offsetof(nch_group_channel_description, alt) == 20);

template <class Op>
void describe(Op& op, nch_group_channel_description& s) {
    op.element("Channel Description", s.channel);
    op.optional("Frequencies", s.frequencies_present, [&](auto& o) {
        o.choice("Frequency list", s.frequencies_form, 1,
                 alternative(0, 1, "Mobile Allocation",
                             [&](auto& p) { p.element(nullptr, s.alt.mobile_allocation); }),
                 alternative(1, 1, "Frequency Short List",
                             [&](auto& p) { p.fields("Frequency Short List", s.alt.frequency_short_list, 8); }));
    });
}

// <Group Call information>: a call and, when given, its channel.
struct group_call_nch_information {
    group_call_reference reference;
    uint32_t channel_present;
    nch_group_channel_description channel;
};
static_assert(sizeof(group_call_nch_information) == 44 && offsetof(group_call_nch_information, channel) == 12);

template <class Op>
void describe(Op& op, group_call_nch_information& s) {
    op.element("Group Call Reference", s.reference);
    op.optional("Group Channel Description", s.channel_present,
                [&](auto& o) { o.element(nullptr, s.channel); });
}

// One segment of the VSTK_RAND information; the 36-bit VSTK_RAND as its
// high four bits and its low 32.
struct vstk_rand_information {
    uint8_t segment_id;
    uint32_t vstk_rand_present;
    uint8_t vstk_rand_high;
    uint32_t vstk_rand;
};
static_assert(sizeof(vstk_rand_information) == 16 && offsetof(vstk_rand_information, vstk_rand_present) == 4 &&
              offsetof(vstk_rand_information, vstk_rand_high) == 8 && offsetof(vstk_rand_information, vstk_rand) == 12);

template <class Op>
void describe(Op& op, vstk_rand_information& s) {
    op.field("Segment Id", s.segment_id, 1);
    op.optional("VSTK_RAND", s.vstk_rand_present, [&](auto& o) {
        o.field("VSTK_RAND high bits", s.vstk_rand_high, 4);
        o.field("VSTK_RAND", s.vstk_rand, 32);
    });
}

struct nt_n_rest_octets {
    uint32_t nln_present;
    uint8_t nln;
    uint32_t group_call_count;
    uint32_t group_call_capacity;
    group_call_nch_information* group_call_items;
    // Additions in Release 6 (H).
    uint32_t release_6_present;
    uint32_t cell_global_count_present;
    uint8_t cell_global_count;
    uint32_t reduced_gcr_count;
    uint32_t reduced_gcr_capacity;
    uint32_t* reduced_gcr_items;
    uint32_t vstk_rand_count;
    uint32_t vstk_rand_capacity;
    vstk_rand_information* vstk_rand_items;
    // Additions in Release 7 (H).
    uint32_t release_7_present;
    uint32_t emergency_count;
    uint32_t emergency_capacity;
    uint8_t* emergency_items;
    uint32_t priority_uplink_access_present;
    uint8_t priority_uplink_access;
    uint32_t amr_config_present;
    uint32_t fr_amr_config_present;
    uint8_t fr_amr_config;
    uint32_t hr_amr_config_present;
    uint8_t hr_amr_config;
    uint32_t sms_privacy_present;
    uint8_t sms_data_confidentiality_ind;
    uint8_t sms_guaranteed_privacy_ind;
};
static_assert(sizeof(nt_n_rest_octets) == 108);
static_assert(offsetof(nt_n_rest_octets, group_call_count) == 8 && offsetof(nt_n_rest_octets, group_call_items) == 16 &&
              offsetof(nt_n_rest_octets, release_6_present) == 20 &&
              offsetof(nt_n_rest_octets, reduced_gcr_items) == 40 && offsetof(nt_n_rest_octets, vstk_rand_items) == 52 &&
              offsetof(nt_n_rest_octets, release_7_present) == 56 && offsetof(nt_n_rest_octets, emergency_items) == 68 &&
              offsetof(nt_n_rest_octets, amr_config_present) == 80 &&
              offsetof(nt_n_rest_octets, sms_privacy_present) == 100 &&
              offsetof(nt_n_rest_octets, sms_guaranteed_privacy_ind) == 105);

template <class Op>
void describe(Op& op, nt_n_rest_octets& s) {
    op.optional("NLN(NCH)", s.nln_present, [&](auto& o) { o.field("NLN(NCH)", s.nln, 2); });
    op.continuation_list("Group Call information", s.group_call_count, s.group_call_capacity, s.group_call_items, 4,
                         [](auto& o, group_call_nch_information& e) { o.element(nullptr, e); });
    op.optional_lh("Additions in Release 6", s.release_6_present, [&](auto& o) {
        o.optional("CELL_GLOBAL_COUNT", s.cell_global_count_present,
                   [&](auto& p) { p.field("CELL_GLOBAL_COUNT", s.cell_global_count, 2); });
        o.continuation_list("Reduced GCR", s.reduced_gcr_count, s.reduced_gcr_capacity, s.reduced_gcr_items, 4,
                            [](auto& p, uint32_t& gcr) { p.field(nullptr, gcr, 28); });
        o.continuation_list("VSTK_RAND information", s.vstk_rand_count, s.vstk_rand_capacity, s.vstk_rand_items, 4,
                            [](auto& p, vstk_rand_information& e) { p.element(nullptr, e); });
    });
    op.optional_lh("Additions in Release 7", s.release_7_present, [&](auto& o) {
        o.continuation_list("Emergency information", s.emergency_count, s.emergency_capacity, s.emergency_items, 4,
                            [](auto& p, uint8_t& e) { p.field(nullptr, e, 1); });
        o.optional("Priority Uplink access", s.priority_uplink_access_present,
                   [&](auto& p) { p.field("Priority Uplink access", s.priority_uplink_access, 1); });
        o.optional("AMR Config", s.amr_config_present, [&](auto& p) {
            p.optional("FR AMR Config", s.fr_amr_config_present,
                       [&](auto& q) { q.field("FR AMR Config", s.fr_amr_config, 4); });
            p.optional("HR AMR Config", s.hr_amr_config_present,
                       [&](auto& q) { q.field("HR AMR Config", s.hr_amr_config, 4); });
        });
        o.optional("SMS privacy", s.sms_privacy_present, [&](auto& p) {
            p.field("SMS Data Confidentiality Ind", s.sms_data_confidentiality_ind, 1);
            p.field("SMS Guaranteed Privacy Ind", s.sms_guaranteed_privacy_ind, 1);
        });
    });
}

struct notification_nch {
    ccch_header header;
    nt_n_rest_octets rest_octets;
};
static_assert(sizeof(notification_nch) == 116 && offsetof(notification_nch, rest_octets) == 8);

template <class Op>
void describe(Op& op, notification_nch& s) {
    describe_ccch_header(op, s.header);
    op.element("NT/N Rest Octets", s.rest_octets);
    op.length_check(notification_nch_type_code);
}

}  // namespace ksv::rr
