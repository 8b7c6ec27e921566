// The downlink RLC/MAC assignment and control messages.
#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

const csn_codec_group downlink_assignment_group = {nullptr, 0};

}  // namespace ksv::csn
