/*
 * Feeds the members of a JSON object to a builder that asks for them by name, in order. A stack of
 * frames holds the open objects, each with the keys already taken from it, and a second stack
 * holds the open lists. Requests for values, octets, groups and lists go through take, which turns
 * a name into the next unused key and marks it. Begin and end calls must nest, because names are
 * resolved in the innermost open object. Closing an object compares its members with the marked
 * keys.
 */
#include "tools/ksvdump/json_source.h"

#include "tools/ksvdump/command.h"
#include "tools/ksvdump/output.h"

namespace ksvdump {

using nlohmann::json;

json_source::json_source(const json& root, std::string path) {
    if (!root.is_object()) throw usage_error(path + ": expected an object");
    // Only the address of the root is kept, and later frames point into the same tree, so the JSON
    // must outlive this object and stay unmodified.
    frames_.push_back({&root, {}, std::move(path)});
}

// The key the printer gave the next member of this name in the open object.
std::string json_source::key_for(const char* name) const {
    const std::string base = json_key(name != nullptr ? name : "item");
    const frame& f = frames_.back();
    std::string key = base;
    // With "lac" and "lac_2" already taken, n runs to 3 and the next request for that name gets
    // "lac_3".
    for (int n = 2;; ++n) {
        bool used = false;
        for (const std::string& t : f.taken) used = used || t == key;
        if (!used) return key;
        key = base + "_" + std::to_string(n);
    }
}

std::string json_source::where(const std::string& key) const { return frames_.back().where + "." + key; }

const json* json_source::take(const char* name, std::string* at) {
    const std::string key = key_for(name);
    *at = where(key);
    frame& f = frames_.back();
    // Marked even when the member is absent, so a repeated name still moves on to its "_2" key.
    f.taken.push_back(key);
    const auto it = f.object->find(key);
    return it == f.object->end() ? nullptr : &*it;
}

bool json_source::has(const char* name) {
    const frame& f = frames_.back();
    // Marks nothing as taken, so a following request for the same name resolves to the same key.
    return f.object->contains(key_for(name));
}

bool json_source::begin_group(const char* name) {
    std::string at;
    const json* g = take(name, &at);
    if (g == nullptr) return false;
    if (!g->is_object()) throw usage_error(at + ": expected an object");
    frames_.push_back({g, {}, at});
    return true;
}

void json_source::end_group() { close(); }

uint32_t json_source::begin_list(const char* name) {
    std::string at;
    const json* l = take(name, &at);
    // Pushed even when the list is absent, so that end_list has its entry to pop. The items
    // pointer is then null, and the count of 0 tells the caller to ask for no item.
    lists_.push_back({l, at});
    if (l == nullptr) return 0;
    if (!l->is_array()) throw usage_error(at + ": expected an array");
    return uint32_t(l->size());
}

bool json_source::begin_item(uint32_t index) {
    const open_list& l = lists_.back();
    const std::string at = l.where + "[" + std::to_string(index) + "]";
    const json& item = (*l.items)[index];
    if (!item.is_object()) throw usage_error(at + ": expected an object");
    frames_.push_back({&item, {}, at});
    return true;
}

void json_source::end_item() { close(); }

uint32_t json_source::item_value(uint32_t index, uint32_t width_bits) {
    const open_list& l = lists_.back();
    return number((*l.items)[index], width_bits, l.where + "[" + std::to_string(index) + "]");
}

void json_source::end_list() { lists_.pop_back(); }

uint32_t json_source::value(const char* name, uint32_t width_bits) {
    std::string at;
    const json* v = take(name, &at);
    return v == nullptr ? 0 : number(*v, width_bits, at);
}

const uint8_t* json_source::octets(const char* name, size_t* count) {
    std::string at;
    const json* v = take(name, &at);
    buffer_.clear();
    if (v != nullptr) {
        const json& leaf = json_leaf(*v);
        if (!leaf.is_string()) throw usage_error(at + ": expected a hex string");
        // The buffer is reused, so the pointer returned holds only until the next request for
        // octets.
        buffer_ = parse_hex(leaf.get<std::string>());
    }
    *count = buffer_.size();
    return buffer_.data();
}

void json_source::refuse(const char* name, ksv::source_refusal why, uint32_t given, uint32_t limit) {
    // Called right after the member was taken: it is the last key taken in
    // the open object (or, inside a list, the list itself).
    std::string at;
    const frame& f = frames_.back();
    const std::string key = json_key(name != nullptr ? name : "item");
    // Matches the key itself or the key with a numeric suffix: for "cell", "cell_2" matches but
    // "cell_id" does not.
    const auto is_key = [&](const std::string& t) {
        if (t == key) return true;
        if (t.size() <= key.size() + 1 || t.compare(0, key.size(), key) != 0 || t[key.size()] != '_') return false;
        return t.find_first_not_of("0123456789", key.size() + 1) == std::string::npos;
    };
    // Searched from the end, so that of several repeats the latest one is named.
    for (auto it = f.taken.rbegin(); it != f.taken.rend() && at.empty(); ++it)
        if (is_key(*it)) at = where(*it);
    if (at.empty()) at = where(key);
    const std::string g = std::to_string(given), l = std::to_string(limit);
    switch (why) {
        case ksv::source_refusal::too_many: throw usage_error(at + ": " + g + " given, at most " + l);
        case ksv::source_refusal::too_few: throw usage_error(at + ": " + g + " given, at least " + l);
        case ksv::source_refusal::count_differs:
            throw usage_error(at + ": " + g + " given, but its length or count says " + l);
        case ksv::source_refusal::too_wide: throw usage_error(at + ": " + g + " does not fit in " + l + " bits");
        case ksv::source_refusal::no_alternative: throw usage_error(at + ": " + g + " selects no alternative");
    }
    throw usage_error(at + ": refused");
}

// Closes the innermost object first and the root last, so no field can be requested afterwards.
void json_source::finish() {
    while (!frames_.empty()) close();
}

// A member no field takes is most likely a typing error: refused rather
// than encoded without it.
void json_source::close() {
    const frame& f = frames_.back();
    for (const auto& item : f.object->items()) {
        bool known = false;
        for (const std::string& t : f.taken) known = known || t == item.key();
        if (!known) throw usage_error("unknown field '" + item.key() + "' in " + f.where);
    }
    frames_.pop_back();
}

uint32_t json_source::number(const json& j, uint32_t width_bits, const std::string& at) {
    const json& v = json_leaf(j);
    // Parsed non-negative integers are stored as unsigned; the second test also admits signed ones
    // that are not negative. Fractions and negative numbers are refused.
    if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<int64_t>() >= 0))
        throw usage_error(at + ": expected a number of at most 32 bits");
    const uint64_t n = v.get<uint64_t>();
    // A width of 3 takes 7, but 8 >> 3 leaves 1 and is refused. From 32 bits up, the first test
    // alone decides.
    if (n > 0xFFFFFFFFu || (width_bits < 32 && (n >> width_bits) != 0))
        throw usage_error(at + ": " + std::to_string(n) + " does not fit in " + std::to_string(width_bits) + " bits");
    return uint32_t(n);
}

}  // namespace ksvdump
