// Peer messages: the peer message id picks the codec family and, for the RR
// entity, the PDU's own header picks the structure. Every read of the PDU is
// bounded by its pdu_length.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "api/dispatch.h"
#include "api/family_calls.h"
#include "api/header_probe.h"
#include "api/message_tables.h"
#include "api/sms_tpdu.h"
#include "api/structure_table.h"
#include "codec/bits/field_trace.h"
#include "codec/bits/runtime_services.h"
#include "codec/bytecode/bytecode.h"
#include "ksvdll/buffers.h"

namespace ksv::api {

namespace {

using sf = structure_family;

constexpr uint32_t raw_rlcmac_id = 0xFEFEFEFE;
constexpr uint32_t bytecode_block_octets = 4096;
constexpr uint32_t radio_block_octets = 23;
constexpr uint32_t rr_discriminator = 6;
constexpr uint8_t spare_padding = 0x2B;
constexpr size_t raw_tag_offset = 12;

struct pdu_view {
    uint8_t* octets;
    uint16_t length;
};

pdu_view locate(void* buffer) {
    uint16_t length = 0;
    // peer_pdu_locate gives a read-only view; the byte-code engine may remove
    // end-of-contents octets in place, which the caller's buffer allows.
    const uint8_t* pdu = peer_pdu_locate(buffer, &length);
    return {const_cast<uint8_t*>(pdu), length};
}

int32_t refuse(uint16_t* out_id) {
    *out_id = no_structure;
    return 0;
}

int32_t deliver(uint16_t id, void* result, uint16_t* out_id, void** out) {
    if (result == nullptr) return refuse(out_id);
    *out_id = id;
    *out = result;
    return 1;
}

int32_t bytecode_path(uint32_t peer_id, const pdu_view& pdu, uint16_t* out_id, void** out) {
    bytecode::init();
    const uint32_t bits = uint32_t(pdu.length) * 8;
    const uint16_t id = uint16_t(bytecode::find_structure_id(peer_id, pdu.octets, bits));
    *out_id = id;
    if (id == no_structure) return 0;
    void* block = zeroing_alloc(bytecode_block_octets);
    if (block == nullptr) return refuse(out_id);
    if (bytecode::unpack(id, block, bytecode_block_octets, pdu.octets, bits) == bytecode::failed) {
        std::free(block);
        return refuse(out_id);
    }
    *out = block;
    return 1;
}

// Decodes one structure of the table with the given budget in octets, the
// way the peer paths make each family's results.
int32_t decode_structure(uint16_t id, const uint8_t* input, uint32_t budget, uint16_t* out_id, void** out) {
    const structure_entry* row = find_structure(id);
    if (row == nullptr) return refuse(out_id);
    void* result = nullptr;
    switch (row->family) {
        case sf::gen: result = decode_gen(*row, input, budget); break;
        // Its status record starts as 36 zero octets here.
        case sf::gen_in_csn_block: result = decode_gen_in_csn_block(*row, input, budget, false); break;
        case sf::csn:
        case sf::csn_peer_only: result = decode_csn(*row, input, budget); break;
        case sf::csn_release_only:
        case sf::composite:
        case sf::mirror:
        case sf::none: break;
    }
    return deliver(id, result, out_id, out);
}

// What an RR header leads to.
struct rr_route {
    enum kind_t : uint8_t { refused, bytecode, structure } kind;
    uint16_t structure_id;
};

constexpr rr_route route_refused{rr_route::refused, no_structure};

rr_route by_type(const rr_binding& binding, uint32_t type) {
    const uint16_t id = structure_for_type(binding.types, type);
    if (id == no_structure) return route_refused;
    return {rr_route::structure, id};
}

rr_route route_dcch(const rr_binding& binding, const pdu_view& pdu) {
    if (pdu.length < 1) return route_refused;
    if ((pdu.octets[0] & 0x0F) != rr_discriminator)
        return binding.other_discriminator_to_bytecode ? rr_route{rr_route::bytecode, no_structure} : route_refused;
    if (pdu.length < 2) return route_refused;
    return by_type(binding, rr_message_type(pdu.octets[1]));
}

rr_route route_sacch_downlink(const rr_binding& binding, const pdu_view& pdu) {
    if (pdu.length < 1) return route_refused;
    const uint32_t first_six = pdu.octets[0] >> 2;
    if ((pdu.octets[0] & 3) == 1) {
        // L2 pseudo length, then skip indicator and discriminator, then the type.
        if (pdu.length < 2 || (pdu.octets[1] & 0x0F) != rr_discriminator || pdu.length < 3) return route_refused;
        return by_type(binding, rr_message_type(pdu.octets[2]));
    }
    if (first_six == sacch_downlink_short_header) return {rr_route::structure, measurement_information_id};
    return route_refused;
}

rr_route route_sacch_uplink(const rr_binding& binding, const pdu_view& pdu) {
    if (pdu.length < 1) return route_refused;
    if (pdu.octets[0] == sacch_uplink_short_header) return {rr_route::structure, enhanced_measurement_report_id};
    if (pdu.octets[0] != rr_discriminator || pdu.length < 2) return route_refused;
    return by_type(binding, rr_message_type(pdu.octets[1]));
}

int32_t rr_path(const rr_binding& binding, uint32_t peer_id, const pdu_view& pdu, uint16_t* out_id, void** out) {
    rr_route route = route_refused;
    switch (binding.form) {
        case rr_header_form::dcch: route = route_dcch(binding, pdu); break;
        case rr_header_form::sacch_downlink: route = route_sacch_downlink(binding, pdu); break;
        case rr_header_form::sacch_uplink: route = route_sacch_uplink(binding, pdu); break;
    }
    switch (route.kind) {
        case rr_route::bytecode: return bytecode_path(peer_id, pdu, out_id, out);
        case rr_route::structure: return decode_structure(route.structure_id, pdu.octets, pdu.length, out_id, out);
        case rr_route::refused: break;
    }
    return refuse(out_id);
}

uint32_t load_u32(const uint8_t* p) {
    uint32_t v = 0;
    std::memcpy(&v, p, sizeof v);
    return v;
}

constexpr size_t unknown_size = SIZE_MAX;

// A raw downlink RLC/MAC control block marked by its text tag: one radio
// block of 23 octets at the tag span, whatever raw_length says (it only
// tells a segment of a longer message from a single block). When the
// buffer's size is known the block is read no further than the buffer goes
// and the rest counts as spare padding; a buffer of known size too small for
// the tag cannot carry one.
int32_t raw_path(void* buffer, size_t buffer_octets, uint16_t* out_id, void** out) {
    const auto* raw = static_cast<const uint8_t*>(buffer);
    const auto* tag = reinterpret_cast<const uint8_t*>(KSV_RAW_MAC_TAG);
    constexpr size_t block_offset = raw_tag_offset + KSV_RAW_MAC_TAG_SIZE;
    if (buffer_octets < block_offset) return bytecode_path(raw_rlcmac_id, locate(buffer), out_id, out);
    for (size_t i = 0; i < KSV_RAW_MAC_TAG_SIZE; ++i)
        if (raw[raw_tag_offset + i] != tag[i]) return bytecode_path(raw_rlcmac_id, locate(buffer), out_id, out);

    const uint32_t tag_span = load_u32(raw + 4);
    const uint32_t raw_length = load_u32(raw + 8);
    size_t available = radio_block_octets;
    if (buffer_octets != unknown_size) {
        const bool inside = tag_span < buffer_octets && raw_tag_offset + tag_span < buffer_octets;
        available = inside ? std::min(available, buffer_octets - raw_tag_offset - tag_span) : 0;
    }
    uint8_t block[radio_block_octets];
    std::memset(block, spare_padding, sizeof block);
    if (available != 0) std::memcpy(block, raw + raw_tag_offset + tag_span, available);
    if (field_trace* trace = active_field_trace(); trace != nullptr && available != 0)
        trace->input_copied(raw + raw_tag_offset + tag_span, available, block);

    const uint32_t payload_type = block[0] >> 6;
    const uint32_t rbsn = block[1] >> 7;
    const uint32_t fs = (block[1] >> 1) & 1;  // after RBSN and 5 bits of RTI
    const bool single_block = payload_type == 1 ||
                              (payload_type == 2 && rbsn == 0 && (fs == 1 || raw_length > radio_block_octets));
    if (!single_block) return bytecode_path(raw_rlcmac_id, locate(buffer), out_id, out);

    *out_id = no_structure;
    const uint32_t type = block[1 + header_probe(block)] >> 2;
    const uint16_t id = structure_for_type(rlcmac_downlink_types, type);
    if (id == no_structure) return 0;
    return decode_structure(id, block, radio_block_octets, out_id, out);
}

int32_t sms_path(uint32_t peer_id, const pdu_view& pdu, uint16_t* out_id, void** out) {
    const uint16_t id = sms_structure_for_peer(peer_id);
    if (id == no_structure) return refuse(out_id);
    return deliver(id, sms_unpack(id, pdu.octets, pdu.length), out_id, out);
}

bool in_range(uint32_t v, uint32_t first, uint32_t last) { return v >= first && v <= last; }

int32_t peer_unpack(uint32_t peer_message_id, void* buffer, size_t buffer_octets, uint16_t* out_id, void** out) {
    uint16_t ignored_id = 0;
    if (out_id == nullptr) out_id = &ignored_id;
    if (buffer == nullptr || out == nullptr) return refuse(out_id);
    if (peer_message_id == raw_rlcmac_id) return raw_path(buffer, buffer_octets, out_id, out);
    const pdu_view pdu = locate(buffer);
    if (in_range(peer_message_id, 3992, 4865)) {
        if (const rr_binding* binding = find_rr_binding(peer_message_id))
            return rr_path(*binding, peer_message_id, pdu, out_id, out);
        return bytecode_path(peer_message_id, pdu, out_id, out);
    }
    if (in_range(peer_message_id, 919, 928) || in_range(peer_message_id, 1780, 1828))
        return sms_path(peer_message_id, pdu, out_id, out);
    return bytecode_path(peer_message_id, pdu, out_id, out);
}

}  // namespace

int32_t msg_peer_unpack(uint32_t peer_message_id, void* buffer, uint16_t* out_id, void** out) {
    return peer_unpack(peer_message_id, buffer, unknown_size, out_id, out);
}

int32_t msg_peer_unpack_with_length(uint32_t peer_message_id, void* buffer, uint16_t* out_id, void** out,
                                    uint32_t buffer_octets) {
    if (buffer == nullptr) {
        if (out_id != nullptr) *out_id = no_structure;
        return 0;
    }
    // A length below the header's own 8 octets can never match: refused
    // before the header is read.
    if (buffer_octets < sizeof(peer_buffer)) return 0;
    const auto* header = static_cast<const peer_buffer*>(buffer);
    const uint32_t parts = uint32_t(header->pdu_length) + header->head_room + header->tail_room;
    // The parts are compared modulo 65536, so a header whose parts add up to
    // more would pass with a length that cannot hold its PDU: refuse those.
    if (buffer_octets - 8 != parts % 65536 || parts > 65535) return 0;
    return peer_unpack(peer_message_id, buffer, buffer_octets, out_id, out);
}

int32_t msg_peer_print(uint32_t, const void*, void** text_a, void** text_b) {
    if (text_a != nullptr) *text_a = nullptr;
    if (text_b != nullptr) *text_b = nullptr;
    return 0;
}

int32_t free_printed_peer_message(void** text_a, void** text_b) {
    if (text_a != nullptr) {
        std::free(*text_a);
        *text_a = nullptr;
    }
    if (text_b != nullptr) {
        std::free(*text_b);
        *text_b = nullptr;
    }
    return 1;
}

}  // namespace ksv::api
