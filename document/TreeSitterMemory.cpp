#include "document/TreeSitterMemory.h"

#include <malloc.h>
#include <tree_sitter/api.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define QUARN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARN_ADDRESS_SANITIZER 1
#endif
#endif

#ifndef QUARN_ADDRESS_SANITIZER
namespace {

// Blocks are kept in classes by the bytes they hold: class c holds blocks of
// at least 16 * c + 8 bytes, what the C library gives a request of that many
// (its blocks hold 8 bytes less than a multiple of 16), so any of them serves
// a request of up to 16 * c + 8 bytes.
constexpr std::size_t classWidth = 16;
constexpr std::size_t classCount = 32;

std::size_t classHolding(std::size_t bytes) {
    return (bytes - 8) / classWidth;
}

std::size_t classServing(std::size_t size) {
    return (size + 8 + classWidth - 1) / classWidth - 1;
}

std::size_t bytesOf(std::size_t sizeClass) {
    return sizeClass * classWidth + 8;
}

// What one thread keeps at most, in bytes.
constexpr std::size_t budget = std::size_t{4} << 20;

// The kept blocks of each class are a list threaded through the blocks. A
// plain struct, so that it can be used while the thread's other objects are
// being destroyed; `closed` once the thread has released its blocks.
struct Cache {
    void* first[classCount];
    std::size_t kept;
    bool registered;
    bool closed;
};

thread_local Cache cache;

void releaseAll() {
    for (void*& block : cache.first) {
        while (block != nullptr) {
            void* next = *static_cast<void**>(block);
            std::free(block);
            block = next;
        }
    }
    cache.kept = 0;
    cache.closed = true;
}

// Releases the thread's blocks when it ends.
struct Releaser {
    ~Releaser() { releaseAll(); }
};
thread_local Releaser releaser;

void* take(std::size_t size) {
    const std::size_t sizeClass = classServing(size);
    if (sizeClass >= classCount || cache.first[sizeClass] == nullptr) {
        return nullptr;
    }
    void* block = cache.first[sizeClass];
    cache.first[sizeClass] = *static_cast<void**>(block);
    cache.kept -= bytesOf(sizeClass);
    return block;
}

bool keep(void* block) {
    if (cache.closed) {
        return false;
    }
    const std::size_t bytes = malloc_usable_size(block);
    if (bytes < sizeof(void*)) {
        return false;
    }
    const std::size_t sizeClass = classHolding(bytes);
    if (sizeClass >= classCount || cache.kept + bytesOf(sizeClass) > budget) {
        return false;
    }
    if (!cache.registered) {
        cache.registered = true;
        static_cast<void>(&releaser);  // its destructor runs when the thread ends
    }
    *static_cast<void**>(block) = cache.first[sizeClass];
    cache.first[sizeClass] = block;
    cache.kept += bytesOf(sizeClass);
    return true;
}

// As tree-sitter's own allocation functions do, a failed allocation ends the
// process: tree-sitter does not check for one.
void* orAbort(void* block, std::size_t size) {
    if (block == nullptr && size != 0) {
        std::fprintf(stderr, "tree-sitter failed to allocate %zu bytes\n", size);
        std::abort();
    }
    return block;
}

void* allocate(std::size_t size) {
    void* block = take(size);
    return block != nullptr ? block : orAbort(std::malloc(size), size);
}

void* allocateZeroed(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) {
        return orAbort(nullptr, SIZE_MAX);
    }
    void* block = take(count * size);
    if (block == nullptr) {
        return orAbort(std::calloc(count, size), count * size);
    }
    std::memset(block, 0, count * size);
    return block;
}

void* reallocate(void* block, std::size_t size) {
    return orAbort(std::realloc(block, size), size);
}

void release(void* block) {
    if (block != nullptr && !keep(block)) {
        std::free(block);
    }
}

}  // namespace
#endif

void cacheTreeSitterBlocks() {
#ifndef QUARN_ADDRESS_SANITIZER
    static const bool installed = [] {
        ts_set_allocator(allocate, allocateZeroed, reallocate, release);
        // The blocks past the budget go back to the C library, and those of
        // up to 128 bytes to its fast bins, which it merges only when a block
        // of a kilobyte or more is asked for. Dropping the tree of a large
        // text left hundreds of thousands there, and the next such request,
        // often in the next keystroke, spent milliseconds merging them, more
        // the larger the text. Without fast bins a block is merged as it is
        // freed.
        mallopt(M_MXFAST, 0);
        return true;
    }();
    static_cast<void>(installed);
#endif
}
