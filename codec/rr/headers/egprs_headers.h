// EGPRS downlink RLC data block headers of the local block lists, and the
// octet-copied header forms of the mirror results.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ksv::rr {

// Header type 1 (MCS-7 to MCS-9), 40 bits on the air.
struct egprs_header_type1 {
    uint8_t tfi;
    uint8_t rrbp;
    uint8_t es_p;
    uint8_t usf;
    uint16_t bsn1;
    uint16_t bsn2;
    uint8_t pr;
    uint8_t cps;
};
static_assert(sizeof(egprs_header_type1) == 10);
static_assert(offsetof(egprs_header_type1, bsn1) == 4 && offsetof(egprs_header_type1, pr) == 8);

// Header type 2 (MCS-5 and MCS-6), 32 bits.
struct egprs_header_type2 {
    uint8_t tfi;
    uint8_t rrbp;
    uint8_t es_p;
    uint8_t usf;
    uint16_t bsn1;
    uint8_t pr;
    uint8_t cps;
};
static_assert(sizeof(egprs_header_type2) == 8);

// Header type 3 (MCS-1 to MCS-4), 32 bits.
struct egprs_header_type3 {
    uint8_t tfi;
    uint8_t rrbp;
    uint8_t es_p;
    uint8_t usf;
    uint16_t bsn1;
    uint8_t pr;
    uint8_t spb;
    uint8_t cps;
};
static_assert(sizeof(egprs_header_type3) == 10);
static_assert(offsetof(egprs_header_type3, cps) == 8);

// Octet-copied forms: four octets, one or two 16-bit members (most
// significant octet first), then three or four octets.
struct egprs_copied_header_11 {
    uint8_t tfi;
    uint8_t rrbp;
    uint8_t es_p;
    uint8_t usf;
    uint16_t bsn1;
    uint16_t bsn2;
    uint8_t pr;
    uint8_t cps;
    uint8_t spare;
};
static_assert(sizeof(egprs_copied_header_11) == 12);

struct egprs_copied_header_9 {
    uint8_t tfi;
    uint8_t rrbp;
    uint8_t es_p;
    uint8_t usf;
    uint16_t bsn1;
    uint8_t pr;
    uint8_t cps;
    uint8_t spare;
};
static_assert(sizeof(egprs_copied_header_9) == 10);

struct egprs_copied_header_10 {
    uint8_t tfi;
    uint8_t rrbp;
    uint8_t es_p;
    uint8_t usf;
    uint16_t bsn1;
    uint8_t pr;
    uint8_t spb;
    uint8_t cps;
    uint8_t spare;
};
static_assert(sizeof(egprs_copied_header_10) == 10);

}  // namespace ksv::rr
