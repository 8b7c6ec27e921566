#include "tools/ksvdump/interpret.h"

#include <cstdio>
#include <cstring>

namespace ksvdump {

namespace {

bool ends_with(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Half octets, low one first, up to a filler of 1111 (TS 24.008, 10.5.4.7).
std::string bcd_digits(const uint8_t* data, size_t count, bool first_high_only) {
    static const char digits[] = "0123456789*#abc";
    std::string s;
    for (size_t i = 0; i < count; ++i) {
        for (int half = 0; half < 2; ++half) {
            if (i == 0 && first_high_only && half == 0) continue;
            const uint8_t d = half == 0 ? data[i] & 0x0F : data[i] >> 4;
            if (d == 0x0F) return s;
            s += digits[d];
        }
    }
    return s;
}

}  // namespace

std::string mobile_identity_text(const uint8_t* data, size_t count) {
    if (count == 0) return "";
    const uint8_t type = data[0] & 7;
    const bool odd = (data[0] & 8) != 0;
    switch (type) {
        case 1:
        case 2:
        case 3: {
            // The first digit shares the first octet with the type.
            std::string digits = std::string(1, char('0' + (data[0] >> 4) % 10)) + bcd_digits(data + 1, count - 1, false);
            if (!odd && !digits.empty() && count > 1 && (data[count - 1] >> 4) != 0x0F) digits.pop_back();
            static const char* const names[] = {"", "IMSI", "IMEI", "IMEISV"};
            return std::string(names[type]) + " " + digits;
        }
        case 4: {
            if (count < 5) return "TMSI (cut short)";
            char hex[16];
            std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", data[1], data[2], data[3], data[4]);
            return std::string("TMSI 0x") + hex;
        }
        case 0: return "no identity";
    }
    return "";
}

std::string bcd_number_text(const uint8_t* data, size_t count) {
    if (count == 0) return "";
    static const char* const types[] = {"unknown", "international", "national", "network specific",
                                        "dedicated access", "reserved", "reserved", "reserved"};
    const uint8_t type = (data[0] >> 4) & 7;
    const uint8_t plan = data[0] & 0x0F;
    const char* plan_name = plan == 1 ? "ISDN/telephony" : plan == 0 ? "unknown" : plan == 9 ? "private" : "other";
    // Without the extension bit an octet of presentation and screening follows.
    const size_t first = (data[0] & 0x80) != 0 ? 1 : 2;
    const std::string digits = count > first ? bcd_digits(data + first, count - first, false) : std::string();
    return (type == 1 ? "+" : "") + digits + " (" + types[type] + ", " + plan_name + ")";
}

std::string interpret_octets(const std::string& group, const char* name, const uint8_t* data, size_t count) {
    const std::string n = name != nullptr ? name : "";
    if (n == "mobile_identity" || (n == "value" && ends_with(group, "mobile_identity")))
        return mobile_identity_text(data, count);
    if (n == "value" && ends_with(group, "bcd_number")) return bcd_number_text(data, count);
    return "";
}

}  // namespace ksvdump
