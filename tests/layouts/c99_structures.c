/* The public structure headers as a C99 host compiles them (pedantic, all
 * warnings errors): their own offset checks run here, and a few offsets
 * and sizes go back to the C++ test to compare with the library's. */
#include <stddef.h>

#include "ksvdll/csn_structures.h"
#include "ksvdll/rr_structures.h"

struct c_offset {
    const char* what;
    unsigned long value;
};

#define KSV_OFFSET(family, type, path) {#family " " #type " " #path, (unsigned long)offsetof(struct type, path)}
#define KSV_SIZE(family, type) {#family " " #type " sizeof", (unsigned long)sizeof(struct type)}

const struct c_offset c99_structure_offsets[] = {
    KSV_SIZE(csn, csn_mac_header),
    KSV_OFFSET(csn, csn_mac_header, payload_type_choice),
    KSV_OFFSET(csn, csn_mac_header, payload_type_choice.extended),
    KSV_SIZE(csn, csn_mac_header_extended),
    KSV_OFFSET(csn, csn_mac_header_extended, ac),
    KSV_OFFSET(csn, csn_mac_header_extended, optional_octet),
    KSV_SIZE(csn, csn_enhanced_measurement_report),
    KSV_OFFSET(csn, csn_enhanced_measurement_report, bitmap_items),
    KSV_OFFSET(csn, csn_enhanced_measurement_report, rel_8),
    KSV_SIZE(rr, rr_immediate_assignment),
    KSV_OFFSET(rr, rr_immediate_assignment, packet_channel_description),
    KSV_OFFSET(rr, rr_immediate_assignment, request_reference),
    KSV_OFFSET(rr, rr_immediate_assignment, mobile_allocation_items),
    KSV_OFFSET(rr, rr_immediate_assignment, ia_rest_octets),
    KSV_SIZE(rr, rr_packet_channel_description),
    KSV_OFFSET(rr, rr_packet_channel_description, h),
};
const unsigned c99_structure_offset_count = sizeof c99_structure_offsets / sizeof c99_structure_offsets[0];
