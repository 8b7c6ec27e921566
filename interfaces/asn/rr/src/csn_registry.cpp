// Placeholder until the CSN.1 run-time and messages land.
#include "interfaces/asn/rr/src/csn_registry.h"

namespace ksv::csn {
const csn_codec* find_codec(uint16_t) { return nullptr; }
void result_create(void**, uint32_t) {}
void result_release(void*) {}
}  // namespace ksv::csn
