// Two Measurement Information messages, each filling a 21-octet SACCH
// block, built as structures for the encoder: A holds the GSM parts
// (real time differences, BSICs, report priorities, measurement
// parameters, a skipped extension), B the 3G neighbour cells and the
// Rel-5, Rel-7 and Rel-8 additions with E-UTRAN parameters.
#pragma once

#include "interfaces/asn/rr/src/csn_rr_measurement_messages.h"
#include "tests/csn/csn_test_support.h"

namespace meas_test {

using namespace ksv::csn;

// The message owns its variable parts: m stores only counts and pointers into the arrays beside
// it. Those arrays must live as long as m, and a copied object would still point into the one it
// was copied from.
struct mi_message_a {
    measurement_information m{};
    uint8_t first_rtd[2] = {10, 20};
    uint8_t more_rtd[1] = {63};
    rtd6_list more[1] = {{1, more_rtd}};
    remaining_bsic remaining[2] = {{1, 5}, {0, 60}};
    uint8_t priorities[3] = {1, 0, 1};
    mi_message_a() {
        // Type 5 is 00101 in five bits; between one zero bit and two more it gives the first octet
        // 0x14 that the round-trip test expects.
        m.message_type = 5;
        m.ba_ind = 1;
        m.mi_index = 2;
        m.mi_count = 3;
        m.report_type = 1;
        m.rtd_present = 1;
        m.rtd.rtd6_present = 1;
        m.rtd.rtd6.ba_index_start_rtd_present = 1;
        m.rtd.rtd6.ba_index_start_rtd = 3;
        m.rtd.rtd6.first = {2, first_rtd};
        m.rtd.rtd6.more_count = 1;
        m.rtd.rtd6.more = more;
        m.bsic_present = 1;
        m.bsic.bsic = 33;
        // The message's own count field and the length of the array are separate members, so a
        // change to remaining must update both.
        m.bsic.number_remaining_bsic = 2;
        m.bsic.remaining_count = 2;
        m.bsic.remaining = remaining;
        m.report_priority_present = 1;
        m.report_priority.number_cells = 3;
        m.report_priority.rep_priority_count = 3;
        m.report_priority.rep_priority = priorities;
        m.measurement_parameters_present = 1;
        m.measurement_parameters.multiband_reporting_present = 1;
        m.measurement_parameters.multiband_reporting = 2;
        m.measurement_parameters.scale_ord = 1;
        m.measurement_parameters.bands.band_900_present = 1;
        m.measurement_parameters.bands.band_900 = {3, 4};
        m.extension_present = 1;
        m.extension_length = 5;
        // 1 is the L choice, so no Rel-5 part follows; message B uses 2, the H choice, to go on
        // into each release.
        m.additions_rel_5 = 1;
    }
};

struct mi_message_b {
    measurement_information m{};
    // Left-aligned: 0xAB gives the first eight bits, the top two bits of 0xC0 the last 11.
    uint8_t cell_information[2] = {0xAB, 0xC0};  // 10 bits for one cell
    utran_fdd_neighbour_cells fdd[1] = {{10700, 0, 1, 10, cell_information}};
    mi_additions_rel_8 r8{};
    uint16_t more_earfcns[1] = {1850};
    mi_e_utran_neighbour_cells neighbours[1] = {{6300, 1, more_earfcns, 0, 0}};
    uint16_t pcids[1] = {100};
    uint8_t pattern[1] = {0xA0};
    // A length field of 2 means 3 pattern bits, one more than its value, so the count beside it is
    // 3.
    pcid_pattern patterns[1] = {{2, 3, pattern, 1}};
    uint8_t frequency_index[1] = {0};
    e_utran_not_allowed_cells not_allowed[1] = {{{1, pcids, 0, 0, 1, patterns}, 1, frequency_index}};
    mi_message_b() {
        m.message_type = 5;
        m.mi_index = 1;
        m.neighbour_cells_3g_present = 1;
        m.neighbour_cells_3g.wait_3g_present = 1;
        m.neighbour_cells_3g.wait_3g = 4;
        m.neighbour_cells_3g.utran_fdd_present = 1;
        m.neighbour_cells_3g.utran_fdd.cell_count = 1;
        m.neighbour_cells_3g.utran_fdd.cells = fdd;
        m.additions_rel_5 = 2;
        m.rel_5.additional_2_present = 1;
        m.rel_5.additional_2 = {1, 20};
        m.rel_5.additions_rel_7 = 2;
        m.rel_5.rel_7.band_810 = {1, {1, 2}};
        m.rel_5.rel_7.additions_rel_8 = 2;
        // Rel-8 hangs off a pointer, so the choice of 2 above needs a block here.
        m.rel_5.rel_7.rel_8 = &r8;
        r8.e_utran_parameters_present = 1;
        r8.e_utran_parameters.e_utran_start = 1;
        r8.e_utran_parameters.neighbour_cell_count = 1;
        r8.e_utran_parameters.neighbour_cells = neighbours;
        r8.e_utran_parameters.not_allowed_count = 1;
        r8.e_utran_parameters.not_allowed_cells = not_allowed;
        r8.additions_rel_9 = 1;
    }
    // Clears the pointer but leaves additions_rel_8 at 2, a contradiction on which the encoder
    // stops short of 168 bits.
    void rel_7_to_8_missing() { m.rel_5.rel_7.rel_8 = nullptr; }
};

}  // namespace meas_test
