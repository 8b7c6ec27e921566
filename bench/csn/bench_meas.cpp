// ns per message for the radio resource messages from the mobile: decode
// into a fresh result block (create, decode, release, as the peer
// dispatcher does) and encode a decoded result, over the message's own
// length; the floor reads the Measurement Report's fields straight from
// its octets.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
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
    {"measurement_report", 18089, "061524a420e5516f30d68dc8000000000000"},
    {"paging_response", 18066, "06270703305882089910070000006402"},
    {"gprs_suspension_request", 18098, "0634c430946102f81003100106"},
    {"enhanced_measurement_report", 18091, "10aed71bf8d1a3efc100ea3fc0b7ef0800852b2b2b"},
};

using ksv::test_support::from_hex;

void decode(benchmark::State& state, const message& m) { ksv::csn_bench::decode(state, m.id, m.hex, uint32_t(std::strlen(m.hex) / 2)); }
void encode(benchmark::State& state, const message& m) { ksv::csn_bench::encode(state, m.id, m.hex, uint32_t(std::strlen(m.hex) / 2)); }

// The least a Measurement Report decoder does: extract its 30 fields.
void floor_measurement_report(benchmark::State& state) {
    const std::vector<uint8_t> pdu = from_hex(messages[0].hex);
    static constexpr uint8_t head[] = {4, 4, 8, 1, 1, 6, 1, 1, 6, 1, 3, 3, 3};
    for (auto _ : state) {
        uint32_t sum = 0;
        uint32_t pos = 0;
        for (uint8_t w : head) {
            sum += ksv::bits_get(pdu.data() + pos / 8, pos % 8, w);
            pos += w;
        }
        for (uint32_t i = 0; i < 6; ++i)
            for (uint8_t w : {6, 5, 6}) {
                sum += ksv::bits_get(pdu.data() + pos / 8, pos % 8, w);
                pos += w;
            }
        benchmark::DoNotOptimize(sum);
    }
}

int register_all() {
    for (const message& m : messages) {
        benchmark::RegisterBenchmark((std::string("meas_decode/") + m.name).c_str(), decode, m);
        benchmark::RegisterBenchmark((std::string("meas_encode/") + m.name).c_str(), encode, m);
    }
    benchmark::RegisterBenchmark("meas_floor/measurement_report_fields", floor_measurement_report);
    return 0;
}

const int registered = register_all();

}  // namespace
