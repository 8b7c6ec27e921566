// Decodes cross-checked against Wireshark's DTAP dissector: the same octets
// through tshark, its field values compared with the decoded structure,
// whose fields are found by name through the layout walker.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "codec/bytecode/layout.h"
#include "tests/bytecode_unpack/corpus.h"
#include "tests/support/tshark_dtap.h"

namespace ksv::bytecode::testing {
namespace {

// Tests ask this first and skip, so a machine without the tools reports no failure.
bool have_tools() { return ksv::test_support::have_tshark(); }

// The first value tshark shows for each field, decoding the octets as DTAP;
// every field asked for must be there.
std::vector<std::string> tshark_fields(const std::vector<uint8_t>& octets, const std::vector<std::string>& fields) {
    const std::vector<std::string> values = test_support::dtap_fields(octets, fields);
    // Values are matched to fields by position, so callers index the result in the order of their
    // request. A missing value is recorded as a failure without ending the test, and its empty
    // string then reaches the caller's comparison.
    for (size_t i = 0; i < fields.size(); ++i)
        if (values[i].empty()) ADD_FAILURE() << "tshark shows no " << fields[i];
    return values;
}

// Fields of a decoded structure by their layout names.
struct decoded_view {
    uint16_t id;
    // Not owned: it points into a corpus_decode's buffer, at the start or at a nested block, so
    // that object must outlive the view.
    const uint8_t* base;

    // Throws on an unknown name, so a renamed layout field ends the test with that name in the
    // message instead of a null dereference.
    const field_info& field(const std::string& name) const {
        const field_info* f = find_field(*layout_of(id), name);
        if (!f) throw std::runtime_error("no field " + name);
        return *f;
    }
    uint32_t value(const std::string& name) const {
        return load_field_value(base, field(name));
    }
    // Follows a pointer slot. The slot is copied bytewise, so it needs no particular alignment,
    // and the result is null when the element was absent.
    const uint8_t* pointer(const std::string& name) const {
        const uint8_t* p;
        std::memcpy(&p, base + field(name).offset, sizeof p);
        return p;
    }
    // For octets stored inside the structure itself, such as a lac; unlike pointer(), nothing is
    // dereferenced.
    const uint8_t* octets(const std::string& name) const { return base + field(name).offset; }
};

// Matches tshark's lowercase, zero-padded form: hex_value(2, 2) gives 0x02. The buffer holds the
// prefix and the eight digits a 32-bit value can need.
std::string hex_value(uint32_t v, int digits) {
    char s[16];
    std::snprintf(s, sizeof s, "0x%0*x", digits, v);
    return s;
}

// The MCC and MNC of a PLMN identity held as six half-octet fields in wire
// order (MCC2 MCC1, MNC3 MCC3, MNC2 MNC1); tshark prints them as numbers.
std::pair<std::string, std::string> plmn(const decoded_view& d, const std::string& prefix) {
    // The digits in the order they are sent.
    static const char* const digits[] = {"mcc_digit_2", "mcc_digit_1", "mnc_digit_3",
                                         "mcc_digit_3", "mnc_digit_2", "mnc_digit_1"};
    auto digit = [&](int i) { return d.value(prefix + "." + digits[i]); };
    // The indices undo the wire order. Octets 52 F0 10 give the digits 5, 2, F, 0, 1, 0, so the
    // MCC is 2 * 100 + 5 * 10 + 0 = 250.
    const std::string mcc = std::to_string(digit(1) * 100 + digit(0) * 10 + digit(3));
    // A third digit of F is filler and marks a two-digit MNC: the same octets give 0 * 10 + 1,
    // printed as 1 without its leading zero.
    const uint32_t mnc = digit(2) == 0xF ? digit(5) * 10 + digit(4) : digit(5) * 100 + digit(4) * 10 + digit(2);
    return {mcc, std::to_string(mnc)};
}

std::string bcd_digits(const uint8_t* octets, uint32_t count) {
    std::string s;
    for (uint32_t i = 0; i < count; ++i) {
        // The low half of an octet is the earlier digit, so 0x06 yields 6 and then 0.
        for (uint32_t half : {octets[i] & 0x0Fu, uint32_t(octets[i] >> 4)}) {
            // F fills the unused half of an odd-length number and ends it: a last octet of F0 adds
            // one 0 and stops.
            if (half == 0xF) return s;
            s += char('0' + half);
        }
    }
    return s;
}

TEST(UnpackTshark, LocationUpdatingAccept) {
    if (!have_tools()) GTEST_SKIP() << "tshark or text2pcap not installed";
    const auto octets = from_hex("050252f010184c1705f433c765f6");
    const uint16_t id = uint16_t(structure_id("mm_peer_lu_acc_struct"));
    const corpus_decode d = decode_message(id, octets);
    ASSERT_GT(d.bits, 0);
    const decoded_view v{id, d.data()};
    const auto t = tshark_fields(octets, {"gsm_a.dtap.msg_mm_type", "e212.lai.mcc", "e212.lai.mnc", "gsm_a.lac",
                                          "gsm_a.len", "gsm_a.ie.mobileid.type"});
    EXPECT_EQ(t[0], hex_value(v.value("message_type"), 2));
    const auto [mcc, mnc] = plmn(v, "location_area_identification");
    EXPECT_EQ(t[1], mcc);
    EXPECT_EQ(t[2], mnc);
    const uint8_t* lac = v.octets("location_area_identification.lac");
    // The area code is kept as two received octets, high one first, so it is assembled by hand: 18
    // 4C becomes 0x184c.
    EXPECT_EQ(t[3], hex_value(uint32_t(lac[0] << 8 | lac[1]), 4));
    EXPECT_EQ(v.value("mobile_identity.present"), 1u);
    EXPECT_EQ(t[4], std::to_string(v.value("mobile_identity.length")));
    // The identity type is in the low three bits of the first value octet: 0xF4 & 7 is 4.
    EXPECT_EQ(t[5], std::to_string(v.pointer("mobile_identity.value")[0] & 7));
}

TEST(UnpackTshark, CallControlSetupCallingNumber) {
    if (!have_tools()) GTEST_SKIP() << "tshark or text2pcap not installed";
    const auto octets = from_hex("03050401a05c0811833306000000f0");
    const uint16_t id = uint16_t(structure_id("cc_peer_setup_nw_ms_struct"));
    const corpus_decode d = decode_message(id, octets);
    ASSERT_GT(d.bits, 0);
    const decoded_view v{id, d.data()};
    const auto t = tshark_fields(octets, {"gsm_a.dtap.msg_cc_type", "gsm_a.dtap.clg_party_bcd_num",
                                          "gsm_a.dtap.screening_ind"});
    EXPECT_EQ(t[0], hex_value(v.value("message_type"), 2));
    // Fatal, because the value pointer of an absent element is null and is dereferenced below.
    ASSERT_EQ(v.value("calling_party_bcd_number.present"), 1u);
    const uint8_t* number = v.pointer("calling_party_bcd_number.value");
    ASSERT_NE(number, nullptr);
    // The element's value is a structure in a block of its own, so it needs a second view with
    // that structure's id and layout.
    const decoded_view n{uint16_t(structure_id("cc_peer_calling_num_struct")), number};
    const uint32_t length = n.value("length");
    const uint8_t* digits = n.pointer("value");
    // Two octets precede the digits. A shorter value would make the unsigned length - 2 wrap round
    // and the digit loop run far past the block.
    ASSERT_GE(length, 2u);
    // The screening indicator is the low two bits of the second octet: 0x83 & 3 is 3, shown as
    // 0x03.
    EXPECT_EQ(t[2], hex_value(digits[1] & 3, 2));
    // Length 8 leaves six digit octets, 33 06 00 00 00 F0, which read as 33600000000.
    EXPECT_EQ(t[1], bcd_digits(digits + 2, length - 2));
}

TEST(UnpackTshark, AttachAccept) {
    if (!have_tools()) GTEST_SKIP() << "tshark or text2pcap not installed";
    const auto octets = from_hex("0802012a4432f40700050017161805f4ea711b41");
    const uint16_t id = uint16_t(structure_id("gmm_peer_attach_acc_struct"));
    const corpus_decode d = decode_message(id, octets);
    ASSERT_GT(d.bits, 0);
    const decoded_view v{id, d.data()};
    const auto t = tshark_fields(octets, {"gsm_a.gm.gmm.res_of_attach", "gsm_a.gm.gmm.gprs_timer_unit",
                                          "gsm_a.gm.gmm.gprs_timer_value", "e212.rai.mcc", "e212.rai.mnc",
                                          "gsm_a.lac", "gsm_a.gm.gmm.rac", "gsm_a.gm.radio_priority_pdp"});
    EXPECT_EQ(t[0], std::to_string(v.value("attach_result.result_of_attach")));
    // Unit and value share the octet 0x2A: the top three bits give unit 1, the low five give value
    // 10.
    EXPECT_EQ(t[1], std::to_string(v.value("periodic_ra_update_timer.unit")));
    EXPECT_EQ(t[2], std::to_string(v.value("periodic_ra_update_timer.timer_value")));
    const auto [mcc, mnc] = plmn(v, "routing_area_identification");
    EXPECT_EQ(t[3], mcc);
    EXPECT_EQ(t[4], mnc);
    const uint8_t* lac = v.octets("routing_area_identification.lac");
    EXPECT_EQ(t[5], hex_value(uint32_t(lac[0] << 8 | lac[1]), 4));
    EXPECT_EQ(t[6], hex_value(v.value("routing_area_identification.rac"), 2));
    // tshark's field is named after PDP but is compared with the SMS priority level here; the
    // octet 0x44 carries 4 in both halves.
    EXPECT_EQ(t[7], std::to_string(v.value("radio_priority_sms.radio_priority_level")));
}

TEST(UnpackTshark, DisconnectCause) {
    if (!have_tools()) GTEST_SKIP() << "tshark or text2pcap not installed";
    const auto octets = from_hex("032502e090");
    const uint16_t id = uint16_t(structure_id("cc_peer_disconnect_ms_nw_struct"));
    const corpus_decode d = decode_message(id, octets);
    ASSERT_GT(d.bits, 0);
    const decoded_view v{id, d.data()};
    // Here the cause field is itself a pointer to a cause structure, with no present flag beside
    // it, so the null check stands in for one.
    const uint8_t* cause = v.pointer("cause");
    ASSERT_NE(cause, nullptr);
    const decoded_view c{uint16_t(structure_id("cc_peer_cause_struct")), cause};
    ASSERT_EQ(c.value("length"), 2u);
    const auto t = tshark_fields(octets, {"gsm_a.dtap.cause", "gsm_a.dtap.coding_standard"});
    // Bit 8 is the extension bit and is masked off: 0x90 gives cause 0x10.
    EXPECT_EQ(t[0], hex_value(c.pointer("value")[1] & 0x7F, 2));
    // The coding standard is bits 6 and 7 of the first octet: 0xE0 >> 5 is 7, and & 3 leaves 3.
    EXPECT_EQ(t[1], std::to_string((c.pointer("value")[0] >> 5) & 3));
}

TEST(UnpackTshark, SupplementaryServiceInvoke) {
    if (!have_tools()) GTEST_SKIP() << "tshark or text2pcap not installed";
    const auto octets = from_hex("0b7b1c15a11302010302013b300b04010f04062ad54c161b017f0100");
    const uint16_t id = uint16_t(structure_id("ciss_peer_register_ms_nw_struct"));
    const corpus_decode d = decode_message(id, octets);
    ASSERT_GT(d.bits, 0);
    const decoded_view v{id, d.data()};
    ASSERT_EQ(v.value("facility.present"), 1u);
    // 0x15 in this message, so 21 octets are copied out as the input of a second decode.
    const uint32_t length = v.value("facility.length");
    const uint8_t* facility = v.pointer("facility.value");
    // The facility holds a component; decode it with its own structure.
    const corpus_decode component = decode_message(uint16_t(structure_id("Component")),
                                                   std::vector<uint8_t>(facility, facility + length));
    ASSERT_GT(component.bits, 0);
    const decoded_view choice{uint16_t(structure_id("Component")), component.data()};
    const uint8_t* invoke = nullptr;
    // The alternative is found by the structure its pointer leads to, not by field name. No such
    // field and an unset pointer both leave invoke null, which the assertion below catches.
    for (const field_info& f : layout_of(choice.id)->fields)
        if (f.kind == field_kind::structure && f.target == structure_id("Invoke")) {
            std::memcpy(&invoke, component.data() + f.offset, sizeof invoke);
            break;
        }
    ASSERT_NE(invoke, nullptr);
    const decoded_view inv{uint16_t(structure_id("Invoke")), invoke};
    const auto t = tshark_fields(octets, {"gsm_old.invokeID", "gsm_old.localValue"});
    uint32_t invoke_id;
    // The first field of the invoke is a pointer to the identifier, read as a 32-bit integer in
    // host order; here it is 3.
    std::memcpy(&invoke_id, inv.pointer(layout_of(inv.id)->fields[0].name), 4);
    EXPECT_EQ(t[0], std::to_string(invoke_id));
    // The operation code is the INTEGER alternative's value.
    uint32_t operation = 0;
    // If no field matches, operation stays 0 and the comparison with 59 (0x3B) fails.
    for (const field_info& f : layout_of(inv.id)->fields)
        if (f.opcode == 24 /* op_ber_integer */ && f.kind == field_kind::integer) {
            std::memcpy(&operation, invoke + f.offset, 4);
            break;
        }
    EXPECT_EQ(t[1], std::to_string(operation));
}

// Every uplink CC and MM message of the corpus that Wireshark decodes
// without complaint is found and decoded here as the message type it shows,
// whatever send sequence number its sender put into bits 7 and 8; the
// decoded structure keeps the message type octet as received.
TEST(UnpackTshark, UplinkCallControlAndMobilityManagementAgreeWithTshark) {
    if (!have_tools()) GTEST_SKIP() << "tshark or text2pcap not installed";
    std::vector<corpus_message> rows;
    for (const corpus_message& m : load_corpus())
        if (m.direction == "ul" && (m.family == "nas_cc" || m.family == "nas_mm")) rows.push_back(m);
    // A floor on the selection, so that an empty or shrunken corpus cannot pass by comparing
    // nothing.
    ASSERT_GE(rows.size(), 80u);
    std::vector<std::vector<uint8_t>> messages;
    for (const corpus_message& m : rows) messages.push_back(m.octets);
    // The result is indexed by message, then by field in the order asked for: shown[i][3] is the
    // malformed marker of rows[i].
    const auto shown = test_support::dtap_fields_each(
        messages, {"gsm_a.dtap.msg_cc_type", "gsm_a.dtap.msg_mm_type", "gsm_a.dtap.seq_no", "_ws.malformed"});
    // Wireshark shows the rest of a Mobile Station Classmark 2 longer than
    // its three octets as extraneous data; here a mandatory element beyond
    // its maximum length fails the decode (error 21), as for every message.
    const std::set<std::string> over_long_classmark = {"052401055058a6234204113254f6",
                                                       "052401045058a62305fc0980ad8a"};
    // Counted because the loop can skip messages; the minimums at the end show that enough were
    // really compared.
    size_t compared = 0, with_sequence_number = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const corpus_message& m = rows[i];
        const std::string hex = test_support::to_hex(m.octets.data(), m.octets.size());
        SCOPED_TRACE(m.family + " " + m.name + " " + hex);
        const std::string& type = m.family == "nas_cc" ? shown[i][0] : shown[i][1];
        if (type.empty() || !shown[i][3].empty()) continue;  // tshark does not decode it either
        ++compared;
        // The corpus row must already name a structure; a negative id here means the message type
        // was not recognised.
        ASSERT_GE(m.structure, 0);
        const corpus_decode d = decode_message(uint16_t(m.structure), m.octets);
        // These must fail to decode, and leave the loop early because there is no structure to
        // inspect.
        if (over_long_classmark.count(hex) != 0) {
            EXPECT_EQ(d.bits, -1);
            continue;
        }
        EXPECT_GT(d.bits, 0);
        // stoul accepts the 0x prefix in base 16. The low six bits are the type and the top two
        // the sequence number: 0x45 splits into type 0x05 and number 1.
        EXPECT_EQ(std::stoul(type, nullptr, 16), m.octets[1] & 0x3Fu);
        EXPECT_EQ(shown[i][2], std::to_string(m.octets[1] >> 6));
        if ((m.octets[1] >> 6) != 0) ++with_sequence_number;
        // The message type octet is the structure's first 8-bit field.
        const field_info* octet = nullptr;
        for (const field_info& f : layout_of(uint16_t(m.structure))->fields)
            if (f.kind == field_kind::integer && f.width == 8) {
                octet = &f;
                break;
            }
        ASSERT_NE(octet, nullptr);
        // Compared unmasked, so a decode that stripped the sequence number would fail here.
        EXPECT_EQ(load_field_value(d.data(), *octet), m.octets[1]);
    }
    EXPECT_GE(compared, 60u);
    // Without enough nonzero sequence numbers, the unmasked comparison would say little about bits
    // 7 and 8.
    EXPECT_GE(with_sequence_number, 15u);
}

}  // namespace
}  // namespace ksv::bytecode::testing
