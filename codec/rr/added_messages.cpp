// Radio resource messages beyond the catalogue (downlink messages real
// cells send), each with a structure id from the range the catalogue
// leaves free.
#include "codec/rr/bcch/system_information_21.h"
#include "codec/rr/ccch/notification.h"
#include "codec/rr/dcch/dtm.h"
#include "codec/rr/dcch/group_call.h"

#include "codec/rr/rr_groups.h"
#include "ksvdll/ids.h"

namespace ksv::rr {

template struct type_codec<notification_nch>;
template struct type_codec<dtm_information>;
template struct type_codec<dtm_reject>;
template struct type_codec<system_information_21>;
template struct type_codec<packet_notification>;
template struct type_codec<vgcs_uplink_grant>;
template struct type_codec<uplink_release>;

namespace {
constexpr rr_codec codecs[] = {
    make_codec<notification_nch>(KSV_ID_NOTIFICATION_NCH, "NOTIFICATION/NCH"),
    make_codec<dtm_information>(KSV_ID_DTM_INFORMATION, "DTM INFORMATION"),
    make_codec<dtm_reject>(KSV_ID_DTM_REJECT, "DTM REJECT"),
    make_codec<system_information_21>(KSV_ID_SYSTEM_INFORMATION_21, "SYSTEM INFORMATION TYPE 21"),
    make_codec<packet_notification>(KSV_ID_PACKET_NOTIFICATION, "PACKET NOTIFICATION"),
    make_codec<vgcs_uplink_grant>(KSV_ID_VGCS_UPLINK_GRANT, "VGCS UPLINK GRANT"),
    make_codec<uplink_release>(KSV_ID_UPLINK_RELEASE, "UPLINK RELEASE"),
};
}  // namespace

std::span<const rr_codec> added_rr_codecs() { return codecs; }

}  // namespace ksv::rr
