#include "tools/ksvdump/received.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

#include "api/sms_tpdu.h"
#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/layout.h"
#include "tools/ksvdump/output.h"

namespace ksvdump {

namespace {

// The octets of an element as the decoder passes over one it does not know:
// an identifier with the top bit set stands alone (types 1 and 2), any other
// is followed by a length octet.
uint32_t element_octets(const std::vector<uint8_t>& m, size_t at) {
    if (m[at] & 0x80) return 1;
    if (at + 1 >= m.size()) return 0;
    return 2u + m[at + 1];
}

// Whether the structure ends in an element area: then what follows its last
// element is read as elements, as the decoder did; else it is trailing data.
bool has_elements(uint16_t structure_id) {
    const ksv::bytecode::structure_layout* layout = ksv::bytecode::layout_of(structure_id);
    if (layout == nullptr) return false;
    for (const auto& f : layout->fields)
        if (f.kind == ksv::bytecode::field_kind::flag && f.flag == ksv::bytecode::flag_kind::optional_element)
            return true;
    return false;
}

// The octets of `m` from `at` on (to `end`) as passed over: an element of
// `n` octets, or, with n 0, trailing octets.
passed_over passed(const std::vector<uint8_t>& m, size_t at, uint32_t n) {
    passed_over p;
    p.offset = uint32_t(at);
    p.element = n != 0;
    if (p.element) {
        p.iei = m[at];
        p.length = n > 1 ? m[at + 1] : 0;
    }
    p.octets.assign(m.begin() + long(at), n != 0 ? m.begin() + long(at + n) : m.end());
    return p;
}

void skip_from(reception& r, const std::vector<uint8_t>& m, size_t at, bool elements) {
    while (at < m.size()) {
        const uint32_t n = elements ? element_octets(m, at) : 0;
        if (n == 0 || at + n > m.size()) {
            r.skipped.push_back(passed(m, at, 0));
            return;
        }
        r.skipped.push_back(passed(m, at, n));
        at += n;
    }
}

// The most octets each octet block with a length octet of the structure
// (and of the structures it points to) holds, largest first.
std::vector<uint32_t> element_maxima(uint16_t structure_id) {
    namespace bc = ksv::bytecode;
    std::set<uint32_t> maxima;
    std::set<int32_t> seen;
    std::vector<int32_t> pending{structure_id};
    while (!pending.empty()) {
        const int32_t id = pending.back();
        pending.pop_back();
        if (!seen.insert(id).second) continue;
        const bc::structure_layout* layout = bc::layout_of(uint16_t(id));
        if (layout == nullptr) continue;
        for (const bc::field_info& f : layout->fields) {
            if (f.target != bc::no_structure) pending.push_back(f.target);
            if (f.kind != bc::field_kind::octet_block || f.maximum == 0 || f.unit != 1) continue;
            if (f.length_field == bc::no_field || size_t(f.length_field) >= layout->fields.size()) continue;
            if (layout->fields[size_t(f.length_field)].width == 8) maxima.insert(f.maximum);
        }
    }
    return {maxima.rbegin(), maxima.rend()};
}

}  // namespace

uint32_t salvaged::original_offset(uint32_t at) const {
    for (const piece& p : pieces)
        if (at - p.to < p.octets) return at - p.to + p.from;
    return at;
}

std::vector<salvaged> salvage_candidates(uint16_t structure_id, const std::vector<uint8_t>& m,
                                         uint32_t reached_bits) {
    std::vector<salvaged> out;
    const size_t at = (size_t(reached_bits) + 7) / 8;
    if (at < 2 || at >= m.size()) return out;
    {
        // What follows the last field the decode stored: elements it could
        // not take, or data after the message.
        salvaged s;
        s.message.assign(m.begin(), m.begin() + long(at));
        reception r;
        skip_from(r, m, at, has_elements(structure_id));
        s.removed = std::move(r.skipped);
        s.pieces.push_back({0, uint32_t(at), 0});
        out.push_back(std::move(s));
    }
    // An element there (its length octet first, or after its identifier)
    // longer than its structure holds.
    const std::vector<uint32_t> maxima = element_maxima(structure_id);
    for (size_t q : {at, at + 1}) {
        if (q >= m.size()) continue;
        const uint32_t given = m[q];
        for (uint32_t most : maxima) {
            if (most >= given || q + 1 + given > m.size()) continue;
            salvaged s;
            const size_t kept_end = q + 1 + most, cut_end = q + 1 + given;
            s.message.assign(m.begin(), m.begin() + long(kept_end));
            s.message[q] = uint8_t(most);
            s.message.insert(s.message.end(), m.begin() + long(cut_end), m.end());
            passed_over p;
            p.offset = uint32_t(kept_end);
            p.octets.assign(m.begin() + long(kept_end), m.begin() + long(cut_end));
            p.excess_of = int32_t(q);
            p.length = given;
            p.held = most;
            s.removed.push_back(std::move(p));
            // The length octet is not the message's: its field has no place.
            s.pieces.push_back({0, uint32_t(q), 0});
            s.pieces.push_back({uint32_t(q + 1), most, uint32_t(q + 1)});
            s.pieces.push_back({uint32_t(cut_end), uint32_t(m.size() - cut_end), uint32_t(kept_end)});
            out.push_back(std::move(s));
        }
    }
    return out;
}

void reach_trace::message(const void* first_octet, size_t octets) {
    first_bit_ = 8 * uint64_t(reinterpret_cast<uintptr_t>(first_octet));
    message_bits_ = 8 * uint64_t(octets);
    copies_.clear();
    reached_ = 0;
}

void reach_trace::field(const void* destination, const uint8_t* input, uint32_t bit_offset, uint32_t width_bits) {
    if (inner_ != nullptr) inner_->field(destination, input, bit_offset, width_bits);
    uint64_t at = 8 * uint64_t(reinterpret_cast<uintptr_t>(input)) + bit_offset;
    for (auto c = copies_.rbegin(); c != copies_.rend(); ++c)
        if (at - c->to_bit < c->bits) {
            at = at - c->to_bit + c->from_bit;
            break;
        }
    const uint64_t from = at - first_bit_;
    if (from >= message_bits_) return;  // not read from the message
    reached_ = uint32_t(std::max<uint64_t>(reached_, std::min<uint64_t>(from + width_bits, message_bits_)));
}

void reach_trace::moved(const void* from, size_t bytes, const void* to) {
    if (inner_ != nullptr) inner_->moved(from, bytes, to);
}

void reach_trace::input_copied(const uint8_t* from, size_t octets, const uint8_t* to) {
    if (inner_ != nullptr) inner_->input_copied(from, octets, to);
    uint64_t source = 8 * uint64_t(reinterpret_cast<uintptr_t>(from));
    for (auto c = copies_.rbegin(); c != copies_.rend(); ++c)
        if (source - c->to_bit < c->bits) {
            source = source - c->to_bit + c->from_bit;
            break;
        }
    copies_.push_back({source, 8 * uint64_t(reinterpret_cast<uintptr_t>(to)), 8 * uint64_t(octets)});
}

reception examine(uint16_t structure_id, const void* structure, const std::vector<uint8_t>& message) {
    reception r;
    r.given_bits = uint32_t(8 * message.size());
    // Room for any layer-3 message first (a buffer of the thread's own, as a
    // capture examines every message); a structure that re-encodes to more
    // (a message cut short) gets the room it needs.
    thread_local std::vector<uint8_t> packed;
    packed.assign(512, 0);
    int32_t bits = ksv::bytecode::pack(structure_id, packed.data(), uint32_t(packed.size()), structure);
    if (bits < 0) {
        packed.assign(8192, 0);
        bits = ksv::bytecode::pack(structure_id, packed.data(), uint32_t(packed.size()), structure);
    }
    if (bits < 0) return r;
    r.needed_bits = uint32_t(bits);
    if (r.truncated()) return r;
    packed.resize((uint32_t(bits) + 7) / 8);

    // Walk both: equal octets are what the structure holds; where they part,
    // the message has an element the re-encoding lacks.
    size_t i = 0, j = 0;
    while (i < message.size()) {
        if (j < packed.size() && message[i] == packed[j]) {
            ++i;
            ++j;
            continue;
        }
        if (j >= packed.size()) {
            skip_from(r, message, i, has_elements(structure_id));
            i = message.size();
            break;
        }
        const uint32_t n = element_octets(message, i);
        if (n == 0 || i + n > message.size()) break;
        r.skipped.push_back(passed(message, i, n));
        i += n;
    }
    // The walk must account for every octet of both; otherwise the message
    // is coded differently from how the structure re-encodes it.
    if (i != message.size() || j != packed.size()) {
        size_t k = 0;
        while (k < message.size() && k < packed.size() && message[k] == packed[k]) ++k;
        r.skipped.clear();
        r.differs_from = int32_t(k);
    }
    return r;
}

tpdu_reception examine_tpdu(uint16_t structure_id, const void* result, const std::vector<uint8_t>& message) {
    tpdu_reception t;
    t.r.given_bits = uint32_t(8 * message.size());
    uint8_t packed[ksv::api::sms_encode_capacity];
    const int32_t bits = ksv::api::sms_encode(structure_id, result, packed, sizeof packed);
    if (bits < 0) {
        // How much more it announces is not known: the decode with ones is
        // given room for any TPDU.
        t.ends_inside_a_field = true;
        t.r.needed_bits = t.r.given_bits + 8 * ksv::api::sms_encode_capacity;
        return t;
    }
    t.r.needed_bits = uint32_t(bits);
    if (!t.r.truncated()) return t;
    size_t k = 0;
    while (k < message.size() && message[k] == packed[k]) ++k;
    if (k < message.size()) t.r.skipped.push_back(passed(message, k, 0));
    return t;
}

void note_tpdu_remainder(tpdu_reception& t, const std::vector<uint8_t>& message, int32_t reached_bits) {
    if (!t.r.truncated() || reached_bits < 0) return;
    t.r.skipped.clear();
    const size_t at = (size_t(reached_bits) + 7) / 8;
    if (at < message.size()) t.r.skipped.push_back(passed(message, at, 0));
}

tpdu_result::tpdu_result(uint16_t structure_id, const std::vector<uint8_t>& message, uint32_t bits) : id_(structure_id) {
    const std::vector<uint8_t> ones = extended_with_ones(message, bits);
    result_ = ksv::api::sms_unpack(structure_id, ones.data(), uint32_t(ones.size()));
}

tpdu_result::~tpdu_result() {
    if (result_ != nullptr) ksv::api::sms_release(id_, result_, true);
}

std::vector<uint8_t> extended_with_ones(const std::vector<uint8_t>& message, uint32_t bits) {
    std::vector<uint8_t> m = message;
    m.resize((bits + 7) / 8, 0xFF);
    return m;
}

namespace {
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

void collect(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b, const std::string& path,
             std::vector<std::string>& out) {
    // A leaf with annotations compares by its value (a field beyond the
    // message has no bits in one of the two).
    if (const auto &va = json_leaf(a), &vb = json_leaf(b); &va != &a || &vb != &b) {
        if (va != vb) out.push_back(path);
        return;
    }
    if (a.is_object() && b.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            const std::string p = path.empty() ? it.key() : path + "/" + it.key();
            if (!b.contains(it.key())) {
                out.push_back(p);
                continue;
            }
            collect(it.value(), b[it.key()], p, out);
        }
        return;
    }
    if (a.is_array() && b.is_array()) {
        for (size_t i = 0; i < a.size(); ++i) {
            const std::string p = path + "/[" + std::to_string(i) + "]";
            if (i >= b.size()) {
                out.push_back(p);
                continue;
            }
            collect(a[i], b[i], p, out);
        }
        return;
    }
    if (a != b) out.push_back(path);
}
}  // namespace

bool mark_not_received(std::string& text, const std::string& ones_text) {
    return mark_not_received(text, text, ones_text);
}

bool mark_not_received(std::string& text, const std::string& zeros_text, const std::string& ones_text) {
    const std::vector<std::string> lines = lines_of(text);
    const std::vector<std::string> zeros = lines_of(zeros_text);
    const std::vector<std::string> ones = lines_of(ones_text);
    if (lines.size() != zeros.size()) return false;
    // The decode with ones may have more lines or fewer (a length of ones
    // announces content): what is not received lies at the message's end,
    // so from the first line that differs on every line is marked.
    std::string marked;
    bool differs = false;
    for (size_t i = 0; i < zeros.size(); ++i) {
        marked += lines[i];
        differs = differs || i >= ones.size() || zeros[i] != ones[i];
        if (differs && zeros.size() != ones.size()) marked += "  (not received)";
        else if (i < ones.size() && zeros[i] != ones[i]) marked += "  (not received)";
        marked += '\n';
    }
    text = marked;
    return true;
}

std::vector<std::string> differing_paths(const nlohmann::ordered_json& zeros, const nlohmann::ordered_json& ones) {
    std::vector<std::string> out;
    collect(zeros, ones, "", out);
    return out;
}

std::string skipped_text(const reception& r) {
    std::string s;
    if (r.differs_from >= 0) {
        s += "re-encoded, the structure differs from the message from octet " + std::to_string(r.differs_from) +
             " on\n";
        return s;
    }
    if (r.skipped.empty()) return s;
    s += "not decoded (elements the structure does not know, and data after the message):\n";
    for (const passed_over& p : r.skipped) {
        char head[160];
        if (p.excess_of >= 0)
            std::snprintf(head, sizeof head, "  at octet %u: excess octets of the element whose length at octet %d gives %u "
                          "(its structure holds %u):", p.offset, p.excess_of, p.length, p.held);
        else if (p.element && p.octets.size() == 1)
            std::snprintf(head, sizeof head, "  at octet %u: element 0x%X- (one octet):", p.offset, p.iei >> 4);
        else if (p.element)
            std::snprintf(head, sizeof head, "  at octet %u: element 0x%02X, length %u:", p.offset, p.iei, p.length);
        else
            std::snprintf(head, sizeof head, "  at octet %u: trailing octets:", p.offset);
        s += head;
        for (uint8_t o : p.octets) {
            char h[4];
            std::snprintf(h, sizeof h, " %02X", o);
            s += h;
        }
        s += '\n';
    }
    return s;
}

nlohmann::ordered_json skipped_json(const reception& r) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const passed_over& p : r.skipped) {
        nlohmann::ordered_json e = nlohmann::ordered_json::object();
        e["offset"] = p.offset;
        if (p.excess_of >= 0) {
            e["excess_of_length_at"] = p.excess_of;
            e["length"] = p.length;
            e["held"] = p.held;
        } else if (p.element) {
            e["iei"] = p.octets.size() == 1 ? p.iei & 0xF0 : p.iei;
            if (p.octets.size() > 1) e["length"] = p.length;
        }
        e["octets"] = hex_string(p.octets.data(), p.octets.size());
        list.push_back(e);
    }
    return list;
}

}  // namespace ksvdump
