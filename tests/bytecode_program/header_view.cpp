// The emitted declarations seen from a C++ host: they compile inside the
// extern "C" block with their checks as static_assert.
#include <cstddef>
#include <cstdio>

#include "ksv_bytecode_structures.h"

static_assert(sizeof(mm_peer_lu_acc_struct) == 40);
static_assert(offsetof(mm_peer_lu_acc_struct, follow_on_proceed_present) == 20);
static_assert(offsetof(Invoke, parameter_value) == 40);

int main() {
    Component component{};
    Invoke invoke{};
    component.invoke_value = &invoke;
    std::printf("%u\n", static_cast<unsigned>(component.invoke_value->linked_id_present));
    return component.invoke_value->linked_id_present;
}
