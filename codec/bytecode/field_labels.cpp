#include "codec/bytecode/field_labels.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace ksv::bytecode {
namespace {

// Words the standards write in capitals (or in their own mixed case).
struct word_spelling {
    const char* word;
    const char* spelling;
};
constexpr word_spelling spellings[] = {
    {"apn", "APN"},       {"autn", "AUTN"},     {"bcd", "BCD"},       {"ber", "BER"},       {"bs", "BS"},
    {"ccbs", "CCBS"},     {"cli", "CLI"},       {"clir", "CLIR"},     {"cm", "CM"},         {"cp", "CP"},
    {"cr", "CR"},         {"cts", "CTS"},       {"cug", "CUG"},       {"drx", "DRX"},       {"dtmf", "DTMF"},
    {"ect", "ECT"},       {"emc", "EMC"},       {"gmm", "GMM"},       {"hlc", "HLC"},       {"id", "ID"},
    {"iei", "IEI"},       {"imei", "IMEI"},     {"imeisv", "IMEISV"}, {"ims", "IMS"},       {"imsi", "IMSI"},
    {"iov", "IOV"},       {"lac", "LAC"},       {"lai", "LAI"},       {"lcs", "LCS"},       {"llc", "LLC"},
    {"lsa", "LSA"},       {"mbms", "MBMS"},     {"mcc", "MCC"},       {"mnc", "MNC"},       {"mo", "MO"},
    {"mpty", "MPTY"},     {"ms", "MS"},         {"msisdn", "MSISDN"}, {"n200", "N200"},     {"n201", "N201"},
    {"npdu", "NPDU"},     {"nsapi", "NSAPI"},   {"pcp", "PCP"},       {"pd", "PD"},         {"pdp", "PDP"},
    {"plmn", "PLMN"},     {"plmns", "PLMNs"},   {"ps", "PS"},         {"ptmsi", "PTMSI"},   {"qos", "QoS"},
    {"ra", "RA"},         {"rac", "RAC"},       {"rai", "RAI"},       {"rand", "RAND"},     {"rat", "RAT"},
    {"rat2", "RAT2"},     {"rdn", "RDN"},       {"rp", "RP"},         {"sapi", "SAPI"},     {"sdu", "SDU"},
    {"sm", "SM"},         {"sms", "SMS"},       {"sn", "SN"},         {"sres", "SRES"},     {"ss", "SS"},
    {"t200", "T200"},     {"t3302", "T3302"},   {"tdi", "TDI"},       {"ti", "TI"},         {"tmsi", "TMSI"},
    {"tpdu", "TPDU"},     {"ui", "UI"},         {"url", "URL"},       {"ussd", "USSD"},     {"uus", "UUS"},
    {"vops", "VoPS"},     {"xid", "XID"},       {"ac", "AC"},         {"tom8", "TOM8"},     {"lr", "LR"},
    {"oa", "OA"},         {"sb", "SB"},         {"mcs", "MCS"},       {"i", "I"},           {"u", "U"},
    {"kd", "kD"},         {"ku", "kU"},         {"md", "mD"},         {"mu", "mU"},         {"xl", "XL"},
    // The charging parameters of TS 22.024 are e1 to e7, in lower case.
    {"e1", "e1"},         {"e2", "e2"},         {"e3", "e3"},         {"e4", "e4"},         {"e5", "e5"},
    {"e6", "e6"},         {"e7", "e7"},
};

// The names of the roles a field takes inside an element or other group,
// and spare bits: the library's words, kept as they are.
constexpr const char* kept[] = {"present", "selected", "match", "length", "value",
                                "count",   "items",    "first", "spare"};

const char* spelling_of(std::string_view word) {
    for (const word_spelling& s : spellings)
        if (word == s.word) return s.spelling;
    return nullptr;
}

// Labels are looked up by the name as it comes, without a string made of it.
struct name_hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::string make_label(std::string_view name) {
    for (const char* k : kept)
        if (name == k) return std::string(name);
    std::string label;
    label.reserve(name.size());
    bool first = true;
    while (!name.empty()) {
        const size_t end = std::min(name.find('_'), name.size());
        const std::string_view word = name.substr(0, end);
        name.remove_prefix(end == name.size() ? end : end + 1);
        if (word.empty()) continue;
        if (!label.empty()) label += ' ';
        if (const char* s = spelling_of(word)) {
            label += s;
        } else {
            label += word;
            // Sentence case, as the standards write element names; a
            // leading "spare" stays the library's word.
            if (first && word != "spare" && word[0] >= 'a' && word[0] <= 'z')
                label[label.size() - word.size()] = char(word[0] - 'a' + 'A');
        }
        first = false;
    }
    return label;
}

}  // namespace

const std::string& field_label(std::string_view name) {
    // A printer asks for the same few hundred names over and over: each is
    // spelled once per thread.
    thread_local std::unordered_map<std::string, std::string, name_hash, std::equal_to<>> labels;
    // The names come from the layouts, at the same address every time: a
    // small table by address answers them before any hashing, as long as
    // the name there still reads the same.
    struct by_address {
        const char* name = nullptr;
        const std::pair<const std::string, std::string>* label = nullptr;
    };
    constexpr size_t slots = 1024;
    thread_local by_address recent[slots];
    by_address& slot = recent[(reinterpret_cast<uintptr_t>(name.data()) >> 2) % slots];
    if (slot.name == name.data() && slot.label != nullptr && std::string_view(slot.label->first) == name)
        return slot.label->second;
    auto at = labels.find(name);
    if (at == labels.end()) at = labels.emplace(std::string(name), make_label(name)).first;
    slot = {name.data(), &*at};
    return at->second;
}

}  // namespace ksv::bytecode
