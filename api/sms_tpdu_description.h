// The one description of each SMS TPDU: its fields in wire order, named as
// TS 23.040 9.2.2 names them, with the member of the result that holds each
// one and the condition under which it is on the wire. The decoder, the
// encoder, the layout, ksvdump's printer (with bit positions) and its
// builder from JSON are operations walked over these three functions.
//
// An operation provides:
//   element(member, part_struct, part)       a part of the result kept as a
//                                            nested structure (the first octet)
//   field(name, member_name, member, width)  a value of 1 to 8 bits
//   time_stamp(name, member_name, octets7)   TP-SCTS, TP-DT (9.2.3.11)
//   address(name, member_base, used, capacity, buffer)
//                                            an address field (9.1.2.5):
//                                            digits, type of address, digits
//   validity(name, member_base, used, capacity, buffer, vpf)
//                                            TP-VP in the format TP-VPF gives
//   user_data(name, member_base, used, capacity, buffer, udl, dcs, udhi)
//                                            TP-UD, TP-UDL counting septets or
//                                            octets by TP-DCS
//   when(condition, part)                    a part that is there when the
//                                            condition on earlier fields holds
//   tail(present, part)                      the optional end of a
//                                            SMS-STATUS-REPORT: on the wire when
//                                            octets follow; `present` says
//                                            whether a result holds one
// `part` is a callable taking no arguments; the operation decides whether
// and how often to run it (the layout runs every part once).
#pragma once

#include <cstdint>

#include "ksvdll/sms_results.h"

namespace ksv::api {

// Octets of a validity period in the format TP-VPF gives: none, enhanced,
// relative, absolute.
constexpr uint32_t sms_validity_octets(uint32_t vpf) { return vpf == 1 || vpf == 3 ? 7u : (vpf == 2 ? 1u : 0u); }

template <class Op>
void describe(Op& op, sms_submit_result& s) {
    op.element("first", s.first, [&] {
        op.field("TP-RP", "rp", s.first.rp, 1);
        op.field("TP-UDHI", "udhi", s.first.udhi, 1);
        op.field("TP-SRR", "third", s.first.third, 1);
        op.field("TP-VPF", "fourth", s.first.fourth, 2);
        op.field("TP-RD", "fifth", s.first.fifth, 1);
        op.field("TP-MTI", "mti", s.first.mti, 2);
    });
    op.field("TP-MR", "mr", s.mr, 8);
    op.address("TP-DA", "address", s.address_used, s.address_capacity, s.address);
    op.field("TP-PID", "pid", s.pid, 8);
    op.field("TP-DCS", "dcs", s.dcs, 8);
    op.validity("TP-VP", "validity", s.validity_used, s.validity_capacity, s.validity, s.first.fourth);
    op.field("TP-UDL", "udl", s.udl, 8);
    op.when(s.udl != 0, [&] {
        op.user_data("TP-UD", "user_data", s.user_data_used, s.user_data_capacity, s.user_data, s.udl, s.dcs,
                     s.first.udhi);
    });
}

template <class Op>
void describe(Op& op, sms_deliver_result& s) {
    op.element("first", s.first, [&] {
        op.field("TP-RP", "rp", s.first.rp, 1);
        op.field("TP-UDHI", "udhi", s.first.udhi, 1);
        op.field("TP-SRI", "third", s.first.third, 1);
        // Bits 4 and 3: TP-LP and a spare bit in later releases.
        op.field("TP-LP", "fourth", s.first.fourth, 2);
        op.field("TP-MMS", "fifth", s.first.fifth, 1);
        op.field("TP-MTI", "mti", s.first.mti, 2);
    });
    op.address("TP-OA", "address", s.address_used, s.address_capacity, s.address);
    op.field("TP-PID", "pid", s.pid, 8);
    op.field("TP-DCS", "dcs", s.dcs, 8);
    op.time_stamp("TP-SCTS", "scts", s.scts);
    op.field("TP-UDL", "udl", s.udl, 8);
    op.when(s.udl != 0, [&] {
        op.user_data("TP-UD", "user_data", s.user_data_used, s.user_data_capacity, s.user_data, s.udl, s.dcs,
                     s.first.udhi);
    });
}

template <class Op>
void describe(Op& op, sms_status_report_result& s) {
    op.element("first", s.first, [&] {
        op.field("TP-RP", "rp", s.first.rp, 1);  // spare in SMS-STATUS-REPORT
        op.field("TP-UDHI", "udhi", s.first.udhi, 1);
        op.field("TP-SRQ", "third", s.first.third, 1);
        op.field("TP-LP", "fourth", s.first.fourth, 2);
        op.field("TP-MMS", "fifth", s.first.fifth, 1);
        op.field("TP-MTI", "mti", s.first.mti, 2);
    });
    op.field("TP-MR", "mr", s.mr, 8);
    op.address("TP-RA", "address", s.address_used, s.address_capacity, s.address);
    op.time_stamp("TP-SCTS", "scts", s.scts);
    op.time_stamp("TP-DT", "dt", s.dt);
    op.field("TP-ST", "st", s.st, 8);
    // A parameter indicator of 0 announces nothing: a result holding one is
    // written without it.
    op.tail(s.pi != 0, [&] {
        op.field("TP-PI", "pi", s.pi, 8);
        op.when((s.pi & 1) != 0, [&] { op.field("TP-PID", "pid", s.pid, 8); });
        op.when((s.pi & 2) != 0, [&] { op.field("TP-DCS", "dcs", s.dcs, 8); });
        op.when((s.pi & 4) != 0, [&] {
            op.field("TP-UDL", "udl", s.udl, 8);
            op.when(s.udl != 0, [&] {
                op.user_data("TP-UD", "user_data", s.user_data_used, s.user_data_capacity, s.user_data, s.udl,
                             s.dcs, s.first.udhi);
            });
        });
    });
}

}  // namespace ksv::api
