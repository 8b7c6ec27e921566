// Every message type checked field by field against Wireshark's tshark as a
// black-box peer decoder (skipped when tshark is not installed).
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "rr_test_support.h"

namespace {

using rr_test::have_tshark;
using rr_test::tshark_values;

// Holds a table of sample messages and two tests over it. The first test groups the entries by
// tshark dissector, has tshark decode each group in a single capture, decodes the same octets
// through the registry, and compares the listed fields as 32-bit numbers. Entries and tshark
// frames are matched by position alone, so the order within a group must stay the same from the
// grouping to the comparison. The second test needs no tshark: it holds the ids of the table
// against the ids loaded from the message data file.
struct comparison {
    // Registry id that selects the codec, and the key the coverage test looks for. It may repeat:
    // 18060 has three entries, one with no BA Range, one with two ranges and one with a single
    // range, so different branches of one message type are compared.
    uint16_t id;
    // Serves as the grouping key, and is also pasted into tshark's user DLT setting and into the
    // name of the temporary directory. It therefore has to be a dissector name tshark knows, and
    // must not contain quotes or slashes.
    const char* dissector;
    // The whole message, two digits per octet without separators. The same string feeds both
    // decoders, so they see identical octets. The capture helper takes digits in pairs and would
    // drop an odd last one, so keep the count even.
    const char* hex;
    // Labels follow tshark_values: the first occurrence in a message is the bare label, later ones
    // get "#2", "#3" and so on. Paths follow path_sink: "#items" is the length of a list, "#count"
    // the number of octets in a string, and "[0]" the first element. In the 18094 entry "Length"
    // is 3 for classmark 2, while "Length#2" is 0x0b = 11 and is compared with the octet count of
    // classmark 3. Fields that are not listed are not compared.
    std::vector<std::pair<const char*, const char*>> fields;  // tshark label, our path
};

// To add an entry, give the tshark label first and our path second; both are looked up as exact
// strings, including case, spaces and apostrophes. A label that occurs several times in the tree
// needs the right "#n", counted from the top of that one message. Entries with the same dissector
// may stand anywhere in the list, since the test gathers them itself.
const std::vector<comparison>& comparisons() {
    // Static, so the table is built once, on the first call, and lives until the program ends. The
    // comparison test keeps pointers to its elements after this function has returned; with an
    // automatic vector those pointers would dangle.
    static const std::vector<comparison> list = {
        {18059, "gsm_a_dtap", "062d05", {{"Timing advance value", "value"}}},
        {18097, "gsm_a_dtap", "06126f", {{"RR cause value", "value"}}},
        {18049, "gsm_a_dtap", "063505",
         {{"SC", "Cipher Mode Setting/SC"},
          {"Algorithm identifier", "Cipher Mode Setting/Algorithm identifier"},
          {"CR", "Cipher Response"}}},
        {18050, "gsm_a_dtap", "063217094332244332244372f5",
         {{"Length", "Mobile Equipment Identity/length"},
          {"Identity Digit 1", "Mobile Equipment Identity/Identity digit 1"},
          {"Mobile Identity Type", "Mobile Equipment Identity/Type of identity"}}},
        {18060, "gsm_a_dtap", "060d00", {{"RR cause value", "RR Cause"}}},
        // BA Range: the Number of Ranges octet, then the ranges.
        {18060, "gsm_a_dtap", "060d00730602190c84b1908ac1",
         {{"Number of Ranges", "BA range/Ranges#items"},
          {"Range Lower", "BA range/Ranges/[0]/RANGE_LOWER"},
          {"Range Higher", "BA range/Ranges/[0]/RANGE_HIGHER"},
          {"Range Lower#2", "BA range/Ranges/[1]/RANGE_LOWER"},
          {"Range Higher#2", "BA range/Ranges/[1]/RANGE_HIGHER"}}},
        {18060, "gsm_a_dtap", "060d00730401190c80",
         {{"Number of Ranges", "BA range/Ranges#items"},
          {"Range Lower", "BA range/Ranges/[0]/RANGE_LOWER"},
          {"Range Higher", "BA range/Ranges/[0]/RANGE_HIGHER"}}},
        {18051, "gsm_a_dtap", "062e0fc0380563410306209508238962",
         {{"Timeslot", "Channel Description 2/TN"},
          {"Training Sequence", "Channel Description 2/TSC"},
          {"Hopping Channel", "Channel Description 2/H/tag"},
          {"Single channel ARFCN", "Channel Description 2/H/single RF channel/ARFCN"},
          {"POWER LEVEL", "Power Command/Power level"},
          {"EPC_mode", "Power Command/EPC mode"},
          {"Channel Mode", "Channel Mode of channel set 1"},
          {"Length", "Multi-Rate configuration#count"}}},
        {18055, "gsm_a_dtap", "062b122b0b402bb705d063829503054007084390",
         {{"NCC", "Cell Description/NCC"},
          {"BCC", "Cell Description/BCC"},
          {"Timeslot", "Channel Description 2/TN"},
          {"Training Sequence", "Channel Description 2/TSC"},
          {"Single channel ARFCN", "Channel Description 2/H/single RF channel/ARFCN"},
          {"Handover reference value", "Handover Reference"},
          {"ATC", "Power Command and Access type/ATC"},
          {"POWER LEVEL", "Power Command and Access type/Power level"},
          {"Normal cell indication(NCI)", "Synchronization Indication/NCI"},
          {"Synchronization indication(SI)", "Synchronization Indication/SI"},
          {"Channel Mode", "Channel Mode of channel set 1"},
          {"SC", "Cipher Mode Setting/SC"},
          {"Algorithm identifier", "Cipher Mode Setting/Algorithm identifier"},
          {"Length", "Multi-Rate configuration#count"}}},
        {18094, "gsm_a_dtap", "0616035359a6200b601404ef6503b8878d2100",
         {{"Length", "Mobile Station Classmark 2/length"},
          {"Revision Level", "Mobile Station Classmark 2/Revision level"},
          {"ES IND", "Mobile Station Classmark 2/ES IND"},
          {"RF Power Capability", "Mobile Station Classmark 2/RF power capability"},
          {"SS Screening Indicator", "Mobile Station Classmark 2/SS screen indicator"},
          {"FC Frequency Capability", "Mobile Station Classmark 2/FC"},
          {"CM3", "Mobile Station Classmark 2/CM3"},
          {"A5/3 algorithm supported", "Mobile Station Classmark 2/A5/3"},
          {"Length#2", "Mobile Station Classmark 3#count"}}},
        {18045, "gsm_a_dtap", "063b0ce3697201057c1234",
         {{"Timeslot", "Channel Description/TN"},
          {"Training Sequence", "Channel Description/TSC"},
          {"Single channel ARFCN", "Channel Description/H/single RF channel/ARFCN"},
          {"Length", "Mobile Allocation#count"},
          {"T1'", "Starting Time/T1'"},
          {"T3", "Starting Time/T3"},
          {"T2", "Starting Time/T2"}}},
        {18056, "gsm_a_dtap", "062c007703123456",
         {{"Length", "Mobile Observed Time Difference/length"},
          {"Mobile Timing Difference value (in half bit periods)",
           "Mobile Observed Time Difference/Mobile Observed Time Difference"}}},
        {18061, "gsm_a_dtap", "060a0ce369",
         {{"Timeslot", "Channel Description/TN"},
          {"Single channel ARFCN", "Channel Description/H/single RF channel/ARFCN"}}},
        {18062, "gsm_a_dtap", "060f", {{"Protocol discriminator", "Protocol Discriminator"}}},
        {18058, "gsm_a_dtap", "0608122b42", {{"Skip Indicator", "Skip Indicator"}}},
        {18200, "gsm_a_ccch", "090620b42230000091a1330b2b2b2b2b2b2b2b2b2b2b2b",
         {{"L2 Pseudo Length value", "L2 Pseudo Length"}, {"Skip Indicator", "Skip Indicator"}}},
        {18092, "gsm_a_dtap", "06100ce36901",
         {{"Timeslot", "Channel Description 2/TN"},
          {"Training Sequence", "Channel Description 2/TSC"},
          {"Single channel ARFCN", "Channel Description 2/H/single RF channel/ARFCN"},
          {"Channel Mode", "Channel Mode"}}},
        {18093, "gsm_a_dtap", "06170ce36901",
         {{"Timeslot", "Channel Description/TN"},
          {"Single channel ARFCN", "Channel Description/H/single RF channel/ARFCN"},
          {"Channel Mode", "Channel Mode"}}},
        {18095, "gsm_a_dtap", "0613100120",
         {{"Length", "Classmark Enquiry Mask/length"}}},
        {18096, "gsm_a_dtap", "06140ce36901051234",
         {{"Timeslot", "Channel Description/TN"},
          {"Single channel ARFCN", "Channel Description/H/single RF channel/ARFCN"},
          {"Length", "Mobile Allocation#count"}}},
        {18099, "gsm_a_dtap", "06300102630111051304",
         {{"Length", "Multislot Allocation#count"},
          {"Channel Mode", "Channel Mode of channel set 1"},
          {"Channel Mode#2", "Channel Mode of channel set 2"},
          {"Channel Mode#3", "Channel Mode of channel set 3"}}},
        {18087, "gsm_a_dtap", "06370000000000000000000000000000000000",
         {{"Format Identifier", "Neighbour Cell Description/Format"}}},
        {18074, "gsm_a_ccch", "49061d10000000020910200000000051128000",
         {{"EXT-IND", "Neighbour Cell Description/EXT-IND"}, {"BA-IND", "Neighbour Cell Description/BA-IND"}}},
        {18075, "gsm_a_ccch", "49060510000000000000000000000000000000",
         {{"EXT-IND", "Neighbour Cell Description/EXT-IND"}, {"BA-IND", "Neighbour Cell Description/BA-IND"}}},
        {18076, "gsm_a_ccch", "49060610000000000000000000000000000000",
         {{"Multiband Reporting", "Neighbour Cell Description 2/Multiband reporting"},
          {"BA-IND", "Neighbour Cell Description 2/BA-IND"}}},
        {18077, "gsm_a_ccch", "2d061e87e902f810031097ff2b2b2b2b2b2b2b",
         {{"Cell CI", "Cell Identity"},
          {"Location Area Code (LAC)", "Location Area Identification/LAC"},
          {"NCC Permitted", "NCC permitted"},
          {"PCH and NCH Info", "SI 6 Rest Octets/PCH and NCH info/present"},
          {"VBS/VGCS options", "SI 6 Rest Octets/VBS/VGCS options/present"}}},
        // BCCH: tshark decodes the rest octets of SI 1, 2ter, 3, 4 and 13 and
        // only the header of SI 7, 8, 9 and 16 to 20. It shows BS-PA-MFRMS
        // as the number of multiframes (value + 2) and MA_LENGTH as the
        // bitmap length minus one, so those two are left out.
        {18067, "gsm_a_ccch", "5506198fb38000000000000000000000000000e5040083",
         {{"Max retrans", "RACH Control Parameters/Max retrans"},
          {"Tx-integer", "RACH Control Parameters/Tx-integer"},
          {"CELL_BARR_ACCESS", "RACH Control Parameters/CELL_BAR_ACCESS"},
          {"RE", "RACH Control Parameters/RE"},
          {"NCH position", "SI 1 Rest Octets/NCH position/present"},
          {"NCH Position", "SI 1 Rest Octets/NCH position/NCH position"}}},
        {18068, "gsm_a_ccch", "59061a9b3200c69087e0000000000000000000ffb90000",
         {{"EXT-IND", "Neighbour Cell Description/EXT-IND"},
          {"BA-IND", "Neighbour Cell Description/BA-IND"},
          {"NCC Permitted", "NCC permitted"},
          {"Max retrans", "RACH Control Parameters/Max retrans"},
          {"RE", "RACH Control Parameters/RE"}}},
        {18069, "gsm_a_ccch", "550602afe85f7000000ba000000000000000007900002b",
         {{"EXT-IND", "Neighbour Cell Description/EXT-IND"},
          {"BA-IND", "Neighbour Cell Description/BA-IND"},
          {"Max retrans", "RACH Control Parameters/Max retrans"},
          {"Tx-integer", "RACH Control Parameters/Tx-integer"}}},
        {18070, "gsm_a_ccch", "010603cf8a30000000000000000000005000002b2b2b2b",
         {{"Multiband Reporting", "Neighbour Cell Description 2/Multiband reporting"},
          {"BA-IND", "Neighbour Cell Description 2/BA-IND"}}},
        {18071, "gsm_a_ccch", "59060740002552880a7e0b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "Skip Indicator"}, {"Protocol discriminator", "Protocol Discriminator"}}},
        {18072, "gsm_a_ccch", "49061b761762f2200141c8010a156544b800004e072b2b",
         {{"Cell CI", "Cell Identity"},
          {"Location Area Code (LAC)", "Location Area Identification/LAC"},
          {"MSCR", "Control Channel Description/MSCR"},
          {"ATT", "Control Channel Description/ATT"},
          {"BS_AG_BLKS_RES", "Control Channel Description/BS-AG-BLKS-RES"},
          {"CCCH-CONF", "Control Channel Description/CCCH-CONF"},
          {"T3212", "Control Channel Description/T3212"},
          {"DTX (BCCH)", "Cell Options (BCCH)/DTX"},
          {"Radio Link Timeout", "Cell Options (BCCH)/RADIO-LINK-TIMEOUT"},
          {"Cell Reselection Hysteresis", "Cell Selection Parameters/CELL-RESELECT-HYSTERESIS"},
          {"MS TXPWR MAX CCH", "Cell Selection Parameters/MS-TXPWR-MAX-CCH"},
          {"NECI", "Cell Selection Parameters/NECI"},
          {"RXLEV-ACCESS-MIN", "Cell Selection Parameters/RXLEV-ACCESS-MIN"},
          {"Max retrans", "RACH Control Parameters/Max retrans"},
          {"Tx-integer", "RACH Control Parameters/Tx-integer"},
          {"Selection Parameters", "SI 3 Rest Octets/Optional selection parameters/present"},
          {"Optional Power Offset", "SI 3 Rest Octets/Power offset/present"},
          {"Power Offset", "SI 3 Rest Octets/Power offset/Power offset"},
          {"SYSTEM INFORMATION TYPE 2ter", "SI 3 Rest Octets/SI 2ter indicator"},
          {"Early Classmark Sending", "SI 3 Rest Octets/Early classmark sending control"},
          {"Scheduling if and where", "SI 3 Rest Octets/Scheduling if and where/present"},
          {"GPRS Indicator", "SI 3 Rest Octets/GPRS Indicator/present"},
          {"GPRS RA Colour", "SI 3 Rest Octets/GPRS Indicator/RA COLOUR"},
          {"SI13 Position", "SI 3 Rest Octets/GPRS Indicator/SI13 POSITION"}}},
        {18072, "gsm_a_ccch", "49061b000a42f6100001c80300254540b800008200055b",
         {{"Location Area Code (LAC)", "Location Area Identification/LAC"},
          {"Selection Parameters", "SI 3 Rest Octets/Optional selection parameters/present"},
          {"Cell Reselect Offset", "SI 3 Rest Octets/Optional selection parameters/CELL_RESELECT_OFFSET"},
          {"Temporary Offset", "SI 3 Rest Octets/Optional selection parameters/TEMPORARY_OFFSET"},
          {"Penalty Time", "SI 3 Rest Octets/Optional selection parameters/PENALTY_TIME"},
          {"GPRS RA Colour", "SI 3 Rest Octets/GPRS Indicator/RA COLOUR"}}},
        {18073, "gsm_a_ccch", "31061c62f22012346544b800006440e0640d2b2b2b2b2b",
         {{"Location Area Code (LAC)", "Location Area Identification/LAC"},
          {"Cell Reselection Hysteresis", "Cell Selection Parameters/CELL-RESELECT-HYSTERESIS"},
          {"RXLEV-ACCESS-MIN", "Cell Selection Parameters/RXLEV-ACCESS-MIN"},
          {"Tx-integer", "RACH Control Parameters/Tx-integer"},
          {"Timeslot", "CBCH channel description/TN"},
          {"Training Sequence", "CBCH channel description/TSC"},
          {"Hopping Channel", "CBCH channel description/H/tag"},
          {"Single channel ARFCN", "CBCH channel description/H/single RF channel/ARFCN"},
          {"Selection Parameters", "SI 4 Rest Octets/Optional selection parameters/present"},
          {"Optional Power Offset", "SI 4 Rest Octets/Power offset/present"},
          {"GPRS Indicator", "SI 4 Rest Octets/GPRS Indicator/present"},
          {"GPRS RA Colour", "SI 4 Rest Octets/GPRS Indicator/RA COLOUR"},
          {"SI13 Position", "SI 4 Rest Octets/GPRS Indicator/SI13 POSITION"},
          {"SI4 Rest Octets_S", "SI 4 Rest Octets/SI 4 rest octets second part/tag"}}},
        {18073, "gsm_a_ccch", "31061c02f810031085407900008000572b2b2b2b2b2b2b",
         {{"Location Area Code (LAC)", "Location Area Identification/LAC"},
          {"Selection Parameters", "SI 4 Rest Octets/Optional selection parameters/present"},
          {"CBQ", "SI 4 Rest Octets/Optional selection parameters/CBQ"},
          {"Penalty Time", "SI 4 Rest Octets/Optional selection parameters/PENALTY_TIME"},
          {"GPRS RA Colour", "SI 4 Rest Octets/GPRS Indicator/RA COLOUR"},
          {"SI13 Position", "SI 4 Rest Octets/GPRS Indicator/SI13 POSITION"}}},
        {18078, "gsm_a_ccch", "01061fd467dbdd93100fc48d0abcdefd552b2b2b2b2b2b",
         {{"Skip Indicator", "Skip Indicator"}, {"Protocol discriminator", "Protocol Discriminator"}}},
        {18079, "gsm_a_ccch", "010618d467dbdd448d2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "Skip Indicator"}, {"Protocol discriminator", "Protocol Discriminator"}}},
        {18080, "gsm_a_ccch", "010604710000a4335787efbbe32b2b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "Skip Indicator"}, {"Protocol discriminator", "Protocol Discriminator"}}},
        {18081, "gsm_a_ccch", "010600900dd85a67c9f2b500420feb2b2b2b2b2b2b2b2b",
         {{"SI13 contents", "SI 13 Rest Octets/present"},
          {"BCCH Change Mark", "SI 13 Rest Octets/BCCH_CHANGE_MARK"},
          {"SI Change Field", "SI 13 Rest Octets/SI_CHANGE_FIELD"},
          {"PBCCH", "SI 13 Rest Octets/PBCCH/tag"},
          {"RAC", "SI 13 Rest Octets/PBCCH/PBCCH not present/RAC"},
          {"Priority Access Thr", "SI 13 Rest Octets/PBCCH/PBCCH not present/PRIORITY_ACCESS_THR"},
          {"Network Control Order", "SI 13 Rest Octets/PBCCH/PBCCH not present/NETWORK_CONTROL_ORDER"},
          {"NMO", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/NMO"},
          {"T3168", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/T3168"},
          {"T3192", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/T3192"},
          {"DRX Timer Max", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/DRX_TIMER_MAX"},
          {"BS CV Max", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/BS_CV_MAX"},
          {"Extension Length",
           "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/Extension/Extension information/length"},
          {"BEP Period",
           "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Cell Options/Extension/Extension information/EGPRS/"
           "BEP_PERIOD"},
          {"Alpha", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Power Control Parameters/ALPHA"},
          {"T Avg W", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Power Control Parameters/T_AVG_W"},
          {"T Avg T", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Power Control Parameters/T_AVG_T"},
          {"N Avg I", "SI 13 Rest Octets/PBCCH/PBCCH not present/GPRS Power Control Parameters/N_AVG_I"}}},
        {18081, "gsm_a_ccch", "010600d2b0cf8096ba54e1332b2b2b2b2b2b2b2b2b2b2b",
         {{"BCCH Change Mark", "SI 13 Rest Octets/BCCH_CHANGE_MARK"},
          {"SI13 Change Mark#2", "SI 13 Rest Octets/SI13_CHANGE_MARK and GPRS mobile allocation/SI13_CHANGE_MARK"},
          {"HSN", "SI 13 Rest Octets/SI13_CHANGE_MARK and GPRS mobile allocation/GPRS Mobile Allocation/HSN"},
          {"RFL Number",
           "SI 13 Rest Octets/SI13_CHANGE_MARK and GPRS mobile allocation/GPRS Mobile Allocation/RFL number list/"
           "RFL_NUMBER/[0]"},
          {"RFL Number#2",
           "SI 13 Rest Octets/SI13_CHANGE_MARK and GPRS mobile allocation/GPRS Mobile Allocation/RFL number list/"
           "RFL_NUMBER/[1]"},
          {"PSI1 Repeat Period", "SI 13 Rest Octets/PBCCH/PBCCH present/PSI1_REPEAT_PERIOD"},
          {"Pb", "SI 13 Rest Octets/PBCCH/PBCCH present/PBCCH Description/Pb"},
          {"TSC", "SI 13 Rest Octets/PBCCH/PBCCH present/PBCCH Description/TSC"},
          {"TN", "SI 13 Rest Octets/PBCCH/PBCCH present/PBCCH Description/TN"},
          {"ARFCN", "SI 13 Rest Octets/PBCCH/PBCCH present/PBCCH Description/Carrier/BCCH carrier or ARFCN/ARFCN/ARFCN"},
          {"SGSNR", "SI 13 Rest Octets/Release 99 additions/SGSNR"}}},
        {18082, "gsm_a_ccch", "01063dc52620022b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "Skip Indicator"}, {"Protocol discriminator", "Protocol Discriminator"}}},
        {18083, "gsm_a_ccch", "01063ec42b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "Skip Indicator"}, {"Protocol discriminator", "Protocol Discriminator"}}},
        {18084, "gsm_a_ccch", "010640082303aabbcc4101552b2b2b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "Skip Indicator"}, {"Protocol discriminator", "Protocol Discriminator"}}},
        {18085, "gsm_a_ccch", "010641400004870000b3077dd0a02b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "Skip Indicator"}, {"Protocol discriminator", "Protocol Discriminator"}}},
        {18086, "gsm_a_ccch", "010642052303aabbcc2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"Skip Indicator", "Skip Indicator"}, {"Protocol discriminator", "Protocol Discriminator"}}},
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
          {"TLLI", "Identity/TLLI/TLLI"},
          {"PEAK_THROUGHPUT_CLASS", "Channel Request Description/PEAK_THROUGHPUT_CLASS"},
          {"RADIO_PRIORITY", "Channel Request Description/RADIO_PRIORITY"},
          {"RLC_OCTET_COUNT", "Channel Request Description/RLC_OCTET_COUNT"},
          {"Exist_CHANGE_MARK", "CHANGE_MARK/present"},
          {"C_VALUE", "C_VALUE"},
          {"Exist_SIGN_VAR", "SIGN_VAR/present"}}},
        {18102, "gsm_rlcmac_ul", "4016400008d0a0bc00000000000070003800002b2b2b2b",
         {{"MESSAGE_TYPE (UL)", "MESSAGE_TYPE"},
          {"TLLI", "Identity/TLLI/TLLI"},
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
          {"NC_MODE", "Measurement report/NC Measurement Report/NC_MODE"},
          {"RXLEV_SERVING_CELL", "Measurement report/NC Measurement Report/RXLEV_SERVING_CELL"},
          {"NUMBER_OF_NC_MEASUREMENTS", "Measurement report/NC Measurement Report/NC measurements#items"},
          {"FREQUENCY_N", "Measurement report/NC Measurement Report/NC measurements/[0]/FREQUENCY_N"},
          {"BSIC_N", "Measurement report/NC Measurement Report/NC measurements/[0]/BSIC_N/BSIC_N"},
          {"RXLEV_N#2", "Measurement report/NC Measurement Report/NC measurements/[1]/RXLEV_N"}}},
        {18131, "gsm_rlcmac_ul", "401b15242b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"MESSAGE_TYPE (UL)", "MESSAGE_TYPE"},
          {"DL TFI", "Global TFI/Global TFI/Downlink/DOWNLINK_TFI"},
          {"TBF_CAUSE", "TBF_CAUSE"},
          {"MESSAGE_TYPE (DL)", "STATUS_MESSAGE_TYPE/STATUS_MESSAGE_TYPE"}}},
        {18136, "gsm_rlcmac_ul", "401c9bc67247c02b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b",
         {{"MESSAGE_TYPE (UL)", "MESSAGE_TYPE"},
          {"UL TFI", "Global TFI/Global TFI/Uplink/UPLINK_TFI"},
          {"PBCCH_CHANGE_MARK", "PBCCH_CHANGE_MARK"},
          {"MESSAGE_TYPE (DL)", "PSI Message List/[0]/MESSAGE_TYPE"},
          {"PSIX_CHANGE_MARK", "PSI Message List/[0]/PSIX_CHANGE_MARK"},
          {"MESSAGE_TYPE (DL)#2", "PSI Message List/[1]/MESSAGE_TYPE"},
          {"PSIX_CHANGE_MARK#2", "PSI Message List/[1]/PSIX_CHANGE_MARK"}}},
        // The CCCH messages (their rest octets are compared in ccch_tshark_test.cpp).
        {18046, "gsm_a_ccch", "2d063f100fe36778096b0000c800300b2b2b2b2b2b2b2b",
         {{"Timeslot", "Packet Channel Description/TN"}, {"Random Access Information (RA)", "Request Reference/RA"}}},
        {18047, "gsm_a_ccch", "2d0639030ce369251234050a812326abcd0700022b2b2b",
         {{"Timeslot", "Channel Description 1/TN"}, {"Timeslot#2", "Channel Description 2/TN"}}},
        {18048, "gsm_a_ccch", "4d063a032500000a2500000a2500000a2500000a2b2b2b",
         {{"Wait Indication", "Rejected requests/[0]/Wait Indication"}}},
        {18063, "gsm_a_ccch", "31062100082926240000004032272b2b2b2b2b2b2b2b2b",
         {{"Length", "Mobile Identity 1/length"}}},
        {18064, "gsm_a_ccch", "2d062200f5d97e6de1eae02d2b2b2b2b2b2b2b2b2b2b2b",
         {{"TMSI/P-TMSI", "Mobile Identity 1"}}},
        {18065, "gsm_a_ccch", "4d0624a0356c9f6bf1e09909ff402879d9304369d32b2b",
         {{"TMSI/P-TMSI#4", "Mobile Identity 4"}}},
    };
    // Handed out by reference, so both tests walk the same elements. A copy would give the caller
    // different addresses, and a pointer taken from a temporary copy would not outlive the loop
    // over it.
    return list;
}

// Runs in two stages per dissector: first all of its messages go through tshark, then each one is
// decoded here and compared with the frame at the same index. ASSERT is used where going on would
// index or dereference something that is not there, and it ends the whole test. EXPECT is used for
// single fields, so one run reports all the differences it reaches.
TEST(RrTshark, FieldsAgreeWithTshark) {
    // Comes before any other work because GTEST_SKIP returns from the test body. The answer of
    // have_tshark is cached in a static, so the two version commands are run at most once per
    // process.
    if (!have_tshark()) GTEST_SKIP() << "tshark or text2pcap not installed";
    // The key is a std::string so that entries are grouped by the text of the name; const char*
    // keys would be compared by address, and equal literals need not share one. The values are
    // pointers into the static table, which avoids copying the field lists.
    std::map<std::string, std::vector<const comparison*>> by_dissector;
    // Appending keeps the table order inside a group even when other dissectors stand between. The
    // first gsm_a_ccch entry, 18200, comes after many gsm_a_dtap entries and still gets index 0 of
    // its own group.
    for (const auto& c : comparisons()) by_dissector[c.dissector].push_back(&c);
    // One tshark run per dissector, because tshark_values maps the user DLT of a capture to a
    // single dissector. The map is sorted, so the groups run in the order gsm_a_ccch, gsm_a_dtap,
    // gsm_rlcmac_ul, whatever the order of the table.
    for (const auto& [dissector, list] : by_dissector) {
        std::vector<std::string> messages;
        // Adds one string per entry without sorting or removing duplicates, so messages[i] belongs
        // to list[i]. Two entries with the same hex would still need two frames.
        for (const auto* c : list) messages.push_back(c->hex);
        // Writes the group to a text file, converts it with text2pcap and parses tshark's verbose
        // output into one map per frame. A line such as "Cell CI: 0x87e9 (34793)" would give 34793
        // under "Cell CI", and a bit pattern such as "...0 0101 = X: ..." would give 5 under "X".
        // If a tool fails to produce output, the result is simply empty; the helper reports no
        // error itself.
        const auto frames = tshark_values(dissector, messages);
        // Guards the indexing below. If text2pcap or tshark yields no output there are 0 frames,
        // and frames[i] would read past the end. A differing count also means that positions no
        // longer pair up, so comparing fields would be meaningless. A failure here ends the test,
        // and the dissectors after this one are not tried.
        ASSERT_EQ(frames.size(), list.size()) << dissector;
        // The one index i selects both the table entry and the tshark frame; this is the only link
        // between them, since the frames carry no message id.
        for (size_t i = 0; i < list.size(); ++i) {
            const comparison& c = *list[i];
            // Declared before d, so the octets outlive the decoded structure and are still there
            // when its destructor releases the codec's block.
            const auto octets = rr_test::from_hex(c.hex);
            // The budget is given in octets, 3 for "062d05", and decoding starts at bit 0 by
            // default. The constructor fills the block with 0xA5 before calling init, so a field
            // that neither init nor decode writes would tend to show up as an odd value instead of
            // a believable zero.
            rr_test::decoded d(c.id, octets.data(), uint32_t(octets.size()));
            // Has to precede the calls to values and print, which use the codec pointer without
            // testing it. For an unknown id the constructor returns early and leaves that pointer
            // null.
            ASSERT_NE(d.codec(), nullptr) << c.id;
            // Rejects just the value 2 in the first status word; other values pass. As an EXPECT
            // it lets the field comparison go on, which shows how far the decoded structure still
            // agrees with tshark.
            EXPECT_NE(d.status.word[0], 2u) << c.id;
            // Prints the structure into a path_sink and returns a copy of its map, so the printing
            // is done once per message and not once per field. The sink keeps the first value
            // under a path; a later value with the same path does not replace it.
            const auto ours = d.values();
            // A reference into frames, which lives until the end of this dissector's turn. The
            // occurrence counts behind "#n" restart with each frame, so a label is never numbered
            // across two messages.
            const auto& theirs = frames[i];
            // Walks the chosen pairs, not the whole of either map. Fields that one decoder shows
            // and the other does not, or shows in another form, are therefore no failure unless
            // they are listed.
            for (const auto& [label, path] : c.fields) {
                // Uses find, since the map is const and operator[] would not compile on it; it
                // would also insert a zero for a missing label and so hide the miss. A wrong "#n"
                // suffix ends up here as a missing label.
                const auto t = theirs.find(label);
                const auto o = ours.find(path);
                // Reports a label that tshark did not print, or printed without a number the
                // helper could extract. Lines with no usable number are left out of the map, so a
                // field shown purely as text is missing as well.
                EXPECT_NE(t, theirs.end()) << c.id << " tshark has no " << label;
                // The full print is attached so that the right path can be read from the failure
                // message. The streamed part is evaluated only when the check fails, so d.print()
                // costs nothing for fields that are found.
                EXPECT_NE(o, ours.end()) << c.id << " no field " << path << "\n" << d.print();
                // Both checks above are EXPECTs and let execution continue, so the end iterators
                // must be ruled out again before they are dereferenced. A missing field is
                // reported once, as missing, and not a second time as a wrong value.
                if (t != theirs.end() && o != ours.end()) {
                    // Compares plain uint32_t values; field widths play no part. In the 18051
                    // entry the channel octets 0f c0 38 carry timeslot 7 (the low three bits of
                    // 0f) and ARFCN 56 (the low two bits of c0 followed by 38), and both decoders
                    // have to arrive at these numbers. A list length works the same way: the
                    // Number of Ranges octet 02 must equal an item count of 2.
                    EXPECT_EQ(o->second, t->second) << c.id << " " << label;
                }
            }
        }
    }
}

// Every type of the family appears in the comparison list above.
TEST(RrTshark, EveryMessageTypeIsCompared) {
    // A set, because the table names some ids several times: the three entries for 18060 leave one
    // element, and a single entry is enough to count a type as covered.
    std::set<uint16_t> compared;
    // Collects the ids without looking at the fields, so this test measures which types are listed
    // and not how thoroughly each one is compared.
    for (const auto& c : comparisons()) compared.insert(c.id);
    // The check runs from the data file to the table. A new message row whose id has no entry
    // fails here, with the id in the output, even on a machine without tshark; an id that stands
    // only in the table is not reported. The loader has already dropped the header line and rows
    // with an empty id column.
    for (const auto& row : rr_test::load_messages())
        EXPECT_TRUE(compared.count(row.id)) << row.id;
}

}  // namespace
