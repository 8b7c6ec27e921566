// The BCCH system information messages.
#include "codec/rr/rr_groups.h"

namespace ksv::rr {

std::span<const rr_codec> bcch_codecs() { return {}; }

}  // namespace ksv::rr
