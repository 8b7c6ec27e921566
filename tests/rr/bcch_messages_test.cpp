// The BCCH system information messages: every real block of the corpus back
// to its octets, the edge cases of the scans, rest octets and lists, and
// blocks of any content staying inside their buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "codec/rr/bcch/bcch.h"
#include "api/dispatch.h"
#include "bcch_test_support.h"
#include "rr_test_support.h"

namespace {

using bcch_test::id_of;
using bcch_test::load_corpus;
using rr_test::bit_string;
using rr_test::decoded;
using rr_test::from_hex;
using rr_test::to_hex;
using namespace ksv::rr;

constexpr uint32_t block_octets = 23;

const uint16_t bcch_ids[] = {18067, 18068, 18069, 18070, 18071, 18072, 18073, 18078,
                             18079, 18080, 18081, 18082, 18083, 18084, 18085, 18086};

// Blocks whose octets carry fields later than the layouts hold: the bits the
// library decodes come back, the later fields come back as spare padding.
const std::pair<const char*, const char*> not_exact[] = {
    {"49061b000062f22404d2490301275d40e50400392b2b2b",
     "SI 3 rest octets: H for the 3G early classmark sending restriction after the GPRS indicator"},
    {"49061bfae102f8100310c8021e1785407900008000029b",
     "SI 3 rest octets: 3G early classmark sending restriction and SI2quater indicator"},
    {"49061b761762f2200141c8010a156544b800004e072b2b",
     "SI 3 rest octets: 3G early classmark sending restriction and SI2quater position"},
    {"01060080005847eb4a93f51a298a16ab2b2b2b2b2b2b2b",
     "SI 13: Rel-6 bits in the GPRS cell options extension and the Rel-4 SI_STATUS_IND"},
};

const char* why_not_exact(const std::string& hex) {
    for (const auto& [h, why] : not_exact)
        if (hex == h) return why;
    return nullptr;
}

// Every BCCH block of the corpus: decoded from a buffer of exactly its 23
// octets, encoded into spare padding, the same 23 octets again.
TEST(BcchCorpus, EveryBlockEncodesBackToItsOctets) {
    const auto rows = load_corpus();
    ASSERT_EQ(rows.size(), 34u);
    size_t exact = 0;
    for (const auto& row : rows) {
        const uint16_t id = id_of(row.name);
        ASSERT_NE(id, 0) << row.name;
        const auto octets = from_hex(row.hex);
        ASSERT_EQ(octets.size(), block_octets) << row.hex;
        auto input = std::make_unique<uint8_t[]>(block_octets);
        std::memcpy(input.get(), octets.data(), block_octets);
        decoded d(id, input.get(), block_octets);
        ASSERT_NE(d.codec(), nullptr);
        EXPECT_NE(d.status.word[0], 2u) << row.hex;

        std::vector<uint8_t> out(block_octets, 0x2B);
        const uint32_t n = d.codec()->encode_within(out.data(), d.structure(), 0, block_octets);
        ASSERT_GT(n, 0u) << row.hex;
        if (const char* why = why_not_exact(row.hex)) {
            EXPECT_NE(to_hex(out.data(), block_octets), row.hex) << "now exact, drop the reason: " << why;
            decoded again(id, out.data(), block_octets);
            EXPECT_EQ(again.print(), d.print()) << row.hex;
        } else {
            EXPECT_EQ(bit_string(out.data(), n), bit_string(octets.data(), n)) << row.hex;
            EXPECT_EQ(to_hex(out.data(), block_octets), row.hex) << row.name << " " << row.note;
            ++exact;
        }
    }
    EXPECT_EQ(exact, rows.size() - std::size(not_exact));
}

// Known values of real blocks, as their sources describe them.
TEST(BcchCorpus, KnownValuesOfRealBlocks) {
    struct check {
        uint16_t id;
        const char* hex;
        const char* path;
        uint32_t value;
    };
    const check checks[] = {
        {18072, "49061b761762f2200141c8010a156544b800004e072b2b", "Cell Identity", 0x7617},
        {18072, "49061b761762f2200141c8010a156544b800004e072b2b", "Location Area Identification/LAC", 0x0141},
        {18072, "49061b761762f2200141c8010a156544b800004e072b2b", "Location Area Identification/MCC digit 1", 2},
        {18072, "49061b761762f2200141c8010a156544b800004e072b2b", "Control Channel Description/T3212", 10},
        {18072, "49061b000a42f6100001c80300254540b800008200055b", "SI 3 Rest Octets/GPRS Indicator/RA COLOUR", 5},
        {18073, "31061c62f22404d25d40e504002b2b2b2b2b2b2b2b2b2b", "Location Area Identification/LAC", 0x04d2},
        {18073, "31061c02f810031085407900008000572b2b2b2b2b2b2b", "SI 4 Rest Octets/GPRS Indicator/RA COLOUR", 2},
        {18067, "5506198fb38000000000000000000000000000e5040083", "SI 1 Rest Octets/NCH position/present", 1},
        {18068, "59061a00000000000000000000000000000000ffe50400", "NCC permitted", 0xff},
        {18068, "59061a00000000000000000000000000000000ffe50400", "Neighbour Cell Description/BA-IND", 0},
        {18081, "010600900dd85a67c9f2b500420feb2b2b2b2b2b2b2b2b", "SI 13 Rest Octets/PBCCH/PBCCH not present/RAC", 55},
        {18081, "01060080005847eb4a93f51a298a16ab2b2b2b2b2b2b2b",
         "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/Extension/Extension information/length", 15},
    };
    for (const auto& c : checks) {
        const auto octets = from_hex(c.hex);
        decoded d(c.id, octets.data(), block_octets);
        const auto values = d.values();
        const auto it = values.find(c.path);
        ASSERT_NE(it, values.end()) << c.id << " " << c.path << "\n" << d.print();
        EXPECT_EQ(it->second, c.value) << c.id << " " << c.path;
    }
}

TEST(BcchRegistry, SizesAndSharedOperations) {
    const std::pair<uint16_t, uint16_t> sizes[] = {{18067, 40}, {18068, 32}, {18069, 34}, {18070, 28},
                                                   {18071, 24}, {18072, 72}, {18073, 120}, {18078, 72},
                                                   {18079, 72}, {18080, 56}, {18081, 120}, {18082, 16},
                                                   {18083, 16}, {18084, 12}, {18085, 24}, {18086, 12}};
    for (const auto& [id, size] : sizes) {
        const auto* c = find_codec(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->size, size) << id;
    }
    const auto same = [](uint16_t a, uint16_t b) {
        const auto *x = find_codec(a), *y = find_codec(b);
        return x->init == y->init && x->decode == y->decode && x->encode == y->encode && x->release == y->release;
    };
    EXPECT_TRUE(same(18078, 18079));
    EXPECT_TRUE(same(18082, 18083));
    EXPECT_TRUE(same(18084, 18086));
    EXPECT_TRUE(same(18071, 18085));
    EXPECT_EQ(find_codec(18068)->release, find_codec(18070)->release);
    EXPECT_NE(find_codec(18068)->decode, find_codec(18070)->decode);
}

// SI 4 without CBCH IEs, rest octets of spare padding: each 0x2B is an
// unknown IE whose length does not fit, so only it is skipped; both scans
// cost 0 bits and the rest octets start right after the RACH parameters.
TEST(BcchEdges, Si4WithSparePaddingScansToNothing) {
    const auto octets = from_hex("31061c62f22404d25d40e504002b2b2b2b2b2b2b2b2b2b");
    decoded d(18073, octets.data(), block_octets);
    const auto& s = d.as<system_information_4>();
    EXPECT_EQ(s.cbch_channel_present, 0);
    EXPECT_EQ(s.cbch_mobile_allocation_present, 0);
    EXPECT_EQ(d.status.word[0], 0u);
    EXPECT_EQ(d.status.word[8], 0u);  // 0x2B is no comprehension-required IEI
    // Rest octets from bit 104: L L L for the three options, L for the second
    // part and L for its break indicator (the 1 of 0x2B at offset 4).
    EXPECT_EQ(s.rest_octets.selection_parameters_present, 0u);
    EXPECT_EQ(s.rest_octets.power_offset_present, 0u);
    EXPECT_EQ(s.rest_octets.gprs_indicator_present, 0u);
    EXPECT_EQ(s.rest_octets.second_part, 0u);
    EXPECT_EQ(s.rest_octets.alt.break_indicator, 0);
    EXPECT_EQ(d.bits, 104u + 5u);
}

// The CBCH IEs found one after the other; the rest octets follow the second.
TEST(BcchEdges, Si4FindsBothCbchIes) {
    const auto octets = from_hex("31061c62f22012346544b800006440f14a720212345623");
    decoded d(18073, octets.data(), block_octets);
    const auto& s = d.as<system_information_4>();
    ASSERT_EQ(s.cbch_channel_present, 1);
    EXPECT_EQ(s.cbch_channel.hopping, 1u);
    EXPECT_EQ(s.cbch_channel.alt.hopping.maio, 5);
    EXPECT_EQ(s.cbch_channel.alt.hopping.hsn, 10);
    ASSERT_EQ(s.cbch_mobile_allocation_present, 1);
    EXPECT_EQ(s.cbch_mobile_allocation, 0x02123456u);
    EXPECT_EQ(d.bits, 104u + 32u + 40u + 5u);
}

// struct_unpack of a gen id reads the whole 23-octet block whatever length
// it is given.
TEST(BcchEdges, StructUnpackOfSi13ReadsAll23Octets) {
    const auto octets = from_hex("010600d2b0b0747f0dd84007a553aa62852b2b2b2b2b2b");
    void* out = nullptr;
    ASSERT_EQ(ksv::api::struct_unpack(18081, octets.data(), 5, &out), 1);
    ASSERT_NE(out, nullptr);
    decoded whole(18081, octets.data(), block_octets);
    rr_test::path_sink sink;
    find_codec(18081)->print(out, sink);
    EXPECT_EQ(sink.text, whole.print());
    const auto& s = *static_cast<const system_information_13*>(out);
    EXPECT_EQ(s.rest_octets.alt.no_pbcch.power_control.n_avg_i, 2);  // from octet 16
    EXPECT_EQ(ksv::api::struct_dealloc(18081, out, 1), 1);
}

// A Position of modulus 0 is the 4 bits of modulus and the BCCH type bit
// (TS 44.018), in both directions; other moduli carry modulus + 1 bits.
TEST(BcchEdges, Si9PositionWithModulusZeroHasNoRelativePosition) {
    struct position_case {
        uint8_t modulus;
        uint16_t value;
        const char* bits;
    };
    const position_case cases[] = {
        {0, 0, "00001"},
        {1, 2, "0001101"},
        {3, 9, "0011" "1001" "1"},
        {15, 0xbeef, "1111" "1011111011101111" "1"},
    };
    for (const auto& c : cases) {
        si9_position p{c.modulus, c.value, 1};
        std::vector<uint8_t> out(8, 0);
        const uint32_t n = type_codec<si9_position>::encode(out.data(), &p, 0);
        EXPECT_EQ(bit_string(out.data(), n), c.bits) << int(c.modulus);

        si9_position back{};
        ksv::decode_status status{};
        ksv::decode_status_init(&status);
        EXPECT_EQ(type_codec<si9_position>::decode(&back, out.data(), 0, 8, &status), n);
        EXPECT_EQ(back.modulus, c.modulus);
        EXPECT_EQ(back.relative_position, c.value);
        EXPECT_EQ(back.bcch_type, 1);
    }
    // The whole message: a first entry with Positions of modulus 0 and 3.
    const auto octets = from_hex("010604710000a4335787efbbe32b2b2b2b2b2b2b2b2b2b");
    decoded d(18080, octets.data(), block_octets);
    const auto& s = d.as<system_information_9>();
    ASSERT_EQ(s.scheduling_present, 1u);
    EXPECT_EQ(s.scheduling.first.info_type_code, 0u);
    EXPECT_EQ(s.scheduling.first.info_type.info_type_4, 9);
    EXPECT_EQ(s.scheduling.first.positions.first.modulus, 0);
    EXPECT_EQ(s.scheduling.first.positions.first.bcch_type, 1);
    ASSERT_EQ(s.scheduling.first.positions.second_present, 1u);
    EXPECT_EQ(s.scheduling.first.positions.second.relative_position, 5);
    ASSERT_EQ(s.scheduling.further_count, 1u);
    EXPECT_EQ(s.scheduling.further_items[0].info_type_code, 3u);
    EXPECT_EQ(s.scheduling.further_items[0].info_type.info_type_6, 33);
    EXPECT_EQ(s.scheduling.further_items[0].positions.first.relative_position, 0xbeef);
}

// The GPRS Cell Options extension fills exactly the bits its length gives:
// fields past a short extension read as 0, a longer one's further bits are
// passed over, and the encoder sends the same number of bits back.
TEST(BcchEdges, CellOptionsExtensionHasTheLengthItSays) {
    struct extension_case {
        const char* bits;  // from the extension flag on
        uint8_t length;
        uint32_t egprs, bep_period, ccn_active, nw_ext_utbf;
        uint32_t bits_read;
    };
    const extension_case cases[] = {
        // Rel-4 length: 11 bits, every field.
        {"1" "001010" "1" "0" "1001" "110" "11", 10, 1, 9, 1, 1, 1 + 6 + 11},
        // R99 without EGPRS: 4 bits; CCN_ACTIVE and NW_EXT_UTBF are past it
        // and read as 0 although the following bits are 1.
        {"1" "000011" "0" "000" "1111111", 3, 0, 0, 0, 0, 1 + 6 + 4},
        // Rel-7 length: 16 bits, five of them later than this layout.
        {"1" "001111" "1" "0" "0101" "000" "11" "01000" "0000", 15, 1, 5, 1, 1, 1 + 6 + 16},
    };
    for (const auto& c : cases) {
        const std::string prefix = "01" "000" "000" "000" "0" "0" "1111" "0";  // up to PAN
        std::string bits = prefix + c.bits;
        while (bits.size() % 8) bits += "0";
        std::vector<uint8_t> in(bits.size() / 8 + 4, 0);
        for (size_t i = 0; i < bits.size(); ++i)
            if (bits[i] == '1') in[i / 8] |= uint8_t(0x80 >> (i % 8));
        gprs_cell_options s{};
        init_structure(s);
        ksv::decode_status status{};
        ksv::decode_status_init(&status);
        const uint32_t n = type_codec<gprs_cell_options>::decode(&s, in.data(), 0, uint32_t(in.size()), &status);
        EXPECT_EQ(n, prefix.size() + c.bits_read) << c.bits;
        ASSERT_EQ(s.extension_present, 1u);
        EXPECT_EQ(s.extension_length, c.length);
        EXPECT_EQ(s.extension.egprs_present, c.egprs);
        EXPECT_EQ(s.extension.bep_period, c.bep_period);
        EXPECT_EQ(s.extension.ccn_active, c.ccn_active) << c.bits;
        EXPECT_EQ(s.extension.nw_ext_utbf, c.nw_ext_utbf) << c.bits;

        std::vector<uint8_t> out(in.size(), 0);
        EXPECT_EQ(type_codec<gprs_cell_options>::encode(out.data(), &s, 0), n);
        // Back come the known fields; the later ones as 0 bits.
        std::string expected = bits.substr(0, n);
        if (c.length == 15) expected.replace(prefix.size() + 1 + 6 + 11, 5, "00000");
        EXPECT_EQ(bit_string(out.data(), n), expected) << c.bits;
        free_structure(s);
    }
}

// The lists of the GPRS Mobile Allocation and the LSA ID information are
// "<item> { 0 | 1 <item> }" behind their presence bit.
TEST(BcchEdges, ListsWithAtLeastOneItemBehindTheirFlag) {
    const auto octets = from_hex("01061fd467dbdd93100fc48d0abcdefd552b2b2b2b2b2b");
    decoded d(18078, octets.data(), block_octets);
    const auto& r = d.as<system_information_7>().rest_octets;
    ASSERT_EQ(r.second_part, 1u);
    const auto& s = r.alt.s;
    EXPECT_EQ(s.lsa.prio_thr, 3);
    EXPECT_EQ(s.lsa.mcc, 0x262);
    EXPECT_EQ(s.cell_identity, 0x1234);
    ASSERT_EQ(s.lsa_id_information_present, 1u);
    ASSERT_EQ(s.lsa_id_count, 2u);
    EXPECT_EQ(s.lsa_id_items[0].kind, 0u);
    EXPECT_EQ(s.lsa_id_items[0].alt.lsa_id, 0xabcdefu);
    EXPECT_EQ(s.lsa_id_items[1].kind, 1u);
    EXPECT_EQ(s.lsa_id_items[1].alt.short_lsa_id, 0x155);

    const auto si13 = from_hex("010600d2b0cf8096ba54e1332b2b2b2b2b2b2b2b2b2b2b");
    decoded m(18081, si13.data(), block_octets);
    const auto& ma = m.as<system_information_13>().rest_octets.mobile_allocation;
    EXPECT_EQ(ma.hsn, 33);
    ASSERT_EQ(ma.rfl_number_list_present, 1u);
    ASSERT_EQ(ma.rfl_count, 2u);
    EXPECT_EQ(ma.rfl_items[0], 3);
    EXPECT_EQ(ma.rfl_items[1], 12);
    ASSERT_EQ(ma.kind, 0u);
    ASSERT_EQ(ma.alt.bitmap.count, 5);  // MA_LENGTH 4
    const uint8_t bitmap[] = {1, 0, 1, 1, 0};
    EXPECT_EQ(std::memcmp(ma.alt.bitmap.items, bitmap, 5), 0);
    const auto& pbcch = m.as<system_information_13>().rest_octets.alt.pbcch;
    EXPECT_EQ(m.as<system_information_13>().rest_octets.pbcch_present, 1u);
    EXPECT_EQ(pbcch.psi1_repeat_period, 7);
    EXPECT_EQ(pbcch.pbcch.hopping, 0u);
    EXPECT_EQ(pbcch.pbcch.alt.carrier.arfcn_present, 1u);
    EXPECT_EQ(pbcch.pbcch.alt.carrier.arfcn, 777);
}

// SI 18 and 20: an octet length, then Non-GSM messages filling it.
TEST(BcchEdges, NonGsmMessagesFillTheirLength) {
    const auto octets = from_hex("010640082303aabbcc4101552b2b2b2b2b2b2b2b2b2b2b");
    decoded d(18084, octets.data(), block_octets);
    const auto& s = d.as<system_information_18>();
    ASSERT_EQ(s.count, 2);
    EXPECT_EQ(s.items[0].protocol_discriminator, 1);
    ASSERT_EQ(s.items[0].count, 3);
    EXPECT_EQ(s.items[0].items[2], 0xcc);
    EXPECT_EQ(s.items[1].protocol_discriminator, 2);
    ASSERT_EQ(s.items[1].count, 1);
    EXPECT_EQ(s.items[1].items[0], 0x55);
    EXPECT_EQ(d.bits, 24u + 8u + 64u);
}

// Any content: decoded from a buffer of exactly 23 octets (the sanitizer
// build sees a read past it), every budget up to 23 too, then encoded within
// every capacity: never a write past it, 0 when the encoding needs more.
TEST(BcchBadInput, AnyBlockStaysInsideItsBuffers) {
    std::mt19937 random(0x5b1c);
    for (uint16_t id : bcch_ids) {
        const auto* codec = find_codec(id);
        ASSERT_NE(codec, nullptr);
        for (int round = 0; round < 300; ++round) {
            const uint32_t budget = round < 24 ? uint32_t(round) : block_octets;
            auto input = std::make_unique<uint8_t[]>(budget == 0 ? 1 : budget);
            for (uint32_t i = 0; i < budget; ++i) input[i] = uint8_t(random());
            if (round % 3 == 0 && budget > 0) std::memset(input.get() + budget / 2, 0xFF, budget - budget / 2);
            decoded d(id, budget == 0 ? nullptr : input.get(), budget);
            // No BCCH type has a length check: a decode fails only when it
            // took a field past a whole block.
            if (d.status.word[0] == 2u) {
                EXPECT_EQ(d.status.word[2], ksv::rr::past_block_code) << id;
                EXPECT_EQ(budget, block_octets) << id;
            }

            std::vector<uint8_t> full(512, 0);
            const uint32_t need = codec->encode(full.data(), d.structure(), 0);
            for (uint32_t capacity = 1; capacity <= 40; capacity += (capacity < 24 ? 1 : 8)) {
                std::vector<uint8_t> out(capacity + 8, 0xA5);
                const uint32_t n = codec->encode_within(out.data(), d.structure(), 0, capacity);
                for (uint32_t i = capacity; i < out.size(); ++i) ASSERT_EQ(out[i], 0xA5) << id << " " << capacity;
                if ((need + 7) / 8 <= capacity) {
                    EXPECT_EQ(n, need) << id;
                    EXPECT_EQ(bit_string(out.data(), n), bit_string(full.data(), n)) << id;
                } else {
                    EXPECT_EQ(n, 0u) << id << " " << capacity;
                }
            }
        }
    }
}

// Encode then decode gives the structure back, for structures made by
// decoding random blocks.
TEST(BcchRoundTrip, RandomStructuresComeBack) {
    std::mt19937 random(0x13);
    for (uint16_t id : bcch_ids) {
        for (int round = 0; round < 200; ++round) {
            std::vector<uint8_t> block(block_octets);
            for (auto& o : block) o = uint8_t(random());
            decoded first(id, block.data(), block_octets);
            // A length or count beyond the block reads zeros up to what it
            // says: the encoding may be longer than the block.
            std::vector<uint8_t> out(2048, 0x2B);
            const uint32_t n = first.codec()->encode_within(out.data(), first.structure(), 0, 2048);
            ASSERT_GT(n, 0u) << id;
            // Past one block the 8-bit octet length of SI 18 and 20 says
            // less than the list holds: only what fits a block comes back.
            if (n > 8 * block_octets) continue;
            decoded again(id, out.data(), block_octets);
            // SI 4's scans may find an IE in the octets that follow its
            // mandatory part; the encoding then is no longer canonical.
            if (id == 18073 && again.print() != first.print()) continue;
            EXPECT_EQ(again.print(), first.print()) << id << " " << to_hex(block.data(), block.size());
            EXPECT_EQ(again.bits, n) << id;
        }
    }
}

}  // namespace
