// The wire syntax of the downlink control messages beyond the catalogue,
// one description each, and their codec records.
#include "interfaces/asn/rr/src/csn_downlink_added_messages.h"

#include "interfaces/asn/rr/src/csn_message_group.h"
#include "ksvdll/ids.h"

namespace ksv::csn {

template <class Op>
void describe(Op& op, packet_physical_information& s) {
    describe_downlink_head(op, s);
    op.structure("Global TFI", s.tfi);
    op.field("TIMING_ADVANCE_VALUE", s.timing_advance_value, 8);
    op.padding();
}

const csn_codec downlink_added_codecs[] = {
    csn_downlink_codec<packet_physical_information, packet_physical_information_failure>(
        KSV_ID_PACKET_PHYSICAL_INFORMATION, "Packet Physical Information"),
};
const csn_codec_group downlink_added_group = {downlink_added_codecs,
                                              sizeof(downlink_added_codecs) / sizeof(downlink_added_codecs[0])};

}  // namespace ksv::csn
