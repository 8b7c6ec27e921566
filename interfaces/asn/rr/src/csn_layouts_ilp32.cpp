// Every CSN.1 layout that holds addresses, as the 32-bit hosts see it. The
// sizes and offsets that do not depend on the address width are checked
// next to their types.
#include <cstddef>
#include <cstdint>

#include "interfaces/asn/rr/src/csn_common.h"
#include "interfaces/asn/rr/src/csn_downlink_messages.h"
#include "interfaces/asn/rr/src/csn_psi_elements.h"
#include "interfaces/asn/rr/src/csn_types.h"

namespace ksv::csn {

#if UINTPTR_MAX == 0xFFFFFFFFu
// Run-time: the memory list header, its chunks, the named-value nodes.
static_assert(sizeof(csn_memory_list) == 88);
static_assert(offsetof(csn_memory_list, next_free) == 80);
static_assert(offsetof(csn_memory_list, block_end) == 84);
static_assert(sizeof(csn_memory_chunk) == 20);
static_assert(sizeof(csn_named_value) == 16);
static_assert(offsetof(csn_named_value, bitLength) == 8);

// Bit strings, octet strings and lists: a 16-bit count, the address at 4.
static_assert(sizeof(csn_bit_string) == 8 && offsetof(csn_bit_string, data) == 4);
static_assert(sizeof(csn_octet_string) == 8 && offsetof(csn_octet_string, data) == 4);
static_assert(sizeof(csn_list<uint32_t>) == 8 && offsetof(csn_list<uint32_t>, items) == 4);

// Messages.
static_assert(sizeof(reject_address) == 12 && offsetof(reject_address, address) == 4);
static_assert(offsetof(reject_struct, reject_id) == 4 && offsetof(reject_struct, wait_present) == 16);
static_assert(offsetof(reject_struct, wait) == 20 && sizeof(reject_struct) == 24);
static_assert(sizeof(iu_mode_reject) == 8 && offsetof(iu_mode_reject, rb_id_count) == 2);
static_assert(sizeof(access_reject_release_5) == 20);
static_assert(offsetof(access_reject_rest, additional_rejects) == 4);
static_assert(offsetof(access_reject_rest, additions_present) == 12);
static_assert(offsetof(access_reject_rest, release_5) == 16 && offsetof(access_reject_rest, additions) == 20);
static_assert(sizeof(access_reject_rest) == 40);
static_assert(has_downlink_head<packet_access_reject>);
static_assert(offsetof(packet_access_reject, reject) == 24 && offsetof(packet_access_reject, rest) == 48);
static_assert(sizeof(packet_access_reject) == 88);
static_assert(offsetof(packet_polling_request, additions) == 44 && sizeof(packet_polling_request) == 52);

// Packet system information elements.
static_assert(offsetof(cell_identification, location_area_identification) == 4);
static_assert(offsetof(cell_identification, rac) == 8 && offsetof(cell_identification, cell_identity) == 10);
static_assert(sizeof(cell_identification) == 12);
static_assert(offsetof(lsa_parameters, lsa_id_information_count) == 2);
static_assert(offsetof(lsa_parameters, lsa_id_information_items) == 4 && sizeof(lsa_parameters) == 8);
static_assert(offsetof(non_gsm_message, container_count) == 2 && offsetof(non_gsm_message, container) == 4);
static_assert(sizeof(non_gsm_message) == 8);
#endif

}  // namespace ksv::csn
