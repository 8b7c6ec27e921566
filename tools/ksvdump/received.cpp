#include "tools/ksvdump/received.h"

#include <cstdio>
#include <sstream>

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

}  // namespace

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
    if (zeros.size() != ones.size() || lines.size() != zeros.size()) return false;
    std::string marked;
    for (size_t i = 0; i < zeros.size(); ++i) {
        marked += lines[i];
        if (zeros[i] != ones[i]) marked += "  (not received)";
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
        char head[96];
        if (p.element && p.octets.size() == 1)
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
        if (p.element) {
            e["iei"] = p.octets.size() == 1 ? p.iei & 0xF0 : p.iei;
            if (p.octets.size() > 1) e["length"] = p.length;
        }
        e["octets"] = hex_string(p.octets.data(), p.octets.size());
        list.push_back(e);
    }
    return list;
}

}  // namespace ksvdump
