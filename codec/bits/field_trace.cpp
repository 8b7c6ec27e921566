/*
 * Keeps track of which message bits each decoded member came from. A scope installs a trace for
 * the current thread, and positions are then recorded as absolute bit addresses (8 times the octet
 * address plus the bit offset), keyed by where the value was stored. Reads from a copied buffer
 * are mapped back to the source, so a copy has to be reported before fields are read from it.
 * Lookups turn the addresses into offsets from the message's first bit.
 */
#include "codec/bits/field_trace.h"

#include <utility>
#include <vector>

namespace ksv {

namespace detail {
// Counts live scopes across threads, whereas the pointer below belongs to one thread; a nonzero
// count therefore does not mean that the calling thread has a trace.
std::atomic<uint32_t> field_traces_in_scope{0};
namespace {
thread_local field_trace* thread_trace = nullptr;
}
field_trace* field_trace_of_thread() { return thread_trace; }
}  // namespace detail

field_trace_scope::field_trace_scope(field_trace* trace) : outer_(detail::thread_trace) {
    detail::thread_trace = trace;
    detail::field_traces_in_scope.fetch_add(1, std::memory_order_relaxed);
}

// Restoring the outer trace is right only if scopes end in reverse order on the thread that opened
// them.
field_trace_scope::~field_trace_scope() {
    detail::thread_trace = outer_;
    detail::field_traces_in_scope.fetch_sub(1, std::memory_order_relaxed);
}

namespace {
uint64_t address_of(const void* p) { return uint64_t(reinterpret_cast<uintptr_t>(p)); }
}  // namespace

// Must come before not_held, which filters against this range at once; field entries are checked
// only in find.
void field_positions::message(const void* first_octet, size_t octets) {
    first_bit_ = 8 * address_of(first_octet);
    message_bits_ = 8 * uint64_t(octets);
}

uint64_t field_positions::placed(const uint8_t* input, uint32_t bit_offset) const {
    uint64_t at = 8 * address_of(input) + bit_offset;
    for (auto c = copies_.rbegin(); c != copies_.rend(); ++c) {
        // One unsigned comparison tests both ends, since an address below to_bit wraps to a huge
        // value. With to_bit 800, bits 16 and from_bit 400, address 805 becomes 405, while 799
        // does not match. The newest copy is tried first, so a reused buffer maps to its latest
        // source.
        if (at - c->to_bit < c->bits) {
            at = at - c->to_bit + c->from_bit;
            break;
        }
    }
    return at;
}

void field_positions::field(const void* destination, const uint8_t* input, uint32_t bit_offset,
                            uint32_t width_bits) {
    if (!keep_fields_) return;
    // A later store at the same place replaces the earlier one (a part
    // decoded again after a failed attempt).
    fields_[reinterpret_cast<uintptr_t>(destination)] = {placed(input, bit_offset), width_bits};
}

void field_positions::not_held(const char* name, const uint8_t* input, uint32_t bit_offset, uint32_t width_bits) {
    const uint64_t at = placed(input, bit_offset);
    if (width_bits == 0 || at < first_bit_ || at - first_bit_ + width_bits > message_bits_) return;
    // The bits are copied now: the input may be gone when they are shown.
    unheld_bits u{name, uint32_t(at - first_bit_), width_bits, std::vector<uint8_t>((width_bits + 7) / 8, 0)};
    for (uint32_t i = 0; i < width_bits; ++i) {
        const uint32_t b = bit_offset + i;
        // Repacks the bits from the top of the first octet: 3 bits at offset 6 land in bits 7 to 5
        // of u.bits[0].
        if ((input[b / 8] >> (7 - b % 8)) & 1) u.bits[i / 8] |= uint8_t(0x80 >> (i % 8));
    }
    unheld_.push_back(std::move(u));
}

void field_positions::input_copied(const uint8_t* from, size_t octets, const uint8_t* to) {
    // Bits read from the copy are placed where the copy came from; a copy of
    // a copy goes back to the first.
    uint64_t source = 8 * address_of(from);
    for (auto c = copies_.rbegin(); c != copies_.rend(); ++c) {
        if (source - c->to_bit < c->bits) {
            source = source - c->to_bit + c->from_bit;
            break;
        }
    }
    copies_.push_back({source, 8 * address_of(to), 8 * uint64_t(octets)});
}

void field_positions::moved(const void* from, size_t bytes, const void* to) {
    const uintptr_t low = reinterpret_cast<uintptr_t>(from);
    const uintptr_t shift = reinterpret_cast<uintptr_t>(to) - low;  // modulo the address space
    std::vector<std::pair<uintptr_t, source>> shifted;
    for (auto it = fields_.begin(); it != fields_.end();) {
        if (it->first - low < bytes) {
            // Held aside until both erasing passes are done, because the ranges may overlap:
            // moving 8 bytes from 100 to 104 turns key 100 into 104, which may still be an unmoved
            // entry.
            shifted.emplace_back(it->first + shift, it->second);
            it = fields_.erase(it);
        } else {
            ++it;
        }
    }
    // What was kept where the moved bytes went is gone.
    const uintptr_t high = reinterpret_cast<uintptr_t>(to);
    for (auto it = fields_.begin(); it != fields_.end();)
        it = it->first - high < bytes ? fields_.erase(it) : std::next(it);
    for (const auto& [at, s] : shifted) fields_[at] = s;
}

std::optional<field_position> field_positions::find(const void* destination) const {
    const auto it = fields_.find(reinterpret_cast<uintptr_t>(destination));
    // Fields read from outside the message yield no position.
    if (it == fields_.end() || it->second.bit_address < first_bit_) return std::nullopt;
    const uint64_t offset = it->second.bit_address - first_bit_;
    if (offset + it->second.width_bits > message_bits_) return std::nullopt;
    return field_position{uint32_t(offset), it->second.width_bits};
}

}  // namespace ksv
