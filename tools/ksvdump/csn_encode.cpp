#include "tools/ksvdump/csn_encode.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "codec/bits/field_key.h"
#include "codec/bits/field_source.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "tools/ksvdump/command.h"
#include "tools/ksvdump/output.h"

namespace ksvdump {

namespace {

using nlohmann::json;

// The JSON as the printer wrote it: a member that occurs twice in a group
// was written as "name", then "name_2", and is taken back in that order.
// A member no field takes is refused, as most likely a typing error.
class json_source final : public ksv::field_source {
public:
    explicit json_source(const json& root) { frames_.push_back({&root, {}, "fields"}); }

    bool begin_group(const char* name) override {
        const json* g = take(name);
        if (g == nullptr) return false;
        if (!g->is_object()) throw usage_error(where(name) + ": expected an object");
        frames_.push_back({g, {}, where(name)});
        return true;
    }
    void end_group() override { close(); }
    uint32_t begin_list(const char* name) override {
        const json* l = take(name);
        lists_.push_back(l);
        if (l == nullptr) return 0;
        if (!l->is_array()) throw usage_error(where(name) + ": expected an array");
        return uint32_t(l->size());
    }
    bool begin_item(uint32_t index) override {
        const json& item = (*lists_.back())[index];
        const std::string at = frames_.back().where + "[" + std::to_string(index) + "]";
        if (!item.is_object()) throw usage_error(at + ": expected an object");
        frames_.push_back({&item, {}, at});
        return true;
    }
    void end_item() override { close(); }
    uint32_t item_value(uint32_t index) override {
        return number((*lists_.back())[index], frames_.back().where + "[" + std::to_string(index) + "]");
    }
    void end_list() override { lists_.pop_back(); }
    uint32_t value(const char* name) override {
        const json* v = take(name);
        return v == nullptr ? 0 : number(*v, where(name));
    }
    const uint8_t* octets(const char* name, size_t* count) override {
        const json* v = take(name);
        buffer_.clear();
        if (v != nullptr) v = &json_leaf(*v);  // the octets without their annotations
        if (v != nullptr) {
            if (!v->is_string()) throw usage_error(where(name) + ": expected a hex string");
            buffer_ = parse_hex(v->get<std::string>());
        }
        *count = buffer_.size();
        return buffer_.data();
    }

    void finish() {
        while (!frames_.empty()) close();
    }

private:
    struct frame {
        const json* object;
        std::vector<std::string> taken;
        std::string where;
    };

    std::string where(const char* name) const { return frames_.back().where + "." + ksv::field_key(name ? name : "item"); }

    const json* take(const char* name) {
        frame& f = frames_.back();
        const std::string base = ksv::field_key(name != nullptr ? name : "item");  // as the JSON writer keyed it
        std::string key = base;
        for (int n = 2;; ++n) {
            bool used = false;
            for (const std::string& t : f.taken) used = used || t == key;
            if (!used) break;
            key = base + "_" + std::to_string(n);
        }
        f.taken.push_back(key);
        const auto it = f.object->find(key);
        return it == f.object->end() ? nullptr : &*it;
    }

    void close() {
        const frame& f = frames_.back();
        for (const auto& item : f.object->items()) {
            bool known = false;
            for (const std::string& t : f.taken) known = known || t == item.key();
            if (!known) throw usage_error("unknown field '" + item.key() + "' in " + f.where);
        }
        frames_.pop_back();
    }

    static uint32_t number(const json& leaf, const std::string& at) {
        const json& v = json_leaf(leaf);
        if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<int64_t>() >= 0))
            throw usage_error(at + ": expected a number of at most 32 bits");
        const uint64_t n = v.get<uint64_t>();
        if (n > 0xFFFFFFFFu) throw usage_error(at + ": expected a number of at most 32 bits");
        return uint32_t(n);
    }

    std::vector<frame> frames_;
    std::vector<const json*> lists_;
    std::vector<uint8_t> buffer_;
};

// The structure's result block, released on every way out.
struct result_holder {
    void* structure = nullptr;
    ~result_holder() { ksv::csn::result_release(structure); }
};

}  // namespace

bool csn_buildable(const std::string& text, uint16_t* id) {
    for (uint32_t i = 18045; i <= 18150; ++i) {
        const ksv::csn::csn_codec* c = ksv::csn::find_codec(uint16_t(i));
        if (c == nullptr || c->build == nullptr || c->encode == nullptr) continue;
        if (text == c->name || text == std::to_string(i)) {
            *id = uint16_t(i);
            return true;
        }
    }
    return false;
}

void csn_encode(uint16_t id, const json& fields, uint32_t octets) {
    const ksv::csn::csn_codec* c = ksv::csn::find_codec(id);
    if (!fields.is_object()) throw usage_error("expected a JSON object of fields");
    if (octets == 0 || octets > 0xFFFF) throw usage_error("the window needs 1 to 65535 octets");
    result_holder built;
    ksv::csn::result_create(&built.structure, c->size);
    if (built.structure == nullptr) throw std::runtime_error("out of memory");
    json_source source(fields);
    if (!c->build(built.structure, source)) throw std::runtime_error("out of memory");
    source.finish();
    std::vector<uint8_t> out(octets, 0);
    uint32_t bits = 0;
    if (!ksv::csn::encode_checked(*c, out.data(), built.structure, octets, &bits))
        throw std::runtime_error(std::string(c->name) + " does not encode into " + std::to_string(octets) +
                                 " octets: it stops after " + std::to_string(bits) + " bits");
    std::string line = hex_string(out.data(), (bits + 7) / 8);
    if (bits % 8 != 0) line += " (" + std::to_string(bits) + " bits)";
    std::printf("%s\n", line.c_str());
}

}  // namespace ksvdump
