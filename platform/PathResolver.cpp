#include "platform/PathResolver.h"

#include <dirent.h>
#include <sys/stat.h>

#include <ctime>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

// A folder's entries by their names in lower case, read once. A picture tries many names that do not
// exist (its alpha companions), and reading the whole folder again for each was most of the cost of
// a miss. The listing stays good while the folder's modification time is the one seen when it was
// read; a listing read within kSettleNanoseconds of that time is not trusted at all, since the file
// system's clock is coarse and a change in the same tick would leave the time as it was.
struct FolderListing {
    timespec modified{};
    bool settled = false;
    std::unordered_map<std::string, std::string> byLowerName;
};

constexpr int64_t kSettleNanoseconds = 2'000'000'000;

std::mutex cacheMutex;
std::unordered_map<std::string, std::string> resolvedCache;
std::unordered_map<std::string, FolderListing> folderListings;

bool exists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string normalizeSeparators(std::string_view path)
{
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\')
            c = '/';
        if (c == '/' && !out.empty() && out.back() == '/')
            continue;
        out += c;
    }
    return out;
}

std::string lowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = asciiLower(c);
    return out;
}

int64_t nanoseconds(const timespec& time)
{
    return static_cast<int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// The listing of 'folder', read again unless the one held is settled and the folder unchanged since;
// null for a folder that cannot be read. 'known' is the folder's status when the caller has just
// read it.
const FolderListing* listingOf(const std::string& folder, const struct stat* known = nullptr)
{
    struct stat info {};
    if (known)
        info = *known;
    else if (::stat(folder.c_str(), &info) != 0)
        info.st_mode = 0;
    if (!S_ISDIR(info.st_mode)) {
        folderListings.erase(folder);
        return nullptr;
    }
    auto held = folderListings.find(folder);
    if (held != folderListings.end() && held->second.settled &&
        nanoseconds(held->second.modified) == nanoseconds(info.st_mtim))
        return &held->second;

    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return nullptr;
    FolderListing listing;
    listing.modified = info.st_mtim;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    listing.settled = nanoseconds(now) - nanoseconds(info.st_mtim) > kSettleNanoseconds;
    // The first entry in the folder's own order wins among names that differ only in case, as a
    // scan that stops at the first match would find.
    while (dirent* entry = ::readdir(dir))
        listing.byLowerName.emplace(lowerAscii(entry->d_name), entry->d_name);
    ::closedir(dir);
    return &(folderListings[folder] = std::move(listing));
}

// The entry of 'folder' whose name equals 'name' in any case, or empty. The folder is named as the
// resolver builds it, with its trailing '/'; its listing is held under its name without one, as
// NoteFolderChanged names it.
std::string findInFolder(std::string folder, std::string_view name, const struct stat* known = nullptr)
{
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const FolderListing* listing = listingOf(folder.empty() ? std::string(".") : folder, known);
    if (!listing)
        return {};
    auto found = listing->byLowerName.find(lowerAscii(name));
    return found == listing->byLowerName.end() ? std::string() : found->second;
}

std::vector<std::string_view> splitComponents(std::string_view path)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string joinComponents(const std::vector<std::string_view>& parts, size_t count)
{
    std::string joined;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            joined += '/';
        joined += parts[i];
    }
    return joined;
}

// The number of leading components that name something as they are written. Whatever holds an
// existing path exists itself, so the search goes back from the end: a file missing from a folder
// that is there, the common miss (a picture's absent alpha companions), costs one look-up instead of
// one per folder on the way down.
// The status of the prefix found is kept in 'status' (st_mode 0 when none was read).
size_t existingPrefixLength(const std::vector<std::string_view>& parts, struct stat& status)
{
    status.st_mode = 0;
    for (size_t count = parts.size() - 1; count > 0; --count) {
        const std::string prefix = joinComponents(parts, count);
        if (prefix.empty() || ::stat(prefix.c_str(), &status) == 0)
            return count;
    }
    return 0;
}

// 'normalized' as it is on disk, each component in the case found there; the caller knows that the
// path does not exist as written.
std::string resolveUncached(const std::string& normalized)
{
    std::vector<std::string_view> parts = splitComponents(normalized);
    struct stat keptStatus {};
    const size_t kept = existingPrefixLength(parts, keptStatus);
    std::string result = joinComponents(parts, kept);
    bool stillMatching = true;
    for (size_t i = kept; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        if (i > 0)
            result += '/';
        if (part.empty() || part == "." || part == "..") {
            result += part;
            continue;
        }
        // The component after the longest prefix that exists is known not to exist as written.
        std::string candidate = result + std::string(part);
        if (!stillMatching || (i > kept && exists(candidate))) {
            result = std::move(candidate);
            continue;
        }
        const bool besideKept = i == kept && kept > 0 && keptStatus.st_mode != 0;
        std::string real =
            findInFolder(result.empty() ? std::string(".") : result, part, besideKept ? &keptStatus : nullptr);
        if (real.empty()) {
            stillMatching = false;
            result += part;
        } else {
            result += real;
        }
    }
    return result;
}

void appendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string ResolvePath(std::string_view path)
{
    std::string normalized = normalizeSeparators(path);
    if (normalized.empty() || exists(normalized))
        return normalized;

    std::lock_guard<std::mutex> lock(cacheMutex);
    auto cached = resolvedCache.find(normalized);
    if (cached != resolvedCache.end() && exists(cached->second))
        return cached->second;
    std::string resolved = resolveUncached(normalized);
    // Unchanged, it is still the path that was just found missing.
    if (resolved != normalized && exists(resolved))
        resolvedCache[normalized] = resolved;
    return resolved;
}

void ClearPathCache()
{
    std::lock_guard<std::mutex> lock(cacheMutex);
    resolvedCache.clear();
    folderListings.clear();
}

void NoteFolderChanged(std::string_view resolvedPath)
{
    const size_t slash = resolvedPath.find_last_of('/');
    const std::string folder = slash == std::string_view::npos ? std::string(".")
                               : slash == 0                    ? std::string("/")
                                                               : std::string(resolvedPath.substr(0, slash));
    std::lock_guard<std::mutex> lock(cacheMutex);
    folderListings.erase(folder);
}

FILE* OpenFile(std::string_view path, const char* mode)
{
    const std::string resolved = ResolvePath(path);
    FILE* file = std::fopen(resolved.c_str(), mode);
    // Any mode but reading may have made the file.
    if (file && mode && mode[0] != 'r')
        NoteFolderChanged(resolved);
    return file;
}

std::string PathFromWide(std::u16string_view path)
{
    std::string out;
    out.reserve(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        uint32_t unit = path[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < path.size() && path[i + 1] >= 0xDC00 && path[i + 1] < 0xE000) {
            unit = 0x10000 + ((unit - 0xD800) << 10) + (path[i + 1] - 0xDC00);
            ++i;
        }
        appendUtf8(out, unit);
    }
    return out;
}

std::u16string WideFromPath(std::string_view path)
{
    std::u16string out;
    out.reserve(path.size());
    for (size_t i = 0; i < path.size();) {
        unsigned char lead = static_cast<unsigned char>(path[i]);
        int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        uint32_t cp = extra == 3 ? (lead & 0x07u) : extra == 2 ? (lead & 0x0Fu) : extra == 1 ? (lead & 0x1Fu) : lead;
        bool valid = extra >= 0 && i + extra < path.size();
        for (int k = 1; valid && k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(path[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            // Not UTF-8: keep the byte as the character of the same value.
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += extra + 1;
    }
    return out;
}

} // namespace platform
