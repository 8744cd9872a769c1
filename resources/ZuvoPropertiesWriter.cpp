#include "resources/ZuvoPropertiesWriter.h"

#include "app/Buffer.h"
#include "app/Folders.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "resources/PropertiesFileFormat.h"
#include "resources/XMLWriter.h"
#include "resources/ZuvoProperties.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Zuvo {
namespace {

void writeUint32(Buffer& buffer, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        buffer.WriteByte(static_cast<uint8_t>(value >> shift));
}

void writeDouble(Buffer& buffer, double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 64; shift += 8)
        buffer.WriteByte(static_cast<uint8_t>(bits >> shift));
}

void writeBlockHeader(Buffer& buffer, propertiesfile::BlockType type, size_t count)
{
    writeUint32(buffer, type);
    writeUint32(buffer, static_cast<uint32_t>(count));
}

// The first key or value too long for the form's 16-bit signed count, or null when all fit: such a
// string would be read back with a wrong length and garble everything after it.
const std::u16string* firstTooLong(const ZuvoProperties& properties)
{
    auto tooLong = [](const std::u16string& text) { return text.size() > propertiesfile::kMaxStringUnits; };
    auto check = [&](const auto& table) -> const std::u16string* {
        for (const auto& [key, value] : table)
            if (tooLong(key))
                return &key;
        return nullptr;
    };
    if (auto key = check(properties.Integers()))
        return key;
    if (auto key = check(properties.Booleans()))
        return key;
    if (auto key = check(properties.Doubles()))
        return key;
    if (auto key = check(properties.StringVectors()))
        return key;
    for (const auto& [key, value] : properties.Strings())
        if (tooLong(key) || tooLong(XmlEncode(value)))
            return &key;
    for (const auto& [key, values] : properties.StringVectors())
        for (const std::u16string& value : values)
            if (tooLong(XmlEncode(value)))
                return &key;
    return nullptr;
}

// Units no XML file can carry: the reader ends its text at a zero and drops every byte-order mark.
bool xmlCanHold(const std::u16string& text)
{
    return text.find_first_of(std::u16string_view(u"\0\uFEFF", 2)) == std::u16string::npos;
}

// The first key whose key or value the XML form cannot give back, or null when all fit. Doubles
// keep their six decimals only, as the form always has; but "inf" or "nan" would not read at all
// and would end the reading of the file there.
const std::u16string* firstUnfitForXml(const ZuvoProperties& properties)
{
    auto check = [](const auto& table, auto valueFits) -> const std::u16string* {
        for (const auto& [key, value] : table)
            if (!xmlCanHold(key) || !valueFits(value))
                return &key;
        return nullptr;
    };
    auto any = [](const auto&) { return true; };
    if (auto key = check(properties.Integers(), any))
        return key;
    if (auto key = check(properties.Booleans(), any))
        return key;
    if (auto key = check(properties.Doubles(), [](double value) { return std::isfinite(value); }))
        return key;
    if (auto key = check(properties.Strings(), xmlCanHold))
        return key;
    return check(properties.StringVectors(), [](const std::vector<std::u16string>& values) {
        return std::all_of(values.begin(), values.end(), xmlCanHold);
    });
}

bool isXmlSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Element text loses what the XML reader folds away: blanks at either end, white space other than
// the blank and the line feed (which has its entity), and the control characters it refuses.
bool textKeeps(const std::u16string& value)
{
    if (!value.empty() && (value.front() == u' ' || value.back() == u' '))
        return false;
    return std::none_of(value.begin(), value.end(), [](char16_t c) {
        return c != u'\n' && c != u' ' && (c < 0x20 || isXmlSpace(c));
    });
}

// A string element: its value as text when text gives it back, else whole in the "value" attribute,
// where the reader keeps every character between the quotes. Closes the element.
void writeStringElement(XMLWriter& writer, const std::u16string* key, const std::u16string& value)
{
    writer.StartElement(u"String");
    if (key)
        writer.WriteAttribute(u"id", *key);
    if (textKeeps(value)) {
        writer.WriteElementText(XmlEncode(value));
    } else {
        writer.WriteAttribute(propertiesfile::kValueAttribute, value);
        writer.StopElement();
    }
}

} // namespace

bool ZuvoPropertiesWriter::Fail(const std::u16string& message)
{
    if (!failed_) {
        errorText_ = message;
        logMessage("Zuvo::ZuvoPropertiesWriter::Fail :Error: %s", NarrowString(message).c_str());
        failed_ = true;
    }
    return false;
}

bool ZuvoPropertiesWriter::WritePropertiesFile(const std::u16string& path)
{
    if (!properties_)
        return Fail(u"Error: Cannot write NULL Properties Pointer.");
    if (StringToLowerCopyW(GetFileExtensionW(path)) != propertiesfile::kXmlExtension)
        return WritePropertiesFileBinary(path);
    if (const std::u16string* key = firstUnfitForXml(*properties_))
        return Fail(u"Error: Value of '" + *key + u"' cannot be held by an XML Properties File.");

    XMLWriter writer;
    writer.OpenFile(path);
    writer.StartElement(u"Properties");
    auto entry = [&](const char16_t* kind, const std::u16string& key, const std::u16string& text) {
        writer.StartElement(kind);
        writer.WriteAttribute(u"id", key);
        writer.WriteElementText(text);
    };
    for (const auto& [key, value] : properties_->Integers())
        entry(u"Integer", key, WidenString(StrFormat("%d", value)));
    for (const auto& [key, value] : properties_->Booleans())
        entry(u"Boolean", key, value ? u"true" : u"false");
    for (const auto& [key, value] : properties_->Doubles())
        entry(u"Double", key, WidenString(StrFormat("%f", value)));
    for (const auto& [key, value] : properties_->Strings())
        writeStringElement(writer, &key, value);
    for (const auto& [key, values] : properties_->StringVectors()) {
        writer.StartElement(u"StringArray");
        writer.WriteAttribute(u"id", key);
        for (const std::u16string& value : values)
            writeStringElement(writer, nullptr, value);
        writer.StopElement();
    }
    writer.StopElement();
    return writer.Close();
}

bool ZuvoPropertiesWriter::WritePropertiesFileBinary(const std::u16string& path)
{
    if (!properties_)
        return Fail(u"Error: Cannot write NULL Properties Pointer.");
    if (const std::u16string* key = firstTooLong(*properties_))
        return Fail(u"Error: Value of '" + *key + u"' too long for a binary Properties File.");

    Buffer buffer;
    for (uint8_t byte : propertiesfile::kMagic)
        buffer.WriteByte(byte);
    writeBlockHeader(buffer, propertiesfile::kIntegers, properties_->Integers().size());
    for (const auto& [key, value] : properties_->Integers()) {
        buffer.WriteUTF8String(key);
        writeUint32(buffer, static_cast<uint32_t>(value));
    }
    writeBlockHeader(buffer, propertiesfile::kBooleans, properties_->Booleans().size());
    for (const auto& [key, value] : properties_->Booleans()) {
        buffer.WriteUTF8String(key);
        buffer.WriteByte(value ? 1 : 0);
    }
    writeBlockHeader(buffer, propertiesfile::kDoubles, properties_->Doubles().size());
    for (const auto& [key, value] : properties_->Doubles()) {
        buffer.WriteUTF8String(key);
        writeDouble(buffer, value);
    }
    writeBlockHeader(buffer, propertiesfile::kStrings, properties_->Strings().size());
    for (const auto& [key, value] : properties_->Strings()) {
        buffer.WriteUTF8String(key);
        buffer.WriteUTF8String(XmlEncode(value));
    }
    writeBlockHeader(buffer, propertiesfile::kStringVectors, properties_->StringVectors().size());
    for (const auto& [key, values] : properties_->StringVectors()) {
        buffer.WriteUTF8String(key);
        writeUint32(buffer, static_cast<uint32_t>(values.size()));
        for (const std::u16string& value : values)
            buffer.WriteUTF8String(XmlEncode(value));
    }

    CreateDirectoryTree(GetFileDirW(path, false));
    return platform::WriteFileAtomically(platform::PathFromWide(path), buffer.GetData(),
                                         static_cast<size_t>(buffer.GetDataLength()));
}

} // namespace Zuvo
