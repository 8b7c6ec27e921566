// msg_peer_unpack: buffer checks, id ranges, the RR header routes of each
// peer id, the raw RLC/MAC path and the byte-code path. Buffers are exactly
// as long as their headers say, so the address sanitizer catches any read
// past a PDU.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "api/dispatch.h"
#include "api/header_probe.h"
#include "codec/bytecode/bytecode.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "ksvdll/buffers.h"
#include "tests/api/test_support.h"

namespace ksv::api {
namespace {

using test::from_hex;
using test::peer_message;
using test::raw_peer_message;

void* const untouched = reinterpret_cast<void*>(0x1234);
constexpr uint16_t sentinel_id = 4321;

struct outcome {
    int32_t result;
    uint16_t id;
    void* out;
};

outcome peer_unpack(uint32_t peer_id, std::vector<uint8_t>& buffer) {
    outcome o{0, sentinel_id, untouched};
    o.result = msg_peer_unpack(peer_id, buffer.data(), &o.id, &o.out);
    return o;
}

outcome peer_unpack_pdu(uint32_t peer_id, const char* hex) {
    std::vector<uint8_t> b = peer_message(from_hex(hex));
    return peer_unpack(peer_id, b);
}

void release(const outcome& o) {
    if (o.result == 1) {
        EXPECT_EQ(struct_dealloc(o.id, o.out, 1), 1);
    }
}

bool landed(uint16_t id) { return rr::find_codec(id) != nullptr || csn::find_codec(id) != nullptr; }

TEST(peer_buffer, pdu_locate_skips_the_header_and_the_head_room) {
    std::vector<uint8_t> b = peer_message(from_hex("0635"), 2, 3);
    uint16_t length = 0;
    EXPECT_EQ(peer_pdu_locate(b.data(), &length), b.data() + 10);
    EXPECT_EQ(length, 2);
}

TEST(msg_peer_unpack, null_buffer_gives_65535_and_0) {
    for (uint32_t id : {0u, 919u, 4343u, 0xFEFEFEFEu}) {
        uint16_t out_id = sentinel_id;
        void* out = untouched;
        EXPECT_EQ(msg_peer_unpack(id, nullptr, &out_id, &out), 0);
        EXPECT_EQ(out_id, 65535);
        EXPECT_EQ(out, untouched);
        out_id = sentinel_id;
        EXPECT_EQ(msg_peer_unpack_with_length(id, nullptr, &out_id, &out, 36), 0);
        EXPECT_EQ(out_id, 65535);
    }
}

// Null out-parameters are refused rather than written through.
TEST(msg_peer_unpack, null_out_parameters_are_refused) {
    std::vector<uint8_t> b = peer_message(from_hex("063505"));
    uint16_t out_id = sentinel_id;
    EXPECT_EQ(msg_peer_unpack(4343, b.data(), &out_id, nullptr), 0);
    EXPECT_EQ(out_id, 65535);
    void* out = untouched;
    EXPECT_EQ(msg_peer_unpack(4343, b.data(), nullptr, &out), 1);  // the id is the caller's loss
    EXPECT_EQ(struct_dealloc(18049, out, 1), 1);
}

// The whole buffer must be 8 + pdu_length + head_room + tail_room octets; a
// mismatch leaves the out id as it was. An SMS-SUBMIT shows that a matching
// length reaches the decoder.
TEST(msg_peer_unpack_with_length, checks_the_whole_buffer_length) {
    std::vector<uint8_t> b = peer_message(from_hex("01840a816000000000000004d4f29c0e2b2b2b2b2b2b2b"), 2, 3);
    ASSERT_EQ(b.size(), 36u);
    for (uint32_t length : {0u, 7u, 8u, 35u, 37u, 36u + 65536u}) {
        uint16_t out_id = sentinel_id;
        void* out = untouched;
        EXPECT_EQ(msg_peer_unpack_with_length(919, b.data(), &out_id, &out, length), 0) << length;
        EXPECT_EQ(out_id, sentinel_id) << length;
        EXPECT_EQ(out, untouched) << length;
    }
    outcome o{0, sentinel_id, untouched};
    o.result = msg_peer_unpack_with_length(919, b.data(), &o.id, &o.out, 36);
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.id, 18153);
    release(o);
}

// Parts that add up beyond 65535 would match a length modulo 65536 that
// cannot hold the PDU: refused like any other mismatch.
TEST(msg_peer_unpack_with_length, refuses_parts_that_wrap_past_65535) {
    std::vector<uint8_t> b(8 + 10, 0);
    const peer_buffer h{40000, 0, 0, 25546};  // 40000 + 25546 = 65546 = 10 mod 65536
    std::memcpy(b.data(), &h, sizeof h);
    uint16_t out_id = sentinel_id;
    void* out = untouched;
    EXPECT_EQ(msg_peer_unpack_with_length(4343, b.data(), &out_id, &out, 18), 0);
    EXPECT_EQ(out_id, sentinel_id);
}

TEST(msg_peer_unpack, sms_ranges_refuse_every_id_but_the_three_tpdus) {
    for (uint32_t id : {920u, 925u, 928u, 1780u, 1805u, 1807u, 1808u, 1810u, 1828u}) {
        const outcome o = peer_unpack_pdu(id, "01840a816000000000000004d4f29c0e");
        EXPECT_EQ(o.result, 0) << id;
        EXPECT_EQ(o.id, 65535) << id;
        EXPECT_EQ(o.out, untouched) << id;
    }
    const struct {
        uint32_t peer_id;
        uint16_t structure_id;
    } tpdus[] = {{919, 18153}, {1806, 18151}, {1809, 18152}};
    for (const auto& t : tpdus) {
        const outcome o = peer_unpack_pdu(t.peer_id, "01840a816000000000000004d4f29c0e");
        EXPECT_EQ(o.result, 1) << t.peer_id;
        EXPECT_EQ(o.id, t.structure_id) << t.peer_id;
        release(o);
    }
}

// Refusals that the RR header decides before any codec runs, including PDUs
// too short for the header field that would be read next.
TEST(msg_peer_unpack, rr_headers_refuse_without_reading_past_the_pdu) {
    const struct {
        uint32_t peer_id;
        const char* pdu;
    } cases[] = {
        {4343, ""},     {4343, "06"},     {4343, "063f"},  // no type octet; unbound type 63
        {4598, "06"},   {4598, "0635"},   {4600, "0629"},   {4602, "06"},   {4602, "0627"},
        {4602, "05"},   {4602, "0529"},   {4603, "0329"},   {4603, "0629"},  // discriminator not RR: refused
        {4344, ""},     {4344, "49"},     {4344, "4905"},   {4344, "4906"},
        {4344, "490520"}, {4344, "49061f"}, {4344, "18"},   {4344, "15"},  // PD 5; type 31; neither form
        {4599, ""},     {4599, "06"},     {4599, "0616"},   {4599, "11"},   {4599, "05"},
    };
    for (const auto& c : cases) {
        const outcome o = peer_unpack_pdu(c.peer_id, c.pdu);
        EXPECT_EQ(o.result, 0) << c.peer_id << " " << c.pdu;
        EXPECT_EQ(o.id, 65535) << c.peer_id << " " << c.pdu;
        EXPECT_EQ(o.out, untouched) << c.peer_id << " " << c.pdu;
    }
}

// Each RR peer id and header form reaches its structure.
struct route_case {
    uint32_t peer_id;
    const char* pdu;
    uint16_t structure_id;
};

const route_case routes[] = {
    {4343, "063505", 18049},                                   // CIPHERING MODE COMMAND
    {4343, "060d00", 18060},                                   // CHANNEL RELEASE
    {4343, "062d00", 18059},                                   // PHYSICAL INFORMATION
    {4343, "061201", 18097},                                   // RR STATUS, downlink
    {4343, "062e0fc0380563410306209508238962", 18051},         // ASSIGNMENT COMMAND
    {4343, "064d62f22404d205042a1234c0", 18201},               // DTM INFORMATION
    {4343, "06490b", 18202},                                   // DTM REJECT
    {4343, "064e1105f412345678", 18205},                       // PACKET NOTIFICATION
    {4343, "06092512340f", 18206},                             // VGCS UPLINK GRANT
    {4343, "060e00", 18207},                                   // UPLINK RELEASE
    {4598, "0632", 18050},                                     // CIPHERING MODE COMPLETE
    {4598, "061201", 18097},                                   // RR STATUS, uplink
    {4598, "0616035359a6200b601404ef6503b8878d2100", 18094},   // CLASSMARK CHANGE
    {4598, "0634c430946102f81003100106", 18098},               // GPRS SUSPENSION REQUEST
    {4600, "062702035359a605f4312949c4", 18066},               // PAGING RESPONSE
    {4602, "062900", 18052},                                   // ASSIGNMENT COMPLETE
    {4602, "062c00", 18056},                                   // HANDOVER COMPLETE
    {4603, "062800", 18057},                                   // HANDOVER FAILURE
    {4603, "062f00", 18053},                                   // ASSIGNMENT FAILURE
    {4344, "49061d00000000000000000000000000007eff", 18074},   // SI 5, pseudo length
    {4344, "2d061e87e902f810031097ff2b2b2b2b2b2b2b", 18077},   // SI 6
    {4599, "061524a420e5516f30d68dc8000000000000", 18089},     // MEASUREMENT REPORT
};

TEST(msg_peer_unpack, rr_ids_reach_their_structures) {
    size_t decoded = 0;
    for (const auto& r : routes) {
        SCOPED_TRACE(r.pdu);
        if (!landed(r.structure_id)) continue;  // types of later message groups
        ++decoded;
        const outcome o = peer_unpack_pdu(r.peer_id, r.pdu);
        EXPECT_EQ(o.result, 1) << r.peer_id;
        EXPECT_EQ(o.id, r.structure_id) << r.peer_id;
        release(o);
    }
    EXPECT_GE(decoded, 12u);
}

// The RR message type is bits 1 to 7 of its octet. Each pair is a message
// whose type has bit 7 set and the neighbour a six-bit reading took it
// for, with the same content: the neighbour decodes, the other never comes
// out as the neighbour's structure.
struct seven_bit_case {
    uint32_t peer_id;
    const char* pdu;
    uint16_t structure_id;  // 65535: refused
    uint16_t never;         // the structure a six-bit reading gave
    const char* message;
};

const seven_bit_case seven_bit_cases[] = {
    {4343, "060d00", 18060, 65535, "CHANNEL RELEASE"},
    {4343, "064d00", 65535, 18060, "DTM INFORMATION, cut after its type"},
    {4343, "0608122b42", 18058, 65535, "RR-CELL CHANGE ORDER"},
    {4343, "0648122b42", 65535, 18058, "DTM ASSIGNMENT FAILURE"},
    {4598, "0648122b42", 65535, 18058, "DTM ASSIGNMENT FAILURE, uplink"},
    {4343, "060a0ce369", 18061, 65535, "PARTIAL RELEASE"},
    {4343, "064a0ce369", 65535, 18061, "DTM REQUEST"},
    {4598, "064a0ce369", 65535, 18061, "DTM REQUEST, uplink"},
    {4344, "4906061000000000000000000000000000000000", 18076, 65535, "SI 5ter"},
    {4344, "4906461000000000000000000000000000000000", 65535, 18076, "SI 21 behind a pseudo length"},
    {4599, "061524a420e5516f30d68dc8000000000000", 18089, 65535, "MEASUREMENT REPORT"},
    {4599, "065524a420e5516f30d68dc8000000000000", 65535, 18089, "type 0x55, unassigned"},
    {4602, "062900", 18052, 65535, "ASSIGNMENT COMPLETE"},
    {4602, "066900", 65535, 18052, "type 0x69, unassigned"},
    {4603, "062f00", 18053, 65535, "ASSIGNMENT FAILURE"},
    {4603, "066f00", 65535, 18053, "type 0x6F, unassigned"},
};

TEST(msg_peer_unpack, rr_type_is_read_with_seven_bits) {
    for (const auto& c : seven_bit_cases) {
        SCOPED_TRACE(c.message);
        if (c.structure_id != 65535 && !landed(c.structure_id)) continue;
        const outcome o = peer_unpack_pdu(c.peer_id, c.pdu);
        EXPECT_EQ(o.id, c.structure_id) << c.peer_id << " " << c.pdu;
        EXPECT_EQ(o.result, c.structure_id == 65535 ? 0 : 1) << c.peer_id << " " << c.pdu;
        if (c.never != 65535) {
            EXPECT_NE(o.id, c.never) << c.peer_id << " " << c.pdu;
        }
        release(o);
    }
}

// Cut short anywhere, a PDU is decoded from the octets it has: the buffer
// ends with it, so a read past it shows under the address sanitizer.
TEST(msg_peer_unpack, rr_decodes_read_no_further_than_the_pdu) {
    for (const auto& r : routes) {
        if (!landed(r.structure_id)) continue;
        const std::vector<uint8_t> whole = from_hex(r.pdu);
        for (size_t n = 0; n < whole.size(); ++n) {
            std::vector<uint8_t> b = peer_message({whole.begin(), whole.begin() + long(n)});
            const outcome o = peer_unpack(r.peer_id, b);
            if (o.result == 1) {
                EXPECT_EQ(o.id, r.structure_id) << r.pdu << " cut " << n;
            } else {
                EXPECT_EQ(o.id, 65535) << r.pdu << " cut " << n;
            }
            release(o);
        }
    }
}

// Peer-only CSN.1 results are csn_result_blocks: struct_dealloc releases
// them whole whatever the free flag says (the leak checker sees the rest).
TEST(msg_peer_unpack, peer_only_results_are_released_with_the_flag_clear) {
    ASSERT_TRUE(landed(18052));
    const outcome o = peer_unpack_pdu(4602, "062900");
    ASSERT_EQ(o.result, 1);
    EXPECT_EQ(o.id, 18052);
    EXPECT_EQ(struct_dealloc(o.id, o.out, 0), 1);
}

// The PDU sits behind head room; the decoders get it and its length only.
TEST(msg_peer_unpack, rr_decode_starts_behind_the_head_room) {
    ASSERT_TRUE(landed(18049));
    std::vector<uint8_t> b = peer_message(from_hex("063505"), 5, 0);
    const outcome o = peer_unpack(4343, b);
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.id, 18049);
    release(o);
}

// A message of the table whose decoder fails releases what it made: an
// ASSIGNMENT COMPLETE or HANDOVER FAILURE without its RR cause.
TEST(msg_peer_unpack, csn_decode_failure_is_released_and_refused) {
    ASSERT_TRUE(landed(18052) && landed(18057));
    for (const auto& [peer_id, pdu] : {std::pair{4602u, "0629"}, std::pair{4603u, "0628"}}) {
        const outcome o = peer_unpack_pdu(peer_id, pdu);
        EXPECT_EQ(o.result, 0) << pdu;
        EXPECT_EQ(o.id, 65535) << pdu;
        EXPECT_EQ(o.out, untouched) << pdu;
    }
}

TEST(header_probe, counts_the_optional_octets_of_a_control_header) {
    const struct {
        const char* block;
        uint8_t expected;
    } cases[] = {
        {"4084", 0},  // payload type 1
        {"0084", 0},  // payload type 0
        {"c084", 0},  // payload type 3
        {"8000", 1},  // payload type 2, AC 0
        {"8001", 2},  // payload type 2, AC 1
        {"bffe", 1},  // every other header bit set, AC 0
    };
    for (const auto& c : cases) EXPECT_EQ(header_probe(from_hex(c.block).data()), c.expected) << c.block;
}

// The raw path: a tag that differs anywhere, or lacks its NUL, sends the
// buffer to the byte-code engine, which knows no structure for 0xFEFEFEFE.
TEST(msg_peer_unpack, raw_tag_must_match_to_its_terminating_nul) {
    const std::vector<uint8_t> dummy = from_hex("47942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b");
    for (size_t broken : {size_t(0), size_t(6), size_t(48), size_t(49)}) {
        std::vector<uint8_t> b = raw_peer_message(dummy, 23);
        b[12 + broken] = broken == 49 ? '!' : '?';
        const outcome o = peer_unpack(0xFEFEFEFE, b);
        EXPECT_EQ(o.result, 0) << broken;
        EXPECT_EQ(o.id, 65535) << broken;
    }
}

struct raw_case {
    const char* block;
    uint32_t raw_length;
    uint16_t structure_id;  // 0: refused
};

const raw_case raw_cases[] = {
    {"47942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 23, 18127},  // Dummy Control Block
    {"40847ff76ee67eab2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 23, 18100},  // Packet Access Reject
    {"40882b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 23, 18106},  // type 34
    {"40182b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 23, 0},      // type 6: not a raw type
    {"40fc2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 23, 0},      // type 63
    {"408cf82b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 23, 18132},  // PDCH Release
    {"40580c0b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 23, 18203},  // Packet Physical Information
    {"40542b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 23, 0},      // type 21 (PS Handover Command): not built
};

// A raw block whose decoder fails is refused with everything released.
TEST(msg_peer_unpack, raw_decode_failure_is_released_and_refused) {
    for (const char* block : {"4913e00850884013a8048b2b2b2b2b2b2b2b2b2b2b2b2b", "408c782b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"}) {
        ASSERT_TRUE(landed(18133) && landed(18132));
        std::vector<uint8_t> b = raw_peer_message(from_hex(block), 23);
        const outcome o = peer_unpack(0xFEFEFEFE, b);
        EXPECT_EQ(o.result, 0) << block;
        EXPECT_EQ(o.id, 65535) << block;
        EXPECT_EQ(o.out, untouched) << block;
    }
}

TEST(msg_peer_unpack, raw_blocks_reach_their_csn_structures) {
    for (const auto& c : raw_cases) {
        SCOPED_TRACE(c.block);
        if (c.structure_id != 0 && !landed(c.structure_id)) continue;  // types of later message groups
        std::vector<uint8_t> b = raw_peer_message(from_hex(c.block), c.raw_length);
        const outcome o = peer_unpack(0xFEFEFEFE, b);
        EXPECT_EQ(o.result, c.structure_id != 0 ? 1 : 0);
        EXPECT_EQ(o.id, c.structure_id != 0 ? c.structure_id : 65535);
        release(o);
    }
}

// Payload type 2 with RBSN 0 and FS 0 is one block of several: accepted
// only when the raw data goes on past 23 octets. The optional octet then
// moves the message type to octet 2.
TEST(msg_peer_unpack, raw_split_block_needs_more_than_23_octets) {
    ASSERT_TRUE(landed(18127));
    // Payload type 2, RRBP 0, S/P 0, USF 0 | RBSN 0, RTI 0, FS 0, AC 0 | type 37.
    const std::vector<uint8_t> block = from_hex("8000942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b");
    std::vector<uint8_t> exact = raw_peer_message({block.begin(), block.begin() + 23}, 23);
    const outcome refused = peer_unpack(0xFEFEFEFE, exact);
    EXPECT_EQ(refused.result, 0);
    EXPECT_EQ(refused.id, 65535);
    std::vector<uint8_t> longer = raw_peer_message(block, 24);
    const outcome accepted = peer_unpack(0xFEFEFEFE, longer);
    EXPECT_EQ(accepted.result, 1);
    EXPECT_EQ(accepted.id, 18127);
    release(accepted);
    // FS 1 (a single block) needs no more data.
    std::vector<uint8_t> single = from_hex("8002942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b");
    std::vector<uint8_t> fs = raw_peer_message(single, 23);
    const outcome final_segment = peer_unpack(0xFEFEFEFE, fs);
    EXPECT_EQ(final_segment.result, 1);
    EXPECT_EQ(final_segment.id, 18127);
    release(final_segment);
}

// raw_length does not bound the block: hosts give the 23 octets whatever it
// says, and it only tells a segment of a longer message from a single block.
TEST(msg_peer_unpack, raw_length_does_not_cut_the_block) {
    ASSERT_TRUE(landed(18127));
    const std::vector<uint8_t> dummy = from_hex("41942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b");
    for (uint32_t length : {0u, 1u, 2u, 22u, 23u}) {
        std::vector<uint8_t> b = raw_peer_message(dummy, length);
        const outcome o = peer_unpack(0xFEFEFEFE, b);
        EXPECT_EQ(o.result, 1) << length;
        EXPECT_EQ(o.id, 18127) << length;
        release(o);
    }
}

// With its size known, a buffer under the raw id is read no further than
// it goes: too short for the tag, it is a normal-form buffer for the
// byte-code engine; a block that runs past the end is cut there.
TEST(msg_peer_unpack_with_length, raw_id_reads_no_further_than_the_buffer) {
    std::vector<uint8_t> normal = peer_message(from_hex("4794"));
    uint16_t out_id = sentinel_id;
    void* out = untouched;
    EXPECT_EQ(msg_peer_unpack_with_length(0xFEFEFEFE, normal.data(), &out_id, &out, uint32_t(normal.size())), 0);
    EXPECT_EQ(out_id, 65535);
    // Raw header whose normal-form reading matches the buffer (pdu_length 6,
    // head room 50 from tag_span), and two raw octets although raw_length says 23.
    std::vector<uint8_t> raw = raw_peer_message(from_hex("4794"), 23);
    const uint16_t pdu_length = 6;
    std::memcpy(raw.data(), &pdu_length, 2);
    ASSERT_EQ(raw.size(), 8u + 6 + 50);
    const outcome o = [&] {
        outcome r{0, sentinel_id, untouched};
        r.result = msg_peer_unpack_with_length(0xFEFEFEFE, raw.data(), &r.id, &r.out, uint32_t(raw.size()));
        return r;
    }();
    ASSERT_TRUE(landed(18127));
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.id, 18127);
    release(o);
}

// Ids of the RR range without a binding, and ids outside every range, go to
// the byte-code engine; unknown messages are refused there.
TEST(msg_peer_unpack, other_ids_take_the_bytecode_path) {
    for (uint32_t id : {3992u, 4342u, 4601u, 4865u, 1u, 5000u, 0xFEFEFEFDu}) {
        const outcome o = peer_unpack_pdu(id, "0635");
        EXPECT_EQ(o.result, 0) << id;
        EXPECT_EQ(o.id, 65535) << id;
        EXPECT_EQ(o.out, untouched) << id;
    }
}

// The byte-code path: the engine's look-up names the structure, its decode
// fills a 4096-octet block. A decode that fails frees that block.
int32_t engine_lookup(uint32_t peer_id, const std::vector<uint8_t>& pdu) {
    bytecode::init();
    return bytecode::find_structure_id(peer_id, pdu.data(), uint32_t(pdu.size() * 8));
}

bool engine_decodes(uint32_t peer_id, const std::vector<uint8_t>& pdu) {
    const int32_t id = engine_lookup(peer_id, pdu);
    if (id < 0) return false;
    std::vector<uint8_t> block(4096);
    std::vector<uint8_t> input = pdu;
    return bytecode::unpack(uint16_t(id), block.data(), 4096, input.data(), uint32_t(input.size() * 8)) >= 0;
}

TEST(msg_peer_unpack, nas_messages_take_the_bytecode_path) {
    const struct {
        uint32_t peer_id;
        const char* pdu;
        const char* structure;
    } cases[] = {
        {627, "030504066004020005815e068143216587f9", "cc_peer_setup_nw_ms_struct"},  // CC SETUP
        {562, "050242f61000011705f478563412", "mm_peer_lu_acc_struct"},              // LOCATION UPDATING ACCEPT
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> pdu = from_hex(c.pdu);
        ASSERT_TRUE(engine_decodes(c.peer_id, pdu)) << c.pdu;
        std::vector<uint8_t> b = peer_message(pdu, 3, 1);
        const outcome o = peer_unpack(c.peer_id, b);
        EXPECT_EQ(o.result, 1) << c.pdu;
        EXPECT_EQ(o.id, engine_lookup(c.peer_id, pdu)) << c.pdu;
        ASSERT_NE(bytecode::structure_name(o.id), nullptr);
        EXPECT_STREQ(bytecode::structure_name(o.id), c.structure);
        release(o);
    }
}

TEST(msg_peer_unpack, bytecode_decode_failure_frees_the_block) {
    const std::vector<uint8_t> pdu = from_hex("03050401a0");
    // A message the engine maps to a structure and then fails to decode.
    // Without that the test proves nothing: the message must be refused.
    ASSERT_GE(engine_lookup(564, pdu), 0);
    ASSERT_FALSE(engine_decodes(564, pdu)) << "the engine decodes this message now: pick one it refuses";
    const outcome o = peer_unpack_pdu(564, "03050401a0");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.id, 65535);
    EXPECT_EQ(o.out, untouched);
}

// An RR id whose PDU is not RR (discriminator 5, mobility management) is the
// engine's to decide, under the RR id; 4602 and 4603 refuse it themselves.
TEST(msg_peer_unpack, non_rr_pdu_of_an_rr_id_goes_to_the_engine) {
    const std::vector<uint8_t> pdu = from_hex("050242f61000011705f478563412");
    for (uint32_t id : {4343u, 4598u, 4600u}) {
        std::vector<uint8_t> b = peer_message(pdu);
        const outcome o = peer_unpack(id, b);
        const int32_t expected = engine_decodes(id, pdu) ? engine_lookup(id, pdu) : 65535;
        EXPECT_EQ(o.id, expected) << id;
        EXPECT_EQ(o.result, expected != 65535 ? 1 : 0) << id;
        release(o);
    }
}

TEST(msg_peer_print, prints_nothing) {
    std::vector<uint8_t> b = peer_message(from_hex("063505"));
    void* a = untouched;
    void* c = untouched;
    EXPECT_EQ(msg_peer_print(4343, b.data(), &a, &c), 0);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(c, nullptr);
    a = untouched;
    c = untouched;
    EXPECT_EQ(msg_peer_print(4343, nullptr, &a, &c), 0);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(c, nullptr);
    void* x = std::malloc(8);
    void* y = nullptr;
    EXPECT_EQ(free_printed_peer_message(&x, &y), 1);
    EXPECT_EQ(x, nullptr);
    EXPECT_EQ(y, nullptr);
}

}  // namespace
}  // namespace ksv::api
