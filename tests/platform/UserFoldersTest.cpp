/*
 * Checks how platform::DataHomeFolder, DocumentsFolder, DesktopFolder, PicturesFolder and
 * MusicFolder build paths from HOME, XDG_DATA_HOME, XDG_CONFIG_HOME and the user-dirs.dirs file,
 * with a temporary folder as the home. Each test sets the variables, writes the file and compares
 * the paths the functions return. Because the file is rewritten between calls and each call must
 * see the new contents, the functions have to read the environment and the file every time they
 * are called.
 */
#include "platform/UserFolders.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using testsupport::ScopedEnv;
using testsupport::TempDir;

TEST(UserFolders, DataHomeFromXdgDataHomeOrTheHomeFolder)
{
    TempDir home;
    // HOME is given with a trailing slash, yet the fallback below is expected as home.str() +
    // "/.local/share" with a single slash, so that slash is not carried into the result.
    ScopedEnv homeVariable("HOME", home.str() + "/");
    struct Case {
        std::string xdgDataHome;
        std::string expected;
    } cases[] = {
        {"/srv/data", "/srv/data"},
        {"/srv/data//", "/srv/data"},
        {"", home.str() + "/.local/share"},
        {"relative/data", home.str() + "/.local/share"}, // relative values are invalid
    };
    for (const Case& c : cases) {
        // Set per case; trailing slashes of an absolute value are trimmed, and an empty or
        // relative value falls back to the home's .local/share.
        ScopedEnv data("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(platform::DataHomeFolder(), c.expected) << c.xdgDataHome;
    }
}

TEST(UserFolders, DocumentsAndDesktopFromTheUserDirsFile)
{
    TempDir home;
    ScopedEnv homeVariable("HOME", home.str());
    // An empty XDG_CONFIG_HOME sends the lookup to $HOME/.config/user-dirs.dirs.
    ScopedEnv config("XDG_CONFIG_HOME", "");
    struct Case {
        std::string file;
        std::string documents;
        std::string desktop;
    } cases[] = {
        {"", home.str() + "/Documents", home.str() + "/Desktop"},
        {"# written by xdg-user-dirs-update\n"
         "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
         "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente/\"\n",
         home.str() + "/Dokumente", home.str() + "/Schreibtisch"},
        {"  XDG_DOCUMENTS_DIR=\"/mnt/docs\"\r\nXDG_DESKTOP_DIR=\"$HOME\"\n", "/mnt/docs", home.str()},
        {"XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", home.str() + "/My \"Docs\"", home.str() + "/Desktop"},
        // Unusable lines leave the default: relative path, unclosed quote, unquoted, other key.
        {"XDG_DOCUMENTS_DIR=\"docs\"\nXDG_DOCUMENTS_DIR=\"$HOME/open\nXDG_DOCUMENTS_DIR=$HOME/bare\n"
         "XDG_DOCUMENTS_DIRS=\"$HOME/other\"\n#XDG_DESKTOP_DIR=\"$HOME/commented\"\n",
         home.str() + "/Documents", home.str() + "/Desktop"},
        // A later line overrides an earlier one.
        {"XDG_DOCUMENTS_DIR=\"$HOME/first\"\nXDG_DOCUMENTS_DIR=\"$HOME/second\"\n", home.str() + "/second",
         home.str() + "/Desktop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The same file is rewritten for each case and must be read again by the two calls that
        // follow.
        home.write(".config/user-dirs.dirs", c.file);
        EXPECT_EQ(platform::DocumentsFolder(), c.documents);
        EXPECT_EQ(platform::DesktopFolder(), c.desktop);
    }
}

TEST(UserFolders, PicturesAndMusicFromTheUserDirsFileElseTheHomeFolder)
{
    TempDir home;
    ScopedEnv homeVariable("HOME", home.str());
    ScopedEnv config("XDG_CONFIG_HOME", "");
    home.write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    // Without their keys in the file, pictures and music fall back to the home folder itself, not
    // to a subfolder as documents and desktop do.
    EXPECT_EQ(platform::PicturesFolder(), home.str());
    EXPECT_EQ(platform::MusicFolder(), home.str());
    home.write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_MUSIC_DIR=\"/srv/music\"\n");
    EXPECT_EQ(platform::PicturesFolder(), home.str() + "/Bilder");
    EXPECT_EQ(platform::MusicFolder(), "/srv/music");
}

TEST(UserFolders, UserDirsFileIsReadFromXdgConfigHome)
{
    TempDir home;
    TempDir config;
    ScopedEnv homeVariable("HOME", home.str());
    ScopedEnv configVariable("XDG_CONFIG_HOME", config.str());
    home.write(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/ignored\"\n");
    config.write("user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
    // XDG_CONFIG_HOME wins, so the file under the home's .config is ignored.
    EXPECT_EQ(platform::DesktopFolder(), home.str() + "/Bureau");
}
