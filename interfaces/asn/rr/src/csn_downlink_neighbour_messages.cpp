// The codec records of the cell change, measurement order, neighbour cell
// data and packet system information 3 ter, 3 quater and 5 messages.
#include "interfaces/asn/rr/src/csn_downlink_neighbour_syntax.h"
#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

// Builds the table of codec records for eight downlink messages and wraps it in a group that
// carries the array with its length. Each row ties a result struct to its failure code, a number
// and a message name. The field layout comes from the descriptions in the included syntax header,
// so a change of wire format belongs there. The rows stand in ascending order of their number.
const csn_codec downlink_neighbour_codecs[] = {
    csn_downlink_codec<packet_system_information_5, packet_system_information_5_failure, 260>(
        18114, "Packet System Information Type 5"),
    csn_downlink_codec<packet_system_information_3_ter, packet_system_information_3_ter_failure, 108>(
        18116, "Packet System Information Type 3 ter"),
    csn_downlink_codec<packet_system_information_3_quater, packet_system_information_3_quater_failure, 224>(
        18117, "Packet System Information Type 3 quater"),
    csn_downlink_codec<packet_cell_change_order, packet_cell_change_order_failure, 412>(18126,
                                                                                   "Packet Cell Change Order"),
    csn_downlink_codec<packet_measurement_order, packet_measurement_order_failure, 464>(18130,
                                                                                   "Packet Measurement Order"),
    csn_downlink_codec<packet_cell_change_continue, packet_cell_change_continue_failure, 40>(
        18138, "Packet Cell Change Continue"),
    csn_downlink_codec<packet_neighbour_cell_data, packet_neighbour_cell_data_failure, 64>(
        18139, "Packet Neighbour Cell Data"),
    csn_downlink_codec<packet_serving_cell_data, packet_serving_cell_data_failure, 40>(18140,
                                                                                   "Packet Serving Cell Data"),
};
// The length is worked out from the array, 8 at present, so an added row is counted without a
// change here.
const csn_codec_group downlink_neighbour_group = {
    downlink_neighbour_codecs, sizeof(downlink_neighbour_codecs) / sizeof(downlink_neighbour_codecs[0])};

}  // namespace ksv::csn
