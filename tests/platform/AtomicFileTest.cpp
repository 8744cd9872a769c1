#include "platform/AtomicFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using testsupport::ReadFile;

namespace {

// The names in the folder, so that left-over temporary files show.
std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFileTest, StagedContentReplacesTheFileOnlyOnCommit)
{
    testsupport::TempDir dir;
    dir.write("Save.xml", "old");
    {
        platform::AtomicFile file(dir.str() + "/save.XML"); // the resolver finds the existing file
        ASSERT_TRUE(file.stage("new", 3));
        EXPECT_EQ(ReadFile(dir.path() / "Save.xml"), "old");
        ASSERT_TRUE(file.commit());
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(ReadFile(dir.path() / "Save.xml"), "new");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> {"Save.xml"});
    EXPECT_EQ(fs::status(dir.path() / "Save.xml").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(AtomicFileTest, DroppedFileLeavesTheOldOneAndNoTrace)
{
    testsupport::TempDir dir;
    dir.write("save.xml", "old");
    {
        platform::AtomicFile file(dir.str() + "/save.xml");
        ASSERT_TRUE(file.stage("new", 3));
    }
    EXPECT_EQ(ReadFile(dir.path() / "save.xml"), "old");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> {"save.xml"});

    platform::AtomicFile nothingStaged(dir.str() + "/save.xml");
    EXPECT_FALSE(nothingStaged.commit());
    platform::AtomicFile noFolder(dir.str() + "/missing/save.xml");
    EXPECT_FALSE(noFolder.stage("x", 1));
}

TEST(AtomicFileTest, CopyMoveAndDelete)
{
    testsupport::TempDir dir;
    dir.write("a.xml", "A");
    dir.write("b.xml", "B");
    ASSERT_TRUE(platform::WriteFileAtomically(dir.str() + "/empty.xml", "", 0));
    EXPECT_EQ(ReadFile(dir.path() / "empty.xml"), "");

    EXPECT_TRUE(platform::CopyFileAtomically(dir.str() + "/a.xml", dir.str() + "/b.xml"));
    EXPECT_EQ(ReadFile(dir.path() / "b.xml"), "A");
    EXPECT_FALSE(platform::CopyFileAtomically(dir.str() + "/none.xml", dir.str() + "/b.xml"));
    EXPECT_FALSE(platform::CopyFileAtomically(dir.str(), dir.str() + "/b.xml")); // a folder
    EXPECT_EQ(ReadFile(dir.path() / "b.xml"), "A");

    dir.write("c.xml", "C");
    EXPECT_TRUE(platform::MoveFileReplacing(dir.str() + "/c.xml", dir.str() + "/b.xml"));
    EXPECT_EQ(ReadFile(dir.path() / "b.xml"), "C");
    EXPECT_FALSE(platform::MoveFileReplacing(dir.str() + "/c.xml", dir.str() + "/b.xml"));

    EXPECT_TRUE(platform::DeleteFile(dir.str() + "/B.xml"));
    EXPECT_FALSE(platform::DeleteFile(dir.str() + "/b.xml"));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string> {"a.xml", "empty.xml"}));
}

} // namespace
