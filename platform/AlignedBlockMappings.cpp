#include "platform/AlignedBlockMappings.h"

// Any header of the C library tells which library it is.
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZUVO_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZUVO_SANITIZER_ALLOCATOR 1
#endif
#endif

#if defined(__GLIBC__) && !defined(ZUVO_SANITIZER_ALLOCATOR)

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

// The C library's own entry points, which the replacements below hand every other block to.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

// Named by the link of every program (CMakeLists.txt), which so takes this file out of the library:
// nothing in the program calls it by name.
extern "C" __attribute__((used)) const char zuvo_aligned_block_mappings = 0;

namespace {

struct Mapping {
    uintptr_t start = 0;
    size_t length = 0;
};

// A few hundred textures are alive at once; a block past the table's end stays in the heap.
constexpr size_t kMaxMappings = 4096;

constexpr size_t kLargePage = 2 * 1024 * 1024;

// Sorted by start. Guarded by mappingsLock; mappingCount is also read without it, to spare the blocks
// of the heap the lock while no mapping exists.
Mapping mappings[kMaxMappings];
std::atomic<size_t> mappingCount{0};
size_t mappedBytes = 0;
std::mutex mappingsLock;

// A fork while another thread holds the lock would leave the child's only thread waiting on it for
// good at its first free: the fork takes the lock first, and both sides let it go.
void LockBeforeFork()
{
    mappingsLock.lock();
}

void UnlockAfterFork()
{
    mappingsLock.unlock();
}

[[maybe_unused]] const int forkHandlers = ::pthread_atfork(LockBeforeFork, UnlockAfterFork, UnlockAfterFork);

size_t PageSize()
{
    static const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    return page;
}

// The first mapping that starts at or after 'start'; under the lock.
Mapping* FirstFrom(uintptr_t start)
{
    Mapping* const end = mappings + mappingCount.load(std::memory_order_relaxed);
    return std::lower_bound(mappings, end, start, [](const Mapping& m, uintptr_t s) { return m.start < s; });
}

// The mapping that starts at 'start', or none; under the lock.
Mapping* Find(uintptr_t start)
{
    Mapping* const found = FirstFrom(start);
    return found != mappings + mappingCount.load(std::memory_order_relaxed) && found->start == start ? found
                                                                                                     : nullptr;
}

// Every mapping starts on a page; the heap's blocks seldom do.
bool MayBeMapped(uintptr_t start)
{
    return start != 0 && start % PageSize() == 0 && mappingCount.load(std::memory_order_relaxed) != 0;
}

bool Remember(void* block, size_t length)
{
    const auto start = reinterpret_cast<uintptr_t>(block);
    std::lock_guard<std::mutex> hold(mappingsLock);
    const size_t count = mappingCount.load(std::memory_order_relaxed);
    if (count == kMaxMappings)
        return false;
    Mapping* const at = FirstFrom(start);
    std::move_backward(at, mappings + count, mappings + count + 1);
    *at = {start, length};
    mappedBytes += length;
    mappingCount.store(count + 1, std::memory_order_relaxed);
    return true;
}

// The length of the mapping that starts at the block, or 0 when the block is not one.
size_t LengthOf(const void* block)
{
    const auto start = reinterpret_cast<uintptr_t>(block);
    if (!MayBeMapped(start))
        return 0;
    std::lock_guard<std::mutex> hold(mappingsLock);
    const Mapping* const found = Find(start);
    return found ? found->length : 0;
}

// Takes the mapping that starts at the block out of the table: its length, or 0 when the block is
// not one.
size_t Forget(const void* block)
{
    const auto start = reinterpret_cast<uintptr_t>(block);
    if (!MayBeMapped(start))
        return 0;
    std::lock_guard<std::mutex> hold(mappingsLock);
    Mapping* const found = Find(start);
    if (!found)
        return 0;
    const size_t length = found->length;
    const size_t count = mappingCount.load(std::memory_order_relaxed);
    std::move(found + 1, mappings + count, found);
    mappedBytes -= length;
    mappingCount.store(count - 1, std::memory_order_relaxed);
    return length;
}

void* MapBlock(size_t size)
{
    const size_t page = PageSize();
    if (size > SIZE_MAX - page)
        return nullptr;
    const size_t length = (size + page - 1) / page * page;
    void* const block = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
    // A texture's block is filled at once by its upload: its pages are made in one call rather than
    // one fault each, in large pages where the system offers them. Both are hints; a system without
    // them faults the pages in as they are written.
    if (length >= kLargePage)
        ::madvise(block, length, MADV_HUGEPAGE);
    ::madvise(block, length, MADV_POPULATE_WRITE);
    if (!Remember(block, length)) {
        ::munmap(block, length);
        return nullptr;
    }
    return block;
}

// A mapping starts on a page, which meets every alignment up to a page's.
void* AlignedBlock(size_t alignment, size_t size)
{
    if (size >= platform::kOwnMappingFrom && std::has_single_bit(alignment) && alignment <= PageSize())
        if (void* const block = MapBlock(size))
            return block;
    return __libc_memalign(alignment, size);
}

} // namespace

extern "C" {

int posix_memalign(void** result, size_t alignment, size_t size) noexcept
{
    if (alignment % sizeof(void*) != 0 || !std::has_single_bit(alignment))
        return EINVAL;
    void* const block = AlignedBlock(alignment, size);
    if (!block)
        return ENOMEM;
    *result = block;
    return 0;
}

void* aligned_alloc(size_t alignment, size_t size) noexcept
{
    return AlignedBlock(alignment, size);
}

void* memalign(size_t alignment, size_t size) noexcept
{
    return AlignedBlock(alignment, size);
}

void free(void* block) noexcept
{
    if (const size_t length = Forget(block)) {
        ::munmap(block, length);
        return;
    }
    __libc_free(block);
}

// C23's sized frees, which a C library of a later version offers and would take a mapping to be
// one of its own blocks.
void free_sized(void* block, size_t) noexcept
{
    free(block);
}

void free_aligned_sized(void* block, size_t, size_t) noexcept
{
    free(block);
}

void* realloc(void* block, size_t size) noexcept
{
    const size_t length = LengthOf(block);
    if (length == 0)
        return __libc_realloc(block, size);
    // As the C library does: a size of 0 frees the block.
    if (size == 0) {
        free(block);
        return nullptr;
    }
    if (size <= length && size >= platform::kOwnMappingFrom)
        return block;
    void* const moved = __libc_malloc(size);
    if (!moved)
        return nullptr;
    std::memcpy(moved, block, std::min(size, length));
    free(block);
    return moved;
}

void* reallocarray(void* block, size_t count, size_t size) noexcept
{
    size_t total = 0;
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, total);
}

size_t malloc_usable_size(void* block) noexcept
{
    if (const size_t length = LengthOf(block))
        return length;
    using UsableSize = size_t (*)(void*);
    static const auto library = reinterpret_cast<UsableSize>(::dlsym(RTLD_NEXT, "malloc_usable_size"));
    return library ? library(block) : 0;
}

} // extern "C"

namespace platform {

bool AlignedBlocksMapped()
{
    return true;
}

size_t MappedAlignedBytes()
{
    std::lock_guard<std::mutex> hold(mappingsLock);
    return mappedBytes;
}

} // namespace platform

#else

namespace platform {

bool AlignedBlocksMapped()
{
    return false;
}

size_t MappedAlignedBytes()
{
    return 0;
}

} // namespace platform

#endif
