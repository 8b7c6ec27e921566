// ksvdump run as a user runs it: exit codes, output and error messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/dispatch.h"
#include "api/structure_table.h"
#include "codec/bytecode/bytecode.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "tests/support/ksvdump_run.h"

namespace {

using ksv::test_support::ksvdump;
using ksv::test_support::run_result;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Ksvdump, HelpAndMissingSubcommand) {
    const run_result help = ksvdump("--help");
    EXPECT_EQ(help.exit_code, 0);
    for (const char* command : {"names", "lookup", "struct", "peer"}) EXPECT_TRUE(contains(help.out, command)) << command;
    EXPECT_NE(ksvdump("").exit_code, 0);
    EXPECT_NE(ksvdump("no-such-command").exit_code, 0);
}

TEST(Ksvdump, NamesListsTheCatalogueById) {
    const run_result r = ksvdump("names");
    if (ksv::bytecode::catalogue_size() == 0) {
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_TRUE(contains(r.err, "catalogue is empty"));
        return;
    }
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out.substr(0, 20), "    0 imeisv_struct\n");
    EXPECT_TRUE(contains(r.out, " 2032 cc_peer_release_nw_ms_struct\n"));
    EXPECT_TRUE(contains(r.out, " 5388 Invoke\n"));
    EXPECT_TRUE(r.out.size() >= 28 && r.out.substr(r.out.size() - 27) == " 7999 llc_xid_param_struct\n");
    size_t lines = 0;
    for (char c : r.out) lines += c == '\n';
    EXPECT_EQ(lines, ksv::bytecode::catalogue_size());

    // --all adds the structure tables' radio resource and CSN.1 structures.
    const run_result all = ksvdump("names --all");
    EXPECT_EQ(all.exit_code, 0);
    EXPECT_EQ(all.out.substr(0, r.out.size()), r.out);
    std::string expected_tail;
    for (size_t i = 0; i < ksv::api::structure_count; ++i) {  // the catalogue's ids, then those beyond it
        const uint16_t id = ksv::api::structure_at(i).id;
        const char* name = nullptr;
        if (const auto* c = ksv::rr::find_codec(uint16_t(id))) name = c->name;
        else if (const auto* c = ksv::csn::find_codec(uint16_t(id))) name = c->name;
        if (name != nullptr) expected_tail += std::to_string(id) + " " + name + "\n";
    }
    EXPECT_EQ(all.out.substr(r.out.size()), expected_tail);
}

struct lookup_case {
    const char* arguments;
    int exit_code;     // -1: any non-zero code (the argument parser's own)
    const char* out;   // exact standard output on success
    const char* err;   // part of the error message otherwise
};

TEST(Ksvdump, LookUp) {
    const lookup_case cases[] = {
        {"lookup 623 032D", 0, "2032 cc_peer_release_nw_ms_struct\n", ""},
        {"lookup 627 '03 05 04 60'", 0, "1350 cc_peer_setup_nw_ms_struct\n", ""},
        {"lookup 0x232 0525", 0, "3760 mm_peer_cm_service_prompt_struct\n", ""},
        {"lookup 624 032D", 2, "", "unknown message id 624"},
        {"lookup abc 032D", 2, "", "'abc' is not a number"},
        {"lookup 506 0345", 0, "1649 cc_peer_setup_ms_nw_struct\n", ""},  // N(SD) 1
        {"lookup 532 0301", 1, "", "no structure for message type 0x01 under message id 532"},
        {"lookup 623 03", 2, "", "at least two octets"},
        {"lookup 623 032", 2, "", "odd number of digits"},
        {"lookup 623 03zz", 2, "", "'z' at position 3 is not a hex digit"},
        {"lookup 623", -1, "", "HEX is required"},
    };
    for (const lookup_case& c : cases) {
        const run_result r = ksvdump(c.arguments);
        SCOPED_TRACE(c.arguments);
        if (c.exit_code < 0) {
            EXPECT_NE(r.exit_code, 0);
        } else {
            EXPECT_EQ(r.exit_code, c.exit_code);
        }
        if (c.exit_code == 0) {
            EXPECT_EQ(r.out, c.out);
        } else {
            EXPECT_TRUE(contains(r.err, c.err)) << r.err;
        }
    }
}

TEST(Ksvdump, StructRefusesWhatItCannotName) {
    const run_result unknown = ksvdump("struct no_such_struct 00");
    EXPECT_EQ(unknown.exit_code, 2);
    EXPECT_TRUE(contains(unknown.err, "unknown structure 'no_such_struct'"));
    const run_result too_large = ksvdump("struct 70000 00");
    EXPECT_EQ(too_large.exit_code, 2);
    const run_result bad_hex = ksvdump("struct mm_peer_null_struct 05g0");
    EXPECT_EQ(bad_hex.exit_code, 2);
}

// mm_peer_null_struct, 05 30: three one-byte fields {0, 5, 0x30}. Whether
// the decode path is built in yet is the library's own answer.
TEST(Ksvdump, StructDecodesAndPrints) {
    const uint8_t input[2] = {0x05, 0x30};
    void* out = nullptr;
    const bool decodes = ksv::api::struct_unpack(4038, input, 2, &out) == 1;
    if (decodes) ksv::api::struct_dealloc(4038, out, 1);

    const run_result text = ksvdump("struct mm_peer_null_struct 0530");
    const run_result json = ksvdump("struct 4038 0530 --json");
    if (!decodes) {
        EXPECT_EQ(text.exit_code, 1);
        EXPECT_TRUE(contains(text.err, "did not decode"));
        return;
    }
    EXPECT_EQ(text.exit_code, 0) << text.err;
    EXPECT_TRUE(contains(text.out, "mm_peer_null_struct (4038)\n")) << text.out;
    EXPECT_TRUE(contains(text.out, ": 5 (0x5)")) << text.out;
    EXPECT_TRUE(contains(text.out, ": 48 (0x30)")) << text.out;
    EXPECT_EQ(json.exit_code, 0) << json.err;
    EXPECT_TRUE(contains(json.out, "\"structure\": \"mm_peer_null_struct\"")) << json.out;
    EXPECT_TRUE(contains(json.out, "\"id\": 4038")) << json.out;
    EXPECT_TRUE(contains(json.out, ": 48")) << json.out;
}

// A RELEASE from the network with a cause element, 03 2D 08 02 E0 90,
// through msg_peer_unpack; the cause octets come out as they went in.
TEST(Ksvdump, PeerDecodesAndPrints) {
    uint8_t buffer[8 + 6] = {6, 0, 0, 0, 0, 0, 0, 0, 0x03, 0x2D, 0x08, 0x02, 0xE0, 0x90};
    uint16_t out_id = 65535;
    void* out = nullptr;
    const bool decodes = ksv::api::msg_peer_unpack(623, buffer, &out_id, &out) == 1;
    if (decodes) ksv::api::struct_dealloc(out_id, out, 1);

    const run_result text = ksvdump("peer 623 032D0802E090");
    const run_result json = ksvdump("peer 623 '03 2d 08 02 e0 90' --json");
    if (!decodes) {
        EXPECT_EQ(text.exit_code, 1);
        EXPECT_TRUE(contains(text.err, "did not decode"));
        return;
    }
    EXPECT_EQ(out_id, 2032);
    EXPECT_EQ(text.exit_code, 0) << text.err;
    EXPECT_EQ(text.out.rfind("RELEASE: cc_peer_release_nw_ms_struct (2032)\n", 0), 0u) << text.out;
    EXPECT_TRUE(contains(text.out, ": 45 (0x2D)")) << text.out;
    EXPECT_TRUE(contains(text.out, ": E0 90 (2 octets)")) << text.out;
    EXPECT_EQ(json.exit_code, 0) << json.err;
    EXPECT_TRUE(contains(json.out, "\"e090\"")) << json.out;
}

TEST(Ksvdump, PeerRefusesWhatDoesNotDecode) {
    const run_result r = ksvdump("peer 624 032D");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(contains(r.err, "did not decode"));
    EXPECT_EQ(ksvdump("peer 623 0").exit_code, 2);
}

// The chooser reads the RR type with bits 1 to 7: an uplink message goes to
// the peer id whose table binds that type, and one whose type only a six-bit
// reading would bind is refused rather than shown as its neighbour.
TEST(Ksvdump, UplinkRrTypesChooseTheirPeerId) {
    const struct {
        const char* hex;
        const char* entry;  // empty: refused
    } cases[] = {
        {"062900", "[peer 4602]"},  // ASSIGNMENT COMPLETE
        {"066900", ""},             // 0x69: not ASSIGNMENT COMPLETE
        {"062f00", "[peer 4603]"},  // ASSIGNMENT FAILURE
        {"066f00", ""},             // 0x6F: not ASSIGNMENT FAILURE
        {"0648122b42", ""},         // DTM ASSIGNMENT FAILURE: not RR-CELL CHANGE ORDER
        {"0632", "[peer 4598]"},    // CIPHERING MODE COMPLETE
    };
    for (const auto& c : cases) {
        const run_result r = ksvdump(std::string("decode --channel dcch --uplink ") + c.hex);
        if (*c.entry == 0) {
            EXPECT_NE(r.exit_code, 0) << c.hex << "\n" << r.out;
            EXPECT_TRUE(contains(r.err, "did not decode")) << c.hex << "\n" << r.err;
        } else {
            EXPECT_EQ(r.exit_code, 0) << c.hex << "\n" << r.err;
            EXPECT_TRUE(contains(r.out, c.entry)) << c.hex << "\n" << r.out;
        }
    }
}

// A message that ends before its structure decodes with a warning and the
// fields it did not carry marked; elements the structure does not know and
// data after the message are listed, never dropped without a word.
TEST(Ksvdump, TruncatedAndPassedOverParts) {
    struct case_row {
        const char* arguments;
        int exit_code;
        std::vector<std::string> out;  // parts of standard output
        const char* err;               // part of standard error, "" for none
    };
    const case_row cases[] = {
        // DETACH ACCEPT without its force-to-standby half octet.
        {"peer 564 0806", 0, {"spare half octet: 0 (0x0)  = spare  (not received)", "Force to standby: 0 (0x0)  (not received)"},
         "the message ends at bit 16, before its structure does (it needs 24 bits)"},
        // A calling party BCD number cut off after its length octet.
        {"peer 627 03050401a05c08", 0,
         {"length: 8 (0x08)\n", "value: 00 00 00 00 00 00 00 00 (8 octets)  = 000000000000 (unknown, unknown)  (not received)"},
         "the message ends at bit 56, before its structure does (it needs 120 bits)"},
        {"peer 564 0806 --json", 0, {"\"truncated\": {", "\"message_bits\": 16", "\"structure_bits\": 24",
                                      "\"force_to_standby/force_to_standby\""},
         "the message ends at bit 16"},
        // GMM ATTACH ACCEPT with a T3323 value, which the structure does not know.
        {"peer 564 0802095e0102f8100405011805f4ffc856602a012c3801e0", 0,
         {"not decoded", "at octet 21: element 0x38, length 1: 38 01 E0"}, ""},
        // CM SERVICE REQUEST with the additional update parameters 0xC-.
        {"peer 17252 052401035058a605f45a42e404c1", 0, {"at octet 13: element 0xC- (one octet): C1"}, ""},
        {"peer 17252 052401035058a605f45a42e404c1 --json", 0,
         {"\"not_decoded\": [", "\"offset\": 13", "\"iei\": 192", "\"octets\": \"c1\""}, ""},
        // An unknown element after the last one the structure knows.
        {"peer 17252 05542d8b2c3e450100", 0, {"at octet 6: element 0x45, length 1: 45 01 00"}, ""},
        // Octets after a message without elements.
        {"struct mm_peer_null_struct 0530abcd", 0, {"at octet 2: trailing octets: AB CD"}, ""},
        // A complete message: nothing said.
        {"peer 17252 05542d8b2c3e", 0, {"mm_peer_authentication_rsp_struct"}, ""},
    };
    for (const case_row& c : cases) {
        SCOPED_TRACE(c.arguments);
        const run_result r = ksvdump(c.arguments);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        for (const std::string& part : c.out) EXPECT_TRUE(contains(r.out, part)) << part << "\n" << r.out;
        if (*c.err == 0) {
            EXPECT_EQ(r.err, "");
            EXPECT_FALSE(contains(r.out, "not received"));
        } else {
            EXPECT_TRUE(contains(r.err, c.err)) << r.err;
        }
    }
    EXPECT_FALSE(contains(ksvdump("peer 17252 05542d8b2c3e").out, "not decoded"));
}

}  // namespace
