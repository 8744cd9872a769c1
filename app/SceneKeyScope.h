#pragma once
// Another scene's own keys read (and written) as that scene reads them, through the scene accessors
// of ProfileVariables.h, for as long as the scope lives: a test of a scene's story made outside the
// scene. The key of the scene loaded last is current again afterwards.

#include "app/ProfileVariables.h"
#include "app/TextTools.h"

#include <string>

namespace Zuvo {

class SceneKeyScope {
public:
    explicit SceneKeyScope(const std::u16string& scene) : previous_(NarrowString(GetCurrentSceneKey()))
    {
        SetCurrentSceneKey(NarrowString(scene));
    }
    ~SceneKeyScope() { SetCurrentSceneKey(previous_); }
    SceneKeyScope(const SceneKeyScope&) = delete;
    SceneKeyScope& operator=(const SceneKeyScope&) = delete;

private:
    std::string previous_;
};

} // namespace Zuvo
