// Hex and bit-string conversions shared by the test suites and benchmarks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ksv::test_support {

// Octets from hex digits, two a octet, either case; a trailing odd digit is
// ignored. Anything else throws, so that a damaged data row fails its test
// instead of decoding something else.
inline std::vector<uint8_t> from_hex(std::string_view hex) {
    const auto nibble = [](char c) -> uint8_t {
        if (c >= '0' && c <= '9') return uint8_t(c - '0');
        if (c >= 'a' && c <= 'f') return uint8_t(c - 'a' + 10);
        if (c >= 'A' && c <= 'F') return uint8_t(c - 'A' + 10);
        throw std::invalid_argument("not a hex digit: " + std::string(1, c));
    };
    std::vector<uint8_t> out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(uint8_t(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    return out;
}

// Lower-case hex of `count` octets.
inline std::string to_hex(const uint8_t* data, size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * count);
    for (size_t i = 0; i < count; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

// The first `bits` bits of a buffer, most significant first, as 0 and 1.
inline std::string bit_string(const uint8_t* data, uint32_t bits) {
    std::string out;
    out.reserve(bits);
    for (uint32_t i = 0; i < bits; ++i) out += char('0' + ((data[i / 8] >> (7 - i % 8)) & 1));
    return out;
}

}  // namespace ksv::test_support
