#include "app/TextTools.h"

namespace Zuvo {

std::u16string WidenString(const std::string& text)
{
    std::u16string wide;
    wide.reserve(text.size());
    for (char c : text)
        wide += static_cast<char16_t>(static_cast<unsigned char>(c));
    return wide;
}

std::string NarrowString(const std::u16string& text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (char16_t unit : text) {
        if (unit == 0)
            break;
        if (unit > 0xFF)
            return {};
        narrow += static_cast<char>(unit);
    }
    return narrow;
}

} // namespace Zuvo
