// The C declarations of the radio resource and CSN.1 results: made from the
// descriptions, committed as public headers, and faithful to the library's
// own structures.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "api/structure_table.h"
#include "codec/rr/ccch/ccch.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_downlink_messages.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "ksvdll/csn_structures.h"
#include "ksvdll/rr_structures.h"
#include "tools/layouts/layout_declarations.h"

namespace {

using ksv::layout::member;
using ksv::layout::member_kind;
using ksv::layout::type_layout;
using ksv::layout::layout_family;

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

uint32_t round_up(uint32_t n, uint32_t a) { return (n + a - 1) / a * a; }

struct family_case {
    layout_family family;
    const char* header;
};
const family_case families[] = {{layout_family::rr, "rr_structures.h"}, {layout_family::csn, "csn_structures.h"}};

// A description change shows up in the header the hosts compile.
TEST(LayoutDeclarations, CommittedHeadersEqualWhatTheDescriptionsGive) {
    for (const family_case& f : families) {
        const std::string committed = read_file(std::string(KSV_PUBLIC_INCLUDE_DIR) + "/ksvdll/" + f.header);
        ASSERT_FALSE(committed.empty()) << f.header;
        EXPECT_TRUE(committed == ksv::layout::family_header(f.family))
            << "include/ksvdll/" << f.header
            << " differs from the descriptions; rewrite it with the structure_headers target";
    }
}

// Every id the structure tables give a radio resource or CSN.1 codec has a
// declared layout of the codec's size, whether it owns the codec or shares
// another id's.
TEST(LayoutDeclarations, EveryFamilyIdHasALayoutOfItsSize) {
    const ksv::layout::family_layouts rr = ksv::layout::lay_out_family(layout_family::rr);
    const ksv::layout::family_layouts csn = ksv::layout::lay_out_family(layout_family::csn);
    size_t checked = 0;
    for (size_t index = 0; index < ksv::api::structure_count; ++index) {  // the catalogue's ids, then those beyond it
        const uint32_t id = ksv::api::structure_at(index).id;
        const ksv::api::structure_entry* row = ksv::api::find_structure(id);
        using ksv::api::structure_family;
        const bool gen = row->family == structure_family::gen || row->family == structure_family::gen_in_csn_block;
        const bool csn_row = row->family == structure_family::csn || row->family == structure_family::csn_peer_only;
        if (!gen && !csn_row) continue;
        const ksv::layout::family_layouts& f = gen ? rr : csn;
        const auto top = std::find_if(f.tops.begin(), f.tops.end(),
                                      [&](const auto& t) { return t.structure_id == row->coder_id; });
        const bool has_codec = gen ? ksv::rr::find_codec(row->coder_id) != nullptr
                                   : ksv::csn::find_codec(row->coder_id) != nullptr;
        if (!has_codec) continue;  // not built yet: the dispatchers refuse it too
        ASSERT_NE(top, f.tops.end()) << id;
        const type_layout& t = f.types.types[top->type];
        EXPECT_LE(t.size, top->result_size) << id;
        if (gen) {
            EXPECT_EQ(t.size, top->result_size) << id;
            EXPECT_EQ(top->result_size, row->size) << id;
        }
        ++checked;
    }
    EXPECT_GT(checked, 0u);
}

// Each byte of every structure up to its last member belongs to a member
// the description names or is padding the alignment of the next member
// puts there: a member the descriptions do not name would show as a gap.
void expect_covered(const type_layout& t) {
    uint32_t at = 0;
    for (const member& m : t.members) {
        EXPECT_TRUE(m.offset == at || m.offset == round_up(at, m.alignment))
            << t.name << ": bytes " << at << " to " << m.offset << " before " << m.name << " belong to no member";
        at = std::max(at, m.offset + m.size);
        if (m.kind == member_kind::choice) {
            // The union ends where its widest alternative does.
            for (const member& a : m.members) at = std::max(at, a.offset + round_up(a.size, a.alignment));
        }
    }
    // Room after the last member is the room the host's layout keeps
    // (declared as a reserved member); it is never before a member.
    EXPECT_LE(at, t.size) << t.name;
}

TEST(LayoutDeclarations, EveryByteBelongsToANamedMemberOrPadding) {
    for (layout_family family : {layout_family::rr, layout_family::csn, layout_family::public_results}) {
        const ksv::layout::family_layouts all = ksv::layout::lay_out_family(family);
        for (const type_layout& t : all.types.types) expect_covered(t);
    }
}

// Names are C identifiers, lower snake case, unique among siblings.
void expect_names(const std::vector<member>& list, const std::string& where) {
    std::set<std::string> seen;
    for (const member& m : list) {
        EXPECT_TRUE(seen.insert(m.name).second) << where << ": " << m.name << " twice";
        EXPECT_FALSE(m.name.empty()) << where;
        EXPECT_FALSE(m.name[0] >= '0' && m.name[0] <= '9') << where << "." << m.name;
        for (char c : m.name)
            EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') << where << "." << m.name;
        expect_names(m.members, where + "." + m.name);
    }
}

TEST(LayoutDeclarations, MemberNamesAreUniqueLowerSnakeCase) {
    for (layout_family family : {layout_family::rr, layout_family::csn, layout_family::public_results}) {
        const ksv::layout::family_layouts all = ksv::layout::lay_out_family(family);
        for (const type_layout& t : all.types.types) expect_names(t.members, t.name);
    }
}

TEST(LayoutDeclarations, IdentifiersFromDescriptionNames) {
    const struct {
        const char* name;
        const char* identifier;
    } cases[] = {{"LSA identity", "lsa_identity"}, {"channel description 2/TN", "channel_description_2_tn"},
                 {"3g_ba_used", "n3g_ba_used"},     {"L2 pseudo length", "l2_pseudo_length"},
                 {"default", "default_value"},      {"--", "value"}};
    for (const auto& c : cases) EXPECT_EQ(ksv::layout::c_identifier(c.name), c.identifier) << c.name;
}

// Worked layouts the families assert next to their types, seen through the
// layout operation: the MAC header (a choice word and a union of the
// basic and extended headers at 4) and the Enhanced Measurement Report.
const ksv::layout::flat_member* find(const std::vector<ksv::layout::flat_member>& all, const std::string& path) {
    for (const auto& m : all)
        if (m.path == path) return &m;
    return nullptr;
}

TEST(LayoutDeclarations, WorkedLayoutsThroughTheLayoutOperation) {
    const ksv::layout::family_layouts csn = ksv::layout::lay_out_family(layout_family::csn);
    const type_layout* mac = csn.types.find("csn_ksv::csn::mac_header");
    ASSERT_NE(mac, nullptr);
    EXPECT_EQ(mac->size, 20u);
    const auto members = ksv::layout::flatten(*mac);
    const struct {
        const char* path;
        uint32_t offset, size;
    } mac_cases[] = {{"payload_type", 0, 4},
                     {"payload_type_choice", 4, 16},
                     {"payload_type_choice.basic", 4, 3},
                     {"payload_type_choice.extended", 4, 16}};
    for (const auto& c : mac_cases) {
        const auto* m = find(members, c.path);
        ASSERT_NE(m, nullptr) << c.path;
        EXPECT_EQ(m->offset, c.offset) << c.path;
        EXPECT_EQ(m->size, c.size) << c.path;
    }
    const auto emr = std::find_if(csn.tops.begin(), csn.tops.end(), [](const auto& t) { return t.structure_id == 18091; });
    ASSERT_NE(emr, csn.tops.end());
    const auto emr_members = ksv::layout::flatten(csn.types.types[emr->type]);
    const struct {
        const char* path;
        uint32_t offset;
    } emr_cases[] = {{"serving_cell_present", 8}, {"serving_cell", 12}, {"invalid_bsic_count", 18},
                     {"invalid_bsic_items", 20}, {"bitmap_present", 24}, {"bitmap_count", 28},
                     {"bitmap_items", 32},       {"additions_rel_8", 36}, {"rel_8", 40}};
    for (const auto& c : emr_cases) {
        const auto* m = find(emr_members, c.path);
        ASSERT_NE(m, nullptr) << c.path;
        EXPECT_EQ(m->offset, c.offset) << c.path;
    }
}

// The results the public headers declare themselves: every one of
// 18145 to 18153 listed, every byte of it (the coverage test above), at the
// size of the structure table's row.
TEST(LayoutDeclarations, PublicResultsAreListedAtTheirSizes) {
    const ksv::layout::family_layouts all = ksv::layout::lay_out_family(layout_family::public_results);
    ASSERT_EQ(all.tops.size(), 9u);
    for (uint16_t id = 18145; id <= 18153; ++id) {
        const auto top = std::find_if(all.tops.begin(), all.tops.end(), [&](const auto& t) { return t.structure_id == id; });
        ASSERT_NE(top, all.tops.end()) << id;
        const ksv::api::structure_entry* row = ksv::api::find_structure(id);
        if (row != nullptr) {
            EXPECT_EQ(top->result_size, row->size) << id;
        }
        const type_layout& t = all.types.types[top->type];
        EXPECT_EQ(t.size, top->result_size) << id;
        EXPECT_FALSE(t.members.empty()) << id;
    }
}

// The headers in a C++ host, next to the library's own structures.
static_assert(sizeof(::csn_packet_access_reject) == sizeof(ksv::csn::packet_access_reject));
static_assert(offsetof(::csn_packet_access_reject, reject) == offsetof(ksv::csn::packet_access_reject, reject));
static_assert(offsetof(::csn_packet_access_reject, rest) == offsetof(ksv::csn::packet_access_reject, rest));
static_assert(offsetof(::csn_mac_header, payload_type_choice) == offsetof(ksv::csn::mac_header, header));
static_assert(sizeof(::rr_immediate_assignment) == sizeof(ksv::rr::immediate_assignment));
static_assert(offsetof(::rr_immediate_assignment, packet_channel_description) ==
              offsetof(ksv::rr::immediate_assignment, channel));
static_assert(offsetof(::rr_immediate_assignment, mobile_allocation_items) ==
              offsetof(ksv::rr::immediate_assignment, mobile_allocation_items));
static_assert(offsetof(::rr_immediate_assignment, ia_rest_octets) ==
              offsetof(ksv::rr::immediate_assignment, rest_octets));

// What the C compiler made of the committed headers (c99_structures.c).
extern "C" {
struct c_offset {
    const char* what;
    unsigned long value;
};
extern const struct c_offset c99_structure_offsets[];
extern const unsigned c99_structure_offset_count;
}

TEST(LayoutDeclarations, CompiledAsC99TheHeadersGiveTheLibrarysOffsets) {
    const ksv::layout::family_layouts csn = ksv::layout::lay_out_family(layout_family::csn);
    const ksv::layout::family_layouts rr = ksv::layout::lay_out_family(layout_family::rr);
    auto expected = [&](const std::string& what) -> long {
        // "family type path" or "family type sizeof"
        std::istringstream in(what);
        std::string family, type, path;
        in >> family >> type >> path;
        const ksv::layout::family_layouts& f = family == "rr" ? rr : csn;
        for (const type_layout& t : f.types.types) {
            if (ksv::layout::c_type_name(t.name) != type) continue;
            if (path == "sizeof") return long(t.size);
            for (const auto& m : ksv::layout::flatten(t))
                if (m.path == path) return long(m.offset);
        }
        return -1;
    };
    ASSERT_GT(c99_structure_offset_count, 0u);
    for (unsigned i = 0; i < c99_structure_offset_count; ++i)
        EXPECT_EQ(long(c99_structure_offsets[i].value), expected(c99_structure_offsets[i].what))
            << c99_structure_offsets[i].what;
}

}  // namespace

// A small radio resource type with each kind of construct: what the layout
// operation records of it, and how a choice becomes a union only when its
// alternatives share bytes.
namespace fixture {
struct item {
    uint8_t a;
    uint16_t b;
};
struct sample {
    uint8_t plain;
    uint8_t extra_present;
    uint8_t extra;
    uint32_t kind;  // choice tag
    union {
        uint8_t short_form;
        struct {
            uint8_t x;
            uint32_t y;
        } long_form;
    } u;
    uint8_t side;  // choice tag
    uint8_t left;  // alternatives side by side: no union
    uint8_t right;
    uint8_t count;
    uint8_t capacity;
    item* items;
};
template <class Op>
void describe(Op& op, item& s) {
    op.field("A", s.a, 3);
    op.field("B", s.b, 11);
}
template <class Op>
void describe(Op& op, sample& s) {
    op.field("Plain value", s.plain, 8);
    op.optional("Extra", s.extra_present, [&](auto& o) { o.field("extra", s.extra, 4); });
    op.choice("Kind", s.kind, 1, ksv::rr::alternative(0, 1, "short", [&](auto& o) { o.field("short form", s.u.short_form, 5); }),
              ksv::rr::alternative(1, 1, "long form", [&](auto& o) {
                  o.field("x", s.u.long_form.x, 3);
                  o.field("y", s.u.long_form.y, 20);
              }));
    op.choice_lh("Side", s.side, [&](auto& o) { o.field("left", s.left, 2); },
                 [&](auto& o) { o.field("right", s.right, 2); });
    op.counted_array("Items", s.count, s.capacity, s.items, 4, 2, [](auto& o, item& i) { o.element(nullptr, i); });
}
}  // namespace fixture

TEST(LayoutDeclarations, RadioResourceLayoutOperationRecordsEveryConstruct) {
    ksv::layout::catalogue c;
    const size_t at = ksv::rr::type_codec<fixture::sample>::layout(c);
    ksv::layout::type_layout t = c.types[at];
    ASSERT_EQ(t.size, sizeof(fixture::sample));
    // The item type was laid out on its own, from a fresh item.
    const type_layout* item = c.find("rr_fixture::item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->members.size(), 2u);

    const struct {
        const char* path;
        uint32_t offset;
        member_kind kind;
    } cases[] = {
        {"plain_value", offsetof(fixture::sample, plain), member_kind::field},
        {"extra_present", offsetof(fixture::sample, extra_present), member_kind::flag},
        {"extra", offsetof(fixture::sample, extra), member_kind::field},
        {"kind_tag", offsetof(fixture::sample, kind), member_kind::tag},
        {"side_tag", offsetof(fixture::sample, side), member_kind::tag},
        {"items_count", offsetof(fixture::sample, count), member_kind::count},
        {"items_capacity", offsetof(fixture::sample, capacity), member_kind::capacity},
        {"items_items", offsetof(fixture::sample, items), member_kind::items},
    };
    const std::vector<member>& raw = t.members;
    for (const auto& k : cases) {
        const std::string name = ksv::layout::c_identifier(k.path);
        const auto m = std::find_if(raw.begin(), raw.end(), [&](const member& r) {
            return ksv::layout::c_identifier(r.name) == name;
        });
        ASSERT_NE(m, raw.end()) << k.path;
        EXPECT_EQ(m->offset, k.offset) << k.path;
        EXPECT_EQ(m->kind, k.kind) << k.path;
    }
    const auto items = std::find_if(raw.begin(), raw.end(), [](const member& r) { return r.kind == member_kind::items; });
    ASSERT_NE(items, raw.end());
    EXPECT_EQ(items->type, "rr_fixture::item");
}

TEST(LayoutDeclarations, ChoicesBecomeUnionsOnlyWhereAlternativesShareBytes) {
    const std::string header = ksv::layout::family_header(layout_family::csn);
    // The MAC header's alternatives share their bytes: a union.
    EXPECT_NE(header.find("    union {\n        struct csn_mac_header_basic basic;\n        struct "
                          "csn_mac_header_extended extended;\n    } payload_type_choice;"),
              std::string::npos);
    ksv::layout::catalogue c;
    const size_t at = ksv::rr::type_codec<fixture::sample>::layout(c);
    std::vector<member> kinds;
    for (const member& m : c.types[at].members)
        if (m.kind == member_kind::choice) kinds.push_back(m);
    ASSERT_EQ(kinds.size(), 2u);  // as recorded, before settling
    // Settled, the Kind choice stays a union (short_form and x share byte
    // 8) and the Side choice is joined into the structure. An alternative
    // named by a C keyword would take a suffix (long -> long_value).
    ksv::layout::type_layout settled = ksv::layout::settled_copy(c, at);
    size_t unions = 0;
    for (const member& m : settled.members) unions += m.kind == member_kind::choice;
    EXPECT_EQ(unions, 1u);
    const auto paths = ksv::layout::flatten(settled);
    for (const char* p : {"kind.short_form", "kind.long_form.x", "kind.long_form.y", "left", "right"})
        EXPECT_NE(find(paths, p), nullptr) << p;
    const auto* y = find(paths, "kind.long_form.y");
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->offset, offsetof(fixture::sample, u.long_form.y));
}
