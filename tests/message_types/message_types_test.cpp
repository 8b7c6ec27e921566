// The message-type look-ups: every listed pair both ways, the identifiers and
// lengths that are refused, and the generic search over a caller's table.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/message_types.h"
#include "tests/support/hex.h"

namespace ksv::bytecode {
namespace {

using ksv::test_support::from_hex;

int32_t find(uint32_t message_id, uint8_t message_type, uint32_t bits = 16) {
    const uint8_t pdu[2] = {0x05, message_type};
    return find_structure_id(message_id, pdu, bits);
}

TEST(MessageTypes, EveryListedPairMapsToItsStructure) {
    for (const message_type_entry& e : message_type_entries) {
        SCOPED_TRACE(std::to_string(e.message_id) + " type " + std::to_string(e.message_type));
        EXPECT_EQ(find(e.message_id, e.message_type), e.structure_id) << e.structure_name;
    }
}

// The stored table holds exactly the listed pairs, sorted by key, and each
// stored pair is found again through the generic search.
TEST(MessageTypes, StoredTableIsTheListSortedByKey) {
    const uint16_t* pairs = message_type_pairs();
    std::set<std::pair<uint16_t, uint16_t>> listed;
    for (const message_type_entry& e : message_type_entries)
        listed.insert({message_type_key(e.message_id, e.message_type), e.structure_id});
    ASSERT_EQ(listed.size(), 135u);
    for (size_t i = 0; i < message_type_count; ++i) {
        const uint16_t key = pairs[2 * i];
        const uint16_t id = pairs[2 * i + 1];
        if (i > 0) {
            EXPECT_LT(pairs[2 * (i - 1)], key) << "at " << i;
        }
        EXPECT_EQ(listed.count({key, id}), 1u) << "stored pair " << key << " -> " << id;
        EXPECT_EQ(find_structure_id_by_value(pairs, 135, key), id);
    }
}

// Every (identifier, type) combination that is not listed is refused; under
// the mobile-originated MM and CC identifiers a type is listed whatever its
// bits 7 and 8 say.
TEST(MessageTypes, UnlistedTypesUnderKnownIdentifiersAreRefused) {
    std::set<std::pair<uint32_t, uint32_t>> listed;
    for (const message_type_entry& e : message_type_entries) listed.insert({e.message_id, e.message_type});
    const std::set<uint32_t> send_sequence = {502, 506, 17245, 17252};
    for (uint16_t id : host_message_ids) {
        for (uint32_t type = 0; type < 256; ++type) {
            const uint32_t listed_type = send_sequence.count(id) != 0 ? (type & 0x3F) : type;
            if (listed.count({id, listed_type}) != 0) continue;
            EXPECT_EQ(find(id, uint8_t(type)), not_found) << id << " type " << type;
        }
    }
}

struct lookup_case {
    const char* what;
    uint32_t message_id;
    uint8_t message_type;
    uint32_t bits;
    int32_t expected;
};

TEST(MessageTypes, LookUpCases) {
    const lookup_case cases[] = {
        {"release under 623", 623, 0x2D, 16, 2032},
        {"15 bits hold no message type", 623, 0x2D, 15, not_found},
        {"no bits at all", 623, 0x2D, 0, not_found},
        {"longer PDUs are fine", 623, 0x2D, 8 * 251, 2032},
        {"624 is no host identifier", 624, 0x2D, 16, not_found},
        {"setup under 627", 627, 0x05, 16, 1350},
        {"setup is not under 623", 623, 0x05, 16, not_found},
        {"0x25 under 506", 506, 0x25, 16, 1982},
        {"0x25 under 623", 623, 0x25, 16, 1920},
        {"0x25 under 562", 562, 0x25, 16, 3760},
        // N(SD) in bits 7 and 8 of mobile-originated MM and CC types is no
        // part of the type; elsewhere every bit of the octet counts.
        {"CC SETUP with N(SD) 1", 506, 0x45, 16, 1649},
        {"CC CONNECT ACKNOWLEDGE with N(SD) 3", 506, 0xCF, 16, 1073},
        {"START CC with N(SD) 2", 502, 0x89, 16, 1327},
        {"MM AUTHENTICATION RESPONSE with N(SD) 1", 17252, 0x54, 16, 3663},
        {"MM LOCATION UPDATING REQUEST with N(SD) 2", 17245, 0x88, 16, 3899},
        {"network to mobile CC keeps bit 7", 623, 0x45, 16, not_found},
        {"network to mobile MM keeps bit 7", 562, 0x42, 16, not_found},
        {"SM types use bit 7", 532, 0x41, 16, 6923},
        {"SM type without bit 7 is another", 532, 0x01, 16, not_found},
        {"GMM keeps bit 7", 17253, 0x41, 16, not_found},
        {"CP-DATA under 907", 907, 0x01, 16, 2690},
        {"only CP-DATA under 907", 907, 0x04, 16, not_found},
        {"CP-ERROR under 4902", 4902, 0x10, 16, 2710},
        {"lowest identifier", 502, 0x09, 16, 1327},
        {"highest identifier", 17253, 0x20, 16, 6711},
        {"identifier 0", 0, 0x09, 16, not_found},
        {"low 16 bits of a wider identifier do not count", 0x10000u + 623, 0x2D, 16, not_found},
        {"identifier sharing the low octet of 623", 623 + 256, 0x2D, 16, not_found},
        {"largest identifier", 0xFFFFFFFFu, 0x2D, 16, not_found},
    };
    for (const lookup_case& c : cases) EXPECT_EQ(find(c.message_id, c.message_type, c.bits), c.expected) << c.what;
}

TEST(MessageTypes, FirstOctetIsNotExamined) {
    for (uint32_t first = 0; first < 256; ++first) {
        const uint8_t pdu[2] = {uint8_t(first), 0x2D};
        EXPECT_EQ(find_structure_id(623, pdu, 16), 2032);
    }
}

// Only the first two octets are read, whatever length is claimed; the PDU
// here is a heap block of exactly two octets so that ASan sees any overread.
TEST(MessageTypes, ReadsOnlyTheFirstTwoOctets) {
    std::vector<uint8_t> pdu = {0x03, 0x2D};
    EXPECT_EQ(find_structure_id(623, pdu.data(), 0xFFFFFFFFu), 2032);
    EXPECT_EQ(find_structure_id(623, nullptr, 16), not_found);
}

TEST(FindByValue, CallerTables) {
    const uint16_t table[] = {1, 10, 3, 30, 5, 50, 0xFFFF, 70};
    struct value_case {
        uint32_t count;
        uint16_t value;
        int32_t expected;
    };
    const value_case cases[] = {
        {4, 1, 10},      {4, 3, 30},      {4, 5, 50},      {4, 0xFFFF, 70}, {4, 0, not_found},
        {4, 2, not_found}, {4, 4, not_found}, {4, 6, not_found}, {4, 0xFFFE, not_found},
        {1, 1, 10},      {1, 3, not_found}, {3, 0xFFFF, not_found},
    };
    for (const value_case& c : cases)
        EXPECT_EQ(find_structure_id_by_value(table, c.count, c.value), c.expected)
            << "count " << c.count << " value " << c.value;
}

TEST(FindByValue, CountZeroReadsNothing) {
    EXPECT_EQ(find_structure_id_by_value(nullptr, 0, 0), not_found);
    const uint16_t table[] = {7, 70};
    EXPECT_EQ(find_structure_id_by_value(table, 0, 7), not_found);
    EXPECT_EQ(find_structure_id_by_value(nullptr, 5, 7), not_found);
}

// With repeated keys the search answers from the first middle it lands on.
TEST(FindByValue, RepeatedKeysGiveTheFirstMiddle) {
    const uint16_t three[] = {7, 1, 7, 2, 7, 3};
    EXPECT_EQ(find_structure_id_by_value(three, 3, 7), 2);
    const uint16_t four[] = {7, 1, 7, 2, 7, 3, 7, 4};
    EXPECT_EQ(find_structure_id_by_value(four, 4, 7), 2);
    const uint16_t five[] = {1, 9, 7, 1, 7, 2, 8, 3, 9, 4};
    EXPECT_EQ(find_structure_id_by_value(five, 5, 7), 2);  // middle 2 first, key 7 there
}

// A structure id of 65535 in a caller's table comes back as it stands.
TEST(FindByValue, IdsAreReturnedUnchanged) {
    const uint16_t table[] = {4, 0, 5, 0xFFFF};
    EXPECT_EQ(find_structure_id_by_value(table, 2, 4), 0);
    EXPECT_EQ(find_structure_id_by_value(table, 2, 5), 0xFFFF);
}

// Real messages captured by other projects: each maps to the structure its
// name says, under the identifier of its protocol and direction, uplink
// MM and CC ones whatever their N(SD).
TEST(MessageTypes, RealMessagesMapToTheirStructures) {
    std::ifstream file(KSV_TEST_DATA_DIR "/nas_message_types.tsv");
    ASSERT_TRUE(file.is_open());
    std::string line;
    size_t rows = 0, mapped = 0;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string id_text, hex, name, expected;
        std::getline(fields, id_text, '\t');
        std::getline(fields, hex, '\t');
        std::getline(fields, name, '\t');
        std::getline(fields, expected, '\t');
        const std::vector<uint8_t> pdu = from_hex(hex);
        const int32_t got = find_structure_id(uint32_t(std::stoul(id_text)), pdu.data(), uint32_t(pdu.size() * 8));
        SCOPED_TRACE(id_text + " " + name + " " + hex.substr(0, 8));
        ++rows;
        if (expected == "-") {
            EXPECT_EQ(got, not_found);
            continue;
        }
        ++mapped;
        const char* got_name = nullptr;
        for (const message_type_entry& e : message_type_entries)
            if (e.structure_id == got) got_name = e.structure_name;
        ASSERT_NE(got_name, nullptr);
        EXPECT_EQ(std::string(got_name), expected);
    }
    EXPECT_GT(rows, 90u);
    EXPECT_GT(mapped, 50u);
}

// A structure that several identifiers reach is one message: one name; the
// structures reached otherwise name existing structures.
TEST(MessageTypes, EveryStructureHasOneMessageName) {
    std::map<uint16_t, std::string> names;
    for (const message_type_entry& e : message_type_entries) {
        ASSERT_NE(e.message_name, nullptr);
        const auto [at, inserted] = names.emplace(e.structure_id, e.message_name);
        EXPECT_EQ(at->second, e.message_name) << e.structure_name;
        EXPECT_STREQ(message_name(e.structure_id), e.message_name);
    }
    EXPECT_STREQ(message_name(uint16_t(structure_id("cc_peer_setup_nw_ms_struct"))), "SETUP");
    EXPECT_STREQ(message_name(uint16_t(structure_id("sms_rp_ack_struct"))), "RP-ACK");
    EXPECT_STREQ(message_name(uint16_t(structure_id("ciss_peer_register_ms_nw_struct"))), "REGISTER");
    for (const structure_message_name& n : other_message_names) EXPECT_GE(structure_id(n.structure_name), 0);
    EXPECT_EQ(message_name(uint16_t(structure_id("Component"))), nullptr);
    EXPECT_EQ(message_name(65535), nullptr);
}

// The names beside the ids are the catalogue's names for those ids.
TEST(MessageTypes, NamesAgreeWithTheCatalogue) {
    ASSERT_GT(catalogue_size(), 0u) << "the catalogue is empty";
    for (const message_type_entry& e : message_type_entries) {
        const char* name = structure_name(e.structure_id);
        ASSERT_NE(name, nullptr) << e.structure_id;
        EXPECT_STREQ(name, e.structure_name);
        EXPECT_EQ(structure_id(e.structure_name), e.structure_id);
    }
}

}  // namespace
}  // namespace ksv::bytecode
