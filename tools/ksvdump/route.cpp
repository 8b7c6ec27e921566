#include "tools/ksvdump/route.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "api/dispatch.h"
#include "api/header_probe.h"
#include "api/message_tables.h"
#include "api/sms_tpdu.h"
#include "codec/rr/rr_registry.h"
#include "codec/bytecode/bytecode.h"
#include "ksvdll/buffers.h"
#include "ksvdll/ids.h"
#include "tools/ksvdump/message_ids.h"
#include "tools/ksvdump/structures.h"

namespace ksvdump {

namespace {

constexpr size_t radio_block_octets = 23;
constexpr uint8_t spare_padding = 0x2B;
// Channel kinds of local message 4115: 0 is an RLC/MAC control block, and
// a kind outside 0 to 4 and 32 an RR block with its L2 pseudo length.
constexpr uint8_t kind_rlcmac = 0;
constexpr uint8_t kind_rr = 0x40;

// The positions a decode on this thread keeps (decode with positions), and
// where the given message lies in the buffer a call is made with.
thread_local ksv::field_positions* kept_positions = nullptr;
// How far a byte-code decode on this thread reached, and, while a salvaged
// message is decoded, where its runs came from in the message given.
thread_local reach_trace* kept_reach = nullptr;
struct salvage_placing {
    const salvaged* pieces;
    const uint8_t* original;  // stands for the message given: only its address is used
    size_t original_octets;
};
thread_local const salvage_placing* kept_salvage = nullptr;
void place_message(const uint8_t* first_octet, size_t octets) {
    if (kept_reach != nullptr) kept_reach->message(first_octet, octets);
    if (kept_positions == nullptr) return;
    if (kept_salvage == nullptr) {
        kept_positions->message(first_octet, octets);
        return;
    }
    // Fields of the salvaged message are placed in the message given.
    kept_positions->message(kept_salvage->original, kept_salvage->original_octets);
    for (const salvaged::piece& p : kept_salvage->pieces->pieces)
        kept_positions->input_copied(kept_salvage->original + p.from, p.octets, first_octet + p.to);
}

// `call` with a reach trace in scope (passing every field on to the trace
// in scope before it).
template <class Call>
decoded reaching(reach_trace& reach, const std::vector<uint8_t>& pdu, Call call) {
    struct keeping {
        explicit keeping(reach_trace* r) { kept_reach = r; }
        ~keeping() { kept_reach = nullptr; }
    } keep(&reach);
    ksv::field_trace_scope scope(&reach);
    return call(pdu);
}

// Decodes `pdu` with `call` (which places the message it hands over); when
// the library refuses a byte-code message, it is decoded again without what
// cannot be part of it (salvage_candidates), the first way that decodes
// whole. A message that decodes costs one decode, traced for its reach only
// with `reach_wanted` (a trace slows a decode by a fifth); a refused one is
// decoded once more with the trace, to find where it stopped, and once per
// way tried.
template <class Call>
decoded salvaging(int32_t structure_id, const std::vector<uint8_t>& pdu, bool reach_wanted, Call call) {
    reach_trace reach;
    decoded d = reach_wanted ? reaching(reach, pdu, call) : call(pdu);
    if (d.ok() && reach_wanted) d.reached_bits = int32_t(reach.reached_bits());
    if (d.ok() || structure_id < 0 || !is_bytecode_id(uint32_t(structure_id))) return d;
    if (!reach_wanted) reaching(reach, pdu, call);
    const std::vector<uint8_t> anchor(pdu.size());
    for (salvaged& s : salvage_candidates(uint16_t(structure_id), pdu, reach.reached_bits())) {
        const salvage_placing placing{&s, anchor.data(), pdu.size()};
        kept_salvage = &placing;
        decoded t = call(s.message);
        kept_salvage = nullptr;
        // A way that leaves the structure wanting octets is no message.
        if (!t.ok() || t.id != structure_id || examine(t.id, t.structure, s.message).truncated()) continue;
        t.layer3 = s.message;
        t.salvage = std::make_shared<const salvaged>(std::move(s));
        return t;
    }
    return d;
}

// The uplink RLC/MAC control messages by their 6-bit message type, as the
// library's structure tables bind them.
uint16_t uplink_rlcmac_structure(uint32_t type) { return ksv::api::rlcmac_uplink_structure(type); }

std::vector<uint8_t> padded_block(const std::vector<uint8_t>& octets) {
    std::vector<uint8_t> block(radio_block_octets, spare_padding);
    std::memcpy(block.data(), octets.data(), std::min(octets.size(), radio_block_octets));
    return block;
}

// `lead`: octets put in front of the message given (an L2 pseudo length).
decoded local_4115(const std::vector<uint8_t>& octets, uint8_t kind, const char* what, size_t lead = 0) {
    decoded d;
    d.entry = std::string("local 4115 (") + what + ")";
    local_block_4115 b{};
    b.block_length = sizeof b;
    b.channel_kind = kind;
    const std::vector<uint8_t> block = padded_block(octets);
    std::memcpy(b.radio_block, block.data(), radio_block_octets);
    place_message(b.radio_block + lead, std::min(octets.size(), radio_block_octets) - lead);
    uint16_t id = KSV_ID_NONE;
    void* out = nullptr;
    if (ksv::api::msg_local_unpack_with_length(KSV_LOCAL_RADIO_BLOCK, &b, &id, &out, sizeof b) != 1 || out == nullptr) {
        d.why = std::string("local message 4115 did not decode the ") + what + " block";
        return d;
    }
    d.hold(id, out);
    uint32_t inner = 0;
    std::memcpy(&inner, static_cast<const uint8_t*>(out) + 16, 4);
    d.id = uint16_t(inner);
    d.structure = static_cast<const uint8_t*>(out) + 20;
    if (inner == KSV_ID_NONE) d.why = std::string("the ") + what + " message of this block has no decoder";
    return d;
}

// msg_peer_unpack_with_length on a whole peer buffer; `why` when it fails.
decoded peer_buffer_call(uint32_t peer_id, std::vector<uint8_t>& buffer, std::string entry, std::string why) {
    decoded d;
    d.entry = std::move(entry);
    uint16_t id = KSV_ID_NONE;
    void* out = nullptr;
    if (ksv::api::msg_peer_unpack_with_length(peer_id, buffer.data(), &id, &out, uint32_t(buffer.size())) != 1 ||
        out == nullptr) {
        d.why = std::move(why);
        return d;
    }
    d.hold(id, out);
    d.id = id;
    d.structure = out;
    return d;
}

// `lead`: octets the PDU has in front of the message given (an L2 pseudo
// length put before it: 1; a length octet taken off it: -1).
decoded peer(uint32_t peer_id, const std::vector<uint8_t>& pdu, int lead = 0) {
    const auto call = [&](const std::vector<uint8_t>& octets) {
        std::vector<uint8_t> buffer(8 + octets.size(), 0);
        buffer[0] = uint8_t(octets.size());
        buffer[1] = uint8_t(octets.size() >> 8);
        std::memcpy(buffer.data() + 8, octets.data(), octets.size());
        place_message(buffer.data() + 8 + lead, size_t(int(octets.size()) - lead));
        decoded d = peer_buffer_call(peer_id, buffer, "peer " + std::to_string(peer_id),
                                     "peer message " + std::to_string(peer_id) + " did not decode");
        if (d.ok() && (is_bytecode_id(d.id) || ksv::api::is_sms_structure(d.id))) d.layer3 = octets;
        return d;
    };
    if (lead != 0) return call(pdu);
    // A TPDU cut short is placed by its reach.
    const bool tpdu = ksv::api::sms_structure_for_peer(peer_id) != KSV_ID_NONE;
    return salvaging(ksv::bytecode::find_structure_id(peer_id, pdu.data(), uint32_t(8 * pdu.size())), pdu, tpdu, call);
}

// The raw form of the peer buffer: the tag, then the block right behind it.
decoded raw_rlcmac(const std::vector<uint8_t>& octets) {
    const std::vector<uint8_t> block = padded_block(octets);
    std::vector<uint8_t> buffer(12 + KSV_RAW_MAC_TAG_SIZE + radio_block_octets, 0);
    const uint32_t span = KSV_RAW_MAC_TAG_SIZE, length = radio_block_octets;
    // The tag span sits where the normal form has its head room, so the
    // PDU length is what follows the header and the span: the buffer's size
    // is then what its header says.
    buffer[0] = uint8_t(buffer.size() - 8 - span);
    std::memcpy(buffer.data() + 4, &span, 4);
    std::memcpy(buffer.data() + 8, &length, 4);
    std::memcpy(buffer.data() + 12, KSV_RAW_MAC_TAG, KSV_RAW_MAC_TAG_SIZE);
    std::memcpy(buffer.data() + 12 + span, block.data(), radio_block_octets);
    place_message(buffer.data() + 12 + span, std::min(octets.size(), radio_block_octets));
    return peer_buffer_call(KSV_PEER_RAW_RLCMAC, buffer, "peer 0xFEFEFEFE (raw RLC/MAC)",
                            "the raw RLC/MAC path did not decode the block");
}

// A downlink control block goes to local message 4115 where its table
// names a downlink message for the type; the others (Packet Uplink
// Ack/Nack, Packet Power Control/Timing Advance, which 4115 takes as a
// Packet Resource Request, ...) to the raw RLC/MAC path, whose table has
// every downlink message.
decoded downlink_rlcmac(const std::vector<uint8_t>& octets) {
    const std::vector<uint8_t> block = padded_block(octets);
    const uint32_t type = block[1 + ksv::api::header_probe(block.data())] >> 2;
    const uint16_t local = ksv::api::structure_for_type(ksv::api::local_rlcmac_types, type);
    if (local != ksv::api::no_structure && ksv::rr::find_codec(local) == nullptr)
        return local_4115(octets, kind_rlcmac, "RLC/MAC");
    return raw_rlcmac(octets);
}

decoded by_structure_once(uint16_t id, const std::vector<uint8_t>& octets) {
    decoded d;
    d.entry = "struct " + std::to_string(id);
    std::vector<uint8_t> input = octets;
    const size_t given = input.size();
    if (!is_bytecode_id(id)) input = padded_block(input);
    void* out = nullptr;
    place_message(input.data(), given);
    if (ksv::api::struct_unpack(id, input.data(), uint32_t(given), &out) != 1 || out == nullptr) {
        d.why = std::string(structure_name(id, "structure")) + " did not decode";
        return d;
    }
    d.hold(id, out);
    d.id = id;
    d.structure = out;
    if (is_bytecode_id(id)) d.layer3 = octets;
    return d;
}

decoded by_structure(uint16_t id, const std::vector<uint8_t>& octets) {
    if (!is_bytecode_id(id)) return by_structure_once(id, octets);
    return salvaging(id, octets, false, [id](const std::vector<uint8_t>& m) { return by_structure_once(id, m); });
}

// Supplementary services have no peer message identifier: their structures
// are reached by name, by message type and direction.
decoded supplementary_service(const std::vector<uint8_t>& pdu, bool uplink) {
    const char* name = nullptr;
    switch (pdu[1] & 0x3F) {
        case 0x3B: name = uplink ? "ciss_peer_register_ms_nw_struct" : "ciss_peer_register_nw_ms_struct"; break;
        case 0x3A: name = "ciss_peer_facility_struct"; break;
        case 0x2A: name = "ciss_peer_release_complete_struct"; break;
    }
    const int32_t id = name != nullptr ? ksv::bytecode::structure_id(name) : -1;
    if (id < 0) {
        decoded d;
        d.why = "supplementary services message type " + std::to_string(pdu[1] & 0x3F) + " has no structure";
        return d;
    }
    return by_structure(uint16_t(id), pdu);
}

decoded layer3(const std::vector<uint8_t>& pdu, bool uplink, bool sacch) {
    if (pdu.size() < 2) {
        decoded d;
        d.why = "a layer-3 message has at least two octets";
        return d;
    }
    const uint32_t discriminator = pdu[0] & 0x0F;
    if (discriminator == 11) return supplementary_service(pdu, uplink);
    const uint32_t id = peer_id_for(pdu.data(), pdu.size(), uplink, sacch);
    if (id == 0) {
        decoded d;
        d.why = "protocol discriminator " + std::to_string(discriminator) + " (" +
                discriminator_name(discriminator) + ") has no decoder";
        return d;
    }
    return peer(id, pdu);
}

bool in_table(std::span<const ksv::api::type_binding> table, uint32_t type) {
    return ksv::api::structure_for_type(table, type) != ksv::api::no_structure;
}

// RR message types (the 6 bits a dedicated channel's tables use) that the
// mobile sends, and those the network sends on a dedicated channel or the
// SACCH; BCCH and CCCH types (8 bits) are the network's too.
bool rr_uplink_type(uint32_t type) {
    const uint32_t t = type & 0x3F;
    return in_table(ksv::api::dcch_uplink_4598_types, t) || in_table(ksv::api::dcch_uplink_4600_types, t) ||
           in_table(ksv::api::dcch_uplink_4602_types, t) || in_table(ksv::api::dcch_uplink_4603_types, t) ||
           in_table(ksv::api::sacch_uplink_types, t);
}
bool rr_downlink_type(uint32_t type) {
    return in_table(ksv::api::dcch_downlink_types, type & 0x3F) || in_table(ksv::api::sacch_downlink_types, type) ||
           in_table(ksv::api::local_rr_types, type);
}

// An RR message without the L2 header of its channel: the header its
// channel would have given it, chosen by its message type and direction.
decoded bare_rr(const std::vector<uint8_t>& o, bool uplink) {
    const uint32_t type = o[1];
    if (uplink) {
        if (in_table(ksv::api::sacch_uplink_types, type & 0x3F)) return peer(KSV_PEER_RR_SACCH_UL, o);
        return layer3(o, true, false);
    }
    if (in_table(ksv::api::dcch_downlink_types, type & 0x3F)) return layer3(o, false, false);
    std::vector<uint8_t> with_length(o.size() + 1);
    // The SACCH and BCCH/CCCH messages come behind an L2 pseudo length,
    // which the decoders read past; it is given as the octets the message has.
    with_length[0] = uint8_t(std::min<size_t>(o.size(), 22) << 2 | 1);
    std::copy(o.begin(), o.end(), with_length.begin() + 1);
    if (in_table(ksv::api::sacch_downlink_types, type)) return peer(KSV_PEER_RR_SACCH_DL, with_length, 1);
    if (in_table(ksv::api::local_rr_types, type) && with_length.size() <= radio_block_octets)
        return local_4115(with_length, kind_rr, "RR", 1);
    return layer3(o, false, false);
}

}  // namespace

bool layer3_direction(const std::vector<uint8_t>& pdu, bool uplink) {
    if (pdu.size() < 2) return uplink;
    const uint32_t discriminator = pdu[0] & 0x0F;
    // The mobile's MM, CC and SS messages carry the send sequence number
    // N(SD) in bits 7 and 8 of the type, which the network sends as 0.
    if ((discriminator == 3 || discriminator == 5 || discriminator == 11) && (pdu[1] & 0xC0) != 0) return true;
    bool up = false, down = false;
    if (discriminator == 6) {
        up = rr_uplink_type(pdu[1]);
        down = rr_downlink_type(pdu[1]);
    } else {
        const uint32_t up_id = peer_id_for(pdu.data(), pdu.size(), true, false);
        const uint32_t down_id = peer_id_for(pdu.data(), pdu.size(), false, false);
        if (up_id == 0 || up_id == down_id) return uplink;
        const uint32_t bits = uint32_t(pdu.size() * 8);
        up = ksv::bytecode::find_structure_id(up_id, pdu.data(), bits) >= 0;
        down = ksv::bytecode::find_structure_id(down_id, pdu.data(), bits) >= 0;
    }
    return up == down ? uplink : up;
}

const char* form_name(message_form form) {
    switch (form) {
        case message_form::rr_block: return "CCCH/BCCH block";
        case message_form::rlcmac_block: return "RLC/MAC control block";
        case message_form::layer3: return "layer-3 message";
        case message_form::sacch_layer3: return "SACCH message";
        case message_form::short_header: return "short header message";
        case message_form::bare_layer3: return "layer-3 message";
    }
    return "message";
}

decoded& decoded::operator=(decoded&& o) noexcept {
    if (this != &o) {
        release();
        entry = std::move(o.entry);
        why = std::move(o.why);
        id = o.id;
        structure = o.structure;
        layer3 = std::move(o.layer3);
        positions = std::move(o.positions);
        salvage = std::move(o.salvage);
        reached_bits = o.reached_bits;
        result_id_ = o.result_id_;
        result_ = o.result_;
        o.result_ = nullptr;
        o.structure = nullptr;
    }
    return *this;
}

void decoded::hold(uint16_t result_id, void* result) {
    release();
    result_id_ = result_id;
    result_ = result;
}

void decoded::release() {
    if (result_ != nullptr) ksv::api::struct_dealloc(result_id_, result_, 1);
    result_ = nullptr;
    structure = nullptr;
}

namespace {
decoded decode_as_host(const message& m);

template <class Call>
decoded with_positions(bool positions, Call call) {
    // Kept without positions too: what the structure does not hold.
    auto kept = std::make_unique<ksv::field_positions>(positions);
    decoded d;
    {
        struct keeping {
            explicit keeping(ksv::field_positions* p) { kept_positions = p; }
            ~keeping() { kept_positions = nullptr; }
        } keep(kept.get());
        ksv::field_trace_scope scope(kept.get());
        d = call();
    }
    if (d.ok()) (positions ? d.positions : d.not_held) = std::move(kept);
    return d;
}
}  // namespace

decoded decode(const message& m, bool positions) {
    return with_positions(positions, [&] { return decode_as_host(m); });
}

decoded decode_peer_message(uint32_t peer_id, const std::vector<uint8_t>& pdu, bool positions) {
    return with_positions(positions, [&] { return peer(peer_id, pdu); });
}

namespace {
decoded decode_as_host(const message& m) {
    switch (m.form) {
        case message_form::rr_block: return local_4115(m.octets, kind_rr, "RR");
        case message_form::rlcmac_block: {
            if (!m.uplink) return downlink_rlcmac(m.octets);
            const uint16_t id = m.octets.size() >= 2 ? uplink_rlcmac_structure(m.octets[1] >> 2) : 65535;
            if (id == 65535) {
                decoded d;
                d.why = m.octets.size() >= 2
                            ? "uplink RLC/MAC message type " + std::to_string(m.octets[1] >> 2) + " has no decoder"
                            : "an RLC/MAC block has at least two octets";
                return d;
            }
            return by_structure(id, m.octets);
        }
        case message_form::layer3: return layer3(m.octets, m.uplink, false);
        case message_form::sacch_layer3: {
            // Downlink RR messages on the SACCH come with their L2 pseudo
            // length; others are layer-3 messages as on any dedicated channel.
            const std::vector<uint8_t>& o = m.octets;
            if (o.size() >= 2 && (o[0] & 3) == 1 && (o[1] & 0x0F) == 6) {
                if (!m.uplink) return peer(KSV_PEER_RR_SACCH_DL, o);
                // An uplink message behind a length octet.
                return peer(KSV_PEER_RR_SACCH_UL, std::vector<uint8_t>(o.begin() + 1, o.end()), -1);
            }
            if (o.size() >= 2 && (o[0] & 0x0F) == 6) {
                if (m.uplink) return peer(KSV_PEER_RR_SACCH_UL, o);
                std::vector<uint8_t> with_length(o.size() + 1);
                with_length[0] = uint8_t(o.size() << 2 | 1);
                std::copy(o.begin(), o.end(), with_length.begin() + 1);
                return peer(KSV_PEER_RR_SACCH_DL, with_length, 1);
            }
            return layer3(o, m.uplink, true);
        }
        case message_form::short_header:
            return peer(m.uplink ? KSV_PEER_RR_SACCH_UL : KSV_PEER_RR_SACCH_DL, m.octets);
        case message_form::bare_layer3:
            if (m.octets.size() >= 2 && (m.octets[0] & 0x0F) == 6) return bare_rr(m.octets, m.uplink);
            return layer3(m.octets, m.uplink, false);
    }
    return {};
}
}  // namespace

message_form guess_form(const std::vector<uint8_t>& o) {
    if (o.size() == radio_block_octets && (o[0] & 3) == 1 && (o[0] >> 2) <= 22 && o[1] == 0x06)
        return message_form::rr_block;
    if (o.size() == radio_block_octets && (o[0] >> 6) == 1) return message_form::rlcmac_block;
    return message_form::layer3;
}

}  // namespace ksvdump
