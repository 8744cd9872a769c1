/*
 * Checks Widget's own geometry, colour table, mouse-code decoding and digit counting without any
 * manager, using either a bare Widget or a RecordingWidget whose journal shows what the mouse
 * calls turn into.
 */
#include "app/Widget.h"
#include "tests/app/RecordingWidget.h"

#include <gtest/gtest.h>

using apptest::Journal;
using apptest::RecordingWidget;
using Zuvo::Color;
using Zuvo::Rect;
using Zuvo::Widget;

TEST(WidgetTest, ResizeKeepsTheOldSizeForNegativeValuesButStillMoves)
{
    Widget w;
    w.Resize(1, 2, 30, 40);
    // Negative width and height each keep the current size while x and y still change, so both -1
    // and -7 leave the size at 30 by 40.
    w.Resize(5, 6, -1, -7);
    EXPECT_EQ(w.GetRect(), (Rect{5, 6, 30, 40}));
    w.Move(7, 8);
    EXPECT_EQ(w.GetRect(), (Rect{7, 8, 30, 40}));
    // Zero does not mean keep the old size: a zero rectangle empties the size.
    w.ResizeRect(Rect{0, 0, 0, 0});
    EXPECT_EQ(w.GetRect(), (Rect{0, 0, 0, 0}));
}

TEST(WidgetTest, ColourTableGrowsWithOpaqueBlackAndReadsSafelyPastTheEnd)
{
    Widget w;
    const Color red{255, 0, 0, 128};
    // Setting index 5 on an empty table grows it to six entries, and the five new ones are opaque
    // black.
    w.SetColor(5, red);
    ASSERT_EQ(w.GetColorOr(5, Color{}), red);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.GetColor(i), (Color{0, 0, 0, 255})) << i;
    // Past the end, GetColor gives opaque black while GetColorOr gives the fallback, and
    // GetColorOr does the same for a negative index.
    EXPECT_EQ(w.GetColor(9), (Color{0, 0, 0, 255}));
    EXPECT_EQ(w.GetColorOr(9, red), red);
    EXPECT_EQ(w.GetColorOr(-1, red), red);
    EXPECT_EQ(w.GetColor(7), (Color{0, 0, 0, 255}));
    w.SetColor(6, Color{1, 2, 3, 4}); // reading past the end did not grow the table
    EXPECT_EQ(w.GetColor(6), (Color{1, 2, 3, 4}));

    const int rgba[][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    // SetColors replaces the whole table, so its length becomes 2.
    w.SetColors(rgba, 2);
    EXPECT_EQ(w.GetColor(1), (Color{5, 6, 7, 8}));
    EXPECT_EQ(w.GetColorOr(2, red), red); // the old, longer table is gone
    const int rgb[][3] = {{9, 10, 11}};
    // The RGB form fills alpha with 255.
    w.SetColorsRGB(rgb, 1);
    EXPECT_EQ(w.GetColor(0), (Color{9, 10, 11, 255}));
}

TEST(WidgetTest, MouseCodesMapToButtonAndClickCount)
{
    struct Case {
        int code;
        const char* down;
    };
    // Codes 1 and 2 give button 0 with that many clicks, -1 and -2 give button 1, and 3 gives
    // button 2 with one click.
    const Case cases[] = {{1, "w.MouseDown(4,5,0,1)"},  {2, "w.MouseDown(4,5,0,2)"}, {-1, "w.MouseDown(4,5,1,1)"},
                          {-2, "w.MouseDown(4,5,1,2)"}, {3, "w.MouseDown(4,5,2,1)"}};
    for (const Case& c : cases) {
        Journal journal;
        RecordingWidget w("w", journal);
        w.MouseDownCount(4, 5, c.code);
        w.MouseUpCount(4, 5, c.code);
        std::string up = c.down;
        // The release must carry the same button and count, so the expected up entry is the down
        // entry with Down changed to Up.
        up.replace(up.find("Down"), 4, "Up");
        EXPECT_EQ(journal, (Journal{c.down, up})) << c.code;
    }
}

TEST(WidgetTest, CountDigits)
{
    Widget w;
    // The minus sign is not counted, zero has one digit, and the largest int has ten.
    const std::pair<int, int> cases[] = {{0, 1}, {-5, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {2147483647, 10}};
    for (const auto& [n, digits] : cases)
        EXPECT_EQ(w.CountDigits(n), digits) << n;
}

TEST(WidgetTest, InsetRectAndContains)
{
    Widget w;
    w.Resize(10, 20, 100, 50);
    w.insetLeft = 1;
    w.insetTop = 2;
    w.insetRight = 3;
    w.insetBottom = 4;
    // Insets shrink the rectangle from each side: 10+1, 20+2, 100-1-3 and 50-2-4.
    EXPECT_EQ(w.GetInsetRect(), (Rect{11, 22, 96, 44}));
    // Contains tests the full rectangle, not the inset one, and its right and bottom edges are
    // exclusive, so 10+100=110 and 20+50=70 fall outside.
    EXPECT_TRUE(w.Contains(10, 20));
    EXPECT_TRUE(w.Contains(109, 69));
    EXPECT_FALSE(w.Contains(110, 20));
    EXPECT_FALSE(w.Contains(10, 70));
}
