// Placeholder until the radio resource types land.
#include "codec/rr/rr_registry.h"

namespace ksv::rr {
const rr_codec* find_codec(uint16_t) { return nullptr; }
const header_codec* find_header_codec(uint32_t) { return nullptr; }
}  // namespace ksv::rr
