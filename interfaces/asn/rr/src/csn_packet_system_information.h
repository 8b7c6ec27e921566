// Packet System Information messages of the PBCCH and PACCH: the result
// layouts the hosts share. Syntax of TS 44.060 Rel-13 (13.6.0), 11.2.18 to
// 11.2.25c; PSI 4, which that release no longer defines, as the releases
// that carried it wrote it (11.2.22).
#pragma once

#include <cstddef>
#include <cstdint>

#include "interfaces/asn/rr/src/csn_downlink_messages.h"
#include "interfaces/asn/rr/src/csn_assignment_elements.h"
#include "interfaces/asn/rr/src/csn_elements.h"
#include "interfaces/asn/rr/src/csn_neighbour_elements.h"
#include "interfaces/asn/rr/src/csn_psi_elements.h"

namespace ksv::csn {

// Where a release adds to a message ({ null | 0 bit ** = < no string > | 1
// < additions > }) the choice word (0 the message ended, 1 the bits of a
// receiver of the earlier release, 2 the additions) is followed by the
// earlier-release bits or the additions, overlaid.

// --- Packet System Information Type 1 (message type 49) --------------------
struct psi1_release_6 {
    uint32_t lb_ms_txpwr_max_cch_present;
    uint8_t lb_ms_txpwr_max_cch;
};

struct psi1_release_99 {
    uint8_t mscr;
    uint8_t sgsnr;
    uint8_t band_indicator;
    uint32_t release_6;
    union {
        csn_bit_string earlier_release;
        psi1_release_6 release_6;
    } additions;
};

struct packet_system_information_1 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t pbcch_change_mark;
    uint8_t psi_change_field;
    uint8_t psi1_repeat_period;
    uint8_t psi_count_lr;
    uint32_t psi_count_hr_present;
    uint8_t psi_count_hr;
    uint8_t measurement_order;
    gprs_cell_options cell_options;
    prach_control_parameters prach_control;
    pccch_organization_parameters pccch_organization;
    global_power_control_parameters global_power_control;
    uint8_t psi_status_ind;
    uint32_t release_99;
    union {
        csn_bit_string earlier_release;
        psi1_release_99 release_99;
    } additions;
};

// --- Packet System Information Type 2 (50) ---------------------------------
struct reference_frequency {
    uint8_t rfl_number;
    uint8_t length_of_rfl_contents;
    uint16_t rfl_contents_count;
    uint8_t* rfl_contents;
};

struct numbered_mobile_allocation {
    uint8_t ma_number;
    gprs_mobile_allocation mobile_allocation;
};

struct non_hopping_pccch_carrier {
    uint16_t arfcn;
    uint8_t timeslot_allocation;
};

struct hopping_pccch_carrier {
    uint8_t maio;
    uint8_t timeslot_allocation;
};

struct hopping_pccch_carriers {
    uint8_t ma_number;
    uint16_t carrier_count;
    hopping_pccch_carrier* carriers;
};

struct pccch_description {
    uint8_t tsc;
    uint32_t hopping;  // 0 non-hopping carriers, 1 MA_NUMBER and hopping carriers
    union {
        csn_list<non_hopping_pccch_carrier> non_hopping;
        hopping_pccch_carriers hopping;
    } carriers;
};

struct idle_blocks_on_ccch {
    uint32_t nib_ccch_0_present;
    uint8_t nib_ccch_0;
    uint32_t nib_ccch_1_present;
    uint8_t nib_ccch_1;
    uint32_t nib_ccch_2_present;
    uint8_t nib_ccch_2;
    uint32_t nib_ccch_3_present;
    uint8_t nib_ccch_3;
};

struct compact_control_information {
    uint8_t large_cell_operation;
    uint32_t number_of_idle_blocks_present;
    idle_blocks_on_ccch number_of_idle_blocks;
    uint32_t n_ccch_nh_present;
    uint8_t n_ccch_nh;
};

struct additional_psi_messages {
    uint8_t non_gsm_information;
    uint8_t psi8_broadcast;
    uint8_t psi3ter_broadcast;
    uint8_t psi3quater_broadcast;
};

struct psi2_release_99 {
    uint32_t compact_control_information_present;
    compact_control_information compact_control;
    uint32_t additional_psi_messages_present;
    additional_psi_messages additional_psi;
};

struct psi2_content {
    uint32_t cell_identification_present;
    cell_identification identification;
    uint32_t non_gprs_cell_options_present;
    non_gprs_cell_options non_gprs_options;
    uint16_t reference_frequency_count;
    reference_frequency* reference_frequencies;
    uint16_t cell_allocation_count;
    uint8_t* cell_allocation;  // RFL numbers
    uint16_t mobile_allocation_count;
    numbered_mobile_allocation* mobile_allocations;
    uint16_t pccch_description_count;
    pccch_description* pccch_descriptions;
    uint32_t release_99;
    union {
        csn_bit_string earlier_release;
        psi2_release_99 release_99;
    } additions;
};

struct packet_system_information_2 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi2_change_mark;
    uint8_t psi2_index;
    uint8_t psi2_count;
    uint32_t content_present;  // flag word: the message did not end before its content
    psi2_content content;
};

// --- Neighbour cells of PSI 3 and PSI 3 bis --------------------------------
// START_FREQUENCY, the first cell's parameters, then NR_OF_REMAINING_CELLS
// cells, each a frequency difference of 1 + FREQ_DIFF_LENGTH bits and its
// parameters. Cell is the parameter struct of the list.
template <class Cell>
struct frequency_difference_cell {
    uint16_t frequency_diff_bits;
    uint8_t* frequency_diff;
    Cell cell;
};

template <class Cell>
struct neighbour_frequency_cells {
    uint16_t start_frequency;
    Cell first_cell;
    uint8_t nr_of_remaining_cells;
    uint8_t freq_diff_length;
    uint16_t remaining_cell_count;
    frequency_difference_cell<Cell>* remaining_cells;
};

// BSIC and the Cell Selection struct.
struct neighbour_cell_selection {
    uint8_t bsic;
    cell_selection selection;
};

struct compact_cell_selection {
    uint8_t bsic;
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
    uint32_t time_group_present;
    uint8_t time_group;
    uint32_t guar_constant_pwr_blks_present;
    uint8_t guar_constant_pwr_blks;
};

struct iu_mode_only_cell_selection {
    uint8_t bsic;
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

struct iu_mode_neighbour_cells {
    uint8_t nr_of_remaining_cells;
    uint16_t cell_count;
    iu_mode_cell* cells;
};

using neighbour_cell_params = neighbour_frequency_cells<neighbour_cell_selection>;
using compact_neighbour_cell_params = neighbour_frequency_cells<compact_cell_selection>;
using iu_mode_only_neighbour_cell_params = neighbour_frequency_cells<iu_mode_only_cell_selection>;

// --- Packet System Information Type 3 (51) ---------------------------------
struct serving_cell_params {
    uint8_t cell_bar_access_2;
    uint8_t exc_acc;
    uint8_t gprs_rxlev_access_min;
    uint8_t gprs_ms_txpwr_max_cch;
    uint32_t hcs_present;
    hcs_params hcs;
    uint8_t multiband_reporting;
};

struct general_cell_selection {
    uint8_t gprs_cell_reselect_hysteresis;
    uint8_t c31_hyst;
    uint8_t c32_qual;
    uint32_t t_resel_present;
    uint8_t t_resel;
    uint32_t ra_reselect_hysteresis_present;
    uint8_t ra_reselect_hysteresis;
};

struct compact_information {
    cell_identification identification;
    uint16_t neighbour_cell_count;
    compact_neighbour_cell_params* neighbour_cells;
};

struct psi3_release_5 {
    uint8_t cell_bar_qualify_3;
    uint16_t iu_mode_neighbour_cell_count;
    iu_mode_neighbour_cells* iu_mode_neighbours;
    uint16_t iu_mode_only_neighbour_cell_count;
    iu_mode_only_neighbour_cell_params* iu_mode_only_neighbour_cells;
};

struct psi3_release_4 {
    uint32_t ccn_support_description_present;
    ccn_support_description ccn_support;
    uint32_t release_5;
    union {
        csn_bit_string earlier_release;
        psi3_release_5 release_5;
    } additions;
};

struct psi3_release_99 {
    uint32_t compact_information_present;
    compact_information compact;
    uint32_t release_4;
    union {
        csn_bit_string earlier_release;
        psi3_release_4 release_4;
    } additions;
};

struct psi3_release_98 {
    lsa_id_information serving_cell_lsa_id_information;
    uint32_t lsa_parameters_present;
    lsa_parameters lsa;
    uint32_t release_99;
    union {
        csn_bit_string earlier_release;
        psi3_release_99 release_99;
    } additions;
};

struct packet_system_information_3 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi3_change_mark;
    uint8_t psi3_bis_count;
    serving_cell_params serving_cell;
    general_cell_selection general_selection;
    uint16_t neighbour_cell_count;
    neighbour_cell_params* neighbour_cells;
    uint32_t release_98;
    union {
        csn_bit_string earlier_release;
        psi3_release_98 release_98;
    } additions;
};

// --- Packet System Information Type 3 bis (52) -----------------------------
// Neighbour Cell params 2: frequency sets that name their cells' parameters
// by a 2-bit CELL_PARAMS_POINTER into the parameter sets that follow.
struct ncp2_property {
    uint8_t same_ra_as_serving_cell;
    uint8_t cell_bar_access_2;
    uint8_t bcc;
};

struct compact_ncp2_property {
    uint8_t same_ra_as_serving_cell;
    uint8_t cell_bar_access_2;
    uint8_t bcc;
    uint32_t time_group_present;
    uint8_t time_group;
};

template <class Property>
struct ncp2_cell {
    uint16_t frequency_diff_bits;
    uint8_t* frequency_diff;
    Property property;
};

// One START_FREQUENCY set of the NCP2 Repeat struct; the next set of the
// recursion is a separate block.
template <class Property>
struct ncp2_frequency_set {
    uint16_t start_frequency;
    Property property;
    uint32_t cells;  // 0 NR_OF_REMAINING_CELLS cells follow, 1 0000 ends the recursion
    uint8_t nr_of_remaining_cells;
    uint8_t freq_diff_length;
    uint16_t cell_count;
    ncp2_cell<Property>* remaining_cells;
    uint32_t next_present;
    ncp2_frequency_set* next;
};

// One entry of the pointer list: its frequency sets, held by address, and
// the pointer to their parameter set.
template <class Property>
struct ncp2_cells {
    uint32_t frequency_sets_present;
    ncp2_frequency_set<Property>* frequency_sets;
    uint8_t cell_params_pointer;
};

struct neighbour_parameter_set {
    uint32_t ncc_present;
    uint8_t ncc;
    uint8_t exc_acc;
    uint32_t gprs_rxlev_access_min_present;
    uint8_t gprs_rxlev_access_min;
    uint32_t gprs_ms_txpwr_max_cch_present;
    uint8_t gprs_ms_txpwr_max_cch;
    uint32_t priority_class_present;
    uint8_t priority_class;
    uint32_t hcs_thr_present;
    uint8_t hcs_thr;
    uint32_t si13_pbcch_location_present;
    si13_pbcch_location si13_pbcch;
    uint8_t gprs_temporary_offset;
    uint8_t gprs_penalty_time;
    uint8_t gprs_reselect_offset;
};

struct compact_neighbour_parameter_set {
    uint32_t ncc_present;
    uint8_t ncc;
    uint8_t exc_acc;
    uint32_t gprs_rxlev_access_min_present;
    uint8_t gprs_rxlev_access_min;
    uint32_t gprs_ms_txpwr_max_cch_present;
    uint8_t gprs_ms_txpwr_max_cch;
    uint32_t gprs_priority_class_present;
    uint8_t gprs_priority_class;
    uint32_t gprs_hcs_thr_present;
    uint8_t gprs_hcs_thr;
    uint8_t gprs_temporary_offset;
    uint8_t gprs_penalty_time;
    uint8_t gprs_reselect_offset;
    uint32_t guar_constant_pwr_blks_present;
    uint8_t guar_constant_pwr_blks;
};

// Exactly 1 + the largest CELL_PARAMS_POINTER of its own entries
// parameter sets follow the entries.
template <class Property, class ParameterSet>
struct neighbour_cell_params_2 {
    uint16_t cell_count;
    ncp2_cells<Property>* cells;
    uint16_t parameter_set_count;
    ParameterSet* parameter_sets;
};

using ncp2_params = neighbour_cell_params_2<ncp2_property, neighbour_parameter_set>;
using compact_ncp2_params = neighbour_cell_params_2<compact_ncp2_property, compact_neighbour_parameter_set>;

struct psi3_bis_release_5 {
    uint16_t iu_mode_neighbour_cell_count;
    iu_mode_neighbour_cells* iu_mode_neighbours;
    uint16_t iu_mode_only_neighbour_cell_count;
    iu_mode_only_neighbour_cell_params* iu_mode_only_neighbour_cells;
};

struct psi3_bis_release_4 {
    uint32_t ccn_support_description_present;
    ccn_support_description ccn_support;
    uint32_t release_5;
    union {
        csn_bit_string earlier_release;
        psi3_bis_release_5 release_5;
    } additions;
};

struct psi3_bis_release_99 {
    uint16_t compact_neighbour_cell_count;
    compact_ncp2_params* compact_neighbour_cells;
    uint32_t release_4;
    union {
        csn_bit_string earlier_release;
        psi3_bis_release_4 release_4;
    } additions;
};

struct psi3_bis_release_98 {
    uint32_t lsa_parameters_present;
    lsa_parameters lsa;
    uint32_t release_99;
    union {
        csn_bit_string earlier_release;
        psi3_bis_release_99 release_99;
    } additions;
};

struct psi3_bis_content {
    uint16_t neighbour_cell_count;
    neighbour_cell_params* neighbour_cells;
    uint16_t neighbour_cell_2_count;
    ncp2_params* neighbour_cells_2;
    uint32_t release_98;
    union {
        csn_bit_string earlier_release;
        psi3_bis_release_98 release_98;
    } additions;
};

struct packet_system_information_3_bis {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi3_change_mark;
    uint8_t psi3_bis_index;
    uint8_t psi3_bis_count;
    uint32_t content_present;  // flag word: the message did not end before its content
    psi3_bis_content content;
};

// --- Packet System Information Type 4 (message type 53) --------------------
// One channel of the interference measurement list: 0 an ARFCN, 1 a mobile
// allocation (MA_NUMBER, MAIO); then its timeslots.
struct interference_channel_hopping {
    uint8_t ma_number;
    uint8_t maio;
};

struct interference_channel_group {
    uint32_t kind;
    union {
        uint16_t arfcn;
        interference_channel_hopping hopping;
    } channel;
    uint8_t timeslot_allocation;
};

// < Channel group struct > { 1 < Channel group struct > } ** 0: the first
// group in place, the list holds the rest.
struct packet_system_information_4 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi4_change_mark;
    uint8_t psi4_index;
    uint8_t psi4_count;
    interference_channel_group first_channel_group;
    uint16_t channel_group_count;
    interference_channel_group* channel_groups;
};

// --- Packet System Information Type 6 and 7 (48, 56) -----------------------
// Non-GSM message records repeated to the end of the message.
struct packet_system_information_6 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi6_change_mark;
    uint8_t psi6_index;
    uint8_t psi6_count;
    uint32_t content_present;           // flag word: the message did not end before its content
    uint32_t non_gsm_messages_present;  // flag word: bits were left for the records
    csn_list<non_gsm_message> non_gsm_messages;
};

// PSI 7 has the content of PSI 6 (11.2.23b).
using packet_system_information_7 = packet_system_information_6;

// --- Packet System Information Type 8 (57) ---------------------------------
struct cbch_channel_description {
    uint8_t channel_type_and_tdma_offset;
    uint8_t tn;
    frequency_parameters frequency;
};

struct dynamic_arfcn_mapping {
    uint8_t gsm_band;
    uint16_t arfcn_first;
    uint16_t band_offset;
    uint8_t arfcn_range;
};

struct dynamic_arfcn_mapping_description {
    uint32_t dm_change_mark_present;
    uint8_t dm_change_mark;
    uint16_t mapping_count;
    dynamic_arfcn_mapping* mappings;
};

struct psi8_release_4 {
    uint32_t dynamic_arfcn_mapping_present;
    dynamic_arfcn_mapping_description dynamic_arfcn_mapping;
};

struct packet_system_information_8 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi8_change_mark;
    uint8_t psi8_index;
    uint8_t psi8_count;
    uint32_t cbch_channel_description_present;
    cbch_channel_description cbch;
    uint32_t release_4;
    union {
        csn_bit_string earlier_release;
        psi8_release_4 release_4;
    } additions;
};

// --- Packet System Information Type 13 (55) and 14 (58) --------------------
struct si13_mobile_allocation {
    uint8_t si13_change_mark;
    gprs_mobile_allocation mobile_allocation;
};

// The cell's PBCCH: 0 on the BCCH carrier, 1 an ARFCN, 2 a MAIO.
struct pbcch_description {
    uint8_t pb;
    uint8_t tsc;
    uint8_t tn;
    uint32_t carrier;
    union {
        uint16_t arfcn;
        uint8_t maio;
    } frequency;
};

struct psi13_without_pbcch {
    uint8_t rac;
    uint8_t spgc_ccch_sup;
    uint8_t priority_access_thr;
    uint8_t network_control_order;
    gprs_cell_options cell_options;
    gprs_power_control_parameters gprs_power_control;
};

struct psi13_with_pbcch {
    uint8_t psi1_repeat_period;
    pbcch_description pbcch;
};

struct psi13_release_11 {
    uint8_t si_change_alt;
};

struct psi13_release_6 {
    uint32_t lb_ms_txpwr_max_cch_present;
    uint8_t lb_ms_txpwr_max_cch;
    uint8_t si2n_support;
    uint32_t release_11;
    union {
        csn_bit_string earlier_release;
        psi13_release_11 release_11;
    } additions;
};

struct psi13_release_4 {
    uint8_t si_status_ind;
    uint32_t release_6;
    union {
        csn_bit_string earlier_release;
        psi13_release_6 release_6;
    } additions;
};

struct psi13_release_99 {
    uint8_t sgsnr;
    uint32_t release_4;
    union {
        csn_bit_string earlier_release;
        psi13_release_4 release_4;
    } additions;
};

struct packet_system_information_13 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t bcch_change_mark;
    uint8_t si_change_field;
    uint32_t mobile_allocation_present;
    si13_mobile_allocation mobile_allocation;
    uint32_t pbcch_present;  // 0 no PBCCH in the cell, 1 its description
    union {
        psi13_without_pbcch without_pbcch;
        psi13_with_pbcch with_pbcch;
    } pbcch;
    uint32_t release_99;
    union {
        csn_bit_string earlier_release;
        psi13_release_99 release_99;
    } additions;
};

struct psi14_release_6 {
    uint32_t lb_ms_txpwr_max_cch_present;
    uint8_t lb_ms_txpwr_max_cch;
    uint8_t si2n_support;
};

struct psi14_dtm_additions {
    uint8_t rac;
    uint8_t si_status_ind;
    uint32_t release_6;
    union {
        csn_bit_string earlier_release;
        psi14_release_6 release_6;
    } additions;
};

struct ccch_access_information {
    uint8_t bcch_change_mark;
    uint32_t si13_mobile_allocation_present;
    si13_mobile_allocation mobile_allocation;
    uint8_t spgc_ccch_sup;
    uint8_t priority_access_thr;
    uint8_t network_control_order;
    gprs_cell_options cell_options;
    gprs_power_control_parameters gprs_power_control;
    uint8_t sgsnr;
    uint32_t dtm_additions;
    union {
        csn_bit_string earlier_release;
        psi14_dtm_additions dtm;
    } additions;
};

struct pbcch_description_2 {
    uint8_t psi1_repeat_period;
    uint8_t pb;
    uint8_t tn;
    frequency_parameters pbcch_frequency;
    uint32_t dtm_additions;
    union {
        csn_bit_string earlier_release;
        uint8_t psi_changed_ind;
    } additions;
};

struct packet_system_information_14 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t pbcch_present;  // 0 CCCH access information, 1 the PBCCH description
    union {
        ccch_access_information ccch_access;
        pbcch_description_2 pbcch;
    } information;
};

// --- Packet System Information Type 15 (62) --------------------------------
struct utran_frequency_list {
    uint16_t fdd_arfcn_count;
    uint16_t* fdd_arfcns;
    uint16_t tdd_arfcn_count;
    uint16_t* tdd_arfcns;
};

struct packet_system_information_15 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t utran_frequency_list_present;
    utran_frequency_list utran_frequencies;
};

// --- Packet System Information Type 16 (40) --------------------------------
// The GRA identities and the CN domains of an Iu mode cell.
struct gra_id_list {
    uint8_t number_of_gra_ids;
    uint16_t gra_id_count;
    uint16_t* gra_ids;
};

struct cn_domain {
    uint8_t cn_domain_identity;
    uint8_t cn_domain_specific_drx_cycle_length_coefficient;
};

struct packet_system_information_16 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi16_change_mark;
    uint8_t psi16_index;
    uint8_t psi16_count;
    gra_id_list gra_ids;
    uint8_t iu_mode_nmo_support;
    uint8_t cn_domain_list;
    uint16_t cn_domain_count;
    cn_domain* cn_domains;
    uint32_t three_g_lac_present;
    uint16_t three_g_lac;
    uint32_t three_g_rac_present;
    uint8_t three_g_rac;
    uint32_t gra_and_cell_update_timer_present;
    uint8_t gra_and_cell_update_timer;
};

// Layouts that do not depend on the address width (the others are checked
// with the family's 32-bit layouts).
static_assert(sizeof(interference_channel_hopping) == 2);
static_assert(offsetof(interference_channel_group, channel) == 4);
static_assert(offsetof(interference_channel_group, timeslot_allocation) == 6);
static_assert(sizeof(interference_channel_group) == 8);
static_assert(sizeof(cn_domain) == 2);

// The failure codes their decoders record.
enum packet_system_information_failure_code : uint32_t {
    packet_system_information_16_failure = 295,
    packet_system_information_15_failure = 296,
    packet_system_information_14_failure = 297,
    packet_system_information_13_failure = 298,
    packet_system_information_8_failure = 299,
    packet_system_information_7_failure = 300,
    packet_system_information_6_failure = 301,
    packet_system_information_4_failure = 302,
    packet_system_information_3_bis_failure = 305,
    packet_system_information_3_failure = 306,
    packet_system_information_1_failure = 307,
    packet_system_information_2_failure = 332,
};

}  // namespace ksv::csn
