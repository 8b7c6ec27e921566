#include "codec/rr/rlcmac_ul/rlcmac_ul.h"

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

namespace {
constexpr rr_codec codecs[] = {
    make_codec<packet_resource_request>(18102, "PACKET RESOURCE REQUEST"),
    make_codec<packet_downlink_ack_nack>(18107, "PACKET DOWNLINK ACK/NACK"),
    make_codec<packet_control_acknowledgement>(18124, "PACKET CONTROL ACKNOWLEDGEMENT"),
    make_codec<packet_cell_change_failure>(18125, "PACKET CELL CHANGE FAILURE"),
    make_codec<packet_uplink_dummy_control_block>(18128, "PACKET UPLINK DUMMY CONTROL BLOCK"),
    make_codec<packet_measurement_report>(18129, "PACKET MEASUREMENT REPORT"),
    make_codec<packet_mobile_tbf_status>(18131, "PACKET MOBILE TBF STATUS"),
    make_codec<packet_psi_status>(18136, "PACKET PSI STATUS"),
};
}  // namespace

std::span<const rr_codec> rlcmac_ul_codecs() { return codecs; }

}  // namespace ksv::rr
