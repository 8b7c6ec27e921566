#include "tools/ksvdump/values/value_names.h"

namespace ksvdump::values {

namespace {

constexpr value_range rr_causes_ranges[] = {
    {0, 0, "Normal event"},
    {1, 1, "Abnormal release, unspecified"},
    {2, 2, "Abnormal release, channel unacceptable"},
    {3, 3, "Abnormal release, timer expired"},
    {4, 4, "Abnormal release, no activity on the radio path"},
    {5, 5, "Preemptive release"},
    {6, 6, "UTRAN configuration unknown"},
    {8, 8, "Handover impossible, timing advance out of range"},
    {9, 9, "Channel mode unacceptable"},
    {10, 10, "Frequency not implemented"},
    {11, 11, "Originator or talker leaving group call area"},
    {12, 12, "Lower layer failure"},
    {65, 65, "Call already cleared"},
    {95, 95, "Semantically incorrect message"},
    {96, 96, "Invalid mandatory information"},
    {97, 97, "Message type non-existent or not implemented"},
    {98, 98, "Message type not compatible with protocol state"},
    {100, 100, "Conditional IE error"},
    {101, 101, "No cell allocation available"},
    {111, 111, "Protocol error unspecified"},
};

constexpr value_range mm_reject_causes_ranges[] = {
    {2, 2, "IMSI unknown in HLR"},
    {3, 3, "Illegal MS"},
    {4, 4, "IMSI unknown in VLR"},
    {5, 5, "IMEI not accepted"},
    {6, 6, "Illegal ME"},
    {11, 11, "PLMN not allowed"},
    {12, 12, "Location Area not allowed"},
    {13, 13, "Roaming not allowed in this location area"},
    {15, 15, "No Suitable Cells In Location Area"},
    {17, 17, "Network failure"},
    {20, 20, "MAC failure"},
    {21, 21, "Synch failure"},
    {22, 22, "Congestion"},
    {23, 23, "GSM authentication unacceptable"},
    {25, 25, "Not authorized for this CSG"},
    {32, 32, "Service option not supported"},
    {33, 33, "Requested service option not subscribed"},
    {34, 34, "Service option temporarily out of order"},
    {38, 38, "Call cannot be identified"},
    {48, 63, "Retry upon entry into a new cell"},
    {95, 95, "Semantically incorrect message"},
    {96, 96, "Invalid mandatory information"},
    {97, 97, "Message type non-existent or not implemented"},
    {98, 98, "Message type not compatible with the protocol state"},
    {99, 99, "Information element non-existent or not implemented"},
    {100, 100, "Conditional IE error"},
    {101, 101, "Message not compatible with the protocol state"},
    {111, 111, "Protocol error, unspecified"},
};

constexpr value_range gmm_causes_ranges[] = {
    {2, 2, "IMSI unknown in HLR"},
    {3, 3, "Illegal MS"},
    {4, 4, "IMSI unknown in VLR"},
    {5, 5, "IMEI not accepted"},
    {6, 6, "Illegal ME"},
    {7, 7, "GPRS services not allowed"},
    {8, 8, "GPRS services and non-GPRS services not allowed"},
    {9, 9, "MS identity cannot be derived by the network"},
    {10, 10, "Implicitly detached"},
    {11, 11, "PLMN not allowed"},
    {12, 12, "Location Area not allowed"},
    {13, 13, "Roaming not allowed in this location area"},
    {14, 14, "GPRS services not allowed in this PLMN"},
    {15, 15, "No Suitable Cells In Location Area"},
    {16, 16, "MSC temporarily not reachable"},
    {17, 17, "Network failure"},
    {20, 20, "MAC failure"},
    {21, 21, "Synch failure"},
    {22, 22, "Congestion"},
    {23, 23, "GSM authentication unacceptable"},
    {25, 25, "Not authorized for this CSG"},
    {28, 28, "SMS provided via GPRS in this routing area"},
    {32, 32, "Service option not supported"},
    {33, 33, "Requested service option not subscribed"},
    {34, 34, "Service option temporarily out of order"},
    {38, 38, "Call cannot be identified(non-GPRS services only)"},
    {40, 40, "No PDP context activated"},
    {48, 63, "Retry upon entry into a new cell"},
    {95, 95, "Semantically incorrect message"},
    {96, 96, "Invalid mandatory information"},
    {97, 97, "Message type non-existent or not implemented"},
    {98, 98, "Message type not compatible with the protocol state"},
    {99, 99, "Information element non-existent or not implemented"},
    {100, 100, "Conditional IE error"},
    {101, 101, "Message not compatible with the protocol state"},
    {111, 111, "Protocol error, unspecified"},
};

constexpr value_range sm_causes_ranges[] = {
    {8, 8, "Operator Determined Barring"},
    {24, 24, "MBMS bearer capabilities insufficient for the service"},
    {25, 25, "LLC or SNDCP failure(A/Gb only)"},
    {26, 26, "Insufficient resources"},
    {27, 27, "Missing or unknown APN"},
    {28, 28, "Unknown PDP address or PDP type"},
    {29, 29, "User authentication failed"},
    {30, 30, "Activation rejected by GGSN, Serving GW or PDN GW"},
    {31, 31, "Activation rejected, unspecified"},
    {32, 32, "Service option not supported"},
    {33, 33, "Requested service option not subscribed"},
    {34, 34, "Service option temporarily out of order"},
    {35, 35, "NSAPI already used (not sent)"},
    {36, 36, "Regular deactivation"},
    {37, 37, "QoS not accepted"},
    {38, 38, "Network failure"},
    {39, 39, "Reactivation requested"},
    {40, 40, "Feature not supported"},
    {41, 41, "Semantic error in the TFT operation"},
    {42, 42, "Syntactical error in the TFT operation"},
    {43, 43, "Unknown PDP context"},
    {44, 44, "Semantic errors in packet filter(s)"},
    {45, 45, "Syntactical errors in packet filter(s)"},
    {46, 46, "PDP context without TFT already activated"},
    {47, 47, "Multicast group membership time-out"},
    {48, 48, "Request rejected, BCM violation"},
    {50, 50, "PDP type IPv4 only allowed"},
    {51, 51, "PDP type IPv6 only allowed"},
    {52, 52, "Single address bearers only allowed"},
    {56, 56, "Collision with network initiated request"},
    {57, 57, "PDP type IPv4v6 only allowed"},
    {58, 58, "PDP type non IP only allowed"},
    {60, 60, "Bearer handling not supported"},
    {65, 65, "Maximum number of PDP contexts reached"},
    {66, 66, "Requested APN not supported in current RAT and PLMN combination"},
    {81, 81, "Invalid transaction identifier value"},
    {95, 95, "Semantically incorrect message"},
    {96, 96, "Invalid mandatory information"},
    {97, 97, "Message type non-existent or not implemented"},
    {98, 98, "Message type not compatible with the protocol state"},
    {99, 99, "Information element non-existent or not implemented"},
    {100, 100, "Conditional IE error"},
    {101, 101, "Message not compatible with the protocol state"},
    {111, 111, "Protocol error, unspecified"},
    {112, 112, "APN restriction value incompatible with active PDP context"},
    {113, 113, "Multiple accesses to a PDN connection not allowed"},
};

constexpr value_range cc_causes_ranges[] = {
    {1, 1, "Unassigned (unallocated) number"},
    {3, 3, "No route to destination"},
    {6, 6, "Channel unacceptable"},
    {8, 8, "Operator determined barring"},
    {13, 13, "Call completed elsewhere"},
    {16, 16, "Normal call clearing"},
    {17, 17, "User busy"},
    {18, 18, "No user responding"},
    {19, 19, "User alerting, no answer"},
    {21, 21, "Call rejected"},
    {22, 22, "Call rejected due to feature at the destination"},
    {24, 24, "Number changed"},
    {25, 25, "Pre-emption"},
    {26, 26, "Non selected user clearing"},
    {27, 27, "Destination out of order"},
    {28, 28, "Invalid number format (incomplete number)"},
    {29, 29, "Facility rejected"},
    {30, 30, "Response to STATUS ENQUIRY"},
    {31, 31, "Normal, unspecified"},
    {34, 34, "No circuit/channel available"},
    {38, 38, "Network out of order"},
    {41, 41, "Temporary failure"},
    {42, 42, "Switching equipment congestion"},
    {43, 43, "Access information discarded"},
    {44, 44, "requested circuit/channel not available"},
    {47, 47, "Resources unavailable, unspecified"},
    {49, 49, "Quality of service unavailable"},
    {50, 50, "Requested facility not subscribed"},
    {55, 55, "Incoming calls barred within the CUG"},
    {57, 57, "Bearer capability not authorized"},
    {58, 58, "Bearer capability not presently available"},
    {63, 63, "Service or option not available, unspecified"},
    {65, 65, "Bearer service not implemented"},
    {68, 68, "ACM equal to or greater than ACMmax"},
    {69, 69, "Requested facility not implemented"},
    {70, 70, "Only restricted digital information bearer capability is available"},
    {79, 79, "Service or option not implemented, unspecified"},
    {81, 81, "Invalid transaction identifier value"},
    {87, 87, "User not member of CUG"},
    {88, 88, "Incompatible destination"},
    {91, 91, "Invalid transit network selection"},
    {95, 95, "Semantically incorrect message"},
    {96, 96, "Invalid mandatory information"},
    {97, 97, "Message type non-existent or not implemented"},
    {98, 98, "Message type not compatible with protocol state"},
    {99, 99, "Information element non-existent or not implemented"},
    {100, 100, "Conditional IE error"},
    {101, 101, "Message not compatible with protocol state"},
    {102, 102, "Recovery on timer expiry"},
    {111, 111, "Protocol error, unspecified"},
    {127, 127, "Interworking, unspecified"},
};

constexpr value_range cc_coding_standards_ranges[] = {
    {0, 0, "Coding as specified in ITU-T Rec. Q.931"},
    {1, 1, "Reserved for other international standards"},
    {2, 2, "National standard"},
    {3, 3, "Standard defined for the GSM PLMNS"},
};

constexpr value_range cc_locations_ranges[] = {
    {0, 0, "User"},
    {1, 1, "Private network serving the local user"},
    {2, 2, "Public network serving the local user"},
    {3, 3, "Transit network"},
    {4, 4, "Public network serving the remote user"},
    {5, 5, "Private network serving the remote user"},
    {7, 7, "International network"},
    {10, 10, "Network beyond interworking point"},
};

constexpr value_range rp_causes_ranges[] = {
    {1, 1, "Unassigned (unallocated) number"},
    {8, 8, "Operator determined barring"},
    {10, 10, "Call barred"},
    {21, 21, "Short message transfer rejected"},
    {22, 22, "Memory capacity exceeded"},
    {27, 27, "Destination out of order"},
    {28, 28, "Unidentified subscriber"},
    {29, 29, "Facility rejected"},
    {30, 30, "Unknown subscriber"},
    {38, 38, "Network out of order"},
    {41, 41, "Temporary failure"},
    {42, 42, "Congestion"},
    {47, 47, "Resources unavailable, unspecified"},
    {50, 50, "Requested facility not subscribed"},
    {69, 69, "Requested facility not implemented"},
    {81, 81, "Invalid short message transfer reference value"},
    {95, 95, "Semantically incorrect message"},
    {96, 96, "Invalid mandatory information"},
    {97, 97, "Message type non-existent or not implemented"},
    {98, 98, "Message not compatible with short message protocol state"},
    {99, 99, "Information element non-existent or not implemented"},
    {111, 111, "Protocol error, unspecified"},
    {127, 127, "Interworking, unspecified"},
};

constexpr value_range rr_message_types_ranges[] = {
    {0, 0, "SYSTEM INFORMATION TYPE 13"},
    {2, 2, "SYSTEM INFORMATION TYPE 2bis"},
    {3, 3, "SYSTEM INFORMATION TYPE 2ter"},
    {4, 4, "SYSTEM INFORMATION TYPE 9"},
    {5, 5, "SYSTEM INFORMATION TYPE 5bis"},
    {6, 6, "SYSTEM INFORMATION TYPE 5ter"},
    {7, 7, "SYSTEM INFORMATION TYPE 2quater"},
    {8, 8, "RR-CELL CHANGE ORDER"},
    {9, 9, "VGCS UPLINK GRANT"},
    {10, 10, "PARTIAL RELEASE"},
    {13, 13, "CHANNEL RELEASE"},
    {14, 14, "UPLINK RELEASE"},
    {15, 15, "PARTIAL RELEASE COMPLETE"},
    {16, 16, "CHANNEL MODE MODIFY"},
    {17, 17, "TALKER INDICATION"},
    {18, 18, "RR STATUS"},
    {19, 19, "CLASSMARK ENQUIRY"},
    {20, 20, "FREQUENCY REDEFINITION"},
    {21, 21, "MEASUREMENT REPORT"},
    {22, 22, "CLASSMARK CHANGE"},
    {23, 23, "CHANNEL MODE MODIFY ACKNOWLEDGE"},
    {24, 24, "SYSTEM INFORMATION TYPE 8"},
    {25, 25, "SYSTEM INFORMATION TYPE 1"},
    {26, 26, "SYSTEM INFORMATION TYPE 2"},
    {27, 27, "SYSTEM INFORMATION TYPE 3"},
    {28, 28, "SYSTEM INFORMATION TYPE 4"},
    {29, 29, "SYSTEM INFORMATION TYPE 5"},
    {30, 30, "SYSTEM INFORMATION TYPE 6"},
    {31, 31, "SYSTEM INFORMATION TYPE 7"},
    {32, 32, "NOTIFICATION/NCH"},
    {33, 33, "PAGING REQUEST TYPE 1"},
    {34, 34, "PAGING REQUEST TYPE 2"},
    {35, 35, "PDCH ASSIGNMENT COMMAND"},
    {36, 36, "PAGING REQUEST TYPE 3"},
    {38, 38, "NOTIFICATION/RESPONSE"},
    {39, 39, "PAGING RESPONSE"},
    {40, 40, "HANDOVER FAILURE"},
    {41, 41, "ASSIGNMENT COMPLETE"},
    {42, 42, "UPLINK BUSY"},
    {43, 43, "HANDOVER COMMAND"},
    {44, 44, "HANDOVER COMPLETE"},
    {45, 45, "PHYSICAL INFORMATION"},
    {46, 46, "ASSIGNMENT COMMAND"},
    {47, 47, "ASSIGNMENT FAILURE"},
    {48, 48, "CONFIGURATION CHANGE COMMAND"},
    {49, 49, "CONFIGURATION CHANGE ACKNOWLEDGE"},
    {50, 50, "CIPHERING MODE COMPLETE"},
    {51, 51, "CONFIGURATION CHANGE REJECT"},
    {52, 52, "GPRS SUSPENSION REQUEST"},
    {53, 53, "CIPHERING MODE COMMAND"},
    {54, 54, "EXTENDED MEASUREMENT REPORT"},
    {55, 55, "EXTENDED MEASUREMENT ORDER"},
    {56, 56, "APPLICATION INFORMATION"},
    {57, 57, "IMMEDIATE ASSIGNMENT EXTENDED"},
    {58, 58, "IMMEDIATE ASSIGNMENT REJECT"},
    {59, 59, "ADDITIONAL ASSIGNMENT"},
    {61, 61, "SYSTEM INFORMATION TYPE 16"},
    {62, 62, "SYSTEM INFORMATION TYPE 17"},
    {63, 63, "IMMEDIATE ASSIGNMENT"},
    {64, 64, "SYSTEM INFORMATION TYPE 18"},
    {65, 65, "SYSTEM INFORMATION TYPE 19"},
    {66, 66, "SYSTEM INFORMATION TYPE 20"},
    {67, 67, "SYSTEM INFORMATION TYPE 15"},
    {68, 68, "SYSTEM INFORMATION TYPE 13alt"},
    {69, 69, "SYSTEM INFORMATION TYPE 2n"},
    {70, 70, "SYSTEM INFORMATION TYPE 21"},
    {72, 72, "DTM ASSIGNMENT FAILURE"},
    {73, 73, "DTM REJECT"},
    {74, 74, "DTM REQUEST"},
    {75, 75, "PACKET ASSIGNMENT"},
    {76, 76, "DTM ASSIGNMENT COMMAND"},
    {77, 77, "DTM INFORMATION"},
    {78, 78, "PACKET NOTIFICATION"},
    {96, 96, "UTRAN CLASSMARK CHANGE"},
    {98, 98, "CDMA 2000 CLASSMARK CHANGE"},
    {99, 99, "INTER SYSTEM TO UTRAN HANDOVER COMMAND"},
    {100, 100, "INTER SYSTEM TO CDMA2000 HANDOVER COMMAND"},
    {101, 101, "GERAN IU MODE CLASSMARK CHANGE"},
    {102, 102, "INTER SYSTEM TO E-UTRAN HANDOVER COMMAND"},
};

constexpr value_range rlcmac_downlink_message_types_ranges[] = {
    {1, 1, "PACKET CELL CHANGE ORDER"},
    {2, 2, "PACKET DOWNLINK ASSIGNMENT"},
    {3, 3, "PACKET MEASUREMENT ORDER"},
    {4, 4, "PACKET POLLING REQUEST"},
    {5, 5, "PACKET POWER CONTROL/TIMING ADVANCE"},
    {6, 6, "PACKET QUEUEING NOTIFICATION"},
    {7, 7, "PACKET TIMESLOT RECONFIGURE"},
    {8, 8, "PACKET TBF RELEASE"},
    {9, 9, "PACKET UPLINK ACK/NACK"},
    {10, 10, "PACKET UPLINK ASSIGNMENT"},
    {11, 11, "PACKET CELL CHANGE CONTINUE"},
    {12, 12, "PACKET NEIGHBOUR CELL DATA"},
    {13, 13, "PACKET SERVING CELL DATA"},
    {21, 21, "PACKET HANDOVER COMMAND"},
    {22, 22, "PACKET PHYSICAL INFORMATION"},
    {33, 33, "PACKET ACCESS REJECT"},
    {34, 34, "PACKET PAGING REQUEST"},
    {35, 35, "PACKET PDCH RELEASE"},
    {36, 36, "PACKET PRACH PARAMETERS"},
    {37, 37, "PACKET DOWNLINK DUMMY CONTROL BLOCK"},
    {48, 48, "PACKET SYSTEM INFORMATION TYPE 6"},
    {49, 49, "PACKET SYSTEM INFORMATION TYPE 1"},
    {50, 50, "PACKET SYSTEM INFORMATION TYPE 2"},
    {51, 51, "PACKET SYSTEM INFORMATION TYPE 3"},
    {52, 52, "PACKET SYSTEM INFORMATION TYPE 3 BIS"},
    {53, 53, "PACKET SYSTEM INFORMATION TYPE 4"},
    {54, 54, "PACKET SYSTEM INFORMATION TYPE 5"},
    {55, 55, "PACKET SYSTEM INFORMATION TYPE 13"},
    {56, 56, "PACKET SYSTEM INFORMATION TYPE 7"},
    {57, 57, "PACKET SYSTEM INFORMATION TYPE 8"},
    {58, 58, "PACKET SYSTEM INFORMATION TYPE 14"},
    {60, 60, "PACKET SYSTEM INFORMATION TYPE 3 TER"},
    {61, 61, "PACKET SYSTEM INFORMATION TYPE 3 QUATER"},
    {62, 62, "PACKET SYSTEM INFORMATION TYPE 15"},
};

constexpr value_range rlcmac_uplink_message_types_ranges[] = {
    {0, 0, "PACKET CELL CHANGE FAILURE"},
    {1, 1, "PACKET CONTROL ACKNOWLEDGEMENT"},
    {2, 2, "PACKET DOWNLINK ACK/NACK"},
    {3, 3, "PACKET UPLINK DUMMY CONTROL BLOCK"},
    {4, 4, "PACKET MEASUREMENT REPORT"},
    {5, 5, "PACKET RESOURCE REQUEST"},
    {6, 6, "PACKET MOBILE TBF STATUS"},
    {7, 7, "PACKET PSI STATUS"},
    {8, 8, "EGPRS PACKET DOWNLINK ACK/NACK"},
    {9, 9, "PACKET PAUSE"},
    {10, 10, "PACKET ENHANCED MEASUREMENT REPORT"},
    {11, 11, "ADDITIONAL MS RADIO ACCESS CAPABILITIES"},
    {12, 12, "PACKET CELL CHANGE NOTIFICATION"},
    {13, 13, "PACKET SI STATUS"},
    {14, 14, "PACKET CS REQUEST"},
    {15, 15, "MBMS SERVICE REQUEST"},
    {16, 16, "MBMS DOWNLINK ACK/NACK"},
};

constexpr value_range rp_message_types_ranges[] = {
    {0, 0, "RP-DATA (MS to network)"},
    {1, 1, "RP-DATA (network to MS)"},
    {2, 2, "RP-ACK (MS to network)"},
    {3, 3, "RP-ACK (network to MS)"},
    {4, 4, "RP-ERROR (MS to network)"},
    {5, 5, "RP-ERROR (network to MS)"},
    {6, 6, "RP-SMMA (MS to network)"},
};

constexpr value_range ss_message_types_ranges[] = {
    {42, 42, "RELEASE COMPLETE"},
    {58, 58, "FACILITY"},
    {59, 59, "REGISTER"},
};

constexpr value_range protocol_discriminators_ranges[] = {
    {0, 0, "Group call control"},
    {1, 1, "Broadcast call control"},
    {2, 2, "EPS session management messages"},
    {3, 3, "Call Control; call related SS messages"},
    {4, 4, "GPRS Transparent Transport Protocol (GTTP)"},
    {5, 5, "Mobility Management messages"},
    {6, 6, "Radio Resources Management messages"},
    {7, 7, "EPS mobility management messages"},
    {8, 8, "GPRS mobility management messages"},
    {9, 9, "SMS messages"},
    {10, 10, "GPRS session management messages"},
    {11, 11, "Non call related SS messages"},
    {12, 12, "Location services specified in 3GPP TS 44.071"},
    {14, 14, "Reserved for extension of the PD to one octet length"},
    {15, 15, "Tests procedures described in 3GPP TS 44.014, 3GPP TS 34.109 and 3GPP TS 36.509"},
};

constexpr value_range cp_causes_ranges[] = {
    {17, 17, "Network failure"},
    {22, 22, "Congestion"},
    {81, 81, "Invalid Transaction Identifier value"},
    {95, 95, "Semantically incorrect message"},
    {96, 96, "Invalid mandatory information"},
    {97, 97, "Message type non-existent or not implemented"},
    {98, 98, "Message not compatible with the short message protocol state"},
    {99, 99, "Information element non-existent or not implemented"},
    {111, 111, "Protocol error, unspecified"},
};

constexpr value_range cm_service_types_ranges[] = {
    {1, 1, "Mobile originating call establishment or packet mode connection establishment"},
    {2, 2, "Emergency call establishment"},
    {4, 4, "Short message service"},
    {8, 8, "Supplementary service activation"},
    {9, 9, "Voice group call establishment"},
    {10, 10, "Voice broadcast call establishment"},
    {11, 11, "Location Services"},
};

constexpr value_range location_updating_types_ranges[] = {
    {0, 0, "Normal"},
    {1, 1, "Periodic"},
    {2, 2, "IMSI attach"},
};

constexpr value_range attach_types_ranges[] = {
    {1, 1, "GPRS attach"},
    {2, 2, "Not used (In earlier versions: GPRS attach while IMSI attached)"},
    {3, 3, "Combined GPRS/IMSI attached"},
};

constexpr value_range gprs_update_types_ranges[] = {
    {0, 0, "RA updating"},
    {1, 1, "combined RA/LA updating"},
    {2, 2, "combined RA/LA updating with IMSI attach"},
    {3, 3, "Periodic updating"},
};

constexpr value_range page_modes_ranges[] = {
    {0, 0, "Normal paging"},
    {1, 1, "Extended paging"},
    {2, 2, "Paging reorganization"},
    {3, 3, "Same as before"},
};

constexpr value_range cipher_algorithms_ranges[] = {
    {0, 0, "Cipher with algorithm A5/1"},
    {1, 1, "Cipher with algorithm A5/2"},
    {2, 2, "Cipher with algorithm A5/3"},
    {3, 3, "Cipher with algorithm A5/4"},
    {4, 4, "Cipher with algorithm A5/5"},
    {5, 5, "Cipher with algorithm A5/6"},
    {6, 6, "Cipher with algorithm A5/7"},
};

constexpr value_range channel_modes_ranges[] = {
    {0, 0, "signalling only"},
    {1, 1, "speech full rate or half rate version 1 (GSM FR or GSM HR)"},
    {3, 3, "data, 12.0 kbit/s radio interface rate"},
    {11, 11, "data, 6.0 kbit/s radio interface rate"},
    {15, 15, "data, 14.5 kbit/s radio interface rate"},
    {16, 16, "data, 64.0 kbit/s Transparent Data Bearer"},
    {19, 19, "data, 3.6 kbit/s radio interface rate"},
    {33, 33, "speech full rate or half rate version 2 (GSM EFR)"},
    {39, 39, "data, 43.5 kbit/s radio interface rate"},
    {65, 65, "speech full rate or half rate version 3 (FR AMR or HR AMR)"},
    {67, 67, "data, 29.0 kbit/s radio interface rate"},
    {97, 97, "data, 43.5 kbit/s (downlink)+14.5 kbps (uplink)"},
    {98, 98, "data, 29.0 kbit/s (downlink)+14.5 kbps (uplink)"},
    {99, 99, "data, 32.0 kbit/s radio interface rate"},
    {100, 100, "data, 43.5 kbit/s (downlink)+29.0 kbps (uplink)"},
    {101, 101, "data, 14.5 kbit/s (downlink)+29.0 kbps (uplink)"},
    {102, 102, "data, 29.0 kbit/s (downlink)+43.5 kbps (uplink)"},
    {103, 103, "data, 14.5 kbit/s (downlink)+43.5 kbps (uplink)"},
    {129, 129, "speech full rate or half rate version 4 (OFR AMR-WB or OHR AMR-WB)"},
    {130, 130, "speech full rate or half rate version 5 (FR AMR-WB )"},
    {131, 131, "speech full rate or half rate version 6 (OHR AMR )"},
    {193, 193, "speech full rate or half rate version 1 (GSM FR or GSM HR) in VAMOS mode"},
    {194, 194, "speech full rate or half rate version 2 (GSM EFR) in VAMOS mode"},
    {195, 195, "speech full rate or half rate version 3 (FR AMR or HR AMR) in VAMOS mode"},
    {197, 197, "speech full rate or half rate version 5 (FR AMR-WB ) in VAMOS mode"},
};

template <size_t N>
constexpr bool sorted(const value_range (&r)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (r[i].first > r[i].last) return false;
        if (i > 0 && r[i].first <= r[i - 1].last) return false;
    }
    return true;
}

static_assert(sorted(rr_causes_ranges));
static_assert(sorted(mm_reject_causes_ranges));
static_assert(sorted(gmm_causes_ranges));
static_assert(sorted(sm_causes_ranges));
static_assert(sorted(cc_causes_ranges));
static_assert(sorted(cc_coding_standards_ranges));
static_assert(sorted(cc_locations_ranges));
static_assert(sorted(rp_causes_ranges));
static_assert(sorted(rr_message_types_ranges));
static_assert(sorted(rlcmac_downlink_message_types_ranges));
static_assert(sorted(rlcmac_uplink_message_types_ranges));
static_assert(sorted(rp_message_types_ranges));
static_assert(sorted(ss_message_types_ranges));
static_assert(sorted(protocol_discriminators_ranges));
static_assert(sorted(cp_causes_ranges));
static_assert(sorted(cm_service_types_ranges));
static_assert(sorted(location_updating_types_ranges));
static_assert(sorted(attach_types_ranges));
static_assert(sorted(gprs_update_types_ranges));
static_assert(sorted(page_modes_ranges));
static_assert(sorted(cipher_algorithms_ranges));
static_assert(sorted(channel_modes_ranges));

}  // namespace

const value_table rr_causes{rr_causes_ranges, sizeof rr_causes_ranges / sizeof rr_causes_ranges[0]};
const value_table mm_reject_causes{mm_reject_causes_ranges, sizeof mm_reject_causes_ranges / sizeof mm_reject_causes_ranges[0]};
const value_table gmm_causes{gmm_causes_ranges, sizeof gmm_causes_ranges / sizeof gmm_causes_ranges[0]};
const value_table sm_causes{sm_causes_ranges, sizeof sm_causes_ranges / sizeof sm_causes_ranges[0]};
const value_table cc_causes{cc_causes_ranges, sizeof cc_causes_ranges / sizeof cc_causes_ranges[0]};
const value_table cc_coding_standards{cc_coding_standards_ranges, sizeof cc_coding_standards_ranges / sizeof cc_coding_standards_ranges[0]};
const value_table cc_locations{cc_locations_ranges, sizeof cc_locations_ranges / sizeof cc_locations_ranges[0]};
const value_table rp_causes{rp_causes_ranges, sizeof rp_causes_ranges / sizeof rp_causes_ranges[0]};
const value_table rr_message_types{rr_message_types_ranges, sizeof rr_message_types_ranges / sizeof rr_message_types_ranges[0]};
const value_table rlcmac_downlink_message_types{rlcmac_downlink_message_types_ranges, sizeof rlcmac_downlink_message_types_ranges / sizeof rlcmac_downlink_message_types_ranges[0]};
const value_table rlcmac_uplink_message_types{rlcmac_uplink_message_types_ranges, sizeof rlcmac_uplink_message_types_ranges / sizeof rlcmac_uplink_message_types_ranges[0]};
const value_table rp_message_types{rp_message_types_ranges, sizeof rp_message_types_ranges / sizeof rp_message_types_ranges[0]};
const value_table ss_message_types{ss_message_types_ranges, sizeof ss_message_types_ranges / sizeof ss_message_types_ranges[0]};
const value_table protocol_discriminators{protocol_discriminators_ranges, sizeof protocol_discriminators_ranges / sizeof protocol_discriminators_ranges[0]};
const value_table cp_causes{cp_causes_ranges, sizeof cp_causes_ranges / sizeof cp_causes_ranges[0]};
const value_table cm_service_types{cm_service_types_ranges, sizeof cm_service_types_ranges / sizeof cm_service_types_ranges[0]};
const value_table location_updating_types{location_updating_types_ranges, sizeof location_updating_types_ranges / sizeof location_updating_types_ranges[0]};
const value_table attach_types{attach_types_ranges, sizeof attach_types_ranges / sizeof attach_types_ranges[0]};
const value_table gprs_update_types{gprs_update_types_ranges, sizeof gprs_update_types_ranges / sizeof gprs_update_types_ranges[0]};
const value_table page_modes{page_modes_ranges, sizeof page_modes_ranges / sizeof page_modes_ranges[0]};
const value_table cipher_algorithms{cipher_algorithms_ranges, sizeof cipher_algorithms_ranges / sizeof cipher_algorithms_ranges[0]};
const value_table channel_modes{channel_modes_ranges, sizeof channel_modes_ranges / sizeof channel_modes_ranges[0]};

const char* name_of(const value_table& table, uint32_t v) {
    size_t low = 0, high = table.count;
    while (low < high) {
        const size_t mid = (low + high) / 2;
        if (v < table.ranges[mid].first) high = mid;
        else if (v > table.ranges[mid].last) low = mid + 1;
        else return table.ranges[mid].name;
    }
    return nullptr;
}

}  // namespace ksvdump::values
