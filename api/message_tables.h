// Message types by peer message id: which structure each RR message type and
// each downlink RLC/MAC control message type stands for. The family, size
// and codec of each structure come from the structure table.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "api/structure_table.h"

namespace ksv::api {

struct type_binding {
    uint8_t type;
    uint16_t structure_id;
};

constexpr uint16_t no_structure = 65535;

constexpr uint16_t structure_for_type(std::span<const type_binding> table, uint32_t type) {
    for (const auto& b : table)
        if (b.type == type) return b.structure_id;
    return no_structure;
}

// A binding table as an array indexed by message type, for the paths that
// look a type up for every radio block.
struct type_index {
    std::array<uint16_t, 256> by_type;
    constexpr uint16_t operator[](uint32_t type) const { return type < by_type.size() ? by_type[type] : no_structure; }
};
constexpr type_index index_types(std::span<const type_binding> table, std::span<const type_binding> added = {}) {
    type_index index{};
    index.by_type.fill(no_structure);
    for (const auto& b : table) index.by_type[b.type] = b.structure_id;
    for (const auto& b : added) index.by_type[b.type] = b.structure_id;
    return index;
}

// The RR message type of a layer-3 message takes bits 1 to 7 of its octet;
// bit 8 is reserved (TS 44.018 10.4). Read with six bits, DTM INFORMATION
// (0x4D) would pass for CHANNEL RELEASE (0x0D) and SI 21 (0x46) for SI 5ter.
constexpr uint32_t rr_type_mask = 0x7F;
constexpr uint32_t rr_message_type(uint8_t octet) { return octet & rr_type_mask; }

// RR message types on a dedicated channel; structures from 18200 on are
// beyond the catalogue.
inline constexpr type_binding dcch_downlink_types[] = {
    {8, 18058},  {9, 18206},  {10, 18061}, {13, 18060}, {14, 18207}, {16, 18092}, {18, 18097},
    {19, 18095}, {20, 18096}, {43, 18055}, {45, 18059}, {46, 18051}, {53, 18049}, {55, 18087},
    {59, 18045}, {73, 18202}, {77, 18201}, {78, 18205},
};
inline constexpr type_binding dcch_uplink_4598_types[] = {
    {15, 18062}, {18, 18097}, {22, 18094}, {23, 18093}, {50, 18050}, {52, 18098},
};
inline constexpr type_binding dcch_uplink_4600_types[] = {{39, 18066}};
inline constexpr type_binding dcch_uplink_4602_types[] = {{41, 18052}, {44, 18056}};
inline constexpr type_binding dcch_uplink_4603_types[] = {{40, 18057}, {47, 18053}};

// RR messages with L2 pseudo length on the downlink SACCH.
inline constexpr type_binding sacch_downlink_types[] = {{5, 18075}, {6, 18076}, {29, 18074}, {30, 18077}};
// RR messages on the uplink SACCH.
inline constexpr type_binding sacch_uplink_types[] = {{21, 18089}, {54, 18088}};

// The short-header measurement messages of the two SACCH directions.
constexpr uint32_t sacch_downlink_short_header = 5;  // first six bits
constexpr uint16_t measurement_information_id = 18090;
constexpr uint32_t sacch_uplink_short_header = 16;  // first octet
constexpr uint16_t enhanced_measurement_report_id = 18091;

// 6-bit downlink RLC/MAC control message types of a block that carries one
// control message.
inline constexpr type_binding rlcmac_downlink_types[] = {
    {1, 18126},  {2, 18104},  {3, 18130},  {4, 18133},  {5, 18134},  {7, 18137},  {8, 18105},  {9, 18108},
    {10, 18103}, {11, 18138}, {12, 18139}, {13, 18140}, {22, 18203}, {33, 18100}, {34, 18106}, {35, 18132}, {36, 18135},
    {37, 18127}, {40, 18123}, {48, 18118}, {49, 18109}, {50, 18110}, {51, 18111}, {52, 18112}, {53, 18113},
    {54, 18114}, {55, 18115}, {56, 18119}, {57, 18120}, {58, 18121}, {60, 18116}, {61, 18117}, {62, 18122},
};

// 6-bit uplink RLC/MAC control message types: the rows of both structure
// tables whose type space is the uplink one, indexed by their type. The one
// binding of an uplink block's type to its structure, for the library's
// local messages and for ksvdump alike.
inline constexpr type_index rlcmac_uplink_index = [] {
    type_index index{};
    index.by_type.fill(no_structure);
    for (size_t i = 0; i < structure_count; ++i) {
        const structure_entry& e = structure_at(i);
        if (e.type.space == type_space::rlcmac_uplink) index.by_type[e.type.value] = e.id;
    }
    return index;
}();
constexpr uint16_t rlcmac_uplink_structure(uint32_t type) { return rlcmac_uplink_index[type]; }

// Local message 4115: RR message types (8 bits) of an RR block with L2
// pseudo length on the BCCH or CCCH.
inline constexpr type_binding local_rr_types[] = {
    {0, 18081},  {2, 18069},  {3, 18070},  {4, 18080},  {5, 18075},  {6, 18076},  {7, 18071},
    {24, 18079}, {25, 18067}, {26, 18068}, {27, 18072}, {28, 18073}, {29, 18074}, {30, 18077},
    {31, 18078}, {33, 18063}, {34, 18064}, {36, 18065}, {57, 18047}, {58, 18048}, {61, 18082},
    {62, 18083}, {63, 18046}, {64, 18084}, {65, 18085}, {66, 18086},
};

// Local message 4115: RR types of the BCCH and CCCH messages beyond the
// catalogue, with structures of their own.
inline constexpr type_binding local_rr_added_types[] = {
    {32, 18200},  // NOTIFICATION/NCH
    {70, 18204},  // SYSTEM INFORMATION TYPE 21
};

// Local message 4115: downlink RLC/MAC control message types. Type 5 is the
// radio resource structure 18102 here; local message 4512 uses the table of
// raw blocks above, where it is the CSN.1 structure 18134.
inline constexpr type_binding local_rlcmac_types[] = {
    {1, 18126},  {2, 18104},  {3, 18130},  {4, 18133},  {5, 18102},  {6, 18101},  {10, 18103}, {22, 18203}, {33, 18100},
    {34, 18106}, {36, 18135}, {37, 18127}, {40, 18123}, {48, 18118}, {49, 18109}, {50, 18110}, {51, 18111},
    {52, 18112}, {53, 18113}, {54, 18114}, {55, 18115}, {56, 18119}, {57, 18120}, {60, 18116}, {61, 18117},
};
inline constexpr const auto& local_block_list_types = rlcmac_downlink_types;

// How an RR peer message id reads its header.
enum class rr_header_form : uint8_t {
    dcch,            // skip indicator, discriminator, 2 bits, 6-bit type
    sacch_downlink,  // pseudo length with 01, or the short header
    sacch_uplink,    // first octet: 6 (RR) or the short header
};

struct rr_binding {
    uint32_t peer_id;
    rr_header_form form;
    // A discriminator other than RR: the byte-code engine decides, or refuse.
    bool other_discriminator_to_bytecode;
    std::span<const type_binding> types;
};

inline constexpr rr_binding rr_bindings[] = {
    {4343, rr_header_form::dcch, true, dcch_downlink_types},
    {4344, rr_header_form::sacch_downlink, false, sacch_downlink_types},
    {4598, rr_header_form::dcch, true, dcch_uplink_4598_types},
    {4599, rr_header_form::sacch_uplink, false, sacch_uplink_types},
    {4600, rr_header_form::dcch, true, dcch_uplink_4600_types},
    {4602, rr_header_form::dcch, false, dcch_uplink_4602_types},
    {4603, rr_header_form::dcch, false, dcch_uplink_4603_types},
};

constexpr const rr_binding* find_rr_binding(uint32_t peer_id) {
    for (const auto& b : rr_bindings)
        if (b.peer_id == peer_id) return &b;
    return nullptr;
}

}  // namespace ksv::api
