// The builder operation: the same descriptions, walked over a field_source
// in the shape the printer writes, fill a structure from its printed form,
// so that a decoded message can be edited and encoded again.
//
// The structure has been through its initialiser; a part the builder
// selects (an optional part, an alternative, new list slots) is set up the
// way the decoder sets it up, so the structure's release frees all it holds.
// What the wire cannot carry (more items than a count field says, octets
// that disagree with their length field) is refused through the source.
#pragma once

#include "codec/bits/field_source.h"
#include "codec/rr/describe/operations.h"

namespace ksv::rr {

class builder {
public:
    explicit builder(field_source& source) : source_(source) {}

    bool allocation_failed() const { return allocation_failed_; }

    template <class M>
    void field(const char* name, M& member, uint32_t width) {
        member = M(take(named(name), width));
    }
    template <class M, class W>
    void field_sized(const char* name, M& member, const W& width_field) {
        member = M(take(named(name), uint32_t(width_field) + 1));
    }
    template <class M, class W>
    void field_sized_nonzero(const char* name, M& member, const W& width_field) {
        member = width_field == 0 ? M(0) : M(take(name, uint32_t(width_field) + 1));
    }
    template <class M, size_t N>
    void fields(const char* name, M (&members)[N], uint32_t width) {
        take_fields(named(name), members, width, uint32_t(N));
    }
    template <class M, size_t N, class W>
    void fields_sized(const char* name, M (&members)[N], uint32_t width, const W& length_field, uint32_t less) {
        const uint32_t sent = uint32_t(length_field) > less ? uint32_t(length_field) - less : 0;
        take_fields(name, members, width, sent < N ? sent : uint32_t(N));
    }
    void constant(const char*, uint32_t, uint32_t) {}
    // Spare bits and a nested structure, as the verbs shared with the CSN.1 family name them.
    void spare(const char* name, uint32_t width) { constant(name, 0, width); }
    template <class T>
    void structure(const char* name, T& s) {
        element(name, s);
    }
    void spare_to_octet(const char*) {}
    template <class M>
    void lh_bit(const char* name, M& member) {
        member = M(take(named(name), 1));
    }
    template <class T>
    void element(const char* name, T& s) {
        name = named(name);
        if (name == nullptr) return describe(*this, s);
        if (!source_.begin_group(name)) return;
        describe(*this, s);
        source_.end_group();
    }
    template <class T>
    void element_guarded(const char* name, T& s, uint32_t) {
        element(name, s);
    }
    template <class T, size_t N>
    void elements(const char* name, T (&items)[N]) {
        name = named(name);
        const uint32_t given = source_.begin_list(name);
        if (given != 0 && given != N) source_.refuse(name, source_refusal::count_differs, given, uint32_t(N));
        for (uint32_t i = 0; i < given && i < N; ++i) {
            if (!source_.begin_item(i)) continue;
            describe(*this, items[i]);
            source_.end_item();
        }
        source_.end_list();
    }
    bool budget_used_up() const { return false; }
    // What follows a message escape, which took the rest of the message:
    // when `escaped` the part is not on the wire.
    template <class F>
    void unless_escaped(bool escaped, F&& part) {
        if (!escaped) part(*this);
    }

    // A group with its flag under "present"; a missing group is an absent
    // part, whichever flag value says so.
    template <class M, class F>
    void optional(const char* name, M& flag, F&& part) {
        flagged(name, flag, M(1), M(0), part);
    }
    template <class M, class F>
    void optional_inverted(const char* name, M& flag, F&& part) {
        flagged(name, flag, M(0), M(1), part);
    }
    template <class M, class F>
    void optional_lh(const char* name, M& flag, F&& part) {
        flagged(name, flag, M(1), M(0), part);
    }
    // A group with the tag, then the alternative the tag selects under its
    // own name; a tag no alternative owns is kept, as a decode keeps it.
    template <class Tag, class... F>
    void choice(const char* name, Tag& tag, uint32_t widest, alternative_t<F>... alternatives) {
        if (!source_.begin_group(named(name))) return;
        tag = Tag(take("tag", widest));
        bool matched = false;
        ((matched || uint32_t(tag) != alternatives.code ? void()
                                                        : (matched = true, selected(alternatives.name, alternatives.part))),
         ...);
        source_.end_group();
    }
    template <class Tag, class FL, class FH>
    void choice_lh(const char* name, Tag& tag, FL&& low, FH&& high) {
        if (!source_.begin_group(named(name))) return;
        tag = Tag(take("tag", 1));
        if (tag == 0) selected("L", low);
        else if (tag == 1) selected("H", high);
        source_.end_group();
    }
    template <class C, class T, class F>
    void continuation_list(const char* name, C& count, C& capacity, T*& items, uint32_t chunk, F&& item) {
        list(name, count, capacity, items, chunk, 0, 0, item);
    }
    // The form has at least one item (an empty list would go out as one
    // item of zeros).
    template <class C, class T, class F>
    void recursive_list(const char* name, C& count, C& capacity, T*& items, uint32_t chunk, F&& item) {
        list(name, count, capacity, items, chunk, 0, 1, item);
    }
    template <class C, class T>
    void counted_string(const char* name, C& count, C& capacity, T*& items, uint32_t count_width, uint32_t,
                        bool minus_one = false, uint32_t item_width = 8) {
        name = named(name);
        size_t given = 0;
        const uint8_t* data = source_.octets(name, &given);
        const uint32_t most = most_of<C>(count_width, minus_one);
        if (given > most) {
            source_.refuse(name, source_refusal::too_many, uint32_t(given), most);
            given = most;
        }
        if (minus_one && given == 0 && count_width != 0) source_.refuse(name, source_refusal::too_few, 0, 1);
        take_octets(name, count, capacity, items, data, uint32_t(given), item_width);
    }
    // The octets must be as many as the earlier length field says.
    template <class C, class T, class W>
    void octets_sized(const char* name, C& count, C& capacity, T*& items, const W& length_field, uint32_t less,
                      uint32_t) {
        name = named(name);
        size_t given = 0;
        const uint8_t* data = source_.octets(name, &given);
        const uint32_t expected = uint32_t(length_field) > less ? uint32_t(length_field) - less : 0;
        if (given != expected) source_.refuse(name, source_refusal::count_differs, uint32_t(given), expected);
        if (given > most_of<C>(0, false)) given = most_of<C>(0, false);
        take_octets(name, count, capacity, items, data, uint32_t(given), 8);
    }
    template <class F>
    void length_prefixed(const char* name, uint32_t, F&& part) {
        if (!source_.begin_group(named(name))) return;
        part(*this);
        source_.end_group();
    }
    template <class F>
    void length_bounded(const char* name, uint32_t length_width, F&& part) {
        length_prefixed(name, length_width, part);
    }
    template <class F>
    void length_value_part(const char* name, uint32_t width, F&& part) {
        length_prefixed(name, width, part);
    }
    template <class M, class F>
    void bits_prefixed(const char* name, M& length, uint32_t length_width, F&& part) {
        if (!source_.begin_group(name)) return;
        length = M(take("length", length_width));
        part(*this);
        source_.end_group();
    }
    // The bits must be as many as the earlier length field says.
    template <class C, class T, class W>
    void bits_sized(const char* name, C& count, C& capacity, T*& items, const W& length_field, uint32_t plus,
                    uint32_t) {
        name = named(name);
        size_t given = 0;
        const uint8_t* data = source_.octets(name, &given);
        const uint32_t expected = uint32_t(length_field) + plus;
        if (given != expected) source_.refuse(name, source_refusal::count_differs, uint32_t(given), expected);
        if (given > most_of<C>(0, false)) given = most_of<C>(0, false);
        take_octets(name, count, capacity, items, data, uint32_t(given), 1);
    }
    template <class C, class T>
    void bits_to_end(const char* name, C& count, C& capacity, T*& items, uint32_t) {
        name = named(name);
        size_t given = 0;
        const uint8_t* data = source_.octets(name, &given);
        if (given > most_of<C>(0, false)) {
            source_.refuse(name, source_refusal::too_many, uint32_t(given), most_of<C>(0, false));
            given = most_of<C>(0, false);
        }
        take_octets(name, count, capacity, items, data, uint32_t(given), 1);
    }
    template <class M, class L, class F>
    void bit_length_or_rest(const char* name, M& flag, L& length, uint32_t length_width, F&& part) {
        if (!source_.begin_group(named(name))) return;
        flag = M(take("with length", 1));
        if (flag == 1) length = L(take("length", length_width));
        part(*this);
        source_.end_group();
    }
    template <class C, class T, class F>
    void counted_array(const char* name, C& count, C& capacity, T*& items, uint32_t count_width, uint32_t chunk,
                       F&& item, bool minus_one = false) {
        list(name, count, capacity, items, chunk, most_of<C>(count_width, minus_one), minus_one ? 1 : 0, item);
    }
    template <class C, class T, class F>
    void length_list(const char* name, C& count, C& capacity, T*& items, uint32_t, uint32_t chunk, F&& item) {
        list(name, count, capacity, items, chunk, 0, 0, item);
    }
    // An IE is present when its name is there; its value was set up by the
    // initialiser, as every IE's is.
    template <class... F>
    void ies(ie_t<F>... list) {
        (ie(list), ...);
    }
    template <class F>
    void single_ie(ie_t<F> i) {
        ie(i);
    }
    void length_check(uint32_t) {}
    // Bits the structure does not hold, where the source has them: handed to
    // the encoder beside the structure (see held_aside.h), as a group of
    // their width and octets.
    void element_not_held(const char* name, uint32_t, uint32_t) { put_aside(name); }
    void rest_not_held() { put_aside(not_decoded_name); }
    template <class T>
    void part_not_held(const char* name, T&) {
        put_aside(name);
    }
    template <class C, class T, class F>
    void counted_array_bounded(const char* name, C& count, C& capacity, T*& items, uint32_t count_width,
                               uint32_t chunk, F&& item, bool minus_one = false) {
        counted_array(name, count, capacity, items, count_width, chunk, item, minus_one);
    }
    template <class M>
    void optional_field_unflagged(const char* name, M& member, uint32_t width) {
        field(name, member, width);
    }

private:
    void put_aside(const char* name) {
        if (!source_.begin_group(name)) return;
        const uint32_t width = source_.value("width", 16);
        size_t given = 0;
        const uint8_t* data = source_.octets("octets", &given);
        const uint32_t needed = (width + 7) / 8;
        if (given != needed) source_.refuse("octets", source_refusal::count_differs, uint32_t(given), needed);
        if (bits_aside* const aside = active_bits_aside(); aside != nullptr)
            aside->add(name, width, std::vector<uint8_t>(data, data + (given < needed ? given : needed)));
        source_.end_group();
    }
    // Inside a list of fields the value is the item, whatever the field's
    // name: the printer writes such items without one.
    uint32_t take(const char* name, uint32_t width) {
        if (item_ != no_item) {
            const uint32_t index = item_;
            item_ = no_item;
            return source_.item_value(index, width);
        }
        return source_.value(name, width);
    }
    // As the printer: an unnamed value takes the name of its IE.
    const char* named(const char* name) {
        if (name == nullptr) name = ie_name_;
        ie_name_ = nullptr;
        return name;
    }
    template <class M, class F>
    void flagged(const char* name, M& flag, M present, M absent, F& part) {
        if (!source_.begin_group(named(name))) {
            flag = absent;
            return;
        }
        flag = M(take("present", 1));
        if (flag == present) {
            initializer in;
            part(in);
            part(*this);
        }
        source_.end_group();
    }
    template <class F>
    void selected(const char* name, F& part) {
        initializer in;
        part(in);
        if (!source_.begin_group(name)) return;
        part(*this);
        source_.end_group();
    }
    template <class F>
    void ie(ie_t<F>& i) {
        i.flag = source_.has(i.name) ? 1 : 0;
        if (i.flag == 0) return;
        ie_name_ = i.name;
        i.value(*this);
        ie_name_ = nullptr;
    }
    // The most items a member of type C (and a count field of that width,
    // 0 for none) can say.
    template <class C>
    static uint32_t most_of(uint32_t count_width, bool minus_one) {
        const uint32_t room = uint32_t(C(~C(0))) > 0xFFFFu ? 0xFFFFu : uint32_t(C(~C(0)));
        const uint32_t field = count_width != 0 ? countable(0xFFFFFFFFu, count_width, minus_one) : room;
        return field < room ? field : room;
    }
    template <class M, size_t N>
    void take_fields(const char* name, M (&members)[N], uint32_t width, uint32_t expected) {
        if constexpr (sizeof(M) == 1) {
            if (width == 8) {
                size_t given = 0;
                const uint8_t* data = source_.octets(name, &given);
                if (given != expected) source_.refuse(name, source_refusal::count_differs, uint32_t(given), expected);
                for (uint32_t i = 0; i < N; ++i) members[i] = i < given && i < expected ? M(data[i]) : M(0);
                return;
            }
        }
        const uint32_t given = source_.begin_list(name);
        if (given != expected) source_.refuse(name, source_refusal::count_differs, given, expected);
        for (uint32_t i = 0; i < N; ++i) members[i] = i < given && i < expected ? M(source_.item_value(i, width)) : M(0);
        source_.end_list();
    }
    template <class C, class T>
    void take_octets(const char* name, C& count, C& capacity, T*& items, const uint8_t* data, uint32_t n,
                     uint32_t item_width) {
        if (n > uint32_t(capacity) || items == nullptr) {
            void* block = services.reallocate(items, n, uint32_t(capacity));
            if (block == nullptr) {
                allocation_failed_ = true;
                count = 0;
                return;
            }
            if (items != nullptr && capacity == 0) services.release(items);
            items = static_cast<T*>(block);
            capacity = C(n);
        }
        for (uint32_t i = 0; i < n; ++i) {
            if (item_width < 8 && data[i] >> item_width != 0)
                source_.refuse(name, source_refusal::too_wide, data[i], item_width);
            items[i] = T(data[i]);
        }
        count = C(n);
    }
    // The items the source gives, in slots grown a chunk at a time as the
    // decoder grows them; `most` 0 for no count field, `least` what the
    // wire form cannot go below.
    template <class C, class T, class F>
    void list(const char* name, C& count, C& capacity, T*& items, uint32_t chunk, uint32_t most, uint32_t least,
              F& item) {
        name = named(name);
        uint32_t given = source_.begin_list(name);
        const uint32_t room = most != 0 ? most : most_of<C>(0, false);
        if (given > room) {
            source_.refuse(name, source_refusal::too_many, given, room);
            given = room;
        }
        if (given < least) source_.refuse(name, source_refusal::too_few, given, least);
        count = 0;
        for (uint32_t i = 0; i < given; ++i) {
            if ((count >= capacity || capacity == 0) && !detail::grow(capacity, items, chunk, allocation_failed_)) break;
            if constexpr (detail::is_field<T>) {
                item_ = i;
                item(*this, items[count]);
                item_ = no_item;
            } else {
                if (!source_.begin_item(i)) continue;
                item(*this, items[count]);
                source_.end_item();
            }
            ++count;
        }
        source_.end_list();
    }

    static constexpr uint32_t no_item = 0xFFFFFFFFu;
    field_source& source_;
    const char* ie_name_ = nullptr;
    uint32_t item_ = no_item;
    bool allocation_failed_ = false;
};

// Fills an initialised structure of type T from `source`; false when an
// allocation failed (the structure is then consistent and released as
// usual).
template <class T>
bool build_structure(void* s, field_source& source) {
    builder op(source);
    describe(op, *static_cast<T*>(s));
    return !op.allocation_failed();
}

}  // namespace ksv::rr
