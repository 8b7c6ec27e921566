#include "tools/ksvdump/rr_encode.h"

#include <stdexcept>

#include "codec/rr/describe/held_aside.h"
#include "codec/rr/rr_groups.h"
#include "codec/rr/rr_registry.h"
#include "tools/ksvdump/command.h"
#include "tools/ksvdump/json_source.h"
#include "tools/ksvdump/output.h"
#include "tools/ksvdump/structures.h"

namespace ksvdump {

namespace {

constexpr uint32_t block_octets = 23;
// A SACCH block less its L1 header and the LAPDm address and control.
constexpr uint32_t sacch_octets = 19;
constexpr uint32_t most_octets = 4096;
constexpr uint8_t spare_padding = 0x2B;

// The structure, initialised, and released on every way out.
class built_structure {
public:
    explicit built_structure(const ksv::rr::rr_codec& c) : codec_(c), words_((c.size + 7) / 4, 0) {
        codec_.init(words_.data());
    }
    ~built_structure() { codec_.release(words_.data()); }
    built_structure(const built_structure&) = delete;
    built_structure& operator=(const built_structure&) = delete;
    void* get() { return words_.data(); }

private:
    const ksv::rr::rr_codec& codec_;
    std::vector<uint32_t> words_;
};

// Whether the first field the message prints is its L2 pseudo length: a
// message of the CCCH, BCCH or SACCH block.
class first_field final : public ksv::field_sink {
public:
    void begin_group(const char*) override { done_ = true; }
    void end_group() override {}
    void begin_list(const char*) override { done_ = true; }
    void end_list() override {}
    void value(const char* name, uint32_t, uint32_t) override {
        if (!done_ && name != nullptr) pseudo_length_ = json_key(name) == "l2_pseudo_length";
        done_ = true;
    }
    void octets(const char*, const uint8_t*, size_t) override { done_ = true; }
    bool pseudo_length() const { return pseudo_length_; }

private:
    bool done_ = false;
    bool pseudo_length_ = false;
};

bool in_group(std::span<const ksv::rr::rr_codec> group, uint16_t id) {
    for (const ksv::rr::rr_codec& c : group)
        if (c.structure_id == id) return true;
    return false;
}

// The block a message travels in, 0 for a message of a dedicated channel
// (as many octets as it takes).
uint32_t block_of(uint16_t id, bool pseudo_length) {
    if (in_group(ksv::rr::rlcmac_ul_codecs(), id)) return block_octets;
    if (!pseudo_length) return 0;
    return in_group(ksv::rr::sacch_codecs(), id) ? sacch_octets : block_octets;
}

}  // namespace

bool rr_buildable(const std::string& text, uint16_t* id) {
    for (size_t i = 0; i < ksv::rr::codec_count(); ++i) {
        const ksv::rr::rr_codec* c = ksv::rr::codec_at(i);
        if (c->build == nullptr) continue;
        if (text == c->name || text == std::to_string(c->structure_id)) {
            *id = c->structure_id;
            return true;
        }
    }
    return false;
}

encoded_message rr_encode(uint16_t id, const nlohmann::json& fields, uint32_t octets) {
    const ksv::rr::rr_codec* c = ksv::rr::find_codec(id);
    if (c == nullptr || c->build == nullptr) throw usage_error(std::to_string(id) + " is not a radio resource message");
    if (octets > most_octets) throw usage_error("the window holds at most " + std::to_string(most_octets) + " octets");
    built_structure s(*c);
    // What the decode took without the structure holding it (an element it
    // has no member for, bits of later releases) comes back where it was.
    ksv::rr::bits_aside aside;
    ksv::rr::bits_aside_scope aside_scope(&aside);
    json_source source(fields, "fields");
    if (!c->build(s.get(), source)) throw std::runtime_error("out of memory");
    source.finish();

    const uint32_t room = octets != 0 ? octets : most_octets;
    encoded_message m;
    m.octets.assign(room, spare_padding);
    m.bits = c->encode_within(m.octets.data(), s.get(), 0, room);
    if (m.bits == 0)
        throw usage_error(std::string(c->name) + " does not fit in " + std::to_string(room) + " octets");
    if (octets == 0) {
        first_field first;
        c->print(s.get(), first);
        const uint32_t block = block_of(id, first.pseudo_length());
        const uint32_t used = (m.bits + 7) / 8;
        m.octets.resize(block != 0 && used <= block ? block : used);
    }
    return m;
}

}  // namespace ksvdump
