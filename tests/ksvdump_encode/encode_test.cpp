// ksvdump encode: a decode printed as JSON by `ksvdump struct --json` packs
// to exactly what the library packs from the decoded structure; edits of the
// JSON show in the octets; bad documents are refused with exit code 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "tests/bytecode_pack/corpus_rows.h"
#include "tests/support/ksvdump_run.h"

using namespace pack_test;

namespace {

using ksv::test_support::ksvdump;
using ksv::test_support::run_result;
using ksv::test_support::temp_path;

// The JSON of a decode, written to a file for `encode @FILE`.
std::string decode_to_file(const std::string& structure, const std::string& hex) {
    // A failed decode is reported but does not stop the function: the file is still written and
    // its path returned. The caller removes the file.
    const run_result decoded = ksvdump("struct " + structure + " " + hex + " --json");
    EXPECT_EQ(decoded.exit_code, 0) << decoded.err;
    const std::string path = temp_path("doc.json");
    // The unnamed stream closes at the end of the statement, so the document is complete on disk
    // before the path is handed out.
    std::ofstream(path) << decoded.out;
    return path;
}

// Returns all of standard output, final newline included, so expected strings must end in one. The
// structure may be given by name or by number.
std::string encode_file(const std::string& structure, const std::string& path) {
    const run_result r = ksvdump("encode " + structure + " @" + path);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return r.out;
}

// What the library packs from its own decode of `octets`.
std::string library_round_trip(uint16_t id, std::vector<uint8_t> octets) {
    // 1024 words of four octets make the 4096 given to unpack as the room it has; the two numbers
    // must change together. The zeros give fields that the decode leaves unset a fixed value for
    // pack to read.
    std::vector<uint32_t> decoded(1024, 0);
    // The input length is counted in bits, hence the factor of 8. A negative result means failure
    // and becomes an empty string, which the caller takes as a row to skip.
    if (ksv::bytecode::unpack(id, decoded.data(), 4096, octets.data(), uint32_t(8 * octets.size())) < 0) return "";
    std::vector<uint8_t> out(4096, 0);
    const int32_t bits = ksv::bytecode::pack(id, out.data(), 4096, decoded.data());
    if (bits < 0) return "";
    // pack returns a number of bits, rounded up here to whole octets: 12 bits give (12 + 7) / 8 =
    // 2 octets.
    std::string hex = to_hex(out.data(), size_t(bits + 7) / 8);
    // The same note that ksvdump prints after a message that does not end on an octet, so the two
    // outputs can be compared as whole strings.
    if (bits % 8 != 0) hex += " (" + std::to_string(bits) + " bits)";
    return hex + "\n";
}

// The library's own unpack and pack set the expected octets, not the corpus row: where packing
// does not restore the row exactly, the command has to differ from it in the same way.
TEST(KsvdumpEncode, DecodedJsonEncodesAsTheLibraryPacks) {
    size_t checked = 0;
    for (const corpus_row& row : load_corpus()) {
        const int32_t id = structure_for(row);
        const std::string hex = to_hex(row.octets.data(), row.octets.size());
        const std::string expected = library_round_trip(uint16_t(id), row.octets);
        if (expected.empty()) continue;  // does not decode
        SCOPED_TRACE(row.name + " " + hex);
        const std::string name = ksv::bytecode::structure_name(uint16_t(id));
        const std::string path = decode_to_file(name, hex);
        EXPECT_EQ(encode_file(name, path), expected);
        std::remove(path.c_str());
        ++checked;
    }
    // Skipped rows raise no failure, so this lower bound catches a corpus that came up short or a
    // library that stopped decoding most of it.
    EXPECT_GT(checked, 150u);
}

TEST(KsvdumpEncode, ComponentsAndEditedFields) {
    // The worked Invoke component, through the whole document and through
    // its fields alone on standard input.
    const std::string path = decode_to_file("Component", "a10602010102010e");
    // The document was made under the name Component and is encoded under the number 5503, so this
    // also checks that both select the same structure.
    EXPECT_EQ(encode_file("5503", path), "a10602010102010e\n");
    // The argument string holds a pipe, so this relies on the helper running its command through a
    // shell. The output checked below is that of the second command, the encoder.
    const run_result piped = ksvdump("struct Component a10602010102010e --json | " + std::string(KSVDUMP_PATH) +
                                     " encode Component -");
    EXPECT_EQ(piped.exit_code, 0) << piped.err;
    EXPECT_EQ(piped.out, "a10602010102010e\n");
    std::remove(path.c_str());

    // Worked numbers: 48 is 0x30, giving 0530. The three octets f41234 give the length 03 after
    // the 17, though the JSON states none. Operation code 59 is 0x3b. In the last row 1 takes four
    // bits and 35, or 0x23, takes eight; the 12 bits 123 are filled with zeros to 1230.
    struct {
        const char* what;
        const char* structure;
        const char* json;
        const char* expected;
    } cases[] = {
        {"fields alone, missing ones 0", "mm_peer_null_struct", R"({"protocol_discriminator": 5, "message_type": 48})", "0530\n"},
        {"an element's length taken from its octets", "mm_peer_lu_acc_struct",
         R"({"protocol_discriminator": 5, "message_type": 2, "location_area_identification": {"lac": "0001"},
             "mobile_identity": {"present": 1, "value": "f41234"}})",
         "050200000000011703f41234\n"},
        {"an operation code edited", "Invoke",
         R"({"invoke_id": {"value": 7}, "local_operation_code": {"selected": 1, "value": 59}})", "3006020107" "02013b\n"},
        {"a SEQUENCE OF with its count from the array", "ComponentPortion",
         R"({"items": [{"return_result_last": {"selected": 1, "value": {"invoke_id": {"value": 1}}}}]})",
         "6c05a203020101\n"},
        {"leaves with their annotations", "mm_peer_null_struct",
         R"({"protocol_discriminator": {"value": 5, "bits": [4, 4]}, "message_type": {"value": 48, "text": "x"}})",
         "0530\n"},
        {"a bit count that is no multiple of 8", "npdu_list_entry_struct", R"({"nsapi": 1, "receive_npdu_number": 35})",
         "1230 (12 bits)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string doc = temp_path("case.json");
        std::ofstream(doc) << c.json;
        const run_result r = ksvdump(std::string("encode ") + c.structure + " @" + doc);
        // Removed before the checks, as encode has already read it.
        std::remove(doc.c_str());
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(r.out, c.expected);
    }
}

// The documents stand in single quotes so that the shell passes the JSON on as one argument. Each
// message is only a part of the error text. A four-bit field holds at most 15, so 16 is the first
// value refused. Every row expects exit code 2 but one: a facility with length 2 and no octets
// expects 1 and an error code.
TEST(KsvdumpEncode, BadDocumentsAreRefused) {
    struct {
        const char* arguments;
        int exit_code;
        const char* message;
    } cases[] = {
        {"encode mm_peer_null_struct '{\"protocol_discriminator\": 500}'", 2, "does not fit"},
        {"encode mm_peer_null_struct '{\"protocol_discriminator\": -1}'", 2, "number"},
        {"encode mm_peer_null_struct '[1]'", 2, "object"},
        {"encode mm_peer_null_struct '{'", 2, "does not parse"},
        {"encode Invoke '{\"structure\": \"Component\", \"fields\": {}}'", 2, "not Invoke"},
        {"encode no_such_struct '{}'", 2, "not a structure ksvdump can encode"},
        {"encode 65535 '{}'", 2, "not a structure ksvdump can encode"},
        {"encode '{\"fields\": {}}'", 2, "name the structure"},
        {"encode cc_peer_facility_struct '{\"length_0\": 2}'", 2, "unknown field 'length_0'"},
        {"encode mm_peer_lu_acc_struct '{\"mobile_identity\": {\"presnt\": 1}}'", 2, "unknown field 'presnt' in"},
        {"encode cc_peer_facility_struct '{\"length\": 2}'", 1, "code 17"},
        {"encode mm_peer_null_struct '{\"protocol_discriminator\": 16}'", 2,
         "fields.protocol_discriminator: 16 does not fit in 4 bits"},
        {"encode mm_peer_lu_acc_struct '{\"mobile_identity\": {\"present\": 1, \"length\": 2, \"value\": \"f41234\"}}'",
         2, "fields.mobile_identity.value: 3 octets given, but fields.mobile_identity.length says 2"},
        {"encode mm_peer_lu_acc_struct '{\"mobile_identity\": {\"present\": 1, \"value\": {\"value\": 5}}}'", 2,
         "fields.mobile_identity.value: expected a hex string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const run_result r = ksvdump(c.arguments);
        // EXPECT instead of ASSERT, so one wrong row does not hide the results of those after it.
        EXPECT_EQ(r.exit_code, c.exit_code);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
