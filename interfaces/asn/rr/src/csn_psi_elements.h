// Element types of the packet system information messages that other
// messages share: GPRS Cell Options with their extensions, PCCCH
// Organization Parameters, GPRS Power Control Parameters, Non GPRS Cell
// Options, Cell Identification, LSA parameters and the Non-GSM message
// records. Syntax of TS 44.060 Rel-13 (13.6.0), clause 12.
#pragma once

#include <cstddef>
#include <cstdint>

#include "codec/bits/shared_elements.h"
#include "interfaces/asn/rr/src/csn_types.h"

namespace ksv::csn {

// --- GPRS Cell Options (12.24) ---------------------------------------------
struct gprs_cell_options_pan {
    // Each of the three is a 3-bit code from 0 to 7, kept as coded in an octet of its own.
    uint8_t pan_dec;
    uint8_t pan_inc;
    uint8_t pan_max;
};

// Meaningful only while egprs_present in the extension is 1. It costs 5 coded bits, 1 and 4.
struct egprs_cell_support {
    uint8_t egprs_packet_channel_request;
    uint8_t bep_period;
};

// Tied to mbms_present in the same way; 2 coded bits.
struct mbms_cell_support {
    uint8_t dedicated_mode_mbms_notification_support;
    uint8_t mnci_support;
};

// The Extension Information. Each release's group is there only while the
// extension length leaves bits for it (the standard lets the information be
// truncated between releases); an absent group reads 0.
struct gprs_cell_options_extension {
    uint32_t information_present;  // flag word of the truncation point
    // Presence flags are full 32-bit words because the optional verb takes a uint32_t reference.
    // That also sets the alignment of the whole structure to 4.
    uint32_t egprs_present;
    egprs_cell_support egprs;
    uint8_t pfc_feature_mode;
    uint8_t dtm_support;
    uint8_t bss_paging_coordination;
    uint8_t ccn_active;
    uint8_t nw_ext_utbf;
    uint8_t multiple_tbf_capability;
    uint8_t ext_utbf_nodata;
    uint8_t dtm_enhancements_capability;
    // The octet before it sits at offset 17, so two padding octets, 18 and 19, come before this
    // word.
    uint32_t mbms_present;
    mbms_cell_support mbms;
    uint8_t reduced_latency_access;
    uint8_t nmo_i_alternate;
};

struct gprs_cell_options {
    uint8_t nmo;
    uint8_t t3168;
    uint8_t t3192;
    uint8_t drx_timer_max;
    uint8_t access_burst_type;
    uint8_t control_ack_type;
    uint8_t bs_cv_max;
    uint32_t pan_present;
    gprs_cell_options_pan pan;
    uint32_t extension_present;
    // Kept as the 6-bit coded number, which is one less than the number of bits in the extension.
    uint8_t extension_length;
    gprs_cell_options_extension extension;
};

template <class Op>
void describe(Op& op, gprs_cell_options_pan& s) {
    op.field("PAN_DEC", s.pan_dec, 3);
    op.field("PAN_INC", s.pan_inc, 3);
    op.field("PAN_MAX", s.pan_max, 3);
}

template <class Op>
void describe(Op& op, egprs_cell_support& s) {
    op.field("EGPRS_PACKET_CHANNEL_REQUEST", s.egprs_packet_channel_request, 1);
    op.field("BEP_PERIOD", s.bep_period, 4);
}

template <class Op>
void describe(Op& op, mbms_cell_support& s) {
    op.field("DEDICATED_MODE_MBMS_NOTIFICATION_SUPPORT", s.dedicated_mode_mbms_notification_support, 1);
    op.field("MNCI_SUPPORT", s.mnci_support, 1);
}

template <class Op>
void describe(Op& op, gprs_cell_options_extension& s) {
    // With both optional parts present, the groups end after 9, 11, 17, 18 and 19 bits, so a full
    // extension has a coded length of 18. Without EGPRS and MBMS it takes 12 bits and is coded as
    // 11.
    op.truncation(s.information_present, [&] {
        op.optional("EGPRS_PRESENT", s.egprs_present, [&] { op.structure("EGPRS", s.egprs); });
        op.field("PFC_FEATURE_MODE", s.pfc_feature_mode, 1);
        op.field("DTM_SUPPORT", s.dtm_support, 1);
        op.field("BSS_PAGING_COORDINATION", s.bss_paging_coordination, 1);
        // The group boundaries are the points where the information may stop. Moving a member
        // across one changes which lengths include it, and changing the order shifts the bits of
        // everything behind it.
        op.if_room([&] {
            op.field("CCN_ACTIVE", s.ccn_active, 1);
            op.field("NW_EXT_UTBF", s.nw_ext_utbf, 1);
        });
        op.if_room([&] {
            op.field("MULTIPLE_TBF_CAPABILITY", s.multiple_tbf_capability, 1);
            op.field("EXT_UTBF_NODATA", s.ext_utbf_nodata, 1);
            op.field("DTM_ENHANCEMENTS_CAPABILITY", s.dtm_enhancements_capability, 1);
            op.optional("MBMS_PRESENT", s.mbms_present, [&] { op.structure("MBMS", s.mbms); });
        });
        op.if_room([&] { op.field("REDUCED_LATENCY_ACCESS", s.reduced_latency_access, 1); });
        op.if_room([&] { op.field("NMO_I_ALTERNATE", s.nmo_i_alternate, 1); });
        // Bits past the last known group have no member to hold them, so the printer shows nothing
        // for them.
        op.spare_rest();
    });
}

template <class Op>
void describe(Op& op, gprs_cell_options& s) {
    // The seven members up to BS_CV_MAX take 17 bits. With both presence bits 0 the element is 19
    // bits long, and Pan adds 9.
    op.field("NMO", s.nmo, 2);
    op.field("T3168", s.t3168, 3);
    op.field("T3192", s.t3192, 3);
    op.field("DRX_TIMER_MAX", s.drx_timer_max, 3);
    op.field("ACCESS_BURST_TYPE", s.access_burst_type, 1);
    op.field("CONTROL_ACK_TYPE", s.control_ack_type, 1);
    op.field("BS_CV_MAX", s.bs_cv_max, 4);
    op.optional("PAN_PRESENT", s.pan_present, [&] { op.structure("Pan", s.pan); });
    op.optional("EXTENSION_PRESENT", s.extension_present, [&] {
        // The lower-case name is the key for named values and the upper-case one is what gets
        // printed. The length describes the contents, so it has to agree with the members that are
        // actually written.
        op.sub_window("extension_length", "EXTENSION_LENGTH", s.extension_length, 6, csn_window_unit::bits_plus_one,
                      [&] { op.structure("Extension", s.extension); });
    });
}

// --- PCCCH Organization Parameters (12.25) ---------------------------------
struct pccch_organization_parameters {
    // One octet per member in memory, but only 11 bits when coded: 1, 2, 4 and 4.
    uint8_t bs_pcc_rel;
    uint8_t bs_pbcch_blks;
    uint8_t bs_pag_blks_res;
    uint8_t bs_prach_blks;
};

template <class Op>
void describe(Op& op, pccch_organization_parameters& s) {
    op.field("BS_PCC_REL", s.bs_pcc_rel, 1);
    op.field("BS_PBCCH_BLKS", s.bs_pbcch_blks, 2);
    op.field("BS_PAG_BLKS_RES", s.bs_pag_blks_res, 4);
    op.field("BS_PRACH_BLKS", s.bs_prach_blks, 4);
}

// --- GPRS Power Control Parameters (12.9a): shared with the radio
// resource family.
using bits::gprs_power_control_parameters;

// --- Non GPRS Cell Options (12.27) -----------------------------------------
struct non_gprs_cell_options_extension {
    uint8_t ecsc;
    uint8_t three_g_ecsr;
};

struct non_gprs_cell_options {
    uint8_t att;
    // The word needs alignment, so three padding octets follow att and the flag starts at offset
    // 4.
    uint32_t t3212_present;
    uint8_t t3212;
    uint8_t neci;
    uint8_t pwrc;
    uint8_t dtx;
    uint8_t radio_link_timeout;
    uint8_t bs_ag_blks_res;
    uint8_t ccch_conf;
    uint8_t bs_pa_mfrms;
    uint8_t max_retrans;
    uint8_t tx_integer;
    uint8_t ec;
    uint8_t ms_txpwr_max_ccch;
    // The octets from t3212 to ms_txpwr_max_ccch fill offsets 8 to 19, so this word follows
    // without padding.
    uint32_t extension_present;
    uint8_t extension_length;
    non_gprs_cell_options_extension extension;
};

template <class Op>
void describe(Op& op, non_gprs_cell_options_extension& s) {
    // Both bits are described with no if_room between them, unlike the GPRS extension, so the pair
    // takes 2 bits, a coded length of 1.
    op.field("ECSC", s.ecsc, 1);
    op.field("THREE_G_ECSR", s.three_g_ecsr, 1);
    op.spare_rest();
}

template <class Op>
void describe(Op& op, non_gprs_cell_options& s) {
    // The shortest form is 32 bits: 30 for the members that are always there and 2 presence bits.
    // T3212 adds 8.
    op.field("ATT", s.att, 1);
    // The separate flag keeps an absent T3212 distinct from one that is present with the value 0.
    op.optional("T3212_PRESENT", s.t3212_present, [&] { op.field("T3212", s.t3212, 8); });
    op.field("NECI", s.neci, 1);
    op.field("PWRC", s.pwrc, 1);
    op.field("DTX", s.dtx, 2);
    op.field("RADIO_LINK_TIMEOUT", s.radio_link_timeout, 4);
    op.field("BS_AG_BLKS_RES", s.bs_ag_blks_res, 3);
    op.field("CCCH_CONF", s.ccch_conf, 3);
    op.field("BS_PA_MFRMS", s.bs_pa_mfrms, 3);
    op.field("MAX_RETRANS", s.max_retrans, 2);
    op.field("TX_INTEGER", s.tx_integer, 4);
    op.field("EC", s.ec, 1);
    op.field("MS_TXPWR_MAX_CCCH", s.ms_txpwr_max_ccch, 5);
    op.optional("EXTENSION_PRESENT", s.extension_present, [&] {
        op.sub_window("extension_length", "EXTENSION_LENGTH", s.extension_length, 6, csn_window_unit::bits_plus_one,
                      [&] { op.structure("Extension", s.extension); });
    });
}

// --- Cell Identification (12.23) -------------------------------------------
// The Location Area Identification is kept as its 5 octets.
struct cell_identification {
    uint8_t location_area_identification[5];
    uint8_t rac;
    uint16_t cell_identity;
};

template <class Op>
void describe(Op& op, cell_identification& s) {
    // A width of 8 makes the printer's shift zero, so the five octets appear unchanged as a list
    // of five numbers.
    op.inline_bits("LOCATION_AREA_IDENTIFICATION", s.location_area_identification, 8);
    op.field("RAC", s.rac, 8);
    op.field("CELL_IDENTITY", s.cell_identity, 16);
}

// --- LSA Parameters (12.28) ------------------------------------------------
// One LSA identity: 0 the 24-bit LSA_ID, 1 the 10-bit ShortLSA_ID.
struct lsa_identity {
    // Says which union member is valid, so it must be set together with id; reading the other
    // member gives a meaningless number.
    uint32_t kind;
    union {
        uint32_t lsa_id;
        uint16_t short_lsa_id;
    } id;
};

// The row position is the value stored in kind. Swapping the rows would make a coded 0 select the
// short identity, so the order must match the test in the description below.
inline constexpr csn_code lsa_identity_codes[] = {{0, 1}, {1, 1}};

template <class Op>
void describe(Op& op, lsa_identity& s) {
    // i is the row index and the table has two rows, so the else branch stands for index 1. A
    // third row would need a branch and a union member of its own.
    op.choice("KIND", s.kind, lsa_identity_codes, [&](uint32_t i) {
        if (i == 0) op.field("LSA_ID", s.id.lsa_id, 24);
        else op.field("SHORT_LSA_ID", s.id.short_lsa_id, 10);
    });
}

// The LSA ID information struct: { 1 < identity > } ** 0.
using lsa_id_information = csn_list<lsa_identity>;

template <class Op>
void describe_lsa_id_information(Op& op, const char* name, lsa_id_information& s) {
    // Each identity costs a leading 1, its kind bit and its value, and a single 0 ends the list.
    // One long and one short identity take 26 + 12 + 1 = 39 bits. Being a function with a name
    // argument, it prints the list directly under the caller's name, without a group around it.
    op.list(name, s.count, s.items, [&](lsa_identity& id) { op.structure("LSA Identity", id); });
}

struct lsa_parameters {
    uint8_t nr_of_freq_or_cells;
    // The number of entries in the array below, kept apart from the 5-bit coded member. Each entry
    // is itself a list, so this does not count identities.
    uint16_t lsa_id_information_count;
    lsa_id_information* lsa_id_information_items;
};

template <class Op>
void describe(Op& op, lsa_parameters& s) {
    // It has to come before the list, whose count callback looks this value up by the lower-case
    // name. The 5 bits allow 0 to 31 lists, and a list may itself be empty, coded as a single 0.
    op.named_field("nr_of_freq_or_cells", "NR_OF_FREQ_OR_CELLS", s.nr_of_freq_or_cells, 5);
    op.counted_list(
        "LSA ID Information", s.lsa_id_information_count, s.lsa_id_information_items,
        [&] { return op.named("nr_of_freq_or_cells"); },
        [&](lsa_id_information& l) { describe_lsa_id_information(op, "LSA Identities", l); });
}

// --- Non-GSM message records (PSI 6 and PSI 7, 11.2.23a) -------------------
// A protocol discriminator, NR_OF_CONTAINER_OCTETS (never 0: a length of 0
// ends the records) and that many container octets.
struct non_gsm_message {
    uint8_t non_gsm_protocol_discriminator;
    uint8_t nr_of_container_octets;
    // Number of octets behind the container pointer. It should equal nr_of_container_octets, since
    // the coded number announces the list while the printer walks by this count.
    uint16_t container_count;
    uint8_t* container;
};

template <class Op>
void describe(Op& op, non_gsm_message& s) {
    // The two header members fill exactly one octet, 3 + 5 bits, so a record with 4 container
    // octets takes 5 octets. The 5-bit number limits a container to 31.
    op.field("NON_GSM_PROTOCOL_DISCRIMINATOR", s.non_gsm_protocol_discriminator, 3);
    op.named_field("nr_of_container_octets", "NR_OF_CONTAINER_OCTETS", s.nr_of_container_octets, 5);
    // The callback uses the name registered by the named_field above, so the two strings must stay
    // identical.
    op.counted_list(
        "Container", s.container_count, s.container, [&] { return op.named("nr_of_container_octets"); },
        [&](uint8_t& octet) { op.field("CONTAINER_OCTET", octet, 8); });
}

// Layouts that do not depend on the address width.
static_assert(sizeof(gprs_cell_options_pan) == 3);
static_assert(sizeof(egprs_cell_support) == 2 && sizeof(mbms_cell_support) == 2);
static_assert(offsetof(gprs_cell_options_extension, egprs_present) == 4);
static_assert(offsetof(gprs_cell_options_extension, egprs) == 8);
// The two egprs octets occupy 8 and 9, and the single-octet members follow without a gap.
static_assert(offsetof(gprs_cell_options_extension, pfc_feature_mode) == 10);
static_assert(offsetof(gprs_cell_options_extension, ccn_active) == 13);
static_assert(offsetof(gprs_cell_options_extension, dtm_enhancements_capability) == 17);
static_assert(offsetof(gprs_cell_options_extension, mbms_present) == 20);
static_assert(offsetof(gprs_cell_options_extension, mbms) == 24);
static_assert(offsetof(gprs_cell_options_extension, nmo_i_alternate) == 27);
static_assert(sizeof(gprs_cell_options_extension) == 28);
// bs_cv_max ends at offset 7, leaving one padding octet before the presence word.
static_assert(offsetof(gprs_cell_options, bs_cv_max) == 6 && offsetof(gprs_cell_options, pan_present) == 8);
static_assert(offsetof(gprs_cell_options, pan) == 12 && offsetof(gprs_cell_options, extension_present) == 16);
// The extension starts with a 32-bit word, so three padding octets follow the length. Its 28
// octets then bring the total to 52.
static_assert(offsetof(gprs_cell_options, extension_length) == 20 && offsetof(gprs_cell_options, extension) == 24);
static_assert(sizeof(gprs_cell_options) == 52);
static_assert(sizeof(pccch_organization_parameters) == 4);
static_assert(sizeof(gprs_power_control_parameters) == 5);
static_assert(offsetof(non_gprs_cell_options, t3212_present) == 4 && offsetof(non_gprs_cell_options, t3212) == 8);
static_assert(offsetof(non_gprs_cell_options, ms_txpwr_max_ccch) == 19);
static_assert(offsetof(non_gprs_cell_options, extension_present) == 20);
// This extension holds only octets, so it follows its length directly at 25. It ends at 27, and
// one octet of tail padding rounds the size to a multiple of 4.
static_assert(offsetof(non_gprs_cell_options, extension) == 25 && sizeof(non_gprs_cell_options) == 28);
static_assert(offsetof(cell_identification, rac) == 5 && offsetof(cell_identification, cell_identity) == 6);
static_assert(sizeof(cell_identification) == 8);
// The union is as wide as its 32-bit member whichever identity it holds. Structures with pointers,
// such as lsa_parameters, have no check here because their size follows the address width.
static_assert(offsetof(lsa_identity, id) == 4 && sizeof(lsa_identity) == 8);

}  // namespace ksv::csn
