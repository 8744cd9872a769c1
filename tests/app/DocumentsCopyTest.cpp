#include "app/TolvarenApp.h"
#include "platform/PathResolver.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using testsupport::ReadFile;
using testsupport::ScopedEnv;
using testsupport::TempDir;

namespace {

// The extras hand out their music tracks and wallpapers into the documents folder that the
// user-dirs file of a temporary home names.
class DocumentsCopyTest : public ::testing::Test {
protected:
    DocumentsCopyTest()
    {
        home.write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
        std::filesystem::create_directories(home.path() / "Dokumente");
    }

    std::u16string wide(const std::filesystem::path& path) { return platform::WideFromPath(path.string()); }

    TempDir home;
    ScopedEnv homeVariable{"HOME", home.str()};
    ScopedEnv config{"XDG_CONFIG_HOME", ""};
    Zuvo::TolvarenApp app{platform::DesktopSize{1024, 768}};
};

TEST_F(DocumentsCopyTest, CopiesIntoTheDocumentsFolderReplacingAnOlderCopy)
{
    home.write("game/Res/Sounds/Music/Menu_Theme.ogg", "the menu theme");
    home.write("Dokumente/Quintarra Theme.ogg", "an older copy");
    // The extras name their files with backslashes and not always in the case they have on disk.
    const std::u16string source = wide(home.path()) + u"\\game\\res\\sounds\\music\\menu_theme.ogg";
    EXPECT_TRUE(app.CopyToDocumentsFolder(source, u"Quintarra Theme.ogg"));
    EXPECT_EQ(ReadFile(home.path() / "Dokumente/Quintarra Theme.ogg"), "the menu theme");
    EXPECT_EQ(ReadFile(home.path() / "game/Res/Sounds/Music/Menu_Theme.ogg"), "the menu theme");
}

TEST_F(DocumentsCopyTest, AMissingSourceLeavesTheDocumentsFolderAlone)
{
    home.write("Dokumente/wallpaper.jpg", "kept");
    EXPECT_FALSE(app.CopyToDocumentsFolder(wide(home.path() / "missing.jpg"), u"wallpaper.jpg"));
    EXPECT_EQ(ReadFile(home.path() / "Dokumente/wallpaper.jpg"), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path() / "Dokumente"),
                            std::filesystem::directory_iterator()),
              1);
}

} // namespace
