// ksvdump struct NAME|ID HEX [--json]: decode octets as one structure.
// ksvdump peer MSG_ID HEX [--json]: decode a captured peer message.
// Both print the result field by field through its family's printer and
// release it with struct_dealloc.
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/dispatch.h"
#include "codec/bytecode/bytecode.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "ksvdll/ids.h"
#include "tools/ksvdump/command.h"
#include "tools/ksvdump/output.h"
#include "tools/ksvdump/received.h"

namespace {

constexpr uint16_t first_table_id = 18045;
constexpr uint16_t last_table_id = 18150;

bool is_bytecode_id(uint32_t id) { return id < 18044 || id > 28044; }

const char* family_name(uint16_t id, const char* fallback) {
    if (is_bytecode_id(id)) {
        const char* name = ksv::bytecode::structure_name(id);
        return name != nullptr ? name : fallback;
    }
    if (const auto* c = ksv::rr::find_codec(id)) return c->name;
    if (const auto* c = ksv::csn::find_codec(id)) return c->name;
    return fallback;
}

uint16_t resolve_structure(const std::string& text) {
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
        const uint32_t id = ksvdump::parse_number(text, "structure id");
        if (id > 0xFFFF) throw ksvdump::usage_error("structure id " + text + " is above 65535");
        return uint16_t(id);
    }
    const int32_t id = ksv::bytecode::structure_id(text.c_str());
    if (id >= 0) return uint16_t(id);
    for (uint32_t i = first_table_id; i <= last_table_id; ++i) {
        const char* name = family_name(uint16_t(i), nullptr);
        if (name != nullptr && text == name) return uint16_t(i);
    }
    throw ksvdump::usage_error("unknown structure '" + text + "'");
}

// True when the family of `id` has a printer and it ran.
bool print_with_family(uint16_t id, const void* structure, ksv::field_sink& sink) {
    if (is_bytecode_id(id)) return ksv::bytecode::print(id, structure, sink);
    if (const auto* c = ksv::rr::find_codec(id); c != nullptr && c->print != nullptr) {
        c->print(structure, sink);
        return true;
    }
    if (const auto* c = ksv::csn::find_codec(id); c != nullptr && c->print != nullptr) {
        c->print(structure, sink);
        return true;
    }
    return false;
}

struct print_options {
    bool json = false;
};

// The byte-code structure decoded again from the message with its missing
// bits as ones; null when that decode fails.
std::vector<uint32_t> decode_with_ones(uint16_t id, const std::vector<uint8_t>& message, uint32_t bits) {
    std::vector<uint8_t> ones = ksvdump::extended_with_ones(message, bits);
    std::vector<uint32_t> block(4096 / 4, 0);
    if (ksv::bytecode::unpack(id, block.data(), 4096, ones.data(), uint32_t(8 * ones.size())) < 0) return {};
    return block;
}

// Prints and releases a decoded result; a result without a printer is still
// released before the error goes out. For a byte-code structure `message`
// is what it was decoded from: what the message lacked, or held beyond the
// structure, is said too.
void print_result(uint16_t id, void* structure, const print_options& options,
                  const std::vector<uint8_t>* message = nullptr) {
    const std::string name = family_name(id, "structure");
    bool printed = false;
    std::string output;
    ksvdump::reception received;
    std::vector<uint32_t> ones;
    if (message != nullptr && is_bytecode_id(id)) {
        received = ksvdump::examine(id, structure, *message);
        if (received.truncated()) ones = decode_with_ones(id, *message, received.needed_bits);
    }
    if (options.json) {
        ksvdump::json_sink sink;
        printed = print_with_family(id, structure, sink);
        nlohmann::ordered_json doc = nlohmann::ordered_json::object();
        doc["structure"] = name;
        doc["id"] = id;
        doc["fields"] = sink.document();
        if (received.truncated()) {
            nlohmann::ordered_json t = nlohmann::ordered_json::object();
            t["message_bits"] = received.given_bits;
            t["structure_bits"] = received.needed_bits;
            if (!ones.empty()) {
                ksvdump::json_sink other;
                print_with_family(id, ones.data(), other);
                t["not_received"] = ksvdump::differing_paths(sink.document(), other.document());
            }
            doc["truncated"] = t;
        }
        if (!received.skipped.empty()) doc["not_decoded"] = ksvdump::skipped_json(received);
        if (received.differs_from >= 0) doc["re_encoding_differs_from_octet"] = received.differs_from;
        output = doc.dump(2) + "\n";
    } else {
        ksvdump::text_sink sink;
        printed = print_with_family(id, structure, sink);
        std::string fields = sink.text();
        if (!ones.empty()) {
            ksvdump::text_sink other;
            print_with_family(id, ones.data(), other);
            ksvdump::mark_not_received(fields, other.text());
        }
        output = name + " (" + std::to_string(id) + ")\n" + fields + ksvdump::skipped_text(received);
    }
    ksv::api::struct_dealloc(id, structure, 1);
    if (!printed)
        throw std::runtime_error("decoded " + name + " (" + std::to_string(id) +
                                 "), but its family has no printer yet");
    std::fputs(output.c_str(), stdout);
    if (received.truncated())
        std::fprintf(stderr,
                     "ksvdump: warning: the message ends at bit %u, before its structure does (it needs %u bits); "
                     "what was not received is marked\n",
                     received.given_bits, received.needed_bits);
}

void decode_structure(const std::string& structure, const std::string& hex, const print_options& options) {
    const uint16_t id = resolve_structure(structure);
    std::vector<uint8_t> input = ksvdump::parse_hex(hex);
    if (input.size() > 0xFFFF) throw ksvdump::usage_error("at most 65535 octets");
    // Generated radio resource decoders always read a whole 23-octet block.
    const size_t given = input.size();
    if (input.size() < 23) input.resize(23, 0x2B);
    void* out = nullptr;
    if (ksv::api::struct_unpack(id, input.data(), uint32_t(given), &out) != 1 || out == nullptr)
        throw std::runtime_error("structure " + structure + " (" + std::to_string(id) + ") did not decode");
    input.resize(given);
    print_result(id, out, options, &input);
}

void decode_peer(const std::string& message_id_text, const std::string& hex, const print_options& options) {
    const uint32_t message_id = ksvdump::parse_number(message_id_text, "message id");
    const std::vector<uint8_t> pdu = ksvdump::parse_hex(hex);
    if (pdu.size() > 0xFFFF) throw ksvdump::usage_error("a PDU has at most 65535 octets");
    // Normal form: pdu_length, reserved, no head room, no tail room.
    std::vector<uint8_t> buffer(8 + pdu.size(), 0);
    buffer[0] = uint8_t(pdu.size());
    buffer[1] = uint8_t(pdu.size() >> 8);
    std::memcpy(buffer.data() + 8, pdu.data(), pdu.size());
    uint16_t out_id = KSV_ID_NONE;
    void* out = nullptr;
    if (ksv::api::msg_peer_unpack(message_id, buffer.data(), &out_id, &out) != 1 || out == nullptr)
        throw std::runtime_error("peer message " + message_id_text + " did not decode");
    print_result(out_id, out, options, &pdu);
}

const ksvdump::command_registrar struct_commands([](CLI::App& app) {
    static print_options options;
    static std::string structure, hex, message_id;

    auto* st = app.add_subcommand("struct", "decode octets as one structure and print it field by field");
    st->add_option("STRUCTURE", structure, "structure name or id, e.g. mm_peer_null_struct or 4038")->required();
    st->add_option("HEX", hex, "the octets in hex")->required();
    st->add_flag("--json", options.json, "print JSON instead of text");
    st->callback([] { decode_structure(structure, hex, options); });

    auto* peer = app.add_subcommand("peer", "decode a captured peer message (a PDU) and print it field by field");
    peer->add_option("MSG_ID", message_id, "peer message identifier, e.g. 627")->required();
    peer->add_option("HEX", hex, "the PDU in hex, from its first octet")->required();
    peer->add_flag("--json", options.json, "print JSON instead of text");
    peer->callback([] { decode_peer(message_id, hex, options); });
});

}  // namespace
