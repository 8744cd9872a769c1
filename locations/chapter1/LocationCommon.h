#pragma once
// Values and a helper that the scene code of every location shares.

#include "app/ProfileVariables.h"

namespace Zuvo {

// Seconds the item in the player's hand takes to show or to hide around a scene's action.
inline constexpr float kHeldItemFade = 0.25f;
// The GUI layer a location's cut-scene monologue opens in, over the scene and its close-ups.
inline constexpr int kCutSceneGui = 2;

// Whether the scene's own flag under the key is set (a flag never written is not).
inline bool IsSceneFlagSet(const char16_t* key)
{
    return GetSceneBool(key, false);
}

} // namespace Zuvo
