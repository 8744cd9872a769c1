// A small program for the leak checker's tests, built with the sanitizers like the game: it asks the
// display for its video memory, opens and closes a GL window, leaks from its own code, or leaks
// from inside a library it then unloads, and lets the leak check at exit decide its exit status.
//
//   leak_probe video-memory
//   leak_probe gl-window
//   leak_probe own-leak <bytes>
//   leak_probe library-leak <library path> <bytes> [unpinned]

#include "platform/DisplaySession.h"
#include "platform/LoadedLibraries.h"
#include "platform/VideoMemory.h"
#include "render/gl/KWindowGL.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kUsage = 2;
constexpr int kNotDone = 3;

void* volatile ownBlock = nullptr;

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
    std::fprintf(stderr, "usage: leak_probe video-memory | gl-window | own-leak <bytes> | "
                         "library-leak <library> <bytes> [unpinned]\n");
    return kUsage;
}
