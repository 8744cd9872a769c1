/*
 * Tests that RandomInt follows a 32-bit Mersenne Twister stream with the top bit of each output
 * cleared. They check the first outputs and the 10000th output for seed 5489, agreement with
 * std::mt19937 across state regenerations, seed 0 behaving as 4357, and the float scaling. The
 * same file checks ComputeCrc32 against a table-free bitwise version, and DecodeUTF8 over valid,
 * over-long, truncated, surrogate and noncharacter input.
 */
#include "app/Random.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace Zuvo;

TEST(Random, FirstDrawsOfTheReferenceSeed5489AreTheStandardOutputsWithoutTheTopBit)
{
    // Each expected value is masked with 0x7FFFFFFF, so every draw is a non-negative int.
    const uint32_t reference[] = {3499211612u, 581869302u, 3890346734u, 3586334585u, 545404204u};
    SeedRandom(5489);
    for (uint32_t expected : reference)
        EXPECT_EQ(RandomInt(), static_cast<int>(expected & 0x7FFFFFFFu));
}

TEST(Random, TenThousandthDrawOfSeed5489)
{
    // The standard's check value for the 10000th output of a default-seeded MT19937.
    SeedRandom(5489);
    // The 9999 discarded draws make the next one the 10000th.
    for (int i = 0; i < 9999; ++i)
        RandomInt();
    EXPECT_EQ(RandomInt(), static_cast<int>(4123659995u & 0x7FFFFFFFu));
}

TEST(Random, MatchesTheLibraryGeneratorAcrossRegenerations)
{
    for (uint32_t seed : {4357u, 1u, 0xDEADBEEFu, 1700000000u}) {
        std::mt19937 reference(seed);
        SeedRandom(seed);
        // 2000 draws run through the 624-word state more than three times, so the regeneration
        // step is checked as well as the first batch.
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(RandomInt(), static_cast<int>(reference() & 0x7FFFFFFFu)) << "seed " << seed << " draw " << i;
    }
}

TEST(Random, SeedZeroIsSeed4357)
{
    SeedRandom(0);
    std::vector<int> fromZero;
    // 700 draws go past the first 624, so the seeded state and its first regeneration must both
    // match.
    for (int i = 0; i < 700; ++i)
        fromZero.push_back(RandomInt());
    SeedRandom(4357);
    for (int i = 0; i < 700; ++i)
        ASSERT_EQ(RandomInt(), fromZero[i]) << i;
}

TEST(Random, FloatUpToScalesTheIntegerDrawToTheLimit)
{
    SeedRandom(5489);
    // The first draw is 3499211612 & 0x7FFFFFFF = 1351727964, and 2 × 1351727964 / 2147483647 ≈
    // 1.2589.
    EXPECT_FLOAT_EQ(RandomFloatUpTo(2.0f), static_cast<float>(2.0 * (1351727964.0 / 2147483647.0)));
    for (int i = 0; i < 10000; ++i) {
        float value = RandomFloatUpTo(3.5f);
        ASSERT_GE(value, 0.0f);
        // The range is closed: the largest draw, 2147483647, scales to exactly the limit.
        ASSERT_LE(value, 3.5f);
    }
}

namespace {

// Bit by bit, with no table: CRC-32 over 0x04C11DB7, most significant bit first, no final inversion.
uint32_t bitwiseCrc(const unsigned char* data, size_t count, uint32_t crc)
{
    // Each byte is XORed into the top 8 bits. In each of 8 shifts, the polynomial is XORed in when
    // the bit shifted out was set.
    for (size_t i = 0; i < count; ++i) {
        crc ^= static_cast<uint32_t>(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

} // namespace

TEST(Crc32, CheckValueOfTheMpeg2Variant)
{
    // Starting from 0xFFFFFFFF with no final inversion, "123456789" gives the CRC-32/MPEG-2 check value.
    ASSERT_EQ(kCrc32StartValue, 0xFFFFFFFFu);
    EXPECT_EQ(ComputeCrc32("123456789", 9), 0x0376E6E7u);
}

TEST(Crc32, EmptyAndNegativeCountsGiveTheStartValue)
{
    // A null pointer with count 0 and a negative count both return the start value untouched.
    EXPECT_EQ(ComputeCrc32(nullptr, 0), kCrc32StartValue);
    EXPECT_EQ(ComputeCrc32("abc", -1), kCrc32StartValue);
}

TEST(Crc32, AgreesWithABitwiseReference)
{
    std::mt19937 bytes(7);
    std::vector<unsigned char> data(4099);
    for (unsigned char& b : data)
        b = static_cast<unsigned char>(bytes());
    const unsigned char zero = 0;
    // A single zero byte still changes the result, because the start value is all ones.
    EXPECT_EQ(ComputeCrc32(&zero, 1), bitwiseCrc(&zero, 1, kCrc32StartValue));
    for (size_t count : {size_t(1), size_t(2), size_t(255), data.size()})
        EXPECT_EQ(ComputeCrc32(data.data(), static_cast<int>(count)), bitwiseCrc(data.data(), count, kCrc32StartValue))
            << count;
}

TEST(DecodeUtf8, Sequences)
{
    // left is how many bytes the decoder may read, used is how many it should consume (0 means
    // rejected), and unit is the expected code unit.
    struct Case {
        std::vector<unsigned char> bytes;
        int left;
        int used;
        char16_t unit;
    } cases[] = {
        {{'A'}, 1, 1, u'A'},
        {{0xC3, 0xA9}, 2, 2, u'\u00E9'},
        {{0xE2, 0x82, 0xAC}, 3, 3, u'\u20AC'},
        {{0xF0, 0x9F, 0x98, 0x80}, 4, 4, 0xF600}, // U+1F600 keeps its low 16 bits
        {{0xF8, 0x88, 0x80, 0x80, 0x81}, 5, 5, 0x0001}, // U+200001, five bytes
        {{0xEF, 0xBF, 0xBD}, 3, 3, 0xFFFD},
        {{0xED, 0x9F, 0xBF}, 3, 3, 0xD7FF},       // just below the surrogates
        {{'A'}, 0, 0, 0},                        // nothing left
        {{0x80}, 1, 0, 0},                       // continuation byte as lead
        {{0xFC, 0x80, 0x80, 0x80, 0x80, 0x80}, 6, 0, 0},
        {{0xC0, 0x80}, 2, 0, 0},                 // over-long
        {{0xC1, 0xBF}, 2, 0, 0},
        {{0xE0, 0x9F, 0xBF}, 3, 0, 0},
        {{0xF0, 0x8F, 0xBF, 0xBF}, 4, 0, 0},
        {{0xF8, 0x87, 0xBF, 0xBF, 0xBF}, 5, 0, 0},
        {{0xE2, 0x82}, 2, 0, 0},                 // incomplete: only two bytes left
        {{0xE2, 0x82, 0xAC}, 2, 0, 0},           // the third byte is not counted as left
        {{0xE2, 0x41, 0xAC}, 3, 0, 0},           // not a continuation byte
        {{0xED, 0xA0, 0x80}, 3, 0, 0},           // surrogate U+D800
        {{0xED, 0xBF, 0xBF}, 3, 0, 0},           // surrogate U+DFFF
        {{0xEF, 0xBF, 0xBE}, 3, 0, 0},           // U+FFFE
        {{0xEF, 0xBF, 0xBF}, 3, 0, 0},           // U+FFFF
    };
    for (const Case& c : cases) {
        const unsigned char* cursor = c.bytes.data();
        // The unit is preset to 0x1234, so a rejected sequence can be checked to leave it
        // unchanged.
        char16_t unit = 0x1234;
        int used = DecodeUTF8(cursor, c.left, unit);
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(used, c.used);
        // The cursor moves by exactly the bytes consumed, and not at all on rejection.
        EXPECT_EQ(cursor, c.bytes.data() + c.used);
        EXPECT_EQ(unit, c.used ? c.unit : char16_t(0x1234));
    }
}
