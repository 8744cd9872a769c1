#pragma once
// Breaks a monologue's text into rows that fit a width, measured through a template text object:
// word wrapping at spaces, or, for the language code "jp", character by character with the three
// full stops kept off the start of a row.

#include <string>
#include <vector>

namespace Zuvo {

class Text;

// The template's measured width of its text taken one character at a time, plus the spacing between
// neighbouring characters; the template keeps its text.
float MeasureSpacedWidth(Text* templateText, float spacing);

void LayoutMonologText(std::vector<std::u16string>& rows, Text* templateText, const std::u16string& text,
                       const std::u16string& languageCode, float widthLimit, bool perCharacterMeasuring,
                       float spacing);

} // namespace Zuvo
