// The text operations of the drawing context: single lines, lines clipped to a box, lines with
// colour escapes, and paragraphs laid out by the face or wrapped here with the escapes honoured.

#include "gfx/Graphics.h"

#include "gfx/ZuvoFont.h"
#include "gfx/text/KTextFace.h"

#include <algorithm>

namespace Zuvo {

namespace {

// Characters of a colour escape: ^, six more, and one that is skipped unread.
constexpr int kEscapeChars = 8;
constexpr char16_t kEscape = u'^';
constexpr char16_t kOldColour[] = u"oldclr";
// Added to the ascent for the height of DrawStringInBox's box.
constexpr int kBoxExtraHeight = 10;

// Any character that is not a hexadecimal digit reads as 0, so "^12zz56^" gives 0x120056.
uint32_t hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return 0;
}

// The red, green and blue of the escape that starts at text[at]: six hexadecimal digits, "oldclr"
// for the colour the operation started with, or black for anything else beginning with o.
uint32_t escapeColour(const std::u16string& text, size_t at, int32_t previousColour)
{
    // Only the low 24 bits of the result are read by the caller, so the alpha byte of
    // previousColour has no effect.
    if (text[at + 1] == u'o')
        return text.compare(at + 1, 6, kOldColour) == 0 ? static_cast<uint32_t>(previousColour) : 0;
    uint32_t value = 0;
    // Each digit shifts the value left four bits, so "^FF8000^" reads as 0xFF8000.
    for (size_t k = 1; k <= 6; ++k)
        value = value << 4 | hexDigit(text[at + k]);
    return value;
}

// Alpha goes in the top byte, so opaque white packs to 0xFFFFFFFF, which is -1 as an int32_t.
int32_t packColour(const Color& color)
{
    return static_cast<int32_t>(static_cast<uint32_t>(color.alpha) << 24 | static_cast<uint32_t>(color.red) << 16 |
                                static_cast<uint32_t>(color.green) << 8 | static_cast<uint32_t>(color.blue));
}

// The face's paragraph style for a justification: -1 and anything unknown left, 0 centred, 1 right.
int faceStyle(int justification)
{
    if (justification == 0)
        return kTextStyleCentered;
    if (justification == 1)
        return kTextStyleRight;
    return kTextStyleLeft;
}

} // namespace

KTextFace* Graphics::PrepareTextFace()
{
    // The target is opened even when there is no face, so a call with no font still switches the
    // open render target.
    PrepareTarget();
    KTextFace* face = font ? font->GetFace() : nullptr;
    if (!face)
        return nullptr;
    // The face takes channels from 0 to 1, so a red of 255 becomes 1.0 and 128 becomes about 0.5.
    face->setColor(color.red / 255.0f, color.green / 255.0f, color.blue / 255.0f, color.alpha / 255.0f);
    // Draw mode kDrawModeAdditive maps to face blend mode 0, and every other mode maps to 1.
    face->setBlendMode(drawMode == kDrawModeAdditive ? 0 : 1);
    return face;
}

void Graphics::DrawString(const std::u16string& text, int x, int y)
{
    if (!font || text.empty())
        return;
    KTextFace* face = PrepareTextFace();
    // The translation is added as a float and is not truncated, unlike in the box and paragraph
    // calls.
    if (face && font->GetHeight() > 0 && font->StringWidth(text) > 0)
        face->drawStringF(text.c_str(), static_cast<float>(x) + translateX, static_cast<float>(y) + translateY, 0, 1,
                          EncodingWide);
}

int Graphics::DrawEscapedString(const std::u16string& text, int x, int y, int32_t previousColour)
{
    if (!font)
        return 0;
    // Escapes are forced on only for this call and then restored. A colour set by the last escape
    // stays on the context afterwards.
    bool escapes = colorEscapes;
    colorEscapes = true;
    int width = WriteEscapedText(text, x, y, -1, -1, true, 0, -1, previousColour);
    colorEscapes = escapes;
    return width;
}

void Graphics::DrawStringInBox(const std::u16string& text, int x, int y)
{
    if (!font || text.empty())
        return;
    KTextFace* face = PrepareTextFace();
    if (!face)
        return;
    int width = font->StringWidth(text);
    int tx = static_cast<int>(translateX);
    int ty = static_cast<int>(translateY);
    // The origin uses the float translation, but the box edges use the truncated one. With x = 10,
    // translateX = 5.7 and a width of 40, the text starts at 15.7 and the box's right edge is 55.
    face->drawStringClippedF(text.c_str(), static_cast<float>(x) + translateX, static_cast<float>(y) + translateY,
                             static_cast<float>(width + tx + x),
                             static_cast<float>(font->GetAscent() + kBoxExtraHeight + ty + y), 0, 0, 0, -1, nullptr,
                             nullptr, EncodingWide);
}

int Graphics::WriteEscapedText(const std::u16string& text, int x, int y, int width, int justification, bool draw,
                               int first, int length, int32_t previousColour)
{
    if (!font)
        return 0;
    PrepareTarget();
    // The recursive measuring pass receives the resolved value, so "^oldclr^" means the same
    // colour in both passes.
    if (previousColour == -1)
        previousColour = packColour(color);
    // Justification shifts x only when drawing; a measure returns the natural width. With width
    // 200 and natural 120, centring adds 40 and right alignment adds 80.
    if (draw && (justification == 0 || justification == 1)) {
        int natural = WriteEscapedText(text, x, y, width, -1, false, first, length, previousColour);
        x += justification == 0 ? (width - natural) / 2 : width - natural;
    }
    const int size = static_cast<int>(text.size());
    first = std::clamp(first, 0, size);
    // A negative length, or one that runs past the end, ends at the text's end. With size 10,
    // first 4 and length 20, end is 10.
    const int end = length < 0 || first + length > size ? size : first + length;

    std::u16string segment;
    int offset = 0;
    for (int i = first; i < end;) {
        if (text[i] != kEscape || !colorEscapes) {
            segment += text[i++];
            continue;
        }
        if (i + 1 < end && text[i + 1] == kEscape) {
            segment += kEscape;
            i += 2;
            continue;
        }
        // An escape whose eight characters do not fit before end stops the scan. For example, with
        // end 10, a ^ at 3 breaks the loop, and the rest is neither drawn nor measured.
        if (i > end - kEscapeChars)
            break;
        uint32_t value = escapeColour(text, static_cast<size_t>(i), previousColour);
        if (draw) {
            // The pending segment is drawn before the colour changes, so each run keeps the colour
            // that was in force when it began.
            DrawString(segment, x + offset, y);
            color = Color{static_cast<int32_t>(value >> 16 & 255), static_cast<int32_t>(value >> 8 & 255),
                          static_cast<int32_t>(value & 255), color.alpha};
        }
        // The offset advances even when nothing is drawn, so a measure returns the same width a
        // draw would.
        offset += font->StringWidth(segment);
        segment.clear();
        i += kEscapeChars;
    }
    if (draw)
        DrawString(segment, x + offset, y);
    return offset + font->StringWidth(segment);
}

int Graphics::DrawFaceParagraph(const std::u16string& text, int x, int y, int width, int lineSpacing, int justification,
                                bool draw)
{
    if (!font)
        return 0;
    KTextFace* face = PrepareTextFace();
    if (!face)
        return 0;
    // The face's own line spacing is saved here and restored after the call, so other users of the
    // face see no change.
    float saved = face->getLineSpacing();
    face->setLineSpacing(static_cast<float>(lineSpacing == -1 ? font->GetAscent() : lineSpacing));
    int style = faceStyle(justification);
    // The height is measured at the untranslated position; only the drawing adds the truncated
    // translation.
    int height = face->getMultilineHeight(text.c_str(), x, x + width, y, style, 0, -1);
    if (draw) {
        int tx = static_cast<int>(translateX);
        int ty = static_cast<int>(translateY);
        face->drawMultiline(text.c_str(), tx + x, tx + x + width, ty + y, style, 0, -1);
    }
    face->setLineSpacing(saved);
    return font->GetAscent() + height;
}

int Graphics::DrawWrappedEscapedText(const Rect& rect, const std::u16string& text, int lineSpacing, int justification,
                                     bool draw)
{
    if (!font)
        return 0;
    const Color saved = color;
    // Opaque white would read as -1, "no colour given": its alpha byte is left out.
    int32_t previousColour = packColour(color);
    if (color.alpha == 255)
        previousColour &= 0x00FFFFFF;
    // The first line's y is the ascent minus the line gap, and each later line adds lineSpacing.
    int lineY = font->GetAscent() - font->GetLineGap();
    if (lineSpacing == -1)
        lineSpacing = font->GetLineAdvance();
    const int ty = static_cast<int>(translateY);
    const int size = static_cast<int>(text.size());
    // The count is cut to the text's end, and an empty line writes nothing and returns 0.
    auto writeLine = [&](int start, int count) {
        count = std::min(count, size - start);
        return count > 0 ? WriteEscapedText(text, rect.x, rect.y + lineY, rect.width, justification, draw, start, count,
                                            previousColour)
                         : 0;
    };

    int lineStart = 0;
    int lineWidth = 0;
    int lastBreak = -1;
    bool lastWasNewline = false;
    for (int i = 0; i < size;) {
        char16_t c = text[i];
        // An escape is skipped for eight characters with no width. For "^^", the scan steps onto
        // the second ^ and measures one ^.
        if (c == kEscape && colorEscapes && i + 1 < size) {
            if (text[i + 1] != kEscape) {
                i += kEscapeChars;
                continue;
            }
            ++i;
        }
        lastWasNewline = c == u'\n';
        if (c == u' ')
            lastBreak = i;
        // A line feed pushes the width past rect.width, so the line breaks there and the line feed
        // itself is not drawn.
        if (lastWasNewline) {
            lastBreak = i;
            lineWidth = rect.width + 1;
            ++i;
        }
        lineWidth += font->CharWidth(c);
        if (lineWidth <= rect.width) {
            ++i;
            continue;
        }
        if (lastBreak >= 0) {
            int top = rect.y + ty + lineY;
            // Lines whose translated top lies outside the clip, allowing one line spacing below
            // it, are not written, but they still advance lineY.
            if (top >= clip.y && top < clip.y + clip.height + lineSpacing)
                writeLine(lineStart, lastBreak - lineStart);
            if (lineWidth < 0)
                break;
            i = lastBreak + 1;
            // After a break at a space, the following spaces are dropped. After a line feed, they
            // are kept as indentation.
            if (!lastWasNewline)
                while (i < size && text[i] == u' ')
                    ++i;
        } else {
            // A word wider than the box is split where it overflows. If not even one character
            // fits, one character is taken anyway so that the loop always moves forward.
            if (i == lineStart)
                i = lineStart + 1;
            if (writeLine(lineStart, i - lineStart) < 0)
                break;
        }
        lineY += lineSpacing;
        lineStart = i;
        lastBreak = -1;
        lineWidth = 0;
    }
    if (lineStart < size) {
        if (writeLine(lineStart, size - lineStart) >= 0)
            lineY += lineSpacing;
    } else if (lastWasNewline) {
        lineY += lineSpacing;
    }
    // Escapes in the lines change the colour, so the colour from before the call is restored here.
    color = saved;
    // With ascent 12, gap 2, descent 4, spacing 16 and two lines, lineY runs 10, 26, 42, and the
    // result is 4 + 42 − 16 = 30.
    return font->GetDescent() + lineY - lineSpacing;
}

int Graphics::MeasureFaceParagraph(const std::u16string& text, int width, int lineSpacing, int justification)
{
    // Measuring draws nothing, but it still prepares the target and sets the face's colour.
    return DrawFaceParagraph(text, 0, 0, width, lineSpacing, justification, false);
}

int Graphics::MeasureFaceParagraphInRect(const std::u16string& text, const Rect& rect, int lineSpacing,
                                         int justification)
{
    return DrawFaceParagraph(text, rect.x, rect.y, rect.width, lineSpacing, justification, false);
}

} // namespace Zuvo
