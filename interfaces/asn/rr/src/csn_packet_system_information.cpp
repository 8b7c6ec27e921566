// The wire syntax of the packet system information messages, one
// description each, and their codec records.
#include "interfaces/asn/rr/src/csn_packet_system_information.h"

#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

namespace {
constexpr csn_code bit_codes[] = {{0, 1}, {1, 1}};
}  // namespace

// --- PSI 4 ------------------------------------------------------------------
template <class Op>
void describe(Op& op, interference_channel_hopping& s) {
    op.field("ma_number", s.ma_number, 4);
    op.field("maio", s.maio, 6);
}

template <class Op>
void describe(Op& op, interference_channel_group& s) {
    op.choice("kind", s.kind, bit_codes, [&](uint32_t i) {
        if (i == 0) op.field("arfcn", s.channel.arfcn, 10);
        else op.structure("hopping", s.channel.hopping);
    });
    op.field("timeslot_allocation", s.timeslot_allocation, 8);
}

template <class Op>
void describe(Op& op, packet_system_information_4& s) {
    describe_downlink_head(op, s);
    op.field("psi4_change_mark", s.psi4_change_mark, 2);
    op.field("psi4_index", s.psi4_index, 3);
    op.field("psi4_count", s.psi4_count, 3);
    op.structure("first_channel_group", s.first_channel_group);
    op.list("channel_groups", s.channel_group_count, s.channel_groups,
            [&](interference_channel_group& g) { op.structure("channel_group", g); });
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
    op.field("psi6_change_mark", s.psi6_change_mark, 2);
    op.field("psi6_index", s.psi6_index, 3);
    op.field("psi6_count", s.psi6_count, 3);
    op.truncation(s.content_present, [&] {
        op.repeat_to_end(
            "non_gsm_messages", s.non_gsm_messages_present, s.non_gsm_messages.count, s.non_gsm_messages.items,
            [&](non_gsm_message& m) { op.structure("non_gsm_message", m); },
            [&] { return (op.look(8) & 0x1F) == 0; });
        // The terminator the encoder writes while room is left.
        op.if_room([&] {
            op.spare(3);
            op.fixed(0, 5);
        });
    });
    op.padding();
}

// --- PSI 15 -----------------------------------------------------------------
template <class Op>
void describe(Op& op, utran_frequency_list& s) {
    op.list("fdd_arfcns", s.fdd_arfcn_count, s.fdd_arfcns, [&](uint16_t& a) { op.field("fdd_arfcn", a, 14); });
    op.list("tdd_arfcns", s.tdd_arfcn_count, s.tdd_arfcns, [&](uint16_t& a) { op.field("tdd_arfcn", a, 14); });
}

template <class Op>
void describe(Op& op, packet_system_information_15& s) {
    describe_downlink_head(op, s);
    op.optional("utran_frequency_list_present", s.utran_frequency_list_present,
                [&] { op.structure("utran_frequency_list", s.utran_frequencies); });
    op.padding();
}

// --- PSI 16 -----------------------------------------------------------------
template <class Op>
void describe(Op& op, gra_id_list& s) {
    op.named_field("number_of_gra_ids", "number_of_gra_ids", s.number_of_gra_ids, 3);
    op.counted_list(
        "gra_ids", s.gra_id_count, s.gra_ids, [&] { return op.named("number_of_gra_ids") + 1; },
        [&](uint16_t& id) { op.field("gra_id", id, 16); });
}

template <class Op>
void describe(Op& op, cn_domain& s) {
    op.field("cn_domain_identity", s.cn_domain_identity, 2);
    op.field("cn_domain_specific_drx_cycle_length_coefficient", s.cn_domain_specific_drx_cycle_length_coefficient, 4);
}

template <class Op>
void describe(Op& op, packet_system_information_16& s) {
    describe_downlink_head(op, s);
    op.field("psi16_change_mark", s.psi16_change_mark, 2);
    op.field("psi16_index", s.psi16_index, 3);
    op.field("psi16_count", s.psi16_count, 3);
    op.structure("gra_id_list", s.gra_ids);
    op.field("iu_mode_nmo_support", s.iu_mode_nmo_support, 1);
    op.named_field("cn_domain_list", "cn_domain_list", s.cn_domain_list, 2);
    op.counted_list(
        "cn_domains", s.cn_domain_count, s.cn_domains, [&] { return op.named("cn_domain_list") + 1; },
        [&](cn_domain& d) { op.structure("cn_domain", d); });
    op.optional("three_g_lac_present", s.three_g_lac_present, [&] { op.field("three_g_lac", s.three_g_lac, 16); });
    op.optional("three_g_rac_present", s.three_g_rac_present, [&] { op.field("three_g_rac", s.three_g_rac, 8); });
    op.optional("gra_and_cell_update_timer_present", s.gra_and_cell_update_timer_present,
                [&] { op.field("gra_and_cell_update_timer", s.gra_and_cell_update_timer, 3); });
    op.padding();
}

const csn_codec packet_system_information_codecs[] = {
    csn_downlink_codec<packet_system_information_4, packet_system_information_4_failure>(
        18113, "Packet System Information Type 4"),
    csn_downlink_codec<packet_system_information_6, packet_system_information_6_failure>(
        18118, "Packet System Information Type 6"),
    csn_downlink_codec<packet_system_information_7, packet_system_information_7_failure>(
        18119, "Packet System Information Type 7"),
    csn_downlink_codec<packet_system_information_15, packet_system_information_15_failure>(
        18122, "Packet System Information Type 15"),
    csn_downlink_codec<packet_system_information_16, packet_system_information_16_failure>(
        18123, "Packet System Information Type 16"),
};
const csn_codec_group packet_system_information_group = {
    packet_system_information_codecs,
    sizeof(packet_system_information_codecs) / sizeof(packet_system_information_codecs[0])};

}  // namespace ksv::csn
