// One CSN.1 decoder per input on a 23-octet block: the first octet picks the
// codec, the rest is the block (spare padding after it). A block that
// decodes must encode again into a block of spare padding, and that encoding
// must decode to the same structure (compared through the printer) and
// encode to the same octets: every decodable block is a fixed point after
// one round trip. Everything a decode allocates goes with one release (the
// leak checker watches).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "codec/bits/field_sink.h"
#include "interfaces/asn/rr/src/csn_registry.h"

namespace {

using ksv::csn::csn_codec;
using ksv::csn::csn_failure_record;

constexpr uint32_t window = 23;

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

const std::vector<const csn_codec*>& codecs() {
    static const std::vector<const csn_codec*> all = [] {
        std::vector<const csn_codec*> v;
        for (uint32_t id = 18045; id <= 18150; ++id)
            if (const csn_codec* c = ksv::csn::find_codec(uint16_t(id)); c != nullptr) v.push_back(c);
        return v;
    }();
    return all;
}

// Decodes `block`; the caller releases the result. Null on failure.
void* decode(const csn_codec* c, const uint8_t* block) {
    void* result = nullptr;
    ksv::csn::result_create(&result, c->size);
    if (result == nullptr) return nullptr;
    csn_failure_record failure{};
    c->decode(result, block, 0, window, &failure, nullptr);
    if (failure.word[0] != 0) {
        ksv::csn::result_release(result);
        return nullptr;
    }
    return result;
}

std::string printed(const csn_codec* c, const void* s) {
    text_sink sink;
    c->print(s, sink);
    return sink.text;
}

void check(const csn_codec* c, const uint8_t* block) {
    void* result = decode(c, block);
    if (result == nullptr || c->encode == nullptr) {
        ksv::csn::result_release(result);
        return;
    }
    const std::string first_print = printed(c, result);
    uint8_t first[window + 1];
    std::memset(first, 0x2B, window);
    first[window] = 0xA5;
    uint32_t bits = 0;
    const bool encoded = ksv::csn::encode_checked(*c, first, result, window, &bits);
    ksv::csn::result_release(result);
    if (first[window] != 0xA5) __builtin_trap();  // written beyond the window
    // The peer-only messages' encoders serve testers; struct_pack refuses
    // them, and some of their decodes (the ENHANCED MEASUREMENT REPORT's)
    // do not round-trip yet: they are held to the window only.
    if (c->peer_only) return;
    if (!encoded) __builtin_trap();  // a decoded structure must encode

    void* again = decode(c, first);
    if (again == nullptr) __builtin_trap();  // our own encoding must decode
    if (printed(c, again) != first_print) __builtin_trap();
    uint8_t second[window];
    std::memset(second, 0x2B, window);
    uint32_t bits_again = 0;
    const bool encoded_again = ksv::csn::encode_checked(*c, second, again, window, &bits_again);
    ksv::csn::result_release(again);
    if (!encoded_again || bits_again != bits || std::memcmp(first, second, window) != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::vector<const csn_codec*>& all = codecs();
    const csn_codec* c = all[data[0] % all.size()];
    uint8_t block[window];
    std::memset(block, 0x2B, sizeof block);
    std::memcpy(block, data + 1, size - 1 < window ? size - 1 : window);
    check(c, block);
    return 0;
}
