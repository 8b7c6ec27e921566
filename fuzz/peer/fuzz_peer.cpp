// Peer messages and structure ids with random content: msg_peer_unpack over
// the ids that pick a codec (with a well-formed header around random PDU
// octets, a random header checked by msg_peer_unpack_with_length, or a raw
// RLC/MAC buffer), and struct_unpack / struct_pack / struct_dealloc over
// 18045..18150 with random 23-octet blocks; local messages with random
// parameter blocks (their radio block pointers aimed at random radio blocks
// or null), checked by msg_local_unpack_with_length at exactly the size
// given, packed back and released. Every result is released.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "api/dispatch.h"
#include "api/structure_table.h"
#include "ksvdll/buffers.h"
#include "ksvdll/local_results.h"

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
    // The composite and mirror ids read a whole local parameter block (a
    // 4512 block's radio block pointers stay null); the others one radio
    // block.
    const ksv::api::structure_entry* table_row = ksv::api::find_structure(uint16_t(id));
    size_t octets = 23;
    if (table_row != nullptr && table_row->family == ksv::api::structure_family::composite)
        octets = uint16_t(id) == 18145 ? sizeof(local_block_4115) : sizeof(local_block_4512);
    if (table_row != nullptr && table_row->family == ksv::api::structure_family::mirror)
        octets = sizeof(local_block_4499);
    std::vector<uint8_t> block(octets, 0x2B);
    std::memcpy(block.data(), data, std::min(n, octets));
    if (uint16_t(id) == 18146)
        for (size_t i = 0; i < 4; ++i)
            std::memset(block.data() + offsetof(local_block_4512, entries) + i * sizeof(local_block_4512_entry) +
                            offsetof(local_block_4512_entry, radio_block),
                        0, sizeof(void*));
    void* s = nullptr;
    if (ksv::api::struct_unpack(id, block.data(), uint32_t(n), &s) != 1) return;
    // CSN.1 encoders get exactly the radio block they may fill.
    const ksv::api::structure_entry* row = table_row;
    std::vector<uint8_t> output(row != nullptr && ksv::api::is_csn_family(row->family) ? 23 : 4096);
    uint32_t bits = 0;
    ksv::api::struct_pack(id, s, output.data(), uint32_t(output.size()), &bits);
    ksv::api::struct_dealloc(uint16_t(id), s, 1);
}

const uint32_t local_ids[] = {4115, 4512, 4499, 4855, 4856, 4857, 4116};

// The parameter block is the input itself, in a buffer of exactly its size
// with block_length made to agree half of the time; a 4512 block's entry
// pointers go to radio blocks cut from the input or stay null.
void local_message(uint8_t selector, const uint8_t* data, size_t n) {
    const uint32_t local_id = local_ids[selector % (sizeof local_ids / sizeof local_ids[0])];
    std::vector<uint8_t> b(data, data + n);
    if (b.size() >= 4 && (selector & 0x80)) {
        const uint16_t length = uint16_t(b.size());
        std::memcpy(b.data() + 2, &length, 2);
    }
    std::vector<uint8_t> radio(4 * 23, 0x2B);
    if (local_id == 4512 && b.size() >= sizeof(local_block_4512)) {
        for (size_t i = 0; i < 4; ++i) {
            const size_t at = offsetof(local_block_4512, entries) + i * sizeof(local_block_4512_entry) +
                              offsetof(local_block_4512_entry, radio_block);
            const uint8_t* p = (b[at] & 1) ? radio.data() + 23 * i : nullptr;
            if (p != nullptr) std::memcpy(radio.data() + 23 * i, data + (n - 23) * i / 4, std::min<size_t>(23, n));
            std::memcpy(b.data() + at, &p, sizeof p);
        }
    }
    uint16_t id = 0;
    void* out = nullptr;
    if (ksv::api::msg_local_unpack_with_length(local_id, b.data(), &id, &out, uint32_t(b.size())) != 1) return;
    std::vector<uint8_t> output(220);
    uint32_t bits = 0;
    ksv::api::struct_pack(id, out, output.data(), uint32_t(output.size()), &bits);
    ksv::api::struct_dealloc(id, out, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t mode = data[0];
    const uint8_t selector = data[1];
    data += 2;
    size -= 2;
    const uint32_t peer_id = peer_ids[selector % (sizeof peer_ids / sizeof peer_ids[0])];
    switch (mode % 5) {
        case 0: peer_normal(peer_id, mode >> 5, data, size); break;
        case 1: peer_random_header(peer_id, data, size); break;
        case 2: peer_raw(selector, data, size); break;
        case 3: by_structure_id(selector, data, size); break;
        case 4: local_message(selector, data, size); break;
    }
    return 0;
}
