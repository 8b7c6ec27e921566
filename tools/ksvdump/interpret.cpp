#include "tools/ksvdump/interpret.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <string_view>

#include "codec/bits/field_key.h"
#include "codec/bytecode/message_types.h"
#include "codec/rr/rr_registry.h"
#include "tools/ksvdump/structures.h"
#include "tools/ksvdump/values/value_names.h"

namespace ksvdump {

namespace {

bool ends_with(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

bool starts_with(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

// Half octets, low one first, up to a filler of 1111 (TS 24.008, 10.5.4.7).
std::string bcd_digits(const uint8_t* data, size_t count, bool first_high_only) {
    static const char digits[] = "0123456789*#abc";
    std::string s;
    for (size_t i = 0; i < count; ++i) {
        for (int half = 0; half < 2; ++half) {
            if (i == 0 && first_high_only && half == 0) continue;
            const uint8_t d = half == 0 ? data[i] & 0x0F : data[i] >> 4;
            if (d == 0x0F) return s;
            s += digits[d];
        }
    }
    return s;
}

std::string hex_number(uint32_t v, int digits) {
    char s[16];
    std::snprintf(s, sizeof s, "0x%0*X", digits, v);
    return s;
}

std::string table_name(const values::value_table& table, uint32_t v) {
    const char* name = values::name_of(table, v);
    return name != nullptr ? name : "unassigned";
}

// The protocol discriminators (TS 24.007, 11.2.3.1.1) of the protocols whose
// message types the byte-code family decodes, and those whose senders put
// the send sequence number into bits 7 and 8 of the type.
enum protocol_discriminator : int {
    pd_call_control = 3,
    pd_mobility_management = 5,
    pd_radio_resource = 6,
    pd_gprs_mobility_management = 8,
    pd_sms = 9,
    pd_session_management = 10,
    pd_supplementary_services = 11,
};

// The protocol each host message identifier of the byte-code family stands
// for, so that its message types are found under the message's own
// discriminator.
struct host_protocol {
    uint16_t message_id;
    int protocol;
};
constexpr host_protocol host_protocols[] = {
    {502, pd_call_control},        {506, pd_call_control},          {623, pd_call_control},
    {627, pd_call_control},        {511, pd_sms},                   {906, pd_sms},
    {907, pd_sms},                 {909, pd_sms},                   {4902, pd_sms},
    {532, pd_session_management},  {5223, pd_session_management},   {562, pd_mobility_management},
    {17245, pd_mobility_management}, {17252, pd_mobility_management}, {564, pd_gprs_mobility_management},
    {17253, pd_gprs_mobility_management},
};
static_assert(sizeof host_protocols / sizeof host_protocols[0] == ksv::bytecode::host_message_id_count);

int protocol_of_host(uint16_t message_id) {
    for (const host_protocol& h : host_protocols)
        if (h.message_id == message_id) return h.protocol;
    return -1;
}

const char* layer3_message_name(int protocol, uint32_t type) {
    if (protocol == pd_radio_resource) return values::name_of(values::rr_message_types, type);
    const bool sequenced = protocol == pd_call_control || protocol == pd_mobility_management ||
                           protocol == pd_supplementary_services;
    if (sequenced) type &= 0x3F;
    if (protocol == pd_supplementary_services) return values::name_of(values::ss_message_types, type);
    for (const ksv::bytecode::message_type_entry& e : ksv::bytecode::message_type_entries)
        if (e.message_type == type && protocol_of_host(e.message_id) == protocol) return e.message_name;
    return nullptr;
}

// The digits, the LAC and the RAC of an area by their keys.
bool area_digit(const std::string& key, int& index) {
    static const char* const keys[] = {"mcc_digit_1", "mcc_digit_2", "mcc_digit_3",
                                       "mnc_digit_1", "mnc_digit_2", "mnc_digit_3"};
    for (int i = 0; i < 6; ++i)
        if (key == keys[i]) {
            index = i;
            return true;
        }
    return false;
}

bool is_identity_group(const std::string& key) {
    if (key == "mobile_identity" || ends_with(key, "_mobile_identity")) return true;
    if (!starts_with(key, "mobile_identity_")) return false;
    for (size_t i = 16; i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9') return false;
    return key.size() > 16;
}

bool is_area_group(const std::string& key) {
    return key == "location_area_identification" || key == "routing_area_identification" ||
           ends_with(key, "_location_area_identification") || ends_with(key, "_routing_area_identification");
}

// Spare bits by their names: "spare", "spare_2", "spare_half_octet",
// "page_mode_spare"; not a field that only shares an octet with them
// ("spare_and_cbq3").
bool is_spare(const std::string& key) {
    if (key == "spare" || ends_with(key, "_spare") || key == "spare_half_octet" || key == "spare_bits") return true;
    if (!starts_with(key, "spare_")) return false;
    for (size_t i = 6; i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9') return false;
    return key.size() > 6;
}

// Rest octets whose octets are all the fill 0x2B (TS 44.018, 10.5.2.20 and
// the other rest octets) hold nothing but padding.
bool is_rest_octets(const std::string& key) { return ends_with(key, "rest_octets") || key == "padding"; }

bool all_fill(const uint8_t* data, size_t count) {
    if (count == 0) return false;
    for (size_t i = 0; i < count; ++i)
        if (data[i] != 0x2B) return false;
    return true;
}

bool value_is_fill(uint32_t v, uint32_t width_bits) {
    if (width_bits == 0 || width_bits > 32 || width_bits % 8 != 0) return false;
    for (uint32_t i = 0; i < width_bits; i += 8)
        if (((v >> i) & 0xFF) != 0x2B) return false;
    return true;
}

// Fields read in a value table by their key alone, wherever they are
// printed; `mask` keeps the bits that carry the value (the extension bit
// printed with some causes is not part of the cause).
struct keyed_reading {
    const char* key;
    const values::value_table* table;
    uint32_t mask;
};
constexpr keyed_reading keyed_readings[] = {
    {"rr_cause", &values::rr_causes, 0xFF},
    {"reject_cause", &values::mm_reject_causes, 0xFF},
    {"gmm_cause", &values::gmm_causes, 0xFF},
    {"sm_cause", &values::sm_causes, 0xFF},
    {"rp_cause", &values::rp_causes, 0x7F},
    {"cause_value", &values::cc_causes, 0x7F},
    {"cp_cause", &values::cp_causes, 0xFFFFFFFF},
    {"protocol_discriminator", &values::protocol_discriminators, 0xFFFFFFFF},
    {"cm_service_type", &values::cm_service_types, 0xFFFFFFFF},
    {"updating_type", &values::location_updating_types, 0xFFFFFFFF},
    {"attach_type", &values::attach_types, 0xFFFFFFFF},
    {"update_type", &values::gprs_update_types, 0xFFFFFFFF},
    {"page_mode", &values::page_modes, 0xFFFFFFFF},
    {"algorithm_identifier", &values::cipher_algorithms, 0xFFFFFFFF},
    {"channel_mode", &values::channel_modes, 0xFFFFFFFF},
};

const keyed_reading* keyed_reading_of(const std::string& key) {
    for (const keyed_reading& k : keyed_readings)
        if (key == k.key) return &k;
    return nullptr;
}

// What a field's name says of it, found once per name: a printer gives the
// same few hundred names over and over.
struct key_facts {
    std::string key;
    const keyed_reading* keyed;
    bool spare;
    bool rest_octets;
    bool area;      // names a location or routing area identification
    bool identity;  // names a mobile identity
};

// Looked up by the name as it comes, without a string made of it.
struct name_hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

const key_facts& facts_of(const char* name) {
    thread_local std::unordered_map<std::string, key_facts, name_hash, std::equal_to<>> known;
    // Most names are static labels given at the same address every time: a
    // small table by address answers them before any hashing. An entry is
    // trusted only while the name there still reads the same (a name need
    // not outlive the call that gave it).
    struct by_address {
        const char* name = nullptr;
        const std::pair<const std::string, key_facts>* known = nullptr;
    };
    constexpr size_t slots = 1024;
    thread_local by_address recent[slots];
    const char* n = name != nullptr ? name : "item";
    by_address& slot = recent[(reinterpret_cast<uintptr_t>(n) >> 2) % slots];
    if (slot.name == n && std::strcmp(slot.known->first.c_str(), n) == 0) return slot.known->second;
    auto at = known.find(std::string_view(n));
    if (at == known.end()) {
        std::string key = ksv::field_key(n);
        key_facts f{key,          keyed_reading_of(key), is_spare(key), is_rest_octets(key),
                    is_area_group(key), is_identity_group(key)};
        at = known.emplace(std::string(n), std::move(f)).first;
    }
    slot = {n, &*at};
    return at->second;
}

// "cause", "cause_2": the CC cause elements of a message.
bool is_cause_group(const std::string& key) {
    if (key == "cause") return true;
    if (!starts_with(key, "cause_") || key.size() == 6) return false;
    for (size_t i = 6; i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9') return false;
    return true;
}

}  // namespace

std::string mobile_identity_text(const uint8_t* data, size_t count) {
    if (count == 0) return "";
    const uint8_t type = data[0] & 7;
    const bool odd = (data[0] & 8) != 0;
    switch (type) {
        case 1:
        case 2:
        case 3: {
            // The first digit shares the first octet with the type.
            std::string digits = std::string(1, char('0' + (data[0] >> 4) % 10)) + bcd_digits(data + 1, count - 1, false);
            if (!odd && !digits.empty() && count > 1 && (data[count - 1] >> 4) != 0x0F) digits.pop_back();
            static const char* const names[] = {"", "IMSI", "IMEI", "IMEISV"};
            return std::string(names[type]) + " " + digits;
        }
        case 4: {
            if (count < 5) return "TMSI (cut short)";
            char hex[16];
            std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", data[1], data[2], data[3], data[4]);
            return std::string("TMSI 0x") + hex;
        }
        case 0: return "no identity";
    }
    return "";
}

std::string bcd_number_text(const uint8_t* data, size_t count) {
    if (count == 0) return "";
    static const char* const types[] = {"unknown", "international", "national", "network specific",
                                        "dedicated access", "reserved", "reserved", "reserved"};
    const uint8_t type = (data[0] >> 4) & 7;
    const uint8_t plan = data[0] & 0x0F;
    const char* plan_name = plan == 1 ? "ISDN/telephony" : plan == 0 ? "unknown" : plan == 9 ? "private" : "other";
    // Without the extension bit an octet of presentation and screening follows.
    const size_t first = (data[0] & 0x80) != 0 ? 1 : 2;
    const std::string digits = count > first ? bcd_digits(data + first, count - first, false) : std::string();
    return (type == 1 ? "+" : "") + digits + " (" + types[type] + ", " + plan_name + ")";
}

std::string cc_cause_text(const uint8_t* data, size_t count) {
    if (count == 0) return "";
    // Without the extension bit octet 3a (the recommendation) follows.
    const size_t at = (data[0] & 0x80) != 0 ? 1 : 2;
    const std::string rest = "; coding standard: " + table_name(values::cc_coding_standards, (data[0] >> 5) & 3) +
                             "; location: " + table_name(values::cc_locations, data[0] & 0x0F);
    if (count <= at) return "(cause value not given)" + rest;
    const uint32_t v = data[at] & 0x7F;
    return table_name(values::cc_causes, v) + " (" + std::to_string(v) + ")" + rest;
}

std::string area_text(const uint8_t digits[6], uint32_t lac, const uint32_t* rac) {
    std::string s = "MCC ";
    for (int i = 0; i < 3; ++i) s += char(digits[i] < 10 ? '0' + digits[i] : '?');
    s += " MNC ";
    for (int i = 3; i < 6; ++i) {
        if (i == 5 && digits[i] == 0x0F) break;  // a two-digit MNC
        s += char(digits[i] < 10 ? '0' + digits[i] : '?');
    }
    s += " LAC " + hex_number(lac, 4);
    if (rac != nullptr) s += " RAC " + hex_number(*rac, 2);
    return s;
}

// An area identification as its 5 (LAI) or 6 (RAI) octets; empty for
// other lengths.
std::string area_octets_text(const uint8_t* data, size_t count) {
    if (count != 5 && count != 6) return "";
    const uint8_t digits[6] = {uint8_t(data[0] & 15), uint8_t(data[0] >> 4), uint8_t(data[1] & 15),
                               uint8_t(data[2] & 15), uint8_t(data[2] >> 4), uint8_t(data[1] >> 4)};
    const uint32_t rac = count == 6 ? data[5] : 0;
    return area_text(digits, uint32_t(data[3]) << 8 | data[4], count == 6 ? &rac : nullptr);
}

const std::string& field_key_of(const char* name) { return facts_of(name).key; }

// ---- field_reader

void field_reader::set_structure(uint16_t id) {
    family_ = is_bytecode_id(id) ? family::bytecode
              : ksv::rr::find_codec(id) != nullptr ? family::radio_resource
                                                   : family::csn;
    levels_.clear();
    top_protocol_ = -1;
    top_rp_ = false;
    tpdu_ = tpdu_field_reader();
}

void field_reader::begin_group(const char* name) {
    const key_facts& facts = facts_of(name);
    level& l = levels_.emplace_back();
    l.key = &facts.key;
    l.is_area = facts.area;
    l.is_identity = facts.identity;
}

field_reader::group_reading field_reader::end_group() {
    if (levels_.empty()) return {};
    const level l = std::move(levels_.back());
    levels_.pop_back();
    if (l.is_area && l.digits.seen == 0x3F && l.digits.has_lac) {
        const uint32_t* rac = l.digits.has_rac ? &l.digits.rac : nullptr;
        return {area_text(l.digits.digits, l.digits.lac, rac), rac != nullptr ? "rac" : "lac"};
    }
    if (l.is_identity && l.id.has_type) {
        std::vector<uint8_t> octets{l.id.first};
        octets.insert(octets.end(), l.id.octets.begin(), l.id.octets.end());
        return {mobile_identity_text(octets.data(), octets.size()), "type_of_identity"};
    }
    return {};
}

field_reader::identity* field_reader::open_identity() {
    for (auto l = levels_.rbegin(); l != levels_.rend(); ++l)
        if (l->is_identity) return &l->id;
    return nullptr;
}

void field_reader::begin_list(const char* name) {
    const key_facts& facts = facts_of(name);
    level& l = levels_.emplace_back();
    l.key = &facts.key;
    l.list = true;
    l.is_area_octets = facts.area;
}

std::string field_reader::end_list() {
    if (levels_.empty()) return "";
    const level l = std::move(levels_.back());
    levels_.pop_back();
    return l.is_area_octets ? area_octets_text(l.octets.data(), l.octets.size()) : "";
}

int field_reader::protocol() const {
    for (auto l = levels_.rbegin(); l != levels_.rend(); ++l)
        if (l->protocol >= 0) return l->protocol;
    return top_protocol_;
}

const std::string& field_reader::group_key() const {
    static const std::string none;
    for (auto l = levels_.rbegin(); l != levels_.rend(); ++l)
        if (!l->list && *l->key != "value") return *l->key;
    return none;
}

std::string field_reader::message_type_text(uint32_t v, uint32_t width_bits) {
    const int pd = protocol();
    const char* name = nullptr;
    if (pd >= 0) {
        name = layer3_message_name(pd, v);
    } else if (family_ == family::bytecode && width_bits == 3) {
        // RP messages carry their type in three bits and no discriminator.
        top_rp_ = levels_.empty();
        name = values::name_of(values::rp_message_types, v);
    } else if (width_bits == 6 && family_ != family::unknown) {
        // RLC/MAC control messages: the downlink ones are the CSN.1 family's,
        // the uplink ones the radio resource family's.
        name = values::name_of(family_ == family::csn ? values::rlcmac_downlink_message_types
                                                      : values::rlcmac_uplink_message_types,
                               v);
    } else {
        return "";
    }
    return name != nullptr ? name : "unassigned";
}

std::string field_reader::value(const char* name, uint32_t v, uint32_t width_bits) {
    const key_facts& facts = facts_of(name);
    const std::string& key = facts.key;
    if (tpdu_.follows(key)) return tpdu_.value(key, v);
    if (!levels_.empty() && levels_.back().is_area_octets) {
        levels_.back().octets.push_back(uint8_t(v));
        return "";
    }
    if (!levels_.empty() && levels_.back().is_area) {
        area& a = levels_.back().digits;
        int digit = 0;
        if (area_digit(key, digit)) {
            a.digits[digit] = uint8_t(v & 0x0F);
            a.seen = uint8_t(a.seen | 1u << digit);
        } else if (key == "lac") {
            a.lac = v;
            a.has_lac = true;
        } else if (key == "rac") {
            a.rac = v;
            a.has_rac = true;
        }
        return "";
    }
    if (!levels_.empty() && levels_.back().is_identity) {
        identity& id = levels_.back().id;
        if (key == "identity_digit" || key == "identity_digit_1") id.first = uint8_t((id.first & 0x0F) | (v & 15) << 4);
        if (key == "odd_even" || key == "odd_even_indicator") id.first = uint8_t((id.first & ~8u) | (v & 1) << 3);
        if (key == "type_of_identity") {
            id.first = uint8_t((id.first & ~7u) | (v & 7));
            id.has_type = true;
        }
    }
    if (key == "protocol_discriminator") {
        if (levels_.empty())
            top_protocol_ = int(v);
        else
            levels_.back().protocol = int(v);
    }
    if (key == "message_type") return message_type_text(v, width_bits);
    if (key == "l2_pseudo_length") {
        // The octet holds the length in its six high bits; some layouts keep
        // the two low bits as a field of their own.
        if (width_bits == 8)
            return "length " + std::to_string(v >> 2) + " (low bits " + std::to_string((v >> 1) & 1) +
                   std::to_string(v & 1) + ")";
        return "length " + std::to_string(v);
    }
    if (facts.spare) return "spare";
    if (facts.rest_octets && value_is_fill(v, width_bits)) return "padding";
    return facts.keyed != nullptr ? table_name(*facts.keyed->table, v & facts.keyed->mask) : "";
}

std::string field_reader::octets(const char* name, const uint8_t* data, size_t count) {
    const key_facts& facts = facts_of(name);
    const std::string& key = facts.key;
    if (tpdu_.follows(key)) return tpdu_.octets(key, data, count);
    const std::string& group = group_key();
    if (!levels_.empty() && levels_.back().is_area) {
        if (key == "lac" && count == 2) {
            levels_.back().digits.lac = uint32_t(data[0]) << 8 | data[1];
            levels_.back().digits.has_lac = true;
        }
        return "";
    }
    if (identity* id = open_identity(); id != nullptr && id->has_type) {
        // The digits after the first of an identity given as its fields.
        id->octets.insert(id->octets.end(), data, data + count);
        return "";
    }
    if (key == "mobile_identity" || (key == "value" && ends_with(group, "mobile_identity")))
        return mobile_identity_text(data, count);
    if (key == "value" && ends_with(group, "bcd_number")) return bcd_number_text(data, count);
    if (key == "value" && is_cause_group(group)) {
        const int pd = protocol();
        if (pd == pd_call_control || pd == pd_supplementary_services) return cc_cause_text(data, count);
    }
    // RP addresses: type of number and numbering plan, then BCD digits.
    if ((key == "originator_address" || key == "destination_address") && levels_.empty() && top_rp_)
        return bcd_number_text(data, count);
    if (key == "cause" && levels_.empty() && top_rp_ && count > 0)
        return table_name(values::rp_causes, data[0] & 0x7Fu);
    if ((key == "location_area_identification" && count == 5) ||
        (key == "routing_area_identification" && count == 6))
        return area_octets_text(data, count);
    if (facts.rest_octets && all_fill(data, count)) return "padding";
    return "";
}

}  // namespace ksvdump
