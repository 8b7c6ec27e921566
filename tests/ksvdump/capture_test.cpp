// ksvdump capture and decode on the bundled GSMTAP capture, frame by frame
// next to tshark; the capture reader on damaged, truncated and lying input.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "codec/bytecode/message_types.h"
#include "tests/support/ksvdump_run.h"
#include "tools/ksvdump/capture/gsmtap.h"
#include "tools/ksvdump/capture/lapdm.h"
#include "tools/ksvdump/capture/packets.h"
#include "tools/ksvdump/output.h"

namespace {

using ksv::test_support::ksvdump;
using ksv::test_support::run_result;

const std::string sample = std::string(KSV_SOURCE_DIR) + "/tools/ksvdump/samples/cell.pcap";
const std::string manifest = std::string(KSV_SOURCE_DIR) + "/tools/ksvdump/samples/cell.tsv";

bool have_tshark() { return std::system("tshark -v >/dev/null 2>&1") == 0; }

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
    if (!line.empty() && line.back() == separator) parts.emplace_back();
    return parts;
}

std::string letters(const std::string& s) {
    std::string out;
    for (char c : s)
        if (std::isalnum(static_cast<unsigned char>(c))) out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct manifest_row {
    std::string family, direction, name, hex;
};

std::map<uint64_t, manifest_row> load_manifest() {
    std::map<uint64_t, manifest_row> rows;
    std::ifstream in(manifest);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const auto f = split(line, '\t');
        if (f.size() >= 5) rows[std::stoull(f[0])] = {f[1], f[2], f[3], f[4]};
    }
    return rows;
}

std::map<uint64_t, nlohmann::json> our_frames() {
    const run_result r = ksvdump("capture '" + sample + "' --json");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::map<uint64_t, nlohmann::json> frames;
    std::stringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json j = nlohmann::json::parse(line);  // every line is one JSON object
        frames[j.at("frame").get<uint64_t>()] = j;
    }
    return frames;
}

// The GSMTAP channel type numbers tshark shows, by our channel names.
int channel_type(const std::string& ours) {
    static const std::map<std::string, int> types = {{"BCCH", 1},    {"CCCH", 2},   {"AGCH", 4},
                                                     {"PCH", 5},     {"SDCCH/4", 7}, {"SACCH/SDCCH/4", 135},
                                                     {"PACCH", 11}};
    const auto it = types.find(ours);
    return it == types.end() ? -1 : it->second;
}

// The message type of a byte-code structure, from the message-type table.
int bytecode_message_type(uint16_t id) {
    for (const auto& e : ksv::bytecode::message_type_entries)
        if (e.structure_id == id) return e.message_type;
    return -1;
}

const nlohmann::json* leaf(const nlohmann::json& fields, const std::string& key) {
    if (fields.is_object()) {
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            if (it.key() == key && !ksvdump::json_leaf(*it).is_structured()) return &ksvdump::json_leaf(*it);
            if (const nlohmann::json* found = leaf(*it, key)) return found;
        }
    } else if (fields.is_array()) {
        for (const auto& item : fields)
            if (const nlohmann::json* found = leaf(item, key)) return found;
    }
    return nullptr;
}

// Every message frame of the bundled capture: the channel and direction
// tshark shows, the message it names (the type for layer-3 messages), and
// a few key fields agree with ours.
TEST(KsvdumpCapture, BundledCaptureAgreesWithTshark) {
    if (!have_tshark()) GTEST_SKIP() << "tshark not installed";
    const auto rows = load_manifest();
    const auto ours = our_frames();
    ASSERT_GE(rows.size(), 100u);
    const std::string text = run("tshark -r '" + sample +
                                 "' -T fields -E separator='|' -E occurrence=f -e frame.number -e gsmtap.chan_type "
                                 "-e gsmtap.uplink -e _ws.col.Info -e gsm_a.dtap.msg_mm_type -e gsm_a.dtap.msg_cc_type "
                                 "-e gsm_a.dtap.msg_sms_type -e gsm_a.dtap.msg_ss_type -e gsm_a.bssmap.cell_ci "
                                 "-e gsm_rlcmac.page_mode -e gsm_rlcmac.tlli 2>/dev/null");
    size_t compared = 0, by_name = 0, by_type = 0, keys = 0;
    std::set<std::string> channels;
    for (const std::string& line : split(text, '\n')) {
        const auto t = split(line, '|');
        if (t.size() < 11) continue;
        const uint64_t number = std::stoull(t[0]);
        const auto row = rows.find(number);
        ASSERT_NE(row, rows.end()) << number;
        SCOPED_TRACE("frame " + t[0] + ": " + row->second.name + " " + row->second.hex);
        const auto o = ours.find(number);
        if (row->second.name == "-") {
            // A segment: nothing of ours, the message comes with the last one.
            EXPECT_EQ(o, ours.end());
            continue;
        }
        ASSERT_NE(o, ours.end());
        const nlohmann::json& j = o->second;
        ++compared;
        channels.insert(j.at("channel").get<std::string>());
        EXPECT_EQ(channel_type(j.at("channel")), std::stoi(t[1]));
        EXPECT_EQ(j.at("direction") == "uplink", t[2] == "1");
        if (j.contains("note")) {
            // The library has no structure for these two messages.
            const bool none = row->second.name == "Notification/NCH" ||
                              row->second.name == "EGPRS Packet Downlink Ack/Nack";
            EXPECT_TRUE(none) << "not decoded: " << j["note"];
            continue;
        }
        const std::string name = j.at("structure");
        const uint16_t id = j.at("id");
        const int type = bytecode_message_type(id);
        const std::string tshark_type = !t[4].empty() ? t[4] : !t[5].empty() ? t[5] : !t[6].empty() ? t[6] : t[7];
        if (type >= 0) {
            EXPECT_EQ(std::stoi(tshark_type, nullptr, 16), type) << name;
            // The message name we head the decode with is the one tshark shows.
            ASSERT_TRUE(j.contains("message")) << name;
            EXPECT_NE(letters(t[3]).find(letters(j["message"])), std::string::npos) << j["message"] << " / " << t[3];
            ++by_type;
        } else if (name.rfind("ciss_peer_", 0) == 0) {
            // Supplementary services by name: register, facility, release complete.
            const std::string kind = letters(name.substr(10, name.find("_struct") - 10));
            const std::string info = letters(t[3]);
            EXPECT_NE(info.find(kind.substr(0, 8)), std::string::npos) << name << " / " << t[3];
            ++by_type;
        } else {
            EXPECT_NE(letters(t[3]).find(letters(name)), std::string::npos) << name << " / " << t[3];
            ++by_name;
        }
        const nlohmann::json& fields = j.at("fields");
        if (!t[8].empty()) {
            if (const nlohmann::json* ci = leaf(fields, "cell_identity")) {
                EXPECT_EQ(ci->get<uint32_t>(), std::stoul(t[8], nullptr, 0));
                ++keys;
            }
        }
        if (!t[9].empty() && j["direction"] == "downlink") {
            if (const nlohmann::json* page = leaf(fields, "page_mode")) {
                EXPECT_EQ(page->get<uint32_t>(), std::stoul(t[9], nullptr, 0));
                ++keys;
            }
        }
        if (!t[10].empty()) {
            if (const nlohmann::json* tlli = leaf(fields, "tlli")) {
                EXPECT_EQ(tlli->get<uint32_t>(), std::stoul(t[10], nullptr, 0));
                ++keys;
            }
        }
    }
    EXPECT_GE(compared, 85u);
    EXPECT_GE(by_name, 40u);
    EXPECT_GE(by_type, 35u);
    EXPECT_GE(keys, 10u);
    // Every kind of channel the capture holds was decoded.
    for (const char* c : {"BCCH", "CCCH", "AGCH", "PCH", "SDCCH/4", "SACCH/SDCCH/4", "PACCH"})
        EXPECT_EQ(channels.count(c), 1u) << c;
}

// The text and summary forms carry the same frames; the closing summary
// counts what was no message.
TEST(KsvdumpCapture, TextSummaryAndClosingCounts) {
    const run_result summary = ksvdump("capture '" + sample + "' --summary");
    ASSERT_EQ(summary.exit_code, 0) << summary.err;
    EXPECT_NE(summary.out.find("SYSTEM INFORMATION TYPE 3"), std::string::npos);
    EXPECT_NE(summary.err.find("frames,"), std::string::npos);
    EXPECT_NE(summary.err.find("LAPDm segments of longer messages"), std::string::npos);
    const run_result text = ksvdump("capture '" + sample + "'");
    ASSERT_EQ(text.exit_code, 0);
    EXPECT_NE(text.out.find("Frame 17  "), std::string::npos);
    // Several threads give the same output, in frame order.
    const run_result threads = ksvdump("capture '" + sample + "' -j 4");
    EXPECT_EQ(threads.out, text.out);
}

// The same frames in a pcapng file decode alike.
TEST(KsvdumpCapture, PcapngReadsAsPcap) {
    if (std::system("editcap -h >/dev/null 2>&1") != 0) GTEST_SKIP() << "editcap not installed";
    const std::string ng = ksv::test_support::temp_path("cell.pcapng");
    ASSERT_EQ(std::system(("editcap -F pcapng '" + sample + "' '" + ng + "'").c_str()), 0);
    const run_result a = ksvdump("capture '" + sample + "' --summary");
    const run_result b = ksvdump("capture '" + ng + "' --summary");
    EXPECT_EQ(b.exit_code, 0) << b.err;
    EXPECT_EQ(b.out, a.out);
    std::remove(ng.c_str());
}

// A file cut inside a record ends with what was decoded and a clear
// message; a file that is no capture, or none at all, is a usage error.
TEST(KsvdumpCapture, DamagedAndMissingFiles) {
    std::ifstream in(sample, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string cut = ksv::test_support::temp_path("cut.pcap");
    std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() / 2 + 7);
    const run_result r = ksvdump("capture '" + cut + "' --summary");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("damaged after frame"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("IMMEDIATE ASSIGNMENT"), std::string::npos);
    const std::string junk = ksv::test_support::temp_path("junk.pcap");
    std::ofstream(junk, std::ios::binary) << "this is no capture at all";
    EXPECT_EQ(ksvdump("capture '" + junk + "'").exit_code, 2);
    EXPECT_EQ(ksvdump("capture /nonexistent/file.pcap").exit_code, 2);
    std::remove(cut.c_str());
    std::remove(junk.c_str());
}

// GSMTAP and LAPDm headers that lie about their lengths are refused
// without reading past the frame; endless segmentation is cut off.
TEST(KsvdumpCapture, LyingHeaders) {
    using namespace ksvdump::capture;
    std::string why;
    gsmtap_frame g;
    const uint8_t short_header[8] = {2, 4};
    EXPECT_FALSE(parse_gsmtap(short_header, sizeof short_header, g, why));
    uint8_t long_length[16] = {2, 15, 1};  // 60 octets of header in 16
    EXPECT_FALSE(parse_gsmtap(long_length, sizeof long_length, g, why));
    long_length[1] = 4;
    EXPECT_TRUE(parse_gsmtap(long_length, sizeof long_length, g, why));
    EXPECT_EQ(g.payload_size, 0u);

    lapdm_frame f;
    const uint8_t beyond[5] = {0x03, 0x00, 20 << 2 | 1, 0x05, 0x08};  // says 20 octets, has 2
    EXPECT_FALSE(parse_lapdm(beyond, sizeof beyond, false, f, why));
    EXPECT_NE(why.find("beyond"), std::string::npos);

    lapdm_reassembler r;
    const lapdm_link link{1, 0, 0, 7, 0, false};
    std::vector<uint8_t> message;
    uint8_t segment[23] = {0x03, 0x00, 20 << 2 | 2 | 1};
    lapdm_reassembler::outcome last = lapdm_reassembler::outcome::pending;
    int frames = 0;
    for (; frames < 100 && last == lapdm_reassembler::outcome::pending; ++frames) {
        segment[1] = uint8_t((frames % 8) << 1);
        ASSERT_TRUE(parse_lapdm(segment, sizeof segment, false, f, why));
        last = r.feed(link, f, message);
    }
    EXPECT_EQ(last, lapdm_reassembler::outcome::too_long);
    EXPECT_LE(frames, 14);
    EXPECT_EQ(r.pending_links(), 0u);

    // A UDP length beyond the frame is cut to the frame.
    udp_datagram d;
    uint8_t ip[28] = {0x45, 0, 0, 28, 0, 0, 0, 0, 64, 17};
    ip[20] = 0x12;
    ip[22] = 0x12;
    ip[23] = 0x79;  // port 4729
    ip[24] = 0xFF;  // UDP length 65280
    EXPECT_TRUE(udp_payload(101, ip, sizeof ip, d, why));
    EXPECT_EQ(d.payload_size, 0u);
}

// Exit codes: 2 for every usage error and bad input, 1 for a message that
// does not decode, 0 otherwise.
TEST(KsvdumpCapture, ExitCodes) {
    struct exit_case {
        const char* arguments;
        int code;
    };
    const exit_case cases[] = {
        {"", 2},
        {"--version", 0},
        {"--help", 0},
        {"help decode", 0},
        {"help no-such-command", 2},
        {"peer 627 03050401a05c0811833306000000f0 extra", 2},
        {"no-such-command", 2},
        {"struct 99999 00", 2},
        {"struct no_such_struct 00", 2},
        {"peer 562 0302", 2},  // an RP-ACK is no MM message
        {"decode --channel ccch 0302", 2},
        {"decode --channel pacch 0006", 2},
        {"decode --channel nowhere 0302", 2},
        {"decode 0f00", 2},  // protocol discriminator 15 has no decoder
        {"decode zz", 2},
        {"decode --uplink 052401035058a605f45a42e404", 0},
        {"decode --uplink 0x0530", 0},
        {"peer 17252 05ff", 1},   // no such message type
        {"peer 17252 0524", 0},   // cut short: decoded, with a warning
    };
    for (const exit_case& c : cases) EXPECT_EQ(ksvdump(c.arguments).exit_code, c.code) << c.arguments;
}

// decode picks the entry point of every family from the message itself.
TEST(KsvdumpCapture, DecodeChoosesTheEntryPoint) {
    struct decode_case {
        const char* arguments;
        const char* entry;
        const char* structure;
    };
    const decode_case cases[] = {
        {"decode 49061b000062f22404d2490301275d40e50400392b2b2b", "local 4115 (RR)", "SYSTEM INFORMATION TYPE 3"},
        {"decode 40883c1493120000000012002b2b2b2b2b2b2b2b2b2b2b", "local 4115 (RLC/MAC)", "Packet Paging Request"},
        {"decode --uplink --channel pacch 400400008d082b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", "struct 18124",
         "PACKET CONTROL ACKNOWLEDGEMENT"},
        {"decode --channel sacch --uplink 061524a420e5516f30d68dc8000000000000", "peer 4599", "MEASUREMENT REPORT"},
        {"decode --channel sacch 49061d10000000020910200000000051128000", "peer 4344", "SYSTEM INFORMATION TYPE 5"},
        {"decode 063505", "peer 4343", "CIPHERING MODE COMMAND"},
        {"decode --uplink 06270003505886041a325476", "peer 4600", "PAGING RESPONSE"},
        {"decode --uplink 05542d8b2c3e", "peer 17252", "mm_peer_authentication_rsp_struct"},
        {"decode 03050401a05c0811833306000000f0", "peer 627", "cc_peer_setup_nw_ms_struct"},
        {"decode 0904", "peer 511", "sms_cp_ack_struct"},
        {"decode --uplink 0b7b1c0da10b02010302010e3003040121", "struct", "ciss_peer_register_ms_nw_struct"},
    };
    for (const decode_case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const run_result r = ksvdump(std::string(c.arguments) + " --json");
        EXPECT_EQ(r.exit_code, 0) << r.err;
        const nlohmann::json j = nlohmann::json::parse(r.out);
        EXPECT_EQ(j.at("entry").get<std::string>().rfind(c.entry, 0), 0u) << j["entry"];
        EXPECT_EQ(j.at("structure").get<std::string>().rfind(c.structure, 0), 0u) << j["structure"];
    }
    // Several messages from a file, one JSON object per line.
    const std::string file = ksv::test_support::temp_path("messages.txt");
    std::ofstream(file) << "# two messages\n063505\n\n0x060d00  # channel release\n";
    const run_result r = ksvdump("decode @" + file + " --json");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2);
    std::remove(file.c_str());
}

}  // namespace
