// The uplink RLC/MAC control messages: a MAC header element, MESSAGE_TYPE
// and the message content.
//
// Where the syntax goes on with { null | 0 bit ** = < no string > | 1
// < additions > } past the members a layout holds, the 0 ("No further
// additions") is written before the padding: a padding bit there may be a
// 1, which a receiver takes for the additions. The decoder passes over it.

#pragma once

#include "codec/rr/elements/elements.h"

namespace ksv::rr {

// This struct is the layout in memory, not the one on the wire. It takes 32 octets, while the
// fields described after the MAC header come to 6 + 32 + 2 + 1 = 41 bits.
struct packet_control_acknowledgement {
    mac_header_downlink header;
    uint8_t message_type;
    uint32_t tlli;
    uint8_t ctrl_ack;
};
// The size and the offset are pinned, so a member that is added, widened or moved stops the build.
// TLLI sits at 24, ctrl_ack at 28, and three octets of padding bring the struct to 32.
static_assert(sizeof(packet_control_acknowledgement) == 32);
static_assert(offsetof(packet_control_acknowledgement, tlli) == 24);

// One description serves whichever Op is passed in, for writing as for reading. The order of the
// calls is therefore the order of the bits, and the last argument of field is the width on the
// wire. The struct is not const because a decoding Op fills it in. Swapping two calls changes the
// format in both directions and still compiles.
template <class Op>
void describe(Op& op, packet_control_acknowledgement& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.field("TLLI", s.tlli, 32);
    op.field("CTRL_ACK", s.ctrl_ack, 2);
    op.constant("No further additions", 0, 1);
}

struct packet_uplink_dummy_control_block {
    mac_header_downlink header;
    uint8_t message_type;
    uint32_t tlli;
};
static_assert(sizeof(packet_uplink_dummy_control_block) == 28);

template <class Op>
void describe(Op& op, packet_uplink_dummy_control_block& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.field("TLLI", s.tlli, 32);
    op.constant("No further additions", 0, 1);
}

struct utran_fdd_target_cell {
    uint16_t fdd_arfcn;
    uint8_t diversity;
    // A presence flag takes a 32-bit word in the struct and a single bit on the wire. The
    // bandwidth member means something only when the flag is set.
    uint32_t bandwidth_present;
    uint8_t bandwidth;
    uint16_t scrambling_code;
};
static_assert(sizeof(utran_fdd_target_cell) == 12);

template <class Op>
void describe(Op& op, utran_fdd_target_cell& s) {
    op.field("FDD-ARFCN", s.fdd_arfcn, 14);
    op.field("Diversity", s.diversity, 1);
    // The flag bit comes first and the value is left out when it is 0, so the cell takes 14 + 1 +
    // 1 + 9 = 25 bits without a bandwidth and 28 with one.
    op.optional("Bandwidth_FDD", s.bandwidth_present, [&](auto& o) { o.field("Bandwidth_FDD", s.bandwidth, 3); });
    op.field("SCRAMBLING_CODE", s.scrambling_code, 9);
}

struct utran_tdd_target_cell {
    uint16_t tdd_arfcn;
    uint8_t diversity;
    uint32_t bandwidth_present;
    uint8_t bandwidth;
    uint8_t cell_parameter;
    uint8_t sync_case_tstd;
};
static_assert(sizeof(utran_tdd_target_cell) == 12);

// The bits come to 14 + 1 + 1 + 7 + 1 = 24 without a bandwidth and to 27 with one. Here two fields
// follow the optional one, and their position shifts by three bits with it.
template <class Op>
void describe(Op& op, utran_tdd_target_cell& s) {
    op.field("TDD-ARFCN", s.tdd_arfcn, 14);
    op.field("Diversity TDD", s.diversity, 1);
    op.optional("Bandwidth_TDD", s.bandwidth_present, [&](auto& o) { o.field("Bandwidth_TDD", s.bandwidth, 3); });
    op.field("Cell Parameter", s.cell_parameter, 7);
    op.field("Sync Case TSTD", s.sync_case_tstd, 1);
}

struct cell_change_failure_additions {
    uint32_t fdd_present;
    utran_fdd_target_cell fdd;
    uint32_t tdd_present;
    utran_tdd_target_cell tdd;
};

template <class Op>
void describe(Op& op, cell_change_failure_additions& s) {
    // The two targets have separate flags, so neither, either or both can be present. The nullptr
    // gives the element no name, as the enclosing optional has already named it.
    op.optional("UTRAN FDD Target cell", s.fdd_present, [&](auto& o) { o.element(nullptr, s.fdd); });
    op.optional("UTRAN TDD Target cell", s.tdd_present, [&](auto& o) { o.element(nullptr, s.tdd); });
    // This 0 belongs to the additions and is written only when they are present. With neither
    // target they come to three 0 bits.
    op.constant("No further additions", 0, 1);
}

struct packet_cell_change_failure {
    mac_header_uplink header;
    uint8_t message_type;
    uint32_t tlli;
    uint16_t arfcn;
    uint8_t bsic;
    uint8_t cause;
    uint32_t additions_present;
    cell_change_failure_additions additions;
    // These are octets 48 to 51. The description leaves them out, so they have no bits on the
    // wire; they only bring the size to 16 + 32 + 4 = 52.
    uint8_t reserved[4];  // room the host's layout keeps
};
static_assert(sizeof(packet_cell_change_failure) == 52);

template <class Op>
void describe(Op& op, packet_cell_change_failure& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.field("TLLI", s.tlli, 32);
    op.field("ARFCN", s.arfcn, 10);
    op.field("BSIC", s.bsic, 6);
    op.field("CAUSE", s.cause, 4);
    // Without additions the flag bit 0 is itself the last bit of the message, so no constant
    // follows here as it does in the other messages of this header.
    op.optional("additions", s.additions_present, [&](auto& o) { o.element(nullptr, s.additions); });
}

struct ack_nack_description {
    uint8_t final_ack_indication;
    uint8_t starting_sequence_number;
    uint8_t received_block_bitmap[8];
};
// In memory the description takes 1 + 1 + 8 = 10 octets. On the wire the first two members share
// an octet, which makes 9.
static_assert(sizeof(ack_nack_description) == 10);

constexpr uint32_t ack_nack_description_type_code = 82;

template <class Op>
void describe(Op& op, ack_nack_description& s) {
    op.field("FINAL_ACK_INDICATION", s.final_ack_indication, 1);
    op.field("STARTING_SEQUENCE_NUMBER", s.starting_sequence_number, 7);
    op.fields("RECEIVED_BLOCK_BITMAP", s.received_block_bitmap, 8);
    // The check stands after the last field, when 1 + 7 + 8 * 8 = 72 bits have been described. A
    // field added below it would fall outside.
    op.length_check(ack_nack_description_type_code);
}

struct channel_quality_report {
    uint8_t c_value;
    uint8_t rxqual;
    uint8_t sign_var;
    optional_i_level i_level[8];
};
// Three octets, one of padding and eight optional levels of 8 octets each make 68.
static_assert(sizeof(channel_quality_report) == 68);

template <class Op>
void describe(Op& op, channel_quality_report& s) {
    op.field("C_VALUE", s.c_value, 6);
    op.field("RXQUAL", s.rxqual, 3);
    op.field("SIGN_VAR", s.sign_var, 6);
    // The last argument is the width of a level: 4 bits here, 6 in the extended measurement report
    // below.
    describe_i_levels(op, s.i_level, 4);
}

struct packet_downlink_ack_nack {
    mac_header_uplink header;
    uint8_t message_type;
    uint8_t downlink_tfi;
    ack_nack_description ack_nack;
    uint32_t channel_request_present;
    channel_request_description channel_request;
    channel_quality_report quality;
};
static_assert(sizeof(packet_downlink_ack_nack) == 96);
static_assert(offsetof(packet_downlink_ack_nack, channel_request_present) == 16);
// The quality report starts at 28 and takes 68 octets, which gives the 96 above. Growing the
// channel request description would move it and break both asserts.
static_assert(offsetof(packet_downlink_ack_nack, quality) == 28);

template <class Op>
void describe(Op& op, packet_downlink_ack_nack& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.field("DOWNLINK_TFI", s.downlink_tfi, 5);
    op.element("Ack/Nack Description", s.ack_nack);
    op.optional("Channel Request Description", s.channel_request_present,
                [&](auto& o) { o.element(nullptr, s.channel_request); });
    op.element("Channel Quality Report", s.quality);
    op.constant("No further additions", 0, 1);
}

// One MS RA capability value part: the access technology type and the
// capability bits that its 7-bit length counts, one bit per octet.
struct ms_ra_capability_entry {
    uint8_t access_technology_type;
    // Counts bits, and with one bit to an octet also the octets in use behind the pointer. It must
    // stay within bit_capacity, and the 7-bit length on the wire can express at most 127.
    uint8_t bit_count;
    uint8_t bit_capacity;
    uint8_t* bits;
};

template <class Op>
void describe(Op& op, ms_ra_capability_entry& s) {
    op.field("Access Technology Type", s.access_technology_type, 4);
    // The 7 is the width of the length in front. The false says that the length is written as it
    // stands, unlike the instance bitmaps further down, which pass true and write one less than
    // their count.
    op.counted_string("Capabilities", s.bit_count, s.bit_capacity, s.bits, 7, 16, false, 1);
}

struct ms_radio_access_capability {
    // The first value part is a member of its own because the capability has at least one. The
    // list holds the rest: three value parts on the wire give a further_count of 2.
    ms_ra_capability_entry first;
    uint32_t further_count;
    uint32_t further_capacity;
    ms_ra_capability_entry* further_items;
};

template <class Op>
void describe(Op& op, ms_radio_access_capability& s) {
    op.element("MS RA capability value part", s.first);
    // The list has no count field on the wire; a bit before each item tells whether another
    // follows. The counter in the struct is needed because the array has no end mark.
    op.continuation_list("Further value parts", s.further_count, s.further_capacity, s.further_items, 2,
                         [](auto& o, ms_ra_capability_entry& e) { o.element(nullptr, e); });
}

struct packet_resource_request {
    mac_header_downlink header;
    uint8_t message_type;
    uint32_t access_type_present;
    uint8_t access_type;
    uint32_t identity;  // 0 Global TFI, 1 TLLI
    // The identity member tells which side of the union is valid and has to be looked at first.
    // The Global TFI takes 8 octets and the TLLI 4, so the union has 8 in both cases.
    union {
        global_tfi tfi;
        uint32_t tlli;
    } id;
    uint32_t ms_radio_access_capability_present;
    ms_radio_access_capability ms_ra_capability;
    channel_request_description channel_request;
    uint32_t change_mark_present;
    uint8_t change_mark;
    uint8_t c_value;
    uint32_t sign_var_present;
    uint8_t sign_var;
    optional_i_level i_level[8];
    uint8_t reserved[80];  // room the host's layout keeps
};
// The levels end at octet 156, and the 80 reserved octets bring that to 236. The figure counts
// pointers of 4 octets: with pointers aligned to 8 the size would be a multiple of 8, which 236 is
// not.
static_assert(sizeof(packet_resource_request) == 236);

template <class Op>
void describe(Op& op, packet_resource_request& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.optional("ACCESS_TYPE", s.access_type_present, [&](auto& o) { o.field("ACCESS_TYPE", s.access_type, 2); });
    op.choice("Identity", s.identity, 1,
              alternative(0, 1, "Global TFI", [&](auto& o) { o.element(nullptr, s.id.tfi); }),
              alternative(1, 1, "TLLI", [&](auto& o) { o.field("TLLI", s.id.tlli, 32); }));
    op.optional("MS Radio Access Capability", s.ms_radio_access_capability_present,
                [&](auto& o) { o.element(nullptr, s.ms_ra_capability); });
    op.element("Channel Request Description", s.channel_request);
    op.optional("CHANGE_MARK", s.change_mark_present, [&](auto& o) { o.field("CHANGE_MARK", s.change_mark, 2); });
    op.field("C_VALUE", s.c_value, 6);
    op.optional("SIGN_VAR", s.sign_var_present, [&](auto& o) { o.field("SIGN_VAR", s.sign_var, 6); });
    describe_i_levels(op, s.i_level, 4);
    op.constant("No further additions", 0, 1);
}

struct nc_measurement {
    uint8_t frequency_n;
    uint32_t bsic_present;
    uint8_t bsic_n;
    uint8_t rxlev_n;
};
static_assert(sizeof(nc_measurement) == 12);

// An entry takes 6 + 1 + 6 = 13 bits without a BSIC and 19 with one, so entries have to be read in
// turn and cannot be addressed by position.
template <class Op>
void describe(Op& op, nc_measurement& s) {
    op.field("FREQUENCY_N", s.frequency_n, 6);
    op.optional("BSIC_N", s.bsic_present, [&](auto& o) { o.field("BSIC_N", s.bsic_n, 6); });
    op.field("RXLEV_N", s.rxlev_n, 6);
}

struct nc_measurement_report {
    uint8_t nc_mode;
    uint8_t rxlev_serving_cell;
    uint32_t interference_present;
    uint8_t interference_serving_cell;
    uint8_t count;
    uint8_t capacity;
    nc_measurement* items;
};
static_assert(sizeof(nc_measurement_report) == 12 + sizeof(void*));

template <class Op>
void describe(Op& op, nc_measurement_report& s) {
    op.field("NC_MODE", s.nc_mode, 1);
    op.field("RXLEV_SERVING_CELL", s.rxlev_serving_cell, 6);
    op.optional("INTERFERENCE_SERVING_CELL", s.interference_present,
                [&](auto& o) { o.field("INTERFERENCE_SERVING_CELL", s.interference_serving_cell, 6); });
    // Three bits carry the count as it stands, so 0 to 7 cells fit and a report without neighbours
    // is valid.
    op.counted_array("NC measurements", s.count, s.capacity, s.items, 3, 7,
                     [](auto& o, nc_measurement& m) { o.element(nullptr, m); });
}

struct ext_i_levels {
    optional_i_level i_level[8];
};
template <class Op>
void describe(Op& op, ext_i_levels& s) {
    describe_i_levels(op, s.i_level, 6);
}

struct ext_measurement_report {
    uint8_t ext_reporting_type;
    uint32_t i_levels_present;
    ext_i_levels i_levels;
    uint8_t count;
    uint8_t capacity;
    nc_measurement* items;
};
// The type and its padding take 4 octets, the flag 4 and the eight levels 64. The two counters and
// their padding then end at 76, where the pointer starts.
static_assert(sizeof(ext_measurement_report) == 76 + sizeof(void*));

template <class Op>
void describe(Op& op, ext_measurement_report& s) {
    op.field("EXT_REPORTING_TYPE", s.ext_reporting_type, 2);
    op.optional("I_LEVEL", s.i_levels_present, [&](auto& o) { o.element(nullptr, s.i_levels); });
    // The number 31 is the largest value that 5 bits hold, against 7 cells in the 3-bit count of
    // the NC report. Both reports use the same entry type, so a change to nc_measurement reaches
    // both.
    op.length_list("Measurements", s.count, s.capacity, s.items, 5, 31,
                   [](auto& o, nc_measurement& m) { o.element(nullptr, m); });
}

struct ba_used_part {
    uint32_t choice;  // 0 BA_USED and 3G_BA_USED, 1 PSI3_CHANGE_MARK
    union {
        struct {
            uint8_t ba_used;
            uint8_t ba_used_3g;
        } ba;
        uint8_t psi3_change_mark;
    } alt;
    uint8_t pmo_used;
};
static_assert(sizeof(ba_used_part) == 8);

template <class Op>
void describe(Op& op, ba_used_part& s) {
    // Both alternatives hold two bits, so the part takes 1 + 2 + 1 = 4 bits whichever is chosen.
    // Only the choice bit tells two separate flags from one 2-bit mark.
    op.choice("BA used", s.choice, 1, alternative(0, 1, "BA_USED", [&](auto& o) {
                  o.field("BA_USED", s.alt.ba.ba_used, 1);
                  o.field("3G_BA_USED", s.alt.ba.ba_used_3g, 1);
              }),
              alternative(1, 1, "PSI3_CHANGE_MARK",
                          [&](auto& o) { o.field("PSI3_CHANGE_MARK", s.alt.psi3_change_mark, 2); }));
    op.field("PMO_USED", s.pmo_used, 1);
}

struct utran_cell_report {
    uint8_t cell_list_index;
    uint8_t reporting_quantity;
};
template <class Op>
void describe(Op& op, utran_cell_report& s) {
    op.field("3G_CELL_LIST_INDEX", s.cell_list_index, 7);
    op.field("REPORTING_QUANTITY", s.reporting_quantity, 6);
}

// The release 99 additions. The 3G report's flag is an octet: the host's
// layout keeps 20 octets for the group.
struct measurement_report_additions {
    uint32_t ba_used_present;
    ba_used_part ba_used;
    uint8_t report_3g_present;
    uint8_t report_3g_count;
    uint8_t report_3g_capacity;
    utran_cell_report* report_3g_items;
};
// With the flag as an octet the members after ba_used lie at 12, 13 and 14 and the pointer at 16,
// which makes 20 octets. A 32-bit flag would push the pointer to 20 and the message from 124
// octets to 128.
static_assert(sizeof(measurement_report_additions) == 16 + sizeof(void*));

template <class Op>
void describe(Op& op, measurement_report_additions& s) {
    op.optional("BA used", s.ba_used_present, [&](auto& o) { o.element(nullptr, s.ba_used); });
    op.optional("3G Measurement Report", s.report_3g_present, [&](auto& o) {
        // The last argument, true, makes the 3-bit field hold the count less one: 1 to 8 cells are
        // written as 0 to 7. A count of 0 has no code, so a report without cells is expressed by
        // the flag in front.
        o.counted_array("3G Measurement Report", s.report_3g_count, s.report_3g_capacity, s.report_3g_items, 3, 8,
                        [](auto& p, utran_cell_report& c) { p.element(nullptr, c); }, true);
    });
}

struct packet_measurement_report {
    mac_header_uplink header;
    uint8_t message_type;
    uint32_t tlli;
    uint32_t psi5_change_mark_present;
    uint8_t psi5_change_mark;
    uint32_t report_type;  // 0 NC, 1 EXT
    union {
        nc_measurement_report nc;
        ext_measurement_report ext;
    } report;
    uint32_t additions_present;
    measurement_report_additions additions;
};
// The report union starts at 20 and takes 80 octets, the size of its larger side, the EXT report.
// The flag at 100 and the 20 octets of additions from 104 give 124.
static_assert(sizeof(packet_measurement_report) == 124);
static_assert(offsetof(packet_measurement_report, report) == 20);
static_assert(offsetof(packet_measurement_report, additions_present) == 100);

template <class Op>
void describe(Op& op, packet_measurement_report& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.field("TLLI", s.tlli, 32);
    op.optional("PSI5_CHANGE_MARK", s.psi5_change_mark_present,
                [&](auto& o) { o.field("PSI5_CHANGE_MARK", s.psi5_change_mark, 2); });
    op.choice("Measurement report", s.report_type, 1,
              alternative(0, 1, "NC Measurement Report",
                          [&](auto& o) { o.element(nullptr, s.report.nc); }),
              alternative(1, 1, "EXT Measurement Report",
                          [&](auto& o) { o.element(nullptr, s.report.ext); }));
    op.optional("additions", s.additions_present, [&](auto& o) { o.element(nullptr, s.additions); });
    op.constant("No further additions", 0, 1);
}

struct packet_mobile_tbf_status {
    mac_header_downlink header;
    uint8_t message_type;
    global_tfi tfi;
    uint8_t tbf_cause;
    uint32_t status_message_type_present;
    uint8_t status_message_type;
};
static_assert(sizeof(packet_mobile_tbf_status) == 44);

template <class Op>
void describe(Op& op, packet_mobile_tbf_status& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.element("Global TFI", s.tfi);
    op.field("TBF_CAUSE", s.tbf_cause, 3);
    op.optional("STATUS_MESSAGE_TYPE", s.status_message_type_present,
                [&](auto& o) { o.field("STATUS_MESSAGE_TYPE", s.status_message_type, 6); });
    op.constant("No further additions", 0, 1);
}

struct psi_message {
    uint8_t message_type;
    uint8_t psix_change_mark;
    uint32_t instances_present;
    uint8_t instance_count;  // PSIX_COUNT + 1
    uint8_t instance_capacity;
    uint8_t* instance_bitmap;
};
// The two octets and their padding take 4, the flag 4, the two counters and their padding 4, and
// the pointer follows at 12.
static_assert(sizeof(psi_message) == 12 + sizeof(void*));

template <class Op>
void describe(Op& op, psi_message& s) {
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.field("PSIX_CHANGE_MARK", s.psix_change_mark, 2);
    op.optional("Instances", s.instances_present, [&](auto& o) {
        // Four bits hold the count less one, so 1 to 16 instances can be told: five instances are
        // written as 4, followed by five bits. No instances at all means a cleared flag, not a
        // count of 0.
        o.counted_string("Instance bitmap", s.instance_count, s.instance_capacity, s.instance_bitmap, 4, 2, true, 1);
    });
}

// The trailing ADDITIONAL_MSG_TYPE bit of the unknown list sits in the
// padding after PBCCH_CHANGE_MARK: the host's layout has no room after it.
struct packet_psi_status {
    mac_header_downlink header;
    uint8_t message_type;
    global_tfi tfi;
    uint8_t pbcch_change_mark;
    uint8_t unknown_additional_msg_type;
    uint32_t psi_count;
    uint32_t psi_capacity;
    psi_message* psi_items;
    uint8_t psi_additional_msg_type;
    uint32_t unknown_count;
    uint32_t unknown_capacity;
    uint8_t* unknown_items;
};
// The pointer of the unknown list ends the struct at 64. Even one more octet behind it would make
// 68.
static_assert(sizeof(packet_psi_status) == 64);

template <class Op>
void describe(Op& op, packet_psi_status& s) {
    op.element("MAC header", s.header);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.element("Global TFI", s.tfi);
    op.field("PBCCH_CHANGE_MARK", s.pbcch_change_mark, 3);
    op.continuation_list("PSI Message List", s.psi_count, s.psi_capacity, s.psi_items, 10,
                         [](auto& o, psi_message& m) { o.element(nullptr, m); });
    // This bit comes directly after the PSI list and before the unknown list. Each of the two
    // lists is closed by its own bit.
    op.field("ADDITIONAL_MSG_TYPE", s.psi_additional_msg_type, 1);
    op.continuation_list("Unknown PSI Message List", s.unknown_count, s.unknown_capacity, s.unknown_items, 8,
                         [](auto& o, uint8_t& t) { o.field("MESSAGE_TYPE", t, 6); });
    // The member lies far ahead of the list in the struct, but its bit follows the list on the
    // wire. The order of these calls decides, not the order of the members.
    op.field("ADDITIONAL_MSG_TYPE", s.unknown_additional_msg_type, 1);
    op.constant("No further additions", 0, 1);
}

}  // namespace ksv::rr
