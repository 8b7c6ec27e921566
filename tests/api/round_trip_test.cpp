// Every structure a decode by id makes encodes again, and the encoding
// decodes to the same structure (compared through the family's printer):
// over the radio blocks of the corpus and over random blocks per id, for
// every radio resource and CSN.1 id that struct_pack encodes. The output is
// prefilled with spare padding, as a host sends it, so that an encoder which
// leaves a bit of the syntax to the padding is caught.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "api/dispatch.h"
#include "api/structure_table.h"
#include "codec/bits/decode_status.h"
#include "codec/bits/field_sink.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "tests/api/test_support.h"

namespace ksv::api {
namespace {

using test::from_hex;
using test::to_hex;

constexpr uint32_t block_octets = 23;
constexpr int random_blocks_per_id = 2000;

class text_sink final : public field_sink {
public:
    std::string text;
    void begin_group(const char* name) override { text += std::string("{") + (name ? name : "") + "\n"; }
    void end_group() override { text += "}\n"; }
    void begin_list(const char* name) override { text += std::string("[") + (name ? name : "") + "\n"; }
    void end_list() override { text += "]\n"; }
    void value(const char* name, uint32_t v, uint32_t width) override {
        text += std::string(name ? name : "") + "=" + std::to_string(v) + "/" + std::to_string(width) + "\n";
    }
    void octets(const char* name, const uint8_t* data, size_t count) override {
        text += std::string(name ? name : "") + "=" + to_hex(data, count) + "\n";
    }
};

bool packable(const structure_entry& row) {
    return row.family == structure_family::gen || row.family == structure_family::gen_in_csn_block ||
           row.family == structure_family::csn;
}

std::string printed(const structure_entry& row, const void* s) {
    text_sink sink;
    if (row.family == structure_family::csn) csn::find_codec(row.coder_id)->print(s, sink);
    else rr::find_codec(row.coder_id)->print(s, sink);
    return sink.text;
}

std::vector<std::vector<uint8_t>> corpus_blocks() {
    std::vector<std::vector<uint8_t>> blocks;
    std::ifstream in(std::string(KSV_TEST_DATA_DIR) + "/api/radio_blocks.tsv");
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::stringstream ss(line);
        std::string family, direction, name, hex;
        std::getline(ss, family, '\t');
        std::getline(ss, direction, '\t');
        std::getline(ss, name, '\t');
        std::getline(ss, hex, '\t');
        std::vector<uint8_t> b = from_hex(hex);
        b.resize(block_octets, 0x2B);
        blocks.push_back(b);
    }
    return blocks;
}

// Bits a radio resource decode of the block reads (0 for csn rows, whose
// decoders never pass the window): a decode that succeeds reads none past
// the block.
uint32_t gen_bits_read(const structure_entry& row, const std::vector<uint8_t>& block) {
    if (row.family == structure_family::csn) return 0;
    const rr::rr_codec* c = rr::find_codec(row.coder_id);
    const rr::rr_codec* init = rr::find_codec(row.init_id);
    const rr::rr_codec* release = rr::find_codec(row.free_id);
    std::vector<uint32_t> s((row.size + 3) / 4 + 1, 0);
    if (init->init != nullptr) init->init(s.data());
    decode_status status{};
    decode_status_init(&status);
    const uint32_t bits = c->decode(s.data(), block.data(), 0, block_octets, &status);
    release->release(s.data());
    return bits;
}

// What went wrong with one block, or "" when it is a fixed point.
std::string round_trip(const structure_entry& row, const std::vector<uint8_t>& block) {
    void* s = nullptr;
    if (struct_unpack(row.id, block.data(), block_octets, &s) != 1) return "";  // not decodable: nothing to hold
    const std::string first = printed(row, s);
    uint8_t out[block_octets];
    std::memset(out, 0x2B, sizeof out);
    uint32_t bits = 0;
    const int32_t packed = struct_pack(row.id, s, out, block_octets, &bits);
    struct_dealloc(row.id, s, 1);
    if (packed != 1)
        return "the decoded structure does not encode (" + std::to_string(gen_bits_read(row, block)) + " bits read)";
    void* again = nullptr;
    if (struct_unpack(row.id, out, block_octets, &again) != 1) return "the encoding does not decode: " + to_hex(out, 23);
    const std::string second = printed(row, again);
    uint8_t out_again[block_octets];
    std::memset(out_again, 0x2B, sizeof out_again);
    uint32_t bits_again = 0;
    const int32_t packed_again = struct_pack(row.id, again, out_again, block_octets, &bits_again);
    struct_dealloc(row.id, again, 1);
    if (second != first) return "decodes to another structure: " + to_hex(out, 23) + "\n" + first + "---\n" + second;
    if (packed_again != 1 || bits_again != bits || std::memcmp(out, out_again, sizeof out) != 0)
        return "encodes differently the second time: " + to_hex(out, 23);
    return "";
}

// A block that shares its first octets with a seed (the header and message
// type, so that the decoder of that id takes it), then random octets up to a
// random end, then spare padding.
std::vector<uint8_t> random_block(std::mt19937& random, const std::vector<std::vector<uint8_t>>& seeds) {
    std::vector<uint8_t> b(block_octets, 0x2B);
    if (!seeds.empty()) b = seeds[random() % seeds.size()];
    const uint32_t kept = random() % 4;
    const uint32_t end = kept + random() % (block_octets - kept + 1);
    for (uint32_t i = kept; i < block_octets; ++i) b[i] = i < end ? uint8_t(random()) : 0x2B;
    return b;
}

TEST(round_trip, every_decodable_block_is_a_fixed_point_after_one_round_trip) {
    const std::vector<std::vector<uint8_t>> corpus = corpus_blocks();
    ASSERT_FALSE(corpus.empty());
    std::mt19937 random(20261218);
    for (size_t index = 0; index < structure_count; ++index) {  // the catalogue's ids, then those beyond it
        const uint32_t id = structure_at(index).id;
        const structure_entry* row = find_structure(id);
        if (row == nullptr || !packable(*row)) continue;
        std::vector<std::vector<uint8_t>> seeds;
        for (const auto& block : corpus) {
            void* s = nullptr;
            if (struct_unpack(id, block.data(), block_octets, &s) != 1) continue;
            struct_dealloc(uint16_t(id), s, 1);
            seeds.push_back(block);
            const std::string fault = round_trip(*row, block);
            EXPECT_EQ(fault, "") << id << " " << row->name << " corpus block " << to_hex(block.data(), 23);
        }
        int faults = 0;
        for (int i = 0; i < random_blocks_per_id && faults < 3; ++i) {
            const std::vector<uint8_t> block = random_block(random, seeds);
            const std::string fault = round_trip(*row, block);
            if (fault.empty()) continue;
            ++faults;
            ADD_FAILURE() << id << " " << row->name << " random block " << to_hex(block.data(), 23) << ": " << fault;
        }
    }
}

}  // namespace
}  // namespace ksv::api
