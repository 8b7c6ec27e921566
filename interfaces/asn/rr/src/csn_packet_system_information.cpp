// The packet system information messages.
#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

const csn_codec_group packet_system_information_group = {nullptr, 0};

}  // namespace ksv::csn
