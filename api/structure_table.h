// The one table over the generated structure ids 18045 to 18150: for each id
// its family, its size and the ids whose codec functions it uses. The codec
// functions themselves come from the families' registries at run time, so a
// type whose codec has not been built is simply refused.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

struct structure_entry {
    uint16_t id;
    structure_family family;
    uint16_t size;      // octets; 0 where the table gives none
    uint16_t coder_id;  // registry id of the decoder and encoder
    uint16_t init_id;   // registry id of the init function
    uint16_t free_id;   // registry id of the free function
};

constexpr uint16_t first_table_id = 18045;
constexpr uint16_t last_table_id = 18150;
constexpr size_t table_rows = last_table_id - first_table_id + 1;

namespace table_rows_detail {
constexpr structure_entry row(uint16_t id, structure_family family, uint16_t size) {
    return {id, family, size, id, id, id};
}
// Same layout and the same four functions as `owner`.
constexpr structure_entry shares(uint16_t id, uint16_t size, uint16_t owner) {
    return {id, structure_family::gen, size, owner, owner, owner};
}
// Own init, decoder and encoder; the free function of `owner`.
constexpr structure_entry frees_with(uint16_t id, uint16_t size, uint16_t owner) {
    return {id, structure_family::gen, size, id, id, owner};
}
// Own decoder and encoder; init and free of `owner`.
constexpr structure_entry init_free_of(uint16_t id, uint16_t size, uint16_t owner) {
    return {id, structure_family::gen, size, id, owner, owner};
}
}  // namespace table_rows_detail

inline constexpr std::array<structure_entry, table_rows> structure_table = [] {
    using namespace table_rows_detail;
    return std::array<structure_entry, table_rows>{{
    row(18045, structure_family::gen, 32),  // ADDITIONAL ASSIGNMENT (RR 59)
    row(18046, structure_family::gen, 144),  // IMMEDIATE ASSIGNMENT (RR 63)
    row(18047, structure_family::gen, 64),  // IMMEDIATE ASSIGNMENT EXTENDED (RR 57)
    row(18048, structure_family::gen, 32),  // IMMEDIATE ASSIGNMENT REJECT (RR 58)
    row(18049, structure_family::gen, 6),  // CIPHERING MODE COMMAND (RR 53)
    row(18050, structure_family::gen, 16),  // CIPHERING MODE COMPLETE (RR 50)
    row(18051, structure_family::gen, 196),  // ASSIGNMENT COMMAND (RR 46)
    row(18052, structure_family::csn_peer_only, 4),  // ASSIGNMENT COMPLETE (RR 41)
    row(18053, structure_family::csn_peer_only, 4),  // ASSIGNMENT FAILURE (RR 47)
    row(18054, structure_family::none, 0),  // unused
    row(18055, structure_family::gen, 248),  // HANDOVER COMMAND (RR 43)
    row(18056, structure_family::gen_in_csn_block, 16),  // HANDOVER COMPLETE (RR 44)
    row(18057, structure_family::csn_peer_only, 4),  // HANDOVER FAILURE (RR 40)
    row(18058, structure_family::gen, 10),  // RR-CELL CHANGE ORDER (RR 8)
    row(18059, structure_family::gen, 4),  // PHYSICAL INFORMATION (RR 45)
    row(18060, structure_family::gen, 76),  // CHANNEL RELEASE (RR 13)
    row(18061, structure_family::gen, 16),  // PARTIAL RELEASE (RR 10)
    row(18062, structure_family::gen, 3),  // PARTIAL RELEASE COMPLETE (RR 15)
    row(18063, structure_family::gen, 52),  // PAGING REQUEST TYPE 1 (RR 33)
    row(18064, structure_family::gen, 60),  // PAGING REQUEST TYPE 2 (RR 34)
    row(18065, structure_family::gen, 76),  // PAGING REQUEST TYPE 3 (RR 36)
    row(18066, structure_family::csn_peer_only, 40),  // PAGING RESPONSE (RR 39)
    row(18067, structure_family::gen, 40),  // SYSTEM INFORMATION TYPE 1 (RR 25)
    frees_with(18068, 32, 18070),  // SYSTEM INFORMATION TYPE 2 (RR 26)
    row(18069, structure_family::gen, 34),  // SYSTEM INFORMATION TYPE 2bis (RR 2)
    row(18070, structure_family::gen, 28),  // SYSTEM INFORMATION TYPE 2ter (RR 3)
    row(18071, structure_family::gen, 24),  // SYSTEM INFORMATION TYPE 2quater (RR 7)
    row(18072, structure_family::gen, 72),  // SYSTEM INFORMATION TYPE 3 (RR 27)
    row(18073, structure_family::gen, 120),  // SYSTEM INFORMATION TYPE 4 (RR 28)
    row(18074, structure_family::gen, 23),  // SYSTEM INFORMATION TYPE 5 (RR 29)
    shares(18075, 23, 18074),  // SYSTEM INFORMATION TYPE 5bis (RR 5)
    init_free_of(18076, 23, 18074),  // SYSTEM INFORMATION TYPE 5ter (RR 6)
    row(18077, structure_family::gen, 36),  // SYSTEM INFORMATION TYPE 6 (RR 30)
    row(18078, structure_family::gen, 72),  // SYSTEM INFORMATION TYPE 7 (RR 31)
    shares(18079, 72, 18078),  // SYSTEM INFORMATION TYPE 8 (RR 24)
    row(18080, structure_family::gen, 56),  // SYSTEM INFORMATION TYPE 9 (RR 4)
    row(18081, structure_family::gen, 120),  // SYSTEM INFORMATION TYPE 13 (RR 0)
    row(18082, structure_family::gen, 16),  // SYSTEM INFORMATION TYPE 16 (RR 61)
    shares(18083, 16, 18082),  // SYSTEM INFORMATION TYPE 17 (RR 62)
    row(18084, structure_family::gen, 12),  // SYSTEM INFORMATION TYPE 18 (RR 64)
    shares(18085, 24, 18071),  // SYSTEM INFORMATION TYPE 19 (RR 65)
    shares(18086, 12, 18084),  // SYSTEM INFORMATION TYPE 20 (RR 66)
    shares(18087, 23, 18074),  // EXTENDED MEASUREMENT ORDER (RR 55)
    row(18088, structure_family::csn_peer_only, 26),  // EXTENDED MEASUREMENT REPORT (RR 54)
    row(18089, structure_family::csn_peer_only, 30),  // MEASUREMENT REPORT (RR 21)
    row(18090, structure_family::csn_peer_only, 416),  // MEASUREMENT INFORMATION (short header type 5)
    row(18091, structure_family::csn_peer_only, 60),  // ENHANCED MEASUREMENT REPORT (short header type 4)
    row(18092, structure_family::gen, 32),  // CHANNEL MODE MODIFY (RR 16)
    row(18093, structure_family::gen, 20),  // CHANNEL MODE MODIFY ACKNOWLEDGE (RR 23)
    row(18094, structure_family::gen, 32),  // CLASSMARK CHANGE (RR 22)
    row(18095, structure_family::gen, 6),  // CLASSMARK ENQUIRY (RR 19)
    row(18096, structure_family::gen, 48),  // FREQUENCY REDEFINITION (RR 20)
    shares(18097, 4, 18059),  // RR STATUS (RR 18)
    row(18098, structure_family::csn_peer_only, 20),  // GPRS SUSPENSION REQUEST (RR 52)
    row(18099, structure_family::gen, 28),  // CONFIGURATION CHANGE COMMAND, reached only by structure id
    row(18100, structure_family::csn, 88),  // DL 33 Packet Access Reject
    row(18101, structure_family::csn, 28),  // DL 6 Packet Queueing Notification
    row(18102, structure_family::gen, 236),  // UL 5 Packet Resource Request
    row(18103, structure_family::csn, 320),  // DL 10 Packet Uplink Assignment
    row(18104, structure_family::csn, 340),  // DL 2 Packet Downlink Assignment
    row(18105, structure_family::csn, 36),  // DL 8 Packet TBF Release
    row(18106, structure_family::csn, 68),  // DL 34 Packet Paging Request
    row(18107, structure_family::gen, 96),  // UL 2 Packet Downlink Ack/Nack
    row(18108, structure_family::csn, 260),  // DL 9 Packet Uplink Ack/Nack
    row(18109, structure_family::csn, 148),  // DL 49 Packet System Information 1
    row(18110, structure_family::csn, 196),  // DL 50 Packet System Information 2
    row(18111, structure_family::csn, 148),  // DL 51 Packet System Information 3
    row(18112, structure_family::csn, 120),  // DL 52 Packet System Information 3 bis
    row(18113, structure_family::csn, 44),  // DL 53 Packet System Information 4
    row(18114, structure_family::csn, 260),  // DL 54 Packet System Information 5
    row(18115, structure_family::csn, 164),  // DL 55 Packet System Information 13
    row(18116, structure_family::csn, 108),  // DL 60 Packet System Information 3 ter
    row(18117, structure_family::csn, 224),  // DL 61 Packet System Information 3 quater
    row(18118, structure_family::csn, 44),  // DL 48 Packet System Information 6
    row(18119, structure_family::csn, 44),  // DL 56 Packet System Information 7
    row(18120, structure_family::csn, 92),  // DL 57 Packet System Information 8
    row(18121, structure_family::csn, 160),  // DL 58 Packet System Information 14
    row(18122, structure_family::csn, 44),  // DL 62 Packet System Information 15
    row(18123, structure_family::csn, 68),  // DL 40
    row(18124, structure_family::gen, 32),  // UL 1 Packet Control Acknowledgement
    row(18125, structure_family::gen, 52),  // UL 0 Packet Cell Change Failure
    row(18126, structure_family::csn, 412),  // DL 1 Packet Cell Change Order
    row(18127, structure_family::csn, 32),  // DL 37 Packet Downlink Dummy Control Block
    frees_with(18128, 28, 18124),  // UL 3 Packet Uplink Dummy Control Block
    row(18129, structure_family::gen, 124),  // UL 4 Packet Measurement Report
    row(18130, structure_family::csn, 464),  // DL 3 Packet Measurement Order
    row(18131, structure_family::gen, 44),  // UL 6 Packet Mobile TBF Status
    row(18132, structure_family::csn, 24),  // DL 35 Packet PDCH Release
    row(18133, structure_family::csn, 52),  // DL 4 Packet Polling Request
    row(18134, structure_family::csn, 156),  // DL 5 Packet Power Control/Timing Advance
    row(18135, structure_family::csn, 40),  // DL 36 Packet PRACH Parameters
    row(18136, structure_family::gen, 64),  // UL 7 Packet PSI Status
    row(18137, structure_family::csn, 328),  // DL 7 Packet Timeslot Reconfigure
    row(18138, structure_family::csn, 40),  // DL 11 Packet Cell Change Continue
    row(18139, structure_family::csn, 64),  // DL 12 Packet Neighbour Cell Data
    row(18140, structure_family::csn, 40),  // DL 13 Packet Serving Cell Data
    row(18141, structure_family::csn_release_only, 0),  // no decoder or encoder
    row(18142, structure_family::csn_release_only, 0),  // no decoder or encoder
    row(18143, structure_family::csn_release_only, 0),  // no decoder or encoder
    row(18144, structure_family::csn_release_only, 0),  // no decoder or encoder
    row(18145, structure_family::composite, 488),  // result of local message 4115
    row(18146, structure_family::composite, 2380),  // result of local message 4512
    row(18147, structure_family::mirror, 4552),  // result of local message 4857
    row(18148, structure_family::mirror, 1896),  // result of local message 4856
    row(18149, structure_family::mirror, 1912),  // result of local message 4855
    row(18150, structure_family::mirror, 4560),  // result of local message 4499
    }};
}();

constexpr bool in_structure_table(uint32_t id) { return id >= first_table_id && id <= last_table_id; }

// The row of an id inside the table, by value (usable in constant expressions).
constexpr structure_entry structure_row(uint32_t id) { return structure_table[id - first_table_id]; }

// The row of an id, or null outside 18045..18150.
inline const structure_entry* find_structure(uint32_t id) {
    if (id < first_table_id || id > last_table_id) return nullptr;
    return &structure_table[id - first_table_id];
}

constexpr bool is_csn_family(structure_family f) {
    return f == structure_family::csn || f == structure_family::csn_peer_only ||
           f == structure_family::csn_release_only;
}

}  // namespace ksv::api
