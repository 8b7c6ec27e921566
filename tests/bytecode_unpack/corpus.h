// Real layer-3 messages (tests/data/layer3_corpus.tsv) and the
// structure each of them decodes with.
#pragma once

#include <cstdint>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "tests/support/bytecode_corpus.h"

namespace ksv::bytecode::testing {

using test_support::corpus_message;
using test_support::from_hex;
using test_support::structure_for;

inline std::vector<corpus_message> load_corpus() { return test_support::load_corpus("layer3_corpus.tsv"); }

// A decode into a 4-aligned buffer of its own.
struct corpus_decode {
    std::vector<uint32_t> words;
    std::vector<uint8_t> input;
    int32_t bits = -1;
    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(words.data()); }
};

inline corpus_decode decode_message(uint16_t structure, const std::vector<uint8_t>& octets, uint32_t buffer = 4096) {
    corpus_decode d;
    d.words.assign((buffer + 3) / 4, 0);
    d.input = octets;
    d.bits = unpack(structure, d.words.data(), buffer, d.input.data(), uint32_t(8 * d.input.size()));
    return d;
}

}  // namespace ksv::bytecode::testing
