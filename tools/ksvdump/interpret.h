// What fields mean where the standard gives them a reading of their own:
// message types and causes by name, mobile identities as IMSI, IMEI or
// IMEISV digits or a TMSI in hex, BCD numbers as a digit string with type of
// number and numbering plan, location and routing areas as MCC, MNC, LAC
// (RAC), the L2 pseudo length as the length it codes, spare bits and the
// fill of rest octets as such. Shown beside the raw value, never instead of
// it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/ksvdump/tpdu/tpdu_readings.h"

namespace ksvdump {

// Follows a printer's walk through a structure (the calls a field_sink
// receives) and gives the reading of each field, or empty when it has none.
// A field is known by its JSON key and the keys of the groups around it, so
// that the same field reads the same in every family. Message types are
// read in the table of the message's protocol: the protocol discriminator
// before them, or the family of the structure where there is none.
class field_reader {
public:
    // The structure about to be printed (its family chooses the message
    // type table where the message has no protocol discriminator).
    void set_structure(uint16_t id);
    void begin_group(const char* name);
    // The reading of the group just closed, from the fields it held, and the
    // key of the leaf among them that carries it where a group cannot (JSON).
    struct group_reading {
        std::string text;
        const char* leaf = nullptr;
    };
    group_reading end_group();
    void begin_list(const char* name);
    // The reading of the list just closed (an area given as a list of its
    // octets), carried by its last item where a list cannot (JSON).
    std::string end_list();
    std::string value(const char* name, uint32_t v, uint32_t width_bits);
    std::string octets(const char* name, const uint8_t* data, size_t count);

private:
    // Unknown until set_structure: then no message type is read where the
    // message has no protocol discriminator.
    enum class family : uint8_t { unknown, bytecode, radio_resource, csn };
    // The digits of a location or routing area identification as they come.
    struct area {
        uint8_t digits[6] = {};  // MCC 1-3, MNC 1-3
        uint8_t seen = 0;        // one bit per digit
        uint32_t lac = 0;
        uint32_t rac = 0;
        bool has_lac = false, has_rac = false;
    };
    // A mobile identity given as its fields (digit 1, odd/even indicator,
    // type) and the octets of the other digits.
    struct identity {
        uint8_t first = 0;  // the first octet rebuilt
        bool has_type = false;
        std::vector<uint8_t> octets;
    };
    struct level {
        const std::string* key = nullptr;  // kept for the thread by the name's facts
        bool list = false;
        int protocol = -1;  // the protocol discriminator given in this group
        bool is_area = false;
        bool is_identity = false;
        bool is_area_octets = false;  // a list of the area's octets
        std::vector<uint8_t> octets;
        area digits;
        identity id;
    };
    identity* open_identity();
    int protocol() const;
    const std::string& group_key() const;
    std::string message_type_text(uint32_t v, uint32_t width_bits);
    std::vector<level> levels_;
    family family_ = family::unknown;
    int top_protocol_ = -1;  // the message's own discriminator
    tpdu_field_reader tpdu_;  // the fields of an SMS TPDU, wherever one is printed
    bool top_rp_ = false;    // an RP message (its type has no discriminator)
};

// A field's name as its key (ksv::field_key), reduced once per name and
// thread: printers give the same few hundred names over and over.
const std::string& field_key_of(const char* name);

std::string mobile_identity_text(const uint8_t* data, size_t count);
std::string bcd_number_text(const uint8_t* data, size_t count);
// A CC cause element's value (TS 24.008, 10.5.4.11): the cause by name with
// its number, the coding standard and the location.
std::string cc_cause_text(const uint8_t* data, size_t count);
// MCC, MNC and LAC (and RAC) from the digits of an area identification.
std::string area_text(const uint8_t digits[6], uint32_t lac, const uint32_t* rac);

}  // namespace ksvdump
