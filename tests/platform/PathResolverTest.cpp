#include "platform/PathResolver.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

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
