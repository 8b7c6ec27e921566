// The wire syntax of the packet system information messages, one
// description each, and their codec records.
#include "interfaces/asn/rr/src/csn_packet_system_information.h"

#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

namespace {
// The second number is the width in bits, and a choice hands its callback the position in the
// table, not the code read. Here the two happen to agree, so bit 0 gives index 0 and bit 1 gives
// index 1; the callbacks that test i == 0 depend on this order.
constexpr csn_code bit_codes[] = {{0, 1}, {1, 1}};
// In this table index and code differ: code 0b10 is index 1 and code 0b11 is index 2, and describe
// for pbcch_description tests those indices. No code is the start of another, so a first bit of 0
// settles the case and a first bit of 1 calls for one more bit. Reordering the rows would swap the
// ARFCN and MAIO cases.
constexpr csn_code pbcch_carrier_codes[] = {{0b0, 1}, {0b10, 2}, {0b11, 2}};
// NR_OF_REMAINING_CELLS of the NCP2 Repeat struct: 1 to 15 cells follow,
// 0000 ends the recursion.
constexpr csn_value_range ncp2_remaining_cells[] = {{1, 15}, {0, 0}};
}  // namespace

// { null | 0 bit ** = < no string > | 1 < additions > } of a member whose
// union holds the earlier-release bits and the additions.
template <class Op, class A, class F>
void describe_additions(Op& op, const char* name, uint32_t& word, A& additions, F&& body) {
    // The word says which member of the union is meant, so a reader of the record must test it
    // before touching the additions. The body is passed on as a callable and not run here, because
    // its fields apply to the 1 case alone.
    op.additions(name, word, additions.earlier_release.count, additions.earlier_release.data, body);
}

// --- PSI 1 ------------------------------------------------------------------
template <class Op>
void describe(Op& op, psi1_release_6& s) {
    // The flag and the value are separate members of the record. The value has a meaning when the
    // flag is set, so code that reads the record has to look at the flag first.
    op.optional("LB_MS_TXPWR_MAX_CCH_PRESENT", s.lb_ms_txpwr_max_cch_present,
                [&] { op.field("LB_MS_TXPWR_MAX_CCH", s.lb_ms_txpwr_max_cch, 5); });
    // This is the innermost extension of PSI 1, so the padding belongs here: whatever follows the
    // last known field runs to the end of the message. A field added for a later release has to go
    // before this line.
    op.padding();
}

// Release 6 nests inside Release 99, so it can be reached only when the Release 99 additions are
// there. To send LB_MS_TXPWR_MAX_CCH both indicators must select their additions, even if the
// three Release 99 bits carry nothing of interest.
template <class Op>
void describe(Op& op, psi1_release_99& s) {
    op.field("MSCR", s.mscr, 1);
    op.field("SGSNR", s.sgsnr, 1);
    op.field("BAND_INDICATOR", s.band_indicator, 1);
    describe_additions(op, "RELEASE_6", s.release_6, s.additions,
                       [&] { op.structure("Release 6 Additions", s.additions.release_6); });
}

// { null | 0 | 1 < additions > }: what follows the 0 is the padding of the
// block, kept as the earlier-release bits so that it encodes back as it was.
template <class Op>
void describe(Op& op, packet_system_information_1& s) {
    // The order of the calls is the order of the bits on the wire, and the same calls serve both
    // encoding and decoding. Moving a line or changing a width therefore alters both directions
    // together: a round trip would still succeed while the message no longer matched what a peer
    // sends.
    describe_downlink_head(op, s);
    op.field("PBCCH_CHANGE_MARK", s.pbcch_change_mark, 3);
    op.field("PSI_CHANGE_FIELD", s.psi_change_field, 4);
    op.field("PSI1_REPEAT_PERIOD", s.psi1_repeat_period, 4);
    op.field("PSI_COUNT_LR", s.psi_count_lr, 6);
    op.optional("PSI_COUNT_HR_PRESENT", s.psi_count_hr_present, [&] { op.field("PSI_COUNT_HR", s.psi_count_hr, 4); });
    op.field("MEASUREMENT_ORDER", s.measurement_order, 1);
    op.structure("GPRS Cell Options", s.cell_options);
    op.structure("PRACH Control Parameters", s.prach_control);
    op.structure("PCCCH Organization Parameters", s.pccch_organization);
    op.structure("Global Power Control Parameters", s.global_power_control);
    op.field("PSI_STATUS_IND", s.psi_status_ind, 1);
    describe_additions(op, "RELEASE_99", s.release_99, s.additions,
                       [&] { op.structure("Release 99 Additions", s.additions.release_99); });
    // This call is reached on both paths. When the Release 6 additions were present, their own
    // padding call has already run to the end of the block and there is nothing left to do here.
    op.padding();
}

// --- PSI 2 ------------------------------------------------------------------
template <class Op>
void describe(Op& op, reference_frequency& s) {
    // The same 4-bit RFL_NUMBER appears in the cell allocation list of psi2_content, so the two
    // widths have to stay equal for a number in one to be expressible in the other.
    op.field("RFL_NUMBER", s.rfl_number, 4);
    // The length is stored under a name because the octet count below is worked out from it. The
    // string given here and the one passed to op.named must match, and this field has to come
    // before the contents.
    op.named_field("length_of_rfl_contents", "LENGTH_OF_RFL_CONTENTS", s.length_of_rfl_contents, 4);
    // The length field is biased by 3, so its 4 bits cover 3 to 18 octets and an empty list cannot
    // be expressed. A length of 5, for example, means 8 octets follow. The array in the record
    // needs room for all 18.
    op.octets("RFL_CONTENTS", s.rfl_contents_count, s.rfl_contents,
              [&] { return op.named("length_of_rfl_contents") + 3; });
}

// MA_NUMBER labels the allocation. The hopping PCCCH carriers of this message and the hopping
// channel groups of PSI 4 carry a 4-bit field of the same name, so a change of width here would
// have to be made there as well.
template <class Op>
void describe(Op& op, numbered_mobile_allocation& s) {
    op.field("MA_NUMBER", s.ma_number, 4);
    op.structure("GPRS Mobile Allocation", s.mobile_allocation);
}

// One carrier takes 18 bits, 10 for the channel number and 8 for the timeslots. The hopping form
// below takes 14, because its 6-bit MAIO replaces the channel number and the allocation is named
// once for the whole list.
template <class Op>
void describe(Op& op, non_hopping_pccch_carrier& s) {
    op.field("ARFCN", s.arfcn, 10);
    op.field("TIMESLOT_ALLOCATION", s.timeslot_allocation, 8);
}

template <class Op>
void describe(Op& op, hopping_pccch_carrier& s) {
    op.field("MAIO", s.maio, 6);
    op.field("TIMESLOT_ALLOCATION", s.timeslot_allocation, 8);
}

// The allocation number stands ahead of the list and applies to all carriers in it. Carriers on
// two different allocations therefore need two PCCCH descriptions.
template <class Op>
void describe(Op& op, hopping_pccch_carriers& s) {
    op.field("MA_NUMBER", s.ma_number, 4);
    op.list("Hopping PCCCH Carriers", s.carrier_count, s.carriers,
            [&](hopping_pccch_carrier& c) { op.structure("Hopping PCCCH Carrier", c); });
}

template <class Op>
void describe(Op& op, pccch_description& s) {
    op.field("TSC", s.tsc, 3);
    // The HOPPING bit selects the member of s.carriers, and the record must be read by the same
    // bit. Index 0 is a plain list with nothing shared between its carriers, while index 1 is a
    // structure of its own because MA_NUMBER has to come before its list.
    op.choice("HOPPING", s.hopping, bit_codes, [&](uint32_t i) {
        if (i == 0) {
            auto& l = s.carriers.non_hopping;
            op.list("Non Hopping PCCCH Carriers", l.count, l.items,
                    [&](non_hopping_pccch_carrier& c) { op.structure("Non Hopping PCCCH Carrier", c); });
        } else {
            op.structure("Hopping PCCCH Carriers", s.carriers.hopping);
        }
    });
}

// The four values are independent of each other. A message may carry NIB_CCCH_2 without
// NIB_CCCH_0, so a reader has to test each flag and cannot stop at the first one that is clear.
template <class Op>
void describe(Op& op, idle_blocks_on_ccch& s) {
    op.optional("NIB_CCCH_0_PRESENT", s.nib_ccch_0_present, [&] { op.field("NIB_CCCH_0", s.nib_ccch_0, 4); });
    op.optional("NIB_CCCH_1_PRESENT", s.nib_ccch_1_present, [&] { op.field("NIB_CCCH_1", s.nib_ccch_1, 4); });
    op.optional("NIB_CCCH_2_PRESENT", s.nib_ccch_2_present, [&] { op.field("NIB_CCCH_2", s.nib_ccch_2, 4); });
    op.optional("NIB_CCCH_3_PRESENT", s.nib_ccch_3_present, [&] { op.field("NIB_CCCH_3", s.nib_ccch_3, 4); });
}

// Two levels of presence apply to the idle blocks: the flag here covers the whole structure, and
// the structure has a flag for each value. A set outer flag alone does not mean that a block
// number was given.
template <class Op>
void describe(Op& op, compact_control_information& s) {
    op.field("LARGE_CELL_OPERATION", s.large_cell_operation, 1);
    op.optional("NUMBER_OF_IDLE_BLOCKS_PRESENT", s.number_of_idle_blocks_present,
                [&] { op.structure("Number Of Idle Blocks", s.number_of_idle_blocks); });
    op.optional("N_CCCH_NH_PRESENT", s.n_ccch_nh_present, [&] { op.field("N_CCCH_NH", s.n_ccch_nh, 4); });
}

template <class Op>
void describe(Op& op, additional_psi_messages& s) {
    op.field("NON_GSM_INFORMATION", s.non_gsm_information, 2);
    op.field("PSI8_BROADCAST", s.psi8_broadcast, 1);
    op.field("PSI3TER_BROADCAST", s.psi3ter_broadcast, 1);
    op.field("PSI3QUATER_BROADCAST", s.psi3quater_broadcast, 1);
}

// Both parts are optional, so a Release 99 extension with neither of them is valid. The padding
// comes after both because this is the last extension that PSI 2 knows.
template <class Op>
void describe(Op& op, psi2_release_99& s) {
    op.optional("COMPACT_CONTROL_INFORMATION_PRESENT", s.compact_control_information_present,
                [&] { op.structure("Compact Control Information", s.compact_control); });
    op.optional("ADDITIONAL_PSI_MESSAGES_PRESENT", s.additional_psi_messages_present,
                [&] { op.structure("Additional PSI Messages", s.additional_psi); });
    op.padding();
}

template <class Op>
void describe(Op& op, psi2_content& s) {
    op.optional("CELL_IDENTIFICATION_PRESENT", s.cell_identification_present,
                [&] { op.structure("Cell Identification", s.identification); });
    op.optional("NON_GPRS_CELL_OPTIONS_PRESENT", s.non_gprs_cell_options_present,
                [&] { op.structure("Non-GPRS Cell Options", s.non_gprs_options); });
    // The lists follow one another with no overall length, so the start of each depends on the end
    // of the one before. An error in the layout of one entry shifts everything behind it, down to
    // the Release 99 indicator.
    op.list("Reference Frequencies", s.reference_frequency_count, s.reference_frequencies,
            [&](reference_frequency& r) { op.structure("Reference Frequency", r); });
    // The entries are bare numbers, so the callback binds straight to the uint8_t element of the
    // array and writes 4 bits of it. An entry has to lie in 0 to 15; the larger storage type does
    // not widen the range on the wire.
    op.list("Cell Allocation", s.cell_allocation_count, s.cell_allocation,
            [&](uint8_t& rfl) { op.field("RFL_NUMBER", rfl, 4); });
    op.list("GPRS Mobile Allocations", s.mobile_allocation_count, s.mobile_allocations,
            [&](numbered_mobile_allocation& m) { op.structure("GPRS Mobile Allocations", m); });
    op.list("PCCCH Descriptions", s.pccch_description_count, s.pccch_descriptions,
            [&](pccch_description& p) { op.structure("PCCCH Description", p); });
    describe_additions(op, "RELEASE_99", s.release_99, s.additions,
                       [&] { op.structure("Release 99 Additions", s.additions.release_99); });
}

template <class Op>
void describe(Op& op, packet_system_information_2& s) {
    describe_downlink_head(op, s);
    // The change mark, index and count stay outside the truncated part, so they are described
    // whether or not any content follows.
    op.field("PSI2_CHANGE_MARK", s.psi2_change_mark, 2);
    op.field("PSI2_INDEX", s.psi2_index, 3);
    op.field("PSI2_COUNT", s.psi2_count, 3);
    // The content can be missing as a whole. The flag lives beside it in the record, so test
    // content_present before reading lists or counts out of s.content.
    op.truncation(s.content_present, [&] { op.structure("Content", s.content); });
    op.padding();
}

// --- Neighbour cells of PSI 3 and PSI 3 bis ---------------------------------
template <class Op>
void describe(Op& op, neighbour_cell_selection& s) {
    op.field("BSIC", s.bsic, 6);
    op.structure("Cell Selection", s.selection);
}

// The order and the optional parts differ from iu_mode_only_cell_selection below, although many
// fields look alike. This one has two access bits where the other has the 2-bit
// CELL_BAR_QUALIFY_3, and it ends with the time group and power blocks instead of a PBCCH
// location. The two can't be merged without changing the wire layout.
template <class Op>
void describe(Op& op, compact_cell_selection& s) {
    op.field("BSIC", s.bsic, 6);
    op.field("CELL_BAR_ACCESS_2", s.cell_bar_access_2, 1);
    op.field("EXC_ACC", s.exc_acc, 1);
    op.field("SAME_RA_AS_SERVING_CELL", s.same_ra_as_serving_cell, 1);
    op.optional("RXLEV_ACCESS_PRESENT", s.rxlev_access_present, [&] { op.structure("RXLEV Access", s.rxlev_access); });
    op.optional("TEMPORARY_OFFSET_PRESENT", s.temporary_offset_present,
                [&] { op.structure("Temporary Offset", s.temporary_offset); });
    op.optional("RESELECT_OFFSET_PRESENT", s.reselect_offset_present,
                [&] { op.field("GPRS_RESELECT_OFFSET", s.gprs_reselect_offset, 5); });
    op.optional("HCS_PRESENT", s.hcs_present, [&] { op.structure("Hcs", s.hcs); });
    op.optional("TIME_GROUP_PRESENT", s.time_group_present, [&] { op.field("TIME_GROUP", s.time_group, 2); });
    op.optional("GUAR_CONSTANT_PWR_BLKS_PRESENT", s.guar_constant_pwr_blks_present,
                [&] { op.field("GUAR_CONSTANT_PWR_BLKS", s.guar_constant_pwr_blks, 2); });
}

// An RXLEV access, temporary offset or HCS structure that is left out is marked by its flag alone.
// The members behind a clear flag are not part of the message, so their contents should not be
// used as defaults.
template <class Op>
void describe(Op& op, iu_mode_only_cell_selection& s) {
    op.field("BSIC", s.bsic, 6);
    op.field("CELL_BAR_QUALIFY_3", s.cell_bar_qualify_3, 2);
    op.field("SAME_RA_AS_SERVING_CELL", s.same_ra_as_serving_cell, 1);
    op.optional("RXLEV_ACCESS_PRESENT", s.rxlev_access_present, [&] { op.structure("RXLEV Access", s.rxlev_access); });
    op.optional("TEMPORARY_OFFSET_PRESENT", s.temporary_offset_present,
                [&] { op.structure("Temporary Offset", s.temporary_offset); });
    op.optional("RESELECT_OFFSET_PRESENT", s.reselect_offset_present,
                [&] { op.field("GPRS_RESELECT_OFFSET", s.gprs_reselect_offset, 5); });
    op.optional("HCS_PRESENT", s.hcs_present, [&] { op.structure("Hcs", s.hcs); });
    op.optional("SI13ALT_PBCCH_LOCATION_PRESENT", s.si13alt_pbcch_location_present,
                [&] { op.structure("SI13alt PBCCH Location", s.si13alt_pbcch_location); });
}

template <class Op>
void describe(Op& op, iu_mode_neighbour_cells& s) {
    // The count is used unbiased, so 0 gives an empty list and 15 is the largest. This differs
    // from the PSI 16 counts, which add 1 to the field.
    op.named_field("nr_of_remaining_cells", "NR_OF_REMAINING_CELLS", s.nr_of_remaining_cells, 4);
    op.counted_list(
        "Iu Mode Cells", s.cell_count, s.cells, [&] { return op.named("nr_of_remaining_cells"); },
        [&](iu_mode_cell& c) {
            // An entry without a selection still counts as an entry. With NR_OF_REMAINING_CELLS at
            // 4 and the second cell absent, the list has four elements and the third selection
            // stays at index 2. Dropping absent cells while filling the record would move the
            // later ones to other positions.
            op.optional("present", c.present, [&] { op.structure("Iu Mode Cell Selection", c.selection); });
        });
}

// The first cell is given in full with its frequency, and the others follow as frequency
// differences. The number of cells in the structure is therefore NR_OF_REMAINING_CELLS + 1, from 1
// to 16.
template <class Op, class Cell>
void describe(Op& op, neighbour_frequency_cells<Cell>& s) {
    op.field("START_FREQUENCY", s.start_frequency, 10);
    op.structure("First Cell", s.first_cell);
    op.named_field("nr_of_remaining_cells", "NR_OF_REMAINING_CELLS", s.nr_of_remaining_cells, 4);
    // This length is on the wire even when no cells remain. The frequency sets of PSI 3 bis differ
    // here: there a count of 0 leaves the length out.
    op.named_field("freq_diff_length", "FREQ_DIFF_LENGTH", s.freq_diff_length, 3);
    op.counted_list(
        "Remaining Cells", s.remaining_cell_count, s.remaining_cells,
        [&] { return op.named("nr_of_remaining_cells"); },
        [&](frequency_difference_cell<Cell>& c) {
            // The width is the named length plus 1, so the 3-bit field covers widths of 1 to 8
            // bits. With 4 remaining cells and a length of 5, four differences of 6 bits follow,
            // each directly ahead of its own cell parameters. The width is kept in the record
            // beside the value.
            op.bits("FREQUENCY_DIFF", c.frequency_diff_bits, c.frequency_diff,
                    [&] { return op.named("freq_diff_length") + 1; });
            op.structure("Cell", c.cell);
        });
}

// --- PSI 3 ------------------------------------------------------------------
template <class Op>
void describe(Op& op, serving_cell_params& s) {
    op.field("CELL_BAR_ACCESS_2", s.cell_bar_access_2, 1);
    op.field("EXC_ACC", s.exc_acc, 1);
    op.field("GPRS_RXLEV_ACCESS_MIN", s.gprs_rxlev_access_min, 6);
    op.field("GPRS_MS_TXPWR_MAX_CCH", s.gprs_ms_txpwr_max_cch, 5);
    op.optional("HCS_PRESENT", s.hcs_present, [&] { op.structure("Hcs", s.hcs); });
    op.field("MULTIBAND_REPORTING", s.multiband_reporting, 2);
}

// The fixed bit holds a place between C32_QUAL and the T_RESEL flag. It has no member in the
// record, but leaving it out would shift all that follows by one bit.
template <class Op>
void describe(Op& op, general_cell_selection& s) {
    op.field("GPRS_CELL_RESELECT_HYSTERESIS", s.gprs_cell_reselect_hysteresis, 3);
    op.field("C31_HYST", s.c31_hyst, 1);
    op.field("C32_QUAL", s.c32_qual, 1);
    op.fixed(1, 1);  // 0 was used by an earlier release
    op.optional("T_RESEL_PRESENT", s.t_resel_present, [&] { op.field("T_RESEL", s.t_resel, 3); });
    op.optional("RA_RESELECT_HYSTERESIS_PRESENT", s.ra_reselect_hysteresis_present,
                [&] { op.field("RA_RESELECT_HYSTERESIS", s.ra_reselect_hysteresis, 3); });
}

template <class Op>
void describe(Op& op, compact_information& s) {
    op.structure("Cell Identification", s.identification);
    op.list("Compact Neighbour Cells", s.neighbour_cell_count, s.neighbour_cells,
            [&](compact_neighbour_cell_params& n) { op.structure("Compact Neighbour Cell Params", n); });
}

// Both PSI 3 and PSI 3 bis use these two lists in their Release 5 additions. S can be any
// structure with the four members named here, so renaming one of them means renaming it in both
// records, and a layout change reaches both messages.
template <class Op, class S>
void describe_iu_mode_lists(Op& op, S& s) {
    op.list("Iu Mode Neighbour Cells", s.iu_mode_neighbour_cell_count, s.iu_mode_neighbours,
            [&](iu_mode_neighbour_cells& n) { op.structure("Iu Mode Neighbour Cell Params", n); });
    op.list("Iu Mode Only Neighbour Cells", s.iu_mode_only_neighbour_cell_count, s.iu_mode_only_neighbour_cells,
            [&](iu_mode_only_neighbour_cell_params& n) { op.structure("Iu Mode Only Neighbour Cell Params", n); });
}

// CELL_BAR_QUALIFY_3 is the one field that PSI 3 has here ahead of the shared lists; the Release 5
// additions of PSI 3 bis start with the lists at once. That is why it stays outside the helper.
template <class Op>
void describe(Op& op, psi3_release_5& s) {
    op.field("CELL_BAR_QUALIFY_3", s.cell_bar_qualify_3, 2);
    describe_iu_mode_lists(op, s);
    op.padding();
}

// This level has no padding of its own. If Release 5 is present its structure takes the padding,
// and if not, the bits that follow the indicator are kept as earlier-release bits.
template <class Op>
void describe(Op& op, psi3_release_4& s) {
    op.optional("CCN_SUPPORT_DESCRIPTION_PRESENT", s.ccn_support_description_present,
                [&] { op.structure("CCN Support Description", s.ccn_support); });
    describe_additions(op, "RELEASE_5", s.release_5, s.additions,
                       [&] { op.structure("Release 5 Additions", s.additions.release_5); });
}

// The two fixed values enclose the optional compact information, so neither can be moved or joined
// to the other. As they have no members in the record, a caller filling it cannot set them.
template <class Op>
void describe(Op& op, psi3_release_99& s) {
    op.fixed(0b00, 2);  // 01, 10 and 11 were used by an earlier release
    op.optional("COMPACT_INFORMATION_PRESENT", s.compact_information_present,
                [&] { op.structure("Compact Information", s.compact); });
    op.fixed(0, 1);  // 1 was used by an earlier release
    describe_additions(op, "RELEASE_4", s.release_4, s.additions,
                       [&] { op.structure("Release 4 Additions", s.additions.release_4); });
}

// The additions of PSI 3 form a chain of four levels: 98, 99, 4 and 5. Each lies in the union of
// the level before, so reading a Release 5 member means checking four indicators in turn, starting
// with release_98 of the message itself.
template <class Op>
void describe(Op& op, psi3_release_98& s) {
    describe_lsa_id_information(op, "Serving Cell LSA ID Information", s.serving_cell_lsa_id_information);
    op.optional("LSA_PARAMETERS_PRESENT", s.lsa_parameters_present,
                [&] { op.structure("LSA Parameters", s.lsa); });
    describe_additions(op, "RELEASE_99", s.release_99, s.additions,
                       [&] { op.structure("Release 99 Additions", s.additions.release_99); });
}

template <class Op>
void describe(Op& op, packet_system_information_3& s) {
    describe_downlink_head(op, s);
    // PSI 3 bis carries the same change mark and the same count, with widths of 2 and 4 bits as
    // here. Keep the two messages in step if either width is touched.
    op.field("PSI3_CHANGE_MARK", s.psi3_change_mark, 2);
    op.field("PSI3_BIS_COUNT", s.psi3_bis_count, 4);
    op.structure("Serving Cell Params", s.serving_cell);
    op.structure("General Cell Selection", s.general_selection);
    op.list("Neighbour Cells", s.neighbour_cell_count, s.neighbour_cells,
            [&](neighbour_cell_params& n) { op.structure("Neighbour Cell Params", n); });
    describe_additions(op, "RELEASE_98", s.release_98, s.additions,
                       [&] { op.structure("Release 98 Additions", s.additions.release_98); });
    op.padding();
}

// --- PSI 3 bis ----------------------------------------------------------------
template <class Op>
void describe(Op& op, ncp2_property& s) {
    op.field("SAME_RA_AS_SERVING_CELL", s.same_ra_as_serving_cell, 1);
    op.field("CELL_BAR_ACCESS_2", s.cell_bar_access_2, 1);
    op.field("BCC", s.bcc, 3);
}

template <class Op>
void describe(Op& op, compact_ncp2_property& s) {
    op.field("SAME_RA_AS_SERVING_CELL", s.same_ra_as_serving_cell, 1);
    op.field("CELL_BAR_ACCESS_2", s.cell_bar_access_2, 1);
    op.field("BCC", s.bcc, 3);
    op.optional("TIME_GROUP_PRESENT", s.time_group_present, [&] { op.field("TIME_GROUP", s.time_group, 2); });
}

// A set describes one starting frequency and the cells after it, and may lead to another set. The
// next set is reached by recursion, one call deeper for each set, and not by a list with a count.
template <class Op, class Property>
void describe(Op& op, ncp2_frequency_set<Property>& s) {
    op.field("START_FREQUENCY", s.start_frequency, 10);
    op.structure("Property", s.property);
    // The value read has two uses: it picks the case and it is the length of the list below.
    // Values 1 to 15 are index 0 and the value 0 is index 1.
    op.named_value_choice("nr_of_remaining_cells", "NR_OF_REMAINING_CELLS", s.cells, ncp2_remaining_cells,
                          s.nr_of_remaining_cells, 4, [&](uint32_t i) {
                              // For a count of 0 nothing more is described: no difference length,
                              // no cells and no NEXT_PRESENT. A set without remaining cells is
                              // thus the last of its chain, and a record cannot have a further set
                              // behind it.
                              if (i != 0) return;
                              op.named_field("freq_diff_length", "FREQ_DIFF_LENGTH", s.freq_diff_length, 3);
                              op.counted_list(
                                  "Remaining Cells", s.cell_count, s.remaining_cells,
                                  [&] { return op.named("nr_of_remaining_cells"); },
                                  [&](ncp2_cell<Property>& c) {
                                      // The difference is one bit wider than the length field
                                      // says. With a count of 3 and a length of 4, three cells
                                      // follow, each with a 5-bit difference and its property, and
                                      // NEXT_PRESENT comes after the third.
                                      op.bits("FREQUENCY_DIFF", c.frequency_diff_bits, c.frequency_diff,
                                              [&] { return op.named("freq_diff_length") + 1; });
                                      op.structure("Property", c.property);
                                  });
                              // The callback calls describe directly and does not go through
                              // op.structure as the first set does. The chain ends at a set whose
                              // next_present is clear or whose count is 0.
                              op.chain("NEXT_PRESENT", s.next_present, s.next,
                                       [&](ncp2_frequency_set<Property>& n) { describe(op, n); });
                          });
}

// The first part of the set is optional field by field, but the three offsets and times at the end
// are part of every set. A record must therefore hold valid values for them even when all flags
// are clear.
template <class Op>
void describe(Op& op, neighbour_parameter_set& s) {
    op.optional("NCC_PRESENT", s.ncc_present, [&] { op.field("NCC", s.ncc, 3); });
    op.field("EXC_ACC", s.exc_acc, 1);
    op.optional("GPRS_RXLEV_ACCESS_MIN_PRESENT", s.gprs_rxlev_access_min_present,
                [&] { op.field("GPRS_RXLEV_ACCESS_MIN", s.gprs_rxlev_access_min, 6); });
    op.optional("GPRS_MS_TXPWR_MAX_CCH_PRESENT", s.gprs_ms_txpwr_max_cch_present,
                [&] { op.field("GPRS_MS_TXPWR_MAX_CCH", s.gprs_ms_txpwr_max_cch, 5); });
    op.optional("PRIORITY_CLASS_PRESENT", s.priority_class_present,
                [&] { op.field("PRIORITY_CLASS", s.priority_class, 3); });
    op.optional("HCS_THR_PRESENT", s.hcs_thr_present, [&] { op.field("HCS_THR", s.hcs_thr, 5); });
    op.optional("SI13_PBCCH_LOCATION_PRESENT", s.si13_pbcch_location_present,
                [&] { op.structure("SI13 PBCCH Location", s.si13_pbcch); });
    op.field("GPRS_TEMPORARY_OFFSET", s.gprs_temporary_offset, 3);
    op.field("GPRS_PENALTY_TIME", s.gprs_penalty_time, 5);
    op.field("GPRS_RESELECT_OFFSET", s.gprs_reselect_offset, 5);
}

// The layout follows neighbour_parameter_set up to the threshold. From there it leaves out the
// SI13 PBCCH location and gains GUAR_CONSTANT_PWR_BLKS at the end, so the two stay separate types
// and are chosen through the ParameterSet argument below.
template <class Op>
void describe(Op& op, compact_neighbour_parameter_set& s) {
    op.optional("NCC_PRESENT", s.ncc_present, [&] { op.field("NCC", s.ncc, 3); });
    op.field("EXC_ACC", s.exc_acc, 1);
    op.optional("GPRS_RXLEV_ACCESS_MIN_PRESENT", s.gprs_rxlev_access_min_present,
                [&] { op.field("GPRS_RXLEV_ACCESS_MIN", s.gprs_rxlev_access_min, 6); });
    op.optional("GPRS_MS_TXPWR_MAX_CCH_PRESENT", s.gprs_ms_txpwr_max_cch_present,
                [&] { op.field("GPRS_MS_TXPWR_MAX_CCH", s.gprs_ms_txpwr_max_cch, 5); });
    op.optional("GPRS_PRIORITY_CLASS_PRESENT", s.gprs_priority_class_present,
                [&] { op.field("GPRS_PRIORITY_CLASS", s.gprs_priority_class, 3); });
    op.optional("GPRS_HCS_THR_PRESENT", s.gprs_hcs_thr_present, [&] { op.field("GPRS_HCS_THR", s.gprs_hcs_thr, 5); });
    op.field("GPRS_TEMPORARY_OFFSET", s.gprs_temporary_offset, 3);
    op.field("GPRS_PENALTY_TIME", s.gprs_penalty_time, 5);
    op.field("GPRS_RESELECT_OFFSET", s.gprs_reselect_offset, 5);
    op.optional("GUAR_CONSTANT_PWR_BLKS_PRESENT", s.guar_constant_pwr_blks_present,
                [&] { op.field("GUAR_CONSTANT_PWR_BLKS", s.guar_constant_pwr_blks, 2); });
}

// The parameter sets are exactly those the entries' pointers reach, counted
// from this struct's own entries: the named "cell_params_pointer" of a run
// keeps its largest value over every struct decoded so far, which would make
// a later struct read the sets of an earlier one.
template <class Op, class Property, class ParameterSet>
void describe(Op& op, neighbour_cell_params_2<Property, ParameterSet>& s) {
    op.fixed(0b00, 2);  // 01, 10 and 11 are the message escape
    // The cells have to be described before the parameter sets, since the number of sets is worked
    // out from the pointers stored here. When decoding, those members are filled by the time the
    // count below is asked for.
    op.list("Cells", s.cell_count, s.cells, [&](ncp2_cells<Property>& c) {
        // A cell entry may have no frequency sets at all, yet its pointer is still described. Such
        // an entry counts towards the number of parameter sets like the others.
        op.chain("FREQUENCY_SETS_PRESENT", c.frequency_sets_present, c.frequency_sets,
                 [&](ncp2_frequency_set<Property>& f) { op.structure("Frequency Set", f); });
        op.named_field("cell_params_pointer", "CELL_PARAMS_POINTER", c.cell_params_pointer, 2);
    });
    op.referenced_list(
        "Parameter Sets", s.parameter_set_count, s.parameter_sets,
        [&] {
            // The number needed is the largest pointer plus 1, since pointers count from 0.
            // Pointers 0, 2 and 0 give 1, then 3, then stay at 3, so three sets follow, including
            // set 1 that no cell uses. Without cells the result is 0, and with 2-bit pointers it
            // is at most 4.
            uint32_t needed = 0;
            for (uint32_t i = 0; i < s.cell_count; ++i)
                if (s.cells[i].cell_params_pointer + 1u > needed) needed = s.cells[i].cell_params_pointer + 1u;
            return needed;
        },
        [&](ParameterSet& p) { op.structure("Parameter Set", p); });
}

template <class Op>
void describe(Op& op, psi3_bis_release_5& s) {
    describe_iu_mode_lists(op, s);
    op.padding();
}

template <class Op>
void describe(Op& op, psi3_bis_release_4& s) {
    op.optional("CCN_SUPPORT_DESCRIPTION_PRESENT", s.ccn_support_description_present,
                [&] { op.structure("CCN Support Description", s.ccn_support); });
    describe_additions(op, "RELEASE_5", s.release_5, s.additions,
                       [&] { op.structure("Release 5 Additions", s.additions.release_5); });
}

// The compact cells use the same template as the ordinary PSI 3 bis cells, with the compact
// property and parameter set in its place. A change to that template therefore alters this list
// and "Neighbour Cells 2" together.
template <class Op>
void describe(Op& op, psi3_bis_release_99& s) {
    op.list("Compact Neighbour Cells", s.compact_neighbour_cell_count, s.compact_neighbour_cells,
            [&](compact_ncp2_params& n) { op.structure("Compact Neighbour Cell Params 2", n); });
    op.fixed(0, 1);  // 1 was used by an earlier release
    describe_additions(op, "RELEASE_4", s.release_4, s.additions,
                       [&] { op.structure("Release 4 Additions", s.additions.release_4); });
}

template <class Op>
void describe(Op& op, psi3_bis_release_98& s) {
    op.optional("LSA_PARAMETERS_PRESENT", s.lsa_parameters_present,
                [&] { op.structure("LSA Parameters", s.lsa); });
    describe_additions(op, "RELEASE_99", s.release_99, s.additions,
                       [&] { op.structure("Release 99 Additions", s.additions.release_99); });
}

// Both forms of neighbour description may appear in one message. They are separate lists with
// separate counts, so code that walks the neighbours has to go through neighbour_cells and
// neighbour_cells_2.
template <class Op>
void describe(Op& op, psi3_bis_content& s) {
    op.list("Neighbour Cells", s.neighbour_cell_count, s.neighbour_cells,
            [&](neighbour_cell_params& n) { op.structure("Neighbour Cell Params", n); });
    op.list("Neighbour Cells 2", s.neighbour_cell_2_count, s.neighbour_cells_2,
            [&](ncp2_params& n) { op.structure("Neighbour Cell Params 2", n); });
    describe_additions(op, "RELEASE_98", s.release_98, s.additions,
                       [&] { op.structure("Release 98 Additions", s.additions.release_98); });
}

template <class Op>
void describe(Op& op, packet_system_information_3_bis& s) {
    describe_downlink_head(op, s);
    op.field("PSI3_CHANGE_MARK", s.psi3_change_mark, 2);
    // The index has 4 bits here, like the count, where PSI 2, PSI 4, PSI 6, PSI 8 and PSI 16 have
    // 3. The messages can't share one helper for these fields with fixed widths.
    op.field("PSI3_BIS_INDEX", s.psi3_bis_index, 4);
    op.field("PSI3_BIS_COUNT", s.psi3_bis_count, 4);
    op.truncation(s.content_present, [&] { op.structure("Content", s.content); });
    op.padding();
}

// --- PSI 4 ------------------------------------------------------------------
template <class Op>
void describe(Op& op, interference_channel_hopping& s) {
    op.field("MA_NUMBER", s.ma_number, 4);
    op.field("MAIO", s.maio, 6);
}

template <class Op>
void describe(Op& op, interference_channel_group& s) {
    // Both cases take 10 bits: a plain channel number, or 4 bits of MA_NUMBER and 6 of MAIO. A
    // group is therefore 19 bits long, with the KIND bit and the 8 timeslot bits, but the 10 bits
    // mean something else for each kind and share storage in the record.
    op.choice("KIND", s.kind, bit_codes, [&](uint32_t i) {
        if (i == 0) op.field("ARFCN", s.channel.arfcn, 10);
        else op.structure("Hopping", s.channel.hopping);
    });
    op.field("TIMESLOT_ALLOCATION", s.timeslot_allocation, 8);
}

template <class Op>
void describe(Op& op, packet_system_information_4& s) {
    describe_downlink_head(op, s);
    op.field("PSI4_CHANGE_MARK", s.psi4_change_mark, 2);
    op.field("PSI4_INDEX", s.psi4_index, 3);
    op.field("PSI4_COUNT", s.psi4_count, 3);
    // One group is mandatory and stands outside the list, so the message describes
    // channel_group_count + 1 groups. Code that loops over channel_groups alone would miss the
    // first.
    op.structure("First Channel Group", s.first_channel_group);
    op.list("Channel Groups", s.channel_group_count, s.channel_groups,
            [&](interference_channel_group& g) { op.structure("Channel Group", g); });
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
    op.field("PSI6_CHANGE_MARK", s.psi6_change_mark, 2);
    op.field("PSI6_INDEX", s.psi6_index, 3);
    op.field("PSI6_COUNT", s.psi6_count, 3);
    // The terminator lies inside the truncated part along with the records. Without content
    // neither of them is described and the padding follows the count at once.
    op.truncation(s.content_present, [&] {
        op.repeat_to_end(
            "Non-GSM Messages", s.non_gsm_messages_present, s.non_gsm_messages.count, s.non_gsm_messages.items,
            [&](non_gsm_message& m) { op.structure("Non-GSM Message", m); },
            [&] { return (op.look(8) & 0x1F) == 0; });
        // The terminator the encoder writes while room is left.
        op.if_room([&] {
            // These 3 and 5 bits are the same split as the mask above: the spare bits first, then
            // a length of 0. If the records fill the message to the end there is no room, and the
            // list ends without a terminator.
            op.spare(3);
            op.fixed(0, 5);
        });
    });
    op.padding();
}

// --- PSI 8 ------------------------------------------------------------------
template <class Op>
void describe(Op& op, cbch_channel_description& s) {
    op.field("CHANNEL_TYPE_AND_TDMA_OFFSET", s.channel_type_and_tdma_offset, 5);
    op.field("TN", s.tn, 3);
    op.structure("Frequency Parameters", s.frequency);
}

// A mapping takes 31 bits (4 + 10 + 10 + 7), so entries in the list do not line up with octets.
template <class Op>
void describe(Op& op, dynamic_arfcn_mapping& s) {
    op.field("GSM_BAND", s.gsm_band, 4);
    op.field("ARFCN_FIRST", s.arfcn_first, 10);
    op.field("BAND_OFFSET", s.band_offset, 10);
    op.field("ARFCN_RANGE", s.arfcn_range, 7);
}

template <class Op>
void describe(Op& op, dynamic_arfcn_mapping_description& s) {
    op.optional("DM_CHANGE_MARK_PRESENT", s.dm_change_mark_present,
                [&] { op.field("DM_CHANGE_MARK", s.dm_change_mark, 4); });
    op.list("Dynamic ARFCN Mappings", s.mapping_count, s.mappings,
            [&](dynamic_arfcn_mapping& m) { op.structure("Dynamic ARFCN Mapping", m); });
}

// The presence of the Release 4 additions and that of the mapping description are separate facts.
// The additions may be there with the mapping flag clear, so both have to be tested before the
// mappings are read.
template <class Op>
void describe(Op& op, psi8_release_4& s) {
    op.optional("DYNAMIC_ARFCN_MAPPING_PRESENT", s.dynamic_arfcn_mapping_present,
                [&] { op.structure("Dynamic ARFCN Mapping Description", s.dynamic_arfcn_mapping); });
    op.padding();
}

template <class Op>
void describe(Op& op, packet_system_information_8& s) {
    describe_downlink_head(op, s);
    op.field("PSI8_CHANGE_MARK", s.psi8_change_mark, 2);
    op.field("PSI8_INDEX", s.psi8_index, 3);
    op.field("PSI8_COUNT", s.psi8_count, 3);
    op.optional("CBCH_CHANNEL_DESCRIPTION_PRESENT", s.cbch_channel_description_present,
                [&] { op.structure("CBCH Channel Description", s.cbch); });
    describe_additions(op, "RELEASE_4", s.release_4, s.additions,
                       [&] { op.structure("Release 4 Additions", s.additions.release_4); });
    op.padding();
}

// --- PSI 13 and PSI 14 --------------------------------------------------------
template <class Op>
void describe(Op& op, si13_mobile_allocation& s) {
    op.field("SI13_CHANGE_MARK", s.si13_change_mark, 2);
    op.structure("GPRS Mobile Allocation", s.mobile_allocation);
}

template <class Op>
void describe(Op& op, pbcch_description& s) {
    op.field("PB", s.pb, 4);
    op.field("TSC", s.tsc, 3);
    op.field("TN", s.tn, 3);
    // Index 0 has no branch because nothing follows its code: neither an ARFCN nor a MAIO is on
    // the wire, and s.frequency holds nothing of use. With 10 bits ahead of it, the description is
    // 11 bits long in that case, 22 with an ARFCN and 18 with a MAIO.
    op.choice("CARRIER", s.carrier, pbcch_carrier_codes, [&](uint32_t i) {
        if (i == 1) op.field("ARFCN", s.frequency.arfcn, 10);
        else if (i == 2) op.field("MAIO", s.frequency.maio, 6);
    });
}

template <class Op>
void describe(Op& op, psi13_without_pbcch& s) {
    op.field("RAC", s.rac, 8);
    op.field("SPGC_CCCH_SUP", s.spgc_ccch_sup, 1);
    op.field("PRIORITY_ACCESS_THR", s.priority_access_thr, 3);
    op.field("NETWORK_CONTROL_ORDER", s.network_control_order, 2);
    op.structure("GPRS Cell Options", s.cell_options);
    op.structure("GPRS Power Control Parameters", s.gprs_power_control);
}

// This case gives the repeat period and the place of the PBCCH and nothing else. The cell options
// and power control parameters belong to the other case, so they can't be read from PSI 13 when a
// PBCCH is present.
template <class Op>
void describe(Op& op, psi13_with_pbcch& s) {
    op.field("PSI1_REPEAT_PERIOD", s.psi1_repeat_period, 4);
    op.structure("PBCCH Description", s.pbcch);
}

template <class Op>
void describe(Op& op, psi13_release_11& s) {
    op.field("SI_CHANGE_ALT", s.si_change_alt, 1);
    op.padding();
}

// The additions of PSI 13 run through 99, 4, 6 and 11, each inside the one before. To send
// SI_CHANGE_ALT from Release 11, all four indicators must select their additions, and the fields
// of the levels between have to be filled with valid values.
template <class Op>
void describe(Op& op, psi13_release_6& s) {
    op.optional("LB_MS_TXPWR_MAX_CCH_PRESENT", s.lb_ms_txpwr_max_cch_present,
                [&] { op.field("LB_MS_TXPWR_MAX_CCH", s.lb_ms_txpwr_max_cch, 5); });
    op.field("SI2N_SUPPORT", s.si2n_support, 2);
    describe_additions(op, "RELEASE_11", s.release_11, s.additions,
                       [&] { op.structure("Release 11 Additions", s.additions.release_11); });
}

template <class Op>
void describe(Op& op, psi13_release_4& s) {
    op.field("SI_STATUS_IND", s.si_status_ind, 1);
    describe_additions(op, "RELEASE_6", s.release_6, s.additions,
                       [&] { op.structure("Release 6 Additions", s.additions.release_6); });
}

template <class Op>
void describe(Op& op, psi13_release_99& s) {
    op.field("SGSNR", s.sgsnr, 1);
    describe_additions(op, "RELEASE_4", s.release_4, s.additions,
                       [&] { op.structure("Release 4 Additions", s.additions.release_4); });
}

template <class Op>
void describe(Op& op, packet_system_information_13& s) {
    describe_downlink_head(op, s);
    op.field("BCCH_CHANGE_MARK", s.bcch_change_mark, 3);
    op.field("SI_CHANGE_FIELD", s.si_change_field, 4);
    op.optional("MOBILE_ALLOCATION_PRESENT", s.mobile_allocation_present,
                [&] { op.structure("SI13 Mobile Allocation", s.mobile_allocation); });
    // The two structures share storage in s.pbcch, and pbcch_present tells which one is valid. The
    // Release 99 additions come after either of them, so they do not depend on the choice.
    op.choice("PBCCH_PRESENT", s.pbcch_present, bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("Without PBCCH", s.pbcch.without_pbcch);
        else op.structure("With PBCCH", s.pbcch.with_pbcch);
    });
    describe_additions(op, "RELEASE_99", s.release_99, s.additions,
                       [&] { op.structure("Release 99 Additions", s.additions.release_99); });
    op.padding();
}

// Unlike the Release 6 additions of PSI 1, this structure does not call padding itself. The call
// at the end of PSI 14 covers it.
template <class Op>
void describe(Op& op, psi14_release_6& s) {
    op.optional("LB_MS_TXPWR_MAX_CCH_PRESENT", s.lb_ms_txpwr_max_cch_present,
                [&] { op.field("LB_MS_TXPWR_MAX_CCH", s.lb_ms_txpwr_max_cch, 5); });
    op.field("SI2N_SUPPORT", s.si2n_support, 2);
}

template <class Op>
void describe(Op& op, psi14_dtm_additions& s) {
    // The bit after the indicator tells the two uses of the DTM additions apart: it is 0 here,
    // with the CCCH access information, and 1 in pbcch_description_2. A value copied from one to
    // the other would break the fixed check of the syntax.
    op.fixed(0, 1);
    op.field("RAC", s.rac, 8);
    op.field("SI_STATUS_IND", s.si_status_ind, 1);
    describe_additions(op, "RELEASE_6", s.release_6, s.additions,
                       [&] { op.structure("Release 6 Additions", s.additions.release_6); });
}

// The fields from SPGC_CCCH_SUP to the power control parameters have the order and widths of
// psi13_without_pbcch, but RAC is missing here. It arrives in the DTM additions instead, so
// without them this message gives no RAC.
template <class Op>
void describe(Op& op, ccch_access_information& s) {
    op.field("BCCH_CHANGE_MARK", s.bcch_change_mark, 3);
    op.optional("SI13_MOBILE_ALLOCATION_PRESENT", s.si13_mobile_allocation_present,
                [&] { op.structure("SI13 Mobile Allocation", s.mobile_allocation); });
    op.field("SPGC_CCCH_SUP", s.spgc_ccch_sup, 1);
    op.field("PRIORITY_ACCESS_THR", s.priority_access_thr, 3);
    op.field("NETWORK_CONTROL_ORDER", s.network_control_order, 2);
    op.structure("GPRS Cell Options", s.cell_options);
    op.structure("GPRS Power Control Parameters", s.gprs_power_control);
    op.field("SGSNR", s.sgsnr, 1);
    describe_additions(op, "DTM_ADDITIONS", s.dtm_additions, s.additions,
                       [&] { op.structure("DTM", s.additions.dtm); });
}

template <class Op>
void describe(Op& op, pbcch_description_2& s) {
    op.field("PSI1_REPEAT_PERIOD", s.psi1_repeat_period, 4);
    op.field("PB", s.pb, 4);
    op.field("TN", s.tn, 3);
    op.structure("PBCCH Frequency Description", s.pbcch_frequency);
    // The additions are a single bit after the fixed 1, so there is no structure for them and
    // psi_changed_ind lies directly in the union with the earlier-release bits. Read it only when
    // dtm_additions says that the additions are there.
    describe_additions(op, "DTM_ADDITIONS", s.dtm_additions, s.additions, [&] {
        op.fixed(1, 1);
        op.field("PSI_CHANGED_IND", s.additions.psi_changed_ind, 1);
    });
}

template <class Op>
void describe(Op& op, packet_system_information_14& s) {
    // The header is spelled out here instead of going through describe_downlink_head, which the
    // other messages in this file call. A change to that helper does not reach PSI 14 and has to
    // be considered here separately.
    op.structure("MAC header", s.mac);
    op.field("MESSAGE_TYPE", s.message_type, 6);
    op.field("PAGE_MODE", s.page_mode, 2);
    op.choice("PBCCH_PRESENT", s.pbcch_present, bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("CCCH Access Information", s.information.ccch_access);
        else op.structure("PBCCH Description", s.information.pbcch);
    });
    op.padding();
}

// --- PSI 15 -----------------------------------------------------------------
template <class Op>
void describe(Op& op, utran_frequency_list& s) {
    // The values have 14 bits and so lie in 0 to 16383, although the array holds 16-bit elements.
    // The FDD and TDD lists are independent and either may be empty.
    op.list("FDD ARFCNs", s.fdd_arfcn_count, s.fdd_arfcns, [&](uint16_t& a) { op.field("FDD_ARFCN", a, 14); });
    op.list("TDD ARFCNs", s.tdd_arfcn_count, s.tdd_arfcns, [&](uint16_t& a) { op.field("TDD_ARFCN", a, 14); });
}

template <class Op>
void describe(Op& op, packet_system_information_15& s) {
    describe_downlink_head(op, s);
    op.optional("UTRAN_FREQUENCY_LIST_PRESENT", s.utran_frequency_list_present,
                [&] { op.structure("UTRAN Frequency List", s.utran_frequencies); });
    op.padding();
}

// --- PSI 16 -----------------------------------------------------------------
template <class Op>
void describe(Op& op, gra_id_list& s) {
    op.named_field("number_of_gra_ids", "NUMBER_OF_GRA_IDS", s.number_of_gra_ids, 3);
    // The field holds the number of identities less one, so 0 means one identity and 7 means
    // eight. A value of 2 is followed by three identities, 48 bits in all. The list can't be
    // empty, and the array needs room for eight.
    op.counted_list(
        "GRA Ids", s.gra_id_count, s.gra_ids, [&] { return op.named("number_of_gra_ids") + 1; },
        [&](uint16_t& id) { op.field("GRA_ID", id, 16); });
}

template <class Op>
void describe(Op& op, cn_domain& s) {
    op.field("CN_DOMAIN_IDENTITY", s.cn_domain_identity, 2);
    op.field("CN_DOMAIN_SPECIFIC_DRX_CYCLE_LENGTH_COEFFICIENT", s.cn_domain_specific_drx_cycle_length_coefficient, 4);
}

template <class Op>
void describe(Op& op, packet_system_information_16& s) {
    describe_downlink_head(op, s);
    op.field("PSI16_CHANGE_MARK", s.psi16_change_mark, 2);
    op.field("PSI16_INDEX", s.psi16_index, 3);
    op.field("PSI16_COUNT", s.psi16_count, 3);
    op.structure("GRA ID List", s.gra_ids);
    op.field("IU_MODE_NMO_SUPPORT", s.iu_mode_nmo_support, 1);
    op.named_field("cn_domain_list", "CN_DOMAIN_LIST", s.cn_domain_list, 2);
    // CN_DOMAIN_LIST is a count in spite of its name, again less one: its 2 bits give one to four
    // domains of 6 bits each.
    op.counted_list(
        "CN Domains", s.cn_domain_count, s.cn_domains, [&] { return op.named("cn_domain_list") + 1; },
        [&](cn_domain& d) { op.structure("CN Domain", d); });
    op.optional("THREE_G_LAC_PRESENT", s.three_g_lac_present, [&] { op.field("THREE_G_LAC", s.three_g_lac, 16); });
    op.optional("THREE_G_RAC_PRESENT", s.three_g_rac_present, [&] { op.field("THREE_G_RAC", s.three_g_rac, 8); });
    op.optional("GRA_AND_CELL_UPDATE_TIMER_PRESENT", s.gra_and_cell_update_timer_present,
                [&] { op.field("GRA_AND_CELL_UPDATE_TIMER", s.gra_and_cell_update_timer, 3); });
    op.padding();
}

// Each row ties a message type to the failure type for that message, along with its number and
// title. The numbers are not in ascending order, as 18115 for Type 13 comes after 18120 for Type
// 8, so a search of this table can't rely on sorting.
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
// The number of rows is computed from the array, so a codec added to the table is part of the
// group without a second edit.
const csn_codec_group packet_system_information_group = {
    packet_system_information_codecs,
    sizeof(packet_system_information_codecs) / sizeof(packet_system_information_codecs[0])};

}  // namespace ksv::csn
