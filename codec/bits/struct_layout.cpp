/*
 * Turns a walk over a structure's description into a catalogue entry, using member addresses for
 * offsets and never reading their values. Laying out a type swaps in a fresh frame, runs the walk,
 * which calls back to add members, groups and choices, then restores the frame and files the
 * result. Nested types finish first and so precede their user. Group, choice and alternative calls
 * must pair up, since each closing call pops what its opening call pushed.
 */
#include "codec/bits/struct_layout.h"

namespace ksv::layout {

namespace {
// "P0" with "present" gives "P0 present"; an empty first part gives the suffix without a leading
// space.
std::string joined(std::string_view a, const char* suffix) {
    std::string s(a);
    if (suffix != nullptr) {
        if (!s.empty()) s += ' ';
        s += suffix;
    }
    return s;
}
}  // namespace

recorder::recorder(catalogue& c, std::string_view prefix) : catalogue_(c), prefix_(prefix) {}

std::string recorder::lay_out_at(std::string_view type, const void* s, uint32_t size, uint32_t alignment,
                                 void (*walk)(void*), void* context) {
    std::string name = prefix_;
    name += type;
    if (catalogue_.index.count(name) != 0) return name;
    for (const std::string& n : catalogue_.in_progress)
        if (n == name) return name;
    catalogue_.in_progress.push_back(name);
    type_layout t;
    t.name = name;
    t.size = size;
    t.alignment = alignment;
    // A nested type may be laid out midway through its parent's walk, so the parent's base, list
    // and group must come back afterwards.
    const frame outer = frame_;
    frame_ = frame{static_cast<const char*>(s), size, &t.members, std::string()};
    walk(context);
    frame_ = outer;
    catalogue_.in_progress.pop_back();
    catalogue_.index[name] = catalogue_.types.size();
    catalogue_.types.push_back(std::move(t));
    return name;
}

bool recorder::is_self(const void* s, std::string_view type) const {
    // The address alone is not enough: a structure's first member shares its address, so the type
    // name must match too.
    if (static_cast<const char*>(s) != frame_.base || catalogue_.in_progress.empty()) return false;
    const std::string& current = catalogue_.in_progress.back();
    return current.size() == prefix_.size() + type.size() && current.compare(prefix_.size(), type.size(), type) == 0;
}

// A member the description names twice (a flag that is also the tag of a
// choice, a field read again by an alternative) is recorded once; a
// variable of the description that the structure has no room for (a local
// flag word) is none of its members.
void recorder::add_at(const char* name, const char* suffix, member_kind kind, const void* at, uint32_t size,
                      uint32_t alignment, uint32_t width, uint32_t count, uint32_t scalar, std::string_view type) {
    // Unsigned distance: an address before the base wraps to a large offset.
    const uint32_t offset =
        uint32_t(reinterpret_cast<uintptr_t>(at) - reinterpret_cast<uintptr_t>(frame_.base));
    // The sum is 64-bit: four octets at base - 4 give 0xFFFFFFFC + 4, which would wrap to 0 in 32
    // bits and pass.
    if (uint64_t(offset) + size > frame_.size) return;
    for (const member& m : *frame_.out)
        if (m.offset == offset && m.size == size && m.kind != member_kind::choice) return;
    member r;
    r.name = joined(name != nullptr ? name : "", suffix);
    r.group = frame_.group;
    r.kind = kind;
    r.offset = offset;
    r.size = size;
    r.alignment = alignment;
    r.width = width;
    r.count = count;
    r.scalar = scalar;
    r.type = type;
    frame_.out->push_back(std::move(r));
}

void recorder::enter_group(const char* name) {
    // Pushed even for a null name, which keeps the enclosing group, so that leave_group can always
    // pop.
    groups_.push_back(frame_.group);
    if (name != nullptr) frame_.group = name;
}

void recorder::leave_group() {
    frame_.group = std::move(groups_.back());
    groups_.pop_back();
}

void recorder::begin_choice(const char* name, const char* suffix) {
    member r;
    r.name = joined(name != nullptr ? name : "", suffix);
    r.group = frame_.group;
    r.kind = member_kind::choice;
    // An index, not a pointer, because the list may reallocate as it grows.
    choices_.push_back(frame_.out->size());
    frame_.out->push_back(std::move(r));
    choice_outs_.push_back(frame_.out);
}

void recorder::begin_alternative(const char* name) {
    member& choice = (*choice_outs_.back())[choices_.back()];
    member a;
    a.name = name != nullptr ? name : "";
    a.kind = member_kind::alternative;
    choice.members.push_back(std::move(a));
    // Base and size stay, so offsets still count from the enclosing structure; only the list and
    // group change.
    alternative_outer_.push_back(frame_);
    frame_.out = &choice.members.back().members;
    frame_.group = name != nullptr ? name : "";
}

void recorder::end_alternative() {
    frame_ = std::move(alternative_outer_.back());
    alternative_outer_.pop_back();
}

void recorder::end_choice() {
    choices_.pop_back();
    choice_outs_.pop_back();
}

}  // namespace ksv::layout
