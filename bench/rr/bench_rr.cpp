// Radio resource codecs: ns per message, decode and encode, against the
// least a decoder of a 23-octet block must do (extracting its fields).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "codec/bits/bits.h"
#include "codec/bits/decode_status.h"
#include "codec/rr/rr_registry.h"
#include "tests/support/hex.h"

namespace {

// A 23-octet block: the message and its fill.
std::vector<uint8_t> from_hex(const char* hex) {
    std::vector<uint8_t> out = ksv::test_support::from_hex(hex);
    out.resize(23, 0x2B);
    return out;
}

struct sample {
    uint16_t id;
    const char* hex;
};
const sample samples[] = {
    {18051, "062e0fc0380563410306209508238962"},                  // ASSIGNMENT COMMAND
    {18055, "062b122b0b402bb705d063829503054007084390"},          // HANDOVER COMMAND
    {18077, "2d061e87e902f810031097ff2b2b2b2b2b2b2b"},            // SYSTEM INFORMATION TYPE 6
    {18107, "400a9020000000000000003010012a0800132b2b2b2b2b"},    // PACKET DOWNLINK ACK/NACK
    {18102, "4016713dc094270ca2ae57ef909006aa0fc0001f80222b"},    // PACKET RESOURCE REQUEST
    {18129, "401387174d931690b8681d302b2b2b2b2b2b2b2b2b2b2b"},    // PACKET MEASUREMENT REPORT
};

void decode(benchmark::State& state) {
    const sample& s = samples[state.range(0)];
    const auto* c = ksv::rr::find_codec(s.id);
    const auto in = from_hex(s.hex);
    std::vector<uint8_t> block(c->size);
    c->init(block.data());
    ksv::decode_status status{};
    for (auto _ : state) {
        ksv::decode_status_init(&status);
        benchmark::DoNotOptimize(c->decode(block.data(), in.data(), 0, 23, &status));
        benchmark::ClobberMemory();
    }
    c->release(block.data());
    state.SetLabel(c->name);
}

void encode(benchmark::State& state) {
    const sample& s = samples[state.range(0)];
    const auto* c = ksv::rr::find_codec(s.id);
    const auto in = from_hex(s.hex);
    std::vector<uint8_t> block(c->size);
    c->init(block.data());
    ksv::decode_status status{};
    ksv::decode_status_init(&status);
    c->decode(block.data(), in.data(), 0, 23, &status);
    std::vector<uint8_t> out(512);
    for (auto _ : state) {
        benchmark::DoNotOptimize(c->encode(out.data(), block.data(), 0));
        benchmark::ClobberMemory();
    }
    c->release(block.data());
    state.SetLabel(c->name);
}

// The floor: 23 octets taken apart as 23 eight-bit fields.
void extract_fields(benchmark::State& state) {
    const auto in = from_hex(samples[3].hex);
    uint8_t fields[23];
    for (auto _ : state) {
        for (uint32_t i = 0; i < 23; ++i) fields[i] = uint8_t(ksv::bits_get_8(in.data() + i, 0, 8));
        benchmark::DoNotOptimize(fields);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(decode)->DenseRange(0, 5);
BENCHMARK(encode)->DenseRange(0, 5);
BENCHMARK(extract_fields);
