// Radio resource messages sent by the mobile station that the CSN.1 family
// decodes: the result layouts the hosts share.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ksv::csn {

// ASSIGNMENT COMPLETE, ASSIGNMENT FAILURE and HANDOVER FAILURE: the header
// octets as received, then the RR cause.
struct rr_cause_message {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t rr_cause;
};
static_assert(sizeof(rr_cause_message) == 4 && offsetof(rr_cause_message, rr_cause) == 3);

using assignment_complete = rr_cause_message;
using assignment_failure = rr_cause_message;
using handover_failure = rr_cause_message;

enum rr_uplink_failure_code : uint32_t {
    handover_failure_failure = 221,
    assignment_failure_failure = 223,
    assignment_complete_failure = 224,
};

}  // namespace ksv::csn
