// Pack plans: ksv_pack along the decode plans' steps (unpack_plan.h), which
// hold every field's offset in its block, for the structures whose steps are
// fields, strings, sub-structures and optional elements. Fields are read
// where the plan stores them and written in one pass; absent elements and
// their bodies are passed over by their steps' lengths. The pack engine
// (pack_engine.*) stays the reference and packs everything else.
#pragma once

#include <cstdint>

namespace ksv::bytecode::packing {

// Packs `structure` as `structure_id` of the library's program into
// `output` as the pack engine would. True with the bit count in `result`;
// false, with the output untouched, when the engine must decide: a
// structure or step the plans do not pack, a null pointer, a length above
// its maximum, or an output with less than eight octets to spare.
bool pack_planned(uint16_t structure_id, void* output, uint32_t capacity_octets, const void* structure,
                  int32_t* result);

}  // namespace ksv::bytecode::packing
