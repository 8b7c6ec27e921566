// The CSN.1 results whose structures were copied by value into a local
// result: one record per copy, keyed by the copy's address. The record keeps
// the decoder's memory (which the copy's pointers refer to) alive until the
// local result holding the copy is released. Any number of records may be
// outstanding; every operation may run on several threads at once.
#pragma once

#include <cstddef>

namespace ksv::api {

// Records that `copy` was made of the CSN.1 result `structure`. False when
// the record could not be stored (out of memory): the caller still owns
// `structure`.
bool pending_record(const void* copy, void* structure);

// Releases the CSN.1 result recorded for `copy` and drops the record. False
// when no record is held for that address (nothing is done).
bool pending_release(const void* copy);

// Records held now (for tests and leak checks).
size_t pending_count();

}  // namespace ksv::api
