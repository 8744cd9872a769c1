#pragma once
// The width of a text in a fixed-width font that draws every character one unit wide: how the tests
// of a box's lines measure them.

#include <string_view>

namespace messageboxtests {

inline int CharacterCount(std::string_view text)
{
    int count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

} // namespace messageboxtests
