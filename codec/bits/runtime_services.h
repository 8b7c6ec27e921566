// The table of allocation and memory services that the radio resource codecs
// call through, the zero-filling allocator, and the empty assertion hook.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ksv {

struct runtime_services {
    void* (*allocate)(size_t size);
    void* (*reallocate)(void* old_block, uint32_t new_size, uint32_t old_size);
    void (*release)(void* block);
    void* (*allocate_second)(size_t size);
    void (*release_second)(void* block);
    char report_text[12];
    void* (*copy)(void* destination, const void* source, size_t count);
    int (*compare)(const void* a, const void* b, size_t count);
    void* (*fill)(void* destination, int value, size_t count);
    void (*assertion)();
    int (*format)(char* buffer, const char* format, ...);
    void* (*fill_second)(void* destination, int value, size_t count);
};

// Bound once at load, never changed.
extern const runtime_services services;

constexpr uint32_t zeroing_alloc_limit = 65535;

// A new block of `size` zero octets, or null when the allocator fails or the
// size is above 65535. The two further arguments are ignored.
void* zeroing_alloc(uint32_t size, uint32_t unused_a = 0, uint32_t unused_b = 0);

// New block of new_size; copies min(new, old) octets from a non-null old block
// with a non-zero old size and frees it. Returns null (and keeps the old
// block) when the allocation fails.
void* services_realloc(void* old_block, uint32_t new_size, uint32_t old_size);

// Copies four octets at a time while four remain, then one at a time.
void* services_copy(void* destination, const void* source, size_t count);

// Does nothing; the free function of types that own nothing.
void assertion_hook();

// One diagnostic line on standard output: "%s %d %d" with (text, number, 0).
void overflow_report(const char* text, int number);

}  // namespace ksv
