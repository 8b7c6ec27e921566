// struct_pack reports an encode that stops early as a failure, and the bit
// count it gives is the count written: never past the capacity, never a bit
// it could not write. Counts inside a host's structure are bounded before
// an array is read.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "api/dispatch.h"
#include "codec/rr/ccch/ccch.h"
#include "interfaces/asn/rr/src/csn_downlink_messages.h"
#include "tests/api/test_support.h"

namespace ksv::api {
namespace {

using test::from_hex;
using test::to_hex;

constexpr const char* paging_1 = "1506210001f02b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b";
constexpr const char* access_reject = "40847ff76ee67eab2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b";

// A PAGING REQUEST TYPE 1 whose Mobile Identity length (18, room for 7)
// takes the message to bit 184 exactly; the optional rest octets flags of 2
// write nothing, so only the two Packet Page Indications follow.
void paging_to_the_block_end(void* s, uint8_t indication) {
    auto& p = *static_cast<rr::paging_request_type_1*>(s);
    p.mobile_identity_1.length = 18;
    p.rest_octets.nln_present = 2;
    p.rest_octets.priority_1_present = 2;
    p.rest_octets.priority_2_present = 2;
    p.rest_octets.group_call_information_present = 2;
    p.rest_octets.packet_page_indication_1 = indication;
    p.rest_octets.packet_page_indication_2 = indication;
}

struct pack_case {
    const char* what;
    uint16_t id;
    const char* block;  // decoded, then changed by `change`
    std::function<void(void*)> change;
    uint32_t capacity;
    int32_t result;
    uint32_t bits;  // the count given back (0 on failure)
};

TEST(struct_pack, a_failed_or_overlong_encode_is_reported_as_a_failure) {
    const pack_case cases[] = {
        {"csn as decoded", 18100, access_reject, nullptr, 23, 1, 184},
        {"csn without room for its members", 18100, access_reject, nullptr, 1, 0, 0},
        {"csn with room for some members", 18100, access_reject, nullptr, 4, 0, 0},
        {"csn choice word without alternative", 18100, access_reject,
         [](void* s) { static_cast<csn::packet_access_reject*>(s)->reject.id = 5; }, 23, 0, 0},
        {"csn presence word of 2", 18100, access_reject,
         [](void* s) { static_cast<csn::packet_access_reject*>(s)->reject.wait_present = 2; }, 23, 0, 0},
        // The decoded list has room for two elements: a count beyond what
        // the window can carry is refused before any element is read.
        {"csn list count beyond the window", 18100, access_reject,
         [](void* s) { static_cast<csn::packet_access_reject*>(s)->rest.additional_rejects.count = 60000; }, 23, 0,
         0},
        {"csn list count of the window's bits", 18100, access_reject,
         [](void* s) { static_cast<csn::packet_access_reject*>(s)->rest.additional_rejects.count = 184; }, 23, 0, 0},
        {"gen as decoded", 18063, paging_1, nullptr, 23, 1, 54},
        {"gen lh bits of 2 counted at the block end", 18063, paging_1, [](void* s) { paging_to_the_block_end(s, 2); },
         23, 0, 0},
        {"gen lh bits of 2 counted inside the room", 18063, paging_1, [](void* s) { paging_to_the_block_end(s, 2); },
         24, 0, 0},
        {"gen lh bits of 2, room left to the caller", 18063, paging_1,
         [](void* s) { paging_to_the_block_end(s, 2); }, 0, 0, 0},
        {"gen two bits past the block", 18063, paging_1, [](void* s) { paging_to_the_block_end(s, 1); }, 23, 0, 0},
        {"gen two bits into a larger room", 18063, paging_1, [](void* s) { paging_to_the_block_end(s, 1); }, 24, 1,
         186},
    };
    for (const pack_case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> block = from_hex(c.block);
        void* s = nullptr;
        ASSERT_EQ(struct_unpack(c.id, block.data(), 23, &s), 1);
        if (c.change) c.change(s);
        uint8_t output[32];
        std::memset(output, 0xA5, sizeof output);
        uint32_t bits = 12345;
        EXPECT_EQ(struct_pack(c.id, s, output, c.capacity, &bits), c.result);
        EXPECT_EQ(bits, c.bits);
        const uint32_t room = c.capacity != 0 ? c.capacity : 23;
        for (uint32_t i = room; i < sizeof output; ++i) ASSERT_EQ(output[i], 0xA5) << "octet " << i;
        if (c.result == 1 && c.change == nullptr) {
            EXPECT_EQ(to_hex(output, bits / 8), std::string(c.block).substr(0, 2 * (bits / 8)));
        }
        struct_dealloc(c.id, s, 1);
    }
}

}  // namespace
}  // namespace ksv::api
