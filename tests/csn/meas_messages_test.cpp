// The radio resource messages from the mobile: decoded through the peer
// dispatcher as the hosts reach them, every real message of the corpus,
// round trips through the encoders that testers use, and bad input.
#include <cstring>
#include <fstream>
#include <sstream>

#include "api/dispatch.h"
#include "interfaces/asn/rr/src/csn_rr_measurement_messages.h"
#include "ksvdll/ids.h"
#include "tests/csn/csn_test_support.h"

namespace {

using namespace ksv::csn;
using csn_test::from_hex;
using csn_test::to_hex;

// A decode by msg_peer_unpack, released on scope exit.
struct peer_decoded {
    int32_t result = 0;
    uint16_t id = 0;
    void* out = nullptr;

    peer_decoded(uint32_t peer_id, const std::vector<uint8_t>& pdu) {
        // Normal form: pdu_length, reserved, no head or tail room; the
        // buffer ends with the PDU so that a read past it is seen.
        buffer.assign(8 + pdu.size(), 0);
        buffer[0] = uint8_t(pdu.size());
        buffer[1] = uint8_t(pdu.size() >> 8);
        if (!pdu.empty()) std::memcpy(buffer.data() + 8, pdu.data(), pdu.size());
        result = ksv::api::msg_peer_unpack(peer_id, buffer.data(), &id, &out);
    }
    peer_decoded(const peer_decoded&) = delete;
    peer_decoded& operator=(const peer_decoded&) = delete;
    ~peer_decoded() {
        if (result == 1) ksv::api::struct_dealloc(id, out, 0);
    }
    template <class T>
    const T& as() const {
        return *static_cast<const T*>(out);
    }
    std::vector<uint8_t> buffer;
};

// Decoding the octets once more with the codec, for the bit count.
uint32_t bits_consumed(uint16_t id, const std::vector<uint8_t>& pdu) {
    const csn_codec* c = find_codec(id);
    void* r = nullptr;
    result_create(&r, c->size);
    csn_failure_record f{};
    const uint32_t n = c->decode(r, pdu.data(), 0, uint32_t(pdu.size()), &f, nullptr);
    result_release(r);
    return f.word[0] == 0 ? n : 0;
}

// The codec's encoder over a window of `octets`, into 0xEE octets.
std::vector<uint8_t> encode(uint16_t id, const void* structure, uint32_t octets, uint32_t* bits) {
    std::vector<uint8_t> out(octets, 0xEE);
    *bits = find_codec(id)->encode(out.data(), structure, 0, octets, nullptr);
    return out;
}

TEST(meas_messages, registry_binds_ids_sizes_failure_codes_and_tester_encoders) {
    struct row {
        uint16_t id;
        uint16_t size;
        uint16_t failure;
    };
    for (const row& r : {row{18091, 60, 217}, row{18088, 26, 218}, row{18089, 30, 219}, row{18098, 20, 220},
                         row{18066, 40, 277}}) {
        const csn_codec* c = find_codec(r.id);
        ASSERT_NE(c, nullptr) << r.id;
        EXPECT_EQ(c->size, r.size) << r.id;
        EXPECT_EQ(c->failure_code, r.failure) << r.id;
        EXPECT_TRUE(c->peer_only) << r.id;
        EXPECT_NE(c->decode, nullptr) << r.id;
        EXPECT_NE(c->encode, nullptr) << r.id;
        EXPECT_NE(c->print, nullptr) << r.id;
    }
}

// struct_pack keeps refusing the peer-only ids although they have encoders.
TEST(meas_messages, struct_pack_and_struct_unpack_refuse_them) {
    const std::vector<uint8_t> pdu = from_hex("061524a420e5516f30d68dc8000000000000");
    peer_decoded d(4599, pdu);
    ASSERT_EQ(d.result, 1);
    for (uint16_t id : {18066, 18088, 18089, 18091, 18098}) {
        uint8_t out[64] = {};
        uint32_t bits = 77;
        EXPECT_EQ(ksv::api::struct_pack(id, d.out, out, sizeof out, &bits), 0) << id;
        EXPECT_EQ(bits, 77u) << id;
        std::vector<uint8_t> block = pdu;
        block.resize(23, 0x2B);
        void* result = nullptr;
        EXPECT_EQ(ksv::api::struct_unpack(id, block.data(), 23, &result), 0) << id;
        EXPECT_EQ(result, nullptr) << id;
    }
}

TEST(meas_messages, measurement_report_through_the_uplink_sacch) {
    peer_decoded d(4599, from_hex("061524a420e5516f30d68dc8000000000000"));
    ASSERT_EQ(d.result, 1);
    ASSERT_EQ(d.id, 18089);
    const auto& m = d.as<measurement_report>();
    EXPECT_EQ(m.protocol_discriminator, 6);
    EXPECT_EQ(m.message_type, 21);
    EXPECT_EQ(m.ba_used, 0);
    EXPECT_EQ(m.dtx_used, 0);
    EXPECT_EQ(m.rxlev_full_serving_cell, 36);
    EXPECT_EQ(m.ba_used_3g, 1);
    EXPECT_EQ(m.meas_valid, 0);
    EXPECT_EQ(m.rxlev_sub_serving_cell, 36);
    EXPECT_EQ(m.rxqual_full_serving_cell, 2);
    EXPECT_EQ(m.rxqual_sub_serving_cell, 0);
    EXPECT_EQ(m.no_ncell_m, 3);
    const uint8_t expected[6][3] = {{37, 10, 11}, {30, 12, 13}, {26, 6, 57}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (uint32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(m.ncell[i].rxlev_ncell, expected[i][0]) << i;
        EXPECT_EQ(m.ncell[i].bcch_freq_ncell, expected[i][1]) << i;
        EXPECT_EQ(m.ncell[i].bsic_ncell, expected[i][2]) << i;
    }
    // The host reads the layout byte for byte.
    const auto* bytes = static_cast<const uint8_t*>(d.out);
    EXPECT_EQ(bytes[2], 21);
    EXPECT_EQ(bytes[11], 3);
    EXPECT_EQ(bytes[12], 37);
    EXPECT_EQ(bytes[20], 57);
}

// The mobile identity is a sub-window of its length in octets: whatever
// the identity holds, a length of 8 takes 8 + 64 bits.
TEST(meas_messages, paging_response_identity_of_length_8_consumes_72_bits) {
    for (const char* identity : {"089910070000006402", "08ffffffffffffffff", "080000000000000000"}) {
        const std::vector<uint8_t> pdu = from_hex(std::string("06270703305882") + identity);
        EXPECT_EQ(bits_consumed(18066, pdu), 16u + 8u + 32u + 72u) << identity;
        peer_decoded d(4600, pdu);
        ASSERT_EQ(d.result, 1) << identity;
        const auto& m = d.as<paging_response>();
        EXPECT_EQ(m.identity.length, 8);
        EXPECT_EQ(m.identity.identity_rest.count, 56) << identity;
        EXPECT_EQ(m.additional_update_iei, 0);
    }
    // A length past the end of the message fails, and nothing leaks.
    peer_decoded d(4600, from_hex("06270703305882099910070000006402"));
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.id, KSV_ID_NONE);
}

TEST(meas_messages, paging_response_fields_and_optional_update_parameters) {
    peer_decoded d(4600, from_hex("06270703305882089910070000006402c1"));
    ASSERT_EQ(d.result, 1);
    const auto& m = d.as<paging_response>();
    EXPECT_EQ(m.ciphering_key_sequence_number, 7);
    const auto& c = m.classmark_2;
    EXPECT_EQ(c.length, 3);
    EXPECT_EQ(c.revision_level, 1);
    EXPECT_EQ(c.es_ind, 1);
    EXPECT_EQ(c.a5_1, 0);
    EXPECT_EQ(c.rf_power_capability, 0);
    EXPECT_EQ(c.ps_capability, 1);
    EXPECT_EQ(c.ss_screen_indicator, 1);
    EXPECT_EQ(c.sm_capability, 1);
    EXPECT_EQ(c.fc, 0);
    EXPECT_EQ(c.cm3, 1);
    EXPECT_EQ(c.a5_3, 1);
    EXPECT_EQ(c.a5_2, 0);
    EXPECT_EQ(m.identity.identity_digit, 9);
    EXPECT_EQ(m.identity.odd_even, 1);
    EXPECT_EQ(m.identity.type_of_identity, 1);
    ASSERT_EQ(m.identity.identity_rest.count, 56);
    EXPECT_EQ(to_hex(m.identity.identity_rest.data, 7), "10070000006402");
    EXPECT_EQ(m.additional_update_iei, 0xC);
    EXPECT_EQ(m.additional_update_parameters, 1);
    // An octet of another element after the identity is left unread.
    peer_decoded other(4600, from_hex("06270703305882089910070000006402a1"));
    ASSERT_EQ(other.result, 1);
    EXPECT_EQ(other.as<paging_response>().additional_update_iei, 0);
    EXPECT_EQ(bits_consumed(18066, from_hex("06270703305882089910070000006402a1")), 128u);
}

TEST(meas_messages, gprs_suspension_request_fields) {
    peer_decoded d(4598, from_hex("0634c430946102f81003100106"));
    ASSERT_EQ(d.result, 1);
    ASSERT_EQ(d.id, 18098);
    const auto& m = d.as<gprs_suspension_request>();
    EXPECT_EQ(m.tlli, 0xC4309461u);
    EXPECT_EQ(m.mcc_digit_1, 2);
    EXPECT_EQ(m.mcc_digit_2, 0);
    EXPECT_EQ(m.mcc_digit_3, 8);
    EXPECT_EQ(m.mnc_digit_1, 0);
    EXPECT_EQ(m.mnc_digit_2, 1);
    EXPECT_EQ(m.mnc_digit_3, 0xF);
    EXPECT_EQ(m.lac, 0x0310);
    EXPECT_EQ(m.rac, 1);
    EXPECT_EQ(m.suspension_cause, 6);
    EXPECT_EQ(m.service_support_iei, 0);
    peer_decoded with(4598, from_hex("0634c430946102f8100310010601" "02"));
    ASSERT_EQ(with.result, 1);
    EXPECT_EQ(with.as<gprs_suspension_request>().service_support_iei, 1);
    EXPECT_EQ(with.as<gprs_suspension_request>().service_support, 2);
}

TEST(meas_messages, extended_measurement_report_carriers) {
    // SC USED 1, DTX USED 0, RXLEV carrier i = i + 1.
    std::vector<uint8_t> pdu = {0x06, 0x36};
    std::vector<uint32_t> bits = {1, 0};
    std::vector<uint32_t> widths = {1, 1};
    for (uint32_t i = 0; i < 21; ++i) {
        bits.push_back(i + 1);
        widths.push_back(6);
    }
    uint64_t acc = 0;
    uint32_t n = 0;
    for (size_t i = 0; i < bits.size(); ++i) {
        acc = (acc << widths[i]) | bits[i];
        n += widths[i];
        while (n >= 8) {
            pdu.push_back(uint8_t(acc >> (n - 8)));
            n -= 8;
        }
    }
    ASSERT_EQ(n, 0u);
    ASSERT_EQ(pdu.size(), 18u);
    peer_decoded d(4599, pdu);
    ASSERT_EQ(d.result, 1);
    ASSERT_EQ(d.id, 18088);
    const auto& m = d.as<extended_measurement_report>();
    EXPECT_EQ(m.message_type, 54);
    EXPECT_EQ(m.sc_used, 1);
    EXPECT_EQ(m.dtx_used, 0);
    for (uint32_t i = 0; i < 21; ++i) EXPECT_EQ(m.rxlev_carrier[i], i + 1) << i;
    uint32_t written = 0;
    EXPECT_EQ(to_hex(encode(18088, d.out, 18, &written).data(), 18), to_hex(pdu.data(), pdu.size()));
    EXPECT_EQ(written, 144u);
}

// An Enhanced Measurement Report built field by field with the encoder and
// read back; the E-UTRAN report reaches its entries through "n_e_utran".
struct emr_fixture {
    enhanced_measurement_report m{};
    invalid_bsic_information invalid[2] = {{3, 17, 40}, {30, 63, 1}};
    optional_reporting_quantity quantities[4] = {{1, 20}, {0, 0}, {1, 63}, {1, 0}};
    e_utran_measurement e_utran[2] = {{5, 503, 33}, {0, 1, 2}};
    emr_fixture() {
        m.rr_short_pd = 0;
        m.message_type = 4;
        m.short_layer_2_header = 0;
        m.ba_used = 1;
        m.bsic_seen = 1;
        m.serving_cell_present = 1;
        m.serving_cell = {1, 45, 3, 17, 5, 31};
        m.invalid_bsic_count = 2;
        m.invalid_bsic = invalid;
        m.additions_rel_8 = 2;
        m.rel_8.bitmap_length = 3;
        m.rel_8.reporting_quantity_count = 4;
        m.rel_8.reporting_quantities = quantities;
        m.rel_8.e_utran_report_present = 1;
        m.rel_8.e_utran_report.n_e_utran = 1;
        m.rel_8.e_utran_report.measurement_count = 2;
        m.rel_8.e_utran_report.measurements = e_utran;
    }
};

TEST(meas_messages, enhanced_measurement_report_round_trip_with_e_utran_report) {
    emr_fixture f;
    uint32_t bits = 0;
    const std::vector<uint8_t> pdu = encode(18091, &f.m, 21, &bits);
    ASSERT_EQ(bits, 168u);
    EXPECT_EQ(pdu[0], 0x10);  // what the uplink SACCH path looks for
    peer_decoded d(4599, pdu);
    ASSERT_EQ(d.result, 1);
    ASSERT_EQ(d.id, 18091);
    const auto& m = d.as<enhanced_measurement_report>();
    EXPECT_EQ(m.ba_used, 1);
    EXPECT_EQ(m.bsic_seen, 1);
    EXPECT_EQ(m.serving_cell.rxlev_val, 45);
    EXPECT_EQ(m.serving_cell.nbr_rcvd_blocks, 31);
    ASSERT_EQ(m.invalid_bsic_count, 2);
    EXPECT_EQ(m.invalid_bsic[1].bsic, 63);
    EXPECT_EQ(m.bitmap_present, 0u);
    ASSERT_EQ(m.additions_rel_8, 2u);
    ASSERT_EQ(m.rel_8.reporting_quantity_count, 4);
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m.rel_8.reporting_quantities[i].present, f.quantities[i].present) << i;
        EXPECT_EQ(m.rel_8.reporting_quantities[i].reporting_quantity, f.quantities[i].reporting_quantity) << i;
    }
    ASSERT_EQ(m.rel_8.e_utran_report_present, 1u);
    ASSERT_EQ(m.rel_8.e_utran_report.measurement_count, 2);
    EXPECT_EQ(m.rel_8.e_utran_report.measurements[0].e_utran_frequency_index, 5);
    EXPECT_EQ(m.rel_8.e_utran_report.measurements[0].cell_identity, 503);
    EXPECT_EQ(m.rel_8.e_utran_report.measurements[0].reporting_quantity, 33);
    EXPECT_EQ(m.rel_8.e_utran_report.measurements[1].cell_identity, 1);
    EXPECT_EQ(bits_consumed(18091, pdu), 168u);
    // And the decoded structure encodes to the same octets.
    uint32_t again = 0;
    EXPECT_EQ(to_hex(encode(18091, d.out, 21, &again).data(), 21), to_hex(pdu.data(), 21));
    EXPECT_EQ(again, 168u);
}

// Without Rel-8 additions the message ends in padding, read as L; with the
// bitmap-type reporting its entries run to the end of the message.
TEST(meas_messages, enhanced_measurement_report_without_additions_and_with_bitmap) {
    emr_fixture f;
    f.m.additions_rel_8 = 0;
    uint32_t bits = 0;
    std::vector<uint8_t> pdu = encode(18091, &f.m, 21, &bits);
    ASSERT_EQ(bits, 168u);
    {
        peer_decoded d(4599, pdu);
        ASSERT_EQ(d.result, 1);
        EXPECT_EQ(d.as<enhanced_measurement_report>().additions_rel_8, 1u);
    }
    // Serving cell absent, no invalid BSIC, bitmap present: 15 bits, then
    // 21 entries of 1 + 6 bits (RQ 1) in 147 bits and 6 bits of padding.
    enhanced_measurement_report b{};
    b.message_type = 4;
    optional_reporting_quantity entries[21];
    for (auto& e : entries) e = {1, 1};
    b.bitmap_present = 1;
    b.bitmap.count = 21;
    b.bitmap.items = entries;
    pdu = encode(18091, &b, 21, &bits);
    ASSERT_EQ(bits, 168u);
    peer_decoded d(4599, pdu);
    ASSERT_EQ(d.result, 1);
    const auto& m = d.as<enhanced_measurement_report>();
    ASSERT_EQ(m.bitmap_present, 1u);
    // The padding bit after them is 1 (bit 5 of 0x2B): an entry that would
    // run past the end, dropped.
    EXPECT_EQ(m.bitmap.count, 21);
    for (uint32_t i = 0; i < m.bitmap.count; ++i) EXPECT_EQ(m.bitmap.items[i].reporting_quantity, 1) << i;
    EXPECT_EQ(bits_consumed(18091, pdu), 168u);
    // One entry more does not fit: the encoder fails rather than write past the window.
    optional_reporting_quantity more[22];
    for (auto& e : more) e = {1, 1};
    b.bitmap.count = 22;
    b.bitmap.items = more;
    encode(18091, &b, 21, &bits);
    EXPECT_LT(bits, 168u);
    EXPECT_EQ(m.additions_rel_8, 0u);
}

// Every real message of these types in the corpus, through the peer
// dispatcher; those that decode encode back to their own octets.
TEST(meas_messages, corpus_messages_decode_and_round_trip) {
    std::ifstream in(std::string(KSV_TEST_DATA_DIR) + "/csn/meas_corpus.tsv");
    ASSERT_TRUE(in.good());
    std::string line;
    std::getline(in, line);
    size_t rows = 0;
    while (std::getline(in, line)) {
        std::stringstream ss(line);
        std::string peer_id, name, hex, expect;
        std::getline(ss, peer_id, '\t');
        std::getline(ss, name, '\t');
        std::getline(ss, hex, '\t');
        std::getline(ss, expect, '\t');
        SCOPED_TRACE(name + " " + hex);
        ++rows;
        const std::vector<uint8_t> pdu = from_hex(hex);
        peer_decoded d(uint32_t(std::stoul(peer_id)), pdu);
        if (expect == "fail") {
            EXPECT_EQ(d.result, 0);
            EXPECT_EQ(d.id, KSV_ID_NONE);
            continue;
        }
        ASSERT_EQ(d.result, 1);
        const uint32_t consumed = bits_consumed(d.id, pdu);
        ASSERT_GT(consumed, 0u);
        uint32_t written = 0;
        const std::vector<uint8_t> out = encode(d.id, d.out, uint32_t(pdu.size()), &written);
        EXPECT_EQ(written, consumed);
        EXPECT_EQ(to_hex(out.data(), consumed / 8), hex.substr(0, consumed / 4));
        // Octets after the message (the zero fill of a logged report) are
        // not the encoder's: it leaves them as they were.
        for (size_t i = consumed / 8; i < out.size(); ++i) EXPECT_EQ(out[i], 0xEE) << i;
    }
    EXPECT_EQ(rows, 20u);
}

// Cut short anywhere, a message is refused or decoded from what it has;
// the buffer ends with the PDU, so a read past it shows under the sanitizer.
TEST(meas_messages, truncated_messages_read_nothing_past_the_pdu) {
    emr_fixture f;
    uint32_t bits = 0;
    const std::vector<uint8_t> emr = encode(18091, &f.m, 21, &bits);
    const struct {
        uint32_t peer_id;
        std::vector<uint8_t> pdu;
        uint16_t id;
    } cases[] = {
        {4599, from_hex("061524a420e5516f30d68dc8000000000000"), 18089},
        {4599, from_hex("063680" + std::string(30, '0')), 18088},
        {4599, emr, 18091},
        {4600, from_hex("06270703305882089910070000006402c1"), 18066},
        {4598, from_hex("0634c430946102f810031001060102"), 18098},
    };
    for (const auto& c : cases) {
        for (size_t n = 0; n <= c.pdu.size(); ++n) {
            peer_decoded d(c.peer_id, {c.pdu.begin(), c.pdu.begin() + long(n)});
            if (d.result == 1) EXPECT_EQ(d.id, c.id) << n;
            else EXPECT_EQ(d.id, KSV_ID_NONE) << n;
        }
        // The whole message decodes.
        peer_decoded d(c.peer_id, c.pdu);
        EXPECT_EQ(d.result, 1) << c.id;
    }
}

// Encoders refuse what the syntax cannot carry, and write nothing past
// their window.
TEST(meas_messages, encoders_refuse_bad_structures_and_stay_in_the_window) {
    gprs_suspension_request g{};
    g.message_type = 52;
    g.protocol_discriminator = 6;
    uint32_t bits = 0;
    encode(18098, &g, 13, &bits);
    EXPECT_EQ(bits, 104u);  // no Service Support
    g.service_support_iei = 1;
    encode(18098, &g, 15, &bits);
    EXPECT_EQ(bits, 120u);
    g.service_support_iei = 2;  // not the element's IEI
    encode(18098, &g, 15, &bits);
    EXPECT_LT(bits, 120u);

    emr_fixture f;
    f.m.serving_cell_present = 2;
    encode(18091, &f.m, 21, &bits);
    EXPECT_LT(bits, 168u);

    // A window too small: the run fails, the octets after it untouched.
    paging_response p{};
    p.protocol_discriminator = 6;
    p.message_type = 39;
    p.classmark_2.length = 3;
    p.identity.length = 5;
    uint8_t rest[4] = {0x12, 0x34, 0x56, 0x78};
    p.identity.identity_rest = {32, rest};
    std::vector<uint8_t> out(16, 0xEE);
    bits = find_codec(18066)->encode(out.data(), &p, 0, 10, nullptr);
    EXPECT_LT(bits, 13u * 8);
    for (size_t i = 10; i < out.size(); ++i) EXPECT_EQ(out[i], 0xEE) << i;
    bits = find_codec(18066)->encode(out.data(), &p, 0, 13, nullptr);
    EXPECT_EQ(bits, 104u);
    EXPECT_EQ(to_hex(out.data(), 13), "06270003000000050012345678");
}

}  // namespace
