// Where the fields of a decoded structure came from in the message.
//
// A decoder that is given a field_trace tells it, for every field it stores
// from the message, where the stored value (or the first of the stored
// octets) lies and which bits of its input it was read from. Without one a
// decoder only tests a pointer once per field.
//
// A trace is given to the decoders of one thread by a field_trace_scope
// around the call (the library's entry points are left as hosts know them):
// each family's top-level decoder takes the trace in scope when it starts.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ksv {

class field_trace {
public:
    virtual ~field_trace() = default;
    // The field stored at `destination` holds `width_bits` bits of the input
    // from bit `bit_offset` on, counted from the first (most significant)
    // bit of the octet `input`. Octets copied from the message are one field:
    // `destination` is where the first of them is kept.
    virtual void field(const void* destination, const uint8_t* input, uint32_t bit_offset, uint32_t width_bits) = 0;
    // The `bytes` of decoded structure at `from` now lie at `to` (a decoder
    // moved or reallocated them after storing fields there).
    virtual void moved(const void* from, size_t bytes, const void* to) = 0;
    // What follows reads, at `to`, a copy of the `octets` input octets at
    // `from` (a dispatcher padded or realigned the message first).
    virtual void input_copied(const uint8_t* from, size_t octets, const uint8_t* to) = 0;
    // The decoder took `width_bits` bits of the input from bit `bit_offset`
    // on without a member to keep them in: an element its structure has no
    // room for, or bits of a later release than its layout holds. `name`
    // says what they are (a string that outlives the trace).
    virtual void not_held(const char* name, const uint8_t* input, uint32_t bit_offset, uint32_t width_bits) {
        (void)name, (void)input, (void)bit_offset, (void)width_bits;
    }
};

namespace detail {
extern std::atomic<uint32_t> field_traces_in_scope;
field_trace* field_trace_of_thread();
}  // namespace detail

// The trace the decoders of this thread are to tell, or null. Decoders read
// it once per top-level decode: while no trace is in scope anywhere it costs
// one load.
inline field_trace* active_field_trace() {
    if (detail::field_traces_in_scope.load(std::memory_order_relaxed) == 0) [[likely]]
        return nullptr;
    return detail::field_trace_of_thread();
}

// Makes `trace` the active trace of this thread for its lifetime (null: none),
// then restores the one before.
class field_trace_scope {
public:
    explicit field_trace_scope(field_trace* trace);
    ~field_trace_scope();
    field_trace_scope(const field_trace_scope&) = delete;
    field_trace_scope& operator=(const field_trace_scope&) = delete;

private:
    field_trace* outer_;
};

// Where a field lies in a message: its first bit counted from the message's
// first bit, and its width.
struct field_position {
    uint32_t bit_offset;
    uint32_t width_bits;
};

// Bits a decoder took that its structure does not hold (see
// field_trace::not_held): where they lie in the message and what they were.
struct unheld_bits {
    const char* name;
    uint32_t bit_offset;      // from the message's first bit
    uint32_t width_bits;
    std::vector<uint8_t> bits;  // the bits, most significant first, the last octet's low bits 0
};

// A trace that keeps every position it is told, by destination, and gives
// them relative to one message: the octets the caller handed to the decoder
// (or the copy of them it decoded). Fields read from anything else (a
// length octet the caller put in front, padding it added behind) have none.
class field_positions final : public field_trace {
public:
    // Without `keep_fields` only what the decoders took without holding it
    // is kept (not_held), at little cost per field.
    explicit field_positions(bool keep_fields = true) : keep_fields_(keep_fields) {}
    // The message: `octets` octets whose first is at `first_octet`. The
    // address only places the fields; nothing is read from it.
    void message(const void* first_octet, size_t octets);
    void field(const void* destination, const uint8_t* input, uint32_t bit_offset, uint32_t width_bits) override;
    void moved(const void* from, size_t bytes, const void* to) override;
    void input_copied(const uint8_t* from, size_t octets, const uint8_t* to) override;
    // The position of the field stored at `destination` within the message,
    // or none when no field from the message is stored there.
    std::optional<field_position> find(const void* destination) const;
    bool empty() const { return fields_.empty(); }
    void not_held(const char* name, const uint8_t* input, uint32_t bit_offset, uint32_t width_bits) override;
    // What the decoder took without keeping it, in the order it was taken;
    // only what lies in the message.
    const std::vector<unheld_bits>& not_held() const { return unheld_; }

private:
    struct source {
        uint64_t bit_address;  // 8 x the input octet's address + the bit offset
        uint32_t width_bits;
    };
    std::unordered_map<uintptr_t, source> fields_;
    struct copy {
        uint64_t from_bit, to_bit, bits;
    };
    std::vector<copy> copies_;  // the newest last
    std::vector<unheld_bits> unheld_;
    bool keep_fields_;
    // The bit address of `input` + `bit_offset` where the copies came from.
    uint64_t placed(const uint8_t* input, uint32_t bit_offset) const;
    uint64_t first_bit_ = 0;
    uint64_t message_bits_ = 0;
};

}  // namespace ksv
