// libksvdll.so loaded with dlopen, every export resolved by name with dlsym,
// and the answers that hold whatever the codecs decode: MyFunc2, the
// look-ups and the refusal paths.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "ksvdll/ksvdll.h"

namespace {

// Loads the shared library the way a host would and checks its exports through function pointers.
// The fixture opens the library once, fills one static table of pointers and stops if a name is
// missing; the tests then call through that table. They cover look-ups, refused ids and null
// buffers, and decoding followed by release. Where a call has to set an output or leave it alone,
// the output usually starts with a marker value, so that the result can be told from what was
// there before.
struct library {
    void* handle = nullptr;
    // Each pointer takes its type from the declaration in ksvdll.h, so a changed signature there
    // reaches the calls below at compile time. decltype does not evaluate its operand, so this
    // needs no link against the library.
    decltype(&::MyFunc2) my_func2 = nullptr;
    decltype(&::struct_unpack) struct_unpack = nullptr;
    decltype(&::struct_pack) struct_pack = nullptr;
    decltype(&::struct_dealloc) struct_dealloc = nullptr;
    decltype(&::msg_local_unpack) msg_local_unpack = nullptr;
    decltype(&::msg_local_unpack_with_length) msg_local_unpack_with_length = nullptr;
    decltype(&::msg_peer_unpack) msg_peer_unpack = nullptr;
    decltype(&::msg_peer_unpack_with_length) msg_peer_unpack_with_length = nullptr;
    decltype(&::msg_peer_print) msg_peer_print = nullptr;
    decltype(&::free_printed_peer_message) free_printed_peer_message = nullptr;
    decltype(&::ksv_init) ksv_init = nullptr;
    decltype(&::ksv_get_structure_name) ksv_get_structure_name = nullptr;
    decltype(&::ksv_get_structure_id) ksv_get_structure_id = nullptr;
    decltype(&::ksv_find_structure_id) ksv_find_structure_id = nullptr;
    decltype(&::ksv_find_structure_id_by_value) ksv_find_structure_id_by_value = nullptr;
    decltype(&::ksv_unpack) ksv_unpack = nullptr;
    decltype(&::ksv_pseudo_alloc) ksv_pseudo_alloc = nullptr;
    decltype(&::ksv_pack) ksv_pack = nullptr;
};

// F is deduced from the slot, so the cast follows the slot's declared type. dlsym knows nothing of
// types: the header and the library have to agree on the signature. A missing name is recorded
// without stopping, so one run lists them all.
template <class F>
void resolve(void* handle, const char* name, F& slot, int& missing) {
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (slot == nullptr) {
        ADD_FAILURE() << "no export " << name;
        ++missing;
    }
}

class Exports : public testing::Test {
protected:
    // Runs once before the first test of the suite. The handle stays open afterwards, so the
    // pointers remain valid in each test.
    static void SetUpTestSuite() {
        // RTLD_NOW resolves the library's undefined symbols here, so a missing dependency fails at
        // this line with the text from dlerror and not at some later call. RTLD_LOCAL keeps its
        // symbols from serving libraries loaded later.
        lib.handle = dlopen(KSV_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(lib.handle, nullptr) << dlerror();
        int missing = 0;
        resolve(lib.handle, "MyFunc2", lib.my_func2, missing);
        resolve(lib.handle, "struct_unpack", lib.struct_unpack, missing);
        resolve(lib.handle, "struct_pack", lib.struct_pack, missing);
        resolve(lib.handle, "struct_dealloc", lib.struct_dealloc, missing);
        resolve(lib.handle, "msg_local_unpack", lib.msg_local_unpack, missing);
        resolve(lib.handle, "msg_local_unpack_with_length", lib.msg_local_unpack_with_length, missing);
        resolve(lib.handle, "msg_peer_unpack", lib.msg_peer_unpack, missing);
        resolve(lib.handle, "msg_peer_unpack_with_length", lib.msg_peer_unpack_with_length, missing);
        resolve(lib.handle, "msg_peer_print", lib.msg_peer_print, missing);
        resolve(lib.handle, "free_printed_peer_message", lib.free_printed_peer_message, missing);
        resolve(lib.handle, "ksv_init", lib.ksv_init, missing);
        resolve(lib.handle, "ksv_get_structure_name", lib.ksv_get_structure_name, missing);
        resolve(lib.handle, "ksv_get_structure_id", lib.ksv_get_structure_id, missing);
        resolve(lib.handle, "ksv_find_structure_id", lib.ksv_find_structure_id, missing);
        resolve(lib.handle, "ksv_find_structure_id_by_value", lib.ksv_find_structure_id_by_value, missing);
        resolve(lib.handle, "ksv_unpack", lib.ksv_unpack, missing);
        resolve(lib.handle, "ksv_pseudo_alloc", lib.ksv_pseudo_alloc, missing);
        resolve(lib.handle, "ksv_pack", lib.ksv_pack, missing);
        // A fatal failure here keeps the tests from calling through a null pointer.
        ASSERT_EQ(missing, 0);
    }
    static library lib;
};
library Exports::lib;

// Internal names stay inside: the exports are the only way in.
TEST_F(Exports, InternalNamesAreNotVisible) {
    // C++ names are given in mangled form, which includes the parameter types: the first is
    // ksv::bytecode::find_structure_id. dlsym also returns null for a name that does not exist, so
    // a renamed function or a changed signature needs its string changed here too.
    for (const char* name : {"_ZN3ksv8bytecode17find_structure_idEjPKhj", "_ZN3ksv13zeroing_allocEjjj",
                             "_ZN3ksv8servicesE", "zeroing_alloc", "struct_unpack_internal"})
        EXPECT_EQ(dlsym(lib.handle, name), nullptr) << name;
}

TEST_F(Exports, MyFunc2IsAlwaysOne) {
    EXPECT_EQ(lib.my_func2(), 1);
    EXPECT_EQ(lib.my_func2(), 1);
}

TEST_F(Exports, MessageTypeLookUps) {
    lib.ksv_init();
    const uint8_t release[2] = {0x03, 0x2D};
    // The last argument counts bits, not octets. Both octets, 16 bits, are needed to find 2032;
    // with 15 the answer is -1. The first argument matters as well: the same octets under 624 give
    // -1.
    EXPECT_EQ(lib.ksv_find_structure_id(623, release, 16), 2032);
    EXPECT_EQ(lib.ksv_find_structure_id(623, release, 15), -1);
    EXPECT_EQ(lib.ksv_find_structure_id(624, release, 16), -1);
    const uint8_t setup[2] = {0x03, 0x05};
    EXPECT_EQ(lib.ksv_find_structure_id(627, setup, 16), 1350);
    EXPECT_EQ(lib.ksv_find_structure_id(623, setup, 16), -1);
    // The table holds pairs of value and id, and the count is in pairs: {2, 20} and {4, 40} make
    // 2. Looking up 4 gives 40, and 3 matches no pair. A null table goes with a count of 0.
    const uint16_t table[] = {2, 20, 4, 40};
    EXPECT_EQ(lib.ksv_find_structure_id_by_value(table, 2, 4), 40);
    EXPECT_EQ(lib.ksv_find_structure_id_by_value(table, 2, 3), -1);
    EXPECT_EQ(lib.ksv_find_structure_id_by_value(nullptr, 0, 3), -1);
}

TEST_F(Exports, NameLookUpsRefuseWhatIsNotThere) {
    EXPECT_EQ(lib.ksv_get_structure_name(5), nullptr);
    EXPECT_EQ(lib.ksv_get_structure_name(18045), nullptr);
    EXPECT_EQ(lib.ksv_get_structure_id(nullptr), -1);
    EXPECT_EQ(lib.ksv_get_structure_id(""), -1);
    EXPECT_EQ(lib.ksv_get_structure_id("no_such_struct"), -1);
}

// A null block or buffer gives result 0 and out id 65535 on every id.
TEST_F(Exports, NullBuffersAreRefused) {
    for (uint32_t id : {0u, 623u, 4115u, 4343u, 4499u, 4512u, 4855u, 4856u, 4857u, 919u, 1806u, 0xFEFEFEFEu}) {
        SCOPED_TRACE(id);
        // Reset to 1234 before each call, so that a 65535 found afterwards was written by that
        // call and not left by the one before. out starts as null and must still be null after the
        // four calls.
        uint16_t out_id = 1234;
        void* out = nullptr;
        EXPECT_EQ(lib.msg_local_unpack(id, nullptr, &out_id, &out), 0);
        EXPECT_EQ(out_id, 65535);
        out_id = 1234;
        EXPECT_EQ(lib.msg_local_unpack_with_length(id, nullptr, &out_id, &out, 44), 0);
        EXPECT_EQ(out_id, 65535);
        out_id = 1234;
        EXPECT_EQ(lib.msg_peer_unpack(id, nullptr, &out_id, &out), 0);
        EXPECT_EQ(out_id, 65535);
        out_id = 1234;
        EXPECT_EQ(lib.msg_peer_unpack_with_length(id, nullptr, &out_id, &out, 36), 0);
        EXPECT_EQ(out_id, 65535);
        EXPECT_EQ(out, nullptr);
    }
}

// Ids outside every range: nothing decoded, nothing encoded, out untouched;
// struct_dealloc answers non-zero and touches nothing.
TEST_F(Exports, IdsOutsideEveryRangeAreRefused) {
    uint8_t input[64];
    std::memset(input, 0x2B, sizeof input);
    // The list includes 0x10000 + 18044, or 83580, whose low 16 bits are 18044: a wide id has to
    // be refused as well.
    for (uint32_t id : {18044u, 18054u, 18151u, 18153u, 18154u, 18156u, 18157u, 18158u, 20000u, 28043u, 28044u,
                        0x10000u + 18044u, 5u, 7998u}) {
        SCOPED_TRACE(id);
        // Points at a real address, so the check below catches a call that stores null as well as
        // one that stores a block.
        void* out = input;
        EXPECT_EQ(lib.struct_unpack(id, input, sizeof input, &out), 0);
        EXPECT_EQ(out, static_cast<void*>(input));
    }
    for (uint32_t id : {18044u, 18054u, 18151u, 20000u, 28043u}) {
        SCOPED_TRACE(id);
        uint8_t output[64] = {};
        uint32_t bits = 777;
        EXPECT_EQ(lib.struct_pack(id, input, output, sizeof output, &bits), 0);
    }
    uint8_t structure[16] = {};
    // The ids are 16 bits wide here, unlike the 32-bit ids passed to struct_unpack above.
    for (uint16_t id : {uint16_t(18044), uint16_t(18054), uint16_t(18158), uint16_t(20000), uint16_t(28044)})
        EXPECT_NE(lib.struct_dealloc(id, structure, 1), 0) << id;  // a free of the stack would crash
}

TEST_F(Exports, DeallocOfNullGivesZero) {
    // Mixes ids that the test above sees refused, such as 18044, with others such as 2032. For
    // 18044 a non-null block gives non-zero but null gives 0, so the null answer takes precedence
    // over the refusal. The last argument makes no difference for null.
    for (uint16_t id : {uint16_t(0), uint16_t(2032), uint16_t(18044), uint16_t(18045), uint16_t(18056),
                        uint16_t(18100), uint16_t(18145), uint16_t(18146), uint16_t(18150), uint16_t(18151),
                        uint16_t(28044), uint16_t(65535)}) {
        EXPECT_EQ(lib.struct_dealloc(id, nullptr, 1), 0) << id;
        EXPECT_EQ(lib.struct_dealloc(id, nullptr, 0), 0) << id;
    }
}

TEST_F(Exports, PrintGivesNothingAndFreeReleasesWhatItIsGiven) {
    // Eight octets of header come before the message, and the first of them holds the number of
    // message octets: 2 here, and 6 in the decoding test below.
    uint8_t buffer[8 + 2] = {2, 0, 0, 0, 0, 0, 0, 0, 0x03, 0x2D};
    // 1 and 2 are not usable addresses, just non-null markers. msg_peer_print has to overwrite
    // them with null, or the free call below would be handed them as blocks.
    void* text_a = reinterpret_cast<void*>(1);
    void* text_b = reinterpret_cast<void*>(2);
    EXPECT_EQ(lib.msg_peer_print(623, buffer, &text_a, &text_b), 0);
    EXPECT_EQ(text_a, nullptr);
    EXPECT_EQ(text_b, nullptr);
    // With both pointers null there is nothing to release, and the answer is still 1.
    EXPECT_EQ(lib.free_printed_peer_message(&text_a, &text_b), 1);

    // Blocks from the C allocator are released (LeakSanitizer sees it) and
    // both outs come back null.
    text_a = std::malloc(16);
    text_b = std::malloc(32);
    EXPECT_EQ(lib.free_printed_peer_message(&text_a, &text_b), 1);
    EXPECT_EQ(text_a, nullptr);
    EXPECT_EQ(text_b, nullptr);
    // One block and one null: the pair need not be complete for the call to release the first and
    // return 1.
    text_a = std::malloc(8);
    text_b = nullptr;
    EXPECT_EQ(lib.free_printed_peer_message(&text_a, &text_b), 1);
    EXPECT_EQ(text_a, nullptr);
}

// mm_peer_null_struct from 05 30 is {00, 05, 30}; a RELEASE from the
// network comes back as 2032 with its header octets in front. Both are
// released by the library that made them.
TEST_F(Exports, DecodesAndReleasesThroughTheLibrary) {
    const uint8_t null_message[2] = {0x05, 0x30};
    void* decoded = nullptr;
    // Fatal checks, because the lines below read through the pointer. Two octets go in but three
    // are checked: the message starts at index 1, behind a leading 00.
    ASSERT_EQ(lib.struct_unpack(4038, null_message, 2, &decoded), 1);
    ASSERT_NE(decoded, nullptr);
    const auto* d = static_cast<const uint8_t*>(decoded);
    EXPECT_EQ(d[0], 0x00);
    EXPECT_EQ(d[1], 0x05);
    EXPECT_EQ(d[2], 0x30);
    EXPECT_EQ(lib.struct_dealloc(4038, decoded, 1), 1);

    uint8_t buffer[8 + 6] = {6, 0, 0, 0, 0, 0, 0, 0, 0x03, 0x2D, 0x08, 0x02, 0xE0, 0x90};
    uint16_t out_id = 65535;
    // Cleared because it still holds the address released above; the null check after the next
    // call then proves that this call set it.
    decoded = nullptr;
    ASSERT_EQ(lib.msg_peer_unpack(623, buffer, &out_id, &decoded), 1);
    EXPECT_EQ(out_id, 2032);
    ASSERT_NE(decoded, nullptr);
    d = static_cast<const uint8_t*>(decoded);
    // The message's own first two octets, 03 2D, are found at index 2 and 3 of the structure.
    EXPECT_EQ(d[2], 3);
    EXPECT_EQ(d[3], 0x2D);
    // Released under out_id, the id of the structure that came back (2032), and not under 623, the
    // id passed to the decoder.
    EXPECT_EQ(lib.struct_dealloc(out_id, decoded, 1), 1);
}

// The look-ups keep no state: many threads at once get the same answers.
TEST_F(Exports, LookUpsFromSeveralThreads) {
    std::vector<std::thread> threads;
    // One counter per thread, sized before the first thread starts: no two threads write the same
    // element and the vector never moves, so no lock is needed.
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        // t is captured by value, since the loop goes on changing it while the threads run; wrong
        // is captured by reference and outlives them because of the joins below.
        threads.emplace_back([t, &wrong] {
            const uint8_t release[2] = {0x03, 0x2D};
            const uint8_t setup[2] = {0x03, 0x05};
            for (int i = 0; i < 20000; ++i) {
                if (lib.ksv_find_structure_id(623, release, 16) != 2032) ++wrong[t];
                if (lib.ksv_find_structure_id(627, setup, 16) != 1350) ++wrong[t];
                if (lib.my_func2() != 1) ++wrong[t];
            }
        });
    }
    // The joins must come before the counters are read, and before the vector is destroyed:
    // destroying a thread that is still joinable ends the program.
    for (auto& th : threads) th.join();
    for (int w : wrong) EXPECT_EQ(w, 0);
}

}  // namespace
