// The CSN.1 codecs by structure id.
#include "interfaces/asn/rr/src/csn_registry.h"

#include <csetjmp>

#include "interfaces/asn/rr/src/csn_common.h"
#include "interfaces/asn/rr/src/csn_message_group.h"

namespace ksv::csn {

namespace {
// Looks up message codecs by structure id and runs an encoder with a failure exit of its own. The
// lookup walks these groups in order and returns the first match, so an id should appear in only
// one of them. encode_checked prepares a context with an output window, a memory list and a jump
// point before it calls the codec.
const csn_codec_group* const groups[] = {&downlink_control_group,          &downlink_assignment_group,
                                         &downlink_neighbour_group,        &packet_system_information_group,
                                         &rr_uplink_group,                 &rr_measurement_group,
                                         &downlink_added_group};
}  // namespace

const csn_codec* find_codec(uint16_t structure_id) {
    for (const csn_codec_group* g : groups)
        for (uint32_t i = 0; i < g->count; ++i)
            if (g->codecs[i].structure_id == structure_id) return &g->codecs[i];
    return nullptr;
}

bool encode_checked(const csn_codec& codec, uint8_t* output, const void* structure, uint32_t octets,
                    uint32_t* bits) {
    *bits = 0;
    if (codec.encode == nullptr || output == nullptr || structure == nullptr) return false;
    // The run is ours, so that its failure exit tells us.
    csn_context context;
    csn_window_open(&context, output, octets);
    csn_list_create(&context);
    if (context.memoryList == nullptr) return false;
    // Copied before setjmp, so the failure path need not read the list pointer from a context the
    // encoder has worked on.
    csn_memory_list* volatile list = context.memoryList;
    // Must precede the encode call, which needs a valid jump point.
    if (setjmp(context.failurePoint) != 0) {
        csn_release_all(list);
        return false;
    }
    *bits = codec.encode(output, structure, 0, octets, &context);
    csn_list_release(&context);
    return true;
}

void result_create(void** result, uint32_t size) { csn_result_create(result, size); }
void result_release(void* result) { csn_result_release(result); }

}  // namespace ksv::csn
