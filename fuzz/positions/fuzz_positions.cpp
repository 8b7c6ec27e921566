// Field positions on random input, in every family: a structure picked by
// the first two octets decodes the rest with a field trace, and each
// printed field that has a position holds the message's bits there (or
// their reading: an L/H bit, a sign-extended or last-octet BER value).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "codec/bits/bits.h"
#include "codec/bits/decode_status.h"
#include "codec/bits/field_sink.h"
#include "codec/bits/field_trace.h"
#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/layout.h"
#include "codec/rr/rr_registry.h"
#include "interfaces/asn/rr/src/csn_registry.h"

namespace {

// Runs one decoder on fuzz input while a field trace is open, then prints the decoded structure
// into a sink that traps on a mismatch. The link between the two passes is the address of each
// stored field: the sink looks it up in the positions and reads the message again there. So the
// structure must stay where it was decoded until printing ends. The sink copies neither the
// positions nor the message, and both must outlive it. Values without an address or a position
// pass unchecked.
class checking_sink final : public ksv::field_sink {
public:
    checking_sink(const ksv::field_positions& p, const uint8_t* m, size_t n) : positions_(p), message_(m), size_(n) {}
    void begin_group(const char*) override {}
    void end_group() override {}
    void begin_list(const char*) override {}
    void end_list() override {}
    void value(const char*, uint32_t, uint32_t) override {}
    void value_at(const void* stored, const char* name, uint32_t v, uint32_t) override {
        const auto at = positions_.find(stored);
        if (!at) return;
        // The bits are read back into a 32-bit value, so a wider position could not be compared.
        if (at->width_bits > 32) __builtin_trap();
        const uint32_t o = at->bit_offset, w = at->width_bits;
        const uint32_t raw = ksv::bits_get_within(message_, o, w, size_);
        const bool lh = w == 1 && v == (raw ^ ksv::padding_bit(o % 8));
        // With w = 8 and raw = 0xFE, a signed field prints as 0xFFFFFFFE. The bounds on w keep the
        // shift by w - 1 valid.
        const bool sign_extended = w != 0 && w < 32 && (raw >> (w - 1)) == 1 && v == (raw | ~ksv::bit_mask(w));
        // A 16-bit field holding 0x0102 may print as 2.
        const bool last_octet = w > 8 && w % 8 == 0 && v == (raw & 0xFF);
        if (v != raw && !lh && !sign_extended && !last_octet) {
            std::fprintf(stderr, "%s: %u, but the message has %u at [%u+%u]\n", name ? name : "item", v, raw, o, w);
            __builtin_trap();
        }
    }
    void octets(const char*, const uint8_t* data, size_t count) override {
        if (count == 0) return;
        const auto at = positions_.find(data);
        if (!at) return;
        // The sum is 64 bits wide so that adding 7 cannot wrap.
        if ((uint64_t(at->width_bits) + 7) / 8 != count) __builtin_trap();
        for (uint32_t i = 0; i < count; ++i) {
            // A width of 12 bits gives n = 8, then 4. The last octet is left-aligned, so it is
            // shifted right by 8 - n before comparing.
            const uint32_t n = at->width_bits - 8 * i < 8 ? at->width_bits - 8 * i : 8;
            if (uint32_t(data[i] >> (8 - n)) != ksv::bits_get_within(message_, at->bit_offset + 8 * i, n, size_))
                __builtin_trap();
        }
    }

private:
    const ksv::field_positions& positions_;
    const uint8_t* message_;
    size_t size_;
};

void bytecode(size_t pick, std::vector<uint8_t>& message) {
    const auto& layouts = ksv::bytecode::all_layouts();
    const uint16_t id = layouts[pick % layouts.size()].structure_id;
    std::vector<uint32_t> out(16384 / 4);
    ksv::field_positions p;
    p.message(message.data(), message.size());
    {
        // The inner block ends the trace before anything is printed.
        ksv::field_trace_scope scope(&p);
        if (ksv::bytecode::unpack(id, out.data(), 16384, message.data(), uint32_t(8 * message.size())) < 0) return;
    }
    checking_sink sink(p, message.data(), message.size());
    ksv::bytecode::print(id, out.data(), sink);
}

void radio_resource(size_t pick, const std::vector<uint8_t>& message) {
    const ksv::rr::rr_codec& c = *ksv::rr::codec_at(pick % ksv::rr::codec_count());
    std::vector<uint8_t> block(23, 0x2B);
    // A short message keeps 0x2B padding behind it and a long one is cut at 23 octets. The empty
    // case is skipped because data() may then be null.
    if (!message.empty()) std::memcpy(block.data(), message.data(), message.size() < 23 ? message.size() : 23);
    std::vector<uint8_t> structure(c.size);
    c.init(structure.data());
    ksv::decode_status status{};
    ksv::decode_status_init(&status);
    ksv::field_positions p;
    p.message(block.data(), block.size());
    {
        ksv::field_trace_scope scope(&p);
        c.decode(structure.data(), block.data(), 0, 23, &status);
    }
    checking_sink sink(p, block.data(), block.size());
    c.print(structure.data(), sink);
    c.release(structure.data());
}

// Every CSN.1 codec in id order, those beyond the catalogue's ids too.
const std::vector<const ksv::csn::csn_codec*>& csn_codecs() {
    static const std::vector<const ksv::csn::csn_codec*> all = [] {
        std::vector<const ksv::csn::csn_codec*> v;
        // Ascending ids keep the index order stable, so a saved input picks the same codec again.
        for (uint32_t id = 18045; id <= 28043; ++id)
            if (const ksv::csn::csn_codec* c = ksv::csn::find_codec(uint16_t(id))) v.push_back(c);
        return v;
    }();
    return all;
}

void csn(size_t pick, const std::vector<uint8_t>& message) {
    const auto& all = csn_codecs();
    if (all.empty()) return;
    const ksv::csn::csn_codec* c = all[pick % all.size()];
    std::vector<uint8_t> block(23, 0x2B);
    if (!message.empty()) std::memcpy(block.data(), message.data(), message.size() < 23 ? message.size() : 23);
    void* result = nullptr;
    ksv::csn::result_create(&result, c->size);
    if (result == nullptr) return;
    ksv::csn::csn_failure_record failure{};
    ksv::field_positions p;
    p.message(block.data(), block.size());
    {
        ksv::field_trace_scope scope(&p);
        c->decode(result, block.data(), 0, 23, &failure, nullptr);
    }
    // A failed decode is not printed, but its result is still released below.
    if (failure.word[0] == 0 && c->print != nullptr) {
        checking_sink sink(p, block.data(), block.size());
        c->print(result, sink);
    }
    ksv::csn::result_release(result);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    std::vector<uint8_t> message(data + 2, data + size);
    // Octets 0x05 0x01 give family 1 and pick 0x100 | 1 = 257.
    const size_t pick = size_t(data[1]) << 8 | data[0] >> 2;
    switch (data[0] & 3) {
        case 0: bytecode(pick, message); break;
        case 1: radio_resource(pick, message); break;
        // Values 2 and 3 both land here, giving CSN.1 half of the first octets.
        default: csn(pick, message); break;
    }
    return 0;
}
