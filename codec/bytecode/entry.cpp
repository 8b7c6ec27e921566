// The byte-code family's entry points: the structure check, the choice of
// decode engine, and the engines' runs over the library's program.
#include <atomic>
#include <cstdlib>
#include <cstring>

#include <malloc.h>  // malloc_usable_size, _msize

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

namespace {

// The block a thread released last, for its next result.
struct kept_block {
    void* block = nullptr;
    ~kept_block() { std::free(block); }
};
// Initial-exec where the platform has it: one segment-relative load instead
// of a __tls_get_addr call (about 25 instructions each on i386) for eight
// octets of the static TLS surplus a loaded library may take.
#if defined(__ELF__)
#define KSV_KEPT_TLS [[gnu::tls_model("initial-exec")]]
#else
#define KSV_KEPT_TLS
#endif
KSV_KEPT_TLS thread_local kept_block kept;

size_t usable_octets(void* block) {
#ifdef _WIN32
    return _msize(block);
#else
    return malloc_usable_size(block);
#endif
}

void* new_block(uint32_t block_octets) {
    if (block_octets <= kept_block_octets) {
        kept_block& k = kept;
        if (void* block = k.block) {
            k.block = nullptr;
            return block;
        }
    }
    return std::malloc(block_octets);
}

}  // namespace

void release_block(void* block) {
    if (block == nullptr) return;
    kept_block& k = kept;
    // A block already kept is not kept twice; one of another size, which
    // the host may have allocated itself, goes back to the allocator.
    if (k.block == nullptr && usable_octets(block) >= kept_block_octets) {
        k.block = block;
        return;
    }
    if (k.block != block) std::free(block);
}

void* unpack_to_new_block(uint16_t structure_id, uint32_t block_octets, uint8_t* input, uint32_t input_bits) {
    void* block = new_block(block_octets);
    if (block == nullptr) return nullptr;
    if (unpack_unzeroed(structure_id, block, block_octets, input, input_bits) == failed) {
        release_block(block);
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
