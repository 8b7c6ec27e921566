// The message-type look-up of the byte-code family: which structure decodes
// a captured layer-3 PDU, by the host's message identifier and the PDU's
// message-type octet.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ksv::bytecode {

// The host message identifiers, sorted for the binary search. Each stands
// for one protocol and direction of captured peer messages.
inline constexpr uint16_t host_message_ids[] = {
    502, 506, 511, 532, 562, 564, 623, 627, 906, 907, 909, 4902, 5223, 17245, 17252, 17253,
};
inline constexpr size_t host_message_id_count = sizeof(host_message_ids) / sizeof(host_message_ids[0]);
static_assert(host_message_id_count == 16);

// The table is keyed by the message type octet and the low octet of the
// message identifier; the low octets of the 16 identifiers are distinct.
constexpr uint16_t message_type_key(uint32_t message_id, uint8_t message_type) {
    return uint16_t(message_type * 256u + message_id % 256u);
}

// The identifiers of messages sent by the mobile station in mobility
// management and call control. Their senders put the send sequence number
// N(SD) into bits 7 and 8 of the message type octet (TS 24.007, 11.2.3.2.3),
// so these two bits are no part of the type there. Elsewhere (session
// management, GPRS mobility management, SMS) every bit of the octet is.
inline constexpr uint16_t send_sequence_host_ids[] = {502, 506, 17245, 17252};

constexpr bool carries_send_sequence_number(uint32_t message_id) {
    for (uint16_t h : send_sequence_host_ids)
        if (h == message_id) return true;
    return false;
}

// The message type octet as the look-up compares it.
constexpr uint8_t message_type_for_lookup(uint32_t message_id, uint8_t octet) {
    return carries_send_sequence_number(message_id) ? uint8_t(octet & 0x3F) : octet;
}

// One message type under one identifier. Under the identifiers above the
// entries hold the type without the send sequence number.
struct message_type_entry {
    uint16_t message_id;
    uint8_t message_type;
    uint16_t structure_id;
    const char* structure_name;  // checked against the catalogue by the tests
    const char* message_name;    // the message's name in TS 24.008 / 24.011
};

inline constexpr message_type_entry message_type_entries[] = {
    // 502: call control, START CC
    {502, 0x09, 1327, "cc_peer_start_cc_struct", "START CC"},
    // 506: call control, mobile to network
    {506, 0x01, 694, "cc_peer_ms_nw_alerting_struct", "ALERTING"},
    {506, 0x05, 1649, "cc_peer_setup_ms_nw_struct", "SETUP"},
    {506, 0x06, 1253, "cc_peer_cc_establishment_cnf_ms_nw_struct", "CC-ESTABLISHMENT CONFIRMED"},
    {506, 0x07, 1002, "cc_peer_connect_ms_nw_struct", "CONNECT"},
    {506, 0x08, 741, "cc_peer_call_confirmed_struct", "CALL CONFIRMED"},
    {506, 0x0E, 1082, "cc_peer_emergency_setup_struct", "EMERGENCY SETUP"},
    {506, 0x0F, 1073, "cc_peer_connect_acknowledge_struct", "CONNECT ACKNOWLEDGE"},
    {506, 0x10, 2415, "cc_peer_user_user_struct", "USER INFORMATION"},
    {506, 0x13, 2374, "cc_peer_modify_reject_struct", "MODIFY REJECT"},
    {506, 0x17, 2268, "cc_peer_modify_struct", "MODIFY"},
    {506, 0x18, 2439, "cc_peer_hold_ms_nw_struct", "HOLD"},
    {506, 0x1C, 2469, "cc_peer_retrieve_ms_nw_struct", "RETRIEVE"},
    {506, 0x1F, 2326, "cc_peer_modify_complete_struct", "MODIFY COMPLETE"},
    {506, 0x25, 1982, "cc_peer_disconnect_ms_nw_struct", "DISCONNECT"},
    {506, 0x2A, 2209, "cc_peer_release_complete_ms_nw_struct", "RELEASE COMPLETE"},
    {506, 0x2D, 2091, "cc_peer_release_ms_nw_struct", "RELEASE"},
    {506, 0x31, 2599, "cc_peer_stop_dtmf_struct", "STOP DTMF"},
    {506, 0x35, 2576, "cc_peer_start_dtmf_struct", "START DTMF"},
    {506, 0x3A, 2664, "cc_peer_facility_ms_nw_struct", "FACILITY"},
    {506, 0x3D, 2539, "cc_peer_status_struct", "STATUS"},
    // 511: SMS CP layer
    {511, 0x01, 2690, "sms_cp_data_struct", "CP-DATA"},
    {511, 0x04, 2703, "sms_cp_ack_struct", "CP-ACK"},
    {511, 0x10, 2710, "sms_cp_error_struct", "CP-ERROR"},
    // 906: SMS CP layer
    {906, 0x01, 2690, "sms_cp_data_struct", "CP-DATA"},
    {906, 0x04, 2703, "sms_cp_ack_struct", "CP-ACK"},
    {906, 0x10, 2710, "sms_cp_error_struct", "CP-ERROR"},
    // 909: SMS CP layer
    {909, 0x01, 2690, "sms_cp_data_struct", "CP-DATA"},
    {909, 0x04, 2703, "sms_cp_ack_struct", "CP-ACK"},
    {909, 0x10, 2710, "sms_cp_error_struct", "CP-ERROR"},
    // 4902: SMS CP layer
    {4902, 0x01, 2690, "sms_cp_data_struct", "CP-DATA"},
    {4902, 0x04, 2703, "sms_cp_ack_struct", "CP-ACK"},
    {4902, 0x10, 2710, "sms_cp_error_struct", "CP-ERROR"},
    // 907: SMS CP layer, CP-DATA only
    {907, 0x01, 2690, "sms_cp_data_struct", "CP-DATA"},
    // 532: session management, mobile to network
    {532, 0x41, 6923, "activate_pdp_context_req_struct", "ACTIVATE PDP CONTEXT REQUEST"},
    {532, 0x45, 7315, "request_pdp_context_activation_rej_struct", "REQUEST PDP CONTEXT ACTIVATION REJECT"},
    {532, 0x46, 7658, "deactivate_pdp_context_req_struct", "DEACTIVATE PDP CONTEXT REQUEST"},
    {532, 0x47, 7707, "deactivate_pdp_context_acc_struct", "DEACTIVATE PDP CONTEXT ACCEPT"},
    {532, 0x49, 7502, "modify_pdp_context_ms_acc_struct", "MODIFY PDP CONTEXT ACCEPT"},
    {532, 0x4A, 7427, "modify_pdp_context_ms_req_struct", "MODIFY PDP CONTEXT REQUEST"},
    {532, 0x4C, 7622, "modify_pdp_context_rej_struct", "MODIFY PDP CONTEXT REJECT"},
    {532, 0x4D, 7100, "activate_sec_pdp_context_req_struct", "ACTIVATE SECONDARY PDP CONTEXT REQUEST"},
    {532, 0x55, 7741, "sm_status_struct", "SM STATUS"},
    // 562: mobility management, network to mobile
    {562, 0x02, 3941, "mm_peer_lu_acc_struct", "LOCATION UPDATING ACCEPT"},
    {562, 0x04, 4020, "mm_peer_lu_rej_struct", "LOCATION UPDATING REJECT"},
    {562, 0x11, 3621, "mm_peer_authentication_rej_struct", "AUTHENTICATION REJECT"},
    {562, 0x12, 3628, "mm_peer_authentication_req_struct", "AUTHENTICATION REQUEST"},
    {562, 0x18, 3834, "mm_peer_identity_req_struct", "IDENTITY REQUEST"},
    {562, 0x1A, 3875, "mm_peer_tmsi_realloc_cmd_struct", "TMSI REALLOCATION COMMAND"},
    {562, 0x21, 3753, "mm_peer_cm_service_accept_struct", "CM SERVICE ACCEPT"},
    {562, 0x22, 3771, "mm_peer_cm_service_reject_struct", "CM SERVICE REJECT"},
    {562, 0x25, 3760, "mm_peer_cm_service_prompt_struct", "CM SERVICE PROMPT"},
    {562, 0x29, 3787, "mm_peer_abort_struct", "ABORT"},
    {562, 0x31, 4029, "mm_peer_status_struct", "MM STATUS"},
    {562, 0x32, 3509, "mm_peer_information_struct", "MM INFORMATION"},
    // 564: GPRS mobility management, network to mobile
    {564, 0x02, 5755, "gmm_peer_attach_acc_struct", "ATTACH ACCEPT"},
    {564, 0x04, 5959, "gmm_peer_attach_rej_struct", "ATTACH REJECT"},
    {564, 0x05, 5983, "gmm_peer_detach_req_ntoms_struct", "DETACH REQUEST"},
    {564, 0x06, 6063, "gmm_peer_detach_acc_ntoms_struct", "DETACH ACCEPT"},
    {564, 0x09, 6440, "gmm_peer_rau_acc_struct", "ROUTING AREA UPDATE ACCEPT"},
    {564, 0x0B, 6681, "gmm_peer_rau_rej_struct", "ROUTING AREA UPDATE REJECT"},
    {564, 0x0D, 6851, "gmm_peer_service_acc_struct", "SERVICE ACCEPT"},
    {564, 0x0E, 6875, "gmm_peer_service_rej_struct", "SERVICE REJECT"},
    {564, 0x10, 6076, "gmm_peer_ptmsi_realloc_cmd_struct", "P-TMSI REALLOCATION COMMAND"},
    {564, 0x12, 6122, "gmm_peer_auth_cipher_req_struct", "AUTHENTICATION AND CIPHERING REQUEST"},
    {564, 0x14, 6267, "gmm_peer_auth_cipher_rej_struct", "AUTHENTICATION AND CIPHERING REJECT"},
    {564, 0x15, 6274, "gmm_peer_identity_req_struct", "IDENTITY REQUEST"},
    {564, 0x20, 6711, "gmm_peer_status_struct", "GMM STATUS"},
    {564, 0x21, 6720, "gmm_peer_info_struct", "GMM INFORMATION"},
    // 623: call control, network to mobile
    {623, 0x01, 647, "cc_peer_nw_ms_alerting_struct", "ALERTING"},
    {623, 0x02, 836, "cc_peer_call_proceeding_struct", "CALL PROCEEDING"},
    {623, 0x03, 1141, "cc_peer_progress_struct", "PROGRESS"},
    {623, 0x04, 1207, "cc_peer_cc_establishment_nw_ms_struct", "CC-ESTABLISHMENT"},
    {623, 0x07, 931, "cc_peer_connect_nw_ms_struct", "CONNECT"},
    {623, 0x0B, 1312, "cc_peer_recall_nw_ms_struct", "RECALL"},
    {623, 0x0F, 1073, "cc_peer_connect_acknowledge_struct", "CONNECT ACKNOWLEDGE"},
    {623, 0x10, 2415, "cc_peer_user_user_struct", "USER INFORMATION"},
    {623, 0x13, 2374, "cc_peer_modify_reject_struct", "MODIFY REJECT"},
    {623, 0x17, 2268, "cc_peer_modify_struct", "MODIFY"},
    {623, 0x19, 2448, "cc_peer_hold_acknowledge_nw_ms_struct", "HOLD ACKNOWLEDGE"},
    {623, 0x1A, 2457, "cc_peer_hold_reject_nw_ms_struct", "HOLD REJECT"},
    {623, 0x1D, 2478, "cc_peer_retrieve_acknowledge_nw_ms_struct", "RETRIEVE ACKNOWLEDGE"},
    {623, 0x1E, 2487, "cc_peer_retrieve_reject_nw_ms_struct", "RETRIEVE REJECT"},
    {623, 0x1F, 2326, "cc_peer_modify_complete_struct", "MODIFY COMPLETE"},
    {623, 0x25, 1920, "cc_peer_disconnect_nw_ms_struct", "DISCONNECT"},
    {623, 0x2A, 2162, "cc_peer_release_complete_nw_ms_struct", "RELEASE COMPLETE"},
    {623, 0x2D, 2032, "cc_peer_release_nw_ms_struct", "RELEASE"},
    {623, 0x32, 2608, "cc_peer_stop_dtmf_acknowledge_struct", "STOP DTMF ACKNOWLEDGE"},
    {623, 0x36, 2617, "cc_peer_start_dtmf_acknowledge_struct", "START DTMF ACKNOWLEDGE"},
    {623, 0x37, 2640, "cc_peer_start_dtmf_reject_struct", "START DTMF REJECT"},
    {623, 0x39, 2499, "cc_peer_congestion_control_struct", "CONGESTION CONTROL"},
    {623, 0x3A, 2652, "cc_peer_facility_nw_ms_struct", "FACILITY"},
    {623, 0x3E, 2527, "cc_peer_notify_struct", "NOTIFY"},
    // 627: call control, network to mobile: SETUP and STATUS ENQUIRY
    {627, 0x05, 1350, "cc_peer_setup_nw_ms_struct", "SETUP"},
    {627, 0x34, 2567, "cc_peer_status_enq_struct", "STATUS ENQUIRY"},
    // 5223: session management, network to mobile
    {5223, 0x42, 6988, "activate_pdp_context_acc_struct", "ACTIVATE PDP CONTEXT ACCEPT"},
    {5223, 0x43, 7064, "activate_pdp_context_rej_struct", "ACTIVATE PDP CONTEXT REJECT"},
    {5223, 0x44, 7260, "request_pdp_context_activation_struct", "REQUEST PDP CONTEXT ACTIVATION"},
    {5223, 0x46, 7658, "deactivate_pdp_context_req_struct", "DEACTIVATE PDP CONTEXT REQUEST"},
    {5223, 0x47, 7707, "deactivate_pdp_context_acc_struct", "DEACTIVATE PDP CONTEXT ACCEPT"},
    {5223, 0x48, 7351, "modify_pdp_context_nw_req_struct", "MODIFY PDP CONTEXT REQUEST"},
    {5223, 0x4B, 7536, "modify_pdp_context_nw_acc_struct", "MODIFY PDP CONTEXT ACCEPT"},
    {5223, 0x4C, 7622, "modify_pdp_context_rej_struct", "MODIFY PDP CONTEXT REJECT"},
    {5223, 0x4E, 7163, "activate_sec_pdp_context_acc_struct", "ACTIVATE SECONDARY PDP CONTEXT ACCEPT"},
    {5223, 0x4F, 7224, "activate_sec_pdp_context_rej_struct", "ACTIVATE SECONDARY PDP CONTEXT REJECT"},
    {5223, 0x55, 7741, "sm_status_struct", "SM STATUS"},
    // 17245: mobility management, mobile to network
    {17245, 0x01, 3860, "mm_peer_imsi_detach_ind_struct", "IMSI DETACH INDICATION"},
    {17245, 0x08, 3899, "mm_peer_lu_req_struct", "LOCATION UPDATING REQUEST"},
    {17245, 0x24, 3796, "mm_peer_cm_service_req_struct", "CM SERVICE REQUEST"},
    {17245, 0x27, 4045, "mm_peer_paging_rsp_struct", "PAGING RESPONSE"},
    {17245, 0x28, 3715, "mm_peer_cm_reest_req_struct", "CM RE-ESTABLISHMENT REQUEST"},
    // 17252: mobility management, mobile to network
    {17252, 0x01, 3860, "mm_peer_imsi_detach_ind_struct", "IMSI DETACH INDICATION"},
    {17252, 0x08, 3899, "mm_peer_lu_req_struct", "LOCATION UPDATING REQUEST"},
    {17252, 0x14, 3663, "mm_peer_authentication_rsp_struct", "AUTHENTICATION RESPONSE"},
    {17252, 0x19, 3847, "mm_peer_identity_rsp_struct", "IDENTITY RESPONSE"},
    {17252, 0x1B, 3892, "mm_peer_tmsi_realloc_com_struct", "TMSI REALLOCATION COMPLETE"},
    {17252, 0x1C, 3689, "mm_peer_auth_fail_struct", "AUTHENTICATION FAILURE"},
    {17252, 0x23, 3780, "mm_peer_cm_service_abort_struct", "CM SERVICE ABORT"},
    {17252, 0x24, 3796, "mm_peer_cm_service_req_struct", "CM SERVICE REQUEST"},
    {17252, 0x27, 4045, "mm_peer_paging_rsp_struct", "PAGING RESPONSE"},
    {17252, 0x28, 3715, "mm_peer_cm_reest_req_struct", "CM RE-ESTABLISHMENT REQUEST"},
    {17252, 0x30, 4038, "mm_peer_null_struct", "MM NULL"},
    {17252, 0x31, 4029, "mm_peer_status_struct", "MM STATUS"},
    // 17253: GPRS mobility management, mobile to network
    {17253, 0x01, 5659, "gmm_peer_attach_req_struct", "ATTACH REQUEST"},
    {17253, 0x03, 5935, "gmm_peer_attach_com_struct", "ATTACH COMPLETE"},
    {17253, 0x05, 6011, "gmm_peer_detach_req_mston_struct", "DETACH REQUEST"},
    {17253, 0x06, 6056, "gmm_peer_detach_acc_mston_struct", "DETACH ACCEPT"},
    {17253, 0x08, 6302, "gmm_peer_rau_req_struct", "ROUTING AREA UPDATE REQUEST"},
    {17253, 0x0A, 6642, "gmm_peer_rau_com_struct", "ROUTING AREA UPDATE COMPLETE"},
    {17253, 0x0C, 6813, "gmm_peer_service_req_struct", "SERVICE REQUEST"},
    {17253, 0x11, 6115, "gmm_peer_ptmsi_realloc_com_struct", "P-TMSI REALLOCATION COMPLETE"},
    {17253, 0x13, 6187, "gmm_peer_auth_cipher_rsp_struct", "AUTHENTICATION AND CIPHERING RESPONSE"},
    {17253, 0x16, 6289, "gmm_peer_identity_rsp_struct", "IDENTITY RESPONSE"},
    {17253, 0x1C, 6241, "gmm_peer_auth_cipher_fail_struct", "AUTHENTICATION AND CIPHERING FAILURE"},
    {17253, 0x20, 6711, "gmm_peer_status_struct", "GMM STATUS"},
};
inline constexpr size_t message_type_count = sizeof(message_type_entries) / sizeof(message_type_entries[0]);
static_assert(message_type_count == 135);

// Structures reached without a host message identifier (RP messages by
// their message type indicator, supplementary services by name) and their
// messages' names.
struct structure_message_name {
    const char* structure_name;
    const char* message_name;
};
inline constexpr structure_message_name other_message_names[] = {
    {"sms_rp_mo_data_struct", "RP-DATA"},   {"sms_rp_mt_data_struct", "RP-DATA"},
    {"sms_rp_ack_struct", "RP-ACK"},        {"sms_rp_error_struct", "RP-ERROR"},
    {"sms_rp_smma_struct", "RP-SMMA"},      {"ciss_peer_register_ms_nw_struct", "REGISTER"},
    {"ciss_peer_register_nw_ms_struct", "REGISTER"}, {"ciss_peer_facility_struct", "FACILITY"},
    {"ciss_peer_release_complete_struct", "RELEASE COMPLETE"},
};

// The name of the message a structure decodes, or null when it is no
// message of its own (an element, a component).
const char* message_name(uint16_t structure_id);

// The stored form: message_type_count {key, structure_id} pairs sorted by
// key, as find_structure_id_by_value searches them.
const uint16_t* message_type_pairs();

}  // namespace ksv::bytecode
