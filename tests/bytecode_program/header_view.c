/* A host's view of the emitted declarations: the header compiles as plain
 * C, its own checks included, and gives the worked layouts; any mismatch
 * fails the build. */
#include <stddef.h>
#include <stdio.h>

#include "ksv_bytecode_structures.h"

#define AT(type, member, offset) _Static_assert(offsetof(struct type, member) == offset, #type "." #member)
#define SIZE(type, size) _Static_assert(sizeof(struct type) == size, "sizeof " #type)

SIZE(mm_peer_null_struct, 3);
AT(mm_peer_null_struct, bits_0, 0);
AT(mm_peer_null_struct, bits_1, 1);
AT(mm_peer_null_struct, bits_2, 2);
SIZE(cc_peer_cause_struct, 8);
AT(cc_peer_cause_struct, length_0, 0);
AT(cc_peer_cause_struct, octets_4, 4);
SIZE(sm_msg_header_struct, 6);
AT(sm_msg_header_struct, match_7a_match, 3);
AT(sm_msg_header_struct, match_7a_bits, 4);
AT(sm_msg_header_struct, bits_5, 5);
SIZE(mm_peer_lu_acc_struct, 40);
AT(mm_peer_lu_acc_struct, peer_lai_struct_peer_plmn_id_struct_bits_3, 3);
AT(mm_peer_lu_acc_struct, peer_lai_struct_peer_plmn_id_struct_bits_8, 8);
AT(mm_peer_lu_acc_struct, peer_lai_struct_octets, 9);
AT(mm_peer_lu_acc_struct, ie_17_present, 11);
AT(mm_peer_lu_acc_struct, ie_17_length, 12);
AT(mm_peer_lu_acc_struct, ie_17_octets, 16);
AT(mm_peer_lu_acc_struct, ie_a1_present, 20);
AT(mm_peer_lu_acc_struct, ie_a1_bits, 21);
AT(mm_peer_lu_acc_struct, ie_a2_present, 22);
AT(mm_peer_lu_acc_struct, ie_4a_present, 23);
AT(mm_peer_lu_acc_struct, ie_4a_length, 24);
AT(mm_peer_lu_acc_struct, ie_4a_octets, 28);
AT(mm_peer_lu_acc_struct, ie_34_present, 32);
AT(mm_peer_lu_acc_struct, ie_34_length, 33);
AT(mm_peer_lu_acc_struct, ie_34_octets, 36);
SIZE(Component, 40);
AT(Component, alt_a1_selected, 0);
AT(Component, alt_a1_Invoke, 4);
AT(Component, alt_a7_selected, 32);
AT(Component, alt_a7_ReturnResult, 36);
SIZE(Invoke, 44);
AT(Invoke, InvokeIdType_0, 0);
AT(Invoke, opt_80_present, 4);
AT(Invoke, opt_80_InvokeIdType, 8);
AT(Invoke, alt_any_selected, 12);
AT(Invoke, alt_any_value, 16);
AT(Invoke, alt_any_2_selected, 20);
AT(Invoke, alt_any_2_length, 24);
AT(Invoke, alt_any_2_octets, 28);
AT(Invoke, any_present, 32);
AT(Invoke, any_length, 36);
AT(Invoke, any_octets, 40);
SIZE(ComponentPortion, 8);
AT(ComponentPortion, count_0, 0);
AT(ComponentPortion, items_4, 4);

int main(void) {
    /* Pointer members have the pointed-to structure's type. */
    struct Invoke invoke = {0};
    struct Component component = {0};
    struct ComponentPortion portion = {0};
    component.alt_a1_Invoke = &invoke;
    portion.items_4[0] = &component;
    portion.count_0 = 1;
    if (portion.items_4[0]->alt_a1_Invoke->opt_80_present != 0) return 1;
    if (KSV_STRUCTURE_ID_mm_peer_lu_acc_struct != 3941u || KSV_STRUCTURE_ID_Invoke != 5388u) {
        printf("structure ids wrong\n");
        return 1;
    }
    printf("the emitted declarations give the worked layouts\n");
    return 0;
}
