// Radio resource messages sent by the mobile station that the CSN.1 family
// decodes (and encodes for testers): the measurement reports of the SACCH,
// Measurement Information, Paging Response and GPRS Suspension Request. The
// result layouts the hosts share. The syntax is that of TS 44.018 Rel-13
// (13.8.0), the TS 44.060 elements those of csn_neighbour_elements.h
// (Rel-13); where the hosts' result sizes leave no room for a later field,
// the comment at the member says what is done instead.
#pragma once

#include <cstddef>
#include <cstdint>

#include "interfaces/asn/rr/src/csn_neighbour_elements.h"
#include "interfaces/asn/rr/src/csn_types.h"

namespace ksv::csn {

// --- MEASUREMENT REPORT (RR 21) ----------------------------------------------
// The Measurement Results element is always 16 octets: six neighbour
// reports follow whatever NO-NCELL-M says, so they are members one by one.
struct ncell_report {
    uint8_t rxlev_ncell;
    uint8_t bcch_freq_ncell;
    uint8_t bsic_ncell;
};

constexpr uint32_t measurement_report_ncells = 6;

struct measurement_report {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t ba_used;
    uint8_t dtx_used;
    uint8_t rxlev_full_serving_cell;
    uint8_t ba_used_3g;
    uint8_t meas_valid;
    uint8_t rxlev_sub_serving_cell;
    // The bit before RXQUAL-FULL (SI23_BA_USED since Rel-11) has no room in
    // the 30 octets of the result: skipped on decoding, written as 0.
    uint8_t rxqual_full_serving_cell;
    uint8_t rxqual_sub_serving_cell;
    uint8_t no_ncell_m;
    ncell_report ncell[measurement_report_ncells];
};

// --- EXTENDED MEASUREMENT REPORT (RR 54) -----------------------------------------
constexpr uint32_t extended_measurement_carriers = 21;

struct extended_measurement_report {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t sc_used;
    uint8_t dtx_used;
    uint8_t rxlev_carrier[extended_measurement_carriers];  // RXLEV carrier 0 to 20, right-aligned
};

// --- GPRS SUSPENSION REQUEST (RR 52) ---------------------------------------------
// The routing area identification is laid out field by field; the Service
// Support element (IEI 0x01) is there when its IEI member is 1.
struct gprs_suspension_request {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint32_t tlli;
    uint8_t mcc_digit_2;
    uint8_t mcc_digit_1;
    uint8_t mnc_digit_3;
    uint8_t mcc_digit_3;
    uint8_t mnc_digit_2;
    uint8_t mnc_digit_1;
    uint16_t lac;
    uint8_t rac;
    uint8_t suspension_cause;
    uint8_t service_support_iei;
    uint8_t service_support;
};

constexpr uint32_t service_support_iei = 0x01;

// --- PAGING RESPONSE (RR 39) ---------------------------------------------------
// Mobile Station Classmark 2 as one group of 32 bits: the length octet,
// then the classmark fields; its spare bits have no member.
struct mobile_station_classmark_2 {
    uint8_t length;
    uint8_t revision_level;
    uint8_t es_ind;
    uint8_t a5_1;
    uint8_t rf_power_capability;
    uint8_t ps_capability;
    uint8_t ss_screen_indicator;
    uint8_t sm_capability;
    uint8_t vbs;
    uint8_t vgcs;
    uint8_t fc;
    uint8_t cm3;
    uint8_t lcsva_cap;
    uint8_t ucs2;
    uint8_t solsa;
    uint8_t cmsp;
    uint8_t a5_3;
    uint8_t a5_2;
};

// A length-prefixed mobile identity: the length counts octets and bounds
// the identity; past its first octet the digits are kept as bits.
struct mobile_identity {
    uint8_t length;
    uint8_t identity_digit;
    uint8_t odd_even;
    uint8_t type_of_identity;
    csn_bit_string identity_rest;
};

struct paging_response {
    uint8_t skip_indicator;
    uint8_t protocol_discriminator;
    uint8_t message_type;
    uint8_t ciphering_key_sequence_number;
    mobile_station_classmark_2 classmark_2;
    mobile_identity identity;
    // Additional Update Parameters, a type 1 element: IEI 0xC in the high
    // half of the octet (the member holds it; 0: absent), its value below.
    uint8_t additional_update_iei;
    uint8_t additional_update_parameters;
};

constexpr uint32_t additional_update_iei = 0xC;

// --- ENHANCED MEASUREMENT REPORT (short header, type 4) --------------------------
struct emr_serving_cell_data {
    uint8_t dtx_used;
    uint8_t rxlev_val;
    uint8_t rx_qual_full;
    uint8_t mean_bep;
    uint8_t cv_bep;
    uint8_t nbr_rcvd_blocks;
};

struct invalid_bsic_information {
    uint8_t bcch_freq_ncell;
    uint8_t bsic;
    uint8_t rxlev_ncell;
};

// { 0 | 1 < REPORTING_QUANTITY : bit (6) > }
struct optional_reporting_quantity {
    uint32_t present;
    uint8_t reporting_quantity;
};

struct e_utran_measurement {
    uint8_t e_utran_frequency_index;
    uint16_t cell_identity;
    uint8_t reporting_quantity;
};

// Lists after an octet member keep their count beside it, the address at
// the next 4-octet boundary.
struct e_utran_measurement_report {
    uint8_t n_e_utran;
    uint16_t measurement_count;  // N_EUTRAN + 1
    e_utran_measurement* measurements;
};

struct emr_additions_rel_8 {
    uint8_t bitmap_length;
    uint16_t reporting_quantity_count;  // BITMAP_LENGTH + 1
    optional_reporting_quantity* reporting_quantities;
    uint32_t e_utran_report_present;
    e_utran_measurement_report e_utran_report;
};

struct enhanced_measurement_report {
    uint8_t rr_short_pd;
    uint8_t message_type;
    uint8_t short_layer_2_header;
    uint8_t ba_used;
    uint8_t ba_used_3g;
    uint8_t bsic_seen;
    uint8_t scale;
    uint32_t serving_cell_present;
    emr_serving_cell_data serving_cell;
    uint16_t invalid_bsic_count;
    invalid_bsic_information* invalid_bsic;
    // Bitmap type reporting: { 0 | 1 { 0 | 1 < REPORTING_QUANTITY > } ** }.
    // Nothing in the message says how many entries the bitmap has (the BA
    // list does), so the entries run to the end of the message; the result
    // has no room for the flag word of that repetition.
    uint32_t bitmap_present;
    csn_list<optional_reporting_quantity> bitmap;
    // { null | L | H < Rel-8 additions > }. The result has no room for the
    // Rel-9 and Rel-11 additions inside them: what follows the E-UTRAN
    // report is taken as padding (and written as padding, read as L).
    uint32_t additions_rel_8;
    emr_additions_rel_8 rel_8;
};

// --- MEASUREMENT INFORMATION (short header, type 5) -------------------------------
// Real Time Difference Description: per frequency a list of RTDs ended by
// 1 ({ 0 < RTD > } ** 1); the first frequency in place, the others listed.
struct rtd6_list {
    uint16_t rtd_count;
    uint8_t* rtd;
};

struct rtd12_list {
    uint16_t rtd_count;
    uint16_t* rtd;
};

struct rtd6_description {
    uint32_t ba_index_start_rtd_present;
    uint8_t ba_index_start_rtd;
    rtd6_list first;
    uint16_t more_count;
    rtd6_list* more;
};

struct rtd12_description {
    uint32_t ba_index_start_rtd_present;
    uint8_t ba_index_start_rtd;
    rtd12_list first;
    uint16_t more_count;
    rtd12_list* more;
};

struct mi_real_time_difference_description {
    uint32_t rtd6_present;
    rtd6_description rtd6;
    uint32_t rtd12_present;
    rtd12_description rtd12;
};

struct remaining_bsic {
    uint8_t frequency_scrolling;
    uint8_t bsic;
};

struct bsic_description {
    uint32_t ba_index_start_bsic_present;
    uint8_t ba_index_start_bsic;
    uint8_t bsic;
    uint8_t number_remaining_bsic;
    uint16_t remaining_count;
    remaining_bsic* remaining;
};

// The 3G Neighbour Cell Description of TS 44.018: 3G_Wait first, no
// removed cells; the FDD, TDD and CDMA2000 parts are those of TS 44.060.
struct mi_neighbour_cell_description_3g {
    uint32_t wait_3g_present;
    uint8_t wait_3g;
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
};

// 3G MEASUREMENT PARAMETERS Description. The bit after Qsearch_C that
// receivers ignore is kept as received, so that a message encodes back.
struct mi_measurement_parameters_3g {
    uint8_t qsearch_c;
    uint8_t ignore;
    uint8_t fdd_rep_quant;
    uint32_t fdd_multirat_reporting_present;
    uint8_t fdd_multirat_reporting;
    uint32_t fdd_offset_present;
    reporting_offset_threshold fdd_offset;
    uint32_t tdd_multirat_reporting_present;
    uint8_t tdd_multirat_reporting;
    uint32_t tdd_offset_present;
    reporting_offset_threshold tdd_offset;
    uint32_t cdma2000_multirat_reporting_present;
    uint8_t cdma2000_multirat_reporting;
    uint32_t cdma2000_offset_present;
    reporting_offset_threshold cdma2000_offset;
};

// Measurement control per frequency: the frequency indexes, then the bit.
struct repeated_utran_measurement_control {
    uint16_t frequency_index_count;
    uint8_t* utran_frequency_index;
    uint8_t measurement_control_utran;
};

struct utran_measurement_control {
    uint32_t default_present;
    uint8_t default_measurement_control_utran;
    uint16_t repeated_count;
    repeated_utran_measurement_control* repeated;
};

struct supplementary_parameters_3g {
    uint8_t utran_start;
    uint8_t utran_stop;
    uint32_t measurement_control_present;
    utran_measurement_control measurement_control;
};

struct repeated_e_utran_measurement_control {
    uint16_t frequency_index_count;
    uint8_t* e_utran_frequency_index;
    uint8_t measurement_control_e_utran;
};

struct e_utran_measurement_control {
    uint32_t default_present;
    uint8_t default_measurement_control_e_utran;
    uint16_t repeated_count;
    repeated_e_utran_measurement_control* repeated;
};

// E-UTRAN Measurement Parameters Description: 6-bit reporting (choice 0)
// or 3-bit reporting (choice 1).
struct e_utran_measurement_report_offset {
    uint8_t measurement_report_offset;
    uint32_t reporting_threshold_2_present;
    uint8_t reporting_threshold_2;
    uint32_t reporting_offset_present;
    uint8_t reporting_offset;
};

struct e_utran_reporting_6_bit {
    uint32_t fdd_present;
    e_utran_reporting_threshold fdd;
    uint32_t tdd_present;
    e_utran_reporting_threshold tdd;
};

struct e_utran_reporting_3_bit {
    uint32_t fdd_present;
    e_utran_measurement_report_offset fdd;
    uint32_t tdd_present;
    e_utran_measurement_report_offset tdd;
    uint8_t reporting_granularity;
};

struct e_utran_measurement_parameters {
    uint8_t qsearch_c_e_utran;
    uint8_t e_utran_rep_quant;
    uint8_t e_utran_multirat_reporting;
    uint32_t reporting;  // 0: 6-bit reporting, 1: 3-bit reporting
    union {
        e_utran_reporting_6_bit six_bit;
        e_utran_reporting_3_bit three_bit;
    } thresholds;
};

// < EARFCN > { 1 < EARFCN > } ** 0 { 0 | 1 < Measurement Bandwidth > }
struct mi_e_utran_neighbour_cells {
    uint16_t earfcn;
    uint16_t more_count;
    uint16_t* more_earfcns;
    uint32_t measurement_bandwidth_present;
    uint8_t measurement_bandwidth;
};

struct mi_e_utran_parameters {
    uint8_t e_utran_start;
    uint8_t e_utran_stop;
    uint32_t measurement_parameters_present;
    e_utran_measurement_parameters measurement_parameters;
    uint16_t neighbour_cell_count;
    mi_e_utran_neighbour_cells* neighbour_cells;
    uint16_t not_allowed_count;
    e_utran_not_allowed_cells* not_allowed_cells;
    uint32_t measurement_control_present;
    e_utran_measurement_control measurement_control;
};

// The additions from Rel-8 on, held by address: the message's table size
// has no room for them inline. The Rel-9 and later additions (3G CSG,
// UTRAN CSG reporting, extended EARFCNs) are kept as their bits, padding
// included, so that a message encodes back as it came.
struct mi_additions_rel_8 {
    uint32_t supplementary_3g_present;
    supplementary_parameters_3g supplementary_3g;
    uint32_t e_utran_parameters_present;
    mi_e_utran_parameters e_utran_parameters;
    uint32_t e_utran_csg_present;
    uint16_t csg_pci_split_count;
    csg_pci_split* csg_pci_splits;
    uint32_t additions_rel_9;  // { null | L | H < Rel-9 additions > }
    csn_bit_string rel_9;
};

struct mi_band_reporting {
    uint32_t present;
    reporting_offset_threshold reporting;
};

struct mi_additions_rel_7 {
    mi_band_reporting band_700;
    mi_band_reporting band_810;
    uint32_t additions_rel_8;  // { null | L | H < Rel-8 additions > }
    mi_additions_rel_8* rel_8;
};

struct mi_additions_rel_5 {
    uint32_t additional_2_present;
    gprs_3g_additional_measurement_parameters_2 additional_2;
    uint32_t additions_rel_7;  // { null | L | H < Rel-7 additions > }
    mi_additions_rel_7 rel_7;
};

struct measurement_information {
    uint8_t rr_short_pd;
    uint8_t message_type;
    uint8_t short_layer_2_header;
    uint8_t ba_ind;
    uint8_t ba_ind_3g;
    uint8_t mp_change_mark;
    uint8_t mi_index;
    uint8_t mi_count;
    uint8_t pwrc;
    uint8_t report_type;
    uint8_t reporting_rate;
    uint8_t invalid_bsic_reporting;
    uint32_t rtd_present;
    mi_real_time_difference_description rtd;
    uint32_t bsic_present;
    bsic_description bsic;
    uint32_t report_priority_present;
    gprs_rep_priority_description report_priority;
    uint32_t measurement_parameters_present;
    gprs_measurement_parameters measurement_parameters;
    uint32_t extension_present;
    uint8_t extension_length;
    uint32_t neighbour_cells_3g_present;
    mi_neighbour_cell_description_3g neighbour_cells_3g;
    uint32_t measurement_parameters_3g_present;
    mi_measurement_parameters_3g measurement_parameters_3g;
    uint32_t additions_rel_5;  // { null | L | H < Rel-5 additions > }
    mi_additions_rel_5 rel_5;
};

constexpr uint16_t measurement_information_size = 416;

enum rr_measurement_failure_code : uint32_t {
    enhanced_measurement_report_failure = 217,
    extended_measurement_report_failure = 218,
    measurement_report_failure = 219,
    gprs_suspension_request_failure = 220,
    paging_response_failure = 277,
    measurement_information_failure = 291,
};

// Sizes and offsets the hosts rely on.
static_assert(sizeof(ncell_report) == 3);
static_assert(offsetof(measurement_report, no_ncell_m) == 11 && offsetof(measurement_report, ncell) == 12);
static_assert(sizeof(measurement_report) == 30);
static_assert(offsetof(extended_measurement_report, rxlev_carrier) == 5 && sizeof(extended_measurement_report) == 26);
static_assert(offsetof(gprs_suspension_request, tlli) == 4 && offsetof(gprs_suspension_request, mcc_digit_2) == 8);
static_assert(offsetof(gprs_suspension_request, lac) == 14 && offsetof(gprs_suspension_request, rac) == 16);
static_assert(offsetof(gprs_suspension_request, service_support) == 19 && sizeof(gprs_suspension_request) == 20);
static_assert(sizeof(mobile_station_classmark_2) == 18);
static_assert(offsetof(mobile_identity, identity_rest) == 4);
static_assert(offsetof(paging_response, classmark_2) == 4 && offsetof(paging_response, identity) == 24);
static_assert(sizeof(emr_serving_cell_data) == 6 && sizeof(invalid_bsic_information) == 3);
static_assert(offsetof(e_utran_measurement, cell_identity) == 2 && sizeof(e_utran_measurement) == 6);
static_assert(offsetof(enhanced_measurement_report, serving_cell_present) == 8);
static_assert(offsetof(enhanced_measurement_report, serving_cell) == 12);
static_assert(offsetof(enhanced_measurement_report, invalid_bsic_count) == 18);
static_assert(sizeof(remaining_bsic) == 2);
static_assert(offsetof(measurement_information, invalid_bsic_reporting) == 11);
static_assert(offsetof(measurement_information, rtd_present) == 12);

}  // namespace ksv::csn
