// The record through which a radio resource decoder reports failure.
#pragma once

#include <cstdint>

namespace ksv {

struct decode_status {
    uint32_t word[9];
};
static_assert(sizeof(decode_status) == 36);

constexpr uint32_t decode_status_failed = 2;

// Words 1 and 2 are left as they were.
inline void decode_status_init(decode_status* s) {
    s->word[0] = 0;
    for (int i = 3; i <= 6; ++i) s->word[i] = 0;
    s->word[7] = 8;
    s->word[8] = 0;
}

// Records the first failure only: a status already 2 is left alone.
inline void decode_status_fail(decode_status* s, uint32_t type_code) {
    if (s->word[0] == decode_status_failed) return;
    s->word[0] = decode_status_failed;
    s->word[2] = type_code;
}

inline bool decode_status_has_failed(const decode_status* s) { return s->word[0] == decode_status_failed; }

}  // namespace ksv
