// The wire syntax of the downlink RLC/MAC assignment and control messages
// (TS 44.060 Rel-13, 13.6.0), one description each, and their codec records.
#include "interfaces/asn/rr/src/csn_downlink_assignment_messages.h"

#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

namespace {
constexpr csn_code uplink_assignment_address_codes[] = {{0b0, 1}, {0b10, 2}, {0b110, 3}, {0b111, 3}};
constexpr csn_code downlink_assignment_address_codes[] = {{0b0, 1}, {0b10, 2}};
// The TLLI alternative 10 of older releases is not addressed here.
constexpr csn_code power_control_address_codes[] = {{0b0, 1}, {0b110, 3}, {0b111, 3}};
// 11 was allocated in an earlier version of the protocol and is refused.
constexpr csn_code gprs_allocation_codes[] = {{0b01, 2}, {0b10, 2}, {0b00, 2}};
// The escapes behind the EGPRS bit; 11 (and 10 where not listed) are
// message escapes of later releases and refused.
constexpr csn_code egprs_escape_codes[] = {{0b00, 2}, {0b01, 2}, {0b10, 2}};
constexpr csn_code multi_carrier_escape_codes[] = {{0b00, 2}, {0b01, 2}};
}  // namespace

template <class Op>
void describe_kept_additions(Op& op, const char* name, kept_additions& s) {
    op.additions(name, s.word, s.u.earlier_release.count, s.u.earlier_release.data,
                 [&] { op.rest_bits("additions_bits", s.u.additions.count, s.u.additions.data); });
}

// { null | 0 bit ** | 1 < additions > } whose union holds the bits of an
// earlier release or the additions' structure.
template <class Op, class U>
void describe_release(Op& op, const char* name, const char* additions_name, uint32_t& word, U& u) {
    op.additions(name, word, u.earlier_release.count, u.earlier_release.data,
                 [&] { op.structure(additions_name, u.additions); });
}

// --- Packet PRACH Parameters ------------------------------------------------------
template <class Op>
void describe(Op& op, packet_prach_parameters& s) {
    describe_downlink_head(op, s);
    op.structure("prach_control_parameters", s.prach_control);
    op.padding();
}

// --- Packet Paging Request ----------------------------------------------------------
template <class Op>
void describe(Op& op, page_mobile_identity& s) {
    op.named_field("length_of_mobile_identity_contents", "length_of_mobile_identity_contents",
                   s.length_of_mobile_identity_contents, 4);
    op.octets("mobile_identity", s.mobile_identity_octets, s.mobile_identity,
              [&] { return op.named("length_of_mobile_identity_contents"); });
}

template <class Op>
void describe_page_identity(Op& op, page_identity& s, const char* tmsi_name) {
    op.choice("identity", s.kind, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.field(tmsi_name, s.u.tmsi, 32);
        else op.structure("mobile_identity", s.u.identity);
    });
}

template <class Op>
void describe(Op& op, page_for_rr_connection& s) {
    describe_page_identity(op, s.identity, "tmsi");
    op.field("channel_needed", s.channel_needed, 2);
    op.optional("emlpp_priority_present", s.emlpp_priority_present,
                [&] { op.field("emlpp_priority", s.emlpp_priority, 3); });
}

template <class Op>
void describe(Op& op, repeated_page_info& s) {
    op.choice("page_request", s.kind, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) describe_page_identity(op, s.u.tbf, "ptmsi");
        else op.structure("rr_connection", s.u.rr_connection);
    });
}

template <class Op>
void describe(Op& op, paging_request_pages& s) {
    op.list("repeated_page_info", s.page_count, s.pages, [&](repeated_page_info& p) { describe(op, p); });
    describe_kept_additions(op, "release_5", s.release_5);
}

template <class Op>
void describe(Op& op, packet_paging_request& s) {
    describe_downlink_head(op, s);
    describe_persistence_level(op, s.persistence_level_present, s.persistence_level);
    op.optional("nln_ppch_present", s.nln_ppch_present, [&] { op.field("nln_ppch", s.nln_ppch, 2); });
    op.truncation(s.pages_present, [&] { op.structure("pages", s.pages); });
    op.padding();
}

// --- Packet Power Control/Timing Advance --------------------------------------------
template <class Op>
void describe(Op& op, power_control_and_timing_advance& s) {
    op.structure("global_packet_timing_advance", s.timing_advance);
    op.structure("power_control_parameters", s.power_control);
}

template <class Op>
void describe(Op& op, power_control_or_timing_advance& s) {
    op.choice("which", s.which, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("global_packet_timing_advance", s.u.timing_advance);
        else op.structure("power_control_parameters", s.u.power_control);
    });
}

template <class Op>
void describe(Op& op, packet_power_control_timing_advance& s) {
    describe_downlink_head(op, s);
    op.choice("addressing", s.addressing, power_control_address_codes, [&](uint32_t i) {
        if (i == 0) op.structure("global_tfi", s.address.tfi);
        else if (i == 1) op.field("tqi", s.address.tqi, 16);
        else op.structure("packet_request_reference", s.address.request_reference);
    });
    op.fixed(0, 1);  // a 1 is a message escape of a later release
    op.optional("global_power_control_present", s.global_power_control_present,
                [&] { op.structure("global_power_control_parameters", s.global_power_control); });
    op.choice("parameters", s.parameters, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("both", s.u.both);
        else op.structure("one", s.u.one);
    });
    describe_kept_additions(op, "release_99", s.release_99);
    op.padding();
}

// --- Packet Uplink Ack/Nack ---------------------------------------------------------
template <class Op>
void describe(Op& op, dtr_information& s) {
    op.field("ci_dtr", s.ci_dtr, 1);
    op.field("tn_pdch_pair_dtr", s.tn_pdch_pair_dtr, 3);
    op.field("dtr_blks", s.dtr_blks, 2);
}

template <class Op>
void describe(Op& op, dtr_blocks& s) {
    op.field("tn_pdch_pair_dtr", s.tn_pdch_pair_dtr, 3);
    op.field("dtr_blks", s.dtr_blks, 2);
}

template <class Op>
void describe(Op& op, uplink_ack_nack_rel_5& s) {
    op.optional("contention_resolution_identifier_extension_present",
                s.contention_resolution_identifier_extension_present, [&] {
                    op.field("contention_resolution_identifier_extension",
                             s.contention_resolution_identifier_extension, 4);
                });
    op.optional("rb_id_present", s.rb_id_present, [&] { op.field("rb_id", s.rb_id, 5); });
    op.additions("release_10", s.release_10, s.u.earlier_release.count, s.u.earlier_release.data, [&] {
        op.optional("dtr_present", s.u.additions.dtr_present, [&] { op.structure("dtr", s.u.additions.dtr); });
    });
    op.padding();
}

template <class Op>
void describe(Op& op, uplink_ack_nack_r99& s) {
    op.optional("packet_extended_timing_advance_present", s.packet_extended_timing_advance_present,
                [&] { op.field("packet_extended_timing_advance", s.packet_extended_timing_advance, 2); });
    op.field("tbf_est", s.tbf_est, 1);
    describe_release(op, "release_5", "release_5_additions", s.release_5, s.u);
}

template <class Op>
void describe(Op& op, uplink_ack_nack_gprs& s) {
    op.field("channel_coding_command", s.channel_coding_command, 2);
    op.structure("ack_nack_description", s.ack_nack);
    op.optional("contention_resolution_tlli_present", s.contention_resolution_tlli_present,
                [&] { op.field("contention_resolution_tlli", s.contention_resolution_tlli, 32); });
    op.optional("packet_timing_advance_present", s.timing_advance_present,
                [&] { op.structure("packet_timing_advance", s.timing_advance); });
    op.optional("power_control_parameters_present", s.power_control_present,
                [&] { op.structure("power_control_parameters", s.power_control); });
    op.optional("extension_bits_present", s.extension_bits_present,
                [&] { op.extension_skip("extension_length", s.extension_length, 6); });
    op.fixed(0, 1);  // '1' belonged to an earlier version of the protocol
    describe_release(op, "release_99", "release_99_additions", s.release_99, s.u);
}

template <class Op>
void describe(Op& op, egprs_uplink_ack_nack_rel_5& s) {
    op.optional("contention_resolution_identifier_extension_present",
                s.contention_resolution_identifier_extension_present, [&] {
                    op.field("contention_resolution_identifier_extension",
                             s.contention_resolution_identifier_extension, 4);
                });
    op.optional("rb_id_present", s.rb_id_present, [&] { op.field("rb_id", s.rb_id, 5); });
    op.additions("release_12", s.release_12, s.u.earlier_release.count, s.u.earlier_release.data, [&] {
        egprs_uplink_ack_nack_rel_12& a = s.u.additions;
        op.field("pdan_coding", a.pdan_coding, 1);
        op.optional("dtr_present", a.dtr_present, [&] { op.structure("dtr", a.dtr); });
    });
    op.padding();
}

template <class Op>
void describe(Op& op, egprs_uplink_ack_nack_rest& s) {
    op.fixed(0, 1);  // '1' belonged to an earlier version of the protocol
    describe_release(op, "release_5", "release_5_additions", s.release_5, s.u);
}

template <class Op>
void describe(Op& op, uplink_ack_nack_egprs& s) {
    op.fixed(0b00, 2);  // the other escapes belong to later releases
    op.field("egprs_channel_coding_command", s.egprs_channel_coding_command, 4);
    op.field("resegment", s.resegment, 1);
    op.field("pre_emptive_transmission", s.pre_emptive_transmission, 1);
    op.field("prr_retransmission_request", s.prr_retransmission_request, 1);
    op.field("arac_retransmission_request", s.arac_retransmission_request, 1);
    op.optional("contention_resolution_tlli_present", s.contention_resolution_tlli_present,
                [&] { op.field("contention_resolution_tlli", s.contention_resolution_tlli, 32); });
    op.field("tbf_est", s.tbf_est, 1);
    op.optional("packet_timing_advance_present", s.timing_advance_present,
                [&] { op.structure("packet_timing_advance", s.timing_advance); });
    op.optional("packet_extended_timing_advance_present", s.packet_extended_timing_advance_present,
                [&] { op.field("packet_extended_timing_advance", s.packet_extended_timing_advance, 2); });
    op.optional("power_control_parameters_present", s.power_control_present,
                [&] { op.structure("power_control_parameters", s.power_control); });
    op.optional("extension_bits_present", s.extension_bits_present,
                [&] { op.extension_skip("extension_length", s.extension_length, 6); });
    op.structure("egprs_ack_nack_description", s.ack_nack);
    // Without its length the description fills the message: what follows
    // is truncated then.
    op.truncation(s.rest_present, [&] { op.structure("rest", s.rest); });
}

template <class Op>
void describe(Op& op, packet_uplink_ack_nack& s) {
    describe_downlink_head(op, s);
    op.fixed(0b00, 2);
    op.field("uplink_tfi", s.uplink_tfi, 5);
    op.choice("escape", s.escape, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("gprs", s.u.gprs);
        else op.structure("egprs", s.u.egprs);
    });
    op.padding();
}

// --- Packet Uplink Assignment ---------------------------------------------------------
template <class Op>
void describe(Op& op, uplink_assignment_rel_6& s) {
    op.optional("pfi_present", s.pfi_present, [&] { op.field("pfi", s.pfi, 7); });
    op.optional("rlc_mode_present", s.rlc_mode_present, [&] { op.field("rlc_mode", s.rlc_mode, 1); });
    op.additions("release_12", s.release_12, s.u.earlier_release.count, s.u.earlier_release.data,
                 [&] { op.field("primary_tsc_set", s.u.primary_tsc_set, 1); });
    op.padding();
}

template <class Op>
void describe(Op& op, uplink_assignment_rel_5& s) {
    op.optional("g_rnti_extension_present", s.g_rnti_extension_present,
                [&] { op.field("g_rnti_extension", s.g_rnti_extension, 4); });
    op.optional("rb_id_present", s.rb_id_present, [&] { op.field("rb_id", s.rb_id, 5); });
    describe_release(op, "release_6", "release_6_additions", s.release_6, s.u);
}

template <class Op>
void describe(Op& op, uplink_assignment_r99& s) {
    op.optional("packet_extended_timing_advance_present", s.packet_extended_timing_advance_present,
                [&] { op.field("packet_extended_timing_advance", s.packet_extended_timing_advance, 2); });
    describe_release(op, "release_5", "release_5_additions", s.release_5, s.u);
}

template <class Op>
void describe(Op& op, uplink_assignment_gprs& s) {
    op.field("channel_coding_command", s.channel_coding_command, 2);
    op.field("tlli_block_channel_coding", s.tlli_block_channel_coding, 1);
    op.structure("packet_timing_advance", s.timing_advance);
    op.optional("frequency_parameters_present", s.frequency_parameters_present,
                [&] { op.structure("frequency_parameters", s.frequency); });
    op.choice("allocation", s.allocation, gprs_allocation_codes, [&](uint32_t i) {
        if (i == 0) op.structure("dynamic_allocation", s.a.dynamic);
        else if (i == 1) op.structure("single_block_allocation", s.a.single_block);
        // 2: the extension holds nothing yet
    });
    describe_release(op, "release_99", "release_99_additions", s.release_99, s.u);
}

template <class Op>
void describe(Op& op, access_technologies_request& s) {
    op.field("access_technology_type", s.access_technology_type, 4);
    op.chain("next_present", s.next_present, s.next, [&](access_technologies_request& n) { describe(op, n); });
}

template <class Op>
void describe(Op& op, uplink_assignment_egprs_rel_5& s) {
    op.optional("g_rnti_extension_present", s.g_rnti_extension_present,
                [&] { op.field("g_rnti_extension", s.g_rnti_extension, 4); });
    op.optional("rb_id_present", s.rb_id_present, [&] { op.field("rb_id", s.rb_id, 5); });
    describe_kept_additions(op, "release_6", s.release_6);
}

template <class Op>
void describe(Op& op, uplink_assignment_egprs& s) {
    op.optional("contention_resolution_tlli_present", s.contention_resolution_tlli_present,
                [&] { op.field("contention_resolution_tlli", s.contention_resolution_tlli, 32); });
    op.optional("compact_reduced_ma_present", s.compact_reduced_ma_present,
                [&] { op.structure("compact_reduced_ma", s.compact_ma); });
    op.field("egprs_channel_coding_command", s.egprs_channel_coding_command, 4);
    op.field("resegment", s.resegment, 1);
    op.field("egprs_window_size", s.egprs_window_size, 5);
    op.optional("access_technologies_request_present", s.access_technologies_request_present,
                [&] { op.structure("access_technologies_request", s.access_technologies); });
    op.field("arac_retransmission_request", s.arac_retransmission_request, 1);
    op.field("tlli_block_channel_coding", s.tlli_block_channel_coding, 1);
    op.optional("bep_period2_present", s.bep_period2_present, [&] { op.field("bep_period2", s.bep_period2, 4); });
    op.structure("packet_timing_advance", s.timing_advance);
    op.optional("packet_extended_timing_advance_present", s.packet_extended_timing_advance_present,
                [&] { op.field("packet_extended_timing_advance", s.packet_extended_timing_advance, 2); });
    op.optional("frequency_parameters_present", s.frequency_parameters_present,
                [&] { op.structure("frequency_parameters", s.frequency); });
    op.choice("allocation", s.allocation, gprs_allocation_codes, [&](uint32_t i) {
        if (i == 0) op.structure("dynamic_allocation", s.a.dynamic);
        else if (i == 1) op.structure("multi_block_allocation", s.a.multi_block);
    });
    describe_release(op, "release_5", "release_5_additions", s.release_5, s.u);
}

// The escape behind the EGPRS bit of Packet Uplink Assignment and Packet
// Timeslot Reconfigure: EGPRS contents, or the dual and multi carrier
// contents kept as bits.
template <class Op, class M>
void describe_egprs_escape(Op& op, M& s) {
    op.choice("egprs_escape", s.escape, egprs_escape_codes, [&](uint32_t i) {
        if (i == 0) op.structure("egprs", s.u.egprs);
        else if (i == 1) op.rest_bits("dual_carrier_bits", s.u.dual_carrier.count, s.u.dual_carrier.data);
        else op.rest_bits("multi_carrier_bits", s.u.multi_carrier.count, s.u.multi_carrier.data);
    });
}

template <class Op>
void describe(Op& op, uplink_assignment_escape& s) {
    describe_egprs_escape(op, s);
}

template <class Op>
void describe(Op& op, packet_uplink_assignment& s) {
    describe_downlink_head(op, s);
    describe_persistence_level(op, s.persistence_level_present, s.persistence_level);
    op.choice("addressing", s.addressing, uplink_assignment_address_codes, [&](uint32_t i) {
        if (i == 0) op.structure("global_tfi", s.address.tfi);
        else if (i == 1) op.field("tlli", s.address.tlli, 32);
        else if (i == 2) op.field("tqi", s.address.tqi, 16);
        else op.structure("packet_request_reference", s.address.request_reference);
    });
    op.choice("escape", s.escape, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("gprs", s.u.gprs);
        else op.structure("egprs", s.u.egprs);
    });
    op.padding();
}

// --- Packet Downlink Assignment -------------------------------------------------------
template <class Op>
void describe(Op& op, egprs_window_and_link_quality& s) {
    op.field("egprs_window_size", s.egprs_window_size, 5);
    op.field("link_quality_measurement_mode", s.link_quality_measurement_mode, 2);
    op.optional("bep_period2_present", s.bep_period2_present, [&] { op.field("bep_period2", s.bep_period2, 4); });
}

template <class Op>
void describe(Op& op, downlink_assignment_rel_7& s) {
    op.optional("npm_transfer_time_present", s.npm_transfer_time_present,
                [&] { op.field("npm_transfer_time", s.npm_transfer_time, 5); });
    describe_kept_additions(op, "release_9", s.release_9);
}

template <class Op>
void describe(Op& op, downlink_assignment_rel_6& s) {
    op.optional("pfi_present", s.pfi_present, [&] { op.field("pfi", s.pfi, 7); });
    describe_release(op, "release_7", "release_7_additions", s.release_7, s.u);
}

template <class Op>
void describe(Op& op, downlink_assignment_rb& s) {
    op.field("rb_id", s.rb_id, 5);
    op.optional("g_rnti_extension_present", s.g_rnti_extension_present,
                [&] { op.field("g_rnti_extension", s.g_rnti_extension, 4); });
    op.optional("uplink_control_timeslot_present", s.uplink_control_timeslot_present,
                [&] { op.field("uplink_control_timeslot", s.uplink_control_timeslot, 3); });
    op.optional("hfn_lsb_present", s.hfn_lsb_present, [&] { op.field("hfn_lsb", s.hfn_lsb, 1); });
}

template <class Op>
void describe(Op& op, downlink_assignment_rel_5& s) {
    op.optional("rb_id_present", s.rb_id_present, [&] { op.structure("rb", s.rb); });
    describe_release(op, "release_6", "release_6_additions", s.release_6, s.u);
}

template <class Op>
void describe(Op& op, downlink_assignment_r99& s) {
    op.optional("egprs_window_size_present", s.egprs_window_size_present,
                [&] { op.structure("egprs_window", s.egprs_window); });
    op.optional("packet_extended_timing_advance_present", s.packet_extended_timing_advance_present,
                [&] { op.field("packet_extended_timing_advance", s.packet_extended_timing_advance, 2); });
    op.optional("compact_reduced_ma_present", s.compact_reduced_ma_present,
                [&] { op.structure("compact_reduced_ma", s.compact_ma); });
    describe_release(op, "release_5", "release_5_additions", s.release_5, s.u);
}

template <class Op>
void describe(Op& op, downlink_assignment_rest& s) {
    op.optional("frequency_parameters_present", s.frequency_parameters_present,
                [&] { op.structure("frequency_parameters", s.frequency); });
    op.optional("downlink_tfi_assignment_present", s.downlink_tfi_assignment_present,
                [&] { op.field("downlink_tfi_assignment", s.downlink_tfi_assignment, 5); });
    op.optional("power_control_parameters_present", s.power_control_present,
                [&] { op.structure("power_control_parameters", s.power_control); });
    op.optional("tbf_starting_time_present", s.tbf_starting_time_present,
                [&] { op.structure("tbf_starting_time", s.tbf_starting_time); });
    op.fixed(0, 1);  // '1' belonged to an earlier version of the protocol
    describe_release(op, "release_99", "release_99_additions", s.release_99, s.u);
}

template <class Op>
void describe(Op& op, downlink_assignment_gprs& s) {
    op.field("mac_mode", s.mac_mode, 2);
    op.field("rlc_mode", s.rlc_mode, 1);
    op.field("control_ack", s.control_ack, 1);
    op.field("timeslot_allocation", s.timeslot_allocation, 8);
    op.structure("packet_timing_advance", s.timing_advance);
    describe_p0_fixed_pr_mode(op, s.p0_present, s.p0);
    op.truncation(s.rest_present, [&] { op.structure("rest", s.rest); });
}

template <class Op>
void describe(Op& op, downlink_assignment_escape& s) {
    op.choice("multi_carrier_escape", s.escape, multi_carrier_escape_codes, [&](uint32_t i) {
        if (i == 0) op.rest_bits("dual_carrier_bits", s.u.dual_carrier.count, s.u.dual_carrier.data);
        else op.rest_bits("multi_carrier_bits", s.u.multi_carrier.count, s.u.multi_carrier.data);
    });
}

template <class Op>
void describe(Op& op, packet_downlink_assignment& s) {
    describe_downlink_head(op, s);
    describe_persistence_level(op, s.persistence_level_present, s.persistence_level);
    op.choice("addressing", s.addressing, downlink_assignment_address_codes, [&](uint32_t i) {
        if (i == 0) op.structure("global_tfi", s.address.tfi);
        else op.field("tlli", s.address.tlli, 32);
    });
    op.choice("escape", s.escape, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("gprs", s.u.gprs);
        else op.structure("multi_carrier", s.u.multi_carrier);
    });
    op.padding();
}

// --- Packet Timeslot Reconfigure ------------------------------------------------------
template <class Op>
void describe(Op& op, rb_ids& s) {
    op.field("rb_id_of_downlink_tbf", s.rb_id_of_downlink_tbf, 5);
    op.field("rb_id_of_uplink_tbf", s.rb_id_of_uplink_tbf, 5);
}

template <class Op>
void describe(Op& op, timeslot_reconfigure_rel_5& s) {
    op.optional("rb_ids_present", s.rb_ids_present, [&] { op.structure("rb_ids", s.rb); });
    op.optional("uplink_control_timeslot_present", s.uplink_control_timeslot_present,
                [&] { op.field("uplink_control_timeslot", s.uplink_control_timeslot, 3); });
    describe_kept_additions(op, "release_6", s.release_6);
}

template <class Op>
void describe(Op& op, timeslot_reconfigure_r99& s) {
    op.optional("packet_extended_timing_advance_present", s.packet_extended_timing_advance_present,
                [&] { op.field("packet_extended_timing_advance", s.packet_extended_timing_advance, 2); });
    describe_release(op, "release_5", "release_5_additions", s.release_5, s.u);
}

// The TFI assignments, the timeslots, frequency parameters and the dynamic
// allocation, alike in both contents.
template <class Op, class M>
void describe_reconfigure_assignment(Op& op, M& s) {
    op.optional("downlink_tfi_assignment_present", s.downlink_tfi_assignment_present,
                [&] { op.field("downlink_tfi_assignment", s.downlink_tfi_assignment, 5); });
    op.optional("uplink_tfi_assignment_present", s.uplink_tfi_assignment_present,
                [&] { op.field("uplink_tfi_assignment", s.uplink_tfi_assignment, 5); });
    op.field("downlink_timeslot_allocation", s.downlink_timeslot_allocation, 8);
    op.optional("frequency_parameters_present", s.frequency_parameters_present,
                [&] { op.structure("frequency_parameters", s.frequency); });
    op.fixed(0, 1);  // '1' belonged to an earlier version of the protocol
    op.structure("dynamic_allocation", s.dynamic);
}

template <class Op>
void describe(Op& op, timeslot_reconfigure_gprs& s) {
    op.field("channel_coding_command", s.channel_coding_command, 2);
    op.structure("global_packet_timing_advance", s.timing_advance);
    op.field("downlink_rlc_mode", s.downlink_rlc_mode, 1);
    op.field("control_ack", s.control_ack, 1);
    describe_reconfigure_assignment(op, s);
    describe_release(op, "release_99", "release_99_additions", s.release_99, s.u);
}

template <class Op>
void describe(Op& op, timeslot_reconfigure_egprs& s) {
    op.optional("compact_reduced_ma_present", s.compact_reduced_ma_present,
                [&] { op.structure("compact_reduced_ma", s.compact_ma); });
    op.field("egprs_channel_coding_command", s.egprs_channel_coding_command, 4);
    op.field("resegment", s.resegment, 1);
    op.optional("downlink_egprs_window_size_present", s.downlink_egprs_window_size_present,
                [&] { op.field("downlink_egprs_window_size", s.downlink_egprs_window_size, 5); });
    op.optional("uplink_egprs_window_size_present", s.uplink_egprs_window_size_present,
                [&] { op.field("uplink_egprs_window_size", s.uplink_egprs_window_size, 5); });
    op.field("link_quality_measurement_mode", s.link_quality_measurement_mode, 2);
    op.structure("global_packet_timing_advance", s.timing_advance);
    op.optional("packet_extended_timing_advance_present", s.packet_extended_timing_advance_present,
                [&] { op.field("packet_extended_timing_advance", s.packet_extended_timing_advance, 2); });
    op.field("downlink_rlc_mode", s.downlink_rlc_mode, 1);
    op.field("control_ack", s.control_ack, 1);
    describe_reconfigure_assignment(op, s);
    describe_release(op, "release_5", "release_5_additions", s.release_5, s.u);
}

template <class Op>
void describe(Op& op, timeslot_reconfigure_escape& s) {
    describe_egprs_escape(op, s);
}

template <class Op>
void describe(Op& op, packet_timeslot_reconfigure& s) {
    describe_downlink_head(op, s);
    op.fixed(0, 1);
    op.structure("global_tfi", s.tfi);
    op.choice("escape", s.escape, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("gprs", s.u.gprs);
        else op.structure("egprs", s.u.egprs);
    });
    op.padding();
}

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
const csn_codec_group downlink_assignment_group = {
    downlink_assignment_codecs, sizeof(downlink_assignment_codecs) / sizeof(downlink_assignment_codecs[0])};

}  // namespace ksv::csn
