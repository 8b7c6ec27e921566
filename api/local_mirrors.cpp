// The mirror results 18147 to 18150: local messages 4857, 4856, 4855 and
// 4499 copied into larger blocks, their data block headers decoded and, for
// 4499, the uplink RLC/MAC control messages of its radio blocks. Every read
// stays inside the block: a header decoder reads its 9 to 11 octets from the
// start of the entry's header field (the field leaves 6 before the next
// member, which the decoder then reads too), never past the block's end;
// counts above the room of the result are clamped to it, and a block whose
// known size cannot hold the entries it counts is refused.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "api/family_calls.h"
#include "api/local_messages.h"
#include "api/message_tables.h"
#include "api/structure_table.h"
#include "codec/bits/runtime_services.h"
#include "ksvdll/abi_checks.h"
#include "ksvdll/local_results.h"

namespace ksv::api {

namespace {

constexpr uint32_t radio_block_octets = 23;

// The octets a block must hold: its fixed fields, and the entries it counts.
bool holds(size_t block_octets, size_t fixed_end, size_t entries_at, size_t entry_octets, size_t count) {
    return block_octets >= fixed_end && block_octets >= entries_at + entry_octets * count;
}

// The uplink RLC/MAC control message a 4499 radio block's type selects: the
// uplink binding of the structure tables, for the radio resource structures
// that the mirror entry has room for (the others are not decoded here).
constexpr uint16_t uplink_structure(uint32_t type) {
    const uint16_t id = rlcmac_uplink_structure(type);
    if (id == no_structure) return no_structure;
    const structure_entry row = structure_row(id);
    return row.family == structure_family::gen && row.size <= sizeof(mirror_entry::message) ? id : no_structure;
}

// Types 0 to 7 are the catalogue's, at the sizes the mirror was laid out for.
constexpr bool uplink_structures_fit() {
    constexpr uint16_t ids[] = {18125, 18124, 18107, 18128, 18129, 18102, 18131, 18136};
    constexpr uint16_t sizes[] = {52, 32, 96, 28, 124, 236, 44, 64};
    for (uint32_t type = 0; type < std::size(ids); ++type) {
        if (uplink_structure(type) != ids[type]) return false;
        const structure_entry row = structure_row(ids[type]);
        if (row.size != sizes[type] || row.type.space != type_space::rlcmac_uplink || row.type.value != type)
            return false;
    }
    return true;
}
static_assert(uplink_structures_fit());

bool is_uplink_structure(uint32_t id) {
    const structure_entry* row = find_structure(id);
    return row != nullptr && row->type.space == type_space::rlcmac_uplink && uplink_structure(row->type.value) == id;
}

struct coding_span {
    uint8_t first, last;
    uint32_t kind;
};
// The octet-copy header decoder each coding selects, per mirror.
constexpr coding_span headers_4857[] = {
    {9, 12, KSV_MIRROR_HEADER_10_OCTETS},
    {13, 14, KSV_MIRROR_HEADER_9_OCTETS},
    {15, 17, KSV_MIRROR_HEADER_11_OCTETS},
};
constexpr coding_span headers_4499[] = {
    {4, 7, KSV_MIRROR_HEADER_10_OCTETS},
    {8, 9, KSV_MIRROR_HEADER_9_OCTETS},
    {10, 12, KSV_MIRROR_HEADER_11_OCTETS},
};

// The decoder reads what it needs from the field's start, up to the end of
// the block (the octets that remain of it from the field on).
template <size_t N>
void decode_mirror_header(const coding_span (&spans)[N], const uint8_t* field, size_t remaining, mirror_entry& r) {
    const auto available = uint32_t(std::min<size_t>(remaining, UINT32_MAX));
    for (const auto& s : spans)
        if (r.coding >= s.first && r.coding <= s.last) {
            r.header_kind = decode_data_block_header(s.kind, field, available, r.data_block_header);
            return;
        }
}

// A coding of 0 and payload type 01 mark an uplink control block.
void decode_uplink_message(const uint8_t* radio, mirror_entry& r) {
    if (r.coding != 0 || (radio[0] >> 6) != 1) return;
    const uint32_t type = radio[1] >> 2;
    r.structure_id = header_decode_failed;
    const uint16_t id = uplink_structure(type);
    if (id == no_structure) return;
    // Decoded in place: the entry is zero-filled, as a block of its own would
    // be, and what the decoder allocates belongs to the mirror from then on.
    if (decode_gen_in_place(*find_structure(id), r.message, radio, radio_block_octets)) {
        r.structure_id = id;
    } else {
        std::memset(r.message, 0, sizeof r.message);
    }
}

void* mirror_4857(const uint8_t* b, size_t octets) {
    using in = local_block_4857;
    using entry = local_block_4857_entry;
    if (octets < offsetof(in, entry_count) + 1) return nullptr;
    const size_t count = std::min<size_t>(b[offsetof(in, entry_count)], std::extent_v<decltype(in::entries)>);
    if (!holds(octets, offsetof(in, entry_count) + 1, offsetof(in, entries), sizeof(entry), count)) return nullptr;
    auto* r = static_cast<mirror_result_4857*>(zeroing_alloc(sizeof(mirror_result_4857)));
    if (r == nullptr) return nullptr;
    r->first_octet = b[offsetof(in, first_octet)];
    r->block_length = load<uint16_t>(b + offsetof(in, block_length));
    r->field4 = b[offsetof(in, field4)];
    r->entry_count = uint8_t(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* e = b + offsetof(in, entries) + i * sizeof(entry);
        mirror_entry& m = r->entries[i];
        m.coding = e[offsetof(entry, coding)];
        m.copied_octets[0] = e[offsetof(entry, field18)];
        m.copied_octets[1] = e[offsetof(entry, field19)];
        const size_t field = offsetof(in, entries) + i * sizeof(entry) + offsetof(entry, data_block_header);
        decode_mirror_header(headers_4857, b + field, octets - field, m);
    }
    return r;
}

void* mirror_4856(const uint8_t* b, size_t octets) {
    using in = local_block_4856;
    if (octets < offsetof(in, field4) + 1) return nullptr;
    auto* r = static_cast<mirror_result_4856*>(zeroing_alloc(sizeof(mirror_result_4856)));
    if (r == nullptr) return nullptr;
    r->first_octet = b[offsetof(in, first_octet)];
    r->block_length = load<uint16_t>(b + offsetof(in, block_length));
    r->field4 = b[offsetof(in, field4)];
    return r;
}

void* mirror_4855(const uint8_t* b, size_t octets) {
    using in = local_block_4855;
    using entry = local_block_4855_entry;
    if (octets < offsetof(in, entry_count) + 1) return nullptr;
    const size_t count = std::min<size_t>(b[offsetof(in, entry_count)], std::extent_v<decltype(in::entries)>);
    if (!holds(octets, offsetof(in, entry_count) + 1, offsetof(in, entries), sizeof(entry), count)) return nullptr;
    auto* r = static_cast<mirror_result_4855*>(zeroing_alloc(sizeof(mirror_result_4855)));
    if (r == nullptr) return nullptr;
    r->first_octet = b[offsetof(in, first_octet)];
    r->block_length = load<uint16_t>(b + offsetof(in, block_length));
    r->entry_count = uint8_t(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* e = b + offsetof(in, entries) + i * sizeof(entry);
        mirror_entry_4855& m = r->entries[i];
        m.field0 = load<uint32_t>(e + offsetof(entry, field0));
        m.field4 = e[offsetof(entry, field4)];
        m.field8 = e[offsetof(entry, field8)];
        m.field12 = e[offsetof(entry, field12)];
    }
    return r;
}

void* mirror_4499(const uint8_t* b, size_t octets) {
    using in = local_block_4499;
    using entry = local_block_4499_entry;
    if (octets < offsetof(in, entry_count) + 2) return nullptr;
    const size_t count = std::min<size_t>(load<uint16_t>(b + offsetof(in, entry_count)), std::extent_v<decltype(in::entries)>);
    if (!holds(octets, offsetof(in, entry_count) + 2, offsetof(in, entries), sizeof(entry), count)) return nullptr;
    auto* r = static_cast<mirror_result_4499*>(zeroing_alloc(sizeof(mirror_result_4499)));
    if (r == nullptr) return nullptr;
    r->first_octet = b[offsetof(in, first_octet)];
    r->block_length = load<uint16_t>(b + offsetof(in, block_length));
    r->field4 = b[offsetof(in, field4)];
    r->field5 = b[offsetof(in, field5)];
    r->field6 = b[offsetof(in, field6)];
    r->field8 = load<uint32_t>(b + offsetof(in, field8));
    r->entry_count = uint16_t(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* e = b + offsetof(in, entries) + i * sizeof(entry);
        mirror_entry& m = r->entries[i];
        m.coding = e[offsetof(entry, coding)];
        std::memcpy(m.octets76, e + offsetof(entry, octets76), sizeof m.octets76);
        m.field148 = load<uint16_t>(e + offsetof(entry, field148));
        m.field150 = e[offsetof(entry, field150)];
        m.copied_octets[0] = e[offsetof(entry, field157)];
        m.copied_octets[1] = e[offsetof(entry, field158)];
        const size_t field = offsetof(in, entries) + i * sizeof(entry) + offsetof(entry, data_block_header);
        decode_mirror_header(headers_4499, b + field, octets - field, m);
        decode_uplink_message(e + offsetof(entry, radio_block), m);
    }
    return r;
}

// Without a known size a block holds its message's whole layout.
size_t known_or(size_t block_octets, size_t layout_octets) {
    return block_octets == unknown_block_octets ? layout_octets : block_octets;
}

}  // namespace

void* build_mirror(uint16_t structure_id, const uint8_t* block, size_t block_octets) {
    if (block == nullptr) return nullptr;
    switch (structure_id) {
        case KSV_ID_MIRROR_4857: return mirror_4857(block, known_or(block_octets, sizeof(local_block_4857)));
        case KSV_ID_MIRROR_4856: return mirror_4856(block, known_or(block_octets, sizeof(local_block_4856)));
        case KSV_ID_MIRROR_4855: return mirror_4855(block, known_or(block_octets, sizeof(local_block_4855)));
        case KSV_ID_MIRROR_4499: return mirror_4499(block, known_or(block_octets, sizeof(local_block_4499)));
        default: return nullptr;
    }
}

void release_mirror(uint16_t structure_id, void* mirror) {
    if (structure_id != KSV_ID_MIRROR_4499) return;
    auto* r = static_cast<mirror_result_4499*>(mirror);
    const size_t count = std::min<size_t>(r->entry_count, std::size(r->entries));
    for (size_t i = 0; i < count; ++i)
        if (is_uplink_structure(r->entries[i].structure_id))
            release_nested(r->entries[i].structure_id, r->entries[i].message);
}

}  // namespace ksv::api
