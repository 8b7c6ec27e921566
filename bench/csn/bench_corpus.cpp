// Every CSN.1 downlink block of the corpus of real messages (captures and
// other projects' test vectors) and the blocks of the other CSN.1 benchmarks, as
// a host reaches them: struct_unpack + struct_dealloc, and struct_pack of the
// result, each against the bound of 150 ns (counters ns, bound_ns, met).
// Then local message 4115 and 4512 beside decoding the same blocks by
// structure id (ratio local/by id; the goal is at most 1.2).
// A figure of a noisy machine; instructions per message (callgrind, see
// bench/csn/README.md) are the steadier measure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "api/dispatch.h"
#include "ksvdll/local_results.h"
#include "tests/support/hex.h"

namespace {

// Times the codec's entry points on complete 23-octet blocks and reports nanoseconds per message
// as counters. Registration runs during static initialisation and gives each benchmark a pointer
// into one constant table of messages, except the four-block one, which picks its entries by
// index. Each benchmark pads its block, times batches of calls with its own clock reads, and
// divides the summed time by iterations times batch size. Failures gather in a flag that is looked
// at only after the timed loop, so that reporting costs nothing inside it. Structures returned by
// the codec are handed back through struct_dealloc.
constexpr double bound_ns = 150;
// Two clock reads are spread over this many calls: 64 ns of clock overhead would add only 1 ns to
// each message's figure.
constexpr int batch = 64;

struct message {
    const char* name;
    uint16_t id;
    const char* hex;
};

// The corpus blocks (the malformed Packet Polling Request left out: it must
// not decode), then the blocks of bench_psi and bench_csn.
const message messages[] = {
    {"corpus_uplink_ack_nack", 18108, "40240080400000000000000077628dbba14b2b2b2b2b2b"},
    {"corpus_uplink_assignment", 18103, "482857628dbbaf0126e68800082b2b2b2b2b2b2b2b2b2b"},
    {"corpus_downlink_assignment", 18104, "4e082500e3f1a81d080820800b2b2b2b2b2b2b2b2b2b2b"},
    {"corpus_uplink_assignment_2", 18103, "48282407a6a07422720100032b2b2b2b2b2b2b2b2b2b2b"},
    {"corpus_uplink_ack_nack_2", 18108, "47240c00400000000000000079eb2ac9402b2b2b2b2b2b"},
    {"corpus_uplink_assignment_3", 18103, "47283c367513ba333004242b2b2b2b2b2b2b2b2b2b2b2b"},
    {"corpus_downlink_assignment_egprs", 18104, "400820001a3904df0680efb3300b2b2b2b2b2b2b2b2b2b"},
    {"corpus_uplink_assignment_egprs", 18103, "40284f0000001009810c826f4406809dcecb2b2b2b2b2b"},
    {"corpus_uplink_ack_nack_egprs", 18108, "4024030f2f0000000087b0042b2b2b2b2b2b2b2b2b2b2b"},
    {"corpus_uplink_ack_nack_3", 18108, "412430007fffffffffffffffefd19c7ba12b2b2b2b2b2b"},
    {"corpus_downlink_dummy", 18127, "41942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"corpus_paging_request", 18106, "40883c1493120000000012002b2b2b2b2b2b2b2b2b2b2b"},
    {"corpus_access_reject", 18100, "40847ff76ee67eab2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"corpus_uplink_ack_nack_egprs_2", 18108, "4024010b3e2446689c7087b0062b2b2b2b2b2b2b2b2b2b"},
    {"corpus_uplink_ack_nack_egprs_3", 18108, "4024010b3e2446689c7088b0068b2b2b2b2b2b2b2b2b2b"},
    {"corpus_downlink_dummy_2", 18127, "47942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"psi1", 18109, "40c4b26adea72b94e7736aa55a6cc6891a659aa1ce8ef3"},
    {"psi13", 18115, "40dd6da104b16b69cbfa46f66119f52b2b2b2b2b2b2b2b"},
    {"pdch_release", 18132, "408cf82b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"queueing_notification", 18101, "401af68efbbc48d32b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"tbf_release", 18105, "6d2167132b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"polling_request", 18133, "4010b000048d3d2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
};

// Callers pass a fixed length of 23 to the codec, so the vector must hold exactly that many
// octets. Shorter hex is filled up with 0x2B, the GSM padding octet: 3 octets of hex would get 20
// of filler. Longer hex would be cut.
std::vector<uint8_t> radio(const char* hex) {
    std::vector<uint8_t> b = ksv::test_support::from_hex(hex);
    b.resize(23, 0x2B);
    return b;
}

// Returns the time of the whole batch, not of one call. The clobber comes before the second clock
// read, so pending writes to memory count as done within the interval and cannot be optimised
// away.
template <class F>
double batch_ns(F&& once) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) once();
    benchmark::ClobberMemory();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// Call it after the benchmark loop, when the iteration count is final. With 1000 iterations and
// 6,400,000 ns in total, the figure is 6,400,000 / 64,000 = 100 ns and met is 1; exactly 150 ns
// would not meet the bound.
void against_bound(benchmark::State& state, double ns) {
    const double per_message = ns / (double(state.iterations()) * batch);
    state.counters["ns"] = per_message;
    state.counters["bound_ns"] = bound_ns;
    state.counters["met"] = per_message < bound_ns ? 1 : 0;
}

void unpack(benchmark::State& state, const message* m) {
    const std::vector<uint8_t> in = radio(m->hex);
    bool ok = true;
    double ns = 0;
    for (auto _ : state) {
        ns += batch_ns([&] {
            void* s = nullptr;
            // One failure keeps the flag false for the rest of the run, since later successes are
            // only ANDed in.
            ok &= ksv::api::struct_unpack(m->id, in.data(), 23, &s) == 1;
            ksv::api::struct_dealloc(m->id, s, 1);
        });
    }
    if (!ok) state.SkipWithError("not decoded");
    against_bound(state, ns);
}

void pack(benchmark::State& state, const message* m) {
    const std::vector<uint8_t> in = radio(m->hex);
    void* s = nullptr;
    // The decode happens once, outside the timing, so the figure covers encoding alone.
    if (ksv::api::struct_unpack(m->id, in.data(), 23, &s) != 1) {
        state.SkipWithError("not decoded");
        return;
    }
    uint8_t out[23];
    uint32_t bits = 0;
    bool ok = true;
    double ns = 0;
    for (auto _ : state) ns += batch_ns([&] { ok &= ksv::api::struct_pack(m->id, s, out, 23, &bits) == 1; });
    // Every encode reads the same structure, so it can be released only after the loop.
    ksv::api::struct_dealloc(m->id, s, 1);
    if (!ok) state.SkipWithError("not encoded");
    against_bound(state, ns);
}

// Local 4115 around each block, beside struct_unpack of the id the block
// decodes to; 4512 with four blocks beside four decodes by id.
void local_versus_id(benchmark::State& state, const message* m) {
    const std::vector<uint8_t> in = radio(m->hex);
    local_block_4115 b{};
    b.block_length = sizeof b;
    b.channel_kind = 32;  // a downlink RLC/MAC control block
    std::memcpy(b.radio_block, in.data(), 23);
    bool ok = true;
    double local_ns = 0, id_ns = 0;
    for (auto _ : state) {
        // Both ways run in each iteration, so a drift in machine speed falls on both sides of the
        // ratio.
        local_ns += batch_ns([&] {
            uint16_t id = 0;
            void* out = nullptr;
            ok &= ksv::api::msg_local_unpack(4115, &b, &id, &out) == 1;
            // Released under the id the call reported, not under the table's id.
            ksv::api::struct_dealloc(id, out, 1);
        });
        id_ns += batch_ns([&] {
            void* s = nullptr;
            ok &= ksv::api::struct_unpack(m->id, in.data(), 23, &s) == 1;
            ksv::api::struct_dealloc(m->id, s, 1);
        });
    }
    if (!ok) state.SkipWithError("not decoded");
    const double n = double(state.iterations()) * batch;
    state.counters["local_ns"] = local_ns / n;
    state.counters["by_id_ns"] = id_ns / n;
    state.counters["ratio"] = id_ns > 0 ? local_ns / id_ns : 0;
}

void local_4512_versus_id(benchmark::State& state) {
    // Positions in the table above: access reject, downlink dummy, uplink assignment 3 and paging
    // request. Inserting a row before them changes which blocks are measured.
    const message* four[] = {&messages[12], &messages[10], &messages[5], &messages[11]};
    std::vector<std::vector<uint8_t>> blocks;
    for (const message* m : four) blocks.push_back(radio(m->hex));
    local_block_4512 b{};
    b.block_length = sizeof b;
    b.entry_count = 4;
    // The entries point into the vectors instead of holding copies, so blocks must outlive every
    // unpack of b.
    for (int i = 0; i < 4; ++i) b.entries[i].radio_block = blocks[size_t(i)].data();
    bool ok = true;
    double local_ns = 0, id_ns = 0;
    for (auto _ : state) {
        local_ns += batch_ns([&] {
            uint16_t id = 0;
            void* out = nullptr;
            ok &= ksv::api::msg_local_unpack(4512, &b, &id, &out) == 1;
            ksv::api::struct_dealloc(id, out, 1);
        });
        id_ns += batch_ns([&] {
            for (int i = 0; i < 4; ++i) {
                void* s = nullptr;
                ok &= ksv::api::struct_unpack(four[i]->id, blocks[size_t(i)].data(), 23, &s) == 1;
                ksv::api::struct_dealloc(four[i]->id, s, 1);
            }
        });
    }
    if (!ok) state.SkipWithError("not decoded");
    // Counts rounds, not blocks: a batch is 64 local messages against 256 decodes by id, so both
    // figures are for four blocks together.
    const double n = double(state.iterations()) * batch;
    state.counters["local_ns"] = local_ns / n;
    state.counters["by_id_ns"] = id_ns / n;
    state.counters["ratio"] = id_ns > 0 ? local_ns / id_ns : 0;
}

int register_all() {
    // The loop variable has to be a reference: the benchmarks run after this function returns and
    // keep &m, which must point into the static table.
    for (const message& m : messages) {
        benchmark::RegisterBenchmark((std::string("csn_struct_unpack/") + m.name).c_str(), unpack, &m);
        benchmark::RegisterBenchmark((std::string("csn_struct_pack/") + m.name).c_str(), pack, &m);
    }
    // Table positions again, so the order of the rows matters here too.
    for (size_t i : {12u, 10u, 5u, 1u, 11u})
        benchmark::RegisterBenchmark((std::string("csn_local_4115_versus_id/") + messages[i].name).c_str(),
                                     local_versus_id, &messages[i]);
    benchmark::RegisterBenchmark("csn_local_4512_versus_id/four_blocks", local_4512_versus_id);
    return 0;
}
// Initialising this constant is what runs the registration, before main starts; the value itself
// carries nothing.
const int registered = register_all();

}  // namespace
