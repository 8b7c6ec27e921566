// The names the standards give to coded values: causes, message types and
// the parts of a cause, one table per kind of value. A table holds ranges
// sorted by their first value; a value in none of them is unassigned.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ksvdump::values {

struct value_range {
    uint16_t first;
    uint16_t last;
    const char* name;
};

struct value_table {
    const value_range* ranges;
    size_t count;
};

// The name of `v` in `table`, or null when the value is unassigned.
const char* name_of(const value_table& table, uint32_t v);

extern const value_table rr_causes;                  // TS 44.018, 10.5.2.31
extern const value_table mm_reject_causes;           // TS 24.008, 10.5.3.6
extern const value_table gmm_causes;                 // TS 24.008, 10.5.5.14
extern const value_table sm_causes;                  // TS 24.008, 10.5.6.6
extern const value_table cc_causes;                  // TS 24.008, 10.5.4.11
extern const value_table cc_coding_standards;        // TS 24.008, 10.5.4.11
extern const value_table cc_locations;               // TS 24.008, 10.5.4.11
extern const value_table rp_causes;                  // TS 24.011, 8.2.5.4
extern const value_table rr_message_types;           // TS 44.018, 10.4
extern const value_table rlcmac_downlink_message_types;  // TS 44.060, 11.2.0.1
extern const value_table rlcmac_uplink_message_types;    // TS 44.060, 11.2.0.2
extern const value_table rp_message_types;           // TS 24.011, 8.2.2
extern const value_table ss_message_types;           // TS 24.080, 3.4
extern const value_table protocol_discriminators;    // TS 24.007, 11.2.3.1.1
extern const value_table cp_causes;                  // TS 24.011, 8.1.4.2
extern const value_table cm_service_types;           // TS 24.008, 10.5.3.3
extern const value_table location_updating_types;    // TS 24.008, 10.5.3.5
extern const value_table attach_types;               // TS 24.008, 10.5.5.2
extern const value_table gprs_update_types;          // TS 24.008, 10.5.5.18
extern const value_table page_modes;                 // TS 44.018, 10.5.2.26
extern const value_table cipher_algorithms;          // TS 44.018, 10.5.2.9
extern const value_table channel_modes;              // TS 44.018, 10.5.2.6

}  // namespace ksvdump::values
