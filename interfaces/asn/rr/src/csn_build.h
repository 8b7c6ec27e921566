// The builder operation set: the same descriptions, walked over a
// field_source, fill a structure with what the printer would have printed
// for it, so that testers can build a message from its printed form and
// encode it. Every block the builder allocates is recorded in the memory
// list of the result block the structure lives in. A construct added to the
// decoder, encoder and printer belongs here too, once a message built by
// testers uses it.
#pragma once

#include <csetjmp>
#include <cstring>

#include "codec/bits/field_source.h"
#include "interfaces/asn/rr/src/csn_types.h"

namespace ksv::csn {

class csn_builder {
public:
    field_source& source;
    csn_context* context;

    static constexpr bool decoding = false;
    static constexpr bool encoding = false;

    // Counts and lengths are the members as given.
    uint32_t named(const char*) const { return 0; }
    uint32_t look(uint32_t) const { return 0; }
    uint32_t fdd_cell_info_bits(const char*) const { return 0; }
    uint32_t tdd_cell_info_bits(const char*) const { return 0; }

    template <class U>
    void field(const char* name, U& member, uint32_t) {
        member = U(source.value(name));
    }
    template <class U>
    void named_field(const char*, const char* name, U& member, uint32_t n) {
        field(name, member, n);
    }
    void fixed(uint32_t, uint32_t) {}
    void spare(uint32_t) {}
    template <class S>
    void structure(const char* name, S& s) {
        if (!source.begin_group(name)) return;
        describe(*this, s);
        source.end_group();
    }
    template <class F>
    void optional(const char* name, uint32_t& present, F&& body) {
        present = source.value(name);
        if (present == 1) body();
    }
    template <uint32_t N, class F>
    void choice(const char* name, uint32_t& word, const csn_code (&)[N], F&& alternative) {
        word = source.value(name);
        if (word < N) alternative(word);
    }
    // The printer shows the field; the choice follows from its value.
    template <uint32_t N, class U, class F>
    void value_choice(const char* name, uint32_t& word, const csn_value_range (&ranges)[N], U& member, uint32_t,
                      F&& alternative) {
        member = U(source.value(name));
        const int i = csn_match_range(ranges, N, uint32_t(member));
        word = i < 0 ? N : uint32_t(i);
        if (word < N) alternative(word);
    }
    template <uint32_t N, class U, class F>
    void named_value_choice(const char*, const char* name, uint32_t& word, const csn_value_range (&ranges)[N],
                            U& member, uint32_t n, F&& alternative) {
        value_choice(name, word, ranges, member, n, alternative);
    }
    template <class F>
    void lh_choice(const char* name, uint32_t& word, F&& body) {
        word = source.value(name);
        if (word == 2) body();
    }
    template <class F>
    void additions(const char* name, uint32_t& word, uint16_t& earlier_count, uint8_t*& earlier, F&& body) {
        word = source.value(name);
        if (word == 1) take_bits("earlier_release_bits", earlier_count, earlier);
        if (word == 2) body();
    }
    template <class T, class F>
    void list(const char* name, uint16_t& count, T*& items, F&& element, uint32_t = 1) {
        take_items(name, count, items, element);
    }
    template <class T, class C, class F>
    void counted_list(const char* name, uint16_t& count, T*& items, C&&, F&& element) {
        take_items(name, count, items, element);
    }
    template <class T, class F, class S = csn_never>
    void repeat_to_end(const char* name, uint32_t& flag, uint16_t& count, T*& items, F&& element, S&& = S{}) {
        take_items(name, count, items, element);
        flag = 1;
    }
    template <class F>
    void if_room(F&&) {}
    template <class F>
    void truncation(uint32_t& flag, F&& part) {
        flag = 1;
        part();
    }
    template <class U, class F>
    void tagged_element(const char* name, U& tag, uint32_t, uint32_t, F&& body) {
        tag = U(source.value(name));
        if (tag != 0) body();
    }
    template <class C>
    void bits(const char* name, uint16_t& count, uint8_t*& data, C&&) {
        take_bits(name, count, data);
    }
    template <class C>
    void octets(const char* name, uint16_t& count, uint8_t*& data, C&&) {
        take_octets(name, count, data);
    }
    void rest_bits(const char* name, uint16_t& count, uint8_t*& data) { take_bits(name, count, data); }
    void rest_octets(const char* name, uint16_t& count, uint8_t*& data) { take_octets(name, count, data); }
    template <uint32_t K>
    void inline_bits(const char* name, uint8_t (&items)[K], uint32_t n) {
        const uint32_t given = source.begin_list(name);
        for (uint32_t i = 0; i < K && i < given; ++i) items[i] = uint8_t(source.item_value(i) << (8 - n));
        source.end_list();
    }
    template <class T, uint32_t K, class F>
    void inline_array(const char* name, T (&items)[K], F&& element) {
        const uint32_t given = source.begin_list(name);
        for (uint32_t i = 0; i < K && i < given; ++i) {
            if (!source.begin_item(i)) continue;
            element(items[i]);
            source.end_item();
        }
        source.end_list();
    }
    template <class T, class F>
    void chain(const char* name, uint32_t& present, T*& next, F&& link) {
        present = source.value(name);
        if (present != 1 || !source.begin_group(name)) return;
        next = static_cast<T*>(alloc(sizeof(T)));
        link(*next);
        source.end_group();
    }
    template <class T, class F>
    void referenced(const char* name, T*& part, F&& body) {
        if (!source.begin_group(name)) return;
        part = static_cast<T*>(alloc(sizeof(T)));
        body(*part);
        source.end_group();
    }
    void padding() {}
    template <class U>
    void extension_skip(const char* name, U& length, uint32_t n) {
        field(name, length, n);
    }
    template <class U, class F>
    void sub_window(const char*, const char* name, U& length, uint32_t n, csn_window_unit, F&& contents) {
        field(name, length, n);
        contents();
    }

private:
    void* alloc(uint32_t size) {
        void* block = nullptr;
        csn_alloc(context, &block, size);
        return block;
    }
    // As the printer shows a bit string: a group of its count and octets.
    void take_bits(const char* name, uint16_t& count, uint8_t*& data) {
        if (!source.begin_group(name)) return;
        const uint32_t n = source.value("bit_count") & 0xFFFF;
        size_t given = 0;
        const uint8_t* octets = source.octets("bits", &given);
        data = static_cast<uint8_t*>(alloc((n + 7) / 8));
        if (data != nullptr) std::memcpy(data, octets, given < (n + 7) / 8 ? given : (n + 7) / 8);
        count = uint16_t(n);
        source.end_group();
    }
    void take_octets(const char* name, uint16_t& count, uint8_t*& data) {
        size_t given = 0;
        const uint8_t* octets = source.octets(name, &given);
        if (given > 0xFFFF) given = 0xFFFF;
        data = static_cast<uint8_t*>(alloc(uint32_t(given)));
        if (data != nullptr) std::memcpy(data, octets, given);
        count = uint16_t(given);
    }
    template <class T, class F>
    void take_items(const char* name, uint16_t& count, T*& items, F& element) {
        uint32_t n = source.begin_list(name);
        if (n > 0xFFFF) n = 0xFFFF;
        items = static_cast<T*>(alloc(n * uint32_t(sizeof(T))));
        count = uint16_t(n);
        for (uint32_t i = 0; i < n; ++i) {
            if (!source.begin_item(i)) continue;
            element(items[i]);
            source.end_item();
        }
        source.end_list();
    }
};

// Builds the structure of a result block (result_create) from `source`;
// false when an allocation failed (the result is then released by the
// caller as it stands).
bool csn_run_builder(void (*body)(csn_builder& op, void* structure), void* structure, field_source& source);

template <class T>
bool csn_top_build(void* structure, field_source& source) {
    return csn_run_builder([](csn_builder& op, void* s) { describe(op, *static_cast<T*>(s)); }, structure, source);
}

}  // namespace ksv::csn
