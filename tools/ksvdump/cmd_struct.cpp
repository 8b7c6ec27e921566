// ksvdump struct NAME|ID HEX [--json]: decode octets as one structure.
// ksvdump peer MSG_ID HEX [--json]: decode a captured peer message.
// Both print the result field by field through its family's printer and
// release it with struct_dealloc.
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/dispatch.h"
#include "api/sms_tpdu.h"
#include "codec/bytecode/bytecode.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "ksvdll/ids.h"
#include "tools/ksvdump/command.h"
#include "tools/ksvdump/message_ids.h"
#include "tools/ksvdump/output.h"
#include "tools/ksvdump/render.h"
#include "tools/ksvdump/route.h"
#include "tools/ksvdump/structures.h"

namespace {

struct print_options {
    bool json = false;
    bool all = false;
    bool bits = false;
};

// The positions of a decode, shown always in JSON and in the text with
// --bits; kept in any case for what the structure does not hold.
std::unique_ptr<ksv::field_positions> wanted_positions(const print_options& options) {
    return std::make_unique<ksv::field_positions>(options.json || options.bits);
}

// Prints and releases a decoded result; a result without a printer is still
// released before the error goes out. For a byte-code structure `message`
// is what it was decoded from: what the message lacked, or held beyond the
// structure, is said too.
// `notes` of the decode (what was taken out of a message the library
// refused, how far it reached); a `held` decode is released by its owner.
void print_result(uint16_t id, void* structure, const print_options& options,
                  const std::vector<uint8_t>* message = nullptr, const ksv::field_positions* positions = nullptr,
                  const ksvdump::decode_notes* notes = nullptr, bool held = false) {
    const std::string name = ksvdump::structure_name(id, "structure");
    const bool shown = options.json || options.bits;
    ksvdump::rendered r = ksvdump::render(id, structure, message, options.json, options.all,
                                          shown ? positions : nullptr, notes, positions);
    std::string output;
    if (options.json) {
        nlohmann::ordered_json doc = nlohmann::ordered_json::object();
        doc["structure"] = name;
        if (const char* message = ksvdump::message_name(id)) doc["message"] = message;
        doc["id"] = id;
        for (auto& item : r.json.items()) doc[item.key()] = item.value();
        output = doc.dump(2) + "\n";
    } else {
        output = ksvdump::heading(id) + "\n" + r.text;
    }
    if (!held) ksv::api::struct_dealloc(id, structure, 1);
    if (!r.printed)
        throw std::runtime_error("decoded " + name + " (" + std::to_string(id) +
                                 "), but its family has no printer yet");
    std::fputs(output.c_str(), stdout);
    if (!r.warning.empty()) std::fprintf(stderr, "ksvdump: warning: %s\n", r.warning.c_str());
}

void decode_structure(const std::string& structure, const std::string& hex, const print_options& options) {
    const uint16_t id = ksvdump::resolve_structure(structure);
    std::vector<uint8_t> input = ksvdump::parse_hex(hex);
    if (input.size() > 0xFFFF) throw ksvdump::usage_error("at most 65535 octets");
    // Generated radio resource decoders always read a whole 23-octet block.
    const size_t given = input.size();
    if (input.size() < 23) input.resize(23, 0x2B);
    void* out = nullptr;
    const auto positions = wanted_positions(options);
    if (positions) positions->message(input.data(), given);
    int decoded;
    {
        ksv::field_trace_scope scope(positions.get());
        // The TPDU results have no struct_unpack entry: decoded as msg_peer_unpack does.
        if (ksv::api::is_sms_structure(id)) {
            out = ksv::api::sms_unpack(id, input.data(), uint32_t(given));
            decoded = out != nullptr ? 1 : 0;
        } else {
            decoded = ksv::api::struct_unpack(id, input.data(), uint32_t(given), &out);
        }
    }
    if (decoded != 1 || out == nullptr)
        throw std::runtime_error("structure " + structure + " (" + std::to_string(id) + ") did not decode");
    input.resize(given);
    print_result(id, out, options, &input, positions.get());
}

void decode_peer(const std::string& message_id_text, const std::string& hex, const print_options& options) {
    const uint32_t message_id = ksvdump::parse_number(message_id_text, "message id");
    const std::vector<uint8_t> pdu = ksvdump::parse_hex(hex);
    if (pdu.size() > 0xFFFF) throw ksvdump::usage_error("a PDU has at most 65535 octets");
    // An identifier stands for one protocol: a PDU of another would decode
    // as a message it is not.
    if (const ksvdump::peer_id_info* info = ksvdump::find_peer_id(message_id);
        info != nullptr && info->discriminator != ksvdump::no_discriminator && !pdu.empty() &&
        int(pdu[0] & 0x0F) != info->discriminator)
        throw ksvdump::usage_error("peer message " + message_id_text + " is " + info->protocol +
                                   " (protocol discriminator " + std::to_string(info->discriminator) +
                                   "), but the PDU has protocol discriminator " + std::to_string(pdu[0] & 0x0F) +
                                   " (" + ksvdump::discriminator_name(pdu[0] & 0x0F) +
                                   "); ksvdump decode chooses the identifier from the PDU");
    // The call a host makes, in the peer buffer's normal form (what decode
    // makes of a layer-3 message).
    const ksvdump::decoded d = ksvdump::decode_peer_message(message_id, pdu, options.json || options.bits);
    if (!d.ok() || d.structure == nullptr)
        throw std::runtime_error("peer message " + message_id_text + " did not decode");
    const ksvdump::decode_notes notes{d.salvage.get(), d.reached_bits};
    print_result(d.id, const_cast<void*>(d.structure), options, d.layer3.empty() ? &pdu : &d.layer3,
                 d.positions.get(), &notes, true);
}

// Each message the argument names in turn; a message that does not decode
// does not stop the others, but makes the exit code 1.
template <class F>
void for_each_input(const std::string& argument, F&& run) {
    const std::vector<std::string> lines = ksvdump::input_lines(argument);
    if (lines.empty()) throw ksvdump::usage_error("no message given");
    if (lines.size() == 1) return run(lines[0]);
    bool failed = false;
    for (const std::string& line : lines) {
        try {
            run(line);
        } catch (const ksvdump::usage_error&) {
            throw;
        } catch (const std::exception& e) {
            std::fflush(stdout);
            std::fprintf(stderr, "ksvdump: %s\n", e.what());
            failed = true;
        }
    }
    if (failed) throw ksvdump::decode_failure("some messages did not decode");
}

const ksvdump::command_registrar struct_commands([](CLI::App& app) {
    static print_options options;
    static std::string structure, hex, message_id;

    auto* st = app.add_subcommand("struct", "decode octets as one structure and print it field by field");
    st->add_option("STRUCTURE", structure, "structure name or id, e.g. mm_peer_null_struct or 4038")->required();
    st->add_option("HEX", hex, "the octets in hex, @FILE (one message per line) or - for standard input")
        ->required();
    st->add_flag("--json", options.json, "print JSON instead of text");
    st->add_flag("--all", options.all, "show absent optional elements too");
    st->add_flag("--bits", options.bits, "begin each line with where its field lies in the message, [offset+width] in bits");
    st->callback([] { for_each_input(hex, [](const std::string& h) { decode_structure(structure, h, options); }); });

    auto* peer = app.add_subcommand("peer", "decode a captured peer message (a PDU) and print it field by field");
    peer->add_option("MSG_ID", message_id, "peer message identifier, e.g. 627")->required();
    peer->add_option("HEX", hex, "the PDU in hex from its first octet, @FILE (one per line) or - for standard input")
        ->required();
    peer->add_flag("--json", options.json, "print JSON instead of text");
    peer->add_flag("--all", options.all, "show absent optional elements too");
    peer->add_flag("--bits", options.bits, "begin each line with where its field lies in the message, [offset+width] in bits");
    peer->callback([] { for_each_input(hex, [](const std::string& h) { decode_peer(message_id, h, options); }); });
});

}  // namespace
