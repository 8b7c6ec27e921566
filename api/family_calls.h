// Decode, encode and release through the codec families, by a row of the
// structure table. The dispatchers by structure id and by peer message share
// these, so every path allocates and releases a family's results one way.
#pragma once

#include <cstdint>

#include "api/structure_table.h"

namespace ksv::api {

// Each decode returns the new structure, or null when the family has no
// codec for the row, an allocation failed or the decoder reported failure;
// a failed attempt has released everything it allocated. `budget` is the
// decoder's input length in octets.

// Radio resource structure in a block of its own (zeroing_alloc, init). The
// arrays its init sets up are carved from the same block, behind the
// structure: one allocation, released by struct_dealloc (or, after a
// struct_dealloc with the free flag clear, by the host's free).
void* decode_gen(const structure_entry& row, const uint8_t* input, uint32_t budget);

// The octets of the one allocation decode_gen makes for the row: the
// structure (rounded up to 8) and the room its init asks for.
uint32_t gen_result_octets(const structure_entry& row);

// Radio resource structure decoded into the caller's zero-filled block of
// the row's size: init, decode, and on failure the free function (the block
// itself stays the caller's). False when the family has no codec for the
// row or the decoder reported failure.
bool decode_gen_in_place(const structure_entry& row, void* block, const uint8_t* input, uint32_t budget);

// Radio resource structure inside a csn_result_block. With `reset_status`
// the decode_status is reset by decode_status_init, else it starts as 36
// zero octets.
void* decode_gen_in_csn_block(const structure_entry& row, const uint8_t* input, uint32_t budget, bool reset_status);

// CSN.1 structure in a csn_result_block.
void* decode_csn(const structure_entry& row, const uint8_t* input, uint32_t budget);

// Bits written, 0 when nothing was encoded, the family has no encoder, the
// structure does not encode (a member the syntax cannot carry) or the
// encoding does not fit: a failed encode never reports the bits it wrote
// before it stopped. A capacity of 0 means the caller did not say: the
// output must then hold the encoded size (gen) or one radio block (csn), as
// hosts have always passed it. A non-zero capacity is never written past
// (an encoding that does not fit may leave the buffer partly written).
uint32_t encode_gen(const structure_entry& row, const void* structure, uint8_t* output, uint32_t capacity);
uint32_t encode_csn(const structure_entry& row, const void* structure, uint8_t* output, uint32_t capacity);

// The free function of a gen structure, then the block itself when asked.
void release_gen(const structure_entry& row, void* structure, bool free_block);

// EGPRS data block headers of the local messages, by header kind
// (rr::find_header_codec). A decode reads at most `field_octets` from the
// header field and gives the kind, or 18157 when the decoder reported
// failure. An encode writes the header back into `output`, never more than
// `room` octets, and gives the octets written (0 for none).
constexpr uint32_t header_decode_failed = 18157;
uint32_t decode_data_block_header(uint32_t kind, const uint8_t* field, uint32_t field_octets, void* header);
uint32_t encode_data_block_header(uint32_t kind, const void* header, uint8_t* output, uint32_t room);

// Releases what a structure copied into, or decoded inside, a local result
// owns, leaving the structure's own octets where they are: a gen
// structure's free function, or the CSN.1 memory recorded for the copy.
// Ids outside the structure table, and copies without a record, are left
// alone.
void release_nested(uint32_t structure_id, void* structure);

}  // namespace ksv::api
