// The byte-code family's entry points: the structure check, the choice of
// decode engine, and the engines' runs over the library's program.
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "codec/bits/field_trace.h"
#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/pack_engine.h"
#include "codec/bytecode/pack_plan.h"
#include "codec/bytecode/program.h"
#include "codec/bytecode/unpack_engine.h"
#include "codec/bytecode/unpack_plan.h"

namespace ksv::bytecode {

namespace {

std::atomic<uint32_t> fallbacks{0};

int32_t interpret(uint16_t structure_id, void* output, uint32_t output_octets, uint8_t* input, uint32_t input_bits) {
    if (!is_structure_start(structure_id)) {
        report_unknown_structure(output, output_octets, structure_id);
        return failed;
    }
    return unpacking::run_unpack(codec_program, program_size, structure_id, output, output_octets, input, input_bits);
}

// The interpreter after the plans: counted when it succeeds without a
// field trace.
int32_t interpret_after_plans(uint16_t structure_id, void* output, uint32_t output_octets, uint8_t* input,
                              uint32_t input_bits, bool traced) {
    const int32_t r = interpret(structure_id, output, output_octets, input, input_bits);
    if (r != failed && !traced) fallbacks.fetch_add(1, std::memory_order_relaxed);
    return r;
}

}  // namespace

uint32_t interpreter_fallbacks() { return fallbacks.load(std::memory_order_relaxed); }

int32_t unpack(uint16_t structure_id, void* output, uint32_t output_octets, uint8_t* input, uint32_t input_bits) {
    // The plans tell a field trace nothing of where fields went.
    const bool traced = active_field_trace() != nullptr;
    int32_t result;
    if (!traced && unpacking::decode_planned(structure_id, output, output_octets, input, input_bits, &result))
        return result;
    return interpret_after_plans(structure_id, output, output_octets, input, input_bits, traced);
}

int32_t unpack_with(decode_engine engine, uint16_t structure_id, void* output, uint32_t output_octets,
                    uint8_t* input, uint32_t input_bits) {
    if (engine == decode_engine::interpreter) return interpret(structure_id, output, output_octets, input, input_bits);
    return unpack(structure_id, output, output_octets, input, input_bits);
}

int32_t unpack_unzeroed(uint16_t structure_id, void* output, uint32_t output_octets, uint8_t* input,
                        uint32_t input_bits) {
    const bool traced = active_field_trace() != nullptr;
    int32_t result;
    if (!traced && unpacking::decode_planned(structure_id, output, output_octets, input, input_bits, &result))
        return result;
    // The interpreter takes the room its growth gives a block as it finds
    // it: zeros, as in the buffer the dispatchers used to clear.
    if (output != nullptr && output != input) std::memset(output, 0, output_octets);
    return interpret_after_plans(structure_id, output, output_octets, input, input_bits, traced);
}

void* unpack_to_new_block(uint16_t structure_id, uint32_t block_octets, uint8_t* input, uint32_t input_bits) {
    void* block = std::malloc(block_octets);
    if (block == nullptr) return nullptr;
    if (unpack_unzeroed(structure_id, block, block_octets, input, input_bits) == failed) {
        std::free(block);
        return nullptr;
    }
    return block;
}

int32_t pseudo_alloc(uint16_t structure_id, void* work, uint32_t work_octets) {
    if (!is_structure_start(structure_id)) {
        report_unknown_structure(work, work_octets, structure_id);
        return failed;
    }
    return unpacking::run_pseudo_alloc(codec_program, program_size, structure_id, work, work_octets);
}

int32_t pack(uint16_t structure_id, void* output, uint32_t capacity_octets, const void* structure) {
    if (!is_structure_start(structure_id)) {
        report_unknown_structure(output, capacity_octets, structure_id);
        return failed;
    }
    int32_t result;
    if (packing::pack_planned(structure_id, output, capacity_octets, structure, &result)) return result;
    return run_pack(codec_program, program_size, structure_id, output, capacity_octets, structure);
}

}  // namespace ksv::bytecode
