// The DCCH messages: a header, a mandatory part coded field by field and
// optional information elements found by an IEI scan.
#pragma once

#include "codec/rr/elements/elements.h"

namespace ksv::rr {

// An optional IE whose value is a TLV octet string: the length octet is the count.
#define KSV_RR_OCTET_STRING_IE(prefix) \
    uint8_t prefix##_present;          \
    uint8_t prefix##_count;            \
    uint8_t prefix##_capacity;         \
    uint8_t* prefix##_items

// Builds the value part of a TLV IE held as an octet string. The count is coded in 8 bits and is
// itself the length octet, so an empty string still has a length octet of 0. The lambda keeps
// references to the members, so the message structure must outlive it; the callers here build it
// inside the op.ies call that uses it. Count and capacity share the type C and must be declared
// alike.
template <class C, class T>
auto tlv_octets(C& count, C& capacity, T*& items, uint32_t chunk) {
    return [&count, &capacity, &items, chunk](auto& o) { o.counted_string(nullptr, count, capacity, items, 8, chunk); };
}
// The value part of an IE that is one plain number, width bits wide. The member's type is deduced,
// so the same helper serves a 4-bit value in a uint8_t and the 24-bit UTRAN frequency list in a
// uint32_t. The name is null because the IE around it already carries one.
template <class M>
auto value_field(M& member, uint32_t width) {
    return [&member, width](auto& o) { o.field(nullptr, member, width); };
}
// The value part of an IE with a structure of its own. Under ie_tlv that structure has to code the
// length octet itself, as real_time_difference does with its length field; under ie_tv and
// ie_type1 there is no length octet to code.
template <class T>
auto value_element(T& member) {
    return [&member](auto& o) { o.element(nullptr, member); };
}

// ---------------------------------------------------------------------

struct ciphering_mode_command {
    dcch_header header;
    // Coded in 4 bits; together with the half octet of the Cipher Mode Setting it fills one octet.
    uint8_t cipher_response;
    cipher_mode_setting setting;
};
// 3 bytes of header, 1 for the response and 2 for the setting. The assertions pin the memory
// layout, so a changed member shows up as a build error.
static_assert(sizeof(ciphering_mode_command) == 6);

template <class Op>
void describe(Op& op, ciphering_mode_command& s) {
    describe_dcch_header(op, s.header);
    op.field("Cipher Response", s.cipher_response, 4);
    op.element("Cipher Mode Setting", s.setting);
}

struct ciphering_mode_complete {
    dcch_header header;
    // Pairs with the IE 0x17 in the scan; the identity has meaning only when this is set.
    uint8_t mobile_equipment_identity_present;
    mobile_equipment_identity identity;
};
static_assert(sizeof(ciphering_mode_complete) == 16);
static_assert(offsetof(ciphering_mode_complete, mobile_equipment_identity_present) == 3);
// The flag takes the byte right after the 3-byte header, which puts the identity at 4 with no
// padding between them.
static_assert(offsetof(ciphering_mode_complete, identity) == 4);

template <class Op>
void describe(Op& op, ciphering_mode_complete& s) {
    describe_dcch_header(op, s.header);
    // 0x17 is the identity in this message but the mode of channel set 7 in ASSIGNMENT COMMAND: an
    // IEI has its meaning only within its own message, so the lists cannot be merged.
    op.ies(ie_tlv(0x17, "Mobile Equipment Identity", s.mobile_equipment_identity_present,
                  value_element(s.identity)));
}

struct additional_assignment {
    dcch_header header;
    channel_description channel;
    KSV_RR_OCTET_STRING_IE(mobile_allocation);
    uint8_t starting_time_present;
    starting_time start_time;
    // The describe function does not visit these bytes. They count towards the asserted size, so a
    // member added to the structure has to be balanced against them.
    uint8_t reserved[4];  // room the host's layout keeps
};
// Holds for 4-byte pointers, as do the other asserted sizes of structures with an items pointer,
// apart from group_channel_description. A build with 8-byte pointers stops at these assertions.
static_assert(sizeof(additional_assignment) == 32);

template <class Op>
void describe(Op& op, additional_assignment& s) {
    describe_dcch_header(op, s.header);
    op.element("Channel Description", s.channel);
    // The IE scan comes last because mandatory parts have no tag: they are known by position alone
    // and must be coded first, in a fixed order. The number after the IEI in ie_tv is the length
    // of the value in octets without the tag, here 2 for the Starting Time.
    op.ies(ie_tlv(0x72, "Mobile Allocation", s.mobile_allocation_present,
                  tlv_octets(s.mobile_allocation_count, s.mobile_allocation_capacity, s.mobile_allocation_items, 9)),
           ie_tv(0x7C, 2, "Starting Time", s.starting_time_present, value_element(s.start_time)));
}

// Channel modes of channel sets 1 to 8 (IEIs 0x63, 0x11, 0x13 to 0x18).
struct channel_set_modes {
    // One flag and one mode per set, 2 bytes together, so an array of eight takes 16 bytes.
    uint8_t present;
    uint8_t mode;
};

// The members named after and before belong to the channel used after and before the starting
// time. The shared IE macros reach members by name, so renaming one here breaks the build unless
// the macro and handover_command follow.
struct assignment_command {
    dcch_header header;
    channel_description_2 channel;
    power_command power;
    KSV_RR_OCTET_STRING_IE(frequency_list_after);
    uint8_t cell_channel_present;
    cell_channel_description cell_channel;
    KSV_RR_OCTET_STRING_IE(multislot_allocation);
    // Indexed by set number less one: channel set 1 is channel_set[0].
    channel_set_modes channel_set[8];
    uint8_t second_channel_present;
    channel_description second_channel;
    uint8_t channel_mode_2_present;
    uint8_t channel_mode_2;
    KSV_RR_OCTET_STRING_IE(mobile_allocation);
    uint8_t starting_time_present;
    starting_time start_time;
    KSV_RR_OCTET_STRING_IE(frequency_list_before);
    uint8_t channel_2_before_present;
    channel_description_2 channel_2_before;
    uint8_t channel_before_present;
    channel_description channel_before;
    uint8_t frequency_channel_sequence_before_present;
    frequency_channel_sequence frequency_channel_sequence_before;
    KSV_RR_OCTET_STRING_IE(mobile_allocation_before);
    uint8_t cipher_mode_setting_present;
    cipher_mode_setting cipher_setting;
    uint8_t vgcs_target_mode_present;
    vgcs_target_mode_indication vgcs_target_mode;
    KSV_RR_OCTET_STRING_IE(multi_rate_configuration);
    // Left out of the description, like the reserved bytes of additional_assignment.
    uint8_t reserved[8];  // room the host's layout keeps
};
static_assert(sizeof(assignment_command) == 196);

// The IEs that ASSIGNMENT COMMAND and HANDOVER COMMAND share, in members of
// the same names and order in both structures. They go into the message's
// one IE scan, so they are argument lists: handing them through a helper
// function cost the inlining of the scan (a tenth more code, twice the
// encode time). The channel after the starting time and its channel sets:
#define KSV_RR_CHANNEL_AFTER_TIME_IES(s)                                                                        \
    ie_tlv(0x05, "Frequency List after time", (s).frequency_list_after_present,                                 \
           tlv_octets((s).frequency_list_after_count, (s).frequency_list_after_capacity,                        \
                      (s).frequency_list_after_items, 16)),                                                     \
        ie_tv(0x62, 16, "Cell Channel Description", (s).cell_channel_present, value_element((s).cell_channel)), \
        ie_tlv(0x10, "Multislot Allocation", (s).multislot_allocation_present,                                  \
               tlv_octets((s).multislot_allocation_count, (s).multislot_allocation_capacity,                    \
                          (s).multislot_allocation_items, 11)),                                                 \
        KSV_RR_CHANNEL_SET_MODE_IES(s)

// The modes of channel sets 1 to 8 (CONFIGURATION CHANGE COMMAND has them too).
#define KSV_RR_CHANNEL_SET_MODE_IES(s)                                                  \
    KSV_RR_CHANNEL_SET_MODE_IE(s, 0x63, 1), KSV_RR_CHANNEL_SET_MODE_IE(s, 0x11, 2),     \
        KSV_RR_CHANNEL_SET_MODE_IE(s, 0x13, 3), KSV_RR_CHANNEL_SET_MODE_IE(s, 0x14, 4), \
        KSV_RR_CHANNEL_SET_MODE_IE(s, 0x15, 5), KSV_RR_CHANNEL_SET_MODE_IE(s, 0x16, 6), \
        KSV_RR_CHANNEL_SET_MODE_IE(s, 0x17, 7), KSV_RR_CHANNEL_SET_MODE_IE(s, 0x18, 8)
// Set must be written as a plain number from 1 to 8, since it is both turned into text for the
// name and used for the index. With 0x13 and 3 the name ends in "channel set 3" and the mode goes
// to channel_set[2], an 8-bit value in 1 octet.
#define KSV_RR_CHANNEL_SET_MODE_IE(s, iei, set)                                          \
    ie_tv(iei, 1, "Channel Mode of channel set " #set, (s).channel_set[set - 1].present, \
          value_field((s).channel_set[set - 1].mode, 8))

// The channel before the starting time, ciphering, VGCS target mode and
// multi-rate configuration, which close both messages.
#define KSV_RR_CHANNEL_BEFORE_TIME_IES(s)                                                                          \
    ie_tlv(0x19, "Frequency List before time", (s).frequency_list_before_present,                                  \
           tlv_octets((s).frequency_list_before_count, (s).frequency_list_before_capacity,                         \
                      (s).frequency_list_before_items, 16)),                                                       \
        ie_tv(0x1C, 3, "Channel Description 2 before time", (s).channel_2_before_present,                          \
              value_element((s).channel_2_before)),                                                                \
        ie_tv(0x1D, 3, "Channel Description before time", (s).channel_before_present,                              \
              value_element((s).channel_before)),                                                                  \
        ie_tv(0x1E, 9, "Frequency Channel Sequence before time", (s).frequency_channel_sequence_before_present,    \
              value_element((s).frequency_channel_sequence_before)),                                               \
        ie_tlv(0x21, "Mobile Allocation before time", (s).mobile_allocation_before_present,                        \
               tlv_octets((s).mobile_allocation_before_count, (s).mobile_allocation_before_capacity,               \
                          (s).mobile_allocation_before_items, 8)),                                                 \
        ie_type1(0x90, "Cipher Mode Setting", (s).cipher_mode_setting_present, value_element((s).cipher_setting)), \
        ie_tlv(0x01, "VGCS target mode indication", (s).vgcs_target_mode_present,                                  \
               value_element((s).vgcs_target_mode)),                                                               \
        ie_tlv(0x03, "Multi-Rate configuration", (s).multi_rate_configuration_present,                             \
               tlv_octets((s).multi_rate_configuration_count, (s).multi_rate_configuration_capacity,               \
                          (s).multi_rate_configuration_items, 8))

// One description serves whichever operation Op stands for, so the order of calls here is the
// order of the message. Changing it changes the coding itself, not just the way the structure is
// presented.
template <class Op>
void describe(Op& op, assignment_command& s) {
    describe_dcch_header(op, s.header);
    op.element("Channel Description 2", s.channel);
    op.element("Power Command", s.power);
    // One scan over 23 IEs: 11 from the first macro, 4 written out here and 8 from the last. The
    // macros expand to bare argument lists without a trailing comma, so the commas between them
    // belong here. A new IE needs an IEI that no other entry of this list has, including those
    // hidden in the macros.
    op.ies(KSV_RR_CHANNEL_AFTER_TIME_IES(s),
           ie_tv(0x64, 3, "Channel Description of the second channel", s.second_channel_present,
                 value_element(s.second_channel)),
           ie_tv(0x66, 1, "Channel Mode 2", s.channel_mode_2_present, value_field(s.channel_mode_2, 8)),
           ie_tlv(0x72, "Mobile Allocation", s.mobile_allocation_present,
                  tlv_octets(s.mobile_allocation_count, s.mobile_allocation_capacity, s.mobile_allocation_items, 8)),
           ie_tv(0x7C, 2, "Starting Time", s.starting_time_present, value_element(s.start_time)),
           KSV_RR_CHANNEL_BEFORE_TIME_IES(s));
}

// The three fields take 1, 1 and 2 bits, exactly the half octet that a type 1 IE leaves beside its
// tag. With the tag 0xD0, the octet 0xD9 has the low bits 1001: NCI 1, ROT 0 and SI 1. A wider
// field would not fit that form.
struct synchronization_indication {
    uint8_t nci;
    uint8_t rot;
    uint8_t si;
};
template <class Op>
void describe(Op& op, synchronization_indication& s) {
    op.field("NCI", s.nci, 1);
    op.field("ROT", s.rot, 1);
    op.field("SI", s.si, 2);
}

// The length octet is a member of its own and is not derived from the value. The description has
// exactly one value octet after it, so code that fills the structure sets length to 1 to match.
struct real_time_difference {
    uint8_t length;
    uint8_t value;
};
template <class Op>
void describe(Op& op, real_time_difference& s) {
    op.field("length", s.length, 8);
    op.field("Real Time Difference", s.value, 8);
}

// Holds the members that the shared IE macros name, in common with assignment_command, and adds
// those for the target cell, the handover reference, synchronization and timing. The shared
// members keep their names in both structures even where the messages differ around them.
struct handover_command {
    dcch_header header;
    cell_description cell;
    channel_description_2 channel;
    uint8_t handover_reference;
    power_command_access_type power;
    // The mandatory part ends with the power member above; from here on, each optional value has
    // its own present flag in front of it.
    uint8_t synchronization_present;
    synchronization_indication synchronization;
    KSV_RR_OCTET_STRING_IE(frequency_short_list_after);
    KSV_RR_OCTET_STRING_IE(frequency_list_after);
    uint8_t cell_channel_present;
    cell_channel_description cell_channel;
    KSV_RR_OCTET_STRING_IE(multislot_allocation);
    channel_set_modes channel_set[8];
    uint8_t second_channel_present;
    channel_description second_channel;
    uint8_t channel_mode_2_present;
    uint8_t channel_mode_2;
    // The sequence for the channel after the starting time, IEI 0x69. Its counterpart for the time
    // before has the IEI 0x1E and a separate flag, so one can be present without the other.
    uint8_t frequency_channel_sequence_present;
    frequency_channel_sequence channel_sequence;
    KSV_RR_OCTET_STRING_IE(mobile_allocation);
    uint8_t starting_time_present;
    starting_time start_time;
    uint8_t real_time_difference_present;
    real_time_difference time_difference;
    uint8_t timing_advance_present;
    uint8_t timing_advance;
    KSV_RR_OCTET_STRING_IE(frequency_short_list_before);
    KSV_RR_OCTET_STRING_IE(frequency_list_before);
    uint8_t channel_2_before_present;
    channel_description_2 channel_2_before;
    uint8_t channel_before_present;
    channel_description channel_before;
    uint8_t frequency_channel_sequence_before_present;
    frequency_channel_sequence frequency_channel_sequence_before;
    KSV_RR_OCTET_STRING_IE(mobile_allocation_before);
    uint8_t cipher_mode_setting_present;
    cipher_mode_setting cipher_setting;
    uint8_t vgcs_target_mode_present;
    vgcs_target_mode_indication vgcs_target_mode;
    KSV_RR_OCTET_STRING_IE(multi_rate_configuration);
    // Part of the asserted 248 bytes, though not of the coded message.
    uint8_t reserved[16];  // room the host's layout keeps
};
static_assert(sizeof(handover_command) == 248);

template <class Op>
void describe(Op& op, handover_command& s) {
    describe_dcch_header(op, s.header);
    op.element("Cell Description", s.cell);
    op.element("Channel Description 2", s.channel);
    op.field("Handover Reference", s.handover_reference, 8);
    op.element("Power Command and Access type", s.power);
    // 29 IEs in one scan: 2 ahead of the first macro, its 11, 8 more written out here and the 8 of
    // the closing macro. The forms differ in who codes the length: ie_type1 has the value in the
    // tag octet, ie_tv is given a fixed length, and in ie_tlv the value brings its own length
    // octet.
    op.ies(ie_type1(0xD0, "Synchronization Indication", s.synchronization_present, value_element(s.synchronization)),
           ie_tlv(0x02, "Frequency Short List after time", s.frequency_short_list_after_present,
                  tlv_octets(s.frequency_short_list_after_count, s.frequency_short_list_after_capacity,
                             s.frequency_short_list_after_items, 9)),
           KSV_RR_CHANNEL_AFTER_TIME_IES(s),
           ie_tv(0x64, 3, "Channel Description", s.second_channel_present, value_element(s.second_channel)),
           ie_tv(0x66, 1, "Channel Mode 2", s.channel_mode_2_present, value_field(s.channel_mode_2, 8)),
           ie_tv(0x69, 9, "Frequency Channel Sequence", s.frequency_channel_sequence_present,
                 value_element(s.channel_sequence)),
           ie_tlv(0x72, "Mobile Allocation", s.mobile_allocation_present,
                  tlv_octets(s.mobile_allocation_count, s.mobile_allocation_capacity, s.mobile_allocation_items, 8)),
           ie_tv(0x7C, 2, "Starting Time", s.starting_time_present, value_element(s.start_time)),
           ie_tlv(0x7B, "Real Time Difference", s.real_time_difference_present,
                  value_element(s.time_difference)),
           ie_tv(0x7D, 1, "Timing Advance", s.timing_advance_present, value_field(s.timing_advance, 8)),
           ie_tlv(0x12, "Frequency Short List before time", s.frequency_short_list_before_present,
                  tlv_octets(s.frequency_short_list_before_count, s.frequency_short_list_before_capacity,
                             s.frequency_short_list_before_items, 9)),
           KSV_RR_CHANNEL_BEFORE_TIME_IES(s));
}

// The value needs 21 bits and so a uint32_t, whose alignment adds 3 bytes of padding after length
// and 3 after spare. That makes 12 bytes in memory for 4 octets in the message.
struct mobile_observed_time_difference {
    uint8_t length;
    uint32_t value;
    uint8_t spare;
};
static_assert(sizeof(mobile_observed_time_difference) == 12);

template <class Op>
void describe(Op& op, mobile_observed_time_difference& s) {
    op.field("length", s.length, 8);
    // 21 bits of value and 3 spare bits make 24, so the element ends on an octet boundary and the
    // scan can go on with the next tag. The two widths have to be changed together.
    op.field("Mobile Observed Time Difference", s.value, 21);
    op.field("spare", s.spare, 3);
}

struct handover_complete {
    dcch_header header;
    uint8_t motd_present;
    mobile_observed_time_difference motd;
};
static_assert(sizeof(handover_complete) == 16);
// Header and flag fill the first 4 bytes, which is also the alignment that the uint32_t inside
// motd asks for.
static_assert(offsetof(handover_complete, motd) == 4);

template <class Op>
void describe(Op& op, handover_complete& s) {
    describe_dcch_header(op, s.header);
    op.ies(ie_tlv(0x77, "Mobile Observed Time Difference", s.motd_present, value_element(s.motd)));
}

// No optional part: the description ends with the NC mode and has no IE scan.
struct rr_cell_change_order {
    dcch_header header;
    cell_description cell;
    uint8_t spare_half_octet;
    uint8_t nc_mode_spare;
    uint8_t nc_mode;
};
static_assert(sizeof(rr_cell_change_order) == 10);

template <class Op>
void describe(Op& op, rr_cell_change_order& s) {
    describe_dcch_header(op, s.header);
    op.element("Cell Description", s.cell);
    // The half octet, the 2 spare bits and the 2 bits of NC mode fill one octet: 4 + 2 + 2 = 8.
    // The spare bits have members of their own, so they are carried along with the rest of the
    // message.
    op.field("Spare Half Octet", s.spare_half_octet, 4);
    op.field("NC mode spare", s.nc_mode_spare, 2);
    op.field("NC mode", s.nc_mode, 2);
}

// PHYSICAL INFORMATION (timing advance) and RR STATUS (RR cause).
struct rr_one_octet_message {
    dcch_header header;
    // What the octet means depends on the table entry the message was found by, so code that gets
    // this structure must know its number or name as well. Giving one of the two messages a
    // further field calls for a separate structure.
    uint8_t value;
};
static_assert(sizeof(rr_one_octet_message) == 4);

template <class Op>
void describe(Op& op, rr_one_octet_message& s) {
    describe_dcch_header(op, s.header);
    op.field("value", s.value, 8);
}

// 10 bits for each limit, 20 for the pair, so a single range ends in the middle of an octet and
// two take 5 octets. Both BA range and BA list pref use it, and any alignment is left to the
// element around it.
struct ba_range {
    uint16_t lower;
    uint16_t higher;
};
template <class Op>
void describe(Op& op, ba_range& s) {
    op.field("RANGE_LOWER", s.lower, 10);
    op.field("RANGE_HIGHER", s.higher, 10);
}

// The first 3 octets after length are fixed: 5 + 3 bits for type and TN, then 3 for TSC, 1 for H
// and 12 for the channel. What length claims beyond them is Mobile Allocation.
struct group_channel_description {
    uint8_t length;
    uint8_t channel_type;
    uint8_t tn;
    uint8_t tsc;
    // Selects the valid member of alt: 0 for single, 1 for hopping. Set it along with the union,
    // and test it before reading either member.
    uint32_t hopping;
    union {
        channel_single_rf single;
        channel_hopping hopping;
    } alt;
    // Not coded as a count: the number of octets follows from length, unlike in the TLV octet
    // strings, where the count is the length octet.
    uint8_t mobile_allocation_count;
    uint8_t mobile_allocation_capacity;
    uint8_t* mobile_allocation_items;
};
// The one size here written in terms of the pointer: 12 bytes up to the end of alt, 4 for count
// and capacity with their padding, then the pointer.
static_assert(sizeof(group_channel_description) == 12 + 4 + sizeof(void*));

template <class Op>
void describe(Op& op, group_channel_description& s) {
    op.field("length", s.length, 8);
    op.field("channel type and TDMA offset", s.channel_type, 5);
    op.field("TN", s.tn, 3);
    op.field("TSC", s.tsc, 3);
    // Both alternatives are 12 bits long, 2 + 10 or 6 + 6, so the Mobile Allocation starts at the
    // same place whichever is chosen.
    op.choice("H", s.hopping, 1, alternative(0, 1, "single RF channel", [&](auto& o) {
                  o.field("spare", s.alt.single.spare, 2);
                  o.field("ARFCN", s.alt.single.arfcn, 10);
              }),
              alternative(1, 1, "hopping", [&](auto& o) {
                  o.field("MAIO", s.alt.hopping.maio, 6);
                  o.field("HSN", s.alt.hopping.hsn, 6);
              }));
    // The 3 is the number of octets already coded since length. With a length of 5, 5 - 3 = 2
    // octets of Mobile Allocation remain; with 3 there are none. It has to change if the fixed
    // fields above do.
    op.octets_sized("Mobile Allocation", s.mobile_allocation_count, s.mobile_allocation_capacity,
                    s.mobile_allocation_items, s.length, 3, 20);
}

// Two independent lists, either of which may be empty: ranges of two limits and single
// frequencies. The counts are 32 bits wide here, while the BA range of CHANNEL RELEASE has 8-bit
// ones.
struct ba_list_pref {
    uint32_t range_count;
    uint32_t range_capacity;
    ba_range* range_items;
    uint32_t frequency_count;
    uint32_t frequency_capacity;
    uint16_t* frequency_items;
};

template <class Op>
void describe(Op& op, ba_list_pref& s) {
    // The length octet is coded by length_prefixed and has no member in the structure, so there is
    // no stored length to keep in step with the lists.
    op.length_prefixed("BA list pref", 8, [&](auto& o) {
        // Items are marked by a continuation bit and have no count field in the message. One range
        // takes 1 + 20 bits and one frequency 1 + 10; with the closing bit of each list that is 34
        // bits, which does not end on an octet boundary.
        o.continuation_list("Ranges", s.range_count, s.range_capacity, s.range_items, 9,
                            [](auto& p, ba_range& r) { p.element(nullptr, r); });
        // Comes after the ranges because nothing but the end of the first list tells where the
        // second begins.
        o.continuation_list("BA frequencies", s.frequency_count, s.frequency_capacity, s.frequency_items, 9,
                            [](auto& p, uint16_t& f) { p.field("BA_FREQ", f, 10); });
    });
}

// 3 spare bits and ACK make up the half octet of the type 1 IE 0xC0, so the octet 0xC1 has ACK set
// and 0xC0 has it clear.
struct gprs_resumption {
    uint8_t spare;
    uint8_t ack;
};
template <class Op>
void describe(Op& op, gprs_resumption& s) {
    op.field("spare", s.spare, 3);
    op.field("ACK", s.ack, 1);
}

// Two members hold BA ranges: the counted array right here, from the IE 0x73, and the list inside
// ba_pref, from 0x75. Each has its own present flag, and neither is filled from the other.
struct channel_release {
    dcch_header header;
    uint8_t rr_cause;
    uint8_t ba_range_present;
    uint8_t ba_range_count;
    uint8_t ba_range_capacity;
    ba_range* ba_range_items;
    uint8_t group_channel_present;
    group_channel_description group_channel;
    uint8_t group_cipher_key_number_present;
    uint8_t group_cipher_key_number;
    uint8_t gprs_resumption_present;
    gprs_resumption resumption;
    uint8_t ba_list_pref_present;
    ba_list_pref ba_pref;
    uint8_t utran_frequency_list_present;
    // 24 bits kept as one number, the 3 octets that the scan gives for the IEI 0x76; the top 8
    // bits of the member have no place in the message.
    uint32_t utran_frequency_list;
};
static_assert(sizeof(channel_release) == 76);

template <class Op>
void describe(Op& op, channel_release& s) {
    describe_dcch_header(op, s.header);
    op.field("RR Cause", s.rr_cause, 8);
    // BA Range: the length, the Number of Ranges octet, the ranges of 20
    // bits each, spare bits to the end of the last octet. Ranges are taken
    // only as far as the element (and the message) has their bits.
    op.ies(ie_tlv(0x73, "BA range", s.ba_range_present,
                  [&](auto& o) {
                      // The length octet sets the bounds for all that follows inside. One range
                      // needs 8 + 20 = 28 bits, which makes a length of 4 with 4 spare bits; two
                      // need 8 + 40 = 48 bits, a length of 6 with none.
                      o.length_bounded(nullptr, 8, [&](auto& v) {
                          v.counted_array_bounded("Ranges", s.ba_range_count, s.ba_range_capacity, s.ba_range_items, 8, 9,
                                          [](auto& p, ba_range& r) { p.element(nullptr, r); });
                          // Needed for an odd number of ranges, which ends half an octet short.
                          // Without it the next tag would be looked for 4 bits too early.
                          v.spare_to_octet("spare");
                      });
                  }),
           ie_tlv(0x74, "Group Channel Description", s.group_channel_present, value_element(s.group_channel)),
           ie_type1(0x80, "Group Cipher Key Number", s.group_cipher_key_number_present,
                    value_field(s.group_cipher_key_number, 4)),
           ie_type1(0xC0, "GPRS resumption", s.gprs_resumption_present, value_element(s.resumption)),
           ie_tlv(0x75, "BA list pref", s.ba_list_pref_present, value_element(s.ba_pref)),
           ie_tv(0x76, 3, "UTRAN frequency list", s.utran_frequency_list_present,
                 value_field(s.utran_frequency_list, 24)));
}

struct partial_release {
    dcch_header header;
    channel_description channel;
};
// 3 bytes of header, 1 of padding and 12 for the channel.
static_assert(sizeof(partial_release) == 16);

template <class Op>
void describe(Op& op, partial_release& s) {
    describe_dcch_header(op, s.header);
    op.element("Channel Description", s.channel);
}

// Nothing but a header. The structure still exists so that the message can have a codec and a
// table entry like the others.
struct partial_release_complete {
    dcch_header header;
};
// Shows the header to be 3 bytes, the figure the other offsets and sizes build on.
static_assert(sizeof(partial_release_complete) == 3);

template <class Op>
void describe(Op& op, partial_release_complete& s) {
    describe_dcch_header(op, s.header);
}

// The channel and its mode are mandatory and have no flags. The two optional IEs have the same
// tags and forms as in ASSIGNMENT COMMAND, but are written out here because the closing macro
// would bring in six more.
struct channel_mode_modify {
    dcch_header header;
    channel_description_2 channel;
    uint8_t channel_mode;
    uint8_t vgcs_target_mode_present;
    vgcs_target_mode_indication vgcs_target_mode;
    KSV_RR_OCTET_STRING_IE(multi_rate_configuration);
};
static_assert(sizeof(channel_mode_modify) == 32);

template <class Op>
void describe(Op& op, channel_mode_modify& s) {
    describe_dcch_header(op, s.header);
    op.element("Channel Description 2", s.channel);
    op.field("Channel Mode", s.channel_mode, 8);
    op.ies(ie_tlv(0x01, "VGCS target mode indication", s.vgcs_target_mode_present, value_element(s.vgcs_target_mode)),
           ie_tlv(0x03, "Multi-Rate configuration", s.multi_rate_configuration_present,
                  tlv_octets(s.multi_rate_configuration_count, s.multi_rate_configuration_capacity,
                             s.multi_rate_configuration_items, 8)));
}

// The channel is a channel_description here but a channel_description_2 in CHANNEL MODE MODIFY, so
// an answer cannot be made by assuming that the two messages share a layout.
struct channel_mode_modify_acknowledge {
    dcch_header header;
    channel_description channel;
    uint8_t channel_mode;
};
// The mode follows the 16 bytes of header, padding and channel; 3 bytes of padding after it bring
// the size to 20.
static_assert(sizeof(channel_mode_modify_acknowledge) == 20);

template <class Op>
void describe(Op& op, channel_mode_modify_acknowledge& s) {
    describe_dcch_header(op, s.header);
    op.element("Channel Description", s.channel);
    op.field("Channel Mode", s.channel_mode, 8);
}

// One byte per field, in the order of the message, which gives 21 members and 21 bytes without
// padding. The order matters twice: describe follows it, and classmark_change relies on the size
// for the offset of its next member.
struct mobile_station_classmark_2 {
    uint8_t length;
    uint8_t spare_1;
    uint8_t revision_level;
    uint8_t es_ind;
    uint8_t a5_1;
    uint8_t rf_power_capability;
    uint8_t spare_2;
    uint8_t ps_capability;
    uint8_t ss_screen_indicator;
    uint8_t sm_capability;
    uint8_t vbs;
    uint8_t vgcs;
    uint8_t fc;
    uint8_t cm3;
    uint8_t spare_3;
    uint8_t lcsva_cap;
    uint8_t ucs2;
    uint8_t solsa;
    uint8_t cmsp;
    uint8_t a5_3;
    uint8_t a5_2;
};
static_assert(sizeof(mobile_station_classmark_2) == 21);

template <class Op>
void describe(Op& op, mobile_station_classmark_2& s) {
    // Stored and coded as given; the fields after it are described whatever it says. They fill 3
    // octets, so a structure filled by hand needs a length of 3.
    op.field("length", s.length, 8);
    // First of the 3 octets: 1 + 2 + 1 + 1 + 3 bits. The second runs from spare 2 to FC and the
    // third from CM3 to A5/2. A width changed in one octet moves each field behind it.
    op.field("spare", s.spare_1, 1);
    op.field("Revision level", s.revision_level, 2);
    op.field("ES IND", s.es_ind, 1);
    op.field("A5/1", s.a5_1, 1);
    op.field("RF power capability", s.rf_power_capability, 3);
    op.field("spare 2", s.spare_2, 1);
    op.field("PS capability", s.ps_capability, 1);
    op.field("SS screen indicator", s.ss_screen_indicator, 2);
    op.field("SM capability", s.sm_capability, 1);
    op.field("VBS", s.vbs, 1);
    op.field("VGCS", s.vgcs, 1);
    op.field("FC", s.fc, 1);
    op.field("CM3", s.cm3, 1);
    op.field("spare 3", s.spare_3, 1);
    op.field("LCSVA CAP", s.lcsva_cap, 1);
    op.field("UCS2", s.ucs2, 1);
    op.field("SoLSA", s.solsa, 1);
    op.field("CMSP", s.cmsp, 1);
    op.field("A5/3", s.a5_3, 1);
    op.field("A5/2", s.a5_2, 1);
}

struct classmark_change {
    dcch_header header;
    mobile_station_classmark_2 classmark_2;
    KSV_RR_OCTET_STRING_IE(classmark_3);
};
static_assert(sizeof(classmark_change) == 32);
// 3 bytes of header and 21 of Classmark 2 come first. Flag, count and capacity then take 24 to 26,
// a padding byte follows, and the pointer at 28 ends the 32 bytes.
static_assert(offsetof(classmark_change, classmark_3_present) == 24);

template <class Op>
void describe(Op& op, classmark_change& s) {
    describe_dcch_header(op, s.header);
    op.element("Mobile Station Classmark 2", s.classmark_2);
    // Classmark 3 is kept as raw octets, so its contents are left for the reader of the message to
    // take apart.
    op.ies(ie_tlv(0x20, "Mobile Station Classmark 3", s.classmark_3_present,
                  tlv_octets(s.classmark_3_count, s.classmark_3_capacity, s.classmark_3_items, 13)));
}

// A length and a single mask octet; as the length is a field of its own, it is 1 for a mask of
// this size.
struct classmark_enquiry_mask {
    uint8_t length;
    uint8_t mask;
};
template <class Op>
void describe(Op& op, classmark_enquiry_mask& s) {
    op.field("length", s.length, 8);
    op.field("Classmark Enquiry Mask", s.mask, 8);
}

struct classmark_enquiry {
    dcch_header header;
    uint8_t mask_present;
    classmark_enquiry_mask mask;
};
static_assert(sizeof(classmark_enquiry) == 6);

template <class Op>
void describe(Op& op, classmark_enquiry& s) {
    describe_dcch_header(op, s.header);
    // The tag 0x10 stands for the Multislot Allocation in ASSIGNMENT COMMAND and HANDOVER COMMAND;
    // here it is the mask.
    op.ies(ie_tlv(0x10, "Classmark Enquiry Mask", s.mask_present, value_element(s.mask)));
}

struct frequency_redefinition {
    dcch_header header;
    channel_description channel;
    // Mandatory in this message, hence no present flag and no use of the octet string macro, which
    // would add one. An allocation without octets shows as a count of 0.
    uint8_t mobile_allocation_count;
    uint8_t mobile_allocation_capacity;
    uint8_t* mobile_allocation_items;
    starting_time start_time;
    uint8_t cell_channel_present;
    cell_channel_description cell_channel;
};
static_assert(sizeof(frequency_redefinition) == 48);

template <class Op>
void describe(Op& op, frequency_redefinition& s) {
    describe_dcch_header(op, s.header);
    op.element("Channel Description", s.channel);
    // No tag goes before it: the 8-bit count follows the Channel Description directly. A count of
    // 2 makes 3 octets in all, and the Starting Time begins right after them, so its position
    // depends on the count.
    op.counted_string("Mobile Allocation", s.mobile_allocation_count, s.mobile_allocation_capacity,
                      s.mobile_allocation_items, 8, 9);
    op.element("Starting Time", s.start_time);
    op.ies(ie_tv(0x62, 16, "Cell Channel Description", s.cell_channel_present, value_element(s.cell_channel)));
}

struct configuration_change_command {
    dcch_header header;
    uint8_t multislot_allocation_count;
    uint8_t multislot_allocation_capacity;
    uint8_t* multislot_allocation_items;
    // Has to keep this name and the eight entries, because the channel set macro reaches into it
    // just as it does for the two larger messages.
    channel_set_modes channel_set[8];
};
// The header and the two counters take 5 bytes, padding brings the pointer to 8, and the eight
// 2-byte sets fill 12 to 27.
static_assert(sizeof(configuration_change_command) == 28);

template <class Op>
void describe(Op& op, configuration_change_command& s) {
    describe_dcch_header(op, s.header);
    // A mandatory value, so it is coded by position with its count as the length octet. In the
    // assignment and handover messages the same information is an optional IE behind a tag.
    op.counted_string("Multislot Allocation", s.multislot_allocation_count, s.multislot_allocation_capacity,
                      s.multislot_allocation_items, 8, 11);
    // The scan has the eight mode IEs and nothing else, each with a flag of its own, so the sets
    // that are present need not be consecutive.
    op.ies(KSV_RR_CHANNEL_SET_MODE_IES(s));
}

#undef KSV_RR_OCTET_STRING_IE
#undef KSV_RR_CHANNEL_AFTER_TIME_IES
#undef KSV_RR_CHANNEL_SET_MODE_IES
#undef KSV_RR_CHANNEL_SET_MODE_IE
#undef KSV_RR_CHANNEL_BEFORE_TIME_IES

}  // namespace ksv::rr
