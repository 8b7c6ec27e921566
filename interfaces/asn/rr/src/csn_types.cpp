/*
 * Finds the first inclusive value range that holds a number, so earlier ranges win overlaps.
 */
#include "interfaces/asn/rr/src/csn_types.h"

namespace ksv::csn {

int csn_match_range(const csn_value_range* ranges, uint32_t count, uint32_t value) {
    for (uint32_t i = 0; i < count; ++i)
        if (value >= ranges[i].low && value <= ranges[i].high) return int(i);
    return -1;
}

}  // namespace ksv::csn
