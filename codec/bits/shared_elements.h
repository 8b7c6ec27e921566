// Elements of the standard that the radio resource family (codec/rr) and
// the CSN.1 family (interfaces/asn/rr) both hold with the same layout,
// described once in the verbs of bit_syntax.h. Each family names the type
// in its own namespace (using bits::...), so that the public headers call
// it rr_<name> and csn_<name> as before.
#pragma once

#include <cstdint>

#include "codec/bits/bit_syntax.h"

namespace ksv::bits {

// GPRS Power Control Parameters, TS 44.060 12.9a (Rel-13).
struct gprs_power_control_parameters {
    uint8_t alpha;
    uint8_t t_avg_w;
    uint8_t t_avg_t;
    uint8_t pc_meas_chan;
    uint8_t n_avg_i;
};
static_assert(sizeof(gprs_power_control_parameters) == 5 && alignof(gprs_power_control_parameters) == 1);

template <class Op>
void describe(Op& op, gprs_power_control_parameters& s) {
    op.field("ALPHA", s.alpha, 4);
    op.field("T_AVG_W", s.t_avg_w, 5);
    op.field("T_AVG_T", s.t_avg_t, 5);
    op.field("PC_MEAS_CHAN", s.pc_meas_chan, 1);
    op.field("N_AVG_I", s.n_avg_i, 4);
}

// P0 and PR_MODE of a dynamic allocation: IA Rest Octets (TS 44.018
// 10.5.2.16) and Packet Uplink Assignment (TS 44.060 11.2.29).
struct p0_pr_mode {
    uint8_t p0;
    uint8_t pr_mode;
};
static_assert(sizeof(p0_pr_mode) == 2 && alignof(p0_pr_mode) == 1);

// The failure code a radio resource decode gives when the element runs past
// the room it has (one of the IA Rest Octets codes); a CSN.1 decode fails at
// the read itself.
inline constexpr uint32_t p0_pr_mode_type_code = 10;

template <class Op>
void describe(Op& op, p0_pr_mode& s) {
    op.field("P0", s.p0, 4);
    op.field("PR_MODE", s.pr_mode, 1);
    op.length_check(p0_pr_mode_type_code);
}

}  // namespace ksv::bits
