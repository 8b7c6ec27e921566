// Test helpers of the neighbour cell messages: a bit writer for blocks built
// field by field, and a test operation set that walks a description and fills the structure
// with random members: fields get random values of their width, presence
// and choice words random alternatives, lists a few elements, counted lists
// and sized strings exactly what their named counts and lengths say. The
// encoder then makes a block of it (or runs out of room: try another seed).
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "interfaces/asn/rr/src/csn_common.h"
#include "interfaces/asn/rr/src/csn_neighbour_elements.h"
#include "interfaces/asn/rr/src/csn_types.h"

namespace csn_test {

// Bits appended most significant first; the rest of the 23 octets is padding.
struct bit_writer {
    uint8_t octets[23];
    uint32_t pos = 0;
    // Starting from 0x2B octets means a block needs no closing step: whatever put has not written
    // when block() copies the octets is padding already.
    bit_writer() { std::memset(octets, 0x2B, sizeof octets); }
    // Writes the low n bits of value and moves pos on, so calls chain in field order. put(5, 3) at
    // pos 6 writes 1 and 0 into the last two bits of octet 0 and 1 into the top bit of octet 1.
    // The caller keeps the sum of the widths within 184 bits.
    bit_writer& put(uint32_t value, uint32_t n) {
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t bit = (value >> (n - 1 - i)) & 1u;
            uint8_t& o = octets[(pos + i) / 8];
            const uint32_t shift = 7 - (pos + i) % 8;
            // The bit is cleared before it is set, because the padding beneath has ones where a
            // field may need zeros.
            o = uint8_t((o & ~(1u << shift)) | (bit << shift));
        }
        pos += n;
        return *this;
    }
    std::vector<uint8_t> block() const { return std::vector<uint8_t>(octets, octets + 23); }
};

// describe calls these operations in the order of the syntax and they all draw from one generator,
// so a seed gives the same structure again. The object has to outlive the encoding, since lists
// and strings of the structure point into blocks.
class csn_randomizer {
public:
    static constexpr bool decoding = false;
    static constexpr bool encoding = false;

    explicit csn_randomizer(uint32_t seed) : rng(seed) {}

    // Blocks the filled structure points to; they live with the randomizer.
    std::vector<std::unique_ptr<uint8_t[]>> blocks;

    // A key not drawn yet reads 0, so a count must be drawn before the list that depends on it; a
    // key drawn again gives its latest value.
    uint32_t named(const char* key) const {
        auto it = values.find(key);
        return it == values.end() ? 0 : it->second;
    }
    uint32_t look(uint32_t) const { return 0; }
    uint32_t fdd_cell_info_bits(const char* key) const {
        static constexpr uint8_t p[] = {0, 10, 19, 28, 36, 44, 52, 60, 67, 74, 81, 88, 95, 102, 109, 116, 122};
        // A count past the last index of the table, 16, gives 0 bits instead of reading beyond it.
        const uint32_t n = named(key);
        return n < 17 ? p[n] : 0;
    }
    uint32_t tdd_cell_info_bits(const char* key) const {
        static constexpr uint8_t q[] = {0,  9,  17, 25, 32, 39,  46,  53,  59,  65, 71,
                                        77, 83, 89, 95, 101, 106, 111, 116, 121, 126};
        const uint32_t n = named(key);
        return n < 21 ? q[n] : 0;
    }

    template <class U>
    void field(const char*, U& member, uint32_t n) {
        member = U(bits(n));
    }
    // At most three bits are drawn: n = 5 gives 0 to 7 and n = 2 gives 0 to 3. The value is
    // recorded after the cast to the member's type, so lists and strings sized by this key match
    // what the structure holds.
    template <class U>
    void named_field(const char* key, const char*, U& member, uint32_t n) {
        // Counts and lengths stay small so that most structures fit.
        member = U(bits(n < 3 ? n : 3) & (n >= 32 ? 0xFFFFFFFFu : (1u << n) - 1));
        values[key] = uint32_t(member);
    }
    void fixed(uint32_t, uint32_t) {}
    void spare(uint32_t) {}
    template <class S>
    void structure(const char*, S& s) {
        // list and chance draw less as depth grows; it is lowered again afterwards so that
        // siblings are not thinned out too.
        ++depth;
        describe(*this, s);
        --depth;
    }
    template <class F>
    void optional(const char*, uint32_t& present, F&& body) {
        present = chance() ? 1 : 0;
        if (present != 0) body();
    }
    template <uint32_t N, class F>
    void choice(const char*, uint32_t& word, const ksv::csn::csn_code (&)[N], F&& alternative) {
        // The word is the index of the alternative, not its code bits, and the same index picks
        // the branch that gets filled, so the two agree.
        word = uint32_t(rng() % N);
        alternative(word);
    }
    template <uint32_t N, class U, class F>
    void value_choice(const char*, uint32_t& word, const ksv::csn::csn_value_range (&ranges)[N], U& member,
                      uint32_t, F&& alternative) {
        pick_value(word, ranges, N, member);
        alternative(word);
    }
    template <uint32_t N, class U, class F>
    void named_value_choice(const char* key, const char*, uint32_t& word, const ksv::csn::csn_value_range (&ranges)[N],
                            U& member, uint32_t, F&& alternative) {
        pick_value(word, ranges, N, member);
        values[key] = uint32_t(member);
        alternative(word);
    }
    // Later releases are taken while the structure is shallow.
    template <class F>
    void lh_choice(const char*, uint32_t& word, F&& body) {
        // The word is 1 or 2 with even odds at any depth, and only 2 fills the body.
        word = 1 + uint32_t(rng() % 2);
        if (word == 2) body();
    }
    template <class F>
    void additions(const char*, uint32_t& word, uint16_t& count, uint8_t*& data, F&& body) {
        // Three draws in four take the additions; the fourth takes word 1 with an empty bit
        // string.
        word = rng() % 4 == 0 ? 1 : 2;
        if (word == 1) {
            count = 0;
            data = nullptr;
        } else {
            body();
        }
    }
    template <class T, class F>
    void list(const char*, uint16_t& count, T*& items, F&& element, uint32_t = 1) {
        fill(count, items, uint32_t(rng() % (depth > 3 ? 2 : 3)), element);
    }
    template <class T, class C, class F>
    void counted_list(const char*, uint16_t& count, T*& items, C&& how_many, F&& element) {
        fill(count, items, how_many(), element);
    }
    template <class T, class F, class S = ksv::csn::csn_never>
    void repeat_to_end(const char*, uint32_t& flag, uint16_t& count, T*& items, F&& element, S&& = S{}) {
        flag = 1;
        fill(count, items, 1 + uint32_t(rng() % 2), element);
    }
    // Records that take the window to its end: the caller's description
    // decides; one record here, its own rest.
    template <class T, class F>
    void rest_list(const char*, uint16_t& count, T*& items, F&& element) {
        // At least one record is made, so items[count - 1] below exists.
        fill(count, items, 1 + uint32_t(rng() % 3), element);
        // A container sequence of a real message ends with a record that
        // takes the rest of it (length 31, or 0 before the padding).
        if constexpr (std::is_same_v<T, ksv::csn::container_repetition>) {
            ksv::csn::container_repetition& last = items[count - 1];
            // Only a last record of kind 0 is rewritten. Its data pointer can simply be dropped,
            // because blocks still owns the memory.
            if (last.kind == 0) {
                last.kind = 2;
                last.cd_length = 0;
                last.container_data_count = 0;
                last.container_data = nullptr;
            }
        }
    }
    template <class F>
    void if_room(F&& part) {
        // The part is filled without measuring the room left; random_block drops a structure whose
        // encoding does not come to 184 bits.
        part();
    }
    template <class F>
    void truncation(uint32_t& flag, F&& part) {
        flag = 1;
        part();
    }
    template <class C>
    void bits(const char*, uint16_t& count, uint8_t*& data, C&& how_many) {
        make_bits(count, data, how_many());
    }
    template <class C>
    void octets(const char*, uint16_t& count, uint8_t*& data, C&& how_many) {
        const uint32_t n = how_many();
        make_bits(count, data, 8 * n);
        // make_bits has left the number of bits in count, so it is replaced by the number of
        // octets: for n = 3, 24 becomes 3.
        count = uint16_t(n);
    }
    // The rest of the window: none here (the encoder pads after it).
    void rest_bits(const char*, uint16_t& count, uint8_t*& data) {
        count = 0;
        data = nullptr;
    }
    void rest_octets(const char*, uint16_t& count, uint8_t*& data) {
        const uint32_t n = rng() % 4;
        make_bits(count, data, 8 * n);
        count = uint16_t(n);
    }
    template <uint32_t K>
    void inline_bits(const char*, uint8_t (&items)[K], uint32_t n) {
        // Short items are kept at the top of their octet: 101 drawn for n = 3 is stored as 0xA0. n
        // must not exceed 8.
        for (uint8_t& item : items) item = uint8_t(bits(n) << (8 - n));
    }
    template <class T, uint32_t K, class F>
    void inline_array(const char*, T (&items)[K], F&& element) {
        for (T& item : items) element(item);
    }
    template <class T, class F>
    void chain(const char*, uint32_t& present, T*& next, F&& link) {
        // The next link is allocated only when the presence word is 1; otherwise the pointer keeps
        // the value it had.
        present = chance() ? 1 : 0;
        if (present != 0) {
            next = static_cast<T*>(block(sizeof(T)));
            link(*next);
        }
    }
    template <class T, class F>
    void referenced(const char*, T*& part, F&& body) {
        part = static_cast<T*>(block(sizeof(T)));
        ++depth;
        body(*part);
        --depth;
    }
    template <class T, class C, class F>
    void referenced_list(const char* name, uint16_t& count, T*& items, C&& needed, F&& element) {
        counted_list(name, count, items, needed, element);
    }
    void padding() {}
    void spare_rest() {}
    template <class U>
    void extension_skip(const char*, U& length, uint32_t n) {
        named_field("extension_length", "extension_length", length, n);
    }
    template <class U, class F>
    void sub_window(const char* key, const char* name, U& length, uint32_t n, ksv::csn::csn_window_unit, F&& contents) {
        named_field(key, name, length, n);
        contents();
    }
    template <class U, class F>
    void tagged_element(const char*, U& tag, uint32_t value, uint32_t, F&& body) {
        tag = chance() ? U(value) : U(0);
        if (tag != 0) body();
    }

private:
    std::mt19937 rng;
    std::map<std::string, uint32_t> values;
    uint32_t depth = 0;

    uint32_t bits(uint32_t n) {
        const uint32_t v = rng();
        return n >= 32 ? v : v & ((1u << n) - 1);
    }
    // The odds of presence fall from one in two to one in four below depth 4, which makes deep
    // optional parts and chains die out sooner.
    bool chance() { return rng() % (depth > 4 ? 4 : 2) == 0; }
    void* block(uint32_t size) {
        // An empty list still gets a pointer that is not null, and the memory starts as zeros, so
        // members that describe does not visit read 0.
        blocks.emplace_back(new uint8_t[size == 0 ? 1 : size]());
        return blocks.back().get();
    }
    void make_bits(uint16_t& count, uint8_t*& data, uint32_t n) {
        count = uint16_t(n);
        data = n == 0 ? nullptr : static_cast<uint8_t*>(block((n + 7) / 8));
        // Only ones are written, into zeroed memory. For n = 10 two octets are allocated and the
        // last six bits stay 0.
        for (uint32_t i = 0; i < n; ++i)
            if (rng() & 1) data[i / 8] |= uint8_t(0x80u >> (i % 8));
    }
    template <class T, class F>
    void fill(uint16_t& count, T*& items, uint32_t n, F& element) {
        count = uint16_t(n);
        items = static_cast<T*>(block(n * uint32_t(sizeof(T))));
        ++depth;
        for (uint32_t i = 0; i < n; ++i) element(items[i]);
        --depth;
    }
    template <class U>
    void pick_value(uint32_t& word, const ksv::csn::csn_value_range* ranges, uint32_t n, U& member) {
        word = uint32_t(rng() % n);
        const auto& r = ranges[word];
        // Both ends of a range belong to it: low 4 and high 7 give 4 + (0 to 3). The range is
        // picked first, so narrow ranges come up as often as wide ones.
        member = U(r.low + rng() % (r.high - r.low + 1));
    }
};

}  // namespace csn_test
