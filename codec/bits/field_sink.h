// Where a structure printer sends names and values. ksvdump implements it as
// annotated text and as JSON; every family's print operation writes to it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ksv {

class field_sink {
public:
    virtual ~field_sink() = default;
    // A named group of fields (a nested structure, an element, an alternative).
    virtual void begin_group(const char* name) = 0;
    virtual void end_group() = 0;
    // A named list; its items follow as unnamed groups or values (name null).
    virtual void begin_list(const char* name) = 0;
    virtual void end_list() = 0;
    virtual void value(const char* name, uint32_t v, uint32_t width_bits) = 0;
    // Octets are known by `data`: where the structure keeps them.
    virtual void octets(const char* name, const uint8_t* data, size_t count) = 0;
    // A value stored at `stored` in the structure: printers give the address
    // of every member they print, so that a sink that knows where the
    // decoder took each stored field from (field_positions) can show it.
    virtual void value_at(const void* stored, const char* name, uint32_t v, uint32_t width_bits) {
        (void)stored;
        value(name, v, width_bits);
    }
    // Here the decoder took bits the structure has no member for (`name`
    // says what they were); a sink that kept the decode's field trace can
    // show them (field_positions::not_held).
    virtual void not_held(const char* name) { (void)name; }
};

}  // namespace ksv
