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

namespace {

[[gnu::always_inline]] inline int32_t decode_unzeroed(uint16_t structure_id, void* output, uint32_t output_octets,
                                                      uint8_t* input, uint32_t input_bits) {
    const bool traced = active_field_trace() != nullptr;
    int32_t result;
    if (!traced && unpacking::decode_planned(structure_id, output, output_octets, input, input_bits, &result))
        return result;
    // The interpreter takes the room its growth gives a block as it finds
    // it: zeros, as in the buffer the dispatchers used to clear.
    if (output != nullptr && output != input) std::memset(output, 0, output_octets);
    return interpret_after_plans(structure_id, output, output_octets, input, input_bits, traced);
}

// The block a thread released last, for its next result. The slot itself is
// trivial, so that reading it needs no per-thread initialization check; the
// release at thread exit is armed the first time a block is kept.
// Initial-exec where the platform has it: one segment-relative load instead
// of a __tls_get_addr call (about 25 instructions each on i386) for a few
// octets of the static TLS surplus a loaded library may take.
#if defined(__ELF__)
#define KSV_KEPT_TLS [[gnu::tls_model("initial-exec")]]
#else
#define KSV_KEPT_TLS
#endif
KSV_KEPT_TLS thread_local void* kept = nullptr;
enum class slot_state : uint8_t { unarmed, armed, released };
KSV_KEPT_TLS thread_local slot_state kept_state = slot_state::unarmed;

struct kept_release {
    ~kept_release() {
        std::free(kept);
        kept = nullptr;
        // Releases later in the thread's exit free their blocks at once.
        kept_state = slot_state::released;
    }
};

[[gnu::noinline]] void arm_release() {
    thread_local kept_release release;
    (void)release;
    kept_state = slot_state::armed;
}

size_t usable_octets(void* block) {
#ifdef _WIN32
    return _msize(block);
#else
    return malloc_usable_size(block);
#endif
}

void* new_block(uint32_t block_octets) {
    if (block_octets <= kept_block_octets) {
        if (void* block = kept) {
            kept = nullptr;
            return block;
        }
    }
    return std::malloc(block_octets);
}

}  // namespace

int32_t unpack_unzeroed(uint16_t structure_id, void* output, uint32_t output_octets, uint8_t* input,
                        uint32_t input_bits) {
    return decode_unzeroed(structure_id, output, output_octets, input, input_bits);
}

void release_block(void* block) {
    if (block == nullptr) return;
    // A block already kept is not kept twice; one of another size, which
    // the host may have allocated itself, goes back to the allocator.
    if (kept == nullptr && kept_state != slot_state::released && usable_octets(block) >= kept_block_octets) {
        if (kept_state == slot_state::unarmed) arm_release();
        kept = block;
        return;
    }
    if (kept != block) std::free(block);
}

void* unpack_to_new_block(uint16_t structure_id, uint32_t block_octets, uint8_t* input, uint32_t input_bits) {
    void* block = new_block(block_octets);
    if (block == nullptr) return nullptr;
    if (decode_unzeroed(structure_id, block, block_octets, input, input_bits) == failed) {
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
