// The one binding of structure ids to the radio resource codecs.
#include "codec/rr/rr_registry.h"

#include <array>

#include "codec/rr/rr_groups.h"

namespace ksv::rr {

namespace {
// Every message group of the family, in the order listings show them.
std::array<std::span<const rr_codec>, 6> groups() {
    return {ccch_codecs(), bcch_codecs(), dcch_codecs(), sacch_codecs(), rlcmac_ul_codecs(), added_rr_codecs()};
}
}  // namespace

const rr_codec* find_codec(uint16_t structure_id) {
    for (auto group : groups())
        for (const rr_codec& c : group)
            if (c.structure_id == structure_id) return &c;
    return nullptr;
}

size_t codec_count() {
    size_t n = 0;
    for (auto group : groups()) n += group.size();
    return n;
}

const rr_codec* codec_at(size_t index) {
    for (auto group : groups()) {
        if (index < group.size()) return &group[index];
        index -= group.size();
    }
    return nullptr;
}

}  // namespace ksv::rr
