#pragma once
// The form of one block of the credits in the string table: a title, "|", then body lines, each
// ending in a line feed. In a line the text before the first blank is the left column and the rest
// the right column; further blanks are dropped and "_" stands for a blank in either column. Text
// after the last line feed is not shown. With several "|" the title is the part between the last
// two and the body the part after the last.

#include <string>

namespace Zuvo {

struct CreditText {
    std::u16string title;
    // Both columns hold one line per body line, so that they stay side by side.
    std::u16string left;
    std::u16string right;
    // An empty body shows nothing, not even the title.
    bool IsEmpty() const { return left.empty() && right.empty(); }
};

CreditText SplitCreditText(const std::u16string& text);

} // namespace Zuvo
