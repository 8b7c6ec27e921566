// The byte-code result block a thread releases is kept for its next result:
// a block that held a longer message must read, for a shorter one, exactly
// as a fresh zero-filled decode does; a block of another size is never
// handed out; several threads each keep their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "api/dispatch.h"
#include "codec/bytecode/bytecode.h"
#include "tests/api/test_support.h"

namespace ksv::api {
namespace {

using test::from_hex;

constexpr uint32_t block_octets = 4096;

struct message {
    const char* structure;
    const char* hex;  // empty: a decode that fails
};

const message rp_data{"sms_rp_mt_data_struct",
                      "01000791447758100650004c0005806470f1000007101000000000445079da1e1ee7416937485e9ea7c965373d1d6683"
                      "c270383b3d0ed3d36ff71c949e83c22072799e9687c5ec32a81d96afcbf4b4fb0c7ac3e9e9b7db05"};
const message cc_setup{"cc_peer_setup_ms_nw_struct", "038504066004020005815e038121f31502010040080402600000021f00"};
const message ss_register{"ciss_peer_register_ms_nw_struct", "0b7b1c15a11302010302013b300b04010f04062ad54c161b017f0100"};
const message call_proceeding{"cc_peer_call_proceeding_struct", "8302"};
const message disconnect{"cc_peer_disconnect_ms_nw_struct", "032502e090"};
const message identity_response{"mm_peer_identity_rsp_struct", "0519089910070000006402"};
const message lu_accept{"mm_peer_lu_acc_struct", "050252f010184c1705f433c765f6"};
const message cut_lu_accept{"mm_peer_lu_acc_struct", "0502"};

uint16_t id_of(const message& m) { return uint16_t(bytecode::structure_id(m.structure)); }

// The reference: the message decoded into a zero-filled buffer of the block's
// size; its result octets and the buffer's address.
struct reference {
    std::vector<uint32_t> buffer = std::vector<uint32_t>(block_octets / 4);
    int32_t bits = -1;
    explicit reference(const message& m) {
        std::vector<uint8_t> in = from_hex(m.hex);
        bits = bytecode::unpack(id_of(m), buffer.data(), block_octets, in.data(), uint32_t(8 * in.size()));
    }
};

// Words of the result at `block` that do not read as the reference's: each
// must be equal, or both addresses at the same offset into their own block.
uint32_t differing_words(const void* block, const reference& ref) {
    const auto base = reinterpret_cast<uintptr_t>(block);
    const auto ref_base = reinterpret_cast<uintptr_t>(ref.buffer.data());
    const uint32_t words = (uint32_t(ref.bits) / 8 + 3) / 4;
    uint32_t differing = 0;
    for (uint32_t i = 0; i < words; ++i) {
        uint32_t w;
        std::memcpy(&w, static_cast<const uint8_t*>(block) + 4 * i, 4);
        const uint32_t r = ref.buffer[i];
        if (w != r && !(w - base < block_octets && r - ref_base < block_octets && w - base == r - ref_base))
            ++differing;
    }
    return differing;
}

void expect_as_reference(const void* block, const reference& ref, const std::string& what) {
    ASSERT_GT(ref.bits, 0) << what;
    EXPECT_EQ(differing_words(block, ref), 0u) << what;
}

void* decode(const message& m) {
    std::vector<uint8_t> in = from_hex(m.hex);
    void* out = nullptr;
    if (struct_unpack(id_of(m), in.data(), uint32_t(in.size()), &out) != 1) return nullptr;
    return out;
}

struct sequence_case {
    const char* what;
    message first;  // decoded and released first
    message then;
};

const sequence_case sequences[] = {
    {"short after long", rp_data, call_proceeding},
    {"disconnect after setup", cc_setup, disconnect},
    {"identity after SS", ss_register, identity_response},
    {"same structure, shorter", lu_accept, call_proceeding},
    {"after a failed decode", cut_lu_accept, lu_accept},
};

TEST(KeptBlock, ResultInAReleasedBlockReadsAsAFreshDecode) {
    for (const sequence_case& c : sequences) {
        void* first = decode(c.first);
        if (first != nullptr) {
            EXPECT_EQ(struct_dealloc(id_of(c.first), first, 1), 1) << c.what;
        }
        void* then = decode(c.then);
        ASSERT_NE(then, nullptr) << c.what;
        expect_as_reference(then, reference(c.then), c.what);
        EXPECT_EQ(struct_dealloc(id_of(c.then), then, 1), 1);
    }
}

TEST(KeptBlock, OneBlockIsKeptAndTheSecondReleasedIsFreed) {
    void* a = decode(cc_setup);
    void* b = decode(lu_accept);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a, b);
    EXPECT_EQ(struct_dealloc(id_of(cc_setup), a, 1), 1);
    EXPECT_EQ(struct_dealloc(id_of(lu_accept), b, 1), 1);
    // The kept one serves the next result; the one after it is new.
    void* c = decode(disconnect);
    void* d = decode(identity_response);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(c, a);
    EXPECT_NE(d, c);
    expect_as_reference(c, reference(disconnect), "kept block");
    expect_as_reference(d, reference(identity_response), "new block");
    struct_dealloc(id_of(disconnect), c, 1);
    struct_dealloc(id_of(identity_response), d, 1);
}

// A block the host allocated itself, smaller than a result block, is
// released, never given out (a decode into it would run past its end).
TEST(KeptBlock, ABlockOfAnotherSizeIsNotKept) {
    void* held = decode(disconnect);  // the slot stays empty meanwhile
    ASSERT_NE(held, nullptr);
    void* small = std::malloc(64);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(struct_dealloc(id_of(lu_accept), small, 1), 1);
    void* next = decode(lu_accept);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, small);
    expect_as_reference(next, reference(lu_accept), "after a small block");
    struct_dealloc(id_of(lu_accept), next, 1);
    struct_dealloc(id_of(disconnect), held, 1);
}

// Each thread decodes and releases in turn, its results always its own
// messages; each keeps its own block, freed when it ends (the sanitizer
// build's leak check sees any block left behind).
TEST(KeptBlock, ThreadsKeepTheirOwnBlocks) {
    const message* per_thread[] = {&rp_data, &cc_setup, &call_proceeding, &ss_register};
    std::vector<std::thread> threads;
    std::vector<int> mismatches(std::size(per_thread), 0);
    for (size_t t = 0; t < std::size(per_thread); ++t) {
        threads.emplace_back([&, t] {
            const message& m = *per_thread[t];
            const message& other = *per_thread[(t + 1) % std::size(per_thread)];
            const reference mine(m), theirs(other);
            for (int i = 0; i < 300; ++i) {
                const message& now = i % 2 ? m : other;
                const reference& ref = i % 2 ? mine : theirs;
                void* out = decode(now);
                if (out == nullptr) {
                    ++mismatches[t];
                    continue;
                }
                if (ref.bits <= 0 || differing_words(out, ref) != 0) ++mismatches[t];
                struct_dealloc(id_of(now), out, 1);
            }
        });
    }
    for (auto& th : threads) th.join();
    for (size_t t = 0; t < mismatches.size(); ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace ksv::api
