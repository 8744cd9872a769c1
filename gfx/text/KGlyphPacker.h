#pragma once
// Places glyph bitmaps in rows on square pages of a given side, at most eight pages, with a gap
// around every cell; tells the texture side that holds every page.

class KGlyphPacker {
public:
    static constexpr int kMaxPages = 8;
    // Pixels between cells and around the page's edge.
    static constexpr int kGap = 2;
    // Added to the tallest glyph of a page to make its row height.
    static constexpr int kRowSlack = 5;

    struct Cell {
        int left = 0;
        int top = 0;
        int page = 0;
    };

    explicit KGlyphPacker(int pageSide) : side_(pageSide) {}

    // False, placing nothing, once the eighth page is full.
    bool place(int width, int rows, Cell& cell);
    int pageCount() const { return pageUsed_ ? page_ + 1 : page_; }
    // The smallest power of two, at least 4, that holds every quad placed (a glyph's quad reaches
    // one pixel past its bitmap, into the gap).
    int textureSide() const;

private:
    int side_;
    int x_ = kGap;
    int y_ = kGap;
    int rowHeight_ = 0;
    int page_ = 0;
    bool pageUsed_ = false;
    bool full_ = false;
    int maxRight_ = 0;
    int maxBottom_ = 0;
};
