#pragma once
// The perfume-mixing device, a scene of its own reached from the locations. Until the device is
// built, the registry builds its key as this empty key scene, which plays the mini-game music and
// leads back to the scene it was opened from.

#include "scene/KeySceneBase.h"

#include <string>

namespace Zuvo {

class TolvarenBox : public KeySceneBase {
public:
    TolvarenBox(ZuvoAppBase* app, std::string backScene);

protected:
    // The map records no visit to the device.
    bool IsLocation() const override { return false; }
};

} // namespace Zuvo
