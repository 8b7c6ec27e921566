#include "codec/bits/runtime_services.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ksv {

namespace {
// Looked up on every allocation and release of the radio resource family:
// in the ELF builds it sits in the static TLS block (one load, no call).
#if defined(__ELF__)
#define KSV_FAST_TLS __attribute__((tls_model("initial-exec")))
#else
#define KSV_FAST_TLS
#endif
KSV_FAST_TLS thread_local result_arena* current_arena = nullptr;

bool in_current_arena(const void* block) {
    const result_arena* a = current_arena;
    if (a == nullptr || block == nullptr) return false;
    const auto* p = static_cast<const uint8_t*>(block);
    return p >= a->begin && p < a->end;
}

void* allocate_block(size_t size) {
    if (current_arena != nullptr && size <= zeroing_alloc_limit) {
        if (void* block = arena_carve(uint32_t(size))) return block;
    }
    return std::malloc(size);
}
void release_block(void* block) {
    if (!in_current_arena(block)) std::free(block);
}
void* fill_block(void* destination, int value, size_t count) { return std::memset(destination, value, count); }
void* copy_block(void* destination, const void* source, size_t count) { return std::memcpy(destination, source, count); }
int compare_blocks(const void* a, const void* b, size_t count) { return std::memcmp(a, b, count); }
}  // namespace

const runtime_services services = {
    allocate_block,
    services_realloc,
    release_block,
    allocate_block,
    release_block,
    {'%', 's', ' ', '%', 'd', ' ', '%', 'd', 0, 0, 0, 0},
    copy_block,
    compare_blocks,
    fill_block,
    assertion_hook,
    std::sprintf,
    fill_block,
};

void* zeroing_alloc(uint32_t size, uint32_t, uint32_t) {
    if (size > zeroing_alloc_limit) return nullptr;
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) return nullptr;
    std::memset(block, 0, size);
    return block;
}

void* services_copy(void* destination, const void* source, size_t count) {
    auto* d = static_cast<uint8_t*>(destination);
    const auto* s = static_cast<const uint8_t*>(source);
    while (count >= 4) {
        std::memcpy(d, s, 4);
        d += 4;
        s += 4;
        count -= 4;
    }
    while (count-- > 0) *d++ = *s++;
    return destination;
}

void* services_realloc(void* old_block, uint32_t new_size, uint32_t old_size) {
    void* block = std::malloc(new_size == 0 ? 1 : new_size);
    if (block == nullptr) return nullptr;
    if (old_block != nullptr && old_size != 0) {
        services_copy(block, old_block, new_size < old_size ? new_size : old_size);
        release_block(old_block);
    }
    return block;
}

void* arena_carve(uint32_t size) {
    result_arena* a = current_arena;
    if (a == nullptr || size == 0 || size > zeroing_alloc_limit) return nullptr;
    const uint32_t octets = arena_block_octets(size);
    a->wanted += octets;
    // The room lies in a zero-filled result block and each octet of it is
    // handed out once (a block copied from an image has none left).
    if (octets > uint32_t(a->end - a->next)) return nullptr;
    void* block = a->next;
    a->next += octets;
    return block;
}

bool arena_holds(const void* block) { return in_current_arena(block); }

arena_scope::arena_scope(result_arena& arena) : previous_(current_arena) { current_arena = &arena; }
arena_scope::~arena_scope() { current_arena = previous_; }

void assertion_hook() {}

// The report text has three conversions and the callers give two values;
// the third prints 0. A null text prints as the C run times print it. The
// line goes out in one write so that reports of several threads do not mix.
void overflow_report(const char* text, int number) {
    char line[256];
    const int length =
        std::snprintf(line, sizeof line, services.report_text, text != nullptr ? text : "(null)", number, 0);
    if (length < 0) return;
    const size_t end = size_t(length) < sizeof line - 1 ? size_t(length) : sizeof line - 1;
    line[end] = '\n';
    std::fwrite(line, 1, end + 1, stdout);
}

}  // namespace ksv
