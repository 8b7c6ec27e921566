/*
 * Builds an SMS TPDU result from JSON and encodes it into octets. tpdu_encode picks the result
 * type by id; build_and_encode initialises the result, lets ksv::api::describe drive a
 * tpdu_builder over it, and hands the filled result to the library's encoder. The builder's
 * methods mirror those of the printer, with values coming in from a field_source. Order matters
 * throughout: length, format and coding fields have to be read before the octets they size.
 */
#include "tools/ksvdump/tpdu/tpdu_encode.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "api/sms_tpdu.h"
#include "api/sms_tpdu_operations.h"
#include "codec/bits/field_source.h"
#include "tools/ksvdump/command.h"
#include "tools/ksvdump/json_source.h"
#include "tools/ksvdump/output.h"
#include "tools/ksvdump/structures.h"
#include "tools/ksvdump/tpdu/tpdu_readings.h"

namespace ksvdump {

namespace {

using ksv::source_refusal;

// Fills a result from a field_source in the shape the printer writes. The
// lengths are the truth the octets are checked against; the user data
// header listing, a reading of TP-UD, must agree with TP-UD's octets.
class tpdu_builder {
public:
    // `root` names the fields object in messages.
    tpdu_builder(ksv::field_source& in, std::string root) : in_(in), root_(std::move(root)) {}

    // No group is opened for an element, because the printer opens none either: its fields are
    // looked up beside the others.
    template <class S, class Part>
    void element(const char*, S&, Part&& part) {
        part();
    }
    template <class M>
    void field(const char* name, const char*, M& member, uint32_t width) {
        member = M(in_.value(name, width));
    }
    void time_stamp(const char* name, const char*, uint8_t (&octets)[7]) { take(name, octets, 7); }
    // The buffer holds the digit count in octet 0, the type of address in octet 1 and the digits
    // from octet 2 on. When the source has no such group, the buffer stays as the initialiser left
    // it.
    void address(const char* name, const char*, uint8_t&, uint8_t&, uint8_t* buffer) {
        if (!in_.begin_group(name)) return;
        buffer[0] = uint8_t(in_.value("Address-Length", 8));
        if (buffer[0] > ksv::api::sms_address_digits_limit)
            in_.refuse("Address-Length", source_refusal::too_many, buffer[0], ksv::api::sms_address_digits_limit);
        buffer[1] = uint8_t(in_.value("Type-of-Address", 8));
        // The number of octets is worked out from the buffer itself, so the length has to be
        // stored, and held against the limit, before this call.
        take("Address-Value", buffer + 2, ksv::api::sms_address_digit_octets(buffer));
        in_.end_group();
    }
    // `vpf` is the TP-VPF already read: it fixes how many octets TP-VP must have, and `used`
    // records them for the encoder.
    void validity(const char* name, const char*, uint8_t& used, uint8_t&, uint8_t* buffer, uint8_t vpf) {
        const uint32_t n = ksv::api::sms_validity_octets(vpf);
        if (n == 0) return;  // TP-VPF says none: a TP-VP given is refused as unknown
        take(name, buffer, n);
        used = uint8_t(n);
    }
    void user_data(const char* name, const char*, uint8_t& used, uint8_t& capacity, uint8_t* buffer, uint8_t udl,
                   uint8_t dcs, uint8_t udhi) {
        // TP-UDL counts septets or octets depending on the coding scheme, so it is converted
        // first: ten packed septets take nine octets. The result is held against the buffer's
        // capacity before the copy.
        const uint32_t n = ksv::api::sms_ud_octets(dcs, udl);
        if (n > capacity) in_.refuse("TP-UDL", source_refusal::too_many, n, capacity);
        take(name, buffer, n);
        used = uint8_t(n);
        // The listing may be left out. When TP-UDHI is 0 a listing that was given is not read here
        // and is left for the source's finish() to find.
        if (udhi != 0 && in_.has("User-Data-Header")) check_header(buffer, n);
    }
    template <class Part>
    void when(bool condition, Part&& part) {
        if (condition) part();
    }
    // The optional end of a status report is there when its TP-PI is.
    template <class Part>
    void tail(bool, Part&& part) {
        if (in_.has("TP-PI")) part();
    }

private:
    // Exactly `n` octets of `name`.
    void take(const char* name, uint8_t* to, uint32_t n) {
        size_t count = 0;
        const uint8_t* data = in_.octets(name, &count);
        if (count != n) in_.refuse(name, source_refusal::count_differs, uint32_t(count), n);
        // An empty value skips the copy, since memcpy must not be given a null pointer even for
        // zero octets. The smaller of the two counts bounds what is read and written.
        if (count != 0) std::memcpy(to, data, count < n ? count : n);
    }

    // The listing must say what TP-UD holds: it is read from there, and an
    // edit of it alone would be lost.
    void check_header(const uint8_t* ud, uint32_t n) {
        const user_data_header h = parse_user_data_header(ud, n);
        const std::string at = root_ + ".user_data_header";
        // This lambda ends in a throw on each call, and the checks below depend on that: once the
        // counts are known to agree, h.elements[i] is in range for each item.
        const auto differs = [&](const std::string& member, const std::string& given, const std::string& held) {
            throw usage_error(at + member + ": " + given + " given, but tp_ud holds " + held +
                              " (the user data header is encoded from tp_ud)");
        };
        in_.begin_group("User-Data-Header");
        const uint32_t udhl = in_.value("UDHL", 8);
        if (!h.present) differs("", "a header", "none that fits");
        if (udhl != h.length) differs(".udhl", std::to_string(udhl), std::to_string(h.length));
        const uint32_t items = in_.begin_list("Information-Elements");
        if (items != h.elements.size())
            differs(".information_elements", std::to_string(items) + " elements", std::to_string(h.elements.size()));
        for (uint32_t i = 0; i < items; ++i) {
            in_.begin_item(i);
            const std::string item = ".information_elements[" + std::to_string(i) + "]";
            const udh_element& e = h.elements[i];
            const uint32_t iei = in_.value("IEI", 8);
            if (iei != e.iei) differs(item + ".iei", std::to_string(iei), std::to_string(e.iei));
            const uint32_t length = in_.value("IEDL", 8);
            if (length != e.length) differs(item + ".iedl", std::to_string(length), std::to_string(e.length));
            size_t count = 0;
            const uint8_t* data = in_.octets("IED", &count);
            // The count is compared first, so that memcmp stays within the element. The offset
            // counts from the start of TP-UD, with the UDHL octet at 0.
            if (count != e.length || std::memcmp(data, ud + e.offset, count) != 0)
                differs(item + ".ied", hex_string(data, count), hex_string(ud + e.offset, e.length));
            in_.end_item();
        }
        in_.end_list();
        in_.end_group();
    }

    ksv::field_source& in_;
    std::string root_;
};

// R is deduced from the initialiser passed in, which ties the result type to the id. A failed
// initialiser throws before the try block, so sms_release sees initialised results only.
template <class R>
encoded_message build_and_encode(uint16_t id, bool (*init)(R*), const nlohmann::json& fields) {
    R r;
    if (!init(&r)) throw std::runtime_error("out of memory");
    encoded_message m;
    try {
        json_source source(fields, "fields");
        tpdu_builder b(source, "fields");
        ksv::api::describe(b, r);
        // Finishing the source before encoding lets members that no field asked for be reported
        // instead of being dropped silently.
        source.finish();
        m.octets.assign(ksv::api::sms_encode_capacity, 0);
        const int32_t bits = ksv::api::sms_encode(id, &r, m.octets.data(), uint32_t(m.octets.size()));
        if (bits < 0) throw usage_error(std::string(structure_name(id, "TPDU")) + " does not encode");
        m.bits = uint32_t(bits);
        // The buffer starts at full capacity and is cut to what was written. The bit count is
        // taken as whole octets; 160 bits leave 20.
        m.octets.resize(m.bits / 8);
    } catch (...) {
        // The result has no destructor to rely on here, so it is released on this path as well as
        // on the normal one, and the same exception then travels on.
        ksv::api::sms_release(id, &r, false);
        throw;
    }
    ksv::api::sms_release(id, &r, false);
    return m;
}

}  // namespace

// The loop relies on the three TPDU ids being consecutive, with SMS-DELIVER first and SMS-SUBMIT
// last. `*id` is written only on a match.
bool tpdu_buildable(const std::string& text, uint16_t* id) {
    for (uint16_t i = ksv::api::sms_deliver_id; i <= ksv::api::sms_submit_id; ++i)
        if (text == std::to_string(i) || text == structure_name(i, "")) {
            *id = i;
            return true;
        }
    return false;
}

encoded_message tpdu_encode(uint16_t id, const nlohmann::json& fields, uint32_t octets) {
    if (octets != 0) throw usage_error("--octets: a TPDU takes the octets its fields give");
    switch (id) {
        case ksv::api::sms_submit_id: return build_and_encode(id, ksv::api::sms_submit_init, fields);
        case ksv::api::sms_deliver_id: return build_and_encode(id, ksv::api::sms_deliver_init, fields);
        case ksv::api::sms_status_report_id: return build_and_encode(id, ksv::api::sms_status_report_init, fields);
        default: throw usage_error(std::to_string(id) + " is not an SMS TPDU");
    }
}

}  // namespace ksvdump
