// The emitted declarations seen from a C++ host: they compile inside the
// extern "C" block with their checks as static_assert.
#include <cstddef>
#include <cstdio>

#include "ksv_bytecode_structures.h"

static_assert(sizeof(mm_peer_lu_acc_struct) == 40);
static_assert(offsetof(mm_peer_lu_acc_struct, ie_a1_present) == 20);
static_assert(offsetof(Invoke, any_octets) == 40);

int main() {
    Component component{};
    Invoke invoke{};
    component.alt_a1_Invoke = &invoke;
    std::printf("%u\n", static_cast<unsigned>(component.alt_a1_Invoke->opt_80_present));
    return component.alt_a1_Invoke->opt_80_present;
}
