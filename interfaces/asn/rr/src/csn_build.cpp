/*
 * Walks a description over a field source to fill a structure; blocks it allocates go to the
 * memory list in front of that structure, which must exist beforehand.
 */
#include "interfaces/asn/rr/src/csn_build.h"

namespace ksv::csn {

bool csn_run_builder(void (*body)(csn_builder& op, void* structure), void* structure, field_source& source) {
    if (structure == nullptr) return false;
    csn_context context{};
    context.memoryList = reinterpret_cast<csn_memory_list*>(static_cast<uint8_t*>(structure) - csn_result_header);
    // Only a failed allocation leaves through csn_fail.
    if (setjmp(context.failurePoint) != 0) return false;
    csn_builder op{source, &context};
    body(op, structure);
    return true;
}

}  // namespace ksv::csn
