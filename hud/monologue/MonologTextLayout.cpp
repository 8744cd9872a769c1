/*
 * Splits text into rows by measuring candidate rows on a template text object. A row is measured
 * either by its drawn width or by MeasureSpacedWidth, which follows how letters are mounted one by
 * one. Measuring overwrites the template's text. The word path then clears it, while the character
 * path leaves the last row it measured.
 */
#include "hud/monologue/MonologTextLayout.h"

#include "objects/Text.h"

namespace Zuvo {
namespace {

bool IsFullStop(char16_t ch)
{
    // The stops that BreakCharacters keeps from starting a row.
    return ch == u'.' || ch == u'\u3002' || ch == u'\uFF01';
}

float MeasureRow(Text* templateText, const std::u16string& row, bool perCharacter, float spacing)
{
    templateText->SetText(row);
    return perCharacter ? MeasureSpacedWidth(templateText, spacing) : templateText->GetDrawnWidth();
}

void DropTrailingSpace(std::u16string& row)
{
    if (!row.empty() && row.back() == u' ')
        row.pop_back();
}

// The added trailing space flushes the last word. A word that does not fit starts a new row, and a
// single word wider than the limit still gets a row of its own. Example, with a limit of 100: the
// row "Hi " plus the word "there" measures 120, so "Hi" is pushed and the row becomes "there ".
void WrapWords(std::vector<std::u16string>& rows, Text* templateText, const std::u16string& text, float widthLimit,
               bool perCharacter, float spacing)
{
    std::u16string row;
    std::u16string word;
    for (char16_t ch : text + u" ") {
        if (ch != u' ') {
            word += ch;
            continue;
        }
        if (MeasureRow(templateText, row + word, perCharacter, spacing) <= widthLimit) {
            row += word + u" ";
        } else {
            DropTrailingSpace(row);
            // When the very first word is already too wide, the row is still empty and nothing is
            // pushed.
            if (!row.empty())
                rows.push_back(row);
            row = word + u" ";
        }
        word.clear();
    }
    row += word;
    DropTrailingSpace(row);
    if (!row.empty())
        rows.push_back(row);
}

void BreakCharacters(std::vector<std::u16string>& rows, Text* templateText, const std::u16string& text,
                     float widthLimit, bool perCharacter, float spacing)
{
    // Two spaces are added so that padded[i + 1] always exists; the loop runs through the first of
    // them.
    const std::u16string padded = text + u"  ";
    std::u16string row;
    for (size_t i = 0; i + 1 < padded.size(); ++i) {
        const char16_t ch = padded[i];
        if (ch == u'\n') {
            // A newline always breaks the row, even an empty one.
            rows.push_back(row);
            row.clear();
            continue;
        }
        // The row is measured before ch is added, so a row may exceed the limit by one character.
        // A stop, or a character just before a stop, always joins the current row.
        if (MeasureRow(templateText, row, perCharacter, spacing) <= widthLimit || IsFullStop(ch) ||
            IsFullStop(padded[i + 1])) {
            row += ch;
        } else {
            rows.push_back(row);
            row = std::u16string(1, ch);
        }
    }
    if (!row.empty())
        rows.push_back(row);
}

} // namespace

// Example: "abc" with drawn widths 10, 12 and 8 and a spacing of 2 gives 30 + 2 * 2 = 34.
float MeasureSpacedWidth(Text* templateText, float spacing)
{
    const std::u16string saved = templateText->GetText();
    float sum = 0.0f;
    for (char16_t ch : saved) {
        templateText->SetText(std::u16string(1, ch));
        sum += templateText->GetDrawnWidth();
    }
    if (saved.size() >= 2)
        sum += static_cast<float>(saved.size() - 1) * spacing;
    templateText->SetText(saved);
    return sum;
}

void LayoutMonologText(std::vector<std::u16string>& rows, Text* templateText, const std::u16string& text,
                       const std::u16string& languageCode, float widthLimit, bool perCharacterMeasuring,
                       float spacing)
{
    rows.clear();
    // Only this code selects character breaking; every other code wraps at spaces.
    if (languageCode == u"jp") {
        BreakCharacters(rows, templateText, text, widthLimit, perCharacterMeasuring, spacing);
        return;
    }
    WrapWords(rows, templateText, text, widthLimit, perCharacterMeasuring, spacing);
    templateText->SetText(u"");
}

} // namespace Zuvo
