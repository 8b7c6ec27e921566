// The families `ksvdump encode` can build a message of from its printed
// JSON. Each family registers itself from a cmd_*.cpp file (linked into the
// tool whole) with an encode_family_registrar; the byte-code family is the
// command's own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ksvdump {

struct encoded_message {
    std::vector<uint8_t> octets;
    uint32_t bits = 0;  // may end inside the last octet
};

struct encode_family {
    // The structure id when `text` (a name or an id) is one of the family's.
    bool (*structure)(const std::string& text, uint16_t* id);
    // Builds the structure from its fields (the "fields" object of a
    // decode) and encodes it; `octets` 0 asks for the family's default
    // window. JSON that does not fit is a usage_error naming its path.
    encoded_message (*encode)(uint16_t id, const nlohmann::json& fields, uint32_t octets);
};

inline std::vector<encode_family>& encode_families() {
    static std::vector<encode_family> families;
    return families;
}

struct encode_family_registrar {
    explicit encode_family_registrar(encode_family f) { encode_families().push_back(f); }
};

}  // namespace ksvdump
