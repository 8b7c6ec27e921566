// A table from addresses to addresses, for the records the dispatchers keep
// about results they handed out: open addressing (linear probing, deletion by
// backward shift, so no tombstones), memory allocated only when it grows.
// The caller holds `guard` around every operation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace ksv::api {

struct address_record {
    const void* key;  // null: free slot
    void* value;
};

class address_table {
public:
    // False when the table had to grow and could not.
    bool insert(const void* key, void* value, void** replaced) {
        if (2 * (count_ + 1) > capacity_ && !grow()) return false;
        size_t i = slot_of(key);
        while (slots_[i].key != nullptr && slots_[i].key != key) i = (i + 1) & (capacity_ - 1);
        if (slots_[i].key == key) {
            *replaced = slots_[i].value;
        } else {
            ++count_;
        }
        slots_[i] = {key, value};
        return true;
    }

    void* remove(const void* key) {
        if (count_ == 0) return nullptr;
        size_t i = slot_of(key);
        while (slots_[i].key != key) {
            if (slots_[i].key == nullptr) return nullptr;
            i = (i + 1) & (capacity_ - 1);
        }
        void* value = slots_[i].value;
        // Shift back the records after it that probed past this slot.
        for (size_t j = (i + 1) & (capacity_ - 1); slots_[j].key != nullptr; j = (j + 1) & (capacity_ - 1)) {
            const size_t home = slot_of(slots_[j].key);
            if (((j - home) & (capacity_ - 1)) >= ((j - i) & (capacity_ - 1))) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = {nullptr, nullptr};
        --count_;
        return value;
    }

    size_t size() const { return count_; }

    std::mutex guard;

private:
    size_t slot_of(const void* key) const {
        // Fibonacci hashing of the address; results are 8-aligned at least.
        const uint32_t a = uint32_t(reinterpret_cast<uintptr_t>(key) >> 3);
        return size_t((a * 2654435769u) >> 8) & (capacity_ - 1);
    }

    bool grow() {
        const size_t capacity = capacity_ == 0 ? 64 : 2 * capacity_;
        auto* slots = static_cast<address_record*>(std::calloc(capacity, sizeof(address_record)));
        if (slots == nullptr) return false;
        address_record* old = slots_;
        const size_t old_capacity = capacity_;
        slots_ = slots;
        capacity_ = capacity;
        count_ = 0;
        for (size_t i = 0; i < old_capacity; ++i) {
            if (old[i].key == nullptr) continue;
            void* unused = nullptr;
            insert(old[i].key, old[i].value, &unused);
        }
        std::free(old);
        return true;
    }

    address_record* slots_ = nullptr;
    size_t capacity_ = 0;  // a power of two
    size_t count_ = 0;
};


}  // namespace ksv::api
