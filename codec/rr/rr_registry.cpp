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

}  // namespace ksv::rr
