// Bits a structure has no member for, handed to the encoder beside it.
//
// A decoder takes some bits without keeping them: an element its layout has
// no room for, bits of a later release than the layout holds (the field
// trace is told of them). A tool that wants the message back as it was
// (ksvdump encode of an unedited decode) gives them back here, by name and
// in the order they were taken; the encoder writes each where its
// description takes it. Without a scope in force encoders write nothing
// for them and pay one thread-local load per such place.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace ksv::rr {

// The name the bits after the last field a layout holds go by.
inline constexpr const char* not_decoded_name = "not decoded";

struct aside_bits {
    std::string name;
    uint32_t width_bits = 0;
    std::vector<uint8_t> bits;  // most significant first
    bool used = false;
};

class bits_aside {
public:
    void add(const char* name, uint32_t width_bits, std::vector<uint8_t> bits) {
        if (bits.size() * 8 < width_bits) bits.resize((width_bits + 7) / 8, 0);
        entries_.push_back({name != nullptr ? name : "", width_bits, std::move(bits), false});
    }
    // The first entry of that name not taken yet, marked taken; null if none.
    const aside_bits* take(const char* name) {
        for (aside_bits& e : entries_) {
            if (e.used || std::strcmp(e.name.c_str(), name) != 0) continue;
            e.used = true;
            return &e;
        }
        return nullptr;
    }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<aside_bits> entries_;
};

namespace detail {
inline thread_local bits_aside* active_aside = nullptr;
}  // namespace detail

inline bits_aside* active_bits_aside() { return detail::active_aside; }

// Makes `aside` the supply of this thread's builders and encoders for its
// lifetime, then restores the one before.
class bits_aside_scope {
public:
    explicit bits_aside_scope(bits_aside* aside) : outer_(detail::active_aside) { detail::active_aside = aside; }
    ~bits_aside_scope() { detail::active_aside = outer_; }
    bits_aside_scope(const bits_aside_scope&) = delete;
    bits_aside_scope& operator=(const bits_aside_scope&) = delete;

private:
    bits_aside* outer_;
};

}  // namespace ksv::rr
