// BCCH blocks that this library's encoder makes from randomised structures,
// checked field by field against Wireshark's tshark (gsm_a_ccch, rest octets
// included). Skipped when tshark is not installed.
#include <gtest/gtest.h>

#include <random>

#include "bcch_test_support.h"
#include "codec/rr/bcch/bcch.h"
#include "rr_test_support.h"
#include "tests/support/tshark_dtap.h"

namespace {

using namespace ksv::rr;
using rr_test::decoded;

// Serves as decode length, encoder capacity and buffer size alike, so an encoding that needs more
// than one block is refused rather than cut.
constexpr uint32_t block_octets = 23;

// Pairs one tshark field with one value of ours; both sides are compared as unsigned 32-bit
// numbers.
struct mapped_field {
    const char* tshark;
    // Has to equal a key of decoded::values() exactly. A path without a match counts as a field we
    // do not hold, and tshark is then expected to show nothing. List items carry their index, so a
    // path ending in [0] compares the first item only.
    const char* ours;  // path in our print
    // A value of a list's first item that tshark may show of a later one.
    bool only_where_ours = false;
};

// What is needed to build and compare blocks of one message type. The random test uses all of it;
// the test on real blocks uses only the id and the fields, since those blocks bring their own
// header.
struct type_check {
    uint16_t id;
    // The length sits in the upper six bits: 0x49 for SI 3 gives 18, which covers octets 1 to 18
    // and leaves octets 19 to 22 as rest octets.
    uint8_t first_octet;   // an L2 pseudo length octet tshark accepts
    uint8_t message_type;
    std::vector<mapped_field> fields;
};

// The table both tests walk. A type left out, such as 18070 or 18071, is not compared even when
// the corpus has blocks of it.
const std::vector<type_check>& checks() {
    static const std::vector<type_check> list = {
        {18067, 0x55, 0x19,
         {{"gsm_a.rr.max_retrans", "RACH Control Parameters/Max retrans"},
          {"gsm_a.rr.tx_integer", "RACH Control Parameters/Tx-integer"},
          {"gsm_a.rr.cell_barr_access", "RACH Control Parameters/CELL_BAR_ACCESS"},
          {"gsm_a.rr.re", "RACH Control Parameters/RE"},
          {"gsm_a.rr.nch_position.present", "SI 1 Rest Octets/NCH position/present"},
          {"gsm_a.rr.nch_position", "SI 1 Rest Octets/NCH position/NCH position"}}},
        {18068, 0x59, 0x1A,
         {{"gsm_a.rr.max_retrans", "RACH Control Parameters/Max retrans"},
          {"gsm_a.rr.tx_integer", "RACH Control Parameters/Tx-integer"},
          {"gsm_a.rr.re", "RACH Control Parameters/RE"}}},
        {18069, 0x55, 0x02,
         {{"gsm_a.rr.max_retrans", "RACH Control Parameters/Max retrans"},
          {"gsm_a.rr.cell_barr_access", "RACH Control Parameters/CELL_BAR_ACCESS"}}},
        {18072, 0x49, 0x1B,
         {{"gsm_a.bssmap.cell_ci", "Cell Identity"},
          {"gsm_a.lac", "Location Area Identification/LAC"},
          {"gsm_a.rr.mscr", "Control Channel Description/MSCR"},
          {"gsm_a.rr.att", "Control Channel Description/ATT"},
          {"gsm_a.rr.bs_ag_blks_res", "Control Channel Description/BS-AG-BLKS-RES"},
          {"gsm_a.rr.ccch_conf", "Control Channel Description/CCCH-CONF"},
          {"gsm_a.rr.t3212", "Control Channel Description/T3212"},
          {"gsm_a.rr.pwrc", "Cell Options (BCCH)/PWRC"},
          {"gsm_a.rr.dtx_bcch", "Cell Options (BCCH)/DTX"},
          {"gsm_a.rr.radio_link_timeout", "Cell Options (BCCH)/RADIO-LINK-TIMEOUT"},
          {"gsm_a.rr.cell_reselect_hyst", "Cell Selection Parameters/CELL-RESELECT-HYSTERESIS"},
          {"gsm_a.rr.ms_txpwr_max_cch", "Cell Selection Parameters/MS-TXPWR-MAX-CCH"},
          {"gsm_a.rr.neci", "Cell Selection Parameters/NECI"},
          {"gsm_a.rr.rxlev_access_min", "Cell Selection Parameters/RXLEV-ACCESS-MIN"},
          {"gsm_a.rr.max_retrans", "RACH Control Parameters/Max retrans"},
          {"gsm_a.rr.tx_integer", "RACH Control Parameters/Tx-integer"},
          {"gsm_a.rr.selection_parameters", "SI 3 Rest Octets/Optional selection parameters/present"},
          {"gsm_a.rr.cbq", "SI 3 Rest Octets/Optional selection parameters/CBQ"},
          {"gsm_a.rr.cell_reselect_offset", "SI 3 Rest Octets/Optional selection parameters/CELL_RESELECT_OFFSET"},
          {"gsm_a.rr.temporary_offset", "SI 3 Rest Octets/Optional selection parameters/TEMPORARY_OFFSET"},
          {"gsm_a.rr.penalty_time", "SI 3 Rest Octets/Optional selection parameters/PENALTY_TIME"},
          {"gsm_a.rr.power_offset.present", "SI 3 Rest Octets/Power offset/present"},
          {"gsm_a.rr.power_offset", "SI 3 Rest Octets/Power offset/Power offset"},
          {"gsm_a.rr.scheduling_if_and_where", "SI 3 Rest Octets/Scheduling if and where/present"},
          {"gsm_a.rr.where", "SI 3 Rest Octets/Scheduling if and where/WHERE"},
          {"gsm_a.rr.gprs_ra_colour", "SI 3 Rest Octets/GPRS Indicator/RA COLOUR"},
          {"gsm_a.rr.si13_position", "SI 3 Rest Octets/GPRS Indicator/SI13 POSITION"}}},
        {18073, 0x31, 0x1C,
         {{"gsm_a.lac", "Location Area Identification/LAC"},
          {"gsm_a.rr.cell_reselect_hyst", "Cell Selection Parameters/CELL-RESELECT-HYSTERESIS"},
          {"gsm_a.rr.rxlev_access_min", "Cell Selection Parameters/RXLEV-ACCESS-MIN"},
          {"gsm_a.rr.max_retrans", "RACH Control Parameters/Max retrans"},
          {"gsm_a.rr.selection_parameters", "SI 4 Rest Octets/Optional selection parameters/present"},
          {"gsm_a.rr.cell_reselect_offset", "SI 4 Rest Octets/Optional selection parameters/CELL_RESELECT_OFFSET"},
          {"gsm_a.rr.penalty_time", "SI 4 Rest Octets/Optional selection parameters/PENALTY_TIME"},
          {"gsm_a.rr.power_offset.present", "SI 4 Rest Octets/Power offset/present"},
          {"gsm_a.rr.power_offset", "SI 4 Rest Octets/Power offset/Power offset"},
          {"gsm_a.rr.gprs_ra_colour", "SI 4 Rest Octets/GPRS Indicator/RA COLOUR"},
          {"gsm_a.rr.si13_position", "SI 4 Rest Octets/GPRS Indicator/SI13 POSITION"},
          {"gsm_a.rr.prio_thr", "SI 4 Rest Octets/SI 4 rest octets second part/H/SI 4 Rest Octets_S/LSA Parameters/PRIO_THR"},
          {"gsm_a.rr.lsa_offset",
           "SI 4 Rest Octets/SI 4 rest octets second part/H/SI 4 Rest Octets_S/LSA Parameters/LSA_OFFSET"},
          {"gsm_a.rr.lsa_id",
           "SI 4 Rest Octets/SI 4 rest octets second part/H/SI 4 Rest Octets_S/LSA ID information/LSA identities/[0]/"
           "LSA identity/LSA_ID/LSA_ID", true},
          {"gsm_a.rr.short_lsa_id",
           "SI 4 Rest Octets/SI 4 rest octets second part/H/SI 4 Rest Octets_S/LSA ID information/LSA identities/[0]/"
           "LSA identity/ShortLSA_ID/ShortLSA_ID", true},
          {"gsm_a.rr.lsa_id_type",
           "SI 4 Rest Octets/SI 4 rest octets second part/H/SI 4 Rest Octets_S/LSA ID information/LSA identities/[0]/"
           "LSA identity/tag"}}},
        {18081, 0x01, 0x00,
         {{"gsm_a.rr.bcch_change_mark", "SI 13 Rest Octets/BCCH_CHANGE_MARK"},
          {"gsm_a.rr.si_change_field", "SI 13 Rest Octets/SI_CHANGE_FIELD"},
          {"gsm_a.rr.si13_change_mark.present", "SI 13 Rest Octets/SI13_CHANGE_MARK and GPRS mobile allocation/present"},
          {"gsm_a.rr.hsn", "SI 13 Rest Octets/SI13_CHANGE_MARK and GPRS mobile allocation/GPRS Mobile Allocation/HSN"},
          {"gsm_a.rr.rfl_number",
           "SI 13 Rest Octets/SI13_CHANGE_MARK and GPRS mobile allocation/GPRS Mobile Allocation/RFL number list/"
           "RFL_NUMBER/[0]"},
          {"gsm_a.rr.arfcn_index",
           "SI 13 Rest Octets/SI13_CHANGE_MARK and GPRS mobile allocation/GPRS Mobile Allocation/MA/ARFCN indexes/"
           "ARFCN index list/ARFCN_INDEX/[0]"},
          {"gsm_a.rr.pbcch", "SI 13 Rest Octets/PBCCH/tag"},
          {"gsm_a.rr.rac", "SI 13 Rest Octets/PBCCH/PBCCH not present/RAC"},
          {"gsm_a.rr.spgc_ccch_sup", "SI 13 Rest Octets/PBCCH/PBCCH not present/SPGC_CCCH_SUP"},
          {"gsm_a.rr.priority_access_thr", "SI 13 Rest Octets/PBCCH/PBCCH not present/PRIORITY_ACCESS_THR"},
          {"gsm_a.rr.network_control_order", "SI 13 Rest Octets/PBCCH/PBCCH not present/NETWORK_CONTROL_ORDER"},
          {"gsm_a.rr.nmo", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/NMO"},
          {"gsm_a.rr.t3168", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/T3168"},
          {"gsm_a.rr.t3192", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/T3192"},
          {"gsm_a.rr.drx_timer_max", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/DRX_TIMER_MAX"},
          {"gsm_a.rr.bs_cv_max", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/BS_CV_MAX"},
          {"gsm_a.rr.pan_bits_present", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/PAN/present"},
          {"gsm_a.rr.pan_max", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/PAN/PAN_MAX"},
          {"gsm_a.rr.egprs_supported",
           "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/Extension/Extension information/EGPRS/present"},
          {"gsm_a.rr.bep_period",
           "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/Extension/Extension information/EGPRS/"
           "BEP_PERIOD"},
          {"gsm_a.rr.alpha", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Power Control Parameters/ALPHA"},
          {"gsm_a.rr.t_avg_w", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Power Control Parameters/T_AVG_W"},
          {"gsm_a.rr.n_avg_i", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Power Control Parameters/N_AVG_I"},
          {"gsm_a.rr.psi1_repeat_period", "SI 13 Rest Octets/PBCCH/PBCCH present/PSI1_REPEAT_PERIOD"},
          {"gsm_a.rr.pbcch_pb", "SI 13 Rest Octets/PBCCH/PBCCH present/PBCCH Description/Pb"},
          {"gsm_a.rr.pbcch_tn", "SI 13 Rest Octets/PBCCH/PBCCH present/PBCCH Description/TN"},
          {"gsm_a.rr.sgsnr", "SI 13 Rest Octets/Release 99 additions/SGSNR"}}},
    };
    return list;
}

// A structure made by decoding random octets after the type's header, with
// what tshark reads differently by design taken out; empty when the block
// it encodes to cannot be compared.
std::vector<uint8_t> random_block(const type_check& c, std::mt19937& random) {
    // The random octets are only a way to get a varied structure; what is returned at the end is
    // the encoding of that structure, not these octets.
    std::vector<uint8_t> block(block_octets);
    for (auto& o : block) o = uint8_t(random());
    // The header is written after the random fill, so each block is of the listed message type
    // whatever was drawn.
    block[0] = c.first_octet;
    block[1] = 0x06;
    block[2] = c.message_type;
    // Frequency lists in the bit map 0 format, which tshark always reads.
    if (c.id == 18067 || c.id == 18068 || c.id == 18069) block[3] &= 0x3F;
    // The decode status is not looked at here: random lengths may claim more than the block holds,
    // and the encoding and second decode below sort such structures out.
    decoded d(c.id, block.data(), block_octets);
    if (c.id == 18073) {
        // The library keeps the CBCH Mobile Allocation as 32 bits without a
        // length octet (tshark reads a TLV), and the break indicator bit as
        // it stands (tshark as L/H).
        auto& s = d.as<system_information_4>();
        // Both flags are cleared before the encoding and before the print that the second decode
        // is compared with, so the two sides describe the same structure without CBCH IEs.
        s.cbch_mobile_allocation_present = 0;
        s.cbch_channel_present = 0;
    }
    // Octets the encoder does not reach stay 0x2B, the spare padding of real blocks, so optional
    // parts behind the end of the encoding read as absent.
    std::vector<uint8_t> out(block_octets, 0x2B);
    // The encoder returns 0 when the structure needs more than 23 octets. The empty result tells
    // the caller to draw again.
    if (d.codec()->encode_within(out.data(), d.structure(), 0, block_octets) == 0) return {};
    // SI 4's scans may take an octet 0x64 or 0x72 of the rest octets for a
    // CBCH IE: such a block does not decode to the structure it came from.
    decoded again(c.id, out.data(), block_octets);
    // The check runs for every type, not just SI 4, and compares the whole printed structure, so
    // fields missing from the table have to survive the round trip too.
    if (again.print() != d.print()) return {};
    if (c.id == 18081) {
        // A GPRS Cell Options extension shorter than the fields it has is cut
        // by the library and read on by tshark; compare full ones only.
        const auto& s = d.as<system_information_13>().rest_octets;
        // The length is coded as bits minus one: 10 stands for 11 bits, which hold the EGPRS flag,
        // its 8 bits, CCN_ACTIVE and NW_EXT_UTBF, while 3 stands for 4 bits and cuts the last two
        // off. pbcch_present is tested first because alt.no_pbcch is only meaningful when it is 0.
        if (s.pbcch_present == 0 && s.alt.no_pbcch.cell_options.extension_present == 1 &&
            s.alt.no_pbcch.cell_options.extension_length < 10)
            return {};
    }
    return out;
}

// Every mapped field of every block: tshark's value is ours, and tshark
// shows none where we hold none.
void expect_agreement(const type_check& c, const std::vector<std::vector<uint8_t>>& blocks) {
    // The names keep the order of c.fields, so column k of tshark's answer belongs to field k.
    std::vector<std::string> names;
    for (const auto& f : c.fields) names.push_back(f.tshark);
    const auto theirs = ksv::test_support::dtap_fields_each(blocks, names, "gsm_a_ccch");
    // Has to stop the function, because the loop indexes theirs by block number. It leaves only
    // this function: the calling test goes on with its next type.
    ASSERT_EQ(theirs.size(), blocks.size()) << c.id;
    size_t compared = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        decoded d(c.id, blocks[i].data(), block_octets);
        // A status of 2 is a failed decode. The fields are still compared afterwards, which helps
        // to show where the two sides part.
        EXPECT_NE(d.status.word[0], 2u) << c.id;
        const auto ours = d.values();
        for (size_t k = 0; k < c.fields.size(); ++k) {
            const auto o = ours.find(c.fields[k].ours);
            const std::string& t = theirs[i][k];
            const std::string where =
                std::to_string(c.id) + " " + c.fields[k].tshark + " in " + rr_test::to_hex(blocks[i].data(), block_octets);
            if (o == ours.end()) {
                // If item [0] is a ShortLSA_ID and item [1] a full LSA_ID, tshark shows an lsa_id
                // while our path for item [0] does not exist. That is no disagreement, so flagged
                // fields are passed over here.
                if (!c.fields[k].only_where_ours) {
                    EXPECT_EQ(t, "") << where;
                }
                continue;
            }
            // Also keeps an empty string from std::stoul, which would throw on it.
            ASSERT_NE(t, "") << where << "\n" << d.print();
            // Base 0 takes the notation from the prefix, so "0x7617" and "30231" both match a Cell
            // Identity of 0x7617.
            EXPECT_EQ(o->second, uint32_t(std::stoul(t, nullptr, 0))) << where;
            ++compared;
        }
    }
    // Asks for one compared value per block on average. Without it, paths that match nothing on
    // our side could pass with hardly any value compared.
    EXPECT_GE(compared, blocks.size()) << c.id;
}

TEST(BcchTshark, EncodedRandomStructuresAgreeFieldByField) {
    if (!ksv::test_support::have_tshark()) GTEST_SKIP() << "tshark or text2pcap not installed";
    // The fixed seed makes the blocks the same in every run. One generator serves all types in
    // turn, so adding or moving a table entry, or changing what random_block rejects, changes the
    // blocks of the types after it.
    std::mt19937 random(0xbcc4);
    for (const auto& c : checks()) {
        std::vector<std::vector<uint8_t>> blocks;
        // Counts accepted blocks, not attempts: the loop ends only after 60 have passed, so a new
        // type or a stricter cut in random_block must still let a fair share through.
        while (blocks.size() < 60) {
            auto b = random_block(c, random);
            if (!b.empty()) blocks.push_back(b);
        }
        expect_agreement(c, blocks);
    }
}

// The real blocks of the corpus, as they were captured.
TEST(BcchTshark, RealBlocksAgreeFieldByField) {
    if (!ksv::test_support::have_tshark()) GTEST_SKIP() << "tshark or text2pcap not installed";
    const auto rows = bcch_test::load_corpus();
    size_t blocks_compared = 0;
    // Walks the table rather than the corpus, so rows whose type has no entry, or whose name has
    // no id, are left out.
    for (const auto& c : checks()) {
        std::vector<std::vector<uint8_t>> blocks;
        // The captured octets go to tshark and to our decoder as they stand; the encoder takes no
        // part, so a mismatch here points to the decoder, the print or the table.
        for (const auto& row : rows)
            if (bcch_test::id_of(row.name) == c.id) blocks.push_back(rr_test::from_hex(row.hex));
        // A type without corpus blocks is no failure by itself; the total at the end is what
        // guards against too few.
        if (blocks.empty()) continue;
        expect_agreement(c, blocks);
        blocks_compared += blocks.size();
    }
    // Fails when the corpus could not be read or its names no longer match id_of, cases in which
    // the loop above would compare nothing and pass.
    EXPECT_GE(blocks_compared, 15u);
}

}  // namespace
