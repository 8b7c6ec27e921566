// Real and hand-made messages of every radio resource type: registry sizes,
// decoding, field values, and round trips in both directions.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <thread>

#include "codec/rr/dcch/dcch.h"
#include "codec/rr/rlcmac_ul/rlcmac_ul.h"
#include "codec/rr/sacch/sacch.h"
#include "rr_test_support.h"

namespace {

using rr_test::decoded;
using rr_test::from_hex;

// Looks each id up by number and pins the registry entry to the structure size that callers rely
// on. A host allocates c->size octets and hands them to init, so a structure that grows without
// its entry, or the reverse, must fail here.
TEST(RrRegistry, EveryIdHasItsStructureSize) {
    const std::pair<uint16_t, uint16_t> sizes[] = {
        {18045, 32}, {18049, 6},  {18050, 16}, {18051, 196}, {18055, 248}, {18056, 16},  {18058, 10},
        {18059, 4},  {18060, 76}, {18061, 16}, {18062, 3},   {18074, 23},  {18075, 23},  {18076, 23},
        {18077, 36}, {18087, 23}, {18092, 32}, {18093, 20},  {18094, 32},  {18095, 6},   {18096, 48},
        {18097, 4},  {18099, 28}, {18102, 236}, {18107, 96}, {18124, 32},  {18125, 52},  {18128, 28},
        {18129, 124}, {18131, 44}, {18136, 64}, {18046, 144}, {18047, 64}, {18048, 32}, {18063, 52},
        {18064, 60}, {18065, 76}, {18160, 268}, {18161, 16}, {18162, 148}, {18163, 48}, {18164, 168},
        {18165, 56}, {18166, 16}, {18167, 28}, {18168, 84}};
    for (const auto& [id, size] : sizes) {
        const auto* c = ksv::rr::find_codec(id);
        ASSERT_NE(c, nullptr) << id;
        EXPECT_EQ(c->structure_id, id);
        EXPECT_EQ(c->size, size) << id;
        EXPECT_NE(c->name, nullptr);
    }
    // Ids with no codec must give null rather than a nearby entry. 18044 lies just below the
    // registered 18045, 18066 just above 18065, and 18052 and 18054 inside the gap between 18051
    // and 18055; 0 and 65535 are the ends of the 16-bit range.
    for (uint16_t id : {18044, 18066, 18052, 18054, 18100, 18145, 18150, 0, 65535})
        EXPECT_EQ(ksv::rr::find_codec(id), nullptr) << id;
    // Shared operations.
    EXPECT_EQ(ksv::rr::find_codec(18059)->decode, ksv::rr::find_codec(18097)->decode);
    EXPECT_EQ(ksv::rr::find_codec(18074)->decode, ksv::rr::find_codec(18087)->decode);
    // 18076 uses the same structure set-up as 18074 but has its own decode, so sharing is per
    // operation and not per entry.
    EXPECT_EQ(ksv::rr::find_codec(18076)->init, ksv::rr::find_codec(18074)->init);
    EXPECT_NE(ksv::rr::find_codec(18076)->decode, ksv::rr::find_codec(18074)->decode);
}

// Every registered type has at least one message in the table below.
TEST(RrRegistry, EveryTypeHasAMessage) {
    std::set<uint16_t> ids;
    for (const auto& row : rr_test::load_messages()) ids.insert(row.id);
    // Without this an empty registry would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_GT(ksv::rr::codec_count(), 0u);
    for (size_t i = 0; i < ksv::rr::codec_count(); ++i) {
        const auto* c = ksv::rr::codec_at(i);
        ASSERT_NE(c, nullptr);
        // Comparing pointers also proves the ids unique: if two entries had the same id, the
        // lookup could return just one of them, and the other would fail here.
        EXPECT_EQ(ksv::rr::find_codec(c->structure_id), c);
        EXPECT_TRUE(ids.count(c->structure_id)) << c->structure_id;
    }
    // One past the last index gives null, so the end of the registry can be reached without
    // reading beyond it.
    EXPECT_EQ(ksv::rr::codec_at(ksv::rr::codec_count()), nullptr);
}

class RrMessages : public testing::TestWithParam<rr_test::message_row> {};

// Decoded from a buffer of exactly the message's octets, then from a
// 23-octet block filled with spare padding.
TEST_P(RrMessages, DecodeWithoutFailure) {
    const auto& row = GetParam();
    const auto octets = from_hex(row.hex);
    // A heap block of exactly the message's size, since a vector may own spare capacity in which a
    // read past the message would go unnoticed.
    auto exact = std::make_unique<uint8_t[]>(octets.size());
    std::memcpy(exact.get(), octets.data(), octets.size());
    decoded d(row.id, exact.get(), uint32_t(octets.size()));
    ASSERT_NE(d.codec(), nullptr);
    // Word 0 becomes 2 when decoding fails, and word 2 then holds the code of the first failure.
    EXPECT_NE(d.status.word[0], 2u) << row.name;
    EXPECT_GT(d.bits, 0u);

    std::vector<uint8_t> block(23, 0x2B);
    // The smaller size bounds the copy: a message over 23 octets is cut to the block and must
    // still decode without failure.
    std::memcpy(block.data(), octets.data(), std::min<size_t>(23, octets.size()));
    decoded padded(row.id, block.data(), 23);
    EXPECT_NE(padded.status.word[0], 2u) << row.name;
}

// Decode then encode gives the message's bits back.
TEST_P(RrMessages, EncodeGivesTheBitsBack) {
    const auto& row = GetParam();
    auto octets = from_hex(row.hex);
    decoded d(row.id, octets.data(), uint32_t(octets.size()));
    std::vector<uint8_t> out;
    const uint32_t n = d.encode(out);
    // These messages carry an octet after the two header octets that decoding skips, so the
    // encoder cannot give it back. It is taken out after the decode and encode are done, which
    // lets the remaining bits line up for the comparison.
    if (row.origin.find("RR cause octet before") != std::string::npos)
        octets.erase(octets.begin() + 2);  // the scan passes over it
    // This has to stop the test on failure, because the comparisons below read bit n - 1 of the
    // message.
    ASSERT_LE(n, octets.size() * 8) << row.name;
    // An uplink RLC/MAC encoding ends with the 0 of { null | 0 bit ** | 1
    // < additions > } after what the layout holds; a sender that sent such
    // additions has a 1 there, which is not given back.
    const auto bit = [](const std::vector<uint8_t>& b, uint32_t i) { return (b[i / 8] >> (7 - i % 8)) & 1; };
    // Just the last bit is forgiven, and just when it was sent as 1 and came back as 0. With n =
    // 41 that means 40 bits are compared; any other difference still fails. The test for n > 0
    // comes first so that n - 1 cannot wrap.
    const uint32_t compared =
        row.dissector == "gsm_rlcmac_ul" && n > 0 && bit(octets, n - 1) == 1 && bit(out, n - 1) == 0 ? n - 1 : n;
    EXPECT_EQ(rr_test::bit_string(out.data(), compared), rr_test::bit_string(octets.data(), compared)) << row.name;
    // The comparison above covers the n encoded bits and would accept an encoding that stops
    // early, so these messages must also come back at full length.
    if (row.dissector == "gsm_a_dtap") { EXPECT_EQ(n, octets.size() * 8) << row.name; }
}

// Encode then decode gives the structure back.
TEST_P(RrMessages, DecodeGivesTheStructureBack) {
    const auto& row = GetParam();
    const auto octets = from_hex(row.hex);
    decoded d(row.id, octets.data(), uint32_t(octets.size()));
    std::vector<uint8_t> out;
    const uint32_t n = d.encode(out, 0x2B);
    // The bit count is rounded up to whole octets: 41 bits become 6 octets, and the second decode
    // also sees 7 bits the encoder did not count. Equal text and equal bit counts show that those
    // bits change nothing.
    decoded again(row.id, out.data(), (n + 7) / 8);
    EXPECT_EQ(again.print(), d.print()) << row.name;
    EXPECT_EQ(again.bits, d.bits) << row.name;
}

// Every shorter budget, each from a buffer of exactly that many octets (the
// sanitizer build catches a read past it); the structure always releases.
TEST_P(RrMessages, TruncatedMessagesStayInTheirBuffer) {
    const auto& row = GetParam();
    const auto octets = from_hex(row.hex);
    for (size_t n = 0; n < octets.size(); ++n) {
        // For n = 0 one octet is still allocated, which gives memcpy a valid pointer, but the
        // decoder is handed null with a budget of 0, so even a single read would show.
        auto exact = std::make_unique<uint8_t[]>(n == 0 ? 1 : n);
        std::memcpy(exact.get(), octets.data(), n);
        decoded d(row.id, n == 0 ? nullptr : exact.get(), uint32_t(n));
        std::vector<uint8_t> out;
        // The encoded length is not checked: a structure filled from a cut message has no fixed
        // size, but encoding it must still run without a bad access.
        d.encode(out);
        EXPECT_EQ(d.print().empty(), false);
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, RrMessages, testing::ValuesIn(rr_test::load_messages()),
                         [](const testing::TestParamInfo<rr_test::message_row>& info) {
                             // Test names must be unique and made of letters, digits and
                             // underscores. Messages can share an id, so the row index comes
                             // first, as in row0_18128.
                             return "row" + std::to_string(info.index) + "_" + std::to_string(info.param.id);
                         });

TEST(RrMessageFields, KnownValuesOfRealMessages) {
    struct check {
        uint16_t id;
        const char* hex;
        const char* path;
        uint32_t value;
    };
    // A path joins the nested names with slashes, and #count gives the number of items in a list.
    // In 063505 the last octet ends in the bits 0101: 010 is the algorithm identifier 2 and the
    // final 1 is SC.
    const check checks[] = {
        {18128, "400e1e61d11d2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", "TLLI", 0x87987447},
        {18124, "400400008d082b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", "TLLI", 0x00002342},
        {18124, "4004000000042b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", "CTRL_ACK", 0},
        {18107, "400b8020000000000000002480e0032b2b2b2b2b2b2b2b", "DOWNLINK_TFI", 28},
        {18107, "400b8020000000000000002480e0032b2b2b2b2b2b2b2b", "Ack/Nack Description/STARTING_SEQUENCE_NUMBER", 1},
        {18107, "400b8020000000000000002480e0032b2b2b2b2b2b2b2b", "Ack/Nack Description/FINAL_ACK_INDICATION", 0},
        {18107, "400a9020000000000000003010012a0800132b2b2b2b2b", "DOWNLINK_TFI", 20},
        {18107, "400a9020000000000000003010012a0800132b2b2b2b2b", "Ack/Nack Description/FINAL_ACK_INDICATION", 1},
        {18102, "4016713dc094270ca2ae57ef909006aa0fc0001f80222b", "Identity/TLLI/TLLI", 0xc4f70250},
        {18102, "4117ea1b903eaeb2686564b2330820078000102b2b2b2b", "ACCESS_TYPE/ACCESS_TYPE", 3},
        {18102, "4117ea1b903eaeb2686564b2330820078000102b2b2b2b", "Identity/TLLI/TLLI", 0xa86e40fa},
        {18050, "063217094332244332244372f5", "Mobile Equipment Identity/Identity digit 1", 4},
        {18050, "063217094332244332244372f5", "Mobile Equipment Identity/Type of identity", 3},
        {18077, "2d061e87e902f810031097ff2b2b2b2b2b2b2b", "Cell Identity", 0x87e9},
        {18077, "2d061e87e902f810031097ff2b2b2b2b2b2b2b", "Location Area Identification/LAC", 0x0310},
        {18074, "49061d10000000020910200000000051128000", "Neighbour Cell Description/BA-IND", 1},
        {18094, "0616035359a6200b601404ef6503b8878d2100", "Mobile Station Classmark 3#count", 11},
        {18094, "0616035359a6200b601404ef6503b8878d2100", "Mobile Station Classmark 2/RF power capability", 3},
        {18049, "063505", "Cipher Mode Setting/Algorithm identifier", 2},
        {18049, "063505", "Cipher Mode Setting/SC", 1},
        {18051, "062e0fc0380563410306209508238962", "Channel Description 2/H/single RF channel/ARFCN", 56},
        {18051, "062e0fc0380563410306209508238962", "Channel Mode of channel set 1", 0x41},
        {18055, "062b122b0b402bb705d063829503054007084390", "Handover Reference", 183},
        {18055, "062b122b0b402bb705d063829503054007084390", "Cipher Mode Setting/Algorithm identifier", 2},
    };
    for (const auto& c : checks) {
        const auto octets = from_hex(c.hex);
        decoded d(c.id, octets.data(), uint32_t(octets.size()));
        const auto values = d.values();
        const auto it = values.find(c.path);
        // A path that was not decoded must stop the test before the iterator is read; the printed
        // structure then shows which paths exist.
        ASSERT_NE(it, values.end()) << c.id << " " << c.path << "\n" << d.print();
        EXPECT_EQ(it->second, c.value) << c.id << " " << c.path;
    }
}

TEST(RrMessageFields, RepeatedIeKeepsTheFirst) {
    // Channel mode of channel set 1 twice: the second is skipped, uncounted.
    const auto octets = from_hex("062e0fc038056341630503062095082389622b2b2b2b2b");
    decoded d(18051, octets.data(), 23);
    const auto& ac = d.as<ksv::rr::assignment_command>();
    EXPECT_EQ(ac.channel_set[0].present, 1);
    EXPECT_EQ(ac.channel_set[0].mode, 0x41);
    EXPECT_EQ(ac.multi_rate_configuration_present, 1);
    // The IE is 03 06 20 95 08 23 89 62: the octet after the identifier is the length, 6, and that
    // many octets are held.
    EXPECT_EQ(ac.multi_rate_configuration_count, 6);
    EXPECT_EQ(d.bits, 8u * (16 - 0));  // 18 octets of message, 2 skipped
    EXPECT_EQ(d.status.word[8], 0u);
}

TEST(RrMessageFields, ChannelReleaseGroupChannelAndBaListPref) {
    const auto octets = from_hex("060d0074050ce369aabb75058c8643b4ab");
    decoded d(18060, octets.data(), uint32_t(octets.size()));
    const auto& cr = d.as<ksv::rr::channel_release>();
    ASSERT_EQ(cr.group_channel_present, 1);
    EXPECT_EQ(cr.group_channel.length, 5);
    // The value starts 0c e3 69. The low three bits of 0x0c are 100, timeslot 4, and the low ten
    // bits of e3 69 are 0x369, or 873.
    EXPECT_EQ(cr.group_channel.tn, 4);
    EXPECT_EQ(cr.group_channel.alt.single.arfcn, 873);
    ASSERT_EQ(cr.group_channel.mobile_allocation_count, 2);  // length - 3
    EXPECT_EQ(cr.group_channel.mobile_allocation_items[1], 0xBB);
    ASSERT_EQ(cr.ba_list_pref_present, 1);
    // The value 8c 86 43 b4 ab reads as 1, 0001100100 (100), 0011001000 (200), 0 to end the
    // ranges, then 1, 1101101001 (873), 0 to end the frequencies. That is 34 of 40 bits; the last
    // six are padding.
    ASSERT_EQ(cr.ba_pref.range_count, 1u);
    EXPECT_EQ(cr.ba_pref.range_items[0].lower, 100);
    EXPECT_EQ(cr.ba_pref.range_items[0].higher, 200);
    ASSERT_EQ(cr.ba_pref.frequency_count, 1u);
    EXPECT_EQ(cr.ba_pref.frequency_items[0], 873);
    EXPECT_EQ(d.bits, 8u * octets.size());  // the padding inside the IE is passed over
}

TEST(RrMessageFields, HandoverCompleteSkipsTheCauseOctet) {
    const auto octets = from_hex("062c007703123456");
    decoded d(18056, octets.data(), uint32_t(octets.size()));
    const auto& hc = d.as<ksv::rr::handover_complete>();
    // The third octet, 0x00, is an unknown identifier below 0x10 and is therefore counted. The
    // next octet, 0x77, taken as its length would run past the message, so one octet is passed
    // over and the IE at 0x77 is still found.
    EXPECT_EQ(d.status.word[8], 1u);
    EXPECT_EQ(d.status.word[0], 0u);
    EXPECT_EQ(hc.motd_present, 1);
    EXPECT_EQ(hc.motd.length, 3);
    // The three value octets hold 21 bits of value followed by 3 spare bits; 0x56 ends in 110,
    // hence the spare of 6.
    EXPECT_EQ(hc.motd.value, 0x123456u >> 3);
    EXPECT_EQ(hc.motd.spare, 0x6);
    // Eight octets were received, and the skipped one is not counted: 7 * 8 = 56.
    EXPECT_EQ(d.bits, 56u);
}

TEST(RrMessageFields, MeasurementReportFromAnUplinkBlock) {
    // First octet 0x40, message type 4 in the second octet's high bits.
    const auto octets = from_hex("401387174d931690b8681d302b2b2b2b2b2b2b2b2b2b2b");
    decoded d(18129, octets.data(), 23);
    const auto& pmr = d.as<ksv::rr::packet_measurement_report>();
    EXPECT_EQ(d.status.word[0], 0u);
    EXPECT_EQ(pmr.message_type, 4);
    // The TLLI starts at bit 14, off an octet boundary: the last two bits of 0x13 (11), the octets
    // 87 17 4d, then the first six bits of 0x93 (100100).
    EXPECT_EQ(pmr.tlli, 0xe1c5d364u);
    EXPECT_EQ(pmr.report_type, 0u);
    ASSERT_EQ(pmr.report.nc.count, 2);
    EXPECT_EQ(pmr.report.nc.items[0].frequency_n, 5);
    EXPECT_EQ(pmr.report.nc.items[0].bsic_n, 33);
    EXPECT_EQ(pmr.report.nc.items[1].rxlev_n, 38);
    EXPECT_EQ(pmr.report.nc.capacity, 7);
}

TEST(RrMessageFields, ExtMeasurementReportOverflowsItsLengthField) {
    using namespace ksv::rr;
    packet_measurement_report pmr;
    type_codec<packet_measurement_report>::init(&pmr);
    pmr.header.payload_type = 1;
    pmr.message_type = 4;
    pmr.report_type = 1;
    auto& ext = pmr.report.ext;
    // The chosen report is initialised on its own once report_type selects it; the loop below
    // depends on the capacity this sets.
    type_codec<ext_measurement_report>::init(&ext);
    // 14 measurements of 19 bits: 33 octets after the length field's octet.
    for (int i = 0; i < 14; ++i) {
        if (ext.count >= ext.capacity) break;
        auto& m = ext.items[ext.count++];
        m.frequency_n = uint8_t(i);
        m.bsic_present = 1;
        m.bsic_n = 7;
        m.rxlev_n = 20;
    }
    std::vector<uint8_t> out(64, 0);
    // The encoder reports a length that does not fit on standard output. Five bits hold at most
    // 31, and this list needs 33.
    testing::internal::CaptureStdout();
    const uint32_t n = type_codec<packet_measurement_report>::encode(out.data(), &pmr, 0);
    EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
    // The overflow does not shorten the encoding: 56 bits up to and including the length field,
    // 266 of measurements and 2 after them make 324, or 41 octets of the 64 provided.
    EXPECT_EQ(n, 8u + 6 + 32 + 1 + 1 + 2 + 1 + 5 + 14 * 19 + 1 + 1);
    type_codec<packet_measurement_report>::release(&pmr);
}

// The family keeps no state between calls: threads decoding and encoding
// the same messages at once get the results of a single thread.
TEST(RrConcurrency, ParallelCodecsAgreeWithOneThread) {
    // The expected texts are produced before any thread starts, and the threads then only read
    // them and the rows.
    const auto rows = rr_test::load_messages();
    std::vector<std::string> expected;
    for (const auto& row : rows) {
        const auto octets = from_hex(row.hex);
        decoded d(row.id, octets.data(), uint32_t(octets.size()));
        expected.push_back(d.print());
    }
    // One counter per thread, allocated up front, so the threads need no lock and the vector does
    // not move under them.
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The thread number is captured by value because the loop changes it while threads run;
        // the captured references stay valid because the threads are joined in this scope.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                for (size_t i = 0; i < rows.size(); ++i) {
                    const auto octets = from_hex(rows[i].hex);
                    decoded d(rows[i].id, octets.data(), uint32_t(octets.size()));
                    std::vector<uint8_t> out;
                    const uint32_t n = d.encode(out, 0x2B);
                    decoded again(rows[i].id, out.data(), (n + 7) / 8);
                    if (d.print() != expected[i] || again.print() != expected[i]) ++mismatches[t];
                }
            }
        });
    }
    // Joining must come before the counters are read, since it is what makes each thread's final
    // count visible here.
    for (auto& th : threads) th.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(mismatches[t], 0) << t;
}

}  // namespace
