// Results holding CSN.1 copies: each keeps its own decoder memory alive,
// whatever the number outstanding and the order and threads of release.
// (The leak checker and valgrind --tool=drd run this suite too.)
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include "api/pending_csn_results.h"
#include "interfaces/asn/rr/src/csn_registry.h"
#include "tests/api/local_test_support.h"

namespace ksv::api {
namespace {

using test::block_4115;
using test::radio_block;

// A Packet Access Reject with a TLLI of its own: its copy points into lists
// its decoder allocated (the padding reads as additions with empty lists).
std::vector<uint8_t> reject_for(uint32_t tlli) {
    auto b = radio_block("40847ff76ee67eab");
    // The TLLI takes bits 17 to 48, behind page mode and its choice bit.
    b[2] = uint8_t((b[2] & 0x80) | (tlli >> 25));
    b[3] = uint8_t(tlli >> 17);
    b[4] = uint8_t(tlli >> 9);
    b[5] = uint8_t(tlli >> 1);
    b[6] = uint8_t((b[6] & 0x7F) | (tlli & 1) << 7);
    return b;
}

struct outstanding {
    uint16_t id;
    void* result;
    std::vector<uint8_t> encoded;  // what its copy encodes to when it is made
    std::vector<uint8_t> radio;    // keeps a 4512 entry's block alive
};

std::vector<uint8_t> encode_copy(uint32_t id, const void* copy) {
    std::vector<uint8_t> out(23, 0x2B);
    uint32_t bits = 0;
    if (struct_pack(id, copy, out.data(), 23, &bits) != 1) out.clear();
    return out;
}

outstanding decode_one(uint32_t n) {
    outstanding o{};
    o.radio = reject_for(0x10000000u + n * 7919u);
    if (n % 2 == 0) {
        const auto block = block_4115(32, o.radio);
        EXPECT_EQ(msg_local_unpack(KSV_LOCAL_RADIO_BLOCK, &block, &o.id, &o.result), 1);
        if (o.result != nullptr) o.encoded = encode_copy(KSV_ID_PACKET_ACCESS_REJECT, static_cast<local_result*>(o.result)->message);
    } else {
        local_block_4512 b{};
        b.block_length = sizeof b;
        b.entry_count = 1;
        b.entries[0].radio_block = o.radio.data();
        EXPECT_EQ(msg_local_unpack(KSV_LOCAL_BLOCK_LIST, &b, &o.id, &o.result), 1);
        if (o.result != nullptr)
            o.encoded = encode_copy(KSV_ID_PACKET_ACCESS_REJECT, static_cast<block_list_result*>(o.result)->entries[0].message);
    }
    return o;
}

const uint8_t* copy_of(const outstanding& o) {
    if (o.id == KSV_ID_LOCAL_RESULT) return static_cast<local_result*>(o.result)->message;
    return static_cast<block_list_result*>(o.result)->entries[0].message;
}

// Until its own release, every copy still encodes as it did when it was
// made: the memory its pointers reach has not been released with another's.
TEST(local_pending, two_outstanding_results_keep_their_own_memory) {
    const size_t before = pending_count();
    outstanding a = decode_one(0);
    outstanding b = decode_one(1);
    ASSERT_NE(a.result, nullptr);
    ASSERT_NE(b.result, nullptr);
    ASSERT_FALSE(a.encoded.empty());
    EXPECT_EQ(test::to_hex(a.encoded.data(), 23), test::to_hex(a.radio.data(), 23));
    EXPECT_EQ(pending_count(), before + 2);
    EXPECT_EQ(struct_dealloc(a.id, a.result, 1), 1);
    EXPECT_EQ(pending_count(), before + 1);
    EXPECT_EQ(encode_copy(KSV_ID_PACKET_ACCESS_REJECT, copy_of(b)), b.encoded);
    EXPECT_EQ(struct_dealloc(b.id, b.result, 1), 1);
    EXPECT_EQ(pending_count(), before);
}

// A copy's id released directly finds its record too; a structure that is
// no copy is released as a CSN.1 result of its own.
TEST(local_pending, struct_dealloc_of_the_nested_id_releases_a_copy_once) {
    const size_t before = pending_count();
    outstanding a = decode_one(0);
    ASSERT_NE(a.result, nullptr);
    auto* r = static_cast<local_result*>(a.result);
    EXPECT_EQ(struct_dealloc(uint16_t(r->structure_id), r->message, 0), 1);
    EXPECT_EQ(pending_count(), before);
    // The result's own release then finds no record and leaves the copy alone.
    EXPECT_EQ(struct_dealloc(a.id, a.result, 1), 1);
    void* direct = nullptr;
    ASSERT_EQ(struct_unpack(KSV_ID_PACKET_ACCESS_REJECT, a.radio.data(), 23, &direct), 1);
    EXPECT_EQ(struct_dealloc(KSV_ID_PACKET_ACCESS_REJECT, direct, 1), 1);
    EXPECT_EQ(pending_count(), before);
}

TEST(local_pending, a_thousand_outstanding_released_in_random_order_from_several_threads) {
    const size_t before = pending_count();
    constexpr uint32_t total = 1000;
    constexpr int threads = 4;
    // Decoded on several threads at once.
    std::vector<std::vector<outstanding>> made(threads);
    {
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                for (uint32_t n = uint32_t(t); n < total; n += threads) made[size_t(t)].push_back(decode_one(n));
            });
        for (auto& w : workers) w.join();
    }
    std::vector<outstanding> all;
    for (auto& m : made) all.insert(all.end(), m.begin(), m.end());
    ASSERT_EQ(all.size(), total);
    EXPECT_EQ(pending_count(), before + total);
    std::mt19937 random(12345);
    std::shuffle(all.begin(), all.end(), random);
    // Released in that order from several threads, each checking before its
    // release that its copies still encode as they did.
    std::atomic<size_t> next{0};
    std::atomic<int> damaged{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (size_t i = next++; i < all.size(); i = next++) {
                const outstanding& o = all[i];
                if (encode_copy(KSV_ID_PACKET_ACCESS_REJECT, copy_of(o)) != o.encoded) ++damaged;
                struct_dealloc(o.id, o.result, 1);
            }
        });
    for (auto& w : workers) w.join();
    EXPECT_EQ(damaged.load(), 0);
    EXPECT_EQ(pending_count(), before);
}

}  // namespace
}  // namespace ksv::api
