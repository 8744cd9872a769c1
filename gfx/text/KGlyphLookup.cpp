/*
 * Maps character codes to their index in a list through pages of kPageCodes slots keyed by the
 * code's high bits. build makes one zeroed page per distinct page number, sorted, storing index
 * plus one so that zero means absent; find returns the index, or -1.
 */
#include "gfx/text/KGlyphLookup.h"

#include <algorithm>

void KGlyphLookup::build(const std::vector<uint32_t>& codes)
{
    pages_.clear();
    std::vector<uint32_t> pageNumbers;
    for (uint32_t code : codes)
        pageNumbers.push_back(code >> kPageShift);
    std::sort(pageNumbers.begin(), pageNumbers.end());
    pageNumbers.erase(std::unique(pageNumbers.begin(), pageNumbers.end()), pageNumbers.end());
    for (uint32_t page : pageNumbers)
        pages_.push_back({page, std::make_unique<int32_t[]>(kPageCodes)});

    // Last to first, so that the first record of a repeated code is the one left standing.
    for (size_t i = codes.size(); i-- > 0;) {
        uint32_t page = codes[i] >> kPageShift;
        auto it = std::lower_bound(pages_.begin(), pages_.end(), page,
                                   [](const CodePage& entry, uint32_t wanted) { return entry.page < wanted; });
        it->entries[codes[i] & (kPageCodes - 1)] = static_cast<int32_t>(i) + 1;
    }
}

int KGlyphLookup::find(uint32_t code) const
{
    uint32_t page = code >> kPageShift;
    // Pages are sorted, so the scan stops at the first higher page number.
    for (const CodePage& entry : pages_) {
        if (entry.page == page)
            return entry.entries[code & (kPageCodes - 1)] - 1;
        if (entry.page > page)
            break;
    }
    return -1;
}
