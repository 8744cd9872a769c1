#include "resources/DamagedFiles.h"

#include "app/Folders.h"
#include "app/Log.h"
#include "app/TextTools.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"
#include "resources/Profile.h"

#include <cerrno>
#include <system_error>

namespace Zuvo {
namespace {

constexpr char16_t kDamagedFolderName[] = u"damaged/";
constexpr char16_t kBesideMark[] = u".damaged";

std::string shown(const std::u16string& path)
{
    return platform::PathFromWide(path);
}

std::string systemReason(int error)
{
    return std::system_category().message(error);
}

// The name itself while nothing stands there, else the first of "<name>.1", "<name>.2"... that is
// free; a link that leads nowhere takes its name too.
std::u16string freeName(const std::u16string& name)
{
    std::u16string free = name;
    for (int n = 1; platform::EntryExists(shown(free)); ++n)
        free = name + StrFormatW(u".%d", n);
    return free;
}

// The same place below "damaged/" as the file had below "users/"; a file from elsewhere goes to its
// top.
std::u16string placeInDamagedFolder(const std::u16string& name)
{
    const std::u16string users = GetAppDataFolder() + kUsersFolderName;
    const bool belowUsers = name.compare(0, users.size(), users) == 0;
    return DamagedFolder() + (belowUsers ? name.substr(users.size()) : GetFileNameW(false, name));
}

// A copy kept aside is no save of the player's: a folder that refuses it is told as what it is, not
// as progress that could not be saved. 0, or the system's error number.
int copied(const std::u16string& from, const std::u16string& to)
{
    std::string contents;
    if (const int error = platform::ReadWholeFile(shown(from), contents))
        return error;
    platform::AtomicFile file(shown(to));
    file.tellFailureItself();
    return file.stage(contents.data(), contents.size()) && file.commit() ? 0 : file.error();
}

int renamed(const std::u16string& from, const std::u16string& to)
{
    return platform::MoveFileReplacing(shown(from), shown(to)) ? 0 : errno;
}

// A rename cannot cross file systems: a regular file goes by a copy, deleted at its place once the
// copy is whole. Anything else stays.
int copiedThenDeleted(const std::u16string& from, const std::u16string& to)
{
    platform::FileStatus status;
    if (!platform::StatPath(shown(from), status) || !status.isRegularFile)
        return EXDEV;
    if (const int error = copied(from, to))
        return error;
    if (platform::DeleteFile(shown(from)))
        return 0;
    const int error = errno;
    platform::DeleteFile(shown(to));
    return error;
}

} // namespace

std::u16string DamagedFolder()
{
    return GetAppDataFolder() + kUsersFolderName + kDamagedFolderName;
}

int DamagedFolderRefusal()
{
    const std::string folder = shown(RemoveTrailingSlashW(DamagedFolder()));
    platform::FileStatus status;
    const int error = platform::LookAtPath(folder, status);
    if (error == 0)
        return status.isFolder ? 0 : ENOTDIR;
    // Nothing there yet: it is made with the first file it takes.
    return platform::EntryExists(folder) ? error : 0;
}

std::u16string SetAsideFolder(const std::u16string& path)
{
    return DamagedFolderRefusal() == 0 ? DamagedFolder() : GetFileDirW(path, true);
}

int MoveAside(const std::u16string& path, const char* reason, std::u16string* keptAs, const std::u16string& keptUnder)
{
    if (!platform::EntryExists(shown(path)))
        return ENOENT;
    const std::u16string name = keptUnder.empty() ? path : keptUnder;
    const std::u16string inDamaged = freeName(placeInDamagedFolder(name));
    CreateDirectoryTree(GetFileDirW(inDamaged, false));
    int error = renamed(path, inDamaged);
    if (error == EXDEV)
        error = copiedThenDeleted(path, inDamaged);
    std::u16string kept = inDamaged;
    if (error == 0) {
        logMessage("Profile: '%s' %s; moved to '%s'", shown(name).c_str(), reason, shown(kept).c_str());
    } else {
        const std::string refused = systemReason(error);
        kept = freeName(name + kBesideMark);
        error = renamed(path, kept);
        if (error == 0)
            logMessage("Profile: '%s' %s; '%s' cannot take it (%s), so it is moved to '%s'", shown(name).c_str(), reason,
                       shown(DamagedFolder()).c_str(), refused.c_str(), shown(kept).c_str());
        else
            logMessage("Profile: '%s' %s; it could be moved neither to '%s' (%s) nor to '%s' (%s)", shown(name).c_str(),
                       reason, shown(inDamaged).c_str(), refused.c_str(), shown(kept).c_str(), systemReason(error).c_str());
    }
    if (error == 0 && keptAs)
        *keptAs = kept;
    return error;
}

bool CopyAside(const std::u16string& path, const char* reason, std::u16string& keptAs)
{
    const std::u16string inDamaged = freeName(placeInDamagedFolder(path));
    CreateDirectoryTree(GetFileDirW(inDamaged, false));
    const int error = copied(path, inDamaged);
    if (error == 0) {
        logMessage("Profile: '%s' %s; a copy is kept as '%s'", shown(path).c_str(), reason, shown(inDamaged).c_str());
        keptAs = inDamaged;
        return true;
    }
    const std::u16string beside = freeName(path + kBesideMark);
    if (const int besideError = copied(path, beside)) {
        logMessage("Profile: '%s' %s; no copy of it could be kept (%s)", shown(path).c_str(), reason,
                   systemReason(besideError).c_str());
        return false;
    }
    logMessage("Profile: '%s' %s; '%s' cannot take a copy (%s), so it is kept as '%s'", shown(path).c_str(), reason,
               shown(DamagedFolder()).c_str(), systemReason(error).c_str(), shown(beside).c_str());
    keptAs = beside;
    return true;
}

} // namespace Zuvo
