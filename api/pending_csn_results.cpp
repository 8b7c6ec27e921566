#include "api/pending_csn_results.h"

#include <mutex>
#include <new>
#include <unordered_map>

#include "interfaces/asn/rr/src/csn_registry.h"

namespace ksv::api {

namespace {

struct registry {
    std::mutex guard;
    std::unordered_map<const void*, void*> by_copy;
};

// Built on first use, never destroyed: a host may release results from its
// own static destructors.
registry& records() {
    static registry* r = new registry;
    return *r;
}

}  // namespace

bool pending_record(const void* copy, void* structure) {
    registry& r = records();
    std::lock_guard<std::mutex> lock(r.guard);
    try {
        // A copy address is taken again only after its result was freed, so
        // a stale record there (its result freed without struct_dealloc) is
        // released rather than leaked for good.
        auto [at, inserted] = r.by_copy.try_emplace(copy, structure);
        if (!inserted) {
            csn::result_release(at->second);
            at->second = structure;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool pending_release(const void* copy) {
    void* structure = nullptr;
    {
        registry& r = records();
        std::lock_guard<std::mutex> lock(r.guard);
        auto at = r.by_copy.find(copy);
        if (at == r.by_copy.end()) return false;
        structure = at->second;
        r.by_copy.erase(at);
    }
    csn::result_release(structure);
    return true;
}

size_t pending_count() {
    registry& r = records();
    std::lock_guard<std::mutex> lock(r.guard);
    return r.by_copy.size();
}

}  // namespace ksv::api
