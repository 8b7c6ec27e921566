// RLC/MAC downlink cell change, measurement order and neighbour cell
// messages, and the packet system information types 3 ter, 3 quater and 5
// that share their measurement descriptions: the result layouts the hosts
// share.
//
// Syntax of TS 44.060 Rel-13 (13.6.0). The result sizes leave no room for
// the later releases inline, so from some release on the additions are a
// block of their own held by address: Packet Measurement Order and the GSM
// target of Packet Cell Change Order from Rel-5, its UTRAN target from
// Rel-8, Packet System Information Type 3 quater from Rel-7. What comes
// after the releases decoded here (Rel-9 on, Rel-11 on for the UTRAN
// target) is kept as it came, the "later_release" bits after the 1 that
// announces it, so that a block still encodes back to the same octets.
#pragma once

#include <cstddef>
#include <cstdint>

#include "interfaces/asn/rr/src/csn_elements.h"
#include "interfaces/asn/rr/src/csn_neighbour_elements.h"
#include "interfaces/asn/rr/src/csn_psi_elements.h"

namespace ksv::csn {

// { null | 0 bit ** | 1 < additions > } whose additions are not decoded.
union later_release_bits {
    csn_bit_string earlier_release;
    csn_bit_string later_release;
};

// Addressing of Packet Cell Change Order and Packet Measurement Order:
// 0 Global TFI, 10 TLLI (11 fails).
union tfi_or_tlli {
    global_tfi tfi;
    uint32_t tlli;
};

// --- ENH Measurement parameters --------------------------------------------------
struct ba_indices {
    uint8_t ba_ind;
    uint8_t ba_ind_3g;
};

template <class Neighbour3g, class Measurement3g>
struct enh_measurement_parameters {
    uint32_t ba_kind;  // 0 BA_IND and 3G_BA_IND, 1 PSI3_CHANGE_MARK
    union {
        ba_indices ba;
        uint8_t psi3_change_mark;
    } ba;
    uint8_t pmo_ind;
    uint8_t report_type;
    uint8_t reporting_rate;
    uint8_t invalid_bsic_reporting;
    uint32_t neighbour_cells_3g_present;
    Neighbour3g neighbour_cells_3g;
    uint32_t rep_priority_present;
    gprs_rep_priority_description rep_priority;
    uint32_t measurement_present;
    gprs_measurement_parameters measurement;
    uint32_t measurement_3g_present;
    Measurement3g measurement_3g;
};

using pcco_enh_measurement_parameters =
    enh_measurement_parameters<cco_neighbour_cell_description_3g, gprs_3g_measurement_parameters>;
using pmo_enh_measurement_parameters =
    enh_measurement_parameters<neighbour_cell_description_3g, gprs_3g_measurement_parameters_cdma2000>;

// --- Packet Measurement Order (3) ---------------------------------------------------
struct pmo_release_8_additions {
    uint32_t ba_indices_present;
    ba_indices ba;  // 3G_BA_IND and PMO_IND
    uint32_t priority_and_e_utran_present;
    priority_and_e_utran_parameters priority_and_e_utran;
    uint32_t individual_priorities_present;
    individual_priorities priorities;
    uint32_t csg_3g_present;
    uint16_t csg_psc_split_count;
    csg_psc_split* csg_psc_splits;
    uint32_t csg_e_utran_present;
    uint16_t csg_pci_split_count;
    csg_pci_split* csg_pci_splits;
    uint32_t measurement_control_present;
    measurement_control_parameters measurement_control;
    uint32_t release_9;
    later_release_bits additions;
};

struct pmo_release_7_additions {
    uint32_t band_700_present;
    reporting_offset_threshold band_700;
    uint32_t band_810_present;
    reporting_offset_threshold band_810;
    uint32_t release_8;
    union {
        csn_bit_string earlier_release;
        pmo_release_8_additions release_8;
    } additions;
};

struct pmo_release_6_additions {
    uint8_t ccn_active_3g;
    uint32_t release_7;
    union {
        csn_bit_string earlier_release;
        pmo_release_7_additions release_7;
    } additions;
};

struct pmo_release_5_additions {
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
    uint32_t iu_mode_neighbour_cells_present;
    uint16_t iu_mode_neighbour_cell_count;
    iu_mode_neighbour_cell_params* iu_mode_neighbour_cells;
    uint32_t iu_mode_only_cells_present;
    uint16_t iu_mode_only_cell_count;
    add_iu_mode_only_cell_list* iu_mode_only_cells;
    uint32_t additional_measurement_2_present;
    gprs_3g_additional_measurement_parameters_2 additional_measurement_2;
    uint32_t release_6;
    union {
        csn_bit_string earlier_release;
        pmo_release_6_additions release_6;
    } additions;
};

// The Rel-5 additions and those after them are held by address: the
// message's table size has no room for them inline.
struct pmo_release_4_additions {
    uint8_t ccn_active;
    uint32_t ccn_support_present;
    ccn_support_description ccn_support;
    uint32_t release_5;
    union {
        csn_bit_string earlier_release;
        pmo_release_5_additions* release_5;
    } additions;
};

struct pmo_release_99_additions {
    uint32_t enh_present;
    pmo_enh_measurement_parameters enh;
    uint32_t release_4;
    union {
        csn_bit_string earlier_release;
        pmo_release_4_additions release_4;
    } additions;
};

struct pmo_release_98_additions {
    uint32_t lsa_present;
    lsa_parameters lsa;
    uint32_t release_99;
    union {
        csn_bit_string earlier_release;
        pmo_release_99_additions release_99;
    } additions;
};

struct packet_measurement_order {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t addressing;  // 0 Global TFI, 1 TLLI
    tfi_or_tlli address;
    uint8_t pmo_index;
    uint8_t pmo_count;
    uint32_t nc_measurement_present;
    pmo_nc_measurement_parameters nc_measurement;
    uint32_t release_98;
    union {
        csn_bit_string earlier_release;
        pmo_release_98_additions release_98;
    } additions;
};

// --- Packet Cell Change Order (1) ---------------------------------------------------
struct gsm_target_cell_release_8 {
    uint8_t e_utran_ccn_active;
    uint32_t individual_priorities_present;
    individual_priorities priorities;
};

struct gsm_target_cell_release_7 {
    uint32_t band_700_present;
    reporting_offset_threshold band_700;
    uint32_t band_810_present;
    reporting_offset_threshold band_810;
    uint32_t release_8;
    union {
        csn_bit_string earlier_release;
        gsm_target_cell_release_8 release_8;
    } additions;
};

struct gsm_target_cell_release_6 {
    uint8_t ccn_active_3g;
    uint32_t release_7;
    union {
        csn_bit_string earlier_release;
        gsm_target_cell_release_7 release_7;
    } additions;
};

struct gsm_target_cell_release_5 {
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
    uint32_t iu_mode_neighbour_cells_present;
    uint16_t iu_mode_neighbour_cell_count;
    iu_mode_neighbour_cell_params* iu_mode_neighbour_cells;
    uint32_t iu_mode_only_cells_present;
    uint16_t iu_mode_only_cell_count;
    add_iu_mode_only_cell_list* iu_mode_only_cells;
    uint32_t additional_measurement_2_present;
    gprs_3g_additional_measurement_parameters_2 additional_measurement_2;
    uint32_t release_6;
    union {
        csn_bit_string earlier_release;
        gsm_target_cell_release_6 release_6;
    } additions;
};

// The Rel-5 additions and those after them are held by address.
struct gsm_target_cell_release_4 {
    uint8_t ccn_active;
    uint32_t container_id_present;
    uint8_t container_id;
    uint32_t ccn_support_present;
    ccn_support_description ccn_support;
    uint32_t release_5;
    union {
        csn_bit_string earlier_release;
        gsm_target_cell_release_5* release_5;
    } additions;
};

struct gsm_target_cell_release_99 {
    pcco_enh_measurement_parameters enh;
    uint32_t release_4;
    union {
        csn_bit_string earlier_release;
        gsm_target_cell_release_4 release_4;
    } additions;
};

struct gsm_target_cell_release_98 {
    uint32_t lsa_present;
    lsa_parameters lsa;
    uint32_t release_99;
    union {
        csn_bit_string earlier_release;
        gsm_target_cell_release_99 release_99;
    } additions;
};

struct gsm_target_cell {
    uint16_t arfcn;
    uint8_t bsic;
    pcco_nc_measurement_parameters nc_measurement;
    uint32_t release_98;
    union {
        csn_bit_string earlier_release;
        gsm_target_cell_release_98 release_98;
    } additions;
};

struct pcco_gsm_target {
    uint8_t immediate_rel;
    gsm_target_cell cell;
};

struct utran_fdd_target_cell {
    uint16_t fdd_arfcn;
    uint8_t diversity;
    uint32_t bandwidth_fdd_present;
    uint8_t bandwidth_fdd;
    uint16_t scrambling_code;
};

struct utran_tdd_target_cell {
    uint16_t tdd_arfcn;
    uint8_t diversity_tdd;
    uint32_t bandwidth_tdd_present;
    uint8_t bandwidth_tdd;
    uint8_t cell_parameter;
    uint8_t sync_case_tstd;
};

struct e_utran_target_cell {
    uint16_t earfcn;
    uint32_t measurement_bandwidth_present;
    uint8_t measurement_bandwidth;
    uint16_t physical_layer_cell_identity;
};

struct pcco_utran_target_release_8 {
    uint32_t e_utran_target_cell_present;
    e_utran_target_cell e_utran_target;
    uint32_t individual_priorities_present;
    individual_priorities priorities;
    uint32_t release_11;
    later_release_bits additions;
};

// The Rel-8 additions and those after them are held by address.
struct pcco_utran_target_release_5 {
    uint32_t g_rnti_extension_present;
    uint8_t g_rnti_extension;
    uint32_t release_8;
    union {
        csn_bit_string earlier_release;
        pcco_utran_target_release_8* release_8;
    } additions;
};

// The message escape 00 of Packet Cell Change Order: a UTRAN target cell.
struct pcco_utran_target {
    uint8_t immediate_rel;
    uint32_t fdd_target_present;
    utran_fdd_target_cell fdd_target;
    uint32_t tdd_target_present;
    utran_tdd_target_cell tdd_target;
    uint32_t release_5;
    union {
        csn_bit_string earlier_release;
        pcco_utran_target_release_5 release_5;
    } additions;
};

struct packet_cell_change_order {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint32_t addressing;  // 0 Global TFI, 1 TLLI
    tfi_or_tlli address;
    uint32_t target;  // 0 GSM target cell, 1 (escape 00) UTRAN target cell
    union {
        pcco_gsm_target gsm;
        pcco_utran_target utran;
    } target_cell;
};

// --- Packet Cell Change Continue (11) -------------------------------------------------
struct cell_change_continue_target {
    uint16_t arfcn;
    uint8_t bsic;
    uint8_t container_id;
};

struct packet_cell_change_continue {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    global_tfi tfi;
    uint32_t target_present;
    cell_change_continue_target target;
};

// --- Packet Neighbour Cell Data (12), Packet Serving Cell Data (13) ------------------
struct arfcn_bsic {
    uint16_t arfcn;
    uint8_t bsic;
};

struct packet_neighbour_cell_data {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    global_tfi tfi;
    uint8_t container_id;
    uint8_t container_index;
    uint32_t cell_present;
    arfcn_bsic cell;
    uint16_t container_count;
    container_repetition* containers;
};

struct packet_serving_cell_data {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    global_tfi tfi;
    uint8_t container_index;
    uint16_t container_count;
    container_repetition* containers;
};

// --- Packet System Information Type 3 ter (60) ---------------------------------------
struct psi3_ter_rtd6 {
    uint32_t rtd_present;
    uint8_t rtd;
};

struct psi3_ter_rtd12 {
    uint32_t rtd_present;
    uint16_t rtd;
};

// Cell_Index_Start_RTD, then one RTD struct and the further ones, each
// behind a 0 (the list ends at a 1).
template <class Rtd>
struct psi3_ter_rtd_list {
    uint32_t cell_index_start_rtd_present;
    uint8_t cell_index_start_rtd;
    Rtd first;
    uint16_t further_count;
    Rtd* further;
};

struct psi3_ter_real_time_difference {
    uint32_t rtd6_present;
    psi3_ter_rtd_list<psi3_ter_rtd6> rtd6_cells;
    uint32_t rtd12_present;
    psi3_ter_rtd_list<psi3_ter_rtd12> rtd12_cells;
};

struct packet_system_information_3_ter {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi3_change_mark;
    uint8_t psi3_ter_index;
    uint8_t psi3_ter_count;
    uint32_t real_time_difference_present;
    psi3_ter_real_time_difference real_time_difference;
    uint32_t rep_priority_present;
    gprs_rep_priority_description rep_priority;
};

// --- Packet System Information Type 3 quater (61) -------------------------------------
// The Rel-8 additions: priorities and E-UTRAN neighbour cells, the CSG
// cells; Rel-9 and later kept as their bits.
struct psi3_quater_release_8_additions {
    uint32_t priority_and_e_utran_present;
    priority_and_e_utran_parameters priority_and_e_utran;
    uint32_t csg_3g_present;
    uint16_t csg_psc_split_count;
    csg_psc_split* csg_psc_splits;
    uint32_t csg_e_utran_present;
    uint16_t csg_pci_split_count;
    csg_pci_split* csg_pci_splits;
    uint32_t release_9;
    later_release_bits additions;
};

struct psi3_quater_release_7_additions {
    uint32_t band_700_present;
    reporting_offset_threshold band_700;
    uint32_t band_810_present;
    reporting_offset_threshold band_810;
    uint32_t release_8;
    union {
        csn_bit_string earlier_release;
        psi3_quater_release_8_additions release_8;
    } additions;
};

// The Rel-7 additions and those after them are held by address: the
// message's table size has no room for them inline.
struct psi3_quater_release_6_additions {
    uint8_t ccn_active_3g;
    uint32_t release_7;
    union {
        csn_bit_string earlier_release;
        psi3_quater_release_7_additions* release_7;
    } additions;
};

struct psi3_quater_release_5_additions {
    uint32_t additional_measurement_2_present;
    gprs_3g_additional_measurement_parameters_2 additional_measurement_2;
    uint32_t release_6;
    union {
        csn_bit_string earlier_release;
        psi3_quater_release_6_additions release_6;
    } additions;
};

struct packet_system_information_3_quater {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi3_change_mark;
    uint8_t psi3_quater_index;
    uint8_t psi3_quater_count;
    uint32_t rep_priority_present;
    gprs_rep_priority_description rep_priority;
    uint32_t neighbour_cells_3g_present;
    neighbour_cell_description_3g neighbour_cells_3g;
    uint32_t measurement_3g_present;
    gprs_3g_measurement_parameters_cdma2000 measurement_3g;
    uint32_t release_5;
    union {
        csn_bit_string earlier_release;
        psi3_quater_release_5_additions release_5;
    } additions;
};

// --- Packet System Information Type 5 (54) ----------------------------------------------
// NC Measurement Parameters without a frequency list.
struct psi5_nc_measurement_parameters {
    uint8_t network_control_order;
    uint32_t periods_present;
    nc_reporting_periods periods;
};

// The GPRS MEASUREMENT Parameters of Type 5: SCALE_ORD optional.
struct psi5_gprs_measurement_parameters {
    uint32_t multiband_reporting_present;
    uint8_t multiband_reporting;
    uint32_t serving_band_reporting_present;
    uint8_t serving_band_reporting;
    uint32_t scale_ord_present;
    uint8_t scale_ord;
    band_reporting bands;
};

struct enh_reporting_parameters {
    uint8_t report_type;
    uint8_t reporting_rate;
    uint8_t invalid_bsic_reporting;
    uint32_t ncc_permitted_present;
    uint8_t ncc_permitted;
    uint32_t measurement_present;
    psi5_gprs_measurement_parameters measurement;
    uint32_t measurement_3g_present;
    utran_reporting measurement_3g;
};

struct psi5_release_7_additions {
    uint32_t band_700_present;
    reporting_offset_threshold band_700;
    uint32_t band_810_present;
    reporting_offset_threshold band_810;
};

struct psi5_release_5_additions {
    uint32_t additional_measurement_2_present;
    gprs_3g_additional_measurement_parameters_2 additional_measurement_2;
    uint32_t release_7;
    union {
        csn_bit_string earlier_release;
        psi5_release_7_additions release_7;
    } additions;
};

struct psi5_release_99_additions {
    uint32_t enh_reporting_present;
    enh_reporting_parameters enh_reporting;
    uint32_t release_5;
    union {
        csn_bit_string earlier_release;
        psi5_release_5_additions release_5;
    } additions;
};

struct packet_system_information_5 {
    mac_header mac;
    uint8_t message_type;
    uint8_t page_mode;
    uint8_t psi5_change_mark;
    uint8_t psi5_index;
    uint8_t psi5_count;
    uint32_t nc_measurement_present;
    psi5_nc_measurement_parameters nc_measurement;
    uint32_t release_99;
    union {
        csn_bit_string earlier_release;
        psi5_release_99_additions release_99;
    } additions;
};

// Layouts that do not depend on the address width.
static_assert(sizeof(ba_indices) == 2);
static_assert(offsetof(pcco_enh_measurement_parameters, pmo_ind) == 6);
static_assert(offsetof(pcco_enh_measurement_parameters, invalid_bsic_reporting) == 9);
static_assert(offsetof(pcco_enh_measurement_parameters, neighbour_cells_3g) == 16);
static_assert(offsetof(packet_cell_change_continue, tfi) == 24 &&
              offsetof(packet_cell_change_continue, target_present) == 32);
static_assert(offsetof(packet_cell_change_continue, target) == 36 && sizeof(packet_cell_change_continue) == 40);
static_assert(sizeof(cell_change_continue_target) == 4 && sizeof(arfcn_bsic) == 4);
static_assert(sizeof(psi3_ter_rtd6) == 8 && sizeof(psi3_ter_rtd12) == 8);
static_assert(sizeof(psi5_nc_measurement_parameters) == 12);
static_assert(offsetof(psi5_gprs_measurement_parameters, bands) == 24 &&
              sizeof(psi5_gprs_measurement_parameters) == 64);
static_assert(offsetof(enh_reporting_parameters, measurement) == 16);
static_assert(offsetof(enh_reporting_parameters, measurement_3g) == 84 && sizeof(enh_reporting_parameters) == 116);
static_assert(sizeof(psi5_release_7_additions) == 16);
static_assert(sizeof(utran_fdd_target_cell) == 12 && offsetof(utran_fdd_target_cell, scrambling_code) == 10);
static_assert(sizeof(utran_tdd_target_cell) == 12 && offsetof(utran_tdd_target_cell, sync_case_tstd) == 10);

// The failure codes their decoders record.
enum neighbour_failure_code : uint32_t {
    packet_cell_change_order_failure = 334,
    packet_measurement_order_failure = 333,
    packet_cell_change_continue_failure = 318,
    packet_neighbour_cell_data_failure = 315,
    packet_serving_cell_data_failure = 308,
    packet_system_information_3_ter_failure = 304,
    packet_system_information_3_quater_failure = 303,
    packet_system_information_5_failure = 331,
};

}  // namespace ksv::csn
