/*
 * Starts the decode of one structure, either nested in a caller's run or as a complete run with
 * its own context. An active field trace selects the traced instantiation; both go through one
 * template that sets up the cursor and window before calling the description. Failures in a nested
 * run leave through the caller's context, while a complete run catches them and fills the failure
 * record.
 */
#include "interfaces/asn/rr/src/zel_csn_decode.h"

namespace ksv::csn {

namespace {

template <class Decoder, class Body>
uint32_t run_decoder(Body body, field_trace* trace, void* result, const uint8_t* input, uint32_t bit,
                     uint32_t remaining, csn_failure_record* failure, csn_context* context, uint32_t failure_code) {
    // Only bit % 8 is used, so `input` must already point at the octet holding the first bit: bit
    // 13 starts at pos 5.
    Decoder op;
    op.base = input;
    op.pos = bit % 8;
    op.origin = op.pos;
    op.trace = trace;
    op.trace_base = input;
    if (context != nullptr) {
        // Inside a run of the caller's: its window, its list, its exit.
        op.context = context;
        // The caller's window end applies and `remaining` is ignored.
        op.end = 8 * uint32_t(context->endOctet - input);
        if (op.pos > op.end) csn_fail(context, csn_decode_file, __LINE__);
        body(op, result);
        return op.pos - op.origin;
    }
    // A result that csn_result_create could not make is a failed decode.
    if (failure == nullptr) return 0;
    failure->word[0] = 0;
    if (result == nullptr || input == nullptr) {
        csn_record_failure(failure, failure_code, 1);
        return 0;
    }
    // After a failure the count returned is what the last finished top-level member saved, not
    // where reading stopped.
    csn_context own;
    csn_window_open(&own, input, remaining);
    own.memoryList = reinterpret_cast<csn_memory_list*>(static_cast<uint8_t*>(result) - csn_result_header);
    op.context = &own;
    op.end = 8 * remaining;
    volatile uint32_t saved = 0;
    op.saved = &saved;
    if (setjmp(own.failurePoint) != 0) {
        csn_record_failure(failure, failure_code, 1);
        return saved;
    }
    // Checked after setjmp because csn_fail exits through it; bit 3 with 0 octets remaining gives
    // pos 3 > end 0, and left() would wrap.
    if (op.pos > op.end) csn_fail(&own, csn_decode_file, __LINE__);
    body(op, result);
    return op.pos - op.origin;
}

}  // namespace

uint32_t csn_run_decoder(csn_decode_body body, csn_traced_body traced_body, void* result, const uint8_t* input,
                         uint32_t bit, uint32_t remaining, csn_failure_record* failure, csn_context* context,
                         uint32_t failure_code) {
    if (field_trace* trace = active_field_trace(); trace != nullptr) [[unlikely]]
        return run_decoder<csn_traced_decoder>(traced_body, trace, result, input, bit, remaining, failure, context,
                                               failure_code);
    return run_decoder<csn_decoder>(body, nullptr, result, input, bit, remaining, failure, context, failure_code);
}

}  // namespace ksv::csn
