// Build-time check of the naming table against the program: the build fails
// while any field of any structure is unnamed, a structure has more names
// than fields, a name is not a lower snake case C identifier or occurs twice
// among siblings.
#include <cstdio>

#include "codec/bytecode/layout.h"

int main() {
    const auto& faults = ksv::bytecode::naming_faults();
    for (const auto& f : faults) std::fprintf(stderr, "field names: %s\n", f.c_str());
    if (!faults.empty()) {
        std::fprintf(stderr, "field names: %zu faults in codec/bytecode/field_names.h\n", faults.size());
        return 1;
    }
    return 0;
}
