// The structure catalogue: names and ids derived from the program listing
// at compile time, one table sorted by name and one index sorted by id.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/program_listing.h"
#include "codec/bytecode/width_classes.h"

namespace ksv::bytecode {
namespace {

static_assert(sizeof(catalogue_entry) == sizeof(void*) + 4 && offsetof(catalogue_entry, structure_id) == sizeof(void*) &&
                  offsetof(catalogue_entry, zero) == sizeof(void*) + 2,
              "catalogue entries are {name, id, 0}");

constexpr assembler::name_table names = assembler::collect_names(program_listing);
static_assert(names.error == assembler::fault::none, "structure names or ids of the listing are wrong");

struct tables {
    std::array<catalogue_entry, structure_count> entries{};  // sorted by name
    std::array<uint16_t, structure_count> by_id{};           // indexes into entries, sorted by id
};

constexpr tables build() {
    tables t;
    for (uint32_t i = 0; i < structure_count; ++i)
        t.entries[i] = catalogue_entry{names.by_name[i].name.data(), names.by_name[i].id, 0};
    for (uint32_t i = 0; i < structure_count; ++i) t.by_id[i] = static_cast<uint16_t>(i);
    std::sort(t.by_id.begin(), t.by_id.end(),
              [&t](uint16_t a, uint16_t b) { return t.entries[a].structure_id < t.entries[b].structure_id; });
    return t;
}

constexpr tables catalogue = build();

// Both orders are strict: names and ids are unique.
constexpr bool sorted_and_unique() {
    for (uint32_t i = 1; i < structure_count; ++i) {
        if (assembler::compare_names(catalogue.entries[i - 1].name, catalogue.entries[i].name) >= 0) return false;
        if (catalogue.entries[catalogue.by_id[i - 1]].structure_id >= catalogue.entries[catalogue.by_id[i]].structure_id)
            return false;
    }
    return true;
}
static_assert(sorted_and_unique());
static_assert(catalogue.entries[catalogue.by_id[0]].structure_id == 0);
static_assert(catalogue.entries[catalogue.by_id[structure_count - 1]].structure_id == 7999);

// Every name of the listing ends in a zero byte, so the host can read it as text.
constexpr bool names_are_terminated() {
    for (const auto& n : names.by_name)
        if (n.name.data()[n.name.size()] != '\0') return false;
    return true;
}
static_assert(names_are_terminated());

// One bit per id up to the highest: whether a structure starts there, for
// the entry points' check without a search.
constexpr uint32_t id_limit = catalogue.entries[catalogue.by_id[structure_count - 1]].structure_id + 1u;

constexpr std::array<uint32_t, (id_limit + 31) / 32> build_starts() {
    std::array<uint32_t, (id_limit + 31) / 32> bits{};
    for (const catalogue_entry& e : catalogue.entries) bits[e.structure_id / 32] |= 1u << (e.structure_id % 32);
    return bits;
}

constexpr std::array<uint32_t, (id_limit + 31) / 32> structure_starts = build_starts();

}  // namespace

const catalogue_entry* catalogue_entries() { return catalogue.entries.data(); }
uint32_t catalogue_size() { return structure_count; }

// The width-class and alignment tables are constant (width_classes.h); there
// is nothing to fill, and repeated or concurrent calls are harmless.
void init() {}

const char* structure_name(uint16_t id) {
    int32_t low = 0;
    int32_t high = static_cast<int32_t>(structure_count) - 1;
    while (low <= high) {
        const int32_t middle = (low + high) / 2;
        const catalogue_entry& e = catalogue.entries[catalogue.by_id[static_cast<uint32_t>(middle)]];
        if (id == e.structure_id) return e.name;
        if (id < e.structure_id)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return nullptr;
}

bool is_structure_start(uint16_t id) { return id < id_limit && ((structure_starts[id / 32] >> (id % 32)) & 1) != 0; }

void report_unknown_structure(void* buffer, uint32_t octets, uint16_t id) {
    if (buffer == nullptr) return;
    uint8_t report[6] = {error_unknown_structure, 0};
    std::memcpy(report + 2, &id, 2);
    std::memcpy(report + 4, &id, 2);
    auto* out = static_cast<uint8_t*>(buffer);
    for (uint32_t i = 0; i < 6 && i < octets; ++i)
        if (i != 1) out[i] = report[i];
}

int32_t structure_id(const char* name) {
    if (name == nullptr) return not_found;
    const std::string_view wanted(name);
    int32_t low = 0;
    int32_t high = static_cast<int32_t>(structure_count) - 1;
    while (low <= high) {
        const int32_t middle = (low + high) / 2;
        const catalogue_entry& e = catalogue.entries[static_cast<uint32_t>(middle)];
        const int c = assembler::compare_names(wanted, e.name);
        if (c == 0) return e.structure_id;
        if (c < 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return not_found;
}

}  // namespace ksv::bytecode
