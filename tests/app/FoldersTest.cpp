/*
 * Tests the folder helpers under a temporary HOME set through ScopedEnv. These cover the per-user
 * data folder, made with mode 0700 and fixed by its first lookup, and the documents, desktop and
 * fonts folders read from user-dirs. They also cover the pure string helpers, which split paths on
 * either separator, and the directory helpers, which match existing names in any letter case.
 * PerUserFolder resets the cached folder state before and after each test and sets the save folder
 * name that the expected paths use.
 */
#include "app/Folders.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Zuvo;
using testsupport::ScopedEnv;
using testsupport::TempDir;

namespace {

class PerUserFolder : public ::testing::Test {
protected:
    // Reset first, since the data folder is fixed by the first lookup and an earlier test would
    // otherwise have decided it.
    void SetUp() override
    {
        foldersdetail::ResetForTests();
        SetSaveFolderName(u"Quintarra_Lumbrisk_ce");
    }
    void TearDown() override
    {
        foldersdetail::ResetForTests();
        // Sets a different name so later tests do not inherit this fixture's.
        SetSaveFolderName(u"EmptyProject");
    }

    TempDir home;
    ScopedEnv homeVariable {"HOME", home.str()};
};

} // namespace

TEST_F(PerUserFolder, IsBelowTheDataFolderMadeForItsOwnerAloneAndFixedByTheFirstCall)
{
    ScopedEnv data("XDG_DATA_HOME", home.str() + "/data/");
    // XDG_DATA_HOME ends with a slash, yet the expected path has a single slash before ZuvoGames.
    std::string expected = home.str() + "/data/ZuvoGames/Quintarra_Lumbrisk_ce/";
    EXPECT_EQ(GetAppDataFolder(), platform::WideFromPath(expected));
    EXPECT_TRUE(std::filesystem::is_directory(expected));
    EXPECT_EQ(platform::AccessMode(expected), 0700);

    // Changing both the name and the data home after the first call must neither move the folder
    // nor create the new one.
    SetSaveFolderName(u"Other");
    ScopedEnv moved("XDG_DATA_HOME", home.str() + "/elsewhere");
    EXPECT_EQ(GetAppDataFolder(), platform::WideFromPath(expected));
    EXPECT_FALSE(std::filesystem::exists(home.path() / "elsewhere"));
}

TEST_F(PerUserFolder, WithoutXdgDataHomeIsBelowTheHomeFoldersShare)
{
    // An empty value counts as unset, so the data home falls back to HOME/.local/share.
    ScopedEnv data("XDG_DATA_HOME", "");
    std::string expected = home.str() + "/.local/share/ZuvoGames/Quintarra_Lumbrisk_ce/";
    EXPECT_EQ(GetAppDataFolder(), platform::WideFromPath(expected));
    EXPECT_EQ(platform::AccessMode(expected), 0700);
}

TEST_F(PerUserFolder, FolderLeftOpenToOthersIsClosedAgain)
{
    ScopedEnv data("XDG_DATA_HOME", home.str());
    std::filesystem::path folder = home.path() / "ZuvoGames" / "Quintarra_Lumbrisk_ce";
    std::filesystem::create_directories(folder);
    // perms::all opens the folder to everyone; the lookup must narrow it to 0700 without deleting
    // what it holds.
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    home.write("ZuvoGames/Quintarra_Lumbrisk_ce/log.txt", "kept");
    EXPECT_EQ(GetAppDataFolder(), platform::WideFromPath(folder.string() + "/"));
    EXPECT_EQ(platform::AccessMode(folder.string()), 0700);
    EXPECT_EQ(testsupport::ReadFile(folder / "log.txt"), "kept");
}

TEST(UserFolders, DocumentsDesktopAndFontsEndWithASeparator)
{
    TempDir home;
    ScopedEnv homeVariable("HOME", home.str());
    // Empty, so user-dirs.dirs is read from HOME/.config. That file names only a desktop, so
    // documents falls back to HOME/Documents, and $HOME is expanded in the desktop entry.
    ScopedEnv config("XDG_CONFIG_HOME", "");
    home.write(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    EXPECT_EQ(GetDocumentsFolder(), platform::WideFromPath(home.str() + "/Documents/"));
    EXPECT_EQ(GetDesktopFolder(), platform::WideFromPath(home.str() + "/Schreibtisch/"));
    EXPECT_EQ(GetFontsFolder(), u"/usr/share/fonts/");
}

TEST(FileNames, LastComponentExtensionFolderAndTrailingSlash)
{
    // The name is what follows the last / or \, and the extension follows its last dot. So .hidden
    // has an empty bare name, and trailing. has an empty extension. The folder keeps whichever
    // separator it had, as in a/b.c\.
    struct Case {
        std::string path;
        std::string name;
        std::string bareName;
        std::string extension;
        std::string folder;
        std::string folderWithSeparator;
    } cases[] = {
        {"a/b.c\\d.png", "d.png", "d", "png", "a/b.c", "a/b.c\\"},
        {"a.b/c", "c", "c", "", "a.b", "a.b/"},
        {"name.txt", "name.txt", "name", "txt", "", ""},
        {"noext", "noext", "noext", "", "", ""},
        {"x/file.tar.gz", "file.tar.gz", "file.tar", "gz", "x", "x/"},
        {"dir\\sub/f.txt", "f.txt", "f", "txt", "dir\\sub", "dir\\sub/"},
        {"dir/", "", "", "", "dir", "dir/"},
        {"dir/.hidden", ".hidden", "", "hidden", "dir", "dir/"},
        {"trailing.", "trailing.", "trailing", "", "", ""},
        {"", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::u16string widePath = platform::WideFromPath(c.path);
        EXPECT_EQ(GetFileName(false, c.path), c.name);
        EXPECT_EQ(GetFileName(true, c.path), c.bareName);
        EXPECT_EQ(GetFileNameW(false, widePath), platform::WideFromPath(c.name));
        EXPECT_EQ(GetFileNameW(true, widePath), platform::WideFromPath(c.bareName));
        EXPECT_EQ(GetFileExtension(c.path), c.extension);
        EXPECT_EQ(GetFileExtensionW(widePath), platform::WideFromPath(c.extension));
        EXPECT_EQ(GetFileDirW(widePath, false), platform::WideFromPath(c.folder));
        EXPECT_EQ(GetFileDirW(widePath, true), platform::WideFromPath(c.folderWithSeparator));
    }
}

TEST(FileNames, RemoveTrailingSlashTakesOneSeparatorOfEitherKind)
{
    // Only one separator goes: a/b// becomes a/b/, and / becomes empty.
    struct Case {
        std::string path;
        std::string expected;
    } cases[] = {
        {"a/b//", "a/b/"}, {"a\\b\\", "a\\b"}, {"a/b\\/", "a/b\\"}, {"a/b", "a/b"}, {"/", ""}, {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RemoveTrailingSlash(c.path), c.expected) << c.path;
        EXPECT_EQ(RemoveTrailingSlashW(platform::WideFromPath(c.path)), platform::WideFromPath(c.expected)) << c.path;
    }
}

TEST(FileSystemTools, CreateDirectoryTreeMakesEveryFolderAndReportsTheLastCreation)
{
    TempDir dir;
    std::u16string tree = platform::WideFromPath(dir.str() + "\\x\\y\\z");
    EXPECT_TRUE(CreateDirectoryTree(tree));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "x" / "y" / "z"));
    // False when nothing new was made at the last step.
    EXPECT_FALSE(CreateDirectoryTree(tree)); // already there

    // A path ending with a separator makes the folder and then fails on the whole path.
    EXPECT_FALSE(CreateDirectoryTree(platform::WideFromPath(dir.str() + "/p/q/")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "p" / "q"));

    // Existing folders are found in any letter case rather than made again.
    EXPECT_TRUE(CreateDirectoryTree(platform::WideFromPath(dir.str() + "/X/Y/new")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "x" / "y" / "new"));
    // The upper-case path resolved to the existing x and y, so no second tree was made.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "X"));
}

TEST(FileSystemTools, FileExistsForFilesAndFoldersInAnyCase)
{
    TempDir dir;
    dir.write("Res/Data.bin", "1");
    EXPECT_TRUE(FileExists(dir.str() + "/Res/Data.bin"));
    // Backslashes and a different letter case still find the file.
    EXPECT_TRUE(FileExists(dir.str() + "\\res\\DATA.BIN"));
    EXPECT_TRUE(FileExists(dir.str() + "/res"));
    EXPECT_FALSE(FileExists(dir.str() + "/res/missing.bin"));
    // An empty path is not an existing file.
    EXPECT_FALSE(FileExists(""));
}
