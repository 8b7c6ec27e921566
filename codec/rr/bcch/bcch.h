// The BCCH system information messages and their rest octets.
//
// Widths and codes follow TS 44.018 and TS 44.060 Rel-4. The layouts the
// host shares hold the rest octets up to the SI 3 GPRS Indicator, the SI 4
// LSA ID information, and for SI 13 the Rel-99 SGSNR with the Rel-4 GPRS
// Cell Options extension; later fields (SI 3's 3G early classmark sending
// restriction and SI2quater indicator, SI 4's CBQ3, SI 13's SI_STATUS_IND
// and beyond) are not decoded: the decoder tells its field trace where they
// lie (rest_not_held), and a re-encoded block has spare padding there
// unless they are handed back to the encoder (held_aside.h).
#pragma once

#include "codec/bits/shared_elements.h"
#include "codec/rr/elements/elements.h"

namespace ksv::rr {

// ------------------------------------------------------------ elements

struct rach_control_parameters {
    uint8_t max_retrans;
    uint8_t tx_integer;
    uint8_t cell_barred;
    uint8_t re;
    uint8_t access_classes_15_11;
    uint8_t ec;
    uint16_t access_classes_9_0;
};
static_assert(sizeof(rach_control_parameters) == 8 && offsetof(rach_control_parameters, access_classes_9_0) == 6);

template <class Op>
void describe(Op& op, rach_control_parameters& s) {
    op.field("Max retrans", s.max_retrans, 2);
    op.field("Tx-integer", s.tx_integer, 4);
    op.field("CELL_BAR_ACCESS", s.cell_barred, 1);
    op.field("RE", s.re, 1);
    op.field("Access classes 15 to 11", s.access_classes_15_11, 5);
    op.field("EC", s.ec, 1);
    op.field("Access classes 9 to 0", s.access_classes_9_0, 10);
}

struct cell_selection_parameters {
    uint8_t cell_reselect_hysteresis;
    uint8_t ms_txpwr_max_cch;
    uint8_t acs;
    uint8_t neci;
    uint8_t rxlev_access_min;
};
static_assert(sizeof(cell_selection_parameters) == 5);

template <class Op>
void describe(Op& op, cell_selection_parameters& s) {
    op.field("CELL-RESELECT-HYSTERESIS", s.cell_reselect_hysteresis, 3);
    op.field("MS-TXPWR-MAX-CCH", s.ms_txpwr_max_cch, 5);
    op.field("ACS", s.acs, 1);
    op.field("NECI", s.neci, 1);
    op.field("RXLEV-ACCESS-MIN", s.rxlev_access_min, 6);
}

// The first three bits of the second octet are a spare bit and CBQ3 (two
// bits) in the standard; the library keeps them as one field.
struct control_channel_description {
    uint8_t mscr;
    uint8_t att;
    uint8_t bs_ag_blks_res;
    uint8_t ccch_conf;
    uint8_t spare_cbq3;
    uint8_t spare;
    uint8_t bs_pa_mfrms;
    uint8_t t3212;
};
static_assert(sizeof(control_channel_description) == 8);

template <class Op>
void describe(Op& op, control_channel_description& s) {
    op.field("MSCR", s.mscr, 1);
    op.field("ATT", s.att, 1);
    op.field("BS-AG-BLKS-RES", s.bs_ag_blks_res, 3);
    op.field("CCCH-CONF", s.ccch_conf, 3);
    op.field("spare and CBQ3", s.spare_cbq3, 3);
    op.field("spare", s.spare, 2);
    op.field("BS-PA-MFRMS", s.bs_pa_mfrms, 3);
    op.field("T3212", s.t3212, 8);
}

struct cell_options_bcch {
    uint8_t spare;
    uint8_t pwrc;
    uint8_t dtx;
    uint8_t radio_link_timeout;
};
static_assert(sizeof(cell_options_bcch) == 4);

template <class Op>
void describe(Op& op, cell_options_bcch& s) {
    op.field("spare", s.spare, 1);
    op.field("PWRC", s.pwrc, 1);
    op.field("DTX", s.dtx, 2);
    op.field("RADIO-LINK-TIMEOUT", s.radio_link_timeout, 4);
}

struct selection_parameters {
    uint8_t cbq;
    uint8_t cell_reselect_offset;
    uint8_t temporary_offset;
    uint8_t penalty_time;
};
static_assert(sizeof(selection_parameters) == 4);

template <class Op>
void describe(Op& op, selection_parameters& s) {
    op.field("CBQ", s.cbq, 1);
    op.field("CELL_RESELECT_OFFSET", s.cell_reselect_offset, 6);
    op.field("TEMPORARY_OFFSET", s.temporary_offset, 3);
    op.field("PENALTY_TIME", s.penalty_time, 5);
}

struct gprs_indicator {
    uint8_t ra_colour;
    uint8_t si13_position;
};
static_assert(sizeof(gprs_indicator) == 2);

template <class Op>
void describe(Op& op, gprs_indicator& s) {
    op.field("RA COLOUR", s.ra_colour, 3);
    op.field("SI13 POSITION", s.si13_position, 1);
}

// SI 4 Rest Octets and SI 16/17 carry these; MCC and MNC as 12 bits each.
struct lsa_parameters {
    uint8_t prio_thr;
    uint8_t lsa_offset;
    uint32_t mcc_mnc_present;
    uint16_t mcc;
    uint16_t mnc;
};
static_assert(sizeof(lsa_parameters) == 12 && offsetof(lsa_parameters, mcc) == 8);

template <class Op>
void describe(Op& op, lsa_parameters& s) {
    op.field("PRIO_THR", s.prio_thr, 3);
    op.field("LSA_OFFSET", s.lsa_offset, 3);
    op.optional("MCC and MNC", s.mcc_mnc_present, [&](auto& o) {
        o.field("MCC", s.mcc, 12);
        o.field("MNC", s.mnc, 12);
    });
}

// LSA identity: 0 LSA_ID (24 bits) | 1 ShortLSA_ID (10 bits), as
// TS 44.018 codes them.
struct lsa_identity {
    uint32_t kind;
    union {
        uint32_t lsa_id;
        uint16_t short_lsa_id;
    } alt;
};
static_assert(sizeof(lsa_identity) == 8 && offsetof(lsa_identity, alt) == 4);

template <class Op>
void describe(Op& op, lsa_identity& s) {
    op.choice("LSA identity", s.kind, 1,
              alternative(0, 1, "LSA_ID", [&](auto& o) { o.field("LSA_ID", s.alt.lsa_id, 24); }),
              alternative(1, 1, "ShortLSA_ID", [&](auto& o) { o.field("ShortLSA_ID", s.alt.short_lsa_id, 10); }));
}

// SI 4 Rest Octets_S.
struct si4_rest_octets_s {
    uint32_t lsa_parameters_present;
    lsa_parameters lsa;
    uint32_t cell_identity_present;
    uint16_t cell_identity;
    uint32_t lsa_id_information_present;
    uint32_t lsa_id_count;
    uint32_t lsa_id_capacity;
    lsa_identity* lsa_id_items;
};
static_assert(sizeof(si4_rest_octets_s) == 40);
static_assert(offsetof(si4_rest_octets_s, cell_identity_present) == 16 &&
              offsetof(si4_rest_octets_s, lsa_id_information_present) == 24 &&
              offsetof(si4_rest_octets_s, lsa_id_items) == 36);

template <class Op>
void describe(Op& op, si4_rest_octets_s& s) {
    op.optional_lh("LSA Parameters", s.lsa_parameters_present, [&](auto& o) { o.element(nullptr, s.lsa); });
    op.optional_lh("Cell Identity", s.cell_identity_present,
                   [&](auto& o) { o.field("Cell Identity", s.cell_identity, 16); });
    // <LSA identity> { 0 | 1 <LSA identity> } ** : one or more.
    op.optional_lh("LSA ID information", s.lsa_id_information_present, [&](auto& o) {
        o.recursive_list("LSA identities", s.lsa_id_count, s.lsa_id_capacity, s.lsa_id_items, 20,
                      [](auto& p, lsa_identity& e) { p.element(nullptr, e); });
    });
}

// SI 4 Rest Octets, which SYSTEM INFORMATION TYPE 7 and 8 carry too.
struct si4_rest_octets {
    uint32_t selection_parameters_present;
    selection_parameters selection;
    uint32_t power_offset_present;
    uint8_t power_offset;
    uint32_t gprs_indicator_present;
    gprs_indicator gprs;
    uint32_t second_part;  // 0 (L) break indicator, 1 (H) SI 4 Rest Octets_S
    union {
        uint8_t break_indicator;
        si4_rest_octets_s s;
    } alt;
};
static_assert(sizeof(si4_rest_octets) == 68);
static_assert(offsetof(si4_rest_octets, power_offset_present) == 8 &&
              offsetof(si4_rest_octets, gprs_indicator_present) == 16 &&
              offsetof(si4_rest_octets, second_part) == 24 && offsetof(si4_rest_octets, alt) == 28);

template <class Op>
void describe(Op& op, si4_rest_octets& s) {
    op.optional_lh("Optional selection parameters", s.selection_parameters_present,
                   [&](auto& o) { o.element(nullptr, s.selection); });
    op.optional_lh("Power offset", s.power_offset_present,
                   [&](auto& o) { o.field("Power offset", s.power_offset, 2); });
    op.optional_lh("GPRS Indicator", s.gprs_indicator_present, [&](auto& o) { o.element(nullptr, s.gprs); });
    op.choice_lh(
        "SI 4 rest octets second part", s.second_part,
        // <Break Indicator> ::= L | H (TS 44.018 10.5.2.35).
        [&](auto& o) { o.lh_bit("Break indicator", s.alt.break_indicator); },
        [&](auto& o) { o.element("SI 4 Rest Octets_S", s.alt.s); });
    op.rest_not_held();  // CBQ3 and SI13alt Position of later releases
}

// ------------------------------------------------------------ messages

struct si1_rest_octets {
    uint32_t nch_position_present;
    uint8_t nch_position;
};
static_assert(sizeof(si1_rest_octets) == 8);

template <class Op>
void describe(Op& op, si1_rest_octets& s) {
    op.optional_lh("NCH position", s.nch_position_present,
                   [&](auto& o) { o.field("NCH position", s.nch_position, 5); });
    op.rest_not_held();  // the Band indicator and later
}

struct system_information_1 {
    bcch_header header;
    cell_channel_description cell_channels;
    rach_control_parameters rach;
    si1_rest_octets rest_octets;
};
static_assert(sizeof(system_information_1) == 40);
static_assert(offsetof(system_information_1, rach) == 22 && offsetof(system_information_1, rest_octets) == 32);

template <class Op>
void describe(Op& op, system_information_1& s) {
    describe_bcch_header(op, s.header);
    op.element("Cell Channel Description", s.cell_channels);
    op.element("RACH Control Parameters", s.rach);
    op.element("SI 1 Rest Octets", s.rest_octets);
}

struct system_information_2 {
    bcch_header header;
    neighbour_cell_description neighbour_cells;
    uint8_t ncc_permitted;
    rach_control_parameters rach;
};
static_assert(sizeof(system_information_2) == 32);
static_assert(offsetof(system_information_2, ncc_permitted) == 23 && offsetof(system_information_2, rach) == 24);

template <class Op>
void describe(Op& op, system_information_2& s) {
    describe_bcch_header(op, s.header);
    op.element("Neighbour Cell Description", s.neighbour_cells);
    op.field("NCC permitted", s.ncc_permitted, 8);
    op.element("RACH Control Parameters", s.rach);
}

struct system_information_2bis {
    bcch_header header;
    neighbour_cell_description neighbour_cells;
    rach_control_parameters rach;
    uint8_t rest_octets;
};
static_assert(sizeof(system_information_2bis) == 34);
static_assert(offsetof(system_information_2bis, rach) == 24 && offsetof(system_information_2bis, rest_octets) == 32);

template <class Op>
void describe(Op& op, system_information_2bis& s) {
    describe_bcch_header(op, s.header);
    op.element("Neighbour Cell Description", s.neighbour_cells);
    op.element("RACH Control Parameters", s.rach);
    op.field("SI 2bis Rest Octets", s.rest_octets, 8);
}

struct system_information_2ter {
    bcch_header header;
    neighbour_cell_description_2 neighbour_cells;
    uint32_t rest_octets;
};
static_assert(sizeof(system_information_2ter) == 28 && offsetof(system_information_2ter, rest_octets) == 24);

template <class Op>
void describe(Op& op, system_information_2ter& s) {
    describe_bcch_header(op, s.header);
    op.element("Neighbour Cell Description 2", s.neighbour_cells);
    op.field("SI 2ter Rest Octets", s.rest_octets, 32);
}

// SYSTEM INFORMATION TYPE 2quater and 19: the rest octets are kept as
// octets, not decoded further.
struct system_information_2quater {
    bcch_header header;
    uint8_t rest_octets[20];
};
static_assert(sizeof(system_information_2quater) == 24);

template <class Op>
void describe(Op& op, system_information_2quater& s) {
    describe_bcch_header(op, s.header);
    op.fields("Rest octets", s.rest_octets, 8);
}

struct si3_rest_octets {
    uint32_t selection_parameters_present;
    selection_parameters selection;
    uint32_t power_offset_present;
    uint8_t power_offset;
    uint8_t si2ter_indicator;
    uint8_t early_classmark_sending_control;
    uint32_t where_present;
    uint8_t where;
    uint32_t gprs_indicator_present;
    gprs_indicator gprs;
};
static_assert(sizeof(si3_rest_octets) == 32);
static_assert(offsetof(si3_rest_octets, si2ter_indicator) == 13 && offsetof(si3_rest_octets, where_present) == 16 &&
              offsetof(si3_rest_octets, gprs_indicator_present) == 24 && offsetof(si3_rest_octets, gprs) == 28);

template <class Op>
void describe(Op& op, si3_rest_octets& s) {
    op.optional_lh("Optional selection parameters", s.selection_parameters_present,
                   [&](auto& o) { o.element(nullptr, s.selection); });
    op.optional_lh("Power offset", s.power_offset_present,
                   [&](auto& o) { o.field("Power offset", s.power_offset, 2); });
    op.lh_bit("SI 2ter indicator", s.si2ter_indicator);
    op.lh_bit("Early classmark sending control", s.early_classmark_sending_control);
    op.optional_lh("Scheduling if and where", s.where_present, [&](auto& o) { o.field("WHERE", s.where, 3); });
    op.optional_lh("GPRS Indicator", s.gprs_indicator_present, [&](auto& o) { o.element(nullptr, s.gprs); });
    op.rest_not_held();  // 3G Early Classmark Sending Restriction and later
}

struct system_information_3 {
    bcch_header header;
    uint16_t cell_identity;
    location_area_identification lai;
    control_channel_description control_channels;
    cell_options_bcch cell_options;
    cell_selection_parameters cell_selection;
    rach_control_parameters rach;
    si3_rest_octets rest_octets;
};
static_assert(sizeof(system_information_3) == 72);
static_assert(offsetof(system_information_3, lai) == 6 && offsetof(system_information_3, control_channels) == 14 &&
              offsetof(system_information_3, cell_options) == 22 &&
              offsetof(system_information_3, cell_selection) == 26 && offsetof(system_information_3, rach) == 32 &&
              offsetof(system_information_3, rest_octets) == 40);

template <class Op>
void describe(Op& op, system_information_3& s) {
    describe_bcch_header(op, s.header);
    op.field("Cell Identity", s.cell_identity, 16);
    op.element("Location Area Identification", s.lai);
    op.element("Control Channel Description", s.control_channels);
    op.element("Cell Options (BCCH)", s.cell_options);
    op.element("Cell Selection Parameters", s.cell_selection);
    op.element("RACH Control Parameters", s.rach);
    op.element("SI 3 Rest Octets", s.rest_octets);
}

// The CBCH IEs are found by one scan each; the CBCH Mobile Allocation is
// kept as the 32 bits after its IEI.
struct system_information_4 {
    bcch_header header;
    location_area_identification lai;
    cell_selection_parameters cell_selection;
    rach_control_parameters rach;
    uint8_t cbch_channel_present;
    channel_description cbch_channel;
    uint8_t cbch_mobile_allocation_present;
    uint32_t cbch_mobile_allocation;
    si4_rest_octets rest_octets;
    uint8_t reserved[4];  // room the host's layout keeps
};
static_assert(sizeof(system_information_4) == 120);
static_assert(offsetof(system_information_4, rach) == 18 && offsetof(system_information_4, cbch_channel_present) == 26 &&
              offsetof(system_information_4, cbch_channel) == 28 &&
              offsetof(system_information_4, cbch_mobile_allocation_present) == 40 &&
              offsetof(system_information_4, cbch_mobile_allocation) == 44 &&
              offsetof(system_information_4, rest_octets) == 48);

template <class Op>
void describe(Op& op, system_information_4& s) {
    describe_bcch_header(op, s.header);
    op.element("Location Area Identification", s.lai);
    op.element("Cell Selection Parameters", s.cell_selection);
    op.element("RACH Control Parameters", s.rach);
    op.single_ie(ie_tv(0x64, 3, "CBCH channel description", s.cbch_channel_present,
                       [&](auto& o) { o.element(nullptr, s.cbch_channel); }));
    op.single_ie(ie_tv(0x72, 4, "CBCH mobile allocation", s.cbch_mobile_allocation_present,
                       [&](auto& o) { o.field(nullptr, s.cbch_mobile_allocation, 32); }));
    op.element("SI 4 Rest Octets", s.rest_octets);
}

// SYSTEM INFORMATION TYPE 7 and 8: the SI 4 Rest Octets only.
struct system_information_7 {
    bcch_header header;
    si4_rest_octets rest_octets;
};
static_assert(sizeof(system_information_7) == 72 && offsetof(system_information_7, rest_octets) == 4);

template <class Op>
void describe(Op& op, system_information_7& s) {
    describe_bcch_header(op, s.header);
    op.element("SI 4 Rest Octets", s.rest_octets);
}

// A Position of the SI 9 scheduling. Modulus 0 carries no relative position
// (TS 44.018 10.5.2.37a: "modulus: 0000" is followed by bcch_type alone);
// encoder and decoder both read it so. Other moduli carry modulus + 1 bits.
struct si9_position {
    uint8_t modulus;
    uint16_t relative_position;
    uint8_t bcch_type;
};
static_assert(sizeof(si9_position) == 6 && offsetof(si9_position, relative_position) == 2);

template <class Op>
void describe(Op& op, si9_position& s) {
    op.field("Modulus", s.modulus, 4);
    op.field_sized_nonzero("Relative position", s.relative_position, s.modulus);
    op.field("BCCH type", s.bcch_type, 1);
}

struct si9_positions {
    si9_position first;
    uint32_t second_present;
    si9_position second;
};
static_assert(sizeof(si9_positions) == 20 && offsetof(si9_positions, second) == 12);

template <class Op>
void describe(Op& op, si9_positions& s) {
    op.element("Position", s.first);
    op.optional("Second position", s.second_present, [&](auto& o) { o.element(nullptr, s.second); });
}

struct si9_scheduling_entry {
    uint32_t info_type_code;  // 0: 4 bits, 2 (10): 5 bits, 3 (11): 6 bits
    union {
        uint8_t info_type_4;
        uint8_t info_type_5;
        uint8_t info_type_6;
    } info_type;
    si9_positions positions;
};
static_assert(sizeof(si9_scheduling_entry) == 28 && offsetof(si9_scheduling_entry, positions) == 8);

template <class Op>
void describe(Op& op, si9_scheduling_entry& s) {
    op.choice("Info type", s.info_type_code, 2,
              alternative(0, 1, "Info_type_4", [&](auto& o) { o.field("Info_type_4", s.info_type.info_type_4, 4); }),
              alternative(2, 2, "Info_type_5", [&](auto& o) { o.field("Info_type_5", s.info_type.info_type_5, 5); }),
              alternative(3, 2, "Info_type_6", [&](auto& o) { o.field("Info_type_6", s.info_type.info_type_6, 6); }));
    op.element("Positions", s.positions);
}

// <Scheduling info> { 0 | 1 <Scheduling info> }: the first entry, then the
// further ones as a continuation list.
struct si9_scheduling {
    si9_scheduling_entry first;
    uint32_t further_count;
    uint32_t further_capacity;
    si9_scheduling_entry* further_items;
};
static_assert(sizeof(si9_scheduling) == 40);

template <class Op>
void describe(Op& op, si9_scheduling& s) {
    op.element("Scheduling info", s.first);
    op.continuation_list("Further scheduling info", s.further_count, s.further_capacity, s.further_items, 20,
                         [](auto& o, si9_scheduling_entry& e) { o.element(nullptr, e); });
}

struct system_information_9 {
    bcch_header header;
    rach_control_parameters rach;
    uint32_t scheduling_present;  // sent as 0 or 1 (L or H at an octet start)
    si9_scheduling scheduling;
};
static_assert(sizeof(system_information_9) == 56 && offsetof(system_information_9, scheduling_present) == 12 &&
              offsetof(system_information_9, scheduling) == 16);

template <class Op>
void describe(Op& op, system_information_9& s) {
    describe_bcch_header(op, s.header);
    op.element("RACH Control Parameters", s.rach);
    op.optional("Scheduling", s.scheduling_present, [&](auto& o) { o.element(nullptr, s.scheduling); });
}

// ----------------------------------------------------- SI 13 and GPRS

// GPRS Mobile Allocation (TS 44.060 12.10a). Each list is "<item> { 0 | 1
// <item> }" behind its presence bit, as the standard codes it. MA_LENGTH is
// the count field of MA_BITMAP (bits minus one), one bit per octet.
struct gprs_ma_bitmap {
    uint8_t count;
    uint8_t capacity;
    uint8_t* items;
};
struct gprs_ma_arfcn_indexes {
    uint32_t present;
    uint32_t count;
    uint32_t capacity;
    uint8_t* items;
};
struct gprs_mobile_allocation {
    uint8_t hsn;
    uint32_t rfl_number_list_present;
    uint32_t rfl_count;
    uint32_t rfl_capacity;
    uint8_t* rfl_items;
    uint32_t kind;  // 0 MA_BITMAP, 1 ARFCN index list
    union {
        gprs_ma_bitmap bitmap;
        gprs_ma_arfcn_indexes arfcn_indexes;
    } alt;
};
static_assert(sizeof(gprs_ma_bitmap) == 8 && sizeof(gprs_ma_arfcn_indexes) == 16);
static_assert(sizeof(gprs_mobile_allocation) == 40 && offsetof(gprs_mobile_allocation, kind) == 20 &&
              offsetof(gprs_mobile_allocation, alt) == 24);

template <class Op>
void describe(Op& op, gprs_mobile_allocation& s) {
    op.field("HSN", s.hsn, 6);
    op.optional("RFL number list", s.rfl_number_list_present, [&](auto& o) {
        o.recursive_list("RFL_NUMBER", s.rfl_count, s.rfl_capacity, s.rfl_items, 10,
                      [](auto& p, uint8_t& n) { p.field(nullptr, n, 4); });
    });
    op.choice("MA", s.kind, 1,
              alternative(0, 1, "Bitmap", [&](auto& o) {
                  o.counted_string("MA_BITMAP", s.alt.bitmap.count, s.alt.bitmap.capacity, s.alt.bitmap.items, 6, 64,
                                   true, 1);
              }),
              alternative(1, 1, "ARFCN indexes", [&](auto& o) {
                  auto& l = s.alt.arfcn_indexes;
                  o.optional("ARFCN index list", l.present, [&](auto& p) {
                      p.recursive_list("ARFCN_INDEX", l.count, l.capacity, l.items, 10,
                                    [](auto& q, uint8_t& n) { q.field(nullptr, n, 6); });
                  });
              }));
}

// The extension information of the GPRS Cell Options, up to the Rel-4
// fields; a longer extension's further bits are passed over.
struct gprs_cell_options_extension {
    uint32_t egprs_present;
    uint8_t egprs_packet_channel_request;
    uint8_t bep_period;
    uint8_t pfc_feature_mode;
    uint8_t dtm_support;
    uint8_t bss_paging_coordination;
    uint8_t ccn_active;
    uint8_t nw_ext_utbf;
};
static_assert(sizeof(gprs_cell_options_extension) == 12);

template <class Op>
void describe(Op& op, gprs_cell_options_extension& s) {
    op.optional("EGPRS", s.egprs_present, [&](auto& o) {
        o.field("EGPRS_PACKET_CHANNEL_REQUEST", s.egprs_packet_channel_request, 1);
        o.field("BEP_PERIOD", s.bep_period, 4);
    });
    op.field("PFC_FEATURE_MODE", s.pfc_feature_mode, 1);
    op.field("DTM_SUPPORT", s.dtm_support, 1);
    op.field("BSS_PAGING_COORDINATION", s.bss_paging_coordination, 1);
    op.field("CCN_ACTIVE", s.ccn_active, 1);
    op.field("NW_EXT_UTBF", s.nw_ext_utbf, 1);
    op.rest_not_held();  // fields of later releases, up to the extension's length
}

// GPRS Cell Options (TS 44.060 12.24). The extension length counts the
// extension's bits minus one; an encoder sends exactly that many bits.
struct gprs_cell_options {
    uint8_t nmo;
    uint8_t t3168;
    uint8_t t3192;
    uint8_t drx_timer_max;
    uint8_t access_burst_type;
    uint8_t control_ack_type;
    uint8_t bs_cv_max;
    uint32_t pan_present;
    uint8_t pan_dec;
    uint8_t pan_inc;
    uint8_t pan_max;
    uint32_t extension_present;
    uint8_t extension_length;
    gprs_cell_options_extension extension;
};
static_assert(sizeof(gprs_cell_options) == 36 && offsetof(gprs_cell_options, pan_present) == 8 &&
              offsetof(gprs_cell_options, extension_present) == 16 &&
              offsetof(gprs_cell_options, extension_length) == 20 && offsetof(gprs_cell_options, extension) == 24);

template <class Op>
void describe(Op& op, gprs_cell_options& s) {
    op.field("NMO", s.nmo, 2);
    op.field("T3168", s.t3168, 3);
    op.field("T3192", s.t3192, 3);
    op.field("DRX_TIMER_MAX", s.drx_timer_max, 3);
    op.field("ACCESS_BURST_TYPE", s.access_burst_type, 1);
    op.field("CONTROL_ACK_TYPE", s.control_ack_type, 1);
    op.field("BS_CV_MAX", s.bs_cv_max, 4);
    op.optional("PAN", s.pan_present, [&](auto& o) {
        o.field("PAN_DEC", s.pan_dec, 3);
        o.field("PAN_INC", s.pan_inc, 3);
        o.field("PAN_MAX", s.pan_max, 3);
    });
    op.optional("Extension", s.extension_present, [&](auto& o) {
        o.bits_prefixed("Extension information", s.extension_length, 6,
                        [&](auto& p) { p.element(nullptr, s.extension); });
    });
}

using bits::gprs_power_control_parameters;

// PBCCH Description. Its codes 00 (BCCH carrier), 01 (ARFCN) and 1 (MAIO)
// would give ARFCN and MAIO the same tag value, so the first bit is the tag
// and the second an ARFCN presence flag: the bits on the air are the same.
struct pbcch_carrier {
    uint32_t arfcn_present;
    uint16_t arfcn;
};
struct pbcch_description {
    uint8_t pb;
    uint8_t tsc;
    uint8_t tn;
    uint32_t hopping;  // 0 a carrier without hopping, 1 MAIO
    union {
        pbcch_carrier carrier;
        uint8_t maio;
    } alt;
};
static_assert(sizeof(pbcch_description) == 16 && offsetof(pbcch_description, alt) == 8);

template <class Op>
void describe(Op& op, pbcch_description& s) {
    op.field("Pb", s.pb, 4);
    op.field("TSC", s.tsc, 3);
    op.field("TN", s.tn, 3);
    op.choice("Carrier", s.hopping, 1, alternative(0, 1, "BCCH carrier or ARFCN", [&](auto& o) {
                  o.optional("ARFCN", s.alt.carrier.arfcn_present,
                             [&](auto& p) { p.field("ARFCN", s.alt.carrier.arfcn, 10); });
              }),
              alternative(1, 1, "MAIO", [&](auto& o) { o.field("MAIO", s.alt.maio, 6); }));
}

struct si13_no_pbcch {
    uint8_t rac;
    uint8_t spgc_ccch_sup;
    uint8_t priority_access_thr;
    uint8_t network_control_order;
    gprs_cell_options cell_options;
    gprs_power_control_parameters power_control;
};
static_assert(sizeof(si13_no_pbcch) == 48 && offsetof(si13_no_pbcch, power_control) == 40);

struct si13_pbcch {
    uint8_t psi1_repeat_period;
    pbcch_description pbcch;
};
static_assert(sizeof(si13_pbcch) == 20);

struct si13_rest_octets {
    uint8_t bcch_change_mark;
    uint8_t si_change_field;
    uint32_t mobile_allocation_present;
    uint8_t si13_change_mark;
    gprs_mobile_allocation mobile_allocation;
    uint32_t pbcch_present;  // the choice bit: 0 no PBCCH, 1 PBCCH
    union {
        si13_no_pbcch no_pbcch;
        si13_pbcch pbcch;
    } alt;
    uint32_t release_99_present;
    uint8_t sgsnr;
};
static_assert(sizeof(si13_rest_octets) == 112);
static_assert(offsetof(si13_rest_octets, mobile_allocation) == 12 && offsetof(si13_rest_octets, pbcch_present) == 52 &&
              offsetof(si13_rest_octets, alt) == 56 && offsetof(si13_rest_octets, release_99_present) == 104);

template <class Op>
void describe(Op& op, si13_rest_octets& s) {
    op.field("BCCH_CHANGE_MARK", s.bcch_change_mark, 3);
    op.field("SI_CHANGE_FIELD", s.si_change_field, 4);
    op.optional("SI13_CHANGE_MARK and GPRS mobile allocation", s.mobile_allocation_present, [&](auto& o) {
        o.field("SI13_CHANGE_MARK", s.si13_change_mark, 2);
        o.element("GPRS Mobile Allocation", s.mobile_allocation);
    });
    op.choice("PBCCH", s.pbcch_present, 1,
              alternative(0, 1, "PBCCH not present", [&](auto& o) {
                  auto& a = s.alt.no_pbcch;
                  o.field("RAC", a.rac, 8);
                  o.field("SPGC_CCCH_SUP", a.spgc_ccch_sup, 1);
                  o.field("PRIORITY_ACCESS_THR", a.priority_access_thr, 3);
                  o.field("NETWORK_CONTROL_ORDER", a.network_control_order, 2);
                  o.element("GPRS Cell Options", a.cell_options);
                  o.element("GPRS Power Control Parameters", a.power_control);
              }),
              alternative(1, 1, "PBCCH present", [&](auto& o) {
                  auto& a = s.alt.pbcch;
                  o.field("PSI1_REPEAT_PERIOD", a.psi1_repeat_period, 4);
                  o.element("PBCCH Description", a.pbcch);
              }));
    op.optional_lh("Release 99 additions", s.release_99_present, [&](auto& o) { o.field("SGSNR", s.sgsnr, 1); });
    op.rest_not_held();  // SI_STATUS_IND (Rel-4) and later
}

struct system_information_13 {
    bcch_header header;
    uint32_t rest_octets_present;
    si13_rest_octets rest_octets;
};
static_assert(sizeof(system_information_13) == 120 && offsetof(system_information_13, rest_octets) == 8);

template <class Op>
void describe(Op& op, system_information_13& s) {
    describe_bcch_header(op, s.header);
    op.optional_lh("SI 13 Rest Octets", s.rest_octets_present, [&](auto& o) { o.element(nullptr, s.rest_octets); });
}

// ---------------------------------------------------- SI 16 to SI 20

// SYSTEM INFORMATION TYPE 16 and 17. The rest octets open with the H of
// { L | H <LSA Parameters> }; the layout has no flag for it, so the bit is
// sent as H and passed over when read (a cell sends these types only to
// carry the LSA parameters). The LSA ID information that TS 44.018 puts
// after them has no room in the layout and is not decoded.
struct system_information_16 {
    bcch_header header;
    lsa_parameters lsa;
};
static_assert(sizeof(system_information_16) == 16 && offsetof(system_information_16, lsa) == 4);

template <class Op>
void describe(Op& op, system_information_16& s) {
    describe_bcch_header(op, s.header);
    op.constant("LSA parameters present", 1, 1);  // H at the first bit of an octet
    op.element("LSA Parameters", s.lsa);
    op.rest_not_held();  // the LSA ID information
}

struct non_gsm_message {
    uint8_t protocol_discriminator;
    uint8_t length_field;
    uint8_t count;
    uint8_t capacity;
    uint8_t* items;
};
static_assert(sizeof(non_gsm_message) == 8);

template <class Op>
void describe(Op& op, non_gsm_message& s) {
    op.field("Non-GSM protocol discriminator", s.protocol_discriminator, 3);
    op.field("NR_OF_CONTAINER_OCTETS", s.length_field, 5);
    // The library reads the container as a string of its own octet count.
    op.counted_string("Container", s.count, s.capacity, s.items, 8, 31);
}

// SYSTEM INFORMATION TYPE 18 and 20: an octet length, then Non-GSM
// messages filling that many octets.
struct system_information_18 {
    bcch_header header;
    uint8_t count;
    uint8_t capacity;
    non_gsm_message* items;
};
static_assert(sizeof(system_information_18) == 12 && offsetof(system_information_18, items) == 8);

template <class Op>
void describe(Op& op, system_information_18& s) {
    describe_bcch_header(op, s.header);
    op.length_list("Non-GSM messages", s.count, s.capacity, s.items, 8, 31,
                   [](auto& o, non_gsm_message& m) { o.element(nullptr, m); });
}

}  // namespace ksv::rr
