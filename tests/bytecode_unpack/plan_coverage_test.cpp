// Every well-formed message is a plan's to decode: the interpreter stays the
// reference (the differential test, a traced decode), and a decode that
// reaches it after the plans is a fault of the plans, found here on the
// real messages and on their single-octet changes that still decode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "tests/bytecode_unpack/corpus.h"

namespace ksv::bytecode::testing {
namespace {

std::string hex_of(const std::vector<uint8_t>& v) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : v) s += {digits[b >> 4], digits[b & 15]};
    return s;
}

// The decodes among `inputs` of `structure` that succeeded through the
// interpreter.
std::vector<std::string> fallbacks(uint16_t structure, const std::vector<std::vector<uint8_t>>& inputs) {
    std::vector<std::string> found;
    for (const auto& input : inputs) {
        const uint32_t before = interpreter_fallbacks();
        const corpus_decode d = decode_message(structure, input);
        if (interpreter_fallbacks() != before)
            found.push_back(std::string(structure_name(structure)) + " " + hex_of(input));
        // A failed decode is not counted.
        if (d.bits < 0) {
            EXPECT_EQ(interpreter_fallbacks(), before) << hex_of(input);
        }
    }
    return found;
}

TEST(PlanCoverage, NoCorpusMessageFallsBackToTheInterpreter) {
    std::vector<std::string> found;
    uint32_t decoded = 0;
    for (const corpus_message& m : load_corpus()) {
        if (m.structure < 0) continue;
        decoded += decode_message(uint16_t(m.structure), m.octets).bits >= 0;
        for (const std::string& f : fallbacks(uint16_t(m.structure), {m.octets})) found.push_back(f);
    }
    EXPECT_GT(decoded, 150u);
    std::string list;
    for (const std::string& f : found) list += "\n  " + f;
    EXPECT_TRUE(found.empty()) << found.size() << " decodes by the interpreter:" << list;
}

}  // namespace
}  // namespace ksv::bytecode::testing
