// Layers inside octets on random input: the octets after the first become
// the CP user data of a CP-DATA, the contents of a Facility element, or the
// text of the GSM text readings, and are decoded and printed as ksvdump
// prints them (text or JSON). Nothing may crash, read outside the input,
// or leak.
#include <cstdint>
#include <vector>

#include "tools/ksvdump/present.h"
#include "tools/ksvdump/route.h"
#include "tools/ksvdump/values_text/gsm_text.h"

namespace {

// In text or JSON, by a bit of the input (one form per input, so that
// each input costs one decode and one printing).
void present_one(const ksvdump::message& m, bool json) {
    const ksvdump::decoded d = ksvdump::decode(m, (m.octets.size() & 1) != 0);
    const ksvdump::frame_context frame;
    (void)ksvdump::present(d, frame, json ? ksvdump::output_form::json : ksvdump::output_form::text, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 250) return 0;
    const uint8_t how = data[0];
    const uint8_t* rest = data + 1;
    const size_t n = size - 1;
    ksvdump::message m;
    m.form = ksvdump::message_form::layer3;
    m.uplink = (how & 0x80) != 0;
    switch (how & 3) {
        case 0:  // CP-DATA
            m.octets = {uint8_t(m.uplink ? 0x89 : 0x09), 0x01, uint8_t(n)};
            break;
        case 1:  // REGISTER with a Facility element
            m.octets = {0x0b, 0x3b, 0x1c, uint8_t(n)};
            break;
        case 2:  // FACILITY
            m.octets = {0x0b, 0x3a, uint8_t(n)};
            break;
        default: {
            (void)ksvdump::gsm7_text(rest, n, how >> 2, how & 7);
            (void)ksvdump::ucs2_text(rest, n);
            (void)ksvdump::cbs_dcs_text(rest[0], rest + 1, n - 1);
            return 0;
        }
    }
    m.octets.insert(m.octets.end(), rest, rest + n);
    present_one(m, (how & 0x40) != 0);
    return 0;
}
