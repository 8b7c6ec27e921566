// The dispatchers keep no state between calls: decodes on several threads at
// once give each thread what a lone decode gives. (Races themselves show
// under valgrind --tool=drd on this binary.)
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "api/dispatch.h"
#include "tests/api/test_support.h"

namespace ksv::api {
namespace {

using test::from_hex;
using test::peer_message;

struct peer_case {
    uint32_t peer_id;
    const char* pdu;
};

const peer_case cases[] = {
    {4343, "063505"},
    {4598, "063217094332244332244372f5"},
    {4344, "49061d00000000000000000000000000007eff"},
    {4602, "062900"},
    {919, "1100099121436587f90008f40a4e16754c60a8597dff01"},
    {1806, "040b913306000000f000007101911172758004d4f29c0e"},
    {627, "030504066004020005815e068143216587f9"},
    {562, "050242f61000011705f478563412"},
    {0xFEFEFEFE, "47942b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b"},
};

// The packed length stands in for the contents: the octets themselves are not compared.
struct answer {
    int32_t result;
    uint16_t id;
    uint32_t bits;  // what struct_pack gives back for the result, 0 for none
};

// Builds its buffers on each call, so threads share only the constant case table here. Unless the
// decode returns 1, nothing is packed or released.
answer decode_once(const peer_case& c) {
    std::vector<uint8_t> pdu = from_hex(c.pdu);
    std::vector<uint8_t> b = c.peer_id == 0xFEFEFEFE ? test::raw_peer_message(pdu, 23) : peer_message(pdu);
    answer a{0, 0, 0};
    void* out = nullptr;
    a.result = msg_peer_unpack(c.peer_id, b.data(), &a.id, &out);
    if (a.result == 1) {
        uint8_t output[512] = {};
        // Ids from 18151 up are not packed and keep bits at 0, as does a failed pack; the release
        // below runs either way.
        if (a.id < 18151 && struct_pack(a.id, out, output, sizeof output, &a.bits) != 1) a.bits = 0;
        struct_dealloc(a.id, out, 1);
    }
    return a;
}

TEST(dispatch_concurrency, parallel_decodes_match_lone_decodes) {
    // Filled before any thread starts and only read afterwards, so it needs no lock.
    std::vector<answer> expected;
    for (const auto& c : cases) expected.push_back(decode_once(c));
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round)
                for (size_t i = 0; i < std::size(cases); ++i) {
                    // Each thread starts one row further on, so different messages can overlap:
                    // with nine rows, thread 3 takes 3 to 8, then 0 to 2.
                    const size_t k = (i + size_t(t)) % std::size(cases);
                    const answer a = decode_once(cases[k]);
                    if (a.result != expected[k].result || a.id != expected[k].id || a.bits != expected[k].bits)
                        ++mismatches;
                }
        });
    // The threads hold references to these locals, so they must end before the test returns.
    for (auto& th : threads) th.join();
    EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
}  // namespace ksv::api
