/*
 * Linear searches over a scene's timer vector, matching by id or by due time and keeping the
 * vector's insertion order.
 */
#include "scene/SceneTimer.h"

#include <algorithm>

namespace Zuvo {

bool HasTimer(const SceneTimerList& timers, int id)
{
    return std::ranges::any_of(timers, [id](const SceneTimer& t) { return t.id == id; });
}

SceneTimerList::iterator FindTimer(SceneTimerList& timers, int id)
{
    return std::ranges::find_if(timers, [id](const SceneTimer& t) { return t.id == id; });
}

std::optional<SceneTimer> TakeDueTimer(SceneTimerList& timers, float now)
{
    // This takes the first due timer in list order, not the earliest one: for [due 5, due 2] at
    // now 6 it takes the timer due at 5.
    auto due = std::ranges::find_if(timers, [now](const SceneTimer& t) { return t.due <= now; });
    if (due == timers.end())
        return std::nullopt;
    SceneTimer fired = std::move(*due);
    timers.erase(due);
    return fired;
}

} // namespace Zuvo
