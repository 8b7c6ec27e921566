// The wire syntax of the uplink radio resource messages and their codec
// records (decoded from peers; encoded only for testers).
#include "interfaces/asn/rr/src/csn_rr_uplink_messages.h"

#include "interfaces/asn/rr/src/csn_elements.h"
#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

template <class Op>
void describe(Op& op, rr_cause_message& s) {
    describe_rr_head(op, s);
    op.field("RR_CAUSE", s.rr_cause, 8);
}

const csn_codec rr_uplink_codecs[] = {
    csn_peer_codec<assignment_complete, assignment_complete_failure>(18052, "ASSIGNMENT COMPLETE"),
    csn_peer_codec<assignment_failure, assignment_failure_failure>(18053, "ASSIGNMENT FAILURE"),
    csn_peer_codec<handover_failure, handover_failure_failure>(18057, "HANDOVER FAILURE"),
};
const csn_codec_group rr_uplink_group = {rr_uplink_codecs, sizeof(rr_uplink_codecs) / sizeof(rr_uplink_codecs[0])};

}  // namespace ksv::csn
