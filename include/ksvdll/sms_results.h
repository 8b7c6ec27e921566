/* Results of the SMS transfer-layer PDUs that msg_peer_unpack decodes:
 * SMS-DELIVER (structure 18151), SMS-STATUS-REPORT (18152) and SMS-SUBMIT
 * (18153). Each owns its buffers (`address`, `validity`, `user_data`):
 * `*_capacity` octets allocated, `*_used` of them filled. Release a result
 * with struct_dealloc under its structure id. */
#ifndef KSVDLL_SMS_RESULTS_H
#define KSVDLL_SMS_RESULTS_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The first octet split most significant bit first: 1, 1, 1, 2, 1, 2 bits. */
typedef struct sms_first_octet {
    /* One octet is spread over six members, so a reader needs no masks. With 0x51 = 0101 0001, rp
       is 0, udhi 1, third 0, fourth 2 (bits 10), fifth 0 and mti 1. */
    uint8_t rp;
    uint8_t udhi;
    uint8_t third;  /* TP-SRR, TP-SRI or TP-SRQ */
    uint8_t fourth; /* TP-VPF (submit), the two bits after TP-SRI (deliver) */
    uint8_t fifth;  /* TP-RD, TP-MMS */
    uint8_t mti;
} sms_first_octet;

/* Structure 18153. */
typedef struct sms_submit_result {
    /* `first.fourth` and `first.mti` decide how the rest is read: mti 1 marks a submit, and fourth
       tells which form of validity period follows. */
    sms_first_octet first;
    uint8_t mr;
    uint8_t address_used;
    uint8_t address_capacity;
    /* The leading octet counts digits, not octets. Two digits share an octet, so an 11-digit
       number takes 1 + 1 + 6 = 8 octets and the longest, 20 digits, takes 1 + 1 + 10 = 12. */
    uint8_t* address; /* digits (at most 20), type of address, digit octets */
    uint8_t pid;
    uint8_t dcs;
    /* Follows `first.fourth`: 0 means no validity period, 2 the relative form of one octet, 1 and
       3 the enhanced and absolute forms of seven octets. */
    uint8_t validity_used; /* 0, 1 or 7 */
    uint8_t validity_capacity;
    uint8_t* validity;
    /* The length as the PDU states it, which is not always an octet count: in the 7-bit default
       alphabet it counts septets, so 160 here goes with 140 octets of text. Use `user_data_used`
       to walk the buffer. */
    uint8_t udl;
    uint8_t user_data_used;
    uint8_t user_data_capacity;
    uint8_t* user_data;
} sms_submit_result;

/* Structure 18151. */
typedef struct sms_deliver_result {
    /* A deliver carries no message reference, so `address_used` follows at once and the members
       after it sit at other offsets than in the submit result. The two types cannot be cast to one
       another. */
    sms_first_octet first;
    uint8_t address_used;
    uint8_t address_capacity;
    uint8_t* address;
    uint8_t pid;
    uint8_t dcs;
    /* The service centre time stamp has a fixed size and is therefore held inline, with no
       capacity or used count and nothing to release. Its octets hold two decimal digits with the
       low half first, so 0x42 reads as 24. */
    uint8_t scts[7];
    uint8_t udl;
    uint8_t user_data_used;
    uint8_t user_data_capacity;
    uint8_t* user_data;
} sms_deliver_result;

/* Structure 18152. */
typedef struct sms_status_report_result {
    sms_first_octet first;
    uint8_t mr;
    uint8_t address_used;
    uint8_t address_capacity;
    uint8_t* address;
    /* Two time stamps of the same form follow one another: `scts` is when the service centre
       received the message, `dt` when it was delivered or last tried. */
    uint8_t scts[7];
    uint8_t dt[7];
    uint8_t st;
    /* The parameter indicator: its low three bits tell whether the PDU carries `pid`, `dcs` and
       `udl` with user data, so look here before giving those members a meaning. */
    uint8_t pi;
    uint8_t pid;
    uint8_t dcs;
    uint8_t udl;
    uint8_t user_data_used;
    uint8_t user_data_capacity;
    uint8_t* user_data;
} sms_status_report_result;

/* The layouts as a 32-bit host sees them. */
#if UINTPTR_MAX == 0xFFFFFFFFu
#ifdef __cplusplus
#define KSV_SMS_CHECK(c, m) static_assert(c, m)
#else
#define KSV_SMS_CHECK(c, m) _Static_assert(c, m)
#endif
/* The numbers hold for 4-byte pointers only. With 8-byte pointers `address` in the submit result
   would move from 12 to 16, hence the condition around the checks. */
KSV_SMS_CHECK(sizeof(sms_first_octet) == 6, "sms_first_octet size");
KSV_SMS_CHECK(offsetof(sms_submit_result, mr) == 6, "sms_submit_result.mr");
KSV_SMS_CHECK(offsetof(sms_submit_result, address_used) == 7, "sms_submit_result.address_used");
KSV_SMS_CHECK(offsetof(sms_submit_result, address_capacity) == 8, "sms_submit_result.address_capacity");
/* `address_capacity` ends at 9 and the pointer needs a multiple of 4, so three padding octets lie
   between them. */
KSV_SMS_CHECK(offsetof(sms_submit_result, address) == 12, "sms_submit_result.address");
KSV_SMS_CHECK(offsetof(sms_submit_result, pid) == 16, "sms_submit_result.pid");
KSV_SMS_CHECK(offsetof(sms_submit_result, dcs) == 17, "sms_submit_result.dcs");
KSV_SMS_CHECK(offsetof(sms_submit_result, validity_used) == 18, "sms_submit_result.validity_used");
KSV_SMS_CHECK(offsetof(sms_submit_result, validity_capacity) == 19, "sms_submit_result.validity_capacity");
KSV_SMS_CHECK(offsetof(sms_submit_result, validity) == 20, "sms_submit_result.validity");
KSV_SMS_CHECK(offsetof(sms_submit_result, udl) == 24, "sms_submit_result.udl");
KSV_SMS_CHECK(offsetof(sms_submit_result, user_data_used) == 25, "sms_submit_result.user_data_used");
KSV_SMS_CHECK(offsetof(sms_submit_result, user_data_capacity) == 26, "sms_submit_result.user_data_capacity");
KSV_SMS_CHECK(offsetof(sms_submit_result, user_data) == 28, "sms_submit_result.user_data");
KSV_SMS_CHECK(sizeof(sms_submit_result) == 32, "sms_submit_result size");
KSV_SMS_CHECK(offsetof(sms_deliver_result, address_used) == 6, "sms_deliver_result.address_used");
KSV_SMS_CHECK(offsetof(sms_deliver_result, address_capacity) == 7, "sms_deliver_result.address_capacity");
KSV_SMS_CHECK(offsetof(sms_deliver_result, address) == 8, "sms_deliver_result.address");
KSV_SMS_CHECK(offsetof(sms_deliver_result, pid) == 12, "sms_deliver_result.pid");
KSV_SMS_CHECK(offsetof(sms_deliver_result, dcs) == 13, "sms_deliver_result.dcs");
/* Octet arrays need no alignment: `scts` fills 14 to 20 and `udl` follows at 21 without a gap. */
KSV_SMS_CHECK(offsetof(sms_deliver_result, scts) == 14, "sms_deliver_result.scts");
KSV_SMS_CHECK(offsetof(sms_deliver_result, udl) == 21, "sms_deliver_result.udl");
KSV_SMS_CHECK(offsetof(sms_deliver_result, user_data_used) == 22, "sms_deliver_result.user_data_used");
KSV_SMS_CHECK(offsetof(sms_deliver_result, user_data_capacity) == 23, "sms_deliver_result.user_data_capacity");
KSV_SMS_CHECK(offsetof(sms_deliver_result, user_data) == 24, "sms_deliver_result.user_data");
KSV_SMS_CHECK(sizeof(sms_deliver_result) == 28, "sms_deliver_result size");
KSV_SMS_CHECK(offsetof(sms_status_report_result, mr) == 6, "sms_status_report_result.mr");
KSV_SMS_CHECK(offsetof(sms_status_report_result, address_used) == 7, "sms_status_report_result.address_used");
KSV_SMS_CHECK(offsetof(sms_status_report_result, address_capacity) == 8, "sms_status_report_result.address_capacity");
KSV_SMS_CHECK(offsetof(sms_status_report_result, address) == 12, "sms_status_report_result.address");
KSV_SMS_CHECK(offsetof(sms_status_report_result, scts) == 16, "sms_status_report_result.scts");
KSV_SMS_CHECK(offsetof(sms_status_report_result, dt) == 23, "sms_status_report_result.dt");
/* 16 + 7 + 7 = 30: both time stamps lie back to back, so resizing either one moves all that
   follows. */
KSV_SMS_CHECK(offsetof(sms_status_report_result, st) == 30, "sms_status_report_result.st");
KSV_SMS_CHECK(offsetof(sms_status_report_result, pi) == 31, "sms_status_report_result.pi");
KSV_SMS_CHECK(offsetof(sms_status_report_result, pid) == 32, "sms_status_report_result.pid");
KSV_SMS_CHECK(offsetof(sms_status_report_result, dcs) == 33, "sms_status_report_result.dcs");
KSV_SMS_CHECK(offsetof(sms_status_report_result, udl) == 34, "sms_status_report_result.udl");
KSV_SMS_CHECK(offsetof(sms_status_report_result, user_data_used) == 35, "sms_status_report_result.user_data_used");
KSV_SMS_CHECK(offsetof(sms_status_report_result, user_data_capacity) == 36,
              "sms_status_report_result.user_data_capacity");
/* Padding again: the capacity takes octet 36, and 37 to 39 stay unused before the pointer. */
KSV_SMS_CHECK(offsetof(sms_status_report_result, user_data) == 40, "sms_status_report_result.user_data");
KSV_SMS_CHECK(sizeof(sms_status_report_result) == 44, "sms_status_report_result size");
#undef KSV_SMS_CHECK
#endif

#ifdef __cplusplus
}
#endif

#endif
