#pragma once
// The program's own reader for its XML data files: reads a whole file, decodes it into UTF-16 and
// hands out one item at a time (XMLElement) with the path of the elements open at that point. It
// knows no schema; callers pull items in a loop and react to the ones they expect.
//
// The dialect: elements, attributes with double-quoted or bare values, text, comments, processing
// instructions and seven named entities ("&nbsp;" a blank, "&cr;" a line feed, and the standard
// five). No DTD, CDATA, numeric references or namespaces; open elements at the end are not an error,
// elements nested deeper than kMaxXmlNesting are.

#include "resources/XMLElement.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Zuvo {

// The white space between XML's tokens: ASCII only, other Unicode spaces are content.
inline bool IsXmlSpace(char16_t c)
{
    return c == u' ' || (c >= 0x09 && c <= 0x0D);
}

class XMLParser {
public:
    XMLParser() = default;
    virtual ~XMLParser() = default;

    // Reads and decodes the file: UTF-16 after FF FE or FE FF, UTF-8 after EF BB BF, otherwise one
    // byte per character. True when at least one character was read.
    bool OpenFile(const std::u16string& path);
    // The path is widened byte by byte.
    bool OpenFileNarrow(const std::string& path);
    // Reads a file image already in memory, as OpenFile does after loading; the name serves the
    // messages.
    bool OpenBytes(const void* data, size_t size, const std::u16string& name);

    // Fills the element with the next item: false at the end of the text (no error) or on an error
    // (HasFailed, GetErrorText).
    bool NextElement(XMLElement& element);

    void GetErrorText(std::u16string& text) const { text = errorText_; }
    const std::u16string& GetErrorText() const { return errorText_; }
    void GetFileName(std::u16string& name) const { name = fileName_; }
    const std::u16string& GetFileName() const { return fileName_; }
    // Line feeds consumed so far plus one; 0 before a file is open and after a failed open.
    int GetLineNumber() const { return lineNumber_; }
    bool HasFailed() const { return failed_; }
    // The names of the elements open at this point, outermost first, joined by "/". Not empty at the
    // end of a text: the file was cut short after a whole item, which reads without an error.
    const std::u16string& GetOpenSection() const { return section_; }
    // Why the text read so far is not a whole document, for a message that names the file:
    // "line 3: Illegal Character", "cut short at line 40, inside 'Stringlist/Text'"; empty when
    // nothing is wrong so far.
    std::string DescribeProblem() const;

    // Inserts or replaces the attribute and lists it in the tag's order (except "/").
    static void AddAttribute(XMLElement& element, const std::u16string& name, const std::u16string& value);

private:
    struct TagState;

    bool fail(const std::u16string& text);
    void putBack(const std::u16string& text);
    void appendOrdinary(XMLElement& element, TagState& state, char16_t c);
    void commitAttribute(XMLElement& element, TagState& state);
    // The ">" that ends a tag; false after an error.
    bool endTag(XMLElement& element, TagState& state);

    std::u16string fileName_;
    std::u16string errorText_;
    int lineNumber_ = 0;
    bool failed_ = false;
    // The characters not yet consumed, last first: the next one is taken from the back.
    std::vector<char16_t> remaining_;
    std::u16string section_;
    int openElements_ = 0;
};

} // namespace Zuvo
