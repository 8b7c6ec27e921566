// The uplink acknowledgements of EGPRS and MBMS downlink transfers: EGPRS
// PACKET DOWNLINK ACK/NACK (TS 44.060 11.2.6a) and MBMS DOWNLINK ACK/NACK
// (11.2.6d), with the EGPRS Ack/Nack Description (12.3.1) and the EGPRS
// Channel Quality Report (12.5.1) they carry.
#pragma once

#include "codec/rr/rlcmac_ul/rlcmac_ul.h"

namespace ksv::rr {

// EGPRS BEP Link Quality Measurements (TS 44.060 12.5.3).
struct egprs_bep_link_quality {
    // Guards the two GMSK members, which are on the air only when it is set. The 8PSK pair has its
    // own flag, so a report may carry both pairs, one or neither.
    uint32_t gmsk_present;
    uint8_t gmsk_mean_bep;
    uint8_t gmsk_cv_bep;
    uint32_t psk_present;
    uint8_t psk_mean_bep;
    uint8_t psk_cv_bep;
};
static_assert(sizeof(egprs_bep_link_quality) == 16);
static_assert(offsetof(egprs_bep_link_quality, psk_present) == 8);

// Each pair costs one presence bit and, if present, 5 + 3 bits more. The element is thus 2 bits
// long when empty and 18 when full.
template <class Op>
void describe(Op& op, egprs_bep_link_quality& s) {
    op.optional("GMSK", s.gmsk_present, [&](auto& o) {
        o.field("GMSK_MEAN_BEP", s.gmsk_mean_bep, 5);
        o.field("GMSK_CV_BEP", s.gmsk_cv_bep, 3);
    });
    op.optional("8PSK", s.psk_present, [&](auto& o) {
        o.field("8PSK_MEAN_BEP", s.psk_mean_bep, 5);
        o.field("8PSK_CV_BEP", s.psk_cv_bep, 3);
    });
}

// One timeslot of the BEP Measurement Report struct (12.5.4):
// { 0 | 1 { 0 GMSK_MEAN_BEP_TNn : bit (4) | 1 8PSK_MEAN_BEP_TNn : bit (4) } }.
struct timeslot_mean_bep {
    uint32_t present;
    // Exists on the air only when present is set, and then selects the union member. With present
    // at 0, neither this nor the value has a meaning.
    uint32_t modulation;  // 0 GMSK, 1 8PSK
    // Both members are the same octet, so the value can't be interpreted without modulation.
    union {
        uint8_t gmsk_mean_bep;
        uint8_t psk_mean_bep;
    } alt;
};
static_assert(sizeof(timeslot_mean_bep) == 12);

struct bep_measurement_report {
    timeslot_mean_bep tn[8];
};
static_assert(sizeof(bep_measurement_report) == 96);

template <class Op>
void describe(Op& op, bep_measurement_report& s) {
    static const char* const names[8] = {"TN0", "TN1", "TN2", "TN3", "TN4", "TN5", "TN6", "TN7"};
    // A timeslot takes one bit when absent and six when present: presence, modulation and four
    // bits of value. The bits 1 1 0101 mean present, 8PSK, mean BEP 5. The whole report is
    // therefore 8 to 48 bits long.
    for (int i = 0; i < 8; ++i) {
        timeslot_mean_bep& t = s.tn[i];
        // The choice is nested inside the optional, so an absent timeslot has no modulation bit.
        // Moving it outside would add a bit to each absent slot and shift whatever follows.
        op.optional(names[i], t.present, [&](auto& o) {
            o.choice("Modulation", t.modulation, 1,
                     alternative(0, 1, "GMSK", [&](auto& a) { a.field("GMSK_MEAN_BEP", t.alt.gmsk_mean_bep, 4); }),
                     alternative(1, 1, "8PSK", [&](auto& a) { a.field("8PSK_MEAN_BEP", t.alt.psk_mean_bep, 4); }));
        });
    }
}

struct interference_measurement_report {
    optional_i_level i_level[8];
};
static_assert(sizeof(interference_measurement_report) == 64);

template <class Op>
void describe(Op& op, interference_measurement_report& s) {
    // The levels are four bits wide here. The helper takes the width as an argument so that the
    // loop over the timeslots isn't tied to one message.
    describe_i_levels(op, s.i_level, 4);
}

// EGPRS Timeslot Link Quality Measurements (12.5.4).
struct egprs_timeslot_link_quality {
    // Covers the report for all eight timeslots; each timeslot inside has its own flag as well. A
    // set flag with eight absent timeslots is therefore valid, and longer than a clear one.
    uint32_t bep_present;
    bep_measurement_report bep;
    uint32_t interference_present;
    interference_measurement_report interference;
};
static_assert(sizeof(egprs_timeslot_link_quality) == 168);

template <class Op>
void describe(Op& op, egprs_timeslot_link_quality& s) {
    // The element gets no name because the optional around it already carries the label.
    op.optional("BEP_MEASUREMENTS", s.bep_present, [&](auto& o) { o.element(nullptr, s.bep); });
    op.optional("INTERFERENCE_MEASUREMENTS", s.interference_present,
                [&](auto& o) { o.element(nullptr, s.interference); });
}

// EGPRS Channel Quality Report (12.5.1).
struct egprs_channel_quality_report {
    egprs_bep_link_quality bep;
    // Stands alone between two 4-aligned structures, so three octets of padding follow and
    // timeslot starts at 20.
    uint8_t c_value;
    egprs_timeslot_link_quality timeslot;
};
static_assert(sizeof(egprs_channel_quality_report) == 188);
static_assert(offsetof(egprs_channel_quality_report, timeslot) == 20);

// None of the three parts has a presence bit at this level; they leave out their contents by their
// own flags. The shortest report is 2 + 6 + 2 = 10 bits.
template <class Op>
void describe(Op& op, egprs_channel_quality_report& s) {
    op.element("EGPRS BEP Link Quality Measurements", s.bep);
    op.field("C_VALUE", s.c_value, 6);
    op.element("EGPRS Timeslot Link Quality Measurements", s.timeslot);
}

// The EGPRS Ack/Nack Description struct (12.3.1). The bitmaps are held one
// bit an octet: the compressed one as long as its length field says, the
// uncompressed one takes every bit left of the description.
struct egprs_ack_nack_bitmaps {
    uint8_t final_ack_indication;
    uint8_t beginning_of_window;
    uint8_t end_of_window;
    // Eleven bits wide, hence a 16-bit member; one octet of padding puts it at 4.
    uint16_t starting_sequence_number;
    uint32_t crbb_present;
    // The length in bits as sent, up to 127. As crbb_items holds one bit an octet, a length of 127
    // needs 127 octets of storage, not 16.
    uint8_t crbb_length;
    uint8_t crbb_starting_color_code;
    // The number of items held, separate from the length field on the air. The two have to agree
    // when a structure is filled by hand, as bits_sized is given both.
    uint8_t crbb_count;
    uint8_t crbb_capacity;
    // Points to storage outside the structure, so copying the structure copies the pointer and
    // both copies share the same bits.
    uint8_t* crbb_items;
    // There is no length field for this bitmap on the air, so this count is the only record of its
    // size. Being one octet, it can't go beyond 255.
    uint8_t urbb_count;
    uint8_t urbb_capacity;
    uint8_t* urbb_items;
};
// With 4-octet pointers this is 16 + 8 + 4 = 28. The last term is the room for urbb_count and
// urbb_capacity, padded so that urbb_items is aligned.
static_assert(sizeof(egprs_ack_nack_bitmaps) == 16 + 2 * sizeof(void*) + (sizeof(void*) == 4 ? 4 : 8));
static_assert(offsetof(egprs_ack_nack_bitmaps, starting_sequence_number) == 4);
static_assert(offsetof(egprs_ack_nack_bitmaps, crbb_present) == 8);
static_assert(offsetof(egprs_ack_nack_bitmaps, crbb_items) == 16);

template <class Op>
void describe(Op& op, egprs_ack_nack_bitmaps& s) {
    op.field("FINAL_ACK_INDICATION", s.final_ack_indication, 1);
    op.field("BEGINNING_OF_WINDOW", s.beginning_of_window, 1);
    op.field("END_OF_WINDOW", s.end_of_window, 1);
    op.field("STARTING_SEQUENCE_NUMBER", s.starting_sequence_number, 11);
    op.optional("Compressed bitmap", s.crbb_present, [&](auto& o) {
        o.field("COMPRESSED_BITMAP_LENGTH", s.crbb_length, 7);
        o.field("COMPRESSED_BITMAP_STARTING_COLOR_CODE", s.crbb_starting_color_code, 1);
        // The length field must be described before this call, which takes its size from
        // s.crbb_length. The 0 is what is added to that length: here it counts the bits exactly,
        // while the extension fields below pass 1.
        o.bits_sized("COMPRESSED_RECEIVED_BLOCK_BITMAP", s.crbb_count, s.crbb_capacity, s.crbb_items, s.crbb_length, 0,
                     16);
    });
    // Has to stay last, as it takes whatever bits remain and would leave none for a later field.
    // How many remain is set by the enclosing description: its length L, or the end of the
    // message.
    op.bits_to_end("UNCOMPRESSED_RECEIVED_BLOCK_BITMAP", s.urbb_count, s.urbb_capacity, s.urbb_items, 16);
}

// EGPRS Ack/Nack Description IE: { 0 < struct > -- fills the rest of the
// message | 1 < Length L : bit (8) > < bit (val(Length L)) & < struct > > }.
struct egprs_ack_nack_description {
    // The tag bit: 0 means the description runs to the end of the message, 1 that an eight-bit
    // length comes first. The length member is on the air only in the second form.
    uint32_t with_length;
    uint8_t length;
    egprs_ack_nack_bitmaps description;
};
static_assert(offsetof(egprs_ack_nack_description, description) == 8);
static_assert(sizeof(egprs_ack_nack_description) == 8 + sizeof(egprs_ack_nack_bitmaps));

template <class Op>
void describe(Op& op, egprs_ack_nack_description& s) {
    // One body serves both forms; only the place where the bits end differs. With L = 40 and no
    // compressed bitmap, 14 fixed bits and one presence bit leave 25 for the uncompressed bitmap.
    // A compressed bitmap of 10 bits takes 8 + 10 more and leaves 7.
    op.bit_length_or_rest("Ack/Nack", s.with_length, s.length, 8,
                          [&](auto& o) { o.element(nullptr, s.description); });
}

struct egprs_packet_downlink_ack_nack {
    mac_header_uplink header;
    uint8_t message_type;
    uint8_t downlink_tfi;
    uint8_t ms_out_of_memory;
    // Three octets of header and three single members end at 6, so two octets of padding precede
    // this flag and the report starts at 12.
    uint32_t channel_quality_present;
    egprs_channel_quality_report channel_quality;
    uint32_t channel_request_present;
    channel_request_description channel_request;
    uint32_t pfi_present;
    uint8_t pfi;
    // The EPD A/N Extension Info, kept as its bits: as many as its length
    // field says plus one, as the Extension Bits IE (12.26) that it took the
    // place of counts them, so that receivers of either release skip it alike.
    uint32_t extension_present;
    // Holds one less than the number of bits: 0 stands for one bit and 63, the highest six-bit
    // value, for 64. An extension that is present is therefore never empty; clear
    // extension_present to send none.
    uint8_t extension_length;
    uint8_t extension_count;
    uint8_t extension_capacity;
    uint8_t* extension_items;
    egprs_ack_nack_description ack_nack;
};
static_assert(offsetof(egprs_packet_downlink_ack_nack, channel_quality) == 12);
static_assert(offsetof(egprs_packet_downlink_ack_nack, channel_request_present) == 200);
static_assert(offsetof(egprs_packet_downlink_ack_nack, pfi_present) == 212);
static_assert(offsetof(egprs_packet_downlink_ack_nack, extension_present) == 220);
static_assert(offsetof(egprs_packet_downlink_ack_nack, extension_items) == 228);
// The first half of the condition makes this check pass on builds with other pointer sizes, where
// the pointer members move the offsets.
static_assert(sizeof(void*) != 4 || (offsetof(egprs_packet_downlink_ack_nack, ack_nack) == 232 &&
                                      sizeof(egprs_packet_downlink_ack_nack) == 268));

template <class Op>
void describe(Op& op, egprs_packet_downlink_ack_nack& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.field("DOWNLINK_TFI", s.downlink_tfi, 5);
    op.field("MS_OUT_OF_MEMORY", s.ms_out_of_memory, 1);
    op.optional("EGPRS Channel Quality Report", s.channel_quality_present,
                [&](auto& o) { o.element(nullptr, s.channel_quality); });
    op.optional("Channel Request Description", s.channel_request_present,
                [&](auto& o) { o.element(nullptr, s.channel_request); });
    // The name appears twice because the first labels the presence bit and the second the
    // seven-bit value.
    op.optional("PFI", s.pfi_present, [&](auto& o) { o.field("PFI", s.pfi, 7); });
    op.optional("EPD A/N Extension", s.extension_present, [&](auto& o) {
        o.field("EPD A/N Extension length index", s.extension_length, 6);
        // Here 1 is added to the length, so a length index of 7 describes eight bits.
        o.bits_sized("EPD A/N Extension Info", s.extension_count, s.extension_capacity, s.extension_items,
                     s.extension_length, 1, 8);
    });
    // Must remain the last element: in the form without a length it uses up the rest of the
    // message, and anything described after it would have no bits.
    op.element("EGPRS Ack/Nack Description", s.ack_nack);
}

// Extension Bits IE (12.26): the spare bits its length counts, less one.
struct extension_bits {
    // Counts as extension_length above does: the value sent is one below the number of bits in
    // items.
    uint8_t length;
    uint8_t count;
    uint8_t capacity;
    uint8_t* items;
};
static_assert(offsetof(extension_bits, items) == 4);

template <class Op>
void describe(Op& op, extension_bits& s) {
    op.field("extension length", s.length, 6);
    op.bits_sized("spare", s.count, s.capacity, s.items, s.length, 1, 8);
}

struct mbms_ncell_measurement {
    uint8_t ncell_list_index;
    uint32_t bsic_present;
    uint8_t bsic;
    uint8_t rxlev;
    uint8_t resel_params_acquired;
    uint32_t ptm_change_mark_present;
    uint8_t ptm_change_mark;
};
static_assert(sizeof(mbms_ncell_measurement) == 20);

// Between 16 and 24 bits long, depending on the two optional parts. Entries in the same list can
// thus differ in length, and the place of one is known only after going through those before it.
template <class Op>
void describe(Op& op, mbms_ncell_measurement& s) {
    op.field("NCELL_LIST_INDEX_N", s.ncell_list_index, 7);
    op.optional("BSIC_N", s.bsic_present, [&](auto& o) { o.field("BSIC_N", s.bsic, 6); });
    op.field("RXLEV_N", s.rxlev, 6);
    op.field("RESEL_PARAMS_ACQUIRED", s.resel_params_acquired, 1);
    op.optional("MBMS_PTM_CHANGE_MARK", s.ptm_change_mark_present,
                [&](auto& o) { o.field("MBMS_PTM_CHANGE_MARK", s.ptm_change_mark, 2); });
}

// Neighbouring Cell Report struct (11.2.6d).
struct neighbouring_cell_report {
    uint8_t rxlev_serving_cell;
    uint8_t resel_criteria_fulfilled;
    uint8_t count;
    uint8_t capacity;
    // Refers to an array outside the structure: count entries are in use out of room for capacity.
    mbms_ncell_measurement* items;
};
static_assert(offsetof(neighbouring_cell_report, items) == 4);

template <class Op>
void describe(Op& op, neighbouring_cell_report& s) {
    op.field("RXLEV_SERVING_CELL", s.rxlev_serving_cell, 6);
    op.field("RESEL_CRITERIA_FULFILLED", s.resel_criteria_fulfilled, 1);
    // A three-bit count goes up to 7, which matches the limit passed beside it; raising one
    // without the other would break that. The function at the end is applied to an entry at a time
    // and captures nothing from the report.
    op.counted_array("Neighbouring cell measurements", s.count, s.capacity, s.items, 3, 7,
                     [](auto& o, mbms_ncell_measurement& m) { o.element(nullptr, m); });
}

struct mbms_neighbouring_cell_report {
    uint32_t ba_choice;  // 0 BA_USED, 1 PSI3_CHANGE_MARK
    // The alternatives share one octet but not their width on the air: BA_USED is one bit and
    // PSI3_CHANGE_MARK two. The report after them starts three or four bits...
    union {
        uint8_t ba_used;
        uint8_t psi3_change_mark;
    } alt;
    neighbouring_cell_report report;
};
static_assert(offsetof(mbms_neighbouring_cell_report, report) == 8);

template <class Op>
void describe(Op& op, mbms_neighbouring_cell_report& s) {
    op.choice("BA used", s.ba_choice, 1,
              alternative(0, 1, "BA_USED", [&](auto& o) { o.field("BA_USED", s.alt.ba_used, 1); }),
              alternative(1, 1, "PSI3_CHANGE_MARK",
                          [&](auto& o) { o.field("PSI3_CHANGE_MARK", s.alt.psi3_change_mark, 2); }));
    op.element("Neighbouring Cell Report", s.report);
}

struct mbms_egprs_ack_nack {
    // On the air this bit belongs to the EGPRS alternative only, whereas
    // egprs_packet_downlink_ack_nack has it among its fixed fields.
    uint8_t ms_out_of_memory;
    egprs_ack_nack_description description;
};

template <class Op>
void describe(Op& op, mbms_egprs_ack_nack& s) {
    op.field("MS_OUT_OF_MEMORY", s.ms_out_of_memory, 1);
    op.element("EGPRS Ack/Nack Description", s.description);
}

struct mbms_downlink_ack_nack {
    mac_header_uplink header;
    uint8_t message_type;
    uint8_t downlink_tfi;
    mbms_neighbouring_cell_report ncell_report;
    uint8_t ms_id_release_indication;
    uint32_t extension_present;
    extension_bits extension;
    // Selects the union member below. The bitmap pointers inside egprs have a meaning only when
    // this is 1.
    uint32_t ack_nack_kind;  // 0 Ack/Nack Description, 1 EGPRS
    union {
        ack_nack_description gprs;
        mbms_egprs_ack_nack egprs;
    } ack_nack;
};
static_assert(offsetof(mbms_downlink_ack_nack, ncell_report) == 8);
// With 4-octet pointers the union starts at 44 and its EGPRS member takes 4 + 36 octets, which
// gives the total of 84. A larger member in either alternative would change the size.
static_assert(sizeof(void*) != 4 || (offsetof(mbms_downlink_ack_nack, ms_id_release_indication) == 24 &&
                                      offsetof(mbms_downlink_ack_nack, extension) == 32 &&
                                      offsetof(mbms_downlink_ack_nack, ack_nack_kind) == 40 &&
                                      offsetof(mbms_downlink_ack_nack, ack_nack) == 44 &&
                                      sizeof(mbms_downlink_ack_nack) == 84));

template <class Op>
void describe(Op& op, mbms_downlink_ack_nack& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.field("DOWNLINK_TFI", s.downlink_tfi, 5);
    op.element("MBMS Neighbouring Cell Report", s.ncell_report);
    op.field("MS_ID Release Indication", s.ms_id_release_indication, 1);
    op.optional("Extension Bits", s.extension_present, [&](auto& o) { o.element(nullptr, s.extension); });
    // Kept last because the EGPRS alternative ends in a description that may run to the end of the
    // message.
    op.choice("Ack/Nack", s.ack_nack_kind, 1,
              alternative(0, 1, "Ack/Nack Description", [&](auto& o) { o.element(nullptr, s.ack_nack.gprs); }),
              alternative(1, 1, "EGPRS", [&](auto& o) { o.element(nullptr, s.ack_nack.egprs); }));
}

}  // namespace ksv::rr
