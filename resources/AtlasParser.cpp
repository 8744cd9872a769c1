/*
 * Reads an atlas's cells from either an XML document or a BTL file and appends them to the
 * caller's vector in file order. Both readers start each AtlasCell from the same defaults (unknown
 * id, 10 by 10 size, empty polygon and mask) and pass it to appendCell, which warns with a box
 * when a cell has both a polygon and a collision image but keeps the cell. The caller chooses the
 * reader through the btl flag. The BTL switch is only stored and returned here.
 */
#include "resources/AtlasParser.h"

#include "app/DataFileError.h"
#include "app/KMiscTools.h"
#include "app/TextTools.h"
#include "platform/PathResolver.h"
#include "resources/BTLParser.h"
#include "resources/XmlAttributes.h"

#include <tinyxml.h>

#include <tuple>

namespace Zuvo {
namespace {

// Keys of a cell's entries in a BTL atlas.
constexpr uint8_t kKeyId = 0;
constexpr uint8_t kKeyLeftTop = 1;
constexpr uint8_t kKeySize = 2;
constexpr uint8_t kKeyCollisionImage = 3;
constexpr uint8_t kKeyPolygon = 4;

// Read and written only through SetBtlAtlasSwitch and GetBtlAtlasSwitch; AtlasParser itself
// decides by its btl argument, not by this flag.
bool btlAtlasSwitch = false;

void reportCantOpen(const std::u16string& path)
{
    KMiscTools::messageBoxW(u"Err", (u"Can't open atlas " + path).c_str());
}

void appendCell(const std::u16string& path, AtlasCell&& cell, std::vector<AtlasCell>& cells)
{
    // Having both is reported, but the cell is still appended with both values.
    if (!cell.polygon.empty() && !cell.collisionImage.empty()) {
        KMiscTools::messageBoxW(u"AtlasParser::Error", (u"colizion poly and colizion image same time using [file=" + path +
                                                        u" :: Id=" + cell.id + u"]")
                                                           .c_str());
    }
    cells.push_back(std::move(cell));
}

bool parseXmlAtlas(const std::u16string& path, std::vector<AtlasCell>& cells)
{
    TiXmlDocument document;
    std::string problem;
    // Whatever the cause, no cell is appended. A file that cannot be opened gets the "Err" box,
    // and any other load problem goes to the data file error report.
    if (!LoadXmlDocument(document, path, TIXML_DEFAULT_ENCODING, &problem)) {
        if (document.ErrorId() == TiXmlBase::TIXML_ERROR_OPENING_FILE)
            reportCantOpen(path);
        else
            ReportDataFileError(platform::PathFromWide(path), problem + "; the atlas is not used");
        return false;
    }
    TiXmlHandle atlas = TiXmlHandle(&document).FirstChild("Atlas");
    // Walks the children of the first "Atlas" element by index. With no such element the handle is
    // null, the first lookup yields no element, and the result is true with no cells.
    for (int index = 0;; ++index) {
        const TiXmlElement* element = atlas.Child(index).ToElement();
        if (!element)
            break;
        if (element->ValueStr() != "Cell")
            continue;
        AtlasCell cell;
        cell.id = WidenString(GetXmlAttrString(element, "id", kUnknownCellId));
        GetXmlAttrPoint(element, "leftTopPos", cell.left, cell.top);
        // The default goes in before the lookup so that it stays whenever the lookup leaves the
        // outputs unchanged; leftTopPos relies on the 0, 0 of AtlasCell in the same way.
        cell.width = cell.height = kDefaultCellSize;
        GetXmlAttrPoint(element, "size", cell.width, cell.height);
        cell.polygon = WidenString(GetXmlAttrString(element, "poly", ""));
        cell.collisionImage = WidenString(GetXmlAttrString(element, "colisionImage", ""));
        appendCell(path, std::move(cell), cells);
    }
    return true;
}

bool parseBtlAtlas(const std::u16string& path, std::vector<AtlasCell>& cells)
{
    // Drops everything from the last dot, so "gfx/a.xml" becomes "gfx/a" and then "gfx/a.btl". A
    // path with no dot is kept whole.
    std::u16string stem = path.substr(0, path.rfind(u'.'));
    BTLParser parser;
    if (!parser.OpenFile(platform::PathFromWide(stem) + ".btl")) {
        reportCantOpen(stem);
        return false;
    }
    // The result is not checked: after damage, the complete records before it are still read.
    parser.ParseFile();
    const int count = parser.GetNodesCount();
    for (int n = 0; n < count; ++n) {
        AtlasCell cell;
        cell.id = WidenString(parser.GetAtributeS(n, kKeyId, kUnknownCellId));
        // A missing entry gives the default pair silently; an entry of another type gives a box
        // and the default.
        std::tie(cell.left, cell.top) = parser.GetAtributeSV2(n, kKeyLeftTop, {0.0f, 0.0f});
        std::tie(cell.width, cell.height) = parser.GetAtributeSV2(n, kKeySize, {kDefaultCellSize, kDefaultCellSize});
        cell.polygon = WidenString(parser.GetAtributeS(n, kKeyPolygon, ""));
        cell.collisionImage = WidenString(parser.GetAtributeS(n, kKeyCollisionImage, ""));
        appendCell(path, std::move(cell), cells);
    }
    return true;
}

} // namespace

bool AtlasParser(const std::u16string& path, bool btl, std::vector<AtlasCell>& cells)
{
    return btl ? parseBtlAtlas(path, cells) : parseXmlAtlas(path, cells);
}

void SetBtlAtlasSwitch(bool on)
{
    btlAtlasSwitch = on;
}

bool GetBtlAtlasSwitch()
{
    return btlAtlasSwitch;
}

} // namespace Zuvo
