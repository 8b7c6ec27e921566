// struct_unpack, struct_pack and struct_dealloc: id folding, refusals per
// family, and round trips through the landed codecs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <vector>

#include "api/dispatch.h"
#include "api/family_calls.h"
#include "api/structure_table.h"
#include "codec/bytecode/bytecode.h"
#include "codec/rr/dcch/dcch.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_common.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "tests/api/test_support.h"

namespace ksv::api {
namespace {

using test::from_hex;
using test::to_hex;

#define REQUIRE_RR(id) ASSERT_NE(rr::find_codec(id), nullptr)

void* const untouched = reinterpret_cast<void*>(0x1234);

std::vector<uint8_t> radio_block(const char* hex) {
    std::vector<uint8_t> b = from_hex(hex);
    b.resize(23, 0x2B);
    return b;
}

// Ids that struct_unpack and struct_pack refuse whatever the input: no
// structure, peer-only and release-only CSN.1, the SMS results, the space
// between the tables and the byte-code program, and 18044 folded from above.
const uint32_t refused_by_unpack_and_pack[] = {18044, 18054, 18052, 18053, 18057, 18066, 18088, 18089, 18090,
                                               18091, 18098, 18141, 18142, 18143, 18144, 18151, 18152, 18153,
                                               18154, 18157, 20000, 28043, 0x10000u + 18044};

TEST(struct_unpack, refuses_ids_without_a_decoder_and_leaves_out_untouched) {
    const std::vector<uint8_t> block = radio_block("062900");
    for (uint32_t id : refused_by_unpack_and_pack) {
        void* out = untouched;
        EXPECT_EQ(struct_unpack(id, block.data(), 23, &out), 0) << id;
        EXPECT_EQ(out, untouched) << id;
    }
    void* out = untouched;
    EXPECT_EQ(struct_unpack(28044, block.data(), 23, &out), 0);  // byte-code only for struct_pack
    EXPECT_EQ(out, untouched);
}

TEST(struct_pack, refuses_ids_without_an_encoder) {
    uint8_t structure[4096] = {};
    for (uint32_t id : refused_by_unpack_and_pack) {
        uint8_t output[64] = {};
        uint32_t bits = 77;
        EXPECT_EQ(struct_pack(id, structure, output, sizeof output, &bits), 0) << id;
    }
    for (uint32_t id : {18147u, 18148u, 18149u, 18150u}) {
        uint8_t output[64] = {};
        uint32_t bits = 0;
        EXPECT_EQ(struct_pack(id, structure, output, sizeof output, &bits), 0) << id;
    }
}

TEST(struct_pack, refuses_a_null_structure_or_output_for_every_family) {
    uint8_t output[64] = {};
    uint8_t structure[256] = {};
    uint32_t bits = 77;
    for (uint32_t id : {0u, 1000u, 18045u, 18049u, 18056u, 18100u, 18132u, 18145u, 28044u, 40000u}) {
        EXPECT_EQ(struct_pack(id, nullptr, output, sizeof output, &bits), 0) << id;
        EXPECT_EQ(struct_pack(id, structure, nullptr, sizeof output, &bits), 0) << id;
        EXPECT_EQ(bits, 77u) << id;
    }
}

TEST(struct_dealloc, null_structure_gives_0_for_every_id) {
    for (uint32_t id : {0u, 500u, 18044u, 18045u, 18054u, 18056u, 18059u, 18088u, 18100u, 18141u, 18145u, 18146u,
                        18147u, 18150u, 18151u, 18153u, 18154u, 28044u, 28045u, 65535u})
        EXPECT_EQ(struct_dealloc(uint16_t(id), nullptr, 1), 0) << id;
}

// These ids own nothing the library knows how to release: the call reports
// success and leaves the block alone (freeing it here would be a double free
// under the address sanitizer if struct_dealloc had released it).
TEST(struct_dealloc, ids_outside_every_family_do_nothing) {
    for (uint32_t id : {18044u, 18054u, 18154u, 18156u, 18157u, 18158u, 20000u, 28043u, 28044u}) {
        void* block = std::malloc(16);
        EXPECT_NE(struct_dealloc(uint16_t(id), block, 1), 0) << id;
        std::free(block);
    }
}

// Byte-code results are one block: released only when asked.
TEST(struct_dealloc, bytecode_ids_free_the_block_only_when_asked) {
    for (uint32_t id : {0u, 18043u, 28045u, 65534u}) {
        void* kept = std::malloc(16);
        EXPECT_EQ(struct_dealloc(uint16_t(id), kept, 0), 1) << id;
        std::free(kept);
        EXPECT_EQ(struct_dealloc(uint16_t(id), std::malloc(16), 1), 1) << id;
    }
}

TEST(struct_unpack, refuses_null_input_and_null_out) {
    const std::vector<uint8_t> block = radio_block("063505");
    void* out = untouched;
    EXPECT_EQ(struct_unpack(18049, nullptr, 23, &out), 0);
    EXPECT_EQ(out, untouched);
    EXPECT_EQ(struct_unpack(18049, block.data(), 23, nullptr), 0);
    EXPECT_EQ(struct_unpack(18100, nullptr, 23, &out), 0);
    EXPECT_EQ(out, untouched);
}

// Only the low 16 bits of the length count for byte-code ids: 0x10000 + 14
// decodes the 14 octets given (the exact-size input shows any read past them).
TEST(struct_unpack, bytecode_length_counts_modulo_65536) {
    bytecode::init();
    const int32_t id = bytecode::structure_id("mm_peer_lu_acc_struct");
    ASSERT_GE(id, 0);
    const std::vector<uint8_t> pdu = from_hex("050242f61000011705f478563412");
    std::vector<uint8_t> probe(4096);
    std::vector<uint8_t> copy = pdu;
    ASSERT_GE(bytecode::unpack(uint16_t(id), probe.data(), 4096, copy.data(), 14 * 8), 0);
    void* s = nullptr;
    ASSERT_EQ(struct_unpack(0x10000u + uint32_t(id), pdu.data(), 0x10000 + 14, &s), 1);
    uint8_t output[64] = {};
    uint32_t bits = 0;
    ASSERT_EQ(struct_pack(uint32_t(id), s, output, sizeof output, &bits), 1);
    if (bits != 0) {
        EXPECT_EQ(bits, 14u * 8);
        EXPECT_EQ(to_hex(output, 14), "050242f61000011705f478563412");
    }
    EXPECT_EQ(struct_dealloc(uint16_t(id), s, 1), 1);
}

TEST(struct_unpack, bytecode_ids_unknown_to_the_catalogue_are_refused) {
    bytecode::init();
    const std::vector<uint8_t> pdu = from_hex("050242f61000011705f478563412");
    for (uint32_t id : {1u, 18043u, 28045u, 65534u}) {
        if (bytecode::structure_name(uint16_t(id)) != nullptr) continue;
        void* out = untouched;
        EXPECT_EQ(struct_unpack(id, pdu.data(), 14, &out), 0) << id;
        EXPECT_EQ(out, untouched) << id;
        uint8_t output[16];
        uint32_t bits = 0;
        EXPECT_EQ(struct_pack(id, pdu.data(), output, sizeof output, &bits), 0) << id;
    }
}

// Gen messages: decode from a 23-octet block, encode back to the message
// octets, release through the structure's free function.
struct gen_case {
    uint16_t id;
    const char* message;
};

const gen_case gen_cases[] = {
    {18049, "063505"},                        // CIPHERING MODE COMMAND, A5/3
    {18050, "063217094332244332244372f5"},    // CIPHERING MODE COMPLETE with IMEISV
    {18050, "0632"},                          // CIPHERING MODE COMPLETE
    {18059, "062d00"},                        // PHYSICAL INFORMATION
    {18060, "060d00"},                        // CHANNEL RELEASE
    {18094, "0616035359a6200b601404ef6503b8878d2100"},  // CLASSMARK CHANGE
};

TEST(struct_unpack, gen_round_trips_through_the_three_exports) {
    for (const auto& c : gen_cases) {
        SCOPED_TRACE(c.message);
        ASSERT_NE(rr::find_codec(c.id), nullptr);
        const std::vector<uint8_t> message = from_hex(c.message);
        const std::vector<uint8_t> block = radio_block(c.message);
        void* s = nullptr;
        // The length argument does not count for gen ids; the id folds to 16 bits.
        ASSERT_EQ(struct_unpack(0x10000u + c.id, block.data(), 5, &s), 1);
        ASSERT_NE(s, nullptr);
        uint8_t output[64];
        std::memset(output, 0x2B, sizeof output);
        uint32_t bits = 0;
        ASSERT_EQ(struct_pack(0x10000u + c.id, s, output, sizeof output, &bits), 1);
        EXPECT_EQ(bits, message.size() * 8);
        EXPECT_EQ(to_hex(output, message.size()), c.message);
        EXPECT_EQ(struct_dealloc(c.id, s, 1), 1);
    }
}

TEST(struct_unpack, gen_result_matches_a_decode_in_place) {
    const std::vector<uint8_t> block = radio_block("063217094332244332244372f5");
    void* s = nullptr;
    ASSERT_EQ(struct_unpack(18050, block.data(), 23, &s), 1);
    const structure_entry& row = *find_structure(18050);
    std::vector<uint8_t> direct(row.size, 0);
    ASSERT_TRUE(decode_gen_in_place(row, direct.data(), block.data(), 23));
    // Both hold the same IMEISV; the structure has no pointers.
    EXPECT_EQ(std::memcmp(direct.data(), s, row.size), 0);
    release_gen(row, direct.data(), false);
    struct_dealloc(18050, s, 1);
}

// An uplink RLC/MAC message whose MAC header element does not fit the
// budget fails through its length check; the decode releases what it made.
TEST(struct_unpack, gen_decode_failure_is_reported_in_place) {
    const std::vector<uint8_t> block = radio_block("4004");  // Packet Control Acknowledgement
    const structure_entry& row = *find_structure(18124);
    std::vector<uint8_t> structure(row.size, 0);
    EXPECT_TRUE(decode_gen_in_place(row, structure.data(), block.data(), 23));
    std::fill(structure.begin(), structure.end(), 0);
    EXPECT_FALSE(decode_gen_in_place(row, structure.data(), block.data(), 0));
    EXPECT_EQ(decode_gen(row, block.data(), 0), nullptr);
}

// With the free flag clear the block stays the caller's; the structure's
// own inner allocations are released all the same.
TEST(struct_dealloc, gen_keeps_the_block_when_not_asked) {
    REQUIRE_RR(18050);
    const std::vector<uint8_t> block = radio_block("063217094332244332244372f5");
    void* s = nullptr;
    ASSERT_EQ(struct_unpack(18050, block.data(), 23, &s), 1);
    EXPECT_EQ(struct_dealloc(18050, s, 0), 1);
    std::free(s);
}

// A gen result is one allocation: the arrays its init sets up lie behind the
// structure in the same block (an IE the message lacks keeps its carved
// buffer), so the block is all a host frees after a struct_dealloc with the
// free flag clear.
TEST(struct_unpack, gen_arrays_lie_in_the_result_block) {
    struct carved_case {
        uint16_t id;
        const char* hex;
        uint8_t* (*items)(void* s);
    };
    const carved_case cases[] = {
        {18051, "062e0fc0380563410306209508238962",
         [](void* s) { return static_cast<rr::assignment_command*>(s)->mobile_allocation_before_items; }},
        {18055, "062b122b0b402bb705d063829503054007084390",
         [](void* s) { return static_cast<rr::handover_command*>(s)->frequency_short_list_after_items; }},
    };
    for (const carved_case& c : cases) {
        SCOPED_TRACE(c.id);
        REQUIRE_RR(c.id);
        const structure_entry& row = *find_structure(c.id);
        ASSERT_GT(gen_result_octets(row), row.size);
        const std::vector<uint8_t> block = radio_block(c.hex);
        void* s = nullptr;
        ASSERT_EQ(struct_unpack(c.id, block.data(), 23, &s), 1);
        const uint8_t* items = c.items(s);
        const auto* base = static_cast<uint8_t*>(s);
        EXPECT_GE(items, base + row.size);
        EXPECT_LT(items, base + gen_result_octets(row));
        EXPECT_EQ(struct_dealloc(c.id, s, 0), 1);
        std::free(s);
    }
}

// A result made from the row's image (its init run once, its pointers moved
// to the new block) holds what init and decode make in place: the same
// encoding, on fresh and on reused blocks.
TEST(struct_unpack, gen_result_from_the_image_decodes_as_in_place) {
    const gen_case cases[] = {
        {18051, "062e0fc0380563410306209508238962"},          // ASSIGNMENT COMMAND
        {18055, "062b122b0b402bb705d063829503054007084390"},  // HANDOVER COMMAND
        {18102, "4016713dc094270ca2ae57ef909006aa0fc0001f80222b"},  // PACKET RESOURCE REQUEST
        {18063, "31062100082926240000004032272b2b2b2b2b2b2b2b2b"},  // PAGING REQUEST TYPE 1
        // Rows beyond the catalogue: EGPRS Packet Downlink Ack/Nack, NOTIFICATION/NCH.
        {18160, "40200bffd161003e0e519ffffffb800000000000000000"},
        {18200, "090620b42230000091a1330b2b2b2b2b2b2b2b2b2b2b2b"},
    };
    for (const gen_case& c : cases) {
        SCOPED_TRACE(c.message);
        REQUIRE_RR(c.id);
        const structure_entry& row = *find_structure(c.id);
        const std::vector<uint8_t> block = radio_block(c.message);
        for (int round = 0; round < 3; ++round) {  // later rounds reuse freed blocks
            void* s = nullptr;
            ASSERT_EQ(struct_unpack(c.id, block.data(), 23, &s), 1);
            std::vector<uint8_t> direct(row.size, 0);
            ASSERT_TRUE(decode_gen_in_place(row, direct.data(), block.data(), 23));
            uint8_t from_result[64] = {}, from_direct[64] = {};
            const uint32_t bits = encode_gen(row, s, from_result, sizeof from_result);
            EXPECT_EQ(bits, encode_gen(row, direct.data(), from_direct, sizeof from_direct));
            EXPECT_EQ(to_hex(from_result, (bits + 7) / 8), to_hex(from_direct, (bits + 7) / 8));
            release_gen(row, direct.data(), false);
            EXPECT_EQ(struct_dealloc(c.id, s, 1), 1);
        }
    }
}

// Arrays that are the host's own heap blocks are freed by struct_dealloc as
// they always were, whether the host built the whole structure, put its own
// buffer into a decoded result, or built it where a released result was
// (the leak checker and the allocator's checks see a block skipped or a
// carved block handed to free).
TEST(struct_dealloc, gen_frees_the_host_s_own_arrays) {
    REQUIRE_RR(18051);
    const structure_entry& row = *find_structure(18051);
    const rr::rr_codec& codec = *rr::find_codec(18051);
    const std::vector<uint8_t> block = radio_block("062e0fc0380563410306209508238962");
    enum class made { by_host, decoded_then_replaced, by_host_after_a_result };
    for (made how : {made::by_host, made::decoded_then_replaced, made::by_host_after_a_result}) {
        SCOPED_TRACE(int(how));
        void* s = nullptr;
        if (how == made::decoded_then_replaced) {
            ASSERT_EQ(struct_unpack(18051, block.data(), 23, &s), 1);
            auto* a = static_cast<rr::assignment_command*>(s);
            // The carved buffer is left where it is, as a host would.
            a->mobile_allocation_before_items = static_cast<uint8_t*>(std::malloc(40));
            a->mobile_allocation_before_capacity = 40;
        } else {
            if (how == made::by_host_after_a_result) {
                ASSERT_EQ(struct_unpack(18051, block.data(), 23, &s), 1);
                ASSERT_EQ(struct_dealloc(18051, s, 1), 1);
            }
            s = std::malloc(row.size);
            ASSERT_NE(s, nullptr);
            codec.init(s);  // the arrays from the heap, as a host's own
        }
        EXPECT_EQ(struct_dealloc(18051, s, 1), 1);
    }
}

// RR STATUS is decoded by the functions it shares with PHYSICAL INFORMATION.
TEST(struct_unpack, shared_codec_ids_decode_their_own_message) {
    REQUIRE_RR(18097);
    const std::vector<uint8_t> block = radio_block("061201");
    void* s = nullptr;
    ASSERT_EQ(struct_unpack(18097, block.data(), 23, &s), 1);
    uint8_t output[23];
    uint32_t bits = 0;
    ASSERT_EQ(struct_pack(18097, s, output, sizeof output, &bits), 1);
    EXPECT_EQ(to_hex(output, 3), "061201");
    EXPECT_EQ(struct_dealloc(18097, s, 1), 1);
}

// CSN.1 messages: 23 octets decode and encode back, padding included.
struct csn_case {
    uint16_t id;
    const char* block;
};

const csn_case csn_cases[] = {
    {18127, "41942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Packet Downlink Dummy Control Block
    {18127, "47942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {18100, "40847ff76ee67eab2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Packet Access Reject
    {18132, "408cf82b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Packet PDCH Release
    {18101, "401af68efbbc48d32b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Packet Queueing Notification
    {18103, "40284f0000001009810c826f4406809dcecb2b2b2b2b2b"},  // Packet Uplink Assignment (EGPRS)
    {18104, "4e082500e3f1a81d080820800b2b2b2b2b2b2b2b2b2b2b"},  // Packet Downlink Assignment
    {18106, "40883c1493120000000012002b2b2b2b2b2b2b2b2b2b2b"},  // Packet Paging Request
    {18108, "4024030f2f0000000087b0042b2b2b2b2b2b2b2b2b2b2b"},  // Packet Uplink Ack/Nack (EGPRS)
    {18134, "40144a888692b04d16a03f2b2b2b2b2b2b2b2b2b2b2b2b"},  // Packet Power Control/Timing Advance
    {18135, "4090a55a6c96891a2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Packet PRACH Parameters
    {18137, "401c1451729475185832082ac32b2b2b2b2b2b2b2b2b2b"},  // Packet Timeslot Reconfigure
    {18130, "400c520550a0c0551c5a5954e605ffffc0ac812b2b2b2b"},  // Packet Measurement Order
    {18117, "40f440612b00aa50c35a5a5a5a95c05550bbae07532b2b"},  // Packet System Information Type 3 quater
    {18126, "7005bff047a1628408ed9b0dcfdecb2b2b2b2b2b2b2b2b"},  // Packet Cell Change Order
    {18138, "702d4a2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Packet Cell Change Continue
    {18139, "6d305113bf27df00602b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Packet Neighbour Cell Data
    {18140, "70354a0f002b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Packet Serving Cell Data
    {18116, "70f1d7f4746a112b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Packet System Information Type 3 ter
    {18114, "70d9ef832b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Packet System Information Type 5
};

TEST(struct_unpack, csn_round_trips_through_the_three_exports) {
    for (const auto& c : csn_cases) {
        SCOPED_TRACE(c.block);
        ASSERT_NE(csn::find_codec(c.id), nullptr);
        const std::vector<uint8_t> block = from_hex(c.block);
        void* s = nullptr;
        ASSERT_EQ(struct_unpack(0x30000u + c.id, block.data(), 0, &s), 1);
        uint8_t output[23] = {};
        uint32_t bits = 0;
        ASSERT_EQ(struct_pack(c.id, s, output, sizeof output, &bits), 1);
        EXPECT_NE(bits, 0u);
        EXPECT_EQ(to_hex(output, 23), c.block);
        EXPECT_EQ(struct_dealloc(c.id, s, 0), 1);  // the flag does not matter: one release
    }
}

// A failed decode releases its csn_result_block once (the leak checker and
// the address sanitizer see the rest) and leaves out untouched.
const csn_case csn_failures[] = {
    {18133, "4913e00850884013a8048b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Polling Request, malformed
    {18132, "408c782b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // PDCH Release without its fixed 1
    {18101, "401ad68efbbc48d32b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Queueing Notification without 111
    {18134, "4014bfffffffff2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Power Control/Timing Advance addressed by 10
    {18137, "401ca2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2"},  // Timeslot Reconfigure without its fixed 0
    {18130, "400cc02b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Measurement Order addressed by 11
    {18140, "4034802b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // Serving Cell Data without its fixed 0
};

// Once a row has been decoded, the blocks its decoder allocates (here the
// Packet Uplink Assignment's) are carved from room behind the structure in
// the result's own allocation: its memory list records nothing, and the
// result's contents are those of a result made without room.
TEST(struct_unpack, csn_blocks_of_the_decoder_lie_in_the_result_block) {
    const uint16_t id = 18103;
    const structure_entry& row = *find_structure(id);
    const std::vector<uint8_t> block = radio_block("47283c367513ba333004242b2b2b2b2b2b2b2b2b2b2b2b");
    void* plain = nullptr;
    csn::result_create(&plain, row.size);
    ASSERT_NE(plain, nullptr);
    csn::csn_failure_record failure{};
    csn::find_codec(id)->decode(plain, block.data(), 0, 23, &failure, nullptr);
    ASSERT_EQ(failure.word[0], 0u);
    const csn::csn_memory_list* plain_list =
        reinterpret_cast<const csn::csn_memory_list*>(static_cast<uint8_t*>(plain) - csn::csn_result_header);
    ASSERT_NE(plain_list->next_free, &plain_list->slot[0]);  // the message has a block to allocate
    uint8_t expected[23] = {};
    const uint32_t bits = csn::find_codec(id)->encode(expected, plain, 0, 23, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        void* s = nullptr;
        ASSERT_EQ(struct_unpack(id, block.data(), 23, &s), 1);
        const auto* list =
            reinterpret_cast<const csn::csn_memory_list*>(static_cast<uint8_t*>(s) - csn::csn_result_header);
        if (round == 1) {
            EXPECT_EQ(list->next_free, &list->slot[0]);
        }
        uint8_t out[23] = {};
        uint32_t n = 0;
        ASSERT_EQ(struct_pack(id, s, out, 23, &n), 1);
        EXPECT_EQ(n, bits);
        EXPECT_EQ(to_hex(out, 23), to_hex(expected, 23));
        EXPECT_EQ(struct_dealloc(id, s, 1), 1);
    }
    csn::result_release(plain);
}

TEST(struct_unpack, csn_decode_failure_releases_and_refuses) {
    for (const auto& c : csn_failures) {
        ASSERT_NE(csn::find_codec(c.id), nullptr);
        const std::vector<uint8_t> block = from_hex(c.block);
        void* out = untouched;
        EXPECT_EQ(struct_unpack(c.id, block.data(), 23, &out), 0) << c.block;
        EXPECT_EQ(out, untouched) << c.block;
    }
}

TEST(struct_unpack, handover_complete_lives_in_a_csn_result_block) {
    REQUIRE_RR(18056);
    const std::vector<uint8_t> block = radio_block("062c");
    void* s = nullptr;
    ASSERT_EQ(struct_unpack(18056, block.data(), 23, &s), 1);
    uint8_t output[23];
    std::memset(output, 0x2B, sizeof output);
    uint32_t bits = 0;
    ASSERT_EQ(struct_pack(18056, s, output, sizeof output, &bits), 1);
    ASSERT_GE(bits, 16u);
    EXPECT_EQ(to_hex(output, 2), "062c");
    // Released as a csn_result_block whatever the flag says.
    EXPECT_EQ(struct_dealloc(18056, s, 0), 1);
}


// A capacity the caller gives is never written past: an encoding that does
// not fit is refused (gen), or coded into the smaller window (csn), where it
// fails unless every member fits. A capacity of 0 keeps the old contract:
// the buffer holds the encoded size or one radio block.
TEST(struct_pack, honours_a_given_capacity) {
    struct capacity_case {
        uint16_t id;
        const char* block;  // radio block the structure is decoded from
        uint32_t capacity;
        int32_t result;
        uint32_t written;  // octets the encoder may change
    };
    const capacity_case cases[] = {
        {18049, "063505", 0, 1, 3},   // CIPHERING MODE COMMAND, 24 bits
        {18049, "063505", 3, 1, 3},
        {18049, "063505", 2, 0, 2},
        {18049, "063505", 1, 0, 1},
        {18050, "063217094332244332244372f5", 12, 0, 12},
        {18050, "063217094332244332244372f5", 13, 1, 13},
        {18127, "41942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 0, 1, 23},
        {18127, "41942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 64, 1, 23},
        // 17 bits of members: two octets cannot hold them (the run stops
        // inside the third member, which is a failure, not 16 bits), three
        // hold them and their padding.
        {18127, "41942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 2, 0, 2},
        {18127, "41942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 3, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.block) + " capacity " + std::to_string(c.capacity));
        const std::vector<uint8_t> block =
            std::strlen(c.block) == 46 ? from_hex(c.block) : radio_block(c.block);
        void* s = nullptr;
        ASSERT_EQ(struct_unpack(c.id, block.data(), 23, &s), 1);
        uint8_t output[64];
        std::memset(output, 0xA5, sizeof output);
        uint32_t bits = 12345;
        EXPECT_EQ(struct_pack(c.id, s, output, c.capacity, &bits), c.result);
        for (uint32_t i = c.written; i < sizeof output; ++i) ASSERT_EQ(output[i], 0xA5) << "octet " << i;
        if (c.result == 1) {
            EXPECT_EQ(to_hex(output, c.written), std::string(c.block).substr(0, 2 * c.written));
        }
        struct_dealloc(c.id, s, 1);
    }
}

}  // namespace
}  // namespace ksv::api
