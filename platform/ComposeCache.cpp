#include "platform/ComposeCache.h"

#include "platform/FileSystem.h"
#include "platform/UserFolders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

constexpr char kCacheVariable[] = "XCOMPOSECACHE";
constexpr char kUsersOwnCache[] = "/.compose-cache";
constexpr const char* kOurFolders[] = {"/ZuvoGames", "/ZuvoGames/x11-compose"};

bool isFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder of this user's that nobody else can write into: the library reads compiled tables from
// it, so a folder someone else could plant a table in is not offered.
bool isOwnPrivateFolder(const std::string& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

std::string ComposeCacheFolder()
{
    const char* chosen = std::getenv(kCacheVariable);
    if (chosen && *chosen)
        return {};
    const std::string home = HomeFolder();
    if (!home.empty() && isFolder(home + kUsersOwnCache))
        return {};
    const std::string cache = CacheHomeFolder();
    if (cache.empty())
        return {};
    if (!isFolder(cache))
        MakeFolder(cache, FolderAccess::OwnerOnly);
    std::string folder;
    for (const char* below : kOurFolders) {
        folder = cache + below;
        if (!isFolder(folder))
            MakeFolder(folder, FolderAccess::OwnerOnly);
        if (!isOwnPrivateFolder(folder))
            return {};
    }
    return folder;
}

void OfferComposeCache()
{
    const std::string folder = ComposeCacheFolder();
    if (!folder.empty())
        ::setenv(kCacheVariable, folder.c_str(), 1);
}

} // namespace platform
