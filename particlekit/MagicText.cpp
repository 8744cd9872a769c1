// The kit's UTF conversions, into a buffer of the calling thread.

#include "gfx/TextEncoding.h"
#include "particlekit/MagicApi.h"

#include <string>

namespace {

// Converts a zero-terminated text between two encodings; a character the source cannot decode
// ends up as "?" and the rest is kept.
template <class From, class To>
void Convert(const From* text, TextEncoding from, TextEncoding to, std::basic_string<To>& out)
{
    out.clear();
    long position = 0;
    while (text[position] != 0) {
        const long before = position;
        uint32_t code = decodeTextChar(from, text, position, true);
        if (position == before) {
            code = '?';
            ++position;
        }
        To units[4] = {};
        long written = 0;
        encodeTextChar(to, code, units, written);
        // written counts bytes for UTF-8 and 16-bit units for UTF-16: units of To either way.
        out.append(units, static_cast<size_t>(written));
    }
}

} // namespace

const char* Magic_UTF16to8(const char16_t* text)
{
    thread_local std::string converted;
    if (!text)
        return nullptr;
    Convert(text, EncodingWide, EncodingUtf8, converted);
    return converted.c_str();
}

const char16_t* Magic_UTF8to16(const char* text)
{
    thread_local std::u16string converted;
    if (!text)
        return nullptr;
    Convert(text, EncodingUtf8, EncodingWide, converted);
    return converted.c_str();
}
