// The CCCH messages: ns per 23-octet block, decode and encode.
#include <benchmark/benchmark.h>

#include <vector>

#include "codec/bits/decode_status.h"
#include "codec/rr/rr_registry.h"
#include "tests/support/hex.h"

namespace {

// Times the codec found for each sample's id, one benchmark run per table row. Both functions size
// a structure from the codec, init it once before the loop and release it after, so neither cost
// is timed. Decoding writes into that same structure on each pass, while encoding reads one filled
// by a single decode beforehand.
struct ccch_sample {
    uint16_t id;
    const char* hex;
};
const ccch_sample ccch_samples[] = {
    {18046, "2d063f100fe36778096b0000c800300b2b2b2b2b2b2b2b"},  // IMMEDIATE ASSIGNMENT, Packet Uplink Assignment
    {18046, "2d063f300fe3677d80001c00d00000001800032b2b2b2b"},  // IMMEDIATE ASSIGNMENT, Packet Downlink Assignment
    {18046, "2d063f030ce36925000000002b2b2b2b2b2b2b2b2b2b2b"},  // IMMEDIATE ASSIGNMENT, dedicated channel
    {18063, "31062100082926240000004032272b2b2b2b2b2b2b2b2b"},  // PAGING REQUEST TYPE 1, IMSI
    {18063, "2506212005f438e593af2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // PAGING REQUEST TYPE 1, TMSI
};

void ccch_decode(benchmark::State& state) {
    const ccch_sample& s = ccch_samples[state.range(0)];
    const auto* c = ksv::rr::find_codec(s.id);
    const auto in = ksv::test_support::from_hex(s.hex);
    std::vector<uint8_t> block(c->size);
    c->init(block.data());
    ksv::decode_status status{};
    for (auto _ : state) {
        // The status is reset before each decode so that no pass starts with the outcome of the
        // one before; the reset is part of the time measured.
        ksv::decode_status_init(&status);
        benchmark::DoNotOptimize(c->decode(block.data(), in.data(), 0, 23, &status));
        benchmark::ClobberMemory();
    }
    c->release(block.data());
    state.SetLabel(c->name);
}

void ccch_encode(benchmark::State& state) {
    const ccch_sample& s = ccch_samples[state.range(0)];
    const auto* c = ksv::rr::find_codec(s.id);
    const auto in = ksv::test_support::from_hex(s.hex);
    std::vector<uint8_t> block(c->size);
    c->init(block.data());
    ksv::decode_status status{};
    ksv::decode_status_init(&status);
    // Untimed: this fills the structure that the loop encodes.
    c->decode(block.data(), in.data(), 0, 23, &status);
    std::vector<uint8_t> out(23);
    for (auto _ : state) {
        // The limit of 23 matches the size of out, so the two must change together.
        benchmark::DoNotOptimize(c->encode_within(out.data(), block.data(), 0, 23));
        benchmark::ClobberMemory();
    }
    c->release(block.data());
    state.SetLabel(c->name);
}

}  // namespace

// DenseRange includes both ends, so 0 to 4 selects the five rows; a sixth row runs only if the
// bound becomes 5 here and below.
BENCHMARK(ccch_decode)->DenseRange(0, 4);
BENCHMARK(ccch_encode)->DenseRange(0, 4);
