#pragma once
// The game-scene base: a scene built from its description with its resource groups, objects and
// saved state.
//
// Stand-in until the scene engine is built: it loads no resources and builds no objects; the
// achievement pop-ups show over it.

#include "scene/XmlScene.h"

namespace Zuvo {

class HoGameScene : public XmlScene {
public:
    explicit HoGameScene(ZuvoAppBase* app);

    virtual void SetSceneName(const std::string& name) { sceneName_ = name; }
    // Unloads the scene's resource groups; the screen switch calls it for a scene it replaces.
    virtual void UnloadSceneResources() {}
    virtual void OnSceneLoaded() {}
    // An achievement congratulation window has closed.
    virtual void OnAchievementPopupClosed() {}
};

} // namespace Zuvo
