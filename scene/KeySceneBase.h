#pragma once
// The location-scene base: a game scene with its back scene, its inventory and, optionally, the
// hint button.
//
// Stand-in until the scene engine is built: it keeps its back scene and hint-button choice.

#include "scene/HoGameScene.h"

#include <string>

namespace Zuvo {

class KeySceneBase : public HoGameScene {
public:
    KeySceneBase(ZuvoAppBase* app, std::string backSceneKey, bool withHintButton);

    const std::string& GetBackSceneKey() const { return backSceneKey_; }
    bool HasHintButton() const { return withHintButton_; }
    // An inventory item was taken; nothing happens by default.
    virtual void OnItemTaken(const std::u16string& item) {}

private:
    std::string backSceneKey_;
    bool withHintButton_;
};

} // namespace Zuvo
