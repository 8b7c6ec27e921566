// Helpers for the pack tests: structures laid out by hand at the offsets the
// layout rules give, hex conversion and a guarded output buffer.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "tests/support/hex.h"

namespace pack_test {

using ksv::test_support::from_hex;
using ksv::test_support::to_hex;

// A source structure: zeroed, 8-aligned storage written at byte offsets.
class record {
public:
    explicit record(size_t size = 256) : words_((size + 7) / 8, 0) {}
    uint8_t* data() { return reinterpret_cast<uint8_t*>(words_.data()); }
    record& u8(size_t at, uint8_t v) {
        data()[at] = v;
        return *this;
    }
    record& u16(size_t at, uint16_t v) {
        std::memcpy(data() + at, &v, 2);
        return *this;
    }
    record& u32(size_t at, uint32_t v) {
        std::memcpy(data() + at, &v, 4);
        return *this;
    }
    record& ptr(size_t at, const void* p) {
        std::memcpy(data() + at, &p, sizeof p);
        return *this;
    }
    record& bytes(size_t at, const std::vector<uint8_t>& v) {
        std::memcpy(data() + at, v.data(), v.size());
        return *this;
    }

private:
    std::vector<uint64_t> words_;
};

// An output buffer whose bytes beyond the capacity handed to the engine are
// filled with a guard pattern, so that a write beyond it shows.
struct guarded_output {
    static constexpr uint8_t guard = 0xA5;
    explicit guarded_output(uint32_t capacity_octets, uint32_t slack = 64)
        : capacity(capacity_octets), bytes(capacity_octets + slack, guard) {}
    bool guard_intact() const {
        for (size_t i = capacity; i < bytes.size(); ++i)
            if (bytes[i] != guard) return false;
        return true;
    }
    std::string hex(int32_t bits) const { return to_hex(bytes.data(), bits < 0 ? 0 : size_t(bits + 7) / 8); }
    uint32_t capacity;
    std::vector<uint8_t> bytes;
};

inline int32_t pack(uint16_t id, guarded_output& out, const void* structure) {
    return ksv::bytecode::pack(id, out.bytes.data(), out.capacity, structure);
}

inline uint16_t report_u16(const guarded_output& out, size_t at) {
    uint16_t v;
    std::memcpy(&v, out.bytes.data() + at, 2);
    return v;
}

inline uint16_t id_of(const char* name) { return uint16_t(ksv::bytecode::structure_id(name)); }

}  // namespace pack_test
