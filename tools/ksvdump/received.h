// What a byte-code decode took of the octets it was given. The engine reads
// missing bits as 0 and passes over elements its structure does not know,
// so a decoded structure alone cannot tell a received zero from a missing
// one, nor show what was skipped. Re-encoding the structure tells both: a
// re-encoding longer than the message means the message ended before its
// structure; octets of the message that the re-encoding lacks are what the
// decode passed over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ksvdump {

// An element the decode passed over, or octets after the last element.
struct passed_over {
    uint32_t offset = 0;   // octet of the message where it starts
    bool element = false;  // an element with an identifier, else trailing octets
    uint8_t iei = 0;
    uint32_t length = 0;   // of the value, for elements with a length octet
    std::vector<uint8_t> octets;  // the whole element, or the trailing octets
};

struct reception {
    uint32_t given_bits = 0;
    uint32_t needed_bits = 0;  // what the structure re-encodes to
    bool truncated() const { return needed_bits > given_bits; }
    std::vector<passed_over> skipped;
    // Set when the re-encoding differs from the message in a way that is
    // not a passed-over element (a non-canonical message): from this octet.
    int32_t differs_from = -1;
};

// Examines a decoded byte-code structure against the message it came from.
reception examine(uint16_t structure_id, const void* structure, const std::vector<uint8_t>& message);

// The same message decoded with its missing bits as ones instead of zeros:
// what differs between the two was not received. Text lines of `text` that
// differ from those of `ones_text` are marked; false when the two have
// different shapes and no line can be marked.
bool mark_not_received(std::string& text, const std::string& ones_text);
// The same for a `text` whose lines are those of `zeros_text` with more on
// them (positions): its lines are marked where zeros_text and ones_text
// differ.
bool mark_not_received(std::string& text, const std::string& zeros_text, const std::string& ones_text);
// The paths of JSON leaves that differ, "a/b/[0]/c".
std::vector<std::string> differing_paths(const nlohmann::ordered_json& zeros, const nlohmann::ordered_json& ones);

// The message extended to `bits` with one bits.
std::vector<uint8_t> extended_with_ones(const std::vector<uint8_t>& message, uint32_t bits);

// Text and JSON of the parts the decode passed over.
std::string skipped_text(const reception& r);
nlohmann::ordered_json skipped_json(const reception& r);

}  // namespace ksvdump
