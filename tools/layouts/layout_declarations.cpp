#include "tools/layouts/layout_declarations.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

#include "api/sms_tpdu_operations.h"
#include "api/structure_table.h"
#include "codec/rr/rr_registry.h"
#include "ksvdll/local_results.h"
#include "ksvdll/sms_results.h"
#include "interfaces/asn/rr/src/csn_registry.h"

namespace ksv::layout {


namespace {

const char* kind_name(member_kind k) {
    switch (k) {
        case member_kind::field: return "field";
        case member_kind::flag: return "flag";
        case member_kind::tag: return "tag";
        case member_kind::count: return "count";
        case member_kind::capacity: return "capacity";
        case member_kind::items: return "items";
        case member_kind::pointer: return "pointer";
        case member_kind::array: return "array";
        case member_kind::element: return "element";
        case member_kind::element_array: return "elements";
        case member_kind::choice: return "choice";
        case member_kind::alternative: return "alternative";
    }
    return "?";
}

bool is_reserved_word(const std::string& s) {
    static const std::set<std::string> words = {
        "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum",
        "extern", "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict", "return",
        "short", "signed", "sizeof", "static", "struct", "switch", "typedef", "union", "unsigned", "void",
        "volatile", "while", "bool", "true", "false", "class", "delete", "new", "operator", "private",
        "protected", "public", "template", "this", "throw", "try", "catch", "namespace", "virtual", "and",
        "or", "not", "xor", "bitand", "bitor", "compl", "friend", "mutable", "typename", "using", "explicit"};
    return words.count(s) != 0;
}

uint32_t round_up(uint32_t n, uint32_t a) { return a <= 1 ? n : (n + a - 1) / a * a; }

uint32_t end_of(const member& m) { return m.offset + m.size; }

// The bytes [first, last) the members of a list occupy.
std::pair<uint32_t, uint32_t> extent(const std::vector<member>& list) {
    uint32_t first = UINT32_MAX, last = 0;
    for (const member& m : list) {
        first = std::min(first, m.offset);
        last = std::max(last, end_of(m));
    }
    return {first, last};
}

bool same_members(const std::vector<member>& a, const std::vector<member>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].offset != b[i].offset || a[i].size != b[i].size || a[i].kind != b[i].kind ||
            a[i].name != b[i].name || !same_members(a[i].members, b[i].members))
            return false;
    return true;
}

std::string default_name(const member& m) {
    if (!m.type.empty()) return c_type_name(m.type).substr(m.type.find('_') + 1);
    return kind_name(m.kind);
}

void settle_list(std::vector<member>& list);

// A choice whose alternatives overlap stays a union; one whose
// alternatives lie side by side (each in members of its own) joins its
// parent's members.
// Gives the number of members that take the choice's place.
size_t settle_choice(std::vector<member>& list, size_t at) {
    member& c = list[at];
    std::vector<member> alternatives;
    for (member& a : c.members) {
        a.name = a.name.empty() ? std::string() : c_identifier(a.name);
        settle_list(a.members);
        if (a.members.empty()) continue;
        bool seen = false;
        for (const member& b : alternatives) seen = seen || same_members(a.members, b.members);
        if (!seen) alternatives.push_back(std::move(a));
    }
    bool overlap = false;
    for (size_t i = 0; i < alternatives.size(); ++i)
        for (size_t j = i + 1; j < alternatives.size(); ++j) {
            const auto [fi, li] = extent(alternatives[i].members);
            const auto [fj, lj] = extent(alternatives[j].members);
            overlap = overlap || (fi < lj && fj < li);
        }
    if (!overlap) {
        std::vector<member> joined;
        for (member& a : alternatives)
            for (member& m : a.members) {
                if (m.group.empty()) m.group = a.name;
                joined.push_back(std::move(m));
            }
        list.erase(list.begin() + long(at));
        list.insert(list.begin() + long(at), joined.begin(), joined.end());
        return joined.size();
    }
    c.members = std::move(alternatives);
    const auto [first, last] = extent(c.members.front().members);
    c.offset = first;
    uint32_t end = last;
    c.alignment = 1;
    for (member& a : c.members) {
        const auto [f, l] = extent(a.members);
        if (f < c.offset) c.offset = f;
        end = std::max(end, l);
        a.offset = f;
        a.size = l - f;
        a.alignment = 1;
        for (const member& m : a.members) a.alignment = std::max(a.alignment, m.alignment);
        c.alignment = std::max(c.alignment, a.alignment);
    }
    c.size = end - c.offset;
    return 1;
}

void make_unique(std::vector<member>& list) {
    std::map<std::string, int> uses;
    for (const member& m : list) ++uses[m.name];
    std::set<std::string> taken;
    for (member& m : list) {
        if (uses[m.name] > 1 && !m.group.empty() && m.group != m.name) m.name = m.group + "_" + m.name;
        std::string name = m.name;
        for (int n = 2; taken.count(name) != 0; ++n) name = m.name + "_" + std::to_string(n);
        m.name = name;
        taken.insert(name);
    }
}

void settle_list(std::vector<member>& list) {
    for (member& m : list) {
        m.name = m.name.empty() ? std::string() : c_identifier(m.name);
        m.group = m.group.empty() ? std::string() : c_identifier(m.group);
    }
    for (size_t i = 0; i < list.size();) {
        if (list[i].kind != member_kind::choice) {
            ++i;
            continue;
        }
        // A joined choice brings its members here; they are settled already.
        i += settle_choice(list, i);
    }
    // A member recorded in two alternatives that joined is one member.
    std::vector<member> unique;
    for (member& m : list) {
        bool seen = false;
        for (const member& u : unique)
            seen = seen || (u.offset == m.offset && u.size == m.size && u.kind != member_kind::choice &&
                            m.kind != member_kind::choice);
        if (!seen) unique.push_back(std::move(m));
    }
    list = std::move(unique);
    for (member& m : list)
        if (m.name.empty()) m.name = m.kind == member_kind::choice ? "choice" : default_name(m);
    std::stable_sort(list.begin(), list.end(), [](const member& a, const member& b) { return a.offset < b.offset; });
    make_unique(list);
    for (member& m : list)
        if (m.kind == member_kind::choice) {
            for (member& a : m.members)
                if (a.name.empty()) a.name = "alternative";
            make_unique(m.members);
        }
}

void settle(ksv::layout::catalogue& c) {
    for (type_layout& t : c.types) settle_list(t.members);
}

const char* scalar_type(uint32_t bytes) {
    switch (bytes) {
        case 1: return "uint8_t";
        case 2: return "uint16_t";
        case 8: return "uint64_t";
        default: return "uint32_t";
    }
}

// C text of the declarator of one (non-union) member.
std::string declaration(const member& m) {
    const std::string name = m.name;
    switch (m.kind) {
        case member_kind::field:
        case member_kind::flag:
        case member_kind::tag:
        case member_kind::count:
        case member_kind::capacity: return std::string(scalar_type(m.size)) + " " + name + ";";
        case member_kind::array:
            return std::string(scalar_type(m.scalar)) + " " + name + "[" + std::to_string(m.count) + "];";
        case member_kind::items:
        case member_kind::pointer:
            if (m.type.empty()) return std::string(scalar_type(m.scalar)) + "* " + name + ";";
            return "struct " + c_type_name(m.type) + "* " + name + ";";
        case member_kind::element: return "struct " + c_type_name(m.type) + " " + name + ";";
        case member_kind::element_array:
            return "struct " + c_type_name(m.type) + " " + name + "[" + std::to_string(m.count) + "];";
        default: return "/* ? */";
    }
}

struct emitter {
    std::string text;
    std::vector<std::pair<std::string, uint32_t>> checks;  // path, offset in the type
    std::string type;

    [[noreturn]] void refuse(const std::string& why) const {
        throw std::runtime_error("cannot declare " + type + " in C: " + why);
    }

    void line(int indent, const std::string& s) { text += std::string(size_t(indent) * 4, ' ') + s + "\n"; }

    // Members laid out from `start`; gives the first byte after them as C
    // places them.
    uint32_t members(const std::vector<member>& list, uint32_t start, int indent, const std::string& path) {
        uint32_t at = start;
        for (const member& m : list) {
            const uint32_t natural = round_up(at, m.alignment);
            if (m.offset < natural)
                refuse("member " + path + m.name + " at " + std::to_string(m.offset) + " overlaps or is misaligned");
            if (m.offset > natural) {
                line(indent, "uint8_t reserved_" + std::to_string(at - start) + "[" + std::to_string(m.offset - at) +
                                 "];");
            }
            if (m.kind == member_kind::choice) {
                at = choice(m, indent, path);
                continue;
            }
            line(indent, declaration(m));
            checks.emplace_back(path + m.name, m.offset);
            at = end_of(m);
        }
        return at;
    }

    uint32_t choice(const member& c, int indent, const std::string& path) {
        line(indent, "union {");
        uint32_t size = 0;
        for (const member& a : c.members) {
            if (a.members.size() == 1 && a.members[0].offset == c.offset && a.members[0].kind != member_kind::choice) {
                line(indent + 1, declaration(a.members[0]));
                checks.emplace_back(path + c.name + "." + a.members[0].name, c.offset);
                size = std::max(size, a.members[0].size);
                continue;
            }
            line(indent + 1, "struct {");
            const uint32_t end = members(a.members, c.offset, indent + 2, path + c.name + "." + a.name + ".");
            line(indent + 1, "} " + a.name + ";");
            size = std::max(size, round_up(end - c.offset, a.alignment));
        }
        line(indent, "} " + c.name + ";");
        checks.emplace_back(path + c.name, c.offset);
        return c.offset + round_up(size, c.alignment);
    }
};

void emit_type(std::string& out, const type_layout& t, const std::string& ilp32, const std::string& note) {
    emitter e;
    e.type = c_type_name(t.name);
    if (!note.empty()) e.line(0, note);
    e.line(0, "struct " + e.type + " {");
    const uint32_t end = e.members(t.members, 0, 1, "");
    uint32_t alignment = 1;
    for (const member& m : t.members) alignment = std::max(alignment, m.alignment);
    if (round_up(end, alignment) < t.size)
        e.line(1, "uint8_t reserved_" + std::to_string(end) + "[" + std::to_string(t.size - end) + "];");
    if (t.members.empty()) e.line(1, "uint8_t reserved_0[" + std::to_string(t.size) + "];");
    e.line(0, "};");
    e.line(0, "#if " + ilp32);
    e.line(0, "KSV_LAYOUT_CHECK(sizeof(struct " + e.type + ") == " + std::to_string(t.size) + ", \"" + e.type +
                  " size\");");
    for (const auto& [path, offset] : e.checks)
        e.line(0, "KSV_LAYOUT_CHECK(offsetof(struct " + e.type + ", " + path + ") == " + std::to_string(offset) +
                      ", \"" + e.type + "." + path + "\");");
    e.line(0, "#endif");
    out += e.text + "\n";
}

void flatten_into(const std::vector<member>& list, const std::string& path, std::vector<flat_member>& out) {
    for (const member& m : list) {
        if (m.kind == member_kind::choice) {
            out.push_back({path + m.name, m.offset, m.size});
            for (const member& a : m.members) {
                if (a.members.size() == 1 && a.members[0].offset == m.offset &&
                    a.members[0].kind != member_kind::choice)
                    out.push_back({path + m.name + "." + a.members[0].name, m.offset, a.members[0].size});
                else flatten_into(a.members, path + m.name + "." + a.name + ".", out);
            }
            continue;
        }
        out.push_back({path + m.name, m.offset, m.size});
    }
}


// The results the public headers declare themselves have no description
// of a wire syntax to derive them from; their members are listed here by
// address, so offsets and sizes come from the declarations, and the
// coverage test proves that no byte is left out.
constexpr member_kind f = member_kind::field;

// The SMS results are laid out from their TPDU descriptions.
template <class S>
    requires requires(ksv::api::sms_layout& op, S& s) { ksv::api::describe(op, s); }
void list_members(recorder& r, S& s) {
    ksv::api::sms_layout op(r);
    ksv::api::describe(op, s);
}
void list_members(recorder& r, local_result& s) {
    r.add("first_octet", f, s.first_octet, 0);
    r.add("reserved1", f, s.reserved1, 0);
    r.add("block_length", f, s.block_length, 0);
    r.add("field4", f, s.field4, 0);
    r.add("field5", f, s.field5, 0);
    r.add_array("reserved6", s.reserved6, 0);
    r.add("field8", f, s.field8, 0);
    r.add("field12", f, s.field12, 0);
    r.add("channel_kind", f, s.channel_kind, 0);
    r.add("reserved15", f, s.reserved15, 0);
    r.add("structure_id", f, s.structure_id, 0);
    r.add_array("message", s.message, 0);
    r.add("field38", f, s.field38, 0);
    r.add("field40", f, s.field40, 0);
    r.add("reserved487", f, s.reserved487, 0);
}
void list_members(recorder& r, block_list_entry& s) {
    r.add("field0", f, s.field0, 0);
    r.add("coding", f, s.coding, 0);
    r.add("field2", f, s.field2, 0);
    r.add("field4", f, s.field4, 0);
    r.add_array("reserved4", s.reserved4, 0);
    r.add("field8", f, s.field8, 0);
    r.add("reserved7", f, s.reserved7, 0);
    r.add("structure_id", f, s.structure_id, 0);
    r.add_array("message", s.message, 0);
    r.add("field16", f, s.field16, 0);
    r.add("field20", f, s.field20, 0);
    r.add("header_kind", f, s.header_kind, 0);
    r.add_array("data_block_header", s.data_block_header, 0);
    r.add("field36", f, s.field36, 0);
    r.add("field37", f, s.field37, 0);
    r.add_array("reserved577", s.reserved577, 0);
}
void list_members(recorder& r, block_list_result& s) {
    r.add("first_octet", f, s.first_octet, 0);
    r.add("reserved1", f, s.reserved1, 0);
    r.add("block_length", f, s.block_length, 0);
    r.add("field4", f, s.field4, 0);
    r.add("field8", f, s.field8, 0);
    r.add_array("octets10", s.octets10, 0);
    r.add("entry_count", member_kind::count, s.entry_count, 0);
    r.add_array("reserved33", s.reserved33, 0);
    r.add_element_array("entries", s.entries, [&](block_list_entry& e) { list_members(r, e); });
    r.add("field196", f, s.field196, 0);
    r.add("reserved2357", f, s.reserved2357, 0);
    r.add("field198", f, s.field198, 0);
    r.add("field200", f, s.field200, 0);
    r.add_array("reserved2361", s.reserved2361, 0);
    r.add_array("field204", s.field204, 0);
    r.add_array("reserved2376", s.reserved2376, 0);
}
void list_members(recorder& r, mirror_entry& s) {
    r.add("coding", f, s.coding, 0);
    r.add_array("reserved1", s.reserved1, 0);
    r.add("structure_id", f, s.structure_id, 0);
    r.add_array("message", s.message, 0);
    r.add_array("reserved244", s.reserved244, 0);
    r.add_array("octets76", s.octets76, 0);
    r.add("field148", f, s.field148, 0);
    r.add("field150", f, s.field150, 0);
    r.add("reserved547", f, s.reserved547, 0);
    r.add("header_kind", f, s.header_kind, 0);
    r.add_array("data_block_header", s.data_block_header, 0);
    r.add_array("copied_octets", s.copied_octets, 0);
    r.add_array("reserved566", s.reserved566, 0);
}
void list_members(recorder& r, mirror_result_4857& s) {
    r.add("first_octet", f, s.first_octet, 0);
    r.add("reserved1", f, s.reserved1, 0);
    r.add("block_length", f, s.block_length, 0);
    r.add("field4", f, s.field4, 0);
    r.add("entry_count", member_kind::count, s.entry_count, 0);
    r.add_array("reserved6", s.reserved6, 0);
    r.add_element_array("entries", s.entries, [&](mirror_entry& e) { list_members(r, e); });
}
void list_members(recorder& r, mirror_result_4856& s) {
    r.add("first_octet", f, s.first_octet, 0);
    r.add("reserved1", f, s.reserved1, 0);
    r.add("block_length", f, s.block_length, 0);
    r.add("field4", f, s.field4, 0);
    r.add_array("reserved5", s.reserved5, 0);
}
void list_members(recorder& r, mirror_entry_4855& s) {
    r.add("field0", f, s.field0, 0);
    r.add("field4", f, s.field4, 0);
    r.add("field8", f, s.field8, 0);
    r.add("field12", f, s.field12, 0);
    r.add_array("reserved7", s.reserved7, 0);
}
void list_members(recorder& r, mirror_result_4855& s) {
    r.add("first_octet", f, s.first_octet, 0);
    r.add("reserved1", f, s.reserved1, 0);
    r.add("block_length", f, s.block_length, 0);
    r.add("entry_count", member_kind::count, s.entry_count, 0);
    r.add_array("reserved5", s.reserved5, 0);
    r.add_element_array("entries", s.entries, [&](mirror_entry_4855& e) { list_members(r, e); });
}
void list_members(recorder& r, mirror_result_4499& s) {
    r.add("first_octet", f, s.first_octet, 0);
    r.add("reserved1", f, s.reserved1, 0);
    r.add("block_length", f, s.block_length, 0);
    r.add("field4", f, s.field4, 0);
    r.add("field5", f, s.field5, 0);
    r.add("field6", f, s.field6, 0);
    r.add("reserved7", f, s.reserved7, 0);
    r.add("field8", f, s.field8, 0);
    r.add("entry_count", member_kind::count, s.entry_count, 0);
    r.add_array("reserved14", s.reserved14, 0);
    r.add_element_array("entries", s.entries, [&](mirror_entry& e) { list_members(r, e); });
}

template <class T>
void public_result(family_layouts& out, uint16_t id, const char* header) {
    recorder r(out.types, "");
    const std::string name = r.lay_out_fresh<T>([&](T& s) { list_members(r, s); });
    const ksv::api::structure_entry* row = ksv::api::find_structure(id);
    std::string message = row != nullptr ? row->name : "";
    if (id == 18151) message = "SMS-DELIVER";
    if (id == 18152) message = "SMS-STATUS-REPORT";
    if (id == 18153) message = "SMS-SUBMIT";
    out.tops.push_back({id, message, out.types.index.at(name), uint32_t(sizeof(T)), header});
}

void public_results(family_layouts& f) {
    public_result<local_result>(f, 18145, "ksvdll/local_results.h");
    public_result<block_list_result>(f, 18146, "ksvdll/local_results.h");
    public_result<mirror_result_4857>(f, 18147, "ksvdll/local_results.h");
    public_result<mirror_result_4856>(f, 18148, "ksvdll/local_results.h");
    public_result<mirror_result_4855>(f, 18149, "ksvdll/local_results.h");
    public_result<mirror_result_4499>(f, 18150, "ksvdll/local_results.h");
    public_result<sms_deliver_result>(f, 18151, "ksvdll/sms_results.h");
    public_result<sms_status_report_result>(f, 18152, "ksvdll/sms_results.h");
    public_result<sms_submit_result>(f, 18153, "ksvdll/sms_results.h");
}

}  // namespace

std::string c_identifier(std::string_view text) {
    std::string s;
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'A' && c <= 'Z') s += char(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) s += char(c);
        else if (!s.empty() && s.back() != '_') s += '_';
    }
    while (!s.empty() && s.back() == '_') s.pop_back();
    if (s.empty()) return "value";
    if (s[0] >= '0' && s[0] <= '9') s = "n" + s;
    if (is_reserved_word(s)) s += "_value";
    return s;
}

std::string c_type_name(std::string_view catalogue_name) {
    std::string s(catalogue_name);
    for (const char* ns : {"ksv::rr::", "ksv::csn::", "ksv::bits::", "ksv::"}) {
        for (size_t at; (at = s.find(ns)) != std::string::npos;) s.erase(at, std::string_view(ns).size());
    }
    std::string name = c_identifier(s);
    // csn_ and a type of the family's own csn_ name (csn_list<...>) once.
    for (const char* prefix : {"rr_rr_", "csn_csn_"}) {
        const size_t half = std::string_view(prefix).size() / 2;
        if (name.rfind(prefix, 0) == 0) name.erase(0, half);
    }
    return name;
}

family_layouts lay_out_family(layout_family family) {
    family_layouts f;
    if (family == layout_family::public_results) {
        public_results(f);
        settle(f.types);
        return f;
    }
    // The ids of both structure tables, in id order: the catalogue's, then
    // those beyond it.
    for (size_t i = 0; i < ksv::api::structure_count; ++i) {
        const uint16_t id = ksv::api::structure_at(i).id;
        if (family == layout_family::rr) {
            const ksv::rr::rr_codec* c = ksv::rr::find_codec(id);
            if (c == nullptr || c->layout == nullptr) continue;
            f.tops.push_back({id, c->name, c->layout(f.types), c->size});
        } else {
            const ksv::csn::csn_codec* c = ksv::csn::find_codec(id);
            if (c == nullptr || c->layout == nullptr) continue;
            f.tops.push_back({id, c->name, c->layout(f.types), c->size});
        }
    }
    settle(f.types);
    return f;
}

std::string family_header(layout_family family) {
    if (family == layout_family::public_results)
        return "/* ksvdll results of the local messages (18145 to 18150) and of the SMS\n"
               " * TPDUs (18151 to 18153): the public headers declare them, with their\n"
               " * offsets checked for 32-bit hosts. */\n"
               "#include \"ksvdll/local_results.h\"\n#include \"ksvdll/sms_results.h\"\n";
    const family_layouts f = lay_out_family(family);
    const bool rr = family == layout_family::rr;
    const std::string guard = rr ? "KSVDLL_RR_STRUCTURES_H" : "KSVDLL_CSN_STRUCTURES_H";
    const std::string ilp32 = rr ? "KSV_RR_ILP32" : "KSV_CSN_ILP32";
    std::string out;
    out += rr ? "/* ksvdll radio resource structures: the result layouts of the radio\n"
                " * resource messages (TS 44.018) as the library decodes into and encodes\n"
                " * from them, one struct per type, derived from the library's own\n"
                " * descriptions by `ksvdump header --family rr`. Do not edit: the build\n"
                " * checks that this file equals what the descriptions give. */\n"
              : "/* ksvdll CSN.1 structures: the result layouts of the RLC/MAC control\n"
                " * messages (TS 44.060) and the CSN.1-coded radio resource messages as the\n"
                " * library decodes into and encodes from them, one struct per type, derived\n"
                " * from the library's own descriptions by `ksvdump header --family csn`.\n"
                " * Do not edit: the build checks that this file equals what the\n"
                " * descriptions give. */\n";
    out += "#ifndef " + guard + "\n#define " + guard + "\n\n#include <stddef.h>\n#include <stdint.h>\n\n";
    out += "/* The layouts are those of 32-bit hosts (pointers of four bytes). */\n";
    out += "#if UINTPTR_MAX == 0xFFFFFFFFu\n#define " + ilp32 + " 1\n#else\n#define " + ilp32 + " 0\n#endif\n";
    out += "#ifndef KSV_LAYOUT_CHECK\n#ifdef __cplusplus\n#define KSV_LAYOUT_CHECK(c, m) static_assert(c, m)\n#else\n"
           "#define KSV_LAYOUT_CHECK(c, m) _Static_assert(c, m)\n#endif\n#endif\n\n";
    out += "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n";
    for (const auto& t : f.tops) {
        char line[160];
        std::snprintf(line, sizeof line, "#define KSV_STRUCTURE_ID_%s %uu\n",
                      c_type_name(f.types.types[t.type].name).c_str(), unsigned(t.structure_id));
        // Two ids may share one layout: the first names it.
        if (out.find(std::string(line).substr(0, std::string(line).find(' ', 8))) == std::string::npos) out += line;
    }
    out += "\n";
    std::map<size_t, std::string> notes;
    for (const auto& t : f.tops) {
        std::string& n = notes[t.type];
        n += (n.empty() ? "/* " : "\n * ") + t.message + ": structure_id " + std::to_string(t.structure_id) +
             ", result of " + std::to_string(t.result_size) + " octets";
    }
    for (auto& [k, n] : notes) n += " */";
    for (const type_layout& t : f.types.types)
        out += "typedef struct " + c_type_name(t.name) + " " + c_type_name(t.name) + ";\n";
    out += "\n";
    for (size_t i = 0; i < f.types.types.size(); ++i) {
        auto it = notes.find(i);
        emit_type(out, f.types.types[i], ilp32, it != notes.end() ? it->second : std::string());
    }
    out += "#ifdef __cplusplus\n}\n#endif\n\n#endif\n";
    return out;
}

std::string layout_listing(const family_layouts& f, const family_layouts::top& t) {
    std::string out;
    char line[256];
    std::set<size_t> shown;
    std::vector<size_t> todo{t.type};
    while (!todo.empty()) {
        const size_t i = todo.front();
        todo.erase(todo.begin());
        if (!shown.insert(i).second) continue;
        const type_layout& l = f.types.types[i];
        if (i == t.type)
            std::snprintf(line, sizeof line, "%s (structure_id %u): struct %s, %u bytes, aligned to %u%s%s\n",
                          t.message.c_str(), unsigned(t.structure_id), c_type_name(l.name).c_str(), l.size,
                          l.alignment, t.header != nullptr ? ", declared in " : "",
                          t.header != nullptr ? t.header : "");
        else
            std::snprintf(line, sizeof line, "\nstruct %s: %u bytes, aligned to %u\n", c_type_name(l.name).c_str(),
                          l.size, l.alignment);
        out += line;
        std::snprintf(line, sizeof line, "%6s %5s  %-11s %5s  %-48s %s\n", "offset", "size", "kind", "width", "name",
                      "type");
        out += line;
        std::vector<std::pair<std::string, const member*>> rows;
        auto walk = [&](auto& self, const std::vector<member>& list, const std::string& path) -> void {
            for (const member& m : list) {
                rows.emplace_back(path + m.name, &m);
                if (m.kind == member_kind::choice)
                    for (const member& a : m.members) {
                        if (a.members.size() == 1 && a.members[0].offset == m.offset &&
                            a.members[0].kind != member_kind::choice)
                            self(self, a.members, path + m.name + ".");
                        else self(self, a.members, path + m.name + "." + a.name + ".");
                    }
            }
        };
        walk(walk, l.members, "");
        for (const auto& [path, m] : rows) {
            std::string type = m->type.empty() ? "-" : c_type_name(m->type);
            if (!m->type.empty()) {
                const auto it = f.types.index.find(m->type);
                if (it != f.types.index.end()) todo.push_back(it->second);
            }
            if (m->kind == member_kind::array || m->kind == member_kind::element_array)
                type += " [" + std::to_string(m->count) + "]";
            std::string width = m->width != 0 ? std::to_string(m->width) : std::string("-");
            std::snprintf(line, sizeof line, "%6u %5u  %-11s %5s  %-48s %s\n", m->offset, m->size,
                          kind_name(m->kind), width.c_str(), path.c_str(), type.c_str());
            out += line;
        }
    }
    return out;
}

type_layout settled_copy(const catalogue& c, size_t type) {
    type_layout t = c.types.at(type);
    settle_list(t.members);
    return t;
}

std::vector<flat_member> flatten(const type_layout& t) {
    std::vector<flat_member> out;
    flatten_into(t.members, "", out);
    return out;
}

}  // namespace ksv::layout
