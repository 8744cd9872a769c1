/*
 * Opens the guide's XML and walks every element, discarding each, to learn whether parsing
 * succeeds.
 */
#include "menus/StrategyGuide.h"

#include "resources/XMLParser.h"

namespace Zuvo {

bool LoadStrategyGuide(const std::u16string& path)
{
    XMLParser parser;
    if (!parser.OpenFile(path))
        return false;
    XMLElement element;
    while (parser.NextElement(element)) {
    }
    return !parser.HasFailed();
}

} // namespace Zuvo
