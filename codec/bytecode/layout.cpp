// The layout walker (see layout.h). It reads the program as the unpack
// engine does in its writing modes, but places fields instead of decoding:
// every instruction contributes the same fields whether its element is
// present or not, so one walk gives the whole layout.
#include "codec/bytecode/layout.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <span>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/field_names.h"
#include "codec/bytecode/opcodes.h"
#include "codec/bytecode/program.h"
#include "codec/bytecode/width_classes.h"

namespace ksv::bytecode {
namespace {

// The computed offsets follow the pointer width of the build, so a 32-bit and a 64-bit build give
// different layouts for the same program.
constexpr uint32_t pointer_size = sizeof(void*);
constexpr uint32_t pointer_alignment = alignof(void*);
// Nesting of inline sub-structures and bodies; the program nests a few levels.
constexpr uint32_t max_depth = 32;

// "ie_" and 0x17 -> "ie_17".
std::string tagged(const char* prefix, uint32_t v) {
    // The longest prefix passed here is "match_", and eight hex digits after it still fit the
    // buffer. Values below 0x10 are padded to two digits, so 5 gives "ie_05".
    char text[32];
    std::snprintf(text, sizeof text, "%s%02x", prefix, static_cast<unsigned>(v));
    return text;
}

// "bits" and 3 -> "bits_3".
std::string numbered(std::string base, uint32_t n) {
    base.push_back('_');
    base.append(std::to_string(n));
    return base;
}

// "ie_17" and "length" -> "ie_17.length".
std::string dotted(const std::string& path, const std::string& name) {
    if (path.empty()) return name;
    std::string joined = path;
    joined.push_back('.');
    joined.append(name);
    return joined;
}

// The alignment must not be zero. Integer division drops the remainder: 5 with alignment 4 gives 8
// / 4 * 4 = 8, and 8 gives 11 / 4 * 4 = 8, so an aligned value stays put.
uint32_t round_up(uint32_t v, uint32_t a) { return (v + a - 1) / a * a; }

// A naming scope: the structure itself or a group inside it.
struct scope {
    std::string path;  // dotted prefix, empty for the structure itself
    bool root = false;
    std::map<std::string, uint32_t> groups;  // child group names used so far
    flag_kind flag = flag_kind::none;
    bool has_tag = false;
    uint8_t tag_width = 0;
    uint32_t tag = 0;
};

// Naming is put off until the walk is over, because only then is it known whether a role repeats
// within its scope. The scope is held by index since the vector of scopes grows meanwhile.
struct pending_field {
    field_info info;
    std::string role;
    uint32_t scope_index = 0;
    bool named = false;  // role is the final leaf name, taken from the naming table
};

// The names of one structure's own fields, in the order its instructions
// make them: every field placed directly where the structure is walked and
// every group its instructions open (elements, alternatives, inline
// sub-structures). Fields inside those groups take the name of their role.
using name_list = std::vector<std::string_view>;

// Returns one list for each program position, indexed by structure id; ids that are not in the
// table keep an empty list. The names are views into the table's own text, which must outlive the
// result.
std::vector<name_list> parse_naming_table(std::span<const field_names_entry> table, std::vector<std::string>& faults) {
    std::vector<name_list> lists(program_size);
    std::vector<bool> seen(program_size, false);
    for (const field_names_entry& e : table) {
        const int32_t id = structure_id(e.structure);
        if (id < 0) {
            faults.push_back(std::string("naming table: no structure named ") + e.structure);
            continue;
        }
        // A repeated entry is reported, but its names are still appended to the list from the
        // earlier one.
        if (seen[static_cast<size_t>(id)]) faults.push_back(std::string("naming table: ") + e.structure + " twice");
        seen[static_cast<size_t>(id)] = true;
        name_list& names = lists[static_cast<size_t>(id)];
        std::string_view text(e.names);
        while (!text.empty()) {
            const size_t start = text.find_first_not_of(' ');
            if (start == std::string_view::npos) break;
            text.remove_prefix(start);
            // The last name has no space after it, so find gives npos and the minimum cuts the
            // name at the end of the text. For "  a  b" the loop yields "a", then "b".
            const size_t end = std::min(text.find(' '), text.size());
            names.push_back(text.substr(0, end));
            text.remove_prefix(end);
        }
        if (names.empty()) faults.push_back(std::string("naming table: ") + e.structure + " has no names");
    }
    return lists;
}

// The name a field inside an element, alternative or other group takes.
std::string role_name(const std::string& role, field_kind kind) {
    // A counted block places "length" and "octets"; within a group the second reads as the value
    // that the length belongs to.
    if (role == "octets") return "value";
    if (role == "present" || role == "selected" || role == "match" || role == "length" ||
        role == "count" || role == "items" || role == "first")
        return role;
    // A structure pointer arrives with its target's name as role, so it has to be recognised by
    // kind rather than by role.
    if (kind == field_kind::structure || role == "bits" || role == "bit" || role == "value") return "value";
    return role;
}

// Holds the state of one walk. Call structure() once for the outermost structure and then finish()
// once, which moves the fields out. Nested structures share the same fill offset and field list,
// so their fields land inside the outer structure; only the frame, and with it the source of
// names, changes.
class walker {
public:
    walker(const std::vector<name_list>& names, std::vector<std::string>& faults) : names_(names), faults_(faults) {
        scope root;
        root.root = true;
        scopes_.push_back(std::move(root));
    }

    // Walks one structure from its first instruction to its end opcode, placing fields in the
    // given scope. Inline instructions come back here with a new frame, so the innermost
    // structure's name list is the one in use until its frame is popped.
    void structure(uint16_t id, uint32_t scope_index, uint32_t depth) {
        frames_.push_back({id, &names_[id], 0, scope_index});
        // An empty list is turned into null, which makes take_name() and add() fall back to
        // generic names instead of reporting a shortage.
        if (frames_.back().names->empty()) frames_.back().names = nullptr;
        // A structure's id is also the position of its first instruction.
        uint32_t pc = id;
        while (pc < program_size && codec_program[pc] != static_cast<uint8_t>(opcode::end))
            pc = one(pc, scope_index, depth);
        // The frame is fetched only after the loop, since nested structures push onto the vector
        // and may move its elements.
        const frame& f = frames_.back();
        // Names left over mean that the table and the program disagree. Once a shortage has been
        // reported in this walk, surplus messages are held back as well.
        if (f.names != nullptr && f.next != f.names->size() && !overrun_)
            fault(f, "has " + std::to_string(f.names->size()) + " names for " + std::to_string(f.next) + " fields");
        frames_.pop_back();
    }

    // Turns the pending fields into the final layout: resolves the names, takes the largest field
    // alignment and adds the tail padding. Field order is kept, so a length_field index set during
    // the walk is still right in the result.
    structure_layout finish(uint16_t id) {
        structure_layout layout;
        layout.structure_id = id;
        layout.name = structure_name(id);
        // Without names from the table, a role that occurs once inside a
        // group keeps its plain name; in the structure itself, and where a
        // role repeats, the offset is added.
        std::map<std::pair<uint32_t, std::string>, uint32_t> uses;
        for (const auto& f : fields_)
            if (!f.named) ++uses[{f.scope_index, f.role}];
        for (auto& f : fields_) {
            const scope& s = scopes_[f.scope_index];
            std::string leaf = f.role;
            // In the structure itself "bits" at offset 3 becomes "bits_3". In group "ie_17" a
            // single "length" stays as it is, but two of them get their offsets, which differ.
            if (!f.named && (s.root || uses[{f.scope_index, f.role}] > 1)) leaf = numbered(leaf, f.info.offset);
            // The position in the full name where the leaf begins: for "ie_17.length" the path has
            // 5 characters and the leaf starts at 6, after the dot.
            f.info.leaf = s.path.empty() ? 0 : static_cast<uint32_t>(s.path.size() + 1);
            f.info.name = dotted(s.path, leaf);
            layout.alignment = std::max(layout.alignment, f.info.alignment);
            layout.fields.push_back(std::move(f.info));
        }
        // The end is the offset after the last field, before tail padding. With end 10 and
        // alignment 4 the size is 12, so consecutive structures in an array stay aligned.
        layout.end = fill_;
        layout.size = round_up(fill_, layout.alignment);
        return layout;
    }

private:
    // One entry for each structure being walked, the innermost last.
    struct frame {
        uint16_t id;
        const name_list* names;  // null: the structure has no names in the table
        size_t next;             // the next name to take
        uint32_t base;           // the scope the structure is walked in
    };

    void fault(const frame& f, const std::string& what) {
        faults_.push_back(std::string(structure_name(f.id)) + " " + what);
    }

    // The table's next name for the innermost structure, or null where it
    // has none (then the generic name is made).
    const std::string_view* take_name() {
        frame& f = frames_.back();
        if (f.names == nullptr) return nullptr;
        if (f.next >= f.names->size()) {
            // One shortage is reported for each walk; the fields after it would only repeat the
            // message.
            if (!overrun_) fault(f, "has too few names (" + std::to_string(f.names->size()) + ")");
            overrun_ = true;
            return nullptr;
        }
        // Taking a name moves the position on, so the table's order must match the order in which
        // the walk places fields and opens groups.
        return &(*f.names)[f.next++];
    }

    // The scope for an inline sub-structure: a group named by the table, or
    // the enclosing scope itself where the table says "*".
    uint32_t inline_group(uint32_t parent, const char* generic) {
        if (frames_.back().names != nullptr) {
            const frame& f = frames_.back();
            // The next name is only looked at here. A "*" is consumed and the sub-structure is
            // walked in the parent scope, without a path component of its own; anything else is
            // left for open_group() to take.
            if (f.next < f.names->size() && (*f.names)[f.next] == "*") {
                ++frames_.back().next;
                return parent;
            }
        }
        return inherit_group(parent, generic);
    }

    uint32_t open_group(uint32_t parent, const std::string& base, flag_kind flag, bool has_tag, uint8_t tag_width,
                        uint32_t tag) {
        // This reference points into scopes_ and is invalid once the new scope is pushed, so
        // everything needed from the parent is read before that.
        scope& p = scopes_[parent];
        std::string name;
        if (const std::string_view* given = take_name()) {
            name = std::string(*given);
        } else {
            // The first group of a kind keeps the plain name and later ones are numbered from 2:
            // "ie_17", then "ie_17_2".
            const uint32_t n = ++p.groups[base];
            name = n == 1 ? base : numbered(base, n);
        }
        scope s;
        s.path = dotted(p.path, name);
        s.flag = flag;
        s.has_tag = has_tag;
        s.tag_width = tag_width;
        s.tag = tag;
        scopes_.push_back(std::move(s));
        return static_cast<uint32_t>(scopes_.size() - 1);
    }

    // Copies of the enclosing element's flag and tag for the group's fields.
    uint32_t inherit_group(uint32_t parent, const std::string& base) {
        // The flag and tag are passed by value, so they survive the growth of scopes_ in
        // open_group(). A sub-structure inlined in an optional element thus has its fields marked
        // with that element's flag and tag.
        const scope& p = scopes_[parent];
        return open_group(parent, base, p.flag, p.has_tag, p.tag_width, p.tag);
    }

    int32_t add(uint32_t scope_index, const std::string& role, field_kind kind, uint32_t size, uint32_t alignment,
                uint32_t pc) {
        // Padding comes from here: with the fill at 5, a field of size 4 and alignment 4 goes to
        // offset 8 and leaves the fill at 12. The caller gets an index, not a pointer, because a
        // later add may move the fields.
        fill_ = round_up(fill_, alignment);
        pending_field f;
        f.role = role;
        f.scope_index = scope_index;
        if (frames_.back().names != nullptr) {
            // Only a field placed directly in the scope its structure is walked in uses up a table
            // name. In a deeper group the group itself has taken the name, and its fields are
            // called after their roles.
            if (scope_index == frames_.back().base) {
                if (const std::string_view* given = take_name()) {
                    f.role = std::string(*given);
                    f.named = true;
                }
            } else {
                f.role = role_name(role, kind);
                f.named = true;
            }
        }
        f.info.kind = kind;
        f.info.offset = fill_;
        f.info.size = size;
        f.info.alignment = alignment;
        // The position and opcode tie the field to the instruction that made it; one instruction
        // may make several fields.
        f.info.pc = static_cast<uint16_t>(pc);
        f.info.opcode = codec_program[pc];
        const scope& s = scopes_[scope_index];
        f.info.flag = s.flag;
        f.info.has_tag = s.has_tag;
        f.info.tag_width = s.tag_width;
        f.info.tag = s.tag;
        fill_ += size;
        fields_.push_back(std::move(f));
        return static_cast<int32_t>(fields_.size() - 1);
    }

    int32_t integer(uint32_t scope_index, const std::string& role, uint32_t width, uint32_t pc,
                    field_kind kind = field_kind::integer) {
        // Size and alignment come from the storage class of the width, while the exact width in
        // bits is kept beside it.
        const uint8_t c = width_class(width);
        const int32_t i = add(scope_index, role, kind, class_size[c], class_alignment[c], pc);
        fields_[static_cast<size_t>(i)].info.width_class = c;
        fields_[static_cast<size_t>(i)].info.width = static_cast<uint8_t>(width);
        return i;
    }

    int32_t slot(uint32_t scope_index, const std::string& role, field_kind kind, uint32_t pc) {
        const int32_t i = add(scope_index, role, kind, pointer_size, pointer_alignment, pc);
        fields_[static_cast<size_t>(i)].info.width_class = class_pointer;
        return i;
    }

    void octet_block(uint32_t scope_index, uint32_t length_width, uint32_t maximum, uint8_t unit, uint32_t pc) {
        // The length goes before the pointer, and in a structure with a name list each takes its
        // own name when placed directly in the structure's scope.
        const int32_t l = integer(scope_index, "length", length_width, pc, field_kind::length);
        const int32_t p = slot(scope_index, "octets", field_kind::octet_block, pc);
        // The reference is taken only after both fields are added, since adding may move the
        // vector's elements.
        auto& info = fields_[static_cast<size_t>(p)].info;
        info.length_field = l;
        info.maximum = maximum;
        info.unit = unit;
    }

    int32_t flag_field(uint32_t scope_index, const std::string& role, uint32_t pc) {
        // A flag takes a whole byte, although its recorded width is one bit.
        const int32_t i = add(scope_index, role, field_kind::flag, 1, 1, pc);
        fields_[static_cast<size_t>(i)].info.width = 1;
        return i;
    }

    void structure_pointer(uint32_t scope_index, uint16_t target, uint32_t pc) {
        const char* name = structure_name(target);
        // The target's name serves as the role, with "pointer" for a target that has no name.
        const int32_t i = slot(scope_index, name != nullptr ? name : "pointer", field_kind::structure, pc);
        fields_[static_cast<size_t>(i)].info.target = target;
    }

    void structure_list(uint32_t scope_index, uint16_t target, uint32_t count_width, uint32_t maximum,
                        uint32_t count_alignment, uint32_t pc) {
        // Aligns the start of the count beyond what its own class asks for. An alignment of 1
        // changes nothing.
        fill_ = round_up(fill_, count_alignment);
        const int32_t c = integer(scope_index, "count", count_width, pc, field_kind::length);
        // The pointers lie in the structure itself, with room for the maximum: 4 items take 32
        // bytes with 8-byte pointers. The count field records how many there are, and length_field
        // links the two.
        const int32_t l = add(scope_index, "items", field_kind::structure_list, pointer_size * maximum,
                              pointer_alignment, pc);
        auto& info = fields_[static_cast<size_t>(l)].info;
        info.width_class = class_pointer;
        info.count = maximum;
        info.maximum = maximum;
        info.target = target;
        info.length_field = c;
    }

    // Places the fields of the body instructions from pc up to (not
    // including) the first op_end_alternative.
    uint32_t body_to_end_alternative(uint32_t pc, uint32_t scope_index, uint32_t depth) {
        // The position returned is that of the mark itself, not the one after it. The enclosing
        // loop goes on from there.
        while (pc < program_size && codec_program[pc] != static_cast<uint8_t>(opcode::end_alternative) &&
               codec_program[pc] != static_cast<uint8_t>(opcode::end))
            pc = one(pc, scope_index, depth);
        return pc;
    }

    // A missing mark is accepted: the position is then returned unchanged.
    uint32_t skip_mark(uint32_t pc, uint8_t mark) { return pc < program_size && codec_program[pc] == mark ? pc + 1 : pc; }

    // Places the fields of the instruction at pc (with its body) and
    // returns the position after it.
    uint32_t one(uint32_t pc, uint32_t scope_index, uint32_t depth) {
        // An instruction without a valid size, or nesting beyond the limit, gives program_size,
        // which ends the loops around it up to the structure being walked. An inline instruction
        // further out still continues at its own next position.
        const uint32_t n = instruction_size(codec_program, pc, program_size);
        if (n == 0 || depth > max_depth) return program_size;
        const uint8_t* p = codec_program + pc;
        const uint32_t next = pc + n;
        const uint8_t op = p[0];
        if (is_closing_mark(op)) return next;
        switch (static_cast<opcode>(op)) {
            case opcode::bits:
                integer(scope_index, "bits", small_operand(p), pc);
                return next;
            case opcode::bits_array:
                // Each element becomes a separate integer field, so in the structure's own scope
                // the table needs one name for every element.
                for (uint32_t i = 0, count = value_operand(p, n); i < count; ++i)
                    integer(scope_index, "bits", small_operand(p), pc);
                return next;
            case opcode::lh_bit:
                integer(scope_index, "bit", 1, pc);
                return next;
            // A fixed-size array is stored in place, with neither a pointer nor a length field.
            case opcode::octets:
            case opcode::ber_numeric_string:
            case opcode::ber_octet_string: {
                const uint32_t count = value_operand(p, n);
                const int32_t i = add(scope_index, "octets", field_kind::octet_array, count, 1, pc);
                fields_[static_cast<size_t>(i)].info.count = count;
                return next;
            }
            case opcode::words: {
                // The operand counts words and the field counts octets, so 3 words give a size and
                // count of 6, aligned to 2.
                const uint32_t count = 2 * value_operand(p, n);
                const int32_t i = add(scope_index, "octets", field_kind::octet_array, count, 2, pc);
                fields_[static_cast<size_t>(i)].info.count = count;
                return next;
            }
            case opcode::length_value:
                // This length is placed as an ordinary integer and is not linked to the value
                // through length_field.
                integer(scope_index, "length", 8, pc);
                integer(scope_index, "value", 32, pc);
                return next;
            case opcode::var_octets:
                // The small operand is the width of the length field in bits; the value operand is
                // the maximum.
                octet_block(scope_index, small_operand(p), value_operand(p, n), 1, pc);
                return next;
            case opcode::var_words:
                // The maximum is doubled into octets, so an operand of 8 is recorded as 16, and
                // the unit of 2 marks the block as made of words.
                octet_block(scope_index, small_operand(p), 2 * value_operand(p, n), 2, pc);
                return next;
            case opcode::ber_ia5_string:
            case opcode::ber_var_octet_string:
                octet_block(scope_index, 32, value_operand(p, n), 1, pc);
                return next;
            case opcode::ber_object_id:
                // No maximum is read from this instruction; 0 is recorded in its place.
                octet_block(scope_index, 32, 0, 1, pc);
                return next;
            case opcode::rest_octets:
                octet_block(scope_index, 32, 256, 1, pc);
                return next;
            case opcode::ber_integer:
            case opcode::ber_enumerated:
                integer(scope_index, "value", 32, pc);
                return next;
            case opcode::ber_boolean:
                integer(scope_index, "value", 8, pc);
                return next;
            case opcode::pointer:
                structure_pointer(scope_index, structure_operand(p), pc);
                return next;
            // Unlike the lists below, this has no count field: the number of pointers is fixed by
            // the instruction, so count and maximum are equal.
            case opcode::pointer_array: {
                const uint16_t target = structure_operand(p);
                const uint32_t count = value_operand(p, n);
                const int32_t i = add(scope_index, "items", field_kind::structure_list, pointer_size * count,
                                      pointer_alignment, pc);
                auto& info = fields_[static_cast<size_t>(i)].info;
                info.width_class = class_pointer;
                info.count = info.maximum = count;
                info.target = target;
                return next;
            }
            case opcode::length_list:
                // The two list instructions differ in layout only by their count: 16 bits with no
                // extra alignment here, 32 bits aligned to 4 for the BER form.
                structure_list(scope_index, structure_operand(p), 16, value_operand(p, n), 1, pc);
                return next;
            case opcode::ber_sequence_of:
                structure_list(scope_index, structure_operand(p), 32, value_operand(p, n), 4, pc);
                return next;
            case opcode::repeat: {
                // One pointer is placed however many items follow, with no count beside it.
                const int32_t i = slot(scope_index, "first", field_kind::chain, pc);
                fields_[static_cast<size_t>(i)].info.target = structure_operand(p);
                return next;
            }
            case opcode::inline_struct: {
                const uint16_t target = structure_operand(p);
                // The alignment must be applied before the sub-structure places its first field.
                // The low two bits of the small operand choose its class.
                fill_ = round_up(fill_, class_alignment[small_operand(p) & 3]);
                const char* name = structure_name(target);
                // The group is opened before structure() pushes the new frame, so its name comes
                // from the enclosing structure's list and the names of the fields inside from the
                // sub-structure's own. The walk then resumes after this instruction, not where the
                // sub-structure ended.
                structure(target, inline_group(scope_index, name != nullptr ? name : "inline"), depth + 1);
                return next;
            }
            case opcode::ber_set: {
                const uint16_t target = structure_operand(p);
                const char* name = structure_name(target);
                structure(target, inline_group(scope_index, name != nullptr ? name : "set"), depth + 1);
                return next;
            }
            case opcode::ber_sequence: {
                // The body's fields stay in the current scope: a sequence opens no group and has
                // no field of its own.
                uint32_t q = next;
                while (q < program_size && codec_program[q] != mark_ber_sequence_end) q = one(q, scope_index, depth + 1);
                return skip_mark(q, mark_ber_sequence_end);
            }
            case opcode::ber_implicit_tag:
                // The tag makes no field; the instruction after it is placed as if it stood alone.
                return one(next, scope_index, depth + 1);
            case opcode::optional_ie: {
                const uint32_t iei = value_operand(p, n);
                // Opens a group, puts the presence flag first and then places the one instruction
                // that forms the body. If the table names the group "cause" and the body is a
                // counted block, the fields are cause.present, cause.length and cause.value;
                // without a table they are ie_17.present, ie_17.length and ie_17.octets for
                // element 0x17.
                const uint32_t g = open_group(scope_index, tagged("ie_", iei), flag_kind::optional_element, true, small_operand(p), iei);
                flag_field(g, "present", pc);
                return skip_mark(one(next, g, depth + 1), mark_optional_ie_end);
            }
            case opcode::ber_optional: {
                const uint32_t tag = value_operand(p, n);
                const uint32_t g = open_group(scope_index, tagged("opt_", tag), flag_kind::ber_optional, true, 8, tag);
                flag_field(g, "present", pc);
                return skip_mark(one(next, g, depth + 1), mark_ber_optional_end);
            }
            case opcode::optional_any: {
                // There is no tag to record, so the group is plainly "any", and no closing mark is
                // looked for after the body.
                const uint32_t g = open_group(scope_index, "any", flag_kind::optional_any, false, 0, 0);
                flag_field(g, "present", pc);
                return one(next, g, depth + 1);
            }
            case opcode::octet_match: {
                const uint32_t v = value_operand(p, n);
                const uint32_t g = open_group(scope_index, tagged("match_", v), flag_kind::octet_match, true, 8, v);
                flag_field(g, "match", pc);
                return one(next, g, depth + 1);
            }
            case opcode::alternative: {
                const uint32_t v = value_operand(p, n);
                // An alternative's body may hold several instructions. The fill offset runs on
                // from one alternative to the next, so their fields lie one after another and do
                // not overlap as in a union.
                const uint32_t g = open_group(scope_index, tagged("alt_", v), flag_kind::alternative, true, small_operand(p), v);
                flag_field(g, "selected", pc);
                return body_to_end_alternative(next, g, depth + 1);
            }
            case opcode::ber_alternative: {
                const uint32_t tag = value_operand(p, n);
                const uint32_t g = open_group(scope_index, tagged("alt_", tag), flag_kind::ber_alternative, true, 8, tag);
                flag_field(g, "selected", pc);
                return body_to_end_alternative(next, g, depth + 1);
            }
            case opcode::alternative_any: {
                const uint32_t g = open_group(scope_index, "alt_any", flag_kind::alternative_any, false, 0, 0);
                flag_field(g, "selected", pc);
                return body_to_end_alternative(next, g, depth + 1);
            }
            default:
                // op_nop, op_choice, op_end_choice, op_end_alternative,
                // op_back_octet, op_ber_null, op_ie_list, op_align,
                // op_constant: no field.
                return next;
        }
    }

    // Both references belong to the caller and must outlive the walker.
    const std::vector<name_list>& names_;
    std::vector<std::string>& faults_;
    // Must not be empty when add() or take_name() runs, so fields can be placed only from within
    // structure().
    std::vector<frame> frames_;
    bool overrun_ = false;
    // Index 0 is the structure itself. Scopes stay here after their group is done, because
    // finish() still needs their paths.
    std::vector<scope> scopes_;
    std::vector<pending_field> fields_;
    // The next free offset. It only grows, also across nested structures and alternatives.
    uint32_t fill_ = 0;
};

bool is_c_keyword(std::string_view n) {
    // The list includes C++ words such as "class" and "template", so those are refused although
    // plain C would allow them.
    static constexpr std::string_view keywords[] = {
        "auto", "bool", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum",
        "extern", "false", "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict", "return",
        "short", "signed", "sizeof", "static", "struct", "switch", "true", "typedef", "union", "unsigned", "void",
        "volatile", "while", "class", "delete", "new", "operator", "private", "protected", "public", "template",
        "this", "throw", "try", "virtual", "namespace", "using", "friend", "mutable", "explicit", "export"};
    return std::find(std::begin(keywords), std::end(keywords), n) != std::end(keywords);
}

// Lower snake case: a letter first, then letters, digits and single underscores.
bool is_snake_case(std::string_view n) {
    if (n.empty() || n[0] < 'a' || n[0] > 'z' || n.back() == '_') return false;
    for (size_t i = 0; i < n.size(); ++i) {
        const char c = n[i];
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        // Reading the next character stays in range: a name ending in an underscore was refused
        // above, so another character follows this one.
        if (!ok || (c == '_' && n[i + 1] == '_')) return false;
    }
    return true;
}

struct computed {
    std::vector<structure_layout> layouts;
    std::vector<std::string> faults;
};

// Checks the table and lays out every structure in one pass. Faults are collected and do not stop
// the work: a structure with missing or bad names still gets its layout.
computed compute_all(std::span<const field_names_entry> table) {
    computed c;
    const std::vector<name_list> names = parse_naming_table(table, c.faults);
    c.layouts.reserve(structure_count);
    // Layouts are stored in the order of these ids. layout_of() searches them by halves, so the
    // ids must be ascending.
    const uint16_t* ids = structure_ids();
    for (uint32_t i = 0; i < structure_count; ++i) {
        if (names[ids[i]].empty()) c.faults.push_back(std::string(structure_name(ids[i])) + " has no names");
        for (std::string_view n : names[ids[i]])
            if (n != "*" && (!is_snake_case(n) || is_c_keyword(n)))
                c.faults.push_back(std::string(structure_name(ids[i])) + ": '" + std::string(n) +
                                   "' is not a lower snake case C identifier");
        // A new walker for each structure starts the fill, the scopes and the shortage mark
        // afresh. A structure inlined in several others is walked again in each, so a fault in its
        // names can be reported more than once.
        walker w(names, c.faults);
        w.structure(ids[i], 0, 0);
        c.layouts.push_back(w.finish(ids[i]));
    }
    // Names unique among siblings, and still unique as C members (dots
    // become underscores there).
    for (const structure_layout& l : c.layouts) {
        // Two sets are needed because different paths can meet as C members: "a.b" and "a_b" both
        // become "a_b". A path that occurs twice is reported only as such.
        std::set<std::string> paths, members;
        for (const field_info& f : l.fields) {
            std::string member = f.name;
            std::replace(member.begin(), member.end(), '.', '_');
            if (!paths.insert(f.name).second) c.faults.push_back(std::string(l.name) + ": " + f.name + " twice");
            else if (!members.insert(member).second)
                c.faults.push_back(std::string(l.name) + ": C member " + member + " twice");
        }
    }
    return c;
}

const computed& everything() {
    // Computed on the first call and kept until the program ends, so the references and pointers
    // handed out below stay valid. Initialisation of a local static is thread-safe in C++.
    static const computed all = compute_all(field_names);
    return all;
}

}  // namespace

const std::vector<structure_layout>& all_layouts() { return everything().layouts; }

const std::vector<std::string>& naming_faults() { return everything().faults; }

std::vector<std::string> check_field_names(std::span<const field_names_entry> table) {
    // Works on a fresh result, so trying another table leaves the kept layouts and faults as they
    // are.
    return compute_all(table).faults;
}

const structure_layout* layout_of(uint16_t structure_id) {
    const auto& all = all_layouts();
    const auto it = std::lower_bound(all.begin(), all.end(), structure_id,
                                     [](const structure_layout& l, uint16_t id) { return l.structure_id < id; });
    // The search gives the first layout whose id is not below the one asked for, so it must still
    // be compared; an id between two structures gives null.
    return it != all.end() && it->structure_id == structure_id ? &*it : nullptr;
}

uint32_t structure_size(uint16_t structure_id) {
    const structure_layout* l = layout_of(structure_id);
    // An unknown id gives 0.
    return l != nullptr ? l->size : 0;
}

const field_info* find_field(const structure_layout& layout, std::string_view name) {
    // Compares the full dotted name, not the leaf. The pointer returned is into the given layout
    // and lasts only as long as that does.
    for (const field_info& f : layout.fields)
        if (f.name == name) return &f;
    return nullptr;
}

std::vector<std::string_view> path_components(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const size_t dot = path.find('.');
        // The parts are views into the caller's text. Without a dot the rest of the path is the
        // last part. "a..b" gives an empty middle part, while "a." gives just "a", since nothing
        // is left after the dot.
        parts.push_back(path.substr(0, dot));
        if (dot == std::string_view::npos) break;
        path.remove_prefix(dot + 1);
    }
    return parts;
}

const char* field_kind_name(field_kind kind) {
    switch (kind) {
        case field_kind::integer: return "integer";
        case field_kind::flag: return "flag";
        case field_kind::length: return "length";
        case field_kind::octet_array: return "octet_array";
        case field_kind::octet_block: return "octet_block";
        case field_kind::structure: return "structure";
        case field_kind::structure_list: return "structure_list";
        case field_kind::chain: return "chain";
    }
    // Reached only for a value that is none of the enumerators.
    return "?";
}

uint32_t load_field_value(const uint8_t* base, const field_info& f) {
    // Chosen by size alone, without regard to the kind of field. Any other size, such as an 8-byte
    // pointer, gives 0.
    switch (f.size) {
        case 1: return base[f.offset];
        case 2: {
            uint16_t v;
            // Copying avoids any demand on the alignment of base. The bytes are read in the
            // machine's own order, as the structure holds them in memory.
            std::memcpy(&v, base + f.offset, sizeof v);
            return v;
        }
        case 4: {
            uint32_t v;
            std::memcpy(&v, base + f.offset, sizeof v);
            return v;
        }
        default: return 0;
    }
}

}  // namespace ksv::bytecode
