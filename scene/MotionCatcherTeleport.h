#pragma once
// A click zone that changes scene: the teleports of the scene descriptions and the back zone at the
// bottom of every location. Pressed, it stops the scene's ambient loop and goes to its target.
//
// Stand-in until the scene services build the teleports: the press goes to the target at once;
// the held-item check, the teleport listener's call, the replay slot's way out and the sparkle come
// with the real class.

#include "scene/MotionCatcher.h"

namespace Zuvo {

class MotionCatcherTeleportListener;

class MotionCatcherTeleport : public MotionCatcher {
public:
    // Cursor kind zoom with the particle sparkle, else walk in the direction.
    MotionCatcherTeleport(ZuvoScene* scene, const std::u16string& glintContext, int direction,
                          const std::string& target, bool particleSparkle, float arrowAngle,
                          MotionCatcherEventListener* listener, const std::string& id, int type, bool sparkle);

    void OnClickAction(bool success) override;

    void SetTargetScene(const std::u16string& target) { targetScene = target; }
    std::u16string GetTargetScene() const { return targetScene; }
    void SetTeleportListener(MotionCatcherTeleportListener* listener) { teleportListener = listener; }

    std::u16string targetScene;
    MotionCatcherTeleportListener* teleportListener = nullptr; // not owned
    int direction;
};

} // namespace Zuvo
