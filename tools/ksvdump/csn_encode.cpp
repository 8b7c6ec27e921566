/*
 * Turns the JSON fields of a message into CSN.1 bits. A name or decimal id is first resolved to a
 * structure whose codec can both build and encode; the codec then fills that structure from the
 * JSON and encodes it into a zeroed window. The structure stays with a holder, so a throw at any
 * later step still releases it.
 */
#include "tools/ksvdump/csn_encode.h"

#include <stdexcept>
#include <vector>

#include "api/structure_table.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "tools/ksvdump/command.h"
#include "tools/ksvdump/json_source.h"

namespace ksvdump {

namespace {

constexpr uint32_t block_octets = 23;

// The structure's result block, released on every way out.
struct result_holder {
    void* structure = nullptr;
    ~result_holder() { ksv::csn::result_release(structure); }
};

}  // namespace

bool csn_buildable(const std::string& text, uint16_t* id) {
    for (size_t i = 0; i < ksv::api::structure_count; ++i) {
        const uint16_t at = ksv::api::structure_at(i).id;
        const ksv::csn::csn_codec* c = ksv::csn::find_codec(at);
        if (c == nullptr || c->build == nullptr || c->encode == nullptr) continue;
        // Ids match only in plain decimal form: "17" can match id 17, "017" cannot. On no match
        // *id is left untouched.
        if (text == c->name || text == std::to_string(at)) {
            *id = at;
            return true;
        }
    }
    return false;
}

encoded_message csn_encode(uint16_t id, const nlohmann::json& fields, uint32_t octets) {
    const ksv::csn::csn_codec* c = ksv::csn::find_codec(id);
    if (c == nullptr || c->build == nullptr || c->encode == nullptr)
        throw usage_error(std::to_string(id) + " is not a CSN.1 message");
    // Zero is replaced before the range check, so only the upper bound needs testing.
    if (octets == 0) octets = block_octets;
    if (octets > 0xFFFF) throw usage_error("the window needs 1 to 65535 octets");
    result_holder built;
    ksv::csn::result_create(&built.structure, c->size);
    if (built.structure == nullptr) throw std::runtime_error("out of memory");
    json_source source(fields, "fields");
    if (!c->build(built.structure, source)) throw std::runtime_error("out of memory");
    source.finish();
    encoded_message m;
    m.octets.assign(octets, 0);
    if (!ksv::csn::encode_checked(*c, m.octets.data(), built.structure, octets, &m.bits))
        throw usage_error(std::string(c->name) + " does not encode into " + std::to_string(octets) +
                          " octets: it stops after " + std::to_string(m.bits) + " bits");
    // Drops the unused tail of the window, rounding up to whole octets: 57 bits keep (57 + 7) / 8
    // = 8.
    m.octets.resize((m.bits + 7) / 8);
    return m;
}

}  // namespace ksvdump
