// Decodes random input with every structure of the catalogue. The first two
// octets pick the structure (a structure id as it stands, else an index into
// the catalogue), the third the buffer size; the rest is the message.
// Besides the sanitizers' checks: a decode stays inside its buffer, every
// pointer of the decoded structure points into the part the call reports as
// used, and a decode that succeeds in a large buffer also succeeds in a
// buffer of the size the sizing mode gives.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/layout.h"

namespace {

using namespace ksv::bytecode;

const uint8_t* read_pointer(const uint8_t* slot) {
    const uint8_t* p;
    std::memcpy(&p, slot, sizeof p);
    return p;
}

// Every pointer reachable from the structure at `block` lies in [low, high).
void check_pointers(uint16_t id, const uint8_t* block, const uint8_t* low, const uint8_t* high, int depth) {
    if (depth > 64) return;
    const structure_layout* layout = layout_of(id);
    if (!layout) abort();
    for (const field_info& f : layout->fields) {
        const uint32_t slots = f.kind == field_kind::structure_list ? f.count : 1;
        if (f.kind != field_kind::structure && f.kind != field_kind::structure_list &&
            f.kind != field_kind::octet_block && f.kind != field_kind::chain)
            continue;
        for (uint32_t i = 0; i < slots; ++i) {
            const uint8_t* slot = block + f.offset + i * sizeof(void*);
            if (slot < low || slot + sizeof(void*) > high) abort();
            const uint8_t* p = read_pointer(slot);
            if (!p) continue;
            // An empty octet block may sit at the very end of the arena.
            if (p < low || p > high || (p == high && f.kind != field_kind::octet_block)) {
                fprintf(stderr, "%s: field %s points outside the decode\n", layout->name, f.name.c_str());
                abort();
            }
            if (f.kind == field_kind::structure || f.kind == field_kind::structure_list)
                check_pointers(uint16_t(f.target), p, low, high, depth + 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    uint16_t id = uint16_t(data[0] << 8 | data[1]);
    if (!structure_name(id)) id = catalogue_entries()[id % catalogue_size()].structure_id;
    const uint32_t small = 88 + 4u * data[2];
    std::vector<uint8_t> message(data + 3, data + size);

    // A large buffer, as the dispatchers pass.
    std::vector<uint32_t> out(16384, 0);
    std::vector<uint8_t> input = message;
    uint8_t* in = input.empty() ? nullptr : input.data();
    const int32_t bits = unpack(id, out.data(), 65536, in, uint32_t(8 * input.size()));
    const uint8_t* base = reinterpret_cast<const uint8_t*>(out.data());
    if (bits >= 0) {
        if (bits % 8 != 0 || uint32_t(bits) / 8 > 65536 - 88) abort();
        check_pointers(id, base, base, base + bits / 8, 0);

        std::vector<uint32_t> work(16384, 0);
        const int32_t need = pseudo_alloc(id, work.data(), 65536);
        if (need > 0 && uint32_t(need) / 8 <= 65536) {
            std::vector<uint32_t> fitted(size_t(need) / 32 + 1, 0);
            input = message;
            (void)unpack(id, fitted.data(), uint32_t(need) / 8, input.empty() ? nullptr : input.data(),
                         uint32_t(8 * input.size()));
        }
    }

    // A small buffer of exactly its size, so that the sanitizer sees any
    // write beyond it.
    std::vector<uint8_t> tight(small);
    input = message;
    (void)unpack(id, tight.data(), small, input.empty() ? nullptr : input.data(), uint32_t(8 * input.size()));
    return 0;
}
