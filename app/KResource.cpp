/*
 * Routes every resource request through the registered archives, oldest first, and then through
 * the file system's archive, which this layer owns. Archives are asked with a path made relative
 * to the program folder with '/' separators, while the file system gets the path as given.
 * Whole-file loads and stream opens share one search helper, which also logs the outcome when
 * logging is on. Cleanup deletes everything the two instance lists hold, and the file system's
 * archive too.
 */
#include "app/KResource.h"

#include "app/KMiscTools.h"
#include "app/Log.h"
#include "platform/FileSystem.h"
#include "platform/PathResolver.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Owned here: setFileSystemArchive replaces and deletes it, and cleanup deletes it; while it is
// null, only registered archives can answer.
KResourceArchive* fileSystemArchive = nullptr;
bool loggingOn = false;

KList<KResourceArchive>& archives()
{
    return KList<KResourceArchive>::instance();
}

KList<KResourceArchiveManager>& archiveManagers()
{
    return KList<KResourceArchiveManager>::instance();
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) { return asciiLower(a) == asciiLower(b); });
}

// Archives know their files by paths relative to the program folder, with '/' separators.
std::string archivePath(std::string_view path)
{
    const std::string& dataFolder = KMiscTools::getProgramFolder();
    // Example: with the program folder "C:\Game", the path "c:\game\Res\a.png" loses the prefix,
    // matched without regard to case, and one separator, giving "Res/a.png"; a path outside the
    // folder only has its backslashes turned into '/'.
    if (!dataFolder.empty() && startsWithIgnoringCase(path, dataFolder)) {
        path.remove_prefix(dataFolder.size());
        // Only one separator is dropped, and a ':' counts as one.
        if (!path.empty() && (path[0] == '/' || path[0] == '\\' || path[0] == ':'))
            path.remove_prefix(1);
    }
    std::string relative(path);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return relative;
}

// Asks the registered archives in order, then the file system, and logs where the path was found.
template <class Ask>
bool askArchivesThenFileSystem(const char* path, Ask&& ask)
{
    bool found = false;
    const char* source = "filesystem";
    // The relative path is built only when there is an archive to ask.
    if (archives().count() > 0) {
        std::string relative = archivePath(path);
        // The loop stops at the first archive that answers, so later archives are not asked.
        for (KResourceArchive* archive = archives().oldest(); archive && !found;
             archive = KList<KResourceArchive>::newerThan(archive))
            found = ask(*archive, relative.c_str());
        if (found)
            source = "archive";
    }
    if (!found && fileSystemArchive)
        found = ask(*fileSystemArchive, path);
    if (loggingOn) {
        if (found)
            logMessage("Resource: opened '%s' (%s)", path, source);
        else
            logMessage("Resource: failed to open '%s'", path);
    }
    return found;
}

template <class T>
void deleteEveryEntry(KList<T>& list)
{
    // Each pass re-reads the oldest entry and unlinks it before deleting it, so the list never
    // holds a deleted node.
    while (T* entry = list.oldest()) {
        list.unlink(entry);
        delete entry;
    }
}

} // namespace

KResource::~KResource() = default;

bool KResource::loadWholeFile(const char* path, unsigned char*& data, size_t& size)
{
    // The outputs are cleared first, so every failure, a null path included, reports null and 0.
    data = nullptr;
    size = 0;
    if (!path)
        return false;
    return askArchivesThenFileSystem(path, [&](KResourceArchive& archive, const char* asked) {
        return archive.loadWholeFile(asked, data, size);
    });
}

bool KResource::loadWholeFileW(const char16_t* path, unsigned char*& data, size_t& size)
{
    data = nullptr;
    size = 0;
    if (!path)
        return false;
    // Wide paths skip the archives; the path is made narrow only for the log line.
    bool found = fileSystemArchive && fileSystemArchive->loadWholeFileW(path, data, size);
    if (loggingOn) {
        std::string shown = platform::PathFromWide(path);
        if (found)
            logMessage("Resource: opened '%s' (filesystem)", shown.c_str());
        else
            logMessage("Resource: failed to open '%s'", shown.c_str());
    }
    return found;
}

int KResource::open(const char* path)
{
    // Closing first means a failed open leaves no file, so seek and read then answer
    // kResourceNoFileOpen.
    file_.reset();
    if (!path)
        return kResourceNotFound;
    bool found = askArchivesThenFileSystem(path, [&](KResourceArchive& archive, const char* asked) {
        // Each archive's attempt replaces file_; a null answer leaves it empty for the next
        // archive.
        file_.reset(archive.open(asked));
        return file_ != nullptr;
    });
    return found ? kResourceOk : kResourceNotFound;
}

int KResource::seek(int origin, long offset)
{
    return file_ ? file_->seek(origin, offset) : kResourceNoFileOpen;
}

int KResource::read(void* buffer, size_t size)
{
    return file_ ? file_->read(buffer, size) : kResourceNoFileOpen;
}

void KResource::setFileSystemArchive(KResourceArchive* archive)
{
    // Both lists are made before the archive is kept, so they outlive the shut-down that empties them.
    archives();
    archiveManagers();
    // A previous archive is deleted when it is replaced.
    delete fileSystemArchive;
    fileSystemArchive = archive;
}

void KResource::cleanup()
{
    // After this the lists are empty and the file system's archive is gone, so every later load or
    // open fails.
    deleteEveryEntry(archives());
    deleteEveryEntry(archiveManagers());
    delete fileSystemArchive;
    fileSystemArchive = nullptr;
    loggingOn = false;
}

void KResource::setLogging(bool on)
{
    loggingOn = on;
}

long GetFileLength(const char* path)
{
    FILE* file = path ? platform::OpenFileForReading(path) : nullptr;
    if (!file)
        return 0;
    // A failed seek and a negative ftell both end as length 0.
    long length = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : 0;
    std::fclose(file);
    return length < 0 ? 0 : length;
}
