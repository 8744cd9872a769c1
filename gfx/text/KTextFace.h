#pragma once
// The engine's abstract text face: one font at one size that measures and draws strings through the
// shared text batch, one line at a time or laid out in paragraphs. Implemented by the bitmap face
// (KText) and the outline-font face (KTrueText).

#include "app/KObjectBase.h"
#include "gfx/TextEncoding.h"

#include <cstdint>

class KTextFace;

// Phases of the caret callback: just before the caret character is drawn, just after it, and once
// after the whole text.
constexpr int kCaretBefore = 0;
constexpr int kCaretAfter = 1;
constexpr int kCaretTextDone = 2;

// Called around the caret character with its cell clipped to the box. The shared batch is closed
// during the call, so the callback may draw with other pictures.
using KTextCaretCallback = void (*)(KTextFace* face, void* data, int phase, float x1, float y1, float x2, float y2);

// Alignment styles of the multi-line operations.
constexpr int kTextStyleLeft = 0;
constexpr int kTextStyleRight = 1;
constexpr int kTextStyleCentered = 2;
constexpr int kTextStyleJustified = 3;
// Break between any two characters and share the leftover width between them; the second keeps
// the spaces at a break inside the lines.
constexpr int kTextStyleJustifiedEastAsian = 4;
constexpr int kTextStyleJustifiedKeepSpaces = 5;

// Text arguments are zero-terminated strings in the encoding given; -1 means the face class's
// default. Spacing is extra pen advance after every character.
class KTextFace : public KObjectBase {
public:
    static constexpr TextEncoding kDefaultEncoding = -1;

    ~KTextFace() override = default;

    virtual TextEncoding getDefaultEncoding() = 0;
    virtual int getLineHeight() = 0;
    virtual float getStringWidth(const void* text, float spacing, float scale, TextEncoding encoding) = 0;
    // Over at most the first count characters, in the default encoding.
    virtual float getStringWidthN(const void* text, long count, float spacing, float scale) = 0;
    virtual float getCharWidth(uint32_t code, float spacing) = 0;
    // What the first character of a line adds before itself when it is not the first of the string.
    virtual float getCharLeadOffset(uint32_t code) = 0;
    // Colours are 0 to 1.
    virtual void setColor(float red, float green, float blue, float alpha) = 0;
    virtual void setOpacity(float opacity) = 0;
    // 0 additive, 1 normal.
    virtual void setBlendMode(int mode) = 0;

    // The number forms draw the value formatted with "%ld" as 8-bit text.
    virtual void drawNumber(long value, int x, int y, float spacing) = 0;
    // The top of the glyphs at y.
    virtual void drawString(const void* text, int x, int y, float spacing, TextEncoding encoding) = 0;
    virtual void drawNumberRight(long value, int x, int y, float spacing) = 0;
    // The text ends at x; default encoding.
    virtual void drawStringRight(const void* text, int x, int y, float spacing) = 0;
    virtual void drawNumberCentered(long value, int x1, int x2, int y, float spacing) = 0;
    virtual void drawStringCentered(const void* text, int x1, int x2, int y, float spacing) = 0;
    // One line inside the box, scrolled, with the callback around the character at caretIndex
    // (the index of the end of the text gives the cell just after it).
    virtual void drawStringClipped(const void* text, int left, int top, int right, int bottom, int scrollX, int scrollY,
                                   float spacing, long caretIndex, KTextCaretCallback callback, void* callbackData,
                                   TextEncoding encoding) = 0;
    // The horizontal extent of the character at index in a line laid out as drawStringClipped does.
    // right is not used.
    virtual bool getCharExtent(const void* text, int left, int right, int scrollX, float spacing, long index, int& x1,
                               int& x2, TextEncoding encoding) = 0;
    // The index of the character under x in such a line, or -1; with clamp, a point left of the text
    // gives 0 and one past its end the number of characters. right is not used.
    virtual long getCharIndexAt(const void* text, int left, int right, int scrollX, float spacing, int x, bool clamp,
                                TextEncoding encoding) = 0;
    virtual void drawNumberF(long value, float x, float y, float spacing, float scale) = 0;
    // Unrounded; scale multiplies every advance.
    virtual void drawStringF(const void* text, float x, float y, float spacing, float scale, TextEncoding encoding) = 0;
    virtual void drawNumberRightF(long value, float x, float y, float spacing) = 0;
    virtual void drawStringRightF(const void* text, float x, float y, float spacing) = 0;
    virtual void drawNumberCenteredF(long value, float x1, float x2, float y, float spacing) = 0;
    virtual void drawStringCenteredF(const void* text, float x1, float x2, float y, float spacing) = 0;
    virtual void drawStringClippedF(const void* text, float left, float top, float right, float bottom, float scrollX,
                                    float scrollY, float spacing, long caretIndex, KTextCaretCallback callback,
                                    void* callbackData, TextEncoding encoding) = 0;
    virtual bool getCharExtentF(const void* text, float left, float right, float scrollX, float spacing, long index,
                                float& x1, float& x2, TextEncoding encoding) = 0;
    virtual long getCharIndexAtF(const void* text, float left, float right, float scrollX, float spacing, float x,
                                 bool clamp, TextEncoding encoding) = 0;
    virtual bool hasChar(uint32_t code) = 0;
    // Added between lines by the multi-line operations.
    virtual float getLineSpacing() = 0;
    virtual void setLineSpacing(float spacing) = 0;
    // Added to the pen after every space when drawing.
    virtual void setSpaceWidth(float extra) = 0;

    // The multi-line operations take their text in the default encoding; a line height below 0 means
    // getLineHeight().
    virtual void drawMultiline(const void* text, int x1, int x2, int y, int style, float spacing, float lineHeight) = 0;
    virtual int getMultilineWidth(const void* text, int x1, int x2, int y, int style, float spacing,
                                  float lineHeight) = 0;
    virtual int getMultilineHeight(const void* text, int x1, int x2, int y, int style, float spacing,
                                   float lineHeight) = 0;
    virtual void drawMultilineClipped(const void* text, int x1, int y, int x2, int bottom, int style, int scrollX,
                                      int scrollY, float spacing, long caretIndex, KTextCaretCallback callback,
                                      void* callbackData, float lineHeight) = 0;
    // The character's rectangle: x as drawn, y from the box's top.
    virtual bool getMultilineCharRect(const void* text, int x1, int y, int x2, int bottom, int style, int scrollX,
                                      int scrollY, float spacing, long index, int& rectX1, int& rectY1, int& rectX2,
                                      int& rectY2, float lineHeight) = 0;
    // The query point's y is measured from the box's top; -1 when no character is there.
    virtual long getMultilineCharIndexAt(const void* text, int x1, int y, int x2, int bottom, int style, int scrollX,
                                         int scrollY, float spacing, int queryX, int queryY, float lineHeight) = 0;
};
