#pragma once
// The location-scene base: a game scene with its inventory, the bottom back zone and, optionally,
// the hint button.
//
// Stand-in until the location base is built: it keeps its hint-button choice and counts as a
// location.

#include "scene/HoGameScene.h"

#include <string>

namespace Zuvo {

class KeySceneBase : public HoGameScene {
public:
    KeySceneBase(ZuvoAppBase* app, std::string backSceneKey, bool withHintButton);

    const std::string& GetBackSceneKey() const { return backScene_; }
    bool HasHintButton() const { return withHintButton_; }
    // An inventory item was taken; nothing happens by default.
    virtual void OnItemTaken(const std::u16string& item) {}

protected:
    bool IsLocation() const override { return true; }

private:
    bool withHintButton_;
};

} // namespace Zuvo
