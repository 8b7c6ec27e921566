// The CSN.1 family as the dispatchers and ksvdump see it: one record per
// top-level message, bound to the structure id.
#pragma once

#include <cstddef>
#include <cstdint>

#include "codec/bits/field_sink.h"
#include "codec/bits/field_source.h"

namespace ksv::layout {
struct catalogue;
}

namespace ksv::csn {

struct csn_context;

// 36 octets; word 0 = 1 when the decode failed, word 2 = the failure code.
struct csn_failure_record {
    uint32_t word[9];
};
static_assert(sizeof(csn_failure_record) == 36);

using decode_fn = uint32_t (*)(void* result, const uint8_t* input, uint32_t bit, uint32_t remaining,
                               csn_failure_record* failure, csn_context* context);
using encode_fn = uint32_t (*)(uint8_t* output, const void* structure, uint32_t bit, uint32_t remaining,
                               csn_context* context);
using print_fn = void (*)(const void* structure, field_sink& sink);
// Fills a structure of a result block from its printed form.
using build_fn = bool (*)(void* structure, field_source& source);
// Adds the message's layout (and those of the types it holds) to a
// catalogue; gives its position there.
using layout_fn = size_t (*)(layout::catalogue& c);

struct csn_codec {
    uint16_t structure_id;
    uint16_t size;
    uint16_t failure_code;
    bool peer_only;  // decoded only by msg_peer_unpack; struct_pack refuses it
    const char* name;
    decode_fn decode;
    encode_fn encode;  // null where the message has no encoder; a peer-only one is for testers
    print_fn print;
    build_fn build;  // null where testers cannot build the message from its printed form
    layout_fn layout;
};

// The codec bound to a structure id, or null when the family has none.
const csn_codec* find_codec(uint16_t structure_id);

// Encodes a structure into `octets` octets as a tester builds a message:
// true and the bit count when every member was written; false when the
// structure does not encode (the count then stops at its last whole
// top-level member). Works for the peer-only messages too.
bool encode_checked(const csn_codec& codec, uint8_t* output, const void* structure, uint32_t octets,
                    uint32_t* bits);

// A result with its memory list in front (the csn_result_block): *result
// must be null; it receives the structure address. release frees the block
// and everything recorded in its list; null is allowed.
void result_create(void** result, uint32_t size);
void result_release(void* result);

}  // namespace ksv::csn
