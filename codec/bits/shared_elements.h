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

}  // namespace ksv::bits
