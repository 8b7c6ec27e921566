// The radio resource family as the dispatchers and ksvdump see it: one
// record per top-level type, bound to the structure id.
#pragma once

#include <cstddef>
#include <cstdint>

#include "codec/bits/decode_status.h"
#include "codec/bits/field_sink.h"
#include "codec/bits/field_source.h"

namespace ksv::layout {
struct catalogue;
}

namespace ksv::rr {

using init_fn = void (*)(void* structure);
using decode_fn = uint32_t (*)(void* structure, const uint8_t* p, uint32_t bit, uint32_t remaining,
                               decode_status* status);
using encode_fn = uint32_t (*)(uint8_t* p, const void* structure, uint32_t bit);
using free_fn = void (*)(void* structure);
using print_fn = void (*)(const void* structure, field_sink& sink);
// As encode, but never writes at or past p[octets]; 0 when the encoding does
// not fit or counts a bit it could not write (an L/H member other than 0 or
// 1). With rr::unbounded_octets it is the checked form of encode.
using encode_within_fn = uint32_t (*)(uint8_t* p, const void* structure, uint32_t bit, uint32_t octets);
// Adds the type's layout (and those of the types it holds) to a catalogue;
// gives its position there.
using layout_fn = size_t (*)(layout::catalogue& c);
// Fills an initialised structure from its printed form; false when an
// allocation failed (release it as usual).
using build_fn = bool (*)(void* structure, field_source& source);

struct rr_codec {
    uint16_t structure_id;
    uint16_t size;
    const char* name;
    init_fn init;
    decode_fn decode;
    encode_fn encode;
    free_fn release;
    print_fn print;
    encode_within_fn encode_within;
    layout_fn layout;
    build_fn build;
};

// The codec bound to a structure id, or null when the family has none.
const rr_codec* find_codec(uint16_t structure_id);

// Every record of the family in turn (for fuzzing and listings): index 0
// up to, not including, codec_count().
size_t codec_count();
const rr_codec* codec_at(size_t index);

// EGPRS data block headers. Bit-field decoders (through a bit_cursor) of the
// local block list; kind 5, 4 or 3 by coding 4-7, 8-9, 10-12.
struct header_codec {
    uint16_t size;  // octets of the decoded header structure
    uint32_t (*decode)(void* header, const uint8_t* p, uint32_t octets, decode_status* status);
    uint32_t (*encode)(uint8_t* p, const void* header);
    void (*print)(const void* header, field_sink& sink);
};
// kind 5, 4, 3: bit-field decoders (block list); kind 2, 1, 0: octet-copy
// decoders (mirrors). Null for other kinds.
const header_codec* find_header_codec(uint32_t kind);

}  // namespace ksv::rr
