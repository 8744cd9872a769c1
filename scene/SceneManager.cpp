#include "scene/SceneManager.h"

#include "app/TextTools.h"
#include "platform/FileSystem.h"

namespace Zuvo {
namespace {

constexpr char kScenesFolder[] = "Res/Scenes/";

std::vector<std::string>& sceneFolderNames()
{
    static std::vector<std::string> names;
    return names;
}

std::vector<std::u16string>& sceneFolderPaths()
{
    static std::vector<std::u16string> paths;
    return paths;
}

} // namespace

SceneManager::SceneManager()
{
    RegisterSceneFolders();
}

void SceneManager::RegisterSceneFolders()
{
    sceneFolderNames().clear();
    sceneFolderPaths().clear();
    std::vector<platform::FolderEntry> entries;
    if (!platform::ListFolder("Res/Scenes", entries))
        return;
    for (const platform::FolderEntry& entry : entries) {
        if (!entry.isFolder || StringToUpper(entry.name) == ".SVN")
            continue;
        sceneFolderNames().push_back(entry.name);
        sceneFolderPaths().push_back(WidenString(kScenesFolder + entry.name));
    }
}

std::vector<std::u16string> GetSceneFolderPaths()
{
    SceneManager::RegisterSceneFolders();
    return sceneFolderPaths();
}

} // namespace Zuvo
