#include "platform/UserFolders.h"

#include "platform/PathResolver.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace platform {
namespace {

std::string withoutTrailingSeparators(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// An environment variable that names an absolute path; relative values are invalid and ignored.
std::string absoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || value[0] != '/')
        return {};
    return withoutTrailingSeparators(value);
}

} // namespace

std::string HomeFolder()
{
    std::string home = absoluteFromEnvironment("HOME");
    if (!home.empty())
        return home;
    std::vector<char> buffer(4096);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    std::string fromDatabase = found->pw_dir;
    return fromDatabase.empty() || fromDatabase[0] != '/' ? std::string() : withoutTrailingSeparators(fromDatabase);
}

namespace {

std::string configFolder(const std::string& home)
{
    std::string config = absoluteFromEnvironment("XDG_CONFIG_HOME");
    return config.empty() ? home + "/.config" : config;
}

// The value of one line 'KEY="$HOME/path"' or 'KEY="/path"' of the user-dirs file, with its
// backslash escapes undone; empty when the line does not set the key or sets a relative path.
std::string userDirValue(std::string_view line, std::string_view key, const std::string& home)
{
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    line.remove_prefix(start);
    if (line.substr(0, key.size()) != key || line.substr(key.size(), 2) != "=\"")
        return {};
    line.remove_prefix(key.size() + 2);
    std::string value;
    bool closed = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            closed = true;
            break;
        }
        if (line[i] == '\\' && i + 1 < line.size())
            ++i;
        value += line[i];
    }
    if (!closed)
        return {};
    constexpr std::string_view kHomePrefix = "$HOME";
    if (value.compare(0, kHomePrefix.size(), kHomePrefix) == 0 &&
        (value.size() == kHomePrefix.size() || value[kHomePrefix.size()] == '/'))
        return withoutTrailingSeparators(home + value.substr(kHomePrefix.size()));
    if (!value.empty() && value[0] == '/')
        return withoutTrailingSeparators(value);
    return {};
}

// A base folder of the desktop: the variable's absolute path, else its default below home.
std::string baseFolder(const char* variable, const char* belowHome)
{
    std::string named = absoluteFromEnvironment(variable);
    if (!named.empty())
        return named;
    std::string home = HomeFolder();
    return home.empty() ? std::string() : home + belowHome;
}

// The folder the user-dirs file names for the key; the fallback name below home when it names none,
// or home itself when the fallback name is empty.
std::string userDir(std::string_view key, const char* fallbackName)
{
    std::string home = HomeFolder();
    if (home.empty())
        return {};
    std::string found;
    if (FILE* file = OpenFile(configFolder(home) + "/user-dirs.dirs", "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, file)) {
            std::string_view text(line);
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.remove_suffix(1);
            std::string value = userDirValue(text, key, home);
            if (!value.empty())
                found = std::move(value); // the last setting wins, as when the shell reads the file
        }
        std::fclose(file);
    }
    if (!found.empty())
        return found;
    return *fallbackName ? home + "/" + fallbackName : home;
}

} // namespace

std::string DataHomeFolder()
{
    return baseFolder("XDG_DATA_HOME", "/.local/share");
}

std::string CacheHomeFolder()
{
    return baseFolder("XDG_CACHE_HOME", "/.cache");
}

std::string DocumentsFolder()
{
    return userDir("XDG_DOCUMENTS_DIR", "Documents");
}

std::string DesktopFolder()
{
    return userDir("XDG_DESKTOP_DIR", "Desktop");
}

std::string PicturesFolder()
{
    return userDir("XDG_PICTURES_DIR", "");
}

std::string MusicFolder()
{
    return userDir("XDG_MUSIC_DIR", "");
}

std::string FontsFolder()
{
    return "/usr/share/fonts";
}

} // namespace platform
