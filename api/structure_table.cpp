// Build-time proof that the catalogue's structure table is complete,
// ordered, agrees with the list of entry points per family, that the table
// beyond the catalogue keeps its rules, and that shared codecs stay on
// structures of one layout.
#include "api/structure_table.h"

#include "ksvdll/ids.h"

namespace ksv::api {
namespace {

using sf = structure_family;

struct id_span {
    uint16_t first, last;
    structure_family family;
};

// Which ids reach which family, as the entry points group them; an
// independent statement of the family column.
constexpr id_span family_spans[] = {
    {18045, 18051, sf::gen},          {18052, 18053, sf::csn_peer_only}, {18054, 18054, sf::none},
    {18055, 18055, sf::gen},          {18056, 18056, sf::gen_in_csn_block}, {18057, 18057, sf::csn_peer_only},
    {18058, 18065, sf::gen},          {18066, 18066, sf::csn_peer_only}, {18067, 18087, sf::gen},
    {18088, 18091, sf::csn_peer_only}, {18092, 18097, sf::gen},         {18098, 18098, sf::csn_peer_only},
    {18099, 18099, sf::gen},          {18100, 18101, sf::csn},           {18102, 18102, sf::gen},
    {18103, 18106, sf::csn},          {18107, 18107, sf::gen},           {18108, 18123, sf::csn},
    {18124, 18125, sf::gen},          {18126, 18127, sf::csn},           {18128, 18129, sf::gen},
    {18130, 18130, sf::csn},          {18131, 18131, sf::gen},           {18132, 18135, sf::csn},
    {18136, 18136, sf::gen},          {18137, 18140, sf::csn},           {18141, 18144, sf::csn_release_only},
    {18145, 18146, sf::composite},    {18147, 18150, sf::mirror},
};

constexpr structure_family family_by_span(uint16_t id) {
    for (const auto& s : family_spans)
        if (id >= s.first && id <= s.last) return s.family;
    return sf::none;
}

constexpr bool rows_complete_and_ordered() {
    for (size_t i = 0; i < structure_table.size(); ++i)
        if (structure_table[i].id != first_table_id + i) return false;
    return true;
}

constexpr bool families_match_entry_points() {
    for (const auto& e : structure_table)
        if (e.family != family_by_span(e.id)) return false;
    return true;
}

constexpr bool sizes_present_where_given() {
    for (const auto& e : structure_table) {
        const bool sizeless = e.family == sf::none || e.family == sf::csn_release_only;
        if (sizeless != (e.size == 0)) return false;
    }
    return true;
}

constexpr const structure_entry& row_of(uint16_t id) { return structure_table[id - first_table_id]; }

// A structure decoded, encoded or initialised by another id's functions has
// that id's layout; one whose free function is borrowed is at least a gen
// structure. Owners are not themselves borrowers. Rows of either table may
// share, with owners in either table.
constexpr bool sharing_is_sound() {
    for (size_t i = 0; i < structure_count; ++i) {
        const structure_entry& e = structure_at(i);
        if (e.coder_id == e.id && e.init_id == e.id && e.free_id == e.id) continue;
        if (e.family != sf::gen) return false;
        for (uint16_t other : {e.coder_id, e.init_id, e.free_id}) {
            if (other == e.id) continue;
            // Looked up by index: a sanitizing build cannot compare the
            // address of a row with null in a constant expression.
            if (!in_structure_table(other)) return false;
            const structure_entry& o = structure_at(structure_index(other));
            if (o.family != sf::gen) return false;
            if (o.coder_id != o.id || o.init_id != o.id || o.free_id != o.id) return false;
        }
        if (structure_row(e.coder_id).size != e.size || structure_row(e.init_id).size != e.size) return false;
    }
    return true;
}

// The dense index and the look-up agree on every row of both tables, and
// the ids between and around them have none.
constexpr bool look_up_finds_every_row() {
    for (size_t i = 0; i < structure_count; ++i)
        if (structure_index(structure_at(i).id) != i) return false;
    for (uint32_t id : {0u, 18044u, 18151u, 18157u, 28044u, 28045u, 65535u, 0x10000u + 18045u})
        if (in_structure_table(id)) return false;
    return true;
}

constexpr uint32_t size_total() {
    uint32_t total = 0;
    for (const auto& e : structure_table) total += e.size;
    return total;
}

static_assert(structure_table.size() == 106);
static_assert(rows_complete_and_ordered());
static_assert(families_match_entry_points());
static_assert(sizes_present_where_given());
static_assert(sharing_is_sound());
static_assert(look_up_finds_every_row());
static_assert(first_extended_id == KSV_ID_EXTENDED_FIRST && last_extended_id == KSV_ID_EXTENDED_LAST);
static_assert(first_extended_id > KSV_ID_MARK_DECODE_FAILED && last_extended_id < KSV_ID_PACK_BYTECODE);
// A second reading of the size column: an edit of any size breaks the sum.
static_assert(size_total() == 23823);
static_assert(row_of(18056).size == 16 && row_of(18059).size == 4 && row_of(18097).size == 4);
static_assert(row_of(18145).size == 488 && row_of(18146).size == 2380);
static_assert(row_of(18147).size == 4552 && row_of(18148).size == 1896 && row_of(18149).size == 1912 &&
              row_of(18150).size == 4560);
static_assert(row_of(18076).coder_id == 18076 && row_of(18076).init_id == 18074 && row_of(18076).free_id == 18074);
static_assert(row_of(18068).free_id == 18070 && row_of(18068).init_id == 18068);
static_assert(row_of(18097).coder_id == 18059 && row_of(18087).coder_id == 18074);

}  // namespace
}  // namespace ksv::api
