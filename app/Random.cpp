/*
 * Holds one MT19937 state and one CRC lookup table, each behind a function-local static that is
 * set up on first use, and exposes them through free functions. Every draw goes through
 * `generator()`, which regenerates all 624 words whenever the index reaches the end. Since seeding
 * sets the index to the end, the first draw after any seeding regenerates. `DecodeUTF8` shares no
 * state with the others.
 */
#include "app/Random.h"

#include <array>

namespace Zuvo {
namespace {

constexpr int kStateWords = 624;
constexpr int kShiftWords = 397;
constexpr uint32_t kDefaultSeed = 4357;
constexpr uint32_t kCrc32Polynomial = 0x04C11DB7u;

struct Generator {
    uint32_t words[kStateWords];
    int index;

    explicit Generator(uint32_t seed) { Seed(seed); }

    void Seed(uint32_t seed)
    {
        // A seed of 0 becomes `kDefaultSeed`, so `SeedRandom(0)` gives the same sequence the
        // program starts with.
        words[0] = seed ? seed : kDefaultSeed;
        for (int i = 1; i < kStateWords; ++i)
            words[i] = 1812433253u * (words[i - 1] ^ (words[i - 1] >> 30)) + static_cast<uint32_t>(i);
        // Marks the state as used up, so the next draw regenerates it first.
        index = kStateWords;
    }

    void Regenerate()
    {
        // Updates the words in place, in index order. From i = 227 on, i + 397 wraps round to a
        // word already updated in this pass, as the recurrence expects.
        for (int i = 0; i < kStateWords; ++i) {
            uint32_t y = (words[i] & 0x80000000u) | (words[(i + 1) % kStateWords] & 0x7FFFFFFFu);
            words[i] = words[(i + kShiftWords) % kStateWords] ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
        }
        index = 0;
    }

    uint32_t Next()
    {
        if (index >= kStateWords)
            Regenerate();
        // The standard MT19937 tempering is applied to the word before it is returned.
        uint32_t y = words[index++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        return y;
    }
};

// Seeded on first use, so a draw from another static initialiser never meets an unseeded state.
Generator& generator()
{
    static Generator instance(kDefaultSeed);
    return instance;
}

const std::array<uint32_t, 256>& crcTable()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries {};
        for (uint32_t i = 0; i < 256; ++i) {
            // The byte is moved to the top and put through eight steps of polynomial division,
            // most significant bit first.
            uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                value = (value & 0x80000000u) ? (value << 1) ^ kCrc32Polynomial : value << 1;
            entries[i] = value;
        }
        return entries;
    }();
    return table;
}

} // namespace

void SeedRandom(uint32_t seed)
{
    generator().Seed(seed);
}

int RandomInt()
{
    // Clearing the top bit keeps the int non-negative.
    return static_cast<int>(generator().Next() & 0x7FFFFFFFu);
}

float RandomFloatUpTo(float x)
{
    // The divisor is the largest value `RandomInt` can give, so the ratio runs from 0 to 1
    // inclusive. It is computed in double and then narrowed to float.
    return static_cast<float>(x * (RandomInt() / 2147483647.0));
}

uint32_t ComputeCrc32(const void* data, int count)
{
    const std::array<uint32_t, 256>& table = crcTable();
    uint32_t crc = kCrc32StartValue;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (int i = 0; i < count; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ bytes[i]) & 0xFFu];
    return crc;
}

int DecodeUTF8(const unsigned char*& cursor, int left, char16_t& out)
{
    // Returns before anything is read when no bytes are left.
    if (left <= 0)
        return 0;
    const unsigned char* bytes = cursor;
    unsigned char lead = bytes[0];
    if (lead < 0x80) {
        out = lead;
        cursor += 1;
        return 1;
    }
    // A stray continuation byte used as a lead, or a lead of 0xFC to 0xFF, is rejected.
    if ((lead & 0xC0) == 0x80 || lead >= 0xFC)
        return 0;
    // Leads 0xC0–0xDF take one continuation byte, 0xE0–0xEF two, 0xF0–0xF7 three, and 0xF8–0xFB
    // four.
    int continuations = lead >= 0xF8 ? 4 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the lead's payload bits. For example, 0xC3 0xA9 gives 0xC3 & 0x1F = 0x03, and then
    // (0x03 << 6) | 0x29 = 0xE9.
    uint32_t character = lead & (0x3Fu >> continuations);
    for (int i = 1; i <= continuations; ++i) {
        // Stops before reading past `left`, returning 0 with the cursor unmoved.
        if (i >= left || (bytes[i] & 0xC0) != 0x80)
            return 0;
        character = (character << 6) | (bytes[i] & 0x3Fu);
    }
    // `bytes[1]` exists here, because the loop has already checked at least one continuation byte.
    unsigned char second = bytes[1];
    // Each check rejects a lead, or lead and second byte, too small for its length. For example,
    // 0xC1 0xBF would encode 0x7F in two bytes.
    bool overLong = (continuations == 1 && lead < 0xC2) || (continuations == 2 && lead == 0xE0 && second < 0xA0) ||
                    (continuations == 3 && lead == 0xF0 && second < 0x90) ||
                    (continuations == 4 && lead == 0xF8 && second < 0x88);
    if (overLong || (character >= 0xD800 && character <= 0xDFFF) || character == 0xFFFE || character == 0xFFFF)
        return 0;
    // A value above 0xFFFF keeps only its low 16 bits, so U+1F600 becomes 0xF600.
    out = static_cast<char16_t>(character & 0xFFFFu);
    cursor += continuations + 1;
    return continuations + 1;
}

} // namespace Zuvo
