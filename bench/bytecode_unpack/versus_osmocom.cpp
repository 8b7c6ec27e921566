// The byte-code engine against libosmocore's decoders of the same messages,
// in the same run: each iteration decodes a batch with each, and the
// counters give ns per message for both and the ratio ours/theirs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/layout.h"
#include "ksvdll/buffers.h"
#include "ksvdll/ksvdll.h"
#include "tests/support/hex.h"

#if KSV_HAVE_OSMOCORE
#include "bench/bytecode_unpack/osmocom_peer.h"
#endif

namespace {

using ksv::test_support::from_hex;

// The messages of the comparison: the CC SETUP and LOCATION UPDATING ACCEPT
// of the decode benchmarks, and an SS REGISTER whose facility carries a
// processUnstructuredSS-Request.
constexpr const char* cc_setup_hex = "038504066004020005815e038121f31502010040080402600000021f00";
constexpr const char* lu_accept_hex = "050252f010184c1705f433c765f6";
constexpr const char* ss_register_hex = "0b7b1c15a11302010302013b300b04010f04062ad54c161b017f0100";

struct decoder {
    virtual ~decoder() = default;
    virtual bool decode() = 0;
};

// One structure, through ksv::bytecode::unpack into a 4096-octet buffer.
struct ksv_decoder : decoder {
    uint16_t id = 0;
    std::vector<uint8_t> message;
    std::vector<uint32_t> buffer = std::vector<uint32_t>(1024);
    ksv_decoder(const char* structure, const char* hex)
        : id(uint16_t(ksv::bytecode::structure_id(structure))), message(from_hex(hex)) {}
    bool decode() override {
        return ksv::bytecode::unpack(id, buffer.data(), 4096, message.data(), uint32_t(8 * message.size())) >= 0;
    }
};

// SS REGISTER: the message, then the component in its facility element (the
// element's octets as the message decode leaves them).
struct ksv_ss_register : ksv_decoder {
    uint16_t component = uint16_t(ksv::bytecode::structure_id("Component"));
    std::vector<uint32_t> component_buffer = std::vector<uint32_t>(1024);
    uint32_t pointer_offset = 0, length_offset = 0;
    ksv_ss_register() : ksv_decoder("ciss_peer_register_ms_nw_struct", ss_register_hex) {
        const ksv::bytecode::structure_layout* layout = ksv::bytecode::layout_of(id);
        for (const ksv::bytecode::field_info& f : layout->fields) {
            if (f.kind != ksv::bytecode::field_kind::octet_block) continue;
            pointer_offset = f.offset;
            length_offset = layout->fields[size_t(f.length_field)].offset;
            break;
        }
    }
    bool decode() override {
        if (!ksv_decoder::decode()) return false;
        const auto* base = reinterpret_cast<uint8_t*>(buffer.data());
        uint8_t* facility;
        std::memcpy(&facility, base + pointer_offset, sizeof facility);
        const uint32_t octets = base[length_offset];
        return facility &&
               ksv::bytecode::unpack(component, component_buffer.data(), 4096, facility, 8 * octets) >= 0;
    }
};

// The host's call: msg_peer_unpack of the PDU in a peer buffer, and the
// struct_dealloc that releases its result.
struct ksv_peer_decoder : decoder {
    uint32_t peer_id;
    std::vector<uint8_t> buffer;
    ksv_peer_decoder(uint32_t id, const char* hex) : peer_id(id) {
        const std::vector<uint8_t> message = from_hex(hex);
        const peer_buffer header{uint16_t(message.size()), 0, 0, 0};
        buffer.resize(sizeof header + message.size());
        std::memcpy(buffer.data(), &header, sizeof header);
        std::memcpy(buffer.data() + sizeof header, message.data(), message.size());
    }
    bool decode() override {
        uint16_t out_id = 0;
        void* out = nullptr;
        return msg_peer_unpack(peer_id, buffer.data(), &out_id, &out) == 1 && struct_dealloc(out_id, out, 1) == 1;
    }
};

#if KSV_HAVE_OSMOCORE
struct osmocom_decoder : decoder {
    int (*function)(const uint8_t*, size_t);
    std::vector<uint8_t> message;
    osmocom_decoder(int (*f)(const uint8_t*, size_t), const char* hex) : function(f), message(from_hex(hex)) {}
    bool decode() override { return function(message.data(), message.size()) == 0; }
};

constexpr int batch = 64;

[[gnu::noinline]] double batch_ns(decoder& d, bool& ok) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) ok &= d.decode();
    benchmark::ClobberMemory();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// Each batch runs at another depth of the stack, both libraries at the same
// depths. Where a decoder's stack frame falls against its input and output
// decides how often a load waits on an unrelated store whose address has the
// same low 12 bits (4K aliasing): by as much as a fifth of a decode, for one
// layout in ten or so. The stack's position moves from process to process
// (its top is randomised, and the environment's size shifts it), so one run
// would otherwise measure whichever layout it happened to get; stepping
// through a page of depths measures them all.
constexpr uint32_t depth_step = 16;
constexpr uint32_t depths = 4096 / depth_step;

[[gnu::noinline]] double batch_at_depth(decoder& d, bool& ok, uint32_t depth) {
    auto* pad = static_cast<volatile uint8_t*>(__builtin_alloca(depth_step * depth + 1));
    pad[0] = 0;
    return batch_ns(d, ok);
}

void side_by_side(benchmark::State& state, decoder* ours, decoder* theirs) {
    bool ok = ours->decode() && theirs->decode();
    if (!ok) {
        state.SkipWithError("a decoder refuses the message");
        return;
    }
    double ours_ns = 0, theirs_ns = 0;
    uint32_t depth = 0;
    for (auto _ : state) {
        ours_ns += batch_at_depth(*ours, ok, depth);
        theirs_ns += batch_at_depth(*theirs, ok, depth);
        depth = (depth + 1) % depths;
    }
    if (!ok) state.SkipWithError("a decode failed");
    const double n = double(state.iterations()) * batch;
    state.counters["ksv_ns"] = ours_ns / n;
    state.counters["osmocom_ns"] = theirs_ns / n;
    state.counters["ratio"] = theirs_ns > 0 ? ours_ns / theirs_ns : 0;
}

// The messages of the comparison beyond the three above: a structure, its
// peer message id, the message and libosmocore's decoder of it.
struct compared_message {
    const char* benchmark;
    const char* structure;
    uint32_t peer_id;
    const char* hex;
    int (*osmocom)(const uint8_t*, size_t);
};

const compared_message more_messages[] = {
    {"cc_setup_nw_ms", "cc_peer_setup_nw_ms_struct", 627, "03050401a01e02ea885c07218343658709f0",
     osmocom_decode_cc_setup_nw_ms},
    {"gmm_attach_accept", "gmm_peer_attach_acc_struct", 564, "0802012a4432f40700050017161805f4ea711b41",
     osmocom_decode_attach_accept},
    {"gmm_routing_area_update_accept", "gmm_peer_rau_acc_struct", 564,
     "0809805e02f8100404011805f4d4cbf2852a012c320220003801e0", osmocom_decode_rau_accept},
    {"cc_disconnect_nw_ms", "cc_peer_disconnect_nw_ms_struct", 623, "832502e090", osmocom_decode_cc_disconnect},
    {"cc_disconnect_ms_nw", "cc_peer_disconnect_ms_nw_struct", 506, "032502e090", osmocom_decode_cc_disconnect},
    {"mm_identity_response", "mm_peer_identity_rsp_struct", 17252, "0519089910070000006402",
     osmocom_decode_identity_response},
};

int register_all() {
    for (const compared_message& m : more_messages) {
        auto* ours = new ksv_decoder(m.structure, m.hex);
        auto* peer_path = new ksv_peer_decoder(m.peer_id, m.hex);
        auto* theirs = new osmocom_decoder(m.osmocom, m.hex);
        benchmark::RegisterBenchmark((std::string("versus_osmocom/") + m.benchmark).c_str(), side_by_side, ours,
                                     theirs);
        benchmark::RegisterBenchmark((std::string("versus_osmocom_peer/") + m.benchmark).c_str(), side_by_side,
                                     peer_path, theirs);
    }
    static ksv_peer_decoder cc_host(506, cc_setup_hex);
    static ksv_peer_decoder lu_host(562, lu_accept_hex);
    static ksv_decoder cc("cc_peer_setup_ms_nw_struct", cc_setup_hex);
    static osmocom_decoder cc_peer(osmocom_decode_cc_setup, cc_setup_hex);
    static ksv_decoder lu("mm_peer_lu_acc_struct", lu_accept_hex);
    static osmocom_decoder lu_peer(osmocom_decode_lu_accept, lu_accept_hex);
    static ksv_ss_register ss;
    static osmocom_decoder ss_peer(osmocom_decode_ss_register, ss_register_hex);
    benchmark::RegisterBenchmark("versus_osmocom/cc_setup", side_by_side, &cc, &cc_peer);
    benchmark::RegisterBenchmark("versus_osmocom/mm_location_updating_accept", side_by_side, &lu, &lu_peer);
    benchmark::RegisterBenchmark("versus_osmocom/ss_register_ussd", side_by_side, &ss, &ss_peer);
    benchmark::RegisterBenchmark("versus_osmocom_peer/cc_setup", side_by_side, &cc_host, &cc_peer);
    benchmark::RegisterBenchmark("versus_osmocom_peer/mm_location_updating_accept", side_by_side, &lu_host,
                                 &lu_peer);
    return 0;
}
#else
int register_all() {
    benchmark::RegisterBenchmark("versus_osmocom", [](benchmark::State& state) {
        state.SkipWithError("libosmocore was not found at configure time: no side-by-side comparison");
        for (auto _ : state) {
        }
    });
    return 0;
}
#endif
const int registered = register_all();

}  // namespace
