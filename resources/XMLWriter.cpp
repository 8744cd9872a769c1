/*
 * Builds a whole XML document as UTF-8 in memory and stores it only when closed. StartElement
 * writes "<name" and leaves the tag open so attributes can follow; a child, element text or
 * StopElement closes it. Open names sit on a stack that drives the tab indentation and the end
 * tags. Bad names are still written, with warning comments queued for later output. The first
 * error sets failed_ and every later call refuses. Close, which the destructor also runs, ends any
 * open elements and writes the file atomically; CloseToBytes returns the text instead.
 */
#include "resources/XMLWriter.h"

#include "app/Folders.h"
#include "app/TextTools.h"
#include "gfx/TextEncoding.h"
#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"

namespace Zuvo {
namespace {

constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

// Only ASCII letters, digits and "_" pass, so "my-node" fails and an empty name passes.
bool isValidName(const std::u16string& name)
{
    for (char16_t c : name) {
        bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        bool digit = c >= u'0' && c <= u'9';
        if (!letter && !digit && c != u'_')
            return false;
    }
    return true;
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

} // namespace

// The document starts with the UTF-8 byte-order mark, in the file and in CloseToBytes alike.
XMLWriter::XMLWriter() : output_(kUtf8ByteOrderMark)
{
}

XMLWriter::~XMLWriter()
{
    // A Close that already ran makes this a no-op through closed_.
    Close();
}

bool XMLWriter::OpenFile(const std::u16string& path)
{
    // Only records the path; nothing touches the disk until Close.
    fileName_ = path;
    failed_ = false;
    return true;
}

bool XMLWriter::fail(const std::u16string& text)
{
    failed_ = true;
    errorText_ = text;
    return false;
}

// A surrogate pair becomes one four-byte sequence, so that the file is valid UTF-8 and reads back
// as the same pair. A zero unit is left out: every reader would take it for the end of the file.
void XMLWriter::write(std::u16string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        if (c == 0)
            continue;
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // For example D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A lone surrogate is
            // encoded as it stands.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        }
        char bytes[4];
        long length = 0;
        encodeTextChar(EncodingUtf8, c, bytes, length);
        output_.append(bytes, static_cast<size_t>(length));
    }
}

void XMLWriter::writeIndent(size_t depth)
{
    output_.append(depth, '\t');
}

void XMLWriter::writeQueuedComments()
{
    // Written newest first, in the reverse of the order queued.
    for (auto comment = queuedComments_.rbegin(); comment != queuedComments_.rend(); ++comment) {
        write(u"<!--  ");
        write(*comment);
        write(u" -->\n");
    }
    queuedComments_.clear();
}

bool XMLWriter::StartElement(const std::u16string& name)
{
    if (failed_)
        return false;
    // A child's start closes the parent's open start tag.
    if (startTagOpen_)
        write(u">\n");
    if (!isValidName(name))
        queuedComments_.push_back(u"WARNING: " + name + u" is an Invalid Node Name.");
    // A name warning queued just above is written at once, so it appears before the tag it
    // concerns.
    writeQueuedComments();
    openElements_.push_back(name);
    // The depth is taken after the push, so the root gets no tab.
    writeIndent(openElements_.size() - 1);
    write(u"<");
    write(name);
    startTagOpen_ = true;
    return true;
}

bool XMLWriter::writeAttribute(const std::u16string& name, const std::u16string* value)
{
    if (failed_)
        return false;
    // Attributes are accepted only while the start tag is still open.
    if (!startTagOpen_) {
        if (openElements_.empty())
            return fail(u"No Element Nodes Open for Writing Attributes.");
        return fail(u"Attributes Section already closed for " + openElements_.back());
    }
    if (!isValidName(name))
        queuedComments_.push_back(u"WARNING: " + name + u" is an invalid Attribute Name.");
    write(u" ");
    write(name);
    // With no value, only the name is written, as a flag.
    if (value) {
        write(u"=\"");
        // The value is entity-encoded; the name is written as given.
        write(XmlEncode(*value));
        write(u"\"");
    }
    return true;
}

bool XMLWriter::WriteAttribute(const std::u16string& name, const std::u16string& value)
{
    return writeAttribute(name, &value);
}

bool XMLWriter::WriteFlagAttribute(const std::u16string& name)
{
    return writeAttribute(name, nullptr);
}

bool XMLWriter::WriteIntAttribute(const std::u16string& name, int value)
{
    return WriteAttribute(name, WidenString(StrFormat("%d", value)));
}

bool XMLWriter::WriteFloatAttribute(const std::u16string& name, float value, int decimals)
{
    // For example 1.5 with 2 decimals gives "1.50".
    return WriteAttribute(name, WidenString(StrFormat("%.*f", decimals, static_cast<double>(value))));
}

bool XMLWriter::WritePointAttribute(const std::u16string& name, float x, float y)
{
    return WriteAttribute(name, WidenString(StrFormat("%.3f %.3f", static_cast<double>(x), static_cast<double>(y))));
}

bool XMLWriter::WriteColorAttribute(const std::u16string& name, const Color& color)
{
    std::string text = StrFormat("%d %d %d", color.red, color.green, color.blue);
    // Alpha is added only below 255: opaque red gives "255 0 0", and alpha 128 gives "255 0 0
    // 128".
    if (color.alpha < 255)
        text += StrFormat(" %d", color.alpha);
    return WriteAttribute(name, WidenString(text));
}

bool XMLWriter::WriteElementText(const std::u16string& text)
{
    if (failed_)
        return false;
    if (openElements_.empty())
        return fail(u"Stop Element Calls do not match StartElement Calls.");
    if (startTagOpen_) {
        write(u">");
        startTagOpen_ = false;
    }
    // Element text ends the innermost element on the same line, so no StopElement follows it; the
    // text is written without the encoding values get.
    std::u16string name = openElements_.back();
    openElements_.pop_back();
    write(text);
    write(u"</");
    write(name);
    write(u">\n");
    return true;
}

void XMLWriter::endElement()
{
    // Callers make sure the stack is not empty.
    std::u16string name = openElements_.back();
    openElements_.pop_back();
    if (startTagOpen_) {
        // An element with nothing inside is written as an empty tag.
        write(u" />\n");
    } else {
        // After the pop, the stack size is this element's own depth.
        writeIndent(openElements_.size());
        write(u"</");
        write(name);
        write(u">\n");
    }
    startTagOpen_ = false;
    writeQueuedComments();
}

bool XMLWriter::StopElement()
{
    if (failed_)
        return false;
    if (openElements_.empty())
        return fail(u"Stop Element Calls do not match StartElement Calls.");
    endElement();
    return true;
}

// After an error StopElement refuses to run; the open elements are still ended, so that the text
// stored is a whole document.
void XMLWriter::finish()
{
    // Set first, so the destructor's Close does not run this again.
    closed_ = true;
    while (!openElements_.empty())
        endElement();
}

bool XMLWriter::CloseToBytes(std::string& document)
{
    finish();
    // The text is returned even after an error, with false.
    document = output_;
    return !failed_;
}

bool XMLWriter::Close()
{
    // A second call does nothing and reports success.
    if (closed_)
        return true;
    finish();
    if (fileName_.empty())
        return fail(u"File not Open");
    CreateDirectoryTree(GetFileDirW(fileName_, false));
    // Parent folders are created first; the file is written even after an error, which still makes
    // the result false.
    bool stored = platform::WriteFileAtomically(platform::PathFromWide(fileName_), output_.data(), output_.size());
    return stored && !failed_;
}

} // namespace Zuvo
