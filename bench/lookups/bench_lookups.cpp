// The look-ups in ns per call: message types (hits and misses), a caller's
// pair table, and the catalogue by id and by name.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/message_types.h"

namespace {

using namespace ksv::bytecode;

// Times four look-up functions with keys that change on each iteration, taken from the tables
// themselves or from a counter, so no single entry decides the figure. Each result goes to
// DoNotOptimize, which keeps the compiler from dropping the call. Table indexes return to 0 by
// comparison, which keeps a division out of the timed loop.
void bm_find_structure_id_hits(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        const message_type_entry& e = message_type_entries[i];
        const uint8_t pdu[2] = {0x05, e.message_type};
        benchmark::DoNotOptimize(find_structure_id(e.message_id, pdu, 16));
        i = i + 1 == message_type_count ? 0 : i + 1;
    }
}
BENCHMARK(bm_find_structure_id_hits);

// The key runs through 128 values, 0x80 to 0xFF, then repeats: counts 5 and 133 both give 0x85.
// One iteration makes two look-ups, so its time covers both.
void bm_find_structure_id_misses(benchmark::State& state) {
    uint32_t type = 0;
    for (auto _ : state) {
        const uint8_t pdu[2] = {0x05, uint8_t(type | 0x80)};  // no listed type has the top bit set
        benchmark::DoNotOptimize(find_structure_id(623, pdu, 16));
        benchmark::DoNotOptimize(find_structure_id(624, pdu, 16));
        ++type;
    }
}
BENCHMARK(bm_find_structure_id_misses);

void bm_find_structure_id_by_value(benchmark::State& state) {
    const uint16_t* pairs = message_type_pairs();
    size_t i = 0;
    for (auto _ : state) {
        // The pairs lie flat, so i = 3 searches for pairs[6].
        benchmark::DoNotOptimize(find_structure_id_by_value(pairs, uint32_t(message_type_count), pairs[2 * i]));
        i = i + 1 == message_type_count ? 0 : i + 1;
    }
}
BENCHMARK(bm_find_structure_id_by_value);

void bm_structure_name(benchmark::State& state) {
    uint16_t id = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(structure_name(id));
        // 29 shares no factor with 8000, so all 8000 ids come up before one repeats; 7975 is
        // followed by 4.
        id = uint16_t((id + 29) % 8000);
    }
}
BENCHMARK(bm_structure_name);

void bm_structure_id(benchmark::State& state) {
    std::vector<std::string> names;
    for (uint32_t i = 0; i < catalogue_size(); ++i) names.emplace_back(catalogue_entries()[i].name);
    // With an empty catalogue, these keep names[0] valid.
    if (names.empty()) names = {"cc_peer_setup_nw_ms_struct", "Invoke", "no_such_struct"};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(structure_id(names[i].c_str()));
        i = i + 1 == names.size() ? 0 : i + 1;
    }
}
BENCHMARK(bm_structure_id);

}  // namespace
