// Where a structure builder takes names and values from: the reverse of
// field_sink, in the same shape (named groups, lists of unnamed items,
// values, octets). ksvdump implements it over the JSON its printer writes,
// so that a decoded message can be edited and encoded again.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ksv {

// Why a builder refuses what a source gave it (see field_source::refuse).
enum class source_refusal : uint8_t {
    too_many,       // more items or octets than the member (or its count field) holds: given, at most
    too_few,        // fewer than the member needs: given, at least
    count_differs,  // not as many as an earlier length or count field says: given, expected
    too_wide,       // an item does not fit its width: value, width in bits
    no_alternative, // a value that selects none of the alternatives: value, 0
};

class field_source {
public:
    virtual ~field_source() = default;
    // A named group; false when there is none (its members stay 0).
    virtual bool begin_group(const char* name) = 0;
    virtual void end_group() = 0;
    // A named list: its number of items (0 when there is none). Items are
    // then taken one by one, as groups or as values, and the list closed.
    virtual uint32_t begin_list(const char* name) = 0;
    virtual bool begin_item(uint32_t index) = 0;
    virtual void end_item() = 0;
    virtual uint32_t item_value(uint32_t index, uint32_t width_bits) = 0;
    virtual void end_list() = 0;
    // A value of `width_bits` bits on the wire; 0 when it is not there. A
    // value too wide for its field is the source's to refuse.
    virtual uint32_t value(const char* name, uint32_t width_bits) = 0;
    // Octets: their address (valid until the next call) and count.
    virtual const uint8_t* octets(const char* name, size_t* count) = 0;
    // Whether the next member of that name is there (without taking it).
    virtual bool has(const char* name) = 0;
    // What the builder cannot take as given; the builder goes on with what
    // fits when the source does not stop it.
    virtual void refuse(const char* name, source_refusal why, uint32_t given, uint32_t limit) = 0;
};

}  // namespace ksv
