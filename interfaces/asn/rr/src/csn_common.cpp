/*
 * Keeps the memory behind a message structure and supplies the bit-copy, padding and named-value
 * helpers used while one is processed. A result block starts with its memory list, followed by the
 * structure; csn_alloc records heap blocks in that list, while blocks carved from the arena take
 * no slot. Errors leave through csn_fail, a longjmp to the failurePoint of the context, so a
 * setjmp on it must still be active when such a function is called. Named values form a chain in
 * the context whose nodes come from csn_alloc too.
 */
#include "interfaces/asn/rr/src/csn_common.h"

#include <cstdlib>
#include <cstring>

#include "codec/bits/bits.h"
#include "codec/bits/runtime_services.h"

namespace ksv::csn {

namespace {

// A broken precondition goes to the assertion hook; the operation continues.
inline void csn_check(bool holds) {
    if (!holds) services.assertion();
}

// Undoes the offset csn_result_create adds, so it holds only for a pointer made there.
inline csn_memory_list* list_of_result(void* result) {
    return reinterpret_cast<csn_memory_list*>(static_cast<uint8_t*>(result) - csn_result_header);
}

}  // namespace

// The list is full when next_free reaches block_end, the address of the link. That works only
// while link directly follows the last slot, here and in csn_memory_chunk.
void csn_list_init(csn_memory_list* list) {
    for (void*& s : list->slot) s = nullptr;
    list->link = nullptr;
    list->next_free = &list->slot[0];
    list->block_end = &list->link;
}

// A pointer that is already set is kept as it is, so the caller must start it at null.
void csn_result_create(void** result, uint32_t size) {
    if (*result != nullptr) return;
    void* block = zeroing_alloc(size + csn_result_header);
    if (block == nullptr) return;  // the caller sees the pointer still null
    csn_list_init(static_cast<csn_memory_list*>(block));
    *result = static_cast<uint8_t*>(block) + csn_result_header;
}

// The structure itself goes too, as it shares one allocation with the list; the caller's pointer
// is not cleared.
void csn_result_release(void* result) {
    if (result != nullptr) csn_release_all(list_of_result(result));
}

// A failed allocation is not reported here: memoryList stays null, and the next csn_alloc fails on
// it.
void csn_list_create(csn_context* context) {
    auto* list = static_cast<csn_memory_list*>(zeroing_alloc(sizeof(csn_memory_list)));
    if (list != nullptr) csn_list_init(list);
    context->memoryList = list;
}

void csn_list_release(csn_context* context) {
    csn_release_all(context->memoryList);
    context->memoryList = nullptr;
}

void csn_release_all(csn_memory_list* list) {
    if (list == nullptr) return;
    // Slots from next_free on were never filled.
    bool filled = true;
    for (void*& s : list->slot) {
        if (&s == list->next_free) {
            filled = false;
            break;
        }
        // Null stands for a block of size 0, a failed allocation or a block given up through
        // csn_forget.
        if (s != nullptr) std::free(s);
    }
    csn_memory_chunk* chunk = list->link;
    while (chunk != nullptr) {
        for (void*& s : chunk->slot) {
            // Once the first unused slot has been met, later slots are skipped but the remaining
            // chunks are still freed. With a full last block next_free matches no slot, so all of
            // its slots are visited.
            if (!filled || &s == list->next_free) {
                filled = false;
                break;
            }
            if (s != nullptr) std::free(s);
        }
        csn_memory_chunk* next = chunk->link;
        std::free(chunk);
        chunk = next;
    }
    std::free(list);
}

void* csn_zalloc(void** pointer, uint32_t size) {
    *pointer = size == 0 ? nullptr : zeroing_alloc(size);
    return *pointer;
}

// The memory list is not updated: a recorded block freed here would be freed again by
// csn_release_all.
void csn_free_clear(void** pointer) {
    if (*pointer == nullptr) return;
    if (!arena_holds(*pointer)) std::free(*pointer);
    *pointer = nullptr;
}

namespace {
// A block carved from the room behind the result a decoder fills (the
// dispatchers make that room current for the run) goes with the result's
// own allocation: it takes no slot, and its size sits in the 8 octets in
// front of it, for a resize.
constexpr uint32_t carved_prefix = 8;

// A size of 12 takes 20 octets, and the caller gets the address 8 octets in. Without room,
// *pointer is left unchanged.
void* carve(void** pointer, uint32_t size) {
    auto* block = static_cast<uint8_t*>(arena_carve(size + carved_prefix));
    if (block == nullptr) return nullptr;
    std::memcpy(block, &size, sizeof size);
    *pointer = block + carved_prefix;
    return *pointer;
}

// Valid only for a block made by carve, hence the arena_holds test before the call.
uint32_t carved_size(const void* block) {
    uint32_t size;
    std::memcpy(&size, static_cast<const uint8_t*>(block) - carved_prefix, sizeof size);
    return size;
}
}  // namespace

// Tries the arena first, then a heap block with a slot. Null comes back only for size 0, which
// still uses up a slot; a failure does not return.
void* csn_alloc(csn_context* context, void** pointer, uint32_t size) {
    csn_memory_list* list = context->memoryList;
    if (list == nullptr) csn_fail(context, csn_common_file, csn_site_alloc_without_list);
    if (size != 0 && size <= zeroing_alloc_limit) {
        if (void* block = carve(pointer, size)) return block;
    }
    if (reinterpret_cast<void*>(list->next_free) == reinterpret_cast<void*>(list->block_end)) {
        // The zeroed chunk has a null link, which ends the walks over the chunks. If this
        // allocation fails, the list is unchanged and can still be released.
        auto* chunk = static_cast<csn_memory_chunk*>(zeroing_alloc(sizeof(csn_memory_chunk)));
        if (chunk == nullptr) csn_fail(context, csn_common_file, __LINE__);
        *list->block_end = chunk;
        list->next_free = &chunk->slot[0];
        list->block_end = &chunk->link;
    }
    // Recorded before the check so that a failed allocation still fills
    // its slot (with null) like a block of size 0.
    void* block = csn_zalloc(pointer, size);
    *list->next_free++ = block;
    if (block == nullptr && size != 0) csn_fail(context, csn_common_file, __LINE__);
    return block;
}

// Compares addresses only. A carved block has no slot and gives null; a null block matches the
// first null slot, which lets csn_realloc record a block that began with size 0.
void** csn_find_slot(csn_context* context, void* const* block) {
    csn_memory_list* list = context->memoryList;
    if (list == nullptr) csn_fail(context, csn_common_file, csn_site_find_without_list);
    void* wanted = *block;
    for (void*& s : list->slot)
        if (s == wanted) return &s;
    for (csn_memory_chunk* chunk = list->link; chunk != nullptr; chunk = chunk->link)
        for (void*& s : chunk->slot)
            if (s == wanted) return &s;
    return nullptr;
}

// Resizes a block and keeps its record in step. On the heap path size 0 becomes 1 octet, so
// realloc neither frees the block nor returns null for that reason, and octets added by growth are
// not zeroed.
void* csn_realloc(csn_context* context, void** pointer, uint32_t new_size) {
    void* old_block = *pointer;
    // A carved block moves to a new block (carved again while there is
    // room, else a recorded heap block); the old octets stay where they are.
    if (arena_holds(old_block)) {
        const uint32_t old_size = carved_size(old_block);
        void* block = nullptr;
        // A failure leaves here before *pointer changes, so the caller still holds the old block.
        csn_alloc(context, &block, new_size);
        if (block != nullptr) std::memcpy(block, old_block, old_size < new_size ? old_size : new_size);
        *pointer = block;
        return block;
    }
    // Blocks are no larger than the zero-filling allocator gives.
    void* block = new_size <= zeroing_alloc_limit ? std::realloc(old_block, new_size == 0 ? 1 : new_size) : nullptr;
    if (block == nullptr) csn_fail(context, csn_common_file, __LINE__);  // the old block stays recorded
    *pointer = block;
    // The old address serves only as a search key. Its slot must take the new one, or
    // csn_release_all would free a block that realloc has already moved.
    void** slot = csn_find_slot(context, &old_block);
    if (slot != nullptr) *slot = block;
    return block;
}

// From here on a heap block belongs to the caller, as csn_release_all no longer sees it.
void csn_forget(csn_context* context, void* const* block) {
    void** slot = csn_find_slot(context, block);
    if (slot != nullptr) *slot = nullptr;
}

void csn_discard(csn_context* context, void* block) {
    csn_forget(context, &block);
    if (!arena_holds(block)) std::free(block);
}

// The file and site arguments are dropped; setjmp just returns 1. No destructors are run by
// longjmp, so frames it skips must hold no object that needs one.
void csn_fail(csn_context* context, const char*, int) { std::longjmp(context->failurePoint, 1); }

void csn_window_open(csn_context* context, const uint8_t* start, uint32_t octets) {
    context->startOctet = start;
    context->endOctet = start + octets;
    context->limitBitLength = 8 * octets;
    // Values named in an earlier window are no longer found; their blocks stay in the memory list
    // until it is released.
    context->namedValues = nullptr;
}

// Offsets are taken modulo 8, so the pointers must already stand at the octet holding the first
// bit: 11 means bit 3 of the first octet. A count of 13 moves 8 bits, then 5.
void csn_copy_bits(uint8_t* destination, uint32_t destination_bit, const uint8_t* source, uint32_t source_bit,
                   uint32_t count) {
    uint32_t d = destination_bit % 8;
    uint32_t s = source_bit % 8;
    while (count > 0) {
        const uint32_t n = count < 8 ? count : 8;
        bits_put(destination + d / 8, d % 8, n, bits_get(source + s / 8, s % 8, n));
        d += n;
        s += n;
        count -= n;
    }
}

// Whole octets at an offset straddle two octets of the run, both inside it;
// at offset 0 they are a copy.
void csn_bits_to_bytes(const uint8_t* source, uint32_t source_bit, uint8_t* destination, uint32_t count) {
    const uint32_t s = source_bit % 8;
    const uint32_t whole = count / 8;
    // Without this branch, offset 0 would read source[whole], which may lie past the run.
    if (s == 0) {
        if (whole > 0) std::memcpy(destination, source, whole);
    } else {
        for (uint32_t i = 0; i < whole; ++i) destination[i] = uint8_t(source[i] << s | source[i + 1] >> (8 - s));
    }
    count %= 8;
    // The rest is left-aligned with zeros behind it. For s = 3 and count = 12, one whole octet is
    // made, then 4 bits from bit 3 of source[1] are shifted up by 4.
    if (count > 0) destination[whole] = uint8_t(bits_get(source + whole, s, count) << (8 - count));
}

void csn_bytes_to_bits(uint8_t* destination, uint32_t destination_bit, const uint8_t* source, uint32_t count) {
    const uint32_t d = destination_bit % 8;
    const uint32_t whole = count / 8;
    if (d == 0) {
        if (whole > 0) std::memcpy(destination, source, whole);
    } else {
        // The first octet keeps its d leading bits; each octet of the run
        // ends in the next, whose trailing bits the next one sets.
        uint8_t* p = destination;
        for (uint32_t i = 0; i < whole; ++i, ++p) {
            // For d = 3 the mask is 0x1F: p[0] keeps its top 3 bits and takes 5 from the source,
            // while p[1] takes the other 3 on top and keeps its low 5.
            p[0] = uint8_t((p[0] & ~(0xFFu >> d)) | source[i] >> d);
            p[1] = uint8_t((p[1] & (0xFFu >> d)) | source[i] << (8 - d));
        }
    }
    count %= 8;
    // The last source octet is left-aligned, as csn_bits_to_bytes leaves it, so its leading bits
    // are shifted down first.
    if (count > 0) bits_put(destination + whole, d, count, uint32_t(source[whole]) >> (8 - count));
}

uint32_t csn_put_zeros(uint8_t* destination, uint32_t bit_offset, uint32_t count) {
    uint32_t d = bit_offset % 8;
    while (count > 0) {
        const uint32_t n = count < 8 ? count : 8;
        bits_put(destination + d / 8, d % 8, n, 0);
        d += n;
        count -= n;
    }
    return 0;
}

// Lays 0x2B in step with octet boundaries, so a start inside an octet takes the matching part of
// the pattern. With offset 3 and 20 bits: 5 bits 01011, one full 0x2B, then its top 7 bits, 0x15.
uint32_t csn_put_padding(uint8_t* destination, uint32_t bit_offset, uint32_t numBits, const csn_context* context) {
    csn_check(bit_offset < 8);                            // "bit_offset<8"
    csn_check(numBits <= context->limitBitLength);        // "numBits<=pContext->limitBitLength"
    uint32_t p = bit_offset % 8;
    uint8_t* out = destination;
    if (p != 0 && numBits > 0) {
        const uint32_t n = numBits < 8 - p ? numBits : 8 - p;
        bits_put(out, p, n, (0x2Bu >> (8 - p - n)) & bit_mask(n));
        numBits -= n;
        ++out;
    }
    for (; numBits >= 8; numBits -= 8) *out++ = 0x2B;
    if (numBits > 0) bits_put(out, 0, numBits, 0x2Bu >> (8 - numBits));
    return 0;
}

// The bits are right-aligned, the first character standing for the highest of the n. L means the
// bit equals the padding bit at its position, H that it differs; other characters match either
// value.
bool csn_lh_match(uint32_t bit_offset, uint32_t bits, const char* pLHString) {
    csn_check(bit_offset < 8);  // "bit_offset<8"
    const size_t n = pLHString != nullptr ? std::strlen(pLHString) : 0;
    // "pLHString!=NULL && strlen((char *)pLHString)>0 && strlen((char *)pLHString)<=8"
    csn_check(pLHString != nullptr && n > 0 && n <= 8);
    // The checks above do not stop the call: lengths 9 to 32 are still compared, and null or empty
    // strings end here.
    if (n == 0 || n > 32) return false;
    for (size_t i = 0; i < n; ++i) {
        const uint32_t received = (bits >> (n - 1 - i)) & 1u;
        const bool is_l = received == padding_bit(uint32_t(bit_offset + i));
        if (pLHString[i] == 'L' && !is_l) return false;
        if (pLHString[i] == 'H' && is_l) return false;
    }
    return true;
}

namespace {
csn_named_value* find_named(const char* name, csn_context* context) {
    for (csn_named_value* v = context->namedValues; v != nullptr; v = v->next)
        if (std::strcmp(v->name, name) == 0) return v;
    return nullptr;
}

uint32_t value_of(const uint8_t* block, uint32_t bit_length) { return bits_get(block, 0, bit_length); }

void release_value(csn_named_value* node, csn_context* context) { csn_discard(context, node->value); }
}  // namespace

// The node keeps both pointers without copying: the name must outlive the chain, and the value
// must be a block csn_discard can release. When a cell_params_pointer no larger than the stored
// one arrives, its block is not attached and stays with the memory list.
void csn_set_named_value(const char* name, uint8_t* value, uint32_t bit_length, csn_context* context) {
    csn_named_value* node = find_named(name, context);
    if (node != nullptr) {
        // "cell_params_pointer" keeps the largest value: it sizes the
        // parameter list that the pointers index.
        if (std::strcmp(name, "cell_params_pointer") == 0 &&
            value_of(value, bit_length) <= value_of(node->value, node->bitLength))
            return;
        release_value(node, context);
        node->value = value;
        node->bitLength = bit_length;
        return;
    }
    void* block = nullptr;
    // The node is linked only after it is filled in, so a failure here leaves the chain as it was.
    csn_alloc(context, &block, sizeof(csn_named_value));
    node = static_cast<csn_named_value*>(block);
    node->name = name;
    node->value = value;
    node->bitLength = bit_length;
    node->next = nullptr;
    csn_named_value** tail = &context->namedValues;
    while (*tail != nullptr) tail = &(*tail)->next;
    *tail = node;
}

// A name must be set before it is read, since a missing one ends the run instead of giving 0.
uint32_t csn_get_named_value(const char* name, csn_context* context) {
    const csn_named_value* node = find_named(name, context);
    if (node == nullptr) csn_fail(context, csn_common_file, csn_site_named_value_missing);
    return value_of(node->value, node->bitLength);
}

// Looks up the total bits for a count of cells, as the total is not proportional to it: 3 gives
// 28, 4 gives 36. Counts 17 to 31 give 0, and from 32 on the run fails.
uint32_t csn_fdd_cell_info_bits(const char* name, csn_context* context) {
    static constexpr uint8_t bits[17] = {0, 10, 19, 28, 36, 44, 52, 60, 67, 74, 81, 88, 95, 102, 109, 116, 122};
    const uint32_t count = csn_get_named_value(name, context);
    if (count >= 32) csn_fail(context, csn_common_file, csn_site_fdd_count);
    return count < 17 ? bits[count] : 0;
}

// Works like the FDD lookup with its own table: 20 gives 126, 21 to 31 give 0.
uint32_t csn_tdd_cell_info_bits(const char* name, csn_context* context) {
    static constexpr uint8_t bits[21] = {0,  9,  17, 25, 32, 39,  46,  53,  59,  65, 71,
                                         77, 83, 89, 95, 101, 106, 111, 116, 121, 126};
    const uint32_t count = csn_get_named_value(name, context);
    if (count >= 32) csn_fail(context, csn_common_file, csn_site_tdd_count);
    return count < 21 ? bits[count] : 0;
}

// The first failure is kept until csn_clear_failure. A non-zero word[0] marks the record as taken,
// so a status of 0 would leave it open.
void csn_record_failure(csn_failure_record* record, uint32_t code, uint32_t status) {
    if (record->word[0] != 0) return;
    record->word[2] = code;
    record->word[0] = status;
}

// The code in word[2] stays behind and means nothing while word[0] is 0.
void csn_clear_failure(csn_failure_record* record) { record->word[0] = 0; }

}  // namespace ksv::csn
