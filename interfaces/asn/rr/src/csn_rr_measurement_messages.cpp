// The radio resource measurement, paging response and suspension messages from the mobile.
#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

const csn_codec_group rr_measurement_group = {nullptr, 0};

}  // namespace ksv::csn
