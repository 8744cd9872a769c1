/*
 * Serves bitmap-face glyphs from a caller-owned table. setGlyphTable indexes the record codes with
 * KGlyphLookup, and findGlyph uses the index it gets to read the record and turn it into a quad.
 * findGlyph then applies the class-wide metrics switch and the page's extra advance. The encoding
 * and the metrics switch are file statics shared by every KText.
 */
#include "gfx/text/KText.h"

#include "gfx/text/TextBatch.h"

#include <vector>

namespace {

// Changing either of these affects every face, including those already made.
TextEncoding defaultEncoding = Encoding8Bit;
bool glyphMetrics = false;

} // namespace

void KText::setDefaultEncoding(TextEncoding encoding)
{
    defaultEncoding = encoding;
}

void KText::setGlyphMetrics(bool on)
{
    glyphMetrics = on;
}

bool KText::getGlyphMetrics()
{
    return glyphMetrics;
}

TextEncoding KText::getDefaultEncoding()
{
    return defaultEncoding;
}

int KText::getLineHeight()
{
    // Only the first record supplies the line height; the result is 0 without a table.
    return table_ ? static_cast<int>(table_[0].lineHeight) : 0;
}

bool KText::hasChar(uint32_t code)
{
    return table_ && lookup_.find(code) >= 0;
}

void KText::setGlyphTable(const KTextGlyph* records)
{
    lookup_.clear();
    table_ = records;
    if (!records)
        return;
    std::vector<uint32_t> codes;
    // Stops at the record whose code is 0, so the table must end with one. The position of each
    // code in codes is the record index that findGlyph reads from table_.
    for (const KTextGlyph* record = records; record->code != 0; ++record)
        codes.push_back(record->code);
    lookup_.build(codes);
}

void KText::setPage(int index, KGraphic* picture)
{
    if (index < 0 || index >= kMaxPages)
        return;
    pages_[index] = picture;
    if (picture)
        applyDrawingState(picture);
    SharedTextBatch();
}

void KText::setPageExtraAdvance(int index, float extra)
{
    if (index >= 0 && index < kMaxPages)
        pageExtraAdvance_[index] = extra;
}

bool KText::findGlyph(uint32_t code, KFaceGlyph& glyph)
{
    int index = table_ ? lookup_.find(code) : -1;
    if (index < 0)
        return false;
    const KTextGlyph& record = table_[index];
    glyph = KFaceGlyph::quadOf(record);
    // With metrics off, every glyph is read from page 0 and drawn without offsets.
    if (!glyphMetrics)
        glyph.page = 0;
    // The check keeps a page number from the table outside 0 to kMaxPages - 1 from reading past
    // pageExtraAdvance_.
    glyph.extraAdvance = glyph.page >= 0 && glyph.page < kMaxPages ? pageExtraAdvance_[glyph.page] : 0;
    glyph.penOffset = glyphMetrics ? record.xOffset : 0;
    glyph.drawOffsetY = glyphMetrics ? record.yOffset : 0;
    return true;
}
