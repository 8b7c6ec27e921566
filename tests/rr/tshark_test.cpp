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
        // BA Range: the Number of Ranges octet, then the ranges.
        {18060, "gsm_a_dtap", "060d00730602190c84b1908ac1",
         {{"Number of Ranges", "BA range/ranges#items"},
          {"Range Lower", "BA range/ranges/[0]/RANGE_LOWER"},
          {"Range Higher", "BA range/ranges/[0]/RANGE_HIGHER"},
          {"Range Lower#2", "BA range/ranges/[1]/RANGE_LOWER"},
          {"Range Higher#2", "BA range/ranges/[1]/RANGE_HIGHER"}}},
        {18060, "gsm_a_dtap", "060d00730401190c80",
         {{"Number of Ranges", "BA range/ranges#items"},
          {"Range Lower", "BA range/ranges/[0]/RANGE_LOWER"},
          {"Range Higher", "BA range/ranges/[0]/RANGE_HIGHER"}}},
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
        // BCCH: tshark decodes the rest octets of SI 1, 2ter, 3, 4 and 13 and
        // only the header of SI 7, 8, 9 and 16 to 20. It shows BS-PA-MFRMS
        // as the number of multiframes (value + 2) and MA_LENGTH as the
        // bitmap length minus one, so those two are left out.
        {18067, "gsm_a_ccch", "5506198fb38000000000000000000000000000e5040083",
         {{"Max retrans", "RACH control parameters/max retrans"},
          {"Tx-integer", "RACH control parameters/Tx-integer"},
          {"CELL_BARR_ACCESS", "RACH control parameters/CELL_BAR_ACCESS"},
          {"RE", "RACH control parameters/RE"},
          {"NCH position", "SI 1 rest octets/NCH position/present"},
          {"NCH Position", "SI 1 rest octets/NCH position/NCH position"}}},
        {18068, "gsm_a_ccch", "59061a9b3200c69087e0000000000000000000ffb90000",
         {{"EXT-IND", "neighbour cell description/EXT-IND"},
          {"BA-IND", "neighbour cell description/BA-IND"},
          {"NCC Permitted", "NCC permitted"},
          {"Max retrans", "RACH control parameters/max retrans"},
          {"RE", "RACH control parameters/RE"}}},
        {18069, "gsm_a_ccch", "550602afe85f7000000ba000000000000000007900002b",
         {{"EXT-IND", "neighbour cell description/EXT-IND"},
          {"BA-IND", "neighbour cell description/BA-IND"},
          {"Max retrans", "RACH control parameters/max retrans"},
          {"Tx-integer", "RACH control parameters/Tx-integer"}}},
        {18070, "gsm_a_ccch", "010603cf8a30000000000000000000005000002b2b2b2b",
         {{"Multiband Reporting", "neighbour cell description 2/multiband reporting"},
          {"BA-IND", "neighbour cell description 2/BA-IND"}}},
        {18071, "gsm_a_ccch", "59060740002552880a7e0b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "skip indicator"}, {"Protocol discriminator", "protocol discriminator"}}},
        {18072, "gsm_a_ccch", "49061b761762f2200141c8010a156544b800004e072b2b",
         {{"Cell CI", "cell identity"},
          {"Location Area Code (LAC)", "location area identification/LAC"},
          {"MSCR", "control channel description/MSCR"},
          {"ATT", "control channel description/ATT"},
          {"BS_AG_BLKS_RES", "control channel description/BS-AG-BLKS-RES"},
          {"CCCH-CONF", "control channel description/CCCH-CONF"},
          {"T3212", "control channel description/T3212"},
          {"DTX (BCCH)", "cell options (BCCH)/DTX"},
          {"Radio Link Timeout", "cell options (BCCH)/RADIO-LINK-TIMEOUT"},
          {"Cell Reselection Hysteresis", "cell selection parameters/CELL-RESELECT-HYSTERESIS"},
          {"MS TXPWR MAX CCH", "cell selection parameters/MS-TXPWR-MAX-CCH"},
          {"NECI", "cell selection parameters/NECI"},
          {"RXLEV-ACCESS-MIN", "cell selection parameters/RXLEV-ACCESS-MIN"},
          {"Max retrans", "RACH control parameters/max retrans"},
          {"Tx-integer", "RACH control parameters/Tx-integer"},
          {"Selection Parameters", "SI 3 rest octets/optional selection parameters/present"},
          {"Optional Power Offset", "SI 3 rest octets/power offset/present"},
          {"Power Offset", "SI 3 rest octets/power offset/power offset"},
          {"SYSTEM INFORMATION TYPE 2ter", "SI 3 rest octets/SI 2ter indicator"},
          {"Early Classmark Sending", "SI 3 rest octets/early classmark sending control"},
          {"Scheduling if and where", "SI 3 rest octets/scheduling if and where/present"},
          {"GPRS Indicator", "SI 3 rest octets/GPRS indicator/present"},
          {"GPRS RA Colour", "SI 3 rest octets/GPRS indicator/RA COLOUR"},
          {"SI13 Position", "SI 3 rest octets/GPRS indicator/SI13 POSITION"}}},
        {18072, "gsm_a_ccch", "49061b000a42f6100001c80300254540b800008200055b",
         {{"Location Area Code (LAC)", "location area identification/LAC"},
          {"Selection Parameters", "SI 3 rest octets/optional selection parameters/present"},
          {"Cell Reselect Offset", "SI 3 rest octets/optional selection parameters/CELL_RESELECT_OFFSET"},
          {"Temporary Offset", "SI 3 rest octets/optional selection parameters/TEMPORARY_OFFSET"},
          {"Penalty Time", "SI 3 rest octets/optional selection parameters/PENALTY_TIME"},
          {"GPRS RA Colour", "SI 3 rest octets/GPRS indicator/RA COLOUR"}}},
        {18073, "gsm_a_ccch", "31061c62f22012346544b800006440e0640d2b2b2b2b2b",
         {{"Location Area Code (LAC)", "location area identification/LAC"},
          {"Cell Reselection Hysteresis", "cell selection parameters/CELL-RESELECT-HYSTERESIS"},
          {"RXLEV-ACCESS-MIN", "cell selection parameters/RXLEV-ACCESS-MIN"},
          {"Tx-integer", "RACH control parameters/Tx-integer"},
          {"Timeslot", "CBCH channel description/TN"},
          {"Training Sequence", "CBCH channel description/TSC"},
          {"Hopping Channel", "CBCH channel description/H/tag"},
          {"Single channel ARFCN", "CBCH channel description/H/single RF channel/ARFCN"},
          {"Selection Parameters", "SI 4 rest octets/optional selection parameters/present"},
          {"Optional Power Offset", "SI 4 rest octets/power offset/present"},
          {"GPRS Indicator", "SI 4 rest octets/GPRS indicator/present"},
          {"GPRS RA Colour", "SI 4 rest octets/GPRS indicator/RA COLOUR"},
          {"SI13 Position", "SI 4 rest octets/GPRS indicator/SI13 POSITION"},
          {"SI4 Rest Octets_S", "SI 4 rest octets/SI 4 rest octets second part/tag"}}},
        {18073, "gsm_a_ccch", "31061c02f810031085407900008000572b2b2b2b2b2b2b",
         {{"Location Area Code (LAC)", "location area identification/LAC"},
          {"Selection Parameters", "SI 4 rest octets/optional selection parameters/present"},
          {"CBQ", "SI 4 rest octets/optional selection parameters/CBQ"},
          {"Penalty Time", "SI 4 rest octets/optional selection parameters/PENALTY_TIME"},
          {"GPRS RA Colour", "SI 4 rest octets/GPRS indicator/RA COLOUR"},
          {"SI13 Position", "SI 4 rest octets/GPRS indicator/SI13 POSITION"}}},
        {18078, "gsm_a_ccch", "01061fd467dbdd93100fc48d0abcdefd552b2b2b2b2b2b",
         {{"Skip Indicator", "skip indicator"}, {"Protocol discriminator", "protocol discriminator"}}},
        {18079, "gsm_a_ccch", "010618d467dbdd448d2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "skip indicator"}, {"Protocol discriminator", "protocol discriminator"}}},
        {18080, "gsm_a_ccch", "010604710000a4335787efbbe32b2b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "skip indicator"}, {"Protocol discriminator", "protocol discriminator"}}},
        {18081, "gsm_a_ccch", "010600900dd85a67c9f2b500420feb2b2b2b2b2b2b2b2b",
         {{"SI13 contents", "SI 13 rest octets/present"},
          {"BCCH Change Mark", "SI 13 rest octets/BCCH_CHANGE_MARK"},
          {"SI Change Field", "SI 13 rest octets/SI_CHANGE_FIELD"},
          {"PBCCH", "SI 13 rest octets/PBCCH/tag"},
          {"RAC", "SI 13 rest octets/PBCCH/PBCCH not present/RAC"},
          {"Priority Access Thr", "SI 13 rest octets/PBCCH/PBCCH not present/PRIORITY_ACCESS_THR"},
          {"Network Control Order", "SI 13 rest octets/PBCCH/PBCCH not present/NETWORK_CONTROL_ORDER"},
          {"NMO", "SI 13 rest octets/PBCCH/PBCCH not present/GPRS cell options/NMO"},
          {"T3168", "SI 13 rest octets/PBCCH/PBCCH not present/GPRS cell options/T3168"},
          {"T3192", "SI 13 rest octets/PBCCH/PBCCH not present/GPRS cell options/T3192"},
          {"DRX Timer Max", "SI 13 rest octets/PBCCH/PBCCH not present/GPRS cell options/DRX_TIMER_MAX"},
          {"BS CV Max", "SI 13 rest octets/PBCCH/PBCCH not present/GPRS cell options/BS_CV_MAX"},
          {"Extension Length",
           "SI 13 rest octets/PBCCH/PBCCH not present/GPRS cell options/extension/extension information/length"},
          {"BEP Period",
           "SI 13 rest octets/PBCCH/PBCCH not present/GPRS cell options/extension/extension information/EGPRS/"
           "BEP_PERIOD"},
          {"Alpha", "SI 13 rest octets/PBCCH/PBCCH not present/GPRS power control parameters/ALPHA"},
          {"T Avg W", "SI 13 rest octets/PBCCH/PBCCH not present/GPRS power control parameters/T_AVG_W"},
          {"T Avg T", "SI 13 rest octets/PBCCH/PBCCH not present/GPRS power control parameters/T_AVG_T"},
          {"N Avg I", "SI 13 rest octets/PBCCH/PBCCH not present/GPRS power control parameters/N_AVG_I"}}},
        {18081, "gsm_a_ccch", "010600d2b0cf8096ba54e1332b2b2b2b2b2b2b2b2b2b2b",
         {{"BCCH Change Mark", "SI 13 rest octets/BCCH_CHANGE_MARK"},
          {"SI13 Change Mark#2", "SI 13 rest octets/SI13_CHANGE_MARK and GPRS mobile allocation/SI13_CHANGE_MARK"},
          {"HSN", "SI 13 rest octets/SI13_CHANGE_MARK and GPRS mobile allocation/GPRS mobile allocation/HSN"},
          {"RFL Number",
           "SI 13 rest octets/SI13_CHANGE_MARK and GPRS mobile allocation/GPRS mobile allocation/RFL number list/"
           "RFL_NUMBER/[0]"},
          {"RFL Number#2",
           "SI 13 rest octets/SI13_CHANGE_MARK and GPRS mobile allocation/GPRS mobile allocation/RFL number list/"
           "RFL_NUMBER/[1]"},
          {"PSI1 Repeat Period", "SI 13 rest octets/PBCCH/PBCCH present/PSI1_REPEAT_PERIOD"},
          {"Pb", "SI 13 rest octets/PBCCH/PBCCH present/PBCCH description/Pb"},
          {"TSC", "SI 13 rest octets/PBCCH/PBCCH present/PBCCH description/TSC"},
          {"TN", "SI 13 rest octets/PBCCH/PBCCH present/PBCCH description/TN"},
          {"ARFCN", "SI 13 rest octets/PBCCH/PBCCH present/PBCCH description/carrier/BCCH carrier or ARFCN/ARFCN/ARFCN"},
          {"SGSNR", "SI 13 rest octets/release 99 additions/SGSNR"}}},
        {18082, "gsm_a_ccch", "01063dc52620022b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "skip indicator"}, {"Protocol discriminator", "protocol discriminator"}}},
        {18083, "gsm_a_ccch", "01063ec42b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "skip indicator"}, {"Protocol discriminator", "protocol discriminator"}}},
        {18084, "gsm_a_ccch", "010640082303aabbcc4101552b2b2b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "skip indicator"}, {"Protocol discriminator", "protocol discriminator"}}},
        {18085, "gsm_a_ccch", "010641400004870000b3077dd0a02b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "skip indicator"}, {"Protocol discriminator", "protocol discriminator"}}},
        {18086, "gsm_a_ccch", "010642052303aabbcc2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "skip indicator"}, {"Protocol discriminator", "protocol discriminator"}}},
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
