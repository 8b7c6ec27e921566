#include "interfaces/asn/rr/src/csn_types.h"

namespace ksv::csn {

uint32_t csn_longest_code(const csn_code* codes, uint32_t count) {
    uint32_t m = 0;
    for (uint32_t i = 0; i < count; ++i)
        if (codes[i].length > m) m = codes[i].length;
    return m;
}

int csn_match_code(const csn_code* codes, uint32_t count, uint32_t peek, uint32_t max_length, uint32_t available) {
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t n = codes[i].length;
        if (n > available) continue;  // the code would run past the window
        if ((peek >> (max_length - n)) == codes[i].value) return int(i);
    }
    return -1;
}

int csn_match_range(const csn_value_range* ranges, uint32_t count, uint32_t value) {
    for (uint32_t i = 0; i < count; ++i)
        if (value >= ranges[i].low && value <= ranges[i].high) return int(i);
    return -1;
}

}  // namespace ksv::csn
