// The library's TPDU encoder and decoder are one description walked two
// ways: every TPDU of the test data decodes and encodes back to its octets,
// except the one whose user data the decoder could not hold.
#include <gtest/gtest.h>

#include <vector>

#include "api/sms_tpdu.h"
#include "tests/support/hex.h"
#include "tests/tpdu/tpdu_corpus.h"

namespace ksv::api {
namespace {

using test_support::from_hex;
using test_support::to_hex;

// The TPDU a decoded result encodes to, or "refused".
std::string reencoded(uint16_t id, const std::vector<uint8_t>& pdu) {
    void* r = sms_unpack(id, pdu.data(), uint32_t(pdu.size()));
    EXPECT_NE(r, nullptr);
    if (r == nullptr) return "";
    uint8_t out[sms_encode_capacity];
    const int32_t bits = sms_encode(id, r, out, sizeof out);
    sms_release(id, r, true);
    EXPECT_TRUE(bits < 0 || bits % 8 == 0) << bits;
    return bits < 0 ? "refused" : to_hex(out, size_t(bits) / 8);
}

TEST(sms_encode, every_corpus_tpdu_encodes_back_to_its_octets) {
    // TP-UDL 0xA0 announces 160 UCS2 octets of which the PDU holds 11: the
    // user data does not fit and stays absent, and the encoder does not
    // make up the 140 octets the result would need.
    const std::string short_user_data = "41010c910661345542f60008a0050003000301306f3044";
    size_t compared = 0;
    for (const auto& t : test::tpdu_corpus()) {
        const std::string back = reencoded(t.structure_id, t.octets);
        if (t.hex == short_user_data) {
            EXPECT_EQ(back, "refused");
            continue;
        }
        EXPECT_EQ(back, t.hex) << t.family;
        ++compared;
    }
    EXPECT_GT(compared, 0u);
}

// What the description writes for values the decoder never produces from a
// well-formed TPDU: each validity format, the status report's optional
// parameters by TP-PI, user data cut to the buffer.
TEST(sms_encode, writes_what_the_fields_announce) {
    const struct {
        uint16_t id;
        const char* tpdu;
    } cases[] = {
        {sms_submit_id, "0900038100f0000001020304050607" "00"},                 // enhanced: 7 octets
        {sms_submit_id, "1100038100f00000a7" "00"},                              // relative: 1 octet
        {sms_submit_id, "0100038100f00004" "03" "616263"},                       // none, 8-bit data
        {sms_status_report_id, "0601038100f0" "11101171955140" "11101171957140" "00" "03" "7f" "04"},
        {sms_status_report_id, "0601038100f0" "11101171955140" "11101171957140" "00" "04" "02" "c332"},
        {sms_deliver_id, "04038100f0" "0000" "71019111727580" "00"},
    };
    for (const auto& c : cases) EXPECT_EQ(reencoded(c.id, from_hex(c.tpdu)), c.tpdu);

    // Cut inside the validity period or the user data: refused, not padded.
    EXPECT_EQ(reencoded(sms_submit_id, from_hex("0900038100f000000102")), "refused");
    EXPECT_EQ(reencoded(sms_submit_id, from_hex("0100038100f00004" "03" "6162")), "refused");

    // An address claiming more than 20 digits is kept as 20 (ten octets).
    EXPECT_EQ(reencoded(sms_submit_id, from_hex("0107199111223344556677889900" "00" "04" "02" "abcd")),
              "0107149111223344556677889900" "00" "04" "02" "abcd");
}

TEST(sms_encode, refuses_a_buffer_too_small_and_an_unknown_id) {
    const std::vector<uint8_t> pdu = from_hex("01840a816000000000000004d4f29c0e");
    void* r = sms_unpack(sms_submit_id, pdu.data(), uint32_t(pdu.size()));
    ASSERT_NE(r, nullptr);
    uint8_t out[sms_encode_capacity];
    EXPECT_EQ(sms_encode(sms_submit_id, r, out, uint32_t(pdu.size())), int32_t(8 * pdu.size()));
    EXPECT_EQ(sms_encode(sms_submit_id, r, out, uint32_t(pdu.size() - 1)), -1);
    EXPECT_EQ(sms_encode(18150, r, out, sizeof out), -1);
    sms_release(sms_submit_id, r, true);
}

}  // namespace
}  // namespace ksv::api
