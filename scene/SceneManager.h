#pragma once
// The registry of every game scene (name to factory, kind and parent location) and the switch from
// one game scene to the next. The application builds it once, after the splash, and keeps it as a
// top-level widget for the rest of the run.
//
// Stand-in until the scene engine is built: it scans the scene folders; the registry, scene
// building and scene changes come with the scene engine.

#include "app/Widget.h"

#include <string>
#include <vector>

namespace Zuvo {

class SceneManager : public Widget {
public:
    // Registers every scene and scans "Res/Scenes/".
    SceneManager();

    // Refills the scene-folder lists from the folders below "Res/Scenes/" (".svn" left out, in
    // the order the file system gives).
    static void RegisterSceneFolders();
};

// Scans "Res/Scenes/" again and returns the paths of its scene folders ("Res/Scenes/" + name).
std::vector<std::u16string> GetSceneFolderPaths();

} // namespace Zuvo
