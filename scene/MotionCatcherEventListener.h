#pragma once
// What the motion catchers of a scene report under their ids: the pointer entering or leaving a
// gesture zone, an action (a press on a click zone, always a success; the end of a gesture) and a
// gesture's progress as a fraction. Catchers inside a close-up report through the close-up
// operations. Every operation does nothing by default.

#include <string>

namespace Zuvo {

class MotionCatcherEventListener {
public:
    virtual ~MotionCatcherEventListener() = default;
    virtual void OnCatcherHover(const std::string& id, bool entered) {}
    virtual void OnCatcherAction(const std::string& id, bool success) {}
    virtual void OnCatcherProgress(const std::string& id, float fraction) {}
    virtual void OnCloseUpCatcherHover(const std::string& id, bool entered) {}
    virtual void OnCloseUpCatcherAction(const std::string& id, bool success) {}
    virtual void OnCloseUpCatcherProgress(const std::string& id, float fraction) {}
};

} // namespace Zuvo
