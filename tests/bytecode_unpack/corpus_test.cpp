// Real messages through the program: every layer-3 message of the corpus
// decodes, fits in the size the sizing mode gives, and decodes the same on
// several threads at once.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <thread>

#include "codec/bytecode/program.h"
#include "tests/bytecode_unpack/corpus.h"

namespace ksv::bytecode::testing {
namespace {

const std::vector<corpus_message>& corpus() {
    static const std::vector<corpus_message> rows = load_corpus();
    return rows;
}

std::string hex_of(const std::vector<uint8_t>& v) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : v) s += {digits[b >> 4], digits[b & 15]};
    return s;
}

// Messages whose decode fails, with the reported code: 4 where an element's
// length reaches beyond the message (cut captures), 20 where a mandatory
// element is longer than its maximum.
const std::map<std::string, uint8_t> expected_failures = {
    {"0508020081680001300899100700000064", 4},
    {"05084262f224002a5005f40980ad", 4},
    {"05084262f224002a5006f40980ad23", 4},
    {"052401035058a60899100700000064", 4},
    {"052401015005f40980ad", 4},
    {"052401035058a606f40980ad23", 4},
    {"0501300899100700000064", 4},
    {"05013005f40980ad", 4},
    {"05013006f40980ad23", 4},
    {"05542d8b2c", 4},                    // SRES cut to 3 octets
    {"052401045058a62305fc0980ad8a", 20},  // classmark 2 of 4 octets
    {"052401055058a6234204113254f6", 20},
    {"080102f5e021080209f4fbc54679ffffffff1122334050601918b3432b2596620060809ac2c662006080bac8c66200608000",
     20},  // a 9-octet P-TMSI identity
    {"0808101122334050603d19134233572bfffffffffffffffffffffffffffffffff7c84802134850c84802144850c84802174910c84802"
     "00198bb29217162707043102e5e032022000",
     20},  // radio access capability of 61 octets
};

TEST(UnpackCorpus, EveryMessageDecodes) {
    ASSERT_GE(corpus().size(), 150u);
    uint32_t failures = 0;
    for (const auto& m : corpus()) {
        ASSERT_GE(m.structure, 0) << m.family << " " << m.name;
        const corpus_decode d = decode_message(uint16_t(m.structure), m.octets);
        const auto expected = expected_failures.find(hex_of(m.octets));
        const std::string what = m.family + " " + m.direction + " " + m.name + " " + hex_of(m.octets);
        if (expected == expected_failures.end()) {
            EXPECT_GT(d.bits, 0) << what << " as " << structure_name(uint16_t(m.structure)) << ": code "
                                 << int(d.data()[0]) << " pc " << (d.data()[4] | d.data()[5] << 8);
        } else {
            ++failures;
            EXPECT_EQ(d.bits, -1) << what;
            EXPECT_EQ(d.data()[0], expected->second) << what;
            EXPECT_EQ(d.data()[2] | d.data()[3] << 8, m.structure) << what;
        }
    }
    EXPECT_EQ(failures, expected_failures.size());
}

// The size a decode needs: the sizing mode's answer must be enough.
TEST(UnpackCorpus, EveryMessageFitsInTheSizeOfItsStructure) {
    for (const auto& m : corpus()) {
        std::vector<uint32_t> work(1024);
        const int32_t size_bits = pseudo_alloc(uint16_t(m.structure), work.data(), 4096);
        ASSERT_GT(size_bits, 0) << m.name;
        const corpus_decode big = decode_message(uint16_t(m.structure), m.octets);
        if (big.bits < 0) continue;
        const corpus_decode fitted = decode_message(uint16_t(m.structure), m.octets, uint32_t(size_bits / 8));
        EXPECT_EQ(fitted.bits, big.bits) << m.family << " " << m.name;
    }
}

// Decodes of random input, as long as a large buffer gives: each fits in the
// size the sizing mode gives for its structure.
TEST(UnpackCatalogue, RandomDecodesFitInTheSizeOfTheirStructure) {
    std::mt19937 random(20261218);
    uint32_t decoded = 0;
    for (uint32_t i = 0; i < catalogue_size(); ++i) {
        const uint16_t id = catalogue_entries()[i].structure_id;
        std::vector<uint32_t> work(16384);
        const int32_t size_bits = pseudo_alloc(id, work.data(), 65536);
        ASSERT_GT(size_bits, 0) << catalogue_entries()[i].name;
        for (int round = 0; round < 40; ++round) {
            std::vector<uint8_t> input(random() % 300);
            for (auto& b : input) b = uint8_t(random());
            const corpus_decode big = decode_message(id, input, 65536);
            if (big.bits < 0) continue;
            ++decoded;
            const corpus_decode fitted = decode_message(id, input, uint32_t(size_bits / 8));
            EXPECT_EQ(fitted.bits, big.bits) << catalogue_entries()[i].name << " round " << round;
        }
    }
    EXPECT_GT(decoded, 1000u);
}

// Two decodes of the same message into different buffers agree when every
// pointer is taken relative to its own buffer.
bool same_decode(const corpus_decode& a, const corpus_decode& b) {
    if (a.bits != b.bits) return false;
    if (a.bits < 0) return a.words[0] == b.words[0] && a.words[1] == b.words[1];
    const uintptr_t base_a = reinterpret_cast<uintptr_t>(a.data());
    const uintptr_t base_b = reinterpret_cast<uintptr_t>(b.data());
    const size_t words = size_t(a.bits) / 32;
    for (size_t i = 0; i < words; ++i) {
        const uintptr_t wa = a.words[i], wb = b.words[i];
        if (wa == wb) continue;
        const bool pointers = wa >= base_a && wa < base_a + 4 * a.words.size() && wa - base_a == wb - base_b;
        if (!pointers) return false;
    }
    return true;
}

TEST(UnpackConcurrency, ThreadsDecodingAtOnceAgreeWithOneThread) {
    // The codeset shifts and over-long lengths are run state: mix messages
    // that use them with ordinary ones.
    std::vector<corpus_message> messages;
    for (const auto& m : corpus())
        if (messages.size() < 40) messages.push_back(m);
    corpus_message shifted{"nas_cc", "dl", "setup with codeset shift", {0x03, 0x05, 0x95, 0x02, 0x01, 0x00}, 1350};
    messages.push_back(shifted);
    std::vector<corpus_decode> reference;
    for (const auto& m : messages) reference.push_back(decode_message(uint16_t(m.structure), m.octets));

    constexpr int threads = 4;
    constexpr int rounds = 2;
    std::vector<int> mismatches(threads, 0);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&, t] {
            for (int r = 0; r < rounds; ++r)
                for (size_t i = 0; i < messages.size(); ++i) {
                    const size_t k = (i + size_t(t) * 7) % messages.size();
                    const corpus_decode d = decode_message(uint16_t(messages[k].structure), messages[k].octets);
                    if (!same_decode(d, reference[k])) ++mismatches[t];
                }
        });
    }
    for (auto& th : pool) th.join();
    for (int t = 0; t < threads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace ksv::bytecode::testing
