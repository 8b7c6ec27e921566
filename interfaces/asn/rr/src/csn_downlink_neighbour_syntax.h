// The wire syntax of the cell change, measurement order, neighbour cell
// data and packet system information 3 ter, 3 quater and 5 messages
// (TS 44.060 Rel-13), one description each: the codecs, the printer and
// the tests instantiate them.
#pragma once

#include "interfaces/asn/rr/src/csn_downlink_neighbour_messages.h"

namespace ksv::csn {

// Describes the bit layout of each message once, as templates over an operation object, so that
// decoding, encoding and printing cannot drift apart. A message description starts with the common
// downlink head, names its fields in wire order and ends with the padding; the order of the calls
// is the format, so moving a line changes the octets. Nested structures have a describe overload
// of their own. Release additions form a chain in which each release holds the next one, and a
// link is reached only when the one around it is present. No state is kept here: presence words,
// choice indices, counts and values all live in the message structs.
inline constexpr csn_code tfi_or_tlli_codes[] = {{0b0, 1}, {0b10, 2}};

// { null | 0 bit ** | 1 < additions > }, the additions a structure.
template <class Op, class A>
void describe_additions(Op& op, const char* name, const char* group, uint32_t& word, csn_bit_string& earlier,
                        A& additions) {
    // The word, the kept bits and the structure travel together because the last two share a
    // union. Both references are formed before the word is known, so only the arm that the word
    // selects may be read. The structure is described inside the callback, for the case where the
    // additions are there.
    op.additions(name, word, earlier.count, earlier.data, [&] { op.structure(group, additions); });
}

// The same where the additions are kept as their bits.
template <class Op>
void describe_later_release(Op& op, const char* name, uint32_t& word, later_release_bits& bits) {
    // Both arms are bit strings here, so the word alone tells them apart: bits that followed an
    // announcing 1 go to later_release, the others to earlier_release. Since rest_bits takes what
    // remains, nothing but the padding may be described after this call.
    op.additions(name, word, bits.earlier_release.count, bits.earlier_release.data,
                 [&] { op.rest_bits("LATER_RELEASE_BITS", bits.later_release.count, bits.later_release.data); });
}

// Shared by the two messages that can be addressed either way; the messages with a Global TFI
// alone use a fixed 0 bit instead and have no addressing word.
template <class Op>
void describe_tfi_or_tlli(Op& op, uint32_t& addressing, tfi_or_tlli& address) {
    // The index passed to the callback is the position in the code table, not the code itself: bit
    // 0 gives index 0, bits 10 give index 1. Bits 11 match no entry. Reordering the table would
    // change the meaning of the stored word.
    op.choice("ADDRESSING", addressing, tfi_or_tlli_codes, [&](uint32_t i) {
        if (i == 0) op.structure("Global TFI", address.tfi);
        else op.field("TLLI", address.tlli, 32);
    });
}

// --- ENH Measurement parameters ------------------------------------------------------
template <class Op>
void describe(Op& op, ba_indices& s) {
    // The order in this overload is BA_IND first. The Release 8 additions of Packet Measurement
    // Order use the same struct with another order and meaning, so they do not go through here.
    op.field("BA_IND", s.ba_ind, 1);
    op.field("3G_BA_IND", s.ba_ind_3g, 1);
}

// One description serves both messages. Only the types of the 3G neighbour cells and of the 3G
// measurement parameters differ, and each brings its own overload.
template <class Op, class N, class M>
void describe(Op& op, enh_measurement_parameters<N, M>& s) {
    // Either arm is two bits long, 1 + 1 for the indices or 2 for the change mark, so PMO_IND
    // comes at the same distance from the selecting bit in both cases. The two share storage, so
    // ba_kind must be looked at before either is read.
    op.choice("BA", s.ba_kind, csn_bit_codes, [&](uint32_t i) {
        if (i == 0) op.structure("BA Indices", s.ba.ba);
        else op.field("PSI3_CHANGE_MARK", s.ba.psi3_change_mark, 2);
    });
    op.field("PMO_IND", s.pmo_ind, 1);
    op.field("REPORT_TYPE", s.report_type, 1);
    op.field("REPORTING_RATE", s.reporting_rate, 1);
    op.field("INVALID_BSIC_REPORTING", s.invalid_bsic_reporting, 1);
    // Each of the four optional parts has a presence word of its own, and any combination can
    // occur. A part's struct has meaning only when its word is set.
    op.optional("3G_NEIGHBOUR_CELL_DESCRIPTION_PRESENT", s.neighbour_cells_3g_present,
                [&] { op.structure("3G Neighbour Cell Description", s.neighbour_cells_3g); });
    op.optional("GPRS_REP_PRIORITY_DESCRIPTION_PRESENT", s.rep_priority_present,
                [&] { op.structure("GPRS Rep Priority Description", s.rep_priority); });
    op.optional("GPRS_MEASUREMENT_PARAMETERS_PRESENT", s.measurement_present,
                [&] { op.structure("GPRS Measurement Parameters", s.measurement); });
    op.optional("GPRS_3G_MEASUREMENT_PARAMETERS_PRESENT", s.measurement_3g_present,
                [&] { op.structure("GPRS 3G Measurement Parameters", s.measurement_3g); });
}

// --- Packet Measurement Order ----------------------------------------------------------
template <class Op>
void describe(Op& op, pmo_release_8_additions& s) {
    op.optional("3G_BA_IND_PRESENT", s.ba_indices_present, [&] {
        // Here the 3G indicator comes first, the reverse of the order in the ba_indices overload,
        // which is why the fields are written out.
        op.field("3G_BA_IND", s.ba.ba_ind_3g, 1);
        // PMO_IND is kept in the member ba_ind, so a reader of this struct must not take that
        // member for BA_IND.
        op.field("PMO_IND", s.ba.ba_ind, 1);
    });
    op.optional("PRIORITY_AND_E_UTRAN_PARAMETERS_PRESENT", s.priority_and_e_utran_present,
                [&] { op.structure("Priority And E-UTRAN Parameters", s.priority_and_e_utran); });
    op.optional("INDIVIDUAL_PRIORITIES_PRESENT", s.individual_priorities_present,
                [&] { op.structure("Individual Priorities", s.priorities); });
    // The description consists of nothing but the list. Its elements are held by pointer with a
    // separate count, and the presence word, not the count, says whether the description was
    // there.
    op.optional("3G_CSG_DESCRIPTION_PRESENT", s.csg_3g_present, [&] {
        op.list("CSG PSC Splits", s.csg_psc_split_count, s.csg_psc_splits, [&](csg_psc_split& c) { describe(op, c); });
    });
    op.optional("E_UTRAN_CSG_DESCRIPTION_PRESENT", s.csg_e_utran_present, [&] {
        op.list("CSG PCI Splits", s.csg_pci_split_count, s.csg_pci_splits, [&](csg_pci_split& c) { describe(op, c); });
    });
    op.optional("MEASUREMENT_CONTROL_PARAMETERS_PRESENT", s.measurement_control_present,
                [&] { op.structure("Measurement Control Parameters", s.measurement_control); });
    // Decoding into fields stops at this point: Release 9 and later stay as raw bits, so that they
    // can be written back unchanged.
    describe_later_release(op, "RELEASE_9", s.release_9, s.additions);
}

// Two independent band thresholds, then the link to Release 8. That link is described even when
// neither band is present.
template <class Op>
void describe(Op& op, pmo_release_7_additions& s) {
    op.optional("700_PRESENT", s.band_700_present, [&] { op.structure("700", s.band_700); });
    op.optional("810_PRESENT", s.band_810_present, [&] { op.structure("810", s.band_810); });
    describe_additions(op, "RELEASE_8", "Release 8 Additions", s.release_8, s.additions.earlier_release,
                       s.additions.release_8);
}

// A single flag and the link onward. The flag has no presence word, so it is on the wire whenever
// the Release 6 additions are.
template <class Op>
void describe(Op& op, pmo_release_6_additions& s) {
    op.field("3G_CCN_ACTIVE", s.ccn_active_3g, 1);
    describe_additions(op, "RELEASE_7", "Release 7 Additions", s.release_7, s.additions.earlier_release,
                       s.additions.release_7);
}

template <class Op>
void describe(Op& op, pmo_release_5_additions& s) {
    op.optional("G_RNTI_EXTENSION_PRESENT", s.g_rnti_extension_present,
                [&] { op.field("G_RNTI_EXTENSION", s.g_rnti_extension, 4); });
    // The two cell lists differ in element type and have separate presence words, counts and
    // pointers; each element goes to the overload for its type.
    op.optional("IU_MODE_NEIGHBOUR_CELL_PARAMETERS_PRESENT", s.iu_mode_neighbour_cells_present, [&] {
        op.list("Iu Mode Neighbour Cell Parameters", s.iu_mode_neighbour_cell_count, s.iu_mode_neighbour_cells,
                [&](iu_mode_neighbour_cell_params& c) { describe(op, c); });
    });
    op.optional("NC_IU_MODE_ONLY_CAPABLE_CELL_LIST_PRESENT", s.iu_mode_only_cells_present, [&] {
        op.list("NC Iu Mode Only Capable Cell List", s.iu_mode_only_cell_count, s.iu_mode_only_cells,
                [&](add_iu_mode_only_cell_list& c) { describe(op, c); });
    });
    op.optional("GPRS_3G_ADDITIONAL_MEASUREMENT_PARAMETERS_2_PRESENT", s.additional_measurement_2_present,
                [&] { op.structure("GPRS 3G Additional Measurement Parameters 2", s.additional_measurement_2); });
    // From here on the additions are inline again. The step by address is made once, where Release
    // 4 refers to this struct, and the later releases lie inside the block it points to.
    describe_additions(op, "RELEASE_6", "Release 6 Additions", s.release_6, s.additions.earlier_release,
                       s.additions.release_6);
}

template <class Op>
void describe(Op& op, pmo_release_4_additions& s) {
    op.field("CCN_ACTIVE", s.ccn_active, 1);
    op.optional("CCN_SUPPORT_DESCRIPTION_PRESENT", s.ccn_support_present,
                [&] { op.structure("CCN Support Description", s.ccn_support); });
    // The additions are called directly because the union holds a pointer, not the structure that
    // describe_additions would pass on. op.referenced takes the pointer member and describes the
    // struct behind it. When the additions are absent the same storage holds earlier_release, so
    // the pointer must not be followed unless release_5 says so.
    op.additions("RELEASE_5", s.release_5, s.additions.earlier_release.count, s.additions.earlier_release.data, [&] {
        op.referenced("Release 5 Additions", s.additions.release_5,
                      [&](pmo_release_5_additions& r) { describe(op, r); });
    });
}

template <class Op>
void describe(Op& op, pmo_release_99_additions& s) {
    // The ENH parameters are optional in this message; in the GSM target cell of Packet Cell
    // Change Order they are mandatory once Release 99 is present.
    op.optional("ENH_MEASUREMENT_PARAMETERS_PRESENT", s.enh_present,
                [&] { op.structure("ENH Measurement Parameters", s.enh); });
    describe_additions(op, "RELEASE_4", "Release 4 Additions", s.release_4, s.additions.earlier_release,
                       s.additions.release_4);
}

template <class Op>
void describe(Op& op, pmo_release_98_additions& s) {
    // An absent LSA part does not end the chain: the Release 99 link follows in either case.
    op.optional("LSA_PARAMETERS_PRESENT", s.lsa_present, [&] { op.structure("LSA Parameters", s.lsa); });
    describe_additions(op, "RELEASE_99", "Release 99 Additions", s.release_99, s.additions.earlier_release,
                       s.additions.release_99);
}

template <class Op>
void describe(Op& op, packet_measurement_order& s) {
    // The members mac, message_type and page_mode are not described in this body; they are left to
    // the shared head, which must run first.
    describe_downlink_head(op, s);
    describe_tfi_or_tlli(op, s.addressing, s.address);
    // Index and count have three bits each, so both range from 0 to 7.
    op.field("PMO_INDEX", s.pmo_index, 3);
    op.field("PMO_COUNT", s.pmo_count, 3);
    op.optional("NC_MEASUREMENT_PARAMETERS_PRESENT", s.nc_measurement_present,
                [&] { op.structure("NC Measurement Parameters", s.nc_measurement); });
    // A constant bit that has no member in the struct. It stands between the optional measurement
    // parameters and the release chain, and without it the Release 98 bit would be taken one
    // position too early.
    op.fixed(0, 1);
    describe_additions(op, "RELEASE_98", "Release 98 Additions", s.release_98, s.additions.earlier_release,
                       s.additions.release_98);
    // Padding comes after the whole release chain, since the chain may end early and the rest of
    // the message has to be accounted for here.
    op.padding();
}

// --- Packet Cell Change Order ------------------------------------------------------------
template <class Op>
void describe(Op& op, gsm_target_cell_release_8& s) {
    // The innermost link of the GSM target chain: it has no link to a later release, unlike the
    // Release 8 additions of Packet Measurement Order.
    op.field("E_UTRAN_CCN_ACTIVE", s.e_utran_ccn_active, 1);
    op.optional("INDIVIDUAL_PRIORITIES_PRESENT", s.individual_priorities_present,
                [&] { op.structure("Individual Priorities", s.priorities); });
}

// Same layout as the Release 7 additions of Packet Measurement Order, but a separate type, because
// the Release 8 structure it leads to is different.
template <class Op>
void describe(Op& op, gsm_target_cell_release_7& s) {
    op.optional("700_PRESENT", s.band_700_present, [&] { op.structure("700", s.band_700); });
    op.optional("810_PRESENT", s.band_810_present, [&] { op.structure("810", s.band_810); });
    describe_additions(op, "RELEASE_8", "Release 8 Additions", s.release_8, s.additions.earlier_release,
                       s.additions.release_8);
}

template <class Op>
void describe(Op& op, gsm_target_cell_release_6& s) {
    op.field("3G_CCN_ACTIVE", s.ccn_active_3g, 1);
    describe_additions(op, "RELEASE_7", "Release 7 Additions", s.release_7, s.additions.earlier_release,
                       s.additions.release_7);
}

// Field for field the same as the Release 5 additions of Packet Measurement Order. A change of the
// common syntax has to be made in both descriptions.
template <class Op>
void describe(Op& op, gsm_target_cell_release_5& s) {
    op.optional("G_RNTI_EXTENSION_PRESENT", s.g_rnti_extension_present,
                [&] { op.field("G_RNTI_EXTENSION", s.g_rnti_extension, 4); });
    op.optional("IU_MODE_NEIGHBOUR_CELL_PARAMETERS_PRESENT", s.iu_mode_neighbour_cells_present, [&] {
        op.list("Iu Mode Neighbour Cell Parameters", s.iu_mode_neighbour_cell_count, s.iu_mode_neighbour_cells,
                [&](iu_mode_neighbour_cell_params& c) { describe(op, c); });
    });
    op.optional("NC_IU_MODE_ONLY_CAPABLE_CELL_LIST_PRESENT", s.iu_mode_only_cells_present, [&] {
        op.list("NC Iu Mode Only Capable Cell List", s.iu_mode_only_cell_count, s.iu_mode_only_cells,
                [&](add_iu_mode_only_cell_list& c) { describe(op, c); });
    });
    op.optional("GPRS_3G_ADDITIONAL_MEASUREMENT_PARAMETERS_2_PRESENT", s.additional_measurement_2_present,
                [&] { op.structure("GPRS 3G Additional Measurement Parameters 2", s.additional_measurement_2); });
    describe_additions(op, "RELEASE_6", "Release 6 Additions", s.release_6, s.additions.earlier_release,
                       s.additions.release_6);
}

template <class Op>
void describe(Op& op, gsm_target_cell_release_4& s) {
    op.field("CCN_ACTIVE", s.ccn_active, 1);
    // The container identity stands between CCN_ACTIVE and the CCN support description, the one
    // difference in fields from the Release 4 additions of Packet Measurement Order.
    op.optional("CONTAINER_ID_PRESENT", s.container_id_present,
                [&] { op.field("CONTAINER_ID", s.container_id, 2); });
    op.optional("CCN_SUPPORT_DESCRIPTION_PRESENT", s.ccn_support_present,
                [&] { op.structure("CCN Support Description", s.ccn_support); });
    // Held by address as in Packet Measurement Order: the pointer shares its storage with
    // earlier_release and is valid only when release_5 selects it.
    op.additions("RELEASE_5", s.release_5, s.additions.earlier_release.count, s.additions.earlier_release.data, [&] {
        op.referenced("Release 5 Additions", s.additions.release_5,
                      [&](gsm_target_cell_release_5& r) { describe(op, r); });
    });
}

template <class Op>
void describe(Op& op, gsm_target_cell_release_99& s) {
    // There is no presence word here. Without these parameters the whole Release 99 link has to be
    // absent, and with it every later release.
    op.structure("ENH Measurement Parameters", s.enh);
    describe_additions(op, "RELEASE_4", "Release 4 Additions", s.release_4, s.additions.earlier_release,
                       s.additions.release_4);
}

template <class Op>
void describe(Op& op, gsm_target_cell_release_98& s) {
    op.optional("LSA_PARAMETERS_PRESENT", s.lsa_present, [&] { op.structure("LSA Parameters", s.lsa); });
    describe_additions(op, "RELEASE_99", "Release 99 Additions", s.release_99, s.additions.earlier_release,
                       s.additions.release_99);
}

template <class Op>
void describe(Op& op, gsm_target_cell& s) {
    // Ten bits give 0 to 1023, which is why the member is 16 bits wide; the six bits of BSIC give
    // 0 to 63.
    op.field("ARFCN", s.arfcn, 10);
    op.field("BSIC", s.bsic, 6);
    // Mandatory in this message, in contrast to Packet Measurement Order, where the NC parameters
    // are behind a presence word.
    op.structure("NC Measurement Parameters", s.nc_measurement);
    describe_additions(op, "RELEASE_98", "Release 98 Additions", s.release_98, s.additions.earlier_release,
                       s.additions.release_98);
}

template <class Op>
void describe(Op& op, pcco_gsm_target& s) {
    // The flag belongs to the target arm, not to the message, so the UTRAN target describes one of
    // its own.
    op.field("IMMEDIATE_REL", s.immediate_rel, 1);
    op.structure("GSM Target Cell", s.cell);
}

template <class Op>
void describe(Op& op, utran_fdd_target_cell& s) {
    op.field("FDD_ARFCN", s.fdd_arfcn, 14);
    op.field("DIVERSITY", s.diversity, 1);
    // The bandwidth lies in the middle of the cell, so its presence shifts what follows: the
    // fields take 14 + 1 + 9 = 24 bits without it and 27 with it, apart from the presence
    // indication.
    op.optional("BANDWIDTH_FDD_PRESENT", s.bandwidth_fdd_present,
                [&] { op.field("BANDWIDTH_FDD", s.bandwidth_fdd, 3); });
    // Nine bits reach 511, too much for 8 bits, hence the 16-bit member.
    op.field("SCRAMBLING_CODE", s.scrambling_code, 9);
}

template <class Op>
void describe(Op& op, utran_tdd_target_cell& s) {
    op.field("TDD_ARFCN", s.tdd_arfcn, 14);
    op.field("DIVERSITY_TDD", s.diversity_tdd, 1);
    // As in the FDD cell the optional bandwidth moves the later fields. The fields take 14 + 1 + 7
    // + 1 = 23 bits without it and 26 with it.
    op.optional("BANDWIDTH_TDD_PRESENT", s.bandwidth_tdd_present,
                [&] { op.field("BANDWIDTH_TDD", s.bandwidth_tdd, 3); });
    op.field("CELL_PARAMETER", s.cell_parameter, 7);
    op.field("SYNC_CASE_TSTD", s.sync_case_tstd, 1);
}

template <class Op>
void describe(Op& op, e_utran_target_cell& s) {
    // EARFCN fills its 16-bit member completely; a wider channel number would need a wider member
    // as well as a new width here.
    op.field("EARFCN", s.earfcn, 16);
    op.optional("MEASUREMENT_BANDWIDTH_PRESENT", s.measurement_bandwidth_present,
                [&] { op.field("MEASUREMENT_BANDWIDTH", s.measurement_bandwidth, 3); });
    op.field("PHYSICAL_LAYER_CELL_IDENTITY", s.physical_layer_cell_identity, 9);
}

template <class Op>
void describe(Op& op, pcco_utran_target_release_8& s) {
    op.optional("E_UTRAN_TARGET_CELL_PRESENT", s.e_utran_target_cell_present,
                [&] { op.structure("E-UTRAN Target Cell", s.e_utran_target); });
    op.optional("INDIVIDUAL_PRIORITIES_PRESENT", s.individual_priorities_present,
                [&] { op.structure("Individual Priorities", s.priorities); });
    // The bits kept undecoded start at Release 11 for the UTRAN target, not at Release 9 as in the
    // measurement order.
    describe_later_release(op, "RELEASE_11", s.release_11, s.additions);
}

template <class Op>
void describe(Op& op, pcco_utran_target_release_5& s) {
    op.optional("G_RNTI_EXTENSION_PRESENT", s.g_rnti_extension_present,
                [&] { op.field("G_RNTI_EXTENSION", s.g_rnti_extension, 4); });
    // The one step by address in the UTRAN chain is made at Release 8. Release 5 itself is inline,
    // and release_8 must be set before the pointer is used.
    op.additions("RELEASE_8", s.release_8, s.additions.earlier_release.count, s.additions.earlier_release.data, [&] {
        op.referenced("Release 8 Additions", s.additions.release_8,
                      [&](pcco_utran_target_release_8& r) { describe(op, r); });
    });
}

template <class Op>
void describe(Op& op, pcco_utran_target& s) {
    op.field("IMMEDIATE_REL", s.immediate_rel, 1);
    // FDD and TDD targets have independent presence words, not a choice, so the syntax admits one,
    // both or neither. Code that uses the result must look at both words.
    op.optional("UTRAN_FDD_TARGET_CELL_PRESENT", s.fdd_target_present,
                [&] { op.structure("UTRAN FDD Target Cell", s.fdd_target); });
    op.optional("UTRAN_TDD_TARGET_CELL_PRESENT", s.tdd_target_present,
                [&] { op.structure("UTRAN TDD Target Cell", s.tdd_target); });
    describe_additions(op, "RELEASE_5", "Release 5 Additions", s.release_5, s.additions.earlier_release,
                       s.additions.release_5);
}

template <class Op>
void describe(Op& op, packet_cell_change_order& s) {
    describe_downlink_head(op, s);
    describe_tfi_or_tlli(op, s.addressing, s.address);
    // 0: the GSM target cell; 1 and the message escape 00: the UTRAN target
    // cell (the escapes 01, 10 and 11 fail).
    op.choice("TARGET", s.target, csn_bit_codes, [&](uint32_t i) {
        // The arms share storage, so target decides which of them may be read.
        if (i == 0) {
            op.structure("GSM", s.target_cell.gsm);
        } else {
            // The escape is part of this arm alone and is not stored. A UTRAN target therefore
            // starts with the bits 1 00, followed by IMMEDIATE_REL, while a GSM target has
            // IMMEDIATE_REL directly after its 0.
            op.fixed(0b00, 2);
            op.structure("UTRAN", s.target_cell.utran);
        }
    });
    op.padding();
}

// --- Packet Cell Change Continue, Neighbour and Serving Cell Data ---------------------
template <class Op>
void describe(Op& op, cell_change_continue_target& s) {
    // The target is 10 + 6 + 2 = 18 bits on the wire. All three fields are mandatory once the
    // target is present.
    op.field("ARFCN", s.arfcn, 10);
    op.field("BSIC", s.bsic, 6);
    op.field("CONTAINER_ID", s.container_id, 2);
}

template <class Op>
void describe(Op& op, packet_cell_change_continue& s) {
    describe_downlink_head(op, s);
    // The fixed 0 stands where other messages choose between Global TFI and TLLI. Only the TFI
    // form is described, so the struct has no addressing word.
    op.fixed(0, 1);
    op.structure("Global TFI", s.tfi);
    op.optional("TARGET_PRESENT", s.target_present, [&] { op.structure("Target", s.target); });
    op.padding();
}

template <class Op>
void describe(Op& op, arfcn_bsic& s) {
    // The container identity is left out, unlike in the target of Packet Cell Change Continue,
    // because Packet Neighbour Cell Data carries it in the message itself, even when no cell is
    // given.
    op.field("ARFCN", s.arfcn, 10);
    op.field("BSIC", s.bsic, 6);
}

template <class Op>
void describe(Op& op, packet_neighbour_cell_data& s) {
    describe_downlink_head(op, s);
    op.fixed(0, 1);
    op.structure("Global TFI", s.tfi);
    op.field("CONTAINER_ID", s.container_id, 2);
    // The spare bit has no member but must stay: identity, spare and index make 2 + 1 + 5 = 8
    // bits, and without it the index would be read one bit early.
    op.spare(1);
    op.field("CONTAINER_INDEX", s.container_index, 5);
    op.optional("CELL_PRESENT", s.cell_present, [&] { op.structure("Cell", s.cell); });
    // The containers are the last content of the message, so the optional cell has to be described
    // before them.
    describe_containers(op, s.container_count, s.containers);
    op.padding();
}

template <class Op>
void describe(Op& op, packet_serving_cell_data& s) {
    describe_downlink_head(op, s);
    op.fixed(0, 1);
    op.structure("Global TFI", s.tfi);
    // Four spare bits come before the index here, against one in Packet Neighbour Cell Data, and
    // there is neither a container identity nor a cell.
    op.spare(4);
    op.field("CONTAINER_INDEX", s.container_index, 5);
    describe_containers(op, s.container_count, s.containers);
    op.padding();
}

// --- Packet System Information Type 3 ter --------------------------------------------
template <class Op>
void describe(Op& op, psi3_ter_rtd6& s) {
    // An element without a value is still an element of the list, so its position counts. Test
    // rtd_present before using rtd, also when walking the further ones.
    op.optional("RTD_PRESENT", s.rtd_present, [&] { op.field("RTD", s.rtd, 6); });
}

template <class Op>
void describe(Op& op, psi3_ter_rtd12& s) {
    // The 12-bit form ranges from 0 to 4095 and needs the 16-bit member; apart from the width it
    // matches the 6-bit form.
    op.optional("RTD_PRESENT", s.rtd_present, [&] { op.field("RTD", s.rtd, 12); });
}

// Written once for both widths; the element type selects the overload that knows the width.
template <class Op, class Rtd>
void describe(Op& op, psi3_ter_rtd_list<Rtd>& s) {
    op.optional("CELL_INDEX_START_RTD_PRESENT", s.cell_index_start_rtd_present,
                [&] { op.field("CELL_INDEX_START_RTD", s.cell_index_start_rtd, 7); });
    // The first RTD struct is mandatory and lies outside the list, so the number of elements is
    // further_count + 1.
    op.structure("RTD Struct", s.first);
    // The last argument makes 0 the bit that announces another element, and 1 the end. Three
    // structs are sent as first, 0, second, 0, third, 1, which gives a further_count of 2.
    op.list("RTD Structs", s.further_count, s.further, [&](Rtd& r) { describe(op, r); }, 0);
}

template <class Op>
void describe(Op& op, psi3_ter_real_time_difference& s) {
    // The two lists are independent of each other: both may be present, and each has its own start
    // index.
    op.optional("RTD6_PRESENT", s.rtd6_present, [&] { op.structure("Rtd6", s.rtd6_cells); });
    op.optional("RTD12_PRESENT", s.rtd12_present, [&] { op.structure("Rtd12", s.rtd12_cells); });
}

template <class Op>
void describe(Op& op, packet_system_information_3_ter& s) {
    describe_downlink_head(op, s);
    op.field("PSI3_CHANGE_MARK", s.psi3_change_mark, 2);
    // Index and count have four bits here, 0 to 15, against three in Packet System Information
    // Type 5.
    op.field("PSI3_TER_INDEX", s.psi3_ter_index, 4);
    op.field("PSI3_TER_COUNT", s.psi3_ter_count, 4);
    // No release chain follows in this message: the two optional parts are its whole content, and
    // the padding comes directly after them.
    op.optional("REAL_TIME_DIFFERENCE_DESCRIPTION_PRESENT", s.real_time_difference_present,
                [&] { op.structure("Real Time Difference Description", s.real_time_difference); });
    op.optional("GPRS_REP_PRIORITY_DESCRIPTION_PRESENT", s.rep_priority_present,
                [&] { op.structure("GPRS Rep Priority Description", s.rep_priority); });
    op.padding();
}

// --- Packet System Information Type 3 quater -----------------------------------------
template <class Op>
void describe(Op& op, psi3_quater_release_8_additions& s) {
    // A shorter set than in the Release 8 additions of Packet Measurement Order: it has no
    // 3G_BA_IND, no individual priorities and no measurement control parameters.
    op.optional("PRIORITY_AND_E_UTRAN_PARAMETERS_PRESENT", s.priority_and_e_utran_present,
                [&] { op.structure("Priority And E-UTRAN Parameters", s.priority_and_e_utran); });
    op.optional("3G_CSG_DESCRIPTION_PRESENT", s.csg_3g_present, [&] {
        op.list("CSG PSC Splits", s.csg_psc_split_count, s.csg_psc_splits, [&](csg_psc_split& c) { describe(op, c); });
    });
    op.optional("E_UTRAN_CSG_DESCRIPTION_PRESENT", s.csg_e_utran_present, [&] {
        op.list("CSG PCI Splits", s.csg_pci_split_count, s.csg_pci_splits, [&](csg_pci_split& c) { describe(op, c); });
    });
    // This has to come last, as the Release 9 bits run on through what is left.
    describe_later_release(op, "RELEASE_9", s.release_9, s.additions);
}

template <class Op>
void describe(Op& op, psi3_quater_release_7_additions& s) {
    op.optional("700_PRESENT", s.band_700_present, [&] { op.structure("700", s.band_700); });
    op.optional("810_PRESENT", s.band_810_present, [&] { op.structure("810", s.band_810); });
    describe_additions(op, "RELEASE_8", "Release 8 Additions", s.release_8, s.additions.earlier_release,
                       s.additions.release_8);
}

template <class Op>
void describe(Op& op, psi3_quater_release_6_additions& s) {
    op.field("3G_CCN_ACTIVE", s.ccn_active_3g, 1);
    // In this message the step by address comes at Release 7, two releases later than in Packet
    // Measurement Order. The pointer is valid only when release_7 selects it; otherwise the union
    // holds the earlier bits.
    op.additions("RELEASE_7", s.release_7, s.additions.earlier_release.count, s.additions.earlier_release.data, [&] {
        op.referenced("Release 7 Additions", s.additions.release_7,
                      [&](psi3_quater_release_7_additions& r) { describe(op, r); });
    });
}

template <class Op>
void describe(Op& op, psi3_quater_release_5_additions& s) {
    // Only the additional measurement parameters are sent here; the G-RNTI extension and the Iu
    // mode lists of the other Release 5 additions have no counterpart.
    op.optional("GPRS_3G_ADDITIONAL_MEASUREMENT_PARAMETERS_2_PRESENT", s.additional_measurement_2_present,
                [&] { op.structure("GPRS 3G Additional Measurement Parameters 2", s.additional_measurement_2); });
    describe_additions(op, "RELEASE_6", "Release 6 Additions", s.release_6, s.additions.earlier_release,
                       s.additions.release_6);
}

template <class Op>
void describe(Op& op, packet_system_information_3_quater& s) {
    describe_downlink_head(op, s);
    op.field("PSI3_CHANGE_MARK", s.psi3_change_mark, 2);
    op.field("PSI3_QUATER_INDEX", s.psi3_quater_index, 4);
    op.field("PSI3_QUATER_COUNT", s.psi3_quater_count, 4);
    op.optional("GPRS_REP_PRIORITY_DESCRIPTION_PRESENT", s.rep_priority_present,
                [&] { op.structure("GPRS Rep Priority Description", s.rep_priority); });
    op.optional("3G_NEIGHBOUR_CELL_DESCRIPTION_PRESENT", s.neighbour_cells_3g_present,
                [&] { op.structure("3G Neighbour Cell Description", s.neighbour_cells_3g); });
    op.optional("GPRS_3G_MEASUREMENT_PARAMETERS_PRESENT", s.measurement_3g_present,
                [&] { op.structure("GPRS 3G Measurement Parameters", s.measurement_3g); });
    // The chain starts at Release 5, because the earlier content is in the message body. No fixed
    // bit precedes it, unlike in Type 5 and Packet Measurement Order.
    describe_additions(op, "RELEASE_5", "Release 5 Additions", s.release_5, s.additions.earlier_release,
                       s.additions.release_5);
    op.padding();
}

// --- Packet System Information Type 5 -----------------------------------------------
template <class Op>
void describe(Op& op, psi5_nc_measurement_parameters& s) {
    // The shared helper does all the work, and no frequency list is described after it.
    describe_nc_head(op, s);
}

template <class Op>
void describe(Op& op, psi5_gprs_measurement_parameters& s) {
    op.optional("MULTIBAND_REPORTING_PRESENT", s.multiband_reporting_present,
                [&] { op.field("MULTIBAND_REPORTING", s.multiband_reporting, 2); });
    op.optional("SERVING_BAND_REPORTING_PRESENT", s.serving_band_reporting_present,
                [&] { op.field("SERVING_BAND_REPORTING", s.serving_band_reporting, 2); });
    // All three leading values are optional, and SCALE_ORD is no exception in this variant. The
    // band reporting after them is mandatory.
    op.optional("SCALE_ORD_PRESENT", s.scale_ord_present, [&] { op.field("SCALE_ORD", s.scale_ord, 2); });
    op.structure("Bands", s.bands);
}

template <class Op>
void describe(Op& op, enh_reporting_parameters& s) {
    op.field("REPORT_TYPE", s.report_type, 1);
    op.field("REPORTING_RATE", s.reporting_rate, 1);
    op.field("INVALID_BSIC_REPORTING", s.invalid_bsic_reporting, 1);
    // NCC_PERMITTED uses all eight bits of its member, so no value is left over to mean absent;
    // only the presence word can tell.
    op.optional("NCC_PERMITTED_PRESENT", s.ncc_permitted_present,
                [&] { op.field("NCC_PERMITTED", s.ncc_permitted, 8); });
    op.optional("GPRS_MEASUREMENT_PARAMETERS_PRESENT", s.measurement_present,
                [&] { op.structure("GPRS Measurement Parameters", s.measurement); });
    op.optional("GPRS_3G_MEASUREMENT_PARAMETERS_PRESENT", s.measurement_3g_present,
                [&] { op.structure("GPRS 3G Measurement Parameters", s.measurement_3g); });
}

template <class Op>
void describe(Op& op, psi5_release_7_additions& s) {
    // The last link of the Type 5 chain, with no bits of later releases kept after it.
    op.optional("700_PRESENT", s.band_700_present, [&] { op.structure("700", s.band_700); });
    op.optional("810_PRESENT", s.band_810_present, [&] { op.structure("810", s.band_810); });
}

template <class Op>
void describe(Op& op, psi5_release_5_additions& s) {
    op.optional("GPRS_3G_ADDITIONAL_MEASUREMENT_PARAMETERS_2_PRESENT", s.additional_measurement_2_present,
                [&] { op.structure("GPRS 3G Additional Measurement Parameters 2", s.additional_measurement_2); });
    // The chain goes from Release 5 straight to Release 7. A Release 6 link added between them
    // would put one more bit on the wire.
    describe_additions(op, "RELEASE_7", "Release 7 Additions", s.release_7, s.additions.earlier_release,
                       s.additions.release_7);
}

template <class Op>
void describe(Op& op, psi5_release_99_additions& s) {
    op.optional("ENH_REPORTING_PARAMETERS_PRESENT", s.enh_reporting_present,
                [&] { op.structure("ENH Reporting Parameters", s.enh_reporting); });
    // Release 4 is skipped in the same way: the bit after the reporting parameters announces
    // Release 5.
    describe_additions(op, "RELEASE_5", "Release 5 Additions", s.release_5, s.additions.earlier_release,
                       s.additions.release_5);
}

template <class Op>
void describe(Op& op, packet_system_information_5& s) {
    describe_downlink_head(op, s);
    op.field("PSI5_CHANGE_MARK", s.psi5_change_mark, 2);
    // Both index and count range from 0 to 7.
    op.field("PSI5_INDEX", s.psi5_index, 3);
    op.field("PSI5_COUNT", s.psi5_count, 3);
    op.optional("NC_MEASUREMENT_PARAMETERS_PRESENT", s.nc_measurement_present,
                [&] { op.structure("NC Measurement Parameters", s.nc_measurement); });
    // A constant bit outside the struct, as in Packet Measurement Order. It must stay between the
    // NC parameters and the Release 99 bit.
    op.fixed(0, 1);
    describe_additions(op, "RELEASE_99", "Release 99 Additions", s.release_99, s.additions.earlier_release,
                       s.additions.release_99);
    op.padding();
}

}  // namespace ksv::csn
