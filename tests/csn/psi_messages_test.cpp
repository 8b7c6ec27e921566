// The packet system information messages through their codec records:
// registry rows, blocks written bit by bit from the standard's syntax and
// decoded field by field, round trips, failures and the ends of the
// Non-GSM record sequences.
#include "interfaces/asn/rr/src/csn_packet_system_information.h"
#include "tests/csn/psi_support.h"

namespace {

using namespace ksv::csn;
using csn_test::decoded;
using csn_test::from_hex;
using psi_test::block_builder;

TEST(csn_psi, registry_binds_ids_sizes_and_failure_codes) {
    struct row {
        uint16_t id;
        uint16_t failure;
        uint16_t size;
    };
    for (const row& r : {row{18113, 302, 44}, row{18118, 301, 44}, row{18119, 300, 44}, row{18122, 296, 44},
                         row{18123, 295, 68}}) {
        const csn_codec* c = find_codec(r.id);
        ASSERT_NE(c, nullptr) << r.id;
        EXPECT_EQ(c->failure_code, r.failure) << r.id;
        EXPECT_EQ(c->size, r.size) << r.id;
        EXPECT_FALSE(c->peer_only) << r.id;
        EXPECT_NE(c->encode, nullptr) << r.id;
        EXPECT_NE(c->print, nullptr) << r.id;
    }
    EXPECT_EQ(find_codec(18113)->size, sizeof(packet_system_information_4));
    EXPECT_EQ(find_codec(18123)->size, sizeof(packet_system_information_16));
}

// Records of 3-bit PD, 5-bit length and that many octets, then the
// terminator and the padding.
block_builder psi6_with_records(uint32_t type, std::initializer_list<std::vector<uint8_t>> records) {
    block_builder b(type, 1);
    b.put(2, 2).put(5, 3).put(6, 3);
    uint32_t pd = 1;
    for (const auto& r : records) {
        b.put(pd++, 3).put(uint32_t(r.size()), 5);
        for (uint8_t o : r) b.put(o, 8);
    }
    return b;
}

TEST(csn_psi, psi6_records_end_at_the_terminator_and_the_padding_is_not_read) {
    for (uint32_t type : {48u, 56u}) {
        const uint16_t id = type == 48 ? 18118 : 18119;
        block_builder b = psi6_with_records(type, {{0xAB, 0xCD}, {0x01, 0x02, 0x03}});
        b.put(0, 3).put(0, 5);  // terminator
        decoded d(id, b.block());
        ASSERT_TRUE(d.ok()) << id;
        const auto& m = d.as<packet_system_information_6>();
        EXPECT_EQ(m.message_type, type);
        EXPECT_EQ(m.page_mode, 1);
        EXPECT_EQ(m.psi6_change_mark, 2);
        EXPECT_EQ(m.psi6_index, 5);
        EXPECT_EQ(m.psi6_count, 6);
        EXPECT_EQ(m.non_gsm_messages_present, 1u);
        ASSERT_EQ(m.non_gsm_messages.count, 2);
        const non_gsm_message& first = m.non_gsm_messages.items[0];
        EXPECT_EQ(first.non_gsm_protocol_discriminator, 1);
        EXPECT_EQ(first.nr_of_container_octets, 2);
        ASSERT_EQ(first.container_count, 2);
        EXPECT_EQ(first.container[0], 0xAB);
        EXPECT_EQ(first.container[1], 0xCD);
        const non_gsm_message& second = m.non_gsm_messages.items[1];
        EXPECT_EQ(second.non_gsm_protocol_discriminator, 2);
        ASSERT_EQ(second.container_count, 3);
        EXPECT_EQ(second.container[2], 0x03);
        EXPECT_EQ(d.bits, 184u);
        // The encoder writes the records, the terminator and the padding.
        EXPECT_EQ(d.encoded(), b.hex()) << id;
    }
}

TEST(csn_psi, psi6_record_sequence_edges) {
    // The padding after the terminator: 0x2B octets would read as records of
    // PD 1 and 11 octets if the sequence did not end at the terminator.
    {
        block_builder b = psi6_with_records(48, {});
        b.put(0, 8);
        decoded d(18118, b.block());
        ASSERT_TRUE(d.ok());
        EXPECT_EQ(d.as<packet_system_information_6>().non_gsm_messages_present, 1u);
        EXPECT_EQ(d.as<packet_system_information_6>().non_gsm_messages.count, 0);
        EXPECT_EQ(d.encoded(), b.hex());
    }
    // Records filling the window to its last bit: no terminator is needed.
    {
        block_builder b = psi6_with_records(48, {std::vector<uint8_t>(18, 0x5A)});
        b.put(0, 3).put(0, 5);  // a terminator in the last octet
        ASSERT_EQ(b.size(), 184u);
        decoded d(18118, b.block());
        ASSERT_TRUE(d.ok());
        EXPECT_EQ(d.as<packet_system_information_6>().non_gsm_messages.count, 1);
        EXPECT_EQ(d.encoded(), b.hex());
        block_builder full = psi6_with_records(48, {std::vector<uint8_t>(19, 0x5A)});
        ASSERT_EQ(full.size(), 184u);
        decoded f(18118, full.block());
        ASSERT_TRUE(f.ok());
        ASSERT_EQ(f.as<packet_system_information_6>().non_gsm_messages.count, 1);
        EXPECT_EQ(f.as<packet_system_information_6>().non_gsm_messages.items[0].container_count, 19);
        EXPECT_EQ(f.bits, 184u);
        EXPECT_EQ(f.encoded(), full.hex());
    }
    // A record longer than the window is dropped, and what is left is not a
    // terminator: the message fails with its code.
    {
        block_builder b = psi6_with_records(56, {{0x11}});
        b.put(3, 3).put(30, 5);
        decoded d(18119, b.block());
        EXPECT_EQ(d.failure.word[0], 1u);
        EXPECT_EQ(d.failure.word[2], 300u);
    }
    // The 3 bits before the terminating length are spare: any value reads.
    {
        block_builder b = psi6_with_records(48, {{0x42}});
        b.put(5, 3).put(0, 5);
        decoded d(18118, b.block());
        ASSERT_TRUE(d.ok());
        EXPECT_EQ(d.as<packet_system_information_6>().non_gsm_messages.count, 1);
    }
}

TEST(csn_psi, psi4_channel_groups_decode_and_round_trip) {
    block_builder b(53, 2);
    b.put(1, 2).put(3, 3).put(4, 3);
    b.put(0, 1).put(0x3FF, 10).put(0x81, 8);                // ARFCN 1023, TN 0 and 7
    b.put(1, 1).put(1, 1).put(9, 4).put(33, 6).put(0x3C, 8);  // MA 9, MAIO 33
    b.put(1, 1).put(0, 1).put(17, 10).put(0xFF, 8);
    b.put(0, 1);
    decoded d(18113, b.block());
    ASSERT_TRUE(d.ok());
    const auto& m = d.as<packet_system_information_4>();
    EXPECT_EQ(m.message_type, 53);
    EXPECT_EQ(m.page_mode, 2);
    EXPECT_EQ(m.psi4_change_mark, 1);
    EXPECT_EQ(m.psi4_index, 3);
    EXPECT_EQ(m.psi4_count, 4);
    EXPECT_EQ(m.first_channel_group.kind, 0u);
    EXPECT_EQ(m.first_channel_group.channel.arfcn, 0x3FF);
    EXPECT_EQ(m.first_channel_group.timeslot_allocation, 0x81);
    ASSERT_EQ(m.channel_group_count, 2);
    EXPECT_EQ(m.channel_groups[0].kind, 1u);
    EXPECT_EQ(m.channel_groups[0].channel.hopping.ma_number, 9);
    EXPECT_EQ(m.channel_groups[0].channel.hopping.maio, 33);
    EXPECT_EQ(m.channel_groups[0].timeslot_allocation, 0x3C);
    EXPECT_EQ(m.channel_groups[1].channel.arfcn, 17);
    EXPECT_EQ(d.encoded(), b.hex());
}

TEST(csn_psi, psi15_utran_frequencies_decode_and_round_trip) {
    block_builder b(62, 3);
    b.put(1, 1);
    b.put(1, 1).put(10700, 14).put(1, 1).put(10562, 14).put(0, 1);
    b.put(1, 1).put(9500, 14).put(0, 1);
    decoded d(18122, b.block());
    ASSERT_TRUE(d.ok());
    const auto& m = d.as<packet_system_information_15>();
    EXPECT_EQ(m.message_type, 62);
    ASSERT_EQ(m.utran_frequency_list_present, 1u);
    ASSERT_EQ(m.utran_frequencies.fdd_arfcn_count, 2);
    EXPECT_EQ(m.utran_frequencies.fdd_arfcns[0], 10700);
    EXPECT_EQ(m.utran_frequencies.fdd_arfcns[1], 10562);
    ASSERT_EQ(m.utran_frequencies.tdd_arfcn_count, 1);
    EXPECT_EQ(m.utran_frequencies.tdd_arfcns[0], 9500);
    EXPECT_EQ(d.encoded(), b.hex());

    block_builder none(62, 0);
    none.put(0, 1);
    decoded e(18122, none.block());
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e.as<packet_system_information_15>().utran_frequency_list_present, 0u);
    EXPECT_EQ(e.encoded(), none.hex());
}

TEST(csn_psi, psi16_gra_identities_and_cn_domains) {
    block_builder b(40, 0);
    b.put(3, 2).put(1, 3).put(2, 3);
    b.put(2, 3).put(0x1111, 16).put(0x2222, 16).put(0x3333, 16);  // 3 GRA ids
    b.put(1, 1);                                                  // Iu mode NMO support
    b.put(1, 2).put(0, 2).put(7, 4).put(1, 2).put(9, 4);          // 2 CN domains
    b.put(1, 1).put(0xBEEF, 16).put(0, 1).put(1, 1).put(5, 3);
    decoded d(18123, b.block());
    ASSERT_TRUE(d.ok());
    const auto& m = d.as<packet_system_information_16>();
    EXPECT_EQ(m.message_type, 40);
    EXPECT_EQ(m.psi16_change_mark, 3);
    EXPECT_EQ(m.psi16_index, 1);
    EXPECT_EQ(m.psi16_count, 2);
    EXPECT_EQ(m.gra_ids.number_of_gra_ids, 2);
    ASSERT_EQ(m.gra_ids.gra_id_count, 3);
    EXPECT_EQ(m.gra_ids.gra_ids[2], 0x3333);
    EXPECT_EQ(m.iu_mode_nmo_support, 1);
    EXPECT_EQ(m.cn_domain_list, 1);
    ASSERT_EQ(m.cn_domain_count, 2);
    EXPECT_EQ(m.cn_domains[0].cn_domain_identity, 0);
    EXPECT_EQ(m.cn_domains[0].cn_domain_specific_drx_cycle_length_coefficient, 7);
    EXPECT_EQ(m.cn_domains[1].cn_domain_identity, 1);
    EXPECT_EQ(m.cn_domains[1].cn_domain_specific_drx_cycle_length_coefficient, 9);
    EXPECT_EQ(m.three_g_lac_present, 1u);
    EXPECT_EQ(m.three_g_lac, 0xBEEF);
    EXPECT_EQ(m.three_g_rac_present, 0u);
    EXPECT_EQ(m.gra_and_cell_update_timer_present, 1u);
    EXPECT_EQ(m.gra_and_cell_update_timer, 5);
    EXPECT_EQ(d.encoded(), b.hex());
}

// Every message cut short: a block whose fields run past the window fails
// with the message's code, reads nothing beyond it and frees everything
// (the leak checker watches the sanitizer build).
TEST(csn_psi, a_block_whose_content_runs_past_the_window_fails_with_the_message_code) {
    struct cut {
        uint16_t id;
        uint32_t type;
        uint32_t code;
    };
    for (const cut& c : {cut{18113, 53, 302}, cut{18122, 62, 296}, cut{18123, 40, 295}}) {
        // Every list and count says "more" for as long as the window lasts.
        std::vector<uint8_t> block(23, 0xFF);
        block[0] = 0x40;
        block[1] = uint8_t(c.type << 2);
        decoded d(c.id, block);
        EXPECT_EQ(d.failure.word[0], 1u) << c.id;
        EXPECT_EQ(d.failure.word[2], c.code) << c.id;
        EXPECT_LE(d.bits, 184u) << c.id;
    }
}

}  // namespace
