// The CCCH messages: immediate assignments (with the IA Rest Octets) and
// paging requests (with the P1, P2 and P3 Rest Octets).
//
// Widths and alternatives follow TS 44.018 Rel-4 (V4.x) and, for the packet
// assignments inside the IA Rest Octets, TS 44.060 Rel-4. Later additions
// (Rel-6 and on: Extended RA of the Packet Uplink Assignment, PFI, the
// extended timing advance, ...) sit in what these releases call spare
// padding and are not decoded; the decoder tells its field trace where
// they lie (rest_not_held).
#pragma once

#include "codec/bits/shared_elements.h"
#include "codec/rr/elements/elements.h"

namespace ksv::rr {

// ------------------------------------------------ IA Rest Octets parts

// The type codes the length checks of the IA Rest Octets report.
constexpr uint32_t tbf_starting_time_type_code = 6;
// A length check passes one of these codes to say which part it closes, so each has to differ from
// the others and from the shared code 10. The run skips 7, 12 and 24.
constexpr uint32_t power_control_parameters_type_code = 8;
constexpr uint32_t single_block_allocation_type_code = 9;
using bits::p0_pr_mode_type_code;  // 10, kept with the shared element
constexpr uint32_t dynamic_allocation_type_code = 11;
constexpr uint32_t normal_allocation_type_code = 13;
constexpr uint32_t packet_uplink_assignment_type_code = 14;
constexpr uint32_t access_technology_type_code = 15;
constexpr uint32_t access_technologies_request_type_code = 16;
constexpr uint32_t multi_block_allocation_type_code = 17;
constexpr uint32_t egprs_channel_coding_command_type_code = 18;
constexpr uint32_t egprs_window_size_type_code = 19;
constexpr uint32_t egprs_tbf_allocation_type_code = 20;
constexpr uint32_t egprs_packet_uplink_assignment_type_code = 21;
constexpr uint32_t frequency_parameters_before_time_type_code = 22;
constexpr uint32_t downlink_tfi_assignment_type_code = 23;
constexpr uint32_t packet_downlink_assignment_type_code = 25;
constexpr uint32_t ia_rest_octets_type_code = 26;

// TBF_STARTING_TIME: a Starting Time with a length check of its own.
struct tbf_starting_time {
    starting_time time;
};
// A size of 3 means one-byte alignment, so an owner can place this part at an odd offset without
// padding, as single_block_allocation does at 7.
static_assert(sizeof(tbf_starting_time) == 3);

// Op is whatever walks the message, and one description serves both decoding and encoding. The
// order of the calls is therefore the order of the bits on the air, and changing an order or a
// width changes both directions at once. The struct comes by non-const reference because a
// decoding op has to write into it. The length check stands last, after the part's bits have gone
// through.
template <class Op>
void describe(Op& op, tbf_starting_time& s) {
    // No name is passed, because the owners of this part already name it TBF_STARTING_TIME in
    // their own call.
    op.element(nullptr, s.time);
    op.length_check(tbf_starting_time_type_code);
}

struct power_control_parameters {
    uint8_t p0;
    uint8_t bts_pwr_ctrl_mode;
    uint8_t pr_mode;
};
static_assert(sizeof(power_control_parameters) == 3);

// The part takes six bits, 4 + 1 + 1, with no flag inside. Whether it is there at all is decided
// by the owner's power_control_present.
template <class Op>
void describe(Op& op, power_control_parameters& s) {
    op.field("P0", s.p0, 4);
    op.field("BTS_PWR_CTRL_MODE", s.bts_pwr_ctrl_mode, 1);
    op.field("PR_MODE", s.pr_mode, 1);
    op.length_check(power_control_parameters_type_code);
}

using bits::p0_pr_mode;

// p0 means something only while p0_present is nonzero. The same pairing of a 32-bit flag with the
// member after it recurs in the structs below.
struct dynamic_allocation {
    uint8_t usf;
    uint8_t usf_granularity;
    uint32_t p0_present;
    p0_pr_mode p0;
};
// The two leading bytes are followed by two of padding, which puts the 32-bit flag at 4 and the
// nested part at 8.
static_assert(sizeof(dynamic_allocation) == 12);
static_assert(offsetof(dynamic_allocation, p0_present) == 4 && offsetof(dynamic_allocation, p0) == 8);

// Without P0 this is five bits: three for USF, one for USF_GRANULARITY and the presence flag.
template <class Op>
void describe(Op& op, dynamic_allocation& s) {
    op.field("USF", s.usf, 3);
    op.field("USF_GRANULARITY", s.usf_granularity, 1);
    op.optional("P0", s.p0_present, [&](auto& o) { o.element(nullptr, s.p0); });
    op.length_check(dynamic_allocation_type_code);
}

// The normal allocation of the Packet Uplink Assignment. The allocation
// bit is { 0 Dynamic Allocation | 1 }: 1 meant the fixed allocation of
// earlier releases, which brings no fields here.
struct normal_allocation {
    uint8_t tfi_assignment;
    uint8_t polling;
    // This discriminator runs against the sense of the other flags in the struct: on the air it is
    // 0, not 1, that brings the part behind it.
    uint32_t allocation_type;
    dynamic_allocation dynamic;
    uint8_t channel_coding_command;
    uint8_t tlli_block_channel_coding;
    uint32_t alpha_present;
    uint8_t alpha;
    uint8_t gamma;
    uint32_t timing_advance_index_present;
    uint8_t timing_advance_index;
    uint32_t tbf_starting_time_present;
    tbf_starting_time starting_time;
};
static_assert(sizeof(normal_allocation) == 48);
// dynamic fills 8 to 19, the two coding bytes sit at 20 and 21, and padding takes alpha_present to
// 24. The last part ends at 46, and one more byte rounds the size up to 48.
static_assert(offsetof(normal_allocation, dynamic) == 8 && offsetof(normal_allocation, alpha_present) == 24 &&
              offsetof(normal_allocation, starting_time) == 44);

// The shortest form is 18 bits: 5 + 1 for TFI_ASSIGNMENT and POLLING, 1 for the allocation bit
// sent as 1, 2 + 1 for the coding fields, 1 for the ALPHA flag, 5 for GAMMA and 1 + 1 for the last
// two flags. An allocation bit of 0 adds at least the five bits of the Dynamic Allocation.
template <class Op>
void describe(Op& op, normal_allocation& s) {
    op.field("TFI_ASSIGNMENT", s.tfi_assignment, 5);
    op.field("POLLING", s.polling, 1);
    // The inverted form is needed here. With a plain optional, a received 0 would count as absent,
    // and the USF bits behind it would be read as CHANNEL_CODING_COMMAND.
    op.optional_inverted("Allocation type", s.allocation_type,
                         [&](auto& o) { o.element("Dynamic Allocation", s.dynamic); });
    op.field("CHANNEL_CODING_COMMAND", s.channel_coding_command, 2);
    op.field("TLLI_BLOCK_CHANNEL_CODING", s.tlli_block_channel_coding, 1);
    op.optional("ALPHA", s.alpha_present, [&](auto& o) { o.field("ALPHA", s.alpha, 4); });
    // GAMMA stands outside the ALPHA option: its five bits are sent whether or not ALPHA is.
    op.field("GAMMA", s.gamma, 5);
    op.optional("TIMING_ADVANCE_INDEX", s.timing_advance_index_present,
                [&](auto& o) { o.field("TIMING_ADVANCE_INDEX", s.timing_advance_index, 4); });
    op.optional("TBF_STARTING_TIME", s.tbf_starting_time_present,
                [&](auto& o) { o.element(nullptr, s.starting_time); });
    op.length_check(normal_allocation_type_code);
}

struct single_block_allocation {
    uint32_t alpha_present;
    uint8_t alpha;
    uint8_t gamma;
    uint8_t fixed_bits;  // the bits 0 1 the standard spells out
    tbf_starting_time starting_time;
    uint32_t power_control_present;
    power_control_parameters power_control;
};
static_assert(sizeof(single_block_allocation) == 20);
// starting_time follows three single bytes at 4, 5 and 6 and so begins at 7. It ends at 9, and two
// bytes of padding bring the next flag to 12.
static_assert(offsetof(single_block_allocation, starting_time) == 7 &&
              offsetof(single_block_allocation, power_control_present) == 12);

template <class Op>
void describe(Op& op, single_block_allocation& s) {
    op.optional("ALPHA", s.alpha_present, [&](auto& o) { o.field("ALPHA", s.alpha, 4); });
    op.field("GAMMA", s.gamma, 5);
    // The two bits pass through as an ordinary field, so an encoder sends whatever the member
    // holds. The pattern 0 1 corresponds to the value 1.
    op.field("Fixed bits", s.fixed_bits, 2);
    op.element("TBF_STARTING_TIME", s.starting_time);
    // This flag is coded as L/H, while the Power control flag of the Multi Block Allocation is a
    // plain 0/1 bit. The two calls look alike but must not be swapped, or the flag would be read
    // in the wrong coding.
    op.optional_lh("Power control", s.power_control_present,
                   [&](auto& o) { o.element(nullptr, s.power_control); });
    op.length_check(single_block_allocation_type_code);
}

// The members of alt share their bytes, so only the one that allocation selects may be read. The
// normal allocation is the larger and sets the size: 4 + 48 = 52.
struct packet_uplink_assignment {
    uint32_t allocation;  // 1 normal allocation, 0 Single Block Allocation
    union {
        normal_allocation normal;
        single_block_allocation single_block;
    } alt;
};
static_assert(sizeof(packet_uplink_assignment) == 52);

template <class Op>
void describe(Op& op, packet_uplink_assignment& s) {
    // The discriminator goes through before either alternative, and its value picks the union
    // member that the following bits belong to. An encoder's caller therefore has to set
    // allocation to match the member it filled in.
    op.choice("Allocation", s.allocation, 1,
              alternative(1, 1, "Normal allocation", [&](auto& o) { o.element(nullptr, s.alt.normal); }),
              alternative(0, 1, "Single Block Allocation", [&](auto& o) { o.element(nullptr, s.alt.single_block); }));
    op.length_check(packet_uplink_assignment_type_code);
}

struct egprs_channel_coding_command {
    uint8_t value;
};
template <class Op>
void describe(Op& op, egprs_channel_coding_command& s) {
    // Four bits here, against two for the field of the similar name in the normal allocation, so
    // the two descriptions cannot share that line.
    op.field("EGPRS CHANNEL_CODING_COMMAND", s.value, 4);
    op.length_check(egprs_channel_coding_command_type_code);
}

struct egprs_window_size {
    uint8_t value;
};
// This part is used in both directions of the packet assignment: in the uplink TBF allocation and
// among the EGPRS parameters of the downlink one.
template <class Op>
void describe(Op& op, egprs_window_size& s) {
    op.field("EGPRS_WINDOW_SIZE", s.value, 5);
    op.length_check(egprs_window_size_type_code);
}

struct access_technology {
    uint8_t type;
};
// Describes a single list entry of four bits. The bit that says whether another entry follows
// belongs to the list, not to this part, while the length check runs once for each entry.
template <class Op>
void describe(Op& op, access_technology& s) {
    op.field("Access Technology Type", s.type, 4);
    op.length_check(access_technology_type_code);
}

// The standard sends the list recursively, < type > { 0 | 1 < list > }, so
// the bit after each type says whether another follows.
struct access_technologies_request {
    uint32_t count;
    uint32_t capacity;
    access_technology* items;
};
static_assert(sizeof(access_technologies_request) == 8 + sizeof(void*));

template <class Op>
void describe(Op& op, access_technologies_request& s) {
    // Each entry costs five bits, its type and the bit after it. The types 3 and 4 go out as 0011
    // 1 0100 0, ten bits, where the 1 announces the second entry and the final 0 ends the list.
    // The form has no way to say "no entries": an empty request is expressed by the owner's
    // presence flag instead.
    op.recursive_list("Access technology types", s.count, s.capacity, s.items, 20,
                      [](auto& o, access_technology& t) { o.element(nullptr, t); });
    op.length_check(access_technologies_request_type_code);
}

// The TBF allocation of the EGPRS Packet Uplink Assignment.
struct egprs_tbf_allocation {
    uint8_t tfi_assignment;
    uint8_t polling;
    uint32_t allocation_type;  // as in the normal allocation
    dynamic_allocation dynamic;
    egprs_channel_coding_command channel_coding_command;
    uint8_t tlli_block_channel_coding;
    uint32_t bep_period2_present;
    uint8_t bep_period2;
    uint8_t resegment;
    egprs_window_size window_size;
    uint32_t alpha_present;
    uint8_t alpha;
    uint8_t gamma;
    uint32_t timing_advance_index_present;
    uint8_t timing_advance_index;
    uint32_t tbf_starting_time_present;
    tbf_starting_time starting_time;
};
static_assert(sizeof(egprs_tbf_allocation) == 56);
// The one-byte parts pack without padding: bep_period2, resegment and window_size lie at 28, 29
// and 30. One byte of padding then brings alpha_present to 32.
static_assert(offsetof(egprs_tbf_allocation, channel_coding_command) == 20 &&
              offsetof(egprs_tbf_allocation, window_size) == 30 && offsetof(egprs_tbf_allocation, starting_time) == 52);

// With the allocation bit sent as 1 and the four options absent, this takes 27 bits. That is 7 up
// to the allocation bit, 4 + 1 for the coding fields, 1 for the BEP_PERIOD2 flag, 1 + 5 for
// RESEGMENT and the window size, 1 + 5 for the ALPHA flag and GAMMA, and 2 for the last flags.
template <class Op>
void describe(Op& op, egprs_tbf_allocation& s) {
    op.field("TFI_ASSIGNMENT", s.tfi_assignment, 5);
    op.field("POLLING", s.polling, 1);
    op.optional_inverted("Allocation type", s.allocation_type,
                         [&](auto& o) { o.element("Dynamic Allocation", s.dynamic); });
    op.element(nullptr, s.channel_coding_command);
    op.field("TLLI_BLOCK_CHANNEL_CODING", s.tlli_block_channel_coding, 1);
    op.optional("BEP_PERIOD2", s.bep_period2_present, [&](auto& o) { o.field("BEP_PERIOD2", s.bep_period2, 4); });
    op.field("RESEGMENT", s.resegment, 1);
    op.element(nullptr, s.window_size);
    op.optional("ALPHA", s.alpha_present, [&](auto& o) { o.field("ALPHA", s.alpha, 4); });
    op.field("GAMMA", s.gamma, 5);
    op.optional("TIMING_ADVANCE_INDEX", s.timing_advance_index_present,
                [&](auto& o) { o.field("TIMING_ADVANCE_INDEX", s.timing_advance_index, 4); });
    op.optional("TBF_STARTING_TIME", s.tbf_starting_time_present,
                [&](auto& o) { o.element(nullptr, s.starting_time); });
    op.length_check(egprs_tbf_allocation_type_code);
}

struct multi_block_allocation {
    uint32_t alpha_present;
    uint8_t alpha;
    uint8_t gamma;
    tbf_starting_time starting_time;
    uint8_t number_of_radio_blocks_allocated;
    uint32_t power_control_present;
    power_control_parameters power_control;
};
static_assert(sizeof(multi_block_allocation) == 20);
// starting_time begins at 6 and takes three bytes, which leaves the block number at 9 directly
// behind it. Here it starts one byte earlier than in single_block_allocation, which has the fixed
// bits in front.
static_assert(offsetof(multi_block_allocation, number_of_radio_blocks_allocated) == 9);

template <class Op>
void describe(Op& op, multi_block_allocation& s) {
    op.optional("ALPHA", s.alpha_present, [&](auto& o) { o.field("ALPHA", s.alpha, 4); });
    op.field("GAMMA", s.gamma, 5);
    op.element("TBF_STARTING_TIME", s.starting_time);
    // Two bits give the values 0 to 3. The member keeps the value as sent, and nothing here
    // converts it to another count.
    op.field("NUMBER OF RADIO BLOCKS ALLOCATED", s.number_of_radio_blocks_allocated, 2);
    // A plain flag bit, unlike the L/H flag at the same place in the Single Block Allocation.
    op.optional("Power control", s.power_control_present, [&](auto& o) { o.element(nullptr, s.power_control); });
    op.length_check(multi_block_allocation_type_code);
}

// access_technologies counts only while its flag is set, and alt holds the member that allocation
// selects. The pointer inside access_technologies leads to storage outside this struct.
struct egprs_packet_uplink_assignment {
    uint8_t extended_ra;
    uint32_t access_technologies_request_present;
    access_technologies_request access_technologies;
    uint32_t allocation;  // 1 TBF allocation, 0 Multi Block Allocation
    union {
        egprs_tbf_allocation tbf;
        multi_block_allocation multi_block;
    } alt;
};
static_assert(sizeof(egprs_packet_uplink_assignment) == 80);
// These offsets hold only with four-byte pointers. The list is then 8 + 4 = 12 bytes, so it ends
// at 20, allocation takes 20 to 23 and alt starts at 24. Eight-byte pointers would push alt
// further back and fail the assert.
static_assert(offsetof(egprs_packet_uplink_assignment, access_technologies) == 8 &&
              offsetof(egprs_packet_uplink_assignment, alt) == 24);

template <class Op>
void describe(Op& op, egprs_packet_uplink_assignment& s) {
    op.field("Extended RA", s.extended_ra, 5);
    op.optional("Access Technologies Request", s.access_technologies_request_present,
                [&](auto& o) { o.element(nullptr, s.access_technologies); });
    // The sense matches the Packet Uplink Assignment, 1 for the regular allocation and 0 for the
    // block allocation, but the alternatives are the EGPRS ones.
    op.choice("Allocation", s.allocation, 1,
              alternative(1, 1, "TBF allocation", [&](auto& o) { o.element(nullptr, s.alt.tbf); }),
              alternative(0, 1, "Multi Block Allocation", [&](auto& o) { o.element(nullptr, s.alt.multi_block); }));
    op.length_check(egprs_packet_uplink_assignment_type_code);
}

// The mobile allocation to use before the starting time, as octets.
struct frequency_parameters_before_time {
    uint8_t count;
    uint8_t capacity;
    uint8_t* items;
};
// With four-byte pointers, two bytes of padding follow capacity and the size is 8. With eight-byte
// pointers items would start at 8 and the size would be 16 rather than 12, so the assert ties the
// layout to a 32-bit target.
static_assert(sizeof(frequency_parameters_before_time) == 4 + sizeof(void*));

template <class Op>
void describe(Op& op, frequency_parameters_before_time& s) {
    // The length in front is six bits wide rather than a full octet, so the octets behind it need
    // not start on an octet boundary. Five octets take 6 + 40 = 46 bits.
    op.counted_string("Frequency Parameters", s.count, s.capacity, s.items, 6, 61);
    op.length_check(frequency_parameters_before_time_type_code);
}

struct downlink_tfi_assignment {
    uint8_t tfi_assignment;
    uint8_t rlc_mode;
    uint32_t alpha_present;
    uint8_t alpha;
    uint8_t gamma;
    uint8_t polling;
    uint8_t ta_valid;
};
static_assert(sizeof(downlink_tfi_assignment) == 12);

// The part is 14 bits long without ALPHA, 5 + 1 + 1 + 5 + 1 + 1, and 18 with it. As elsewhere,
// GAMMA is sent in both cases.
template <class Op>
void describe(Op& op, downlink_tfi_assignment& s) {
    op.field("TFI_ASSIGNMENT", s.tfi_assignment, 5);
    op.field("RLC_MODE", s.rlc_mode, 1);
    op.optional("ALPHA", s.alpha_present, [&](auto& o) { o.field("ALPHA", s.alpha, 4); });
    op.field("GAMMA", s.gamma, 5);
    op.field("POLLING", s.polling, 1);
    op.field("TA_VALID", s.ta_valid, 1);
    op.length_check(downlink_tfi_assignment_type_code);
}

// The R99 additions of the Packet Downlink Assignment.
struct downlink_egprs_parameters {
    egprs_window_size window_size;
    uint8_t link_quality_measurement_mode;
    uint32_t bep_period2_present;
    uint8_t bep_period2;
};
static_assert(sizeof(downlink_egprs_parameters) == 12);

// This part takes 8 bits, or 12 with BEP_PERIOD2. It has no length check of its own; the one that
// closes the Packet Downlink Assignment comes after these bits.
template <class Op>
void describe(Op& op, downlink_egprs_parameters& s) {
    op.element(nullptr, s.window_size);
    op.field("LINK_QUALITY_MEASUREMENT_MODE", s.link_quality_measurement_mode, 2);
    op.optional("BEP_PERIOD2", s.bep_period2_present, [&](auto& o) { o.field("BEP_PERIOD2", s.bep_period2, 4); });
}

// A sender may end the block right before the EGPRS part: when the budget
// is used up there, the part is absent without its L/H bit.
struct packet_downlink_assignment {
    uint32_t tlli;
    uint32_t tfi_assignment_present;
    downlink_tfi_assignment tfi_assignment;
    uint32_t timing_advance_index_present;
    uint8_t timing_advance_index;
    uint32_t tbf_starting_time_present;
    tbf_starting_time starting_time;
    uint32_t power_control_present;
    power_control_parameters power_control;
    // This flag is read as well as written while the part is described, so its value beforehand
    // matters, even when decoding.
    uint32_t egprs_present;
    downlink_egprs_parameters egprs;
};
static_assert(sizeof(packet_downlink_assignment) == 60);
// The 12 bytes of tfi_assignment end at 19. Each later flag starts on a multiple of four with its
// value right behind it, which leads to egprs at 48 and the size 48 + 12 = 60.
static_assert(offsetof(packet_downlink_assignment, tfi_assignment) == 8 &&
              offsetof(packet_downlink_assignment, starting_time) == 32 &&
              offsetof(packet_downlink_assignment, egprs) == 48);

template <class Op>
void describe(Op& op, packet_downlink_assignment& s) {
    // TLLI has no flag and comes first, so even the shortest assignment needs 36 bits before the
    // EGPRS part: 32 for TLLI and one for each of the four flags.
    op.field("TLLI", s.tlli, 32);
    op.optional("TFI_ASSIGNMENT", s.tfi_assignment_present, [&](auto& o) { o.element(nullptr, s.tfi_assignment); });
    op.optional("TIMING_ADVANCE_INDEX", s.timing_advance_index_present,
                [&](auto& o) { o.field("TIMING_ADVANCE_INDEX", s.timing_advance_index, 4); });
    op.optional("TBF_STARTING_TIME", s.tbf_starting_time_present,
                [&](auto& o) { o.element(nullptr, s.starting_time); });
    op.optional("Power control", s.power_control_present, [&](auto& o) { o.element(nullptr, s.power_control); });
    // An absent part is left out at the end of the room when encoding too.
    if (op.budget_used_up() && s.egprs_present == 0) return;
    // The four flags above are plain bits, but this one is coded as L/H, so it cannot use the same
    // call.
    op.optional_lh("EGPRS", s.egprs_present, [&](auto& o) { o.element(nullptr, s.egprs); });
    op.length_check(packet_downlink_assignment_type_code);
}

// The discriminator codes are plain binary: the standard's L and H at the
// start of the rest octets come out as 0 and 1. Codes 0101 and 111 carry
// parts of later releases, kept as their code only.
struct ia_rest_octets {
    // The codes differ in length, but as numbers they are distinct: 0, 2, 3, 4, 5, 7, 12 and 13.
    // The value alone therefore tells which alternative was sent, and 2, 4, 12 and 13 are the ones
    // with a member in alt.
    uint32_t code;
    union {
        egprs_packet_uplink_assignment egprs_uplink;
        frequency_parameters_before_time frequency_parameters;
        packet_uplink_assignment uplink;
        packet_downlink_assignment downlink;
    } alt;
};
// The EGPRS uplink assignment is the largest alternative with its 80 bytes, and the code adds
// four. Growing any member beyond that shifts everything behind the rest octets in
// immediate_assignment.
static_assert(sizeof(ia_rest_octets) == 84);
static_assert(offsetof(ia_rest_octets, alt) == 4);

template <class Op>
void describe(Op& op, ia_rest_octets& s) {
    auto nothing = [](auto&) {};
    // No code is the start of another, and together they cover all sixteen 4-bit patterns: 00 and
    // 10 take four each, 011 and 111 two each, and the four codes of full length one each. A
    // received pattern thus matches exactly one alternative. A new code can only be added by
    // splitting an existing one.
    op.choice("Assignment", s.code, 4, alternative(0b00, 2, "No packet assignment", nothing),
              alternative(0b0100, 4, "EGPRS Packet Uplink Assignment",
                          [&](auto& o) { o.element(nullptr, s.alt.egprs_uplink); }),
              alternative(0b0101, 4, "Multiple Blocks Packet Downlink Assignment", nothing),
              alternative(0b011, 3, "reserved", nothing),
              alternative(0b10, 2, "Frequency Parameters, before time",
                          [&](auto& o) { o.element(nullptr, s.alt.frequency_parameters); }),
              alternative(0b1100, 4, "Packet Uplink Assignment", [&](auto& o) { o.element(nullptr, s.alt.uplink); }),
              // The guard is told the 4 code bits taken from the same budget.
              alternative(0b1101, 4, "Packet Downlink Assignment",
                          [&](auto& o) { o.element_guarded(nullptr, s.alt.downlink, 4); }),
              alternative(0b111, 3, "Second Part Packet Assignment", nothing));
    // The check comes before the remainder is reported, since what is left over begins where the
    // decoded alternative ended.
    op.length_check(ia_rest_octets_type_code);
    op.rest_not_held();  // additions of R99 and later
}

// ------------------------------------------------------ the messages

// Packet Channel Description: without hopping, the ARFCN or the indirect
// encoding through a mobile allocation number.
struct pcd_single_rf {
    uint8_t spare;
    // ARFCN is ten bits wide, 0 to 1023, so a single byte could not hold it.
    uint16_t arfcn;
};
struct pcd_indirect {
    uint8_t spare;
    uint8_t maio;
    uint8_t ma_number_ind;
    uint32_t change_mark_1_present;
    // Both members are one byte at the same place. change_mark_1_present tells whether the two
    // bits stored there are a mark or just spare bits kept as sent.
    union {
        uint8_t spare;
        uint8_t change_mark_1;
    } change_mark;
};
static_assert(sizeof(pcd_indirect) == 12);
struct pcd_non_hopping {
    // The name indirect appears twice: here it is the discriminator bit, while alt.indirect is the
    // part that a 1 selects.
    uint32_t indirect;
    union {
        pcd_single_rf single;
        pcd_indirect indirect;
    } alt;
};
static_assert(sizeof(pcd_non_hopping) == 16);

struct packet_channel_description {
    uint8_t channel_type;
    uint8_t tn;
    uint8_t tsc;
    // This also serves as a discriminator: 0 selects non_hopping and 1 selects the hopping member
    // of alt.
    uint32_t hopping;
    union {
        pcd_non_hopping non_hopping;
        channel_hopping hopping;
    } alt;
};
// Both nested unions start at a multiple of four. pcd_non_hopping is 4 + 12 = 16 bytes, and alt at
// 8 then gives 24.
static_assert(sizeof(packet_channel_description) == 24);
static_assert(offsetof(packet_channel_description, hopping) == 4 && offsetof(packet_channel_description, alt) == 8);

// Whatever the alternative, the element is 24 bits long. Channel type, TN, TSC and H take 5 + 3 +
// 3 + 1 = 12. A single channel adds 1 + 1 + 10, the indirect encoding 1 + 1 + 6 + 1 + 1 + 2, and
// hopping 6 + 6, which is 12 each time. A width changed in one branch would shift the Request
// Reference behind it.
template <class Op>
void describe(Op& op, packet_channel_description& s) {
    op.field("Channel type", s.channel_type, 5);
    op.field("TN", s.tn, 3);
    op.field("TSC", s.tsc, 3);
    op.choice("H", s.hopping, 1, alternative(0, 1, "Non-hopping", [&](auto& o) {
                  // The inner lambdas capture n by reference, so choice has to run them before it
                  // returns; they must not be kept for later.
                  auto& n = s.alt.non_hopping;
                  o.choice("Encoding", n.indirect, 1, alternative(0, 1, "single RF channel", [&](auto& p) {
                               p.field("spare", n.alt.single.spare, 1);
                               p.field("ARFCN", n.alt.single.arfcn, 10);
                           }),
                           alternative(1, 1, "Indirect encoding", [&](auto& p) {
                               auto& i = n.alt.indirect;
                               p.field("spare", i.spare, 1);
                               p.field("MAIO", i.maio, 6);
                               p.field("MA_NUMBER_IND", i.ma_number_ind, 1);
                               // Two bits follow the flag in either case, and the spare pair is
                               // described rather than skipped. This keeps the length equal and
                               // lets an encoder send back the bits that were received.
                               p.choice("Change mark", i.change_mark_1_present, 1,
                                        alternative(0, 1, "spare",
                                                    [&](auto& q) { q.field("spare", i.change_mark.spare, 2); }),
                                        alternative(1, 1, "CHANGE_MARK_1", [&](auto& q) {
                                            q.field("CHANGE_MARK_1", i.change_mark.change_mark_1, 2);
                                        }));
                           }));
              }),
              alternative(1, 1, "hopping", [&](auto& o) {
                  o.field("MAIO", s.alt.hopping.maio, 6);
                  o.field("HSN", s.alt.hopping.hsn, 6);
              }));
}

// IMMEDIATE ASSIGNMENT. The octets after the Mobile Allocation are always
// the IA Rest Octets: a Starting Time IE is not looked for.
struct immediate_assignment {
    // The spare bits have members of their own, so a decoded message can be encoded again with the
    // same bits. mobile_allocation_items points outside the struct, as does a list pointer inside
    // rest_octets when the chosen alternative has one.
    ccch_header header;
    uint8_t dedicated_spare;  // Dedicated mode or TBF, high half of the octet
    uint8_t tma;
    uint8_t downlink;
    uint8_t td;
    uint8_t page_mode_spare;  // Page Mode, low half
    uint8_t page_mode;
    packet_channel_description channel;
    request_reference reference;
    uint8_t timing_advance;
    uint8_t mobile_allocation_count;
    uint8_t mobile_allocation_capacity;
    uint8_t* mobile_allocation_items;
    ia_rest_octets rest_octets;
    uint8_t reserved[12];  // room the host's layout keeps
};
static_assert(sizeof(immediate_assignment) == 144);
// The header and the six single bytes end at 10, so one byte of padding precedes channel at 12.
// The four-byte pointer at 44 leads to rest_octets at 48, and 48 + 84 + 12 gives the total of 144.
static_assert(offsetof(immediate_assignment, channel) == 12 && offsetof(immediate_assignment, reference) == 36 &&
              offsetof(immediate_assignment, mobile_allocation_items) == 44 &&
              offsetof(immediate_assignment, rest_octets) == 48);

template <class Op>
void describe(Op& op, immediate_assignment& s) {
    describe_ccch_header(op, s.header);
    // The high half of the octet goes first: these four bits, then the four of Page Mode. The same
    // rule puts the spare half octet or Channel Needed ahead of Page Mode in the other messages.
    op.field("spare", s.dedicated_spare, 1);
    op.field("TMA", s.tma, 1);
    op.field("Downlink", s.downlink, 1);
    op.field("T/D", s.td, 1);
    op.field("Page Mode spare", s.page_mode_spare, 2);
    op.field("Page Mode", s.page_mode, 2);
    op.element("Packet Channel Description", s.channel);
    op.element("Request Reference", s.reference);
    op.field("Timing Advance", s.timing_advance, 8);
    // The length octet is sent even without hopping. A count of 0 costs eight bits, and the IA
    // Rest Octets start right after it.
    op.counted_string("Mobile Allocation", s.mobile_allocation_count, s.mobile_allocation_capacity,
                      s.mobile_allocation_items, 8, 9);
    op.element("IA Rest Octets", s.rest_octets);
}

// IMMEDIATE ASSIGNMENT EXTENDED: two assignments; the IAX Rest Octets are
// kept as octets behind a length octet.
struct immediate_assignment_extended {
    ccch_header header;
    uint8_t spare_half_octet;
    uint8_t page_mode_spare;
    uint8_t page_mode;
    channel_description channel_1;
    request_reference reference_1;
    uint8_t timing_advance_1;
    channel_description channel_2;
    request_reference reference_2;
    uint8_t timing_advance_2;
    uint8_t mobile_allocation_count;
    uint8_t mobile_allocation_capacity;
    uint8_t* mobile_allocation_items;
    uint8_t rest_octets_count;
    uint8_t rest_octets_capacity;
    uint8_t* rest_octets_items;
    uint8_t reserved[4];  // room the host's layout keeps
};
static_assert(sizeof(immediate_assignment_extended) == 64);
// Each assignment is a channel, a reference and a timing advance byte, and padding after the first
// one brings channel_2 to 28. The two count and pointer groups take eight bytes each, at 45 to 51
// with the timing advance before them, and at 52 to 59.
static_assert(offsetof(immediate_assignment_extended, channel_1) == 8 &&
              offsetof(immediate_assignment_extended, channel_2) == 28 &&
              offsetof(immediate_assignment_extended, mobile_allocation_items) == 48 &&
              offsetof(immediate_assignment_extended, rest_octets_items) == 56);

template <class Op>
void describe(Op& op, immediate_assignment_extended& s) {
    describe_ccch_header(op, s.header);
    op.field("Spare Half Octet", s.spare_half_octet, 4);
    op.field("Page Mode spare", s.page_mode_spare, 2);
    op.field("Page Mode", s.page_mode, 2);
    // The order is channel, reference, timing advance for the first assignment and then the same
    // again for the second, so the two sets must not be grouped by kind.
    op.element("Channel Description 1", s.channel_1);
    op.element("Request Reference 1", s.reference_1);
    op.field("Timing Advance 1", s.timing_advance_1, 8);
    op.element("Channel Description 2", s.channel_2);
    op.element("Request Reference 2", s.reference_2);
    op.field("Timing Advance 2", s.timing_advance_2, 8);
    op.counted_string("Mobile Allocation", s.mobile_allocation_count, s.mobile_allocation_capacity,
                      s.mobile_allocation_items, 8, 9);
    op.counted_string("IAX Rest Octets", s.rest_octets_count, s.rest_octets_capacity, s.rest_octets_items, 8, 4);
}

struct rejected_request {
    request_reference reference;
    uint8_t wait_indication;
};
// The reference and the wait byte are all one-byte aligned, so an array of these has no gaps: four
// entries take 20 bytes.
static_assert(sizeof(rejected_request) == 5);

template <class Op>
void describe(Op& op, rejected_request& s) {
    op.element("Request Reference", s.reference);
    op.field("Wait Indication", s.wait_indication, 8);
}

// The message has no count of rejected requests. Four entries are always described, so an
// encoder's caller has to fill in all of them.
struct immediate_assignment_reject {
    ccch_header header;
    uint8_t spare_half_octet;
    uint8_t page_mode_spare;
    uint8_t page_mode;
    rejected_request requests[4];
    uint32_t rest_octets;  // IAR Rest Octets, 24 bits
};
static_assert(sizeof(immediate_assignment_reject) == 32);
// The entries run from 8 to 27 without a gap, which puts the 32-bit rest octets exactly at 28.
static_assert(offsetof(immediate_assignment_reject, requests) == 8 &&
              offsetof(immediate_assignment_reject, rest_octets) == 28);

template <class Op>
void describe(Op& op, immediate_assignment_reject& s) {
    describe_ccch_header(op, s.header);
    op.field("Spare Half Octet", s.spare_half_octet, 4);
    op.field("Page Mode spare", s.page_mode_spare, 2);
    op.field("Page Mode", s.page_mode, 2);
    op.elements("Rejected requests", s.requests);
    // The 24 bits are kept as one number, with the first octet sent in the highest of the three
    // bytes; the top byte of the member stays unused.
    op.field("IAR Rest Octets", s.rest_octets, 24);
}

// ------------------------------------------------------ paging requests

struct nln_pch {
    uint8_t nln;
    uint8_t status;
};
// Three bits in all. The P1, P2 and P3 Rest Octets share this part, each behind an L/H flag of its
// own.
template <class Op>
void describe(Op& op, nln_pch& s) {
    op.field("NLN(PCH)", s.nln, 2);
    op.field("NLN status(PCH)", s.status, 1);
}

// What follows the first 3 bits of the Group Call Reference in the P1 Rest
// Octets' Group Call information (TS 44.018 10.5.2.23), which the layout
// has no members for: the Reference's other 33 bits and the optional Group
// Channel Description. Only decoded to find where the part ends.
struct group_call_information_rest {
    // The remaining 33 bits do not fit one 32-bit member, so the first of them is held apart. With
    // the three bits kept in p1_rest_octets the whole reference has 3 + 1 + 32 = 36 bits.
    uint8_t reference_high;
    uint32_t reference_low;
    uint32_t channel_present;
    uint32_t channel_description;
    uint32_t hopping_present;
    uint32_t hopping;  // 0 Mobile Allocation, 1 Frequency Short List
    uint8_t mobile_allocation_count;
    uint8_t mobile_allocation_capacity;
    uint8_t* mobile_allocation_items;
    uint8_t frequency_short_list[8];
};

template <class Op>
void describe(Op& op, group_call_information_rest& s) {
    op.field("Group Call Reference", s.reference_high, 1);
    op.field("Group Call Reference", s.reference_low, 32);
    // The options nest: the hopping flag is looked for only when a Channel Description was sent,
    // and the choice between the two frequency forms only when hopping is present. The shortest
    // remainder is 33 + 1 = 34 bits. The Frequency Short List has a fixed eight octets, while the
    // Mobile Allocation brings its own length.
    op.optional("Group Channel Description", s.channel_present, [&](auto& o) {
        o.field("Channel Description", s.channel_description, 24);
        o.optional("Hopping", s.hopping_present, [&](auto& p) {
            p.choice("Frequencies", s.hopping, 1, alternative(0, 1, "Mobile Allocation", [&](auto& q) {
                         q.counted_string("Mobile Allocation", s.mobile_allocation_count,
                                          s.mobile_allocation_capacity, s.mobile_allocation_items, 8, 8);
                     }),
                     alternative(1, 1, "Frequency Short List",
                                 [&](auto& q) { q.fields("Frequency Short List", s.frequency_short_list, 8); }));
        });
    });
}

// The Packet Page Indications have no presence flag, as each is itself a single L/H bit.
struct p1_rest_octets {
    uint32_t nln_present;
    nln_pch nln;
    uint32_t priority_1_present;
    uint8_t priority_1;
    uint32_t priority_2_present;
    uint8_t priority_2;
    uint32_t group_call_information_present;
    uint8_t group_call_information;
    uint8_t packet_page_indication_1;
    uint8_t packet_page_indication_2;
};
static_assert(sizeof(p1_rest_octets) == 32);
// group_call_information and the two indications are consecutive bytes at 28, 29 and 30, and one
// byte of padding completes the 32.
static_assert(offsetof(p1_rest_octets, group_call_information) == 28);

// An untouched padding bit reads as L, so parts that a sender never wrote come out as absent. With
// all four options absent the decoded bits are just six: four flags and the two indications.
template <class Op>
void describe(Op& op, p1_rest_octets& s) {
    op.optional_lh("NLN(PCH)", s.nln_present, [&](auto& o) { o.element(nullptr, s.nln); });
    op.optional_lh("Priority 1", s.priority_1_present, [&](auto& o) { o.field("Priority 1", s.priority_1, 3); });
    op.optional_lh("Priority 2", s.priority_2_present, [&](auto& o) { o.field("Priority 2", s.priority_2, 3); });
    // The member holds the first 3 bits of the Group Call information; the
    // rest is taken, so that the Packet Page Indications are where they are.
    op.optional_lh("Group Call information", s.group_call_information_present, [&](auto& o) {
        // These are the highest bits of the 36-bit reference. Skipping the other 33 would make the
        // decoder read reference bits as Packet Page Indications.
        o.field("Group Call information", s.group_call_information, 3);
        group_call_information_rest rest;
        o.part_not_held("Group Call information, further bits", rest);
    });
    op.lh_bit("Packet Page Indication 1", s.packet_page_indication_1);
    op.lh_bit("Packet Page Indication 2", s.packet_page_indication_2);
    op.rest_not_held();  // additions of Rel-6 and later
}

struct p2_rest_octets {
    uint32_t cn3_present;
    uint8_t cn3;
    uint32_t nln_present;
    nln_pch nln;
    uint32_t priority_1_present;
    uint8_t priority_1;
    uint32_t priority_2_present;
    uint8_t priority_2;
    uint32_t priority_3_present;
    uint8_t priority_3;
    uint8_t packet_page_indication_3;
};
static_assert(sizeof(p2_rest_octets) == 40);
// priority_3 at 36 and the indication at 37 share the last four bytes; two of padding give the
// size 40.
static_assert(offsetof(p2_rest_octets, packet_page_indication_3) == 37);

// CN3 comes before NLN(PCH) here, and there is one indication bit against two in P1. With the
// options absent this takes six bits; with all of them present it takes 3 + 4 + 3 × 4 + 1 = 20.
template <class Op>
void describe(Op& op, p2_rest_octets& s) {
    op.optional_lh("CN3", s.cn3_present, [&](auto& o) { o.field("CN3", s.cn3, 2); });
    op.optional_lh("NLN(PCH)", s.nln_present, [&](auto& o) { o.element(nullptr, s.nln); });
    op.optional_lh("Priority 1", s.priority_1_present, [&](auto& o) { o.field("Priority 1", s.priority_1, 3); });
    op.optional_lh("Priority 2", s.priority_2_present, [&](auto& o) { o.field("Priority 2", s.priority_2, 3); });
    op.optional_lh("Priority 3", s.priority_3_present, [&](auto& o) { o.field("Priority 3", s.priority_3, 3); });
    op.lh_bit("Packet Page Indication 3", s.packet_page_indication_3);
    op.rest_not_held();  // additions of Rel-6 and later
}

// Flag and value have the same layout as the separate pairs in P1 and P2; as a struct they can be
// held in an array and described in a loop.
struct optional_priority {
    uint32_t present;
    uint8_t value;
};
static_assert(sizeof(optional_priority) == 8);

struct p3_rest_octets {
    uint32_t cn3_cn4_present;
    // One flag covers both values, so they are present or absent together. CN3 = 2 and CN4 = 1 are
    // stored as binary 1001, which is 9; shifting right by two gives CN3 and masking with 3 gives
    // CN4.
    uint8_t cn3_cn4;  // CN3 in the high two bits, CN4 in the low two
    uint32_t nln_present;
    nln_pch nln;
    optional_priority priority[4];
};
static_assert(sizeof(p3_rest_octets) == 48);
static_assert(offsetof(p3_rest_octets, priority) == 16);

template <class Op>
void describe(Op& op, p3_rest_octets& s) {
    static const char* const names[4] = {"Priority 1", "Priority 2", "Priority 3", "Priority 4"};
    op.optional_lh("CN3 and CN4", s.cn3_cn4_present, [&](auto& o) { o.field("CN3 and CN4", s.cn3_cn4, 4); });
    op.optional_lh("NLN(PCH)", s.nln_present, [&](auto& o) { o.element(nullptr, s.nln); });
    // The priorities are taken in ascending order, index 0 being Priority 1. Each has its own
    // flag, so a gap is possible, such as Priority 2 present while Priority 1 is absent.
    for (int i = 0; i < 4; ++i)
        op.optional_lh(names[i], s.priority[i].present, [&](auto& o) { o.field(names[i], s.priority[i].value, 3); });
    op.rest_not_held();  // additions of Rel-10 and later
}

// Mobile Identity of PAGING REQUEST TYPE 1, room for seven octets after the
// first digit. The length says how many were sent; those beyond the room
// are passed over, so the rest octets start where the length says.
struct paging_mobile_identity {
    // The length counts the octet that holds the first digit, the odd/even bit and the type, so it
    // is one more than the number of octets that follow.
    uint8_t length;
    uint8_t identity_digit_1;
    uint8_t odd_even;
    uint8_t type_of_identity;
    uint8_t octets[7];
};
static_assert(sizeof(paging_mobile_identity) == 11);

template <class Op>
void describe(Op& op, paging_mobile_identity& s) {
    op.field("length", s.length, 8);
    op.field("Identity digit 1", s.identity_digit_1, 4);
    op.field("Odd/even indicator", s.odd_even, 1);
    op.field("Type of identity", s.type_of_identity, 3);
    // The last argument accounts for the octet already described. A length of 5 leaves four
    // octets, and 8 leaves seven, which fills the array. With 10, nine were sent: seven are kept
    // and two passed over.
    op.fields_sized("Identity digits", s.octets, 8, s.length, 1);
}

// Channel Needed (high half: the second channel in the higher bits) and
// Page Mode (low half), as every paging request starts.
#define KSV_RR_PAGING_MODE_FIELDS(op, s)                                   \
    op.field("Channel Needed (second)", (s).channel_needed_second, 2);     \
    op.field("Channel Needed (first)", (s).channel_needed_first, 2);       \
    op.field("Page Mode spare", (s).page_mode_spare, 2);                   \
    op.field("Page Mode", (s).page_mode, 2)

// PAGING REQUEST TYPE 1. The layout has no Mobile Identity 2 member: the
// optional element (IEI 0x17, TS 44.018 9.1.22), sent inside the L2 pseudo
// length, is taken without being kept, so that the P1 Rest Octets start
// after it.
struct paging_request_type_1 {
    ccch_header header;
    uint8_t channel_needed_second;
    uint8_t channel_needed_first;
    uint8_t page_mode_spare;
    uint8_t page_mode;
    paging_mobile_identity mobile_identity_1;
    p1_rest_octets rest_octets;
};
static_assert(sizeof(paging_request_type_1) == 52);
// All members up to the identity are single bytes, so it can start at 9. Its 11 bytes end at 19
// and the rest octets follow at 20 without padding.
static_assert(offsetof(paging_request_type_1, mobile_identity_1) == 9 &&
              offsetof(paging_request_type_1, rest_octets) == 20);

template <class Op>
void describe(Op& op, paging_request_type_1& s) {
    describe_ccch_header(op, s.header);
    // The macro expands to four statements rather than one, so it must not become the body of an
    // if or a loop without braces.
    KSV_RR_PAGING_MODE_FIELDS(op, s);
    op.element("Mobile Identity 1", s.mobile_identity_1);
    // The pseudo length does not count its own octet, so adding 1 gives the end of that region
    // from the start of the message. With a TMSI as first identity, ten octets are used up and the
    // pseudo length is 9: 9 + 1 = 10 leaves no room for a second one. The header has to be
    // described first, since the limit comes from it.
    op.element_not_held("Mobile Identity 2", 0x17, uint32_t(s.header.l2_pseudo_length) + 1);
    op.element("P1 Rest Octets", s.rest_octets);
}

// PAGING REQUEST TYPE 2: two TMSI/P-TMSI values. The layout has no Mobile
// Identity 3 member: the optional element (IEI 0x17, TS 44.018 9.1.23)
// inside the L2 pseudo length is taken without being kept.
struct paging_request_type_2 {
    ccch_header header;
    uint8_t channel_needed_second;
    uint8_t channel_needed_first;
    uint8_t page_mode_spare;
    uint8_t page_mode;
    // The value is a bare 32-bit number, with no length or type in front, unlike the identity in
    // type 1.
    uint32_t mobile_identity_1;
    uint32_t mobile_identity_2;
    p2_rest_octets rest_octets;
};
static_assert(sizeof(paging_request_type_2) == 60);
// The single bytes end at 8, and three of padding bring the first 32-bit identity to 12.
static_assert(offsetof(paging_request_type_2, mobile_identity_1) == 12 &&
              offsetof(paging_request_type_2, rest_octets) == 20);

template <class Op>
void describe(Op& op, paging_request_type_2& s) {
    describe_ccch_header(op, s.header);
    KSV_RR_PAGING_MODE_FIELDS(op, s);
    op.field("Mobile Identity 1", s.mobile_identity_1, 32);
    op.field("Mobile Identity 2", s.mobile_identity_2, 32);
    // The two identities end at octet 12, so a pseudo length of 11 means that no third one was
    // sent. Anything up to the limit is tried before the P2 Rest Octets begin.
    op.element_not_held("Mobile Identity 3", 0x17, uint32_t(s.header.l2_pseudo_length) + 1);
    op.element("P2 Rest Octets", s.rest_octets);
}

// PAGING REQUEST TYPE 3: four TMSI/P-TMSI values.
struct paging_request_type_3 {
    ccch_header header;
    uint8_t channel_needed_second;
    uint8_t channel_needed_first;
    uint8_t page_mode_spare;
    uint8_t page_mode;
    uint32_t mobile_identity_1;
    uint32_t mobile_identity_2;
    uint32_t mobile_identity_3;
    uint32_t mobile_identity_4;
    p3_rest_octets rest_octets;
};
static_assert(sizeof(paging_request_type_3) == 76);
// Four identities of four bytes from 12 on end at 27, so the rest octets start at 28 and the size
// is 28 + 48 = 76.
static_assert(offsetof(paging_request_type_3, rest_octets) == 28);

template <class Op>
void describe(Op& op, paging_request_type_3& s) {
    describe_ccch_header(op, s.header);
    KSV_RR_PAGING_MODE_FIELDS(op, s);
    op.field("Mobile Identity 1", s.mobile_identity_1, 32);
    op.field("Mobile Identity 2", s.mobile_identity_2, 32);
    op.field("Mobile Identity 3", s.mobile_identity_3, 32);
    op.field("Mobile Identity 4", s.mobile_identity_4, 32);
    // This message has no optional element, so the rest octets follow the fourth identity directly
    // and the pseudo length is not consulted.
    op.element("P3 Rest Octets", s.rest_octets);
}

#undef KSV_RR_PAGING_MODE_FIELDS

}  // namespace ksv::rr
