// Decodes random input as one of the 331 byte-code structures (picked by the
// first two octets), packs the result back, decodes that again and packs the
// second decode, all under the sanitizers. The packed message need not
// decode (an indefinite-length string longer than its maximum is taken by
// the decoder but refused in its definite form), nor pack to the same
// octets again (an empty choice packs to nothing, and nothing may decode as
// an alternative whose tag value is 0).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/program.h"

using namespace ksv::bytecode;

namespace {

constexpr uint32_t buffer_octets = 4096;

void require(bool ok) {
    if (!ok) std::abort();
}

struct buffer {
    std::vector<uint32_t> words = std::vector<uint32_t>(buffer_octets / 4, 0);
    uint8_t* data() { return reinterpret_cast<uint8_t*>(words.data()); }
};

// Packs `structure`; the octets written, or empty when pack refuses.
std::vector<uint8_t> pack_octets(uint16_t id, const void* structure, int32_t& bits) {
    std::vector<uint8_t> out(buffer_octets, 0);
    bits = pack(id, out.data(), buffer_octets, structure);
    if (bits < 0) return {};
    require(bits <= int32_t(8 * (buffer_octets - 1)));
    out.resize(size_t(bits + 7) / 8);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 1024) return 0;
    const uint16_t id = structure_ids()[((uint32_t(data[0]) << 8) | data[1]) % structure_count];
    // The decoder may remove end-of-contents octets in place: work on a copy.
    std::vector<uint8_t> input(data + 2, data + size);

    buffer first;
    if (unpack(id, first.data(), buffer_octets, input.data(), uint32_t(8 * input.size())) < 0) return 0;
    int32_t bits = 0;
    std::vector<uint8_t> message = pack_octets(id, first.data(), bits);
    if (bits < 0) return 0;  // a string the decoder left unread is refused with 17

    // Into an output of exactly `capacity` octets (so that the sanitizer sees
    // any write beyond it) the pack either fails or gives the same octets.
    const uint32_t capacity = 1 + (uint32_t(data[0] ^ data[size - 1]) % (uint32_t(message.size()) + 16));
    std::vector<uint8_t> tight(capacity, 0);
    const int32_t tight_bits = pack(id, tight.data(), capacity, first.data());
    require(tight_bits == -1 || (tight_bits == bits && std::memcmp(tight.data(), message.data(), message.size()) == 0));

    buffer second;
    std::vector<uint8_t> again_input = message;
    if (unpack(id, second.data(), buffer_octets, again_input.data(), uint32_t(bits)) < 0) return 0;
    int32_t again_bits = 0;
    pack_octets(id, second.data(), again_bits);
    return 0;
}
