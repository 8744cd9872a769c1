#pragma once
// The program's 15-bit random generator in the classic C-runtime form. Wherever the game draws
// from "rand" (RandomFloat, effects, shuffles written against the C runtime) it calls CrtRand, never
// the C library's rand, so every platform gives the same sequence for the same seed.

namespace Zuvo {

// Upper bound of CrtRand, the counterpart of RAND_MAX.
constexpr int kCrtRandMax = 32767;

// Next number from 0 to 32767. The state starts as if seeded with 1.
int CrtRand();
// Restarts the sequence from the seed.
void CrtSrand(unsigned seed);

} // namespace Zuvo
