// The codec records of each message group, gathered by the registry.
#pragma once

#include <span>

#include "codec/rr/describe/build.h"
#include "codec/rr/describe/operations.h"
#include "codec/rr/rr_registry.h"

namespace ksv::rr {

template <class T>
constexpr rr_codec make_codec(uint16_t structure_id, const char* name) {
    return {structure_id,           uint16_t(sizeof(T)),       name, &type_codec<T>::init, &type_codec<T>::decode,
            &type_codec<T>::encode, &type_codec<T>::release, &type_codec<T>::print, &type_codec<T>::encode_within,
            &type_codec<T>::layout, &build_structure<T>};
}

std::span<const rr_codec> ccch_codecs();
std::span<const rr_codec> bcch_codecs();
std::span<const rr_codec> dcch_codecs();
std::span<const rr_codec> sacch_codecs();
std::span<const rr_codec> rlcmac_ul_codecs();
// The messages beyond the catalogue, with ids of their own.
std::span<const rr_codec> added_rr_codecs();

}  // namespace ksv::rr
