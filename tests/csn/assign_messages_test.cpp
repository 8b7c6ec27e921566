// The downlink assignment and control messages through their codec records:
// real blocks field by field and back to the same octets, the addressing
// codes each message refuses, the fixed bits, and bad input that stays
// inside the window.
#include <random>

#include "interfaces/asn/rr/src/csn_downlink_assignment_messages.h"
#include "tests/csn/csn_test_support.h"

namespace {

using namespace ksv::csn;
using csn_test::decoded;
using csn_test::from_hex;
using csn_test::to_hex;

// A radio block from bits written as 0 and 1 (spaces ignored), padded with
// the spare padding of each position up to 23 octets.
std::string block(const std::string& written) {
    std::string bits;
    for (char c : written)
        if (c == '0' || c == '1') bits += c;
    for (size_t i = bits.size(); i < 184; ++i) bits += char('0' + ((0x2B >> (7 - i % 8)) & 1));
    uint8_t out[23];
    for (size_t i = 0; i < 23; ++i) {
        out[i] = 0;
        for (size_t b = 0; b < 8; ++b) out[i] = uint8_t(out[i] << 1 | (bits[8 * i + b] - '0'));
    }
    return to_hex(out, 23);
}

uint16_t id_of(const std::string& name) {
    if (name.rfind("Packet Uplink Assignment", 0) == 0) return 18103;
    if (name.rfind("Packet Downlink Assignment", 0) == 0) return 18104;
    if (name.rfind("Packet Paging Request", 0) == 0) return 18106;
    if (name.rfind("Packet Uplink Ack/Nack", 0) == 0) return 18108;
    return 0;
}

TEST(csn_assign_messages, registry_binds_ids_sizes_failure_codes_and_encoders) {
    struct row {
        uint16_t id;
        uint16_t size;
        uint16_t failure;
    };
    for (const row& r : {row{18103, 320, 320}, row{18104, 340, 317}, row{18137, 328, 292}, row{18108, 260, 293},
                         row{18134, 156, 311}, row{18106, 68, 314}, row{18135, 40, 310}}) {
        const csn_codec* c = find_codec(r.id);
        ASSERT_NE(c, nullptr) << r.id;
        EXPECT_EQ(c->size, r.size) << r.id;
        EXPECT_EQ(c->failure_code, r.failure) << r.id;
        EXPECT_FALSE(c->peer_only);
        EXPECT_NE(c->encode, nullptr);
        EXPECT_NE(c->print, nullptr);
    }
}

// Every corpus block of these messages decodes over the whole window and
// encodes back to the same 23 octets.
TEST(csn_assign_messages, corpus_blocks_decode_and_encode_back_to_the_same_octets) {
    int rows = 0;
    for (const auto& [name, hex] : csn_test::corpus_rows("csn/assign_corpus.tsv")) {
        SCOPED_TRACE(name + " " + hex);
        const uint16_t id = id_of(name);
        ASSERT_NE(id, 0) << "a corpus row of another message";
        decoded d(id, from_hex(hex));
        ASSERT_TRUE(d.ok());
        EXPECT_EQ(d.bits, 184u);
        uint32_t bits = 0;
        EXPECT_EQ(d.encoded(&bits), hex);
        EXPECT_EQ(bits, 184u);
        ++rows;
    }
    EXPECT_EQ(rows, 13);
}

const packet_uplink_assignment& pua(const decoded& d) { return d.as<packet_uplink_assignment>(); }

TEST(csn_assign_messages, corpus_uplink_assignments_field_by_field) {
    {
        // Global TFI (DL TFI 4); CS-1; TA index 14 on TS 4; TSC 5, indirect
        // MAIO 0 MA_NUMBER 14; dynamic, UPLINK_TFI_ASSIGNMENT 7, TS 4 USF 0 GAMMA 0.
        decoded d(18103, from_hex("48282407a6a07422720100032b2b2b2b2b2b2b2b2b2b2b"));
        ASSERT_TRUE(d.ok());
        const auto& m = pua(d);
        EXPECT_EQ(m.mac.header.basic.sp, 1);
        EXPECT_EQ(m.message_type, 10);
        ASSERT_EQ(m.addressing, 0u);
        EXPECT_EQ(m.address.tfi.direction, 1u);
        EXPECT_EQ(m.address.tfi.tfi.downlink_tfi, 4);
        ASSERT_EQ(m.escape, 0u);
        const uplink_assignment_gprs& g = m.u.gprs;
        EXPECT_EQ(g.channel_coding_command, 0);
        EXPECT_EQ(g.tlli_block_channel_coding, 0);
        EXPECT_EQ(g.timing_advance.timing_advance_value_present, 0u);
        ASSERT_EQ(g.timing_advance.timing_advance_index_present, 1u);
        EXPECT_EQ(g.timing_advance.index.timing_advance_index, 14);
        EXPECT_EQ(g.timing_advance.index.timing_advance_timeslot_number, 4);
        ASSERT_EQ(g.frequency_parameters_present, 1u);
        EXPECT_EQ(g.frequency.tsc, 5);
        ASSERT_EQ(g.frequency.encoding, 1u);
        EXPECT_EQ(g.frequency.u.indirect.maio, 0);
        EXPECT_EQ(g.frequency.u.indirect.ma_number, 14);
        ASSERT_EQ(g.allocation, 0u);
        const dynamic_allocation& a = g.a.dynamic;
        EXPECT_EQ(a.usf_granularity, 0);
        ASSERT_EQ(a.uplink_tfi_assignment_present, 1u);
        EXPECT_EQ(a.uplink_tfi_assignment, 7);
        ASSERT_EQ(a.allocation, 1u);
        EXPECT_EQ(a.timeslots.power.alpha, 0);
        for (int tn = 0; tn < 8; ++tn) EXPECT_EQ(a.timeslots.power.tn[tn].present, tn == 4 ? 1u : 0u) << tn;
        EXPECT_EQ(a.timeslots.power.tn[4].value.usf, 0);
        EXPECT_EQ(a.timeslots.power.tn[4].value.gamma, 0);
    }
    {
        // DL TFI 28; CS-2; TLLI_BLOCK_CHANNEL_CODING 1; TA index 9 on TS 6;
        // TSC 2, ARFCN 631; UPLINK_TFI_ASSIGNMENT 19; ALPHA 8; TS 6 USF 0 GAMMA 9.
        decoded d(18103, from_hex("47283c367513ba333004242b2b2b2b2b2b2b2b2b2b2b2b"));
        ASSERT_TRUE(d.ok());
        const uplink_assignment_gprs& g = pua(d).u.gprs;
        EXPECT_EQ(pua(d).address.tfi.tfi.downlink_tfi, 28);
        EXPECT_EQ(g.channel_coding_command, 1);
        EXPECT_EQ(g.tlli_block_channel_coding, 1);
        EXPECT_EQ(g.timing_advance.index.timing_advance_index, 9);
        EXPECT_EQ(g.timing_advance.index.timing_advance_timeslot_number, 6);
        EXPECT_EQ(g.frequency.tsc, 2);
        ASSERT_EQ(g.frequency.encoding, 0u);
        EXPECT_EQ(g.frequency.u.arfcn, 631);
        EXPECT_EQ(g.a.dynamic.uplink_tfi_assignment, 19);
        EXPECT_EQ(g.a.dynamic.timeslots.power.alpha, 8);
        EXPECT_EQ(g.a.dynamic.timeslots.power.tn[6].value.gamma, 9);
    }
    {
        // EGPRS, addressed by TLLI 0x78000000: MCS-1, RESEGMENT 1, window size
        // 6; TA index 0 on TS 6; TSC 0, ARFCN 623; UPLINK_TFI_ASSIGNMENT 0;
        // ALPHA 10; TS 6 and 7 USF 1 GAMMA 27.
        decoded d(18103, from_hex("40284f0000001009810c826f4406809dcecb2b2b2b2b2b"));
        ASSERT_TRUE(d.ok());
        const auto& m = pua(d);
        ASSERT_EQ(m.addressing, 1u);
        EXPECT_EQ(m.address.tlli, 0x78000000u);
        ASSERT_EQ(m.escape, 1u);
        ASSERT_EQ(m.u.egprs.escape, 0u);
        const uplink_assignment_egprs& e = m.u.egprs.u.egprs;
        EXPECT_EQ(e.egprs_channel_coding_command, 0);
        EXPECT_EQ(e.resegment, 1);
        EXPECT_EQ(e.egprs_window_size, 6);
        EXPECT_EQ(e.timing_advance.index.timing_advance_timeslot_number, 6);
        EXPECT_EQ(e.frequency.u.arfcn, 623);
        ASSERT_EQ(e.allocation, 0u);
        EXPECT_EQ(e.a.dynamic.uplink_tfi_assignment, 0);
        EXPECT_EQ(e.a.dynamic.timeslots.power.alpha, 10);
        for (int tn : {6, 7}) {
            EXPECT_EQ(e.a.dynamic.timeslots.power.tn[tn].value.usf, 1) << tn;
            EXPECT_EQ(e.a.dynamic.timeslots.power.tn[tn].value.gamma, 27) << tn;
        }
    }
}

TEST(csn_assign_messages, corpus_downlink_assignments_field_by_field) {
    {
        // DL TFI 5; TIMESLOT_ALLOCATION 28; TA index 15 on TS 4; TSC 5,
        // indirect MAIO 0 MA_NUMBER 14 CHANGE_MARK_1 0; ALPHA 0, GAMMA 0 on
        // TS 3, 4, 5; no DOWNLINK_TFI_ASSIGNMENT.
        decoded d(18104, from_hex("4e082500e3f1a81d080820800b2b2b2b2b2b2b2b2b2b2b"));
        ASSERT_TRUE(d.ok());
        const auto& m = d.as<packet_downlink_assignment>();
        EXPECT_EQ(m.mac.header.basic.usf, 6);
        EXPECT_EQ(m.address.tfi.tfi.downlink_tfi, 5);
        ASSERT_EQ(m.escape, 0u);
        const downlink_assignment_gprs& g = m.u.gprs;
        EXPECT_EQ(g.timeslot_allocation, 28);
        EXPECT_EQ(g.timing_advance.index.timing_advance_index, 15);
        EXPECT_EQ(g.timing_advance.index.timing_advance_timeslot_number, 4);
        ASSERT_EQ(g.rest_present, 1u);
        EXPECT_EQ(g.rest.frequency.tsc, 5);
        EXPECT_EQ(g.rest.frequency.u.indirect.ma_number, 14);
        EXPECT_EQ(g.rest.frequency.u.indirect.change_mark_1_present, 1u);
        EXPECT_EQ(g.rest.frequency.u.indirect.marks.change_mark_1, 0);
        EXPECT_EQ(g.rest.downlink_tfi_assignment_present, 0u);
        ASSERT_EQ(g.rest.power_control_present, 1u);
        for (int tn = 0; tn < 8; ++tn)
            EXPECT_EQ(g.rest.power_control.gamma[tn].present, tn >= 3 && tn <= 5 ? 1u : 0u) << tn;
        EXPECT_EQ(g.rest.release_99, 1u);  // the padding after it starts with 0
    }
    {
        // DL TFI 0; TIMESLOT_ALLOCATION 3; TA index 1 on TS 6; TSC 0, ARFCN
        // 623; DOWNLINK_TFI_ASSIGNMENT 0; ALPHA 10, GAMMA 27 on TS 6 and 7;
        // release 1999: EGPRS window size 6, LINK_QUALITY_MEASUREMENT_MODE 0.
        decoded d(18104, from_hex("400820001a3904df0680efb3300b2b2b2b2b2b2b2b2b2b"));
        ASSERT_TRUE(d.ok());
        const downlink_assignment_gprs& g = d.as<packet_downlink_assignment>().u.gprs;
        EXPECT_EQ(g.timeslot_allocation, 3);
        EXPECT_EQ(g.timing_advance.index.timing_advance_index, 1);
        EXPECT_EQ(g.rest.frequency.u.arfcn, 623);
        ASSERT_EQ(g.rest.downlink_tfi_assignment_present, 1u);
        EXPECT_EQ(g.rest.downlink_tfi_assignment, 0);
        EXPECT_EQ(g.rest.power_control.alpha, 10);
        EXPECT_EQ(g.rest.power_control.gamma[7].gamma, 27);
        ASSERT_EQ(g.rest.release_99, 2u);
        const downlink_assignment_r99& r = g.rest.u.additions;
        ASSERT_EQ(r.egprs_window_size_present, 1u);
        EXPECT_EQ(r.egprs_window.egprs_window_size, 6);
        EXPECT_EQ(r.egprs_window.link_quality_measurement_mode, 0);
    }
}

TEST(csn_assign_messages, corpus_uplink_ack_nacks_field_by_field) {
    {
        // UPLINK_TFI 6, CS-1, FAI 0, SSN 1, the bitmap 0 but for its last
        // octet 0x01, CONTENTION_RESOLUTION_TLLI 0xcf59564a.
        decoded d(18108, from_hex("47240c00400000000000000079eb2ac9402b2b2b2b2b2b"));
        ASSERT_TRUE(d.ok());
        const auto& m = d.as<packet_uplink_ack_nack>();
        EXPECT_EQ(m.uplink_tfi, 6);
        ASSERT_EQ(m.escape, 0u);
        const uplink_ack_nack_gprs& g = m.u.gprs;
        EXPECT_EQ(g.channel_coding_command, 0);
        EXPECT_EQ(g.ack_nack.final_ack_indication, 0);
        EXPECT_EQ(g.ack_nack.starting_sequence_number, 1);
        ASSERT_EQ(g.ack_nack.received_block_bitmap_bits, 64);
        EXPECT_EQ(to_hex(g.ack_nack.received_block_bitmap, 8), "0000000000000001");
        ASSERT_EQ(g.contention_resolution_tlli_present, 1u);
        EXPECT_EQ(g.contention_resolution_tlli, 0xcf59564au);
    }
    {
        decoded d(18108, from_hex("412430007fffffffffffffffefd19c7ba12b2b2b2b2b2b"));
        ASSERT_TRUE(d.ok());
        const uplink_ack_nack_gprs& g = d.as<packet_uplink_ack_nack>().u.gprs;
        EXPECT_EQ(d.as<packet_uplink_ack_nack>().uplink_tfi, 24);
        EXPECT_EQ(to_hex(g.ack_nack.received_block_bitmap, 8), "ffffffffffffffff");
        EXPECT_EQ(g.contention_resolution_tlli, 0x7e8ce3ddu);
    }
    {
        // EGPRS: UPLINK_TFI 1, MCS 3, RESEGMENT 1, PRE_EMPTIVE_TRANSMISSION 1,
        // TLLI 0x78000000, description of length 15: FAI 0, BOW 1, EOW 1,
        // SSN 2, no compressed bitmap.
        decoded d(18108, from_hex("4024030f2f0000000087b0042b2b2b2b2b2b2b2b2b2b2b"));
        ASSERT_TRUE(d.ok());
        const auto& m = d.as<packet_uplink_ack_nack>();
        EXPECT_EQ(m.uplink_tfi, 1);
        ASSERT_EQ(m.escape, 1u);
        const uplink_ack_nack_egprs& e = m.u.egprs;
        EXPECT_EQ(e.egprs_channel_coding_command, 3);
        EXPECT_EQ(e.resegment, 1);
        EXPECT_EQ(e.pre_emptive_transmission, 1);
        EXPECT_EQ(e.contention_resolution_tlli, 0x78000000u);
        ASSERT_EQ(e.ack_nack.form, 1u);
        const egprs_ack_nack_with_length& w = e.ack_nack.u.with_length;
        EXPECT_EQ(w.length_l, 15);
        EXPECT_EQ(w.description.final_ack_indication, 0);
        EXPECT_EQ(w.description.beginning_of_window, 1);
        EXPECT_EQ(w.description.end_of_window, 1);
        EXPECT_EQ(w.description.starting_sequence_number, 2);
        EXPECT_EQ(w.description.compressed_bitmap_present, 0u);
        EXPECT_EQ(w.description.uncompressed_received_block_bitmap_bits, 0);
        EXPECT_EQ(e.rest_present, 1u);
    }
    {
        // Generated after the first SPB segment: MCS-3, TLLI 0xf1223344, TA
        // value 7, SSN 3 in a description of length 15; the padding that
        // follows reads as release 5 contents of an earlier release.
        decoded d(18108, from_hex("4024010b3e2446689c7087b0062b2b2b2b2b2b2b2b2b2b"));
        ASSERT_TRUE(d.ok());
        const uplink_ack_nack_egprs& e = d.as<packet_uplink_ack_nack>().u.egprs;
        EXPECT_EQ(d.as<packet_uplink_ack_nack>().uplink_tfi, 0);
        EXPECT_EQ(e.egprs_channel_coding_command, 2);
        EXPECT_EQ(e.contention_resolution_tlli, 0xf1223344u);
        EXPECT_EQ(e.timing_advance.timing_advance_value, 7);
        ASSERT_EQ(e.ack_nack.form, 1u);
        EXPECT_EQ(e.ack_nack.u.with_length.description.starting_sequence_number, 3);
        ASSERT_EQ(e.rest.release_5, 1u);
        EXPECT_EQ(e.rest.u.earlier_release.count, 78);
    }
}

TEST(csn_assign_messages, corpus_paging_request_field_by_field) {
    // One page for an RR connection by a mobile identity of 8 octets.
    decoded d(18106, from_hex("40883c1493120000000012002b2b2b2b2b2b2b2b2b2b2b"));
    ASSERT_TRUE(d.ok());
    const auto& m = d.as<packet_paging_request>();
    EXPECT_EQ(m.message_type, 34);
    EXPECT_EQ(m.page_mode, 0);
    EXPECT_EQ(m.persistence_level_present, 0u);
    EXPECT_EQ(m.nln_ppch_present, 0u);
    ASSERT_EQ(m.pages_present, 1u);
    ASSERT_EQ(m.pages.page_count, 1);
    const repeated_page_info& p = m.pages.pages[0];
    ASSERT_EQ(p.kind, 1u);
    ASSERT_EQ(p.u.rr_connection.identity.kind, 1u);
    const page_mobile_identity& id = p.u.rr_connection.identity.u.identity;
    EXPECT_EQ(id.length_of_mobile_identity_contents, 8);
    ASSERT_EQ(id.mobile_identity_octets, 8);
    EXPECT_EQ(to_hex(id.mobile_identity, 8), "2926240000000024");
    EXPECT_EQ(p.u.rr_connection.channel_needed, 0);
    EXPECT_EQ(p.u.rr_connection.emlpp_priority_present, 0u);
}

// Blocks built field by field for the messages the corpus lacks; tshark
// checks them too.
const std::string prach_parameters = block(
    "01 000 000  100100 00"           // MAC header, type 36, page mode 0
    "1010010101011010 01 10 11 00"    // ACC_CONTR_CLASS, MAX_RETRANS 1 2 3 0
    "1001 0110 1 0001 0010 0011 0100" // S 9, TX_INT 6, PERSISTENCE_LEVEL 1 2 3 4
);
const std::string power_control_tfi = block(
    "01 000 000  000101 00"
    "0 1 00101  0"                                  // Global TFI: DL TFI 5; no escape
    "1 0001 00010 00011 0100 1 0 0101"              // global power control
    "0"                                             // both:
    "1 100000  1 0011 010  0"                       //   TA value 32, uplink index 3 on TS 2
    "0101 1 01010 0 0 0 0 0 0 1 11111"              //   ALPHA 5, GAMMA_TN0 10, GAMMA_TN7 31
);
const std::string power_control_tqi = block(
    "01 000 000  000101 01"
    "110 1010101010101010  0"  // TQI 0xAAAA
    "0  1 1 1010 1 10000 0 0 0 0 0 0 0"  // one of them: power control, ALPHA 10, GAMMA_TN0 16
);
const std::string power_control_reference = block(
    "01 000 000  000101 10"
    "111 10101010101 1011111011101111  0"  // Packet Request Reference
    "0  1 0  0 1 000111 0 1 0110 100"      // one: timing advance, uplink none, downlink index 6 TN 4
);
const std::string ptr_block = block(
    "01 000 000  000111 00  0"
    "0 01010  0"                                // Global TFI: UL TFI 10; GPRS
    "01  0 1 0001 011 1 0010 100"               // CS-2; index 1 on TS 3 up, 2 on TS 4 down
    "1 0 1 00011 1 01010 00110000"              // RLC mode 1, ack 0, DL TFI 3, UL TFI 10, TS 2+3
    "1 011 00 0001100100  0"                    // TSC 3, ARFCN 100; fixed 0
    "0 0 1 0 0 0  0 0 1 010 1 011 0 0 0 0"      // dynamic: TN2 USF 2, TN3 USF 3
);
const std::string ptr_egprs_block = block(
    "01 000 000  000111 00  0"
    "1 10101  1 00"                             // DL TFI 21; EGPRS
    "0  0110 1 1 10000 0 01"                    // no MA; MCS 6, RESEGMENT, DL window 16, LQM 1
    "1 111111 0 0 0 1 0 "                       // TA value 63; no PETA; DL RLC 1, ack 0
    "1 10101 0 11110000  0  0"                  // DL TFI 21, no UL TFI, TS 4-7, no frequency
    "1 1 1111 1 0 0 0 0  0 0 0 0 1 001 1 001 1 010 0" // EDA, P0 15 PR_MODE 1, gran 0, TN4..6
);

TEST(csn_assign_messages, crafted_blocks_round_trip) {
    for (const auto& [id, hex] : std::vector<std::pair<uint16_t, std::string>>{
             {18135, prach_parameters},
             {18134, power_control_tfi},
             {18134, power_control_tqi},
             {18134, power_control_reference},
             {18137, ptr_block},
             {18137, ptr_egprs_block},
         }) {
        decoded d(id, from_hex(hex));
        ASSERT_TRUE(d.ok()) << hex;
        EXPECT_EQ(d.bits, 184u) << hex;
        uint32_t bits = 0;
        EXPECT_EQ(d.encoded(&bits), hex);
        EXPECT_EQ(bits, 184u);
    }
}

TEST(csn_assign_messages, crafted_blocks_field_by_field) {
    {
        decoded d(18135, from_hex(prach_parameters));
        const auto& m = d.as<packet_prach_parameters>();
        EXPECT_EQ(m.message_type, 36);
        EXPECT_EQ(m.prach_control.acc_contr_class, 0xA55A);
        EXPECT_EQ(m.prach_control.max_retrans[2], 0xC0);
        EXPECT_EQ(m.prach_control.s, 9);
        EXPECT_EQ(m.prach_control.tx_int, 6);
        EXPECT_EQ(m.prach_control.persistence_level[1], 0x20);
    }
    {
        decoded d(18134, from_hex(power_control_tfi));
        const auto& m = d.as<packet_power_control_timing_advance>();
        ASSERT_EQ(m.addressing, 0u);
        EXPECT_EQ(m.address.tfi.tfi.downlink_tfi, 5);
        ASSERT_EQ(m.global_power_control_present, 1u);
        EXPECT_EQ(m.global_power_control.t_avg_t, 3);
        EXPECT_EQ(m.global_power_control.n_avg_i, 5);
        ASSERT_EQ(m.parameters, 0u);
        EXPECT_EQ(m.u.both.timing_advance.timing_advance_value, 32);
        EXPECT_EQ(m.u.both.timing_advance.uplink_index.timing_advance_index, 3);
        EXPECT_EQ(m.u.both.timing_advance.downlink_index_present, 0u);
        EXPECT_EQ(m.u.both.power_control.alpha, 5);
        EXPECT_EQ(m.u.both.power_control.gamma[0].gamma, 10);
        EXPECT_EQ(m.u.both.power_control.gamma[7].gamma, 31);
    }
    {
        decoded d(18134, from_hex(power_control_tqi));
        const auto& m = d.as<packet_power_control_timing_advance>();
        ASSERT_EQ(m.addressing, 1u);
        EXPECT_EQ(m.address.tqi, 0xAAAA);
        ASSERT_EQ(m.parameters, 1u);
        ASSERT_EQ(m.u.one.which, 1u);
        EXPECT_EQ(m.u.one.u.power_control.alpha, 10);
        EXPECT_EQ(m.u.one.u.power_control.gamma[0].gamma, 16);
    }
    {
        decoded d(18134, from_hex(power_control_reference));
        const auto& m = d.as<packet_power_control_timing_advance>();
        ASSERT_EQ(m.addressing, 2u);
        EXPECT_EQ(m.address.request_reference.random_access_information, 0x555);
        EXPECT_EQ(m.address.request_reference.frame_number, 0xBEEF);
        ASSERT_EQ(m.u.one.which, 0u);
        EXPECT_EQ(m.u.one.u.timing_advance.downlink_index.timing_advance_index, 6);
    }
    {
        decoded d(18137, from_hex(ptr_block));
        const auto& m = d.as<packet_timeslot_reconfigure>();
        EXPECT_EQ(m.tfi.tfi.uplink_tfi, 10);
        ASSERT_EQ(m.escape, 0u);
        const timeslot_reconfigure_gprs& g = m.u.gprs;
        EXPECT_EQ(g.channel_coding_command, 1);
        EXPECT_EQ(g.timing_advance.uplink_index.timing_advance_timeslot_number, 3);
        EXPECT_EQ(g.timing_advance.downlink_index.timing_advance_index, 2);
        EXPECT_EQ(g.downlink_rlc_mode, 1);
        EXPECT_EQ(g.downlink_tfi_assignment, 3);
        EXPECT_EQ(g.uplink_tfi_assignment, 10);
        EXPECT_EQ(g.downlink_timeslot_allocation, 0x30);
        EXPECT_EQ(g.frequency.u.arfcn, 100);
        EXPECT_EQ(g.dynamic.usf_granularity, 1);
        ASSERT_EQ(g.dynamic.allocation, 0u);
        EXPECT_EQ(g.dynamic.timeslots.usf[2].usf, 2);
        EXPECT_EQ(g.dynamic.timeslots.usf[3].usf, 3);
        EXPECT_EQ(g.dynamic.timeslots.usf[4].present, 0u);
    }
    {
        decoded d(18137, from_hex(ptr_egprs_block));
        const auto& m = d.as<packet_timeslot_reconfigure>();
        ASSERT_EQ(m.escape, 1u);
        ASSERT_EQ(m.u.egprs.escape, 0u);
        const timeslot_reconfigure_egprs& e = m.u.egprs.u.egprs;
        EXPECT_EQ(e.egprs_channel_coding_command, 6);
        EXPECT_EQ(e.downlink_egprs_window_size, 16);
        EXPECT_EQ(e.link_quality_measurement_mode, 1);
        EXPECT_EQ(e.timing_advance.timing_advance_value, 63);
        EXPECT_EQ(e.downlink_tfi_assignment, 21);
        EXPECT_EQ(e.downlink_timeslot_allocation, 0xF0);
        EXPECT_EQ(e.dynamic.extended_dynamic_allocation, 1);
        EXPECT_EQ(e.dynamic.p0.p0, 15);
        EXPECT_EQ(e.dynamic.tbf_starting_time_present, 0u);
        ASSERT_EQ(e.dynamic.allocation, 0u);
        EXPECT_EQ(e.dynamic.timeslots.usf[3].present, 0u);
        EXPECT_EQ(e.dynamic.timeslots.usf[4].usf, 1);
        EXPECT_EQ(e.dynamic.timeslots.usf[5].usf, 1);
        EXPECT_EQ(e.dynamic.timeslots.usf[6].usf, 2);
        EXPECT_EQ(e.dynamic.timeslots.usf[7].present, 0u);
    }
}

// The codes each message refuses, and its fixed bits.
TEST(csn_assign_messages, refused_codes_and_fixed_bits_fail_with_the_message_code) {
    struct row {
        const char* what;
        uint16_t id;
        std::string hex;
        uint32_t code;
        uint32_t bits;  // the completed top-level members
    };
    const std::string head_ppcta = "01 000 000  000101 00";
    const std::string head_pda = "01 000 000  000010 00 0";
    const std::string head_pua = "01 000 000  001010 00 0";
    const std::string head_puan = "01 000 000  001001 00";
    const std::string head_ptr = "01 000 000  000111 00";
    for (const row& r : {
             row{"power control addressed by 10", 18134, block(head_ppcta + "10 11111111111111111111111111111111"),
                 311, 16},
             row{"power control with the message escape", 18134, block(head_ppcta + "0 0 00101  1"), 311, 23},
             row{"downlink assignment addressed by 11", 18104, block(head_pda + "11 0"), 317, 17},
             row{"downlink assignment multi carrier escape 10", 18104, block(head_pda + "0 1 00101  1 10"), 317, 24},
             row{"uplink assignment allocation 11", 18103,
                 block(head_pua + "0 1 00100  0 00 0 0 0 0 11"), 320, 24},
             row{"uplink assignment EGPRS escape 11", 18103, block(head_pua + "0 1 00100  1 11"), 320, 24},
             row{"uplink ack/nack without its fixed 00", 18108, block(head_puan + "01 00110 0"), 293, 16},
             row{"uplink ack/nack EGPRS escape 01", 18108, block(head_puan + "00 00110 1 01"), 293, 23},
             row{"timeslot reconfigure without its fixed 0", 18137, block(head_ptr + "1 0 01010 0"), 292, 16},
             row{"timeslot reconfigure multi carrier escape 11", 18137, block(head_ptr + "0 0 01010 1 11"), 292, 23},
             row{"payload type 11", 18135, block("11 000 000  100100 00"), 310, 0},
         }) {
        decoded d(r.id, from_hex(r.hex));
        EXPECT_EQ(d.failure.word[0], 1u) << r.what;
        EXPECT_EQ(d.failure.word[2], r.code) << r.what;
        EXPECT_EQ(d.bits, r.bits) << r.what;
    }
    // The fixed 0 inside the GPRS uplink ack/nack (after the extension
    // bits) and before the release 1999 additions of the downlink
    // assignment: set to 1 in real blocks, each fails.
    auto flipped = [](const char* hex, uint32_t bit) {
        std::vector<uint8_t> b = from_hex(hex);
        b[bit / 8] ^= uint8_t(0x80 >> bit % 8);
        return b;
    };
    // 16 head + 2 + 5 + 1 + 2 + 72 + 33 TLLI + 1 + 1 + 1 = bit 134.
    decoded puan(18108, flipped("47240c00400000000000000079eb2ac9402b2b2b2b2b2b", 134));
    EXPECT_EQ(puan.failure.word[0], 1u);
    EXPECT_EQ(puan.failure.word[2], 293u);
    decoded good(18108, from_hex("47240c00400000000000000079eb2ac9402b2b2b2b2b2b"));
    EXPECT_TRUE(good.ok());
}

TEST(csn_assign_messages, addressing_alternatives_take_their_own_codes) {
    // Packet Uplink Assignment: 0, 10, 110, 111 all decode.
    const std::string head_pua = "01 000 000  001010 00 0";
    const std::string gprs = "0 00 0 0 0 0 00";  // CS-1, no TA, no frequency, extension allocation
    for (const auto& [address, word] : std::vector<std::pair<std::string, uint32_t>>{
             {"0 0 10101", 0}, {"10 11000000000000000000000000000001", 1}, {"110 0101010101010101", 2},
             {"111 00000000001 0000000000000001", 3}}) {
        decoded d(18103, from_hex(block(head_pua + address + gprs)));
        ASSERT_TRUE(d.ok()) << address;
        EXPECT_EQ(pua(d).addressing, word);
        EXPECT_EQ(pua(d).u.gprs.allocation, 2u);
        EXPECT_EQ(d.encoded(), block(head_pua + address + gprs));
    }
    decoded d(18103, from_hex(block(head_pua + "10 11000000000000000000000000000001" + gprs)));
    EXPECT_EQ(pua(d).address.tlli, 0xC0000001u);
}

// A real block cut short at every octet: the decoder never reads past the
// window it is given (the address sanitizer watches the heap copy) and
// either decodes or fails with the message's code.
TEST(csn_assign_messages, short_windows_fail_inside_the_window) {
    const std::vector<std::pair<uint16_t, std::string>> blocks = {
        {18103, "40284f0000001009810c826f4406809dcecb2b2b2b2b2b"},
        {18104, "400820001a3904df0680efb3300b2b2b2b2b2b2b2b2b2b"},
        {18106, "40883c1493120000000012002b2b2b2b2b2b2b2b2b2b2b"},
        {18108, "47240c00400000000000000079eb2ac9402b2b2b2b2b2b"},
        {18108, "4024030f2f0000000087b0042b2b2b2b2b2b2b2b2b2b2b"},
        {18134, power_control_tfi},
        {18135, prach_parameters},
        {18137, ptr_egprs_block},
    };
    for (const auto& [id, hex] : blocks) {
        const std::vector<uint8_t> full = from_hex(hex);
        const csn_codec* c = find_codec(id);
        for (uint32_t n = 0; n <= 23; ++n) {
            std::vector<uint8_t> cut(full.begin(), full.begin() + n);
            cut.shrink_to_fit();
            void* result = nullptr;
            result_create(&result, c->size);
            csn_failure_record failure{};
            const uint32_t bits = c->decode(result, cut.data(), 0, n, &failure, nullptr);
            EXPECT_LE(bits, 8 * n) << id << " " << n;
            if (failure.word[0] != 0) {
                EXPECT_EQ(failure.word[2], c->failure_code);
            }
            result_release(result);
        }
    }
}

// Random 23-octet windows behind each message's header: each decodes or
// fails with its code, never past the window; what decodes encodes within
// the window and decodes again to the same octets.
TEST(csn_assign_messages, random_windows_decode_or_fail_and_encode_stably) {
    std::mt19937 rng(20261218);
    const std::vector<std::pair<uint16_t, uint8_t>> ids = {{18103, 10}, {18104, 2},  {18106, 34}, {18108, 9},
                                                           {18134, 5},  {18135, 36}, {18137, 7}};
    for (const auto& [id, type] : ids) {
        const csn_codec* c = find_codec(id);
        int decoded_count = 0;
        for (int i = 0; i < 3000; ++i) {
            std::vector<uint8_t> in(23);
            for (uint8_t& b : in) b = uint8_t(rng());
            in[0] = uint8_t(0x40 | (in[0] & 0x3F));
            in[1] = uint8_t(type << 2 | (in[1] & 3));
            in.shrink_to_fit();
            void* result = nullptr;
            result_create(&result, c->size);
            csn_failure_record failure{};
            const uint32_t bits = c->decode(result, in.data(), 0, 23, &failure, nullptr);
            ASSERT_LE(bits, 184u);
            if (failure.word[0] != 0) {
                EXPECT_EQ(failure.word[2], c->failure_code);
                result_release(result);
                continue;
            }
            ++decoded_count;
            uint8_t first[24];
            std::fill(first, first + 24, 0xEE);
            const uint32_t written = c->encode(first, result, 0, 23, nullptr);
            result_release(result);
            EXPECT_EQ(first[23], 0xEE) << id;
            ASSERT_EQ(written, 184u) << id << " " << to_hex(in.data(), 23);
            decoded again(id, std::vector<uint8_t>(first, first + 23));
            ASSERT_TRUE(again.ok()) << id << " " << to_hex(first, 23);
            EXPECT_EQ(again.encoded(), to_hex(first, 23)) << id;
        }
        EXPECT_GT(decoded_count, 0) << id;
    }
}

TEST(csn_assign_messages, structure_ids_round_trip_through_the_exports_in_a_host_filled_structure) {
    // A structure the host fills: a Packet PRACH Parameters from scratch.
    packet_prach_parameters m{};
    m.mac.payload_type = 1;
    m.message_type = 36;
    m.page_mode = 2;
    m.prach_control.acc_contr_class = 0x8001;
    m.prach_control.s = 15;
    const csn_codec* c = find_codec(18135);
    uint8_t out[23];
    EXPECT_EQ(c->encode(out, &m, 0, 23, nullptr), 184u);
    decoded d(18135, std::vector<uint8_t>(out, out + 23));
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.as<packet_prach_parameters>().page_mode, 2);
    EXPECT_EQ(d.as<packet_prach_parameters>().prach_control.acc_contr_class, 0x8001);
    EXPECT_EQ(d.as<packet_prach_parameters>().prach_control.s, 15);
    // A presence word other than 0 or 1 fails the run before anything past
    // the completed members.
    m.prach_control.persistence_level_present = 2;
    EXPECT_EQ(c->encode(out, &m, 0, 23, nullptr), 16u);
}

}  // namespace
