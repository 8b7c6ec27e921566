// Where a structure builder takes names and values from: the reverse of
// field_sink, in the same shape (named groups, lists of unnamed items,
// values, octets). ksvdump implements it over the JSON its printer writes,
// so that a decoded message can be edited and encoded again.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ksv {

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
    virtual uint32_t item_value(uint32_t index) = 0;
    virtual void end_list() = 0;
    // A value; 0 when it is not there.
    virtual uint32_t value(const char* name) = 0;
    // Octets: their address (valid until the next call) and count.
    virtual const uint8_t* octets(const char* name, size_t* count) = 0;
};

}  // namespace ksv
