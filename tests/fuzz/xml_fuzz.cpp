// The pull parser over any bytes: every item it hands out is one of the four kinds with all its
// attributes listed, a failure comes with its text, and the end of the text stays the end.
#include "resources/XMLParser.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Zuvo::XMLParser parser;
    if (!parser.OpenBytes(data, size, u"fuzz.xml"))
        return 0;
    Zuvo::XMLElement element;
    while (parser.NextElement(element)) {
        if (element.type < Zuvo::XMLElement::StartTag || element.type > Zuvo::XMLElement::Instruction)
            std::abort();
        for (const std::u16string& name : element.attributeOrder)
            if (!element.attributes.count(name))
                std::abort();
    }
    if (parser.HasFailed() == parser.GetErrorText().empty())
        std::abort(); // a failure always says what it was
    if (!parser.HasFailed() && parser.NextElement(element))
        std::abort();
    return 0;
}
