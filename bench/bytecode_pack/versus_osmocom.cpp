// The byte-code pack engine against libosmocore's encoders of the same
// content, in the same run: each iteration encodes a batch with each, and
// the counters give ns per message for both and the ratio ours/theirs.
// libosmocore builds the elements one by one; ksv::bytecode::pack writes the
// whole message from its decoded structure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "tests/support/hex.h"

#if KSV_HAVE_OSMOCORE
#include "bench/bytecode_unpack/osmocom_peer.h"
#endif

namespace {

#if KSV_HAVE_OSMOCORE
using ksv::test_support::from_hex;

// Each clock interval spans 64 encodes, so the cost of reading the clock is spread thinly over the
// messages.
constexpr int batch = 64;

// Call prepare() once before encode(): it fills decoded, which each encode() then packs again into
// the same output.
struct ksv_encoder {
    uint16_t id;
    std::vector<uint8_t> message;
    // 1024 words of 4 octets make the 4096 octets that prepare() passes as the limit.
    std::vector<uint32_t> decoded = std::vector<uint32_t>(1024);
    std::vector<uint8_t> output = std::vector<uint8_t>(4096);
    ksv_encoder(const char* structure, const char* hex)
        : id(uint16_t(ksv::bytecode::structure_id(structure))), message(from_hex(hex)) {}
    bool prepare() {
        return ksv::bytecode::unpack(id, decoded.data(), 4096, message.data(), uint32_t(8 * message.size())) >= 0;
    }
    // pack returns a length in bits, so a 14-octet message must give 112. Only the length is
    // compared, not the octets.
    bool encode() { return ksv::bytecode::pack(id, output.data(), 4096, decoded.data()) == int32_t(8 * message.size()); }
};

// The peer's functions return 0 on success. Its encode takes no argument because its prepare
// leaves the decoded elements in static storage.
void side_by_side(benchmark::State& state, const char* structure, const char* hex,
                  int (*prepare)(const uint8_t*, size_t), int (*encode)()) {
    ksv_encoder ours(structure, hex);
    // The order matters: each side's prepare has to run before its encode, and || stops at the
    // first refusal.
    if (!ours.prepare() || !ours.encode() || prepare(ours.message.data(), ours.message.size()) != 0 || encode() != 0) {
        state.SkipWithError("an encoder refuses the message");
        return;
    }
    bool ok = true;
    double ours_ns = 0, theirs_ns = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // &= does not short-circuit, so a failed encode neither shortens the batch nor gets masked
        // by a later success.
        for (int i = 0; i < batch; ++i) ok &= ours.encode();
        auto middle = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i) ok &= encode() == 0;
        benchmark::ClobberMemory();
        auto end = std::chrono::steady_clock::now();
        ours_ns += std::chrono::duration<double, std::nano>(middle - start).count();
        theirs_ns += std::chrono::duration<double, std::nano>(end - middle).count();
    }
    if (!ok) state.SkipWithError("an encode failed");
    // 1000 iterations stand for 64000 messages on each side.
    const double n = double(state.iterations()) * batch;
    state.counters["ksv_ns"] = ours_ns / n;
    state.counters["osmocom_ns"] = theirs_ns / n;
    // Below 1 means ksv took less time per message; 0 marks an unmeasurable peer time.
    state.counters["ratio"] = theirs_ns > 0 ? ours_ns / theirs_ns : 0;
}

int register_all() {
    benchmark::RegisterBenchmark("versus_osmocom/cc_setup", side_by_side, "cc_peer_setup_ms_nw_struct",
                                 "038504066004020005815e038121f31502010040080402600000021f00", osmocom_prepare_cc_setup,
                                 osmocom_encode_cc_setup);
    benchmark::RegisterBenchmark("versus_osmocom/mm_location_updating_accept", side_by_side, "mm_peer_lu_acc_struct",
                                 "050252f010184c1705f433c765f6", osmocom_prepare_lu_accept, osmocom_encode_lu_accept);
    return 0;
}
#else
int register_all() {
    // A placeholder entry keeps the missing comparison visible in the results instead of silently
    // absent.
    benchmark::RegisterBenchmark("versus_osmocom", [](benchmark::State& state) {
        state.SkipWithError("libosmocore was not found at configure time: no side-by-side comparison");
        for (auto _ : state) {
        }
    });
    return 0;
}
#endif
// Initialising this constant runs the registration before main starts.
const int registered = register_all();

}  // namespace
