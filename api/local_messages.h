// Local messages inside the library: the composite results of 4115 and 4512,
// the mirrors of 4855, 4856, 4857 and 4499, their release, and the parameter
// blocks that struct_pack writes back from the composite results.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "ksvdll/ids.h"
#include "ksvdll/local_results.h"

namespace ksv::api {

// The host gave no size: the block is taken to hold its message's layout.
constexpr size_t unknown_block_octets = SIZE_MAX;

// A field of a host block, at any alignment.
template <class T>
T load(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The bit-field data block header decoder a block list entry's coding
// selects (MCS-1 to 4, 5 and 6, 7 to 9), or none.
constexpr uint32_t header_kind_for_coding(uint32_t coding) {
    if (coding >= 4 && coding <= 7) return KSV_HEADER_KIND_TYPE3;
    if (coding >= 8 && coding <= 9) return KSV_HEADER_KIND_TYPE2;
    if (coding >= 10 && coding <= 12) return KSV_HEADER_KIND_TYPE1;
    return KSV_HEADER_KIND_NONE;
}

// msg_local_unpack after the length check, with the octets the block is
// known to hold; nothing at or past them is read.
int32_t local_unpack(uint32_t local_message_id, const uint8_t* block, size_t block_octets, uint16_t* out_id,
                     void** out);

// The mirror (18147 to 18150) of a local block, or null when the allocation
// failed or the block is shorter than the entries it counts.
void* build_mirror(uint16_t structure_id, const uint8_t* block, size_t block_octets);

// What a composite or mirror result owns besides its own block: the nested
// structures and the CSN.1 memory their copies point into. The block itself
// stays.
void release_composite(uint16_t structure_id, void* result);
void release_mirror(uint16_t structure_id, void* mirror);

// struct_pack of 18145 and 18146: the parameter block of the result into
// `output` (56 or 220 octets; a non-zero capacity below that is refused).
int32_t pack_parameter_block(uint16_t structure_id, const void* result, uint8_t* output, uint32_t capacity,
                             uint32_t* bit_count);

}  // namespace ksv::api
