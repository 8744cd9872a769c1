/*
 * One process-wide linear congruential state for the mini-games. Every draw advances that shared
 * state, so the order of draws across games decides the numbers each game gets.
 */
#include "minigames/common/MiniGameRandom.h"

namespace Zuvo {
namespace {

constexpr uint32_t kMultiplier = 1664525u;
constexpr uint32_t kIncrement = 1013904223u;
constexpr uint32_t kDrawMask = 0x7fffu;
constexpr int kDrawRange = 32768;
constexpr int kQuarters = 4;

uint32_t gState = 0;

} // namespace

void SeedMiniGameRandom(uint32_t state)
{
    gState = state;
}

uint32_t GetMiniGameRandomState()
{
    return gState;
}

int DrawMiniGameRandom()
{
    // Unsigned arithmetic wraps modulo 2^32, which is the generator's modulus.
    gState = gState * kMultiplier + kIncrement;
    return static_cast<int>(gState & kDrawMask);
}

int DrawMiniGameQuarter()
{
    // Scales 0..32767 down to 0..3: 8191 gives 0, 8192 gives 1, 32767 gives 3.
    return DrawMiniGameRandom() * kQuarters / kDrawRange;
}

} // namespace Zuvo
