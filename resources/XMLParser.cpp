/*
 * Reads XML data one character at a time and hands out one item per call. OpenBytes decodes the
 * whole image into UTF-16 and stores it reversed in remaining_, so each character is taken from
 * the back and putBack can push text in front of it. NextElement runs a small state machine keyed
 * on the item's type and a fresh TagState. The ">" that ends a tag goes through endTag, which
 * keeps section_ and openElements_ in step across calls. Comments are read and dropped, and a
 * self-closing tag is answered by a synthetic end tag on the next call.
 */
#include "resources/XMLParser.h"

#include "app/Buffer.h"
#include "app/TextTools.h"
#include "gfx/TextEncoding.h"
#include "resources/XmlNesting.h"

#include <algorithm>
#include <cstring>

namespace Zuvo {
namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
// Zero bytes after the data, so that the decoder stops at the end even inside a cut-off sequence.
constexpr size_t kDecodePadding = 4;

bool endsWith(const std::u16string& text, std::u16string_view tail)
{
    return text.size() >= tail.size() && std::u16string_view(text).substr(text.size() - tail.size()) == tail;
}

} // namespace

// The scratch state of one NextElement call.
struct XMLParser::TagState {
    // Toggled by every double quote outside comments and instructions, in text as well as in tags.
    bool inQuotes = false;
    // Lets an empty quoted value count as given, so x="" y still stores x with an empty value.
    bool quoteClosed = false;
    // A run of blanks becomes one pending blank, set only once the value has begun, so leading
    // blanks are dropped.
    bool pendingBlank = false;
    bool inAttributes = false; // the tag name is finished
    bool inValue = false;      // an attribute value is being read
    // Tells endTag whether a trailing "/" was quoted content or the mark of an empty tag.
    bool valueEndsQuoted = false; // the value's last character stood between double quotes
    std::u16string attributeName;
    std::u16string attributeValue;
    std::u16string lastCommittedName;
};

bool XMLParser::OpenFileNarrow(const std::string& path)
{
    return OpenFile(WidenString(path));
}

bool XMLParser::OpenFile(const std::u16string& path)
{
    Buffer buffer;
    // An empty file counts as a failed open; remaining_ and the line count are cleared so text
    // from an earlier open cannot be read.
    if (!buffer.LoadFromFile(path) || buffer.GetDataLength() == 0) {
        remaining_.clear();
        lineNumber_ = 0;
        failed_ = true;
        errorText_ = u"Unable to open file " + path;
        return false;
    }
    return OpenBytes(buffer.GetData(), static_cast<size_t>(buffer.GetDataLength()), path);
}

std::string XMLParser::DescribeProblem() const
{
    if (failed_)
        return StrFormat("line %d: %s", lineNumber_, NarrowString(errorText_).c_str());
    // No error, but elements are still open: the text ended early after a whole item.
    if (!section_.empty())
        return StrFormat("cut short at line %d, inside '%s'", lineNumber_, NarrowString(section_).c_str());
    return {};
}

bool XMLParser::OpenBytes(const void* data, size_t size, const std::u16string& name)
{
    fileName_ = name;
    section_.clear();
    openElements_ = 0;
    lineNumber_ = 1;
    failed_ = false;
    errorText_.clear();
    remaining_.clear();

    std::vector<unsigned char> padded(size + kDecodePadding, 0);
    // The copy is skipped for an empty image, where data need not point anywhere.
    if (size > 0)
        std::memcpy(padded.data(), data, size);
    TextEncoding encoding = Encoding8Bit;
    // Starts from one byte per character; the detector may replace this through the reference.
    detectTextEncoding(padded.data(), static_cast<long>(size), encoding);
    bool wide = encoding == EncodingUtf16Le || encoding == EncodingUtf16Swapped;
    // For UTF-16 the end is counted in 16-bit units: a 10-byte image gives 5, and an odd last byte
    // is ignored.
    long end = static_cast<long>(wide ? size / 2 : size);

    remaining_.reserve(static_cast<size_t>(end));
    long position = 0;
    while (position < end) {
        uint32_t c = decodeTextChar(encoding, padded.data(), position, true);
        // A decoded zero ends the text, whether it is embedded or comes from the padding.
        if (c == 0)
            break;
        // A byte-order mark is dropped wherever it appears, not only at the start.
        if (c == kByteOrderMark)
            continue;
        // Characters beyond the 16-bit range are kept whole, as a surrogate pair.
        if (c > 0xFFFF) {
            // For example U+1F600: 0xF600 gives the high unit 0xD800 + 0x3D = 0xD83D and the low
            // unit 0xDC00 + 0x200 = 0xDE00.
            c -= 0x10000;
            remaining_.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            remaining_.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            remaining_.push_back(static_cast<char16_t>(c));
        }
    }
    // Reversed so that the first character sits at the back, where pop_back takes it in constant
    // time.
    std::reverse(remaining_.begin(), remaining_.end());
    // False also when the text holds only marks or begins with a zero.
    return !remaining_.empty();
}

bool XMLParser::fail(const std::u16string& text)
{
    failed_ = true;
    errorText_ = text;
    return false;
}

void XMLParser::putBack(const std::u16string& text)
{
    // Pushed in reverse so that the text's first character is read next: "</a>" is stored as '>',
    // 'a', '/', '<'.
    remaining_.insert(remaining_.end(), text.rbegin(), text.rend());
}

void XMLParser::AddAttribute(XMLElement& element, const std::u16string& name, const std::u16string& value)
{
    // The map keeps the later value of a repeated name, while the order list records both.
    element.attributes[name] = value;
    if (name != u"/")
        element.attributeOrder.push_back(name);
}

void XMLParser::commitAttribute(XMLElement& element, TagState& state)
{
    // Entities are decoded only once the name and value are complete.
    AddAttribute(element, XmlDecode(state.attributeName), XmlDecode(state.attributeValue));
    state.lastCommittedName = state.attributeName;
    state.attributeName.clear();
    state.attributeValue.clear();
    state.inValue = false;
    state.quoteClosed = false;
}

void XMLParser::appendOrdinary(XMLElement& element, TagState& state, char16_t c)
{
    if (element.type == XMLElement::None)
        element.type = XMLElement::Text;
    // In text and end tags, a pending blank becomes one space before the next character: "a   b"
    // reads as "a b".
    if (element.type != XMLElement::StartTag) {
        if (state.pendingBlank) {
            element.value += u' ';
            state.pendingBlank = false;
        }
        element.value += c;
        return;
    }
    if (state.pendingBlank) {
        // The first blank after the tag name starts the attributes.
        if (!state.inAttributes) {
            state.inAttributes = true;
            state.inValue = false;
        } else if (state.inValue) {
            // A blank ends a value only once something was read. In x = "1", the blanks around "="
            // commit nothing, and the quotes never reach here in a tag.
            if (!state.attributeValue.empty() || state.quoteClosed)
                commitAttribute(element, state);
        } else if (c != u'=' && !state.attributeName.empty()) {
            commitAttribute(element, state); // a bare name
        }
        state.pendingBlank = false;
    }
    if (!state.inAttributes) {
        element.value += c;
    } else if (!state.inValue) {
        if (c == u'=') {
            state.inValue = true;
            state.quoteClosed = false;
        } else {
            state.attributeName += c;
        }
    } else {
        state.attributeValue += c;
        state.valueEndsQuoted = state.inQuotes;
    }
}

bool XMLParser::endTag(XMLElement& element, TagState& state)
{
    if (element.type == XMLElement::StartTag) {
        bool selfClosing = false;
        // This name is not committed here. NextElement's final commit stores "/" in the map, and
        // AddAttribute leaves it out of the order.
        if (state.attributeName == u"/") {
            selfClosing = true;
        } else if (!state.attributeName.empty()) {
            // A slash between quotes is text like any other there, not the end of an empty tag.
            if (endsWith(state.attributeValue, u"/") && !state.valueEndsQuoted) {
                state.attributeValue.pop_back();
                selfClosing = true;
            }
            commitAttribute(element, state);
        } else if (endsWith(element.value, u"/")) {
            element.value.pop_back();
            selfClosing = true;
        }
        // Each item carries the path of the open elements: deep nesting would copy it without end.
        if (openElements_ == kMaxXmlNesting)
            return fail(u"Elements Nested Deeper Than " + WidenString(std::to_string(kMaxXmlNesting)));
        ++openElements_;
        if (selfClosing)
            putBack(u"</" + element.value + u">");
        if (!section_.empty())
            section_ += u'/';
        section_ += element.value;
        return true;
    }
    if (element.type == XMLElement::EndTag) {
        if (section_.empty())
            return fail(u"Unexpected End");
        size_t slash = section_.rfind(u'/');
        size_t start = slash == std::u16string::npos ? 0 : slash + 1;
        // For example, section "A/B" gives slash 1 and open "B"; erasing from 1 leaves "A", and a
        // lone "A" is erased from 0.
        std::u16string open = section_.substr(start);
        if (open != element.value)
            return fail(u"End '" + element.value + u"' Doesn't Match Start '" + open + u"'");
        section_.erase(slash == std::u16string::npos ? 0 : slash);
        --openElements_;
        return true;
    }
    // An unquoted ">" in text, or one with no tag open, ends the reading.
    return fail(u"Unexpected '>'");
}

bool XMLParser::NextElement(XMLElement& element)
{
    element.Clear();
    // Taken before reading: a start tag gets its parent's path, an end tag the path that still
    // includes it.
    element.section = section_;
    TagState state;
    for (;;) {
        if (remaining_.empty()) {
            // The end is clean only between items; text or a tag left unfinished is an error,
            // while trailing blanks are not.
            if (element.type == XMLElement::None)
                return false;
            return fail(u"Unexpected End of File");
        }
        char16_t c = remaining_.back();
        remaining_.pop_back();
        if (c == u'\n')
            ++lineNumber_;

        if (element.type == XMLElement::Comment) {
            // Only "<!--" followed by a blank starts a comment; everything up to "-->" is gathered
            // and thrown away, and reading starts a new item.
            element.instruction += c;
            if (c == u'>' && endsWith(element.instruction, u"-->")) {
                element.Clear();
                element.section = section_;
                state = TagState();
            }
            continue;
        }
        if (element.type == XMLElement::Instruction) {
            // Characters before the first blank form the target: <?xml version="1"?> gives "xml"
            // and the rest from the blank on.
            bool toTarget = element.instruction.empty() && !IsXmlSpace(c);
            std::u16string& receiver = toTarget ? element.value : element.instruction;
            receiver += c;
            // Only "?>" ends an instruction; a lone ">" inside one is kept.
            if (c == u'>' && endsWith(receiver, u"?>")) {
                receiver.resize(receiver.size() - 2);
                break;
            }
            continue;
        }
        if (c == u'"') {
            state.inQuotes = !state.inQuotes;
            if (!state.inQuotes)
                state.quoteClosed = true;
            // Quote marks are kept in text and dropped from tags.
            if (element.type == XMLElement::None || element.type == XMLElement::Text)
                appendOrdinary(element, state, c);
            continue;
        }
        // Quoted characters skip every check below, so "<", ">", blanks and control characters
        // inside quotes are content.
        if (state.inQuotes) {
            appendOrdinary(element, state, c);
            continue;
        }
        if (c == u'<') {
            if (element.type == XMLElement::Text) {
                // A "<" ends a run of text and is left for the next call.
                remaining_.push_back(c);
                break;
            }
            if (element.type != XMLElement::None)
                return fail(u"Unexpected '<'");
            element.type = XMLElement::StartTag;
            continue;
        }
        if (c == u'>') {
            if (!endTag(element, state))
                return false;
            break;
        }
        // Only directly after "<", with blanks allowed between, does "/" or "?" choose an end tag
        // or an instruction.
        if ((c == u'/' || c == u'?') && element.type == XMLElement::StartTag && element.value.empty()) {
            element.type = c == u'/' ? XMLElement::EndTag : XMLElement::Instruction;
            continue;
        }
        if (IsXmlSpace(c)) {
            // Blanks before any content are ignored, so blanks between tags never make an item.
            if (!element.value.empty())
                state.pendingBlank = true;
            if (element.type == XMLElement::StartTag && element.value == u"!--")
                element.type = XMLElement::Comment;
            continue;
        }
        // Control characters other than tab through carriage return stop the reading.
        if (c < 0x20)
            return fail(u"Illegal Character");
        appendOrdinary(element, state, c);
    }
    // Stores the tag's last attribute, which no blank followed.
    if (!state.attributeName.empty())
        commitAttribute(element, state);
    // Tag names and text are entity-decoded once complete, after the blanks were collapsed.
    element.value = XmlDecode(element.value);
    return true;
}

} // namespace Zuvo
