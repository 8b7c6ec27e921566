#include "api/family_calls.h"

#include <cstdlib>

#include "codec/bits/decode_status.h"
#include "codec/bits/runtime_services.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_registry.h"

namespace ksv::api {

namespace {
// The csn family fixes the window of a structure-id encode at one radio block.
constexpr uint32_t radio_block_octets = 23;
constexpr uint32_t csn_failed = 1;
}  // namespace

namespace {
struct gen_functions {
    const rr::rr_codec* coder;
    const rr::rr_codec* initialiser;
    const rr::rr_codec* releaser;
};

// Without its free function a decode could not be undone: such a row has no
// usable codec.
bool find_gen_functions(const structure_entry& row, gen_functions& f) {
    f = {rr::find_codec(row.coder_id), rr::find_codec(row.init_id), rr::find_codec(row.free_id)};
    return f.coder != nullptr && f.coder->decode != nullptr && f.initialiser != nullptr && f.releaser != nullptr &&
           f.releaser->release != nullptr;
}

bool run_gen_decode(const gen_functions& f, void* block, const uint8_t* input, uint32_t budget) {
    if (f.initialiser->init != nullptr) f.initialiser->init(block);
    decode_status status{};
    decode_status_init(&status);
    f.coder->decode(block, input, 0, budget, &status);
    if (!decode_status_has_failed(&status)) return true;
    f.releaser->release(block);
    return false;
}
}  // namespace

bool decode_gen_in_place(const structure_entry& row, void* block, const uint8_t* input, uint32_t budget) {
    gen_functions f{};
    return find_gen_functions(row, f) && run_gen_decode(f, block, input, budget);
}

void* decode_gen(const structure_entry& row, const uint8_t* input, uint32_t budget) {
    gen_functions f{};
    if (!find_gen_functions(row, f)) return nullptr;
    void* block = zeroing_alloc(row.size);
    if (block == nullptr) return nullptr;
    if (run_gen_decode(f, block, input, budget)) return block;
    std::free(block);
    return nullptr;
}

void* decode_gen_in_csn_block(const structure_entry& row, const uint8_t* input, uint32_t budget, bool reset_status) {
    const rr::rr_codec* coder = rr::find_codec(row.coder_id);
    if (coder == nullptr || coder->decode == nullptr) return nullptr;
    void* structure = nullptr;
    csn::result_create(&structure, row.size);
    if (structure == nullptr) return nullptr;
    decode_status status{};
    if (reset_status) decode_status_init(&status);
    coder->decode(structure, input, 0, budget, &status);
    if (decode_status_has_failed(&status)) {
        csn::result_release(structure);
        return nullptr;
    }
    return structure;
}

void* decode_csn(const structure_entry& row, const uint8_t* input, uint32_t budget) {
    const csn::csn_codec* coder = csn::find_codec(row.coder_id);
    if (coder == nullptr || coder->decode == nullptr) return nullptr;
    void* structure = nullptr;
    csn::result_create(&structure, row.size);
    if (structure == nullptr) return nullptr;
    // The record lives only for the call; nobody keeps its address.
    csn::csn_failure_record failure{};
    coder->decode(structure, input, 0, budget, &failure, nullptr);
    if (failure.word[0] == csn_failed) {
        csn::result_release(structure);
        return nullptr;
    }
    return structure;
}

uint32_t encode_gen(const structure_entry& row, const void* structure, uint8_t* output, uint32_t capacity) {
    const rr::rr_codec* coder = rr::find_codec(row.coder_id);
    if (coder == nullptr || coder->encode == nullptr) return 0;
    if (capacity == 0 || coder->encode_within == nullptr) return coder->encode(output, structure, 0);
    return coder->encode_within(output, structure, 0, capacity);
}

uint32_t encode_csn(const structure_entry& row, const void* structure, uint8_t* output, uint32_t capacity) {
    const csn::csn_codec* coder = csn::find_codec(row.coder_id);
    if (coder == nullptr || coder->encode == nullptr) return 0;
    const uint32_t window = capacity == 0 || capacity > radio_block_octets ? radio_block_octets : capacity;
    return coder->encode(output, structure, 0, window, nullptr);
}

void release_gen(const structure_entry& row, void* structure, bool free_block) {
    const rr::rr_codec* releaser = rr::find_codec(row.free_id);
    if (releaser != nullptr && releaser->release != nullptr) releaser->release(structure);
    if (free_block) std::free(structure);
}

}  // namespace ksv::api
