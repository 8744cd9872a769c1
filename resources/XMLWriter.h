#pragma once
// Builds the XML files the program writes itself (properties files, profiles) in memory, element by
// element: UTF-8 with a byte-order mark, one tab of indent per level, lines ended by a line feed,
// no XML declaration. The file is stored in one atomic write when the writer is closed.
//
// Calling order: OpenFile; one root StartElement; attributes right after their StartElement;
// nested StartElement/StopElement or StartElement/WriteElementText pairs; Close. Breaking the order
// stops the writer with an error text; an invalid name only adds a warning comment.

#include "gfx/Color.h"

#include <string>
#include <vector>

namespace Zuvo {

class XMLWriter {
public:
    XMLWriter();
    // Closes the writer when that was not done.
    virtual ~XMLWriter();
    XMLWriter(const XMLWriter&) = delete;
    XMLWriter& operator=(const XMLWriter&) = delete;

    // Records the path and clears the error; nothing reaches the disk before Close.
    bool OpenFile(const std::u16string& path);

    // Each of these does nothing and returns false once an error is set.
    bool StartElement(const std::u16string& name);
    // The value is escaped with XmlEncode.
    bool WriteAttribute(const std::u16string& name, const std::u16string& value);
    bool WriteIntAttribute(const std::u16string& name, int value);
    bool WriteFloatAttribute(const std::u16string& name, float value, int decimals);
    // "x y", three decimals each.
    bool WritePointAttribute(const std::u16string& name, float x, float y);
    // "r g b", and " a" when alpha is below 255.
    bool WriteColorAttribute(const std::u16string& name, const Color& color);
    // A bare name without "=" and value.
    bool WriteFlagAttribute(const std::u16string& name);
    // Gives the innermost element this content, written as passed (callers escape it), and ends it.
    bool WriteElementText(const std::u16string& text);
    bool StopElement();

    // Ends every open element and stores the file (its folders created as needed). False when the
    // file could not be written, when no file was opened ("File not Open") and when an error had
    // stopped the writer (the text written up to the error is stored all the same). A second call
    // does nothing and returns true.
    bool Close();
    // Ends every open element and hands the document's bytes to the caller instead of storing them;
    // false when an error had stopped the writer. The writer counts as closed afterwards.
    bool CloseToBytes(std::string& document);

    const std::u16string& GetErrorText() const { return errorText_; }
    bool HadError() const { return failed_; }

private:
    bool fail(const std::u16string& text);
    void write(std::u16string_view text);
    void writeIndent(size_t depth);
    void writeQueuedComments();
    bool writeAttribute(const std::u16string& name, const std::u16string* value);
    void endElement();
    void finish();

    std::string output_;
    std::u16string fileName_;
    std::u16string errorText_;
    bool failed_ = false;
    bool startTagOpen_ = false;
    bool closed_ = false;
    std::vector<std::u16string> openElements_;
    std::vector<std::u16string> queuedComments_;
};

} // namespace Zuvo
