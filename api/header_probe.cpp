#include "api/header_probe.h"

#include "codec/bits/bits.h"

namespace ksv::api {

uint8_t header_probe(const uint8_t* block) {
    bit_cursor c{};
    bit_cursor_init(&c, block, 0);
    if (bit_cursor_read(&c, 2) != 2) return 0;
    // RRBP, S/P, USF, RBSN, RTI and FS stand between the payload type and AC.
    bit_cursor_read(&c, 13);
    return bit_cursor_read(&c, 1) == 1 ? 2 : 1;
}

}  // namespace ksv::api
