#pragma once
// Told by a teleport right before it changes the scene.

namespace Zuvo {

class MotionCatcherTeleport;

class MotionCatcherTeleportListener {
public:
    virtual ~MotionCatcherTeleportListener() = default;
    virtual void OnTeleport(MotionCatcherTeleport* teleport) = 0;
};

} // namespace Zuvo
