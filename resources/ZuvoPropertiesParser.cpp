/*
 * Fills a ZuvoProperties from a properties file in one of two forms, chosen by extension. The XML
 * form is pulled element by element from an XMLParser. readDocument accepts Properties sections,
 * readChildren walks each element's items up to its end tag, and readEntry, readValue and
 * readStringArray turn the entries into Set calls. The binary form is a magic number followed by
 * typed blocks, which readBinaryBlocks decodes. Errors go through Fail, which keeps only the first
 * message and sets failed_; a null properties_ only draws a warning.
 */
#include "resources/ZuvoPropertiesParser.h"

#include "app/Buffer.h"
#include "app/Folders.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "resources/PropertiesFileFormat.h"
#include "resources/ZuvoProperties.h"

#include <cstring>

namespace Zuvo {
namespace {

bool isContinuation(uint8_t byte)
{
    return (byte & 0xC0) == 0x80;
}

// The exact inverse of Buffer::WriteUTF8String, which writes every 16-bit unit as its own one- to
// three-byte sequence, a surrogate unit included. Buffer::ReadUTF8String stops at a surrogate, so
// a character beyond U+FFFF would cut the string short; here the pair comes back whole.
std::u16string readUnitString(Buffer& buffer)
{
    // Strings start on a byte boundary: a read position of bit 13 is rounded up to bit 16, while
    // bit 16 stays as it is.
    buffer.SetReadPosition((buffer.GetReadPosition() + 7) / 8 * 8);
    int low = buffer.ReadByte();
    int high = buffer.ReadByte();
    // The count is a signed 16-bit little-endian number of UTF-16 units, not bytes; a negative
    // count reads nothing.
    auto count = static_cast<int16_t>(low | (high << 8));
    std::u16string text;
    size_t start = static_cast<size_t>(buffer.GetReadPosition() / 8);
    size_t end = static_cast<size_t>(buffer.GetDataSizeInBits() / 8);
    const uint8_t* bytes = buffer.GetData();
    size_t at = start;
    while (static_cast<int>(text.size()) < count && at < end) {
        uint8_t lead = bytes[at];
        // A four-byte lead or a stray continuation byte gives length 0 and stops the string there.
        size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
        if (length == 0 || at + length > end)
            break;
        // Worked example: ED A0 BD gives 0xD from the lead, then (0xD << 6) | 0x20 = 0x360, then
        // (0x360 << 6) | 0x3D = 0xD83D, a high surrogate kept as one unit.
        uint32_t unit = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : (lead & 0x0Fu);
        bool whole = true;
        for (size_t i = 1; i < length && whole; ++i) {
            whole = isContinuation(bytes[at + i]);
            unit = (unit << 6) | (bytes[at + i] & 0x3Fu);
        }
        if (!whole)
            break;
        text += static_cast<char16_t>(unit);
        at += length;
    }
    // The position moves to the byte after the last whole unit, so after a string cut short by a
    // bad byte, the following reads start at that byte.
    buffer.SetReadPosition(static_cast<int>(at * 8));
    return text;
}

uint32_t readUint32(Buffer& buffer)
{
    uint32_t value = 0;
    // Four bytes are read least significant first, so 01 00 00 00 reads as 1.
    for (int shift = 0; shift < 32; shift += 8)
        value |= static_cast<uint32_t>(buffer.ReadByte()) << shift;
    return value;
}

double readDouble(Buffer& buffer)
{
    uint64_t bits = 0;
    for (int shift = 0; shift < 64; shift += 8)
        bits |= static_cast<uint64_t>(buffer.ReadByte()) << shift;
    double value;
    // The eight little-endian bytes are the double's bit pattern, copied rather than converted.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool atEnd(const Buffer& buffer)
{
    // Read positions are counted in bits, like the data size compared here.
    return buffer.GetReadPosition() >= buffer.GetDataSizeInBits();
}

std::string quoted(const std::u16string& path)
{
    return "\"" + NarrowString(path) + "\"";
}

} // namespace

ZuvoPropertiesParser::ZuvoPropertiesParser(ZuvoProperties* properties) : properties_(properties)
{
}

ZuvoPropertiesParser::~ZuvoPropertiesParser()
{
    properties_ = nullptr;
    errorText_.clear();
}

void ZuvoPropertiesParser::Fail(const std::u16string& message)
{
    // Only the first failure is kept and logged. Later calls, including the one that passes on the
    // parser's own error text in readDocument, are dropped.
    if (failed_)
        return;
    errorText_ = message;
    if (xmlParser_) {
        // Line and file are appended only while xmlParser_ exists, that is, during an XML parse. A
        // line number below 1 and an empty file name add nothing.
        if (xmlParser_->GetLineNumber() > 0)
            errorText_ += StrFormatW(u" on Line %d", xmlParser_->GetLineNumber());
        if (!xmlParser_->GetFileName().empty())
            errorText_ += u" in File '" + xmlParser_->GetFileName() + u"' ";
    }
    logMessage("Zuvo::ZuvoPropertiesParser::Fail :Error: %s", NarrowString(errorText_).c_str());
    failed_ = true;
}

bool ZuvoPropertiesParser::ParsePropertiesFile(const std::u16string& path)
{
    // The extension is lowercased before the comparison, so "Settings.XML" takes the XML route;
    // any other extension, or none, is read as binary.
    if (StringToLowerCopyW(GetFileExtensionW(path)) != propertiesfile::kXmlExtension)
        return ParsePropertiesFileBinary(path);
    xmlParser_ = std::make_unique<XMLParser>();
    if (!xmlParser_->OpenFile(path)) {
        logMessage("Zuvo::ZuvoPropertiesParser::ParsePropertiesFile :Warning: Properties File not found: %s.",
                   quoted(path).c_str());
        xmlParser_.reset();
        return false;
    }
    // A null properties_ only draws a warning; the file is still parsed, so its errors are still
    // found.
    if (!properties_)
        logMessage("Zuvo::ZuvoPropertiesParser::ParsePropertiesFile :Warning: Attempting to Parse Properties File %s "
                   "with NULL Properties Pointer.",
                   quoted(path).c_str());
    readDocument();
    // The parser is dropped after the read, so a later Fail adds no line or file.
    xmlParser_.reset();
    return !failed_;
}

void ZuvoPropertiesParser::readDocument()
{
    XMLElement element;
    while (xmlParser_->NextElement(element)) {
        if (element.type == XMLElement::StartTag) {
            // Only Properties sections may stand at the top level. Several in a row are each read,
            // and end tags and other items are passed over.
            if (element.value != u"Properties") {
                Fail(u"Invalid Section '" + element.value + u"'");
                break;
            }
            if (!readProperties())
                break;
        } else if (element.type == XMLElement::Text) {
            Fail(u"Element Not Expected '" + element.value + u"'");
            break;
        }
    }
    // When the XML parser stopped with an error of its own, that text becomes the message, unless
    // an earlier Fail already set one.
    if (xmlParser_->HasFailed())
        Fail(xmlParser_->GetErrorText());
}

// Pulls the items of an element up to its end tag (true) or the end of the file (false); a start
// tag is handed on, a text fails.
template <typename OnStartTag>
bool ZuvoPropertiesParser::readChildren(OnStartTag onStartTag)
{
    XMLElement element;
    while (xmlParser_->NextElement(element)) {
        if (element.type == XMLElement::EndTag)
            return true;
        if (element.type == XMLElement::Text) {
            Fail(u"Element Not Expected '" + element.value + u"'");
            return false;
        }
        if (element.type == XMLElement::StartTag && !onStartTag(element))
            return false;
    }
    // Running out of elements before the end tag returns false without a Fail of its own;
    // readDocument then reports the parser's error, if it has one.
    return false;
}

bool ZuvoPropertiesParser::readProperties()
{
    return readChildren([&](const XMLElement& element) { return readEntry(element); });
}

bool ZuvoPropertiesParser::readEntry(const XMLElement& element)
{
    const std::u16string& kind = element.value;
    std::u16string key = element.GetAttribute(u"id");
    // A StringArray has String children rather than a value, so it is read apart from the other
    // kinds. The vector is stored only when every child was read.
    if (kind == u"StringArray") {
        std::vector<std::u16string> values;
        if (!readStringArray(values))
            return false;
        if (properties_)
            properties_->SetStringVector(key, values);
        return true;
    }
    bool known = kind == u"String" || kind == u"Boolean" || kind == u"Integer" || kind == u"Double";
    // An unknown kind fails before its content is read.
    if (!known) {
        Fail(u"Invalid Section '" + kind + u"'");
        return false;
    }
    std::u16string value;
    if (!readValue(element, value))
        return false;
    if (kind == u"String") {
        if (properties_)
            properties_->SetString(key, value);
    } else if (kind == u"Boolean") {
        // The match ignores case: "yes", "On" and "true" are true, and "0", "no" and "off" are
        // false. "maybe" fails, and the message shows "MAYBE".
        std::u16string word = StringToUpperCopyW(value);
        bool truth = word == u"1" || word == u"YES" || word == u"ON" || word == u"TRUE";
        bool falsity = word == u"0" || word == u"NO" || word == u"OFF" || word == u"FALSE";
        if (!truth && !falsity) {
            Fail(u"Invalid Boolean Value: '" + word + u"'");
            return false;
        }
        if (properties_)
            properties_->SetBoolean(key, truth);
    } else if (kind == u"Integer") {
        int number;
        if (!StringToIntW(value, number)) {
            Fail(u"Invalid Integer Value: '" + value + u"'");
            return false;
        }
        if (properties_)
            properties_->SetInteger(key, number);
    } else {
        // Only Double reaches this branch, since the other kinds were ruled out above.
        double number;
        if (!StringToDoubleW(value, number)) {
            Fail(u"Invalid Double Value: '" + value + u"'");
            return false;
        }
        if (properties_)
            properties_->SetDouble(key, number);
    }
    return true;
}

// The XML parser has decoded the entities already; decoding again would turn a stored "&lt;" into
// "<" on the next load, so a value would change with every save and load. A "value" attribute,
// which the writer uses for what text would not keep, stands before the text.
bool ZuvoPropertiesParser::readValue(const XMLElement& entry, std::u16string& value)
{
    // The value is cleared first, so an element with neither text nor a value attribute yields an
    // empty string.
    value.clear();
    XMLElement element;
    while (xmlParser_->NextElement(element)) {
        if (element.type == XMLElement::EndTag) {
            if (entry.HasAttribute(propertiesfile::kValueAttribute))
                value = entry.GetAttribute(propertiesfile::kValueAttribute);
            return true;
        }
        if (element.type == XMLElement::Text) {
            // When several text items arrive, only the last one is kept.
            value = element.value;
        } else if (element.type == XMLElement::StartTag) {
            Fail(u"Unexpected Section: '" + element.value + u"'");
            return false;
        }
    }
    return false;
}

bool ZuvoPropertiesParser::readStringArray(std::vector<std::u16string>& values)
{
    return readChildren([&](const XMLElement& element) {
        // Every child must be a String entry, and the values keep the order of the file.
        if (element.value != u"String") {
            Fail(u"Invalid Section '" + element.value + u"'");
            return false;
        }
        std::u16string value;
        if (!readValue(element, value))
            return false;
        values.push_back(value);
        return true;
    });
}

bool ZuvoPropertiesParser::ParsePropertiesFileBinary(const std::u16string& path)
{
    if (!properties_)
        logMessage("Zuvo::ZuvoPropertiesParser::ParsePropertiesFileBinary :Warning: Attempting to Parse Properties "
                   "File %s with NULL Properties Pointer.",
                   quoted(path).c_str());
    Buffer buffer;
    if (!buffer.LoadFromFile(path))
        return false;
    // A file shorter than four bytes, or one with other first bytes, is refused. A file that fails
    // to load returns false with no log.
    if (buffer.GetDataLength() < 4 || std::memcmp(buffer.GetData(), propertiesfile::kMagic, 4) != 0) {
        logMessage("Zuvo::ZuvoPropertiesParser::ParsePropertiesFileBinary :Error: Failed to Parse Binary Properties "
                   "File %s with Bad Header.",
                   quoted(path).c_str());
        return false;
    }
    // Bit 32 is the byte right after the four-byte magic number.
    buffer.SetReadPosition(32);
    readBinaryBlocks(buffer);
    // Returns true once the header matched, however the blocks end.
    return true;
}

void ZuvoPropertiesParser::readBinaryBlocks(Buffer& buffer)
{
    while (!atEnd(buffer)) {
        uint32_t type = readUint32(buffer);
        // An unknown type has no count: the next four bytes are the next block's type.
        if (type > propertiesfile::kStringVectors)
            continue;
        // A negative count, read as int32_t, runs no entries.
        auto count = static_cast<int32_t>(readUint32(buffer));
        for (int32_t i = 0; i < count; ++i) {
            // Data that ends inside a block stops the whole read, and the values stored so far
            // stay.
            if (atEnd(buffer))
                return;
            std::u16string key = readUnitString(buffer);
            switch (type) {
            case propertiesfile::kStrings: {
                // Strings are stored encoded in binary files and decoded here, unlike the XML
                // path, where the parser has already decoded them.
                std::u16string value = XmlDecode(readUnitString(buffer));
                if (properties_)
                    properties_->SetString(key, value);
                break;
            }
            case propertiesfile::kBooleans: {
                // Each boolean takes one byte, and any non-zero byte is true.
                bool value = buffer.ReadByte() != 0;
                if (properties_)
                    properties_->SetBoolean(key, value);
                break;
            }
            case propertiesfile::kIntegers: {
                auto value = static_cast<int32_t>(readUint32(buffer));
                if (properties_)
                    properties_->SetInteger(key, value);
                break;
            }
            case propertiesfile::kDoubles: {
                double value = readDouble(buffer);
                if (properties_)
                    properties_->SetDouble(key, value);
                break;
            }
            default: {
                // The remaining case, string vectors, reads a 32-bit length and then that many
                // strings, stopping early at the end of the data.
                auto length = static_cast<int32_t>(readUint32(buffer));
                std::vector<std::u16string> values;
                for (int32_t j = 0; j < length && !atEnd(buffer); ++j)
                    values.push_back(XmlDecode(readUnitString(buffer)));
                if (properties_)
                    properties_->SetStringVector(key, values);
                break;
            }
            }
        }
    }
}

} // namespace Zuvo
