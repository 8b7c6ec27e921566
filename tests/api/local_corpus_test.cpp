// Every captured CCCH, BCCH and downlink RLC/MAC block of the corpus,
// wrapped in a 4115 block (and the RLC/MAC ones in a 4512 entry): decoded,
// packed back into its parameter block and compared with the block itself
// and with what the message's codec alone makes of it. Rows whose codec
// has not been built are named and must give 65535.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "api/message_tables.h"
#include "api/pending_csn_results.h"
#include "api/structure_table.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "tests/api/local_test_support.h"

namespace ksv::api {
namespace {

using test::block_4115;
using test::local_decode;

struct corpus_row {
    std::string family, name, hex;
};

std::vector<corpus_row> corpus() {
    std::vector<corpus_row> rows;
    std::ifstream in(std::string(KSV_TEST_DATA_DIR) + "/local_corpus.tsv");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::stringstream ss(line);
        corpus_row r;
        std::string direction;
        std::getline(ss, r.family, '\t');
        std::getline(ss, direction, '\t');
        std::getline(ss, r.name, '\t');
        std::getline(ss, r.hex, '\t');
        rows.push_back(r);
    }
    return rows;
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The structure a row's message name stands for, by the names of the
// structure table (a parenthesised remark is not part of the name).
uint16_t structure_by_name(const std::string& name) {
    const std::string bare = lower(name.substr(0, name.find(" (")));
    for (size_t i = 0; i < structure_count; ++i)
        if (lower(structure_at(i).name) == bare) return structure_at(i).id;
    return no_structure;
}

bool codec_exists(uint16_t id) {
    const structure_entry* row = find_structure(id);
    if (row == nullptr) return false;
    return row->family == structure_family::gen ? rr::find_codec(id) != nullptr : csn::find_codec(id) != nullptr;
}

// What the codec alone gives: the block decoded by structure id and encoded
// into 23 octets of spare padding; empty when it does not decode.
std::vector<uint8_t> codec_round_trip(uint16_t id, const std::vector<uint8_t>& block) {
    void* s = nullptr;
    if (struct_unpack(id, block.data(), 23, &s) != 1) return {};
    std::vector<uint8_t> out(23, 0x2B);
    uint32_t bits = 0;
    const bool ok = struct_pack(id, s, out.data(), 23, &bits) == 1;
    struct_dealloc(id, s, 1);
    return ok ? out : std::vector<uint8_t>{};
}

// The form 4115 reads a block in: an L2 pseudo length with 01 and an RR
// header, or a single-block RLC/MAC control header.
bool has_local_header(const corpus_row& r, const std::vector<uint8_t>& b) {
    if (r.family != "rlcmac_dl") return (b[0] & 3) == 1 && b[1] == 0x06;
    const uint32_t payload_type = b[0] >> 6;
    return payload_type == 1 || (payload_type == 2 && (b[1] >> 7) == 0 && ((b[1] >> 1) & 1) == 1);
}

uint32_t table_type(const corpus_row& r, const std::vector<uint8_t>& b) {
    if (r.family != "rlcmac_dl") return b[2];
    return b[1 + (b[0] >> 6 == 2 ? (b[1] & 1) + 1 : 0)] >> 2;
}

TEST(local_corpus, every_radio_block_through_4115_and_back) {
    const auto rows = corpus();
    ASSERT_GE(rows.size(), 72u);
    const size_t pending_before = pending_count();
    std::vector<std::string> waiting, not_local, codec_refuses, not_canonical;
    int decoded = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name + " " + r.hex);
        const std::vector<uint8_t> radio = test::radio_block(r.hex);
        const bool rlcmac = r.family == "rlcmac_dl";
        const auto block = block_4115(rlcmac ? 0 : 33, radio);
        const uint16_t named = structure_by_name(r.name);
        // The RR types 4115 binds: the catalogue's, and those beyond it.
        static constexpr type_index rr_types = index_types(local_rr_types, local_rr_added_types);
        const uint16_t tabled = rlcmac ? structure_for_type(local_rlcmac_types, table_type(r, radio))
                                       : rr_types[table_type(r, radio)];
        local_decode d(KSV_LOCAL_RADIO_BLOCK, &block);
        if (!has_local_header(r, radio) || tabled == no_structure) {
            // Not a block 4115 takes: no L2 pseudo length, or a type it does
            // not decode.
            EXPECT_EQ(d.result, 0);
            EXPECT_EQ(d.id, KSV_ID_NONE);
            not_local.push_back(r.name);
            continue;
        }
        ASSERT_NE(named, no_structure) << "no structure of that name";
        EXPECT_EQ(tabled, named);
        if (!codec_exists(named)) {
            EXPECT_EQ(d.result, 0);
            EXPECT_EQ(d.id, KSV_ID_NONE);
            waiting.push_back(r.name);
            continue;
        }
        const std::vector<uint8_t> alone = codec_round_trip(named, radio);
        if (alone.empty()) {
            // The codec itself refuses the block, and so does 4115.
            EXPECT_EQ(d.result, 0);
            EXPECT_EQ(d.id, KSV_ID_NONE);
            codec_refuses.push_back(r.name);
            continue;
        }
        ASSERT_EQ(d.result, 1);
        ++decoded;
        EXPECT_EQ(d.id, KSV_ID_LOCAL_RESULT);
        EXPECT_EQ(d.as<local_result>().structure_id, named);
        uint8_t packed[56];
        uint32_t bits = 0;
        ASSERT_EQ(struct_pack(KSV_ID_LOCAL_RESULT, d.out, packed, sizeof packed, &bits), 1);
        EXPECT_EQ(bits, 448u);
        local_result_parameter_block p;
        std::memcpy(&p, packed, sizeof p);
        EXPECT_EQ(p.first_octet, block.first_octet);
        EXPECT_EQ(p.block_length, block.block_length);
        EXPECT_EQ(p.field4, block.field4);
        EXPECT_EQ(p.field8, block.field8);
        EXPECT_EQ(p.channel_kind, block.channel_kind);
        EXPECT_EQ(p.field38, block.field38);
        // The dispatch adds nothing to what the codec makes of the block.
        EXPECT_EQ(test::to_hex(p.radio_block, 23), test::to_hex(alone.data(), 23));
        if (alone != radio) not_canonical.push_back(r.name + " " + test::to_hex(alone.data(), 23));
        else EXPECT_EQ(test::to_hex(p.radio_block, 23), test::to_hex(radio.data(), 23));
    }
    EXPECT_EQ(pending_count(), pending_before);
    EXPECT_EQ(decoded + waiting.size() + not_local.size() + codec_refuses.size(), rows.size());
    // Some block of the corpus decodes whatever codecs exist: the CSN.1
    // access reject and dummy control block are there from the start.
    EXPECT_GE(decoded, 3);
    // Re-encodings that differ from the capture are the codec's business,
    // but most rows must come back bit for bit.
    EXPECT_LE(not_canonical.size() * 4, size_t(decoded));
    const auto list = [](const char* what, const std::vector<std::string>& names) {
        std::cout << "  " << what << " (" << names.size() << ")";
        for (const auto& n : names) std::cout << "\n    " << n;
        std::cout << "\n";
    };
    std::cout << "local_corpus: " << decoded << " of " << rows.size() << " blocks decoded and packed back\n";
    list("not a 4115 block", not_local);
    list("codec not built yet (65535)", waiting);
    list("refused by its codec as well", codec_refuses);
    list("packed back as the codec re-encodes, not as captured", not_canonical);
}

// The RLC/MAC blocks in a block list entry: the 4512 table, the same
// structures as a decode by id.
TEST(local_corpus, every_control_block_through_4512) {
    const size_t pending_before = pending_count();
    for (const auto& r : corpus()) {
        if (r.family != "rlcmac_dl") continue;
        SCOPED_TRACE(r.name + " " + r.hex);
        const std::vector<uint8_t> radio = test::radio_block(r.hex);
        local_block_4512 b{};
        b.block_length = sizeof b;
        b.entry_count = 1;
        b.entries[0].radio_block = radio.data();
        local_decode d(KSV_LOCAL_BLOCK_LIST, &b);
        const uint16_t id = structure_for_type(local_block_list_types, table_type(r, radio));
        const bool decodes = id != no_structure && codec_exists(id) && !codec_round_trip(id, radio).empty();
        EXPECT_EQ(d.result, decodes ? 1 : 0);
        if (decodes) {
            EXPECT_EQ(d.as<block_list_result>().entries[0].structure_id, id);
            EXPECT_EQ(id, structure_by_name(r.name));
        }
    }
    EXPECT_EQ(pending_count(), pending_before);
}

}  // namespace
}  // namespace ksv::api
