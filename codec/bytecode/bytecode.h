// The byte-code family as the dispatchers and ksvdump see it. The exported
// ksv_ functions are thin wrappers over these.
#pragma once

#include <cstdint>

#include "codec/bits/field_sink.h"

namespace ksv::bytecode {

constexpr int32_t not_found = -1;
constexpr int32_t failed = -1;

// Catalogue and look-ups.
struct catalogue_entry {
    const char* name;
    uint16_t structure_id;
    uint16_t zero;
};
// The 331 entries sorted by name (unsigned byte order).
const catalogue_entry* catalogue_entries();
uint32_t catalogue_size();
void init();
const char* structure_name(uint16_t structure_id);
int32_t structure_id(const char* name);
int32_t find_structure_id_by_value(const uint16_t* pairs, uint32_t pair_count, uint16_t value);
int32_t find_structure_id(uint32_t message_id, const uint8_t* pdu, uint32_t pdu_bits);

// Only the structure starts of the catalogue are run; any other id (65535
// from a failed look-up, an offset inside another structure) is refused
// with this code in the report and nothing else written.
constexpr uint8_t error_unknown_structure = 1;
bool is_structure_start(uint16_t structure_id);
// The 6-octet failure report of a refused id (code, id, id at octets 0, 2,
// 4), cut to the buffer's size; octet 1 is left as it was.
void report_unknown_structure(void* buffer, uint32_t octets, uint16_t structure_id);

// Engines. Bit counts, or -1 with a report at the start of the buffer.
int32_t unpack(uint16_t structure_id, void* output, uint32_t output_octets, uint8_t* input, uint32_t input_bits);
int32_t pseudo_alloc(uint16_t structure_id, void* work, uint32_t work_octets);
int32_t pack(uint16_t structure_id, void* output, uint32_t capacity_octets, const void* structure);

// The decode engines: the plans (unpack_plan.*), each structure compiled
// once into flat steps, and the interpreter (unpack_engine.*), which runs
// the program's instructions and is the reference the plans are held to.
// unpack takes the plans first and the interpreter for what they cannot
// finish, and for a decode with a field trace, which only the interpreter
// reports to; unpack_with lets the caller (the tests) choose.
enum class decode_engine : uint8_t { plans_first, interpreter };
int32_t unpack_with(decode_engine engine, uint16_t structure_id, void* output, uint32_t output_octets,
                    uint8_t* input, uint32_t input_bits);
// Successful decodes by unpack (and the unzeroed and new-block forms below)
// that the interpreter made after the plans, a field trace's apart, since
// the process started: a well-formed message that a plan does not finish.
uint32_t interpreter_fallbacks();

// unpack into a buffer whose octets are not known (a block fresh from the
// allocator): the result's octets, up to the size returned, are those that
// unpack leaves in a zero-filled buffer. The room past them is left as it
// was, as is the rest of the buffer when the call fails.
int32_t unpack_unzeroed(uint16_t structure_id, void* output, uint32_t output_octets, uint8_t* input,
                        uint32_t input_bits);

// The dispatchers' decode: a new block of `block_octets` from the standard
// allocator (released with free) holding `structure_id` decoded from the
// input as unpack_unzeroed leaves it; null when the allocation or the decode
// fails, nothing then kept. Not zero-filled first: the host reads the
// structure, and a decode clears every block it opens.
void* unpack_to_new_block(uint16_t structure_id, uint32_t block_octets, uint8_t* input, uint32_t input_bits);

// The release of a block unpack_to_new_block gave (or any other block of the
// standard allocator): one block of at least `kept_block_octets` usable
// octets per thread is kept for that thread's next new block instead of
// going back to the allocator, the allocator's cost being most of a short
// message's decode; freed when the thread ends. Null is ignored.
constexpr uint32_t kept_block_octets = 4096;
void release_block(void* block);

// Prints a decoded structure field by field (names from the layout walker).
bool print(uint16_t structure_id, const void* structure, field_sink& sink);

}  // namespace ksv::bytecode
