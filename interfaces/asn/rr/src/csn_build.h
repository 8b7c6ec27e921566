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
    csn_builder(field_source& from, csn_context* run) : source(from), context(run) {}

    field_source& source;
    csn_context* context;

    static constexpr bool decoding = false;
    static constexpr bool encoding = false;

    // Counts and lengths the description computes from named fields come
    // from the values given for them, so that a list or string can be
    // checked against the field that counts it.
    uint32_t named(const char* key) const {
        for (uint32_t i = named_count_; i-- > 0;)
            if (std::strcmp(named_[i].key, key) == 0) return named_[i].value;
        return 0;
    }
    uint32_t look(uint32_t) {
        uncounted_ = true;
        return 0;
    }
    uint32_t fdd_cell_info_bits(const char*) {
        uncounted_ = true;
        return 0;
    }
    uint32_t tdd_cell_info_bits(const char*) {
        uncounted_ = true;
        return 0;
    }

    template <class U>
    void field(const char* name, U& member, uint32_t n) {
        member = U(source.value(name, n));
    }
    template <class U>
    void named_field(const char* key, const char* name, U& member, uint32_t n) {
        field(name, member, n);
        remember(key, uint32_t(member));
    }
    void fixed(uint32_t, uint32_t) {}
    void spare(uint32_t) {}
    // The same, as the verbs shared with the radio resource family name them.
    void constant(const char*, uint32_t value, uint32_t width) { fixed(value, width); }
    void spare(const char*, uint32_t width) { spare(width); }
    // A read past the window fails where it happens: no check at the end of
    // an element.
    void length_check(uint32_t) {}
    template <class S>
    void structure(const char* name, S& s) {
        if (!source.begin_group(name)) return;
        describe(*this, s);
        source.end_group();
    }
    template <class F>
    void optional(const char* name, uint32_t& present, F&& body) {
        present = source.value(name, 1);
        if (present == 1) bits::run_part(*this, body);
    }
    template <uint32_t N, class F>
    void choice(const char* name, uint32_t& word, const csn_code (&)[N], F&& alternative) {
        word = source.value(name, 32);
        if (word < N) bits::run_alternative(*this, alternative, word);
        else source.refuse(name, source_refusal::no_alternative, word, 0);
    }
    // The printer shows the field; the choice follows from its value.
    template <uint32_t N, class U, class F>
    void value_choice(const char* name, uint32_t& word, const csn_value_range (&ranges)[N], U& member, uint32_t n,
                      F&& alternative) {
        member = U(source.value(name, n));
        const int i = csn_match_range(ranges, N, uint32_t(member));
        word = i < 0 ? N : uint32_t(i);
        if (word < N) bits::run_alternative(*this, alternative, word);
        else source.refuse(name, source_refusal::no_alternative, uint32_t(member), 0);
    }
    template <uint32_t N, class U, class F>
    void named_value_choice(const char* key, const char* name, uint32_t& word, const csn_value_range (&ranges)[N],
                            U& member, uint32_t n, F&& alternative) {
        member = U(source.value(name, n));
        remember(key, uint32_t(member));
        const int i = csn_match_range(ranges, N, uint32_t(member));
        word = i < 0 ? N : uint32_t(i);
        if (word < N) bits::run_alternative(*this, alternative, word);
        else source.refuse(name, source_refusal::no_alternative, uint32_t(member), 0);
    }
    // 0: the message ended before it, 1: L, 2: H and the part.
    template <class F>
    void lh_choice(const char* name, uint32_t& word, F&& body) {
        word = source.value(name, 32);
        if (word > 2) source.refuse(name, source_refusal::no_alternative, word, 0);
        if (word == 2) bits::run_part(*this, body);
    }
    template <class F>
    void additions(const char* name, uint32_t& word, uint16_t& earlier_count, uint8_t*& earlier, F&& body) {
        word = source.value(name, 32);
        if (word > 2) source.refuse(name, source_refusal::no_alternative, word, 0);
        if (word == 1) take_bits("earlier_release_bits", earlier_count, earlier, nullptr);
        if (word == 2) bits::run_part(*this, body);
    }
    template <class T, class F>
    void list(const char* name, uint16_t& count, T*& items, F&& element, uint32_t = 1) {
        take_items(name, count, items, element);
    }
    // As many items as the field that counts them says.
    template <class T, class C, class F>
    void counted_list(const char* name, uint16_t& count, T*& items, C&& how_many, F&& element) {
        take_items(name, count, items, element);
        check_count(name, count, how_many);
    }
    template <class T, class C, class F>
    void referenced_list(const char* name, uint16_t& count, T*& items, C&& needed, F&& element) {
        take_items(name, count, items, element);
        check_count(name, count, needed);
    }
    template <class T, class F, class S = csn_never>
    void repeat_to_end(const char* name, uint32_t& flag, uint16_t& count, T*& items, F&& element, S&& = S{}) {
        take_items(name, count, items, element);
        flag = 1;
    }
    template <class T, class F>
    void rest_list(const char* name, uint16_t& count, T*& items, F&& element) {
        take_items(name, count, items, element);
    }
    // Printed whatever the room; written where the message has room for it.
    template <class F>
    void if_room(F&& part) {
        bits::run_part(*this, part);
    }
    template <class F>
    void truncation(uint32_t& flag, F&& part) {
        flag = 1;
        bits::run_part(*this, part);
    }
    template <class U, class F>
    void tagged_element(const char* name, U& tag, uint32_t value, uint32_t n, F&& body) {
        tag = U(source.value(name, n));
        if (tag != 0 && tag != value) source.refuse(name, source_refusal::no_alternative, uint32_t(tag), 0);
        if (tag == value) bits::run_part(*this, body);
    }
    template <class C>
    void bits(const char* name, uint16_t& count, uint8_t*& data, C&& how_many) {
        take_bits(name, count, data, &how_many);
    }
    template <class C>
    void octets(const char* name, uint16_t& count, uint8_t*& data, C&& how_many) {
        take_octets(name, count, data);
        check_count(name, count, how_many);
    }
    void rest_bits(const char* name, uint16_t& count, uint8_t*& data) { take_bits(name, count, data, nullptr); }
    void rest_octets(const char* name, uint16_t& count, uint8_t*& data) { take_octets(name, count, data); }
    template <uint32_t K>
    void inline_bits(const char* name, uint8_t (&items)[K], uint32_t n) {
        const uint32_t given = source.begin_list(name);
        if (given != 0 && given != K) source.refuse(name, source_refusal::count_differs, given, K);
        for (uint32_t i = 0; i < K && i < given; ++i) items[i] = uint8_t(source.item_value(i, n) << (8 - n));
        source.end_list();
    }
    template <class T, uint32_t K, class F>
    void inline_array(const char* name, T (&items)[K], F&& element) {
        const uint32_t given = source.begin_list(name);
        if (given != 0 && given != K) source.refuse(name, source_refusal::count_differs, given, K);
        for (uint32_t i = 0; i < K && i < given; ++i) {
            if (!source.begin_item(i)) continue;
            element(items[i]);
            source.end_item();
        }
        source.end_list();
    }
    template <class T, class F>
    void chain(const char* name, uint32_t& present, T*& next, F&& link) {
        present = source.value(name, 1);
        if (present != 1) return;
        next = static_cast<T*>(alloc(sizeof(T)));
        if (!source.begin_group("next")) return;  // as the printer names it
        link(*next);
        source.end_group();
    }
    template <class T, class F>
    void referenced(const char* name, T*& part, F&& body) {
        part = static_cast<T*>(alloc(sizeof(T)));
        if (!source.begin_group(name)) return;
        body(*part);
        source.end_group();
    }
    void padding() {}
    void spare_rest() {}
    template <class U>
    void extension_skip(const char* name, U& length, uint32_t n) {
        named_field("extension_length", name, length, n);
    }
    template <class U, class F>
    void sub_window(const char* key, const char* name, U& length, uint32_t n, csn_window_unit, F&& contents) {
        named_field(key, name, length, n);
        bits::run_part(*this, contents);
    }

private:
    struct named_value {
        const char* key;
        uint32_t value;
    };
    void remember(const char* key, uint32_t value) {
        for (uint32_t i = 0; i < named_count_; ++i)
            if (std::strcmp(named_[i].key, key) == 0) {
                // As the decoder keeps it: the largest pointer sizes the list.
                if (std::strcmp(key, "cell_params_pointer") != 0 || value > named_[i].value) named_[i].value = value;
                return;
            }
        if (named_count_ < named_room) named_[named_count_++] = {key, value};
    }
    // A count the description computes from what is not at hand here
    // (look-ahead, cell tables) is not checked.
    template <class C>
    void check_count(const char* name, uint32_t given, C& how_many) {
        uncounted_ = false;
        const uint32_t expected = uint32_t(how_many());
        if (!uncounted_ && given != expected) source.refuse(name, source_refusal::count_differs, given, expected);
    }
    void* alloc(uint32_t size) {
        void* block = nullptr;
        csn_alloc(context, &block, size);
        return block;
    }
    // As the printer shows a bit string: a group of its count and octets.
    template <class C>
    void take_bits(const char* name, uint16_t& count, uint8_t*& data, C* how_many) {
        if (!source.begin_group(name)) {
            if (how_many != nullptr) check_count(name, 0, *how_many);
            return;
        }
        const uint32_t n = source.value("bit_count", 16);
        size_t given = 0;
        const uint8_t* octets = source.octets("bits", &given);
        if (given != (n + 7) / 8) source.refuse("bits", source_refusal::count_differs, uint32_t(given), (n + 7) / 8);
        data = static_cast<uint8_t*>(alloc((n + 7) / 8));
        if (data != nullptr) std::memcpy(data, octets, given < (n + 7) / 8 ? given : (n + 7) / 8);
        count = uint16_t(n);
        if (how_many != nullptr) check_count("bit_count", n, *how_many);
        source.end_group();
    }
    void take_bits(const char* name, uint16_t& count, uint8_t*& data, std::nullptr_t) {
        take_bits(name, count, data, static_cast<csn_never*>(nullptr));
    }
    void take_octets(const char* name, uint16_t& count, uint8_t*& data) {
        size_t given = 0;
        const uint8_t* octets = source.octets(name, &given);
        if (given > 0xFFFF) {
            source.refuse(name, source_refusal::too_many, uint32_t(given), 0xFFFF);
            given = 0xFFFF;
        }
        data = static_cast<uint8_t*>(alloc(uint32_t(given)));
        if (data != nullptr) std::memcpy(data, octets, given);
        count = uint16_t(given);
    }
    template <class T, class F>
    void take_items(const char* name, uint16_t& count, T*& items, F& element) {
        uint32_t n = source.begin_list(name);
        if (n > 0xFFFF) {
            source.refuse(name, source_refusal::too_many, n, 0xFFFF);
            n = 0xFFFF;
        }
        items = static_cast<T*>(alloc(n * uint32_t(sizeof(T))));
        if (n > 0) std::memset(static_cast<void*>(items), 0, n * sizeof(T));
        count = uint16_t(n);
        for (uint32_t i = 0; i < n; ++i) {
            if (!source.begin_item(i)) continue;
            element(items[i]);
            source.end_item();
        }
        source.end_list();
    }

    static constexpr uint32_t named_room = 32;
    named_value named_[named_room] = {};
    uint32_t named_count_ = 0;
    bool uncounted_ = false;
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
