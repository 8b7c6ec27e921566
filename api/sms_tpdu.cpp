/*
 * Turns SMS PDUs into result structures that own separately allocated buffers, and writes such
 * results back into octets. sms_unpack takes a zeroed block, lets the matching init function
 * attach the buffers, then decodes into it; sms_encode goes the other way. Both directions walk a
 * describe function, with sms_decoder or sms_encoder as its first argument. The caller owns an
 * unpacked result and ends it with sms_release under the same structure id.
 */
#include "api/sms_tpdu.h"

#include <cstdlib>
#include <cstring>

#include "api/sms_tpdu_operations.h"
#include "codec/bits/runtime_services.h"

namespace ksv::api {

namespace {

uint8_t* allocate_buffer(uint8_t capacity) {
    auto* b = static_cast<uint8_t*>(services.allocate(capacity));
    // Zeroed so that a host never sees stale heap octets beyond what was decoded.
    if (b != nullptr) std::memset(b, 0, capacity);
    return b;
}

// The user data capacity is read from the result, so it must be set before the call. All the
// allocations are tried before the check; if one fails, those that succeeded are released and the
// pointers nulled, so the caller has no buffers to free. A third_capacity of 0 means the structure
// has no third buffer, and its null pointer is then no failure.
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

// The high four bits choose the layout of the rest. For example 0x39 is group 3: compressed by bit
// 5, class 1 because bit 4 is set, alphabet 2 from bits 3 and 2. Groups 8 to 11 match no branch
// and keep the defaults.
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
        // The 32-bit 1 goes to octets 8 to 11, hence the 12 octets asked of the caller. memcpy is
        // used because a byte pointer promises no alignment.
        if (waiting != nullptr) {
            const uint32_t one = 1;
            std::memcpy(waiting + 8, &one, sizeof one);
            waiting[0] |= 2;
        }
    }
    // Alphabet value 3, as from 0x0C, falls back to the 7-bit default, so its user data length
    // counts septets.
    if (*alphabet == 3) *alphabet = 0;
}

uint32_t sms_ud_in_octets(uint8_t dcs) {
    uint32_t alphabet = 0, message_class = 0, compressed = 0;
    sms_dcs_parse(dcs, &alphabet, &message_class, &compressed, nullptr);
    return (compressed == 1 || alphabet == 1 || alphabet == 2) ? 1u : 0u;
}

uint32_t sms_ud_octets(uint8_t dcs, uint32_t udl) {
    if (sms_ud_in_octets(dcs) == 1) return udl;
    // Rounds septets up to whole octets: 160 give 161 * 7 / 8 = 140, 9 give 8, and 0 give 0. The
    // modulo keeps the product within 32 bits.
    return ((udl % 65536) + 1) * 7 / 8;
}

bool sms_submit_init(sms_submit_result* r) {
    // Clearing overwrites the pointers without releasing them, so a result that still owns buffers
    // must go through sms_release first.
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

// The decoders are the descriptions walked by sms_decoder.
template <class R>
uint32_t decode_described(R* r, const uint8_t* pdu, uint32_t bit, uint32_t octets) {
    sms_decoder in(pdu, bit, octets);
    describe(in, *r);
    return in.bits_read();
}

uint32_t sms_submit_decode(sms_submit_result* r, const uint8_t* pdu, uint32_t bit, uint32_t octets, uint32_t) {
    return decode_described(r, pdu, bit, octets);
}

uint32_t sms_deliver_decode(sms_deliver_result* r, const uint8_t* pdu, uint32_t bit, uint32_t octets, uint32_t) {
    return decode_described(r, pdu, bit, octets);
}

uint32_t sms_status_report_decode(sms_status_report_result* r, const uint8_t* pdu, uint32_t bit, uint32_t octets,
                                  uint32_t) {
    return decode_described(r, pdu, bit, octets);
}

// With ud starting 05 00 03, end is 6; the element at 1 has identifier 0, length 3 and data at
// offset 3, and the next position, 6, ends the walk. A header length of 0 gives 0 elements.
int32_t sms_udh_elements(const uint8_t* ud, size_t count, sms_udh_element* out, size_t room) {
    if (count == 0 || size_t(ud[0]) + 1 > count) return -1;
    const size_t end = 1 + size_t(ud[0]);
    int32_t found = 0;
    for (size_t at = 1; at < end; at += 2 + size_t(ud[at + 1])) {
        // The first test must come first: it keeps the read of the length octet inside the header.
        // The loop step relies on both having passed.
        if (at + 2 > end || at + 2 + ud[at + 1] > end) return -1;
        // Counting goes on when the room is used up, so the return value can exceed the entries
        // written.
        if (size_t(found) < room) out[found] = {ud[at], ud[at + 1], uint16_t(at + 2)};
        ++found;
    }
    return found;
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
    // A failed init has already released its buffers, which leaves just the block to free.
    if (!init(r)) {
        std::free(r);
        return nullptr;
    }
    // The bit count is dropped: a PDU that ends early still gives a result.
    decode(r, pdu, 0, octets, 0);
    return r;
}
}  // namespace

namespace {
template <class R>
int32_t encode_described(const void* result, uint8_t* out, uint32_t capacity) {
    // The description takes the result as it would fill it; the encoder only reads it.
    R& r = *const_cast<R*>(static_cast<const R*>(result));
    sms_encoder e(out, capacity);
    describe(e, r);
    return e.failed() ? -1 : int32_t(e.bits_written());
}
}  // namespace

int32_t sms_encode(uint16_t structure_id, const void* result, uint8_t* out, uint32_t capacity) {
    // Runs before the id is checked, so an unknown id also clears the output.
    if (capacity != 0) std::memset(out, 0, capacity);
    switch (structure_id) {
        case sms_submit_id: return encode_described<sms_submit_result>(result, out, capacity);
        case sms_deliver_id: return encode_described<sms_deliver_result>(result, out, capacity);
        case sms_status_report_id: return encode_described<sms_status_report_result>(result, out, capacity);
        default: return -1;
    }
}

void* sms_unpack(uint16_t structure_id, const uint8_t* pdu, uint32_t octets) {
    switch (structure_id) {
        case sms_submit_id: return make_and_decode(sms_submit_init, sms_submit_decode, pdu, octets);
        case sms_deliver_id: return make_and_decode(sms_deliver_init, sms_deliver_decode, pdu, octets);
        case sms_status_report_id:
            return make_and_decode(sms_status_report_init, sms_status_report_decode, pdu, octets);
        default: return nullptr;
    }
}

// The id selects the cast, so it must be the one the result was made with. The pointers are nulled
// so that a block kept by the caller holds no dangling ones.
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
        // Returns before the free below, so the block of an unknown id is left alone even when
        // free_block is set.
        default: return;
    }
    if (free_block) std::free(result);
}

}  // namespace ksv::api
