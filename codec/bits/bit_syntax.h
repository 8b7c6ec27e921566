// The verbs a bit-level description is written in, and the types they share.
//
// A type of the radio resource family (codec/rr) or of the CSN.1 family
// (interfaces/asn/rr) is a plain struct plus
//     template <class Op> void describe(Op& op, T& s);
// that names its fields in the order they are on the air. Each family's
// operation classes (decoder, encoder, printer, layout walker, and the
// family's own: initialiser and release for radio resource results, builder
// for CSN.1 results) implement the verbs below with the same names and the
// same argument order, so that a description written only in these verbs
// compiles under both and an element of the standard needs one text. The
// families differ only in what the verbs do with result memory (radio
// resource arrays carry a capacity and grow; CSN.1 results are carved from
// one block) and in how a failure is reported.
//
// Argument conventions, for every verb:
// - `name` comes first: the name of the syntax the printer shows and the
//   layout walker turns into the member name of the public headers.
// - Widths are in bits and are literal constants at the call site, so that
//   after inlining a field is one shift and mask.
// - A flag or tag member comes before the part it governs, and a presence
//   flag is a `presence` word (0 absent, 1 present).
// - A part is a generic lambda taking the operation:
//       [&](auto& o) { o.field("X", s.x, 3); }
//   A part that is a choice alternative also receives the index of the
//   alternative: [&](auto& o, uint32_t i) { ... }. Parts written without
//   the operation ([&] { op.field(...); }, [&](uint32_t i) { ... }) are
//   also accepted, for descriptions written for one family only.
//
// The verb set:
//   field(name, member, width)                 an unsigned field, MSB first
//   fields(name, members[N], width)            N fields of one width
//   named_field(key, name, member, width)      a field a later count or
//                                              length refers to by `key`
//   constant(name, value, width)               bits of a fixed value
//   spare(name, width)                         spare bits, written as 0
//   structure(name, s)                         a nested described struct
//   optional(name, flag, part)                 { 0 | 1 < part > }
//   optional_inverted(name, flag, part)        { 1 | 0 < part > }, flag 1
//                                              when the part is there
//   optional_lh(name, flag, part)              { L | H < part > }
//   choice(name, tag, codes, part)             the alternative whose code of
//                                              the table `codes` is next;
//                                              `tag` holds its index
//   sub_window(key, name, length, width, unit, part)
//                                              a length field, then a part
//                                              that the length bounds
//   length_check(type_code)                    the element ends inside the
//                                              room it was given; a radio
//                                              resource decode fails with
//                                              `type_code` otherwise (a
//                                              CSN.1 decode fails at the
//                                              read that runs past)
//   the list forms, each with a count member and the items: the repetition
//   { 1 < item > } ** 0 (continuation), the recursive form, a count field
//   followed by the items, a list to the end of the window; their result
//   memory is the family's (csn::csn_list, or count/capacity/items arrays).
//
// Not every verb is implemented by every family yet: named_field and
// sub_window are the CSN.1 family's only (the radio resource family has
// bits_prefixed for a sub-window), fields is the radio resource family's
// only; the radio resource family writes a table choice as
// choice(name, tag, widest, alternative(code, width, name, part)...) with
// the code as the tag; the CSN.1 family has no optional_inverted or
// optional_lh (its lh_choice keeps a three-valued word). Where both have a
// verb, the CSN.1 decoder holds a constant to its value and the radio
// resource decoder takes it as it is. A description shared by both uses
// only the verbs both implement: field, constant, spare, structure,
// optional and length_check.
#pragma once

#include <cstdint>
#include <type_traits>

namespace ksv::bits {

// A presence flag or the tag of a choice in a result: a word, so that the
// layouts hosts compile against keep members after it aligned.
using presence = uint32_t;

// The code of one alternative of a choice as the syntax writes it: `length`
// bits of value `value`.
struct code {
    uint8_t value;
    uint8_t length;
};

// A choice between the bits 0 and 1.
inline constexpr code bit_codes[] = {{0, 1}, {1, 1}};

// The values of a length or count field that select one alternative.
struct value_range {
    uint32_t low;
    uint32_t high;
};

// How a sub-window's length field measures its contents.
enum class window_unit : uint8_t { bits, bits_plus_one, octets };

// Runs a part in either form: with the operation, or without arguments.
template <class Op, class F>
[[gnu::always_inline]] inline void run_part(Op& op, F& part) {
    if constexpr (std::is_invocable_v<F&, Op&>) part(op);
    else part();
}

// Runs the alternative `i` of a choice in either form: with the operation
// and the index, or with the index only.
template <class Op, class F>
[[gnu::always_inline]] inline void run_alternative(Op& op, F& part, uint32_t i) {
    if constexpr (std::is_invocable_v<F&, Op&, uint32_t>) part(op, i);
    else part(i);
}

}  // namespace ksv::bits
