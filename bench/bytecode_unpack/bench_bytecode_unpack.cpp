// Decoding real layer-3 messages with the byte-code engine: ns per message,
// into a 4096-octet buffer as the dispatchers use.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/layer3_messages.h"
#include "codec/bytecode/bytecode.h"

namespace {

using ksv_bench::from_hex;

void decode(benchmark::State& state, const char* structure, const char* hex) {
    // A negative id means failure and is tested before the cast, which would turn -1 into 65535.
    const int32_t id = ksv::bytecode::structure_id(structure);
    const std::vector<uint8_t> message = from_hex(hex);
    std::vector<uint8_t> input = message;
    std::vector<uint32_t> buffer(1024);
    // One untimed decode proves the message is accepted, so the loop need not test each result.
    if (id < 0 || ksv::bytecode::unpack(uint16_t(id), buffer.data(), 4096, input.data(), uint32_t(8 * input.size())) < 0) {
        state.SkipWithError("the message does not decode");
        return;
    }
    for (auto _ : state) {
        const int32_t bits =
            ksv::bytecode::unpack(uint16_t(id), buffer.data(), 4096, input.data(), uint32_t(8 * input.size()));
        benchmark::DoNotOptimize(bits);
        // Makes the writes to buffer count as observed, so the compiler cannot drop them as dead
        // stores.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
    // Throughput counts the encoded octets read, not the size of the decoded structure.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(message.size()));
}

int register_all() {
    // Each row of the shared table becomes one benchmark, with its structure name and hex passed
    // on to decode.
    for (const ksv_bench::layer3_message& m : ksv_bench::layer3_messages)
        benchmark::RegisterBenchmark(m.benchmark, decode, m.structure, m.hex);
    return 0;
}
const int registered = register_all();

}  // namespace
