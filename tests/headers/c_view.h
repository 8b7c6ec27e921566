/* What the C translation units of this suite report. */
#ifndef KSV_TESTS_C_VIEW_H
#define KSV_TESTS_C_VIEW_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Carries sizes and offsets as the C compiler computes them to the C++ side, through functions
   with C linkage, so that both languages' views of the public structures can be compared. */
struct c_layout_view {
    size_t peer_buffer_size, raw_tag_offset;
    size_t block_4115, block_4512, entry_4512_pointer, block_4499, entry_4499_header;
    size_t block_4855, block_4856, block_4857;
};
void ksv_c_layout_view(struct c_layout_view* view);
const uint8_t* ksv_c_locate(const void* buffer, uint16_t* length);
unsigned ksv_c99_none_id(void);
const uint8_t* ksv_c99_locate(const void* buffer, uint16_t* length);

#ifdef __cplusplus
}
#endif

#endif
