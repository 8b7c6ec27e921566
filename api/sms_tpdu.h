// The SMS transfer-layer PDUs that msg_peer_unpack decodes itself:
// SMS-SUBMIT, SMS-DELIVER and SMS-STATUS-REPORT, each a result structure
// owning three buffers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ksv::api {

constexpr uint16_t sms_deliver_id = 18151;
constexpr uint16_t sms_status_report_id = 18152;
constexpr uint16_t sms_submit_id = 18153;

constexpr uint8_t sms_address_capacity = 12;
constexpr uint8_t sms_validity_capacity = 7;
constexpr uint8_t sms_user_data_capacity = 140;
constexpr uint8_t sms_status_user_data_capacity = 143;
// Digits an address may claim; the buffer holds two header octets and ten digit octets.
constexpr uint8_t sms_address_digits_limit = 20;

// The first octet split most significant bit first: 1, 1, 1, 2, 1, 2 bits.
struct sms_first_octet {
    uint8_t rp;
    uint8_t udhi;
    uint8_t third;   // TP-SRR, TP-SRI or TP-SRQ
    uint8_t fourth;  // TP-VPF (submit), the two bits after TP-SRI (deliver)
    uint8_t fifth;   // TP-RD, TP-MMS
    uint8_t mti;
};

struct sms_submit_result {
    sms_first_octet first;
    uint8_t mr;
    uint8_t address_used;
    uint8_t address_capacity;
    uint8_t* address;  // digits (at most 20), type of address, digit octets
    uint8_t pid;
    uint8_t dcs;
    uint8_t validity_used;  // 0, 1 or 7
    uint8_t validity_capacity;
    uint8_t* validity;
    uint8_t udl;
    uint8_t user_data_used;
    uint8_t user_data_capacity;
    uint8_t* user_data;
};

struct sms_deliver_result {
    sms_first_octet first;
    uint8_t address_used;
    uint8_t address_capacity;
    uint8_t* address;
    uint8_t pid;
    uint8_t dcs;
    uint8_t scts[7];
    uint8_t udl;
    uint8_t user_data_used;
    uint8_t user_data_capacity;
    uint8_t* user_data;
};

struct sms_status_report_result {
    sms_first_octet first;
    uint8_t mr;
    uint8_t address_used;
    uint8_t address_capacity;
    uint8_t* address;
    uint8_t scts[7];
    uint8_t dt[7];
    uint8_t st;
    uint8_t pi;
    uint8_t pid;
    uint8_t dcs;
    uint8_t udl;
    uint8_t user_data_used;
    uint8_t user_data_capacity;
    uint8_t* user_data;
};

static_assert(offsetof(sms_submit_result, mr) == 6 && offsetof(sms_submit_result, address_used) == 7 &&
              offsetof(sms_submit_result, address_capacity) == 8);
static_assert(offsetof(sms_deliver_result, address_used) == 6 && offsetof(sms_deliver_result, address_capacity) == 7);
static_assert(offsetof(sms_status_report_result, mr) == 6 && offsetof(sms_status_report_result, address_capacity) == 8);

// The three layouts as a 32-bit host sees them.
#if defined(__i386__) || defined(_M_IX86)
static_assert(sizeof(void*) == 4);
static_assert(offsetof(sms_submit_result, address) == 12 && offsetof(sms_submit_result, validity_used) == 18 &&
              offsetof(sms_submit_result, validity_capacity) == 19 && offsetof(sms_submit_result, validity) == 20 &&
              offsetof(sms_submit_result, udl) == 24 && offsetof(sms_submit_result, user_data_used) == 25 &&
              offsetof(sms_submit_result, user_data_capacity) == 26 &&
              offsetof(sms_submit_result, user_data) == 28 && sizeof(sms_submit_result) == 32);
static_assert(offsetof(sms_deliver_result, address) == 8 && offsetof(sms_deliver_result, pid) == 12 &&
              offsetof(sms_deliver_result, dcs) == 13 && offsetof(sms_deliver_result, scts) == 14 &&
              offsetof(sms_deliver_result, udl) == 21 && offsetof(sms_deliver_result, user_data_used) == 22 &&
              offsetof(sms_deliver_result, user_data_capacity) == 23 &&
              offsetof(sms_deliver_result, user_data) == 24 && sizeof(sms_deliver_result) == 28);
static_assert(offsetof(sms_status_report_result, address) == 12 && offsetof(sms_status_report_result, scts) == 16 &&
              offsetof(sms_status_report_result, dt) == 23 && offsetof(sms_status_report_result, st) == 30 &&
              offsetof(sms_status_report_result, pi) == 31 && offsetof(sms_status_report_result, pid) == 32 &&
              offsetof(sms_status_report_result, dcs) == 33 && offsetof(sms_status_report_result, udl) == 34 &&
              offsetof(sms_status_report_result, user_data_used) == 35 &&
              offsetof(sms_status_report_result, user_data_capacity) == 36 &&
              offsetof(sms_status_report_result, user_data) == 40 && sizeof(sms_status_report_result) == 44);
#endif

// Data coding scheme: alphabet 0 default 7-bit, 1 8-bit data, 2 UCS2;
// class 0 to 3, 4 none; compressed 0 or 1. A message-waiting group marks
// `waiting` (at least 12 octets) when it is given.
void sms_dcs_parse(uint8_t dcs, uint32_t* alphabet, uint32_t* message_class, uint32_t* compressed, uint8_t* waiting);
// 1 when the user data length counts octets, 0 when it counts septets.
uint32_t sms_ud_in_octets(uint8_t dcs);
uint32_t sms_ud_octets(uint8_t dcs, uint32_t udl);

// Init functions: zero the result, set the capacities, allocate the
// buffers. False (and nothing left allocated) when an allocation fails.
bool sms_submit_init(sms_submit_result* r);
bool sms_deliver_init(sms_deliver_result* r);
bool sms_status_report_init(sms_status_report_result* r);

// Decoders: bits read from `bit`. Decoding stops at the first field that
// does not fit in the `octets` of the PDU; it and the fields after it stay
// absent (zero).
uint32_t sms_submit_decode(sms_submit_result* r, const uint8_t* pdu, uint32_t bit, uint32_t octets, uint32_t unused);
uint32_t sms_deliver_decode(sms_deliver_result* r, const uint8_t* pdu, uint32_t bit, uint32_t octets, uint32_t unused);
uint32_t sms_status_report_decode(sms_status_report_result* r, const uint8_t* pdu, uint32_t bit, uint32_t octets,
                                  uint32_t unused);

// The result structure of a peer message id: 18153, 18151, 18152 for 919,
// 1806, 1809, else 65535.
uint16_t sms_structure_for_peer(uint32_t peer_message_id);
constexpr bool is_sms_structure(uint16_t id) { return id >= sms_deliver_id && id <= sms_submit_id; }

// A decoded result of one of the three ids, or null when an allocation failed.
void* sms_unpack(uint16_t structure_id, const uint8_t* pdu, uint32_t octets);
// Frees the three buffers, then the block when asked.
void sms_release(uint16_t structure_id, void* result, bool free_block);

}  // namespace ksv::api
