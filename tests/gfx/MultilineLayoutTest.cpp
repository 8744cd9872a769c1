#include "gfx/text/MultilineLayout.h"

#include "gfx/text/KText.h"
#include "tests/gfx/TextTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using texttest::BatchEvent;
using texttest::CaretCall;
using texttest::recordCaret;

namespace {

constexpr float kLineHeight = 20;

// Every printable ASCII character 10 pixels wide, a few ideographs and the ideographic full stop 20;
// each glyph's source left is its code, so that a drawn quad tells which character it is.
std::vector<KTextGlyph> monoTable()
{
    std::vector<KTextGlyph> table;
    auto add = [&](uint32_t code, float advance) {
        KTextGlyph record;
        record.code = code;
        record.sourceLeft = static_cast<float>(code);
        record.sourceRight = static_cast<float>(code) + advance - 1;
        record.sourceBottom = kLineHeight - 1;
        record.advance = advance;
        table.push_back(record);
    };
    for (uint32_t c = 0x20; c < 0x7F; ++c)
        add(c, 10);
    for (uint32_t c : {0x4E00u, 0x4E8Cu, 0x4E09u, 0x56DBu, 0x4E94u, 0x3002u})
        add(c, 20);
    table[0].lineHeight = kLineHeight;
    table.push_back(KTextGlyph{});
    return table;
}

struct Line {
    float x;
    float y;
    std::u16string text;

    friend bool operator==(const Line&, const Line&) = default;
};

std::ostream& operator<<(std::ostream& out, const Line& line)
{
    std::string narrow;
    for (char16_t c : line.text)
        narrow += c < 0x80 ? static_cast<char>(c) : '#';
    return out << "(" << line.x << ", " << line.y << ", \"" << narrow << "\")";
}

class MultilineLayoutTest : public testing::Test {
protected:
    void SetUp() override
    {
        KText::setDefaultEncoding(EncodingWide);
        KText::setGlyphMetrics(true);
        face.setGlyphTable(table.data());
        face.setPage(0, &page);
    }
    void TearDown() override
    {
        KText::setDefaultEncoding(Encoding8Bit);
        KText::setGlyphMetrics(false);
        setPreEndSymbols({});
    }

    // The lines drawn, each with the x of its first glyph.
    std::vector<Line> draw(const char16_t* text, int width, int style)
    {
        batch->events.clear();
        face.drawMultiline(text, 0, width, 0, style, 0, -1);
        std::map<float, Line> lines;
        for (const BatchEvent& quad : batch->quads()) {
            auto [it, added] = lines.try_emplace(quad.dy, Line{quad.dx, quad.dy, {}});
            it->second.text += static_cast<char16_t>(quad.sx1);
        }
        std::vector<Line> out;
        for (auto& [y, line] : lines)
            out.push_back(line);
        return out;
    }


    texttest::ScopedRecordingBatch batch;
    texttest::FakePicture page;
    std::vector<KTextGlyph> table = monoTable();
    KText face;
};

TEST_F(MultilineLayoutTest, HeightCountsLinesAndTheSpacingBetweenThem)
{
    struct Case {
        const char16_t* text;
        int width;
        float lineSpacing;
        int height;
    } cases[] = {
        {u"", 100, 0, 20},             // an empty text is one empty line
        {u"A\n\nB", 100, 0, 60},       // the empty middle line still counts
        {u"A\n\nB", 100, 4, 68},       // three lines of 20 with 4 between them
        {u"one two three", 80, 0, 40}, // wrapped in two
        {u"A\n", 100, 0, 40},          // a final line feed opens an empty last line
    };
    for (const Case& c : cases) {
        face.setLineSpacing(c.lineSpacing);
        EXPECT_EQ(face.getMultilineHeight(c.text, 0, c.width, 30, 0, 0, -1), c.height) << std::u16string(c.text).size();
    }
    face.setLineSpacing(0);
    EXPECT_EQ(face.getMultilineHeight(u"A\nB", 0, 100, 0, 0, 0, 30), 60) << "a given line height";
    EXPECT_EQ(face.getMultilineWidth(u"ab cd\nefghij", 0, 100, 0, 0, 0, -1), 60);
}

TEST_F(MultilineLayoutTest, BreaksAtSpacesDroppingThemAtTheBreak)
{
    EXPECT_EQ(draw(u"one two three", 80, 0), (std::vector<Line>{{0, 0, u"one two"}, {0, 20, u"three"}}));
    EXPECT_EQ(draw(u"aaa    bbb", 50, 0), (std::vector<Line>{{0, 0, u"aaa"}, {0, 20, u"bbb"}}));
    // No break possible: the line keeps the rest of the paragraph and overflows the box.
    EXPECT_EQ(draw(u"abcdefghijkl xyz", 50, 0), (std::vector<Line>{{0, 0, u"abcdefghijkl xyz"}}));
    // Tabs and carriage returns are dropped and take no room.
    EXPECT_EQ(draw(u"a\tb\rc", 30, 0), (std::vector<Line>{{0, 0, u"abc"}}));
}

TEST_F(MultilineLayoutTest, AlignsRightAndCentred)
{
    EXPECT_EQ(draw(u"ab", 100, kTextStyleRight), (std::vector<Line>{{80, 0, u"ab"}}));
    EXPECT_EQ(draw(u"abc", 100, kTextStyleCentered), (std::vector<Line>{{35, 0, u"abc"}}));
    // Half a pixel rounds up.
    EXPECT_EQ(draw(u"abc", 101, kTextStyleCentered), (std::vector<Line>{{36, 0, u"abc"}}));
}

TEST_F(MultilineLayoutTest, JustifiesAllButTheLastLineOfAParagraph)
{
    // The first line is 80 wide in 85: its two spaces share the 5 pixels left over.
    draw(u"aa bb cc dd\nee ff", 85, kTextStyleJustified);
    EXPECT_EQ(batch->quadXsAt(0), (std::vector<float>{0, 10, 20, 33, 43, 53, 65, 75}));
    EXPECT_EQ(batch->quadXsAt(20), (std::vector<float>{0, 10})) << "a paragraph's last line stays as it is";
    EXPECT_EQ(batch->quadXsAt(40), (std::vector<float>{0, 10, 20, 30, 40}));

    // After the layout the face's space width is back to 0.
    batch->events.clear();
    face.drawString(u"a b", 0, 0, 0, -1);
    EXPECT_EQ(batch->quadXsAt(0), (std::vector<float>{0, 10, 20}));
}

TEST_F(MultilineLayoutTest, EastAsianTextBreaksBetweenAnyTwoCharacters)
{
    // Once an ideograph has been met, every later character of the paragraph is a break point.
    EXPECT_EQ(draw(u"ab \u4E00\u4E8C\u4E09\u56DB\u4E94", 50, kTextStyleLeft),
              (std::vector<Line>{{0, 0, u"ab \u4E00"}, {0, 20, u"\u4E8C\u4E09"}, {0, 40, u"\u56DB\u4E94"}}));
    EXPECT_EQ(draw(u"abcd efgh\n\u4E00 abcd efgh", 50, kTextStyleLeft),
              (std::vector<Line>{
                  {0, 0, u"abcd"}, {0, 20, u"efgh"}, {0, 40, u"\u4E00 ab"}, {0, 60, u"cd ef"}, {0, 80, u"gh"}}))
        << "only the paragraph that holds the ideograph";

    // Style 4 breaks anywhere from the start and shares the leftover between the characters.
    draw(u"abcdefg", 35, kTextStyleJustifiedEastAsian);
    EXPECT_EQ(batch->quadXsAt(0), (std::vector<float>{0, 13, 25}));
    // A line followed by a single character is not justified (the rest must be more than one).
    EXPECT_EQ(batch->quadXsAt(20), (std::vector<float>{0, 10, 20}));
    EXPECT_EQ(batch->quadXsAt(40), (std::vector<float>{0}));

    // Style 5 keeps the spaces at a break inside the lines; style 4 drops them.
    EXPECT_EQ(draw(u"ab cd ef", 35, kTextStyleJustifiedKeepSpaces),
              (std::vector<Line>{{0, 0, u"ab "}, {0, 20, u"cd "}, {0, 40, u"ef"}}));
    EXPECT_EQ(draw(u"ab cd ef", 35, kTextStyleJustifiedEastAsian),
              (std::vector<Line>{{0, 0, u"ab"}, {0, 20, u"cd"}, {0, 40, u"ef"}}));
}

TEST_F(MultilineLayoutTest, PreEndCharactersTakeThePrecedingCharacterAlong)
{
    const char16_t* text = u"\u4E00\u4E8C\u4E09\u3002";
    EXPECT_EQ(draw(text, 70, 0), (std::vector<Line>{{0, 0, u"\u4E00\u4E8C\u4E09"}, {0, 20, u"\u3002"}}));
    setPreEndSymbols(u"\u3002");
    EXPECT_EQ(draw(text, 70, 0), (std::vector<Line>{{0, 0, u"\u4E00\u4E8C"}, {0, 20, u"\u4E09\u3002"}}));
    // Narrower than two of the widest characters: the rule never applies.
    EXPECT_EQ(draw(text, 35, 0),
              (std::vector<Line>{{0, 0, u"\u4E00"}, {0, 20, u"\u4E8C"}, {0, 40, u"\u4E09"}, {0, 60, u"\u3002"}}));
    // Two characters fit before the mark; the widest character seen (20) decides: a box of 45 is
    // wider than two of them and the ideograph goes down with the mark, one of 35 is not and the
    // mark starts the line alone.
    const char16_t* mixed = u"a\u4E00\u3002";
    EXPECT_EQ(draw(mixed, 45, 0), (std::vector<Line>{{0, 0, u"a"}, {0, 20, u"\u4E00\u3002"}}));
    EXPECT_EQ(draw(mixed, 35, 0), (std::vector<Line>{{0, 0, u"a\u4E00"}, {0, 20, u"\u3002"}}));
}

TEST_F(MultilineLayoutTest, WithPreEndMarksLatinTextBreaksAtItsSpacesNotInsideAWord)
{
    setPreEndSymbols(u".,;:!?");
    struct Case {
        const char16_t* text;
        int width;
        std::vector<std::u16string> lines;
    } cases[] = {
        // The mark overflows: the whole word goes down with it.
        {u"Do you want to play the tutorial?", 320, {u"Do you want to play the", u"tutorial?"}},
        {u"Look where to look.", 180, {u"Look where to", u"look."}},
        {u"Wait, then go!", 50, {u"Wait,", u"then", u"go!"}},
        // The mark fits: nothing moves.
        {u"Yes, sir.", 90, {u"Yes, sir."}},
        // No space on the line: the letter before the mark still goes along.
        {u"abcdefgh?", 80, {u"abcdefg", u"h?"}},
        {u"go abcdefgh?", 80, {u"go", u"abcdefg", u"h?"}},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> lines;
        for (const Line& line : draw(c.text, c.width, kTextStyleLeft))
            lines.push_back(line.text);
        EXPECT_EQ(lines, c.lines) << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
    }
    // Ideographs still break anywhere, and the rule keeps the full stop off the start of a line
    // also when a space came before on that line.
    setPreEndSymbols(u"\u3002");
    EXPECT_EQ(draw(u"a \u4E00\u4E8C\u3002", 70, 0), (std::vector<Line>{{0, 0, u"a \u4E00"}, {0, 20, u"\u4E8C\u3002"}}));
}

TEST_F(MultilineLayoutTest, ABoxNarrowerThanOneCharacterStillMovesOn)
{
    EXPECT_EQ(draw(u"\u4E00\u4E8C", 10, kTextStyleJustifiedEastAsian),
              (std::vector<Line>{{0, 0, u"\u4E00"}, {0, 20, u"\u4E8C"}}));
    EXPECT_EQ(face.getMultilineHeight(u" \u4E00", 0, 5, 0, kTextStyleJustifiedKeepSpaces, 0, -1), 40);
}

TEST_F(MultilineLayoutTest, CharacterRectanglesAndHitTestsAcrossParagraphs)
{
    // "ab cd" then "ef": the second paragraph starts at index 6 (after the line feed).
    face.setLineSpacing(4);
    const char16_t* text = u"ab cd\nef";
    struct Rect {
        long index;
        bool found;
        int x1, y1, x2, y2;
    } rects[] = {
        {4, true, 40, 0, 50, 20}, // d
        {5, true, 50, 0, 60, 20}, // just after d, the end of its paragraph
        {6, true, 0, 24, 10, 44}, // e on the second line, 24 below the first
        {9, false, 0, 0, 0, 0},
    };
    for (const Rect& r : rects) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        EXPECT_EQ(face.getMultilineCharRect(text, 0, 100, 100, 200, 0, 0, 0, 0, r.index, x1, y1, x2, y2, -1), r.found)
            << r.index;
        if (r.found) {
            EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{r.x1, r.y1, r.x2, r.y2})) << r.index;
        }
    }
    // Scrolled: x as drawn, y from the box's top.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    EXPECT_TRUE(face.getMultilineCharRect(text, 10, 100, 110, 200, 0, 5, -24, 0, 6, x1, y1, x2, y2, -1));
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{15, 0, 25, 20}));

    struct Hit {
        int x, y;
        long index;
    } hits[] = {
        {45, 10, 4},  {45, 23, 4}, // the spacing below a line belongs to it
        {5, 30, 6},   {25, 25, 8}, // past the end of the second line: its end
        {-5, 25, 6},               // left of the text: its first character
        {5, 100, -1},              // below every line
    };
    for (const Hit& h : hits)
        EXPECT_EQ(face.getMultilineCharIndexAt(text, 0, 0, 100, 200, 0, 0, 0, 0, h.x, h.y, -1), h.index)
            << h.x << "," << h.y;
}

TEST_F(MultilineLayoutTest, AHitTestOnAJustifiedLineLeavesTheSpaceWidthAtZero)
{
    EXPECT_EQ(face.getMultilineCharIndexAt(u"aa bb cc dd", 0, 0, 85, 100, kTextStyleJustified, 0, 0, 0, 34, 5, -1), 3)
        << "with the spaces justified the first b spans 32.5 to 42.5";
    batch->events.clear();
    face.drawString(u"a b", 0, 0, 0, -1);
    EXPECT_EQ(batch->quadXsAt(0), (std::vector<float>{0, 10, 20}));
}

TEST_F(MultilineLayoutTest, ClippedDrawingPlacesTheCaretOnItsLineAndSkipsLinesOutsideTheBox)
{
    std::vector<CaretCall> calls;
    face.drawMultilineClipped(u"ab cd\nef", 0, 10, 100, 200, 0, 0, 0, 0, 7, recordCaret, &calls, -1);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FLOAT_EQ(calls[0].x1, 10);
    EXPECT_FLOAT_EQ(calls[0].x2, 20);
    EXPECT_FLOAT_EQ(calls[0].y1, 30);
    EXPECT_FLOAT_EQ(calls[0].y2, 50);

    batch->events.clear();
    face.drawMultilineClipped(u"ab\ncd\nef", 0, 10, 100, 35, 0, 0, -10, 0, -1, nullptr, nullptr, -1);
    std::u16string drawn;
    for (const BatchEvent& quad : batch->quads())
        drawn += static_cast<char16_t>(quad.sx1);
    EXPECT_EQ(drawn, u"abcd") << "scrolled up by 10: the first line is cut at the top, the third starts below the box";
}

TEST_F(MultilineLayoutTest, PreEndTableLoadsFromTheLastPreEndElement)
{
    testsupport::TempDir dir;
    auto path = dir.write("preEndSymbols.xml", "\xEF\xBB\xBF<PreEnd>x</PreEnd>\n<PreEnd>\xE3\x80\x82</PreEnd>");
    auto thirdCharacterTop = [&] {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        face.getMultilineCharRect(u"\u4E00\u4E8C\u4E09\u3002", 0, 0, 70, 100, 0, 0, 0, 0, 2, x1, y1, x2, y2, -1);
        return y1;
    };
    EXPECT_TRUE(loadPreEndSymbols(path.u16string()));
    EXPECT_EQ(thirdCharacterTop(), 20) << "the full stop takes the third ideograph to the next line";
    EXPECT_FALSE(loadPreEndSymbols(u"/nonexistent/preEndSymbols.xml"));
    EXPECT_EQ(thirdCharacterTop(), 0) << "a missing file leaves the rule off";
}

} // namespace
