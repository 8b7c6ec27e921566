// The wire syntax of the downlink RLC/MAC assignment and control messages
// (TS 44.060 Rel-13, 13.6.0), one description each, and their codec records.
#include "interfaces/asn/rr/src/csn_downlink_assignment_messages.h"

#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

namespace {
// A prefix code in which the position of an entry, not its bits, is the index handed to the choice
// callback, so the order here must match the branches in packet_uplink_assignment. Bits 110 match
// the third entry, index 2, and lead to the 16-bit TQI. The four codes cover every bit pattern, so
// no address is refused here.
constexpr csn_code uplink_assignment_address_codes[] = {{0b0, 1}, {0b10, 2}, {0b110, 3}, {0b111, 3}};
// Bits 0 give index 0, the Global TFI, and bits 10 give index 1, the TLLI. A message that starts
// its address with 11 matches neither entry.
constexpr csn_code downlink_assignment_address_codes[] = {{0b0, 1}, {0b10, 2}};
// The TLLI alternative 10 of older releases is not addressed here.
constexpr csn_code power_control_address_codes[] = {{0b0, 1}, {0b110, 3}, {0b111, 3}};
// 11 was allocated in an earlier version of the protocol and is refused.
constexpr csn_code gprs_allocation_codes[] = {{0b01, 2}, {0b10, 2}, {0b00, 2}};
// The escapes behind the EGPRS bit; 11 (and 10 where not listed) are
// message escapes of later releases and refused.
constexpr csn_code egprs_escape_codes[] = {{0b00, 2}, {0b01, 2}, {0b10, 2}};
// Codes 10 and 11 have no entry, so downlink_assignment_escape accepts just the two alternatives
// whose contents it keeps as bits.
constexpr csn_code multi_carrier_escape_codes[] = {{0b00, 2}, {0b01, 2}};
}  // namespace

// Closes a structure whose later additions are not broken down into fields. Both outcomes are kept
// as a bit count and data: the bits of an earlier release on one side, the unparsed additions on
// the other.
template <class Op>
void describe_kept_additions(Op& op, const char* name, kept_additions& s) {
    // The word tells which arm of the union is in use. Both arms carry a count and data, so
    // reading the wrong one would not be noticed by the compiler; test the word first.
    op.additions(name, s.word, s.u.earlier_release.count, s.u.earlier_release.data,
                 [&] { op.rest_bits("ADDITIONS_BITS", s.u.additions.count, s.u.additions.data); });
}

// { null | 0 bit ** | 1 < additions > } whose union holds the bits of an
// earlier release or the additions' structure.
template <class Op, class U>
void describe_release(Op& op, const char* name, const char* additions_name, uint32_t& word, U& u) {
    // The additions are a structure with a describe overload of their own, and that overload
    // usually ends with the additions of the next release. Releases therefore nest instead of
    // following one another: in Packet Uplink Assignment's GPRS contents, Release 99 holds Release
    // 5, which holds Release 6, which holds the Release 12 bit.
    op.additions(name, word, u.earlier_release.count, u.earlier_release.data,
                 [&] { op.structure(additions_name, u.additions); });
}

// --- Packet PRACH Parameters ------------------------------------------------------
template <class Op>
void describe(Op& op, packet_prach_parameters& s) {
    // The order of the calls in a description is the order of the bits on the wire, so moving a
    // line changes the message format even though the structure stays the same. The common
    // downlink head comes first in each message of this group.
    describe_downlink_head(op, s);
    op.structure("PRACH Control Parameters", s.prach_control);
    // Padding belongs at the end of the message, after all contents have been described.
    op.padding();
}

// --- Packet Paging Request ----------------------------------------------------------
template <class Op>
void describe(Op& op, page_mobile_identity& s) {
    // The first string is the key under which the length is remembered for the rest of the run,
    // the second is the name of the field. The key must stay identical to the one looked up for
    // the octets below, because a named value that was never set cannot be found.
    op.named_field("length_of_mobile_identity_contents", "LENGTH_OF_MOBILE_IDENTITY_CONTENTS",
                   s.length_of_mobile_identity_contents, 4);
    // The count comes from the named length, not from mobile_identity_octets. It is passed as a
    // callable, so the lookup is made from within octets, after the length has been handled. A
    // 4-bit length allows 0 to 15 octets; a length of 8 means 64 bits of identity.
    op.octets("MOBILE_IDENTITY", s.mobile_identity_octets, s.mobile_identity,
              [&] { return op.named("length_of_mobile_identity_contents"); });
}

// Shared by both kinds of page. The layout is the same for each, a 32-bit number or a mobile
// identity with its own length; the caller supplies just the name under which the number appears,
// tmsi or ptmsi.
template <class Op>
void describe_page_identity(Op& op, page_identity& s, const char* tmsi_name) {
    // The kind must be consulted before the union is read: index 0 fills tmsi, index 1 fills
    // identity, and the two share storage.
    op.choice("IDENTITY", s.kind, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.field(tmsi_name, s.u.tmsi, 32);
        else op.structure("Mobile Identity", s.u.identity);
    });
}

// With a tmsi this takes 36 bits: 1 for the kind of identity, 32 for the number, 2 for the channel
// and 1 for the presence of the priority. A priority adds 3 more, giving 39.
template <class Op>
void describe(Op& op, page_for_rr_connection& s) {
    describe_page_identity(op, s.identity, "tmsi");
    op.field("CHANNEL_NEEDED", s.channel_needed, 2);
    op.optional("EMLPP_PRIORITY_PRESENT", s.emlpp_priority_present,
                [&] { op.field("EMLPP_PRIORITY", s.emlpp_priority, 3); });
}

// One entry of the page list, for a TBF or for an RR connection.
template <class Op>
void describe(Op& op, repeated_page_info& s) {
    // The TBF arm has no fields beyond the identity, so it calls the shared helper directly and
    // its fields are not wrapped in a named structure, unlike those of the RR connection arm.
    op.choice("PAGE_REQUEST", s.kind, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) describe_page_identity(op, s.u.tbf, "ptmsi");
        else op.structure("RR Connection", s.u.rr_connection);
    });
}

template <class Op>
void describe(Op& op, paging_request_pages& s) {
    // Each entry is described by the repeated_page_info overload above. Entries vary in length,
    // from a 32-bit number to an identity of up to 15 octets, so an entry can be located only by
    // going through those before it.
    op.list("Repeated Page Info", s.page_count, s.pages, [&](repeated_page_info& p) { describe(op, p); });
    describe_kept_additions(op, "RELEASE_5", s.release_5);
}

template <class Op>
void describe(Op& op, packet_paging_request& s) {
    describe_downlink_head(op, s);
    describe_persistence_level(op, s.persistence_level_present, s.persistence_level);
    op.optional("NLN_PPCH_PRESENT", s.nln_ppch_present, [&] { op.field("NLN_PPCH", s.nln_ppch, 2); });
    // The pages and the additions behind them form one structure because they are present or cut
    // off together. When pages_present is not set, neither the page list nor release_5 carries
    // anything.
    op.truncation(s.pages_present, [&] { op.structure("Pages", s.pages); });
    op.padding();
}

// --- Packet Power Control/Timing Advance --------------------------------------------
template <class Op>
void describe(Op& op, power_control_and_timing_advance& s) {
    op.structure("Global Packet Timing Advance", s.timing_advance);
    op.structure("Power Control Parameters", s.power_control);
}

// Holds one of the two parameter sets that power_control_and_timing_advance holds together; which
// tells the arm of the union that is valid.
template <class Op>
void describe(Op& op, power_control_or_timing_advance& s) {
    op.choice("WHICH", s.which, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("Global Packet Timing Advance", s.u.timing_advance);
        else op.structure("Power Control Parameters", s.u.power_control);
    });
}

template <class Op>
void describe(Op& op, packet_power_control_timing_advance& s) {
    describe_downlink_head(op, s);
    // The indexes follow this message's own table, which has no entry for 10. Bits 110 are
    // therefore index 1 here and select the TQI, while the same bits are index 2 in Packet Uplink
    // Assignment. The branches cannot be copied from one message to the other.
    op.choice("ADDRESSING", s.addressing, power_control_address_codes, [&](uint32_t i) {
        if (i == 0) op.structure("Global TFI", s.address.tfi);
        else if (i == 1) op.field("TQI", s.address.tqi, 16);
        else op.structure("Packet Request Reference", s.address.request_reference);
    });
    op.fixed(0, 1);  // a 1 is a message escape of a later release
    op.optional("GLOBAL_POWER_CONTROL_PRESENT", s.global_power_control_present,
                [&] { op.structure("Global Power Control Parameters", s.global_power_control); });
    // A first selector separates both parameter sets from a single one; in the second case the
    // nested structure spends a further selector on which of the two it is. The global parameters
    // before it are optional and independent of this choice.
    op.choice("PARAMETERS", s.parameters, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("Both", s.u.both);
        else op.structure("One", s.u.one);
    });
    describe_kept_additions(op, "RELEASE_99", s.release_99);
    op.padding();
}

// --- Packet Uplink Ack/Nack ---------------------------------------------------------
template <class Op>
void describe(Op& op, dtr_information& s) {
    // Together with the two fields below this makes 6 bits, all mandatory once the structure is
    // present.
    op.field("CI_DTR", s.ci_dtr, 1);
    op.field("TN_PDCH_PAIR_DTR", s.tn_pdch_pair_dtr, 3);
    op.field("DTR_BLKS", s.dtr_blks, 2);
}

// The last two fields of dtr_information without CI_DTR, so 5 bits instead of 6. The two
// structures are not interchangeable on the wire.
template <class Op>
void describe(Op& op, dtr_blocks& s) {
    op.field("TN_PDCH_PAIR_DTR", s.tn_pdch_pair_dtr, 3);
    op.field("DTR_BLKS", s.dtr_blks, 2);
}

template <class Op>
void describe(Op& op, uplink_ack_nack_rel_5& s) {
    op.optional("CONTENTION_RESOLUTION_IDENTIFIER_EXTENSION_PRESENT",
                s.contention_resolution_identifier_extension_present, [&] {
                    op.field("CONTENTION_RESOLUTION_IDENTIFIER_EXTENSION",
                             s.contention_resolution_identifier_extension, 4);
                });
    op.optional("RB_ID_PRESENT", s.rb_id_present, [&] { op.field("RB_ID", s.rb_id, 5); });
    // The Release 10 contents are described inline rather than through describe_release, since
    // they consist of one optional structure. Additions being present does not mean that DTR is: a
    // 1 for the additions followed by a 0 for DTR_PRESENT is a complete Release 10 part, so both
    // the word and dtr_present have to be checked.
    op.additions("RELEASE_10", s.release_10, s.u.earlier_release.count, s.u.earlier_release.data, [&] {
        op.optional("DTR_PRESENT", s.u.additions.dtr_present, [&] { op.structure("Dtr", s.u.additions.dtr); });
    });
    // This is the innermost part of the GPRS contents. packet_uplink_ack_nack calls padding again
    // once the nested descriptions have returned.
    op.padding();
}

template <class Op>
void describe(Op& op, uplink_ack_nack_r99& s) {
    op.optional("PACKET_EXTENDED_TIMING_ADVANCE_PRESENT", s.packet_extended_timing_advance_present,
                [&] { op.field("PACKET_EXTENDED_TIMING_ADVANCE", s.packet_extended_timing_advance, 2); });
    op.field("TBF_EST", s.tbf_est, 1);
    // From here the nesting continues with Release 5, so an extended timing advance can be sent
    // without any later additions but not the other way round: later parts need the Release 99
    // part around them.
    describe_release(op, "RELEASE_5", "Release 5 Additions", s.release_5, s.u);
}

// The optional parts each have a presence flag of their own, and a member whose flag is clear has
// no meaning. The release additions come last because the bits of an earlier release run on to the
// end of the contents.
template <class Op>
void describe(Op& op, uplink_ack_nack_gprs& s) {
    op.field("CHANNEL_CODING_COMMAND", s.channel_coding_command, 2);
    op.structure("Ack/Nack Description", s.ack_nack);
    op.optional("CONTENTION_RESOLUTION_TLLI_PRESENT", s.contention_resolution_tlli_present,
                [&] { op.field("CONTENTION_RESOLUTION_TLLI", s.contention_resolution_tlli, 32); });
    op.optional("PACKET_TIMING_ADVANCE_PRESENT", s.timing_advance_present,
                [&] { op.structure("Packet Timing Advance", s.timing_advance); });
    op.optional("POWER_CONTROL_PARAMETERS_PRESENT", s.power_control_present,
                [&] { op.structure("Power Control Parameters", s.power_control); });
    // Just the 6-bit length has a member in the structure. The extension bits it covers have
    // nowhere to be stored, so they are not available to a user of the result.
    op.optional("EXTENSION_BITS_PRESENT", s.extension_bits_present,
                [&] { op.extension_skip("EXTENSION_LENGTH", s.extension_length, 6); });
    op.fixed(0, 1);  // '1' belonged to an earlier version of the protocol
    describe_release(op, "RELEASE_99", "Release 99 Additions", s.release_99, s.u);
}

template <class Op>
void describe(Op& op, egprs_uplink_ack_nack_rel_5& s) {
    op.optional("CONTENTION_RESOLUTION_IDENTIFIER_EXTENSION_PRESENT",
                s.contention_resolution_identifier_extension_present, [&] {
                    op.field("CONTENTION_RESOLUTION_IDENTIFIER_EXTENSION",
                             s.contention_resolution_identifier_extension, 4);
                });
    op.optional("RB_ID_PRESENT", s.rb_id_present, [&] { op.field("RB_ID", s.rb_id, 5); });
    op.additions("RELEASE_12", s.release_12, s.u.earlier_release.count, s.u.earlier_release.data, [&] {
        // The reference names the additions arm of the union and is used inside this callback
        // alone, where that arm is the selected one. PDAN_CODING is mandatory and DTR optional, so
        // the shortest Release 12 part is 3 bits: the additions bit, PDAN_CODING and a 0 for
        // DTR_PRESENT.
        egprs_uplink_ack_nack_rel_12& a = s.u.additions;
        op.field("PDAN_CODING", a.pdan_coding, 1);
        op.optional("DTR_PRESENT", a.dtr_present, [&] { op.structure("Dtr", a.dtr); });
    });
    op.padding();
}

// Gathers what follows the acknowledgement description into one structure, so that
// uplink_ack_nack_egprs can drop it as a whole when the message ends early.
template <class Op>
void describe(Op& op, egprs_uplink_ack_nack_rest& s) {
    op.fixed(0, 1);  // '1' belonged to an earlier version of the protocol
    describe_release(op, "RELEASE_5", "Release 5 Additions", s.release_5, s.u);
}

// The EGPRS contents carry TBF_EST and the extended timing advance among their base fields,
// whereas the GPRS contents carry them in the Release 99 additions. The additions here
// consequently begin with Release 5.
template <class Op>
void describe(Op& op, uplink_ack_nack_egprs& s) {
    op.fixed(0b00, 2);  // the other escapes belong to later releases
    op.field("EGPRS_CHANNEL_CODING_COMMAND", s.egprs_channel_coding_command, 4);
    op.field("RESEGMENT", s.resegment, 1);
    op.field("PRE_EMPTIVE_TRANSMISSION", s.pre_emptive_transmission, 1);
    op.field("PRR_RETRANSMISSION_REQUEST", s.prr_retransmission_request, 1);
    op.field("ARAC_RETRANSMISSION_REQUEST", s.arac_retransmission_request, 1);
    op.optional("CONTENTION_RESOLUTION_TLLI_PRESENT", s.contention_resolution_tlli_present,
                [&] { op.field("CONTENTION_RESOLUTION_TLLI", s.contention_resolution_tlli, 32); });
    op.field("TBF_EST", s.tbf_est, 1);
    op.optional("PACKET_TIMING_ADVANCE_PRESENT", s.timing_advance_present,
                [&] { op.structure("Packet Timing Advance", s.timing_advance); });
    op.optional("PACKET_EXTENDED_TIMING_ADVANCE_PRESENT", s.packet_extended_timing_advance_present,
                [&] { op.field("PACKET_EXTENDED_TIMING_ADVANCE", s.packet_extended_timing_advance, 2); });
    op.optional("POWER_CONTROL_PARAMETERS_PRESENT", s.power_control_present,
                [&] { op.structure("Power Control Parameters", s.power_control); });
    op.optional("EXTENSION_BITS_PRESENT", s.extension_bits_present,
                [&] { op.extension_skip("EXTENSION_LENGTH", s.extension_length, 6); });
    op.structure("EGPRS Ack/Nack Description", s.ack_nack);
    // Without its length the description fills the message: what follows
    // is truncated then.
    op.truncation(s.rest_present, [&] { op.structure("Rest", s.rest); });
}

template <class Op>
void describe(Op& op, packet_uplink_ack_nack& s) {
    describe_downlink_head(op, s);
    // Two bits that must be 00; they have no member in the structure, so a result does not show
    // them.
    op.fixed(0b00, 2);
    op.field("UPLINK_TFI", s.uplink_tfi, 5);
    // The escape selects the whole remaining layout. The two arms share a union but differ in
    // field order and in the width of the coding command, 2 bits for GPRS and 4 for EGPRS, so
    // s.escape must be known before anything in s.u is used.
    op.choice("ESCAPE", s.escape, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("GPRS", s.u.gprs);
        else op.structure("EGPRS", s.u.egprs);
    });
    op.padding();
}

// --- Packet Uplink Assignment ---------------------------------------------------------
template <class Op>
void describe(Op& op, uplink_assignment_rel_6& s) {
    op.optional("PFI_PRESENT", s.pfi_present, [&] { op.field("PFI", s.pfi, 7); });
    op.optional("RLC_MODE_PRESENT", s.rlc_mode_present, [&] { op.field("RLC_MODE", s.rlc_mode, 1); });
    // The Release 12 part is a single bit stored directly in the union beside the count and data
    // of the earlier release. The value of primary_tsc_set therefore counts only when release_12
    // says that the additions are present.
    op.additions("RELEASE_12", s.release_12, s.u.earlier_release.count, s.u.earlier_release.data,
                 [&] { op.field("PRIMARY_TSC_SET", s.u.primary_tsc_set, 1); });
    op.padding();
}

template <class Op>
void describe(Op& op, uplink_assignment_rel_5& s) {
    op.optional("G_RNTI_EXTENSION_PRESENT", s.g_rnti_extension_present,
                [&] { op.field("G_RNTI_EXTENSION", s.g_rnti_extension, 4); });
    op.optional("RB_ID_PRESENT", s.rb_id_present, [&] { op.field("RB_ID", s.rb_id, 5); });
    // RLC_MODE and PFI lie one level further in, which is why a GPRS assignment needs the Release
    // 99 and Release 5 parts before it can carry them.
    describe_release(op, "RELEASE_6", "Release 6 Additions", s.release_6, s.u);
}

template <class Op>
void describe(Op& op, uplink_assignment_r99& s) {
    op.optional("PACKET_EXTENDED_TIMING_ADVANCE_PRESENT", s.packet_extended_timing_advance_present,
                [&] { op.field("PACKET_EXTENDED_TIMING_ADVANCE", s.packet_extended_timing_advance, 2); });
    describe_release(op, "RELEASE_5", "Release 5 Additions", s.release_5, s.u);
}

template <class Op>
void describe(Op& op, uplink_assignment_gprs& s) {
    op.field("CHANNEL_CODING_COMMAND", s.channel_coding_command, 2);
    op.field("TLLI_BLOCK_CHANNEL_CODING", s.tlli_block_channel_coding, 1);
    op.structure("Packet Timing Advance", s.timing_advance);
    op.optional("FREQUENCY_PARAMETERS_PRESENT", s.frequency_parameters_present,
                [&] { op.structure("Frequency Parameters", s.frequency); });
    // The table is ordered 01, 10, 00, so the index is not the value of the bits: 01 is index 0
    // and selects dynamic allocation, 10 is index 1 and selects a single block, and 00 is index 2.
    // Testing the callback's argument against the wire value would pick the wrong arm.
    op.choice("ALLOCATION", s.allocation, gprs_allocation_codes, [&](uint32_t i) {
        if (i == 0) op.structure("Dynamic Allocation", s.a.dynamic);
        else if (i == 1) op.structure("Single Block Allocation", s.a.single_block);
        // 2: the extension holds nothing yet
    });
    describe_release(op, "RELEASE_99", "Release 99 Additions", s.release_99, s.u);
}

// One element of a chain of requests, 4 bits of type and then a flag that tells whether another
// element follows.
template <class Op>
void describe(Op& op, access_technologies_request& s) {
    op.field("ACCESS_TECHNOLOGY_TYPE", s.access_technology_type, 4);
    // The callback describes the next element with this same function, so the recursion is as deep
    // as the chain is long. Three requests take 15 bits, 5 for each element, and leave three
    // linked structures, the last with next_present clear.
    op.chain("NEXT_PRESENT", s.next_present, s.next, [&](access_technologies_request& n) { describe(op, n); });
}

template <class Op>
void describe(Op& op, uplink_assignment_egprs_rel_5& s) {
    op.optional("G_RNTI_EXTENSION_PRESENT", s.g_rnti_extension_present,
                [&] { op.field("G_RNTI_EXTENSION", s.g_rnti_extension, 4); });
    op.optional("RB_ID_PRESENT", s.rb_id_present, [&] { op.field("RB_ID", s.rb_id, 5); });
    // Unlike the GPRS contents, which break Release 6 down into PFI and RLC_MODE, the EGPRS
    // contents keep it as bits. Code that needs those values here has to extract them from
    // release_6.
    describe_kept_additions(op, "RELEASE_6", s.release_6);
}

template <class Op>
void describe(Op& op, uplink_assignment_egprs& s) {
    op.optional("CONTENTION_RESOLUTION_TLLI_PRESENT", s.contention_resolution_tlli_present,
                [&] { op.field("CONTENTION_RESOLUTION_TLLI", s.contention_resolution_tlli, 32); });
    op.optional("COMPACT_REDUCED_MA_PRESENT", s.compact_reduced_ma_present,
                [&] { op.structure("Compact Reduced MA", s.compact_ma); });
    op.field("EGPRS_CHANNEL_CODING_COMMAND", s.egprs_channel_coding_command, 4);
    op.field("RESEGMENT", s.resegment, 1);
    op.field("EGPRS_WINDOW_SIZE", s.egprs_window_size, 5);
    op.optional("ACCESS_TECHNOLOGIES_REQUEST_PRESENT", s.access_technologies_request_present,
                [&] { op.structure("Access Technologies Request", s.access_technologies); });
    op.field("ARAC_RETRANSMISSION_REQUEST", s.arac_retransmission_request, 1);
    op.field("TLLI_BLOCK_CHANNEL_CODING", s.tlli_block_channel_coding, 1);
    op.optional("BEP_PERIOD2_PRESENT", s.bep_period2_present, [&] { op.field("BEP_PERIOD2", s.bep_period2, 4); });
    op.structure("Packet Timing Advance", s.timing_advance);
    // The extended timing advance is a base field here, so the additions at the end start with
    // Release 5 and there is no Release 99 level as in the GPRS contents.
    op.optional("PACKET_EXTENDED_TIMING_ADVANCE_PRESENT", s.packet_extended_timing_advance_present,
                [&] { op.field("PACKET_EXTENDED_TIMING_ADVANCE", s.packet_extended_timing_advance, 2); });
    op.optional("FREQUENCY_PARAMETERS_PRESENT", s.frequency_parameters_present,
                [&] { op.structure("Frequency Parameters", s.frequency); });
    // The same codes as in the GPRS contents, but index 1 is a multi block allocation here. Index
    // 2, bits 00, is accepted and has no branch: the allocation is recorded and no contents follow
    // it.
    op.choice("ALLOCATION", s.allocation, gprs_allocation_codes, [&](uint32_t i) {
        if (i == 0) op.structure("Dynamic Allocation", s.a.dynamic);
        else if (i == 1) op.structure("Multi Block Allocation", s.a.multi_block);
    });
    describe_release(op, "RELEASE_5", "Release 5 Additions", s.release_5, s.u);
}

// The escape behind the EGPRS bit of Packet Uplink Assignment and Packet
// Timeslot Reconfigure: EGPRS contents, or the dual and multi carrier
// contents kept as bits.
template <class Op, class M>
void describe_egprs_escape(Op& op, M& s) {
    // Works for any structure with an escape member and a union holding egprs, dual_carrier and
    // multi_carrier; the type of egprs decides which description runs. The indexes happen to equal
    // the bits, 00, 01 and 10, because the table lists them in that order. The two carrier arms
    // use rest_bits, so nothing after them can be described as a field of its own.
    op.choice("EGPRS_ESCAPE", s.escape, egprs_escape_codes, [&](uint32_t i) {
        if (i == 0) op.structure("EGPRS", s.u.egprs);
        else if (i == 1) op.rest_bits("DUAL_CARRIER_BITS", s.u.dual_carrier.count, s.u.dual_carrier.data);
        else op.rest_bits("MULTI_CARRIER_BITS", s.u.multi_carrier.count, s.u.multi_carrier.data);
    });
}

// Gives the shared helper a describe overload for this type, the form in which the other
// structures of this group are described.
template <class Op>
void describe(Op& op, uplink_assignment_escape& s) {
    describe_egprs_escape(op, s);
}

template <class Op>
void describe(Op& op, packet_uplink_assignment& s) {
    describe_downlink_head(op, s);
    describe_persistence_level(op, s.persistence_level_present, s.persistence_level);
    // The address is a union as well, separate from the one for the contents, so addressing and
    // escape are two independent selectors: any address can be combined with GPRS or EGPRS
    // contents.
    op.choice("ADDRESSING", s.addressing, uplink_assignment_address_codes, [&](uint32_t i) {
        if (i == 0) op.structure("Global TFI", s.address.tfi);
        else if (i == 1) op.field("TLLI", s.address.tlli, 32);
        else if (i == 2) op.field("TQI", s.address.tqi, 16);
        else op.structure("Packet Request Reference", s.address.request_reference);
    });
    // Two selectors lead to the EGPRS fields. A 0 is GPRS at once; a 1 enters the escape
    // structure, whose own 2-bit code must then be 00, so the bits 100 begin the EGPRS fields
    // while 101 and 110 begin carrier contents kept as bits.
    op.choice("ESCAPE", s.escape, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("GPRS", s.u.gprs);
        else op.structure("EGPRS", s.u.egprs);
    });
    op.padding();
}

// --- Packet Downlink Assignment -------------------------------------------------------
template <class Op>
void describe(Op& op, egprs_window_and_link_quality& s) {
    // Takes 8 bits without BEP_PERIOD2, 5 for the window, 2 for the mode and 1 for the presence
    // flag, and 12 bits with it.
    op.field("EGPRS_WINDOW_SIZE", s.egprs_window_size, 5);
    op.field("LINK_QUALITY_MEASUREMENT_MODE", s.link_quality_measurement_mode, 2);
    op.optional("BEP_PERIOD2_PRESENT", s.bep_period2_present, [&] { op.field("BEP_PERIOD2", s.bep_period2, 4); });
}

template <class Op>
void describe(Op& op, downlink_assignment_rel_7& s) {
    op.optional("NPM_TRANSFER_TIME_PRESENT", s.npm_transfer_time_present,
                [&] { op.field("NPM_TRANSFER_TIME", s.npm_transfer_time, 5); });
    // The chain of parsed additions ends here for the downlink assignment: Release 7 is broken
    // down into fields, while Release 9 and whatever it contains stay as bits.
    describe_kept_additions(op, "RELEASE_9", s.release_9);
}

template <class Op>
void describe(Op& op, downlink_assignment_rel_6& s) {
    op.optional("PFI_PRESENT", s.pfi_present, [&] { op.field("PFI", s.pfi, 7); });
    describe_release(op, "RELEASE_7", "Release 7 Additions", s.release_7, s.u);
}

// The radio bearer identity is mandatory in this structure and the other three values are
// optional.
template <class Op>
void describe(Op& op, downlink_assignment_rb& s) {
    op.field("RB_ID", s.rb_id, 5);
    op.optional("G_RNTI_EXTENSION_PRESENT", s.g_rnti_extension_present,
                [&] { op.field("G_RNTI_EXTENSION", s.g_rnti_extension, 4); });
    op.optional("UPLINK_CONTROL_TIMESLOT_PRESENT", s.uplink_control_timeslot_present,
                [&] { op.field("UPLINK_CONTROL_TIMESLOT", s.uplink_control_timeslot, 3); });
    op.optional("HFN_LSB_PRESENT", s.hfn_lsb_present, [&] { op.field("HFN_LSB", s.hfn_lsb, 1); });
}

template <class Op>
void describe(Op& op, downlink_assignment_rel_5& s) {
    // The flag is named after RB_ID but guards the whole structure. A G-RNTI extension, an uplink
    // control timeslot or an HFN bit therefore cannot be carried without a radio bearer identity.
    op.optional("RB_ID_PRESENT", s.rb_id_present, [&] { op.structure("RB", s.rb); });
    describe_release(op, "RELEASE_6", "Release 6 Additions", s.release_6, s.u);
}

template <class Op>
void describe(Op& op, downlink_assignment_r99& s) {
    // One flag covers the window size, the link quality mode and the optional BEP period together;
    // none of them can be sent alone.
    op.optional("EGPRS_WINDOW_SIZE_PRESENT", s.egprs_window_size_present,
                [&] { op.structure("EGPRS Window", s.egprs_window); });
    op.optional("PACKET_EXTENDED_TIMING_ADVANCE_PRESENT", s.packet_extended_timing_advance_present,
                [&] { op.field("PACKET_EXTENDED_TIMING_ADVANCE", s.packet_extended_timing_advance, 2); });
    op.optional("COMPACT_REDUCED_MA_PRESENT", s.compact_reduced_ma_present,
                [&] { op.structure("Compact Reduced MA", s.compact_ma); });
    describe_release(op, "RELEASE_5", "Release 5 Additions", s.release_5, s.u);
}

// The part of the GPRS contents that may be missing altogether. It is a structure of its own so
// that one truncation can cover it, including all release additions.
template <class Op>
void describe(Op& op, downlink_assignment_rest& s) {
    op.optional("FREQUENCY_PARAMETERS_PRESENT", s.frequency_parameters_present,
                [&] { op.structure("Frequency Parameters", s.frequency); });
    op.optional("DOWNLINK_TFI_ASSIGNMENT_PRESENT", s.downlink_tfi_assignment_present,
                [&] { op.field("DOWNLINK_TFI_ASSIGNMENT", s.downlink_tfi_assignment, 5); });
    op.optional("POWER_CONTROL_PARAMETERS_PRESENT", s.power_control_present,
                [&] { op.structure("Power Control Parameters", s.power_control); });
    op.optional("TBF_STARTING_TIME_PRESENT", s.tbf_starting_time_present,
                [&] { op.structure("TBF Starting Time", s.tbf_starting_time); });
    op.fixed(0, 1);  // '1' belonged to an earlier version of the protocol
    describe_release(op, "RELEASE_99", "Release 99 Additions", s.release_99, s.u);
}

template <class Op>
void describe(Op& op, downlink_assignment_gprs& s) {
    op.field("MAC_MODE", s.mac_mode, 2);
    op.field("RLC_MODE", s.rlc_mode, 1);
    op.field("CONTROL_ACK", s.control_ack, 1);
    op.field("TIMESLOT_ALLOCATION", s.timeslot_allocation, 8);
    op.structure("Packet Timing Advance", s.timing_advance);
    describe_p0_fixed_pr_mode(op, s.p0_present, s.p0);
    // A message may end after the P0 part. When rest_present is not set, none of the presence
    // flags inside rest has been described, so check rest_present before looking at, for example,
    // downlink_tfi_assignment_present.
    op.truncation(s.rest_present, [&] { op.structure("Rest", s.rest); });
}

template <class Op>
void describe(Op& op, downlink_assignment_escape& s) {
    // Neither arm is broken down into fields. In this message EGPRS has no contents of its own to
    // select; its window size travels in the Release 99 additions of the GPRS contents.
    op.choice("MULTI_CARRIER_ESCAPE", s.escape, multi_carrier_escape_codes, [&](uint32_t i) {
        if (i == 0) op.rest_bits("DUAL_CARRIER_BITS", s.u.dual_carrier.count, s.u.dual_carrier.data);
        else op.rest_bits("MULTI_CARRIER_BITS", s.u.multi_carrier.count, s.u.multi_carrier.data);
    });
}

template <class Op>
void describe(Op& op, packet_downlink_assignment& s) {
    describe_downlink_head(op, s);
    describe_persistence_level(op, s.persistence_level_present, s.persistence_level);
    // This table offers two of the four address forms of Packet Uplink Assignment. Index 0 and
    // index 1 mean the same in both messages, but TQI and Packet Request Reference do not exist
    // here.
    op.choice("ADDRESSING", s.addressing, downlink_assignment_address_codes, [&](uint32_t i) {
        if (i == 0) op.structure("Global TFI", s.address.tfi);
        else op.field("TLLI", s.address.tlli, 32);
    });
    op.choice("ESCAPE", s.escape, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("GPRS", s.u.gprs);
        else op.structure("Multi Carrier", s.u.multi_carrier);
    });
    op.padding();
}

// --- Packet Timeslot Reconfigure ------------------------------------------------------
template <class Op>
void describe(Op& op, rb_ids& s) {
    // Downlink comes before uplink, and both are present or absent together under RB_IDS_PRESENT.
    // The fields have the same width, so swapping them would still produce a well-formed message
    // with the wrong meaning.
    op.field("RB_ID_OF_DOWNLINK_TBF", s.rb_id_of_downlink_tbf, 5);
    op.field("RB_ID_OF_UPLINK_TBF", s.rb_id_of_uplink_tbf, 5);
}

template <class Op>
void describe(Op& op, timeslot_reconfigure_rel_5& s) {
    op.optional("RB_IDS_PRESENT", s.rb_ids_present, [&] { op.structure("RB Ids", s.rb); });
    op.optional("UPLINK_CONTROL_TIMESLOT_PRESENT", s.uplink_control_timeslot_present,
                [&] { op.field("UPLINK_CONTROL_TIMESLOT", s.uplink_control_timeslot, 3); });
    describe_kept_additions(op, "RELEASE_6", s.release_6);
}

template <class Op>
void describe(Op& op, timeslot_reconfigure_r99& s) {
    op.optional("PACKET_EXTENDED_TIMING_ADVANCE_PRESENT", s.packet_extended_timing_advance_present,
                [&] { op.field("PACKET_EXTENDED_TIMING_ADVANCE", s.packet_extended_timing_advance, 2); });
    describe_release(op, "RELEASE_5", "Release 5 Additions", s.release_5, s.u);
}

// The TFI assignments, the timeslots, frequency parameters and the dynamic
// allocation, alike in both contents.
template <class Op, class M>
void describe_reconfigure_assignment(Op& op, M& s) {
    // The helper is a template over the contents because the GPRS and EGPRS structures are
    // distinct types with the same member names. A change here alters the wire format of both.
    op.optional("DOWNLINK_TFI_ASSIGNMENT_PRESENT", s.downlink_tfi_assignment_present,
                [&] { op.field("DOWNLINK_TFI_ASSIGNMENT", s.downlink_tfi_assignment, 5); });
    op.optional("UPLINK_TFI_ASSIGNMENT_PRESENT", s.uplink_tfi_assignment_present,
                [&] { op.field("UPLINK_TFI_ASSIGNMENT", s.uplink_tfi_assignment, 5); });
    // The downlink timeslots are mandatory even if no downlink TFI is assigned, so their presence
    // says nothing about downlink_tfi_assignment_present.
    op.field("DOWNLINK_TIMESLOT_ALLOCATION", s.downlink_timeslot_allocation, 8);
    op.optional("FREQUENCY_PARAMETERS_PRESENT", s.frequency_parameters_present,
                [&] { op.structure("Frequency Parameters", s.frequency); });
    op.fixed(0, 1);  // '1' belonged to an earlier version of the protocol
    op.structure("Dynamic Allocation", s.dynamic);
}

// The shared assignment part sits between the RLC mode fields and the additions; its position
// relative to them is part of the format.
template <class Op>
void describe(Op& op, timeslot_reconfigure_gprs& s) {
    op.field("CHANNEL_CODING_COMMAND", s.channel_coding_command, 2);
    op.structure("Global Packet Timing Advance", s.timing_advance);
    op.field("DOWNLINK_RLC_MODE", s.downlink_rlc_mode, 1);
    op.field("CONTROL_ACK", s.control_ack, 1);
    describe_reconfigure_assignment(op, s);
    describe_release(op, "RELEASE_99", "Release 99 Additions", s.release_99, s.u);
}

template <class Op>
void describe(Op& op, timeslot_reconfigure_egprs& s) {
    op.optional("COMPACT_REDUCED_MA_PRESENT", s.compact_reduced_ma_present,
                [&] { op.structure("Compact Reduced MA", s.compact_ma); });
    op.field("EGPRS_CHANNEL_CODING_COMMAND", s.egprs_channel_coding_command, 4);
    op.field("RESEGMENT", s.resegment, 1);
    // Each direction has its own window size and flag, so one can be changed without the other.
    // The link quality mode below is mandatory, unlike in the downlink assignment, where it
    // depends on the window size flag.
    op.optional("DOWNLINK_EGPRS_WINDOW_SIZE_PRESENT", s.downlink_egprs_window_size_present,
                [&] { op.field("DOWNLINK_EGPRS_WINDOW_SIZE", s.downlink_egprs_window_size, 5); });
    op.optional("UPLINK_EGPRS_WINDOW_SIZE_PRESENT", s.uplink_egprs_window_size_present,
                [&] { op.field("UPLINK_EGPRS_WINDOW_SIZE", s.uplink_egprs_window_size, 5); });
    op.field("LINK_QUALITY_MEASUREMENT_MODE", s.link_quality_measurement_mode, 2);
    op.structure("Global Packet Timing Advance", s.timing_advance);
    op.optional("PACKET_EXTENDED_TIMING_ADVANCE_PRESENT", s.packet_extended_timing_advance_present,
                [&] { op.field("PACKET_EXTENDED_TIMING_ADVANCE", s.packet_extended_timing_advance, 2); });
    op.field("DOWNLINK_RLC_MODE", s.downlink_rlc_mode, 1);
    op.field("CONTROL_ACK", s.control_ack, 1);
    describe_reconfigure_assignment(op, s);
    // The extended timing advance has already been described among the base fields, so the Release
    // 99 level used by the GPRS contents is skipped.
    describe_release(op, "RELEASE_5", "Release 5 Additions", s.release_5, s.u);
}

template <class Op>
void describe(Op& op, timeslot_reconfigure_escape& s) {
    describe_egprs_escape(op, s);
}

template <class Op>
void describe(Op& op, packet_timeslot_reconfigure& s) {
    describe_downlink_head(op, s);
    // A fixed 0 stands before the TFI. The message has no choice of address: the Global TFI is
    // mandatory, and there is no addressing member to test.
    op.fixed(0, 1);
    op.structure("Global TFI", s.tfi);
    op.choice("ESCAPE", s.escape, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("GPRS", s.u.gprs);
        else op.structure("EGPRS", s.u.egprs);
    });
    op.padding();
}

// Ties each structure id to its structure, its failure code and its size, together with a readable
// name. The records instantiate the descriptions above, so a new message needs a describe overload
// for its structure and a row here; without the row nothing in this group leads to it. The rows
// are in ascending order of id.
const csn_codec downlink_assignment_codecs[] = {
    csn_downlink_codec<packet_uplink_assignment, packet_uplink_assignment_failure, packet_uplink_assignment_size>(
        18103, "Packet Uplink Assignment"),
    csn_downlink_codec<packet_downlink_assignment, packet_downlink_assignment_failure,
                       packet_downlink_assignment_size>(18104, "Packet Downlink Assignment"),
    csn_downlink_codec<packet_paging_request, packet_paging_request_failure, packet_paging_request_size>(
        18106, "Packet Paging Request"),
    csn_downlink_codec<packet_uplink_ack_nack, packet_uplink_ack_nack_failure, packet_uplink_ack_nack_size>(
        18108, "Packet Uplink Ack/Nack"),
    csn_downlink_codec<packet_power_control_timing_advance, packet_power_control_timing_advance_failure,
                       packet_power_control_timing_advance_size>(18134, "Packet Power Control/Timing Advance"),
    csn_downlink_codec<packet_prach_parameters, packet_prach_parameters_failure, packet_prach_parameters_size>(
        18135, "Packet PRACH Parameters"),
    csn_downlink_codec<packet_timeslot_reconfigure, packet_timeslot_reconfigure_failure,
                       packet_timeslot_reconfigure_size>(18137, "Packet Timeslot Reconfigure"),
};
// The count is computed from the array, so adding or removing a row needs no second change.
const csn_codec_group downlink_assignment_group = {
    downlink_assignment_codecs, sizeof(downlink_assignment_codecs) / sizeof(downlink_assignment_codecs[0])};

}  // namespace ksv::csn
