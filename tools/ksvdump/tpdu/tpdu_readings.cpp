/*
 * Puts the raw values of SMS TPDU fields into words, one short line for a field. The free
 * functions read one field from its octets and the values it depends on. tpdu_field_reader sits
 * above them: it is given keys in the order they are printed and remembers what later fields need,
 * such as TP-VPF for TP-VP, or TP-DCS, TP-UDHI and TP-UDL for TP-UD. Its state starts afresh at
 * tp_rp, so feeding it fields out of order gives wrong readings. An empty string means there is
 * nothing to add.
 */
#include "tools/ksvdump/tpdu/tpdu_readings.h"

#include <cstdio>

#include "api/sms_tpdu.h"
#include "tools/ksvdump/interpret.h"
#include "tools/ksvdump/values_text/gsm_text.h"

namespace ksvdump {

namespace {

// A semi-octet pair, the low half first (the time stamp's digit order).
std::string swapped_digits(uint8_t o) {
    static const char hex[] = "0123456789ABCDEF";
    // The octet 0x42 gives "24". A half above 9 is shown as its hexadecimal letter, not refused,
    // so a malformed time stamp remains visible.
    return {hex[o & 0x0F], hex[o >> 4]};
}

std::string number(uint32_t v) { return std::to_string(v); }

// A reading stays on one line: the text's line breaks written as escapes.
std::string one_line(const std::string& text) {
    std::string s;
    for (const char c : text) {
        if (c == '\n') s += "\\n";
        else if (c == '\r') s += "\\r";
        else if (c == '\f') s += "\\f";
        else s += c;
    }
    return s;
}

}  // namespace

std::string tpdu_mti_text(uint16_t structure_id, uint32_t mti) {
    // The mobile sends SMS-SUBMIT (1); the network SMS-DELIVER (0) and
    // SMS-STATUS-REPORT (2). 3 is reserved in both directions.
    const bool from_mobile = structure_id == ksv::api::sms_submit_id;
    // The same two bits name different TPDUs in the two directions, hence two tables. The mask
    // keeps the index within them.
    static const char* const from_ms[] = {"SMS-DELIVER-REPORT", "SMS-SUBMIT", "SMS-COMMAND", "reserved"};
    static const char* const to_ms[] = {"SMS-DELIVER", "SMS-SUBMIT-REPORT", "SMS-STATUS-REPORT", "reserved"};
    return (from_mobile ? from_ms : to_ms)[mti & 3];
}

std::string validity_format_text(uint32_t vpf) {
    // The order is that of the TP-VPF codes; validity_text tests for the same numbers: 1 enhanced,
    // 2 relative, 3 absolute.
    static const char* const names[] = {"not present", "enhanced format", "relative format", "absolute format"};
    return names[vpf & 3];
}

std::string tpdu_address_text(uint8_t type_of_address, const uint8_t* digits, size_t count, uint32_t digit_count) {
    const uint32_t type = (type_of_address >> 4) & 7;
    // The length counts semi-octets of four bits, the text has seven-bit characters. A name of 7
    // characters takes 49 bits and is announced as 13 semi-octets: 13 * 4 / 7 gives 7, the
    // rounding dropping the unused bits.
    if (type == 5) {
        // Alphanumeric: default alphabet septets in the semi-octets the length counts.
        return gsm7_text(digits, count, digit_count * 4 / 7, 0) + " (alphanumeric)";
    }
    std::vector<uint8_t> octets;
    octets.reserve(count + 1);
    octets.push_back(uint8_t(type_of_address | 0x80));  // no presentation octet follows in a TPDU address
    octets.insert(octets.end(), digits, digits + count);
    // An even number of digits fills the last octet; an odd one ends in the filler.
    if (digit_count % 2 == 1 && count != 0) octets.back() |= 0xF0;
    // The number reader is given the type octet in front of the digits. For three digits in two
    // octets, the high half of the second has been set to F, so stray bits there do not appear as
    // a fourth digit.
    return bcd_number_text(octets.data(), octets.size());
}

std::string dcs_text(uint8_t dcs) {
    const uint32_t group = dcs >> 4;
    // These groups return before the parse, so that no alphabet or class is claimed for them.
    if (group >= 8 && group <= 11) return "reserved coding group";
    // A class of 4 stands for none, since real classes run from 0 to 3; the test near the end
    // relies on it.
    uint32_t alphabet = 0, message_class = 4, compressed = 0;
    ksv::api::sms_dcs_parse(dcs, &alphabet, &message_class, &compressed, nullptr);
    static const char* const alphabets[] = {"GSM 7 bit default alphabet", "8 bit data", "UCS2 (16 bit)"};
    // sms_dcs_parse reports the reserved alphabet as the default one.
    const bool reserved = (group <= 7 && ((dcs >> 2) & 3) == 3) || (group == 15 && (dcs & 0x08) != 0);
    std::string s = reserved ? "reserved alphabet" : alphabets[alphabet];
    // In these groups the low bits hold the indication and its kind, not a message class, so the
    // reading returns before the class is added. 0xC8 is group 12 with bit 3 set and kind 0:
    // discard message, indication active, voicemail.
    if (group >= 12 && group <= 14) {
        static const char* const kinds[] = {"voicemail", "fax", "electronic mail", "other"};
        s = std::string("message waiting, ") + (group == 12 ? "discard message" : "store message") + ", " + s +
            ", indication " + ((dcs & 0x08) != 0 ? "active" : "inactive") + ", " + kinds[dcs & 3];
        return s;
    }
    if (compressed != 0) s += ", compressed";
    s += message_class < 4 ? ", class " + number(message_class) : ", no message class";
    return s;
}

std::string pid_text(uint8_t pid) {
    // The top two bits choose how the other six are read. 0x24 has them clear and bit 5 set, which
    // gives telematic interworking with device type 4; 0x41 falls in the second group with type 1,
    // a replace type.
    switch (pid >> 6) {
        case 0:
            if ((pid & 0x20) == 0) return "no telematic interworking, SME-to-SME protocol " + number(pid & 0x1F);
            return "telematic interworking, device type " + number(pid & 0x1F);
        case 1: {
            const uint32_t type = pid & 0x3F;
            if (type == 0) return "short message type 0";
            if (type <= 7) return "replace short message type " + number(type);
            if (type == 0x1F) return "return call message";
            if (type == 0x3C) return "ANSI-136 R-DATA";
            if (type == 0x3D) return "ME data download";
            if (type == 0x3E) return "ME de-personalization short message";
            if (type == 0x3F) return "(U)SIM data download";
            return "reserved";
        }
        case 2: return "reserved";
        default: return "SC specific use";
    }
}

std::string status_text(uint8_t st) {
    // Values with a meaning of their own are matched first; what is left falls to the range tests
    // below, which run upwards and so need only an upper bound. 0x15 has no case and reads as
    // completed, SC specific; 0x50 as a permanent error, reserved.
    switch (st) {
        case 0x00: return "short message received by the SME";
        case 0x01: return "forwarded by the SC to the SME, delivery not confirmed";
        case 0x02: return "short message replaced by the SC";
        case 0x20:
        case 0x60: return st == 0x20 ? "congestion, SC still trying" : "congestion, SC not trying any more";
        case 0x21:
        case 0x61: return "SME busy";
        case 0x22:
        case 0x62: return "no response from SME";
        case 0x23:
        case 0x63: return "service rejected";
        case 0x24:
        case 0x44:
        case 0x64: return "quality of service not available";
        case 0x25:
        case 0x65: return "error in SME";
        case 0x40: return "remote procedure error";
        case 0x41: return "incompatible destination";
        case 0x42: return "connection rejected by SME";
        case 0x43: return "not obtainable";
        case 0x45: return "no interworking available";
        case 0x46: return "validity period expired";
        case 0x47: return "deleted by originating SME";
        case 0x48: return "deleted by SC administration";
        case 0x49: return "short message does not exist";
        default: break;
    }
    if (st < 0x20) return st >= 0x10 ? "transaction completed, SC specific" : "transaction completed, reserved";
    if (st < 0x40) return "temporary error, SC still trying, reserved";
    if (st < 0x60) return "permanent error, reserved";
    if (st < 0x80) return "temporary error, SC not trying any more, reserved";
    return "reserved";
}

// Reads seven octets without a count, so callers check for seven first. The two year digits are
// placed in the 2000s.
std::string time_stamp_text(const uint8_t* o) {
    // Year, month, day, hour, minute, second, then the time zone in quarters
    // of an hour with its sign in bit 3 (9.2.3.11).
    std::string s = "20" + swapped_digits(o[0]) + "-" + swapped_digits(o[1]) + "-" + swapped_digits(o[2]) + " " +
                    swapped_digits(o[3]) + ":" + swapped_digits(o[4]) + ":" + swapped_digits(o[5]);
    // The tens of quarters are in the low three bits and the units in the high half. 0x4A has the
    // sign bit set, tens 2 and units 4: 24 quarters, shown as -06:00.
    const uint32_t quarters = (o[6] & 0x07) * 10u + (o[6] >> 4);
    char zone[16];
    // With seven tens and fifteen units the count reaches at most 85 quarters, so the hours stay
    // at two digits and the text fits the buffer even for malformed octets.
    std::snprintf(zone, sizeof zone, " %c%02u:%02u", (o[6] & 0x08) != 0 ? '-' : '+', quarters / 4, quarters % 4 * 15);
    return s + zone;
}

namespace {
// Four scales share one octet: steps of 5 minutes up to 12 hours (143), half hours up to 24 hours
// (167), days from 2 to 30 (196), then weeks from 5 to 63. The first two go on as minutes: 11
// gives 60, "1 hour", and 144 gives 750, "12 hours 30 minutes".
std::string relative_text(uint8_t v) {
    uint32_t minutes = 0;
    if (v <= 143) minutes = (v + 1u) * 5;
    else if (v <= 167) minutes = 12 * 60 + (v - 143u) * 30;
    else if (v <= 196) return number(v - 166u) + " days";
    else return number(v - 192u) + " weeks";
    if (minutes < 60) return number(minutes) + " minutes";
    const std::string hours = number(minutes / 60) + (minutes / 60 == 1 ? " hour" : " hours");
    return minutes % 60 == 0 ? hours : hours + " " + number(minutes % 60) + " minutes";
}
}  // namespace

// The format and the octet count must agree before an octet is read; a mismatch ends in the empty
// string.
std::string validity_text(uint32_t vpf, const uint8_t* o, size_t count) {
    if (vpf == 2 && count == 1) return relative_text(o[0]);
    if (vpf == 3 && count == 7) return time_stamp_text(o);
    if (vpf == 1 && count == 7) {
        // The functionality indicator, then the period in its own format.
        const std::string single = (o[0] & 0x40) != 0 ? ", single shot" : "";
        // The low three bits say how the following octets are read: a relative code, plain binary
        // seconds, or hours, minutes and seconds as swapped digits. 0x41 followed by 0x0B reads
        // "enhanced, 1 hour, single shot".
        switch (o[0] & 7) {
            case 0: return "enhanced, no period" + single;
            case 1: return "enhanced, " + relative_text(o[1]) + single;
            case 2: return "enhanced, " + number(o[1]) + " seconds" + single;
            case 3:
                return "enhanced, " + swapped_digits(o[1]) + ":" + swapped_digits(o[2]) + ":" + swapped_digits(o[3]) +
                       single;
            default: return "enhanced, reserved format" + single;
        }
    }
    return "";
}

user_data_header parse_user_data_header(const uint8_t* ud, size_t count) {
    ksv::api::sms_udh_element found[ksv::api::sms_udh_most_elements];
    const int32_t n = ksv::api::sms_udh_elements(ud, count, found, ksv::api::sms_udh_most_elements);
    user_data_header h;
    // A negative count means that no header could be read, and h is returned without `present`
    // set. Callers test that flag before using the length or the elements.
    if (n < 0) return h;
    h.present = true;
    h.length = ud[0];
    // Offsets are from the start of TP-UD and point at the element's data, past its IEI and IEDL.
    // The first element's data is therefore at offset 3.
    for (int32_t k = 0; k < n; ++k) h.elements.push_back({found[k].iei, found[k].length, found[k].offset});
    return h;
}

// Data is read only after its length has been checked; otherwise the general name is returned.
// That lets a caller pass null and 0 to get the name alone, which a new case has to keep possible.
std::string udh_element_text(uint8_t iei, const uint8_t* d, size_t n) {
    switch (iei) {
        case 0x00:
            // The data is reference, number of parts, part: 2A 02 01 reads as reference 42, part 1
            // of 2.
            if (n == 3)
                return "concatenated short message, reference " + number(d[0]) + ", part " + number(d[2]) + " of " +
                       number(d[1]);
            return "concatenated short message, 8-bit reference";
        case 0x08:
            if (n == 4)
                return "concatenated short message, reference " + number(uint32_t(d[0]) << 8 | d[1]) + ", part " +
                       number(d[3]) + " of " + number(d[2]);
            return "concatenated short message, 16-bit reference";
        case 0x01: return "special SMS message indication";
        case 0x04:
            if (n == 2) return "application port, destination " + number(d[0]) + ", originator " + number(d[1]);
            return "application port addressing, 8-bit";
        case 0x05:
            // Ports are two octets each, high octet first and destination before originator: 0B 84
            // 23 F0 gives 2948 and 9200.
            if (n == 4)
                return "application port, destination " + number(uint32_t(d[0]) << 8 | d[1]) + ", originator " +
                       number(uint32_t(d[2]) << 8 | d[3]);
            return "application port addressing, 16-bit";
        case 0x06: return "SMSC control parameters";
        case 0x07: return "UDH source indicator";
        case 0x09: return "wireless control message protocol";
        case 0x0A: return "text formatting";
        case 0x24: return "national language single shift";
        case 0x25: return "national language locking shift";
        default: return "";
    }
}

std::string user_data_text(uint8_t dcs, bool udhi, uint8_t udl, const uint8_t* ud, size_t count) {
    uint32_t alphabet = 0, message_class = 4, compressed = 0;
    ksv::api::sms_dcs_parse(dcs, &alphabet, &message_class, &compressed, nullptr);
    const uint32_t group = dcs >> 4;
    const bool reserved = (group >= 8 && group <= 11) || (group <= 7 && ((dcs >> 2) & 3) == 3) ||
                          (group == 15 && (dcs & 0x08) != 0);
    // Compressed text, 8-bit data and reserved codings have no text to show. The reserved test is
    // needed because the parse alone would present them as default alphabet.
    if (compressed != 0 || alphabet == 1 || reserved) return "";
    size_t skip = 0;
    if (udhi) {
        const user_data_header h = parse_user_data_header(ud, count);
        if (!h.present) return "";
        // UDHL does not count its own octet, hence the 1. The subtractions below rely on a present
        // header fitting within `count`.
        skip = 1 + size_t(h.length);
    }
    if (alphabet == 2) return ucs2_text(ud + skip, count - skip);
    // Septets: the header is followed by fill bits up to the next septet.
    const uint32_t header_bits = uint32_t(8 * skip);
    // A UDHL of 5 makes a header of 6 octets, 48 bits; one fill bit brings it to 49, which is 7
    // septets. A TP-UDL of 160 then leaves 153 septets of text.
    const uint32_t fill = (7 - header_bits % 7) % 7;
    const uint32_t header_septets = (header_bits + fill) / 7;
    // TP-UDL counts the header's septets as well. One smaller than the header gives no text
    // instead of wrapping round to a huge count.
    const uint32_t septets = udl > header_septets ? udl - header_septets : 0;
    return gsm7_text(ud + skip, count - skip, septets, fill);
}

// Tells whether a key still belongs to the TPDU being read. The tp_ keys are accepted at once, the
// parts of an address after tp_rp or a field that fixes the kind, and the header's keys once tp_ud
// has been seen.
bool tpdu_field_reader::follows(const std::string& key) const {
    if (key.compare(0, 3, "tp_") == 0) return true;
    if (kind_ == kind::none) return false;
    if (key == "address_length" || key == "type_of_address" || key == "address_value") return true;
    return in_user_data_ && (key == "udhl" || key == "iei" || key == "iedl" || key == "ied");
}

std::string tpdu_field_reader::value(const std::string& key, uint32_t v) {
    // A new TPDU starts here. The whole state is reset, so that a coding scheme or header flag of
    // the previous one cannot colour its readings.
    if (key == "tp_rp") {
        *this = tpdu_field_reader();
        kind_ = kind::deliver;  // until a field of another TPDU says otherwise
        return "";
    }
    if (key == "tp_srr" || key == "tp_vpf" || key == "tp_rd") kind_ = kind::submit;
    if (key == "tp_srq") kind_ = kind::status_report;
    if (key == "tp_vpf") {
        vpf_ = uint8_t(v);
        return validity_format_text(v);
    }
    if (key == "tp_udhi") udhi_ = uint8_t(v);
    // The kind has to be settled by the fields before this one. A status report shares the table
    // of SMS-DELIVER, as both come from the network.
    if (key == "tp_mti")
        return tpdu_mti_text(kind_ == kind::submit ? ksv::api::sms_submit_id : ksv::api::sms_deliver_id, v);
    if (key == "tp_dcs") {
        dcs_ = uint8_t(v);
        return dcs_text(dcs_);
    }
    if (key == "tp_pid") return pid_text(uint8_t(v));
    if (key == "tp_st") return status_text(uint8_t(v));
    if (key == "tp_pi") {
        // Three bits are named, joined by commas: 5 gives "TP-PID, TP-UDL present".
        std::string s;
        if (v & 1) s += "TP-PID";
        if (v & 2) s += s.empty() ? "TP-DCS" : ", TP-DCS";
        if (v & 4) s += s.empty() ? "TP-UDL" : ", TP-UDL";
        return s.empty() ? "no parameters" : s + " present";
    }
    if (key == "tp_udl") {
        udl_ = uint8_t(v);
        // The unit depends on TP-DCS, so this reading is right only when tp_dcs has come before.
        return std::to_string(v) + (ksv::api::sms_ud_in_octets(dcs_) != 0 ? " octets" : " septets");
    }
    if (key == "address_length") {
        address_length_ = uint8_t(v);
        return std::to_string(v) + " digits";
    }
    if (key == "type_of_address") {
        type_of_address_ = uint8_t(v);
        static const char* const types[] = {"unknown",    "international", "national",      "network specific",
                                            "subscriber", "alphanumeric",  "abbreviated",   "reserved"};
        static const char* const plans[16] = {"unknown",  "ISDN/telephony", "reserved", "data",
                                              "telex",    "SC specific",    "SC specific", "reserved",
                                              "national", "private",        "ERMES",    "reserved",
                                              "reserved", "reserved",       "reserved", "reserved"};
        // 0x91 has type 1 and plan 1 and reads "international, ISDN/telephony"; the top bit is
        // left out of the reading.
        return std::string(types[(v >> 4) & 7]) + ", " + plans[v & 15];
    }
    if (key == "iei") {
        iei_ = uint8_t(v);
        // The element's data has not arrived yet, so this asks for the name alone; `iei_` is kept
        // for the fuller reading when "ied" follows.
        const std::string name = udh_element_text(iei_, nullptr, 0);
        return name;
    }
    if (key == "udhl" || key == "iedl") return std::to_string(v) + " octets";
    return "";
}

std::string tpdu_field_reader::octets(const std::string& key, const uint8_t* data, size_t count) {
    if (key == "address_value") {
        // The announced length comes from the message and can exceed what an address holds, so it
        // is capped before it is used as a digit count.
        const uint32_t digits = address_length_ > ksv::api::sms_address_digits_limit
                                    ? ksv::api::sms_address_digits_limit
                                    : address_length_;
        return tpdu_address_text(type_of_address_, data, count, digits);
    }
    if ((key == "tp_scts" || key == "tp_dt") && count == 7) return time_stamp_text(data);
    if (key == "tp_vp") return validity_text(vpf_, data, count);
    if (key == "tp_ud") {
        // Set before the text is tried, so the header's keys are followed even when the user data
        // has no readable text.
        in_user_data_ = true;
        const std::string text = user_data_text(dcs_, udhi_ != 0, udl_, data, count);
        return text.empty() ? "" : "\"" + one_line(text) + "\"";
    }
    if (key == "ied") return udh_element_text(iei_, data, count);
    return "";
}

}  // namespace ksvdump
