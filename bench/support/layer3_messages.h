// The real layer-3 messages both byte-code benchmarks run on, so that the
// pack figures are for the very structures the unpack figures decode.
#pragma once

#include "tests/support/hex.h"

namespace ksv_bench {

using ksv::test_support::from_hex;

struct layer3_message {
    const char* benchmark;  // the benchmark's name
    const char* structure;  // the byte-code structure it decodes with
    const char* hex;
};

// A mobile-originated SETUP with bearer capability, called number and
// call-control capabilities; a LOCATION UPDATING ACCEPT with a mobile
// identity; an ATTACH ACCEPT with P-TMSI and timers; an RP-DATA carrying an
// SMS-DELIVER.
inline constexpr layer3_message layer3_messages[] = {
    {"cc_setup", "cc_peer_setup_ms_nw_struct", "038504066004020005815e038121f31502010040080402600000021f00"},
    {"mm_location_updating_accept", "mm_peer_lu_acc_struct", "050252f010184c1705f433c765f6"},
    {"gmm_attach_accept", "gmm_peer_attach_acc_struct", "0802012a4432f40700050017161805f4ea711b41"},
    {"sms_rp_data", "sms_rp_mt_data_struct",
     "01000791447758100650004c0005806470f1000007101000000000445079da1e1ee7416937485e9ea7c965373d1d6683c270383b3d"
     "0ed3d36ff71c949e83c22072799e9687c5ec32a81d96afcbf4b4fb0c7ac3e9e9b7db05"},
};

}  // namespace ksv_bench
