/*
 * Builds the table of codecs for the uplink RLC/MAC control messages and hands it out as a
 * read-only span. A message struct comes with a describe template that lists its fields in wire
 * order; type_codec is instantiated for the struct here, and make_codec ties the struct to a
 * number and a printable name. The structs and their descriptions come from the included headers,
 * so a caller that holds the span needs none of them.
 */
#include "codec/rr/rlcmac_ul/rlcmac_ul.h"

#include "codec/rr/rlcmac_ul/egprs_ack_nack.h"
#include "codec/rr/rlcmac_ul/ul_requests.h"

#include "codec/rr/rr_groups.h"

namespace ksv::rr {

template struct type_codec<packet_control_acknowledgement>;
template struct type_codec<packet_uplink_dummy_control_block>;
template struct type_codec<packet_cell_change_failure>;
template struct type_codec<packet_downlink_ack_nack>;
template struct type_codec<packet_resource_request>;
template struct type_codec<packet_measurement_report>;
template struct type_codec<packet_mobile_tbf_status>;
template struct type_codec<packet_psi_status>;
template struct type_codec<egprs_packet_downlink_ack_nack>;
template struct type_codec<packet_pause>;
template struct type_codec<packet_enhanced_measurement_report>;
template struct type_codec<additional_ms_radio_access_capabilities>;
template struct type_codec<packet_cell_change_notification>;
template struct type_codec<packet_si_status>;
template struct type_codec<packet_cs_request>;
template struct type_codec<mbms_service_request>;
template struct type_codec<mbms_downlink_ack_nack>;

namespace {
// The 17 rows pair with the 17 instantiations above, so a new message has to be entered in both
// places. The rows ascend by number, from 18102 to 18168.
constexpr rr_codec codecs[] = {
    make_codec<packet_resource_request>(18102, "PACKET RESOURCE REQUEST"),
    make_codec<packet_downlink_ack_nack>(18107, "PACKET DOWNLINK ACK/NACK"),
    make_codec<packet_control_acknowledgement>(18124, "PACKET CONTROL ACKNOWLEDGEMENT"),
    make_codec<packet_cell_change_failure>(18125, "PACKET CELL CHANGE FAILURE"),
    make_codec<packet_uplink_dummy_control_block>(18128, "PACKET UPLINK DUMMY CONTROL BLOCK"),
    make_codec<packet_measurement_report>(18129, "PACKET MEASUREMENT REPORT"),
    make_codec<packet_mobile_tbf_status>(18131, "PACKET MOBILE TBF STATUS"),
    make_codec<packet_psi_status>(18136, "PACKET PSI STATUS"),
    // Message types 8 to 16, beyond the catalogue.
    make_codec<egprs_packet_downlink_ack_nack>(18160, "EGPRS PACKET DOWNLINK ACK/NACK"),
    make_codec<packet_pause>(18161, "PACKET PAUSE"),
    make_codec<packet_enhanced_measurement_report>(18162, "PACKET ENHANCED MEASUREMENT REPORT"),
    make_codec<additional_ms_radio_access_capabilities>(18163, "ADDITIONAL MS RADIO ACCESS CAPABILITIES"),
    make_codec<packet_cell_change_notification>(18164, "PACKET CELL CHANGE NOTIFICATION"),
    make_codec<packet_si_status>(18165, "PACKET SI STATUS"),
    make_codec<packet_cs_request>(18166, "PACKET CS REQUEST"),
    make_codec<mbms_service_request>(18167, "MBMS SERVICE REQUEST"),
    make_codec<mbms_downlink_ack_nack>(18168, "MBMS DOWNLINK ACK/NACK"),
};
}  // namespace

// The array has static storage, so the span stays valid for the whole run and nobody has to free
// it.
std::span<const rr_codec> rlcmac_ul_codecs() { return codecs; }

}  // namespace ksv::rr
