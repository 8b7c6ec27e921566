// Decode plans: the program's structures compiled into flat steps, and the
// walk that decodes with them. The compiler lays each block out by the
// engine's own rules (a store reserves 8 octets and aligns to its width
// class, a pointer slot is 4 octets aligned to 4, an inline structure
// continues in its parent's block) and runs the arena's growth rule over the
// block's reservations, which do not depend on the input: every field is
// stored whether its element is present or not. A block opened at that
// final capacity never grows, and since every block then has the size and
// the opening order it would have had, every block lands where the
// interpreter's relocations would have left it.
#include "codec/bytecode/unpack_plan.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "codec/bytecode/arena_rule.h"
#include "codec/bytecode/ber_tags.h"
#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/opcodes.h"
#include "codec/bytecode/program.h"
#include "codec/bytecode/width_classes.h"

namespace ksv::bytecode::unpacking {

namespace {

constexpr uint32_t record_size = sizeof(block_record);
constexpr uint32_t max_depth = 32;
constexpr uint32_t decode_mode = mode_read | mode_write;

constexpr uint64_t round4(uint64_t n) { return (n + 3) & ~uint64_t(3); }

// A block as the compiler follows it: offsets from its start.
struct block_model {
    uint32_t fill = 0;
    uint32_t capacity = sub_block_size;

    void reserve(uint64_t need) { capacity += uint32_t(growth_for<uint64_t>(fill, capacity, need)); }
    void align(uint32_t alignment) { fill = (fill + alignment - 1) & ~(alignment - 1); }
    uint32_t field(uint32_t width_class) {
        reserve(8);
        align(class_alignment[width_class]);
        const uint32_t at = fill;
        fill += class_size[width_class];
        return at;
    }
};

constexpr int32_t plan_unknown = -1;
constexpr int32_t plan_in_progress = -2;
constexpr int32_t plan_none = -3;

// Element lists: which entries of a list an octet matches, as the entries'
// seen bits (entry j of k owns bit k - 1 - j), one word per octet value.
constexpr uint32_t max_list_entries = 24;
constexpr uint32_t octet_values = 256;
// TS 24.008 10.5.4.2: shift elements are 1001 xnnn.
constexpr uint32_t shift_identifier = 0x90;

class plan_compiler {
public:
    std::vector<plan_step> steps;
    std::vector<structure_plan> plans;
    std::vector<int32_t> index = std::vector<int32_t>(program_size, plan_unknown);
    std::vector<uint32_t> list_masks;  // octet_values words per list
    std::vector<uint32_t> list_positions;
    // Jump tables: per table octet_values + 1 heads into its run of global
    // step indexes, which starts at its base in jump_steps.
    std::vector<uint16_t> jump_heads;
    std::vector<uint32_t> jump_bases;
    std::vector<uint32_t> jump_steps;

    // The identifier table of the list whose k pairs start at `pairs`.
    int32_t list_table(uint32_t pairs, uint32_t k) {
        if (k > max_list_entries || pairs + 2 * k > program_size) return -1;
        for (size_t i = 0; i < list_positions.size(); ++i)
            if (list_positions[i] == pairs) return int32_t(i);
        const size_t base = list_masks.size();
        list_masks.resize(base + octet_values, 0);
        for (uint32_t j = 0; j < k; ++j) {
            const uint8_t iei = codec_program[pairs + 2 * j];
            const uint8_t width = codec_program[pairs + 2 * j + 1];
            for (uint32_t o = 0; o < octet_values; ++o)
                if (width == 8 ? iei == o : iei == (o >> 4)) list_masks[base + o] |= 1u << (k - 1 - j);
        }
        list_positions.push_back(pairs);
        return int32_t(list_positions.size() - 1);
    }

    int32_t plan(uint32_t id) {
        if (id >= program_size) return plan_none;
        if (index[id] != plan_unknown) return index[id] == plan_in_progress ? plan_none : index[id];
        index[id] = plan_in_progress;
        block_model block;
        std::vector<plan_step> own;
        int32_t result = plan_none;
        if (structure(id, block, own, 0)) {
            group_bits(own);
            link_elements(own);
            const uint32_t first = uint32_t(steps.size());
            number_elements(own, first);
            result = int32_t(plans.size());
            plans.push_back({first, uint32_t(own.size()), block.capacity});
            steps.insert(steps.end(), own.begin(), own.end());
        }
        index[id] = result;
        return result;
    }

private:
    // Runs of bit fields of up to 24 bits together: from any bit offset
    // they lie in the four octets of one load. The group's members stay
    // plain steps, so a step that jumps into the group runs them one by one.
    // A group stays inside the body it starts in: a step that jumps over
    // a body lands behind its last step.
    static void group_bits(std::vector<plan_step>& own) {
        constexpr uint32_t group_bits_max = 24;
        std::vector<bool> body_end(own.size(), false);
        for (size_t i = 0; i < own.size(); ++i)
            if (body_kind(own[i].kind) && own[i].skip != 0 && i + own[i].skip < own.size())
                body_end[i + own[i].skip] = true;
        for (size_t i = 0; i < own.size();) {
            if (own[i].kind != step_kind::bits || own[i].width > group_bits_max) {
                ++i;
                continue;
            }
            uint32_t total = own[i].width;
            size_t n = i + 1;
            while (n < own.size() && !body_end[n - 1] && own[n].kind == step_kind::bits &&
                   total + own[n].width <= group_bits_max && n - i <= 0xFFFF) {
                total += own[n].width;
                ++n;
            }
            if (n - i > 1) {
                own[i].kind = step_kind::bit_group;
                own[i].skip = uint16_t(n - i - 1);
                own[i].value = total;
                for (size_t j = i; j < n; ++j) own[j].mask = uint8_t(31 - own[j].width);
            }
            i = n;
        }
    }

    // Each optional element with a fixed identifier learns where the next
    // one follows right behind its body, inside the body that holds both:
    // a walk of a body never follows a link out of it.
    static void link_elements(std::vector<plan_step>& own) {
        std::vector<size_t> inside(own.size(), own.size());  // end of the innermost body holding the step
        for (size_t b = 0; b < own.size(); ++b)
            if (body_kind(own[b].kind))
                for (size_t i = b + 1; i <= b + own[b].skip && i < own.size(); ++i)
                    inside[i] = std::min(inside[i], b + own[b].skip + 1);
        for (size_t i = 0; i < own.size(); ++i) {
            plan_step& s = own[i];
            if (s.kind != step_kind::optional || s.mask == 0) continue;
            const size_t n = i + s.skip + 1;
            if (n < inside[i] && own[n].kind == step_kind::optional && own[n].mask != 0 && n - i < 0x10000)
                s.next = uint16_t(n - i);
        }
    }

    // The jump tables. A scan's conclusion does not change while the walk
    // passes absent elements, and an element is present when its identifier
    // is the octet the scan stopped at: of a run of elements one right behind
    // the other, the first whose identifier takes that octet is present and
    // every one before it is absent. Per plan with such elements, the table
    // lists for each octet value the elements of the plan's own level whose
    // identifier takes it, in their order.
    static bool body_kind(step_kind k) {
        return k == step_kind::optional || k == step_kind::ber_sequence || k == step_kind::ber_optional ||
               k == step_kind::optional_any || k == step_kind::choice || k == step_kind::ber_alternative ||
               k == step_kind::alternative_any || k == step_kind::octet_match || k == step_kind::ber_implicit ||
               k == step_kind::ber_set;
    }

    void number_elements(std::vector<plan_step>& own, uint32_t first) {
        std::vector<size_t> elements;
        for (size_t i = 0; i < own.size(); i += body_kind(own[i].kind) ? own[i].skip + 1u : 1u)
            if (own[i].kind == step_kind::optional && own[i].mask != 0) elements.push_back(i);
        if (elements.empty()) return;
        const size_t table = jump_heads.size() / (octet_values + 1);
        if (table >= no_table || first + own.size() >= 0xFFFFFFFFu) return;
        const size_t base = jump_steps.size();
        for (uint32_t o = 0; o < octet_values; ++o) {
            jump_heads.push_back(uint16_t(jump_steps.size() - base));
            for (const size_t i : elements)
                if ((o & own[i].mask) == own[i].key) jump_steps.push_back(first + uint32_t(i));
            if (jump_steps.size() - base >= 0x10000) {
                jump_heads.resize(table * (octet_values + 1));
                jump_steps.resize(base);
                return;
            }
        }
        jump_heads.push_back(uint16_t(jump_steps.size() - base));
        jump_bases.push_back(uint32_t(base));
        for (const size_t i : elements) {
            size_t last = i;
            while (own[last].next != 0) last += own[last].next;
            const size_t rest = last + own[last].skip - i;
            if (rest >= 0x10000) continue;
            own[i].table = uint16_t(table);
            own[i].rest = uint16_t(rest);
        }
    }

    static bool fits(const block_model& b) { return b.fill < 0x10000 && b.capacity < 0x10000; }

    bool structure(uint32_t id, block_model& b, std::vector<plan_step>& out, uint32_t depth) {
        if (depth > max_depth) return false;
        uint32_t pc = id;
        while (pc < program_size && codec_program[pc] != static_cast<uint8_t>(opcode::end))
            if (!instruction(pc, b, out, depth)) return false;
        return pc < program_size;
    }

    static plan_step step(step_kind kind, uint32_t width = 0, uint32_t offset = 0, uint32_t value = 0) {
        return {kind, uint8_t(width), uint16_t(offset), 0, 0, value, 0, 0, 0, no_table, 0, 0};
    }
    static plan_step bits_step(uint32_t width, block_model& b) {
        return step(step_kind::bits, width, b.field(width_class(width)));
    }

    bool instruction(uint32_t& pc, block_model& b, std::vector<plan_step>& out, uint32_t depth) {
        const uint32_t size = instruction_size(codec_program, pc, program_size);
        if (size == 0) return false;
        const uint8_t* p = codec_program + pc;
        const uint32_t next = pc + size;
        switch (static_cast<opcode>(p[0])) {
            case opcode::nop:
                break;
            case opcode::bits:
                out.push_back(bits_step(p[1], b));
                break;
            case opcode::bits_array:
                for (uint32_t i = 0; i < p[2]; ++i) out.push_back(bits_step(p[1], b));
                break;
            case opcode::octets: {
                const uint32_t n = operand_32(p + 1);
                if (n >= 0x10000) return false;
                b.reserve(n);
                out.push_back(step(step_kind::octets, 0, b.fill, n));
                b.fill += n;
                break;
            }
            case opcode::var_octets: {
                // A maximum of 16 bits keeps a string's block size in 32 bits.
                if (operand_32(p + 2) >= 0x10000) return false;
                plan_step s = step(step_kind::var_octets, p[1], b.field(width_class(p[1])), operand_32(p + 2));
                s.slot = uint16_t(b.field(class_pointer));
                out.push_back(s);
                break;
            }
            case opcode::pointer: {
                plan_step s = step(step_kind::pointer);
                s.slot = uint16_t(b.field(class_pointer));
                // A structure without a plan is the interpreter's once its
                // block would be opened; absent, its null slot is all it takes.
                const int32_t sub = plan(operand_16(p + 1));
                s.value = sub < 0 ? no_plan : uint32_t(sub);
                if (sub >= 0 && plans[size_t(sub)].step_count == 1 &&
                    steps[plans[size_t(sub)].first_step].kind == step_kind::var_octets) {
                    const plan_step& v = steps[plans[size_t(sub)].first_step];
                    if (v.offset < 0x100 && v.slot < 0x100 && v.value < 0x10000) {
                        s.kind = step_kind::pointer_octets;
                        s.offset = uint16_t(plans[size_t(sub)].capacity);  // below 0x10000 (fits)
                        s.width = v.width;
                        s.key = uint8_t(v.offset);
                        s.mask = uint8_t(v.slot);
                        s.rest = uint16_t(v.value);
                    }
                }
                out.push_back(s);
                break;
            }
            case opcode::inline_struct:
                b.reserve(8);
                b.align(class_alignment[p[1] > 3 ? 3 : p[1]]);
                if (!structure(operand_16(p + 2), b, out, depth + 1)) return false;
                break;
            case opcode::optional_ie: {
                const size_t at = out.size();
                plan_step element = step(step_kind::optional, p[1], b.field(class_byte), operand_32(p + 2));
                if ((p[1] == 8 || p[1] == 4) && element.value < (1u << p[1])) {
                    element.mask = p[1] == 8 ? 0xFF : 0xF0;
                    element.key = uint8_t(element.value << (8 - p[1]));
                }
                out.push_back(element);
                pc = next;
                if (pc < program_size && codec_program[pc] == static_cast<uint8_t>(opcode::nop))
                    ++pc;
                else if (!instruction(pc, b, out, depth))
                    return false;
                if (pc >= program_size || codec_program[pc] != mark_optional_ie_end) return false;
                ++pc;
                if (out.size() - at - 1 >= 0x10000) return false;
                out[at].skip = uint16_t(out.size() - at - 1);
                return fits(b);
            }
            case opcode::ie_list: {
                const int32_t table = list_table(pc + 2, p[1]);
                if (table < 0) return false;
                plan_step s = step(step_kind::ie_list, p[1], 0, pc + 2);
                s.slot = uint16_t(table);
                out.push_back(s);
                break;
            }
            case opcode::align:
                out.push_back(step(step_kind::align));
                break;
            case opcode::constant:
                out.push_back(step(step_kind::constant, p[1], 0, operand_32(p + 2)));
                break;
            case opcode::ber_integer:
            case opcode::ber_enumerated: {
                const bool enumerated = p[0] == static_cast<uint8_t>(opcode::ber_enumerated);
                plan_step s = step(step_kind::ber_number, enumerated, b.field(width_class(32)));
                s.key = uint8_t(enumerated ? ber::tag_enumerated : ber::tag_integer);
                out.push_back(s);
                break;
            }
            case opcode::ber_numeric_string:
            case opcode::ber_octet_string: {
                const bool numeric = p[0] == static_cast<uint8_t>(opcode::ber_numeric_string);
                const uint32_t n = operand_32(p + 1);
                if (n >= 0x10000) return false;
                b.reserve(n);
                plan_step s = step(step_kind::ber_fixed, 0, b.fill, n);
                s.key = uint8_t(numeric ? ber::tag_numeric_string : ber::tag_octet_string);
                s.mask = uint8_t(numeric ? 0 : ber::tag_octet_string | ber::constructed_bit);
                b.fill += n;
                out.push_back(s);
                break;
            }
            case opcode::ber_boolean: {
                plan_step s = step(step_kind::ber_boolean, 0, b.field(class_byte));
                s.key = uint8_t(ber::tag_boolean);
                out.push_back(s);
                break;
            }
            case opcode::ber_null: {
                plan_step s = step(step_kind::ber_null);
                s.key = uint8_t(ber::tag_null);
                out.push_back(s);
                break;
            }
            case opcode::ber_implicit_tag: {
                const size_t at = out.size();
                out.push_back(step(step_kind::ber_implicit));
                pc = next;
                if (!instruction(pc, b, out, depth)) return false;
                return close_body(out, at) && fits(b);
            }
            case opcode::ber_set: {
                // The structure's fields go inline, with no room reserved or
                // alignment of their own.
                const size_t at = out.size();
                plan_step s = step(step_kind::ber_set);
                s.key = uint8_t(ber::tag_set);
                out.push_back(s);
                if (!structure(operand_16(p + 2), b, out, depth + 1)) return false;
                if (!close_body(out, at)) return false;
                break;
            }
            case opcode::ber_sequence_of: {
                const int32_t sub = plan(operand_16(p + 1));
                const uint32_t max = operand_32(p + 3) & 0xFFFF;
                if (sub < 0 || max >= 0x10000) return false;
                plan_step s = step(step_kind::ber_sequence_of, 0, b.field(width_class(32)), uint32_t(sub));
                s.key = uint8_t(ber::tag_sequence);
                s.rest = uint16_t(max);
                for (uint32_t i = 0; i < max; ++i) {
                    const uint32_t slot = b.field(class_pointer);
                    if (i == 0) s.slot = uint16_t(slot);
                    if (slot != s.slot + 4u * i || !fits(b)) return false;
                }
                out.push_back(s);
                break;
            }
            case opcode::ber_object_id:
            case opcode::ber_ia5_string:
            case opcode::ber_var_octet_string: {
                const auto op = static_cast<opcode>(p[0]);
                plan_step s = step(step_kind::ber_counted, op == opcode::ber_var_octet_string,
                                   b.field(width_class(32)), op == opcode::ber_object_id ? 0 : operand_32(p + 1));
                s.slot = uint16_t(b.field(class_pointer));
                const uint32_t tag = op == opcode::ber_object_id ? ber::tag_object_id
                                     : op == opcode::ber_ia5_string ? ber::tag_ia5_string
                                                                    : ber::tag_octet_string;
                s.key = uint8_t(tag);
                s.mask = uint8_t(op == opcode::ber_object_id ? 0 : tag | ber::constructed_bit);
                out.push_back(s);
                break;
            }
            case opcode::ber_sequence: {
                const size_t at = out.size();
                plan_step s = step(step_kind::ber_sequence);
                s.key = uint8_t(ber::tag_sequence);
                out.push_back(s);
                pc = next;
                if (!steps_until(pc, mark_ber_sequence_end, b, out, depth)) return false;
                ++pc;
                return close_body(out, at) && fits(b);
            }
            case opcode::ber_optional: {
                if (p[1] != 8 || operand_32(p + 2) > 0xFF) return false;
                const size_t at = out.size();
                plan_step s = step(step_kind::ber_optional, 8, b.field(class_byte));
                s.key = uint8_t(operand_32(p + 2));
                out.push_back(s);
                pc = next;
                if (pc >= program_size || codec_program[pc] == static_cast<uint8_t>(opcode::nop) ||
                    !instruction(pc, b, out, depth))
                    return false;
                if (pc >= program_size || codec_program[pc] != mark_ber_optional_end) return false;
                ++pc;
                return close_body(out, at) && fits(b);
            }
            case opcode::optional_any: {
                const size_t at = out.size();
                out.push_back(step(step_kind::optional_any, 0, b.field(class_byte)));
                pc = next;
                if (!instruction(pc, b, out, depth)) return false;
                return close_body(out, at) && fits(b);
            }
            case opcode::back_octet:
                out.push_back(step(step_kind::back_octet));
                break;
            case opcode::octet_match: {
                const size_t at = out.size();
                out.push_back(step(step_kind::octet_match, 0, b.field(class_byte), operand_32(p + 1)));
                pc = next;
                if (!instruction(pc, b, out, depth)) return false;
                return close_body(out, at) && fits(b);
            }
            case opcode::rest_octets: {
                plan_step s = step(step_kind::rest_octets, 0, b.field(width_class(32)));
                s.slot = uint16_t(b.field(class_pointer));
                out.push_back(s);
                break;
            }
            case opcode::choice:
                pc = next;
                return choice(pc, b, out, depth) && fits(b);
            default:
                return false;
        }
        pc = next;
        return fits(b);
    }

    bool steps_until(uint32_t& pc, uint8_t stop, block_model& b, std::vector<plan_step>& out, uint32_t depth) {
        while (pc < program_size && codec_program[pc] != stop)
            if (!instruction(pc, b, out, depth)) return false;
        return pc < program_size;
    }

    static bool close_body(std::vector<plan_step>& out, size_t at) {
        if (out.size() - at - 1 >= 0x10000) return false;
        out[at].skip = uint16_t(out.size() - at - 1);
        return true;
    }

    // The alternatives of a choice, each laid out whether taken or not: BER
    // alternatives of one-octet tags, and alternatives whose one tagged
    // component decides.
    bool choice(uint32_t& pc, block_model& b, std::vector<plan_step>& out, uint32_t depth) {
        const size_t at = out.size();
        out.push_back(step(step_kind::choice));
        while (pc < program_size && codec_program[pc] != static_cast<uint8_t>(opcode::end_choice)) {
            const uint8_t* a = codec_program + pc;
            const size_t alternative = out.size();
            if (a[0] == static_cast<uint8_t>(opcode::ber_alternative)) {
                if (pc + 6 > program_size || a[1] != 8 || operand_32(a + 2) > 0xFF) return false;
                plan_step s = step(step_kind::ber_alternative, 8, b.field(class_byte));
                s.key = uint8_t(operand_32(a + 2));
                out.push_back(s);
                pc += 6;
                if (pc < program_size && codec_program[pc] == static_cast<uint8_t>(opcode::nop)) return false;
            } else if (a[0] == static_cast<uint8_t>(opcode::alternative_any)) {
                b.reserve(1);
                out.push_back(step(step_kind::alternative_any, 0, b.field(class_byte)));
                pc += 1;
            } else {
                return false;
            }
            if (!steps_until(pc, static_cast<uint8_t>(opcode::end_alternative), b, out, depth)) return false;
            ++pc;
            if (!close_body(out, alternative)) return false;
            if (out[alternative].kind == step_kind::alternative_any &&
                (out[alternative].skip != 1 || (out[alternative + 1].kind != step_kind::ber_number &&
                                                out[alternative + 1].kind != step_kind::ber_counted)))
                return false;
        }
        if (pc >= program_size) return false;
        ++pc;
        return close_body(out, at);
    }
};

struct plan_table {
    std::vector<plan_step> steps;
    std::vector<structure_plan> plans;
    std::vector<int32_t> index;  // by structure id: a plan, or below 0
    std::vector<uint32_t> list_masks;
    std::vector<uint16_t> jump_heads;
    std::vector<uint32_t> jump_bases;
    std::vector<const plan_step*> jump_targets;  // jump_steps as addresses in `steps`
    // By program position: a catalogue structure's plan, plan_none for a
    // catalogue structure without one, plan_unknown elsewhere.
    std::vector<int32_t> catalogue;
};

[[gnu::noinline]] plan_table compile_plans() {
    {
        plan_compiler compiler;
        const uint16_t* ids = structure_ids();
        std::vector<int32_t> catalogue(program_size + 1, plan_unknown);
        for (uint32_t i = 0; i < structure_count; ++i) {
            const int32_t p = compiler.plan(ids[i]);
            catalogue[ids[i]] = p >= 0 ? p : plan_none;
        }
        plan_table t{std::move(compiler.steps),      std::move(compiler.plans),
                     std::move(compiler.index),      std::move(compiler.list_masks),
                     std::move(compiler.jump_heads), std::move(compiler.jump_bases),
                     {},                             std::move(catalogue)};
        for (const uint32_t i : compiler.jump_steps) t.jump_targets.push_back(t.steps.data() + i);
        return t;
    }
}

// Compiled at the first decode; the check of every later one is inline.
inline const plan_table& plans() {
    static const plan_table table = compile_plans();
    return table;
}

inline void store_word(uint8_t* at, uint32_t v) { std::memcpy(at, &v, 4); }

// A bit group of `bits` bits where fewer than four octets are left: the
// octets that are, as a bit group's word, when they hold the whole group (a
// short message's header is all of it). Out of line: the walk's own code
// stays as it is for the common case.
[[gnu::noinline]] bool tail_word(const unpack_run& run, uint32_t bits, uint32_t* word) {
    const codec_context& c = *run.context;
    const uintptr_t from = address(c.position);
    const uintptr_t limit = address(run.input_limit) < address(c.end) ? address(run.input_limit) : address(c.end);
    const uintptr_t held = from >= address(run.input_start) && from < limit ? limit - from : 0;
    if (held == 0 || (c.bit_offset + bits + 7) / 8 > held) return false;
    uint32_t w = uint32_t(c.position[0]) << 24;
    if (held > 1) w |= uint32_t(c.position[1]) << 16;
    if (held > 2) w |= uint32_t(c.position[2]) << 8;
    *word = w;
    return true;
}

// One decode along a plan.
struct plan_walk {
    plan_walk(unpack_run& r, const plan_table& t, uint8_t* blocks, uintptr_t first_record)
        : run(r),
          steps(t.steps.data()),
          plans(t.plans.data()),
          top(blocks),
          record(first_record),
          list_masks(t.list_masks.data()),
          jump_heads(t.jump_heads.data()),
          jump_bases(t.jump_bases.data()),
          jump_targets(t.jump_targets.data()) {
        scanned.valid = false;
    }

    unpack_run& run;
    const plan_step* steps;
    const structure_plan* plans;
    uint8_t* top;        // first octet above the blocks
    uintptr_t record;    // where the interpreter would keep the next block's record
    const uint32_t* list_masks;
    const uint16_t* jump_heads;
    const uint32_t* jump_bases;
    const plan_step* const* jump_targets;
    const uint32_t* masks = nullptr;  // the active list's identifier table
    // Where the last scan concluded: from the same position with the same
    // elements seen, a scan concludes the same.
    struct {
        uint8_t* position;
        uint32_t seen;
        uint8_t bit_offset;
        uint8_t matched;
        bool valid;
        // The octet the scan stopped at, or octet_values at the input end.
        uint32_t octet;
    } scanned;

    bool scan_current() const {
        const codec_context& c = *run.context;
        return scanned.valid && scanned.position == c.position && scanned.bit_offset == c.bit_offset &&
               scanned.seen == c.seen_ies[0];
    }

    // A zeroed block of `capacity` octets, or null when the interpreter,
    // with its record for the block below the context, would run out of room.
    // The capacity is 64-bit: a 32-bit length rounded up and doubled for the
    // block's growth may not wrap around to a small block.
    uint8_t* open(uint64_t capacity) {
        if (record < address(top) || capacity > record - address(top)) return nullptr;
        uint8_t* block = top;
        // The common blocks of 16 to 32 octets are cleared by two fixed-size
        // stores that may overlap.
        if (capacity >= 16)
            clear(block, uint32_t(capacity));
        else
            std::memset(block, 0, size_t(capacity));
        top += capacity;
        record -= record_size;
        return block;
    }

    bool arena_set = false;  // the context's arena members, for the interpreter

    // An enclosing step took the BER identifier octet, as the interpreter's
    // mode_tag_consumed says, for every step at the level being walked.
    bool consumed = false;

    bool walk(const plan_step* s, const plan_step* end, uint8_t* __restrict block);
    // walk with `consumed` as given, put back afterwards.
    bool walk_inner(const plan_step* s, const plan_step* end, uint8_t* block, bool tag_consumed) {
        const bool outer = consumed;
        consumed = tag_consumed;
        const bool ok = walk(s, end, block);
        consumed = outer;
        return ok;
    }
    bool scan();
    // A var_octets step; the pointer_octets steps that take_string does not
    // take.
    bool var_octets(const plan_step& s, uint8_t* __restrict block) {
        uint32_t length;
        codec_context& c = *run.context;
        if (s.width == 8 && c.bit_offset == 0 && address(c.position) < address(c.end) &&
            address(c.position) >= address(run.input_start) && address(c.position) < address(run.input_limit)) {
            length = *c.position++;
        } else {
            length = read_bits(run, s.width);
        }
        if (length > s.value) return false;  // over-long: the interpreter's
        write_field(block + s.offset, length, s.width);
        uint8_t* octets = open(string_block_size(length));  // a maximum below 0x10000
        if (!octets) return false;
        write_pointer(block + s.slot, octets);
        copy_octets_in(run, octets, length);
        return true;
    }
    bool pointer_octets(const plan_step& s, uint8_t* __restrict block) {
        uint8_t* target = open(s.offset);
        if (!target) return false;
        write_pointer(block + s.slot, target);
        return var_octets(steps[plans[s.value].first_step], target);
    }
    int elements(const plan_step*& at, uint8_t* __restrict block);
    // A var_octets step, or a pointer_octets step, whose length octet lies
    // at `pos`, an octet boundary below `limit` (the input's and the
    // content's end): its block or blocks opened at `blocks` under one room
    // check against `room_end`, every octet stored once (what the fields and
    // the string do not cover is cleared, the rest written). 1: taken, the
    // state moved on; 0: not this way (`b` reads no octet there), nothing
    // changed; -1: the interpreter decides (over-long, no room).
    [[gnu::always_inline]] int take_string(const plan_step& b, uint8_t* __restrict block, uint8_t*& pos,
                                           uint8_t*& blocks, uintptr_t& room_end, uintptr_t limit) {
        if (b.width != 8 || address(pos) >= limit) return 0;
        const uint32_t length = *pos;
        const bool inner = b.kind == step_kind::pointer_octets;
        if (length > (inner ? b.rest : b.value)) return -1;  // over-long
        const uint32_t r = (length + 3) & ~3u;
        const uint32_t octets = string_block_size(length);  // a maximum below 0x10000
        const uint32_t outer = inner ? b.offset : 0;
        // Both opens (or the one) succeed exactly when the room holds the
        // blocks and the records before the last.
        if (room_end < address(blocks) || outer + octets + (inner ? record_size : 0) > room_end - address(blocks))
            return -1;
        uint8_t* const to = blocks + outer;
        if (inner) {
            write_pointer(block + b.slot, blocks);
            if (outer == 16 && b.key == 0 && b.mask == 4) {
                // The common inner block: length, pointer, two free words.
                store_word(blocks, length);
                write_pointer(blocks + 4, to);
                store_word(blocks + 8, 0);
                store_word(blocks + 12, 0);
            } else {
                clear(blocks, outer);
                blocks[b.key] = uint8_t(length);
                write_pointer(blocks + b.mask, to);
            }
            room_end -= record_size;
        } else {
            block[b.offset] = uint8_t(length);
            write_pointer(block + b.slot, to);
        }
        blocks = to + octets;
        room_end -= record_size;
        ++pos;
        const uintptr_t input_end = address(run.input_limit);
        if (length <= 16 && length <= input_end - address(pos)) {
            // The octets, the rest of their last word and the 16 free
            // octets behind.
            store_word(to + r, 0);
            store_word(to + r + 4, 0);
            store_word(to + r + 8, 0);
            store_word(to + r + 12, 0);
            if (length & 3) store_word(to + r - 4, 0);
            copy_input_octets(to, pos, length);
            pos += length;
        } else {
            clear(to, octets);
            if (length <= input_end - address(pos)) {
                copy_input_octets(to, pos, length);
                pos += length;
            } else {
                codec_context& c = *run.context;
                c.position = pos;
                copy_octets_in(run, to, length);
                pos = c.position;
            }
        }
        return 1;
    }
    // Clears `n` octets (a multiple of 4 of at least 16) at `at`.
    static void clear(uint8_t* at, uint32_t n) {
        if (n > 64) {
            std::memset(at, 0, n);
            return;
        }
        // One store per word: stores, not instructions, are what a short
        // decode waits for (the empty statement keeps the loop a loop).
        for (uint32_t i = 0; i < n; i += 4) {
            const uint32_t zero = 0;
            std::memcpy(at + i, &zero, 4);
            asm("");
        }
    }
    bool ber_step(const plan_step*& s, uint8_t* block);

    // A BER identifier (unless consumed) and a definite length of up to four
    // octets; false for anything else, which the interpreter decides.
    bool ber_header(uint8_t tag, uint8_t second_tag, uint32_t* length) {
        if (!consumed && !match_bits(run, 8, tag) && !(second_tag && match_bits(run, 8, second_tag))) return false;
        const uint32_t b = read_bits(run, 8);
        if (b < 0x80) {
            *length = b;
            return true;
        }
        const uint32_t n = b & 0x1F;
        if (b == 0x80 || n < 1 || n > 4) return false;
        // Length octets the message does not hold: the interpreter reports it.
        if (!bits_held(run, 8 * n, run.context->end)) return false;
        *length = read_bits(run, 8 * n);
        return true;
    }

    uint32_t peek_octet() const {
        uint32_t t;
        if (!peek_octet_bits(run, 8, &t, nullptr)) t = peek_bits(run, 8, nullptr);
        return t;
    }
};

// The element scan (element_scan.cpp) for the lists of planned structures:
// unknown elements are skipped or, when they must be understood, end the
// decode; the first known element whose entry is not seen yet is left for
// its optional step; a repeated one, and in the network's call-control setup
// a codeset shift and whatever follows in a codeset other than 0, go to the
// interpreter's scan, which decodes and drops the repeat and follows the
// shifts.
bool plan_walk::scan() {
    codec_context& c = *run.context;
    if (scan_current()) {
        c.matched_ie = scanned.matched;
        return true;
    }
    c.matched_ie = no_matched_ie;
    uint32_t o = octet_values;
    for (;;) {
        if (address(c.position) >= address(c.end)) {
            o = octet_values;
            break;
        }
        if (!peek_octet_bits(run, 8, &o, nullptr)) o = peek_bits(run, 8, nullptr);
        const bool shifts = run.codeset_mode == codeset_mode_call_control &&
                            ((o & 0xF0) == shift_identifier || run.current_codeset != 0 || run.nonlocking_pending);
        const uint32_t entries = masks[o];
        if (const uint32_t open = entries & ~c.seen_ies[0]; open && !shifts) {
            c.matched_ie = uint8_t(31 - __builtin_clz(open));  // the first such entry of the list
            break;
        }
        if (entries || shifts) {
            scanned.valid = false;
            // The interpreter's scan decodes the repeat without storing;
            // it starts from an arena without blocks.
            if (!arena_set) {
                c.record0 = {nullptr, nullptr, 0, nullptr};
                c.arena_start = c.arena_top = c.record_limit = nullptr;
                c.record_count = c.relocation_count = c.size_report = 0;
                c.out_position = c.out_end = c.current_block = nullptr;
                arena_set = true;
            }
            return element_scan(run, decode_mode) && c.error == error_none;
        }
        if ((o & 0xF0) == 0) {
            c.state |= state_unknown_required_ie;
            return false;
        }
        advance_position(run, (o & 0x80) ? 1 : uint64_t(peek_bits(run, 16, nullptr) & 0xFF) + 2);
    }
    scanned = {c.position, c.seen_ies[0], c.bit_offset, c.matched_ie, true, o};
    return true;
}



// The elements of a run of optional steps, one after the other, for the
// common case: the scan over octets at octet boundaries inside the input,
// unknown elements of known length, no repeat; the element the octet it
// stops at makes present found in the run's table, every one before it
// absent; bodies of one string, directly or behind a pointer, taken here.
// The walk's state lives in locals meanwhile. 1: taken up to `at` (the last
// step taken: the end of the run, or an element whose body the steps behind
// walk); 0: the general path takes the element at `at`; -1: the interpreter
// decides.
int plan_walk::elements(const plan_step*& at, uint8_t* __restrict block) {
    codec_context& c = *run.context;
    const plan_step* s = at;
    const plan_step* const last = s + s->rest;
    const uint16_t* const heads = jump_heads + size_t(s->table) * (octet_values + 1);
    const plan_step* const* const targets = jump_targets + jump_bases[s->table];
    const uintptr_t end_at = address(c.end);
    const uintptr_t input_end = address(run.input_limit);
    const uintptr_t limit = input_end < end_at ? input_end : end_at;
    const uintptr_t start = address(run.input_start);
    const uint32_t* const ids = masks;
    uint8_t* pos = c.position;
    uint32_t seen = c.seen_ies[0];
    uint8_t* blocks = top;
    uintptr_t room_end = record;
    int outcome = 1;
    const bool shifts = run.codeset_mode == codeset_mode_call_control;
    // Outside codeset 0 (only after a shift) the scan's rules change.
    if (shifts && (run.current_codeset != 0 || run.nonlocking_pending)) return 0;
    for (;;) {
        uint32_t o = octet_values;
        uint32_t m = no_matched_ie;
        for (;;) {
            if (address(pos) >= end_at) break;
            if (address(pos) < start || address(pos) >= limit) {
                outcome = 0;
                goto done;
            }
            o = *pos;
            const uint32_t entries = ids[o];
            // A codeset shift is the general path's (its scan's).
            if (shifts && (o & 0xF0) == shift_identifier) {
                outcome = 0;
                goto done;
            }
            if (const uint32_t open = entries & ~seen) {
                m = 31 - __builtin_clz(open);
                break;
            }
            if (entries || (o & 0xF0) == 0) {
                outcome = 0;
                goto done;
            }
            if (o & 0x80) {
                ++pos;
            } else {
                if (address(pos) + 1 >= limit) {
                    outcome = 0;
                    goto done;
                }
                pos += pos[1] + 2u;
            }
            o = octet_values;
        }
        c.matched_ie = uint8_t(m);
        {
            const plan_step* found = last + 1;
            if (o != octet_values)
                for (uint32_t i = heads[o]; i < heads[o + 1]; ++i)
                    if (targets[i] >= s) {
                        found = targets[i];
                        break;
                    }
            if (found > last) {
                s = last;  // absent, all of them
                goto done;
            }
            s = found;
        }
        block[s->offset] = 1;
        seen |= 1u << m;
        if (s->width != 8) {
            c.bit_offset = s->width;  // the body reads on in the octet
            goto done;
        }
        ++pos;
        if (s->skip == 0) {
            // A body of nothing: the identifier was the element.
        } else if (s->skip == 1 && s[1].kind == step_kind::pointer && s[1].value != no_plan) {
            // A structure of its own, walked with the state put back.
            const structure_plan& sub = plans[s[1].value];
            if (room_end < address(blocks) || sub.capacity > room_end - address(blocks)) {
                outcome = -1;
                goto done;
            }
            uint8_t* const target = blocks;
            clear(target, sub.capacity);
            blocks += sub.capacity;
            room_end -= record_size;
            write_pointer(block + s[1].slot, target);
            const plan_step* const g = steps + sub.first_step;
            if (g->kind == step_kind::bit_group && sub.step_count == g->skip + 1u && address(pos) + 4 <= limit &&
                address(pos) + 4 > address(pos)) {
                // A structure of one bit group, as the walk's bit_group takes it.
                uint32_t word;
                std::memcpy(&word, pos, 4);
                word = __builtin_bswap32(word);
                for (const plan_step* f = g;; ++f) {
                    const uint32_t v = (word >> 1) >> f->mask;  // 31 - width
                    std::memcpy(target + f->offset, &v, 4);
                    word <<= f->width;
                    if (f == g + g->skip) break;
                }
                pos += g->value / 8;
                if (g->value % 8 != 0) {
                    c.bit_offset = uint8_t(g->value % 8);
                    s += 1;  // the walk goes on behind the body
                    goto done;
                }
            } else {
                c.position = pos;
                c.seen_ies[0] = seen;
                top = blocks;
                record = room_end;
                if (!walk(g, g + sub.step_count, target)) return -1;
                pos = c.position;
                seen = c.seen_ies[0];
                blocks = top;
                room_end = record;
                if (c.bit_offset != 0 || address(c.end) != end_at || masks != ids) {
                    s += 1;  // the walk goes on behind the body
                    goto done;
                }
            }
        } else if (s->skip == 1 && s[1].kind == step_kind::octets) {
            c.position = pos;
            copy_octets_in(run, block + s[1].offset, s[1].value);
            pos = c.position;
        } else if (s->skip == 1 &&
                   (s[1].kind == step_kind::pointer_octets || s[1].kind == step_kind::var_octets)) {
            const int taken = take_string(s[1], block, pos, blocks, room_end, limit);
            if (taken <= 0) {
                if (taken < 0) outcome = -1;
                goto done;  // 0: the steps behind walk the body
            }
        } else {
            goto done;
        }
        s += s->skip;  // the body's last step
        if (s == last) goto done;
        ++s;  // the next element
        if (s->table == no_table) {
            outcome = 0;
            goto done;
        }
    }
done:
    c.position = pos;
    c.seen_ies[0] = seen;
    top = blocks;
    record = room_end;
    at = s;
    return outcome;
}


bool plan_walk::walk(const plan_step* s, const plan_step* end, uint8_t* __restrict block) {
    codec_context& c = *run.context;
    for (; s < end; ++s) {
        switch (s->kind) {
            case step_kind::bit_group: {
                const uintptr_t from = address(c.position);
                uint32_t word;
                // One load where the input and the content hold four octets
                // (a field that starts at the content's end reads 0 and stays).
                if (from >= address(run.input_start) && from + 4 <= address(run.input_limit) && from + 4 > from &&
                    from + 4 <= address(c.end)) [[likely]] {
                    std::memcpy(&word, c.position, 4);
                    word = __builtin_bswap32(word);
                } else if (!tail_word(run, s->value, &word)) {
                    write_field(block + s->offset, read_bits(run, s->width), s->width);
                    break;
                }
                word <<= c.bit_offset;
                const uint32_t bits = c.bit_offset + s->value;
                const plan_step* last = s + s->skip;
                // Every field's class holds its value, and the fields of a
                // block are stored in the order of their offsets, in room
                // reserved 8 octets at a time: a four-octet store puts the
                // field and zeros into what a later field or padding owns.
                for (;; ++s) {
                    const uint32_t v = (word >> 1) >> s->mask;  // 31 - width
                    std::memcpy(block + s->offset, &v, 4);
                    word <<= s->width;
                    if (s == last) break;
                }
                c.position += bits / 8;
                c.bit_offset = uint8_t(bits % 8);
                break;
            }
            case step_kind::bits:
                write_field(block + s->offset, read_bits(run, s->width), s->width);
                break;
            case step_kind::octets:
                copy_octets_in(run, block + s->offset, s->value);
                break;
            case step_kind::var_octets:
                if (!var_octets(*s, block)) return false;
                break;
            case step_kind::pointer_octets: {
                int taken = 0;
                if (c.bit_offset == 0) {
                    uint8_t* pos = c.position;
                    uint8_t* blocks = top;
                    uintptr_t room_end = record;
                    const uintptr_t limit =
                        address(run.input_limit) < address(c.end) ? address(run.input_limit) : address(c.end);
                    taken = take_string(*s, block, pos, blocks, room_end, limit);
                    if (taken < 0) return false;
                    if (taken > 0) {
                        c.position = pos;
                        top = blocks;
                        record = room_end;
                    }
                }
                if (taken == 0 && !pointer_octets(*s, block)) return false;
                break;
            }
            case step_kind::pointer: {
                if (s->value == no_plan) return false;
                const structure_plan& sub = plans[s->value];
                uint8_t* target = open(sub.capacity);
                if (!target) return false;
                write_pointer(block + s->slot, target);
                if (!walk(steps + sub.first_step, steps + sub.first_step + sub.step_count, target)) return false;
                break;
            }
            case step_kind::optional: {
                if (s->table != no_table && c.ie_count != 0 && c.bit_offset == 0) {
                    const int taken = elements(s, block);
                    if (taken > 0) break;
                    if (taken < 0) return false;
                }
                bool remembered = false;
                if (c.ie_count != 0) {
                    remembered = scan_current();
                    if (!remembered && !scan()) return false;
                    // Where the scan stopped is where the element would be: an
                    // identifier that is not there, or the input end, is an
                    // absent element.
                    const uint32_t o = scanned.octet;
                    if (s->mask != 0 && scanned.valid && c.bit_offset == 0 && (o & s->mask) != s->key) {
                        // Absent elements move nothing, so the conclusion holds for
                        // the elements behind: the whole run of absent ones goes at once.
                        while (s->next != 0 && (o & s[s->next].mask) != s[s->next].key) s += s->next;
                        s += s->skip;
                        break;
                    }
                }
                read_position after{};
                uint32_t peeked = ~s->value;
                if (before_end(run) && !peek_octet_bits(run, s->width, &peeked, &after))
                    peeked = peek_bits(run, s->width, &after);
                if (peeked != s->value) {
                    s += s->skip;  // absent: its zeros are in place
                    break;
                }
                block[s->offset] = 1;
                if (remembered) c.matched_ie = scanned.matched;
                if (c.ie_count != 0) mark_seen(c, c.matched_ie);
                restore_position(run, after);
                break;
            }
            case step_kind::ie_list:
                run.overlength_mode = 0;
                if (c.ie_count == 0) {
                    c.seen_ies[0] = c.seen_ies[1] = 0;
                    const uint32_t room = s->value < run.program_size ? (run.program_size - s->value) / 2 : 0;
                    c.ie_count = uint8_t(s->width < room ? s->width : room);
                    c.ie_list = run.program + s->value;
                    masks = list_masks + size_t(s->slot) * octet_values;
                }
                break;
            case step_kind::align:
                if (c.bit_offset != 0) read_bits(run, 8 - c.bit_offset);
                break;
            case step_kind::back_octet:
                c.position = reinterpret_cast<uint8_t*>(address(c.position) - 1);
                break;
            case step_kind::octet_match: {
                read_position after{};
                const uint32_t o = before_end(run) ? peek_bits(run, 8, &after) : ~s->value;
                if ((o & 0x7F) == s->value) {
                    block[s->offset] = 1;
                    restore_position(run, after);
                    if (!walk(s + 1, s + 1 + s->skip, block)) return false;
                } else {
                    // The body's zeros are in place. Past the end, the
                    // interpreter fails after the instruction.
                    advance_position(run, 1);
                    if (beyond_end(run)) return false;
                }
                s += s->skip;
                break;
            }
            case step_kind::constant: {
                if (read_bits(run, s->width) != s->value) return false;
                break;
            }
            default:
                // Past the content's end the interpreter's components fail:
                // its decision, before and after each BER step.
                if (beyond_end(run) || !ber_step(s, block) || beyond_end(run)) return false;
                break;
        }
    }
    return true;
}

bool plan_walk::ber_step(const plan_step*& s, uint8_t* block) {
    codec_context& c = *run.context;
    switch (s->kind) {
        case step_kind::ber_number: {
            uint32_t length;
            if (!ber_header(s->key, 0, &length) || length - 1 >= 4) return false;
            const uint32_t bits = 8 * length;
            uint32_t v = read_bits(run, bits);
            if (s->width && bits < 32 && ((v >> (bits - 1)) & 1)) v |= ~((1u << bits) - 1);
            write_field(block + s->offset, v, 32);
            return true;
        }
        case step_kind::ber_fixed: {
            uint32_t length;
            if (!ber_header(s->key, s->mask, &length)) return false;
            copy_octets_in(run, block + s->offset, s->value);
            return true;
        }
        case step_kind::ber_boolean: {
            uint32_t length;
            if (!ber_header(s->key, 0, &length)) return false;
            if (length - 1 < 4) block[s->offset] = uint8_t(read_bits(run, 8 * length));
            return true;
        }
        case step_kind::ber_null: {
            uint32_t length;
            return ber_header(s->key, 0, &length);
        }
        case step_kind::ber_implicit: {
            if (!consumed) {
                // Identifiers of more than one octet are the interpreter's
                // to refuse; at the end, the octet it takes is past it.
                if (!before_end(run) || (peek_octet() & 0x1F) == 0x1F) return false;
                read_bits(run, 8);
            }
            const bool ok = walk_inner(s + 1, s + 1 + s->skip, block, true);
            s += s->skip;
            return ok;
        }
        case step_kind::ber_set: {
            uint32_t length;
            if (!ber_header(s->key, 0, &length)) return false;
            // Its length does not bound the content; an enclosing step's
            // consumed identifier stays so for the structure's steps.
            const bool ok = walk(s + 1, s + 1 + s->skip, block);
            s += s->skip;
            return ok;
        }
        case step_kind::ber_sequence_of: {
            uint32_t length;
            if (!ber_header(s->key, 0, &length)) return false;
            uint8_t* const outer = c.end;
            c.end = offset_address(c.position, length);
            const structure_plan& sub = plans[s->value];
            uint32_t count = 0;
            bool ok = true;
            for (uint32_t i = 0; i < s->rest && ok && before_end(run); ++i) {
                uint8_t* const target = open(sub.capacity);
                ok = target != nullptr;
                if (!ok) break;
                write_pointer(block + s->slot + 4 * i, target);
                ok = walk_inner(steps + sub.first_step, steps + sub.first_step + sub.step_count, target, false) &&
                     !beyond_end(run);
                ++count;
            }
            c.end = outer;
            write_field(block + s->offset, count, 32);
            return ok;
        }
        case step_kind::ber_counted: {
            uint32_t length;
            if (!ber_header(s->key, s->mask, &length) || ((s->width & 1) && length > s->value)) return false;
            // A content the input does not hold: the interpreter reports it.
            if (length != 0 && !bits_held(run, 8 * uint64_t(length), run.input_limit)) return false;
            write_field(block + s->offset, length, 32);
            uint8_t* octets = open(string_block_size(uint64_t(length)));
            if (!octets) return false;
            write_pointer(block + s->slot, octets);
            copy_octets_in(run, octets, length);
            return true;
        }
        case step_kind::ber_sequence: {
            uint32_t length;
            if (!ber_header(s->key, 0, &length)) return false;
            uint8_t* const outer = c.end;
            c.end = offset_address(c.position, length);
            // The read position only moves on: past the content's end at its
            // close, it was past it after a component whose structure the
            // interpreter would have failed there.
            const bool ok = walk_inner(s + 1, s + 1 + s->skip, block, false) && !beyond_end(run);
            c.end = outer;
            s += s->skip;
            return ok;
        }
        case step_kind::ber_optional: {
            const plan_step* const body = s + 1;
            const plan_step* const last = s + s->skip;
            if (before_end(run) && (peek_octet() & ~ber::constructed_bit) == (s->key & ~ber::constructed_bit)) {
                block[s->offset] = 1;
                read_bits(run, 8);
                if (!walk_inner(body, last + 1, block, true)) return false;
            }
            s = last;
            return true;
        }
        case step_kind::choice: {
            const plan_step* const last = s + s->skip;
            bool taken = false;
            // Not before the end (at it: the checks above), no alternative is
            // taken: all their flags and fields stay zero.
            for (const plan_step* a = s + 1; a <= last && !taken && before_end(run); a += a->skip + 1) {
                const uint32_t t = peek_octet();
                if (a->kind == step_kind::ber_alternative) {
                    if ((t & ~ber::constructed_bit) != (a->key & ~ber::constructed_bit)) continue;
                    read_bits(run, 8);
                } else {
                    if (consumed) return false;
                    if (t != a[1].key && !(a[1].mask && t == a[1].mask)) continue;
                }
                block[a->offset] = 1;
                taken = true;
                if (!walk_inner(a + 1, a + 1 + a->skip, block, a->kind == step_kind::ber_alternative)) return false;
            }
            s = last;
            return true;
        }
        case step_kind::optional_any: {
            uint8_t* const before = c.position;
            if (!walk(s + 1, s + 1 + s->skip, block)) return false;
            if (c.position != before) block[s->offset] = 1;
            s += s->skip;
            return true;
        }
        case step_kind::rest_octets: {
            const uintptr_t from = address(c.position);
            const uint32_t length = address(c.end) > from ? uint32_t(address(c.end) - from) : 0;
            write_field(block + s->offset, length, 32);
            constexpr uint32_t kept_at_most = 256;
            const uint32_t kept = length < kept_at_most ? length : kept_at_most;
            uint8_t* octets = open(uint32_t(round4(kept)));
            if (!octets) return false;
            write_pointer(block + s->slot, octets);
            copy_octets_in(run, octets, kept);
            advance_position(run, length - kept);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

const structure_plan* plan_of(uint16_t structure_id) {
    const plan_table& t = plans();
    if (structure_id >= t.index.size() || t.index[structure_id] < 0) return nullptr;
    return &t.plans[size_t(t.index[structure_id])];
}


namespace {

[[gnu::always_inline]] inline bool run_plan(const plan_table& t, const structure_plan& plan, const uint8_t* program, uint32_t program_size,
              uint16_t structure_id, void* output, uint32_t output_octets, uint8_t* input, uint32_t input_bits,
              int32_t* result) {
    // Plans assume blocks at multiples of 4.
    if (!output || output == input || address(output) % 4 != 0)
        return false;
    // The plan keeps the context of its run to itself: the buffer holds
    // only the blocks, and the room the context would take stays free.
    const uintptr_t start = address(output);
    const uintptr_t context_at = (start + output_octets - codec_context_size) & ~uintptr_t(3);
    if (output_octets < codec_context_size || context_at < start) return false;
    // Every member set one by one: a small record cleared as a block costs
    // a string store's start-up, which is most of a short decode.
    // The arena's members are the interpreter's: set before it runs (see
    // plan_walk::scan).
    codec_context c;
    c.seen_ies[0] = c.seen_ies[1] = 0;
    c.ie_list = nullptr;
    c.state = 0;
    c.matched_ie = c.bit_offset = c.ie_count = c.error = c.depth = 0;
    c.pc = c.top_structure = structure_id;
    c.position = input;
    // offset_address: the input's end, saturated.
    const uint64_t end_at = uint64_t(address(input)) + (uint64_t(input_bits) + 7) / 8;
    c.end = reinterpret_cast<uint8_t*>(end_at > UINTPTR_MAX ? UINTPTR_MAX : uintptr_t(end_at));
    unpack_run run;
    run.context = &c;
    run.program = program;
    run.program_size = program_size;
    run.input_start = input;
    run.input_limit = input ? c.end : input;
    run.overlength_mode = 2;
    run.codeset_mode = structure_id == call_control_setup_structure ? codeset_mode_call_control : codeset_mode_off;
    run.current_codeset = run.nonlocking_pending = run.saved_codeset = 0;
    // No block records: the plan keeps none, and the interpreter's scan
    // (repeated elements) decodes them without storing.
    run.scan.valid = false;
    run.quiet_structures = nullptr;
    run.trace = nullptr;
    run.cut_short = false;
    uint8_t* const out = static_cast<uint8_t*>(output);
    plan_walk w(run, t, out, context_at);
    uint8_t* first = w.open(plan.capacity);
    if (!first) return false;
    // Past the input end after an instruction, the interpreter fails; the
    // final scan comes after that check. At the end a scan concludes at once,
    // changing nothing the result holds.
    if (w.walk(t.steps.data() + plan.first_step, t.steps.data() + plan.first_step + plan.step_count, first) &&
        !beyond_end(run) && (c.ie_count == 0 || address(c.position) >= address(c.end) || w.scan()) &&
        c.error == error_none && !(c.state & (state_unknown_required_ie | state_shift_refused))) {
        *result = int32_t(8 * uint32_t(w.top - out));
        return true;
    }
    // The interpreter finds the blocks the plan opened as zeros, so that its
    // result does not hold what the plan left in them (a zero-filled buffer
    // reads as the interpreter alone leaves it).
    std::memset(out, 0, size_t(w.top - out));
    return false;
}

}  // namespace

plan_tables planned_structures() {
    const plan_table& t = plans();
    return {t.steps.data(), t.plans.data(), uint32_t(t.plans.size()), t.catalogue.data(),
            uint32_t(t.catalogue.size())};
}

bool decode_planned(uint16_t structure_id, void* output, uint32_t output_octets, uint8_t* input, uint32_t input_bits,
                    int32_t* result) {
    const plan_table& t = plans();
    return structure_id < t.catalogue.size() && t.catalogue[structure_id] >= 0 &&
           run_plan(t, t.plans[size_t(t.catalogue[structure_id])], codec_program, program_size, structure_id, output,
                    output_octets, input, input_bits, result);
}

}  // namespace ksv::bytecode::unpacking
