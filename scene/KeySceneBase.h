#pragma once
// The location-scene base: a game scene with its inventory, the bottom back zone and, optionally,
// the hint button.
//
// Stand-in until the location base is built: it keeps its hint-button choice and its stack of
// open close-ups, and counts as a location.

#include "scene/HoGameScene.h"

#include <string>
#include <vector>

namespace Zuvo {

class CloseUpLoaderBase;

class KeySceneBase : public HoGameScene {
public:
    KeySceneBase(ZuvoAppBase* app, std::string backSceneKey, bool withHintButton);

    const std::string& GetBackSceneKey() const { return backScene_; }
    bool HasHintButton() const { return withHintButton_; }
    // An inventory item was taken; nothing happens by default.
    virtual void OnItemTaken(const std::u16string& item) {}
    // A close-up of the scene has closed; nothing happens by default.
    virtual void OnCloseUpClosed(const std::string& closeUpId) {}

    // The stack of open close-ups: the last one is the open close-up, whose id the scene names.
    void PushCloseUp(CloseUpLoaderBase* closeUp);
    void PopCloseUp();
    void SetOpenCloseUpId(const std::string& id) { openCloseUpId_ = id; }
    std::string GetOpenCloseUpId() const { return openCloseUpId_; }
    const std::vector<CloseUpLoaderBase*>& GetOpenCloseUps() const { return openCloseUps_; }

protected:
    bool IsLocation() const override { return true; }

private:
    std::string openCloseUpId_;
    std::vector<CloseUpLoaderBase*> openCloseUps_; // owned by the scene
    bool withHintButton_;
};

} // namespace Zuvo
