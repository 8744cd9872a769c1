/*
 * Checks platform::CopyIntoUserFolder and platform::NumberedFileName against a scratch folder.
 * Each test copies one source file into a Music subfolder under that folder, then inspects the
 * returned path, the files left there and their contents. An empty returned string is how a
 * refused copy shows.
 */
#include "platform/UserFileCopy.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using testsupport::ReadFile;
using testsupport::TempDir;

namespace {

class UserFileCopyTest : public ::testing::Test {
protected:
    // Each test starts with the source at game/theme.mp3 holding "the theme"; the fixture does not
    // create the Music folder, so the first copy must make it.
    UserFileCopyTest() { source = folder.write("game/theme.mp3", "the theme").string(); }

    std::string copy(const std::string& name) { return platform::CopyIntoUserFolder(source, target(), name); }
    std::string target() const { return folder.str() + "/Music"; }
    // Only meaningful once the target exists, since the directory iterator is built on that path.
    size_t filesInTarget() const
    {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(target()),
                                                 std::filesystem::directory_iterator()));
    }

    TempDir folder;
    std::string source;
};

TEST_F(UserFileCopyTest, CopiesIntoAFolderItMakes)
{
    EXPECT_EQ(copy("Quintarra_Lumbrisk_MainTheme.mp3"), target() + "/Quintarra_Lumbrisk_MainTheme.mp3");
    EXPECT_EQ(ReadFile(target() + "/Quintarra_Lumbrisk_MainTheme.mp3"), "the theme");
    // Counting every entry in the folder proves the copy left no second, temporary file beside the
    // result.
    EXPECT_EQ(filesInTarget(), 1u) << "no temporary file is left behind";
}

TEST_F(UserFileCopyTest, ADifferentFileOfTheUserKeepsItsNameAndTheCopyTakesTheNextFreeOne)
{
    folder.write("Music/theme.mp3", "the user's own recording");
    folder.write("Music/theme (2).mp3", "another one");
    // Both theme.mp3 and theme (2).mp3 hold other contents, so the copy passes over both numbers
    // to 3 and neither existing file is overwritten.
    EXPECT_EQ(copy("theme.mp3"), target() + "/theme (3).mp3");
    EXPECT_EQ(ReadFile(target() + "/theme.mp3"), "the user's own recording");
    EXPECT_EQ(ReadFile(target() + "/theme (2).mp3"), "another one");
    EXPECT_EQ(ReadFile(target() + "/theme (3).mp3"), "the theme");
}

TEST_F(UserFileCopyTest, SavingTheSameFileAgainFindsTheEarlierCopy)
{
    ASSERT_EQ(copy("theme.mp3"), target() + "/theme.mp3");
    // The second copy finds the first one, with the same contents, under the plain name and
    // returns its path instead of writing theme (2).mp3.
    EXPECT_EQ(copy("theme.mp3"), target() + "/theme.mp3");
    EXPECT_EQ(filesInTarget(), 1u);
}

TEST_F(UserFileCopyTest, ALinkAtTheNameIsNeverFollowed)
{
    const std::string elsewhere = folder.write("elsewhere.txt", "not to be touched").string();
    std::filesystem::create_directories(target());
    std::filesystem::create_symlink(elsewhere, target() + "/theme.mp3");
    // The link occupies the plain name, so the copy takes the numbered name and the file the link
    // points to keeps its text.
    EXPECT_EQ(copy("theme.mp3"), target() + "/theme (2).mp3");
    EXPECT_EQ(ReadFile(elsewhere), "not to be touched");
}

TEST_F(UserFileCopyTest, RefusesNamesThatAreNotPlainFileNamesAndMissingSources)
{
    for (const char* name : {"", ".", "..", "../escape.mp3", "sub/theme.mp3"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(copy(name), "");
    }
    EXPECT_EQ(platform::CopyIntoUserFolder(folder.str() + "/missing.mp3", target(), "theme.mp3"), "");
    // A refused ../escape.mp3 must not have created a file in the parent of the Music folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "escape.mp3"));
}

TEST(NumberedFileName, PutsTheNumberBeforeTheExtension)
{
    EXPECT_EQ(platform::NumberedFileName("a.jpg", 2), "a (2).jpg");
    // Only the last dot starts the extension, and a name whose only dot leads it, as .hidden,
    // counts as having none.
    EXPECT_EQ(platform::NumberedFileName("a.b.jpg", 3), "a.b (3).jpg");
    EXPECT_EQ(platform::NumberedFileName("plain", 4), "plain (4)");
    EXPECT_EQ(platform::NumberedFileName(".hidden", 5), ".hidden (5)");
}

} // namespace
