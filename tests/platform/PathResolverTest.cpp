#include "platform/PathResolver.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

using platform::ResolvePath;
using testsupport::TempDir;

TEST(PathResolver, FindsMixedCaseBackslashPathOnLowerCaseFiles)
{
    TempDir dir;
    dir.write("res/foo/bar.png", "x");
    EXPECT_EQ(ResolvePath(dir.str() + "\\Res\\Foo\\BAR.png"), dir.str() + "/res/foo/bar.png");
}

TEST(PathResolver, CasesOfOneFolder)
{
    TempDir dir;
    dir.write("Res/video/P1.ogv", "x");
    struct Case {
        std::string asked;
        std::string expected;
    } cases[] = {
        {"Res/video/P1.ogv", "Res/video/P1.ogv"},
        {"res/VIDEO/p1.OGV", "Res/video/P1.ogv"},
        // The folders as written, only the file's name in another case.
        {"Res/video/p1.OGV", "Res/video/P1.ogv"},
        {"Res/video/absent.ogv", "Res/video/absent.ogv"},
        {"res//video\\\\p1.ogv", "Res/video/P1.ogv"},
        // An absent file keeps its own name below the folders that were found.
        {"RES/Video/new/save.xml", "Res/video/new/save.xml"},
        {"res/video/./p1.ogv", "Res/video/./P1.ogv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolvePath(dir.str() + "/" + c.asked), dir.str() + "/" + c.expected) << c.asked;
}

TEST(PathResolver, NewlyCreatedFileIsFoundAfterAMiss)
{
    TempDir dir;
    dir.write("data/a.txt", "x");
    EXPECT_EQ(ResolvePath(dir.str() + "/DATA/B.txt"), dir.str() + "/data/B.txt");
    dir.write("data/b.TXT", "y");
    EXPECT_EQ(ResolvePath(dir.str() + "/DATA/B.txt"), dir.str() + "/data/b.TXT");
}

namespace {

// Gives a folder a modification time long past, so that a listing read now is one the resolver keeps.
void AgeFolder(const std::string& folder, time_t seconds)
{
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.c_str(), times, 0), 0) << folder;
}

} // namespace

// A folder's listing is kept after a miss. What the program itself then makes, renames or removes
// there is seen at once, even where the file system's clock did not move the folder's time (put
// back here by hand); a change by anyone else is seen by the folder's time.
TEST(PathResolver, ChangesAfterAKeptListingAreSeen)
{
    struct Case {
        const char* how;
        std::function<void(const std::string& data)> change;
        bool timeMovesOnlyByItself;
        const char* asked;
        const char* expected;
    };
    const Case cases[] = {
        {"opened for writing", [](const std::string& data) { std::fclose(platform::OpenFile(data + "/b.TXT", "wb")); },
         false, "DATA/B.txt", "data/b.TXT"},
        {"written whole",
         [](const std::string& data) { ASSERT_TRUE(platform::WriteFileAtomically(data + "/b.TXT", "y", 1)); }, false,
         "DATA/B.txt", "data/b.TXT"},
        {"made a folder", [](const std::string& data) { ASSERT_TRUE(platform::MakeFolder(data + "/Saves")); }, false,
         "data/SAVES/x.xml", "data/Saves/x.xml"},
        {"moved", [](const std::string& data) { ASSERT_TRUE(platform::MoveFileReplacing(data + "/a.txt", data + "/C.txt")); },
         false, "data/c.TXT", "data/C.txt"},
        {"deleted", [](const std::string& data) { ASSERT_TRUE(platform::DeleteFile(data + "/a.txt")); }, false,
         "data/A.TXT", "data/A.TXT"},
        {"written by another program", [](const std::string& data) { std::ofstream(data + "/b.TXT") << "y"; }, true,
         "DATA/B.txt", "data/b.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TempDir dir;
        dir.write("data/a.txt", "x");
        const std::string data = dir.str() + "/data";
        AgeFolder(data, 1'000'000'000);
        // The names of the change missed once; a.txt is found in another case, from the listing.
        EXPECT_EQ(ResolvePath(dir.str() + "/DATA/A.txt"), data + "/a.txt");
        ResolvePath(dir.str() + "/" + c.asked);
        c.change(data);
        if (!c.timeMovesOnlyByItself)
            AgeFolder(data, 1'000'000'000);
        EXPECT_EQ(ResolvePath(dir.str() + "/" + c.asked), dir.str() + "/" + c.expected);
    }
}

TEST(PathResolver, OpenFileReadsThroughTheResolver)
{
    TempDir dir;
    dir.write("Res/resdb/strings.xml", "hello");
    FILE* f = platform::OpenFile(dir.str() + "\\res\\RESDB\\Strings.XML", "rb");
    ASSERT_NE(f, nullptr);
    char buffer[6] = {};
    EXPECT_EQ(std::fread(buffer, 1, 5, f), 5u);
    std::fclose(f);
    EXPECT_STREQ(buffer, "hello");
}

TEST(PathResolver, WidePathsRoundTripThroughUtf8)
{
    std::u16string wide = u"/home/\u00e9l\u00e8ve/\U0001F600.txt";
    std::string narrow = platform::PathFromWide(wide);
    EXPECT_EQ(narrow, "/home/\xC3\xA9l\xC3\xA8ve/\xF0\x9F\x98\x80.txt");
    EXPECT_EQ(platform::WideFromPath(narrow), wide);
}
