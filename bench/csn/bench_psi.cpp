// ns per block for the packet system information messages: decode into a
// fresh result block (create, decode, release, as the dispatchers do) and
// encode a decoded result, over 23 octets; the floor reads PSI 1's fields
// straight from its octets.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "codec/bits/bits.h"
#include "bench/csn/csn_bench.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "tests/support/hex.h"

namespace {

struct message {
    const char* name;
    uint16_t id;
    const char* hex;
};

// PSI 1 with the GPRS cell options extension, PRACH control and the Rel-6
// additions; PSI 13 with a mobile allocation and the additions up to Rel-6.
const message messages[] = {
    {"psi1", 18109, "40c4b26adea72b94e7736aa55a6cc6891a659aa1ce8ef3"},
    {"psi13", 18115, "40dd6da104b16b69cbfa46f66119f52b2b2b2b2b2b2b2b"},
};

using ksv::test_support::from_hex;

void decode(benchmark::State& state, const message& m) { ksv::csn_bench::decode(state, m.id, m.hex, 23); }
void encode(benchmark::State& state, const message& m) { ksv::csn_bench::encode(state, m.id, m.hex, 23); }

// The least a PSI 1 decoder does: extract its 69 fields.
void floor_psi1(benchmark::State& state) {
    const std::vector<uint8_t> block = from_hex(messages[0].hex);
    static constexpr uint8_t widths[] = {2, 2, 1, 3, 6, 2, 3, 4, 4, 6, 1, 4, 1, 2, 3, 3, 3, 1, 1, 4, 1, 3, 3, 3,
                                         1, 6, 1, 1, 4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 16, 2, 2, 2, 2, 4, 4, 1, 4, 4,
                                         4, 4, 1, 2, 4, 4, 4, 5, 5, 4, 1, 1, 4, 1, 1, 1, 1, 1, 1, 1, 5};
    for (auto _ : state) {
        uint32_t sum = 0;
        uint32_t pos = 0;
        for (uint8_t w : widths) {
            sum += ksv::bits_get(block.data() + pos / 8, pos % 8, w);
            pos += w;
        }
        benchmark::DoNotOptimize(sum);
    }
}

int register_all() {
    for (const message& m : messages) {
        benchmark::RegisterBenchmark((std::string("psi_decode/") + m.name).c_str(), decode, m);
        benchmark::RegisterBenchmark((std::string("psi_encode/") + m.name).c_str(), encode, m);
    }
    benchmark::RegisterBenchmark("psi_floor/psi1_fields", floor_psi1);
    return 0;
}
const int registered = register_all();

}  // namespace
