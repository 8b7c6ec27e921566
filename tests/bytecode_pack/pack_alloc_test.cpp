// ksv_pack allocates nothing: its context lives on the call's stack, so a
// refused allocation changes nothing. The test binary is linked with malloc
// wrapped, so that an allocation can be refused on purpose.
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

TEST(PackAllocation, PackNeedsNoAllocation) {
    record r;
    r.u8(1, 0x05).u8(2, 0x30);
    guarded_output out(16, 0);
    std::fill(out.bytes.begin(), out.bytes.end(), 0x77);
    refusals = 1;
    const int32_t bits = pack(4038, out, r.data());
    const int left = refusals;
    refusals = 0;
    EXPECT_EQ(left, 1) << "a pack allocated";
    EXPECT_EQ(bits, 16);
    EXPECT_EQ(out.bytes[0], 0x05);
    EXPECT_EQ(out.bytes[1], 0x30);
}

}  // namespace
