// The decoder operation set: each description of a CSN.1 structure,
// instantiated with csn_decoder, reads its wire syntax into the structure.
// Every read is bounded by the window; a field beyond it fails the run.
#pragma once

#include <csetjmp>
#include <cstring>

#include "codec/bits/bits.h"
#include "codec/bits/field_trace.h"
#include "interfaces/asn/rr/src/csn_types.h"

namespace ksv::csn {

// Traced: the decoder of a decode with a field trace, which tells the
// trace about every field it stores; a plain decode is the other
// instantiation and does nothing for it.
template <bool Traced>
class basic_csn_decoder : public csn_cursor {
public:
    const uint8_t* base;
    // Where an overrun inside a repetition to the end of the message goes
    // (the element is dropped there); null: an overrun fails the run.
    std::jmp_buf* overrun = nullptr;
    // Told where each field read from the message is stored (null: nobody).
    // Bit `pos` of the window is bit pos + trace_shift of trace_base: a
    // sub-window is a copy of the message's bits.
    field_trace* trace = nullptr;
    const uint8_t* trace_base = nullptr;
    uint32_t trace_shift = 0;

    static constexpr bool decoding = true;
    static constexpr bool encoding = false;

    // --- primitives -------------------------------------------------------
    // The window ends before the next n bits: a repetition to the end of
    // the message drops its element there, anything else fails the run. Out
    // of line, so that every read stays small enough to inline.
    [[noreturn, gnu::noinline, gnu::cold]] void overrun_here() {
        if (overrun != nullptr) std::longjmp(*overrun, 1);
        fail(csn_decode_file, __LINE__);
    }
    [[gnu::always_inline]] void need(uint32_t n) {
        if (n > left()) [[unlikely]] overrun_here();
    }
    // Four octets inside the window hold any field of up to 25 bits at any
    // offset: one load and two shifts; the octet-wise reader near the end.
    [[gnu::always_inline]] uint32_t peek(uint32_t n) const {
        const uint8_t* const p = base + pos / 8;
        const uint32_t offset = pos % 8;
        if (n - 1 < 25 && pos / 8 + 4 <= end / 8) {
            const uint32_t word = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
            return (word << offset) >> (32 - n);
        }
        return bits_get(p, offset, n);
    }
    // The next n bits (up to 32) for a look ahead; bits beyond the window read 0.
    uint32_t look(uint32_t n) const {
        const uint32_t k = n < left() ? n : left();
        return k == 0 ? 0 : peek(k) << (n - k);
    }
    [[gnu::always_inline]] uint32_t read(uint32_t n) {
        need(n);
        const uint32_t v = peek(n);
        pos += n;
        return v;
    }
    void* alloc(uint32_t size) {
        void* block = nullptr;
        csn_alloc(context, &block, size);
        return block;
    }
    // Tells the trace that the next n bits go to `member`.
    template <class U>
    [[gnu::always_inline]] void traced(const U& member, uint32_t n) const {
        if constexpr (Traced) trace->field(&member, trace_base, pos + trace_shift, n);
        else (void)member, (void)n;
    }
    // csn_realloc of list items, telling the trace where they went.
    void reallocate(void*& block, uint32_t old_size, uint32_t size) {
        void* const before = block;
        csn_realloc(context, &block, size);
        if constexpr (Traced) {
            if (before != block) trace->moved(before, old_size, block);
        } else {
            (void)before, (void)old_size;
        }
    }
    void take_bits(uint16_t& count, uint8_t*& data, uint32_t n) {
        need(n);
        if (n > 0xFFFF) fail(csn_decode_file, __LINE__);
        count = uint16_t(n);
        data = static_cast<uint8_t*>(alloc((n + 7) / 8));
        if (n > 0) traced(*data, n);
        if (n > 0) csn_bits_to_bytes(base + pos / 8, pos % 8, data, n);
        pos += n;
    }
    // The bits left in the window. The cursor never passes the end (every
    // read is checked first), so this cannot overrun.
    uint32_t rest() const { return left(); }
    // Octet counts from the wire, checked before they are turned into bits.
    void need_octets(uint32_t n) {
        if (n > left() / 8) need(left() + 1);
    }

    // --- constructs -------------------------------------------------------
    template <class U>
    [[gnu::always_inline]] void field(const char*, U& member, uint32_t n) {
        enter();
        traced(member, n);
        member = U(read(n));
        leave();
    }
    // A field that later parts refer to by `key`.
    template <class U>
    void named_field(const char* key, const char*, U& member, uint32_t n) {
        enter();
        const uint32_t start = pos;
        traced(member, n);
        member = U(read(n));
        auto* block = static_cast<uint8_t*>(alloc((n + 7) / 8));
        csn_bits_to_bytes(base + start / 8, start % 8, block, n);
        csn_set_named_value(key, block, n, context);
        leave();
    }
    void fixed(uint32_t value, uint32_t n) {
        enter();
        if (read(n) != value) fail(csn_decode_file, __LINE__);
        leave();
    }
    void spare(uint32_t n) {
        enter();
        need(n);
        pos += n;
        leave();
    }
    // The same, as the verbs shared with the radio resource family name them.
    void constant(const char*, uint32_t value, uint32_t width) { fixed(value, width); }
    void spare(const char*, uint32_t width) { spare(width); }
    // A read past the window fails where it happens: no check at the end of
    // an element.
    void length_check(uint32_t) {}
    template <class S>
    void structure(const char*, S& s) {
        enter();
        describe(*this, s);
        leave();
    }
    template <class F>
    void optional(const char*, uint32_t& present, F&& body) {
        enter();
        traced(present, 1);
        present = read(1);
        if (present != 0) bits::run_part(*this, body);
        leave();
    }
    template <uint32_t N, class F>
    void choice(const char*, uint32_t& word, const csn_code (&codes)[N], F&& alternative) {
        enter();
        const uint32_t m = csn_longest_code(codes, N);
        const uint32_t k = m < left() ? m : left();
        const int i = csn_match_code(codes, N, k == 0 ? 0 : peek(k) << (m - k), m, k);
        if (i < 0) fail(csn_decode_file, __LINE__);
        word = uint32_t(i);
        pos += codes[i].length;
        bits::run_alternative(*this, alternative, word);
        leave();
    }
    // Alternatives told apart by the value of a field.
    template <uint32_t N, class U, class F>
    void value_choice(const char* name, uint32_t& word, const csn_value_range (&ranges)[N], U& member, uint32_t n,
                      F&& alternative) {
        enter();
        field(name, member, n);
        const int i = csn_match_range(ranges, N, member);
        if (i < 0) fail(csn_decode_file, __LINE__);
        word = uint32_t(i);
        bits::run_alternative(*this, alternative, word);
        leave();
    }
    template <uint32_t N, class U, class F>
    void named_value_choice(const char* key, const char* name, uint32_t& word, const csn_value_range (&ranges)[N],
                            U& member, uint32_t n, F&& alternative) {
        enter();
        named_field(key, name, member, n);
        const int i = csn_match_range(ranges, N, member);
        if (i < 0) fail(csn_decode_file, __LINE__);
        word = uint32_t(i);
        bits::run_alternative(*this, alternative, word);
        leave();
    }
    // { null | L | H < X > }
    template <class F>
    void lh_choice(const char*, uint32_t& word, F&& body) {
        enter();
        if (left() == 0) {
            word = 0;
        } else {
            const uint32_t offset = pos % 8;
            const uint32_t bit = read(1);
            if (csn_lh_match(offset, bit, "L")) {
                word = 1;
            } else if (csn_lh_match(offset, bit, "H")) {
                word = 2;
                bits::run_part(*this, body);
            } else {
                fail(csn_decode_file, __LINE__);
            }
        }
        leave();
    }
    // { null | 0 bit ** = < no string > | 1 < additions > }
    template <class F>
    void additions(const char*, uint32_t& word, uint16_t& earlier_count, uint8_t*& earlier, F&& body) {
        enter();
        if (left() == 0) {
            word = 0;
        } else if (read(1) == 1) {
            word = 2;
            bits::run_part(*this, body);
        } else {
            word = 1;
            take_bits(earlier_count, earlier, rest());
        }
        leave();
    }
    // { 1 < X > } ** 0, or { 0 < X > } ** 1 with continue_bit 0.
    template <class T, class F>
    void list(const char*, uint16_t& count, T*& items, F&& element, uint32_t continue_bit = 1) {
        enter();
        uint32_t room = 2;
        count = 0;
        void* block = alloc(room * sizeof(T));
        items = static_cast<T*>(block);
        while (read(1) == continue_bit) {
            // The part a resize adds is not cleared; absent members stay 0.
            std::memset(static_cast<void*>(&items[count]), 0, sizeof(T));
            element(items[count]);
            if (++count == room) {
                if (room + 2 > 0xFFFF) fail(csn_decode_file, __LINE__);
                reallocate(block, room * uint32_t(sizeof(T)), (room + 2) * uint32_t(sizeof(T)));
                items = static_cast<T*>(block);
                room += 2;
            }
        }
        leave();
    }
    // < X > * count, the count from the description's `count` (a named
    // value read back, or a constant).
    template <class T, class C, class F>
    void counted_list(const char*, uint16_t& count, T*& items, C&& how_many, F&& element) {
        enter();
        const uint32_t n = how_many();
        if (n > 0xFFFF) fail(csn_decode_file, __LINE__);
        count = uint16_t(n);
        items = static_cast<T*>(alloc(n * uint32_t(sizeof(T))));
        for (uint32_t i = 0; i < n; ++i) element(items[i]);
        leave();
    }
    // < X > * n where n is how many entries the pointers decoded before
    // name (`needed`); entries the window does not hold fail the run.
    template <class T, class C, class F>
    void referenced_list(const char* name, uint16_t& count, T*& items, C&& needed, F&& element) {
        counted_list(name, count, items, needed, element);
    }
    // Records repeated to the end of the message; one that would run past
    // the end is dropped. `stop` (looking ahead with look()) ends the
    // records before the window does, at a terminator the syntax excludes
    // from the records.
    template <class T, class F, class S = csn_never>
    void repeat_to_end(const char*, uint32_t& flag, uint16_t& count, T*& list_items, F&& element, S&& stop = S{}) {
        enter();
        flag = left() == 0 ? 0 : 1;
        if (flag != 0) {
            std::jmp_buf drop;
            std::jmp_buf* const outer = overrun;
            volatile uint32_t room = 2;
            void* volatile items = alloc(room * sizeof(T));
            count = 0;
            list_items = static_cast<T*>(items);
            volatile uint32_t start = pos;
            // A drop may come from inside a sub-window of the element.
            const uint8_t* const outer_base = base;
            const uint32_t outer_end = end;
            const uint8_t* const outer_start = context->startOctet;
            const uint8_t* const outer_stop = context->endOctet;
            const uint32_t outer_depth = depth;
            const uint32_t outer_shift = trace_shift;
            if (setjmp(drop) == 0) {
                overrun = &drop;
                while (left() > 0 && !stop()) {
                    start = pos;
                    std::memset(static_cast<void*>(&list_items[count]), 0, sizeof(T));
                    element(list_items[count]);
                    if (++count == room) {
                        void* block = items;
                        reallocate(block, room * uint32_t(sizeof(T)), (room + 2) * uint32_t(sizeof(T)));
                        items = block;
                        list_items = static_cast<T*>(block);
                        room = room + 2;
                    }
                }
            } else {
                // The element did not fit: dropped.
                base = outer_base;
                end = outer_end;
                context->startOctet = outer_start;
                context->endOctet = outer_stop;
                depth = outer_depth;
                trace_shift = outer_shift;
                pos = start;
            }
            overrun = outer;
        }
        leave();
    }
    // { < X > } ** with nothing but the window end to stop it (a record
    // may take the rest of the window itself): records while bits are left;
    // one that runs past the end fails the run.
    template <class T, class F>
    void rest_list(const char*, uint16_t& count, T*& items, F&& element) {
        enter();
        uint32_t room = 2;
        count = 0;
        void* block = alloc(room * sizeof(T));
        items = static_cast<T*>(block);
        while (left() > 0) {
            std::memset(static_cast<void*>(&items[count]), 0, sizeof(T));
            element(items[count]);
            if (++count == room) {
                if (room + 2 > 0xFFFF) fail(csn_decode_file, __LINE__);
                reallocate(block, room * uint32_t(sizeof(T)), (room + 2) * uint32_t(sizeof(T)));
                items = static_cast<T*>(block);
                room += 2;
            }
        }
        leave();
    }
    // An optional element at the end of a layer-3 message, known by its
    // tag (IEI) of n bits: taken when the next bits are that tag. The tag
    // member is stored as received and tells presence (0: absent); other
    // octets after the message are left unread.
    template <class U, class F>
    void tagged_element(const char*, U& tag, uint32_t value, uint32_t n, F&& body) {
        enter();
        if (left() >= n && peek(n) == value) {
            traced(tag, n);
            tag = U(read(n));
            bits::run_part(*this, body);
        }
        leave();
    }
    // A part that is there when bits are left, without a flag word.
    template <class F>
    void if_room(F&& part) {
        enter();
        if (left() > 0) bits::run_part(*this, part);
        leave();
    }
    // A part before which the message may end.
    template <class F>
    void truncation(uint32_t& flag, F&& part) {
        enter();
        flag = rest() == 0 ? 0 : 1;
        if (flag != 0) bits::run_part(*this, part);
        leave();
    }
    // A bit string whose length the description computes (a constant over
    // 32 bits, a named value with its offset, a cell-info table).
    template <class C>
    void bits(const char*, uint16_t& count, uint8_t*& data, C&& how_many) {
        enter();
        take_bits(count, data, how_many());
        leave();
    }
    template <class C>
    void octets(const char*, uint16_t& count, uint8_t*& data, C&& how_many) {
        enter();
        const uint32_t n = how_many();
        need_octets(n);
        count = uint16_t(n);
        data = static_cast<uint8_t*>(alloc(n));
        if (n > 0) traced(*data, 8 * n);
        if (n > 0) csn_bits_to_bytes(base + pos / 8, pos % 8, data, 8 * n);
        pos += 8 * n;
        leave();
    }
    // bit ** / bit (*): the rest of the window.
    void rest_bits(const char*, uint16_t& count, uint8_t*& data) {
        enter();
        take_bits(count, data, rest());
        leave();
    }
    // octet **: the whole octets left; a final partial octet is kept too.
    void rest_octets(const char*, uint16_t& count, uint8_t*& data) {
        enter();
        const uint32_t n = rest();
        count = uint16_t(n / 8);
        data = static_cast<uint8_t*>(alloc((n + 7) / 8));
        if (n >= 8) traced(*data, 8 * (n / 8));
        if (n > 0) csn_bits_to_bytes(base + pos / 8, pos % 8, data, n);
        pos += n;
        leave();
    }
    // < X : bit (n) > * K, each element left-aligned in its octet.
    template <uint32_t K>
    void inline_bits(const char*, uint8_t (&items)[K], uint32_t n) {
        enter();
        for (uint8_t& item : items) {
            traced(item, n);
            item = uint8_t(read(n) << (8 - n));
        }
        leave();
    }
    template <class T, uint32_t K, class F>
    void inline_array(const char*, T (&items)[K], F&& element) {
        enter();
        for (T& item : items) element(item);
        leave();
    }
    // { 0 | 1 < S > } where S contains itself: a chain of separate blocks.
    template <class T, class F>
    void chain(const char*, uint32_t& present, T*& next, F&& link) {
        enter();
        traced(present, 1);
        present = read(1);
        if (present != 0) {
            next = static_cast<T*>(alloc(sizeof(T)));
            link(*next);
        }
        leave();
    }
    // A part held by address: a block of its own, recorded in the list.
    template <class T, class F>
    void referenced(const char*, T*& part, F&& body) {
        enter();
        part = static_cast<T*>(alloc(sizeof(T)));
        body(*part);
        leave();
    }
    // Padding at the end: the rest of the window, not inspected.
    void padding() {
        enter();
        pos += rest();
        leave();
    }
    // < spare bit > ** up to the end of a window: skipped, not inspected.
    void spare_rest() {
        enter();
        pos += rest();
        leave();
    }
    // "extension_length" bits without contents known here: skipped.
    template <class U>
    void extension_skip(const char* name, U& length, uint32_t n) {
        enter();
        named_field("extension_length", name, length, n);
        const uint32_t skip = named("extension_length") + 1;
        need(skip);
        pos += skip;
        leave();
    }
    // A length field, then contents bounded by it, decoded in a window of
    // their own.
    template <class U, class F>
    void sub_window(const char* key, const char* name, U& length, uint32_t n, csn_window_unit unit, F&& contents) {
        enter();
        named_field(key, name, length, n);
        const uint32_t l = named(key);
        if (unit == csn_window_unit::octets) need_octets(l);
        const uint32_t w = unit == csn_window_unit::bits ? l : unit == csn_window_unit::bits_plus_one ? l + 1 : 8 * l;
        need(w);
        const uint32_t size = (w + 7) / 8;
        void* block = alloc(size);
        const uint32_t first = 8 * size - w;
        if (w > 0) csn_copy_bits(static_cast<uint8_t*>(block), first, base + pos / 8, pos % 8, w);

        const uint8_t* const outer_base = base;
        const uint32_t outer_pos = pos;
        const uint32_t outer_end = end;
        const uint8_t* const outer_start = context->startOctet;
        const uint8_t* const outer_stop = context->endOctet;
        const uint32_t outer_shift = trace_shift;
        trace_shift = outer_shift + outer_pos - first;  // modulo 2^32, as pos + trace_shift is taken
        base = static_cast<const uint8_t*>(block);
        pos = first;
        end = 8 * size;
        context->startOctet = base;
        context->endOctet = base + size;
        bits::run_part(*this, contents);
        const uint32_t consumed = pos - first;
        base = outer_base;
        pos = outer_pos + consumed;
        end = outer_end;
        trace_shift = outer_shift;
        context->startOctet = outer_start;
        context->endOctet = outer_stop;
        csn_discard(context, block);
        leave();
    }
};

using csn_decoder = basic_csn_decoder<false>;
using csn_traced_decoder = basic_csn_decoder<true>;
using csn_decode_body = void (*)(csn_decoder& op, void* result);
using csn_traced_body = void (*)(csn_traced_decoder& op, void* result);

// A top-level decoder: with a null context it runs a complete run of its
// own over `remaining` octets; with a context it runs inside that run.
uint32_t csn_run_decoder(csn_decode_body body, csn_traced_body traced_body, void* result, const uint8_t* input,
                         uint32_t bit,
                         uint32_t remaining, csn_failure_record* failure, csn_context* context,
                         uint32_t failure_code);

template <class T, uint32_t FailureCode>
uint32_t csn_top_decode(void* result, const uint8_t* input, uint32_t bit, uint32_t remaining,
                        csn_failure_record* failure, csn_context* context) {
    return csn_run_decoder([](csn_decoder& op, void* r) { describe(op, *static_cast<T*>(r)); },
                           [](csn_traced_decoder& op, void* r) { describe(op, *static_cast<T*>(r)); }, result, input, bit,
                           remaining, failure, context, FailureCode);
}

}  // namespace ksv::csn
