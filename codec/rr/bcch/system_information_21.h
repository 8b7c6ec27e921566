// SYSTEM INFORMATION TYPE 21: the Extended Access Barring parameters of a
// cell, in the SI 21 Rest Octets (TS 44.018 10.5.2.37m) with the Release 11
// network sharing additions.
#pragma once

#include "codec/rr/elements/elements.h"

namespace ksv::rr {

// Reported when an SI 21 claims more than its block holds.
constexpr uint32_t system_information_21_type_code = 203;

// An EAB Authorization Mask with its EAB Subcategory.
struct eab_parameters {
    uint16_t authorization_mask;
    uint8_t subcategory;
};
static_assert(sizeof(eab_parameters) == 4 && offsetof(eab_parameters, subcategory) == 2);

template <class Op>
void describe(Op& op, eab_parameters& s) {
    op.field("EAB Authorization Mask", s.authorization_mask, 10);
    op.field("EAB Subcategory", s.subcategory, 2);
}

// The EAB parameters of one additional PLMN.
struct network_sharing_eab_plmn {
    uint32_t eab_present;  // 0: the previously listed ones apply
    eab_parameters eab;
    uint32_t domain_specific_present;
    uint32_t ps_eab_present;
    eab_parameters ps_eab;
};
static_assert(sizeof(network_sharing_eab_plmn) == 20 && offsetof(network_sharing_eab_plmn, domain_specific_present) == 8 &&
              offsetof(network_sharing_eab_plmn, ps_eab) == 16);

template <class Op>
void describe(Op& op, network_sharing_eab_plmn& s) {
    op.optional("Additional EAB", s.eab_present, [&](auto& o) { o.element(nullptr, s.eab); });
    op.optional("Domain-specific access control", s.domain_specific_present, [&](auto& o) {
        o.optional("PS EAB", s.ps_eab_present, [&](auto& p) { p.element(nullptr, s.ps_eab); });
    });
}

// <Network Sharing EAB Information struct>: the common PLMN's PS EAB and
// Nb_Additional_PLMNs + 1 PLMNs.
struct network_sharing_eab_information {
    uint32_t common_ps_eab_present;
    eab_parameters common_ps_eab;
    uint32_t plmn_count;  // Nb_Additional_PLMNs + 1
    uint32_t plmn_capacity;
    network_sharing_eab_plmn* plmn_items;
};
static_assert(sizeof(network_sharing_eab_information) == 16 + sizeof(void*) &&
              offsetof(network_sharing_eab_information, plmn_count) == 8 &&
              offsetof(network_sharing_eab_information, plmn_items) == 16);

template <class Op>
void describe(Op& op, network_sharing_eab_information& s) {
    op.optional("Common PLMN PS EAB", s.common_ps_eab_present, [&](auto& o) { o.element(nullptr, s.common_ps_eab); });
    op.counted_array("Additional PLMNs", s.plmn_count, s.plmn_capacity, s.plmn_items, 2, 4,
                     [](auto& o, network_sharing_eab_plmn& e) { o.element(nullptr, e); }, true);
}

struct si21_rest_octets {
    uint8_t change_mark;
    uint8_t index;
    uint8_t count;
    uint32_t eab_present;
    eab_parameters eab;
    uint32_t network_sharing_present;  // Additions in Release 11 (H)
    network_sharing_eab_information network_sharing;
};
static_assert(sizeof(si21_rest_octets) == 36 && offsetof(si21_rest_octets, eab_present) == 4 &&
              offsetof(si21_rest_octets, eab) == 8 && offsetof(si21_rest_octets, network_sharing_present) == 12 &&
              offsetof(si21_rest_octets, network_sharing) == 16);

template <class Op>
void describe(Op& op, si21_rest_octets& s) {
    op.field("SI 21_CHANGE_MARK", s.change_mark, 2);
    op.field("SI 21_INDEX", s.index, 3);
    op.field("SI 21_COUNT", s.count, 3);
    op.optional("EAB", s.eab_present, [&](auto& o) { o.element(nullptr, s.eab); });
    op.optional_lh("Network Sharing EAB Information", s.network_sharing_present,
                   [&](auto& o) { o.element(nullptr, s.network_sharing); });
}

struct system_information_21 {
    bcch_header header;
    si21_rest_octets rest_octets;
};
static_assert(sizeof(system_information_21) == 40 && offsetof(system_information_21, rest_octets) == 4);

template <class Op>
void describe(Op& op, system_information_21& s) {
    describe_bcch_header(op, s.header);
    op.element("SI 21 Rest Octets", s.rest_octets);
    op.length_check(system_information_21_type_code);
}

}  // namespace ksv::rr
