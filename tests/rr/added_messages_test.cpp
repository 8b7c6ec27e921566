// Radio resource messages beyond the catalogue. NOTIFICATION/NCH decoded
// from a real block, from blocks that a writer of its own (not the
// description) lays out with known values, and encoded back bit for bit;
// tshark checks the headers of real and encoder-made blocks. DTM
// INFORMATION and DTM REJECT at the bounds of their fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "codec/bits/bits.h"
#include "codec/rr/bcch/system_information_21.h"
#include "codec/rr/ccch/notification.h"
#include "codec/rr/dcch/dtm.h"
#include "ksvdll/ids.h"
#include "rr_test_support.h"

namespace {

using values_map = std::map<std::string, uint32_t>;

// The real NOTIFICATION/NCH of the message table.
std::string real_notification() {
    // The first row with the identifier wins. A table without such a row gives an empty string,
    // which the decoding test asserts against before it uses the block.
    for (const auto& row : rr_test::load_messages())
        if (row.id == KSV_ID_NOTIFICATION_NCH) return row.hex;
    return {};
}

// Common prefix of the rest octets' paths. The hand-made expectations and the random writer both
// build on it, so it has to match the text the printer produces, down to the slash.
constexpr const char* rest = "NT/N Rest Octets/";

// The real block, bit by bit: 1 NLN 01, one group call (27-bit reference
// 0x2111800, SF AF 0, priority 0, ciphering 0) on SDCCH/4 TN 3 TSC 2 ARFCN
// 614 without frequency list; then L L and spare padding.
TEST(NotificationNch, RealBlockDecodes) {
    const std::string hex = real_notification();
    ASSERT_FALSE(hex.empty());
    const auto block = rr_test::from_hex(hex);
    rr_test::decoded d(KSV_ID_NOTIFICATION_NCH, block.data(), 23);
    ASSERT_NE(d.codec(), nullptr);
    // Word 0 of the status is 2 when a decode fails; the cut-block test below relies on the same
    // value from the other side.
    ASSERT_NE(d.status.word[0], 2u) << d.print();
    const values_map v = d.values();
    const std::string call = std::string(rest) + "Group Call information/[0]/";
    const std::pair<std::string, uint32_t> expected[] = {
        {"L2 Pseudo Length", 2},
        {"Message Type", 0x20},
        {std::string(rest) + "NLN(NCH)/present", 1},
        {std::string(rest) + "NLN(NCH)/NLN(NCH)", 1},
        {std::string(rest) + "Group Call information#items", 1},
        {call + "Group Call Reference/Group call reference", 0x2111800},
        {call + "Group Call Reference/SF", 0},
        {call + "Group Call Reference/Call priority", 0},
        {call + "Group Channel Description/present", 1},
        {call + "Group Channel Description/Channel Description/channel type and TDMA offset", 4},
        {call + "Group Channel Description/Channel Description/TN", 3},
        {call + "Group Channel Description/Channel Description/TSC", 2},
        {call + "Group Channel Description/Channel Description/H/single RF channel/ARFCN", 614},
        {call + "Group Channel Description/Frequencies/present", 0},
        {std::string(rest) + "Additions in Release 6/present", 0},
        {std::string(rest) + "Additions in Release 7/present", 0},
    };
    // Only the listed paths are compared. The decode may print more, but a listed path that is
    // missing stops the test with the whole print-out.
    for (const auto& [path, value] : expected) {
        const auto f = v.find(path);
        ASSERT_NE(f, v.end()) << "no " << path << "\n" << d.print();
        EXPECT_EQ(f->second, value) << path;
    }
    // The same call read from the structure itself, so that the printer and the fields it prints
    // from are both held to the block.
    const auto& s = d.as<ksv::rr::notification_nch>();
    EXPECT_EQ(s.rest_octets.group_call_count, 1u);
    EXPECT_EQ(s.rest_octets.group_call_items[0].channel.channel.alt.single.arfcn, 614);

    std::vector<uint8_t> out;
    // The 93 bits add up as 24 of header, 3 for the NLN flag and value, 37 for the list bit and
    // call reference, 1 + 24 + 1 for the channel flag, channel and frequency flag, 1 for the end
    // of the list, and 2 L bits.
    const uint32_t bits = d.encode(out, 0x2B);
    // The header, the group call list up to bit 91, then the two L bits.
    ASSERT_EQ(bits, 93u) << rr_test::bit_string(out.data(), bits);
    // The comparison stops at the last encoded bit, so the spare padding after it takes no part.
    EXPECT_EQ(rr_test::bit_string(out.data(), bits), rr_test::bit_string(block.data(), bits));
}

// Writes fields most significant bit first and keeps what it wrote under
// the paths the printer gives them.
class writer {
public:
    // Has to start as zeros, because the methods below only ever set bits and none clears one.
    std::vector<uint8_t> block = std::vector<uint8_t>(23, 0);
    values_map expected;
    // Next bit to write. It keeps counting past 184 even though nothing is stored there, which is
    // how a caller learns that a layout did not fit.
    uint32_t pos = 0;

    // Example: bits(4, 6) at position 12 writes 0110, so positions 13 and 14 are set and octet 1
    // becomes 0x06. Bits that fall beyond the 184 of the block are counted but dropped.
    void bits(uint32_t width, uint32_t value) {
        for (uint32_t i = 0; i < width; ++i, ++pos)
            if (pos < 184 && (value >> (width - 1 - i) & 1)) block[pos / 8] |= uint8_t(0x80 >> (pos % 8));
    }
    // The value is recorded whole while only its low width bits are written, so callers must pass
    // a value that already fits; wider random numbers are masked first.
    void field(const std::string& path, uint32_t width, uint32_t value) {
        expected[path] = value;
        bits(width, value);
    }
    // An L/H bit: H is the inverse of the padding bit at its position.
    void lh(const std::string& path, bool high) {
        expected[path] = high ? 1 : 0;
        // L repeats the padding bit and H flips it: where the padding has a 1, L is written as 1
        // and H as 0. The result depends on the current position, so the fields before this one
        // must already be written.
        bits(1, (ksv::padding_bit(pos % 8) != 0) != high ? 1 : 0);
    }
    // Fills from the current position to the end and leaves the position at 184. A caller that
    // still needs the number of meaningful bits has to save it first.
    void pad() {
        for (; pos < 184; ++pos)
            if (ksv::padding_bit(pos % 8)) block[pos / 8] |= uint8_t(0x80 >> (pos % 8));
    }
};

// A small generator with a fixed sequence for a given seed, so a failing block comes up again on
// the next run. The state must not be 0, since shifts and exclusive-ors of 0 stay 0 for good.
struct xorshift {
    uint32_t state;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Gives 0 to n - 1; n must not be 0.
    uint32_t below(uint32_t n) { return next() % n; }
};

// A NOTIFICATION/NCH laid out from the syntax with random choices; false
// when it would not fit its block.
bool random_notification(writer& w, xorshift& rng) {
    w.bits(6, 0);  // the pseudo length, written once the length is known
    // The two low bits of the pseudo length octet are always 01. The next two writes are the skip
    // indicator 0 and protocol discriminator 6, which is radio resource management.
    w.bits(2, 1);
    w.bits(4, 0);
    w.bits(4, 6);
    w.field("Message Type", 8, 0x20);
    const std::string r = rest;
    const bool nln = rng.below(2) != 0;
    w.field(r + "NLN(NCH)/present", 1, nln);
    // Optional values follow their presence bit directly, and an absent one leaves no path in the
    // expectations. Each call takes at most one random draw, so the order in which a compiler
    // evaluates arguments cannot change the sequence.
    if (nln) w.field(r + "NLN(NCH)/NLN(NCH)", 2, rng.below(4));
    // Up to two calls. One with a hopping channel and an eight-octet list takes 37 + 1 + 24 + 2 +
    // 64 = 128 bits, so two of those overrun the block and the layout is rejected at the end.
    const uint32_t calls = rng.below(3);
    for (uint32_t i = 0; i < calls; ++i) {
        // A 1 announces another item; the single 0 after the loop closes the list, also when there
        // are no calls.
        w.bits(1, 1);
        const std::string c = r + "Group Call information/[" + std::to_string(i) + "]/";
        // The mask keeps 27 bits, the width written, so that the recorded value equals the one in
        // the block.
        w.field(c + "Group Call Reference/Group call reference", 27, rng.next() & 0x7FFFFFF);
        w.field(c + "Group Call Reference/SF", 1, rng.below(2));
        w.field(c + "Group Call Reference/AF", 1, rng.below(2));
        w.field(c + "Group Call Reference/Call priority", 3, rng.below(8));
        w.field(c + "Group Call Reference/Ciphering information", 4, rng.below(16));
        const bool channel = rng.below(3) != 0;
        w.field(c + "Group Channel Description/present", 1, channel);
        if (!channel) continue;
        const std::string g = c + "Group Channel Description/";
        // Draws 1 to 31; the value 0 is not covered by these blocks.
        w.field(g + "Channel Description/channel type and TDMA offset", 5, 1 + rng.below(31));
        w.field(g + "Channel Description/TN", 3, rng.below(8));
        w.field(g + "Channel Description/TSC", 3, rng.below(8));
        const bool hopping = rng.below(2) != 0;
        // Both branches take 12 bits, 6 + 6 or 2 + 10, so the channel description is 24 bits long
        // either way.
        w.field(g + "Channel Description/H/tag", 1, hopping);
        if (hopping) {
            w.field(g + "Channel Description/H/hopping/MAIO", 6, rng.below(64));
            w.field(g + "Channel Description/H/hopping/HSN", 6, rng.below(64));
        } else {
            w.field(g + "Channel Description/H/single RF channel/spare", 2, 0);
            w.field(g + "Channel Description/H/single RF channel/ARFCN", 10, rng.below(1024));
        }
        // A frequency list is laid out only for a hopping channel; otherwise the presence bit is 0
        // and no random number is drawn for it.
        const bool frequencies = hopping && rng.below(3) != 0;
        w.field(g + "Frequencies/present", 1, frequencies);
        if (!frequencies) continue;
        const bool short_list = rng.below(2) != 0;
        w.field(g + "Frequencies/Frequency list/tag", 1, short_list);
        if (short_list) {
            // These octets, like those of the mobile allocation below, get no expected path. A
            // wrong one is noticed only when the encoded bits are compared with the block.
            for (int k = 0; k < 8; ++k) w.bits(8, rng.below(256));
        } else {
            const uint32_t n = 1 + rng.below(4);
            w.field(g + "Frequencies/Frequency list/Mobile Allocation/length", 8, n);
            for (uint32_t k = 0; k < n; ++k) w.bits(8, rng.below(256));
        }
    }
    w.bits(1, 0);
    // The number of calls is not a field of the block, only what the printer counts, so it is
    // recorded without writing bits. It is expected even when it is 0.
    w.expected[r + "Group Call information#items"] = calls;
    const bool rel6 = rng.below(2) != 0;
    // The release additions are announced by L/H bits, not plain ones: absence looks like padding,
    // so a block that ends its content earlier reads as having none.
    w.lh(r + "Additions in Release 6/present", rel6);
    if (rel6) {
        const std::string a = r + "Additions in Release 6/";
        const bool count = rng.below(2) != 0;
        w.field(a + "CELL_GLOBAL_COUNT/present", 1, count);
        if (count) w.field(a + "CELL_GLOBAL_COUNT/CELL_GLOBAL_COUNT", 2, rng.below(4));
        const uint32_t gcrs = rng.below(2);
        for (uint32_t i = 0; i < gcrs; ++i) {
            w.bits(1, 1);
            w.field(a + "Reduced GCR/[" + std::to_string(i) + "]", 28, rng.next() & 0xFFFFFFF);
        }
        w.bits(1, 0);
        w.expected[a + "Reduced GCR#items"] = gcrs;
        const uint32_t segments = rng.below(2);
        for (uint32_t i = 0; i < segments; ++i) {
            w.bits(1, 1);
            const std::string v = a + "VSTK_RAND information/[" + std::to_string(i) + "]/";
            w.field(v + "Segment Id", 1, rng.below(2));
            const bool present = rng.below(2) != 0;
            w.field(v + "VSTK_RAND/present", 1, present);
            if (present) {
                // The number is 36 bits wide and the expectations hold 32, so it is written and
                // recorded as its 4 high bits and the 32 below them.
                w.field(v + "VSTK_RAND/VSTK_RAND high bits", 4, rng.below(16));
                w.field(v + "VSTK_RAND/VSTK_RAND", 32, rng.next());
            }
        }
        // Closes the segment list. No item count is recorded here, so a wrong count shows up only
        // through the items' own fields or the bits encoded back.
        w.bits(1, 0);
    }
    const bool rel7 = rng.below(2) != 0;
    w.lh(r + "Additions in Release 7/present", rel7);
    if (rel7) {
        const std::string a = r + "Additions in Release 7/";
        const uint32_t emergencies = rng.below(3);
        for (uint32_t i = 0; i < emergencies; ++i) {
            w.bits(1, 1);
            w.field(a + "Emergency information/[" + std::to_string(i) + "]", 1, rng.below(2));
        }
        w.bits(1, 0);
        const bool priority = rng.below(2) != 0;
        w.field(a + "Priority Uplink access/present", 1, priority);
        if (priority) w.field(a + "Priority Uplink access/Priority Uplink access", 1, rng.below(2));
        const bool amr = rng.below(2) != 0;
        w.field(a + "AMR Config/present", 1, amr);
        if (amr) {
            for (const char* name : {"FR AMR Config", "HR AMR Config"}) {
                const bool here = rng.below(2) != 0;
                w.field(a + "AMR Config/" + name + "/present", 1, here);
                if (here) w.field(a + "AMR Config/" + name + "/" + name, 4, rng.below(16));
            }
        }
        const bool sms = rng.below(2) != 0;
        w.field(a + "SMS privacy/present", 1, sms);
        if (sms) {
            w.field(a + "SMS privacy/SMS Data Confidentiality Ind", 1, rng.below(2));
            w.field(a + "SMS privacy/SMS Guaranteed Privacy Ind", 1, rng.below(2));
        }
    }
    // Bits past the end were dropped, so such a block would contradict its expectations. The
    // caller throws this writer away and tries again with the generator moved on.
    if (w.pos > 184) return false;
    // Padding moves the position to 184, so it is put back to the end of the written content,
    // which the tests use as the expected encoded length and as the place to cut.
    const uint32_t used = w.pos;
    w.pad();
    w.pos = used;
    // 2 in the upper six bits and 01 below give 0x09; the assignment replaces the whole first
    // octet.
    w.block[0] = uint8_t(2 << 2 | 1);  // the pseudo length counts the octets up to the type
    return true;
}

std::vector<std::vector<uint8_t>> written_blocks(std::vector<writer>& writers) {
    // The seed is fixed, so every test that calls this gets the same 300 blocks. The writers must
    // come in empty: then blocks[i] belongs to writers[i].
    xorshift rng{0x2545F491u};
    std::vector<std::vector<uint8_t>> blocks;
    while (writers.size() < 300) {
        writer w;
        if (!random_notification(w, rng)) continue;
        // The block is copied out before the writer is moved from on the next line.
        blocks.push_back(w.block);
        writers.push_back(std::move(w));
    }
    return blocks;
}

// Every written block decodes to the values written and encodes back to
// the bits written.
TEST(NotificationNch, WrittenBlocksDecodeAndEncodeBack) {
    std::vector<writer> writers;
    const auto blocks = written_blocks(writers);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const writer& w = writers[i];
        rr_test::decoded d(KSV_ID_NOTIFICATION_NCH, blocks[i].data(), 23);
        ASSERT_NE(d.status.word[0], 2u) << rr_test::to_hex(blocks[i].data(), 23);
        const values_map v = d.values();
        for (const auto& [path, value] : w.expected) {
            const auto f = v.find(path);
            ASSERT_NE(f, v.end()) << "no " << path << "\n" << d.print();
            EXPECT_EQ(f->second, value) << path << " in " << rr_test::to_hex(blocks[i].data(), 23);
        }
        std::vector<uint8_t> out;
        const uint32_t bits = d.encode(out, 0);
        // The encoder has to stop exactly where the content ended: a length that differs means a
        // field was added or lost even if the common bits agree.
        EXPECT_EQ(bits, w.pos) << rr_test::to_hex(blocks[i].data(), 23);
        EXPECT_EQ(rr_test::bit_string(out.data(), w.pos), rr_test::bit_string(blocks[i].data(), w.pos));
    }
}

// A block that ends inside its rest octets is refused, wherever it ends.
TEST(NotificationNch, CutBlocksFail) {
    std::vector<writer> writers;
    const auto blocks = written_blocks(writers);
    size_t cut = 0;
    for (size_t i = 0; i < blocks.size() && cut < 40; ++i) {
        // More than 40 bits guarantees a cut of at least 5 octets, which is past the 3 of the
        // header, so the end falls inside the rest octets.
        if (writers[i].pos <= 40) continue;
        // Octets up to the one that holds the last written bit, less one.
        const uint32_t octets = (writers[i].pos - 1) / 8;
        rr_test::decoded d(KSV_ID_NOTIFICATION_NCH, blocks[i].data(), octets);
        EXPECT_EQ(d.status.word[0], 2u) << rr_test::to_hex(blocks[i].data(), 23) << " cut to " << octets;
        EXPECT_EQ(d.status.word[2], ksv::rr::notification_nch_type_code);
        ++cut;
    }
    // Guards against passing without having tried a single cut.
    EXPECT_GT(cut, 0u);
}

// One field of tshark's decode per message, as `-T fields` shows it.
std::vector<std::string> tshark_field(const std::string& dissector, const std::vector<std::string>& messages,
                                      const std::string& field) {
    // The process number keeps test processes that run side by side out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("ksv_rr_added_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The inner scope closes the file, so everything is on disk before text2pcap reads it.
        std::ofstream txt(dir / "m.txt");
        for (const auto& hex : messages) {
            // An offset of 0 starts a new packet in text2pcap, so each message becomes a frame of
            // its own.
            txt << "0000 ";
            for (size_t i = 0; i + 1 < hex.size(); i += 2) txt << ' ' << hex.substr(i, 2);
            txt << '\n';
        }
    }
    const std::string pcap = (dir / "m.pcap").string();
    rr_test::run("text2pcap -q -l 147 '" + (dir / "m.txt").string() + "' '" + pcap + "' 2>/dev/null");
    // Link type 147 is the first of those reserved for users and has no dissector by itself; the
    // preference ties it to the one named by the caller.
    const std::string text = rr_test::run("tshark -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"" + dissector +
                                          "\",\"0\",\"\",\"0\",\"\"' -r '" + pcap + "' -T fields -e " + field +
                                          " 2>/dev/null");
    std::filesystem::remove_all(dir);
    std::vector<std::string> values;
    std::istringstream in(text);
    // Blank lines are kept: a frame without the field gives one, and dropping it would shift the
    // values of all later messages.
    for (std::string line; std::getline(in, line);) values.push_back(line);
    return values;
}

// tshark's CCCH dissector on the real block and on blocks our encoder made
// from the written ones: it reads the header as we do and names the message.
TEST(NotificationNch, TsharkReadsTheHeaders) {
    if (!rr_test::have_tshark()) GTEST_SKIP() << "tshark or text2pcap not installed";
    std::vector<writer> writers;
    auto blocks = written_blocks(writers);
    // The first 40 of the 300 are enough here; the real block goes in front of them as message 0.
    blocks.resize(40);
    std::vector<std::string> hex{real_notification()};
    for (const auto& b : blocks) {
        rr_test::decoded d(KSV_ID_NOTIFICATION_NCH, b.data(), 23);
        std::vector<uint8_t> out(23, 0);
        const uint32_t n = d.codec()->encode_within(out.data(), d.structure(), 0, 23);
        ASSERT_NE(n, 0u);
        hex.push_back(rr_test::to_hex(out.data(), 23));
    }
    const auto frames = rr_test::tshark_values("gsm_a_ccch", hex);
    ASSERT_EQ(frames.size(), hex.size());
    // The message type needs a run of its own, and the size checks make sure that index i means
    // the same message in both results.
    const auto types = tshark_field("gsm_a_ccch", hex, "gsm_a.dtap.msg_rr_type");
    ASSERT_EQ(types.size(), hex.size());
    for (size_t i = 0; i < hex.size(); ++i) {
        const auto block = rr_test::from_hex(hex[i]);
        // Our side decodes the very octets tshark was given, not the writer's block, so both read
        // the same input.
        rr_test::decoded d(KSV_ID_NOTIFICATION_NCH, block.data(), 23);
        const values_map v = d.values();
        const std::pair<const char*, const char*> pairs[] = {
            {"L2 Pseudo Length value", "L2 Pseudo Length"},
            {"Protocol discriminator", "Protocol Discriminator"},
            {"Skip Indicator", "Skip Indicator"},
        };
        EXPECT_EQ(types[i], "0x20") << hex[i];  // Notification/NCH
        for (const auto& [label, path] : pairs) {
            ASSERT_TRUE(frames[i].count(label)) << label << " " << hex[i];
            EXPECT_EQ(frames[i].at(label), v.at(path)) << label << " " << hex[i];
        }
    }
}

}  // namespace

namespace {

// DTM INFORMATION's details are a length and a value bounded by it: the
// Release 6 bit is read only inside the length, octets beyond it are
// passed over, and a length or field past the PDU fails the message.
TEST(DtmMessages, DetailsAreBoundedByTheirLength) {
    struct details_case {
        const char* hex;
        bool decodes;
        uint32_t release_6, mbms;
        const char* what;
    };
    // Octets 0 and 1 are the header, 2 to 7 the routeing area (LAC 0x04D2 is 1234, RAC 5), 8 the
    // length of the details, 10 and 11 the cell identity. Octet 12, when the length reaches it,
    // starts with the Release 6 bit and the MBMS bit: 0xC0 has both, 0x80 only the first.
    const details_case cases[] = {
        {"064d62f22404d205032a1234", true, 0, 0, "three octets: no Release 6 bit"},
        {"064d62f22404d205032a1234c0", true, 0, 0, "three octets, an octet after them not taken for the bit"},
        {"064d62f22404d205042a1234c0", true, 1, 1, "four octets: H and MBMS procedures"},
        {"064d62f22404d205042a123480", true, 1, 0, "four octets: H without MBMS procedures"},
        {"064d62f22404d205052a1234c0ff", true, 1, 1, "five octets: the spare octet passed over"},
        {"064d62f22404d205052a1234c0", false, 0, 0, "a length past the PDU"},
        {"064d62f22404d2", false, 0, 0, "cut inside the routeing area"},
        {"064d", false, 0, 0, "no content"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pdu = rr_test::from_hex(c.hex);
        rr_test::decoded d(KSV_ID_DTM_INFORMATION, pdu.data(), uint32_t(pdu.size()));
        ASSERT_NE(d.codec(), nullptr);
        EXPECT_EQ(d.status.word[0] == 2, !c.decodes) << c.hex;
        // After a failure only the type code in the status is checked; the structure's fields are
        // not looked at.
        if (!c.decodes) {
            EXPECT_EQ(d.status.word[2], ksv::rr::dtm_information_type_code);
            continue;
        }
        const auto& s = d.as<ksv::rr::dtm_information>();
        EXPECT_EQ(s.rai.lai.lac, 1234);
        EXPECT_EQ(s.rai.rac, 5);
        EXPECT_EQ(s.details.cell_identity, 0x1234);
        EXPECT_EQ(s.details.release_6_present, c.release_6);
        EXPECT_EQ(s.details.mbms_procedures_present, c.mbms);
        // Written back with the Release 6 bit always present, spare bits 0.
        std::vector<uint8_t> out;
        const uint32_t bits = d.encode(out, 0xFF);
        // The size is 13 octets whatever came in: the three-octet details grow by one and the
        // five-octet ones lose their spare octet, so the length octet reads 4.
        EXPECT_EQ(bits, 13u * 8);
        EXPECT_EQ(out[8], 4);
        EXPECT_EQ(out[12], c.release_6 ? (c.mbms ? 0xC0 : 0x80) : 0x00);
    }
    // The wait indication is in the third octet, 0x0B or 11; without that octet the decode must
    // fail.
    for (const char* hex : {"06490b", "0649"}) {
        const auto pdu = rr_test::from_hex(hex);
        rr_test::decoded d(KSV_ID_DTM_REJECT, pdu.data(), uint32_t(pdu.size()));
        EXPECT_EQ(d.status.word[0] == 2, pdu.size() < 3) << hex;
        if (pdu.size() == 3) {
            EXPECT_EQ(d.as<ksv::rr::dtm_reject>().wait_indication, 11);
        }
    }
}

}  // namespace

namespace {

// An SI 21 laid out from the syntax with random choices, with what was
// written under the printer's paths.
void random_si21(writer& w, xorshift& rng) {
    w.bits(8, 0x01);
    w.bits(8, 0x06);
    w.field("Message Type", 8, 0x46);
    const std::string r = "SI 21 Rest Octets/";
    w.field(r + "SI 21_CHANGE_MARK", 2, rng.below(4));
    w.field(r + "SI 21_INDEX", 3, rng.below(8));
    w.field(r + "SI 21_COUNT", 3, rng.below(8));
    // One set of EAB parameters, 12 bits, written under the given prefix. The prefix must end in a
    // slash.
    const auto eab = [&](const std::string& at) {
        w.field(at + "EAB Authorization Mask", 10, rng.below(1024));
        w.field(at + "EAB Subcategory", 2, rng.below(4));
    };
    const bool with_eab = rng.below(2) != 0;
    w.field(r + "EAB/present", 1, with_eab);
    if (with_eab) eab(r + "EAB/");
    const bool sharing = rng.below(2) != 0;
    w.lh(r + "Network Sharing EAB Information/present", sharing);
    // Without network sharing nothing follows, and the caller pads from here. No check for
    // overflow is needed: the longest layout is 61 bits up to the PLMN count plus 4 times 27,
    // which is 169 of 184.
    if (!sharing) return;
    const std::string n = r + "Network Sharing EAB Information/";
    const bool common = rng.below(2) != 0;
    w.field(n + "Common PLMN PS EAB/present", 1, common);
    if (common) eab(n + "Common PLMN PS EAB/");
    const uint32_t plmns = rng.below(4);
    // The two bits hold the number of entries less one: 0 means one entry and 3 means four, hence
    // the + 1 here and the inclusive loop.
    w.bits(2, plmns);
    w.expected[n + "Additional PLMNs#items"] = plmns + 1;
    for (uint32_t i = 0; i <= plmns; ++i) {
        const std::string p = n + "Additional PLMNs/[" + std::to_string(i) + "]/";
        const bool own = rng.below(2) != 0;
        w.field(p + "Additional EAB/present", 1, own);
        if (own) eab(p + "Additional EAB/");
        const bool domain = rng.below(2) != 0;
        w.field(p + "Domain-specific access control/present", 1, domain);
        if (!domain) continue;
        const bool ps = rng.below(2) != 0;
        w.field(p + "Domain-specific access control/PS EAB/present", 1, ps);
        if (ps) eab(p + "Domain-specific access control/PS EAB/");
    }
}

// Every written SI 21 decodes to what was written and encodes back bit
// for bit; tshark reads the same Release 8 fields from what our encoder
// makes of them (it does not decode the network sharing part).
TEST(SystemInformation21, WrittenBlocksAgreeWithTheWriterAndTshark) {
    xorshift rng{0x7F4A7C15u};
    std::vector<std::string> made;
    std::vector<values_map> decoded_values;
    for (int k = 0; k < 200; ++k) {
        writer w;
        random_si21(w, rng);
        // Saved before padding, which would move the position to the end of the block.
        const uint32_t used = w.pos;
        w.pad();
        rr_test::decoded d(KSV_ID_SYSTEM_INFORMATION_21, w.block.data(), 23);
        ASSERT_NE(d.status.word[0], 2u) << rr_test::to_hex(w.block.data(), 23);
        const values_map v = d.values();
        for (const auto& [path, value] : w.expected) {
            const auto f = v.find(path);
            ASSERT_NE(f, v.end()) << "no " << path << "\n" << d.print();
            EXPECT_EQ(f->second, value) << path << " in " << rr_test::to_hex(w.block.data(), 23);
        }
        std::vector<uint8_t> out;
        EXPECT_EQ(d.encode(out, 0), used);
        EXPECT_EQ(rr_test::bit_string(out.data(), used), rr_test::bit_string(w.block.data(), used));
        std::vector<uint8_t> block(23, 0);
        ASSERT_NE(d.codec()->encode_within(block.data(), d.structure(), 0, 23), 0u);
        // A second writer only pads the encoder's block from the end of the content on. Left as
        // zeros, the tail would read as H at any L/H bit where the padding has a 1.
        writer pad;
        pad.pos = used;
        pad.block = block;
        pad.pad();
        made.push_back(rr_test::to_hex(pad.block.data(), 23));
        decoded_values.push_back(v);
    }
    // Checked after the loop, so the comparison with the writer has already run on machines
    // without tshark.
    if (!rr_test::have_tshark()) GTEST_SKIP() << "tshark or text2pcap not installed";
    const auto frames = rr_test::tshark_values("gsm_a_ccch", made);
    ASSERT_EQ(frames.size(), made.size());
    const std::pair<const char*, const char*> pairs[] = {
        {"SI21 Change Mark", "SI 21 Rest Octets/SI 21_CHANGE_MARK"},
        {"SI21 Index", "SI 21 Rest Octets/SI 21_INDEX"},
        {"SI21 Count", "SI 21 Rest Octets/SI 21_COUNT"},
        {"EAB parameters structure", "SI 21 Rest Octets/EAB/present"},
        {"EAB Authorization Mask", "SI 21 Rest Octets/EAB/EAB Authorization Mask"},
        {"EAB Subcategory", "SI 21 Rest Octets/EAB/EAB Subcategory"},
    };
    size_t compared = 0;
    for (size_t i = 0; i < made.size(); ++i) {
        for (const auto& [label, path] : pairs) {
            const auto o = decoded_values[i].find(path);
            // The mask and subcategory paths are missing from blocks without EAB; the other four
            // are in every block.
            if (o == decoded_values[i].end()) continue;  // no EAB in this one
            ASSERT_TRUE(frames[i].count(label)) << label << " " << made[i];
            EXPECT_EQ(frames[i].at(label), o->second) << label << " " << made[i];
            ++compared;
        }
    }
    // The change mark, index, count and EAB flag are always there, so 200 blocks give at least 800
    // comparisons; fewer would mean that paths had silently gone missing.
    EXPECT_GE(compared, 4 * made.size());
}

}  // namespace
