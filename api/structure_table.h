// The tables of the generated structure ids: the catalogue's, dense over
// 18045 to 18150, and a sorted one of the ids beyond the catalogue (18158 to
// 28043, the range the catalogue leaves free). For each id its family, its
// size and the ids whose codec functions it uses. The codec functions
// themselves come from the families' registries at run time, so a type whose
// codec has not been built is simply refused.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace ksv::api {

enum class structure_family : uint8_t {
    none,               // no structure (18054)
    gen,                // radio resource codec, block from zeroing_alloc
    gen_in_csn_block,   // radio resource codec, block from csn::result_create (18056)
    csn,                // CSN.1 codec, decoded and encoded by id
    csn_peer_only,      // CSN.1, made only by msg_peer_unpack
    csn_release_only,   // CSN.1, no codec; struct_dealloc releases it (18141-18144)
    composite,          // local message result (18145, 18146)
    mirror,             // local message mirror (18147-18150)
};

// The message type with which a peer or local message reaches a structure:
// the 8-bit RR message type, or the 6-bit downlink or uplink RLC/MAC control
// message type.
enum class type_space : uint8_t { none, rr, rlcmac_downlink, rlcmac_uplink };

struct message_type {
    type_space space;
    uint8_t value;
};

struct structure_entry {
    uint16_t id;
    structure_family family;
    uint16_t size;      // octets; 0 where the table gives none
    uint16_t coder_id;  // registry id of the decoder and encoder
    uint16_t init_id;   // registry id of the init function
    uint16_t free_id;   // registry id of the free function
    message_type type;
    const char* name;
};

constexpr uint16_t first_table_id = 18045;
constexpr uint16_t last_table_id = 18150;
constexpr size_t table_rows = last_table_id - first_table_id + 1;

namespace table_rows_detail {
constexpr message_type no_type{type_space::none, 0};
constexpr message_type rr(uint8_t v) { return {type_space::rr, v}; }
constexpr message_type dl(uint8_t v) { return {type_space::rlcmac_downlink, v}; }
constexpr message_type ul(uint8_t v) { return {type_space::rlcmac_uplink, v}; }

constexpr structure_entry row(uint16_t id, structure_family family, uint16_t size, message_type type,
                              const char* name) {
    return {id, family, size, id, id, id, type, name};
}
// Same layout and the same four functions as `owner`.
constexpr structure_entry shares(uint16_t id, uint16_t size, uint16_t owner, message_type type, const char* name) {
    return {id, structure_family::gen, size, owner, owner, owner, type, name};
}
// Own init, decoder and encoder; the free function of `owner`.
constexpr structure_entry frees_with(uint16_t id, uint16_t size, uint16_t owner, message_type type,
                                     const char* name) {
    return {id, structure_family::gen, size, id, id, owner, type, name};
}
// Own decoder and encoder; init and free of `owner`.
constexpr structure_entry init_free_of(uint16_t id, uint16_t size, uint16_t owner, message_type type,
                                       const char* name) {
    return {id, structure_family::gen, size, id, owner, owner, type, name};
}
}  // namespace table_rows_detail

inline constexpr std::array<structure_entry, table_rows> structure_table = [] {
    using namespace table_rows_detail;
    return std::array<structure_entry, table_rows>{{
        row(18045, structure_family::gen, 32, rr(59), "ADDITIONAL ASSIGNMENT"),
        row(18046, structure_family::gen, 144, rr(63), "IMMEDIATE ASSIGNMENT"),
        row(18047, structure_family::gen, 64, rr(57), "IMMEDIATE ASSIGNMENT EXTENDED"),
        row(18048, structure_family::gen, 32, rr(58), "IMMEDIATE ASSIGNMENT REJECT"),
        row(18049, structure_family::gen, 6, rr(53), "CIPHERING MODE COMMAND"),
        row(18050, structure_family::gen, 16, rr(50), "CIPHERING MODE COMPLETE"),
        row(18051, structure_family::gen, 196, rr(46), "ASSIGNMENT COMMAND"),
        row(18052, structure_family::csn_peer_only, 4, rr(41), "ASSIGNMENT COMPLETE"),
        row(18053, structure_family::csn_peer_only, 4, rr(47), "ASSIGNMENT FAILURE"),
        row(18054, structure_family::none, 0, no_type, ""),
        row(18055, structure_family::gen, 248, rr(43), "HANDOVER COMMAND"),
        row(18056, structure_family::gen_in_csn_block, 16, rr(44), "HANDOVER COMPLETE"),
        row(18057, structure_family::csn_peer_only, 4, rr(40), "HANDOVER FAILURE"),
        row(18058, structure_family::gen, 10, rr(8), "RR-CELL CHANGE ORDER"),
        row(18059, structure_family::gen, 4, rr(45), "PHYSICAL INFORMATION"),
        row(18060, structure_family::gen, 76, rr(13), "CHANNEL RELEASE"),
        row(18061, structure_family::gen, 16, rr(10), "PARTIAL RELEASE"),
        row(18062, structure_family::gen, 3, rr(15), "PARTIAL RELEASE COMPLETE"),
        row(18063, structure_family::gen, 52, rr(33), "PAGING REQUEST TYPE 1"),
        row(18064, structure_family::gen, 60, rr(34), "PAGING REQUEST TYPE 2"),
        row(18065, structure_family::gen, 76, rr(36), "PAGING REQUEST TYPE 3"),
        row(18066, structure_family::csn_peer_only, 40, rr(39), "PAGING RESPONSE"),
        row(18067, structure_family::gen, 40, rr(25), "SYSTEM INFORMATION TYPE 1"),
        frees_with(18068, 32, 18070, rr(26), "SYSTEM INFORMATION TYPE 2"),
        row(18069, structure_family::gen, 34, rr(2), "SYSTEM INFORMATION TYPE 2bis"),
        row(18070, structure_family::gen, 28, rr(3), "SYSTEM INFORMATION TYPE 2ter"),
        row(18071, structure_family::gen, 24, rr(7), "SYSTEM INFORMATION TYPE 2quater"),
        row(18072, structure_family::gen, 72, rr(27), "SYSTEM INFORMATION TYPE 3"),
        row(18073, structure_family::gen, 120, rr(28), "SYSTEM INFORMATION TYPE 4"),
        row(18074, structure_family::gen, 23, rr(29), "SYSTEM INFORMATION TYPE 5"),
        shares(18075, 23, 18074, rr(5), "SYSTEM INFORMATION TYPE 5bis"),
        init_free_of(18076, 23, 18074, rr(6), "SYSTEM INFORMATION TYPE 5ter"),
        row(18077, structure_family::gen, 36, rr(30), "SYSTEM INFORMATION TYPE 6"),
        row(18078, structure_family::gen, 72, rr(31), "SYSTEM INFORMATION TYPE 7"),
        shares(18079, 72, 18078, rr(24), "SYSTEM INFORMATION TYPE 8"),
        row(18080, structure_family::gen, 56, rr(4), "SYSTEM INFORMATION TYPE 9"),
        row(18081, structure_family::gen, 120, rr(0), "SYSTEM INFORMATION TYPE 13"),
        row(18082, structure_family::gen, 16, rr(61), "SYSTEM INFORMATION TYPE 16"),
        shares(18083, 16, 18082, rr(62), "SYSTEM INFORMATION TYPE 17"),
        row(18084, structure_family::gen, 12, rr(64), "SYSTEM INFORMATION TYPE 18"),
        shares(18085, 24, 18071, rr(65), "SYSTEM INFORMATION TYPE 19"),
        shares(18086, 12, 18084, rr(66), "SYSTEM INFORMATION TYPE 20"),
        shares(18087, 23, 18074, rr(55), "EXTENDED MEASUREMENT ORDER"),
        row(18088, structure_family::csn_peer_only, 26, rr(54), "EXTENDED MEASUREMENT REPORT"),
        row(18089, structure_family::csn_peer_only, 30, rr(21), "MEASUREMENT REPORT"),
        row(18090, structure_family::csn_peer_only, 416, no_type, "MEASUREMENT INFORMATION"),
        row(18091, structure_family::csn_peer_only, 60, no_type, "ENHANCED MEASUREMENT REPORT"),
        row(18092, structure_family::gen, 32, rr(16), "CHANNEL MODE MODIFY"),
        row(18093, structure_family::gen, 20, rr(23), "CHANNEL MODE MODIFY ACKNOWLEDGE"),
        row(18094, structure_family::gen, 32, rr(22), "CLASSMARK CHANGE"),
        row(18095, structure_family::gen, 6, rr(19), "CLASSMARK ENQUIRY"),
        row(18096, structure_family::gen, 48, rr(20), "FREQUENCY REDEFINITION"),
        shares(18097, 4, 18059, rr(18), "RR STATUS"),
        row(18098, structure_family::csn_peer_only, 20, rr(52), "GPRS SUSPENSION REQUEST"),
        row(18099, structure_family::gen, 28, no_type, "CONFIGURATION CHANGE COMMAND"),
        row(18100, structure_family::csn, 88, dl(33), "Packet Access Reject"),
        row(18101, structure_family::csn, 28, dl(6), "Packet Queueing Notification"),
        row(18102, structure_family::gen, 236, ul(5), "Packet Resource Request"),
        row(18103, structure_family::csn, 320, dl(10), "Packet Uplink Assignment"),
        row(18104, structure_family::csn, 340, dl(2), "Packet Downlink Assignment"),
        row(18105, structure_family::csn, 36, dl(8), "Packet TBF Release"),
        row(18106, structure_family::csn, 68, dl(34), "Packet Paging Request"),
        row(18107, structure_family::gen, 96, ul(2), "Packet Downlink Ack/Nack"),
        row(18108, structure_family::csn, 260, dl(9), "Packet Uplink Ack/Nack"),
        row(18109, structure_family::csn, 148, dl(49), "Packet System Information 1"),
        row(18110, structure_family::csn, 196, dl(50), "Packet System Information 2"),
        row(18111, structure_family::csn, 148, dl(51), "Packet System Information 3"),
        row(18112, structure_family::csn, 120, dl(52), "Packet System Information 3 bis"),
        row(18113, structure_family::csn, 44, dl(53), "Packet System Information 4"),
        row(18114, structure_family::csn, 260, dl(54), "Packet System Information 5"),
        row(18115, structure_family::csn, 164, dl(55), "Packet System Information 13"),
        row(18116, structure_family::csn, 108, dl(60), "Packet System Information 3 ter"),
        row(18117, structure_family::csn, 224, dl(61), "Packet System Information 3 quater"),
        row(18118, structure_family::csn, 44, dl(48), "Packet System Information 6"),
        row(18119, structure_family::csn, 44, dl(56), "Packet System Information 7"),
        row(18120, structure_family::csn, 92, dl(57), "Packet System Information 8"),
        row(18121, structure_family::csn, 160, dl(58), "Packet System Information 14"),
        row(18122, structure_family::csn, 44, dl(62), "Packet System Information 15"),
        row(18123, structure_family::csn, 68, dl(40), "DL 40"),
        row(18124, structure_family::gen, 32, ul(1), "Packet Control Acknowledgement"),
        row(18125, structure_family::gen, 52, ul(0), "Packet Cell Change Failure"),
        row(18126, structure_family::csn, 412, dl(1), "Packet Cell Change Order"),
        row(18127, structure_family::csn, 32, dl(37), "Packet Downlink Dummy Control Block"),
        frees_with(18128, 28, 18124, ul(3), "Packet Uplink Dummy Control Block"),
        row(18129, structure_family::gen, 124, ul(4), "Packet Measurement Report"),
        row(18130, structure_family::csn, 464, dl(3), "Packet Measurement Order"),
        row(18131, structure_family::gen, 44, ul(6), "Packet Mobile TBF Status"),
        row(18132, structure_family::csn, 24, dl(35), "Packet PDCH Release"),
        row(18133, structure_family::csn, 52, dl(4), "Packet Polling Request"),
        row(18134, structure_family::csn, 156, dl(5), "Packet Power Control/Timing Advance"),
        row(18135, structure_family::csn, 40, dl(36), "Packet PRACH Parameters"),
        row(18136, structure_family::gen, 64, ul(7), "Packet PSI Status"),
        row(18137, structure_family::csn, 328, dl(7), "Packet Timeslot Reconfigure"),
        row(18138, structure_family::csn, 40, dl(11), "Packet Cell Change Continue"),
        row(18139, structure_family::csn, 64, dl(12), "Packet Neighbour Cell Data"),
        row(18140, structure_family::csn, 40, dl(13), "Packet Serving Cell Data"),
        row(18141, structure_family::csn_release_only, 0, no_type, "released as CSN.1"),
        row(18142, structure_family::csn_release_only, 0, no_type, "released as CSN.1"),
        row(18143, structure_family::csn_release_only, 0, no_type, "released as CSN.1"),
        row(18144, structure_family::csn_release_only, 0, no_type, "released as CSN.1"),
        row(18145, structure_family::composite, 488, no_type, "result of local message 4115"),
        row(18146, structure_family::composite, 2380, no_type, "result of local message 4512"),
        row(18147, structure_family::mirror, 4552, no_type, "result of local message 4857"),
        row(18148, structure_family::mirror, 1896, no_type, "result of local message 4856"),
        row(18149, structure_family::mirror, 1912, no_type, "result of local message 4855"),
        row(18150, structure_family::mirror, 4560, no_type, "result of local message 4499"),
    }};
}();

// Ids beyond the catalogue: structures the catalogue has no id for. Their
// rows are sorted by id (a binary search finds them) and lie in the range
// the catalogue leaves free between the marks (18157) and the byte-code
// structure that struct_pack alone knows (28044).
constexpr uint16_t first_extended_id = 18158;
constexpr uint16_t last_extended_id = 28043;

inline constexpr auto extended_structure_table = [] {
    using namespace table_rows_detail;
    return std::array<structure_entry, 17>{{
        // Uplink RLC/MAC control messages of types 8 to 16.
        row(18160, structure_family::gen, 268, ul(8), "EGPRS Packet Downlink Ack/Nack"),
        row(18161, structure_family::gen, 16, ul(9), "Packet Pause"),
        row(18162, structure_family::gen, 148, ul(10), "Packet Enhanced Measurement Report"),
        row(18163, structure_family::gen, 48, ul(11), "Additional MS Radio Access Capabilities"),
        row(18164, structure_family::gen, 168, ul(12), "Packet Cell Change Notification"),
        row(18165, structure_family::gen, 56, ul(13), "Packet SI Status"),
        row(18166, structure_family::gen, 16, ul(14), "Packet CS Request"),
        row(18167, structure_family::gen, 28, ul(15), "MBMS Service Request"),
        row(18168, structure_family::gen, 84, ul(16), "MBMS Downlink Ack/Nack"),
        // Downlink RR and RLC/MAC control messages (18200 to 18299), in id order.
        row(18200, structure_family::gen, 116, rr(32), "NOTIFICATION/NCH"),
        row(18201, structure_family::gen, 32, rr(77), "DTM INFORMATION"),
        row(18202, structure_family::gen, 4, rr(73), "DTM REJECT"),
        row(18203, structure_family::csn, 36, dl(22), "Packet Physical Information"),
        row(18204, structure_family::gen, 40, rr(70), "SYSTEM INFORMATION TYPE 21"),
        row(18205, structure_family::gen, 24, rr(78), "PACKET NOTIFICATION"),
        row(18206, structure_family::gen, 8, rr(9), "VGCS UPLINK GRANT"),
        row(18207, structure_family::gen, 4, rr(14), "UPLINK RELEASE"),
    }};
}();

// Every row of both tables, by a dense index: the catalogue's rows first (in
// id order), then those beyond it.
constexpr size_t structure_count = table_rows + extended_structure_table.size();
constexpr size_t no_structure_index = SIZE_MAX;

constexpr const structure_entry& structure_at(size_t index) {
    return index < table_rows ? structure_table[index] : extended_structure_table[index - table_rows];
}

// The dense index of an id's row, or no_structure_index when neither table
// has the id.
constexpr size_t structure_index(uint32_t id) {
    if (id >= first_table_id && id <= last_table_id) return id - first_table_id;
    if (id < first_extended_id || id > last_extended_id) return no_structure_index;
    size_t low = 0, high = extended_structure_table.size();
    while (low < high) {
        const size_t middle = low + (high - low) / 2;
        const uint16_t at = extended_structure_table[middle].id;
        if (at == id) return table_rows + middle;
        if (at < id) low = middle + 1;
        else high = middle;
    }
    return no_structure_index;
}

// True when one of the tables has a row for the id.
constexpr bool in_structure_table(uint32_t id) { return structure_index(id) != no_structure_index; }

// The row of an id, or null when neither table has it.
constexpr const structure_entry* find_structure(uint32_t id) {
    const size_t index = structure_index(id);
    return index == no_structure_index ? nullptr : &structure_at(index);
}

// The row of an id, by value (usable in constant expressions, where an id
// without a row does not compile).
constexpr structure_entry structure_row(uint32_t id) { return structure_at(structure_index(id)); }

// The rules every table of ids beyond the catalogue keeps: ids strictly
// ascending (sorted and unique) inside first_extended_id..last_extended_id,
// each row of a family that is decoded and encoded by id and with a size.
constexpr bool extended_rows_sound(std::span<const structure_entry> rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const structure_entry& e = rows[i];
        if (e.id < first_extended_id || e.id > last_extended_id) return false;
        if (i > 0 && rows[i - 1].id >= e.id) return false;
        if (e.size == 0) return false;
        if (e.family != structure_family::gen && e.family != structure_family::csn &&
            e.family != structure_family::csn_peer_only)
            return false;
    }
    return true;
}
static_assert(extended_rows_sound(extended_structure_table));

constexpr bool is_csn_family(structure_family f) {
    return f == structure_family::csn || f == structure_family::csn_peer_only ||
           f == structure_family::csn_release_only;
}

}  // namespace ksv::api
