// Captures as phone-diagnostic tools write them from a modem log: layer-3
// messages as GSMTAP type 2, control blocks without their padding, pcapng
// merged from interfaces of different link types; the LAPDm link state
// across set-up and release, and its bound.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ksvdump_run.h"
#include "tools/ksvdump/capture/lapdm.h"
#include "tools/ksvdump/capture/reader.h"
#include "tools/ksvdump/capture_frames.h"
#include "tools/ksvdump/present.h"

namespace {

using ksv::test_support::ksvdump;
using ksv::test_support::run_result;

// Both paths start at KSV_SOURCE_DIR, so the tests do not depend on the working directory.
const std::string phone = std::string(KSV_SOURCE_DIR) + "/tests/data/capture/phone.pcapng";
const std::string phone_manifest = std::string(KSV_SOURCE_DIR) + "/tests/data/capture/phone.tsv";

bool have_tshark() { return std::system("tshark -v >/dev/null 2>&1") == 0; }

// Gives what the command writes to standard output. Its exit status is dropped and a failed popen
// gives an empty string, so callers have to check the text itself.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* f = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
        pclose(f);
    }
    return out;
}

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(line);
    for (std::string p; std::getline(in, p, separator);) parts.push_back(p);
    // getline gives no part after a separator at the very end, so "a" and a tab would come out as
    // one part instead of two. This adds the empty one, which keeps a row with an empty last
    // column at its full count of columns. An empty line gives no parts.
    if (!line.empty() && line.back() == separator) parts.emplace_back();
    return parts;
}

// Reduces a name to its letters and digits in lower case, so that spelling differences in case,
// spaces and hyphens do not matter: "CP-ACK" becomes "cpack". The casts are needed because isalnum
// and tolower are undefined for negative char values.
std::string letters(const std::string& s) {
    std::string out;
    for (char c : s)
        if (std::isalnum(static_cast<unsigned char>(c))) out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Two digits make an octet; an odd digit at the end is dropped without notice, and a pair that
// does not start with a hex digit makes stoul throw. The tests pass literals and manifest columns,
// where "" stands for no octets.
std::vector<uint8_t> hex(const std::string& h) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < h.size(); i += 2) out.push_back(uint8_t(std::stoul(h.substr(i, 2), nullptr, 16)));
    return out;
}

struct manifest_row {
    std::string family, direction, name, hex, kind;
};

// Rows are keyed by the frame number in the first column, the same number ksvdump and tshark give,
// so the three can be matched. Lines of fewer than six columns are passed over. A file that cannot
// be opened gives an empty map, which the caller has to catch by its size.
std::map<uint64_t, manifest_row> load_manifest() {
    std::map<uint64_t, manifest_row> rows;
    std::ifstream in(phone_manifest);
    std::string line;
    // The first line holds the column headings; its first column would not parse as a frame
    // number.
    std::getline(in, line);
    while (std::getline(in, line)) {
        const auto f = split(line, '\t');
        if (f.size() >= 6) rows[std::stoull(f[0])] = {f[1], f[2], f[3], f[4], f[5]};
    }
    return rows;
}

// Runs the whole capture once and parses one JSON document per output line, keyed by frame number.
// A frame that ksvdump only counts has no entry, so callers look frames up with find. The standard
// error text, which carries the closing counts, is handed out when err is given.
std::map<uint64_t, nlohmann::json> json_frames(const std::string& file, std::string* err = nullptr) {
    const run_result r = ksvdump("capture '" + file + "' --json");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    if (err != nullptr) *err = r.err;
    std::map<uint64_t, nlohmann::json> frames;
    std::stringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json j = nlohmann::json::parse(line);
        frames[j.at("frame").get<uint64_t>()] = j;
    }
    return frames;
}

// Message types both sides send: a frame whose uplink flag is 0 shows them
// as downlink, as the flag says. Every other message of the capture is
// sent by one side only, which decides; so is every MM, CC and SS message
// with a send sequence number N(SD) in bits 7 and 8 of its type.
bool sent_by_both(const std::string& name, const std::vector<uint8_t>& message) {
    // The low four bits tell the protocol: 3 is CC, 5 MM and 11 SS. For 03 65 the type has 0x40
    // set, so one side sent it and the answer is false; for 03 25 those bits are 0 and the name
    // decides below.
    const uint8_t discriminator = message.at(0) & 0x0F;
    if ((discriminator == 3 || discriminator == 5 || discriminator == 11) && (message.at(1) & 0xC0) != 0) return false;
    // Names are compared by their start, so "Release" covers "Release Complete" as well, while
    // "Connect Acknowledge" does not take in a plain "Connect".
    static const char* const both[] = {"Disconnect", "Release",  "Detach Request", "GMM Status", "CP-ACK", "CP-DATA",
                                       "Register",   "Facility", "Status",         "Connect Acknowledge"};
    for (const char* b : both)
        if (name.rfind(b, 0) == 0) return true;
    return false;
}

// tshark's Info column names the message, sometimes shortened
// ("Authentication and Ciphering Req").
bool tshark_names(const std::string& info, const std::string& message) {
    // The tail is what follows the last closing parenthesis of the Info column, or the whole
    // column if it has none. "authenticationandcipheringreq" is then a start of
    // "authenticationandcipheringrequest" and counts as the same name. The minimum of 8 characters
    // below keeps an empty or very short tail from matching every message.
    const std::string tail = letters(info.substr(info.rfind(')') == std::string::npos ? 0 : info.rfind(')') + 1));
    return letters(info).find(letters(message)) != std::string::npos ||
           (tail.size() >= 8 && letters(message).rfind(tail, 0) == 0);
}

// Every frame of the phone-style capture: the message the manifest says it
// carries, in the direction it was sent, with what sets it apart marked;
// and the message name tshark gives the frame.
TEST(KsvdumpPhoneCapture, EveryFrameAsItWasSent) {
    const auto rows = load_manifest();
    std::string err;
    const auto ours = json_frames(phone, &err);
    // With a missing or shortened manifest the loop below would check little or nothing and still
    // pass.
    ASSERT_GE(rows.size(), 250u);
    // Stays empty without tshark; the lookups below then find nothing and only the comparison of
    // names is left out.
    std::map<uint64_t, std::string> tshark_info;
    if (have_tshark()) {
        const std::string text = run("tshark -r '" + phone + "' -T fields -E separator='|' -e frame.number "
                                     "-e _ws.col.Info 2>/dev/null");
        for (const std::string& line : split(text, '\n')) {
            const auto t = split(line, '|');
            if (t.size() >= 2) tshark_info[std::stoull(t[0])] = t[1];
        }
    }
    std::map<std::string, int> seen;  // frames of each kind checked
    for (const auto& [number, row] : rows) {
        SCOPED_TRACE("frame " + std::to_string(number) + ": " + row.name + " " + row.hex + " (" + row.kind + ")");
        const auto o = ours.find(number);
        if (row.name == "-") {
            // DISC and the UA answering it carry no message.
            EXPECT_EQ(o, ours.end());
            continue;
        }
        ASSERT_NE(o, ours.end());
        const nlohmann::json& j = o->second;
        ++seen[row.kind];
        const std::string mark = j.value("mark", "");
        ASSERT_FALSE(j.contains("note")) << j["note"];
        // Not every decoded frame has a message name; the structure's name stands in for it. The
        // note is checked first, so a frame with one stops the test here with its reason.
        const std::string message = j.value("message", j["structure"].get<std::string>());
        // The manifest may add a remark in parentheses after the name; only what comes before it
        // is compared. Without one, find gives npos and the whole name is kept.
        const std::string name = row.name.substr(0, row.name.find(" ("));
        // Frames decoded to a ciss_peer_ structure skip the comparison of names, but the checks of
        // direction and mark below still hold for them.
        if (j["structure"].get<std::string>().rfind("ciss_peer_", 0) != 0) {
            EXPECT_NE(letters(name).find(letters(message)), std::string::npos) << message;
        }
        const bool uplink = row.direction == "ul";
        if (row.kind == "lapdm UA echo") {
            // The network's UA, decoded as the mobile's message it echoes.
            EXPECT_EQ(j["direction"], "downlink");
            EXPECT_NE(mark.find("echo"), std::string::npos) << mark;
            // These are the two entries that take PAGING RESPONSE and CM SERVICE REQUEST, both
            // messages of the mobile, although the frame itself runs downlink.
            EXPECT_TRUE(j["entry"] == "peer 4600" || j["entry"] == "peer 17252") << j["entry"];
        } else if (row.kind == "layer 3, uplink flag 0" && sent_by_both(row.name, hex(row.hex))) {
            // The manifest's direction is not consulted here: with the flag at 0 and a type either
            // side may send, nothing in the frame could show an uplink message, so downlink
            // without a mark is the right result.
            EXPECT_EQ(j["direction"], "downlink");
            EXPECT_EQ(mark, "");
        } else {
            EXPECT_EQ(j["direction"] == "uplink", uplink);
            // The comparison below works both ways: a frame whose flag was overruled must carry
            // the mark, and a frame of another kind must not.
            const bool corrected = row.kind == "layer 3, uplink flag 0";
            EXPECT_EQ(mark.find("by its message type") != std::string::npos, corrected) << mark;
            if (row.kind == "lapdm I repeated") {
                EXPECT_EQ(mark, "retransmission");
            } else if (!corrected) {
                EXPECT_EQ(mark, "");
            }
        }
        // tshark shows the same message (it leaves the repeated I frame
        // and the short blocks it finds malformed aside).
        const auto t = tshark_info.find(number);
        if (t != tshark_info.end() && row.kind != "lapdm I repeated" &&
            t->second.find("Malformed") == std::string::npos && j["structure"].get<std::string>().rfind("ciss", 0) != 0) {
            EXPECT_TRUE(tshark_names(t->second, message)) << t->second << " / " << message;
        }
    }
    // A kind missing from the capture would leave its branch above untested. Indexing the map with
    // such a kind gives 0, which fails here.
    for (const char* kind : {"um short block", "layer 3", "layer 3, uplink flag 0", "lapdm SABM", "lapdm UA echo",
                             "lapdm I", "lapdm I repeated"})
        EXPECT_GE(seen[kind], 1) << kind;
    EXPECT_NE(err.find("2  LAPDm DISC frames without a message"), std::string::npos) << err;
}

// The figures of the whole capture against tshark: the GSM frames tshark
// decodes nearly all decoded, the fields both show nearly all alike.
TEST(KsvdumpPhoneCapture, FiguresAgainstTshark) {
    if (!have_tshark()) GTEST_SKIP() << "tshark not installed";
    // Standard error is joined to the output so that a failure of the script shows up in the
    // messages of the assertions below.
    const std::string out = run("python3 '" + std::string(KSV_SOURCE_DIR) + "/scripts/compare-capture-tshark.py' '" +
                                KSVDUMP_PATH + "' '" + phone + "' --list 2>&1");
    // Each sscanf fills its figures only from the line that begins with its text and leaves them
    // alone on the others. If the script fails they stay 0, and the two lower bounds below stop
    // the test.
    unsigned frames = 0, decoded = 0, compared = 0, disagreeing = 0;
    for (const std::string& line : split(out, '\n')) {
        std::sscanf(line.c_str(), "GSM frames tshark decodes: %u", &frames);
        std::sscanf(line.c_str(), "of them decoded by ksvdump: %u", &decoded);
        std::sscanf(line.c_str(), "fields compared: %u, disagreeing: %u", &compared, &disagreeing);
    }
    ASSERT_GE(frames, 250u) << out;
    ASSERT_GE(compared, 2000u) << out;
    // Multiplied out to stay in whole numbers: of 250 frames at least 248 have to be decoded,
    // since 247 * 100 is below 250 * 99.
    EXPECT_GE(decoded * 100, frames * 99) << out;  // at least 99 %
    // With 2000 fields compared, 4 may disagree (4 * 500 = 2000) and a fifth fails.
    EXPECT_LE(disagreeing * 500, compared) << out;  // at most 0.2 %
}

// A frame over raw IPv4 (link type 101): UDP to port 4729, GSMTAP v2.
std::vector<uint8_t> gsmtap_frame(uint8_t type, uint8_t sub_type, bool uplink, const std::vector<uint8_t>& payload,
                                  uint8_t timeslot = 0, uint8_t sub_slot = 0, uint16_t arfcn = 62) {
    // 20 octets of IPv4 header, 8 of UDP and 16 of GSMTAP, all zero except what is set below; the
    // checksums stay 0. 0x45 is version 4 with a header of five 32-bit words, 17 the protocol
    // number of UDP, and 0x1279 the destination port 4729.
    std::vector<uint8_t> f(28 + 16, 0);
    f[0] = 0x45;
    f[9] = 17;
    f[22] = 0x12;
    f[23] = 0x79;
    // The UDP length counts its own header. A payload of 23 octets gives 8 + 16 + 23 = 47, and the
    // IPv4 total below then is 67.
    const size_t udp = 8 + 16 + payload.size();
    f[24] = uint8_t(udp >> 8);
    f[25] = uint8_t(udp);
    const size_t total = 20 + udp;
    f[2] = uint8_t(total >> 8);
    f[3] = uint8_t(total);
    uint8_t* g = f.data() + 28;
    g[0] = 2;
    // The GSMTAP header length is counted in 32-bit words, so 4 stands for the 16 octets reserved
    // above.
    g[1] = 4;
    g[2] = type;
    g[3] = timeslot;
    // The uplink flag shares the 16-bit field with the ARFCN: 62 becomes 0x403E for uplink and
    // 0x003E for downlink. An arfcn of 0x4000 or more would run into the flag.
    const uint16_t a = uint16_t(arfcn | (uplink ? 0x4000 : 0));
    g[4] = uint8_t(a >> 8);
    g[5] = uint8_t(a);
    g[12] = sub_type;
    g[14] = sub_slot;
    // Appending may move the vector's storage, after which g no longer points into it, so the
    // header has to be complete by now.
    f.insert(f.end(), payload.begin(), payload.end());
    return f;
}

// Feeds hand-made frames to one frame_splitter for link type 101. The splitter keeps the LAPDm
// state from frame to frame: a test of repeats or segments has to use one object throughout, and
// independent cases each take a new one.
struct splitting {
    ksvdump::frame_splitter splitter{101};
    uint64_t number = 0;
    std::optional<ksvdump::frame_job> feed(const std::vector<uint8_t>& frame) {
        // The captured frame only points at the caller's octets. Frame numbers start at 1, and
        // equal sizes say that the capture cut nothing off. An empty result means that the frame
        // gives no output of its own, as with a first segment.
        ksvdump::capture::captured_frame f;
        f.number = ++number;
        f.data = frame.data();
        f.size = f.original_size = frame.size();
        return splitter.split(f);
    }
};

// Takes a job through decoding and the JSON printer as the capture command's output form does;
// parse throws if the result is not one JSON document.
nlohmann::json decoded_json(const ksvdump::frame_job& job) {
    return nlohmann::json::parse(ksvdump::run_job(job, ksvdump::output_form::json).out);
}

// The fields with the places of those beyond `bits` taken away.
nlohmann::json placed_within(const nlohmann::json& fields, size_t bits) {
    if (fields.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& item : fields) out.push_back(placed_within(item, bits));
        return out;
    }
    if (!fields.is_object()) return fields;
    // A field with a place is an object with a value and with bits as [start, width]. Both are
    // checked so that a group which merely has a member of one of these names is still walked
    // through below.
    if (fields.contains("bits") && fields["bits"].is_array() && fields.contains("value")) {
        const size_t end = fields["bits"][0].get<size_t>() + fields["bits"][1].get<size_t>();
        // A field that only partly lies in the logged octets loses its place too: with a limit of
        // 160 bits, [152, 8] ends at 160 and stays, [156, 8] ends at 164 and does not.
        if (end <= bits) return fields;
        // With nothing but value and bits, the field without its place is printed as the bare
        // value, so {"value": 5, "bits": [160, 8]} turns into 5. If there is more, such as a text,
        // the object stays and only bits goes.
        if (fields.size() == 2) return fields["value"];
        nlohmann::json j = fields;
        j.erase("bits");
        return j;
    }
    nlohmann::json out = nlohmann::json::object();
    for (auto it = fields.begin(); it != fields.end(); ++it) out[it.key()] = placed_within(it.value(), bits);
    return out;
}

// A block without its spare padding decodes to the same fields, at the
// same places, as the whole 23-octet block.
TEST(KsvdumpPhoneCapture, UnpaddedBlocksDecodeAsPaddedOnes) {
    struct block_case {
        uint8_t sub_type;
        bool uplink;
        const char* block;  // 23 octets, padding included
        size_t logged;      // octets a modem log keeps
        const char* message;
    };
    // logged leaves out spare 2b octets alone: the first block keeps 20 of its 23 octets and loses
    // three of them. The field values can agree only if the decoder takes the octets cut off as
    // that same padding.
    const block_case cases[] = {
        {0x01, false, "49061b000062f22404d2490301275d40e50400392b2b2b", 20, "SYSTEM INFORMATION TYPE 3"},
        {0x04, false, "2d063f030ce36925000000002b2b2b2b2b2b2b2b2b2b2b", 12, "IMMEDIATE ASSIGNMENT"},
        {0x0b, false, "40883c1493120000000012002b2b2b2b2b2b2b2b2b2b2b", 12, "Packet Paging Request"},
        {0x0b, true, "400400008d082b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 6, "PACKET CONTROL ACKNOWLEDGEMENT"},
        {0x0b, true, "4006ec51b7772b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 6, "PACKET CONTROL ACKNOWLEDGEMENT"},
        {0x0b, true, "400e1e61d11d2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 6, "PACKET UPLINK DUMMY CONTROL BLOCK"},
    };
    for (const block_case& c : cases) {
        SCOPED_TRACE(c.block);
        const std::vector<uint8_t> whole = hex(c.block);
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + long(c.logged));
        splitting s;
        const auto a = s.feed(gsmtap_frame(1, c.sub_type, c.uplink, whole));
        const auto b = s.feed(gsmtap_frame(1, c.sub_type, c.uplink, cut));
        // A job without content has nothing to decode; both have to be checked before they are
        // dereferenced below.
        ASSERT_TRUE(a && a->content && b && b->content);
        const nlohmann::json ja = decoded_json(*a), jb = decoded_json(*b);
        ASSERT_FALSE(jb.contains("note")) << jb["note"];
        EXPECT_EQ(jb.value("message", jb.value("structure", "")).rfind(c.message, 0), 0u) << jb.dump();
        // Only what lies in the logged octets has a place in the message.
        EXPECT_EQ(jb["fields"], placed_within(ja["fields"], c.logged * 8));
    }
}

// GSMTAP type 2: the layer-3 message alone. The entry point and direction
// come from its discriminator and type (the header an RR message lacks is
// the one its channel gives it); the flag decides only what both send.
TEST(KsvdumpPhoneCapture, LayerThreeMessagesOfEveryChannel) {
    // flag_uplink is what the GSMTAP header claims, uplink the direction the output has to show.
    // entry and structure are compared by their start only.
    struct layer3_case {
        const char* message;
        bool flag_uplink;
        const char* entry;
        const char* structure;  // its start
        bool uplink;
    };
    // Some messages stand here under both flags. 063505 goes to peer 4343 as downlink either way,
    // so its type decides. 032502e090 goes to peer 506 or 623 as the flag says, since both sides
    // send it. With type 0x65 instead of 0x25 the N(SD) bits are not 0, and it is the mobile's
    // even when flagged downlink.
    const layer3_case cases[] = {
        {"061b000062f22404d2490301275d40e50400392b2b2b", false, "local 4115 (RR)", "SYSTEM INFORMATION TYPE 3", false},
        {"06198fb38000000000000000000000000000e5040083", false, "local 4115 (RR)", "SYSTEM INFORMATION TYPE 1", false},
        {"061d10000000020910200000000051128000", false, "peer 4344", "SYSTEM INFORMATION TYPE 5", false},
        {"061e87e902f810031097ff", false, "peer 4344", "SYSTEM INFORMATION TYPE 6", false},
        {"061524a420e5516f30d68dc8000000000000", false, "peer 4599", "MEASUREMENT REPORT", true},
        {"061524a420e5516f30d68dc8000000000000", true, "peer 4599", "MEASUREMENT REPORT", true},
        {"063505", false, "peer 4343", "CIPHERING MODE COMMAND", false},
        {"063505", true, "peer 4343", "CIPHERING MODE COMMAND", false},
        {"06270003505886041a325476", false, "peer 4600", "PAGING RESPONSE", true},
        {"063217094332244332244372f5", false, "peer 4598", "CIPHERING MODE COMPLETE", true},
        {"052401035058a605f45a42e404c1", false, "peer 17252", "mm_peer_cm_service_req", true},
        {"0502", false, "peer 562", "mm_peer_lu_acc", false},
        {"0512", true, "peer 562", "mm_peer_authentication_req", false},
        {"03050401a05c0811833306000000f0", false, "peer 627", "cc_peer_setup_nw_ms", false},
        {"032502e090", true, "peer 506", "cc_peer_disconnect_ms_nw", true},
        {"032502e090", false, "peer 623", "cc_peer_disconnect_nw_ms", false},
        {"036502e090", false, "peer 506", "cc_peer_disconnect_ms_nw", true},  // N(SD) 1: the mobile's
        {"0904", false, "peer 511", "sms_cp_ack", false},
        {"0b7b1c0da10b02010302010e3003040121", true, "struct", "ciss_peer_register_ms_nw", true},
        {"0b7b1c0da10b02010302010e3003040121", false, "struct", "ciss_peer_register_ms_nw", true},  // N(SD) 1
        {"0b3b1c0da10b02010302010e3003040121", false, "struct", "ciss_peer_register_nw_ms", false},
    };
    for (const layer3_case& c : cases) {
        SCOPED_TRACE(std::string(c.message) + (c.flag_uplink ? " flagged uplink" : " flagged downlink"));
        splitting s;
        const auto job = s.feed(gsmtap_frame(2, 0, c.flag_uplink, hex(c.message)));
        ASSERT_TRUE(job && job->content);
        const nlohmann::json j = decoded_json(*job);
        ASSERT_FALSE(j.contains("note")) << j["note"];
        EXPECT_EQ(j["entry"].get<std::string>().rfind(c.entry, 0), 0u) << j["entry"];
        EXPECT_EQ(j["structure"].get<std::string>().rfind(c.structure, 0), 0u) << j["structure"];
        EXPECT_EQ(j["direction"] == "uplink", c.uplink);
        // A mark is due exactly when the direction shown differs from the flag; agreement has to
        // leave the frame unmarked.
        EXPECT_EQ(j.contains("mark"), c.uplink != c.flag_uplink) << j.dump();
        EXPECT_EQ(j["channel"], "layer 3");
    }
}

// LAPDm frames of one channel in both directions, SAPI 0.
struct link_frame {
    // One row describes both the frame to build and what the reassembler has to answer to it. The
    // last two members do not go into the octets, so tests that feed frames elsewhere may fill
    // them with anything.
    bool uplink;
    const char* kind;  // "I", "SABM", "UA", "DISC", "DM"
    int send_sequence;
    bool more;
    const char* info;
    ksvdump::capture::lapdm_reassembler::outcome expected;
    const char* message;  // what `message` holds after it, "" for nothing
};

std::vector<uint8_t> lapdm_octets(const link_frame& f) {
    const std::vector<uint8_t> info = hex(f.info);
    const std::string k = f.kind;
    uint8_t control = 0;
    if (k == "I") control = uint8_t(f.send_sequence << 1);
    if (k == "SABM") control = 0x3F;
    if (k == "UA") control = 0x73;
    if (k == "DISC") control = 0x53;
    if (k == "DM") control = 0x1F;
    // Address 0x01 is SAPI 0 in both directions. The length octet holds the length from bit 2 up,
    // the more bit at 0x02 and a closing 1: three octets in a last segment give 0x0D, two octets
    // with more to follow 0x0B. Information longer than 63 octets would not fit.
    std::vector<uint8_t> out = {0x01, control, uint8_t(info.size() << 2 | (f.more ? 2 : 0) | 1)};
    out.insert(out.end(), info.begin(), info.end());
    return out;
}

// Sequence numbers start again when a link is set up or released; a frame
// sent again is told apart from a new one, and a whole message in it is
// given again.
TEST(KsvdumpPhoneCapture, LapdmLinkSetUpAgainAndRetransmissions) {
    using o = ksvdump::capture::lapdm_reassembler::outcome;
    struct sequence_case {
        const char* what;
        std::vector<link_frame> frames;
    };
    // The outcome turns on what lies between equal N(S) values. In the first case N(S) 0 returns
    // after DISC and SABM, so the same octets are a new message; without them in between they are
    // repeated. A repeated whole message is handed out again, but the last segment of a longer one
    // gives nothing, as its octets alone are not the message.
    const sequence_case cases[] = {
        {"a second connection's first I frame has the N(S) of the first one's last",
         {{false, "I", 0, false, "063505", o::complete, "063505"},
          {true, "DISC", 0, false, "", o::nothing, ""},
          {false, "UA", 0, false, "", o::nothing, ""},
          {true, "SABM", 0, false, "06270003", o::complete, "06270003"},
          {false, "UA", 0, false, "06270003", o::complete, "06270003"},
          {false, "I", 0, false, "063505", o::complete, "063505"}}},
        {"DM releases too",
         {{true, "I", 2, false, "0632", o::complete, "0632"},
          {false, "DM", 0, false, "", o::nothing, ""},
          {true, "I", 2, false, "0632", o::complete, "0632"}}},
        {"a SABM of the mobile resets the network's direction too",
         {{false, "I", 5, false, "060d00", o::complete, "060d00"},
          {true, "SABM", 0, false, "", o::nothing, ""},
          {false, "I", 5, false, "060d00", o::complete, "060d00"}}},
        {"a whole message sent again",
         {{false, "I", 3, false, "063505", o::complete, "063505"},
          {false, "I", 3, false, "063505", o::repeated, "063505"},
          {false, "I", 4, false, "060d00", o::complete, "060d00"}}},
        {"a segment sent again is no new segment",
         {{false, "I", 0, true, "0102", o::pending, ""},
          {false, "I", 0, true, "0102", o::repeated, ""},
          {false, "I", 1, false, "0304", o::complete, "01020304"},
          {false, "I", 1, false, "0304", o::repeated, ""}}},
        {"the directions count apart",
         {{false, "I", 0, false, "063505", o::complete, "063505"},
          {true, "I", 0, false, "0632", o::complete, "0632"}}},
    };
    for (const sequence_case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new reassembler for each case, as sequence numbers left from the previous one would
        // turn first frames into repeated ones.
        ksvdump::capture::lapdm_reassembler r;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            const link_frame& lf = c.frames[i];
            const std::vector<uint8_t> octets = lapdm_octets(lf);
            ksvdump::capture::lapdm_frame f;
            std::string why;
            ASSERT_TRUE(ksvdump::capture::parse_lapdm(octets.data(), octets.size(), false, f, why)) << why;
            // The frames of a case differ in the link key by direction alone. The two directions
            // are therefore separate links, and a set-up or release seen on one has to clear the
            // other as well.
            const ksvdump::capture::lapdm_link link{62, 0, 2, 7, f.sapi, lf.uplink};
            // Empty before each frame, so an expected "" means that feed put nothing into it.
            std::vector<uint8_t> message;
            EXPECT_EQ(r.feed(link, f, message), lf.expected);
            EXPECT_EQ(message, hex(lf.message));
        }
    }
}

// Through the capture path: the repeated frame is a frame of the output,
// marked; the UA's echo is the mobile's message, marked.
TEST(KsvdumpPhoneCapture, RepeatedFramesAndEchoesAreShown) {
    splitting s;
    // The outcome and message members of the rows below are not read here; o::complete only fills
    // the place.
    const auto sdcch = [&](const link_frame& f) { return s.feed(gsmtap_frame(1, 0x07, f.uplink, lapdm_octets(f))); };
    using o = ksvdump::capture::lapdm_reassembler::outcome;
    const auto sabm = sdcch({true, "SABM", 0, false, "052401035058a605f45a42e404c1", o::complete, ""});
    const auto ua = sdcch({false, "UA", 0, false, "052401035058a605f45a42e404c1", o::complete, ""});
    const auto first = sdcch({false, "I", 0, false, "063505", o::complete, ""});
    const auto again = sdcch({false, "I", 0, false, "063505", o::complete, ""});
    // The more flag says that another segment follows, so there is no message to show yet. The
    // same frame sent again below does give a job, with a note instead of a decoded message.
    const auto segment = sdcch({false, "I", 1, true, "0301", o::complete, ""});
    const auto segment_again = sdcch({false, "I", 1, true, "0301", o::complete, ""});
    ASSERT_TRUE(sabm && ua && first && again && segment_again);
    EXPECT_FALSE(segment);  // only counted
    const nlohmann::json echo = decoded_json(*ua);
    EXPECT_EQ(echo["direction"], "downlink");
    EXPECT_EQ(echo["entry"], "peer 17252");
    EXPECT_EQ(echo["mark"], "echo of the uplink SABM's message");
    // The echo has to go through the same entry as the SABM, so the fields must agree in values
    // and in places.
    EXPECT_EQ(decoded_json(*sabm)["fields"], echo["fields"]);
    const nlohmann::json a = decoded_json(*first), b = decoded_json(*again);
    EXPECT_FALSE(a.contains("mark"));
    EXPECT_EQ(b["mark"], "retransmission");
    EXPECT_EQ(b["fields"], a["fields"]);
    const nlohmann::json c = decoded_json(*segment_again);
    EXPECT_EQ(c["mark"], "retransmission");
    EXPECT_NE(c.value("note", "").find("segment sent again"), std::string::npos) << c.dump();
    const std::string text = ksvdump::run_job(*again, ksvdump::output_form::text).out;
    // The text form puts the mark in parentheses at the end of the line, after the direction.
    EXPECT_NE(text.find("downlink  (retransmission)\n"), std::string::npos) << text;
}

// The links kept are bounded: past the bound the one heard from longest
// ago is forgotten, and an unfinished message with it is counted.
TEST(KsvdumpPhoneCapture, ReassemblyStateIsBounded) {
    using o = ksvdump::capture::lapdm_reassembler::outcome;
    // The same two frames are fed to every link: a first segment with N(S) 0 and the closing one
    // with N(S) 1. Which link they belong to is decided by the key passed along with them.
    const std::vector<uint8_t> segment = lapdm_octets({false, "I", 0, true, "0102", o::pending, ""});
    const std::vector<uint8_t> last = lapdm_octets({false, "I", 1, false, "0304", o::complete, ""});
    ksvdump::capture::lapdm_frame seg, end;
    std::string why;
    ASSERT_TRUE(ksvdump::capture::parse_lapdm(segment.data(), segment.size(), false, seg, why));
    ASSERT_TRUE(ksvdump::capture::parse_lapdm(last.data(), last.size(), false, end, why));
    // Spreads n over three members of the key so that different numbers give different links. Up
    // to 5, as used here, only the first member changes.
    const auto link = [](uint32_t n) {
        return ksvdump::capture::lapdm_link{uint16_t(n % 1024), uint8_t(n / 1024 % 8), uint8_t(n / 8192), 7, 0, false};
    };
    ksvdump::capture::lapdm_reassembler small(4);
    std::vector<uint8_t> message;
    // Six links with an open segment each, where four may be kept: links 4 and 5 push out 0 and 1,
    // which leaves four links and two dropped messages.
    for (uint32_t n = 0; n < 6; ++n) EXPECT_EQ(small.feed(link(n), seg, message), o::pending);
    EXPECT_EQ(small.links(), 4u);
    EXPECT_EQ(small.dropped(), 2u);
    // Links 0 and 1 were forgotten; link 2 is heard again and finishes.
    EXPECT_EQ(small.feed(link(2), end, message), o::complete);
    // Link 2 still held its first segment, so both parts come out joined. Being heard from also
    // moves it behind links 3, 4 and 5 in the order of forgetting.
    EXPECT_EQ(message, hex("01020304"));
    // Link 0 again: its last segment alone; link 3, heard longest ago, goes.
    EXPECT_EQ(small.feed(link(0), end, message), o::complete);
    // Nothing is left of the first segment of link 0, so the closing one is taken for a message of
    // its own.
    EXPECT_EQ(message, hex("0304"));
    EXPECT_EQ(small.dropped(), 3u);
    EXPECT_EQ(small.feed(link(3), end, message), o::complete);
    EXPECT_EQ(message, hex("0304"));
    // Links 4 and 5 kept their segments all along.
    EXPECT_EQ(small.feed(link(5), end, message), o::complete);
    EXPECT_EQ(message, hex("01020304"));
    EXPECT_EQ(small.links(), 4u);
    // Links 2 and 5 finished their messages, and the open segments of the other four went with
    // their links, so nothing is pending although four links are still kept.
    EXPECT_EQ(small.pending_links(), 0u);

    // The default bound, through the capture path, and the closing summary.
    splitting s;
    // 500 links more than are kept by default, each with one open segment, so exactly 500 have to
    // be dropped.
    const uint32_t links = uint32_t(ksvdump::capture::most_links_kept) + 500;
    // Timeslot, sub-slot and ARFCN together give each n a channel of its own. n / 64 has to stay
    // below 0x4000, or it would set the uplink flag of the header and change the direction.
    for (uint32_t n = 0; n < links; ++n)
        EXPECT_FALSE(s.feed(gsmtap_frame(1, 0x08, false, segment, uint8_t(n % 8), uint8_t(n / 8 % 8),
                                         uint16_t(n / 64))));
    const std::string summary = s.splitter.closing_summary(links);
    EXPECT_NE(summary.find("  500  unfinished segmented messages dropped"), std::string::npos) << summary;
}

// pcap and pcapng files as the reader meets them: either byte order, the
// time resolutions, several interfaces of different link types, several
// sections; damaged ones end with the frames before the damage.
struct file_builder {
    std::string bytes;
    // Has to be set before anything is written, since it applies to each number as it is appended;
    // what is already in bytes stays as it is.
    bool big = false;
    void u8(uint32_t v) { bytes += char(v); }
    void u16(uint32_t v) {
        if (big) u8(v >> 8), u8(v);
        else u8(v), u8(v >> 8);
    }
    // Builds on u16, so both levels have to swap: 0x1A2B3C4D is written 4D 3C 2B 1A, or 1A 2B 3C
    // 4D when big is set.
    void u32(uint32_t v) {
        if (big) u16(v >> 16), u16(v);
        else u16(v), u16(v >> 16);
    }
    void raw(const std::string& s) { bytes += s; }
    // The body is filled up with zeros to a multiple of 4, and the total length stands both before
    // and after it. It counts the type and the two lengths: a packet of 5 octets has a body of 25,
    // filled to 28, and a length of 40.
    void block(uint32_t type, const std::string& body) {
        std::string b = body;
        while (b.size() % 4 != 0) b += '\0';
        u32(type);
        u32(uint32_t(12 + b.size()));
        raw(b);
        u32(uint32_t(12 + b.size()));
    }
    // Despite the name the order is the builder's own, big-endian when big is set. It returns the
    // octets instead of appending them, because block needs the whole body before it can write the
    // length.
    std::string le32(uint32_t v) const {
        file_builder f;
        f.big = big;
        f.u32(v);
        return f.bytes;
    }
    std::string le16(uint32_t v) const {
        file_builder f;
        f.big = big;
        f.u16(v);
        return f.bytes;
    }
    // The block type reads the same in either byte order; the magic number after it tells the
    // reader which one the section uses. Version 1.0 follows, and eight octets of FF leave the
    // section's length unstated.
    void section() { block(0x0A0D0D0A, le32(0x1A2B3C4D) + le16(1) + le16(0) + std::string(8, '\xff')); }
    // Interfaces are numbered by the order of these calls within a section, from 0. The options
    // are appended as given, so the caller has to encode them in the builder's byte order.
    void interface(uint16_t link, const std::string& options = "") {
        block(1, le16(link) + le16(0) + le32(65535) + options);
    }
    // The time stamp goes out as two 32-bit halves, the high one first in either byte order. What
    // it counts is set by the interface, not here. Captured and original length are the same.
    void packet(uint32_t interface, uint64_t stamp, const std::string& data) {
        block(6, le32(interface) + le32(uint32_t(stamp >> 32)) + le32(uint32_t(stamp)) + le32(uint32_t(data.size())) +
                     le32(uint32_t(data.size())) + data);
    }
};

struct read_frame {
    int link_type;
    double time;
    std::string data;
};

struct read_result {
    bool opened;
    std::vector<read_frame> frames;
    bool damaged;
};

// Runs the reader over a file in memory, until it gives something other than a frame. The length
// is passed along because the octets contain zeros, and the cast is harmless as the stream is
// opened for reading only.
read_result read_all(const std::string& bytes) {
    read_result r{false, {}, false};
    std::FILE* f = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    ksvdump::capture::capture_reader reader;
    r.opened = reader.open(f);
    if (!r.opened) return r;
    ksvdump::capture::captured_frame frame;
    ksvdump::capture::capture_reader::step step;
    // The octets are copied into a string of their own, so the result does not depend on the
    // reader, which ends with this function.
    while ((step = reader.next(frame)) == ksvdump::capture::capture_reader::step::frame)
        r.frames.push_back({frame.link_type, frame.time, std::string(reinterpret_cast<const char*>(frame.data), frame.size)});
    // Tells a file that simply ended from one that broke off; in both cases the frames read before
    // are kept.
    r.damaged = step == ksvdump::capture::capture_reader::step::damaged;
    return r;
}

TEST(KsvdumpPhoneCapture, CaptureFilesOfEveryForm) {
    struct file_case {
        const char* what;
        std::string bytes;
        bool opened;
        std::vector<read_frame> frames;
        bool damaged;
    };
    std::vector<file_case> cases;
    for (bool big : {false, true}) {
        // The three magic numbers stand for microseconds, nanoseconds and the modified form with a
        // longer packet header. The same quarter of a second is therefore written as 250000 or as
        // 250000000.
        for (uint32_t magic : {0xA1B2C3D4u, 0xA1B23C4Du, 0xA1B2CD34u}) {
            file_builder b;
            b.big = big;
            // The file header: magic, version 2.4, time zone, accuracy, longest packet, link type.
            // The packet header follows with seconds, fraction, captured and original length.
            b.u32(magic), b.u16(2), b.u16(4), b.u32(0), b.u32(0), b.u32(65535), b.u32(113);
            b.u32(1797552000), b.u32(magic == 0xA1B23C4Du ? 250000000 : 250000), b.u32(3), b.u32(3);
            if (magic == 0xA1B2CD34u) b.raw(std::string(8, '\x7f'));  // interface, protocol, packet type, padding
            b.raw("abc");
            cases.push_back({big ? "pcap, big-endian" : "pcap, little-endian", b.bytes, true,
                             {{113, 1797552000.25, "abc"}}, false});
        }
        file_builder b;
        b.big = big;
        b.section();
        b.interface(1);
        // Interface 1 counts in milliseconds and starts at an offset of 10 s.
        b.interface(113, b.le16(9) + b.le16(1) + std::string("\x03\0\0\0", 4) + b.le16(14) + b.le16(8) +
                             (big ? b.le32(0) + b.le32(10) : b.le32(10) + b.le32(0)) + b.le16(0) + b.le16(0));
        // Interface 0 has no time option and counts in microseconds, so 1500000 is 1.5 s. On
        // interface 1 the 2500 are milliseconds, and with the offset 2.5 + 10 gives the expected
        // 12.5.
        b.packet(0, 1500000, "first");
        b.packet(1, 2500, "second");
        b.packet(0, 3000000, "third");
        cases.push_back({big ? "pcapng, two link types, big-endian" : "pcapng, two link types", b.bytes, true,
                         {{1, 1.5, "first"}, {113, 12.5, "second"}, {1, 3.0, "third"}}, false});
    }
    {
        // Merged from files of both byte orders: a section each.
        file_builder a;
        a.section();
        a.interface(101);
        a.packet(0, 1000000, "le");
        file_builder b;
        // The second section starts its interfaces at 0 again and has its own byte order. Packets
        // of interface 0 therefore have link type 101 in the first section and 276 in the second.
        b.big = true;
        b.section();
        b.interface(276);
        b.block(0x00000BAD, "custom");  // a block of an unknown type is passed over
        b.packet(0, 2000000, "be");
        cases.push_back({"pcapng, two sections", a.bytes + b.bytes, true, {{101, 1.0, "le"}, {276, 2.0, "be"}}, false});
    }
    // Each damage is added behind one good packet, so the case checks two things: the good frame
    // is still delivered, and the end is reported as damage.
    const auto damaged_after_one = [](const char* what, const std::function<void(file_builder&)>& damage) {
        file_builder b;
        b.section();
        b.interface(1);
        b.packet(0, 1000000, "good");
        damage(b);
        return file_case{what, b.bytes, true, {{1, 1.0, "good"}}, true};
    };
    cases.push_back(damaged_after_one("a packet of an interface not described",
                                      [](file_builder& b) { b.packet(3, 0, "x"); }));
    cases.push_back(damaged_after_one("a block length that is no multiple of 4", [](file_builder& b) {
        // The block really is 30 octets long (4 + 4 + 22), so nothing is missing from the file and
        // only the rule about multiples of 4 is broken.
        b.u32(6), b.u32(30), b.raw(std::string(22, '\0'));
    }));
    cases.push_back(damaged_after_one("trailing length unlike the leading one", [](file_builder& b) {
        // 4 + 4 + 20 + 4 makes 32 as the leading length says; only the trailing 36 disagrees.
        b.u32(6), b.u32(32), b.raw(std::string(20, '\0')), b.u32(36);
    }));
    cases.push_back(damaged_after_one("a packet longer than its block", [](file_builder& b) {
        // The block itself is well formed, but its packet claims 100 octets where 5 and their
        // padding are present; trusting that length would read past the block.
        b.block(6, b.le32(0) + b.le32(0) + b.le32(0) + b.le32(100) + b.le32(100) + "short");
    }));
    cases.push_back(damaged_after_one("cut inside a block", [](file_builder& b) {
        b.packet(0, 0, "cut here");
        // Takes away the trailing length and the last two octets of the packet.
        b.bytes.resize(b.bytes.size() - 6);
    }));
    cases.push_back({"no capture", "this is no capture at all", false, {}, false});
    // The length is given because the text contains a zero octet. The magic number is a valid one,
    // but 6 octets are not the 24 of a file header, so open has to fail.
    cases.push_back({"pcap header cut short", std::string("\xd4\xc3\xb2\xa1\x02\x00", 6), false, {}, false});
    for (const file_case& c : cases) {
        SCOPED_TRACE(c.what);
        const read_result r = read_all(c.bytes);
        EXPECT_EQ(r.opened, c.opened);
        // Stops at a different count, as the loop below indexes both lists by the expected one.
        ASSERT_EQ(r.frames.size(), c.frames.size());
        for (size_t i = 0; i < c.frames.size(); ++i) {
            EXPECT_EQ(r.frames[i].link_type, c.frames[i].link_type) << i;
            EXPECT_DOUBLE_EQ(r.frames[i].time, c.frames[i].time) << i;
            EXPECT_EQ(r.frames[i].data, c.frames[i].data) << i;
        }
        EXPECT_EQ(r.damaged, c.damaged);
    }
}

// The bundled capture is such a merged file: both interfaces' frames
// decode, each under its own link type.
TEST(KsvdumpPhoneCapture, MergedInterfacesBothDecode) {
    const run_result r = ksvdump("capture '" + phone + "' --summary");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err.find("not UDP"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("SDCCH/4"), std::string::npos);  // Ethernet
    EXPECT_NE(r.out.find("layer 3"), std::string::npos);  // Linux cooked
    // Several threads give the same lines, in frame order.
    const run_result threads = ksvdump("capture '" + phone + "' --summary -j 3");
    EXPECT_EQ(threads.exit_code, 0) << threads.err;
    EXPECT_EQ(threads.out, r.out);
}

// The summary's first fields, arrays of plain values among them.
TEST(KsvdumpPhoneCapture, SummaryFieldsOfEveryShape) {
    struct summary_case {
        const char* fields;
        int count;
        const char* expected;
    };
    // Each element of an array uses up one of the count: three frequencies leave no room for tsc,
    // two do. message_type is left out, and so are present and tag inside the list. A field with a
    // place shows its value alone, and a text follows it in parentheses.
    const summary_case cases[] = {
        {R"({"message_type": 5, "tlli": 7, "ra": 3})", 3, "  tlli=7  ra=3"},
        {R"({"frequencies": [12, 34, 56], "tsc": 5})", 3, "  frequencies.[0]=12  frequencies.[1]=34  frequencies.[2]=56"},
        {R"({"frequencies": [{"value": 12, "bits": [8, 10]}, 34], "tsc": 5})", 3,
         "  frequencies.[0]=12  frequencies.[1]=34  tsc=5"},
        {R"({"list": [[1, 2], {"present": 1, "tag": 2, "x": 9}]})", 3, "  list.[0].[0]=1  list.[0].[1]=2  list.[1].x=9"},
        {R"({"cause": {"value": 16, "bits": [16, 8], "text": "normal"}})", 1, "  cause=16 (normal)"},
    };
    for (const summary_case& c : cases) {
        SCOPED_TRACE(c.fields);
        // ordered_json keeps the fields as written, on which "first" depends; plain json would
        // sort the keys and put ra before tlli.
        EXPECT_EQ(ksvdump::summary_fields(nlohmann::ordered_json::parse(c.fields), c.count), c.expected);
    }
}

}  // namespace
