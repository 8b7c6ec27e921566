// A few structures of the program written out byte for byte at their own
// ids, with the structures they call: the engine runs them without (and
// independently of) the full program.
#pragma once

#include "tests/bytecode_unpack/test_program.h"

namespace ksv::bytecode::testing {

namespace op {
// Operand octets can have the same value as an opcode, so a program reads correctly only from its
// start: in 2, 4 the 4 is the width for bits, not the octets opcode.
constexpr uint8_t end = 0, nop = 1, bits = 2, octets = 4, var_octets = 7, choice = 9, pointer = 10, inline_struct = 11,
                  optional_ie = 12, length_list = 14, alternative = 15, back_octet = 16, octet_match = 17,
                  end_alternative = 18, end_choice = 19, ber_octet_string = 21, ber_ia5_string = 22,
                  ber_object_id = 23, ber_integer = 24, ber_boolean = 25, ber_enumerated = 26,
                  ber_var_octet_string = 27, ber_sequence = 28, ber_set = 29, ber_null = 30, ber_implicit_tag = 31,
                  ber_optional = 32, ber_sequence_of = 33, optional_any = 34, ber_alternative = 35,
                  alternative_any = 36, rest_octets = 37, ie_list = 38, repeat = 39, align = 40, constant = 41,
                  lh_bit = 42;
// Closing markers. In the programs below seq_end closes ber_sequence, optional_end closes
// ber_optional and ie_end closes optional_ie; optional_any has no marker of its own.
constexpr uint8_t seq_end = 44, optional_end = 45, ie_end = 46;
}  // namespace op

namespace id {
// Programs refer to each other by these ids, high octet first: peer_lai holds 0x00, 0x1B for 27,
// and lu_acc holds 0x00, 0x39 for 57.
constexpr uint16_t peer_plmn_id = 27, peer_lai = 57, repeat_ind = 216, cause = 219, lu_acc = 3941, mm_null = 4038,
                   dcs = 4229, ussd_string = 4235, ussdia5_string = 4241, alerting_pattern = 4247,
                   address_string = 4383, isdn_address_string = 4389, ussd_arg = 4847, general_problem = 5378,
                   invoke_problem = 5380, return_result_problem = 5382, return_error_problem = 5384,
                   invoke_id = 5386, invoke = 5388, return_result = 5414, return_error = 5432, reject = 5448,
                   component = 5503, component_portion = 5556, sm_header = 6884;
}  // namespace id

// One alternative of a choice, without the choice and end_choice around it, which the caller adds.
// Tag 0xA1 with target 5388 gives 35, 8, the tag as 32 bits, 10, 0x15, 0x0C, 18.
inline std::vector<uint8_t> ber_alternative_pointer(uint8_t tag, uint16_t target) {
    return cat({{op::ber_alternative, 8}, be32(tag), {op::pointer}, be16(target), {op::end_alternative}});
}

// Every id that a program here refers to has its own put as well, which keeps the set closed: a
// new reference needs its target added too.
inline test_program worked_program() {
    test_program p;
    // Six fields of 4 bits, 3 octets in all.
    p.put(id::peer_plmn_id, {2, 4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 4, 0});
    // Runs peer_plmn_id inline, then takes 2 octets, the count being a 32-bit operand.
    p.put(id::peer_lai, {0x0B, 0x00, 0x00, 0x1B, 0x04, 0x00, 0x00, 0x00, 0x02, 0x00});
    p.put(id::repeat_ind, {0x02, 0x04, 0x00});
    p.put(id::cause, {0x07, 0x08, 0x00, 0x00, 0x00, 0x1E, 0x00});
    // The 0x05 counts the tag pairs after it. The same five tags head the optional_ie bodies
    // below, in another order (0x17, 0xA1, 0xA2, 0x4A, 0x34), so adding an element touches the
    // count, the pairs and the bodies. The bodies of 0xA1 and 0xA2 hold only a zero-width field
    // and a nop.
    p.put(id::lu_acc, {0x26, 0x05, 0x17, 0x08, 0x34, 0x08, 0x4A, 0x08, 0xA1, 0x08, 0xA2, 0x08,  // ie_list
                       0x02, 0x04, 0x02, 0x04, 0x02, 0x08,                                      // header
                       0x0B, 0x00, 0x00, 0x39,                                                  // inline lai
                       0x0C, 0x08, 0x00, 0x00, 0x00, 0x17, 0x07, 0x08, 0x00, 0x00, 0x00, 0x09, 0x2E,
                       0x0C, 0x08, 0x00, 0x00, 0x00, 0xA1, 0x02, 0x00, 0x2E,
                       0x0C, 0x08, 0x00, 0x00, 0x00, 0xA2, 0x01, 0x2E,
                       0x0C, 0x08, 0x00, 0x00, 0x00, 0x4A, 0x07, 0x08, 0x00, 0x00, 0x00, 0x2D, 0x2E,
                       0x0C, 0x08, 0x00, 0x00, 0x00, 0x34, 0x07, 0x08, 0x00, 0x00, 0x00, 0x30, 0x2E, 0x00});
    p.put(id::mm_null, {0x02, 0x04, 0x02, 0x04, 0x02, 0x08, 0x00});
    // The fields of 1, 3 and 4 bits complete one octet before back_octet is reached.
    p.put(id::sm_header, {0x02, 0x01, 0x02, 0x03, 0x02, 0x04, 0x10, 0x11, 0x00, 0x00, 0x00, 0x7A, 0x02, 0x08, 0x02,
                          0x08, 0x00});

    // Supplementary-service components.
    p.put(id::dcs, cat({{op::ber_octet_string}, be32(1), {op::end}}));
    p.put(id::ussd_string, cat({{op::ber_var_octet_string}, be32(160), {op::end}}));
    p.put(id::ussdia5_string, cat({{op::ber_ia5_string}, be32(160), {op::end}}));
    p.put(id::alerting_pattern, cat({{op::ber_octet_string}, be32(1), {op::end}}));
    p.put(id::address_string, cat({{op::ber_var_octet_string}, be32(20), {op::end}}));
    // The 10 is the value of op::pointer, with the target id after it; unlike the ber_sequence
    // programs, this one has no seq_end.
    p.put(id::isdn_address_string, cat({{op::ber_set, 10}, be16(id::address_string), {op::end}}));
    // optional_any covers just the pointer after it, while ber_optional runs up to optional_end.
    p.put(id::ussd_arg, cat({{op::ber_sequence, op::pointer}, be16(id::dcs), {op::pointer}, be16(id::ussd_string),
                             {op::optional_any, op::pointer}, be16(id::alerting_pattern), {op::ber_optional, 8},
                             be32(0x80), {op::pointer}, be16(id::address_string),
                             {op::optional_end, op::seq_end, op::end}}));
    // One program serves all five ids; reject refers to each of them, and invoke and both return
    // programs refer to invoke_id.
    for (uint16_t problem : {id::general_problem, id::invoke_problem, id::return_result_problem,
                             id::return_error_problem, id::invoke_id})
        p.put(problem, {op::ber_integer, op::end});
    // 0x15, 0x0A is invoke_id (5386), first required and then optional under tag 0x80. The eight
    // octets from 0x09 to 0x13 equal operation_code below but are written out separately, so a
    // change to one does not reach the other.
    p.put(id::invoke, {0x1C, 0x0A, 0x15, 0x0A, 0x20, 0x08, 0x00, 0x00, 0x00, 0x80, 0x0A, 0x15, 0x0A, 0x2D, 0x09,
                       0x24, 0x18, 0x12, 0x24, 0x17, 0x12, 0x13, 0x22, 0x25, 0x2C, 0x00});
    // A fragment to splice into other programs, so it has no end opcode.
    const std::vector<uint8_t> operation_code = {op::choice,          op::alternative_any, op::ber_integer,
                                                 op::end_alternative, op::alternative_any, op::ber_object_id,
                                                 op::end_alternative, op::end_choice};
    // The operation code and the rest sit in an inner sequence that is optional as a whole, hence
    // two seq_end.
    p.put(id::return_result, cat({{op::ber_sequence, op::pointer}, be16(id::invoke_id),
                                  {op::optional_any, op::ber_sequence}, operation_code,
                                  {op::rest_octets, op::seq_end, op::seq_end, op::end}}));
    // Here the operation code is required and directly in the outer sequence; only the remaining
    // octets are optional.
    p.put(id::return_error, cat({{op::ber_sequence, op::pointer}, be16(id::invoke_id), operation_code,
                                 {op::optional_any, op::rest_octets, op::seq_end, op::end}}));
    // Two choices in a row: invoke_id or a null, then one of four problems by tag.
    p.put(id::reject,
          cat({{op::ber_sequence, op::choice, op::alternative_any, op::pointer}, be16(id::invoke_id),
               {op::end_alternative, op::alternative_any, op::ber_null, op::end_alternative, op::end_choice,
                op::choice},
               ber_alternative_pointer(0x80, id::general_problem), ber_alternative_pointer(0x81, id::invoke_problem),
               ber_alternative_pointer(0x82, id::return_result_problem),
               ber_alternative_pointer(0x83, id::return_error_problem), {op::end_choice, op::seq_end, op::end}}));
    // Tags 0xA2 and 0xA7 share the return_result program.
    p.put(id::component, cat({{op::choice}, ber_alternative_pointer(0xA1, id::invoke),
                              ber_alternative_pointer(0xA2, id::return_result),
                              ber_alternative_pointer(0xA3, id::return_error),
                              ber_alternative_pointer(0xA4, id::reject),
                              ber_alternative_pointer(0xA7, id::return_result), {op::end_choice, op::end}}));
    // ber_sequence_of takes the element's id directly, without a pointer opcode: 0x15, 0x7F is
    // component (5503).
    p.put(id::component_portion,
          {0x1F, 0x08, 0x00, 0x00, 0x00, 0x6C, 0x21, 0x15, 0x7F, 0x00, 0x00, 0x00, 0x01, 0x00});
    return p;
}

}  // namespace ksv::bytecode::testing
