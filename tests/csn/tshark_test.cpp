// Each message checked field by field against Wireshark's RLC/MAC dissector
// as a black-box peer: every field it shows, in its order, must have our
// decoded value. Skipped when tshark is not installed.

#include <cstdio>

#include "interfaces/asn/rr/src/csn_downlink_added_messages.h"
#include "interfaces/asn/rr/src/csn_downlink_messages.h"
#include "interfaces/asn/rr/src/csn_rr_uplink_messages.h"
#include "tests/csn/csn_test_support.h"
#include "tests/support/tshark_pdml.h"
#include "tests/support/tshark_dtap.h"

namespace {

using namespace ksv::csn;
using csn_test::decoded;
using csn_test::from_hex;
using fields = std::vector<std::pair<std::string, uint32_t>>;

// Runs GPRS downlink control blocks, given as hex, through tshark and through our decoder and
// compares what the two show. tshark_fields turns tshark's output into one ordered list of name
// and value pairs per frame; ours builds the same kind of list from a decoded structure, with
// small helpers for the parts that several messages share. show turns both lists into text, so a
// wrong value, a missing field or a different order fails the comparison. A second test compares
// four fields of uplink RR messages with the DTAP dissector. Both tests are skipped unless tshark
// and text2pcap are found.
bool have(const char* tool) { return ksv::test_support::have_tool(tool); }

// tshark's fields per frame: the name and the value of the bits its
// showname marks (".... ..10  1111 10.. = ..."), padding left out.
std::vector<fields> tshark_fields(const std::vector<std::string>& frames) {
    std::vector<fields> out;
    for (const auto& frame : ksv::test_support::tshark_pdml("gsm_rlcmac_dl", frames)) {
        // The entry is added before any field is looked at, so a frame with no matching field
        // still takes its place and index i keeps meaning the same block on both sides.
        out.emplace_back();
        // The prefix "gsm_rlcmac." is 11 characters long, so substr(11) leaves the short names
        // that the helpers below write, such as "dl.tfi". Fields without marked bits are dropped,
        // since they carry no value to compare.
        for (const auto& f : frame.fields)
            if (f.name.rfind("gsm_rlcmac.", 0) == 0 && f.bit_count > 0 && f.name.find("padding") == std::string::npos)
                out.back().emplace_back(f.name.substr(11), f.bits_value);
    }
    return out;
}

// The same fields from our decoded structures.
void head(fields& f, const mac_header& h, uint8_t message_type, uint8_t page_mode) {
    f.emplace_back("dl_payload_type", h.payload_type);
    // The payload type selects which member of the header is read: 0 and 1 use the basic header,
    // higher values the extended one. For example, a first octet 6d is 01 10 1 101, which gives
    // payload type 1, rrbp 2, s_p 1 and usf 5.
    if (h.payload_type < 2) {
        f.emplace_back("rrbp", h.header.basic.rrbp);
        f.emplace_back("s_p", h.header.basic.sp);
        f.emplace_back("usf", h.header.basic.usf);
    } else {
        const mac_header_extended& e = h.header.extended;
        f.insert(f.end(), {{"rrbp", e.rrbp}, {"s_p", e.sp}, {"usf", e.usf}, {"dl.rbsn", e.rbsn}, {"dl.rti", e.rti},
                           {"dl.fs", e.fs}, {"dl.ac", e.ac}});
        // The optional octet adds its three fields only when ac is 1; otherwise tshark has nothing
        // to match them and the lists would differ.
        if (e.ac == 1)
            f.insert(f.end(), {{"dl.pr", e.optional_octet.pr}, {"dl.tfi", e.optional_octet.tfi},
                               {"dl.d", e.optional_octet.d}});
    }
    f.emplace_back("dl.message_type", message_type);
    f.emplace_back("page_mode", page_mode);
}

// The direction goes out first and then decides the name of the second field: direction 1 with
// value 19 gives global.tfi=1 and dl.tfi=19.
void tfi(fields& f, const global_tfi& t) {
    f.emplace_back("global.tfi", t.direction);
    if (t.direction == 0) f.emplace_back("ul.tfi", t.tfi.uplink_tfi);
    else f.emplace_back("dl.tfi", t.tfi.downlink_tfi);
}

void request_reference(fields& f, const packet_request_reference& r) {
    f.emplace_back("dl.pua_random_access_information", r.random_access_information);
    // The same name is added twice, high octet first. A frame number of 0xBEEF gives 190 and then
    // 239. This works because the list is a vector of pairs, which keeps duplicates and their
    // order.
    f.emplace_back("dl.pua_frame_number", r.frame_number >> 8);  // shown as two octets
    f.emplace_back("dl.pua_frame_number", r.frame_number & 0xFF);
}

// Used for the first reject of a Packet Access Reject and again for each additional one, so both
// give fields in the same order: the identity, the wait flag, then the wait values if the flag is
// 1.
void reject(fields& f, const reject_struct& r) {
    if (r.id == 0) {
        f.emplace_back("dl.reject_id_choice", 0);
        f.emplace_back("tlli", r.reject_id.tlli);
    } else {
        // tshark shows the selecting bits as one number. An id of 0 is the single bit 0; otherwise
        // a leading 1 is followed by the kind bit, so kind 0 gives binary 10, or 2, and kind 1
        // gives binary 11, or 3.
        f.emplace_back("dl.reject_id_choice", 2 + r.reject_id.address.kind);
        if (r.reject_id.address.kind == 0) request_reference(f, r.reject_id.address.address.request_reference);
        else tfi(f, r.reject_id.address.address.tfi);
    }
    f.emplace_back("reject.wait_exist", r.wait_present);
    if (r.wait_present == 1) {
        f.emplace_back("dl.par_wait_indication", r.wait.wait_indication);
        f.emplace_back("dl.par_wait_indication_size", r.wait.wait_indication_size);
    }
}

// The order of the calls in each case is the order in which tshark shows the fields, so it can't
// be rearranged freely. An id without a case here gives an empty list, which fails against a frame
// for which tshark shows fields; a new message in the test needs its own case.
fields ours(const decoded& d) {
    fields f;
    switch (d.codec->structure_id) {
    case 18132: {
        const auto& m = d.as<packet_pdch_release>();
        head(f, m.mac, m.message_type, m.page_mode);
        // The 1 is a literal for the bit in front of the timeslots, which tshark shows as a field
        // of its own. In the block 408cf82b... the octets f8 2b start with 1 and then 11110000, so
        // the timeslots are 240.
        f.insert(f.end(), {{"packet_pdch_release", 1}, {"dl.ppr_timeslots_available", m.timeslots_available}});
        break;
    }
    case 18101: {
        const auto& m = d.as<packet_queueing_notification>();
        head(f, m.mac, m.message_type, m.page_mode);
        // Three fixed bits 111 that tshark shows as one field with value 7.
        f.emplace_back("packet_queueing_notif", 7);
        request_reference(f, m.request_reference);
        f.emplace_back("dl.tqi", m.tqi);
        break;
    }
    case 18105: {
        const auto& m = d.as<packet_tbf_release>();
        head(f, m.mac, m.message_type, m.page_mode);
        // The fixed 0 bit in front of the TFI. In 6d216713... the octets 67 13 read as 0,
        // direction 1, TFI 10011 (19), uplink release 1, downlink release 0 and cause 0010 (2).
        f.emplace_back("dl.packetbf_release", 0);
        tfi(f, m.tfi);
        f.insert(f.end(), {{"dl.packetbf_release_uplink_release", m.uplink_release},
                           {"dl.packetbf_release_downlink_release", m.downlink_release},
                           {"dl.packetbf_release_tbf_release_cause", m.tbf_release_cause}});
        break;
    }
    case 18133: {
        const auto& m = d.as<packet_polling_request>();
        head(f, m.mac, m.message_type, m.page_mode);
        // addressing is a plain index from 0 to 2, while tshark shows the prefix code from the
        // air, so the table maps 0, 1 and 2 to 0, 2 and 6. In 4b13d7ddeb... the octet d7 starts
        // with 110, which is code 6, so a TQI follows. An index above 2 would read past the table.
        static const uint32_t codes[] = {0b0, 0b10, 0b110};
        f.emplace_back("dl.packet_polling_id.choice", codes[m.addressing]);
        if (m.addressing == 0) tfi(f, m.address.tfi);
        else if (m.addressing == 1) f.emplace_back("tlli", m.address.tlli);
        else f.emplace_back("dl.tqi", m.address.tqi);
        f.emplace_back("dl.ack_type", m.type_of_ack);
        break;
    }
    case 18127: {
        const auto& m = d.as<packet_downlink_dummy_control_block>();
        head(f, m.mac, m.message_type, m.page_mode);
        f.emplace_back("persistent_level_exist", m.persistence_level_present);
        if (m.persistence_level_present == 1)
            for (uint8_t level : m.persistence_level) f.emplace_back("persistent_level", level >> 4);
        break;
    }
    case 18100: {
        const auto& m = d.as<packet_access_reject>();
        head(f, m.mac, m.message_type, m.page_mode);
        reject(f, m.reject);
        for (uint32_t i = 0; i < m.rest.additional_rejects.count; ++i) {
            // On the air a 1 bit goes in front of each additional reject and a 0 bit ends the
            // list. The structure keeps just a count, so the flags are put back here; with a count
            // of 0 only the closing 0 is added.
            f.emplace_back("packet_access_reject.reject_exist", 1);
            reject(f, m.rest.additional_rejects.items[i]);
        }
        f.emplace_back("packet_access_reject.reject_exist", 0);
        break;
    }
    case 18203: {
        const auto& m = d.as<packet_physical_information>();
        head(f, m.mac, m.message_type, m.page_mode);
        tfi(f, m.tfi);
        f.emplace_back("dl.timing_advance_value", m.timing_advance_value);
        break;
    }
    default:
        break;
    }
    return f;
}

std::string show(const fields& f) {
    std::string s;
    for (const auto& [name, v] : f) s += name + "=" + std::to_string(v) + "\n";
    return s;
}

TEST(csn_tshark, every_field_tshark_shows_has_our_value) {
    if (!have("tshark") || !have("text2pcap")) GTEST_SKIP() << "tshark not installed";
    std::vector<std::pair<uint16_t, std::string>> blocks = {
        {18132, "408cf82b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
        {18132, "9bd7998f87ab2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
        {18101, "401af68efbbc48d32b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
        {18105, "6d2167132b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
        {18133, "4010b000048d3d2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
        {18133, "4b13d7ddeb2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
        {18133, "40113f2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
        {18127, "4094891a2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
        {18100, "40849ff891a3d5552b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
        {18203, "40580c0b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // uplink TFI 1, TA 130
        {18203, "6d5bffff2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // downlink TFI 31, TA 250
        {18203, "8b174b59a8ff2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},  // optional header octet
    };
    // Packet Physical Information made by our encoder over the ranges of
    // its fields.
    for (uint32_t n = 0; n < 24; ++n) {
        // Decoded afresh in each round, so no change carries over from the round before. The first
        // octet, 40, has payload type 1, which makes header.basic the member to edit below.
        decoded base(18203, from_hex("40580c0b"));
        ASSERT_TRUE(base.ok());
        auto& m = *static_cast<packet_physical_information*>(base.result);
        // The factors spread the values without leaving a field's range: n = 5 gives page mode 1,
        // direction 1, TFI 3, timing advance 55 and usf 5. The largest timing advance is 23 * 11 =
        // 253, which still fits an octet.
        m.page_mode = uint8_t(n % 4);
        m.tfi.direction = n % 2;
        m.tfi.tfi.uplink_tfi = uint8_t((n * 7) % 32);
        m.timing_advance_value = uint8_t(n * 11);
        m.mac.header.basic.usf = uint8_t(n % 8);
        blocks.emplace_back(18203, base.encoded());
    }
    // Corpus rows are picked by message name, and each name is tied by hand to the structure id
    // that ours has a case for.
    for (const auto& [name, hex] : csn_test::corpus_rows()) {
        if (name == "Packet Downlink Dummy Control Block") blocks.emplace_back(18127, hex);
        if (name == "Packet Access Reject") blocks.emplace_back(18100, hex);
    }
    std::vector<std::string> frames;
    for (const auto& b : blocks) frames.push_back(b.second);
    const std::vector<fields> theirs = tshark_fields(frames);
    // Must stop the test on a mismatch: the loop below indexes both vectors with the same i, and a
    // missing frame would pair blocks with the wrong fields or run past the end.
    ASSERT_EQ(theirs.size(), blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        decoded d(blocks[i].first, from_hex(blocks[i].second));
        ASSERT_TRUE(d.ok()) << blocks[i].second;
        EXPECT_EQ(show(ours(d)), show(theirs[i])) << blocks[i].second;
    }
}


// The uplink RR messages against the DTAP dissector: skip indicator,
// protocol discriminator, message type and RR cause of each.
TEST(csn_tshark, uplink_rr_messages_agree_with_the_dtap_dissector) {
    if (!have("tshark") || !have("text2pcap")) GTEST_SKIP() << "tshark not installed";
    // Each message is three octets: skip indicator and protocol discriminator in the two halves of
    // the first, then the type, then the cause. 062f08 has skip 0, discriminator 6, type 0x2f and
    // cause 8.
    const std::vector<std::pair<uint16_t, std::string>> messages = {
        {18052, "062900"},  // ASSIGNMENT COMPLETE, normal event
        {18053, "062f08"},  // ASSIGNMENT FAILURE, timing advance out of range
        {18057, "062841"},  // HANDOVER FAILURE, call already cleared
        {18053, "062f6f"},  // ASSIGNMENT FAILURE, protocol error unspecified
    };
    for (const auto& [id, hex] : messages) {
        SCOPED_TRACE(hex);
        const std::vector<std::string> shown = ksv::test_support::dtap_fields(
            from_hex(hex), {"gsm_a.skip.ind", "gsm_a.L3_protocol_discriminator", "gsm_a.dtap.msg_rr_type",
                            "gsm_a.rr.RRcause"});
        // Checked before the conversions, because std::stoul throws on an empty string.
        for (const std::string& v : shown) ASSERT_FALSE(v.empty()) << "tshark showed no value";
        // Base 0: tshark shows the discriminator and the type in hex.
        const unsigned long skip = std::stoul(shown[0], nullptr, 0), pd = std::stoul(shown[1], nullptr, 0),
                            type = std::stoul(shown[2], nullptr, 0), cause = std::stoul(shown[3], nullptr, 0);
        decoded d(id, from_hex(hex));
        ASSERT_TRUE(d.ok());
        // The three structure ids are all read through this one type, so it has to suit each id
        // added to the table.
        const auto& m = d.as<rr_cause_message>();
        EXPECT_EQ(m.skip_indicator, skip);
        EXPECT_EQ(m.protocol_discriminator, pd);
        EXPECT_EQ(m.message_type, type);
        EXPECT_EQ(m.rr_cause, cause);
    }
}

}  // namespace
