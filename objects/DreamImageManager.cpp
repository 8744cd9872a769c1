/*
 * Resolves language placeholders in image paths and keeps a reference-counted table of loaded
 * images, keyed by resolved path. A second table counts how many references each unloadable path
 * borrowed from the default texture's entry. Both tables are function-local statics, so they exist
 * before any caller first uses them.
 */
#include "objects/DreamImageManager.h"

#include "app/KMiscTools.h"
#include "gfx/ImageManager.h"
#include "gfx/ZuvoImage.h"

namespace Zuvo {

namespace {

// Only the first occurrence is replaced; a path holding the placeholder twice keeps the second.
void ReplaceFirst(std::string& text, const std::string& placeholder, const std::string& by)
{
    const size_t at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), by);
}

} // namespace

std::string DreamImageManager::languageGroupSuffix;
std::string DreamImageManager::languageSuffix;

std::map<std::string, DreamImageManager::Entry>& DreamImageManager::Table()
{
    static std::map<std::string, Entry> table;
    return table;
}

std::map<std::string, int>& DreamImageManager::Fallbacks()
{
    static std::map<std::string, int> fallbacks;
    return fallbacks;
}

// A hit only counts. A miss loads, and only a successful load enters the table, with one
// reference, so a failed path is tried again on every call.
ZuvoImage* DreamImageManager::Hold(const std::string& path, bool reportMissing)
{
    if (auto found = Table().find(path); found != Table().end()) {
        ++found->second.references;
        return found->second.image;
    }
    ZuvoImage* image = ImageManager::CreateImageFromFileNarrow(path);
    if (!image) {
        if (reportMissing)
            KMiscTools::messageBox("DreamImageManager Error", ("Image: " + path + " not found!").c_str());
        return nullptr;
    }
    Table()[path] = Entry{1, image};
    return image;
}

ZuvoImage* DreamImageManager::GetImage(ZuvoAppBase*, const std::string& path)
{
    std::string resolved = path;
    ReplaceFirst(resolved, "($lg)", languageGroupSuffix);
    ReplaceFirst(resolved, "($l)", languageSuffix);
    if (ZuvoImage* image = Hold(resolved, true))
        return image;
    // ReleaseImage finds this count only under the resolved path, with its placeholders already
    // replaced.
    ZuvoImage* fallback = Hold(kDefaultTexture, false);
    if (fallback)
        ++Fallbacks()[resolved];
    return fallback;
}

bool DreamImageManager::ReleaseImage(const std::string& path)
{
    std::string held = path;
    // Each release of a fallen-back path gives one reference back to the default entry. For
    // example, two gets of a missing path followed by two releases take its count from 2 to 1 to
    // 0, then erase it.
    if (auto fallback = Fallbacks().find(path); fallback != Fallbacks().end()) {
        if (--fallback->second == 0)
            Fallbacks().erase(fallback);
        held = kDefaultTexture;
    }
    const auto found = Table().find(held);
    if (found == Table().end())
        return false;
    if (--found->second.references == 0) {
        delete found->second.image;
        Table().erase(found);
    }
    return true;
}

int DreamImageManager::GetReferenceCount(const std::string& path)
{
    const auto found = Table().find(path);
    return found == Table().end() ? 0 : found->second.references;
}

} // namespace Zuvo
