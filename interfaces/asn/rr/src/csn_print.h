// The printer operation set: the same descriptions, walked over a decoded
// structure, give every member's name and value to a field_sink.
#pragma once

#include "codec/bits/field_sink.h"
#include "interfaces/asn/rr/src/csn_types.h"

namespace ksv::csn {

// Prints a decoded structure by running its describe() function with verbs that read members
// instead of coded bits. A description calls these verbs in coding order; they pass a name, value,
// bit width and member address to the sink, or open a group or list and run the nested lambda
// inside it. Stored presence words, tags and choice indexes decide which nested parts run. The
// sink reference is the only state, so the nesting lives entirely in matched begin and end calls.
// csn_top_print starts the walk from an untyped pointer.
class csn_printer {
public:
    // Held by reference, so the sink has to outlive the printer.
    field_sink& sink;

    // With both constants false, a description that tests them takes neither its decoding nor its
    // encoding branch.
    static constexpr bool decoding = false;
    static constexpr bool encoding = false;

    // Named values are not kept for printing; lengths come from the members.
    uint32_t named(const char*) const { return 0; }
    uint32_t look(uint32_t) const { return 0; }
    uint32_t fdd_cell_info_bits(const char*) const { return 0; }
    uint32_t tdd_cell_info_bits(const char*) const { return 0; }

    template <class U>
    void field(const char* name, const U& member, uint32_t n) {
        // Widening to 32 bits lets every integer member type share one sink call, while n stays
        // the coded width: BS_CV_MAX is a uint8_t but is passed with n = 4.
        sink.value_at(&member, name, uint32_t(member), n);
    }
    template <class U>
    void named_field(const char*, const char* name, const U& member, uint32_t n) {
        sink.value_at(&member, name, uint32_t(member), n);
    }
    // Constant bits have no member in the structure, so there is no value or address to give the
    // sink.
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
        sink.begin_group(name);
        // The overload is picked by the type of s, so nested structures recurse through the same
        // printer.
        describe(*this, s);
        sink.end_group();
    }
    template <class F>
    void optional(const char* name, const uint32_t& present, F&& body) {
        sink.value_at(&present, name, present, 1);
        // Only the value 1 runs the body; otherwise the sink sees the presence bit and none of the
        // members behind it.
        if (present == 1) bits::run_part(*this, body);
    }
    template <uint32_t N, class F>
    void choice(const char* name, const uint32_t& word, const csn_code (&)[N], F&& alternative) {
        sink.value_at(&word, name, word, 32);
        // N is deduced from the code table, so an index outside it prints as a number and runs
        // nothing. With the two rows of lsa_identity_codes, 0 and 1 run an alternative and 2 does
        // not.
        if (word < N) bits::run_alternative(*this, alternative, word);
    }
    template <uint32_t N, class U, class F>
    void value_choice(const char* name, const uint32_t& word, const csn_value_range (&)[N], const U& member,
                      uint32_t n, F&& alternative) {
        // The coded member is printed here, not the index; word only selects the alternative.
        sink.value_at(&member, name, uint32_t(member), n);
        if (word < N) bits::run_alternative(*this, alternative, word);
    }
    template <uint32_t N, class U, class F>
    void named_value_choice(const char*, const char* name, const uint32_t& word, const csn_value_range (&)[N],
                            const U& member, uint32_t n, F&& alternative) {
        sink.value_at(&member, name, uint32_t(member), n);
        if (word < N) bits::run_alternative(*this, alternative, word);
    }
    template <class F>
    void lh_choice(const char* name, const uint32_t& word, F&& body) {
        sink.value_at(&word, name, word, 32);
        if (word == 2) bits::run_part(*this, body);
    }
    template <class F>
    void additions(const char* name, const uint32_t& word, const uint16_t& earlier_count, const uint8_t* earlier,
                   F&& body) {
        sink.value_at(&word, name, word, 32);
        // Word 1 shows the stored bits undivided, word 2 runs the described members, and other
        // values leave just the word.
        if (word == 1) print_bits("earlier_release_bits", earlier, earlier_count);
        if (word == 2) bits::run_part(*this, body);
    }
    template <class T, class F>
    void list(const char* name, const uint16_t& count, T* items, F&& element, uint32_t = 1) {
        print_items(name, count, items, element);
    }
    template <class T, class C, class F>
    void counted_list(const char* name, const uint16_t& count, T* items, C&&, F&& element) {
        // The callback that yields the coded count is ignored: the count stored beside the items
        // already gives their number.
        print_items(name, count, items, element);
    }
    template <class T, class C, class F>
    void referenced_list(const char* name, const uint16_t& count, T* items, C&&, F&& element) {
        print_items(name, count, items, element);
    }
    template <class T, class F, class S = csn_never>
    void repeat_to_end(const char* name, const uint32_t&, const uint16_t& count, T* items, F&& element, S&& = S{}) {
        print_items(name, count, items, element);
    }
    template <class T, class F>
    void rest_list(const char* name, const uint16_t& count, T* items, F&& element) {
        print_items(name, count, items, element);
    }
    template <class U, class F>
    void tagged_element(const char* name, const U& tag, uint32_t, uint32_t n, F&& body) {
        sink.value_at(&tag, name, uint32_t(tag), n);
        // A zero tag is still printed, but nothing follows it.
        if (tag != 0) bits::run_part(*this, body);
    }
    // Shown whatever the room, so that the printed form holds every member
    // an encode may write.
    template <class F>
    void if_room(F&& part) {
        bits::run_part(*this, part);
    }
    template <class F>
    void truncation(const uint32_t& flag, F&& part) {
        // Unlike if_room, this depends on a stored flag, and the flag itself is not printed.
        if (flag != 0) bits::run_part(*this, part);
    }
    template <class C>
    void bits(const char* name, const uint16_t& count, const uint8_t* data, C&&) { print_bits(name, data, count); }
    template <class C>
    void octets(const char* name, const uint16_t& count, const uint8_t* data, C&&) {
        sink.octets(name, data, data != nullptr ? count : 0);
    }
    void rest_bits(const char* name, const uint16_t& count, const uint8_t* data) { print_bits(name, data, count); }
    void rest_octets(const char* name, const uint16_t& count, const uint8_t* data) {
        sink.octets(name, data, data != nullptr ? count : 0);
    }
    template <uint32_t K>
    void inline_bits(const char* name, const uint8_t (&items)[K], uint32_t n) {
        sink.begin_list(name);
        // Each octet holds its value in the top n bits, so the shift brings it down: 0xA8 with n =
        // 5 prints 21. n must not exceed 8.
        for (const uint8_t& item : items) sink.value_at(&item, nullptr, uint32_t(item) >> (8 - n), n);
        sink.end_list();
    }
    template <class T, uint32_t K, class F>
    void inline_array(const char* name, T (&items)[K], F&& element) {
        sink.begin_list(name);
        for (T& item : items) {
            sink.begin_group(nullptr);
            element(item);
            sink.end_group();
        }
        sink.end_list();
    }
    template <class T, class F>
    void chain(const char* name, const uint32_t& present, T* const& next, F&& link) {
        sink.value_at(&present, name, present, 1);
        // The linked element beside its presence bit, under a name of its
        // own: siblings never share a name.
        if (present == 1 && next != nullptr) {
            sink.begin_group("next");
            link(*next);
            sink.end_group();
        }
    }
    template <class T, class F>
    void referenced(const char* name, T* const& part, F&& body) {
        // A null part leaves no trace in the output, not even an empty group.
        if (part == nullptr) return;
        sink.begin_group(name);
        body(*part);
        sink.end_group();
    }
    void padding() {}
    void spare_rest() {}
    template <class U>
    void extension_skip(const char* name, const U& length, uint32_t n) {
        sink.value_at(&length, name, uint32_t(length), n);
    }
    template <class U, class F>
    void sub_window(const char*, const char* name, const U& length, uint32_t n, csn_window_unit, F&& contents) {
        sink.value_at(&length, name, uint32_t(length), n);
        // The contents print at the same level as the length, with no group around them. The unit
        // is ignored because printing has no window to limit.
        bits::run_part(*this, contents);
    }

private:
    void print_bits(const char* name, const uint8_t* data, uint32_t count) {
        sink.begin_group(name);
        sink.value("bit_count", count, 16);
        // Part octets round up, so 10 bits give 2 octets; bit_count above tells a reader how many
        // of those bits count.
        sink.octets("bits", data, data != nullptr ? (count + 7) / 8 : 0);
        sink.end_group();
    }
    template <class T, class F>
    void print_items(const char* name, uint32_t count, T* items, F& element) {
        sink.begin_list(name);
        // A null array prints as an empty list, whatever the count says.
        if (items != nullptr) {
            for (uint32_t i = 0; i < count; ++i) {
                // A group for each item keeps member names that repeat from item to item apart.
                sink.begin_group(nullptr);
                element(items[i]);
                sink.end_group();
            }
        }
        sink.end_list();
    }
};

template <class T>
void csn_top_print(const void* structure, field_sink& sink) {
    csn_printer op{sink};
    // The descriptions take a non-const reference, hence the cast; the printer's own verbs only
    // read. T must be the real type behind the pointer, as nothing checks it.
    describe(op, *static_cast<T*>(const_cast<void*>(structure)));
}

}  // namespace ksv::csn
