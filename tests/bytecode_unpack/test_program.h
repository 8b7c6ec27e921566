// Small programs for the engine tests: structures placed at their ids in an
// otherwise empty program, and a decode helper that owns an aligned buffer.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "codec/bytecode/unpack_engine.h"

namespace ksv::bytecode::testing {

constexpr uint32_t sparse_program_size = 8044;

struct test_program {
    std::vector<uint8_t> bytes = std::vector<uint8_t>(8048, 0);

    test_program& put(uint16_t id, std::initializer_list<uint8_t> code) {
        std::memcpy(bytes.data() + id, code.begin(), code.size());
        return *this;
    }
    test_program& put(uint16_t id, const std::vector<uint8_t>& code) {
        std::memcpy(bytes.data() + id, code.data(), code.size());
        return *this;
    }
};

// Big-endian operand helpers for writing programs.
inline std::vector<uint8_t> be16(uint16_t v) { return {uint8_t(v >> 8), uint8_t(v)}; }
inline std::vector<uint8_t> be32(uint32_t v) { return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }
inline std::vector<uint8_t> cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A 4-aligned output buffer and what a decode left in it.
struct output_buffer {
    explicit output_buffer(uint32_t octets, uint8_t fill = 0)
        : words(new uint32_t[(octets + 3) / 4]), size(octets) {
        std::memset(words.get(), fill, (octets + 3) / 4 * 4);
    }
    uint8_t* data() const { return reinterpret_cast<uint8_t*>(words.get()); }
    uint8_t u8(uint32_t at) const { return data()[at]; }
    uint16_t u16(uint32_t at) const {
        uint16_t v;
        std::memcpy(&v, data() + at, 2);
        return v;
    }
    uint32_t u32(uint32_t at) const {
        uint32_t v;
        std::memcpy(&v, data() + at, 4);
        return v;
    }
    const uint8_t* ptr(uint32_t at) const { return ptr_in(data() + at); }
    static const uint8_t* ptr_in(const uint8_t* slot) {
        const uint8_t* p;
        std::memcpy(&p, slot, sizeof p);
        return p;
    }
    // Offset of a pointer's target from the buffer start.
    intptr_t target(uint32_t at) const { return ptr(at) - data(); }

    std::unique_ptr<uint32_t[]> words;
    uint32_t size;
};

// Input octets in a block of their own and of exactly their size, so that
// the sanitizer sees any read beyond them.
struct input_octets {
    explicit input_octets(std::vector<uint8_t> v) : octets(new uint8_t[v.empty() ? 1 : v.size()]), size(v.size()) {
        if (!v.empty()) std::memcpy(octets.get(), v.data(), v.size());
    }
    uint8_t* data() const { return octets.get(); }
    uint32_t bits() const { return uint32_t(8 * size); }
    std::unique_ptr<uint8_t[]> octets;
    size_t size;
};

inline int32_t decode(const test_program& p, uint16_t id, const output_buffer& out, const input_octets& in) {
    return unpacking::run_unpack(p.bytes.data(), sparse_program_size, id, out.data(), out.size, in.data(), in.bits());
}

inline int32_t size_of(const test_program& p, uint16_t id, const output_buffer& work) {
    return unpacking::run_pseudo_alloc(p.bytes.data(), sparse_program_size, id, work.data(), work.size);
}

// The failure report at the start of the buffer: code, structure id, pc.
struct failure_report {
    uint8_t code;
    uint16_t structure_id;
    uint16_t pc;
};
inline failure_report report_of(const output_buffer& out) { return {out.u8(0), out.u16(2), out.u16(4)}; }

}  // namespace ksv::bytecode::testing
