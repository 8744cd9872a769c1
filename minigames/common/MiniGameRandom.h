#pragma once
// The mini-games' own random generator: one linear congruential state for the whole process, shared
// by the games that deal their pieces from it. A game that must deal the same layout every time
// seeds it first; another game's draws in between do not matter then.

#include <cstdint>

namespace Zuvo {

void SeedMiniGameRandom(uint32_t state);
uint32_t GetMiniGameRandomState();
// Advances the state and returns its low 15 bits (0..32767).
int DrawMiniGameRandom();
// One of four (0..3) from the top two of the draw's 15 bits.
int DrawMiniGameQuarter();

} // namespace Zuvo
