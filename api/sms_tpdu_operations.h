// The library's operations over the SMS TPDU descriptions
// (sms_tpdu_description.h): decode, encode and lay out. Every field after
// the first octet is whole octets, so positions move by octets; the first
// octet is read or written as one piece.
#pragma once

#include <cstdint>
#include <cstring>

#include "api/sms_tpdu.h"
#include "api/sms_tpdu_description.h"
#include "codec/bits/bits.h"
#include "codec/bits/field_trace.h"
#include "codec/bits/struct_layout.h"

namespace ksv::api {

// Octets the user data takes on the wire as a result of `capacity` holds them.
inline uint32_t sms_user_data_octets(uint8_t udl, uint8_t dcs, uint8_t capacity) {
    const uint32_t n = sms_ud_octets(dcs, udl);
    return n > capacity ? capacity : n;
}
// Digits an address holds (its first buffer octet, at most 20) and their octets.
inline uint32_t sms_address_digit_octets(const uint8_t* address) {
    const uint32_t digits = address[0] > sms_address_digits_limit ? sms_address_digits_limit : address[0];
    return (digits + 1) / 2;
}

// Reads a PDU of `octets` octets from bit `bit`. The first field that does
// not fit stops the decode: it and every field after it stay as the init
// function left them. A field trace in scope is told where each stored
// field came from, the elements of a user data header included (the header
// length shares its first octet with the user data and is not told apart).
class sms_decoder {
public:
    sms_decoder(const uint8_t* pdu, uint32_t bit, uint32_t octets)
        : pdu_(pdu), start_(bit), bit_(bit), end_(octets * 8u), octets_(octets), trace_(active_field_trace()) {}

    uint32_t bits_read() const { return bit_ - start_; }

    template <class S, class Part>
    void element(const char*, S&, Part&& part) {
        // The first octet is taken whole or not at all.
        if (!fits(1)) return stop();
        part();
    }
    template <class M>
    void field(const char*, const char*, M& member, uint32_t width) {
        if (stopped_ || bit_ > end_ || width > end_ - bit_) return stop();
        member = M(bits_get_8(pdu_ + bit_ / 8, bit_ % 8, width));
        traced(&member, width);
        bit_ += width;
    }
    void time_stamp(const char*, const char*, uint8_t (&octets)[7]) { take(octets, 7); }
    void address(const char*, const char*, uint8_t&, uint8_t&, uint8_t* buffer) {
        // Digits and type of address are taken together or not at all.
        if (!fits(2)) return stop();
        take(buffer, 1);
        take(buffer + 1, 1);
        if (buffer[0] > sms_address_digits_limit) buffer[0] = sms_address_digits_limit;
        take(buffer + 2, sms_address_digit_octets(buffer));
    }
    void validity(const char*, const char*, uint8_t& used, uint8_t&, uint8_t* buffer, uint8_t vpf) {
        const uint32_t n = sms_validity_octets(vpf);
        if (take(buffer, n)) used = uint8_t(n);
    }
    void user_data(const char*, const char*, uint8_t& used, uint8_t& capacity, uint8_t* buffer, uint8_t udl,
                   uint8_t dcs, uint8_t udhi) {
        const uint32_t n = sms_user_data_octets(udl, dcs, capacity);
        if (trace_ != nullptr && udhi != 0 && fits(n)) trace_header(buffer, n);
        if (take(buffer, n)) used = uint8_t(n);
    }
    template <class Part>
    void when(bool condition, Part&& part) {
        if (condition && !stopped_) part();
    }
    // On the wire when the PDU holds more octets than were read.
    template <class Part>
    void tail(bool, Part&& part) {
        if (!stopped_ && octets_ > bits_read() / 8) part();
    }

private:
    bool fits(uint32_t n) const { return !stopped_ && bit_ <= end_ && n <= (end_ - bit_) / 8; }
    void stop() { stopped_ = true; }
    bool take(uint8_t* to, uint32_t n) {
        if (!fits(n)) {
            stop();
            return false;
        }
        if (n != 0) traced(to, 8 * n);
        for (uint32_t i = 0; i < n; ++i, bit_ += 8) to[i] = uint8_t(bits_get_8(pdu_ + bit_ / 8, bit_ % 8, 8));
        return true;
    }
    void traced(const void* member, uint32_t width) const {
        if (trace_ != nullptr) [[unlikely]]
            trace_->field(member, pdu_, bit_, width);
    }
    // The header's elements, read from the PDU where the user data will be
    // stored from (the user data itself is told last).
    void trace_header(const uint8_t* buffer, uint32_t n) const {
        uint8_t ud[255];
        for (uint32_t i = 0; i < n; ++i) ud[i] = uint8_t(bits_get_8(pdu_ + (bit_ + 8 * i) / 8, bit_ % 8, 8));
        sms_udh_element elements[sms_udh_most_elements];
        const int32_t found = sms_udh_elements(ud, n, elements, sms_udh_most_elements);
        for (int32_t k = 0; k < found && size_t(k) < sms_udh_most_elements; ++k) {
            const sms_udh_element& e = elements[k];
            const uint32_t at = bit_ + 8u * (e.offset - 2u);
            trace_->field(buffer + e.offset - 2, pdu_, at, 8);
            trace_->field(buffer + e.offset - 1, pdu_, at + 8, 8);
            if (e.length != 0) trace_->field(buffer + e.offset, pdu_, at + 16, 8u * e.length);
        }
    }

    const uint8_t* pdu_;
    uint32_t start_;
    uint32_t bit_;
    uint32_t end_;
    uint32_t octets_;
    field_trace* trace_;
    bool stopped_ = false;
};

// Writes a result as its TPDU into `capacity` octets: every field the
// description puts on the wire for the values it holds (an address of at
// most 20 digits, the validity period TP-VPF announces, the user data
// TP-UDL and TP-DCS announce, up to the buffer's room). Fails when the
// octets do not fit, and when a buffer holds fewer octets than its fields
// announce (a result decoded from a PDU cut short): nothing is made up.
class sms_encoder {
public:
    sms_encoder(uint8_t* out, uint32_t capacity) : out_(out), end_(capacity * 8u) {}

    bool failed() const { return failed_; }
    uint32_t bits_written() const { return bit_; }

    template <class S, class Part>
    void element(const char*, S&, Part&& part) {
        part();
    }
    template <class M>
    void field(const char*, const char*, const M& member, uint32_t width) {
        if (!room(width)) return;
        bits_put_8(out_ + bit_ / 8, bit_ % 8, width, uint32_t(member));
        bit_ += width;
    }
    void time_stamp(const char*, const char*, const uint8_t (&octets)[7]) { put(octets, 7); }
    void address(const char*, const char*, uint8_t, uint8_t, const uint8_t* buffer) {
        put(buffer, 2);
        put(buffer + 2, sms_address_digit_octets(buffer));
    }
    void validity(const char*, const char*, uint8_t used, uint8_t, const uint8_t* buffer, uint8_t vpf) {
        put_held(buffer, used, sms_validity_octets(vpf));
    }
    void user_data(const char*, const char*, uint8_t used, uint8_t capacity, const uint8_t* buffer, uint8_t udl,
                   uint8_t dcs, uint8_t) {
        put_held(buffer, used, sms_user_data_octets(udl, dcs, capacity));
    }
    template <class Part>
    void when(bool condition, Part&& part) {
        if (condition) part();
    }
    template <class Part>
    void tail(bool present, Part&& part) {
        if (present) part();
    }

private:
    bool room(uint32_t bits) {
        if (failed_ || bits > end_ - bit_) failed_ = true;
        return !failed_;
    }
    void put(const uint8_t* from, uint32_t n) {
        if (!room(8 * n)) return;
        for (uint32_t i = 0; i < n; ++i, bit_ += 8) bits_put_8(out_ + bit_ / 8, bit_ % 8, 8, from[i]);
    }

    void put_held(const uint8_t* from, uint8_t used, uint32_t n) {
        if (used < n) failed_ = true;
        else put(from, n);
    }

    uint8_t* out_;
    uint32_t bit_ = 0;
    uint32_t end_;
    bool failed_ = false;
};

// Records the members of a result for the host declarations: every field
// under its member name, each buffer as its used count, capacity and
// pointer; every part whatever its condition.
class sms_layout {
public:
    explicit sms_layout(layout::recorder& r) : r_(r) {}

    template <class S, class Part>
    void element(const char* member, S& s, Part&& part) {
        r_.add_element(member, s, part);
    }
    template <class M>
    void field(const char*, const char* member, M& m, uint32_t width) {
        r_.add(member, layout::member_kind::field, m, width);
    }
    void time_stamp(const char*, const char* member, uint8_t (&octets)[7]) { r_.add_array(member, octets, 8); }
    void address(const char*, const char* member, uint8_t& used, uint8_t& capacity, uint8_t*& buffer) {
        add_buffer(member, used, capacity, buffer);
    }
    void validity(const char*, const char* member, uint8_t& used, uint8_t& capacity, uint8_t*& buffer, uint8_t) {
        add_buffer(member, used, capacity, buffer);
    }
    void user_data(const char*, const char* member, uint8_t& used, uint8_t& capacity, uint8_t*& buffer, uint8_t,
                   uint8_t, uint8_t) {
        add_buffer(member, used, capacity, buffer);
    }
    template <class Part>
    void when(bool, Part&& part) {
        part();
    }
    template <class Part>
    void tail(bool, Part&& part) {
        part();
    }

private:
    void add_buffer(const char* member, uint8_t& used, uint8_t& capacity, uint8_t*& buffer) {
        const std::string base(member);
        r_.add((base + "_used").c_str(), layout::member_kind::count, used, 0);
        r_.add((base + "_capacity").c_str(), layout::member_kind::capacity, capacity, 0);
        r_.add_pointer(member, nullptr, layout::member_kind::items, buffer, [](uint8_t&) {});
    }
    layout::recorder& r_;
};

}  // namespace ksv::api
