#pragma once
// Small readers over TinyXML elements for the data files read with it (scene descriptions, atlases,
// image animations): attributes with defaults, numbers, "x y" pairs and "r g b" colours, and the
// load of a document by wide path through the program's file layer.

#include "gfx/Color.h"

#include <tinyxml.h>

#include <string>
#include <string_view>

namespace Zuvo {

// Result codes of the pair and colour readers; the out values are replaced only on XmlAttrRead.
constexpr int XmlAttrRead = 0;
constexpr int XmlAttrMissing = 1;
constexpr int XmlAttrMalformed = 2;

// The attribute's 8-bit text; the default only when the attribute is absent (an empty value stays).
std::string GetXmlAttrString(const TiXmlElement* element, const char* name, const std::string& defaultValue);
// The attribute read as "%lf" when that reads exactly one number, else the default.
double GetXmlAttrDouble(const TiXmlElement* element, const char* name, double defaultValue);
// Two numbers split at the first blank, each read with StringToFloatW ("," counts as the point;
// an unreadable part gives 0). XmlAttrMalformed when there is no blank.
int GetXmlAttrPoint(const TiXmlElement* element, const char* name, float& x, float& y);
// The attribute "color" as three integers split at blanks (StringToIntW, hexadecimal after "0x");
// alpha is left alone. XmlAttrMalformed when one of the two blanks is missing.
int GetXmlAttrColor(const TiXmlElement* element, Color& color);
// TinyXML's load result; a file that cannot be opened leaves TIXML_ERROR_OPENING_FILE in the
// document's error id. On false, `problem` (when given) says where and why, for a message that
// names the file: "cannot be opened", "line 4, column 9: Error reading end tag.".
bool LoadXmlDocument(TiXmlDocument& document, const std::u16string& path, TiXmlEncoding encoding,
                     std::string* problem = nullptr);
// Parses the bytes of a document as TinyXML's own file load would (line ends made line feeds), from
// a copy with room after its end: TinyXML steps past the terminator of a text cut inside a
// multi-byte character and would read beyond the buffer it is given. A text that nests elements
// deeper than kMaxXmlNesting is refused unread, with TIXML_ERROR_PARSING_ELEMENT.
bool ParseXmlDocument(TiXmlDocument& document, std::string_view bytes, TiXmlEncoding encoding,
                      std::string* problem = nullptr);

} // namespace Zuvo
