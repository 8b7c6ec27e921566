// libosmocore as a benchmark peer: its own decoders of the same messages,
// called as an osmocom application would call them.
#include "osmocom_peer.h"

#include <string.h>

#include <osmocom/core/msgb.h>
#include <osmocom/gsm/gsm0480.h>
#include <osmocom/gsm/gsm48.h>
#include <osmocom/gsm/gsm48_ie.h>
#include <osmocom/gsm/mncc.h>
#include <osmocom/gsm/protocol/gsm_04_08.h>
#include <osmocom/gsm/tlv.h>

int osmocom_decode_cc_setup(const uint8_t* message, size_t octets) {
    struct tlv_parsed tp;
    struct gsm_mncc_bearer_cap bearer;
    struct gsm_mncc_number called;
    if (octets < 2) return -1;
    // As osmo-msc does: the result is not checked (it is negative for this
    // SETUP's supported-codecs element), the elements it found are used.
    tlv_parse(&tp, &gsm48_att_tlvdef, message + 2, (int)octets - 2, 0, 0);
    if (!TLVP_PRESENT(&tp, GSM48_IE_BEARER_CAP) || !TLVP_PRESENT(&tp, GSM48_IE_CALLED_BCD)) return -1;
    memset(&bearer, 0, sizeof bearer);
    memset(&called, 0, sizeof called);
    if (gsm48_decode_bearer_cap(&bearer, TLVP_VAL(&tp, GSM48_IE_BEARER_CAP) - 1) < 0) return -1;
    if (gsm48_decode_called(&called, TLVP_VAL(&tp, GSM48_IE_CALLED_BCD) - 1) < 0) return -1;
    return called.number[0] != 0 ? 0 : -1;
}

int osmocom_decode_lu_accept(const uint8_t* message, size_t octets) {
    struct osmo_location_area_id lai;
    struct tlv_parsed tp;
    struct osmo_mobile_identity mi;
    const size_t head = 2 + sizeof(struct gsm48_loc_area_id);
    if (octets < head) return -1;
    gsm48_decode_lai2((const struct gsm48_loc_area_id*)(message + 2), &lai);
    if (tlv_parse(&tp, &gsm48_mm_att_tlvdef, message + head, (int)(octets - head), 0, 0) < 0) return -1;
    if (!TLVP_PRESENT(&tp, GSM48_IE_MOBILE_ID)) return -1;
    if (osmo_mobile_identity_decode(&mi, TLVP_VAL(&tp, GSM48_IE_MOBILE_ID), TLVP_LEN(&tp, GSM48_IE_MOBILE_ID),
                                    false) < 0)
        return -1;
    return lai.lac != 0 ? 0 : -1;
}

int osmocom_decode_ss_register(const uint8_t* message, size_t octets) {
    struct ss_request request;
    memset(&request, 0, sizeof request);
    // 1 when the request was decoded.
    if (gsm0480_decode_ss_request((const struct gsm48_hdr*)message, (uint16_t)octets, &request) != 1) return -1;
    return request.ussd_text[0] != 0 ? 0 : -1;
}

int osmocom_decode_cc_setup_nw_ms(const uint8_t* message, size_t octets) {
    struct tlv_parsed tp;
    struct gsm_mncc_bearer_cap bearer;
    struct gsm_mncc_number calling;
    struct gsm_mncc_progress progress;
    if (octets < 2) return -1;
    // What the mobile's side takes of the network's SETUP: the bearer
    // capability, the progress indicator and the calling party.
    if (tlv_parse(&tp, &gsm48_att_tlvdef, message + 2, (int)octets - 2, 0, 0) < 0) return -1;
    if (!TLVP_PRESENT(&tp, GSM48_IE_BEARER_CAP) || !TLVP_PRESENT(&tp, GSM48_IE_CALLING_BCD)) return -1;
    memset(&bearer, 0, sizeof bearer);
    memset(&calling, 0, sizeof calling);
    if (gsm48_decode_bearer_cap(&bearer, TLVP_VAL(&tp, GSM48_IE_BEARER_CAP) - 1) < 0) return -1;
    if (TLVP_PRESENT(&tp, GSM48_IE_PROGR_IND) &&
        gsm48_decode_progress(&progress, TLVP_VAL(&tp, GSM48_IE_PROGR_IND) - 1) < 0)
        return -1;
    if (gsm48_decode_calling(&calling, TLVP_VAL(&tp, GSM48_IE_CALLING_BCD) - 1) < 0) return -1;
    return calling.number[0] != 0 ? 0 : -1;
}

int osmocom_decode_cc_disconnect(const uint8_t* message, size_t octets) {
    struct tlv_parsed tp;
    struct gsm_mncc_cause cause;
    if (octets < 3) return -1;
    // As osmo-msc does: the mandatory cause is the leading LV element.
    if (tlv_parse(&tp, &gsm48_att_tlvdef, message + 2, (int)octets - 2, GSM48_IE_CAUSE, 0) < 0) return -1;
    if (!TLVP_PRESENT(&tp, GSM48_IE_CAUSE)) return -1;
    memset(&cause, 0, sizeof cause);
    if (gsm48_decode_cause(&cause, TLVP_VAL(&tp, GSM48_IE_CAUSE) - 1) < 0) return -1;
    return cause.value != 0 ? 0 : -1;
}

int osmocom_decode_identity_response(const uint8_t* message, size_t octets) {
    struct osmo_mobile_identity mi;
    if (octets < 3 || message[2] + 3u > octets) return -1;
    if (osmo_mobile_identity_decode(&mi, message + 3, message[2], false) < 0) return -1;
    return mi.type != GSM_MI_TYPE_NONE ? 0 : -1;
}

// The optional elements of the GPRS mobility management messages compared
// (TS 24.008 9.4.2 and 9.4.15), as an SGSN or a mobile defines them for
// tlv_parse.
static const struct tlv_definition gmm_elements = {
    .def = {
        [0x17] = {TLV_TYPE_TV},      // negotiated READY timer
        [0x18] = {TLV_TYPE_TLV},     // allocated P-TMSI
        [0x19] = {TLV_TYPE_FIXED, 3},  // P-TMSI signature
        [0x23] = {TLV_TYPE_TLV},     // MS identity
        [0x25] = {TLV_TYPE_TV},      // GMM cause
        [0x26] = {TLV_TYPE_TLV},     // receive N-PDU numbers
        [0x2A] = {TLV_TYPE_TLV},     // T3302
        [0x32] = {TLV_TYPE_TLV},     // PDP context status
        [0x37] = {TLV_TYPE_TLV},     // T3319
        [0x38] = {TLV_TYPE_TLV},     // T3323
        [0x4A] = {TLV_TYPE_TLV},     // equivalent PLMNs
        [0x8C] = {TLV_TYPE_SINGLE_TV},  // cell notification
        [0xB0] = {TLV_TYPE_SINGLE_TV},  // network feature support
    },
};

static int decode_gmm_accept(const uint8_t* message, size_t octets, size_t rai_at) {
    struct gprs_ra_id ra;
    struct tlv_parsed tp;
    struct osmo_mobile_identity mi;
    const size_t head = rai_at + 6;
    if (octets < head) return -1;
    gsm48_parse_ra(&ra, message + rai_at);
    if (tlv_parse(&tp, &gmm_elements, message + head, (int)(octets - head), 0, 0) < 0) return -1;
    if (TLVP_PRESENT(&tp, 0x18) &&
        osmo_mobile_identity_decode(&mi, TLVP_VAL(&tp, 0x18), TLVP_LEN(&tp, 0x18), false) < 0)
        return -1;
    return ra.lac != 0 ? 0 : -1;
}

// ATTACH ACCEPT: result, timer, radio priorities, then the routing area.
int osmocom_decode_attach_accept(const uint8_t* message, size_t octets) { return decode_gmm_accept(message, octets, 5); }

// ROUTING AREA UPDATE ACCEPT: result, timer, then the routing area.
int osmocom_decode_rau_accept(const uint8_t* message, size_t octets) { return decode_gmm_accept(message, octets, 4); }

static struct gsm_mncc_bearer_cap prepared_bearer;
static struct gsm_mncc_number prepared_called;
static struct osmo_location_area_id prepared_lai;
static struct osmo_mobile_identity prepared_mi;
static uint8_t encoded[256];

int osmocom_prepare_cc_setup(const uint8_t* message, size_t octets) {
    struct tlv_parsed tp;
    if (octets < 2) return -1;
    tlv_parse(&tp, &gsm48_att_tlvdef, message + 2, (int)octets - 2, 0, 0);
    if (!TLVP_PRESENT(&tp, GSM48_IE_BEARER_CAP) || !TLVP_PRESENT(&tp, GSM48_IE_CALLED_BCD)) return -1;
    if (gsm48_decode_bearer_cap(&prepared_bearer, TLVP_VAL(&tp, GSM48_IE_BEARER_CAP) - 1) < 0) return -1;
    return gsm48_decode_called(&prepared_called, TLVP_VAL(&tp, GSM48_IE_CALLED_BCD) - 1) < 0 ? -1 : 0;
}

// A message buffer on the stack, as msgb_alloc would lay it out, so that
// the figure is the encoders' and not the allocator's.
struct stack_msgb {
    struct msgb msg;
    uint8_t data[256];
};

static struct msgb* reset(struct stack_msgb* m) {
    memset(&m->msg, 0, sizeof m->msg);
    m->msg.data_len = sizeof m->data;
    m->msg.head = m->msg.data = m->msg.tail = m->data;
    return &m->msg;
}

int osmocom_encode_cc_setup(void) {
    struct stack_msgb m;
    struct msgb* msg = reset(&m);
    if (gsm48_encode_bearer_cap(msg, 0, &prepared_bearer) < 0) return -1;
    if (gsm48_encode_called(msg, &prepared_called) < 0) return -1;
    return msgb_length(msg) > 0 ? 0 : -1;
}

int osmocom_prepare_lu_accept(const uint8_t* message, size_t octets) {
    struct tlv_parsed tp;
    const size_t head = 2 + sizeof(struct gsm48_loc_area_id);
    if (octets < head) return -1;
    gsm48_decode_lai2((const struct gsm48_loc_area_id*)(message + 2), &prepared_lai);
    if (tlv_parse(&tp, &gsm48_mm_att_tlvdef, message + head, (int)(octets - head), 0, 0) < 0) return -1;
    if (!TLVP_PRESENT(&tp, GSM48_IE_MOBILE_ID)) return -1;
    return osmo_mobile_identity_decode(&prepared_mi, TLVP_VAL(&tp, GSM48_IE_MOBILE_ID),
                                       TLVP_LEN(&tp, GSM48_IE_MOBILE_ID), false) < 0
               ? -1
               : 0;
}

int osmocom_encode_lu_accept(void) {
    gsm48_generate_lai2((struct gsm48_loc_area_id*)encoded, &prepared_lai);
    const size_t at = sizeof(struct gsm48_loc_area_id);
    encoded[at] = GSM48_IE_MOBILE_ID;
    const int n = osmo_mobile_identity_encode_buf(encoded + at + 2, sizeof encoded - at - 2, &prepared_mi, false);
    if (n < 0) return -1;
    encoded[at + 1] = (uint8_t)n;
    return 0;
}
