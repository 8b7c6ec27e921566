/* ksvdll.h alone, as a C99 host compiles it (-std=c99 -pedantic-errors). */
#include "ksvdll/ksvdll.h"

#include "tests/headers/c_view.h"

unsigned ksv_c99_none_id(void) { return KSV_ID_NONE; }

const uint8_t* ksv_c99_locate(const void* buffer, uint16_t* length) { return peer_pdu_locate(buffer, length); }
