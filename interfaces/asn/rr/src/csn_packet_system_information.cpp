// The wire syntax of the packet system information messages, one
// description each, and their codec records.
#include "interfaces/asn/rr/src/csn_packet_system_information.h"

#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

namespace {
constexpr csn_code bit_codes[] = {{0, 1}, {1, 1}};
constexpr csn_code pbcch_carrier_codes[] = {{0b0, 1}, {0b10, 2}, {0b11, 2}};
// NR_OF_REMAINING_CELLS of the NCP2 Repeat struct: 1 to 15 cells follow,
// 0000 ends the recursion.
constexpr csn_value_range ncp2_remaining_cells[] = {{1, 15}, {0, 0}};
}  // namespace

// { null | 0 bit ** = < no string > | 1 < additions > } of a member whose
// union holds the earlier-release bits and the additions.
template <class Op, class A, class F>
void describe_additions(Op& op, const char* name, uint32_t& word, A& additions, F&& body) {
    op.additions(name, word, additions.earlier_release.count, additions.earlier_release.data, body);
}

// --- PSI 1 ------------------------------------------------------------------
template <class Op>
void describe(Op& op, psi1_release_6& s) {
    op.optional("lb_ms_txpwr_max_cch_present", s.lb_ms_txpwr_max_cch_present,
                [&] { op.field("lb_ms_txpwr_max_cch", s.lb_ms_txpwr_max_cch, 5); });
    op.padding();
}

template <class Op>
void describe(Op& op, psi1_release_99& s) {
    op.field("mscr", s.mscr, 1);
    op.field("sgsnr", s.sgsnr, 1);
    op.field("band_indicator", s.band_indicator, 1);
    describe_additions(op, "release_6", s.release_6, s.additions,
                       [&] { op.structure("release_6_additions", s.additions.release_6); });
}

// { null | 0 | 1 < additions > }: what follows the 0 is the padding of the
// block, kept as the earlier-release bits so that it encodes back as it was.
template <class Op>
void describe(Op& op, packet_system_information_1& s) {
    describe_downlink_head(op, s);
    op.field("pbcch_change_mark", s.pbcch_change_mark, 3);
    op.field("psi_change_field", s.psi_change_field, 4);
    op.field("psi1_repeat_period", s.psi1_repeat_period, 4);
    op.field("psi_count_lr", s.psi_count_lr, 6);
    op.optional("psi_count_hr_present", s.psi_count_hr_present, [&] { op.field("psi_count_hr", s.psi_count_hr, 4); });
    op.field("measurement_order", s.measurement_order, 1);
    op.structure("gprs_cell_options", s.cell_options);
    op.structure("prach_control_parameters", s.prach_control);
    op.structure("pccch_organization_parameters", s.pccch_organization);
    op.structure("global_power_control_parameters", s.global_power_control);
    op.field("psi_status_ind", s.psi_status_ind, 1);
    describe_additions(op, "release_99", s.release_99, s.additions,
                       [&] { op.structure("release_99_additions", s.additions.release_99); });
    op.padding();
}

// --- PSI 2 ------------------------------------------------------------------
template <class Op>
void describe(Op& op, reference_frequency& s) {
    op.field("rfl_number", s.rfl_number, 4);
    op.named_field("length_of_rfl_contents", "length_of_rfl_contents", s.length_of_rfl_contents, 4);
    op.octets("rfl_contents", s.rfl_contents_count, s.rfl_contents,
              [&] { return op.named("length_of_rfl_contents") + 3; });
}

template <class Op>
void describe(Op& op, numbered_mobile_allocation& s) {
    op.field("ma_number", s.ma_number, 4);
    op.structure("gprs_mobile_allocation", s.mobile_allocation);
}

template <class Op>
void describe(Op& op, non_hopping_pccch_carrier& s) {
    op.field("arfcn", s.arfcn, 10);
    op.field("timeslot_allocation", s.timeslot_allocation, 8);
}

template <class Op>
void describe(Op& op, hopping_pccch_carrier& s) {
    op.field("maio", s.maio, 6);
    op.field("timeslot_allocation", s.timeslot_allocation, 8);
}

template <class Op>
void describe(Op& op, hopping_pccch_carriers& s) {
    op.field("ma_number", s.ma_number, 4);
    op.list("hopping_pccch_carriers", s.carrier_count, s.carriers,
            [&](hopping_pccch_carrier& c) { op.structure("hopping_pccch_carrier", c); });
}

template <class Op>
void describe(Op& op, pccch_description& s) {
    op.field("tsc", s.tsc, 3);
    op.choice("hopping", s.hopping, bit_codes, [&](uint32_t i) {
        if (i == 0) {
            auto& l = s.carriers.non_hopping;
            op.list("non_hopping_pccch_carriers", l.count, l.items,
                    [&](non_hopping_pccch_carrier& c) { op.structure("non_hopping_pccch_carrier", c); });
        } else {
            op.structure("hopping_pccch_carriers", s.carriers.hopping);
        }
    });
}

template <class Op>
void describe(Op& op, idle_blocks_on_ccch& s) {
    op.optional("nib_ccch_0_present", s.nib_ccch_0_present, [&] { op.field("nib_ccch_0", s.nib_ccch_0, 4); });
    op.optional("nib_ccch_1_present", s.nib_ccch_1_present, [&] { op.field("nib_ccch_1", s.nib_ccch_1, 4); });
    op.optional("nib_ccch_2_present", s.nib_ccch_2_present, [&] { op.field("nib_ccch_2", s.nib_ccch_2, 4); });
    op.optional("nib_ccch_3_present", s.nib_ccch_3_present, [&] { op.field("nib_ccch_3", s.nib_ccch_3, 4); });
}

template <class Op>
void describe(Op& op, compact_control_information& s) {
    op.field("large_cell_operation", s.large_cell_operation, 1);
    op.optional("number_of_idle_blocks_present", s.number_of_idle_blocks_present,
                [&] { op.structure("number_of_idle_blocks", s.number_of_idle_blocks); });
    op.optional("n_ccch_nh_present", s.n_ccch_nh_present, [&] { op.field("n_ccch_nh", s.n_ccch_nh, 4); });
}

template <class Op>
void describe(Op& op, additional_psi_messages& s) {
    op.field("non_gsm_information", s.non_gsm_information, 2);
    op.field("psi8_broadcast", s.psi8_broadcast, 1);
    op.field("psi3ter_broadcast", s.psi3ter_broadcast, 1);
    op.field("psi3quater_broadcast", s.psi3quater_broadcast, 1);
}

template <class Op>
void describe(Op& op, psi2_release_99& s) {
    op.optional("compact_control_information_present", s.compact_control_information_present,
                [&] { op.structure("compact_control_information", s.compact_control); });
    op.optional("additional_psi_messages_present", s.additional_psi_messages_present,
                [&] { op.structure("additional_psi_messages", s.additional_psi); });
    op.padding();
}

template <class Op>
void describe(Op& op, psi2_content& s) {
    op.optional("cell_identification_present", s.cell_identification_present,
                [&] { op.structure("cell_identification", s.identification); });
    op.optional("non_gprs_cell_options_present", s.non_gprs_cell_options_present,
                [&] { op.structure("non_gprs_cell_options", s.non_gprs_options); });
    op.list("reference_frequencies", s.reference_frequency_count, s.reference_frequencies,
            [&](reference_frequency& r) { op.structure("reference_frequency", r); });
    op.list("cell_allocation", s.cell_allocation_count, s.cell_allocation,
            [&](uint8_t& rfl) { op.field("rfl_number", rfl, 4); });
    op.list("gprs_mobile_allocations", s.mobile_allocation_count, s.mobile_allocations,
            [&](numbered_mobile_allocation& m) { op.structure("gprs_mobile_allocations", m); });
    op.list("pccch_descriptions", s.pccch_description_count, s.pccch_descriptions,
            [&](pccch_description& p) { op.structure("pccch_description", p); });
    describe_additions(op, "release_99", s.release_99, s.additions,
                       [&] { op.structure("release_99_additions", s.additions.release_99); });
}

template <class Op>
void describe(Op& op, packet_system_information_2& s) {
    describe_downlink_head(op, s);
    op.field("psi2_change_mark", s.psi2_change_mark, 2);
    op.field("psi2_index", s.psi2_index, 3);
    op.field("psi2_count", s.psi2_count, 3);
    op.truncation(s.content_present, [&] { op.structure("content", s.content); });
    op.padding();
}

// --- Neighbour cells of PSI 3 and PSI 3 bis ---------------------------------
template <class Op>
void describe(Op& op, neighbour_cell_selection& s) {
    op.field("bsic", s.bsic, 6);
    op.structure("cell_selection", s.selection);
}

template <class Op>
void describe(Op& op, compact_cell_selection& s) {
    op.field("bsic", s.bsic, 6);
    op.field("cell_bar_access_2", s.cell_bar_access_2, 1);
    op.field("exc_acc", s.exc_acc, 1);
    op.field("same_ra_as_serving_cell", s.same_ra_as_serving_cell, 1);
    op.optional("rxlev_access_present", s.rxlev_access_present, [&] { op.structure("rxlev_access", s.rxlev_access); });
    op.optional("temporary_offset_present", s.temporary_offset_present,
                [&] { op.structure("temporary_offset", s.temporary_offset); });
    op.optional("reselect_offset_present", s.reselect_offset_present,
                [&] { op.field("gprs_reselect_offset", s.gprs_reselect_offset, 5); });
    op.optional("hcs_present", s.hcs_present, [&] { op.structure("hcs", s.hcs); });
    op.optional("time_group_present", s.time_group_present, [&] { op.field("time_group", s.time_group, 2); });
    op.optional("guar_constant_pwr_blks_present", s.guar_constant_pwr_blks_present,
                [&] { op.field("guar_constant_pwr_blks", s.guar_constant_pwr_blks, 2); });
}

template <class Op>
void describe(Op& op, iu_mode_only_cell_selection& s) {
    op.field("bsic", s.bsic, 6);
    op.field("cell_bar_qualify_3", s.cell_bar_qualify_3, 2);
    op.field("same_ra_as_serving_cell", s.same_ra_as_serving_cell, 1);
    op.optional("rxlev_access_present", s.rxlev_access_present, [&] { op.structure("rxlev_access", s.rxlev_access); });
    op.optional("temporary_offset_present", s.temporary_offset_present,
                [&] { op.structure("temporary_offset", s.temporary_offset); });
    op.optional("reselect_offset_present", s.reselect_offset_present,
                [&] { op.field("gprs_reselect_offset", s.gprs_reselect_offset, 5); });
    op.optional("hcs_present", s.hcs_present, [&] { op.structure("hcs", s.hcs); });
    op.optional("si13alt_pbcch_location_present", s.si13alt_pbcch_location_present,
                [&] { op.structure("si13alt_pbcch_location", s.si13alt_pbcch_location); });
}

template <class Op>
void describe(Op& op, iu_mode_neighbour_cells& s) {
    op.named_field("nr_of_remaining_cells", "nr_of_remaining_cells", s.nr_of_remaining_cells, 4);
    op.counted_list(
        "iu_mode_cells", s.cell_count, s.cells, [&] { return op.named("nr_of_remaining_cells"); },
        [&](iu_mode_cell& c) {
            op.optional("present", c.present, [&] { op.structure("iu_mode_cell_selection", c.selection); });
        });
}

template <class Op, class Cell>
void describe(Op& op, neighbour_frequency_cells<Cell>& s) {
    op.field("start_frequency", s.start_frequency, 10);
    op.structure("first_cell", s.first_cell);
    op.named_field("nr_of_remaining_cells", "nr_of_remaining_cells", s.nr_of_remaining_cells, 4);
    op.named_field("freq_diff_length", "freq_diff_length", s.freq_diff_length, 3);
    op.counted_list(
        "remaining_cells", s.remaining_cell_count, s.remaining_cells,
        [&] { return op.named("nr_of_remaining_cells"); },
        [&](frequency_difference_cell<Cell>& c) {
            op.bits("frequency_diff", c.frequency_diff_bits, c.frequency_diff,
                    [&] { return op.named("freq_diff_length") + 1; });
            op.structure("cell", c.cell);
        });
}

// --- PSI 3 ------------------------------------------------------------------
template <class Op>
void describe(Op& op, serving_cell_params& s) {
    op.field("cell_bar_access_2", s.cell_bar_access_2, 1);
    op.field("exc_acc", s.exc_acc, 1);
    op.field("gprs_rxlev_access_min", s.gprs_rxlev_access_min, 6);
    op.field("gprs_ms_txpwr_max_cch", s.gprs_ms_txpwr_max_cch, 5);
    op.optional("hcs_present", s.hcs_present, [&] { op.structure("hcs", s.hcs); });
    op.field("multiband_reporting", s.multiband_reporting, 2);
}

template <class Op>
void describe(Op& op, general_cell_selection& s) {
    op.field("gprs_cell_reselect_hysteresis", s.gprs_cell_reselect_hysteresis, 3);
    op.field("c31_hyst", s.c31_hyst, 1);
    op.field("c32_qual", s.c32_qual, 1);
    op.fixed(1, 1);  // 0 was used by an earlier release
    op.optional("t_resel_present", s.t_resel_present, [&] { op.field("t_resel", s.t_resel, 3); });
    op.optional("ra_reselect_hysteresis_present", s.ra_reselect_hysteresis_present,
                [&] { op.field("ra_reselect_hysteresis", s.ra_reselect_hysteresis, 3); });
}

template <class Op>
void describe(Op& op, compact_information& s) {
    op.structure("cell_identification", s.identification);
    op.list("compact_neighbour_cells", s.neighbour_cell_count, s.neighbour_cells,
            [&](compact_neighbour_cell_params& n) { op.structure("compact_neighbour_cell_params", n); });
}

template <class Op, class S>
void describe_iu_mode_lists(Op& op, S& s) {
    op.list("iu_mode_neighbour_cells", s.iu_mode_neighbour_cell_count, s.iu_mode_neighbours,
            [&](iu_mode_neighbour_cells& n) { op.structure("iu_mode_neighbour_cell_params", n); });
    op.list("iu_mode_only_neighbour_cells", s.iu_mode_only_neighbour_cell_count, s.iu_mode_only_neighbour_cells,
            [&](iu_mode_only_neighbour_cell_params& n) { op.structure("iu_mode_only_neighbour_cell_params", n); });
}

template <class Op>
void describe(Op& op, psi3_release_5& s) {
    op.field("cell_bar_qualify_3", s.cell_bar_qualify_3, 2);
    describe_iu_mode_lists(op, s);
    op.padding();
}

template <class Op>
void describe(Op& op, psi3_release_4& s) {
    op.optional("ccn_support_description_present", s.ccn_support_description_present,
                [&] { op.structure("ccn_support_description", s.ccn_support); });
    describe_additions(op, "release_5", s.release_5, s.additions,
                       [&] { op.structure("release_5_additions", s.additions.release_5); });
}

template <class Op>
void describe(Op& op, psi3_release_99& s) {
    op.fixed(0b00, 2);  // 01, 10 and 11 were used by an earlier release
    op.optional("compact_information_present", s.compact_information_present,
                [&] { op.structure("compact_information", s.compact); });
    op.fixed(0, 1);  // 1 was used by an earlier release
    describe_additions(op, "release_4", s.release_4, s.additions,
                       [&] { op.structure("release_4_additions", s.additions.release_4); });
}

template <class Op>
void describe(Op& op, psi3_release_98& s) {
    describe_lsa_id_information(op, "serving_cell_lsa_id_information", s.serving_cell_lsa_id_information);
    op.optional("lsa_parameters_present", s.lsa_parameters_present,
                [&] { op.structure("lsa_parameters", s.lsa); });
    describe_additions(op, "release_99", s.release_99, s.additions,
                       [&] { op.structure("release_99_additions", s.additions.release_99); });
}

template <class Op>
void describe(Op& op, packet_system_information_3& s) {
    describe_downlink_head(op, s);
    op.field("psi3_change_mark", s.psi3_change_mark, 2);
    op.field("psi3_bis_count", s.psi3_bis_count, 4);
    op.structure("serving_cell_params", s.serving_cell);
    op.structure("general_cell_selection", s.general_selection);
    op.list("neighbour_cells", s.neighbour_cell_count, s.neighbour_cells,
            [&](neighbour_cell_params& n) { op.structure("neighbour_cell_params", n); });
    describe_additions(op, "release_98", s.release_98, s.additions,
                       [&] { op.structure("release_98_additions", s.additions.release_98); });
    op.padding();
}

// --- PSI 3 bis ----------------------------------------------------------------
template <class Op>
void describe(Op& op, ncp2_property& s) {
    op.field("same_ra_as_serving_cell", s.same_ra_as_serving_cell, 1);
    op.field("cell_bar_access_2", s.cell_bar_access_2, 1);
    op.field("bcc", s.bcc, 3);
}

template <class Op>
void describe(Op& op, compact_ncp2_property& s) {
    op.field("same_ra_as_serving_cell", s.same_ra_as_serving_cell, 1);
    op.field("cell_bar_access_2", s.cell_bar_access_2, 1);
    op.field("bcc", s.bcc, 3);
    op.optional("time_group_present", s.time_group_present, [&] { op.field("time_group", s.time_group, 2); });
}

template <class Op, class Property>
void describe(Op& op, ncp2_frequency_set<Property>& s) {
    op.field("start_frequency", s.start_frequency, 10);
    op.structure("property", s.property);
    op.named_value_choice("nr_of_remaining_cells", "nr_of_remaining_cells", s.cells, ncp2_remaining_cells,
                          s.nr_of_remaining_cells, 4, [&](uint32_t i) {
                              if (i != 0) return;
                              op.named_field("freq_diff_length", "freq_diff_length", s.freq_diff_length, 3);
                              op.counted_list(
                                  "remaining_cells", s.cell_count, s.remaining_cells,
                                  [&] { return op.named("nr_of_remaining_cells"); },
                                  [&](ncp2_cell<Property>& c) {
                                      op.bits("frequency_diff", c.frequency_diff_bits, c.frequency_diff,
                                              [&] { return op.named("freq_diff_length") + 1; });
                                      op.structure("property", c.property);
                                  });
                              op.chain("next_present", s.next_present, s.next,
                                       [&](ncp2_frequency_set<Property>& n) { describe(op, n); });
                          });
}

template <class Op>
void describe(Op& op, neighbour_parameter_set& s) {
    op.optional("ncc_present", s.ncc_present, [&] { op.field("ncc", s.ncc, 3); });
    op.field("exc_acc", s.exc_acc, 1);
    op.optional("gprs_rxlev_access_min_present", s.gprs_rxlev_access_min_present,
                [&] { op.field("gprs_rxlev_access_min", s.gprs_rxlev_access_min, 6); });
    op.optional("gprs_ms_txpwr_max_cch_present", s.gprs_ms_txpwr_max_cch_present,
                [&] { op.field("gprs_ms_txpwr_max_cch", s.gprs_ms_txpwr_max_cch, 5); });
    op.optional("priority_class_present", s.priority_class_present,
                [&] { op.field("priority_class", s.priority_class, 3); });
    op.optional("hcs_thr_present", s.hcs_thr_present, [&] { op.field("hcs_thr", s.hcs_thr, 5); });
    op.optional("si13_pbcch_location_present", s.si13_pbcch_location_present,
                [&] { op.structure("si13_pbcch_location", s.si13_pbcch); });
    op.field("gprs_temporary_offset", s.gprs_temporary_offset, 3);
    op.field("gprs_penalty_time", s.gprs_penalty_time, 5);
    op.field("gprs_reselect_offset", s.gprs_reselect_offset, 5);
}

template <class Op>
void describe(Op& op, compact_neighbour_parameter_set& s) {
    op.optional("ncc_present", s.ncc_present, [&] { op.field("ncc", s.ncc, 3); });
    op.field("exc_acc", s.exc_acc, 1);
    op.optional("gprs_rxlev_access_min_present", s.gprs_rxlev_access_min_present,
                [&] { op.field("gprs_rxlev_access_min", s.gprs_rxlev_access_min, 6); });
    op.optional("gprs_ms_txpwr_max_cch_present", s.gprs_ms_txpwr_max_cch_present,
                [&] { op.field("gprs_ms_txpwr_max_cch", s.gprs_ms_txpwr_max_cch, 5); });
    op.optional("gprs_priority_class_present", s.gprs_priority_class_present,
                [&] { op.field("gprs_priority_class", s.gprs_priority_class, 3); });
    op.optional("gprs_hcs_thr_present", s.gprs_hcs_thr_present, [&] { op.field("gprs_hcs_thr", s.gprs_hcs_thr, 5); });
    op.field("gprs_temporary_offset", s.gprs_temporary_offset, 3);
    op.field("gprs_penalty_time", s.gprs_penalty_time, 5);
    op.field("gprs_reselect_offset", s.gprs_reselect_offset, 5);
    op.optional("guar_constant_pwr_blks_present", s.guar_constant_pwr_blks_present,
                [&] { op.field("guar_constant_pwr_blks", s.guar_constant_pwr_blks, 2); });
}

// The parameter sets are exactly those the entries' pointers reach, counted
// from this struct's own entries: the named "cell_params_pointer" of a run
// keeps its largest value over every struct decoded so far, which would make
// a later struct read the sets of an earlier one.
template <class Op, class Property, class ParameterSet>
void describe(Op& op, neighbour_cell_params_2<Property, ParameterSet>& s) {
    op.fixed(0b00, 2);  // 01, 10 and 11 are the message escape
    op.list("cells", s.cell_count, s.cells, [&](ncp2_cells<Property>& c) {
        op.chain("frequency_sets_present", c.frequency_sets_present, c.frequency_sets,
                 [&](ncp2_frequency_set<Property>& f) { op.structure("frequency_set", f); });
        op.named_field("cell_params_pointer", "cell_params_pointer", c.cell_params_pointer, 2);
    });
    op.referenced_list(
        "parameter_sets", s.parameter_set_count, s.parameter_sets,
        [&] {
            uint32_t needed = 0;
            for (uint32_t i = 0; i < s.cell_count; ++i)
                if (s.cells[i].cell_params_pointer + 1u > needed) needed = s.cells[i].cell_params_pointer + 1u;
            return needed;
        },
        [&](ParameterSet& p) { op.structure("parameter_set", p); });
}

template <class Op>
void describe(Op& op, psi3_bis_release_5& s) {
    describe_iu_mode_lists(op, s);
    op.padding();
}

template <class Op>
void describe(Op& op, psi3_bis_release_4& s) {
    op.optional("ccn_support_description_present", s.ccn_support_description_present,
                [&] { op.structure("ccn_support_description", s.ccn_support); });
    describe_additions(op, "release_5", s.release_5, s.additions,
                       [&] { op.structure("release_5_additions", s.additions.release_5); });
}

template <class Op>
void describe(Op& op, psi3_bis_release_99& s) {
    op.list("compact_neighbour_cells", s.compact_neighbour_cell_count, s.compact_neighbour_cells,
            [&](compact_ncp2_params& n) { op.structure("compact_neighbour_cell_params_2", n); });
    op.fixed(0, 1);  // 1 was used by an earlier release
    describe_additions(op, "release_4", s.release_4, s.additions,
                       [&] { op.structure("release_4_additions", s.additions.release_4); });
}

template <class Op>
void describe(Op& op, psi3_bis_release_98& s) {
    op.optional("lsa_parameters_present", s.lsa_parameters_present,
                [&] { op.structure("lsa_parameters", s.lsa); });
    describe_additions(op, "release_99", s.release_99, s.additions,
                       [&] { op.structure("release_99_additions", s.additions.release_99); });
}

template <class Op>
void describe(Op& op, psi3_bis_content& s) {
    op.list("neighbour_cells", s.neighbour_cell_count, s.neighbour_cells,
            [&](neighbour_cell_params& n) { op.structure("neighbour_cell_params", n); });
    op.list("neighbour_cells_2", s.neighbour_cell_2_count, s.neighbour_cells_2,
            [&](ncp2_params& n) { op.structure("neighbour_cell_params_2", n); });
    describe_additions(op, "release_98", s.release_98, s.additions,
                       [&] { op.structure("release_98_additions", s.additions.release_98); });
}

template <class Op>
void describe(Op& op, packet_system_information_3_bis& s) {
    describe_downlink_head(op, s);
    op.field("psi3_change_mark", s.psi3_change_mark, 2);
    op.field("psi3_bis_index", s.psi3_bis_index, 4);
    op.field("psi3_bis_count", s.psi3_bis_count, 4);
    op.truncation(s.content_present, [&] { op.structure("content", s.content); });
    op.padding();
}

// --- PSI 4 ------------------------------------------------------------------
template <class Op>
void describe(Op& op, interference_channel_hopping& s) {
    op.field("ma_number", s.ma_number, 4);
    op.field("maio", s.maio, 6);
}

template <class Op>
void describe(Op& op, interference_channel_group& s) {
    op.choice("kind", s.kind, bit_codes, [&](uint32_t i) {
        if (i == 0) op.field("arfcn", s.channel.arfcn, 10);
        else op.structure("hopping", s.channel.hopping);
    });
    op.field("timeslot_allocation", s.timeslot_allocation, 8);
}

template <class Op>
void describe(Op& op, packet_system_information_4& s) {
    describe_downlink_head(op, s);
    op.field("psi4_change_mark", s.psi4_change_mark, 2);
    op.field("psi4_index", s.psi4_index, 3);
    op.field("psi4_count", s.psi4_count, 3);
    op.structure("first_channel_group", s.first_channel_group);
    op.list("channel_groups", s.channel_group_count, s.channel_groups,
            [&](interference_channel_group& g) { op.structure("channel_group", g); });
    op.padding();
}

// --- PSI 6 and PSI 7 --------------------------------------------------------
// The records end where the window does or at a record whose length is
// 00000: TS 44.060 excludes that length from NR_OF_CONTAINER_OCTETS and ends
// the repetition there ("repeated until val(NR_OF_CONTAINER_OCTETS) = 0, or
// the PSI message is fully used"), so such a record is the terminator, never
// a record; the bits after the terminator are padding and are not inspected.
template <class Op>
void describe(Op& op, packet_system_information_6& s) {
    describe_downlink_head(op, s);
    op.field("psi6_change_mark", s.psi6_change_mark, 2);
    op.field("psi6_index", s.psi6_index, 3);
    op.field("psi6_count", s.psi6_count, 3);
    op.truncation(s.content_present, [&] {
        op.repeat_to_end(
            "non_gsm_messages", s.non_gsm_messages_present, s.non_gsm_messages.count, s.non_gsm_messages.items,
            [&](non_gsm_message& m) { op.structure("non_gsm_message", m); },
            [&] { return (op.look(8) & 0x1F) == 0; });
        // The terminator the encoder writes while room is left.
        op.if_room([&] {
            op.spare(3);
            op.fixed(0, 5);
        });
    });
    op.padding();
}

// --- PSI 8 ------------------------------------------------------------------
template <class Op>
void describe(Op& op, cbch_channel_description& s) {
    op.field("channel_type_and_tdma_offset", s.channel_type_and_tdma_offset, 5);
    op.field("tn", s.tn, 3);
    op.structure("frequency_parameters", s.frequency);
}

template <class Op>
void describe(Op& op, dynamic_arfcn_mapping& s) {
    op.field("gsm_band", s.gsm_band, 4);
    op.field("arfcn_first", s.arfcn_first, 10);
    op.field("band_offset", s.band_offset, 10);
    op.field("arfcn_range", s.arfcn_range, 7);
}

template <class Op>
void describe(Op& op, dynamic_arfcn_mapping_description& s) {
    op.optional("dm_change_mark_present", s.dm_change_mark_present,
                [&] { op.field("dm_change_mark", s.dm_change_mark, 4); });
    op.list("dynamic_arfcn_mappings", s.mapping_count, s.mappings,
            [&](dynamic_arfcn_mapping& m) { op.structure("dynamic_arfcn_mapping", m); });
}

template <class Op>
void describe(Op& op, psi8_release_4& s) {
    op.optional("dynamic_arfcn_mapping_present", s.dynamic_arfcn_mapping_present,
                [&] { op.structure("dynamic_arfcn_mapping_description", s.dynamic_arfcn_mapping); });
    op.padding();
}

template <class Op>
void describe(Op& op, packet_system_information_8& s) {
    describe_downlink_head(op, s);
    op.field("psi8_change_mark", s.psi8_change_mark, 2);
    op.field("psi8_index", s.psi8_index, 3);
    op.field("psi8_count", s.psi8_count, 3);
    op.optional("cbch_channel_description_present", s.cbch_channel_description_present,
                [&] { op.structure("cbch_channel_description", s.cbch); });
    describe_additions(op, "release_4", s.release_4, s.additions,
                       [&] { op.structure("release_4_additions", s.additions.release_4); });
    op.padding();
}

// --- PSI 13 and PSI 14 --------------------------------------------------------
template <class Op>
void describe(Op& op, si13_mobile_allocation& s) {
    op.field("si13_change_mark", s.si13_change_mark, 2);
    op.structure("gprs_mobile_allocation", s.mobile_allocation);
}

template <class Op>
void describe(Op& op, pbcch_description& s) {
    op.field("pb", s.pb, 4);
    op.field("tsc", s.tsc, 3);
    op.field("tn", s.tn, 3);
    op.choice("carrier", s.carrier, pbcch_carrier_codes, [&](uint32_t i) {
        if (i == 1) op.field("arfcn", s.frequency.arfcn, 10);
        else if (i == 2) op.field("maio", s.frequency.maio, 6);
    });
}

template <class Op>
void describe(Op& op, psi13_without_pbcch& s) {
    op.field("rac", s.rac, 8);
    op.field("spgc_ccch_sup", s.spgc_ccch_sup, 1);
    op.field("priority_access_thr", s.priority_access_thr, 3);
    op.field("network_control_order", s.network_control_order, 2);
    op.structure("gprs_cell_options", s.cell_options);
    op.structure("gprs_power_control_parameters", s.gprs_power_control);
}

template <class Op>
void describe(Op& op, psi13_with_pbcch& s) {
    op.field("psi1_repeat_period", s.psi1_repeat_period, 4);
    op.structure("pbcch_description", s.pbcch);
}

template <class Op>
void describe(Op& op, psi13_release_11& s) {
    op.field("si_change_alt", s.si_change_alt, 1);
    op.padding();
}

template <class Op>
void describe(Op& op, psi13_release_6& s) {
    op.optional("lb_ms_txpwr_max_cch_present", s.lb_ms_txpwr_max_cch_present,
                [&] { op.field("lb_ms_txpwr_max_cch", s.lb_ms_txpwr_max_cch, 5); });
    op.field("si2n_support", s.si2n_support, 2);
    describe_additions(op, "release_11", s.release_11, s.additions,
                       [&] { op.structure("release_11_additions", s.additions.release_11); });
}

template <class Op>
void describe(Op& op, psi13_release_4& s) {
    op.field("si_status_ind", s.si_status_ind, 1);
    describe_additions(op, "release_6", s.release_6, s.additions,
                       [&] { op.structure("release_6_additions", s.additions.release_6); });
}

template <class Op>
void describe(Op& op, psi13_release_99& s) {
    op.field("sgsnr", s.sgsnr, 1);
    describe_additions(op, "release_4", s.release_4, s.additions,
                       [&] { op.structure("release_4_additions", s.additions.release_4); });
}

template <class Op>
void describe(Op& op, packet_system_information_13& s) {
    describe_downlink_head(op, s);
    op.field("bcch_change_mark", s.bcch_change_mark, 3);
    op.field("si_change_field", s.si_change_field, 4);
    op.optional("mobile_allocation_present", s.mobile_allocation_present,
                [&] { op.structure("si13_mobile_allocation", s.mobile_allocation); });
    op.choice("pbcch_present", s.pbcch_present, bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("without_pbcch", s.pbcch.without_pbcch);
        else op.structure("with_pbcch", s.pbcch.with_pbcch);
    });
    describe_additions(op, "release_99", s.release_99, s.additions,
                       [&] { op.structure("release_99_additions", s.additions.release_99); });
    op.padding();
}

template <class Op>
void describe(Op& op, psi14_release_6& s) {
    op.optional("lb_ms_txpwr_max_cch_present", s.lb_ms_txpwr_max_cch_present,
                [&] { op.field("lb_ms_txpwr_max_cch", s.lb_ms_txpwr_max_cch, 5); });
    op.field("si2n_support", s.si2n_support, 2);
}

template <class Op>
void describe(Op& op, psi14_dtm_additions& s) {
    op.fixed(0, 1);
    op.field("rac", s.rac, 8);
    op.field("si_status_ind", s.si_status_ind, 1);
    describe_additions(op, "release_6", s.release_6, s.additions,
                       [&] { op.structure("release_6_additions", s.additions.release_6); });
}

template <class Op>
void describe(Op& op, ccch_access_information& s) {
    op.field("bcch_change_mark", s.bcch_change_mark, 3);
    op.optional("si13_mobile_allocation_present", s.si13_mobile_allocation_present,
                [&] { op.structure("si13_mobile_allocation", s.mobile_allocation); });
    op.field("spgc_ccch_sup", s.spgc_ccch_sup, 1);
    op.field("priority_access_thr", s.priority_access_thr, 3);
    op.field("network_control_order", s.network_control_order, 2);
    op.structure("gprs_cell_options", s.cell_options);
    op.structure("gprs_power_control_parameters", s.gprs_power_control);
    op.field("sgsnr", s.sgsnr, 1);
    describe_additions(op, "dtm_additions", s.dtm_additions, s.additions,
                       [&] { op.structure("dtm", s.additions.dtm); });
}

template <class Op>
void describe(Op& op, pbcch_description_2& s) {
    op.field("psi1_repeat_period", s.psi1_repeat_period, 4);
    op.field("pb", s.pb, 4);
    op.field("tn", s.tn, 3);
    op.structure("pbcch_frequency_description", s.pbcch_frequency);
    describe_additions(op, "dtm_additions", s.dtm_additions, s.additions, [&] {
        op.fixed(1, 1);
        op.field("psi_changed_ind", s.additions.psi_changed_ind, 1);
    });
}

template <class Op>
void describe(Op& op, packet_system_information_14& s) {
    op.structure("mac_header", s.mac);
    op.field("message_type", s.message_type, 6);
    op.field("page_mode", s.page_mode, 2);
    op.choice("pbcch_present", s.pbcch_present, bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("ccch_access_information", s.information.ccch_access);
        else op.structure("pbcch_description", s.information.pbcch);
    });
    op.padding();
}

// --- PSI 15 -----------------------------------------------------------------
template <class Op>
void describe(Op& op, utran_frequency_list& s) {
    op.list("fdd_arfcns", s.fdd_arfcn_count, s.fdd_arfcns, [&](uint16_t& a) { op.field("fdd_arfcn", a, 14); });
    op.list("tdd_arfcns", s.tdd_arfcn_count, s.tdd_arfcns, [&](uint16_t& a) { op.field("tdd_arfcn", a, 14); });
}

template <class Op>
void describe(Op& op, packet_system_information_15& s) {
    describe_downlink_head(op, s);
    op.optional("utran_frequency_list_present", s.utran_frequency_list_present,
                [&] { op.structure("utran_frequency_list", s.utran_frequencies); });
    op.padding();
}

// --- PSI 16 -----------------------------------------------------------------
template <class Op>
void describe(Op& op, gra_id_list& s) {
    op.named_field("number_of_gra_ids", "number_of_gra_ids", s.number_of_gra_ids, 3);
    op.counted_list(
        "gra_ids", s.gra_id_count, s.gra_ids, [&] { return op.named("number_of_gra_ids") + 1; },
        [&](uint16_t& id) { op.field("gra_id", id, 16); });
}

template <class Op>
void describe(Op& op, cn_domain& s) {
    op.field("cn_domain_identity", s.cn_domain_identity, 2);
    op.field("cn_domain_specific_drx_cycle_length_coefficient", s.cn_domain_specific_drx_cycle_length_coefficient, 4);
}

template <class Op>
void describe(Op& op, packet_system_information_16& s) {
    describe_downlink_head(op, s);
    op.field("psi16_change_mark", s.psi16_change_mark, 2);
    op.field("psi16_index", s.psi16_index, 3);
    op.field("psi16_count", s.psi16_count, 3);
    op.structure("gra_id_list", s.gra_ids);
    op.field("iu_mode_nmo_support", s.iu_mode_nmo_support, 1);
    op.named_field("cn_domain_list", "cn_domain_list", s.cn_domain_list, 2);
    op.counted_list(
        "cn_domains", s.cn_domain_count, s.cn_domains, [&] { return op.named("cn_domain_list") + 1; },
        [&](cn_domain& d) { op.structure("cn_domain", d); });
    op.optional("three_g_lac_present", s.three_g_lac_present, [&] { op.field("three_g_lac", s.three_g_lac, 16); });
    op.optional("three_g_rac_present", s.three_g_rac_present, [&] { op.field("three_g_rac", s.three_g_rac, 8); });
    op.optional("gra_and_cell_update_timer_present", s.gra_and_cell_update_timer_present,
                [&] { op.field("gra_and_cell_update_timer", s.gra_and_cell_update_timer, 3); });
    op.padding();
}

const csn_codec packet_system_information_codecs[] = {
    csn_downlink_codec<packet_system_information_1, packet_system_information_1_failure, 148>(
        18109, "Packet System Information Type 1"),
    csn_downlink_codec<packet_system_information_2, packet_system_information_2_failure, 196>(
        18110, "Packet System Information Type 2"),
    csn_downlink_codec<packet_system_information_3, packet_system_information_3_failure, 148>(
        18111, "Packet System Information Type 3"),
    csn_downlink_codec<packet_system_information_3_bis, packet_system_information_3_bis_failure, 120>(
        18112, "Packet System Information Type 3 bis"),
    csn_downlink_codec<packet_system_information_4, packet_system_information_4_failure>(
        18113, "Packet System Information Type 4"),
    csn_downlink_codec<packet_system_information_6, packet_system_information_6_failure>(
        18118, "Packet System Information Type 6"),
    csn_downlink_codec<packet_system_information_7, packet_system_information_7_failure>(
        18119, "Packet System Information Type 7"),
    csn_downlink_codec<packet_system_information_8, packet_system_information_8_failure, 92>(
        18120, "Packet System Information Type 8"),
    csn_downlink_codec<packet_system_information_13, packet_system_information_13_failure, 164>(
        18115, "Packet System Information Type 13"),
    csn_downlink_codec<packet_system_information_14, packet_system_information_14_failure, 160>(
        18121, "Packet System Information Type 14"),
    csn_downlink_codec<packet_system_information_15, packet_system_information_15_failure>(
        18122, "Packet System Information Type 15"),
    csn_downlink_codec<packet_system_information_16, packet_system_information_16_failure>(
        18123, "Packet System Information Type 16"),
};
const csn_codec_group packet_system_information_group = {
    packet_system_information_codecs,
    sizeof(packet_system_information_codecs) / sizeof(packet_system_information_codecs[0])};

}  // namespace ksv::csn
