/*
 * Tests KGlyphPacker, which places glyph rectangles on square pages of a given side. Glyphs go
 * left to right in rows, and a new row or then a new page starts when a glyph would not fit, up to
 * eight pages. Every place call fills a Cell with left, top and page, and textureSide reports the
 * side a texture needs for what was placed. Expected positions are worked from a 2-pixel margin,
 * 2-pixel column gaps and rows of the tallest glyph plus 5 followed by a 2-pixel gap.
 */
#include "gfx/text/KGlyphPacker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Placed {
    int left, top, page;

    friend bool operator==(const Placed&, const Placed&) = default;
};

// Places up to count glyphs of one size, stops at the first refusal, and records every position.
std::vector<Placed> placeAll(KGlyphPacker& packer, int width, int rows, int count)
{
    std::vector<Placed> out;
    KGlyphPacker::Cell cell;
    for (int i = 0; i < count && packer.place(width, rows, cell); ++i)
        out.push_back({cell.left, cell.top, cell.page});
    return out;
}

TEST(KGlyphPacker, FillsRowsThenPagesWithGapsAndTellsTheTextureSide)
{
    // Pages of 32: cells of 8 x 8 take 10 pixels across; a row is the tallest glyph + 5, then a gap.
    KGlyphPacker packer(32);
    std::vector<Placed> placed = placeAll(packer, 8, 8, 7);
    EXPECT_EQ(placed, (std::vector<Placed>{{2, 2, 0},
                                           {12, 2, 0},
                                           {22, 2, 0}, // 22 + 8 + 2 = 32 still fits
                                           {2, 17, 0},
                                           {12, 17, 0},
                                           {22, 17, 0},
                                           {2, 2, 1}})); // a third row would reach 32 + 8 + 1
    // Seven glyphs used two pages, and the texture side stays at the page side 32.
    EXPECT_EQ(packer.pageCount(), 2);
    EXPECT_EQ(packer.textureSide(), 32);
}

TEST(KGlyphPacker, ATallerGlyphGoesToANewPageWhenItWouldNotFitBelowTheRow)
{
    KGlyphPacker packer(32);
    KGlyphPacker::Cell cell;
    ASSERT_TRUE(packer.place(28, 4, cell));
    // The second row starts at 2 + 9 + 2 = 13; a glyph of 20 rows would end below the page.
    ASSERT_TRUE(packer.place(10, 20, cell));
    // The second glyph is 10 wide and does not fit beside the first (2 + 28 + 2 is already 32), so
    // it needs a new row. 13 + 20 passes 32, so it goes to the top of page 1.
    EXPECT_EQ(cell.page, 1);
    EXPECT_EQ(cell.top, 2);
    EXPECT_EQ(packer.textureSide(), 32);
}

TEST(KGlyphPacker, EightFullPagesRefuseEveryFurtherGlyph)
{
    KGlyphPacker packer(16);
    // A 10 x 10 glyph on a 16 page leaves no room beside or below it, so each page takes one
    // glyph. After page 7 every glyph is refused, even 1 x 1.
    std::vector<Placed> placed = placeAll(packer, 10, 10, 100);
    EXPECT_EQ(placed.size(), 8u) << "one glyph per page";
    EXPECT_EQ(placed.back().page, 7);
    KGlyphPacker::Cell cell;
    EXPECT_FALSE(packer.place(1, 1, cell));
    EXPECT_EQ(packer.pageCount(), 8);
}

TEST(KGlyphPacker, AGlyphLargerThanAPageStillGetsAPageAndTheTextureGrows)
{
    KGlyphPacker packer(16);
    KGlyphPacker::Cell cell;
    ASSERT_TRUE(packer.place(30, 5, cell));
    EXPECT_EQ(cell.page, 0);
    // The 33 pixels needed across make the texture side 64. An empty packer reports 4, not its
    // page side 256.
    EXPECT_EQ(packer.textureSide(), 64) << "2 + 30 + 1 pixels across";
    EXPECT_EQ(KGlyphPacker(256).textureSide(), 4) << "nothing placed";
    EXPECT_EQ(KGlyphPacker(256).pageCount(), 0);
}

} // namespace
