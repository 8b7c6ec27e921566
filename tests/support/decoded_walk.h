// A decoded byte-code structure as the host reads it, through the layout
// walker: every field's value, every pointed-to block's octets, every
// pointer as an offset from the buffer start, told to `sink` in layout
// order. Pointers are followed only inside the buffer (a pointer elsewhere
// is told as such and not followed). Alignment gaps and the room behind a
// block's fields are the engine's own and are not read.
#pragma once

#include <cstdint>
#include <cstring>

#include "codec/bytecode/layout.h"

namespace ksv::test_support {

class decoded_sink {
public:
    virtual ~decoded_sink() = default;
    virtual void value(uint32_t v) = 0;                     // a field, a pointer, a marker
    virtual void octets(const uint8_t* p, uint32_t n) = 0;  // an octet array or block
};

class decoded_walk {
public:
    // Markers told in place of what cannot be read.
    static constexpr uint32_t no_layout = 0xDEADu;
    static constexpr uint32_t null_pointer = 0xFFFFFFFFu;
    static constexpr uint32_t outside_pointer = 0xBAD00000u;  // xor the address

    decoded_walk(decoded_sink& sink, const uint8_t* buffer, uint32_t octets)
        : sink_(sink), start_(buffer), octets_(octets) {}

    void structure(uint16_t id, const uint8_t* base, uint32_t depth) {
        const ksv::bytecode::structure_layout* layout = ksv::bytecode::layout_of(id);
        if (!layout || depth > max_depth) {
            sink_.value(no_layout);
            return;
        }
        using ksv::bytecode::field_kind;
        for (const ksv::bytecode::field_info& f : layout->fields) {
            switch (f.kind) {
                case field_kind::integer:
                case field_kind::flag:
                case field_kind::length:
                    sink_.value(ksv::bytecode::load_field_value(base, f));
                    break;
                case field_kind::octet_array:
                    sink_.octets(base + f.offset, f.count);
                    break;
                case field_kind::octet_block: {
                    const uint8_t* block = pointer(base + f.offset);
                    if (!block) break;
                    uint32_t n = 0;
                    if (f.length_field != ksv::bytecode::no_field)
                        n = ksv::bytecode::load_field_value(base, layout->fields[size_t(f.length_field)]) * f.unit;
                    if (f.maximum != 0 && n > f.maximum) n = f.maximum;
                    if (inside(block, n)) sink_.octets(block, n);
                    break;
                }
                case field_kind::structure:
                    follow(uint16_t(f.target), pointer(base + f.offset), depth);
                    break;
                case field_kind::structure_list:
                    for (uint32_t i = 0; i < f.count; ++i)
                        follow(uint16_t(f.target), pointer(base + f.offset + 4 * i), depth);
                    break;
                case field_kind::chain: {
                    // Each element's block ends with the pointer to the next.
                    const ksv::bytecode::structure_layout* sub = ksv::bytecode::layout_of(uint16_t(f.target));
                    const uint8_t* element = pointer(base + f.offset);
                    for (uint32_t i = 0; sub && element && i < 256; ++i) {
                        follow(sub->structure_id, element, depth);
                        const uint32_t next_at = (sub->end + 3) / 4 * 4;
                        element = inside(element, next_at + 4) ? pointer(element + next_at) : nullptr;
                    }
                    break;
                }
            }
        }
    }

private:
    static constexpr uint32_t max_depth = 24;
    decoded_sink& sink_;
    const uint8_t* start_;
    uint32_t octets_;

    bool inside(const uint8_t* p, uint32_t n) const {
        return p >= start_ && uint32_t(p - start_) <= octets_ && n <= octets_ - uint32_t(p - start_);
    }
    // The pointer at `slot`, told; null when it is null or leaves the buffer.
    const uint8_t* pointer(const uint8_t* slot) {
        const uint8_t* p;
        std::memcpy(&p, slot, sizeof p);
        if (!p) {
            sink_.value(null_pointer);
            return nullptr;
        }
        if (!inside(p, 0)) {
            sink_.value(uint32_t(reinterpret_cast<uintptr_t>(p)) ^ outside_pointer);
            return nullptr;
        }
        sink_.value(uint32_t(p - start_));
        return p;
    }
    void follow(uint16_t id, const uint8_t* block, uint32_t depth) {
        if (block) structure(id, block, depth + 1);
    }
};

}  // namespace ksv::test_support
