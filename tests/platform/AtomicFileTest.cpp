/*
 * Checks the atomic file helpers: new content is staged into a temporary file beside the target
 * and replaces it only on commit, and a dropped write leaves the old file with no temporary
 * behind. A watcher hook runs halfway through a write and sees the old file and the partly filled
 * temporary. A folder marked as kept refuses writes, copies, moves and deletes, and reports
 * refusals to a listener, while nearby folders are unaffected. Paths may differ in case from the
 * names on disk and still find the existing file. The watcher, listener and kept folder are global
 * settings, so each test clears what it set.
 */
#include "platform/AtomicFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;
using testsupport::ReadFile;

namespace {

// The names in the folder, so that left-over temporary files show.
std::vector<std::string> namesIn(const fs::path& folder)
{
    // Directory order is unspecified, so the names are sorted before they are compared with a
    // list.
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
        // On disk the file is Save.xml; the commit below still lands on it and makes no second
        // file.
        platform::AtomicFile file(dir.str() + "/save.XML"); // the resolver finds the existing file
        ASSERT_TRUE(file.stage("new", 3));
        // Staging alone leaves the target as it was.
        EXPECT_EQ(ReadFile(dir.path() / "Save.xml"), "old");
        ASSERT_TRUE(file.commit());
        // The first commit used up what was staged, so a second commit fails.
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(ReadFile(dir.path() / "Save.xml"), "new");
    // Only the target remains, so the temporary was renamed onto it and not left beside it.
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> {"Save.xml"});
    // The replacement is readable and writable by its owner only.
    EXPECT_EQ(fs::status(dir.path() / "Save.xml").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(AtomicFileTest, DroppedFileLeavesTheOldOneAndNoTrace)
{
    testsupport::TempDir dir;
    dir.write("save.xml", "old");
    {
        // Staged, then destroyed at the end of the block without a commit, which discards the
        // temporary.
        platform::AtomicFile file(dir.str() + "/save.xml");
        ASSERT_TRUE(file.stage("new", 3));
    }
    EXPECT_EQ(ReadFile(dir.path() / "save.xml"), "old");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> {"save.xml"});

    platform::AtomicFile nothingStaged(dir.str() + "/save.xml");
    // Commit with nothing staged fails.
    EXPECT_FALSE(nothingStaged.commit());
    platform::AtomicFile noFolder(dir.str() + "/missing/save.xml");
    // Staging fails when the folder is missing, because the temporary cannot be created there.
    EXPECT_FALSE(noFolder.stage("x", 1));
}

// What the watcher sees is what a kill at that moment leaves on disk: the old file whole and, beside
// it, a temporary file holding the first half of the new content; the write then goes on to the end.
TEST(AtomicFileTest, AWatcherLooksIntoAWriteHalfWayThrough)
{
    // The callback gets this struct back through the context pointer, so a captureless lambda can
    // fill it.
    struct Seen {
        fs::path folder;
        std::string target;
        std::vector<std::string> names;
        std::string old;
        std::string half;
    } seen{};
    testsupport::TempDir dir;
    seen.folder = dir.path();
    dir.write("save.xml", "old");
    platform::WatchAtomicWrites(
        [](const std::string& target, void* context) {
            auto& s = *static_cast<Seen*>(context);
            s.target = target;
            // The listing and both reads happen while the write is paused halfway.
            s.names = namesIn(s.folder);
            s.old = ReadFile(s.folder / "save.xml");
            // Any name other than the target's is the temporary, and its content is what has been
            // written so far.
            for (const std::string& name : s.names)
                if (name != "save.xml")
                    s.half = ReadFile(s.folder / name);
        },
        &seen);
    const bool written = platform::WriteFileAtomically(dir.str() + "/save.xml", "abcdef", 6);
    // The watcher is removed before the assertions, so a failing assertion cannot leave it set for
    // later tests.
    platform::WatchAtomicWrites(nullptr, nullptr);
    ASSERT_TRUE(written);
    EXPECT_EQ(seen.target, dir.str() + "/save.xml");
    ASSERT_EQ(seen.names.size(), 2u);
    // Sorting puts the dot-led temporary first; its name is a dot, the target's name, ".tmp-" and
    // a suffix.
    EXPECT_EQ(seen.names[0].rfind(".save.xml.tmp-", 0), 0u) << seen.names[0];
    EXPECT_EQ(seen.old, "old");
    // Six bytes are written and the watcher runs after the first three.
    EXPECT_EQ(seen.half, "abc");
    EXPECT_EQ(ReadFile(dir.path() / "save.xml"), "abcdef");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string> {"save.xml"});
}

// A folder kept unchanged takes no write, copy, rename or delete, each told to the listener as
// refused; beside it everything goes on.
TEST(AtomicFileTest, AFolderKeptUnchangedTakesNoChange)
{
    testsupport::TempDir dir;
    dir.write("kept/a.xml", "A");
    // A leftover temporary under the kept folder, to show that cleanup leaves it as well.
    dir.write("kept/below/.b.xml.tmp-abcdef", "left over");
    dir.write("beside/c.xml", "C");
    const std::string kept = dir.str() + "/kept";
    std::vector<std::pair<std::string, int>> told;
    // The listener receives each refused path with its errno value.
    platform::SetWriteFailureListener([&](const std::string& path, int error) { told.emplace_back(path, error); });
    // Given in upper case and with a trailing slash, yet it still covers the "kept" folder used
    // below.
    platform::KeepFolderUnchanged(dir.str() + "/KEPT/");

    EXPECT_FALSE(platform::WriteFileAtomically(kept + "/a.xml", "new", 3));
    EXPECT_FALSE(platform::WriteFileAtomically(kept + "/below/new.xml", "new", 3));
    EXPECT_FALSE(platform::CopyFileAtomically(dir.str() + "/beside/c.xml", kept + "/a.xml"));
    EXPECT_FALSE(platform::MoveFileReplacing(kept + "/a.xml", dir.str() + "/beside/a.xml"));
    EXPECT_FALSE(platform::MoveFileReplacing(dir.str() + "/beside/c.xml", kept + "/c.xml"));
    EXPECT_FALSE(platform::DeleteFile(kept + "/a.xml"));
    // Cleanup removes nothing, either inside the kept folder or from the parent, whose only
    // leftover lies under the kept folder.
    EXPECT_EQ(platform::RemoveLeftoverTemporaryFiles(kept), 0);
    EXPECT_EQ(platform::RemoveLeftoverTemporaryFiles(dir.str()), 0);
    const std::vector<std::pair<std::string, int>> refused = {
        {kept + "/a.xml", EACCES}, {kept + "/below/new.xml", EACCES}, {kept + "/a.xml", EACCES}};
    // The reports the listener received, in order, each with EACCES.
    EXPECT_EQ(told, refused);
    EXPECT_EQ(namesIn(kept), (std::vector<std::string>{"a.xml", "below"}));
    // The leftover temporary is still in place.
    EXPECT_EQ(namesIn(kept + "/below"), std::vector<std::string>{".b.xml.tmp-abcdef"});
    EXPECT_EQ(ReadFile(dir.path() / "kept" / "a.xml"), "A");

    // Beside the kept folder, and a folder whose name only begins like it, everything goes on.
    EXPECT_TRUE(platform::WriteFileAtomically(dir.str() + "/beside/c.xml", "D", 1));
    dir.write("kept-not/e.xml", "");
    // "kept-not" begins like "kept" but is another folder, so the match is on whole folder names.
    EXPECT_TRUE(platform::WriteFileAtomically(dir.str() + "/kept-not/e.xml", "E", 1));
    // An empty path stops keeping any folder.
    platform::KeepFolderUnchanged("");
    platform::SetWriteFailureListener(nullptr);
    EXPECT_TRUE(platform::WriteFileAtomically(kept + "/a.xml", "new", 3));
    // With keeping off, the leftover is removed and counted.
    EXPECT_EQ(platform::RemoveLeftoverTemporaryFiles(kept), 1);
}

TEST(AtomicFileTest, CopyMoveAndDelete)
{
    testsupport::TempDir dir;
    dir.write("a.xml", "A");
    dir.write("b.xml", "B");
    // A zero-byte write succeeds and leaves an empty file.
    ASSERT_TRUE(platform::WriteFileAtomically(dir.str() + "/empty.xml", "", 0));
    EXPECT_EQ(ReadFile(dir.path() / "empty.xml"), "");

    EXPECT_TRUE(platform::CopyFileAtomically(dir.str() + "/a.xml", dir.str() + "/b.xml"));
    EXPECT_EQ(ReadFile(dir.path() / "b.xml"), "A");
    EXPECT_FALSE(platform::CopyFileAtomically(dir.str() + "/none.xml", dir.str() + "/b.xml"));
    // A folder as the source is refused.
    EXPECT_FALSE(platform::CopyFileAtomically(dir.str(), dir.str() + "/b.xml")); // a folder
    // A pipe that nobody writes is refused at once, not waited on.
    ASSERT_EQ(::mkfifo((dir.str() + "/pipe.xml").c_str(), 0600), 0);
    EXPECT_FALSE(platform::CopyFileAtomically(dir.str() + "/pipe.xml", dir.str() + "/b.xml"));
    std::filesystem::remove(dir.path() / "pipe.xml");
    // None of the refused copies changed b.xml.
    EXPECT_EQ(ReadFile(dir.path() / "b.xml"), "A");

    dir.write("c.xml", "C");
    EXPECT_TRUE(platform::MoveFileReplacing(dir.str() + "/c.xml", dir.str() + "/b.xml"));
    EXPECT_EQ(ReadFile(dir.path() / "b.xml"), "C");
    // The source is gone after the first move, so a second move fails.
    EXPECT_FALSE(platform::MoveFileReplacing(dir.str() + "/c.xml", dir.str() + "/b.xml"));

    // A name that differs only in case finds the file; once it is deleted, a second delete fails.
    EXPECT_TRUE(platform::DeleteFile(dir.str() + "/B.xml"));
    EXPECT_FALSE(platform::DeleteFile(dir.str() + "/b.xml"));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string> {"a.xml", "empty.xml"}));
}

} // namespace
