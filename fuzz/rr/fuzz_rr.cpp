// One radio resource type or EGPRS header codec per input (the first octet
// picks it) on random input: init, decode from a buffer of exactly the
// budget's octets, encode the result, decode the encoding again, release.
// With a budget of one radio block, every block that decodes within it is a
// fixed point after one round trip: its structure encodes into a block of
// spare padding and that block decodes to the same structure (compared
// through the printer).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "codec/bits/decode_status.h"
#include "codec/bits/field_sink.h"
#include "codec/rr/rr_registry.h"

namespace {

class text_sink final : public ksv::field_sink {
public:
    std::string text;
    void begin_group(const char*) override { text += '{'; }
    void end_group() override { text += '}'; }
    void begin_list(const char*) override { text += '['; }
    void end_list() override { text += ']'; }
    void value(const char*, uint32_t v, uint32_t width) override {
        text += std::to_string(v) + '/' + std::to_string(width) + ',';
    }
    void octets(const char*, const uint8_t* data, size_t count) override {
        text += '<';
        text.append(reinterpret_cast<const char*>(data), count);
        text += '>';
    }
};

constexpr uint32_t block_octets = 23;

// The decoded structure `s` (read from a block; a decode that took a field
// past the block failed) against a second decode of its own encoding.
void check_fixed_point(const ksv::rr::rr_codec& c, const void* s) {
    text_sink first;
    c.print(s, first);
    uint8_t out[block_octets];
    std::memset(out, 0x2B, sizeof out);
    if (c.encode_within(out, s, 0, block_octets) == 0) __builtin_trap();
    std::vector<uint8_t> again(c.size);
    c.init(again.data());
    ksv::decode_status status{};
    ksv::decode_status_init(&status);
    c.decode(again.data(), out, 0, block_octets, &status);
    text_sink second;
    c.print(again.data(), second);
    c.release(again.data());
    if (ksv::decode_status_has_failed(&status) || second.text != first.text) __builtin_trap();
}

class null_sink : public ksv::field_sink {
public:
    void begin_group(const char*) override {}
    void end_group() override {}
    void begin_list(const char*) override {}
    void end_list() override {}
    void value(const char*, uint32_t, uint32_t) override {}
    void octets(const char*, const uint8_t* data, size_t count) override {
        volatile uint8_t sum = 0;
        for (size_t i = 0; i < count; ++i) sum = uint8_t(sum + data[i]);
    }
};

constexpr size_t encode_room = 65536;

void run_type(const ksv::rr::rr_codec& c, const uint8_t* data, size_t size, bool block_budget) {
    // A budget of 23 octets (zero-extended) or of the input's own length.
    const size_t budget = block_budget ? 23 : size;
    std::unique_ptr<uint8_t[]> input(new uint8_t[budget == 0 ? 1 : budget]());
    std::memcpy(input.get(), data, size < budget ? size : budget);

    std::vector<uint8_t> structure(c.size);
    c.init(structure.data());
    ksv::decode_status status{};
    ksv::decode_status_init(&status);
    c.decode(structure.data(), input.get(), 0, uint32_t(budget), &status);
    null_sink sink;
    c.print(structure.data(), sink);
    if (block_budget && !ksv::decode_status_has_failed(&status)) check_fixed_point(c, structure.data());

    std::vector<uint8_t> out(encode_room, 0);
    const uint32_t bits = c.encode(out.data(), structure.data(), 0);
    // A bounded encode into exactly the octets it needs gives the same bits;
    // with one octet less it fails (or, where a guarded part may be left out
    // at the end of the room, fits into it), writing nothing past its room
    // (the buffers are exactly that size, so the address sanitizer sees any
    // octet beyond).
    const size_t needed = (bits + 7) / 8;
    if (needed > 0 && needed < encode_room) {
        std::unique_ptr<uint8_t[]> exact(new uint8_t[needed]());
        if (c.encode_within(exact.get(), structure.data(), 0, uint32_t(needed)) != bits) __builtin_trap();
        if (std::memcmp(exact.get(), out.data(), needed - (bits % 8 != 0 ? 1 : 0)) != 0) __builtin_trap();
        std::unique_ptr<uint8_t[]> too_small(new uint8_t[needed]());
        const uint32_t smaller = c.encode_within(too_small.get(), structure.data(), 0, uint32_t(needed - 1));
        if (smaller != 0 && (smaller > bits || (smaller + 7) / 8 > needed - 1)) __builtin_trap();
    }
    c.release(structure.data());

    if (bits / 8 + 1 < encode_room) {
        const size_t octets = (bits + 7) / 8;
        std::unique_ptr<uint8_t[]> again(new uint8_t[octets == 0 ? 1 : octets]);
        std::memcpy(again.get(), out.data(), octets);
        std::vector<uint8_t> second(c.size);
        c.init(second.data());
        ksv::decode_status_init(&status);
        c.decode(second.data(), again.get(), 0, uint32_t(octets), &status);
        c.release(second.data());
    }
}

void run_header(const ksv::rr::header_codec& h, const uint8_t* data, size_t size) {
    std::unique_ptr<uint8_t[]> input(new uint8_t[size == 0 ? 1 : size]);
    std::memcpy(input.get(), data, size);
    std::vector<uint8_t> header(h.size);
    ksv::decode_status status{};
    h.decode(header.data(), input.get(), uint32_t(size), &status);
    null_sink sink;
    h.print(header.data(), sink);
    uint8_t out[16];
    h.encode(out, header.data());
}

}  // namespace

// The one encoder diagnostic (a 5-bit length overflow) goes to standard
// output; keep the fuzzer's own output readable.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (std::freopen("/dev/null", "w", stdout) == nullptr) return 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t types = ksv::rr::codec_count();
    const size_t selector = size_t(data[0] & 0x7F) % (types + 6);
    const bool block_budget = (data[0] & 0x80) != 0;
    if (selector < types) run_type(*ksv::rr::codec_at(selector), data + 1, size - 1, block_budget);
    else run_header(*ksv::rr::find_header_codec(uint32_t(selector - types)), data + 1, size - 1);
    return 0;
}
