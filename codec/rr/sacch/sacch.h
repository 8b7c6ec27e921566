// The SACCH system information messages.
#pragma once

#include "codec/rr/elements/elements.h"

namespace ksv::rr {

// SYSTEM INFORMATION TYPE 5, 5bis and EXTENDED MEASUREMENT ORDER.
struct system_information_5 {
    bcch_header header;
    neighbour_cell_description neighbour_cells;
};
static_assert(sizeof(system_information_5) == 23);

template <class Op>
void describe(Op& op, system_information_5& s) {
    describe_bcch_header(op, s.header);
    op.element("Neighbour Cell Description", s.neighbour_cells);
}

// SYSTEM INFORMATION TYPE 5ter: the same size, its own split of the first octet.
struct system_information_5ter {
    bcch_header header;
    neighbour_cell_description_2 neighbour_cells;
};
static_assert(sizeof(system_information_5ter) == 23);

template <class Op>
void describe(Op& op, system_information_5ter& s) {
    describe_bcch_header(op, s.header);
    op.element("Neighbour Cell Description 2", s.neighbour_cells);
}

struct pch_nch_info {
    uint8_t paging_channel_restructuring;
    uint8_t nln_sacch;
    uint8_t call_priority;
    uint8_t nln_status_sacch;
};
// The Call priority comes behind a presence bit (TS 44.018 10.5.2.35a); the
// layout has no member for it, so an absent priority is held as 0 and a
// priority of 0 is sent as absent.
template <class Op>
void describe(Op& op, pch_nch_info& s) {
    op.field("Paging channel restructuring", s.paging_channel_restructuring, 1);
    op.field("NLN(SACCH)", s.nln_sacch, 2);
    op.optional_field_unflagged("Call priority", s.call_priority, 3);
    op.field("NLN status(SACCH)", s.nln_status_sacch, 1);
}

struct si6_rest_octets {
    uint32_t pch_nch_info_present;
    pch_nch_info pch_nch;
    uint32_t vbs_vgcs_options_present;
    uint8_t vbs_vgcs_options;
};
static_assert(sizeof(si6_rest_octets) == 16);

template <class Op>
void describe(Op& op, si6_rest_octets& s) {
    op.optional_lh("PCH and NCH info", s.pch_nch_info_present,
                   [&](auto& o) { o.element(nullptr, s.pch_nch); });
    op.optional_lh("VBS/VGCS options", s.vbs_vgcs_options_present,
                   [&](auto& o) { o.field("VBS/VGCS options", s.vbs_vgcs_options, 2); });
    op.rest_not_held();  // DTM support, band indicator and later
}

struct system_information_6 {
    bcch_header header;
    uint16_t cell_identity;
    location_area_identification lai;
    uint8_t cell_options;
    uint8_t ncc_permitted;
    si6_rest_octets rest_octets;
    uint8_t reserved[4];  // room the host's layout keeps
};
static_assert(sizeof(system_information_6) == 36);
static_assert(offsetof(system_information_6, rest_octets) == 16);

template <class Op>
void describe(Op& op, system_information_6& s) {
    describe_bcch_header(op, s.header);
    op.field("Cell Identity", s.cell_identity, 16);
    op.element("Location Area Identification", s.lai);
    op.field("Cell Options (SACCH)", s.cell_options, 8);
    op.field("NCC permitted", s.ncc_permitted, 8);
    op.element("SI 6 Rest Octets", s.rest_octets);
}

}  // namespace ksv::rr
