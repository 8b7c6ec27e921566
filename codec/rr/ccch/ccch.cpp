// The CCCH messages: immediate assignments and paging requests.
#include "codec/rr/rr_groups.h"

namespace ksv::rr {

std::span<const rr_codec> ccch_codecs() { return {}; }

}  // namespace ksv::rr
