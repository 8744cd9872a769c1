/*
 * Checks where the X library's compose cache folder is placed. No folder is offered when the user
 * set XCOMPOSECACHE or keeps ~/.compose-cache. Otherwise the folder goes under XDG_CACHE_HOME when
 * that path is absolute, and under ~/.cache when it is not, with the folder and its parent at mode
 * 0700. A folder that others can write into, or a link in its place, is refused. Offering writes
 * the folder into XCOMPOSECACHE unless the variable is already set. HOME points at a temporary
 * folder throughout.
 */
#include "platform/ComposeCache.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

using testsupport::ScopedEnv;
using testsupport::TempDir;

namespace {

int ModeOf(const std::string& path)
{
    struct stat info {};
    // Returns only the permission bits, such as 0700, or -1 when stat fails; stat follows links.
    return ::stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

} // namespace

// The folder is ours only where the user has none: a cache the user named or keeps at home wins.
TEST(ComposeCache, OffersAPrivateFolderOnlyWhereTheUserHasNoCache)
{
    TempDir home;
    ScopedEnv homeVariable("HOME", home.str());
    struct Case {
        const char* name;
        std::string chosen;      // XCOMPOSECACHE
        std::string cacheHome;   // XDG_CACHE_HOME
        bool cacheAtHome;        // ~/.compose-cache exists
        std::string expected;
    } cases[] = {
        {"the user's own variable", "/srv/compose", "", false, ""},
        {"the user's folder at home", "", "", true, ""},
        {"the cache home", "", home.str() + "/xdg-cache", false, home.str() + "/xdg-cache/ZuvoGames/x11-compose"},
        {"the default cache home", "", "", false, home.str() + "/.cache/ZuvoGames/x11-compose"},
        {"a relative cache home", "", "relative", false, home.str() + "/.cache/ZuvoGames/x11-compose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv chosen("XCOMPOSECACHE", c.chosen);
        ScopedEnv cacheHome("XDG_CACHE_HOME", c.cacheHome);
        // Removed for every case so that a folder made for an earlier case cannot affect this one.
        std::filesystem::remove_all(home.path() / ".compose-cache");
        if (c.cacheAtHome)
            std::filesystem::create_directory(home.path() / ".compose-cache");
        const std::string folder = platform::ComposeCacheFolder();
        EXPECT_EQ(folder, c.expected);
        if (!folder.empty()) {
            EXPECT_EQ(ModeOf(folder), 0700);
            // The parent folder must be private too.
            EXPECT_EQ(ModeOf(std::filesystem::path(folder).parent_path().string()), 0700);
        }
    }
}

// A folder someone else could write a compiled table into is never offered.
TEST(ComposeCache, AFolderOthersCanWriteIntoIsNotOffered)
{
    TempDir home;
    ScopedEnv homeVariable("HOME", home.str());
    ScopedEnv chosen("XCOMPOSECACHE", "");
    ScopedEnv cacheHome("XDG_CACHE_HOME", "");
    const std::string expected = home.str() + "/.cache/ZuvoGames/x11-compose";
    // This first call makes the folder with mode 0700.
    ASSERT_EQ(platform::ComposeCacheFolder(), expected);
    ::chmod(expected.c_str(), 0777);
    // Once writable by all, the folder is refused; the mode is then put back so the folder can be
    // removed.
    EXPECT_EQ(platform::ComposeCacheFolder(), "");
    ::chmod(expected.c_str(), 0700);
    std::filesystem::remove(expected);
    // A link standing where the folder should be is refused.
    std::filesystem::create_directory_symlink(home.path(), expected);
    EXPECT_EQ(platform::ComposeCacheFolder(), "") << "a link in place of the folder";
}

// Offering sets the variable for the X library, and never over the user's own.
TEST(ComposeCache, OfferingNamesTheFolderToTheXLibrary)
{
    TempDir home;
    ScopedEnv homeVariable("HOME", home.str());
    ScopedEnv cacheHome("XDG_CACHE_HOME", "");
    {
        ScopedEnv chosen("XCOMPOSECACHE", "");
        platform::OfferComposeCache();
        EXPECT_STREQ(std::getenv("XCOMPOSECACHE"), (home.str() + "/.cache/ZuvoGames/x11-compose").c_str());
    }
    ScopedEnv chosen("XCOMPOSECACHE", "/srv/compose");
    platform::OfferComposeCache();
    // The variable already holds the user's value, and offering leaves it alone.
    EXPECT_STREQ(std::getenv("XCOMPOSECACHE"), "/srv/compose");
}
