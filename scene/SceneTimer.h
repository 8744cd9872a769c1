#pragma once
// A pending timer of a scene or of a scene object: when its clock reaches the due time, the owner's
// timer hooks get the id and the name. The owners keep their timers in insertion order and share
// the list operations below.

#include <optional>
#include <string>
#include <vector>

namespace Zuvo {

struct SceneTimer {
    float due = 0.0f; // seconds on the owner's clock
    int id = 0;
    std::string name; // empty for scene timers
};

using SceneTimerList = std::vector<SceneTimer>;

bool HasTimer(const SceneTimerList& timers, int id);
// The first timer with the id, or end().
SceneTimerList::iterator FindTimer(SceneTimerList& timers, int id);
// Takes the first timer, in list order, that is due at `now` off the list.
std::optional<SceneTimer> TakeDueTimer(SceneTimerList& timers, float now);

} // namespace Zuvo
