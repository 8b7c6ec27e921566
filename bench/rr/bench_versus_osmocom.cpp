// The dedicated and paging messages side by side with libosmocore in one
// run, as osmo-bsc handles them: PAGING REQUEST TYPE 1 with an IMSI and with
// a TMSI (the header, then osmo_mobile_identity_decode of each identity),
// ASSIGNMENT COMMAND and HANDOVER COMMAND (the fixed part as a packed
// struct, then tlv_parse with gsm48_rr_att_tlvdef). Encodes build the same
// messages in a msgb as osmo-bsc does (msgb_alloc_headroom, msgb_put of the
// fixed part, msgb_tlv_put/msgb_tv_put of the IEs, gsm48_push_l3hdr), from
// the decoded values. Ours runs through the codec (find_codec(id)) and
// through struct_unpack + struct_dealloc / struct_pack. Counters: ns per
// message for each and ratio ours/theirs. Without libosmocore the
// comparison is skipped with a message.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <cstdint>
#include <vector>

#include "codec/bits/decode_status.h"
#include "codec/rr/rr_registry.h"
#include "api/dispatch.h"
#include "tests/support/hex.h"

#if KSV_HAVE_OSMOCORE
extern "C" {
#include <osmocom/core/msgb.h>
#include <osmocom/gsm/gsm48.h>
#include <osmocom/gsm/protocol/gsm_04_08.h>
#include <osmocom/gsm/tlv.h>
}
#endif

namespace {

enum class kind : uint8_t { paging1, assignment, handover };

struct sample {
    const char* name;
    uint16_t id;
    kind what;
    const char* hex;
};

// Real messages: the paging blocks of bench_ccch, the DCCH messages of
// bench_speed (filled to 23 octets with spare padding).
const sample samples[] = {
    {"paging1_imsi", 18063, kind::paging1, "31062100082926240000004032272b2b2b2b2b2b2b2b2b"},
    {"paging1_tmsi", 18063, kind::paging1, "2506212005f438e593af2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"assignment_command", 18051, kind::assignment, "062e0fc0380563410306209508238962"},
    {"handover_command", 18055, kind::handover, "062b122b0b402bb705d063829503054007084390"},
};

constexpr int batch = 64;

template <class F>
double batch_ns(F&& once) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < batch; ++i) once();
    benchmark::ClobberMemory();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

std::vector<uint8_t> block_of(const sample& s) {
    std::vector<uint8_t> b = ksv::test_support::from_hex(s.hex);
    b.resize(23, 0x2B);
    return b;
}

// The DCCH messages carry no pseudo length: their IEs end at the message.
uint32_t message_octets(const sample& s) { return uint32_t(ksv::test_support::from_hex(s.hex).size()); }

#if KSV_HAVE_OSMOCORE
// Theirs, decode: what osmo-bsc and osmo-bts read of each message.
int osmocom_decode(const sample& s, const uint8_t* m, uint32_t octets) {
    switch (s.what) {
        case kind::paging1: {
            const auto* p = reinterpret_cast<const gsm48_paging1*>(m);
            osmo_mobile_identity mi{};
            int r = osmo_mobile_identity_decode(&mi, p->data + 1, p->data[0], false);
            const uint8_t* next = p->data + 1 + p->data[0];
            if (next + 2 <= m + 23 && next[0] == GSM48_IE_MOBILE_ID) {
                osmo_mobile_identity mi2{};
                r += osmo_mobile_identity_decode(&mi2, next + 2, next[1], false);
                benchmark::DoNotOptimize(mi2);
            }
            benchmark::DoNotOptimize(mi);
            return r + p->pag_mode;
        }
        case kind::assignment:
        case kind::handover: {
            const uint32_t fixed = 2 + (s.what == kind::assignment ? sizeof(gsm48_ass_cmd) : sizeof(gsm48_ho_cmd));
            tlv_parsed tp;
            const int r = tlv_parse(&tp, &gsm48_rr_att_tlvdef, m + fixed, octets - fixed, 0, 0);
            benchmark::DoNotOptimize(tp);
            return r;
        }
    }
    return 0;
}

// Theirs, encode: the builders of osmo-bsc, from the IEs tlv_parse found.
struct osmocom_source {
    std::vector<uint8_t> fixed;  // the fixed part after the L3 header
    tlv_parsed tp;
};

osmocom_source osmocom_prepare(const sample& s, const uint8_t* m, uint32_t octets) {
    osmocom_source src{};
    if (s.what == kind::paging1) {
        src.fixed.assign(m + 3, m + 23);
        return src;
    }
    const uint32_t fixed = 2 + (s.what == kind::assignment ? sizeof(gsm48_ass_cmd) : sizeof(gsm48_ho_cmd));
    src.fixed.assign(m + 2, m + fixed);
    tlv_parse(&src.tp, &gsm48_rr_att_tlvdef, m + fixed, octets - fixed, 0, 0);
    return src;
}

uint32_t osmocom_encode(const sample& s, const osmocom_source& src) {
    msgb* msg = msgb_alloc_headroom(256, 64, "bench");
    if (s.what == kind::paging1) {
        // gsm0808/osmo-bts style: l2 pseudo length, header, page mode,
        // then the identity as the stored LV.
        auto* p = reinterpret_cast<gsm48_paging1*>(msgb_put(msg, sizeof(gsm48_paging1)));
        p->l2_plen = 0;
        p->proto_discr = GSM48_PDISC_RR;
        p->msg_type = GSM48_MT_RR_PAG_REQ_1;
        p->pag_mode = src.fixed[0] & 3;
        p->spare = 0;
        p->cneed1 = (src.fixed[0] >> 4) & 3;
        p->cneed2 = (src.fixed[0] >> 6) & 3;
        const uint8_t mi_len = src.fixed[1];
        uint8_t* mi = msgb_put(msg, 1 + mi_len);
        mi[0] = mi_len;
        for (uint8_t i = 0; i < mi_len; ++i) mi[1 + i] = src.fixed[2 + i];
        p->l2_plen = uint8_t((msg->len - 1) << 2 | 1);
    } else {
        uint8_t* fixed = msgb_put(msg, uint32_t(src.fixed.size()));
        for (size_t i = 0; i < src.fixed.size(); ++i) fixed[i] = src.fixed[i];
        for (unsigned tag = 0; tag < 256; ++tag) {
            if (!TLVP_PRESENT(&src.tp, tag)) continue;
            const uint16_t len = TLVP_LEN(&src.tp, tag);
            if (gsm48_rr_att_tlvdef.def[tag].type == TLV_TYPE_TLV)
                msgb_tlv_put(msg, uint8_t(tag), uint8_t(len), TLVP_VAL(&src.tp, tag));
            else if (gsm48_rr_att_tlvdef.def[tag].type == TLV_TYPE_TV)
                msgb_tv_put(msg, uint8_t(tag), *TLVP_VAL(&src.tp, tag));
            else if (gsm48_rr_att_tlvdef.def[tag].type == TLV_TYPE_SINGLE_TV)
                msgb_v_put(msg, uint8_t(tag | (*TLVP_VAL(&src.tp, tag) & 0x0F)));
            else
                msgb_v_put(msg, uint8_t(tag));
        }
        gsm48_push_l3hdr(msg, GSM48_PDISC_RR,
                         s.what == kind::assignment ? GSM48_MT_RR_ASS_CMD : GSM48_MT_RR_HANDO_CMD);
    }
    const uint32_t len = msg->len;
    benchmark::DoNotOptimize(msg->data);
    msgb_free(msg);
    return len;
}
#endif

// Ours through the codec, on a structure that init prepared once.
struct ours {
    explicit ours(const sample& s) : codec(ksv::rr::find_codec(s.id)), structure(codec->size), in(block_of(s)) {
        codec->init(structure.data());
        decode();
    }
    ~ours() { codec->release(structure.data()); }
    ours(const ours&) = delete;
    ours& operator=(const ours&) = delete;
    bool decode() {
        ksv::decode_status_init(&status);
        codec->decode(structure.data(), in.data(), 0, 23, &status);
        return !ksv::decode_status_has_failed(&status);
    }
    const ksv::rr::rr_codec* codec;
    std::vector<uint8_t> structure;
    std::vector<uint8_t> in;
    ksv::decode_status status{};
    uint8_t out[64] = {};
};

void report(benchmark::State& state, double ours_ns, double struct_ns, double theirs_ns, const char* label) {
    const double n = double(state.iterations()) * batch;
    state.counters["ksv_ns"] = ours_ns / n;
    state.counters["ksv_struct_ns"] = struct_ns / n;
    state.counters["osmocom_ns"] = theirs_ns / n;
    state.counters["ratio"] = theirs_ns > 0 ? ours_ns / theirs_ns : 0;
    state.counters["struct_ratio"] = theirs_ns > 0 ? struct_ns / theirs_ns : 0;
    state.counters["struct_over_codec"] = ours_ns > 0 ? struct_ns / ours_ns : 0;
    state.SetLabel(label);
}

void decode_versus(benchmark::State& state, const sample* s) {
    ours o(*s);
    bool ok = true;
    auto through_struct = [&] {
        void* r = nullptr;
        ok &= ksv::api::struct_unpack(s->id, o.in.data(), 23, &r) == 1;
        ksv::api::struct_dealloc(s->id, r, 1);
    };
    double ours_ns = 0, struct_ns = 0, theirs_ns = 0;
#if KSV_HAVE_OSMOCORE
    const uint32_t octets = message_octets(*s);
    auto theirs = [&] { benchmark::DoNotOptimize(osmocom_decode(*s, o.in.data(), octets)); };
#else
    auto theirs = [] {};
#endif
    for (auto _ : state) {
        ours_ns += batch_ns([&] { ok &= o.decode(); });
        struct_ns += batch_ns(through_struct);
        theirs_ns += batch_ns(theirs);
    }
    if (!ok) state.SkipWithError("our decode failed");
#if !KSV_HAVE_OSMOCORE
    theirs_ns = 0;
#endif
    report(state, ours_ns, struct_ns, theirs_ns, o.codec->name);
}

void encode_versus(benchmark::State& state, const sample* s) {
    ours o(*s);
    uint8_t out[64];
    uint32_t bits = 0;
    double ours_ns = 0, struct_ns = 0, theirs_ns = 0;
#if KSV_HAVE_OSMOCORE
    const osmocom_source src = osmocom_prepare(*s, o.in.data(), message_octets(*s));
    auto theirs = [&] { benchmark::DoNotOptimize(osmocom_encode(*s, src)); };
#else
    auto theirs = [] {};
#endif
    for (auto _ : state) {
        ours_ns += batch_ns([&] { benchmark::DoNotOptimize(o.codec->encode(o.out, o.structure.data(), 0)); });
        struct_ns += batch_ns([&] { benchmark::DoNotOptimize(ksv::api::struct_pack(s->id, o.structure.data(), out, 0, &bits)); });
        theirs_ns += batch_ns(theirs);
    }
    report(state, ours_ns, struct_ns, theirs_ns, o.codec->name);
}

int register_all() {
    for (const sample& s : samples) {
        benchmark::RegisterBenchmark((std::string("rr_versus_osmocom/decode/") + s.name).c_str(), decode_versus, &s);
        benchmark::RegisterBenchmark((std::string("rr_versus_osmocom/encode/") + s.name).c_str(), encode_versus, &s);
    }
    return 0;
}
const int registered = register_all();

}  // namespace
