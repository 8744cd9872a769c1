/*
 * Text helpers: narrow and wide strings convert by byte value, case changes go through one
 * transform template for ASCII letters, numbers are parsed by hand, printf-style formatting shares
 * a two-pass helper over a stack buffer, XML escaping uses one entity table in both directions,
 * and the clipboard is exchanged as UTF-8 built from narrow characters.
 */
#include "app/TextTools.h"

#include "app/WideFormat.h"
#include "gfx/TextEncoding.h"
#include "platform/Clipboard.h"

#include <algorithm>
#include <cstdio>

namespace Zuvo {
namespace {

// Short messages, nearly all of them, are formatted on the stack.
constexpr size_t kFirstFormatChars = 160;

template <typename Char>
Char asciiUpper(Char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

template <typename Char>
Char asciiLower(Char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

// The text is taken by value, so the caller's string stays as it was and the copy is transformed
// and returned.
template <typename String, typename Convert>
String mapChars(String text, Convert convert)
{
    std::transform(text.begin(), text.end(), text.begin(), convert);
    return text;
}

// No-break spaces are not white space here: they are meant to hold text together.
bool isWideSpace(char16_t c)
{
    // U+00A0, U+2007 and U+202F are the no-break spaces left out of this list.
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x1680 || (c >= 0x2000 && c <= 0x2006)
        || (c >= 0x2008 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x205F || c == 0x3000;
}

struct XmlEntity {
    char16_t character;
    std::u16string_view name;
};

// Used in both directions; "&nbsp;" stands for a space that follows another space, so that runs
// of spaces survive readers that collapse white space.
constexpr XmlEntity kXmlEntities[] = {
    {u'<', u"lt"},    {u'>', u"gt"},   {u'&', u"amp"}, {u'"', u"quot"},
    {u'\'', u"apos"}, {u'\n', u"cr"}, {u' ', u"nbsp"},
};

// Linear search over the table; the first entry with the character is taken.
const XmlEntity* entityForCharacter(char16_t c)
{
    for (const XmlEntity& entity : kXmlEntities)
        if (entity.character == c)
            return &entity;
    return nullptr;
}

// "0x1F": '0' leaves result 0, the 'x' at index 1 switches to base 16, then '1' and 'F' give 31.
// In "-x10" the 'x' also sits at index 1, giving -16. "1x5" fails because result is not 0 at the
// 'x'; letters a-f before an 'x' fail too.
template <typename Char>
bool parseInt(std::basic_string_view<Char> text, int& value)
{
    value = 0;
    if (text.empty())
        return false;
    size_t i = 0;
    bool negative = text[0] == '-';
    if (negative)
        ++i;
    unsigned base = 10;
    unsigned result = 0; // unsigned, so that overflow wraps
    for (; i < text.size(); ++i) {
        Char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else if ((c == 'x' || c == 'X') && i == 1 && result == 0) {
            base = 16;
            continue;
        } else {
            return false;
        }
        // Wraps on overflow: "4294967295" ends as 0xFFFFFFFF and comes back as -1.
        result = result * base + digit;
    }
    value = static_cast<int>(negative ? 0u - result : result);
    return true;
}

// Formats through `formatInto(buffer, limit, format, args)`, which writes at most `limit`
// characters plus a terminator and returns the length of the whole output (negative on an
// encoding error). A second pass with the exact size follows only when the stack buffer was too
// small.
template <typename Char, typename FormatInto>
std::basic_string<Char> formatWhole(const Char* format, va_list args, FormatInto formatInto)
{
    // Each pass formats from its own va_copy, since a va_list is used up by one formatting run.
    auto pass = [&](Char* buffer, size_t limit) {
        va_list copy;
        va_copy(copy, args);
        long long needed = formatInto(buffer, limit, format, copy);
        va_end(copy);
        return needed;
    };
    // One more slot than the limit holds the terminator the formatter always writes.
    Char first[kFirstFormatChars + 1];
    long long needed = pass(first, kFirstFormatChars);
    if (needed < 0)
        return {};
    // Short output is copied out of the stack buffer without a second pass.
    if (static_cast<size_t>(needed) <= kFirstFormatChars)
        return std::basic_string<Char>(first, static_cast<size_t>(needed));
    // For 300 characters needed, the string gets 300 and the second pass writes exactly those;
    // 2,000,000 needed is cut to kMaxFormattedChars.
    std::basic_string<Char> result(std::min(static_cast<size_t>(needed), kMaxFormattedChars), Char(0));
    pass(result.data(), result.size());
    return result;
}

} // namespace

std::u16string WidenString(const std::string& text)
{
    std::u16string wide;
    WidenString(text, wide);
    return wide;
}

void WidenString(const std::string& text, std::u16string& out)
{
    out.clear();
    out.reserve(text.size());
    // Each byte goes through unsigned char, so bytes 0x80-0xFF become U+0080-U+00FF rather than
    // sign-extended units.
    for (char c : text)
        out += static_cast<char16_t>(static_cast<unsigned char>(c));
}

std::string NarrowString(const std::u16string& text)
{
    std::string narrow;
    NarrowString(text, narrow);
    return narrow;
}

void NarrowString(const std::u16string& text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    for (char16_t unit : text) {
        if (unit == 0)
            break;
        if (unit > 0xFF) {
            out.clear();
            return;
        }
        out += static_cast<char>(unit);
    }
}

std::string StringToUpper(const std::string& text)
{
    return mapChars(text, asciiUpper<char>);
}

std::u16string StringToUpperW(const std::u16string& text)
{
    return mapChars(text, asciiUpper<char16_t>);
}

std::u16string StringToLowerW(const std::u16string& text)
{
    return mapChars(text, asciiLower<char16_t>);
}

std::u16string StringToUpperCopyW(const std::u16string& text)
{
    return StringToUpperW(text);
}

std::u16string StringToLowerCopyW(const std::u16string& text)
{
    return StringToLowerW(text);
}

std::u16string TrimW(const std::u16string& text)
{
    auto first = std::find_if_not(text.begin(), text.end(), isWideSpace);
    // The backward search stops at first, so a text of only spaces trims to "".
    auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isWideSpace).base();
    return std::u16string(first, last);
}

bool StringToInt(std::string_view text, int& value)
{
    return parseInt(text, value);
}

bool StringToIntW(std::u16string_view text, int& value)
{
    return parseInt(text, value);
}

bool StringToDoubleW(std::u16string_view text, double& value)
{
    value = 0.0;
    if (text.empty())
        return false;
    size_t i = 0;
    bool negative = text[0] == u'-';
    if (negative)
        ++i;
    double result = 0.0;
    // The integer part runs up to the first '.'; a second '.' later fails as a non-digit in the
    // fraction loop.
    for (; i < text.size() && text[i] != u'.'; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        result = result * 10 + (text[i] - u'0');
    }
    if (i < text.size()) // skip the point
        ++i;
    double factor = 0.1;
    for (; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        // Each fraction digit is weighted by a factor divided by 10 per step, so "12.5" is 12 + 5
        // * 0.1; the result is not always the closest double.
        result = result + (text[i] - u'0') * factor;
        factor = factor / 10;
    }
    value = negative ? -result : result;
    return true;
}

bool StringToFloatW(std::u16string_view text, float& value)
{
    std::u16string dotted(text);
    std::replace(dotted.begin(), dotted.end(), u',', u'.');
    double parsed;
    bool ok = StringToDoubleW(dotted, parsed);
    // Set even on failure, where it is 0 from StringToDoubleW: "3,5" reads as 3.5.
    value = static_cast<float>(parsed);
    return ok;
}

std::string StrFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string result = StrFormatV(format, args);
    va_end(args);
    return result;
}

std::string StrFormatV(const char* format, va_list args)
{
    return formatWhole(format, args, [](char* buffer, size_t limit, const char* f, va_list a) -> long long {
        // vsnprintf counts the terminator in its size, hence limit + 1.
        return std::vsnprintf(buffer, limit + 1, f, a);
    });
}

std::u16string StrFormatW(const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    std::u16string result = StrFormatWV(format, args);
    va_end(args);
    return result;
}

std::u16string StrFormatWV(const char16_t* format, va_list args)
{
    return formatWhole(format, args, [](char16_t* buffer, size_t limit, const char16_t* f, va_list a) -> long long {
        return static_cast<long long>(formatWideInto(buffer, limit, f, a));
    });
}

std::u16string XmlEncode(const std::u16string& text)
{
    std::u16string encoded;
    encoded.reserve(text.size());
    char16_t previous = 0;
    for (char16_t c : text) {
        // Only a space after a space is escaped: "a   b" becomes "a &nbsp;&nbsp;b", and "\n"
        // becomes "&cr;".
        bool plainSpace = c == u' ' && previous != u' ';
        const XmlEntity* entity = plainSpace ? nullptr : entityForCharacter(c);
        if (entity) {
            encoded += u'&';
            encoded += entity->name;
            encoded += u';';
        } else {
            encoded += c;
        }
        previous = c;
    }
    return encoded;
}

std::u16string XmlDecode(const std::u16string& text)
{
    std::u16string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The name runs to the next ';' anywhere after the '&': in "a & b;" it is " b", unknown,
        // so the text reads "a &".
        size_t end = text[i] == u'&' ? text.find(u';', i + 1) : std::u16string::npos;
        if (end == std::u16string::npos) {
            decoded += text[i];
            continue;
        }
        std::u16string_view name(text.data() + i + 1, end - i - 1);
        auto entity = std::find_if(std::begin(kXmlEntities), std::end(kXmlEntities),
                                   [&](const XmlEntity& e) { return e.name == name; });
        decoded += entity != std::end(kXmlEntities) ? entity->character : u'&';
        i = end;
    }
    return decoded;
}

void ClipboardSetText(const std::u16string& text, void* window)
{
    std::string utf8;
    // Each narrowed byte is encoded as one UTF-8 character, so U+00E9 becomes two bytes; text that
    // does not narrow puts "" on the clipboard.
    for (unsigned char byte : NarrowString(text)) {
        char bytes[4];
        long length = 0;
        encodeTextChar(EncodingUtf8, byte, bytes, length);
        utf8.append(bytes, static_cast<size_t>(length));
    }
    platform::Clipboard::setText(utf8);
}

std::u16string ClipboardGetText(void* window)
{
    std::string utf8 = platform::Clipboard::text();
    std::string narrow;
    long position = 0;
    // Decoding stops at the first zero character; each decoded character becomes one byte before
    // widening.
    for (uint32_t c; (c = decodeTextChar(EncodingUtf8, utf8.c_str(), position, true)) != 0;)
        narrow += static_cast<char>(c <= 0xFF ? c : '?');
    return WidenString(narrow);
}

} // namespace Zuvo
