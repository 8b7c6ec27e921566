// The radio resource speed goals, each against its bound: ASSIGNMENT COMMAND
// and HANDOVER COMMAND decode, PACKET RESOURCE REQUEST encode, each under
// 300 ns. Counters: ns per message, the bound, and whether it is met (1).
// A figure of a noisy machine; instructions per message (callgrind, see
// bench/bytecode_unpack/README.md) are the steadier measure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "codec/bits/decode_status.h"
#include "codec/rr/rr_registry.h"
#include "tests/support/hex.h"

namespace {

constexpr double bound_ns = 300;
constexpr int batch = 64;

struct goal_case {
    uint16_t id;
    const char* hex;
    bool encode;
};

// The blocks of bench_rr, filled to 23 octets with spare padding.
constexpr goal_case assignment_decode{18051, "062e0fc0380563410306209508238962", false};
constexpr goal_case handover_decode{18055, "062b122b0b402bb705d063829503054007084390", false};
constexpr goal_case resource_request_encode{18102, "4016713dc094270ca2ae57ef909006aa0fc0001f80222b", true};

void against_bound(benchmark::State& state, goal_case g) {
    const auto* c = ksv::rr::find_codec(g.id);
    std::vector<uint8_t> in = ksv::test_support::from_hex(g.hex);
    in.resize(23, 0x2B);
    std::vector<uint8_t> block(c->size);
    std::vector<uint8_t> out(512);
    c->init(block.data());
    ksv::decode_status status{};
    ksv::decode_status_init(&status);
    c->decode(block.data(), in.data(), 0, 23, &status);
    if (status.word[0] != 0) {
        state.SkipWithError("the block does not decode");
        c->release(block.data());
        return;
    }
    double ns = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i) {
            if (g.encode) {
                benchmark::DoNotOptimize(c->encode(out.data(), block.data(), 0));
            } else {
                ksv::decode_status_init(&status);
                benchmark::DoNotOptimize(c->decode(block.data(), in.data(), 0, 23, &status));
            }
            benchmark::ClobberMemory();
        }
        ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }
    c->release(block.data());
    const double per_message = ns / (double(state.iterations()) * batch);
    state.counters["ns"] = per_message;
    state.counters["bound_ns"] = bound_ns;
    state.counters["met"] = per_message < bound_ns ? 1 : 0;
    state.SetLabel(c->name);
}

}  // namespace

BENCHMARK_CAPTURE(against_bound, assignment_command_decode, assignment_decode);
BENCHMARK_CAPTURE(against_bound, handover_command_decode, handover_decode);
BENCHMARK_CAPTURE(against_bound, packet_resource_request_encode, resource_request_encode);
