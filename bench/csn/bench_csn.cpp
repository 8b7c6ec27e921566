// ns per message for the CSN.1 codecs: decode into a fresh result block
// (create, decode, release, as the dispatchers do), encode a decoded result,
// and the floor: reading the same fields straight from the octets.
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

const message messages[] = {
    {"pdch_release", 18132, "408cf82b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"queueing_notification", 18101, "401af68efbbc48d32b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"tbf_release", 18105, "6d2167132b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"access_reject", 18100, "40847ff76ee67eab2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"polling_request", 18133, "4010b000048d3d2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"downlink_dummy", 18127, "47942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"assignment_complete", 18052, "0629002b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
};

using ksv::test_support::from_hex;

void decode(benchmark::State& state, const message& m) { ksv::csn_bench::decode(state, m.id, m.hex, 23); }
void encode(benchmark::State& state, const message& m) { ksv::csn_bench::encode(state, m.id, m.hex, 23); }

// The least a decoder of a 23-octet block does: extract its fields.
void floor_fields(benchmark::State& state) {
    const std::vector<uint8_t> block = from_hex(messages[1].hex);
    for (auto _ : state) {
        uint32_t sum = 0;
        static constexpr uint8_t widths[] = {2, 2, 1, 3, 6, 2, 3, 11, 16, 16};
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
        benchmark::RegisterBenchmark((std::string("csn_decode/") + m.name).c_str(), decode, m);
        if (ksv::csn::find_codec(m.id)->encode != nullptr)
            benchmark::RegisterBenchmark((std::string("csn_encode/") + m.name).c_str(), encode, m);
    }
    benchmark::RegisterBenchmark("csn_floor/queueing_notification_fields", floor_fields);
    return 0;
}
const int registered = register_all();

}  // namespace
