#pragma once
// The vertex-animation objects of the scene descriptions show what they stand for. A row that names
// an animation of the shared group (the door, the tool step, the cloth... stand-ins for the game's
// own animations) gets an animation of its own in its location's folder: the stand-in's motion,
// duration, size and place, and a card of the stand-in's size and colour that names the object
// (ObjectCardLabels.h). Its name is the scene's last key part and the object's id, so that it names
// no animation of the shared group (which it would take from every later scene once its own scene
// goes) nor of another scene.

#include "tools/sampledata/SampleScene.h"

#include <string>

namespace sampledata {

// The row's attributes as its description holds them: a vertex-animation row that names a shared
// animation names its own instead, which is added to its location's folder; every other row keeps
// its attributes.
std::string objectAnimationAttributes(const std::string& sceneKey, const SceneObject& object);

} // namespace sampledata
