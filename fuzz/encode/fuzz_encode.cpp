// ksvdump encode of the radio resource and CSN.1 families on random JSON:
// two octets name the structure id (little endian), the rest is the
// document's fields. The builders walk the descriptions over whatever the
// JSON holds; a refusal is an exception, never a crash, a read outside the
// document or a leak.
#include <cstdint>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/ksvdump/csn_encode.h"
#include "tools/ksvdump/rr_encode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint16_t id = uint16_t(data[0] | data[1] << 8);
    const nlohmann::json fields =
        nlohmann::json::parse(reinterpret_cast<const char*>(data) + 2, reinterpret_cast<const char*>(data) + size,
                              nullptr, false);
    if (fields.is_discarded() || !fields.is_object()) return 0;
    uint16_t known = 0;
    try {
        if (ksvdump::rr_buildable(std::to_string(id), &known)) (void)ksvdump::rr_encode(id, fields, 0);
        else if (ksvdump::csn_buildable(std::to_string(id), &known)) (void)ksvdump::csn_encode(id, fields, 0);
    } catch (const std::exception&) {
        // refused: what the tool reports with exit code 2
    }
    return 0;
}
