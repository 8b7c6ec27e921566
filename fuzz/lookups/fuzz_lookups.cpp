// The four look-ups on random input, each against a plain reference: a
// linear scan of the readable message-type list, a scan of a sorted random
// pair table, and the catalogue's names mapping back to their ids.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/message_types.h"

using namespace ksv::bytecode;

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

// The mobile-to-network MM and CC identifiers look the type up without
// its N(SD) bits 7 and 8.
int32_t reference_message_lookup(uint32_t message_id, const uint8_t* pdu, uint32_t bits) {
    if (bits < 16) return not_found;
    const bool send_sequence = message_id == 502 || message_id == 506 || message_id == 17245 || message_id == 17252;
    const uint8_t type = send_sequence ? uint8_t(pdu[1] & 0x3F) : pdu[1];
    for (const message_type_entry& e : message_type_entries)
        if (e.message_id == message_id && e.message_type == type) return e.structure_id;
    return not_found;
}

uint32_t take32(const uint8_t*& data, size_t& size) {
    uint32_t v = 0;
    for (int i = 0; i < 4 && size > 0; ++i, ++data, --size) v = (v << 8) | *data;
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t selector = *data++;
    --size;
    const uint32_t raw_id = take32(data, size);
    // Mostly known identifiers, so that the table itself is exercised.
    const uint32_t message_id = (selector & 1) ? raw_id : host_message_ids[raw_id % host_message_id_count];

    // The PDU in a block of exactly its size.
    const size_t pdu_octets = std::min<size_t>(size, 8);
    std::vector<uint8_t> pdu(data, data + pdu_octets);
    const uint32_t bits = uint32_t(pdu_octets * 8) - (selector >> 5 & 7);
    if (pdu_octets >= 2) {
        require(find_structure_id(message_id, pdu.data(), bits) == reference_message_lookup(message_id, pdu.data(), bits));
    } else {
        require(find_structure_id(message_id, pdu.empty() ? nullptr : pdu.data(), uint32_t(pdu_octets * 8)) == not_found);
    }

    // The rest as {key, id} pairs, sorted by key: every key present is found
    // with one of its ids, every other value is not found.
    std::vector<std::pair<uint16_t, uint16_t>> pairs;
    for (size_t i = 0; i + 4 <= size; i += 4)
        pairs.push_back({uint16_t(data[i] << 8 | data[i + 1]), uint16_t(data[i + 2] << 8 | data[i + 3])});
    std::stable_sort(pairs.begin(), pairs.end(), [](auto a, auto b) { return a.first < b.first; });
    std::vector<uint16_t> flat;
    for (auto [k, v] : pairs) {
        flat.push_back(k);
        flat.push_back(v);
    }
    const uint16_t value = uint16_t(raw_id);
    const int32_t got = find_structure_id_by_value(flat.empty() ? nullptr : flat.data(), uint32_t(pairs.size()), value);
    bool present = false, matches = false;
    for (auto [k, v] : pairs) {
        if (k != value) continue;
        present = true;
        matches = matches || got == v;
    }
    require(present ? matches : got == not_found);

    // Names: a random text is either unknown or the name of the id it gives.
    const std::string text(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
    const int32_t id = structure_id(text.c_str());
    if (id != not_found) require(std::strcmp(structure_name(uint16_t(id)), text.c_str()) == 0);
    const char* name = structure_name(uint16_t(raw_id));
    if (name != nullptr) require(structure_id(name) == int32_t(uint16_t(raw_id)));
    return 0;
}
