// ksvdump names [--all]: the structure catalogue, by id; with --all also
// the radio resource and CSN.1 structures of the structure tables.
// ksvdump lookup MSG_ID HEX: the structure a captured PDU maps to.
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "api/structure_table.h"
#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/message_types.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "tools/ksvdump/command.h"
#include "tools/ksvdump/output.h"

namespace {

void list_names(bool all) {
    const uint32_t n = ksv::bytecode::catalogue_size();
    if (n == 0) throw std::runtime_error("the structure catalogue is empty in this build");
    std::vector<const ksv::bytecode::catalogue_entry*> by_id;
    for (uint32_t i = 0; i < n; ++i) by_id.push_back(&ksv::bytecode::catalogue_entries()[i]);
    std::sort(by_id.begin(), by_id.end(), [](auto a, auto b) { return a->structure_id < b->structure_id; });
    for (const auto* e : by_id) std::printf("%5u %s\n", unsigned(e->structure_id), e->name);
    if (!all) return;
    // Both structure tables in id order: the catalogue's, then the ids beyond it.
    for (size_t i = 0; i < ksv::api::structure_count; ++i) {
        const uint16_t id = ksv::api::structure_at(i).id;
        if (const auto* c = ksv::rr::find_codec(id)) std::printf("%5u %s\n", unsigned(id), c->name);
        else if (const auto* c = ksv::csn::find_codec(id)) std::printf("%5u %s\n", unsigned(id), c->name);
    }
}

std::string known_identifiers() {
    std::string s;
    for (uint16_t id : ksv::bytecode::host_message_ids) s += (s.empty() ? "" : ", ") + std::to_string(id);
    return s;
}

// The catalogue names structures; the message-type list carries the same
// names, which serve while the catalogue is not built in.
const char* name_of(uint16_t structure_id) {
    if (const char* name = ksv::bytecode::structure_name(structure_id)) return name;
    for (const auto& e : ksv::bytecode::message_type_entries)
        if (e.structure_id == structure_id) return e.structure_name;
    return "?";
}

void look_up(const std::string& message_id_text, const std::string& hex) {
    const uint32_t message_id = ksvdump::parse_number(message_id_text, "message id");
    const std::vector<uint8_t> pdu = ksvdump::parse_hex(hex);
    if (std::find(std::begin(ksv::bytecode::host_message_ids), std::end(ksv::bytecode::host_message_ids),
                  message_id) == std::end(ksv::bytecode::host_message_ids))
        throw ksvdump::usage_error("unknown message id " + message_id_text + " (known: " + known_identifiers() + ")");
    if (pdu.size() < 2)
        throw ksvdump::usage_error("the PDU needs at least two octets (the message type is the second)");
    const int32_t id = ksv::bytecode::find_structure_id(message_id, pdu.data(), uint32_t(pdu.size() * 8));
    if (id < 0) {
        char type[8];
        std::snprintf(type, sizeof type, "0x%02X", pdu[1]);
        throw std::runtime_error("no structure for message type " + std::string(type) + " under message id " +
                                 message_id_text);
    }
    std::printf("%d %s\n", int(id), name_of(uint16_t(id)));
}

const ksvdump::command_registrar catalogue_commands([](CLI::App& app) {
    auto* names = app.add_subcommand("names", "list the byte-code structure catalogue (id and name)");
    static bool all = false;
    names->add_flag("--all", all, "also list the radio resource and CSN.1 structures");
    names->callback([] { list_names(all); });

    auto* lookup = app.add_subcommand("lookup", "name the structure a captured layer-3 PDU decodes into");
    static std::string message_id, hex;
    lookup->add_option("MSG_ID", message_id, "host message identifier, e.g. 623")->required();
    lookup->add_option("HEX", hex, "the PDU in hex from its first octet, e.g. 032D; @FILE or - for one per line")
        ->required();
    lookup->callback([] {
        const std::vector<std::string> lines = ksvdump::input_lines(hex);
        if (lines.empty()) throw ksvdump::usage_error("no message given");
        for (const std::string& line : lines) look_up(message_id, line);
    });
});

}  // namespace
