#pragma once
// The scene base that builds its objects from a scene description ("Res/Scenes/<name>/scene_base.xml").
// The loading screen uses it without a description and builds its objects in code.
//
// Stand-in until the scene engine is built: Load records the scene's name and makes it the key of
// the scene's profile values; no description is read yet.

#include "scene/ZuvoScene.h"

#include <string>

namespace Zuvo {

class XmlScene : public ZuvoScene {
public:
    // Both cameras take the game's layout for the application's screen shape.
    explicit XmlScene(ZuvoAppBase* app);

    // Names the scene and reads its description; true when it was read.
    virtual bool Load(const std::string& sceneName);
    const std::string& GetSceneName() const { return sceneName_; }

protected:
    std::string sceneName_;
};

} // namespace Zuvo
