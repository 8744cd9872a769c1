#pragma once
// How far a puzzle or a story has come in a scene, read back from the profile within the values play
// writes.

#include "app/ProfileVariables.h"

#include <string>

namespace Zuvo {

// A scene int that play keeps within first..last: absent, or outside them (a damaged save), it reads as
// `fresh`, the value a new game starts from.
inline int GetSceneStep(const std::u16string& key, int fresh, int first, int last)
{
    const int step = GetSceneInt(key, fresh);
    return step >= first && step <= last ? step : fresh;
}

} // namespace Zuvo
