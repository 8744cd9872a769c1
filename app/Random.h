#pragma once
// The program's one Mersenne Twister (MT19937), the CRC-32 of the profile checksums and the
// decoder of one UTF-8 sequence that the byte buffer reads strings with.

#include <cstdint>

namespace Zuvo {

// Where every CRC starts; the profile store keeps it as the "nothing checked yet" value.
inline constexpr uint32_t kCrc32StartValue = 0xFFFFFFFFu;

// Restarts the generator; a seed of 0 counts as 4357, the seed it has when the program starts.
void SeedRandom(uint32_t seed);
// 0 to 2,147,483,647: the generator's output without its top bit.
int RandomInt();
// 0 to x, both ends included.
float RandomFloatUpTo(float x);

// CRC-32 over the polynomial 0x04C11DB7, most significant bit first, no final inversion; a count of
// 0 or less gives the start value.
uint32_t ComputeCrc32(const void* data, int count);

// Decodes the sequence at the cursor into one 16-bit unit (a character above U+FFFF keeps its low 16
// bits) and moves the cursor past it. Returns the bytes used, or 0 with the cursor unmoved for a bad,
// over-long or incomplete sequence, a surrogate code point, U+FFFE or U+FFFF.
int DecodeUTF8(const unsigned char*& cursor, int left, char16_t& out);

} // namespace Zuvo
