#include "platform/HeapThresholds.h"

// Any header of the C library tells which library it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {
namespace {

constexpr int kMappedOnItsOwnFrom = 16 * 1024 * 1024;
constexpr int kTopGivenBackFrom = 64 * 1024 * 1024;

} // namespace

void FixHeapThresholds()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMappedOnItsOwnFrom);
    mallopt(M_TRIM_THRESHOLD, kTopGivenBackFrom);
#endif
}

} // namespace platform
