// The BCCH system information messages.
#include "codec/rr/bcch/bcch.h"

#include "codec/rr/rr_groups.h"

namespace ksv::rr {

// Instantiates the codecs of the system information structures and gathers them, each with a
// message id and name, in one constant table that bcch_codecs hands out. Structures and messages
// are not one to one: twelve structures serve sixteen entries, so a layout change to
// system_information_7 also alters type 8, 16 alters 17, 18 alters 20, and 2quater alters 19.
template struct type_codec<system_information_1>;
template struct type_codec<system_information_2>;
template struct type_codec<system_information_2bis>;
template struct type_codec<system_information_2ter>;
template struct type_codec<system_information_2quater>;
template struct type_codec<system_information_3>;
template struct type_codec<system_information_4>;
template struct type_codec<system_information_7>;
template struct type_codec<system_information_9>;
template struct type_codec<system_information_13>;
template struct type_codec<system_information_16>;
template struct type_codec<system_information_18>;

namespace {
// SI 2 releases with the free function of SI 2ter (neither owns anything).
constexpr rr_codec si2_codec() {
    rr_codec c = make_codec<system_information_2>(18068, "SYSTEM INFORMATION TYPE 2");
    // Only this pointer is replaced; the id, the name and the other members stay those of SI 2.
    // The swap holds only while releasing either structure has nothing to free.
    c.release = &type_codec<system_information_2ter>::release;
    return c;
}

// Ids ascend but are not contiguous: 18073 is followed by 18078, so an id minus 18067 is not an
// index into this table.
constexpr rr_codec codecs[] = {
    make_codec<system_information_1>(18067, "SYSTEM INFORMATION TYPE 1"),
    si2_codec(),
    make_codec<system_information_2bis>(18069, "SYSTEM INFORMATION TYPE 2bis"),
    make_codec<system_information_2ter>(18070, "SYSTEM INFORMATION TYPE 2ter"),
    make_codec<system_information_2quater>(18071, "SYSTEM INFORMATION TYPE 2quater"),
    make_codec<system_information_3>(18072, "SYSTEM INFORMATION TYPE 3"),
    make_codec<system_information_4>(18073, "SYSTEM INFORMATION TYPE 4"),
    make_codec<system_information_7>(18078, "SYSTEM INFORMATION TYPE 7"),
    make_codec<system_information_7>(18079, "SYSTEM INFORMATION TYPE 8"),
    make_codec<system_information_9>(18080, "SYSTEM INFORMATION TYPE 9"),
    make_codec<system_information_13>(18081, "SYSTEM INFORMATION TYPE 13"),
    make_codec<system_information_16>(18082, "SYSTEM INFORMATION TYPE 16"),
    make_codec<system_information_16>(18083, "SYSTEM INFORMATION TYPE 17"),
    make_codec<system_information_18>(18084, "SYSTEM INFORMATION TYPE 18"),
    make_codec<system_information_2quater>(18085, "SYSTEM INFORMATION TYPE 19"),
    make_codec<system_information_18>(18086, "SYSTEM INFORMATION TYPE 20"),
};
}  // namespace

// The span views an array of static storage, so it stays valid after the return, and its length
// follows the number of entries.
std::span<const rr_codec> bcch_codecs() { return codecs; }

}  // namespace ksv::rr
