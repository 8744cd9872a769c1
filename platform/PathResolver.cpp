#include "platform/PathResolver.h"

#include <dirent.h>
#include <sys/stat.h>

#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

std::mutex cacheMutex;
std::unordered_map<std::string, std::string> resolvedCache;

bool exists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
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

// The entry of 'folder' whose name equals 'name' in any case, or empty.
std::string findInFolder(const std::string& folder, std::string_view name)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return {};
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
        if (equalsIgnoringAsciiCase(entry->d_name, name)) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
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

std::string resolveUncached(const std::string& normalized)
{
    std::string result;
    std::vector<std::string_view> parts = splitComponents(normalized);
    bool stillMatching = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        if (i > 0)
            result += '/';
        if (part.empty() || part == "." || part == "..") {
            result += part;
            continue;
        }
        std::string candidate = result + std::string(part);
        if (!stillMatching || exists(candidate)) {
            result = std::move(candidate);
            continue;
        }
        std::string real = findInFolder(result.empty() ? std::string(".") : result, part);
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
    if (exists(resolved))
        resolvedCache[normalized] = resolved;
    return resolved;
}

void ClearPathCache()
{
    std::lock_guard<std::mutex> lock(cacheMutex);
    resolvedCache.clear();
}

FILE* OpenFile(std::string_view path, const char* mode)
{
    return std::fopen(ResolvePath(path).c_str(), mode);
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
