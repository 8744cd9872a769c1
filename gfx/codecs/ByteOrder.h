/*
 * Reads and writes unsigned 16- and 32-bit integers in a fixed little- or big-endian byte order,
 * independent of the host's order.
 */
#pragma once
// Loads and stores of fixed-order integers in file data; callers check the bounds first.

#include <cstdint>

inline uint16_t loadLE16(const unsigned char* p)
{
    // Bytes 0x34, 0x12 give 0x1234.
    return uint16_t(p[0] | p[1] << 8);
}

inline uint32_t loadLE32(const unsigned char* p)
{
    // Each byte is widened to uint32_t before shifting, so a top byte of 0x80 reaches bit 31
    // without touching an int's sign bit.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline uint32_t loadBE32(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

inline void storeLE16(unsigned char* p, uint32_t value)
{
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
}

inline void storeLE32(unsigned char* p, uint32_t value)
{
    storeLE16(p, value);
    // Low half first: 0x11223344 is stored as 44 33 22 11.
    storeLE16(p + 2, value >> 16);
}

inline void storeBE32(unsigned char* p, uint32_t value)
{
    p[0] = uint8_t(value >> 24);
    p[1] = uint8_t(value >> 16);
    p[2] = uint8_t(value >> 8);
    p[3] = uint8_t(value);
}
