// ns per local message, decode plus release: 4115 with an RR block and with
// an RLC/MAC control block, 4512 with four control blocks. Beside each, the
// codec alone on the same blocks (its result made, decoded and released as
// its family does), so that the dispatch's own share shows as the ratio.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "api/dispatch.h"
#include "codec/bits/decode_status.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "ksvdll/local_results.h"
#include "tests/support/hex.h"

namespace {

std::vector<uint8_t> radio(const char* hex) {
    std::vector<uint8_t> b = ksv::test_support::from_hex(hex);
    b.resize(23, 0x2B);
    return b;
}

// SYSTEM INFORMATION TYPE 3 on the BCCH, IMMEDIATE ASSIGNMENT on the CCCH,
// a Packet Access Reject and a Packet Downlink Dummy Control Block.
const auto si3 = radio("49061b000062f22404d2490301275d40e50400392b2b2b");
const auto assignment = radio("2d063f030ce36925000000002b2b2b2b2b2b2b2b2b2b2b");
const auto reject = radio("40847ff76ee67eab");
const auto dummy = radio("47942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b");

local_block_4115 block_4115(uint8_t kind, const std::vector<uint8_t>& r) {
    local_block_4115 b{};
    b.block_length = sizeof b;
    b.channel_kind = kind;
    std::memcpy(b.radio_block, r.data(), 23);
    return b;
}

void local_4115(benchmark::State& state, uint8_t kind, const std::vector<uint8_t>* r) {
    const local_block_4115 b = block_4115(kind, *r);
    for (auto _ : state) {
        uint16_t id = 0;
        void* out = nullptr;
        if (ksv::api::msg_local_unpack(4115, &b, &id, &out) != 1) {
            state.SkipWithError("not decoded (codec not built?)");
            break;
        }
        ksv::api::struct_dealloc(id, out, 1);
    }
}

// The radio resource codec alone: init, decode and free on its own block.
void rr_codec(benchmark::State& state, uint16_t structure_id, const std::vector<uint8_t>* r) {
    const ksv::rr::rr_codec* c = ksv::rr::find_codec(structure_id);
    if (c == nullptr) {
        state.SkipWithError("codec not built");
        return;
    }
    std::vector<uint8_t> block(c->size);
    for (auto _ : state) {
        std::memset(block.data(), 0, block.size());
        c->init(block.data());
        ksv::decode_status status{};
        ksv::decode_status_init(&status);
        benchmark::DoNotOptimize(c->decode(block.data(), r->data(), 0, 23, &status));
        c->release(block.data());
    }
}

// The CSN.1 codec alone: result block made, decoded and released.
void csn_codec(benchmark::State& state, uint16_t structure_id, const std::vector<uint8_t>* r, int blocks) {
    const ksv::csn::csn_codec* c = ksv::csn::find_codec(structure_id);
    if (c == nullptr) {
        state.SkipWithError("codec not built");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < blocks; ++i) {
            void* result = nullptr;
            ksv::csn::result_create(&result, c->size);
            ksv::csn::csn_failure_record failure{};
            benchmark::DoNotOptimize(c->decode(result, r->data(), 0, 23, &failure, nullptr));
            ksv::csn::result_release(result);
        }
    }
}

// The same codec reached by structure id: its own result block made,
// decoded and released, as the family makes results for a host.
void by_structure_id(benchmark::State& state, uint16_t structure_id, const std::vector<uint8_t>* r) {
    for (auto _ : state) {
        void* out = nullptr;
        if (ksv::api::struct_unpack(structure_id, r->data(), 23, &out) != 1) {
            state.SkipWithError("not decoded (codec not built?)");
            break;
        }
        ksv::api::struct_dealloc(structure_id, out, 1);
    }
}

void local_4512(benchmark::State& state) {
    local_block_4512 b{};
    b.block_length = sizeof b;
    b.entry_count = 4;
    const std::vector<uint8_t>* blocks[] = {&reject, &dummy, &reject, &dummy};
    for (int i = 0; i < 4; ++i) b.entries[i].radio_block = blocks[i]->data();
    for (auto _ : state) {
        uint16_t id = 0;
        void* out = nullptr;
        if (ksv::api::msg_local_unpack(4512, &b, &id, &out) != 1) {
            state.SkipWithError("not decoded");
            break;
        }
        ksv::api::struct_dealloc(id, out, 1);
    }
}

void csn_codec_four(benchmark::State& state) {
    const ksv::csn::csn_codec* c[] = {ksv::csn::find_codec(18100), ksv::csn::find_codec(18127)};
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            const ksv::csn::csn_codec* k = c[i % 2];
            void* result = nullptr;
            ksv::csn::result_create(&result, k->size);
            ksv::csn::csn_failure_record failure{};
            benchmark::DoNotOptimize(k->decode(result, (i % 2 ? dummy : reject).data(), 0, 23, &failure, nullptr));
            ksv::csn::result_release(result);
        }
    }
}

BENCHMARK_CAPTURE(local_4115, rr_si3, 33, &si3);
BENCHMARK_CAPTURE(rr_codec, si3, 18072, &si3);
BENCHMARK_CAPTURE(by_structure_id, si3, 18072, &si3);
BENCHMARK_CAPTURE(local_4115, rr_immediate_assignment, 33, &assignment);
BENCHMARK_CAPTURE(rr_codec, immediate_assignment, 18046, &assignment);
BENCHMARK_CAPTURE(by_structure_id, immediate_assignment, 18046, &assignment);
BENCHMARK_CAPTURE(local_4115, csn_access_reject, 32, &reject);
BENCHMARK_CAPTURE(csn_codec, access_reject, 18100, &reject, 1);
BENCHMARK_CAPTURE(by_structure_id, access_reject, 18100, &reject);
BENCHMARK(local_4512);
BENCHMARK(csn_codec_four);

}  // namespace
