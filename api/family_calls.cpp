#include "api/family_calls.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "api/address_table.h"
#include "api/pending_csn_results.h"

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
// The families' registries are searched once per structure id: the
// dispatchers then find a codec by index, whatever the number of codecs.
template <class Codec, const Codec* (*Find)(uint16_t)>
const Codec* cached(uint16_t structure_id) {
    static const std::array<const Codec*, table_rows> codecs = [] {
        std::array<const Codec*, table_rows> all{};
        for (size_t i = 0; i < table_rows; ++i) all[i] = Find(uint16_t(first_table_id + i));
        return all;
    }();
    if (!in_structure_table(structure_id)) return Find(structure_id);
    return codecs[structure_id - first_table_id];
}
const rr::rr_codec* gen_codec(uint16_t id) { return cached<rr::rr_codec, &rr::find_codec>(id); }
const csn::csn_codec* csn_codec(uint16_t id) { return cached<csn::csn_codec, &csn::find_codec>(id); }

struct gen_functions {
    const rr::rr_codec* coder;
    const rr::rr_codec* initialiser;
    const rr::rr_codec* releaser;
};

// Without its free function a decode could not be undone: such a row has no
// usable codec.
bool find_gen_functions(const structure_entry& row, gen_functions& f) {
    f = {gen_codec(row.coder_id), gen_codec(row.init_id), gen_codec(row.free_id)};
    return f.coder != nullptr && f.coder->decode != nullptr && f.initialiser != nullptr && f.releaser != nullptr &&
           f.releaser->release != nullptr;
}

// A gen result is one allocation: the structure, then the room its init
// function asks for (the chunks of its arrays), carved from the same block.
// The room of a row is learnt once, by running its init with an arena that
// only adds up what is asked of it.
uint32_t init_room(const structure_entry& row) {
    static const std::array<uint16_t, table_rows> rooms = [] {
        std::array<uint16_t, table_rows> all{};
        for (size_t i = 0; i < table_rows; ++i) {
            const structure_entry* r = find_structure(uint16_t(first_table_id + i));
            gen_functions g{};
            if (r == nullptr || r->family != structure_family::gen || !find_gen_functions(*r, g) ||
                g.initialiser->init == nullptr)
                continue;
            void* scratch = zeroing_alloc(r->size);
            if (scratch == nullptr) continue;
            result_arena sizing;
            {
                arena_scope scope(sizing);
                g.initialiser->init(scratch);
                g.releaser->release(scratch);
            }
            std::free(scratch);
            const uint32_t total = arena_block_octets(r->size) + sizing.wanted;
            all[i] = total <= zeroing_alloc_limit ? uint16_t(sizing.wanted) : 0;
        }
        return all;
    }();
    return in_structure_table(row.id) ? rooms[row.id - first_table_id] : 0;
}

// The gen results handed out with their arena, and where each one's
// allocation ends: their free function must leave the carved blocks alone,
// while a structure the host built (whose arrays are its own heap blocks)
// is released as it always was.
address_table& arena_results() {
    static address_table* t = new address_table;
    return *t;
}

bool record_arena_result(void* structure, void* end) {
    address_table& t = arena_results();
    void* replaced = nullptr;
    std::lock_guard<std::mutex> lock(t.guard);
    return t.insert(structure, end, &replaced);
}

// The end of the structure's allocation when it is an arena result, its
// record dropped; null otherwise.
void* take_arena_result(const void* structure) {
    address_table& t = arena_results();
    std::lock_guard<std::mutex> lock(t.guard);
    return t.remove(structure);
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

uint32_t gen_result_octets(const structure_entry& row) { return arena_block_octets(row.size) + init_room(row); }

void* decode_gen(const structure_entry& row, const uint8_t* input, uint32_t budget) {
    gen_functions f{};
    if (!find_gen_functions(row, f)) return nullptr;
    const uint32_t head = arena_block_octets(row.size);
    const uint32_t room = init_room(row);
    void* block = zeroing_alloc(head + room);
    if (block == nullptr) return nullptr;
    auto* octets = static_cast<uint8_t*>(block);
    result_arena arena{octets + head, octets + head, octets + head + room, 0};
    bool decoded = false;
    if (room == 0) {
        decoded = run_gen_decode(f, block, input, budget);
    } else {
        arena_scope scope(arena);
        decoded = run_gen_decode(f, block, input, budget);
        // Without its record the free function would take the carved
        // blocks for heap blocks: such a result is not handed out.
        if (decoded && !record_arena_result(block, arena.end)) {
            f.releaser->release(block);
            decoded = false;
        }
    }
    if (decoded) return block;
    std::free(block);
    return nullptr;
}

void* decode_gen_in_csn_block(const structure_entry& row, const uint8_t* input, uint32_t budget, bool reset_status) {
    const rr::rr_codec* coder = gen_codec(row.coder_id);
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
    const csn::csn_codec* coder = csn_codec(row.coder_id);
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
    const rr::rr_codec* coder = gen_codec(row.coder_id);
    if (coder == nullptr || coder->encode == nullptr) return 0;
    if (capacity == 0 || coder->encode_within == nullptr) return coder->encode(output, structure, 0);
    return coder->encode_within(output, structure, 0, capacity);
}

uint32_t encode_csn(const structure_entry& row, const void* structure, uint8_t* output, uint32_t capacity) {
    const csn::csn_codec* coder = csn_codec(row.coder_id);
    if (coder == nullptr || coder->encode == nullptr) return 0;
    const uint32_t window = capacity == 0 || capacity > radio_block_octets ? radio_block_octets : capacity;
    return coder->encode(output, structure, 0, window, nullptr);
}

void release_gen(const structure_entry& row, void* structure, bool free_block) {
    const rr::rr_codec* releaser = gen_codec(row.free_id);
    // Rows whose init asks for no room never have an arena result.
    auto* end = init_room(row) == 0 ? nullptr : static_cast<uint8_t*>(take_arena_result(structure));
    if (releaser != nullptr && releaser->release != nullptr) {
        if (end != nullptr) {
            auto* octets = static_cast<uint8_t*>(structure);
            result_arena arena{octets, end, end, 0};
            arena_scope scope(arena);
            releaser->release(structure);
        } else {
            releaser->release(structure);
        }
    }
    if (free_block) std::free(structure);
}

uint32_t decode_data_block_header(uint32_t kind, const uint8_t* field, uint32_t field_octets, void* header) {
    const rr::header_codec* codec = rr::find_header_codec(kind);
    if (codec == nullptr || codec->decode == nullptr) return header_decode_failed;
    decode_status status{};
    decode_status_init(&status);
    codec->decode(header, field, field_octets, &status);
    return decode_status_has_failed(&status) ? header_decode_failed : kind;
}

uint32_t encode_data_block_header(uint32_t kind, const void* header, uint8_t* output, uint32_t room) {
    const rr::header_codec* codec = rr::find_header_codec(kind);
    if (codec == nullptr || codec->encode == nullptr) return 0;
    // The encoders know no capacity: they write into a scratch area that
    // holds the longest header, and only what fits is passed on.
    uint8_t scratch[16] = {};
    const uint32_t octets = (codec->encode(scratch, header) + 7) / 8;
    if (octets > sizeof scratch || octets > room) return 0;
    std::memcpy(output, scratch, octets);
    return octets;
}

void release_nested(uint32_t structure_id, void* structure) {
    const structure_entry* row = find_structure(structure_id);
    if (row == nullptr) return;
    if (row->family == structure_family::gen) {
        release_gen(*row, structure, false);
    } else if (is_csn_family(row->family)) {
        // A copy is never a csn_result_block of its own: without a record
        // there is nothing it may release.
        pending_release(structure);
    }
}

}  // namespace ksv::api
