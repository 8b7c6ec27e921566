// Look-ups from a host message identifier and a PDU to the structure that
// decodes it, and the generic look-up over a caller's sorted pair table.
#include <array>
#include <string_view>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/message_types.h"

namespace ksv::bytecode {

namespace {

using pair_table = std::array<uint16_t, 2 * message_type_count>;

// Sorts the readable list into the stored {key, structure_id} form.
constexpr pair_table make_pair_table() {
    pair_table t{};
    for (size_t i = 0; i < message_type_count; ++i) {
        const message_type_entry& e = message_type_entries[i];
        const uint16_t key = message_type_key(e.message_id, e.message_type);
        size_t j = i;
        for (; j > 0 && t[2 * (j - 1)] > key; --j) {
            t[2 * j] = t[2 * (j - 1)];
            t[2 * j + 1] = t[2 * (j - 1) + 1];
        }
        t[2 * j] = key;
        t[2 * j + 1] = e.structure_id;
    }
    return t;
}

constexpr pair_table sorted_pairs = make_pair_table();

// Two entries with one key would make the search pick one of them at random.
constexpr bool keys_strictly_increasing() {
    for (size_t i = 1; i < message_type_count; ++i)
        if (sorted_pairs[2 * (i - 1)] >= sorted_pairs[2 * i]) return false;
    return true;
}
static_assert(keys_strictly_increasing(), "two message-type entries share a key");

constexpr bool host_ids_sorted_with_distinct_low_octets() {
    for (size_t i = 1; i < host_message_id_count; ++i)
        if (host_message_ids[i - 1] >= host_message_ids[i]) return false;
    for (size_t i = 0; i < host_message_id_count; ++i)
        for (size_t j = i + 1; j < host_message_id_count; ++j)
            if (host_message_ids[i] % 256 == host_message_ids[j] % 256) return false;
    return true;
}
static_assert(host_ids_sorted_with_distinct_low_octets());

constexpr bool is_host_message_id(uint32_t id) {
    for (uint16_t h : host_message_ids)
        if (h == id) return true;
    return false;
}

constexpr bool entries_use_host_ids_in_program_range() {
    for (const message_type_entry& e : message_type_entries)
        if (!is_host_message_id(e.message_id) || e.structure_id >= 8000) return false;
    return true;
}
static_assert(entries_use_host_ids_in_program_range());

// An entry with bit 7 or 8 set under an identifier that masks them could
// never be found.
constexpr bool send_sequence_entries_fit_the_mask() {
    for (const message_type_entry& e : message_type_entries)
        if (message_type_for_lookup(e.message_id, e.message_type) != e.message_type) return false;
    for (uint16_t h : send_sequence_host_ids)
        if (!is_host_message_id(h)) return false;
    return true;
}
static_assert(send_sequence_entries_fit_the_mask());

// Binary search with inclusive bounds, middle rounded down, so that a
// caller's table with repeated keys gives the entry it always gave.
int32_t search_pairs(const uint16_t* pairs, uint32_t pair_count, uint16_t value) {
    int64_t low = 0;
    int64_t high = int64_t(pair_count) - 1;
    while (low <= high) {
        const int64_t middle = (low + high) / 2;
        const int32_t diff = int32_t(value) - int32_t(pairs[2 * middle]);
        if (diff == 0) return pairs[2 * middle + 1];
        if (diff < 0) high = middle - 1;
        else low = middle + 1;
    }
    return not_found;
}

// The host's look-up runs before every peer decode: one row of structure
// ids per host message identifier, indexed by the message type octet, and
// the row of an identifier found by its low octet (distinct, checked above).
constexpr uint8_t no_row = 0xFF;
constexpr uint16_t no_structure_id = 0xFFFF;

struct direct_table {
    std::array<uint8_t, 256> row_of_low_octet{};
    std::array<uint16_t, host_message_id_count * 256> structures{};
    // Per row, the bits of the octet that are the type (the send sequence
    // number's two taken off where the identifier carries one).
    std::array<uint8_t, host_message_id_count> type_mask{};
};

constexpr direct_table make_direct_table() {
    direct_table t{};
    for (uint8_t& r : t.row_of_low_octet) r = no_row;
    for (uint16_t& id : t.structures) id = no_structure_id;
    for (size_t i = 0; i < host_message_id_count; ++i) {
        t.row_of_low_octet[host_message_ids[i] % 256] = uint8_t(i);
        t.type_mask[i] = message_type_for_lookup(host_message_ids[i], 0xFF);
    }
    for (const message_type_entry& e : message_type_entries)
        t.structures[t.row_of_low_octet[e.message_id % 256] * 256u + e.message_type] = e.structure_id;
    return t;
}

constexpr direct_table direct = make_direct_table();

// The sorted pairs that find_structure_id_by_value callers are handed say
// the same as the rows.
constexpr bool rows_agree_with_pairs() {
    size_t found = 0;
    for (size_t r = 0; r < host_message_id_count; ++r)
        for (uint32_t type = 0; type < 256; ++type) {
            const uint16_t id = direct.structures[r * 256 + type];
            if (id == no_structure_id) continue;
            ++found;
            const uint16_t key = message_type_key(host_message_ids[r], uint8_t(type));
            bool listed = false;
            for (size_t i = 0; i < message_type_count; ++i)
                if (sorted_pairs[2 * i] == key) listed = sorted_pairs[2 * i + 1] == id;
            if (!listed) return false;
        }
    return found == message_type_count;
}
static_assert(rows_agree_with_pairs());

}  // namespace

const uint16_t* message_type_pairs() { return sorted_pairs.data(); }

const char* message_name(uint16_t structure_id) {
    for (const message_type_entry& e : message_type_entries)
        if (e.structure_id == structure_id) return e.message_name;
    const char* structure = ksv::bytecode::structure_name(structure_id);
    if (structure == nullptr) return nullptr;
    for (const structure_message_name& n : other_message_names)
        if (std::string_view(n.structure_name) == structure) return n.message_name;
    return nullptr;
}

int32_t find_structure_id_by_value(const uint16_t* pairs, uint32_t pair_count, uint16_t value) {
    // A null table is refused rather than read.
    if (pairs == nullptr) return not_found;
    return search_pairs(pairs, pair_count, value);
}

int32_t find_structure_id(uint32_t message_id, const uint8_t* pdu, uint32_t pdu_bits) {
    const uint8_t row = direct.row_of_low_octet[message_id % 256];
    if (row == no_row || host_message_ids[row] != message_id) return not_found;
    // The message type is the second octet; the first (protocol
    // discriminator and transaction or skip indicator) is not examined.
    if (pdu_bits < 16 || pdu == nullptr) return not_found;
    const uint8_t type = pdu[1] & direct.type_mask[row];
    const uint16_t id = direct.structures[row * 256u + type];
    return id == no_structure_id ? not_found : id;
}

}  // namespace ksv::bytecode
