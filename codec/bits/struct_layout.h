// What a layout operation records of a structure: every member the
// description names, with its byte offset and size in the library's own
// structure, so that C declarations for hosts come from the same
// descriptions as the codecs. The radio resource and CSN.1 families each
// walk their descriptions with an operation of their own that fills these
// records; the emitter of C declarations reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ksv::layout {

enum class member_kind : uint8_t {
    field,        // an unsigned value read from `width` bits
    flag,         // presence word of an optional part
    tag,          // the word that tells which alternative of a choice is there
    count,        // how many items a list or string holds
    capacity,     // how many items its buffer has room for
    items,        // pointer to the items of a list or string
    pointer,      // pointer to one structure (a chain link, a part held by address)
    array,        // `count` values kept in place
    element,      // a nested structure kept in place
    element_array,// `count` nested structures kept in place
    choice,       // union of the alternatives in `members`
    alternative,  // one alternative of a choice: its members in `members`
};


struct member {
    std::string name;   // as the description gives it (made a C identifier when emitted)
    std::string group;  // the part of the description it belongs to, for disambiguation
    member_kind kind = member_kind::field;
    uint32_t offset = 0;  // bytes from the start of the enclosing structure
    uint32_t size = 0;    // bytes, arrays and unions included
    uint32_t alignment = 1;
    uint32_t width = 0;   // bits on the wire, where known
    uint32_t count = 1;   // elements of an array
    uint32_t scalar = 0;  // bytes of one value (fields, arrays, scalar items)
    std::string type;     // catalogue name of the structure type of an element or pointer target
    std::vector<member> members;  // of a choice or an alternative
};

struct type_layout {
    std::string name;  // catalogue name: family prefix and C++ type name
    uint32_t size = 0;
    uint32_t alignment = 1;
    std::vector<member> members;  // in description order
};

// The types one walk reaches, each laid out once, in the order of first use
// (a type's nested types come before it).
struct catalogue {
    std::map<std::string, size_t> index;  // catalogue name -> position in `types`
    std::vector<type_layout> types;
    std::vector<std::string> in_progress;

    const type_layout* find(std::string_view name) const {
        auto it = index.find(std::string(name));
        return it == index.end() ? nullptr : &types[it->second];
    }
};

template <class T>
std::string_view cxx_type_name() {
    std::string_view f = __PRETTY_FUNCTION__;
    const size_t at = f.find("T = ");
    f = f.substr(at + 4);
    const size_t end = f.find_first_of(";]");
    return f.substr(0, end);
}

// "name" + separator + "suffix" (the suffix alone for no name). Out of
// line: inlined into the walks, string concatenation draws a spurious
// -Wrestrict from some compilers at -O3.
[[gnu::noinline]] inline std::string joined(const char* name, const char* separator, std::string_view suffix) {
    std::string s;
    if (name != nullptr) {
        s.append(name);
        s.append(separator);
    }
    s.append(suffix);
    return s;
}

template <class M>
constexpr uint32_t scalar_size() {
    if constexpr (std::is_pointer_v<M>) return uint32_t(sizeof(void*));
    else return uint32_t(sizeof(M));
}


// The bookkeeping a family's layout operation shares: the structure being
// laid out (its base address and member list), the part of the description
// inside it, and the catalogue of types reached so far.
class recorder {
public:
    recorder(catalogue& c, std::string_view prefix) : catalogue_(c), prefix_(prefix) {}

    // Lays out T by running `walk` over an instance; a type already in the
    // catalogue (or being laid out, for a type that points to itself) is
    // not walked again. Gives the type's catalogue name.
    template <class T, class Walk>
    std::string lay_out(T& s, Walk&& walk) {
        std::string name = catalogue_name(cxx_type_name<T>());
        if (catalogue_.index.count(name) != 0) return name;
        for (const std::string& n : catalogue_.in_progress)
            if (n == name) return name;
        catalogue_.in_progress.push_back(name);
        type_layout t;
        t.name = name;
        t.size = uint32_t(sizeof(T));
        t.alignment = uint32_t(alignof(T));
        const frame outer = frame_;
        frame_ = frame{reinterpret_cast<const char*>(&s), uint32_t(sizeof(T)), &t.members, std::string()};
        walk();
        frame_ = outer;
        catalogue_.in_progress.pop_back();
        catalogue_.index[name] = catalogue_.types.size();
        catalogue_.types.push_back(std::move(t));
        return name;
    }
    // Lays out a type of which the walk has no instance at hand.
    template <class T, class Walk>
    std::string lay_out_fresh(Walk&& walk) {
        auto s = std::make_unique<T>();
        return lay_out(*s, [&] { walk(*s); });
    }

    template <class M>
    void add(const char* name, member_kind kind, const M& m, uint32_t width) {
        member r = basic(name, kind, &m, uint32_t(sizeof(M)), uint32_t(alignof(M)));
        r.width = width;
        r.scalar = scalar_size<M>();
        push(std::move(r));
    }
    template <class M, size_t N>
    void add_array(const char* name, const M (&m)[N], uint32_t width) {
        member r = basic(name, member_kind::array, &m, uint32_t(sizeof(m)), uint32_t(alignof(M)));
        r.width = width;
        r.count = uint32_t(N);
        r.scalar = scalar_size<M>();
        push(std::move(r));
    }
    // A nested structure in place, laid out by `walk` over it.
    // A walk of the structure being laid out itself (a list item that
    // describes itself as its one element) adds its members in place.
    template <class T, class Walk>
    void add_element(const char* name, T& s, Walk&& walk) {
        if (reinterpret_cast<const char*>(&s) == frame_.base && !catalogue_.in_progress.empty() &&
            catalogue_.in_progress.back() == catalogue_name(cxx_type_name<T>())) {
            walk();
            return;
        }
        std::string type = lay_out(s, walk);
        member r = basic(name, member_kind::element, &s, uint32_t(sizeof(T)), uint32_t(alignof(T)));
        r.type = std::move(type);
        push(std::move(r));
    }
    template <class T, size_t N, class Walk>
    void add_element_array(const char* name, T (&items)[N], Walk&& walk) {
        std::string type = lay_out(items[0], [&] { walk(items[0]); });
        member r = basic(name, member_kind::element_array, &items, uint32_t(sizeof(items)), uint32_t(alignof(T)));
        r.type = std::move(type);
        r.count = uint32_t(N);
        push(std::move(r));
    }
    // A pointer to items (or to one structure, `kind` pointer); structure
    // items are laid out by `walk` over a fresh item.
    template <class T, class Walk>
    void add_pointer(const char* name, member_kind kind, T* const& p, Walk&& walk) {
        member r = basic(name, kind, &p, uint32_t(sizeof(p)), uint32_t(alignof(T*)));
        if constexpr (std::is_integral_v<T>) {
            r.scalar = uint32_t(sizeof(T));
            (void)walk;
        } else {
            r.type = lay_out_fresh<T>(walk);
        }
        push(std::move(r));
    }

    // A part of the description whose members belong to the structure
    // being laid out (an optional part, a length-delimited part).
    template <class Part>
    void part(const char* name, Part&& p) {
        const std::string outer = frame_.group;
        if (name != nullptr) frame_.group = name;
        p();
        frame_.group = outer;
    }

    // A choice: one alternative after the other, each recording into a
    // list of its own.
    void begin_choice(const char* name) {
        member r;
        r.name = name != nullptr ? name : "";
        r.group = frame_.group;
        r.kind = member_kind::choice;
        choices_.push_back(frame_.out->size());
        frame_.out->push_back(std::move(r));
        choice_outs_.push_back(frame_.out);
    }
    template <class Part>
    void alternative(const char* name, Part&& p) {
        member& choice = (*choice_outs_.back())[choices_.back()];
        member a;
        a.name = name != nullptr ? name : "";
        a.kind = member_kind::alternative;
        choice.members.push_back(std::move(a));
        std::vector<member>* const outer_out = frame_.out;
        const std::string outer_group = frame_.group;
        frame_.out = &choice.members.back().members;
        frame_.group = name != nullptr ? name : "";
        p();
        frame_.out = outer_out;
        frame_.group = outer_group;
    }
    void end_choice() {
        choices_.pop_back();
        choice_outs_.pop_back();
    }

private:
    std::string catalogue_name(std::string_view type) const { return joined(prefix_.c_str(), "", type); }

    struct frame {
        const char* base = nullptr;
        uint32_t size = 0;
        std::vector<member>* out = nullptr;
        std::string group;
    };

    member basic(const char* name, member_kind kind, const void* at, uint32_t size, uint32_t alignment) const {
        member r;
        r.name = name != nullptr ? name : "";
        r.group = frame_.group;
        r.kind = kind;
        // Unsigned distance: an address before the base wraps to a large
        // offset that push refuses.
        r.offset = uint32_t(reinterpret_cast<uintptr_t>(at) - reinterpret_cast<uintptr_t>(frame_.base));
        r.size = size;
        r.alignment = alignment;
        return r;
    }
    // A member the description names twice (a flag that is also the tag of
    // a choice, a field read again by an alternative) is recorded once; a
    // variable of the description that the structure has no room for (a
    // local flag word) is none of its members.
    void push(member&& r) {
        if (uint64_t(r.offset) + r.size > frame_.size) return;
        for (member& m : *frame_.out)
            if (m.offset == r.offset && m.size == r.size && m.kind != member_kind::choice) return;
        frame_.out->push_back(std::move(r));
    }

    catalogue& catalogue_;
    std::string prefix_;
    frame frame_;
    std::vector<size_t> choices_;
    std::vector<std::vector<member>*> choice_outs_;
};

}  // namespace ksv::layout
