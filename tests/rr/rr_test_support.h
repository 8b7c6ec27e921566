// Helpers of the radio resource tests: hex, a sink that records every
// printed value under its path, and decoding through the registry.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "codec/bits/decode_status.h"
#include "codec/bits/field_sink.h"
#include "codec/rr/rr_registry.h"
#include "tests/support/hex.h"

namespace rr_test {

using ksv::test_support::bit_string;
using ksv::test_support::from_hex;
using ksv::test_support::to_hex;

// Records values under "group/name" paths; `text` is the whole print, used
// to compare two structures.
class path_sink : public ksv::field_sink {
public:
    std::map<std::string, uint32_t> values;  // first value under a path
    std::string text;

    void begin_group(const char* name) override { push(name); }
    void end_group() override { pop(); }
    void begin_list(const char* name) override {
        push(name);
        index_.push_back(0);
    }
    void end_list() override {
        const uint32_t items = index_.back();
        index_.pop_back();
        std::string p;
        for (const auto& part : stack_) p += (p.empty() ? "" : "/") + part;
        values.emplace(p + "#items", items);
        pop();
    }
    void value(const char* name, uint32_t v, uint32_t width) override {
        const std::string p = path(name);
        values.emplace(p, v);
        text += p + "=" + std::to_string(v) + "/" + std::to_string(width) + "\n";
    }
    void octets(const char* name, const uint8_t* data, size_t count) override {
        const std::string p = path(name);
        text += p + "=" + to_hex(data, count) + "\n";
        values.emplace(p + "#count", uint32_t(count));
        for (size_t i = 0; i < count; ++i) values.emplace(p + "[" + std::to_string(i) + "]", data[i]);
    }

private:
    std::string path(const char* name) {
        std::string p;
        for (const auto& s : stack_) p += s + "/";
        if (name == nullptr) {
            if (!index_.empty()) return p + "[" + std::to_string(index_.back()++) + "]";
            return p + "?";
        }
        return p + name;
    }
    void push(const char* name) { stack_.push_back(name != nullptr ? std::string(name) : path(nullptr).substr(path_prefix_length())); }
    size_t path_prefix_length() const {
        size_t n = 0;
        for (const auto& s : stack_) n += s.size() + 1;
        return n;
    }
    void pop() { stack_.pop_back(); }
    std::vector<std::string> stack_;
    std::vector<uint32_t> index_;
};

// A structure decoded through its registry record, released on scope exit.
class decoded {
public:
    decoded(uint16_t id, const uint8_t* p, uint32_t budget, uint32_t bit = 0) : codec_(ksv::rr::find_codec(id)) {
        if (codec_ == nullptr) return;
        block_.assign(codec_->size, 0xA5);
        codec_->init(block_.data());
        ksv::decode_status_init(&status);
        bits = codec_->decode(block_.data(), p, bit, budget, &status);
    }
    ~decoded() {
        if (codec_ != nullptr) codec_->release(block_.data());
    }
    decoded(const decoded&) = delete;
    decoded& operator=(const decoded&) = delete;

    const ksv::rr::rr_codec* codec() const { return codec_; }
    void* structure() { return block_.data(); }
    template <class T>
    T& as() {
        return *reinterpret_cast<T*>(block_.data());
    }
    std::string print() const {
        path_sink sink;
        codec_->print(block_.data(), sink);
        return sink.text;
    }
    std::map<std::string, uint32_t> values() const {
        path_sink sink;
        codec_->print(block_.data(), sink);
        return sink.values;
    }
    uint32_t encode(std::vector<uint8_t>& out, uint8_t fill = 0) const {
        out.assign(512, fill);
        return codec_->encode(out.data(), block_.data(), 0);
    }

    ksv::decode_status status{};
    uint32_t bits = 0;

private:
    const ksv::rr::rr_codec* codec_;
    std::vector<uint8_t> block_;
};

struct message_row {
    uint16_t id;
    std::string dissector;
    std::string hex;
    std::string name;
    std::string origin;
};

inline std::vector<message_row> load_messages() {
    std::vector<message_row> rows;
    std::ifstream in(std::string(KSV_TEST_DATA_DIR) + "/rr/messages.tsv");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream s(line);
        message_row r;
        std::string id;
        std::getline(s, id, '\t');
        std::getline(s, r.dissector, '\t');
        std::getline(s, r.hex, '\t');
        std::getline(s, r.name, '\t');
        std::getline(s, r.origin, '\t');
        if (id.empty()) continue;
        r.id = uint16_t(std::stoul(id));
        rows.push_back(r);
    }
    return rows;
}

// Uplink RLC/MAC messages that the tshark used as a peer does not dissect:
// it knows no uplink types above 13 and reads PACKET PAUSE without its MAC
// header. They are checked field by field against a bit-level reference
// instead (rlcmac_ul_reference_test.cpp), which also proves that tshark
// still does not dissect them.
inline constexpr uint16_t not_dissected_by_tshark[] = {18161, 18166, 18167, 18168};

// tshark as a black-box peer decoder (text2pcap, a user DLT mapped to the
// dissector).
inline bool have_tshark() {
    static const bool found = std::system("tshark -v > /dev/null 2>&1") == 0 &&
                              std::system("text2pcap -v > /dev/null 2>&1") == 0;
    return found;
}

inline std::string run(const std::string& command) {
    std::string out;
    FILE* f = popen(command.c_str(), "r");
    if (f == nullptr) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    pclose(f);
    return out;
}

// Labels and values of tshark's verbose tree, one map per message, all
// messages of a dissector in one capture. A bit pattern in front of a label
// gives the value (L and H read as 0 and 1); otherwise a trailing "(n)" or
// a leading number does. The n-th occurrence of a label is "label#n".
inline std::vector<std::map<std::string, uint32_t>> tshark_values(const std::string& dissector,
                                                           const std::vector<std::string>& messages) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("ksv_rr_tshark_" + std::to_string(::getpid()) + "_" + dissector);
    std::filesystem::create_directories(dir);
    {
        std::ofstream txt(dir / "m.txt");
        for (const auto& hex : messages) {
            txt << "0000 ";
            for (size_t i = 0; i + 1 < hex.size(); i += 2) txt << ' ' << hex.substr(i, 2);
            txt << '\n';
        }
    }
    const std::string pcap = (dir / "m.pcap").string();
    run("text2pcap -q -l 147 '" + (dir / "m.txt").string() + "' '" + pcap + "' 2>/dev/null");
    const std::string text = run("tshark -o 'uat:user_dlts:\"User 0 (DLT=147)\",\"" + dissector +
                                 "\",\"0\",\"\",\"0\",\"\"' -r '" + pcap + "' -V 2>/dev/null");
    std::filesystem::remove_all(dir);

    std::vector<std::map<std::string, uint32_t>> frames;
    std::map<std::string, int> seen;
    const std::regex frame(R"(^Frame \d+:)");
    const std::regex with_bits(R"(^\s*([01LH. ]+) = ([^:]+): (.*)$)");
    const std::regex plain(R"(^\s*([^:=]+): (.*)$)");
    const std::regex trailing(R"(\((0x[0-9a-fA-F]+|\d+)\)\s*$)");
    const std::regex leading(R"(^(0x[0-9a-fA-F]+|\d+)\b)");
    const std::regex truncated(R"(\[truncated\]\s*)");
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (std::regex_search(line, frame)) {
            frames.emplace_back();
            seen.clear();
            continue;
        }
        if (frames.empty()) continue;
        line = std::regex_replace(line, truncated, "");
        std::smatch m;
        std::string label;
        uint32_t v = 0;
        if (std::regex_match(line, m, with_bits)) {
            label = m[2];
            for (char c : std::string(m[1]))
                if (c == '0' || c == '1' || c == 'L' || c == 'H') v = v << 1 | uint32_t(c == '1' || c == 'H');
        } else if (std::regex_match(line, m, plain)) {
            label = m[1];
            const std::string rest = m[2];
            std::smatch n;
            if (!std::regex_search(rest, n, trailing) && !std::regex_search(rest, n, leading)) continue;
            // Values wider than 64 bits (long digit strings) are not fields.
            if (n[1].length() > 18) continue;
            v = uint32_t(std::stoull(n[1], nullptr, 0));
        } else {
            continue;
        }
        while (!label.empty() && label.back() == ' ') label.pop_back();
        const int k = ++seen[label];
        frames.back().emplace(k == 1 ? label : label + "#" + std::to_string(k), v);
    }
    return frames;
}

}  // namespace rr_test
