#include "gfx/text/KText.h"

#include "tests/gfx/TextTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using texttest::BatchEvent;
using texttest::CaretCall;

namespace {

KTextGlyph glyph(uint32_t code, float left, float right, float advance, int page = 0, float xOffset = 0,
                 float yOffset = 0)
{
    KTextGlyph record;
    record.code = code;
    record.sourceLeft = left;
    record.sourceTop = 0;
    record.sourceRight = right;
    record.sourceBottom = 19;
    record.advance = advance;
    record.page = page;
    record.xOffset = xOffset;
    record.yOffset = yOffset;
    return record;
}

// A small font: A and B carry lead and drop offsets, C lives on the second page, the second A must
// never be used, and Z is missing.
std::vector<KTextGlyph> sampleTable()
{
    std::vector<KTextGlyph> table{
        glyph('A', 0, 9, 10, 0, 1, 2),   glyph('B', 10, 17, 8, 0, 3, 0),  glyph(' ', 20, 23, 5),
        glyph('C', 0, 11, 12, 1, 0, -1), glyph('A', 40, 49, 99, 0, 0, 0), glyph('-', 50, 53, 4),
        glyph('4', 60, 66, 7),           glyph('2', 70, 76, 7),           glyph(0x3042, 30, 49, 20, 1),
    };
    table[0].lineHeight = 20;
    table.push_back(KTextGlyph{});
    return table;
}

class KTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        KText::setGlyphMetrics(true);
        KText::setDefaultEncoding(EncodingWide);
        face.setGlyphTable(table.data());
        face.setPage(0, &page0);
        face.setPage(1, &page1);
    }
    void TearDown() override
    {
        KText::setGlyphMetrics(false);
        KText::setDefaultEncoding(Encoding8Bit);
    }


    texttest::ScopedRecordingBatch batch;
    texttest::FakePicture page0;
    texttest::FakePicture page1;
    std::vector<KTextGlyph> table = sampleTable();
    KText face;
};

TEST_F(KTextTest, MeasuresWithLeadOffsetsOfAllButTheFirstCharacter)
{
    struct Case {
        const char16_t* text;
        float spacing;
        float scale;
        float width;
    } cases[] = {
        {u"A", 0, 1, 10},   // alone, A's lead offset does not count
        {u"AB", 0, 1, 21},  // B's lead offset 3 counts
        {u"BA", 0, 1, 19},  // A's lead offset 1 counts
        {u"A B", 0, 1, 26}, // the space extra is never measured
        {u"ZA", 0, 1, 11},  // a missing first character still makes A the second one
        {u"ZZ", 0, 1, 0},   // nothing found, nothing measured
        {u"AB", 2, 1, 25},  // spacing after every character
        {u"AB", 0, 2, 42},  // everything scaled
        {u"", 0, 1, 0},
    };
    face.setSpaceWidth(7);
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(face.getStringWidth(c.text, c.spacing, c.scale, -1), c.width) << std::u16string(c.text).size();

    EXPECT_FLOAT_EQ(face.getStringWidth("AB", 0, 1, Encoding8Bit), 21);
    const uint32_t wide[] = {'A', 'B', 0};
    EXPECT_FLOAT_EQ(face.getStringWidth(wide, 0, 1, EncodingUtf32), 21);
    EXPECT_FLOAT_EQ(face.getStringWidthN(u"ABAB", 2, 0, 1), 21);
    EXPECT_EQ(face.getLineHeight(), 20);
}

TEST_F(KTextTest, CharacterWidthsIncludeTheLeadOffsetAndPageExtraAdvance)
{
    EXPECT_FLOAT_EQ(face.getCharWidth('A', 0), 11);
    EXPECT_FLOAT_EQ(face.getCharWidth('A', 2), 13);
    EXPECT_FLOAT_EQ(face.getCharLeadOffset('A'), 1);
    EXPECT_FLOAT_EQ(face.getCharWidth('Z', 0), 0);
    EXPECT_FLOAT_EQ(face.getCharWidth(0, 0), 0);
    EXPECT_FLOAT_EQ(face.getCharLeadOffset('Z'), 0);

    face.setPageExtraAdvance(1, 4);
    EXPECT_FLOAT_EQ(face.getCharWidth('C', 0), 16);
    EXPECT_FLOAT_EQ(face.getStringWidth(u"CC", 0, 1, -1), 32);
    EXPECT_FLOAT_EQ(face.getStringWidth(u"AA", 0, 1, -1), 21) << "page 0 keeps no extra advance";
    EXPECT_TRUE(face.hasChar(0x3042));
    EXPECT_FALSE(face.hasChar('Z'));
}

TEST_F(KTextTest, WithoutGlyphMetricsEveryGlyphComesFromPageZeroWithoutOffsets)
{
    KText::setGlyphMetrics(false);
    EXPECT_FLOAT_EQ(face.getStringWidth(u"AB", 0, 1, -1), 18);
    face.drawString(u"AC", 0, 0, 0, -1);
    ASSERT_EQ(batch->events.size(), 4u);
    EXPECT_EQ(batch->events[0].picture, &page0);
    EXPECT_FLOAT_EQ(batch->events[2].dx, 10);
    EXPECT_FLOAT_EQ(batch->events[2].dy, 0) << "C's drop offset is ignored";
}

TEST_F(KTextTest, DrawsEachGlyphAtThePenWithOnePageBatchPerRun)
{
    face.setOpacity(0.5f);
    face.drawString(u"AB C", 5, 7, 0, -1);
    const auto& events = batch->events;
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0].kind, BatchEvent::Begin);
    EXPECT_EQ(events[0].picture, &page0);
    // A: the first character has no lead offset; its source rectangle reaches right + 1, bottom + 1.
    EXPECT_FLOAT_EQ(events[1].dx, 5);
    EXPECT_FLOAT_EQ(events[1].dy, 9);
    EXPECT_FLOAT_EQ(events[1].sx2, 10);
    EXPECT_FLOAT_EQ(events[1].sy2, 20);
    EXPECT_FLOAT_EQ(events[1].alpha, 0.5f);
    EXPECT_FLOAT_EQ(events[1].scale, 1);
    // B: pen 5 + 10, plus its lead offset 3.
    EXPECT_FLOAT_EQ(events[2].dx, 18);
    EXPECT_FLOAT_EQ(events[3].dx, 26);
    // C is on page 1: the run on page 0 ends first.
    EXPECT_EQ(events[4].kind, BatchEvent::End);
    EXPECT_EQ(events[5].picture, &page1);
    EXPECT_FLOAT_EQ(events[6].dx, 31);
    EXPECT_FLOAT_EQ(events[6].dy, 6);
    EXPECT_EQ(events[7].kind, BatchEvent::End);
    EXPECT_FALSE(batch->inBatch());
}

TEST_F(KTextTest, SpaceExtraMovesTheGlyphsAfterASpaceAndRoundingIsHalfUp)
{
    face.setSpaceWidth(3);
    face.drawString(u"A C", 0, 0, 0, -1);
    EXPECT_EQ(batch->quadXs(), (std::vector<float>{0, 10, 18}));
    batch->events.clear();

    face.setSpaceWidth(0);
    // Pens 0, 11.5 and 23: the integer form rounds 11.5 up, the float form keeps it.
    face.drawString(u"AAA", 0, 0, 0.5f, -1);
    EXPECT_EQ(batch->quadXs(), (std::vector<float>{0, 12, 23}));
    batch->events.clear();
    face.drawStringF(u"AAA", 0.25f, 0, 0.5f, 1, -1);
    EXPECT_EQ(batch->quadXs(), (std::vector<float>{0.25f, 11.75f, 23.25f}));
}

TEST_F(KTextTest, ScaledDrawingScalesQuadsOffsetsAndAdvancesKeepingTheTopLeftCorner)
{
    face.drawStringF(u"AB", 10, 20, 0, 2, -1);
    auto quads = batch->quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_FLOAT_EQ(quads[0].scale, 2);
    EXPECT_FLOAT_EQ(quads[0].centerX, -5);
    EXPECT_FLOAT_EQ(quads[0].centerY, -10);
    EXPECT_FLOAT_EQ(quads[0].dy, 24);
    EXPECT_FLOAT_EQ(quads[1].dx, 36);
    EXPECT_FLOAT_EQ(quads[1].dy, 20);
}

TEST_F(KTextTest, RightAlignedAndCenteredText)
{
    // Backwards from x: B at 100 - 8; then A's pen moves left by B's lead offset and A's advance.
    face.drawStringRight(u"AB", 100, 0, 0);
    EXPECT_EQ(batch->quadXs(), (std::vector<float>{92, 79}));
    batch->events.clear();

    face.drawStringCentered(u"AB", 0, 100, 0, 0);
    EXPECT_EQ(batch->quadXs(), (std::vector<float>{39, 52}));
    batch->events.clear();

    // Wider than its box (65 pixels in 10): it starts left of the box.
    face.drawStringCentered(u"ABABAB", 0, 10, 0, 0);
    EXPECT_FLOAT_EQ(batch->quads().front().dx, -27);
}

TEST_F(KTextTest, NumbersAreDrawnAsEightBitTextWhateverTheDefaultEncoding)
{
    face.drawNumber(-42, 0, 0, 0);
    auto quads = batch->quads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_FLOAT_EQ(quads[0].sx1, 50);
    EXPECT_FLOAT_EQ(quads[1].sx1, 60);
    EXPECT_FLOAT_EQ(quads[2].sx1, 70);
    EXPECT_EQ(batch->quadXs(), (std::vector<float>{0, 4, 11}));
    batch->events.clear();
    face.drawNumberRight(-42, 100, 0, 0);
    EXPECT_EQ(batch->quadXs(), (std::vector<float>{93, 86, 82}));
}

TEST_F(KTextTest, ClippedDrawingCutsGlyphsToTheBox)
{
    // Pen starts at 5 - 3 = 2; glyph tops at 10 + 2 + drop offset; box 5..25 by 10..25.
    face.drawStringClipped(u"ABA", 5, 10, 25, 25, -3, 2, 0, -1, nullptr, nullptr, -1);
    auto quads = batch->quads();
    ASSERT_EQ(quads.size(), 3u);
    struct Expected {
        float sx1, sy1, sx2, sy2, dx, dy;
    } expected[] = {
        {3, 0, 10, 11, 5, 14},   // A: 3 columns cut on the left, the part below 25 cut
        {10, 0, 18, 13, 15, 12}, // B at 2 + 10 + 3
        {0, 0, 1, 11, 24, 14},   // second A at 15 + 8 + 1: one column left of the right edge
    };
    for (size_t i = 0; i < quads.size(); ++i) {
        EXPECT_FLOAT_EQ(quads[i].sx1, expected[i].sx1) << i;
        EXPECT_FLOAT_EQ(quads[i].sy1, expected[i].sy1) << i;
        EXPECT_FLOAT_EQ(quads[i].sx2, expected[i].sx2) << i;
        EXPECT_FLOAT_EQ(quads[i].sy2, expected[i].sy2) << i;
        EXPECT_FLOAT_EQ(quads[i].dx, expected[i].dx) << i;
        EXPECT_FLOAT_EQ(quads[i].dy, expected[i].dy) << i;
    }
    batch->events.clear();

    // Scrolled up: the top of the glyphs is cut; scrolled out entirely: nothing.
    face.drawStringClipped(u"B", 0, 10, 100, 100, 0, -15, 0, -1, nullptr, nullptr, -1);
    ASSERT_EQ(batch->quads().size(), 1u);
    EXPECT_FLOAT_EQ(batch->quads()[0].sy1, 15);
    EXPECT_FLOAT_EQ(batch->quads()[0].dy, 10);
    batch->events.clear();
    face.drawStringClipped(u"B", 0, 10, 100, 100, 0, -20, 0, -1, nullptr, nullptr, -1);
    EXPECT_TRUE(batch->quads().empty());
}

struct CaretLog {
    texttest::RecordingBatch* batch;
    std::vector<CaretCall> calls;
};

void recordCaretOutsideTheBatch(KTextFace*, void* data, int phase, float x1, float y1, float x2, float y2)
{
    auto* log = static_cast<CaretLog*>(data);
    // The face closes its batch around the call, so the callback may draw with its own picture.
    EXPECT_FALSE(log->batch->inBatch());
    log->batch->note("caret " + std::to_string(phase));
    log->calls.push_back({phase, x1, y1, x2, y2});
}

TEST_F(KTextTest, CaretCallbackSurroundsTheCaretCharacterAndEndsTheText)
{
    CaretLog log{&*batch, {}};
    face.drawStringClipped(u"ABA", 5, 10, 25, 25, -3, 2, 0, 1, recordCaretOutsideTheBatch, &log, -1);
    ASSERT_EQ(log.calls.size(), 3u);
    for (int phase = 0; phase < 3; ++phase) {
        EXPECT_EQ(log.calls[phase].phase, phase);
        // B's cell: its x, its advance or width (8), from the line's top 12 to the box's bottom.
        EXPECT_FLOAT_EQ(log.calls[phase].x1, 15);
        EXPECT_FLOAT_EQ(log.calls[phase].x2, 23);
        EXPECT_FLOAT_EQ(log.calls[phase].y1, 12);
        EXPECT_FLOAT_EQ(log.calls[phase].y2, 25);
    }
    std::vector<std::string> order;
    for (const BatchEvent& event : batch->events)
        order.push_back(event.kind == BatchEvent::Note    ? event.note
                        : event.kind == BatchEvent::Quad  ? "quad"
                        : event.kind == BatchEvent::Begin ? "begin"
                                                          : "end");
    EXPECT_EQ(order, (std::vector<std::string>{"begin", "quad", "end", "caret 0", "begin", "quad", "end", "caret 1",
                                               "begin", "quad", "end", "caret 2"}));
}

TEST_F(KTextTest, CaretAfterTheTextGetsASpaceCellAndAnUnreachedCaretNoCall)
{
    CaretLog log{&*batch, {}};
    face.drawStringClipped(u"AB", 0, 0, 100, 100, 0, 0, 0, 2, recordCaretOutsideTheBatch, &log, -1);
    ASSERT_EQ(log.calls.size(), 3u);
    EXPECT_FLOAT_EQ(log.calls[0].x1, 21);
    EXPECT_FLOAT_EQ(log.calls[0].x2, 26);
    EXPECT_EQ(batch->quads().size(), 2u) << "the end of the text is never drawn";
    EXPECT_FALSE(batch->inBatch());

    log.calls.clear();
    face.drawStringClipped(u"ABAB", 0, 0, 15, 100, 0, 0, 0, 3, recordCaretOutsideTheBatch, &log, -1);
    EXPECT_TRUE(log.calls.empty()) << "the caret lies past the box's right edge";
}

TEST_F(KTextTest, CharacterExtentsAndHitTesting)
{
    // A at 10..20, B at 23..31 (its lead offset leaves a gap), the end of the text at 31..36.
    struct Extent {
        long index;
        bool found;
        int x1, x2;
    } extents[] = {{0, true, 10, 20}, {1, true, 23, 31}, {2, true, 31, 36}, {3, false, 10, 10}};
    for (const Extent& e : extents) {
        int x1 = -1;
        int x2 = -1;
        EXPECT_EQ(face.getCharExtent(u"AB", 10, 0, 0, 0, e.index, x1, x2, -1), e.found) << e.index;
        EXPECT_EQ(x1, e.x1) << e.index;
        EXPECT_EQ(x2, e.x2) << e.index;
    }
    float fx1 = 0;
    float fx2 = 0;
    EXPECT_TRUE(face.getCharExtentF(u"AB", 10.5f, 0, 0, 0, 1, fx1, fx2, -1));
    EXPECT_FLOAT_EQ(fx1, 23.5f);
    EXPECT_FLOAT_EQ(fx2, 31.5f);

    struct Hit {
        int x;
        bool clamp;
        long index;
    } hits[] = {
        {5, true, 0},    {5, false, -1}, {10, false, 0},
        {19, false, 0},  {21, false, 0}, // in the gap before B: still A, not past the end
        {23, false, 1},  {33, false, 2}, // within a space's advance after the end
        {40, false, -1}, {40, true, 2},
    };
    for (const Hit& h : hits)
        EXPECT_EQ(face.getCharIndexAt(u"AB", 10, 0, 0, 0, h.x, h.clamp, -1), h.index) << h.x << " " << h.clamp;
    EXPECT_EQ(face.getCharIndexAtF(u"AB", 10, 0, 2, 0, 12.5f, false, -1), 0) << "scrolled by 2";
}

TEST_F(KTextTest, ColourAndBlendModeReachEveryPage)
{
    face.setColor(0.25f, 0.5f, 0.75f, 1);
    face.setBlendMode(0);
    for (const texttest::FakePicture* page : {&page0, &page1}) {
        EXPECT_FLOAT_EQ(page->color[0], 0.25f);
        EXPECT_FLOAT_EQ(page->color[2], 0.75f);
        EXPECT_EQ(page->blendMode, 0);
    }
    texttest::FakePicture late;
    face.setPage(2, &late);
    EXPECT_FLOAT_EQ(late.color[1], 0.5f) << "a page given later takes the face's colour";
    EXPECT_EQ(late.blendMode, 0);
    texttest::FakePicture ignored;
    face.setPage(8, &ignored);
    face.setColor(1, 0, 0, 1);
    EXPECT_EQ(ignored.blendMode, -1);
    EXPECT_FLOAT_EQ(ignored.color[1], 1);
}

TEST(KTextEmpty, AFaceWithoutATableMeasuresAndDrawsNothing)
{
    texttest::ScopedRecordingBatch batch;
    texttest::FakePicture page;
    KText face;
    face.setPage(0, &page);
    EXPECT_FLOAT_EQ(face.getStringWidth("A", 0, 1, Encoding8Bit), 0);
    EXPECT_EQ(face.getLineHeight(), 0);
    EXPECT_EQ(face.getCharIndexAt("A", 0, 0, 0, 0, 0, true, Encoding8Bit), -1);
    int x1 = 0;
    int x2 = 0;
    EXPECT_FALSE(face.getCharExtent("A", 0, 0, 0, 0, 0, x1, x2, Encoding8Bit));
    EXPECT_FALSE(face.hasChar('A'));
    face.drawString("A", 0, 0, 0, Encoding8Bit);
    face.drawMultiline("A", 0, 100, 0, 0, 0, -1);
    EXPECT_TRUE(batch->events.empty());

    // A cleared table is the same.
    std::vector<KTextGlyph> table = sampleTable();
    face.setGlyphTable(table.data());
    EXPECT_GT(face.getStringWidth("A", 0, 1, Encoding8Bit), 0);
    face.setGlyphTable(nullptr);
    EXPECT_FLOAT_EQ(face.getStringWidth("A", 0, 1, Encoding8Bit), 0);
}

} // namespace
