// The dispatchers' decode into a block fresh from the allocator, which is not
// zero-filled first: what the result holds must be, octet for octet, what a
// decode into a zero-filled buffer leaves, whichever way the decode goes (a
// plan, or the interpreter that a plan leaves a decode to). Real messages,
// each as its own structure, cut at every length and with single octets
// changed, and as every other structure of the catalogue, which takes the
// decodes through their failures and through the interpreter's structures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "codec/bits/field_trace.h"
#include "tests/bytecode_unpack/corpus.h"

namespace ksv::bytecode::testing {
namespace {

constexpr uint32_t block_octets = 4096;

class silent_trace : public field_trace {
public:
    void field(const void*, const uint8_t*, uint32_t, uint32_t) override {}
    void moved(const void*, size_t, const void*) override {}
    void input_copied(const uint8_t*, size_t, const uint8_t*) override {}
};

// The octets of a result hold addresses inside the buffer: both decodes use
// the same buffer and the same copy of the input.
struct fixture {
    std::vector<uint32_t> buffer = std::vector<uint32_t>(block_octets / 4);
    std::vector<uint8_t> input = std::vector<uint8_t>(600);
    uint8_t* out() { return reinterpret_cast<uint8_t*>(buffer.data()); }

    // The result and its octets, after a decode into a buffer filled with
    // `fill` by unpack (zeros) or unpack_unzeroed (any other pattern).
    std::pair<int32_t, std::vector<uint8_t>> decode(uint16_t id, const std::vector<uint8_t>& message, uint8_t fill) {
        std::memset(out(), fill, block_octets);
        if (!message.empty()) std::memcpy(input.data(), message.data(), message.size());
        const uint32_t bits = uint32_t(8 * message.size());
        const int32_t r = fill == 0 ? unpack(id, out(), block_octets, input.data(), bits)
                                    : unpack_unzeroed(id, out(), block_octets, input.data(), bits);
        if (r < 0) return {r, {}};
        return {r, std::vector<uint8_t>(out(), out() + r / 8)};
    }
};

// Compares the two decodes of every input; the count of successful ones
// shows that the inputs reach the results and not only the failures.
uint32_t compare_all(fixture& f, uint16_t id, const std::vector<std::vector<uint8_t>>& inputs,
                     const std::string& what) {
    uint32_t decoded = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const auto zeroed = f.decode(id, inputs[i], 0);
        for (uint8_t fill : {uint8_t(0xA5), uint8_t(0xFF)}) {
            const auto unzeroed = f.decode(id, inputs[i], fill);
            EXPECT_EQ(zeroed.first, unzeroed.first) << what << " input " << i << " fill " << int(fill);
            EXPECT_TRUE(zeroed.second == unzeroed.second) << what << " input " << i << " fill " << int(fill);
        }
        decoded += zeroed.first >= 0;
    }
    return decoded;
}

std::vector<std::vector<uint8_t>> variants(const std::vector<uint8_t>& m) {
    std::vector<std::vector<uint8_t>> v{m};
    for (size_t n = 0; n < m.size(); ++n) v.emplace_back(m.begin(), m.begin() + long(n));
    for (size_t i = 0; i < m.size(); ++i) {
        for (uint8_t x : {uint8_t(0x01), uint8_t(0x80), uint8_t(0xFF)}) {
            std::vector<uint8_t> c = m;
            c[i] ^= x;
            v.push_back(std::move(c));
        }
    }
    return v;
}

TEST(UnpackUnzeroed, CorpusMessagesAndTheirVariantsAsTheirOwnStructure) {
    fixture f;
    uint32_t decoded = 0, inputs = 0;
    for (const corpus_message& m : load_corpus()) {
        if (m.structure < 0) continue;
        const auto v = variants(m.octets);
        inputs += uint32_t(v.size());
        decoded += compare_all(f, uint16_t(m.structure), v, m.family + " " + m.name);
    }
    // Most variants still decode: the comparison covers full results.
    EXPECT_GT(decoded, inputs / 3);
}

TEST(UnpackUnzeroed, CorpusMessagesAsEveryStructure) {
    fixture f;
    std::vector<std::vector<uint8_t>> messages;
    for (const corpus_message& m : load_corpus()) messages.push_back(m.octets);
    uint32_t decoded = 0;
    const catalogue_entry* entries = catalogue_entries();
    for (uint32_t i = 0; i < catalogue_size(); ++i)
        decoded += compare_all(f, entries[i].structure_id, messages, entries[i].name);
    EXPECT_GT(decoded, 1000u);
}

// With a field trace a decode is the interpreter's from the start, which
// finds the buffer as the decode left it: cleared first.
TEST(UnpackUnzeroed, InterpretedDecodesFindTheBufferCleared) {
    fixture f;
    silent_trace trace;
    field_trace_scope scope(&trace);
    uint32_t decoded = 0;
    for (const corpus_message& m : load_corpus())
        if (m.structure >= 0) decoded += compare_all(f, uint16_t(m.structure), {m.octets}, m.family + " " + m.name);
    EXPECT_GT(decoded, 150u);
}

// The dispatchers' block: the decode's result, or null with nothing kept.
TEST(UnpackUnzeroed, NewBlockHoldsTheResultOrIsNotMade) {
    fixture f;
    for (const corpus_message& m : load_corpus()) {
        if (m.structure < 0) continue;
        const uint16_t id = uint16_t(m.structure);
        for (const auto& input : {m.octets, std::vector<uint8_t>(m.octets.begin(), m.octets.begin() + 1)}) {
            const auto zeroed = f.decode(id, input, 0);
            std::memcpy(f.input.data(), input.data(), input.size());
            void* block = unpack_to_new_block(id, block_octets, f.input.data(), uint32_t(8 * input.size()));
            ASSERT_EQ(block != nullptr, zeroed.first >= 0) << m.family << " " << m.name << " " << input.size();
            if (block == nullptr) continue;
            // Pointers inside hold the block's own addresses: the reference
            // is a decode into the same block, zero-filled.
            std::vector<uint8_t> again(zeroed.first / 8);
            std::memcpy(again.data(), block, again.size());
            std::memset(block, 0, block_octets);
            std::memcpy(f.input.data(), input.data(), input.size());
            EXPECT_EQ(unpack(id, block, block_octets, f.input.data(), uint32_t(8 * input.size())), zeroed.first);
            EXPECT_TRUE(std::memcmp(again.data(), block, again.size()) == 0) << m.family << " " << m.name;
            std::free(block);
        }
    }
}

}  // namespace
}  // namespace ksv::bytecode::testing
