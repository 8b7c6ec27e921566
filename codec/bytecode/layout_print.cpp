// Prints a decoded byte-code structure through a field_sink, field by field
// in layout order: groups for elements, alternatives and inline
// sub-structures, pointed-to structures as groups named after the pointer's
// field, octet blocks with their lengths, lists as lists of groups; each
// under its label (field_labels.h).
#include <cstring>
#include <string_view>
#include <string>
#include <vector>

#include "codec/bytecode/bytecode.h"
#include "codec/bytecode/field_labels.h"
#include "codec/bytecode/layout.h"

namespace ksv::bytecode {
namespace {

// Structures of the program nest a few levels; a deeper chain can only come
// from a corrupted structure.
constexpr uint32_t max_print_depth = 24;
constexpr uint32_t max_chain_elements = 256;

const uint8_t* load_pointer(const uint8_t* at) {
    const uint8_t* p;
    std::memcpy(&p, at, sizeof p);
    return p;
}

void print_structure(const structure_layout& layout, const uint8_t* base, field_sink& sink, uint32_t depth);

void print_target(uint16_t target, const uint8_t* block, field_sink& sink, uint32_t depth, const char* group) {
    const structure_layout* sub = layout_of(target);
    if (sub == nullptr || block == nullptr) return;
    sink.begin_group(group);
    print_structure(*sub, block, sink, depth + 1);
    sink.end_group();
}

void print_structure(const structure_layout& layout, const uint8_t* base, field_sink& sink, uint32_t depth) {
    if (depth > max_print_depth) return;
    std::vector<std::string_view> open;  // groups currently open (names in the layout)
    std::vector<const std::string*> labels;  // their labels, kept for the thread by field_label
    for (const field_info& f : layout.fields) {
        const auto wanted = path_components(f.group_path());
        size_t common = 0;
        while (common < open.size() && common < wanted.size() && open[common] == wanted[common]) ++common;
        while (open.size() > common) {
            sink.end_group();
            open.pop_back();
            labels.pop_back();
        }
        while (open.size() < wanted.size()) {
            open.emplace_back(wanted[open.size()]);
            labels.push_back(&field_label(open.back()));
            sink.begin_group(labels.back()->c_str());
        }
        const std::string& leaf = field_label(f.leaf_name());
        switch (f.kind) {
            case field_kind::integer:
            case field_kind::flag:
            case field_kind::length:
                sink.value_at(base + f.offset, leaf.c_str(), load_field_value(base, f), f.kind == field_kind::flag ? 1 : f.width);
                break;
            case field_kind::octet_array:
                sink.octets(leaf.c_str(), base + f.offset, f.count);
                break;
            case field_kind::octet_block: {
                const uint8_t* block = load_pointer(base + f.offset);
                uint32_t n = 0;
                if (block != nullptr && f.length_field != no_field) {
                    n = load_field_value(base, layout.fields[static_cast<size_t>(f.length_field)]) * f.unit;
                    // The block never holds more than the maximum (a longer
                    // rest of octets keeps its length but not its octets).
                    if (f.maximum != 0 && n > f.maximum) n = f.maximum;
                }
                sink.octets(leaf.c_str(), block, block != nullptr ? n : 0);
                break;
            }
            case field_kind::structure:
                print_target(static_cast<uint16_t>(f.target), load_pointer(base + f.offset), sink, depth, leaf.c_str());
                break;
            case field_kind::structure_list: {
                uint32_t used = f.count;
                if (f.length_field != no_field) {
                    const uint32_t c = load_field_value(base, layout.fields[static_cast<size_t>(f.length_field)]);
                    if (c < used) used = c;
                }
                sink.begin_list(leaf.c_str());
                for (uint32_t i = 0; i < used; ++i)
                    print_target(static_cast<uint16_t>(f.target), load_pointer(base + f.offset + i * sizeof(void*)),
                                 sink, depth, nullptr);
                sink.end_list();
                break;
            }
            case field_kind::chain: {
                // Each element's block ends with the pointer to the next.
                const structure_layout* sub = layout_of(static_cast<uint16_t>(f.target));
                sink.begin_list(leaf.c_str());
                const uint8_t* element = load_pointer(base + f.offset);
                for (uint32_t i = 0; sub != nullptr && element != nullptr && i < max_chain_elements; ++i) {
                    print_target(sub->structure_id, element, sink, depth, nullptr);
                    const uint32_t next_at = (sub->end + sizeof(void*) - 1) / sizeof(void*) * sizeof(void*);
                    element = load_pointer(element + next_at);
                }
                sink.end_list();
                break;
            }
        }
    }
    while (!open.empty()) {
        sink.end_group();
        open.pop_back();
    }
}

}  // namespace

bool print(uint16_t structure_id, const void* structure, field_sink& sink) {
    const structure_layout* layout = layout_of(structure_id);
    if (layout == nullptr || structure == nullptr) return false;
    print_structure(*layout, static_cast<const uint8_t*>(structure), sink, 0);
    return true;
}

}  // namespace ksv::bytecode
