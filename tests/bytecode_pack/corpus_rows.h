// The real layer-3 and supplementary-service messages of the round trips,
// and the structure each of them decodes with.
#pragma once

#include <vector>

#include "tests/bytecode_pack/pack_test_support.h"
#include "tests/support/bytecode_corpus.h"

namespace pack_test {

using corpus_row = ksv::test_support::corpus_message;
using ksv::test_support::structure_for;

inline std::vector<corpus_row> load_corpus() { return ksv::test_support::load_corpus("layer3_corpus.tsv"); }

}  // namespace pack_test
