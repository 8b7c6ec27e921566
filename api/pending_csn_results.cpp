// One record per copy in an address table: a record and its release cost a
// lock and a few probes, and memory is allocated only when the table grows.
#include "api/pending_csn_results.h"

#include <mutex>

#include "api/address_table.h"

#include "interfaces/asn/rr/src/csn_registry.h"

namespace ksv::api {

namespace {

// Built on first use and never destroyed: a host may release results from
// its own static destructors.
address_table& records() {
    static address_table* r = new address_table;
    return *r;
}

}  // namespace

bool pending_record(const void* copy, void* structure) {
    address_table& r = records();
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
    address_table& r = records();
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
    address_table& r = records();
    std::lock_guard<std::mutex> lock(r.guard);
    return r.size();
}

}  // namespace ksv::api
