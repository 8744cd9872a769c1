/*
 * Reads and writes single code points in six encodings, with the position counted in code units of
 * the encoding. Forward reads decode UTF-8 and UTF-16 in place and return lone surrogates as they
 * stand. Backward reads step onto a character's first unit and then decode it forward. Writes
 * replace what an encoding cannot hold with '?'. Counting runs to the first zero unit and counts
 * one per character start.
 */
#include "gfx/TextEncoding.h"

#include <cstring>

namespace {

// This is written for a code point beyond U+10FFFF in UTF-8 or UTF-16, and for one above 0xFF in
// the 8-bit encoding.
constexpr uint32_t kReplacement = '?';
constexpr uint32_t kMaxCodePoint = 0x10FFFF;
constexpr uint32_t kFirstSupplementary = 0x10000;

bool isHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool isContinuationByte(uint32_t byte) { return byte >= 0x80 && byte <= 0xBF; }

uint32_t joinSurrogates(uint32_t high, uint32_t low)
{
    // For example, D801 followed by DC37 gives 0x10000 + (1 << 10) + 0x37 = U+10437.
    return kFirstSupplementary + ((high - 0xD800) << 10) + (low - 0xDC00);
}

bool isUtf16(TextEncoding encoding)
{
    return encoding == EncodingWide || encoding == EncodingUtf16Le || encoding == EncodingUtf16Swapped;
}

uint32_t byteAt(const void* text, long index)
{
    return static_cast<const unsigned char*>(text)[index];
}

uint32_t unit16At(const void* text, long index, bool swapped)
{
    uint16_t unit;
    std::memcpy(&unit, static_cast<const unsigned char*>(text) + index * 2, sizeof unit);
    // Exchanges the unit's two bytes, so 0x3412 is read as 0x1234.
    return swapped ? static_cast<uint16_t>((unit << 8) | (unit >> 8)) : unit;
}

uint32_t unit32At(const void* text, long index)
{
    uint32_t unit;
    std::memcpy(&unit, static_cast<const unsigned char*>(text) + index * 4, sizeof unit);
    return unit;
}

void putByte(void* buffer, long& position, uint32_t byte)
{
    static_cast<unsigned char*>(buffer)[position++] = static_cast<unsigned char>(byte);
}

void putUnit16(void* buffer, long& position, uint32_t unit, bool swapped)
{
    uint16_t value = static_cast<uint16_t>(unit);
    if (swapped)
        value = static_cast<uint16_t>((value << 8) | (value >> 8));
    std::memcpy(static_cast<unsigned char*>(buffer) + position * 2, &value, sizeof value);
    ++position;
}

void putUnit32(void* buffer, long& position, uint32_t unit)
{
    std::memcpy(static_cast<unsigned char*>(buffer) + position * 4, &unit, sizeof unit);
    ++position;
}

// The position always moves over the whole sequence the lead byte announces, but no byte after a
// zero is read: a text cut short inside a sequence ends there instead of running off its buffer.
uint32_t decodeUtf8Forward(const void* text, long& position)
{
    uint32_t lead = byteAt(text, position++);
    int extra;
    uint32_t bits;
    if (lead < 0x80)
        return lead;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        bits = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        bits = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        bits = lead & 0x07;
    } else {
        // A byte that is neither ASCII nor a valid lead byte is returned as it stands, and the
        // position moves by one.
        return lead;
    }
    long start = position;
    // The position is moved before the bytes are read, so an early return on a zero still leaves
    // it past the sequence.
    position += extra;
    for (int i = 0; i < extra; ++i) {
        uint32_t next = byteAt(text, start + i);
        if (next == 0)
            return 0;
        // For example, lead C3 leaves bits 0x03, and A9 then gives (0x03 << 6) | 0x29 = 0xE9.
        bits = (bits << 6) | (next & 0x3F);
    }
    return bits;
}

uint32_t decodeUtf16Forward(const void* text, long& position, bool swapped)
{
    uint32_t unit = unit16At(text, position++, swapped);
    // A high surrogate that is not followed by a low one is returned alone, and only one unit is
    // consumed.
    if (isHighSurrogate(unit)) {
        uint32_t low = unit16At(text, position, swapped);
        if (isLowSurrogate(low)) {
            ++position;
            return joinSurrogates(unit, low);
        }
    }
    return unit;
}

// Backward steps never go before the start of the text.
uint32_t decodeBackward(TextEncoding encoding, const void* text, long& position)
{
    if (position <= 0)
        return 0;
    --position;
    switch (encoding) {
    case Encoding8Bit:
        return byteAt(text, position);
    case EncodingUtf8: {
        // Steps back over continuation bytes to the lead byte, then decodes from a copy so that
        // the position stays on the lead.
        while (position > 0 && isContinuationByte(byteAt(text, position)))
            --position;
        long start = position;
        return decodeUtf8Forward(text, start);
    }
    case EncodingUtf32:
        return unit32At(text, position);
    // This branch covers the three UTF-16 codes. decodeTextChar has already rejected codes outside
    // 0 to 5.
    default: {
        bool swapped = encoding == EncodingUtf16Swapped;
        uint32_t unit = unit16At(text, position, swapped);
        // A low surrogate preceded by a high one is read as a pair, and the position lands on the
        // high unit.
        if (isLowSurrogate(unit) && position > 0) {
            uint32_t high = unit16At(text, position - 1, swapped);
            if (isHighSurrogate(high)) {
                --position;
                return joinSurrogates(high, unit);
            }
        }
        return unit;
    }
    }
}

uint32_t decodeForward(TextEncoding encoding, const void* text, long& position)
{
    switch (encoding) {
    case Encoding8Bit:
        return byteAt(text, position++);
    case EncodingUtf8:
        return decodeUtf8Forward(text, position);
    case EncodingUtf32:
        return unit32At(text, position++);
    default:
        return decodeUtf16Forward(text, position, encoding == EncodingUtf16Swapped);
    }
}

void encodeUtf8(uint32_t c, void* buffer, long& position)
{
    if (c < 0x80) {
        putByte(buffer, position, c);
    } else if (c < 0x800) {
        putByte(buffer, position, 0xC0 | (c >> 6));
        putByte(buffer, position, 0x80 | (c & 0x3F));
    } else if (c < kFirstSupplementary) {
        // For example, U+20AC gives E2 82 AC.
        putByte(buffer, position, 0xE0 | (c >> 12));
        putByte(buffer, position, 0x80 | ((c >> 6) & 0x3F));
        putByte(buffer, position, 0x80 | (c & 0x3F));
    } else if (c <= kMaxCodePoint) {
        putByte(buffer, position, 0xF0 | (c >> 18));
        putByte(buffer, position, 0x80 | ((c >> 12) & 0x3F));
        putByte(buffer, position, 0x80 | ((c >> 6) & 0x3F));
        putByte(buffer, position, 0x80 | (c & 0x3F));
    } else {
        putByte(buffer, position, kReplacement);
    }
}

void encodeUtf16(uint32_t c, void* buffer, long& position, bool swapped)
{
    if (c < kFirstSupplementary) {
        putUnit16(buffer, position, c, swapped);
    } else if (c <= kMaxCodePoint) {
        // For example, U+10437 gives 0xD800 + (0x437 >> 10) = D801 and 0xDC00 + 0x037 = DC37.
        putUnit16(buffer, position, 0xD800 + ((c - kFirstSupplementary) >> 10), swapped);
        putUnit16(buffer, position, 0xDC00 + (c & 0x3FF), swapped);
    } else {
        putUnit16(buffer, position, kReplacement, swapped);
    }
}

} // namespace

bool detectTextEncoding(const void* data, long length, TextEncoding& encoding)
{
    if (!data || length < 1)
        return false;
    encoding = Encoding8Bit;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    // Only the signature bytes choose the encoding. A text with no signature is read as 8-bit, and
    // the content is not inspected.
    if (length >= 3 && bytes[0] == 0xFF && bytes[1] == 0xFE)
        encoding = EncodingUtf16Le;
    else if (length >= 3 && bytes[0] == 0xFE && bytes[1] == 0xFF)
        encoding = EncodingUtf16Swapped;
    else if (length >= 4 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
        encoding = EncodingUtf8;
    return true;
}

uint32_t decodeTextChar(TextEncoding encoding, const void* text, long& position, bool forward)
{
    if (encoding < Encoding8Bit || encoding > EncodingUtf32)
        return 0;
    return forward ? decodeForward(encoding, text, position) : decodeBackward(encoding, text, position);
}

void encodeTextChar(TextEncoding encoding, uint32_t codePoint, void* buffer, long& position)
{
    switch (encoding) {
    case Encoding8Bit:
        // Code points above 0xFF cannot be stored in one byte.
        putByte(buffer, position, codePoint < 0x100 ? codePoint : kReplacement);
        break;
    case EncodingUtf8:
        encodeUtf8(codePoint, buffer, position);
        break;
    case EncodingWide:
    case EncodingUtf16Le:
    case EncodingUtf16Swapped:
        encodeUtf16(codePoint, buffer, position, encoding == EncodingUtf16Swapped);
        break;
    case EncodingUtf32:
        // The value is written unchanged, even when it is beyond U+10FFFF.
        putUnit32(buffer, position, codePoint);
        break;
    default:
        break;
    }
}

long countTextChars(TextEncoding encoding, const void* text)
{
    long count = 0;
    // In UTF-8, each byte that is not a continuation byte starts a character.
    if (encoding == Encoding8Bit || encoding == EncodingUtf8) {
        for (long i = 0; byteAt(text, i) != 0; ++i)
            if (encoding == Encoding8Bit || !isContinuationByte(byteAt(text, i)))
                ++count;
    } else if (isUtf16(encoding)) {
        bool swapped = encoding == EncodingUtf16Swapped;
        // A high surrogate is not counted, so a surrogate pair counts once, through its low unit.
        for (long i = 0; unit16At(text, i, swapped) != 0; ++i)
            if (!isHighSurrogate(unit16At(text, i, swapped)))
                ++count;
    } else if (encoding == EncodingUtf32) {
        // The count doubles as the unit index.
        while (unit32At(text, count) != 0)
            ++count;
    }
    return count;
}
