// ns per block for Packet Measurement Order and Packet System Information
// Type 3 quater: decode into a fresh result block (create, decode, release,
// as the dispatchers do) and encode a decoded result.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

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

void decode(benchmark::State& state, const block& b) {
    const ksv::csn::csn_codec* c = ksv::csn::find_codec(b.id);
    const std::vector<uint8_t> octets = from_hex(b.hex);
    for (auto _ : state) {
        void* result = nullptr;
        ksv::csn::result_create(&result, c->size);
        ksv::csn::csn_failure_record failure{};
        benchmark::DoNotOptimize(c->decode(result, octets.data(), 0, 23, &failure, nullptr));
        if (failure.word[0] != 0) std::abort();
        ksv::csn::result_release(result);
    }
}

void encode(benchmark::State& state, const block& b) {
    const ksv::csn::csn_codec* c = ksv::csn::find_codec(b.id);
    const std::vector<uint8_t> octets = from_hex(b.hex);
    void* result = nullptr;
    ksv::csn::result_create(&result, c->size);
    ksv::csn::csn_failure_record failure{};
    c->decode(result, octets.data(), 0, 23, &failure, nullptr);
    if (failure.word[0] != 0) std::abort();
    uint8_t out[23];
    for (auto _ : state) {
        benchmark::DoNotOptimize(c->encode(out, result, 0, 23, nullptr));
        benchmark::ClobberMemory();
    }
    ksv::csn::result_release(result);
}

int register_all() {
    for (const block& b : blocks) {
        benchmark::RegisterBenchmark((std::string("csn_decode/") + b.name).c_str(), decode, b);
        benchmark::RegisterBenchmark((std::string("csn_encode/") + b.name).c_str(), encode, b);
    }
    return 0;
}
const int registered = register_all();

}  // namespace
