// The names of the byte-code structures' fields, kept as data beside the
// program listing (program_listing.h): one entry per structure, in program
// order, naming what the structure's own instructions make, in their order:
// each field placed directly in the structure (an octet block takes two
// names, its length and its octets; a list its count and its items) and
// each group it opens (an optional element, an alternative, an inline
// sub-structure). "*" puts an inline sub-structure's fields straight into
// the enclosing group instead. Inside an element or alternative the fields
// take the name of their role: present, selected, match, length, value,
// count, items. An inline sub-structure's own fields are named by its own
// entry. The build checks the table against the program (naming_faults in
// layout.h): every field named, no name twice among siblings, every name a
// lower snake case C identifier.
#pragma once

namespace ksv::bytecode {

// Pairs a structure's name with one string of field names, the words parted by single spaces. Both
// members are plain pointers to string literals, so the table below can be a constexpr array with
// no constructor and no start-up work, and finding an entry or splitting its words is left to
// whoever reads it. A word has no tag tying it to its field: position alone does that, so adding,
// dropping or swapping one word moves the meaning of the words after it. In "length spare mcs",
// leaving out "spare" would put "mcs" on the second item and leave the third without a name.
struct field_names_entry {
    // The key of the entry, spelt as the program spells it, capitals included: "SS_Code" and
    // "ReturnResult" stand beside "lai_struct", since the lower snake case rule binds the words in
    // names and not this key. It is a bare character pointer, so == on it compares addresses;
    // match it by content, for instance through a std::string_view.
    const char* structure;
    // Adjacent literals join with nothing between them, so a list broken over several lines needs
    // a space before the closing quote of each piece but the last. Without it, "spare_2 " followed
    // by "maximum_number_of_speech_bearers" would become one word, and the list would be one name
    // short from there on. A "*" uses up one position like a name: "* lac rac" covers three items,
    // the first an inline sub-structure whose fields join lac and rac as siblings. Those fields
    // then share one set of unique names with the words written here, and repeated roles are told
    // apart by number, as in spare_1 and spare_2.
    const char* names;
};

// clang-format off
inline constexpr field_names_entry field_names[] = {
    // Identities and addresses shared by several protocols.
    {"imeisv_struct", "length identity_digit_1 odd_even_indicator type_of_identity identity_digits"},
    {"plmn_id_struct", "mcc_digit_2 mcc_digit_1 mnc_digit_3 mcc_digit_3 mnc_digit_2 mnc_digit_1"},
    {"peer_plmn_id_struct", "mcc_digit_2 mcc_digit_1 mnc_digit_3 mcc_digit_3 mnc_digit_2 mnc_digit_1"},
    {"plmn_id_rat_struct", "* access_technology"},
    {"lai_struct", "* lac"},
    {"peer_lai_struct", "* lac"},
    {"rai_struct", "* lac rac"},
    {"concise_qos_struct", "delay_reliability_class peak_throughput_precedence_class"},
    {"qos_struct", "length spare_1 delay_class reliability_class peak_throughput spare_2 precedence_class spare_3 "
        "mean_throughput traffic_class delivery_order delivery_of_erroneous_sdu maximum_sdu_size "
        "maximum_bit_rate_uplink maximum_bit_rate_downlink residual_ber sdu_error_ratio transfer_delay "
        "traffic_handling_priority guaranteed_bit_rate_uplink guaranteed_bit_rate_downlink spare_4 "
        "signalling_indication source_statistics_descriptor maximum_bit_rate_downlink_extended "
        "guaranteed_bit_rate_downlink_extended maximum_bit_rate_uplink_extended "
        "guaranteed_bit_rate_uplink_extended"},
    {"l4_addr_bcd_struct", "length address"},
    {"l4_name_struct", "coding_scheme length name"},
    {"l4_csd_name_struct", "coding_scheme length name"},

    // Call control (TS 24.008 9.3, 10.5.4).
    {"cc_peer_buf_hdr_struct", "ti_flag ti_value protocol_discriminator message_type"},
    {"cc_peer_facility_struct", "length value"},
    {"cc_peer_keypad_struct", "spare keypad_information"},
    {"cc_peer_notification_ind_struct", "extension notification_description"},
    {"cc_peer_user2user_struct", "length value"},
    {"cc_peer_user2user_for_setup_msg_struct", "length value"},
    {"cc_peer_ss_version_ind_struct", "length value"},
    {"cc_peer_repeat_ind_struct", "repeat_indication"},
    {"cc_peer_cause_struct", "length value"},
    {"cc_peer_congestion_level_struct", "level"},
    {"cc_peer_cc_capability_struct", "length maximum_number_of_supported_bearers spare_1 pcp dtmf spare_2 "
        "maximum_number_of_speech_bearers"},
    {"cc_peer_call_state_struct", "coding_standard call_state"},
    {"cc_peer_recall_type_struct", "spare recall_type"},
    {"cc_peer_progress_ind_struct", "length extension_1 coding_standard spare location extension_2 "
        "progress_description"},
    {"cc_peer_priority_struct", "spare priority_level"},
    {"cc_peer_connected_number_struct", "length value"},
    {"cc_peer_sub_addr_struct", "length value"},
    {"cc_peer_allowed_actions_struct", "length ccbs_activation spare"},
    {"cc_peer_stream_identifier_struct", "length stream_identifier"},
    {"cc_peer_service_category_struct", "length spare emergency_service_category"},
    {"cc_peer_network_cc_capability_struct", "length spare mcs"},
    {"cc_peer_cause_of_no_cli_struct", "length cause_of_no_cli"},
    {"cc_peer_low_layer_compatibility_struct", "length value"},
    {"cc_peer_high_layer_compatibility_struct", "length value"},
    {"cc_peer_supported_codec_struct", "length value"},
    {"cc_peer_bearer_capability_struct", "length value"},
    {"cc_peer_bearer_capability_for_setup_msg_struct", "length value"},
    {"cc_peer_signal_struct", "signal_value"},
    {"cc_peer_calling_num_struct", "length value"},
    {"cc_peer_called_num_struct", "length value"},
    {"cc_peer_redirecting_num_struct", "length value"},
    {"cc_peer_alert_pattern_struct", "length spare alerting_pattern"},
    {"cc_peer_aux_state_struct", "length extension spare hold_auxiliary_state multi_party_auxiliary_state"},
    {"cc_peer_setup_from_setup_container_struct", "repeat_indicator bearer_capability_1 bearer_capability_2 "
        "facility calling_party_subaddress called_party_bcd_number called_party_subaddress llc_repeat_indicator "
        "low_layer_compatibility_1 low_layer_compatibility_2 hlc_repeat_indicator high_layer_compatibility_1 "
        "high_layer_compatibility_2 user_user ss_version_indicator clir_suppression clir_invocation "
        "call_control_capabilities facility_simple_recall_alignment facility_advanced_recall_alignment "
        "stream_identifier"},
    {"cc_peer_nw_ms_alerting_struct", "ti_flag ti_value protocol_discriminator message_type facility "
        "progress_indicator user_user"},
    {"cc_peer_ms_nw_alerting_struct", "ti_flag ti_value protocol_discriminator message_type facility user_user "
        "ss_version_indicator"},
    {"cc_peer_call_confirmed_struct", "ti_flag ti_value protocol_discriminator message_type repeat_indicator "
        "bearer_capability_1 bearer_capability_2 cause call_control_capabilities stream_identifier "
        "supported_codec_list"},
    {"cc_peer_call_proceeding_struct", "ti_flag ti_value protocol_discriminator message_type repeat_indicator "
        "bearer_capability_1 bearer_capability_2 facility progress_indicator priority "
        "network_call_control_capabilities"},
    {"cc_peer_connect_nw_ms_struct", "ti_flag ti_value protocol_discriminator message_type facility "
        "progress_indicator connected_number connected_subaddress user_user"},
    {"cc_peer_connect_ms_nw_struct", "ti_flag ti_value protocol_discriminator message_type facility "
        "connected_subaddress user_user ss_version_indicator stream_identifier"},
    {"cc_peer_connect_acknowledge_struct", "ti_flag ti_value protocol_discriminator message_type"},
    {"cc_peer_emergency_setup_struct", "ti_flag ti_value protocol_discriminator message_type bearer_capability "
        "stream_identifier supported_codec_list service_category"},
    {"cc_peer_progress_struct", "ti_flag ti_value protocol_discriminator message_type progress_indicator user_user"},
    {"cc_peer_setup_container_struct", "length setup"},
    {"cc_peer_cc_establishment_nw_ms_struct", "ti_flag ti_value protocol_discriminator message_type "
        "setup_container"},
    {"cc_peer_cc_establishment_cnf_ms_nw_struct", "ti_flag ti_value protocol_discriminator message_type "
        "repeat_indicator bearer_capability_1 bearer_capability_2 cause"},
    {"cc_peer_recall_nw_ms_struct", "ti_flag ti_value protocol_discriminator message_type recall_type facility"},
    {"cc_peer_start_cc_struct", "ti_flag ti_value protocol_discriminator message_type call_control_capabilities"},
    {"cc_peer_setup_nw_ms_struct", "ti_flag ti_value protocol_discriminator message_type repeat_indicator "
        "bearer_capability_1 bearer_capability_2 facility progress_indicator signal calling_party_bcd_number "
        "calling_party_subaddress called_party_bcd_number called_party_subaddress redirecting_party_bcd_number "
        "redirecting_party_subaddress llc_repeat_indicator low_layer_compatibility_1 low_layer_compatibility_2 "
        "hlc_repeat_indicator high_layer_compatibility_1 high_layer_compatibility_2 user_user priority "
        "alerting_pattern network_call_control_capabilities cause_of_no_cli backup_bearer_capability"},
    {"cc_peer_setup_ms_nw_struct", "ti_flag ti_value protocol_discriminator message_type repeat_indicator "
        "bearer_capability_1 bearer_capability_2 facility calling_party_subaddress called_party_bcd_number "
        "called_party_subaddress llc_repeat_indicator low_layer_compatibility_1 low_layer_compatibility_2 "
        "hlc_repeat_indicator high_layer_compatibility_1 high_layer_compatibility_2 user_user ss_version_indicator "
        "clir_suppression clir_invocation call_control_capabilities facility_simple_recall_alignment "
        "facility_advanced_recall_alignment stream_identifier supported_codec_list"},
    {"cc_peer_disconnect_nw_ms_struct", "ti_flag ti_value protocol_discriminator message_type cause facility "
        "progress_indicator user_user allowed_actions"},
    {"cc_peer_disconnect_ms_nw_struct", "ti_flag ti_value protocol_discriminator message_type cause facility "
        "user_user ss_version_indicator"},
    {"cc_peer_release_nw_ms_struct", "ti_flag ti_value protocol_discriminator message_type cause cause_2 facility "
        "user_user"},
    {"cc_peer_release_ms_nw_struct", "ti_flag ti_value protocol_discriminator message_type cause cause_2 facility "
        "user_user ss_version_indicator"},
    {"cc_peer_release_complete_nw_ms_struct", "ti_flag ti_value protocol_discriminator message_type cause facility "
        "user_user"},
    {"cc_peer_release_complete_ms_nw_struct", "ti_flag ti_value protocol_discriminator message_type cause facility "
        "user_user ss_version_indicator"},
    {"cc_peer_modify_struct", "ti_flag ti_value protocol_discriminator message_type bearer_capability "
        "low_layer_compatibility high_layer_compatibility reverse_call_setup_direction "
        "network_initiated_service_upgrade_indicator"},
    {"cc_peer_modify_complete_struct", "ti_flag ti_value protocol_discriminator message_type bearer_capability "
        "low_layer_compatibility high_layer_compatibility reverse_call_setup_direction"},
    {"cc_peer_modify_reject_struct", "ti_flag ti_value protocol_discriminator message_type cause bearer_capability "
        "low_layer_compatibility high_layer_compatibility"},
    {"cc_peer_user_user_struct", "ti_flag ti_value protocol_discriminator message_type user_user more_data"},
    {"cc_peer_hold_ms_nw_struct", "ti_flag ti_value protocol_discriminator message_type"},
    {"cc_peer_hold_acknowledge_nw_ms_struct", "ti_flag ti_value protocol_discriminator message_type"},
    {"cc_peer_hold_reject_nw_ms_struct", "ti_flag ti_value protocol_discriminator message_type cause"},
    {"cc_peer_retrieve_ms_nw_struct", "ti_flag ti_value protocol_discriminator message_type"},
    {"cc_peer_retrieve_acknowledge_nw_ms_struct", "ti_flag ti_value protocol_discriminator message_type"},
    {"cc_peer_retrieve_reject_nw_ms_struct", "ti_flag ti_value protocol_discriminator message_type cause"},
    {"cc_peer_congestion_control_struct", "ti_flag ti_value protocol_discriminator message_type congestion_level "
        "spare cause"},
    {"cc_peer_notify_struct", "ti_flag ti_value protocol_discriminator message_type notification_indicator"},
    {"cc_peer_status_struct", "ti_flag ti_value protocol_discriminator message_type cause call_state "
        "auxiliary_states"},
    {"cc_peer_status_enq_struct", "ti_flag ti_value protocol_discriminator message_type"},
    {"cc_peer_start_dtmf_struct", "ti_flag ti_value protocol_discriminator message_type keypad_facility"},
    {"cc_peer_stop_dtmf_struct", "ti_flag ti_value protocol_discriminator message_type"},
    {"cc_peer_stop_dtmf_acknowledge_struct", "ti_flag ti_value protocol_discriminator message_type"},
    {"cc_peer_start_dtmf_acknowledge_struct", "ti_flag ti_value protocol_discriminator message_type "
        "keypad_facility"},
    {"cc_peer_start_dtmf_reject_struct", "ti_flag ti_value protocol_discriminator message_type cause"},
    {"cc_peer_facility_nw_ms_struct", "ti_flag ti_value protocol_discriminator message_type facility"},
    {"cc_peer_facility_ms_nw_struct", "ti_flag ti_value protocol_discriminator message_type facility "
        "ss_version_indicator"},

    // Short messages: CP and RP layers (TS 24.011), TPDUs held by the host.
    {"sms_cp_data_struct", "transaction_identifier protocol_discriminator message_type cp_user_data_length "
        "cp_user_data"},
    {"sms_cp_ack_struct", "transaction_identifier protocol_discriminator message_type"},
    {"sms_cp_error_struct", "transaction_identifier protocol_discriminator message_type cp_cause"},
    {"sms_rp_mt_data_struct", "spare message_type message_reference originator_address_length originator_address "
        "destination_address_length destination_address user_data_length user_data"},
    {"sms_rp_mo_data_struct", "spare message_type message_reference originator_address_length originator_address "
        "destination_address_length destination_address user_data_length user_data"},
    {"sms_rp_smma_struct", "spare message_type message_reference"},
    {"sms_rp_ack_struct", "spare message_type message_reference user_data"},
    {"sms_rp_error_struct", "spare message_type message_reference cause_length cause user_data"},
    {"smsal_submit_msg_struct", "message_reference service_centre_address destination_address protocol_identifier "
        "data_coding_scheme validity_period_format validity_period user_data_length user_data"},
    {"smsal_deliver_msg_struct", "first_octet service_centre_time_stamp service_centre_address originating_address "
        "protocol_identifier data_coding_scheme user_data_header_indicator user_data_length user_data"},
    {"smsal_status_report_msg_struct", "first_octet message_reference service_centre_time_stamp discharge_time "
        "recipient_address status parameter_indicator protocol_identifier data_coding_scheme user_data_length "
        "user_data"},
    {"smsal_command_msg_struct", "message_reference protocol_identifier command_type destination_address "
        "message_number command_data_length command_data"},
    {"smsal_send_msg_req_struct", "message_reference destination_address protocol_identifier data_coding_scheme "
        "validity_period_format validity_period status_report_request reply_path service_centre_address "
        "user_data_header_indicator user_data_length user_data"},

    // SIM toolkit (TS 31.111).
    {"uem_greeting_text_struct", "text_length text"},
    {"sat_dspl_text_ind_peer_struct", "text_length text data_coding_scheme"},
    {"sat_get_inkey_ind_peer_struct", "text_length text data_coding_scheme"},
    {"sat_get_inkey_res_peer_struct", "text_length text data_coding_scheme"},
    {"sat_get_input_ind_peer_struct", "text_length text data_coding_scheme default_text_length default_text "
        "default_text_coding_scheme"},
    {"sat_get_input_res_peer_struct", "text_length text data_coding_scheme"},
    {"sat_setup_menu_ind_peer_struct", "alpha_identifier_length alpha_identifier item_identifier item_text_length "
        "item_text items_next_action_indicator_length items_next_action_indicator item_icon_qualifier "
        "item_icon_identifiers_length item_icon_identifiers"},
    {"sat_select_item_ind_peer_struct", "alpha_identifier_length alpha_identifier item_identifier item_text_length "
        "item_text default_item_identifier items_next_action_indicator_length items_next_action_indicator "
        "item_icon_identifiers_length item_icon_identifiers"},
    {"sat_play_tone_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier icon_identifier"},
    {"sat_setup_call_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier icon_identifier "
        "address_length address subaddress_length subaddress call_set_up_icon_qualifier "
        "call_set_up_icon_identifier"},
    {"sat_send_sms_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier icon_identifier "
        "tpdu_length tpdu"},
    {"sat_send_ss_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier icon_identifier "
        "ss_string_length ss_string"},
    {"sat_send_ussd_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier icon_identifier "
        "ussd_string_length ussd_string data_coding_scheme"},
    {"sat_mmi_info_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier icon_identifier"},
    {"sat_addr_struct", "address_length address"},
    {"sat_setup_idle_dspl_ind_peer_struct", "text_length text data_coding_scheme"},
    {"sat_run_at_command_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier "
        "icon_identifier at_command_length at_command"},
    {"sat_send_dtmf_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier icon_identifier "
        "dtmf_string_length dtmf_string"},
    {"sat_launch_browser_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier "
        "icon_identifier url_length url gateway_proxy_length gateway_proxy provisioning_file_reference_length "
        "provisioning_file_reference browser_identity"},
    {"sat_open_gprs_channel_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier "
        "icon_identifier"},
    {"l4csmu_sat_open_channel_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier "
        "icon_identifier"},
    {"sat_open_csd_channel_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier "
        "icon_identifier"},
    {"sat_open_server_mode_channel_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier "
        "icon_identifier"},
    {"sat_close_channel_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier icon_identifier"},
    {"l4csmu_sat_close_channel_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier "
        "icon_identifier"},
    {"sat_send_data_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier icon_identifier "
        "channel_data_length channel_data"},
    {"sat_recv_data_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier icon_identifier"},
    {"sat_recv_data_res_peer_struct", "channel_data_length channel_data"},
    {"l4csat_open_channel_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier "
        "icon_identifier"},
    {"l4csat_close_channel_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier "
        "icon_identifier"},
    {"l4csat_send_data_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier icon_identifier"},
    {"l4csmu_sat_send_data_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier "
        "icon_identifier"},
    {"l4csat_recv_data_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier icon_identifier"},
    {"l4csmu_sat_recv_data_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier "
        "icon_identifier"},
    {"sat_open_channel_ind_peer_struct", "alpha_identifier_length alpha_identifier icon_qualifier icon_identifier"},

    // Mobility management (TS 24.008 9.2, 10.5.3).
    {"mm_peer_hdr_struct", "skip_indicator protocol_discriminator message_type"},
    {"timer_struct", "unit timer_value"},
    {"timer_2_struct", "length unit timer_value"},
    {"identity_type_struct", "spare type_of_identity"},
    {"ptmsi_struct", "length identity_digit_1 odd_even_indicator type_of_identity ptmsi"},
    {"peer_rai_struct", "* lac rac"},
    {"data_list", "octet_1 octet_2 octet_3"},
    {"nw_time_zone_time_struct", "year month day hour minute second time_zone"},
    {"mm_peer_information_struct", "skip_indicator protocol_discriminator message_type full_name_for_network "
        "short_name_for_network local_time_zone universal_time_and_local_time_zone * lsa_identity "
        "network_daylight_saving_time"},
    {"cs_update_type_struct", "follow_on_request spare updating_type"},
    {"pd_and_sapi_struct", "spare sapi protocol_discriminator"},
    {"prority_struct", "spare priority_level"},
    {"mm_peer_authentication_rej_struct", "skip_indicator protocol_discriminator message_type"},
    {"mm_peer_authentication_req_struct", "skip_indicator protocol_discriminator message_type spare_half_octet "
        "spare ciphering_key_sequence_number rand autn"},
    {"mm_peer_authentication_rsp_struct", "skip_indicator protocol_discriminator message_type sres "
        "extended_response"},
    {"mm_peer_auth_fail_struct", "skip_indicator protocol_discriminator message_type reject_cause "
        "authentication_failure_parameter"},
    {"mm_peer_cm_reest_req_struct", "skip_indicator protocol_discriminator message_type spare_half_octet "
        "ciphering_key_sequence_number mobile_station_classmark_2_length mobile_station_classmark_2 "
        "mobile_identity_length mobile_identity location_area_identification *"},
    {"mm_peer_cm_service_accept_struct", "skip_indicator protocol_discriminator message_type"},
    {"mm_peer_cm_service_prompt_struct", "skip_indicator protocol_discriminator message_type pd_and_sapi"},
    {"mm_peer_cm_service_reject_struct", "skip_indicator protocol_discriminator message_type reject_cause"},
    {"mm_peer_cm_service_abort_struct", "skip_indicator protocol_discriminator message_type"},
    {"mm_peer_abort_struct", "skip_indicator protocol_discriminator message_type reject_cause"},
    {"mm_peer_cm_service_req_struct", "skip_indicator protocol_discriminator message_type "
        "ciphering_key_sequence_number cm_service_type mobile_station_classmark_2_length "
        "mobile_station_classmark_2 mobile_identity_length mobile_identity priority *"},
    {"mm_peer_identity_req_struct", "skip_indicator protocol_discriminator message_type spare_half_octet *"},
    {"mm_peer_identity_rsp_struct", "skip_indicator protocol_discriminator message_type mobile_identity_length "
        "mobile_identity"},
    {"mm_peer_imsi_detach_ind_struct", "skip_indicator protocol_discriminator message_type "
        "mobile_station_classmark_1 mobile_identity_length mobile_identity"},
    {"mm_peer_tmsi_realloc_cmd_struct", "skip_indicator protocol_discriminator message_type "
        "location_area_identification mobile_identity_length mobile_identity"},
    {"mm_peer_tmsi_realloc_com_struct", "skip_indicator protocol_discriminator message_type"},
    {"mm_peer_lu_req_struct", "skip_indicator protocol_discriminator message_type ciphering_key_sequence_number "
        "location_updating_type location_area_identification mobile_station_classmark_1 mobile_identity_length "
        "mobile_identity mobile_station_classmark_2"},
    {"mm_peer_lu_acc_struct", "skip_indicator protocol_discriminator message_type location_area_identification "
        "mobile_identity follow_on_proceed cts_permission equivalent_plmns emergency_number_list"},
    {"mm_peer_lu_rej_struct", "skip_indicator protocol_discriminator message_type reject_cause"},
    {"mm_peer_status_struct", "skip_indicator protocol_discriminator message_type reject_cause"},
    {"mm_peer_null_struct", "skip_indicator protocol_discriminator message_type"},
    {"mm_peer_paging_rsp_struct", "skip_indicator protocol_discriminator message_type spare_half_octet "
        "ciphering_key_sequence_number mobile_station_classmark_2_length mobile_station_classmark_2 "
        "mobile_identity_length mobile_identity"},

    // Call-independent supplementary services (TS 24.080).
    {"ciss_peer_facility_ie_struct", "length value"},
    {"ciss_peer_cause_struct", "length value"},
    {"ciss_peer_ss_version_ind_struct", "length value"},
    {"ciss_peer_buff_header_struct", "ti_flag ti_value protocol_discriminator message_type"},
    {"ciss_peer_facility_struct", "ti_flag ti_value protocol_discriminator message_type facility"},
    {"ciss_peer_register_nw_ms_struct", "ti_flag ti_value protocol_discriminator message_type facility *"},
    {"ciss_peer_register_ms_nw_struct", "ti_flag ti_value protocol_discriminator message_type facility * "
        "ss_version_indicator *"},
    {"ciss_peer_release_complete_struct", "ti_flag ti_value protocol_discriminator message_type cause * facility *"},

    // Supplementary service operations and components, ASN.1 BER (TS 24.080, TS 29.002).
    {"CliRestrictionOption", "value"},
    {"OverrideCategory", "value"},
    {"SS_Code", "value"},
    {"CCBS_Index", "value"},
    {"SS_Status", "value"},
    {"EMLPP_Priority", "value"},
    {"USSD_DataCodingScheme", "value"},
    {"USSD_String", "length value"},
    {"USSDIA5_String", "length value"},
    {"AlertingPattern", "value"},
    {"EraseCC_EntryArg", "ss_code ccbs_index"},
    {"EraseCC_EntryRes", "ss_code ss_status"},
    {"BearerServiceCode", "value"},
    {"TeleserviceCode", "value"},
    {"BasicServiceCode", "bearer_service_0 bearer_service teleservice"},
    {"BasicServiceCodeSeq", "bearer_service_0 bearer_service teleservice"},
    {"BasicServiceGroupList", "count items"},
    {"AddressString", "length value"},
    {"ISDN_AddressString", "*"},
    {"ISDN_SubaddressString", "length value"},
    {"ForwardingOptions", "value"},
    {"NoReplyConditionTime", "value"},
    {"ForwardingFeature", "basic_service ss_status forwarded_to_number forwarded_to_subaddress forwarding_options "
        "no_reply_condition_time long_forwarded_to_number"},
    {"ForwardingFeatureList", "count items"},
    {"CCBS_Feature", "ccbs_index b_subscriber_number b_subscriber_subaddress basic_service_group"},
    {"CCBS_FeatureList", "count items"},
    {"GenericServiceInfo", "ss_status cli_restriction_option maximum_entitled_priority default_priority "
        "ccbs_feature_list nbr_sb nbr_user nbr_sn"},
    {"InterrogateSS_Res", "ss_status basic_service_group_list forwarding_feature_list generic_service_info"},
    {"RegisterSS_Arg", "ss_code basic_service forwarded_to_number forwarded_to_subaddress no_reply_condition_time "
        "default_priority nbr_user"},
    {"SS_ForBS_Code", "ss_code basic_service"},
    {"CallBarringFeature", "basic_service ss_status"},
    {"CallBarringFeatureList", "count items"},
    {"CallBarringInfo", "ss_code call_barring_feature_list"},
    {"ForwardingInfo", "ss_code forwarding_feature_list"},
    {"SS_SubscriptionOption", "cli_restriction_option override_category"},
    {"SS_Data", "ss_code ss_status ss_subscription_option basic_service_group_list default_priority nbr_user"},
    {"SS_Info", "forwarding_info call_barring_info ss_data"},
    {"USSD_Arg", "ussd_data_coding_scheme ussd_string alerting_pattern msisdn"},
    {"USSD_Res", "ussd_data_coding_scheme ussd_string"},
    {"GuidanceInfo", "value"},
    {"Password", "value"},
    {"CUG_Index", "value"},
    {"OperationCode", "local global"},
    {"CallDeflection", "*"},
    {"ForwardCUG_InfoArg", "cug_index suppress_pref_cug suppress_oa"},
    {"E1", "value"},
    {"E2", "value"},
    {"E3", "value"},
    {"E4", "value"},
    {"E5", "value"},
    {"E6", "value"},
    {"E7", "value"},
    {"ChargingInformation", "e1 e2 e3 e4 e5 e6 e7"},
    {"ForwardChargeAdviceArg", "ss_code charging_information"},
    {"SS_Notification", "value"},
    {"ECT_CallState", "value"},
    {"NameSet", "data_coding_scheme length_in_characters name_string"},
    {"Name", "name_presentation_allowed presentation_restricted name_unavailable name_presentation_restricted"},
    {"NameIndicator", "calling_name"},
    {"RemotePartyNumber", "party_number party_number_subaddress"},
    {"RDN", "presentation_allowed_address presentation_restricted number_not_available "
        "presentation_restricted_address"},
    {"ECT_Indicator", "ect_call_state rdn"},
    {"NotifySS_Arg", "ss_code ss_status ss_notification call_is_waiting_indicator call_on_hold_indicator "
        "mpty_indicator cug_index clir_suppression_rejected ect_indicator name_indicator ccbs_feature "
        "alerting_pattern"},
    {"RegisterCC_EntryRes", "ccbs_feature"},
    {"UUS_Service", "value"},
    {"UserUserServiceArg", "uus_service uus_required"},
    {"CallDeflectionArg", "deflected_to_number deflected_to_subaddress"},
    {"GeneralProblem", "value"},
    {"InvokeProblem", "value"},
    {"ReturnResultProblem", "value"},
    {"ReturnErrorProblem", "value"},
    {"InvokeIdType", "value"},
    {"Invoke", "invoke_id linked_id local_operation_code global_operation_code parameter"},
    {"ReturnResult", "invoke_id result local_operation_code global_operation_code"},
    {"ReturnError", "invoke_id local_error_code global_error_code parameter"},
    {"Reject", "invoke_id not_derivable general_problem invoke_problem return_result_problem return_error_problem"},
    {"Component", "invoke return_result_last return_error reject return_result_not_last"},
    {"ComponentPortion", "count items"},

    // GPRS mobility management (TS 24.008 9.4, 10.5.5).
    {"p_tmsi_sign_struct", "iei value"},
    {"attach_type_struct", "follow_on_request attach_type"},
    {"cipher_key_seq_num_struct", "spare ciphering_key_sequence_number"},
    {"tmsi_status_struct", "spare tmsi_flag"},
    {"attach_result_struct", "follow_on_proceed result_of_attach"},
    {"force_to_standby_struct", "spare force_to_standby"},
    {"radio_priority_struct", "spare radio_priority_level"},
    {"npdu_list_entry_struct", "nsapi receive_npdu_number"},
    {"npdu_list_struct", "count items"},
    {"detach_type_struct", "power_off detach_type"},
    {"update_type_struct", "follow_on_request update_type"},
    {"update_result_struct", "follow_on_proceed update_result"},
    {"gmm_peer_hdr_struct", "skip_indicator protocol_discriminator message_type"},
    {"service_type_struct", "spare service_type"},
    {"nw_feature_support_struct", "lcs_mo_lr mbms_ims_vops_emc_bs"},
    {"requested_ms_info_struct", "i_rat i_rat2_spare"},
    {"gmm_peer_attach_req_struct", "skip_indicator protocol_discriminator message_type "
        "ms_network_capability_length ms_network_capability ciphering_key_sequence_number attach_type "
        "drx_parameter mobile_identity_length mobile_identity old_routing_area_identification "
        "ms_radio_access_capability_length ms_radio_access_capability old_ptmsi_signature requested_ready_timer * "
        "tmsi_status * ps_lcs_capability"},
    {"gmm_peer_attach_acc_struct", "skip_indicator protocol_discriminator message_type force_to_standby "
        "attach_result periodic_ra_update_timer radio_priority_tom8 radio_priority_sms routing_area_identification "
        "ptmsi_signature negotiated_ready_timer * allocated_ptmsi ms_identity gmm_cause t3302 * cell_notification "
        "equivalent_plmns network_feature_support * emergency_number_list requested_ms_information *"},
    {"gmm_peer_attach_com_struct", "skip_indicator protocol_discriminator message_type "
        "inter_rat_handover_information"},
    {"gmm_peer_attach_rej_struct", "skip_indicator protocol_discriminator message_type gmm_cause t3302 *"},
    {"gmm_peer_detach_req_ntoms_struct", "skip_indicator protocol_discriminator message_type force_to_standby "
        "detach_type gmm_cause"},
    {"gmm_peer_detach_req_mston_struct", "skip_indicator protocol_discriminator message_type spare_half_octet "
        "detach_type ptmsi ptmsi_signature"},
    {"gmm_peer_detach_acc_mston_struct", "skip_indicator protocol_discriminator message_type"},
    {"gmm_peer_detach_acc_ntoms_struct", "skip_indicator protocol_discriminator message_type spare_half_octet "
        "force_to_standby"},
    {"gmm_peer_ptmsi_realloc_cmd_struct", "skip_indicator protocol_discriminator message_type "
        "allocated_ptmsi_length allocated_ptmsi routing_area_identification spare_half_octet force_to_standby "
        "ptmsi_signature"},
    {"gmm_peer_ptmsi_realloc_com_struct", "skip_indicator protocol_discriminator message_type"},
    {"gmm_peer_auth_cipher_req_struct", "skip_indicator protocol_discriminator message_type spare_1 imeisv_request "
        "spare_2 ciphering_algorithm ac_reference_number force_to_standby rand ciphering_key_sequence_number * "
        "autn"},
    {"gmm_peer_auth_cipher_rsp_struct", "skip_indicator protocol_discriminator message_type spare_half_octet "
        "ac_reference_number sres imeisv extended_response"},
    {"gmm_peer_auth_cipher_fail_struct", "skip_indicator protocol_discriminator message_type gmm_cause "
        "authentication_failure_parameter"},
    {"gmm_peer_auth_cipher_rej_struct", "skip_indicator protocol_discriminator message_type"},
    {"gmm_peer_identity_req_struct", "skip_indicator protocol_discriminator message_type force_to_standby *"},
    {"gmm_peer_identity_rsp_struct", "skip_indicator protocol_discriminator message_type mobile_identity_length "
        "mobile_identity"},
    {"gmm_peer_rau_req_struct", "skip_indicator protocol_discriminator message_type ciphering_key_sequence_number "
        "update_type old_routing_area_identification ms_radio_access_capability_length ms_radio_access_capability "
        "old_ptmsi_signature requested_ready_timer * drx_parameter tmsi_status * ptmsi ms_network_capability "
        "pdp_context_status ps_lcs_capability"},
    {"gmm_peer_rau_acc_struct", "skip_indicator protocol_discriminator message_type update_result force_to_standby "
        "periodic_ra_update_timer routing_area_identification ptmsi_signature allocated_ptmsi ms_identity "
        "list_of_receive_npdu_numbers negotiated_ready_timer * gmm_cause t3302 * cell_notification "
        "equivalent_plmns pdp_context_status network_feature_support * emergency_number_list "
        "requested_ms_information *"},
    {"gmm_peer_rau_com_struct", "skip_indicator protocol_discriminator message_type list_of_receive_npdu_numbers "
        "inter_rat_handover_information"},
    {"gmm_peer_rau_rej_struct", "skip_indicator protocol_discriminator message_type gmm_cause spare_half_octet "
        "force_to_standby t3302 *"},
    {"gmm_peer_status_struct", "skip_indicator protocol_discriminator message_type gmm_cause"},
    {"gmm_peer_info_struct", "skip_indicator protocol_discriminator message_type full_name_for_network "
        "short_name_for_network local_time_zone universal_time_and_local_time_zone * lsa_identity "
        "network_daylight_saving_time"},
    {"gmm_peer_service_req_struct", "skip_indicator protocol_discriminator message_type service_type "
        "ciphering_key_sequence_number ptmsi_length ptmsi pdp_context_status"},
    {"gmm_peer_service_acc_struct", "skip_indicator protocol_discriminator message_type pdp_context_status"},
    {"gmm_peer_service_rej_struct", "skip_indicator protocol_discriminator message_type gmm_cause"},

    // Session management (TS 24.008 9.5, 10.5.6).
    {"sm_msg_header_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type"},
    {"linked_ti_struct", "length ti_flag ti_value spare ti_extension"},
    {"teardown_struct", "spare tdi_flag"},
    {"activate_pdp_context_req_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type "
        "requested_nsapi requested_llc_sapi requested_qos_length requested_qos requested_pdp_address_length "
        "requested_pdp_address access_point_name protocol_configuration_options"},
    {"activate_pdp_context_acc_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type "
        "negotiated_llc_sapi negotiated_qos_length negotiated_qos spare_half_octet radio_priority pdp_address "
        "protocol_configuration_options packet_flow_identifier"},
    {"activate_pdp_context_rej_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type "
        "sm_cause protocol_configuration_options"},
    {"activate_sec_pdp_context_req_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type "
        "requested_nsapi requested_llc_sapi requested_qos_length requested_qos linked_ti traffic_flow_template "
        "protocol_configuration_options"},
    {"activate_sec_pdp_context_acc_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type "
        "negotiated_llc_sapi negotiated_qos_length negotiated_qos spare_half_octet radio_priority "
        "packet_flow_identifier protocol_configuration_options"},
    {"activate_sec_pdp_context_rej_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type "
        "sm_cause protocol_configuration_options"},
    {"request_pdp_context_activation_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type "
        "offered_pdp_address_length offered_pdp_address access_point_name protocol_configuration_options"},
    {"request_pdp_context_activation_rej_struct", "ti_flag ti_value protocol_discriminator ti_extension "
        "message_type sm_cause protocol_configuration_options"},
    {"modify_pdp_context_nw_req_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type "
        "spare_half_octet radio_priority llc_sapi new_qos_length new_qos pdp_address packet_flow_identifier "
        "protocol_configuration_options"},
    {"modify_pdp_context_ms_req_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type "
        "requested_llc_sapi requested_new_qos new_traffic_flow_template protocol_configuration_options"},
    {"modify_pdp_context_ms_acc_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type "
        "protocol_configuration_options"},
    {"modify_pdp_context_nw_acc_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type "
        "negotiated_qos negotiated_llc_sapi new_radio_priority packet_flow_identifier "
        "protocol_configuration_options"},
    {"modify_pdp_context_rej_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type sm_cause "
        "protocol_configuration_options"},
    {"deactivate_pdp_context_req_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type "
        "sm_cause tear_down_indicator * protocol_configuration_options"},
    {"deactivate_pdp_context_acc_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type "
        "protocol_configuration_options"},
    {"sm_status_struct", "ti_flag ti_value protocol_discriminator ti_extension message_type sm_cause"},

    // SNDCP XID parameters (TS 44.065) and LLC frames and XID (TS 44.064).
    {"propose_comp_entt_struct", "spare_1 entity_number spare_2 algorithm_identifier"},
    {"reuse_comp_entt_struct", "spare entity_number"},
    {"snd_xid_block_struct", "propose * reuse * parameters_length parameters"},
    {"snd_xid_peer_msg_struct", "parameter_type length version_number data_compression header_compression"},
    {"i_control_field_no_sack_struct", "address_pd address_cr spare_1 sapi information_format ack_request spare_2 "
        "send_sequence_number spare_3 receive_sequence_number supervisory_function"},
    {"s_control_field_struct", "address_pd address_cr spare_1 sapi supervisory_format ack_request spare_2 "
        "receive_sequence_number supervisory_function"},
    {"ui_control_field_struct", "address_pd address_cr spare_1 sapi ui_format spare_2 unconfirmed_sequence_number "
        "encryption_function protected_mode"},
    {"u_control_field_struct", "address_pd address_cr spare sapi control_field"},
    {"frmr_struct", "spare_1 rejected_control_field_high rejected_control_field_low spare_2 version_spare "
        "send_state spare_3 receive_state flags"},
    {"l0_xid_struct", "xl type length"},
    {"l1_xid_struct", "xl type length value"},
    {"l2_xid_struct", "xl type length value_1 value_2"},
    {"l4_xid_struct", "xl type length_high length_low spare value_1 value_2 value_3 value_4"},
    {"llc_xid_param_struct", "version iov_ui iov_i t200 n200 n201_u n201_i md mu kd ku reset_present_spare "
        "layer_3_present version_present iov_ui_present iov_i_present t200_present n200_present n201_u_present "
        "n201_i_present spare sense_of_mode"},
};
// clang-format on

}  // namespace ksv::bytecode
