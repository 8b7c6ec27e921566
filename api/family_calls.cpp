#include "api/family_calls.h"

#include <array>
#include <atomic>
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
// The room of a gen encode whose caller gave none: the whole address space.
constexpr uint32_t unbounded_gen_octets = 0xFFFFFFFFu / 8;
}  // namespace

namespace {
// The families' registries are searched once per structure id: the
// dispatchers then find a codec by index, whatever the number of codecs.
template <class Codec, const Codec* (*Find)(uint16_t)>
const Codec* cached(uint16_t structure_id) {
    static const std::array<const Codec*, structure_count> codecs = [] {
        std::array<const Codec*, structure_count> all{};
        for (size_t i = 0; i < structure_count; ++i) all[i] = Find(structure_at(i).id);
        return all;
    }();
    const size_t index = structure_index(structure_id);
    if (index == no_structure_index) return Find(structure_id);
    return codecs[index];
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
// What init leaves in such a block is the same on every call, so it is made
// once per row, twice at two addresses: words that differ by the distance
// of the two blocks are the pointers into the block itself, every other
// word is the same in both. A result is then that image copied, its
// pointers moved to the new block: the same octets as zero-filling the block
// and running init, at the cost of a copy.
struct gen_plan {
    gen_functions f{};
    bool usable = false;
    uint32_t room = 0;
    uint8_t* image = nullptr;       // head + room octets; null: zero-fill and init
    uint16_t* pointers = nullptr;   // word offsets whose image value is an offset into the block
    uint32_t pointer_count = 0;
};

uint32_t load_word(const uint8_t* p) {
    uint32_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

void store_word(uint8_t* p, uint32_t w) { std::memcpy(p, &w, sizeof w); }

// The init of a fresh block with the arena of `room` behind `head`; false
// when it asked for more than the room (its image would not be the whole).
bool init_in_arena(const gen_functions& f, uint8_t* block, uint32_t head, uint32_t room) {
    result_arena arena{block + head, block + head, block + head + room, 0};
    arena_scope scope(arena);
    f.initialiser->init(block);
    return arena.wanted == room;
}

void release_in_arena(const gen_functions& f, uint8_t* block, uint32_t total) {
    result_arena arena{block, block + total, block + total, 0};
    arena_scope scope(arena);
    f.releaser->release(block);
}

void make_image(gen_plan& p, uint32_t head) {
    const uint32_t total = head + p.room;
    auto* a = static_cast<uint8_t*>(zeroing_alloc(total));
    auto* b = static_cast<uint8_t*>(zeroing_alloc(total));
    auto* image = static_cast<uint8_t*>(std::malloc(total));
    auto* pointers = static_cast<uint16_t*>(std::malloc((total / 4 + 1) * sizeof(uint16_t)));
    const bool made = a != nullptr && b != nullptr && image != nullptr && pointers != nullptr;
    bool ok = made;
    if (made) {
        const bool a_ready = init_in_arena(p.f, a, head, p.room);
        const bool b_ready = init_in_arena(p.f, b, head, p.room);
        ok = a_ready && b_ready;
    }
    uint32_t count = 0;
    if (ok) {
        std::memcpy(image, a, total);
        const uint32_t distance = uint32_t(reinterpret_cast<uintptr_t>(b) - reinterpret_cast<uintptr_t>(a));
        const auto start = uint32_t(reinterpret_cast<uintptr_t>(a));
        for (uint32_t at = 0; ok && at + 4 <= total; at += 4) {
            const uint32_t va = load_word(a + at);
            const uint32_t vb = load_word(b + at);
            if (va == vb) continue;
            ok = vb - va == distance && va - start < total;
            store_word(image + at, va - start);
            pointers[count++] = uint16_t(at);
        }
    }
    for (uint8_t* scratch : {a, b}) {
        if (made) release_in_arena(p.f, scratch, total);
        std::free(scratch);
    }
    if (!ok) {
        std::free(image);
        std::free(pointers);
        return;
    }
    p.image = image;
    p.pointers = pointers;
    p.pointer_count = count;
}

// The room is learnt by running init with an arena that only adds up what
// is asked of it.
gen_plan make_plan(const structure_entry& r) {
    gen_plan p{};
    if (r.family != structure_family::gen || !find_gen_functions(r, p.f)) return p;
    p.usable = true;
    if (p.f.initialiser->init == nullptr) return p;
    void* scratch = zeroing_alloc(r.size);
    if (scratch == nullptr) return p;
    result_arena sizing;
    {
        arena_scope scope(sizing);
        p.f.initialiser->init(scratch);
        p.f.releaser->release(scratch);
    }
    std::free(scratch);
    if (arena_block_octets(r.size) + sizing.wanted > zeroing_alloc_limit) return p;
    p.room = sizing.wanted;
    make_image(p, arena_block_octets(r.size));
    return p;
}

// Made once for every row, kept for the life of the process.
const gen_plan& plan_of(const structure_entry& row) {
    static const std::array<gen_plan, structure_count>* plans = [] {
        auto* all = new std::array<gen_plan, structure_count>{};
        for (size_t i = 0; i < structure_count; ++i) (*all)[i] = make_plan(structure_at(i));
        return all;
    }();
    static const gen_plan none{};
    const size_t index = structure_index(row.id);
    return index == no_structure_index ? none : (*plans)[index];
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

bool run_gen_decode(const gen_functions& f, void* block, const uint8_t* input, uint32_t budget, bool initialised = false) {
    if (!initialised && f.initialiser->init != nullptr) f.initialiser->init(block);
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

uint32_t gen_result_octets(const structure_entry& row) { return arena_block_octets(row.size) + plan_of(row).room; }

void* decode_gen(const structure_entry& row, const uint8_t* input, uint32_t budget) {
    const gen_plan& plan = plan_of(row);
    if (!plan.usable) return nullptr;
    const uint32_t head = arena_block_octets(row.size);
    const uint32_t room = plan.room;
    auto* block = static_cast<uint8_t*>(plan.image != nullptr ? std::malloc(head + room) : zeroing_alloc(head + room));
    if (block == nullptr) return nullptr;
    if (plan.image != nullptr) {
        std::memcpy(block, plan.image, head + room);
        const auto start = uint32_t(reinterpret_cast<uintptr_t>(block));
        for (uint32_t i = 0; i < plan.pointer_count; ++i) {
            uint8_t* word = block + plan.pointers[i];
            store_word(word, load_word(word) + start);
        }
    }
    const bool initialised = plan.image != nullptr;
    bool decoded = false;
    if (room == 0) {
        decoded = run_gen_decode(plan.f, block, input, budget, initialised);
    } else {
        result_arena arena{block + head, block + head, block + head + room, 0};
        // The image's blocks are already carved: nothing is left to carve.
        if (initialised) arena.next = arena.end;
        arena_scope scope(arena);
        decoded = run_gen_decode(plan.f, block, input, budget, initialised);
        // Without its record the free function would take the carved
        // blocks for heap blocks: such a result is not handed out.
        if (decoded && !record_arena_result(block, arena.end)) {
            plan.f.releaser->release(block);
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

namespace {
// The room behind a CSN.1 result for the blocks its decoder allocates
// (named values, bit strings, list items), learnt per row: the most that a
// decode of the row has asked for so far, up to a bound. What does not fit
// goes to the heap and the memory list as before.
constexpr uint32_t csn_room_bound = 1024;
std::array<std::atomic<uint16_t>, structure_count> csn_rooms{};

uint32_t csn_room(const structure_entry& row) {
    const size_t index = structure_index(row.id);
    return index == no_structure_index ? 0 : csn_rooms[index].load(std::memory_order_relaxed);
}

void learn_csn_room(const structure_entry& row, uint32_t wanted) {
    const size_t index = structure_index(row.id);
    if (index == no_structure_index) return;
    if (wanted > csn_room_bound) wanted = csn_room_bound;
    std::atomic<uint16_t>& room = csn_rooms[index];
    uint16_t now = room.load(std::memory_order_relaxed);
    while (now < wanted && !room.compare_exchange_weak(now, uint16_t(wanted), std::memory_order_relaxed)) {
    }
}
}  // namespace

void* decode_csn(const structure_entry& row, const uint8_t* input, uint32_t budget) {
    const csn::csn_codec* coder = csn_codec(row.coder_id);
    if (coder == nullptr || coder->decode == nullptr) return nullptr;
    const uint32_t head = arena_block_octets(row.size);
    const uint32_t room = csn_room(row);
    void* structure = nullptr;
    // One allocation: the memory list, the structure, then the room.
    csn::result_create(&structure, head + room);
    if (structure == nullptr) return nullptr;
    auto* octets = static_cast<uint8_t*>(structure);
    result_arena arena{octets + head, octets + head, octets + head + room, 0};
    // The record lives only for the call; nobody keeps its address.
    csn::csn_failure_record failure{};
    {
        arena_scope scope(arena);
        coder->decode(structure, input, 0, budget, &failure, nullptr);
    }
    if (arena.wanted > room) learn_csn_room(row, arena.wanted);
    if (failure.word[0] == csn_failed) {
        csn::result_release(structure);
        return nullptr;
    }
    return structure;
}

uint32_t encode_gen(const structure_entry& row, const void* structure, uint8_t* output, uint32_t capacity) {
    const rr::rr_codec* coder = gen_codec(row.coder_id);
    if (coder == nullptr || coder->encode == nullptr) return 0;
    if (coder->encode_within == nullptr) return capacity == 0 ? coder->encode(output, structure, 0) : 0;
    // Capacity 0 leaves the room to the caller; the encode is still the
    // checked one, which counts no bit it did not write.
    return coder->encode_within(output, structure, 0, capacity == 0 ? unbounded_gen_octets : capacity);
}

uint32_t encode_csn(const structure_entry& row, const void* structure, uint8_t* output, uint32_t capacity) {
    const csn::csn_codec* coder = csn_codec(row.coder_id);
    if (coder == nullptr || coder->encode == nullptr) return 0;
    const uint32_t window = capacity == 0 || capacity > radio_block_octets ? radio_block_octets : capacity;
    // A failed run still counts the members it completed: only a run that
    // wrote every member is an encoding.
    uint32_t bits = 0;
    return csn::encode_checked(*coder, output, structure, window, &bits) ? bits : 0;
}

void release_gen(const structure_entry& row, void* structure, bool free_block) {
    const rr::rr_codec* releaser = gen_codec(row.free_id);
    // Rows whose init asks for no room never have an arena result.
    auto* end = plan_of(row).room == 0 ? nullptr : static_cast<uint8_t*>(take_arena_result(structure));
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
