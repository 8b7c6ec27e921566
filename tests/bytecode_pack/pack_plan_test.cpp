// Pack plans against the pack engine: every real message, decoded, packed
// along its plan and by the engine into outputs of several capacities
// prefilled alike, must give the same result and leave the same octets in
// the whole output; a pack the plan leaves to the engine touches nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codec/bytecode/pack_engine.h"
#include "codec/bytecode/pack_plan.h"
#include "codec/bytecode/program.h"
#include "tests/support/bytecode_corpus.h"

namespace {

using ksv::test_support::corpus_message;

struct packed {
    bool planned;
    int32_t result;
    std::vector<uint8_t> output;
};

packed pack_both_ways(uint16_t id, const void* structure, uint32_t capacity, bool plan) {
    packed p{false, 0, std::vector<uint8_t>(capacity + 16, 0x77)};
    if (plan) {
        p.planned = ksv::bytecode::packing::pack_planned(id, p.output.data(), capacity, structure, &p.result);
    } else {
        p.result = ksv::bytecode::run_pack(ksv::bytecode::codec_program, ksv::bytecode::program_size, id,
                                           p.output.data(), capacity, structure);
    }
    return p;
}

TEST(PackPlan, CorpusMessagesPackAsTheEngineDoes) {
    uint32_t planned = 0, messages = 0;
    for (const corpus_message& m : ksv::test_support::load_corpus("layer3_corpus.tsv")) {
        if (m.structure < 0) continue;
        const uint16_t id = uint16_t(m.structure);
        std::vector<uint32_t> decoded(1024);
        std::vector<uint8_t> input = m.octets;
        if (ksv::bytecode::unpack(id, decoded.data(), 4096, input.data(), uint32_t(8 * input.size())) < 0) continue;
        ++messages;
        bool any = false;
        // Room to spare, just enough for the plan, short of the message, none.
        const uint32_t exact = uint32_t(m.octets.size());
        for (const uint32_t capacity : {4096u, exact + 9, exact + 8, exact, 9u, 1u}) {
            const packed plan = pack_both_ways(id, decoded.data(), capacity, true);
            const std::string what = m.family + " " + m.name + " capacity " + std::to_string(capacity);
            if (!plan.planned) {
                EXPECT_EQ(plan.output, std::vector<uint8_t>(capacity + 16, 0x77)) << what;
                continue;
            }
            any = true;
            const packed engine = pack_both_ways(id, decoded.data(), capacity, false);
            EXPECT_EQ(plan.result, engine.result) << what;
            EXPECT_EQ(plan.output, engine.output) << what;
        }
        planned += any;
    }
    // Most messages are the plans' to pack (the BER components are the
    // engine's).
    EXPECT_GT(messages, 150u);
    EXPECT_GT(planned, messages * 3 / 4);
}

}  // namespace
