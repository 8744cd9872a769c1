#pragma once
// Character-at-a-time access to the engine's six text encodings. A text is a start pointer and a
// position counted in code units of its encoding (bytes, 16-bit or 32-bit units); it ends at a
// zero unit. Code units are read and written unaligned, so any byte buffer may hold a text.

#include <cstdint>

// The integer code of an encoding; -1 (a face's default) is resolved by the caller.
using TextEncoding = int;

constexpr TextEncoding Encoding8Bit = 0;         // one byte per character, U+0000 to U+00FF
constexpr TextEncoding EncodingUtf8 = 1;         // one to four bytes per character
constexpr TextEncoding EncodingWide = 2;         // UTF-16 in machine order, the program's wide strings
constexpr TextEncoding EncodingUtf16Le = 3;      // UTF-16 from a file signed FF FE, same as EncodingWide
constexpr TextEncoding EncodingUtf16Swapped = 4; // UTF-16 from a file signed FE FF, bytes exchanged
constexpr TextEncoding EncodingUtf32 = 5;        // one 32-bit unit per code point

// The byte-order signature's code point: a text may begin with it, it is never a character to show.
constexpr uint32_t kByteOrderMark = 0xFEFF;

// Sets the encoding from a byte-order signature (0 when there is none) and returns true; false,
// with the encoding untouched, for no data. The signature stays part of the text.
bool detectTextEncoding(const void* data, long length, TextEncoding& encoding);

// Reads one code point and moves the position: forward past the character, backward onto the
// start of the character before it. 0 means the end of the text, and also results from an invalid
// encoding (position unchanged) or from stepping back at position 0.
uint32_t decodeTextChar(TextEncoding encoding, const void* text, long& position, bool forward);

// Writes one code point at buffer + position and advances the position by the units written (at
// most four bytes, two 16-bit units or one 32-bit unit); the caller keeps that much room. A code
// point the encoding cannot hold is written as '?'; an invalid encoding writes nothing.
void encodeTextChar(TextEncoding encoding, uint32_t codePoint, void* buffer, long& position);

// Number of characters of a zero-terminated text; 0 for an invalid encoding.
long countTextChars(TextEncoding encoding, const void* text);
