// What the host's calls add to a byte-code decode: per message, ksv_unpack
// into a buffer of the caller's, msg_peer_unpack of the PDU in a peer buffer
// and struct_unpack of its octets, each of the last two with the
// struct_dealloc that releases its result. The counters give ns per message
// and each host path's ratio to ksv_unpack.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "ksvdll/buffers.h"
#include "ksvdll/ksvdll.h"
#include "tests/support/hex.h"

namespace {

using ksv::test_support::from_hex;

struct host_message {
    const char* benchmark;
    const char* structure;
    uint32_t peer_id;  // 0: the message has no peer message id
    const char* hex;
};

// CC, MM and GMM messages of the comparison with libosmocore, both
// directions where the corpus has both; RP-DATA and SS REGISTER have no
// peer message id and go by structure id only.
constexpr host_message messages[] = {
    {"cc_setup_nw_ms", "cc_peer_setup_nw_ms_struct", 627, "030504" "01a01e02ea885c07218343658709f0"},
    {"cc_setup_ms_nw", "cc_peer_setup_ms_nw_struct", 506, "038504066004020005815e038121f31502010040080402600000021f00"},
    {"mm_location_updating_accept", "mm_peer_lu_acc_struct", 562, "050252f010184c1705f433c765f6"},
    {"gmm_attach_accept", "gmm_peer_attach_acc_struct", 564, "0802012a4432f40700050017161805f4ea711b41"},
    {"gmm_routing_area_update_accept", "gmm_peer_rau_acc_struct", 564,
     "0809805e02f8100404011805f4d4cbf2852a012c320220003801e0"},
    {"cc_disconnect_nw_ms", "cc_peer_disconnect_nw_ms_struct", 623, "832502e090"},
    {"cc_disconnect_ms_nw", "cc_peer_disconnect_ms_nw_struct", 506, "032502e090"},
    {"mm_identity_response", "mm_peer_identity_rsp_struct", 17252, "0519089910070000006402"},
    {"sms_rp_data", "sms_rp_mt_data_struct", 0,
     "01000791447758100650004c0005806470f1000007101000000000445079da1e1ee7416937485e9ea7c965373d1d6683c270383b3d"
     "0ed3d36ff71c949e83c22072799e9687c5ec32a81d96afcbf4b4fb0c7ac3e9e9b7db05"},
    {"ss_register", "ciss_peer_register_ms_nw_struct", 0, "0b7b1c15a11302010302013b300b04010f04062ad54c161b017f0100"},
};

struct host_calls {
    uint16_t id;
    uint32_t peer_id;
    std::vector<uint8_t> message;
    std::vector<uint32_t> buffer = std::vector<uint32_t>(1024);
    std::vector<uint8_t> peer;  // header, then the PDU

    explicit host_calls(const host_message& m)
        : id(uint16_t(ksv::bytecode::structure_id(m.structure))), peer_id(m.peer_id), message(from_hex(m.hex)) {
        peer_buffer header{uint16_t(message.size()), 0, 0, 0};
        peer.resize(sizeof header + message.size());
        std::memcpy(peer.data(), &header, sizeof header);
        std::memcpy(peer.data() + sizeof header, message.data(), message.size());
    }
    bool unpack() {
        return ksv_unpack(id, buffer.data(), 4096, message.data(), uint32_t(8 * message.size())) >= 0;
    }
    bool peer_unpack() {
        uint16_t out_id = 0;
        void* out = nullptr;
        if (msg_peer_unpack(peer_id, peer.data(), &out_id, &out) != 1 || out_id != id) return false;
        return struct_dealloc(out_id, out, 1) == 1;
    }
    bool struct_path() {
        void* out = nullptr;
        if (struct_unpack(id, message.data(), uint32_t(message.size()), &out) != 1) return false;
        return struct_dealloc(id, out, 1) == 1;
    }
};

constexpr int batch = 64;

template <bool (host_calls::*call)()>
[[gnu::noinline]] double batch_ns(host_calls& h, bool& ok) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) ok &= (h.*call)();
    benchmark::ClobberMemory();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// Every path at the same stack depths, stepping through a page (4K
// aliasing: see README.md).
constexpr uint32_t depth_step = 16;
constexpr uint32_t depths = 4096 / depth_step;

template <bool (host_calls::*call)()>
[[gnu::noinline]] double batch_at_depth(host_calls& h, bool& ok, uint32_t depth) {
    auto* pad = static_cast<volatile uint8_t*>(__builtin_alloca(depth_step * depth + 1));
    pad[0] = 0;
    return batch_ns<call>(h, ok);
}

void host_paths(benchmark::State& state, host_calls* h) {
    ksv_init();
    const bool peer = h->peer_id != 0;
    bool ok = h->unpack() && h->struct_path() && (!peer || h->peer_unpack());
    if (!ok) {
        state.SkipWithError("a host path refuses the message");
        return;
    }
    double unpack_ns = 0, peer_ns = 0, struct_ns = 0;
    uint32_t depth = 0;
    for (auto _ : state) {
        unpack_ns += batch_at_depth<&host_calls::unpack>(*h, ok, depth);
        if (peer) peer_ns += batch_at_depth<&host_calls::peer_unpack>(*h, ok, depth);
        struct_ns += batch_at_depth<&host_calls::struct_path>(*h, ok, depth);
        depth = (depth + 1) % depths;
    }
    if (!ok) state.SkipWithError("a call failed");
    const double n = double(state.iterations()) * batch;
    state.counters["unpack_ns"] = unpack_ns / n;
    state.counters["struct_ns"] = struct_ns / n;
    state.counters["struct_ratio"] = struct_ns / unpack_ns;
    if (peer) {
        state.counters["peer_ns"] = peer_ns / n;
        state.counters["peer_ratio"] = peer_ns / unpack_ns;
    }
}

int register_all() {
    static std::vector<host_calls> calls;
    calls.reserve(std::size(messages));
    for (const host_message& m : messages) {
        calls.emplace_back(m);
        benchmark::RegisterBenchmark((std::string("host_paths/") + m.benchmark).c_str(), host_paths, &calls.back());
    }
    return 0;
}
const int registered = register_all();

}  // namespace
