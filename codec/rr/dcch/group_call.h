// The group call messages a network sends on the dedicated channel of a
// voice group call (TS 44.018): VGCS UPLINK GRANT, which gives the uplink to
// the mobile whose access it answers, and UPLINK RELEASE.
#pragma once

#include "codec/rr/elements/elements.h"

namespace ksv::rr {

// Reported when one of them claims more than its PDU holds.
constexpr uint32_t vgcs_uplink_grant_type_code = 204;
constexpr uint32_t uplink_release_type_code = 205;

struct vgcs_uplink_grant {
    dcch_header header;
    request_reference request;
    uint8_t timing_advance;
};
static_assert(sizeof(vgcs_uplink_grant) == 8 && offsetof(vgcs_uplink_grant, request) == 3 &&
              offsetof(vgcs_uplink_grant, timing_advance) == 7);

template <class Op>
void describe(Op& op, vgcs_uplink_grant& s) {
    describe_dcch_header(op, s.header);
    op.element("Request Reference", s.request);
    op.field("Timing Advance", s.timing_advance, 8);
    op.length_check(vgcs_uplink_grant_type_code);
}

struct uplink_release {
    dcch_header header;
    uint8_t rr_cause;
};
static_assert(sizeof(uplink_release) == 4);

template <class Op>
void describe(Op& op, uplink_release& s) {
    describe_dcch_header(op, s.header);
    op.field("RR Cause", s.rr_cause, 8);
    op.length_check(uplink_release_type_code);
}

}  // namespace ksv::rr
