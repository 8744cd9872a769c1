#pragma once
// The characters every outline-font face renders into its glyph pages: one sorted set for the
// process, built once at start-up, or Latin-1 when start-up built none.

#include "gfx/TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class KGlyphSet {
public:
    static constexpr size_t kMaxCodes = 2048;
    // Drawn for every character outside the set.
    static constexpr uint32_t kReplacementChar = 0xFFFD;

    // The replacement character and U+0020 to U+007F, then every other character of the wide
    // string (U+FEFF excepted) while there is room; false when some did not fit.
    static bool build(const char16_t* characters);
    // The set in force; the default set is made when none was built.
    static const KGlyphSet& current();

    const std::vector<uint32_t>& codes() const { return codes_; }
    int codePageCount() const { return codePages_; }
    // Wide when the set was built from the start-up list, 8-bit for the default set.
    TextEncoding defaultEncoding() const { return encoding_; }

private:
    void finish();

    std::vector<uint32_t> codes_;
    int codePages_ = 0;
    TextEncoding encoding_ = Encoding8Bit;
};

namespace textdetail {
// Forgets the set, so that the next face makes the default set again (for tests).
void ResetGlyphSetForTests();
} // namespace textdetail
