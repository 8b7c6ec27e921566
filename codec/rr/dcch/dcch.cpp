/*
 * Builds the table of DCCH message codecs and hands it out as a span. Each entry ties a number and
 * a name to the structure whose describe function in dcch.h lays out the message, and the codecs
 * of those structures are instantiated here. The array has internal linkage, so other code reaches
 * it through dcch_codecs.
 */
#include "codec/rr/dcch/dcch.h"

#include "codec/rr/rr_groups.h"

namespace ksv::rr {

// A type may be explicitly instantiated only once in a program, so rr_one_octet_message stands
// here once although two table entries use it.
template struct type_codec<additional_assignment>;
template struct type_codec<ciphering_mode_command>;
template struct type_codec<ciphering_mode_complete>;
template struct type_codec<assignment_command>;
template struct type_codec<handover_command>;
template struct type_codec<handover_complete>;
template struct type_codec<rr_cell_change_order>;
template struct type_codec<rr_one_octet_message>;
template struct type_codec<channel_release>;
template struct type_codec<partial_release>;
template struct type_codec<partial_release_complete>;
template struct type_codec<channel_mode_modify>;
template struct type_codec<channel_mode_modify_acknowledge>;
template struct type_codec<classmark_change>;
template struct type_codec<classmark_enquiry>;
template struct type_codec<frequency_redefinition>;
template struct type_codec<configuration_change_command>;

namespace {
// 18 entries for 17 types: 18059 and 18097 share rr_one_octet_message and differ in number and
// name alone.
constexpr rr_codec codecs[] = {
    make_codec<additional_assignment>(18045, "ADDITIONAL ASSIGNMENT"),
    make_codec<ciphering_mode_command>(18049, "CIPHERING MODE COMMAND"),
    make_codec<ciphering_mode_complete>(18050, "CIPHERING MODE COMPLETE"),
    make_codec<assignment_command>(18051, "ASSIGNMENT COMMAND"),
    make_codec<handover_command>(18055, "HANDOVER COMMAND"),
    make_codec<handover_complete>(18056, "HANDOVER COMPLETE"),
    make_codec<rr_cell_change_order>(18058, "RR-CELL CHANGE ORDER"),
    make_codec<rr_one_octet_message>(18059, "PHYSICAL INFORMATION"),
    make_codec<channel_release>(18060, "CHANNEL RELEASE"),
    make_codec<partial_release>(18061, "PARTIAL RELEASE"),
    make_codec<partial_release_complete>(18062, "PARTIAL RELEASE COMPLETE"),
    make_codec<channel_mode_modify>(18092, "CHANNEL MODE MODIFY"),
    make_codec<channel_mode_modify_acknowledge>(18093, "CHANNEL MODE MODIFY ACKNOWLEDGE"),
    make_codec<classmark_change>(18094, "CLASSMARK CHANGE"),
    make_codec<classmark_enquiry>(18095, "CLASSMARK ENQUIRY"),
    make_codec<frequency_redefinition>(18096, "FREQUENCY REDEFINITION"),
    make_codec<rr_one_octet_message>(18097, "RR STATUS"),
    make_codec<configuration_change_command>(18099, "CONFIGURATION CHANGE COMMAND"),
};
}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const rr_codec> dcch_codecs() { return codecs; }

}  // namespace ksv::rr
