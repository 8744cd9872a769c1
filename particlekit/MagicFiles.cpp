/*
 * Keeps a process-wide table of open effect files, keyed by handle. Magic_OpenFile reads a whole
 * file (at most kMaxFileSize bytes) and parses it with ReadPtc. On success it stores the emitter
 * under a fresh handle; on failure it returns 0 and leaves the reason in lastError. Each open file
 * acts as a single top folder holding one emitter, so Magic_SetCurrentFolder only accepts going to
 * the top, and a Magic_FindFirst/Magic_FindNext search yields at most that emitter's name.
 * FindFileEmitter hands the parsed emitter to the manager by handle and name.
 */
#include "particlekit/MagicFiles.h"

#include "particlekit/MagicApi.h"
#include "platform/PathResolver.h"

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace particlekit {

namespace {

// Effect files are small; anything larger is not one of ours.
constexpr size_t kMaxFileSize = 1 << 20;

struct OpenFile {
    PtcEmitter emitter;
    // Our files hold one emitter in their top folder and no sub-folders.
    bool atTop = true;
};

std::map<HM_FILE, OpenFile>& Files()
{
    // A function-local static is built on first use, so the table exists whenever any caller
    // reaches it, whatever order the statics of other files are initialised in.
    static std::map<HM_FILE, OpenFile> files;
    return files;
}

// Starts at 1 because 0 means no file; it only grows, so a closed handle is not handed out again.
HM_FILE nextHandle = 1;
// Set by each failed open and never cleared on success, so Magic_GetLastError reports the latest
// failure.
std::string lastError;

OpenFile* Find(HM_FILE file)
{
    const auto found = Files().find(file);
    // Points into a std::map node, which stays put until that entry is erased by Magic_CloseFile
    // or Magic_CloseAllFiles.
    return found == Files().end() ? nullptr : &found->second;
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes)
{
    // The unique_ptr closes the file on every return below, including the early size-limit
    // refusal.
    std::unique_ptr<FILE, int (*)(FILE*)> file(platform::OpenFile(path, "rb"), std::fclose);
    if (!file)
        return false;
    uint8_t chunk[4096];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) {
        bytes.insert(bytes.end(), chunk, chunk + got);
        // Checked after each chunk: a file of exactly 1 << 20 bytes passes, one byte more is
        // refused.
        if (bytes.size() > kMaxFileSize)
            return false;
    }
    // fread returns 0 both at end of file and on a read error; ferror tells the two apart.
    return !std::ferror(file.get());
}

} // namespace

const PtcEmitter* FindFileEmitter(HM_FILE file, const std::string& name)
{
    const OpenFile* open = Find(file);
    return open && open->atTop && open->emitter.name == name ? &open->emitter : nullptr;
}

} // namespace particlekit

using particlekit::Files;

HM_FILE Magic_OpenFile(const char* path)
{
    std::vector<uint8_t> bytes;
    // A null path is reported as "(no path)" rather than being dereferenced.
    if (!path || !particlekit::ReadWholeFile(path, bytes)) {
        particlekit::lastError = std::string("cannot read ") + (path ? path : "(no path)");
        return 0;
    }
    particlekit::OpenFile open;
    std::string reason;
    if (!particlekit::ReadPtc(bytes.data(), bytes.size(), open.emitter, reason)) {
        particlekit::lastError = std::string(path) + ": " + reason;
        return 0;
    }
    const HM_FILE handle = particlekit::nextHandle++;
    Files().emplace(handle, std::move(open));
    return handle;
}

int Magic_CloseFile(HM_FILE file)
{
    // erase returns the number of entries removed, 0 or 1, so an unknown handle gives MAGIC_ERROR.
    return Files().erase(file) ? MAGIC_SUCCESS : MAGIC_ERROR;
}

void Magic_CloseAllFiles()
{
    Files().clear();
}

const char* Magic_GetLastError()
{
    // The pointer stays valid until the next failed open assigns lastError.
    return particlekit::lastError.c_str();
}

int Magic_SetCurrentFolder(HM_FILE file, const char* folder)
{
    particlekit::OpenFile* open = particlekit::Find(file);
    if (!open || !folder)
        return MAGIC_ERROR;
    const std::string name = folder;
    // An empty name or ".." means the top folder; every other name is refused since these files
    // have no sub-folders.
    if (name.empty() || name == "..") {
        open->atTop = true;
        return MAGIC_SUCCESS;
    }
    return MAGIC_ERROR;
}

const char* Magic_FindFirst(HM_FILE file, MAGIC_FIND_DATA* data, int mode)
{
    if (!data)
        return nullptr;
    data->next = 0;
    data->wanted = mode;
    return Magic_FindNext(file, data);
}

const char* Magic_FindNext(HM_FILE file, MAGIC_FIND_DATA* data)
{
    const particlekit::OpenFile* open = particlekit::Find(file);
    // A search gives one result: next above 0 means the emitter was already returned, and without
    // the MAGIC_EMITTER bit in wanted (a folders-only search) nothing is found.
    if (!data || !open || !open->atTop || data->next > 0 || !(data->wanted & MAGIC_EMITTER))
        return nullptr;
    data->next = 1;
    data->type = MAGIC_EMITTER;
    // The name is copied into data, so the returned pointer lives as long as data rather than the
    // open file.
    data->name = open->emitter.name;
    return data->name.c_str();
}
