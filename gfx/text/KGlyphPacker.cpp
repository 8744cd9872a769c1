#include "gfx/text/KGlyphPacker.h"

#include <algorithm>

bool KGlyphPacker::place(int width, int rows, Cell& cell)
{
    if (full_)
        return false;
    if (x_ + width + kGap > side_ && x_ > kGap) {
        x_ = kGap;
        y_ += rowHeight_ + kGap;
    }
    // The glyph itself must fit below the row's top, not only the rows placed before it. A glyph
    // too large for an empty page still goes on one, so that no page is given up for nothing.
    if (y_ + std::max(rowHeight_, rows + 1) > side_ && pageUsed_) {
        if (page_ == kMaxPages - 1) {
            full_ = true;
            return false;
        }
        ++page_;
        x_ = kGap;
        y_ = kGap;
        rowHeight_ = 0;
        pageUsed_ = false;
    }
    cell = {x_, y_, page_};
    pageUsed_ = true;
    maxRight_ = std::max(maxRight_, x_ + width + 1);
    maxBottom_ = std::max(maxBottom_, y_ + rows + 1);
    if (rows > rowHeight_)
        rowHeight_ = rows + kRowSlack;
    x_ += width + kGap;
    return true;
}

int KGlyphPacker::textureSide() const
{
    int side = 4;
    while (side < maxRight_ || side < maxBottom_)
        side *= 2;
    return side;
}
