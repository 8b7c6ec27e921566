// Peer messages and structure ids with random content: msg_peer_unpack over
// the ids that pick a codec (with a well-formed header around random PDU
// octets, a random header checked by msg_peer_unpack_with_length, or a raw
// RLC/MAC buffer), and struct_unpack / struct_pack / struct_dealloc over
// 18045..18150 with random 23-octet blocks. Every result is released.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "api/dispatch.h"
#include "api/structure_table.h"
#include "ksvdll/buffers.h"

namespace {

const uint32_t peer_ids[] = {4343, 4344, 4598, 4599, 4600, 4602, 4603, 919,  1806, 1809, 0xFEFEFEFE,
                             4342, 4601, 920,  1780, 502,  506,  511,  532,  562,  564,  623,
                             627,  906,  907,  909,  4902, 5223, 17245, 17252, 17253, 1};

void release(int32_t result, uint16_t id, void* out) {
    if (result == 1) ksv::api::struct_dealloc(id, out, 1);
}

void peer_normal(uint32_t peer_id, uint8_t head_room, const uint8_t* pdu, size_t n) {
    std::vector<uint8_t> b(8 + head_room + n);
    const peer_buffer h{uint16_t(n), 0, head_room, 0};
    std::memcpy(b.data(), &h, sizeof h);
    if (n != 0) std::memcpy(b.data() + 8 + head_room, pdu, n);
    uint16_t id = 0;
    void* out = nullptr;
    // A buffer given under the raw id without its size must hold the raw
    // header; with its size it may be anything.
    if (peer_id == 0xFEFEFEFE)
        release(ksv::api::msg_peer_unpack_with_length(peer_id, b.data(), &id, &out, uint32_t(b.size())), id, out);
    else
        release(ksv::api::msg_peer_unpack(peer_id, b.data(), &id, &out), id, out);
}

// The header is whatever the input says; the length check must keep every
// read inside the buffer.
void peer_random_header(uint32_t peer_id, const uint8_t* data, size_t n) {
    std::vector<uint8_t> b(data, data + n);
    uint16_t id = 0;
    void* out = nullptr;
    release(ksv::api::msg_peer_unpack_with_length(peer_id, b.data(), &id, &out, uint32_t(b.size())), id, out);
}

void peer_raw(uint8_t shape, const uint8_t* raw, size_t n) {
    const uint32_t tag_span = 50 + (shape & 0x3F);
    // Without its size the buffer must hold a whole radio block at the tag
    // span, whatever raw_length says; short raw data is padded.
    std::vector<uint8_t> b(12 + tag_span + std::max<size_t>(n, 23), 0);
    std::fill(b.begin() + 12 + tag_span, b.end(), uint8_t(0x2B));
    const uint32_t raw_length = uint32_t(n);
    // The normal-form view of the same header must stay inside the buffer.
    const uint16_t pdu_length = uint16_t((shape >> 6) <= 1 ? n : (n + 4) / 2);
    std::memcpy(b.data(), &pdu_length, 2);
    std::memcpy(b.data() + 4, &tag_span, 4);
    std::memcpy(b.data() + 8, &raw_length, 4);
    std::memcpy(b.data() + 12, KSV_RAW_MAC_TAG, KSV_RAW_MAC_TAG_SIZE);
    if ((shape >> 6) == 3 && n != 0) b[12 + raw[0] % KSV_RAW_MAC_TAG_SIZE] ^= 1;
    if (n != 0) std::memcpy(b.data() + 12 + tag_span, raw, n);
    uint16_t id = 0;
    void* out = nullptr;
    release(ksv::api::msg_peer_unpack(0xFEFEFEFE, b.data(), &id, &out), id, out);
}

void by_structure_id(uint8_t selector, const uint8_t* data, size_t n) {
    const uint32_t id = 18045u + selector % 106u + ((selector & 0x80) ? 0x10000u : 0u);
    uint8_t block[23];
    std::memset(block, 0x2B, sizeof block);
    std::memcpy(block, data, n < sizeof block ? n : sizeof block);
    void* s = nullptr;
    if (ksv::api::struct_unpack(id, block, uint32_t(n), &s) != 1) return;
    // CSN.1 encoders get exactly the radio block they may fill.
    const ksv::api::structure_entry* row = ksv::api::find_structure(uint16_t(id));
    std::vector<uint8_t> output(row != nullptr && ksv::api::is_csn_family(row->family) ? 23 : 4096);
    uint32_t bits = 0;
    ksv::api::struct_pack(id, s, output.data(), uint32_t(output.size()), &bits);
    ksv::api::struct_dealloc(uint16_t(id), s, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t mode = data[0];
    const uint8_t selector = data[1];
    data += 2;
    size -= 2;
    const uint32_t peer_id = peer_ids[selector % (sizeof peer_ids / sizeof peer_ids[0])];
    switch (mode % 4) {
        case 0: peer_normal(peer_id, mode >> 5, data, size); break;
        case 1: peer_random_header(peer_id, data, size); break;
        case 2: peer_raw(selector, data, size); break;
        case 3: by_structure_id(selector, data, size); break;
    }
    return 0;
}
