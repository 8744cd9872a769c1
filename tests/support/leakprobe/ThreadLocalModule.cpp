// A library with thread-local data of the dynamic kind, for the leak checker's tests: loaded after
// start-up, as the GL driver's libraries are, each thread gets its block of it from the heap on
// first use.

#include <cstddef>

namespace {

constexpr size_t kBlockBytes = 16;

__attribute__((tls_model("global-dynamic"))) thread_local char block[kBlockBytes];

} // namespace

// Where this thread's block lies; the first call on a thread makes it.
extern "C" __attribute__((visibility("default"))) void* ThreadLocalBlock()
{
    return block;
}

extern "C" __attribute__((visibility("default"))) size_t ThreadLocalBlockBytes()
{
    return kBlockBytes;
}
