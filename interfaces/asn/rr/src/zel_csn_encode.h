// The encoder operation set: each description of a CSN.1 structure,
// instantiated with csn_encoder, writes the structure back into bits. No
// bit is written beyond the window; a member that does not fit fails the run.
#pragma once

#include <cstring>

#include "codec/bits/bits.h"
#include "interfaces/asn/rr/src/csn_types.h"

namespace ksv::csn {

class csn_encoder : public csn_cursor {
public:
    uint8_t* base;

    static constexpr bool decoding = false;
    static constexpr bool encoding = true;

    // --- primitives -------------------------------------------------------
    [[noreturn, gnu::noinline, gnu::cold]] void overrun_here() { fail(csn_encode_file, __LINE__); }
    [[gnu::always_inline]] void need(uint32_t n) {
        if (n > left()) [[unlikely]] overrun_here();
    }
    // Four octets inside the window take any field of up to 25 bits at any
    // offset: one merge of the word; the octet-wise writer near the end.
    [[gnu::always_inline]] void write(uint32_t n, uint32_t v) {
        need(n);
        uint8_t* const p = base + pos / 8;
        const uint32_t offset = pos % 8;
        if (n - 1 < 25 && pos / 8 + 4 <= end / 8) {
            const uint32_t shift = 32 - offset - n;
            const uint32_t mask = bit_mask(n) << shift;
            uint32_t word = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
            word = (word & ~mask) | ((v << shift) & mask);
            p[0] = uint8_t(word >> 24);
            p[1] = uint8_t(word >> 16);
            p[2] = uint8_t(word >> 8);
            p[3] = uint8_t(word);
        } else {
            bits_put(p, offset, n, v);
        }
        pos += n;
    }
    void* alloc(uint32_t size) {
        void* block = nullptr;
        csn_alloc(context, &block, size);
        return block;
    }
    void put_bits(const uint8_t* data, uint32_t n) {
        need(n);
        if (n == 0) return;
        if (data == nullptr) fail(csn_encode_file, __LINE__);
        csn_bytes_to_bits(base + pos / 8, pos % 8, data, n);
        pos += n;
    }
    uint32_t rest() const { return left(); }
    uint32_t look(uint32_t) const { return 0; }

    // --- constructs -------------------------------------------------------
    template <class U>
    [[gnu::always_inline]] void field(const char*, const U& member, uint32_t n) {
        enter();
        write(n, uint32_t(member));
        leave();
    }
    // The field is written, then read back from the output and recorded.
    template <class U>
    void named_field(const char* key, const char*, const U& member, uint32_t n) {
        enter();
        const uint32_t start = pos;
        write(n, uint32_t(member));
        auto* block = static_cast<uint8_t*>(alloc((n + 7) / 8));
        csn_bits_to_bytes(base + start / 8, start % 8, block, n);
        csn_set_named_value(key, block, n, context);
        leave();
    }
    void fixed(uint32_t value, uint32_t n) {
        enter();
        write(n, value);
        leave();
    }
    void spare(uint32_t n) {
        enter();
        need(n);
        csn_put_zeros(base + pos / 8, pos % 8, n);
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
    void optional(const char*, const uint32_t& present, F&& body) {
        enter();
        if (present > 1) fail(csn_encode_file, __LINE__);
        write(1, present);
        if (present != 0) bits::run_part(*this, body);
        leave();
    }
    template <uint32_t N, class F>
    void choice(const char*, const uint32_t& word, const csn_code (&codes)[N], F&& alternative) {
        enter();
        if (word >= N) fail(csn_encode_file, __LINE__);
        write(codes[word].length, codes[word].value);
        bits::run_alternative(*this, alternative, word);
        leave();
    }
    // The field as stored; an alternative that stands for one value fails
    // when the field holds another.
    template <uint32_t N, class U, class F>
    void value_choice(const char* name, const uint32_t& word, const csn_value_range (&ranges)[N], const U& member,
                      uint32_t n, F&& alternative) {
        enter();
        check_value(word, ranges, N, member);
        field(name, member, n);
        bits::run_alternative(*this, alternative, word);
        leave();
    }
    template <uint32_t N, class U, class F>
    void named_value_choice(const char* key, const char* name, const uint32_t& word,
                            const csn_value_range (&ranges)[N], const U& member, uint32_t n, F&& alternative) {
        enter();
        check_value(word, ranges, N, member);
        named_field(key, name, member, n);
        bits::run_alternative(*this, alternative, word);
        leave();
    }
    template <class F>
    void lh_choice(const char*, const uint32_t& word, F&& body) {
        enter();
        if (word > 2) fail(csn_encode_file, __LINE__);
        if (word != 0) {
            const uint32_t l = padding_bit(pos % 8);
            write(1, word == 1 ? l : l ^ 1u);
            if (word == 2) bits::run_part(*this, body);
        }
        leave();
    }
    template <class F>
    void additions(const char*, const uint32_t& word, const uint16_t& earlier_count, const uint8_t* earlier,
                   F&& body) {
        enter();
        if (word == 1) {
            write(1, 0);
            put_bits(earlier, earlier_count);
        } else if (word == 2) {
            write(1, 1);
            bits::run_part(*this, body);
        } else if (word != 0) {
            fail(csn_encode_file, __LINE__);
        }
        leave();
    }
    // Counts come from the caller's structure: each is bounded before the
    // first element is read, by the window (every element takes a bit at
    // least) and, for a counted list, by its count field. Only the arrays
    // the items point to are trusted to hold that many.
    template <class T, class F>
    void list(const char*, const uint16_t& count, T* items, F&& element, uint32_t continue_bit = 1) {
        enter();
        if (count > 0 && items == nullptr) fail(csn_encode_file, __LINE__);
        need(uint32_t(count) + 1);
        for (uint32_t i = 0; i < count; ++i) {
            write(1, continue_bit);
            element(items[i]);
        }
        write(1, continue_bit ^ 1u);
        leave();
    }
    // The elements as stored; the count field was written from its member.
    // A list longer than that field announces could not be decoded back.
    template <class T, class C, class F>
    void counted_list(const char*, const uint16_t& count, T* items, C&& how_many, F&& element) {
        enter();
        if ((count > 0 && items == nullptr) || count > how_many()) fail(csn_encode_file, __LINE__);
        for (uint32_t i = 0; i < count; ++i) element(items[i]);
        leave();
    }
    // Exactly the entries the pointers name: a pointer to an entry the list
    // lacks, or an entry no pointer reaches, cannot be written.
    template <class T, class C, class F>
    void referenced_list(const char*, const uint16_t& count, T* items, C&& needed, F&& element) {
        enter();
        if (count != needed() || (count > 0 && items == nullptr)) fail(csn_encode_file, __LINE__);
        for (uint32_t i = 0; i < count; ++i) element(items[i]);
        leave();
    }
    template <class T, class F, class S = csn_never>
    void repeat_to_end(const char*, const uint32_t&, const uint16_t& count, T* items, F&& element, S&& = S{}) {
        enter();
        if (left() > 0) {
            if ((count > 0 && items == nullptr) || count > left()) fail(csn_encode_file, __LINE__);
            for (uint32_t i = 0; i < count; ++i) element(items[i]);
        }
        leave();
    }
    template <class T, class F>
    void rest_list(const char*, const uint16_t& count, T* items, F&& element) {
        enter();
        if ((count > 0 && items == nullptr) || count > left()) fail(csn_encode_file, __LINE__);
        for (uint32_t i = 0; i < count; ++i) element(items[i]);
        leave();
    }
    // Written when the tag member holds the tag; 0 leaves it out.
    template <class U, class F>
    void tagged_element(const char*, const U& tag, uint32_t value, uint32_t n, F&& body) {
        enter();
        if (uint32_t(tag) == value) {
            write(n, value);
            bits::run_part(*this, body);
        } else if (tag != 0) {
            fail(csn_encode_file, __LINE__);
        }
        leave();
    }
    template <class F>
    void if_room(F&& part) {
        enter();
        if (left() > 0) bits::run_part(*this, part);
        leave();
    }
    template <class F>
    void truncation(const uint32_t&, F&& part) {
        enter();
        if (rest() > 0) bits::run_part(*this, part);
        leave();
    }
    // The string's own count decides how many bits are written.
    template <class C>
    void bits(const char*, const uint16_t& count, const uint8_t* data, C&&) {
        enter();
        put_bits(data, count);
        leave();
    }
    template <class C>
    void octets(const char*, const uint16_t& count, const uint8_t* data, C&&) {
        enter();
        put_bits(data, 8u * count);
        leave();
    }
    void rest_bits(const char*, const uint16_t& count, const uint8_t* data) {
        enter();
        put_bits(data, count);
        leave();
    }
    void rest_octets(const char*, const uint16_t& count, const uint8_t* data) {
        enter();
        put_bits(data, 8u * count);
        leave();
    }
    template <uint32_t K>
    void inline_bits(const char*, const uint8_t (&items)[K], uint32_t n) {
        enter();
        for (uint8_t item : items) write(n, uint32_t(item) >> (8 - n));
        leave();
    }
    template <class T, uint32_t K, class F>
    void inline_array(const char*, T (&items)[K], F&& element) {
        enter();
        for (T& item : items) element(item);
        leave();
    }
    template <class T, class F>
    void chain(const char*, const uint32_t& present, T* const& next, F&& link) {
        enter();
        if (present > 1 || (present == 1 && next == nullptr)) fail(csn_encode_file, __LINE__);
        write(1, present);
        if (present != 0) link(*next);
        leave();
    }
    template <class T, class F>
    void referenced(const char*, T* const& part, F&& body) {
        enter();
        if (part == nullptr) fail(csn_encode_file, __LINE__);
        body(*part);
        leave();
    }
    void padding() {
        enter();
        const uint32_t n = rest();
        if (n > 0) csn_put_padding(base + pos / 8, pos % 8, n, context);
        pos += n;
        leave();
    }
    // < spare bit > ** up to the end of a window: zeros, not padding.
    void spare_rest() {
        enter();
        const uint32_t n = rest();
        if (n > 0) csn_put_zeros(base + pos / 8, pos % 8, n);
        pos += n;
        leave();
    }
    template <class U>
    void extension_skip(const char* name, const U& length, uint32_t n) {
        enter();
        named_field("extension_length", name, length, n);
        const uint32_t zeros = named("extension_length") + 1;
        need(zeros);
        csn_put_zeros(base + pos / 8, pos % 8, zeros);
        pos += zeros;
        leave();
    }
    template <class U, class F>
    void sub_window(const char* key, const char* name, const U& length, uint32_t n, csn_window_unit unit,
                    F&& contents) {
        enter();
        named_field(key, name, length, n);
        const uint32_t l = named(key);
        if (unit == csn_window_unit::octets && l > left() / 8) fail(csn_encode_file, __LINE__);
        const uint32_t w = unit == csn_window_unit::bits ? l : unit == csn_window_unit::bits_plus_one ? l + 1 : 8 * l;
        need(w);
        const uint32_t size = (w + 7) / 8;
        void* block = alloc(size);
        const uint32_t first = 8 * size - w;
        if (w > 0) csn_copy_bits(static_cast<uint8_t*>(block), first, base + pos / 8, pos % 8, w);

        uint8_t* const outer_base = base;
        const uint32_t outer_pos = pos;
        const uint32_t outer_end = end;
        const uint8_t* const outer_start = context->startOctet;
        const uint8_t* const outer_stop = context->endOctet;
        base = static_cast<uint8_t*>(block);
        pos = first;
        end = 8 * size;
        context->startOctet = base;
        context->endOctet = base + size;
        bits::run_part(*this, contents);
        const uint32_t written = pos - first;
        base = outer_base;
        end = outer_end;
        context->startOctet = outer_start;
        context->endOctet = outer_stop;
        if (written > 0) csn_copy_bits(base + outer_pos / 8, outer_pos % 8, static_cast<uint8_t*>(block), first, written);
        pos = outer_pos + written;
        csn_discard(context, block);
        leave();
    }

private:
    template <class U>
    void check_value(uint32_t word, const csn_value_range* ranges, uint32_t n, const U& member) {
        if (word >= n) fail(csn_encode_file, __LINE__);
        const csn_value_range& r = ranges[word];
        if (r.low == r.high && uint32_t(member) != r.low) fail(csn_encode_file, __LINE__);
    }
};

using csn_encode_body = void (*)(csn_encoder& op, void* structure);

uint32_t csn_run_encoder(csn_encode_body body, uint8_t* output, const void* structure, uint32_t bit,
                         uint32_t remaining, csn_context* context);

// The encoder reads the structure only; the description is shared with the
// decoder, hence the cast.
template <class T>
uint32_t csn_top_encode(uint8_t* output, const void* structure, uint32_t bit, uint32_t remaining,
                        csn_context* context) {
    return csn_run_encoder([](csn_encoder& op, void* s) { describe(op, *static_cast<T*>(s)); }, output, structure,
                           bit, remaining, context);
}

}  // namespace ksv::csn
