#pragma once
// Free functions that move text between narrow byte strings and wide UTF-16 strings, change letter
// case, parse numbers, format and escape text for XML.

#include <string>

namespace Zuvo {

// Each byte becomes the code unit of the same value.
std::u16string WidenString(const std::string& text);
// Each unit 0..255 becomes one byte; a zero unit ends the text; any unit above 255 gives "".
std::string NarrowString(const std::u16string& text);

} // namespace Zuvo
