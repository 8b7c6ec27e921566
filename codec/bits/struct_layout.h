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

template <class M>
constexpr uint32_t scalar_size() {
    if constexpr (std::is_pointer_v<M>) return uint32_t(sizeof(void*));
    else return uint32_t(sizeof(M));
}


// The bookkeeping a family's layout operation shares: the structure being
// laid out (its base address and member list), the part of the description
// inside it, and the catalogue of types reached so far. The templates only
// take addresses and sizes; the work is out of line, so that a walk costs a
// call per member, not a copy of the bookkeeping per type.
class recorder {
public:
    recorder(catalogue& c, std::string_view prefix);

    // Lays out T by running `walk` over an instance; a type already in the
    // catalogue (or being laid out, for a type that points to itself) is
    // not walked again. Gives the type's catalogue name.
    template <class T, class Walk>
    std::string lay_out(T& s, Walk&& walk) {
        return lay_out_at(cxx_type_name<T>(), &s, uint32_t(sizeof(T)), uint32_t(alignof(T)), &call<Walk>, &walk);
    }
    // Lays out a type of which the walk has no instance at hand.
    template <class T, class Walk>
    std::string lay_out_fresh(Walk&& walk) {
        auto s = std::make_unique<T>();
        auto w = [&] { walk(*s); };
        return lay_out(*s, w);
    }

    // A member named `name` (and `suffix`, when given: "P0" "present").
    template <class M>
    void add(const char* name, member_kind kind, const M& m, uint32_t width, const char* suffix = nullptr) {
        add_at(name, suffix, kind, &m, uint32_t(sizeof(M)), uint32_t(alignof(M)), width, 1, scalar_size<M>(), {});
    }
    template <class M, size_t N>
    void add_array(const char* name, const M (&m)[N], uint32_t width) {
        add_at(name, nullptr, member_kind::array, &m, uint32_t(sizeof(m)), uint32_t(alignof(M)), width,
               uint32_t(N), scalar_size<M>(), {});
    }
    // A nested structure in place, laid out by `walk` over it. A walk of
    // the structure being laid out itself (a list item that describes
    // itself as its one element) adds its members in place.
    template <class T, class Walk>
    void add_element(const char* name, T& s, Walk&& walk) {
        if (is_self(&s, cxx_type_name<T>())) {
            walk();
            return;
        }
        const std::string type = lay_out(s, walk);
        add_at(name, nullptr, member_kind::element, &s, uint32_t(sizeof(T)), uint32_t(alignof(T)), 0, 1, 0, type);
    }
    template <class T, size_t N, class Walk>
    void add_element_array(const char* name, T (&items)[N], Walk&& walk) {
        auto w = [&] { walk(items[0]); };
        const std::string type = lay_out(items[0], w);
        add_at(name, nullptr, member_kind::element_array, &items, uint32_t(sizeof(items)), uint32_t(alignof(T)), 0,
               uint32_t(N), 0, type);
    }
    // A pointer to items (or to one structure, `kind` pointer); structure
    // items are laid out by `walk` over a fresh item.
    template <class T, class Walk>
    void add_pointer(const char* name, const char* suffix, member_kind kind, T* const& p, Walk&& walk) {
        if constexpr (std::is_integral_v<T>) {
            (void)walk;
            add_at(name, suffix, kind, &p, uint32_t(sizeof(p)), uint32_t(alignof(T*)), 0, 1, uint32_t(sizeof(T)), {});
        } else {
            const std::string type = lay_out_fresh<T>(walk);
            add_at(name, suffix, kind, &p, uint32_t(sizeof(p)), uint32_t(alignof(T*)), 0, 1, 0, type);
        }
    }

    // A part of the description whose members belong to the structure
    // being laid out (an optional part, a length-delimited part).
    template <class Part>
    void part(const char* name, Part&& p) {
        enter_group(name);
        p();
        leave_group();
    }

    // A choice: one alternative after the other, each recording into a
    // list of its own.
    void begin_choice(const char* name, const char* suffix = nullptr);
    template <class Part>
    void alternative(const char* name, Part&& p) {
        begin_alternative(name);
        p();
        end_alternative();
    }
    void end_choice();

private:
    struct frame {
        const char* base = nullptr;
        uint32_t size = 0;
        std::vector<member>* out = nullptr;
        std::string group;
    };
    template <class Walk>
    static void call(void* walk) {
        (*static_cast<std::remove_reference_t<Walk>*>(walk))();
    }

    std::string lay_out_at(std::string_view type, const void* s, uint32_t size, uint32_t alignment,
                           void (*walk)(void*), void* context);
    void add_at(const char* name, const char* suffix, member_kind kind, const void* at, uint32_t size,
                uint32_t alignment, uint32_t width, uint32_t count, uint32_t scalar, std::string_view type);
    bool is_self(const void* s, std::string_view type) const;
    void enter_group(const char* name);
    void leave_group();
    void begin_alternative(const char* name);
    void end_alternative();

    catalogue& catalogue_;
    std::string prefix_;
    frame frame_;
    std::vector<std::string> groups_;
    std::vector<size_t> choices_;
    std::vector<std::vector<member>*> choice_outs_;
    std::vector<frame> alternative_outer_;
};

}  // namespace ksv::layout
