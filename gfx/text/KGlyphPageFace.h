#pragma once
// What the bitmap and the outline-font faces share: glyphs are rectangles on up to eight page
// pictures, and every measuring, drawing, clipping and hit-testing operation walks a string glyph
// by glyph the same way. A face says how it finds a glyph; this class does the rest.

#include "gfx/text/KTextFace.h"
#include "gfx/text/KTextGlyph.h"

class KGraphic;

// One glyph as the shared walk sees it.
struct KFaceGlyph {
    // The quad's source on its page, right and bottom exclusive.
    float sourceLeft = 0;
    float sourceTop = 0;
    float sourceRight = 0;
    float sourceBottom = 0;
    // The glyph's own advance; spacing and the extra advance come on top when the pen moves.
    float advance = 0;
    float extraAdvance = 0;
    // Moves the pen before the glyph, except for the first character of a string.
    float penOffset = 0;
    // From the pen and the line's top to the quad.
    float drawOffsetX = 0;
    float drawOffsetY = 0;
    int page = 0;

    // The record's quad (one pixel past its right and bottom), advance and page; no offsets.
    static KFaceGlyph quadOf(const KTextGlyph& record);

    float width() const { return sourceRight - sourceLeft; }
    float height() const { return sourceBottom - sourceTop; }
};

class KGlyphPageFace : public KTextFace {
public:
    static constexpr int kMaxPages = 8;

    float getStringWidth(const void* text, float spacing, float scale, TextEncoding encoding) override;
    float getStringWidthN(const void* text, long count, float spacing, float scale) override;
    float getCharWidth(uint32_t code, float spacing) override;
    float getCharLeadOffset(uint32_t code) override;
    void setColor(float red, float green, float blue, float alpha) override;
    void setOpacity(float opacity) override { opacity_ = opacity; }
    void setBlendMode(int mode) override;

    void drawNumber(long value, int x, int y, float spacing) override;
    void drawString(const void* text, int x, int y, float spacing, TextEncoding encoding) override;
    void drawNumberRight(long value, int x, int y, float spacing) override;
    void drawStringRight(const void* text, int x, int y, float spacing) override;
    void drawNumberCentered(long value, int x1, int x2, int y, float spacing) override;
    void drawStringCentered(const void* text, int x1, int x2, int y, float spacing) override;
    void drawStringClipped(const void* text, int left, int top, int right, int bottom, int scrollX, int scrollY,
                           float spacing, long caretIndex, KTextCaretCallback callback, void* callbackData,
                           TextEncoding encoding) override;
    bool getCharExtent(const void* text, int left, int right, int scrollX, float spacing, long index, int& x1, int& x2,
                       TextEncoding encoding) override;
    long getCharIndexAt(const void* text, int left, int right, int scrollX, float spacing, int x, bool clamp,
                        TextEncoding encoding) override;
    void drawNumberF(long value, float x, float y, float spacing, float scale) override;
    void drawStringF(const void* text, float x, float y, float spacing, float scale, TextEncoding encoding) override;
    void drawNumberRightF(long value, float x, float y, float spacing) override;
    void drawStringRightF(const void* text, float x, float y, float spacing) override;
    void drawNumberCenteredF(long value, float x1, float x2, float y, float spacing) override;
    void drawStringCenteredF(const void* text, float x1, float x2, float y, float spacing) override;
    void drawStringClippedF(const void* text, float left, float top, float right, float bottom, float scrollX,
                            float scrollY, float spacing, long caretIndex, KTextCaretCallback callback,
                            void* callbackData, TextEncoding encoding) override;
    bool getCharExtentF(const void* text, float left, float right, float scrollX, float spacing, long index, float& x1,
                        float& x2, TextEncoding encoding) override;
    long getCharIndexAtF(const void* text, float left, float right, float scrollX, float spacing, float x, bool clamp,
                         TextEncoding encoding) override;
    // The rows a character's glyph covers, measured from the line's top as a drawing places it; false
    // when the face draws nothing for it. Labels centre on the capitals' rows: where a face puts its
    // letters in its line differs from face to face.
    bool getGlyphRows(uint32_t code, float& top, float& bottom);
    float getLineSpacing() override { return lineSpacing_; }
    void setLineSpacing(float spacing) override { lineSpacing_ = spacing; }
    void setSpaceWidth(float extra) override { spaceExtra_ = extra; }

    void drawMultiline(const void* text, int x1, int x2, int y, int style, float spacing, float lineHeight) override;
    int getMultilineWidth(const void* text, int x1, int x2, int y, int style, float spacing, float lineHeight) override;
    int getMultilineHeight(const void* text, int x1, int x2, int y, int style, float spacing,
                           float lineHeight) override;
    void drawMultilineClipped(const void* text, int x1, int y, int x2, int bottom, int style, int scrollX, int scrollY,
                              float spacing, long caretIndex, KTextCaretCallback callback, void* callbackData,
                              float lineHeight) override;
    bool getMultilineCharRect(const void* text, int x1, int y, int x2, int bottom, int style, int scrollX, int scrollY,
                              float spacing, long index, int& rectX1, int& rectY1, int& rectX2, int& rectY2,
                              float lineHeight) override;
    long getMultilineCharIndexAt(const void* text, int x1, int y, int x2, int bottom, int style, int scrollX,
                                 int scrollY, float spacing, int queryX, int queryY, float lineHeight) override;

protected:
    // Brings the glyphs up to date before a measure or a draw; false when the face has nothing.
    virtual bool prepareGlyphs() { return true; }
    // False when the face draws nothing for the character.
    virtual bool findGlyph(uint32_t code, KFaceGlyph& glyph) = 0;
    // Whether a scaled drawing scales the glyph quads as well as the pen's advance.
    virtual bool scalesGlyphQuads() const = 0;
    // Whether right-aligned text drawn at a float position puts its glyphs at the floored pen, as
    // the integer forms do, rather than at the pen itself.
    virtual bool floorsRightAlignedFloatPen() const { return false; }

    // The colour and blend mode every page picture is given.
    void applyDrawingState(KGraphic* page) const;

    KGraphic* pages_[kMaxPages] = {};
    float opacity_ = 1;
    int blendMode_ = 1;
    float color_[4] = {1, 1, 1, 1};
    float spaceExtra_ = 0;
    float lineSpacing_ = 0;

private:
    struct WalkEnd;
    struct GlyphStep;

    TextEncoding resolve(TextEncoding encoding)
    {
        return encoding == kDefaultEncoding ? getDefaultEncoding() : encoding;
    }
    // Visits every character found, with the pen moved by its lead offset; the end of the text is
    // visited as a space when asked for (so that a caret after the text has a cell). A visitor that
    // returns false stops the walk.
    template <class Visit>
    WalkEnd walkLine(const void* text, TextEncoding encoding, float pen, float spacing, float scale,
                     bool withSpaceExtra, bool visitEnd, long limit, Visit&& visit);
    void drawLine(const void* text, TextEncoding encoding, float x, float y, float spacing, float scale,
                  bool integerPen);
    void drawRightAligned(const void* text, TextEncoding encoding, float x, float y, float spacing, bool integerPen);
    void drawClipped(const void* text, TextEncoding encoding, float left, float top, float right, float bottom,
                     float scrollX, float scrollY, float spacing, long caretIndex, KTextCaretCallback callback,
                     void* callbackData, bool integerPen);
    bool charExtent(const void* text, TextEncoding encoding, float left, float scrollX, float spacing, long index,
                    float& x1, float& x2, bool integerPen);
    long charIndexAt(const void* text, TextEncoding encoding, float left, float scrollX, float spacing, float x,
                     bool clamp, bool integerPen);
};
