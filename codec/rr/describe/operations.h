// The operations a radio resource type description is instantiated with.
//
// Every type is a plain struct plus one function template
//     template <class Op> void describe(Op& op, T& s);
// that names its wire fields in order. The same text becomes the decoder,
// encoder, initialiser, release and printer below, so the directions cannot
// drift apart. Widths and codes are literal constants at every call site, so
// after inlining each field is one shift-and-mask.
//
// Parts behind a flag or a choice tag, and list items, are written as
// generic lambdas taking the operation: [&](auto& o) { o.field(...); }, so
// that the decoder can run the initialiser over the same part before
// decoding it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "codec/bits/bits.h"
#include "codec/bits/decode_status.h"
#include "codec/bits/field_sink.h"
#include "codec/bits/field_trace.h"
#include "codec/bits/runtime_services.h"
#include "codec/bits/struct_layout.h"
#include "codec/rr/describe/held_aside.h"

namespace ksv::rr {

// Reported through decode_status word 2 when growing an array fails during
// a decode: the structure stays consistent (every buffer it points to is
// owned and sized by its capacity), so the caller's release frees it all.
constexpr uint32_t allocation_failure_code = 255;

// An alternative of a choice: the code that selects it, the code's width.
template <class F>
struct alternative_t {
    uint32_t code;
    uint32_t width;
    const char* name;
    F part;
};
template <class F>
alternative_t<F> alternative(uint32_t code, uint32_t width, const char* name, F part) {
    return {code, width, name, part};
}

// An optional information element of an IEI-scanned message.
enum class ie_form : uint8_t { tv, tlv, type1 };
template <class F>
struct ie_t {
    uint8_t iei;  // for type 1: the high half, low half 0
    ie_form form;
    uint8_t value_octets;  // tv: octets after the IEI
    const char* name;
    uint8_t& flag;
    F value;
};
// TV: the value has a fixed size of `value_octets` after the IEI.
template <class F>
ie_t<F> ie_tv(uint8_t iei, uint8_t value_octets, const char* name, uint8_t& flag, F value) {
    return {iei, ie_form::tv, value_octets, name, flag, value};
}
// TLV: the value starts with a length octet (read by the value itself).
template <class F>
ie_t<F> ie_tlv(uint8_t iei, const char* name, uint8_t& flag, F value) {
    return {iei, ie_form::tlv, 0, name, flag, value};
}
// Type 1: a 4-bit value in the low half of the IEI octet.
template <class F>
ie_t<F> ie_type1(uint8_t iei_high, const char* name, uint8_t& flag, F value) {
    return {uint8_t(iei_high & 0xF0), ie_form::type1, 0, name, flag, value};
}

class initializer;
class releaser;
template <class T>
void init_structure(T& s);
template <class T>
void free_structure(T& s);

namespace detail {
template <class T>
constexpr bool is_field = std::is_integral_v<T>;

// Zero or initialise one array slot.
template <class T>
void init_slot(T& slot) {
    if constexpr (is_field<T>) slot = 0;
    else init_structure(slot);
}
template <class T>
void free_slot(T& slot) {
    if constexpr (!is_field<T>) free_structure(slot);
    else (void)slot;
}

// Grows `items` by one chunk; false (nothing changed) when the capacity
// would wrap its member or the allocation fails.
template <class C, class T>
bool grow(C& capacity, T*& items, uint32_t chunk, bool& allocation_failed) {
    const uint32_t old_capacity = capacity;
    const uint32_t new_capacity = old_capacity + chunk;
    if (new_capacity > uint32_t(C(~C(0)))) return false;  // clamped to the room of the member
    void* block = services.reallocate(items, uint32_t(new_capacity * sizeof(T)), uint32_t(old_capacity * sizeof(T)));
    if (block == nullptr) {
        allocation_failed = true;
        return false;
    }
    if (items != nullptr && old_capacity == 0) services.release(items);
    items = static_cast<T*>(block);
    capacity = C(new_capacity);
    for (uint32_t i = old_capacity; i < new_capacity; ++i) init_slot(items[i]);
    return true;
}
}  // namespace detail

// ---------------------------------------------------------------- decoder

// The identifier of an IE in an identifier table: its IEI and its form.
template <class F>
constexpr uint16_t ie_key(const ie_t<F>& ie) {
    return uint16_t(uint32_t(ie.form) << 8 | ie.iei);
}

// The identifier table of an IE list: for each octet, the IE it introduces
// (index + 1, 0 for none): the first TV or TLV IE with that IEI, else the
// first type 1 IE with that high half. It keeps the identifiers it was made
// from, to tell whether it is the table of a given list.
template <size_t N>
struct ie_table {
    static_assert(N != 0 && N < 255, "an identifier table entry is one octet");
    uint8_t entry[256] = {};
    uint16_t identifier[N] = {};  // see ie_key

    explicit ie_table(const uint16_t (&keys)[N]) {
        for (uint32_t i = 0; i < N; ++i) identifier[i] = keys[i];
        for (bool type1 : {false, true}) {
            for (uint32_t i = 0; i < N; ++i) {
                const uint32_t iei = identifier[i] & 0xFFu;
                if ((identifier[i] >> 8 == uint32_t(ie_form::type1)) != type1) continue;
                const uint32_t first = type1 ? (iei & 0xF0u) : iei;
                const uint32_t last = type1 ? first + 15 : first;
                for (uint32_t o = first; o <= last; ++o)
                    if (entry[o] == 0) entry[o] = uint8_t(i + 1);
            }
        }
    }
    // Compared with the identifiers as the description gives them, which
    // are constants there: no IE of the list has to be kept in memory.
    template <class... F>
    [[gnu::always_inline]] bool made_for(const ie_t<F>&... list) const {
        return matches(std::index_sequence_for<F...>{}, list...);
    }

private:
    template <size_t... I, class... F>
    [[gnu::always_inline]] bool matches(std::index_sequence<I...>, const ie_t<F>&... list) const {
        return ((identifier[I] == ie_key(list)) && ...);
    }
};

// State shared by the decoders of one top-level decode.
struct decode_run {
    const uint8_t* base;  // octet 0 of the caller's buffer
    uint32_t limit;       // octets of the caller's buffer; never read at or past
    decode_status* status;
    bool allocation_failed;
    // Bits at or past this position read as 0: the end of a part whose
    // length in bits its sender gives (bits_prefixed).
    uint32_t bit_end = 0xFFFFFFFFu;
    // Told where each field read from the buffer is stored (null: nobody).
    field_trace* trace = nullptr;
    // A field lay past the end of the buffer, or a length held apart from
    // what it counts ran past it: the structure holds zeros the message
    // does not have.
    bool past_end = false;
};

// Traced: the decoder of a decode with a field trace, which tells the
// trace about every field it stores. A plain decode is the other
// instantiation and costs nothing for it.
template <bool Traced>
class basic_decoder {
public:
    static constexpr uint32_t no_guard = 0xFFFFFFFFu;

    basic_decoder(decode_run& run, uint32_t pos, uint32_t budget_octets, uint32_t guard_bits = no_guard)
        : run_(run), pos_(pos), start_(pos), r_(budget_octets), guard_(guard_bits),
          end_(start_ / 8 + r_ < run.limit ? start_ / 8 + r_ : run.limit), word_end_(word_end()) {}

    uint32_t bits_read() const { return pos_ - start_; }
    uint32_t result() const { return bits_read() - skipped_; }

    // The member is neither the decoder nor its input: said so, the read
    // position stays in a register from one field to the next instead of
    // going through memory after every octet stored.
    template <class M>
    [[gnu::always_inline]] void field(const char*, M& __restrict member, uint32_t width) {
        traced(member, width);
        member = M(read(width));
    }
    // A field whose width is the value of an earlier field plus one.
    template <class M, class W>
    void field_sized(const char*, M& member, const W& width_field) {
        traced(member, uint32_t(width_field) + 1);
        member = M(read(uint32_t(width_field) + 1));
    }
    // As field_sized, but a width field of 0 means no bits at all.
    template <class M, class W>
    void field_sized_nonzero(const char*, M& member, const W& width_field) {
        if (width_field != 0) traced(member, uint32_t(width_field) + 1);
        member = width_field == 0 ? M(0) : M(read(uint32_t(width_field) + 1));
    }
    template <class M, size_t N>
    void fields(const char*, M (&members)[N], uint32_t width) {
        if constexpr (Traced) traced_members(members, uint32_t(N), width);
        for (auto& m : members) m = M(read(width));
    }
    // A fixed room of N members of which the length field says how many
    // are sent (its value less `less`); the ones sent beyond the room are
    // passed over, so what follows starts where the length says.
    template <class M, size_t N, class W>
    void fields_sized(const char*, M (&members)[N], uint32_t width, const W& length_field, uint32_t less) {
        const uint32_t sent = uint32_t(length_field) > less ? uint32_t(length_field) - less : 0;
        note_past_end(pos_ + sent * width);  // the length is held: what it says must be there
        if constexpr (Traced) traced_members(members, sent < N ? sent : uint32_t(N), width);
        for (uint32_t i = 0; i < N; ++i) members[i] = i < sent ? M(read(width)) : M(0);
        if (sent > N) pos_ += (sent - uint32_t(N)) * width;
    }
    // Bits whose value is fixed: read and passed over (the encoder writes
    // them, so they too must lie inside the block).
    void constant(const char*, uint32_t, uint32_t width) {
        note_past_end(pos_ + width);
        pos_ += width;
    }
    // Spare bits and a nested structure, as the verbs shared with the CSN.1 family name them.
    void spare(const char* name, uint32_t width) { constant(name, 0, width); }
    template <class T>
    void structure(const char* name, T& s) {
        element(name, s);
    }
    // Spare bits (0) up to the next octet boundary.
    void spare_to_octet(const char*) { pos_ = (pos_ + 7) / 8 * 8; }
    template <class M>
    void lh_bit(const char*, M& member) {
        const uint32_t offset = pos_ % 8;
        traced(member, 1);
        member = M(read(1) != padding_bit(offset) ? 1 : 0);
    }
    template <class T>
    void element(const char*, T& s) {
        nested(s, no_guard);
    }
    template <class T>
    void element_guarded(const char*, T& s, uint32_t bits_before) {
        nested(s, bits_before);
    }
    template <class T, size_t N>
    void elements(const char* name, T (&items)[N]) {
        for (auto& e : items) element(name, e);
    }
    // True when the type was given a guard and its budget is used up exactly.
    bool budget_used_up() const { return guard_ != no_guard && bits_read() == r_ * 8 - guard_; }
    // What follows a message escape, which took the rest of the message:
    // when `escaped` the part is not on the wire.
    template <class F>
    void unless_escaped(bool escaped, F&& part) {
        if (!escaped) part(*this);
    }

    template <class M, class F>
    void optional(const char*, M& flag, F&& part) {
        traced(flag, 1);
        flag = M(read(1));
        if (flag == 1) run_part(part);
    }
    template <class M, class F>
    void optional_inverted(const char*, M& flag, F&& part) {
        traced(flag, 1);
        flag = M(read(1));
        if (flag == 0) run_part(part);
    }
    template <class M, class F>
    void optional_lh(const char*, M& flag, F&& part) {
        const uint32_t offset = pos_ % 8;
        traced(flag, 1);
        flag = M(read(1) != padding_bit(offset) ? 1 : 0);
        if (flag == 1) run_part(part);
    }

    template <class Tag, class... F>
    void choice(const char*, Tag& tag, uint32_t widest, alternative_t<F>... alternatives) {
        // Only the code of the alternative taken is read: a wider look past
        // the end is no field of the message.
        const bool past_end = run_.past_end;
        const uint32_t peeked = peek(widest);
        run_.past_end = past_end;
        tag = Tag(peeked);
        bool matched = false;
        (try_alternative(tag, peeked, widest, alternatives, matched), ...);
    }
    template <class Tag, class FL, class FH>
    void choice_lh(const char*, Tag& tag, FL&& low, FH&& high) {
        const uint32_t offset = pos_ % 8;
        traced(tag, 1);
        tag = Tag(read(1) != padding_bit(offset) ? 1 : 0);
        if (tag == 0) run_part(low);
        else run_part(high);
    }

    template <class C, class T, class F>
    void continuation_list(const char*, C& count, C& capacity, T*& items, uint32_t chunk, F&& item) {
        count = 0;
        while (read(1) == 1) {
            if ((count >= capacity || capacity == 0) &&
                !grow(capacity, items, chunk))
                return;
            item(*this, items[count]);
            ++count;
        }
    }
    // The standard's recursive form < x > { 0 | 1 < recursion > }: one
    // item, then one more after each 1.
    template <class C, class T, class F>
    void recursive_list(const char*, C& count, C& capacity, T*& items, uint32_t chunk, F&& item) {
        count = 0;
        do {
            if ((count >= capacity || capacity == 0) &&
                !grow(capacity, items, chunk))
                return;
            item(*this, items[count]);
            ++count;
        } while (read(1) == 1);
    }
    template <class C, class T>
    void counted_string(const char*, C& count, C& capacity, T*& items, uint32_t count_width, uint32_t,
                        bool minus_one = false, uint32_t item_width = 8) {
        // A count sent less one is the decoder's, not the message's.
        if (!minus_one) traced(count, count_width);
        take_octets(count, capacity, items, read(count_width) + (minus_one ? 1 : 0), item_width);
    }
    // Octets whose number an earlier field gives (value - `less`, at least 0).
    template <class C, class T, class W>
    void octets_sized(const char*, C& count, C& capacity, T*& items, const W& length_field, uint32_t less,
                      uint32_t) {
        take_octets(count, capacity, items, uint32_t(length_field) > less ? uint32_t(length_field) - less : 0, 8, true);
    }
    // A length octet (or field) followed by a part that fills that many
    // octets; the part's unused tail is passed over.
    template <class F>
    void length_prefixed(const char*, uint32_t length_width, F&& part) {
        const uint32_t length = read(length_width);
        const uint32_t end = pos_ + 8 * length;
        part(*this);
        if (pos_ < end) pos_ = end;
    }
    // As length_prefixed, but the part has no bits beyond the length: what
    // it reads there is 0, and a count bounded by the bits present
    // (counted_array_bounded) stops at its end.
    template <class F>
    void length_bounded(const char*, uint32_t length_width, F&& part) {
        const uint32_t length = read(length_width);
        const uint32_t end = pos_ + 8 * length;
        const uint32_t outer = run_.bit_end;
        const uint32_t outer_word_end = word_end_;
        if (end < outer) run_.bit_end = end;
        word_end_ = word_end();
        part(*this);
        run_.bit_end = outer;
        word_end_ = outer_word_end;
        if (pos_ < end) pos_ = end;
    }
    // A length in octets, then a value part bounded by it (an LV element
    // whose value is bit-coded): bits the part reads past the length are 0
    // (a sender may end it early), what it leaves unread is passed over.
    template <class F>
    void length_value_part(const char*, uint32_t length_width, F&& part) {
        const uint32_t length = read(length_width);
        const uint32_t end = pos_ + 8 * length;
        const uint32_t outer = run_.bit_end;
        const uint32_t outer_word_end = word_end_;
        if (end < outer) run_.bit_end = end;
        word_end_ = word_end();
        part(*this);
        run_.bit_end = outer;
        word_end_ = outer_word_end;
        pos_ = end;
    }
    // A length field holding the number of bits minus one, then a part of
    // exactly that many bits: what the part reads beyond them is 0 (a
    // sender may truncate it), what it leaves unread is passed over.
    template <class M, class F>
    void bits_prefixed(const char*, M& length, uint32_t length_width, F&& part) {
        traced(length, length_width);
        length = M(read(length_width));
        const uint32_t end = pos_ + uint32_t(length) + 1;
        note_past_end(end);
        const uint32_t outer = run_.bit_end;
        const uint32_t outer_word_end = word_end_;
        if (end < outer) run_.bit_end = end;
        word_end_ = word_end();
        part(*this);
        run_.bit_end = outer;
        word_end_ = outer_word_end;
        pos_ = end;
    }
    // A bit string held one bit an octet, of as many bits as an earlier
    // field gives, plus `plus`. Only the bits present (up to the end of the
    // part a length field gave, or of the budget) are held: none is
    // invented, and what follows starts where the length says.
    template <class C, class T, class W>
    void bits_sized(const char*, C& count, C& capacity, T*& items, const W& length_field, uint32_t plus, uint32_t) {
        const uint32_t n = uint32_t(length_field) + plus;
        const uint32_t left = bits_left();
        take_octets(count, capacity, items, n < left ? n : left, 1);
        if (n > left) {
            note_past_end(pos_ + (n - left));
            pos_ += n - left;
        }
    }
    // A bit string held one bit an octet that takes every bit left: up to the
    // end of the part a length field gave, else up to the end of the budget.
    template <class C, class T>
    void bits_to_end(const char*, C& count, C& capacity, T*& items, uint32_t) {
        take_octets(count, capacity, items, bits_left(), 1);
    }
    // The bits up to the end of the part a length field gave, or of the
    // budget, whichever comes first.
    uint32_t bits_left() const {
        const uint32_t budget_end = end_ * 8;
        const uint32_t end = run_.bit_end < budget_end ? run_.bit_end : budget_end;
        return end > pos_ ? end - pos_ : 0;
    }
    // { 0 < part > | 1 < length : bit (width) > < bit (val(length)) & < part > > }:
    // the part fills the rest of the message, or exactly the bits its length
    // field gives (what it reads beyond them is 0, what it leaves unread is
    // passed over).
    template <class M, class L, class F>
    void bit_length_or_rest(const char*, M& flag, L& length, uint32_t length_width, F&& part) {
        traced(flag, 1);
        flag = M(read(1));
        if (flag != 1) {
            part(*this);
            return;
        }
        traced(length, length_width);
        length = L(read(length_width));
        const uint32_t end = pos_ + uint32_t(length);
        note_past_end(end);
        const uint32_t outer = run_.bit_end;
        const uint32_t outer_word_end = word_end_;
        if (end < outer) run_.bit_end = end;
        word_end_ = word_end();
        part(*this);
        run_.bit_end = outer;
        word_end_ = outer_word_end;
        pos_ = end;
    }
    template <class C, class T, class F>
    void counted_array(const char*, C& count, C& capacity, T*& items, uint32_t count_width, uint32_t chunk,
                       F&& item, bool minus_one = false) {
        const uint32_t n = read(count_width) + (minus_one ? 1 : 0);
        count = 0;
        for (uint32_t i = 0; i < n; ++i) {
            if ((count >= capacity || capacity == 0) &&
                !grow(capacity, items, chunk))
                return;
            item(*this, items[count]);
            ++count;
        }
    }
    template <class C, class T, class F>
    void length_list(const char*, C& count, C& capacity, T*& items, uint32_t length_width, uint32_t chunk,
                     F&& item) {
        const uint32_t length = read(length_width);
        count = 0;
        if (length == 0) return;
        const uint32_t first_octet = pos_ / 8;
        const uint32_t present = uint64_t(end_) * 8 < run_.bit_end ? end_ * 8 : run_.bit_end;
        for (;;) {
            if (pos_ >= present) return;  // no item is made of bits the message does not have
            if ((count >= capacity || capacity == 0) &&
                !grow(capacity, items, chunk))
                return;
            const uint32_t before = pos_ / 8;
            item(*this, items[count]);
            ++count;
            if (pos_ / 8 - first_octet >= length) return;
            if (pos_ / 8 == before) return;  // an item shorter than an octet would never end the list
        }
    }

    // One pass over the element area. The identifier octet picks its IE
    // through the message's identifier table (see ie_table); octets that no
    // IE claims (spare padding among them) are unknown elements.
    template <class... F>
    [[gnu::always_inline]] void ies(ie_t<F>... list) {
        (void(list.flag = 0), ...);
        if constexpr (sizeof...(F) != 0) {
            // Laid out at the first decode of the list. The IEIs are
            // arguments: descriptions built from the same value helpers
            // share an instantiation, so a list that is not the one the
            // table was made for gets a table of its own, laid out apart
            // from the description.
            using table_type = ie_table<sizeof...(F)>;
            static const table_type first({ie_key(list)...});
            const table_type* table = &first;
            alignas(table_type) unsigned char room[sizeof(table_type)];
            if (!first.made_for(list...)) [[unlikely]]
                table = lay_out_table<sizeof...(F)>(room, {ie_key(list)...});
            scan_ies(*table, list...);
        }
    }
    template <size_t N>
    [[gnu::noinline, gnu::cold]] static const ie_table<N>* lay_out_table(void* room, const uint16_t (&keys)[N]) {
        return ::new (room) ie_table<N>(keys);
    }
    // Inlined into the message's description, so that the IEs' forms and
    // identifiers are constants there and the list is never laid out in
    // memory.
    template <class... F>
    [[gnu::always_inline]] void scan_ies(const ie_table<sizeof...(F)>& table, ie_t<F>&... list) {
        const uint32_t budget_end = start_ / 8 + r_;
        // The flags were all cleared and only a take sets one: the scan
        // ends when every IE of the list is taken.
        uint32_t left = uint32_t(sizeof...(F));
        while (pos_ / 8 < budget_end && left != 0) {
            const bool past_end = run_.past_end;  // a look at the identifier, not a field
            const uint32_t t = peek(8);
            run_.past_end = past_end;
            if (const uint32_t slot = table.entry[t]; slot != 0) {
                if (take_ie(std::index_sequence_for<F...>{}, slot - 1, budget_end, list...)) --left;
                continue;
            }
            // Elements no IE claims, whose identifier and length octets lie
            // inside the buffer and the part, are passed over octet-wise.
            if (pos_ % 8 == 0 && pass_unknown_elements(table.entry, budget_end)) continue;
            if (t < 0x80) {
                if (t < 0x10) run_.status->word[8] = 1;
                skip_tlv(budget_end);
            } else {
                skip(8);
            }
        }
    }

    // A scan of its own for one IE. Its result is the bits read minus the
    // skipped ones, so an absent IE costs no bits and what follows starts
    // where the found IE ended.
    template <class F>
    void single_ie(ie_t<F> ie) {
        const uint32_t budget = r_ > bits_read() / 8 ? r_ - bits_read() / 8 : 0;
        basic_decoder sub(run_, pos_, budget);
        sub.ies(ie);
        pos_ += sub.result();
    }

    // Fails when the type read any bit beyond its budget (those bits read
    // as 0), counting from the type's first octet.
    void length_check(uint32_t type_code) {
        if (start_ % 8 + bits_read() > r_ * 8) decode_status_fail(run_.status, type_code);
    }

    // An element the structure has no member for: the octet `iei`, a length
    // octet and that many octets, where it starts before octet `end_octet`
    // of the type. It is taken, so that what follows starts after it, and
    // the trace is told what it was; one that claims more octets than lie
    // before `end_octet` (or in the budget) is taken up to there.
    void element_not_held(const char* name, uint32_t iei, uint32_t end_octet) {
        if (pos_ % 8 != 0) return;
        const uint32_t octet = pos_ / 8;
        uint32_t limit = start_ / 8 + end_octet;
        if (limit > end_) limit = end_;
        if (limit > run_.bit_end / 8) limit = run_.bit_end / 8;
        if (octet + 2 > limit || run_.base[octet] != iei) return;
        uint32_t octets = 2 + uint32_t(run_.base[octet + 1]);
        if (octet + octets > limit) octets = limit - octet;
        if constexpr (Traced) run_.trace->not_held(name, run_.base, pos_, 8 * octets);
        pos_ += 8 * octets;
    }
    // The bits from here to the end of the budget (or of a part whose
    // length its sender gives) that the layout does not hold: the trace is
    // told of them, less the filler at their end (spare padding, or inside
    // such a part the 0 bits an encoder fills it with). Nothing is read.
    void rest_not_held() {
        if constexpr (Traced) {
            uint32_t end = uint64_t(end_) * 8 < run_.bit_end ? end_ * 8 : run_.bit_end;
            const bool in_part = run_.bit_end != 0xFFFFFFFFu;
            while (end > pos_) {
                const uint32_t b = end - 1;
                const uint32_t bit = (uint32_t(run_.base[b / 8]) >> (7 - b % 8)) & 1u;
                if (bit != (in_part ? 0u : padding_bit(b % 8))) break;
                end = b;
            }
            if (end > pos_) run_.trace->not_held(not_decoded_name, run_.base, pos_, end - pos_);
        }
    }
    // A part the layout has no members for, whose extent only its own
    // fields give: decoded into `scratch` (a description of the part that
    // the structure does not keep) to find where it ends, taken, and told
    // to the trace as far as the message has its bits.
    template <class T>
    void part_not_held(const char* name, T& scratch) {
        init_structure(scratch);
        const uint32_t budget = r_ > bits_read() / 8 ? r_ - bits_read() / 8 : 0;
        basic_decoder<false> sub(run_, pos_, budget);
        describe(sub, scratch);
        const uint32_t n = sub.result();
        free_structure(scratch);
        if constexpr (Traced) {
            const uint32_t present = uint64_t(end_) * 8 < run_.bit_end ? end_ * 8 : run_.bit_end;
            const uint32_t shown = pos_ >= present ? 0 : present - pos_ < n ? present - pos_ : n;
            if (shown != 0) run_.trace->not_held(name, run_.base, pos_, shown);
        } else {
            (void)name;
        }
        pos_ += n;
    }
    // { 0 | 1 <x> } where the layout has a member for x but none for the
    // flag: x is 0 when absent (so an absent x and an x of 0 look alike).
    template <class M>
    void optional_field_unflagged(const char*, M& member, uint32_t width) {
        if (read(1) == 1) {
            traced(member, width);
            member = M(read(width));
        } else {
            member = M(0);
        }
    }
    // A counted array whose count is bounded by the bits present: an item
    // that would not lie wholly inside the budget (or a part whose length
    // its sender gives) is neither stored nor counted, and the read
    // position stays where it would have begun.
    template <class C, class T, class F>
    void counted_array_bounded(const char*, C& count, C& capacity, T*& items, uint32_t count_width, uint32_t chunk,
                               F&& item, bool minus_one = false) {
        const uint32_t n = read(count_width) + (minus_one ? 1 : 0);
        const uint32_t present = uint64_t(end_) * 8 < run_.bit_end ? end_ * 8 : run_.bit_end;
        count = 0;
        for (uint32_t i = 0; i < n && pos_ < present; ++i) {
            if ((count >= capacity || capacity == 0) &&
                !grow(capacity, items, chunk))
                return;
            const uint32_t before = pos_;
            const bool past_end = run_.past_end;
            item(*this, items[count]);
            if (pos_ > present) {
                pos_ = before;
                run_.past_end = past_end;  // the item is not taken
                detail::free_slot(items[count]);
                detail::init_slot(items[count]);
                return;
            }
            ++count;
        }
    }

private:
    // The first `n` members, read one after the other: octets kept one per
    // member are one run of octets, other members a field each.
    template <class M>
    void traced_members(const M* members, uint32_t n, uint32_t width) const {
        if (sizeof(M) == 1 && width == 8) {
            if (n != 0 && uint64_t(pos_) + 8 * n <= run_.bit_end) run_.trace->field(members, run_.base, pos_, 8 * n);
            return;
        }
        for (uint32_t i = 0; i < n && uint64_t(pos_) + (i + 1) * width <= run_.bit_end; ++i)
            run_.trace->field(&members[i], run_.base, pos_ + i * width, width);
    }
    // Tells the trace that the next `width` bits go to `member`. Bits past
    // the end of a part whose length its sender gives read as 0: a field
    // that reaches there did not come from the message.
    template <class M>
    [[gnu::always_inline]] void traced(const M& member, uint32_t width) const {
        if constexpr (Traced) {
            if (uint64_t(pos_) + width <= run_.bit_end) run_.trace->field(&member, run_.base, pos_, width);
        } else {
            (void)member, (void)width;
        }
    }
    // detail::grow, telling the trace where the items went.
    template <class C, class T>
    [[gnu::always_inline]] bool grow(C& capacity, T*& items, uint32_t chunk) {
        T* const before = items;
        if (!detail::grow(capacity, items, chunk, run_.allocation_failed)) return false;
        if constexpr (Traced) {
            if (before != nullptr && before != items)
                run_.trace->moved(before, (uint32_t(capacity) - chunk) * uint32_t(sizeof(T)), items);
        }
        return true;
    }
    // A counted string is resized once, to exactly its count, when it does
    // not fit (or has no buffer yet).
    template <class C, class T>
    void take_octets(C& count, C& capacity, T*& items, uint32_t n, uint32_t item_width, bool length_held_apart = false) {
        // Octets the message does not have are not made up: the count holds
        // those present, and the read position moves as the sender's count
        // says, so that a type with a length check reports it.
        const uint32_t present_end = uint64_t(end_) * 8 < run_.bit_end ? end_ * 8 : run_.bit_end;
        const uint32_t present = pos_ < present_end && item_width != 0 ? (present_end - pos_) / item_width : 0;
        const uint32_t sent = n;
        if (n > present) n = present;
        if (n > uint32_t(C(~C(0)))) n = uint32_t(C(~C(0)));
        if (n >= capacity || capacity == 0) {
            void* block = services.reallocate(items, n, capacity);
            if (block == nullptr) {
                run_.allocation_failed = true;
                count = 0;
                return;
            }
            if (items != nullptr && capacity == 0) services.release(items);
            items = static_cast<T*>(block);
            capacity = C(n);
        }
        count = C(n);
        if constexpr (Traced) {
            if (item_width == 8 && n != 0) traced(items[0], 8 * n);
        }
        uint32_t i = 0;
        // Whole octets inside the buffer and the part: taken as they are.
        if (item_width == 8 && pos_ % 8 == 0 && uint64_t(pos_) + 8 * uint64_t(n) <= run_.bit_end &&
            available(pos_ / 8) >= n) {
            const uint8_t* p = run_.base + pos_ / 8;
            for (; i < n; ++i) items[i] = T(p[i]);
            pos_ += 8 * n;
        }
        for (; i < n; ++i) items[i] = T(read(item_width));
        // A length held apart from the octets (octets_sized) that runs past
        // them is not what the structure holds: no decode of this message.
        if (length_held_apart && sent > present) note_past_end(pos_ + (sent - present) * item_width);
        pos_ += (sent - n) * item_width;
    }
    uint32_t available(uint32_t octet) const { return octet < end_ ? end_ - octet : 0; }
    // Bits up to `end` were wanted. Past the end of a part whose length its
    // sender gives they are 0 by design (a sender may cut the part short);
    // past the buffer's end they are not the message's.
    void note_past_end(uint32_t end) const {
        const uint32_t buffer_end = run_.limit * 8;
        if (end > buffer_end && run_.bit_end > buffer_end) run_.past_end = true;
    }
    // The position up to which a field of up to 25 bits is one four-octet
    // load: its four octets inside the buffer and the budget, and not past
    // the end of a part whose length its sender gives.
    uint32_t word_end() const {
        const uint32_t in_buffer = end_ >= 4 ? 8 * (end_ - 3) : 0;
        return in_buffer < run_.bit_end ? in_buffer : run_.bit_end;
    }
    [[gnu::always_inline]] uint32_t peek(uint32_t n) const {
        if (n - 1 < 25 && pos_ + n <= word_end_) [[likely]] {
            uint32_t word;
            std::memcpy(&word, run_.base + pos_ / 8, 4);
            return (__builtin_bswap32(word) << (pos_ % 8)) >> (32 - n);
        }
        return peek_elsewhere(n);
    }
    [[gnu::noinline]] uint32_t peek_elsewhere(uint32_t n) const {
        if (pos_ + n > run_.limit * 8) note_past_end(pos_ + n);
        if (pos_ + n > run_.bit_end) [[unlikely]] {
            const uint32_t k = pos_ < run_.bit_end ? run_.bit_end - pos_ : 0;
            return k == 0 ? 0 : peek_within(k) << (n - k);
        }
        return peek_within(n);
    }
    [[gnu::always_inline]] uint32_t peek_within(uint32_t n) const {
        const uint32_t octet = pos_ / 8;
        const uint32_t avail = available(octet);
        const uint32_t offset = pos_ % 8;
        // Four octets inside the buffer hold the whole field: one load.
        if (avail >= 4 && n - 1 < 32 - offset) {
            uint32_t word;
            std::memcpy(&word, run_.base + octet, 4);
            return (__builtin_bswap32(word) << offset) >> (32 - n);
        }
        return peek_near_end(octet, offset, n, avail);
    }
    // A field the four-octet load cannot take: near the read limit, or
    // reaching into a fifth octet.
    [[gnu::noinline]] uint32_t peek_near_end(uint32_t octet, uint32_t offset, uint32_t n, uint32_t avail) const {
        if (avail != 0 && n - 1 < 8 - offset) return (uint32_t(run_.base[octet]) >> (8 - offset - n)) & bit_mask(n);
        return avail == 0 ? 0 : bits_get_within(run_.base + octet, offset, n, avail);
    }
    [[gnu::always_inline]] uint32_t read(uint32_t n) {
        const uint32_t v = peek(n);
        pos_ += n;
        return v;
    }
    void skip(uint32_t n) {
        pos_ += n;
        skipped_ += n;
    }
    // From an octet boundary: every element up to the first one the table
    // claims, the budget's end, or an identifier whose length octet is not
    // inside the buffer and the part (left to the scan's own steps). False
    // when it passed none.
    [[gnu::always_inline]] bool pass_unknown_elements(const uint8_t (&entry)[256], uint32_t budget_end) {
        const uint8_t* const b = run_.base;
        const uint32_t from = pos_ / 8;
        const uint32_t readable = end_ < run_.bit_end / 8 ? end_ : run_.bit_end / 8;
        uint32_t o = from;
        while (o + 2 <= readable && o < budget_end) {
            const uint32_t t = b[o];
            if (entry[t] != 0) break;
            if (t >= 0x80) {
                o += 1;
                continue;
            }
            if (t < 0x10) run_.status->word[8] = 1;
            o += o + 2 + b[o + 1] <= budget_end ? 2 + b[o + 1] : 1;
        }
        pos_ += 8 * (o - from);
        skipped_ += 8 * (o - from);
        return o != from;
    }
    void skip_tlv(uint32_t budget_end) {
        const uint32_t octet = pos_ / 8;
        // A length octet the buffer does not have is none: the identifier
        // alone is passed over.
        pos_ += 8;
        const uint32_t length = pos_ + 8 <= run_.limit * 8 ? peek(8) : 0;
        pos_ -= 8;
        if (octet + 2 + length <= budget_end) skip(8 * (2 + length));
        else skip(8);
    }

    template <class F>
    void run_part(F& part);

    template <class T>
    void nested(T& s, uint32_t guard);

    template <class Tag, class F>
    void try_alternative(Tag& tag, uint32_t peeked, uint32_t widest, alternative_t<F>& a, bool& matched) {
        if (matched || (peeked >> (widest - a.width)) != a.code) return;
        matched = true;
        traced(tag, a.width);
        tag = Tag(read(a.width));
        run_part(a.part);
    }

    // True when the IE at `index` was taken (not seen before).
    template <size_t... I, class... F>
    [[gnu::always_inline]] bool take_ie(std::index_sequence<I...>, uint32_t index, uint32_t budget_end, ie_t<F>&... list) {
        bool taken = false;
        (void)((index == I && (taken = take(list, budget_end), true)) || ...);
        return taken;
    }
    // The IE whose identifier is at the read position: taken (true), or
    // skipped when it was taken before. The value runs from a copy, so that
    // the list's IEs themselves need not be kept in memory.
    template <class F>
    [[gnu::always_inline]] bool take(ie_t<F>& ie, uint32_t budget_end) {
        if (ie.form == ie_form::type1) {
            if (ie.flag == 0) {
                ie.flag = 1;
                pos_ += 4;
                F value = ie.value;
                value(*this);
                return true;
            }
            skip(8);
            return false;
        }
        if (ie.flag == 0) {
            ie.flag = 1;
            pos_ += 8;
            F value = ie.value;
            value(*this);
            return true;
        }
        if (ie.form == ie_form::tlv) skip_tlv(budget_end);
        else if (pos_ / 8 + 1 + ie.value_octets <= budget_end) skip(8 * (1 + ie.value_octets));
        else skip(8);
        return false;
    }

    decode_run& run_;
    uint32_t pos_;
    uint32_t start_;
    uint32_t r_;
    uint32_t guard_;
    uint32_t skipped_ = 0;
    uint32_t end_;  // first octet not to read: the budget's end or the buffer's
    uint32_t word_end_;
};
using decoder = basic_decoder<false>;

// ---------------------------------------------------------------- encoder

// The output of one top-level encode: octets at or past `limit_octets` are
// never written; a field that would reach them sets `overflow`.
struct encode_run {
    uint8_t* base;
    uint32_t limit_octets;
    bool overflow;
    // Bits at or past this position are not written (bits_prefixed).
    uint32_t bit_end = 0xFFFFFFFFu;
    // A member held a value its bits cannot carry (an L/H bit other than 0
    // or 1): the bit is counted but not written, so a bounded encode fails.
    bool unwritable = false;
};

// No limit: the caller vouches for room for the whole encoding.
constexpr uint32_t unbounded_octets = 0xFFFFFFFFu / 8;

// How many items an encoder writes: never more than the array holds, where
// the structure says how much that is (a capacity of 0 says nothing).
template <class C>
uint32_t items_to_write(const C& count, const C& capacity) {
    const uint32_t n = uint32_t(count), room = uint32_t(capacity);
    return room != 0 && n > room ? room : n;
}

// Never more than a count field of `width` bits can say.
inline uint32_t countable(uint32_t n, uint32_t width, bool minus_one) {
    if (width == 0 || width >= 32) return n;
    const uint32_t most = bit_mask(width) + (minus_one ? 1u : 0u);
    return n > most ? most : n;
}

class encoder {
public:
    encoder(encode_run& run, uint32_t pos)
        : run_(run), base_(run.base), pos_(pos), start_(pos), write_end_(write_end()) {}

    uint32_t result() const { return pos_ - start_; }

    template <class M>
    [[gnu::always_inline]] void field(const char*, const M& member, uint32_t width) {
        write(width, uint32_t(member));
    }
    template <class M, class W>
    void field_sized(const char*, const M& member, const W& width_field) {
        write(uint32_t(width_field) + 1, uint32_t(member));
    }
    template <class M, class W>
    void field_sized_nonzero(const char*, const M& member, const W& width_field) {
        if (width_field != 0) write(uint32_t(width_field) + 1, uint32_t(member));
    }
    template <class M, size_t N>
    void fields(const char*, const M (&members)[N], uint32_t width) {
        for (const auto& m : members) write(width, uint32_t(m));
    }
    template <class M, size_t N, class W>
    void fields_sized(const char*, const M (&members)[N], uint32_t width, const W& length_field, uint32_t less) {
        const uint32_t sent = uint32_t(length_field) > less ? uint32_t(length_field) - less : 0;
        for (uint32_t i = 0; i < sent && !run_.overflow; ++i) write(width, i < N ? uint32_t(members[i]) : 0);
    }
    void constant(const char*, uint32_t value, uint32_t width) { write(width, value); }
    // Spare bits and a nested structure, as the verbs shared with the CSN.1 family name them.
    void spare(const char* name, uint32_t width) { constant(name, 0, width); }
    template <class T>
    void structure(const char* name, T& s) {
        element(name, s);
    }
    void spare_to_octet(const char*) {
        if (pos_ % 8 != 0) write(8 - pos_ % 8, 0);
    }
    template <class M>
    void lh_bit(const char*, const M& member) {
        const uint32_t l = padding_bit(pos_ % 8);
        if (member == 0) write(1, l);
        else if (member == 1) write(1, l ^ 1u);
        else {
            pos_ += 1;  // the buffer's bit stays as it was
            run_.unwritable = true;
        }
    }
    template <class T>
    void element(const char*, const T& s) {
        encoder sub(run_, pos_);
        describe(sub, const_cast<T&>(s));
        pos_ += sub.result();
    }
    // A guarded element knows where the room of a bounded encode ends, so
    // that it can leave out an absent trailing part there, as a sender may.
    template <class T>
    void element_guarded(const char*, const T& s, uint32_t) {
        encoder sub(run_, pos_);
        sub.guarded_ = true;
        describe(sub, const_cast<T&>(s));
        pos_ += sub.result();
    }
    template <class T, size_t N>
    void elements(const char* name, const T (&items)[N]) {
        for (const auto& e : items) element(name, e);
    }
    bool budget_used_up() const { return guarded_ && uint64_t(pos_) == uint64_t(run_.limit_octets) * 8; }
    // What follows a message escape, which took the rest of the message:
    // when `escaped` the part is not on the wire.
    template <class F>
    void unless_escaped(bool escaped, F&& part) {
        if (!escaped) part(*this);
    }

    template <class M, class F>
    void optional(const char*, const M& flag, F&& part) {
        if (flag == 0) write(1, 0);
        else if (flag == 1) {
            write(1, 1);
            part(*this);
        }
    }
    template <class M, class F>
    void optional_inverted(const char*, const M& flag, F&& part) {
        if (flag == 0) {
            write(1, 0);
            part(*this);
        } else if (flag == 1) {
            write(1, 1);
        }
    }
    template <class M, class F>
    void optional_lh(const char*, const M& flag, F&& part) {
        const uint32_t l = padding_bit(pos_ % 8);
        if (flag == 0) write(1, l);
        else if (flag == 1) {
            write(1, l ^ 1u);
            part(*this);
        }
    }

    template <class Tag, class... F>
    void choice(const char*, const Tag& tag, uint32_t, alternative_t<F>... alternatives) {
        bool matched = false;
        (encode_alternative(uint32_t(tag), alternatives, matched), ...);
    }
    template <class Tag, class FL, class FH>
    void choice_lh(const char*, const Tag& tag, FL&& low, FH&& high) {
        const uint32_t l = padding_bit(pos_ % 8);
        if (tag == 0) {
            write(1, l);
            low(*this);
        } else if (tag == 1) {
            write(1, l ^ 1u);
            high(*this);
        }
    }

    template <class C, class T, class F>
    void continuation_list(const char*, const C& count, const C& capacity, T* const& items, uint32_t, F&& item) {
        const uint32_t n = items_to_write(count, capacity);
        for (uint32_t i = 0; i < n && items != nullptr && !run_.overflow; ++i) {
            write(1, 1);
            item(*this, items[i]);
        }
        write(1, 0);
    }
    // The form has no way to say "none": an empty list is sent as one
    // item of zeros.
    template <class C, class T, class F>
    void recursive_list(const char*, const C& count, const C& capacity, T* const& items, uint32_t, F&& item) {
        const uint32_t n = items != nullptr ? items_to_write(count, capacity) : 0;
        if (n == 0) {
            T none{};
            detail::init_slot(none);
            item(*this, none);
            detail::free_slot(none);
        }
        for (uint32_t i = 0; i < n && !run_.overflow; ++i) {
            if (i > 0) write(1, 1);
            item(*this, items[i]);
        }
        write(1, 0);
    }
    template <class C, class T>
    void counted_string(const char*, const C& count, const C& capacity, T* const& items, uint32_t count_width,
                        uint32_t, bool minus_one = false, uint32_t item_width = 8) {
        const uint32_t n = countable(items_to_write(count, capacity), count_width, minus_one);
        write(count_width, n - (minus_one ? 1 : 0));
        write_items(items, n, item_width);
    }
    template <class C, class T, class W>
    void octets_sized(const char*, const C& count, const C& capacity, T* const& items, const W&, uint32_t, uint32_t) {
        write_items(items, items_to_write(count, capacity), 8);
    }
    // Writes the part, pads it to a whole octet with spare padding and puts
    // the number of octets into the length field in front of it.
    template <class F>
    void length_prefixed(const char*, uint32_t length_width, F&& part) {
        const uint32_t length_pos = pos_;
        pos_ += length_width;
        const uint32_t first = pos_;
        part(*this);
        while (pos_ % 8 != 0 && !run_.overflow) write(1, padding_bit(pos_ % 8));
        put_at(length_pos, length_width, (pos_ - first) / 8);
    }
    template <class F>
    void length_bounded(const char* name, uint32_t length_width, F&& part) {
        length_prefixed(name, length_width, part);
    }
    // The value part, its last octet filled with spare 0 bits, and its
    // length in octets.
    template <class F>
    void length_value_part(const char*, uint32_t length_width, F&& part) {
        const uint32_t length_pos = pos_;
        pos_ += length_width;
        const uint32_t first = pos_;
        part(*this);
        if (pos_ % 8 != 0 && !run_.overflow) write(8 - pos_ % 8, 0);
        put_at(length_pos, length_width, (pos_ - first) / 8);
    }
    // The part fills exactly the bits its length field gives: what it has
    // beyond them is cut, a shorter part is followed by 0 bits.
    template <class M, class F>
    void bits_prefixed(const char*, const M& length, uint32_t length_width, F&& part) {
        write(length_width, uint32_t(length));
        const uint32_t end = pos_ + (uint32_t(length) & bit_mask(length_width)) + 1;
        const uint32_t outer = run_.bit_end;
        const uint32_t outer_write_end = write_end_;
        if (end < outer) run_.bit_end = end;
        write_end_ = write_end();
        part(*this);
        run_.bit_end = outer;
        write_end_ = outer_write_end;
        while (pos_ < end && !run_.overflow) write(end - pos_ < 32 ? end - pos_ : 32, 0);
        pos_ = end;
    }
    // Exactly as many bits as the length field says: the items, then 0 bits
    // where the array holds fewer.
    template <class C, class T, class W>
    void bits_sized(const char*, const C& count, const C& capacity, T* const& items, const W& length_field,
                    uint32_t plus, uint32_t) {
        const uint32_t n = uint32_t(length_field) + plus;
        const uint32_t have = items != nullptr ? items_to_write(count, capacity) : 0;
        write_items(items, have < n ? have : n, 1);
        for (uint32_t i = have; i < n && !run_.overflow; ++i) write(1, 0);
    }
    template <class C, class T>
    void bits_to_end(const char*, const C& count, const C& capacity, T* const& items, uint32_t) {
        write_items(items, items != nullptr ? items_to_write(count, capacity) : 0, 1);
    }
    // Flag 1: the length field and the part within exactly that many bits
    // (cut beyond them, followed by 0 bits when shorter); flag 0: the part
    // as it is; any other flag writes nothing.
    template <class M, class L, class F>
    void bit_length_or_rest(const char*, const M& flag, const L& length, uint32_t length_width, F&& part) {
        if (flag == 0) {
            write(1, 0);
            part(*this);
            return;
        }
        if (flag != 1) return;
        write(1, 1);
        write(length_width, uint32_t(length));
        const uint32_t end = pos_ + (uint32_t(length) & bit_mask(length_width));
        const uint32_t outer = run_.bit_end;
        const uint32_t outer_write_end = write_end_;
        if (end < outer) run_.bit_end = end;
        write_end_ = write_end();
        part(*this);
        run_.bit_end = outer;
        write_end_ = outer_write_end;
        while (pos_ < end && !run_.overflow) write(end - pos_ < 32 ? end - pos_ : 32, 0);
        pos_ = end;
    }
    template <class C, class T, class F>
    void counted_array(const char*, const C& count, const C& capacity, T* const& items, uint32_t count_width,
                       uint32_t, F&& item, bool minus_one = false) {
        const uint32_t n = countable(items_to_write(count, capacity), count_width, minus_one);
        write(count_width, n - (minus_one ? 1 : 0));
        for (uint32_t i = 0; i < n && items != nullptr && !run_.overflow; ++i) item(*this, items[i]);
    }
    template <class C, class T, class F>
    void length_list(const char*, const C& count, const C& capacity, T* const& items, uint32_t length_width,
                     uint32_t, F&& item) {
        const uint32_t length_pos = pos_;
        pos_ += length_width;
        // Counted from the octet that holds the first bit after the length
        // field, as the decoder measures the items: counting from the octet
        // after the field's first one instead says one octet less whenever
        // the field ends inside that octet, and the decoder then stops an
        // item early.
        const uint32_t first = pos_ / 8;
        const uint32_t n = items_to_write(count, capacity);
        for (uint32_t i = 0; i < n && items != nullptr && !run_.overflow; ++i) item(*this, items[i]);
        const uint32_t octets = n != 0 && pos_ / 8 > first ? pos_ / 8 - first : 0;
        if (length_width == 5 && octets >= 32) overflow_report(nullptr, 0);
        put_at(length_pos, length_width, octets);
    }

    template <class... F>
    void ies(ie_t<F>... list) {
        (encode_ie(list), ...);
    }
    template <class F>
    void single_ie(ie_t<F> ie) {
        ies(ie);
    }

    void length_check(uint32_t) {}

    // Bits the structure does not hold go out only where they were handed
    // over beside it (see held_aside.h).
    void element_not_held(const char* name, uint32_t, uint32_t) { put_aside(name); }
    void rest_not_held() { put_aside(not_decoded_name); }
    // Without the bits handed over, the part goes out in its shortest form
    // of zeros, so that what follows it is read where it is written.
    template <class T>
    void part_not_held(const char* name, T& scratch) {
        if (put_aside(name)) return;
        init_structure(scratch);
        element(name, scratch);
        free_structure(scratch);
    }
    template <class C, class T, class F>
    void counted_array_bounded(const char* name, const C& count, const C& capacity, T* const& items,
                               uint32_t count_width, uint32_t chunk, F&& item, bool minus_one = false) {
        counted_array(name, count, capacity, items, count_width, chunk, item, minus_one);
    }
    // A value of 0 goes out as absent.
    template <class M>
    void optional_field_unflagged(const char*, const M& member, uint32_t width) {
        if (uint32_t(member) & bit_mask(width)) {
            write(1, 1);
            write(width, uint32_t(member));
        } else {
            write(1, 0);
        }
    }

private:
    // True when bits of that name were handed over (and written).
    bool put_aside(const char* name) {
        bits_aside* const aside = active_bits_aside();
        if (aside == nullptr) [[likely]]
            return false;
        const aside_bits* const b = aside->take(name);
        if (b == nullptr) return false;
        for (uint32_t i = 0; i < b->width_bits && !run_.overflow; i += 8) {
            const uint32_t n = b->width_bits - i < 8 ? b->width_bits - i : 8;
            write(n, uint32_t(b->bits[i / 8]) >> (8 - n));
        }
        return true;
    }
    // `n` items of `width` bits (0 for a null array), as many at once as
    // fill 32 bits while they fit before the output's and the part's end;
    // the rest, and any that reach those ends, one by one.
    template <class T>
    void write_items(const T* items, uint32_t n, uint32_t width) {
        uint32_t i = 0;
        if constexpr (sizeof(T) == 1) {
            // A bit string kept one bit an octet: 24 bits at a time, four
            // octets gathered into four bits by one multiplication.
            if (items != nullptr && width == 1) {
                while (n - i >= 24 && !run_.overflow && pos_ + 24 <= write_end_) {
                    uint32_t v = 0;
                    for (uint32_t k = 0; k < 24; k += 4) v = v << 4 | four_bits(items + i + k);
                    write(24, v);
                    i += 24;
                }
                // The rest, fewer than 24 bits, in one write where it fits.
                const uint32_t rest = n - i;
                if (rest != 0 && rest < 24 && !run_.overflow && pos_ + rest <= write_end_) {
                    uint32_t v = 0;
                    uint32_t k = 0;
                    for (; k + 4 <= rest; k += 4) v = v << 4 | four_bits(items + i + k);
                    for (; k < rest; ++k) v = v << 1 | (uint32_t(items[i + k]) & 1u);
                    write(rest, v);
                    return;
                }
            }
        }
        if (items != nullptr && width - 1 < 16) {
            const uint32_t per_word = 32 / width;
            const uint32_t bits = per_word * width;
            const uint32_t m = bit_mask(width);
            while (n - i >= per_word && !run_.overflow && uint64_t(pos_) + bits <= run_.bit_end &&
                   uint64_t(pos_) + bits <= limit_bits()) {
                uint32_t v = 0;
                for (uint32_t k = 0; k < per_word; ++k) v = (v << width) | (uint32_t(items[i + k]) & m);
                write(bits, v);
                i += per_word;
            }
        }
        for (; i < n && !run_.overflow; ++i) write(width, items != nullptr ? uint32_t(items[i]) : 0);
    }
    // The low bits of four one-octet items, the first one highest: each
    // item's bit lands in the top octet of the product at its own place,
    // and no two partial products meet there.
    template <class T>
    static uint32_t four_bits(const T* items) {
        static_assert(std::endian::native == std::endian::little, "the first item is the load's low octet");
        uint32_t w;
        std::memcpy(&w, items, 4);
        return ((w & 0x01010101u) * 0x08040201u) >> 24;
    }
    uint64_t limit_bits() const { return uint64_t(run_.limit_octets) * 8; }
    // The position up to which a field is written in place: inside the
    // output and the part.
    uint32_t write_end() const {
        const uint64_t limit = limit_bits();
        return limit < run_.bit_end ? uint32_t(limit) : run_.bit_end;
    }
    [[gnu::always_inline]] void write(uint32_t n, uint32_t v) {
        // The common field: inside the output and the part, within four
        // octets whatever its first bit (at most 25 bits).
        if (n - 1 < 25 && pos_ + n <= write_end_) [[likely]] {
            put_window(base_ + pos_ / 8, pos_ % 8 + n, n, v);
            pos_ += n;
            return;
        }
        write_other(n, v);
    }
    [[gnu::noinline]] void write_other(uint32_t n, uint32_t v) {
        if (n - 1 < 32 && pos_ + n <= run_.bit_end && uint64_t(pos_) + n <= limit_bits() && pos_ % 8 + n <= 32) {
            put_window(base_ + pos_ / 8, pos_ % 8 + n, n, v);
            pos_ += n;
            return;
        }
        write_elsewhere(n, v);
    }
    void write_elsewhere(uint32_t n, uint32_t v) {
        // A field wider than 32 bits holds its value in the low bits.
        for (; n > 32; n -= 32) {
            put_at(pos_, 32, 0);
            pos_ += 32;
        }
        put_at(pos_, n, v);
        pos_ += n;
    }
    void put_at(uint32_t pos, uint32_t n, uint32_t v) {
        if (pos + n > run_.bit_end) [[unlikely]] {
            if (pos >= run_.bit_end) return;
            const uint32_t k = run_.bit_end - pos;
            v >>= n - k;
            n = k;
        }
        if (n == 0) return;
        const uint32_t octet = pos / 8;
        if (uint64_t(pos) + n <= limit_bits()) {
            const uint32_t end = pos % 8 + n;
            if (end <= 32) {
                put_window(base_ + octet, end, n, v);
                return;
            }
            bits_put(base_ + octet, pos % 8, n, v);
            return;
        }
        run_.overflow = true;
        if (octet < run_.limit_octets) bits_put_within(base_ + octet, pos % 8, n, v, run_.limit_octets - octet);
    }
    // A field that ends within the first four octets at p, `end` bits after
    // the first octet's start: its octets are written together, the bits
    // around the field kept, and no other octet is touched.
    [[gnu::always_inline]] static void put_window(uint8_t* p, uint32_t end, uint32_t n, uint32_t v) {
        const uint32_t shift = 8 * ((end + 7) / 8) - end;
        const uint32_t m = bit_mask(n) << shift;
        const uint32_t bits = (v << shift) & m;
        switch ((end + 7) / 8) {
            case 1: p[0] = uint8_t((p[0] & ~m) | bits); return;
            case 2: {
                const uint32_t w = ((uint32_t(p[0]) << 8 | p[1]) & ~m) | bits;
                p[0] = uint8_t(w >> 8);
                p[1] = uint8_t(w);
                return;
            }
            case 3: {
                const uint32_t w = ((uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]) & ~m) | bits;
                p[0] = uint8_t(w >> 16);
                p[1] = uint8_t(w >> 8);
                p[2] = uint8_t(w);
                return;
            }
            default: {
                const uint32_t w =
                    ((uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]) & ~m) | bits;
                p[0] = uint8_t(w >> 24);
                p[1] = uint8_t(w >> 16);
                p[2] = uint8_t(w >> 8);
                p[3] = uint8_t(w);
                return;
            }
        }
    }
    template <class F>
    void encode_alternative(uint32_t tag, alternative_t<F>& a, bool& matched) {
        if (matched || tag != a.code) return;
        matched = true;
        write(a.width, a.code);
        a.part(*this);
    }
    template <class F>
    void encode_ie(ie_t<F>& ie) {
        if (ie.flag == 0) return;
        if (ie.form == ie_form::type1) write(4, uint32_t(ie.iei) >> 4);
        else write(8, ie.iei);
        ie.value(*this);
    }

    encode_run& run_;
    uint8_t* base_;
    uint32_t pos_;
    uint32_t start_;
    uint32_t write_end_;
    bool guarded_ = false;
};

// ------------------------------------------------------------ initializer

// Zeroes fields and sets up owned arrays with one chunk of initialised slots.
// A failed allocation leaves the array empty with capacity 0; a decode then
// tries to grow it and reports the failure.
class initializer {
public:
    template <class M>
    void field(const char*, M& member, uint32_t) {
        member = 0;
    }
    template <class M, class W>
    void field_sized(const char*, M& member, const W&) {
        member = 0;
    }
    template <class M, class W>
    void field_sized_nonzero(const char*, M& member, const W&) {
        member = 0;
    }
    template <class M, size_t N>
    void fields(const char*, M (&members)[N], uint32_t) {
        for (auto& m : members) m = 0;
    }
    template <class M, size_t N, class W>
    void fields_sized(const char*, M (&members)[N], uint32_t, const W&, uint32_t) {
        for (auto& m : members) m = 0;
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
    void lh_bit(const char*, M& member) {
        member = 0;
    }
    template <class T>
    void element(const char*, T& s) {
        init_structure(s);
    }
    template <class T>
    void element_guarded(const char*, T& s, uint32_t) {
        init_structure(s);
    }
    template <class T, size_t N>
    void elements(const char*, T (&items)[N]) {
        for (auto& e : items) init_structure(e);
    }
    bool budget_used_up() const { return false; }
    // Members behind a message escape are set up and released as any.
    template <class F>
    void unless_escaped(bool, F&& part) {
        part(*this);
    }
    // Parts behind a flag or tag are set up by the decoder when selected.
    template <class M, class F>
    void optional(const char*, M& flag, F&&) {
        flag = 0;
    }
    template <class M, class F>
    void optional_inverted(const char*, M& flag, F&&) {
        flag = 0;
    }
    template <class M, class F>
    void optional_lh(const char*, M& flag, F&&) {
        flag = 0;
    }
    template <class Tag, class... F>
    void choice(const char*, Tag& tag, uint32_t, alternative_t<F>...) {
        tag = 0;
    }
    template <class Tag, class FL, class FH>
    void choice_lh(const char*, Tag& tag, FL&&, FH&&) {
        tag = 0;
    }
    template <class C, class T, class F>
    void continuation_list(const char*, C& count, C& capacity, T*& items, uint32_t chunk, F&&) {
        setup(count, capacity, items, chunk);
    }
    template <class C, class T, class F>
    void recursive_list(const char*, C& count, C& capacity, T*& items, uint32_t chunk, F&&) {
        setup(count, capacity, items, chunk);
    }
    template <class C, class T>
    void counted_string(const char*, C& count, C& capacity, T*& items, uint32_t, uint32_t chunk, bool = false,
                        uint32_t = 8) {
        setup(count, capacity, items, chunk);
    }
    template <class C, class T, class W>
    void octets_sized(const char*, C& count, C& capacity, T*& items, const W&, uint32_t, uint32_t chunk) {
        setup(count, capacity, items, chunk);
    }
    template <class F>
    void length_prefixed(const char*, uint32_t, F&& part) {
        part(*this);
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
    void bits_prefixed(const char*, M& length, uint32_t, F&& part) {
        length = 0;
        part(*this);
    }
    template <class C, class T, class W>
    void bits_sized(const char*, C& count, C& capacity, T*& items, const W&, uint32_t, uint32_t chunk) {
        setup(count, capacity, items, chunk);
    }
    template <class C, class T>
    void bits_to_end(const char*, C& count, C& capacity, T*& items, uint32_t chunk) {
        setup(count, capacity, items, chunk);
    }
    template <class M, class L, class F>
    void bit_length_or_rest(const char*, M& flag, L& length, uint32_t, F&& part) {
        flag = 0;
        length = 0;
        part(*this);
    }
    template <class C, class T, class F>
    void counted_array(const char*, C& count, C& capacity, T*& items, uint32_t, uint32_t chunk, F&&, bool = false) {
        setup(count, capacity, items, chunk);
    }
    template <class C, class T, class F>
    void length_list(const char*, C& count, C& capacity, T*& items, uint32_t, uint32_t chunk, F&&) {
        setup(count, capacity, items, chunk);
    }
    template <class... F>
    void ies(ie_t<F>... list) {
        ((list.flag = 0, list.value(*this)), ...);
    }
    template <class F>
    void single_ie(ie_t<F> ie) {
        ies(ie);
    }
    void length_check(uint32_t) {}
    void element_not_held(const char*, uint32_t, uint32_t) {}
    void rest_not_held() {}
    template <class T>
    void part_not_held(const char*, T&) {}
    template <class C, class T, class F>
    void counted_array_bounded(const char* name, C& count, C& capacity, T*& items, uint32_t count_width,
                               uint32_t chunk, F&& item, bool minus_one = false) {
        counted_array(name, count, capacity, items, count_width, chunk, item, minus_one);
    }
    template <class M>
    void optional_field_unflagged(const char* name, M& member, uint32_t width) {
        field(name, member, width);
    }

    template <class C, class T>
    static void setup(C& count, C& capacity, T*& items, uint32_t chunk) {
        count = 0;
        capacity = 0;
        items = static_cast<T*>(services.allocate(chunk * sizeof(T)));
        if (items == nullptr) return;
        capacity = C(chunk);
        for (uint32_t i = 0; i < chunk; ++i) detail::init_slot(items[i]);
    }
};

// --------------------------------------------------------------- releaser

class releaser {
public:
    template <class M>
    void field(const char*, M&, uint32_t) {}
    template <class M, class W>
    void field_sized(const char*, M&, const W&) {}
    template <class M, class W>
    void field_sized_nonzero(const char*, M&, const W&) {}
    template <class M, size_t N>
    void fields(const char*, M (&)[N], uint32_t) {}
    template <class M, size_t N, class W>
    void fields_sized(const char*, M (&)[N], uint32_t, const W&, uint32_t) {}
    void constant(const char*, uint32_t, uint32_t) {}
    // Spare bits and a nested structure, as the verbs shared with the CSN.1 family name them.
    void spare(const char* name, uint32_t width) { constant(name, 0, width); }
    template <class T>
    void structure(const char* name, T& s) {
        element(name, s);
    }
    void spare_to_octet(const char*) {}
    template <class M>
    void lh_bit(const char*, M&) {}
    template <class T>
    void element(const char*, T& s) {
        free_structure(s);
    }
    template <class T>
    void element_guarded(const char*, T& s, uint32_t) {
        free_structure(s);
    }
    template <class T, size_t N>
    void elements(const char*, T (&items)[N]) {
        for (auto& e : items) free_structure(e);
    }
    bool budget_used_up() const { return false; }
    // Members behind a message escape are set up and released as any.
    template <class F>
    void unless_escaped(bool, F&& part) {
        part(*this);
    }
    template <class M, class F>
    void optional(const char*, M& flag, F&& part) {
        if (flag == 1) part(*this);
    }
    template <class M, class F>
    void optional_inverted(const char*, M& flag, F&& part) {
        if (flag == 0) part(*this);
    }
    template <class M, class F>
    void optional_lh(const char*, M& flag, F&& part) {
        if (flag == 1) part(*this);
    }
    template <class Tag, class... F>
    void choice(const char*, Tag& tag, uint32_t, alternative_t<F>... alternatives) {
        bool matched = false;
        ((matched || uint32_t(tag) != alternatives.code ? void() : (matched = true, alternatives.part(*this))), ...);
    }
    template <class Tag, class FL, class FH>
    void choice_lh(const char*, Tag& tag, FL&& low, FH&& high) {
        if (tag == 0) low(*this);
        else if (tag == 1) high(*this);
    }
    template <class C, class T, class F>
    void continuation_list(const char*, C&, C& capacity, T*& items, uint32_t, F&&) {
        release(capacity, items);
    }
    template <class C, class T, class F>
    void recursive_list(const char*, C&, C& capacity, T*& items, uint32_t, F&&) {
        release(capacity, items);
    }
    template <class C, class T>
    void counted_string(const char*, C&, C&, T*& items, uint32_t, uint32_t, bool = false, uint32_t = 8) {
        if (items != nullptr) services.release(items);
        items = nullptr;
    }
    template <class C, class T, class W>
    void octets_sized(const char*, C&, C&, T*& items, const W&, uint32_t, uint32_t) {
        if (items != nullptr) services.release(items);
        items = nullptr;
    }
    template <class F>
    void length_prefixed(const char*, uint32_t, F&& part) {
        part(*this);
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
    void bits_prefixed(const char*, M&, uint32_t, F&& part) {
        part(*this);
    }
    template <class C, class T, class W>
    void bits_sized(const char*, C&, C&, T*& items, const W&, uint32_t, uint32_t) {
        if (items != nullptr) services.release(items);
        items = nullptr;
    }
    template <class C, class T>
    void bits_to_end(const char*, C&, C&, T*& items, uint32_t) {
        if (items != nullptr) services.release(items);
        items = nullptr;
    }
    template <class M, class L, class F>
    void bit_length_or_rest(const char*, M&, L&, uint32_t, F&& part) {
        part(*this);
    }
    template <class C, class T, class F>
    void counted_array(const char*, C&, C& capacity, T*& items, uint32_t, uint32_t, F&&, bool = false) {
        release(capacity, items);
    }
    template <class C, class T, class F>
    void length_list(const char*, C&, C& capacity, T*& items, uint32_t, uint32_t, F&&) {
        release(capacity, items);
    }
    // Every optional IE's value was set up by the initialiser: free them all.
    template <class... F>
    void ies(ie_t<F>... list) {
        (list.value(*this), ...);
    }
    template <class F>
    void single_ie(ie_t<F> ie) {
        ies(ie);
    }
    void length_check(uint32_t) {}
    void element_not_held(const char*, uint32_t, uint32_t) {}
    void rest_not_held() {}
    template <class T>
    void part_not_held(const char*, T&) {}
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
    // Slots beyond the capacity do not exist, whatever the count says.
    template <class C, class T>
    static void release(C& capacity, T*& items) {
        if (items == nullptr) return;
        for (uint32_t i = 0; i < uint32_t(capacity); ++i) detail::free_slot(items[i]);
        services.release(items);
        items = nullptr;
    }
};

// ---------------------------------------------------------------- printer

class printer {
public:
    explicit printer(field_sink& sink) : sink_(sink) {}

    template <class M>
    void field(const char* name, const M& member, uint32_t width) {
        sink_.value_at(&member, named(name), uint32_t(member), width);
    }
    template <class M, class W>
    void field_sized(const char* name, const M& member, const W& width_field) {
        sink_.value_at(&member, named(name), uint32_t(member), uint32_t(width_field) + 1);
    }
    template <class M, class W>
    void field_sized_nonzero(const char* name, const M& member, const W& width_field) {
        if (width_field != 0) sink_.value_at(&member, name, uint32_t(member), uint32_t(width_field) + 1);
    }
    template <class M, size_t N>
    void fields(const char* name, const M (&members)[N], uint32_t width) {
        name = named(name);
        if constexpr (sizeof(M) == 1) {
            if (width == 8) return sink_.octets(name, reinterpret_cast<const uint8_t*>(members), N);
        }
        sink_.begin_list(name);
        for (const auto& m : members) sink_.value_at(&m, nullptr, uint32_t(m), width);
        sink_.end_list();
    }
    // Only the members the length field says were sent.
    template <class M, size_t N, class W>
    void fields_sized(const char* name, const M (&members)[N], uint32_t width, const W& length_field,
                      uint32_t less) {
        const uint32_t sent = uint32_t(length_field) > less ? uint32_t(length_field) - less : 0;
        const uint32_t n = sent < N ? sent : uint32_t(N);
        if constexpr (sizeof(M) == 1) {
            if (width == 8) return sink_.octets(name, reinterpret_cast<const uint8_t*>(members), n);
        }
        sink_.begin_list(name);
        for (uint32_t i = 0; i < n; ++i) sink_.value_at(&members[i], nullptr, uint32_t(members[i]), width);
        sink_.end_list();
    }
    template <class M>
    void lh_bit(const char* name, const M& member) {
        sink_.value_at(&member, named(name), uint32_t(member), 1);
    }
    void constant(const char*, uint32_t, uint32_t) {}
    // Spare bits and a nested structure, as the verbs shared with the CSN.1 family name them.
    void spare(const char* name, uint32_t width) { constant(name, 0, width); }
    template <class T>
    void structure(const char* name, T& s) {
        element(name, s);
    }
    void spare_to_octet(const char*) {}
    // An unnamed element (an IE's value, a list item) adds no group level.
    template <class T>
    void element(const char* name, const T& s) {
        name = named(name);
        if (name != nullptr) sink_.begin_group(name);
        describe(*this, const_cast<T&>(s));
        if (name != nullptr) sink_.end_group();
    }
    template <class T>
    void element_guarded(const char* name, const T& s, uint32_t) {
        element(name, s);
    }
    // Each element is a group of its own, as list items are.
    template <class T, size_t N>
    void elements(const char* name, const T (&items)[N]) {
        sink_.begin_list(named(name));
        for (const auto& e : items) {
            sink_.begin_group(nullptr);
            describe(*this, const_cast<T&>(e));
            sink_.end_group();
        }
        sink_.end_list();
    }
    bool budget_used_up() const { return false; }
    // What follows a message escape, which took the rest of the message:
    // when `escaped` the part is not on the wire.
    template <class F>
    void unless_escaped(bool escaped, F&& part) {
        if (!escaped) part(*this);
    }
    // An optional part prints as a group with its flag, then its fields
    // when the flag selects them.
    template <class M, class F>
    void optional(const char* name, const M& flag, F&& part) {
        flagged(name, flag, flag == 1, part);
    }
    template <class M, class F>
    void optional_inverted(const char* name, const M& flag, F&& part) {
        flagged(name, flag, flag == 0, part);
    }
    template <class M, class F>
    void optional_lh(const char* name, const M& flag, F&& part) {
        flagged(name, flag, flag == 1, part);
    }
    template <class Tag, class... F>
    void choice(const char* name, const Tag& tag, uint32_t widest, alternative_t<F>... alternatives) {
        sink_.begin_group(named(name));
        sink_.value_at(&tag, "tag", uint32_t(tag), widest);
        bool matched = false;
        ((matched || uint32_t(tag) != alternatives.code ? void()
                                                        : (matched = true, group(alternatives.name, alternatives.part))),
         ...);
        sink_.end_group();
    }
    template <class Tag, class FL, class FH>
    void choice_lh(const char* name, const Tag& tag, FL&& low, FH&& high) {
        sink_.begin_group(named(name));
        sink_.value_at(&tag, "tag", uint32_t(tag), 1);
        if (tag == 0) group("L", low);
        else if (tag == 1) group("H", high);
        sink_.end_group();
    }
    template <class C, class T, class F>
    void continuation_list(const char* name, const C& count, const C& capacity, T* const& items, uint32_t, F&& item) {
        list(name, count, capacity, items, item);
    }
    template <class C, class T, class F>
    void recursive_list(const char* name, const C& count, const C& capacity, T* const& items, uint32_t, F&& item) {
        list(name, count, capacity, items, item);
    }
    template <class C, class T>
    void counted_string(const char* name, const C& count, const C& capacity, T* const& items, uint32_t, uint32_t,
                        bool = false, uint32_t = 8) {
        const uint32_t n = uint32_t(count) < uint32_t(capacity) ? uint32_t(count) : uint32_t(capacity);
        sink_.octets(named(name), items, items != nullptr ? n : 0);
    }
    template <class C, class T, class W>
    void octets_sized(const char* name, const C& count, const C& capacity, T* const& items, const W&, uint32_t,
                      uint32_t chunk) {
        counted_string(name, count, capacity, items, 0, chunk);
    }
    template <class F>
    void length_prefixed(const char* name, uint32_t, F&& part) {
        group(name, part);
    }
    template <class F>
    void length_bounded(const char* name, uint32_t length_width, F&& part) {
        length_prefixed(name, length_width, part);
    }
    template <class F>
    void length_value_part(const char* name, uint32_t width, F&& part) {
        length_prefixed(name, width, part);
    }
    // One group: the length field, then the part's fields.
    template <class M, class F>
    void bits_prefixed(const char* name, const M& length, uint32_t length_width, F&& part) {
        sink_.begin_group(name);
        sink_.value_at(&length, "length", uint32_t(length), length_width);
        part(*this);
        sink_.end_group();
    }
    template <class C, class T, class W>
    void bits_sized(const char* name, const C& count, const C& capacity, T* const& items, const W&, uint32_t,
                    uint32_t chunk) {
        counted_string(name, count, capacity, items, 0, chunk);
    }
    template <class C, class T>
    void bits_to_end(const char* name, const C& count, const C& capacity, T* const& items, uint32_t chunk) {
        counted_string(name, count, capacity, items, 0, chunk);
    }
    // One group: the form's flag, the length when it is sent, then the part.
    template <class M, class L, class F>
    void bit_length_or_rest(const char* name, const M& flag, const L& length, uint32_t length_width, F&& part) {
        sink_.begin_group(named(name));
        sink_.value_at(&flag, "with length", uint32_t(flag), 1);
        if (flag == 1) sink_.value_at(&length, "length", uint32_t(length), length_width);
        part(*this);
        sink_.end_group();
    }
    template <class C, class T, class F>
    void counted_array(const char* name, const C& count, const C& capacity, T* const& items, uint32_t, uint32_t,
                       F&& item, bool = false) {
        list(name, count, capacity, items, item);
    }
    template <class C, class T, class F>
    void length_list(const char* name, const C& count, const C& capacity, T* const& items, uint32_t, uint32_t,
                     F&& item) {
        list(name, count, capacity, items, item);
    }
    // A present IE prints under its own name: an unnamed value takes it.
    template <class... F>
    void ies(ie_t<F>... list) {
        ((list.flag != 0 ? (ie_name_ = list.name, list.value(*this), ie_name_ = nullptr, void()) : void()), ...);
    }
    template <class F>
    void single_ie(ie_t<F> ie) {
        ies(ie);
    }
    void length_check(uint32_t) {}
    // The sink is told where the structure holds nothing of what the
    // decoder took; one that kept the decode's trace can show it.
    void element_not_held(const char* name, uint32_t, uint32_t) { sink_.not_held(name); }
    void rest_not_held() { sink_.not_held(not_decoded_name); }
    template <class T>
    void part_not_held(const char* name, const T&) {
        sink_.not_held(name);
    }
    template <class C, class T, class F>
    void counted_array_bounded(const char* name, const C& count, const C& capacity, T* const& items,
                               uint32_t count_width, uint32_t chunk, F&& item, bool minus_one = false) {
        counted_array(name, count, capacity, items, count_width, chunk, item, minus_one);
    }
    template <class M>
    void optional_field_unflagged(const char* name, const M& member, uint32_t width) {
        field(name, member, width);
    }

private:
    template <class M, class F>
    void flagged(const char* name, const M& flag, bool selected, F& part) {
        sink_.begin_group(named(name));
        sink_.value_at(&flag, "present", uint32_t(flag), 1);
        if (selected) part(*this);
        sink_.end_group();
    }
    // The first thing an IE's value prints takes the IE's name when it has
    // none of its own; whatever it is, the name is used up by it, so that
    // nothing printed later (the items of a list) takes it again.
    const char* named(const char* name) {
        if (name == nullptr) name = ie_name_;
        ie_name_ = nullptr;
        return name;
    }
    template <class F>
    void group(const char* name, F& part) {
        sink_.begin_group(named(name));
        part(*this);
        sink_.end_group();
    }
    template <class C, class T, class F>
    void list(const char* name, const C& count, const C& capacity, T* const& items, F& item) {
        sink_.begin_list(named(name));
        const uint32_t n = uint32_t(count) < uint32_t(capacity) ? uint32_t(count) : uint32_t(capacity);
        for (uint32_t i = 0; i < n && items != nullptr; ++i) {
            if constexpr (detail::is_field<T>) {
                item(*this, items[i]);
            } else {
                sink_.begin_group(nullptr);
                item(*this, items[i]);
                sink_.end_group();
            }
        }
        sink_.end_list();
    }

    field_sink& sink_;
    const char* ie_name_ = nullptr;
};

// ---------------------------------------------------------- layout walker

// Records every member a description names, with its offset and size in
// the structure, for the C declarations hosts compile against. Every
// optional part, every alternative and every IE is walked whatever the
// values; list items are laid out from a fresh item.
class layout_walker {
public:
    explicit layout_walker(layout::recorder& r) : r_(r) {}

    template <class M>
    void field(const char* name, M& member, uint32_t width) {
        r_.add(named(name), layout::member_kind::field, member, width);
    }
    template <class M, class W>
    void field_sized(const char* name, M& member, const W&) {
        r_.add(named(name), layout::member_kind::field, member, 0);
    }
    template <class M, class W>
    void field_sized_nonzero(const char* name, M& member, const W&) {
        r_.add(named(name), layout::member_kind::field, member, 0);
    }
    template <class M, size_t N>
    void fields(const char* name, M (&members)[N], uint32_t width) {
        r_.add_array(named(name), members, width);
    }
    template <class M, size_t N, class W>
    void fields_sized(const char* name, M (&members)[N], uint32_t width, const W&, uint32_t) {
        r_.add_array(named(name), members, width);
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
        r_.add(named(name), layout::member_kind::field, member, 1);
    }
    template <class T>
    void element(const char* name, T& s) {
        name = named(name);
        r_.add_element(name, s, [&] { describe(*this, s); });
    }
    template <class T>
    void element_guarded(const char* name, T& s, uint32_t) {
        element(name, s);
    }
    template <class T, size_t N>
    void elements(const char* name, T (&items)[N]) {
        r_.add_element_array(named(name), items, [&](T& e) { describe(*this, e); });
    }
    bool budget_used_up() const { return false; }
    // Members behind a message escape are set up and released as any.
    template <class F>
    void unless_escaped(bool, F&& part) {
        part(*this);
    }
    template <class M, class F>
    void optional(const char* name, M& flag, F&& part) {
        flagged(name, flag, part);
    }
    template <class M, class F>
    void optional_inverted(const char* name, M& flag, F&& part) {
        flagged(name, flag, part);
    }
    template <class M, class F>
    void optional_lh(const char* name, M& flag, F&& part) {
        flagged(name, flag, part);
    }
    template <class Tag, class... F>
    void choice(const char* name, Tag& tag, uint32_t widest, alternative_t<F>... alternatives) {
        name = named(name);
        r_.add(name, layout::member_kind::tag, tag, widest, "tag");
        r_.begin_choice(name);
        (r_.alternative(alternatives.name, [&] { alternatives.part(*this); }), ...);
        r_.end_choice();
    }
    template <class Tag, class FL, class FH>
    void choice_lh(const char* name, Tag& tag, FL&& low, FH&& high) {
        name = named(name);
        r_.add(name, layout::member_kind::tag, tag, 1, "tag");
        r_.begin_choice(name);
        r_.alternative("L", [&] { low(*this); });
        r_.alternative("H", [&] { high(*this); });
        r_.end_choice();
    }
    template <class C, class T, class F>
    void continuation_list(const char* name, C& count, C& capacity, T*& items, uint32_t, F&& item) {
        list(name, count, capacity, items, item);
    }
    template <class C, class T, class F>
    void recursive_list(const char* name, C& count, C& capacity, T*& items, uint32_t, F&& item) {
        list(name, count, capacity, items, item);
    }
    template <class C, class T>
    void counted_string(const char* name, C& count, C& capacity, T*& items, uint32_t, uint32_t, bool = false,
                        uint32_t = 8) {
        list(name, count, capacity, items, [](auto&, auto&) {});
    }
    template <class C, class T, class W>
    void octets_sized(const char* name, C& count, C& capacity, T*& items, const W&, uint32_t, uint32_t) {
        list(name, count, capacity, items, [](auto&, auto&) {});
    }
    template <class F>
    void length_prefixed(const char* name, uint32_t, F&& part) {
        r_.part(named(name), [&] { part(*this); });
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
        name = named(name);
        r_.add(name, layout::member_kind::field, length, length_width, "length");
        r_.part(name, [&] { part(*this); });
    }
    template <class C, class T, class W>
    void bits_sized(const char* name, C& count, C& capacity, T*& items, const W&, uint32_t, uint32_t) {
        list(name, count, capacity, items, [](auto&, auto&) {});
    }
    template <class C, class T>
    void bits_to_end(const char* name, C& count, C& capacity, T*& items, uint32_t) {
        list(name, count, capacity, items, [](auto&, auto&) {});
    }
    template <class M, class L, class F>
    void bit_length_or_rest(const char* name, M& flag, L& length, uint32_t length_width, F&& part) {
        name = named(name);
        r_.add(name, layout::member_kind::flag, flag, 1, "with_length");
        r_.add(name, layout::member_kind::field, length, length_width, "length");
        r_.part(name, [&] { part(*this); });
    }
    template <class C, class T, class F>
    void counted_array(const char* name, C& count, C& capacity, T*& items, uint32_t, uint32_t, F&& item,
                       bool = false) {
        list(name, count, capacity, items, item);
    }
    template <class C, class T, class F>
    void length_list(const char* name, C& count, C& capacity, T*& items, uint32_t, uint32_t, F&& item) {
        list(name, count, capacity, items, item);
    }
    // Each IE: its presence flag, then its value under the IE's name.
    template <class... F>
    void ies(ie_t<F>... list) {
        (ie(list), ...);
    }
    template <class F>
    void single_ie(ie_t<F> i) {
        ie(i);
    }
    void length_check(uint32_t) {}
    void element_not_held(const char*, uint32_t, uint32_t) {}
    void rest_not_held() {}
    template <class T>
    void part_not_held(const char*, T&) {}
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
    template <class F>
    void ie(ie_t<F>& i) {
        r_.add(i.name, layout::member_kind::flag, i.flag, 0, "present");
        r_.part(i.name, [&] {
            ie_name_ = i.name;
            i.value(*this);
            ie_name_ = nullptr;
        });
    }
    template <class M, class F>
    void flagged(const char* name, M& flag, F& part) {
        name = named(name);
        r_.add(name, layout::member_kind::flag, flag, 1, "present");
        r_.part(name, [&] { part(*this); });
    }
    template <class C, class T, class F>
    void list(const char* name, C& count, C& capacity, T*& items, F&& item) {
        name = named(name);
        r_.add(name, layout::member_kind::count, count, 0, "count");
        r_.add(name, layout::member_kind::capacity, capacity, 0, "capacity");
        r_.add_pointer(name, "items", layout::member_kind::items, items,
                       [&](T& e) { item(*this, e); });
    }
    // As the printer: an unnamed value takes the name of its IE.
    const char* named(const char* name) {
        if (name == nullptr) name = ie_name_;
        ie_name_ = nullptr;
        return name;
    }

    layout::recorder& r_;
    const char* ie_name_ = nullptr;
};

// -------------------------------------------------------------- plumbing

template <class T>
void init_structure(T& s) {
    services.fill_second(&s, 0, sizeof(T));
    initializer op;
    describe(op, s);
}

template <class T>
void free_structure(T& s) {
    releaser op;
    describe(op, s);
}

template <bool Traced>
template <class F>
void basic_decoder<Traced>::run_part(F& part) {
    initializer in;
    part(in);
    part(*this);
}

// A guarded element shares its caller's budget unchanged (its guard says
// how many bits the caller used of it); others get what is left of it.
template <bool Traced>
template <class T>
void basic_decoder<Traced>::nested(T& s, uint32_t guard) {
    const uint32_t budget = guard != no_guard ? r_ : r_ > bits_read() / 8 ? r_ - bits_read() / 8 : 0;
    basic_decoder sub(run_, pos_, budget, guard);
    describe(sub, s);
    pos_ += sub.result();
}

// Reported through decode_status word 2 when a decode of a radio block
// takes a field past its end and no type inside it failed first.
constexpr uint32_t past_block_code = 254;
constexpr uint32_t radio_block_octets = 23;

// The five operations of a type as the registry binds them.
template <class T>
struct type_codec {
    static void init(void* s) { init_structure(*static_cast<T*>(s)); }
    static uint32_t decode(void* s, const uint8_t* p, uint32_t bit, uint32_t remaining, decode_status* status) {
        decode_run run{p, remaining, status, false};
        run.trace = active_field_trace();
        if (run.trace != nullptr) [[unlikely]]
            return traced_decode(run, s, bit);
        return run_decode<decoder>(run, s, bit);
    }
    // Only ksvdump and tests trace: that decode is kept small and out of
    // the way of the plain one.
    [[gnu::cold, gnu::noinline]] static uint32_t traced_decode(decode_run& run, void* s, uint32_t bit) {
        return run_decode<basic_decoder<true>>(run, s, bit);
    }
    template <class D>
    [[gnu::always_inline]] static uint32_t run_decode(decode_run& run, void* s, uint32_t bit) {
        D op(run, bit % 8, run.limit);
        describe(op, *static_cast<T*>(s));
        if (run.allocation_failed) decode_status_fail(run.status, allocation_failure_code);
        // A block holds the message and its spare padding: a decode that
        // took zeros past its end made up fields the block does not have
        // (a shorter message, as a peer hands it, may end inside its rest
        // octets, which then read as 0).
        if (run.past_end && run.limit >= radio_block_octets) decode_status_fail(run.status, past_block_code);
        return op.result();
    }
    static uint32_t encode(uint8_t* p, const void* s, uint32_t bit) {
        encode_run run{p, unbounded_octets, false};
        encoder op(run, bit % 8);
        describe(op, *const_cast<T*>(static_cast<const T*>(s)));
        return op.result();
    }
    static uint32_t encode_within(uint8_t* p, const void* s, uint32_t bit, uint32_t octets) {
        encode_run run{p, octets, false};
        encoder op(run, bit % 8);
        describe(op, *const_cast<T*>(static_cast<const T*>(s)));
        // The count is the count written, and all of it inside the room.
        return run.overflow || run.unwritable ? 0 : op.result();
    }
    static void release(void* s) { free_structure(*static_cast<T*>(s)); }
    static void print(const void* s, field_sink& sink) {
        printer op(sink);
        describe(op, *const_cast<T*>(static_cast<const T*>(s)));
    }
    static size_t layout(layout::catalogue& c) {
        layout::recorder r(c, "rr_");
        layout_walker op(r);
        const std::string name = r.lay_out_fresh<T>([&](T& s) { describe(op, s); });
        return c.index.at(name);
    }
};

}  // namespace ksv::rr
