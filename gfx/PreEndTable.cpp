/*
 * Keeps one process-wide table of line-start characters. The loader resets the table and then
 * fills it from the text found in the XML file's PreEnd elements. The table is marked enabled only
 * when that text is not empty.
 */
#include "gfx/PreEndTable.h"

#include "resources/XMLParser.h"

namespace Zuvo {

PreEndTable& GetPreEndTable()
{
    static PreEndTable table;
    return table;
}

bool LoadPreEndTable(const std::u16string& path)
{
    PreEndTable& table = GetPreEndTable();
    table = PreEndTable{};
    XMLParser parser;
    if (!parser.OpenFile(path))
        return false;
    std::u16string symbols;
    XMLElement element;
    // Each matching text element replaces the previous one.
    while (parser.NextElement(element))
        if (element.type == XMLElement::Text && element.section == u"PreEnd")
            symbols = element.value;
    if (symbols.empty())
        return false;
    table.codes.assign(symbols.begin(), symbols.end());
    table.enabled = true;
    return true;
}

} // namespace Zuvo
