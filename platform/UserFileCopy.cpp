/*
 * Copies a file into a user folder by writing its whole contents to a hidden temporary file there,
 * flushing it, then hard-linking that temporary under the plain name or a numbered one. Because
 * link refuses a name that exists, no file of the user's is replaced, and a name already holding
 * the same bytes is taken as the copy. Once the temporary exists it is unlinked whatever the
 * outcome, leaving only the linked name.
 */
#include "platform/UserFileCopy.h"

#include "platform/PathResolver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace platform {
namespace {

// Enough numbered names for any player; past them the copy fails rather than loop for ever.
constexpr int kLastNumber = 999;

bool IsPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return contents;
}

bool WriteAll(int file, const std::string& contents)
{
    size_t done = 0;
    while (done < contents.size()) {
        const ssize_t wrote = ::write(file, contents.data() + done, contents.size() - done);
        // A write cut short by a signal is retried; any other negative count, or zero, is a
        // failure.
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<size_t>(wrote);
    }
    return ::fsync(file) == 0;
}

// A flushed temporary file in the folder with the contents; empty on failure.
std::string WriteTemporary(const std::string& folder, const std::string& contents)
{
    std::string pattern = folder + "/.zuvo-copy-XXXXXX";
    const int file = ::mkstemp(pattern.data());
    if (file < 0)
        return {};
    // mkstemp makes the file readable by its owner alone, so 0644 gives the copy ordinary
    // permissions; WriteAll's fsync puts the bytes on disk before any link makes them visible.
    const bool ok = ::fchmod(file, 0644) == 0 && WriteAll(file, contents);
    if (::close(file) != 0 || !ok) {
        ::unlink(pattern.c_str());
        return {};
    }
    return pattern;
}

void SyncFolder(const std::string& folder)
{
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

} // namespace

std::string NumberedFileName(std::string_view name, int number)
{
    const size_t dot = name.rfind('.');
    // A dot at 0 marks a hidden name, not an extension: ".notes" becomes ".notes (2)", "song.ogg"
    // becomes "song (2).ogg", and "a.tar.gz" becomes "a.tar (2).gz", as only the last dot counts.
    const bool hasExtension = dot != std::string_view::npos && dot != 0;
    const std::string_view stem = hasExtension ? name.substr(0, dot) : name;
    const std::string_view extension = hasExtension ? name.substr(dot) : std::string_view();
    return std::string(stem) + " (" + std::to_string(number) + ")" + std::string(extension);
}

std::string CopyIntoUserFolder(std::string_view from, std::string_view folder, std::string_view name)
{
    if (!IsPlainFileName(name) || folder.empty())
        return {};
    const std::optional<std::string> contents = ReadFile(ResolvePath(from));
    if (!contents)
        return {};
    const std::string target(folder);
    std::error_code error;
    std::filesystem::create_directories(target, error);
    if (!std::filesystem::is_directory(target, error))
        return {};
    const std::string temporary = WriteTemporary(target, *contents);
    if (temporary.empty())
        return {};
    std::string result;
    // Number 1 is the plain name and 2 onwards are numbered, so "song.ogg" is tried before "song
    // (2).ogg"; the loop stops once result is set.
    for (int number = 1; number <= kLastNumber && result.empty(); ++number) {
        const std::string path = target + "/" + (number == 1 ? std::string(name) : NumberedFileName(name, number));
        // link never replaces: a name taken meanwhile fails with EEXIST and the next is tried.
        if (::link(temporary.c_str(), path.c_str()) == 0) {
            result = path;
            break;
        }
        // Any error other than a taken name, such as no permission or a full disk, ends the search
        // with no result.
        if (errno != EEXIST)
            break;
        struct stat info {};
        // Only a regular file, not a symbolic link or folder, can count as the copy, and only when
        // its bytes equal the source's; otherwise the next number is tried.
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            const std::optional<std::string> existing = ReadFile(path);
            if (existing && *existing == *contents)
                result = path;
        }
    }
    ::unlink(temporary.c_str());
    NoteFolderChanged(temporary);
    // Flushes the folder itself so that the new name, and not only the file's bytes, survives a
    // crash.
    SyncFolder(target);
    return result;
}

} // namespace platform
