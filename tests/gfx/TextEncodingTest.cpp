/*
 * Tests the text encoding functions through three helpers. decodeAll walks forward until
 * decodeTextChar returns zero. decodeAllBackward steps from an end position back to the start.
 * encodeAll writes code points and a terminator into a padded buffer. Round-trip cases check that
 * forward decoding, backward decoding and countTextChars agree for each multi-unit encoding. The
 * remaining tests fix signature detection, 8-bit replacement, UTF-8 layout, malformed UTF-8,
 * surrogates, UTF-32, out-of-range encoding values and unaligned 16-bit reads.
 */
#include "gfx/TextEncoding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Returns the code points before the first zero. The call that returns zero still advances
// position, so position ends one unit past the terminator, as the round-trip test checks with
// units + 1.
std::vector<uint32_t> decodeAll(TextEncoding encoding, const void* text, long& position)
{
    std::vector<uint32_t> chars;
    for (uint32_t c; (c = decodeTextChar(encoding, text, position, true)) != 0;)
        chars.push_back(c);
    return chars;
}

// Each backward call moves position to the start of the previous character, so inserting at the
// front rebuilds forward order. Every step has to lower position for the loop to end.
std::vector<uint32_t> decodeAllBackward(TextEncoding encoding, const void* text, long end)
{
    std::vector<uint32_t> chars;
    long position = end;
    while (position > 0)
        chars.insert(chars.begin(), decodeTextChar(encoding, text, position, false));
    return chars;
}

// Encodes the code points, then a zero, into units of the encoding's size.
std::vector<unsigned char> encodeAll(TextEncoding encoding, const std::vector<uint32_t>& chars, long& units)
{
    // Allows 16 bytes per code point, more than any encoding needs. The 0xAA fill makes every
    // unwritten byte nonzero, so a missing terminator cannot be hidden by zeros already in the
    // buffer.
    std::vector<unsigned char> buffer(chars.size() * 4 * 4 + 16, 0xAA);
    units = 0;
    for (uint32_t c : chars)
        encodeTextChar(encoding, c, buffer.data(), units);
    // The terminator is written through a copy, so units keeps the count without it; later checks
    // compare positions against that count.
    long end = units;
    encodeTextChar(encoding, 0, buffer.data(), end);
    return buffer;
}

std::vector<uint32_t> sample()
{
    // Boundary values: 0x7FF is the last two-byte UTF-8 value and 0x800 the first three-byte one,
    // 0xFFFF is the last single UTF-16 unit, 0x10000 is the first surrogate pair and 0x10FFFF is
    // the highest code point.
    return {u'A', 0xE9, 0x7FF, 0x800, 0x20AC, 0xFFFD, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF, u'z'};
}

} // namespace

// Detection reports true for every listed input, but a bare signature leaves Encoding8Bit. Only FF
// FE or EF BB BF followed by another byte selects UTF-16 or UTF-8.
TEST(TextEncoding, DetectsSignatures)
{
    struct Case {
        std::vector<unsigned char> bytes;
        bool ok;
        TextEncoding encoding;
    } cases[] = {
        {{0xFF, 0xFE}, true, Encoding8Bit},
        {{0xFF, 0xFE, 0x41}, true, EncodingUtf16Le},
        {{0xFE, 0xFF, 0x00}, true, EncodingUtf16Swapped},
        {{0xEF, 0xBB, 0xBF}, true, Encoding8Bit},
        {{0xEF, 0xBB, 0xBF, 0x41}, true, EncodingUtf8},
        {{'<', '?', 'x', 'm', 'l'}, true, Encoding8Bit},
        {{0x41}, true, Encoding8Bit},
    };
    for (const Case& c : cases) {
        // 77 is a sentinel that every row must overwrite.
        TextEncoding encoding = 77;
        EXPECT_EQ(detectTextEncoding(c.bytes.data(), static_cast<long>(c.bytes.size()), encoding), c.ok);
        EXPECT_EQ(encoding, c.encoding) << "first byte " << int(c.bytes[0]) << " length " << c.bytes.size();
    }
    TextEncoding untouched = 77;
    const unsigned char bom[] = {0xFF, 0xFE, 0x41};
    // Zero length and a null pointer both return false and leave the encoding at its sentinel.
    EXPECT_FALSE(detectTextEncoding(bom, 0, untouched));
    EXPECT_FALSE(detectTextEncoding(nullptr, 3, untouched));
    EXPECT_EQ(untouched, 77);
}

TEST(TextEncoding, EveryEncodingRoundTripsForwardAndBackward)
{
    struct Case {
        TextEncoding encoding;
        size_t unitSize;
    } cases[] = {{EncodingUtf8, 1}, {EncodingWide, 2}, {EncodingUtf16Le, 2}, {EncodingUtf16Swapped, 2},
                 {EncodingUtf32, 4}};
    for (const Case& c : cases) {
        long units;
        std::vector<unsigned char> text = encodeAll(c.encoding, sample(), units);
        long position = 0;
        EXPECT_EQ(decodeAll(c.encoding, text.data(), position), sample()) << "encoding " << c.encoding;
        EXPECT_EQ(position, units + 1) << "encoding " << c.encoding; // just past the terminator
        // Starting at units, the terminator's position, means the backward walk never reads the
        // terminator.
        EXPECT_EQ(decodeAllBackward(c.encoding, text.data(), units), sample()) << "encoding " << c.encoding;
        // Surrogate pairs count once, so 0x10000, 0x1F600 and 0x10FFFF each add one and the total
        // equals the sample size.
        EXPECT_EQ(countTextChars(c.encoding, text.data()), static_cast<long>(sample().size()))
            << "encoding " << c.encoding;
    }
}

TEST(TextEncoding, EightBitText)
{
    long units;
    // 0x100 and 0x20AC do not fit a byte, so each becomes one '?' and four inputs still give four
    // units.
    std::vector<unsigned char> text = encodeAll(Encoding8Bit, {u'a', 0xFF, 0x100, 0x20AC}, units);
    EXPECT_EQ(units, 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text.data())), "a\xFF??");
    long position = 0;
    EXPECT_EQ(decodeAll(Encoding8Bit, text.data(), position), (std::vector<uint32_t> {u'a', 0xFF, '?', '?'}));
    EXPECT_EQ(decodeAllBackward(Encoding8Bit, text.data(), 4), (std::vector<uint32_t> {u'a', 0xFF, '?', '?'}));
    // 8-bit counting counts every byte, so the two-byte sequence C3 A9 counts as two.
    EXPECT_EQ(countTextChars(Encoding8Bit, "\xC3\xA9xy"), 4);
}

// Encoding starts at position 2 to show that bytes go at the given offset and position advances by
// the bytes written. 0x110000 is past the last code point and becomes a single '?'.
TEST(TextEncoding, Utf8Bytes)
{
    struct Case {
        uint32_t c;
        std::string bytes;
    } cases[] = {
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xD800, "\xED\xA0\x80"}, // surrogate code points are written like any other
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, "?"},
    };
    for (const Case& c : cases) {
        // Zeroing the buffer ends the string read from buffer + 2 right after at most four written
        // bytes.
        unsigned char buffer[8] = {};
        long position = 2;
        encodeTextChar(EncodingUtf8, c.c, buffer, position);
        EXPECT_EQ(position, 2 + static_cast<long>(c.bytes.size())) << std::hex << c.c;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer + 2)), c.bytes) << std::hex << c.c;
    }
}

TEST(TextEncoding, MalformedUtf8)
{
    struct Case {
        std::string bytes; // followed by two zero bytes
        uint32_t first;
        long positionAfter;
    } cases[] = {
        {"\xC3", 0, 2},             // the zero terminator cuts the sequence
        {"\xE2\x82", 0, 3},         // cut in the third byte
        {"\xF0\x9F", 0, 4},         // cut in the third of four bytes
        {"\x80z", 0x80, 1},         // a stray continuation byte stands for itself
        {"\xF8z", 0xF8, 1},         // no sequence starts with 11111xxx
        {"\xC3(", 0xE8, 2},         // continuation bytes are not checked for 10xxxxxx
        {"\xC0\x80", 0, 2},         // an overlong zero ends the text like a real one
    };
    for (const Case& c : cases) {
        std::vector<char> text(c.bytes.begin(), c.bytes.end());
        // std::string's own terminator is not copied, so these two zeros are what cut the short
        // sequences. "\xC3" then reads C3 and one zero, and returns 0 at position 2.
        text.resize(text.size() + 2, 0);
        long position = 0;
        // For "\xC3(" the low bits of C3 give 0x3 << 6 = 0xC0, and '(' (0x28) adds its low six
        // bits 0x28, giving 0xE8.
        EXPECT_EQ(decodeTextChar(EncodingUtf8, text.data(), position, true), c.first) << c.bytes;
        EXPECT_EQ(position, c.positionAfter) << c.bytes;
    }

    // Counting skips continuation bytes wherever they stand.
    EXPECT_EQ(countTextChars(EncodingUtf8, "a\xC3\xA9"), 2);
    // Both leading 0x80 bytes are skipped as continuations, so only 'x' counts.
    EXPECT_EQ(countTextChars(EncodingUtf8, "\x80\x80x"), 1);
    EXPECT_EQ(countTextChars(EncodingUtf8, ""), 0);

    // Stepping back over continuation bytes stops at the start of the text.
    const char leading[] = "\x80\x80";
    long position = 2;
    // Stepping back from 2 passes both continuation bytes, stops at 0 and returns the stray byte
    // itself.
    EXPECT_EQ(decodeTextChar(EncodingUtf8, leading, position, false), 0x80u);
    EXPECT_EQ(position, 0);
}

// 0x1F600 - 0x10000 = 0xF600. The high unit is 0xD800 + (0xF600 >> 10) = 0xD83D and the low unit
// is 0xDC00 + (0xF600 & 0x3FF) = 0xDE00. Position counts units, so it advances by 2.
TEST(TextEncoding, Utf16SurrogatesAndByteOrder)
{
    unsigned char buffer[16] = {};
    long position = 0;
    encodeTextChar(EncodingWide, 0x1F600, buffer, position);
    EXPECT_EQ(position, 2);
    char16_t units[2];
    // Comparing through memcpy reads the units in the machine's byte order, which is what
    // EncodingWide is expected to write.
    std::memcpy(units, buffer, sizeof units);
    EXPECT_EQ(units[0], 0xD83D);
    EXPECT_EQ(units[1], 0xDE00);

    position = 0;
    EXPECT_EQ(decodeTextChar(EncodingWide, buffer, position, true), 0x1F600u);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(decodeTextChar(EncodingWide, buffer, position, false), 0x1F600u);
    EXPECT_EQ(position, 0);
    EXPECT_EQ(countTextChars(EncodingWide, buffer), 1);

    // Swapped order: every unit's bytes exchanged, the replacement included.
    unsigned char swapped[8] = {};
    position = 0;
    encodeTextChar(EncodingUtf16Swapped, 0x20AC, swapped, position);
    encodeTextChar(EncodingUtf16Swapped, 0x110000, swapped, position);
    // 0x20AC is stored high byte first, and the '?' that replaces 0x110000 becomes 00 3F.
    const unsigned char expectedSwapped[] = {0x20, 0xAC, 0x00, 0x3F};
    EXPECT_EQ(std::memcmp(swapped, expectedSwapped, 4), 0);
    char16_t wideReplacement[2] = {};
    position = 0;
    encodeTextChar(EncodingWide, 0x110000, wideReplacement, position);
    // In EncodingWide the replacement '?' is an ordinary unit with no bytes exchanged.
    EXPECT_EQ(wideReplacement[0], u'?');
}

TEST(TextEncoding, LoneSurrogatesDecodeToThemselves)
{
    struct Case {
        std::u16string units; // followed by the terminator
        std::vector<uint32_t> forward;
        long count;
    } cases[] = {
        {u"\xD800x", {0xD800, u'x'}, 1},          // a high surrogate without its low one is not counted
        {u"x\xDC00", {u'x', 0xDC00}, 2},
        {u"\xDC00\xD800", {0xDC00, 0xD800}, 1},   // wrong order: two lone units
        {u"\xD83D\xD83D\xDE00", {0xD83D, 0x1F600}, 1},
    };
    for (const Case& c : cases) {
        long position = 0;
        EXPECT_EQ(decodeAll(EncodingWide, c.units.c_str(), position), c.forward);
        // Backward decoding from the end gives the same list, so an unpaired unit is recognised in
        // both directions.
        EXPECT_EQ(decodeAllBackward(EncodingWide, c.units.c_str(), static_cast<long>(c.units.size())), c.forward);
        EXPECT_EQ(countTextChars(EncodingWide, c.units.c_str()), c.count);
    }
    // A high surrogate right before the terminator does not swallow it.
    std::u16string high = u"\xD800";
    long position = 0;
    EXPECT_EQ(decodeTextChar(EncodingWide, high.c_str(), position, true), 0xD800u);
    // Only the high unit was consumed, so the terminator is still there for the next call.
    EXPECT_EQ(position, 1);
    EXPECT_EQ(decodeTextChar(EncodingWide, high.c_str(), position, true), 0u);
}

// UTF-32 values pass unchecked in both directions, including 0x7FFFFFFF, which is far past the
// last code point.
TEST(TextEncoding, Utf32AndInvalidCodes)
{
    const uint32_t text[] = {0x1F600, 0x41, 0x7FFFFFFF, 0};
    long position = 0;
    EXPECT_EQ(decodeAll(EncodingUtf32, text, position), (std::vector<uint32_t> {0x1F600, 0x41, 0x7FFFFFFF}));
    EXPECT_EQ(countTextChars(EncodingUtf32, text), 3);
    uint32_t unit = 0;
    position = 0;
    encodeTextChar(EncodingUtf32, 0x7FFFFFFF, &unit, position); // written unchecked
    EXPECT_EQ(unit, 0x7FFFFFFFu);

    // For values outside the enum, every function returns 0 or does nothing: position stays at 1,
    // the buffer keeps its 9s and the count is 0.
    for (TextEncoding invalid : {6, -1, 100}) {
        position = 1;
        EXPECT_EQ(decodeTextChar(invalid, "abc", position, true), 0u);
        EXPECT_EQ(decodeTextChar(invalid, "abc", position, false), 0u);
        EXPECT_EQ(position, 1);
        unsigned char buffer[4] = {9, 9, 9, 9};
        encodeTextChar(invalid, 'a', buffer, position);
        EXPECT_EQ(position, 1);
        EXPECT_EQ(buffer[1], 9);
        EXPECT_EQ(countTextChars(invalid, "abc"), 0);
    }
}

TEST(TextEncoding, SteppingBackAtTheStartEndsTheText)
{
    const uint32_t wide[] = {0x41, 0};
    // A uint32_t array keeps the terminator readable at every unit size. Stepping back at 0
    // returns 0 without moving position.
    for (TextEncoding encoding : {Encoding8Bit, EncodingUtf8, EncodingWide, EncodingUtf16Swapped, EncodingUtf32}) {
        long position = 0;
        EXPECT_EQ(decodeTextChar(encoding, wide, position, false), 0u) << encoding;
        EXPECT_EQ(position, 0) << encoding;
    }
}

TEST(TextEncoding, UnalignedUnitsAreRead)
{
    // A file image read into a byte buffer may hold its 16-bit text at an odd address.
    unsigned char bytes[9] = {0, 0xFF, 0xFE, 0x41, 0x00, 0x3D, 0xD8, 0x00, 0xDE};
    std::vector<unsigned char> padded(bytes, bytes + sizeof bytes);
    padded.push_back(0);
    padded.push_back(0);
    long position = 0;
    // Starting one byte in puts the 16-bit units at an odd address. FF FE is decoded as the code
    // point 0xFEFF and not dropped as a signature. 3D D8 00 DE pair up into 0x1F600, and the two
    // added zeros end the text.
    EXPECT_EQ(decodeAll(EncodingUtf16Le, padded.data() + 1, position),
              (std::vector<uint32_t> {0xFEFF, 0x41, 0x1F600}));
}
