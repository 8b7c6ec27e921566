/* A host's view of the emitted declarations: the header compiles as plain
 * C, its own checks included, and gives the worked layouts; any mismatch
 * fails the build. */
#include <stddef.h>
#include <stdio.h>

#include "ksv_bytecode_structures.h"

/* Stringizing the type and member gives the failing assertion a message such as Invoke.invoke_id,
   so a broken build names the member that moved. The expansion has no semicolon; the caller writes
   it. */
#define AT(type, member, offset) _Static_assert(offsetof(struct type, member) == offset, #type "." #member)
#define SIZE(type, size) _Static_assert(sizeof(struct type) == size, "sizeof " #type)

SIZE(mm_peer_null_struct, 3);
AT(mm_peer_null_struct, skip_indicator, 0);
AT(mm_peer_null_struct, protocol_discriminator, 1);
AT(mm_peer_null_struct, message_type, 2);
/* The one-byte length ends at 1, and the four-byte pointer after it is aligned up to 4, so the
   size is 8. These figures hold only where pointers are four bytes wide. */
SIZE(cc_peer_cause_struct, 8);
AT(cc_peer_cause_struct, length, 0);
AT(cc_peer_cause_struct, value, 4);
SIZE(sm_msg_header_struct, 6);
AT(sm_msg_header_struct, ti_extension_match, 3);
AT(sm_msg_header_struct, ti_extension_value, 4);
AT(sm_msg_header_struct, message_type, 5);
/* Alignment padding appears only before pointers here: lac is a two-octet array and may start at
   the odd offset 9, while mobile_identity_length ends at 13 and mobile_identity_value moves up to
   16. */
SIZE(mm_peer_lu_acc_struct, 40);
AT(mm_peer_lu_acc_struct, location_area_identification_mcc_digit_2, 3);
AT(mm_peer_lu_acc_struct, location_area_identification_mnc_digit_1, 8);
AT(mm_peer_lu_acc_struct, location_area_identification_lac, 9);
AT(mm_peer_lu_acc_struct, mobile_identity_present, 11);
AT(mm_peer_lu_acc_struct, mobile_identity_length, 12);
AT(mm_peer_lu_acc_struct, mobile_identity_value, 16);
AT(mm_peer_lu_acc_struct, follow_on_proceed_present, 20);
AT(mm_peer_lu_acc_struct, follow_on_proceed_value, 21);
AT(mm_peer_lu_acc_struct, cts_permission_present, 22);
AT(mm_peer_lu_acc_struct, equivalent_plmns_present, 23);
AT(mm_peer_lu_acc_struct, equivalent_plmns_length, 24);
AT(mm_peer_lu_acc_struct, equivalent_plmns_value, 28);
AT(mm_peer_lu_acc_struct, emergency_number_list_present, 32);
AT(mm_peer_lu_acc_struct, emergency_number_list_length, 33);
AT(mm_peer_lu_acc_struct, emergency_number_list_value, 36);
/* Each alternative has a one-byte flag and a pointer aligned to four, which makes 8 bytes; five
   alternatives give 40, with the last pair at 32 and 36. */
SIZE(Component, 40);
AT(Component, invoke_selected, 0);
AT(Component, invoke_value, 4);
AT(Component, return_result_not_last_selected, 32);
AT(Component, return_result_not_last_value, 36);
SIZE(Invoke, 44);
AT(Invoke, invoke_id, 0);
AT(Invoke, linked_id_present, 4);
AT(Invoke, linked_id_value, 8);
AT(Invoke, local_operation_code_selected, 12);
AT(Invoke, local_operation_code_value, 16);
AT(Invoke, global_operation_code_selected, 20);
AT(Invoke, global_operation_code_length, 24);
AT(Invoke, global_operation_code_value, 28);
AT(Invoke, parameter_present, 32);
AT(Invoke, parameter_length, 36);
AT(Invoke, parameter_value, 40);
SIZE(ComponentPortion, 8);
AT(ComponentPortion, count, 0);
AT(ComponentPortion, items, 4);

int main(void) {
    /* Pointer members have the pointed-to structure's type. */
    struct Invoke invoke = {0};
    struct Component component = {0};
    struct ComponentPortion portion = {0};
    /* These assignments have no casts, and the reads below go through both pointers, so the
       members must be declared with complete, matching structure types. */
    component.invoke_value = &invoke;
    portion.items[0] = &component;
    portion.count = 1;
    if (portion.items[0]->invoke_value->linked_id_present != 0) return 1;
    if (KSV_STRUCTURE_ID_mm_peer_lu_acc_struct != 3941u || KSV_STRUCTURE_ID_Invoke != 5388u) {
        printf("structure ids wrong\n");
        return 1;
    }
    printf("the emitted declarations give the worked layouts\n");
    return 0;
}
