// Packing decoded layer-3 messages with the byte-code engine: ns per
// message, from the structure the unpack benchmarks decode into, into a
// 4096-octet output. Each call includes taking and releasing its context.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "codec/bytecode/bytecode.h"

namespace {

std::vector<uint8_t> from_hex(const char* hex) {
    std::vector<uint8_t> v;
    const std::string s(hex);
    for (size_t i = 0; i + 1 < s.size(); i += 2) v.push_back(uint8_t(std::stoul(s.substr(i, 2), nullptr, 16)));
    return v;
}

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

// The corpus messages of the unpack benchmarks: a mobile-originated SETUP, a
// LOCATION UPDATING ACCEPT, an ATTACH ACCEPT and an RP-DATA with an
// SMS-DELIVER; and a supplementary-service Invoke component.
void cc_setup(benchmark::State& s) {
    encode(s, "cc_peer_setup_ms_nw_struct", "038504066004020005815e038121f31502010040080402600000021f00");
}
void mm_location_updating_accept(benchmark::State& s) {
    encode(s, "mm_peer_lu_acc_struct", "050252f010184c1705f433c765f6");
}
void gmm_attach_accept(benchmark::State& s) {
    encode(s, "gmm_peer_attach_acc_struct", "0802012a4432f40700050017161805f4ea711b41");
}
void sms_rp_data(benchmark::State& s) {
    encode(s, "sms_rp_mt_data_struct",
           "01000791447758100650004c0005806470f1000007101000000000445079da1e1ee7416937485e9ea7c965373d1d6683c270383b3d"
           "0ed3d36ff71c949e83c22072799e9687c5ec32a81d96afcbf4b4fb0c7ac3e9e9b7db05");
}
void ss_invoke_component(benchmark::State& s) {
    encode(s, "Component", "a11302010302013b300b04010f04062ad54c161b01");
}

BENCHMARK(cc_setup);
BENCHMARK(mm_location_updating_accept);
BENCHMARK(gmm_attach_accept);
BENCHMARK(sms_rp_data);
BENCHMARK(ss_invoke_component);

}  // namespace
