/*
 * Holds the one set of code points that every outline face renders, kept in a function-local
 * static owned by unique_ptr. build makes the set from a wide string and replaces any earlier one.
 * current makes the default Latin-1 set only when none exists. Both paths call finish, which sorts
 * the codes and counts the distinct pages they span, counting codes as one page when their values
 * shifted by KGlyphLookup::kPageShift are equal.
 */
#include "gfx/text/KGlyphSet.h"

#include "gfx/text/KGlyphLookup.h"

#include <algorithm>
#include <memory>
#include <set>

namespace {

constexpr uint32_t kFirstPrintable = 0x20;
constexpr uint32_t kLastAscii = 0x7F;
constexpr uint32_t kLastLatin1 = 0xFF;
constexpr uint32_t kLastCodePoint = 0x10FFFF;

std::unique_ptr<KGlyphSet>& theSet()
{
    static std::unique_ptr<KGlyphSet> set;
    return set;
}

// The replacement character followed by first to last.
std::vector<uint32_t> baseCodes(uint32_t last)
{
    std::vector<uint32_t> codes{KGlyphSet::kReplacementChar};
    for (uint32_t c = kFirstPrintable; c <= last; ++c)
        codes.push_back(c);
    return codes;
}

} // namespace

bool KGlyphSet::build(const char16_t* characters)
{
    auto set = std::make_unique<KGlyphSet>();
    set->codes_ = baseCodes(kLastAscii);
    set->encoding_ = EncodingWide;
    // Holds the base codes as well, so a string that repeats 'A' or any ASCII character adds
    // nothing.
    std::set<uint32_t> present(set->codes_.begin(), set->codes_.end());
    bool allTaken = true;
    long position = 0;
    // Reads until decodeTextChar gives 0; a null string leaves only the base codes.
    for (uint32_t c; characters && (c = decodeTextChar(EncodingWide, characters, position, true)) != 0;) {
        if (c < kFirstPrintable || c > kLastCodePoint || c == kByteOrderMark || present.count(c))
            continue;
        // The base codes count against the limit: 1 + 96 = 97 of the 2048. Reading continues once
        // the set is full, so any new character that is dropped clears allTaken.
        if (set->codes_.size() >= kMaxCodes) {
            allTaken = false;
            continue;
        }
        set->codes_.push_back(c);
        present.insert(c);
    }
    // Must run after the last push, since the page count relies on sorted codes.
    set->finish();
    theSet() = std::move(set);
    return allTaken;
}

const KGlyphSet& KGlyphSet::current()
{
    if (!theSet()) {
        theSet() = std::make_unique<KGlyphSet>();
        theSet()->codes_ = baseCodes(kLastLatin1);
        theSet()->finish();
    }
    return *theSet();
}

void KGlyphSet::finish()
{
    std::sort(codes_.begin(), codes_.end());
    codePages_ = 0;
    for (size_t i = 0; i < codes_.size(); ++i)
        if (i == 0 || (codes_[i] >> KGlyphLookup::kPageShift) != (codes_[i - 1] >> KGlyphLookup::kPageShift))
            ++codePages_;
}

void textdetail::ResetGlyphSetForTests()
{
    theSet().reset();
}
