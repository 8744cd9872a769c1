/*
 * Tests whole-file loading, streaming, stat and length queries through the resource layer, using
 * files written into a temporary folder. The load helper picks the narrow or wide loader by the
 * path's character type and seeds the out pointer with a non-null value, so the result shows
 * whether a block came back. It then copies the bytes and releases the block with free.
 * RecordingArchive, linked into the global archive list by RegisteredArchive for one scope,
 * records every path it is asked for and serves one packed file, which shows that archives are
 * asked before the file system and with which relative path. The cleanup test deletes all archives
 * and the file-system archive, then installs a new direct archive so that later loads in the
 * process can read files again.
 */
#include "app/KMiscTools.h"
#include "app/KResource.h"
#include "app/KResourceArchiveDirect.h"
#include "platform/PathResolver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using testsupport::LogCapture;

#include <cstdlib>
#include <cstring>
#include <vector>

using testsupport::TempDir;

namespace {

// The result of one load. hadBlock separates an empty file, which succeeds with a non-null block
// of size zero, from a failure that leaves the pointer null.
struct Loaded {
    bool ok = false;
    std::string bytes;
    bool hadBlock = false;
};

// These overloads let the load template call the narrow or the wide entry point according to the
// path's character type.
bool loadWhole(const char* path, unsigned char*& data, size_t& size)
{
    return KResource::loadWholeFile(path, data, size);
}

bool loadWhole(const char16_t* path, unsigned char*& data, size_t& size)
{
    return KResource::loadWholeFileW(path, data, size);
}

template <class Char>
Loaded load(const std::basic_string<Char>& path)
{
    // Not null beforehand, to see that a failed load clears it.
    unsigned char* data = reinterpret_cast<unsigned char*>(1);
    size_t size = 99;
    Loaded result;
    result.ok = loadWhole(path.c_str(), data, size);
    // This is recorded before the block is freed. The seeded value of 1 only becomes null here if
    // the loader cleared it.
    result.hadBlock = data != nullptr;
    if (data)
        result.bytes.assign(reinterpret_cast<char*>(data), size);
    // free on a null pointer does nothing, so failed loads need no branch here. Blocks are
    // released with free, which matches the malloc in RecordingArchive.
    std::free(data);
    return result;
}

// An archive that records what it is asked and serves one file of its own.
class RecordingArchive : public KResourceArchive {
public:
    // asked is held by reference, so the vector must outlive the archive. When deleted is given,
    // the destructor sets it, which lets the cleanup test see that the archive was deleted.
    explicit RecordingArchive(std::vector<std::string>& asked, bool* deleted = nullptr) : asked_(asked), deleted_(deleted) {}
    ~RecordingArchive() override
    {
        if (deleted_)
            *deleted_ = true;
    }
    // stat always fails and open always returns null after recording the path, so streams fall
    // through to the file system. Only whole-file loads can find this archive's file.
    bool stat(const char*, KResourceStat&) override { return false; }
    KResourceFile* open(const char* path) override
    {
        asked_.push_back(path);
        return nullptr;
    }
    bool loadWholeFile(const char* path, unsigned char*& data, size_t& size) override
    {
        asked_.push_back(path);
        // Only this exact relative path matches, so a hit proves that the caller stripped the
        // program folder and turned backslashes into forward slashes.
        if (std::strcmp(path, "packed/only.txt") != 0)
            return false;
        // The block holds the 6 bytes "packed" with no terminator, and size is set to 6 to match.
        data = static_cast<unsigned char*>(std::malloc(6));
        std::memcpy(data, "packed", 6);
        size = 6;
        return true;
    }
    bool loadWholeFileW(const char16_t*, unsigned char*&, size_t&) override { return false; }

private:
    std::vector<std::string>& asked_;
    bool* deleted_;
};

// Registers an archive for one test and takes it out again.
class RegisteredArchive {
public:
    // Linking in the constructor and unlinking in the destructor takes the archive out of the
    // global list even when an assertion ends the test early.
    explicit RegisteredArchive(RecordingArchive& archive) : archive_(archive) { KList<KResourceArchive>::instance().link(&archive_); }
    ~RegisteredArchive() { KList<KResourceArchive>::instance().unlink(&archive_); }

private:
    RecordingArchive& archive_;
};

} // namespace

TEST(KResource, WholeFileLoadsThroughTheResolver)
{
    TempDir dir;
    dir.write("Res/Images/door.png", std::string("\x89PNG\0\x01", 6));
    // Different case and backslashes must still resolve to Res/Images/door.png. The 6-byte content
    // includes a NUL, so the expected string is built with an explicit length.
    Loaded got = load(dir.str() + "\\res\\IMAGES\\Door.png");
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.bytes, std::string("\x89PNG\0\x01", 6));
}

TEST(KResource, EmptyFileLoadsWithSizeZeroAndMissingFileFails)
{
    TempDir dir;
    dir.write("empty.txt", "");
    Loaded empty = load(dir.str() + "/empty.txt");
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.hadBlock);
    EXPECT_EQ(empty.bytes, "");

    // A missing file, a folder and an empty path must each fail and clear the seeded pointer to
    // null.
    for (const std::string& path : {dir.str() + "/missing.txt", dir.str(), std::string()}) {
        Loaded missing = load(path);
        EXPECT_FALSE(missing.ok) << path;
        EXPECT_FALSE(missing.hadBlock) << path;
    }
    unsigned char* data = nullptr;
    size_t size = 0;
    EXPECT_FALSE(KResource::loadWholeFile(nullptr, data, size));
}

TEST(KResource, WidePathsLoadFromTheFileSystem)
{
    TempDir dir;
    // The names on disk are UTF-8. The wide path then asks for them in upper case and with
    // backslashes.
    dir.write("caf\xC3\xA9/\xE2\x82\xAC.txt", "euro");
    Loaded got = load(platform::WideFromPath(dir.str()) + u"\\CAF\u00E9\\\u20AC.TXT");
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(got.bytes, "euro");
    EXPECT_FALSE(load(platform::WideFromPath(dir.str()) + u"/none").ok);
}

// Paths of 300 and 1,000 characters are read whole, narrow and wide and as streams; they were once
// cut to their first 259, so that a file there could not be read, and one named by its first 259
// characters was read in its place.
TEST(KResource, LongPathsAreAskedWhole)
{
    for (size_t length : {size_t{300}, size_t{1000}}) {
        TempDir dir;
        // The folder is length − 9 characters long, so adding "/long.txt" (9 characters) makes the
        // file path exactly length, for example 300.
        const std::string folder = testsupport::DeepFolder(dir.str(), length - 9);
        const std::string file = folder + "/long.txt";
        ASSERT_EQ(file.size(), length);
        dir.write(file.substr(dir.str().size() + 1), "whole");
        // A file at the first 259 characters, where the cut path led, unless a folder ends there.
        const std::string cut = file.substr(0, 259);
        // If the 259-character prefix ends in a slash, or is followed by one, that prefix names a
        // folder, so no decoy file can be written there.
        if (cut.back() != '/' && file[259] != '/')
            dir.write(cut.substr(dir.str().size() + 1), "cut");

        EXPECT_EQ(load(file).bytes, "whole") << length;
        EXPECT_EQ(load(platform::WideFromPath(file)).bytes, "whole") << length;
        KResource resource;
        ASSERT_EQ(resource.open(file.c_str()), kResourceOk) << length;
        char read[5] = {};
        EXPECT_EQ(resource.read(read, sizeof read), kResourceOk);
        EXPECT_EQ(std::string(read, sizeof read), "whole");
        // A name that extends the real file's name must not be found, whether loaded whole, loaded
        // wide or opened as a stream.
        EXPECT_FALSE(load(file + "_more").ok) << length;
        EXPECT_FALSE(load(platform::WideFromPath(file + "_more")).ok) << length;
        EXPECT_EQ(resource.open((file + "_more").c_str()), kResourceNotFound) << length;
    }
}

TEST(KResource, StreamCodes)
{
    TempDir dir;
    dir.write("Sounds/loop.ogg", "0123456789");
    KResource resource;
    char buffer[16] = {};
    // With nothing open, read and seek report kResourceNoFileOpen, and getFile is null.
    EXPECT_EQ(resource.read(buffer, 1), kResourceNoFileOpen);
    EXPECT_EQ(resource.seek(0, 0), kResourceNoFileOpen);
    EXPECT_EQ(resource.getFile(), nullptr);
    EXPECT_EQ(resource.open((dir.str() + "/missing.ogg").c_str()), kResourceNotFound);
    EXPECT_EQ(resource.open(dir.str().c_str()), kResourceNotFound); // a folder

    ASSERT_EQ(resource.open((dir.str() + "\\SOUNDS\\loop.ogg").c_str()), kResourceOk);
    // A zero-byte read on an open file succeeds.
    EXPECT_EQ(resource.read(buffer, 0), kResourceOk);
    // The size as the font code finds it: seek to the end, tell, seek back.
    long size = -1;
    // The first seek argument is the origin, with 0 for the start, 1 for the current position and
    // 2 for the end. Seeking to end + 0 and calling tell gives the length, 10.
    ASSERT_EQ(resource.getFile()->seek(2, 0), kResourceOk);
    ASSERT_EQ(resource.getFile()->tell(size), kResourceOk);
    EXPECT_EQ(size, 10);
    ASSERT_EQ(resource.seek(0, 0), kResourceOk);
    EXPECT_EQ(resource.read(buffer, 4), kResourceOk);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    // After reading 4 bytes the position is 4. Adding 2 from the current position gives 6, so the
    // next read yields "6789".
    EXPECT_EQ(resource.seek(1, 2), kResourceOk);
    EXPECT_EQ(resource.read(buffer, 4), kResourceOk);
    EXPECT_EQ(std::string(buffer, 4), "6789");
    // At position 10, a 1-byte read cannot be filled, and that counts as a failure.
    EXPECT_EQ(resource.read(buffer, 1), kResourceIoFailed); // a short read
    // Offset −1 from the start would land before the file.
    EXPECT_EQ(resource.seek(0, -1), kResourceIoFailed);
    EXPECT_EQ(resource.seek(7, 0), kResourceIoFailed); // no such origin

    // Opening again closes the file that was open, even when the new one is missing.
    EXPECT_EQ(resource.open((dir.str() + "/missing.ogg").c_str()), kResourceNotFound);
    EXPECT_EQ(resource.getFile(), nullptr);
    EXPECT_EQ(resource.read(buffer, 1), kResourceNoFileOpen);
}

TEST(KResource, FileSystemStat)
{
    TempDir dir;
    dir.write("a/b.bin", "12345");
    KResourceArchiveDirect fileSystem;
    KResourceStat info;
    // stat resolves case-insensitively as well: "A/B.bin" finds a/b.bin, which holds 5 bytes.
    ASSERT_TRUE(fileSystem.stat((dir.str() + "/A/B.bin").c_str(), info));
    EXPECT_FALSE(info.isFolder);
    EXPECT_FALSE(info.isPacked);
    EXPECT_EQ(info.size, 5);
    EXPECT_GT(info.modifiedTime, 1500000000);
    ASSERT_TRUE(fileSystem.stat((dir.str() + "/a").c_str(), info));
    EXPECT_TRUE(info.isFolder);
    EXPECT_FALSE(fileSystem.stat((dir.str() + "/none").c_str(), info));
}

TEST(KResource, GetFileLength)
{
    TempDir dir;
    dir.write("Atlas/one.btl", std::string(1234, 'x'));
    dir.write("empty.btl", "");
    EXPECT_EQ(GetFileLength((dir.str() + "\\atlas\\ONE.btl").c_str()), 1234);
    EXPECT_EQ(GetFileLength((dir.str() + "/empty.btl").c_str()), 0);
    // A missing file and a folder both give 0, the same as an empty file, so zero does not tell
    // them apart.
    EXPECT_EQ(GetFileLength((dir.str() + "/missing.btl").c_str()), 0);
    EXPECT_EQ(GetFileLength(dir.str().c_str()), 0);
}

TEST(KResourceArchives, AreAskedFirstWithPathsRelativeToTheProgramFolder)
{
    const std::string programFolder = KMiscTools::getProgramFolder();
    ASSERT_FALSE(programFolder.empty());
    std::string upperFolder = programFolder;
    for (char& c : upperFolder)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::vector<std::string> asked;
    RecordingArchive archive(asked);
    RegisteredArchive registered(archive);

    // Four spellings all reach the archive as "packed/only.txt": the folder with a slash, the
    // upper-cased folder with backslashes, the folder followed by a colon, and a bare relative
    // path with a backslash.
    EXPECT_EQ(load(programFolder + "/packed/only.txt").bytes, "packed");
    EXPECT_EQ(load(upperFolder + "\\packed\\only.txt").bytes, "packed");
    EXPECT_EQ(load(programFolder + ":packed/only.txt").bytes, "packed");
    EXPECT_EQ(load(std::string("packed\\only.txt")).bytes, "packed");
    // A 300-character name under the program folder is passed to the archive whole. Nothing holds
    // it, so the load fails.
    std::string longPath = programFolder + "/" + std::string(300, 'a');
    EXPECT_FALSE(load(longPath).ok);
    KResource resource;
    // A stream open of a relative path is also offered to the archive first, through open, with
    // its slashes turned forward.
    EXPECT_EQ(resource.open("Res\\missing.png"), kResourceNotFound);
    // Each request appears exactly once and in call order, which shows that every load asked the
    // archive once.
    EXPECT_EQ(asked, (std::vector<std::string> {"packed/only.txt", "packed/only.txt", "packed/only.txt",
                                                "packed/only.txt", std::string(300, 'a'), "Res/missing.png"}));

    // Files the archive does not have still come from the file system.
    TempDir dir;
    dir.write("plain.txt", "plain");
    // Once the archive declines a file, the same load still finds it on disk.
    EXPECT_EQ(load(dir.str() + "/plain.txt").bytes, "plain");
}

TEST(KResourceArchives, LoggingNamesWhereEachFileCameFrom)
{
    TempDir dir;
    dir.write("plain.txt", "plain");
    std::vector<std::string> asked;
    RecordingArchive archive(asked);
    RegisteredArchive registered(archive);
    LogCapture log;
    KResource::setLogging(true);
    load(std::string("packed/only.txt"));
    load(dir.str() + "/plain.txt");
    load(dir.str() + "/none.txt");
    // The wide load logs the same line as the narrow one, with the path shown in narrow form.
    load(platform::WideFromPath(dir.str() + "/plain.txt"));
    KResource resource;
    resource.open((dir.str() + "/none.txt").c_str());
    KResource::setLogging(false);
    // This load happens after logging was switched off, so it adds nothing; the expected list has
    // five entries, not six.
    load(dir.str() + "/plain.txt");

    EXPECT_EQ(log.texts(), (std::vector<std::string> {
                               "Resource: opened 'packed/only.txt' (archive)",
                               "Resource: opened '" + dir.str() + "/plain.txt' (filesystem)",
                               "Resource: failed to open '" + dir.str() + "/none.txt'",
                               "Resource: opened '" + dir.str() + "/plain.txt' (filesystem)",
                               "Resource: failed to open '" + dir.str() + "/none.txt'",
                           }));
}

TEST(KResourceArchives, CleanupDeletesEveryArchiveAndTheFileSystem)
{
    TempDir dir;
    dir.write("plain.txt", "plain");
    std::vector<std::string> asked;
    bool firstDeleted = false;
    bool secondDeleted = false;
    // These archives are allocated with new and handed to the global list; cleanup is expected to
    // delete both.
    KList<KResourceArchive>::instance().link(new RecordingArchive(asked, &firstDeleted));
    KList<KResourceArchive>::instance().link(new RecordingArchive(asked, &secondDeleted));
    KList<KResourceArchiveManager>::instance().link(new KResourceArchiveManager);
    // Logging is switched on here so the test can check that cleanup turns it off.
    KResource::setLogging(true);

    KResource::cleanup();
    EXPECT_TRUE(firstDeleted);
    EXPECT_TRUE(secondDeleted);
    EXPECT_EQ(KList<KResourceArchive>::instance().count(), 0);
    EXPECT_EQ(KList<KResourceArchiveManager>::instance().count(), 0);
    EXPECT_EQ(KList<KResourceArchive>::instance().oldest(), nullptr);
    {
        LogCapture log;
        // The direct file-system archive is gone after cleanup, so even a file that exists on disk
        // cannot load.
        EXPECT_FALSE(load(dir.str() + "/plain.txt").ok); // no file system any more
        EXPECT_TRUE(log.texts().empty());                // and logging is off
    }

    // A new direct archive restores file-system loading for the rest of the process.
    KResource::setFileSystemArchive(new KResourceArchiveDirect);
    EXPECT_TRUE(load(dir.str() + "/plain.txt").ok);
}
