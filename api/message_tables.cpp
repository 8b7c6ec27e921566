// Build-time proof that the message-type tables bind each type to a
// structure of the family the peer paths decode it with, and that every
// structure made only by msg_peer_unpack is reachable from a table.
#include "api/message_tables.h"

#include "ksvdll/local_results.h"

namespace ksv::api {
namespace {

using sf = structure_family;

constexpr bool all_of_family(std::span<const type_binding> table, structure_family family) {
    for (const auto& b : table) {
        if (!in_structure_table(b.structure_id) || structure_row(b.structure_id).family != family) return false;
    }
    return true;
}

constexpr structure_family family_of(uint16_t id) { return structure_row(id).family; }

// Each binding agrees with the message type the structure table gives the
// structure: the low six bits of its RR type, or its downlink RLC/MAC type.
constexpr bool types_agree(std::span<const type_binding> table, type_space space) {
    for (const auto& b : table) {
        const message_type t = structure_row(b.structure_id).type;
        if (t.space != space) return false;
        if ((space == type_space::rr ? rr_message_type(t.value) : t.value) != b.type) return false;
    }
    return true;
}

constexpr bool rr_bindings_agree() {
    for (const auto& binding : rr_bindings)
        if (!types_agree(binding.types, type_space::rr)) return false;
    return true;
}

constexpr bool types_ascending_within(std::span<const type_binding> table, uint32_t first, uint32_t last) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].type < first || table[i].type > last) return false;
        if (i > 0 && table[i - 1].type >= table[i].type) return false;
    }
    return true;
}

constexpr bool reachable_by_peer(uint16_t id) {
    if (id == measurement_information_id || id == enhanced_measurement_report_id) return true;
    for (const auto& binding : rr_bindings)
        for (const auto& b : binding.types)
            if (b.structure_id == id) return true;
    return false;
}

constexpr bool peer_only_structures_reachable() {
    for (const auto& e : structure_table)
        if (e.family == sf::csn_peer_only && !reachable_by_peer(e.id)) return false;
    return true;
}

static_assert(all_of_family(dcch_downlink_types, sf::gen));
static_assert(all_of_family(sacch_downlink_types, sf::gen));
static_assert(all_of_family(dcch_uplink_4600_types, sf::csn_peer_only));
static_assert(all_of_family(dcch_uplink_4603_types, sf::csn_peer_only));
static_assert(all_of_family(sacch_uplink_types, sf::csn_peer_only));
static_assert(all_of_family(rlcmac_downlink_types, sf::csn));
static_assert(family_of(structure_for_type(dcch_uplink_4598_types, 50)) == sf::gen &&
              family_of(structure_for_type(dcch_uplink_4598_types, 15)) == sf::gen);
static_assert(family_of(18098) == sf::csn_peer_only && family_of(18052) == sf::csn_peer_only &&
              family_of(18056) == sf::gen_in_csn_block);
static_assert(family_of(measurement_information_id) == sf::csn_peer_only &&
              family_of(enhanced_measurement_report_id) == sf::csn_peer_only);
static_assert(peer_only_structures_reachable());
static_assert(rr_bindings_agree());
static_assert(types_agree(rlcmac_downlink_types, type_space::rlcmac_downlink));
static_assert(types_ascending_within(rlcmac_downlink_types, 1, 62));
static_assert(types_ascending_within(dcch_downlink_types, 0, rr_type_mask));
static_assert(types_ascending_within(dcch_uplink_4598_types, 0, rr_type_mask));
constexpr size_t catalogue_bindings(std::span<const type_binding> table) {
    size_t n = 0;
    for (const auto& b : table) n += b.structure_id <= last_table_id;
    return n;
}
// The catalogue's downlink DCCH types stay as they are; the others are
// messages beyond it.
static_assert(catalogue_bindings(rlcmac_downlink_types) == 32 && catalogue_bindings(dcch_downlink_types) == 13);


// Uplink types: six bits, one structure each, and the catalogue's binding of
// types 0 to 7 as it stands.
constexpr bool uplink_types_unique() {
    for (size_t i = 0; i < structure_count; ++i) {
        const structure_entry& e = structure_at(i);
        if (e.type.space != type_space::rlcmac_uplink) continue;
        if (e.type.value > 63 || rlcmac_uplink_structure(e.type.value) != e.id) return false;
    }
    return true;
}
static_assert(uplink_types_unique());
static_assert(rlcmac_uplink_structure(0) == 18125 && rlcmac_uplink_structure(1) == 18124 &&
              rlcmac_uplink_structure(2) == 18107 && rlcmac_uplink_structure(3) == 18128 &&
              rlcmac_uplink_structure(4) == 18129 && rlcmac_uplink_structure(5) == 18102 &&
              rlcmac_uplink_structure(6) == 18131 && rlcmac_uplink_structure(7) == 18136);
static_assert(rlcmac_uplink_structure(64) == no_structure && rlcmac_uplink_structure(0x10000u) == no_structure);


// The 4115 tables: full 8-bit RR types up to 66 on gen structures; the
// RLC/MAC types on CSN.1 structures but for type 5.
constexpr bool rr_types_exact(std::span<const type_binding> table) {
    for (const auto& b : table) {
        const message_type t = structure_row(b.structure_id).type;
        if (family_of(b.structure_id) != sf::gen || t.space != type_space::rr || t.value != b.type) return false;
    }
    return true;
}
static_assert(rr_types_exact(local_rr_types));
static_assert(types_ascending_within(local_rr_types, 0, 66) && std::size(local_rr_types) == 26);
// The additions take types the catalogue's table leaves unbound, on gen
// structures beyond the catalogue that fit the local result's room.
constexpr bool added_rr_types_sound() {
    for (const auto& b : local_rr_added_types) {
        if (structure_for_type(local_rr_types, b.type) != no_structure) return false;
        if (b.structure_id < first_extended_id || structure_row(b.structure_id).size > KSV_LOCAL_MESSAGE_ROOM) return false;
    }
    return rr_types_exact(local_rr_added_types);
}
static_assert(added_rr_types_sound() && types_ascending_within(local_rr_added_types, 0, 255));
static_assert(types_ascending_within(local_rlcmac_types, 1, 61) && catalogue_bindings(local_rlcmac_types) == 24);
static_assert(structure_for_type(local_rlcmac_types, 5) == 18102 && family_of(18102) == sf::gen);
constexpr bool local_rlcmac_agree() {
    for (const auto& b : local_rlcmac_types) {
        if (b.type == 5) continue;
        if (family_of(b.structure_id) != sf::csn) return false;
        // Type 6 (Packet Queueing Notification) is decoded only here.
        if (b.type != 6 && structure_for_type(rlcmac_downlink_types, b.type) != b.structure_id) return false;
    }
    return true;
}
static_assert(local_rlcmac_agree());
static_assert(structure_for_type(local_block_list_types, 5) == 18134 &&
              structure_for_type(local_block_list_types, 6) == no_structure);

}  // namespace
}  // namespace ksv::api
