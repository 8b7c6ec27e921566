// The downlink RLC/MAC cell change, measurement order and neighbour cell messages.
#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

const csn_codec_group downlink_neighbour_group = {nullptr, 0};

}  // namespace ksv::csn
