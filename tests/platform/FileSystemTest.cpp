/*
 * Tests the platform layer's folder listing, folder creation and access rights, read refusals,
 * file opening and status, and system information, each file test working inside its own TempDir.
 * Several paths are spelled with backslashes, other letter case or "..", and the tests expect them
 * to reach what was written under another spelling. One test changes access rights, runs only when
 * RunsAlone allows it, and gives owner rights back at its end.
 */
#include "platform/FileSystem.h"
#include "platform/SystemInfo.h"
#include "tests/support/AccessRights.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAlone.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/stat.h>

using testsupport::TempDir;

TEST(FileSystem, ListFolderGivesEveryEntryButTheDotsWithFolderFlags)
{
    TempDir dir;
    dir.write("file.txt", "1");
    dir.write("Folder/inner", "2");
    // One link points at a folder and one at a missing target; the expected flags mark the first
    // as a folder and the dangling one as not.
    std::filesystem::create_symlink(dir.path() / "Folder", dir.path() / "to-folder");
    std::filesystem::create_symlink(dir.path() / "gone", dir.path() / "dangling");

    std::vector<platform::FolderEntry> entries;
    // Backslashes, upper case and ".." together name the temporary folder itself, so the listing
    // must succeed with four entries and no "." or "..".
    ASSERT_TRUE(platform::ListFolder(dir.str() + "\\FOLDER\\..", entries));
    // Sorting makes the check independent of listing order; byte order puts "Folder" first because
    // upper-case letters sort before lower-case ones.
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.name < b.name; });
    ASSERT_EQ(entries.size(), 4u);
    const std::pair<const char*, bool> expected[] = {
        {"Folder", true}, {"dangling", false}, {"file.txt", false}, {"to-folder", true}};
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, expected[i].first);
        EXPECT_EQ(entries[i].isFolder, expected[i].second) << entries[i].name;
    }
    // A file and a missing path both make the listing fail.
    EXPECT_FALSE(platform::ListFolder(dir.str() + "/file.txt", entries));
    EXPECT_FALSE(platform::ListFolder(dir.str() + "/none", entries));
}

TEST(FileSystem, MakeFolderReportsOnlyNewFoldersAndSetsTheirAccess)
{
    TempDir dir;
    std::string shared = dir.str() + "/shared";
    std::string own = dir.str() + "/own";
    EXPECT_TRUE(platform::MakeFolder(shared));
    // The folder exists now, so false means MakeFolder reports only folders it created.
    EXPECT_FALSE(platform::MakeFolder(shared));
    EXPECT_TRUE(platform::MakeFolder(own, platform::FolderAccess::OwnerOnly));
    EXPECT_EQ(platform::AccessMode(own), 0700);
    EXPECT_TRUE(platform::RestrictToOwner(dir.str() + "/SHARED"));
    EXPECT_EQ(platform::AccessMode(shared), 0700);
    // Rights the owner took away stay away: only the others lose theirs.
    ASSERT_EQ(::chmod(shared.c_str(), 0555), 0);
    EXPECT_TRUE(platform::RestrictToOwner(shared));
    EXPECT_EQ(platform::AccessMode(shared), 0500);
    ASSERT_EQ(::chmod(shared.c_str(), 0), 0);
    EXPECT_TRUE(platform::RestrictToOwner(shared));
    EXPECT_EQ(platform::AccessMode(shared), 0);
    EXPECT_FALSE(platform::RestrictToOwner(dir.str() + "/none"));
    // A missing path gives -1 instead of a mode.
    EXPECT_EQ(platform::AccessMode(dir.str() + "/none"), -1);
    EXPECT_FALSE(platform::MakeFolder(""));
}

// A folder that cannot be listed or entered is told by the system's reason; one that can, a file and
// nothing at all are not refused. In a process of its own, where access rights bind the superuser.
TEST(FileSystem, AFolderThatCannotBeReadIsToldByWhy)
{
    if (!testsupport::RunsAlone("ZUVO_FILE_SYSTEM_ALONE"))
        return;
    // The remaining checks depend on chmod rights being enforced for this process.
    ASSERT_EQ(testsupport::GiveUpAccessOverride(), 0);
    TempDir dir;
    dir.write("open/file", "1");
    dir.write("closed/file", "2");
    dir.write("unlisted/file", "3");
    dir.write("unentered/file", "4");
    // 0 removes every right, 0300 allows entering without listing, and 0600 allows listing without
    // entering.
    ASSERT_EQ(::chmod((dir.str() + "/closed").c_str(), 0), 0);
    ASSERT_EQ(::chmod((dir.str() + "/unlisted").c_str(), 0300), 0);
    ASSERT_EQ(::chmod((dir.str() + "/unentered").c_str(), 0600), 0);
    // Zero means not refused: a missing path or one below a file is not refused, while a path
    // below an unenterable folder gives EACCES.
    const std::pair<const char*, int> rows[] = {
        {"open", 0}, {"open/file", 0}, {"none", 0}, {"open/file/below", 0},
        {"closed", EACCES}, {"unlisted", EACCES}, {"unentered", EACCES}, {"closed/below", EACCES},
    };
    for (const auto& [name, refusal] : rows)
        EXPECT_EQ(platform::FolderReadRefusal(dir.str() + "/" + name), refusal) << name;
    // Owner rights come back so the folders are open again after the test.
    for (const char* name : {"closed", "unlisted", "unentered"})
        std::filesystem::permissions(dir.path() / name, std::filesystem::perms::owner_all);
}

TEST(FileSystem, OpenFileForReadingTakesRegularFilesOnly)
{
    TempDir dir;
    dir.write("Data/a.bin", "abc");
    // The case differs from "Data/a.bin", yet the file must open.
    FILE* file = platform::OpenFileForReading(dir.str() + "/data/A.BIN");
    ASSERT_NE(file, nullptr);
    // Asking for four bytes returns three and leaves the zeroed last byte as the terminator
    // EXPECT_STREQ needs.
    char read[4] = {};
    EXPECT_EQ(std::fread(read, 1, sizeof read, file), 3u);
    EXPECT_STREQ(read, "abc");
    std::fclose(file);
    EXPECT_EQ(platform::OpenFileForReading(dir.str() + "/data"), nullptr);
    EXPECT_EQ(platform::OpenFileForReading(dir.str() + "/data/none"), nullptr);
    // A pipe nobody writes would hold a blocking open for good; a device never reads to an end.
    const std::string pipe = dir.str() + "/Data/pipe.xml";
    // The FIFO sits in a real folder, so only its file type can make the open return null.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(platform::OpenFileForReading(pipe), nullptr);
    EXPECT_EQ(platform::OpenFileForReading("/dev/zero"), nullptr);

    platform::FileStatus status;
    // StatPath succeeds on the FIFO but marks it neither a regular file nor a folder.
    ASSERT_TRUE(platform::StatPath(pipe, status));
    EXPECT_FALSE(status.isRegularFile);
    EXPECT_FALSE(status.isFolder);
    ASSERT_TRUE(platform::StatPath(dir.str() + "/Data/a.bin", status));
    EXPECT_TRUE(status.isRegularFile);
}

TEST(SystemInfo, NamesTheKernelThisProgramAndItsProcessors)
{
    platform::SystemName name = platform::QuerySystemName();
    EXPECT_EQ(name.system, "Linux");
    EXPECT_FALSE(name.release.empty());
    EXPECT_FALSE(name.machine.empty());
    // The reported executable must be this test binary, compared through its canonical build path.
    EXPECT_EQ(platform::ExecutablePath(), std::filesystem::canonical(testsupport::BuildDir() + "/tests/test_platform").string());
    // A nonzero mask means at least one processor is allowed for the current thread.
    EXPECT_NE(platform::CurrentThreadCpuMask(), 0u);
}
