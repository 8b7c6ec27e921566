// The layout walker: every byte-code structure's fields, derived from the
// program alone by the rules the unpack engine lays a structure out with
// (each field aligned to its width class, flags one byte, pointers four
// bytes aligned to four, inline sub-structures and BER sequence elements in
// the current block, every alternative and absent element in its place).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ksv::bytecode {

struct field_names_entry;

enum class field_kind : uint8_t {
    integer,         // unsigned value of `width` bits in a slot of its width class
    flag,            // presence, selected or match flag: one byte, 0 or 1
    length,          // length of an octet block, or element count of a list
    octet_array,     // `count` octets kept in place
    octet_block,     // pointer to a block of octets; its length is field `length_field`
    structure,       // pointer to a block holding structure `target`
    structure_list,  // `count` pointers to blocks of `target`; how many are used is field `length_field`
    chain,           // pointer to the first element of a chain of `target` blocks
};

// What a flag stands for.
enum class flag_kind : uint8_t {
    none,
    optional_element,  // op_optional_ie: `tag` is the IEI, `tag_width` its width
    ber_optional,      // op_ber_optional: `tag` is the context tag
    optional_any,      // op_optional_any
    alternative,       // op_alternative: `tag` is the value compared with `tag_width` bits
    ber_alternative,   // op_ber_alternative: `tag` is the BER tag
    alternative_any,   // op_alternative_any
    octet_match,       // op_octet_match: `tag` is the matched value
};

constexpr int32_t no_field = -1;
constexpr int32_t no_structure = -1;

struct field_info {
    std::string name;         // dotted path, unique in the structure, e.g. "mobile_identity.length"
    uint32_t leaf = 0;        // where the last path component starts in name
    field_kind kind = field_kind::integer;
    flag_kind flag = flag_kind::none;  // for flags; for other fields the flag of the innermost element
    uint8_t width_class = 0;  // 0, 1, 2 for integers, 3 for pointer slots
    uint8_t width = 0;        // bits on the wire of an integer or length (0 when not read from bits)
    uint8_t unit = 1;         // octets per counted unit of an octet block's length (2 for 16-bit units)
    uint8_t opcode = 0;       // instruction that made the field
    uint16_t pc = 0;          // program position of that instruction
    uint32_t offset = 0;      // byte offset in the structure's block
    uint32_t size = 0;        // bytes the field occupies
    uint32_t alignment = 1;
    uint32_t count = 1;       // octets of an octet array, pointers of a structure list
    uint32_t maximum = 0;     // most octets of an octet block, most elements of a list
    bool has_tag = false;     // inside (or the flag of) an element with an IEI or tag
    uint8_t tag_width = 0;
    uint32_t tag = 0;
    int32_t target = no_structure;  // pointed-to structure
    int32_t length_field = no_field;  // index of the field giving the length or count

    std::string_view leaf_name() const { return std::string_view(name).substr(leaf); }
    std::string_view group_path() const {
        return leaf == 0 ? std::string_view() : std::string_view(name).substr(0, leaf - 1);
    }
};

struct structure_layout {
    uint16_t structure_id = 0;
    const char* name = nullptr;
    std::vector<field_info> fields;  // in offset order
    uint32_t end = 0;        // first byte after the last field
    uint32_t alignment = 1;  // largest field alignment
    uint32_t size = 0;       // end rounded up to the alignment: the C sizeof
};

// The layout of a structure, or null when the id names none. Computed once
// for all structures on first use (thread-safe); the result is constant.
const structure_layout* layout_of(uint16_t structure_id);

// The structure's size in bytes, 0 when the id names none.
uint32_t structure_size(uint16_t structure_id);

// The field of a layout with the given dotted name, or null.
const field_info* find_field(const structure_layout& layout, std::string_view name);

// The components of a dotted name or group path ("a.b.c" gives a, b, c;
// the empty path none). The views point into `path`.
std::vector<std::string_view> path_components(std::string_view path);

// The value of an integer, flag or length field of a structure at `base`
// (fields of 1, 2 or 4 bytes, unaligned access allowed).
uint32_t load_field_value(const uint8_t* base, const field_info& f);

// Every layout, in program order.
const std::vector<structure_layout>& all_layouts();

const char* field_kind_name(field_kind kind);

// What is wrong with the naming table (field_names.h) against the program:
// a structure without names, too few or too many names for its fields, a
// name that is not a lower snake case C identifier, or a name twice among
// siblings. Empty when every field of every structure is named; the build
// runs this check and fails on any entry.
const std::vector<std::string>& naming_faults();

// The same check for another naming table (the entries of field_names.h
// changed, say): what naming_faults() would report with it.
std::vector<std::string> check_field_names(std::span<const field_names_entry> table);

}  // namespace ksv::bytecode
