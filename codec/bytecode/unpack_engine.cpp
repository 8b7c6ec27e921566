// The unpack engine: executes a structure of the program over input bits and
// lays the decoded structure out in the caller's buffer, with the arena of
// blocks growing up from the buffer start, the block records growing down
// from the context at its end, and no allocation of its own.
#include "codec/bytecode/unpack_engine.h"

#include <cstring>
#include <new>

#include "codec/bits/bits.h"
#include "codec/bytecode/arena_rule.h"
#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/opcodes.h"
#include "codec/bytecode/program.h"

namespace ksv::bytecode {
namespace unpacking {

namespace {

constexpr uint64_t round4(uint64_t n) { return (n + 3) & ~uint64_t(3); }

uint8_t* context_bytes(const unpack_run& run) { return reinterpret_cast<uint8_t*>(run.context); }
}  // namespace

// ---------------------------------------------------------------- program

uint8_t fetch_8_slow(unpack_run& run) {
    codec_context& c = *run.context;
    const uint8_t b = c.pc < run.program_size ? run.program[c.pc] : 0;
    ++c.pc;
    return b;
}

uint16_t fetch_16_slow(unpack_run& run) {
    const uint16_t high = fetch_8_slow(run);
    return static_cast<uint16_t>((high << 8) | fetch_8_slow(run));
}

uint32_t fetch_32_slow(unpack_run& run) {
    const uint32_t high = fetch_16_slow(run);
    return (high << 16) | fetch_16_slow(run);
}

// ---------------------------------------------------------------- positions

uint8_t* offset_address(uint8_t* base, uint64_t octets) {
    const uint64_t a = uint64_t(address(base)) + octets;
    return reinterpret_cast<uint8_t*>(a > UINTPTR_MAX ? UINTPTR_MAX : uintptr_t(a));
}

void advance_position(unpack_run& run, uint64_t octets) {
    run.context->position = offset_address(run.context->position, octets);
}

// ---------------------------------------------------------------- bit reader

void copy_bits_in(unpack_run& run, uint8_t* destination, uint64_t bit_count) {
    codec_context& c = *run.context;
    if (bit_count == 0) return;
    // Missing bits read as 0: octets the input no longer holds are stored as
    // zeros, never left with what the buffer held before.
    if (at_end(run)) {
        std::memset(destination, 0, size_t((bit_count + 7) / 8));
        return;
    }
    const uintptr_t from = address(c.position);
    const uint32_t shift = c.bit_offset;
    const uint64_t octets = (bit_count + 7) / 8;
    const bool inside = from >= address(run.input_start) && from < address(run.input_limit) &&
                        octets <= uint64_t(address(run.input_limit) - from);
    if (shift == 0 && inside) {
        std::memcpy(destination, c.position, size_t(octets));
    } else {
        for (uint64_t i = 0; i < octets; ++i) {
            const uintptr_t at = from + uintptr_t(i);
            uint32_t b = uint32_t(input_octet(run, at)) << shift;
            if (shift) b |= uint32_t(input_octet(run, at + 1)) >> (8 - shift);
            destination[i] = uint8_t(b);
        }
    }
    const uint32_t tail = uint32_t(bit_count % 8);
    if (tail) destination[octets - 1] &= uint8_t(0xFF00u >> tail);
    const uint64_t bits = uint64_t(shift) + bit_count;
    advance_position(run, bits / 8);
    c.bit_offset = uint8_t(bits % 8);
}

uint32_t read_bits_slow(unpack_run& run, uint32_t width) {
    codec_context& c = *run.context;
    if (width == 0 || width > 32 || at_end(run)) return 0;
    const uint32_t octets = (c.bit_offset + width + 7) / 8;
    const uintptr_t from = address(c.position);
    uint32_t v;
    if (from >= address(run.input_start) && from < address(run.input_limit) &&
        octets <= address(run.input_limit) - from) {
        // Touches exactly the field's octets (the last ones of the input, or
        // a field of more than 24 bits).
        if (octets <= 4) {
            const uint8_t* p = c.position;
            uint32_t word = uint32_t(p[0]) << 24;
            if (octets > 1) word |= uint32_t(p[1]) << 16;
            if (octets > 2) word |= uint32_t(p[2]) << 8;
            if (octets > 3) word |= p[3];
            v = (word << c.bit_offset) >> (32 - width);
            const uint32_t bits = c.bit_offset + width;
            c.position += bits / 8;
            c.bit_offset = uint8_t(bits % 8);
            return v;
        }
        v = bits_get(c.position, c.bit_offset, width);
    } else {
        uint8_t window[5];
        for (uint32_t i = 0; i < 5; ++i) window[i] = i < octets ? input_octet(run, from + i) : 0;
        v = bits_get(window, c.bit_offset, width);
    }
    const uint32_t bits = c.bit_offset + width;
    advance_position(run, bits / 8);
    c.bit_offset = uint8_t(bits % 8);
    return v;
}

bool match_bits(unpack_run& run, uint32_t width, uint32_t expected) {
    if (at_end(run)) return false;
    const read_position start = save_position(run);
    if (read_bits(run, width) == expected) return true;
    restore_position(run, start);
    return false;
}

uint32_t peek_bits(unpack_run& run, uint32_t width, read_position* after) {
    const read_position start = save_position(run);
    const uint32_t v = read_bits(run, width);
    if (after) *after = save_position(run);
    restore_position(run, start);
    return v;
}

// ---------------------------------------------------------------- arena

block_record* find_record(unpack_run& run, const uint8_t* block) {
    // Newest first: fields mostly go to the block opened last. Blocks have
    // distinct starts once they hold anything, so the order only matters for
    // an empty block, and then the newer one is the block being filled.
    for (uint32_t i = run.context->record_count; i-- > 0;) {
        block_record* r = record_at(run, i);
        if (r->start == block) return r;
    }
    return nullptr;
}

// find_record, remembering its answer. A live record that starts at the
// block and holds anything is the newest with that start: every block opened
// after it starts behind its end, and growth keeps that order. So the
// remembered record is the answer as long as it is live, still starts at the
// block and is not empty.
block_record* record_for_slow(unpack_run& run, const uint8_t* block) {
    block_record* r = find_record(run, block);
    unpack_run::record_memo& memo = run.records[(address(block) >> 2) & 7];
    memo.block = block;
    memo.index = r ? 1 + uint32_t((context_bytes(run) - reinterpret_cast<uint8_t*>(r)) / sizeof(block_record)) : 0;
    return r;
}

namespace {
uint8_t* read_pointer(const uint8_t* slot) {
    uint8_t* p;
    std::memcpy(&p, slot, sizeof p);
    return p;
}

bool in_range(const uint8_t* p, uintptr_t low, uintptr_t high) { return address(p) >= low && address(p) < high; }

// Grows record `index` by `n` bytes (a multiple of 4), moving the blocks
// opened after it up and fixing every owner slot that points into them.
bool grow_block(unpack_run& run, uint32_t index, uint64_t n) {
    codec_context& c = *run.context;
    if (n > uint64_t(address(c.record_limit) - address(c.arena_top))) return fail(run, error_no_grow_room);
    const uint32_t step = uint32_t(n);
    block_record* grown = record_at(run, index);
    if (index + 1 >= c.record_count) {
        c.arena_top += step;
        grown->capacity += step;
        return true;
    }
    uint8_t* const s = record_at(run, index + 1)->start;
    const uintptr_t low = address(s);
    const uintptr_t high = address(context_bytes(run));
    const size_t moved = size_t(c.arena_top - s);
    for (uint32_t j = 0; j < c.record_count; ++j) {
        block_record* r = record_at(run, j);
        uint8_t* held = read_pointer(r->owner);
        if (in_range(held, low, high)) write_pointer(r->owner, held + step);
        if (in_range(r->owner, low, high)) r->owner += step;
    }
    if (run.trace != nullptr) run.trace->moved(s, moved, s + step);
    std::memmove(s + step, s, moved);
    // The room the block gains held the start of the moved blocks; clear it
    // so that no stale copy of them (pointers among it) stays behind.
    std::memset(s, 0, step);
    for (uint32_t j = index + 1; j < c.record_count; ++j) {
        block_record* r = record_at(run, j);
        r->start += step;
        r->fill += step;
    }
    ++c.relocation_count;
    c.arena_top += step;
    grown->capacity += step;
    return true;
}
}  // namespace

block_record* reserve_slow(unpack_run& run, const uint8_t* block, uint64_t need) {
    block_record* r = record_for(run, block);
    if (!r) {
        fail(run, error_no_such_block);
        return nullptr;
    }
    const uint64_t growth = growth_for<uint64_t>(address(r->fill) - address(r->start), r->capacity, need);
    if (growth == 0) return r;
    const uint32_t index = uint32_t((context_bytes(run) - reinterpret_cast<uint8_t*>(r)) / sizeof(block_record));
    if (!grow_block(run, index, growth)) return nullptr;
    return r;
}

block_record* open_block(unpack_run& run, uint8_t* owner, uint64_t size) {
    codec_context& c = *run.context;
    const uint64_t below = uint64_t(c.record_count) * sizeof(block_record);
    const uintptr_t ctx = address(context_bytes(run));
    if (below > ctx - address(c.arena_top)) {
        fail(run, error_no_record_room);
        return nullptr;
    }
    uint8_t* r_address = context_bytes(run) - uintptr_t(below);
    c.record_limit = r_address;
    const uint64_t k = round4(size);
    // The block may end where the record starts: that is exactly the room the
    // sizing mode counts, so a buffer of the size it gives is enough.
    if (k > uint64_t(r_address - c.arena_top)) {
        fail(run, error_no_block_room);
        return nullptr;
    }
    block_record* r = c.record_count == 0 ? &c.record0 : new (r_address) block_record;
    r->owner = owner;
    r->start = c.arena_top;
    r->capacity = uint32_t(k);
    r->fill = r->start;
    c.arena_top += uint32_t(k);
    write_pointer(owner, r->start);
    ++c.record_count;
    return r;
}

bool close_block(unpack_run& run, const uint8_t* block) {
    codec_context& c = *run.context;
    if (c.record_count == 0 || record_at(run, c.record_count - 1)->start != block) return fail(run, error_close_not_last);
    --c.record_count;
    return true;
}

// ---------------------------------------------------------------- quiet structures

namespace {

constexpr uint8_t quiet_unknown = 0;
constexpr uint8_t quiet_in_progress = 3;

uint8_t classify(uint8_t* table, uint32_t id) {
    if (id >= program_size) return not_quiet;
    if (table[id] != quiet_unknown) return table[id] == quiet_in_progress ? not_quiet : table[id];
    table[id] = quiet_in_progress;
    uint8_t verdict = quiet;
    for (uint32_t pc = id;;) {
        const uint32_t size = instruction_size(codec_program, pc, program_size);
        const uint8_t op = codec_program[pc];
        if (size == 0 || op == mark_optional_ie_end) {
            verdict = not_quiet;
            break;
        }
        // A closing mark of a sequence or a component passes as its
        // instruction does; op_optional_ie's was refused above.
        const quiet_kind kind = is_closing_mark(op) ? quiet_kind::yes : opcode_table[op].quiet;
        if (kind == quiet_kind::no ||
            (kind == quiet_kind::with_structure && classify(table, structure_operand(codec_program + pc)) != quiet)) {
            verdict = not_quiet;
            break;
        }
        if (op == static_cast<uint8_t>(opcode::end)) break;
        pc += size;
    }
    table[id] = verdict;
    return verdict;
}

}  // namespace

const uint8_t* quiet_structure_table() {
    static const auto table = [] {
        static uint8_t t[program_size] = {};
        const uint16_t* ids = structure_ids();
        for (uint32_t i = 0; i < structure_count; ++i) classify(t, ids[i]);
        return t;
    }();
    return table;
}

// ---------------------------------------------------------------- interpreter

bool run_substructure(unpack_run& run, uint16_t id, uint32_t mode) {
    codec_context& c = *run.context;
    const uint16_t saved = c.pc;
    c.pc = id;
    const bool ok = run_structure(run, mode);
    c.pc = saved;
    return ok;
}

bool run_in_new_block(unpack_run& run, uint8_t* slot, uint16_t id, uint32_t mode, bool open) {
    codec_context& c = *run.context;
    uint8_t* const saved = c.current_block;
    if (open) {
        block_record* r = open_block(run, slot, sub_block_size);
        if (!r) return false;
        c.current_block = r->start;
    }
    const bool ok = run_substructure(run, id, mode);
    c.current_block = saved;
    return ok;
}

bool execute_until(unpack_run& run, uint8_t stop, uint32_t mode) {
    while (peek_program(run) != stop) {
        if (program_exhausted(run)) return false;
        if (!execute(run, mode)) return false;
    }
    return true;
}

bool open_sized_block(unpack_run& run, uint8_t* slot, uint64_t size) {
    // A decode opens the block at the length it read and then reserves that
    // length in it, which grows it; the same reservation here keeps the size
    // an upper bound of what a decode of the longest element takes.
    block_record* b = open_block(run, slot, size);
    return b && reserve(run, b->start, size);
}

bool overlong(unpack_run& run, uint32_t mode, uint64_t length, uint32_t length_width) {
    if (run.overlength_mode == 0) return fail(run, error_overlong_hard);
    if (storing(mode)) {
        uint8_t* slot;
        if (!store_field(run, 0, length_width) || !pointer_slot(run, &slot)) return false;
    }
    advance_position(run, length);
    return fail(run, error_overlong_soft);
}

namespace {

bool op_end(unpack_run& run, uint32_t) {
    run.context->state |= state_end;
    return true;
}

bool op_nop(unpack_run&, uint32_t) { return true; }

bool op_bits(unpack_run& run, uint32_t mode) {
    const uint32_t w = fetch_8(run);
    const read_position from = save_position(run);
    const uint32_t v = reading(mode) ? read_bits(run, w) : 0;
    return !storing(mode) || store_read_field(run, mode, v, w, from, w);
}

bool op_bits_array(unpack_run& run, uint32_t mode) {
    const uint32_t w = fetch_8(run);
    const uint32_t n = fetch_8(run);
    for (uint32_t i = 0; i < n; ++i) {
        const read_position from = save_position(run);
        const uint32_t v = reading(mode) ? read_bits(run, w) : 0;
        if (storing(mode) && !store_read_field(run, mode, v, w, from, w)) return false;
    }
    return true;
}

// Fixed octet runs: `reservation` is what the block must offer, `alignment`
// where the run starts.
bool fixed_octets(unpack_run& run, uint32_t mode, uint64_t n, uint64_t reservation, uint32_t alignment) {
    if (storing(mode)) {
        block_record* r = reserve(run, run.context->current_block, reservation);
        if (!r) return false;
        r->fill = align_up(r->fill, alignment);
        trace_field(run, mode, r->fill, save_position(run), 8 * n);
        // An absent element's octets are zeros like its other fields.
        if (reading(mode))
            copy_bits_in(run, r->fill, 8 * n);
        else
            std::memset(r->fill, 0, size_t(n));
        r->fill += size_t(n);
    } else if (reading(mode)) {
        advance_position(run, n);
    }
    return true;
}

bool op_octets(unpack_run& run, uint32_t mode) {
    const uint32_t n = fetch_32(run);
    return fixed_octets(run, mode, n, n, 1);
}

bool op_words(unpack_run& run, uint32_t mode) {
    const uint64_t n = 2 * uint64_t(fetch_32(run));
    return fixed_octets(run, mode, n, n + 1, 2);
}

bool op_length_value(unpack_run& run, uint32_t mode) {
    const uint32_t w = fetch_8(run);
    fetch_8(run);
    const read_position length_from = save_position(run);
    const uint32_t length = reading(mode) ? read_bits(run, w) : 0;
    if (storing(mode) && !store_read_field(run, mode, length, 8, length_from, w)) return false;
    const read_position from = save_position(run);
    const uint32_t v = reading(mode) ? read_bits(run, length) : 0;
    return !storing(mode) || store_read_field(run, mode, v, 32, from, length);
}

// The length-prefixed octet runs: a length field, a pointer slot and a block
// of the octets.
// `length_from`: where the length was read, for a stored length that is the
// one read (null position: one counted otherwise, not traced).
bool counted_octets(unpack_run& run, uint32_t mode, uint32_t stored_length, uint32_t w, uint64_t octets,
                    uint64_t size_bound, read_position length_from) {
    uint8_t* slot = nullptr;
    const uint32_t traced_mode = length_from.position != nullptr ? mode : mode & ~mode_read;
    if (storing(mode) &&
        (!store_read_field(run, traced_mode, stored_length, w, length_from, w) || !pointer_slot(run, &slot)))
        return false;
    if (sizing(mode)) return open_sized_block(run, slot, size_bound);
    if (reading(mode) && (mode & mode_write)) {
        block_record* b = open_block(run, slot, octets);
        if (!b) return false;
        b = reserve(run, b->start, octets);
        if (!b) return false;
        trace_field(run, mode, b->fill, save_position(run), 8 * octets);
        copy_bits_in(run, b->fill, 8 * octets);
        b->fill += size_t(octets);
        return true;
    }
    if (reading(mode)) advance_position(run, octets);
    return true;
}

bool op_var_octets(unpack_run& run, uint32_t mode) {
    const uint32_t w = fetch_8(run);
    const uint32_t max = fetch_32(run);
    const read_position from = save_position(run);
    const uint32_t length = reading(mode) ? read_bits(run, w) : 0;
    if (reading(mode) && length > max) return overlong(run, mode, length, w);
    return counted_octets(run, mode, length, w, length, max, from);
}

bool op_var_words(unpack_run& run, uint32_t mode) {
    const uint32_t w = fetch_8(run);
    const uint64_t max_octets = 2 * uint64_t(fetch_32(run));
    uint64_t length = reading(mode) ? read_bits(run, w) : 0;
    if (length > max_octets) length = max_octets;  // the excess stays unread
    // The length kept counts 16-bit units: not the one read.
    return counted_octets(run, mode, uint32_t(length / 2), w, length, max_octets, read_position{nullptr, 0});
}

bool op_choice(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    const uint32_t kept = c.state & (state_alternative_taken | state_in_choice);
    c.state = (c.state & ~state_alternative_taken) | state_in_choice;
    bool soft_failure = false;
    bool ok = true;
    while (c.state & state_in_choice) {
        if (program_exhausted(run)) {
            ok = false;
            break;
        }
        if (!execute(run, mode)) {
            if (c.error != error_none) {
                ok = false;
                break;
            }
            soft_failure = true;
        }
    }
    c.state = (c.state & ~(state_alternative_taken | state_in_choice)) | kept;
    return ok && !soft_failure;
}

bool op_end_choice(unpack_run& run, uint32_t) {
    run.context->state &= ~state_in_choice;
    return true;
}

bool op_alternative(unpack_run& run, uint32_t mode) {
    const uint32_t w = fetch_8(run);
    const uint32_t v = fetch_32(run);
    return run_alternative(run, mode, w, v, false);
}

bool op_pointer(unpack_run& run, uint32_t mode) {
    const uint16_t id = fetch_16(run);
    uint8_t* slot = nullptr;
    if (storing(mode) && !pointer_slot(run, &slot)) return false;
    const bool active = reading(mode) || sizing(mode);
    // An absent element's structure, walked without reading or storing,
    // only moves pc, and pc is put back: unless the input end is already
    // passed (the walk then fails at its first instruction), there is
    // nothing to run.
    if (!active && run.quiet_structures && id < program_size && run.quiet_structures[id] == quiet && !beyond_end(run))
        return true;
    const uint32_t sub_mode = active ? mode : (mode & ~mode_write);
    return run_in_new_block(run, slot, id, sub_mode, active && storing(mode));
}

bool op_inline(unpack_run& run, uint32_t mode) {
    const uint32_t c = fetch_8(run);
    const uint16_t id = fetch_16(run);
    if (storing(mode)) {
        block_record* r = reserve(run, run.context->current_block, 8);
        if (!r) return false;
        r->fill = align_up(r->fill, class_alignment[c > 3 ? 3 : c]);
    }
    return run_substructure(run, id, mode);
}

bool op_pointer_array(unpack_run& run, uint32_t mode) {
    const uint16_t id = fetch_16(run);
    fetch_16(run);
    const uint32_t n = fetch_16(run);
    uint32_t m = mode;
    bool failed_element = false;
    for (uint32_t i = 0; i < n; ++i) {
        uint8_t* slot = nullptr;
        if (storing(m) && !pointer_slot(run, &slot)) return false;
        if ((reading(m) || sizing(m)) && !run_in_new_block(run, slot, id, m, storing(m))) {
            if (sizing(m)) return false;
            failed_element = true;  // the remaining slots stay null
            m &= ~mode_read;
        }
    }
    return !failed_element;
}

bool op_length_list(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    const uint16_t id = fetch_16(run);
    const uint32_t w = fetch_8(run);
    const uint32_t max = fetch_32(run);
    uint8_t* const saved_end = c.end;
    uint32_t length = max;
    if (reading(mode)) {
        length = read_bits(run, w);
        c.end = offset_address(c.position, length);
    }
    uint8_t* count_field = nullptr;
    if (storing(mode)) {
        block_record* r = reserve(run, c.current_block, 24);
        if (!r) {
            c.end = saved_end;
            return false;
        }
        r->fill = align_up(r->fill, 2);
        write_field(r->fill, length, 16);
        count_field = r->fill;
        r->fill += 2;
    }
    uint32_t count = 0;
    uint32_t m = mode;
    bool failed_element = false;
    for (uint32_t i = 0; i < max; ++i) {
        uint8_t* slot = nullptr;
        if (storing(m) && !pointer_slot(run, &slot)) {
            c.end = saved_end;
            return false;
        }
        if ((reading(m) && before_end(run)) || sizing(m)) {
            if (!run_in_new_block(run, slot, id, m, storing(m))) {
                if (sizing(m)) {
                    c.end = saved_end;
                    return false;
                }
                // The remaining slots are still laid out, null.
                failed_element = true;
                m &= ~mode_read;
                continue;
            }
            ++count;
        }
    }
    // The count field lies in the current block, which never moves while its
    // elements are decoded.
    if ((mode & mode_write) && count_field) write_field(count_field, count, 16);
    c.end = saved_end;
    return !failed_element;
}

bool op_back_octet(unpack_run& run, uint32_t) {
    codec_context& c = *run.context;
    c.position = reinterpret_cast<uint8_t*>(address(c.position) - 1);
    return true;
}

bool op_octet_match(unpack_run& run, uint32_t mode) {
    const uint32_t v = fetch_32(run);
    read_position after{};
    const uint32_t o = reading(mode) && before_end(run) ? peek_bits(run, 8, &after) : ~v;
    const bool match = (o & 0x7F) == v;
    if (storing(mode) && !store_field(run, match, 8)) return false;
    if (match) {
        restore_position(run, after);
        return execute(run, mode | mode_read);
    }
    const bool ok = execute(run, mode & ~mode_read);
    advance_position(run, 1);
    return ok;
}

bool op_repeat(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    const uint16_t id = fetch_16(run);
    if (sizing(mode)) {
        uint8_t* slot;
        return pointer_slot(run, &slot);
    }
    uint8_t* const saved_block = c.current_block;
    for (;;) {
        uint8_t* slot = nullptr;
        uint8_t* element = nullptr;
        if (mode & mode_write) {
            block_record* r = pointer_slot(run, &slot) ? open_block(run, slot, sub_block_size) : nullptr;
            if (!r) {
                c.current_block = saved_block;
                return false;
            }
            element = r->start;
            c.current_block = element;
        }
        const read_position before = save_position(run);
        const bool ok = run_substructure(run, id, mode | mode_stop_on_absent);
        if (!ok || same_position(run, before)) {
            if (mode & mode_write) {
                close_block(run, element);
                write_pointer(slot, nullptr);
            }
            break;
        }
    }
    c.current_block = saved_block;
    return true;
}

bool op_align(unpack_run& run, uint32_t mode) {
    const uint32_t offset = run.context->bit_offset;
    if (offset != 0 && reading(mode)) read_bits(run, 8 - offset);
    return true;
}

bool op_constant(unpack_run& run, uint32_t mode) {
    const uint32_t w = fetch_8(run);
    const uint32_t v = fetch_32(run);
    if (!reading(mode)) return true;
    const read_position start = save_position(run);
    if (read_bits(run, w) == v) return true;
    restore_position(run, start);
    return false;
}

bool op_lh_bit(unpack_run& run, uint32_t mode) {
    const uint32_t L = padding_bit(run.context->bit_offset);
    const read_position from = save_position(run);
    const uint32_t b = reading(mode) ? read_bits(run, 1) : 0;
    return !storing(mode) || store_read_field(run, mode, b != L ? 1 : 0, 8, from, 1);
}

bool op_unknown(unpack_run&, uint32_t) { return false; }

using instruction = bool (*)(unpack_run&, uint32_t);

// Indexed by opcode.
constexpr instruction instructions[opcode_count] = {
    op_end,                 // 0
    op_nop,                 // 1
    op_bits,                // 2
    op_bits_array,          // 3
    op_octets,              // 4
    op_words,               // 5
    op_length_value,        // 6
    op_var_octets,          // 7
    op_var_words,           // 8
    op_choice,              // 9
    op_pointer,             // 10
    op_inline,              // 11
    op_optional_ie,         // 12
    op_pointer_array,       // 13
    op_length_list,         // 14
    op_alternative,         // 15
    op_back_octet,          // 16
    op_octet_match,         // 17
    op_nop,                 // 18 op_end_alternative
    op_end_choice,          // 19
    op_ber_numeric_string,  // 20
    op_ber_octet_string,    // 21
    op_ber_ia5_string,      // 22
    op_ber_object_id,       // 23
    op_ber_integer,         // 24
    op_ber_boolean,         // 25
    op_ber_enumerated,      // 26
    op_ber_var_octet_string,// 27
    op_ber_sequence,        // 28
    op_ber_set,             // 29
    op_ber_null,            // 30
    op_ber_implicit_tag,    // 31
    op_ber_optional,        // 32
    op_ber_sequence_of,     // 33
    op_optional_any,        // 34
    op_ber_alternative,     // 35
    op_alternative_any,     // 36
    op_rest_octets,         // 37
    op_ie_list,             // 38
    op_repeat,              // 39
    op_align,               // 40
    op_constant,            // 41
    op_lh_bit,              // 42
};

}  // namespace

bool run_alternative(unpack_run& run, uint32_t mode, uint32_t width, uint32_t value, bool ber) {
    codec_context& c = *run.context;
    const uint32_t ignored = ber ? 0x20u : 0u;
    read_position after{};
    const bool open = reading(mode) && !(c.state & state_alternative_taken) && before_end(run);
    const uint32_t tag = open ? peek_bits(run, width, &after) : ~value;
    const bool match = open && (tag & ~ignored) == (value & ~ignored);
    if (storing(mode) && !store_field(run, match, 8)) return false;
    if (peek_program(run) == static_cast<uint8_t>(opcode::nop)) {
        ++c.pc;
        if (match) {
            restore_position(run, after);
            c.state |= state_alternative_taken;
        }
        return true;
    }
    const uint8_t stop = static_cast<uint8_t>(opcode::end_alternative);
    if (match) {
        c.state |= state_alternative_taken;
        restore_position(run, after);
        return execute_until(run, stop, (mode | mode_read) | (ber ? mode_tag_consumed : 0));
    }
    return execute_until(run, stop, mode & ~mode_read);
}

bool execute(unpack_run& run, uint32_t mode) {
    const uint8_t op = fetch_8(run);
    return (op < opcode_count ? instructions[op] : op_unknown)(run, mode);
}

// A sub-structure that fails part-way is laid out to its end all the same,
// its remaining fields at their absent values: enclosing instructions may
// absorb the failure, and the host then reads every field of the block, so
// none may be left unwritten or be taken from the blocks behind it. The
// failure's code and the choice state are kept.
void complete_structure(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    const uint8_t error = c.error;
    const uint32_t choice_bits = c.state & (state_alternative_taken | state_in_choice);
    const uint32_t m = mode & ~mode_read;
    while (!program_exhausted(run)) {
        c.state &= ~state_end;
        execute(run, m);
        if (c.state & state_end) break;
    }
    c.state = (c.state & ~(state_end | state_alternative_taken | state_in_choice)) | choice_bits;
    c.error = error;
}

bool run_structure(unpack_run& run, uint32_t mode) {
    codec_context& c = *run.context;
    ++c.depth;
    for (;;) {
        c.state &= ~state_end;
        if (!execute(run, mode) || (beyond_end(run) && !fail(run, error_beyond_input))) {
            // At the top a failure ends the call, and a sizing pass reports
            // every failure: only nested decodes need the rest of the layout.
            if (c.depth > 1 && !sizing(mode)) complete_structure(run, mode);
            --c.depth;
            return false;
        }
        if (c.state & state_end) break;
    }
    c.state &= ~state_end;
    if (c.depth == 1 && c.ie_count != 0 && !element_scan(run, mode)) {
        --c.depth;
        return false;
    }
    --c.depth;
    return true;
}

// ---------------------------------------------------------------- calls

namespace {

void write_word(void* buffer, uint32_t octets, uint32_t value) {
    if (buffer && octets >= 4) std::memcpy(buffer, &value, 4);
}

// Places the zeroed context at the end of the buffer; null when the buffer
// cannot hold it.
codec_context* place_context(void* buffer, uint32_t octets, uint32_t* room) {
    if (!buffer || octets < codec_context_size) return nullptr;
    const uintptr_t start = address(buffer);
    const uintptr_t at = (start + octets - codec_context_size) & ~uintptr_t(3);
    if (at < start) return nullptr;
    *room = uint32_t(at - start);
    codec_context* c = new (reinterpret_cast<void*>(at)) codec_context{};
    c->arena_start = c->arena_top = static_cast<uint8_t*>(buffer);
    c->record_limit = reinterpret_cast<uint8_t*>(at);
    return c;
}

void report_failure(const unpack_run& run, uint16_t structure_id) {
    codec_context& c = *run.context;
    uint8_t* out = c.arena_start;
    out[0] = c.error;
    std::memcpy(out + 2, &structure_id, 2);
    std::memcpy(out + 4, &c.pc, 2);
}

}  // namespace

namespace {

// A decode's run state and context as every ksv_unpack starts it; the
// context is null when the buffer cannot hold it.
unpack_run start_unpack(const uint8_t* program, uint32_t program_size, uint16_t structure_id, void* output,
                        uint32_t output_octets, uint8_t* input, uint32_t input_bits, uint32_t* room) {
    unpack_run run{};
    run.program = program;
    run.program_size = program_size;
    run.overlength_mode = 2;
    run.codeset_mode = codeset_mode_off;
    run.nonlocking_pending = 0;
    run.current_codeset = 0;
    run.saved_codeset = 0;
    if (program == codec_program) run.quiet_structures = quiet_structure_table();
    run.trace = active_field_trace();
    if (structure_id == call_control_setup_structure) run.codeset_mode = codeset_mode_call_control;
    run.context = place_context(output, output_octets, room);
    if (!run.context) return run;
    codec_context& c = *run.context;
    c.pc = c.top_structure = structure_id;
    const uint64_t input_octets = (uint64_t(input_bits) + 7) / 8;
    c.position = input;
    c.end = offset_address(input, input_octets);
    run.input_start = input;
    run.input_limit = input ? c.end : input;  // no input address: nothing to read
    return run;
}

}  // namespace

namespace {

// ksv_unpack once the structure id is known to be good.
int32_t decode(const uint8_t* program, uint32_t program_size, uint16_t structure_id, void* output,
               uint32_t output_octets, uint8_t* input, uint32_t input_bits) {
    if (!output) return failed;
    if (output == input) {
        write_word(output, output_octets, error_output_is_input);
        return failed;
    }
    uint32_t room = 0;
    unpack_run run = start_unpack(program, program_size, structure_id, output, output_octets, input, input_bits, &room);
    if (!run.context) return failed;
    codec_context& c = *run.context;
    if (!open_block(run, reinterpret_cast<uint8_t*>(&c.current_block), first_block_size)) return failed;
    bool ok = run_structure(run, mode_read | mode_write);
    // Whatever took the failure for an absent element: a message cut short
    // inside a length or a content is not decoded.
    if (ok && run.cut_short) ok = fail(run, error_beyond_input);
    if (!ok) {
        if (c.state & state_unknown_required_ie)
            write_word(output, output_octets, error_unknown_required_ie);
        else if (!(c.state & state_shift_refused))
            report_failure(run, structure_id);
        return failed;
    }
    return int32_t(8 * uint32_t(c.arena_top - c.arena_start));
}

}  // namespace

int32_t run_unpack(const uint8_t* program, uint32_t program_size, uint16_t structure_id, void* output,
                   uint32_t output_octets, uint8_t* input, uint32_t input_bits) {
    return decode(program, program_size, structure_id, output, output_octets, input, input_bits);
}

int32_t run_pseudo_alloc(const uint8_t* program, uint32_t program_size, uint16_t structure_id, void* work,
                         uint32_t work_octets) {
    unpack_run run{};
    run.program = program;
    run.program_size = program_size;
    run.overlength_mode = 2;
    run.codeset_mode = codeset_mode_off;
    if (!work) return failed;
    if (address(work) % 4 != 0) {
        write_word(work, work_octets, error_misaligned_buffer);
        return failed;
    }
    uint32_t room = 0;
    run.context = place_context(work, work_octets, &room);
    if (!run.context) return failed;
    codec_context& c = *run.context;
    if (!open_block(run, reinterpret_cast<uint8_t*>(&c.current_block), first_block_size)) return failed;
    c.position = static_cast<uint8_t*>(work);
    c.end = c.position + room;
    // Nothing is read in this mode: the input is empty.
    run.input_start = run.input_limit = c.position;
    c.pc = structure_id;
    if (!run_structure(run, mode_size)) {
        report_failure(run, structure_id);
        return failed;
    }
    c.size_report |= 1;
    const uint32_t used = uint32_t(c.arena_top - c.arena_start) +
                          uint32_t(reinterpret_cast<uint8_t*>(&c) - c.record_limit) + codec_context_size;
    c.size_report &= ~1u;
    return int32_t(8 * used);
}

}  // namespace unpacking

}  // namespace ksv::bytecode
