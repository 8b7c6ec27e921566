// ksvdump layout NAME|ID: one structure's fields, for byte-code structures
// as the layout walker derives them, for the radio resource and CSN.1
// results as their descriptions record them. ksvdump header: C
// declarations with padding members and offset checks, for host developers:
// every byte-code structure, or a family's (--family), or the family of one
// structure.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/layout.h"
#include "tools/ksvdump/command.h"
#include "tools/layouts/layout_declarations.h"

namespace {

using namespace ksv::bytecode;

// A radio resource, CSN.1 or public result by id, or by message or C type
// name (in any case and spacing: "Packet Access Reject", packet_access_reject).
bool find_family_structure(const std::string& text, ksv::layout::layout_family* family, uint16_t* id) {
    // Base 0 lets strtoul take decimal, 0x hex and leading-zero octal, so "0x10" and "16" both ask
    // for id 16. The text counts as a number only if the parse consumed all of it; "4038x" is
    // compared as a name.
    char* rest = nullptr;
    const unsigned long number = std::strtoul(text.c_str(), &rest, 0);
    const bool numeric = !text.empty() && rest != nullptr && *rest == '\0';
    // Families are tried in this order and the first match wins, so an id or name present in two
    // of them resolves to the earlier one.
    for (auto f : {ksv::layout::layout_family::rr, ksv::layout::layout_family::csn, ksv::layout::layout_family::public_results}) {
        const ksv::layout::family_layouts all = ksv::layout::lay_out_family(f);
        for (const auto& t : all.tops) {
            // The comparison is made at the full width of unsigned long, so 65537 does not match
            // structure 1. Names go through c_identifier on both sides, which is what lets spacing
            // and case differ.
            const bool match = numeric ? number == t.structure_id
                                       : ksv::layout::c_identifier(text) == ksv::layout::c_identifier(t.message) ||
                                             ksv::layout::c_identifier(text) ==
                                                 ksv::layout::c_type_name(all.types.types[t.type].name);
            if (!match) continue;
            *family = f;
            *id = t.structure_id;
            return true;
        }
    }
    // family and id are written only on a match; after false the caller must not read family,
    // which it may have left uninitialized.
    return false;
}

// Lays the family out again, since the lookup hands back only the family and the id, not the
// layouts it searched. An id that is not among the tops prints nothing.
void print_family_layout(ksv::layout::layout_family family, uint16_t id) {
    const ksv::layout::family_layouts all = ksv::layout::lay_out_family(family);
    for (const auto& t : all.tops)
        if (t.structure_id == id) std::fputs(ksv::layout::layout_listing(all, t).c_str(), stdout);
}

// Finds a byte-code structure by id or name with the same number test as find_family_structure.
// The result is never null: whatever fails to resolve ends in a usage_error, so callers can also
// use it purely as an existence check.
const structure_layout& resolve(const std::string& text) {
    const structure_layout* layout = nullptr;
    char* rest = nullptr;
    const unsigned long number = std::strtoul(text.c_str(), &rest, 0);
    if (!text.empty() && rest != nullptr && *rest == '\0') {
        // The range test must precede the cast, which would otherwise wrap 65537 to 1 and show the
        // wrong structure. A number out of range leaves layout null and is reported below.
        if (number <= 0xFFFF) layout = layout_of(static_cast<uint16_t>(number));
    } else {
        // A negative result means the name is unknown, so the sign is tested before narrowing to
        // 16 bits.
        const int32_t id = structure_id(text.c_str());
        if (id >= 0) layout = layout_of(static_cast<uint16_t>(id));
    }
    if (layout == nullptr) throw ksvdump::usage_error("no byte-code structure named '" + text + "'");
    return *layout;
}

// Formats the tag as hex value, slash, width: tag 0x1 of width 4 becomes "0x01/4". Fields without
// a tag give "-", which keeps the column filled.
std::string tag_text(const field_info& f) {
    if (!f.has_tag) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "0x%02X/%u", static_cast<unsigned>(f.tag), static_cast<unsigned>(f.tag_width));
    return text;
}

void print_layout(const structure_layout& l) {
    std::printf("%s (structure_id %u): %u bytes, aligned to %u\n", l.name, l.structure_id, l.size, l.alignment);
    // The column widths here match those of the row format below; change both together or the
    // table loses its alignment.
    std::printf("%6s %5s  %-14s %5s %-8s %-40s %s\n", "offset", "size", "kind", "width", "iei/tag", "name", "target");
    for (const field_info& f : l.fields) {
        std::string target = "-";
        if (f.target != no_structure) {
            // The name may be null for a target id, and a std::string must not be built from null,
            // so "?" stands in and the number still identifies the target.
            const char* name = structure_name(static_cast<uint16_t>(f.target));
            target = std::string(name != nullptr ? name : "?") + " (" + std::to_string(f.target) + ")";
        }
        // A maximum of 0 is left out rather than printed as a limit.
        if ((f.kind == field_kind::octet_block || f.kind == field_kind::structure_list) && f.maximum != 0)
            target += " max " + std::to_string(f.maximum);
        // Only integers and lengths show a width; the other kinds get "-".
        std::string width = f.kind == field_kind::integer || f.kind == field_kind::length ? std::to_string(f.width)
                                                                                          : std::string("-");
        std::printf("%6u %5u  %-14s %5s %-8s %-40s %s\n", f.offset, f.size, field_kind_name(f.kind), width.c_str(),
                    tag_text(f).c_str(), f.name.c_str(), target.c_str());
    }
}

// C declarations -------------------------------------------------------------

std::string c_member_name(const std::string& path) {
    // Field names are dotted paths, which C does not allow: "header.cause" becomes "header_cause".
    // Two paths can collide this way, which emit_structure resolves.
    std::string name = path;
    for (char& c : name)
        if (c == '.') c = '_';
    return name;
}

// Class 0 is one octet, class 1 two, and every other value falls to four.
const char* c_integer_type(uint8_t width_class) {
    switch (width_class) {
        case 0: return "uint8_t";
        case 1: return "uint16_t";
        default: return "uint32_t";
    }
}

// Writes one struct whose members sit at the derived offsets, with each gap spelled out as a pad
// array, followed by checks of its size and offsets. `at` is the end of the last member written,
// so the fields must come in ascending offset order for the padding to be right.
void emit_structure(std::FILE* out, const structure_layout& l) {
    std::fprintf(out, "/* structure_id %u */\nstruct %s {\n", l.structure_id, l.name);
    std::set<std::string> used;
    std::map<std::string, uint32_t> offsets;
    uint32_t at = 0;
    for (const field_info& f : l.fields) {
        // If the previous member ended at 1 and this one starts at 4, this writes pad_1[3]. Naming
        // pads by their start keeps them distinct.
        if (f.offset > at) std::fprintf(out, "    uint8_t pad_%u[%u];\n", at, f.offset - at);
        std::string member = c_member_name(f.name);
        // insert reports false for a name already taken; a second a_b at offset 12 then becomes
        // a_b_at_12.
        if (!used.insert(member).second) {
            member += "_at_" + std::to_string(f.offset);
            used.insert(member);
        }
        // Recorded under the final name, after any renaming, because the offsetof checks must name
        // the member as declared.
        offsets[member] = f.offset;
        const char* target = f.target != no_structure ? structure_name(static_cast<uint16_t>(f.target)) : nullptr;
        switch (f.kind) {
            case field_kind::integer:
            case field_kind::flag:
            case field_kind::length:
                std::fprintf(out, "    %s %s;\n", c_integer_type(f.width_class), member.c_str());
                break;
            case field_kind::octet_array:
                std::fprintf(out, "    uint8_t %s[%u];\n", member.c_str(), f.count);
                break;
            case field_kind::octet_block:
                std::fprintf(out, "    uint8_t* %s; /* at most %u octets */\n", member.c_str(), f.maximum);
                break;
            case field_kind::structure:
            // Nested structures and chains are both pointers in the C struct, not embedded
            // members.
            case field_kind::chain:
                std::fprintf(out, "    struct %s* %s;\n", target, member.c_str());
                break;
            case field_kind::structure_list:
                std::fprintf(out, "    struct %s* %s[%u];\n", target, member.c_str(), f.count);
                break;
        }
        at = f.offset + f.size;
    }
    // Tail padding brings the struct to its full size: with the last member ending at 9 and a size
    // of 12, pad_9[3] is added.
    if (l.size > at) std::fprintf(out, "    uint8_t pad_%u[%u];\n", at, l.size - at);
    std::fprintf(out, "};\n");
    // The checks are compiled only where pointers have four bytes, since wider ones would shift
    // every member after the first pointer.
    std::fprintf(out, "#if KSV_BYTECODE_ILP32\nKSV_LAYOUT_CHECK(sizeof(struct %s) == %u, \"%s size\");\n", l.name, l.size,
                l.name);
    for (const auto& [member, offset] : offsets)
        std::fprintf(out, "KSV_LAYOUT_CHECK(offsetof(struct %s, %s) == %u, \"%s.%s\");\n", l.name, member.c_str(), offset,
                    l.name, member.c_str());
    std::fprintf(out, "#endif\n\n");
}

void emit_header(std::FILE* out) {
    std::fprintf(out, 
        "/* ksvdll byte-code structures: the layouts the library decodes into and\n"
        " * encodes from, one struct per structure_id, as ksvdump header derives\n"
        " * them from the library's program. Plain C; the checks hold for 32-bit\n"
        " * hosts (pointers of four bytes), for which the layouts are made. */\n"
        "#ifndef KSVDLL_BYTECODE_STRUCTURES_H\n#define KSVDLL_BYTECODE_STRUCTURES_H\n\n"
        "#include <stddef.h>\n#include <stdint.h>\n\n"
        "#if UINTPTR_MAX == 0xFFFFFFFFu\n#define KSV_BYTECODE_ILP32 1\n#else\n#define KSV_BYTECODE_ILP32 0\n#endif\n"
        "#ifdef __cplusplus\n#define KSV_LAYOUT_CHECK(c, m) static_assert(c, m)\nextern \"C\" {\n#else\n"
        "#define KSV_LAYOUT_CHECK(c, m) _Static_assert(c, m)\n#endif\n\n");
    // Ids come first, then typedefs, then the definitions. Structures refer to one another only
    // through pointers, for which an incomplete type is enough, so the definitions need no
    // dependency order.
    const auto& all = all_layouts();
    for (const auto& l : all) std::fprintf(out, "#define KSV_STRUCTURE_ID_%s %uu\n", l.name, l.structure_id);
    std::fprintf(out, "\n");
    for (const auto& l : all) std::fprintf(out, "typedef struct %s %s;\n", l.name, l.name);
    std::fprintf(out, "\n");
    for (const auto& l : all) emit_structure(out, l);
    std::fprintf(out, "#ifdef __cplusplus\n}\n#endif\n\n#endif\n");
}

const ksvdump::command_registrar layout_commands([](CLI::App& app) {
    auto* layout = app.add_subcommand("layout", "print a structure's fields: offset, size, kind, width, name and "
                                                "type (byte-code structures also IEI or tag), for any structure id");
    // Static because CLI11 keeps a reference to it and the callback reads it after this
    // registration lambda has returned.
    static std::string which;
    layout->add_option("structure", which, "structure name or structure_id")->required();
    layout->callback([] {
        ksv::layout::layout_family family;
        uint16_t id = 0;
        // The families are searched before the byte-code structures, so a name or id known to both
        // prints the family's layout.
        if (find_family_structure(which, &family, &id)) return print_family_layout(family, id);
        print_layout(resolve(which));
    });

    auto* header = app.add_subcommand("header", "emit C declarations of every byte-code structure, of a family's "
                                                "structures (--family rr|csn), or of the family of one structure");
    static std::string output;
    static std::string family_name;
    static std::string structure;
    header->add_option("-o,--output", output, "write the header to this file instead of standard output");
    header->add_option("--family", family_name, "bytecode (default), rr or csn")
        ->check(CLI::IsMember({"bytecode", "rr", "csn"}));
    header->add_option("structure", structure, "structure name or structure_id whose family's header to emit");
    header->callback([] {
        std::string which = family_name;
        // A structure argument overrides --family. It is also the only way to reach "public",
        // which the option's check does not accept. For a structure outside the families, resolve
        // is called just to reject unknown names.
        if (!structure.empty()) {
            ksv::layout::layout_family f;
            uint16_t id = 0;
            if (find_family_structure(structure, &f, &id))
                which = f == ksv::layout::layout_family::rr ? "rr" : f == ksv::layout::layout_family::csn ? "csn" : "public";
            else (void)resolve(structure), which = "bytecode";
        }
        // Stays empty for "bytecode" and for no choice at all, which is what selects emit_header
        // below.
        std::string text;
        if (which == "rr") text = ksv::layout::family_header(ksv::layout::layout_family::rr);
        if (which == "csn") text = ksv::layout::family_header(ksv::layout::layout_family::csn);
        if (which == "public") text = ksv::layout::family_header(ksv::layout::layout_family::public_results);
        // Opened only after the name has resolved and the family text is built, so a mistyped
        // structure does not truncate an existing file.
        std::FILE* out = output.empty() ? stdout : std::fopen(output.c_str(), "w");
        if (out == nullptr) throw std::runtime_error("cannot write " + output);
        if (text.empty()) emit_header(out);
        else std::fputs(text.c_str(), out);
        // Buffered output may reach the disk only at fclose, so a full disk can first show here.
        if (out != stdout && std::fclose(out) != 0) throw std::runtime_error("cannot write " + output);
    });
});

}  // namespace
