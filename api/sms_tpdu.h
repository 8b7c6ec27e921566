// The SMS transfer-layer PDUs that msg_peer_unpack decodes itself:
// SMS-SUBMIT, SMS-DELIVER and SMS-STATUS-REPORT, each a result structure
// owning three buffers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ksvdll/sms_results.h"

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

// The result layouts are the public ones hosts compile against (their
// 32-bit offsets are checked there).
using ::sms_deliver_result;
using ::sms_first_octet;
using ::sms_status_report_result;
using ::sms_submit_result;

// Data coding scheme: alphabet 0 default 7-bit, 1 8-bit data, 2 UCS2;
// class 0 to 3, 4 none; compressed 0 or 1. A message-waiting group marks
// `waiting` (at least 12 octets) when it is given.
void sms_dcs_parse(uint8_t dcs, uint32_t* alphabet, uint32_t* message_class, uint32_t* compressed, uint8_t* waiting);
// 1 when the user data length counts octets, 0 when it counts septets.
uint32_t sms_ud_in_octets(uint8_t dcs);
uint32_t sms_ud_octets(uint8_t dcs, uint32_t udl);

// The information elements of the user data header that starts `ud`
// (TS 23.040 9.2.3.24: its length, then identifier, length and data of
// each). Up to `room` of them go to `out`; the number found, or -1 when a
// length overruns the header or the header the user data.
struct sms_udh_element {
    uint8_t iei;
    uint8_t length;
    uint16_t offset;  // of the element's data, from the first user data octet
};
constexpr size_t sms_udh_most_elements = 128;  // a 255-octet header of empty elements
int32_t sms_udh_elements(const uint8_t* ud, size_t count, sms_udh_element* out, size_t room);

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
// Writes a result of one of the three ids as its TPDU into `capacity`
// octets: the bits written, or -1 when they do not fit or the id is none of
// them. sms_encode_capacity octets hold any TPDU a result can give.
int32_t sms_encode(uint16_t structure_id, const void* result, uint8_t* out, uint32_t capacity);
constexpr uint32_t sms_encode_capacity = 184;
// Frees the three buffers, then the block when asked.
void sms_release(uint16_t structure_id, void* result, bool free_block);

}  // namespace ksv::api
