// ksvdump's printer of the SMS TPDU results (SMS-DELIVER 18151,
// SMS-STATUS-REPORT 18152, SMS-SUBMIT 18153): their descriptions walked
// into a field_sink, each field under its TS 23.040 name with its reading.
#pragma once

#include <cstdint>

#include "codec/bits/field_sink.h"

namespace ksvdump {

// False for another id.
bool print_tpdu(uint16_t id, const void* result, ksv::field_sink& sink);

}  // namespace ksvdump
