#pragma once
// The layout shared by the properties reader and writer: the binary form's magic and block types,
// and the extension that selects the XML form.

#include <cstdint>

namespace Zuvo::propertiesfile {

// "skbp" at the start of every binary properties file.
inline constexpr uint8_t kMagic[4] = {0x73, 0x6B, 0x62, 0x70};

enum BlockType : uint32_t {
    kStrings = 0,
    kBooleans = 1,
    kIntegers = 2,
    kDoubles = 3,
    kStringVectors = 4,
};

// The reader takes a string's unit count as a signed 16-bit number.
inline constexpr int kMaxStringUnits = 32767;

inline constexpr char16_t kXmlExtension[] = u"xml";
// A string the XML form's element text would not give back (blanks at its ends, tabs, control
// characters) is written whole in this attribute of its "String" element instead.
inline constexpr char16_t kValueAttribute[] = u"value";

} // namespace Zuvo::propertiesfile
