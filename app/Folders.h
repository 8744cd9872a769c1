#pragma once
// Where the program keeps its files (the per-user folder for log, settings and profiles; the user's
// documents and desktop folders) and the small path tools shared by the resource, image, font and
// save code. Returned folders end with '/'; every path tool takes '\' and '/' as separators.

#include <string>

namespace Zuvo {

// The company folder between the data folder and the save folder.
inline constexpr char16_t kCompanyFolderName[] = u"ZuvoGames";

// The save-folder name; it must be set before the per-user folder is first asked for.
void SetSaveFolderName(const std::u16string& name);
std::u16string GetSaveFolderName();

// <data folder>/ZuvoGames/<save-folder name>/, made on the first call with owner-only access and
// kept for the process; empty (and tried again next time) when the data folder is unknown.
std::u16string GetAppDataFolder();
std::u16string GetDocumentsFolder();
std::u16string GetDesktopFolder();
std::u16string GetFontsFolder();

// True when the path names an existing file or folder.
bool FileExists(const std::string& path);
// Creates every folder along the path; the result is that of making the whole path, so a path that
// ends with a separator or already exists gives false.
bool CreateDirectoryTree(const std::u16string& path);

// The last component; with noExtension, without the text from its last '.'.
std::string GetFileName(bool noExtension, const std::string& path);
std::u16string GetFileNameW(bool noExtension, const std::u16string& path);
// Everything before the last separator, with it when keepSeparator; empty without a separator.
std::u16string GetFileDirW(const std::u16string& path, bool keepSeparator);
// The text after the last '.' of the last component; empty when it has none.
std::string GetFileExtension(const std::string& path);
std::u16string GetFileExtensionW(const std::u16string& path);
// The path without one final separator.
std::string RemoveTrailingSlash(const std::string& path);
std::u16string RemoveTrailingSlashW(const std::u16string& path);
// Whether a relative path from data reaches outside the folder it is taken in: an absolute path, a
// drive letter, or a ".." that climbs above its start.
bool PathLeavesItsFolder(const std::u16string& path);

namespace foldersdetail {
// Forgets the per-user folder so that the next call computes it again (for tests).
void ResetForTests();
} // namespace foldersdetail

} // namespace Zuvo
