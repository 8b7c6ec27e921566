// The assignment and control messages checked field by field against
// Wireshark's RLC/MAC dissector as a black-box peer, on real blocks and on
// blocks our encoder makes from randomised structures. Both sides are
// reduced to the fields they both name (presence bits, release addition
// markers and the leaf fields), in the order of the message; where we keep
// a later release's contents as bits, the comparison ends there. Skipped
// when tshark is not installed.
#include <map>
#include <random>
#include <set>

#include "codec/bits/field_key.h"
#include "interfaces/asn/rr/src/csn_downlink_assignment_messages.h"
#include "tests/csn/csn_test_support.h"
#include "tests/csn/csn_tshark.h"

namespace {

using namespace ksv::csn;
using csn_test::decoded;
using csn_test::from_hex;
using csn_test::to_hex;

using sequence = std::vector<std::pair<std::string, uint32_t>>;

// tshark's names of the fields we both show, by the name our printer uses.
const std::map<std::string, std::string> tshark_names = {
    {"dl_payload_type", "payload_type"},
    {"rrbp", "rrbp"},
    {"s_p", "s_p"},
    {"usf", "usf"},
    {"dl.message_type", "message_type"},
    {"page_mode", "page_mode"},
    {"persistent_level", "persistence_level"},
    {"global.tfi", "direction"},
    {"dl.tfi", "tfi"},
    {"ul.tfi", "tfi"},
    {"tlli", "tlli"},
    {"dl.tqi", "tqi"},
    {"dl.pua_random_access_information", "random_access_information"},
    {"dl.mac_mode", "mac_mode"},
    {"dl.rlc_mode", "rlc_mode"},
    {"dl.control_ack", "control_ack"},
    {"dl.timeslot_allocation", "timeslot_allocation"},
    {"dl.timing_advance_value", "timing_advance_value"},
    {"dl.timing_advance_index", "timing_advance_index"},
    {"ul.timing_advance_index", "timing_advance_index"},
    {"dl.timing_advance_timeslot_number", "timing_advance_timeslot_number"},
    {"ul.timing_advance_timeslot_number", "timing_advance_timeslot_number"},
    {"dl.tsc", "tsc"},
    {"dl.maio", "maio"},
    {"dl.pua_ma_number", "ma_number"},
    {"dl.pua_change_mark_1", "change_mark_1"},
    {"dl.pua_change_mark_2", "change_mark_2"},
    {"dl.arfcn", "arfcn"},
    {"dl.hsn", "hsn"},
    {"dl.alpha", "alpha"},
    {"dl.gamma", "gamma"},
    {"dl.p0", "p0"},
    {"dl.pr_mode", "pr_mode"},
    {"dl.gprs_channel_coding_command", "channel_coding_command"},
    {"dl.egprs_channel_coding_command", "egprs_channel_coding_command"},
    {"dl.final_ack_indication", "final_ack_indication"},
    {"dl.starting_sequence_number", "starting_sequence_number"},
    {"dl.beginning_of_window", "beginning_of_window"},
    {"dl.end_of_window", "end_of_window"},
    {"dl.acknack_dissector", "length_l"},
    {"dl.resegment", "resegment"},
    {"dl.egprs_windowsize", "egprs_window_size"},
    {"dl.extended_dynamic_allocation", "extended_dynamic_allocation"},
    {"dl.usf_granularity", "usf_granularity"},
    {"dl.link_quality_measurement_mode", "link_quality_measurement_mode"},
    {"dl.tlli_block_channel_coding", "tlli_block_channel_coding"},
    {"ul.puan_tbf_est", "tbf_est"},
    {"ul.puan_pre_emptive_transmission", "pre_emptive_transmission"},
    {"ul.puan_prr_retransmission_request", "prr_retransmission_request"},
    {"ul.puan_arac_retransmission_request", "arac_retransmission_request"},
    {"dl.pua_egprs_00_arac_retransmission_request", "arac_retransmission_request"},
    {"dl.ppr_channel_needed", "channel_needed"},
    {"dl.ppr_length_of_mobile_identity_contents", "length_of_mobile_identity_contents"},
    {"ul.packet_extended_timing_advance", "packet_extended_timing_advance"},
    {"dl.prach_max_retrans", "max_retrans"},
    {"dl.prach_s", "s"},
    {"dl.prach_tx_int", "tx_int"},
    {"dl.t_avg_w", "t_avg_w"},
    {"dl.t_avg_t", "t_avg_t"},
    {"dl.pb", "pb"},
    {"dl.pc_meas_chan", "pc_meas_chan"},
    {"dl.n_avg_i", "n_avg_i"},
};

// Our names that stand for one of the names above.
const std::map<std::string, std::string> our_aliases = {
    {"uplink_tfi", "tfi"},
    {"downlink_tfi", "tfi"},
    {"downlink_tfi_assignment", "tfi"},
    {"uplink_tfi_assignment", "tfi"},
    {"contention_resolution_tlli", "tlli"},
    {"downlink_rlc_mode", "rlc_mode"},
    {"downlink_timeslot_allocation", "timeslot_allocation"},
    {"gamma_tn", "gamma"},
    {"downlink_egprs_window_size", "egprs_window_size"},
    {"uplink_egprs_window_size", "egprs_window_size"},
};

// tshark's presence bits that stand for a fixed bit of ours, or for the
// continuation bit of a list (our printer shows the list, not its bits).
bool fixed_bit_for_tshark(const std::string& name) {
    return name.find("rlc_data_blocks_granted") != std::string::npos ||
           name.find("repeated_page_info_exist") != std::string::npos ||
           name.find("measurement_mapping") != std::string::npos ||
           name.find("int_meas_channel_list_avail") != std::string::npos;
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

sequence theirs(const csn_test::tshark_frame& frame) {
    sequence out;
    for (const auto& f : frame.fields) {
        if (auto it = tshark_names.find(f.name); it != tshark_names.end()) {
            if (f.bits <= 32) out.emplace_back(it->second, f.value);
        } else if (ends_with(f.name, "exist") && !fixed_bit_for_tshark(f.name)) {
            // "additionsr99_exist" marks the additions; a presence bit inside
            // them is named under them ("pda_additionsr99.bep_period2_exist").
            const std::string last = f.name.substr(f.name.rfind('.') + 1);
            out.emplace_back(last.find("additions") != std::string::npos ? "additions" : "exist", f.value);
        }
    }
    return out;
}

// Our printer's walk of the decoded structure, reduced the same way; a bit
// string kept for a later release's contents ends it.
struct reducing_sink : ksv::field_sink {
    sequence out;
    std::string list;
    bool stopped = false;
    void begin_group(const char* name) override {
        if (name != nullptr && ends_with(ksv::field_key(name), "_bits")) stopped = true;
    }
    void end_group() override {}
    void begin_list(const char* name) override { list = ksv::field_key(name); }
    void end_list() override { list.clear(); }
    void value(const char* name, uint32_t v, uint32_t width) override {
        if (stopped) return;
        std::string n = name != nullptr ? ksv::field_key(name) : list;  // by key, as in the tables above
        if (auto it = our_aliases.find(n); it != our_aliases.end()) n = it->second;
        if (n.rfind("release_", 0) == 0 && width == 32) {
            if (v != 0) out.emplace_back("additions", v - 1);  // the 0 or 1 marker
        } else if (ends_with(n, "present") && width == 1) {
            out.emplace_back("exist", v);
        } else {
            for (const auto& [their, ours] : tshark_names)
                if (ours == n) {
                    out.emplace_back(n, v);
                    break;
                }
        }
    }
    void octets(const char*, const uint8_t*, size_t) override {}
};

std::string show(const sequence& s) {
    std::string text;
    for (const auto& [name, v] : s) text += name + "=" + std::to_string(v) + "\n";
    return text;
}

bool is_prefix(const sequence& shorter, const sequence& longer) {
    return shorter.size() <= longer.size() && std::equal(shorter.begin(), shorter.end(), longer.begin());
}

// Compares one block; tshark may not know a later release's additions that
// we decode (then its fields end first), and we keep some as bits (then
// ours end first). Either way the common part must agree and hold more
// than the header: two fields past it at least.
// A frame tshark reports malformed (it implements neither the extension
// alternative of the allocation nor the multi carrier escapes) is compared
// up to where it gave up.
void agree(uint16_t id, const std::string& hex, const csn_test::tshark_frame& frame) {
    decoded d(id, from_hex(hex));
    ASSERT_TRUE(d.ok()) << hex;
    reducing_sink sink;
    d.codec->print(d.result, sink);
    const sequence ours = sink.out;
    const sequence tshark = theirs(frame);
    const bool agreed = frame.malformed ? is_prefix(tshark, ours) || (sink.stopped && is_prefix(ours, tshark))
                                        : ours == tshark || (sink.stopped && is_prefix(ours, tshark)) ||
                                              is_prefix(tshark, ours);
    EXPECT_TRUE(agreed) << id << " " << hex << "\nours:\n" << show(ours) << "tshark:\n" << show(tshark);
    EXPECT_GE(std::min(ours.size(), tshark.size()), 8u) << hex << "\nours:\n" << show(ours) << "tshark:\n"
                                                         << show(tshark);
}

uint16_t id_of(const std::string& name) {
    if (name.rfind("Packet Uplink Assignment", 0) == 0) return 18103;
    if (name.rfind("Packet Downlink Assignment", 0) == 0) return 18104;
    if (name.rfind("Packet Paging Request", 0) == 0) return 18106;
    if (name.rfind("Packet Uplink Ack/Nack", 0) == 0) return 18108;
    return 0;
}

TEST(csn_assign_tshark, real_blocks_agree_field_by_field) {
    if (!csn_test::have_tool("tshark") || !csn_test::have_tool("text2pcap")) GTEST_SKIP() << "tshark not installed";
    std::vector<std::pair<uint16_t, std::string>> blocks;
    for (const auto& [name, hex] : csn_test::corpus_rows("csn/assign_corpus.tsv")) blocks.emplace_back(id_of(name), hex);
    std::vector<std::string> frames;
    for (const auto& b : blocks) frames.push_back(b.second);
    const auto shown = csn_test::rlcmac_frames("gsm_rlcmac_dl", frames);
    ASSERT_EQ(shown.size(), blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) agree(blocks[i].first, blocks[i].second, shown[i]);
}

// Random structures: random bits behind each message's header decoded into
// a structure (the decoder makes every choice the syntax allows), encoded
// by our encoder, and the encoded block compared.
TEST(csn_assign_tshark, encoded_random_structures_agree_field_by_field) {
    if (!csn_test::have_tool("tshark") || !csn_test::have_tool("text2pcap")) GTEST_SKIP() << "tshark not installed";
    std::mt19937 rng(4460);
    const std::vector<std::pair<uint16_t, uint8_t>> ids = {{18103, 10}, {18104, 2},  {18106, 34}, {18108, 9},
                                                           {18134, 5},  {18135, 36}, {18137, 7}};
    std::vector<std::pair<uint16_t, std::string>> blocks;
    for (const auto& [id, type] : ids) {
        int made = 0;
        for (int i = 0; i < 20000 && made < 40; ++i) {
            std::vector<uint8_t> in(23);
            for (uint8_t& b : in) b = uint8_t(rng());
            in[0] = uint8_t(0x40 | (in[0] & 0x3F));
            in[1] = uint8_t(type << 2 | (in[1] & 3));
            decoded d(id, in);
            if (!d.ok()) continue;
            uint32_t bits = 0;
            const std::string encoded = d.encoded(&bits);
            if (bits != 184) continue;
            blocks.emplace_back(id, encoded);
            ++made;
        }
        EXPECT_EQ(made, 40) << id;
    }
    std::vector<std::string> frames;
    for (const auto& b : blocks) frames.push_back(b.second);
    const auto shown = csn_test::rlcmac_frames("gsm_rlcmac_dl", frames);
    ASSERT_EQ(shown.size(), blocks.size());
    std::map<uint16_t, int> whole;
    for (size_t i = 0; i < blocks.size(); ++i) {
        agree(blocks[i].first, blocks[i].second, shown[i]);
        if (!shown[i].malformed) ++whole[blocks[i].first];
    }
    for (const auto& [id, type] : ids) EXPECT_GE(whole[id], 10) << id << " too few blocks tshark decodes whole";
}

}  // namespace
