// What the walks of the plans take for granted of the steps, checked over
// every plan: an element's link to the element behind it never leaves the
// body both lie in (a walk of the body follows links without its end in
// view), and a bit group stays within one body and within the 24 bits that
// one load and one write of the pack hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "codec/bytecode/unpack_plan.h"

namespace ksv::bytecode::unpacking {
namespace {

bool has_body(step_kind k) {
    switch (k) {
        case step_kind::optional:
        case step_kind::ber_sequence:
        case step_kind::ber_optional:
        case step_kind::optional_any:
        case step_kind::choice:
        case step_kind::ber_alternative:
        case step_kind::alternative_any:
        case step_kind::octet_match:
        case step_kind::ber_implicit:
        case step_kind::ber_set:
            return true;
        default:
            return false;
    }
}

// Per step of a plan, the end (exclusive) of the innermost body holding it.
std::vector<uint32_t> innermost_body_ends(const plan_step* steps, uint32_t count) {
    std::vector<uint32_t> end(count, count);
    for (uint32_t b = 0; b < count; ++b)
        if (has_body(steps[b].kind))
            for (uint32_t i = b + 1; i <= b + steps[b].skip && i < count; ++i)
                end[i] = std::min(end[i], b + steps[b].skip + 1u);
    return end;
}

TEST(PlanShape, ElementLinksAndBitGroupsStayInTheirBody) {
    const plan_tables t = planned_structures();
    ASSERT_GT(t.plan_count, 300u);
    uint32_t links = 0, groups = 0;
    for (uint32_t p = 0; p < t.plan_count; ++p) {
        const plan_step* s = t.steps + t.plans[p].first_step;
        const uint32_t count = t.plans[p].step_count;
        const std::vector<uint32_t> end = innermost_body_ends(s, count);
        for (uint32_t i = 0; i < count; ++i) {
            if (s[i].kind == step_kind::optional && s[i].next != 0) {
                ++links;
                const uint32_t n = i + s[i].next;
                EXPECT_EQ(n, i + s[i].skip + 1u) << "plan " << p << " step " << i;
                EXPECT_LT(n, end[i]) << "plan " << p << " step " << i << ": the link leaves its body";
                if (n < count) {
                    EXPECT_EQ(s[n].kind, step_kind::optional) << "plan " << p << " step " << i;
                    EXPECT_NE(s[n].mask, 0) << "plan " << p << " step " << i;
                }
            }
            if (s[i].kind == step_kind::bit_group) {
                ++groups;
                EXPECT_LE(s[i].value, 24u) << "plan " << p << " step " << i;
                uint32_t bits = 0;
                for (uint32_t j = i; j <= i + s[i].skip && j < count; ++j) {
                    bits += s[j].width;
                    EXPECT_EQ(end[j], end[i]) << "plan " << p << " step " << j << ": the group leaves its body";
                    if (j > i) {
                        EXPECT_EQ(s[j].kind, step_kind::bits) << "plan " << p << " step " << j;
                    }
                }
                EXPECT_EQ(bits, s[i].value) << "plan " << p << " step " << i;
            }
        }
    }
    // Both shapes occur, so the checks above are not vacuous.
    EXPECT_GT(links, 0u);
    EXPECT_GT(groups, 0u);
}

}  // namespace
}  // namespace ksv::bytecode::unpacking
