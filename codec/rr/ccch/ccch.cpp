// The CCCH messages: immediate assignments and paging requests.
#include "codec/rr/ccch/ccch.h"

#include "codec/rr/rr_groups.h"

namespace ksv::rr {

// Each line instantiates the whole codec of one message, so its code is emitted in this
// translation unit.
template struct type_codec<immediate_assignment>;
template struct type_codec<immediate_assignment_extended>;
template struct type_codec<immediate_assignment_reject>;
template struct type_codec<paging_request_type_1>;
template struct type_codec<paging_request_type_2>;
template struct type_codec<paging_request_type_3>;

namespace {
// Being constexpr, the table is built at compile time, so make_codec has to stay usable in
// constant expressions.
constexpr rr_codec codecs[] = {
    make_codec<immediate_assignment>(18046, "IMMEDIATE ASSIGNMENT"),
    make_codec<immediate_assignment_extended>(18047, "IMMEDIATE ASSIGNMENT EXTENDED"),
    make_codec<immediate_assignment_reject>(18048, "IMMEDIATE ASSIGNMENT REJECT"),
    make_codec<paging_request_type_1>(18063, "PAGING REQUEST TYPE 1"),
    make_codec<paging_request_type_2>(18064, "PAGING REQUEST TYPE 2"),
    make_codec<paging_request_type_3>(18065, "PAGING REQUEST TYPE 3"),
};
}  // namespace

// The span refers to the static table, so it stays valid for the whole run and is never freed.
std::span<const rr_codec> ccch_codecs() { return codecs; }

}  // namespace ksv::rr
