// The six EGPRS header codecs. The bit-field decoders walk the header with
// a bit_cursor; the octet-copy codecs move whole octets member by member.
// Every decoder takes the number of octets it may read: octets beyond that
// read as 0, so a short header field is never read past.
#include "codec/rr/headers/egprs_headers.h"

#include <array>
#include <cstring>
#include <iterator>

#include "codec/bits/bits.h"
#include "codec/rr/rr_registry.h"

namespace ksv::rr {

namespace {

constexpr size_t window_octets = 12;

// The header's octets, zero beyond the available ones.
struct header_window {
    uint8_t octets[window_octets] = {};
    header_window(const uint8_t* p, uint32_t available) {
        const size_t n = available < window_octets ? available : window_octets;
        if (p != nullptr && n > 0) std::memcpy(octets, p, n);
    }
};

// Bit-field decoders. A field the air interface spreads over several
// octets arrives lowest bits first.

// The first three octets, laid out alike in all three header types: TFI,
// RRBP, ES/P, USF, PR and BSN1 but for its highest bit.
template <class H>
void decode_first_octets(bit_cursor& c, H& h) {
    h.tfi = uint8_t(bit_cursor_read(&c, 1));
    h.rrbp = uint8_t(bit_cursor_read(&c, 2));
    h.es_p = uint8_t(bit_cursor_read(&c, 2));
    h.usf = uint8_t(bit_cursor_read(&c, 3));
    h.bsn1 = uint16_t(bit_cursor_read(&c, 2));
    h.pr = uint8_t(bit_cursor_read(&c, 2));
    h.tfi = uint8_t(h.tfi | bit_cursor_read(&c, 4) << 1);
    h.bsn1 = uint16_t(h.bsn1 | bit_cursor_read(&c, 8) << 2);
}

uint32_t decode_type1(void* header, const uint8_t* p, uint32_t available, decode_status*) {
    header_window w(p, available);
    bit_cursor c;
    bit_cursor_init(&c, w.octets, 0);
    auto& h = *static_cast<egprs_header_type1*>(header);
    decode_first_octets(c, h);
    h.bsn2 = uint16_t(bit_cursor_read(&c, 7));
    h.bsn1 = uint16_t(h.bsn1 | bit_cursor_read(&c, 1) << 10);
    h.cps = uint8_t(bit_cursor_read(&c, 5));
    h.bsn2 = uint16_t(h.bsn2 | bit_cursor_read(&c, 3) << 7);
    return bit_cursor_position(&c);
}

uint32_t decode_type2(void* header, const uint8_t* p, uint32_t available, decode_status*) {
    header_window w(p, available);
    bit_cursor c;
    bit_cursor_init(&c, w.octets, 0);
    auto& h = *static_cast<egprs_header_type2*>(header);
    decode_first_octets(c, h);
    (void)bit_cursor_read(&c, 4);
    h.cps = uint8_t(bit_cursor_read(&c, 3));
    h.bsn1 = uint16_t(h.bsn1 | bit_cursor_read(&c, 1) << 10);
    return bit_cursor_position(&c);
}

uint32_t decode_type3(void* header, const uint8_t* p, uint32_t available, decode_status*) {
    header_window w(p, available);
    bit_cursor c;
    bit_cursor_init(&c, w.octets, 0);
    auto& h = *static_cast<egprs_header_type3*>(header);
    decode_first_octets(c, h);
    (void)bit_cursor_read(&c, 1);
    h.spb = uint8_t(bit_cursor_read(&c, 2));
    h.cps = uint8_t(bit_cursor_read(&c, 4));
    h.bsn1 = uint16_t(h.bsn1 | bit_cursor_read(&c, 1) << 10);
    return bit_cursor_position(&c);
}

// A member of an octet-copied layout: its offset and width in octets.
struct copied_member {
    uint8_t offset;
    uint8_t octets;
};

uint32_t copy_in(void* header, const uint8_t* p, uint32_t available, const copied_member* members, size_t n) {
    header_window w(p, available);
    auto* out = static_cast<uint8_t*>(header);
    size_t at = 0;
    for (size_t i = 0; i < n; ++i) {
        if (members[i].octets == 2) {
            const uint16_t v = uint16_t(w.octets[at] << 8 | w.octets[at + 1]);
            std::memcpy(out + members[i].offset, &v, 2);
        } else {
            out[members[i].offset] = w.octets[at];
        }
        at += members[i].octets;
    }
    return uint32_t(8 * at);
}

uint32_t copy_out(uint8_t* p, const void* header, const copied_member* members, size_t n) {
    const auto* in = static_cast<const uint8_t*>(header);
    size_t at = 0;
    for (size_t i = 0; i < n; ++i) {
        if (members[i].octets == 2) {
            uint16_t v;
            std::memcpy(&v, in + members[i].offset, 2);
            p[at] = uint8_t(v >> 8);
            p[at + 1] = uint8_t(v);
        } else {
            p[at] = in[members[i].offset];
        }
        at += members[i].octets;
    }
    return uint32_t(8 * at);
}

struct named_member {
    const char* name;
    copied_member m;
};

void print_members(const void* header, field_sink& sink, const named_member* members, size_t n) {
    const auto* in = static_cast<const uint8_t*>(header);
    for (size_t i = 0; i < n; ++i) {
        uint32_t v = in[members[i].m.offset];
        if (members[i].m.octets == 2) {
            uint16_t w;
            std::memcpy(&w, in + members[i].m.offset, 2);
            v = w;
        }
        sink.value(members[i].name, v, 8u * members[i].m.octets);
    }
}

#define KSV_MEMBER(T, name, label) \
    named_member { label, {uint8_t(offsetof(T, name)), uint8_t(sizeof(T::name))} }

// The members of each header type in octet order. Its octet-copied form has
// the same members and then a spare octet.
template <class T>
constexpr std::array type1_members{
    KSV_MEMBER(T, tfi, "TFI"),   KSV_MEMBER(T, rrbp, "RRBP"), KSV_MEMBER(T, es_p, "ES/P"),
    KSV_MEMBER(T, usf, "USF"),   KSV_MEMBER(T, bsn1, "BSN1"), KSV_MEMBER(T, bsn2, "BSN2"),
    KSV_MEMBER(T, pr, "PR"),     KSV_MEMBER(T, cps, "CPS"),
};
template <class T>
constexpr std::array type2_members{
    KSV_MEMBER(T, tfi, "TFI"), KSV_MEMBER(T, rrbp, "RRBP"), KSV_MEMBER(T, es_p, "ES/P"), KSV_MEMBER(T, usf, "USF"),
    KSV_MEMBER(T, bsn1, "BSN1"), KSV_MEMBER(T, pr, "PR"),   KSV_MEMBER(T, cps, "CPS"),
};
template <class T>
constexpr std::array type3_members{
    KSV_MEMBER(T, tfi, "TFI"),   KSV_MEMBER(T, rrbp, "RRBP"), KSV_MEMBER(T, es_p, "ES/P"),
    KSV_MEMBER(T, usf, "USF"),   KSV_MEMBER(T, bsn1, "BSN1"), KSV_MEMBER(T, pr, "PR"),
    KSV_MEMBER(T, spb, "SPB"),   KSV_MEMBER(T, cps, "CPS"),
};

template <class T, size_t N>
constexpr std::array<named_member, N + 1> with_spare(const std::array<named_member, N>& members) {
    std::array<named_member, N + 1> all{};
    for (size_t i = 0; i < N; ++i) all[i] = members[i];
    all[N] = KSV_MEMBER(T, spare, "spare");
    return all;
}

constexpr auto copied_11_members = with_spare<egprs_copied_header_11>(type1_members<egprs_copied_header_11>);
constexpr auto copied_9_members = with_spare<egprs_copied_header_9>(type2_members<egprs_copied_header_9>);
constexpr auto copied_10_members = with_spare<egprs_copied_header_10>(type3_members<egprs_copied_header_10>);
#undef KSV_MEMBER

template <const auto& M>
struct copied {
    static constexpr size_t n = M.size();
    static constexpr std::array<copied_member, n> members = [] {
        std::array<copied_member, n> all{};
        for (size_t i = 0; i < n; ++i) all[i] = M[i].m;
        return all;
    }();
    static uint32_t decode(void* header, const uint8_t* p, uint32_t available, decode_status*) {
        return copy_in(header, p, available, members.data(), n);
    }
    static uint32_t encode(uint8_t* p, const void* header) { return copy_out(p, header, members.data(), n); }
    static void print(const void* header, field_sink& sink) { print_members(header, sink, M.data(), n); }
};

using t1 = copied<type1_members<egprs_header_type1>>;
using t2 = copied<type2_members<egprs_header_type2>>;
using t3 = copied<type3_members<egprs_header_type3>>;
using c11 = copied<copied_11_members>;
using c9 = copied<copied_9_members>;
using c10 = copied<copied_10_members>;

// By kind: 0, 1, 2 the octet-copied forms of header types 1, 2, 3 (11, 9,
// 10 octets); 3, 4, 5 the bit-field decoders of header types 1, 2, 3, whose
// encoders write the structure back octet by octet (10, 8, 9 octets).
constexpr header_codec codecs[] = {
    {sizeof(egprs_copied_header_11), &c11::decode, &c11::encode, &c11::print},
    {sizeof(egprs_copied_header_9), &c9::decode, &c9::encode, &c9::print},
    {sizeof(egprs_copied_header_10), &c10::decode, &c10::encode, &c10::print},
    {sizeof(egprs_header_type1), &decode_type1, &t1::encode, &t1::print},
    {sizeof(egprs_header_type2), &decode_type2, &t2::encode, &t2::print},
    {sizeof(egprs_header_type3), &decode_type3, &t3::encode, &t3::print},
};

}  // namespace

const header_codec* find_header_codec(uint32_t kind) { return kind < std::size(codecs) ? &codecs[kind] : nullptr; }

}  // namespace ksv::rr
