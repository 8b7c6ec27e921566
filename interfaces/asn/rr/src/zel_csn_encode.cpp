/*
 * Runs one encode body over an output window, nested in the caller's context or, without one,
 * under its own context, memory list and failure point.
 */
#include "interfaces/asn/rr/src/zel_csn_encode.h"

namespace ksv::csn {

uint32_t csn_run_encoder(csn_encode_body body, uint8_t* output, const void* structure, uint32_t bit,
                         uint32_t remaining, csn_context* context) {
    void* const s = const_cast<void*>(structure);
    csn_encoder op;
    op.base = output;
    // Only the offset within the first octet is used: bit 11 starts at position 3 of output[0].
    op.pos = bit % 8;
    op.origin = op.pos;
    if (context != nullptr) {
        op.context = context;
        op.end = 8 * uint32_t(context->endOctet - output);
        if (op.pos > op.end) csn_fail(context, csn_encode_file, __LINE__);
        body(op, s);
        return op.pos - op.origin;
    }
    if (output == nullptr || structure == nullptr) return 0;
    csn_context own;
    csn_window_open(&own, output, remaining);
    csn_list_create(&own);
    if (own.memoryList == nullptr) return 0;
    csn_memory_list* volatile list = own.memoryList;
    op.context = &own;
    op.end = 8 * remaining;
    // Volatile, so a value stored during the body still holds after the jump back to setjmp.
    volatile uint32_t saved = 0;
    op.saved = &saved;
    if (setjmp(own.failurePoint) != 0) {
        csn_release_all(list);
        return saved;
    }
    if (op.pos > op.end) csn_fail(&own, csn_encode_file, __LINE__);
    body(op, s);
    csn_list_release(&own);
    return op.pos - op.origin;
}

}  // namespace ksv::csn
