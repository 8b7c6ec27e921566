// An SMS TPDU family's whole path on random input: the first octet picks
// SMS-SUBMIT, SMS-DELIVER or SMS-STATUS-REPORT and one of three checks (one
// input runs one, so that each runs often): the rest is decoded and printed
// with its readings in text and JSON; or decoded with positions and printed
// with them; or decoded, encoded again, and what the encoding decodes to
// must print as the first decode did (the encoder writes back what the
// decoder kept).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "api/sms_tpdu.h"
#include "codec/bits/field_trace.h"
#include "tools/ksvdump/output.h"
#include "tools/ksvdump/structures.h"

namespace {

std::string printed(uint16_t id, const void* r, const ksv::field_positions* positions, bool with_json = true) {
    ksvdump::text_sink text(true, positions);
    text.read_as(id);
    ksvdump::print_structure(id, r, text);
    if (!with_json) return text.text();
    ksvdump::json_sink json(positions);
    json.read_as(id);
    ksvdump::print_structure(id, r, json);
    (void)json.document().dump();
    return text.text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const uint16_t ids[] = {ksv::api::sms_submit_id, ksv::api::sms_deliver_id, ksv::api::sms_status_report_id};
    const uint16_t id = ids[data[0] % 3];
    const uint32_t check = data[0] / 3 % 3;
    const uint8_t* pdu = data + 1;
    const uint32_t octets = uint32_t(size - 1);

    if (check < 2) {
        ksv::field_positions positions;
        positions.message(pdu, octets);
        void* r = nullptr;
        {
            ksv::field_trace_scope scope(check == 1 ? &positions : nullptr);
            r = ksv::api::sms_unpack(id, pdu, octets);
        }
        if (r == nullptr) return 0;
        printed(id, r, check == 1 ? &positions : nullptr);
        ksv::api::sms_release(id, r, true);
        return 0;
    }
    void* r = ksv::api::sms_unpack(id, pdu, octets);
    if (r == nullptr) return 0;
    const std::string first = printed(id, r, nullptr, false);

    uint8_t out[ksv::api::sms_encode_capacity];
    const int32_t bits = ksv::api::sms_encode(id, r, out, sizeof out);
    ksv::api::sms_release(id, r, true);
    if (bits < 0) return 0;  // the PDU ended inside a field the result announces
    if (bits % 8 != 0) std::abort();
    void* again = ksv::api::sms_unpack(id, out, uint32_t(bits / 8));
    if (again == nullptr) return 0;
    if (printed(id, again, nullptr, false) != first) std::abort();
    ksv::api::sms_release(id, again, true);
    return 0;
}
