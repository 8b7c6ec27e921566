// The DTM messages a network sends on the main DCCH (TS 44.018): DTM
// INFORMATION and DTM REJECT; and PACKET NOTIFICATION, by which it tells a
// mobile in dedicated mode of a packet paging.
#pragma once

#include "codec/rr/ccch/ccch.h"
#include "codec/rr/dcch/dcch.h"
#include "codec/rr/elements/elements.h"

namespace ksv::rr {

// Reported when a DTM message claims more than its PDU holds.
constexpr uint32_t dtm_information_type_code = 201;
constexpr uint32_t dtm_reject_type_code = 202;

// Routeing Area Identification (TS 24.008 10.5.5.15): the location area
// and the routeing area code.
struct routeing_area_identification {
    location_area_identification lai;
    uint8_t rac;
};
static_assert(sizeof(routeing_area_identification) == 10 && offsetof(routeing_area_identification, rac) == 8);

template <class Op>
void describe(Op& op, routeing_area_identification& s) {
    op.element(nullptr, s.lai);
    op.field("RAC", s.rac, 8);
}

// DTM Information Details value part (10.5.2.11a), up to the Release 6
// additions; the spare bits after them are passed over with the length
// (and written as 0).
struct dtm_information_details {
    uint8_t max_lapdm;
    uint8_t gprs_ms_txpwr_max_cch;
    uint16_t cell_identity;
    uint32_t release_6_present;
    uint32_t mbms_procedures_present;
    uint8_t dedicated_mode_mbms_notification_support;
    uint8_t mnci_support;
};
static_assert(sizeof(dtm_information_details) == 16 && offsetof(dtm_information_details, release_6_present) == 4 &&
              offsetof(dtm_information_details, mbms_procedures_present) == 8 &&
              offsetof(dtm_information_details, mnci_support) == 13);

template <class Op>
void describe(Op& op, dtm_information_details& s) {
    op.field("MAX_LAPDm", s.max_lapdm, 3);
    op.field("GPRS_MS_TXPWR_MAX_CCH", s.gprs_ms_txpwr_max_cch, 5);
    op.field("Cell identity", s.cell_identity, 16);
    op.optional_lh("Additions in Release 6", s.release_6_present, [&](auto& o) {
        o.optional("MBMS procedures", s.mbms_procedures_present, [&](auto& p) {
            p.field("DEDICATED_MODE_MBMS_NOTIFICATION_SUPPORT", s.dedicated_mode_mbms_notification_support, 1);
            p.field("MNCI_SUPPORT", s.mnci_support, 1);
        });
    });
}

// DTM INFORMATION: the routeing area and the cell's DTM details.
struct dtm_information {
    dcch_header header;
    routeing_area_identification rai;
    dtm_information_details details;
};
static_assert(sizeof(dtm_information) == 32 && offsetof(dtm_information, rai) == 4 &&
              offsetof(dtm_information, details) == 16);

template <class Op>
void describe(Op& op, dtm_information& s) {
    describe_dcch_header(op, s.header);
    op.element("Routeing Area Identification", s.rai);
    op.length_value_part("DTM Information Details", 8, [&](auto& o) { o.element(nullptr, s.details); });
    op.length_check(dtm_information_type_code);
}

// DTM REJECT: the wait indication (T3142, in seconds).
struct dtm_reject {
    dcch_header header;
    uint8_t wait_indication;
};
static_assert(sizeof(dtm_reject) == 4);

template <class Op>
void describe(Op& op, dtm_reject& s) {
    describe_dcch_header(op, s.header);
    op.field("Wait Indication", s.wait_indication, 8);
    op.length_check(dtm_reject_type_code);
}

// PACKET NOTIFICATION: the P-TMSI or the Mobile Identity the packet paging
// was for, as optional elements.
struct packet_notification {
    dcch_header header;
    uint8_t p_tmsi_present;
    uint8_t mobile_identity_present;
    uint32_t p_tmsi;
    paging_mobile_identity mobile_identity;
};
static_assert(sizeof(packet_notification) == 24 && offsetof(packet_notification, p_tmsi_present) == 3 &&
              offsetof(packet_notification, mobile_identity_present) == 4 && offsetof(packet_notification, p_tmsi) == 8 &&
              offsetof(packet_notification, mobile_identity) == 12);

template <class Op>
void describe(Op& op, packet_notification& s) {
    describe_dcch_header(op, s.header);
    op.ies(ie_tv(0x10, 4, "P-TMSI", s.p_tmsi_present, value_field(s.p_tmsi, 32)),
           ie_tlv(0x11, "Mobile Identity", s.mobile_identity_present, value_element(s.mobile_identity)));
}

}  // namespace ksv::rr
