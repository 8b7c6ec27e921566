// BCCH system information: SYSTEM INFORMATION TYPE 3 and 13 decode and
// encode per 23-octet block, and side by side in the same run with
// libosmocore's rest octets decoders on the same blocks (ns per block for
// both, ratio ours/theirs). Ours decodes the whole message, theirs only the
// rest octets. Without libosmocore the comparison is skipped with a message.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "codec/bits/decode_status.h"
#include "codec/rr/rr_registry.h"
#include "tests/support/hex.h"

#if KSV_HAVE_OSMOCORE
extern "C" {
#include <osmocom/gsm/gsm48_rest_octets.h>
}
#endif

namespace {

struct block_sample {
    uint16_t id;
    const char* hex;
    uint32_t rest_octets_offset;  // where the rest octets start in the block
};
// Real blocks: SI 3 with optional selection parameters and a GPRS
// indicator; SI 13 with GPRS cell options, their EGPRS extension and power
// control parameters.
const block_sample si3 = {18072, "49061b000a42f6100001c80300254540b800008200055b", 19};
const block_sample si13 = {18081, "010600900dd85a67c9f2b500420feb2b2b2b2b2b2b2b2b", 3};

// One block decoded into a structure that init prepared once.
class ksv_block {
public:
    explicit ksv_block(const block_sample& s)
        : codec_(ksv::rr::find_codec(s.id)), in_(ksv::test_support::from_hex(s.hex)), structure_(codec_->size) {
        codec_->init(structure_.data());
        decode();
    }
    ~ksv_block() { codec_->release(structure_.data()); }
    ksv_block(const ksv_block&) = delete;
    ksv_block& operator=(const ksv_block&) = delete;

    bool decode() {
        ksv::decode_status_init(&status_);
        const uint32_t bits = codec_->decode(structure_.data(), in_.data(), 0, 23, &status_);
        return bits != 0 && !ksv::decode_status_has_failed(&status_);
    }
    uint32_t encode() { return codec_->encode(out_, structure_.data(), 0); }
    const char* name() const { return codec_->name; }
    const uint8_t* input() const { return in_.data(); }

private:
    const ksv::rr::rr_codec* codec_;
    std::vector<uint8_t> in_;
    std::vector<uint8_t> structure_;
    ksv::decode_status status_{};
    uint8_t out_[64] = {};
};

void decode_block(benchmark::State& state, const block_sample* s) {
    ksv_block b(*s);
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.decode());
        benchmark::ClobberMemory();
    }
    state.SetLabel(b.name());
}

void encode_block(benchmark::State& state, const block_sample* s) {
    ksv_block b(*s);
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.encode());
        benchmark::ClobberMemory();
    }
    state.SetLabel(b.name());
}

constexpr int batch = 64;

template <class F>
double batch_ns(F&& decode_once) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) decode_once();
    benchmark::ClobberMemory();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

#if KSV_HAVE_OSMOCORE
void versus_osmocom(benchmark::State& state, const block_sample* s) {
    ksv_block ours(*s);
    const uint8_t* rest = ours.input() + s->rest_octets_offset;
    osmo_gsm48_si_ro_info si3_info{};
    osmo_gsm48_si13_info si13_info{};
    const bool is_si3 = s->id == si3.id;
    auto theirs = [&] {
        if (is_si3) osmo_gsm48_rest_octets_si3_decode(&si3_info, rest);
        else osmo_gsm48_rest_octets_si13_decode(&si13_info, rest);
        benchmark::DoNotOptimize(si3_info);
        benchmark::DoNotOptimize(si13_info);
    };
    bool ok = true;
    double ours_ns = 0, theirs_ns = 0;
    for (auto _ : state) {
        ours_ns += batch_ns([&] { ok &= ours.decode(); });
        theirs_ns += batch_ns(theirs);
    }
    if (!ok) state.SkipWithError("our decode failed");
    const double n = double(state.iterations()) * batch;
    state.counters["ksv_ns"] = ours_ns / n;
    state.counters["osmocom_ns"] = theirs_ns / n;
    state.counters["ratio"] = theirs_ns > 0 ? ours_ns / theirs_ns : 0;
    state.SetLabel(ours.name());
}
#else
void versus_osmocom(benchmark::State& state, const block_sample*) {
    state.SkipWithError("libosmocore not found at configure time: no side-by-side comparison");
    for (auto _ : state) {
    }
}
#endif

int register_all() {
    benchmark::RegisterBenchmark("bcch_decode/si3", decode_block, &si3);
    benchmark::RegisterBenchmark("bcch_decode/si13", decode_block, &si13);
    benchmark::RegisterBenchmark("bcch_encode/si3", encode_block, &si3);
    benchmark::RegisterBenchmark("bcch_encode/si13", encode_block, &si13);
    benchmark::RegisterBenchmark("bcch_versus_osmocom/si3_rest_octets", versus_osmocom, &si3);
    benchmark::RegisterBenchmark("bcch_versus_osmocom/si13_rest_octets", versus_osmocom, &si13);
    return 0;
}
const int registered = register_all();

}  // namespace
