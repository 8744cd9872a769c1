#include "app/CrtRandom.h"

#include <atomic>
#include <cstdint>

namespace Zuvo {
namespace {

constexpr uint32_t kMultiplier = 214013;
constexpr uint32_t kIncrement = 2531011;

// Atomic so that a draw from another thread cannot tear the state; the sequence stays the one of a
// single generator.
std::atomic<uint32_t> state {1};

} // namespace

int CrtRand()
{
    uint32_t current = state.load(std::memory_order_relaxed);
    uint32_t next;
    do {
        next = current * kMultiplier + kIncrement;
    } while (!state.compare_exchange_weak(current, next, std::memory_order_relaxed));
    return static_cast<int>((next >> 16) & kCrtRandMax);
}

void CrtSrand(unsigned seed)
{
    state.store(seed, std::memory_order_relaxed);
}

} // namespace Zuvo
