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
    uint8_t priority_class;
    uint8_t hcs_thr;
};

struct pbcch_location_params {
    uint8_t pbcch_location;
    uint8_t psi1_repeat_period;
};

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


template <class Op>
void describe(Op& op, hcs_params& s) {
    op.field("priority_class", s.priority_class, 3);
    op.field("hcs_thr", s.hcs_thr, 5);
}

template <class Op>
void describe(Op& op, pbcch_location_params& s) {
    op.field("pbcch_location", s.pbcch_location, 2);
    op.field("psi1_repeat_period", s.psi1_repeat_period, 4);
}

template <class Op>
void describe(Op& op, si13_pbcch_location& s) {
    op.choice("si13_pbcch_location", s.kind, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.field("si13_location", s.location.si13_location, 1);
        else op.structure("pbcch", s.location.pbcch);
    });
}

template <class Op>
void describe(Op& op, rxlev_access_params& s) {
    op.field("gprs_rxlev_access_min", s.gprs_rxlev_access_min, 6);
    op.field("gprs_ms_txpwr_max_cch", s.gprs_ms_txpwr_max_cch, 5);
}

template <class Op>
void describe(Op& op, temporary_offset_params& s) {
    op.field("gprs_temporary_offset", s.gprs_temporary_offset, 3);
    op.field("gprs_penalty_time", s.gprs_penalty_time, 5);
}

template <class Op>
void describe(Op& op, cell_selection& s) {
    op.field("cell_bar_access_2", s.cell_bar_access_2, 1);
    op.field("exc_acc", s.exc_acc, 1);
    op.field("same_ra_as_serving_cell", s.same_ra_as_serving_cell, 1);
    op.optional("rxlev_access_present", s.rxlev_access_present, [&] { op.structure("rxlev_access", s.rxlev_access); });
    op.optional("temporary_offset_present", s.temporary_offset_present,
                [&] { op.structure("temporary_offset", s.temporary_offset); });
    op.optional("reselect_offset_present", s.reselect_offset_present,
                [&] { op.field("gprs_reselect_offset", s.gprs_reselect_offset, 5); });
    op.optional("hcs_present", s.hcs_present, [&] { op.structure("hcs", s.hcs); });
    op.optional("si13_pbcch_location_present", s.si13_pbcch_location_present,
                [&] { op.structure("si13_pbcch_location", s.si13_pbcch); });
}

// --- NC Measurement Parameters with the NC Frequency List ---------------------
struct nc_reporting_periods {
    uint8_t nc_non_drx_period;
    uint8_t nc_reporting_period_i;
    uint8_t nc_reporting_period_t;
};

struct removed_frequencies {
    uint8_t nr_of_removed_freq;
    uint16_t removed_freq_index_count;
    uint8_t* removed_freq_index;  // 6 bits each, right-aligned
};

// One further frequency of an Add Frequency list.
struct added_frequency {
    uint16_t frequency_diff_count;
    uint8_t* frequency_diff;
    uint8_t bsic;
    uint32_t cell_selection_present;
    cell_selection cell_selection_params;
};

// How FREQUENCY_DIFF is sized: Packet Cell Change Order writes
// bit (val(FREQ_DIFF_LENGTH)), Packet Measurement Order bit (1 + val(...)).
enum class frequency_diff_bits : uint8_t { length, length_plus_one };

template <frequency_diff_bits Diff>
struct add_frequency_list {
    uint16_t start_frequency;
    uint8_t bsic;
    uint32_t cell_selection_present;
    cell_selection cell_selection_params;
    uint8_t nr_of_frequencies;
    uint8_t freq_diff_length;
    uint16_t frequency_count;
    added_frequency* frequencies;
};

template <frequency_diff_bits Diff>
struct nc_frequency_list {
    uint32_t removed_present;
    removed_frequencies removed;
    uint16_t added_count;
    add_frequency_list<Diff>* added;
};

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
    op.field("nc_non_drx_period", s.nc_non_drx_period, 3);
    op.field("nc_reporting_period_i", s.nc_reporting_period_i, 3);
    op.field("nc_reporting_period_t", s.nc_reporting_period_t, 3);
}

template <class Op>
void describe(Op& op, removed_frequencies& s) {
    op.named_field("nr_of_removed_freq", "nr_of_removed_freq", s.nr_of_removed_freq, 5);
    op.counted_list("removed_freq_index", s.removed_freq_index_count, s.removed_freq_index,
                    [&] { return op.named("nr_of_removed_freq") + 1; },
                    [&](uint8_t& index) { op.field("removed_freq_index", index, 6); });
}

template <class Op, frequency_diff_bits Diff>
void describe(Op& op, add_frequency_list<Diff>& s) {
    op.field("start_frequency", s.start_frequency, 10);
    op.field("bsic", s.bsic, 6);
    op.optional("cell_selection_present", s.cell_selection_present,
                [&] { op.structure("cell_selection_params", s.cell_selection_params); });
    op.named_field("nr_of_frequencies", "nr_of_frequencies", s.nr_of_frequencies, 5);
    op.named_field("freq_diff_length", "freq_diff_length", s.freq_diff_length, 3);
    op.counted_list("frequencies", s.frequency_count, s.frequencies, [&] { return op.named("nr_of_frequencies"); },
                    [&](added_frequency& f) {
                        op.bits("frequency_diff", f.frequency_diff_count, f.frequency_diff, [&] {
                            return op.named("freq_diff_length") + (Diff == frequency_diff_bits::length ? 0 : 1);
                        });
                        op.field("bsic", f.bsic, 6);
                        op.optional("cell_selection_present", f.cell_selection_present,
                                    [&] { op.structure("cell_selection_params", f.cell_selection_params); });
                    });
}

template <class Op, frequency_diff_bits Diff>
void describe(Op& op, nc_frequency_list<Diff>& s) {
    op.optional("removed_present", s.removed_present, [&] { op.structure("removed", s.removed); });
    op.list("added", s.added_count, s.added, [&](add_frequency_list<Diff>& a) { describe(op, a); });
}

// The head every NC Measurement Parameters struct starts with.
template <class Op, class S>
void describe_nc_head(Op& op, S& s) {
    op.field("network_control_order", s.network_control_order, 2);
    op.optional("periods_present", s.periods_present, [&] { op.structure("periods", s.periods); });
}

template <class Op, frequency_diff_bits Diff>
void describe(Op& op, nc_measurement_parameters<Diff>& s) {
    describe_nc_head(op, s);
    op.optional("frequency_list_present", s.frequency_list_present,
                [&] { op.structure("nc_frequency_list", s.frequency_list); });
}

// --- 3G Neighbour Cell Description ----------------------------------------------
// Repeated UTRAN FDD Neighbour Cells: the fixed 0 has no member; the cell
// information field is kept as its bits.
struct utran_fdd_neighbour_cells {
    uint16_t fdd_arfcn;
    uint8_t fdd_indic0;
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

struct cdma2000_description {
    uint8_t cdma2000_frequency_band;
    uint16_t cdma2000_frequency;
    uint8_t number_cdma2000_cells;
    uint16_t cell_count;
    cdma2000_cell* cells;
};

struct removed_3g_cell {
    uint8_t removed_3gcell_index;
    uint8_t cell_diff_length_3g;
    uint16_t cell_diff_3g_count;
    uint8_t* cell_diff_3g;
};

struct removed_3g_cell_group {
    uint8_t n2;
    uint16_t cell_count;
    removed_3g_cell* cells;
};

struct removed_3g_cell_description {
    uint8_t n1;
    uint16_t group_count;
    removed_3g_cell_group* groups;
};

// The description of Packet Measurement Order and Packet System Information
// Type 3 quater, with CDMA2000.
struct neighbour_cell_description_3g {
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

inline constexpr csn_code cdma2000_pilot_codes[] = {{0b000, 3}, {0b001, 3}, {0b010, 3}, {0b011, 3}, {0b110, 3}};

template <class Op>
void describe(Op& op, utran_fdd_neighbour_cells& s) {
    op.fixed(0, 1);
    op.field("fdd_arfcn", s.fdd_arfcn, 14);
    op.field("fdd_indic0", s.fdd_indic0, 1);
    op.named_field("nr_of_fdd_cells", "nr_of_fdd_cells", s.nr_of_fdd_cells, 5);
    op.bits("fdd_cell_information", s.fdd_cell_information_count, s.fdd_cell_information,
            [&] { return op.fdd_cell_info_bits("nr_of_fdd_cells"); });
}

template <class Op>
void describe(Op& op, utran_fdd_description& s) {
    op.optional("bandwidth_fdd_present", s.bandwidth_fdd_present,
                [&] { op.field("bandwidth_fdd", s.bandwidth_fdd, 3); });
    op.list("repeated_utran_fdd_neighbour_cells", s.cell_count, s.cells,
            [&](utran_fdd_neighbour_cells& c) { describe(op, c); });
}

template <class Op>
void describe(Op& op, utran_tdd_neighbour_cells& s) {
    op.field("tdd_indic0", s.tdd_indic0, 1);
    op.fixed(0, 1);
    op.field("tdd_arfcn", s.tdd_arfcn, 14);
    op.named_field("nr_of_tdd_cells", "nr_of_tdd_cells", s.nr_of_tdd_cells, 5);
    op.bits("tdd_cell_information", s.tdd_cell_information_count, s.tdd_cell_information,
            [&] { return op.tdd_cell_info_bits("nr_of_tdd_cells"); });
}

template <class Op>
void describe(Op& op, utran_tdd_description& s) {
    op.optional("bandwidth_tdd_present", s.bandwidth_tdd_present,
                [&] { op.field("bandwidth_tdd", s.bandwidth_tdd, 3); });
    op.list("repeated_utran_tdd_neighbour_cells", s.cell_count, s.cells,
            [&](utran_tdd_neighbour_cells& c) { describe(op, c); });
}

template <class Op>
void describe(Op& op, cdma2000_td& s) {
    op.field("td_mode", s.td_mode, 2);
    op.field("td_power_level", s.td_power_level, 3);
}

template <class Op>
void describe(Op& op, cdma2000_aux_pilot& s) {
    op.field("qof", s.qof, 2);
    op.named_field("walsh_len_a", "walsh_len_a", s.walsh_len_a, 3);
    op.bits("aux_pilot_walsh", s.aux_pilot_walsh_count, s.aux_pilot_walsh,
            [&] { return op.named("walsh_len_a") + 6; });
}

template <class Op>
void describe(Op& op, cdma2000_aux_td& s) {
    op.field("qof", s.qof, 2);
    op.named_field("walsh_len_b", "walsh_len_b", s.walsh_len_b, 3);
    op.bits("aux_td_walsh", s.aux_td_walsh_count, s.aux_td_walsh, [&] { return op.named("walsh_len_b") + 6; });
    op.field("aux_td_power_level", s.aux_td_power_level, 2);
    op.field("td_mode", s.td_mode, 2);
}

template <class Op>
void describe(Op& op, cdma2000_sr3_pilot& s) {
    op.field("sr3_prim_pilot", s.sr3_prim_pilot, 2);
    op.field("sr3_pilot_power1", s.sr3_pilot_power1, 3);
    op.field("sr3_pilot_power2", s.sr3_pilot_power2, 3);
}

template <class Op>
void describe(Op& op, cdma2000_sr3_aux_walsh1& s) {
    op.field("qof1", s.qof1, 2);
    op.named_field("walsh_length1", "walsh_length1", s.walsh_length1, 3);
    op.bits("aux_pilot_walsh1", s.aux_pilot_walsh1_count, s.aux_pilot_walsh1,
            [&] { return op.named("walsh_length1") + 6; });
}

template <class Op>
void describe(Op& op, cdma2000_sr3_aux_walsh2& s) {
    op.field("qof2", s.qof2, 2);
    op.named_field("walsh_length2", "walsh_length2", s.walsh_length2, 3);
    op.bits("aux_pilot_walsh2", s.aux_pilot_walsh2_count, s.aux_pilot_walsh2,
            [&] { return op.named("walsh_length2") + 6; });
}

template <class Op>
void describe(Op& op, cdma2000_sr3_aux& s) {
    op.field("sr3_prim_pilot", s.sr3_prim_pilot, 2);
    op.field("sr3_pilot_power1", s.sr3_pilot_power1, 3);
    op.field("sr3_pilot_power2", s.sr3_pilot_power2, 3);
    op.field("qof", s.qof, 2);
    op.named_field("walsh_len_c", "walsh_len_c", s.walsh_len_c, 3);
    op.bits("aux_walsh_len", s.aux_walsh_len_count, s.aux_walsh_len, [&] { return op.named("walsh_len_c") + 6; });
    op.optional("walsh1_present", s.walsh1_present, [&] { op.structure("walsh1", s.walsh1); });
    op.optional("walsh2_present", s.walsh2_present, [&] { op.structure("walsh2", s.walsh2); });
}

template <class Op>
void describe(Op& op, cdma2000_pilot_info& s) {
    op.choice("pilot_info", s.kind, cdma2000_pilot_codes, [&](uint32_t i) {
        switch (i) {
        case 0: op.structure("td", s.info.td); break;
        case 1: op.structure("aux_pilot", s.info.aux_pilot); break;
        case 2: op.structure("aux_td", s.info.aux_td); break;
        case 3: op.structure("sr3_pilot", s.info.sr3_pilot); break;
        default: op.structure("sr3_aux", s.info.sr3_aux); break;
        }
    });
}

template <class Op>
void describe(Op& op, cdma2000_cell& s) {
    op.field("pilot_pn_offset", s.pilot_pn_offset, 9);
    op.optional("pilot_info_present", s.pilot_info_present, [&] { op.structure("pilot_info", s.pilot_info); });
}

template <class Op>
void describe(Op& op, cdma2000_description& s) {
    op.field("cdma2000_frequency_band", s.cdma2000_frequency_band, 5);
    op.field("cdma2000_frequency", s.cdma2000_frequency, 11);
    op.named_field("number_cdma2000_cells", "number_cdma2000_cells", s.number_cdma2000_cells, 5);
    op.counted_list("cells", s.cell_count, s.cells, [&] { return op.named("number_cdma2000_cells"); },
                    [&](cdma2000_cell& c) { describe(op, c); });
}

template <class Op>
void describe(Op& op, removed_3g_cell& s) {
    op.field("removed_3gcell_index", s.removed_3gcell_index, 7);
    op.named_field("p_3_g_cell_diff_length", "3g_cell_diff_length", s.cell_diff_length_3g, 3);
    op.bits("3gcell_diff", s.cell_diff_3g_count, s.cell_diff_3g, [&] { return op.named("p_3_g_cell_diff_length"); });
}

template <class Op>
void describe(Op& op, removed_3g_cell_group& s) {
    op.named_field("n2", "n2", s.n2, 5);
    op.counted_list("cells", s.cell_count, s.cells, [&] { return op.named("n2") + 1; },
                    [&](removed_3g_cell& c) { describe(op, c); });
}

template <class Op>
void describe(Op& op, removed_3g_cell_description& s) {
    op.named_field("n1", "n1", s.n1, 2);
    op.counted_list("groups", s.group_count, s.groups, [&] { return op.named("n1") + 1; },
                    [&](removed_3g_cell_group& g) { describe(op, g); });
}

// Index_Start_3G, Absolute_Index_Start_EMR, UTRAN FDD and TDD descriptions:
// the start both forms share.
template <class Op, class S>
void describe_3g_neighbour_head(Op& op, S& s) {
    op.optional("index_start_3g_present", s.index_start_3g_present,
                [&] { op.field("index_start_3g", s.index_start_3g, 7); });
    op.optional("absolute_index_start_emr_present", s.absolute_index_start_emr_present,
                [&] { op.field("absolute_index_start_emr", s.absolute_index_start_emr, 7); });
    op.optional("utran_fdd_present", s.utran_fdd_present, [&] { op.structure("utran_fdd_description", s.utran_fdd); });
    op.optional("utran_tdd_present", s.utran_tdd_present, [&] { op.structure("utran_tdd_description", s.utran_tdd); });
}

template <class Op>
void describe(Op& op, neighbour_cell_description_3g& s) {
    describe_3g_neighbour_head(op, s);
    op.optional("cdma2000_present", s.cdma2000_present, [&] { op.structure("cdma2000_description", s.cdma2000); });
    op.optional("removed_3g_cells_present", s.removed_3g_cells_present,
                [&] { op.structure("removed_3gcell_description", s.removed_3g_cells); });
}

template <class Op>
void describe(Op& op, cco_neighbour_cell_description_3g& s) {
    describe_3g_neighbour_head(op, s);
    op.optional("removed_3g_cells_present", s.removed_3g_cells_present,
                [&] { op.structure("removed_3gcell_description", s.removed_3g_cells); });
}

// --- GPRS REP PRIORITY, CCN support -------------------------------------------
// Number_Cells, then that many one-bit values, one octet each.
struct gprs_rep_priority_description {
    uint8_t number_cells;
    uint16_t rep_priority_count;
    uint8_t* rep_priority;
};

struct ccn_support_description {
    uint8_t number_cells;
    uint16_t ccn_supported_count;
    uint8_t* ccn_supported;
};

template <class Op>
void describe(Op& op, gprs_rep_priority_description& s) {
    op.named_field("number_cells", "number_cells", s.number_cells, 7);
    op.counted_list("rep_priority", s.rep_priority_count, s.rep_priority, [&] { return op.named("number_cells"); },
                    [&](uint8_t& p) { op.field("rep_priority", p, 1); });
}

template <class Op>
void describe(Op& op, ccn_support_description& s) {
    op.named_field("number_cells", "number_cells", s.number_cells, 7);
    op.counted_list("ccn_supported", s.ccn_supported_count, s.ccn_supported, [&] { return op.named("number_cells"); },
                    [&](uint8_t& p) { op.field("ccn_supported", p, 1); });
}

// --- GPRS measurement parameters ------------------------------------------------
struct reporting_offset_threshold {
    uint8_t reporting_offset;
    uint8_t reporting_threshold;
};

template <class Op>
void describe(Op& op, reporting_offset_threshold& s) {
    op.field("reporting_offset", s.reporting_offset, 3);
    op.field("reporting_threshold", s.reporting_threshold, 3);
}

// The five bands of the GPRS MEASUREMENT PARAMETERS description.
struct band_reporting {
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

template <class Op>
void describe(Op& op, band_reporting& s) {
    op.optional("900_present", s.band_900_present, [&] { op.structure("900", s.band_900); });
    op.optional("1800_present", s.band_1800_present, [&] { op.structure("1800", s.band_1800); });
    op.optional("400_present", s.band_400_present, [&] { op.structure("400", s.band_400); });
    op.optional("1900_present", s.band_1900_present, [&] { op.structure("1900", s.band_1900); });
    op.optional("850_present", s.band_850_present, [&] { op.structure("850", s.band_850); });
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

template <class Op>
void describe(Op& op, gprs_measurement_parameters& s) {
    op.optional("multiband_reporting_present", s.multiband_reporting_present,
                [&] { op.field("multiband_reporting", s.multiband_reporting, 2); });
    op.optional("serving_band_reporting_present", s.serving_band_reporting_present,
                [&] { op.field("serving_band_reporting", s.serving_band_reporting, 2); });
    op.field("scale_ord", s.scale_ord, 2);
    op.structure("bands", s.bands);
}

struct fdd_reporting {
    uint8_t fdd_rep_quant;
    uint8_t fdd_multirat_reporting;
};

// The UTRAN part of a GPRS 3G MEASUREMENT PARAMETERS description.
struct utran_reporting {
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
    op.field("fdd_rep_quant", s.fdd_rep_quant, 1);
    op.field("fdd_multirat_reporting", s.fdd_multirat_reporting, 2);
}

template <class Op>
void describe(Op& op, utran_reporting& s) {
    op.optional("fdd_reporting_present", s.fdd_reporting_present, [&] { op.structure("fdd", s.fdd); });
    op.optional("fdd_offset_present", s.fdd_offset_present, [&] { op.structure("fdd_offset", s.fdd_offset); });
    op.optional("tdd_multirat_reporting_present", s.tdd_multirat_reporting_present,
                [&] { op.field("tdd_multirat_reporting", s.tdd_multirat_reporting, 2); });
    op.optional("tdd_offset_present", s.tdd_offset_present, [&] { op.structure("tdd_offset", s.tdd_offset); });
}

// Qsearch_P, the bit that was 3G_SEARCH_PRIO (kept as received so that a
// block encodes back the same), the UTRAN reporting (Packet Cell Change Order).
struct gprs_3g_measurement_parameters {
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
    op.field("qsearch_p", s.qsearch_p, 4);
    op.field("3g_search_prio", s.search_prio_3g, 1);
    op.structure("utran", s.utran);
}

template <class Op>
void describe(Op& op, gprs_3g_measurement_parameters& s) {
    describe_3g_measurement_head(op, s);
}

template <class Op>
void describe(Op& op, gprs_3g_measurement_parameters_cdma2000& s) {
    describe_3g_measurement_head(op, s);
    op.optional("cdma2000_multirat_reporting_present", s.cdma2000_multirat_reporting_present,
                [&] { op.field("cdma2000_multirat_reporting", s.cdma2000_multirat_reporting, 2); });
    op.optional("cdma2000_offset_present", s.cdma2000_offset_present,
                [&] { op.structure("cdma2000_offset", s.cdma2000_offset); });
}

// GPRS 3G Additional Measurement Parameters Description 2.
struct gprs_3g_additional_measurement_parameters_2 {
    uint32_t fdd_reporting_threshold_2_present;
    uint8_t fdd_reporting_threshold_2;
};

template <class Op>
void describe(Op& op, gprs_3g_additional_measurement_parameters_2& s) {
    op.optional("fdd_reporting_threshold_2_present", s.fdd_reporting_threshold_2_present,
                [&] { op.field("fdd_reporting_threshold_2", s.fdd_reporting_threshold_2, 6); });
}

// --- PCID Group, E-UTRAN parameters (TS 44.060 12.53, 12.57) -------------------
struct pcid_pattern {
    uint8_t pcid_pattern_length;
    uint16_t pcid_pattern_count;
    uint8_t* pcid_pattern;
    uint8_t pcid_pattern_sense;
};

struct pcid_group {
    uint16_t pcid_count;
    uint16_t* pcids;
    uint32_t pcid_bitmap_group_present;
    uint8_t pcid_bitmap_group;
    uint16_t pattern_count;
    pcid_pattern* patterns;
};

template <class Op>
void describe(Op& op, pcid_pattern& s) {
    op.named_field("pcid_pattern_length", "pcid_pattern_length", s.pcid_pattern_length, 3);
    op.bits("pcid_pattern", s.pcid_pattern_count, s.pcid_pattern, [&] { return op.named("pcid_pattern_length") + 1; });
    op.field("pcid_pattern_sense", s.pcid_pattern_sense, 1);
}

template <class Op>
void describe(Op& op, pcid_group& s) {
    op.list("pcid", s.pcid_count, s.pcids, [&](uint16_t& p) { op.field("pcid", p, 9); });
    op.optional("pcid_bitmap_group_present", s.pcid_bitmap_group_present,
                [&] { op.field("pcid_bitmap_group", s.pcid_bitmap_group, 6); });
    op.list("pcid_patterns", s.pattern_count, s.patterns, [&](pcid_pattern& p) { describe(op, p); });
}

struct e_utran_reporting_threshold {
    uint8_t reporting_threshold;
    uint32_t reporting_threshold_2_present;
    uint8_t reporting_threshold_2;
    uint32_t reporting_offset_present;
    uint8_t reporting_offset;
};

template <class Op>
void describe(Op& op, e_utran_reporting_threshold& s) {
    op.field("reporting_threshold", s.reporting_threshold, 3);
    op.optional("reporting_threshold_2_present", s.reporting_threshold_2_present,
                [&] { op.field("reporting_threshold_2", s.reporting_threshold_2, 6); });
    op.optional("reporting_offset_present", s.reporting_offset_present,
                [&] { op.field("reporting_offset", s.reporting_offset, 3); });
}

struct gprs_e_utran_measurement_parameters {
    uint8_t qsearch_p_e_utran;
    uint8_t e_utran_rep_quant;
    uint8_t e_utran_multirat_reporting;
    uint32_t fdd_present;
    e_utran_reporting_threshold fdd;
    uint32_t tdd_present;
    e_utran_reporting_threshold tdd;
};

template <class Op>
void describe(Op& op, gprs_e_utran_measurement_parameters& s) {
    op.field("qsearch_p_e_utran", s.qsearch_p_e_utran, 4);
    op.field("e_utran_rep_quant", s.e_utran_rep_quant, 1);
    op.field("e_utran_multirat_reporting", s.e_utran_multirat_reporting, 2);
    op.optional("e_utran_fdd_present", s.fdd_present, [&] { op.structure("e_utran_fdd", s.fdd); });
    op.optional("e_utran_tdd_present", s.tdd_present, [&] { op.structure("e_utran_tdd", s.tdd); });
}

struct e_utran_earfcn {
    uint16_t earfcn;
    uint32_t measurement_bandwidth_present;
    uint8_t measurement_bandwidth;
};

template <class Op>
void describe(Op& op, e_utran_earfcn& s) {
    op.field("earfcn", s.earfcn, 16);
    op.optional("measurement_bandwidth_present", s.measurement_bandwidth_present,
                [&] { op.field("measurement_bandwidth", s.measurement_bandwidth, 3); });
}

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
    op.list("earfcns", s.earfcn_count, s.earfcns, [&](e_utran_earfcn& e) { describe(op, e); });
    op.optional("e_utran_priority_present", s.e_utran_priority_present,
                [&] { op.field("e_utran_priority", s.e_utran_priority, 3); });
    op.field("thresh_e_utran_high", s.thresh_e_utran_high, 5);
    op.optional("thresh_e_utran_low_present", s.thresh_e_utran_low_present,
                [&] { op.field("thresh_e_utran_low", s.thresh_e_utran_low, 5); });
    op.optional("e_utran_qrxlevmin_present", s.e_utran_qrxlevmin_present,
                [&] { op.field("e_utran_qrxlevmin", s.e_utran_qrxlevmin, 5); });
}

// Repeated E-UTRAN Not Allowed Cells (also in the E-UTRAN parameters of
// Measurement Information, TS 44.018).
struct e_utran_not_allowed_cells {
    pcid_group not_allowed_cells;
    uint16_t frequency_index_count;
    uint8_t* e_utran_frequency_index;
};

template <class Op>
void describe(Op& op, e_utran_not_allowed_cells& s) {
    op.structure("not_allowed_cells", s.not_allowed_cells);
    op.list("e_utran_frequency_index", s.frequency_index_count, s.e_utran_frequency_index,
            [&](uint8_t& i) { op.field("e_utran_frequency_index", i, 3); });
}

struct e_utran_pcid_to_ta_mapping {
    uint16_t group_count;
    pcid_group* pcid_to_ta_mapping;
    uint16_t frequency_index_count;
    uint8_t* e_utran_frequency_index;
};

template <class Op>
void describe(Op& op, e_utran_pcid_to_ta_mapping& s) {
    op.list("pcid_to_ta_mapping", s.group_count, s.pcid_to_ta_mapping, [&](pcid_group& g) { describe(op, g); });
    op.list("e_utran_frequency_index", s.frequency_index_count, s.e_utran_frequency_index,
            [&](uint8_t& i) { op.field("e_utran_frequency_index", i, 3); });
}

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

template <class Op>
void describe(Op& op, e_utran_parameters& s) {
    op.field("e_utran_ccn_active", s.e_utran_ccn_active, 1);
    op.optional("gprs_e_utran_measurement_parameters_present", s.measurement_parameters_present,
                [&] { op.structure("gprs_e_utran_measurement_parameters", s.measurement_parameters); });
    op.list("repeated_e_utran_neighbour_cells", s.neighbour_cell_count, s.neighbour_cells,
            [&](e_utran_neighbour_cells& c) { describe(op, c); });
    op.list("repeated_e_utran_not_allowed_cells", s.not_allowed_count, s.not_allowed_cells,
            [&](e_utran_not_allowed_cells& c) { describe(op, c); });
    op.list("repeated_e_utran_pcid_to_ta_mapping", s.pcid_to_ta_count, s.pcid_to_ta,
            [&](e_utran_pcid_to_ta_mapping& m) { describe(op, m); });
}

// One entry of the E-UTRAN CSG Description (12.55): a PCID group and the
// E-UTRAN frequency indices it applies to.
struct csg_pci_split {
    pcid_group csg_pci_split;
    uint16_t frequency_index_count;
    uint8_t* e_utran_frequency_index;
};

template <class Op>
void describe(Op& op, csg_pci_split& s) {
    op.structure("csg_pci_split", s.csg_pci_split);
    op.list("e_utran_frequency_index", s.frequency_index_count, s.e_utran_frequency_index,
            [&](uint8_t& i) { op.field("e_utran_frequency_index", i, 3); });
}

// --- PSC Group, 3G CSG Description (12.58, 12.54) ------------------------------
struct psc_pattern {
    uint8_t psc_pattern_length;
    uint16_t psc_pattern_count;
    uint8_t* psc_pattern;
    uint8_t psc_pattern_sense;
};

struct psc_group {
    uint16_t psc_count;
    uint16_t* pscs;
    uint16_t pattern_count;
    psc_pattern* patterns;
};

template <class Op>
void describe(Op& op, psc_pattern& s) {
    op.named_field("psc_pattern_length", "psc_pattern_length", s.psc_pattern_length, 3);
    op.bits("psc_pattern", s.psc_pattern_count, s.psc_pattern, [&] { return op.named("psc_pattern_length") + 1; });
    op.field("psc_pattern_sense", s.psc_pattern_sense, 1);
}

template <class Op>
void describe(Op& op, psc_group& s) {
    op.list("psc", s.psc_count, s.pscs, [&](uint16_t& p) { op.field("psc", p, 9); });
    op.list("psc_patterns", s.pattern_count, s.patterns, [&](psc_pattern& p) { describe(op, p); });
}

// One entry of the 3G CSG Description: a PSC group and the UTRAN frequency
// indices it applies to.
struct csg_psc_split {
    psc_group csg_psc_split;
    uint16_t frequency_index_count;
    uint8_t* utran_frequency_index;
};

template <class Op>
void describe(Op& op, csg_psc_split& s) {
    op.structure("csg_psc_split", s.csg_psc_split);
    op.list("utran_frequency_index", s.frequency_index_count, s.utran_frequency_index,
            [&](uint8_t& i) { op.field("utran_frequency_index", i, 5); });
}

// --- Priority and E-UTRAN Parameters Description (12.51, 12.52, 12.53) -------
struct gsm_priority_parameters {
    uint8_t geran_priority;
    uint8_t thresh_priority_search;
    uint8_t thresh_gsm_low;
    uint8_t h_prio;
    uint8_t t_reselection;
};

template <class Op>
void describe(Op& op, gsm_priority_parameters& s) {
    op.field("geran_priority", s.geran_priority, 3);
    op.field("thresh_priority_search", s.thresh_priority_search, 4);
    op.field("thresh_gsm_low", s.thresh_gsm_low, 4);
    op.field("h_prio", s.h_prio, 2);
    op.field("t_reselection", s.t_reselection, 2);
}

struct default_utran_priority {
    uint8_t default_utran_priority;
    uint8_t default_thresh_utran;
    uint8_t default_utran_qrxlevmin;
};

template <class Op>
void describe(Op& op, default_utran_priority& s) {
    op.field("default_utran_priority", s.default_utran_priority, 3);
    op.field("default_thresh_utran", s.default_thresh_utran, 5);
    op.field("default_utran_qrxlevmin", s.default_utran_qrxlevmin, 5);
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

template <class Op>
void describe(Op& op, utran_priority_parameters& s) {
    op.list("utran_frequency_index", s.frequency_index_count, s.utran_frequency_index,
            [&](uint8_t& i) { op.field("utran_frequency_index", i, 5); });
    op.optional("utran_priority_present", s.utran_priority_present,
                [&] { op.field("utran_priority", s.utran_priority, 3); });
    op.field("thresh_utran_high", s.thresh_utran_high, 5);
    op.optional("thresh_utran_low_present", s.thresh_utran_low_present,
                [&] { op.field("thresh_utran_low", s.thresh_utran_low, 5); });
    op.optional("utran_qrxlevmin_present", s.utran_qrxlevmin_present,
                [&] { op.field("utran_qrxlevmin", s.utran_qrxlevmin, 5); });
}

// 3G Priority Parameters IE.
struct priority_parameters_3g {
    uint32_t default_present;
    default_utran_priority defaults;
    uint16_t repeated_count;
    utran_priority_parameters* repeated;
};

template <class Op>
void describe(Op& op, priority_parameters_3g& s) {
    op.optional("default_utran_priority_present", s.default_present, [&] { op.structure("default", s.defaults); });
    op.list("repeated_utran_priority_parameters", s.repeated_count, s.repeated,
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

template <class Op>
void describe(Op& op, priority_and_e_utran_parameters& s) {
    op.optional("serving_cell_priority_parameters_present", s.serving_cell_priority_present,
                [&] { op.structure("serving_cell_priority_parameters", s.serving_cell_priority); });
    op.optional("3g_priority_parameters_present", s.priority_3g_present,
                [&] { op.structure("3g_priority_parameters", s.priority_3g); });
    op.optional("e_utran_parameters_present", s.e_utran_present,
                [&] { op.structure("e_utran_parameters", s.e_utran); });
}

// --- Iu mode neighbour cells (Packet Cell Change Order, Measurement Order) ----
struct iu_mode_cell_selection {
    uint8_t cell_bar_qualify_3;
    uint32_t si13alt_pbcch_location_present;
    si13_pbcch_location si13alt_pbcch_location;
};

template <class Op>
void describe(Op& op, iu_mode_cell_selection& s) {
    op.field("cell_bar_qualify_3", s.cell_bar_qualify_3, 2);
    op.optional("si13alt_pbcch_location_present", s.si13alt_pbcch_location_present,
                [&] { op.structure("si13alt_pbcch_location", s.si13alt_pbcch_location); });
}

// An Iu Mode Cell Selection struct behind its presence bit.
struct iu_mode_cell {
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
    op.optional("iu_mode_cell_selection_present", s.cell_selection_present,
                [&] { op.structure("iu_mode_cell_selection", s.cell_selection); });
    op.named_field("nr_of_frequencies", "nr_of_frequencies", s.nr_of_frequencies, 5);
    op.counted_list("frequencies", s.frequency_count, s.frequencies, [&] { return op.named("nr_of_frequencies"); },
                    [&](iu_mode_cell& f) {
                        op.optional("iu_mode_cell_selection_present", f.present,
                                    [&] { op.structure("iu_mode_cell_selection", f.selection); });
                    });
}

// The cell selection params of an Add Iu Mode Only Cell List (Packet Cell
// Change Order, Packet Measurement Order); that of Packet System
// Information Type 3 starts with the BSIC and is its own type.
struct added_iu_mode_only_cell_selection {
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

template <class Op>
void describe(Op& op, added_iu_mode_only_cell_selection& s) {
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

template <class Op>
void describe(Op& op, add_iu_mode_only_cell_list& s) {
    op.field("start_frequency", s.start_frequency, 10);
    op.field("bsic", s.bsic, 6);
    op.optional("cell_selection_present", s.cell_selection_present,
                [&] { op.structure("cell_selection_params", s.cell_selection_params); });
    op.named_field("nr_of_frequencies", "nr_of_frequencies", s.nr_of_frequencies, 5);
    op.named_field("freq_diff_length", "freq_diff_length", s.freq_diff_length, 3);
    op.counted_list("frequencies", s.frequency_count, s.frequencies, [&] { return op.named("nr_of_frequencies"); },
                    [&](iu_mode_only_frequency& f) {
                        op.bits("frequency_diff", f.frequency_diff_count, f.frequency_diff,
                                [&] { return op.named("freq_diff_length"); });
                        op.field("bsic", f.bsic, 6);
                        op.optional("cell_selection_present", f.cell_selection_present,
                                    [&] { op.structure("cell_selection_params", f.cell_selection_params); });
                    });
}

// --- Individual Priorities, Measurement Control Parameters ---------------------
struct individual_utran_priority {
    uint32_t kind;  // 0 FDD-ARFCNs, 1 TDD-ARFCNs
    uint16_t arfcn_count;
    uint16_t* arfcns;
    uint8_t utran_priority;
};

template <class Op>
void describe(Op& op, individual_utran_priority& s) {
    op.choice("utran_mode", s.kind, csn_bit_codes, [&](uint32_t i) {
        op.list(i == 0 ? "fdd_arfcn" : "tdd_arfcn", s.arfcn_count, s.arfcns,
                [&](uint16_t& a) { op.field(i == 0 ? "fdd_arfcn" : "tdd_arfcn", a, 14); });
    });
    op.field("utran_priority", s.utran_priority, 3);
}

struct individual_e_utran_priority {
    uint16_t earfcn_count;
    uint16_t* earfcns;
    uint8_t e_utran_priority;
};

template <class Op>
void describe(Op& op, individual_e_utran_priority& s) {
    op.list("earfcn", s.earfcn_count, s.earfcns, [&](uint16_t& e) { op.field("earfcn", e, 16); });
    op.field("e_utran_priority", s.e_utran_priority, 3);
}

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

template <class Op>
void describe(Op& op, individual_priorities_3g& s) {
    op.optional("default_utran_priority_present", s.default_present,
                [&] { op.field("default_utran_priority", s.default_utran_priority, 3); });
    op.list("repeated_individual_utran_priority_parameters", s.repeated_count, s.repeated,
            [&](individual_utran_priority& p) { describe(op, p); });
}

template <class Op>
void describe(Op& op, individual_priorities_e_utran& s) {
    op.optional("default_e_utran_priority_present", s.default_present,
                [&] { op.field("default_e_utran_priority", s.default_e_utran_priority, 3); });
    op.list("repeated_individual_e_utran_priority_parameters", s.repeated_count, s.repeated,
            [&](individual_e_utran_priority& p) { describe(op, p); });
}

struct provided_individual_priorities {
    uint8_t geran_priority;
    uint32_t priorities_3g_present;
    individual_priorities_3g priorities_3g;
    uint32_t priorities_e_utran_present;
    individual_priorities_e_utran priorities_e_utran;
    uint32_t t3230_present;
    uint8_t t3230_timeout_value;
};

template <class Op>
void describe(Op& op, provided_individual_priorities& s) {
    op.field("geran_priority", s.geran_priority, 3);
    op.optional("3g_individual_priority_parameters_present", s.priorities_3g_present,
                [&] { op.structure("3g_individual_priority_parameters", s.priorities_3g); });
    op.optional("e_utran_individual_priority_parameters_present", s.priorities_e_utran_present,
                [&] { op.structure("e_utran_individual_priority_parameters", s.priorities_e_utran); });
    op.optional("t3230_timeout_value_present", s.t3230_present,
                [&] { op.field("t3230_timeout_value", s.t3230_timeout_value, 3); });
}

// Individual Priorities IE: 0 deletes the stored priorities, 1 provides them.
struct individual_priorities {
    uint32_t kind;
    provided_individual_priorities provided;
};

template <class Op>
void describe(Op& op, individual_priorities& s) {
    op.choice("individual_priorities", s.kind, csn_bit_codes, [&](uint32_t i) {
        if (i == 1) op.structure("provide_individual_priorities", s.provided);
    });
}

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

template <class Op>
void describe(Op& op, measurement_control_parameters& s) {
    op.optional("measurement_control_e_utran_present", s.e_utran_present, [&] {
        op.field("measurement_control_e_utran", s.e_utran.measurement_control, 1);
        op.field("e_utran_frequency_index", s.e_utran.frequency_index, 3);
        op.list("e_utran_frequency_index", s.e_utran.more_count, s.e_utran.more,
                [&](uint8_t& i) { op.field("e_utran_frequency_index", i, 3); });
    });
    op.optional("measurement_control_utran_present", s.utran_present, [&] {
        op.field("measurement_control_utran", s.utran.measurement_control, 1);
        op.field("utran_frequency_index", s.utran.frequency_index, 5);
        op.list("utran_frequency_index", s.utran.more_count, s.utran.more,
                [&](uint8_t& i) { op.field("utran_frequency_index", i, 5); });
    });
}

// --- Container repetition struct ("cd_length") ----------------------------------
// PD, then CD_LENGTH: 1 to 30 (choice 0) that many octets, 31 (choice 1)
// container data to the end of the message, 0 (choice 2) padding to the end.
struct container_repetition {
    uint8_t pd;
    uint8_t cd_length;
    uint32_t kind;
    uint16_t container_data_count;
    uint8_t* container_data;
};

inline constexpr csn_value_range cd_length_ranges[] = {{1, 30}, {31, 31}, {0, 0}};

template <class Op>
void describe(Op& op, container_repetition& s) {
    op.field("pd", s.pd, 3);
    op.named_value_choice("cd_length", "cd_length", s.kind, cd_length_ranges, s.cd_length, 5, [&](uint32_t i) {
        if (i == 0)
            op.octets("container_data", s.container_data_count, s.container_data,
                      [&] { return op.named("cd_length"); });
        else if (i == 1)
            op.rest_octets("container_data", s.container_data_count, s.container_data);
        else
            op.padding();
    });
}

// The containers of a message: records until the window ends (a record of
// length 31 or 0 takes the rest of it); a record that runs past the end
// fails the run.
template <class Op>
void describe_containers(Op& op, uint16_t& count, container_repetition*& items) {
    op.rest_list("container", count, items, [&](container_repetition& c) { describe(op, c); });
}

// Layouts that do not depend on the address width.
static_assert(sizeof(hcs_params) == 2 && sizeof(pbcch_location_params) == 2);
static_assert(offsetof(si13_pbcch_location, location) == 4 && sizeof(si13_pbcch_location) == 8);
static_assert(offsetof(cell_selection, rxlev_access_present) == 4 && offsetof(cell_selection, rxlev_access) == 8);
static_assert(offsetof(cell_selection, temporary_offset_present) == 12 &&
              offsetof(cell_selection, temporary_offset) == 16);
static_assert(offsetof(cell_selection, reselect_offset_present) == 20 &&
              offsetof(cell_selection, gprs_reselect_offset) == 24);
static_assert(offsetof(cell_selection, hcs_present) == 28 && offsetof(cell_selection, hcs) == 32);
static_assert(offsetof(cell_selection, si13_pbcch_location_present) == 36 &&
              offsetof(cell_selection, si13_pbcch) == 40);
static_assert(sizeof(cell_selection) == 48);
static_assert(sizeof(nc_reporting_periods) == 3);
static_assert(sizeof(cdma2000_td) == 2 && sizeof(cdma2000_sr3_pilot) == 3);
static_assert(sizeof(reporting_offset_threshold) == 2 && sizeof(fdd_reporting) == 2);
static_assert(offsetof(band_reporting, band_850) == 36 && sizeof(band_reporting) == 40);
static_assert(offsetof(gprs_measurement_parameters, scale_ord) == 13 &&
              offsetof(gprs_measurement_parameters, bands) == 16);
static_assert(sizeof(gprs_measurement_parameters) == 56);
static_assert(offsetof(utran_reporting, tdd_offset) == 28 && sizeof(utran_reporting) == 32);
static_assert(offsetof(gprs_3g_measurement_parameters, utran) == 4 && sizeof(gprs_3g_measurement_parameters) == 36);
static_assert(offsetof(gprs_3g_measurement_parameters_cdma2000, cdma2000_offset) == 48);
static_assert(sizeof(gprs_3g_measurement_parameters_cdma2000) == 52);
static_assert(sizeof(gprs_3g_additional_measurement_parameters_2) == 8);
static_assert(offsetof(e_utran_reporting_threshold, reporting_offset) == 16 &&
              sizeof(e_utran_reporting_threshold) == 20);
static_assert(offsetof(gprs_e_utran_measurement_parameters, tdd) == 32);
static_assert(sizeof(gprs_e_utran_measurement_parameters) == 52);

}  // namespace ksv::csn
