/*
 * Tests the program's own aligned allocation calls, free, realloc, reallocarray and
 * malloc_usable_size, which give a block of at least kOwnMappingFrom bytes with a power-of-two
 * alignment of at most 4096 whole pages of its own, counted in MappedAlignedBytes. Each test reads
 * that count first and expects it back once its blocks are freed, so no test depends on another's
 * leftovers. Fill and Holds write and check a seeded byte pattern, showing whether bytes survive a
 * move or other threads, and Mapped shows whether freed pages went back to the system.
 */
#include "platform/AlignedBlockMappings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <malloc.h>
#include <string>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using platform::kOwnMappingFrom;
using platform::MappedAlignedBytes;

const size_t kPage = static_cast<size_t>(::sysconf(_SC_PAGESIZE));

size_t WholePages(size_t size)
{
    // Rounds up to whole pages: with 4096-byte pages, 4194307 bytes become 1025 pages, 4198400
    // bytes.
    return (size + kPage - 1) / kPage * kPage;
}

// Whether every page of the range is mapped: mincore fails with ENOMEM on a page that is not.
bool Mapped(const void* block, size_t length)
{
    // mincore writes one byte per page, so the vector must hold a byte for each page the length
    // touches.
    std::vector<unsigned char> resident(WholePages(length) / kPage);
    return ::mincore(const_cast<void*>(block), length, resident.data()) == 0;
}

void Fill(void* block, size_t size, unsigned char seed)
{
    auto* bytes = static_cast<unsigned char*>(block);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>(seed + i * 7);
}

bool Holds(const void* block, size_t size, unsigned char seed)
{
    const auto* bytes = static_cast<const unsigned char*>(block);
    for (size_t i = 0; i < size; ++i)
        if (bytes[i] != static_cast<unsigned char>(seed + i * 7))
            return false;
    return true;
}

enum class Call { PosixMemalign, AlignedAlloc, Memalign };

void* Allocate(Call call, size_t alignment, size_t size)
{
    switch (call) {
    case Call::PosixMemalign: {
        void* block = nullptr;
        return ::posix_memalign(&block, alignment, size) == 0 ? block : nullptr;
    }
    case Call::AlignedAlloc:
        return ::aligned_alloc(alignment, size);
    case Call::Memalign:
        return ::memalign(alignment, size);
    }
    // Not reached for any of the three enumerators; it keeps every path returning a value.
    return nullptr;
}

struct Ask {
    const char* name;
    Call call;
    size_t alignment;
    size_t size;
    bool ownMapping;
};

// The first four meet both conditions for a mapping of their own; the last four each miss one, by
// size, by alignment past a page, or by an alignment that is not a power of two.
const Ask kAsks[] = {
    {"a texture's block", Call::PosixMemalign, 64, 1 << 20, true},
    {"the smallest mapped block", Call::PosixMemalign, 64, kOwnMappingFrom, true},
    {"a size off the pages", Call::AlignedAlloc, 16, 4 * 1024 * 1024 + 3, true},
    {"a page's alignment", Call::Memalign, 4096, 300 * 1024, true},
    {"just below the bound", Call::PosixMemalign, 64, kOwnMappingFrom - 1, false},
    {"a small block", Call::AlignedAlloc, 64, 1024, false},
    {"an alignment past a page", Call::PosixMemalign, 2 * 4096, 1 << 20, false},
    {"an alignment that is not a power of two", Call::Memalign, 48, 1 << 20, false},
};

TEST(AlignedBlockMappingsTest, TheProgramIsBuiltWithTheReplacement)
{
    EXPECT_TRUE(platform::AlignedBlocksMapped());
}

// A large block with at most a page's alignment lies in pages of its own, which go back to the
// system when it is freed; every other block comes from the heap and goes back to it.
TEST(AlignedBlockMappingsTest, OnlyLargeBlocksOfAtMostAPagesAlignmentGetMappingsOfTheirOwn)
{
    for (const Ask& ask : kAsks) {
        SCOPED_TRACE(ask.name);
        const size_t before = MappedAlignedBytes();
        void* const block = Allocate(ask.call, ask.alignment, ask.size);
        ASSERT_NE(block, nullptr);
        // bit_ceil lets the 48 case pass only at 64, the power of two an alignment of 48 is
        // rounded up to.
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % std::bit_ceil(ask.alignment), 0u);
        Fill(block, ask.size, 5);
        EXPECT_TRUE(Holds(block, ask.size, 5));
        EXPECT_GE(::malloc_usable_size(block), ask.size);
        if (ask.ownMapping) {
            EXPECT_EQ(MappedAlignedBytes(), before + WholePages(ask.size));
            // For a block in its own pages the usable size is the whole pages, not the size asked
            // for.
            EXPECT_EQ(::malloc_usable_size(block), WholePages(ask.size));
        } else {
            EXPECT_EQ(MappedAlignedBytes(), before);
        }
        std::free(block);
        EXPECT_EQ(MappedAlignedBytes(), before);
        if (ask.ownMapping) {
            // The pointer is only passed to mincore here, which fails once the pages are unmapped.
            EXPECT_FALSE(Mapped(block, ask.size)) << "the pages were not given back";
        }
    }
}

TEST(AlignedBlockMappingsTest, PosixMemalignRefusesAnAlignmentItCannotMeet)
{
    for (const size_t alignment : {size_t(0), size_t(4), size_t(24), size_t(3 * 4096)}) {
        SCOPED_TRACE(alignment);
        // The variable points at itself so the check below can tell whether posix_memalign wrote a
        // result.
        void* block = &block;
        EXPECT_EQ(::posix_memalign(&block, alignment, 1 << 20), EINVAL);
        EXPECT_EQ(block, &block) << "the result was written";
    }
}

// A mapped block taken to another size keeps its bytes, wherever it ends up.
TEST(AlignedBlockMappingsTest, ReallocOfAMappedBlockKeepsItsBytes)
{
    struct Case {
        const char* name;
        size_t to;
        bool staysMapped;
    };
    const size_t from = 1 << 20;
    // Only a shrink that stays at or above the bound keeps the block in place; growing, or
    // shrinking below the bound, moves the bytes to a heap block and takes the original pages out
    // of the count.
    const Case cases[] = {
        {"larger", 2 * from, false},
        {"smaller, still large", kOwnMappingFrom, true},
        {"small", 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = MappedAlignedBytes();
        void* const block = ::aligned_alloc(64, from);
        ASSERT_NE(block, nullptr);
        Fill(block, from, 9);
        void* const moved = std::realloc(block, c.to);
        ASSERT_NE(moved, nullptr);
        EXPECT_TRUE(Holds(moved, std::min(from, c.to), 9));
        EXPECT_EQ(moved == block, c.staysMapped);
        // A block that stays keeps its original 1 MiB of pages in the count, not the smaller size.
        EXPECT_EQ(MappedAlignedBytes(), before + (c.staysMapped ? WholePages(from) : 0));
        std::free(moved);
        EXPECT_EQ(MappedAlignedBytes(), before);
    }
}

TEST(AlignedBlockMappingsTest, ReallocToNothingFreesAMappedBlock)
{
    const size_t before = MappedAlignedBytes();
    void* const block = ::aligned_alloc(64, 1 << 20);
    ASSERT_NE(block, nullptr);
    // Asking for zero bytes frees the mapped block and returns null, so the pages are gone rather
    // than kept at a smaller size.
    EXPECT_EQ(std::realloc(block, 0), nullptr);
    EXPECT_EQ(MappedAlignedBytes(), before);
    EXPECT_FALSE(Mapped(block, 1 << 20));
}

TEST(AlignedBlockMappingsTest, ReallocarrayThatOverflowsLeavesTheBlockAsItWas)
{
    void* const block = ::aligned_alloc(64, 1 << 20);
    ASSERT_NE(block, nullptr);
    Fill(block, 1 << 20, 3);
    // Called through a pointer the compiler does not follow, which would take the call that fails
    // for one that frees the block.
    void* (*volatile resize)(void*, size_t, size_t) = ::reallocarray;
    errno = 0;
    // SIZE_MAX / 2 times 4 overflows size_t, so the call fails with ENOMEM before touching the
    // block.
    EXPECT_EQ(resize(block, SIZE_MAX / 2, 4), nullptr);
    EXPECT_EQ(errno, ENOMEM);
    EXPECT_TRUE(Holds(block, 1 << 20, 3));
    // 2 times 1 MiB does not overflow, so the same block grows and keeps its first MiB.
    void* const grown = resize(block, 2, 1 << 20);
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(Holds(grown, 1 << 20, 3));
    std::free(grown);
}

// The GL driver is loaded after start and binds to what the program exports: each replaced function
// must be the one a late library finds, or its blocks and frees would miss the table.
TEST(AlignedBlockMappingsTest, ALibraryLoadedLateFindsTheReplacements)
{
    Dl_info program{};
    // The base address of the image holding MappedAlignedBytes stands for the program itself in
    // the comparison below.
    ASSERT_NE(::dladdr(reinterpret_cast<void*>(&platform::MappedAlignedBytes), &program), 0);
    for (const char* name : {"posix_memalign", "aligned_alloc", "memalign", "free", "free_sized", "free_aligned_sized",
                             "realloc", "reallocarray", "malloc_usable_size"}) {
        SCOPED_TRACE(name);
        void* const found = ::dlsym(RTLD_DEFAULT, name);
        ASSERT_NE(found, nullptr);
        Dl_info where{};
        ASSERT_NE(::dladdr(found, &where), 0);
        EXPECT_EQ(where.dli_fbase, program.dli_fbase) << "found in " << where.dli_fname;
    }
}

// Threads that take and free mapped and heap blocks at once leave every block whole and the table
// as they found it.
TEST(AlignedBlockMappingsTest, ThreadsTakeAndFreeBlocksSideBySide)
{
    const size_t before = MappedAlignedBytes();
    constexpr int kThreads = 8;
    constexpr int kRounds = 200;
    // One slot per thread, so each thread counts its failures without a lock.
    std::vector<int> failures(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &failures] {
            std::vector<std::pair<void*, size_t>> held;
            for (int round = 0; round < kRounds; ++round) {
                // Every third round takes a 4096-byte heap block; the others take a mapped block
                // growing by a page each round, kOwnMappingFrom + 4096 in round 1.
                const size_t size = round % 3 == 0 ? 4096 : kOwnMappingFrom + static_cast<size_t>(round) * 4096;
                void* block = nullptr;
                if (::posix_memalign(&block, 64, size) != 0) {
                    ++failures[t];
                    continue;
                }
                // Seeding with the thread index makes a block another thread wrote over fail
                // Holds.
                Fill(block, size, static_cast<unsigned char>(t));
                held.emplace_back(block, size);
                // Frees out of order: one of the four oldest, each round.
                if (held.size() > 4) {
                    // With five blocks held, round % 4 picks one of the four oldest; the pair is
                    // copied out before the erase removes it.
                    const auto [oldest, oldestSize] = held[round % 4];
                    if (!Holds(oldest, oldestSize, static_cast<unsigned char>(t)))
                        ++failures[t];
                    std::free(oldest);
                    held.erase(held.begin() + round % 4);
                }
            }
            for (const auto& [block, size] : held) {
                if (!Holds(block, size, static_cast<unsigned char>(t)))
                    ++failures[t];
                std::free(block);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(failures[t], 0) << "thread " << t;
    // Every mapped block was freed by its own thread, so the count returns to where it started.
    EXPECT_EQ(MappedAlignedBytes(), before);
}

} // namespace
