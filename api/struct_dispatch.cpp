// Decode, encode and release by structure id. Byte-code ids go to the
// byte-code engine; ids 18045 to 18150 and the ids beyond the catalogue are
// bound to their family by the structure tables; everything else is refused.
#include <cstdlib>

#include "api/dispatch.h"
#include "api/family_calls.h"
#include "api/local_messages.h"
#include "api/pending_csn_results.h"
#include "api/sms_tpdu.h"
#include "api/structure_table.h"
#include "codec/bytecode/bytecode.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "ksvdll/ids.h"

namespace ksv::api {

namespace {

using sf = structure_family;

// Gen and CSN.1 structures are always decoded from one radio block,
// whatever length the caller gives.
constexpr uint32_t radio_block_octets = 23;
constexpr uint32_t bytecode_block_octets = 4096;

// Byte-code space for decoding and releasing (28044 is byte-code only for
// struct_pack).
constexpr bool is_bytecode_id(uint16_t id) { return id < 18044 || id > 28044; }

// A catalogue name exactly where a structure starts: the start table
// answers without the name search.
bool bytecode_known(uint16_t id) {
    bytecode::init();
    return bytecode::is_structure_start(id);
}

int32_t unpack_bytecode(uint16_t id, const void* input, uint32_t input_octets, void** out) {
    if (!bytecode_known(id)) return 0;
    const uint32_t bits = (input_octets % 65536) * 8;
    if (input == nullptr && bits != 0) return 0;
    // The engine only writes to its input when it removes end-of-contents
    // octets of an indefinite-length element, which the caller allows.
    auto* octets = static_cast<uint8_t*>(const_cast<void*>(input));
    void* block = bytecode::unpack_to_new_block(id, bytecode_block_octets, octets, bits);
    if (block == nullptr) return 0;
    *out = block;
    return 1;
}

}  // namespace

int32_t struct_unpack(uint32_t structure_id, const void* input, uint32_t input_octets, void** out) {
    const uint16_t id = uint16_t(structure_id);
    if (out == nullptr) return 0;
    if (is_bytecode_id(id)) return unpack_bytecode(id, input, input_octets, out);
    const structure_entry* row = find_structure(id);
    if (row == nullptr || input == nullptr) return 0;
    const auto* octets = static_cast<const uint8_t*>(input);
    void* result = nullptr;
    switch (row->family) {
        case sf::gen: result = decode_gen(*row, octets, radio_block_octets); break;
        case sf::gen_in_csn_block: result = decode_gen_in_csn_block(*row, octets, radio_block_octets, true); break;
        case sf::csn: result = decode_csn(*row, octets, radio_block_octets); break;
        // The input is the local parameter block the result is made from.
        case sf::composite: {
            uint16_t ignored_id = 0;
            const uint32_t local_id = id == KSV_ID_LOCAL_RESULT ? KSV_LOCAL_RADIO_BLOCK : KSV_LOCAL_BLOCK_LIST;
            return local_unpack(local_id, octets, unknown_block_octets, &ignored_id, out);
        }
        case sf::mirror: result = build_mirror(id, octets, unknown_block_octets); break;
        // Peer-only and release-only CSN.1 structures have no decode by id.
        case sf::csn_peer_only:
        case sf::csn_release_only:
        case sf::none: break;
    }
    if (result == nullptr) return 0;
    *out = result;
    return 1;
}

int32_t struct_pack(uint32_t structure_id, const void* structure, void* output, uint32_t capacity,
                    uint32_t* bit_count) {
    const uint16_t id = uint16_t(structure_id);
    if (structure == nullptr || output == nullptr) return 0;
    uint32_t ignored_count = 0;
    uint32_t* count = bit_count != nullptr ? bit_count : &ignored_count;
    if (id < 18044 || id >= 28044) {
        if (!bytecode_known(id)) return 0;
        const int32_t n = bytecode::pack(id, output, capacity, structure);
        *count = uint32_t(n);
        return n == bytecode::failed ? 0 : 1;
    }
    const structure_entry* row = find_structure(id);
    if (row == nullptr) return 0;
    auto* octets = static_cast<uint8_t*>(output);
    uint32_t n = 0;
    switch (row->family) {
        case sf::gen:
        case sf::gen_in_csn_block: n = encode_gen(*row, structure, octets, capacity); break;
        case sf::csn: n = encode_csn(*row, structure, octets, capacity); break;
        case sf::composite: return pack_parameter_block(id, structure, octets, capacity, count);
        case sf::csn_peer_only:
        case sf::csn_release_only:
        case sf::mirror:
        case sf::none: return 0;
    }
    *count = n;
    return n != 0 ? 1 : 0;
}

int32_t struct_dealloc(uint16_t structure_id, void* structure, uint32_t free_block) {
    const uint16_t id = structure_id;
    if (structure == nullptr) return 0;
    const bool free_it = free_block != 0;
    if (is_bytecode_id(id)) {
        if (free_it) bytecode::release_block(structure);
        return 1;
    }
    if (is_sms_structure(id)) {
        sms_release(id, structure, free_it);
        return 1;
    }
    const structure_entry* row = find_structure(id);
    if (row == nullptr) return 1;
    switch (row->family) {
        case sf::none: break;
        case sf::gen: release_gen(*row, structure, free_it); break;
        // A csn_result_block carries its memory list in front: one release
        // frees the structure and everything its decoder allocated.
        case sf::gen_in_csn_block:
        case sf::csn_peer_only: csn::result_release(structure); break;
        // The address may be a copy inside a local result: its record, when
        // it has one, holds the CSN.1 memory to release.
        case sf::csn:
        case sf::csn_release_only:
            if (!pending_release(structure)) csn::result_release(structure);
            break;
        case sf::composite:
            release_composite(id, structure);
            if (free_it) std::free(structure);
            break;
        case sf::mirror:
            release_mirror(id, structure);
            if (free_it) std::free(structure);
            break;
    }
    return 1;
}

}  // namespace ksv::api
