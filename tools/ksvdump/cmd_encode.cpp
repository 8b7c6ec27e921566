// ksvdump encode NAME|ID JSON: packs a byte-code structure given as the JSON
// that `ksvdump struct --json` prints (the whole document or its "fields"),
// so that a decode can be edited and encoded again. JSON is the text
// itself, @FILE or - for standard input. The structure is built in a
// 4096-octet buffer from the layout walker's fields, then packed; the
// octets are printed in hex.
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
        build(*layout, block, &fields, "", 0);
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

    static void store(uint8_t* base, const field_info& f, uint32_t v, const std::string& where) {
        if (f.size < 4 && v >> (8 * f.size) != 0)
            throw ksvdump::usage_error(where + ": " + std::to_string(v) + " does not fit " + std::to_string(f.size) +
                                       " octet(s)");
        if (f.size == 1) base[f.offset] = uint8_t(v);
        if (f.size == 2) {
            const uint16_t v16 = uint16_t(v);
            std::memcpy(base + f.offset, &v16, 2);
        }
        if (f.size == 4) std::memcpy(base + f.offset, &v, 4);
    }

    static void store_pointer(uint8_t* slot, const uint8_t* target) { std::memcpy(slot, &target, sizeof target); }

    static uint32_t number(const json& leaf, const std::string& where) {
        const json& v = ksvdump::json_leaf(leaf);  // the value without its annotations
        if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<int64_t>() >= 0))
            throw ksvdump::usage_error(where + ": expected a number of at most 32 bits");
        const uint64_t n = v.get<uint64_t>();
        if (n > 0xFFFFFFFFu) throw ksvdump::usage_error(where + ": expected a number of at most 32 bits");
        return uint32_t(n);
    }

    static std::vector<uint8_t> octets(const json& leaf, const std::string& where) {
        const json& v = ksvdump::json_leaf(leaf);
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
                    if (v != nullptr) octet_block(layout, f, base, octets(*v, where));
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

    // The octets and their length: a length the document gives stands (the
    // block is then as long as the larger of the two), a missing one is taken
    // from the octets.
    void octet_block(const structure_layout& layout, const field_info& f, uint8_t* base,
                     const std::vector<uint8_t>& data) {
        uint32_t declared = 0;
        if (f.length_field != ksv::bytecode::no_field) {
            const field_info& length = layout.fields[size_t(f.length_field)];
            declared = ksv::bytecode::load_field_value(base, length) * f.unit;
            if (declared == 0 && !data.empty()) {
                store(base, length, uint32_t(data.size() / f.unit), f.name);
                declared = uint32_t(data.size() / f.unit) * f.unit;
            }
            // A raw rest of octets keeps at most its maximum behind the pointer.
            if (f.opcode == uint8_t(ksv::bytecode::opcode::rest_octets) && declared > f.maximum) declared = f.maximum;
        }
        const uint32_t size = declared > data.size() ? declared : uint32_t(data.size());
        if (size > buffer_octets) throw ksvdump::usage_error(f.name + ": does not fit in the buffer");
        uint8_t* block = allocate(size);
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

uint16_t resolve_bytecode_structure(const std::string& text) {
    int32_t id = -1;
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
        const uint32_t n = ksvdump::parse_number(text, "structure id");
        if (ksv::bytecode::structure_name(uint16_t(n)) != nullptr && n <= 0xFFFF) id = int32_t(n);
    } else {
        id = ksv::bytecode::structure_id(text.c_str());
    }
    if (id < 0 || ksv::bytecode::layout_of(uint16_t(id)) == nullptr)
        throw ksvdump::usage_error("'" + text + "' is not a byte-code structure");
    return uint16_t(id);
}

std::string read_source(const std::string& argument) {
    if (argument == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    if (!argument.empty() && argument[0] == '@') {
        std::ifstream in(argument.substr(1), std::ios::binary);
        if (!in) throw ksvdump::usage_error("cannot read " + argument.substr(1));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    return argument;
}

void encode(const std::string& structure, const std::string& source, uint32_t octets) {
    uint16_t csn_id = 0;
    const bool csn = ksvdump::csn_buildable(structure, &csn_id);
    const uint16_t id = csn ? csn_id : resolve_bytecode_structure(structure);
    json document;
    try {
        document = json::parse(read_source(source));
    } catch (const json::parse_error& e) {
        throw ksvdump::usage_error(std::string("the JSON does not parse: ") + e.what());
    }
    if (!document.is_object()) throw ksvdump::usage_error("expected a JSON object");
    if (csn) {
        const json* fields = member(&document, "fields");
        return ksvdump::csn_encode(id, fields != nullptr ? *fields : document, octets);
    }
    const json* fields = &document;
    if (const json* given = member(&document, "fields")) {
        if (const json* name = member(&document, "structure");
            name != nullptr && name->is_string() && name->get<std::string>() != ksv::bytecode::structure_name(id))
            throw ksvdump::usage_error("the JSON holds " + name->get<std::string>() + ", not " +
                                       ksv::bytecode::structure_name(id));
        fields = given;
        // What the decode said about the message (truncation, passed-over
        // elements) describes the octets, not the structure: not encoded.
        for (const auto& item : document.items())
            if (item.key() != "structure" && item.key() != "message" && item.key() != "id" &&
                item.key() != "fields" && item.key() != "truncated" && item.key() != "not_decoded" &&
                item.key() != "re_encoding_differs_from_octet")
                throw ksvdump::usage_error("unknown member '" + item.key() + "' of the document");
    }
    structure_builder builder;
    const uint8_t* built = builder.root(id, *fields);

    std::vector<uint8_t> out(buffer_octets, 0);
    const int32_t bits = ksv::bytecode::pack(id, out.data(), buffer_octets, built);
    if (bits < 0) {
        uint16_t pc;
        std::memcpy(&pc, out.data() + 4, 2);
        throw std::runtime_error(std::string(ksv::bytecode::structure_name(id)) + " does not pack: code " +
                                 std::to_string(out[0]) + " at program position " + std::to_string(pc));
    }
    std::string line = ksvdump::hex_string(out.data(), size_t(bits + 7) / 8);
    if (bits % 8 != 0) line += " (" + std::to_string(bits) + " bits)";
    std::printf("%s\n", line.c_str());
}

const ksvdump::command_registrar encode_command([](CLI::App& app) {
    auto* sub = app.add_subcommand("encode",
                                   "pack a byte-code structure given as the JSON that struct --json prints, or a "
                                   "radio resource message from the mobile as peer --json prints it");
    auto structure = std::make_shared<std::string>();
    auto source = std::make_shared<std::string>();
    auto octets = std::make_shared<uint32_t>(23);
    sub->add_option("structure", *structure, "structure name or id")->required();
    sub->add_option("json", *source, "the JSON text, @FILE, or - for standard input")->required();
    sub->add_option("--octets", *octets, "CSN.1 messages: the window to encode into (default 23)");
    sub->callback([structure, source, octets] { encode(*structure, *source, *octets); });
});

}  // namespace
