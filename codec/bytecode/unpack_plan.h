// The decode plans: per structure of the library's program, its instructions
// compiled once into flat steps with the fields' offsets in their blocks and
// each block's final capacity, so that a decode opens every block once at
// the size the arena's growth rule gives it, zeroes it once, and stores only
// what the input holds (an absent element costs its identifier's peek).
//
// The program stays the one description: plans are derived from it, and
// only for the structures whose instructions the plan steps cover. Every
// other structure, and every decode a plan cannot finish the way the
// interpreter would (a failure of any kind, an over-long length, a buffer
// too small), is decoded by the interpreter from the start.
#pragma once

#include <cstdint>

#include "codec/bytecode/unpack_engine.h"

namespace ksv::bytecode::unpacking {

enum class step_kind : uint8_t {
    bits,        // read `width` bits, store them at `offset`
    bit_group,   // a bits step that leads the `skip` bits steps behind it, `value` bits in all:
                 // where the input holds them, one load serves the whole group
    octets,      // copy `value` octets to `offset`
    var_octets,  // length of `width` bits at `offset` (at most `value`), slot at `slot`, a block of the octets
    pointer,     // a block of structure plan `value` for the slot at `slot` (no_plan: the interpreter's)
    pointer_octets,  // a pointer step whose plan `value` is one var_octets step, taken without a walk:
                     // `offset` is the plan's capacity, and `width`, `key`, `mask` and `rest` are that
                     // step's width, offset, slot and maximum
    optional,    // element `value` of `width` bits; presence flag at `offset`; `skip` body steps follow;
                 // for identifiers of 4 or 8 bits, `mask` is the octet's bits they take (0 otherwise)
                 // and `key` the identifier in place; `next` steps ahead is the next such element
                 // right behind this one's body (0: none). An element of jump table `table` leads a
                 // run of elements that ends `rest` steps on
    ie_list,     // the element list whose pairs start at program position `value`, `width` pairs; its
                 // identifier table is number `slot`
    back_octet,  // the read position one octet back
    octet_match,  // re-reads the octet: its low 7 bits equal to `value`, flag at `offset` and the `skip`
                  // body steps read on behind it; otherwise the octet passes and the body stays zeros
    align,       // to the next octet boundary
    constant,    // `width` bits that must read `value`
    // ASN.1 BER, definite lengths only (anything else is the interpreter's);
    // `key` is the tag, `mask` a second tag accepted (0: none):
    ber_number,       // INTEGER (`width` 0) or ENUMERATED (1), 32 bits at `offset`
    ber_fixed,        // a string of `value` octets at `offset`, whatever its length says
    ber_boolean,      // BOOLEAN: its first content octet at `offset` (content of 1 to 4 octets)
    ber_null,         // NULL: its header only
    ber_implicit,     // an identifier octet in place of the `skip` body steps' own
    ber_set,          // SET header; its `skip` steps (the structure's, inline) read behind it
    ber_sequence_of,  // SEQUENCE OF elements of plan `value`: count at `offset`, `rest` slots (the
                      // most it holds) from `slot` on, 4 octets apart
    ber_counted,      // a string of its own block: length at `offset`, slot at `slot`; `width` bit 0: at
                      // most `value` octets
    ber_sequence,     // SEQUENCE header; its `skip` elements read inside its length
    ber_optional,     // optional component of tag `key`, flag at `offset`, `skip` body steps
    choice,           // `skip` steps of alternatives, each followed by its body
    ber_alternative,  // alternative of tag `key` (the constructed bit ignored), flag at `offset`
    alternative_any,  // alternative taken when its one body step finds its tag, flag at `offset`
    optional_any,     // `skip` body steps; flag at `offset` when they moved the read position
    rest_octets,      // the octets to the content's end: length at `offset`, slot at `slot`
};

// In a bit group, a bits step's `mask` is 31 - width.

struct plan_step {
    step_kind kind;
    uint8_t width;
    uint16_t offset;
    uint16_t slot;
    uint16_t skip;
    uint32_t value;
    uint8_t key;
    uint8_t mask;
    uint16_t next;
    uint16_t table;  // no_table: none
    uint16_t rest;
    uint32_t spare;  // 24 octets a step: measured faster than 20 (CC SETUP 105 against 108 ns)
};
static_assert(sizeof(plan_step) == 24);

constexpr uint16_t no_table = 0xFFFF;

constexpr uint32_t no_plan = 0xFFFFFFFF;

struct structure_plan {
    uint32_t first_step;
    uint32_t step_count;
    uint32_t capacity;  // the block's final size
};

// The plan of `structure_id` of the library's program, or null when the
// interpreter decodes it.
const structure_plan* plan_of(uint16_t structure_id);

// Decodes `input_bits` bits at `input` as `structure_id` with its plan into
// `output`, as the interpreter would. True with the call's result in
// `result`; false when the structure has no plan or the interpreter must
// decide (an unaligned, null or shared buffer, or anything the plan does not
// finish), the blocks the plan opened then cleared and nothing else written.
// The plans' steps as the pack plans walk them (pack_plan.cpp): a
// decode's fields lie where its plan stores them, which is where a pack
// reads them.
struct plan_tables {
    const plan_step* steps;
    const structure_plan* plans;
    uint32_t plan_count;
    // By program position: a catalogue structure's plan index, or below 0.
    const int32_t* catalogue;
    uint32_t catalogue_size;
};
plan_tables planned_structures();

bool decode_planned(uint16_t structure_id, void* output, uint32_t output_octets, uint8_t* input, uint32_t input_bits,
                    int32_t* result);

}  // namespace ksv::bytecode::unpacking
