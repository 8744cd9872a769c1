// A stand-in for the system's software GL driver, for the leak checker's tests. Loaded in place of
// the real driver (LIBGL_DRIVERS_PATH), it hands the GL loader the real driver's entry points and,
// like the real one, keeps a block of memory that only its own data points at: a block that is
// reachable while the driver is loaded and leaked once it is unloaded. Copied under the names of
// other system libraries, it leaks a block on request from inside that library.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr size_t kHeldBytes = 128;

void* realDriver = nullptr;
// Both blocks are made on a thread of the library's own: no other library stands on their stacks,
// and no stale copy of a pointer outlives the thread's stack.
void* volatile heldBlock = nullptr;
void* volatile droppedBlock = nullptr;

using GetExtensions = const void** (*)();

} // namespace

extern "C" __attribute__((visibility("default"))) const void** __driDriverGetExtensions_swrast()
{
    // Tells the test that the GL loader took the stand-in.
    std::fputs("stand-in driver loaded\n", stderr);
    if (!heldBlock)
        std::thread([] { heldBlock = std::malloc(kHeldBytes); }).join();
    if (!realDriver)
        realDriver = dlopen(ZUVO_SYSTEM_SOFTWARE_DRIVER, RTLD_NOW | RTLD_GLOBAL);
    auto real = realDriver ? reinterpret_cast<GetExtensions>(dlsym(realDriver, "__driDriverGetExtensions_swrast"))
                           : nullptr;
    return real ? real() : nullptr;
}

extern "C" __attribute__((visibility("default"))) void LeakBlockInside(size_t bytes)
{
    std::thread([bytes] {
        droppedBlock = std::malloc(bytes);
        droppedBlock = nullptr;
    }).join();
}

__attribute__((destructor)) static void unloadRealDriver()
{
    if (realDriver)
        dlclose(realDriver);
}
