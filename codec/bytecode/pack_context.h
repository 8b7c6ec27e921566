// The engine context as the pack direction uses it: the same 88-byte record
// as the unpack engine's, on the stack of the ksv_pack call. Only the fields that
// name the pack direction are used; `position` is the current byte of the
// source structure, which is only ever read through it.
#pragma once

#include "codec/bytecode/unpack_context.h"

namespace ksv::bytecode {

using pack_context = unpacking::codec_context;

using unpacking::state_alternative_taken;
using unpacking::state_end;
using unpacking::state_in_choice;
// The pack direction only ever sets mode_write; mode_tag_kept is removed
// where the unpack side would pass it on.
using unpacking::mode_tag_kept;
using unpacking::mode_write;

using unpacking::error_ber_optional_unclosed;
using unpacking::error_optional_ie_unclosed;
using unpacking::error_overlong_hard;

}  // namespace ksv::bytecode
