// Bit-field access shared by the radio resource and CSN.1 families.
//
// A field is 1 to 32 bits at (octet address, bit offset 0..7), most
// significant bit first; values are right-aligned. Each width class touches
// exactly the ceil((offset + n) / 8) octets of its field and no more, so a
// field that ends in the last octet of a buffer never reads beyond it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ksv {

constexpr uint32_t bit_mask(uint32_t n) {
    return n >= 32 ? 0xFFFFFFFFu : ((1u << n) - 1u);
}

namespace detail {
// Octets a field of n bits at `offset` touches.
constexpr uint32_t field_octets(uint32_t offset, uint32_t n) { return (offset + n + 7) / 8; }

// The field's bits are gathered octet by octet: the first octet without its
// `offset` leading bits, the whole middle octets, and the last octet shifted
// right by its trailing bits, so that at most n <= 32 bits are ever held.
inline uint32_t get_field(const uint8_t* p, uint32_t offset, uint32_t n) {
    if (n == 0) {
        (void)p[0];
        return 0;
    }
    const uint32_t k = field_octets(offset, n);
    if (k == 1) return (uint32_t(p[0]) >> (8 - offset - n)) & bit_mask(n);
    uint32_t v = p[0] & bit_mask(8 - offset);
    for (uint32_t i = 1; i + 1 < k; ++i) v = (v << 8) | p[i];
    const uint32_t trailing = 8 * k - offset - n;  // bits of p[k-1] after the field
    return ((v << (8 - trailing)) | (uint32_t(p[k - 1]) >> trailing)) & bit_mask(n);
}

inline void put_field(uint8_t* p, uint32_t offset, uint32_t n, uint32_t value) {
    if (n == 0) return;
    value &= bit_mask(n);
    const uint32_t k = field_octets(offset, n);
    if (k == 1) {
        const uint32_t shift = 8 - offset - n;
        const uint32_t m = bit_mask(n) << shift;
        p[0] = uint8_t((p[0] & ~m) | (value << shift));
        return;
    }
    const uint32_t first_bits = 8 - offset;  // field bits in p[0]
    p[0] = uint8_t((p[0] & ~bit_mask(first_bits)) | (value >> (n - first_bits)));
    for (uint32_t i = 1; i + 1 < k; ++i) p[i] = uint8_t(value >> (offset + n - 8 * (i + 1)));
    const uint32_t trailing = 8 * k - offset - n;  // bits of p[k-1] after the field
    p[k - 1] = uint8_t((p[k - 1] & bit_mask(trailing)) | ((value & 0xFF) << trailing));
}
}  // namespace detail

inline uint32_t bits_get_8(const uint8_t* p, uint32_t offset, uint32_t n) { return detail::get_field(p, offset, n); }
inline uint32_t bits_get_16(const uint8_t* p, uint32_t offset, uint32_t n) { return detail::get_field(p, offset, n); }
inline uint32_t bits_get_24(const uint8_t* p, uint32_t offset, uint32_t n) { return detail::get_field(p, offset, n); }
inline uint32_t bits_get_32(const uint8_t* p, uint32_t offset, uint32_t n) { return detail::get_field(p, offset, n); }

inline uint32_t bits_get(const uint8_t* p, uint32_t offset, uint32_t n) {
    if (n >= 25) return bits_get_32(p, offset, n);
    if (n >= 17) return bits_get_24(p, offset, n);
    if (n >= 9) return bits_get_16(p, offset, n);
    return bits_get_8(p, offset, n);
}

inline void bits_put_8(uint8_t* p, uint32_t offset, uint32_t n, uint32_t v) { detail::put_field(p, offset, n, v); }
inline void bits_put_16(uint8_t* p, uint32_t offset, uint32_t n, uint32_t v) { detail::put_field(p, offset, n, v); }
inline void bits_put_24(uint8_t* p, uint32_t offset, uint32_t n, uint32_t v) { detail::put_field(p, offset, n, v); }
inline void bits_put_32(uint8_t* p, uint32_t offset, uint32_t n, uint32_t v) { detail::put_field(p, offset, n, v); }

inline void bits_put(uint8_t* p, uint32_t offset, uint32_t n, uint32_t v) {
    if (n <= 8) bits_put_8(p, offset, n, v);
    else if (n <= 16) bits_put_16(p, offset, n, v);
    else if (n >= 25) bits_put_32(p, offset, n, v);
    else bits_put_24(p, offset, n, v);
}

namespace detail {
// The bounded forms stay inside their octets whatever they are given: an
// offset of 8 or more moves on to its octet, a width above 32 counts as 32.
// False when the field starts at or beyond the end.
template <class octet_pointer>
bool normalise_within(octet_pointer& p, uint32_t& offset, uint32_t& n, size_t& available) {
    if (n > 32) n = 32;
    const size_t skip = offset / 8;
    if (skip >= available) return false;
    p += skip;
    available -= skip;
    offset %= 8;
    return true;
}
}  // namespace detail

// Bounded read: octets at or beyond `available` (counted from p) read as 0
// and are never touched. `available` may be 0.
inline uint32_t bits_get_within(const uint8_t* p, uint32_t offset, uint32_t n, size_t available) {
    if (!detail::normalise_within(p, offset, n, available)) return 0;
    const uint32_t k = detail::field_octets(offset, n == 0 ? 1 : n);
    if (k <= available) return bits_get(p, offset, n);
    uint8_t tmp[5] = {0, 0, 0, 0, 0};
    for (size_t i = 0; i < available && i < 5; ++i) tmp[i] = p[i];
    return bits_get(tmp, offset, n);
}

// Bounded write: octets at or beyond `available` are never touched; the part
// of the field that falls there is dropped.
inline void bits_put_within(uint8_t* p, uint32_t offset, uint32_t n, uint32_t v, size_t available) {
    if (!detail::normalise_within(p, offset, n, available)) return;
    const uint32_t k = detail::field_octets(offset, n == 0 ? 1 : n);
    if (k <= available) {
        bits_put(p, offset, n, v);
        return;
    }
    uint8_t tmp[5] = {0, 0, 0, 0, 0};
    for (size_t i = 0; i < available && i < 5; ++i) tmp[i] = p[i];
    bits_put(tmp, offset, n, v);
    for (size_t i = 0; i < available && i < 5; ++i) p[i] = tmp[i];
}

// Spare padding is the octet 0x2B; L is the padding bit of its own offset,
// H its complement.
constexpr uint32_t padding_bit(uint32_t offset) { return (0x2Bu >> (7 - (offset & 7))) & 1u; }

struct bit_cursor {
    const uint8_t* current;
    const uint8_t* start;
    uint8_t bit;
};

inline void bit_cursor_init(bit_cursor* c, const uint8_t* buffer, uint32_t bit_offset) {
    c->current = buffer + bit_offset / 8;
    c->start = c->current;
    c->bit = uint8_t(bit_offset % 8);
}

inline uint32_t bit_cursor_read(bit_cursor* c, uint32_t n) {
    const uint32_t v = bits_get(c->current, c->bit, n);
    const uint32_t end = uint32_t(c->bit) + n;
    c->current += end / 8;
    c->bit = uint8_t(end % 8);
    return v;
}

inline uint32_t bit_cursor_position(const bit_cursor* c) {
    return uint32_t(c->bit) + 8u * uint32_t(c->current - c->start);
}

// A cursor over a buffer of known size; reads beyond the end yield 0 bits
// and `overrun` records that they happened.
struct bounded_cursor {
    const uint8_t* data;
    size_t octets;
    uint32_t pos;  // bit position from data[0]
    bool overrun;
};

inline bounded_cursor bounded_cursor_make(const uint8_t* data, size_t octets, uint32_t bit_offset = 0) {
    return bounded_cursor{data, octets, bit_offset, false};
}

inline uint32_t bounded_cursor_read(bounded_cursor* c, uint32_t n) {
    const size_t octet = c->pos / 8;
    uint32_t v = 0;
    if (octet >= c->octets) {
        c->overrun = c->overrun || n > 0;
    } else {
        const size_t avail = c->octets - octet;
        if (detail::field_octets(c->pos % 8, n) > avail) c->overrun = true;
        v = bits_get_within(c->data + octet, c->pos % 8, n, avail);
    }
    c->pos += n;
    return v;
}

}  // namespace ksv
