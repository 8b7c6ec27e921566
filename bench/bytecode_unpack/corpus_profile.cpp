// A driver for counting decode instructions under callgrind, message by
// message of the layer-3 corpus (corpus_instructions.sh runs it):
//   bytecode_corpus_profile list        the messages, one a line
//   bytecode_corpus_profile <index> <n> n decodes of message <index>
// The second form prints the result of one decode and how many of the n
// decodes the interpreter made after the plans.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "tests/support/bytecode_corpus.h"

int main(int argc, char** argv) {
    const std::vector<ksv::test_support::corpus_message> rows = ksv::test_support::load_corpus("layer3_corpus.tsv");
    if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
        for (size_t i = 0; i < rows.size(); ++i)
            std::printf("%zu\t%s\t%s\t%s\t%u\n", i, rows[i].family.c_str(), rows[i].direction.c_str(),
                        rows[i].name.c_str(), unsigned(rows[i].octets.size()));
        return 0;
    }
    if (argc != 3) return 2;
    const size_t index = size_t(std::atoi(argv[1]));
    const int n = std::atoi(argv[2]);
    if (index >= rows.size() || rows[index].structure < 0) return 1;
    const ksv::test_support::corpus_message& m = rows[index];
    std::vector<uint32_t> buffer(1024);
    std::vector<uint8_t> input = m.octets;
    const uint32_t before = ksv::bytecode::interpreter_fallbacks();
    int32_t result = 0;
    for (int i = 0; i < n; ++i)
        result = ksv::bytecode::unpack(uint16_t(m.structure), buffer.data(), 4096, input.data(),
                                       uint32_t(8 * input.size()));
    std::printf("%s\t%d\t%u\n", ksv::bytecode::structure_name(uint16_t(m.structure)), result,
                ksv::bytecode::interpreter_fallbacks() - before);
    return 0;
}
