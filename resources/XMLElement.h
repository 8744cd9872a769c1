#pragma once
// One item handed out by XMLParser: a start tag with its attributes, an end tag, a run of text or a
// processing instruction, with the path of the elements open where it began.

#include <map>
#include <string>
#include <vector>

namespace Zuvo {

struct XMLElement {
    enum Type {
        None = 0,
        StartTag = 1,
        EndTag = 2,
        Text = 3,
        Instruction = 4,
        Comment = 5, // only while it is being read; never handed to a caller
    };

    int type = None;
    // The open elements' names, outermost first, joined by "/". A start tag carries its parent's
    // path, text its enclosing element's, an end tag the path that still includes it.
    std::u16string section;
    // Tag name, text, or the target name of an instruction.
    std::u16string value;
    // What follows an instruction's target name up to "?>", from the blank that ended the name.
    std::u16string instruction;
    // A name given twice keeps the later value.
    std::map<std::u16string, std::u16string> attributes;
    // The names in the order the tag gave them, a repeated name twice; "/" is never listed.
    std::vector<std::u16string> attributeOrder;

    void Clear();

    bool HasAttribute(const std::u16string& name) const;
    std::u16string GetAttribute(const std::u16string& name, const std::u16string& defaultValue = {}) const;
    // Decimal or "0x" hexadecimal without surrounding blanks; absent, empty or unparsable text gives
    // the default.
    int GetAttributeInt(const std::u16string& name, int defaultValue) const;
    // Trimmed, then digits with an optional "-" and "." (no exponent); otherwise the default.
    float GetAttributeFloat(const std::u16string& name, float defaultValue) const;
};

} // namespace Zuvo
