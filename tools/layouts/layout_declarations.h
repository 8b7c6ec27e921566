// C declarations and listings of the radio resource and CSN.1 result
// layouts, made from what their layout operations record of the
// descriptions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "codec/bits/struct_layout.h"

namespace ksv::layout {

// The radio resource and CSN.1 results (declared from their descriptions),
// and the results declared in the public headers themselves: local
// messages, mirrors, SMS TPDUs ("public").
enum class layout_family { rr, csn, public_results };

struct family_layouts {
    ksv::layout::catalogue types;  // settled: C names, choices resolved
    struct top {
        uint16_t structure_id;
        std::string message;   // the codec's name
        size_t type;           // position in types.types
        uint32_t result_size;  // bytes of the result the host gets
        const char* header = nullptr;  // public header that declares it (public results)
    };
    std::vector<top> tops;
};

// Every structure of a family, laid out and settled. Throws
// std::runtime_error when a layout cannot be declared in C.
family_layouts lay_out_family(layout_family family);

// A copy of one type of a catalogue as the headers declare it: names made
// C identifiers and unique, choices made unions or joined.
ksv::layout::type_layout settled_copy(const ksv::layout::catalogue& c, size_t type);

// The C name of a catalogue type.
std::string c_type_name(std::string_view catalogue_name);
// Lower snake case C identifier of a name the descriptions give.
std::string c_identifier(std::string_view text);

// The public header of a family: every type, the offset of every member and
// every size checked at compile time.
std::string family_header(layout_family family);

// The listing of one structure: offset, size, kind, width, name, type.
std::string layout_listing(const family_layouts& f, const family_layouts::top& t);

// Every member of a settled type with its C access path and offset, for
// tests: "a.b.c" relative to the type.
struct flat_member {
    std::string path;
    uint32_t offset;
    uint32_t size;
};
std::vector<flat_member> flatten(const ksv::layout::type_layout& t);

}  // namespace ksv::layout
