// A field's name as a key: lower case ASCII letters and digits, words joined
// by single underscores ("Channel Description 2" -> channel_description_2,
// "S/P" -> s_p, "T1'" -> t1). Every family names its fields for people (the
// standard's words, in its spelling); the JSON keys, the C member names and
// the look-ups of the encoders are this one reduction of those names.
#pragma once

#include <string>
#include <string_view>

namespace ksv {

inline std::string field_key(std::string_view name) {
    std::string key;
    bool gap = false;
    for (const char c : name) {
        const bool lower = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        const bool upper = c >= 'A' && c <= 'Z';
        if (lower || upper) {
            if (gap && !key.empty()) key += '_';
            gap = false;
            key += upper ? char(c - 'A' + 'a') : c;
        } else {
            gap = true;  // spaces, '-', '/', '(', '_' ... between words
        }
    }
    return key.empty() ? "item" : key;
}

}  // namespace ksv
