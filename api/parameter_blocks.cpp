// struct_pack of the composite results: 18145 back into a 56-octet block
// with its message encoded into one radio block, 18146 back into a 220-octet
// block list with the decoded data block headers written back. The output
// is written only on success and never past a capacity the host gives.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "api/dispatch.h"
#include "api/family_calls.h"
#include "api/local_messages.h"
#include "api/message_tables.h"
#include "ksvdll/abi_checks.h"
#include "ksvdll/local_results.h"

namespace ksv::api {

namespace {

constexpr uint32_t radio_block_octets = 23;
constexpr uint8_t spare_padding = 0x2B;
constexpr uint32_t local_result_bits = 8 * sizeof(local_result_parameter_block);
constexpr uint32_t block_list_bits = 8 * sizeof(block_list_parameter_block);
constexpr size_t block_list_entries = 4;

static_assert(local_result_bits == 448 && block_list_bits == 1760);

bool fits(uint32_t capacity, size_t octets) { return capacity == 0 || capacity >= octets; }

// A message of 4115 is written back when it travels downlink: every
// structure 4115 decodes but the uplink Packet Resource Request.
constexpr bool packable_nested(uint32_t id) {
    if (id == KSV_ID_PACKET_RESOURCE_REQUEST) return false;
    for (const auto& b : local_rr_types)
        if (b.structure_id == id) return true;
    for (const auto& b : local_rr_added_types)
        if (b.structure_id == id) return true;
    for (const auto& b : local_rlcmac_types)
        if (b.structure_id == id) return true;
    return false;
}

constexpr bool packable_list_is_the_known_one() {
    constexpr uint16_t expected[] = {18046, 18047, 18048, 18063, 18064, 18065, 18100, 18101, 18103, 18104, 18106,
                                     18123, 18126, 18127, 18130, 18133, 18135};
    uint32_t n = 0;
    for (uint32_t id = first_table_id; id <= last_table_id; ++id) {
        const bool listed = (id >= 18067 && id <= 18086) || (id >= 18109 && id <= 18120) ||
                            std::find(std::begin(expected), std::end(expected), id) != std::end(expected);
        if (listed != packable_nested(id)) return false;
        n += listed;
    }
    return n == 49;
}
static_assert(packable_list_is_the_known_one() && packable_nested(18200));

int32_t pack_local_result(const local_result& r, uint8_t* output, uint32_t capacity, uint32_t* bit_count) {
    // The count stays at the block's size whatever the nested encoder says.
    *bit_count = local_result_bits;
    if (!fits(capacity, sizeof(local_result_parameter_block)) || !packable_nested(r.structure_id)) return 0;
    local_result_parameter_block p{};
    p.first_octet = r.first_octet;
    p.block_length = r.block_length;
    p.field4 = r.field4;
    p.field5 = r.field5;
    p.field8 = r.field8;
    p.field12 = r.field12;
    p.channel_kind = r.channel_kind;
    p.field38 = r.field38;
    std::memset(p.radio_block, spare_padding, sizeof p.radio_block);
    uint32_t nested_bits = 0;
    if (struct_pack(r.structure_id, r.message, p.radio_block, radio_block_octets, &nested_bits) != 1) return 0;
    std::memcpy(output, &p, sizeof p);
    return 1;
}

int32_t pack_block_list(const block_list_result& r, uint8_t* output, uint32_t capacity, uint32_t* bit_count) {
    *bit_count = 0;
    if (!fits(capacity, sizeof(block_list_parameter_block))) return 0;
    block_list_parameter_block p{};
    local_block_4512& b = p.block;
    b.first_octet = r.first_octet;
    b.block_length = r.block_length;
    b.field4 = r.field4;
    b.field8 = r.field8;
    std::memcpy(b.octets10, r.octets10, sizeof b.octets10);
    b.field196 = r.field196;
    b.field198 = uint8_t(r.field198);
    b.field200 = r.field200;
    std::memcpy(b.field204, r.field204, sizeof b.field204);
    uint32_t headers = 0;
    const size_t count = std::min<size_t>(r.entry_count, block_list_entries);
    b.entry_count = uint8_t(count);
    for (size_t i = 0; i < count; ++i) {
        const block_list_entry& e = r.entries[i];
        local_block_4512_entry& o = b.entries[i];
        o.field0 = e.field0;
        o.coding = e.coding;
        o.field2 = e.field2;
        o.field4 = e.field4;  // written as 32 bits: the three octets after it stay 0
        o.field8 = e.field8;
        o.field16 = e.field16;
        o.field20 = e.field20;
        o.field36 = e.field36;
        o.field37 = e.field37;
        const uint32_t kind = header_kind_for_coding(e.coding);
        if (e.field8 != 1 || kind == KSV_HEADER_KIND_NONE) continue;
        // The header goes back octet by octet into the header field and the
        // unused octets after it, up to the next field.
        auto* field = reinterpret_cast<uint8_t*>(&o) + offsetof(local_block_4512_entry, data_block_header);
        constexpr uint32_t room = offsetof(local_block_4512_entry, field36) - offsetof(local_block_4512_entry, data_block_header);
        if (encode_data_block_header(kind, e.data_block_header, field, room) != 0) ++headers;
    }
    if (headers == 0) return 0;
    std::memcpy(output, &p, sizeof p);
    *bit_count = block_list_bits;
    return 1;
}

}  // namespace

int32_t pack_parameter_block(uint16_t structure_id, const void* result, uint8_t* output, uint32_t capacity,
                             uint32_t* bit_count) {
    if (structure_id == KSV_ID_LOCAL_RESULT)
        return pack_local_result(*static_cast<const local_result*>(result), output, capacity, bit_count);
    return pack_block_list(*static_cast<const block_list_result*>(result), output, capacity, bit_count);
}

}  // namespace ksv::api
