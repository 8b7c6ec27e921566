// Element types of the RLC/MAC assignment and control messages that several
// messages share: timing advance, power control, frequency parameters with
// the GPRS mobile allocation, the uplink allocations, PRACH control, the
// Ack/Nack descriptions. One description each, written from the CSN.1 of
// TS 44.060 Rel-13 (13.6.0).
#pragma once

#include <cstddef>
#include <cstdint>

#include "codec/bits/shared_elements.h"
#include "interfaces/asn/rr/src/csn_elements.h"

namespace ksv::csn {

// --- Packet Timing Advance ----------------------------------------------------
struct timing_advance_index {
    // C++ lets a data member bear its class's name only while the class declares no constructor.
    // Adding one here would stop the header from compiling.
    uint8_t timing_advance_index;
    uint8_t timing_advance_timeslot_number;
};

// The two parts are independent: value, index, both or neither may be there. Test the presence
// word before using the member behind it.
struct packet_timing_advance {
    uint32_t timing_advance_value_present;
    uint8_t timing_advance_value;
    uint32_t timing_advance_index_present;
    timing_advance_index index;
};

// The calls stand in the order of the fields on the air, and the last argument is the width in
// bits. Swapping two calls changes the message, while swapping two struct members changes only the
// layout in memory.
template <class Op>
void describe(Op& op, timing_advance_index& s) {
    op.field("TIMING_ADVANCE_INDEX", s.timing_advance_index, 4);
    op.field("TIMING_ADVANCE_TIMESLOT_NUMBER", s.timing_advance_timeslot_number, 3);
}

// With both parts absent this is 2 bits, one per presence flag. With both there it is 1 + 6 + 1 +
// 4 + 3 = 15 bits.
template <class Op>
void describe(Op& op, packet_timing_advance& s) {
    op.optional("TIMING_ADVANCE_VALUE_PRESENT", s.timing_advance_value_present,
                [&] { op.field("TIMING_ADVANCE_VALUE", s.timing_advance_value, 6); });
    op.optional("TIMING_ADVANCE_INDEX_PRESENT", s.timing_advance_index_present,
                [&] { op.structure("Timing Advance Index", s.index); });
}

// --- Global Packet Timing Advance ---------------------------------------------
struct global_packet_timing_advance {
    // One timing advance value serves both directions, but uplink and downlink have an index of
    // their own, each with its own presence word.
    uint32_t timing_advance_value_present;
    uint8_t timing_advance_value;
    uint32_t uplink_index_present;
    timing_advance_index uplink_index;
    uint32_t downlink_index_present;
    timing_advance_index downlink_index;
};

template <class Op>
void describe(Op& op, global_packet_timing_advance& s) {
    op.optional("TIMING_ADVANCE_VALUE_PRESENT", s.timing_advance_value_present,
                [&] { op.field("TIMING_ADVANCE_VALUE", s.timing_advance_value, 6); });
    // Both index parts go through the same timing_advance_index description, so a change there
    // alters both directions here and Packet Timing Advance too. The whole runs from 3 to 23 bits.
    op.optional("UPLINK_TIMING_ADVANCE_PRESENT", s.uplink_index_present,
                [&] { op.structure("Uplink Timing Advance", s.uplink_index); });
    op.optional("DOWNLINK_TIMING_ADVANCE_PRESENT", s.downlink_index_present,
                [&] { op.structure("Downlink Timing Advance", s.downlink_index); });
}

// --- Power Control Parameters -------------------------------------------------
// The eight { 0 | 1 < GAMMA_TN : bit (5) > } as an inline array.
struct gamma_tn {
    // An absent timeslot keeps its place in the array, so the array index is always the timeslot
    // number and `present` must be tested per entry.
    uint32_t present;
    uint8_t gamma;
};

struct power_control_parameters {
    uint8_t alpha;
    gamma_tn gamma[8];
};

template <class Op>
void describe(Op& op, power_control_parameters& s) {
    op.field("ALPHA", s.alpha, 4);
    // The presence flag is taken inside the element callback, once per timeslot. ALPHA and eight
    // absent entries make 4 + 8 = 12 bits; eight present ones make 4 + 8 * 6 = 52.
    op.inline_array("Gamma TN", s.gamma, [&](gamma_tn& g) {
        op.optional("GAMMA_PRESENT", g.present, [&] { op.field("GAMMA", g.gamma, 5); });
    });
}

// --- Global Power Control Parameters ------------------------------------------
struct global_power_control_parameters {
    uint8_t alpha;
    uint8_t t_avg_w;
    uint8_t t_avg_t;
    uint8_t pb;
    uint8_t pc_meas_chan;
    uint8_t n_avg_i;
};

template <class Op>
void describe(Op& op, global_power_control_parameters& s) {
    op.field("ALPHA", s.alpha, 4);
    op.field("T_AVG_W", s.t_avg_w, 5);
    op.field("T_AVG_T", s.t_avg_t, 5);
    op.field("PB", s.pb, 4);
    op.field("PC_MEAS_CHAN", s.pc_meas_chan, 1);
    // The bit has no member in the struct but still takes its place on the air. Without this line
    // N_AVG_I would be taken one bit too early and the total would no longer be 24 bits.
    op.fixed(0, 1);  // once INT_MEAS_CHANNEL_LIST_AVAIL, no longer used
    op.field("N_AVG_I", s.n_avg_i, 4);
}

// --- GPRS Mobile Allocation -----------------------------------------------------
// The RFL number list and the ARFCN index list contain themselves: each
// entry, the first too, is a separate block held by address behind its
// presence word (the first one's in the allocation).
struct rfl_number_list {
    // `next_present` is 0 in the last entry. Follow `next` only while it is set.
    uint8_t rfl_number;
    uint32_t next_present;
    rfl_number_list* next;
};

struct arfcn_index_list {
    uint8_t arfcn_index;
    uint32_t next_present;
    arfcn_index_list* next;
};

// `ma_bitmap_bits` counts bits, not octets, and the buffer lies outside the struct.
struct ma_bitmap_allocation {
    uint8_t ma_length;
    uint16_t ma_bitmap_bits;
    uint8_t* ma_bitmap;
};

struct arfcn_index_allocation {
    uint32_t arfcn_index_list_present;
    arfcn_index_list* list;
};

struct gprs_mobile_allocation {
    uint8_t hsn;
    uint32_t rfl_number_list_present;
    rfl_number_list* rfl_list;
    // Tells which member of `u` is in use. The two share storage, so read this before touching
    // `u`.
    uint32_t allocation;  // 0 MA bitmap, 1 ARFCN index list
    union {
        ma_bitmap_allocation ma_bitmap;
        arfcn_index_allocation arfcn_index;
    } u;
};


// The description calls itself through the chain, so the depth of the calls grows with the length
// of the list. An entry takes 4 + 1 = 5 bits; three entries take 15, the last ending in a 0.
template <class Op>
void describe(Op& op, rfl_number_list& s) {
    op.field("RFL_NUMBER", s.rfl_number, 4);
    op.chain("NEXT_PRESENT", s.next_present, s.next, [&](rfl_number_list& n) { describe(op, n); });
}

// Same recursion as for the RFL numbers, with a 6-bit index: 7 bits per entry.
template <class Op>
void describe(Op& op, arfcn_index_list& s) {
    op.field("ARFCN_INDEX", s.arfcn_index, 6);
    op.chain("NEXT_PRESENT", s.next_present, s.next, [&](arfcn_index_list& n) { describe(op, n); });
}

template <class Op>
void describe(Op& op, gprs_mobile_allocation& s) {
    op.field("HSN", s.hsn, 6);
    // The presence bit for the first entry belongs to the allocation, and those for later entries
    // to the entry before. An empty list is thus a single 0 here.
    op.chain("RFL_NUMBER_LIST_PRESENT", s.rfl_number_list_present, s.rfl_list,
             [&](rfl_number_list& l) { describe(op, l); });
    op.choice("ALLOCATION", s.allocation, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) {
            ma_bitmap_allocation& m = s.u.ma_bitmap;
            // Stores the length under the key "ma_length" as well as in the struct, since the
            // bitmap below looks it up by that key. The two calls must keep this order and the
            // same key.
            op.named_field("ma_length", "MA_LENGTH", m.ma_length, 6);
            // The field holds the length less one: 0 gives a bitmap of 1 bit and 63 gives 64, so a
            // bitmap is never empty.
            op.bits("MA_BITMAP", m.ma_bitmap_bits, m.ma_bitmap, [&] { return op.named("ma_length") + 1; });
        } else {
            arfcn_index_allocation& a = s.u.arfcn_index;
            // This arm has a presence bit of its own, so choosing the ARFCN index list does not
            // promise an entry: test `arfcn_index_list_present` before following `list`.
            op.chain("ARFCN_INDEX_LIST_PRESENT", a.arfcn_index_list_present, a.list,
                     [&](arfcn_index_list& l) { describe(op, l); });
        }
    });
}

// --- Frequency Parameters -------------------------------------------------------
struct change_marks {
    uint8_t change_mark_1;
    uint32_t change_mark_2_present;
    uint8_t change_mark_2;
};

// Refers to a mobile allocation by `ma_number` instead of carrying it. The second change mark sits
// inside `marks`, so it can be there only when the first one is.
struct indirect_encoding {
    uint8_t maio;
    uint8_t ma_number;
    uint32_t change_mark_1_present;
    change_marks marks;
};

struct direct_encoding_1 {
    uint8_t maio;
    gprs_mobile_allocation mobile_allocation;
};

struct direct_encoding_2 {
    uint8_t maio;
    uint8_t hsn;
    // Holds the count less three; `ma_frequency_list_octets` is the true size of the buffer.
    uint8_t length_of_ma_frequency_list_contents;
    uint16_t ma_frequency_list_octets;
    uint8_t* ma_frequency_list_contents;
};

struct frequency_parameters {
    uint8_t tsc;
    // Selects the member of `u`, and is the position in frequency_encoding_codes below.
    uint32_t encoding;  // 0 ARFCN, 1 indirect, 2 direct 1, 3 direct 2
    union {
        uint16_t arfcn;
        indirect_encoding indirect;
        direct_encoding_1 direct_1;
        direct_encoding_2 direct_2;
    } u;
};

// The position in this table is the index that the choice hands on, so the order of the entries
// fixes the meaning of `encoding`. Here position and code value happen to be equal; reordering the
// table would break the branches in describe.
inline constexpr csn_code frequency_encoding_codes[] = {{0b00, 2}, {0b01, 2}, {0b10, 2}, {0b11, 2}};

template <class Op>
void describe(Op& op, change_marks& s) {
    op.field("CHANGE_MARK_1", s.change_mark_1, 2);
    op.optional("CHANGE_MARK_2_PRESENT", s.change_mark_2_present,
                [&] { op.field("CHANGE_MARK_2", s.change_mark_2, 2); });
}

// Takes 11 bits without change marks, 14 with the first and 16 with both.
template <class Op>
void describe(Op& op, indirect_encoding& s) {
    op.field("MAIO", s.maio, 6);
    op.field("MA_NUMBER", s.ma_number, 4);
    op.optional("CHANGE_MARK_1_PRESENT", s.change_mark_1_present,
                [&] { op.structure("Change Marks", s.marks); });
}

template <class Op>
void describe(Op& op, direct_encoding_1& s) {
    op.field("MAIO", s.maio, 6);
    op.structure("GPRS Mobile Allocation", s.mobile_allocation);
}

template <class Op>
void describe(Op& op, direct_encoding_2& s) {
    op.field("MAIO", s.maio, 6);
    op.field("HSN", s.hsn, 6);
    // The named value must be stored before the octets below ask for it. A field of 0 means 3
    // octets and 15 means 18.
    op.named_field("length_of_ma_frequency_list_contents", "LENGTH_OF_MA_FREQUENCY_LIST_CONTENTS",
                   s.length_of_ma_frequency_list_contents, 4);
    op.octets("MA_FREQUENCY_LIST_CONTENTS", s.ma_frequency_list_octets, s.ma_frequency_list_contents,
              [&] { return op.named("length_of_ma_frequency_list_contents") + 3; });
}

template <class Op>
void describe(Op& op, frequency_parameters& s) {
    op.field("TSC", s.tsc, 3);
    op.choice("ENCODING", s.encoding, frequency_encoding_codes, [&](uint32_t i) {
        // The last branch takes index 3 by elimination, so a fifth entry in the code table would
        // need a branch of its own. The ARFCN form is the shortest: 3 + 2 + 10 = 15 bits.
        if (i == 0) op.field("ARFCN", s.u.arfcn, 10);
        else if (i == 1) op.structure("Indirect Encoding", s.u.indirect);
        else if (i == 2) op.structure("Direct Encoding 1", s.u.direct_1);
        else op.structure("Direct Encoding 2", s.u.direct_2);
    });
}

// --- Starting Frame Number Description ------------------------------------------
struct starting_frame_number {
    // Both members of `u` are 16-bit words in the same place, so the number alone does not tell an
    // absolute frame number from a relative one. Pass this word along with it.
    uint32_t encoding;  // 0 absolute (16 bits), 1 relative (13 bits)
    union {
        uint16_t absolute_frame_number;
        uint16_t relative_frame_number;
    } u;
};

// The two forms differ in length on the air, 17 bits absolute and 14 relative with the choice bit,
// so whatever follows depends on this choice.
template <class Op>
void describe(Op& op, starting_frame_number& s) {
    op.choice("ENCODING", s.encoding, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.field("ABSOLUTE_FRAME_NUMBER_ENCODING", s.u.absolute_frame_number, 16);
        else op.field("RELATIVE_FRAME_NUMBER_ENCODING", s.u.relative_frame_number, 13);
    });
}

// --- Uplink allocations -----------------------------------------------------------
using bits::p0_pr_mode;  // shared with the radio resource family

struct usf_tn {
    uint32_t present;
    uint8_t usf;
};

struct usf_gamma {
    uint8_t usf;
    uint8_t gamma;
};

// USF and GAMMA share one presence word: with power control a timeslot has both or neither.
struct usf_gamma_tn {
    uint32_t present;
    usf_gamma value;
};

struct timeslot_allocation_with_power {
    uint8_t alpha;
    usf_gamma_tn tn[8];
};

// The timeslot allocation of a dynamic allocation: USF_TN0..7, or ALPHA and
// USF_TN0..7 with their GAMMA_TN.
union timeslot_allocation {
    // `usf` begins at offset 0 but `power.tn` at 4, after alpha and its padding. Reading the wrong
    // arm therefore mixes up presence words and values.
    usf_tn usf[8];
    timeslot_allocation_with_power power;
};

// The union does not say which arm it holds, so the caller passes the word kept beside it. Having
// two arguments besides `op`, this is a plain helper that the owning structs call, not a describe
// overload.
template <class Op>
void describe_timeslot_allocation(Op& op, uint32_t& word, timeslot_allocation& u) {
    op.choice("WITH_POWER_CONTROL", word, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) {
            // The form without power control takes 1 + 8 = 9 bits with no timeslot assigned and 1
            // + 8 * 4 = 33 with all eight.
            op.inline_array("USF TN", u.usf, [&](usf_tn& t) {
                op.optional("USF_PRESENT", t.present, [&] { op.field("USF", t.usf, 3); });
            });
        } else {
            // ALPHA comes once, ahead of the eight entries, and is there even if none of them is
            // present. All eight present make 1 + 4 + 8 * 9 = 77 bits.
            op.field("ALPHA", u.power.alpha, 4);
            op.inline_array("USF Gamma TN", u.power.tn, [&](usf_gamma_tn& t) {
                op.optional("USF_PRESENT", t.present, [&] {
                    op.field("USF", t.value.usf, 3);
                    op.field("GAMMA", t.value.gamma, 5);
                });
            });
        }
    });
}

// The Dynamic Allocation struct of Packet Uplink Assignment; EXTENDED_DYNAMIC_
// ALLOCATION tells an extended dynamic allocation apart.
struct dynamic_allocation {
    // Does not change the layout: both kinds of allocation use the same members, and this bit is
    // what tells the reader how to take the USF values.
    uint8_t extended_dynamic_allocation;
    uint32_t p0_present;
    p0_pr_mode p0;
    uint8_t usf_granularity;
    uint32_t uplink_tfi_assignment_present;
    uint8_t uplink_tfi_assignment;
    uint32_t tbf_starting_time_present;
    starting_frame_number tbf_starting_time;
    uint32_t allocation;  // 0 timeslot allocation, 1 with power control parameters
    timeslot_allocation timeslots;
};

template <class Op>
void describe(Op& op, dynamic_allocation& s) {
    op.field("EXTENDED_DYNAMIC_ALLOCATION", s.extended_dynamic_allocation, 1);
    op.optional("P0_PRESENT", s.p0_present, [&] { op.structure("P0", s.p0); });
    op.field("USF_GRANULARITY", s.usf_granularity, 1);
    op.optional("UPLINK_TFI_ASSIGNMENT_PRESENT", s.uplink_tfi_assignment_present,
                [&] { op.field("UPLINK_TFI_ASSIGNMENT", s.uplink_tfi_assignment, 5); });
    // Keeps the place of a bit that has no member. It must stay between the TFI and the starting
    // time.
    op.fixed(0, 1);  // '1' belonged to an earlier version of the protocol
    op.optional("TBF_STARTING_TIME_PRESENT", s.tbf_starting_time_present,
                [&] { op.structure("TBF Starting Time", s.tbf_starting_time); });
    // Passes the selector and the union of this struct together; they must come from the same
    // object.
    describe_timeslot_allocation(op, s.allocation, s.timeslots);
}

// The same allocation in Packet Timeslot Reconfigure, whose uplink TFI sits
// outside it.
struct reconfigure_dynamic_allocation {
    // A type of its own, since without the uplink TFI pair the starting time moves from offset 24
    // to 16 and the size from 104 to 96. A pointer to one must not be used as the other.
    uint8_t extended_dynamic_allocation;
    uint32_t p0_present;
    p0_pr_mode p0;
    uint8_t usf_granularity;
    uint32_t tbf_starting_time_present;
    starting_frame_number tbf_starting_time;
    uint32_t allocation;
    timeslot_allocation timeslots;
};

template <class Op>
void describe(Op& op, reconfigure_dynamic_allocation& s) {
    op.field("EXTENDED_DYNAMIC_ALLOCATION", s.extended_dynamic_allocation, 1);
    op.optional("P0_PRESENT", s.p0_present, [&] { op.structure("P0", s.p0); });
    op.field("USF_GRANULARITY", s.usf_granularity, 1);
    // The same unused bit as in dynamic_allocation, here straight after USF_GRANULARITY as no TFI
    // comes between.
    op.fixed(0, 1);
    op.optional("TBF_STARTING_TIME_PRESENT", s.tbf_starting_time_present,
                [&] { op.structure("TBF Starting Time", s.tbf_starting_time); });
    describe_timeslot_allocation(op, s.allocation, s.timeslots);
}

struct alpha_gamma {
    uint8_t alpha;
    uint8_t gamma_tn;
};

template <class Op>
void describe(Op& op, alpha_gamma& s) {
    op.field("ALPHA", s.alpha, 4);
    op.field("GAMMA_TN", s.gamma_tn, 5);
}

// P0, a fixed 0, PR_MODE: the fixed bit once selected BTS_PWR_CTRL_MODE.
template <class Op>
void describe_p0_fixed_pr_mode(Op& op, uint32_t& present, p0_pr_mode& p) {
    // The fields are spelled out instead of being given to op.structure, because the fixed bit
    // stands between the two members. Present, the group takes 1 + 4 + 1 + 1 = 7 bits; absent, 1.
    op.optional("P0_PRESENT", present, [&] {
        op.field("P0", p.p0, 4);
        op.fixed(0, 1);
        op.field("PR_MODE", p.pr_mode, 1);
    });
}

struct single_block_allocation {
    uint8_t timeslot_number;
    uint32_t alpha_present;
    alpha_gamma alpha;
    uint32_t p0_present;
    p0_pr_mode p0;
    // Has no presence word: a single block allocation always states its starting time, unlike the
    // dynamic ones.
    starting_frame_number tbf_starting_time;
};

// From 3 + 1 + 1 + 14 = 19 bits, with neither option and a relative frame number, up to 3 + 10 + 7
// + 17 = 37.
template <class Op>
void describe(Op& op, single_block_allocation& s) {
    op.field("TIMESLOT_NUMBER", s.timeslot_number, 3);
    op.optional("ALPHA_PRESENT", s.alpha_present, [&] { op.structure("Alpha Gamma", s.alpha); });
    describe_p0_fixed_pr_mode(op, s.p0_present, s.p0);
    op.structure("TBF Starting Time", s.tbf_starting_time);
}

// A single block allocation and the number of blocks: laid out as if its
// members stood one by one.
struct multi_block_allocation {
    single_block_allocation block;
    uint8_t number_of_radio_blocks_allocated;
};

template <class Op>
void describe(Op& op, multi_block_allocation& s) {
    // Calls describe directly, not op.structure, so the fields of the block are given to `op` at
    // the same level as the count after them.
    describe(op, s.block);
    op.field("NUMBER_OF_RADIO_BLOCKS_ALLOCATED", s.number_of_radio_blocks_allocated, 2);
}

// --- PRACH Control Parameters ---------------------------------------------------
// { 0 | 1 < PERSISTENCE_LEVEL : bit (4) > * 4 }, each level left-aligned in
// its octet, as in every message that carries the four levels.
template <class Op>
void describe_persistence_level(Op& op, uint32_t& present, uint8_t (&levels)[4]) {
    // `levels` is a reference to an array, which keeps its length of 4 in the type; a plain
    // pointer would lose it. The 4 in the call is the width of a level: level 5 (0101) is held as
    // 0x50.
    op.optional("PERSISTENCE_LEVEL_PRESENT", present, [&] { op.inline_bits("PERSISTENCE_LEVEL", levels, 4); });
}

struct prach_control_parameters {
    uint16_t acc_contr_class;
    // The value stands in the top two bits: 2 (binary 10) is held as 0x80, so shift right by 6 to
    // get the number.
    uint8_t max_retrans[4];  // each 2 bits, left-aligned
    uint8_t s;
    uint8_t tx_int;
    uint32_t persistence_level_present;
    uint8_t persistence_level[4];
};

// The fixed part is 16 + 8 + 4 + 4 = 32 bits. The persistence levels add 1 bit if absent and 17 if
// present.
template <class Op>
void describe(Op& op, prach_control_parameters& s) {
    op.field("ACC_CONTR_CLASS", s.acc_contr_class, 16);
    op.inline_bits("MAX_RETRANS", s.max_retrans, 2);
    op.field("S", s.s, 4);
    op.field("TX_INT", s.tx_int, 4);
    describe_persistence_level(op, s.persistence_level_present, s.persistence_level);
}

// --- COMPACT reduced MA ---------------------------------------------------------
struct compact_reduced_ma {
    // Unlike MA_LENGTH above, this is the number of bits itself, with nothing added: 0 stands for
    // an empty bitmap and 127 is the most.
    uint8_t length_of_reduced_ma_bitmap;
    uint16_t reduced_ma_bitmap_bits;
    uint8_t* reduced_ma_bitmap;
    uint32_t maio_2_present;
    uint8_t maio_2;
};

template <class Op>
void describe(Op& op, compact_reduced_ma& s) {
    // Must come before the bitmap, whose length is looked up under this key.
    op.named_field("length_of_reduced_ma_bitmap", "LENGTH_OF_REDUCED_MA_BITMAP", s.length_of_reduced_ma_bitmap, 7);
    op.bits("REDUCED_MA_BITMAP", s.reduced_ma_bitmap_bits, s.reduced_ma_bitmap,
            [&] { return op.named("length_of_reduced_ma_bitmap"); });
    op.optional("MAIO_2_PRESENT", s.maio_2_present, [&] { op.field("MAIO_2", s.maio_2, 6); });
}

// --- Ack/Nack Description -----------------------------------------------------------
struct ack_nack_description {
    uint8_t final_ack_indication;
    uint8_t starting_sequence_number;
    uint16_t received_block_bitmap_bits;  // 64
    uint8_t* received_block_bitmap;
};

// The size never varies: 1 + 7 + 64 = 72 bits, or 9 octets.
template <class Op>
void describe(Op& op, ack_nack_description& s) {
    op.field("FINAL_ACK_INDICATION", s.final_ack_indication, 1);
    op.field("STARTING_SEQUENCE_NUMBER", s.starting_sequence_number, 7);
    // The length is given as a callback because op.bits takes one everywhere in these
    // descriptions; here it returns a constant and needs no named field.
    op.bits("RECEIVED_BLOCK_BITMAP", s.received_block_bitmap_bits, s.received_block_bitmap, [] { return 64u; });
}

// --- EGPRS Ack/Nack Description -----------------------------------------------------
// The compressed bitmap stays as the bits received: its run lengths are the
// receiver's business.
struct egprs_compressed_bitmap {
    // Counts the bits of the bitmap alone. The colour code between the two is not part of it.
    uint8_t compressed_bitmap_length;
    uint8_t compressed_bitmap_starting_color_code;
    uint16_t compressed_received_block_bitmap_bits;
    uint8_t* compressed_received_block_bitmap;
};

struct egprs_ack_nack_description {
    uint8_t final_ack_indication;
    uint8_t beginning_of_window;
    uint8_t end_of_window;
    uint16_t starting_sequence_number;
    // When this is 0 the bits after the flag belong to the uncompressed bitmap at once, and
    // `compressed` has no meaning.
    uint32_t compressed_bitmap_present;
    egprs_compressed_bitmap compressed;
    uint16_t uncompressed_received_block_bitmap_bits;
    uint8_t* uncompressed_received_block_bitmap;
};

struct egprs_ack_nack_with_length {
    uint8_t length_l;
    egprs_ack_nack_description description;
};

// 0: the description fills the rest of the message; 1: LENGTH L bounds it.
struct egprs_ack_nack {
    // Also decides where the uncompressed bitmap ends, as its size is not sent: at the end of the
    // message for 0, after LENGTH L bits for 1.
    uint32_t form;
    union {
        egprs_ack_nack_description rest_of_message;
        egprs_ack_nack_with_length with_length;
    } u;
};

template <class Op>
void describe(Op& op, egprs_compressed_bitmap& s) {
    op.named_field("compressed_bitmap_length", "COMPRESSED_BITMAP_LENGTH", s.compressed_bitmap_length, 7);
    op.field("COMPRESSED_BITMAP_STARTING_COLOR_CODE", s.compressed_bitmap_starting_color_code, 1);
    // The length counts bits and may be 0, which leaves the colour code with no bitmap after it.
    op.bits("COMPRESSED_RECEIVED_BLOCK_BITMAP", s.compressed_received_block_bitmap_bits,
            s.compressed_received_block_bitmap, [&] { return op.named("compressed_bitmap_length"); });
}

template <class Op>
void describe(Op& op, egprs_ack_nack_description& s) {
    op.field("FINAL_ACK_INDICATION", s.final_ack_indication, 1);
    op.field("BEGINNING_OF_WINDOW", s.beginning_of_window, 1);
    op.field("END_OF_WINDOW", s.end_of_window, 1);
    op.field("STARTING_SEQUENCE_NUMBER", s.starting_sequence_number, 11);
    op.optional("COMPRESSED_BITMAP_PRESENT", s.compressed_bitmap_present,
                [&] { op.structure("Compressed Bitmap", s.compressed); });
    // Must stay last, as it takes all the bits left in the current window. With a window of 40
    // bits, 15 go to the fields above and 25 remain; a compressed bitmap of 10 bits uses 18 more
    // and leaves 7.
    op.rest_bits("UNCOMPRESSED_RECEIVED_BLOCK_BITMAP", s.uncompressed_received_block_bitmap_bits,
                 s.uncompressed_received_block_bitmap);
}

template <class Op>
void describe(Op& op, egprs_ack_nack& s) {
    op.choice("FORM", s.form, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) {
            // No window is opened here, so the bitmap at the end of the description runs to the
            // end of what encloses it. Nothing can follow the description in this form.
            op.structure("EGPRS Ack/Nack Description", s.u.rest_of_message);
        } else {
            egprs_ack_nack_with_length& w = s.u.with_length;
            // The 8-bit length is in bits, not octets, and covers the description but not itself.
            // The window is what stops the rest-of-window bitmap, so fields after it can still be
            // read.
            op.sub_window("length", "LENGTH_L", w.length_l, 8, csn_window_unit::bits,
                          [&] { op.structure("EGPRS Ack/Nack Description", w.description); });
        }
    });
}

// Layouts as the 32-bit hosts see them (the ones holding addresses are
// checked with the other ILP32 layouts).
static_assert(sizeof(timing_advance_index) == 2);
// The structs checked from here on hold no pointers, so their layouts do not depend on the pointer
// size. A one-octet value ahead of a 32-bit presence word leaves three octets of padding.
static_assert(offsetof(packet_timing_advance, timing_advance_value) == 4);
static_assert(offsetof(packet_timing_advance, timing_advance_index_present) == 8);
static_assert(offsetof(packet_timing_advance, index) == 12 && sizeof(packet_timing_advance) == 16);
static_assert(offsetof(global_packet_timing_advance, uplink_index) == 12);
static_assert(offsetof(global_packet_timing_advance, downlink_index) == 20);
static_assert(sizeof(global_packet_timing_advance) == 24);
static_assert(sizeof(gamma_tn) == 8 && offsetof(power_control_parameters, gamma) == 4);
static_assert(sizeof(power_control_parameters) == 68);
static_assert(sizeof(global_power_control_parameters) == 6);
static_assert(offsetof(change_marks, change_mark_2_present) == 4 && offsetof(change_marks, change_mark_2) == 8);
static_assert(sizeof(change_marks) == 12);
static_assert(offsetof(indirect_encoding, ma_number) == 1 && offsetof(indirect_encoding, change_mark_1_present) == 4);
static_assert(offsetof(indirect_encoding, marks) == 8 && sizeof(indirect_encoding) == 20);
// The union needs 2 octets, but the 4-byte alignment of `encoding` rounds the size from 6 up to 8.
static_assert(offsetof(starting_frame_number, u) == 4 && sizeof(starting_frame_number) == 8);
static_assert(sizeof(p0_pr_mode) == 2 && sizeof(usf_tn) == 8 && sizeof(usf_gamma_tn) == 8);
// The power arm sets the size of the union: 4 + 8 * 8 = 68, against 64 for the plain USF entries.
static_assert(sizeof(timeslot_allocation_with_power) == 68 && sizeof(timeslot_allocation) == 68);
// `p0` takes two octets with no need for alignment, so `usf_granularity` follows directly at 10,
// and the next presence word starts at 12.
static_assert(offsetof(dynamic_allocation, p0) == 8 && offsetof(dynamic_allocation, usf_granularity) == 10);
static_assert(offsetof(dynamic_allocation, uplink_tfi_assignment) == 16);
static_assert(offsetof(dynamic_allocation, tbf_starting_time) == 24);
static_assert(offsetof(dynamic_allocation, allocation) == 32 && offsetof(dynamic_allocation, timeslots) == 36);
// 36 + 68 = 104: the timeslots come last and take about two thirds of the struct.
static_assert(sizeof(dynamic_allocation) == 104);
static_assert(offsetof(reconfigure_dynamic_allocation, tbf_starting_time) == 16);
static_assert(sizeof(reconfigure_dynamic_allocation) == 96);
static_assert(offsetof(single_block_allocation, alpha) == 8 && offsetof(single_block_allocation, p0) == 16);
static_assert(offsetof(single_block_allocation, tbf_starting_time) == 20 && sizeof(single_block_allocation) == 28);
// The count sits at 28, right after the whole block, which matches the flat layout since the block
// already ends on a multiple of 4. The one octet then brings the size to 32.
static_assert(offsetof(multi_block_allocation, number_of_radio_blocks_allocated) == 28);
static_assert(sizeof(multi_block_allocation) == 32);
static_assert(offsetof(prach_control_parameters, max_retrans) == 2 && offsetof(prach_control_parameters, s) == 6);
static_assert(offsetof(prach_control_parameters, tx_int) == 7);
static_assert(offsetof(prach_control_parameters, persistence_level_present) == 8);
// 12 + 4 = 16: the four levels end exactly on the alignment, so there is no padding at the tail.
static_assert(offsetof(prach_control_parameters, persistence_level) == 12 && sizeof(prach_control_parameters) == 16);

}  // namespace ksv::csn
