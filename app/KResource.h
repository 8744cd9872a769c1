#pragma once
// Every data file is read through here: whole-file loads and streams with seek and read. A request
// asks the registered archives first (paths relative to the program folder) and then the file
// system. A path is asked whole, however long: only the system's own limit refuses one.

#include "app/KResourceArchive.h"
#include "app/KResourceFile.h"

#include <cstddef>
#include <memory>

class KResource : public KObjectBase {
public:
    KResource() = default;
    ~KResource() override;
    KResource(const KResource&) = delete;
    KResource& operator=(const KResource&) = delete;

    // The whole file in a block from malloc that the caller releases with free; an empty file gives
    // a block and size 0. On failure data is null and size 0.
    static bool loadWholeFile(const char* path, unsigned char*& data, size_t& size);
    // The same for a wide path, asked of the file system only.
    static bool loadWholeFileW(const char16_t* path, unsigned char*& data, size_t& size);

    // Closes the open file, then opens the path for streaming: kResourceOk or kResourceNotFound.
    int open(const char* path);
    // kResourceNoFileOpen without an open file, else the open file's answer.
    int seek(int origin, long offset);
    int read(void* buffer, size_t size);
    // The open file, for callers that need tell; null when none is open.
    KResourceFile* getFile() const { return file_.get(); }

    // Hands the file system's archive to the resource layer, which owns it from then on.
    static void setFileSystemArchive(KResourceArchive* archive);
    // Deletes every registered archive and archive manager and the file system's archive; later
    // requests find nothing. Turns resource logging off.
    static void cleanup();
    // Logs every load and open with where it was found.
    static void setLogging(bool on);

private:
    std::unique_ptr<KResourceFile> file_;
};

// The size in bytes of a file of the file system (archives are not asked); 0 when it cannot be opened.
long GetFileLength(const char* path);
