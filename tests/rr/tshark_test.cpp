// Every message type checked field by field against Wireshark's tshark as a
// black-box peer decoder (skipped when tshark is not installed).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "rr_test_support.h"

namespace {

using rr_test::have_tshark;
using rr_test::tshark_values;

struct comparison {
    uint16_t id;
    const char* dissector;
    const char* hex;
    std::vector<std::pair<const char*, const char*>> fields;  // tshark label, our path
};

const std::vector<comparison>& comparisons() {
    static const std::vector<comparison> list = {
        {18059, "gsm_a_dtap", "062d05", {{"Timing advance value", "value"}}},
        {18097, "gsm_a_dtap", "06126f", {{"RR cause value", "value"}}},
        {18049, "gsm_a_dtap", "063505",
         {{"SC", "cipher mode setting/SC"},
          {"Algorithm identifier", "cipher mode setting/algorithm identifier"},
          {"CR", "cipher response"}}},
        {18050, "gsm_a_dtap", "063217094332244332244372f5",
         {{"Length", "mobile equipment identity/length"},
          {"Identity Digit 1", "mobile equipment identity/identity digit 1"},
          {"Mobile Identity Type", "mobile equipment identity/type of identity"}}},
        {18060, "gsm_a_dtap", "060d00", {{"RR cause value", "RR cause"}}},
        {18051, "gsm_a_dtap", "062e0fc0380563410306209508238962",
         {{"Timeslot", "channel description 2/TN"},
          {"Training Sequence", "channel description 2/TSC"},
          {"Hopping Channel", "channel description 2/H/tag"},
          {"Single channel ARFCN", "channel description 2/H/single RF channel/ARFCN"},
          {"POWER LEVEL", "power command/power level"},
          {"EPC_mode", "power command/EPC mode"},
          {"Channel Mode", "channel mode of channel set 1"},
          {"Length", "multi-rate configuration#count"}}},
        {18055, "gsm_a_dtap", "062b122b0b402bb705d063829503054007084390",
         {{"NCC", "cell description/NCC"},
          {"BCC", "cell description/BCC"},
          {"Timeslot", "channel description 2/TN"},
          {"Training Sequence", "channel description 2/TSC"},
          {"Single channel ARFCN", "channel description 2/H/single RF channel/ARFCN"},
          {"Handover reference value", "handover reference"},
          {"ATC", "power command and access type/ATC"},
          {"POWER LEVEL", "power command and access type/power level"},
          {"Normal cell indication(NCI)", "synchronization indication/NCI"},
          {"Synchronization indication(SI)", "synchronization indication/SI"},
          {"Channel Mode", "channel mode of channel set 1"},
          {"SC", "cipher mode setting/SC"},
          {"Algorithm identifier", "cipher mode setting/algorithm identifier"},
          {"Length", "multi-rate configuration#count"}}},
        {18094, "gsm_a_dtap", "0616035359a6200b601404ef6503b8878d2100",
         {{"Length", "mobile station classmark 2/length"},
          {"Revision Level", "mobile station classmark 2/revision level"},
          {"ES IND", "mobile station classmark 2/ES IND"},
          {"RF Power Capability", "mobile station classmark 2/RF power capability"},
          {"SS Screening Indicator", "mobile station classmark 2/SS screen indicator"},
          {"FC Frequency Capability", "mobile station classmark 2/FC"},
          {"CM3", "mobile station classmark 2/CM3"},
          {"A5/3 algorithm supported", "mobile station classmark 2/A5/3"},
          {"Length#2", "mobile station classmark 3#count"}}},
        {18045, "gsm_a_dtap", "063b0ce3697201057c1234",
         {{"Timeslot", "channel description/TN"},
          {"Training Sequence", "channel description/TSC"},
          {"Single channel ARFCN", "channel description/H/single RF channel/ARFCN"},
          {"Length", "mobile allocation#count"},
          {"T1'", "starting time/T1'"},
          {"T3", "starting time/T3"},
          {"T2", "starting time/T2"}}},
        {18056, "gsm_a_dtap", "062c007703123456",
         {{"Length", "mobile observed time difference/length"},
          {"Mobile Timing Difference value (in half bit periods)",
           "mobile observed time difference/mobile observed time difference"}}},
        {18061, "gsm_a_dtap", "060a0ce369",
         {{"Timeslot", "channel description/TN"},
          {"Single channel ARFCN", "channel description/H/single RF channel/ARFCN"}}},
        {18062, "gsm_a_dtap", "060f", {{"Protocol discriminator", "protocol discriminator"}}},
        {18058, "gsm_a_dtap", "0608122b42", {{"Skip Indicator", "skip indicator"}}},
        {18092, "gsm_a_dtap", "06100ce36901",
         {{"Timeslot", "channel description 2/TN"},
          {"Training Sequence", "channel description 2/TSC"},
          {"Single channel ARFCN", "channel description 2/H/single RF channel/ARFCN"},
          {"Channel Mode", "channel mode"}}},
        {18093, "gsm_a_dtap", "06170ce36901",
         {{"Timeslot", "channel description/TN"},
          {"Single channel ARFCN", "channel description/H/single RF channel/ARFCN"},
          {"Channel Mode", "channel mode"}}},
        {18095, "gsm_a_dtap", "0613100120",
         {{"Length", "classmark enquiry mask/length"}}},
        {18096, "gsm_a_dtap", "06140ce36901051234",
         {{"Timeslot", "channel description/TN"},
          {"Single channel ARFCN", "channel description/H/single RF channel/ARFCN"},
          {"Length", "mobile allocation#count"}}},
        {18099, "gsm_a_dtap", "06300102630111051304",
         {{"Length", "multislot allocation#count"},
          {"Channel Mode", "channel mode of channel set 1"},
          {"Channel Mode#2", "channel mode of channel set 2"},
          {"Channel Mode#3", "channel mode of channel set 3"}}},
        {18087, "gsm_a_dtap", "06370000000000000000000000000000000000",
         {{"Format Identifier", "neighbour cell description/format"}}},
        {18074, "gsm_a_ccch", "49061d10000000020910200000000051128000",
         {{"EXT-IND", "neighbour cell description/EXT-IND"}, {"BA-IND", "neighbour cell description/BA-IND"}}},
        {18075, "gsm_a_ccch", "49060510000000000000000000000000000000",
         {{"EXT-IND", "neighbour cell description/EXT-IND"}, {"BA-IND", "neighbour cell description/BA-IND"}}},
        {18076, "gsm_a_ccch", "49060610000000000000000000000000000000",
         {{"Multiband Reporting", "neighbour cell description 2/multiband reporting"},
          {"BA-IND", "neighbour cell description 2/BA-IND"}}},
        {18077, "gsm_a_ccch", "2d061e87e902f810031097ff2b2b2b2b2b2b2b",
         {{"Cell CI", "cell identity"},
          {"Location Area Code (LAC)", "location area identification/LAC"},
          {"NCC Permitted", "NCC permitted"},
          {"PCH and NCH Info", "SI 6 rest octets/PCH and NCH info/present"},
          {"VBS/VGCS options", "SI 6 rest octets/VBS/VGCS options/present"}}},
        {18124, "gsm_rlcmac_ul", "400400008d082b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"MESSAGE_TYPE (UL)", "MESSAGE_TYPE"}, {"TLLI", "TLLI"}, {"CTRL_ACK", "CTRL_ACK"}}},
        {18128, "gsm_rlcmac_ul", "400e1e61d11d2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"MESSAGE_TYPE (UL)", "MESSAGE_TYPE"}, {"TLLI", "TLLI"}}},
        {18107, "gsm_rlcmac_ul", "400a9020000000000000003010012a0800132b2b2b2b2b",
         {{"MESSAGE_TYPE (UL)", "MESSAGE_TYPE"},
          {"DL TFI", "DOWNLINK_TFI"},
          {"FINAL_ACK_INDICATION", "Ack/Nack Description/FINAL_ACK_INDICATION"},
          {"STARTING_SEQUENCE_NUMBER", "Ack/Nack Description/STARTING_SEQUENCE_NUMBER"},
          {"PEAK_THROUGHPUT_CLASS", "Channel Request Description/PEAK_THROUGHPUT_CLASS"},
          {"RADIO_PRIORITY", "Channel Request Description/RADIO_PRIORITY"},
          {"RLC_OCTET_COUNT", "Channel Request Description/RLC_OCTET_COUNT"},
          {"C_VALUE", "Channel Quality Report/C_VALUE"},
          {"RXQUAL", "Channel Quality Report/RXQUAL"},
          {"SIGN_VAR", "Channel Quality Report/SIGN_VAR"}}},
        // With an MS Radio Access Capability: the fields after it line up.
        {18102, "gsm_rlcmac_ul", "4016713dc094270ca2ae57ef909006aa0fc0001f80222b",
         {{"Exist_ACCESS_TYPE", "ACCESS_TYPE/present"},
          {"ACCESS_TYPE", "ACCESS_TYPE/ACCESS_TYPE"},
          {"TLLI", "identity/TLLI/TLLI"},
          {"PEAK_THROUGHPUT_CLASS", "Channel Request Description/PEAK_THROUGHPUT_CLASS"},
          {"RADIO_PRIORITY", "Channel Request Description/RADIO_PRIORITY"},
          {"RLC_OCTET_COUNT", "Channel Request Description/RLC_OCTET_COUNT"},
          {"Exist_CHANGE_MARK", "CHANGE_MARK/present"},
          {"C_VALUE", "C_VALUE"},
          {"Exist_SIGN_VAR", "SIGN_VAR/present"}}},
        {18102, "gsm_rlcmac_ul", "4016400008d0a0bc00000000000070003800002b2b2b2b",
         {{"MESSAGE_TYPE (UL)", "MESSAGE_TYPE"},
          {"TLLI", "identity/TLLI/TLLI"},
          {"PEAK_THROUGHPUT_CLASS", "Channel Request Description/PEAK_THROUGHPUT_CLASS"},
          {"RLC_OCTET_COUNT", "Channel Request Description/RLC_OCTET_COUNT"},
          {"C_VALUE", "C_VALUE"}}},
        {18125, "gsm_rlcmac_ul", "400303ffb80767a8c02b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"MESSAGE_TYPE (UL)", "MESSAGE_TYPE"}, {"TLLI", "TLLI"}, {"ARFCN", "ARFCN"}, {"BSIC", "BSIC"},
          {"CAUSE", "CAUSE"}}},
        {18129, "gsm_rlcmac_ul", "401387174d931690b8681d302b2b2b2b2b2b2b2b2b2b2b",
         {{"MESSAGE_TYPE (UL)", "MESSAGE_TYPE"},
          {"TLLI", "TLLI"},
          {"PSI5_CHANGE_MARK", "PSI5_CHANGE_MARK/PSI5_CHANGE_MARK"},
          {"NC_MODE", "measurement report/NC Measurement Report/NC_MODE"},
          {"RXLEV_SERVING_CELL", "measurement report/NC Measurement Report/RXLEV_SERVING_CELL"},
          {"NUMBER_OF_NC_MEASUREMENTS", "measurement report/NC Measurement Report/NC measurements#items"},
          {"FREQUENCY_N", "measurement report/NC Measurement Report/NC measurements/[0]/FREQUENCY_N"},
          {"BSIC_N", "measurement report/NC Measurement Report/NC measurements/[0]/BSIC_N/BSIC_N"},
          {"RXLEV_N#2", "measurement report/NC Measurement Report/NC measurements/[1]/RXLEV_N"}}},
        {18131, "gsm_rlcmac_ul", "401b15242b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"MESSAGE_TYPE (UL)", "MESSAGE_TYPE"},
          {"DL TFI", "Global TFI/Global TFI/downlink/DOWNLINK_TFI"},
          {"TBF_CAUSE", "TBF_CAUSE"},
          {"MESSAGE_TYPE (DL)", "STATUS_MESSAGE_TYPE/STATUS_MESSAGE_TYPE"}}},
        {18136, "gsm_rlcmac_ul", "401c9bc67247c02b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"MESSAGE_TYPE (UL)", "MESSAGE_TYPE"},
          {"UL TFI", "Global TFI/Global TFI/uplink/UPLINK_TFI"},
          {"PBCCH_CHANGE_MARK", "PBCCH_CHANGE_MARK"},
          {"MESSAGE_TYPE (DL)", "PSI Message List/[0]/MESSAGE_TYPE"},
          {"PSIX_CHANGE_MARK", "PSI Message List/[0]/PSIX_CHANGE_MARK"},
          {"MESSAGE_TYPE (DL)#2", "PSI Message List/[1]/MESSAGE_TYPE"},
          {"PSIX_CHANGE_MARK#2", "PSI Message List/[1]/PSIX_CHANGE_MARK"}}},
        // The CCCH messages (their rest octets are compared in ccch_tshark_test.cpp).
        {18046, "gsm_a_ccch", "2d063f100fe36778096b0000c800300b2b2b2b2b2b2b2b",
         {{"Timeslot", "packet channel description/TN"}, {"Random Access Information (RA)", "request reference/RA"}}},
        {18047, "gsm_a_ccch", "2d0639030ce369251234050a812326abcd0700022b2b2b",
         {{"Timeslot", "channel description 1/TN"}, {"Timeslot#2", "channel description 2/TN"}}},
        {18048, "gsm_a_ccch", "4d063a032500000a2500000a2500000a2500000a2b2b2b",
         {{"Wait Indication", "rejected requests/[0]/wait indication"}}},
        {18063, "gsm_a_ccch", "31062100082926240000004032272b2b2b2b2b2b2b2b2b",
         {{"Length", "mobile identity 1/length"}}},
        {18064, "gsm_a_ccch", "2d062200f5d97e6de1eae02d2b2b2b2b2b2b2b2b2b2b2b",
         {{"TMSI/P-TMSI", "mobile identity 1"}}},
        {18065, "gsm_a_ccch", "4d0624a0356c9f6bf1e09909ff402879d9304369d32b2b",
         {{"TMSI/P-TMSI#4", "mobile identity 4"}}},
    };
    return list;
}

TEST(RrTshark, FieldsAgreeWithTshark) {
    if (!have_tshark()) GTEST_SKIP() << "tshark or text2pcap not installed";
    std::map<std::string, std::vector<const comparison*>> by_dissector;
    for (const auto& c : comparisons()) by_dissector[c.dissector].push_back(&c);
    for (const auto& [dissector, list] : by_dissector) {
        std::vector<std::string> messages;
        for (const auto* c : list) messages.push_back(c->hex);
        const auto frames = tshark_values(dissector, messages);
        ASSERT_EQ(frames.size(), list.size()) << dissector;
        for (size_t i = 0; i < list.size(); ++i) {
            const comparison& c = *list[i];
            const auto octets = rr_test::from_hex(c.hex);
            rr_test::decoded d(c.id, octets.data(), uint32_t(octets.size()));
            ASSERT_NE(d.codec(), nullptr) << c.id;
            EXPECT_NE(d.status.word[0], 2u) << c.id;
            const auto ours = d.values();
            const auto& theirs = frames[i];
            for (const auto& [label, path] : c.fields) {
                const auto t = theirs.find(label);
                const auto o = ours.find(path);
                EXPECT_NE(t, theirs.end()) << c.id << " tshark has no " << label;
                EXPECT_NE(o, ours.end()) << c.id << " no field " << path << "\n" << d.print();
                if (t != theirs.end() && o != ours.end()) {
                    EXPECT_EQ(o->second, t->second) << c.id << " " << label;
                }
            }
        }
    }
}

// Every type of the family appears in the comparison list above.
TEST(RrTshark, EveryMessageTypeIsCompared) {
    std::set<uint16_t> compared;
    for (const auto& c : comparisons()) compared.insert(c.id);
    for (const auto& row : rr_test::load_messages())
        EXPECT_TRUE(compared.count(row.id)) << row.id;
}

}  // namespace
