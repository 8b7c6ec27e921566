// Local messages: the parameter blocks one layer of the stack hands another.
// 4115 carries one downlink radio block (an RR message with L2 pseudo
// length, or an RLC/MAC control block), 4512 up to four with their data
// block headers; the other ids are mirrored by structure id. When the host
// gives the block's size nothing at or past it is read.
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "api/dispatch.h"
#include "api/family_calls.h"
#include "api/header_probe.h"
#include "api/local_messages.h"
#include "api/message_tables.h"
#include "api/pending_csn_results.h"
#include "api/structure_table.h"
#include "codec/bits/field_trace.h"
#include "codec/bits/runtime_services.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "ksvdll/abi_checks.h"
#include "ksvdll/local_results.h"

namespace ksv::api {

namespace {

constexpr uint32_t radio_block_octets = 23;
constexpr uint32_t rr_discriminator = 6;
constexpr uint32_t header_field_octets = 6;
constexpr uint16_t no_control_block = 18154;
constexpr uint16_t unsupported_header = 18156;
constexpr size_t block_list_entries = 4;

constexpr type_index rr_index = index_types(local_rr_types, local_rr_added_types);
constexpr type_index rlcmac_index = index_types(local_rlcmac_types);
constexpr type_index block_list_index = index_types(local_block_list_types);
static_assert(rr_index[63] == 18046 && rr_index[1] == no_structure && rlcmac_index[5] == 18102 &&
              block_list_index[5] == 18134 && block_list_index[63] == no_structure);

int32_t refuse(uint16_t* out_id) {
    *out_id = no_structure;
    return 0;
}

// Channel kinds 0 to 4 and 32 carry RLC/MAC control blocks, every other kind
// an RR block with L2 pseudo length.
constexpr bool is_rlcmac_channel(uint8_t kind) { return kind <= 4 || kind == 32; }

// A downlink RLC/MAC control block: payload type 1, or 2 with RBSN 0 and,
// where only single blocks are taken, FS 1.
bool control_block_accepted(const uint8_t* radio, bool single_block_only) {
    const uint32_t payload_type = radio[0] >> 6;
    if (payload_type == 1) return true;
    if (payload_type != 2) return false;
    const uint32_t rbsn = radio[1] >> 7;
    const uint32_t fs = (radio[1] >> 1) & 1;  // after RBSN and 5 bits of RTI
    return rbsn == 0 && (fs == 1 || !single_block_only);
}

uint32_t control_message_type(const uint8_t* radio) { return radio[1 + header_probe(radio)] >> 2; }

// A CSN.1 message copied by value into `room`, its decoder memory recorded
// for the copy. False, with nothing left allocated, when it failed.
bool decode_csn_copy(const structure_entry& row, const uint8_t* radio, uint8_t* room) {
    if (row.size > KSV_LOCAL_MESSAGE_ROOM) return false;
    void* s = decode_csn(row, radio, radio_block_octets);
    if (s == nullptr) return false;
    std::memcpy(room, s, row.size);
    if (field_trace* trace = active_field_trace()) trace->moved(s, row.size, room);
    if (pending_record(room, s)) return true;
    csn::result_release(s);
    std::memset(room, 0, row.size);
    return false;
}

bool decode_rr_block(local_result& r, const uint8_t* radio) {
    // L2 pseudo length (6 bits, not used), 01, skip indicator 0, RR.
    if ((radio[0] & 3) != 1 || (radio[1] >> 4) != 0 || (radio[1] & 0x0F) != rr_discriminator) return false;
    const uint16_t id = rr_index[radio[2]];
    if (id == no_structure) return false;
    if (!decode_gen_in_place(*find_structure(id), r.message, radio, radio_block_octets)) return false;
    r.structure_id = id;
    return true;
}

bool decode_rlcmac_block(local_result& r, const uint8_t* radio) {
    if (!control_block_accepted(radio, true)) return false;
    const uint16_t id = rlcmac_index[control_message_type(radio)];
    if (id == no_structure) return false;
    const structure_entry& row = *find_structure(id);
    const bool ok = row.family == structure_family::gen
                        ? decode_gen_in_place(row, r.message, radio, radio_block_octets - header_probe(radio))
                        : decode_csn_copy(row, radio, r.message);
    if (ok) r.structure_id = id;
    return ok;
}

int32_t unpack_radio_block(const uint8_t* b, size_t octets, uint16_t* out_id, void** out) {
    using in = local_block_4115;
    if (octets < offsetof(in, field40) + 1) return refuse(out_id);
    auto* r = static_cast<local_result*>(zeroing_alloc(sizeof(local_result)));
    if (r == nullptr) return 0;
    r->first_octet = b[offsetof(in, first_octet)];
    r->block_length = load<uint16_t>(b + offsetof(in, block_length));
    r->field4 = b[offsetof(in, field4)];
    r->field5 = b[offsetof(in, field5)];
    r->field8 = load<uint32_t>(b + offsetof(in, field8));
    r->field12 = load<uint16_t>(b + offsetof(in, field12));
    r->channel_kind = b[offsetof(in, channel_kind)];
    r->field38 = load<uint16_t>(b + offsetof(in, field38));
    r->field40 = b[offsetof(in, field40)];
    *out_id = KSV_ID_LOCAL_RESULT;
    const uint8_t* radio = b + offsetof(in, radio_block);
    const bool ok = is_rlcmac_channel(r->channel_kind) ? decode_rlcmac_block(*r, radio) : decode_rr_block(*r, radio);
    if (!ok) {
        std::free(r);
        return refuse(out_id);
    }
    *out = r;
    return 1;
}

// One entry of a block list; true when it decoded a header or a control
// message.
bool unpack_block_list_entry(const uint8_t* e, block_list_entry& r) {
    using in = local_block_4512_entry;
    r.field0 = e[offsetof(in, field0)];
    r.coding = e[offsetof(in, coding)];
    r.field2 = e[offsetof(in, field2)];
    r.field4 = e[offsetof(in, field4)];
    r.field8 = e[offsetof(in, field8)];
    r.field16 = load<uint32_t>(e + offsetof(in, field16));
    r.field20 = load<uint32_t>(e + offsetof(in, field20));
    r.field36 = e[offsetof(in, field36)];
    r.field37 = e[offsetof(in, field37)];
    bool decoded = false;
    if (const uint32_t kind = header_kind_for_coding(r.coding); kind != KSV_HEADER_KIND_NONE) {
        static_assert(sizeof(r.data_block_header) >= 12);
        r.header_kind =
            decode_data_block_header(kind, e + offsetof(in, data_block_header), header_field_octets, r.data_block_header);
        decoded = r.header_kind == kind;
    }
    if (r.field8 != 0 || r.field2 != 0 || r.coding != 0) {
        r.structure_id = no_control_block;
        return decoded;
    }
    const auto* radio = load<const uint8_t*>(e + offsetof(in, radio_block));
    if (radio == nullptr) return decoded;
    if (!control_block_accepted(radio, false)) {
        r.structure_id = unsupported_header;
        return decoded;
    }
    r.structure_id = no_structure;
    const uint16_t id = block_list_index[control_message_type(radio)];
    if (id == no_structure || !decode_csn_copy(*find_structure(id), radio, r.message)) return decoded;
    r.structure_id = id;
    return true;
}

int32_t unpack_block_list(const uint8_t* b, size_t octets, uint16_t* out_id, void** out) {
    using in = local_block_4512;
    if (octets < sizeof(in)) return refuse(out_id);
    auto* r = static_cast<block_list_result*>(zeroing_alloc(sizeof(block_list_result)));
    if (r == nullptr) return 0;
    *out_id = KSV_ID_BLOCK_LIST_RESULT;
    r->first_octet = b[offsetof(in, first_octet)];
    r->block_length = load<uint16_t>(b + offsetof(in, block_length));
    r->field4 = load<uint32_t>(b + offsetof(in, field4));
    r->field8 = load<uint16_t>(b + offsetof(in, field8));
    std::memcpy(r->octets10, b + offsetof(in, octets10), sizeof r->octets10);
    r->field196 = b[offsetof(in, field196)];
    r->field198 = b[offsetof(in, field198)];
    r->field200 = b[offsetof(in, field200)];
    std::memcpy(r->field204, b + offsetof(in, field204), sizeof r->field204);
    // A count above the room of the result is clamped to it.
    r->entry_count = uint8_t(std::min<size_t>(b[offsetof(in, entry_count)], block_list_entries));
    uint32_t decoded = 0;
    for (size_t i = 0; i < r->entry_count; ++i)
        if (unpack_block_list_entry(b + offsetof(in, entries) + i * sizeof(local_block_4512_entry), r->entries[i]))
            ++decoded;
    if (decoded == 0) {
        // Nothing was recorded: every CSN.1 decode failed.
        std::free(r);
        return refuse(out_id);
    }
    *out = r;
    return 1;
}

struct mirror_binding {
    uint32_t local_id;
    uint16_t structure_id;
};
constexpr mirror_binding mirror_bindings[] = {
    {KSV_LOCAL_4855, KSV_ID_MIRROR_4855},
    {KSV_LOCAL_4856, KSV_ID_MIRROR_4856},
    {KSV_LOCAL_4857, KSV_ID_MIRROR_4857},
    {KSV_LOCAL_UPLINK_BLOCKS, KSV_ID_MIRROR_4499},
};

}  // namespace

int32_t local_unpack(uint32_t local_message_id, const uint8_t* block, size_t block_octets, uint16_t* out_id,
                     void** out) {
    uint16_t ignored_id = 0;
    if (out_id == nullptr) out_id = &ignored_id;
    if (block == nullptr || out == nullptr) return refuse(out_id);
    if (local_message_id == KSV_LOCAL_RADIO_BLOCK) return unpack_radio_block(block, block_octets, out_id, out);
    if (local_message_id == KSV_LOCAL_BLOCK_LIST) return unpack_block_list(block, block_octets, out_id, out);
    for (const auto& m : mirror_bindings) {
        if (m.local_id != local_message_id) continue;
        *out_id = m.structure_id;
        void* mirror = build_mirror(m.structure_id, block, block_octets);
        if (mirror == nullptr) return refuse(out_id);
        *out = mirror;
        return 1;
    }
    // Local messages never reach the byte-code engine.
    return refuse(out_id);
}

void release_composite(uint16_t structure_id, void* result) {
    if (structure_id == KSV_ID_LOCAL_RESULT) {
        auto* r = static_cast<local_result*>(result);
        // The id is read as 16 bits, as struct_dealloc takes it.
        release_nested(uint16_t(r->structure_id), r->message);
        return;
    }
    auto* r = static_cast<block_list_result*>(result);
    const size_t count = std::min<size_t>(r->entry_count, block_list_entries);
    for (size_t i = 0; i < count; ++i)
        if (r->entries[i].field8 == 0) release_nested(uint16_t(r->entries[i].structure_id), r->entries[i].message);
}

int32_t msg_local_unpack(uint32_t local_message_id, const void* block, uint16_t* out_id, void** out) {
    return local_unpack(local_message_id, static_cast<const uint8_t*>(block), unknown_block_octets, out_id, out);
}

int32_t msg_local_unpack_with_length(uint32_t local_message_id, const void* block, uint16_t* out_id, void** out,
                                     uint32_t block_octets) {
    if (block == nullptr) {
        if (out_id != nullptr) *out_id = no_structure;
        return 0;
    }
    // A length too short for the block's own length field can never match
    // it: refused before the field is read, out id left as it was.
    const auto* b = static_cast<const uint8_t*>(block);
    if (block_octets < sizeof(local_block_header)) return 0;
    if (block_octets != load<uint16_t>(b + offsetof(local_block_header, block_length))) return 0;
    return local_unpack(local_message_id, b, block_octets, out_id, out);
}

}  // namespace ksv::api
