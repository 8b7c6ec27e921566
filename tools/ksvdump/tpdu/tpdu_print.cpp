#include "tools/ksvdump/tpdu/tpdu_print.h"

#include "api/sms_tpdu.h"
#include "api/sms_tpdu_operations.h"
#include "tools/ksvdump/tpdu/tpdu_readings.h"

namespace ksvdump {

namespace {

// Walks a description into a sink: the fields the TPDU holds for the values
// the result has, as the encoder writes them. The first octet's fields
// stand beside the others, as TS 23.040 lists them. An address is a group
// of its three parts; the user data header, when TP-UDHI announces one, is
// listed after the user data it is part of.
class tpdu_printer {
public:
    explicit tpdu_printer(ksv::field_sink& sink) : sink_(sink) {}

    template <class S, class Part>
    void element(const char*, S&, Part&& part) {
        part();
    }
    template <class M>
    void field(const char* name, const char*, const M& member, uint32_t width) {
        sink_.value_at(&member, name, uint32_t(member), width);
    }
    void time_stamp(const char* name, const char*, const uint8_t (&octets)[7]) { sink_.octets(name, octets, 7); }
    void address(const char* name, const char*, uint8_t, uint8_t, const uint8_t* buffer) {
        sink_.begin_group(name);
        sink_.value_at(&buffer[0], "Address-Length", buffer[0], 8);
        sink_.value_at(&buffer[1], "Type-of-Address", buffer[1], 8);
        sink_.octets("Address-Value", buffer + 2, ksv::api::sms_address_digit_octets(buffer));
        sink_.end_group();
    }
    void validity(const char* name, const char*, uint8_t used, uint8_t, const uint8_t* buffer, uint8_t vpf) {
        if (ksv::api::sms_validity_octets(vpf) != 0) sink_.octets(name, buffer, used);
    }
    void user_data(const char* name, const char*, uint8_t used, uint8_t, const uint8_t* buffer, uint8_t, uint8_t,
                   uint8_t udhi) {
        sink_.octets(name, buffer, used);
        if (udhi == 0) return;
        const user_data_header h = parse_user_data_header(buffer, used);
        if (!h.present) return;
        sink_.begin_group("User-Data-Header");
        // The length shares its octet with the start of TP-UD: it is given
        // without a position of its own.
        sink_.value("UDHL", h.length, 8);
        sink_.begin_list("Information-Elements");
        for (const udh_element& e : h.elements) {
            sink_.begin_group(nullptr);
            sink_.value_at(buffer + e.offset - 2, "IEI", e.iei, 8);
            sink_.value_at(buffer + e.offset - 1, "IEDL", e.length, 8);
            sink_.octets("IED", buffer + e.offset, e.length);
            sink_.end_group();
        }
        sink_.end_list();
        sink_.end_group();
    }
    template <class Part>
    void when(bool condition, Part&& part) {
        if (condition) part();
    }
    template <class Part>
    void tail(bool present, Part&& part) {
        if (present) part();
    }

private:
    ksv::field_sink& sink_;
};

template <class R>
void print_described(const void* result, ksv::field_sink& sink) {
    // The description takes the result as it would fill it; the printer only reads it.
    R& r = *const_cast<R*>(static_cast<const R*>(result));
    tpdu_printer p(sink);
    ksv::api::describe(p, r);
}

}  // namespace

bool print_tpdu(uint16_t id, const void* result, ksv::field_sink& sink) {
    switch (id) {
        case ksv::api::sms_submit_id: print_described<ksv::api::sms_submit_result>(result, sink); return true;
        case ksv::api::sms_deliver_id: print_described<ksv::api::sms_deliver_result>(result, sink); return true;
        case ksv::api::sms_status_report_id:
            print_described<ksv::api::sms_status_report_result>(result, sink);
            return true;
        default: return false;
    }
}

}  // namespace ksvdump
