// Elements shared by several radio resource messages, and the message
// headers. Layouts are shared with the host byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>

#include "codec/rr/describe/operations.h"

namespace ksv::rr {

// The structure sizes the host shares are those of a 32-bit little-endian
// build: 4-octet pointers, 2-aligned 16-bit and 4-aligned 32-bit members.
static_assert(sizeof(void*) == 4 && alignof(uint32_t) == 4 && alignof(uint16_t) == 2,
              "the radio resource layouts are ILP32");

// ------------------------------------------------------------- headers

struct dcch_header {
    // Each member has an octet of its own, even when the air interface gives it four bits. The
    // structure is therefore 3 octets for a 16-bit header and cannot be copied to or from the air
    // as it stands.
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
};
static_assert(sizeof(dcch_header) == 3);

// The order of the calls is the order of the bits, and the last argument is the width: 4 + 4 + 8
// makes two octets. Swapping two calls changes the message even though the structure stays the
// same.
template <class Op>
void describe_dcch_header(Op& op, dcch_header& s) {
    op.field("Skip Indicator", s.skip_indicator, 4);
    op.field("Protocol Discriminator", s.protocol_discriminator, 4);
    op.field("Message Type", s.message_type, 8);
}

// CCCH messages split the L2 pseudo length octet: the length in its six
// high bits, then the spare bit and the EL bit.
struct ccch_header {
    // Holds only the six high bits, so it is the octet shifted right by two. An octet 0x2D (001011
    // 01) gives 11 here and 1 in the low bits member.
    uint8_t l2_pseudo_length;
    uint8_t l2_pseudo_length_low_bits;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
};
static_assert(sizeof(ccch_header) == 5);

// 6 + 2 + 4 + 4 + 8 is 24 bits, three octets on the air against five in memory.
template <class Op>
void describe_ccch_header(Op& op, ccch_header& s) {
    op.field("L2 Pseudo Length", s.l2_pseudo_length, 6);
    op.field("L2 Pseudo Length low bits", s.l2_pseudo_length_low_bits, 2);
    op.field("Skip Indicator", s.skip_indicator, 4);
    op.field("Protocol Discriminator", s.protocol_discriminator, 4);
    op.field("Message Type", s.message_type, 8);
}

// BCCH and SACCH messages start with the whole L2 pseudo length octet.
struct bcch_header {
    // Unlike the member of the same name in ccch_header, this is the full octet: 0x2D stays 0x2D
    // here but reads 11 there. Don't move the value between the two headers without shifting it.
    uint8_t l2_pseudo_length;
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
};
static_assert(sizeof(bcch_header) == 4);

template <class Op>
void describe_bcch_header(Op& op, bcch_header& s) {
    op.field("L2 Pseudo Length", s.l2_pseudo_length, 8);
    op.field("Skip Indicator", s.skip_indicator, 4);
    op.field("Protocol Discriminator", s.protocol_discriminator, 4);
    op.field("Message Type", s.message_type, 8);
}

// ------------------------------------------------------------ elements

struct channel_single_rf {
    // A padding octet follows, because the 10-bit ARFCN (up to 1023) needs a 16-bit member on an
    // even offset.
    uint8_t spare;
    uint16_t arfcn;
};
// 6 + 6 bits, as many as the 2 + 10 of the single RF form, so a channel description is 24 bits
// long whichever alternative it carries.
struct channel_hopping {
    uint8_t maio;
    uint8_t hsn;
};
template <class Op>
void describe(Op& op, channel_single_rf& s) {
    op.field("spare", s.spare, 2);
    op.field("ARFCN", s.arfcn, 10);
}
template <class Op>
void describe(Op& op, channel_hopping& s) {
    op.field("MAIO", s.maio, 6);
    op.field("HSN", s.hsn, 6);
}

// Channel Description: the H bit is a tag over the two alternatives.
struct channel_description {
    uint8_t channel_type;  // channel type and TDMA offset
    uint8_t tn;
    uint8_t tsc;
    // The tag is one bit on the air but 32 bits here. It says which union member is valid: 0 for
    // single, 1 for hopping. Set it together with the union, since nothing else records which
    // alternative was filled.
    uint32_t hopping;
    // The alternatives overlap: maio shares its octet with spare, and hsn falls on the padding
    // before arfcn. Reading the one that the tag doesn't select gives meaningless values.
    union {
        channel_single_rf single;
        channel_hopping hopping;
    } alt;
};
static_assert(sizeof(channel_description) == 12);
// Three octets and one of padding precede the tag, and the union follows it at 8. These offsets
// are part of the layout the host shares, so a new member must not move them.
static_assert(offsetof(channel_description, hopping) == 4 && offsetof(channel_description, alt) == 8);

template <class Op>
void describe(Op& op, channel_description& s) {
    op.field("channel type and TDMA offset", s.channel_type, 5);
    op.field("TN", s.tn, 3);
    op.field("TSC", s.tsc, 3);
    // Each alternative gives its tag value, the tag's width in bits, a label and the fields that
    // follow. With H = 0 the twelve bits after it are spare and ARFCN; with H = 1 they are MAIO
    // and HSN.
    op.choice("H", s.hopping, 1, alternative(0, 1, "single RF channel", [&](auto& o) {
                  o.field("spare", s.alt.single.spare, 2);
                  o.field("ARFCN", s.alt.single.arfcn, 10);
              }),
              alternative(1, 1, "hopping", [&](auto& o) {
                  o.field("MAIO", s.alt.hopping.maio, 6);
                  o.field("HSN", s.alt.hopping.hsn, 6);
              }));
}

// Channel Description 2: the same layout; its alternatives are elements.
struct channel_description_2 {
    // Members and offsets match channel_description one for one. The types stay separate because
    // their descriptions differ in how the alternatives are nested.
    uint8_t channel_type;
    uint8_t tn;
    uint8_t tsc;
    uint32_t hopping;
    union {
        channel_single_rf single;
        channel_hopping hopping;
    } alt;
};
static_assert(sizeof(channel_description_2) == 12);

template <class Op>
void describe(Op& op, channel_description_2& s) {
    op.field("channel type and TDMA offset", s.channel_type, 5);
    op.field("TN", s.tn, 3);
    op.field("TSC", s.tsc, 3);
    // The alternatives are passed on as elements with no name of their own, so their fields come
    // from the describe overloads for channel_single_rf and channel_hopping. A change of width
    // there changes this element but not channel_description, which spells the same fields out
    // itself.
    op.choice("H", s.hopping, 1,
              alternative(0, 1, "single RF channel", [&](auto& o) { o.element(nullptr, s.alt.single); }),
              alternative(1, 1, "hopping", [&](auto& o) { o.element(nullptr, s.alt.hopping); }));
}

// 5 + 6 + 5 bits fill two octets, and T3 crosses the boundary between them. Octets 0x2B 0x45
// (00101 011010 00101) give T1' 5, T3 26 and T2 5.
struct starting_time {
    uint8_t t1_prime;
    uint8_t t3;
    uint8_t t2;
};
static_assert(sizeof(starting_time) == 3);

template <class Op>
void describe(Op& op, starting_time& s) {
    op.field("T1'", s.t1_prime, 5);
    op.field("T3", s.t3, 6);
    op.field("T2", s.t2, 5);
}

// Request Reference: the access's RA and the frame it was received in.
struct request_reference {
    // The last three members repeat starting_time, but are listed flat after RA rather than
    // nested. The element is 24 bits on the air.
    uint8_t ra;
    uint8_t t1_prime;
    uint8_t t3;
    uint8_t t2;
};
static_assert(sizeof(request_reference) == 4);

template <class Op>
void describe(Op& op, request_reference& s) {
    op.field("RA", s.ra, 8);
    op.field("T1'", s.t1_prime, 5);
    op.field("T3", s.t3, 6);
    op.field("T2", s.t2, 5);
}

// Cell Channel Description: fixed 16 octets, the first split in fields.
struct cell_channel_description {
    // The format is stored but not acted on: the remaining 124 bits are kept raw whatever it says,
    // and a reader has to interpret them according to it.
    uint8_t format;
    uint8_t spare;
    uint8_t bits_124_121;
    // In the bit map reading that the labels follow, these 120 bits are ARFCN 120 down to 1: the
    // top bit of octets[0] is 120 and the lowest bit of octets[14] is 1.
    uint8_t octets[15];
};
static_assert(sizeof(cell_channel_description) == 18);

template <class Op>
void describe(Op& op, cell_channel_description& s) {
    op.field("Format", s.format, 2);
    op.field("spare", s.spare, 2);
    op.field("ARFCN bits 124 to 121", s.bits_124_121, 4);
    // No count is passed: the array's own extent gives the 15 items, so resizing the array would
    // change the length on the air too.
    op.fields("octets", s.octets, 8);
}

// The same 16 octets as cell_channel_description, with EXT-IND and BA-IND in place of the two
// spare bits. That makes one member more, hence 19 octets in memory instead of 18.
struct neighbour_cell_description {
    uint8_t format;
    uint8_t ext_ind;
    uint8_t ba_ind;
    uint8_t bits_124_121;
    uint8_t octets[15];
};
static_assert(sizeof(neighbour_cell_description) == 19);

template <class Op>
void describe(Op& op, neighbour_cell_description& s) {
    op.field("Format", s.format, 2);
    op.field("EXT-IND", s.ext_ind, 1);
    op.field("BA-IND", s.ba_ind, 1);
    op.field("ARFCN bits 124 to 121", s.bits_124_121, 4);
    op.fields("octets", s.octets, 8);
}

// Only the top four bits of the first octet are divided differently from
// neighbour_cell_description. An octet 0x30 reads here as multiband reporting 1 and BA-IND 1, but
// there as format 0, EXT-IND 1 and BA-IND 1, so the message must pick the right type.
struct neighbour_cell_description_2 {
    uint8_t spare;
    uint8_t multiband_reporting;
    uint8_t ba_ind;
    uint8_t bits_124_121;
    uint8_t octets[15];
};
static_assert(sizeof(neighbour_cell_description_2) == 19);

template <class Op>
void describe(Op& op, neighbour_cell_description_2& s) {
    op.field("spare", s.spare, 1);
    op.field("Multiband reporting", s.multiband_reporting, 2);
    op.field("BA-IND", s.ba_ind, 1);
    op.field("ARFCN bits 124 to 121", s.bits_124_121, 4);
    op.fields("octets", s.octets, 8);
}

// Cell Description: BCCH ARFCN split in a high and a low part.
struct cell_description {
    // The full ARFCN is high * 256 + low: a high part of 2 and a low part of 88 give 600. NCC and
    // BCC lie between the two parts on the air, which is why they aren't one member.
    uint8_t bcch_arfcn_high;
    uint8_t ncc;
    uint8_t bcc;
    uint8_t bcch_arfcn_low;
};
static_assert(sizeof(cell_description) == 4);

template <class Op>
void describe(Op& op, cell_description& s) {
    op.field("BCCH ARFCN high part", s.bcch_arfcn_high, 2);
    op.field("NCC", s.ncc, 3);
    op.field("BCC", s.bcc, 3);
    op.field("BCCH ARFCN low part", s.bcch_arfcn_low, 8);
}

// 1 + 1 + 1 + 5 bits make one octet on the air; in memory each field takes an octet.
struct power_command {
    uint8_t spare;
    uint8_t epc_mode;
    uint8_t fpc_epc;
    uint8_t power_level;
};
static_assert(sizeof(power_command) == 4);

template <class Op>
void describe(Op& op, power_command& s) {
    op.field("spare", s.spare, 1);
    op.field("EPC mode", s.epc_mode, 1);
    op.field("FPC_EPC", s.fpc_epc, 1);
    op.field("Power level", s.power_level, 5);
}

// Differs from power_command only in the top bit, which is the ATC bit here and spare there. The
// other members have the same offsets and widths.
struct power_command_access_type {
    uint8_t atc;
    uint8_t epc_mode;
    uint8_t fpc_epc;
    uint8_t power_level;
};
static_assert(sizeof(power_command_access_type) == 4);

template <class Op>
void describe(Op& op, power_command_access_type& s) {
    op.field("ATC", s.atc, 1);
    op.field("EPC mode", s.epc_mode, 1);
    op.field("FPC_EPC", s.fpc_epc, 1);
    op.field("Power level", s.power_level, 5);
}

// Frequency Channel Sequence: lowest ARFCN and sixteen increment skips.
struct frequency_channel_sequence {
    uint8_t spare;
    uint8_t lowest_arfcn;
    // One four-bit increment to an octet, kept as received and not added up into ARFCNs. On the
    // air the sixteen take eight octets, after the one that holds the lowest ARFCN.
    uint8_t inc_skip[16];
};
static_assert(sizeof(frequency_channel_sequence) == 18);

template <class Op>
void describe(Op& op, frequency_channel_sequence& s) {
    op.field("spare", s.spare, 1);
    op.field("lowest ARFCN", s.lowest_arfcn, 7);
    op.fields("inc skip of ARFCN", s.inc_skip, 4);
}

// Cipher Mode Setting (the low half of its octet).
struct cipher_mode_setting {
    uint8_t algorithm;
    uint8_t sc;
};
static_assert(sizeof(cipher_mode_setting) == 2);

// Describes four bits only, so a message that uses this element has to account for the other half
// of the octet. A half octet 0011 gives algorithm 1 and SC 1.
template <class Op>
void describe(Op& op, cipher_mode_setting& s) {
    op.field("Algorithm identifier", s.algorithm, 3);
    op.field("SC", s.sc, 1);
}

// VGCS target mode indication, with its length octet.
struct vgcs_target_mode_indication {
    // Described as an ordinary field: the eight bits after it are the same three fields whatever
    // its value.
    uint8_t length;
    uint8_t target_mode;
    uint8_t group_cipher_key_number;
    uint8_t spare;
};
static_assert(sizeof(vgcs_target_mode_indication) == 4);

template <class Op>
void describe(Op& op, vgcs_target_mode_indication& s) {
    op.field("length", s.length, 8);
    op.field("Target mode", s.target_mode, 2);
    op.field("Group Cipher Key Number", s.group_cipher_key_number, 4);
    op.field("spare", s.spare, 2);
}

// Mobile identity with its length octet, as the IMEISV of CIPHERING MODE
// COMPLETE carries it.
struct mobile_equipment_identity {
    uint8_t length;
    uint8_t identity_digit_1;
    uint8_t odd_even;
    uint8_t type_of_identity;
    // These octets are not split into digits. In the usual packing the lower half of an octet is
    // the earlier digit, so digit 2 is the low half of octets[0]; the sixteen digits of an IMEISV
    // leave the last high half as filler.
    uint8_t octets[8];
};
static_assert(sizeof(mobile_equipment_identity) == 12);

template <class Op>
void describe(Op& op, mobile_equipment_identity& s) {
    op.field("length", s.length, 8);
    op.field("Identity digit 1", s.identity_digit_1, 4);
    op.field("Odd/even indicator", s.odd_even, 1);
    op.field("Type of identity", s.type_of_identity, 3);
    op.fields("Identity digits", s.octets, 8);
}

// Location Area Identification: six digits and the LAC.
struct location_area_identification {
    // The members follow the air order, in which the digits are swapped within octets and the
    // third MNC digit sits beside the third MCC digit. MCC 001, MNC 01 is sent as 00 F1 10, with F
    // in mnc3 marking a two-digit MNC.
    uint8_t mcc2;
    uint8_t mcc1;
    uint8_t mnc3;
    uint8_t mcc3;
    uint8_t mnc2;
    uint8_t mnc1;
    uint16_t lac;
};
static_assert(sizeof(location_area_identification) == 8);

template <class Op>
void describe(Op& op, location_area_identification& s) {
    op.field("MCC digit 2", s.mcc2, 4);
    op.field("MCC digit 1", s.mcc1, 4);
    op.field("MNC digit 3", s.mnc3, 4);
    op.field("MCC digit 3", s.mcc3, 4);
    op.field("MNC digit 2", s.mnc2, 4);
    op.field("MNC digit 1", s.mnc1, 4);
    op.field("LAC", s.lac, 16);
}

// ------------------------------------------------- RLC/MAC elements

// Uplink MAC header of control blocks.
struct mac_header_uplink {
    uint8_t payload_type;
    uint8_t spare;
    uint8_t retry;
};
static_assert(sizeof(mac_header_uplink) == 3);

template <class Op>
void describe(Op& op, mac_header_uplink& s) {
    op.field("Payload Type", s.payload_type, 2);
    op.field("spare", s.spare, 5);
    op.field("R", s.retry, 1);
}

// 2 + 1 + 3 bits, which fill one octet together with the two payload type bits that
// mac_header_downlink holds outside the union.
struct mac_header_control {
    uint8_t rrbp;
    uint8_t sp;
    uint8_t usf;
};
struct mac_header_optional_octet {
    uint8_t pr;
    uint8_t tfi;
    uint8_t d;
};
struct mac_header_control_extended {
    // The first three members have the same offsets as in mac_header_control, so the two union
    // alternatives agree on RRBP, S/P and USF.
    uint8_t rrbp;
    uint8_t sp;
    uint8_t usf;
    uint8_t rbsn;
    uint8_t rti;
    uint8_t fs;
    // Presence flag for optional_octet, one bit on the air. When it is 0 the members of
    // optional_octet are not part of the header.
    uint32_t ac;
    mac_header_optional_octet optional_octet;
};
static_assert(sizeof(mac_header_control_extended) == 16);

// Downlink-form MAC header: a choice on the payload type.
struct mac_header_downlink {
    uint32_t payload_type;
    union {
        mac_header_control control;
        mac_header_control_extended extended;
    } alt;
};
static_assert(sizeof(mac_header_downlink) == 20);
static_assert(offsetof(mac_header_downlink, alt) == 4);

// The number that describe hands to length_check. It belongs to this type: global_tfi has a
// different one.
constexpr uint32_t mac_header_downlink_type_code = 74;

template <class Op>
void describe(Op& op, mac_header_downlink& s) {
    // Shared by payload types 0 and 1, whose headers have the same fields and differ only in their
    // label.
    auto control = [&](auto& o) {
        o.field("RRBP", s.alt.control.rrbp, 2);
        o.field("S/P", s.alt.control.sp, 1);
        o.field("USF", s.alt.control.usf, 3);
    };
    // The two-bit tag can also be 3, for which no alternative is listed.
    op.choice("Payload Type", s.payload_type, 2, alternative(0, 2, "Data block", control),
              alternative(1, 2, "Control block", control),
              alternative(2, 2, "Control block with optional octets", [&](auto& o) {
                  auto& e = s.alt.extended;
                  o.field("RRBP", e.rrbp, 2);
                  o.field("S/P", e.sp, 1);
                  o.field("USF", e.usf, 3);
                  o.field("RBSN", e.rbsn, 1);
                  o.field("RTI", e.rti, 5);
                  o.field("FS", e.fs, 1);
                  o.optional("AC", e.ac, [&](auto& p) {
                      p.field("PR", e.optional_octet.pr, 2);
                      p.field("TFI", e.optional_octet.tfi, 5);
                      p.field("D", e.optional_octet.d, 1);
                  });
              }));
    // Comes after the choice because the alternative taken settles the length: 8 bits for types 0
    // and 1, and 16 or, with AC set, 24 for type 2.
    op.length_check(mac_header_downlink_type_code);
}

struct global_tfi {
    uint32_t direction;  // 0 uplink TFI, 1 downlink TFI
    // Both names refer to the same octet; only direction tells an uplink TFI from a downlink one.
    // On the air the element is one tag bit and five TFI bits.
    union {
        uint8_t uplink_tfi;
        uint8_t downlink_tfi;
    } alt;
};
static_assert(sizeof(global_tfi) == 8);

constexpr uint32_t global_tfi_type_code = 28;

template <class Op>
void describe(Op& op, global_tfi& s) {
    op.choice("Global TFI", s.direction, 1,
              alternative(0, 1, "Uplink", [&](auto& o) { o.field("UPLINK_TFI", s.alt.uplink_tfi, 5); }),
              alternative(1, 1, "Downlink", [&](auto& o) { o.field("DOWNLINK_TFI", s.alt.downlink_tfi, 5); }));
    op.length_check(global_tfi_type_code);
}

struct channel_request_description {
    uint8_t peak_throughput_class;
    uint8_t radio_priority;
    uint8_t rlc_mode;
    uint8_t llc_pdu_type;
    // Sits at offset 4 with no padding, as four single octets precede it. The element is 24 bits
    // on the air.
    uint16_t rlc_octet_count;
};
static_assert(sizeof(channel_request_description) == 6);

template <class Op>
void describe(Op& op, channel_request_description& s) {
    op.field("PEAK_THROUGHPUT_CLASS", s.peak_throughput_class, 4);
    op.field("RADIO_PRIORITY", s.radio_priority, 2);
    op.field("RLC_MODE", s.rlc_mode, 1);
    op.field("LLC_PDU_TYPE", s.llc_pdu_type, 1);
    op.field("RLC_OCTET_COUNT", s.rlc_octet_count, 16);
}

struct optional_i_level {
    // A 32-bit flag for one bit on the air. It forces 4-octet alignment, so each entry takes 8
    // octets although the value needs only one.
    uint32_t present;
    uint8_t value;
};
static_assert(sizeof(optional_i_level) == 8);

// Eight { 0 | 1 I_LEVEL_TNn } of `width` bits.
template <class Op>
void describe_i_levels(Op& op, optional_i_level (&levels)[8], uint32_t width) {
    static const char* const names[8] = {"I_LEVEL_TN0", "I_LEVEL_TN1", "I_LEVEL_TN2", "I_LEVEL_TN3",
                                         "I_LEVEL_TN4", "I_LEVEL_TN5", "I_LEVEL_TN6", "I_LEVEL_TN7"};
    // A level takes one bit when absent and 1 + width bits when present, so with a width of 4 the
    // eight take 8 to 40 bits. The value is stored in one octet, so width must not exceed 8. The
    // same name labels both the presence bit and the value.
    for (int i = 0; i < 8; ++i)
        op.optional(names[i], levels[i].present, [&](auto& o) { o.field(names[i], levels[i].value, width); });
}

}  // namespace ksv::rr
