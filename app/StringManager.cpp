/*
 * Builds an id-to-text table from the string XML: Load walks the parser's elements, remembers the
 * id of the latest "Text" start tag and stores the following text node under it. A file that
 * cannot be opened, lacks the root or is damaged sets incomplete_ and is reported once, and that
 * flag decides how GetString reports ids it lacks.
 */
#include "app/StringManager.h"

#include "app/DataFileError.h"
#include "app/KMiscTools.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "platform/PathResolver.h"
#include "resources/XMLParser.h"

namespace Zuvo {

StringManager::StringManager(const std::u16string& path, const std::u16string& language)
    : path_(path), language_(language)
{
    // The constructor always reports duplicates; its result is not checked, since a failure is
    // already reported and recorded in incomplete_.
    Load(path, true);
}

bool StringManager::Load(const std::u16string& path, bool reportDuplicates)
{
    XMLParser parser;
    if (!parser.OpenFile(path)) {
        // Every text of the game is missing: one box names the file, not one box a text the first
        // screens ask for.
        incomplete_ = true;
        ReportDataFileError(platform::PathFromWide(path), "cannot be read; every text is missing");
        return false;
    }
    XMLElement element;
    std::u16string currentId;
    bool listFound = false;
    while (parser.NextElement(element)) {
        // Only a root "Stringlist" counts; one nested deeper is ignored.
        if (element.type == XMLElement::StartTag && element.value == u"Stringlist" && element.section.empty()) {
            listFound = true;
            fileLanguage_ = element.GetAttribute(u"lang");
            if (language_.empty())
                language_ = fileLanguage_;
        } else if (element.type == XMLElement::StartTag && element.value == u"Text" && element.section == u"Stringlist") {
            // currentId stays until the next "Text" start tag, so text nodes of one element all
            // meet the same id.
            currentId = element.GetAttribute(u"id");
        } else if (element.type == XMLElement::Text && element.section == u"Stringlist/Text") {
            // The first text of an id wins; later ones are dropped, with a box only when
            // reportDuplicates is set.
            if (table_.count(currentId)) {
                if (reportDuplicates)
                    KMiscTools::messageBoxW(u"String Manager Error", (u"string doubling:" + currentId).c_str());
                continue;
            }
            table_.emplace(currentId, element.value);
            idsInFileOrder_.push_back(currentId);
        }
    }
    // A file without a root "Stringlist" counts as damaged even when it parsed whole.
    const std::string problem = listFound ? parser.DescribeProblem() : std::string("it holds no Stringlist");
    if (!problem.empty()) {
        // One box names the file; the texts it lacks are not each told again.
        incomplete_ = true;
        ReportDataFileError(platform::PathFromWide(path),
                            problem + (listFound ? "; the texts after that are missing" : "; every text is missing"));
    }
    // True whenever the file opened, even damaged; only an unreadable file gives false.
    return true;
}

std::u16string StringManager::GetString(const std::u16string& id) const
{
    auto found = table_.find(id);
    if (found != table_.end())
        return found->second;
    // missingLogged_ is mutable so this const lookup can log each lacking id only once.
    if (!incomplete_)
        KMiscTools::messageBox(NarrowString(id).c_str(), "no string!!!");
    else if (missingLogged_.insert(id).second)
        logMessage("Zuvo::StringManager::GetString : %s: no string (the table is damaged or missing)",
                   NarrowString(id).c_str());
    return {};
}

bool StringManager::HasString(const std::u16string& id) const
{
    return table_.count(id) != 0;
}

} // namespace Zuvo
