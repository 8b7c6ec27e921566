// ns per block for Packet Measurement Order and Packet System Information
// Type 3 quater: decode into a fresh result block (create, decode, release,
// as the dispatchers do) and encode a decoded result.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/csn/csn_bench.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "tests/support/hex.h"

namespace {

struct block {
    const char* name;
    uint16_t id;
    const char* hex;
};

// A Packet Measurement Order by Global TFI with NC measurement parameters,
// an NC frequency list, and the ENH measurement parameters of release 99
// with a UTRAN FDD neighbour list; a Packet System Information Type 3
// quater with REP_PRIORITY, two UTRAN FDD neighbour frequencies, GPRS 3G
// measurement parameters and the additions of Rel-5 and Rel-6.
const block blocks[] = {
    {"measurement_order", 18130, "400c520550a0c0551c5a5954e605ffffc0ac812b2b2b2b"},
    {"psi3_quater", 18117, "40f440612b00aa50c35a5a5a5a95c05550bbae07532b2b"},
};

using ksv::test_support::from_hex;

void decode(benchmark::State& state, const block& b) { ksv::csn_bench::decode(state, b.id, b.hex, 23); }
void encode(benchmark::State& state, const block& b) { ksv::csn_bench::encode(state, b.id, b.hex, 23); }

int register_all() {
    for (const block& b : blocks) {
        benchmark::RegisterBenchmark((std::string("csn_decode/") + b.name).c_str(), decode, b);
        benchmark::RegisterBenchmark((std::string("csn_encode/") + b.name).c_str(), encode, b);
    }
    return 0;
}
const int registered = register_all();

}  // namespace
