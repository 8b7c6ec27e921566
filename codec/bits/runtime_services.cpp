#include "codec/bits/runtime_services.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ksv {

namespace {
void* allocate_block(size_t size) { return std::malloc(size); }
void release_block(void* block) { std::free(block); }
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
        std::free(old_block);
    }
    return block;
}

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
