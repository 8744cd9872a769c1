/*
 * Splits one credits string into its title and two columns, reading the body one character at a
 * time.
 */
#include "menus/CreditText.h"

namespace Zuvo {

CreditText SplitCreditText(const std::u16string& text)
{
    CreditText credit;
    std::u16string body = text;
    const size_t lastBar = text.rfind(u'|');
    if (lastBar != std::u16string::npos) {
        // The lastBar == 0 test keeps lastBar - 1 from wrapping; with one bar the title runs from
        // the start, so "T|a b\n" gives title "T".
        const size_t titleStart = lastBar == 0 ? std::u16string::npos : text.rfind(u'|', lastBar - 1);
        const size_t from = titleStart == std::u16string::npos ? 0 : titleStart + 1;
        credit.title = text.substr(from, lastBar - from);
        body = text.substr(lastBar + 1);
    }
    std::u16string left;
    std::u16string right;
    bool inRight = false;
    for (char16_t c : body) {
        if (c == u'\n') {
            credit.left += left + u'\n';
            credit.right += right + u'\n';
            left.clear();
            right.clear();
            inRight = false;
        } else if (c == u' ') {
            inRight = true;
        } else {
            (inRight ? right : left) += c == u'_' ? u' ' : c;
        }
    }
    return credit;
}

} // namespace Zuvo
