// The CSN.1 codecs by structure id.
#include "interfaces/asn/rr/src/csn_registry.h"

#include "interfaces/asn/rr/src/csn_common.h"
#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

namespace {
const csn_codec_group* const groups[] = {&downlink_control_group,          &downlink_assignment_group,
                                         &downlink_neighbour_group,        &packet_system_information_group,
                                         &rr_uplink_group,                 &rr_measurement_group};
}  // namespace

const csn_codec* find_codec(uint16_t structure_id) {
    for (const csn_codec_group* g : groups)
        for (uint32_t i = 0; i < g->count; ++i)
            if (g->codecs[i].structure_id == structure_id) return &g->codecs[i];
    return nullptr;
}

void result_create(void** result, uint32_t size) { csn_result_create(result, size); }
void result_release(void* result) { csn_result_release(result); }

}  // namespace ksv::csn
