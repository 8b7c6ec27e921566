#include "api/sms_tpdu.h"

#include <cstdlib>
#include <cstring>

#include "codec/bits/bits.h"
#include "codec/bits/runtime_services.h"

namespace ksv::api {

namespace {

// Reads whole octets from any bit position of a PDU of known length; a field
// that does not fit is not read, and nothing after it is read either.
class tpdu_reader {
public:
    tpdu_reader(const uint8_t* pdu, uint32_t bit, uint32_t octets) : pdu_(pdu), start_(bit), bit_(bit), end_(octets * 8u) {}

    bool fits(uint32_t n) const { return !stopped_ && bit_ <= end_ && n <= (end_ - bit_) / 8; }

    // n octets into `to`; false (and stopped) when they do not fit.
    bool take(uint8_t* to, uint32_t n) {
        if (!fits(n)) {
            stopped_ = true;
            return false;
        }
        for (uint32_t i = 0; i < n; ++i) {
            to[i] = uint8_t(bits_get_8(pdu_ + bit_ / 8, bit_ % 8, 8));
            bit_ += 8;
        }
        return true;
    }
    bool take(uint8_t& to) { return take(&to, 1); }

    uint32_t bits_read() const { return bit_ - start_; }

private:
    const uint8_t* pdu_;
    uint32_t start_;
    uint32_t bit_;
    uint32_t end_;
    bool stopped_ = false;
};

bool take_first_octet(tpdu_reader& in, sms_first_octet& f) {
    uint8_t v = 0;
    if (!in.take(v)) return false;
    f.rp = uint8_t(v >> 7);
    f.udhi = uint8_t((v >> 6) & 1);
    f.third = uint8_t((v >> 5) & 1);
    f.fourth = uint8_t((v >> 3) & 3);
    f.fifth = uint8_t((v >> 2) & 1);
    f.mti = uint8_t(v & 3);
    return true;
}

// Number of digits (stored as at most 20), type of address, then the digit
// octets. Returns the digit octets the address claims.
uint32_t take_address(tpdu_reader& in, uint8_t* buffer) {
    if (!in.take(buffer, 2)) return 0;
    if (buffer[0] > sms_address_digits_limit) buffer[0] = sms_address_digits_limit;
    const uint32_t digit_octets = (uint32_t(buffer[0]) + 1) / 2;
    in.take(buffer + 2, digit_octets);
    return digit_octets;
}

void take_user_data(tpdu_reader& in, uint8_t dcs, uint8_t udl, uint8_t capacity, uint8_t* buffer, uint8_t& used) {
    uint32_t n = sms_ud_octets(dcs, udl);
    if (n > capacity) n = capacity;
    if (in.take(buffer, n)) used = uint8_t(n);
}

uint8_t* allocate_buffer(uint8_t capacity) {
    auto* b = static_cast<uint8_t*>(services.allocate(capacity));
    // Zeroed so that a host never sees stale heap octets beyond what was decoded.
    if (b != nullptr) std::memset(b, 0, capacity);
    return b;
}

template <class R>
bool allocate_buffers(R* r, uint8_t*& third, uint8_t third_capacity) {
    r->address = allocate_buffer(sms_address_capacity);
    third = third_capacity != 0 ? allocate_buffer(third_capacity) : nullptr;
    r->user_data = allocate_buffer(r->user_data_capacity);
    if (r->address != nullptr && (third_capacity == 0 || third != nullptr) && r->user_data != nullptr) return true;
    services.release(r->address);
    services.release(third);
    services.release(r->user_data);
    r->address = nullptr;
    third = nullptr;
    r->user_data = nullptr;
    return false;
}

}  // namespace

void sms_dcs_parse(uint8_t dcs, uint32_t* alphabet, uint32_t* message_class, uint32_t* compressed, uint8_t* waiting) {
    *alphabet = 0;
    *message_class = 4;
    *compressed = 0;
    if (dcs == 0) return;
    const uint32_t group = dcs >> 4;
    if (group == 15) {
        if (dcs & 0x08) {
            *alphabet = 3;
        } else {
            *message_class = dcs & 3u;
            *alphabet = (dcs >> 2) & 1u;
        }
    } else if (group <= 7) {
        *message_class = (dcs & 0x10) ? (dcs & 3u) : 4u;
        *alphabet = (dcs >> 2) & 3u;
        *compressed = (dcs & 0x20) ? 1u : 0u;
    } else if (group >= 12) {
        if (group == 14) *alphabet = 2;
        if (waiting != nullptr) {
            const uint32_t one = 1;
            std::memcpy(waiting + 8, &one, sizeof one);
            waiting[0] |= 2;
        }
    }
    if (*alphabet == 3) *alphabet = 0;
}

uint32_t sms_ud_in_octets(uint8_t dcs) {
    uint32_t alphabet = 0, message_class = 0, compressed = 0;
    sms_dcs_parse(dcs, &alphabet, &message_class, &compressed, nullptr);
    return (compressed == 1 || alphabet == 1 || alphabet == 2) ? 1u : 0u;
}

uint32_t sms_ud_octets(uint8_t dcs, uint32_t udl) {
    if (sms_ud_in_octets(dcs) == 1) return udl;
    return ((udl % 65536) + 1) * 7 / 8;
}

bool sms_submit_init(sms_submit_result* r) {
    std::memset(r, 0, sizeof *r);
    r->address_capacity = sms_address_capacity;
    r->validity_capacity = sms_validity_capacity;
    r->user_data_capacity = sms_user_data_capacity;
    return allocate_buffers(r, r->validity, sms_validity_capacity);
}

bool sms_deliver_init(sms_deliver_result* r) {
    std::memset(r, 0, sizeof *r);
    r->address_capacity = sms_address_capacity;
    r->user_data_capacity = sms_user_data_capacity;
    uint8_t* none = nullptr;
    return allocate_buffers(r, none, 0);
}

bool sms_status_report_init(sms_status_report_result* r) {
    std::memset(r, 0, sizeof *r);
    r->address_capacity = sms_address_capacity;
    r->user_data_capacity = sms_status_user_data_capacity;
    uint8_t* none = nullptr;
    return allocate_buffers(r, none, 0);
}

uint32_t sms_submit_decode(sms_submit_result* r, const uint8_t* pdu, uint32_t bit, uint32_t octets, uint32_t) {
    tpdu_reader in(pdu, bit, octets);
    if (!take_first_octet(in, r->first) || !in.take(r->mr)) return in.bits_read();
    take_address(in, r->address);
    if (!in.take(r->pid) || !in.take(r->dcs)) return in.bits_read();
    const uint8_t vpf = r->first.fourth;
    const uint8_t validity = (vpf == 1 || vpf == 3) ? 7 : (vpf == 2 ? 1 : 0);
    if (!in.take(r->validity, validity)) return in.bits_read();
    r->validity_used = validity;
    if (in.take(r->udl) && r->udl != 0)
        take_user_data(in, r->dcs, r->udl, r->user_data_capacity, r->user_data, r->user_data_used);
    return in.bits_read();
}

uint32_t sms_deliver_decode(sms_deliver_result* r, const uint8_t* pdu, uint32_t bit, uint32_t octets, uint32_t) {
    tpdu_reader in(pdu, bit, octets);
    if (!take_first_octet(in, r->first)) return in.bits_read();
    take_address(in, r->address);
    if (!in.take(r->pid) || !in.take(r->dcs) || !in.take(r->scts, 7)) return in.bits_read();
    if (in.take(r->udl) && r->udl != 0)
        take_user_data(in, r->dcs, r->udl, r->user_data_capacity, r->user_data, r->user_data_used);
    return in.bits_read();
}

uint32_t sms_status_report_decode(sms_status_report_result* r, const uint8_t* pdu, uint32_t bit, uint32_t octets,
                                  uint32_t) {
    tpdu_reader in(pdu, bit, octets);
    if (!take_first_octet(in, r->first) || !in.take(r->mr)) return in.bits_read();
    const uint32_t digit_octets = take_address(in, r->address);
    if (!in.take(r->scts, 7) || !in.take(r->dt, 7) || !in.take(r->st)) return in.bits_read();
    // The parameter indicator and what it announces are optional at the end.
    if (octets <= 19 + digit_octets || !in.take(r->pi)) return in.bits_read();
    if ((r->pi & 1) && !in.take(r->pid)) return in.bits_read();
    if ((r->pi & 2) && !in.take(r->dcs)) return in.bits_read();
    if ((r->pi & 4) && in.take(r->udl) && r->udl != 0)
        take_user_data(in, r->dcs, r->udl, r->user_data_capacity, r->user_data, r->user_data_used);
    return in.bits_read();
}

uint16_t sms_structure_for_peer(uint32_t peer_message_id) {
    switch (peer_message_id) {
        case 919: return sms_submit_id;
        case 1806: return sms_deliver_id;
        case 1809: return sms_status_report_id;
        default: return 65535;
    }
}

namespace {
template <class R>
void* make_and_decode(bool (*init)(R*), uint32_t (*decode)(R*, const uint8_t*, uint32_t, uint32_t, uint32_t),
                      const uint8_t* pdu, uint32_t octets) {
    auto* r = static_cast<R*>(zeroing_alloc(sizeof(R)));
    if (r == nullptr) return nullptr;
    if (!init(r)) {
        std::free(r);
        return nullptr;
    }
    decode(r, pdu, 0, octets, 0);
    return r;
}
}  // namespace

void* sms_unpack(uint16_t structure_id, const uint8_t* pdu, uint32_t octets) {
    switch (structure_id) {
        case sms_submit_id: return make_and_decode(sms_submit_init, sms_submit_decode, pdu, octets);
        case sms_deliver_id: return make_and_decode(sms_deliver_init, sms_deliver_decode, pdu, octets);
        case sms_status_report_id:
            return make_and_decode(sms_status_report_init, sms_status_report_decode, pdu, octets);
        default: return nullptr;
    }
}

void sms_release(uint16_t structure_id, void* result, bool free_block) {
    switch (structure_id) {
        case sms_submit_id: {
            auto* r = static_cast<sms_submit_result*>(result);
            services.release(r->address);
            services.release(r->validity);
            services.release(r->user_data);
            r->address = r->validity = r->user_data = nullptr;
            break;
        }
        case sms_deliver_id: {
            auto* r = static_cast<sms_deliver_result*>(result);
            services.release(r->address);
            services.release(r->user_data);
            r->address = r->user_data = nullptr;
            break;
        }
        case sms_status_report_id: {
            auto* r = static_cast<sms_status_report_result*>(result);
            services.release(r->address);
            services.release(r->user_data);
            r->address = r->user_data = nullptr;
            break;
        }
        default: return;
    }
    if (free_block) std::free(result);
}

}  // namespace ksv::api
