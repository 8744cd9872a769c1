#include "resources/XmlAttributes.h"

#include "app/TextTools.h"
#include "platform/PathResolver.h"

#include <cstdio>

namespace Zuvo {
namespace {

// The text before the first blank and the text after it; false without a blank.
bool splitAtBlank(const std::string& text, std::string& first, std::string& rest)
{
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
    if (!splitAtBlank(text, red, rest) || !splitAtBlank(rest, green, blue))
        return XmlAttrMalformed;
    color.red = readInt(red);
    color.green = readInt(green);
    color.blue = readInt(blue);
    return XmlAttrRead;
}

bool LoadXmlDocument(TiXmlDocument& document, const std::u16string& path, TiXmlEncoding encoding)
{
    std::string narrow = platform::PathFromWide(path);
    document.SetValue(narrow.c_str());
    FILE* file = platform::OpenFile(narrow, "rb");
    if (!file) {
        document.SetError(TiXmlBase::TIXML_ERROR_OPENING_FILE, nullptr, nullptr, encoding);
        return false;
    }
    bool loaded = document.LoadFile(file, encoding);
    std::fclose(file);
    return loaded;
}

} // namespace Zuvo
