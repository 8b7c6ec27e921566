// The text form of a TPDU as a user reads it next to Wireshark's tree: an
// SMS-DELIVER with a user data header, every line with its position.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ksvdump_run.h"

namespace {

// Positions read as [first bit+width], counted from the first bit of the TPDU. A TP-UDL of 20
// septets is 140 bits, which fill 18 octets and give TP-UD its 144 bits from bit 120. The six
// header octets and one fill bit make up seven of the septets, so 13 characters of text remain.
TEST(tpdu_text, a_deliver_reads_field_by_field_with_positions) {
    const auto r = ksv::test_support::ksvdump("peer 1806 400491832000002221919012254014050003070101dc69771130380402eeb43b0d --bits");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    // Digits lie nibble-swapped in the octets: 83 20 reads 3802, and the last octet of the time
    // stamp, 40, reads 04 quarter hours, hence +01:00. The header's elements start at bit 128, one
    // octet into TP-UD, because the UDHL octet comes first.
    EXPECT_EQ(r.out,
              "SMS-DELIVER (18151)\n"
              "[0+1]       TP-RP: 0 (0x0)\n"
              "[1+1]       TP-UDHI: 1 (0x1)\n"
              "[2+1]       TP-SRI: 0 (0x0)\n"
              "[3+2]       TP-LP: 0 (0x0)\n"
              "[5+1]       TP-MMS: 0 (0x0)\n"
              "[6+2]       TP-MTI: 0 (0x0)  = SMS-DELIVER\n"
              "[8+32]      TP-OA:\n"
              "[8+8]         Address-Length: 4 (0x04)  = 4 digits\n"
              "[16+8]        Type-of-Address: 145 (0x91)  = international, ISDN/telephony\n"
              "[24+16]       Address-Value: 83 20 (2 octets)  = +3802 (international, ISDN/telephony)\n"
              "[40+8]      TP-PID: 0 (0x00)  = no telematic interworking, SME-to-SME protocol 0\n"
              "[48+8]      TP-DCS: 0 (0x00)  = GSM 7 bit default alphabet, no message class\n"
              "[56+56]     TP-SCTS: 22 21 91 90 12 25 40 (7 octets)  = 2022-12-19 09:21:52 +01:00\n"
              "[112+8]     TP-UDL: 20 (0x14)  = 20 septets\n"
              "[120+144]   TP-UD: 05 00 03 07 01 01 DC 69 77 11 30 38 04 02 EE B4 3B 0D (18 octets)  = \"ninE@¥ì££nini\"\n"
              "[128+40]    User-Data-Header:\n"
              "              UDHL: 5 (0x05)  = 5 octets\n"
              "[128+40]      Information-Elements:\n"
              "[128+40]        [0]:\n"
              "[128+8]           IEI: 0 (0x00)  = concatenated short message, 8-bit reference\n"
              "[136+8]           IEDL: 3 (0x03)  = 3 octets\n"
              "[144+24]          IED: 07 01 01 (3 octets)  = concatenated short message, reference 7, part 1 of 1\n");
}

}  // namespace

namespace {

// By structure id or name the TPDU decodes as its peer message does.
TEST(tpdu_text, struct_by_name_or_id_is_the_peer_decode) {
    const std::string tpdu = "1100099121436587f90008f40a4e16754c60a8597dff01";
    const auto peer = ksv::test_support::ksvdump("peer 919 " + tpdu + " --json");
    // A failed peer decode ends the test here, since its output is the reference that both struct
    // runs must match character for character.
    ASSERT_EQ(peer.exit_code, 0) << peer.err;
    for (const char* structure : {"SMS-SUBMIT", "18153"}) {
        const auto r = ksv::test_support::ksvdump(std::string("struct ") + structure + " " + tpdu + " --json");
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(r.out, peer.out) << structure;
    }
}

}  // namespace
