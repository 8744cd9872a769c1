#include "gfx/text/MultilineLayout.h"

#include "resources/XMLParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr uint32_t kLineFeed = 0x0A;
constexpr uint32_t kSpace = 0x20;
// From here on a paragraph counts as East Asian text, where any two characters may be parted.
constexpr uint32_t kFirstEastAsian = 0x1000;
constexpr uint32_t kLastEastAsian = 0xFFFF;

std::vector<uint32_t>& preEndTable()
{
    static std::vector<uint32_t> table;
    return table;
}

bool isPreEnd(uint32_t c)
{
    const std::vector<uint32_t>& table = preEndTable();
    return std::find(table.begin(), table.end(), c) != table.end();
}

// Truncated, plus 1 when the fraction is at least a half.
float roundHalfUpTruncating(float value)
{
    float whole = std::trunc(value);
    return value - whole >= 0.5f ? whole + 1 : whole;
}

int truncated(float value)
{
    return static_cast<int>(value);
}

bool justifies(int style)
{
    return style == kTextStyleJustified || style == kTextStyleJustifiedEastAsian ||
           style == kTextStyleJustifiedKeepSpaces;
}

// One paragraph as code points, cut into lines in place by a temporary terminator. It lives on the
// stack of each layout, so a caret callback may lay out text of its own.
struct Paragraph {
    std::array<uint32_t, kMaxParagraphChars + 2> chars;
    long length = 0;
    // Characters decoded before the paragraph: earlier paragraphs, their line feeds and the
    // characters dropped from them.
    long before = 0;
};

// Reads up to the next line feed or the end; true when a line feed ended it.
bool readParagraph(const KMultilineRequest& request, long& position, long& decoded, Paragraph& paragraph)
{
    paragraph.before = decoded;
    paragraph.length = 0;
    for (;;) {
        uint32_t c = decodeTextChar(request.encoding, request.text, position, true);
        if (c == 0) {
            paragraph.chars[paragraph.length] = 0;
            return false;
        }
        ++decoded;
        if (c == kLineFeed) {
            paragraph.chars[paragraph.length] = 0;
            return true;
        }
        if (c < kSpace || c == kByteOrderMark)
            continue;
        if (paragraph.length < kMaxParagraphChars)
            paragraph.chars[paragraph.length++] = c;
    }
}

class Layout {
public:
    Layout(KTextFace& face, KMultilineRequest& request) : face_(face), request_(request) {}

    float run()
    {
        request_.found = false;
        lineY_ = request_.y;
        if (request_.text) {
            Paragraph paragraph;
            long position = 0;
            long decoded = 0;
            bool more = true;
            while (more) {
                more = readParagraph(request_, position, decoded, paragraph);
                if (!layOutParagraph(paragraph))
                    return 0;
            }
        } else {
            Paragraph empty;
            empty.chars[0] = 0;
            layOutParagraph(empty);
        }
        face_.setSpaceWidth(0);
        return request_.kind == kMultilineWidth ? resultWidth_ : lineY_ - request_.lineSpacing;
    }

private:
    // False when a hit test found its line and the layout is over.
    bool layOutParagraph(Paragraph& paragraph)
    {
        eastAsian_ = request_.style == kTextStyleJustifiedEastAsian || request_.style == kTextStyleJustifiedKeepSpaces;
        long start = 0;
        do {
            if (!layOutLine(paragraph, start))
                return false;
        } while (start < paragraph.length);
        return true;
    }

    // Lays out the line that starts at start and moves start to the next one.
    bool layOutLine(Paragraph& paragraph, long& start)
    {
        uint32_t* chars = paragraph.chars.data();
        const long n = paragraph.length;
        const long first = start;
        const float width = request_.x2 - request_.x1;
        const bool keepSpaces = request_.style == kTextStyleJustifiedKeepSpaces;

        float sum = first < n ? -face_.getCharLeadOffset(chars[first]) : 0;
        long end = -1;
        bool spaceBreak = false;
        float widest = 0;
        for (long j = first; j < n && sum <= width; ++j) {
            uint32_t c = chars[j];
            if (c == kSpace || eastAsian_)
                end = j;
            if (c == kSpace && j > first)
                spaceBreak = true;
            if (c >= kFirstEastAsian && c <= kLastEastAsian && c != kByteOrderMark)
                eastAsian_ = true;
            float w = face_.getCharWidth(c, request_.spacing);
            widest = std::max(widest, w);
            sum += w;
            // A closing mark may not start a line: the character before it goes along with it.
            // Where words are parted by spaces the break at the last space already keeps the mark
            // with its word, and taking one letter along would split that word instead.
            if (!preEndTable().empty() && sum > width && 2 * widest < width && isPreEnd(c) &&
                (eastAsian_ || !spaceBreak))
                end = j - 1;
        }
        if (sum <= width || end == -1)
            end = n;
        // Every line takes at least one character, or a box narrower than one character would
        // never get past it.
        if (end <= first && first < n)
            end = first + 1;
        if (!keepSpaces)
            while (end > first && chars[end - 1] == kSpace)
                --end;
        long next = end;
        if (!keepSpaces)
            while (next < n && chars[next] == kSpace)
                ++next;
        const bool lastLine = next >= n;

        uint32_t saved = chars[end];
        chars[end] = 0;
        const uint32_t* line = chars + first;
        const long count = end - first;

        float spaceExtra = 0;
        float charExtra = 0;
        if (justifies(request_.style) && end + 1 < n) {
            float leftover = width - face_.getStringWidth(line, request_.spacing, 1, EncodingUtf32);
            long spaces = std::count(line, line + count, kSpace);
            if (eastAsian_ && count >= 2)
                charExtra = leftover / static_cast<float>(count - 1);
            else if (spaces >= 1)
                spaceExtra = leftover / static_cast<float>(spaces);
        }
        if (request_.kind != kMultilineHeight)
            face_.setSpaceWidth(spaceExtra);

        const float spacing = request_.spacing + charExtra;
        float x = request_.x1;
        if (request_.style == kTextStyleRight || request_.style == kTextStyleCentered ||
            request_.kind == kMultilineWidth) {
            float w = face_.getStringWidth(line, spacing, 1, EncodingUtf32);
            resultWidth_ = std::max(resultWidth_, w);
            if (request_.style == kTextStyleRight)
                x = request_.x2 - w;
            else if (request_.style == kTextStyleCentered)
                x = request_.x1 + (width - w) * 0.5f;
        }
        x = roundHalfUpTruncating(x);

        bool finished = !perLine(paragraph, line, first, end, lastLine, x, spacing);

        chars[end] = saved;
        start = next;
        lineY_ += request_.lineHeight + request_.lineSpacing;
        return !finished;
    }

    // False when a hit test found its line.
    bool perLine(const Paragraph& paragraph, const uint32_t* line, long first, long end, bool lastLine, float x,
                 float spacing)
    {
        const int lineTop = truncated(lineY_);
        const int boxTop = truncated(request_.y);
        const int scrollX = truncated(x + static_cast<float>(request_.scrollX) - request_.x1);
        switch (request_.kind) {
        case kMultilineDraw:
            face_.drawString(line, truncated(x), lineTop, spacing, EncodingUtf32);
            break;
        case kMultilineClippedDraw:
            if (request_.y <= static_cast<float>(lineTop + request_.scrollY + truncated(request_.lineHeight)) &&
                static_cast<float>(lineTop + request_.scrollY) < request_.bottom)
                face_.drawStringClipped(line, truncated(request_.x1), boxTop, truncated(request_.x2),
                                        truncated(request_.bottom), scrollX, lineTop + request_.scrollY - boxTop,
                                        spacing, localIndex(paragraph, first, end, lastLine), request_.callback,
                                        request_.callbackData, EncodingUtf32);
            break;
        case kMultilineCharRect: {
            long local = localIndex(paragraph, first, end, lastLine);
            if (local != -1 && face_.getCharExtentF(line, std::floor(request_.x1), std::floor(request_.x2),
                                                    static_cast<float>(scrollX), spacing, local, request_.rectX1,
                                                    request_.rectX2, EncodingUtf32)) {
                request_.found = true;
                float top = static_cast<float>(lineTop - boxTop + request_.scrollY);
                request_.rectTop = top;
                request_.rectBottom = top + request_.lineHeight;
            }
            break;
        }
        case kMultilineHitTest: {
            float top = static_cast<float>(lineTop - boxTop + request_.scrollY);
            float queryY = request_.rectTop;
            if (top <= queryY && queryY < top + request_.lineHeight + request_.lineSpacing) {
                long index =
                    face_.getCharIndexAtF(line, std::floor(request_.x1), std::floor(request_.x2),
                                          static_cast<float>(scrollX), spacing, request_.rectX1, true, EncodingUtf32);
                request_.index = index == -1 ? -1 : index + first + paragraph.before;
                face_.setSpaceWidth(0);
                return false;
            }
            break;
        }
        default:
            break;
        }
        return true;
    }

    // The requested character's index within the line, or -1 when the line does not hold it. The
    // paragraph's last line also holds the place just after its end.
    long localIndex(const Paragraph& paragraph, long first, long end, bool lastLine) const
    {
        long index = request_.index - paragraph.before;
        bool inside = index >= first && (index < end || (lastLine && index == end));
        return inside ? index - first : -1;
    }

    KTextFace& face_;
    KMultilineRequest& request_;
    float lineY_ = 0;
    float resultWidth_ = 0;
    bool eastAsian_ = false;
};

} // namespace

float layoutMultilineText(KTextFace& face, KMultilineRequest& request)
{
    return Layout(face, request).run();
}

void setPreEndSymbols(const std::u16string& symbols)
{
    preEndTable().assign(symbols.begin(), symbols.end());
}

std::u16string preEndSymbols()
{
    const std::vector<uint32_t>& table = preEndTable();
    return std::u16string(table.begin(), table.end());
}

bool loadPreEndSymbols(const std::u16string& path)
{
    setPreEndSymbols({});
    Zuvo::XMLParser parser;
    if (!parser.OpenFile(path))
        return false;
    std::u16string symbols;
    Zuvo::XMLElement element;
    while (parser.NextElement(element))
        if (element.type == Zuvo::XMLElement::Text && element.section == u"PreEnd")
            symbols = element.value;
    if (parser.HasFailed())
        return false;
    setPreEndSymbols(symbols);
    return !symbols.empty();
}
