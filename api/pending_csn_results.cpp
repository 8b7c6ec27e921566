// An open-addressing table keyed by copy address (linear probing, deletion
// by backward shift, so no tombstones): a record and its release cost a
// lock and a few probes, and memory is allocated only when the table grows.
#include "api/pending_csn_results.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>

#include "interfaces/asn/rr/src/csn_registry.h"

namespace ksv::api {

namespace {

struct record {
    const void* copy;  // null: free slot
    void* structure;
};

class registry {
public:
    // False when the table had to grow and could not.
    bool insert(const void* copy, void* structure, void** replaced) {
        if (2 * (count_ + 1) > capacity_ && !grow()) return false;
        size_t i = slot_of(copy);
        while (slots_[i].copy != nullptr && slots_[i].copy != copy) i = (i + 1) & (capacity_ - 1);
        if (slots_[i].copy == copy) {
            *replaced = slots_[i].structure;
        } else {
            ++count_;
        }
        slots_[i] = {copy, structure};
        return true;
    }

    void* remove(const void* copy) {
        if (count_ == 0) return nullptr;
        size_t i = slot_of(copy);
        while (slots_[i].copy != copy) {
            if (slots_[i].copy == nullptr) return nullptr;
            i = (i + 1) & (capacity_ - 1);
        }
        void* structure = slots_[i].structure;
        // Shift back the records after it that probed past this slot.
        for (size_t j = (i + 1) & (capacity_ - 1); slots_[j].copy != nullptr; j = (j + 1) & (capacity_ - 1)) {
            const size_t home = slot_of(slots_[j].copy);
            if (((j - home) & (capacity_ - 1)) >= ((j - i) & (capacity_ - 1))) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = {nullptr, nullptr};
        --count_;
        return structure;
    }

    size_t size() const { return count_; }

    std::mutex guard;

private:
    size_t slot_of(const void* copy) const {
        // Fibonacci hashing of the address; results are 8-aligned at least.
        const uint32_t a = uint32_t(reinterpret_cast<uintptr_t>(copy) >> 3);
        return size_t((a * 2654435769u) >> 8) & (capacity_ - 1);
    }

    bool grow() {
        const size_t capacity = capacity_ == 0 ? 64 : 2 * capacity_;
        auto* slots = static_cast<record*>(std::calloc(capacity, sizeof(record)));
        if (slots == nullptr) return false;
        record* old = slots_;
        const size_t old_capacity = capacity_;
        slots_ = slots;
        capacity_ = capacity;
        count_ = 0;
        for (size_t i = 0; i < old_capacity; ++i) {
            if (old[i].copy == nullptr) continue;
            void* unused = nullptr;
            insert(old[i].copy, old[i].structure, &unused);
        }
        std::free(old);
        return true;
    }

    record* slots_ = nullptr;
    size_t capacity_ = 0;  // a power of two
    size_t count_ = 0;
};

// Built on first use and never destroyed: a host may release results from
// its own static destructors.
registry& records() {
    static registry* r = new registry;
    return *r;
}

}  // namespace

bool pending_record(const void* copy, void* structure) {
    registry& r = records();
    void* replaced = nullptr;
    bool stored = false;
    {
        std::lock_guard<std::mutex> lock(r.guard);
        stored = r.insert(copy, structure, &replaced);
    }
    // A copy address is taken again only after its result was freed, so a
    // record still held there (its result freed without struct_dealloc) is
    // released rather than leaked for good.
    if (replaced != nullptr) csn::result_release(replaced);
    return stored;
}

bool pending_release(const void* copy) {
    registry& r = records();
    void* structure = nullptr;
    {
        std::lock_guard<std::mutex> lock(r.guard);
        structure = r.remove(copy);
    }
    if (structure == nullptr) return false;
    csn::result_release(structure);
    return true;
}

size_t pending_count() {
    registry& r = records();
    std::lock_guard<std::mutex> lock(r.guard);
    return r.size();
}

}  // namespace ksv::api
