// Packing decoded layer-3 messages with the byte-code engine: ns per
// message, from the structure the unpack benchmarks decode into, into a
// 4096-octet output. Each call includes taking and releasing its context.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/layer3_messages.h"
#include "codec/bytecode/bytecode.h"

namespace {

using ksv_bench::from_hex;

void encode(benchmark::State& state, const char* structure, const char* hex) {
    const int32_t id = ksv::bytecode::structure_id(structure);
    std::vector<uint8_t> input = from_hex(hex);
    std::vector<uint32_t> decoded(1024);
    std::vector<uint8_t> output(4096);
    if (id < 0 ||
        ksv::bytecode::unpack(uint16_t(id), decoded.data(), 4096, input.data(), uint32_t(8 * input.size())) < 0 ||
        ksv::bytecode::pack(uint16_t(id), output.data(), 4096, decoded.data()) != int32_t(8 * input.size())) {
        state.SkipWithError("the message does not round-trip");
        return;
    }
    for (auto _ : state) {
        const int32_t bits = ksv::bytecode::pack(uint16_t(id), output.data(), 4096, decoded.data());
        benchmark::DoNotOptimize(bits);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(input.size()));
}

// The messages of the unpack benchmarks, and a supplementary-service Invoke
// component.
int register_all() {
    for (const ksv_bench::layer3_message& m : ksv_bench::layer3_messages)
        benchmark::RegisterBenchmark(m.benchmark, encode, m.structure, m.hex);
    benchmark::RegisterBenchmark("ss_invoke_component", encode, "Component",
                                 "a11302010302013b300b04010f04062ad54c161b01");
    return 0;
}
const int registered = register_all();

}  // namespace
