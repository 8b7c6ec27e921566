// Lengths in a host structure above the element's maximum: the decoder never
// gives them, the block behind the pointer holds at most the maximum, so
// ksv_pack refuses them with its failure report instead of writing an
// encoding its own decoder refuses or reading past the host's block.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/bytecode_pack/pack_test_support.h"

namespace {

using namespace pack_test;

constexpr uint16_t cc_peer_cause = 219;    // 8-bit length, at most 30 octets
constexpr uint16_t address_string = 4383;  // BER OCTET STRING, at most 20 octets
constexpr uint8_t overlong_code = 20;

TEST(PackLengths, LengthAboveTheMaximumIsRefused) {
    struct length_case {
        const char* what;
        uint16_t id;
        uint32_t length;
        uint32_t block;        // octets the host's block holds
        std::string expected;  // the encoding, or empty for a refusal
    };
    const length_case cases[] = {
        {"cause of 31, maximum 30", cc_peer_cause, 31, 31, ""},
        {"cause of 200 with a 2-octet block", cc_peer_cause, 200, 2, ""},
        {"cause of 255", cc_peer_cause, 255, 2, ""},
        {"cause at its maximum", cc_peer_cause, 30, 30, "1e" + std::string(60, '0')},
        {"cause of 2", cc_peer_cause, 2, 2, "020000"},
        {"address string of 21, maximum 20", address_string, 21, 21, ""},
        {"address string of 2^32 - 1 with a 2-octet block", address_string, 0xFFFFFFFF, 2, ""},
        {"address string at its maximum", address_string, 20, 20, "0414" + std::string(40, '0')},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // The block in an allocation of exactly its size: a read past it is
        // one the sanitizer build sees.
        std::unique_ptr<uint8_t[]> block(new uint8_t[row.block]());
        record r;
        if (row.id == cc_peer_cause)
            r.u8(0, uint8_t(row.length));
        else
            r.u32(0, row.length);
        r.ptr(4, block.get());
        guarded_output out(512);
        const int32_t bits = pack(row.id, out, r.data());
        EXPECT_TRUE(out.guard_intact());
        if (row.expected.empty()) {
            EXPECT_EQ(bits, -1);
            EXPECT_EQ(out.bytes[0], overlong_code);
            EXPECT_EQ(report_u16(out, 2), row.id);
        } else {
            EXPECT_EQ(out.hex(bits), row.expected);
        }
    }
}

}  // namespace
