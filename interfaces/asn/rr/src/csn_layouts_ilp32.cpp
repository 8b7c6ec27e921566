// Every CSN.1 layout that holds addresses, as the 32-bit hosts see it. The
// sizes and offsets that do not depend on the address width are checked
// next to their types.
#include <cstddef>
#include <cstdint>

#include "interfaces/asn/rr/src/csn_common.h"
#include "interfaces/asn/rr/src/csn_downlink_messages.h"
#include "interfaces/asn/rr/src/csn_packet_system_information.h"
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
static_assert(offsetof(lsa_parameters, lsa_id_information_count) == 2);
static_assert(offsetof(lsa_parameters, lsa_id_information_items) == 4 && sizeof(lsa_parameters) == 8);
static_assert(offsetof(non_gsm_message, container_count) == 2 && offsetof(non_gsm_message, container) == 4);
static_assert(sizeof(non_gsm_message) == 8);

// Packet system information messages.
static_assert(has_downlink_head<packet_system_information_4>);
static_assert(offsetof(packet_system_information_4, psi4_change_mark) == 22);
static_assert(offsetof(packet_system_information_4, psi4_count) == 24);
static_assert(offsetof(packet_system_information_4, first_channel_group) == 28);
static_assert(offsetof(packet_system_information_4, channel_group_count) == 36);
static_assert(offsetof(packet_system_information_4, channel_groups) == 40);
static_assert(sizeof(packet_system_information_4) == 44);
static_assert(has_downlink_head<packet_system_information_6>);
static_assert(offsetof(packet_system_information_6, psi6_count) == 24);
static_assert(offsetof(packet_system_information_6, non_gsm_messages_present) == 28);
static_assert(offsetof(packet_system_information_6, non_gsm_messages) == 32);
static_assert(sizeof(packet_system_information_6) == 40);
static_assert(sizeof(utran_frequency_list) == 16 && offsetof(utran_frequency_list, tdd_arfcn_count) == 8);
static_assert(has_downlink_head<packet_system_information_15>);
static_assert(offsetof(packet_system_information_15, utran_frequency_list_present) == 24);
static_assert(offsetof(packet_system_information_15, utran_frequencies) == 28);
static_assert(sizeof(packet_system_information_15) == 44);
static_assert(sizeof(gra_id_list) == 8 && offsetof(gra_id_list, gra_id_count) == 2);
static_assert(has_downlink_head<packet_system_information_16>);
static_assert(offsetof(packet_system_information_16, psi16_count) == 24);
static_assert(offsetof(packet_system_information_16, gra_ids) == 28);
static_assert(offsetof(packet_system_information_16, iu_mode_nmo_support) == 36);
static_assert(offsetof(packet_system_information_16, cn_domain_list) == 37);
static_assert(offsetof(packet_system_information_16, cn_domain_count) == 38);
static_assert(offsetof(packet_system_information_16, cn_domains) == 40);
static_assert(offsetof(packet_system_information_16, three_g_lac_present) == 44);
static_assert(offsetof(packet_system_information_16, three_g_lac) == 48);
static_assert(offsetof(packet_system_information_16, three_g_rac_present) == 52);
static_assert(offsetof(packet_system_information_16, three_g_rac) == 56);
static_assert(offsetof(packet_system_information_16, gra_and_cell_update_timer_present) == 60);
static_assert(offsetof(packet_system_information_16, gra_and_cell_update_timer) == 64);
static_assert(sizeof(packet_system_information_16) == 68);
#endif

}  // namespace ksv::csn
