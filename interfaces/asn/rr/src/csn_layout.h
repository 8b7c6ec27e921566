// The layout operation set: the same descriptions, walked over a fresh
// structure, give every member's name, offset, size and kind, for the C
// declarations hosts compile against. Every optional part and every
// alternative is walked whatever the values; list items and parts held by
// address are laid out from a fresh item.
#pragma once

#include <cstdio>
#include <string>

#include "codec/bits/struct_layout.h"
#include "interfaces/asn/rr/src/csn_types.h"

namespace ksv::csn {

// Passive counterpart of the decoding and encoding operation sets: it offers the verbs that
// describe() calls and turns each one that owns storage into records on r_. Verbs that stand only
// for message bits are empty. Control follows describe(), so records appear in the order in which
// the description names its members, and nested structures recurse through structure(). The
// recorder is held by reference and must outlive the walker.
class csn_layout_walker {
public:
    explicit csn_layout_walker(layout::recorder& r) : r_(r) {}

    // Both flags are compile-time constants and both are false, so a description that branches on
    // the direction takes neither the decoding nor the encoding branch here.
    static constexpr bool decoding = false;
    static constexpr bool encoding = false;

    // No message stands behind this walk, so look-ups of named values, peeked bits and cell
    // information widths all answer 0. A field whose width comes from them is still recorded, with
    // a width of 0.
    uint32_t named(const char*) const { return 0; }
    uint32_t look(uint32_t) const { return 0; }
    uint32_t fdd_cell_info_bits(const char*) const { return 0; }
    uint32_t tdd_cell_info_bits(const char*) const { return 0; }

    template <class U>
    void field(const char* name, U& member, uint32_t n) {
        r_.add(name, layout::member_kind::field, member, n);
    }
    template <class U>
    void named_field(const char*, const char* name, U& member, uint32_t n) {
        r_.add(name, layout::member_kind::field, member, n);
    }
    // Fixed and spare bits take up message bits but no member, so they leave no record.
    void fixed(uint32_t, uint32_t) {}
    void spare(uint32_t) {}
    // The same, as the verbs shared with the radio resource family name them.
    void constant(const char*, uint32_t value, uint32_t width) { fixed(value, width); }
    void spare(const char*, uint32_t width) { spare(width); }
    // A read past the window fails where it happens: no check at the end of
    // an element.
    void length_check(uint32_t) {}
    // The description of the nested structure runs inside the recorder's add_element call, with
    // this same walker, so its members are recorded within that element.
    template <class S>
    void structure(const char* name, S& s) {
        r_.add_element(name, s, [&] { describe(*this, s); });
    }
    // The presence word is recorded but not tested. The body therefore runs even where the word is
    // 0, and it must not depend on the part being present.
    template <class F>
    void optional(const char* name, uint32_t& present, F&& body) {
        r_.add(name, layout::member_kind::flag, present, 1);
        r_.part(name, [&] { bits::run_part(*this, body); });
    }
    // The codes serve only to deduce N. The tag is recorded as 32 bits because the member is a
    // uint32_t holding the choice index, whatever the width of the code: for
    // mac_header_payload_codes N is 3 with 2-bit codes, and alternatives 0, 1 and 2 are walked.
    template <uint32_t N, class F>
    void choice(const char* name, uint32_t& word, const csn_code (&)[N], F&& alternative) {
        r_.add(name, layout::member_kind::tag, word, 32);
        alternatives(name, N, alternative);
    }
    // Two members result: the received value with its n bits, then the 32-bit word for the range
    // it fell into, recorded with the extra label "alternative".
    template <uint32_t N, class U, class F>
    void value_choice(const char* name, uint32_t& word, const csn_value_range (&)[N], U& member, uint32_t n,
                      F&& alternative) {
        r_.add(name, layout::member_kind::field, member, n);
        r_.add(name, layout::member_kind::tag, word, 32, "alternative");
        alternatives(name, N, alternative);
    }
    template <uint32_t N, class U, class F>
    void named_value_choice(const char* key, const char* name, uint32_t& word, const csn_value_range (&ranges)[N],
                            U& member, uint32_t n, F&& alternative) {
        (void)key;
        value_choice(name, word, ranges, member, n, alternative);
    }
    template <class F>
    void lh_choice(const char* name, uint32_t& word, F&& body) {
        r_.add(name, layout::member_kind::tag, word, 32);
        r_.part(name, [&] { bits::run_part(*this, body); });
    }
    // The kept earlier-release bits and the decoded additions are recorded as two alternatives of
    // one choice, so begin_choice and end_choice must enclose both.
    template <class F>
    void additions(const char* name, uint32_t& word, uint16_t& earlier_count, uint8_t*& earlier, F&& body) {
        r_.add(name, layout::member_kind::tag, word, 32);
        r_.begin_choice(name, "choice");
        r_.alternative("earlier_release", [&] { bit_string("earlier_release", earlier_count, earlier); });
        r_.alternative(name, [&] { bits::run_part(*this, body); });
        r_.end_choice();
    }
    // The unnamed last argument does not affect the layout; count and address are the same for any
    // value of it.
    template <class T, class F>
    void list(const char* name, uint16_t& count, T*& items, F&& element, uint32_t = 1) {
        items_of(name, count, items, element);
    }
    // The callable that would give the number of items is not called, since its result can depend
    // on message values that do not exist here.
    template <class T, class C, class F>
    void counted_list(const char* name, uint16_t& count, T*& items, C&&, F&& element) {
        items_of(name, count, items, element);
    }
    template <class T, class C, class F>
    void referenced_list(const char* name, uint16_t& count, T*& items, C&&, F&& element) {
        items_of(name, count, items, element);
    }
    // The flag is recorded with width 0, unlike the 1-bit flag of optional(). The stop condition S
    // is accepted and ignored.
    template <class T, class F, class S = csn_never>
    void repeat_to_end(const char* name, uint32_t& flag, uint16_t& count, T*& items, F&& element, S&& = S{}) {
        r_.add(name, layout::member_kind::flag, flag, 0, "present");
        items_of(name, count, items, element);
    }
    template <class T, class F>
    void rest_list(const char* name, uint16_t& count, T*& items, F&& element) {
        items_of(name, count, items, element);
    }
    template <class U, class F>
    void tagged_element(const char* name, U& tag, uint32_t, uint32_t n, F&& body) {
        r_.add(name, layout::member_kind::flag, tag, n);
        r_.part(name, [&] { bits::run_part(*this, body); });
    }
    // The part runs without a test for remaining bits, as there is no window to measure.
    template <class F>
    void if_room(F&& part) {
        bits::run_part(*this, part);
    }
    template <class F>
    void truncation(uint32_t& flag, F&& part) {
        r_.add("truncation_present", layout::member_kind::flag, flag, 0);
        bits::run_part(*this, part);
    }
    template <class C>
    void bits(const char* name, uint16_t& count, uint8_t*& data, C&&) {
        bit_string(name, count, data);
    }
    template <class C>
    void octets(const char* name, uint16_t& count, uint8_t*& data, C&&) {
        octet_string(name, count, data);
    }
    void rest_bits(const char* name, uint16_t& count, uint8_t*& data) { bit_string(name, count, data); }
    void rest_octets(const char* name, uint16_t& count, uint8_t*& data) { octet_string(name, count, data); }
    // K items lie in the structure itself, so neither a count nor an address is recorded, unlike
    // bits() and octets().
    template <uint32_t K>
    void inline_bits(const char* name, uint8_t (&items)[K], uint32_t n) {
        r_.add_array(name, items, n);
    }
    template <class T, uint32_t K, class F>
    void inline_array(const char* name, T (&items)[K], F&& element) {
        r_.add_element_array(name, items, element);
    }
    // Only the address of the next link is a member here; the link's own description is handed to
    // the recorder through add_pointer.
    template <class T, class F>
    void chain(const char* name, uint32_t& present, T*& next, F&& link) {
        r_.add(name, layout::member_kind::flag, present, 1);
        r_.add_pointer(name, "next", layout::member_kind::pointer, next, link);
    }
    // No presence flag goes with this address, which is why the label is null and no flag record
    // precedes it.
    template <class T, class F>
    void referenced(const char* name, T*& part, F&& body) {
        r_.add_pointer(name, nullptr, layout::member_kind::pointer, part, body);
    }
    void padding() {}
    void spare_rest() {}
    template <class U>
    void extension_skip(const char* name, U& length, uint32_t n) {
        r_.add(name, layout::member_kind::field, length, n);
    }
    // Only the length is stored. The window's contents are recorded as a part after it, and the
    // key and the window unit have no effect.
    template <class U, class F>
    void sub_window(const char*, const char* name, U& length, uint32_t n, csn_window_unit, F&& contents) {
        r_.add(name, layout::member_kind::field, length, n);
        r_.part(name, [&] { bits::run_part(*this, contents); });
    }

private:
    template <class F>
    void alternatives(const char* name, uint32_t n, F& alternative) {
        r_.begin_choice(name, "choice");
        for (uint32_t i = 0; i < n; ++i) {
            // 24 bytes hold the longest name: 12 characters of "alternative ", up to 10 digits and
            // the terminator make 23.
            char a[24];
            std::snprintf(a, sizeof a, "alternative %u", unsigned(i));
            r_.alternative(a, [&] { bits::run_alternative(*this, alternative, i); });
        }
        r_.end_choice();
    }
    // Shared by the list verbs: the count comes first and the address second, the order the layout
    // checks expect, with the count at 0 and the address at 4 in a plain list.
    template <class T, class F>
    void items_of(const char* name, uint16_t& count, T*& items, F& element) {
        r_.add(name, layout::member_kind::count, count, 16, "count");
        r_.add_pointer(name, "items", layout::member_kind::items, items, element);
    }
    void bit_string(const char* name, uint16_t& count, uint8_t*& data) {
        r_.add(name, layout::member_kind::count, count, 16, "bit_count");
        r_.add_pointer(name, "bits", layout::member_kind::items, data, [](uint8_t&) {});
    }
    void octet_string(const char* name, uint16_t& count, uint8_t*& data) {
        r_.add(name, layout::member_kind::count, count, 16, "count");
        r_.add_pointer(name, "octets", layout::member_kind::items, data, [](uint8_t&) {});
    }

    layout::recorder& r_;
};

// Lays out T from a fresh object and returns its index in the catalogue. The lookup comes last
// because the name is known only once lay_out_fresh has returned it.
template <class T>
size_t csn_top_layout(layout::catalogue& c) {
    layout::recorder r(c, "csn_");
    csn_layout_walker op(r);
    const std::string name = r.lay_out_fresh<T>([&](T& s) { describe(op, s); });
    return c.index.at(name);
}

}  // namespace ksv::csn
