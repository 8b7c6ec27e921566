// Element types of the neighbour cell and measurement descriptions that the
// cell change, measurement order and packet system information messages
// share: cell selection parameters, NC measurement parameters with their
// frequency lists, the 3G neighbour cell description (UTRAN FDD and TDD,
// CDMA2000, removed 3G cells), the GPRS measurement parameters, GPRS REP
// PRIORITY, the priority and E-UTRAN parameters, the CSG descriptions and
// the container repetition struct.
//
// Syntax of TS 44.060 Rel-13 (13.6.0). Members follow the syntax; a bit or
// octet string and a list are a 16-bit count and then, at the next 4-octet
// boundary, the address of their block. Names given to csn_set_named_value
// are the lengths and counts that later parts of the syntax read back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "interfaces/asn/rr/src/csn_types.h"

namespace ksv::csn {

// --- Cell Selection struct ----------------------------------------------------
struct hcs_params {
    // Three and five bits in the message: a class above 7 or a threshold above 31 fits the octets
    // here but has no coding.
    uint8_t priority_class;
    uint8_t hcs_thr;
};

struct pbcch_location_params {
    uint8_t pbcch_location;
    uint8_t psi1_repeat_period;
};

// A tagged union. Both branches start at offset 4 and overlap, so kind has to be looked at first:
// with kind 1 the octet at si13_location is really pbcch.pbcch_location.
struct si13_pbcch_location {
    uint32_t kind;  // 0 SI13_LOCATION, 1 PBCCH_LOCATION and PSI1_REPEAT_PERIOD
    union {
        uint8_t si13_location;
        pbcch_location_params pbcch;
    } location;
};

struct rxlev_access_params {
    uint8_t gprs_rxlev_access_min;
    uint8_t gprs_ms_txpwr_max_cch;
};

struct temporary_offset_params {
    uint8_t gprs_temporary_offset;
    uint8_t gprs_penalty_time;
};

// The three flags fill octets 0 to 2, then each optional part has a 32-bit presence word and its
// value at the next 4-octet boundary. The presence word, not a zero value, says whether the part
// is there, since zero is a codable value for these fields. The asserts at the end of the file fix
// the offsets, so inserting or moving a member fails the build.
struct cell_selection {
    uint8_t cell_bar_access_2;
    uint8_t exc_acc;
    uint8_t same_ra_as_serving_cell;
    uint32_t rxlev_access_present;
    rxlev_access_params rxlev_access;
    uint32_t temporary_offset_present;
    temporary_offset_params temporary_offset;
    uint32_t reselect_offset_present;
    uint8_t gprs_reselect_offset;
    uint32_t hcs_present;
    hcs_params hcs;
    uint32_t si13_pbcch_location_present;
    si13_pbcch_location si13_pbcch;
};


// As in the other describe overloads, the order of the op calls is the order of the bits in the
// message, and the last argument of op.field is the width in bits. Here 3 + 5 bits make one octet.
// Swapping two calls or changing a width changes the wire format for whichever op runs over it.
template <class Op>
void describe(Op& op, hcs_params& s) {
    op.field("PRIORITY_CLASS", s.priority_class, 3);
    op.field("HCS_THR", s.hcs_thr, 5);
}

template <class Op>
void describe(Op& op, pbcch_location_params& s) {
    op.field("PBCCH_LOCATION", s.pbcch_location, 2);
    op.field("PSI1_REPEAT_PERIOD", s.psi1_repeat_period, 4);
}

// The op ties the coded branch to s.kind and hands its index to the lambda, which describes just
// that member of the union. Index 0 takes 1 bit of location, index 1 takes 2 + 4 bits.
template <class Op>
void describe(Op& op, si13_pbcch_location& s) {
    op.choice("SI13_PBCCH_LOCATION", s.kind, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.field("SI13_LOCATION", s.location.si13_location, 1);
        else op.structure("PBCCH", s.location.pbcch);
    });
}

template <class Op>
void describe(Op& op, rxlev_access_params& s) {
    op.field("GPRS_RXLEV_ACCESS_MIN", s.gprs_rxlev_access_min, 6);
    op.field("GPRS_MS_TXPWR_MAX_CCH", s.gprs_ms_txpwr_max_cch, 5);
}

template <class Op>
void describe(Op& op, temporary_offset_params& s) {
    op.field("GPRS_TEMPORARY_OFFSET", s.gprs_temporary_offset, 3);
    op.field("GPRS_PENALTY_TIME", s.gprs_penalty_time, 5);
}

// Each optional part is a presence bit followed directly by its content. With the five parts
// absent the struct takes 3 + 5 = 8 bits; RXLEV Access present adds 6 + 5 = 11, giving 19.
template <class Op>
void describe(Op& op, cell_selection& s) {
    op.field("CELL_BAR_ACCESS_2", s.cell_bar_access_2, 1);
    op.field("EXC_ACC", s.exc_acc, 1);
    op.field("SAME_RA_AS_SERVING_CELL", s.same_ra_as_serving_cell, 1);
    op.optional("RXLEV_ACCESS_PRESENT", s.rxlev_access_present, [&] { op.structure("RXLEV Access", s.rxlev_access); });
    op.optional("TEMPORARY_OFFSET_PRESENT", s.temporary_offset_present,
                [&] { op.structure("Temporary Offset", s.temporary_offset); });
    // A part of one field needs no struct of its own: the lambda describes the member that sits
    // beside the presence word.
    op.optional("RESELECT_OFFSET_PRESENT", s.reselect_offset_present,
                [&] { op.field("GPRS_RESELECT_OFFSET", s.gprs_reselect_offset, 5); });
    op.optional("HCS_PRESENT", s.hcs_present, [&] { op.structure("Hcs", s.hcs); });
    op.optional("SI13_PBCCH_LOCATION_PRESENT", s.si13_pbcch_location_present,
                [&] { op.structure("SI13 PBCCH Location", s.si13_pbcch); });
}

// --- NC Measurement Parameters with the NC Frequency List ---------------------
struct nc_reporting_periods {
    uint8_t nc_non_drx_period;
    uint8_t nc_reporting_period_i;
    uint8_t nc_reporting_period_t;
};

// nr_of_removed_freq keeps the coded number, which is one less than the entries: a coded 4 goes
// with a removed_freq_index_count of 5. Code that fills the struct has to keep the two in step.
struct removed_frequencies {
    uint8_t nr_of_removed_freq;
    uint16_t removed_freq_index_count;
    uint8_t* removed_freq_index;  // 6 bits each, right-aligned
};

// One further frequency of an Add Frequency list.
struct added_frequency {
    // The width of this string is not stated per entry. It comes from freq_diff_length of the
    // enclosing list, so the entries of one list share it.
    uint16_t frequency_diff_count;
    uint8_t* frequency_diff;
    uint8_t bsic;
    uint32_t cell_selection_present;
    cell_selection cell_selection_params;
};

// How FREQUENCY_DIFF is sized: Packet Cell Change Order writes
// bit (val(FREQ_DIFF_LENGTH)), Packet Measurement Order bit (1 + val(...)).
enum class frequency_diff_bits : uint8_t { length, length_plus_one };

// Diff changes no member. It makes the two forms distinct types, so that describe can pick the
// width rule at compile time and a list of one message cannot be passed where the other is
// expected.
template <frequency_diff_bits Diff>
struct add_frequency_list {
    uint16_t start_frequency;
    uint8_t bsic;
    uint32_t cell_selection_present;
    cell_selection cell_selection_params;
    // Counts the further frequencies, without the start frequency, so 0 is a valid list that holds
    // just the start frequency.
    uint8_t nr_of_frequencies;
    uint8_t freq_diff_length;
    uint16_t frequency_count;
    added_frequency* frequencies;
};

// Removals are an optional single part, additions a list that may be empty, each entry with its
// own start frequency and difference width.
template <frequency_diff_bits Diff>
struct nc_frequency_list {
    uint32_t removed_present;
    removed_frequencies removed;
    uint16_t added_count;
    add_frequency_list<Diff>* added;
};

// The first three members are the ones describe_nc_head reaches by name; renaming one of them
// breaks that template.
template <frequency_diff_bits Diff>
struct nc_measurement_parameters {
    uint8_t network_control_order;
    uint32_t periods_present;
    nc_reporting_periods periods;
    uint32_t frequency_list_present;
    nc_frequency_list<Diff> frequency_list;
};

// The variants the messages use.
using pcco_nc_measurement_parameters = nc_measurement_parameters<frequency_diff_bits::length>;
using pmo_nc_measurement_parameters = nc_measurement_parameters<frequency_diff_bits::length_plus_one>;

template <class Op>
void describe(Op& op, nc_reporting_periods& s) {
    op.field("NC_NON_DRX_PERIOD", s.nc_non_drx_period, 3);
    op.field("NC_REPORTING_PERIOD_I", s.nc_reporting_period_i, 3);
    op.field("NC_REPORTING_PERIOD_T", s.nc_reporting_period_t, 3);
}

// The 5-bit number must be described before the list, because the count expression reads it back
// by name. The coding is one less than the count: 0 gives one index and 31 gives 32, so a present
// struct cannot be empty.
template <class Op>
void describe(Op& op, removed_frequencies& s) {
    op.named_field("nr_of_removed_freq", "NR_OF_REMOVED_FREQ", s.nr_of_removed_freq, 5);
    op.counted_list("Removed Freq Index", s.removed_freq_index_count, s.removed_freq_index,
                    [&] { return op.named("nr_of_removed_freq") + 1; },
                    [&](uint8_t& index) { op.field("REMOVED_FREQ_INDEX", index, 6); });
}

// Both named values are set before the list that needs them. nr_of_frequencies gives the entry
// count directly, with no + 1, so 0 leaves the list empty; freq_diff_length is read again inside
// each entry.
template <class Op, frequency_diff_bits Diff>
void describe(Op& op, add_frequency_list<Diff>& s) {
    op.field("START_FREQUENCY", s.start_frequency, 10);
    op.field("BSIC", s.bsic, 6);
    op.optional("CELL_SELECTION_PRESENT", s.cell_selection_present,
                [&] { op.structure("Cell Selection Params", s.cell_selection_params); });
    op.named_field("nr_of_frequencies", "NR_OF_FREQUENCIES", s.nr_of_frequencies, 5);
    op.named_field("freq_diff_length", "FREQ_DIFF_LENGTH", s.freq_diff_length, 3);
    op.counted_list("Frequencies", s.frequency_count, s.frequencies, [&] { return op.named("nr_of_frequencies"); },
                    [&](added_frequency& f) {
                        op.bits("FREQUENCY_DIFF", f.frequency_diff_count, f.frequency_diff, [&] {
                            // FREQ_DIFF_LENGTH has 3 bits. A coded 0 gives an empty string in the
                            // length form and 1 bit in the length_plus_one form; a coded 7 gives 7
                            // or 8 bits. Taking the wrong form shifts the BSIC and what follows it
                            // by one bit per entry.
                            return op.named("freq_diff_length") + (Diff == frequency_diff_bits::length ? 0 : 1);
                        });
                        op.field("BSIC", f.bsic, 6);
                        // Each entry has its own cell selection, apart from the one of the start
                        // frequency. The nested struct sets no named value, so freq_diff_length
                        // still holds for the next entry.
                        op.optional("CELL_SELECTION_PRESENT", f.cell_selection_present,
                                    [&] { op.structure("Cell Selection Params", f.cell_selection_params); });
                    });
}

template <class Op, frequency_diff_bits Diff>
void describe(Op& op, nc_frequency_list<Diff>& s) {
    op.optional("REMOVED_PRESENT", s.removed_present, [&] { op.structure("Removed", s.removed); });
    // op.list gets no count expression, unlike op.counted_list: no earlier field of the syntax
    // gives the number of entries. The element is described directly, without the label that
    // op.structure would add.
    op.list("Added", s.added_count, s.added, [&](add_frequency_list<Diff>& a) { describe(op, a); });
}

// The head every NC Measurement Parameters struct starts with.
template <class Op, class S>
void describe_nc_head(Op& op, S& s) {
    // S may be any struct with these three members. The caller describes its own tail right after
    // this call, where the bit position is just past the optional periods.
    op.field("NETWORK_CONTROL_ORDER", s.network_control_order, 2);
    op.optional("PERIODS_PRESENT", s.periods_present, [&] { op.structure("Periods", s.periods); });
}

template <class Op, frequency_diff_bits Diff>
void describe(Op& op, nc_measurement_parameters<Diff>& s) {
    // The head has to come first; the frequency list's presence bit follows it directly. Diff
    // travels with the type of s.frequency_list, so nothing here chooses the width rule.
    describe_nc_head(op, s);
    op.optional("FREQUENCY_LIST_PRESENT", s.frequency_list_present,
                [&] { op.structure("NC Frequency List", s.frequency_list); });
}

// --- 3G Neighbour Cell Description ----------------------------------------------
// Repeated UTRAN FDD Neighbour Cells: the fixed 0 has no member; the cell
// information field is kept as its bits.
struct utran_fdd_neighbour_cells {
    uint16_t fdd_arfcn;
    uint8_t fdd_indic0;
    // The number of cells as coded. It is also what the length of fdd_cell_information is worked
    // out from, so changing one without the other leaves the struct inconsistent.
    uint8_t nr_of_fdd_cells;
    uint16_t fdd_cell_information_count;
    uint8_t* fdd_cell_information;
};

struct utran_fdd_description {
    uint32_t bandwidth_fdd_present;
    uint8_t bandwidth_fdd;
    uint16_t cell_count;
    utran_fdd_neighbour_cells* cells;
};

// The members follow the TDD order, with the indicator ahead of the ARFCN, while the FDD struct
// has it after.
struct utran_tdd_neighbour_cells {
    uint8_t tdd_indic0;
    uint16_t tdd_arfcn;
    uint8_t nr_of_tdd_cells;
    uint16_t tdd_cell_information_count;
    uint8_t* tdd_cell_information;
};

struct utran_tdd_description {
    uint32_t bandwidth_tdd_present;
    uint8_t bandwidth_tdd;
    uint16_t cell_count;
    utran_tdd_neighbour_cells* cells;
};

// CDMA2000: the additional pilot information of each cell.
struct cdma2000_td {
    uint8_t td_mode;
    uint8_t td_power_level;
};

// walsh_len_a is the coded value, six less than the number of bits in aux_pilot_walsh.
struct cdma2000_aux_pilot {
    uint8_t qof;
    uint8_t walsh_len_a;
    uint16_t aux_pilot_walsh_count;
    uint8_t* aux_pilot_walsh;
};

struct cdma2000_aux_td {
    uint8_t qof;
    uint8_t walsh_len_b;
    uint16_t aux_td_walsh_count;
    uint8_t* aux_td_walsh;
    uint8_t aux_td_power_level;
    uint8_t td_mode;
};

struct cdma2000_sr3_pilot {
    uint8_t sr3_prim_pilot;
    uint8_t sr3_pilot_power1;
    uint8_t sr3_pilot_power2;
};

// The same form as the Walsh2 struct below. They stay separate types because their fields carry
// different labels and their lengths are read back under different names.
struct cdma2000_sr3_aux_walsh1 {
    uint8_t qof1;
    uint8_t walsh_length1;
    uint16_t aux_pilot_walsh1_count;
    uint8_t* aux_pilot_walsh1;
};

struct cdma2000_sr3_aux_walsh2 {
    uint8_t qof2;
    uint8_t walsh_length2;
    uint16_t aux_pilot_walsh2_count;
    uint8_t* aux_pilot_walsh2;
};

// Holds one mandatory Walsh string and two optional structs, each with a string of its own length.
// It contains addresses, so its size, and that of the union it belongs to, depends on the address
// width and is not among the asserts at the end of the file.
struct cdma2000_sr3_aux {
    uint8_t sr3_prim_pilot;
    uint8_t sr3_pilot_power1;
    uint8_t sr3_pilot_power2;
    uint8_t qof;
    uint8_t walsh_len_c;
    uint16_t aux_walsh_len_count;
    uint8_t* aux_walsh_len;
    uint32_t walsh1_present;
    cdma2000_sr3_aux_walsh1 walsh1;
    uint32_t walsh2_present;
    cdma2000_sr3_aux_walsh2 walsh2;
};

// Codes 000, 001, 010, 011 and 110 (choice words 0 to 4).
struct cdma2000_pilot_info {
    // The index into cdma2000_pilot_codes, not the code itself: the SR3 Aux form has kind 4 but is
    // coded 110. It also says which member of info is in use.
    uint32_t kind;
    union {
        cdma2000_td td;
        cdma2000_aux_pilot aux_pilot;
        cdma2000_aux_td aux_td;
        cdma2000_sr3_pilot sr3_pilot;
        cdma2000_sr3_aux sr3_aux;
    } info;
};

struct cdma2000_cell {
    uint16_t pilot_pn_offset;
    uint32_t pilot_info_present;
    cdma2000_pilot_info pilot_info;
};

// number_cdma2000_cells is the value in the message and cell_count the length of the cells array.
// They are equal, as describe uses the number without an offset.
struct cdma2000_description {
    uint8_t cdma2000_frequency_band;
    uint16_t cdma2000_frequency;
    uint8_t number_cdma2000_cells;
    uint16_t cell_count;
    cdma2000_cell* cells;
};

// cell_diff_length_3g is the bit length of cell_diff_3g as it stands, with no offset, so 0 means
// an empty string.
struct removed_3g_cell {
    uint8_t removed_3gcell_index;
    uint8_t cell_diff_length_3g;
    uint16_t cell_diff_3g_count;
    uint8_t* cell_diff_3g;
};

// n2 is one less than cell_count, so a group holds 1 to 32 cells.
struct removed_3g_cell_group {
    uint8_t n2;
    uint16_t cell_count;
    removed_3g_cell* cells;
};

// n1 is one less than group_count. Its 2 bits allow 1 to 4 groups, and with up to 32 cells in each
// the description reaches at most 128 cells.
struct removed_3g_cell_description {
    uint8_t n1;
    uint16_t group_count;
    removed_3g_cell_group* groups;
};

// The description of Packet Measurement Order and Packet System Information
// Type 3 quater, with CDMA2000.
struct neighbour_cell_description_3g {
    // The members up to utran_tdd have the same names as in the Packet Cell Change Order form,
    // because describe_3g_neighbour_head serves both. A change to one of them must be made in both
    // structs.
    uint32_t index_start_3g_present;
    uint8_t index_start_3g;
    uint32_t absolute_index_start_emr_present;
    uint8_t absolute_index_start_emr;
    uint32_t utran_fdd_present;
    utran_fdd_description utran_fdd;
    uint32_t utran_tdd_present;
    utran_tdd_description utran_tdd;
    uint32_t cdma2000_present;
    cdma2000_description cdma2000;
    uint32_t removed_3g_cells_present;
    removed_3g_cell_description removed_3g_cells;
};

// The description of Packet Cell Change Order, without CDMA2000.
struct cco_neighbour_cell_description_3g {
    uint32_t index_start_3g_present;
    uint8_t index_start_3g;
    uint32_t absolute_index_start_emr_present;
    uint8_t absolute_index_start_emr;
    uint32_t utran_fdd_present;
    utran_fdd_description utran_fdd;
    uint32_t utran_tdd_present;
    utran_tdd_description utran_tdd;
    uint32_t removed_3g_cells_present;
    removed_3g_cell_description removed_3g_cells;
};

// The position in this table is the choice index that describe switches on, so entries must not be
// reordered. Codes 100, 101 and 111 have no entry, which is why index 4 and code 110 differ.
inline constexpr csn_code cdma2000_pilot_codes[] = {{0b000, 3}, {0b001, 3}, {0b010, 3}, {0b011, 3}, {0b110, 3}};

// The fixed 0 comes first, then 14 + 1 + 5 bits, so the cell information starts 21 bits into the
// struct. Its length is not sent; the op works it out from the value named nr_of_fdd_cells, which
// therefore has to be described before it.
template <class Op>
void describe(Op& op, utran_fdd_neighbour_cells& s) {
    op.fixed(0, 1);
    op.field("FDD_ARFCN", s.fdd_arfcn, 14);
    op.field("FDD_INDIC0", s.fdd_indic0, 1);
    op.named_field("nr_of_fdd_cells", "NR_OF_FDD_CELLS", s.nr_of_fdd_cells, 5);
    op.bits("FDD_CELL_INFORMATION", s.fdd_cell_information_count, s.fdd_cell_information,
            [&] { return op.fdd_cell_info_bits("nr_of_fdd_cells"); });
}

template <class Op>
void describe(Op& op, utran_fdd_description& s) {
    op.optional("BANDWIDTH_FDD_PRESENT", s.bandwidth_fdd_present,
                [&] { op.field("BANDWIDTH_FDD", s.bandwidth_fdd, 3); });
    op.list("Repeated UTRAN FDD Neighbour Cells", s.cell_count, s.cells,
            [&](utran_fdd_neighbour_cells& c) { describe(op, c); });
}

// The fixed 0 sits between the indicator and the ARFCN, not in front as for FDD. The lead is again
// 21 bits, so copying the FDD order would keep the length and still misplace the bits. The length
// of the cell information uses the TDD rule of the op.
template <class Op>
void describe(Op& op, utran_tdd_neighbour_cells& s) {
    op.field("TDD_INDIC0", s.tdd_indic0, 1);
    op.fixed(0, 1);
    op.field("TDD_ARFCN", s.tdd_arfcn, 14);
    op.named_field("nr_of_tdd_cells", "NR_OF_TDD_CELLS", s.nr_of_tdd_cells, 5);
    op.bits("TDD_CELL_INFORMATION", s.tdd_cell_information_count, s.tdd_cell_information,
            [&] { return op.tdd_cell_info_bits("nr_of_tdd_cells"); });
}

template <class Op>
void describe(Op& op, utran_tdd_description& s) {
    op.optional("BANDWIDTH_TDD_PRESENT", s.bandwidth_tdd_present,
                [&] { op.field("BANDWIDTH_TDD", s.bandwidth_tdd, 3); });
    op.list("Repeated UTRAN TDD Neighbour Cells", s.cell_count, s.cells,
            [&](utran_tdd_neighbour_cells& c) { describe(op, c); });
}

template <class Op>
void describe(Op& op, cdma2000_td& s) {
    op.field("TD_MODE", s.td_mode, 2);
    op.field("TD_POWER_LEVEL", s.td_power_level, 3);
}

// The 3-bit length is coded less six: 0 stands for 6 bits of Walsh code and 7 for 13. The string
// can thus need more than one octet, though the length field is small.
template <class Op>
void describe(Op& op, cdma2000_aux_pilot& s) {
    op.field("QOF", s.qof, 2);
    op.named_field("walsh_len_a", "WALSH_LEN_A", s.walsh_len_a, 3);
    op.bits("AUX_PILOT_WALSH", s.aux_pilot_walsh_count, s.aux_pilot_walsh,
            [&] { return op.named("walsh_len_a") + 6; });
}

// Two fields follow the variable string, so their position depends on walsh_len_b. A coded 2 gives
// 2 + 6 = 8 Walsh bits and the struct takes 2 + 3 + 8 + 2 + 2 = 17 bits; a wrong length would
// misplace the power level and the mode.
template <class Op>
void describe(Op& op, cdma2000_aux_td& s) {
    op.field("QOF", s.qof, 2);
    op.named_field("walsh_len_b", "WALSH_LEN_B", s.walsh_len_b, 3);
    op.bits("AUX_TD_WALSH", s.aux_td_walsh_count, s.aux_td_walsh, [&] { return op.named("walsh_len_b") + 6; });
    op.field("AUX_TD_POWER_LEVEL", s.aux_td_power_level, 2);
    op.field("TD_MODE", s.td_mode, 2);
}

template <class Op>
void describe(Op& op, cdma2000_sr3_pilot& s) {
    op.field("SR3_PRIM_PILOT", s.sr3_prim_pilot, 2);
    op.field("SR3_PILOT_POWER1", s.sr3_pilot_power1, 3);
    op.field("SR3_PILOT_POWER2", s.sr3_pilot_power2, 3);
}

// The length is read back under walsh_length1, not walsh_len_c, so describing this struct inside
// SR3 Aux leaves the outer length value as it was.
template <class Op>
void describe(Op& op, cdma2000_sr3_aux_walsh1& s) {
    op.field("QOF1", s.qof1, 2);
    op.named_field("walsh_length1", "WALSH_LENGTH1", s.walsh_length1, 3);
    op.bits("AUX_PILOT_WALSH1", s.aux_pilot_walsh1_count, s.aux_pilot_walsh1,
            [&] { return op.named("walsh_length1") + 6; });
}

template <class Op>
void describe(Op& op, cdma2000_sr3_aux_walsh2& s) {
    op.field("QOF2", s.qof2, 2);
    op.named_field("walsh_length2", "WALSH_LENGTH2", s.walsh_length2, 3);
    op.bits("AUX_PILOT_WALSH2", s.aux_pilot_walsh2_count, s.aux_pilot_walsh2,
            [&] { return op.named("walsh_length2") + 6; });
}

// The first three fields match the SR3 Pilot struct but are members here, as the form continues
// with a Walsh code. With WALSH_LEN_C 0 and both optional structs absent it takes 2 + 3 + 3 + 2 +
// 3 + 6 + 1 + 1 = 21 bits.
template <class Op>
void describe(Op& op, cdma2000_sr3_aux& s) {
    op.field("SR3_PRIM_PILOT", s.sr3_prim_pilot, 2);
    op.field("SR3_PILOT_POWER1", s.sr3_pilot_power1, 3);
    op.field("SR3_PILOT_POWER2", s.sr3_pilot_power2, 3);
    op.field("QOF", s.qof, 2);
    op.named_field("walsh_len_c", "WALSH_LEN_C", s.walsh_len_c, 3);
    op.bits("AUX_WALSH_LEN", s.aux_walsh_len_count, s.aux_walsh_len, [&] { return op.named("walsh_len_c") + 6; });
    op.optional("WALSH1_PRESENT", s.walsh1_present, [&] { op.structure("Walsh1", s.walsh1); });
    op.optional("WALSH2_PRESENT", s.walsh2_present, [&] { op.structure("Walsh2", s.walsh2); });
}

template <class Op>
void describe(Op& op, cdma2000_pilot_info& s) {
    op.choice("PILOT_INFO", s.kind, cdma2000_pilot_codes, [&](uint32_t i) {
        // The index selects both the union member and its layout, so each case must stay paired
        // with the same position in cdma2000_pilot_codes.
        switch (i) {
        case 0: op.structure("TD", s.info.td); break;
        case 1: op.structure("Aux Pilot", s.info.aux_pilot); break;
        case 2: op.structure("Aux TD", s.info.aux_td); break;
        case 3: op.structure("SR3 Pilot", s.info.sr3_pilot); break;
        // Stands for index 4, the last of the five codes. A sixth code added to the table would
        // land here too unless it got a case of its own.
        default: op.structure("SR3 Aux", s.info.sr3_aux); break;
        }
    });
}

// The offset has 9 bits, 0 to 511, hence the 16-bit member. A cell without pilot information takes
// 10 bits.
template <class Op>
void describe(Op& op, cdma2000_cell& s) {
    op.field("PILOT_PN_OFFSET", s.pilot_pn_offset, 9);
    op.optional("PILOT_INFO_PRESENT", s.pilot_info_present, [&] { op.structure("Pilot Info", s.pilot_info); });
}

// Band and frequency are given once for the whole description, 5 + 11 bits, and then the cell
// count. A coded count of 0 describes no cells.
template <class Op>
void describe(Op& op, cdma2000_description& s) {
    op.field("CDMA2000_FREQUENCY_BAND", s.cdma2000_frequency_band, 5);
    op.field("CDMA2000_FREQUENCY", s.cdma2000_frequency, 11);
    op.named_field("number_cdma2000_cells", "NUMBER_CDMA2000_CELLS", s.number_cdma2000_cells, 5);
    op.counted_list("Cells", s.cell_count, s.cells, [&] { return op.named("number_cdma2000_cells"); },
                    [&](cdma2000_cell& c) { describe(op, c); });
}

// The name read back starts with a letter while the printed label starts with a digit; the two are
// independent, but the name must be spelled alike in both calls. A length of 0 leaves just the 7 +
// 3 bits.
template <class Op>
void describe(Op& op, removed_3g_cell& s) {
    op.field("REMOVED_3GCELL_INDEX", s.removed_3gcell_index, 7);
    op.named_field("p_3_g_cell_diff_length", "3G_CELL_DIFF_LENGTH", s.cell_diff_length_3g, 3);
    op.bits("3GCELL_DIFF", s.cell_diff_3g_count, s.cell_diff_3g, [&] { return op.named("p_3_g_cell_diff_length"); });
}

// Each group sets n2 anew before its own list reads it, so groups may differ in size. A coded 0
// still means one cell.
template <class Op>
void describe(Op& op, removed_3g_cell_group& s) {
    op.named_field("n2", "N2", s.n2, 5);
    op.counted_list("Cells", s.cell_count, s.cells, [&] { return op.named("n2") + 1; },
                    [&](removed_3g_cell& c) { describe(op, c); });
}

// n1 and n2 have to remain different names: the groups set n2 while the list sized from n1 is
// being described. With N1 = 1 there are two groups, and with N2 = 0 and N2 = 2 in them, 1 + 3 = 4
// removed cells.
template <class Op>
void describe(Op& op, removed_3g_cell_description& s) {
    op.named_field("n1", "N1", s.n1, 2);
    op.counted_list("Groups", s.group_count, s.groups, [&] { return op.named("n1") + 1; },
                    [&](removed_3g_cell_group& g) { describe(op, g); });
}

// Index_Start_3G, Absolute_Index_Start_EMR, UTRAN FDD and TDD descriptions:
// the start both forms share.
template <class Op, class S>
void describe_3g_neighbour_head(Op& op, S& s) {
    // Works on either struct through the shared member names. The four presence bits come in this
    // order, so with nothing present the head takes 4 bits.
    op.optional("INDEX_START_3G_PRESENT", s.index_start_3g_present,
                [&] { op.field("INDEX_START_3G", s.index_start_3g, 7); });
    op.optional("ABSOLUTE_INDEX_START_EMR_PRESENT", s.absolute_index_start_emr_present,
                [&] { op.field("ABSOLUTE_INDEX_START_EMR", s.absolute_index_start_emr, 7); });
    op.optional("UTRAN_FDD_PRESENT", s.utran_fdd_present, [&] { op.structure("UTRAN FDD Description", s.utran_fdd); });
    op.optional("UTRAN_TDD_PRESENT", s.utran_tdd_present, [&] { op.structure("UTRAN TDD Description", s.utran_tdd); });
}

template <class Op>
void describe(Op& op, neighbour_cell_description_3g& s) {
    describe_3g_neighbour_head(op, s);
    // The CDMA2000 presence bit lies between the shared head and the removed cells. It belongs to
    // this form alone, which is why it is not part of the shared head.
    op.optional("CDMA2000_PRESENT", s.cdma2000_present, [&] { op.structure("CDMA2000 Description", s.cdma2000); });
    op.optional("REMOVED_3G_CELLS_PRESENT", s.removed_3g_cells_present,
                [&] { op.structure("Removed 3Gcell Description", s.removed_3g_cells); });
}

template <class Op>
void describe(Op& op, cco_neighbour_cell_description_3g& s) {
    // After the head comes the removed cells bit at once. Using the form with CDMA2000 here would
    // take that bit for the CDMA2000 one.
    describe_3g_neighbour_head(op, s);
    op.optional("REMOVED_3G_CELLS_PRESENT", s.removed_3g_cells_present,
                [&] { op.structure("Removed 3Gcell Description", s.removed_3g_cells); });
}

// --- GPRS REP PRIORITY, CCN support -------------------------------------------
// Number_Cells, then that many one-bit values, one octet each.
struct gprs_rep_priority_description {
    // Up to 127, from 7 bits. The array then needs one octet per cell, though the message spends a
    // single bit on each.
    uint8_t number_cells;
    uint16_t rep_priority_count;
    uint8_t* rep_priority;
};

struct ccn_support_description {
    uint8_t number_cells;
    uint16_t ccn_supported_count;
    uint8_t* ccn_supported;
};

// The values are described as a counted list of 1-bit fields, not as one bit string, so each cell
// has its own element. NUMBER_CELLS 3 is followed by three bits and makes three array entries; 0
// is followed by none.
template <class Op>
void describe(Op& op, gprs_rep_priority_description& s) {
    op.named_field("number_cells", "NUMBER_CELLS", s.number_cells, 7);
    op.counted_list("Rep Priority", s.rep_priority_count, s.rep_priority, [&] { return op.named("number_cells"); },
                    [&](uint8_t& p) { op.field("REP_PRIORITY", p, 1); });
}

// Uses the same name, number_cells, as the description above. That causes no mix-up, since each
// description sets the value right before its own list reads it.
template <class Op>
void describe(Op& op, ccn_support_description& s) {
    op.named_field("number_cells", "NUMBER_CELLS", s.number_cells, 7);
    op.counted_list("CCN Supported", s.ccn_supported_count, s.ccn_supported, [&] { return op.named("number_cells"); },
                    [&](uint8_t& p) { op.field("CCN_SUPPORTED", p, 1); });
}

// --- GPRS measurement parameters ------------------------------------------------
struct reporting_offset_threshold {
    uint8_t reporting_offset;
    uint8_t reporting_threshold;
};

template <class Op>
void describe(Op& op, reporting_offset_threshold& s) {
    op.field("REPORTING_OFFSET", s.reporting_offset, 3);
    op.field("REPORTING_THRESHOLD", s.reporting_threshold, 3);
}

// The five bands of the GPRS MEASUREMENT PARAMETERS description.
struct band_reporting {
    // Each band takes 8 octets: a presence word, two octets of values and two of padding. The
    // fifth value therefore starts at 4 * 8 + 4 = 36 and the struct has 40 octets.
    uint32_t band_900_present;
    reporting_offset_threshold band_900;
    uint32_t band_1800_present;
    reporting_offset_threshold band_1800;
    uint32_t band_400_present;
    reporting_offset_threshold band_400;
    uint32_t band_1900_present;
    reporting_offset_threshold band_1900;
    uint32_t band_850_present;
    reporting_offset_threshold band_850;
};

// The bands follow the order of the syntax, not of frequency: 400 comes third and 850 last. From 5
// bits with no band present it grows by 6 per band, to 35 with all five.
template <class Op>
void describe(Op& op, band_reporting& s) {
    op.optional("900_PRESENT", s.band_900_present, [&] { op.structure("900", s.band_900); });
    op.optional("1800_PRESENT", s.band_1800_present, [&] { op.structure("1800", s.band_1800); });
    op.optional("400_PRESENT", s.band_400_present, [&] { op.structure("400", s.band_400); });
    op.optional("1900_PRESENT", s.band_1900_present, [&] { op.structure("1900", s.band_1900); });
    op.optional("850_PRESENT", s.band_850_present, [&] { op.structure("850", s.band_850); });
}

// Packet Cell Change Order and Packet Measurement Order: SCALE_ORD plain.
struct gprs_measurement_parameters {
    uint32_t multiband_reporting_present;
    uint8_t multiband_reporting;
    uint32_t serving_band_reporting_present;
    uint8_t serving_band_reporting;
    uint8_t scale_ord;
    band_reporting bands;
};

// SCALE_ORD is mandatory and sits between optional parts. With both reporting fields and the five
// bands absent the description still takes 1 + 1 + 2 + 5 = 9 bits.
template <class Op>
void describe(Op& op, gprs_measurement_parameters& s) {
    op.optional("MULTIBAND_REPORTING_PRESENT", s.multiband_reporting_present,
                [&] { op.field("MULTIBAND_REPORTING", s.multiband_reporting, 2); });
    op.optional("SERVING_BAND_REPORTING_PRESENT", s.serving_band_reporting_present,
                [&] { op.field("SERVING_BAND_REPORTING", s.serving_band_reporting, 2); });
    op.field("SCALE_ORD", s.scale_ord, 2);
    op.structure("Bands", s.bands);
}

struct fdd_reporting {
    uint8_t fdd_rep_quant;
    uint8_t fdd_multirat_reporting;
};

// The UTRAN part of a GPRS 3G MEASUREMENT PARAMETERS description.
struct utran_reporting {
    // FDD has two values behind one presence word, TDD just one, so the TDD value is a plain
    // member and not a struct.
    uint32_t fdd_reporting_present;
    fdd_reporting fdd;
    uint32_t fdd_offset_present;
    reporting_offset_threshold fdd_offset;
    uint32_t tdd_multirat_reporting_present;
    uint8_t tdd_multirat_reporting;
    uint32_t tdd_offset_present;
    reporting_offset_threshold tdd_offset;
};

template <class Op>
void describe(Op& op, fdd_reporting& s) {
    op.field("FDD_REP_QUANT", s.fdd_rep_quant, 1);
    op.field("FDD_MULTIRAT_REPORTING", s.fdd_multirat_reporting, 2);
}

// Four independent presence bits: an offset may come without the reporting fields of the same
// mode. The length runs from 4 bits to 4 + 3 + 6 + 2 + 6 = 21.
template <class Op>
void describe(Op& op, utran_reporting& s) {
    op.optional("FDD_REPORTING_PRESENT", s.fdd_reporting_present, [&] { op.structure("FDD", s.fdd); });
    op.optional("FDD_OFFSET_PRESENT", s.fdd_offset_present, [&] { op.structure("FDD Offset", s.fdd_offset); });
    op.optional("TDD_MULTIRAT_REPORTING_PRESENT", s.tdd_multirat_reporting_present,
                [&] { op.field("TDD_MULTIRAT_REPORTING", s.tdd_multirat_reporting, 2); });
    op.optional("TDD_OFFSET_PRESENT", s.tdd_offset_present, [&] { op.structure("TDD Offset", s.tdd_offset); });
}

// Qsearch_P, the bit that was 3G_SEARCH_PRIO (kept as received so that a
// block encodes back the same), the UTRAN reporting (Packet Cell Change Order).
struct gprs_3g_measurement_parameters {
    // qsearch_p and search_prio_3g take the first two octets and utran starts at 4. The CDMA2000
    // variant begins with the same three members so that one head template can describe both.
    uint8_t qsearch_p;
    uint8_t search_prio_3g;
    utran_reporting utran;
};

// The same with the CDMA2000 reporting (Packet Measurement Order, Packet
// System Information Type 3 quater).
struct gprs_3g_measurement_parameters_cdma2000 {
    uint8_t qsearch_p;
    uint8_t search_prio_3g;
    utran_reporting utran;
    uint32_t cdma2000_multirat_reporting_present;
    uint8_t cdma2000_multirat_reporting;
    uint32_t cdma2000_offset_present;
    reporting_offset_threshold cdma2000_offset;
};

template <class Op, class S>
void describe_3g_measurement_head(Op& op, S& s) {
    // The two fields take 4 + 1 bits, and the UTRAN part follows without a presence bit of its
    // own, so its four presence bits are there in either variant.
    op.field("QSEARCH_P", s.qsearch_p, 4);
    op.field("3G_SEARCH_PRIO", s.search_prio_3g, 1);
    op.structure("UTRAN", s.utran);
}

template <class Op>
void describe(Op& op, gprs_3g_measurement_parameters& s) {
    describe_3g_measurement_head(op, s);
}

// The CDMA2000 parts come after the complete UTRAN part, each behind its own presence bit. With
// both absent this form is still two bits longer than the plain one, so the two types cannot be
// swapped.
template <class Op>
void describe(Op& op, gprs_3g_measurement_parameters_cdma2000& s) {
    describe_3g_measurement_head(op, s);
    op.optional("CDMA2000_MULTIRAT_REPORTING_PRESENT", s.cdma2000_multirat_reporting_present,
                [&] { op.field("CDMA2000_MULTIRAT_REPORTING", s.cdma2000_multirat_reporting, 2); });
    op.optional("CDMA2000_OFFSET_PRESENT", s.cdma2000_offset_present,
                [&] { op.structure("CDMA2000 Offset", s.cdma2000_offset); });
}

// GPRS 3G Additional Measurement Parameters Description 2.
struct gprs_3g_additional_measurement_parameters_2 {
    // A struct for a single optional value: the presence word tells a threshold coded as 0 from
    // one that was not sent.
    uint32_t fdd_reporting_threshold_2_present;
    uint8_t fdd_reporting_threshold_2;
};

template <class Op>
void describe(Op& op, gprs_3g_additional_measurement_parameters_2& s) {
    op.optional("FDD_REPORTING_THRESHOLD_2_PRESENT", s.fdd_reporting_threshold_2_present,
                [&] { op.field("FDD_REPORTING_THRESHOLD_2", s.fdd_reporting_threshold_2, 6); });
}

// --- PCID Group, E-UTRAN parameters (TS 44.060 12.53, 12.57) -------------------
struct pcid_pattern {
    // One less than the number of bits in pcid_pattern, so a pattern has 1 to 8 bits. The member
    // pcid_pattern has the name of its struct, which C++ allows as long as the struct declares no
    // constructor.
    uint8_t pcid_pattern_length;
    uint16_t pcid_pattern_count;
    uint8_t* pcid_pattern;
    uint8_t pcid_pattern_sense;
};

// Three ways to name cells, usable together: single identities, one optional bitmap group and bit
// patterns. A count of 0 means that way is not used.
struct pcid_group {
    uint16_t pcid_count;
    uint16_t* pcids;
    uint32_t pcid_bitmap_group_present;
    uint8_t pcid_bitmap_group;
    uint16_t pattern_count;
    pcid_pattern* patterns;
};

// The length must come first, since the string reads it back. A coded 2 gives 3 pattern bits, and
// the sense bit then follows at bit 3 + 3 = 6 of the struct, counted from 0.
template <class Op>
void describe(Op& op, pcid_pattern& s) {
    op.named_field("pcid_pattern_length", "PCID_PATTERN_LENGTH", s.pcid_pattern_length, 3);
    op.bits("PCID_PATTERN", s.pcid_pattern_count, s.pcid_pattern, [&] { return op.named("pcid_pattern_length") + 1; });
    op.field("PCID_PATTERN_SENSE", s.pcid_pattern_sense, 1);
}

// Identities have 9 bits, so their elements are 16-bit. Each pattern sets pcid_pattern_length
// again before using it, so patterns in one group can differ in length.
template <class Op>
void describe(Op& op, pcid_group& s) {
    op.list("PCID", s.pcid_count, s.pcids, [&](uint16_t& p) { op.field("PCID", p, 9); });
    op.optional("PCID_BITMAP_GROUP_PRESENT", s.pcid_bitmap_group_present,
                [&] { op.field("PCID_BITMAP_GROUP", s.pcid_bitmap_group, 6); });
    op.list("PCID Patterns", s.pattern_count, s.patterns, [&](pcid_pattern& p) { describe(op, p); });
}

// reporting_threshold is mandatory, while the second threshold and the offset each have a presence
// word. The order on the wire is threshold, second threshold, offset, unlike
// reporting_offset_threshold, where the offset comes first.
struct e_utran_reporting_threshold {
    uint8_t reporting_threshold;
    uint32_t reporting_threshold_2_present;
    uint8_t reporting_threshold_2;
    uint32_t reporting_offset_present;
    uint8_t reporting_offset;
};

template <class Op>
void describe(Op& op, e_utran_reporting_threshold& s) {
    op.field("REPORTING_THRESHOLD", s.reporting_threshold, 3);
    op.optional("REPORTING_THRESHOLD_2_PRESENT", s.reporting_threshold_2_present,
                [&] { op.field("REPORTING_THRESHOLD_2", s.reporting_threshold_2, 6); });
    op.optional("REPORTING_OFFSET_PRESENT", s.reporting_offset_present,
                [&] { op.field("REPORTING_OFFSET", s.reporting_offset, 3); });
}

// FDD and TDD use the same 20-octet struct. After three octets of fields and one of padding, its
// two copies start at 8 and 32.
struct gprs_e_utran_measurement_parameters {
    uint8_t qsearch_p_e_utran;
    uint8_t e_utran_rep_quant;
    uint8_t e_utran_multirat_reporting;
    uint32_t fdd_present;
    e_utran_reporting_threshold fdd;
    uint32_t tdd_present;
    e_utran_reporting_threshold tdd;
};

// The fixed fields take 4 + 1 + 2 = 7 bits, then each mode has a presence bit. A mode that is
// present but gives just its threshold adds 3 + 1 + 1 = 5 bits.
template <class Op>
void describe(Op& op, gprs_e_utran_measurement_parameters& s) {
    op.field("QSEARCH_P_E_UTRAN", s.qsearch_p_e_utran, 4);
    op.field("E_UTRAN_REP_QUANT", s.e_utran_rep_quant, 1);
    op.field("E_UTRAN_MULTIRAT_REPORTING", s.e_utran_multirat_reporting, 2);
    op.optional("E_UTRAN_FDD_PRESENT", s.fdd_present, [&] { op.structure("E-UTRAN FDD", s.fdd); });
    op.optional("E_UTRAN_TDD_PRESENT", s.tdd_present, [&] { op.structure("E-UTRAN TDD", s.tdd); });
}

struct e_utran_earfcn {
    uint16_t earfcn;
    uint32_t measurement_bandwidth_present;
    uint8_t measurement_bandwidth;
};

// EARFCN uses the full 16 bits of its member, so no value is left over to mark a missing one. The
// bandwidth belongs to this frequency alone and has its own presence bit.
template <class Op>
void describe(Op& op, e_utran_earfcn& s) {
    op.field("EARFCN", s.earfcn, 16);
    op.optional("MEASUREMENT_BANDWIDTH_PRESENT", s.measurement_bandwidth_present,
                [&] { op.field("MEASUREMENT_BANDWIDTH", s.measurement_bandwidth, 3); });
}

// One set of priority and thresholds for the listed frequencies. Frequencies that need other
// values go in a further entry of the neighbour cell list.
struct e_utran_neighbour_cells {
    uint16_t earfcn_count;
    e_utran_earfcn* earfcns;
    uint32_t e_utran_priority_present;
    uint8_t e_utran_priority;
    uint8_t thresh_e_utran_high;
    uint32_t thresh_e_utran_low_present;
    uint8_t thresh_e_utran_low;
    uint32_t e_utran_qrxlevmin_present;
    uint8_t e_utran_qrxlevmin;
};

template <class Op>
void describe(Op& op, e_utran_neighbour_cells& s) {
    op.list("EARFCNs", s.earfcn_count, s.earfcns, [&](e_utran_earfcn& e) { describe(op, e); });
    op.optional("E_UTRAN_PRIORITY_PRESENT", s.e_utran_priority_present,
                [&] { op.field("E_UTRAN_PRIORITY", s.e_utran_priority, 3); });
    // Mandatory, though the fields around it are optional: it is coded even when the priority is
    // absent. Leaving it out in that case would shift the rest of the entry by 5 bits.
    op.field("THRESH_E_UTRAN_HIGH", s.thresh_e_utran_high, 5);
    op.optional("THRESH_E_UTRAN_LOW_PRESENT", s.thresh_e_utran_low_present,
                [&] { op.field("THRESH_E_UTRAN_LOW", s.thresh_e_utran_low, 5); });
    op.optional("E_UTRAN_QRXLEVMIN_PRESENT", s.e_utran_qrxlevmin_present,
                [&] { op.field("E_UTRAN_QRXLEVMIN", s.e_utran_qrxlevmin, 5); });
}

// Repeated E-UTRAN Not Allowed Cells (also in the E-UTRAN parameters of
// Measurement Information, TS 44.018).
struct e_utran_not_allowed_cells {
    pcid_group not_allowed_cells;
    uint16_t frequency_index_count;
    uint8_t* e_utran_frequency_index;
};

// The group is embedded and described first, then the list of 3-bit indices. The op.list form
// allows no index at all, which leaves frequency_index_count at 0.
template <class Op>
void describe(Op& op, e_utran_not_allowed_cells& s) {
    op.structure("Not Allowed Cells", s.not_allowed_cells);
    op.list("E-UTRAN Frequency Index", s.frequency_index_count, s.e_utran_frequency_index,
            [&](uint8_t& i) { op.field("E_UTRAN_FREQUENCY_INDEX", i, 3); });
}

// Here the groups are a list, unlike the single group of the not allowed cells, and the frequency
// indices after them belong to the entry as a whole.
struct e_utran_pcid_to_ta_mapping {
    uint16_t group_count;
    pcid_group* pcid_to_ta_mapping;
    uint16_t frequency_index_count;
    uint8_t* e_utran_frequency_index;
};

// Each PCID group holds lists of its own, so this describes lists within a list. A group must be
// described completely before the next one starts.
template <class Op>
void describe(Op& op, e_utran_pcid_to_ta_mapping& s) {
    op.list("PCID To TA Mapping", s.group_count, s.pcid_to_ta_mapping, [&](pcid_group& g) { describe(op, g); });
    op.list("E-UTRAN Frequency Index", s.frequency_index_count, s.e_utran_frequency_index,
            [&](uint8_t& i) { op.field("E_UTRAN_FREQUENCY_INDEX", i, 3); });
}

// Each of the three repeated parts is a count and an address; e_utran_ccn_active and the optional
// measurement parameters come once, ahead of them.
struct e_utran_parameters {
    uint8_t e_utran_ccn_active;
    uint32_t measurement_parameters_present;
    gprs_e_utran_measurement_parameters measurement_parameters;
    uint16_t neighbour_cell_count;
    e_utran_neighbour_cells* neighbour_cells;
    uint16_t not_allowed_count;
    e_utran_not_allowed_cells* not_allowed_cells;
    uint16_t pcid_to_ta_count;
    e_utran_pcid_to_ta_mapping* pcid_to_ta;
};

// The order of the three lists is the only thing that tells them apart on the wire, as no tag
// names them. Moving one would read its bits as entries of another kind.
template <class Op>
void describe(Op& op, e_utran_parameters& s) {
    op.field("E_UTRAN_CCN_ACTIVE", s.e_utran_ccn_active, 1);
    op.optional("GPRS_E_UTRAN_MEASUREMENT_PARAMETERS_PRESENT", s.measurement_parameters_present,
                [&] { op.structure("GPRS E-UTRAN Measurement Parameters", s.measurement_parameters); });
    op.list("Repeated E-UTRAN Neighbour Cells", s.neighbour_cell_count, s.neighbour_cells,
            [&](e_utran_neighbour_cells& c) { describe(op, c); });
    op.list("Repeated E-UTRAN Not Allowed Cells", s.not_allowed_count, s.not_allowed_cells,
            [&](e_utran_not_allowed_cells& c) { describe(op, c); });
    op.list("Repeated E-UTRAN PCID To TA Mapping", s.pcid_to_ta_count, s.pcid_to_ta,
            [&](e_utran_pcid_to_ta_mapping& m) { describe(op, m); });
}

// One entry of the E-UTRAN CSG Description (12.55): a PCID group and the
// E-UTRAN frequency indices it applies to.
struct csg_pci_split {
    // The member shares the name of its struct. That is valid C++ for a struct without
    // constructors; declaring one would make this an error.
    pcid_group csg_pci_split;
    uint16_t frequency_index_count;
    uint8_t* e_utran_frequency_index;
};

// The same shape on the wire as the not allowed cells entry: one embedded group, then 3-bit
// frequency indices.
template <class Op>
void describe(Op& op, csg_pci_split& s) {
    op.structure("CSG PCI Split", s.csg_pci_split);
    op.list("E-UTRAN Frequency Index", s.frequency_index_count, s.e_utran_frequency_index,
            [&](uint8_t& i) { op.field("E_UTRAN_FREQUENCY_INDEX", i, 3); });
}

// --- PSC Group, 3G CSG Description (12.58, 12.54) ------------------------------
struct psc_pattern {
    // As for the PCID pattern, the coded length is one less than the number of bits.
    uint8_t psc_pattern_length;
    uint16_t psc_pattern_count;
    uint8_t* psc_pattern;
    uint8_t psc_pattern_sense;
};

// Like pcid_group but with no bitmap group, so there is no presence word between the two lists.
struct psc_group {
    uint16_t psc_count;
    uint16_t* pscs;
    uint16_t pattern_count;
    psc_pattern* patterns;
};

// A coded 7 gives an 8-bit pattern, the longest possible, and the whole struct then takes 3 + 8 +
// 1 = 12 bits.
template <class Op>
void describe(Op& op, psc_pattern& s) {
    op.named_field("psc_pattern_length", "PSC_PATTERN_LENGTH", s.psc_pattern_length, 3);
    op.bits("PSC_PATTERN", s.psc_pattern_count, s.psc_pattern, [&] { return op.named("psc_pattern_length") + 1; });
    op.field("PSC_PATTERN_SENSE", s.psc_pattern_sense, 1);
}

// The patterns follow the single codes directly; using the PCID form here would look for a bitmap
// presence bit that this syntax does not have.
template <class Op>
void describe(Op& op, psc_group& s) {
    op.list("PSC", s.psc_count, s.pscs, [&](uint16_t& p) { op.field("PSC", p, 9); });
    op.list("PSC Patterns", s.pattern_count, s.patterns, [&](psc_pattern& p) { describe(op, p); });
}

// One entry of the 3G CSG Description: a PSC group and the UTRAN frequency
// indices it applies to.
struct csg_psc_split {
    // Shares the name of its struct, as in csg_pci_split, and is bound by the same rule about
    // constructors.
    psc_group csg_psc_split;
    uint16_t frequency_index_count;
    uint8_t* utran_frequency_index;
};

template <class Op>
void describe(Op& op, csg_psc_split& s) {
    op.structure("CSG PSC Split", s.csg_psc_split);
    // UTRAN frequency indices have 5 bits, 0 to 31, against 3 bits for the E-UTRAN ones. Both are
    // kept in octets, so the member types do not show the difference.
    op.list("UTRAN Frequency Index", s.frequency_index_count, s.utran_frequency_index,
            [&](uint8_t& i) { op.field("UTRAN_FREQUENCY_INDEX", i, 5); });
}

// --- Priority and E-UTRAN Parameters Description (12.51, 12.52, 12.53) -------
struct gsm_priority_parameters {
    uint8_t geran_priority;
    uint8_t thresh_priority_search;
    uint8_t thresh_gsm_low;
    uint8_t h_prio;
    uint8_t t_reselection;
};

// No optional parts: the five fields take 3 + 4 + 4 + 2 + 2 = 15 bits. They do not end on an octet
// boundary, and what follows continues at the next bit.
template <class Op>
void describe(Op& op, gsm_priority_parameters& s) {
    op.field("GERAN_PRIORITY", s.geran_priority, 3);
    op.field("THRESH_PRIORITY_SEARCH", s.thresh_priority_search, 4);
    op.field("THRESH_GSM_LOW", s.thresh_gsm_low, 4);
    op.field("H_PRIO", s.h_prio, 2);
    op.field("T_RESELECTION", s.t_reselection, 2);
}

struct default_utran_priority {
    uint8_t default_utran_priority;
    uint8_t default_thresh_utran;
    uint8_t default_utran_qrxlevmin;
};

// A fixed 13 bits. These values stand once in the 3G description, ahead of the entries with
// frequency indices of their own.
template <class Op>
void describe(Op& op, default_utran_priority& s) {
    op.field("DEFAULT_UTRAN_PRIORITY", s.default_utran_priority, 3);
    op.field("DEFAULT_THRESH_UTRAN", s.default_thresh_utran, 5);
    op.field("DEFAULT_UTRAN_QRXLEVMIN", s.default_utran_qrxlevmin, 5);
}

struct utran_priority_parameters {
    uint16_t frequency_index_count;
    uint8_t* utran_frequency_index;
    uint32_t utran_priority_present;
    uint8_t utran_priority;
    uint8_t thresh_utran_high;
    uint32_t thresh_utran_low_present;
    uint8_t thresh_utran_low;
    uint32_t utran_qrxlevmin_present;
    uint8_t utran_qrxlevmin;
};

// The indices come first, then the values that hold for them. Each optional value has its own
// presence bit right in front of it.
template <class Op>
void describe(Op& op, utran_priority_parameters& s) {
    op.list("UTRAN Frequency Index", s.frequency_index_count, s.utran_frequency_index,
            [&](uint8_t& i) { op.field("UTRAN_FREQUENCY_INDEX", i, 5); });
    op.optional("UTRAN_PRIORITY_PRESENT", s.utran_priority_present,
                [&] { op.field("UTRAN_PRIORITY", s.utran_priority, 3); });
    // Coded in each entry, also when UTRAN_PRIORITY is absent; it lies between two optional parts
    // and has no presence bit to look for.
    op.field("THRESH_UTRAN_HIGH", s.thresh_utran_high, 5);
    op.optional("THRESH_UTRAN_LOW_PRESENT", s.thresh_utran_low_present,
                [&] { op.field("THRESH_UTRAN_LOW", s.thresh_utran_low, 5); });
    op.optional("UTRAN_QRXLEVMIN_PRESENT", s.utran_qrxlevmin_present,
                [&] { op.field("UTRAN_QRXLEVMIN", s.utran_qrxlevmin, 5); });
}

// 3G Priority Parameters IE.
struct priority_parameters_3g {
    // The defaults are embedded and the repeated entries are behind an address. Either may be
    // missing: a presence word of 0 for the first, a count of 0 for the second.
    uint32_t default_present;
    default_utran_priority defaults;
    uint16_t repeated_count;
    utran_priority_parameters* repeated;
};

template <class Op>
void describe(Op& op, priority_parameters_3g& s) {
    op.optional("DEFAULT_UTRAN_PRIORITY_PRESENT", s.default_present, [&] { op.structure("Default", s.defaults); });
    op.list("Repeated UTRAN Priority Parameters", s.repeated_count, s.repeated,
            [&](utran_priority_parameters& p) { describe(op, p); });
}

struct priority_and_e_utran_parameters {
    uint32_t serving_cell_priority_present;
    gsm_priority_parameters serving_cell_priority;
    uint32_t priority_3g_present;
    priority_parameters_3g priority_3g;
    uint32_t e_utran_present;
    e_utran_parameters e_utran;
};

// With nothing present this takes 3 bits. The parts are independent, so E-UTRAN parameters may
// come without a serving cell priority or 3G parameters.
template <class Op>
void describe(Op& op, priority_and_e_utran_parameters& s) {
    op.optional("SERVING_CELL_PRIORITY_PARAMETERS_PRESENT", s.serving_cell_priority_present,
                [&] { op.structure("Serving Cell Priority Parameters", s.serving_cell_priority); });
    op.optional("3G_PRIORITY_PARAMETERS_PRESENT", s.priority_3g_present,
                [&] { op.structure("3G Priority Parameters", s.priority_3g); });
    op.optional("E_UTRAN_PARAMETERS_PRESENT", s.e_utran_present,
                [&] { op.structure("E-UTRAN Parameters", s.e_utran); });
}

// --- Iu mode neighbour cells (Packet Cell Change Order, Measurement Order) ----
struct iu_mode_cell_selection {
    uint8_t cell_bar_qualify_3;
    uint32_t si13alt_pbcch_location_present;
    si13_pbcch_location si13alt_pbcch_location;
};

// Reuses the SI13 location union for the SI13alt location; just the labels differ. Without a
// location the struct takes 2 + 1 = 3 bits.
template <class Op>
void describe(Op& op, iu_mode_cell_selection& s) {
    op.field("CELL_BAR_QUALIFY_3", s.cell_bar_qualify_3, 2);
    op.optional("SI13ALT_PBCCH_LOCATION_PRESENT", s.si13alt_pbcch_location_present,
                [&] { op.structure("SI13alt PBCCH Location", s.si13alt_pbcch_location); });
}

// An Iu Mode Cell Selection struct behind its presence bit.
struct iu_mode_cell {
    // The presence word is part of the array element, so an entry without a selection still takes
    // its place in the list.
    uint32_t present;
    iu_mode_cell_selection selection;
};

struct iu_mode_neighbour_cell_params {
    uint32_t cell_selection_present;
    iu_mode_cell_selection cell_selection;
    uint8_t nr_of_frequencies;
    uint16_t frequency_count;
    iu_mode_cell* frequencies;
};

template <class Op>
void describe(Op& op, iu_mode_neighbour_cell_params& s) {
    op.optional("IU_MODE_CELL_SELECTION_PRESENT", s.cell_selection_present,
                [&] { op.structure("Iu Mode Cell Selection", s.cell_selection); });
    op.named_field("nr_of_frequencies", "NR_OF_FREQUENCIES", s.nr_of_frequencies, 5);
    // The count covers entries, not present selections. NR_OF_FREQUENCIES 3 with a selection for
    // the second one alone gives three elements with present 0, 1, 0, which keeps each position
    // tied to its frequency.
    op.counted_list("Frequencies", s.frequency_count, s.frequencies, [&] { return op.named("nr_of_frequencies"); },
                    [&](iu_mode_cell& f) {
                        op.optional("IU_MODE_CELL_SELECTION_PRESENT", f.present,
                                    [&] { op.structure("Iu Mode Cell Selection", f.selection); });
                    });
}

// The cell selection params of an Add Iu Mode Only Cell List (Packet Cell
// Change Order, Packet Measurement Order); that of Packet System
// Information Type 3 starts with the BSIC and is its own type.
struct added_iu_mode_only_cell_selection {
    // This 2-bit field stands where cell_selection has two 1-bit fields, so both forms begin with
    // 3 bits and their optional parts start at the same bit.
    uint8_t cell_bar_qualify_3;
    uint8_t same_ra_as_serving_cell;
    uint32_t rxlev_access_present;
    rxlev_access_params rxlev_access;
    uint32_t temporary_offset_present;
    temporary_offset_params temporary_offset;
    uint32_t reselect_offset_present;
    uint8_t gprs_reselect_offset;
    uint32_t hcs_present;
    hcs_params hcs;
    uint32_t si13alt_pbcch_location_present;
    si13_pbcch_location si13alt_pbcch_location;
};

// From the first presence bit on, the order and widths are those of cell_selection. The shared
// parameter structs mean that a change to RXLEV Access, Temporary Offset or Hcs affects both.
template <class Op>
void describe(Op& op, added_iu_mode_only_cell_selection& s) {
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

// Corresponds to added_frequency, but its selection is the Iu mode form. The width of
// frequency_diff again comes from the enclosing list.
struct iu_mode_only_frequency {
    uint16_t frequency_diff_count;
    uint8_t* frequency_diff;
    uint8_t bsic;
    uint32_t cell_selection_present;
    added_iu_mode_only_cell_selection cell_selection_params;
};

// Add Iu Mode Only Cell List struct: FREQUENCY_DIFF is val(FREQ_DIFF_LENGTH) bits.
struct add_iu_mode_only_cell_list {
    uint16_t start_frequency;
    uint8_t bsic;
    uint32_t cell_selection_present;
    added_iu_mode_only_cell_selection cell_selection_params;
    uint8_t nr_of_frequencies;
    uint8_t freq_diff_length;
    uint16_t frequency_count;
    iu_mode_only_frequency* frequencies;
};

// The start frequency has the full 10 bits and its own BSIC and selection; the further ones follow
// as differences. As the two counts are read back inside the list, they must be described ahead of
// it.
template <class Op>
void describe(Op& op, add_iu_mode_only_cell_list& s) {
    op.field("START_FREQUENCY", s.start_frequency, 10);
    op.field("BSIC", s.bsic, 6);
    op.optional("CELL_SELECTION_PRESENT", s.cell_selection_present,
                [&] { op.structure("Cell Selection Params", s.cell_selection_params); });
    op.named_field("nr_of_frequencies", "NR_OF_FREQUENCIES", s.nr_of_frequencies, 5);
    op.named_field("freq_diff_length", "FREQ_DIFF_LENGTH", s.freq_diff_length, 3);
    op.counted_list("Frequencies", s.frequency_count, s.frequencies, [&] { return op.named("nr_of_frequencies"); },
                    [&](iu_mode_only_frequency& f) {
                        // No + 1 here, so this form takes no frequency_diff_bits parameter: a
                        // coded 0 gives an empty string and 7 gives 7 bits.
                        op.bits("FREQUENCY_DIFF", f.frequency_diff_count, f.frequency_diff,
                                [&] { return op.named("freq_diff_length"); });
                        op.field("BSIC", f.bsic, 6);
                        op.optional("CELL_SELECTION_PRESENT", f.cell_selection_present,
                                    [&] { op.structure("Cell Selection Params", f.cell_selection_params); });
                    });
}

// --- Individual Priorities, Measurement Control Parameters ---------------------
struct individual_utran_priority {
    uint32_t kind;  // 0 FDD-ARFCNs, 1 TDD-ARFCNs
    // One array serves both modes, as FDD and TDD ARFCNs have the same type and width. Only kind
    // tells which they are, so it must be set along with the list.
    uint16_t arfcn_count;
    uint16_t* arfcns;
    uint8_t utran_priority;
};

// The choice covers the ARFCN list alone. The priority stands after it and applies to the listed
// ARFCNs in either mode.
template <class Op>
void describe(Op& op, individual_utran_priority& s) {
    op.choice("UTRAN_MODE", s.kind, csn_bit_codes, [&](uint32_t i) {
        // Both branches have the same coding of 14 bits per element; the index changes the label,
        // so that a printed form shows the mode.
        op.list(i == 0 ? "fdd_arfcn" : "tdd_arfcn", s.arfcn_count, s.arfcns,
                [&](uint16_t& a) { op.field(i == 0 ? "fdd_arfcn" : "tdd_arfcn", a, 14); });
    });
    op.field("UTRAN_PRIORITY", s.utran_priority, 3);
}

struct individual_e_utran_priority {
    uint16_t earfcn_count;
    uint16_t* earfcns;
    uint8_t e_utran_priority;
};

// No mode choice as for UTRAN, and 16 bits per frequency. The priority comes after the list, so
// its position depends on how many frequencies are listed.
template <class Op>
void describe(Op& op, individual_e_utran_priority& s) {
    op.list("Earfcn", s.earfcn_count, s.earfcns, [&](uint16_t& e) { op.field("EARFCN", e, 16); });
    op.field("E_UTRAN_PRIORITY", s.e_utran_priority, 3);
}

// Here the default is a bare priority without thresholds, unlike default_utran_priority, so it
// needs no struct.
struct individual_priorities_3g {
    uint32_t default_present;
    uint8_t default_utran_priority;
    uint16_t repeated_count;
    individual_utran_priority* repeated;
};

struct individual_priorities_e_utran {
    uint32_t default_present;
    uint8_t default_e_utran_priority;
    uint16_t repeated_count;
    individual_e_utran_priority* repeated;
};

// The optional default comes first, then the individual entries. With a default of 3 bits and no
// entries, the list part is simply empty.
template <class Op>
void describe(Op& op, individual_priorities_3g& s) {
    op.optional("DEFAULT_UTRAN_PRIORITY_PRESENT", s.default_present,
                [&] { op.field("DEFAULT_UTRAN_PRIORITY", s.default_utran_priority, 3); });
    op.list("Repeated Individual UTRAN Priority Parameters", s.repeated_count, s.repeated,
            [&](individual_utran_priority& p) { describe(op, p); });
}

template <class Op>
void describe(Op& op, individual_priorities_e_utran& s) {
    op.optional("DEFAULT_E_UTRAN_PRIORITY_PRESENT", s.default_present,
                [&] { op.field("DEFAULT_E_UTRAN_PRIORITY", s.default_e_utran_priority, 3); });
    op.list("Repeated Individual E-UTRAN Priority Parameters", s.repeated_count, s.repeated,
            [&](individual_e_utran_priority& p) { describe(op, p); });
}

// geran_priority is mandatory once priorities are provided; the two sets and the timeout each
// depend on their presence word.
struct provided_individual_priorities {
    uint8_t geran_priority;
    uint32_t priorities_3g_present;
    individual_priorities_3g priorities_3g;
    uint32_t priorities_e_utran_present;
    individual_priorities_e_utran priorities_e_utran;
    uint32_t t3230_present;
    uint8_t t3230_timeout_value;
};

// The shortest form is 3 + 3 = 6 bits: the GERAN priority and three presence bits. The timeout
// comes last, after two parts of variable length, so it can be found only by describing those
// first.
template <class Op>
void describe(Op& op, provided_individual_priorities& s) {
    op.field("GERAN_PRIORITY", s.geran_priority, 3);
    op.optional("3G_INDIVIDUAL_PRIORITY_PARAMETERS_PRESENT", s.priorities_3g_present,
                [&] { op.structure("3G Individual Priority Parameters", s.priorities_3g); });
    op.optional("E_UTRAN_INDIVIDUAL_PRIORITY_PARAMETERS_PRESENT", s.priorities_e_utran_present,
                [&] { op.structure("E-UTRAN Individual Priority Parameters", s.priorities_e_utran); });
    op.optional("T3230_TIMEOUT_VALUE_PRESENT", s.t3230_present,
                [&] { op.field("T3230_TIMEOUT_VALUE", s.t3230_timeout_value, 3); });
}

// Individual Priorities IE: 0 deletes the stored priorities, 1 provides them.
struct individual_priorities {
    uint32_t kind;
    // Has meaning when kind is 1. For kind 0 nothing describes it, so its content must not be
    // taken as priorities.
    provided_individual_priorities provided;
};

template <class Op>
void describe(Op& op, individual_priorities& s) {
    op.choice("INDIVIDUAL_PRIORITIES", s.kind, csn_bit_codes, [&](uint32_t i) {
        // Index 0 has no content beyond the choice itself, so there is no branch for it.
        if (i == 1) op.structure("Provide Individual Priorities", s.provided);
    });
}

// The first index is mandatory and has its own member; more holds the further ones. The indices
// number 1 + more_count, and code that walks them must start with frequency_index.
struct measurement_control_indices {
    uint8_t measurement_control;
    uint8_t frequency_index;
    uint16_t more_count;
    uint8_t* more;
};

struct measurement_control_parameters {
    uint32_t e_utran_present;
    measurement_control_indices e_utran;
    uint32_t utran_present;
    measurement_control_indices utran;
};

// The shared indices struct is described inline here because the index width depends on the
// system: 3 bits for E-UTRAN, 5 for UTRAN. A single describe overload for that struct could not
// know which to use.
template <class Op>
void describe(Op& op, measurement_control_parameters& s) {
    op.optional("MEASUREMENT_CONTROL_E_UTRAN_PRESENT", s.e_utran_present, [&] {
        op.field("MEASUREMENT_CONTROL_E_UTRAN", s.e_utran.measurement_control, 1);
        op.field("E_UTRAN_FREQUENCY_INDEX", s.e_utran.frequency_index, 3);
        // The further indices must keep the width of the first one above. One control bit thus
        // covers the first index and the listed ones.
        op.list("E-UTRAN Frequency Index", s.e_utran.more_count, s.e_utran.more,
                [&](uint8_t& i) { op.field("E_UTRAN_FREQUENCY_INDEX", i, 3); });
    });
    op.optional("MEASUREMENT_CONTROL_UTRAN_PRESENT", s.utran_present, [&] {
        op.field("MEASUREMENT_CONTROL_UTRAN", s.utran.measurement_control, 1);
        op.field("UTRAN_FREQUENCY_INDEX", s.utran.frequency_index, 5);
        op.list("UTRAN Frequency Index", s.utran.more_count, s.utran.more,
                [&](uint8_t& i) { op.field("UTRAN_FREQUENCY_INDEX", i, 5); });
    });
}

// --- Container repetition struct ("cd_length") ----------------------------------
// PD, then CD_LENGTH: 1 to 30 (choice 0) that many octets, 31 (choice 1)
// container data to the end of the message, 0 (choice 2) padding to the end.
struct container_repetition {
    // pd and cd_length together make one octet, 3 + 5 bits.
    uint8_t pd;
    uint8_t cd_length;
    // Follows from cd_length through cd_length_ranges, so the two must agree: a length of 12 goes
    // with kind 0, 31 with 1 and 0 with 2.
    uint32_t kind;
    uint16_t container_data_count;
    uint8_t* container_data;
};

// The position of a range is the choice index. The three ranges do not overlap and cover the 5-bit
// values 0 to 31 without a gap, so each coded length falls in exactly one branch.
inline constexpr csn_value_range cd_length_ranges[] = {{1, 30}, {31, 31}, {0, 0}};

// The length field doubles as the selector of the branch. A CD_LENGTH of 5 lies in 1 to 30, takes
// index 0 and is followed by 5 octets, so the record has 1 + 5 = 6 octets; 31 takes the data up to
// the end and 0 carries none.
template <class Op>
void describe(Op& op, container_repetition& s) {
    op.field("PD", s.pd, 3);
    // The call also sets the name cd_length, which the octet count in the first branch reads back.
    // Lengths 31 and 0 are not counts, so the other two branches do not read it.
    op.named_value_choice("cd_length", "CD_LENGTH", s.kind, cd_length_ranges, s.cd_length, 5, [&](uint32_t i) {
        if (i == 0)
            op.octets("CONTAINER_DATA", s.container_data_count, s.container_data,
                      [&] { return op.named("cd_length"); });
        else if (i == 1)
            op.rest_octets("CONTAINER_DATA", s.container_data_count, s.container_data);
        else
            op.padding();
    });
}

// The containers of a message: records until the window ends (a record of
// length 31 or 0 takes the rest of it); a record that runs past the end
// fails the run.
template <class Op>
void describe_containers(Op& op, uint16_t& count, container_repetition*& items) {
    // count and items are references to the members of the calling message's structure, so what
    // the op sets for the list ends up there. As a record may take the rest of the window, the
    // containers have to be the last thing the message describes.
    op.rest_list("Container", count, items, [&](container_repetition& c) { describe(op, c); });
}

// Layouts that do not depend on the address width.
static_assert(sizeof(hcs_params) == 2 && sizeof(pbcch_location_params) == 2);
// The union holds two octets after the 4-octet kind; the 6 octets are rounded up to 8 for the
// alignment of kind.
static_assert(offsetof(si13_pbcch_location, location) == 4 && sizeof(si13_pbcch_location) == 8);
static_assert(offsetof(cell_selection, rxlev_access_present) == 4 && offsetof(cell_selection, rxlev_access) == 8);
static_assert(offsetof(cell_selection, temporary_offset_present) == 12 &&
              offsetof(cell_selection, temporary_offset) == 16);
static_assert(offsetof(cell_selection, reselect_offset_present) == 20 &&
              offsetof(cell_selection, gprs_reselect_offset) == 24);
static_assert(offsetof(cell_selection, hcs_present) == 28 && offsetof(cell_selection, hcs) == 32);
static_assert(offsetof(cell_selection, si13_pbcch_location_present) == 36 &&
              offsetof(cell_selection, si13_pbcch) == 40);
// The last member starts at 40 and has 8 octets, which leaves no padding at the end.
static_assert(sizeof(cell_selection) == 48);
static_assert(sizeof(nc_reporting_periods) == 3);
static_assert(sizeof(cdma2000_td) == 2 && sizeof(cdma2000_sr3_pilot) == 3);
static_assert(sizeof(reporting_offset_threshold) == 2 && sizeof(fdd_reporting) == 2);
// Five entries of 8 octets, with the value 4 octets into its entry: 4 * 8 + 4 = 36.
static_assert(offsetof(band_reporting, band_850) == 36 && sizeof(band_reporting) == 40);
// scale_ord follows the octet of serving_band_reporting at 12 without a gap, while bands starts
// with a 32-bit word and moves up from 14 to 16.
static_assert(offsetof(gprs_measurement_parameters, scale_ord) == 13 &&
              offsetof(gprs_measurement_parameters, bands) == 16);
static_assert(sizeof(gprs_measurement_parameters) == 56);
static_assert(offsetof(utran_reporting, tdd_offset) == 28 && sizeof(utran_reporting) == 32);
// Two octets of fields, padding up to 4, then the 32 octets of utran give 36; the CDMA2000 members
// of the larger struct start there.
static_assert(offsetof(gprs_3g_measurement_parameters, utran) == 4 && sizeof(gprs_3g_measurement_parameters) == 36);
static_assert(offsetof(gprs_3g_measurement_parameters_cdma2000, cdma2000_offset) == 48);
static_assert(sizeof(gprs_3g_measurement_parameters_cdma2000) == 52);
static_assert(sizeof(gprs_3g_additional_measurement_parameters_2) == 8);
// Threshold at 0, then two pairs of presence word and value from 4 and 12. The single octet at 16
// is padded to a size of 20.
static_assert(offsetof(e_utran_reporting_threshold, reporting_offset) == 16 &&
              sizeof(e_utran_reporting_threshold) == 20);
// The FDD struct runs from 8 to 28, the TDD presence word takes 28 to 32, and the TDD struct ends
// at 32 + 20 = 52.
static_assert(offsetof(gprs_e_utran_measurement_parameters, tdd) == 32);
static_assert(sizeof(gprs_e_utran_measurement_parameters) == 52);

}  // namespace ksv::csn
