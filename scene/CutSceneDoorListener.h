#pragma once
// Told how a door (VaoDoors) moves: when a play starts, how long it will take and when it ends.
// Every operation does nothing by default.

namespace Zuvo {

class CutSceneDoorListener {
public:
    virtual ~CutSceneDoorListener() = default;

    virtual void OnDoorOpening() {}
    virtual void OnDoorClosing() {}
    virtual void OnDoorOpenTime(float seconds) {}
    virtual void OnDoorCloseTime(float seconds) {}
    // An opening play reached the last frame.
    virtual void OnDoorOpened() {}
    // A closing play reached frame 0.
    virtual void OnDoorClosed() {}
};

} // namespace Zuvo
