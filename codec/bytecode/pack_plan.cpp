// Pack plans (see pack_plan.h).
#include "codec/bytecode/pack_plan.h"

#include <cstring>
#include <vector>

#include "codec/bytecode/unpack_plan.h"
#include "codec/bytecode/width_classes.h"

namespace ksv::bytecode::packing {

namespace {

using unpacking::plan_step;
using unpacking::plan_tables;
using unpacking::step_kind;
using unpacking::structure_plan;

// The message as it is written: whole octets behind `at`, `used` bits of
// the octet at `at`; the bits after the last one written are 0, as the
// engine leaves them, and no octet the bits do not reach is touched.
struct bit_output {
    uint8_t* at;
    const uint8_t* limit;
    uint32_t used = 0;

    bool put(uint32_t value, uint32_t width) {
        // Identifiers and lengths: a whole octet at an octet boundary.
        if (used == 0 && width == 8) {
            if (at >= limit) return false;
            *at++ = uint8_t(value);
            return true;
        }
        // Up to 25 bits end within four octets of the one begun.
        if (width > 25) return put(value >> 8, width - 8) && put(value & 0xFF, 8);
        if (width == 0) return true;
        const uint32_t total = used + width;
        if ((total + 7) / 8 > uint32_t(limit - at)) return false;
        uint32_t bits = (value & ((1u << width) - 1)) << (32 - total);
        if (used != 0) bits |= uint32_t(at[0] & (0xFF00u >> used)) << 24;
        at[0] = uint8_t(bits >> 24);
        if (total > 8) at[1] = uint8_t(bits >> 16);
        if (total > 16) at[2] = uint8_t(bits >> 8);
        if (total > 24) at[3] = uint8_t(bits);
        at += total / 8;
        used = total % 8;
        return true;
    }
    bool octets(const uint8_t* from, uint32_t n) {
        if (used != 0) {
            for (uint32_t i = 0; i < n; ++i)
                if (!put(from[i], 8)) return false;
            return true;
        }
        if (n > uint32_t(limit - at)) return false;
        std::memcpy(at, from, n);
        at += n;
        return true;
    }
};

// A field as its width class stores it (widths 0 to 8 one octet, 9 to 16
// two, the rest four), compared directly: two table loads a field cost more.
uint32_t field(const uint8_t* block, uint32_t offset, uint32_t width) {
    static_assert(width_class(8) == class_byte && width_class(9) == class_half && width_class(16) == class_half &&
                  width_class(17) == class_word && class_size[class_byte] == 1 && class_size[class_half] == 2 &&
                  class_size[class_word] == 4);
    const uint8_t* p = block + offset;
    if (width <= 8) return p[0];
    if (width <= 16) {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

const uint8_t* pointer_at(const uint8_t* block, uint32_t offset) {
    const uint8_t* p;
    std::memcpy(&p, block + offset, sizeof p);
    return p;
}

bool packable_kind(step_kind k) {
    switch (k) {
        case step_kind::bits:
        case step_kind::bit_group:
        case step_kind::octets:
        case step_kind::var_octets:
        case step_kind::pointer:
        case step_kind::pointer_octets:
        case step_kind::optional:
        case step_kind::ie_list:
        case step_kind::back_octet:
        case step_kind::octet_match:
        case step_kind::align:
        case step_kind::constant:
            return true;
        default:
            return false;
    }
}

// Per plan: whether all its steps, and those of the plans its pointers
// lead to, are packed here. Worked out once.
class packable_plans {
public:
    explicit packable_plans(const plan_tables& t) : t_(t), verdict_(t.plan_count, unknown) {
        for (uint32_t i = 0; i < t.plan_count; ++i) decide(i);
    }
    bool operator[](uint32_t plan) const { return verdict_[plan] == yes; }

private:
    static constexpr uint8_t unknown = 0, deciding = 1, yes = 2, no = 3;
    const plan_tables& t_;
    std::vector<uint8_t> verdict_;

    bool decide(uint32_t plan) {
        if (verdict_[plan] != unknown) return verdict_[plan] == yes;
        verdict_[plan] = deciding;
        const structure_plan& p = t_.plans[plan];
        bool ok = true;
        for (uint32_t i = 0; i < p.step_count && ok; ++i) {
            const plan_step& s = t_.steps[p.first_step + i];
            ok = packable_kind(s.kind);
            if (ok && (s.kind == step_kind::pointer || s.kind == step_kind::pointer_octets))
                ok = s.value != unpacking::no_plan && s.value < t_.plan_count && decide(s.value);
        }
        verdict_[plan] = ok ? yes : no;
        return ok;
    }
};

struct pack_walk {
    const plan_tables& t;
    bit_output out;

    // The structure a pointer step leads to.
    bool pointed(const plan_step& s, const uint8_t* block) {
        const uint8_t* target = pointer_at(block, s.slot);
        if (target == nullptr) return false;
        const structure_plan& sub = t.plans[s.value];
        return walk(t.steps + sub.first_step, t.steps + sub.first_step + sub.step_count, target);
    }

    bool walk(const plan_step* s, const plan_step* end, const uint8_t* block) {
        for (; s < end; ++s) {
            switch (s->kind) {
                case step_kind::bits:
                    if (!out.put(field(block, s->offset, s->width), s->width)) return false;
                    break;
                case step_kind::bit_group: {
                    // The group's fields (24 bits at most) in one write.
                    const uint32_t bits = s->value;
                    const plan_step* const last = s + s->skip;
                    uint32_t v = 0;
                    for (;; ++s) {
                        v = (v << s->width) | (field(block, s->offset, s->width) & ((1u << s->width) - 1));
                        if (s == last) break;
                    }
                    if (!out.put(v, bits)) return false;
                    break;
                }
                case step_kind::octets:
                    if (!out.octets(block + s->offset, s->value)) return false;
                    break;
                case step_kind::var_octets: {
                    const uint32_t length = field(block, s->offset, s->width);
                    // Above the maximum, and a null block, are the engine's
                    // to report.
                    if (length > s->value || !out.put(length, s->width)) return false;
                    if (length == 0) break;
                    const uint8_t* data = pointer_at(block, s->slot);
                    if (data == nullptr || !out.octets(data, length)) return false;
                    break;
                }
                case step_kind::pointer:
                case step_kind::pointer_octets:
                    if (!pointed(*s, block)) return false;
                    break;
                case step_kind::optional:
                    // Present: its identifier, then its body; absent: nothing.
                    // The elements one right behind the other's body (linked
                    // by `next`, never out of the body being walked) go in this
                    // loop, an absent one a flag test.
                    for (;;) {
                        if (block[s->offset] != 0) {
                            if (!out.put(s->value, s->width)) return false;
                            // A body that is one pointer (most elements): its
                            // structure walked from here.
                            if (s->skip == 1 &&
                                (s[1].kind == step_kind::pointer || s[1].kind == step_kind::pointer_octets)) {
                                if (!pointed(s[1], block)) return false;
                            } else if (!walk(s + 1, s + 1 + s->skip, block)) {
                                return false;
                            }
                        }
                        if (s->next == 0) break;
                        s += s->next;
                    }
                    s += s->skip;
                    break;
                case step_kind::octet_match:
                    // The octet it re-reads was written by the fields before.
                    if (block[s->offset] != 0 && !walk(s + 1, s + 1 + s->skip, block)) return false;
                    s += s->skip;
                    break;
                case step_kind::align:
                    // Spare bits of the L/H padding (0x2B) to the octet's end.
                    if (out.used != 0 && !out.put(0x2Bu & ((1u << (8 - out.used)) - 1), 8 - out.used))
                        return false;
                    break;
                case step_kind::constant:
                    if (!out.put(s->value, s->width)) return false;
                    break;
                case step_kind::ie_list:
                case step_kind::back_octet:
                    break;
                default:
                    return false;
            }
        }
        return true;
    }
};

// Room the engine keeps beyond what a pack writes: its writes must end
// before the output's last octet; eight octets clear every such rule.
constexpr uint32_t room_to_spare = 8;
// Messages are written here first and copied out whole, so that a pack
// the engine must decide leaves the output untouched.
constexpr uint32_t scratch_octets = 2048;

}  // namespace

bool pack_planned(uint16_t structure_id, void* output, uint32_t capacity_octets, const void* structure,
                  int32_t* result) {
    if (output == nullptr || structure == nullptr || output == structure || capacity_octets <= room_to_spare)
        return false;
    static const plan_tables t = unpacking::planned_structures();
    static const packable_plans packable(t);
    if (structure_id >= t.catalogue_size || t.catalogue[structure_id] < 0) return false;
    const uint32_t plan = uint32_t(t.catalogue[structure_id]);
    if (!packable[plan]) return false;
    uint8_t scratch[scratch_octets];
    const uint32_t room = capacity_octets - room_to_spare;
    pack_walk w{t, {scratch, scratch + (room < scratch_octets ? room : scratch_octets)}};
    w.out.at[0] = 0;
    const structure_plan& p = t.plans[plan];
    if (!w.walk(t.steps + p.first_step, t.steps + p.first_step + p.step_count,
                static_cast<const uint8_t*>(structure)))
        return false;
    const uint32_t whole = uint32_t(w.out.at - scratch);
    std::memcpy(output, scratch, whole + (w.out.used != 0));
    *result = int32_t(8 * whole + w.out.used);
    return true;
}

}  // namespace ksv::bytecode::packing
