#include "app/SplashList.h"

#include "app/Folders.h"
#include "app/TextTools.h"
#include "resources/XMLParser.h"

#include <cmath>
#include <cstdio>

namespace Zuvo {
namespace {

// How the log line names this reader when it refuses a path.
constexpr char kReader[] = "Zuvo::ReadSplashList";

// Read like "%f": the leading number counts, whatever follows it. "inf" and "nan" read as numbers
// there, but a logo shown for them would never end, not even on a click: they count as no number.
float ReadMilliseconds(const XMLElement& element, const std::u16string& name)
{
    float value = 0;
    if (std::sscanf(NarrowString(element.GetAttribute(name)).c_str(), "%f", &value) != 1 || !std::isfinite(value))
        return 0;
    return value;
}

} // namespace

std::vector<SplashRecord> ReadSplashList(const std::u16string& path)
{
    std::vector<SplashRecord> records;
    XMLParser parser;
    if (!parser.OpenFile(path))
        return records;
    XMLElement element;
    while (parser.NextElement(element)) {
        if (element.type != XMLElement::StartTag || element.section != u"Splashes" || element.value != u"Splash")
            continue;
        SplashRecord record;
        if (std::u16string file = element.GetAttribute(u"fileName"); CheckPathInsideProgramFolder(kReader, file))
            record.fileName = file;
        record.showingTime = ReadMilliseconds(element, u"showingTime");
        record.showedTime = ReadMilliseconds(element, u"showedTime");
        for (int n = 1;; ++n) {
            const std::u16string name = u"additionFileName" + WidenString(std::to_string(n));
            if (!element.HasAttribute(name))
                break;
            if (std::u16string file = element.GetAttribute(name); CheckPathInsideProgramFolder(kReader, file))
                record.additionFileNames.push_back(file);
        }
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace Zuvo
