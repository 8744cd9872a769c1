/*
 * Reads attribute values from TinyXML elements with fallbacks, and turns a file or a byte range
 * into a parsed TinyXML document. LoadXmlDocument reads the file through Buffer and hands its
 * bytes to ParseXmlDocument. That function cuts them at the first zero byte, turns CR and CR LF
 * into LF, and refuses over-deep nesting by way of FindXmlNestingExcess. Only then does it pad the
 * copy with zero bytes and call TinyXML's Parse.
 */
#include "resources/XmlAttributes.h"

#include "app/Buffer.h"
#include "app/TextTools.h"
#include "platform/PathResolver.h"
#include "resources/XmlNesting.h"

#include <algorithm>
#include <cstdio>

namespace Zuvo {
namespace {

// Zero bytes after a document's text: TinyXML moves up to four bytes on from the last character,
// past the terminator, before it looks at the text again.
constexpr size_t kParsePadding = 8;

// The text before the first blank and the text after it; false without a blank.
bool splitAtBlank(const std::string& text, std::string& first, std::string& rest)
{
    // Only the first blank splits, so "1 2 3" gives "1" and "2 3"; the colour reader splits the
    // rest a second time.
    size_t blank = text.find(' ');
    if (blank == std::string::npos)
        return false;
    first = text.substr(0, blank);
    rest = text.substr(blank + 1);
    return true;
}

float readFloat(const std::string& text)
{
    float value;
    StringToFloatW(WidenString(text), value);
    return value;
}

int readInt(const std::string& text)
{
    int value;
    StringToIntW(WidenString(text), value);
    return value;
}

int LineOf(const std::string& text, size_t offset)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

} // namespace

std::string GetXmlAttrString(const TiXmlElement* element, const char* name, const std::string& defaultValue)
{
    const char* text = element->Attribute(name);
    return text ? std::string(text) : defaultValue;
}

double GetXmlAttrDouble(const TiXmlElement* element, const char* name, double defaultValue)
{
    const char* text = element->Attribute(name);
    double value;
    // sscanf reads a leading number and ignores what follows, so "3.5px" gives 3.5, while "px" or
    // an empty value gives the default.
    if (text && std::sscanf(text, "%lf", &value) == 1)
        return value;
    return defaultValue;
}

int GetXmlAttrPoint(const TiXmlElement* element, const char* name, float& x, float& y)
{
    const char* text = element->Attribute(name);
    if (!text)
        return XmlAttrMissing;
    std::string first, second;
    if (!splitAtBlank(text, first, second))
        return XmlAttrMalformed;
    x = readFloat(first);
    y = readFloat(second);
    return XmlAttrRead;
}

int GetXmlAttrColor(const TiXmlElement* element, Color& color)
{
    const char* text = element->Attribute("color");
    if (!text)
        return XmlAttrMissing;
    std::string red, rest, green, blue;
    // "255 128 0" splits into "255" and "128 0", then into "128" and "0". "255 128" fails the
    // second split and leaves the colour untouched.
    if (!splitAtBlank(text, red, rest) || !splitAtBlank(rest, green, blue))
        return XmlAttrMalformed;
    color.red = readInt(red);
    color.green = readInt(green);
    color.blue = readInt(blue);
    return XmlAttrRead;
}

bool LoadXmlDocument(TiXmlDocument& document, const std::u16string& path, TiXmlEncoding encoding, std::string* problem)
{
    Buffer file;
    if (!file.LoadFromFile(path)) {
        document.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, encoding);
        if (problem)
            *problem = "cannot be opened";
        return false;
    }
    bool parsed = ParseXmlDocument(
        document, std::string_view(reinterpret_cast<const char*>(file.GetData()), static_cast<size_t>(file.GetDataLength())),
        encoding, problem);
    // The document's value is set to the narrowed path whether or not the parse succeeded.
    document.SetValue(platform::PathFromWide(path).c_str());
    return parsed;
}

bool ParseXmlDocument(TiXmlDocument& document, std::string_view bytes, TiXmlEncoding encoding, std::string* problem)
{
    // Both clears run first, so neither the nodes nor the error of an earlier parse into the same
    // document survive.
    document.Clear();
    document.ClearError();
    // TinyXML stops at the first zero byte, as its own load does.
    bytes = bytes.substr(0, std::min(bytes.find('\0'), bytes.size()));
    std::string text;
    text.reserve(bytes.size() + kParsePadding);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') {
            text += bytes[i];
            continue;
        }
        // A lone CR and a CR LF pair each become one LF: "a\r\nb\rc" turns into "a\nb\nc".
        text += '\n';
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
    }
    // The depth check runs on the normalised text, before the padding, so the offset it returns
    // lines up with the lines LineOf counts.
    if (const size_t excess = FindXmlNestingExcess(text, encoding, kMaxXmlNesting); excess != std::string::npos) {
        document.SetError(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, nullptr, nullptr, encoding);
        if (problem)
            *problem = StrFormat("line %d: elements nested deeper than %d", LineOf(text, excess), kMaxXmlNesting);
        return false;
    }
    // The zeros lie after the c_str terminator, inside the string's own buffer, so TinyXML's step
    // past the end stays within owned memory.
    text.append(kParsePadding, '\0');
    document.Parse(text.c_str(), nullptr, encoding);
    if (!problem)
        return !document.Error();
    // TinyXML gives no place for a document without any element.
    problem->clear();
    if (document.Error() && document.ErrorRow() > 0)
        *problem = StrFormat("line %d, column %d: ", document.ErrorRow(), document.ErrorCol());
    if (document.Error())
        *problem += document.ErrorDesc();
    return !document.Error();
}

} // namespace Zuvo
