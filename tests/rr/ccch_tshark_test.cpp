// The CCCH messages field by field against tshark (gsm_a_ccch), rest octets
// included: the real blocks, and blocks our encoder makes from randomised
// structures. Skipped when tshark is not installed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ccch_test_support.h"
#include "rr_test_support.h"

namespace {

using values_map = std::map<std::string, uint32_t>;

// The pairs (tshark label, our path) to compare for one decoded block. A
// label tshark shows more than once is "label#n" for its n-th showing;
// showings we do not compare are counted with `pass`.
class pairs {
public:
    // The map is kept by reference, so it must outlive this object. The list that fields_of
    // returns is a copy and depends on neither.
    pairs(const values_map& ours, bool block_end) : at_block_end(block_end), ours_(ours) {}
    // Showings are counted for each label by itself, so only the order of adds with the same label
    // matters, and it has to follow the order in which tshark shows them. With nothing counted
    // before, two adds of P0 give "P0" and "P0#2".
    void add(const std::string& label, const std::string& path) {
        const int k = ++seen_[label];
        list.emplace_back(k == 1 ? label : label + "#" + std::to_string(k), path);
    }
    // Moves the count on without adding a pair: after a first pass of 2, the next add of that
    // label becomes "label#3".
    void pass(const std::string& label, int times = 1) { seen_[label] += times; }
    bool has(const std::string& path) const { return ours_.count(path) != 0; }
    // An absent path reads as 0xFFFFFFFF, which equals none of the flag and tag values tested
    // here. A pair added for such a path still fails in compare_with_tshark, which asserts that
    // the path exists.
    uint32_t at(const std::string& path) const {
        const auto i = ours_.find(path);
        return i == ours_.end() ? 0xFFFFFFFFu : i->second;
    }
    // A { 0 | 1 x } or { L | H x } part: its flag, then (when present) x.
    bool flag(const std::string& label, const std::string& path) {
        // The flag is listed whether it is 0 or 1, so a part that one side finds present and the
        // other absent is reported even when its contents are not listed.
        add(label, path + "/present");
        return at(path + "/present") == 1;
    }
    std::vector<std::pair<std::string, std::string>> list;
    const bool at_block_end;  // the decode used all 23 octets

private:
    const values_map& ours_;
    // Showings so far of each label, passed ones included; a label not met before starts from 0.
    std::map<std::string, int> seen_;
};

// The path comes without a final slash, unlike the prefixes that alpha_gamma or dynamic join
// straight to a field name. The "(TBF)" labels keep these counts apart from those of
// request_reference.
void starting_time(pairs& p, const std::string& path) {
    p.add("T1' (TBF)", path + "/T1'");
    p.add("T3 (TBF)", path + "/T3");
    p.add("T2 (TBF)", path + "/T2");
}
// The flag and the value share a label, so a present ALPHA is compared with "Alpha#2". GAMMA has
// no flag and is added either way.
void alpha_gamma(pairs& p, const std::string& at) {
    if (p.flag("Alpha", at + "ALPHA")) p.add("Alpha", at + "ALPHA/ALPHA");
    p.add("Gamma", at + "GAMMA");
}
// The allocation bit and the Dynamic Allocation; false for the fixed
// allocation of earlier releases, which tshark decodes otherwise.
bool dynamic(pairs& p, const std::string& at) {
    p.add("Allocation Type", at + "Allocation type/present");
    // Anything but 0, a missing path included, leaves with just the allocation bit listed. The
    // callers then return, so nothing after it in the rest octets is compared.
    if (p.at(at + "Allocation type/present") != 0) return false;
    const std::string d = at + "Allocation type/Dynamic Allocation/";
    p.add("USF", d + "USF");
    p.add("USF_granularity", d + "USF_GRANULARITY");
    if (p.flag("P0", d + "P0")) {
        p.add("P0", d + "P0/P0");
        p.add("pr_mode", d + "P0/PR_MODE");
    }
    return true;
}
void timing_advance_index(pairs& p, const std::string& at) {
    if (p.flag("Timing Advance Index", at + "TIMING_ADVANCE_INDEX"))
        p.add("Timing_Advance_Index", at + "TIMING_ADVANCE_INDEX/TIMING_ADVANCE_INDEX");
}
void tbf_starting_time(pairs& p, const std::string& at) {
    if (p.flag("TBF Starting Time", at + "TBF_STARTING_TIME")) starting_time(p, at + "TBF_STARTING_TIME");
}

// tshark names BTS_PWR_CTRL_MODE by the allocation it is in.
void power_control(pairs& p, const std::string& at, const char* bts_label = "BTS Power Control Mode") {
    // The same label serves the flag and the value, so P0 itself is paired with the showing after
    // the flag. An absent part adds the flag alone.
    if (!p.flag("P0", at)) return;
    p.add("P0", at + "/P0");
    p.add(bts_label, at + "/BTS_PWR_CTRL_MODE");
    p.add("pr_mode", at + "/PR_MODE");
}

void ia_rest_octets(pairs& p) {
    const std::string ro = "IA Rest Octets/Assignment/";
    // The tag is the code that opens the rest octets, as a number. Our own decode picks the
    // branch; a code without a case, such as 0b011, adds no pairs.
    switch (p.at(ro + "tag")) {
    case 0b1100: {
        const std::string u = ro + "Packet Uplink Assignment/Allocation/";
        p.add("Packet Uplink Assignment", u + "tag");
        if (p.at(u + "tag") == 1) {
            const std::string n = u + "Normal allocation/";
            p.add("TFI_Assignment", n + "TFI_ASSIGNMENT");
            p.add("Polling", n + "POLLING");
            if (!dynamic(p, n)) return;
            p.add("Channel_Coding_Command", n + "CHANNEL_CODING_COMMAND");
            p.add("TLLI_Block_Channel_Coding", n + "TLLI_BLOCK_CHANNEL_CODING");
            alpha_gamma(p, n);
            timing_advance_index(p, n);
            tbf_starting_time(p, n);
        } else {
            const std::string s = u + "Single Block Allocation/";
            alpha_gamma(p, s);
            // In this allocation tshark gives the power control mode the same label as the two
            // fixed bits. Without the pass the mode would be compared with the first fixed bit;
            // with it the mode is paired with showing 3.
            p.pass("Bit reserved for earlier version of protocol", 2);  // the fixed bits 0 1
            starting_time(p, s + "TBF_STARTING_TIME");
            power_control(p, s + "Power control", "Bit reserved for earlier version of protocol");
        }
        break;
    }
    case 0b1101: {
        const std::string d = ro + "Packet Downlink Assignment/";
        p.add("TLLI", d + "TLLI");
        if (p.flag("TFI Assignment (etc)", d + "TFI_ASSIGNMENT")) {
            p.add("TFI_Assignment", d + "TFI_ASSIGNMENT/TFI_ASSIGNMENT");
            p.add("RLC_Mode", d + "TFI_ASSIGNMENT/RLC_MODE");
            alpha_gamma(p, d + "TFI_ASSIGNMENT/");
            p.add("Polling", d + "TFI_ASSIGNMENT/POLLING");
            p.add("TA_Valid", d + "TFI_ASSIGNMENT/TA_VALID");
        }
        timing_advance_index(p, d);
        tbf_starting_time(p, d);
        power_control(p, d + "Power control");
        // Ended with the block: no L/H bit was read, tshark stops there too.
        if (p.at_block_end) break;
        if (p.flag("Additions in R99", d + "EGPRS")) {
            p.add("Egprs_Windows_Size", d + "EGPRS/EGPRS_WINDOW_SIZE");
            p.add("Link_Quality_Measure_Mode", d + "EGPRS/LINK_QUALITY_MEASUREMENT_MODE");
            if (p.flag("BEP_PERIOD2", d + "EGPRS/BEP_PERIOD2")) p.add("Bep_Period2", d + "EGPRS/BEP_PERIOD2/BEP_PERIOD2");
        }
        break;
    }
    case 0b0100: {
        const std::string e = ro + "EGPRS Packet Uplink Assignment/";
        p.add("Extended_RA", e + "Extended RA");
        if (p.flag("Access Technologies Request", e + "Access Technologies Request")) {
            const std::string list = e + "Access Technologies Request/Access technology types";
            const uint32_t n = p.at(list + "#items");
            // All entries share one label, so entry [1] is compared with
            // "Access_Technology_Type#2".
            for (uint32_t i = 0; i < n; ++i)
                p.add("Access_Technology_Type", list + "/[" + std::to_string(i) + "]/Access Technology Type");
            // The flag took the first showing of this label and each type accounts for one more:
            // with n = 2 three are counted, and a later add would get "#4".
            p.pass("Access Technologies Request", int(n));  // the bits after each type
        }
        p.add("TFI/Multiblock", e + "Allocation/tag");
        if (p.at(e + "Allocation/tag") == 1) {
            const std::string t = e + "Allocation/TBF allocation/";
            p.add("TFI_Assignment", t + "TFI_ASSIGNMENT");
            p.add("Polling", t + "POLLING");
            if (!dynamic(p, t)) return;
            p.add("Egprs_Modulation_and_Coding_Scheme", t + "EGPRS CHANNEL_CODING_COMMAND");
            p.add("TLLI_Block_Channel_Coding", t + "TLLI_BLOCK_CHANNEL_CODING");
            if (p.flag("BEP_PERIOD2", t + "BEP_PERIOD2")) p.add("Bep_Period2", t + "BEP_PERIOD2/BEP_PERIOD2");
            p.add("Resegment", t + "RESEGMENT");
            p.add("Egprs_Windows_Size", t + "EGPRS_WINDOW_SIZE");
            alpha_gamma(p, t);
            timing_advance_index(p, t);
            tbf_starting_time(p, t);
        } else {
            const std::string m = e + "Allocation/Multi Block Allocation/";
            alpha_gamma(p, m);
            starting_time(p, m + "TBF_STARTING_TIME");
            p.add("Number_of_Radio_Block_Allocated", m + "NUMBER OF RADIO BLOCKS ALLOCATED");
            power_control(p, m + "Power control");
        }
        break;
    }
    case 0b10:
        // For this code the number of frequency parameters is compared, not their contents.
        p.add("MA Length", ro + "Frequency Parameters, before time/Frequency Parameters#count");
        break;
    default:
        break;
    }
}

// A Packet Channel Description or a Channel Description; tshark names the
// channel type its own way in a dedicated assignment.
void channel(pairs& p, const std::string& at, bool packet, bool named_type) {
    if (named_type) p.add("Channel Type", at + "Channel type");
    p.add("Timeslot", at + "TN");
    p.add("Training Sequence", at + "TSC");
    // The hopping tag is listed for a Channel Description only, but for a packet channel it still
    // selects the branch below.
    if (!packet) p.add("Hopping Channel", at + "H/tag");
    if (p.at(at + "H/tag") == 0) {
        p.add("Single channel ARFCN",
              at + (packet ? "H/Non-hopping/Encoding/single RF channel/ARFCN" : "H/single RF channel/ARFCN"));
    } else {
        p.add("Hopping channel MAIO", at + "H/hopping/MAIO");
        p.add("HSN", at + "H/hopping/HSN");
    }
}
// Messages with several references call this once for each, in block order, and the labels number
// themselves: the third rejected request of 18048 yields "T3#3".
void request_reference(pairs& p, const std::string& at) {
    p.add("Random Access Information (RA)", at + "RA");
    p.add("T1'", at + "T1'");
    p.add("T3", at + "T3");
    p.add("T2", at + "T2");
}
// The values share the label "Call priority", so its numbering runs over the priorities that are
// present: with only 2 and 3 there, Priority 3 is compared with "Call priority#2".
void priorities(pairs& p, const std::string& at, int count) {
    for (int i = 1; i <= count; ++i) {
        const std::string name = "Priority " + std::to_string(i);
        if (p.flag(name, at + name)) p.add("Call priority", at + name + "/" + name);
    }
}
bool nln(pairs& p, const std::string& at) {
    if (!p.flag("NLN(PCH)", at + "NLN(PCH)")) return false;
    p.add("NLN (PCH)", at + "NLN(PCH)/NLN(PCH)");
    p.add("NLN Status (PCH)", at + "NLN(PCH)/NLN status(PCH)");
    return true;
}

// `rest`: whether the rest octets are compared too (not where a block holds
// what the structure has no member for, so that they sit elsewhere).
std::vector<std::pair<std::string, std::string>> fields_of(uint16_t id, const values_map& ours, bool rest,
                                                           bool block_end) {
    // Flags and tags of our own decode decide which pairs exist, so something that tshark shows
    // beyond them goes unnoticed.
    pairs p(ours, block_end);
    p.add("L2 Pseudo Length value", "L2 Pseudo Length");
    p.add("Page Mode", "Page Mode");
    switch (id) {
    case 18046:
        // Unlike p.at, ours.at throws when the path is missing. The channel type is compared only
        // where T/D is 1.
        channel(p, "Packet Channel Description/", true, ours.at("T/D") == 1);
        request_reference(p, "Request Reference/");
        p.add("Timing advance value", "Timing Advance");
        p.add("Length", "Mobile Allocation#count");
        if (rest) ia_rest_octets(p);
        break;
    case 18047:
        // The adds follow the order of the block, so the second description gets "Timeslot#2" and
        // Timing Advance 2 gets "Timing advance value#2". The rest octets are not compared for
        // this message, whatever `rest` says.
        channel(p, "Channel Description 1/", false, false);
        request_reference(p, "Request Reference 1/");
        p.add("Timing advance value", "Timing Advance 1");
        channel(p, "Channel Description 2/", false, false);
        request_reference(p, "Request Reference 2/");
        p.add("Timing advance value", "Timing Advance 2");
        p.add("Length", "Mobile Allocation#count");
        break;
    case 18048:
        for (int i = 0; i < 4; ++i) {
            const std::string r = "Rejected requests/[" + std::to_string(i) + "]/";
            request_reference(p, r + "Request Reference/");
            p.add("Wait Indication", r + "Wait Indication");
        }
        break;
    case 18063: {
        p.add("Channel 1", "Channel Needed (first)");
        p.add("Channel 2", "Channel Needed (second)");
        p.add("Length", "Mobile Identity 1/length");
        // The digit is asked for only when the type of identity is 1; for other types just the
        // length and the type are compared.
        if (p.at("Mobile Identity 1/Type of identity") == 1) p.add("Identity Digit 1", "Mobile Identity 1/Identity digit 1");
        p.add("Mobile Identity Type", "Mobile Identity 1/Type of identity");
        const std::string r = "P1 Rest Octets/";
        if (!rest) break;
        nln(p, r);
        priorities(p, r, 2);
        // Ours keeps 3 bits of the group call reference (and takes the rest);
        // tshark stops at a Group Channel Description it cannot read, so the
        // indications after it are compared in values_test.cpp.
        if (p.flag("Group Call Information", r + "Group Call information")) break;
        p.add("Packet Page Indication 1", r + "Packet Page Indication 1");
        p.add("Packet Page Indication 2", r + "Packet Page Indication 2");
        break;
    }
    case 18064: {
        p.add("Channel 1", "Channel Needed (first)");
        p.add("Channel 2", "Channel Needed (second)");
        // Both identities have the same label and are told apart by position alone, so these two
        // lines must stay in this order.
        p.add("TMSI/P-TMSI", "Mobile Identity 1");
        p.add("TMSI/P-TMSI", "Mobile Identity 2");
        const std::string r = "P2 Rest Octets/";
        if (!rest) break;
        if (p.flag("Channel Needed 3", r + "CN3")) p.add("Channel 3", r + "CN3/CN3");
        nln(p, r);
        priorities(p, r, 3);
        p.add("Packet Paging Procedure 1", r + "Packet Page Indication 3");
        break;
    }
    case 18065: {
        p.add("Channel 1", "Channel Needed (first)");
        p.add("Channel 2", "Channel Needed (second)");
        for (int i = 1; i <= 4; ++i) p.add("TMSI/P-TMSI", "Mobile Identity " + std::to_string(i));
        const std::string r = "P3 Rest Octets/";
        if (!rest) break;
        // The result is not used: the flag is compared, the two channels behind it are not.
        p.flag("Channel Needed 3 & 4", r + "CN3 and CN4");
        nln(p, r);
        priorities(p, r, 4);
        break;
    }
    // An id without a case keeps only the two common pairs, fewer than the 6 that
    // compare_with_tshark expects, so it shows up as a failure.
    default:
        break;
    }
    return p.list;
}

struct sample {
    uint16_t id;
    std::vector<uint8_t> block;
    std::string origin;
    // An initialiser that stops after origin, as in the random test, leaves this true.
    bool rest = true;
};

// Every sample decoded, its structure printed, and compared with tshark's
// decode of the same octets.
void compare_with_tshark(const std::vector<sample>& samples) {
    std::vector<std::string> hex;
    for (const auto& s : samples) hex.push_back(rr_test::to_hex(s.block.data(), s.block.size()));
    // One call takes all blocks, and frames[i] is read as the decode of samples[i]. The size check
    // must therefore come before the loop indexes frames.
    const auto frames = rr_test::tshark_values("gsm_a_ccch", hex);
    ASSERT_EQ(frames.size(), samples.size());
    size_t compared = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto& s = samples[i];
        // The length is given as 23 whatever the vector holds, so a sample needs at least 23
        // octets.
        rr_test::decoded d(s.id, s.block.data(), 23);
        ASSERT_NE(d.status.word[0], 2u) << hex[i];
        const auto ours = d.values();
        // 184 is 23 * 8: the decode used the whole block, and ia_rest_octets then ends a downlink
        // assignment before its R99 flag.
        const auto fields = fields_of(s.id, ours, s.rest, d.bits == 184);
        EXPECT_GE(fields.size(), 6u);
        for (const auto& [label, path] : fields) {
            const auto t = frames[i].find(label);
            const auto o = ours.find(path);
            // A field missing on either side ends the whole comparison, because ASSERT returns
            // from this function. A differing value is only recorded, and the loop goes on.
            ASSERT_NE(o, ours.end()) << s.origin << " " << hex[i] << ": no field " << path << "\n" << d.print();
            ASSERT_NE(t, frames[i].end()) << s.origin << " " << hex[i] << ": tshark has no " << label << "\n"
                                          << d.print();
            EXPECT_EQ(o->second, t->second) << s.origin << " " << hex[i] << " " << label << " / " << path;
            ++compared;
        }
    }
    // This is an average: a sample with fewer than ten pairs passes if others make up for it. It
    // catches lists that have shrunk until little is compared.
    EXPECT_GE(compared, 10 * samples.size());
}

TEST(CcchTshark, RealBlocksAgree) {
    if (!rr_test::have_tshark()) GTEST_SKIP() << "tshark or text2pcap not installed";
    std::vector<sample> samples;
    // Every row is compared with its rest octets, whatever its tail column says.
    for (const auto& row : ccch_test::load_blocks())
        samples.push_back({row.id, rr_test::from_hex(row.hex), row.origin, true});
    compare_with_tshark(samples);
}

// The state must not start at 0, since shifts and XORs would keep it there. A fixed seed gives the
// same blocks on each run, and adding or removing one draw changes the draws after it.
struct xorshift {
    uint32_t state;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // n must not be 0, as it is the divisor.
    uint32_t below(uint32_t n) { return next() % n; }
};

// Writes `width` bits of `value` at bit `pos`.
void put(std::vector<uint8_t>& b, uint32_t pos, uint32_t width, uint32_t value) {
    // Goes from the most significant bit down, and clears bits as well as setting them because the
    // block already holds random octets. Writing 0b1100 in 4 bits at 96 changes the high half of
    // octet 12 and keeps its low half.
    for (uint32_t i = 0; i < width; ++i) {
        const uint32_t bit = pos + i;
        const uint8_t mask = uint8_t(0x80 >> (bit % 8));
        if (value >> (width - 1 - i) & 1) b[bit / 8] |= mask;
        else b[bit / 8] &= uint8_t(~mask);
    }
}

// Random contents in the shape tshark expects of each message (header,
// identity types, lengths that fit, the rest octets' codes), decoded into a
// structure, and that structure encoded back by our encoder.
std::vector<uint8_t> random_block(uint16_t id, xorshift& rng, uint32_t variant) {
    std::vector<uint8_t> b(23);
    // The random fill comes first; the assignments below then fix the octets that must have a
    // certain shape.
    for (auto& o : b) o = uint8_t(rng.next());
    b[1] = 0x06;
    switch (id) {
    case 18046: {
        static const uint32_t codes[][2] = {{0b00, 2},  {0b0100, 4}, {0b0101, 4}, {0b011, 3},
                                            {0b10, 2},  {0b1100, 4}, {0b1101, 4}, {0b111, 3}};
        // The code repeats every 8 variants and the high half of b[3] depends on variant % 5, so
        // 40 consecutive variants bring each code together with each remainder.
        const auto& code = codes[variant % 8];
        b[0] = 0x2d;
        b[2] = 0x3f;
        const bool downlink = code[0] == 0b1101;
        b[3] = uint8_t((variant % 5 == 0 ? 0x00 : downlink ? 0x30 : 0x10) | rng.below(4));
        if ((b[5] & 0x10) == 0) b[5] &= 0xF7;  // tshark knows no indirect encoding
        // The Mobile Allocation takes 0 to 2 octets and shifts what follows: with ma = 2 the rest
        // octets start at bit 8 * 14 = 112.
        const uint32_t ma = rng.below(3);
        b[11] = uint8_t(ma);
        const uint32_t rest = 8 * (12 + ma);
        put(b, rest, code[1], code[0]);
        // The six bits after the code give a length of 0 to 4. Even with ma = 2, nine octets
        // remain from octet 14 on, enough for the code, the length and four octets.
        if (code[0] == 0b10) put(b, rest + 2, 6, rng.below(5));
        break;
    }
    case 18047:
        b[0] = 0x2d;
        b[2] = 0x39;
        b[3] = uint8_t(rng.below(4));
        b[18] = 0;  // no Mobile Allocation
        b[19] = uint8_t(rng.below(3));
        break;
    case 18048:
        b[0] = 0x4d;
        b[2] = 0x3a;
        b[3] = uint8_t(rng.below(4));
        break;
    case 18063:
        b[0] = 0x31;
        b[2] = 0x21;
        b[3] = uint8_t(rng.below(16) << 4 | rng.below(4));
        if (variant % 2 == 0) {
            b[4] = 5;
            b[5] = 0xf4;
        } else {
            b[4] = 8;
            b[5] = uint8_t(rng.below(10) << 4 | 0x9);
            // A length of 8 covers b[5] to b[12], hence the loop bounds. Each half octet is kept
            // to a decimal digit.
            for (int i = 6; i < 13; ++i) b[i] = uint8_t(rng.below(10) << 4 | rng.below(10));
        }
        break;
    case 18064:
        b[0] = 0x2d;
        b[2] = 0x22;
        b[3] = uint8_t(rng.below(16) << 4 | rng.below(4));
        break;
    case 18065:
        b[0] = 0x4d;
        b[2] = 0x24;
        b[3] = uint8_t(rng.below(16) << 4 | rng.below(4));
        break;
    default:
        break;
    }
    // What is returned comes from the encoder, not from b. A failed decode or an encoding of 0
    // bits gives an empty vector, which the caller counts as a spent try.
    rr_test::decoded d(id, b.data(), 23);
    if (d.status.word[0] == 2) return {};
    std::vector<uint8_t> out(23, 0);
    const uint32_t n = d.codec()->encode_within(out.data(), d.structure(), 0, 23);
    if (n == 0) return {};
    // An octet 0x17 right after the L2 pseudo length of a PAGING REQUEST
    // TYPE 2 is the first octet of its rest octets to us (the pseudo
    // length ends the message), Mobile Identity 3 to tshark.
    if (id == 18064 && 1u + (out[0] >> 2) < out.size() && out[1 + (out[0] >> 2)] == 0x17) return {};
    // The encoder stops after n bits; from there to the end the zeros of `out` are replaced by
    // spare padding.
    ccch_test::pad_from(out, n);
    return out;
}

TEST(CcchTshark, EncodedRandomStructuresAgree) {
    if (!rr_test::have_tshark()) GTEST_SKIP() << "tshark or text2pcap not installed";
    xorshift rng{0x9e3779b9u};
    std::vector<sample> samples;
    std::map<uint32_t, int> rest_codes;
    for (uint16_t id : {18046, 18047, 18048, 18063, 18064, 18065}) {
        const int wanted = id == 18046 ? 400 : 60;
        // A rejected try still advances n, and with it the variant, so the next try has another
        // shape. The limit of 20 tries per wanted block, 8000 for 18046 and 1200 for the others,
        // keeps the loop finite.
        for (int n = 0, made = 0; made < wanted && n < 20 * wanted; ++n) {
            auto block = random_block(id, rng, uint32_t(n));
            if (block.empty()) continue;
            ++made;
            if (id == 18046) {
                // The tag is read from the encoded block, so the count covers what came through
                // the encoder rather than what was drawn.
                rr_test::decoded d(id, block.data(), 23);
                ++rest_codes[d.values().at("IA Rest Octets/Assignment/tag")];
            }
            samples.push_back({id, block, "random"});
        }
    }
    // Codes of different widths still differ as numbers (0, 4, 5, 3, 2, 12, 13, 7), so the map has
    // one key for each alternative.
    EXPECT_EQ(rest_codes.size(), 8u);  // every alternative of the IA Rest Octets
    compare_with_tshark(samples);
}

}  // namespace
