/*
 * Holds the name of the save folder and caches the per-user folder built from it. It also supplies
 * path helpers that work on narrow and wide strings through shared templates, creation of folder
 * trees, and a test for relative paths that climb out of the program folder. GetAppDataFolder
 * builds the per-user folder once, creates it for its owner, and returns the cached value
 * afterwards, so SetSaveFolderName must be called before the first call to take effect.
 * ResetForTests clears that cache. CheckPathInsideProgramFolder wraps PathLeavesProgramFolder and
 * logs each path it rejects.
 */
#include "app/Folders.h"

#include "app/Log.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"
#include "platform/UserFolders.h"

#include <string_view>

namespace Zuvo {
namespace {

std::u16string saveFolderName = u"EmptyProject";
// Empty until GetAppDataFolder succeeds; afterwards it is returned as is.
std::u16string perUserFolder;

template <class Char>
constexpr Char kSeparators[] = {Char('\\'), Char('/'), Char(0)};

template <class Char>
bool isSeparator(Char c)
{
    return c == Char('\\') || c == Char('/');
}

template <class String>
String fileName(bool noExtension, const String& path)
{
    using Char = typename String::value_type;
    // Both slash kinds count as separators, so "a\b/c.txt" gives "c.txt".
    size_t separator = path.find_last_of(kSeparators<Char>);
    size_t start = separator == String::npos ? 0 : separator + 1;
    if (noExtension) {
        size_t dot = path.rfind(Char('.'));
        // A dot before the last separator is not an extension: for "a.b/c", noExtension still
        // gives "c". For "f.tar.gz" only the last dot counts, which gives "f.tar".
        if (dot != String::npos && (separator == String::npos || dot > separator))
            return path.substr(start, dot - start);
    }
    return path.substr(start);
}

template <class String>
String fileExtension(const String& path)
{
    String name = fileName(false, path);
    String bare = fileName(true, path);
    // "f.tar.gz" gives "gz". A name without a dot gives an empty string, and so does "f.", because
    // the part after the dot is empty.
    return bare.size() < name.size() ? name.substr(bare.size() + 1) : String();
}

template <class String>
String removeTrailingSlash(const String& path)
{
    // Only one separator is removed: "a//" becomes "a/".
    if (path.empty() || !isSeparator(path.back()))
        return path;
    return path.substr(0, path.size() - 1);
}

// A folder of the desktop as the program hands it out: wide and ending with a separator.
std::u16string asFolder(const std::string& path)
{
    // An empty desktop path stays empty instead of becoming "/".
    return path.empty() ? std::u16string() : platform::WideFromPath(path) + u"/";
}

} // namespace

void SetSaveFolderName(const std::u16string& name)
{
    saveFolderName = name;
}

std::u16string GetSaveFolderName()
{
    return saveFolderName;
}

std::u16string GetAppDataFolder()
{
    if (!perUserFolder.empty())
        return perUserFolder;
    std::string data = platform::DataHomeFolder();
    // A failure is not cached, so the next call looks again.
    if (data.empty())
        return {};
    // The trailing separator is dropped first so the joined path never has two in a row.
    std::u16string companyFolder = RemoveTrailingSlashW(platform::WideFromPath(data)) + u"/" + kCompanyFolderName + u"/";
    perUserFolder = companyFolder + saveFolderName + u"/";
    // Profiles and the log are the player's own: the folder is made for its owner alone, and a folder
    // left open to others by an earlier run is closed again.
    CreateDirectoryTree(companyFolder);
    std::string folder = platform::PathFromWide(perUserFolder);
    platform::MakeFolder(folder, platform::FolderAccess::OwnerOnly);
    platform::RestrictToOwner(folder);
    return perUserFolder;
}

std::u16string GetDocumentsFolder()
{
    return asFolder(platform::DocumentsFolder());
}

std::u16string GetDesktopFolder()
{
    return asFolder(platform::DesktopFolder());
}

std::u16string GetFontsFolder()
{
    return asFolder(platform::FontsFolder());
}

bool FileExists(const std::string& path)
{
    return platform::PathExists(path);
}

bool CreateDirectoryTree(const std::u16string& path)
{
    // "a/b/c" makes "a", then "a/b", then "a/b/c". A leading separator yields an empty first
    // prefix, and only the last result is returned.
    for (size_t i = 0; i < path.size(); ++i)
        if (isSeparator(path[i]))
            platform::MakeFolder(platform::PathFromWide(path.substr(0, i)));
    return platform::MakeFolder(platform::PathFromWide(path));
}

std::string GetFileName(bool noExtension, const std::string& path)
{
    return fileName(noExtension, path);
}

std::u16string GetFileNameW(bool noExtension, const std::u16string& path)
{
    return fileName(noExtension, path);
}

std::u16string GetFileDirW(const std::u16string& path, bool keepSeparator)
{
    // "a/b/c.txt" gives "a/b", or "a/b/" when keepSeparator is set; a name without a separator
    // gives an empty string.
    size_t separator = path.find_last_of(kSeparators<char16_t>);
    if (separator == std::u16string::npos)
        return {};
    return path.substr(0, keepSeparator ? separator + 1 : separator);
}

std::string GetFileExtension(const std::string& path)
{
    return fileExtension(path);
}

std::u16string GetFileExtensionW(const std::u16string& path)
{
    return fileExtension(path);
}

std::string RemoveTrailingSlash(const std::string& path)
{
    return removeTrailingSlash(path);
}

std::u16string RemoveTrailingSlashW(const std::u16string& path)
{
    return removeTrailingSlash(path);
}

bool PathLeavesProgramFolder(const std::u16string& path)
{
    if (path.empty())
        return false;
    // A leading separator, or a drive letter such as "C:", marks an absolute path.
    if (isSeparator(path[0]) || (path.size() > 1 && path[1] == u':'))
        return true;
    int depth = 0;
    size_t start = 0;
    // The loop tests <= so the empty part after a trailing separator is still visited. "a/../../b"
    // reaches depth -1 at the second ".." and leaves; "a/b/../c" never drops below 0.
    while (start <= path.size()) {
        size_t end = path.find_first_of(kSeparators<char16_t>, start);
        if (end == std::u16string::npos)
            end = path.size();
        std::u16string_view part(path.data() + start, end - start);
        if (part == u"..") {
            if (--depth < 0)
                return true;
        } else if (!part.empty() && part != u".") {
            ++depth;
        }
        start = end + 1;
    }
    return false;
}

bool CheckPathInsideProgramFolder(const char* reader, const std::u16string& path)
{
    if (!PathLeavesProgramFolder(path))
        return true;
    // The line names the reader and the path, with the kPathLeavesProgramFolder text between them.
    logMessage("%s : ERROR : %s%s", reader, kPathLeavesProgramFolder, platform::PathFromWide(path).c_str());
    return false;
}

namespace foldersdetail {

void ResetForTests()
{
    // The next call to GetAppDataFolder builds the folder again from the current save folder name.
    perUserFolder.clear();
}

} // namespace foldersdetail

} // namespace Zuvo
