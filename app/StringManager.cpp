#include "app/StringManager.h"

#include "app/KMiscTools.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "platform/PathResolver.h"
#include "resources/XMLParser.h"

namespace Zuvo {

StringManager::StringManager(const std::u16string& path, const std::u16string& language)
    : path_(path), language_(language)
{
    Load(path, true);
}

bool StringManager::Load(const std::u16string& path, bool reportDuplicates)
{
    XMLParser parser;
    if (!parser.OpenFile(path)) {
        // Every text of the game would be missing: the log says why.
        logMessage("Zuvo::StringManager::Load :Error: Could not open %s", platform::PathFromWide(path).c_str());
        return false;
    }
    XMLElement element;
    std::u16string currentId;
    while (parser.NextElement(element)) {
        if (element.type == XMLElement::StartTag && element.value == u"Stringlist" && element.section.empty()) {
            fileLanguage_ = element.GetAttribute(u"lang");
            if (language_.empty())
                language_ = fileLanguage_;
        } else if (element.type == XMLElement::StartTag && element.value == u"Text" && element.section == u"Stringlist") {
            currentId = element.GetAttribute(u"id");
        } else if (element.type == XMLElement::Text && element.section == u"Stringlist/Text") {
            if (table_.count(currentId)) {
                if (reportDuplicates)
                    KMiscTools::messageBoxW(u"String Manager Error", (u"string doubling:" + currentId).c_str());
                continue;
            }
            table_.emplace(currentId, element.value);
            idsInFileOrder_.push_back(currentId);
        }
    }
    if (parser.HasFailed())
        logMessage("Zuvo::StringManager::Load :Error: %s on Line %d in %s, the texts after it are missing",
                   NarrowString(parser.GetErrorText()).c_str(), parser.GetLineNumber(), platform::PathFromWide(path).c_str());
    return true;
}

std::u16string StringManager::GetString(const std::u16string& id) const
{
    auto found = table_.find(id);
    if (found != table_.end())
        return found->second;
    KMiscTools::messageBox(NarrowString(id).c_str(), "no string!!!");
    return {};
}

bool StringManager::HasString(const std::u16string& id) const
{
    return table_.count(id) != 0;
}

} // namespace Zuvo
