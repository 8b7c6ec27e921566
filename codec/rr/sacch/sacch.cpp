#include "codec/rr/sacch/sacch.h"

#include "codec/rr/rr_groups.h"

namespace ksv::rr {

template struct type_codec<system_information_5>;
template struct type_codec<system_information_5ter>;
template struct type_codec<system_information_6>;

namespace {
// 5ter has its own decoder and encoder over the layout of type 5, whose
// init and free it shares.
constexpr rr_codec si5ter_codec() {
    rr_codec c = make_codec<system_information_5ter>(18076, "SYSTEM INFORMATION TYPE 5ter");
    c.init = &type_codec<system_information_5>::init;
    c.release = &type_codec<system_information_5>::release;
    return c;
}

constexpr rr_codec codecs[] = {
    make_codec<system_information_5>(18074, "SYSTEM INFORMATION TYPE 5"),
    make_codec<system_information_5>(18075, "SYSTEM INFORMATION TYPE 5bis"),
    si5ter_codec(),
    make_codec<system_information_6>(18077, "SYSTEM INFORMATION TYPE 6"),
    make_codec<system_information_5>(18087, "EXTENDED MEASUREMENT ORDER"),
};
}  // namespace

std::span<const rr_codec> sacch_codecs() { return codecs; }

}  // namespace ksv::rr
