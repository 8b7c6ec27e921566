// Build-time check of the naming table against the program: the build fails
// while any field of any structure is unnamed, a structure has more names
// than fields, a name is not a lower snake case C identifier or occurs twice
// among siblings, or a field's label does not reduce back to its name.
#include <cstdio>
#include <string>
#include <string_view>

#include "codec/bits/field_key.h"
#include "codec/bytecode/field_labels.h"
#include "codec/bytecode/field_names.h"
#include "codec/bytecode/layout.h"

namespace {

// The label shown for a name must give the name back as its key: the text,
// the JSON and the C declarations then name a field the same way.
size_t label_faults() {
    size_t faults = 0;
    for (const auto& e : ksv::bytecode::field_names) {
        std::string_view names(e.names);
        while (!names.empty()) {
            const size_t start = names.find_first_not_of(' ');
            if (start == std::string_view::npos) break;
            names.remove_prefix(start);
            const size_t end = std::min(names.find(' '), names.size());
            const std::string_view name = names.substr(0, end);
            names.remove_prefix(end);
            if (name == "*") continue;
            const std::string label = ksv::bytecode::field_label(name);
            if (ksv::field_key(label) != name) {
                std::fprintf(stderr, "field names: %s: label '%s' of '%.*s' reads back as '%s'\n", e.structure,
                             label.c_str(), int(name.size()), name.data(), ksv::field_key(label).c_str());
                ++faults;
            }
        }
    }
    return faults;
}

}  // namespace

int main() {
    const auto& faults = ksv::bytecode::naming_faults();
    for (const auto& f : faults) std::fprintf(stderr, "field names: %s\n", f.c_str());
    const size_t labels = label_faults();
    if (!faults.empty() || labels != 0) {
        std::fprintf(stderr, "field names: %zu faults in codec/bytecode/field_names.h\n", faults.size() + labels);
        return 1;
    }
    return 0;
}
