/*
 * Describes the peer message identifiers in one constant table and chooses an identifier for a raw
 * layer-3 message. The lookups return views of or pointers into that table, so their results stay
 * valid for the whole run. The choice goes by the discriminator in the first octet, then by
 * direction, and for some protocols also by channel or message type. It does not consult the
 * table, so an identifier changed in one place must be changed in the other.
 */
#include "tools/ksvdump/message_ids.h"

#include "api/message_tables.h"
#include "ksvdll/ids.h"

namespace ksvdump {

namespace {
constexpr int rr = 6, mm = 5, cc = 3, gmm = 8, sm = 10, sms = 9;

// Several rows may share a protocol and direction, so a row is identified by its id alone.
constexpr peer_id_info ids[] = {
    {502, "call control", "MS->NW", cc, "START CC"},
    {506, "call control", "MS->NW", cc, ""},
    {511, "SMS CP layer", "both", sms, ""},
    {532, "session management", "MS->NW", sm, ""},
    {562, "mobility management", "NW->MS", mm, ""},
    {564, "GPRS mobility management", "NW->MS", gmm, ""},
    {623, "call control", "NW->MS", cc, "all but SETUP and STATUS ENQUIRY"},
    {627, "call control", "NW->MS", cc, "SETUP and STATUS ENQUIRY"},
    {906, "SMS CP layer", "both", sms, ""},
    {907, "SMS CP layer", "both", sms, "CP-DATA only"},
    {909, "SMS CP layer", "both", sms, ""},
    {919, "SMS TPDU", "MS->NW", no_discriminator, "SMS-SUBMIT"},
    {1806, "SMS TPDU", "NW->MS", no_discriminator, "SMS-DELIVER"},
    {1809, "SMS TPDU", "NW->MS", no_discriminator, "SMS-STATUS-REPORT"},
    {4343, "radio resource, dedicated channel", "NW->MS", no_discriminator, "other discriminators: byte-code path"},
    {4344, "radio resource, SACCH", "NW->MS", no_discriminator, "with L2 pseudo length, or short header"},
    {4598, "radio resource, dedicated channel", "MS->NW", no_discriminator, ""},
    {4599, "radio resource, SACCH", "MS->NW", no_discriminator, "measurement reports"},
    {4600, "radio resource, dedicated channel", "MS->NW", no_discriminator, "PAGING RESPONSE"},
    {4602, "radio resource, dedicated channel", "MS->NW", rr, "ASSIGNMENT and HANDOVER COMPLETE"},
    {4603, "radio resource, dedicated channel", "MS->NW", rr, "ASSIGNMENT and HANDOVER FAILURE"},
    {4902, "SMS CP layer", "both", sms, ""},
    {5223, "session management", "NW->MS", sm, ""},
    {17245, "mobility management", "MS->NW", mm, "fewer message types than 17252"},
    {17252, "mobility management", "MS->NW", mm, ""},
    {17253, "GPRS mobility management", "MS->NW", gmm, ""},
    {KSV_PEER_RAW_RLCMAC, "RLC/MAC, raw downlink control block", "NW->MS", no_discriminator,
     "tagged raw form of the peer buffer"},
};
}  // namespace

std::span<const peer_id_info> peer_ids() { return ids; }

// Compares ids one by one, so the rows need no particular order; an unknown id gives null.
const peer_id_info* find_peer_id(uint32_t id) {
    for (const peer_id_info& i : ids)
        if (i.id == id) return &i;
    return nullptr;
}

// Values without a case, such as 2, 7 and 13, and those above 15 read as unassigned.
const char* discriminator_name(uint32_t d) {
    switch (d) {
        case 0: return "group call control";
        case 1: return "broadcast call control";
        case 3: return "call control";
        case 4: return "GPRS transparent transport";
        case 5: return "mobility management";
        case 6: return "radio resource";
        case 8: return "GPRS mobility management";
        case 9: return "SMS";
        case 10: return "session management";
        case 11: return "supplementary services";
        case 12: return "location services";
        case 14: return "reserved for extension";
        case 15: return "tests";
    }
    return "unassigned";
}

uint32_t peer_id_for(const uint8_t* pdu, size_t size, bool uplink, bool sacch) {
    // Both the discriminator and the type octet are needed, so anything shorter gets no
    // identifier.
    if (size < 2) return 0;
    // The upper half of the octet is dropped: 0x83 gives 3, call control.
    const uint32_t discriminator = pdu[0] & 0x0F;
    // Drops the top two bits, which can carry a send sequence number in call control: 0x45 and
    // 0x05 both give type 0x05.
    const uint32_t type = pdu[1] & 0x3F;
    switch (discriminator) {
        case rr:
            // The channel matters for radio resource messages only and is tested before the type,
            // so an uplink SACCH message never reaches the search below.
            if (sacch) return uplink ? KSV_PEER_RR_SACCH_UL : KSV_PEER_RR_SACCH_DL;
            if (!uplink) return KSV_PEER_RR_DCCH_DL;
            // An uplink RR message goes to the id whose table binds its
            // type; the others to the general uplink id.
            for (uint32_t id : {KSV_PEER_RR_DCCH_UL_4600, KSV_PEER_RR_DCCH_UL_4602, KSV_PEER_RR_DCCH_UL_4603})
                if (ksv::api::structure_for_type(ksv::api::find_rr_binding(id)->types,
                                                 ksv::api::rr_message_type(pdu[1])) != ksv::api::no_structure)
                    return id;
            // Reached when none of the three tables has a structure for the type.
            return KSV_PEER_RR_DCCH_UL_4598;
        case mm: return uplink ? 17252 : 562;
        // Downlink SETUP (0x05) and STATUS ENQUIRY (0x34) have an identifier of their own.
        case cc: return uplink ? 506 : (type == 0x05 || type == 0x34) ? 627 : 623;
        case gmm: return uplink ? 17253 : 564;
        case sm: return uplink ? 532 : 5223;
        case sms: return 511;
    }
    return 0;
}

}  // namespace ksvdump
