/*
 * Resets an item between reads and answers attribute lookups; the numeric getters read the
 * attribute's text through the text tools and fall back to the caller's default.
 */
#include "resources/XMLElement.h"

#include "app/TextTools.h"

namespace Zuvo {

void XMLElement::Clear()
{
    type = None;
    section.clear();
    value.clear();
    instruction.clear();
    attributes.clear();
    attributeOrder.clear();
}

bool XMLElement::HasAttribute(const std::u16string& name) const
{
    return attributes.count(name) != 0;
}

std::u16string XMLElement::GetAttribute(const std::u16string& name, const std::u16string& defaultValue) const
{
    auto found = attributes.find(name);
    return found == attributes.end() ? defaultValue : found->second;
}

int XMLElement::GetAttributeInt(const std::u16string& name, int defaultValue) const
{
    std::u16string text = GetAttribute(name);
    int parsed;
    // The empty check comes first, so parsed is read only after a conversion that succeeded.
    return !text.empty() && StringToIntW(text, parsed) ? parsed : defaultValue;
}

float XMLElement::GetAttributeFloat(const std::u16string& name, float defaultValue) const
{
    std::u16string text = GetAttribute(name);
    double parsed;
    // Only the float getter trims; the int getter passes the text unchanged.
    return !text.empty() && StringToDoubleW(TrimW(text), parsed) ? static_cast<float>(parsed) : defaultValue;
}

} // namespace Zuvo
