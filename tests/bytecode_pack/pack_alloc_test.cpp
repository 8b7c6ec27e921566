// ksv_pack when its context cannot be allocated: it fails with -1, writes
// nothing and leaks nothing. The test binary is linked with malloc wrapped,
// so that one allocation can be refused on purpose.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>

#include "tests/bytecode_pack/pack_test_support.h"

extern "C" void* __real_malloc(size_t size);

namespace {
thread_local int refusals = 0;  // allocations still to refuse on this thread
}  // namespace

extern "C" void* __wrap_malloc(size_t size) {
    if (refusals > 0) {
        --refusals;
        return nullptr;
    }
    return __real_malloc(size);
}

namespace {

using namespace pack_test;

TEST(PackAllocation, RefusedContextFailsWithoutWriting) {
    record r;
    r.u8(1, 0x05).u8(2, 0x30);
    guarded_output out(16, 0);
    std::fill(out.bytes.begin(), out.bytes.end(), 0x77);
    refusals = 1;
    const int32_t bits = pack(4038, out, r.data());
    const int left = refusals;
    refusals = 0;
    EXPECT_EQ(left, 0) << "the context is the one allocation of a call";
    EXPECT_EQ(bits, -1);
    for (uint8_t o : out.bytes) EXPECT_EQ(o, 0x77);
    // The next call has its context again.
    EXPECT_EQ(pack(4038, out, r.data()), 16);
}

}  // namespace
