// The first CSN.1 messages through their codec records: the registry, the
// worked layouts, real RLC/MAC blocks, round trips and failure codes.
#include <thread>

#include "interfaces/asn/rr/src/csn_downlink_messages.h"
#include "interfaces/asn/rr/src/csn_rr_uplink_messages.h"
#include "tests/csn/csn_test_support.h"

namespace {

using namespace ksv::csn;
using csn_test::decoded;
using csn_test::from_hex;

// The expected numbers are written out and not derived from the types, so a change of a result's
// size or of a failure code shows up here.
TEST(csn_messages, registry_binds_ids_sizes_failure_codes_and_encoders) {
    struct row {
        uint16_t id;
        uint16_t size;
        uint16_t failure;
        bool peer_only;
    };
    for (const row& r : {row{18132, 24, 313, false}, row{18101, 28, 309, false}, row{18105, 36, 294, false},
                         row{18100, 88, 319, false}, row{18133, 52, 312, false}, row{18127, 32, 316, false},
                         row{18052, 4, 224, true}, row{18053, 4, 223, true}, row{18057, 4, 221, true}}) {
        // The ASSERT comes before the record is used, since find_codec() answers null for an id it
        // does not know.
        const csn_codec* c = find_codec(r.id);
        ASSERT_NE(c, nullptr) << r.id;
        EXPECT_EQ(c->structure_id, r.id);
        EXPECT_EQ(c->size, r.size) << r.id;
        EXPECT_EQ(c->failure_code, r.failure) << r.id;
        EXPECT_EQ(c->peer_only, r.peer_only) << r.id;
        EXPECT_NE(c->decode, nullptr);
        EXPECT_NE(c->print, nullptr);
        EXPECT_NE(c->encode, nullptr) << r.id;  // peer-only ones for testers
        EXPECT_NE(c->name, nullptr);
    }
    // Unknown ids have to give null, not a neighbouring record; 0 and 65535 are the two ends of
    // the 16-bit range.
    for (uint16_t id : {18056, 18054, 18141, 0, 65535}) EXPECT_EQ(find_codec(id), nullptr) << id;
}

// The octets trace as follows: 40 is payload type 01, 8c is 100011 00, message type 35 and page
// mode 0. The first bit of f8 is the fixed 1, and its other seven bits with the leading 0 of 2b
// make 11110000, that is 240.
TEST(csn_messages, pdch_release_worked_example) {
    decoded d(18132, from_hex("408cf82b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"));
    ASSERT_TRUE(d.ok());
    const auto& m = d.as<packet_pdch_release>();
    EXPECT_EQ(m.mac.payload_type, 1u);
    EXPECT_EQ(m.message_type, 35);
    EXPECT_EQ(m.page_mode, 0);
    EXPECT_EQ(m.timeslots_available, 240);
    EXPECT_EQ(d.bits, 184u);
    // The result is the layout the hosts read, byte for byte.
    const auto* bytes = static_cast<const uint8_t*>(d.result);
    // These offsets pin the layout: reordering or widening a member would still pass the checks by
    // name above but would break whoever reads the raw bytes.
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[20], 35);
    EXPECT_EQ(bytes[22], 240);
}

// Blocks built field by field, all checked against tshark too.
struct crafted {
    // The label appears in failure messages only. The hex is both the input of decode and the
    // expected output of encode.
    const char* what;
    uint16_t id;
    const char* hex;
};
// Other tests pick blocks by position, for instance crafted_blocks[3] for the TBF release, so new
// ones belong at the end. Each is 23 octets long, and the octets 2b at the tail are padding.
const crafted crafted_blocks[] = {
    {"pdch_release", 18132, "408cf82b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"pdch_release_extended_header", 18132, "9bd7998f87ab2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"queueing_notification", 18101, "401af68efbbc48d32b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"tbf_release", 18105, "6d2167132b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"polling_request_tlli", 18133, "4010b000048d3d2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"polling_request_tqi", 18133, "4b13d7ddeb2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"polling_request_global_tfi", 18133, "40113f2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"dummy_with_persistence", 18127, "4094891a2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
    {"access_reject_two_rejects", 18100, "40849ff891a3d5552b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
};

TEST(csn_messages, crafted_blocks_round_trip_with_their_padding) {
    for (const crafted& c : crafted_blocks) {
        decoded d(c.id, from_hex(c.hex));
        ASSERT_TRUE(d.ok()) << c.what;
        EXPECT_EQ(d.bits, 184u) << c.what;
        uint32_t bits = 0;
        // The encoder has to give back the padding as well, bit for bit, even where a message ends
        // in the middle of an octet.
        EXPECT_EQ(d.encoded(&bits), c.hex) << c.what;
        EXPECT_EQ(bits, 184u) << c.what;
    }
}

TEST(csn_messages, crafted_blocks_decode_field_by_field) {
    {
        // The octets 9b d7 99 hold the header: 10 01 1 011, then 1 10101 1 1, then 10 01100 1. The
        // ac bit at the end of the second octet says that the third, with pr, tfi and d, is there.
        decoded d(18132, from_hex(crafted_blocks[1].hex));
        const auto& m = d.as<packet_pdch_release>();
        ASSERT_EQ(m.mac.payload_type, 2u);
        const mac_header_extended& h = m.mac.header.extended;
        EXPECT_EQ(h.rrbp, 1);
        EXPECT_EQ(h.sp, 1);
        EXPECT_EQ(h.usf, 3);
        EXPECT_EQ(h.rbsn, 1);
        EXPECT_EQ(h.rti, 21);
        EXPECT_EQ(h.fs, 1);
        EXPECT_EQ(h.ac, 1u);
        EXPECT_EQ(h.optional_octet.pr, 2);
        EXPECT_EQ(h.optional_octet.tfi, 12);
        EXPECT_EQ(h.optional_octet.d, 1);
        EXPECT_EQ(m.page_mode, 3);
        EXPECT_EQ(m.timeslots_available, 15);
    }
    {
        // No field after the fixed 111 starts on an octet boundary. In f6 8e the 11 bits behind
        // 111 are 10110100011, which is 0x5A3, and the frame number starts two bits before the end
        // of 8e.
        decoded d(18101, from_hex(crafted_blocks[2].hex));
        const auto& m = d.as<packet_queueing_notification>();
        EXPECT_EQ(m.message_type, 6);
        EXPECT_EQ(m.page_mode, 2);
        EXPECT_EQ(m.request_reference.random_access_information, 0x5A3);
        EXPECT_EQ(m.request_reference.frame_number, 0xBEEF);
        EXPECT_EQ(m.tqi, 0x1234);
    }
    {
        // The third octet 67 is 0 1 10011 1: the fixed 0, direction 1, TFI 19 and the uplink
        // release bit. The next octet 13 opens with downlink release 0 and cause 0010.
        decoded d(18105, from_hex(crafted_blocks[3].hex));
        const auto& m = d.as<packet_tbf_release>();
        EXPECT_EQ(m.mac.header.basic.rrbp, 2);
        EXPECT_EQ(m.mac.header.basic.sp, 1);
        EXPECT_EQ(m.mac.header.basic.usf, 5);
        EXPECT_EQ(m.page_mode, 1);
        EXPECT_EQ(m.tfi.direction, 1u);
        EXPECT_EQ(m.tfi.tfi.downlink_tfi, 19);
        EXPECT_EQ(m.uplink_release, 1);
        EXPECT_EQ(m.downlink_release, 0);
        EXPECT_EQ(m.tbf_release_cause, 2);
    }
    {
        // The address is chosen by a prefix: 0 for a TFI, 10 for a TLLI, 110 for a TQI, numbered
        // 0, 1 and 2 in the result. Here b0 begins with 10 and the 32 bits after it are the TLLI.
        decoded d(18133, from_hex(crafted_blocks[4].hex));
        const auto& m = d.as<packet_polling_request>();
        EXPECT_EQ(m.addressing, 1u);
        EXPECT_EQ(m.address.tlli, 0xC0001234u);
        EXPECT_EQ(m.type_of_ack, 1);
        ASSERT_EQ(m.release_5, 2u);
        EXPECT_EQ(m.additions.release_5.g_rnti_extension_present, 1u);
        EXPECT_EQ(m.additions.release_5.g_rnti_extension, 0xA);
    }
    {
        decoded d(18133, from_hex(crafted_blocks[5].hex));
        const auto& m = d.as<packet_polling_request>();
        EXPECT_EQ(m.addressing, 2u);
        EXPECT_EQ(m.address.tqi, 0xBEEF);
        EXPECT_EQ(m.type_of_ack, 0);
        EXPECT_EQ(m.release_5, 2u);  // the padding bit there is 1
        EXPECT_EQ(m.additions.release_5.g_rnti_extension_present, 0u);
    }
    {
        decoded d(18133, from_hex(crafted_blocks[6].hex));
        const auto& m = d.as<packet_polling_request>();
        EXPECT_EQ(m.addressing, 0u);
        EXPECT_EQ(m.address.tfi.direction, 0u);
        EXPECT_EQ(m.address.tfi.tfi.uplink_tfi, 31);
        ASSERT_EQ(m.release_5, 1u);  // the padding bit at an octet start is 0
        // The choice bit is the 25th bit of the block, so 184 - 25 = 159 bits are left. They are
        // kept moved up to start at the top of data[0], so 2b followed by a 0 bit reads as 0x56.
        EXPECT_EQ(m.additions.earlier_release.count, 184 - 25);  // the rest after the choice bit
        EXPECT_EQ(m.additions.earlier_release.data[0], 0x56);    // 0x2B from position 1
    }
    {
        decoded d(18127, from_hex(crafted_blocks[7].hex));
        const auto& m = d.as<packet_downlink_dummy_control_block>();
        ASSERT_EQ(m.persistence_level_present, 1u);
        // The levels are 4 bits each and are stored in the upper half of their octet, so the coded
        // values 1, 2, 3 and 4 appear as 0x10 to 0x40.
        EXPECT_EQ(m.persistence_level[0], 0x10);
        EXPECT_EQ(m.persistence_level[1], 0x20);
        EXPECT_EQ(m.persistence_level[2], 0x30);
        EXPECT_EQ(m.persistence_level[3], 0x40);
    }
    {
        decoded d(18100, from_hex(crafted_blocks[8].hex));
        const auto& m = d.as<packet_access_reject>();
        EXPECT_EQ(m.reject.id, 1u);
        EXPECT_EQ(m.reject.reject_id.address.kind, 0u);
        EXPECT_EQ(m.reject.reject_id.address.address.request_reference.random_access_information, 0x3FF);
        EXPECT_EQ(m.reject.reject_id.address.address.request_reference.frame_number, 0x1234);
        // After the frame number the bits 0, 1 and 1 follow: no wait for this reject, another
        // reject comes, and that one is of id 1.
        EXPECT_EQ(m.reject.wait_present, 0u);
        EXPECT_EQ(m.rest.rejects_present, 1u);
        ASSERT_EQ(m.rest.additional_rejects.count, 1);
        const reject_struct& r = m.rest.additional_rejects.items[0];
        EXPECT_EQ(r.id, 1u);
        EXPECT_EQ(r.reject_id.address.kind, 1u);
        EXPECT_EQ(r.reject_id.address.address.tfi.direction, 1u);
        EXPECT_EQ(r.reject_id.address.address.tfi.tfi.downlink_tfi, 10);
        EXPECT_EQ(r.wait_present, 1u);
        EXPECT_EQ(r.wait.wait_indication, 0x55);
        // The size bit is already the first bit of the padding octet 2b, 00101011. Its second bit
        // ends the list of rejects and its third, a 1, is what makes additions_present 1 below.
        EXPECT_EQ(r.wait.wait_indication_size, 0);
        EXPECT_EQ(m.rest.additions_present, 1u);
    }
}

TEST(csn_messages, corpus_blocks_decode_and_round_trip) {
    int seen = 0;
    for (const auto& [name, hex] : csn_test::corpus_rows()) {
        if (name == "Packet Downlink Dummy Control Block") {
            decoded d(18127, from_hex(hex));
            ASSERT_TRUE(d.ok()) << hex;
            const auto& m = d.as<packet_downlink_dummy_control_block>();
            EXPECT_EQ(m.mac.payload_type, 1u);
            EXPECT_EQ(m.message_type, 37);
            EXPECT_EQ(m.page_mode, 0);
            EXPECT_EQ(m.persistence_level_present, 0u);
            // The USF differs between blocks, so the expected value is taken from the low three
            // bits of the raw first octet.
            EXPECT_EQ(m.mac.header.basic.usf, from_hex(hex)[0] & 7);
            EXPECT_EQ(d.encoded(), hex);
            ++seen;
        } else if (name == "Packet Access Reject") {
            decoded d(18100, from_hex(hex));
            ASSERT_TRUE(d.ok());
            const auto& m = d.as<packet_access_reject>();
            EXPECT_EQ(m.reject.id, 0u);
            EXPECT_EQ(m.reject.reject_id.tlli, 0xFFEEDDCCu);
            EXPECT_EQ(m.reject.wait_present, 1u);
            // In 7e ab the wait flag is followed by 11111010, which is 250, and then by the size
            // bit 1.
            EXPECT_EQ(m.reject.wait.wait_indication, 250);
            EXPECT_EQ(m.reject.wait.wait_indication_size, 1);
            EXPECT_EQ(m.rest.additional_rejects.count, 0);
            // The padding after the reject reads as release 5 and 6 additions
            // with empty lists.
            EXPECT_EQ(m.rest.release_5, 2u);
            EXPECT_EQ(m.rest.additions.release_5.iu_mode_rejects.count, 0);
            EXPECT_EQ(m.rest.additions.release_5.release_6, 2u);
            ASSERT_EQ(m.rest.additions.release_5.additions.agb_mode_rejects.count, 1);
            EXPECT_EQ(m.rest.additions.release_5.additions.agb_mode_rejects.items[0].count, 0);
            EXPECT_EQ(d.bits, 184u);
            EXPECT_EQ(d.encoded(), hex);
            ++seen;
        } else if (name == "Packet Polling Request (malformed)") {
            // Addressing 111 has no alternative.
            decoded d(18133, from_hex(hex));
            EXPECT_EQ(d.failure.word[0], 1u);
            EXPECT_EQ(d.failure.word[2], 312u);
            EXPECT_EQ(d.bits, 16u);  // MAC header, message type, page mode
            ++seen;
        } else if (name == "Assignment Complete") {
            decoded d(18052, from_hex(hex));
            ASSERT_TRUE(d.ok());
            const auto& m = d.as<rr_cause_message>();
            EXPECT_EQ(m.skip_indicator, 0);
            EXPECT_EQ(m.protocol_discriminator, 6);
            EXPECT_EQ(m.message_type, 41);
            EXPECT_EQ(m.rr_cause, 0);
            EXPECT_EQ(d.bits, 24u);
            ++seen;
        }
    }
    // The exact count guards against a silent pass: with no rows read, or with a row renamed, the
    // branches above would check nothing.
    EXPECT_EQ(seen, 5);
}

// The three ids share one layout, and a message type of 0x2F is accepted under each of them. The
// decoder reports the type and does not compare it with the id; the same holds for a skip
// indicator other than 0.
TEST(csn_messages, uplink_rr_messages_keep_their_header_as_received) {
    for (uint16_t id : {18052, 18053, 18057}) {
        decoded d(id, from_hex("162f6f"));
        ASSERT_TRUE(d.ok());
        const auto& m = d.as<rr_cause_message>();
        EXPECT_EQ(m.skip_indicator, 1);
        EXPECT_EQ(m.protocol_discriminator, 6);
        EXPECT_EQ(m.message_type, 0x2F);
        EXPECT_EQ(m.rr_cause, 0x6F);
    }
}

TEST(csn_messages, each_failure_records_the_message_code) {
    struct row {
        const char* what;
        uint16_t id;
        const char* hex;
        uint32_t code;
    };
    // Each block breaks one rule early on. In 408c78, for example, the octet 78 starts with 0
    // where the fixed 1 is due, and in c0 the first two bits are 11, a payload type without an
    // alternative. The code is that of the message, whichever member failed.
    for (const row& r : {
             row{"payload type 11", 18132, "c08cf82b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 313},
             row{"PDCH release without its fixed 1", 18132, "408c782b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 313},
             row{"queueing notification without 111", 18101, "401ad68efbbc48d32b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 309},
             row{"TBF release without its fixed 0", 18105, "6d21e7132b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 294},
             row{"polling request addressed by 111", 18133, "4013e00850884013a8048b2b2b2b2b2b2b2b2b2b2b2b2b", 312},
             row{"dummy with payload type 11", 18127, "c7942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 316},
             row{"access reject with payload type 11", 18100, "c0847ff76ee67eab2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b", 319},
         }) {
        decoded d(r.id, from_hex(r.hex));
        EXPECT_EQ(d.failure.word[0], 1u) << r.what;
        EXPECT_EQ(d.failure.word[2], r.code) << r.what;
    }
}

TEST(csn_messages, a_failure_deep_inside_reports_the_message_code_and_the_completed_members) {
    // The reject of the corpus block, then release 6 additions whose PFI
    // list runs past the end of the window.
    decoded d(18100, from_hex("40847ff76ee67eab" "ffffffffffffffffffffffffffffff"));
    EXPECT_EQ(d.failure.word[0], 1u);
    EXPECT_EQ(d.failure.word[2], 319u);
    // The count stops at the last completed member of the message: 16 bits of head, then 1 for the
    // reject's choice, 32 for the TLLI, 1 for the wait flag, 8 for the wait and 1 for its size, 59
    // together.
    EXPECT_EQ(d.bits, 59u);  // head and reject
    // The partly filled result is still released whole (the leak checker
    // watches the destructor).
    EXPECT_EQ(d.as<packet_access_reject>().reject.reject_id.tlli, 0xFFEEDDCCu);
}

TEST(csn_messages, a_message_longer_than_its_window_fails_instead_of_reading_beyond) {
    // Only the MAC header and message type fit in 2 octets.
    const auto block = from_hex("408cf8");
    for (uint16_t id : {18132u, 18052u}) {
        const csn_codec* c = find_codec(id);
        void* result = nullptr;
        result_create(&result, c->size);
        csn_failure_record failure{};
        const uint32_t bits = c->decode(result, block.data(), 0, 2, &failure, nullptr);
        EXPECT_EQ(failure.word[0], 1u);
        EXPECT_EQ(failure.word[2], c->failure_code);
        // Both layouts have completed 16 bits by then: 8 + 6 + 2 for MAC header, message type and
        // page mode, and 8 + 8 for the RR header and its type.
        EXPECT_EQ(bits, 16u);
        result_release(result);
    }
}

TEST(csn_messages, a_missing_result_or_structure_fails_cleanly) {
    const auto block = from_hex("408cf82b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b");
    const csn_codec* c = find_codec(18132);
    csn_failure_record failure{};
    // Even without a result to fill, the failure record is written and carries the message's own
    // code, and no bits count as read.
    EXPECT_EQ(c->decode(nullptr, block.data(), 0, 23, &failure, nullptr), 0u);
    EXPECT_EQ(failure.word[0], 1u);
    EXPECT_EQ(failure.word[2], 313u);
    uint8_t out[23] = {};
    // The encoder takes no failure record, so a return value of 0 bits is its way to report an
    // error.
    EXPECT_EQ(c->encode(out, nullptr, 0, 23, nullptr), 0u);
}

TEST(csn_messages, a_host_filled_structure_encodes_into_23_octets) {
    packet_pdch_release m{};
    m.mac.payload_type = 1;
    m.mac.header.basic.usf = 7;
    m.message_type = 35;
    m.timeslots_available = 0x81;
    const csn_codec* c = find_codec(18132);
    uint8_t out[24];
    // The array is one octet longer than the window. Filling it with 0xEE makes a write past octet
    // 23 visible at the end of the expected string.
    std::fill(out, out + 24, 0xEE);
    EXPECT_EQ(c->encode(out, &m, 0, 23, nullptr), 184u);
    // The fixed 1 is not in the structure and comes from the encoder: 1 and 10000001 give c0 and
    // the top bit of ab. The other seven bits of ab are those of the padding 2b.
    EXPECT_EQ(csn_test::to_hex(out, 24), "478cc0ab2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2bee");

    // Too small a window: the encoder stops at the last member that fits and
    // writes nothing beyond.
    std::fill(out, out + 24, 0xEE);
    // Two octets take the MAC header, message type and page mode, 16 bits; the fixed bit would be
    // the first one outside.
    EXPECT_EQ(c->encode(out, &m, 0, 2, nullptr), 16u);
    EXPECT_EQ(out[2], 0xEE);

    // A choice index without alternative fails before anything is written.
    m.mac.payload_type = 3;
    EXPECT_EQ(c->encode(out, &m, 0, 23, nullptr), 0u);
}

TEST(csn_messages, the_printer_walks_a_decoded_message) {
    // Writes the calls down as one string, so a single comparison covers names, values, nesting
    // and order.
    struct text_sink : ksv::field_sink {
        std::string text;
        // A group may have no name; the null pointer has to be caught before it reaches
        // std::string.
        void begin_group(const char* name) override { text += std::string(name ? name : "") + "{"; }
        void end_group() override { text += "}"; }
        void begin_list(const char* name) override { text += std::string(name) + "["; }
        void end_list() override { text += "]"; }
        void value(const char* name, uint32_t v, uint32_t) override {
            text += std::string(name ? name : "") + "=" + std::to_string(v) + " ";
        }
        // Only the length is noted, the content is left out.
        void octets(const char* name, const uint8_t*, size_t n) override {
            text += std::string(name) + ":" + std::to_string(n) + " ";
        }
    } sink;
    decoded d(18105, from_hex(crafted_blocks[3].hex));
    d.codec->print(d.result, sink);
    // Of each choice just the selected alternative is printed: Basic and not the extended header,
    // DOWNLINK_TFI and not the uplink one. A space follows values but no brackets, so the text has
    // to match to that detail.
    EXPECT_EQ(sink.text,
              "MAC header{Payload Type=1 Basic{RRBP=2 S/P=1 USF=5 }}MESSAGE_TYPE=8 PAGE_MODE=1 "
              "Global TFI{DIRECTION=1 DOWNLINK_TFI=19 }UPLINK_RELEASE=1 DOWNLINK_RELEASE=0 TBF_RELEASE_CAUSE=2 ");
}

}  // namespace

namespace {

// Runs share nothing: decodes and encodes on several threads at once give
// every thread its own exact answers.
TEST(csn_messages, concurrent_runs_do_not_interfere) {
    const std::vector<std::pair<uint16_t, std::string>> blocks = {
        {18132, crafted_blocks[1].hex}, {18101, crafted_blocks[2].hex}, {18100, crafted_blocks[8].hex},
        {18133, crafted_blocks[6].hex}};
    std::vector<std::thread> threads;
    // One counter per thread, allocated before the first thread starts. The vector is not resized
    // afterwards and no two threads touch the same element, so no lock is needed.
    std::vector<int> mismatches(blocks.size(), 0);
    for (size_t t = 0; t < blocks.size(); ++t) {
        // The index is captured by value because the loop changes t while the threads run; the
        // vectors are shared by reference and outlive the joins below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 300; ++i) {
                decoded d(blocks[t].first, from_hex(blocks[t].second));
                // Threads count mismatches and leave the assertions to the main thread. A failed
                // decode counts too, and then no encoding is tried.
                if (!d.ok() || d.encoded() != blocks[t].second) ++mismatches[t];
            }
        });
    }
    // All threads have to be joined before the counters are read; a thread object destroyed while
    // still joinable would end the program.
    for (std::thread& th : threads) th.join();
    for (size_t t = 0; t < blocks.size(); ++t) EXPECT_EQ(mismatches[t], 0) << blocks[t].second;
}

}  // namespace
