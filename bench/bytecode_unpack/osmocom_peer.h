// libosmocore's decoders and encoders of the messages the byte-code
// benchmarks compare against, behind a plain C interface (its headers are C
// only). Each returns 0 when the message was taken apart (or built) in full.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// CC SETUP: tlv_parse of the elements, then the bearer capability and the
// called party number.
int osmocom_decode_cc_setup(const uint8_t* message, size_t octets);
// LOCATION UPDATING ACCEPT: the location area, tlv_parse of the rest and the
// mobile identity.
int osmocom_decode_lu_accept(const uint8_t* message, size_t octets);
// The network's CC SETUP: tlv_parse, the bearer capability, the progress
// indicator and the calling party number.
int osmocom_decode_cc_setup_nw_ms(const uint8_t* message, size_t octets);
// CC DISCONNECT (either direction): tlv_parse with the leading cause, the cause.
int osmocom_decode_cc_disconnect(const uint8_t* message, size_t octets);
// MM IDENTITY RESPONSE: the mobile identity.
int osmocom_decode_identity_response(const uint8_t* message, size_t octets);
// GMM ATTACH ACCEPT and ROUTING AREA UPDATE ACCEPT: the routing area,
// tlv_parse of the elements and the allocated P-TMSI.
int osmocom_decode_attach_accept(const uint8_t* message, size_t octets);
int osmocom_decode_rau_accept(const uint8_t* message, size_t octets);
// SS REGISTER: the facility's component down to the USSD string.
int osmocom_decode_ss_register(const uint8_t* message, size_t octets);

// The encoders of the same content: the CC SETUP's bearer capability and
// called number, the LOCATION UPDATING ACCEPT's location area and mobile
// identity. The content is taken from a decode of `message` once, at
// preparation; each call then only encodes.
int osmocom_prepare_cc_setup(const uint8_t* message, size_t octets);
int osmocom_encode_cc_setup(void);
int osmocom_prepare_lu_accept(const uint8_t* message, size_t octets);
int osmocom_encode_lu_accept(void);

#ifdef __cplusplus
}
#endif
