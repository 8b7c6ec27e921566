// ksvdump encode [NAME|ID] JSON: builds a message from the JSON that
// `ksvdump decode`, `peer`, `struct` or `capture --json` prints (the whole
// document or its "fields"), so that a decode can be edited and encoded
// again; the octets are printed in hex. JSON is the text itself, @FILE or -
// for standard input. A byte-code structure is built in a 4096-octet buffer
// from the layout walker's fields, then packed; the radio resource and
// CSN.1 messages are built through their own descriptions.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/layout.h"
#include "codec/bytecode/opcodes.h"
#include "tools/ksvdump/command.h"
#include "tools/ksvdump/csn_encode.h"
#include "tools/ksvdump/encode_family.h"
#include "tools/ksvdump/rr_encode.h"
#include "tools/ksvdump/structures.h"
#include "tools/ksvdump/output.h"

namespace {

using nlohmann::json;
using ksv::bytecode::field_info;
using ksv::bytecode::field_kind;
using ksv::bytecode::structure_layout;

constexpr uint32_t buffer_octets = 4096;
constexpr uint32_t max_depth = 24;  // as deep as the printer goes
constexpr uint32_t pointer_size = sizeof(void*);

const json* member(const json* object, std::string_view name) {
    if (object == nullptr || !object->is_object()) return nullptr;
    const auto it = object->find(std::string(name));
    return it == object->end() ? nullptr : &*it;
}

// Lays a structure out in one buffer the way the unpack engine would: the
// top structure first, every pointed-to block after it.
class structure_builder {
public:
    uint8_t* root(uint16_t id, const json& fields) {
        const structure_layout* layout = ksv::bytecode::layout_of(id);
        uint8_t* block = allocate(layout->size);
        build(*layout, block, &fields, "fields", 0);
        return block;
    }

private:
    uint8_t* allocate(uint32_t size) {
        const uint32_t rounded = (size + 3) & ~3u;
        if (rounded > buffer_octets - top_)
            throw ksvdump::usage_error("the structure does not fit in " + std::to_string(buffer_octets) + " octets");
        uint8_t* block = reinterpret_cast<uint8_t*>(words_.data()) + top_;
        top_ += rounded;
        return block;
    }

    // A value wider than its field on the wire (or than its member) would
    // be cut by the pack: refused.
    static void store(uint8_t* base, const field_info& f, uint32_t v, const std::string& where) {
        const uint32_t width = f.width != 0 && f.width < 8 * f.size ? f.width : 8 * f.size;
        if (width < 32 && v >> width != 0)
            throw ksvdump::usage_error(where + ": " + std::to_string(v) + " does not fit in " + std::to_string(width) +
                                       " bits");
        if (f.size == 1) base[f.offset] = uint8_t(v);
        if (f.size == 2) {
            const uint16_t v16 = uint16_t(v);
            std::memcpy(base + f.offset, &v16, 2);
        }
        if (f.size == 4) std::memcpy(base + f.offset, &v, 4);
    }

    static void store_pointer(uint8_t* slot, const uint8_t* target) { std::memcpy(slot, &target, sizeof target); }

    static uint32_t number(const json& j, const std::string& where) {
        const json& v = ksvdump::json_leaf(j);
        if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<int64_t>() >= 0))
            throw ksvdump::usage_error(where + ": expected a number of at most 32 bits");
        const uint64_t n = v.get<uint64_t>();
        if (n > 0xFFFFFFFFu) throw ksvdump::usage_error(where + ": expected a number of at most 32 bits");
        return uint32_t(n);
    }

    static std::vector<uint8_t> octets(const json& j, const std::string& where) {
        const json& v = ksvdump::json_leaf(j);
        if (!v.is_string()) throw ksvdump::usage_error(where + ": expected a hex string");
        return ksvdump::parse_hex(v.get<std::string>());
    }

    uint8_t* pointed(uint16_t target, const json* object, const std::string& where, uint32_t depth) {
        const structure_layout* sub = ksv::bytecode::layout_of(target);
        if (sub == nullptr || object == nullptr) return nullptr;
        if (!object->is_object()) throw ksvdump::usage_error(where + ": expected an object");
        // Room after the fields for the pointer that chains an element on.
        uint8_t* block = allocate(((sub->end + pointer_size - 1) / pointer_size + 1) * pointer_size);
        build(*sub, block, object, where, depth + 1);
        return block;
    }

    void build(const structure_layout& layout, uint8_t* base, const json* object, const std::string& path,
               uint32_t depth) {
        if (depth > max_depth) throw ksvdump::usage_error(path + ": nested too deeply");
        std::vector<std::string> open;
        std::vector<scope> scopes{{object, {}, path}};
        const auto close_scope = [&] {
            reject_unknown(scopes.back());
            scopes.pop_back();
        };
        for (const field_info& f : layout.fields) {
            const auto wanted = ksv::bytecode::path_components(f.group_path());
            size_t common = 0;
            while (common < open.size() && common < wanted.size() && open[common] == wanted[common]) ++common;
            while (open.size() > common) {
                open.pop_back();
                close_scope();
            }
            while (open.size() < wanted.size()) {
                open.emplace_back(wanted[open.size()]);
                const json* group = scopes.back().take(open.back());
                if (group != nullptr && !group->is_object())
                    throw ksvdump::usage_error(path + (path.empty() ? "" : ".") + open.back() + ": expected an object");
                const std::string& outer = scopes.back().where;
                scopes.push_back({group, {}, outer + (outer.empty() ? "" : ".") + open.back()});
            }
            const std::string where = path + (path.empty() ? "" : ".") + f.name;
            const json* v = scopes.back().take(f.leaf_name());
            switch (f.kind) {
                case field_kind::integer:
                case field_kind::flag:
                case field_kind::length:
                    if (v != nullptr) store(base, f, number(*v, where), where);
                    break;
                case field_kind::octet_array:
                    if (v != nullptr) {
                        const std::vector<uint8_t> data = octets(*v, where);
                        if (data.size() > f.count)
                            throw ksvdump::usage_error(where + ": at most " + std::to_string(f.count) + " octets");
                        if (!data.empty()) std::memcpy(base + f.offset, data.data(), data.size());
                    }
                    break;
                case field_kind::octet_block:
                    if (v != nullptr) octet_block(layout, f, base, octets(*v, where), where);
                    break;
                case field_kind::structure:
                    store_pointer(base + f.offset, pointed(uint16_t(f.target), v, where, depth));
                    break;
                case field_kind::structure_list:
                case field_kind::chain:
                    if (v != nullptr) list(layout, f, base, *v, where, depth);
                    break;
            }
        }
        while (!scopes.empty()) close_scope();
    }

    // A JSON object and the members the structure's fields have taken.
    struct scope {
        const json* object;
        std::vector<std::string> taken;
        std::string where;
        const json* take(std::string_view name) {
            taken.emplace_back(name);
            return member(object, name);
        }
    };

    // A member no field takes is most likely a typing error: refuse it
    // rather than pack without it.
    static void reject_unknown(const scope& s) {
        if (s.object == nullptr) return;
        for (const auto& item : s.object->items()) {
            bool known = false;
            for (const std::string& name : s.taken) known = known || name == item.key();
            if (!known)
                throw ksvdump::usage_error("unknown field '" + item.key() + "'" +
                                           (s.where.empty() ? "" : " in " + s.where));
        }
    }

    // The octets and their length: a missing (0) length is taken from the
    // octets; a length the document gives must be theirs, and neither may
    // go beyond the most the field holds. A raw rest of octets keeps at
    // most its maximum behind the pointer, whatever its length says.
    void octet_block(const structure_layout& layout, const field_info& f, uint8_t* base,
                     const std::vector<uint8_t>& data, const std::string& where) {
        const bool rest = f.opcode == uint8_t(ksv::bytecode::opcode::rest_octets);
        if (f.maximum != 0 && data.size() > f.maximum)
            throw ksvdump::usage_error(where + ": " + std::to_string(data.size()) + " octets given, at most " +
                                       std::to_string(f.maximum));
        if (data.size() % f.unit != 0)
            throw ksvdump::usage_error(where + ": " + std::to_string(data.size()) + " octets given, not a multiple of " +
                                       std::to_string(f.unit));
        uint32_t declared = 0;
        if (f.length_field != ksv::bytecode::no_field) {
            const field_info& length = layout.fields[size_t(f.length_field)];
            const std::string length_where = where.substr(0, where.size() - f.name.size()) + length.name;
            declared = ksv::bytecode::load_field_value(base, length) * f.unit;
            if (declared == 0 && !data.empty()) {
                store(base, length, uint32_t(data.size() / f.unit), length_where);
                declared = uint32_t(data.size());
            }
            if (!rest && f.maximum != 0 && declared > f.maximum)
                throw ksvdump::usage_error(length_where + ": " + std::to_string(declared) + " is beyond the most " +
                                           where + " holds, " + std::to_string(f.maximum));
            if (rest && declared > f.maximum) declared = f.maximum;
            if (declared != data.size())
                throw ksvdump::usage_error(where + ": " + std::to_string(data.size()) + " octets given, but " +
                                           length_where + " says " + std::to_string(declared));
        }
        uint8_t* block = allocate(uint32_t(data.size()));
        if (!data.empty()) std::memcpy(block, data.data(), data.size());
        store_pointer(base + f.offset, block);
    }

    void list(const structure_layout& layout, const field_info& f, uint8_t* base, const json& items,
              const std::string& where, uint32_t depth) {
        if (!items.is_array()) throw ksvdump::usage_error(where + ": expected an array");
        if (f.kind == field_kind::structure_list && items.size() > f.count)
            throw ksvdump::usage_error(where + ": at most " + std::to_string(f.count) + " elements");
        if (f.kind == field_kind::structure_list && f.length_field != ksv::bytecode::no_field) {
            const field_info& count = layout.fields[size_t(f.length_field)];
            if (ksv::bytecode::load_field_value(base, count) == 0) store(base, count, uint32_t(items.size()), where);
        }
        uint8_t* slot = base + f.offset;
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string item_where = where + "[" + std::to_string(i) + "]";
            uint8_t* element = pointed(uint16_t(f.target), &items[i], item_where, depth);
            store_pointer(slot, element);
            if (f.kind == field_kind::structure_list) {
                slot += pointer_size;
            } else {
                // Each chain element's block ends with the pointer to the next.
                const structure_layout* sub = ksv::bytecode::layout_of(uint16_t(f.target));
                slot = element + (sub->end + pointer_size - 1) / pointer_size * pointer_size;
            }
        }
    }

    std::vector<uint32_t> words_ = std::vector<uint32_t>(buffer_octets / 4, 0);
    uint32_t top_ = 0;
};

std::string read_source(const std::string& argument) {
    if (argument == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    if (!argument.empty() && argument[0] == '@') {
        std::ifstream in(argument.substr(1), std::ios::binary);
        if (!in) throw ksvdump::usage_error("cannot read " + argument.substr(1));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    return argument;
}

ksvdump::encoded_message bytecode_encode(uint16_t id, const json& fields, uint32_t) {
    if (ksv::bytecode::layout_of(id) == nullptr) throw ksvdump::usage_error(std::to_string(id) + " is not a byte-code structure");
    structure_builder builder;
    const uint8_t* built = builder.root(id, fields);
    ksvdump::encoded_message m;
    m.octets.assign(buffer_octets, 0);
    const int32_t bits = ksv::bytecode::pack(id, m.octets.data(), buffer_octets, built);
    if (bits < 0) {
        uint16_t pc;
        std::memcpy(&pc, m.octets.data() + 4, 2);
        throw std::runtime_error(std::string(ksv::bytecode::structure_name(id)) + " does not pack: code " +
                                 std::to_string(m.octets[0]) + " at program position " + std::to_string(pc));
    }
    m.bits = uint32_t(bits);
    m.octets.resize((m.bits + 7) / 8);
    return m;
}

bool bytecode_structure(const std::string& text, uint16_t* id) {
    int32_t found = -1;
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
        const uint32_t n = ksvdump::parse_number(text, "structure id");
        if (n <= 0xFFFF && ksv::bytecode::structure_name(uint16_t(n)) != nullptr) found = int32_t(n);
    } else {
        found = ksv::bytecode::structure_id(text.c_str());
    }
    if (found < 0 || ksv::bytecode::layout_of(uint16_t(found)) == nullptr) return false;
    *id = uint16_t(found);
    return true;
}

// The families in the order a name is looked up: the byte-code structures,
// the radio resource and CSN.1 messages, then those registered elsewhere.
std::vector<ksvdump::encode_family> families() {
    std::vector<ksvdump::encode_family> all = {{&bytecode_structure, &bytecode_encode},
                                               {&ksvdump::rr_buildable, &ksvdump::rr_encode},
                                               {&ksvdump::csn_buildable, &ksvdump::csn_encode}};
    for (const ksvdump::encode_family& f : ksvdump::encode_families()) all.push_back(f);
    return all;
}

// What a decode prints about the message beside its fields (the frame,
// the entry point, truncation, passed-over elements) describes the octets,
// not the structure: known, not encoded.
bool is_document_note(const std::string& key) {
    static const char* const notes[] = {"structure", "message", "id", "fields", "truncated", "not_decoded",
                                        "re_encoding_differs_from_octet", "entry", "channel", "direction",
                                        "frame", "time"};
    for (const char* n : notes)
        if (key == n) return true;
    return false;
}

void encode(const std::vector<std::string>& arguments, uint32_t octets) {
    const std::string& source = arguments.back();
    json document;
    try {
        document = json::parse(read_source(source));
    } catch (const json::parse_error& e) {
        throw ksvdump::usage_error(std::string("the JSON does not parse: ") + e.what());
    }
    if (!document.is_object()) throw ksvdump::usage_error("expected a JSON object");
    const json* fields = member(&document, "fields");
    if (fields != nullptr)
        for (const auto& item : document.items())
            if (!is_document_note(item.key()))
                throw ksvdump::usage_error("unknown member '" + item.key() + "' of the document");
    const json* named_id = fields != nullptr ? member(&document, "id") : nullptr;
    const json* named = fields != nullptr ? member(&document, "structure") : nullptr;
    if (named_id != nullptr && !named_id->is_number_unsigned()) throw ksvdump::usage_error("id: expected a structure id");
    if (named != nullptr && !named->is_string()) throw ksvdump::usage_error("structure: expected a name");

    std::string structure;
    if (arguments.size() > 1) structure = arguments.front();
    else if (named_id != nullptr) structure = std::to_string(named_id->get<uint32_t>());
    else if (named != nullptr) structure = named->get<std::string>();
    else throw ksvdump::usage_error("name the structure: on the command line, or by the document's \"id\"");

    const std::vector<ksvdump::encode_family> all = families();
    const ksvdump::encode_family* family = nullptr;
    uint16_t id = 0;
    for (const ksvdump::encode_family& f : all)
        if (f.structure(structure, &id)) {
            family = &f;
            break;
        }
    if (family == nullptr) throw ksvdump::usage_error("'" + structure + "' is not a structure ksvdump can encode");
    const bool by_id = named_id != nullptr && named_id->get<uint32_t>() != id;
    const bool by_name = named != nullptr && named_id == nullptr &&
                         named->get<std::string>() != ksvdump::structure_name(id, "");
    if (by_id || by_name)
        throw ksvdump::usage_error("the JSON holds " +
                                   (named != nullptr ? named->get<std::string>() : named_id->dump()) + ", not " +
                                   ksvdump::structure_name(id, structure.c_str()));

    const ksvdump::encoded_message m = family->encode(id, fields != nullptr ? *fields : document, octets);
    std::string line = ksvdump::hex_string(m.octets.data(), m.octets.size());
    if (m.bits % 8 != 0 && m.octets.size() == (m.bits + 7) / 8) line += " (" + std::to_string(m.bits) + " bits)";
    std::printf("%s\n", line.c_str());
}

const ksvdump::command_registrar encode_command([](CLI::App& app) {
    auto* sub = app.add_subcommand("encode",
                                   "build a message from the JSON that decode, peer, struct or capture --json "
                                   "prints (byte-code, radio resource, CSN.1 and SMS TPDU families) and encode it");
    auto arguments = std::make_shared<std::vector<std::string>>();
    auto octets = std::make_shared<uint32_t>(0);
    sub->add_option("arguments", *arguments,
                    "[STRUCTURE] JSON: the structure name or id (default: the document's \"id\"), then the JSON "
                    "text, @FILE, or - for standard input")
        ->required()
        ->expected(1, 2);
    sub->add_option("--octets", *octets,
                    "radio resource and CSN.1 messages: the octets to encode into, the rest spare padding "
                    "(default: the 23-octet block, or as many as a dedicated channel message takes)");
    sub->callback([arguments, octets] { encode(*arguments, *octets); });
});

}  // namespace
