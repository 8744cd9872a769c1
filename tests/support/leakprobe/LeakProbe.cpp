// A small program for the leak checker's tests, built with the sanitizers like the game: it asks the
// display for its video memory, opens and closes a GL window, leaks from its own code, or leaks
// from inside a library it then unloads, or places a late-loaded library's thread-local block at the
// start of a memory page, and lets the leak check at exit decide its exit status.
//
//   leak_probe video-memory
//   leak_probe gl-window
//   leak_probe own-leak <bytes>
//   leak_probe library-leak <library path> <bytes> [unpinned]
//   leak_probe thread-local-at-page-start <library path>

#include "platform/DisplaySession.h"
#include "platform/LoadedLibraries.h"
#include "platform/VideoMemory.h"
#include "render/gl/KWindowGL.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr int kUsage = 2;
constexpr int kNotDone = 3;

void* volatile ownBlock = nullptr;
// Blocks taken to steer the allocator, held to the end so that they are no leak (in static storage
// that no destructor empties before the leak check).
constexpr size_t kMostSteeringBlocks = 1 << 16;
void* steeringBlocks[kMostSteeringBlocks];

int queryVideoMemory()
{
    std::printf("video memory: %llu bytes\n", static_cast<unsigned long long>(platform::TotalVideoMemoryBytes()));
    return 0;
}

int openGlWindow()
{
    {
        KWindowGL window(true);
        if (!window.createGameWindow(64, 48, -1, true, "Leak probe"))
            return kNotDone;
        window.flipBackBuffer(false);
    }
    return platform::EndDisplaySession() ? 0 : kNotDone;
}

int leakOwnBlock(size_t bytes)
{
    queryVideoMemory();
    ownBlock = std::malloc(bytes);
    ownBlock = nullptr;
    return 0;
}

int leakInsideLibrary(const char* path, size_t bytes, bool pinned)
{
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return kNotDone;
    auto leak = reinterpret_cast<void (*)(size_t)>(dlsym(library, "LeakBlockInside"));
    if (!leak)
        return kNotDone;
    leak(bytes);
    if (pinned)
        platform::KeepLoadedLibraries();
    dlclose(library);
    return 0;
}

// The first block of a heap page, as the sanitizer's allocator hands out blocks of this size class:
// its header fills the page's first 16 bytes. A thread-local block there is the case that the leak
// check's guess at a thread-local block's bounds gets wrong.
bool atPageStart(const void* block)
{
    return reinterpret_cast<uintptr_t>(block) % 4096 == 16;
}

// Takes blocks of the thread-local block's size until the allocator's next one of that size would
// be the first of a page, then lets the library make this thread's block. The allocator hands out
// the blocks of one size class one after another, upwards or downwards.
int threadLocalAtPageStart(const char* path)
{
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return kNotDone;
    auto blockOfThread = reinterpret_cast<void* (*)()>(dlsym(library, "ThreadLocalBlock"));
    auto blockBytes = reinterpret_cast<size_t (*)()>(dlsym(library, "ThreadLocalBlockBytes"));
    if (!blockOfThread || !blockBytes)
        return kNotDone;
    const size_t bytes = blockBytes();
    uintptr_t previous = 0;
    for (void*& taken : steeringBlocks) {
        taken = std::malloc(bytes);
        const auto address = reinterpret_cast<uintptr_t>(taken);
        if (previous != 0) {
            const uintptr_t next = address + (address - previous);
            if ((next - address == 32 || address - next == 32) && atPageStart(reinterpret_cast<void*>(next)))
                break;
        }
        previous = address;
    }
    const void* block = blockOfThread();
    std::printf("thread-local block %s\n", atPageStart(block) ? "at a page start" : "elsewhere");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "video-memory" && argc == 2)
        return queryVideoMemory();
    if (mode == "gl-window" && argc == 2)
        return openGlWindow();
    if (mode == "own-leak" && argc == 3)
        return leakOwnBlock(std::strtoul(argv[2], nullptr, 10));
    if (mode == "library-leak" && (argc == 4 || (argc == 5 && std::strcmp(argv[4], "unpinned") == 0)))
        return leakInsideLibrary(argv[2], std::strtoul(argv[3], nullptr, 10), argc == 4);
    if (mode == "thread-local-at-page-start" && argc == 3)
        return threadLocalAtPageStart(argv[2]);
    std::fprintf(stderr, "usage: leak_probe video-memory | gl-window | own-leak <bytes> | "
                         "library-leak <library> <bytes> [unpinned] | thread-local-at-page-start <library>\n");
    return kUsage;
}
