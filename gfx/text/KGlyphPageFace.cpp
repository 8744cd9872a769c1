/*
 * Measures, draws, clips and hit-tests single lines of text for faces whose glyphs sit on page
 * pictures, leaving only glyph lookup and preparation to the subclass. Most operations reject null
 * text, call prepareGlyphs, then go through walkLine, which decodes characters, asks findGlyph for
 * each and moves a pen; right-aligned drawing walks the text backwards instead. Drawing hands
 * quads to GlyphBatchRun, which keeps one batch open on the shared text batch for each run of
 * glyphs on the same page. The integer and float public forms differ only in casts, encoding
 * resolution and whether the pen is rounded. Multiline operations fill a KMultilineRequest, pass
 * it to layoutMultilineText and read their results back from it.
 */
#include "gfx/text/KGlyphPageFace.h"

#include "gfx/text/MultilineLayout.h"
#include "gfx/text/TextBatch.h"
#include "render/KBatch.h"
#include "render/KGraphic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The "%ld" text of a number, and the room it is formatted into.
constexpr size_t kNumberBufferBytes = 16;

struct NumberText {
    explicit NumberText(long value) { std::snprintf(text, sizeof text, "%ld", value); }
    char text[kNumberBufferBytes];
};

// Ties go up: 2.5 gives 3, -2.5 gives -2, 2.49 gives 2.
float roundHalfUp(float value)
{
    return std::floor(value + 0.5f);
}

// Feeds glyph quads to the shared batch, one batch per run of glyphs on the same page.
class GlyphBatchRun {
public:
    // The page array is not owned and must outlive the run; when SharedTextBatch gives no batch,
    // every blit does nothing.
    GlyphBatchRun(KGraphic* const* pages, float opacity) : pages_(pages), opacity_(opacity), batch_(SharedTextBatch())
    {
    }
    // Ends any open batch on every way out of the drawing function that owns the run.
    ~GlyphBatchRun() { close(); }
    GlyphBatchRun(const GlyphBatchRun&) = delete;
    GlyphBatchRun& operator=(const GlyphBatchRun&) = delete;

    // A change of page closes the current batch and opens one on the new page, so glyphs on pages
    // A, B, A make three batches; when the new page has no picture the quad is dropped.
    void blit(int page, float sx1, float sy1, float sx2, float sy2, float dx, float dy, float scale, float centerX,
              float centerY)
    {
        if (!batch_)
            return;
        if (page != page_) {
            close();
            page_ = page;
            open();
        }
        if (open_)
            batch_->addScaledBlit(sx1, sy1, sx2, sy2, dx, dy, scale, opacity_, centerX, centerY);
    }

    // Around a caret callback, which may draw with other pictures.
    void pause() { close(); }
    // Reopens on the last page blitted; before any blit page_ is -1 and nothing opens.
    void resume() { open(); }

private:
    void open()
    {
        // Indices outside 0 to kMaxPages - 1, including the -1 before the first blit, give no
        // picture.
        KGraphic* picture = page_ >= 0 && page_ < KGlyphPageFace::kMaxPages ? pages_[page_] : nullptr;
        // The open_ test keeps beginBatch from being called twice without an endBatch between.
        if (batch_ && picture && !open_) {
            batch_->beginBatch(picture);
            open_ = true;
        }
    }
    void close()
    {
        // endBatch is called only for a batch that was begun.
        if (open_)
            batch_->endBatch();
        open_ = false;
    }

    KGraphic* const* pages_;
    float opacity_;
    KBatch* batch_;
    // -1 means no page yet, so the first blit always goes through close and open.
    int page_ = -1;
    bool open_ = false;
};

} // namespace

// Adding 1 turns the record's last column and row into exclusive edges: a record from 10 to 19
// gives a quad 10 wide.
KFaceGlyph KFaceGlyph::quadOf(const KTextGlyph& record)
{
    KFaceGlyph glyph;
    glyph.sourceLeft = record.sourceLeft;
    glyph.sourceTop = record.sourceTop;
    glyph.sourceRight = record.sourceRight + 1;
    glyph.sourceBottom = record.sourceBottom + 1;
    glyph.advance = record.advance;
    glyph.page = record.page;
    return glyph;
}

// The pen where the walk ended, after the last full step or at the step that stopped it.
struct KGlyphPageFace::WalkEnd {
    float pen;
    // Characters decoded before the walk ended.
    long count;
};

struct KGlyphPageFace::GlyphStep {
    long index;
    // 0 for the end of the text.
    uint32_t code;
    // Refers to walkLine's local glyph, so it is valid only while the visitor runs.
    const KFaceGlyph& glyph;
    float pen;
};

// index counts every decoded character, including those without a glyph, so indices passed to the
// visitor, and limits, are character positions in the text.
template <class Visit>
KGlyphPageFace::WalkEnd KGlyphPageFace::walkLine(const void* text, TextEncoding encoding, float pen, float spacing,
                                                 float scale, bool withSpaceExtra, bool visitEnd, long limit,
                                                 Visit&& visit)
{
    long position = 0;
    for (long index = 0;; ++index) {
        if (limit >= 0 && index >= limit)
            return {pen, index};
        // position is advanced by the decoder; true decodes forward.
        uint32_t code = decodeTextChar(encoding, text, position, true);
        if (code == 0 && !visitEnd)
            return {pen, index};
        KFaceGlyph glyph;
        // The end of the text is looked up as a space so a caret after the last character gets a
        // cell; without a space glyph the walk ends unvisited.
        if (!findGlyph(code == 0 ? uint32_t(' ') : code, glyph)) {
            if (code == 0)
                return {pen, index};
            continue;
        }
        // The lead offset is skipped by index, so when character 0 has no glyph, character 1 still
        // gets its offset.
        if (index > 0)
            pen += glyph.penOffset * scale;
        // The visitor sees the pen before the glyph's advance; the end step always ends the walk.
        if (!visit(GlyphStep{index, code, glyph, pen}) || code == 0)
            return {pen, index};
        // Spacing is scaled with the advance: advance 10, spacing 1, scale 2 moves the pen 22.
        pen += (glyph.advance + spacing + glyph.extraAdvance) * scale;
        // Only drawing and hit-testing pass withSpaceExtra; the width measures leave the space
        // extra out.
        if (code == ' ' && withSpaceExtra)
            pen += spaceExtra_ * scale;
    }
}

// Lets a subclass give a page picture made later the colour and blend mode already set on the
// face.
void KGlyphPageFace::applyDrawingState(KGraphic* page) const
{
    page->setTextureColor(color_[0], color_[1], color_[2], color_[3]);
    page->setBlendMode(blendMode_);
}

// The width is the pen after the last character, including its spacing and extra advance; null
// text or an unprepared face gives 0.
float KGlyphPageFace::getStringWidth(const void* text, float spacing, float scale, TextEncoding encoding)
{
    if (!text || !prepareGlyphs())
        return 0;
    return walkLine(text, resolve(encoding), 0, spacing, scale, false, false, -1, [](const GlyphStep&) { return true; })
        .pen;
}

float KGlyphPageFace::getStringWidthN(const void* text, long count, float spacing, float scale)
{
    if (!text || !prepareGlyphs())
        return 0;
    // A negative count is clamped to 0 and gives width 0; a count past the end stops at the
    // terminator. The encoding is always the face's default.
    return walkLine(text, getDefaultEncoding(), 0, spacing, scale, false, false, std::max(count, 0L),
                    [](const GlyphStep&) { return true; })
        .pen;
}

float KGlyphPageFace::getCharWidth(uint32_t code, float spacing)
{
    KFaceGlyph glyph;
    if (code == 0 || !prepareGlyphs() || !findGlyph(code, glyph))
        return 0;
    // Unlike the walk, this always adds the lead offset, as for a character that is not first.
    return glyph.advance + spacing + glyph.extraAdvance + glyph.penOffset;
}

float KGlyphPageFace::getCharLeadOffset(uint32_t code)
{
    KFaceGlyph glyph;
    if (!prepareGlyphs() || !findGlyph(code, glyph))
        return 0;
    return glyph.penOffset;
}

// Example: drawOffsetY 3 and a quad height of 8 give rows 3 to 10.
bool KGlyphPageFace::getGlyphRows(uint32_t code, float& top, float& bottom)
{
    KFaceGlyph glyph;
    if (!prepareGlyphs() || !findGlyph(code, glyph))
        return false;
    top = glyph.drawOffsetY;
    // The quad reaches one pixel past the glyph's last row.
    bottom = glyph.drawOffsetY + glyph.height() - 1;
    return true;
}

// The stored colour reaches pages set up later through applyDrawingState; existing pages get it
// now.
void KGlyphPageFace::setColor(float red, float green, float blue, float alpha)
{
    color_[0] = red;
    color_[1] = green;
    color_[2] = blue;
    color_[3] = alpha;
    for (KGraphic* page : pages_)
        if (page)
            page->setTextureColor(red, green, blue, alpha);
}

void KGlyphPageFace::setBlendMode(int mode)
{
    blendMode_ = mode;
    for (KGraphic* page : pages_)
        if (page)
            page->setBlendMode(mode);
}

// The integer pen is rounded before the draw offset is added, so offsets stay as the face gives
// them.
void KGlyphPageFace::drawLine(const void* text, TextEncoding encoding, float x, float y, float spacing, float scale,
                              bool integerPen)
{
    if (!text || !prepareGlyphs())
        return;
    // Only a face that scales its quads moves their offsets with the scale; centring each quad on
    // half its size keeps the top-left corner at the pen whatever the scale.
    float quadScale = scalesGlyphQuads() ? scale : 1;
    // One run for the whole line; its destructor ends the last batch when this function returns.
    GlyphBatchRun run(pages_, opacity_);
    walkLine(text, encoding, x, spacing, scale, true, false, -1, [&](const GlyphStep& step) {
        const KFaceGlyph& glyph = step.glyph;
        float dx = (integerPen ? roundHalfUp(step.pen) : step.pen) + glyph.drawOffsetX * quadScale;
        float dy = y + glyph.drawOffsetY * quadScale;
        run.blit(glyph.page, glyph.sourceLeft, glyph.sourceTop, glyph.sourceRight, glyph.sourceBottom, dx, dy,
                 quadScale, -glyph.width() / 2, -glyph.height() / 2);
        return true;
    });
}

void KGlyphPageFace::drawRightAligned(const void* text, TextEncoding encoding, float x, float y, float spacing,
                                      bool integerPen)
{
    if (!text || !prepareGlyphs())
        return;
    // position is stored only after a non-zero decode, so end is the position just past the last
    // character.
    long end = 0;
    for (long position = 0; decodeTextChar(encoding, text, position, true) != 0;)
        end = position;

    GlyphBatchRun run(pages_, opacity_);
    float pen = x;
    // Decodes backwards (false) from end, moving the pen left by each character's advance before
    // drawing it and by its lead offset after, mirroring the forward walk without scale or space
    // extra.
    for (long position = end; position > 0;) {
        uint32_t code = decodeTextChar(encoding, text, position, false);
        KFaceGlyph glyph;
        // A character without a glyph takes no room.
        if (!findGlyph(code, glyph))
            continue;
        // Example: x 100, advance 7, spacing 1 puts the last character's pen at 92.
        pen -= glyph.advance + spacing + glyph.extraAdvance;
        // The integer form floors here, where the forward walk rounds half up.
        float dx = (integerPen ? std::floor(pen) : pen) + glyph.drawOffsetX;
        run.blit(glyph.page, glyph.sourceLeft, glyph.sourceTop, glyph.sourceRight, glyph.sourceBottom, dx,
                 y + glyph.drawOffsetY, 1, 0, 0);
        pen -= glyph.penOffset;
    }
}

void KGlyphPageFace::drawClipped(const void* text, TextEncoding encoding, float left, float top, float right,
                                 float bottom, float scrollX, float scrollY, float spacing, long caretIndex,
                                 KTextCaretCallback callback, void* callbackData, bool integerPen)
{
    if (!text || !prepareGlyphs())
        return;
    // A reversed rectangle collapses to zero width or height, so nothing is drawn past its first
    // edge.
    float rightLimit = std::max(right, left);
    float bottomLimit = std::max(bottom, top);
    float lineTop = top + scrollY;
    float caretCell[4] = {};
    bool caretReached = false;

    GlyphBatchRun run(pages_, opacity_);
    // The batch is ended before every callback because the callback may draw with other pictures.
    auto callCaret = [&](int phase) {
        run.pause();
        callback(this, callbackData, phase, caretCell[0], caretCell[1], caretCell[2], caretCell[3]);
    };

    // Scale 1 and visitEnd true: the end of the text is visited so a caret after the last
    // character is reported.
    walkLine(text, encoding, left + scrollX, spacing, 1, true, true, -1, [&](const GlyphStep& step) {
        const KFaceGlyph& glyph = step.glyph;
        float cellX = integerPen ? roundHalfUp(step.pen) : step.pen;
        // Stops at the first cell starting at or past the right edge; a caret beyond it gets no
        // callbacks at all.
        if (cellX >= rightLimit)
            return false;
        bool isCaret = step.index == caretIndex && callback;
        if (isCaret) {
            // The caret cell is clamped to the clip rectangle; its width is the larger of advance
            // and quad width.
            caretCell[0] = std::min(std::max(cellX, left), rightLimit);
            caretCell[2] = std::min(cellX + std::max(glyph.advance, glyph.width()), rightLimit);
            caretCell[1] = std::max(lineTop, top);
            caretCell[3] = std::min(lineTop + static_cast<float>(getLineHeight()), bottomLimit);
            caretReached = true;
            callCaret(kCaretBefore);
            // The batch is reopened only when a glyph is still to be drawn; the end step draws
            // nothing.
            if (step.code != 0)
                run.resume();
        }
        if (step.code != 0) {
            float dx = cellX + glyph.drawOffsetX;
            float dy = lineTop + glyph.drawOffsetY;
            // Each edge is trimmed by how far the quad crosses the clip: left 50, dx 47 and
            // sourceLeft 10 give sx1 13, drawn at 50.
            float sx1 = glyph.sourceLeft + std::max(left - dx, 0.0f);
            float sx2 = glyph.sourceRight - std::max(dx + glyph.width() - rightLimit, 0.0f);
            float sy1 = glyph.sourceTop + std::max(top - dy, 0.0f);
            float sy2 = glyph.sourceBottom - std::max(dy + glyph.height() - bottomLimit, 0.0f);
            // Quads wholly outside the clip, or trimmed to nothing, are skipped.
            if (dx + glyph.width() > left && dy < bottomLimit && dy + glyph.height() > top && sx2 > sx1 && sy2 > sy1)
                run.blit(glyph.page, sx1, sy1, sx2, sy2, std::max(dx, left), std::max(dy, top), 1, 0, 0);
        }
        if (isCaret) {
            callCaret(kCaretAfter);
            if (step.code != 0)
                run.resume();
        }
        return true;
    });
    // The final callback comes only when a caret cell was reported.
    if (caretReached)
        callCaret(kCaretTextDone);
}

bool KGlyphPageFace::charExtent(const void* text, TextEncoding encoding, float left, float scrollX, float spacing,
                                long index, float& x1, float& x2, bool integerPen)
{
    // These are what the caller gets when the text is null, the face has nothing, or the index is
    // never reached.
    x1 = x2 = left;
    if (!text || !prepareGlyphs())
        return false;
    bool found = false;
    // An index equal to the text's length reaches the end step and gets the space glyph's extent.
    walkLine(text, encoding, left + scrollX, spacing, 1, true, true, -1, [&](const GlyphStep& step) {
        if (step.index != index)
            return true;
        x1 = integerPen ? roundHalfUp(step.pen) : step.pen;
        // Example with integerPen: pen 12.5 gives x1 13; advance 6.7 gives x2 trunc(19.7), which
        // is 19.
        x2 = integerPen ? std::trunc(x1 + step.glyph.advance) : x1 + step.glyph.advance;
        found = true;
        return false;
    });
    return found;
}

long KGlyphPageFace::charIndexAt(const void* text, TextEncoding encoding, float left, float scrollX, float spacing,
                                 float x, bool clamp, bool integerPen)
{
    if (!text || !prepareGlyphs())
        return -1;
    // With clamp, a point left of the scrolled start is character 0.
    if (clamp && x < left + scrollX)
        return 0;
    // A gap before a character (spacing, extra advance, a lead offset, a justified space) belongs
    // to the character before it, so that a point between two characters never counts as past the
    // end of the text.
    long hit = -1;
    long previous = -1;
    float previousCellX = 0;
    WalkEnd end = walkLine(text, encoding, left + scrollX, spacing, 1, true, true, -1, [&](const GlyphStep& step) {
        float cellX = integerPen ? roundHalfUp(step.pen) : step.pen;
        // Example: cells at 0 and 7, each 5 wide; x 6 falls in the gap and counts as character 0.
        if (cellX <= x && x < cellX + step.glyph.advance)
            hit = step.index;
        else if (previous >= 0 && previousCellX <= x && x < cellX)
            hit = previous;
        previous = step.index;
        previousCellX = cellX;
        // The walk stops at the first hit.
        return hit < 0;
    });
    if (hit >= 0)
        return hit;
    // When nothing is hit the walk ran to its end step, whose index is the character count, so
    // clamp yields the length.
    return clamp ? end.count : -1;
}

void KGlyphPageFace::drawNumber(long value, int x, int y, float spacing)
{
    // Numbers always use 8-bit encoding and the rounded integer pen.
    drawString(NumberText(value).text, x, y, spacing, Encoding8Bit);
}

void KGlyphPageFace::drawString(const void* text, int x, int y, float spacing, TextEncoding encoding)
{
    drawLine(text, resolve(encoding), static_cast<float>(x), static_cast<float>(y), spacing, 1, true);
}

void KGlyphPageFace::drawNumberRight(long value, int x, int y, float spacing)
{
    drawRightAligned(NumberText(value).text, Encoding8Bit, static_cast<float>(x), static_cast<float>(y), spacing, true);
}

void KGlyphPageFace::drawStringRight(const void* text, int x, int y, float spacing)
{
    drawRightAligned(text, getDefaultEncoding(), static_cast<float>(x), static_cast<float>(y), spacing, true);
}

void KGlyphPageFace::drawNumberCentered(long value, int x1, int x2, int y, float spacing)
{
    NumberText number(value);
    int width = static_cast<int>(getStringWidth(number.text, spacing, 1, Encoding8Bit));
    // The width is truncated and the division is integer: x1 0, x2 100, width 31 start the text at
    // 34.
    drawString(number.text, x1 + (x2 - width - x1) / 2, y, spacing, Encoding8Bit);
}

void KGlyphPageFace::drawStringCentered(const void* text, int x1, int x2, int y, float spacing)
{
    // kDefaultEncoding is resolved inside both getStringWidth and drawString.
    int width = static_cast<int>(getStringWidth(text, spacing, 1, kDefaultEncoding));
    drawString(text, x1 + (x2 - width - x1) / 2, y, spacing, kDefaultEncoding);
}

void KGlyphPageFace::drawStringClipped(const void* text, int left, int top, int right, int bottom, int scrollX,
                                       int scrollY, float spacing, long caretIndex, KTextCaretCallback callback,
                                       void* callbackData, TextEncoding encoding)
{
    drawClipped(text, resolve(encoding), static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                static_cast<float>(bottom), static_cast<float>(scrollX), static_cast<float>(scrollY), spacing,
                caretIndex, callback, callbackData, true);
}

bool KGlyphPageFace::getCharExtent(const void* text, int left, int, int scrollX, float spacing, long index, int& x1,
                                   int& x2, TextEncoding encoding)
{
    float fx1;
    float fx2;
    bool found = charExtent(text, resolve(encoding), static_cast<float>(left), static_cast<float>(scrollX), spacing,
                            index, fx1, fx2, true);
    // The casts truncate toward zero.
    x1 = static_cast<int>(fx1);
    x2 = static_cast<int>(fx2);
    return found;
}

long KGlyphPageFace::getCharIndexAt(const void* text, int left, int, int scrollX, float spacing, int x, bool clamp,
                                    TextEncoding encoding)
{
    return charIndexAt(text, resolve(encoding), static_cast<float>(left), static_cast<float>(scrollX), spacing,
                       static_cast<float>(x), clamp, true);
}

void KGlyphPageFace::drawNumberF(long value, float x, float y, float spacing, float scale)
{
    // Float forms keep the pen unrounded and honour scale.
    drawLine(NumberText(value).text, Encoding8Bit, x, y, spacing, scale, false);
}

void KGlyphPageFace::drawStringF(const void* text, float x, float y, float spacing, float scale, TextEncoding encoding)
{
    drawLine(text, resolve(encoding), x, y, spacing, scale, false);
}

void KGlyphPageFace::drawNumberRightF(long value, float x, float y, float spacing)
{
    // The subclass decides whether this float form floors its pen like the integer one.
    drawRightAligned(NumberText(value).text, Encoding8Bit, x, y, spacing, floorsRightAlignedFloatPen());
}

void KGlyphPageFace::drawStringRightF(const void* text, float x, float y, float spacing)
{
    drawRightAligned(text, getDefaultEncoding(), x, y, spacing, floorsRightAlignedFloatPen());
}

void KGlyphPageFace::drawNumberCenteredF(long value, float x1, float x2, float y, float spacing)
{
    NumberText number(value);
    float width = getStringWidth(number.text, spacing, 1, Encoding8Bit);
    // Centred without rounding, at scale 1.
    drawLine(number.text, Encoding8Bit, x1 + (x2 - x1 - width) * 0.5f, y, spacing, 1, false);
}

void KGlyphPageFace::drawStringCenteredF(const void* text, float x1, float x2, float y, float spacing)
{
    float width = getStringWidth(text, spacing, 1, kDefaultEncoding);
    drawStringF(text, x1 + (x2 - x1 - width) * 0.5f, y, spacing, 1, kDefaultEncoding);
}

void KGlyphPageFace::drawStringClippedF(const void* text, float left, float top, float right, float bottom,
                                        float scrollX, float scrollY, float spacing, long caretIndex,
                                        KTextCaretCallback callback, void* callbackData, TextEncoding encoding)
{
    drawClipped(text, resolve(encoding), left, top, right, bottom, scrollX, scrollY, spacing, caretIndex, callback,
                callbackData, false);
}

bool KGlyphPageFace::getCharExtentF(const void* text, float left, float, float scrollX, float spacing, long index,
                                    float& x1, float& x2, TextEncoding encoding)
{
    return charExtent(text, resolve(encoding), left, scrollX, spacing, index, x1, x2, false);
}

long KGlyphPageFace::getCharIndexAtF(const void* text, float left, float, float scrollX, float spacing, float x,
                                     bool clamp, TextEncoding encoding)
{
    return charIndexAt(text, resolve(encoding), left, scrollX, spacing, x, clamp, false);
}

namespace {

// A negative lineHeight means the face's own line height; the encoding is always the face's
// default, and bottom is 0 for the unclipped kinds.
KMultilineRequest multilineRequest(KTextFace& face, const void* text, int x1, int y, int x2, int bottom, int style,
                                   float spacing, float lineHeight, int kind)
{
    KMultilineRequest request;
    request.encoding = face.getDefaultEncoding();
    request.text = text;
    request.x1 = static_cast<float>(x1);
    request.y = static_cast<float>(y);
    request.x2 = static_cast<float>(x2);
    request.bottom = static_cast<float>(bottom);
    request.style = style;
    request.spacing = spacing;
    request.lineHeight = lineHeight < 0 ? static_cast<float>(face.getLineHeight()) : lineHeight;
    request.lineSpacing = face.getLineSpacing();
    request.kind = kind;
    return request;
}

} // namespace

void KGlyphPageFace::drawMultiline(const void* text, int x1, int x2, int y, int style, float spacing, float lineHeight)
{
    // This method's x1, x2, y order is reordered into the helper's x1, y, x2.
    KMultilineRequest request = multilineRequest(*this, text, x1, y, x2, 0, style, spacing, lineHeight, kMultilineDraw);
    layoutMultilineText(*this, request);
}

int KGlyphPageFace::getMultilineWidth(const void* text, int x1, int x2, int y, int style, float spacing,
                                      float lineHeight)
{
    KMultilineRequest request =
        multilineRequest(*this, text, x1, y, x2, 0, style, spacing, lineHeight, kMultilineWidth);
    return static_cast<int>(layoutMultilineText(*this, request));
}

int KGlyphPageFace::getMultilineHeight(const void* text, int x1, int x2, int y, int style, float spacing,
                                       float lineHeight)
{
    KMultilineRequest request =
        multilineRequest(*this, text, x1, y, x2, 0, style, spacing, lineHeight, kMultilineHeight);
    // The layout's result less the starting y is the height.
    return static_cast<int>(layoutMultilineText(*this, request) - request.y);
}

void KGlyphPageFace::drawMultilineClipped(const void* text, int x1, int y, int x2, int bottom, int style, int scrollX,
                                          int scrollY, float spacing, long caretIndex, KTextCaretCallback callback,
                                          void* callbackData, float lineHeight)
{
    KMultilineRequest request =
        multilineRequest(*this, text, x1, y, x2, bottom, style, spacing, lineHeight, kMultilineClippedDraw);
    request.scrollX = scrollX;
    request.scrollY = scrollY;
    request.index = caretIndex;
    request.callback = callback;
    request.callbackData = callbackData;
    layoutMultilineText(*this, request);
}

bool KGlyphPageFace::getMultilineCharRect(const void* text, int x1, int y, int x2, int bottom, int style, int scrollX,
                                          int scrollY, float spacing, long index, int& rectX1, int& rectY1, int& rectX2,
                                          int& rectY2, float lineHeight)
{
    KMultilineRequest request =
        multilineRequest(*this, text, x1, y, x2, bottom, style, spacing, lineHeight, kMultilineCharRect);
    request.scrollX = scrollX;
    request.scrollY = scrollY;
    request.index = index;
    layoutMultilineText(*this, request);
    // The rectangle is read back from the request's fields and truncated.
    rectX1 = static_cast<int>(request.rectX1);
    rectY1 = static_cast<int>(request.rectTop);
    rectX2 = static_cast<int>(request.rectX2);
    rectY2 = static_cast<int>(request.rectBottom);
    return request.found;
}

long KGlyphPageFace::getMultilineCharIndexAt(const void* text, int x1, int y, int x2, int bottom, int style,
                                             int scrollX, int scrollY, float spacing, int queryX, int queryY,
                                             float lineHeight)
{
    KMultilineRequest request =
        multilineRequest(*this, text, x1, y, x2, bottom, style, spacing, lineHeight, kMultilineHitTest);
    request.scrollX = scrollX;
    request.scrollY = scrollY;
    // The query point travels in rectX1 and rectTop; the layout leaves its answer in index.
    request.rectX1 = static_cast<float>(queryX);
    request.rectTop = static_cast<float>(queryY);
    layoutMultilineText(*this, request);
    return request.index;
}
