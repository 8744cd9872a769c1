#pragma once
// Free functions that move text between narrow byte strings and wide UTF-16 strings, change letter
// case, parse numbers, format and escape text for XML, and exchange text with the clipboard.
// Narrow text is one byte per character, the byte's value being the character (Latin-1 in effect).

#include <cstdarg>
#include <string>
#include <string_view>

namespace Zuvo {

// Each byte becomes the code unit of the same value.
std::u16string WidenString(const std::string& text);
void WidenString(const std::string& text, std::u16string& out);
// Each unit 0..255 becomes one byte; a zero unit ends the text; any unit above 255 gives "".
std::string NarrowString(const std::u16string& text);
void NarrowString(const std::u16string& text, std::string& out);

// Letter case changes for the ASCII letters only; every other character stays as it is.
std::string StringToUpper(const std::string& text);
std::u16string StringToUpperW(const std::u16string& text);
std::u16string StringToLowerW(const std::u16string& text);
std::u16string StringToUpperCopyW(const std::u16string& text);
std::u16string StringToLowerCopyW(const std::u16string& text);

// Copy without leading and trailing white space (tab to carriage return, space and the Unicode
// spaces that allow a break).
std::u16string TrimW(const std::u16string& text);

// Decimal, or hexadecimal after an "x" right behind the first digit ("0x1F", "-x10"), with an
// optional leading "-". Anything else, or an empty text, gives false with the value 0. The
// arithmetic wraps instead of failing on overflow.
bool StringToInt(std::string_view text, int& value);
bool StringToIntW(std::u16string_view text, int& value);
// Digits with an optional "-" and one ".": no exponent, no "+", no white space. On failure the
// value is 0.0 and the result false.
bool StringToDoubleW(std::u16string_view text, double& value);
// As StringToDoubleW, with "," accepted as the decimal point.
bool StringToFloatW(std::u16string_view text, float& value);

// The longest text the formatters return; longer output is cut to it.
constexpr size_t kMaxFormattedChars = 1310720;

// printf-style formatting into a new string. StrFormatW takes a wide template (see
// app/WideFormat.h for what %s, %S and %c mean there).
std::string StrFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string StrFormatV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));
std::u16string StrFormatW(const char16_t* format, ...);
std::u16string StrFormatWV(const char16_t* format, va_list args);

// The program's XML escaping: the five standard entities, "&cr;" for a line feed and "&nbsp;" for
// the second and later spaces of a run.
std::u16string XmlEncode(const std::u16string& text);
// Undoes XmlEncode; an unknown entity name leaves a lone "&", an "&" without a ";" stays.
std::u16string XmlDecode(const std::u16string& text);

// Puts the narrowed text on the clipboard (empty when it does not narrow); the window is the
// clipboard's owner.
void ClipboardSetText(const std::u16string& text, void* window);
// The clipboard's text as narrow characters widened; characters above U+00FF come back as '?'.
std::u16string ClipboardGetText(void* window);

} // namespace Zuvo
