#include "objects/DreamImageManager.h"

#include "app/KMiscTools.h"
#include "gfx/ImageManager.h"
#include "gfx/ZuvoImage.h"

#include <map>
#include <memory>

namespace Zuvo {
namespace {

// This game ships one language: both placeholders vanish.
constexpr char kLanguageGroupSuffix[] = "";
constexpr char kLanguageSuffix[] = "";

struct Entry {
    int count = 0;
    std::unique_ptr<ZuvoImage> image;
};

// Loaded pictures by path, and the uses of the default picture made in place of paths that did
// not load, by those paths.
std::map<std::string, Entry> images;
std::map<std::string, int> fallbacks;

void ReplaceFirst(std::string& text, const std::string& placeholder, const std::string& value)
{
    if (const size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

// Releases name the path as their requests did, so both fill the placeholders alike.
std::string Filled(const std::string& path)
{
    std::string filled = path;
    ReplaceFirst(filled, "($lg)", kLanguageGroupSuffix);
    ReplaceFirst(filled, "($l)", kLanguageSuffix);
    return filled;
}

// One more use of a loaded picture, or the picture loaded; null when it does not load.
ZuvoImage* Acquire(const std::string& path)
{
    if (auto found = images.find(path); found != images.end()) {
        ++found->second.count;
        return found->second.image.get();
    }
    std::unique_ptr<ZuvoImage> loaded(ImageManager::CreateImageFromFileNarrow(path));
    if (!loaded)
        return nullptr;
    Entry& entry = images[path];
    entry.count = 1;
    entry.image = std::move(loaded);
    return entry.image.get();
}

bool ReleaseLoaded(const std::string& path)
{
    auto found = images.find(path);
    if (found == images.end())
        return false;
    if (--found->second.count == 0)
        images.erase(found);
    return true;
}

} // namespace

ZuvoImage* DreamImageManager::GetImage(const std::string& path)
{
    const std::string filled = Filled(path);
    if (ZuvoImage* image = Acquire(filled))
        return image;
    KMiscTools::messageBox("DreamImageManager Error", ("Image: " + filled + " not found!").c_str());
    ZuvoImage* fallback = Acquire(kDefaultImagePath);
    if (fallback)
        ++fallbacks[filled];
    return fallback;
}

bool DreamImageManager::ReleaseImage(const std::string& path)
{
    const std::string filled = Filled(path);
    if (ReleaseLoaded(filled))
        return true;
    auto fallback = fallbacks.find(filled);
    if (fallback == fallbacks.end())
        return false;
    if (--fallback->second == 0)
        fallbacks.erase(fallback);
    return ReleaseLoaded(kDefaultImagePath);
}

} // namespace Zuvo
