#pragma once
// A click zone that changes the scene: the walks between locations and the back zone at the bottom
// of every location. It does nothing while the player holds an item; in a mini-game replayed from
// the extras it leaves for the main menu instead.

#include "scene/MotionCatcher.h"

namespace Zuvo {

class MotionCatcherTeleportListener;

class MotionCatcherTeleport : public MotionCatcher {
public:
    // Direction: the walk cursor's keypad digit. A particle sparkle shows the zoom cursor and
    // sparkles with a particle effect instead of a glint point.
    MotionCatcherTeleport(ZuvoScene* scene, std::u16string glintContext, int direction, const std::string& target,
                          bool particleSparkle, float arrowAngle, MotionCatcherEventListener* listener, std::string id,
                          int type, bool sparkle);

    void OnClickAction(bool success) override;

    void SetTargetScene(const std::u16string& target) { targetScene_ = target; }
    std::u16string GetTargetScene() const { return targetScene_; }
    void SetTeleportListener(MotionCatcherTeleportListener* listener) { teleportListener_ = listener; }
    int GetDirection() const { return direction_; }

private:
    std::u16string targetScene_;
    MotionCatcherTeleportListener* teleportListener_ = nullptr;
    int direction_;
};

} // namespace Zuvo
