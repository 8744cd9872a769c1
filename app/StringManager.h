#pragma once
// The localized string table ("Res/resdb/strings.xml"): every text the player reads, looked up by a
// wide id. A missing id is loud: each lookup of it shows a message box naming it, unless the file
// was damaged or missing, which one box names instead.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Zuvo {

class StringManager {
public:
    // Loads the table with duplicate reporting on; a file that cannot be opened leaves it empty.
    // An empty language takes the file's.
    StringManager(const std::u16string& path, const std::u16string& language);

    // Adds the file's texts: root "Stringlist" (attribute "lang"), one "Text" per string with its
    // "id". A repeated id keeps its first text, with a "String Manager Error" box when reported.
    // False when the file cannot be opened, which is reported once, with its path, as a data error.
    // A file that does not read whole (garbage, cut short, even right after a whole element) keeps
    // the texts before the damage and is reported once, with its path and line, as a data error.
    bool Load(const std::u16string& path, bool reportDuplicates);

    // The text of the id; an id the table lacks shows a box (caption: the id, text: "no string!!!")
    // and gives the empty string. After a damaged or missing file only the log tells, once an id.
    std::u16string GetString(const std::u16string& id) const;
    // Whether the table holds the id, without a message.
    bool HasString(const std::u16string& id) const;

    const std::u16string& GetLanguage() const { return language_; }
    const std::u16string& GetFileLanguage() const { return fileLanguage_; }
    const std::u16string& GetPath() const { return path_; }

private:
    std::map<std::u16string, std::u16string> table_;
    std::vector<std::u16string> idsInFileOrder_;
    std::u16string path_;
    std::u16string language_;
    std::u16string fileLanguage_;
    // The file was missing or did not read whole: that was told already.
    bool incomplete_ = false;
    mutable std::set<std::u16string> missingLogged_;
};

} // namespace Zuvo
