// The one binding of structure ids to the radio resource codecs.
#include "codec/rr/rr_registry.h"

#include "codec/rr/rr_groups.h"

namespace ksv::rr {

const rr_codec* find_codec(uint16_t structure_id) {
    for (auto group : {dcch_codecs(), sacch_codecs(), rlcmac_ul_codecs()})
        for (const rr_codec& c : group)
            if (c.structure_id == structure_id) return &c;
    return nullptr;
}

size_t codec_count() { return dcch_codecs().size() + sacch_codecs().size() + rlcmac_ul_codecs().size(); }

const rr_codec* codec_at(size_t index) {
    for (auto group : {dcch_codecs(), sacch_codecs(), rlcmac_ul_codecs()}) {
        if (index < group.size()) return &group[index];
        index -= group.size();
    }
    return nullptr;
}

}  // namespace ksv::rr
