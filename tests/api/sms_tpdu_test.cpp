// The SMS TPDU decoders: the data coding scheme, worked fields of real
// TPDUs, tshark as oracle for SMS-DELIVER and SMS-STATUS-REPORT, PDUs cut
// short at every octet, and release through struct_dealloc.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "api/dispatch.h"
#include "api/sms_tpdu.h"
#include "tests/api/test_support.h"

namespace ksv::api {
namespace {

using test::from_hex;
using test::peer_message;
using test::to_hex;

// One line of the corpus file: family selects the peer id through peer_id_of, and hex is the whole
// TPDU, which from_hex turns into the octets handed to peer_decode.
struct corpus_tpdu {
    std::string family;
    std::string hex;
};

// Reads name, tab, hex from each line and skips empty lines and those starting with '#'. A file
// that can't be opened gives an empty list, not an error, so callers that loop over the result
// then run no cases.
std::vector<corpus_tpdu> load_corpus() {
    std::vector<corpus_tpdu> out;
    std::ifstream in(std::string(KSV_TEST_DATA_DIR) + "/sms_tpdus.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Each line kept needs its tab: without one, find gives npos, and npos + 1 wraps to 0, so
        // both members would hold the whole line.
        const size_t tab = line.find('\t');
        out.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return out;
}

// Maps a corpus family to the id msg_peer_unpack takes. This is not the id of the result: 919
// decodes to a structure with id 18153. Any family other than the two named is treated as a status
// report, so a new family needs its own line here.
uint32_t peer_id_of(const std::string& family) {
    if (family == "sms_tpdu_submit") return 919;
    if (family == "sms_tpdu_deliver") return 1806;
    return 1809;
}

// Decodes through msg_peer_unpack from a buffer of exactly the PDU's size.
void* peer_decode(uint32_t peer_id, const std::vector<uint8_t>& pdu, uint16_t* id) {
    // This buffer dies on return while callers go on reading the result, so a decoded structure
    // must hold its own copies and never point into the input.
    std::vector<uint8_t> b = peer_message(pdu);
    void* out = nullptr;
    // EXPECT rather than ASSERT, because an ASSERT can't be used in a function that returns a
    // value. On a refusal out may still be null, so callers check the pointer before using it. The
    // caller owns the result and releases it with struct_dealloc under the id stored in *id, not
    // under peer_id.
    EXPECT_EQ(msg_peer_unpack(peer_id, b.data(), id, &out), 1);
    return out;
}

// Alphabet 0 is the 7-bit default, 1 is 8-bit data and 2 is UCS2; message class 4 means no class.
// For example 0x35 is 0011 0101: bit 5 gives compressed, bit 4 says the class bits count, bits 3-2
// give alphabet 1 and bits 1-0 give class 1. In 0x48 bit 4 is clear, so the class is 4.
TEST(sms_dcs_parse, reports_alphabet_class_and_compression) {
    const struct {
        uint8_t dcs;
        uint32_t alphabet, message_class, compressed;
        bool waiting;
    } cases[] = {
        {0x00, 0, 4, 0, false}, {0x04, 1, 4, 0, false}, {0x08, 2, 4, 0, false}, {0x0C, 0, 4, 0, false},
        {0x10, 0, 0, 0, false}, {0x13, 0, 3, 0, false}, {0x16, 1, 2, 0, false}, {0x20, 0, 4, 1, false},
        {0x35, 1, 1, 1, false}, {0x48, 2, 4, 0, false}, {0x80, 0, 4, 0, false}, {0xB5, 0, 4, 0, false},
        {0xC0, 0, 4, 0, true},  {0xD8, 0, 4, 0, true},  {0xE0, 2, 4, 0, true},  {0xF0, 0, 0, 0, false},
        {0xF4, 1, 0, 0, false}, {0xF7, 1, 3, 0, false}, {0xF8, 0, 4, 0, false},
    };
    for (const auto& c : cases) {
        // 9 is not a valid result for any of the three, so an output the parser fails to write
        // shows up as a mismatch.
        uint32_t alphabet = 9, message_class = 9, compressed = 9;
        // The record starts with bit 0 of its first octet already set. A waiting indication must
        // add bit 1 and keep bit 0, giving 0x03; any other scheme must leave the 0x01 as it is.
        uint8_t waiting[12] = {0x01};
        sms_dcs_parse(c.dcs, &alphabet, &message_class, &compressed, waiting);
        EXPECT_EQ(alphabet, c.alphabet) << int(c.dcs);
        EXPECT_EQ(message_class, c.message_class) << int(c.dcs);
        EXPECT_EQ(compressed, c.compressed) << int(c.dcs);
        uint32_t flag = 0;
        // The flag is a 32-bit value at offset 8 of the record; memcpy reads it without asking for
        // any alignment of the octet array.
        std::memcpy(&flag, waiting + 8, 4);
        EXPECT_EQ(flag, c.waiting ? 1u : 0u) << int(c.dcs);
        EXPECT_EQ(waiting[0], c.waiting ? 0x03 : 0x01) << int(c.dcs);
        sms_dcs_parse(c.dcs, &alphabet, &message_class, &compressed, nullptr);  // no record: fine
    }
}

// Septets are packed, so the octet count is udl * 7 / 8 rounded up: 160 septets are 1120 bits or
// 140 octets, and 4 septets are 28 bits or 4 octets. Compressed text (0x20) counts octets although
// its alphabet is 0. The length 0x10008 gives the same 7 octets as 8 septets, so its high bits
// don't count.
TEST(sms_ud_octets, counts_septets_unless_the_data_is_octets) {
    const struct {
        uint8_t dcs;
        uint32_t udl, octets, in_octets;
    } cases[] = {
        {0x00, 160, 140, 0}, {0x00, 4, 4, 0},   {0x00, 1, 1, 0},   {0x00, 0, 0, 0},  {0x00, 0x10008, 7, 0},
        {0x04, 50, 50, 1},   {0xF4, 10, 10, 1}, {0xE0, 20, 20, 1}, {0x20, 30, 30, 1}, {0x08, 140, 140, 1},
        {0xF0, 160, 140, 0}, {0xC0, 8, 7, 0},   {0x0C, 8, 7, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sms_ud_octets(c.dcs, c.udl), c.octets) << int(c.dcs) << " " << c.udl;
        EXPECT_EQ(sms_ud_in_octets(c.dcs), c.in_octets) << int(c.dcs);
    }
}

TEST(sms_submit, decodes_every_field_of_a_real_tpdu) {
    uint16_t id = 0;
    // The first octet 0x11 is 0001 0001: message type 1 in the low two bits and validity format 2
    // in bits 4-3. The address follows the message reference as digit count 9, type 0x91 and five
    // octets of digits, so it fills 2 + 5 = 7 octets of its buffer.
    auto* r = static_cast<sms_submit_result*>(peer_decode(919, from_hex("1100099121436587f90008f40a4e16754c60a8597dff01"), &id));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(id, 18153);
    EXPECT_EQ(r->first.rp, 0);
    EXPECT_EQ(r->first.udhi, 0);
    EXPECT_EQ(r->first.third, 0);
    EXPECT_EQ(r->first.fourth, 2);  // relative validity period
    EXPECT_EQ(r->first.fifth, 0);
    EXPECT_EQ(r->first.mti, 1);
    EXPECT_EQ(r->mr, 0);
    EXPECT_EQ(to_hex(r->address, 7), "099121436587f9");
    EXPECT_EQ(r->address_capacity, 12);
    EXPECT_EQ(r->pid, 0);
    EXPECT_EQ(r->dcs, 8);
    EXPECT_EQ(r->validity_used, 1);
    EXPECT_EQ(r->validity_capacity, 7);
    EXPECT_EQ(r->validity[0], 0xF4);
    EXPECT_EQ(r->udl, 10);
    EXPECT_EQ(r->user_data_used, 10);  // UCS2 counts octets
    EXPECT_EQ(r->user_data_capacity, 140);
    EXPECT_EQ(to_hex(r->user_data, 10), "4e16754c60a8597dff01");
    // The id here is the one the decode returned; it tells struct_dealloc which buffers the
    // structure owns.
    EXPECT_EQ(struct_dealloc(id, r, 1), 1);
}

// Bits 4-3 of the first octet decide how many validity octets stand between the DCS and the user
// data length: none for 0, one for 2 and seven for 3. A wrong count would shift the length and the
// data, which the last column catches. In the third row udl is 0x17, so 23 septets are 161 bits
// and take 21 octets.
TEST(sms_submit, validity_period_by_its_format) {
    const struct {
        const char* tpdu;
        uint8_t used;
        const char* validity;
        uint8_t user_data_used;
    } cases[] = {
        {"01840a816000000000000004d4f29c0e", 0, "", 4},                                        // VPF 0
        {"1100099121436587f90008f40a4e16754c60a8597dff01", 1, "f4", 10},                     // VPF 2
        {"19000b917228001011f100003170013193008017d474bb3ca787db70903dcc4e93d3f43c885e9ed301", 7,
         "31700131930080", 21},                                                             // VPF 3
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> pdu = from_hex(c.tpdu);
        sms_submit_result r{};
        ASSERT_TRUE(sms_submit_init(&r));
        // The decoder returns the bits it consumed, so the size times 8 shows that the whole TPDU
        // was used, with nothing left over.
        EXPECT_EQ(sms_submit_decode(&r, pdu.data(), 0, uint32_t(pdu.size()), 0), pdu.size() * 8) << c.tpdu;
        EXPECT_EQ(r.validity_used, c.used) << c.tpdu;
        EXPECT_EQ(to_hex(r.validity, c.used), c.validity) << c.tpdu;
        EXPECT_EQ(r.user_data_used, c.user_data_used) << c.tpdu;
        // The structure is on the stack, so the flag must be false: only the buffers from
        // sms_submit_init are freed, never the block itself.
        sms_release(sms_submit_id, &r, false);
    }
}

// More than 20 digits are stored as 20, and the ten digit octets that 20
// digits take are read; the fields after them follow from there.
TEST(sms_submit, address_longer_than_20_digits_is_cut_to_20) {
    // The length octet 0x19 claims 25 digits, which would take 13 octets, but only ten follow
    // before the PID. Cut to 20 (0x14), the address is 2 + 10 = 12 octets and exactly fills its
    // buffer, and the PID, DCS and length are found right behind it.
    const std::vector<uint8_t> pdu = from_hex("0107199111223344556677889900" "00" "04" "02" "abcd");
    sms_submit_result r{};
    ASSERT_TRUE(sms_submit_init(&r));
    sms_submit_decode(&r, pdu.data(), 0, uint32_t(pdu.size()), 0);
    EXPECT_EQ(to_hex(r.address, 12), "149111223344556677889900");
    EXPECT_EQ(r.pid, 0x00);
    EXPECT_EQ(r.dcs, 0x04);
    EXPECT_EQ(r.udl, 2);
    EXPECT_EQ(to_hex(r.user_data, r.user_data_used), "abcd");
    sms_release(sms_submit_id, &r, false);
}

TEST(sms_deliver, decodes_every_field_of_a_real_tpdu) {
    uint16_t id = 0;
    // The first octet 0x04 has only bit 2 set, which lands in first.fifth, and message type 0.
    // Eleven digits take six octets, so the address is 8 octets long; the last digit octet 0xf0
    // holds a filler in its high half.
    auto* r = static_cast<sms_deliver_result*>(peer_decode(1806, from_hex("040b913306000000f000007101911172758004d4f29c0e"), &id));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(id, 18151);
    EXPECT_EQ(r->first.fifth, 1);  // TP-MMS
    EXPECT_EQ(r->first.mti, 0);
    EXPECT_EQ(to_hex(r->address, 8), "0b913306000000f0");
    EXPECT_EQ(r->address_capacity, 12);
    EXPECT_EQ(to_hex(r->scts, 7), "71019111727580");
    EXPECT_EQ(r->udl, 4);
    EXPECT_EQ(r->user_data_used, 4);
    EXPECT_EQ(to_hex(r->user_data, 4), "d4f29c0e");
    EXPECT_EQ(struct_dealloc(id, r, 1), 1);
}

// The TPDU ends with the status octet, 25 octets in. The parameter indicator is then absent and
// must read as 0, and the user data buffer is there all the same with its full capacity.
TEST(sms_status_report, stops_after_the_status_when_no_parameters_follow) {
    uint16_t id = 0;
    auto* r = static_cast<sms_status_report_result*>(
        peer_decode(1809, from_hex("06d60b911326880736f4111011719551401110117195714000"), &id));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(id, 18152);
    EXPECT_EQ(r->first.mti, 2);
    EXPECT_EQ(r->mr, 0xD6);
    EXPECT_EQ(to_hex(r->address, 8), "0b911326880736f4");
    EXPECT_EQ(to_hex(r->scts, 7), "11101171955140");
    EXPECT_EQ(to_hex(r->dt, 7), "11101171957140");
    EXPECT_EQ(r->st, 0);
    EXPECT_EQ(r->pi, 0);
    EXPECT_EQ(r->user_data_capacity, 143);
    EXPECT_EQ(struct_dealloc(id, r, 1), 1);
}

// Each tail begins with the parameter indicator: bit 0 announces the PID, bit 1 the DCS and bit 2
// the length with its user data, in that order. With the DCS absent it stays 0, so the data is
// counted in septets: 3 septets are 21 bits and take 3 octets.
TEST(sms_status_report, parameter_indicator_selects_the_optional_fields) {
    const std::string head = "06d60b911326880736f4111011719551401110117195714000";
    const struct {
        const char* tail;
        uint8_t pid, dcs, udl, used;
    } cases[] = {
        {"01" "7f", 0x7F, 0, 0, 0},
        {"02" "04", 0, 0x04, 0, 0},
        {"04" "03" "414243", 0, 0, 3, 3},  // default alphabet: 3 septets in 3 octets
        {"07" "00" "04" "02" "aabb", 0, 0x04, 2, 2},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> pdu = from_hex(head + c.tail);
        sms_status_report_result r{};
        ASSERT_TRUE(sms_status_report_init(&r));
        EXPECT_EQ(sms_status_report_decode(&r, pdu.data(), 0, uint32_t(pdu.size()), 0), pdu.size() * 8) << c.tail;
        EXPECT_EQ(r.pid, c.pid) << c.tail;
        EXPECT_EQ(r.dcs, c.dcs) << c.tail;
        EXPECT_EQ(r.udl, c.udl) << c.tail;
        EXPECT_EQ(r.user_data_used, c.used) << c.tail;
        sms_release(sms_status_report_id, &r, false);
    }
}

// The octets of a result that are not pointers, and its buffers.
struct result_shape {
    std::vector<std::pair<size_t, size_t>> plain;    // offset, length
    std::vector<std::pair<size_t, size_t>> buffers;  // pointer offset, capacity
};

// The plain ranges are written out as numbers that step around the pointers and padding, while the
// pointer slots come from offsetof. A change to a result structure must be carried into the ranges
// by hand. Any id other than the first two gets the status report's shape.
result_shape shape_of(uint16_t id) {
    if (id == sms_submit_id)
        return {{{0, 9}, {16, 4}, {24, 3}},
                {{offsetof(sms_submit_result, address), 12}, {offsetof(sms_submit_result, validity), 7},
                 {offsetof(sms_submit_result, user_data), 140}}};
    if (id == sms_deliver_id)
        return {{{0, 8}, {12, 12}},
                {{offsetof(sms_deliver_result, address), 12}, {offsetof(sms_deliver_result, user_data), 140}}};
    return {{{0, 9}, {16, 21}},
            {{offsetof(sms_status_report_result, address), 12}, {offsetof(sms_status_report_result, user_data), 143}}};
}

// Cut short anywhere, a TPDU decodes without a read past its end (the
// sanitizer sees the exact-size buffer), and every field is either what
// the whole TPDU gives or absent.
TEST(sms_tpdu, short_pdus_keep_the_fields_that_fit) {
    for (const auto& t : load_corpus()) {
        const std::vector<uint8_t> whole = from_hex(t.hex);
        const uint32_t peer_id = peer_id_of(t.family);
        uint16_t id = 0;
        auto* full = static_cast<uint8_t*>(peer_decode(peer_id, whole, &id));
        ASSERT_NE(full, nullptr) << t.hex;
        const result_shape shape = shape_of(id);
        // Starts at 0, so even an empty TPDU must give a structure with its buffers in place: the
        // loops below read through the buffer pointers without a null check.
        for (size_t n = 0; n < whole.size(); ++n) {
            uint16_t cut_id = 0;
            auto* cut = static_cast<uint8_t*>(peer_decode(peer_id, {whole.begin(), whole.begin() + long(n)}, &cut_id));
            ASSERT_NE(cut, nullptr);
            for (const auto& [offset, length] : shape.plain)
                for (size_t i = offset; i < offset + length; ++i)
                    if (cut[i] != 0) {
                        EXPECT_EQ(cut[i], full[i]) << t.hex << " cut " << n << " at " << i;
                    }
            // Goes over the full capacity and not just the octets used, so anything left behind
            // the decoded data in the cut result is compared too. A zero octet counts as absent.
            for (const auto& [slot, capacity] : shape.buffers) {
                uint8_t* a = nullptr;
                uint8_t* b = nullptr;
                std::memcpy(&a, full + slot, sizeof a);
                std::memcpy(&b, cut + slot, sizeof b);
                for (size_t i = 0; i < capacity; ++i)
                    if (b[i] != 0) {
                        EXPECT_EQ(b[i], a[i]) << t.hex << " cut " << n << " buffer at " << slot;
                    }
            }
            EXPECT_EQ(struct_dealloc(cut_id, cut, 1), 1);
        }
        EXPECT_EQ(struct_dealloc(id, full, 1), 1);
    }
}

// With the free flag clear the buffers go and the block stays.
TEST(sms_tpdu, dealloc_releases_the_buffers_and_the_block_when_asked) {
    uint16_t id = 0;
    void* r = peer_decode(919, from_hex("01840a816000000000000004d4f29c0e"), &id);
    ASSERT_NE(r, nullptr);
    // The user data pointer must be null after this call; that is what lets the second call
    // release the block without freeing the buffers twice.
    EXPECT_EQ(struct_dealloc(id, r, 0), 1);
    EXPECT_EQ(static_cast<sms_submit_result*>(r)->user_data, nullptr);
    EXPECT_EQ(struct_dealloc(id, r, 1), 1);  // buffers already gone: only the block
}

// tshark's gsm_sms dissector as oracle: SMS-DELIVER and SMS-STATUS-REPORT
// in its default direction (from the service centre), SMS-SUBMIT in frames
// marked as received; its fields must agree with ours.
TEST(sms_tpdu, fields_agree_with_tshark) {
    if (!test::have_tshark()) GTEST_SKIP() << "tshark not installed";
    size_t compared = 0;
    // Two runs, since the direction applies to a whole tshark run and the same message type bits
    // stand for different messages in each direction.
    for (const bool submits : {false, true}) {
        std::vector<corpus_tpdu> tpdus;
        std::vector<std::vector<uint8_t>> pdus;
        for (const auto& t : load_corpus()) {
            if ((t.family == "sms_tpdu_submit") != submits) continue;
            tpdus.push_back(t);
            pdus.push_back(from_hex(t.hex));
        }
        const std::vector<test::tshark_frame> frames = test::run_tshark("gsm_sms", pdus, submits);
        // Frames and TPDUs are paired by index below, so a missing frame must stop the test before
        // the loop.
        ASSERT_EQ(frames.size(), pdus.size()) << "tshark decoded no frames";
        for (size_t k = 0; k < tpdus.size(); ++k) {
            SCOPED_TRACE(tpdus[k].hex);
            // A copy that isn't const, so that fields can be looked up with [] below.
            test::tshark_frame f = frames[k];
            ASSERT_TRUE(f.count("gsm_sms.tp-mti")) << "tshark gave no SMS fields";
            uint16_t id = 0;
            void* r = peer_decode(peer_id_of(tpdus[k].family), pdus[k], &id);
            ASSERT_NE(r, nullptr);
            // Each of the three results begins with its first octet fields, so they can be read
            // before the id is looked at. The reference points into r, so the release has to come
            // after the last comparison.
            const sms_first_octet& first = *static_cast<sms_first_octet*>(r);
            EXPECT_EQ(std::to_string(first.mti), f["gsm_sms.tp-mti"].show);
            EXPECT_EQ(std::to_string(first.udhi), f["gsm_sms.tp-udhi"].show);
            if (id == sms_submit_id) {
                const auto* m = static_cast<const sms_submit_result*>(r);
                EXPECT_EQ(std::to_string(first.rp), f["gsm_sms.tp-rp"].show);
                // third and fifth hold bits 5 and 2 of the first octet, whose meaning depends on
                // the message: here the status report request and reject duplicates, in
                // SMS-DELIVER the status report indication and more messages to send.
                EXPECT_EQ(std::to_string(first.third), f["gsm_sms.tp-srr"].show);
                EXPECT_EQ(std::to_string(first.fourth), f["gsm_sms.tp-vpf"].show);
                EXPECT_EQ(std::to_string(first.fifth), f["gsm_sms.tp-rd"].show);
                EXPECT_EQ(std::to_string(m->mr), f["gsm_sms.tp-mr"].show);
                EXPECT_EQ(std::to_string(m->address[0]), f["gsm_sms.dis_field_addr.length"].show);
                // address[0] counts digits, address[1] is the type and the digits start at address
                // + 2, two to an octet. Adding 1 before halving keeps the last of an odd count: 9
                // digits give 5 octets.
                EXPECT_EQ(to_hex(m->address + 2, (m->address[0] + 1) / 2), f["gsm_sms.tp-da"].value);
                EXPECT_EQ(std::to_string(m->pid), f["gsm_sms.tp-pid"].show);
                EXPECT_EQ(to_hex(&m->dcs, 1), f["gsm_sms.tp-dcs"].value);
                // Only the relative format, with its single octet, is compared here.
                if (m->validity_used == 1) {
                    EXPECT_EQ(to_hex(m->validity, 1), f["gsm_sms.vp.validity_period"].value);
                }
                // This is the length as sent, which counts septets for 7-bit text, not the octets
                // stored in user_data.
                EXPECT_EQ(std::to_string(m->udl), f["gsm_sms.tp.user_data_length"].show);
            } else if (id == sms_deliver_id) {
                const auto* d = static_cast<const sms_deliver_result*>(r);
                EXPECT_EQ(std::to_string(first.rp), f["gsm_sms.tp-rp"].show);
                EXPECT_EQ(std::to_string(first.third), f["gsm_sms.tp-sri"].show);
                EXPECT_EQ(std::to_string(first.fifth), f["gsm_sms.tp-mms"].show);
                EXPECT_EQ(std::to_string(d->address[0]), f["gsm_sms.dis_field_addr.length"].show);
                EXPECT_EQ(to_hex(d->address + 2, (d->address[0] + 1) / 2), f["gsm_sms.tp-oa"].value);
                EXPECT_EQ(std::to_string(d->pid), f["gsm_sms.tp-pid"].show);
                EXPECT_EQ(to_hex(&d->dcs, 1), f["gsm_sms.tp-dcs"].value);
                EXPECT_EQ(std::to_string(d->udl), f["gsm_sms.tp.user_data_length"].show);
            } else {
                const auto* s = static_cast<const sms_status_report_result*>(r);
                EXPECT_EQ(std::to_string(first.fifth), f["gsm_sms.tp-mms"].show);
                EXPECT_EQ(std::to_string(s->mr), f["gsm_sms.tp-mr"].show);
                EXPECT_EQ(std::to_string(s->address[0]), f["gsm_sms.dis_field_addr.length"].show);
            }
            EXPECT_EQ(struct_dealloc(id, r, 1), 1);
            ++compared;
        }
    }
    // The total over both directions. It fails if the corpus was not read or a family was passed
    // over, and has to change when TPDUs are added to the corpus or removed.
    EXPECT_EQ(compared, 22u);
}

}  // namespace
}  // namespace ksv::api
