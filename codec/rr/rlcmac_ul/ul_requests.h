// Uplink RLC/MAC control messages of types 9 to 15 (TS 44.060 11.2): PACKET
// PAUSE, PACKET ENHANCED MEASUREMENT REPORT, ADDITIONAL MS RADIO ACCESS
// CAPABILITIES, PACKET CELL CHANGE NOTIFICATION, PACKET SI STATUS, PACKET
// CS REQUEST and MBMS SERVICE REQUEST. The additions of later releases
// behind { null | 0 bit** | 1 ... } are optional elements: a message that
// ends before them reads as without them.
#pragma once

#include "codec/rr/rlcmac_ul/rlcmac_ul.h"

namespace ksv::rr {

// ------------------------------------------------------------ Packet Pause

struct packet_pause {
    mac_header_uplink header;
    uint8_t message_type;
    uint32_t tlli;
    uint8_t rai[6];  // Routing Area Identification, as TS 24.008 10.5.5.15 codes it
};
// The six octets of the RAI lie at 8 to 13, and two octets of padding follow, as TLLI asks for an
// alignment of 4.
static_assert(sizeof(packet_pause) == 16);
static_assert(offsetof(packet_pause, rai) == 8);

template <class Op>
void describe(Op& op, packet_pause& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.field("TLLI", s.tlli, 32);
    // Each of the six octets goes out whole, 48 bits in all. They are passed on as coded and not
    // split into their parts here.
    op.fields("RAI", s.rai, 8);
}

// ------------------------------------------------------ Packet CS Request

struct packet_cs_request {
    mac_header_uplink header;
    uint8_t message_type;
    global_tfi tfi;
    uint8_t establishment_cause;
};
static_assert(sizeof(packet_cs_request) == 16);
// The Global TFI takes 8 octets from 4 on, which puts the cause at 12. Three octets of padding
// after it give 16.
static_assert(offsetof(packet_cs_request, establishment_cause) == 12);

template <class Op>
void describe(Op& op, packet_cs_request& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.element("Global TFI", s.tfi);
    op.field("ESTABLISHMENT CAUSE", s.establishment_cause, 8);
}

// ------------------------------------------------- MBMS Service Request

// TMGI IE (12.33).
struct tmgi_ie {
    uint32_t form;  // 0 without MCC and MNC, 1 with them
    // The form member decides which side is valid. The service identity is the first item on both
    // sides and so lies at the same offset, but mcc and mnc hold nothing useful when form is 0.
    union {
        uint32_t service_id;
        struct {
            uint32_t service_id;
            uint16_t mcc;
            uint16_t mnc;
        } with_plmn;
    } alt;
};
static_assert(sizeof(tmgi_ie) == 12);

template <class Op>
void describe(Op& op, tmgi_ie& s) {
    // The form bit comes first, so the element takes 1 + 24 = 25 bits without the codes and 1 + 24
    // + 12 + 12 = 49 with them.
    op.choice("TMGI", s.form, 1,
              alternative(0, 1, "without MCC and MNC",
                          [&](auto& o) { o.field("MBMS SERVICE ID", s.alt.service_id, 24); }),
              alternative(1, 1, "with MCC and MNC", [&](auto& o) {
                  o.field("MBMS SERVICE ID", s.alt.with_plmn.service_id, 24);
                  o.field("MCC", s.alt.with_plmn.mcc, 12);
                  o.field("MNC", s.alt.with_plmn.mnc, 12);
              }));
}

struct mbms_service_request {
    mac_header_uplink header;
    uint8_t message_type;
    uint32_t tlli;
    tmgi_ie tmgi;
    uint32_t session_identity_present;
    uint8_t session_identity;
    uint8_t ms_id_request_indication;
};
static_assert(sizeof(mbms_service_request) == 28);
// The TMGI fills octets 8 to 19 and the presence flag 20 to 23. The session identity follows at
// 24, and the last two members with their padding end at 28.
static_assert(offsetof(mbms_service_request, tmgi) == 8 && offsetof(mbms_service_request, session_identity) == 24);

template <class Op>
void describe(Op& op, mbms_service_request& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.field("TLLI", s.tlli, 32);
    op.element("TMGI", s.tmgi);
    // The indication that follows is outside this optional, so it is present even without a
    // session identity and then moves up by eight bits.
    op.optional("MBMS Session Identity", s.session_identity_present,
                [&](auto& o) { o.field("MBMS Session Identity", s.session_identity, 8); });
    op.field("MS_ID Request Indication", s.ms_id_request_indication, 1);
}

// ------------------------------------------------------ Packet SI Status

struct si_message {
    uint8_t si_message_type;
    uint32_t mess_rec;  // 0 and 1: nothing further; 2 partially, 3 completely received
    // Which side holds data depends on mess_rec: 2 means partial, 3 the lone change mark. For 0
    // and 1 neither side is described, so the pointer in partial must not be followed.
    union {
        struct {
            uint8_t six_change_mark;
            uint8_t instance_count;  // SIX_COUNT + 1
            uint8_t instance_capacity;
            uint8_t* instance_bitmap;
        } partial;
        uint8_t six_change_mark;
    } alt;
};
static_assert(offsetof(si_message, alt) == 8);

template <class Op>
void describe(Op& op, si_message& s) {
    op.field("SI_MESSAGE_TYPE", s.si_message_type, 8);
    // The 2-bit code is stored as it is read. Codes 0 and 1 need an alternative although nothing
    // follows them; their bodies are empty, and the item ends after 8 + 2 = 10 bits.
    op.choice("MESS_REC", s.mess_rec, 2, alternative(0, 2, "not received", [](auto&) {}),
              alternative(1, 2, "received, single instance", [](auto&) {}),
              alternative(2, 2, "partially received", [&](auto& o) {
                  o.field("SIX_CHANGE_MARK", s.alt.partial.six_change_mark, 3);
                  // The 4-bit field holds the count less one. With five instances it reads 4, and
                  // the whole item takes 8 + 2 + 3 + 4 + 5 = 22 bits.
                  o.counted_string("Instance bitmap", s.alt.partial.instance_count, s.alt.partial.instance_capacity,
                                   s.alt.partial.instance_bitmap, 4, 2, true, 1);
              }),
              alternative(3, 2, "completely received",
                          [&](auto& o) { o.field("SIX_CHANGE_MARK", s.alt.six_change_mark, 3); }));
}

struct si_status_additions {
    uint8_t pscsi_support;
    uint8_t ps_rel_req;
};

template <class Op>
void describe(Op& op, si_status_additions& s) {
    op.field("PSCSI_SUPPORT", s.pscsi_support, 1);
    op.field("PS_REL_REQ", s.ps_rel_req, 1);
}

struct packet_si_status {
    mac_header_uplink header;
    uint8_t message_type;
    global_tfi tfi;
    uint8_t bcch_change_mark;
    uint32_t si_count;
    uint32_t si_capacity;
    si_message* si_items;
    // Belongs to the list above it. The bit for the unknown list has its own member further down,
    // so the two must not be mixed up when the struct is filled in.
    uint8_t si_additional_msg_type;
    uint32_t unknown_count;
    uint32_t unknown_capacity;
    uint8_t* unknown_items;
    uint8_t unknown_additional_msg_type;
    uint32_t additions_present;
    si_status_additions additions;
};
static_assert(offsetof(packet_si_status, si_count) == 16);
// The exact figures are checked only where a pointer has 4 octets; with another pointer size the
// first operand is true and the assert passes. The offset of si_count above holds for both, since
// no pointer comes before it.
static_assert(sizeof(void*) != 4 || (offsetof(packet_si_status, unknown_count) == 32 &&
                                      offsetof(packet_si_status, additions_present) == 48 &&
                                      sizeof(packet_si_status) == 56));

template <class Op>
void describe(Op& op, packet_si_status& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.element("Global TFI", s.tfi);
    op.field("BCCH_CHANGE_MARK", s.bcch_change_mark, 3);
    // Items differ in length by their MESS_REC code, from 10 bits upwards, so the start of the
    // unknown list is known only once this list has been gone through to its end.
    op.continuation_list("Received SI Message List", s.si_count, s.si_capacity, s.si_items, 8,
                         [](auto& o, si_message& m) { o.element(nullptr, m); });
    op.field("ADDITIONAL_MSG_TYPE", s.si_additional_msg_type, 1);
    // The items are bare type octets without a struct of their own, hence the field call in place
    // of element. On the wire each one is the 8-bit message type.
    op.continuation_list("Received Unknown SI Message List", s.unknown_count, s.unknown_capacity, s.unknown_items, 8,
                         [](auto& o, uint8_t& t) { o.field("SI_MESSAGE_TYPE", t, 8); });
    op.field("ADDITIONAL_MSG_TYPE", s.unknown_additional_msg_type, 1);
    // Everything from here on may be missing at the end of the message. The two support bits come
    // together under one flag, so one cannot be sent without the other.
    op.optional("Additions for Rel-6", s.additions_present, [&](auto& o) { o.element(nullptr, s.additions); });
}

// ---------------------------------- Additional MS Radio Access Capabilities

struct arac_additions {
    uint32_t downlink_etfi_present;
    uint8_t downlink_etfi;
};

template <class Op>
void describe(Op& op, arac_additions& s) {
    // This flag is nested in the one for the additions as a whole. To send a value both must be
    // set; additions that are present with this flag cleared carry no value.
    op.optional("Downlink_eTFI", s.downlink_etfi_present,
                [&](auto& o) { o.field("Downlink_eTFI", s.downlink_etfi, 3); });
}

struct additional_ms_radio_access_capabilities {
    mac_header_uplink header;
    uint8_t message_type;
    uint32_t identity;  // 0 Global TFI, 1 TLLI
    // As in the resource request, identity selects the valid side, and the Global TFI with its 8
    // octets sets the size of the union.
    union {
        global_tfi tfi;
        uint32_t tlli;
    } id;
    ms_radio_access_capability ms_ra_capability;
    uint32_t additions_present;
    arac_additions additions;
};
static_assert(offsetof(additional_ms_radio_access_capabilities, ms_ra_capability) == 16);
// With pointers of 4 octets the capability takes 20 octets from 16 on. The flag follows at 36 and
// the 8 octets of additions at 40, which gives 48.
static_assert(sizeof(void*) != 4 || sizeof(additional_ms_radio_access_capabilities) == 48);

template <class Op>
void describe(Op& op, additional_ms_radio_access_capabilities& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.choice("Identity", s.identity, 1,
              alternative(0, 1, "Global TFI", [&](auto& o) { o.element(nullptr, s.id.tfi); }),
              alternative(1, 1, "TLLI", [&](auto& o) { o.field("TLLI", s.id.tlli, 32); }));
    // This is the struct that the resource request uses as well. A change to its members or its
    // description alters both messages and moves the offsets in both.
    op.element("MS Radio Access Capability 2", s.ms_ra_capability);
    op.optional("Additions in Rel-12", s.additions_present, [&](auto& o) { o.element(nullptr, s.additions); });
}

// --------------------------------------------- shared by PCCN and PEMR

struct reporting_cell {
    uint8_t cell_list_index;
    uint8_t reporting_quantity;
};

template <class Op>
void describe(Op& op, reporting_cell& s) {
    op.field("3G_CELL_LIST_INDEX", s.cell_list_index, 7);
    op.field("REPORTING_QUANTITY", s.reporting_quantity, 6);
}

struct eutran_report_cell {
    uint8_t frequency_index;
    uint16_t cell_identity;
    uint8_t reporting_quantity;
};
// The 9-bit identity needs two octets and lies at 2, after one octet of padding. With the quantity
// at 4 and its padding an array element takes 6.
static_assert(sizeof(eutran_report_cell) == 6);

// Each cell has a fixed 3 + 9 + 6 = 18 bits, with no optional part.
template <class Op>
void describe(Op& op, eutran_report_cell& s) {
    op.field("E-UTRAN_FREQUENCY_INDEX", s.frequency_index, 3);
    op.field("CELL IDENTITY", s.cell_identity, 9);
    op.field("REPORTING_QUANTITY", s.reporting_quantity, 6);
}

struct plmn_id {
    uint16_t mcc;
    uint16_t mnc;
};

template <class Op>
void describe(Op& op, plmn_id& s) {
    op.field("MCC", s.mcc, 12);
    op.field("MNC", s.mnc, 12);
}

// UTRAN CSG Measurement Report IE (12.61).
struct utran_csg_measurement_report {
    uint32_t utran_cgi;
    uint32_t plmn_present;
    plmn_id plmn;
    uint32_t csg_id;
    uint8_t access_mode;
    uint8_t reporting_quantity;
};
// The flag at 4 is followed by the PLMN at 8 and the CSG identity at 12. The struct keeps room for
// the PLMN even when the flag is cleared.
static_assert(sizeof(utran_csg_measurement_report) == 20);

template <class Op>
void describe(Op& op, utran_csg_measurement_report& s) {
    op.field("UTRAN CGI", s.utran_cgi, 28);
    // An absent PLMN drops both codes at once, 24 bits. The report then takes 28 + 1 + 27 + 1 + 6
    // = 63 bits in place of 87.
    op.optional("PLMN-ID", s.plmn_present, [&](auto& o) { o.element(nullptr, s.plmn); });
    op.field("CSG-ID", s.csg_id, 27);
    op.field("Access Mode", s.access_mode, 1);
    op.field("REPORTING_QUANTITY", s.reporting_quantity, 6);
}

// E-UTRAN CSG Measurement Report IE (12.60).
struct eutran_csg_measurement_report {
    uint32_t eutran_ci;
    uint16_t tracking_area_code;
    uint32_t plmn_present;
    plmn_id plmn;
    uint32_t csg_id;
    uint8_t access_mode;
    uint8_t reporting_quantity;
};
// The area code at 4 leaves two octets of padding before the flag at 8, so this report is four
// octets larger than the UTRAN one.
static_assert(sizeof(eutran_csg_measurement_report) == 24);

template <class Op>
void describe(Op& op, eutran_csg_measurement_report& s) {
    op.field("E-UTRAN CI", s.eutran_ci, 28);
    op.field("Tracking Area Code", s.tracking_area_code, 16);
    // Without the PLMN the report takes 28 + 16 + 1 + 27 + 1 + 6 = 79 bits, with it 103.
    op.optional("PLMN-ID", s.plmn_present, [&](auto& o) { o.element(nullptr, s.plmn); });
    op.field("CSG-ID", s.csg_id, 27);
    op.field("Access Mode", s.access_mode, 1);
    op.field("REPORTING_QUANTITY", s.reporting_quantity, 6);
}

// ---------------------------------------- Packet Cell Change Notification

// 3G Target Cell Struct (11.2.3a).
struct target_cell_3g {
    uint32_t fdd_present;
    uint16_t fdd_arfcn;
    uint32_t bandwidth_fdd_present;
    uint8_t bandwidth_fdd;
    uint16_t scrambling_code;
    uint32_t tdd_present;
    uint16_t tdd_arfcn;
    uint32_t bandwidth_tdd_present;
    uint8_t bandwidth_tdd;
    uint8_t cell_parameter;
    uint8_t sync_case;
    uint8_t reporting_quantity;
};
// The FDD members end at 16 and the TDD members at 31, where the quantity fills the last octet. An
// octet more would take the struct to 36.
static_assert(sizeof(target_cell_3g) == 32);

template <class Op>
void describe(Op& op, target_cell_3g& s) {
    // The two parts have separate flags and are not alternatives, so this description accepts both
    // at once or neither. The bandwidth flag is nested and reaches the wire only when the part
    // around it is present.
    op.optional("FDD", s.fdd_present, [&](auto& o) {
        o.field("FDD-ARFCN", s.fdd_arfcn, 14);
        o.optional("Bandwidth_FDD", s.bandwidth_fdd_present,
                   [&](auto& p) { p.field("Bandwidth_FDD", s.bandwidth_fdd, 3); });
        o.field("SCRAMBLING_CODE", s.scrambling_code, 9);
    });
    op.optional("TDD", s.tdd_present, [&](auto& o) {
        o.field("TDD-ARFCN", s.tdd_arfcn, 14);
        o.optional("Bandwidth_TDD", s.bandwidth_tdd_present,
                   [&](auto& p) { p.field("Bandwidth_TDD", s.bandwidth_tdd, 3); });
        o.field("Cell Parameter", s.cell_parameter, 7);
        o.field("Sync Case", s.sync_case, 1);
    });
    // This stands outside both parts and is always described. A target with FDD alone and no
    // bandwidth takes 1 + 14 + 1 + 9 + 1 + 6 = 32 bits.
    op.field("REPORTING_QUANTITY", s.reporting_quantity, 6);
}

// E-UTRAN Target Cell struct.
struct eutran_target_cell {
    uint16_t earfcn;
    uint32_t bandwidth_present;
    uint8_t measurement_bandwidth;
    uint16_t physical_cell_identity;
    uint8_t reporting_quantity;
};
static_assert(sizeof(eutran_target_cell) == 16);

template <class Op>
void describe(Op& op, eutran_target_cell& s) {
    op.field("EARFCN", s.earfcn, 16);
    op.optional("Measurement Bandwidth", s.bandwidth_present,
                [&](auto& o) { o.field("Measurement Bandwidth", s.measurement_bandwidth, 3); });
    op.field("Physical Layer Cell Identity", s.physical_cell_identity, 9);
    op.field("REPORTING_QUANTITY", s.reporting_quantity, 6);
}

// E-UTRAN Target Cell with extended EARFCN struct.
struct eutran_target_cell_extended {
    // Eighteen bits reach up to 262143, beyond the 65535 of the 16-bit member in the plain cell,
    // so this one needs a 32-bit word.
    uint32_t earfcn_extended;
    uint32_t bandwidth_present;
    uint8_t measurement_bandwidth;
    uint16_t physical_cell_identity;
    uint8_t reporting_quantity;
};
// The wider number uses the two octets that are padding in the plain cell, so both structs come to
// 16. They are still separate types with different widths on the wire and cannot stand in for each
// other.
static_assert(sizeof(eutran_target_cell_extended) == 16);

template <class Op>
void describe(Op& op, eutran_target_cell_extended& s) {
    op.field("EARFCN_extended", s.earfcn_extended, 18);
    op.optional("Measurement Bandwidth", s.bandwidth_present,
                [&](auto& o) { o.field("Measurement Bandwidth", s.measurement_bandwidth, 3); });
    op.field("Physical Layer Cell Identity", s.physical_cell_identity, 9);
    op.field("REPORTING_QUANTITY", s.reporting_quantity, 6);
}

// E-UTRAN CCN Measurement Report struct.
struct eutran_ccn_measurement_report {
    uint8_t ba_used_3g;
    uint8_t count;  // N_E-UTRAN + 1
    uint8_t capacity;
    eutran_report_cell* items;
};

template <class Op>
void describe(Op& op, eutran_ccn_measurement_report& s) {
    op.field("3G_BA_USED", s.ba_used_3g, 1);
    // Two bits hold the count less one, so there are 1 to 4 cells and no code for none. With four
    // cells the report takes 1 + 2 + 4 * 18 = 75 bits.
    op.counted_array("E-UTRAN cells", s.count, s.capacity, s.items, 2, 4,
                     [](auto& o, eutran_report_cell& c) { o.element(nullptr, c); }, true);
}

struct arfcn_bsic {
    uint16_t arfcn;
    uint8_t bsic;
};

template <class Op>
void describe(Op& op, arfcn_bsic& s) {
    op.field("ARFCN", s.arfcn, 10);
    op.field("BSIC", s.bsic, 6);
}

// The Rel-8 target: any of a GSM, a 3G and an E-UTRAN target cell.
struct pccn_rel8_target {
    uint32_t gsm_present;
    arfcn_bsic gsm;
    uint32_t utran_present;
    target_cell_3g utran;
    uint32_t eutran_present;
    eutran_target_cell eutran;
    uint32_t eutran_report_present;
    eutran_ccn_measurement_report eutran_report;
};

template <class Op>
void describe(Op& op, pccn_rel8_target& s) {
    // Each of the four parts has its own flag and they are independent of each other. With none
    // present the target is four 0 bits.
    op.optional("GSM target cell", s.gsm_present, [&](auto& o) { o.element(nullptr, s.gsm); });
    op.optional("3G Target Cell", s.utran_present, [&](auto& o) { o.element(nullptr, s.utran); });
    op.optional("E-UTRAN Target Cell", s.eutran_present, [&](auto& o) { o.element(nullptr, s.eutran); });
    op.optional("E-UTRAN CCN Measurement Report", s.eutran_report_present,
                [&](auto& o) { o.element(nullptr, s.eutran_report); });
}

// The Rel-9 CSG target: a UTRAN or an E-UTRAN CSG cell.
struct pccn_csg_target {
    uint32_t kind;  // 0 UTRAN, 1 E-UTRAN
    // Look at kind before reading: the two reports differ from the second member on, so the wrong
    // side gives wrong values rather than an error.
    union {
        utran_csg_measurement_report utran;
        eutran_csg_measurement_report eutran;
    } alt;
    uint32_t eutran_report_present;
    eutran_ccn_measurement_report eutran_report;
};

template <class Op>
void describe(Op& op, pccn_csg_target& s) {
    op.choice("CSG target cell", s.kind, 1,
              alternative(0, 1, "UTRAN CSG Target Cell Measurement Report",
                          [&](auto& o) { o.element(nullptr, s.alt.utran); }),
              alternative(1, 1, "E-UTRAN CSG Target Cell Measurement Report",
                          [&](auto& o) { o.element(nullptr, s.alt.eutran); }));
    // This report is outside the choice and can follow a UTRAN cell just as well as an E-UTRAN
    // one.
    op.optional("E-UTRAN CCN Measurement Report", s.eutran_report_present,
                [&](auto& o) { o.element(nullptr, s.eutran_report); });
}

// The rest of a message behind an escape, as its bits.
struct escaped_bits {
    uint8_t count;
    uint8_t capacity;
    uint8_t* items;
};

template <class Op>
void describe(Op& op, escaped_bits& s) {
    // No length goes with these bits, as their end is the end of the message. Nothing may be
    // described after this element. The count is a single octet and can tell at most 255.
    op.bits_to_end("bits", s.count, s.capacity, s.items, 16);
}

struct ccn_measurement {
    uint8_t frequency_n;
    uint32_t bsic_present;
    uint8_t bsic_n;
    uint8_t rxlev_n;
};
static_assert(sizeof(ccn_measurement) == 12);

template <class Op>
void describe(Op& op, ccn_measurement& s) {
    op.field("FREQUENCY_N", s.frequency_n, 6);
    op.optional("BSIC_N", s.bsic_present, [&](auto& o) { o.field("BSIC_N", s.bsic_n, 6); });
    op.field("RXLEV_N", s.rxlev_n, 6);
}

// CCN Measurement Report struct.
struct ccn_measurement_report {
    uint8_t rxlev_serving_cell;
    uint8_t count;
    uint8_t capacity;
    ccn_measurement* items;
};

template <class Op>
void describe(Op& op, ccn_measurement_report& s) {
    op.field("RXLEV_SERVING_CELL", s.rxlev_serving_cell, 6);
    // A fixed 0 that has no member in the struct. It still takes its place on the wire: without it
    // the count that follows would be read one bit too early.
    op.constant("spare", 0, 1);
    // The count is written as it stands in three bits, so 0 to 7 cells fit. The 3G report further
    // down writes one less than its count and allows 1 to 8.
    op.counted_array("NC measurements", s.count, s.capacity, s.items, 3, 7,
                     [](auto& o, ccn_measurement& m) { o.element(nullptr, m); });
}

struct pccn_rel12 {
    uint32_t downlink_etfi_present;
    uint8_t downlink_etfi;
};

template <class Op>
void describe(Op& op, pccn_rel12& s) {
    op.optional("Downlink_eTFI", s.downlink_etfi_present,
                [&](auto& o) { o.field("Downlink_eTFI", s.downlink_etfi, 3); });
}

struct pccn_rel11 {
    // This target comes in addition to the one that the message selects with its target code;
    // neither replaces the other in the description.
    uint32_t eutran_present;
    eutran_target_cell_extended eutran;
    uint32_t rel12_present;
    pccn_rel12 rel12;
};

template <class Op>
void describe(Op& op, pccn_rel11& s) {
    op.optional("E-UTRAN Target Cell with extended EARFCN", s.eutran_present,
                [&](auto& o) { o.element(nullptr, s.eutran); });
    // The additions of each release are nested in those of the one before. A Downlink_eTFI reaches
    // the wire only if the flags for Rel-6, Rel-10, Rel-11, Rel-12 and the value itself are all
    // set.
    op.optional("Additions in Rel-12", s.rel12_present, [&](auto& o) { o.element(nullptr, s.rel12); });
}

struct pccn_rel10 {
    uint8_t csg_discriminator;
    uint32_t rel11_present;
    pccn_rel11 rel11;
};

template <class Op>
void describe(Op& op, pccn_rel10& s) {
    // This bit has no flag of its own, so it is described whenever the Rel-10 part is present,
    // even if that part is there only to carry a later addition.
    op.field("CSG Discriminator", s.csg_discriminator, 1);
    op.optional("Additions in Rel-11", s.rel11_present, [&](auto& o) { o.element(nullptr, s.rel11); });
}

// 3G CCN Measurement Report struct: N_3G + 1 cells.
struct pccn_rel6 {
    uint32_t ba_used_3g_present;
    uint8_t ba_used_3g;
    uint8_t count;  // N_3G + 1
    uint8_t capacity;
    reporting_cell* items;
    uint32_t rel10_present;
    pccn_rel10 rel10;
};

template <class Op>
void describe(Op& op, pccn_rel6& s) {
    op.optional("3G_BA_USED", s.ba_used_3g_present, [&](auto& o) { o.field("3G_BA_USED", s.ba_used_3g, 1); });
    // Three bits hold the count less one, and 0 has no code. So the Rel-6 part needs at least one
    // cell, even when it is sent for the sake of the additions nested behind it.
    op.counted_array("3G CCN Measurement Report", s.count, s.capacity, s.items, 3, 8,
                     [](auto& o, reporting_cell& c) { o.element(nullptr, c); }, true);
    op.optional("Additions in Rel-10", s.rel10_present, [&](auto& o) { o.element(nullptr, s.rel10); });
}

struct packet_cell_change_notification {
    mac_header_uplink header;
    uint8_t message_type;
    global_tfi tfi;
    uint32_t target;  // code: 0, 2 (10), 6 (110), 14 (1110), 15 (the escape 1111)
    // Only the side named by target is valid. Some sides hold pointers and others plain numbers,
    // so a pointer must not be taken from here before the code has been checked.
    union {
        arfcn_bsic gsm;
        target_cell_3g utran;
        pccn_rel8_target rel8;
        pccn_csg_target csg;
        escaped_bits escape;
    } alt;
    uint32_t ba_choice;  // 0 BA_USED, 1 PSI3_CHANGE_MARK
    // Both sides are one octet at the same place. ba_choice must be kept with the value, since a 1
    // may be either the flag or a change mark.
    union {
        uint8_t ba_used;
        uint8_t psi3_change_mark;
    } ba;
    uint8_t pmo_used;
    uint8_t pccn_sending;
    ccn_measurement_report ccn_report;
    uint32_t rel6_present;
    pccn_rel6 rel6;
};
static_assert(offsetof(packet_cell_change_notification, alt) == 16);

template <class Op>
void describe(Op& op, packet_cell_change_notification& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.element("Global TFI", s.tfi);
    // The codes differ in length and none is the start of another: after 0 the target is known at
    // once, while 110 takes three bits and is stored as 6. A value such as 1 or 3 matches no
    // alternative. This choice has to come before the escape test below, which reads the target it
    // has set.
    op.choice("Target cell", s.target, 4,
              alternative(0, 1, "GSM target cell", [&](auto& o) { o.element(nullptr, s.alt.gsm); }),
              alternative(2, 2, "3G Target Cell", [&](auto& o) { o.element(nullptr, s.alt.utran); }),
              alternative(6, 3, "Extension in Rel-8", [&](auto& o) { o.element(nullptr, s.alt.rel8); }),
              alternative(14, 4, "Extension in Rel-9", [&](auto& o) { o.element(nullptr, s.alt.csg); }),
              alternative(15, 4, "Message escape", [&](auto& o) { o.element(nullptr, s.alt.escape); }));
    // The escape's bits are the rest of the message: nothing follows them.
    op.unless_escaped(s.target == 15, [&](auto& o) {
        // Unlike the enhanced measurement report, the two alternatives here differ in length: one
        // bit for BA_USED and two for the change mark. PMO_USED therefore shifts by a bit with the
        // choice.
        o.choice("BA used", s.ba_choice, 1,
                 alternative(0, 1, "BA_USED", [&](auto& a) { a.field("BA_USED", s.ba.ba_used, 1); }),
                 alternative(1, 1, "PSI3_CHANGE_MARK",
                             [&](auto& a) { a.field("PSI3_CHANGE_MARK", s.ba.psi3_change_mark, 2); }));
        o.field("PMO_USED", s.pmo_used, 1);
        o.field("PCCN_SENDING", s.pccn_sending, 1);
        o.element("CCN Measurement Report", s.ccn_report);
        // The additions are inside the escape test too. An escaped message has no bit for them,
        // and rel6 then means nothing.
        o.optional("Addition in Rel-6", s.rel6_present, [&](auto& a) { a.element(nullptr, s.rel6); });
    });
}

// ------------------------------------- Packet Enhanced Measurement Report

struct invalid_bsic_information {
    uint8_t bcch_freq_ncell;
    uint8_t bsic;
    uint8_t rxlev_ncell;
};

// An item has a fixed 5 + 6 + 6 = 17 bits, to which the list adds its continuation bit.
template <class Op>
void describe(Op& op, invalid_bsic_information& s) {
    op.field("BCCH-FREQ-NCELL", s.bcch_freq_ncell, 5);
    op.field("BSIC", s.bsic, 6);
    op.field("RXLEV-NCELL", s.rxlev_ncell, 6);
}

// NC Measurement Report struct of PACKET ENHANCED MEASUREMENT REPORT, up to
// its bitmap type reporting (which the message holds, see there).
struct enhanced_nc_measurement_report {
    uint8_t nc_mode;
    uint32_t ba_choice;  // 0 BA_USED and 3G_BA_USED, 1 PSI3_CHANGE_MARK
    union {
        struct {
            uint8_t ba_used;
            uint8_t ba_used_3g;
        } ba;
        uint8_t psi3_change_mark;
    } alt;
    uint8_t pmo_used;
    uint8_t bsic_seen;
    uint8_t scale;
    uint32_t serving_cell_present;
    uint8_t rxlev_serving_cell;
    uint32_t invalid_bsic_count;
    uint32_t invalid_bsic_capacity;
    invalid_bsic_information* invalid_bsic_items;
};

template <class Op>
void describe(Op& op, enhanced_nc_measurement_report& s) {
    op.field("NC_MODE", s.nc_mode, 1);
    // Two bits follow the choice bit in both cases, so the fields after it keep their positions.
    // Reading the wrong side would shift nothing and go unnoticed.
    op.choice("BA used", s.ba_choice, 1, alternative(0, 1, "BA_USED", [&](auto& o) {
                  o.field("BA_USED", s.alt.ba.ba_used, 1);
                  o.field("3G_BA_USED", s.alt.ba.ba_used_3g, 1);
              }),
              alternative(1, 1, "PSI3_CHANGE_MARK",
                          [&](auto& o) { o.field("PSI3_CHANGE_MARK", s.alt.psi3_change_mark, 2); }));
    op.field("PMO_USED", s.pmo_used, 1);
    op.field("BSIC_Seen", s.bsic_seen, 1);
    op.field("SCALE", s.scale, 1);
    op.optional("Serving cell data", s.serving_cell_present, [&](auto& o) {
        o.field("RXLEV_SERVING_CELL", s.rxlev_serving_cell, 6);
        // The spare bit belongs to the serving cell data and goes away with it. The optional thus
        // adds 6 + 1 = 7 bits after its flag, or none.
        o.constant("spare", 0, 1);
    });
    op.continuation_list("Repeated Invalid_BSIC_Information", s.invalid_bsic_count, s.invalid_bsic_capacity,
                         s.invalid_bsic_items, 8,
                         [](auto& o, invalid_bsic_information& i) { o.element(nullptr, i); });
}

struct optional_reporting_quantity {
    // The flag is part of the item, so a cell without a quantity still takes up an entry in its
    // array and the positions of the later entries stay as they are.
    uint32_t present;
    uint8_t value;
};

template <class Op>
void describe(Op& op, optional_reporting_quantity& s) {
    op.optional("REPORTING_QUANTITY", s.present, [&](auto& o) { o.field("REPORTING_QUANTITY", s.value, 6); });
}

struct eutran_measurement_report {
    uint8_t count;  // N_E-UTRAN + 1
    uint8_t capacity;
    eutran_report_cell* items;
};

template <class Op>
void describe(Op& op, eutran_measurement_report& s) {
    // The cells are coded as in the CCN report, with the count less one in two bits, but no
    // 3G_BA_USED bit stands in front of them.
    op.counted_array("E-UTRAN cells", s.count, s.capacity, s.items, 2, 4,
                     [](auto& o, eutran_report_cell& c) { o.element(nullptr, c); }, true);
}

struct pemr_rel11 {
    uint8_t si23_ba_used;
};

template <class Op>
void describe(Op& op, pemr_rel11& s) {
    op.field("SI23_BA_USED", s.si23_ba_used, 1);
}

struct pemr_rel9 {
    uint32_t utran_csg_present;
    utran_csg_measurement_report utran_csg;
    uint32_t eutran_csg_present;
    eutran_csg_measurement_report eutran_csg;
    uint32_t rel11_present;
    pemr_rel11 rel11;
};

template <class Op>
void describe(Op& op, pemr_rel9& s) {
    // The two CSG reports have separate flags, so both may be present, whereas the CSG target of
    // the cell change notification is a choice between them.
    op.optional("UTRAN CSG Measurement Report", s.utran_csg_present,
                [&](auto& o) { o.element(nullptr, s.utran_csg); });
    op.optional("E-UTRAN CSG Measurement Report", s.eutran_csg_present,
                [&](auto& o) { o.element(nullptr, s.eutran_csg); });
    op.optional("Additions in Rel-11", s.rel11_present, [&](auto& o) { o.element(nullptr, s.rel11); });
}

struct pemr_rel8 {
    // Seven bits hold the count less one, so it runs from 1 to 128 and still fits an octet. The
    // entries with no quantity are counted as well.
    uint8_t bitmap_count;  // BITMAP_LENGTH + 1
    uint8_t bitmap_capacity;
    optional_reporting_quantity* bitmap_items;
    uint32_t eutran_present;
    eutran_measurement_report eutran;
    uint32_t rel9_present;
    pemr_rel9 rel9;
};

template <class Op>
void describe(Op& op, pemr_rel8& s) {
    // An entry takes one bit when its quantity is absent and seven when it is present. Three
    // entries of which one has a value thus take 7 + 1 + 1 + 7 = 16 bits, the first 7 being the
    // count field.
    op.counted_array("REPORTING_QUANTITY", s.bitmap_count, s.bitmap_capacity, s.bitmap_items, 7, 16,
                     [](auto& o, optional_reporting_quantity& q) { o.element(nullptr, q); }, true);
    op.optional("E-UTRAN Measurement Report", s.eutran_present, [&](auto& o) { o.element(nullptr, s.eutran); });
    op.optional("Additions in Rel-9", s.rel9_present, [&](auto& o) { o.element(nullptr, s.rel9); });
}

struct pemr_rel5 {
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
    uint32_t rel8_present;
    pemr_rel8 rel8;
};

template <class Op>
void describe(Op& op, pemr_rel5& s) {
    op.optional("G-RNTI extension", s.g_rnti_extension_present,
                [&](auto& o) { o.field("G-RNTI extension", s.g_rnti_extension, 4); });
    // The Rel-8 part starts with its count field and has at least one entry. Sending an E-UTRAN
    // report or a later addition therefore means sending a bitmap entry too.
    op.optional("Additions in Rel-8", s.rel8_present, [&](auto& o) { o.element(nullptr, s.rel8); });
}

struct pemr_without_bitmap {
    uint32_t rel5_present;
    pemr_rel5 rel5;
};

template <class Op>
void describe(Op& op, pemr_without_bitmap& s) {
    op.optional("Additions in Rel-5", s.rel5_present, [&](auto& o) { o.element(nullptr, s.rel5); });
}

// The NC Measurement Report's last part, { 0 | 1 { 0 | 1 REPORTING_QUANTITY
// : bit (6) } ** }, has one item for each cell of neighbour lists the
// message does not carry, and so runs to the end of the message: with it
// the message ends, and it is kept as its bits; without it the additions of
// later releases follow.
struct packet_enhanced_measurement_report {
    mac_header_uplink header;
    uint8_t message_type;
    uint32_t tlli;
    enhanced_nc_measurement_report nc_report;
    uint32_t bitmap_type_reporting;  // 0 none (the additions follow), 1 the bitmap
    // With 0 in the member above, none is valid and leads to the nested additions; with 1 the bits
    // are valid and there are no additions. A report with the bitmap therefore cannot carry the
    // Rel-5 part or anything nested in it.
    union {
        pemr_without_bitmap none;
        escaped_bits bitmap;
    } rest;
};
static_assert(offsetof(packet_enhanced_measurement_report, nc_report) == 8);

template <class Op>
void describe(Op& op, packet_enhanced_measurement_report& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.field("TLLI / G-RNTI", s.tlli, 32);
    op.element("NC Measurement Report", s.nc_report);
    // This must stay the last call. The bitmap side takes in all the bits up to the end of the
    // message, so a field placed after it would find none left.
    op.choice("Bitmap type reporting", s.bitmap_type_reporting, 1,
              alternative(0, 1, "none", [&](auto& o) { o.element(nullptr, s.rest.none); }),
              alternative(1, 1, "REPORTING_QUANTITY bitmap", [&](auto& o) { o.element(nullptr, s.rest.bitmap); }));
}

}  // namespace ksv::rr
