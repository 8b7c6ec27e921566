// The CSN.1 run-time: the context of one encode or decode run, the memory
// list that owns every block a run allocates, named values, the failure exit
// and the bit-run helpers shared by every CSN.1 codec.
//
// The failure exit is setjmp/longjmp: csn_fail jumps straight back to the
// top-level codec that armed the context (failurePoint), so no codec code
// runs after the failing site. Arming costs one register save per message;
// nothing is paid per field, no unwind tables are needed, and nothing can
// cross the C boundary. Every frame the jump leaves must therefore be
// trivially destructible: codec code holds nothing but memory-list blocks,
// plain structs and references (no std::vector, std::string or other RAII
// owners), and everything it allocates is already recorded in the list.
#pragma once

#include <csetjmp>
#include <cstddef>
#include <cstdint>

#include "interfaces/asn/rr/src/csn_registry.h"

namespace ksv::csn {

constexpr uint32_t csn_header_slots = 19;
constexpr uint32_t csn_chunk_slots = 4;

// A chunk of 4 further slots, then the link to the next chunk.
struct csn_memory_chunk {
    void* slot[csn_chunk_slots];
    csn_memory_chunk* link;
};

// 19 slots, the link to the first chunk, the slot that receives the next
// recorded block and the link word that ends the block of slots being filled.
struct csn_memory_list {
    void* slot[csn_header_slots];
    csn_memory_chunk* link;
    void** next_free;
    csn_memory_chunk** block_end;
};

// A named length or count that a later part of a message refers to.
struct csn_named_value {
    const char* name;  // constant text, not copied
    uint8_t* value;    // bits most significant first, owned by the memory list
    uint32_t bitLength;
    csn_named_value* next;
};

static_assert(sizeof(csn_memory_chunk) == (csn_chunk_slots + 1) * sizeof(void*));
static_assert(sizeof(csn_memory_list) == (csn_header_slots + 3) * sizeof(void*));
static_assert(offsetof(csn_memory_list, link) == csn_header_slots * sizeof(void*));
static_assert(sizeof(csn_named_value) == 4 * sizeof(void*));


// The memory list header in front of a decoded result.
constexpr uint32_t csn_result_header = sizeof(csn_memory_list);

struct csn_context {
    const uint8_t* startOctet;
    const uint8_t* endOctet;
    uint32_t limitBitLength;
    std::jmp_buf failurePoint;
    csn_memory_list* memoryList;
    csn_named_value* namedValues;
};

// Source names the failing sites pass to csn_fail.
inline constexpr const char csn_common_file[] = "csn_common";
inline constexpr const char csn_decode_file[] = "zel_csn_decode";
inline constexpr const char csn_encode_file[] = "zel_csn_encode";

// Failure sites of the run-time itself.
enum csn_site : int {
    csn_site_alloc_without_list = 87,
    csn_site_find_without_list = 114,
    csn_site_named_value_missing = 872,
    csn_site_fdd_count = 947,
    csn_site_tdd_count = 988,
};

// Result blocks and stand-alone lists.
void csn_result_create(void** result, uint32_t size);
void csn_result_release(void* result);
void csn_list_init(csn_memory_list* list);
void csn_list_create(csn_context* context);
void csn_list_release(csn_context* context);
void csn_release_all(csn_memory_list* list);

// Blocks. A failed allocation fails the run (csn_alloc, csn_realloc) or
// yields null (csn_zalloc).
void* csn_zalloc(void** pointer, uint32_t size);
void csn_free_clear(void** pointer);
void* csn_alloc(csn_context* context, void** pointer, uint32_t size);
void** csn_find_slot(csn_context* context, void* const* block);
void* csn_realloc(csn_context* context, void** pointer, uint32_t new_size);
void csn_forget(csn_context* context, void* const* block);
// csn_forget, then free: a temporary block released before the run ends.
void csn_discard(csn_context* context, void* block);

[[noreturn]] void csn_fail(csn_context* context, const char* file, int line);

void csn_window_open(csn_context* context, const uint8_t* start, uint32_t octets);

// Bit runs; offsets count from the most significant bit and are taken mod 8.
void csn_copy_bits(uint8_t* destination, uint32_t destination_bit, const uint8_t* source, uint32_t source_bit,
                   uint32_t count);
void csn_bits_to_bytes(const uint8_t* source, uint32_t source_bit, uint8_t* destination, uint32_t count);
void csn_bytes_to_bits(uint8_t* destination, uint32_t destination_bit, const uint8_t* source, uint32_t count);
uint32_t csn_put_zeros(uint8_t* destination, uint32_t bit_offset, uint32_t count);
uint32_t csn_put_padding(uint8_t* destination, uint32_t bit_offset, uint32_t numBits, const csn_context* context);
bool csn_lh_match(uint32_t bit_offset, uint32_t bits, const char* pLHString);

// Named values.
void csn_set_named_value(const char* name, uint8_t* value, uint32_t bit_length, csn_context* context);
uint32_t csn_get_named_value(const char* name, csn_context* context);
uint32_t csn_fdd_cell_info_bits(const char* name, csn_context* context);
uint32_t csn_tdd_cell_info_bits(const char* name, csn_context* context);

// Failure records.
void csn_record_failure(csn_failure_record* record, uint32_t code, uint32_t status);
void csn_clear_failure(csn_failure_record* record);

}  // namespace ksv::csn
