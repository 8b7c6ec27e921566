// How the fields of an SMS TPDU read (TS 23.040, TS 23.038): addresses as
// digits, the data coding scheme by alphabet and class, time stamps as a
// date and time, the validity period by its format, user data as text and
// its header's information elements.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ksvdump {

// TP-MTI of the TPDU the printer prints (SMS-SUBMIT, ...).
std::string tpdu_mti_text(uint16_t structure_id, uint32_t mti);
// TP-VPF: "relative format", ...
std::string validity_format_text(uint32_t vpf);
// An address field (9.1.2.5) from its type of address and digit octets:
// "+33600000000 (international, ISDN/telephony)", an alphanumeric address
// as its text.
std::string tpdu_address_text(uint8_t type_of_address, const uint8_t* digits, size_t count, uint32_t digit_count);
// TP-DCS: "GSM 7 bit default alphabet, class 1", ...
std::string dcs_text(uint8_t dcs);
// TP-PID (9.2.3.9).
std::string pid_text(uint8_t pid);
// TP-ST (9.2.3.15).
std::string status_text(uint8_t st);
// TP-SCTS, TP-DT and an absolute TP-VP: "2017-10-19 11:27:57 +02:00".
std::string time_stamp_text(const uint8_t* octets);
// TP-VP in the format TP-VPF gives, from its octets.
std::string validity_text(uint32_t vpf, const uint8_t* octets, size_t count);

// The user data header (9.2.3.24): its length octet, then information
// elements (identifier, length, data). Empty when the user data has none
// or its lengths overrun the user data.
struct udh_element {
    uint8_t iei;
    uint8_t length;
    size_t offset;  // of the data, from the first user data octet
};
struct user_data_header {
    bool present = false;
    uint8_t length = 0;  // UDHL: the octets after it
    std::vector<udh_element> elements;
};
user_data_header parse_user_data_header(const uint8_t* ud, size_t count);
// The name of an information element identifier (9.2.3.24).
std::string udh_element_text(uint8_t iei, const uint8_t* data, size_t length);

// The short message as text by TP-DCS, after the header when TP-UDHI is
// set: empty for 8-bit data, compressed text and a reserved alphabet.
std::string user_data_text(uint8_t dcs, bool udhi, uint8_t udl, const uint8_t* ud, size_t count);

// Follows the fields of a TPDU as its printer gives them (by their keys, in
// wire order) and reads each one with what came before it: the user data by
// TP-DCS and TP-UDHI, the validity period by TP-VPF, the address value by
// its type and length, a header element by its identifier. A TPDU starts at
// its TP-RP, wherever it is printed (on its own, or inside RP-DATA).
class tpdu_field_reader {
public:
    // Whether the field is one of a TPDU's: a TP- field, or a part of an
    // address or of the user data header of the TPDU being read.
    bool follows(const std::string& key) const;
    std::string value(const std::string& key, uint32_t v);
    std::string octets(const std::string& key, const uint8_t* data, size_t count);

private:
    enum class kind : uint8_t { none, submit, deliver, status_report };
    kind kind_ = kind::none;
    uint8_t vpf_ = 0, dcs_ = 0, udhi_ = 0, udl_ = 0;
    uint8_t type_of_address_ = 0, address_length_ = 0, iei_ = 0;
    bool in_user_data_ = false;
};

}  // namespace ksvdump
