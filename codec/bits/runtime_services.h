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

// A result's nested blocks carved from the result's own allocation. While an
// arena is current on a thread, the allocate entry takes its blocks from it
// (while it has room; then from the heap), and the release and reallocate
// entries leave every block inside it alone: they go with the allocation
// that holds the arena. An arena with no room only adds up what was asked
// of it, so a caller can learn the room a structure's init needs.
struct result_arena {
    uint8_t* begin = nullptr;
    uint8_t* next = nullptr;
    uint8_t* end = nullptr;
    uint32_t wanted = 0;  // octets asked of it, each block rounded up to 8
};

// Makes `arena` current on this thread for the scope's life; the previous
// one (if any) is current again afterwards.
class arena_scope {
public:
    explicit arena_scope(result_arena& arena);
    ~arena_scope();
    arena_scope(const arena_scope&) = delete;
    arena_scope& operator=(const arena_scope&) = delete;

private:
    result_arena* previous_;
};

// The octets an arena gives a block of `size`.
constexpr uint32_t arena_block_octets(uint32_t size) { return (size + 7u) & ~7u; }

// The next `size` octets (8-aligned, zero) of the current arena, counted in
// its `wanted` either way; null when no arena is current, it has no room
// left or size is 0.
void* arena_carve(uint32_t size);

// Whether `block` lies inside the current arena (false when none is).
bool arena_holds(const void* block);

// Does nothing; the free function of types that own nothing.
void assertion_hook();

// One diagnostic line on standard output: "%s %d %d" with (text, number, 0).
void overflow_report(const char* text, int number);

}  // namespace ksv
