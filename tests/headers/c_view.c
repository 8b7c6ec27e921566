/* The public headers seen from C: the layout checks hold for a C compiler
 * too, and the sizes it sees are handed to the C++ side for comparison. */
#include "ksvdll/ksvdll.h"
#include "ksvdll/abi_checks.h"

#include "tests/headers/c_view.h"

void ksv_c_layout_view(struct c_layout_view* view) {
    view->peer_buffer_size = sizeof(peer_buffer);
    view->raw_tag_offset = offsetof(peer_buffer_raw, raw_mac_tag);
    view->block_4115 = sizeof(local_block_4115);
    view->block_4512 = sizeof(local_block_4512);
    view->entry_4512_pointer = offsetof(local_block_4512_entry, radio_block);
    view->block_4499 = sizeof(local_block_4499);
    view->entry_4499_header = offsetof(local_block_4499_entry, data_block_header);
    view->block_4855 = sizeof(local_block_4855);
    view->block_4856 = sizeof(local_block_4856);
    view->block_4857 = sizeof(local_block_4857);
}

const uint8_t* ksv_c_locate(const void* buffer, uint16_t* length) { return peer_pdu_locate(buffer, length); }
